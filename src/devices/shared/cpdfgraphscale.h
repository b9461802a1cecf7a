#pragma once
// The value axis and the 24-bar histogram that the report writers draw beside the
// graph of a logger recording, shared by the logger drivers.
#include <QString>
#include <QList>

class CPdfGraphScale
{
public:
    struct Axis {
        int min = 0;
        int max = 0;
        int step = 0;
    };
    // Whole-unit bounds of recorded extremes given in hundredths, outward (floor, ceil).
    static int lowBound(int minHundredths);
    static int highBound(int maxHundredths);
    // Every axis holds lo..hi and has max = min + divisions x step, so that the label
    // min + i x step names tick i and no value lies outside the graph.
    // A fixed range from low in `divisions` divisions (twelve for temperature, ten for
    // humidity); the top is raised to the next whole step.
    static Axis fixedAxis(int low, int high, int divisions = 12);
    // Twelve divisions around the data (lo and hi in degrees C, shown in F when asked).
    static Axis temperatureAxis(int lo, int hi, bool fahrenheit);
    // Ten divisions around the data (%RH, never converted).
    static Axis humidityAxis(int lo, int hi);
    // The same, except that a wide spread takes the sensor range in ten divisions.
    static Axis humidityAxisInRange(int lo, int hi, int rangeLow, int rangeHigh);
    // Height of v (hundredths of a display unit) in a graph of the given height;
    // 0 when the axis has no range.
    static int height(int v, const Axis& axis, int graphHeight);
    static int fahrenheitHundredths(int celsiusHundredths);

    struct Histogram {
        int bins[24] = {};
        QString maxText;
        QString rangeText;
    };
    // Bars of half a division from the axis minimum; bar 0 and values outside the
    // axis are not counted. unit is appended to the range of the fullest bar.
    static Histogram histogram(const QList<double>& values, int first, int end, const Axis& axis,
                               int barLength, bool noRecords, const QString& unit);
};
