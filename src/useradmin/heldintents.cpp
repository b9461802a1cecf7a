#include "heldintents.h"

#include "auditspool.h"
#include "inputfile.h"
#include "spoolfolder.h"
#include "storefile.h"
#include "storefolder.h"
#include "storelock.h"
#include "uncachedfile.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr quint32 kMagic = 0x52494e31;  // "RIN1"
const char kPrefix[] = "record-intent-";
const char kEnding[] = ".dat";
// The most bytes an intent file holds: its texts and the names of its files.
constexpr qint64 kIntentBound = 4 * 1024 * 1024;
// The largest volume file looked at, and the largest appended file.
constexpr qint64 kVolumeBound = 64 * 1024 * 1024;

QByteArray encode(const HeldIntent& intent)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << kMagic << intent.folder << intent.who << intent.when << intent.entry << quint32(intent.targets.size());
    for (const HeldIntent::Target& t : intent.targets)
        out << quint8(t.kind) << t.path << t.device << t.inode << t.offset << t.size << t.digest << t.before;
    return bytes;
}

bool decode(const QByteArray& bytes, HeldIntent* intent)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    quint32 magic = 0, count = 0;
    in >> magic >> intent->folder >> intent->who >> intent->when >> intent->entry >> count;
    if (in.status() != QDataStream::Ok || magic != kMagic || count > 1024)
        return false;
    for (quint32 i = 0; i < count; ++i) {
        HeldIntent::Target t;
        quint8 kind = 0;
        in >> kind >> t.path >> t.device >> t.inode >> t.offset >> t.size >> t.digest >> t.before;
        if (kind < HeldIntent::Target::Placed || kind > HeldIntent::Target::Replaced || t.offset < 0 || t.size < 0)
            return false;
        t.kind = HeldIntent::Target::Kind(kind);
        intent->targets.append(t);
    }
    return in.status() == QDataStream::Ok && in.atEnd();
}

// What a file's bytes say of a target written into it.
enum class Holds { Change, Before, Other, Away };

Holds lookAt(const HeldIntent::Target& t)
{
    struct stat st {};
    const QByteArray native = QFile::encodeName(t.path);
    const bool there = ::lstat(native.constData(), &st) == 0;
    switch (t.kind) {
    case HeldIntent::Target::Placed:
        return there && quint64(st.st_dev) == t.device && quint64(st.st_ino) == t.inode ? Holds::Change : Holds::Before;
    case HeldIntent::Target::Replaced:
        if (!there)
            return Holds::Before;
        return quint64(st.st_dev) == t.device && quint64(st.st_ino) == t.inode ? Holds::Before : Holds::Change;
    case HeldIntent::Target::Written: {
        QByteArray bytes;
        if (!there || !UncachedFile::read(t.path, &bytes, kVolumeBound))
            return Holds::Away;
        const QByteArray now = HeldIntent::digestOf(bytes.left(int(t.size)));
        return now == t.digest ? Holds::Change : now == t.before ? Holds::Before : Holds::Other;
    }
    case HeldIntent::Target::Appended: {
        QByteArray bytes;
        if (!there)
            return Holds::Before;
        if (!InputFile::read(t.path, InputFile::ProductionLog, kVolumeBound, &bytes))
            return Holds::Away;
        if (bytes.size() < t.offset + t.size)
            return Holds::Before;
        return HeldIntent::digestOf(bytes.mid(int(t.offset), int(t.size))) == t.digest ? Holds::Change : Holds::Before;
    }
    }
    return Holds::Other;
}

QString pathOf(const QString& name) { return HeldIntents::folder() + QLatin1Char('/') + name; }
}  // namespace

QByteArray HeldIntent::digestOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QString HeldIntents::folder() { return SpoolFolder::parentPath(); }

bool HeldIntents::Hold::keep(const HeldIntent& intent)
{
    if (m_path.isEmpty()) {
        static std::atomic<quint32> sequence {0};
        m_path = pathOf(QString::fromLatin1(kPrefix) + QString::number(::getpid()) + QLatin1Char('-') +
                        QString::number(QDateTime::currentMSecsSinceEpoch()) + QLatin1Char('-') +
                        QString::number(++sequence) + QString::fromLatin1(kEnding));
        // One walk to the folder: each keep and the drop work in it. Made (as at the
        // login) only where it is missing.
        m_folder = std::make_unique<StoreFolder>();
        bool opened = m_folder->open(m_path);
        if (!opened && errno == ENOENT && AuditSpool::make()) {
            m_folder = std::make_unique<StoreFolder>();
            opened = m_folder->open(m_path);
        }
        if (!opened) {
            StoreFolder::noteFolderCode(m_path, errno, m_folder->walked, m_folder->markGone);
            m_folder.reset();
        }
    }
    if (!m_folder)
        return false;
    // The new file is flocked before it takes the name; the one before is let go only
    // then, so the act is never seen ended while it runs.
    Descriptor::Held next;
    m_kept = StoreFile::replaceIn(*m_folder, encode(intent), QFileDevice::ReadOwner | QFileDevice::WriteOwner,
                                  StoreFile::LoginFailures, &next);
    if (m_kept)
        m_held = std::move(next);
    return m_kept;
}

void HeldIntents::Hold::drop()
{
    // Removed while still flocked: a start that opened it before finds it held, or gone.
    if (m_kept)
        StoreFile::removeIn(*m_folder);
    m_kept = false;
    m_held.reset();
    m_folder.reset();
    m_path.clear();
}

HeldIntents::Verdict HeldIntents::judge(const HeldIntent& intent, QStringList* changed, QStringList* unchanged)
{
    int done = 0, away = 0;
    for (const HeldIntent::Target& t : intent.targets) {
        const Holds holds = lookAt(t);
        if (holds == Holds::Away) {
            ++away;
            continue;
        }
        if (holds == Holds::Change) {
            ++done;
            if (changed)
                *changed << t.path;
        } else if (unchanged) {
            *unchanged << t.path;
        }
    }
    if (away > 0)
        return Verdict::Away;
    return done == intent.targets.size() ? Verdict::Done : done == 0 ? Verdict::Cut : Verdict::Partly;
}

QString HeldIntents::outcome(const HeldIntent& intent, Verdict verdict, const QStringList& changed,
                             const QStringList& unchanged)
{
    // Entries of the trail are kept in one language, as every other entry.
    const QString when = QDateTime::fromMSecsSinceEpoch(intent.when).toString(Qt::ISODate);
    if (intent.entry.isEmpty()) {
        // An act that named no entry of its own: the files it placed.
        HeldIntent named = intent;
        QStringList paths;
        for (const HeldIntent::Target& t : intent.targets)
            if (!paths.contains(t.path))
                paths << t.path;
        named.entry = QStringLiteral("Save file: ") + paths.join(QStringLiteral("; "));
        return outcome(named, verdict, changed, unchanged);
    }
    switch (verdict) {
    case Verdict::Done:
        return intent.entry + QStringLiteral(" [done at ") + when +
               QStringLiteral("; the program ended before this entry was written]");
    case Verdict::Cut:
        return QStringLiteral("Cut by the end of the program at ") + when +
               QStringLiteral(", nothing was changed: ") + intent.entry;
    case Verdict::Partly:
        return QStringLiteral("Cut by the end of the program at ") + when + QStringLiteral(", partly done (changed: ") +
               changed.join(QStringLiteral(", ")) + QStringLiteral("; not changed: ") +
               unchanged.join(QStringLiteral(", ")) + QStringLiteral("): ") + intent.entry;
    case Verdict::Away:
        return QStringLiteral("Cut by the end of the program at ") + when +
               QStringLiteral(", its files could not be looked at (changed: ") + changed.join(QStringLiteral(", ")) +
               QStringLiteral("; not changed: ") + unchanged.join(QStringLiteral(", ")) + QStringLiteral("): ") +
               intent.entry;
    }
    return intent.entry;
}

QStringList HeldIntents::settle(const QString& userFolder,
                                const std::function<bool(const QString& who, const QString& text)>& say,
                                bool settleAway)
{
    QStringList said;
    QStringList names = StoreFile::names(folder(), QString::fromLatin1(kPrefix));
    names.sort();
    const QString own = QString::fromLatin1(kPrefix) + QString::number(::getpid()) + QLatin1Char('-');
    for (const QString& name : qAsConst(names)) {
        if (!name.endsWith(QLatin1String(kEnding)) || name.startsWith(own))
            continue;
        const QString path = pathOf(name);
        StoreFolder in;
        if (!in.open(path))
            continue;
        // An earlier build's intent is held by its lock file as long as that lives: taken
        // only with that lock, whose leftover goes with it.
        std::unique_ptr<StoreLock> lock;
        struct stat beside {};
        if (::fstatat(in.fd(), (in.name + ".lock").constData(), &beside, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT) {
            lock = std::make_unique<StoreLock>(in, 0);
            if (!lock->isLocked())
                continue;
        }
        // Taken only where no running act holds the file, and only while the file flocked
        // is the one at the name (a rewrite puts another there, flocked before).
        StoreFile file(path, StoreFile::LoginFailures);
        if (!file.openIn(in, StoreFile::Read, nullptr) || ::flock(file.descriptor(), LOCK_EX | LOCK_NB) != 0
            || !in.names(in.name, file.descriptor()))
            continue;
        HeldIntent intent;
        QByteArray bytes;
        if (!file.readAt(0, -1, &bytes) || bytes.size() > kIntentBound || !decode(bytes, &intent)) {
            // Not an intent of the program's (or cut while written, before its act began).
            continue;
        }
        if (QDir::cleanPath(intent.folder) != QDir::cleanPath(userFolder))
            continue;
        QStringList changed, unchanged;
        const Verdict verdict = judge(intent, &changed, &unchanged);
        if (verdict == Verdict::Away && !settleAway)
            continue;
        const QString text = outcome(intent, verdict, changed, unchanged);
        if (say(intent.who, text)) {
            said << text;
            StoreFile::removeIn(in);
        }
    }
    return said;
}

QString HeldIntents::notice(const QStringList& said)
{
    if (said.isEmpty())
        return QString();
    return tr("Changes of records cut by the end of the program before their entries were written: %1. The audit "
              "trail now says how each ended.")
        .arg(said.size());
}
