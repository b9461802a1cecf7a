/*
 * Turns the recorded words in rawData into the series that log carries, and works out extremes,
 * averages, MKT and F0 in the same pass. FillData picks a word layout from the status bits, the
 * model name and the hardware version, decodes each record to hundredths, converts temperatures to
 * the display unit and leaves the lists in log->xData and log->yData. The alarm methods read those
 * lists back, so they need FillData to have run first with the same display unit. Loading a
 * recording can set flagRecalcAlarms, which makes the next FillData run them itself.
 */
#include "cv7mu.h"

#include "alarmmachine.h"
#include "cf0.h"
#include "cmkt.h"
#include "recordedwords.h"
#include "serieswriter.h"

// ---------------------------------------------------------------------------
// Decoding and alarms

namespace {
// Word layout of a record: A and E use one word, B, C and D use two, and None decodes nothing. The
// layouts also differ in which bit of a word is the sign.
enum class Path { None, A, B, C, D, E };

// Word decodings before the division by 100; raw counts keep the sign bits as data.
inline int fourteenBit(quint16 w, bool raw)
{
    // Bit 13 is the sign: 0x3FF6 is 16374, less 16384 gives -10, or -0.10 after the division. Bits
    // 14 and 15 are not masked off, so they are expected to be clear.
    return (!raw && (w & 0x2000)) ? int(w) - 0x4000 : int(w);
}
inline int fifteenBit(quint16 w, bool raw)
{
    return (!raw && (w & 0x4000)) ? int(w) - 0x8000 : int(w);
}
inline int fifteenBitMasked(quint16 w, bool raw)
{
    // Bit 15 is dropped before the sign in bit 14 is applied, so 0xFFF6 and 0x7FF6 both give -10.
    const int m = w & 0x7FFF;
    return (!raw && (w & 0x4000)) ? m - 0x8000 : m;
}
}  // namespace

void Cv7Mu::FillData(loggerStruct* log, bool fromStart)
{
    const bool celsius = displayCelsius();
    const quint32 status = image.status;
    const bool raw = image.intTemp.alarm & 0x4000;
    const double scale = raw ? 1.0 : 100.0;
    const bool ht = IsHighTemperature(log->strName);
    const bool sixth = !ht && image.hardware >= 6;
    const qint64 interval = quint32(image.interval);

    log->startDateTime = Rtcc2DateTimeControl(image.recStartRtcc);
    const double x0 = double(log->startDateTime.toSecsSinceEpoch());

    CMkt mkt1(activationEnergy()), mkt2(activationEnergy());
    CF0 f0(quint32(image.interval), 121.0, 10.0);

    // Each extreme starts at the opposite end of the range, so the first value inside the range
    // replaces it. An index left at -1 means that no record did.
    log->maxTemp = log->maxTemp2 = log->rangeLow;
    log->minTemp = log->minTemp2 = log->rangeHigh;
    log->maxHum = log->rangeLowHum;
    log->minHum = log->rangeHighHum;
    log->indexMaxTemp = log->indexMinTemp = -1;
    log->indexMaxTemp2 = log->indexMinTemp2 = -1;
    log->indexMaxHum = log->indexMinHum = -1;

    // The order of the tests decides. TempChannel wins over the rest, and the high-temperature
    // model reaches C only without the humidity bit. With the humidity bit alone, an ordinary
    // model takes B on hardware 5 and D on hardware 6.
    const Path path = (status & v7MuStatus::TempChannel)         ? Path::A
                      : ((status & v7MuStatus::HumChannel) && !sixth) ? Path::B
                      : ht                                        ? Path::C
                      : (sixth && (status & v7MuStatus::HumChannel))  ? Path::D
                      : sixth                                     ? Path::E
                                                                  : Path::None;
    const int perRecord = (path == Path::A || path == Path::E) ? 1 : 2;
    // The window start is a record index into rawData, which is never trimmed: with start 10 and
    // two words per record, the first pair read is words 20 and 21. SetReassessment has moved the
    // image's start time to the window, so the times below take no offset.
    const qint64 offset = ((image.status2 & 1u) && !fromStart) ? qint64(image.reassessmentStart) : 0;
    // A record of two words reads none past the recorded words, whatever count the
    // status gives.
    const quint32 wordsPerRec = qMax<quint32>(quint32(perRecord), log->nbWordPerRec);
    // Outside layout A, nbRec is divided because it counts words: 101 words at two per record give
    // 50 records, and the odd last word is left out.
    const int records = path == Path::None ? 0
                        : path == Path::A  ? int(image.nbRec)
                                           : int(image.nbRec / wordsPerRec);
    const int n = qMax(0, records);

    const bool second = path == Path::B || path == Path::C || path == Path::D;
    SeriesWriter times(n), first(n), other(second ? n : 0);
    double sum1 = 0, sum2 = 0;
    // The hundredths for the alarm machine, where they are what it reads: degrees C shown
    // (the ambient temperature too), %RH, not raw counts.
    DecodedHundredths::clear();
    qint16* hundredths1 = (celsius && !raw) ? DecodedHundredths::start(0, n) : nullptr;
    qint16* hundredths2 = (second && !raw && (celsius || path != Path::C)) ? DecodedHundredths::start(1, n) : nullptr;
    for (int k = 0; k < n; ++k) {
        const qint64 at = (offset + k) * perRecord;
        const quint16 w1 = RecordedWords::at(rawData, HeaderSize, at);
        const int key = (path == Path::A || path == Path::B) ? fourteenBit(w1, raw)
                        : path == Path::C                    ? fifteenBit(w1, raw)
                                                             : fifteenBitMasked(w1, raw);
        const double v = double(key) / scale;
        if (hundredths1)
            *hundredths1++ = qint16(key);
        mkt1.AddTempIntoMkt(v, key);
        f0.AddTempIntoF0(v, key);
        const double shown = celsius ? v : v * 9.0 / 5.0 + 32.0;
        first.add(shown);
        times.add(x0 + double(interval * k));
        // The strict comparison keeps the first record that reached the extreme; later equal
        // values do not move the index.
        if (v > log->maxTemp) {
            log->maxTemp = v;
            log->indexMaxTemp = k;
        }
        if (v < log->minTemp) {
            log->minTemp = v;
            log->indexMinTemp = k;
        }
        sum1 += shown;
        if (!second)
            continue;
        const quint16 w2 = RecordedWords::at(rawData, HeaderSize, at + 1);
        // Layout B takes the humidity word whole and unsigned, so 5530 is 55.30; C and D carry a
        // sign in bit 14.
        const int key2 = path == Path::B ? int(w2) : fifteenBit(w2, raw);
        const double u = double(key2) / scale;
        if (hundredths2)
            *hundredths2++ = qint16(key2);
        if (path == Path::C) {
            mkt2.AddTempIntoMkt(u, key2);
            other.add(celsius ? u : u * 9.0 / 5.0 + 32.0);
        } else {
            other.add(u);
        }
        if (u > log->maxTemp2) {
            log->maxTemp2 = u;
            log->indexMaxTemp2 = k;
        }
        if (u < log->minTemp2) {
            log->minTemp2 = u;
            log->indexMinTemp2 = k;
        }
        sum2 += u;
    }

    log->xData = {times.take()};
    log->yData = {first.take()};
    // The second list is added by status bit or model, not by layout, so it can be present but
    // empty, as when TempChannel is set beside the humidity bit.
    const bool humidity = status & v7MuStatus::HumChannel;
    const int N = int(image.nbRec / wordsPerRec);
    if (humidity || ht)
        log->yData.append(other.take());
    // A recording of no whole record has no averages: they read 0.
    log->avgTemp = N > 0 ? sum1 / N : 0.0;
    const bool humidityPath = path == Path::B || path == Path::D;
    log->avgHum = (humidityPath && N > 0) ? sum2 / N : 0.0;
    if (!humidity && ht)
        log->avgTemp2 = (path == Path::C && N > 0) ? sum2 / N : 0.0;

    // Without samples the image gets 0. mkt2 is fed on layout C alone, since a humidity has no
    // kinetic temperature.
    image.intTemp.mkt = mkt1.Count() ? AlarmMachine::toImageValue(CMkt::Hundredths(mkt1.CalculateMkt())) : qint16(0);
    image.intHum.mkt = mkt2.Count() ? AlarmMachine::toImageValue(CMkt::Hundredths(mkt2.CalculateMkt())) : qint16(0);
    f0Value = f0.CalculateF0();

    // One record is drawn as a short flat line.
    if (log->xData[0].size() == 1) {
        // The second point lies one interval later with the same value. The averages are already
        // settled, so it does not count in them.
        log->xData[0].append(x0 + double(interval));
        log->yData[0].append(log->yData[0].first());
    }
    if ((humidity || ht) && log->yData.size() > 1 && log->yData[1].size() == 1)
        log->yData[1].append(log->yData[1].first());
    // Comes after the padding, so that the lists passed on have their final length.
    for (int c = 0; c < 2 && c < log->yData.size(); ++c)
        DecodedHundredths::keep(c, log->yData[c]);

    if (flagRecalcAlarms) {
        // The request serves one decoding; later calls leave the alarms as they are until a load
        // sets it again.
        flagRecalcAlarms = false;
        AlarmManager(log);
        AlarmHumManager(log);
    }
}

void Cv7Mu::AlarmManager(loggerStruct* log)
{
    const QList<double>* shown = log->yData.isEmpty() ? nullptr : &qAsConst(log->yData).at(0);
    AlarmMachine::run(image.intTemp, shown, !displayCelsius(), {10000, -10000, -10000, false});
}

void Cv7Mu::AlarmHumManager(loggerStruct* log)
{
    // Humidity, or on the high-temperature model the ambient temperature in the display unit.
    const QList<double>* second = log->yData.size() < 2 ? nullptr : &qAsConst(log->yData).at(1);
    // The humidity bit outranks the model name: with it set, the second list is %RH and must not
    // be treated as Fahrenheit.
    const bool ambient = !(image.status & v7MuStatus::HumChannel) && IsHighTemperature(log->strName);
    AlarmMachine::run(image.intHum, second, ambient && !displayCelsius(), {10000, 0, 0, false});
}

void Cv7Mu::ReassessAlarmAndStats(loggerStruct* log)
{
    // Works on the lists already in log and decodes nothing, so after a change of window or
    // display unit FillData has to run before this.
    AlarmManager(log);
    AlarmHumManager(log);
}
