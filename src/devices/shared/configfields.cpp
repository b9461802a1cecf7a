/*
 * Turns the numbers of a logger's image into the texts and editor values that stand for them, and
 * back. The functions are static and keep no state beyond the constant date of a zero duration.
 * Durations are formatted as dates counted from that origin and then trimmed as strings, with
 * extra letter corrections for language 2. A password is stored in two steps: storePassword in the
 * header clears the field, then storeCoded fills it.
 */
#include "configfields.h"

#include "loggerclock.h"
#include "loggercodes.h"

#include <QtGlobal>
#include <cmath>

const QDate& ConfigFields::durationOrigin()
{
    static const QDate origin(2000, 1, 1);
    return origin;
}

QDateTime ConfigFields::timeOfDay(qint64 seconds)
{
    // The second modulo lifts a negative remainder into 0..86399: -1 becomes 86399 (23:59:59), and
    // 90000 becomes 3600 (01:00:00).
    const qint64 s = ((seconds % 86400) + 86400) % 86400;
    return QDateTime(durationOrigin(), QTime(0, 0).addSecs(static_cast<int>(s)));
}

qint16 ConfigFields::toHundredths(double v)
{
    // The small nudge keeps values such as 89.6 °F (exactly 32 °C) from losing a
    // hundredth to binary rounding.
    double h = v * 100.0;
    h += h >= 0 ? 1e-6 : -1e-6;
    h = std::trunc(h);
    // Clamped before the cast, because converting a double outside the range of qint16 is
    // undefined: 400.0 gives 40000 and is stored as 32767.
    return static_cast<qint16>(qBound(-32768.0, h, 32767.0));
}

double ConfigFields::toDisplay(double celsius, bool fahrenheit)
{
    return fahrenheit ? celsius * 9 / 5 + 32 : celsius;
}

double ConfigFields::toCelsius(double display, bool fahrenheit)
{
    return fahrenheit ? (display - 32) * 5 / 9 : display;
}

QString ConfigFields::durationMaxText(qint32 seconds, const QString& format, int language)
{
    QString text = LoggerClock::secondsToDuration(seconds).toString(format);
    if (language == 2 && !text.isEmpty())
        text[text.size() - 1] = QLatin1Char('s');
    text += QStringLiteral(" max.)");
    text.remove(0, 1);
    return QStringLiteral("(=") + text;
}

QString ConfigFields::stopDelayText(quint32 seconds, bool known, const QString& format, int language)
{
    QString text;
    if (language == 2) {
        if (known)
            text = LoggerClock::secondsToDuration(static_cast<int>(seconds)).toString(format);
        // An unknown duration leaves the text empty, which every step from here on accepts. An "S"
        // at the very end also becomes "h" here, so the last letter must be set to "s" after the
        // replacements, not before.
        text.replace(QLatin1Char('S'), QLatin1Char('h'))
            .replace(QLatin1Char('M'), QLatin1Char('m'))
            .replace(QLatin1Char('T'), QLatin1Char('d'));
        if (!text.isEmpty())
            text[text.size() - 1] = QLatin1Char('s');
    } else if (known) {
        text = LoggerClock::secondsToDuration(static_cast<int>(seconds))
                   .toString(QStringLiteral("yyyy'd' hh'h'mm'm'ss's'"));
    }
    text.remove(0, 1);
    return text;
}

QString ConfigFields::unitLettersBack(QString text)
{
    text.replace(QLatin1Char('S'), QLatin1Char('h')).replace(QLatin1Char('M'), QLatin1Char('m')).replace(QLatin1Char('T'), QLatin1Char('d'));
    if (!text.isEmpty())
        text[text.size() - 1] = QLatin1Char('s');
    return text;
}

QString ConfigFields::volts(int vBatt)
{
    return QString::asprintf("%3.2fV", vBatt / 100.0);
}

QString ConfigFields::voltsAndResistance(int vBatt, int resistance, int percent)
{
    return QString::asprintf("%3.2fV / %3.2f", vBatt / 100.0, resistance / 100.0) + QChar(0x03A9) +
           QString::asprintf(" = %d%%", percent);
}

void ConfigFields::storeCoded(char* field, int size, const QString& password)
{
    const QByteArray coded = LoggerCodes::EncodePassword(password);
    const int nul = coded.indexOf('\0');
    // At most size - 1 bytes are copied and no terminator is written; the field ends in 0 only
    // because storePassword has cleared it first.
    const int len = qMin(nul < 0 ? coded.size() : nul, size - 1);
    std::memcpy(field, coded.constData(), size_t(len));
}

QString ConfigFields::latin1Text(const char* field, int size)
{
    // The length is bounded by the field, so a full field without a terminating NUL is read whole
    // and not beyond.
    const int len = static_cast<int>(qstrnlen(field, static_cast<uint>(size)));
    return QString::fromLatin1(field, len);
}

bool ConfigFields::endsWithAny(const QString& text, std::initializer_list<const char*> endings)
{
    for (const char* e : endings)
        if (text.endsWith(QLatin1String(e)))
            return true;
    return false;
}

bool ConfigFields::containsAny(const QString& text, std::initializer_list<const char*> parts)
{
    for (const char* p : parts)
        if (text.contains(QLatin1String(p)))
            return true;
    return false;
}

void ConfigFields::setBit(LeU32& word, quint32 bit, bool on)
{
    // The argument is a mask, not a bit number; a mask of several bits sets or clears them
    // together.
    word = on ? (word | bit) : (word & ~bit);
}

void ConfigFields::setBit(LeU16& word, quint16 bit, bool on)
{
    word = on ? quint16(word | bit) : quint16(word & ~bit);
}
