#pragma once
// What the full reports of the single-sensor LCD and the box loggers show of a
// recording, read from either model's image: one set of boxes draws both models.
#include "cpdf.h"

#include <QDate>
#include <QDateTime>

struct CPdf::SensorReport
{
    bool valid = false;
    bool box = false;
    QString name, serial, description;
    QString user;          // single-sensor LCD: who configured it
    QString tripDuration;  // the configured trip duration of the image
    int fwMajor = 0, fwMinor = 0;
    char fwLetter = 0;
    int tripNb = 0, tripMax = 0;
    quint32 status = 0;
    quint32 interval = 0, startDelay = 0;
    QDateTime start, stop;          // programmed
    QDateTime recStart, recStop;    // first and last sample
    int records = 0, capacity = 0;
    int rangeLow = 0, rangeHigh = 0;
    qint16 min = 0, avg = 0, max = 0, mkt = 0;
    qint16 threshold[4] = {};
    qint16 consecutive[4] = {}, total[4] = {}, counter[4] = {};
    quint16 alarm = 0;
    quint8 zone = 0;
    int battery = 0;
    int bookmarkCount = 0;
    quint16 bookmarks[8] = {};
    bool configured = false;        // single-sensor LCD: bytes 259-261 all set
    int configured3[3] = {};        // day, month, year - 2000
    QDate due;                      // single-sensor LCD calibration due date
    bool calibrated = false;        // box: calibration flag
    int calDate[3] = {};            // box: day, month, year - 2000
    QString sensorId;               // box: "%08X%08X"
    int graphLeft = 135, graphHeight = 312, squareSize = 10;
};
