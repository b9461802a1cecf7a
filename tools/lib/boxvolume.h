#pragma once
// Lays out the volume of a box logger as a real folder: the data file (the 796-byte
// memory image, 0xFF up to byte 1,024, then 4-byte records of the internal and the
// external temperature as little-endian words, unwritten room 0xFF),
// "SYSTEM/CMD.TXT" and the logger's PDF. Plays the firmware's side of the command
// file: takes the command written after "CMD.TXT" and writes the clock back.
#include "kpodimage.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

class BoxVolume
{
public:
    struct Params
    {
        QString label = "kPod";       // volume folder name ("uKeg" or "kPod")
        QString model = "uKeg";
        QString serial = "UG000123";
        QString fileName;             // default: serial + ".VTD"
        quint8 hardware = 1;
        quint8 firmware = 2;
        quint32 interval = 60;
        QDateTime start = QDateTime(QDate(2024, 3, 15), QTime(14, 45, 0));
        bool running = false;         // status bit 0: still recording
        QVector<double> internal;     // degrees C, one per record
        QVector<double> external;     // degrees C, one per record
        int capacityRecords = 1024;   // room for records in the data file (nbRecMax)
        quint8 calPoints = 3;         // calibration points of the internal sensor
        QDate calDate = QDate(2024, 1, 10);
        QDate calDue = QDate(2099, 12, 31);  // invalid: due bytes 0xFF
        quint32 sensorId[2] = {0x00000001u, 0x00000002u};
    };

    static kPodImage image(const Params& p);
    // A temperature as the box records it: hundredths, 14 bits with the sign at bit 13.
    static quint16 word(double celsius);
    // 1,024-byte header (image, then 0xFF), the records, 0xFF up to the capacity.
    static QByteArray dataFile(const kPodImage& image, const Params& p);
    // Creates <root>/<label>/ with the data file, "SYSTEM/CMD.TXT" and the logger PDF.
    // Returns the data file's path, empty on failure.
    static QString layOut(const QString& root, const Params& p, QString* error = nullptr);
    // Answers the command written over the start of <volume>/SYSTEM/CMD.TXT: the
    // command after "CMD.TXT" is returned, and a ".31" clock command sets the clock the
    // firmware writes back after it. False when the folder is no box volume.
    static bool answerCommand(const QString& volume, const QDateTime& clock, QString* command = nullptr);
    // A box volume: it has "SYSTEM/CMD.TXT".
    static bool isBoxVolume(const QString& volume);

    // Writes the box logger PDF template as configuring does, locates its fields into
    // the image of the data file, rewrites that header in place and puts the PDF beside it.
    static bool installTemplate(const QString& dataPath, QString* error = nullptr);
    // Plays the box firmware on the located PDF beside the data file: value fields,
    // graph labels, histogram texts, alarm indicators, both curves and the enabled
    // alarm lines, each in place at its width.
    static bool fillVolume(const QString& dataPath, const QDateTime& created, QString* error = nullptr);
};
