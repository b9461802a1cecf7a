#include "loggervolumes.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

namespace {
quint64 lookupCount = 0;

QStringList& foundList()
{
    static QStringList list;
    return list;
}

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
        return {QDir::cleanPath(env)};
    QStringList r;
    const QString user = userName();
    if (!user.isEmpty()) {
        r << "/media/" + user << "/run/media/" + user;
    }
    return r;
}

quint64 LoggerVolumes::lookups() { return lookupCount; }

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
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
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
        for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
            const QString mount = QDir::cleanPath(v.rootPath());
            if (mount != QLatin1String("/") && clean.startsWith(mount + QLatin1Char('/')) && mount.size() > best.size())
                best = mount;
        }
    }
    return best.isEmpty() ? QFileInfo(clean).path() : best;
}
