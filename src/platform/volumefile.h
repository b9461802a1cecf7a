#pragma once
#include "descriptor.h"
#include "fileidentity.h"

#include <QHash>
#include <QPair>
#include <QString>

struct stat;

// A file on a logger volume, opened without trusting what the volume holds: no link
// is followed at any step below the root of the volumes (LoggerVolumes::rootOf), the
// volume's own folder included, and the open descriptor must be a regular file with
// one name, on the volume's own device. A stick can carry links, FIFOs or device
// nodes by its contents alone; none of them may lead a read or a write elsewhere.
class VolumeFile
{
public:
    enum Access { Read, Write, Create };
    explicit VolumeFile(const QString& path) : m_path(path) {}
    ~VolumeFile();
    VolumeFile(const VolumeFile&) = delete;
    VolumeFile& operator=(const VolumeFile&) = delete;

    // False with *error set when the file cannot be opened or is not a plain file of
    // its volume, a hard link included (then the error is unexpectedFile()'s text). Create makes a missing
    // file; it truncates nothing.
    bool open(Access access, QString* error);
    int descriptor() const { return m_fd.get(); }
    qint64 size() const { return m_size; }
    bool close(QString* error);

    // A volume folder, opened as open() reaches it (no link followed below the root of
    // the volumes); not open, with errno set, where it fails.
    static Descriptor::Held openVolume(const QString& folder);

    // While one lives (on this thread), the files of one download come from one volume
    // folder each: the one its listing kept (keepVolume), else the one first met. Another
    // folder put at the volume's path meanwhile (device and inode) is refused, so that a
    // download never takes one file from one folder and the next from another.
    class Download
    {
    public:
        Download();
        ~Download();
        Download(const Download&) = delete;
        Download& operator=(const Download&) = delete;

    private:
        friend class VolumeFile;
        QHash<QString, FileIdentity> m_folders;  // by volume folder
        Download* m_outer;
    };
    // The volume folder at folder, open as fd, is the download's (as its listing found it).
    static void keepVolume(const QString& folder, int fd);

    // The volume folder that holds path: a volume root's label folder, else the mount
    // point, else the file's own folder.
    static QString volumeOf(const QString& path);
    static QString unexpectedFile(const QString& path);
    static QString tooLarge(const QString& path);
    // error when it is one of the two refusals above for path, else empty: a refusal
    // is said to the user, other failures are the device's.
    static QString refusal(const QString& path, const QString& error);

private:
    // Whether the volume folder volume, as st shows it, is the current download's (or
    // there is none).
    static bool keptVolume(const QString& volume, const struct stat& st, int fd);

    QString m_path;
    Descriptor::Held m_fd;
    qint64 m_size = 0;
};
