#pragma once
// The user folder and its backup as the backup and restore tests lay them out: the
// folders, a pinned day, the audit entries as the program writes them, and the user
// folder read back with a restore's own entries taken off.
#include "brelvanatest.h"
#include "clock.h"
#include "cuseradmin.h"
#include "startfolders.h"
#include "usersfixture.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

namespace backupfixture {

using namespace usersfixture;

inline const QDateTime kNow(QDate(2026, 12, 10), QTime(14, 5, 9));
inline QString userFolder() { return testkit::home() + "/.QuelvoManagerUA"; }
inline QString backupFolder() { return testkit::root() + "/backup"; }

// Each test starts at kNow with no user folder and an empty backup folder.
inline void freshFolders()
{
    Clock::pin(kNow);
    QDir(userFolder()).removeRecursively();
    // Gone: the next folder made there is a new start's, not the one a former store kept.
    StartFolders::keepFolder(userFolder());
    QDir(backupFolder()).removeRecursively();
    QDir().mkpath(backupFolder());
}

// Every entry of the folder (a folder left behind too) with the bytes of each file.
inline QMap<QString, QByteArray> everything(const QString& folder)
{
    QMap<QString, QByteArray> out;
    for (const QFileInfo& i : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        out.insert(i.fileName(), i.isFile() && !i.isSymLink() ? read(i.filePath()) : QByteArray("<no file>"));
    return out;
}

inline const QString kAfterBackup = "after the backup";
inline const QString kToday = ".QuelvoManagerAudit-261210.txt";
inline const QString kYesterday = ".QuelvoManagerAudit-261209.txt";

// Whether an entry is one of a restore's own: its entry of intent, its outcome, or the
// note of a start that put a cut-off restore back.
inline bool restoreEntry(const QByteArray& entry)
{
    return entry.contains("\nRestore from ") || entry.contains("\nRestore cut off by the end of the program");
}

// The folder with the restore's own entries taken off the end of today's trail (those
// entries in *record): what a restore refused leaves, the rest byte for byte.
inline QMap<QString, QByteArray> withoutRecord(const QString& folder, QByteArray* record = nullptr)
{
    QMap<QString, QByteArray> files = everything(folder);
    if (!files.contains(kToday))
        return files;
    QByteArray& day = files[kToday];
    QByteArray taken;
    for (;;) {
        const int at = day.size() > 2 ? day.lastIndexOf("\n\n", day.size() - 3) : -1;
        const int start = at < 0 ? 0 : at + 2;
        if (day.isEmpty() || !restoreEntry(day.mid(start)))
            break;
        taken.prepend(day.mid(start));
        day.truncate(start);
    }
    if (record)
        *record = taken;
    if (day.isEmpty())
        files.remove(kToday);
    return files;
}

inline QString sha256(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(); }

// Bytes added at the end of a file, as another writer would.
inline bool append(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::Append) && f.write(bytes) == bytes.size();
}

// An entry as the program writes it.
inline QByteArray entry(const QString& time, const QString& who, const QString& message)
{
    return (time + " - User: " + who + "\n" + message + "\n\n").toUtf8();
}

// The first entry of a day a restore from backup created (nobody logged in).
inline QByteArray restoredMark(const QString& backup)
{
    return entry("10/12/26 14:05:09", "",
                 "Day restored from the backup folder " + backup + ": the entries after this one are its copy there");
}

// The entry a restore writes into a day it extends, before the entries it adds.
inline QByteArray extendedMark(const QString& backup)
{
    return entry("10/12/26 14:05:09", "",
                 "Entries restored from the backup folder " + backup + ": the entries after this one are from its copy there");
}

// Yesterday's and today's day (a login each) and the users file, backed up.
inline bool backUpTwoDays(CUserAdmin& store)
{
    Clock::pin(kNow.addDays(-1));
    store.AddMessageInAuditTrail("Login");
    Clock::pin(kNow);
    store.AddMessageInAuditTrail("Login");
    return store.Backup(backupFolder());
}

// The check file for the backup as it stands now.
inline bool recheck(const QString& backup)
{
    quint32 sum = 0;
    // The history of names is outside the sum, which the version before makes without it.
    for (const QString& n : QDir(backup).entryList(QDir::Files | QDir::Hidden))
        if (n != "check.txt" && n != "given-up-names.bin")
            sum += quint32(CUserAdmin::CalculateFileChecksum(backup + "/" + n));
    return CUserAdmin::CreateChecksumFile(backup + "/check.txt", int(~sum));
}

}  // namespace backupfixture
