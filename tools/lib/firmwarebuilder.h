#pragma once
// Firmware image files for tests and tools: a complete image of a family with its
// version fields and trailer checksums.
#include "cfirmwareimage.h"

#include <QByteArray>
#include <QtGlobal>

namespace FirmwareBuilder {
constexpr int SmallSize = 129024;
constexpr int Pic24Size = 348160;

// Negated byte sum of the trailer, PIC24 slot bytes (offset % 4 == 3) not counted.
quint16 trailerChecksum(const QByteArray& image, bool pic24);
// Stores the trailer checksum big-endian in its place.
void sealImage(QByteArray* image, bool pic24);
// A complete, sealed image whose 64 KiB pieces are told apart by their contents.
QByteArray firmwareImage(bool pic24, quint8 type, quint8 major, quint8 minor, char letter);
// The same for any image family: every checksum of the family sealed in its place.
QByteArray familyImage(const CFirmwareImage::Family& family, quint8 type, quint8 major, quint8 minor, char letter);
// The image as an Intel HEX file: 16-byte data records, an upper-address record at
// every 64 KiB, the end record last.
QByteArray hexFile(const QByteArray& image);
}  // namespace FirmwareBuilder
