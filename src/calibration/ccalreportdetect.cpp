// Set points of the calibration report: the hold periods of the reference series and
// the logger's readings over the same indexes.
#include "ccalreport.h"

#include "cfile.h"
#include "cmainapp.h"
#include "imagefields.h"
#include "loggerstruct.h"
#include "loggertype.h"
#include "settingstruct.h"

#include <QtMath>
#include <functional>

namespace {

const double kStabilityEpsilon = 1e-8;

// One walk step's extra test (humidity: below 100 and the temperature window); false
// ends the walk at that reading.
using StepTest = std::function<bool(int index, double value)>;

struct WalkRule
{
    double tol;
    int need;
    int passedOver;
    StepTest extraBeforeCount;  // tested right after the tolerance
    StepTest extraAfterCount;   // tested right after the count
    bool humidity;              // kept only with a positive sum and a window inside the series
};

// Walks from the newest reading to the oldest; every area found goes to the front.
QList<calAreaStruct> FindPlateaus(const QList<double>& times, const QList<double>& values, int n, const WalkRule& rule)
{
    QList<calAreaStruct> areas;
    const int minimumN = rule.humidity ? 2 : 1;
    while (n >= minimumN) {
        const double e = values[n - 1];
        int skip = rule.passedOver;
        int count = 0;
        double sum = 0;
        double lowest = e;
        double highest = e;
        int newest = -1;
        int i = n - 2;
        for (; i >= 0; --i) {
            const double v = values[i];
            if (qAbs(v - e) > rule.tol)
                break;
            if (rule.extraBeforeCount && !rule.extraBeforeCount(i, v))
                break;
            if (count >= rule.need)
                break;
            if (rule.extraAfterCount && !rule.extraAfterCount(i, v))
                break;
            if (skip != 0) {
                --skip;
                continue;
            }
            sum += v;
            ++count;
            if (newest < 0)
                newest = i;
            lowest = qMin(lowest, v);
            highest = qMax(highest, v);
        }
        const int start = newest - count;
        if (count < rule.need || (rule.humidity && (sum <= 0 || start < 0))) {
            n = n - 1;
            continue;
        }
        calAreaStruct area;
        area.refEnd = newest;
        area.refNbPoints = count;
        area.refStart = start;
        area.refMean = sum / count;
        area.refSpread = highest - lowest;
        if (area.refStart != -1) {
            for (int k = area.refStart; k < area.refStart + count && k < times.size(); ++k) {
                area.refWinTime.append(times[k]);
                area.refWinVal.append(values[k]);
            }
        }
        areas.prepend(area);
        n = i;
    }
    return areas;
}

// Of two neighbours closer than distance, the earlier goes; repeated until none does.
// The first close pair from the front is always the last kept area and the next one
// (the kept ones before it were checked against each other already), so one pass over
// the list removes what scanning again from the front after every removal removes.
void MergeNeighbours(QList<calAreaStruct>* areas, double distance)
{
    QList<calAreaStruct> kept;
    kept.reserve(areas->size());
    for (const calAreaStruct& b : qAsConst(*areas)) {
        bool keepB = true;
        while (!kept.isEmpty() && qAbs(kept.last().refMean - b.refMean) < distance) {
            if (b.refEnd < kept.last().refEnd) {
                keepB = false;
                break;
            }
            kept.removeLast();
        }
        if (keepB)
            kept.append(b);
    }
    *areas = kept;
}

// The logger over each area's window: its mean when it held still (or holds raw counts).
void CheckLogger(QList<calAreaStruct>* areas, const QList<double>& loggerTime, const QList<double>& logger, double tol,
                 bool anySpread)
{
    for (calAreaStruct& a : *areas) {
        const int start = a.refStart;
        const bool noStart = start < 0 || start >= logger.size();
        double lowest = logger.isEmpty() ? 0 : logger[noStart ? 0 : start];
        double highest = lowest;
        double sum = 0;
        for (int j = 0; j < a.refNbPoints; ++j) {
            if (start < 0 || start + j >= logger.size())
                break;
            const double v = logger[start + j];
            sum += v;
            lowest = qMin(lowest, v);
            highest = qMax(highest, v);
        }
        a.loggerWinTime.clear();
        a.loggerWinVal.clear();
        a.refWinMean.clear();
        a.loggerWinMean.clear();
        a.adjusted = false;
        if (highest - lowest <= tol || anySpread) {
            a.loggerSpread = highest - lowest;
            a.loggerMean = sum / a.refNbPoints;
            for (int j = 0; j < a.refNbPoints; ++j) {
                if (start < 0 || start + j >= loggerTime.size() || start + j >= logger.size())
                    break;
                a.loggerWinTime.append(loggerTime[start + j]);
                a.loggerWinVal.append(logger[start + j]);
            }
            for (int j = 0; j < a.refNbPoints; ++j) {
                a.refWinMean.append(a.refMean);
                a.loggerWinMean.append(a.loggerMean);
            }
            a.err = qAbs(a.refMean - a.loggerMean);
        } else {
            a.loggerSpread = 0;
            a.loggerMean = 0;
            a.err = a.refMean;
        }
    }
}

}  // namespace

bool CCalReport::HighTemperature(const QString& model)
{
    return model.endsWith(QLatin1String("HT")) || model.endsWith(QLatin1String("HR Peak T"));
}

bool CCalReport::RawCounts(const loggerStruct* recording)
{
    if (!recording || recording->loggerType != LoggerTypeV7LcdMu)
        return false;
    const ImageFields image(*recording, LoggerTypeV7LcdMu);
    return image.valid() && image.rawCounts();
}

void CCalReport::SetDefault()
{
    if (!mainApp)
        return;
    settingStruct& s = mainApp->setting;
    s.calRepStability = 0.05;
    s.calRepAccuracy = 0.3;
    s.calRepStabilityHum = 0.5;
    s.calRepAccuracyHum = 2.0;
    s.calRepNbPoints = 10;
    s.calRepNbPointsHum = 10;
    mainApp->file->SaveSetting(&s);
}

void CCalReport::PrepareForHT(loggerStruct* recording, settingStruct*)
{
    if (!recording || !HighTemperature(recording->strName))
        return;
    if (!recording->showChannel1 && recording->showChannel2) {
        loggerTempHT = loggerTemp;
        loggerTemp = loggerHum;
    }
}

void CCalReport::CalculateAlgorithmB(loggerStruct* recording, QCustomPlot*, settingStruct* settings)
{
    if (!settings)
        return;
    TrimLoggerToRef(recording);
    if (refTime.isEmpty() || loggerTime.isEmpty() || refStep <= 0)
        return;
    calArea.clear();
    WalkRule rule;
    rule.tol = 2 * (settings->calRepStability + kStabilityEpsilon);
    // A count below 1 would make empty walks into set points.
    rule.need = qMax(1, settings->calRepNbPoints);
    rule.passedOver = 6;
    rule.humidity = false;
    calArea = FindPlateaus(refTime, refTemp, qMin(refTime.size(), refTemp.size()), rule);
    MergeNeighbours(&calArea, 2.0);
    CheckLogger(&calArea, loggerTime, loggerTemp, rule.tol, RawCounts(recording));
}

void CCalReport::CalculateAlgorithmHumB(loggerStruct* recording, QCustomPlot*, settingStruct* settings)
{
    if (!recording || !settings)
        return;
    if (recording->loggerType != LoggerTypeV7Mu && recording->loggerType != LoggerTypeV7LcdMu)
        return;
    if (refHumTime.isEmpty() || loggerTime.isEmpty() || loggerHum.isEmpty() || refStep == 0)
        return;
    calAreaHum.clear();
    WalkRule rule;
    rule.tol = 2 * (settings->calRepStabilityHum + kStabilityEpsilon);
    rule.need = qMax(1, settings->calRepNbPointsHum);
    rule.passedOver = 4;
    rule.humidity = true;
    rule.extraBeforeCount = [](int, double v) { return v < 100.0; };
    const double tMin = settings->calHumTmin;
    const double tMax = settings->calHumTmax;
    if (tMin != tMax) {
        // The temperature reference is trimmed at its end, the humidity one is not: a
        // humidity reading past its end has no temperature and counts as outside.
        const QList<double> temps = refTemp;
        rule.extraAfterCount = [temps, tMin, tMax](int i, double) {
            return i < temps.size() && temps[i] >= tMin && temps[i] <= tMax;
        };
    }
    calAreaHum = FindPlateaus(refHumTime, refHum, qMin(refHumTime.size(), refHum.size()), rule);
    MergeNeighbours(&calAreaHum, 5.0);
    CheckLogger(&calAreaHum, loggerTime, loggerHum, rule.tol, false);
}
