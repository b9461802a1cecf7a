#include "cpdfgraphscale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

int floorDiv(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

// The axis must hold lo..hi, its labels min + i x step must name its ticks: min and
// max are multiples of the step, max = min + divisions x step. The step grows until
// such an axis holds the data.
CPdfGraphScale::Axis holding(int lo, int hi, int divisions, int step)
{
    CPdfGraphScale::Axis a;
    a.step = std::max(step, 1);
    for (;; ++a.step) {
        if (qint64(a.step) * divisions < qint64(hi) - lo)
            continue;
        // The multiple of the step nearest the data's centre.
        const int mid = floorDiv(lo + (hi - lo) / 2 + a.step / 2, a.step) * a.step;
        a.min = mid - divisions / 2 * a.step;
        // Whole steps toward the data: down when the top falls short, up when the bottom lies below lo.
        if (a.min + divisions * a.step < hi)
            a.min += (hi - (a.min + divisions * a.step) + a.step - 1) / a.step * a.step;
        if (a.min > lo)
            a.min -= (a.min - lo + a.step - 1) / a.step * a.step;
        if (a.min + divisions * a.step >= hi) {
            a.max = a.min + divisions * a.step;
            return a;
        }
    }
}

// Step and centre of an axis of `divisions` divisions around lo..hi; the step
// table rises by one every twelve units of spread (ten for humidity). The centre is
// rounded to a multiple of the step; where that leaves data outside, the axis moves
// or its step grows.
CPdfGraphScale::Axis centred(int lo, int hi, int divisions, int wide)
{
    const qint64 d = qint64(hi) - lo;
    CPdfGraphScale::Axis a;
    if (d < wide) {
        const int unit = divisions == 12 ? 12 : 10;
        a.step = d >= 4 * unit + 1 ? 5 : d >= 3 * unit + 1 ? 4 : d >= 2 * unit + 1 ? 3 : d >= unit + 1 ? 2 : 1;
        int mid = int((qint64(hi) + lo) / 2);
        mid -= mid % a.step;  // C remainder: takes the sign of mid
        a.min = mid - divisions / 2 * a.step;
        a.max = a.min + divisions * a.step;
        if (a.min <= lo && a.max >= hi)
            return a;
        return holding(lo, hi, divisions, a.step);
    }
    // A wide spread starts at its minimum; the step is rounded up so the last tick
    // reaches the maximum.
    const qint64 step = std::max<qint64>(1, (qint64(hi) - lo + divisions - 1) / divisions);
    const qint64 max = lo + divisions * step;
    if (max > std::numeric_limits<int>::max())
        return {lo, hi, int((qint64(hi) - lo) / divisions)};
    return {lo, int(max), int(step)};
}

}  // namespace

int CPdfGraphScale::lowBound(int minHundredths)
{
    return int(std::floor(minHundredths / 100.0));
}

int CPdfGraphScale::highBound(int maxHundredths)
{
    // Up for a maximum below 0 as well: -18.20 has the bound -18, not -19 under it.
    return int(std::ceil(maxHundredths / 100.0));
}

CPdfGraphScale::Axis CPdfGraphScale::fixedAxis(int low, int high, int divisions)
{
    if (high <= low || divisions <= 0)
        return {low, high, divisions > 0 ? int((qint64(high) - low) / divisions) : 0};
    // The step is rounded up so that the last label names the top of the axis.
    const qint64 step = (qint64(high) - low + divisions - 1) / divisions;
    const qint64 max = low + divisions * step;
    if (max > std::numeric_limits<int>::max())
        return {low, high, int((qint64(high) - low) / divisions)};
    return {low, int(max), int(step)};
}

CPdfGraphScale::Axis CPdfGraphScale::temperatureAxis(int lo, int hi, bool fahrenheit)
{
    if (fahrenheit) {
        // Outward, so that the converted bounds still hold the data.
        lo = int(std::floor(lo * 9.0 / 5.0 + 32.0));
        hi = int(std::ceil(hi * 9.0 / 5.0 + 32.0));
    }
    return centred(lo, hi, 12, 59);
}

CPdfGraphScale::Axis CPdfGraphScale::humidityAxis(int lo, int hi)
{
    return centred(lo, hi, 10, 51);
}

CPdfGraphScale::Axis CPdfGraphScale::humidityAxisInRange(int lo, int hi, int rangeLow, int rangeHigh)
{
    if (hi - lo < 51 || rangeHigh <= rangeLow)
        return centred(lo, hi, 10, 51);
    // The sensor range, widened to data beyond it.
    return fixedAxis(std::min(lo, rangeLow), std::max(hi, rangeHigh), 10);
}

int CPdfGraphScale::height(int v, const Axis& axis, int graphHeight)
{
    const int range = (axis.max - axis.min) * 100;
    if (range == 0)
        return 0;
    return int(double(graphHeight) * (v - axis.min * 100) / range);
}

int CPdfGraphScale::fahrenheitHundredths(int celsiusHundredths)
{
    return (celsiusHundredths / 100 * 9 / 5 + 32) * 100;
}

CPdfGraphScale::Histogram CPdfGraphScale::histogram(const QList<double>& values, int first, int end,
                                                    const Axis& axis, int barLength, bool noRecords,
                                                    const QString& unit)
{
    Histogram h;
    const int w = axis.step * 50;
    const int base = axis.min * 100;
    if (w > 0) {
        for (int i = qMax(0, first); i < qMin(end, values.size()); ++i) {
            const int b = (int(values.at(i) * 100) - base) / w;
            if (b >= 1 && b <= 23)
                ++h.bins[b];
        }
    }
    int most = 0, top = 0;
    for (int b = 0; b < 24; ++b) {
        if (h.bins[b] > most)
            most = h.bins[b], top = b;
    }
    for (int& bin : h.bins)
        // 64 bits: a damaged bar length times a full bar passes the int range.
        bin = most == 0 ? 0 : qint16(qint64(barLength) * bin / most);
    h.maxText = QString::asprintf("Max. #%d", most);
    if (noRecords) {
        h.rangeText = QStringLiteral(" ");
        return h;
    }
    const int lo = top * w + base;
    const int hi = lo + w;
    // Whole units truncate toward zero, so a bound between -1 and 0 needs its own minus.
    auto bound = [](int v) {
        const QString sign = v >= 10 ? QStringLiteral("+") : v < 0 && v > -100 ? QStringLiteral("-") : QString();
        return QStringLiteral("%1%2.%3").arg(sign).arg(v / 100).arg(qAbs(v / 10 % 10));
    };
    h.rangeText = bound(lo) + QLatin1Char('/') + bound(hi) + unit;
    return h;
}
