#pragma once
// A main window whose poll downloads loggers laid out as real volumes, and helpers to
// read a recording's memory image: the fixture of the reassessment, recover-mode and
// debug-tab tests.
#include "boxvolume.h"
#include "quietwindow.h"
#include "brelvanatest.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "recordedtrip.h"
#include "recordingdrivers.h"

#include <QDir>
#include <QtEndian>

namespace fixture {

// Lays out one logger of the given kind ("v7LcdMu", "v7LcdMuH", "Solvan", "v7Mu",
// "v7MuH" or "uKeg") with the given temperatures, one per minute from start.
inline QString layOut(const QString& model, const QString& serial, const QVector<double>& temps,
                      const QDateTime& start = QDateTime(QDate(2024, 3, 15), QTime(14, 45, 0)), int capacity = 2048)
{
    if (model == "uKeg") {
        BoxVolume::Params p;
        p.serial = serial;
        p.start = start;
        p.internal = temps;
        for (double t : temps)
            p.external.append(t - 30);
        p.capacityRecords = capacity / 2;
        return BoxVolume::layOut(testkit::volumes(), p);
    }
    LoggerVolume::Params p;
    p.model = model;
    p.label = model.startsWith("v7LcdMu") ? "v7LcdMu" : model.startsWith("v7Mu") ? "v7Mu" : "Solvan";
    p.serial = serial;
    p.start = start;
    p.temperatures = temps;
    for (double t : temps)
        p.humidities.append(t + 20);
    p.capacityWords = capacity;
    return LoggerVolume::layOut(testkit::volumes(), p);
}

inline QVector<double> ramp(int n, double first = 20.0)
{
    QVector<double> v;
    for (int i = 0; i < n; ++i)
        v.append(first + i);
    return v;
}

class Window
{
public:
    Window()
    {
        testkit::clearVolumes();
        window = new MainWindow;
        app = window->App();
        quietWindow(window);
    }
    ~Window() { delete window; }

    void tick()
    {
        app->Timer1Sec();
        window->Timer();
    }
    // Ticks until count recordings are open.
    bool download(int count)
    {
        for (int i = 0; i < 8 && app->loggerList.size() < count; ++i)
            tick();
        return app->loggerList.size() == count;
    }
    // Saves recording index as a recording file in the home folder, which becomes its path.
    QString saveAsFile(int index, const QString& name)
    {
        loggerStruct& rec = app->loggerList[index];
        const QString path = QDir::homePath() + "/" + name;
        bool saved = false;
        const RecordedTrip recorded(&rec);
        RecordingDrivers::with(rec, [&](auto& d) { saved = d.SaveLoggerFile(path); });
        if (!saved)
            return QString();
        rec.strPath = path;
        rec.flagConnected = false;
        return path;
    }

    MainWindow* window = nullptr;
    CMainApp* app = nullptr;
};

// The memory image of a recording as recorded: the header its trip is read and
// evaluated from (the driver's image for a recording made here; the driver's image
// otherwise holds the configuration tab's edits).
inline uchar* image(loggerStruct& rec)
{
    uchar* bytes = nullptr;
    RecordingDrivers::with(rec, [&](auto& d) {
        bytes = rec.recordedHeader.size() == RecordingDrivers::imageSize(d)
                    ? reinterpret_cast<uchar*>(rec.recordedHeader.data())
                    : RecordingDrivers::imageBytes(d);
    });
    return bytes;
}
inline quint16 u16(loggerStruct& rec, int offset) { return qFromLittleEndian<quint16>(image(rec) + offset); }
inline quint32 u32(loggerStruct& rec, int offset) { return qFromLittleEndian<quint32>(image(rec) + offset); }

}  // namespace fixture
