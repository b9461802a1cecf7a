#pragma once
// Recordings for the graph tests, made by the real drivers from volumes laid out
// by the logger-volume library, and an offscreen QCustomPlot of a
// fixed size with the factory settings.
#include "boxvolume.h"
#include "brelvanatest.h"
#include "ckpod.h"
#include "cplot.h"
#include "csettings.h"
#include "decodedrecording.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "loggervolume.h"

#include <QDir>
#include <functional>
#include <memory>
#include <vector>

struct PlotFixture
{
    settingStruct settings;
    QList<loggerStruct> recordings;
    std::vector<std::unique_ptr<Cv7LcdMu>> drivers;
    std::vector<std::unique_ptr<Cv7Mu>> multiUseDrivers;
    std::vector<std::unique_ptr<Cv7Lcd>> singleLcdDrivers;
    std::vector<std::unique_ptr<CkPod>> boxDrivers;
    QCustomPlot widget;

    PlotFixture()
    {
        CSettings(nullptr, &settings).SetAllDefault();
        widget.setGeometry(0, 0, 800, 600);
        widget.show();
        widget.replot();
    }

    // A fresh volume folder for the next recording.
    QString root() const
    {
        const QString r = QDir(testkit::volumes()).filePath(QString::number(recordings.size()));
        QDir(r).removeRecursively();
        QDir().mkpath(r);
        return r;
    }

    // Loads the laid-out data file with a new driver of its own and keeps the decoded
    // recording. Returns the recording's index.
    template <class Driver>
    int keep(std::vector<std::unique_ptr<Driver>>& owned, const QString& path,
             const std::function<void(Driver&)>& alter, bool knowsPath)
    {
        auto driver = std::make_unique<Driver>();
        driver->settings.modeCelsius = settings.modeCelsius;
        loggerStruct log;
        if (!decodeRecording(*driver, path, alter, knowsPath, &log))
            return -1;
        recordings << log;
        owned.push_back(std::move(driver));
        return recordings.size() - 1;
    }

    // Lays out the volume, loads it and lets alter change the image before the
    // recording is copied and decoded. Returns the recording's index.
    int add(LoggerVolume::Params p, const std::function<void(Cv7LcdMu&)>& alter = {})
    {
        return keep(drivers, LoggerVolume::layOut(root(), p), alter, true);
    }

    // The same for a multi-use logger's volume.
    int addMultiUse(LoggerVolume::Params p, const std::function<void(Cv7Mu&)>& alter = {})
    {
        return keep(multiUseDrivers, LoggerVolume::layOut(root(), p), alter, false);
    }

    // The same for a single-sensor LCD logger's volume.
    int addSingleLcd(LoggerVolume::Params p, const std::function<void(Cv7Lcd&)>& alter = {})
    {
        return keep(singleLcdDrivers, LoggerVolume::layOut(root(), p), alter, false);
    }

    // The same for a box logger's volume, laid out by the volume tool's box model.
    int addBox(BoxVolume::Params p, const std::function<void(CkPod&)>& alter = {})
    {
        return keep(boxDrivers, BoxVolume::layOut(root(), p), alter, true);
    }

    // A temperature recording of the given samples (degrees C), 60 s apart.
    static LoggerVolume::Params temperatures(const QVector<double>& values, const QString& model = "v7LcdMu")
    {
        LoggerVolume::Params p;
        p.model = model;
        p.label = model;
        p.temperatures = values;
        return p;
    }

    QList<int> all() const
    {
        QList<int> list;
        for (int i = 0; i < recordings.size(); ++i)
            list << i;
        return list;
    }

    void draw(CPlot& plot, QList<int> selection, bool rescale = true, bool reassessment = false)
    {
        plot.UpdatePlot(&recordings, &selection, &widget, &settings, rescale, reassessment);
    }

    template <typename T>
    QList<T*> items() const
    {
        QList<T*> out;
        for (int i = 0; i < widget.itemCount(); ++i) {
            if (T* item = qobject_cast<T*>(widget.item(i)))
                out << item;
        }
        return out;
    }

    // Pixel position of a plot coordinate.
    QPoint pixel(double x, double y) const
    {
        return QPoint(int(std::lround(widget.xAxis->coordToPixel(x))), int(std::lround(widget.yAxis->coordToPixel(y))));
    }
};

// Raw byte access to a field the image struct keeps as reserved.
inline void setImageByte(Cv7LcdMu& d, int offset, quint8 value) { reinterpret_cast<quint8*>(&d.image)[offset] = value; }
inline void setImageWord(Cv7LcdMu& d, int offset, quint16 value)
{
    setImageByte(d, offset, quint8(value & 0xFF));
    setImageByte(d, offset + 1, quint8(value >> 8));
}
