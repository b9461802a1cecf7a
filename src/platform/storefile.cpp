#include "storefile.h"

#include "descriptor.h"
#include "doorsteps.h"
#include "keptfolder.h"
#include "pathwalk.h"
#include "savefailure.h"
#include "settingstext.h"
#include "storefolder.h"
#include "storesteps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace StoreSteps;

namespace {
constexpr qint64 MiB = 1024 * 1024;
struct Bound {
    StoreFile::Kind kind;
    qint64 bytes;
};
// Each kind's bound, with room to spare over the largest such store in use.
const Bound kBounds[] = {
    // 32,767 users (the count is 16 bits) of about 600 bytes each.
    {StoreFile::UsersFile, 32 * MiB},
    // Profiles, template buttons and calibration tables of a few hundred keys.
    {StoreFile::SettingsFile, 16 * MiB},
    // 10,000 names, with their waits.
    {StoreFile::LoginFailures, 16 * MiB},
    // An entry takes 40 to 250 bytes (a saved file's path is the longest): over
    // 250,000 entries a day.
    {StoreFile::AuditDay, 64 * MiB},
    {StoreFile::AnyStore, 64 * MiB},
};

QString systemError(const char* what, const QString& path, int err)
{
    return QStringLiteral("%1 %2: %3").arg(QString::fromLatin1(what), path, QString::fromLocal8Bit(std::strerror(err)));
}

// A name never handed to QSettings before in this process. QSettings keeps every file
// it parsed by name and takes the parse again while the file's size and modification
// time (to the millisecond) match: a name used twice could give another store's values.
QByteArray freshName()
{
    static std::atomic<quint64> next{0};
    return "settings-" + QByteArray::number(QCoreApplication::applicationPid()) + '-' + QByteArray::number(++next);
}

// Empties the folder open as dir and what it holds, two levels down, nothing followed:
// each entry is opened as a folder or else removed as a name.
void emptyFolder(int dir, int depth = 2)
{
    for (const QByteArray& entry : DoorSteps::names(dir)) {
        const Descriptor::Held sub(::openat(dir, entry.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!sub.isOpen()) {
            ::unlinkat(dir, entry.constData(), 0);
            continue;
        }
        if (depth > 1)
            emptyFolder(sub.get(), depth - 1);
        ::unlinkat(dir, entry.constData(), AT_REMOVEDIR);
    }
}

// A work folder of the program's own, made new (0700) in the folder open as parent, so
// on that folder's device, and taken only when its descriptor shows a folder of this
// user's that no one else may enter. QSettings reaches what is in it through
// /proc/self/fd of that descriptor, never by a name another account could swap. Removed
// with what it holds when the object goes.
class WorkFolder
{
public:
    // stem: the name it is made under, with a part of its own added (".<stem>.XXXXXX.work").
    WorkFolder(int parent, const QByteArray& stem) : m_parent(parent)
    {
        for (int tries = 0; tries < 100 && m_fd < 0; ++tries) {
            const QByteArray name = '.' + stem + '.' + DoorSteps::randomSuffix() + ".work";
            if (::mkdirat(parent, name.constData(), 0700) != 0) {
                if (errno == EEXIST)
                    continue;
                m_code = errno;
                return;
            }
            m_name = name;
            m_fd = ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            struct stat st {}, at {};
            if (m_fd < 0 || ::fstat(m_fd, &st) != 0 || ::fstat(parent, &at) != 0 || st.st_uid != ::geteuid()
                || (st.st_mode & 0777) != 0700 || st.st_dev != at.st_dev) {
                m_code = m_fd < 0 ? errno : EACCES;
                if (m_fd >= 0)
                    ::close(m_fd);
                m_fd = -1;
                ::unlinkat(parent, name.constData(), AT_REMOVEDIR);
                return;
            }
        }
    }
    ~WorkFolder()
    {
        if (m_fd < 0)
            return;
        emptyFolder(m_fd);
        ::close(m_fd);
        // Only an empty folder goes: whatever was swapped in at the name meanwhile stays.
        ::unlinkat(m_parent, m_name.constData(), AT_REMOVEDIR);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    int fd() const { return m_fd; }
    // Why it could not be made.
    int code() const { return m_code; }
    // A new sub-folder under a fresh name, and its name as QSettings reaches it; empty
    // with errno set when it cannot be made.
    QString freshFolder() const
    {
        const QByteArray name = freshName();
        if (::mkdirat(m_fd, name.constData(), 0700) != 0)
            return QString();
        return QStringLiteral("/proc/self/fd/%1/").arg(m_fd) + QFile::decodeName(name);
    }

private:
    int m_parent;
    QByteArray m_name;
    int m_fd = -1;
    int m_code = 0;
};

}  // namespace

// ---- the door ----

StoreFile::~StoreFile() { close(); }

QString StoreFile::unexpectedFile(const QString& path)
{
    return QCoreApplication::translate("StoreFile",
                                       "%1 is not a plain file of the program's own (a link, a special file, a file "
                                       "with a second name or another account's file): it was neither read nor "
                                       "written.")
        .arg(QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath())));
}

QString StoreFile::tooLarge(const QString& path)
{
    return QCoreApplication::translate("StoreFile",
                                       "%1 is larger than a file of its kind can be: it was neither read nor written.")
        .arg(QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath())));
}

QString StoreFile::refusal(const QString& path, const QString& error)
{
    if (error.isEmpty())
        return QString();
    if (error == unexpectedFile(path) || error == tooLarge(path) || error == linkedFolder(path)
        || error == folderAway(path) || error == usersFileMissing(path))
        return error;
    // A refusal whose words name more than the path (a link on the way): the door that
    // refused noted it.
    const SaveFailure::Cause cause = SaveFailure::of(path);
    return cause.reason == SaveFailure::Refused && cause.systemText == error ? error : QString();
}

qint64 StoreFile::bound(Kind kind)
{
    for (const Bound& b : kBounds)
        if (b.kind == kind)
            return b.bytes;
    return 0;
}

bool StoreFile::open(Access access, QString* error, QFileDevice::Permissions mode)
{
    close();
    m_missing = false;
    auto fail = [&](int code, const QString& refused) {
        if (error)
            *error = refused.isEmpty() ? systemError("cannot open", m_path, code) : refused;
        if (!refused.isEmpty())
            SaveFailure::refuse(m_path, refused);
        else
            noteCode(m_path, code);
        errno = code;
        return false;
    };
    Folder folder;
    if (!folder.open(m_path)) {
        const int code = errno;
        m_missing = code == ENOENT;
        return fail(code, folderRefusal(m_path, code, folder.walked, folder.markGone));
    }
    // Non-blocking, so that a FIFO cannot hold the open; fstat refuses it then.
    const int flags = (access == Append ? O_WRONLY | O_APPEND : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = -1;
    bool created = false;
    struct stat st {};
    bool statted = false;
    for (int tries = 0; tries < 8; ++tries) {
        fd = ::openat(folder.fd(), folder.name.constData(), flags);
        if (fd < 0 && errno == ENOENT && access == Append) {
            fd = ::openat(folder.fd(), folder.name.constData(), flags | O_CREAT | O_EXCL, 0600);
            created = fd >= 0;
            if (fd < 0 && errno == EEXIST)
                continue;
        }
        if (fd < 0)
            break;
        statted = ::fstat(fd, &st) == 0;
        // Replaced or removed by another window between the open and now (its writer's
        // doing, not a file with a second name): read as it was, a whole version of the
        // store; an append would land in no file, so the name is opened again.
        if (!statted || st.st_nlink != 0 || access != Append)
            break;
        ::close(fd);
        fd = -1;
        created = false;
        errno = EAGAIN;
    }
    if (fd < 0) {
        const int code = errno;
        m_missing = code == ENOENT;
        return fail(code, refusedCode(code) ? unexpectedFile(m_path) : QString());
    }
    const int code = statted ? (S_ISDIR(st.st_mode) ? EISDIR : 0) : errno;
    struct stat seen = st;
    if (access == Read && seen.st_nlink == 0)
        seen.st_nlink = 1;
    if (code != 0 || !folder.holdsPlain(seen)) {
        ::close(fd);
        return fail(code, code == 0 ? unexpectedFile(m_path) : QString());
    }
    // Looked at before a byte is read: a sparse file takes no memory for its size.
    if (access == Read && qint64(st.st_size) > bound(m_kind)) {
        ::close(fd);
        return fail(EFBIG, tooLarge(m_path));
    }
    // Mode before the first byte, as the folder's stores have it.
    if (created && mode && ::fchmod(fd, DoorSteps::modeOf(mode)) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlinkat(folder.fd(), folder.name.constData(), 0);
        return fail(err, QString());
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_fd = fd;
    m_device = st.st_dev;
    m_inode = st.st_ino;
    return true;
}

qint64 StoreFile::size() const
{
    struct stat st {};
    return m_fd >= 0 && ::fstat(m_fd, &st) == 0 ? qint64(st.st_size) : -1;
}

bool StoreFile::write(const QByteArray& bytes)
{
    off_t start = -1;
    if (writeAll(m_fd, bytes, &start))
        return true;
    const int code = errno;
    // A part of the entry would be glued to the next one: it is taken back, and only
    // it; where another writer added after it, nothing of theirs is cut.
    if (start >= 0) {
        struct stat st {};
        const off_t end = ::lseek(m_fd, 0, SEEK_CUR);
        if (::fstat(m_fd, &st) != 0 || st.st_size != end || ::ftruncate(m_fd, start) != 0)
            qWarning("%s: a cut entry could not be taken back", native(m_path).constData());
    }
    noteCode(m_path, code);
    errno = code;
    return false;
}

bool StoreFile::readAt(qint64 offset, qint64 size, QByteArray* out) const
{
    if (m_fd < 0)
        return false;
    if (size >= 0)
        return readFd(m_fd, offset, size, out);
    // To the end, one byte past the bound asked for: a file grown past it since its
    // open is seen.
    const qint64 room = qMax<qint64>(0, bound(m_kind) - offset);
    if (!readFd(m_fd, offset, room + 1, out, true))
        return false;
    if (out->size() > room) {
        out->clear();
        errno = EFBIG;
        return false;
    }
    return true;
}

bool StoreFile::truncate(qint64 size) { return m_fd >= 0 && ::ftruncate(m_fd, off_t(size)) == 0; }

bool StoreFile::close(QString* error)
{
    const int fd = m_fd;
    m_fd = -1;
    if (fd >= 0 && ::close(fd) != 0) {
        if (error)
            *error = systemError("cannot close", m_path, errno);
        return false;
    }
    return true;
}

// ---- reads ----

bool StoreFile::read(const QString& path, Kind kind, QByteArray* bytes, QString* error, bool* missing)
{
    bytes->clear();
    StoreFile file(path, kind);
    const bool opened = file.open(Read, error);
    if (missing)
        *missing = file.missing();
    if (!opened)
        return false;
    if (!file.readAt(0, -1, bytes)) {
        const int code = errno;
        if (error)
            *error = code == EFBIG ? tooLarge(path) : systemError("cannot read", path, code);
        if (code == EFBIG)
            SaveFailure::refuse(path, tooLarge(path));
        bytes->clear();
        return false;
    }
    return true;
}

bool StoreFile::parseSettings(const QByteArray& bytes, QSettings::Format format,
                              const std::function<void(QSettings&)>& read)
{
    return SettingsText::parse(bytes, format, read);
}

QString StoreFile::notParsed(const QString& path, int code)
{
    return QCoreApplication::translate("StoreFile",
                                       "%1 was not read: the program's own copy of its text in memory, which it "
                                       "reads through /proc/self/fd, could not be made or reached (%2). The file "
                                       "itself is as it was.")
        .arg(QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath())),
             QString::fromLocal8Bit(std::strerror(code)));
}

bool StoreFile::readSettings(const QString& path, QSettings::Format format,
                             const std::function<void(QSettings&)>& read, QString* error, bool* missing)
{
    QByteArray bytes;
    if (!StoreFile::read(path, SettingsFile, &bytes, error, missing))
        return false;
    if (parseSettings(bytes, format, read))
        return true;
    // The program's own copy failed, not the store: said as such, never as a damaged file.
    const int code = errno;
    const QString text = notParsed(path, code);
    SaveFailure::refuse(path, text);
    if (error)
        *error = text;
    errno = code;
    return false;
}

// ---- removal, modes, renames ----

bool StoreFile::remove(const QString& path)
{
    Folder folder;
    if (!folder.open(path)) {
        const int code = errno;
        if (code == ELOOP || code == ESTALE)
            noteFolderCode(path, code, folder.walked, folder.markGone);
        return code == ENOENT;
    }
    struct stat st {};
    if (::fstatat(folder.fd(), folder.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!folder.holdsPlain(st)) {
        SaveFailure::refuse(path, unexpectedFile(path));
        return false;
    }
    if (::unlinkat(folder.fd(), folder.name.constData(), 0) != 0) {
        noteCode(path, errno);
        return errno == ENOENT;
    }
    ::fsync(folder.fd());
    return true;
}

bool StoreFile::setMode(const QString& path, QFileDevice::Permissions mode)
{
    Folder folder;
    if (!folder.open(path))
        return false;
    const int fd = ::openat(folder.fd(), folder.name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A second name of another file, or another account's file, keeps its mode.
    struct stat st {};
    bool set = ::fstat(fd, &st) == 0 && folder.holdsPlain(st);
    if (set && (st.st_mode & 07777) != DoorSteps::modeOf(mode))
        set = ::fchmod(fd, DoorSteps::modeOf(mode)) == 0;
    ::close(fd);
    return set;
}

bool StoreFile::renameAside(const QString& from, const QString& to)
{
    // Both names in the one folder, opened once: the rename works from its descriptor.
    const QFileInfo target(to);
    Folder folder;
    if (cleanFolder(QFileInfo(from).absolutePath()) != cleanFolder(target.absolutePath()) || !folder.open(from))
        return false;
    const QByteArray aside = native(target.fileName());
    struct stat st {};
    if (aside.isEmpty() || aside.contains('/') || ::fstatat(folder.fd(), folder.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0
        || !S_ISREG(st.st_mode))
        return false;
    // Never over a name taken meanwhile.
    if (!DoorSteps::moveToFreeName(folder.fd(), folder.name.constData(), folder.fd(), aside.constData()))
        return false;
    ::fsync(folder.fd());
    return true;
}

// ---- writes ----

namespace {
// What stands under the store's name may be replaced: nothing, or a store of its own
// within its kind's bound.
bool replaceable(const Folder& folder, const QString& path, StoreFile::Kind kind)
{
    struct stat st {};
    if (::fstatat(folder.fd(), folder.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode))
        return true;
    if (!folder.holdsPlain(st)) {
        SaveFailure::refuse(path, StoreFile::unexpectedFile(path));
        return false;
    }
    if (qint64(st.st_size) > StoreFile::bound(kind)) {
        SaveFailure::refuse(path, StoreFile::tooLarge(path));
        return false;
    }
    return true;
}
}  // namespace

namespace StoreSteps {

bool putInPlace(const Folder& folder, const QString& path, const QByteArray& bytes, mode_t mode, bool replace)
{
    DoorSteps::Whole how;
    how.draftPrefix = '.' + folder.name + '.';
    how.mode = mode;
    how.readBack = true;
    how.replace = replace;
    int code = 0;
    QByteArray draft;
    switch (DoorSteps::writeWhole(folder.fd(), folder.name, bytes, how, &code, &draft)) {
    case DoorSteps::Placed::Done:
    case DoorSteps::Placed::Unsynced:
        return true;
    case DoorSteps::Placed::Failed:
        noteCode(path, code);
        return false;
    case DoorSteps::Placed::DraftSwapped:
        SaveFailure::refuse(path, StoreFile::unexpectedFile(folder.pathOf(draft)));
        return false;
    case DoorSteps::Placed::NameSwapped:
        SaveFailure::refuse(path, StoreFile::unexpectedFile(path));
        return false;
    }
    return false;
}

}  // namespace StoreSteps

bool StoreFile::replace(const QString& path, const QByteArray& bytes, QFileDevice::Permissions mode, Kind kind)
{
    SaveFailure::forget(path);
    Folder folder;
    if (!folder.open(path)) {
        noteFolderCode(path, errno, folder.walked, folder.markGone);
        return false;
    }
    if (!replaceable(folder, path, kind) || !putInPlace(folder, path, bytes, DoorSteps::modeOf(mode)))
        return false;
    // A users file written where there was none is the folder's mark from now on.
    noteMark(folder.path, folder.fd(), folder.st);
    return true;
}

bool StoreFile::place(const QString& path, const QByteArray& bytes, QFileDevice::Permissions mode)
{
    SaveFailure::forget(path);
    Folder folder;
    if (!folder.open(path)) {
        noteFolderCode(path, errno, folder.walked, folder.markGone);
        return false;
    }
    return putInPlace(folder, path, bytes, DoorSteps::modeOf(mode), false);
}

QStringList StoreFile::names(const QString& folder, const QString& prefix)
{
    QStringList found;
    const Descriptor::Held dir = openFolder(folder);
    if (!dir.isOpen())
        return found;
    struct stat st {};
    if (::fstat(dir.get(), &st) == 0 && keptHere(folder, dir.get(), st))
        for (const QByteArray& entry : DoorSteps::names(dir.get())) {
            const QString name = QFile::decodeName(entry);
            if (name.startsWith(prefix))
                found << name;
        }
    return found;
}

namespace {
// The text QSettings makes of a store holding before once fill has changed it.
// QSettings saves by name (through a Qt save file), so it works only in a work folder
// of the program's own beside the store (on the store's disk, so that what fails there
// is what the store's disk says): new, 0700, owned by this user (checked on its
// descriptor) and reached through /proc/self/fd of that descriptor, under a name never
// used before. No other account can put a name there; what reaches the store is the
// text read back, written through the draft's own descriptor.
// Qt 5's QSettings::sync() also misses a failed last flush and reports no error on a
// full disk: the text is read back and taken only when it holds every key whole. False
// with the failure noted for path.
bool settingsText(const Folder& folder, const QString& path, const QByteArray& before, QSettings::Format format,
                  const std::function<void(QSettings&)>& fill, QByteArray* text)
{
    const WorkFolder work(folder.fd(), folder.name);
    const QString named = work.fd() >= 0 ? work.freshFolder() : QString();
    const int dir = named.isEmpty() ? -1 : ::openat(work.fd(), native(QFileInfo(named).fileName()).constData(),
                                                   O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st {};
    if (dir < 0) {
        noteCode(path, work.fd() < 0 ? work.code() : errno);
        return false;
    }
    // The store's own name, so that QSettings takes it as the same kind of file.
    const QByteArray name = native(QFileInfo(path).fileName());
    const int fd = DoorSteps::createNew(dir, name.constData(), 0600, O_WRONLY);
    bool made = fd >= 0 && writeAll(fd, before);
    int code = errno;
    if (fd >= 0 && ::close(fd) != 0 && made) {
        made = false;
        code = errno;
    }
    QStringList keys;
    if (made) {
        QSettings written(named + QLatin1Char('/') + QFile::decodeName(name), format);
        fill(written);
        written.sync();
        made = written.status() == QSettings::NoError;
        code = EIO;
        keys = written.allKeys();
    }
    if (made) {
        const int back = ::openat(dir, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        made = back >= 0 && ::fstat(back, &st) == 0 && S_ISREG(st.st_mode)
            && readFd(back, 0, StoreFile::bound(StoreFile::SettingsFile) + 1, text, true)
            && text->size() <= StoreFile::bound(StoreFile::SettingsFile);
        code = errno;
        if (back >= 0)
            ::close(back);
    }
    if (made) {
        QStringList readBack;
        StoreFile::parseSettings(*text, format, [&](QSettings& s) { readBack = s.allKeys(); });
        keys.sort();
        readBack.sort();
        // A text cut inside a line lacks its last line end; one cut between lines lacks keys.
        made = readBack == keys && (keys.isEmpty() || text->endsWith('\n'));
        code = EIO;
    }
    if (!made) {
        // Where the work folder's disk gives no reason, the store's folder may.
        const int probed = probeCode(dir);
        if (probed != 0)
            noteCode(path, probed);
        else
            StoreFile::noteWhyNot(path);
        if (SaveFailure::of(path).reason == SaveFailure::Unknown)
            noteCode(path, code ? code : EIO);
        text->clear();
    }
    ::close(dir);
    return made;
}
}  // namespace

bool StoreFile::rewriteSettings(const QString& path, QSettings::Format format,
                                const std::function<void(QSettings&)>& fill, QFileDevice::Permissions mode)
{
    SaveFailure::forget(path);
    // The lock QSettings itself takes around a rewrite, against another program's; a
    // save is asked for by a person, who is told rather than kept waiting.
    Lock lock(path, Lock::kPersonWaitMs);
    if (!lock.isLocked()) {
        if (SaveFailure::of(path).reason != SaveFailure::Refused)
            noteWhyNot(path);
        return false;
    }
    Folder folder;
    if (!folder.open(path)) {
        noteFolderCode(path, errno, folder.walked, folder.markGone);
        return false;
    }
    // The folder is opened again by its path: written only where it is the lock's.
    struct stat locked {};
    if (::fstat(lock.folder(), &locked) != 0 || locked.st_dev != folder.st.st_dev || locked.st_ino != folder.st.st_ino) {
        noteCode(path, ESTALE);
        return false;
    }
    QByteArray before;
    mode_t newMode = mode ? DoorSteps::modeOf(mode) : 0644;
    {
        StoreFile stored(path, SettingsFile);
        QString error;
        if (stored.open(Read, &error)) {
            struct stat st {};
            // What is changed is the store of that folder, not one another folder held then.
            if (!folder.names(folder.name, stored.descriptor())) {
                noteCode(path, ESTALE);
                return false;
            }
            if (!stored.readAt(0, -1, &before) || ::fstat(stored.descriptor(), &st) != 0) {
                if (errno == EFBIG)
                    SaveFailure::refuse(path, tooLarge(path));
                else
                    noteCode(path, errno);
                return false;
            }
            // Readable by those who could read the store before (a shared copy is read by
            // others); a store another account wrote last gets this user's usual mode,
            // not whatever that account gave its file.
            if (!mode && st.st_uid == ::geteuid())
                newMode = st.st_mode & 0777;
        } else if (!stored.missing()) {
            return false;
        }
    }
    QByteArray text;
    return settingsText(folder, path, before, format, fill, &text) && putInPlace(folder, path, text, newMode);
}

bool StoreFile::append(const QString& path, const QByteArray& bytes, QFileDevice::Permissions mode)
{
    SaveFailure::forget(path);
    StoreFile file(path);
    return file.open(Append, nullptr, mode) && file.write(bytes);
}

void StoreFile::removeDrafts(const QString& path, const Lock& lock)
{
    // In the folder the lock was taken in, never in what its path names by now.
    const int dir = lock.folder();
    if (dir < 0)
        return;
    // "<name>.XXXXXX" (a QSaveFile's), ".<name>.XXXXXX" (ours), each perhaps with the
    // ".lock" or the draft of a settings object opened on it.
    const QString store = QFileInfo(path).fileName();
    const QString name = QRegularExpression::escape(store);
    const QRegularExpression draft(QStringLiteral("^\\.?") + name +
                                   QStringLiteral("\\.[A-Za-z0-9]{6}(\\.lock|\\.[A-Za-z0-9]{6})*$"));
    // ".<name>.XXXXXX.work": a work folder of the settings form, this user's.
    const QRegularExpression work(QStringLiteral("^\\.") + name + QStringLiteral("\\.[A-Za-z0-9]{6}\\.work$"));
    bool removed = false;
    for (const QByteArray& entry : DoorSteps::names(dir)) {
        const QString name = QFile::decodeName(entry);
        struct stat st {};
        // A folder of that name stays: unlink removes no folder.
        if (draft.match(name).hasMatch() && name != store + QStringLiteral(".lock"))
            removed = ::unlinkat(dir, entry.constData(), 0) == 0 || removed;
        if (work.match(name).hasMatch()) {
            const int sub = ::openat(dir, entry.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub >= 0 && ::fstat(sub, &st) == 0 && st.st_uid == ::geteuid()) {
                emptyFolder(sub);
                removed = ::unlinkat(dir, entry.constData(), AT_REMOVEDIR) == 0 || removed;
            }
            if (sub >= 0)
                ::close(sub);
        }
    }
    if (removed)
        ::fsync(dir);
}
