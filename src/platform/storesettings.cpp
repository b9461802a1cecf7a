#include "storefile.h"

#include "descriptor.h"
#include "doorsteps.h"
#include "errnocode.h"
#include "savefailure.h"
#include "settingstext.h"
#include "storefolder.h"
#include "storelock.h"
#include "storepaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using StorePaths::native;

namespace {
// A name never handed to QSettings before in this process. QSettings keeps every file
// it parsed by name and takes the parse again while the file's size and modification
// time (to the millisecond) match: a name used twice could give another store's values.
QByteArray freshName()
{
    static std::atomic<quint64> next{0};
    return "settings-" + QByteArray::number(QCoreApplication::applicationPid()) + '-' + QByteArray::number(++next);
}

// A work folder of the program's own, made new (0700) in the folder open as parent, so
// on that folder's device, and taken only when its descriptor shows a folder of this
// user's that no one else may enter. QSettings reaches what is in it through
// /proc/self/fd of that descriptor, never by a name another account could swap. Removed
// with what it holds when the object goes.
class WorkFolder
{
public:
    // stem: the store it works for; made under a draft's name of it (DoorSteps::draftName).
    WorkFolder(int parent, const QByteArray& stem) : m_parent(parent)
    {
        for (int tries = 0; tries < 100 && !m_fd.isOpen(); ++tries) {
            const QByteArray name = DoorSteps::draftName(stem);
            m_fd = DoorSteps::makeOwnFolder(parent, name.constData());
            if (m_fd.isOpen())
                m_name = name;
            else if (errno != EEXIST && errno != EAGAIN)
                break;
        }
        if (!m_fd.isOpen())
            m_code = errno;
    }
    ~WorkFolder()
    {
        if (!m_fd.isOpen())
            return;
        // Empty when made and no one else's to enter: all it holds is the program's.
        DoorSteps::emptyFolder(m_fd.get());
        m_fd.reset();
        // Only an empty folder goes: whatever was swapped in at the name meanwhile stays.
        ::unlinkat(m_parent, m_name.constData(), AT_REMOVEDIR);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    int fd() const { return m_fd.get(); }
    // Why it could not be made.
    int code() const { return m_code; }
    // A new sub-folder under a fresh name, held open in *fd, and its name as QSettings
    // reaches it; empty with errno set when it cannot be made.
    QString freshFolder(Descriptor::Held* fd) const
    {
        const QByteArray name = freshName();
        *fd = DoorSteps::makeOwnFolder(m_fd.get(), name.constData());
        if (!fd->isOpen())
            return QString();
        return QStringLiteral("/proc/self/fd/%1/").arg(m_fd.get()) + QFile::decodeName(name);
    }

private:
    int m_parent;
    QByteArray m_name;
    Descriptor::Held m_fd;
    int m_code = 0;
};
}  // namespace

QString StoreFile::notParsed(const QString& path, int code)
{
    return QCoreApplication::translate("StoreFile",
                                       "%1 was not read: the program's own copy of its text in memory, which it "
                                       "reads through /proc/self/fd, could not be made or reached (%2). The file "
                                       "itself is as it was.")
        .arg(QDir::toNativeSeparators(StorePaths::cleanFile(path)),
             QString::fromLocal8Bit(std::strerror(code)));
}

bool StoreFile::readSettings(const QString& path, QSettings::Format format,
                             const std::function<void(QSettings&)>& read, QString* error, bool* missing)
{
    QByteArray bytes;
    if (!StoreFile::read(path, SettingsFile, &bytes, error, missing))
        return false;
    if (SettingsText::parse(bytes, format, read))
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
bool settingsText(const StoreFolder& folder, const QString& path, const QByteArray& before, QSettings::Format format,
                  const std::function<void(QSettings&)>& fill, QByteArray* text)
{
    const WorkFolder work(folder.fd(), folder.name);
    Descriptor::Held dir;
    const QString named = work.fd() >= 0 ? work.freshFolder(&dir) : QString();
    struct stat st {};
    if (!dir.isOpen()) {
        ErrnoCode::note(path, work.fd() < 0 ? work.code() : errno);
        return false;
    }
    // The store's own name, so that QSettings takes it as the same kind of file.
    const QByteArray name = native(QFileInfo(path).fileName());
    Descriptor::Held fd = DoorSteps::createNew(dir.get(), name.constData(), 0600, O_WRONLY);
    bool made = fd.isOpen() && Descriptor::writeAll(fd.get(), before);
    int code = errno;
    if (fd.isOpen() && !fd.close() && made) {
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
        const Descriptor::Held back(::openat(dir.get(), name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        made = back.isOpen() && ::fstat(back.get(), &st) == 0 && S_ISREG(st.st_mode)
            && Descriptor::readUpTo(back.get(), 0, StoreFile::bound(StoreFile::SettingsFile) + 1, text)
            && text->size() <= StoreFile::bound(StoreFile::SettingsFile);
        code = errno;
    }
    if (made) {
        QStringList readBack;
        SettingsText::parse(*text, format, [&](QSettings& s) { readBack = s.allKeys(); });
        keys.sort();
        readBack.sort();
        // A text cut inside a line lacks its last line end; one cut between lines lacks keys.
        made = readBack == keys && (keys.isEmpty() || text->endsWith('\n'));
        code = EIO;
    }
    if (!made) {
        // Where the work folder's disk gives no reason, the store's folder may.
        const int probed = DoorSteps::probeCode(dir.get());
        if (probed != 0)
            ErrnoCode::note(path, probed);
        else
            StoreFolder::noteWhyNot(path);
        if (SaveFailure::of(path).reason == SaveFailure::Unknown)
            ErrnoCode::note(path, code ? code : EIO);
        text->clear();
    }
    return made;
}
}  // namespace

bool StoreFile::rewriteSettings(const QString& path, QSettings::Format format,
                                const std::function<void(QSettings&)>& fill, QFileDevice::Permissions mode)
{
    SaveFailure::forget(path);
    // The lock QSettings itself takes around a rewrite, against another program's; a
    // save is asked for by a person, who is told rather than kept waiting.
    StoreLock lock(path, StoreLock::kPersonWaitMs);
    if (!lock.isLocked()) {
        if (SaveFailure::of(path).reason != SaveFailure::Refused)
            StoreFolder::noteWhyNot(path);
        return false;
    }
    StoreFolder folder;
    if (!folder.open(path)) {
        StoreFolder::noteFolderCode(path, errno, folder.walked, folder.markGone);
        return false;
    }
    // The folder is opened again by its path: written only where it is the lock's.
    struct stat locked {};
    if (::fstat(lock.folder(), &locked) != 0 || locked.st_dev != folder.st.st_dev || locked.st_ino != folder.st.st_ino) {
        ErrnoCode::note(path, ESTALE);
        return false;
    }
    QByteArray before;
    bool missing = false;
    mode_t newMode = mode ? DoorSteps::modeOf(mode) : 0644;
    {
        StoreFile stored(path, SettingsFile);
        QString error;
        if (stored.open(Read, &error)) {
            struct stat st {};
            // What is changed is the store of that folder, not one another folder held then.
            if (!folder.names(folder.name, stored.descriptor())) {
                ErrnoCode::note(path, ESTALE);
                return false;
            }
            if (!stored.readAt(0, -1, &before) || ::fstat(stored.descriptor(), &st) != 0) {
                if (errno == EFBIG)
                    SaveFailure::refuse(path, tooLarge(path));
                else
                    ErrnoCode::note(path, errno);
                return false;
            }
            // Readable by those who could read the store before (a shared copy is read by
            // others); a store another account wrote last gets this user's usual mode,
            // not whatever that account gave its file.
            if (!mode && st.st_uid == ::geteuid())
                newMode = st.st_mode & 0777;
        } else if (!stored.missing()) {
            return false;
        } else {
            missing = true;
        }
    }
    QByteArray text;
    // What the store held, as read under its lock: the record of a change names it.
    const bool existed = !missing;
    return settingsText(folder, path, before, format, fill, &text)
        && placeWatched(folder, path, text, newMode, [&before, existed](qint64* size, QByteArray* digest) {
               *size = existed ? before.size() : -1;
               *digest = existed ? ByteDigest::of(before) : QByteArray();
               return existed ? ByteDigest::There::Bytes : ByteDigest::There::Nothing;
           });
}
