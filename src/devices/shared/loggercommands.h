#pragma once
// The command file "CMD.TXT" of an LCD or multi-use logger volume: commands are
// written over its start, and the logger answers with a live line of values and its
// clock. Models differ only in how the line marks degrees.
#include <QDateTime>
#include <QString>

class LoggerCommands
{
public:
    // How a model's live line marks a temperature.
    struct Markers
    {
        const char* degree;  // one character per byte
        bool joinPlusMinus;  // "+-" in the line stands for "-"
        // A "C" marks a temperature only when blanks or a TAB follow it (a command
        // left over the line may hold a "C" among its hexadecimal digits).
        bool letterNeedsSeparator = false;
    };
    // The degree sign as its UTF-8 bytes followed by "260".
    static const Markers MultiSensorLcd;
    // A backslash followed by "260".
    static const Markers MultiUse;
    // As the multi-use loggers, but a bare "C" is no marker; the line holds one value.
    static const Markers SingleSensorLcd;

    // What a read of the live line leaves: the whole text, and the values and clock
    // when the line holds a marker (else those keep their earlier values).
    struct Live
    {
        QString cmdText;
        double temp = 0, hum = 0;
        QString tempText, humText;
        QDateTime clock;
    };

    // "CMD.TXT" in the folder of a file on the volume.
    static QString commandFile(const QString& dataFilePath);
    // Writes the command's Latin-1 bytes over the start of the command file; what
    // the logger wrote beyond them stays (LoggerFiles::write).
    static bool write(const QString& dataFilePath, const QString& command);
    // The clock command for a wall-clock time.
    static QString clockCommand(const QDateTime& wallClock);
    // Now in the zone's wall-clock time, or local time without a valid zone.
    static QDateTime zoneNow(const QString& zoneId);
    // Reads the live line into *live; an unreadable file, or one larger than a command
    // file can be, leaves an empty text.
    static void readLive(const QString& dataFilePath, const Markers& markers, bool displayCelsius, Live* live);
    // The same for a driver that keeps the live values in its members cmdText,
    // liveTemp, liveHum, liveTempText, liveHumText and loggerClock.
    template <typename Driver>
    static void readLiveInto(Driver* d, const QString& dataFilePath, const Markers& markers, bool displayCelsius)
    {
        Live live{d->cmdText, d->liveTemp, d->liveHum, d->liveTempText, d->liveHumText, d->loggerClock};
        readLive(dataFilePath, markers, displayCelsius, &live);
        d->cmdText = live.cmdText;
        d->liveTemp = live.temp;
        d->liveHum = live.hum;
        d->liveTempText = live.tempText;
        d->liveHumText = live.humText;
        d->loggerClock = live.clock;
    }
    // The logger clock differs from now, in the zone, by less than 3 s.
    static bool clockInStep(const QDateTime& loggerClock, const QString& zoneId);

    static QString formatTemp(double celsius, bool displayCelsius);
    static QString formatHum(double humidity);
};
