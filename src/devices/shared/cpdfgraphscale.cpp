#include "cpdfgraphscale.h"

#include <cmath>

namespace {

// Step and centre of an axis of `divisions` divisions around lo..hi; the step
// table rises by one every twelve units of spread (ten for humidity).
CPdfGraphScale::Axis centred(int lo, int hi, int divisions, int wide)
{
    const int d = hi - lo;
    CPdfGraphScale::Axis a;
    if (d < wide) {
        const int unit = divisions == 12 ? 12 : 10;
        a.step = d >= 4 * unit + 1 ? 5 : d >= 3 * unit + 1 ? 4 : d >= 2 * unit + 1 ? 3 : d >= unit + 1 ? 2 : 1;
        int mid = (hi + lo) / 2;
        mid -= mid % a.step;  // C remainder: takes the sign of mid
        a.min = mid - divisions / 2 * a.step;
        a.max = a.min + divisions * a.step;
        return a;
    }
    a.min = lo;
    a.max = hi;
    a.step = d / divisions;
    return a;
}

}  // namespace

int CPdfGraphScale::lowBound(int minHundredths)
{
    return int(std::floor(minHundredths / 100.0));
}

int CPdfGraphScale::highBound(int maxHundredths)
{
    return maxHundredths > 0 ? int(std::ceil(maxHundredths / 100.0)) : int(std::floor(maxHundredths / 100.0));
}

CPdfGraphScale::Axis CPdfGraphScale::fixedAxis(int low, int high)
{
    return {low, high, (high - low) / 12};
}

CPdfGraphScale::Axis CPdfGraphScale::temperatureAxis(int lo, int hi, bool fahrenheit)
{
    if (fahrenheit) {
        lo = int(lo * 9.0 / 5.0 + 32.0);
        hi = int(hi * 9.0 / 5.0 + 32.0);
    }
    Axis a = centred(lo, hi, 12, 59);
    if (hi - lo >= 59 && lo + 12 * a.step < hi) {
        ++a.step;
        a.max = lo + 12 * a.step;
    }
    return a;
}

CPdfGraphScale::Axis CPdfGraphScale::humidityAxis(int lo, int hi)
{
    return centred(lo, hi, 10, 51);
}

CPdfGraphScale::Axis CPdfGraphScale::humidityAxisInRange(int lo, int hi, int rangeLow, int rangeHigh)
{
    if (hi - lo < 51)
        return centred(lo, hi, 10, 51);
    return {rangeLow, rangeHigh, (rangeHigh - rangeLow) / 10};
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
