#include "cuseradmin.h"
#include "foldertree.h"
#include "inputfile.h"
#include "pickedfolder.h"
#include "savefailure.h"
#include "storefile.h"
#include "storeset.h"
#include "writtenfile.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
const QString kUsersFileName = QStringLiteral(".ua.bin");

// The user folder opened once, as its stores are (no link at its last step, the folder
// kept at start), and listed through that descriptor into *files: its files, by name,
// with what each was when listed. A missing folder holds none; false when the folder
// there cannot be listed or is not the one kept.
bool filesOf(const QString& folder, QList<FolderTree::Entry>* files)
{
    const Descriptor::Held dir = StoreFile::openFolder(folder);
    if (!dir.isOpen())
        return errno == ENOENT;
    const bool kept = StoreFile::keptAt(folder, dir.get());
    if (kept)
        for (const FolderTree::Entry& e : FolderTree::entriesIn(dir.get(), folder))
            if (e.type != FolderTree::Entry::Folder)
                files->append(e);
    std::sort(files->begin(), files->end(),
              [](const FolderTree::Entry& a, const FolderTree::Entry& b) { return a.name < b.name; });
    return kept;
}

// The store listed as file, read whole through its door: false when its path leads to
// anything else by now (its folder swapped since the listing).
bool readListed(const FolderTree::Entry& file, QByteArray* bytes)
{
    StoreFile store(file.identity.path);
    struct stat st {};
    return store.open(StoreFile::Read, nullptr) && !store.missing() && ::fstat(store.descriptor(), &st) == 0
        && file.identity.sameAs(st, store.descriptor()) && store.readAt(0, -1, bytes);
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
    QList<FolderTree::Entry> files;
    if (!filesOf(userFolder, &files)) {
        if (failed)
            *failed = userFolder;
        return false;
    }
    for (const FolderTree::Entry& file : qAsConst(files)) {
        const QString& n = file.name;
        if (!IsBackedUpName(n))
            continue;
        const QString m = BackupName(n);
        qDebug() << "Backup:" << n;
        QByteArray bytes;
        if (!readListed(file, &bytes)) {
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
        else if (n != checkName && CUserAdmin::RestoredName(n) != kUsersFileName
                 && size >= StoreFile::bound(StoreFile::AuditDay))
            // A day restored must still take the next entry.
            refused << CUserAdmin::tr("%1 is as large as a day of the audit trail can be: restored, it would leave "
                                      "that day no room for another entry. Nothing was restored.")
                           .arg(QDir::toNativeSeparators(folder.pathOf(n)));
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
    return true;
}
}  // namespace

bool CUserAdmin::CheckRestoreIntegrity(const QString& source, QString* refusal)
{
    ReadBackup backup;
    return readBackup(source, &backup, refusal);
}

namespace {
// Where an entry of an audit day begins: at the start, or after the empty line that ends
// the one before; its header opens with "dd/MM/yy hh:mm:ss ".
bool headerAt(const QByteArray& text, int at)
{
    static const char kForm[] = "99/99/99 99:99:99 ";
    const int length = int(sizeof kForm) - 1;
    if (at + length > text.size())
        return false;
    for (int i = 0; i < length; ++i) {
        const char c = text.at(at + i);
        if (kForm[i] == '9' ? (c < '0' || c > '9') : c != kForm[i])
            return false;
    }
    return true;
}

// The entries of an audit day's text, with the header lines of the first and the last.
int entriesOf(const QByteArray& text, QString* first = nullptr, QString* last = nullptr)
{
    int count = 0;
    auto take = [&](int at) {
        if (!headerAt(text, at))
            return;
        const int end = text.indexOf('\n', at);
        const QString header = QString::fromUtf8(text.mid(at, end < 0 ? -1 : end - at));
        if (first && count == 0)
            *first = header;
        if (last)
            *last = header;
        ++count;
    };
    take(0);
    for (int at = text.indexOf("\n\n"); at >= 0; at = text.indexOf("\n\n", at + 1))
        take(at + 2);
    return count;
}

}  // namespace

bool CUserAdmin::Restore(const QString& source, QStringList* restored, QStringList* kept, QString* refusal)
{
    QString why;
    QStringList put, held, record;
    auto refuse = [&](const QString& text) {
        why = text;
        return false;
    };
    auto run = [&]() -> bool {
        // Everything is read once, in memory, and checked before the user folder changes:
        // what the backup folder holds later changes nothing.
        ReadBackup backup;
        if (!readBackup(source, &backup, &why))
            return false;
        int users = 0;
        if (backup.copies.contains(kUsersFileName)) {
            QList<userAdminStruct> a, d;
            if (!ParseUsersFile(backup.copies.value(kUsersFileName), &a, &d))
                return refuse(tr("%1 is no users file this program can read: nothing was restored.")
                                  .arg(QDir::toNativeSeparators(source + QStringLiteral("/ua.bin"))));
            users = a.size() + d.size();
        }
        // The user folder is opened once; every lock and read below is checked to be of
        // this very folder, and the files are put in place through it.
        const QString moved = tr("The user folder %1 was moved or replaced while it was restored: nothing was "
                                 "restored.")
                                  .arg(QDir::toNativeSeparators(userFolder));
        // A folder that lost its users file is away for every other write, not for this one.
        const StoreFile::Restoring restoring(userFolder);
        PathWalk::Walked walked;
        const Descriptor::Held folder = StoreFile::openFolder(userFolder, &walked);
        if (!folder.isOpen()) {
            const int code = errno;
            // Something else at its path (a file, another folder, a link, nothing): changed.
            if (walked.refused == PathWalk::Rule::Followed
                && (code == ENOENT || code == ENOTDIR || code == ELOOP || code == ESTALE))
                return refuse(moved);
            const QString refused = StoreFile::folderRefusal(usersFilePath, code, walked);
            return refuse(!refused.isEmpty() ? refused
                                             : tr("The user folder %1 cannot be opened (%2): nothing was restored.")
                                                   .arg(QDir::toNativeSeparators(userFolder),
                                                        QString::fromLocal8Bit(std::strerror(code))));
        }
        // The folder the program started with, none put at its path since.
        if (!StoreFile::keptAt(userFolder, folder.get()))
            return refuse(moved);
        // Every store to be replaced is locked, as every change of the folder's files is,
        // and looked at: never a link, never another account's file.
        std::vector<std::unique_ptr<StoreFile::Lock>> locks;
        StoreSet set(folder.get(), userFolder);
        for (auto it = backup.copies.cbegin(); it != backup.copies.cend(); ++it) {
            const QString& m = it.key();
            const QByteArray& staged = it.value();
            const QString target = userFolder + "/" + m;
            const bool isUsers = m == kUsersFileName;
            locks.push_back(std::make_unique<StoreFile::Lock>(target));
            if (!locks.back()->isLocked()) {
                // Refused because the folder changed, not because a window holds the store.
                if (!StoreFile::folderHere(userFolder))
                    return refuse(moved);
                const SaveFailure::Cause cause = SaveFailure::of(target);
                return refuse(cause.reason == SaveFailure::Refused
                                  ? cause.systemText
                                  : tr("%1 is in use by another window and was not replaced: nothing was restored.")
                                        .arg(QDir::toNativeSeparators(target)));
            }
            if (!locks.back()->heldIn(folder.get()))
                return refuse(moved);
            QByteArray current;
            StoreFile file(target, isUsers ? StoreFile::UsersFile : StoreFile::AuditDay);
            dev_t device = 0;
            ino_t inode = 0;
            const bool there = StoreSet::identity(folder.get(), m, &device, &inode);
            const int thereCode = errno;
            bool missing = false;
            if (file.open(StoreFile::Read, &why)) {
                if (!there || device != file.device() || inode != file.inode())
                    return refuse(moved);
                if (!file.readAt(0, -1, &current))
                    return refuse(errno == EFBIG ? StoreFile::tooLarge(target)
                                                 : tr("%1 cannot be read (%2): nothing was restored.")
                                                       .arg(QDir::toNativeSeparators(target),
                                                            QString::fromLocal8Bit(std::strerror(errno))));
            } else if (file.missing()) {
                if (there || thereCode != ENOENT)
                    return refuse(moved);
                missing = true;
            } else {
                return !StoreFile::folderHere(userFolder) ? refuse(moved) : false;
            }
            why.clear();
            // An audit file is replaced only by a copy that holds all it holds now.
            if (!isUsers && !missing && !staged.startsWith(current)) {
                held << m;
                record << tr("%1 kept as it is: it holds more than its copy").arg(m);
                continue;
            }
            qDebug() << "copy:" << m;
            set.add(m, staged);
            put << m;
            const QString hash = QString::fromLatin1(QCryptographicHash::hash(staged, QCryptographicHash::Sha256).toHex());
            const int entries = isUsers ? users : entriesOf(staged);
            QString line = (missing ? tr("%1 created: %2 bytes, %3 entries, SHA-256 %4")
                                    : tr("%1 replaced: %2 bytes, %3 entries, SHA-256 %4"))
                               .arg(m)
                               .arg(staged.size())
                               .arg(entries)
                               .arg(hash);
            // What the trail gains from the backup is said as such: a whole day, or the
            // entries after those the day held.
            if (!isUsers && missing) {
                line += QStringLiteral("; ") + tr("the whole day restored from the backup folder");
            } else if (!isUsers && staged.size() > current.size()) {
                QString first, last;
                const int added = entriesOf(staged.mid(current.size()), &first, &last);
                line += QStringLiteral("; ")
                    + (added > 0 ? tr("%1 of its entries restored from the backup folder, from \"%2\" to \"%3\"")
                                       .arg(added)
                                       .arg(first, last)
                                 : tr("%1 bytes restored from the backup folder after those it held")
                                       .arg(staged.size() - current.size()));
            }
            record << line;
        }
        return set.commit(UsersFileMode(), &why);
    };
    const bool done = run();
    // On the record after it ran, whatever came of it.
    if (done)
        AddMessageInAuditTrail(tr("Restore from %1: %2")
                                   .arg(source, record.isEmpty() ? tr("nothing was restored")
                                                                 : record.join(QStringLiteral("; "))));
    else
        AddMessageInAuditTrail(tr("Restore from %1 refused: %2").arg(source, why));
    if (!done) {
        if (refusal)
            *refusal = why;
        return false;
    }
    if (restored)
        *restored << put;
    if (kept)
        *kept << held;
    return true;
}
