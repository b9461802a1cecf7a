#pragma once
#include "descriptor.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <set>
#include <sys/types.h>
#include <time.h>

// The names of the spool as this process knows them: listed once, then kept by the
// folder's inotify events (or, without a watch, listed again when the folder's time
// says it changed). The names sort in the order the entries were held. The day file of
// each entry read (or held) here is kept beside its name, so that a walk passes over a
// day's entries without looking at each.
class SpoolIndex
{
public:
    // The index of this process.
    static SpoolIndex& instance();

    // Each brought up to date under its lock first.
    // The entries waiting.
    int count();
    // The count and the generation (it grows whenever an entry comes or goes, in this
    // process or another) from one look.
    int countAndGeneration(quint64* generation);
    // At most max names after the name after (all from the first when empty), in order.
    QStringList namesAfter(const QString& after, int max);
    // The same, leaving out the entries known (from a read) to be of a day file in
    // skipDays (as the entries name it) and the files known to be no entry: the entries
    // of a day passed over cost nothing however many they are.
    QStringList namesAfter(const QString& after, int max, const QSet<QString>& skipDays);

    // What follows is taken under mutex.
    QMutex mutex;
    bool valid = false;
    dev_t device = 0;
    ino_t inode = 0;
    Descriptor::Held notify;
    int watch = -1;
    timespec modified {};
    qint64 listedAt = 0;
    std::set<QString> names;
    // Each name is in one of: the names of its day (byDay, its day in dayOf), the names
    // whose day is not known yet, the files known to be no entry.
    QHash<QString, QString> dayOf;
    QHash<QString, std::set<QString>> byDay;
    std::set<QString> unknown;
    QSet<QString> strangers;
    int drafts = 0;
    quint64 generation = 0;
    // The last name this process gave, kept beside the hold lock's record.
    qint64 lastTime = 0;
    qint64 lastSequence = 0;
    // Entries written into their day whose files are not removed yet: no more waiting.
    std::set<QString> retired;
    // The marks' file as read so far: its generation, the bytes taken, the marks (by the
    // name each entry was held under).
    struct Mark {
        qint64 device = 0;
        qint64 inode = 0;
        qint64 offset = -1;
    };
    QHash<QString, Mark> marks;
    quint64 marksGeneration = 0;
    qint64 marksRead = 0;

    void clear();
    bool insert(const QString& name);
    bool erase(const QString& name);
    // The entry name is of the day file day (as the entry names it).
    void learn(const QString& name, const QString& day);
    void learnStranger(const QString& name);
    // A name the listing or the watch saw come or go.
    enum class Seen { Came, Went };
    void noteName(const QByteArray& name, Seen seen);
    // SameFolder: the folder listed before, listed again; what was learnt of the names
    // still there is kept (an entry's name is never given to another).
    enum class Listing { Anew, SameFolder };
    void rebuild(Listing listing = Listing::Anew);
    // Brings the names up to date: a look at the folder, then what the watch saw.
    void refresh(const QString& path);
};
