#include "volumewatch.h"

#include "inotifyevents.h"
#include "loggervolumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Whatever changes a folder's listing, a file in it or the folder itself.
const quint32 kMask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB
                      | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
const char kMountTable[] = "/proc/self/mounts";
const char kMountNamespace[] = "/proc/self/ns/mnt";

quint64 mountNamespace()
{
    struct stat st {};
    return ::stat(kMountNamespace, &st) == 0 ? quint64(st.st_ino) : 0;
}

// The path when it is a folder, else its nearest existing parent folder.
QString nearestFolder(QString path)
{
    while (!QFileInfo(path).isDir()) {
        const QString up = QFileInfo(path).path();
        if (up == path)
            break;
        path = up;
    }
    return path;
}
}  // namespace

VolumeWatch::VolumeWatch()
    : m_events(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
      m_mounts(::open(kMountTable, O_RDONLY | O_CLOEXEC)),
      m_namespace(mountNamespace())
{
}

VolumeWatch::~VolumeWatch() = default;

bool VolumeWatch::changed()
{
    if (!m_events.isOpen() || !m_mounts.isOpen())
        return true;
    bool any = m_first;
    m_first = false;
    const QStringList& found = LoggerVolumes::found();
    while (m_foundTaken < found.size())
        any |= follow(found.at(m_foundTaken++));
    const QStringList roots = LoggerVolumes::roots();
    const bool mounts = mountsChanged();
    if (rootsMoved(roots) || mounts) {
        renewWatches();
        any = true;
    }
    any |= readEvents();
    if (any || roots != m_roots) {
        m_roots = roots;
        any |= placeRoots();
    }
    // A lost watch is set again where its folder is; until then every call says so.
    for (auto it = m_watches.begin(); it != m_watches.end();) {
        if (it.value() >= 0) {
            ++it;
            continue;
        }
        any = true;
        const int error = watch(it.key(), &it.value());
        if ((error == ENOENT || error == ENOTDIR) && !m_rootPaths.contains(it.key()))
            it = m_watches.erase(it);  // gone: its return shows in its parent or the mount table
        else
            ++it;
    }
    return any;
}

bool VolumeWatch::follow(const QString& folder)
{
    if (!m_events.isOpen())
        return true;
    const QString path = QDir::cleanPath(folder);
    auto it = m_watches.find(path);
    if (it != m_watches.end() && it.value() >= 0)
        return false;
    if (it == m_watches.end())
        it = m_watches.insert(path, -1);
    const int error = watch(path, &it.value());
    if (error == ENOENT || error == ENOTDIR)
        m_watches.erase(it);
    return true;
}

int VolumeWatch::watch(const QString& path, int* wd)
{
    *wd = ::inotify_add_watch(m_events.get(), QFile::encodeName(path).constData(), kMask);
    return *wd >= 0 ? 0 : errno;
}

bool VolumeWatch::mountsChanged()
{
    const quint64 ns = mountNamespace();
    if (ns != m_namespace) {
        // Another mount namespace (a test's own) has a table of its own.
        m_namespace = ns;
        Descriptor::Held table(::open(kMountTable, O_RDONLY | O_CLOEXEC));
        if (table.isOpen())
            m_mounts = std::move(table);
        return true;
    }
    pollfd p{m_mounts.get(), POLLPRI, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLPRI | POLLERR)) != 0;
}

bool VolumeWatch::rootsMoved(const QStringList& roots)
{
    // No event tells that a link on the way was pointed elsewhere: where each root
    // leads is looked at on every call (a stat, followed as the roots are).
    QVector<QPair<quint64, quint64>> targets;
    for (const QString& root : roots) {
        struct stat st {};
        if (::stat(QFile::encodeName(root).constData(), &st) == 0)
            targets.append({quint64(st.st_dev), quint64(st.st_ino)});
        else
            targets.append({0, 0});
    }
    const bool moved = roots == m_roots && targets != m_rootTargets;
    m_rootTargets = targets;
    return moved;
}

bool VolumeWatch::readEvents()
{
    bool lost = false;
    const bool any = takeInotifyEvents(m_events.get(), [&](const inotify_event& e) {
        lost |= (e.mask & IN_Q_OVERFLOW) != 0;
        if (e.mask & IN_IGNORED) {
            for (int& wd : m_watches)
                if (wd == e.wd)
                    wd = -1;
        }
    });
    // Events were dropped, a lost watch among them maybe: every watch is set again.
    if (lost)
        renewWatches();
    return any;
}

bool VolumeWatch::placeRoots()
{
    QSet<QString> wanted;
    for (const QString& root : m_roots)
        wanted.insert(nearestFolder(QDir::cleanPath(root)));
    bool moved = false;
    for (const QString& old : qAsConst(m_rootPaths)) {
        if (wanted.contains(old))
            continue;
        const int wd = m_watches.value(old, -1);
        m_watches.remove(old);
        if (wd >= 0)
            ::inotify_rm_watch(m_events.get(), wd);
        moved = true;
    }
    for (const QString& path : qAsConst(wanted)) {
        if (!m_watches.contains(path)) {
            m_watches.insert(path, -1);
            moved = true;
        }
    }
    m_rootPaths = wanted;
    return moved;
}

void VolumeWatch::renewWatches()
{
    // A mount may now cover a followed folder: its watch is set on what is seen now.
    for (int& wd : m_watches) {
        if (wd >= 0)
            ::inotify_rm_watch(m_events.get(), wd);
        wd = -1;
    }
}
