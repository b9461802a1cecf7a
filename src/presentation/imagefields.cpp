/*
 * Chooses the header bytes of a recording and reads numbers, texts and clock words out of them by
 * offset. The constructor settles once which bytes and which offset table apply. Numbers are
 * little-endian and built up from u8, so its bounds check covers them; text checks its own range.
 * The object copies nothing on construction: it points into the recording, which must outlive it
 * with its header arrays unchanged.
 */
#include "imagefields.h"

#include "ckpod.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "loggerstruct.h"
#include "loggertype.h"

#include <cstring>

namespace {
// type, size, name, serial, description, channel 2, light, calibration due, firmware
// letter, time zone, battery, bookmark count, reassessment flag and window.
const ImageFields::Layout kLayouts[] = {
    {LoggerTypeV7Mu, 784, 244, 261, 278, 152, -1, 236, 328, 329, 330, 333, 756, 760},
    {LoggerTypeV7Lcd, 512, 164, 181, 198, -1, -1, -1, 286, 287, 288, 291, 276, 280},
    {LoggerTypeV7LcdMu, 928, 164, 181, 198, 516, 596, 156, 286, 287, 288, 291, 248, 282},
    {LoggerTypeKPod, 796, 444, 461, 478, -1, -1, 124, 566, 567, 568, 571, -1, -1},
};
}  // namespace

const ImageFields::Layout* ImageFields::layoutOf(int loggerType)
{
    for (const Layout& l : kLayouts) {
        if (l.loggerType == loggerType)
            return &l;
    }
    return nullptr;
}

// Bytes and layout are set together or not at all, so valid() also vouches for layout(). The
// driver's image must exist even when the recorded header is read, because its size is the length
// the header has to match.
ImageFields::ImageFields(const loggerStruct& rec, int asType)
{
    if (rec.loggerType != asType)
        return;
    const void* image = nullptr;
    int imageSize = 0;
    switch (asType) {
    case LoggerTypeV7Mu:
        if (rec.m_v7Mu) {
            image = &rec.m_v7Mu->image;
            imageSize = int(sizeof rec.m_v7Mu->image);
        }
        break;
    case LoggerTypeV7LcdMu:
        if (rec.m_v7LcdMu) {
            image = &rec.m_v7LcdMu->image;
            imageSize = int(sizeof rec.m_v7LcdMu->image);
        }
        break;
    case LoggerTypeV7Lcd:
        if (rec.m_v7Lcd) {
            image = &rec.m_v7Lcd->image;
            imageSize = int(sizeof rec.m_v7Lcd->image);
        }
        break;
    case LoggerTypeKPod:
        if (rec.m_kPod) {
            image = &rec.m_kPod->image;
            imageSize = int(sizeof rec.m_kPod->image);
        }
        break;
    default:
        break;
    }
    lay = layoutOf(asType);
    if (!image || !lay) {
        lay = nullptr;
        return;
    }
    // The table shows the trip as recorded (the trip shown in trip mode); the driver's
    // image holds the tab's edits.
    const QByteArray& shown = rec.tripView.isEmpty() ? rec.recordedHeader : rec.tripView;
    // A header of another length, an empty one included, does not fit these offsets, and the
    // driver's image is read instead.
    if (shown.size() == imageSize) {
        bytes = reinterpret_cast<const uchar*>(shown.constData());
        size = imageSize;
        return;
    }
    bytes = static_cast<const uchar*>(image);
    size = imageSize;
}

quint8 ImageFields::u8(int offset) const
{
    // A short image (a damaged file) reads as zeros past its end.
    return bytes && offset >= 0 && offset < size ? bytes[offset] : 0;
}

quint16 ImageFields::u16(int offset) const { return static_cast<quint16>(u8(offset) | u8(offset + 1) << 8); }

// The halves are widened before the shift, so a high half of 0x8000 or more stays clear of an
// int's sign bit. Bytes 78 56 34 12 (hex) give 0x12345678.
quint32 ImageFields::u32(int offset) const { return quint32(u16(offset)) | quint32(u16(offset + 2)) << 16; }

QString ImageFields::text(int offset, int fieldSize) const
{
    if (!bytes || offset < 0 || offset >= size)
        return QString();
    // The search ends with the field or the image, whichever comes first, so a field filled
    // without a zero gives its whole length.
    const int room = qMin(fieldSize, size - offset);
    const void* nul = std::memchr(bytes + offset, 0, size_t(room));
    const int len = nul ? int(static_cast<const uchar*>(nul) - (bytes + offset)) : room;
    return QString::fromLatin1(reinterpret_cast<const char*>(bytes + offset), len);
}

v7LcdMuRtccTimeDate ImageFields::clock(int offset) const
{
    quint64 w = 0;
    for (int i = 0; i < 8; ++i)
        w |= quint64(u8(offset + i)) << (8 * i);
    return v7LcdMuRtccTimeDate::fromWord(w);
}

int ImageFields::block(int channel) const
{
    if (!lay)
        return -1;
    switch (channel) {
    case 0:
        return Channel1;
    case 1:
        return lay->channel2;
    case 2:
        return lay->light;
    default:
        return -1;
    }
}

quint16 ImageFields::alarmWord(int channel) const
{
    const int b = block(channel);
    // Channel 0 reads at 72 + 46 = 118. An absent block gives 0, so a bit test such as rawCounts()
    // finds the bit clear.
    return b < 0 ? 0 : u16(b + AlarmWord);
}
