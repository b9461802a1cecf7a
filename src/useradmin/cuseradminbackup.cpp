#include "cuseradmin.h"
#include "inputfile.h"
#include "pickedfolder.h"
#include "savefailure.h"
#include "storefile.h"
#include "storeset.h"
#include "writtenfile.h"

#include <QDebug>
#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <memory>
#include <vector>

namespace {
const QString kUsersFileName = QStringLiteral(".ua.bin");

QStringList filesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

qint32 byteSum(const QByteArray& bytes)
{
    quint32 sum = 0;
    for (const char c : bytes)
        sum += quint32(qint32(qint8(c)));
    return qint32(sum);
}

// A file of the backup, read through the door of a file the user picked.
bool readSource(const QString& path, QByteArray* bytes, QString* refusal)
{
    QString why;
    if (InputFile::read(path, InputFile::RestoreFile, bytes, &why))
        return true;
    if (refusal && refusal->isEmpty())
        *refusal = InputFile::refusal(path, why);
    return false;
}

// The check file's value from its first bytes; false when they do not start with a
// hexadecimal number, so that such a file never matches by chance.
bool checkValue(const QByteArray& head, quint32* value)
{
    const int newline = head.indexOf('\n');
    QString line = QString::fromLatin1(newline < 0 ? head : head.left(newline)).trimmed();
    if (line.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        line = line.mid(2);
    int end = 0;
    while (end < line.size() && end < 8 && isxdigit(line.at(end).toLatin1()))
        ++end;
    if (end == 0)
        return false;
    bool ok = false;
    *value = line.left(end).toUInt(&ok, 16);
    return ok;
}
}  // namespace

QString CUserAdmin::BackupName(const QString& fileName)
{
    QString m = fileName;
    m.replace(QLatin1String(".QuelvoManager"), QLatin1String("QuelvoManager"));
    m.replace(QLatin1String(".ua"), QLatin1String("ua"));
    return m;
}

QString CUserAdmin::RestoredName(const QString& backupName) { return QLatin1Char('.') + BackupName(backupName); }

bool CUserAdmin::IsBackedUpName(const QString& dottedName)
{
    static const QRegularExpression auditDay(QStringLiteral("^\\.QuelvoManagerAudit-\\d{6}\\.txt$"));
    return dottedName == kUsersFileName || auditDay.match(dottedName).hasMatch();
}

int CUserAdmin::CalculateFileChecksum(const QString& path, QString* refusal)
{
    QByteArray bytes;
    return readSource(path, &bytes, refusal) ? byteSum(bytes) : -1;
}

bool CUserAdmin::CreateChecksumFile(const QString& path, int value)
{
    // Named here, in the backup folder the administrator chose.
    return WrittenFile::save(WrittenFile::Named, path, QByteArray::number(quint32(value), 16).toUpper());
}

int CUserAdmin::LoadChecksumFile(const QString& path)
{
    QByteArray head;
    quint32 value = 0;
    return InputFile::readHead(path, InputFile::RestoreFile, 4096, &head) && checkValue(head, &value) ? qint32(value)
                                                                                                        : -1;
}

bool CUserAdmin::Backup(const QString& destination, QString* failed)
{
    // Only what a restore takes back is copied and summed, so that every backup
    // this writes can be restored.
    quint32 sum = 0;
    for (const QString& n : filesOf(userFolder)) {
        if (!IsBackedUpName(n))
            continue;
        const QString m = BackupName(n);
        qDebug() << "Backup:" << n;
        QByteArray bytes;
        if (!StoreFile::read(userFolder + "/" + n, &bytes)) {
            if (failed)
                *failed = userFolder + "/" + n;
            return false;
        }
        // The copies are as private as the user folder's files, and never written
        // through what the destination holds under their names.
        const QString copy = destination + "/" + m;
        if (!WrittenFile::save(WrittenFile::Named, copy, bytes, nullptr, UsersFileMode())) {
            if (failed)
                *failed = copy;
            return false;
        }
        sum += quint32(byteSum(bytes));
    }
    const QString check = destination + "/check.txt";
    if (!CreateChecksumFile(check, int(~sum))) {
        if (failed)
            *failed = check;
        return false;
    }
    return true;
}

namespace {
// What a restore reads at most: every day of years of audit trail and the users file,
// each within the bound of a restored file.
constexpr qint64 kRestoreTotal = 256 * 1024 * 1024;

// Names the old rule took ("Manager" or "ua" anywhere) that no backup writes: a folder
// holding one is no backup of ours.
bool looksBackedUp(const QString& dottedName)
{
    return !dottedName.contains(QLatin1String("check.txt"))
        && (dottedName.contains(QLatin1String("Manager")) || dottedName.contains(QLatin1String("ua")));
}

struct ReadBackup {
    QMap<QString, QByteArray> copies;  // by the name in the user folder
    QStringList sources;               // the backup's names, in order
};

// The files of a backup that a restore takes, every one looked at before any is read:
// plain files of the folder, each within its bound, all within the total bound, and
// nothing else a restore would once have taken. Then read and summed against the
// check file. False with *refusal saying why.
bool readBackup(const QString& source, ReadBackup* backup, QString* refusal)
{
    auto refuse = [&](const QString& why) {
        if (refusal)
            *refusal = why;
        return false;
    };
    PickedFolder folder(source);
    QString why;
    if (!folder.open(&why))
        return refuse(why);
    const QString checkName = QStringLiteral("check.txt");
    QStringList taken, extra;
    for (const QString& n : folder.names()) {
        if (n == checkName)
            continue;
        // Exactly as a backup names its copies: no second spelling of one store.
        const QString m = QLatin1Char('.') + n;
        if (CUserAdmin::IsBackedUpName(m) && CUserAdmin::BackupName(m) == n)
            taken << n;
        else if (looksBackedUp(m))
            extra << n;
    }
    if (!extra.isEmpty())
        return refuse(CUserAdmin::tr("%1 holds files that no backup writes: %2. Nothing was restored.")
                          .arg(QDir::toNativeSeparators(source), extra.join(QStringLiteral(", "))));
    QStringList refused;
    qint64 total = 0;
    const qint64 bound = InputFile::bound(InputFile::RestoreFile);
    for (const QString& n : taken + QStringList{checkName}) {
        qint64 size = 0;
        const PickedFolder::Kind kind = folder.kindOf(n, &size);
        if (kind == PickedFolder::Missing)
            return refuse(CUserAdmin::tr("%1 holds no check file \"check.txt\": it is no backup. Nothing was restored.")
                              .arg(QDir::toNativeSeparators(source)));
        if (kind != PickedFolder::Plain)
            refused << folder.refusal(n, kind);
        else if (size > bound)
            refused << InputFile::tooLarge(folder.pathOf(n));
        else
            total += size;
    }
    if (!refused.isEmpty())
        return refuse(refused.join(QLatin1Char('\n')));
    if (total > kRestoreTotal)
        return refuse(CUserAdmin::tr("The files of %1 hold more than a user folder can: nothing was restored.")
                          .arg(QDir::toNativeSeparators(source)));
    quint32 sum = 0;
    for (const QString& n : taken) {
        QByteArray bytes;
        if (!folder.read(n, bound, &bytes, &why))
            return refuse(why);
        sum += quint32(byteSum(bytes));
        backup->copies.insert(CUserAdmin::RestoredName(n), bytes);
        backup->sources << n;
    }
    QByteArray head;
    quint32 check = 0;
    if (!folder.read(checkName, bound, &head, &why, 4096))
        return refuse(why);
    if (!checkValue(head, &check) || sum != ~check)
        return refuse(CUserAdmin::tr("The files of %1 do not match its check file \"check.txt\": the backup is "
                                     "damaged or was changed. Nothing was restored.")
                          .arg(QDir::toNativeSeparators(source)));
    qDebug() << "checksum:" << ~check << sum;
    return true;
}
}  // namespace

bool CUserAdmin::CheckRestoreIntegrity(const QString& source, QString* refusal)
{
    ReadBackup backup;
    return readBackup(source, &backup, refusal);
}

bool CUserAdmin::Restore(const QString& source, QStringList* restored, QStringList* kept, QString* refusal)
{
    auto refuse = [&](const QString& why) {
        if (refusal)
            *refusal = why;
        return false;
    };
    // Everything is read once, in memory, and checked before the user folder changes:
    // what the backup folder holds later changes nothing.
    ReadBackup backup;
    if (!readBackup(source, &backup, refusal))
        return false;
    if (backup.copies.contains(kUsersFileName)) {
        QList<userAdminStruct> a, d;
        if (!ParseUsersFile(backup.copies.value(kUsersFileName), &a, &d))
            return refuse(tr("%1 is no users file this program can read: nothing was restored.")
                              .arg(QDir::toNativeSeparators(source + QStringLiteral("/ua.bin"))));
    }

    // Every store to be replaced is locked, as every change of the folder's files is,
    // and looked at: never a link, never another account's file.
    std::vector<std::unique_ptr<StoreFile::Lock>> locks;
    StoreSet set(userFolder);
    QStringList put, held;
    for (auto it = backup.copies.cbegin(); it != backup.copies.cend(); ++it) {
        const QString& m = it.key();
        const QByteArray& staged = it.value();
        const QString target = userFolder + "/" + m;
        locks.push_back(std::make_unique<StoreFile::Lock>(target));
        if (!locks.back()->isLocked()) {
            const SaveFailure::Cause cause = SaveFailure::of(target);
            return refuse(cause.reason == SaveFailure::Refused
                              ? cause.systemText
                              : tr("%1 is in use by another window and was not replaced: nothing was restored.")
                                    .arg(QDir::toNativeSeparators(target)));
        }
        QByteArray current;
        QString why;
        bool missing = false;
        if (!StoreFile::read(target, &current, &why, &missing) && !missing)
            return refuse(why);
        // An audit file is replaced only by a copy that holds all it holds now.
        if (m != kUsersFileName && !missing && !staged.startsWith(current)) {
            held << m;
            continue;
        }
        qDebug() << "copy:" << source << target;
        set.add(m, staged);
        put << m;
    }
    QString why;
    if (!set.commit(UsersFileMode(), &why))
        return refuse(why);
    if (restored)
        *restored << put;
    if (kept)
        *kept << held;
    return true;
}
