#pragma once
// Rows the data table writes and the exports and reports read. Plain values, kept
// by value in QList.
#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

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

// One record of one channel.
struct tableStruct
{
    QDateTime dateTime;   // local time of the record
    QDateTime elapsed;    // 2000-01-01 00:00:00 + index x interval
    QStringList texts;    // the value as the data section shows it
    QStringList texts2;   // always empty
    QList<QColor> colors; // alarm colour, or black
    bool flag = false;
};

// The data of one selected recording, for the PDF reports.
struct tableListStruct
{
    QStringList titles;            // in the first entry: the header of the whole table
    QList<tableStruct> rows;       // channel 1
    QList<tableStruct> rows2;      // humidity, or ambient temperature
    QList<tableStruct> rowsLight;  // light
    QList<tableStruct> rowsExt;    // box logger's external probe
};

// One row of the data section, for the TXT/CSV export.
struct tableListMultiStruct
{
    QStringList titles;  // first row only: the header of the whole table
    QDateTime dateTime;
    QDateTime elapsed;
    QStringList texts;   // channel 1 per selected recording, or the placeholder
    QStringList texts2;  // second channel
    QStringList texts3;  // light
    QList<QColor> colors;
    QList<QColor> colors2;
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
