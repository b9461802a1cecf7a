/*
 * Puts several recordings on one common time grid and compares them there. GetSelectedLoggers
 * turns a selection into pointers, GetCycle derives the grid from them, and BuildEnvelope asks a
 * ChannelSampler per recording for the value nearest each instant. FindExtremeSpots needs no grid
 * and works on the raw samples. Throughout, NaN stands for no value and a null series for a
 * channel the recording lacks.
 */
#include "multilogger.h"

#include "cv7lcdmu.h"
#include "loggerstruct.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr quint32 kHumidityBit = 1u << 26;
constexpr quint32 kLightBit = 1u << 27;

}  // namespace

namespace MultiLogger {

// The sampler keeps a pointer into the recording's yData, so the recording must outlive it and
// stay unchanged. An invalid start leaves the series null, and at() then returns NaN.
ChannelSampler::ChannelSampler(const loggerStruct& r, int channel)
    : series(r.startDateTime.isValid() ? ChannelSeries(r, channel) : nullptr),
      start(r.startDateTime.isValid() ? r.startDateTime.toSecsSinceEpoch() : 0),
      interval(r.interval)
{
}

double ChannelSampler::at(qint64 t) const
{
    if (!series || series->isEmpty() || interval <= 0)
        return kNaN;
    const qint64 d = t - start;
    const qint64 last = series->size() - 1;
    if (d < 0 || d > last * interval)
        return kNaN;
    // Adding 0.5 before the cut rounds to the nearest sample, with a tie going to the later one:
    // at an interval of 60, 89 seconds give index 1 and 90 give index 2.
    const qint64 index = qBound<qint64>(0, qint64(double(d) / double(interval) + 0.5), last);
    return series->at(int(index));
}

QList<int> SelectedIndexes(const QList<int>* selection, const QList<loggerStruct>* recordings)
{
    QList<int> indexes;
    if (!selection || !recordings)
        return indexes;
    for (int index : *selection)
        if (index >= 0 && index < recordings->size() && recordings->at(index).m_v7LcdMu)
            indexes << index;
    return indexes;
}

std::vector<loggerStruct*> GetSelectedLoggers(const QList<int>* selection, QList<loggerStruct>* recordings)
{
    std::vector<loggerStruct*> selected;
    // The pointers lead into the caller's list and last only until it is resized or detached.
    // Selection order and duplicates are kept.
    for (int index : SelectedIndexes(selection, recordings))
        selected.push_back(&(*recordings)[index]);
    return selected;
}

multiCycleStruct GetCycle(const std::vector<loggerStruct*>& selected)
{
    multiCycleStruct cycle;
    for (const loggerStruct* r : selected) {
        // Without an interval or a start a recording has no place on the grid.
        if (r->interval == 0 || !r->startDateTime.isValid())
            continue;
        const qint64 samples = r->yData.isEmpty() ? 0 : r->yData.at(0).size();
        const QDateTime start = r->startDateTime;
        const QDateTime end = samples > 1 ? start.addSecs((samples - 1) * qint64(r->interval)) : start;
        // A zero step means no recording has been taken yet, which is why zero intervals are
        // skipped above. The first usable recording sets the step for good; later ones only widen
        // the range. Ten samples at 60 seconds end 540 after the start.
        if (cycle.step == 0) {
            cycle.step = r->interval;
            cycle.start = start;
            cycle.end = end;
            continue;
        }
        if (start < cycle.start)
            cycle.start = start;
        if (cycle.end < end)
            cycle.end = end;
    }
    return cycle;
}

const QList<double>* ChannelSeries(const loggerStruct& recording, int channel)
{
    if (channel == 0)
        return recording.yData.isEmpty() ? nullptr : &recording.yData.at(0);
    if (channel == 1 && (recording.status & kHumidityBit) && recording.yData.size() >= 2)
        return &recording.yData.at(1);
    if (channel == 2)
        return LightSeries(recording);
    return nullptr;
}

const QList<double>* LightSeries(const loggerStruct& recording)
{
    if (!(recording.status & kLightBit))
        return nullptr;
    // Light follows humidity when that is recorded and otherwise moves up to its place, index 1.
    const int index = (recording.status & kHumidityBit) ? 2 : 1;
    return index < recording.yData.size() ? &recording.yData.at(index) : nullptr;
}

double ClosestSample(const loggerStruct& recording, int channel, const QDateTime& t)
{
    if (!t.isValid())
        return kNaN;
    return ChannelSampler(recording, channel).at(t.toSecsSinceEpoch());
}

envelopeStruct BuildEnvelope(const std::vector<loggerStruct*>& selected, int channel, const multiCycleStruct& cycle)
{
    envelopeStruct e;
    if (!cycle.valid())
        return e;
    std::vector<ChannelSampler> sources;
    // Samplers are built once per recording and reused for each instant, whereas ClosestSample
    // builds one per call.
    sources.reserve(selected.size());
    for (const loggerStruct* r : selected)
        sources.emplace_back(*r, channel);
    const qint64 start = cycle.start.toSecsSinceEpoch();
    const qint64 length = cycle.start.secsTo(cycle.end);
    const qint64 instants = cycle.count();
    e.low.reserve(int(instants));
    e.high.reserve(int(instants));
    for (qint64 k = 0; k < instants; ++k) {
        const qint64 t = start + k * cycle.step;
        // The starting bounds lie far outside expected readings and are replaced by the first
        // value found. If no recording covers the instant, any stays false and NaN is stored
        // instead of them.
        double lowest = 1000000000.0, highest = -1000000000.0;
        bool any = false;
        for (const ChannelSampler& s : sources) {
            const double v = s.at(t);
            if (std::isnan(v))
                continue;
            any = true;
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        e.low << (any ? lowest : kNaN);
        e.high << (any ? highest : kNaN);
    }
    // Offsets are seconds from the cycle's start, both ends included: a length of 540 with a step
    // of 60 gives n = 9 and ten offsets, 0 to 540.
    const qint64 n = qint64(double(length) / double(cycle.step) + 0.5);
    e.xOffsets.reserve(int(n + 1));
    for (qint64 i = 0; i <= n; ++i)
        e.xOffsets << double(i * cycle.step);
    return e;
}

// The tolerance is relative, one part in 10^12 of the smaller magnitude, so zero matches only
// zero. The plain comparison is needed for equal infinities, whose difference is NaN. NaN itself
// matches nothing.
bool SpotValuesMatch(double a, double b)
{
    return a == b || std::fabs(a - b) * 1000000000000.0 <= std::min(std::fabs(a), std::fabs(b));
}

extremeSpotsStruct FindExtremeSpots(const std::vector<loggerStruct*>& selected, int channel)
{
    extremeSpotsStruct x;
    for (const loggerStruct* r : selected) {
        const QList<double>* series = ChannelSeries(*r, channel);
        if (!series)
            continue;
        for (double v : *series) {
            if (std::isnan(v))
                continue;
            x.lowest = std::min(x.lowest, v);
            x.highest = std::max(x.highest, v);
        }
    }
    // A second pass is needed because the extremes are final only after all recordings are read.
    // NaN samples drop out through SpotValuesMatch, and a sample of a flat series can land in both
    // lists.
    for (const loggerStruct* r : selected) {
        const QList<double>* series = ChannelSeries(*r, channel);
        if (!series)
            continue;
        for (int k = 0; k < series->size(); ++k) {
            const double v = series->at(k);
            const bool low = SpotValuesMatch(v, x.lowest);
            const bool high = SpotValuesMatch(v, x.highest);
            if (!low && !high)
                continue;
            // k is widened before the multiplication so that a long recording's offset in seconds
            // doesn't overflow 32 bits.
            const spotStruct spot{r->strSerial, v, r->startDateTime, qint64(k) * r->interval};
            if (low)
                x.low << spot;
            if (high)
                x.high << spot;
        }
    }
    return x;
}

}  // namespace MultiLogger
