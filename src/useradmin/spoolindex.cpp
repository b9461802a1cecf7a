// The spool's names as this process knows them, kept by the folder's inotify events.
#include "spoolindex.h"
#include "spoolfolder.h"
#include "spoolnames.h"

#include "inotifyevents.h"

#include <pthread.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
// A folder changed within this time may change again under the same coarse time.
constexpr qint64 kGrainNs = 2000000000;

// Wall clock, not monotonic, because refresh compares it with the folder's modification time.
qint64 nowNs()
{
    timespec t {};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}
qint64 nanoseconds(const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; }
}  // namespace

// The generation moves only if there was something to forget, so repeated looks at a missing
// folder leave it still. The retired names and the watch are not touched.
void SpoolIndex::clear()
{
    if (valid || !names.empty())
        ++generation;
    valid = false;
    names.clear();
    dayOf.clear();
    byDay.clear();
    unknown.clear();
    strangers.clear();
    drafts = 0;
}

// A new name waits in unknown until learn or learnStranger moves it: these methods keep a name in
// just one of unknown, a day's set or strangers.
bool SpoolIndex::insert(const QString& name)
{
    if (!names.insert(name).second)
        return false;
    unknown.insert(name);
    return true;
}

// A day goes with its last name, so the walk by days meets no empty sets from here.
bool SpoolIndex::erase(const QString& name)
{
    if (names.erase(name) == 0)
        return false;
    unknown.erase(name);
    strangers.remove(name);
    const auto day = dayOf.find(name);
    if (day != dayOf.end()) {
        const auto named = byDay.find(day.value());
        if (named != byDay.end() && named->erase(name) > 0 && named->empty())
            byDay.erase(named);
        dayOf.erase(day);
    }
    return true;
}

// The first day learned stays: a later call for the same name changes nothing, nor does one for a
// name not listed or a stranger.
void SpoolIndex::learn(const QString& name, const QString& day)
{
    if (!names.count(name) || dayOf.contains(name) || strangers.contains(name))
        return;
    unknown.erase(name);
    auto named = byDay.find(day);
    if (named == byDay.end())
        named = byDay.insert(day, {});
    // One copy of the day's path for all its names.
    dayOf.insert(name, named.key());
    named->insert(name);
}

// A stranger is in neither unknown nor a day's set, so the walk with skipDays never gives it,
// while count and the plain walk still include it.
void SpoolIndex::learnStranger(const QString& name)
{
    if (!names.count(name) || dayOf.contains(name))
        return;
    unknown.erase(name);
    strangers.insert(name);
}

// Takes names from both the listing and the events. Drafts are only counted, and never below zero,
// as one may go that was not counted.
void SpoolIndex::noteName(const QByteArray& name, Seen seen)
{
    const bool present = seen == Seen::Came;
    if (SpoolFolder::isDraft(name)) {
        drafts = qMax(0, drafts + (present ? 1 : -1));
        return;
    }
    if (!SpoolNames::isEntryName(name))
        return;
    const QString entry = QString::fromLatin1(name);
    if (present && retired.count(entry))
        return;
    // An entry can be both listed and reported by a queued event; the second insert returns false
    // and the generation stays.
    const bool changed = present ? insert(entry) : erase(entry);
    if (changed)
        ++generation;
}

// What was learned is copied before clear empties it, and only for the same folder. An early
// return leaves valid false, so the next refresh tries again.
void SpoolIndex::rebuild(Listing listing)
{
    const bool sameFolder = listing == Listing::SameFolder;
    const QHash<QString, QString> days = sameFolder ? dayOf : QHash<QString, QString>();
    const QSet<QString> known = sameFolder ? strangers : QSet<QString>();
    clear();
    ++generation;
    // Events still queued for the old watch carry its number, and refresh drops them by that.
    if (watch >= 0) {
        ::inotify_rm_watch(notify.get(), watch);
        watch = -1;
    }
    const SpoolFolder folder(SpoolFolder::Levels::Found);
    if (!folder.isOpen())
        return;
    struct stat st {};
    if (::fstat(folder.fd, &st) != 0)
        return;
    if (!notify.isOpen())
        notify.reset(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (notify.isOpen()) {
        // The watch is set before the listing, on the very folder open: an entry
        // that comes meanwhile is in one or the other.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(folder.fd);
        watch = ::inotify_add_watch(notify.get(), self.constData(),
                                    IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_MOVED_FROM | IN_DELETE_SELF |
                                        IN_MOVE_SELF | IN_ONLYDIR);
    }
    folder.list([this](const QByteArray& name) { noteName(name, Seen::Came); });
    // Both learning calls ignore names the new listing lacks, so what was known of entries now
    // gone falls away here.
    for (auto it = days.cbegin(); it != days.cend(); ++it)
        learn(it.key(), it.value());
    for (const QString& name : known)
        learnStranger(name);
    // These values were read before the listing: a change during it gives the folder a later time
    // than the one kept.
    device = st.st_dev;
    inode = st.st_ino;
    modified = st.st_mtim;
    listedAt = nowNs();
    valid = true;
}

// The caller holds the mutex. A link in the folder's place counts as no folder, because lstat does
// not follow it.
void SpoolIndex::refresh(const QString& path)
{
    struct stat st {};
    if (::lstat(SpoolFolder::native(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        clear();
        return;
    }
    if (!valid || st.st_dev != device || st.st_ino != inode) {
        rebuild();
        return;
    }
    if (watch < 0) {
        // Without a watch, times decide. Listed at 10 s, a folder changed at 9 s is listed again
        // (9 >= 8), one changed at 5 s is not.
        if (nanoseconds(st.st_mtim) != nanoseconds(modified) || nanoseconds(modified) >= listedAt - kGrainNs)
            rebuild(Listing::SameFolder);
        return;
    }
    bool again = false;
    Listing listing = Listing::SameFolder;
    takeInotifyEvents(notify.get(), [&](const inotify_event& event) {
        // Tested before the watch number, because an overflow event carries -1 and would be
        // dropped below. Events were lost, but the folder is the same, so the days learned are
        // kept.
        if (event.mask & IN_Q_OVERFLOW) {
            again = true;
            return;
        }
        if (event.wd != watch)
            return;
        if (event.mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) {
            again = true;
            listing = Listing::Anew;
            return;
        }
        if (event.len == 0)
            return;
        const QByteArray name(event.name);
        if (event.mask & (IN_CREATE | IN_MOVED_TO))
            noteName(name, Seen::Came);
        else if (event.mask & (IN_DELETE | IN_MOVED_FROM))
            noteName(name, Seen::Went);
    });
    // Done after the queue is drained, since rebuild replaces the watch the callback compares
    // with.
    if (again)
        rebuild(listing);
}

SpoolIndex& SpoolIndex::instance()
{
    static SpoolIndex x;
    // A process forked from this one shares its inotify queue: were it to read from it,
    // the events it took would be lost to this one. The child lists the folder anew,
    // with a watch of its own.
    static const bool forkKept = ::pthread_atfork(nullptr, nullptr, [] {
        SpoolIndex& child = instance();
        child.notify.reset();
        // Forgotten, not removed: the inotify instance is shared with the parent, whose watch a
        // removal would end.
        child.watch = -1;
        child.valid = false;
    }) == 0;
    Q_UNUSED(forkKept);
    return x;
}

int SpoolIndex::count()
{
    QMutexLocker lock(&mutex);
    refresh(SpoolFolder::path());
    return int(names.size());
}

// Both values are read under one lock, so they describe the same state.
int SpoolIndex::countAndGeneration(quint64* generation)
{
    QMutexLocker lock(&mutex);
    refresh(SpoolFolder::path());
    *generation = this->generation;
    return int(names.size());
}

// Gives names strictly after the one passed, so a caller pages by passing the last it got; an
// empty one starts at the beginning.
QStringList SpoolIndex::namesAfter(const QString& after, int max)
{
    QMutexLocker lock(&mutex);
    refresh(SpoolFolder::path());
    QStringList found;
    for (auto it = after.isEmpty() ? names.begin() : names.upper_bound(after); it != names.end() && found.size() < max;
         ++it)
        found << *it;
    return found;
}

QStringList SpoolIndex::namesAfter(const QString& after, int max, const QSet<QString>& skipDays)
{
    QMutexLocker lock(&mutex);
    refresh(SpoolFolder::path());
    // The names of each day not passed over and those of no known day, merged in order:
    // a walk costs the days and the names it gives, not the names it passes.
    using Run = std::pair<std::set<QString>::const_iterator, std::set<QString>::const_iterator>;
    std::vector<Run> runs;
    auto from = [&after](const std::set<QString>& names) {
        return Run(after.isEmpty() ? names.cbegin() : names.upper_bound(after), names.cend());
    };
    runs.push_back(from(unknown));
    for (auto day = byDay.cbegin(); day != byDay.cend(); ++day)
        if (!skipDays.contains(day.key()))
            runs.push_back(from(day.value()));
    QStringList found;
    // Each round takes the smallest head of the runs. With b unknown, a and d in one day and c in
    // a skipped day, it gives a, b, d. The iterators hold because the mutex is kept throughout.
    while (found.size() < max) {
        Run* first = nullptr;
        for (Run& run : runs)
            if (run.first != run.second && (!first || *run.first < *first->first))
                first = &run;
        if (!first)
            break;
        found << *first->first++;
    }
    return found;
}
