#include "recorddoor.h"

#include "clock.h"
#include "cuseradmin.h"
#include "loggerfiles.h"
#include "uncachedfile.h"
#include "writtenfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <sys/stat.h>

namespace {
// A file as this program placed it: a file there that is still it is the program's own
// to replace; one changed since (a person's signed copy) is not.
struct PlacedFile {
    quint64 device = 0, inode = 0;
    qint64 size = -1, modified = 0;
    bool operator==(const PlacedFile& o) const
    {
        return device == o.device && inode == o.inode && size == o.size && modified == o.modified;
    }
};

PlacedFile placedFileOf(const struct stat& st)
{
    return PlacedFile{quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
                      qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

struct DoorState {
    CUserAdmin* audit = nullptr;
    QHash<QString, PlacedFile> placedHere;
    QList<RecordDoor::Act*> open;
    int aside = 0;
    // The act of a file placed while no act was open, from its hold to its placing.
    RecordDoor::Act* own = nullptr;
};

DoorState& state()
{
    static DoorState s;
    return s;
}

bool recording()
{
    const DoorState& s = state();
    return s.audit && s.aside == 0 && s.audit->loggedUser != -1;
}

// The act a file placed now belongs to; a new one of its own where none is open.
RecordDoor::Act* actFor(const QString& path)
{
    DoorState& s = state();
    if (!s.open.isEmpty())
        return s.open.last();
    delete s.own;
    s.own = nullptr;
    s.own = new RecordDoor::Act(QStringLiteral("Save file: ") + CUserAdmin::AuditSafe(path));
    return s.own;
}

void endOwn()
{
    DoorState& s = state();
    RecordDoor::Act* own = s.own;
    s.own = nullptr;
    delete own;
}
}  // namespace

QString RecordDoor::notHeld(const QString& path)
{
    return tr("%1 was not changed: its entry in the audit trail could not be kept on disk first.")
        .arg(QDir::toNativeSeparators(path));
}

void RecordDoor::install(CUserAdmin* audit)
{
    state().audit = audit;
    WrittenFile::PlaceWatch place;
    place.before = [](const QString& path, const FileIdentity& draft, QString* why) {
        if (!recording())
            return true;
        Act* act = actFor(path);
        const bool held = act->placing(path, draft.device, draft.inode, why);
        // Refused: nothing is placed, and an act of its own ends with nothing to say.
        if (!held && act == state().own)
            endOwn();
        return held;
    };
    place.after = [](const QString& path, bool placed) {
        DoorState& s = state();
        struct stat st {};
        if (placed && ::lstat(QFile::encodeName(path).constData(), &st) == 0)
            s.placedHere.insert(path, placedFileOf(st));
        Act* act = s.own ? s.own : s.open.isEmpty() ? nullptr : s.open.last();
        if (!act)
            return;
        act->done(path, placed);
        if (act == s.own)
            endOwn();
    };
    WrittenFile::setPlaceWatch(place);
    // A logger write is held only inside an act that planned it.
    LoggerFiles::WriteWatch write;
    write.before = [](const QString& path, const QByteArray& bytes, QString* why) {
        const DoorState& s = state();
        return !recording() || s.open.isEmpty() || s.open.last()->writing(path, bytes, why);
    };
    write.after = [](const QString& path, bool written) {
        const DoorState& s = state();
        if (s.audit && !s.open.isEmpty())
            s.open.last()->wrote(path, written);
    };
    LoggerFiles::setWriteWatch(write);
}

void RecordDoor::uninstall(CUserAdmin* audit)
{
    if (state().audit != audit)
        return;
    endOwn();
    state().audit = nullptr;
    WrittenFile::setPlaceWatch(WrittenFile::PlaceWatch());
    LoggerFiles::setWriteWatch(LoggerFiles::WriteWatch());
}

QStringList RecordDoor::settle(CUserAdmin* audit, bool settleAway)
{
    if (!audit)
        return QStringList();
    return HeldIntents::settle(
        audit->userFolder,
        [audit](const QString& who, const QString& text) { return audit->AddMessageInAuditTrailBy(who, text) || true; },
        settleAway);
}

QString RecordDoor::besideKept(const QString& path, QString* kept)
{
    kept->clear();
    struct stat st {};
    auto taken = [&st](const QString& name) { return ::lstat(QFile::encodeName(name).constData(), &st) == 0; };
    // Only a file of the user's is kept: anything else there (a link, a pipe, a folder)
    // is the door's to refuse and say, and the very file this program placed there (not
    // changed since) is its own to replace.
    if (!taken(path) || !S_ISREG(st.st_mode))
        return path;
    const auto mine = state().placedHere.constFind(path);
    if (mine != state().placedHere.constEnd() && *mine == placedFileOf(st))
        return path;
    *kept = path;
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > slash ? path.left(dot) : path;
    const QString extension = dot > slash ? path.mid(dot) : QString();
    for (int copy = 2;; ++copy) {
        const QString name = base + QStringLiteral("_%1").arg(copy) + extension;
        if (!taken(name))
            return name;
    }
}

QString RecordDoor::savedBeside(const QString& path, const QString& kept)
{
    QString entry = QStringLiteral("Save file: ") + CUserAdmin::AuditSafe(path);
    if (!kept.isEmpty())
        entry += QStringLiteral(" (beside ") + CUserAdmin::AuditSafe(kept) + QStringLiteral(", kept as it was)");
    return entry;
}

// ---- Act ----

RecordDoor::Act::Act(const QString& entry)
{
    m_intent.entry = entry;
    state().open.append(this);
}

RecordDoor::Act::~Act()
{
    commit();
    state().open.removeAll(this);
}

void RecordDoor::Act::setEntry(const QString& entry)
{
    m_intent.entry = entry;
    if (m_hold.kept())
        keep(nullptr);
}

bool RecordDoor::Act::held() const { return recording() && !m_ended; }

bool RecordDoor::Act::keep(QString* why)
{
    const DoorState& s = state();
    if (m_intent.folder.isEmpty()) {
        m_intent.folder = s.audit->userFolder;
        m_intent.who = s.audit->AuditUserName();
        m_intent.when = Clock::now().toMSecsSinceEpoch();
    }
    if (m_hold.keep(m_intent))
        return true;
    if (why)
        *why = notHeld(m_intent.targets.isEmpty() ? QString() : m_intent.targets.last().path);
    return false;
}

void RecordDoor::Act::planVolumeWrites(const QStringList& paths)
{
    m_volumes = paths;
    if (!held())
        return;
    for (const QString& path : paths) {
        HeldIntent::Target t;
        t.kind = HeldIntent::Target::Written;
        t.path = path;
        m_intent.targets.append(t);
    }
}

bool RecordDoor::Act::holdReplaced(const QString& path)
{
    if (!held())
        return true;
    HeldIntent::Target t;
    t.kind = HeldIntent::Target::Replaced;
    t.path = path;
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0) {
        t.device = quint64(st.st_dev);
        t.inode = quint64(st.st_ino);
    }
    m_intent.targets.append(t);
    return keep(nullptr);
}

bool RecordDoor::Act::holdAppended(const QString& path, qint64 offset, const QByteArray& bytes)
{
    if (!held())
        return true;
    HeldIntent::Target t;
    t.kind = HeldIntent::Target::Appended;
    t.path = path;
    t.offset = offset;
    t.size = bytes.size();
    t.digest = HeldIntent::digestOf(bytes);
    m_intent.targets.append(t);
    return keep(nullptr);
}

bool RecordDoor::Act::placing(const QString& path, quint64 device, quint64 inode, QString* why)
{
    if (!held())
        return true;
    HeldIntent::Target t;
    t.kind = HeldIntent::Target::Placed;
    t.path = path;
    t.device = device;
    t.inode = inode;
    m_intent.targets.append(t);
    if (keep(nullptr))
        return true;
    *why = notHeld(path);
    return false;
}

bool RecordDoor::Act::writing(const QString& path, const QByteArray& bytes, QString* why)
{
    if (!held() || !m_volumes.contains(path))
        return true;
    for (HeldIntent::Target& t : m_intent.targets) {
        if (t.kind != HeldIntent::Target::Written || t.path != path)
            continue;
        QByteArray there;
        UncachedFile::read(path, &there, 64 * 1024 * 1024);
        t.size = bytes.size();
        t.digest = HeldIntent::digestOf(bytes);
        t.before = HeldIntent::digestOf(there.left(bytes.size()));
        if (keep(nullptr))
            return true;
        *why = notHeld(path);
        return false;
    }
    return true;
}

void RecordDoor::Act::done(const QString& path, bool changed)
{
    if (changed && !m_changed.contains(path))
        m_changed << path;
}

void RecordDoor::Act::wrote(const QString& path, bool written)
{
    if (m_volumes.contains(path))
        done(path, written);
}

void RecordDoor::Act::commit()
{
    if (m_ended)
        return;
    m_ended = true;
    const DoorState& s = state();
    if (!m_changed.isEmpty() && s.audit && s.audit->loggedUser != -1) {
        QString entry = m_intent.entry;
        if (entry.isEmpty()) {
            QStringList safe;
            for (const QString& path : qAsConst(m_changed))
                safe << CUserAdmin::AuditSafe(path);
            entry = QStringLiteral("Save file: ") + safe.join(QStringLiteral("; "));
        }
        s.audit->AddMessageInAuditTrail(entry);
    }
    // Written or held by the trail: the intent has nothing more to say.
    m_hold.drop();
}

void RecordDoor::Act::quiet()
{
    m_ended = true;
    m_hold.drop();
}

// ---- Aside ----

RecordDoor::Aside::Aside() { ++state().aside; }

RecordDoor::Aside::~Aside() { --state().aside; }
