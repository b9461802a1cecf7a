#ifndef BACKUPCHECK_H
#define BACKUPCHECK_H

#include "backupfiles.h"
#include "namehistory.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

class PickedFolder;
class QCryptographicHash;

// A backup folder read and checked against its check file before a restore takes it.
namespace BackupCheck {
// A file of the backup to be restored, as it was checked.
struct BackupCopy {
    QString source;     // its name in the backup folder
    QString name;       // the store's name in the user folder
    qint64 size = 0;
    QByteArray sha;     // SHA-256 of its bytes as they were summed
    QByteArray bytes;   // the users file and its history only: held whole (within their store's bound)
    bool users() const { return name == BackupFiles::kUsersFileName; }
    bool history() const { return name == NameHistory::fileName(); }
    bool whole() const { return users() || history(); }
};

struct CheckedBackup {
    QList<BackupCopy> copies;  // in the backup's order of names
};

QString changedCopy(const PickedFolder& folder, const BackupCopy& copy);
// The copy's bytes read again from the backup folder in parts, each handed to take: false
// with *refusal set where they cannot be read or are no longer those that were checked.
bool readCopy(const PickedFolder& folder, const BackupCopy& copy, qint64 from, const std::function<bool(const QByteArray&)>& take,
              QCryptographicHash* hash, QString* refusal);
// The files of a backup that a restore takes, every one looked at before any is read,
// and nothing else a restore would once have taken; then read and summed against the
// check file. False with *refusal saying why.
bool readBackup(const PickedFolder& folder, const QString& source, CheckedBackup* backup, QString* refusal);
}  // namespace BackupCheck

#endif  // BACKUPCHECK_H
