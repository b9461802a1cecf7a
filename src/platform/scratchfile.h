#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QSettings;
class QTemporaryDir;
class QTemporaryFile;

// The program's scratch files (a logger PDF template before it goes to the volume, a
// memory dump's conversion, a firmware image on its way to a logger): all in one folder
// of the program's own under the system's temporary folder, made new for this run, for
// its owner alone, and removed when the program ends. Nothing of the user's is written
// over, and no other account can put a link or a file where the program expects its own.
class ScratchFile
{
public:
    // pattern is a file name whose "XXXXXX" becomes a part of its own ("calCoef-XXXXXX.ini").
    explicit ScratchFile(const QString& pattern);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // Makes the file, new and owner-only; false with *error set when it cannot be made.
    bool create(QString* error = nullptr);
    QString path() const;
    // Replaces what the file holds; false with *error set when not all of it was written.
    bool write(const QByteArray& bytes, QString* error = nullptr);
    // Left in place when this object goes; remove() takes it away later.
    void keep();
    // Removes a kept scratch file; a path outside the scratch folder is left alone.
    static bool remove(const QString& path);

    // The scratch folder (0700), made at its first use and again when it was taken
    // away; empty when it cannot be made.
    static QString folder();

    // QSettings reads INI text only from a file by its name: the bytes are parsed from
    // a copy in memory (SettingsText), no file of the scratch folder. False with *error
    // set when no copy could be made (read is not called then).
    static bool parseIni(const QByteArray& bytes, const std::function<void(QSettings&)>& read,
                         QString* error = nullptr);

private:
    QString m_pattern;
    std::unique_ptr<QTemporaryFile> m_file;
};

// A work folder of its own in the scratch folder, removed with the object.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    bool isValid() const;
    QString path() const;
    QString filePath(const QString& name) const;
    // Makes the file name in the folder, new and owner-only, holding bytes; false when
    // it is there already or cannot be written whole.
    bool put(const QString& name, const QByteArray& bytes) const;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};
