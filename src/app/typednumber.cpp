#include "typednumber.h"

#include "startup.h"

#include <QLocale>
#include <cmath>

namespace TypedNumber {

QChar DecimalSign(int language)
{
    return LanguageLocale(language).decimalPoint();
}

bool Read(const QString& text, int language, double* value)
{
    QString t = text.trimmed();
    const QChar sign = DecimalSign(language);
    if (sign != QLatin1Char('.')) {
        // Both signs in one text cannot be one number.
        if (t.contains(QLatin1Char('.')) && t.contains(sign))
            return false;
        t.replace(sign, QLatin1Char('.'));
    }
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = c.toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

double ReadOrZero(const QString& text, int language)
{
    double v = 0.0;
    return Read(text, language, &v) ? v : 0.0;
}

}  // namespace TypedNumber
