#include "cuseradmin.h"
#include "recorddoor.h"

#include "backupfiles.h"
#include "descriptor.h"
#include "folderfile.h"
#include "foldertree.h"
#include "inputfile.h"
#include "namehistory.h"
#include "savefailure.h"
#include "startfolders.h"
#include "storefile.h"
#include "storefolder.h"
#include "storepaths.h"
#include "storeset.h"
#include "writtenfile.h"

#include <QDebug>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

using BackupFiles::addSum;
using BackupFiles::checkText;
using BackupFiles::checkValue;
using BackupFiles::kCheckName;
using BackupFiles::kHistoryCopy;
using BackupFiles::kPart;
using BackupFiles::kUsersFileName;

namespace {
// The user folder opened once, as its stores are (no link at its last step, the folder
// kept at start), and listed through that descriptor into *files: its files, by name,
// with what each was when listed. A missing folder holds none; false when the folder
// there cannot be listed or is not the one kept.
bool filesOf(const QString& folder, QList<FolderTree::Entry>* files)
{
    const Descriptor::Held dir = StorePaths::openFolder(folder);
    if (!dir.isOpen())
        return errno == ENOENT;
    const bool kept = StartFolders::keptAt(folder, dir.get());
    if (kept)
        for (const FolderTree::Entry& e : FolderTree::entriesIn(dir.get(), folder))
            if (e.type != FolderTree::Entry::Folder)
                files->append(e);
    std::sort(files->begin(), files->end(),
              [](const FolderTree::Entry& a, const FolderTree::Entry& b) { return a.name < b.name; });
    return kept;
}

qint32 byteSum(const QByteArray& bytes) { return qint32(addSum(0, bytes)); }

// The store listed as file, read through its door in parts into fd (the copy), summed
// into *sum. False with *unread set when its path leads to anything else by now (its
// folder swapped since the listing) or it cannot be read (the door noted why); false with
// errno set when the copy takes no more.
bool copyListed(const FolderTree::Entry& file, int fd, quint32* sum, bool* unread)
{
    StoreFile store(file.identity.path);
    struct stat st {};
    *unread = true;
    if (!store.open(StoreFile::ReadPart, nullptr) || store.missing() || ::fstat(store.descriptor(), &st) != 0)
        return false;
    if (!file.identity.sameAs(st, store.descriptor())) {
        SaveFailure::note(file.identity.path, ESTALE, qt_error_string(ESTALE));
        return false;
    }
    // As long as it was when opened: an entry written meanwhile belongs to the next backup.
    const qint64 size = qint64(st.st_size);
    for (qint64 at = 0; at < size;) {
        QByteArray part;
        *unread = true;
        if (!store.readAt(at, qMin(kPart, size - at), &part)) {
            SaveFailure::note(file.identity.path, errno, qt_error_string(errno));
            return false;
        }
        *sum = addSum(*sum, part);
        *unread = false;
        if (!Descriptor::writeAll(fd, part.constData(), part.size()))
            return false;
        at += part.size();
    }
    *unread = false;
    return true;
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
}  // namespace

QString CUserAdmin::BackupName(const QString& fileName)
{
    if (fileName == NameHistory::fileName())
        return kHistoryCopy;
    QString backupName = fileName;
    backupName.replace(QLatin1String(".QuelvoManager"), QLatin1String("QuelvoManager"));
    backupName.replace(QLatin1String(".ua"), QLatin1String("ua"));
    return backupName;
}

QString CUserAdmin::RestoredName(const QString& backupName)
{
    return backupName == kHistoryCopy ? NameHistory::fileName() : QLatin1Char('.') + BackupName(backupName);
}

bool CUserAdmin::IsBackedUpName(const QString& dottedName)
{
    static const QRegularExpression auditDay(QStringLiteral("^\\.QuelvoManagerAudit-\\d{6}\\.txt$"));
    return dottedName == kUsersFileName || dottedName == NameHistory::fileName() || auditDay.match(dottedName).hasMatch();
}

int CUserAdmin::CalculateFileChecksum(const QString& path, QString* refusal)
{
    QByteArray bytes;
    return readSource(path, &bytes, refusal) ? byteSum(bytes) : -1;
}

bool CUserAdmin::CreateChecksumFile(const QString& path, int value)
{
    // Named here, in the backup folder the administrator chose.
    return WrittenFile::save(WrittenFile::Named, path, checkText(quint32(value)));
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
    // Copies of the stores, on the record by the backup's own entry.
    const RecordDoor::Aside copies;
    auto failAt = [&](const QString& path) {
        if (failed)
            *failed = path;
        return false;
    };
    // Only what a restore takes back is copied and summed, so that every backup
    // this writes can be restored.
    QList<FolderTree::Entry> files;
    if (!filesOf(userFolder, &files))
        return failAt(userFolder);
    // The copies are written as a file the program names in a folder the user chose is,
    // all of them (the check file last) or none: a backup that fails leaves the folder as
    // it was, never some new copies beside old ones.
    const QString check = destination + QLatin1Char('/') + kCheckName;
    // A folder refused is said for the first file that would have been written there.
    QString first = check;
    for (const FolderTree::Entry& file : qAsConst(files))
        if (IsBackedUpName(file.name)) {
            first = destination + QLatin1Char('/') + BackupName(file.name);
            break;
        }
    QString refused;
    const Descriptor::Held folder = FolderFile::openChosen(destination, first, &refused);
    if (!folder.isOpen()) {
        if (refused.isEmpty())
            SaveFailure::note(first, errno, qt_error_string(errno));
        else
            SaveFailure::refuse(first, refused);
        return failAt(first);
    }
    StoreSet stores(folder.get(), destination, StoreSet::ChosenFolder);
    quint32 sum = 0;
    QString unread;
    for (const FolderTree::Entry& file : qAsConst(files)) {
        if (!IsBackedUpName(file.name))
            continue;
        qDebug() << "Backup:" << file.name;
        const bool summed = file.name != NameHistory::fileName();
        stores.add(BackupName(file.name), [file, summed, &sum, &unread](int fd, QString*) {
            bool notRead = false;
            quint32 unsummed = 0;
            const bool copied = copyListed(file, fd, summed ? &sum : &unsummed, &notRead);
            if (!copied && notRead)
                unread = file.identity.path;
            return copied;
        });
    }
    // Written once every copy is, from their sum.
    stores.add(kCheckName, [&sum](int fd, QString*) {
        const QByteArray text = checkText(~sum);
        return Descriptor::writeAll(fd, text.constData(), text.size());
    });
    QString why;
    // The copies are as private as the user folder's files.
    if (!stores.commit(UsersFileMode(), &why))
        return failAt(unread.isEmpty() ? stores.failed() : unread);
    return true;
}
