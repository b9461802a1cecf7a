#include "cv7lcd.h"

#include "alarmmachine.h"
#include "cmkt.h"
#include "recordedwords.h"
#include "serieswriter.h"

// ---------------------------------------------------------------------------
// Decoding and alarms

void Cv7Lcd::FillData(loggerStruct* log, bool whole)
{
    const bool celsius = displayCelsius();
    const bool raw = image.intTemp.alarm & v7LcdAlarm::RawCounts;
    const bool extended = IsExtendedRange(log->strName);
    const qint64 interval = quint32(image.interval);

    log->startDateTime = Rtcc2DateTimeControl(image.recStartRtcc);
    const double x0 = double(log->startDateTime.toSecsSinceEpoch());
    CMkt mkt(activationEnergy());

    log->maxTemp = log->rangeLow;
    log->minTemp = log->rangeHigh;
    log->indexMaxTemp = log->indexMinTemp = -1;

    const qint64 offset = ((image.reassessmentFlags & 1u) && !whole) ? qint64(image.reassessmentStart) : 0;
    const int n = image.nbRec;
    SeriesWriter times(n), values(n);
    // The hundredths for the alarm machine, where they are what it reads.
    DecodedHundredths::clear();
    qint16* hundredths = (celsius && !raw) ? DecodedHundredths::start(0, n) : nullptr;
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        const quint16 w = RecordedWords::at(rawData, HeaderSize, offset + i);
        int key;
        if (raw)
            key = w;
        else if (extended)
            key = qint16(w);
        else  // 14-bit value, sign in bit 13; bits 14 and 15 are not masked
            key = (w & 0x2000) ? int(w) - 0x4000 : int(w);
        const double v = raw ? double(key) : double(key) / 100.0;
        if (hundredths)
            *hundredths++ = qint16(key);
        mkt.AddTempIntoMkt(v, key);
        const double shown = celsius ? v : v * 9.0 / 5.0 + 32.0;
        values.add(shown);
        times.add(x0 + double(quint32(interval * i)));
        if (v > log->maxTemp) {
            log->maxTemp = v;
            log->indexMaxTemp = i;
        }
        if (v < log->minTemp) {
            log->minTemp = v;
            log->indexMinTemp = i;
        }
        sum += shown;
    }
    log->xData = {times.take()};
    log->yData = {values.take()};
    // A recording of no sample has no average: it reads 0.
    log->avgTemp = n > 0 ? sum / n : 0.0;
    image.intTemp.mkt = mkt.Count() ? AlarmMachine::toImageValue(CMkt::Hundredths(mkt.CalculateMkt())) : qint16(0);

    // One sample is drawn as a short flat line.
    if (n == 1) {
        log->xData[0].append(x0 + double(interval));
        log->yData[0].append(log->yData[0].first());
    }
    DecodedHundredths::keep(0, log->yData[0]);
}

void Cv7Lcd::AlarmManager(loggerStruct* log)
{
    // Compared and kept in degrees C whatever the display unit.
    const QList<double>* shown = log->yData.isEmpty() ? nullptr : &qAsConst(log->yData).at(0);
    AlarmMachine::run(image.intTemp, shown, !displayCelsius(), {10000, -10000, -10000, false});
}

void Cv7Lcd::ReassessAlarmAndStats(loggerStruct* log)
{
    AlarmManager(log);
}
