/*
 * Answers the graph's questions about one recording from its memory image and hands out where its
 * second channel's statistics are kept. Image picks the byte array, preferring the copies kept
 * with the recording to the driver's own, and the field functions read it through the
 * bounds-checked helpers, so a short or empty image gives 0 and not a read past its end. LayoutOf
 * supplies the offsets that depend on the logger type. SecondChannel returns pointers into the
 * recording, valid only as long as that struct stays in place.
 */
#include "cplotimage.h"

#include "ckpod.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "loggertype.h"

namespace plotimage {

QByteArray Image(const loggerStruct* recording)
{
    if (!recording)
        return QByteArray();
    // The graph draws the trip as recorded (the trip shown in trip mode), not the
    // configuration tab's edits.
    if (!recording->tripView.isEmpty() && recording->loggerType != LoggerTypeQ8)
        return recording->tripView;
    if (!recording->recordedHeader.isEmpty() && recording->loggerType != LoggerTypeQ8)
        return recording->recordedHeader;
    // A Q8 recording skips both kept copies above and has no case here, so its image is empty and
    // fields read from it come out as 0.
    switch (recording->loggerType) {
    case LoggerTypeV7Mu:
        return driverImage(recording->m_v7Mu);
    case LoggerTypeV7Lcd:
        return driverImage(recording->m_v7Lcd);
    case LoggerTypeV7LcdMu:
        return driverImage(recording->m_v7LcdMu);
    case LoggerTypeKPod:
        return driverImage(recording->m_kPod);
    default:
        return QByteArray();
    }
}

QString Comment(const loggerStruct* recording)
{
    if (!recording)
        return QString();
    switch (recording->loggerType) {
    case LoggerTypeV7Mu:
        return driverComment(recording->m_v7Mu);
    case LoggerTypeV7Lcd:
        return driverComment(recording->m_v7Lcd);
    case LoggerTypeV7LcdMu:
        return driverComment(recording->m_v7LcdMu);
    case LoggerTypeKPod:
        return driverComment(recording->m_kPod);
    default:
        return QString();
    }
}

QString Text(const QByteArray& image, int offset, int width)
{
    if (offset < 0 || offset >= image.size())
        return QString();
    const QByteArray field = image.mid(offset, width);
    const int nul = field.indexOf('\0');
    return QString::fromLatin1(nul < 0 ? field : field.left(nul));
}

Layout LayoutOf(quint16 loggerType)
{
    Layout l;
    switch (loggerType) {
    case LoggerTypeV7Mu:
        l = {244, 261, 278, 333, 334};
        break;
    case LoggerTypeV7Lcd:
    case LoggerTypeV7LcdMu:
        l = {164, 181, 198, 291, 292};
        break;
    case LoggerTypeKPod:
        l = {444, 461, 478, 571, 572};
        break;
    default:
        break;
    }
    return l;
}

bool SecondIsLight(const loggerStruct* r)
{
    if (r->loggerType != LoggerTypeV7LcdMu)
        return false;
    // Bit 27 set with bit 26 clear means light: 0x08000000 passes, 0x0C000000 does not. An image
    // under 12 bytes reads as 0, hence not light.
    const quint32 status = U32(Image(r), 8);
    return (status & (1u << 27)) && !(status & (1u << 26));
}

SecondStatistics SecondChannel(loggerStruct* r)
{
    if (SecondIsLight(r))
        return {nullptr, nullptr, &r->avgLight, &r->indexMaxLight, &r->indexMinLight};
    if (r->loggerType == LoggerTypeV7LcdMu)
        return {&r->maxHum, &r->minHum, &r->avgHum, &r->indexMaxHum, &r->indexMinHum};
    const bool humidity = r->loggerType == LoggerTypeV7Mu && !HighTemperatureModel(r);
    return {&r->maxTemp2, &r->minTemp2, humidity ? &r->avgHum : &r->avgTemp2, &r->indexMaxTemp2, &r->indexMinTemp2};
}

int BookmarkCount(const loggerStruct* recording)
{
    const Layout l = LayoutOf(recording->loggerType);
    return l.bookmarkCount < 0 ? 0 : U8(Image(recording), l.bookmarkCount);
}

quint16 BookmarkPosition(const loggerStruct* recording, int index)
{
    const Layout l = LayoutOf(recording->loggerType);
    // Positions are 16 bits each: index 3 of a V7Mu image lies at 334 + 6 = 340. Indexes from 8 up
    // give 0.
    if (l.bookmarkPos < 0 || index < 0 || index >= 8)
        return 0;
    return U16(Image(recording), l.bookmarkPos + 2 * index);
}

}  // namespace plotimage
