#pragma once
// What the multi-use, single-sensor LCD and box drivers share about a logger volume:
// finding the data file among the model's volume folders, reading the memory image
// and copying its identity and summary into a recording.
#include "watch.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <functional>
#include <QList>
#include <QString>
#include <QStringList>

struct loggerStruct;

class LoggerFiles
{
public:
    // One volume folder of a model: its label, the name filter and the ending the
    // first listed entry must have (case-sensitive).
    struct Folder
    {
        const char* label;
        const char* filter;
        const char* ending;
    };
    // Absolute path of the data file found; empty when none. With firstExistingOnly
    // only the first folder that exists is looked at. The first entry of the listing in
    // the given order is the candidate.
    static QString findDataFile(const QList<Folder>& folders, bool firstExistingOnly,
                                QDir::SortFlags order = QDir::Name | QDir::IgnoreCase);

    // Reads a whole volume file of at most maxSize bytes; false, *data untouched, when
    // it cannot be read.
    static bool read(const QString& path, qint64 maxSize, QByteArray* data);
    // After a read or write of this class (on the GUI thread, where the drivers run):
    // the reason to tell the user when the file was refused as no plain file of its
    // volume or too large; empty after a success or any other failure.
    static QString lastRefusal();
    // Each file opened for writing and checked, nothing written: the reason to tell the
    // user about the first that cannot be written (a refusal, or that it cannot be
    // written and nothing was changed), else empty. A command file larger than a
    // command file can be is refused here and by write().
    static QString firstUnwritable(const QStringList& files);
    // The reason to tell the user when a write fails after others went through: the
    // step, the files already changed and that the logger needs another configuration.
    static QString failedAfter(const QString& step, const QStringList& changed);
    // Writes bytes over the start of an existing volume file (UncachedFile::writeAtStart).
    static bool write(const QString& path, const QByteArray& bytes);
    // Told of every write() before it begins (false: nothing is written, the write fails
    // with *why as its refusal), and after it, whether it went through.
    using WriteWatch = Watch<QByteArray>;
    static void setWriteWatch(const WriteWatch& watch);
    // Reads the whole data file into raw and its first imageSize bytes into image
    // (zeros past a short file); false, both untouched, when it cannot be read.
    static bool loadImage(const QString& path, int imageSize, qint64 maxSize, QByteArray* raw, QByteArray* image);

    // Offsets of the fields a recording takes from an image; the others are common.
    struct Layout
    {
        quint16 loggerType;
        int name, serial, description, password;
        int bookmarkCount;  // the eight positions follow it
    };
    static void copyToRecord(const QByteArray& image, const Layout& layout, const QString& path, loggerStruct* record);

    static quint8 u8(const QByteArray& image, int offset);
    static quint16 u16(const QByteArray& image, int offset);
    static quint32 u32(const QByteArray& image, int offset);
    // Zero-terminated Latin-1 text of a field of fieldSize bytes (a field without NUL ends at its end).
    static QString text(const QByteArray& image, int offset, int fieldSize);

    // Creation date-time the logger wrote into the PDF beside a ".VTD" data file;
    // invalid when there is none.
    static QDateTime pdfDateTime(const QString& dataFilePath, const char* context);
};
