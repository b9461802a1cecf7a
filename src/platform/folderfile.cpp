#include "folderfile.h"

#include "accountname.h"
#include "descriptor.h"
#include "doorsteps.h"
#include "protectedfolders.h"
#include "savefailure.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr qint64 kWriteBackStep = 1 << 20;
// The largest file a placing's record reads to tell what it replaces; a larger one is
// named as unread.
constexpr qint64 kThereBound = qint64(1) << 30;
}  // namespace

FolderFile::FolderFile(const QString& path, QFileDevice::Permissions mode, const NameHolds& holds)
    : WrittenFile(path), m_holds(holds), m_mode(mode)
{
}

FolderFile::~FolderFile() { discard(); }

void FolderFile::discard()
{
    m_fd.reset();
    if (m_dir.isOpen() && !m_draft.isEmpty())
        DoorSteps::removeIfIs(m_dir.get(), m_draft.constData(), m_draftDevice, m_draftInode);
    m_draft.clear();
    m_dir.reset();
}

bool FolderFile::openFolder(QString* error, mode_t* existing)
{
    *existing = 0;
    const PathWalk::Split split = PathWalk::split(m_path);
    m_name = QFile::encodeName(split.name);
    if (m_name.isEmpty() || m_name == "." || m_name == "..")
        return fail(EISDIR, error);
    QString refused;
    m_dir = openChosen(split.folder, m_path, &refused);
    if (!m_dir.isOpen())
        return refused.isEmpty() ? fail(errno, error) : refuse(refused, error);
    return lookAtName(error, existing);
}

Descriptor::Held FolderFile::openChosen(const QString& folder, const QString& file, QString* refused)
{
    refused->clear();
    const ProtectedFolders::Identities before = ProtectedFolders::identities();
    // A link on the way is followed only under the owner rule.
    PathWalk::Walked walked;
    Descriptor::Held dir = PathWalk::folder(QFile::encodeName(folder), &walked);
    if (!dir.isOpen()) {
        const int code = errno;
        // Not reached (a folder not there yet, a link not followed): a target whose
        // names lead into a protected folder is refused as one reached there.
        if (ProtectedFolders::covers(folder))
            *refused = ProtectedFolders::refusal(file);
        else if (walked.refused != PathWalk::Rule::Followed)
            *refused = WrittenFile::foreignLink(walked.link, walked.refused, walked.unsafeAt);
        errno = code;
        return {};
    }
    // The folder as it was opened, by what it and every folder above it are: every
    // spelling, link and mount of a protected folder ends there. Only where the way up
    // could not be followed do the names decide.
    bool sure = true;
    if (ProtectedFolders::holds(dir.get(), &sure, &before) || (!sure && ProtectedFolders::covers(folder))) {
        *refused = ProtectedFolders::refusal(file);
        return {};
    }
    return dir;
}

bool FolderFile::remove(const QString& path)
{
    const PathWalk::Split split = PathWalk::split(path);
    const QByteArray name = QFile::encodeName(split.name);
    QString refused;
    const Descriptor::Held dir = name.isEmpty() || name == "." || name == ".." ? Descriptor::Held()
                                                                               : openChosen(split.folder, path, &refused);
    if (!dir.isOpen())
        return errno == ENOENT && refused.isEmpty();
    // The name itself goes, whatever it is (unlink follows no link); a folder stays.
    return ::unlinkat(dir.get(), name.constData(), 0) == 0 || errno == ENOENT;
}

FolderFile::NameLook FolderFile::lookUp() const
{
    NameLook look;
    look.at.reset(::openat(m_dir.get(), m_name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!look.at.isOpen() || ::fstat(look.at.get(), &look.st) != 0) {
        look.code = errno;
        look.at.reset();
    }
    return look;
}

bool FolderFile::holdsWhatWasSeen(const NameLook& look) const
{
    switch (m_holds.holds) {
    case NameHolds::Anything: return true;
    case NameHolds::Nothing: return !look.at.isOpen() && look.code == ENOENT;
    case NameHolds::TheFile:
        return look.at.isOpen() && S_ISREG(look.st.st_mode) && m_holds.file.sameAs(look.st, look.at.get());
    }
    return false;
}

bool FolderFile::keptByItsOwner(const struct stat& file) const
{
    struct stat folder {};
    return ::fstat(m_dir.get(), &folder) == 0 && DoorSteps::keptByItsOwner(file, folder);
}

bool FolderFile::lookAtName(QString* error, mode_t* existing)
{
    *existing = 0;
    // Looked up once: what is judged below, and held against what the saver saw there, is
    // what the name held then.
    const NameLook look = lookUp();
    if (!holdsWhatWasSeen(look))
        return refuseChanged(m_holds.holds == NameHolds::Nothing ? takenMeanwhile(m_path) : notTheFileOpened(m_path),
                             error);
    const struct stat& st = look.st;
    if (look.at.isOpen()) {
        if (S_ISDIR(st.st_mode))
            return fail(EISDIR, error);
        if (!S_ISREG(st.st_mode))
            return refuse(notAFile(m_path), error);
        // Another account's file where the folder lets only its owner replace it: said
        // whose it is, before anything is written (the rename would be refused).
        if (keptByItsOwner(st))
            return refuse(anotherAccountsFile(m_path, AccountName::of(st.st_uid)), error);
        // A write-protected file stays as it is, as a save in place would leave it.
        if (::faccessat(look.at.get(), "", W_OK, AT_EACCESS | AT_EMPTY_PATH) != 0)
            return fail(errno, error);
        // The user's own file keeps its mode; the file that replaces another account's
        // is the user's, with the user's usual mode, not one that account chose.
        if (st.st_uid == ::geteuid())
            *existing = st.st_mode & 07777;
    } else if (look.code != ENOENT) {
        return fail(look.code, error);
    }
    return true;
}

bool FolderFile::open(QString* error)
{
    SaveFailure::forget(m_path);
    discard();
    m_failed = false;
    mode_t existing = 0;
    if (!openFolder(error, &existing)) {
        discard();
        return false;
    }
    const mode_t mode = m_mode ? DoorSteps::modeOf(m_mode) : existing ? existing : 0666;
    // A hidden draft beside the name, so that no listing shows it. The mode asked for, or
    // that of the file replaced, whatever the umask; a file system without modes keeps
    // its own.
    m_fd = DoorSteps::createDraft(m_dir.get(), m_name, mode, &m_draft, O_WRONLY,
                                  m_mode || existing ? DoorSteps::ModeRule::Tried : DoorSteps::ModeRule::Umask);
    struct stat st {};
    if (m_fd.isOpen() && ::fstat(m_fd.get(), &st) == 0) {
        m_draftDevice = st.st_dev;
        m_draftInode = st.st_ino;
    }
    // Held until the draft has its name: a start's sweep of the folder (LeftDrafts) takes
    // no draft a running save holds. A new file, locked by no one else.
    if (m_fd.isOpen())
        ::flock(m_fd.get(), LOCK_EX | LOCK_NB);
    m_digest.reset(placeWatch().before ? new ByteDigest : nullptr);
    if (!m_fd.isOpen()) {
        const int code = errno;
        discard();
        return fail(code, error);
    }
    return true;
}

bool FolderFile::write(const char* data, qint64 size)
{
    if (!m_fd.isOpen() || m_failed)
        return false;
    if (Descriptor::writeAll(m_fd.get(), data, size)) {
        m_size += size;
        if (m_digest)
            m_digest->add(data, size);
        // A long draft goes to the disk as it is written, so that the sync at the commit
        // waits for its last part only. A hint: its result changes nothing.
        if (m_size - m_flushed >= kWriteBackStep) {
            ::sync_file_range(m_fd.get(), m_flushed, m_size - m_flushed, SYNC_FILE_RANGE_WRITE);
            m_flushed = m_size;
        }
        return true;
    }
    m_failed = true;
    fail(errno, nullptr);
    return false;
}

bool FolderFile::restart()
{
    if (!m_fd.isOpen() || m_failed)
        return false;
    if (::ftruncate(m_fd.get(), 0) == 0 && ::lseek(m_fd.get(), 0, SEEK_SET) == 0) {
        m_size = 0;
        if (m_digest)
            m_digest->restart();
        m_flushed = 0;
        return true;
    }
    m_failed = true;
    fail(errno, nullptr);
    return false;
}

bool FolderFile::commit(QString* error)
{
    if (!m_fd.isOpen() || m_failed) {
        discard();
        return false;
    }
    struct stat st {};
    if (::fstat(m_fd.get(), &st) == 0)
        m_written = FileIdentity::of(m_path, st, m_fd.get());
    // The draft's lock outlives the close below, until the rename is done.
    const Descriptor::Held locked(::fcntl(m_fd.get(), F_DUPFD_CLOEXEC, 0));
    // The draft is on the disk before the name points at it.
    const bool closed = DoorSteps::syncAndClose(m_fd.release());
    if (closed && m_holds.holds == NameHolds::TheFile && !holdsWhatWasSeen(lookUp())) {
        discard();
        return refuseChanged(notTheFileOpened(m_path), error);
    }
    // The watch holds what the placing promises before the name points at the draft.
    const PlaceWatch& watch = placeWatch();
    QString why;
    if (closed && watch.before) {
        Placing placing;
        placing.draft = m_draft;
        placing.file = m_written;
        placing.size = m_size;
        placing.digest = m_digest ? m_digest->result() : ByteDigest::of(QByteArray());
        const int folder = m_dir.get();
        const QByteArray name = m_name;
        // Read only as far as a record of it needs: a replaced report, a recording saved again.
        placing.there = [folder, name](qint64* size, QByteArray* digest) {
            return ByteDigest::ofFileIn(folder, name, kThereBound, size, digest);
        };
        if (!watch.allows(m_path, placing, &why)) {
            discard();
            return refuse(why, error);
        }
    }
    // A rename replaces a name, never what a link there would lead to; a name found free
    // is taken only while it is.
    const int dir = m_dir.get();
    const bool placed = closed
        && (m_holds.holds == NameHolds::Nothing
                ? DoorSteps::moveToFreeName(dir, m_draft.constData(), dir, m_name.constData())
                : DoorSteps::rename(dir, m_draft.constData(), dir, m_name.constData(), 0) == 0);
    if (!placed) {
        // Taken before the watch is told: what it does may set errno again.
        const int code = errno;
        if (closed)
            watch.tell(m_path, false);
        // Another account's file put under the name since it was looked at, which a
        // sticky folder keeps: said whose it is.
        const NameLook look = code == EPERM ? lookUp() : NameLook();
        const bool kept = look.at.isOpen() && keptByItsOwner(look.st);
        discard();
        if (closed && code == EEXIST && m_holds.holds == NameHolds::Nothing)
            return refuseChanged(takenMeanwhile(m_path), error);
        if (kept)
            return refuse(anotherAccountsFile(m_path, AccountName::of(look.st.st_uid)), error);
        return fail(code, error);
    }
    m_draft.clear();
    DoorSteps::syncFolder(m_dir.get());
    // Told once the new name is on the disk: what it says of the file (an audit entry)
    // cannot outlast the name through a power cut.
    watch.tell(m_path, true);
    discard();
    SaveFailure::forget(m_path);
    return true;
}

bool FolderFile::append(const QString& path, const QByteArray& bytes, QFileDevice::Permissions mode, QString* error,
                        Durability durability)
{
    FolderFile file(path, mode);
    SaveFailure::forget(path);
    mode_t existing = 0;
    if (!file.openFolder(error, &existing))
        return false;
    const int dir = file.m_dir.get();
    const char* name = file.m_name.constData();
    // Non-blocking, so that a pipe put there meanwhile cannot hold the open; checked below.
    const int flags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    Descriptor::Held fd;
    struct stat st {};
    bool statted = false;
    bool created = false;
    for (int tries = 0; tries < 8; ++tries) {
        created = false;
        fd.reset(::openat(dir, name, flags));
        if (!fd.isOpen() && errno == ENOENT) {
            // Made here and now, never a file another account made first under the name.
            fd.reset(::openat(dir, name, flags | O_CREAT | O_EXCL, mode ? DoorSteps::modeOf(mode) : 0666));
            created = fd.isOpen();
            if (!fd.isOpen() && errno == EEXIST)
                continue;
        }
        if (!fd.isOpen())
            break;
        statted = ::fstat(fd.get(), &st) == 0;
        // Replaced or removed by another writer since the open: what is appended to a
        // file with no name is lost, so the name is opened again.
        if (!statted || st.st_nlink != 0)
            break;
        fd.reset();
        errno = EAGAIN;
    }
    if (!fd.isOpen()) {
        const int code = errno;
        if (code == ELOOP || code == ENXIO)
            return file.refuse(notAFile(path), error);
        return file.fail(code, error);
    }
    if (!statted || !S_ISREG(st.st_mode)) {
        fd.reset();
        return file.refuse(notAFile(path), error);
    }
    if (st.st_nlink != 1) {
        fd.reset();
        return file.refuse(secondName(path), error);
    }
    // Written into only where it is the user's own, or was made by this append: another
    // account that made it first could change what is appended. Where that account
    // owns the folder it may replace any file there anyway (and a file system that
    // shows every file as one account's shows the folder so too).
    struct stat folder {};
    if (!created && st.st_uid != ::geteuid() && (::fstat(dir, &folder) != 0 || folder.st_uid != st.st_uid)) {
        fd.reset();
        return file.refuse(anotherAccountsFile(path, AccountName::of(st.st_uid)), error);
    }
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    if (created && mode)
        ::fchmod(fd.get(), DoorSteps::modeOf(mode));
    const off_t before = st.st_size;
    // A sync that fails leaves bytes that may not last: taken back as a failed write's,
    // so that nothing claims them. A new name lasts once its folder is synced.
    const bool written = Descriptor::writeAll(fd.get(), bytes.constData(), bytes.size())
        && (durability == Cached || (::fdatasync(fd.get()) == 0 && (!created || DoorSteps::syncFolder(dir))));
    if (!written) {
        const int code = errno;
        // No part of the refused write stays to be glued to the next one.
        if (::ftruncate(fd.get(), before) != 0)
            qWarning("%s: a failed append could not be cut back", qPrintable(path));
        fd.reset();
        return file.fail(code, error);
    }
    if (!fd.close())
        return file.fail(errno, error);
    return true;
}
