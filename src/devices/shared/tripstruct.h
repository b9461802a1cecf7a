#pragma once
#include <QDateTime>
#include <QList>

// One trip of a recording in trip mode: the samples whose words carried the trip bit.
struct tripStruct
{
    qint32 startIndex = 0;  // first sample of the trip
    qint32 endIndex = 0;    // first sample after the trip
    double startX = 0;      // seconds since the epoch
    double stopX = 0;
    QDateTime startDateTime;
    QDateTime stopDateTime;
    QList<double> xData;
    QList<double> yData;    // first series, display unit
    double mkt = 0;
    qint32 nbRec = 0;       // set when the trip is shown
    quint32 alarm = 0;      // temperature alarm word after the trip's evaluation
    double maxTemp = 0;
    double avgTemp = 0;
    double minTemp = 0;
    qint32 indexMaxTemp = -1;
    qint32 indexMinTemp = -1;
};
