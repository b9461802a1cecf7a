// Report engine: ordering of set points, logger series and reference synchronisation,
// the manual reference shift, the adjustment and the high-temperature passes.
#include "ccalreport.h"

#include "ccal.h"
#include "cmainapp.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Upper limit on the points CalculateAdjust fits and on the areas it marks, and the number of
// array entries SaveSettingsHT copies. The settings arrays are indexed up to 31 on the strength of
// it.
const int kMaxPoints = 32;
// Most coefficients CalculateOffset evaluates: with 12 fitted points it still uses 7.
const int kMaxTerms = 7;
// The selection takes set points below this; the rest keep their input order at the end.
const double kSortCeiling = 1000.0;
// Lags with less overlap are not scored, since a handful of pairs can correlate almost perfectly
// by chance.
const int kMinPairs = 5;

// Times are compared by whole second, so 100.2 and 100.9 count as the same moment.
qint64 wholeSeconds(double t) { return qint64(std::trunc(t)); }

// Repeatedly moves the row with the lowest refMean from the taken rows to the result. The
// comparison is strict, so rows with equal set points keep their input order. Rows without a true
// flag are left out, including those beyond the end of enable, and a null enable gives an empty
// list.
template <class Row>
QList<Row> sortBySetPoint(const QList<Row>& rows, const QList<bool>* enable)
{
    QList<Row> taken;
    for (int i = 0; i < rows.size(); ++i)
        if (enable && i < enable->size() && enable->at(i))
            taken.append(rows.at(i));
    QList<Row> result;
    while (!taken.isEmpty()) {
        double lowest = kSortCeiling;
        int chosen = -1;
        for (int i = 0; i < taken.size(); ++i)
            if (taken.at(i).refMean < lowest) {
                lowest = taken.at(i).refMean;
                chosen = i;
            }
        // A comparison with NaN is false, so such a row is never chosen; without this exit the
        // loop would not end.
        if (chosen == -1) {
            // Only set points of 1000 or more, or not numbers, are left.
            result.append(taken);
            break;
        }
        result.append(taken.takeAt(chosen));
    }
    return result;
}

// Sums of the pairs of one lag, added one pair after the other.
struct LagSums
{
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    void add(const double* x, const double* y, int count)
    {
        for (int k = 0; k < count; ++k) {
            const double a = x[k];
            const double b = y[k];
            sx += a;
            sy += b;
            sxx += a * a;
            syy += b * b;
            sxy += a * b;
        }
    }
    // Pearson correlation from the running sums, where n must be the number of pairs added. For x
    // = 1, 2, 3 and y = 2, 4, 6 the variances are 0.667 and 2.667 and the covariance is 1.333,
    // which gives 1. A flat series has no variance and scores 0 instead of dividing by zero.
    double correlation(int n) const
    {
        const double mx = sx / n;
        const double my = sy / n;
        const double vx = sxx / n - mx * mx;
        const double vy = syy / n - my * my;
        const double cov = sxy / n - mx * my;
        return (vx > 0 && vy > 0) ? cov / std::sqrt(vx * vy) : 0.0;
    }
};

// addLanes is written out for two registers of two lags, so this number cannot change without
// rewriting it.
const int kLanes = 4;
// Two lags side by side in one register.
typedef double Pair __attribute__((vector_size(2 * sizeof(double))));

// Adds count pairs to the sums of kLanes neighbouring lags: lane j pairs x[k + j] with
// y[k], in the order of k, with the same operations as LagSums::add.
void addLanes(const double* x, const double* y, int count, LagSums* sums)
{
    // The sums are loaded, not zeroed, because BestLag has already added each lag's leading pairs.
    // Register h holds lanes 2h and 2h + 1.
    Pair sx[2], sy[2], sxx[2], syy[2], sxy[2];
    for (int h = 0; h < 2; ++h) {
        const LagSums& l = sums[2 * h];
        const LagSums& r = sums[2 * h + 1];
        sx[h] = Pair{l.sx, r.sx};
        sy[h] = Pair{l.sy, r.sy};
        sxx[h] = Pair{l.sxx, r.sxx};
        syy[h] = Pair{l.syy, r.syy};
        sxy[h] = Pair{l.sxy, r.sxy};
    }
    for (int k = 0; k < count; ++k) {
        // a0 takes x[k] and x[k + 1], a1 takes x[k + 2] and x[k + 3]. The copy is needed because x
        // + k may not be aligned for a register. The last round reads x[count + 2], so x must hold
        // count + 3 values.
        Pair a0, a1;
        std::memcpy(&a0, x + k, sizeof a0);
        std::memcpy(&a1, x + k + 2, sizeof a1);
        const Pair b = Pair{y[k], y[k]};
        const Pair bb = b * b;
        sx[0] += a0;
        sx[1] += a1;
        sy[0] += b;
        sy[1] += b;
        sxx[0] += a0 * a0;
        sxx[1] += a1 * a1;
        syy[0] += bb;
        syy[1] += bb;
        sxy[0] += a0 * b;
        sxy[1] += a1 * b;
    }
    for (int h = 0; h < 2; ++h) {
        for (int j = 0; j < 2; ++j) {
            LagSums& l = sums[2 * h + j];
            l.sx = sx[h][j];
            l.sy = sy[h][j];
            l.sxx = sxx[h][j];
            l.syy = syy[h][j];
            l.sxy = sxy[h][j];
        }
    }
}

// The polynomial correction of a reading, coefficients highest power first.
double polynomial(const double* c, int m, double x)
{
    // Horner's scheme: coefficients 2, 3, 4 at x = 10 run through 2, 23 and 234. With m = 0 the
    // result is 0.
    double sum = 0.0;
    for (int k = 0; k < m; ++k)
        sum = sum * x + c[k];
    return sum;
}

}  // namespace

QList<calAreaStruct> CCalReport::SortCal(const QList<calAreaStruct>* areas, const QList<bool>* enable)
{
    return areas ? sortBySetPoint(*areas, enable) : QList<calAreaStruct>();
}

// Also replaces the caller's list with the sorted selection, so rows that are not enabled are gone
// from it afterwards.
QList<calAsFoundAreaStruct> CCalReport::SortCalAsFound(QList<calAsFoundAreaStruct>* rows, const QList<bool>* enable)
{
    if (!rows)
        return {};
    const QList<calAsFoundAreaStruct> result = sortBySetPoint(*rows, enable);
    *rows = result;
    return result;
}

bool CCalReport::HasLoggerWindow(const calAreaStruct& area)
{
    return area.refStart >= 0 && !area.loggerWinVal.isEmpty();
}

// Cuts the logger and reference series to the time span they share. Values are removed together
// with their times so that equal indices keep belonging to the same sample.
void CCalReport::TrimLoggerToRef(loggerStruct*)
{
    if (loggerTime.isEmpty() || refTime.isEmpty())
        return;
    auto dropLoggerFirst = [this] {
        loggerTime.removeFirst();
        if (!loggerTemp.isEmpty())
            loggerTemp.removeFirst();
        if (!loggerHum.isEmpty())
            loggerHum.removeFirst();
    };
    auto dropLoggerLast = [this] {
        loggerTime.removeLast();
        if (!loggerTemp.isEmpty())
            loggerTemp.removeLast();
        if (!loggerHum.isEmpty())
            loggerHum.removeLast();
    };
    auto dropRefFirst = [this] {
        refTime.removeFirst();
        if (!refTemp.isEmpty())
            refTemp.removeFirst();
    };
    auto dropRefLast = [this] {
        refTime.removeLast();
        if (!refTemp.isEmpty())
            refTemp.removeLast();
    };

    // The series that starts earlier loses its head. With a reference from 100.7 and logger times
    // 98.2, 99.2 and 100.2, the first two go and 100.2 stays, being in the same whole second.
    if (refTime.first() > loggerTime.first()) {
        while (!loggerTime.isEmpty() && wholeSeconds(loggerTime.first()) < wholeSeconds(refTime.first()))
            dropLoggerFirst();
    } else {
        while (!refTime.isEmpty() && wholeSeconds(refTime.first()) < wholeSeconds(loggerTime.first()))
            dropRefFirst();
    }
    // Series that do not overlap can leave one list empty after the first cut, and last() needs an
    // element.
    if (!loggerTime.isEmpty() && !refTime.isEmpty()) {
        if (loggerTime.last() > refTime.last()) {
            while (!loggerTime.isEmpty() && wholeSeconds(refTime.last()) < wholeSeconds(loggerTime.last()))
                dropLoggerLast();
        } else {
            while (!refTime.isEmpty() && wholeSeconds(loggerTime.last()) < wholeSeconds(refTime.last()))
                dropRefLast();
        }
    }
    // The humidity reference has its own time list, so it is cut separately, after the temperature
    // reference has its final start. Its end is left as it is.
    if (!refTime.isEmpty() && !refHumTime.isEmpty() && refHumTime.first() < refTime.first()) {
        while (!refHumTime.isEmpty() && wholeSeconds(refHumTime.first()) < wholeSeconds(refTime.first())) {
            refHumTime.removeFirst();
            if (!refHum.isEmpty())
                refHum.removeFirst();
        }
    }
}

// Finds the lag at which dRef[lag + k] follows dLog[k] best, by trying each shift that leaves some
// overlap and keeping the highest correlation. A positive lag means the same changes sit later in
// the reference list. Ties keep the smallest lag. The result is 0 when a series has fewer than two
// differences or no lag has enough pairs.
int CCalReport::BestLag(const double* dRef, int d, const double* dLog, int e)
{
    if (d < 2 || e < 2)
        return 0;
    int best = 0;
    double bestR = -1e100;
    auto consider = [&](int lag, const LagSums& sums, int n) {
        const double r = sums.correlation(n);
        if (r > bestR) {
            bestR = r;
            best = lag;
        }
    };
    for (int lag = 1 - e; lag <= d - 1;) {
        // Four neighbouring lags at once over the pairs they all have, each lag's own first
        // and last pairs added alone before and after: every lag adds the same pairs in the
        // same order as it would alone, so its correlation is the same to the last bit.
        if (lag + kLanes - 1 <= d - 1) {
            int from[kLanes];
            int to[kLanes];
            bool enough = true;
            for (int j = 0; j < kLanes; ++j) {
                // Range of k that lag + j can pair. With d = 10, e = 8 and lag = -3 the lanes
                // start at 3, 2, 1 and 0 and all end at 8, so the shared stretch is 3 to 7 and lag
                // 0 adds its first three pairs alone.
                from[j] = std::max(0, -(lag + j));
                to[j] = std::min(e, d - (lag + j));
                enough = enough && to[j] - from[j] >= kMinPairs;
            }
            const int start = *std::max_element(from, from + kLanes);
            const int end = *std::min_element(to, to + kLanes);
            if (enough && start < end) {
                LagSums sums[kLanes];
                for (int j = 0; j < kLanes; ++j)
                    sums[j].add(dRef + (lag + j + from[j]), dLog + from[j], start - from[j]);
                // end is at most d - (lag + 3), so the highest lane's last read stays inside dRef.
                addLanes(dRef + (lag + start), dLog + start, end - start, sums);
                for (int j = 0; j < kLanes; ++j) {
                    sums[j].add(dRef + (lag + j + end), dLog + end, to[j] - end);
                    consider(lag + j, sums[j], to[j] - from[j]);
                }
                lag += kLanes;
                continue;
            }
        }
        // Lags near either end, where a block of four does not fit or lacks pairs, are scored
        // singly.
        const int from = std::max(0, -lag);
        const int to = std::min(e, d - lag);
        if (to - from >= kMinPairs) {
            LagSums sums;
            sums.add(dRef + (lag + from), dLog + from, to - from);
            consider(lag, sums, to - from);
        }
        ++lag;
    }
    return best;
}

// Rebuilds the logger series from the recording, trims it against the reference and returns the
// time offset between the two. The reference lists must be filled beforehand.
int CCalReport::CalculateOffset(loggerStruct* recording, QCustomPlot*, settingStruct* settings)
{
    loggerTime.clear();
    loggerTemp.clear();
    loggerHum.clear();
    if (recording && !recording->xData.isEmpty() && !recording->yData.isEmpty()) {
        const QList<double>& x0 = recording->xData.at(0);
        const QList<double>& y0 = recording->yData.at(0);
        const QList<double>* y1 = recording->yData.size() >= 2 && !recording->yData.at(1).isEmpty()
                                      ? &recording->yData.at(1)
                                      : nullptr;
        const bool asFound = settings && settings->calNbPoint != 0 && recording->m_calRepAsFound;
        // The number of coefficients follows the number of fitted points, up to kMaxTerms. With m
        // = 0 the readings stay uncorrected.
        const int m = asFound ? std::clamp(settings->calNbPoint, 0, kMaxTerms) : 0;
        // The last sample never enters the report series.
        const int count = std::min(x0.size(), y0.size()) - 1;
        loggerTime.reserve(count);
        loggerTemp.reserve(count);
        for (int i = 0; i < count; ++i) {
            double v = y0.at(i);
            if (m > 0)
                v += polynomial(settings->calCoeff, m, y0.at(i));
            loggerTemp.append(v);
            loggerTime.append(x0.at(i));
            // A second series shorter than the first stops where it ends.
            if (y1 && i < y1->size()) {
                // The line gives a correction, not the corrected value: a reading of 50 with C0 =
                // 1 and C1 = 0.02 becomes 50 + 1 + 1 = 52.
                double w = y1->at(i);
                if (asFound)
                    w += settings->calCoeffHumC0 + settings->calCoeffHumC1 * w;
                loggerHum.append(w);
            }
        }
    }
    TrimLoggerToRef(recording);

    if (loggerTime.isEmpty() || refTime.isEmpty())
        return 0;
    // Taken from the first two samples and cut to an integer, so the reference is treated as
    // evenly spaced.
    refStep = refTime.size() >= 2 ? int(refTime.at(1) - refTime.at(0)) : 0;
    int lag = 0;
    // Without Sync the lag is not used.
    if (settings && settings->calRepAutoSync) {
        // Changes from sample to sample are compared instead of the values, so a constant
        // difference between logger and reference does not affect the match. The lag counts list
        // positions, which presumes the same sampling interval in both series.
        const int refCount = std::min(refTime.size(), refTemp.size());
        const int logCount = std::min(loggerTime.size(), loggerTemp.size());
        std::vector<double> dRef(size_t(std::max(0, refCount - 1)));
        std::vector<double> dLog(size_t(std::max(0, logCount - 1)));
        for (size_t i = 0; i < dRef.size(); ++i)
            dRef[i] = refTemp.at(int(i) + 1) - refTemp.at(int(i));
        for (size_t i = 0; i < dLog.size(); ++i)
            dLog[i] = loggerTemp.at(int(i) + 1) - loggerTemp.at(int(i));
        lag = BestLag(dRef.data(), int(dRef.size()), dLog.data(), int(dLog.size()));
    }
    // Turns positions into time with the sign reversed: a lag of 3 at a step of 10 gives -30.
    syncOffset = (settings && settings->calRepAutoSync) ? -(lag * refStep) : 0;
    qDebug("syncOffset: %d", syncOffset);
    return syncOffset;
}

// Moves the manual shift by one reference step as found by CalculateOffset; repeated calls add up,
// and a direction other than -1 or 1 changes nothing.
void CCalReport::ShiftRef(int direction)
{
    if (direction == -1)
        refShift -= refStep;
    else if (direction == 1)
        refShift += refStep;
}

// Fits the enabled set points, temperature first and then humidity, and writes the adjusted values
// back into the areas. Returns the number of temperature points, even when the fit fails; humidity
// does not enter the count.
int CCalReport::CalculateAdjust(settingStruct* settings)
{
    if (!settings)
        return 0;
    CCal* cal = mainApp ? mainApp->cal : nullptr;
    CCal ownCal;
    if (!cal)
        cal = &ownCal;

    // An area without a logger window has no logger mean to fit.
    auto fitted = [](const QList<calAreaStruct>& sorted) {
        QList<calAreaStruct> kept;
        for (const calAreaStruct& a : sorted)
            if (HasLoggerWindow(a) && kept.size() < kMaxPoints)
                kept.append(a);
        return kept;
    };
    // Marks areas (with a window, among the first 32) that match a fitted point; the last match wins.
    auto mark = [](QList<calAreaStruct>* areas, int points, const double* ref, const double* adj, bool humidity) {
        const int count = std::min(int(areas->size()), kMaxPoints);
        for (int i = 0; i < count; ++i) {
            calAreaStruct& a = (*areas)[i];
            if (!HasLoggerWindow(a))
                continue;
            // Exact comparison works because the reference points were filled from the same
            // refMean values.
            for (int k = 0; k < points; ++k) {
                if (ref[k] != a.refMean)
                    continue;
                a.adjusted = true;
                a.loggerAdj = a.loggerMean + adj[k];
                a.newErr = std::fabs(a.refMean - a.loggerAdj);
                // The certificate decides by the first area whether it prints adjusted values.
                if (humidity)
                    (*areas)[0].adjusted = true;
            }
        }
    };

    const QList<calAreaStruct> sorted = fitted(SortCal(&calArea, &calAreaEnable));
    // calNbPoint is also the fill index, and the limit in fitted keeps it inside the arrays.
    settings->calNbPoint = 0;
    for (const calAreaStruct& a : sorted) {
        settings->calRef[settings->calNbPoint] = a.refMean;
        settings->calLogg[settings->calNbPoint] = a.loggerMean;
        ++settings->calNbPoint;
    }
    // New points: the fit is made from them whatever a loaded file lacked.
    settings->calPointsMissing = false;
    // A fit that was not made leaves another run's corrections in the settings.
    if (cal->CalculatePolyReg(settings))
        mark(&calArea, settings->calNbPoint, settings->calRef, settings->calAdj, false);

    if (!calAreaHum.isEmpty()) {
        const QList<calAreaStruct> sortedHum = fitted(SortCal(&calAreaHum, &calAreaHumEnable));
        settings->calNbPointHum = 0;
        for (const calAreaStruct& a : sortedHum) {
            settings->calRefHum[settings->calNbPointHum] = a.refMean;
            settings->calLoggHum[settings->calNbPointHum] = a.loggerMean;
            ++settings->calNbPointHum;
        }
        settings->calPointsMissingHum = false;
        if (cal->CalculateLinearReg(settings))
            mark(&calAreaHum, settings->calNbPointHum, settings->calRefHum, settings->calAdjHum, true);
    }
    return settings->calNbPoint;
}

// Keeps the current areas and fit as the internal or ambient pass of a high-temperature recording.
// The one channel shown decides which; with both or neither shown nothing is stored.
void CCalReport::SaveSettingsHT(loggerStruct* recording, settingStruct* settings)
{
    if (!recording || !settings || !HighTemperature(recording->strName))
        return;
    calTabCoefStruct* target = nullptr;
    const char* name = nullptr;
    if (recording->showChannel1 && !recording->showChannel2) {
        calAreaIntHT = calArea;
        calAsFoundIntHT = calAsFound;
        target = &settings->calTabCoefIntHT;
        name = "calTabCoefIntHT";
    } else if (!recording->showChannel1 && recording->showChannel2) {
        calAreaAmbientHT = calArea;
        calAsFoundAmbientHT = calAsFound;
        target = &settings->calTabCoefAmbientHT;
        name = "calTabCoefAmbientHT";
    } else {
        return;
    }
    // The arrays are copied at full length, whatever calNbPoint says, so entries past the fitted
    // points travel along.
    target->calNbPoint = settings->calNbPoint;
    std::copy_n(settings->calRef, kMaxPoints, target->calRef);
    std::copy_n(settings->calLogg, kMaxPoints, target->calLogg);
    std::copy_n(settings->calCoeff, kMaxPoints, target->calCoeff);
    std::copy_n(settings->calAdj, kMaxPoints, target->calAdj);
    std::copy_n(settings->calNewErr, kMaxPoints, target->calNewErr);
    std::copy_n(settings->calNewVal, kMaxPoints, target->calNewVal);
    for (int k = 0; k < kMaxTerms; ++k)
        qDebug("========>%s.calLogg[%d]=%f", name, k, target->calLogg[k]);
}
