#include "cv7lcdmu.h"

#include "alarmmachine.h"
#include "cf0.h"
#include "cmkt.h"
#include "recordedwords.h"
#include "serieswriter.h"

#include <climits>
#include <cmath>
#include <memory>

// ---------------------------------------------------------------------------
// Decoding, alarms, trips

namespace {
// How a temperature word reads, by model.
enum Rule { RuleEC, RuleEL, RuleSigned, RuleFifteen, RuleProbe, RuleStandard };

// What a temperature's hundredths (or its raw count) decide.
struct TemperatureFigures
{
    double t;          // degrees C, or the raw count
    double shown;      // in the display unit
    double weight;     // its MKT weight
    double lethality;  // its F0 lethality
};

// The figures of the temperatures met, kept from one decoding to the next on a thread:
// recordings of one logger, or of loggers in one place, read mostly the same values,
// and each value new to the memo costs a pow and an exp. Kept for one way of reading
// the words (raw counts or hundredths, the display unit, the activation energy); one
// decoded another way starts them afresh.
struct FiguresWay
{
    bool raw;
    bool celsius;
    double activationEnergy;
    bool operator==(const FiguresWay& o) const
    {
        return raw == o.raw && celsius == o.celsius && activationEnergy == o.activationEnergy;
    }
};

CKeyMemo<TemperatureFigures>& keptFigures(const FiguresWay& way)
{
    struct Kept
    {
        FiguresWay way;
        CKeyMemo<TemperatureFigures> figures;
    };
    thread_local std::unique_ptr<Kept> kept;
    if (!kept)
        kept.reset(new Kept{way, {}});
    else if (!(kept->way == way)) {
        kept->way = way;
        kept->figures.clear();
    }
    return kept->figures;
}

// Samples are decoded a block at a time: first the words read and each value's
// figures looked up (where the calls are), then the sums and extremes taken over the
// block by a loop with no calls, so that its running values stay in registers. A block
// is one of the series writers', so each fills its room exactly.
constexpr int Block = SeriesWriter::Size;

// The running sum and extremes of a series.
struct SeriesTotals
{
    double sum;
    int count;
    double max;
    int indexMax;
    double min;
    int indexMin;
};

// The temperature series' also carry its MKT and F0 sums.
struct TemperatureTotals : SeriesTotals
{
    CMkt::Sum mkt;
    CF0::Sum f0;
};

// Where a series' totals stay between two blocks of work: the pass's running sum and
// count, the record's extremes.
struct TotalsPlace
{
    double& sum;
    int& count;
    double& max;
    int& indexMax;
    double& min;
    int& indexMin;
};

template <typename Pass>
TotalsPlace temperaturePlace(Pass& d, loggerStruct* log)
{
    return {d.tempSum, d.tempCount, log->maxTemp, log->indexMaxTemp, log->minTemp, log->indexMinTemp};
}

template <typename Pass>
TotalsPlace humidityPlace(Pass& d, loggerStruct* log)
{
    return {d.humSum, d.humCount, log->maxHum, log->indexMaxHum, log->minHum, log->indexMinHum};
}

// A series' totals taken from their place (the extremes' indexes start anew), and put
// back once the series is written.
SeriesTotals takeTotals(const TotalsPlace& place)
{
    return SeriesTotals{place.sum, place.count, place.max, -1, place.min, -1};
}

void putTotals(const SeriesTotals& totals, const TotalsPlace& place)
{
    place.sum = totals.sum;
    place.count = totals.count;
    place.max = totals.max;
    place.indexMax = totals.indexMax;
    place.min = totals.min;
    place.indexMin = totals.indexMin;
}

// The temperature series' also carry the MKT and F0 sums.
template <typename Pass>
TemperatureTotals takeTemperatureTotals(Pass& d, loggerStruct* log)
{
    return TemperatureTotals{takeTotals(temperaturePlace(d, log)), d.mkt.TakeSum(), d.f0.TakeSum()};
}

template <typename Pass>
void putTemperatureTotals(const TemperatureTotals& totals, Pass& d, loggerStruct* log)
{
    d.mkt.PutSum(totals.mkt);
    d.f0.PutSum(totals.f0);
    putTotals(totals, temperaturePlace(d, log));
}

// A block of samples from index first on into the totals, each shown value written to
// out. With onlyAbove300, a sample at or below -300 is shown but not taken in. Never
// inlined: within the decoding loop the compiler kept its running values on the stack,
// and each sample waited for the stores of the one before.
template <bool onlyAbove300>
Q_NEVER_INLINE void takeBlock(const TemperatureFigures* const* f, int count, int first, TemperatureTotals& totals,
                              QList<double>::iterator& out)
{
    // Each running value a scalar of its own, and no two of them side by side in the
    // totals: packed together, the F0 sum and the last lethality would make each
    // sample wait for the sum of the one before.
    double mktSum = totals.mkt.sum, f0Sum = totals.f0.sum, last = totals.f0.lastLethality, sum = totals.sum;
    double max = totals.max, min = totals.min;
    int taken = 0, indexMax = totals.indexMax, indexMin = totals.indexMin;
    const double interval = totals.f0.interval;
    QList<double>::iterator o = out;
    const auto takeIn = [&](int i) {
        const TemperatureFigures& s = *f[i];
        const double t = s.t;
        mktSum += s.weight;
        last = s.lethality;
        if (t > max) {
            max = t;
            indexMax = first + i;
        }
        if (t < min) {
            min = t;
            indexMin = first + i;
        }
        sum += s.shown;
        ++taken;
    };
    int i = 0;
    // The first sample of the series adds no trapezoid: the loop after it tests no count.
    if (totals.f0.count == 0) {
        for (; i < count && taken == 0; ++i) {
            if (!onlyAbove300 || f[i]->t > -300.0)
                takeIn(i);
            *o++ = f[i]->shown;
        }
    }
    for (; i < count; ++i) {
        const TemperatureFigures& s = *f[i];
        if (!onlyAbove300 || s.t > -300.0) {
            f0Sum = CF0::Sum::trapezoidAdded(f0Sum, last, s.lethality, interval);
            takeIn(i);
        }
        *o++ = s.shown;
    }
    totals.mkt = {mktSum, totals.mkt.count + taken};
    totals.f0 = {f0Sum, totals.f0.count + taken, last, interval};
    totals.sum = sum;
    totals.count += taken;
    totals.max = max;
    totals.min = min;
    totals.indexMax = indexMax;
    totals.indexMin = indexMin;
    out = o;
}

// Never inlined, as takeBlock.
Q_NEVER_INLINE void takeHumidities(const double* h, int count, int first, SeriesTotals& totals,
                                   QList<double>::iterator& out)
{
    SeriesTotals r = totals;
    QList<double>::iterator o = out;
    for (int i = 0; i < count; ++i) {
        *o++ = h[i];
        if (h[i] > r.max) {
            r.max = h[i];
            r.indexMax = first + i;
        }
        if (h[i] < r.min) {
            r.min = h[i];
            r.indexMin = first + i;
        }
        r.sum += h[i];
        ++r.count;
    }
    totals = r;
    out = o;
}
}  // namespace

// What one decoding shares across its steps: the recording's flags, its words and
// the series and sums it builds.
struct Cv7LcdMu::DecodePass
{
    DecodePass(double activationEnergy, quint32 interval)
        : mkt(activationEnergy), f0(interval, 121.0, 10.0), activationEnergy(activationEnergy)
    {
    }

    const QByteArray* rawData = nullptr;
    int header = 0;
    quint16 word(qint64 index) const { return RecordedWords::at(*rawData, header, index); }
    // The words at index, index + stride, ... (count of them), read straight from the
    // data where they all lie within it.
    void words(qint64 index, int stride, int count, quint16* out) const
    {
        const qint64 from = header + 2 * index;
        const qint64 last = from + 2 * qint64(stride) * (count - 1) + 1;
        if (from >= 0 && last < rawData->size()) {
            const uchar* b = reinterpret_cast<const uchar*>(rawData->constData()) + from;
            for (int i = 0; i < count; ++i, b += 2 * stride)
                out[i] = quint16(b[0] << 8 | b[1]);
            return;
        }
        for (int i = 0; i < count; ++i)
            out[i] = word(index + qint64(stride) * i);
    }

    bool celsius = true;
    bool raw = false;
    bool flagLoop = false;
    bool tripMode = false;
    bool light = false;
    quint32 interval = 0;
    quint32 perRecord = 0;
    int nbRec = 0;
    qint64 first = 0;
    double x0 = 0;
    Rule rule = RuleStandard;

    CMkt mkt;
    CF0 f0;
    const double activationEnergy;
    // Recorded values repeat: the division, the unit and the sums' terms are worked
    // out once per distinct value, the same way each time. Set once raw and celsius are.
    CKeyMemo<TemperatureFigures>* temperatures = nullptr;
    void keepFigures() { temperatures = &keptFigures({raw, celsius, activationEnergy}); }
    const TemperatureFigures& temperature(int key, bool& replaced)
    {
        return temperatures->value(
            key,
            [this](int k) {
                TemperatureFigures f;
                f.t = raw ? double(k) : k / 100.0;
                f.shown = celsius ? f.t : f.t * 9.0 / 5.0 + 32.0;
                f.weight = mkt.Weight(f.t);
                f.lethality = f0.Lethality(f.t);
                return f;
            },
            replaced);
    }
    // Each key's figures, pointed at where they are remembered. A value that takes the
    // slot of another would change what an earlier pointer of the block reads: then
    // the block's figures are copied one by one, each as it is looked up.
    void figuresOf(const int* keys, int count, const TemperatureFigures** out, TemperatureFigures* copies)
    {
        bool replaced = false;
        for (int i = 0; i < count; ++i)
            out[i] = &temperature(keys[i], replaced);
        if (!replaced)
            return;
        for (int i = 0; i < count; ++i) {
            copies[i] = temperature(keys[i], replaced);
            out[i] = &copies[i];
        }
    }
    QList<double> times, temps, hums, lights;
    QList<int> kinds;
    double tempSum = 0, humSum = 0;
    int tempCount = 0, humCount = 0;
};

namespace {
bool endsWithAny(const QByteArray& name, std::initializer_list<const char*> endings)
{
    for (const char* e : endings) {
        if (name.endsWith(e))
            return true;
    }
    return false;
}

// Extremes start past the far ends of their ranges, so that the first sample takes them.
void resetExtremes(loggerStruct* log)
{
    log->maxTemp = log->rangeLow;
    log->minTemp = log->rangeHigh;
    log->maxHum = log->rangeLowHum;
    log->minHum = log->rangeHighHum;
    log->indexMaxTemp = log->indexMinTemp = -1;
    log->indexMaxHum = log->indexMinHum = -1;
    log->indexMaxLight = log->indexMinLight = -1;
    log->avgLight = 0.0;
}

Rule ruleOf(const QByteArray& name, bool fifteenBit)
{
    if (name.endsWith("EC"))
        return RuleEC;
    if (name.endsWith("EL"))
        return RuleEL;
    if (endsWithAny(name, {"C", "KB", "-D"}))
        return RuleSigned;
    if (endsWithAny(name, {"E", "K1"}))
        return fifteenBit ? RuleFifteen : RuleProbe;
    return RuleStandard;
}

// A temperature word in hundredths of a degree. previousWarm carries the probe rule's
// memory of the sample before.
int temperatureHundredths(quint16 w, Rule rule, bool& previousWarm)
{
    int v;
    const int c14 = (w & 0x2000) ? int(w) - 16384 : int(w);
    switch (rule) {
    case RuleEC:
        v = (w & 0x2000) ? int(w) - 16384 : (w < 5384 ? int(w) : int(w) - 16384);
        break;
    case RuleEL:
        v = (w & 0x2000) ? int(w) - 16384 : (w < 7168 ? int(w) : int(w) - 16384);
        break;
    case RuleSigned:
        v = qint16(w);
        break;
    case RuleFifteen:
        v = (w & 0x4000) ? int(w) - 32768 : int(w);
        if (v < -4100)
            v = w;
        break;
    case RuleProbe:
        if (c14 == -5000)
            return -5000;  // probe disconnected
        if (c14 <= -4101)
            v = w;
        else if (c14 <= -3201)
            v = previousWarm ? int(w) : c14;
        else
            v = c14;
        previousWarm = v >= 26;
        break;
    case RuleStandard:
    default:
        v = (w >= 7168 || (w & 0x2000)) ? int(w) - 16384 : int(w);
        if (v < -4100)
            v = w;
        break;
    }
    return v;
}

// The block's keys: each word's hundredths by the rule, or with raw counts the word;
// each key also as the 16 bits the alarm machine reads.
template <Rule R>
void hundredthsBy(const quint16* words, int count, int* keys, qint16* shorts, bool& previousWarm)
{
    for (int i = 0; i < count; ++i) {
        const int v = temperatureHundredths(words[i], R, previousWarm);
        keys[i] = v;
        shorts[i] = qint16(v);
    }
}

void keysOf(const quint16* words, int count, bool raw, Rule rule, bool& previousWarm, int* keys, qint16* shorts)
{
    if (raw) {
        for (int i = 0; i < count; ++i) {
            keys[i] = words[i];
            shorts[i] = qint16(words[i]);
        }
        return;
    }
    switch (rule) {
    case RuleEC:
        return hundredthsBy<RuleEC>(words, count, keys, shorts, previousWarm);
    case RuleEL:
        return hundredthsBy<RuleEL>(words, count, keys, shorts, previousWarm);
    case RuleSigned:
        return hundredthsBy<RuleSigned>(words, count, keys, shorts, previousWarm);
    case RuleFifteen:
        return hundredthsBy<RuleFifteen>(words, count, keys, shorts, previousWarm);
    case RuleProbe:
        return hundredthsBy<RuleProbe>(words, count, keys, shorts, previousWarm);
    case RuleStandard:
    default:
        return hundredthsBy<RuleStandard>(words, count, keys, shorts, previousWarm);
    }
}

// A block's sample times, from sample first on.
void timesOf(double x0, quint32 interval, int first, int count, QList<double>::iterator out)
{
    for (int i = 0; i < count; ++i)
        out[i] = x0 + double(quint32(interval * quint32(first + i)));
}

// The statistics table reads the light extremes and average of the series.
void noteLightFigures(loggerStruct* log, const QList<double>& lights)
{
    double sum = 0.0;
    for (int i = 0; i < lights.size(); ++i) {
        const double v = lights.at(i);
        if (log->indexMaxLight < 0 || v > lights.at(log->indexMaxLight))
            log->indexMaxLight = i;
        if (log->indexMinLight < 0 || v < lights.at(log->indexMinLight))
            log->indexMinLight = i;
        sum += v;
    }
    log->avgLight = lights.isEmpty() ? 0.0 : sum / lights.size();
}
}  // namespace

void Cv7LcdMu::FillData(loggerStruct* log, bool fromStart)
{
    // A decoding reads the whole recording, never the view of a trip shown.
    if (shownTrip >= 0)
        image = imageBackup;
    const QByteArray name = log->strName.toLatin1();
    const quint32 status = image.status;
    const quint32 status2 = image.status2;
    const bool reassess = status2 & v7LcdMuStatus2::ReassessmentEnable;

    const double x0 = placeRecordingStart(log);
    DecodePass d(activationEnergy(), image.interval);
    d.rawData = &rawData;
    d.header = dataOffset;
    d.celsius = displayCelsius();
    d.raw = image.intTemp.alarm & 0x4000;
    d.keepFigures();
    d.flagLoop = status2 & v7LcdMuStatus2::FlagLoop;
    d.tripMode = status2 & v7LcdMuStatus2::TripMode;
    d.light = (name.endsWith('L') && !name.endsWith("EL")) || (status & v7LcdMuStatus::LightChannel);
    sampleWords = d.light ? 2 : 1;
    d.interval = image.interval;
    d.perRecord = log->nbWordPerRec;
    d.nbRec = image.nbRec;
    d.first = (reassess && !fromStart) ? image.reassessmentStart : 0;
    d.x0 = x0;
    resetExtremes(log);
    d.rule = ruleOf(name, recordsFifteenBit(name, log, reassess));
    DecodedHundredths::clear();

    // Trips of the previous decoding go.
    log->tripData.clear();
    clearTrips();

    if ((status & v7LcdMuStatus::TempChannel) || (image.sensor & 0x0040))
        decodeTemperatureRecords(log, d, name);
    else if (status & v7LcdMuStatus::HumChannel)
        decodeHumidityRecords(log, d);

    log->dataType = d.kinds;
    log->xData = {d.times};
    log->yData = {d.temps};
    if (status & v7LcdMuStatus::HumChannel)
        log->yData << d.hums;
    if (d.light) {
        log->yData << d.lights;
        noteLightFigures(log, d.lights);
    }

    // The averages count only the samples taken into the sums.
    const double avgTemp = d.tempCount ? d.tempSum / d.tempCount : 0.0;
    const double avgHum = d.humCount ? d.humSum / d.humCount : 0.0;
    whole.nbRec = log->nbRec;
    whole.maxTemp = log->maxTemp;
    whole.minTemp = log->minTemp;
    whole.avgTemp = avgTemp;
    whole.indexMaxTemp = log->indexMaxTemp;
    whole.indexMinTemp = log->indexMinTemp;

    const bool trips = d.tripMode && !log->tripData.isEmpty();
    if (trips) {
        xDataBackup = log->xData[0];
        yDataBackup = log->yData[0];
        PatchValMinAvgMax(log);
        Save_image();
        ManageTripTPX(log);
        for (int k = 0; k < tripList.size(); ++k)
            SelectTripTPX(log, 0, k);
        SelectTripTPX(log, 0, -1);
    }

    log->avgTemp = avgTemp;
    log->avgHum = avgHum;
    image.intTemp.mkt = d.mkt.Count() ? AlarmMachine::toImageValue(CMkt::Hundredths(d.mkt.CalculateMkt())) : qint16(0);
    f0Value = d.f0.CalculateF0();

    // A single sample is drawn as two points.
    if (log->xData[0].size() == 1) {
        log->xData[0] << x0 + d.interval;
        log->yData[0] << log->yData[0].first();
    }
    if ((status & v7LcdMuStatus::HumChannel) && log->yData.size() > 1 && log->yData[1].size() == 1)
        log->yData[1] << log->yData[1].first();
    if (!log->yData.isEmpty())
        DecodedHundredths::keep(0, log->yData[0]);
    if ((status & v7LcdMuStatus::HumChannel) && log->yData.size() > 1)
        DecodedHundredths::keep(1, log->yData[1]);

    // The alarm evaluation rewrites every figure that PatchValMinAvgMax would write
    // here, from the same series, so it alone runs.
    AlarmManager(log);
    AlarmHumManager(log);
    // Going back from a trip gives the whole recording exactly as decoded here.
    if (trips)
        Save_image();
}

// The recording's start, in epoch seconds; a wrapped loop buffer starts at its write
// position. The shift counts from the start the logger wrote, however often this runs.
double Cv7LcdMu::placeRecordingStart(loggerStruct* log)
{
    const bool flagLoop = image.status2 & v7LcdMuStatus2::FlagLoop;
    const quint32 perRecord = log->nbWordPerRec;
    if (loopStartShifted && image.recStartRtcc == loopStartShiftedTo)
        image.recStartRtcc = loopStartLogger;
    loopStartShifted = false;
    log->startDateTime = Rtcc2DateTimeControl(image.recStartRtcc);
    double x0 = log->startDateTime.isValid() ? double(log->startDateTime.toSecsSinceEpoch()) : 0.0;
    if (flagLoop && perRecord != 0) {
        const quint32 shift =
            ((quint32(image.nbLoop) * quint32(image.nbRecMax) + quint32(image.recNbLoop)) * image.interval) /
            perRecord;
        loopStartLogger = image.recStartRtcc;
        log->startDateTime = log->startDateTime.addSecs(shift);
        image.recStartRtcc = DateTimeControl2Rtcc(log->startDateTime);
        loopStartShiftedTo = image.recStartRtcc;
        loopStartShifted = true;
        x0 += shift;
    }
    return x0;
}

// Whether an external probe's words carry 15 bits of value.
bool Cv7LcdMu::recordsFifteenBit(const QByteArray& name, const loggerStruct* log, bool reassess) const
{
    bool fifteenBit = false;
    if (name.endsWith('E') && name != "nano KE") {
        fifteenBit = log->firmware >= 288;
    } else if (name == "nano KE" || name.endsWith("K1")) {
        if (image.status & v7LcdMuStatus::TempChannel) {
            const qint64 from = reassess ? image.reassessmentStart : 0;
            for (int i = 0; i < image.nbRec && !fifteenBit; ++i)
                fifteenBit = wordAt(dataOffset, from + i) & 0x4000;
        }
    }
    return fifteenBit;
}

// Records of one temperature word, each followed by a light word on a light model;
// in trip mode the top bit marks the samples inside a trip.
void Cv7LcdMu::decodeTemperatureRecords(loggerStruct* log, DecodePass& d, const QByteArray& name)
{
    d.kinds << (endsWithAny(name, {"C", "KB", "-D"}) ? 3 : endsWithAny(name, {"E", "K1"}) ? 2 : 1);
    if (d.light)
        d.kinds << 6;
    const int nbRec = d.nbRec;
    const quint32 interval = d.interval;
    const int step = d.light ? 2 : 1;
    const qint64 records = nbRec / step;
    const qint64 loopOffset = quint32(image.recNbLoop) / quint32(step);
    bool previousWarm = false;
    int tripCount = 0;
    tripStruct* open = nullptr;
    // A record cut short (a temperature word without its light word) is no sample: its
    // light word was never recorded.
    const int samples = nbRec > 0 ? nbRec / step : 0;
    SeriesWriter times(samples), temps(samples), lights(d.light ? samples : 0);
    // The hundredths for the alarm machine, where they are what it reads.
    qint16* hundredthsOut = (d.celsius && !d.raw && !d.tripMode) ? DecodedHundredths::start(0, samples) : nullptr;
    // Kept here, not in the record, while the lists are written.
    TemperatureTotals totals = takeTemperatureTotals(d, log);
    const TemperatureFigures* figures[Block];
    TemperatureFigures copies[Block];
    quint16 words[Block], lightWords[Block];
    int keys[Block];
    qint16 unread[Block];
    int n = 0;
    while (n < samples) {
        const int first = n;
        const int count = qMin(samples - n, Block);
        if (!d.flagLoop) {
            // One record after the other.
            d.words((first + d.first) * step, step, count, words);
            if (d.light)
                d.words((first + d.first) * step + 1, step, count, lightWords);
        } else {
            for (int i = 0; i < count; ++i) {
                // Wrapped within the whole records: none past the recorded words.
                qint64 p = first + i + d.first + loopOffset;
                if (p >= records && records > 0)
                    p %= records;
                words[i] = d.word(p * step);
                if (d.light)
                    lightWords[i] = d.word(p * step + 1);
            }
        }
        if (d.tripMode) {
            for (int i = 0; i < count; ++i) {
                const int k = first + i;
                if (words[i] & 0x8000) {
                    if (!open) {
                        open = new tripStruct;
                        open->startIndex = k;
                        open->startX = d.x0 + double(quint32(interval * quint32(k)));
                        open->startDateTime = log->startDateTime.addSecs(qint64(interval) * k);
                        tripList.append(open);
                        ++tripCount;
                    }
                    log->tripData << double(tripCount);
                } else {
                    if (open) {
                        open->endIndex = k;
                        open->stopX = d.x0 + double(quint32(interval * quint32(k)));
                        open->stopDateTime = log->startDateTime.addSecs(qint64(interval) * k);
                        open = nullptr;
                    }
                    log->tripData << 0.0;
                }
                words[i] &= 0x7FFF;
            }
        }
        // The hundredths go where the alarm machine takes them, else to a block not read.
        keysOf(words, count, d.raw, d.rule, previousWarm, keys, hundredthsOut ? hundredthsOut : unread);
        if (hundredthsOut)
            hundredthsOut += count;
        d.figuresOf(keys, count, figures, copies);
        timesOf(d.x0, interval, first, count, times.room());
        times.commit(count);
        if (d.light) {
            QList<double>::iterator out = lights.room();
            for (int i = 0; i < count; ++i)
                out[i] = double(lightWords[i]);
            lights.commit(count);
        }
        QList<double>::iterator tempOut = temps.room();
        takeBlock<true>(figures, count, first, totals, tempOut);
        temps.commit(count);
        n += count;
    }
    d.times = times.take();
    d.temps = temps.take();
    if (d.light)
        d.lights = lights.take();
    putTemperatureTotals(totals, d, log);
    if (open) {
        open->endIndex = n;
        open->stopX = d.x0 + double(quint32(interval * quint32(n - 1)));
        open->stopDateTime = log->startDateTime.addSecs(qint64(interval) * (n - 1));
    }
}

// Records of a temperature word and a humidity word.
void Cv7LcdMu::decodeHumidityRecords(loggerStruct* log, DecodePass& d)
{
    d.kinds << 4 << 5;
    if (d.perRecord == 0)
        return;
    const int nbRec = d.nbRec;
    // A record is a temperature and a humidity word: one cut short, or a count of words
    // per record below that, reads nothing past the recorded words.
    const qint64 records = nbRec / qint64(qMax<quint32>(d.perRecord, 2));
    const int n = int(records);
    SeriesWriter times(n), tempSeries(n), humSeries(n);
    qint16* tempHundredths =
        (d.celsius && !d.raw && !d.tripMode) ? DecodedHundredths::start(0, int(records)) : nullptr;
    qint16* humHundredths = (!d.raw && !d.tripMode) ? DecodedHundredths::start(1, int(records)) : nullptr;
    TemperatureTotals temps = takeTemperatureTotals(d, log);
    SeriesTotals hums = takeTotals(humidityPlace(d, log));
    const TemperatureFigures* figures[Block];
    TemperatureFigures copies[Block];
    double humidity[Block];
    quint16 tempWords[Block], humWords[Block];
    int keys[Block];
    qint16 unread[Block];
    for (qint64 r = 0; r < records;) {
        const int first = int(r);
        const int count = int(qMin<qint64>(records - r, Block));
        if (!d.flagLoop) {
            d.words(2 * (d.first + first), 2, count, tempWords);
            d.words(2 * (d.first + first) + 1, 2, count, humWords);
        } else {
            for (int i = 0; i < count; ++i) {
                qint64 p = d.first + first + i + quint32(image.recNbLoop) / 2u;
                if (p >= records && records > 0)
                    p %= records;
                tempWords[i] = d.word(2 * p);
                humWords[i] = d.word(2 * p + 1);
            }
        }
        // The hundredths go where the alarm machine takes them, else to a block not read.
        qint16* tempShorts = tempHundredths ? tempHundredths : unread;
        qint16* humShorts = humHundredths ? humHundredths : unread;
        for (int i = 0; i < count; ++i) {
            const quint16 tw = tempWords[i];
            const int v = (tw & 0x2000) ? int(tw) - 0x4000 : int(tw);
            keys[i] = v;
            tempShorts[i] = qint16(v);
        }
        for (int i = 0; i < count; ++i) {
            // Above 100.00 %RH reads 0.
            const quint16 hw = humWords[i];
            humShorts[i] = qint16(hw > 10000 ? 0 : hw);
        }
        if (tempHundredths)
            tempHundredths += count;
        if (humHundredths)
            humHundredths += count;
        d.figuresOf(keys, count, figures, copies);
        // A division is cheaper than a look-up: each value worked out where it is read.
        if (d.raw) {
            for (int i = 0; i < count; ++i)
                humidity[i] = humWords[i];
        } else {
            for (int i = 0; i < count; ++i) {
                const double value = humWords[i] / 100.0;
                humidity[i] = value > 100.0 ? 0.0 : value;
            }
        }
        timesOf(d.x0, d.interval, first, count, times.room());
        times.commit(count);
        // This model takes every temperature in, a raw count below -300 too.
        QList<double>::iterator tempOut = tempSeries.room(), humOut = humSeries.room();
        takeBlock<false>(figures, count, first, temps, tempOut);
        takeHumidities(humidity, count, first, hums, humOut);
        tempSeries.commit(count);
        humSeries.commit(count);
        r += count;
    }
    d.times = times.take();
    d.temps = tempSeries.take();
    d.hums = humSeries.take();
    putTemperatureTotals(temps, d, log);
    putTotals(hums, humidityPlace(d, log));
}

void Cv7LcdMu::PatchValMinAvgMax(loggerStruct* log)
{
    channelStruct& c = image.intTemp;
    AlarmMachine::reset(c, {20000, -20000, -20000, true});
    if (log->yData.isEmpty() || log->yData[0].isEmpty())
        return;
    qint32 sum = 0;
    qint16 o = 0;
    const bool celsius = displayCelsius();
    for (double y : qAsConst(log->yData).at(0)) {
        o = static_cast<qint16>(AlarmMachine::hundredthsCelsius(y, celsius));
        if (o > c.max)
            c.max = o;
        if (o < c.min && o > c.rangeLow * 100)
            c.min = o;
        sum += o;
    }
    c.last = o;
    c.avg = static_cast<qint16>(sum / log->yData[0].size());

    if ((image.status & v7LcdMuStatus::HumChannel) && log->yData.size() > 1 && !log->yData[1].isEmpty()) {
        channelStruct& h = image.intHum;
        h.min = 10000;
        h.avg = 0;
        h.max = 0;
        sum = 0;
        for (double y : qAsConst(log->yData).at(1)) {
            o = AlarmMachine::sampleHundredths(y);
            if (o > h.max)
                h.max = o;
            if (o < h.min)
                h.min = o;
            sum += o;
        }
        h.last = o;
        h.avg = static_cast<qint16>(sum / log->yData[1].size());
    }
}

void Cv7LcdMu::AlarmManager(loggerStruct* log)
{
    const QList<double>* shown = log->yData.isEmpty() ? nullptr : &qAsConst(log->yData).at(0);
    AlarmMachine::run(image.intTemp, shown, !displayCelsius(), {20000, -20000, -20000, true});
}

void Cv7LcdMu::AlarmHumManager(loggerStruct* log)
{
    // Without humidity a second series is light: the humidity block stays as the logger
    // wrote it.
    if (!(image.status & v7LcdMuStatus::HumChannel) && log->yData.size() >= 2)
        return;
    const QList<double>* hums = log->yData.size() < 2 ? nullptr : &qAsConst(log->yData).at(1);
    AlarmMachine::run(image.intHum, hums, false, {10000, 0, 0, false});
}

void Cv7LcdMu::ReassessAlarmAndStats(loggerStruct* log)
{
    AlarmManager(log);
    AlarmHumManager(log);
}

void Cv7LcdMu::ManageTripTPX(loggerStruct*)
{
    for (tripStruct* trip : tripList) {
        trip->xData.clear();
        trip->yData.clear();
        CMkt mkt(activationEnergy());
        for (int j = trip->startIndex; j < trip->endIndex && j < xDataBackup.size() && j < yDataBackup.size(); ++j) {
            trip->xData << xDataBackup[j];
            trip->yData << yDataBackup[j];
            mkt.AddTempIntoMkt(F2C(yDataBackup[j]));
        }
        trip->mkt = mkt.Count() ? mkt.CalculateMkt() : 0.0;
    }
}

void Cv7LcdMu::SelectTripTPX(loggerStruct* log, int, int trip)
{
    if (trip >= tripList.size() || trip < -1)
        return;
    if (log->xData.isEmpty())
        log->xData << QList<double>();
    if (log->yData.isEmpty())
        log->yData << QList<double>();
    log->xData[0].clear();
    log->yData[0].clear();
    shownTrip = trip;
    if (trip == -1) {
        // The whole recording as decoded, figures included.
        image = imageBackup;
        log->xData[0] = xDataBackup;
        log->yData[0] = yDataBackup;
        log->nbRec = whole.nbRec;
        log->maxTemp = whole.maxTemp;
        log->minTemp = whole.minTemp;
        log->avgTemp = whole.avgTemp;
        log->indexMaxTemp = whole.indexMaxTemp;
        log->indexMinTemp = whole.indexMinTemp;
        return;
    }
    tripStruct* t = tripList[trip];
    log->xData[0] = t->xData;
    log->yData[0] = t->yData;
    const int n = log->xData[0].size();
    log->nbRec = quint32(n);
    t->nbRec = n;
    // The image counts words: a light model's trip holds two per sample.
    image.nbRec = static_cast<quint16>(n * sampleWords);
    image.recStartRtcc = DateTimeControl2Rtcc(t->startDateTime);
    image.recStopRtcc = DateTimeControl2Rtcc(t->stopDateTime);
    image.intTemp.mkt = AlarmMachine::toImageValue(CMkt::Hundredths(t->mkt));
    AlarmManager(log);
    AlarmHumManager(log);
    t->alarm = image.intTemp.alarm;
    RecalculateMinMaxTPX(log, trip);
}

void Cv7LcdMu::RecalculateMinMaxTPX(loggerStruct* log, int trip)
{
    if (trip < 0 || trip >= tripList.size())
        return;
    tripStruct* t = tripList[trip];
    t->minTemp = 20000.0;
    t->maxTemp = -20000.0;
    t->avgTemp = 0;
    if (log->yData.isEmpty() || log->yData[0].isEmpty())
        return;
    double sum = 0;
    int taken = 0;
    const QList<double>& y = log->yData[0];
    const double errorAtOrBelow = C2F(-300.0);
    for (int k = 0; k < y.size(); ++k) {
        // A sensor's error mark is shown, not taken in, as the whole recording's figures do.
        if (y[k] <= errorAtOrBelow)
            continue;
        ++taken;
        if (y[k] > t->maxTemp) {
            t->maxTemp = y[k];
            t->indexMaxTemp = k;
        }
        if (y[k] < t->minTemp) {
            t->minTemp = y[k];
            t->indexMinTemp = k;
        }
        sum += y[k];
    }
    t->avgTemp = taken ? sum / taken : 0.0;
    log->maxTemp = t->maxTemp;
    log->minTemp = t->minTemp;
    log->avgTemp = t->avgTemp;
    log->indexMaxTemp = t->indexMaxTemp;
    log->indexMinTemp = t->indexMinTemp;
}
