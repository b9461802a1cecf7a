#ifndef BACKUPFILES_H
#define BACKUPFILES_H

#include <QByteArray>
#include <QString>

// What a backup folder holds and how its check file sums it: shared by the backup that
// writes the folder and the restore that reads it.
namespace BackupFiles {
inline const QString kUsersFileName = QStringLiteral(".ua.bin");
inline const QString kCheckName = QStringLiteral("check.txt");
// A file is read and written this much at a time: a day of any size costs no more memory.
constexpr qint64 kPart = 1024 * 1024;
// The history of names in a backup: a name of neither "ua" nor "Manager", which the version
// before passes over in a backup folder (it refuses a folder holding any other such name),
// and outside the check file's sum, which the version before makes over the files it takes.
// The history is read whole and parsed before it is taken.
inline const QString kHistoryCopy = QStringLiteral("given-up-names.bin");

quint32 addSum(quint32 sum, const QByteArray& bytes);
// The check file's value from its first bytes; false when they do not start with a
// hexadecimal number, so that such a file never matches by chance.
bool checkValue(const QByteArray& head, quint32* value);
QByteArray checkText(quint32 value);
}  // namespace BackupFiles

#endif  // BACKUPFILES_H
