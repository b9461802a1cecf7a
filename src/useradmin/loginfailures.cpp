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

void LoginFailures::Load()
{
    QMap<QString, Count> stored;
    QByteArray bytes;
    if (!filePath.isEmpty() && StoreFile::read(filePath, StoreFile::LoginFailures, &bytes)) {
        QDataStream in(bytes);
        in.setVersion(kStreamVersion);
        // Older versions wrote a total of every name first: it slowed every user, and
        // is skipped.
        qint32 count = 0;
        qint64 last = 0;
        qint32 names = 0;
        in >> count >> last >> names;
        if (in.status() == QDataStream::Ok && names >= 0 && names <= kMaxNames) {
            for (qint32 i = 0; i < names; ++i) {
                QString key;
                in >> key >> count >> last;
                if (in.status() != QDataStream::Ok)
                    break;
                if (count > 0)
                    stored[key] = Count{qMin(count, kMaxFailures), QDateTime::fromMSecsSinceEpoch(last), QDateTime(), QDateTime()};
            }
            // Then the waits running on a clock put back, and the waits whose refusal is
            // written (each absent from older files): a moment for some of the keys.
            const auto readMoments = [&](QDateTime Count::*field) {
                qint32 n = 0;
                in >> n;
                for (qint32 i = 0; in.status() == QDataStream::Ok && i < qMin(n, kMaxNames); ++i) {
                    QString key;
                    qint64 at = 0;
                    in >> key >> at;
                    auto it = stored.find(key);
                    if (in.status() == QDataStream::Ok && it != stored.end())
                        (*it).*field = QDateTime::fromMSecsSinceEpoch(at);
                }
            };
            readMoments(&Count::heldSince);
            readMoments(&Count::refusalWritten);
        }
    }
    // The failures the file could not take: those every program kept in the fallback,
    // then those this one could keep nowhere.
    inFallback.clear();
    if (!fallbackPath.isEmpty()) {
        LoginFailures local(fallbackPath);
        local.Load();
        inFallback = local.byKey;
    }
    for (const QMap<QString, Count>* extra : {&inFallback, &unstored}) {
        for (auto u = extra->cbegin(); u != extra->cend(); ++u) {
            Count& c = stored[u.key()];
            c.failures = addedFailures(c.failures, u->failures);
            if (!c.last.isValid() || u->last > c.last) {
                c.last = u->last;
                c.heldSince = QDateTime();
            }
            if (u->refusalWritten > c.refusalWritten)
                c.refusalWritten = u->refusalWritten;
        }
    }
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

bool LoginFailures::Save(QFileDevice::Permissions mode)
{
    keptInFallback = false;
    beganFallback = false;
    if (filePath.isEmpty())
        return false;
    if (byKey.isEmpty()) {
        if (!StoreFile::remove(filePath))
            return SaveFallback(mode);
        unstored.clear();
        inFallback.clear();
        if (!fallbackPath.isEmpty())
            StoreFile::remove(fallbackPath);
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
    unstored.clear();
    // The file holds what the fallback held now.
    inFallback.clear();
    if (!fallbackPath.isEmpty())
        StoreFile::remove(fallbackPath);
    return true;
}

bool LoginFailures::SaveFallback(QFileDevice::Permissions mode)
{
    if (fallbackPath.isEmpty())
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
    const auto it = byKey.find(key);
    if (it == byKey.end() || it->refusalWritten == it->last)
        return false;
    it->refusalWritten = it->last;
    for (QMap<QString, Count>* kept : {&unstored, &inFallback}) {
        const auto k = kept->find(key);
        if (k != kept->end())
            k->refusalWritten = it->last;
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

void LoginFailures::Succeeded(const QString& key)
{
    byKey.remove(key);
    unstored.remove(key);
}
