// The value texts of the data section's rows.
#include "valuetexts.h"

#include "numbertext.h"

#include <charconv>

QString ValueTexts::fixed(double v)
{
    v = NumberText::unsignedZero(v, 2);
    char buffer[64];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 2);
    // A value too long for the buffer, such as 1e300, is formatted here instead.
    if (r.ec != std::errc())
        return QString::asprintf("%5.2f", v);
    const int len = int(r.ptr - buffer);
    // Blanks fill the left up to five letters: 1.5 gives 1.50, so one blank precedes it.
    QString s(qMax(len, 5), QLatin1Char(' '));
    QChar* out = s.data() + (s.size() - len);
    for (int i = 0; i < len; ++i)
        out[i] = QLatin1Char(buffer[i]);
    return s;
}
