#pragma once
// Hands a checked firmware image to a logger volume. The drivers check the image
// and the logger first and send the update command; these only move the bytes.
#include <QByteArray>
#include <QString>
#include <QTemporaryFile>

namespace FirmwareTransfer {
// The newer processors' firmware takes every write at offset 0 of the data file as
// the next piece of the image, in file order.
bool writePieces(const QString& dataFile, const QByteArray& image, int pieceSize, QString* error);
}  // namespace FirmwareTransfer

// The older LCD processors take their image through the ".TXT" file, copied by "dd"
// from a private temporary file in the home folder. The temporary file is made before
// the logger is told to wait for an image and removed with this object.
class DdFirmwareCopy
{
public:
    bool prepare(const QByteArray& image, QString* error);
    // The first `count` bytes of the image over the start of the target, kept at its length.
    bool run(const QString& target, int count, QString* error);

private:
    QTemporaryFile m_temp;
};
