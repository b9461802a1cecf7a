#pragma once
// The single-sensor LCD logger's side of its PDF: the real template written and
// located as configuring does, and the firmware's filling of a located PDF from the
// recording on the volume: value fields, graph labels, alarm text and marker colours,
// alarm lines and curve heights, each in place at its width.
#include <QDateTime>
#include <QString>

namespace LcdPdfFirmware {

// Writes the template for the image of the data file, locates it into that image,
// rewrites the header in place and puts the PDF beside the data file.
bool installTemplate(const QString& dataPath, QString* error);
// Fills the located PDF beside the data file from the data file's image and samples.
bool fillVolume(const QString& dataPath, const QDateTime& created, QString* error);

}  // namespace LcdPdfFirmware
