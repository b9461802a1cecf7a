#pragma once
// A driver's recording file on the computer written whole from the bytes it makes
// (RecordingFileBytes()); the file written is known as the driver's file of that name.
#include "fileidentity.h"
#include "writtenfile.h"

#include <QByteArray>
#include <QFileInfo>
#include <QHash>
#include <QString>

// The recording file this program wrote last at each name, whichever recording wrote it:
// a file replaced under an open recording is told from another program's doing.
namespace RecordingFilesWritten {
inline QHash<QString, FileIdentity>& all()
{
    static QHash<QString, FileIdentity> files;
    return files;
}
inline void note(const QString& path, const FileIdentity& file) { all().insert(QFileInfo(path).absoluteFilePath(), file); }
inline FileIdentity last(const QString& path) { return all().value(QFileInfo(path).absoluteFilePath()); }
}  // namespace RecordingFilesWritten

template <class Driver>
bool SaveRecordingFile(Driver& driver, const QString& path, WrittenFile::Kind kind, const WrittenFile::NameHolds& holds)
{
    driver.pcFilePath = path;
    const QByteArray bytes = driver.RecordingFileBytes();
    FileIdentity file;
    if (bytes.isEmpty() || !WrittenFile::save(kind, path, bytes, holds, &file))
        return false;
    driver.pcFiles.insert(path, file);
    RecordingFilesWritten::note(path, file);
    return true;
}
