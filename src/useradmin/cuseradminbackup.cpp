#include "cuseradmin.h"
#include "inputfile.h"
#include "storefile.h"
#include "writtenfile.h"

#include <QDebug>
#include <QMap>
#include <QDir>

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

// The check file's value; false when it is missing or does not start with a
// hexadecimal number, so that such a file never matches by chance.
bool readCheckValue(const QString& path, quint32* value, QString* refusal = nullptr)
{
    QByteArray head;
    QString why;
    if (!InputFile::readHead(path, InputFile::RestoreFile, 4096, &head, &why)) {
        if (refusal && refusal->isEmpty())
            *refusal = InputFile::refusal(path, why);
        return false;
    }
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
    if (dottedName.contains(QLatin1String("check.txt")))
        return false;
    return dottedName.contains(QLatin1String("Manager")) || dottedName.contains(QLatin1String("ua"));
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
    quint32 value = 0;
    return readCheckValue(path, &value) ? qint32(value) : -1;
}

bool CUserAdmin::Backup(const QString& destination, QString* failed)
{
    // Only what a restore takes back is copied and summed, so that every backup
    // this writes can be restored.
    quint32 sum = 0;
    for (const QString& n : filesOf(userFolder)) {
        const QString m = BackupName(n);
        if (!IsBackedUpName(QLatin1Char('.') + m))
            continue;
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

bool CUserAdmin::CheckRestoreIntegrity(const QString& source, QString* refusal)
{
    quint32 sum = 0;
    for (const QString& n : filesOf(source)) {
        const QString m = RestoredName(n);
        if (!IsBackedUpName(m))
            continue;
        QString refused;
        sum += quint32(CalculateFileChecksum(source + "/" + n, &refused));
        if (!refused.isEmpty()) {
            if (refusal)
                *refusal = refused;
            return false;
        }
    }
    quint32 check = 0;
    if (!readCheckValue(source + "/check.txt", &check, refusal))
        return false;
    qDebug() << "checksum:" << ~check << sum;
    return sum == ~check;
}

bool CUserAdmin::Restore(const QString& source, QStringList* restored, QStringList* kept, QString* refusal)
{
    if (!CheckRestoreIntegrity(source, refusal))
        return false;
    // Everything is read once, in memory, and checked again before the user folder
    // changes: what the backup folder holds later changes nothing.
    quint32 sum = 0;
    QMap<QString, QByteArray> copies;
    for (const QString& n : filesOf(source)) {
        const QString m = RestoredName(n);
        if (!IsBackedUpName(m))
            continue;
        QByteArray bytes;
        if (!readSource(source + "/" + n, &bytes, refusal))
            return false;
        sum += quint32(byteSum(bytes));
        copies.insert(m, bytes);
    }
    quint32 check = 0;
    if (!readCheckValue(source + "/check.txt", &check, refusal) || sum != ~check)
        return false;
    if (copies.contains(kUsersFileName)) {
        QList<userAdminStruct> a, d;
        if (!ParseUsersFile(copies.value(kUsersFileName), &a, &d))
            return false;
    }

    for (auto it = copies.cbegin(); it != copies.cend(); ++it) {
        const QString& m = it.key();
        const QByteArray& staged = it.value();
        const QString target = userFolder + "/" + m;
        // Put in place relative to the user folder and under the store's lock, as every
        // change of its files: never through a link, never into another account's file.
        StoreFile::Lock lock(target);
        if (!lock.isLocked())
            return false;
        QByteArray current;
        bool missing = false;
        const bool read = StoreFile::read(target, &current, nullptr, &missing);
        if (m.contains(QLatin1String("QuelvoManagerAudit")) && !missing) {
            // An audit file is replaced only by a copy that holds all it holds now.
            if (!read || !staged.startsWith(current)) {
                if (kept)
                    kept->append(m);
                continue;
            }
        }
        qDebug() << "copy:" << source << target;
        if (!StoreFile::replace(target, staged, UsersFileMode()))
            return false;
        if (restored)
            restored->append(m);
    }
    return true;
}
