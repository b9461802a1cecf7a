#pragma once
#include "volumefile.h"

#include <QByteArray>
#include <QString>
#include <functional>

// Files on a logger volume. The logger firmware changes them behind the system's
// back, so a read first drops the cached pages; a write goes to the device from
// offset 0 without truncating, the way the firmware expects, and is synced. Every
// open goes through VolumeFile: no link is followed and only a regular file of the
// volume is read or written.
class UncachedFile
{
public:
    // No bound: for files whose size the caller has no table for.
    static constexpr qint64 Unbounded = -1;
    // Whole file; false (and *data untouched) when it cannot be opened or read, or
    // holds more than maxSize bytes (then *error says so, VolumeFile::tooLarge).
    static bool read(const QString& path, QByteArray* data, qint64 maxSize = Unbounded, QString* error = nullptr);
    static bool read(const QString& path, QByteArray* data, QString* error)
    {
        return read(path, data, Unbounded, error);
    }
    // Writes data at offset 0 of an existing file, keeps any bytes beyond it, syncs.
    // Every failure (refused file, open, short write, sync) returns false; a file of
    // more than maxSize bytes is refused unwritten (VolumeFile::tooLarge).
    static bool writeAtStart(const QString& path, const QByteArray& data, QString* error = nullptr,
                             qint64 maxSize = Unbounded);
    // Creates or replaces a whole file on the volume with data, synced (what "cp"
    // does). Every failure returns false.
    static bool writeWhole(const QString& path, const QByteArray& data, QString* error = nullptr);
    // The existing file can be opened for writing, is a plain file of its volume and
    // holds at most maxSize bytes; nothing is written.
    static bool checkWritable(const QString& path, QString* error = nullptr, qint64 maxSize = Unbounded);

    // Called with the path before each read opens its file, so that a test can pull a
    // volume out at that very moment; none by default.
    using OpenHook = std::function<void(const QString& path)>;
    static void setBeforeRead(OpenHook hook);
    // The same before each write (and each check for writing) opens its file.
    static void setBeforeWrite(OpenHook hook);

private:
    // access: Write (an existing file, never cut) or Create (made where missing, cut to data).
    static bool writeFrom(const QString& path, VolumeFile::Access access, const QByteArray& data, QString* error,
                          qint64 maxSize);
};
