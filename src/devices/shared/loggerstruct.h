#pragma once
// One open recording: the driver that owns its memory image, identity texts,
// configuration summary, alarm data per channel and the decoded series with their
// statistics. A value record, copied with the application's list of recordings.
#include "loggerinternalstruct.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <cstring>

class Cv7Mu;
class Cv7Lcd;
class Cv7LcdMu;
class CQ8;
class CkPod;

// Alarm data of one channel.
struct loggerChannelStruct
{
    qint16 rangeLow = 0;
    qint16 rangeHigh = 0;
    double threshold[4] = {0, 0, 0, 0};  // HH, H, L, LL in degrees C or %RH
    int counter[4] = {0, 0, 0, 0};       // samples in alarm
    quint16 alarm = 0;                   // channel alarm word
};

// What the graph's view held of one channel when it showed part of its series: the
// average (and for the first channel the MKT) of the samples in view in whole
// hundredths, as every view prints them (MeanFigures). They stand for the statistics
// fields while the channel's average field holds the double that view left in it.
struct loggerViewFigures
{
    bool held = false;
    double averageField = 0;
    qint16 average = 0;
    bool hasMkt = false;
    qint16 mkt = 0;
};

struct loggerStruct
{
    loggerStruct() { std::memset(&internalStruct, 0, sizeof internalStruct); }

    loggerInternalStruct internalStruct;  // second series only

    // Exactly one is set, by the code that creates the recording; not owned here.
    Cv7Mu* m_v7Mu = nullptr;        // LoggerType 16
    Cv7Lcd* m_v7Lcd = nullptr;      // 17
    Cv7LcdMu* m_v7LcdMu = nullptr;  // 18
    CQ8* m_q8 = nullptr;            // 32
    CkPod* m_kPod = nullptr;        // 33

    QList<QList<double>> xData;  // per series: seconds since 1970-01-01 UTC
    QList<QList<double>> yData;  // per series: values (temperature in the display unit)
    QList<double> tripData;      // trip number of each sample, 0.0 outside trips
    QList<int> dataType;         // kind code of each series, 1 to 6

    bool flagConnected = false;  // downloaded from a connected logger
    bool flagClose = false;      // asks the application to drop and download it again

    double maxTemp = 0, avgTemp = 0, minTemp = 0;
    double mktTemp = 0;
    double maxTemp2 = 0, avgTemp2 = 0, minTemp2 = 0;
    double maxHum = 0, avgHum = 0, minHum = 0;
    int indexMaxTemp = -1, indexMinTemp = -1;
    int indexMaxTemp2 = -1, indexMinTemp2 = -1;
    int indexMaxHum = -1, indexMinHum = -1;
    int indexMaxLight = -1, indexMinLight = -1;  // multi-sensor LCD light series
    double avgLight = 0;
    loggerViewFigures viewFigures[2];  // first and second channel

    // Channels shown, one per channel child of the tree of recordings, first channel
    // first (a high-temperature logger's second is its ambient sensor).
    bool showChannel1 = true;
    bool showChannel2 = true;
    bool showChannel3 = true;
    bool flagRecoverMode = false;
    quint16 header = 0;
    quint16 loggerType = 0;
    QString strSerialImage;
    QString strSerial;
    QString strName;
    QString strDescription;
    QString strPassword;  // clear text, empty when the logger has none
    quint16 firmware = 0; // hardware x 256 + firmware
    quint32 interval = 0; // seconds
    bool flagTemp = false;
    bool flagHum = false;
    quint32 status = 0;
    loggerChannelStruct channel[3];  // temperature, second temperature, humidity
    loggerChannelStruct lightChannel;  // multi-sensor LCD light, in lux
    quint8 bookmarkCount = 0;          // as the logger wrote it; at most 8 are kept
    quint16 bookmarks[8] = {};         // record indexes
    QDateTime startDateTime;
    int rangeLow = 0, rangeHigh = 0;
    int rangeLowHum = 0, rangeHighHum = 0;
    quint32 nbRec = 0;
    quint32 nbWordPerRec = 0;
    QString strPath;  // data file on the logger volume
    // The memory image as the logger wrote it, kept when the recording was read and
    // decoded (RecordedTrip); the driver's image holds the next trip's configuration.
    // Empty for a recording made here, whose image is all there is of it.
    QByteArray recordedHeader;
    // The header as the trip shown in trip mode has it (its record count, start, stop,
    // MKT and alarm results): what the graph, the Data tab and the reports show while
    // one trip is shown; empty while the whole recording is. A view, never the recorded
    // header: the recording's file is written from that one (RecordedTrip).
    QByteArray tripView;
    // The serial the logger answers to when it was given one after its recording: what
    // Configure last wrote to it, or what production is programming it with. Empty: the
    // recorded one. The configuration tab's unsent edit is never it.
    QString loggerSerial;
    // Calibration report marks of this recording; only the report reads and writes them.
    bool m_calRepAdjust = false, m_calRepFirstCal = false, m_calRepAsFound = false, m_calRepAsLeft = false;
    QDateTime loggerDateTime;  // creation time the logger wrote into its PDF
};
