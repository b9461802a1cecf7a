#include "ckpod.h"

#include "alarmmachine.h"
#include "cmkt.h"
#include "serieswriter.h"

// ---------------------------------------------------------------------------
// Decoding and alarms

namespace {
// A 14-bit value whose sign is bit 13, in hundredths of a degree C.
inline int fourteenBit(quint16 w)
{
    return (w & 0x2000) ? int(w) - 0x4000 : int(w);
}

// A little-endian word of the records; bytes past the file read 0.
inline quint16 recordWord(const QByteArray& raw, qint64 pos)
{
    const quint8 lo = pos >= 0 && pos < raw.size() ? quint8(raw.at(int(pos))) : 0;
    const quint8 hi = pos + 1 >= 0 && pos + 1 < raw.size() ? quint8(raw.at(int(pos + 1))) : 0;
    return quint16(lo | hi << 8);
}
}  // namespace

void CkPod::FillData(loggerStruct* log, bool fromStart)
{
    const bool celsius = displayCelsius();
    const qint64 interval = quint32(image.interval);
    log->startDateTime = Rtcc2DateTimeControl(image.recStartRtcc);
    const double x0 = double(log->startDateTime.toSecsSinceEpoch());

    CMkt mkt(activationEnergy());
    log->maxTemp = log->rangeLow;
    log->minTemp = log->rangeHigh;
    log->indexMaxTemp = log->indexMinTemp = -1;

    const qint64 s = ((image.status2 & 1u) && !fromStart) ? qint64(image.reassessmentStart) : 0;
    const int n = image.nbRec;
    SeriesWriter timeSeries(n), internalSeries(n), externalSeries(n);
    // The hundredths for the alarm machine, where they are what it reads.
    DecodedHundredths::clear();
    qint16* hundredths = celsius ? DecodedHundredths::start(0, n) : nullptr;
    double sum = 0;
    // Records wholly inside the file are read straight from it; the rest word by word.
    const qint64 first = HeaderSize + RecordSize * s;
    const qint64 whole = first < 0 ? 0 : qBound<qint64>(0, (rawData.size() - first) / RecordSize, n);
    const uchar* bytes = reinterpret_cast<const uchar*>(rawData.constData()) + (whole > 0 ? first : 0);
    for (int r = 0; r < n; ++r) {
        quint16 wi, we;
        if (r < whole) {
            const uchar* b = bytes + RecordSize * qint64(r);
            wi = quint16(b[0] | b[1] << 8);
            we = quint16(b[2] | b[3] << 8);
        } else {
            const qint64 at = first + RecordSize * qint64(r);
            wi = recordWord(rawData, at);
            we = recordWord(rawData, at + 2);
        }
        const int hi = fourteenBit(wi);
        const double vi = double(hi) / 100.0;
        const double ve = double(fourteenBit(we)) / 100.0;
        if (hundredths)
            *hundredths++ = qint16(hi);
        mkt.AddTempIntoMkt(vi, hi);
        internalSeries.add(celsius ? vi : vi * 9.0 / 5.0 + 32.0);
        const double shownExt = celsius ? ve : ve * 9.0 / 5.0 + 32.0;
        externalSeries.add(shownExt);
        timeSeries.add(x0 + double(quint32(interval * r)));
        // The extremes are the probe's, in degrees C.
        if (ve > log->maxTemp) {
            log->maxTemp = ve;
            log->indexMaxTemp = r;
        }
        if (ve < log->minTemp) {
            log->minTemp = ve;
            log->indexMinTemp = r;
        }
        sum += shownExt;
    }
    QList<double> times = timeSeries.take(), internal = internalSeries.take(), external = externalSeries.take();
    // One record is drawn as a short flat line.
    if (n == 1) {
        times.append(x0 + double(interval));
        internal.append(internal.first());
        external.append(external.first());
    }
    log->xData = {times};
    log->yData = {internal, external};
    DecodedHundredths::keep(0, log->yData[0]);
    // A recording without records has no average: it reads 0.
    log->avgTemp = n > 0 ? sum / n : 0.0;
    kPodImage& target = log->m_kPod ? log->m_kPod->image : image;
    target.intTemp.mkt = mkt.Count() ? AlarmMachine::toImageValue(CMkt::Hundredths(mkt.CalculateMkt())) : qint16(0);
}

void CkPod::AlarmManager(loggerStruct* log)
{
    // Evaluated in degrees C whatever the display unit, as the thresholds are kept.
    const QList<double>* shown = log->yData.isEmpty() ? nullptr : &qAsConst(log->yData).at(0);
    AlarmMachine::run(image.intTemp, shown, !displayCelsius(), {10000, -10000, -10000, false});
}

void CkPod::ReassessAlarmAndStats(loggerStruct* log)
{
    AlarmManager(log);
}
