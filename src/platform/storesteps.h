#pragma once
#include <QByteArray>
#include <QString>
#include <sys/types.h>

// The small steps the parts of the store door share (the door, its folder, the kept
// folder, the lock, the settings form): for StoreFile's own sources, not its callers.
namespace StoreSteps {

QByteArray native(const QString& path);

// Notes code for SaveFailure::of(path).
void noteCode(const QString& path, int code);

// Where an open fails for what the name leads to (a link, a FIFO without reader)
// rather than for the disk: a refusal.
bool refusedCode(int err);

// The folder as the kept and shared folders are known by: absolute and clean.
QString cleanFolder(const QString& folder);

// Writes bytes whole, false with errno set; *start, when asked for, is where the first
// byte went (an append lands at the end as it is then), -1 while none did.
bool writeAll(int fd, const QByteArray& bytes, off_t* start = nullptr);

// size bytes from offset; with toEnd, at most size, the end of the file ending it
// sooner. False with errno set.
bool readFd(int fd, qint64 offset, qint64 size, QByteArray* out, bool toEnd = false);

// Empties the folder open as dir and what it holds, two levels down, nothing followed:
// each entry is opened as a folder or else removed as a name.
void emptyFolder(int dir, int depth = 2);

// Why a write into the folder open as dir fails now: a probe file of one page written
// and removed; 0 when it is taken.
int probeCode(int dir);

}  // namespace StoreSteps
