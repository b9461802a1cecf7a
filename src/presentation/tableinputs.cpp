/*
 * Takes a snapshot of what the data table is built from and tells whether a later one differs. The
 * constructor copies the settings, the zone, the language and one entry per selected index.
 * operator== compares the cheap shared values first, then each pair of entries down to
 * sameRecording, and leaves at the first difference. lost() asks the references kept in the
 * entries whether a recording is gone, which the copied values could not show. The measured series
 * are compared by their bits, so a NaN in them does not make unchanged data look new.
 */
#include "tableinputs.h"

#include "ckpod.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "imagefields.h"
#include "languageepoch.h"
#include "loggertype.h"
#include "settingstruct.h"

#include <cstring>

namespace {
// Doubles compare by their bits: a NaN reads the same as itself, and -0 is not 0,
// which a text can tell apart.
bool same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool sameValues(const QList<double>& a, const QList<double>& b)
{
    // Equal lengths are settled first, so that the loop below may index both lists with one
    // counter.
    if (a.size() != b.size())
        return false;
    // A list that was not touched shares its data with the snapshot's.
    if (a.isEmpty() || &a.first() == &b.first())
        return true;
    for (int i = 0; i < a.size(); ++i) {
        if (!same(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

// Series are paired by position: the same series in another order count as a change.
bool sameSeries(const QList<QList<double>>& a, const QList<QList<double>>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!sameValues(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

// The thresholds go by their bits, like the series; the limits, the alarm and the counters compare
// with plain !=.
bool sameChannel(const loggerChannelStruct& a, const loggerChannelStruct& b)
{
    if (a.rangeLow != b.rangeLow || a.rangeHigh != b.rangeHigh || a.alarm != b.alarm)
        return false;
    for (int i = 0; i < 4; ++i) {
        if (!same(a.threshold[i], b.threshold[i]) || a.counter[i] != b.counter[i])
            return false;
    }
    return true;
}
}  // namespace

// A field added to the record must be compared below (unless no section reads it), or a
// change of it would leave the table as it was.
static_assert(sizeof(loggerStruct) == 1456, "compare the new field of loggerStruct in TableInputs::sameRecording");

// True only when each group of fields below agrees. The groups do not depend on each other, so
// their order affects the cost and not the answer.
bool TableInputs::sameRecording(const loggerStruct& a, const loggerStruct& b)
{
    if (std::memcmp(&a.internalStruct, &b.internalStruct, sizeof a.internalStruct) != 0)
        return false;
    // Driver objects are compared by pointer, so a value changed inside the same object is not
    // seen here. The download time and f0 are therefore copied into the snapshot and compared by
    // operator== itself.
    if (a.m_v7Mu != b.m_v7Mu || a.m_v7Lcd != b.m_v7Lcd || a.m_v7LcdMu != b.m_v7LcdMu || a.m_q8 != b.m_q8 ||
        a.m_kPod != b.m_kPod)
        return false;
    if (!sameSeries(a.xData, b.xData) || !sameSeries(a.yData, b.yData) || !sameValues(a.tripData, b.tripData) ||
        a.dataType != b.dataType)
        return false;
    if (a.flagConnected != b.flagConnected || a.flagClose != b.flagClose)
        return false;
    // The figures pair up by position: one added to da needs its partner at the same place in db,
    // as the loop takes its length from da alone.
    const double da[] = {a.maxTemp, a.avgTemp, a.minTemp, a.mktTemp, a.maxTemp2, a.avgTemp2,
                         a.minTemp2, a.maxHum, a.avgHum, a.minHum, a.avgLight};
    const double db[] = {b.maxTemp, b.avgTemp, b.minTemp, b.mktTemp, b.maxTemp2, b.avgTemp2,
                         b.minTemp2, b.maxHum, b.avgHum, b.minHum, b.avgLight};
    for (size_t i = 0; i < sizeof da / sizeof da[0]; ++i) {
        if (!same(da[i], db[i]))
            return false;
    }
    if (a.indexMaxTemp != b.indexMaxTemp || a.indexMinTemp != b.indexMinTemp || a.indexMaxTemp2 != b.indexMaxTemp2 ||
        a.indexMinTemp2 != b.indexMinTemp2 || a.indexMaxHum != b.indexMaxHum || a.indexMinHum != b.indexMinHum ||
        a.indexMaxLight != b.indexMaxLight || a.indexMinLight != b.indexMinLight)
        return false;
    for (int c = 0; c < 2; ++c) {
        const loggerViewFigures& va = a.viewFigures[c];
        const loggerViewFigures& vb = b.viewFigures[c];
        if (va.held != vb.held || !same(va.averageField, vb.averageField) || va.average != vb.average ||
            va.hasMkt != vb.hasMkt || va.mkt != vb.mkt)
            return false;
    }
    if (a.showChannel1 != b.showChannel1 || a.showChannel2 != b.showChannel2 || a.showChannel3 != b.showChannel3 ||
        a.flagRecoverMode != b.flagRecoverMode || a.header != b.header || a.loggerType != b.loggerType)
        return false;
    // strSerialImage is left out: no section reads it, and the configuration tab sets it
    // when it first shows a recording, after its table was built (the next showing would
    // build the table again for nothing).
    if (a.strSerial != b.strSerial || a.strName != b.strName || a.strDescription != b.strDescription ||
        a.strPassword != b.strPassword)
        return false;
    if (a.firmware != b.firmware || a.interval != b.interval || a.flagTemp != b.flagTemp || a.flagHum != b.flagHum ||
        a.status != b.status)
        return false;
    for (int i = 0; i < 3; ++i) {
        if (!sameChannel(a.channel[i], b.channel[i]))
            return false;
    }
    if (!sameChannel(a.lightChannel, b.lightChannel) || a.bookmarkCount != b.bookmarkCount ||
        std::memcmp(a.bookmarks, b.bookmarks, sizeof a.bookmarks) != 0)
        return false;
    // The same instant with another offset or time kind writes other texts.
    if (a.startDateTime != b.startDateTime || a.startDateTime.timeSpec() != b.startDateTime.timeSpec() ||
        a.startDateTime.offsetFromUtc() != b.startDateTime.offsetFromUtc())
        return false;
    if (a.rangeLow != b.rangeLow || a.rangeHigh != b.rangeHigh || a.rangeLowHum != b.rangeLowHum ||
        a.rangeHighHum != b.rangeHighHum || a.nbRec != b.nbRec || a.nbWordPerRec != b.nbWordPerRec)
        return false;
    if (a.strPath != b.strPath || a.recordedHeader != b.recordedHeader || a.tripView != b.tripView ||
        a.loggerSerial != b.loggerSerial)
        return false;
    if (a.m_calRepAdjust != b.m_calRepAdjust || a.m_calRepFirstCal != b.m_calRepFirstCal ||
        a.m_calRepAsFound != b.m_calRepAsFound || a.m_calRepAsLeft != b.m_calRepAsLeft)
        return false;
    return a.loggerDateTime == b.loggerDateTime && a.loggerDateTime.timeSpec() == b.loggerDateTime.timeSpec();
}

// Keeps one entry per selected index, in the order of the selection, even for an index outside the
// list: with three recordings, a selection of 0 and 7 gives two entries, the second with present
// left false. operator== relies on this to pair entries by position.
TableInputs::TableInputs(const QList<loggerStruct>& recordings, const settingStruct& settings,
                         const QList<int>& selected)
    : m_selected(selected),
      m_dataStatus(settings.dataStatus),
      m_celsius(settings.modeCelsius),
      m_alarmColours{settings.alarmHHColor, settings.alarmHColor, settings.alarmLColor, settings.alarmLLColor},
      m_zone(qgetenv("TZ")),
      m_language(LanguageEpoch::current())
{
    m_recordings.reserve(size_t(selected.size()));
    for (int j = 0; j < selected.size(); ++j) {
        const int index = selected.at(j);
        m_recordings.emplace_back();
        if (index < 0 || index >= recordings.size())
            continue;
        Recording& r = m_recordings.back();
        const loggerStruct& rec = recordings.at(index);
        r.present = true;
        // Taken of the list's own element and not of the copy made below: the reference follows
        // the recording itself, while r.record stays with the snapshot after it is closed.
        r.identity = Recordings::refOf(rec);
        // Remembers that the reference was good at first, so that lost() can tell one that has
        // become null since from one that was null from the start.
        r.identified = !r.identity.isNull();
        r.record = rec;
        r.image = ImageFields(rec, rec.loggerType).copy();
        // These values live in the driver object and not in the record, so they are copied out
        // here. A model without a case, or a null driver, keeps the defaults, which compare equal
        // between snapshots.
        switch (rec.loggerType) {
        case LoggerTypeV7Mu:
            if (rec.m_v7Mu) {
                r.downloaded = rec.m_v7Mu->downloadDateTime;
                r.f0 = rec.m_v7Mu->f0Value;
            }
            break;
        case LoggerTypeV7Lcd:
            if (rec.m_v7Lcd)
                r.downloaded = rec.m_v7Lcd->downloadDateTime;
            break;
        case LoggerTypeV7LcdMu:
            if (rec.m_v7LcdMu) {
                r.downloaded = rec.m_v7LcdMu->downloadDateTime;
                r.f0 = rec.m_v7LcdMu->f0Value;
            }
            break;
        case LoggerTypeKPod:
            if (rec.m_kPod)
                r.downloaded = rec.m_kPod->downloadDateTime;
            break;
        default:
            break;
        }
    }
}

bool TableInputs::operator==(const TableInputs& other) const
{
    // Once the selections are equal, both snapshots hold the same number of entries. The loop over
    // the recordings needs that: it runs to this one's size and indexes the other with the same
    // counter.
    if (m_selected != other.m_selected || m_dataStatus != other.m_dataStatus || m_celsius != other.m_celsius ||
        m_zone != other.m_zone || m_language != other.m_language)
        return false;
    for (int i = 0; i < 4; ++i) {
        if (m_alarmColours[i] != other.m_alarmColours[i])
            return false;
    }
    for (size_t j = 0; j < m_recordings.size(); ++j) {
        const Recording& a = m_recordings[j];
        const Recording& b = other.m_recordings[j];
        if (a.present != b.present)
            return false;
        // Both are absent here, and an absent entry holds defaults only.
        if (!a.present)
            continue;
        if (a.identity != b.identity)
            return false;
        // The time kind is compared beside the instant, since == alone takes 12:00 UTC and 14:00
        // at two hours east of it as equal.
        if (a.image != b.image || a.downloaded != b.downloaded ||
            a.downloaded.timeSpec() != b.downloaded.timeSpec() || !same(a.f0, b.f0))
            return false;
        if (!sameRecording(a.record, b.record))
            return false;
    }
    return true;
}

// Looks at this snapshot alone. A selected index that had no recording was never identified, so it
// does not count as lost.
bool TableInputs::lost() const
{
    for (const Recording& r : m_recordings) {
        if (r.identified && r.identity.isNull())
            return true;
    }
    return false;
}
