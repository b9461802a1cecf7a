#pragma once
#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <memory>

// A file of the computer that a save writes whole, through the door of its kind:
// OutputFile for the very file the user picked, FolderFile for a file the program
// names itself in a folder the user chose. A writer that serves both is told the kind
// by its caller. open() refuses before anything is written, write() adds bytes,
// commit() puts the whole file in place or leaves the old one; every refusal and
// failure is noted for SaveFailure::of(path).
class WrittenFile
{
public:
    enum Kind {
        Named,   // named by the program in a folder the user chose (FolderFile)
        Picked,  // the file the user picked (OutputFile)
    };
    // mode: the new file's permissions; none keeps those of the file replaced (new
    // files get the usual ones).
    static std::unique_ptr<WrittenFile> of(Kind kind, const QString& path, QFileDevice::Permissions mode = {});
    // Open, the bytes, commit: false with *error set when the file was not put in place.
    static bool save(Kind kind, const QString& path, const QByteArray& bytes, QString* error = nullptr,
                     QFileDevice::Permissions mode = {});

    virtual ~WrittenFile() = default;
    WrittenFile(const WrittenFile&) = delete;
    WrittenFile& operator=(const WrittenFile&) = delete;

    virtual bool open(QString* error) = 0;
    virtual bool write(const char* data, qint64 size) = 0;
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    virtual bool commit(QString* error) = 0;
    const QString& path() const { return m_path; }

    // The refusal of a name held by something that is not a plain file.
    static QString notAFile(const QString& path);

protected:
    explicit WrittenFile(const QString& path) : m_path(path) {}
    // Notes the refusal for SaveFailure and hands it on; always false.
    bool refuse(const QString& message, QString* error) const;
    // Notes the system's reason for SaveFailure and hands it on; always false.
    bool fail(int code, QString* error) const;

    QString m_path;
};
