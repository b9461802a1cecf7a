#include "cpdf.h"

#include "cmainapp.h"
#include "numbertext.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// Signed number forms are written with a literal "+" before the conversion; a
// negative value then reads "+-", which becomes "-".
// A value that prints as zero prints as zero does, "+0.00", whatever its sign.
QString signedText(const char* format, double value)
{
    QString text = QString::asprintf(format, value);
    if (text.contains(QLatin1String("+-")) && !text.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        text = QString::asprintf(format, 0.0);
    return text.replace(QLatin1String("+-"), QLatin1String("-"));
}

// Date-time formats in the C locale: durations are digits whatever the user's locale.
QString durationText(const QDateTime& duration, const char* format)
{
    return QLocale::c().toString(duration, QLatin1String(format));
}

// A duration of a day or more: its days (the years from 2000) with every digit, at
// least two, then its time of day.
QString daysText(const QDateTime& duration)
{
    return QString::number(duration.date().year() - 2000).rightJustified(2, QLatin1Char('0')) +
           durationText(duration, "'d' hh:mm:ss");
}

}  // namespace

double CPdf::C2F(double celsius) const
{
    // Without an application object the writer's unit is Celsius.
    return app ? app->C2F(celsius) : celsius;
}

QString CPdf::FormatTempToString(short hundredths) const
{
    return signedText("+%3.2f", NumberText::fromHundredths(hundredths, !Settings().modeCelsius));
}

QString CPdf::FormatDoubleTempToString(double celsius) const
{
    return signedText("+%7.4f", C2F(celsius)).remove(QLatin1Char(' '));
}

QString CPdf::FormatHumToString(short hundredths) const
{
    return signedText("+%3.2f", NumberText::fromHundredths(hundredths, false));
}

QString CPdf::FormatLightToString(short value) const
{
    return QString::asprintf("%5u", unsigned(quint16(value)));
}

QString CPdf::FormatDateTimeToString(QDateTime duration) const
{
    if (duration.date().year() == 2000) {
        const QTime t = duration.time();
        return durationText(duration, t.hour() != 0 || t.minute() != 0 ? "hh:mm:ss" : "s' sec'");
    }
    return daysText(duration);
}

QString CPdf::FormatDateTimeToStringFull(QDateTime duration) const
{
    const int year = duration.date().year();
    if (year == 2000)
        return durationText(duration, "'    'hh:mm:ss");
    return daysText(duration);
}

QString CPdf::FormatDelay(int seconds, int multiplier) const
{
    // 64-bit product: long delays times large intervals do not wrap.
    const qint64 s = qint64(seconds) * multiplier;
    const qint64 days = s / 86400;
    const qint64 hours = s % 86400 / 3600;
    const qint64 minutes = s % 86400 % 3600 / 60;
    const qint64 secs = s % 86400 % 3600 % 60;
    if (s >= 86400 || s <= -86400)
        return QString::asprintf("%02lldd %02lld:%02lld:%02lld", days, hours, minutes, secs);
    return QString::asprintf("%02lld:%02lld:%02lld", hours, minutes, secs);
}

QString CPdf::ReportUnit(QString text)
{
    for (const char* letter : {"C", "F"})
        if (text.endsWith(QLatin1Char('\\') + QLatin1String(letter)))
            return text.replace(text.size() - 2, 1, QStringLiteral("\u00B0"));
    return text;
}
