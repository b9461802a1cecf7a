/*
 * Finds the average and MKT to print for a channel, trying its sources in order. average() and
 * mkt() first take the figures noteView() stored for a partial view, then the header's; an average
 * that neither holds is worked out from the series by Samples. unitOf() decides beforehand whether
 * the channel counts in hundredths at all, and if not the figure stays invalid. The stored figures
 * live in the recording beside a copy of its average field, and stop counting once that field
 * changes.
 */
#include "meanfigures.h"

#include "alarmmachine.h"
#include "cmkt.h"
#include "cplotimage.h"
#include "imagefields.h"
#include "loggertype.h"
#include "numbertext.h"

#include <cmath>
#include <cstring>

namespace MeanFigures
{
namespace {
constexpr quint32 kHumidity = 1u << 26;

// Compares the bits, not the values, so a NaN average still matches its own copy.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The statistics field that holds the channel's average (the graph's recalculation
// writes it).
double averageField(const loggerStruct& rec, int channel)
{
    // The cast only satisfies SecondChannel's parameter; nothing is written through it here.
    return channel == 0 ? rec.avgTemp : *plotimage::SecondChannel(const_cast<loggerStruct*>(&rec)).average;
}

const QList<double>& series(const loggerStruct& rec, int channel)
{
    static const QList<double> none;
    return channel >= 0 && channel < rec.yData.size() ? rec.yData.at(channel) : none;
}

// The header's figure at a field of the channel's block, where the header evaluates
// that channel over the series shown: not the box logger's probe, whose block nothing
// evaluates again after a reassessment or a recovery.
bool recorded(const loggerStruct& rec, int channel, int field, qint16* hundredths)
{
    const ImageFields f(rec, rec.loggerType);
    if (!f.valid() || series(rec, channel).isEmpty())
        return false;
    int block = -1;
    if (channel == 0)
        block = ImageFields::Channel1;
    else if (channel == 1 && (rec.loggerType == LoggerTypeV7Mu || rec.loggerType == LoggerTypeV7LcdMu))
        block = f.block(1);
    if (block < 0)
        return false;
    *hundredths = f.i16(block + field);
    return true;
}

Figure figureOf(qint16 hundredths, Unit unit, bool celsius)
{
    // Only temperatures are converted: 500 becomes 41.0 in Fahrenheit, while 500 of humidity stays
    // 5.0.
    return Figure{true, NumberText::fromHundredths(hundredths, unit == Unit::Celsius && !celsius)};
}

const loggerViewFigures* heldView(const loggerStruct& rec, int channel)
{
    // The channel indexes the array unchecked here; callers pass 0 or 1.
    const loggerViewFigures& v = rec.viewFigures[channel];
    return v.held && sameBits(v.averageField, averageField(rec, channel)) ? &v : nullptr;
}
}  // namespace

Unit unitOf(const loggerStruct& rec, int channel)
{
    const ImageFields f(rec, rec.loggerType);
    if (!f.valid() || (rec.loggerType != LoggerTypeKPod && f.rawCounts()))
        return Unit::None;
    if (channel == 0)
        return Unit::Celsius;
    if (channel != 1)
        return Unit::None;
    switch (rec.loggerType) {
    case LoggerTypeV7LcdMu:
        return (f.status() & kHumidity) ? Unit::Humidity : Unit::None;
    case LoggerTypeV7Mu:
        if (f.status() & kHumidity)
            return Unit::Humidity;
        return plotimage::HighTemperatureModel(&rec) ? Unit::Celsius : Unit::None;
    case LoggerTypeKPod:
        return Unit::Celsius;
    default:
        return Unit::None;
    }
}

void Samples::add(double shown)
{
    if (unit == Unit::None)
        return;
    const int h = unit == Unit::Celsius ? AlarmMachine::hundredthsCelsius(shown, celsius)
                                        : AlarmMachine::sampleHundredths(shown);
    // An error mark would pull the mean down, so it enters neither sum nor count. Humidity samples
    // are not tested.
    if (unit == Unit::Celsius && h <= AlarmMachine::ErrorAtOrBelow)
        return;
    sum += h;
    ++count;
}

// Integer division cuts toward zero: samples of -500 and -501 add up to -1001 and give -500.
qint16 Samples::hundredths() const { return count ? qint16(sum / count) : qint16(0); }

Figure wholeAverage(const loggerStruct& rec, int channel, bool celsius)
{
    const Unit unit = unitOf(rec, channel);
    if (unit == Unit::None)
        return Figure();
    qint16 h = 0;
    if (recorded(rec, channel, ImageFields::Average, &h))
        return figureOf(h, unit, celsius);
    // Reached, for instance, by channel 1 of LoggerTypeKPod, which recorded() refuses. The series
    // must already be in the unit that celsius names, since add() converts back from it.
    Samples samples(unit, celsius);
    for (double v : series(rec, channel))
        samples.add(v);
    return samples.empty() ? Figure() : figureOf(samples.hundredths(), unit, celsius);
}

Figure wholeMkt(const loggerStruct& rec, bool celsius)
{
    qint16 h = 0;
    if (unitOf(rec, 0) == Unit::None || !recorded(rec, 0, ImageFields::Mkt, &h))
        return Figure();
    return figureOf(h, Unit::Celsius, celsius);
}

Figure average(const loggerStruct& rec, int channel, bool celsius)
{
    if (channel < 0 || channel > 1)
        return Figure();
    const Unit unit = unitOf(rec, channel);
    if (unit == Unit::None)
        return Figure();
    if (const loggerViewFigures* view = heldView(rec, channel))
        return figureOf(view->average, unit, celsius);
    return wholeAverage(rec, channel, celsius);
}

Figure mkt(const loggerStruct& rec, bool celsius)
{
    if (unitOf(rec, 0) == Unit::None)
        return Figure();
    const loggerViewFigures* view = heldView(rec, 0);
    if (view && view->hasMkt)
        return figureOf(view->mkt, Unit::Celsius, celsius);
    return wholeMkt(rec, celsius);
}

void noteView(loggerStruct* rec, int channel, bool whole, const Samples& samples, const double* mktCelsius)
{
    if (channel < 0 || channel > 1)
        return;
    loggerViewFigures& v = rec->viewFigures[channel];
    // Clearing first means that a whole or empty view leaves nothing held, and average() goes back
    // to the whole series.
    v = loggerViewFigures();
    if (whole || samples.empty())
        return;
    v.held = true;
    // heldView() compares this copy with the live field, so taking it before the field is written
    // would make the figures look stale at once.
    v.averageField = averageField(*rec, channel);
    v.average = samples.hundredths();
    // Without a finite MKT the average is still held, and mkt() falls back to the header's figure.
    v.hasMkt = mktCelsius && std::isfinite(*mktCelsius);
    if (v.hasMkt)
        v.mkt = AlarmMachine::toImageValue(CMkt::Hundredths(*mktCelsius));
}
}  // namespace MeanFigures
