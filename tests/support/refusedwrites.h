#pragma once
// Folders that refuse writes as a user's disk does: full, with a file-size limit,
// write-protected; also for root, who writes into a folder without write permission.
// Mounts are made in a mount namespace of the test process's own, so nothing outside
// the process sees them and nothing is left mounted should a test end early.
#include <QByteArray>
#include <QList>
#include <QString>
#include <sys/resource.h>

namespace testkit {

// Puts this process in a mount namespace of its own, once; the reason it cannot, or
// an empty text.
QString privateMounts();

// A disk with only a little room left, for this process: a file-size limit (with
// SIGXFSZ ignored) makes every write past it fail (EFBIG), also for root and without
// privileges. The limit goes when the object does.
class DiskFull
{
public:
    explicit DiskFull(rlim_t room);
    ~DiskFull();
    bool isSet() const { return m_set; }

private:
    rlimit m_old{};
    bool m_set = false;
};

// Write-protected folders: each bound read-only onto itself (EROFS).
class ReadOnlyFolders
{
public:
    bool protect(const QString& folder, QString* why);
    ~ReadOnlyFolders();

private:
    QList<QByteArray> m_mounted;
};

// A small file system mounted on a folder and filled up to its last byte (ENOSPC).
// With keepFiles, the folder's files (not its subfolders) are copied onto it first,
// so that the folder holds what it held, with no room left.
class FullDisk
{
public:
    bool mount(const QString& folder, QString* why, bool keepFiles = false);
    ~FullDisk();

private:
    QByteArray m_folder;
};

// A small file system mounted on a folder whose every inode is taken: no file or folder
// can be made there (ENOSPC), though bytes are left.
class NoInodesLeft
{
public:
    bool mount(const QString& folder, QString* why);
    ~NoInodesLeft();

private:
    QByteArray m_folder;
};

}  // namespace testkit
