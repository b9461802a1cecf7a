#pragma once
// The means a person reads of a recording, one figure each wherever it is shown: the
// graph's statistics, the statistics table, the Data tab's summary, the recording's
// report. A channel's mean over its series is the figure its header holds, in whole hundredths
// of a degree C or of %RH (the logger's own, or the alarm evaluation's where the driver
// evaluates the trip again): the figure the logger's own PDF and the reports print. A
// graph zoomed to part of the series shows the mean of the samples in view, taken the
// way the header's is: each sample in whole hundredths, error marks left out, the sum
// divided by the count and cut toward zero. The MKT likewise. Every view converts a
// figure's hundredths to the unit shown with NumberText::fromHundredths and prints it
// with two decimals.
#include "loggerstruct.h"

#include <QtGlobal>

namespace MeanFigures
{
// What a channel's figures count: hundredths of a degree C, of %RH, or no hundredths
// (raw counts, light, no such channel).
enum class Unit { Celsius, Humidity, None };
Unit unitOf(const loggerStruct& rec, int channel);

// The mean of samples shown, taken as the header's is.
class Samples
{
public:
    Samples(Unit unit, bool shownInCelsius) : unit(unit), celsius(shownInCelsius) {}
    void add(double shown);
    bool empty() const { return count == 0; }
    qint16 hundredths() const;

private:
    Unit unit;
    bool celsius;
    qint64 sum = 0;
    int count = 0;
};

// A figure in the unit shown; not valid where the recording holds none in hundredths
// (raw counts, light, no samples): the caller prints its own field then.
struct Figure
{
    bool valid = false;
    double value = 0;
    double valueOr(double field) const { return valid ? value : field; }
};

// The average of channel 0 or 1 as the graph's statistics and the statistics table
// print it: that of the view's samples while the statistics fields hold a view of part
// of the series (CPlot::RecalculateStatistics), else the whole series'.
Figure average(const loggerStruct& rec, int channel, bool celsius);
// Channel 0's MKT likewise.
Figure mkt(const loggerStruct& rec, bool celsius);
// The whole series' average and MKT, whatever a view holds.
Figure wholeAverage(const loggerStruct& rec, int channel, bool celsius);
Figure wholeMkt(const loggerStruct& rec, bool celsius);

// What a recalculation over the graph's view found of a channel: every sample in view
// (the whole series' figures stand), or part of them with the mean of those samples and,
// for channel 0, their MKT in degrees C. Called after the channel's average field was
// written.
void noteView(loggerStruct* rec, int channel, bool whole, const Samples& samples, const double* mktCelsius);
}  // namespace MeanFigures
