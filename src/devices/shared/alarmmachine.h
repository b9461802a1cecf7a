#pragma once
// The four-level alarm machine and channel statistics of the LCD and multi-use
// loggers, over one channel block of the image. Values are hundredths of a degree
// Celsius or of %RH whatever the display unit. A model differs by its rules: the
// statistics' reset values and whether the minimum must lie above the range low.
#include "imageblocks.h"

#include <QList>
#include <QVector>
#include <cmath>

class AlarmMachine
{
public:
    struct Rules
    {
        qint16 resetMin, resetAvg, resetMax;
        bool rangeTestOnMin;
    };

    // One value in hundredths as the signed 16-bit number the image keeps.
    static qint16 toImageValue(double hundredths)
    {
        if (!(hundredths > -2147483648.0 && hundredths < 2147483647.0))
            return 0;
        return static_cast<qint16>(static_cast<qint32>(hundredths));
    }
    // A decoded sample is a whole number of hundredths, but its double times 100 can
    // fall just short of it (0.29 gives 28.999...): rounded, so that no hundredth is lost.
    static qint16 sampleHundredths(double value)
    {
        const double x = value * 100.0;
        if (x > -2147483648.0 && x < 2147483647.0) {
            // Half away from zero without a library call per sample: the fraction of a
            // value in this range is exact.
            qint64 i = static_cast<qint64>(x);
            const double fraction = x - static_cast<double>(i);
            i += qint64(fraction >= 0.5) - qint64(fraction <= -0.5);
            return toImageValue(static_cast<double>(i));
        }
        return toImageValue(std::round(x));
    }
    // A shown temperature in hundredths of a degree C; a value converted back from
    // Fahrenheit is rounded, not cut, so its last bit does not move it a hundredth.
    static int hundredthsCelsius(double display, bool celsius);

    // Each works on a whole channel or on a channel's first 48 bytes (channelStruct,
    // channelHeadStruct), which have the same layout.
    // Statistics start values, no counted samples and no triggered level.
    template <typename Channel>
    static void reset(Channel& c, const Rules& rules);
    // Levels, counters, triggered bits, last value, extremes and average over values.
    template <typename Channel>
    static void evaluate(Channel& c, const QVector<qint16>& values, bool rangeTestOnMin);
    // Reset, then evaluate a shown series (none or empty: reset only). With
    // shownInFahrenheit the series is converted to Celsius first.
    template <typename Channel>
    static void run(Channel& c, const QList<double>* shown, bool shownInFahrenheit, const Rules& rules);
};

// A list of n zeros, to be filled through its iterators: appending a recording's
// values one at a time costs more than decoding them.
QList<double> zeroSeries(int n);
