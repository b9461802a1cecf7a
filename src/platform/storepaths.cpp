/*
 * Turns store paths into the text used for records and messages, and opens a store's folder. The
 * text side makes a path absolute, then walks the disk only if it holds a ".."; the opening side
 * skips that cleaning and walks the absolute path itself.
 */
#include "storepaths.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace StorePaths {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

QString cleaned(const QString& path)
{
    if (path.isEmpty())
        return path;
    const QString full = absolute(path);
    QStringList steps = full.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    steps.removeAll(QStringLiteral("."));
    const int last = steps.lastIndexOf(QStringLiteral(".."));
    // Without a ".." no link can change the meaning, so text cleaning is enough.
    if (last < 0)
        return QDir::cleanPath(full);
    // Where the walk up to the last ".." reaches, as the system reaches it.
    PathWalk::Walked walked;
    // For "/a/link/../b/c", last is 2: "/a/link/.." is walked and "b/c" is appended to the place
    // reached.
    const Descriptor::Held reached =
        PathWalk::folder(native(QLatin1Char('/') + QStringList(steps.mid(0, last + 1)).join(QLatin1Char('/'))), &walked);
    // No cleanPath() here: it would fold each ".." by name.
    if (!reached.isOpen())
        return QLatin1Char('/') + steps.join(QLatin1Char('/'));
    const QString rest = QStringList(steps.mid(last + 1)).join(QLatin1Char('/'));
    return QDir::cleanPath(QFile::decodeName(walked.at) + (rest.isEmpty() ? QString() : QLatin1Char('/') + rest));
}

QString cleanFolder(const QString& folder) { return cleaned(folder); }

QString cleanFile(const QString& path)
{
    const PathWalk::Split split = PathWalk::split(path);
    const QString folder = cleanFolder(split.folder);
    return split.name.isEmpty() ? folder : QDir::cleanPath(folder + QLatin1Char('/') + split.name);
}

QString absolute(const QString& folder)
{
    // Empty stays empty, not the current folder.
    return folder.startsWith(QLatin1Char('/')) || folder.isEmpty() ? folder
                                                                   : QDir::currentPath() + QLatin1Char('/') + folder;
}

Descriptor::Held openFolder(const QString& folder, PathWalk::Walked* walked)
{
    return PathWalk::folder(native(absolute(folder)), walked, PathWalk::Last::Refused);
}

}  // namespace StorePaths
