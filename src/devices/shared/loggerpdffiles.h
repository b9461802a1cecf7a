#pragma once
// The logger PDF on a logger volume, beside the data file: written from the PDF made
// on the computer, copied back and compared with it.
#include <QByteArray>
#include <QString>

class LoggerPdfFiles
{
public:
    // The PDF beside a data file: only its ".VTD"/".LRX" suffix changes; empty for
    // any other name.
    static QString pathOf(const QString& dataFilePath);
    // Makes the computer's PDF as long as the volume PDF it will be written over, when
    // that is longer: the volume file is never truncated, so without this its old tail
    // would follow the new document. Blanks go inside the new document's trailer
    // dictionary, so that no object moves and its own cross-reference table, trailer
    // and "%%EOF" still end the file. False, with the reason, when the volume PDF is
    // refused (no plain file of its volume, or larger than a logger PDF can be) or the PDF cannot be padded.
    static bool fitToVolume(const QString& pcPdfPath, const QString& dataFilePath, QString* error);
    // The document padded to length bytes as above; empty when it has no trailer.
    static QByteArray padded(const QByteArray& pdf, qint64 length);
    // Writes the computer's PDF over the start of the volume PDF (LoggerFiles::write).
    static bool save(const QString& pcPdfPath, const QString& dataFilePath);
    // Copies the volume PDF of a ".VTD" data file to the destination.
    static bool copyToPc(const QString& dataFilePath, const QString& destination);
    // The volume PDF, cut to the computer PDF's length, equals the computer PDF.
    static bool compare(const QString& dataFilePath, const QString& pcPdfPath);
};
