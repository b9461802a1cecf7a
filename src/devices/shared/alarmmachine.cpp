#include "alarmmachine.h"

#include <climits>

namespace {
// The values are taken a chunk at a time where a fixed count of them lets the
// compiler test or sum them side by side.
constexpr int Chunk = 16;

// Whether none of the Chunk values from v on is beyond the threshold (want false), or
// every one is (want true).
template <bool High>
bool chunkIs(const qint16* v, int threshold, bool want)
{
    int beyond = 0;
    for (int j = 0; j < Chunk; ++j)
        beyond += (High ? v[j] > threshold : v[j] < threshold) ? 1 : 0;
    return beyond == (want ? Chunk : 0);
}

// One alarm level over a channel's values: how many samples it counted, and whether
// it triggered. Within a run of samples beyond the threshold the consecutive and
// cumulative counts only grow, so from the first sample that reaches a delay to the
// end of the run every sample counts. A delay of 0 leaves its rule out; the counts
// are held at 0xFFFF, so a longer delay is never reached.
template <bool High>
bool runAlarmLevel(const qint16* values, int n, int threshold, quint32 delayConsecutive, quint32 delayCumulative,
                   quint16* counter)
{
    const auto beyond = [threshold](int v) { return High ? v > threshold : v < threshold; };
    const bool consecutive = delayConsecutive != 0 && delayConsecutive <= 0xFFFFu;
    const bool cumulative = delayCumulative != 0 && delayCumulative <= 0xFFFFu;
    if (!consecutive && !cumulative)
        return false;
    qint64 beyondBefore = 0;  // samples beyond the threshold before the run
    qint64 counted = 0;
    bool triggered = false;
    int i = 0;
    while (i < n) {
        // Whole chunks passed over first: values change slowly, so runs are long.
        while (i + Chunk <= n && chunkIs<High>(values + i, threshold, false))
            i += Chunk;
        while (i < n && !beyond(values[i]))
            ++i;
        const int start = i;
        while (i + Chunk <= n && chunkIs<High>(values + i, threshold, true))
            i += Chunk;
        while (i < n && beyond(values[i]))
            ++i;
        const qint64 length = i - start;
        // The run's k-th sample (from 0) has the consecutive count k + 1 and the
        // cumulative count beyondBefore + k + 1.
        qint64 first = length;
        if (consecutive)
            first = qMin<qint64>(first, qint64(delayConsecutive) - 1);
        if (cumulative)
            first = qMin<qint64>(first, qMax<qint64>(0, qint64(delayCumulative) - beyondBefore - 1));
        if (first < length) {
            counted += length - first;
            triggered = true;
        }
        beyondBefore += length;
    }
    *counter = quint16(*counter + quint64(counted));
    return triggered;
}

// Error marks stay out of the extremes and the average as they stay out of the
// decoder's figures.
constexpr int kErrorAtOrBelow = AlarmMachine::ErrorAtOrBelow;

// The extremes and the sum and count of the values that are no error; a value at or
// below rangeLow is never the minimum. Integers, so taken in any order they come out
// as one pass gives them.
struct Extremes
{
    int max, min;
    qint32 sum;
    int count;
};
Extremes extremesOf(const qint16* v, int n, int rangeLow, int max, int min)
{
    const int lowest = qMax(rangeLow, kErrorAtOrBelow);
    // The extremes in 16-bit lanes, as the values are: eight side by side. A value
    // left out gives the lane's far end, which no start value passes; a lowest at or
    // above the top of the range lets no value through either way.
    const qint16 lowest16 = qint16(qMin(lowest, int(SHRT_MAX)));
    qint16 maxes[Chunk], mins[Chunk];
    int counts[Chunk];
    qint32 sums[Chunk];
    for (int j = 0; j < Chunk; ++j) {
        maxes[j] = SHRT_MIN;
        mins[j] = SHRT_MAX;
        sums[j] = 0;
        counts[j] = 0;
    }
    int i = 0;
    for (; i + Chunk <= n; i += Chunk) {
        // The choices as masks (all ones where true): written with ?: the compiler
        // kept a branch per value and took the values one by one.
        for (int j = 0; j < Chunk; ++j) {
            const qint16 x = v[i + j];
            const qint16 taken = qint16(-int(x > kErrorAtOrBelow));
            const qint16 aboveLowest = qint16(-int(x > lowest16));
            maxes[j] = qMax(maxes[j], qint16((x & taken) | (SHRT_MIN & ~taken)));
            mins[j] = qMin(mins[j], qint16((x & aboveLowest) | (SHRT_MAX & ~aboveLowest)));
            sums[j] += x & taken;
            counts[j] -= taken;
        }
    }
    Extremes e{max, min, 0, 0};
    for (int j = 0; j < Chunk; ++j) {
        e.max = qMax(e.max, int(maxes[j]));
        e.min = qMin(e.min, int(mins[j]));
        e.sum += sums[j];
        e.count += counts[j];
    }
    for (; i < n; ++i) {
        const int x = v[i];
        const bool taken = x > kErrorAtOrBelow;
        e.max = qMax(e.max, taken ? x : INT_MIN);
        e.min = qMin(e.min, x > lowest ? x : INT_MAX);
        e.sum += taken ? x : 0;
        e.count += taken ? 1 : 0;
    }
    return e;
}
}  // namespace

namespace DecodedHundredths
{
namespace {
struct Channel
{
    QVector<qint16> values;
    QList<double> series;  // shared with the series shown, so that no other one matches
};
struct Kept
{
    Channel channels[2];
    int taken = 0;
};
Kept& kept()
{
    thread_local Kept k;
    return k;
}
void drop(Channel& c)
{
    c.values = QVector<qint16>();
    c.series = QList<double>();
}
}  // namespace

void clear()
{
    for (Channel& c : kept().channels)
        drop(c);
}

qint16* start(int channel, int n)
{
    Channel& c = kept().channels[channel];
    c.series = QList<double>();
    c.values.resize(qMax(0, n));
    return c.values.data();
}

void keep(int channel, const QList<double>& shown)
{
    Channel& c = kept().channels[channel];
    if (c.values.size() == 1 && shown.size() == 2 && shown.at(0) == shown.at(1))
        c.values.append(c.values.first());
    if (!c.values.isEmpty() && shown.size() == c.values.size())
        c.series = shown;
    else
        drop(c);
}

QVector<qint16> take(const QList<double>* shown, bool shownInFahrenheit)
{
    QVector<qint16> out;
    if (!shown || shown->isEmpty())
        return out;
    Kept& k = kept();
    for (Channel& c : k.channels) {
        if (c.values.isEmpty() || !shown->isSharedWith(c.series))
            continue;
        if (!shownInFahrenheit && shown->size() == c.values.size()) {
            out.swap(c.values);
            ++k.taken;
        }
        drop(c);
        break;
    }
    return out;
}

int taken() { return kept().taken; }
}  // namespace DecodedHundredths

int AlarmMachine::hundredthsCelsius(double display, bool celsius)
{
    if (celsius)
        return sampleHundredths(display);
    const double c = (display - 32.0) * 5.0 / 9.0 * 100.0;
    return toImageValue(std::isfinite(c) ? std::round(c) : c);
}

template <typename Channel>
void AlarmMachine::reset(Channel& c, const Rules& rules)
{
    c.min = rules.resetMin;
    c.avg = rules.resetAvg;
    c.max = rules.resetMax;
    for (auto& counter : c.counter)
        counter = 0;
    c.alarm &= ~0x0F00;
}

// The four-level alarm machine over one channel's values (hundredths). The levels
// do not depend on each other, so each runs over the values on its own.
template <typename Channel>
void AlarmMachine::evaluate(Channel& c, const QVector<qint16>& values, bool rangeTestOnMin)
{
    if (values.isEmpty())
        return;
    const qint16* v = values.constData();
    const int n = values.size();
    const int rangeLow = rangeTestOnMin ? c.rangeLow * 100 : INT_MIN;
    const Extremes e = extremesOf(v, n, rangeLow, c.max, c.min);
    quint16 alarm = c.alarm;
    const quint16 enabled = c.alarm & 0x000F;
    for (int l = 0; l < 4; ++l) {
        if (!(enabled & (1u << l)))
            continue;
        quint16 counter = c.counter[l];
        const bool triggered =
            l < 2 ? runAlarmLevel<true>(v, n, c.threshold[l], c.delayConsecutive[l], c.delayCumulative[l], &counter)
                  : runAlarmLevel<false>(v, n, c.threshold[l], c.delayConsecutive[l], c.delayCumulative[l], &counter);
        if (triggered)
            alarm |= quint16(0x0100u << l);
        c.counter[l] = counter;
    }
    c.max = qint16(e.max);
    c.min = qint16(e.min);
    c.alarm = alarm;
    c.last = values.last();
    // With every sample an error the average keeps its start value.
    if (e.count)
        c.avg = static_cast<qint16>(e.sum / e.count);
}

template <typename Channel>
void AlarmMachine::run(Channel& c, const QList<double>* shown, bool shownInFahrenheit, const Rules& rules)
{
    reset(c, rules);
    if (!shown || shown->isEmpty())
        return;
    const QVector<qint16> decoded = DecodedHundredths::take(shown, shownInFahrenheit);
    if (!decoded.isEmpty()) {
        evaluate(c, decoded, rules.rangeTestOnMin);
        return;
    }
    QVector<qint16> values(shown->size());
    qint16* out = values.data();
    if (!shownInFahrenheit) {
        for (double y : *shown)
            *out++ = sampleHundredths(y);
    } else {
        for (double y : *shown)
            *out++ = static_cast<qint16>(hundredthsCelsius(y, false));
    }
    evaluate(c, values, rules.rangeTestOnMin);
}

template void AlarmMachine::reset(channelStruct&, const Rules&);
template void AlarmMachine::reset(channelHeadStruct&, const Rules&);
template void AlarmMachine::evaluate(channelStruct&, const QVector<qint16>&, bool);
template void AlarmMachine::evaluate(channelHeadStruct&, const QVector<qint16>&, bool);
template void AlarmMachine::run(channelStruct&, const QList<double>*, bool, const Rules&);
template void AlarmMachine::run(channelHeadStruct&, const QList<double>*, bool, const Rules&);
