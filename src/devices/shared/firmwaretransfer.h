#pragma once
// Hands a checked firmware image to a logger volume. The drivers check the image
// and the logger first and send the update command; this only moves the bytes.
#include "scratchfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class FirmwareTransfer
{
public:
    // Every volume file the upgrade will write can be written and is a plain file of
    // its volume; checked before the logger is told to wait for an image.
    static bool checkTargets(const QStringList& files, QString* error);
    // Something (a file, or whatever else checkTargets will refuse) is at path.
    static bool present(const QString& path);
    // The newer processors' firmware takes every write at offset 0 of the data file
    // as the next piece of the image, in file order.
    static bool writePieces(const QString& dataFile, const QByteArray& image, int pieceSize, QString* error);

    // The older LCD processors take their image through the ".TXT" file, copied by
    // "dd" from a scratch file of the program. The file is made before
    // the logger is told to wait for an image and removed with this object.
    bool prepareCopy(const QByteArray& image, QString* error);
    // The first `count` bytes of the image over the start of the target, kept at its
    // length; the target is checked again just before the copy runs.
    bool runCopy(const QString& target, int count, QString* error);

private:
    ScratchFile m_temp{QStringLiteral("firmware-XXXXXX.txt")};
};
