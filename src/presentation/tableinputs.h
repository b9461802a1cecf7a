#pragma once
// What the data table's sections and row lists are built from: the selection, the
// selected recordings with the image bytes their sections read, the settings the
// texts and colours follow, the zone the clock texts are in and the language of the
// titles. Two snapshots
// compare equal only when a build from either gives the same rows, so the lists and
// the shown table are built again exactly when one of these changed. The copies share
// the recordings' series, so a snapshot costs little while nothing changes.
#include "loggerstruct.h"
#include "recordingref.h"

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QList>

#include <vector>

struct settingStruct;

class TableInputs
{
public:
    TableInputs(const QList<loggerStruct>& recordings, const settingStruct& settings, const QList<int>& selected);

    bool operator==(const TableInputs& other) const;
    bool operator!=(const TableInputs& other) const { return !(*this == other); }

    // Whether a recording of the snapshot was closed since.
    bool lost() const;

    // Whether two records of a recording read the same to everything that shows it.
    static bool sameRecording(const loggerStruct& a, const loggerStruct& b);

private:
    struct Recording
    {
        bool present = false;
        // A recording closed, or replaced by another at the same address, is not the
        // one the snapshot was taken of, whatever it holds.
        RecordingRef identity;
        bool identified = false;
        loggerStruct record;
        QByteArray image;  // the bytes the sections read: recorded header or driver image
        QDateTime downloaded;
        double f0 = 0;
    };
    QList<int> m_selected;
    std::vector<Recording> m_recordings;
    quint16 m_dataStatus = 0;
    bool m_celsius = false;
    QColor m_alarmColours[4];
    QByteArray m_zone;
    quint64 m_language = 0;
};
