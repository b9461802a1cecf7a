#include "storeset.h"

#include "accountname.h"
#include "descriptor.h"
#include "doorsteps.h"
#include "pathwalk.h"
#include "savefailure.h"
#include "storefile.h"
#include "storepaths.h"
#include "writtenfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
QString reasonOf(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// Names each new file by its inode, so that a later start tells what was placed.
const char kJournal[] = "#journal";
// Names the staging folder itself by its device and inode, written as soon as it is made:
// a later start takes a folder of the staging's name as the program's only where it holds
// this, naming that very folder (the folder is closed to others: only this account wrote it).
const char kMade[] = "#made";
constexpr qint64 kJournalBound = 1024 * 1024;
const char kAside[] = ".old";

StoreSet::Rename& renameHook()
{
    static StoreSet::Rename hook;
    return hook;
}

StoreSet::Link& linkHook()
{
    static StoreSet::Link hook;
    return hook;
}

int linkIn(int fromDir, const char* from, int toDir, const char* to)
{
    if (linkHook())
        return linkHook()(fromDir, from, toDir, to);
    return ::linkat(fromDir, from, toDir, to, 0);
}

// A file system that makes no second name of a file.
bool noLinks(int code) { return code == EPERM || code == EOPNOTSUPP || code == ENOSYS || code == EMLINK; }

std::function<void()>& beforeCommitHook()
{
    static std::function<void()> hook;
    return hook;
}

std::function<void()>& afterCommitHook()
{
    static std::function<void()> hook;
    return hook;
}

int renameIn(int fromDir, const char* from, int toDir, const char* to, unsigned flags)
{
    if (renameHook())
        return renameHook()(fromDir, from, toDir, to, flags);
    return DoorSteps::rename(fromDir, from, toDir, to, flags);
}

using DoorSteps::flagRefused;

bool exists(int dir, const char* name, struct stat* st = nullptr)
{
    struct stat here {};
    const bool found = ::fstatat(dir, name, &here, AT_SYMLINK_NOFOLLOW) == 0;
    if (st)
        *st = here;
    return found;
}

// Never over a name taken meanwhile, by the set's rename.
bool moveToFreeName(int fromDir, const char* from, int toDir, const char* to)
{
    return DoorSteps::moveToFreeName(fromDir, from, toDir, to, renameHook());
}

const char kStaging[] = "restore";

QByteArray stagingName() { return DoorSteps::draftName(kStaging); }

// The program's staging name, or an earlier version's (".restore.XXXXXX").
bool namedAsStaging(const QByteArray& name, bool* earlier)
{
    static const QRegularExpression pattern(QStringLiteral("^\\.restore\\.[A-Za-z0-9]{6}$"));
    *earlier = pattern.match(QString::fromLatin1(name)).hasMatch();
    return *earlier || DoorSteps::isDraftName(name, kStaging);
}

QByteArray identityText(const struct stat& st)
{
    return QByteArray::number(qulonglong(st.st_dev)) + ' ' + QByteArray::number(qulonglong(st.st_ino)) + '\n';
}

// Marks the staging folder open as staging as the program's own (kMade).
bool markMade(int staging)
{
    struct stat st {};
    return ::fstat(staging, &st) == 0 && DoorSteps::writeNew(staging, kMade, identityText(st), 0600);
}

// Whether the staging folder open as staging (of status st) holds the mark naming it.
bool markedMade(int staging, const struct stat& st)
{
    const Descriptor::Held fd(::openat(staging, kMade, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat mark {};
    const QByteArray want = identityText(st);
    QByteArray text(want.size() + 1, '\0');
    if (!fd.isOpen() || ::fstat(fd.get(), &mark) != 0 || !DoorSteps::plainOf(mark, st, DoorSteps::Owner::User)
        || mark.st_size != want.size())
        return false;
    return ::pread(fd.get(), text.data(), size_t(text.size()), 0) == ssize_t(want.size()) && text.left(want.size()) == want;
}

bool validName(const QByteArray& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\n')
        && name != kJournal && name != kMade && !name.endsWith(kAside);
}

// A staged file: its name, and the inode and size it was placed with.
struct Staged {
    QByteArray name;
    ino_t inode = 0;
    qint64 size = 0;
};

// A new file of the staging folder, written by write and synced; false with *error set
// by the writer, or errno.
bool stage(int folder, const QByteArray& name, const StoreSet::Writer& write, mode_t mode, DoorSteps::ModeRule rule,
           Staged* staged, QString* error)
{
    Descriptor::Held fd = DoorSteps::createNew(folder, name.constData(), mode, O_WRONLY, rule);
    if (!fd.isOpen())
        return false;
    struct stat st {};
    // Closed by its holder on a failure, errno kept.
    if (!write(fd.get(), error) || ::fstat(fd.get(), &st) != 0)
        return false;
    if (!DoorSteps::syncAndClose(fd.release()))
        return false;
    *staged = {name, st.st_ino, qint64(st.st_size)};
    return true;
}

bool writeJournal(int staging, const QList<Staged>& files)
{
    QByteArray text;
    for (const Staged& file : files)
        text += QByteArray::number(qulonglong(file.inode)) + ' ' + QByteArray::number(file.size) + ' ' + file.name
            + '\n';
    return DoorSteps::writeNew(staging, kJournal, text, 0600) && DoorSteps::syncFolder(staging);
}

// The journal's files; false when it is not one this program wrote.
bool readJournal(int staging, QList<Staged>* files)
{
    Descriptor::Held fd(::openat(staging, kJournal, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.isOpen())
        return false;
    struct stat st {};
    QByteArray text;
    bool ok = ::fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kJournalBound;
    if (ok) {
        text.resize(int(st.st_size));
        ok = ::pread(fd.get(), text.data(), size_t(text.size()), 0) == ssize_t(text.size());
    }
    fd.reset();
    if (!ok || (!text.isEmpty() && !text.endsWith('\n')))
        return false;
    for (const QByteArray& line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        const int first = line.indexOf(' ');
        const int second = first < 0 ? -1 : line.indexOf(' ', first + 1);
        bool numbers[2] = {false, false};
        const qulonglong inode = line.left(first).toULongLong(&numbers[0]);
        const qint64 size = line.mid(first + 1, second - first - 1).toLongLong(&numbers[1]);
        const QByteArray name = line.mid(second + 1);
        if (first <= 0 || second <= first + 1 || !numbers[0] || !numbers[1] || !validName(name))
            return false;
        files->append({name, ino_t(inode), size});
    }
    return true;
}

// Puts back, by the journal, what a commit placed in folder from its staging folder: a
// name holding the new file as it was placed gets its old one again (left in the
// staging folder under its name, or aside as "<name>.old"), or loses it where it held
// none. A new file that has grown since (an audit day takes entries without a lock)
// stays: it holds all the old one held, and what came since. A name not yet placed gets
// an old file moved aside back. Renames that replace are plain: they work everywhere
// and are what a putting back means.
bool putBack(int folder, int staging, const QList<Staged>& files, const QString& path)
{
    bool all = true;
    for (int i = files.size() - 1; i >= 0; --i) {
        const QByteArray& name = files.at(i).name;
        const QByteArray aside = name + kAside;
        struct stat there {}, kept {};
        const bool placed = exists(folder, name.constData(), &there) && there.st_ino == files.at(i).inode;
        if (placed && qint64(there.st_size) != files.at(i).size)
            continue;
        bool back = true;
        if (placed) {
            if (exists(staging, name.constData(), &kept) && kept.st_ino != files.at(i).inode)
                back = renameIn(staging, name.constData(), folder, name.constData(), 0) == 0;
            else if (exists(staging, aside.constData()))
                back = renameIn(staging, aside.constData(), folder, name.constData(), 0) == 0;
            else
                back = ::unlinkat(folder, name.constData(), 0) == 0;
        } else if (exists(staging, aside.constData()) && !exists(folder, name.constData())) {
            back = moveToFreeName(staging, aside.constData(), folder, name.constData());
        }
        if (!back) {
            all = false;
            qWarning("%s/%s: the file it held could not be put back", qPrintable(path), name.constData());
        }
    }
    ::fsync(folder);
    return all;
}

// Removes the staging folder's files (the program's own) and the folder.
void removeStaging(int folder, int staging, const QByteArray& name)
{
    for (const QByteArray& entry : DoorSteps::names(staging))
        ::unlinkat(staging, entry.constData(), 0);
    ::fsync(staging);
    ::unlinkat(folder, name.constData(), AT_REMOVEDIR);
    ::fsync(folder);
}

struct Staging {
    int folder = -1;  // borrowed
    Descriptor::Held fd;
    QByteArray name;
    // Old files that could not be put back stay with the journal, for the next start.
    bool keep = false;
    ~Staging()
    {
        if (fd.isOpen() && !keep)
            removeStaging(folder, fd.get(), name);
        else if (!fd.isOpen() && !name.isEmpty())
            ::unlinkat(folder, name.constData(), AT_REMOVEDIR);
    }
};
}  // namespace

QString StoreSet::notPlaced(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("StoreSet", "%1 could not be put in place (%2): nothing was changed.")
        .arg(QDir::toNativeSeparators(path), reason);
}

bool StoreSet::isStagingName(const QString& name)
{
    bool earlier = false;
    const QByteArray entry = QFile::encodeName(name);
    return !entry.contains('/') && namedAsStaging(entry, &earlier);
}

bool StoreSet::identity(int folder, const QString& name, dev_t* device, ino_t* inode)
{
    struct stat st {};
    if (!exists(folder, QFile::encodeName(name).constData(), &st))
        return false;
    *device = st.st_dev;
    *inode = st.st_ino;
    return true;
}

void StoreSet::add(const QString& name, const QByteArray& bytes)
{
    m_files.append({name, [bytes](int fd, QString*) { return Descriptor::writeAll(fd, bytes.constData(), bytes.size()); }});
}

void StoreSet::setRename(const Rename& rename) { renameHook() = rename; }

void StoreSet::setLink(const Link& link) { linkHook() = link; }

void StoreSet::setBeforeCommit(const std::function<void()>& hook) { beforeCommitHook() = hook; }

void StoreSet::setAfterCommit(const std::function<void()>& hook) { afterCommitHook() = hook; }

bool StoreSet::commit(QFileDevice::Permissions mode, QString* error,
                      const std::function<bool(QString* error)>& beforePlacing)
{
    QString failedPath = m_path;
    auto failWith = [&](const QString& text, int code) {
        m_failed = failedPath;
        SaveFailure::note(failedPath, code, text);
        if (error)
            *error = text;
        return false;
    };
    auto fail = [&](int code) { return failWith(notPlaced(failedPath, reasonOf(code)), code); };
    m_failed.clear();
    if (beforeCommitHook())
        beforeCommitHook()();
    if (m_folder < 0)
        return fail(EBADF);
    // Everything happens in the folder the caller locked and read; its path is looked at
    // only to tell the user when it no longer names that folder.
    struct stat here {}, named {};
    if (::fstat(m_folder, &here) != 0)
        return fail(errno);
    // A folder the user chose is walked as the user named it; the program's own, to its
    // last step without following it.
    const Descriptor::Held there =
        m_kind == ChosenFolder ? PathWalk::folder(QFile::encodeName(m_path)) : StorePaths::openFolder(m_path);
    if (!there.isOpen() || ::fstat(there.get(), &named) != 0 || named.st_dev != here.st_dev
        || named.st_ino != here.st_ino)
        return failWith(notPlaced(m_path, m_kind == ChosenFolder
                                              ? QCoreApplication::translate("StoreSet", "the folder was moved or "
                                                                                        "replaced while the files "
                                                                                        "were written")
                                              : QCoreApplication::translate("StoreSet", "the folder was moved or "
                                                                                        "replaced while it was "
                                                                                        "restored")),
                        ESTALE);
    // Only a plain file is replaced: a link, a folder or a special file under a name stays.
    for (const auto& file : m_files) {
        struct stat st {};
        const QByteArray name = QFile::encodeName(file.first);
        failedPath = m_path + QLatin1Char('/') + file.first;
        if (!validName(name))
            return fail(EINVAL);
        if (exists(m_folder, name.constData(), &st) && !S_ISREG(st.st_mode)) {
            // In a folder the user chose, said as every file the program names there says it.
            if (m_kind == ChosenFolder) {
                m_failed = failedPath;
                SaveFailure::refuse(failedPath, WrittenFile::notAFile(failedPath));
                if (error)
                    *error = WrittenFile::notAFile(failedPath);
                return false;
            }
            return failWith(notPlaced(failedPath, QCoreApplication::translate("StoreSet", "a link, a folder or a "
                                                                                          "special file has its name")),
                            EEXIST);
        }
        // Another account's file where only its owner may replace it: said with whose it
        // is and the way out, before anything is written (the rename would be refused).
        if (m_kind == ChosenFolder && S_ISREG(st.st_mode) && DoorSteps::keptByItsOwner(st, here)) {
            const QString refused = WrittenFile::anotherAccountsFile(failedPath, AccountName::of(st.st_uid));
            m_failed = failedPath;
            SaveFailure::refuse(failedPath, refused);
            if (error)
                *error = refused;
            return false;
        }
    }
    failedPath = m_path;
    Staging staging;
    staging.folder = m_folder;
    // A private folder of this process's own inside the folder: the renames stay on its
    // device, and nobody else's file is in it.
    // Taken only as made (DoorSteps::makeOwnFolder): a folder of the user's that another
    // account renamed into its name would else be worked in and emptied.
    for (int tries = 0; tries < 100 && staging.name.isEmpty(); ++tries) {
        const QByteArray name = stagingName();
        staging.fd = DoorSteps::makeOwnFolder(m_folder, name.constData(), m_kind == StoreFolder);
        if (staging.fd.isOpen())
            staging.name = name;
        else if (errno != EEXIST && errno != EAGAIN)
            return fail(errno);
    }
    if (staging.name.isEmpty())
        return fail(EEXIST);
    m_staging = QFile::decodeName(staging.name);
    // Held while this commit runs: a start's sweep leaves the folder alone. Marked as the
    // program's before anything is staged, where a start sweeps (not in a folder the user
    // chose, whose file system may take no modes).
    if (::flock(staging.fd.get(), LOCK_EX | LOCK_NB) != 0 || (m_kind == StoreFolder && !markMade(staging.fd.get())))
        return fail(errno);

    QList<Staged> staged;
    for (const auto& file : m_files) {
        const QByteArray name = QFile::encodeName(file.first);
        failedPath = m_path + QLatin1Char('/') + file.first;
        Staged one;
        QString why;
        if (!stage(staging.fd.get(), name, file.second, DoorSteps::modeOf(mode),
                   m_kind == ChosenFolder ? DoorSteps::ModeRule::Tried : DoorSteps::ModeRule::Exact, &one, &why))
            return why.isEmpty() ? fail(errno) : failWith(why, EIO);
        staged.append(one);
    }
    failedPath = m_path;
    if (::fsync(staging.fd.get()) != 0 || !writeJournal(staging.fd.get(), staged))
        return fail(errno);
    QString why;
    if (beforePlacing && !beforePlacing(&why))
        return failWith(why, EIO);

    for (int i = 0; i < staged.size(); ++i) {
        const QByteArray& name = staged.at(i).name;
        failedPath = m_path + QLatin1Char('/') + QFile::decodeName(name);
        // The old file goes into the staging folder under its name, the new one into its
        // place, in one step.
        if (renameIn(staging.fd.get(), name.constData(), m_folder, name.constData(), RENAME_EXCHANGE) == 0)
            continue;
        int code = errno;
        if (code == ENOENT || (flagRefused(code) && !exists(m_folder, name.constData()) && errno == ENOENT)) {
            // Nothing held the name: never over one taken meanwhile.
            if (moveToFreeName(staging.fd.get(), name.constData(), m_folder, name.constData()))
                continue;
            code = errno;
        } else if (flagRefused(code)) {
            // A file system without exchange: the old file keeps its name, and a second
            // one in the staging folder, until the new one replaces it in one rename.
            // Where no second name can be made, it is moved aside first.
            const QByteArray aside = name + kAside;
            if (linkIn(m_folder, name.constData(), staging.fd.get(), aside.constData()) == 0) {
                if (renameIn(staging.fd.get(), name.constData(), m_folder, name.constData(), 0) == 0)
                    continue;
                code = errno;
            } else if (noLinks(errno) && renameIn(m_folder, name.constData(), staging.fd.get(), aside.constData(), 0) == 0) {
                if (moveToFreeName(staging.fd.get(), name.constData(), m_folder, name.constData()))
                    continue;
                code = errno;
            } else {
                code = errno;
            }
        }
        staging.keep = !putBack(m_folder, staging.fd.get(), staged.mid(0, i + 1), m_path);
        if (staging.keep)
            return failWith(QCoreApplication::translate("StoreSet", "%1 could not be put in place (%2), and the files "
                                                                    "already replaced could not all be put back: the "
                                                                    "program's next start puts them back.")
                                .arg(QDir::toNativeSeparators(failedPath), reasonOf(code)),
                            code);
        return fail(code);
    }
    ::fsync(m_folder);
    // Done: what the staging folder holds now is old files only, never to be put back.
    ::unlinkat(staging.fd.get(), kJournal, 0);
    ::fsync(staging.fd.get());
    removeStaging(m_folder, staging.fd.get(), staging.name);
    staging.fd.reset();
    staging.name.clear();
    if (afterCommitHook())
        afterCommitHook()();
    return true;
}

int StoreSet::sweep(const QString& path, QStringList* swept, QStringList* remaining, QStringList* unproven,
                    const QString& recorded)
{
    const Descriptor::Held held = StorePaths::openFolder(path);
    const int folder = held.get();
    struct stat home {};
    int count = 0;
    if (!held.isOpen() || ::fstat(folder, &home) != 0)
        return 0;
    for (const QByteArray& entry : DoorSteps::names(folder)) {
        bool earlier = false;
        if (!namedAsStaging(entry, &earlier))
            continue;
        // Left for a later start unless put back and removed below.
        if (remaining)
            remaining->append(QFile::decodeName(entry));
        auto leave = [&] {
            qWarning("%s/%s is not a restore's folder the program can show it made: left as it is", qPrintable(path),
                     entry.constData());
            if (unproven)
                unproven->append(QFile::decodeName(entry));
        };
        const Descriptor::Held opened(::openat(folder, entry.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        const int staging = opened.get();
        struct stat st {};
        // This account's own and closed, as a commit makes it.
        if (staging < 0 || ::fstat(staging, &st) != 0 || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0
            || st.st_dev != home.st_dev) {
            leave();
            continue;
        }
        // No commit's that still runs.
        if (::flock(staging, LOCK_EX | LOCK_NB) != 0)
            continue;
        // Made by the program: it holds the mark naming this very folder, which only this
        // account could have written into it. An earlier version's, which made none, only
        // under the name the program recorded before it placed a file, in a folder where
        // no one else gives names (another account may rename the user's own folder there).
        if (!markedMade(staging, st)
            && !(earlier && !recorded.isEmpty() && QFile::decodeName(entry) == recorded && DoorSteps::namesAreOurs(home))) {
            leave();
            continue;
        }
        bool ours = true, journal = false;
        QSet<QByteArray> stores;
        for (const QByteArray& name : DoorSteps::names(staging)) {
            struct stat file {};
            if (!exists(staging, name.constData(), &file) || !S_ISREG(file.st_mode) || file.st_uid != ::geteuid()) {
                ours = false;
                break;
            }
            if (name == kJournal || name == kMade) {
                journal = journal || name == kJournal;
                continue;
            }
            const QByteArray store = name.endsWith(kAside) ? name.left(name.size() - int(sizeof kAside) + 1) : name;
            if (!validName(store)) {
                ours = false;
                break;
            }
            stores.insert(store);
        }
        QList<Staged> files;
        if (!ours || (journal && !readJournal(staging, &files))) {
            leave();
            continue;
        }
        for (const Staged& file : files)
            stores.insert(file.name);
        // Under the stores' locks, as every change of them is; one held by a running
        // window leaves the folder for a later start.
        std::vector<std::unique_ptr<StoreLock>> locks;
        bool locked = true;
        for (const QByteArray& store : stores) {
            locks.push_back(std::make_unique<StoreLock>(path + QLatin1Char('/') + QFile::decodeName(store), 0));
            if (!locks.back()->isLocked() || !locks.back()->heldIn(folder)) {
                locked = false;
                break;
            }
        }
        if (!locked)
            continue;
        if (!files.isEmpty() && !putBack(folder, staging, files, path))
            continue;
        removeStaging(folder, staging, entry);
        if (remaining)
            remaining->removeLast();
        if (journal) {
            ++count;
            if (swept)
                swept->append(QFile::decodeName(entry));
        }
    }
    return count;
}
