#pragma once
// What the multi-logger report, its statistics and its raw dataset share: the
// selected recordings, the common time grid (the cycle), the per-instant envelope
// and the overall extremes of a channel with every sample that reaches them.
// Plain computation on recordings in memory; nothing is drawn or written here.
#include <QDateTime>
#include <QList>
#include <QString>
#include <vector>

struct loggerStruct;

// Own namespace: the data table has a spotStruct of its own (one pair of extremes).
namespace MultiLogger {

// One sample at which a channel reaches its overall extreme.
struct spotStruct
{
    QString serial;
    double value = 0;
    // The recording's start and the sample's seconds from it: a local time is made
    // only for the spots shown, there being a spot for every sample at an extreme.
    QDateTime start;
    qint64 offset = 0;
    QDateTime dateTime() const { return start.addSecs(offset); }
};

// The common time grid: start, start + step, ... while not later than end.
struct multiCycleStruct
{
    QDateTime start, end;
    quint32 step = 0;  // seconds; 0: no grid (no selected recording has an interval)
    bool valid() const { return step > 0 && start.isValid() && end.isValid(); }
    // Number of grid instants.
    qint64 count() const { return valid() ? start.secsTo(end) / step + 1 : 0; }
};

struct envelopeStruct
{
    QList<double> low, high;  // per grid instant; NaN where no recording has a value
    QList<double> xOffsets;   // seconds since the cycle start, n + 1 values
};

struct extremeSpotsStruct
{
    double lowest = 1000000000.0;
    double highest = -1000000000.0;
    QList<spotStruct> low, high;
};

// The multi-sensor LCD recordings the selection names, in selection order; an index
// out of range is skipped, one given twice counts twice, other logger types are left out.
std::vector<loggerStruct*> GetSelectedLoggers(const QList<int>* selection, QList<loggerStruct>* recordings);
// Their indexes in the recordings list, in the same order.
QList<int> SelectedIndexes(const QList<int>* selection, const QList<loggerStruct>* recordings);

// Start and end over every selected recording with an interval, each ending at its
// start + (samples - 1) x its own interval; the step is the first such interval.
multiCycleStruct GetCycle(const std::vector<loggerStruct*>& selected);

// The recording's sample of the channel closest to t: NaN before its first sample,
// after its last one, without the series or without an interval.
double ClosestSample(const loggerStruct& recording, int channel, const QDateTime& t);
// The same lookup for many instants: the start is read once.
class ChannelSampler
{
public:
    ChannelSampler(const loggerStruct& recording, int channel);
    double at(qint64 secsSinceEpoch) const;
    bool hasSeries() const { return series != nullptr; }

private:
    const QList<double>* series = nullptr;
    qint64 start = 0;
    qint64 interval = 0;
};
// The channel's series of a recording, or null: 0 temperature, 1 humidity (only with
// the humidity bit), 2 light (only with the light bit).
const QList<double>* ChannelSeries(const loggerStruct& recording, int channel);
// The light series of a multi-sensor LCD recording, or null.
const QList<double>* LightSeries(const loggerStruct& recording);

envelopeStruct BuildEnvelope(const std::vector<loggerStruct*>& selected, int channel, const multiCycleStruct& cycle);

extremeSpotsStruct FindExtremeSpots(const std::vector<loggerStruct*>& selected, int channel);

// Equal, or equal up to a relative 1e-12.
bool SpotValuesMatch(double a, double b);

}  // namespace MultiLogger
