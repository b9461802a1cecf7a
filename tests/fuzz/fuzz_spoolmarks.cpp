// The audit spool's marks: the input lays out a day file and a few entries waiting for
// it, each under the name it was held under or under a marked name (the mark of a write
// begun at any offset of the day or of another file), and the marks' file of the version
// before as a kill may leave it, or as a damaged disk or a hand may (records that name
// any entry or none, point anywhere, cut short, followed by anything).
// A window then replays the spool. Whatever the marks say: every entry is in its day
// afterwards, none more than once beyond what the day held before, what the day held
// stays (but for a piece of an entry cut short at its end), and no entry waits.
#include "auditspool.h"
#include "clock.h"
#include "cuseradmin.h"
#include "fuzzkit.h"
#include "spoolfolder.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace {

const QDateTime kNow(QDate(2026, 12, 10), QTime(14, 5, 9));

// The marks' file as the spool writes it: a head, then records.
struct MarksHead {
    quint32 magic = 0x41534d31;
    quint32 reserved = 0;
    quint64 generation = 0;
};
struct MarkRecord {
    quint32 magic = 0x4d41524b;
    quint32 nameLength = 0;
    qint64 device = 0;
    qint64 inode = 0;
    qint64 offset = -1;
};

QByteArray entryText(int i) { return "10/12/26 14:05:09 - User: \nmarked entry " + QByteArray::number(i) + "\n\n"; }
QByteArray strayText(int i) { return "10/12/26 14:05:09 - User: \nstray entry " + QByteArray::number(i) + "\n\n"; }

int occurrences(const QByteArray& in, const QByteArray& what)
{
    int n = 0;
    for (int at = in.indexOf(what); at >= 0; at = in.indexOf(what, at + 1))
        ++n;
    return n;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static qint64 run = 0;
    ++run;
    fuzzkit::Input in(data, size);
    Clock::pin(kNow);
    const QString folder = QDir::homePath() + "/.QuelvoManagerUA";
    const QString day = folder + "/.QuelvoManagerAudit-261210.txt";
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QDir(SpoolFolder::path()).removeRecursively();
    AuditSpool::make();

    // The day as it was: made of pieces of entries, or of anything.
    const int entries = 1 + in.byte() % 4;
    QByteArray before;
    for (int pieces = in.byte() % 6; pieces > 0; --pieces) {
        const uint8_t piece = in.byte();
        const QByteArray text = entryText(piece % entries);
        before += piece & 0x80 ? in.bytes(in.byte() % 32) : text.left(1 + in.byte() % text.size());
    }
    if (!before.isEmpty() || (in.byte() & 1)) {
        QFile file(day);
        if (!file.open(QIODevice::WriteOnly) || file.write(before) != before.size())
            std::abort();
    }
    struct stat dayStatus {};
    const bool dayThere = ::stat(QFile::encodeName(day).constData(), &dayStatus) == 0;

    // The entries waiting, named after every name a former run gave (each run its own).
    QStringList held;
    for (int i = 0; i < entries; ++i) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << quint32(0x41535031) << day << entryText(i) << qint64(0) << qint64(0) << qint64(-1);
        const QString name = QString("%1-%2-1").arg(1000000000000 + run * 8 + i, 16, 10, QLatin1Char('0')).arg(0, 8, 10, QLatin1Char('0'));
        held << name + ".entry";
        const uint8_t how = in.byte();
        QString marked = name + ".entry";
        if (how & 1) {
            // Marked at the day, or at a file of another identity, at any offset (or garbage).
            const bool ours = dayThere && !(how & 2);
            const qint64 device = ours ? qint64(dayStatus.st_dev) : in.number();
            const qint64 inode = ours ? qint64(dayStatus.st_ino) : in.number();
            const qint64 offset = qMax<qint64>(0, how & 4 ? qint64(before.size()) - in.byte() % 64 : in.number());
            marked = QString("%1.%2-%3-%4.marked").arg(name).arg(quint64(device)).arg(quint64(inode)).arg(offset);
        }
        QFile file(SpoolFolder::path() + "/" + marked);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort();
    }

    // Files whose names look marked but may say anything: each is taken for an entry
    // (and written) or left where it is, never written in part or twice.
    QList<QPair<QString, QByteArray>> strays;
    for (int i = in.byte() % 3; i > 0; --i) {
        QByteArray mark = in.bytes(in.byte() % 24);
        mark.replace('/', 'x').replace('\0', 'x');
        const QString name = QString("%1-%2-1.").arg(1000000000000 + run * 8 + 4 + i, 16, 10, QLatin1Char('0')).arg(0, 8, 10, QLatin1Char('0'))
                           + QString::fromLatin1(mark) + ".marked";
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << quint32(0x41535031) << day << strayText(i) << qint64(0) << qint64(0) << qint64(-1);
        QFile file(SpoolFolder::path() + "/" + name);
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
            strays.append({name, strayText(i)});
    }

    // The marks, each naming an entry (or a name of none) and pointing at the day, at a
    // file of another identity, at any offset.
    QByteArray marks;
    MarksHead head;
    head.generation = quint64(run) << 20;
    if (in.byte() & 1)
        head.magic = in.byte();
    marks.append(reinterpret_cast<const char*>(&head), sizeof head);
    for (int records = in.byte() % 8; records > 0 && !in.atEnd(); --records) {
        const uint8_t which = in.byte();
        const QByteArray name = (which % 8) < entries ? held.at(which % 8).toLatin1() : in.bytes(in.byte() % 70);
        MarkRecord r;
        if (which & 0x80)
            r.magic = in.byte();
        r.nameLength = which & 0x40 ? quint32(in.byte()) : quint32(name.size());
        const bool ours = dayThere && !(which & 0x20);
        r.device = ours ? qint64(dayStatus.st_dev) : in.number();
        r.inode = ours ? qint64(dayStatus.st_ino) : in.number();
        r.offset = which & 0x10 ? qint64(before.size()) - in.byte() % 64 : qint64(in.number()) - 1024;
        marks.append(reinterpret_cast<const char*>(&r), sizeof r);
        marks.append(name);
    }
    marks += in.rest();
    {
        QFile file(SpoolFolder::path() + "/.marks");
        if (!file.open(QIODevice::WriteOnly) || file.write(marks) != marks.size())
            std::abort();
    }

    {
        CUserAdmin store;
        for (int tries = 0; tries < 64 && !store.FlushAudit(1000); ++tries) {
        }
    }
    AuditSpool::waitForRemovals();

    const QByteArray after = readAll(day);
    // What the day held stays; only a piece of an entry cut short at its end may go.
    int kept = 0;
    while (kept < before.size() && kept < after.size() && before.at(kept) == after.at(kept))
        ++kept;
    if (kept < before.size()) {
        const QByteArray cut = before.mid(kept);
        bool piece = false;
        for (int i = 0; i < entries && !piece; ++i)
            piece = entryText(i).startsWith(cut) && cut.size() < entryText(i).size();
        if (!piece)
            std::abort();
    }
    for (int i = 0; i < entries; ++i) {
        const int now = occurrences(after, entryText(i));
        if (now < 1 || now > occurrences(before, entryText(i)) + 1)
            std::abort();
    }
    QStringList left = QDir(SpoolFolder::path()).entryList({"*.entry", "*.marked"}, QDir::Files | QDir::Hidden);
    for (const auto& stray : strays) {
        const bool taken = !left.contains(stray.first);
        const int was = occurrences(before, stray.second), now = occurrences(after, stray.second);
        if (taken ? now < qMax(1, was) || now > was + 1 : now != was)
            std::abort();
        left.removeAll(stray.first);
    }
    if (!left.isEmpty())
        std::abort();
    return 0;
}
