#pragma once
// Numbers as every view, export and report prints them: a value that prints as zero
// prints without a sign ("-0.00" is "0.00"), so one number reads one way everywhere.
#include <QString>

#include <cmath>
#include <cstdio>

namespace NumberText
{
// v, or 0.0 where v printed with that many decimals would show only zeros.
inline double unsignedZero(double v, int decimals)
{
    // Only a negative value nearer zero than one unit of the last place shown can.
    if (!std::signbit(v) || !(v > -1.0))
        return v;
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    for (const char* c = text; *c; ++c) {
        if (*c >= '1' && *c <= '9')
            return v;
    }
    return 0.0;
}

// Fixed-point text with that many decimals, its zero unsigned.
inline QString fixed(double v, int decimals) { return QString::number(unsignedZero(v, decimals), 'f', decimals); }

// A figure kept in whole hundredths (of a degree C, of %RH) in the unit shown: a
// temperature shown in Fahrenheit is converted once, from the exact hundredths, so that
// every view that prints the figure rounds one number. Two decimals of it are exact in
// Celsius and never a half in Fahrenheit (x 9/5 leaves an even thousandth): every
// rounding gives the same text.
inline double fromHundredths(int hundredths, bool toFahrenheit)
{
    const double v = hundredths / 100.0;
    return toFahrenheit ? v * 9.0 / 5.0 + 32.0 : v;
}
}  // namespace NumberText
