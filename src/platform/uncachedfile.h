#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

// Files on a logger volume. The logger firmware changes them behind the system's
// back, so a read first drops the cached pages; a write goes to the device from
// offset 0 without truncating, the way the firmware expects, and is synced.
class UncachedFile
{
public:
    // Whole file; false (and *data untouched) when it cannot be opened or read.
    static bool read(const QString& path, QByteArray* data, QString* error = nullptr);
    // Writes data at offset 0 of an existing file, keeps any bytes beyond it, syncs.
    // Every failure (open, short write, sync) returns false.
    static bool writeAtStart(const QString& path, const QByteArray& data, QString* error = nullptr);
    // Creates or replaces a whole file on the volume with data, synced (what "cp"
    // does). Every failure returns false.
    static bool writeWhole(const QString& path, const QByteArray& data, QString* error = nullptr);

    // Called with the path before each read opens its file, so that a test can pull a
    // volume out at that very moment; none by default.
    using ReadHook = std::function<void(const QString& path)>;
    static void setBeforeRead(ReadHook hook);

private:
    static bool writeFrom(const QString& path, int flags, const QByteArray& data, QString* error);
};
