#pragma once
// The logger PDF on an LCD or multi-use logger volume, beside the data file: written
// from the PDF made on the computer, copied back and compared with it.
#include <QString>

class LoggerPdfFiles
{
public:
    // The PDF beside a data file: only its ".VTD"/".LRX" suffix changes; empty for
    // any other name.
    static QString pathOf(const QString& dataFilePath);
    // Writes the computer's PDF over the start of the volume PDF.
    static bool save(const QString& pcPdfPath, const QString& dataFilePath);
    // Copies the volume PDF of a ".VTD" data file to the destination.
    static bool copyToPc(const QString& dataFilePath, const QString& destination);
    // The volume PDF, cut to the computer PDF's length, equals the computer PDF.
    static bool compare(const QString& dataFilePath, const QString& pcPdfPath);
};
