#pragma once
#include <QByteArray>
#include <QFileDevice>
#include <QLockFile>
#include <QSettings>
#include <QString>
#include <functional>

// The stores of the user folder and of the calibration folder, which another window
// or computer may change at the same time, a full disk may refuse and a kill may cut:
// each change is made under a lock beside the store, written as a draft beside it,
// read back, renamed into place and the folder synced. A failure is noted for
// SaveFailure::of(path) and leaves the stored file as it was.
namespace StoreFile {

// The lock beside a store ("<path>.lock"), held while it lives; a lock left by a
// process that ended is taken over.
class Lock
{
public:
    explicit Lock(const QString& path);
    bool isLocked() const { return m_locked; }

private:
    QLockFile m_lock;
    bool m_locked = false;
};

// Replaces the file with bytes (mode for a new file and for the replacement). Call
// with the store's Lock held.
bool replace(const QString& path, const QByteArray& bytes, QFileDevice::Permissions mode);

// The settings form: fill changes a copy of the stored file (its keys as stored), the
// copy is read back whole and renamed into place. Takes the store's Lock itself.
bool rewriteSettings(const QString& path, QSettings::Format format, const std::function<void(QSettings&)>& fill);

// Appends bytes in one unbuffered write; a write that fails is cut back to the file's
// earlier length, so that no part of it stays. A new file gets mode.
bool append(const QString& path, const QByteArray& bytes, QFileDevice::Permissions mode);

// Notes for SaveFailure::of(path) why a write into its folder fails now (a write that
// failed without a code of its own, as a lock refused).
void noteWhyNot(const QString& path);

// Syncs the folder, so that a rename in it outlives a power cut.
bool syncFolder(const QString& folder);

// Drafts of the store an interrupted write left beside it (with the locks of their
// settings objects): removed. Call at start, with the store's Lock held, so that no
// running write owns one.
void removeDrafts(const QString& path);

}  // namespace StoreFile
