#include "loginfailures.h"

#include "clock.h"
#include "storefile.h"

#include <QBuffer>
#include <QDataStream>

namespace {
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_15;
// Bounds what a damaged file can make us hold.
constexpr qint32 kMaxNames = LoginFailures::kMaxKeys;
// Past eight failures the wait no longer grows: a count is held at this bound, far
// above, so that a damaged file or a long siege cannot wrap it round to no wait.
constexpr int kMaxFailures = 1000000;

int addedFailures(int a, int b)
{
    return int(qMin<qint64>(qint64(a) + qint64(b), kMaxFailures));
}

}  // namespace

int LoginFailures::DelaySeconds(int failures)
{
    if (failures < 3)
        return 0;
    return failures >= 8 ? 60 : 2 << (failures - 3);
}

QString LoginFailures::UnknownNameKey(const QByteArray& mac)
{
    // No user name holds a control character: such a count is never a user's.
    return QChar(0x2) + QStringLiteral("name:") + QString::fromLatin1(mac.toHex().left(kUnknownNameBits / 4));
}

namespace {
// The key a stored key is counted under now: a longer key of an older version (its whole
// hash, or 20 bits of it) becomes its short key (the same hash, cut), so that its wait
// goes on.
QString keyNow(const QString& key, bool* migrated)
{
    static const QString prefix = QChar(0x2) + QStringLiteral("name:");
    const int kept = prefix.size() + LoginFailures::kUnknownNameBits / 4;
    // The origin of the attempt follows the name's key (LoginOrigin).
    const int origin = key.indexOf(QChar(0x3));
    const int name = origin < 0 ? key.size() : origin;
    if (!key.startsWith(prefix) || name <= kept)
        return key;
    *migrated = true;
    return key.left(kept) + key.mid(name);
}

// The counts a file holds (its own layout); longer keys of older versions under their
// short keys, their counts added.
QMap<QString, LoginFailures::Count> parse(const QByteArray& bytes, bool* migrated)
{
    QMap<QString, LoginFailures::Count> stored;
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    // Older versions wrote a total of every name first: it slowed every user, and
    // is skipped.
    qint32 count = 0;
    qint64 last = 0;
    qint32 names = 0;
    in >> count >> last >> names;
    if (in.status() != QDataStream::Ok || names < 0 || names > kMaxNames)
        return stored;
    QMap<QString, LoginFailures::Count> read;
    QMap<QString, QString> now;  // each key read as it is counted now
    for (qint32 i = 0; i < names; ++i) {
        QString key;
        in >> key >> count >> last;
        if (in.status() != QDataStream::Ok)
            break;
        if (count > 0)
            read[key] = LoginFailures::Count{qMin(count, kMaxFailures), QDateTime::fromMSecsSinceEpoch(last), QDateTime(),
                                             QDateTime()};
    }
    // Then the waits running on a clock put back, and the waits whose refusal is
    // written (each absent from older files): a moment for some of the keys.
    const auto readMoments = [&](QDateTime LoginFailures::Count::*field) {
        qint32 n = 0;
        in >> n;
        for (qint32 i = 0; in.status() == QDataStream::Ok && i < qMin(n, kMaxNames); ++i) {
            QString key;
            qint64 at = 0;
            in >> key >> at;
            auto it = read.find(key);
            if (in.status() == QDataStream::Ok && it != read.end())
                (*it).*field = QDateTime::fromMSecsSinceEpoch(at);
        }
    };
    readMoments(&LoginFailures::Count::heldSince);
    readMoments(&LoginFailures::Count::refusalWritten);
    for (auto it = read.cbegin(); it != read.cend(); ++it) {
        const QString key = keyNow(it.key(), migrated);
        if (key == it.key() && !stored.contains(key))
            stored.insert(key, *it);
        else
            LoginFailures::Merge(&stored, {{key, *it}});
    }
    return stored;
}
}  // namespace

void LoginFailures::Merge(QMap<QString, Count>* into, const QMap<QString, Count>& from)
{
    for (auto u = from.cbegin(); u != from.cend(); ++u) {
        auto c = into->find(u.key());
        if (c == into->end()) {
            into->insert(u.key(), *u);
            continue;
        }
        c->failures = addedFailures(c->failures, u->failures);
        if (!c->last.isValid() || u->last > c->last) {
            c->last = u->last;
            c->heldSince = u->heldSince;
        }
        if (u->refusalWritten > c->refusalWritten)
            c->refusalWritten = u->refusalWritten;
    }
}

void LoginFailures::Load()
{
    QMap<QString, Count> stored;
    QByteArray bytes;
    if (!filePath.isEmpty() && StoreFile::read(filePath, StoreFile::LoginFailures, &bytes))
        stored = parse(bytes, &migrated);
    // The failures the file could not take: those every program kept in the fallback
    // (read only under its lock), then those this one could keep nowhere.
    inFallback.clear();
    if (!fallbackPath.isEmpty() && fallbackUsable) {
        QByteArray local;
        if (StoreFile::read(fallbackPath, StoreFile::LoginFailures, &local))
            inFallback = parse(local, &migrated);
    }
    Merge(&stored, inFallback);
    Merge(&stored, unstored);
    // Successes the file does not hold yet clear the failures counted until then.
    for (auto it = clears.cbegin(); it != clears.cend(); ++it) {
        const auto c = stored.find(it.key());
        if (c != stored.end() && c->last <= *it)
            stored.erase(c);
    }
    DropQuiet(&stored);
    Bound(&stored);
    // A wait this program found running on a clock put back, for the same failure,
    // keeps running from where it was seen first.
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        const auto mine = byKey.constFind(it.key());
        if (mine != byKey.cend() && mine->last == it->last && mine->heldSince.isValid()
            && (!it->heldSince.isValid() || mine->heldSince < it->heldSince))
            it->heldSince = mine->heldSince;
    }
    byKey = stored;
}

bool LoginFailures::TakeMigrated()
{
    const bool was = migrated;
    migrated = false;
    return was;
}

bool LoginFailures::Save(QFileDevice::Permissions mode)
{
    keptInFallback = false;
    beganFallback = false;
    if (filePath.isEmpty())
        return false;
    if (byKey.isEmpty()) {
        if (!StoreFile::remove(filePath))
            return SaveFallback(mode);
        Stored();
        return true;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(kStreamVersion);
    // The total older versions read first: none, so that they slow nobody for it.
    out << qint32(0) << qint64(0);
    out << qint32(byKey.size());
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
        out << it.key() << qint32(it->failures) << qint64(it->last.toMSecsSinceEpoch());
    for (QDateTime Count::*field : {&Count::heldSince, &Count::refusalWritten}) {
        qint32 n = 0;
        for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
            n += ((*it).*field).isValid() ? 1 : 0;
        out << n;
        for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
            if (((*it).*field).isValid())
                out << it.key() << qint64(((*it).*field).toMSecsSinceEpoch());
    }
    if (out.status() != QDataStream::Ok || !StoreFile::replace(filePath, bytes, mode, StoreFile::LoginFailures))
        return SaveFallback(mode);
    Stored();
    return true;
}

void LoginFailures::Stored()
{
    unstored.clear();
    clearToStore = false;
    // Without the fallback's lock its counts were not read: they wait there for a
    // program that holds it, and so do the successes that clear some of them.
    if (!fallbackUsable)
        return;
    clears.clear();
    // The file holds what the fallback held now.
    inFallback.clear();
    if (!fallbackPath.isEmpty())
        StoreFile::remove(fallbackPath);
}

bool LoginFailures::SaveFallback(QFileDevice::Permissions mode)
{
    if (fallbackPath.isEmpty() || !fallbackUsable)
        return false;
    // The fallback holds what the file does not: its own counts, this program's new
    // failures, and none of a name whose count a success cleared.
    LoginFailures local(fallbackPath);
    local.byKey = inFallback;
    for (auto it = local.byKey.begin(); it != local.byKey.end();)
        it = byKey.contains(it.key()) ? std::next(it) : local.byKey.erase(it);
    for (auto u = unstored.cbegin(); u != unstored.cend(); ++u) {
        Count& c = local.byKey[u.key()];
        c.failures = addedFailures(c.failures, u->failures);
        if (!c.last.isValid() || u->last > c.last)
            c.last = u->last;
        if (u->refusalWritten > c.refusalWritten)
            c.refusalWritten = u->refusalWritten;
    }
    Bound(&local.byKey);
    const bool began = inFallback.isEmpty() && !local.byKey.isEmpty();
    if (!local.Save(mode & (QFileDevice::ReadOwner | QFileDevice::WriteOwner)))
        return false;
    inFallback = local.byKey;
    unstored.clear();
    // A success the file could not take is applied to it at every Load meanwhile.
    clearToStore = false;
    keptInFallback = true;
    beganFallback = began;
    return false;
}

QDateTime LoginFailures::NextAttemptAt(const QString& key)
{
    const auto it = byKey.find(key);
    if (it == byKey.end())
        return QDateTime();
    const int delay = DelaySeconds(it->failures);
    if (delay <= 0 || !it->last.isValid())
        return QDateTime();
    const QDateTime now = Clock::now();
    QDateTime from = it->last;
    if (now < it->last) {
        // The clock was put back: the wait runs from where that was seen first, and
        // once the clock has passed the failure again, from the failure as before.
        if (!it->heldSince.isValid() || it->heldSince > now) {
            it->heldSince = now;
            held = true;
        }
        from = it->heldSince;
    }
    const QDateTime at = from.addSecs(delay);
    return now < at ? at : QDateTime();
}

bool LoginFailures::TakeHeld()
{
    const bool was = held;
    held = false;
    return was;
}

void LoginFailures::Failed(const QString& key)
{
    const QDateTime now = Clock::now();
    for (Count* c : {&byKey[key], &unstored[key]}) {
        c->failures = addedFailures(c->failures, 1);
        c->last = now;
        c->heldSince = QDateTime();
    }
    Bound(&byKey, key);
    Bound(&unstored, key);
}

bool LoginFailures::NoteRefusal(const QString& key)
{
    const auto it = byKey.constFind(key);
    return it != byKey.cend() && NoteRefusal(key, it->last);
}

bool LoginFailures::NoteRefusal(const QString& key, const QDateTime& wait)
{
    const auto it = byKey.find(key);
    if (it == byKey.end())
        return true;
    if (it->refusalWritten == wait)
        return false;
    if (it->last != wait)
        return true;
    it->refusalWritten = wait;
    for (QMap<QString, Count>* kept : {&unstored, &inFallback}) {
        const auto k = kept->find(key);
        if (k != kept->end())
            k->refusalWritten = wait;
    }
    return true;
}

void LoginFailures::Bound(QMap<QString, Count>* counts, const QString& keep)
{
    while (counts->size() > kMaxKeys) {
        auto oldest = counts->end();
        for (auto it = counts->begin(); it != counts->end(); ++it)
            if (it.key() != keep && (oldest == counts->end() || it->last < oldest->last))
                oldest = it;
        if (oldest == counts->end())
            return;
        counts->erase(oldest);
    }
}

void LoginFailures::DropQuiet(QMap<QString, Count>* counts)
{
    const QDateTime now = Clock::now();
    // A clock put back leaves a failure ahead of it: not quiet.
    for (auto it = counts->begin(); it != counts->end();)
        it = it->last.isValid() && it->last.addSecs(kQuietSeconds) < now ? counts->erase(it) : std::next(it);
}

void LoginFailures::Succeeded(const QString& key)
{
    byKey.remove(key);
    unstored.remove(key);
    clears.insert(key, Clock::now());
    clearToStore = true;
}
