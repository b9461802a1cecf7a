/*
 * Reads and writes fields of a recording's memory image in place, in little-endian order, at
 * offsets taken from a table by logger type or shared by all models. The constructor picks the
 * image that belongs to the recording's type and accepts it only if a table exists and the image
 * is large enough; afterwards each access is checked against the image's size. The view owns
 * nothing, so it must not outlive the recording's driver object.
 */
#include "configimage.h"

#include "ckpod.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "loggerclock.h"
#include "loggerstruct.h"
#include "loggertype.h"

#include <QtEndian>
#include <cstddef>
#include <cstring>

namespace {
// type, size, name, serial, description, password, second status word, profile id, odometer.
const ConfigImage::Layout kLayouts[] = {
    {LoggerTypeV7Mu, 784, 244, 261, 278, 311, -1, -1, -1},
    {LoggerTypeV7Lcd, 512, 164, 181, 198, 231, -1, -1, -1},
    {LoggerTypeV7LcdMu, 928, 164, 181, 198, 231, 248, 920, -1},
    {LoggerTypeKPod, 796, 444, 461, 478, 511, -1, -1, 592},
};

// The table and the drivers' image records must agree.
static_assert(offsetof(v7MuImage, strName) == 244 && offsetof(v7MuImage, strPassword) == 311, "v7Mu table");
static_assert(offsetof(v7LcdImage, strName) == 164 && offsetof(v7LcdImage, strPassword) == 231, "v7Lcd table");
static_assert(offsetof(v7LcdMuImage, status2) == 248 && offsetof(v7LcdMuImage, strPassword) == 231, "v7LcdMu table");
static_assert(offsetof(kPodImage, strName) == 444 && offsetof(kPodImage, strPassword) == 511, "kPod table");
// Each of these three shared offsets is checked against the record of one model, not of all four.
static_assert(offsetof(v7LcdImage, nbRecMax) == ConfigImage::Capacity, "capacity");
static_assert(offsetof(kPodImage, startRtcc) == ConfigImage::StartClock, "start clock");
static_assert(offsetof(v7MuImage, stopRtcc) == ConfigImage::StopClock, "stop clock");
}  // namespace

const ConfigImage::Layout* ConfigImage::layoutOf(int loggerType)
{
    for (const Layout& l : kLayouts)
        if (l.loggerType == loggerType)
            return &l;
    return nullptr;
}

ConfigImage::ConfigImage(loggerStruct* rec)
{
    if (!rec)
        return;
    void* image = nullptr;
    int imageSize = 0;
    if (rec->loggerType == LoggerTypeV7Mu && rec->m_v7Mu) {
        image = &rec->m_v7Mu->image;
        imageSize = int(sizeof rec->m_v7Mu->image);
    } else if (rec->loggerType == LoggerTypeV7Lcd && rec->m_v7Lcd) {
        image = &rec->m_v7Lcd->image;
        imageSize = int(sizeof rec->m_v7Lcd->image);
    } else if (rec->loggerType == LoggerTypeV7LcdMu && rec->m_v7LcdMu) {
        image = &rec->m_v7LcdMu->image;
        imageSize = int(sizeof rec->m_v7LcdMu->image);
    } else if (rec->loggerType == LoggerTypeKPod && rec->m_kPod) {
        image = &rec->m_kPod->image;
        imageSize = int(sizeof rec->m_kPod->image);
    }
    // The lookup can succeed although the driver is absent, so lay is cleared again below:
    // layout() is then null whenever valid() is false.
    lay = layoutOf(rec->loggerType);
    if (!image || !lay || imageSize < lay->size) {
        lay = nullptr;
        return;
    }
    bytes = static_cast<uchar*>(image);
    size = imageSize;
}

quint16 ConfigImage::u16(int offset) const
{
    // A zero can mean a stored zero or an offset outside the image; callers that must tell them
    // apart have to test valid() and the layout's offset.
    return inside(offset, 2) ? qFromLittleEndian<quint16>(bytes + offset) : 0;
}

quint32 ConfigImage::u32(int offset) const
{
    return inside(offset, 4) ? qFromLittleEndian<quint32>(bytes + offset) : 0;
}

void ConfigImage::setU16(int offset, quint16 v)
{
    if (inside(offset, 2))
        qToLittleEndian(v, bytes + offset);
}

void ConfigImage::setU32(int offset, quint32 v)
{
    if (inside(offset, 4))
        qToLittleEndian(v, bytes + offset);
}

void ConfigImage::setBit16(int offset, quint16 bit, bool on)
{
    // For an offset outside the image the read gives 0 and the write is dropped, so nothing
    // happens. Clearing bit 0x20 in 0x8021 stores 0x8001 and keeps the other bits.
    const quint16 w = u16(offset);
    setU16(offset, on ? quint16(w | bit) : quint16(w & ~bit));
}

void ConfigImage::setBit32(int offset, quint32 bit, bool on)
{
    const quint32 w = u32(offset);
    setU32(offset, on ? (w | bit) : (w & ~bit));
}

void ConfigImage::setText(int offset, int fieldSize, const QByteArray& text)
{
    if (fieldSize < 1 || !inside(offset, fieldSize))
        return;
    const int nul = text.indexOf('\0');
    // One byte is kept back for the terminator: a 17-byte field takes at most 16 bytes of text.
    const int len = qMin(nul < 0 ? text.size() : nul, fieldSize - 1);
    // Clearing the whole field first supplies the terminator and removes the rest of a longer old
    // text.
    std::memset(bytes + offset, 0, size_t(fieldSize));
    std::memcpy(bytes + offset, text.constData(), size_t(len));
}

void ConfigImage::setClock(int offset, const QDateTime& t)
{
    if (!inside(offset, 8))
        return;
    const v7LcdMuRtccTimeDate r = LoggerClock::toRtcc(t);
    static_assert(sizeof r == 8, "clock record");
    // Copying bytes avoids any alignment demand on the offset; the assertion above keeps the
    // record and the field equally long.
    std::memcpy(bytes + offset, &r, 8);
}

QDateTime ConfigImage::clock(int offset) const
{
    // Outside the image the result is an invalid QDateTime, not a zero date.
    if (!inside(offset, 8))
        return QDateTime();
    v7LcdMuRtccTimeDate r;
    std::memcpy(&r, bytes + offset, 8);
    return LoggerClock::toDateTime(r);
}

QString ConfigImage::cutToUtf8Bytes(const QString& text, int maxBytes)
{
    QString cut = text;
    // Drops one UTF-16 unit at a time and measures again, since a character takes one to four
    // bytes: "aé" has 3 bytes, so a limit of 2 leaves "a". maxBytes must not be negative, as an
    // empty text still measures 0.
    while (cut.toUtf8().size() > maxBytes) {
        // Never split a surrogate pair.
        int n = cut.size() - 1;
        if (n > 0 && cut.at(n).isLowSurrogate() && cut.at(n - 1).isHighSurrogate())
            --n;
        cut.truncate(n);
    }
    return cut;
}
