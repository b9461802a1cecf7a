/*
 * Exchanges commands and live values with a logger through one text file in the folder of its data
 * file. zoneNow() yields wall-clock time in the form clockCommand() takes, and write() puts a
 * command into the file. readLive() cuts the file's text at the first NUL, turns the unit marks
 * into TABs and splits the rest into temperature, humidity and clock; clockInStep() can then
 * compare that clock with the present. Apart from the constant markers no state is kept here:
 * results go into the caller's Live.
 */
#include "loggercommands.h"

#include "clock.h"
#include "loggerfiles.h"
#include "volumelimits.h"

#include <QDebug>
#include <QStringList>
#include <QTimeZone>

// The literal is in two parts because a hexadecimal escape takes in every hexadecimal digit after
// it: "\xB0260" would be a single escape.
const LoggerCommands::Markers LoggerCommands::MultiSensorLcd{"\xC2\xB0" "260", true};
// The doubled backslash makes this four characters of text, not the octal escape for one byte.
const LoggerCommands::Markers LoggerCommands::MultiUse{"\\260", false};
const LoggerCommands::Markers LoggerCommands::SingleSensorLcd{"\\260", false, true};

QString LoggerCommands::commandFile(const QString& dataFilePath)
{
    // Without a slash lastIndexOf() gives -1, so the folder part is empty and the name is
    // relative.
    return dataFilePath.left(dataFilePath.lastIndexOf(QLatin1Char('/')) + 1) + QLatin1String("CMD.TXT");
}

bool LoggerCommands::write(const QString& dataFilePath, const QString& command)
{
    QByteArray bytes = command.toLatin1();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return LoggerFiles::write(commandFile(dataFilePath), bytes);
}

QString LoggerCommands::clockCommand(const QDateTime& now)
{
    // Each field is plain binary in hexadecimal, not BCD, with Monday as day 1: Friday 2024-03-15
    // 14:30:05 gives ".310E1E05050F0318".
    return QString::asprintf(".%02X%02X%02X%02X%02X%02X%02X%02X\r\n", 0x31, now.time().hour(), now.time().minute(),
                             now.time().second(), now.date().dayOfWeek(), now.date().day(), now.date().month(),
                             now.date().year() - 2000);
}

QDateTime LoggerCommands::zoneNow(const QString& zoneId)
{
    const QTimeZone zone(zoneId.toLatin1());
    if (!zone.isValid())
        return Clock::now();
    // The result is labelled local time but carries the zone's fields, so it is no true instant
    // unless both zones agree; clockInStep() reads such fields in the zone again.
    const QDateTime inZone = Clock::nowUtc().toTimeZone(zone);
    // The zone's wall-clock fields, as the logger keeps them.
    return QDateTime(inZone.date(), inZone.time(), Qt::LocalTime);
}

void LoggerCommands::readLive(const QString& dataFilePath, const Markers& markers, bool displayCelsius, Live* live)
{
    QByteArray bytes;
    // Through LoggerFiles, so that a refusal is there to be said (lastRefusal()).
    if (!LoggerFiles::read(commandFile(dataFilePath), VolumeLimits::CommandFile, &bytes)) {
        // Nothing read: no text of an earlier read is left to pass for this one.
        live->cmdText.clear();
        return;
    }
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    live->cmdText = QString::fromLatin1(bytes);
    const QString degree = QString::fromLatin1(markers.degree);
    const bool letter = markers.letterNeedsSeparator
                            ? live->cmdText.contains(QLatin1String("C  ")) || live->cmdText.contains(QLatin1String("C\t"))
                            : live->cmdText.contains(QLatin1Char('C'));
    // Without a marker only cmdText is new; the values, their texts and the clock stay as they
    // were.
    if (!live->cmdText.contains(degree) && !letter)
        return;
    QString text = live->cmdText;
    text.replace(degree + QLatin1Char('C'), QLatin1String("\t"));
    text.replace(degree + QLatin1Char('F'), QLatin1String("\t"));
    if (markers.joinPlusMinus)
        text.replace(QLatin1String("+-"), QLatin1String("-"));
    text.replace(QLatin1Char('C'), QLatin1Char('\t'));
    text.remove(QLatin1Char('%'));
    const QStringList fields = text.trimmed().split(QLatin1Char('\t'));
    live->tempText.clear();
    if (!fields.isEmpty()) {
        live->temp = fields[0].toDouble();
        live->tempText = formatTemp(live->temp, displayCelsius);
    }
    live->humText.clear();
    if (fields.size() >= 2) {
        if (!fields[1].isEmpty()) {
            live->hum = fields[1].toDouble();
            live->humText = formatHum(live->hum);
        }
        // The clock is the last field. Its two-digit year follows the last slash, so "15/03/24
        // 14:30:05" becomes "15/03/2024 14:30:05"; text of another form gives an invalid clock.
        QString clock = fields.last();
        const int slash = clock.lastIndexOf(QLatin1Char('/'));
        if (slash >= 0)
            clock.insert(slash + 1, QLatin1String("20"));
        live->clock = QDateTime::fromString(clock, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
}

bool LoggerCommands::clockInStep(const QDateTime& loggerClock, const QString& zoneId)
{
    const QTimeZone zone(zoneId.toLatin1());
    QDateTime now, logger;
    if (zone.isValid()) {
        now = Clock::nowUtc().toTimeZone(zone);
        // A clock not yet in the zone keeps its date and time fields and only gets the zone
        // attached; converting it would shift the hour.
        logger = loggerClock.timeZone() == zone ? loggerClock : QDateTime(loggerClock.date(), loggerClock.time(), zone);
    } else {
        // Without a valid zone the clock was set in local time.
        now = Clock::now();
        logger = loggerClock;
    }
    if (!logger.isValid() || !now.isValid())
        return false;
    return qAbs(logger.secsTo(now)) < 3;
}

QString LoggerCommands::formatTemp(double celsius, bool displayCelsius)
{
    const double t = displayCelsius ? celsius : celsius * 9.0 / 5.0 + 32.0;
    // The fixed plus sign makes -5 come out as "+-5.00", which the next step turns into "-5.00".
    QString text = QString::asprintf("+%3.2f", t);
    text.replace(QLatin1String("+-"), QLatin1String("-"));
    return text + (displayCelsius ? QString::fromUtf8("°C") : QString::fromUtf8("°F"));
}

QString LoggerCommands::formatHum(double humidity)
{
    return QString::asprintf("%3.2f%%", humidity);
}
