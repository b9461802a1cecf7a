/*
 * Turns a volume label into the folder it is mounted at, and a file path back into the volume or
 * root that holds it. The environment is read anew on each call: with BRELVANA_VOLUMES set, its
 * folder alone is searched and the mount table is left out. Otherwise label lookups ask the cached
 * mount table first and the per-user media folders second, while path lookups try those folders
 * first. Each folder a label lookup finds is also remembered for the process.
 */
#include "loggervolumes.h"

#include "descriptor.h"
#include "storepaths.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QStorageInfo>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {
quint64 lookupCount = 0;

// The mounted volumes as last read. Reading the table costs a read of mountinfo and a
// statfs per mount; it is read again only when the kernel marks /proc/self/mountinfo
// changed (a mount or unmount: POLLPRI), so that opening a volume file costs one poll.
class MountTable
{
public:
    QList<QStorageInfo> volumes()
    {
        QMutexLocker lock(&m_mutex);
        bool stale = !m_read;
        if (!m_fd.isOpen()) {
            // Opened before the table is read, so that a change after the read is told.
            m_fd.reset(::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC));
            stale = true;
        }
        if (!m_fd.isOpen()) {
            // Without the descriptor no change can be told, so each call reads the table again and
            // retries the open.
            stale = true;
        } else if (!stale) {
            pollfd p{m_fd.get(), POLLPRI, 0};
            // Any non-zero answer counts, a failed poll (-1) included: in doubt the table is read
            // again.
            stale = ::poll(&p, 1, 0) != 0;
        }
        if (stale) {
            m_volumes = QStorageInfo::mountedVolumes();
            m_read = true;
            ++m_reads;
        }
        return m_volumes;
    }
    quint64 reads()
    {
        QMutexLocker lock(&m_mutex);
        return m_reads;
    }

private:
    QMutex m_mutex;
    Descriptor::Held m_fd;
    bool m_read = false;
    quint64 m_reads = 0;
    QList<QStorageInfo> m_volumes;
};

MountTable& mountTable()
{
    static MountTable table;
    return table;
}

QStringList& foundList()
{
    static QStringList list;
    return list;
}

// Hands the folder back unchanged so that callers can return through it; the set keeps repeats out
// of the list, whose order stays that of first finding.
QString noteFound(const QString& folder)
{
    static QSet<QString> known;
    if (!folder.isEmpty() && !known.contains(folder)) {
        known.insert(folder);
        foundList().append(folder);
    }
    return folder;
}

QString userName()
{
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("LOGNAME");
    return name;
}

bool isLabel(const QString& label)
{
    // A label is one path component: nothing that walks elsewhere.
    return !label.isEmpty() && label != "." && label != ".." && !label.contains('/') && !label.contains(QChar(0));
}
}  // namespace

QStringList LoggerVolumes::roots()
{
    const QString env = qEnvironmentVariable("BRELVANA_VOLUMES");
    if (!env.isEmpty())
        return {StorePaths::cleaned(env)};
    QStringList r;
    const QString user = userName();
    // With an empty name the root would be "/media/", and each user's folder there would pass for
    // a volume.
    if (!user.isEmpty()) {
        r << "/media/" + user << "/run/media/" + user;
    }
    return r;
}

quint64 LoggerVolumes::lookups() { return lookupCount; }

quint64 LoggerVolumes::mountTableReads() { return mountTable().reads(); }

const QStringList& LoggerVolumes::found() { return foundList(); }

QString LoggerVolumes::folder(const QString& label)
{
    if (!isLabel(label))
        return QString();
    ++lookupCount;
    const QString env = qEnvironmentVariable("BRELVANA_VOLUMES");
    if (!env.isEmpty()) {
        const QFileInfo fi(QDir(env).filePath(label));
        return fi.isDir() ? noteFound(fi.absoluteFilePath()) : QString();
    }
    for (const QStorageInfo& v : mountTable().volumes()) {
        // The root mount "/" has an empty file name, so it matches no label. Of two volumes with
        // one label, the first in the table wins.
        if (v.isValid() && v.isReady() && QFileInfo(v.rootPath()).fileName() == label)
            return noteFound(QDir::cleanPath(v.rootPath()));
    }
    for (const QString& root : roots()) {
        const QFileInfo fi(QDir(root).filePath(label));
        if (fi.isDir())
            return noteFound(fi.absoluteFilePath());
    }
    return QString();
}

bool LoggerVolumes::contains(const QString& path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The added slash keeps "/media/anna2/x" out of the root "/media/anna"; the root itself does
    // not count as inside.
    for (const QString& root : roots())
        if (clean.startsWith(QDir::cleanPath(root) + QLatin1Char('/')))
            return true;
    return false;
}

QString LoggerVolumes::rootOf(const QString& path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (const QString& root : roots()) {
        const QString prefix = QDir::cleanPath(root) + QLatin1Char('/');
        // A slash must follow the label: in "/media/anna/LOG1/a.csv" the prefix is 12 long and the
        // next slash is at 16. "/media/anna/LOG1" alone has none and goes on to volumeOf().
        if (clean.startsWith(prefix) && clean.indexOf(QLatin1Char('/'), prefix.size()) > prefix.size())
            return QDir::cleanPath(root);
    }
    return volumeOf(clean);
}

QString LoggerVolumes::volumeOf(const QString& path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (const QString& root : roots()) {
        const QString prefix = QDir::cleanPath(root) + QLatin1Char('/');
        const int slash = clean.indexOf(QLatin1Char('/'), prefix.size());
        if (clean.startsWith(prefix) && slash > prefix.size())
            return clean.left(slash);
    }
    QString best;
    if (qEnvironmentVariableIsEmpty("BRELVANA_VOLUMES")) {
        for (const QStorageInfo& v : mountTable().volumes()) {
            const QString mount = QDir::cleanPath(v.rootPath());
            // The longest mount wins, so "/mnt/log/a" belongs to "/mnt/log" rather than "/mnt".
            // "/" is passed over because it would hold every path.
            if (mount != QLatin1String("/") && clean.startsWith(mount + QLatin1Char('/')) && mount.size() > best.size())
                best = mount;
        }
    }
    return best.isEmpty() ? QFileInfo(clean).path() : best;
}
