#include "restorenote.h"

#include "auditspool.h"
#include "cuseradmin.h"
#include "spoolfolder.h"
#include "storeset.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>

QString RestoreNote::pathFor(const QString& userFolder)
{
    const QByteArray id =
        QCryptographicHash::hash(QFile::encodeName(userFolder), QCryptographicHash::Sha256).toHex().left(32);
    return SpoolFolder::parentPath() + QStringLiteral("/restore-outcome-") + QString::fromLatin1(id) +
           QStringLiteral(".dat");
}

bool RestoreNote::keep(const QString& staging)
{
    const QString path = pathFor(m_folder);
    m_lock = std::make_unique<StoreLock>(path, StoreLock::kPersonWaitMs);
    if (!m_lock->isLocked())
        return false;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << kMagic << m_folder << staging << m_source;
    m_kept = StoreFile::replace(path, bytes, QFileDevice::ReadOwner | QFileDevice::WriteOwner, StoreFile::LoginFailures);
    return m_kept;
}

void RestoreNote::drop()
{
    if (m_kept)
        StoreFile::remove(pathFor(m_folder));
    m_kept = false;
    m_lock.reset();
}

bool RestoreNote::read(const QString& userFolder, QString* staging, QString* source)
{
    QByteArray bytes;
    if (!StoreFile::read(pathFor(userFolder), StoreFile::LoginFailures, &bytes))
        return false;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    quint32 magic = 0;
    QString folder;
    in >> magic >> folder >> *staging >> *source;
    // Only a name a commit gives its private folder: never "." or "..", which name the
    // user folder and its parent, not a restore's.
    return in.status() == QDataStream::Ok && magic == kMagic && folder == userFolder
        && StoreSet::isStagingName(*staging);
}

int CUserAdmin::SweepRestores(QStringList* stayed)
{
    // A commit cut off leaves its private folder, which the sweep puts back and says (or
    // leaves for a later start); one that ended leaves none, and its files stayed.
    const QString note = RestoreNote::pathFor(userFolder);
    StoreLock lock(note, 0);
    QString staging, source;
    const bool left = lock.isLocked() && RestoreNote::read(userFolder, &staging, &source);
    QStringList swept, remaining, unproven;
    const int putBack = StoreSet::sweep(userFolder, &swept, &remaining, &unproven, left ? staging : QString());
    // A folder named as a restore's that the program cannot show it made is none of its
    // own to put back or empty: it stays, and is said.
    for (const QString& folder : qAsConst(unproven))
        *stayed << tr("%1 is named like a restore's folder of the program, but nothing in it shows the program "
                      "made it: it was left as it is, with all it holds")
                       .arg(QDir::toNativeSeparators(userFolder + QLatin1Char('/') + folder));
    if (left && !swept.contains(staging) && !remaining.contains(staging))
        *stayed << tr("Restore from %1: the program ended after its files were put in place, before this was written: "
                      "they stayed in place, as its entry of intent names them")
                       .arg(source);
    // Kept while a commit's folder waits for a later start's putting back.
    if (left && !remaining.contains(staging))
        StoreFile::remove(note);
    return putBack;
}
