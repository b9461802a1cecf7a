#pragma once
// A recording saved as a recording file and read back is the recording it was: the
// same series, trips, kinds and figures. A difference stops the run with what differs.
#include "fuzzkit.h"
#include "loggerstruct.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace fuzzkit {

namespace roundtrip {
inline bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

[[noreturn]] inline void differs(const char* what, int series, int at, double was, double back)
{
    std::fprintf(stderr, "saved and read back, %s %d at %d: %.10g vs %.10g\n", what, series, at, was, back);
    std::abort();
}

inline void compare(const char* what, int series, const QList<double>& was, const QList<double>& back)
{
    if (was.size() != back.size())
        differs(what, series, -1, was.size(), back.size());
    for (int i = 0; i < was.size(); ++i)
        if (!same(was.at(i), back.at(i)))
            differs(what, series, i, was.at(i), back.at(i));
}

inline void compare(const char* what, const QList<QList<double>>& was, const QList<QList<double>>& back)
{
    if (was.size() != back.size())
        differs(what, -1, -1, was.size(), back.size());
    for (int s = 0; s < was.size(); ++s)
        compare(what, s, was.at(s), back.at(s));
}

inline void compare(const char* what, double was, double back)
{
    if (!same(was, back))
        differs(what, 0, 0, was, back);
}
}  // namespace roundtrip

// alarms: the channels' alarm words and counters, where both were copied from the
// driver after decoding.
inline void sameRecording(const loggerStruct& was, const loggerStruct& back, bool alarms = false)
{
    using namespace roundtrip;
    compare("times of series", was.xData, back.xData);
    compare("series", was.yData, back.yData);
    compare("trips", 0, was.tripData, back.tripData);
    if (was.dataType != back.dataType)
        differs("kinds", 0, -1, was.dataType.size(), back.dataType.size());
    if (was.startDateTime != back.startDateTime)
        differs("start", 0, 0, double(was.startDateTime.toSecsSinceEpoch()),
                double(back.startDateTime.toSecsSinceEpoch()));
    compare("records", was.nbRec, back.nbRec);
    compare("interval", was.interval, back.interval);
    const double wasFigures[] = {was.maxTemp, was.avgTemp, was.minTemp, was.mktTemp, was.maxTemp2,
                                 was.avgTemp2, was.minTemp2, was.maxHum, was.avgHum, was.minHum,
                                 double(was.indexMaxTemp), double(was.indexMinTemp), double(was.indexMaxTemp2),
                                 double(was.indexMinTemp2), double(was.indexMaxHum), double(was.indexMinHum),
                                 double(was.indexMaxLight), double(was.indexMinLight), was.avgLight};
    const double backFigures[] = {back.maxTemp, back.avgTemp, back.minTemp, back.mktTemp, back.maxTemp2,
                                  back.avgTemp2, back.minTemp2, back.maxHum, back.avgHum, back.minHum,
                                  double(back.indexMaxTemp), double(back.indexMinTemp), double(back.indexMaxTemp2),
                                  double(back.indexMinTemp2), double(back.indexMaxHum), double(back.indexMinHum),
                                  double(back.indexMaxLight), double(back.indexMinLight), back.avgLight};
    for (int i = 0; i < int(sizeof wasFigures / sizeof *wasFigures); ++i)
        if (!same(wasFigures[i], backFigures[i]))
            differs("figure", i, 0, wasFigures[i], backFigures[i]);
    for (int c = 0; alarms && c < 3; ++c) {
        if (was.channel[c].alarm != back.channel[c].alarm)
            differs("alarm word of channel", c, 0, was.channel[c].alarm, back.channel[c].alarm);
        for (int l = 0; l < 4; ++l)
            if (was.channel[c].counter[l] != back.channel[c].counter[l])
                differs("alarm counter of channel", c, l, was.channel[c].counter[l], back.channel[c].counter[l]);
    }
}

// Saves the recording of driver as a recording file (a save that fails stops the run),
// opens the file with a driver of its kind, decodes it as decode decoded was, and
// compares the two.
template <class Driver, class Decode>
void savedAndReadBack(Driver& driver, const loggerStruct& was, Decode decode, bool alarms = false)
{
    const QString saved = folder() + "/saved.vtd";
    // A recording decoded is written: a save that fails is a fault of its own.
    if (!driver.SaveLoggerFile(saved)) {
        std::fprintf(stderr, "the recording decoded could not be saved\n");
        std::abort();
    }
    Driver again;
    if (!again.LoadLoggerFile(saved))
        std::abort();
    loggerStruct back;
    decode(again, back);
    sameRecording(was, back, alarms);
}

}  // namespace fuzzkit
