#pragma once
#include "descriptor.h"
#include "fileidentity.h"
#include "pathwalk.h"

#include <sys/stat.h>

#include <QByteArray>
#include <QString>

// A file the user picks to read (File > Open, a drop, a reference, calibration or
// certificate file, a template, a firmware package, a restore or merge folder's
// files). The user named it, so a link is followed (under the owner rule, as PathWalk
// walks every path; a link of another account where others can write is refused with
// foreignLink()), but what is opened must be a regular file: it is opened non-blocking, so that a FIFO or a device cannot hold the
// open, checked on its descriptor, and read only up to what its kind can hold, so
// that a sparse or growing file cannot take the program's memory.
class InputFile
{
public:
    // The kinds of file, each with the most bytes one can hold (bound()).
    enum Kind {
        Recording,            // ".vtd": the largest model's memory and the trailer saved with it
        MemoryDump,           // ".hex" memory dump of a logger
        FirmwarePackage,      // ".hex" or ".vkx" firmware
        ReferenceFile,        // readings of a reference instrument (".dbf", ".log", ".txt")
        CalibrationFile,      // calibration INI file
        CertificateTemplate,  // the certificate's INI template
        Picture,              // a certificate's logo or signature, a template button's picture
        LoggerPdf,            // a logger PDF template written on this computer
        ChamberTable,         // the chamber's correction tables (JSON)
        ProfilesFile,         // exported configuration profiles (JSON)
        RestoreFile,          // a file of a user-folder backup
        ProductionLog,        // a production history file (".csv")
        TextFile,             // a small text: a style sheet, the home page address
    };
    static qint64 bound(Kind kind);
    // A recording holds at most the largest model's memory (a header and 65,536 records
    // of two words) and the trailer saved after it (download time, comment, 31
    // annotations of a line each); a logger PDF, with an embedded font, 4 MiB. The
    // drivers' models are checked against these where they are defined.
    static constexpr qint64 kRecordingBound = (1024 + 4 * 65536) + (256 + 65538 + 4 + 31 * (65538 + 16));
    static constexpr qint64 kLoggerPdfBound = 4 * 1024 * 1024;

    InputFile(const QString& path, Kind kind);
    // The caller's own bound in place of the kind's, for a caller that knows more (a
    // model's own memory, a report this program wrote and reads back).
    InputFile(const QString& path, Kind kind, qint64 bound);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // False with *error set (one of the texts below) when the file cannot be opened,
    // is no regular file or is larger than its bound.
    bool open(QString* error);
    qint64 size() const { return m_size; }
    // The file opened, as its descriptor says; its handle is taken when asked for (only
    // where a later check needs it), while the file is open.
    FileIdentity identity() const;
    // At most max bytes more into *block, empty at the end of the file. False with
    // *error set when the read fails or the file now holds more than its bound.
    bool readBlock(qint64 max, QByteArray* block, QString* error);
    // The rest of the file; false, *data untouched, as for readBlock.
    bool readAll(QByteArray* data, QString* error);

    // Opens, reads whole and closes; false with *data untouched on any failure.
    static bool read(const QString& path, Kind kind, QByteArray* data, QString* error = nullptr);
    static bool read(const QString& path, Kind kind, qint64 bound, QByteArray* data, QString* error = nullptr,
                     FileIdentity* identity = nullptr);
    // The first count bytes (all of a shorter file), the file checked as for read.
    static bool readHead(const QString& path, Kind kind, int count, QByteArray* data, QString* error = nullptr);

    static QString notAFile(const QString& path);
    // A link put at the name after its links were followed (another program or account
    // swapped it in): never followed.
    static QString linkSwappedIn(const QString& path);
    static QString tooLarge(const QString& path);
    static QString unreadable(const QString& path, const QString& reason);
    // A link on the way to path (or at its name) that the owner rule refused.
    static QString foreignLink(const QString& path, const QString& link, PathWalk::Rule failed,
                               const QString& through = QString());
    // error when it is one of the refusals above for path, else empty: a refusal is
    // said as it stands, a file that is missing or may not be read in the caller's words.
    static QString refusal(const QString& path, const QString& error);
    // The refusal the file at path gets now from the door of its kind; empty when it
    // opens, and when it is missing or may not be read.
    static QString refusalOf(const QString& path, Kind kind);

    // While one lives (on this thread), a file opened by the path it names must be the
    // file it names, by device and inode: a file listed through its folder's descriptor
    // is read only while its path still leads to it, never what the path leads to since
    // (the folder, or a folder above it, swapped for a link). Anything else there is
    // refused as no plain file of the folder, unread.
    class Expected
    {
    public:
        explicit Expected(const FileIdentity& file);
        ~Expected();
        Expected(const Expected&) = delete;
        Expected& operator=(const Expected&) = delete;

    private:
        friend class InputFile;
        FileIdentity m_file;
        const Expected* m_outer;
    };

private:
    // Whether the file open with st may be read as path (see Expected).
    static bool expected(const QString& path, const struct stat& st, int fd);
    // Up to want bytes; -1 with *error set on a failure or past the bound.
    qint64 readInto(char* to, qint64 want, QString* error);

    QString m_path;
    qint64 m_bound;
    Descriptor::Held m_fd;
    qint64 m_size = 0;
    qint64 m_taken = 0;
    FileIdentity m_identity;
};
