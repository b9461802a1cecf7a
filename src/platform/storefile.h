#pragma once
#include "descriptor.h"
#include "pathwalk.h"

#include <QByteArray>
#include <QFileDevice>
#include <QList>
#include <QStringList>
#include <QSettings>
#include <QString>
#include <functional>
#include <sys/types.h>

// The program's own stores: the files of the user folder (users file, audit trail,
// login failures, shared settings copy), of the calibration folder, the settings store
// and the audit spool. Another account may share a folder and place links, FIFOs or
// files of its own there; another window or computer may change a store at the same
// time; a full disk may refuse and a kill may cut. So a store's folder is walked once
// (PathWalk), a store opened relative to it, never through a link, and taken only when the open descriptor is a regular
// file of the folder's own device with one link, and, in a folder of the user's own,
// the user's file (a shared folder is written by several accounts: there its own
// permissions decide). Anything else is refused with unexpectedFile(), a store larger
// than its kind can be with tooLarge(), a folder that is a link at its last step with
// linkedFolder(), one reached through a link the owner rule refuses with
// foreignLinkOnTheWay(). Changes are made under a lock beside the store, written as a draft
// beside it through the draft's own descriptor, read back, renamed into place and the
// folder synced. A failure is noted for SaveFailure::of(path) and leaves the stored
// file as it was.
class StoreFile
{
public:
    // ReadPart opens a store of any size for reads of a given length (readAt with a size);
    // an append reads nothing and is not refused for the store's size either.
    enum Access { Read, Append, ReadPart };
    // The kinds of store, each with the most bytes one can hold (bound()): a larger one
    // is refused with tooLarge() when read whole or rewritten, so that a sparse or growing file
    // cannot take the program's memory. AnyStore is the largest kind's bound.
    enum Kind {
        UsersFile,      // ".ua.bin": at most 32,767 users
        SettingsFile,   // the settings store, its shared copy, calibration and certificate files
        LoginFailures,  // ".login-failures.dat": a count per user name
        AuditDay,       // a day of the audit trail
        AnyStore,
    };
    static qint64 bound(Kind kind);

    explicit StoreFile(const QString& path, Kind kind = AnyStore) : m_path(path), m_kind(kind) {}
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    // False with *error set when the store cannot be opened or is not a plain file of
    // its folder (then the error is unexpectedFile()'s text). Append creates a missing
    // file with mode, whatever the umask; missing() then tells a Read of no file.
    bool open(Access access, QString* error, QFileDevice::Permissions mode = {});
    bool missing() const { return m_missing; }
    int descriptor() const { return m_fd; }
    // As the descriptor shows the file now.
    qint64 size() const;
    dev_t device() const { return m_device; }
    ino_t inode() const { return m_inode; }
    // Appends bytes (Append): a write cut short is taken back, only what it added, so
    // that no part of it stays and no other writer's entry goes with it.
    bool write(const QByteArray& bytes);
    // size -1 reads to the end, failing (EFBIG) where that passes the kind's bound.
    bool readAt(qint64 offset, qint64 size, QByteArray* out) const;
    bool truncate(qint64 size);
    bool close(QString* error = nullptr);

    static QString unexpectedFile(const QString& path);
    static QString tooLarge(const QString& path);
    // The store's folder is a link (a "Remote path" may have links above its last step,
    // never at it: another account could point it at a folder of the user's).
    static QString linkedFolder(const QString& path);
    // A link on the way to the store's folder that the owner rule refused (link: its path).
    static QString foreignLinkOnTheWay(const QString& path, const QString& link, PathWalk::Rule failed,
                                       const QString& through = QString());
    // The refusal of a store at path whose folder could not be opened (code, how the walk
    // to it went, and whether it is the one kept without its users file): a link at its
    // last step or refused on the way, a folder away; empty for a failure of the system's.
    static QString folderRefusal(const QString& path, int code, const PathWalk::Walked& walked,
                                 bool markGone = false);
    // error when it is one of the refusals above for path, else empty: a refusal is said
    // to the user.
    static QString refusal(const QString& path, const QString& error);
    // The lock beside the store is held by another window, program or account.
    static QString heldElsewhere(const QString& path);
    // Something that is no lock file of the program's own (a link, a FIFO, a folder)
    // has the name of the store's lock: named, with what to do.
    static QString oddLock(const QString& path);
    // A plain file of text that no lock of the program's holds, and that no one holds,
    // has the name of the store's lock: named at once, with what to do.
    static QString strangeLockText(const QString& path);

    // A folder of stores, walked by PathWalk: links on the way under the owner rule, none
    // at its last step. Not open where it fails, with errno set (ELOOP for a link there or
    // one refused on the way, ENOTDIR for something else than a folder) and *walked, when
    // asked for, saying how.
    static Descriptor::Held openFolder(const QString& folder, PathWalk::Walked* walked = nullptr);

    // A folder shared by several accounts (the "Remote path" user folder): its stores
    // may be anyone's. Other folders' stores must be the user's where the folder is.
    static void setShared(const QString& folder, bool shared);

    // The user folder the program read at its start: its stores are opened from then on
    // only while the folder at that path is that very folder (device and inode, checked on
    // the descriptor every open works from) and, where it held a file named mark, holds
    // one still. An empty folder left at its path (a share unmounted under the program, a
    // folder renamed away and made anew) is a folder away, refused with folderAway(). A
    // new keep of the path (a new start) takes the folder as it is then; false, keeping
    // nothing, where there is no folder there.
    static bool keepFolder(const QString& folder, const QString& mark = QString());
    // The folder holds its mark from now on, where it holds it now (the program wrote it
    // there). A replace of the mark's own name notes it by itself.
    static void markWritten(const QString& folder);
    // While one lives, the folder kept at that path is worked in without its mark (it must
    // still be the very folder): a restore puts back the file whose absence makes it away.
    class Restoring
    {
    public:
        explicit Restoring(const QString& folder);
        ~Restoring();
        Restoring(const Restoring&) = delete;
        Restoring& operator=(const Restoring&) = delete;

    private:
        QString m_folder;
    };
    // Whether the folder at that path is there and, if kept, the one kept with its users
    // file (*usersFileGone: the one kept, without it).
    static bool folderHere(const QString& folder, bool* usersFileGone = nullptr);
    // Whether the folder open as fd may be worked in as folder: none kept at that path,
    // or it is the one kept (checked on the descriptor, never by opening the path again).
    static bool keptAt(const QString& folder, int fd);
    static QString folderAway(const QString& path);
    // The kept folder of path is there, but not the users file it held (its mark).
    static QString usersFileMissing(const QString& path);

    // The whole store, up to its kind's bound; false with *error set when it cannot be
    // read or is refused, and *missing set when there is no such file.
    static bool read(const QString& path, Kind kind, QByteArray* bytes, QString* error = nullptr,
                     bool* missing = nullptr);
    static bool read(const QString& path, QByteArray* bytes, QString* error = nullptr, bool* missing = nullptr)
    {
        return read(path, AnyStore, bytes, error, missing);
    }
    // QSettings opens a file by its name: read gets one on a copy of what the door read
    // (in memory, never a file another account can reach: SettingsText), a SettingsFile.
    // False as read() is, or with notParsed() where the copy in memory failed.
    static bool readSettings(const QString& path, QSettings::Format format, const std::function<void(QSettings&)>& read,
                             QString* error = nullptr, bool* missing = nullptr);
    // A settings store read but not parsed: the program's own copy of it in memory could
    // not be made (code), which is no fault of the store.
    static QString notParsed(const QString& path, int code);
    // The same for bytes already read.
    static bool parseSettings(const QByteArray& bytes, QSettings::Format format,
                              const std::function<void(QSettings&)>& read);
    // Writes a new store whole (as replace() does) under a name nothing holds: false, with
    // EEXIST noted, where the name is taken, whatever another program put there meanwhile.
    static bool place(const QString& path, const QByteArray& bytes, QFileDevice::Permissions mode);
    // The names in the folder that begin with prefix (the folder opened as a store's is).
    static QStringList names(const QString& folder, const QString& prefix);
    // Removes the store (a missing one counts as removed); what is no store of its own
    // there is refused.
    static bool remove(const QString& path);
    // Gives a store of the folder its mode; what is no store of its own (a link, a
    // special file, a second name, another account's file) is left alone.
    static bool setMode(const QString& path, QFileDevice::Permissions mode);
    // Renames a store within its folder, neither name followed; false when to exists.
    static bool renameAside(const QString& from, const QString& to);

    // The lock beside a store ("<path>.lock"), held while it lives; a lock left by a
    // process that ended is taken over. Created relative to the folder like a store;
    // one that is a link or special file is refused.
    class Lock
    {
    public:
        // What a person waits for an act without noticing: every store's lock is taken
        // on the window's own thread, and another party holding it longer makes the act
        // held (an audit entry), refused and said (a save, a login attempt) or left for
        // later (a sweep), never a frozen window.
        static constexpr int kPersonWaitMs = 250;
        // Waits at most waitMs for another holder. One that holds it past the wait is
        // noted for SaveFailure::of(path) with heldElsewhere().
        explicit Lock(const QString& path, int waitMs = kPersonWaitMs);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        bool isLocked() const { return m_fd >= 0; }
        // Not locked because the folder takes no lock file (write-protected, full),
        // rather than because another holds it or it is refused.
        bool unavailable() const { return m_unavailable; }
        // The lock file is the one named in the folder open as folder (a folder swapped
        // at its path since is not the one locked).
        bool heldIn(int folder) const;
        // The folder the lock was taken in, open (-1 when not locked): what is changed
        // under the lock is changed there, or in the same folder opened again.
        int folder() const { return m_dir; }

    private:
        QString m_path;
        int m_dir = -1;
        int m_fd = -1;
        bool m_unavailable = false;
    };

    // Replaces the file with bytes (mode for the replacement). Call with the store's
    // Lock held. An existing file that is no store of its own, or larger than its kind's
    // bound, is refused.
    static bool replace(const QString& path, const QByteArray& bytes, QFileDevice::Permissions mode,
                        Kind kind = AnyStore);

    // The settings form (a SettingsFile): fill changes a copy of the stored file (its keys
    // as stored) made in a folder of the program's own, the text it writes is read back
    // whole, written beside the store through the draft's own descriptor and renamed
    // into place. Takes the store's Lock itself. The file gets mode; without one it keeps
    // its own (a new one is readable by all).
    static bool rewriteSettings(const QString& path, QSettings::Format format,
                                const std::function<void(QSettings&)>& fill, QFileDevice::Permissions mode = {});

    // Appends bytes in one unbuffered write; a write that fails is taken back, so that
    // no part of it stays. A new file gets mode.
    static bool append(const QString& path, const QByteArray& bytes, QFileDevice::Permissions mode);

    // Notes for SaveFailure::of(path) why a write into its folder fails now (a write that
    // failed without a code of its own, as a lock refused).
    static void noteWhyNot(const QString& path);

    // Syncs the folder, so that a rename in it outlives a power cut.
    static bool syncFolder(const QString& folder);

    // Drafts of the store an interrupted write left beside it (with the locks of their
    // settings objects): removed from the folder lock holds, only where the program can
    // show it made them: a work folder of the settings form by what it holds (closed to
    // others, nothing but the form's entries), a plain draft only in a folder where no
    // other account can give a name (another account may rename a file or folder of the
    // user's to a draft's name in a shared folder without the sticky bit: it stays).
    // Call at start, with the store's Lock held, so that no running write owns one.
    static void removeDrafts(const QString& path, const Lock& lock);

private:
    QString m_path;
    Kind m_kind = AnyStore;
    int m_fd = -1;
    bool m_missing = false;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};
