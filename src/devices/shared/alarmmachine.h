#pragma once
// The four-level alarm machine and channel statistics of the LCD and multi-use
// loggers, over one channel block of the image. Values are hundredths of a degree
// Celsius or of %RH whatever the display unit. A model differs by its rules: the
// statistics' reset values and whether the minimum must lie above the range low.
#include "imageblocks.h"

#include <QList>
#include <QVector>
#include <cmath>

// The hundredths a decoder read for the series it shows, kept for the alarm machine:
// turning the shown doubles back into hundredths costs more than the machine's own
// work. A decoder keeps them only where they are what the machine would compute from
// the shown values (degrees C or %RH shown, not raw counts), and the machine takes
// them only for that very series (one changed or replaced since is read as always).
// Each thread keeps its last decoding's channels alone.
namespace DecodedHundredths
{
// A decoding starts: nothing kept from the one before.
void clear();
// Room for a channel's n hundredths (channel 0 or 1), written in order.
qint16* start(int channel, int n);
// The channel's series as shown once decoding is done; one sample shown as two points
// counts twice. A count that differs keeps nothing.
void keep(int channel, const QList<double>& shown);
// The hundredths kept for shown read in degrees C or %RH, handed over once; else none.
QVector<qint16> take(const QList<double>* shown, bool shownInFahrenheit);
// How many series this thread's alarm machine took from its decoders.
int taken();
}  // namespace DecodedHundredths

class AlarmMachine
{
public:
    // A reading at or below -300.00 C (hundredths) is a sensor's error mark (a word
    // 0x8000 is -327.68), shown but no temperature: it stays out of the extremes and
    // the average, while the alarm levels still see it.
    static constexpr int ErrorAtOrBelow = -30000;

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
    // shownInFahrenheit the series is converted to Celsius first. A series just
    // decoded is evaluated from its decoder's hundredths.
    template <typename Channel>
    static void run(Channel& c, const QList<double>* shown, bool shownInFahrenheit, const Rules& rules);
};
