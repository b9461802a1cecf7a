#include "recordedtrip.h"

#include "cfile.h"
#include "ckpod.h"
#include "cq8.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"

#include <QSet>

namespace {

// The memory image a recording's driver works on (the second series keeps its record
// in the recording); null without one.
uchar* imageOf(loggerStruct& rec, int* size)
{
    auto of = [size](auto& image) {
        *size = int(sizeof image);
        return reinterpret_cast<uchar*>(&image);
    };
    switch (rec.loggerType) {
    case LoggerTypeV7Mu: return rec.m_v7Mu ? of(rec.m_v7Mu->image) : nullptr;
    case LoggerTypeV7Lcd: return rec.m_v7Lcd ? of(rec.m_v7Lcd->image) : nullptr;
    case LoggerTypeV7LcdMu: return rec.m_v7LcdMu ? of(rec.m_v7LcdMu->image) : nullptr;
    case LoggerTypeKPod: return rec.m_kPod ? of(rec.m_kPod->image) : nullptr;
    case LoggerTypeQ8: return rec.m_q8 ? of(rec.internalStruct) : nullptr;
    default: return nullptr;
    }
}

// Offsets of the model name and the serial number (17 bytes each) in the header.
bool identityOffsets(int loggerType, int* name, int* serial)
{
    switch (loggerType) {
    case LoggerTypeV7Mu: *name = 244, *serial = 261; return true;
    case LoggerTypeV7Lcd:
    case LoggerTypeV7LcdMu: *name = 164, *serial = 181; return true;
    case LoggerTypeKPod: *name = 444, *serial = 461; return true;
    default: return false;
    }
}

const int kIdentitySize = 17;

// The zero-terminated Latin-1 text of a header field; false when no header is kept.
bool headerText(const loggerStruct& rec, bool serial, QString* text)
{
    int name = 0, serialAt = 0;
    if (!identityOffsets(rec.loggerType, &name, &serialAt))
        return false;
    const int at = serial ? serialAt : name;
    if (rec.recordedHeader.size() < at + kIdentitySize)
        return false;
    const QByteArray field = rec.recordedHeader.mid(at, kIdentitySize);
    // A field the logger never wrote reads empty, as it did when the recording was read.
    const int nul = quint8(field.at(0)) == 0xFF ? 0 : field.indexOf('\0');
    *text = QString::fromLatin1(nul < 0 ? field : field.left(nul));
    return true;
}

// The record's alarm words as the header holds them, channel by channel as each model
// copies them. The tree and its status box read the record; the alarm machine may have
// evaluated the trip again since it was read (decoding, reassessment, recover mode, a
// trip chosen), and what they show must be what the Data tab and the reports show.
void followAlarms(loggerStruct* rec)
{
    if (rec->recordedHeader.isEmpty())
        return;
    switch (rec->loggerType) {
    case LoggerTypeV7Mu:
        if (rec->m_v7Mu) {
            const v7MuImage h = RecordedTrip::headerAs(*rec, rec->m_v7Mu->image);
            rec->channel[0].alarm = h.intTemp.alarm;
            if (rec->flagHum)
                rec->channel[2].alarm = h.intHum.alarm;
        }
        break;
    case LoggerTypeV7Lcd:
        if (rec->m_v7Lcd)
            rec->channel[0].alarm = RecordedTrip::headerAs(*rec, rec->m_v7Lcd->image).intTemp.alarm;
        break;
    case LoggerTypeV7LcdMu:
        if (rec->m_v7LcdMu) {
            const v7LcdMuImage h = RecordedTrip::headerAs(*rec, rec->m_v7LcdMu->image);
            rec->channel[0].alarm = h.intTemp.alarm;
            if (h.status & v7LcdMuStatus::HumChannel)
                rec->channel[2].alarm = h.intHum.alarm;
            if (h.status & v7LcdMuStatus::LightChannel)
                rec->lightChannel.alarm = h.light.alarm;
        }
        break;
    case LoggerTypeKPod:
        if (rec->m_kPod) {
            const kPodImage h = RecordedTrip::headerAs(*rec, rec->m_kPod->image);
            rec->channel[0].alarm = h.intTemp.alarm;
            rec->channel[1].alarm = h.extTemp.alarm;
        }
        break;
    default:
        break;
    }
}

// Images held by a living RecordedTrip: one holds each at a time.
QSet<const uchar*>& heldImages()
{
    static QSet<const uchar*> images;
    return images;
}

}  // namespace

void RecordedTrip::keep(loggerStruct* rec)
{
    int size = 0;
    const uchar* image = rec ? imageOf(*rec, &size) : nullptr;
    if (!image)
        return;
    rec->recordedHeader = QByteArray(reinterpret_cast<const char*>(image), size);
    followAlarms(rec);
}

QByteArray RecordedTrip::header(const loggerStruct& rec)
{
    if (!rec.recordedHeader.isEmpty())
        return rec.recordedHeader;
    int size = 0;
    const uchar* image = imageOf(const_cast<loggerStruct&>(rec), &size);
    return image ? QByteArray(reinterpret_cast<const char*>(image), size) : QByteArray();
}

QString RecordedTrip::name(const loggerStruct& rec)
{
    QString text;
    return headerText(rec, false, &text) ? text : rec.strName;
}

QString RecordedTrip::serial(const loggerStruct& rec)
{
    QString text;
    return headerText(rec, true, &text) ? text : rec.strSerial;
}

RecordedTrip::RecordedTrip(loggerStruct* rec)
{
    hold(rec);
}

RecordedTrip::RecordedTrip(const QList<loggerStruct*>& recs)
{
    for (loggerStruct* rec : recs)
        hold(rec);
}

void RecordedTrip::hold(loggerStruct* rec)
{
    // A recording made here has nothing recorded: its image is the recording.
    if (!rec || rec->recordedHeader.isEmpty())
        return;
    int size = 0;
    uchar* image = imageOf(*rec, &size);
    if (!image || size != rec->recordedHeader.size() || heldImages().contains(image))
        return;
    Held h{rec, image, size, QByteArray(reinterpret_cast<const char*>(image), size), rec->strName, rec->strSerial};
    rec->strName = name(*rec);
    rec->strSerial = serial(*rec);
    std::memcpy(image, rec->recordedHeader.constData(), size_t(size));
    heldImages().insert(image);
    held.append(h);
}

RecordedTrip::~RecordedTrip()
{
    for (int i = held.size() - 1; i >= 0; --i) {
        const Held& h = held.at(i);
        h.rec->recordedHeader = QByteArray(reinterpret_cast<const char*>(h.image), h.size);
        followAlarms(h.rec);
        std::memcpy(h.image, h.edits.constData(), size_t(h.size));
        h.rec->strName = h.name;
        h.rec->strSerial = h.serial;
        heldImages().remove(h.image);
    }
}
