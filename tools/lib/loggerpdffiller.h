#pragma once
// Plays the logger firmware's side of its PDF: puts a located template on a logger
// volume (positions in the data file's header) and writes the logger's values over
// the located fields in place, each exactly as wide as its field.
#include "cpdffieldlocator.h"
#include "v7lcdmuimage.h"
#include "v7muimage.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>

class LoggerPdfFiller
{
public:
    using Values = QMap<int, QByteArray>;  // by CPdfFieldLocator::Field

    // What a logger with this image writes on its first page (0) or humidity page (1).
    static Values valuesFor(const v7LcdMuImage& image, int page, const QDateTime& created);
    // The same for a multi-use logger: page 1 is its humidity or ambient page.
    static Values valuesFor(const v7MuImage& image, int page, const QDateTime& created);
    // Writes each value, cut or blank-padded to its field's width, at its position.
    // Refuses a field that lies outside the PDF's text; the file keeps its length.
    static bool fill(const QString& pdfPath, const v7LcdMuPdfStruct& block, const Values& values,
                     QString* error = nullptr);
    // The same for a field table of any layout.
    static bool fill(const QString& pdfPath, const CPdfFieldLocator::Block& block, const Values& values,
                     QString* error = nullptr);

    // The alarm indicator box as the firmware leaves it for an alarm word (levels EH, H,
    // L, EL triggered at bits 8 to 11): each disc's colour (a disc not lit gets back the
    // pale fill the locator blanked), "ALARM" or "OK" and that text's colour.
    static void setAlarmIndicators(Values* values, quint16 alarm);
    // Writes a graph height, kept inside the plot, right-aligned over the width digits
    // at pos; false when they do not lie inside the bytes.
    static bool putHeight(QByteArray* bytes, int pos, int width, int y, int origin, int height);

    // Writes the 24 histogram bar lengths (0 to 60 points, growing left) over the bars'
    // width operands, the first at pos and each after the next rectangle's "x y";
    // false when a bar is not where the template draws it.
    static bool putBars(QByteArray* bytes, int pos, int width, const qint32 (&bins)[24]);

    // Writes a logger PDF template, locates its fields into the image of the data file
    // at dataPath, rewrites that header in place and puts the PDF beside the data file.
    static bool installTemplate(const QString& dataPath, QString* error = nullptr);
    static bool installMuTemplate(const QString& dataPath, QString* error = nullptr);
    // Fills every located field of the PDF beside the data file from its image.
    static bool fillVolume(const QString& dataPath, const QDateTime& created, QString* error = nullptr);

    // The image at the start of a data file (bytes past a short header read as 0).
    static bool readMuImage(const QString& dataPath, v7MuImage* image, QString* error);
    // The data file holds a multi-use logger's image (0xAA, 0x10).
    static bool isMultiUse(const QString& dataPath);
    static bool readImage(const QString& dataPath, v7LcdMuImage* image, int* headerBytes, QString* error);
};
