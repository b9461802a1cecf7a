#pragma once
// Rows the data table writes and the exports and reports read. Plain values.
#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// One labelled row of the configuration, alarm or statistics section.
struct specStruct
{
    QString label;
    QStringList firstValues;   // channel 1, one per selected recording
    QStringList secondValues;  // second channel
    QList<int> firstCodes;     // alarm codes: channel 1
    QList<int> secondCodes;    // humidity or ambient channel
    QList<int> thirdCodes;     // light channel
    quint8 level = 0;          // alarm level bit of an out-of-limits row, else 0
};

// One record of one channel. A full memory holds some 65,000 records a channel, so a
// row is numbers and one text: no lists, no date objects.
struct tableStruct
{
    qint64 msecs = 0;        // the record's instant, msecs since 1970-01-01 UTC
    qint64 elapsedSecs = 0;  // seconds since the recording's first record
    QString text;            // the value as the data section shows it
    QColor colour = QColor(Qt::black);  // alarm colour, or black
    qint32 offset = 0;       // seconds east of UTC in force at the record
    bool flag = false;

    // The local date and time of the record.
    QDateTime dateTime() const { return QDateTime::fromMSecsSinceEpoch(msecs, Qt::OffsetFromUTC, offset); }
    // The elapsed time as a date-time counted from 2000-01-01 00:00:00.
    QDateTime elapsed() const
    {
        return QDateTime::fromMSecsSinceEpoch(Q_INT64_C(946684800000) + elapsedSecs * 1000, Qt::UTC);
    }
};

// The data of one selected recording, for the PDF reports.
struct tableListStruct
{
    QStringList titles;              // in the first entry: the header of the whole table
    QVector<tableStruct> rows;       // channel 1
    QVector<tableStruct> rows2;      // humidity, or ambient temperature
    QVector<tableStruct> rowsLight;  // light
    QVector<tableStruct> rowsExt;    // box logger's external probe
};

// One row of the data section, for the TXT/CSV export.
struct tableListMultiStruct
{
    QStringList titles;  // first row only: the header of the whole table
    QDateTime dateTime;
    QDateTime elapsed;
    QStringList texts;   // channel 1 per selected recording, or the placeholder
    // The second channel (humidity, ambient, external, or light without humidity) and
    // the light channel, one entry per recording; empty when no selected recording
    // has that channel.
    QStringList texts2;
    QStringList texts3;
    QList<QColor> colors;
    QList<QColor> colors2;  // parallel to texts2
};

// Extremes of one channel over the selected recordings (graph statistics table).
struct spotStruct
{
    QString serialHot;
    QString serialCold;
    double hot = 0;
    double cold = 0;
    int hotIndex = -1;
    int coldIndex = -1;
};
