/*
 * Builds synthetic firmware images and turns them into Intel HEX text. An image is filled with a
 * position-dependent pattern, then gets its version bytes, and is sealed last because the checksum
 * covers those bytes.
 */
#include "firmwarebuilder.h"

namespace FirmwareBuilder {

quint16 trailerChecksum(const QByteArray& image, bool pic24)
{
    quint32 sum = 0;
    const int end = pic24 ? 348156 : 129022;
    // The image must reach past end, as at() does no bounds handling. The quint8 cast keeps bytes
    // above 127 from counting as negative where char is signed.
    for (int i = 0; i < end; ++i)
        if (!pic24 || i % 4 != 3)
            sum += quint8(image.at(i));
    // Keeps the low 16 bits of the negated sum: 0x12345 gives 0xDCBB, and the two add up to 0
    // modulo 65,536.
    return quint16(-sum);
}

void sealImage(QByteArray* image, bool pic24)
{
    const int at = pic24 ? 348156 : 129022;
    const quint16 sum = trailerChecksum(*image, pic24);
    (*image)[at] = char(sum >> 8);
    (*image)[at + 1] = char(sum & 0xFF);
}

QByteArray firmwareImage(bool pic24, quint8 type, quint8 major, quint8 minor, char letter)
{
    QByteArray image(pic24 ? Pic24Size : SmallSize, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i / 65536 + 1) * 37 + i % 251);
    const int v = pic24 ? 348144 : 129018;
    image[v] = char(type);
    image[v + 1] = char(major);
    image[pic24 ? v + 4 : v + 2] = char(minor);
    image[pic24 ? v + 5 : v + 3] = letter;
    sealImage(&image, pic24);
    return image;
}

QByteArray familyImage(const CFirmwareImage::Family& family, quint8 type, quint8 major, quint8 minor, char letter)
{
    QByteArray image(family.size, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i / 65536 + 1) * 37 + i % 251);
    image[family.hardwareAt] = char(type);
    image[family.majorAt] = char(major);
    image[family.minorAt] = char(minor);
    image[family.letterAt] = letter;
    // Has to follow the version bytes, or the checksums would describe the fill pattern they
    // replaced.
    CFirmwareImage::Seal(family, &image);
    return image;
}

namespace {
QByteArray hexRecord(int type, int address, const QByteArray& data)
{
    int sum = data.size() + (address >> 8) + (address & 0xFF) + type;
    QByteArray line = QByteArray(":") + QByteArray::number(data.size(), 16).rightJustified(2, '0')
        + QByteArray::number(address, 16).rightJustified(4, '0') + QByteArray::number(type, 16).rightJustified(2, '0');
    for (char c : data)
        sum += quint8(c);
    // Makes the record's bytes add up to 0 modulo 256: upper address 1 sums to 2 + 4 + 1 = 7, so
    // the record ends in F9.
    line += data.toHex() + QByteArray::number((-sum) & 0xFF, 16).rightJustified(2, '0');
    return line.toUpper() + "\r\n";
}
}  // namespace

QByteArray hexFile(const QByteArray& image)
{
    QByteArray out;
    for (int offset = 0; offset < image.size(); offset += 16) {
        if (offset % 65536 == 0) {
            const int upper = offset >> 16;
            // Data records carry just 16 address bits, so the upper half, high byte first, must
            // precede the piece it applies to.
            out += hexRecord(4, 0, QByteArray(1, char(upper >> 8)) + char(upper & 0xFF));
        }
        out += hexRecord(0, offset & 0xFFFF, image.mid(offset, 16));
    }
    return out + ":00000001FF\r\n";
}

}  // namespace FirmwareBuilder
