#pragma once
// Hands a checked firmware image to a logger volume. The drivers check the image
// and the logger first and send the update command; this only moves the bytes.
#include <QByteArray>
#include <QString>
#include <QTemporaryFile>

class FirmwareTransfer
{
public:
    // The newer processors' firmware takes every write at offset 0 of the data file
    // as the next piece of the image, in file order.
    static bool writePieces(const QString& dataFile, const QByteArray& image, int pieceSize, QString* error);

    // The older LCD processors take their image through the ".TXT" file, copied by
    // "dd" from a private temporary file in the home folder. The file is made before
    // the logger is told to wait for an image and removed with this object.
    bool prepareCopy(const QByteArray& image, QString* error);
    // The first `count` bytes of the image over the start of the target, kept at its length.
    bool runCopy(const QString& target, int count, QString* error);

private:
    QTemporaryFile m_temp;
};
