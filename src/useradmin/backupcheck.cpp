#include "backupcheck.h"

#include "cuseradmin.h"
#include "inputfile.h"
#include "pickedfolder.h"
#include "storefile.h"

#include <QCryptographicHash>
#include <QDir>

using BackupFiles::addSum;
using BackupFiles::checkValue;
using BackupFiles::kCheckName;
using BackupFiles::kHistoryCopy;
using BackupFiles::kPart;
using BackupFiles::kUsersFileName;
using BackupCheck::BackupCopy;
using BackupCheck::CheckedBackup;

namespace {
// What a restore reads at most: years of audit trail, a day of any size among them, and
// the users file. A bound all the same, so that a sparse file planted in a backup folder
// cannot hold the window for long.
constexpr qint64 kRestoreTotal = qint64(1) << 30;

// Names the old rule took ("Manager" or "ua" anywhere) that no backup writes: a folder
// holding one is no backup of ours.
bool looksBackedUp(const QString& dottedName)
{
    return !dottedName.contains(QLatin1String("check.txt"))
        && (dottedName.contains(QLatin1String("Manager")) || dottedName.contains(QLatin1String("ua")));
}

bool refuseWith(QString* refusal, const QString& why)
{
    if (refusal)
        *refusal = why;
    return false;
}

// The names of the backup folder that a restore takes: exactly as a backup names its
// copies, no second spelling of one store. False where it holds names the old rule took
// that no backup writes.
bool takenNames(const PickedFolder& folder, const QString& source, QStringList* taken, QString* refusal)
{
    QStringList extra;
    for (const QString& copyName : folder.names()) {
        if (copyName == kCheckName)
            continue;
        const QString storeName = copyName == kHistoryCopy ? NameHistory::fileName() : QLatin1Char('.') + copyName;
        if (CUserAdmin::IsBackedUpName(storeName) && CUserAdmin::BackupName(storeName) == copyName)
            *taken << copyName;
        else if (looksBackedUp(storeName))
            extra << copyName;
    }
    if (!extra.isEmpty())
        return refuseWith(refusal, CUserAdmin::tr("%1 holds files that no backup writes: %2. Nothing was restored.")
                                       .arg(QDir::toNativeSeparators(source), extra.join(QStringLiteral(", "))));
    return true;
}

// The files taken and the check file, every one looked at before any is read: plain
// files of the folder, each within the bound of the store it replaces, all within the
// total bound.
bool withinBounds(const PickedFolder& folder, const QString& source, const QStringList& taken, QString* refusal)
{
    QStringList refused;
    qint64 total = 0;
    for (const QString& copyName : taken + QStringList{kCheckName}) {
        qint64 size = 0;
        const PickedFolder::Kind kind = folder.kindOf(copyName, &size);
        // A users file within the users file's bound, the check file within a restored
        // file's; a day of any size.
        const qint64 bound = copyName == kCheckName                                   ? InputFile::bound(InputFile::RestoreFile)
                             : CUserAdmin::RestoredName(copyName) == kUsersFileName
                                     || CUserAdmin::RestoredName(copyName) == NameHistory::fileName()
                                 ? StoreFile::bound(StoreFile::UsersFile)
                                                                             : kRestoreTotal;
        if (kind == PickedFolder::Missing)
            return refuseWith(refusal,
                              CUserAdmin::tr("%1 holds no check file \"check.txt\": it is no backup. Nothing was restored.")
                                  .arg(QDir::toNativeSeparators(source)));
        if (kind != PickedFolder::Plain)
            refused << folder.refusal(copyName, kind);
        else if (size > bound)
            refused << InputFile::tooLarge(folder.pathOf(copyName));
        else if (copyName != kCheckName)
            total += size;
    }
    if (!refused.isEmpty())
        return refuseWith(refusal, refused.join(QLatin1Char('\n')));
    if (total > kRestoreTotal)
        return refuseWith(refusal, CUserAdmin::tr("The files of %1 hold more than a user folder can: nothing was restored.")
                                       .arg(QDir::toNativeSeparators(source)));
    return true;
}

// The copies read, each known by its SHA-256 from then on, and summed against the check
// file.
bool readCopies(const PickedFolder& folder, const QString& source, const QStringList& taken, CheckedBackup* backup,
                QString* refusal)
{
    quint32 sum = 0;
    QString why;
    for (const QString& copyName : taken) {
        BackupCopy copy;
        copy.source = copyName;
        copy.name = CUserAdmin::RestoredName(copyName);
        folder.kindOf(copyName, &copy.size);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (copy.whole()) {
            if (!folder.read(copyName, StoreFile::bound(StoreFile::UsersFile), &copy.bytes, &why))
                return refuseWith(refusal, why);
            copy.size = copy.bytes.size();
            hash.addData(copy.bytes);
            if (!copy.history())
                sum = addSum(sum, copy.bytes);
        } else if (!readCopy(folder, copy, 0, [&sum](const QByteArray& part) {
                       sum = addSum(sum, part);
                       return true;
                   }, &hash, &why)) {
            return refuseWith(refusal, why);
        }
        copy.sha = hash.result();
        backup->copies << copy;
    }
    QByteArray head;
    quint32 check = 0;
    if (!folder.read(kCheckName, InputFile::bound(InputFile::RestoreFile), &head, &why, 4096))
        return refuseWith(refusal, why);
    if (!checkValue(head, &check) || sum != ~check)
        return refuseWith(refusal, CUserAdmin::tr("The files of %1 do not match its check file \"check.txt\": the backup is "
                                                  "damaged or was changed. Nothing was restored.")
                                       .arg(QDir::toNativeSeparators(source)));
    return true;
}
}  // namespace

namespace BackupCheck {
QString changedCopy(const PickedFolder& folder, const BackupCopy& copy)
{
    return CUserAdmin::tr("%1 changed while it was restored: nothing was restored.")
        .arg(QDir::toNativeSeparators(folder.pathOf(copy.source)));
}

bool readCopy(const PickedFolder& folder, const BackupCopy& copy, qint64 from, const std::function<bool(const QByteArray&)>& take,
              QCryptographicHash* hash, QString* refusal)
{
    for (qint64 at = from; at < copy.size;) {
        QByteArray part;
        if (!folder.readPart(copy.source, at, qMin(kPart, copy.size - at), &part, refusal))
            return false;
        if (part.isEmpty()) {
            *refusal = changedCopy(folder, copy);
            return false;
        }
        if (hash)
            hash->addData(part);
        if (take && !take(part))
            return false;
        at += part.size();
    }
    return true;
}

bool readBackup(const PickedFolder& folder, const QString& source, CheckedBackup* backup, QString* refusal)
{
    QStringList taken;
    return takenNames(folder, source, &taken, refusal) && withinBounds(folder, source, taken, refusal)
        && readCopies(folder, source, taken, backup, refusal);
}
}  // namespace BackupCheck


bool CUserAdmin::CheckRestoreIntegrity(const QString& source, QString* refusal)
{
    PickedFolder folder(source);
    QString why;
    if (!folder.open(&why)) {
        if (refusal)
            *refusal = why;
        return false;
    }
    CheckedBackup backup;
    return readBackup(folder, source, &backup, refusal);
}
