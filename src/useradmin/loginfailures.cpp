#include "loginfailures.h"

#include "clock.h"
#include "wholefile.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

namespace {
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_15;
// Bounds what a damaged file can make us hold.
constexpr qint32 kMaxNames = 10000;

}  // namespace

void LoginFailures::Clamp(Count* c, const QDateTime& now)
{
    if (c->last.isValid() && c->last > now) {
        c->last = now;
        clamped = true;
    }
}

int LoginFailures::DelaySeconds(int failures)
{
    if (failures < 3)
        return 0;
    return failures >= 8 ? 60 : 2 << (failures - 3);
}

void LoginFailures::Load()
{
    QFile file(filePath);
    if (filePath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    QDataStream in(&file);
    in.setVersion(kStreamVersion);
    const QDateTime now = Clock::now();
    auto takeLater = [&](Count* mine, qint32 failures, qint64 last) {
        Count stored{failures, QDateTime::fromMSecsSinceEpoch(last)};
        Clamp(&stored, now);
        if (stored.failures > 0 && (!mine->last.isValid() || stored.last > mine->last))
            *mine = stored;
    };
    qint32 count = 0;
    qint64 last = 0;
    // The total first, as older versions wrote it alone; then the names.
    in >> count >> last;
    if (in.status() != QDataStream::Ok)
        return;
    takeLater(&total, count, last);
    qint32 names = 0;
    in >> names;
    if (in.status() != QDataStream::Ok || names < 0 || names > kMaxNames)
        return;
    for (qint32 i = 0; i < names; ++i) {
        QString key;
        in >> key >> count >> last;
        if (in.status() != QDataStream::Ok)
            return;
        takeLater(&byKey[key], count, last);
        if (byKey.value(key).failures <= 0)
            byKey.remove(key);
    }
}

bool LoginFailures::Save(QFileDevice::Permissions mode) const
{
    if (filePath.isEmpty())
        return false;
    if (total.failures <= 0 && byKey.isEmpty())
        return !QFile::exists(filePath) || QFile::remove(filePath);
    QSaveFile file(filePath);
    if (!WholeFile::openRestricted(file, mode))
        return false;
    QDataStream out(&file);
    out.setVersion(kStreamVersion);
    out << qint32(qMax(0, total.failures)) << qint64(total.last.toMSecsSinceEpoch());
    out << qint32(byKey.size());
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
        out << it.key() << qint32(it->failures) << qint64(it->last.toMSecsSinceEpoch());
    return out.status() == QDataStream::Ok && file.commit();
}

QDateTime LoginFailures::Until(Count* c, const QDateTime& now)
{
    const int delay = DelaySeconds(c->failures);
    if (delay <= 0 || !c->last.isValid())
        return QDateTime();
    Clamp(c, now);
    return c->last.addSecs(delay);
}

QDateTime LoginFailures::NextAttemptAt()
{
    const QDateTime now = Clock::now();
    const QDateTime at = Until(&total, now);
    return at.isValid() && now < at ? at : QDateTime();
}

QDateTime LoginFailures::NextAttemptAt(const QString& key)
{
    const QDateTime now = Clock::now();
    QDateTime at = Until(&total, now);
    auto it = byKey.find(key);
    if (it != byKey.end()) {
        const QDateTime own = Until(&*it, now);
        if (own.isValid() && (!at.isValid() || own > at))
            at = own;
    }
    return at.isValid() && now < at ? at : QDateTime();
}

bool LoginFailures::TakeClamped()
{
    const bool was = clamped;
    clamped = false;
    return was;
}

void LoginFailures::Failed(const QString& key)
{
    const QDateTime now = Clock::now();
    ++total.failures;
    total.last = now;
    Count& own = byKey[key];
    ++own.failures;
    own.last = now;
}

void LoginFailures::Succeeded(const QString& key)
{
    total = Count();
    byKey.remove(key);
}
