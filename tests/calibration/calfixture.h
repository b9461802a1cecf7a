#pragma once
// Logger volumes for the calibration tests: the multi-sensor LCD, single-sensor LCD
// and multi-use loggers laid out by the logger-volume library, the box logger as its
// least volume (image as the data file's header, logger PDF).
#include "brelvanatest.h"
#include "cfile.h"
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
    // The box logger's least volume.
    const QString folder = QDir(testkit::volumes()).filePath("kPod");
    QDir().mkpath(folder);
    ImageBuilder image(CkPod::ImageSize);
    image.u8(0, 0xAA).u8(1, 0x21).u32(12, 60).u16(64, 3);
    image.text(461, 17, serial.toLatin1());
    // Something after the calibration header that no calibration may touch.
    for (int i = 248; i < image.bytes().size(); i += 16)
        image.u8(i, 0x5A);
    if (edit)
        edit(image);
    QByteArray data = image.bytes();
    data.append(QByteArray(1024 - data.size(), char(0xFF)));
    data.append(ImageBuilder::bigEndianWords({0x0834, 0x0835, 0x0836}));
    path = QDir(folder).filePath(serial + ".VTD");
    writeFile(path, data);
    writeFile(QDir(folder).filePath(serial + ".PDF"),
              "%PDF-1.4\nBT (Serial Number: " + serial.toLatin1() + ") Tj (File Created at: 05/06/24 14:03:09) Tj ET\n");
    return path;
}

}  // namespace calfixture
