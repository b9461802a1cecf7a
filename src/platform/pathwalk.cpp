#include "pathwalk.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PathWalk {

namespace {
bool userOrRoot(uid_t user, uid_t owner) { return owner == user || owner == 0; }
constexpr mode_t kOthersWrite = S_IWGRP | S_IWOTH;
}  // namespace

Rule ownerRule(uid_t user, uid_t linkOwner, uid_t folderOwner, mode_t folderMode, Way way, bool secondName)
{
    if (secondName) {
        // Its name here is as good as its folder: any account that can write the folder
        // could have given it (the user's own link too), and one written by its owner
        // alone holds the names that owner gave.
        if ((folderMode & kOthersWrite) != 0)
            return Rule::SecondName;
        linkOwner = folderOwner;
    }
    if (userOrRoot(user, linkOwner))
        return Rule::Followed;
    // Another account's link is as good as its folder: one that no one but its owner can
    // write holds only links its owner let be made there.
    if ((folderMode & kOthersWrite) != 0)
        return Rule::OthersWrite;
    if (!userOrRoot(user, folderOwner) && folderOwner != linkOwner)
        return Rule::ThirdAccount;
    // ...and only as good as the way to that folder: one another account put in a shared
    // folder (or swapped for the user's own) holds whatever links that account chose.
    return way == Way::Safe ? Rule::Followed : Rule::UnsafeWay;
}

bool placedSafely(uid_t user, uid_t entryOwner, uid_t folderOwner, mode_t folderMode)
{
    // The owner of a folder may put anything in it, whoever owns the entry.
    if (!userOrRoot(user, folderOwner))
        return false;
    if ((folderMode & kOthersWrite) == 0)
        return true;
    // In a sticky folder others make entries of their own only, and move none of the
    // user's or root's (as in /tmp).
    return (folderMode & S_ISVTX) != 0 && userOrRoot(user, entryOwner);
}

namespace {
// As many links as the system itself follows before it gives up.
constexpr int kMaxLinks = 40;

bool plainName(const QByteArray& name) { return !name.isEmpty() && name != "." && name != ".."; }

QByteArray joined(const QByteArray& at, const QByteArray& name)
{
    if (at.isEmpty())
        return name;
    return at.endsWith('/') ? at + name : at + '/' + name;
}

QByteArray above(const QByteArray& at)
{
    const int slash = at.lastIndexOf('/');
    return slash > 0 ? at.left(slash) : slash == 0 ? QByteArray("/") : QByteArray();
}

bool failed(Walked* walked, int code)
{
    walked->code = code;
    errno = code;
    return false;
}

// Nothing but names and slashes, and the dots that name no step, left of a step: it is
// the last one.
bool lastOf(const QList<QByteArray>& rest)
{
    for (const QByteArray& step : rest)
        if (!step.isEmpty() && step != ".")
            return false;
    return true;
}

// A walk in progress: the folder reached, open as a path (O_PATH), and its path as walked.
struct Walker {
    Walked* walked;
    Descriptor::Held dir;
    // The status of dir as it was opened, once known: each step judges its holder by the
    // status taken of that very descriptor when it was entered, not by a second look.
    struct stat dirStat {};
    bool dirKnown = false;
    const uid_t user = ::geteuid();
    // Where a missing step is made, and with which mode; nothing is made by default.
    bool makeEvery = false;
    bool makeLast = false;
    mode_t mode = 0;

    Walker(Walked* w, Descriptor::Held d) : walked(w), dir(std::move(d)) {}

    // Where a walk starts: the root (an absolute path or link text) or the working folder.
    enum class From { Root, Here };
    bool start(From from)
    {
        const bool fromRoot = from == From::Root;
        dir.reset(::open(fromRoot ? "/" : ".", O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        dirKnown = false;
        walked->at = fromRoot ? QByteArray("/") : QByteArray();
        return dir.isOpen() || failed(walked, errno);
    }

    // Notes whether the step at path, of status st in the folder reached (of status
    // holder), could have been put there by another account: from then on the way is
    // unsafe, whatever follows.
    void passed(const struct stat& holder, const struct stat& st, const QByteArray& path)
    {
        if (walked->unsafeAt.isEmpty() && !placedSafely(user, st.st_uid, holder.st_uid, holder.st_mode))
            walked->unsafeAt = QFile::decodeName(path);
        if (walked->keepSteps)
            walked->steps.append({path, st.st_uid, holder.st_uid, holder.st_gid, holder.st_mode});
    }

    // The status of the folder reached, false with errno set where it cannot be had.
    bool holder(struct stat* st)
    {
        if (!dirKnown && ::fstat(dir.get(), &dirStat) != 0)
            return false;
        dirKnown = true;
        *st = dirStat;
        return true;
    }

    // The folder at the next step (open as next, its status st, at path), entered.
    bool enter(Descriptor::Held next, const struct stat& st, const QByteArray& path)
    {
        struct stat here {};
        if (!holder(&here))
            return failed(walked, errno);
        passed(here, st, path);
        dir = std::move(next);
        dirStat = st;
        dirKnown = true;
        walked->at = path;
        return true;
    }

    // The link open as fd (its status st), met at path in the folder reached: its text,
    // read from that very descriptor, where the owner rule lets it be followed.
    bool readLink(int fd, const struct stat& st, const QByteArray& path, QByteArray* text)
    {
        struct stat here {};
        if (!holder(&here))
            return failed(walked, errno);
        const Way way = walked->unsafeAt.isEmpty() ? Way::Safe : Way::Unsafe;
        const Rule judged = ownerRule(user, st.st_uid, here.st_uid, here.st_mode, way, st.st_nlink > 1);
        if (judged != Rule::Followed) {
            walked->refused = judged;
            walked->link = QFile::decodeName(path);
            return failed(walked, ELOOP);
        }
        // Where it leads is its owner's choice: the way after it is as safe as its place.
        passed(here, st, path);
        if (++walked->links > kMaxLinks)
            return failed(walked, ELOOP);
        char target[PATH_MAX];
        const ssize_t n = ::readlinkat(fd, "", target, sizeof target);
        if (n < 0)
            return failed(walked, errno);
        if (n >= ssize_t(sizeof target))
            return failed(walked, ENAMETOOLONG);
        *text = QByteArray(target, int(n));
        return true;
    }

    // Walks steps from the folder reached; a link at the last one as last says.
    bool walk(QList<QByteArray> steps, Last last)
    {
        while (!steps.isEmpty()) {
            const QByteArray step = steps.takeFirst();
            if (step.isEmpty() || step == ".")
                continue;
            if (step == "..") {
                // The folder above, never a link: up from where the walk is, as the
                // system goes up from the folder that held a link.
                Descriptor::Held up(::openat(dir.get(), "..", O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
                if (!up.isOpen())
                    return failed(walked, errno);
                dir = std::move(up);
                dirKnown = false;
                walked->at = above(walked->at);
                continue;
            }
            const QByteArray path = joined(walked->at, step);
            // Opened as what it is, never followed: search permission on the folder is enough.
            Descriptor::Held next(::openat(dir.get(), step.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
            if (!next.isOpen() && errno == ENOENT && (makeEvery || (makeLast && lastOf(steps)))) {
                // Made in the folder judged, then looked at as any step: whatever is at
                // the name now (made here, or by another meanwhile) is judged below.
                if (::mkdirat(dir.get(), step.constData(), mode) != 0 && errno != EEXIST)
                    return failed(walked, errno);
                next.reset(::openat(dir.get(), step.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
            }
            struct stat st {};
            if (!next.isOpen() || ::fstat(next.get(), &st) != 0)
                return failed(walked, errno);
            if (S_ISLNK(st.st_mode)) {
                if (last == Last::Refused && lastOf(steps)) {
                    walked->linkAtEnd = true;
                    walked->link = QFile::decodeName(path);
                    return failed(walked, ELOOP);
                }
                QByteArray text;
                if (!readLink(next.get(), st, path, &text))
                    return false;
                if (text.startsWith('/') && !start(From::Root))
                    return false;
                steps = text.split('/') + steps;
                continue;
            }
            if (!S_ISDIR(st.st_mode))
                return failed(walked, ENOTDIR);
            if (!enter(std::move(next), st, path))
                return false;
        }
        return true;
    }

    // The folder reached, opened for reading: "." of the very folder judged.
    Descriptor::Held opened()
    {
        Descriptor::Held fd(::openat(dir.get(), ".", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!fd.isOpen())
            failed(walked, errno);
        return fd;
    }
};

// The folder at path, walked from the root or the current folder by walker, whose making
// is set; opened for reading where it is reached.
Descriptor::Held walkedFolder(const QByteArray& path, Walked* walked, Last last, Walker* walker)
{
    Walked own;
    walker->walked = walked ? walked : &own;
    const bool keepSteps = walker->walked->keepSteps;
    *walker->walked = Walked();
    walker->walked->keepSteps = keepSteps;
    if (path.isEmpty()) {
        failed(walker->walked, ENOENT);
        return Descriptor::Held();
    }
    if (!walker->start(path.startsWith('/') ? Walker::From::Root : Walker::From::Here) || !walker->walk(path.split('/'), last))
        return Descriptor::Held();
    return walker->opened();
}
}  // namespace

Descriptor::Held folder(const QByteArray& path, Walked* walked, Last last)
{
    Walker walker{nullptr, Descriptor::Held()};
    return walkedFolder(path, walked, last, &walker);
}

Descriptor::Held make(const QByteArray& path, Walked* walked, Made made, mode_t mode)
{
    Walker walker{nullptr, Descriptor::Held()};
    walker.makeEvery = made == Made::Every;
    walker.makeLast = true;
    walker.mode = mode;
    return walkedFolder(path, walked, Last::Followed, &walker);
}

Split split(const QString& path)
{
    const QString full = path.startsWith(QLatin1Char('/')) ? path : QDir::currentPath() + QLatin1Char('/') + path;
    const int slash = full.lastIndexOf(QLatin1Char('/'));
    return {slash == 0 ? QStringLiteral("/") : full.left(slash), full.mid(slash + 1)};
}

bool follow(Descriptor::Held* dir, QByteArray* name, Walked* walked)
{
    for (;;) {
        if (!plainName(*name) || name->contains('/'))
            return failed(walked, EISDIR);
        Descriptor::Held look(::openat(dir->get(), name->constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat st {};
        if (!look.isOpen())
            return errno == ENOENT || failed(walked, errno);
        if (::fstat(look.get(), &st) != 0)
            return failed(walked, errno);
        if (!S_ISLNK(st.st_mode))
            return true;
        Walker walker{walked, Descriptor::Held(::openat(dir->get(), ".", O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC))};
        if (!walker.dir.isOpen())
            return failed(walked, errno);
        QByteArray text;
        if (!walker.readLink(look.get(), st, joined(walked->at, *name), &text))
            return false;
        // Read as the system reads it: the folder part from the folder that holds the
        // link, or from the root; the last name is looked at on the next round.
        const int slash = text.lastIndexOf('/');
        if ((text.startsWith('/') && !walker.start(Walker::From::Root))
            || (slash > 0 && !walker.walk(text.left(slash).split('/'), Last::Followed)))
            return false;
        Descriptor::Held reached = walker.opened();
        if (!reached.isOpen())
            return false;
        *dir = std::move(reached);
        *name = text.mid(slash + 1);
    }
}

}  // namespace PathWalk
