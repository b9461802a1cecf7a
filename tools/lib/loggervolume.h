#pragma once
// Lays out the volume of a multi-sensor LCD, single-sensor LCD or multi-use logger as a real folder: the data file
// (memory image as header, then the recorded words big-endian, unwritten words
// 0xFFFF), "CMD.TXT" with a live line, and the logger's PDF. Plays the firmware's
// side of "CMD.TXT": takes the command written over the start of the file and
// writes the live line and the logger clock back.
#include "v7lcdimage.h"
#include "v7lcdmuimage.h"
#include "v7muimage.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>

class LoggerVolume
{
public:
    struct Params
    {
        QString label = "v7LcdMu";   // volume folder name
        QString model = "v7LcdMu";   // ends "H": temperature and humidity; multi-use: see isMultiUse
        QString serial = "A1234567";
        QString fileName;            // default: serial + ".VTD"
        quint8 hardware = 6;
        quint8 firmware = 3;
        quint32 interval = 60;
        QDateTime start = QDateTime(QDate(2024, 3, 15), QTime(14, 45, 30));
        bool stopped = true;         // status bit 6 with a valid stop time
        QVector<double> temperatures;  // degrees C, one per sample
        QVector<double> humidities;    // %RH, one per sample (humidity models); ambient degrees C on "HT"
        QVector<double> lights;        // lux, one per sample (multi-sensor LCD models ending "L")
        QString description = "Demo logger";
        quint8 timeZone = 0;           // image code: bits 4-7 hours, 0-1 quarters, 2 west, 3 summer
        QVector<quint16> bookmarks;    // record indexes; the image keeps the first eight
        int bookmarkCount = -1;        // the count byte; -1: the number of bookmarks
        // Alarm levels per channel (temperature, humidity or ambient, light): bits 0-3
        // enable HH, H, L, LL; thresholds in degrees C, %RH or lux, in that order.
        quint16 levels[3] = {0, 0, 0};
        QVector<double> thresholds[3] = {{32, 30, 20, 18}, {90, 80, 20, 10}, {1000, 800, 20, 10}};
        QVector<quint16> rawWords;     // recorded words as they stand; replaces the samples
        quint32 statusBits = 0;        // status bits set on top of the model's own
        int capacityWords = 2048;      // data file room for words (nbRecMax)
        double liveTemp = 21.5;
        double liveHum = 45.2;
    };

    // Multi-use models: "v7", "v7Mu", "v7MuH", their "V5" forms and the high-temperature
    // models (name ending "HT" or "HR Peak T").
    static bool isMultiUse(const QString& model);
    static v7MuImage multiUseImage(const Params& p);
    // Recorded words of a multi-use logger, coded as the image's decoding path reads them.
    static QVector<quint16> multiUseWords(const Params& p, const v7MuImage& image);
    // Whether the model's words hold every temperature given (hundredths in 14-bit or,
    // on the high-temperature model and the sixth generation, 15-bit two's complement:
    // -163.84 to +163.83 degrees C); false, with why, for the first one they cannot.
    static bool multiUseHolds(const Params& p, QString* error = nullptr);
    // 1,024-byte header (image, then 0xFF), the words, 0xFF up to the capacity.
    static QByteArray multiUseDataFile(const v7MuImage& image, const QVector<quint16>& words, int capacityWords);

    // Single-sensor LCD models: "Solvan", "v7Lcd" and their extended-range forms
    // ending "C" (plain 16-bit samples instead of 14-bit ones).
    static bool isSingleSensorLcd(const QString& model);
    static v7LcdImage singleSensorImage(const Params& p);
    static QVector<quint16> singleSensorWords(const Params& p);
    // The 512-byte image, the words, 0xFF up to the capacity.
    static QByteArray singleSensorDataFile(const v7LcdImage& image, const QVector<quint16>& words, int capacityWords);

    // The memory image a logger of those parameters keeps.
    static v7LcdMuImage image(const Params& p);
    // Recorded words for the samples (temperature words, humidity words interleaved).
    static QVector<quint16> words(const Params& p);
    // Temperature in degrees C as the standard sensor records it (hundredths, 14 bits).
    static quint16 temperatureWord(double celsius);
    // The data file: header (1,024 bytes from firmware word 276 on, else 512), words.
    static QByteArray dataFile(const v7LcdMuImage& image, const QVector<quint16>& words, int capacityWords);

    // Creates <root>/<label>/ with the data file, "CMD.TXT" and the logger PDF.
    // Returns the data file's path, empty on failure.
    static QString layOut(const QString& root, const Params& p, QString* error = nullptr);

    // The live line the firmware writes: temperature, degree marker, humidity, clock.
    // The multi-sensor LCD marks degrees with the degree sign's bytes and "260", the
    // multi-use and single-sensor LCD loggers with a backslash and "260"; a humidity
    // that is not a number is left out (the single-sensor LCD's one-value line).
    static QByteArray liveLine(double temp, double hum, const QDateTime& clock, bool multiUse = false);
    // Answers the command written over the start of <folder>/CMD.TXT: a ".31" command
    // sets the clock that is written back; ".2000" and ".0E00" mark the data file
    // stopped, ".0E01" recording. Other commands (".04" turn off) are only taken.
    // clock is the logger time to report otherwise. False when the folder is no volume.
    static bool answerCommand(const QString& folder, const QDateTime& clock, double temp, double hum,
                              QString* command = nullptr);
    // A one-page PDF with the fields the logger fills.
    static QByteArray loggerPdf(const QString& serial, const QDateTime& created);
};
