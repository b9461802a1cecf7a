#pragma once
#include <QSaveFile>
#include <QtGlobal>

// Files of the computer written whole through QSaveFile. Opened unbuffered, so that
// every failed write (a full disk) reaches QSaveFile and commit() refuses to put the
// new file in place: Qt 5 buffers small writes and does not see the failed flush of
// that buffer at commit(), which then replaces the old file with an empty or partial
// one and reports success.
class WholeFile
{
public:
    static bool open(QSaveFile& file, QIODevice::OpenMode extra = QIODevice::NotOpen)
    {
        return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered | extra);
    }
    // The same for a file whose readers are limited (mode 0600 for its owner alone):
    // the new file takes that mode before anything is written, whatever mode the file
    // it replaces had. A file system without modes (a FAT stick) keeps its own.
    static bool openRestricted(QSaveFile& file,
                               QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner)
    {
        if (!open(file))
            return false;
        if (!file.setPermissions(mode))
            qWarning("%s: its mode could not be set", qPrintable(file.fileName()));
        return true;
    }
};
