#include "recordedtrip.h"

#include "ckpod.h"
#include "cq8.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "loggertype.h"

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
            // The trip shown, when one is: what the tree and the Data tab show of it.
            const v7LcdMuImage h = RecordedTrip::shownAs(*rec, rec->m_v7LcdMu->image);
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

// The driver of a recording that may show one of its trips.
Cv7LcdMu* tripsOf(const loggerStruct& rec)
{
    return rec.loggerType == LoggerTypeV7LcdMu ? rec.m_v7LcdMu : nullptr;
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
    // Read and decoded: the whole recording is shown.
    rec->tripView.clear();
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

QByteArray RecordedTrip::shown(const loggerStruct& rec)
{
    return rec.tripView.isEmpty() ? header(rec) : rec.tripView;
}

void RecordedTrip::showTrip(loggerStruct* rec, int trip)
{
    Cv7LcdMu* d = rec ? tripsOf(*rec) : nullptr;
    if (!d || !(headerAs(*rec, d->image).status2 & v7LcdMuStatus2::TripMode) || d->tripList.isEmpty())
        return;
    const RecordedTrip recorded(rec);
    d->SelectTripTPX(rec, 0, trip);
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

RecordedTrip::RecordedTrip(loggerStruct* rec, Hold how)
{
    hold(rec, how);
}

RecordedTrip::RecordedTrip(const QList<loggerStruct*>& recs)
{
    for (loggerStruct* rec : recs)
        hold(rec, Shown);
}

void RecordedTrip::hold(loggerStruct* rec, Hold how)
{
    // A recording made here has nothing recorded: its image is the recording.
    if (!rec || rec->recordedHeader.isEmpty())
        return;
    int size = 0;
    uchar* image = imageOf(*rec, &size);
    if (!image || size != rec->recordedHeader.size() || heldImages().contains(image))
        return;
    Held h{rec, image, size, QByteArray(reinterpret_cast<const char*>(image), size), rec->strName, rec->strSerial, -1};
    Cv7LcdMu* trips = tripsOf(*rec);
    const bool tripShown = trips && trips->selectedTrip() >= 0;
    if (how == Whole && tripShown) {
        h.setAside = trips->selectedTrip();
        trips->shownTrip = -1;
    }
    const bool view = how == Shown && tripShown && rec->tripView.size() == size;
    rec->strName = name(*rec);
    rec->strSerial = serial(*rec);
    std::memcpy(image, (view ? rec->tripView : rec->recordedHeader).constData(), size_t(size));
    heldImages().insert(image);
    held.append(h);
}

RecordedTrip::~RecordedTrip()
{
    for (int i = held.size() - 1; i >= 0; --i) {
        const Held& h = held.at(i);
        const QByteArray now(reinterpret_cast<const char*>(h.image), h.size);
        Cv7LcdMu* trips = tripsOf(*h.rec);
        if (h.setAside >= 0) {
            // Written whole; the trip shown before is shown again, its view made anew
            // from the recording as it is now.
            h.rec->recordedHeader = now;
            trips->SelectTripTPX(h.rec, 0, h.setAside);
            if (trips->selectedTrip() >= 0)
                h.rec->tripView = QByteArray(reinterpret_cast<const char*>(h.image), h.size);
            else
                h.rec->tripView.clear();
        } else if (trips && trips->selectedTrip() >= 0) {
            // A trip's view stays a view: the recorded header keeps the whole recording.
            h.rec->tripView = now;
        } else {
            h.rec->recordedHeader = now;
            h.rec->tripView.clear();
        }
        followAlarms(h.rec);
        std::memcpy(h.image, h.edits.constData(), size_t(h.size));
        h.rec->strName = h.name;
        h.rec->strSerial = h.serial;
        heldImages().remove(h.image);
    }
}
