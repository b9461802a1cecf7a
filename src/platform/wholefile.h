#pragma once
#include <QSaveFile>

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
};
