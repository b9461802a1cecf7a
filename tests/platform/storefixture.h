#pragma once
// What the store door's tests share: the folder of their stores, a colleague's file
// outside it, a lock's wait on a thread of its own, and a file's mode.
#include "brelvanatest.h"
#include "plantedfiles.h"
#include "sharedfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <atomic>
#include <sys/stat.h>

namespace storetests {

inline QString folder() { return testkit::root() + "/stores"; }
inline QString outside() { return testkit::root() + "/outside.txt"; }

// What a lock's wait on a thread of its own came to, kept while that thread runs.
struct Waited {
    std::atomic<bool> started{false};
    std::atomic<bool> done{false};
    bool locked = false;
    bool ours = false;  // the lock file taken is this process's
    QString said;
};

inline int modeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Each test function's start: the stores' folder empty and not shared, the colleague's
// file beside it as it was made. False where it could not be laid out.
inline bool freshFolder()
{
    // Never emptied through a link a failed row left.
    if (QFileInfo(folder()).isSymLink() && !QFile::remove(folder()))
        return false;
    QDir(folder()).removeRecursively();
    if (!QDir().mkpath(folder()))
        return false;
    QFile::remove(outside());
    SharedFolders::setShared(folder(), false);
    return testkit::writeFile(outside(), testkit::kColleaguesFile);
}

}  // namespace storetests
