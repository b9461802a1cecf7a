#pragma once
#include "bytedigest.h"
#include "descriptor.h"
#include "pathwalk.h"
#include "startfolders.h"
#include "storelock.h"
#include "watch.h"

#include <QByteArray>
#include <QFileDevice>
#include <QList>
#include <QStringList>
#include <QSettings>
#include <QString>
#include <functional>
#include <sys/types.h>

class StoreFolder;

// The program's own stores: the files of the user folder (users file, audit trail,
// login failures, shared settings copy), of the calibration folder, the settings store
// and the audit spool. Another account may share a folder and place links, FIFOs or
// files of its own there; another window or computer may change a store at the same
// time; a full disk may refuse and a kill may cut. So a store's folder is walked once
// (PathWalk), a store opened relative to it, never through a link, and taken only when the open descriptor is a regular
// file of the folder's own device with one link, and, in a folder of the user's own,
// the user's file (a shared folder is written by several accounts: there its own
// permissions decide). A store with a second name is refused with
// StoreFolder::secondName(), anything else with StoreFolder::unexpectedFile(), a store
// larger than its kind can be with tooLarge(), a folder that is a link at its last step
// with StoreFolder::linkedFolder(), one reached through a link the owner rule refuses
// with StoreFolder::foreignLinkOnTheWay(). Changes are made under a lock beside the store, written as a draft
// beside it through the draft's own descriptor, read back, renamed into place and the
// folder synced. A failure is noted for SaveFailure::of(path) and leaves the stored
// file as it was.
// Its parts, each a class of its own that the door composes: the folder of a store
// (StoreFolder), the user folders kept at the start (StartFolders), the folders shared by
// several accounts (SharedFolders), the lock beside a store (StoreLock) and the drafts
// an interrupted write left (LeftDrafts).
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
    // its folder (then the error is StoreFolder::unexpectedFile()'s text). Append creates a missing
    // file with mode, whatever the umask; missing() then tells a Read of no file.
    bool open(Access access, QString* error, QFileDevice::Permissions mode = {});
    // The same for the store of a folder already open (its name the store's).
    bool openIn(const StoreFolder& folder, Access access, QString* error, QFileDevice::Permissions mode = {})
    {
        return openIn(&folder, access, error, mode);
    }
    bool missing() const { return m_missing; }
    int descriptor() const { return m_fd.get(); }
    // As the descriptor shows the file now.
    qint64 size() const;
    dev_t device() const { return m_device; }
    ino_t inode() const { return m_inode; }
    // Whether a write is on the disk when it returns: Durable where what follows it (a
    // removal of what it replaces) must not outlast it through a power cut.
    enum Durability { Cached, Durable };
    // Appends bytes (Append): a write cut short is taken back, only what it added, so
    // that no part of it stays and no other writer's entry goes with it. Durable: its
    // data synced too, and a failed sync taken back as a failed write is.
    bool write(const QByteArray& bytes, Durability durability = Cached);
    // Its data on the disk (fdatasync).
    bool sync();
    // size -1 reads to the end, failing (EFBIG) where that passes the kind's bound.
    bool readAt(qint64 offset, qint64 size, QByteArray* out) const;
    bool truncate(qint64 size);
    bool close(QString* error = nullptr);

    static QString tooLarge(const QString& path);
    // error when it is one of the refusals said of path (tooLarge() and those of the
    // parts below), else empty: a refusal is said to the user.
    static QString refusal(const QString& path, const QString& error);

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
    // Writes a new store whole (as replace() does) under a name nothing holds: false, with
    // EEXIST noted, where the name is taken, whatever another program put there meanwhile.
    static bool place(const QString& path, const QByteArray& bytes, QFileDevice::Permissions mode);
    // The names in the folder that begin with prefix (the folder opened as a store's is).
    static QStringList names(const QString& folder, const QString& prefix);
    // Removes the store (a missing one counts as removed); what is no store of its own
    // there is refused.
    static bool remove(const QString& path);
    // The same for the store of a folder already open (its name the store's).
    static bool removeIn(const StoreFolder& folder);
    // Gives a store of the folder its mode; what is no store of its own (a link, a
    // special file, a second name, another account's file) is left alone.
    static bool setMode(const QString& path, QFileDevice::Permissions mode);
    // Renames a store within its folder, neither name followed; false when to exists.
    static bool renameAside(const QString& from, const QString& to);

    // Replaces the file with bytes (mode for the replacement). Call with the store's
    // Lock held. An existing file that is no store of its own, or larger than its kind's
    // bound, is refused.
    static bool replace(const QString& path, const QByteArray& bytes, QFileDevice::Permissions mode,
                        Kind kind = AnyStore);
    // The same for the store of a folder already open (its name the store's), under the
    // lock taken in that folder, or, where held is given, under the flock of the store
    // itself: *held takes the new file, flocked before it took the name (see
    // StoreFolder::putInPlace), and the caller lets the one before go after.
    static bool replaceIn(const StoreFolder& folder, const QByteArray& bytes, QFileDevice::Permissions mode,
                          Kind kind = AnyStore, Descriptor::Held* held = nullptr);

    // A store about to be replaced whole (the watch's path): the bytes placed, and what
    // the name holds now, read only when asked (from the bytes the store read under its
    // lock, or from its folder).
    struct Replacing
    {
        const QByteArray& bytes;
        std::function<ByteDigest::There(qint64* size, QByteArray* digest)> there;
    };
    // Told of every store replaced whole (the settings, a calibration file, the users
    // file), so that an act on the record holds what it places before the name changes:
    // asked before the draft is written (false: nothing is placed, the replace fails with
    // *why as its refusal), and told once placed (its folder synced), whether it was.
    using ReplaceWatch = Watch<Replacing>;
    static void setReplaceWatch(const ReplaceWatch& watch);
    // putInPlace for a store that replaces its file, told to the watch.
    static bool placeWatched(const StoreFolder& folder, const QString& path, const QByteArray& bytes, mode_t mode,
                             const std::function<ByteDigest::There(qint64*, QByteArray*)>& there,
                             Descriptor::Held* held = nullptr);

    // The settings form (a SettingsFile): fill changes a copy of the stored file (its keys
    // as stored) made in a folder of the program's own, the text it writes is read back
    // whole, written beside the store through the draft's own descriptor and renamed
    // into place. Takes the store's lock (StoreLock) itself. The file gets mode; without one it keeps
    // its own (a new one is readable by all).
    static bool rewriteSettings(const QString& path, QSettings::Format format,
                                const std::function<void(QSettings&)>& fill, QFileDevice::Permissions mode = {});

    // Appends bytes in one unbuffered write (durable as write() is); a write that fails
    // is taken back, so that no part of it stays. A new file gets mode.
    static bool append(const QString& path, const QByteArray& bytes, QFileDevice::Permissions mode,
                       Durability durability = Cached);
    // The same for the store of a folder already open (its name the store's).
    static bool appendIn(const StoreFolder& folder, const QByteArray& bytes, QFileDevice::Permissions mode,
                         Durability durability = Cached);

private:
    // open() in the folder in, already open, where given.
    bool openIn(const StoreFolder* in, Access access, QString* error, QFileDevice::Permissions mode);

    QString m_path;
    Kind m_kind = AnyStore;
    Descriptor::Held m_fd;
    bool m_missing = false;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};
