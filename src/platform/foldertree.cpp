#include "foldertree.h"

#include "doorsteps.h"

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
void walk(int dir, const QString& path, const QRegularExpression& filter, QStringList* out)
{
    struct Entry {
        QString name;
        bool folder;
    };
    QList<Entry> entries;
    for (const QByteArray& raw : DoorSteps::names(dir)) {
        if (raw.startsWith('.'))
            continue;
        struct stat st {};
        if (::fstatat(dir, raw.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        const QString name = QFile::decodeName(raw);
        if (S_ISDIR(st.st_mode))
            entries.append({name, true});
        else if (S_ISREG(st.st_mode) && filter.match(name).hasMatch())
            entries.append({name, false});
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.name.compare(b.name, Qt::CaseInsensitive) < 0; });
    for (const Entry& e : qAsConst(entries)) {
        const QString at = path + QLatin1Char('/') + e.name;
        if (!e.folder) {
            out->append(at);
            continue;
        }
        const int below = ::openat(dir, QFile::encodeName(e.name).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (below < 0)
            continue;
        walk(below, at, filter, out);
        ::close(below);
    }
}
}  // namespace

QStringList FolderTree::files(const QString& folder, const QString& filter)
{
    QStringList out;
    // The folder as the user named it (a link typed there is the user's own choice), opened
    // once; every level below is opened from its parent's descriptor without following a link.
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return out;
    const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(filter),
                                     QRegularExpression::CaseInsensitiveOption);
    walk(dir, folder, pattern, &out);
    ::close(dir);
    return out;
}
