#pragma once
#include <QByteArray>
#include <QFileDevice>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <sys/types.h>

// Several stores of one folder replaced together (a restore of the user folder). Every
// new file is first written into a private folder made inside that folder, then each is
// put in place by a rename that takes the old one aside; should one fail, those already
// placed are put back as they were, so that the folder holds all of the new files or
// none of them. A journal in the private folder names each new file by its inode and
// size, so that what a killed process left is put back at the next start (sweep()); a
// new file that has grown since (an audit day takes entries without a lock) stays. The caller
// holds the stores' locks and has checked what stands under their names (StoreFile),
// through the very folder it hands over: the set works from that descriptor alone, never
// from the folder's path again; a rename replaces a name, never what a link there leads to.
class StoreSet
{
public:
    // folder: the folder open (StoreFile::openFolder), borrowed; path: its path, for
    // messages and to see that it still names that folder.
    StoreSet(int folder, const QString& path) : m_folder(folder), m_path(path) {}

    // A store of the folder (a name in it, not a path) and its new bytes.
    void add(const QString& name, const QByteArray& bytes) { m_files.append({name, bytes}); }

    // False with *error naming the file that failed and why; the folder then holds what it
    // held. The new files get mode.
    bool commit(QFileDevice::Permissions mode, QString* error);

    static QString notPlaced(const QString& path, const QString& reason);

    // The device and inode of what the name holds in the folder open as folder (not
    // followed); false with errno set (ENOENT for no such name).
    static bool identity(int folder, const QString& name, dev_t* device, ino_t* inode);

    // The rename the set uses, as renameat2 (flags 0 a plain rename); tests put one that
    // refuses flags as NFS does. An empty one restores the system's.
    using Rename = std::function<int(int fromDir, const char* from, int toDir, const char* to, unsigned flags)>;
    static void setRename(const Rename& rename);
    // Called at the start of each commit (tests: a racer's moment).
    static void setBeforeCommit(const std::function<void()>& hook);

    // The private folders ("<folder>/.restore.XXXXXX") that a process killed in a commit
    // left, this account's own only: each store it had replaced is put back under the
    // stores' locks, then the folder is removed. A folder still in use (a commit of
    // another window) or not plainly the program's own is left alone. Answers how many
    // were swept.
    static int sweep(const QString& folder);

private:
    int m_folder = -1;
    QString m_path;
    QList<QPair<QString, QByteArray>> m_files;
};
