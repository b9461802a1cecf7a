#include "outputfile.h"

#include "doorsteps.h"

#include "protectedfolders.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// As many links as the system itself follows before it gives up.
constexpr int kMaxLinks = 40;

bool plainName(const QByteArray& name) { return !name.isEmpty() && name != "." && name != ".."; }
}  // namespace

bool OutputFile::mayFollow(uid_t user, uid_t linkOwner, uid_t folderOwner, mode_t folderMode)
{
    return DoorSteps::mayFollow(user, linkOwner, folderOwner, folderMode);
}

bool OutputFile::openFolder(QString* error, mode_t* existing)
{
    *existing = 0;
    // Said before anything is opened, in the words of the name the user picked.
    if (ProtectedFolders::coversFile(m_path))
        return refuse(ProtectedFolders::refusal(m_path), error);
    const QFileInfo info(m_path);
    m_name = QFile::encodeName(info.fileName());
    if (!plainName(m_name))
        return fail(EISDIR, error);
    // Each folder on the way under the owner rule too, not only the picked name.
    bool foreign = false;
    m_dir = DoorSteps::openFolderPath(QFile::encodeName(info.absolutePath()), &foreign);
    if (m_dir < 0)
        return foreign ? refuse(foreignLink(info.absolutePath()), error) : fail(errno, error);
    for (int links = 0;; ++links) {
        struct stat st {};
        if (::fstatat(m_dir, m_name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(st.st_mode))
            break;
        if (links >= kMaxLinks)
            return fail(ELOOP, error);
        struct stat holder {};
        if (::fstat(m_dir, &holder) != 0)
            return fail(errno, error);
        if (!mayFollow(::geteuid(), st.st_uid, holder.st_uid, holder.st_mode))
            return refuse(foreignLink(m_path), error);
        char target[PATH_MAX];
        const ssize_t n = ::readlinkat(m_dir, m_name.constData(), target, sizeof target);
        if (n < 0 && (errno == EINVAL || errno == ENOENT))
            continue;  // no link any more: looked at again
        if (n < 0 || n >= ssize_t(sizeof target))
            return fail(n < 0 ? errno : ENAMETOOLONG, error);
        const QByteArray to(target, int(n));
        const int slash = to.lastIndexOf('/');
        const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : to.left(slash);
        const QByteArray name = to.mid(slash + 1);
        if (!plainName(name))
            return fail(EISDIR, error);
        // Relative to the link's own folder, as the system reads it.
        const int next = ::openat(m_dir, folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (next < 0)
            return fail(errno, error);
        ::close(m_dir);
        m_dir = next;
        m_name = name;
    }
    // The folder that will be written, by what it is, not by its names.
    if (ProtectedFolders::holdsFile(m_dir, m_name))
        return refuse(ProtectedFolders::refusal(m_path), error);
    return lookAtName(error, existing);
}
