#pragma once
#include <QByteArray>
#include <QFileDevice>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <sys/types.h>

// Several stores of one folder replaced together (a restore of the user folder, the
// copies of a backup). Every new file is first written into a private folder made inside
// that folder, then each is put in place by a rename that takes the old one aside;
// should one fail, those already placed are put back as they were, so that the folder
// holds all of the new files or none of them. A journal in the private folder names each
// new file by its inode and size, so that what a killed process left is put back at the
// next start (sweep()); a new file that has grown since (an audit day takes entries
// without a lock) stays. The caller holds the stores' locks and has checked what stands
// under their names (StoreFile), through the very folder it hands over: the set works
// from that descriptor alone, never from the folder's path again; a rename replaces a
// name, never what a link there leads to, and a name held by anything but a plain file is
// not replaced at all. Where renames take no exchange flag, an old file keeps its name
// until the new one takes it in one rename (a second name of it kept in the private
// folder for a putting back), so that the folder never lacks it.
class StoreSet
{
public:
    // The program's own folder of stores (its path not followed at its last step, the new
    // files given their mode exactly), or a folder the user chose (a backup's: its path
    // followed as the user named it, the mode given where its file system takes modes,
    // as a stick's may not).
    enum FolderKind { StoreFolder, ChosenFolder };
    // folder: the folder open, borrowed; path: its path, for messages and to see that it
    // still names that folder.
    StoreSet(int folder, const QString& path, FolderKind kind = StoreFolder) : m_folder(folder), m_path(path), m_kind(kind)
    {
    }

    // Writes a new file's bytes into fd, in parts of any size; false with *error saying
    // why, or left empty where errno does.
    using Writer = std::function<bool(int fd, QString* error)>;
    // A store of the folder (a name in it, not a path) and its new bytes.
    void add(const QString& name, const QByteArray& bytes);
    // The same, the bytes written by write when the file is made. The writers are called
    // in the order the files were added, all before any file is put in place.
    void add(const QString& name, const Writer& write) { m_files.append({name, write}); }

    // False with *error naming the file that failed and why (failed() names it, and
    // SaveFailure::of it says why); the folder then holds what it held. The new files get
    // mode. beforePlacing, when given, runs once every new file is written and the journal
    // is on the disk, right before the first file is put in place: false (with *error
    // set) places none.
    bool commit(QFileDevice::Permissions mode, QString* error,
                const std::function<bool(QString* error)>& beforePlacing = {});
    // The file whose failure ended the last commit.
    const QString& failed() const { return m_failed; }
    // The private folder's name (in the folder) of the commit that runs or ran last: a
    // note kept elsewhere tells by it whether a next start put the commit back.
    const QString& staging() const { return m_staging; }

    static QString notPlaced(const QString& path, const QString& reason);
    // Whether name is one a commit gives its private folder (or an earlier version's):
    // never ".", "..", nor a path.
    static bool isStagingName(const QString& name);

    // The device and inode of what the name holds in the folder open as folder (not
    // followed); false with errno set (ENOENT for no such name).
    static bool identity(int folder, const QString& name, dev_t* device, ino_t* inode);

    // The rename the set uses, as renameat2 (flags 0 a plain rename); tests put one that
    // refuses flags as NFS does. An empty one restores the system's.
    using Rename = std::function<int(int fromDir, const char* from, int toDir, const char* to, unsigned flags)>;
    static void setRename(const Rename& rename);
    // The same for the second name an old file is given (as linkat).
    using Link = std::function<int(int fromDir, const char* from, int toDir, const char* to)>;
    static void setLink(const Link& link);
    // Called at the start of each commit, and at the end of each that succeeded (tests: a
    // racer's moment, a kill).
    static void setBeforeCommit(const std::function<void()>& hook);
    static void setAfterCommit(const std::function<void()>& hook);

    // The private folders of restores that a process killed in a commit left in folder:
    // each store one had replaced is put back under the stores' locks, then the folder is
    // removed. Only a folder the program can show it made is touched: this account's,
    // closed, and holding the mark a commit writes into it first, naming that very folder
    // (or, made by an earlier version that wrote no mark, the one named recorded, which the
    // program noted before it placed a file, in a folder where no other account gives
    // names). A folder still in use (a commit of another window) is left for a later
    // start; any other of a private folder's name is left as it is, with all it holds, and
    // named in *unproven. Answers how many of those swept had begun to put their files in
    // place (their journal written): each is a restore cut off, put back. *swept names
    // those (their private folders' names), *remaining the private folders seen and left.
    static int sweep(const QString& folder, QStringList* swept = nullptr, QStringList* remaining = nullptr,
                     QStringList* unproven = nullptr, const QString& recorded = QString());

private:
    int m_folder = -1;
    QString m_path;
    FolderKind m_kind = StoreFolder;
    QString m_failed;
    QString m_staging;
    QList<QPair<QString, Writer>> m_files;
};
