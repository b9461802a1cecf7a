#pragma once
// A driver's recording file on the computer written whole from the bytes it makes
// (RecordingFileBytes()); the file written is known as the driver's file of that name.
#include "fileidentity.h"
#include "writtenfile.h"

#include <QByteArray>
#include <QString>

template <class Driver>
bool SaveRecordingFile(Driver& driver, const QString& path, WrittenFile::Kind kind, const WrittenFile::NameHolds& holds)
{
    driver.pcFilePath = path;
    const QByteArray bytes = driver.RecordingFileBytes();
    FileIdentity file;
    if (bytes.isEmpty() || !WrittenFile::save(kind, path, bytes, holds, &file))
        return false;
    driver.pcFiles.insert(path, file);
    driver.recordingSaved = true;
    return true;
}
