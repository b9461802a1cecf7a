#include "storepaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace StorePaths {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

QString cleanFolder(const QString& folder) { return QDir::cleanPath(QFileInfo(folder).absoluteFilePath()); }

Descriptor::Held openFolder(const QString& folder, PathWalk::Walked* walked)
{
    return PathWalk::folder(native(cleanFolder(folder)), walked, PathWalk::Last::Refused);
}

}  // namespace StorePaths
