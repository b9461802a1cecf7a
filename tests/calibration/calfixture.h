#pragma once
// Logger volumes for the calibration tests: the multi-sensor LCD, single-sensor LCD
// and multi-use loggers laid out by the logger-volume library, the box logger by the
// volume tool's box model.
#include "boxvolume.h"
#include "brelvanatest.h"
#include "loggertype.h"
#include "ckpod.h"
#include "cmainapp.h"
#include "../devices/filebytes.h"
#include "imagebuilder.h"
#include "loggervolume.h"

#include <QDir>
#include <functional>

namespace calfixture {

inline QString layOut(int type, const QString& serial, const std::function<void(ImageBuilder&)>& edit = {},
                      const QString& model = QString())
{
    QString path;
    if (type == LoggerTypeV7LcdMu || type == LoggerTypeV7Mu || type == LoggerTypeV7Lcd) {
        LoggerVolume::Params p;
        p.serial = serial;
        p.label = type == LoggerTypeV7LcdMu ? "v7LcdMu" : type == LoggerTypeV7Mu ? "v7Mu" : "v7Lcd";
        p.model = model.isEmpty() ? (type == LoggerTypeV7Lcd ? p.label : p.label + "H") : model;
        p.temperatures = {20.5, 21.0, 21.5};
        if (type != LoggerTypeV7Lcd)
            p.humidities = {40.0, 41.0, 42.0};
        path = LoggerVolume::layOut(testkit::volumes(), p);
        if (path.isEmpty() || !edit)
            return path;
        ImageBuilder file(readFile(path));
        edit(file);
        return writeFile(path, file.bytes()) ? path : QString();
    }
    // The box logger as the volume tool lays it out, without calibration points.
    BoxVolume::Params p;
    p.serial = serial;
    p.internal = {20.5, 21.0, 21.5};
    p.external = {20.0, 20.5, 21.0};
    p.calPoints = 0;
    path = BoxVolume::layOut(testkit::volumes(), p);
    if (path.isEmpty() || !edit)
        return path;
    ImageBuilder file(readFile(path));
    edit(file);
    if (!writeFile(path, file.bytes()))
        return QString();
    return path;
}

}  // namespace calfixture
