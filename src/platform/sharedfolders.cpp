#include "sharedfolders.h"

#include "descriptor.h"
#include "fileidentity.h"
#include "storepaths.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QStringList>

#include <algorithm>
#include <sys/stat.h>

using namespace StorePaths;

namespace {
// The folders shared by several accounts (setShared): their stores may be any of their
// group's accounts'.
struct Shared {
    QMutex mutex;
    QStringList paths;
    // The folders themselves, wherever they are moved.
    QList<FileIdentity> ids;
    // The refusals of those outsiders can write, by folder.
    QHash<QString, QString> refused;
};
Shared& sharedFolders()
{
    static Shared s;
    return s;
}
}  // namespace

// The folder at path, open as fd with status st.
bool SharedFolders::isShared(const QString& folder, int fd, const struct stat& st)
{
    Shared& s = sharedFolders();
    QMutexLocker lock(&s.mutex);
    if (s.paths.contains(cleanFolder(folder)))
        return true;
    for (const FileIdentity& id : qAsConst(s.ids))
        if (id.sameAs(st, fd))
            return true;
    return false;
}

void SharedFolders::setShared(const QString& folder, bool isShared)
{
    if (folder.isEmpty())
        return;
    Shared& s = sharedFolders();
    QMutexLocker lock(&s.mutex);
    const QString clean = cleanFolder(folder);
    // The folder itself: a link there leads nowhere the stores are taken from (such a
    // folder is refused), so it is known by its path alone.
    const Descriptor::Held fd = openFolder(folder);
    struct stat st {};
    const bool known = fd.isOpen() && ::fstat(fd.get(), &st) == 0;
    const FileIdentity id = known ? FileIdentity::of(clean, st, fd.get()) : FileIdentity();
    s.paths.removeAll(clean);
    if (known)
        s.ids.erase(std::remove_if(s.ids.begin(), s.ids.end(), [&id](const FileIdentity& other) { return other.sameAs(id); }),
                    s.ids.end());
    if (isShared) {
        s.paths.append(clean);
        if (known)
            s.ids.append(id);
    }
}

void SharedFolders::noteRefusal(const QString& folder, const QString& refusal)
{
    Shared& s = sharedFolders();
    QMutexLocker lock(&s.mutex);
    if (refusal.isEmpty())
        s.refused.remove(cleanFolder(folder));
    else
        s.refused.insert(cleanFolder(folder), refusal);
}

QString SharedFolders::refusal(const QString& folder)
{
    Shared& s = sharedFolders();
    QMutexLocker lock(&s.mutex);
    return s.refused.value(cleanFolder(folder));
}
