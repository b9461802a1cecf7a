#include "heldrefusals.h"

#include "auditentry.h"
#include "storefile.h"

#include <QCryptographicHash>
#include <QDataStream>

namespace {
constexpr quint32 kMagic = 0x4c524631;  // "LRF1"
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_15;
const QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
}  // namespace

bool HeldRefusals::hold(const HeldRefusal& refusal, bool* taken) const
{
    *taken = false;
    if (held().size() >= kMax)
        return false;
    // One name for each wait of each count: a second program's hold of it finds it taken.
    const QByteArray id = QCryptographicHash::hash(refusal.key.toUtf8() + '\n' +
                                                       QByteArray::number(refusal.wait.toMSecsSinceEpoch()),
                                                   QCryptographicHash::Sha256)
                              .toHex()
                              .left(32);
    const QString path = m_folder + QLatin1Char('/') + m_prefix + QString::fromLatin1(id) + QStringLiteral(".dat");
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << kMagic << refusal.key << qint64(refusal.wait.toMSecsSinceEpoch()) << refusal.time << refusal.entry;
    // What the read refuses is not held: it would wait unread for good.
    if (bytes.size() > StoreFile::bound(StoreFile::LoginFailures))
        return false;
    if (StoreFile::place(path, bytes, kOwnerOnly))
        return true;
    // Taken already where a hold of it is there to read.
    QByteArray there;
    *taken = StoreFile::read(path, StoreFile::LoginFailures, &there);
    return *taken;
}

QList<HeldRefusal> HeldRefusals::held() const
{
    QList<HeldRefusal> found;
    QStringList names = StoreFile::names(m_folder, m_prefix);
    names.sort();
    for (const QString& name : names) {
        if (found.size() >= kMax)
            break;
        // Drafts of a hold a kill cut short begin with a full stop: never one of these.
        const QString path = m_folder + QLatin1Char('/') + name;
        QByteArray bytes;
        if (!StoreFile::read(path, StoreFile::LoginFailures, &bytes))
            continue;
        QDataStream in(bytes);
        in.setVersion(kStreamVersion);
        quint32 magic = 0;
        HeldRefusal r;
        qint64 wait = 0;
        in >> magic >> r.key >> wait >> r.time >> r.entry;
        // A damaged hold is none: only one whole entry as the program writes it is taken,
        // a long one in its "(part i of n)" parts (each under the one header of its event).
        AuditEntry::Reader one;
        const bool read = in.status() == QDataStream::Ok && magic == kMagic && in.atEnd() && one.feed(r.entry)
            && one.finish() && one.entries() >= 1 && one.allNamed();
        const QList<QByteArray> headers = one.named().split('\n');
        if (!read || headers.count(headers.first()) != int(one.entries())) {
            StoreFile::remove(path);
            continue;
        }
        r.wait = QDateTime::fromMSecsSinceEpoch(wait);
        r.file = path;
        found << r;
    }
    return found;
}

void HeldRefusals::remove(const HeldRefusal& refusal) const
{
    if (!refusal.file.isEmpty())
        StoreFile::remove(refusal.file);
}
