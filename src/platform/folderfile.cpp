#include "folderfile.h"

#include "descriptor.h"
#include "protectedfolders.h"
#include "savefailure.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t modeOf(QFileDevice::Permissions p)
{
    mode_t m = 0;
    m |= (p & QFileDevice::ReadOwner) ? S_IRUSR : 0;
    m |= (p & QFileDevice::WriteOwner) ? S_IWUSR : 0;
    m |= (p & QFileDevice::ExeOwner) ? S_IXUSR : 0;
    m |= (p & QFileDevice::ReadGroup) ? S_IRGRP : 0;
    m |= (p & QFileDevice::WriteGroup) ? S_IWGRP : 0;
    m |= (p & QFileDevice::ExeGroup) ? S_IXGRP : 0;
    m |= (p & QFileDevice::ReadOther) ? S_IROTH : 0;
    m |= (p & QFileDevice::WriteOther) ? S_IWOTH : 0;
    m |= (p & QFileDevice::ExeOther) ? S_IXOTH : 0;
    return m;
}

// A draft name beside the file: hidden, so that no listing shows it.
QByteArray draftName(const QByteArray& name)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray tail(6, 'x');
    for (char& c : tail)
        c = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return '.' + name + '.' + tail;
}

}  // namespace

FolderFile::FolderFile(const QString& path, QFileDevice::Permissions mode) : WrittenFile(path), m_mode(mode) {}

FolderFile::~FolderFile() { discard(); }

void FolderFile::discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (m_dir >= 0 && !m_draft.isEmpty())
        ::unlinkat(m_dir, m_draft.constData(), 0);
    m_draft.clear();
    if (m_dir >= 0)
        ::close(m_dir);
    m_dir = -1;
}

bool FolderFile::openFolder(QString* error, mode_t* existing)
{
    *existing = 0;
    const QFileInfo info(m_path);
    const QString folder = info.absolutePath();
    m_name = QFile::encodeName(info.fileName());
    if (m_name.isEmpty() || m_name == "." || m_name == "..")
        return fail(EISDIR, error);
    if (ProtectedFolders::covers(folder))
        return refuse(ProtectedFolders::refusal(m_path), error);
    m_dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_dir < 0)
        return fail(errno, error);
    // The folder as it was opened, should a name on the way have changed since.
    if (ProtectedFolders::holds(m_dir))
        return refuse(ProtectedFolders::refusal(m_path), error);
    return lookAtName(error, existing);
}

bool FolderFile::lookAtName(QString* error, mode_t* existing)
{
    *existing = 0;
    struct stat st {};
    if (::fstatat(m_dir, m_name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(st.st_mode))
            return fail(EISDIR, error);
        if (!S_ISREG(st.st_mode))
            return refuse(notAFile(m_path), error);
        // A write-protected file stays as it is, as a save in place would leave it.
        if (::faccessat(m_dir, m_name.constData(), W_OK, AT_EACCESS) != 0)
            return fail(errno, error);
        // The user's own file keeps its mode; the file that replaces another account's
        // is the user's, with the user's usual mode, not one that account chose.
        if (st.st_uid == ::geteuid())
            *existing = st.st_mode & 07777;
    } else if (errno != ENOENT) {
        return fail(errno, error);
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
    const mode_t mode = m_mode ? modeOf(m_mode) : existing ? existing : 0666;
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        const QByteArray draft = draftName(m_name);
        m_fd = ::openat(m_dir, draft.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (m_fd >= 0)
            m_draft = draft;
        else if (errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        const int code = errno;
        discard();
        return fail(code, error);
    }
    // The mode asked for, or that of the file replaced, whatever the umask; a file
    // system without modes keeps its own.
    if (m_mode || existing)
        ::fchmod(m_fd, mode);
    return true;
}

bool FolderFile::write(const char* data, qint64 size)
{
    if (m_fd < 0 || m_failed)
        return false;
    if (Descriptor::writeAll(m_fd, data, size))
        return true;
    m_failed = true;
    fail(errno, nullptr);
    return false;
}

bool FolderFile::commit(QString* error)
{
    if (m_fd < 0 || m_failed) {
        discard();
        return false;
    }
    struct stat st {};
    if (::fstat(m_fd, &st) == 0)
        m_written = FileIdentity{m_path, quint64(st.st_dev), quint64(st.st_ino)};
    // The draft is on the disk before the name points at it.
    const bool synced = ::fdatasync(m_fd) == 0;
    int code = errno;
    const bool closed = ::close(m_fd) == 0;
    m_fd = -1;
    if (synced && !closed)
        code = errno;
    if (!synced || !closed) {
        discard();
        return fail(code, error);
    }
    // A rename replaces a name, never what a link there would lead to.
    if (::renameat(m_dir, m_draft.constData(), m_dir, m_name.constData()) != 0) {
        code = errno;
        discard();
        return fail(code, error);
    }
    m_draft.clear();
    ::fsync(m_dir);
    discard();
    SaveFailure::forget(m_path);
    return true;
}

bool FolderFile::append(const QString& path, const QByteArray& bytes, QFileDevice::Permissions mode, QString* error)
{
    FolderFile file(path, mode);
    SaveFailure::forget(path);
    mode_t existing = 0;
    if (!file.openFolder(error, &existing))
        return false;
    // Non-blocking, so that a pipe put there meanwhile cannot hold the open; checked below.
    const int fd = ::openat(file.m_dir, file.m_name.constData(),
                            O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                            modeOf(mode));
    if (fd < 0) {
        const int code = errno;
        if (code == ELOOP || code == ENXIO)
            return file.refuse(notAFile(path), error);
        return file.fail(code, error);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
        ::close(fd);
        return file.refuse(notAFile(path), error);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!existing && st.st_size == 0 && st.st_uid == ::geteuid())
        ::fchmod(fd, modeOf(mode));
    const off_t before = st.st_size;
    if (!Descriptor::writeAll(fd, bytes.constData(), bytes.size())) {
        const int code = errno;
        // No part of the refused write stays to be glued to the next one.
        if (::ftruncate(fd, before) != 0)
            qWarning("%s: a failed append could not be cut back", qPrintable(path));
        ::close(fd);
        return file.fail(code, error);
    }
    if (::close(fd) != 0)
        return file.fail(errno, error);
    return true;
}
