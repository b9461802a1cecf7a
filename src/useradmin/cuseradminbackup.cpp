#include "cuseradmin.h"
#include "recorddoor.h"

#include "auditentry.h"
#include "auditspool.h"
#include "clock.h"
#include "descriptor.h"
#include "folderfile.h"
#include "foldertree.h"
#include "inputfile.h"
#include "namehistory.h"
#include "pickedfolder.h"
#include "savefailure.h"
#include "startfolders.h"
#include "storefile.h"
#include "storefolder.h"
#include "storepaths.h"
#include "storeset.h"
#include "writtenfile.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QDebug>
#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
const QString kUsersFileName = QStringLiteral(".ua.bin");
const QString kCheckName = QStringLiteral("check.txt");
// A file is read and written this much at a time: a day of any size costs no more memory.
constexpr qint64 kPart = 1024 * 1024;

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

quint32 addSum(quint32 sum, const QByteArray& bytes)
{
    for (const char c : bytes)
        sum += quint32(qint32(qint8(c)));
    return sum;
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

QByteArray checkText(quint32 value) { return QByteArray::number(value, 16).toUpper(); }
}  // namespace

namespace {
// The history of names in a backup: a name of neither "ua" nor "Manager", which the version
// before passes over in a backup folder (it refuses a folder holding any other such name),
// and outside the check file's sum, which the version before makes over the files it takes.
// The history is read whole and parsed before it is taken.
const QString kHistoryCopy = QStringLiteral("given-up-names.bin");
}  // namespace

QString CUserAdmin::BackupName(const QString& fileName)
{
    if (fileName == NameHistory::fileName())
        return kHistoryCopy;
    QString m = fileName;
    m.replace(QLatin1String(".QuelvoManager"), QLatin1String("QuelvoManager"));
    m.replace(QLatin1String(".ua"), QLatin1String("ua"));
    return m;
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
    StoreSet set(folder.get(), destination, StoreSet::ChosenFolder);
    quint32 sum = 0;
    QString unread;
    for (const FolderTree::Entry& file : qAsConst(files)) {
        if (!IsBackedUpName(file.name))
            continue;
        qDebug() << "Backup:" << file.name;
        const bool summed = file.name != NameHistory::fileName();
        set.add(BackupName(file.name), [file, summed, &sum, &unread](int fd, QString*) {
            bool notRead = false;
            quint32 apart = 0;
            const bool copied = copyListed(file, fd, summed ? &sum : &apart, &notRead);
            if (!copied && notRead)
                unread = file.identity.path;
            return copied;
        });
    }
    // Written once every copy is, from their sum.
    set.add(kCheckName, [&sum](int fd, QString*) {
        const QByteArray text = checkText(~sum);
        return Descriptor::writeAll(fd, text.constData(), text.size());
    });
    QString why;
    // The copies are as private as the user folder's files.
    if (!set.commit(UsersFileMode(), &why))
        return failAt(unread.isEmpty() ? set.failed() : unread);
    return true;
}

namespace {
// What a restore reads at most: years of audit trail, a day of any size among them, and
// the users file. A bound all the same, so that a sparse file planted in a backup folder
// cannot hold the window for long.
constexpr qint64 kRestoreTotal = qint64(1) << 30;
// The most header text a restore's record names, all days together: the headers are
// held in memory until the record is said.
constexpr qint64 kRecordNamed = AuditEntry::Reader::kNamedBound;

// Names the old rule took ("Manager" or "ua" anywhere) that no backup writes: a folder
// holding one is no backup of ours.
bool looksBackedUp(const QString& dottedName)
{
    return !dottedName.contains(QLatin1String("check.txt"))
        && (dottedName.contains(QLatin1String("Manager")) || dottedName.contains(QLatin1String("ua")));
}

// A file of the backup to be restored, as it was checked.
struct Copy {
    QString source;     // its name in the backup folder
    QString name;       // the store's name in the user folder
    qint64 size = 0;
    QByteArray sha;     // SHA-256 of its bytes as they were summed
    QByteArray bytes;   // the users file and its history only: held whole (within their store's bound)
    bool users() const { return name == kUsersFileName; }
    bool history() const { return name == NameHistory::fileName(); }
    bool whole() const { return users() || history(); }
};

struct ReadBackup {
    QList<Copy> copies;  // in the backup's order of names
};

QString changedCopy(const PickedFolder& folder, const Copy& copy)
{
    return CUserAdmin::tr("%1 changed while it was restored: nothing was restored.")
        .arg(QDir::toNativeSeparators(folder.pathOf(copy.source)));
}

// The copy's bytes read again from the backup folder in parts, each handed to take: false
// with *refusal set where they cannot be read or are no longer those that were checked.
bool readCopy(const PickedFolder& folder, const Copy& copy, qint64 from, const std::function<bool(const QByteArray&)>& take,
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
    for (const QString& n : folder.names()) {
        if (n == kCheckName)
            continue;
        const QString m = n == kHistoryCopy ? NameHistory::fileName() : QLatin1Char('.') + n;
        if (CUserAdmin::IsBackedUpName(m) && CUserAdmin::BackupName(m) == n)
            *taken << n;
        else if (looksBackedUp(m))
            extra << n;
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
    for (const QString& n : taken + QStringList{kCheckName}) {
        qint64 size = 0;
        const PickedFolder::Kind kind = folder.kindOf(n, &size);
        // A users file within the users file's bound, the check file within a restored
        // file's; a day of any size.
        const qint64 bound = n == kCheckName                                   ? InputFile::bound(InputFile::RestoreFile)
                             : CUserAdmin::RestoredName(n) == kUsersFileName
                                     || CUserAdmin::RestoredName(n) == NameHistory::fileName()
                                 ? StoreFile::bound(StoreFile::UsersFile)
                                                                             : kRestoreTotal;
        if (kind == PickedFolder::Missing)
            return refuseWith(refusal,
                              CUserAdmin::tr("%1 holds no check file \"check.txt\": it is no backup. Nothing was restored.")
                                  .arg(QDir::toNativeSeparators(source)));
        if (kind != PickedFolder::Plain)
            refused << folder.refusal(n, kind);
        else if (size > bound)
            refused << InputFile::tooLarge(folder.pathOf(n));
        else if (n != kCheckName)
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
bool readCopies(const PickedFolder& folder, const QString& source, const QStringList& taken, ReadBackup* backup,
                QString* refusal)
{
    quint32 sum = 0;
    QString why;
    for (const QString& n : taken) {
        Copy copy;
        copy.source = n;
        copy.name = CUserAdmin::RestoredName(n);
        folder.kindOf(n, &copy.size);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (copy.whole()) {
            if (!folder.read(n, StoreFile::bound(StoreFile::UsersFile), &copy.bytes, &why))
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

// The files of a backup that a restore takes, every one looked at before any is read,
// and nothing else a restore would once have taken; then read and summed against the
// check file. False with *refusal saying why.
bool readBackup(const PickedFolder& folder, const QString& source, ReadBackup* backup, QString* refusal)
{
    QStringList taken;
    return takenNames(folder, source, &taken, refusal) && withinBounds(folder, source, taken, refusal)
        && readCopies(folder, source, taken, backup, refusal);
}

QString rightsText(qint16 flags)
{
    const quint16 f = quint16(flags);
    QStringList parts;
    if (f & UserAdminFlagAdmin)
        parts << CUserAdmin::tr("administrator");
    if (!(f & UserAdminFlagAdmin)) {
        if (f & UserAdminFlagViewer)
            parts << CUserAdmin::tr("viewer");
        if (f & UserAdminFlagDownload)
            parts << CUserAdmin::tr("download");
        if (f & UserAdminFlagConfigure)
            parts << CUserAdmin::tr("configure");
    }
    if (parts.isEmpty())
        parts << CUserAdmin::tr("no rights");
    parts << (f & UserAdminFlagDisabled ? CUserAdmin::tr("removed")
              : qint16(f) < 0          ? CUserAdmin::tr("active")
                                       : CUserAdmin::tr("inactive"));
    return parts.join(QStringLiteral(", "));
}

// What a users file put in place changes, account by account: added, removed, changed
// (rights, a password replaced, other fields), by user name.
QString accountChanges(const QList<userAdminStruct>& before, const QList<userAdminStruct>& after)
{
    QMap<QString, userAdminStruct> was, will;
    for (const userAdminStruct& r : before)
        was.insert(r.userName, r);
    for (const userAdminStruct& r : after)
        will.insert(r.userName, r);
    QStringList said;
    for (auto it = will.cbegin(); it != will.cend(); ++it)
        if (!was.contains(it.key()))
            said << CUserAdmin::tr("account added: %1 (%2)").arg(it.key(), rightsText(it.value().flags));
    for (auto it = was.cbegin(); it != was.cend(); ++it)
        if (!will.contains(it.key()))
            said << CUserAdmin::tr("account removed: %1").arg(it.key());
    for (auto it = will.cbegin(); it != will.cend(); ++it) {
        if (!was.contains(it.key()))
            continue;
        const userAdminStruct& a = was[it.key()];
        const userAdminStruct& b = it.value();
        QStringList what;
        if (a.flags != b.flags)
            what << CUserAdmin::tr("rights %1 -> %2").arg(rightsText(a.flags), rightsText(b.flags));
        if (a.password != b.password)
            what << CUserAdmin::tr("password replaced");
        if (a.previousPassword != b.previousPassword)
            what << CUserAdmin::tr("previous password replaced");
        const QList<QPair<bool, QString>> fields = {
            {a.firstName != b.firstName, CUserAdmin::tr("first name")},
            {a.lastName != b.lastName, CUserAdmin::tr("last name")},
            {a.employeeNumber != b.employeeNumber, CUserAdmin::tr("employee number")},
            {a.accountExpiry != b.accountExpiry, CUserAdmin::tr("account expiry")},
            {a.passwordRenewal != b.passwordRenewal, CUserAdmin::tr("password renewal")},
        };
        for (const auto& field : fields)
            if (field.first)
                what << CUserAdmin::tr("%1 changed").arg(field.second);
        if (!what.isEmpty())
            said << CUserAdmin::tr("account changed: %1 (%2)").arg(it.key(), what.join(QStringLiteral(", ")));
    }
    return said.isEmpty() ? CUserAdmin::tr("no account changed") : said.join(QStringLiteral(", "));
}

// A part of a restore's record: a text, and where it names entries, their headers (each
// ended by a line end) where its text's "%N" mark stood, each quoted.
struct RecordItem {
    QString before, after;  // the text around the names
    QByteArray named;
    bool quoted = true;
};

RecordItem plainItem(const QString& text) { return RecordItem{text, QString(), QByteArray()}; }

// text: a translated text whose every place but its last (mark) is filled.
RecordItem namedItem(const QString& text, const QString& mark, const QByteArray& named)
{
    const int at = text.lastIndexOf(mark);
    if (at < 0)
        return RecordItem{text + QLatin1Char(' '), QString(), named};
    return RecordItem{text.left(at), text.mid(at + mark.size()), named};
}

// The same for a list said as it is (", " between its parts), in its safe form: a long
// list may be cut between two of its parts.
RecordItem listItem(const QString& text, const QString& mark, const QString& list)
{
    RecordItem item = namedItem(text, mark, CUserAdmin::AuditSafe(list).replace(QStringLiteral(", "), QStringLiteral("\n")).toUtf8());
    item.quoted = false;
    return item;
}

// A message of a record in parts: its part, how many, and its body.
using RecordForm = std::function<QString(int part, int parts, const QString& body)>;

// The record said in entries of the day path, by who at when, that each fit the bytes the
// audit spool keeps: items one after the other ("; "), the entries an item names too
// (", "), an entry of the record ended between two of them where it is full. take gets
// each message in order; false, before any is taken, where one piece alone cannot fit.
bool packRecord(const QList<RecordItem>& items, const QString& path, const QString& who, const QDateTime& when,
                const RecordForm& form, const std::function<bool(const QString&)>& take)
{
    const qint64 base = AuditSpool::keptSize(path, AuditEntry::make(when, who, QString()));
    // Every piece begins with a separator, a quote or the item's own text: its safe form
    // is the same alone as among the others, and so its length.
    auto bytesOf = [](const QString& text) { return qint64(CUserAdmin::AuditSafe(text).toUtf8().size()); };
    // The entries said for parts parts (taken when saying): how many, -1 where one piece
    // alone cannot fit.
    auto pass = [&](int parts, bool saying) -> int {
        const qint64 room = AuditSpool::kMaxEntryBytes - base - bytesOf(form(parts, parts, QString()));
        int done = 0;
        QString body;
        qint64 used = 0;
        auto flush = [&]() {
            const QString message = form(done + 1, parts, body);
            if (!AuditSpool::fits(path, AuditEntry::make(when, who, message)) || (saying && !take(message)))
                return false;
            ++done;
            body.clear();
            used = 0;
            return true;
        };
        auto add = [&](const QString& separator, const QString& piece) {
            if (piece.isEmpty())
                return true;
            QString text = body.isEmpty() ? piece : separator + piece;
            qint64 size = bytesOf(text);
            if (used + size > room && !body.isEmpty()) {
                if (!flush())
                    return false;
                text = piece;
                size = bytesOf(text);
            }
            if (size > room)
                return false;
            body += text;
            used += size;
            return true;
        };
        for (const RecordItem& item : items) {
            if (!add(QStringLiteral("; "), item.before))
                return -1;
            // The first name follows its item's text as the text places it.
            QString separator;
            for (int from = 0; from < item.named.size();) {
                int end = item.named.indexOf('\n', from);
                if (end < 0)
                    end = item.named.size();
                const QString header = QString::fromUtf8(item.named.constData() + from, end - from);
                from = end + 1;
                if (!add(separator, item.quoted ? QLatin1Char('"') + header + QLatin1Char('"') : header))
                    return -1;
                separator = QStringLiteral(", ");
            }
            if (!add(QString(), item.after))
                return -1;
        }
        if (!body.isEmpty() && !flush())
            return -1;
        return done;
    };
    // Counted first, then said: the form of more parts may take more room.
    for (int parts = 1, round = 0; round < 8; ++round) {
        const int said = pass(parts, false);
        if (said < 0)
            return false;
        if (said <= parts)
            return pass(parts, true) >= 0;
        parts = said;
    }
    return false;
}

// How a day of the user folder stands against its copy.
enum class DayPlan {
    Create,  // no such day: made from its copy, after a first entry that says so
    Extend,  // the copy holds the day and whole entries after it: the copy, with an entry
             // that says so before those it adds
    Same,    // the same bytes: replaced by the copy
    Kept,    // the day holds more than its copy, or differs from it: kept as it is
};

// A note, in the program's local folder, that a restore of the user folder is placing or
// placed its files while its outcome is not on the record yet: kept from right before its
// first file is placed until its outcome is written or held, under a lock its process
// holds. A start that finds it with no commit of that restore left (its private folder
// gone) knows the files stayed.
class RestoreNote
{
public:
    RestoreNote(const QString& userFolder, const QString& source) : m_folder(userFolder), m_source(source) {}
    ~RestoreNote() { drop(); }
    RestoreNote(const RestoreNote&) = delete;
    RestoreNote& operator=(const RestoreNote&) = delete;

    // One for each user folder: a restore holds the locks of every store it changes, so
    // no two run on one folder at once.
    static QString pathFor(const QString& userFolder)
    {
        const QByteArray id =
            QCryptographicHash::hash(QFile::encodeName(userFolder), QCryptographicHash::Sha256).toHex().left(32);
        return AuditSpool::parentFolder() + QStringLiteral("/restore-outcome-") + QString::fromLatin1(id) +
               QStringLiteral(".dat");
    }
    // Kept, synced, naming the commit's private folder.
    bool keep(const QString& staging)
    {
        const QString path = pathFor(m_folder);
        m_lock = std::make_unique<StoreFile::Lock>(path, StoreFile::Lock::kPersonWaitMs);
        if (!m_lock->isLocked())
            return false;
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << kMagic << m_folder << staging << m_source;
        m_kept = StoreFile::replace(path, bytes, QFileDevice::ReadOwner | QFileDevice::WriteOwner, StoreFile::LoginFailures);
        return m_kept;
    }
    void drop()
    {
        if (m_kept)
            StoreFile::remove(pathFor(m_folder));
        m_kept = false;
        m_lock.reset();
    }
    // A note left by a restore whose process is gone (the caller holds its lock): the
    // private folder of its commit and where it restored from.
    static bool read(const QString& userFolder, QString* staging, QString* source)
    {
        QByteArray bytes;
        if (!StoreFile::read(pathFor(userFolder), StoreFile::LoginFailures, &bytes))
            return false;
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_5_15);
        quint32 magic = 0;
        QString folder;
        in >> magic >> folder >> *staging >> *source;
        return in.status() == QDataStream::Ok && magic == kMagic && folder == userFolder && !staging->isEmpty()
            && !staging->contains(QLatin1Char('/'));
    }

private:
    static constexpr quint32 kMagic = 0x52534e31;  // "RSN1"
    QString m_folder, m_source;
    std::unique_ptr<StoreFile::Lock> m_lock;
    bool m_kept = false;
};
}  // namespace

int CUserAdmin::SweepRestores(QStringList* stayed)
{
    // A commit cut off leaves its private folder, which the sweep puts back and says (or
    // leaves for a later start); one that ended leaves none, and its files stayed.
    const QString note = RestoreNote::pathFor(userFolder);
    StoreFile::Lock lock(note, 0);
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

bool CUserAdmin::CheckRestoreIntegrity(const QString& source, QString* refusal)
{
    PickedFolder folder(source);
    QString why;
    if (!folder.open(&why)) {
        if (refusal)
            *refusal = why;
        return false;
    }
    ReadBackup backup;
    return readBackup(folder, source, &backup, refusal);
}

namespace {
// What a restore has to say, from its first step to its outcome.
struct RestoreRecord {
    explicit RestoreRecord(const QString& from) : source(from) {}
    const QString source;
    QString why;              // why it was refused, or failed
    QStringList put, held;    // the stores put in place, the days kept as they are
    QList<RecordItem> items;  // what its entries of intent and outcome say
    qint64 named = 0;         // the header text its items name
    bool intended = false;    // an entry of intent is on the record

    bool refuse(const QString& text)
    {
        why = text;
        return false;
    }
    QString tooLarge() const
    {
        return CUserAdmin::tr("The restore from %1 would change more than one entry of the audit trail can name: "
                              "restore it in parts. Nothing was restored.")
            .arg(QDir::toNativeSeparators(source));
    }
};

// The record in entries that each fit the spool's bound (places filled at once: a
// folder's name may hold "%2").
RecordForm intentForm(const QString& source)
{
    return [source](int part, int parts, const QString& body) {
        return parts == 1 ? CUserAdmin::tr("Restore from %1 begins: %2").arg(source, body)
                          : CUserAdmin::tr("Restore from %1 begins (part %2 of %3): %4")
                                .arg(source, QString::number(part), QString::number(parts), body);
    };
}

RecordForm outcomeForm(const QString& source)
{
    return [source](int part, int parts, const QString& body) {
        return parts == 1 ? CUserAdmin::tr("Restore from %1: %2").arg(source, body)
                          : CUserAdmin::tr("Restore from %1 (part %2 of %3): %4")
                                .arg(source, QString::number(part), QString::number(parts), body);
    };
}

// What the steps of a restore hand on while they work in the user folder. Its members go
// in the reverse order of their making (the commit, the locks, the folder) before the
// outcome is said.
struct RestoreRun {
    RestoreRun(CUserAdmin& a, RestoreRecord& r, RestoreNote& n) : admin(a), record(r), note(n), folder(r.source) {}
    CUserAdmin& admin;
    RestoreRecord& record;
    RestoreNote& note;
    PickedFolder folder;
    ReadBackup backup;
    // The accounts of the users copy, and where it is (for the messages).
    QList<userAdminStruct> newActive, newDisabled, newFormer;
    QString usersCopy;
    // The history of names: of the backup (its users copy's and its own copy's), of the
    // user folder (the file and the history beside it), and the two merged.
    bool hasUsers = false;
    Copy historyCopy;
    QList<userAdminStruct> replacedHistory, history;
    bool historyMissing = true;
    QString moved;  // the refusal of a user folder moved or replaced meanwhile
    std::optional<StoreFile::Restoring> restoring;
    Descriptor::Held userDir;
    // When and by whom, and the entries that open a day created or extended.
    QDateTime now;
    QString who;
    QByteArray mark, extendedMark;
    std::vector<std::unique_ptr<StoreFile::Lock>> locks;
    std::optional<StoreSet> set;

    bool refuse(const QString& text) { return record.refuse(text); }
};

// A store of the user folder that a copy replaces, as it was found.
struct ReplacedStore {
    ReplacedStore(const Copy& c, const QString& path)
        : copy(c), target(path), file(path, c.whole() ? StoreFile::UsersFile : StoreFile::AuditDay)
    {
    }
    const Copy& copy;
    const QString target;
    StoreFile file;
    bool missing = false;
};

// Everything is checked before the user folder changes, each copy read in parts and
// known by its SHA-256 from then on: what the backup folder holds later changes nothing,
// or refuses the restore.
bool readAndCheck(RestoreRun& run)
{
    return run.folder.open(&run.record.why) && readBackup(run.folder, run.record.source, &run.backup, &run.record.why);
}

bool refuseUsers(RestoreRun& run, const QString& fault)
{
    return run.refuse(
        CUserAdmin::tr("%1 is refused as a users file, %2: nothing was restored.").arg(run.usersCopy, fault));
}

// The users copy as a start reads the users file: parsed whole, nothing after its last
// record, every account obeying the rules the user tab keeps.
bool checkUsersCopy(RestoreRun& run)
{
    bool historyCopied = false;
    for (const Copy& copy : qAsConst(run.backup.copies)) {
        const QString path = QDir::toNativeSeparators(run.folder.pathOf(copy.source));
        if (copy.history()) {
            historyCopied = true;
            run.historyCopy = copy;
            QString fault;
            QList<userAdminStruct> names;
            if (!NameHistory::parse(copy.bytes, &names, &fault))
                return run.refuse(CUserAdmin::tr("%1 is refused as a history of names, %2: nothing was restored.")
                                      .arg(path, fault));
            run.newFormer = NameHistory::merged(run.newFormer, names);
        }
        if (!copy.users())
            continue;
        run.usersCopy = path;
        run.hasUsers = true;
        QString fault;
        UsersFileContent content;
        if (!CUserAdmin::ParseUsersFile(copy.bytes, &content, &fault))
            return refuseUsers(run, fault);
        // Every rule, records with no user name that hold more than a name included: a
        // restore puts nothing in place that a start would have to say.
        fault = CUserAdmin::AccountsFault(content);
        if (!fault.isEmpty())
            return refuseUsers(run, fault);
        run.newActive = content.active;
        run.newDisabled = content.disabled;
        run.newFormer = NameHistory::merged(content.former, run.newFormer);
        // As the user tab keeps it: someone can still administer the program.
        if (!CUserAdmin::HasAnAdministrator(run.newActive))
            return run.refuse(
                CUserAdmin::tr("%1 holds no active administrator who could log in: nothing was restored.").arg(path));
    }
    // A backup writes the history beside the users file it holds, never alone.
    if (historyCopied && !run.hasUsers)
        return run.refuse(CUserAdmin::tr("%1 holds a history of names without its users file: it is no backup. Nothing "
                                         "was restored.")
                              .arg(QDir::toNativeSeparators(run.folder.pathOf(run.historyCopy.source))));
    if (!historyCopied)
        run.historyCopy.name = NameHistory::fileName();
    return true;
}

// The user folder is opened once; every lock and read after is checked to be of this
// very folder, and the files are put in place through it.
bool openUserFolder(RestoreRun& run)
{
    const QString& userFolder = run.admin.userFolder;
    run.moved = CUserAdmin::tr("The user folder %1 was moved or replaced while it was restored: nothing was "
                               "restored.")
                    .arg(QDir::toNativeSeparators(userFolder));
    // A folder that lost its users file is away for every other write, not for this one.
    run.restoring.emplace(userFolder);
    PathWalk::Walked walked;
    run.userDir = StorePaths::openFolder(userFolder, &walked);
    if (!run.userDir.isOpen()) {
        const int code = errno;
        // Something else at its path (a file, another folder, a link, nothing): changed.
        if (walked.refused == PathWalk::Rule::Followed
            && (code == ENOENT || code == ENOTDIR || code == ELOOP || code == ESTALE))
            return run.refuse(run.moved);
        const QString refused = StoreFolder::folderRefusal(run.admin.usersFilePath, code, walked);
        return run.refuse(!refused.isEmpty() ? refused
                                             : CUserAdmin::tr("The user folder %1 cannot be opened (%2): nothing was "
                                                              "restored.")
                                                   .arg(QDir::toNativeSeparators(userFolder),
                                                        QString::fromLocal8Bit(std::strerror(code))));
    }
    // The folder the program started with, none put at its path since.
    return StartFolders::keptAt(userFolder, run.userDir.get()) || run.refuse(run.moved);
}

// When the restore runs and who asked for it, and the stores it replaces put in place
// through the folder opened.
void stampRun(RestoreRun& run)
{
    run.now = Clock::now();
    run.who = run.admin.AuditUserName();
    run.mark = AuditEntry::make(
        run.now, run.who,
        CUserAdmin::tr("Day restored from the backup folder %1: the entries after this one are its copy there")
            .arg(run.record.source));
    // A day extended holds, before the entries the restore adds, an entry that says so.
    run.extendedMark = AuditEntry::make(
        run.now, run.who,
        CUserAdmin::tr("Entries restored from the backup folder %1: the entries after this one are from its copy there")
            .arg(run.record.source));
    run.set.emplace(run.userDir.get(), run.admin.userFolder);
}

// Every store to be replaced is locked, as every change of the folder's files is, and
// looked at: never a link, never another account's file.
bool lockStore(RestoreRun& run, const QString& target)
{
    // A restore is asked for by a person: another party holding a store is said.
    run.locks.push_back(std::make_unique<StoreFile::Lock>(target, StoreFile::Lock::kPersonWaitMs));
    if (!run.locks.back()->isLocked()) {
        // Refused because the folder changed, not because a window holds the store.
        if (!StartFolders::folderHere(run.admin.userFolder))
            return run.refuse(run.moved);
        const SaveFailure::Cause cause = SaveFailure::of(target);
        return run.refuse(cause.reason == SaveFailure::Refused
                              ? cause.systemText
                              : CUserAdmin::tr("%1 is in use by another window and was not replaced: nothing was "
                                               "restored.")
                                    .arg(QDir::toNativeSeparators(target)));
    }
    return run.locks.back()->heldIn(run.userDir.get()) || run.refuse(run.moved);
}

// The store opened and known to be what the folder holds at its name, or known to be
// missing there: anything else is the folder changed.
bool identifyStore(RestoreRun& run, ReplacedStore* store)
{
    dev_t device = 0;
    ino_t inode = 0;
    const bool there = StoreSet::identity(run.userDir.get(), store->copy.name, &device, &inode);
    const int thereCode = errno;
    if (store->file.open(store->copy.whole() ? StoreFile::Read : StoreFile::ReadPart, &run.record.why)) {
        if (!there || device != store->file.device() || inode != store->file.inode())
            return run.refuse(run.moved);
    } else if (store->file.missing()) {
        if (there || thereCode != ENOENT)
            return run.refuse(run.moved);
        store->missing = true;
    } else {
        return !StartFolders::folderHere(run.admin.userFolder) ? run.refuse(run.moved) : false;
    }
    run.record.why.clear();
    return true;
}

// A store that cannot be read, said with errno as its read left it.
bool unreadable(RestoreRun& run, const ReplacedStore& store)
{
    return run.refuse(errno == EFBIG ? StoreFile::tooLarge(store.target)
                                     : CUserAdmin::tr("%1 cannot be read (%2): nothing was restored.")
                                           .arg(QDir::toNativeSeparators(store.target),
                                                QString::fromLocal8Bit(std::strerror(errno))));
}

// The users copy against the file it replaces, said account by account, and added whole.
bool planUsersFile(RestoreRun& run, const ReplacedStore& store)
{
    const Copy& copy = store.copy;
    const QString& m = copy.name;
    const QString hash = QString::fromLatin1(copy.sha.toHex());
    QByteArray current;
    UsersFileContent old;
    if (!store.missing && !store.file.readAt(0, -1, &current))
        return unreadable(run, store);
    const bool readable = store.missing || CUserAdmin::ParseUsersFile(current, &old);
    // A name the folder gave before stays given, whatever the copy says: the restored file
    // carries the history of the one it replaces (and of the history beside it), less the
    // names their own account in the copy holds again.
    const QList<userAdminStruct> replaced = NameHistory::merged(old.former, run.replacedHistory);
    run.history = NameHistory::keptBy(NameHistory::merged(run.newFormer, replaced), run.newActive, run.newDisabled);
    const QString fault = CUserAdmin::AccountsFault(run.newActive, run.newDisabled, run.history);
    if (!fault.isEmpty())
        return refuseUsers(run, fault);
    const QString changes = readable ? accountChanges(old.active + old.disabled, run.newActive + run.newDisabled)
                                     : CUserAdmin::tr("the users file it replaces could not be read");
    run.record.items << listItem((store.missing ? CUserAdmin::tr("%1 created: %2 bytes, %3 accounts, SHA-256 %4; %5")
                                                : CUserAdmin::tr("%1 replaced: %2 bytes, %3 accounts, SHA-256 %4; %5"))
                                     .arg(m)
                                     .arg(copy.size)
                                     .arg(run.newActive.size() + run.newDisabled.size())
                                     .arg(hash),
                                 QStringLiteral("%5"), changes);
    // The copy's own bytes where its history is the whole history; otherwise the copy's
    // accounts with the history merged.
    const int kept = NameHistory::missingFrom(run.newFormer, run.history);
    QByteArray bytes = copy.bytes;
    if (kept > 0 || !NameHistory::same(run.newFormer, run.history)) {
        bytes = CUserAdmin::UsersFileBytes(run.newActive, run.newDisabled, run.history);
        if (kept > 0)
            run.record.items << plainItem(
                CUserAdmin::tr("%1 keeps %2 given-up names of the user folder beside those of its copy").arg(m).arg(kept));
    }
    qDebug() << "copy:" << m;
    run.set->add(m, bytes);
    run.record.put << m;
    return true;
}

// How an audit day stands against its copy, and what the copy would add to it.
struct DayComparison {
    DayComparison(DayPlan first, qint64 size) : plan(first), current(size), entries(size) {}
    DayPlan plan;
    const qint64 current;    // the day's size
    qint64 differs = -1;     // the first byte at which it differs from its copy
    QByteArray ending;       // the last two bytes of the day
    AuditEntry::Reader entries;  // what follows the day's end in its copy
};

// The copy read again from the backup folder: the part the day holds too compared with
// it, what follows read as entries.
bool compareDay(RestoreRun& run, const ReplacedStore& store, DayComparison* day)
{
    const Copy& copy = store.copy;
    QCryptographicHash sha(QCryptographicHash::Sha256);
    bool unread = false;
    // Once the day differs from its copy, or the copy holds what no entry holds, the
    // rest need not be read: nothing of it is placed.
    bool stopped = false;
    qint64 at = 0;
    const bool readThrough = readCopy(run.folder, copy, 0, [&](const QByteArray& part) {
        const qint64 start = at;
        at += part.size();
        // The part that the day holds too is compared with it; what follows the
        // day's end is what it would gain.
        const qint64 overlap = qBound<qint64>(0, day->current - start, part.size());
        if (overlap > 0) {
            QByteArray there;
            if (!store.file.readAt(start, overlap, &there)) {
                unread = true;
                return false;
            }
            for (int i = 0; i < there.size(); ++i)
                if (there.at(i) != part.at(i)) {
                    day->differs = start + i;
                    stopped = true;
                    return false;
                }
            day->ending = (day->ending + there).right(2);
        }
        if (overlap < part.size() && !day->entries.feed(part.constData() + overlap, part.size() - overlap)) {
            stopped = true;
            return false;
        }
        return true;
    }, &sha, &run.record.why);
    if (unread)
        return unreadable(run, store);
    if (!readThrough && !stopped)
        return false;
    if (!stopped && sha.result() != copy.sha)
        return run.refuse(changedCopy(run.folder, copy));
    if (day->differs < 0 && day->current > copy.size)
        day->differs = copy.size;
    if (!store.missing && day->differs < 0 && day->current < copy.size)
        day->plan = DayPlan::Extend;
    if (day->differs >= 0)
        day->plan = DayPlan::Kept;
    return true;
}

// A day not changed: its lock is let go at once (a backup of years of days would hold
// more locks than a process has descriptors).
void keepDay(RestoreRun& run, const ReplacedStore& store, const DayComparison& day)
{
    const Copy& copy = store.copy;
    const QString& m = copy.name;
    run.locks.pop_back();
    run.record.held << m;
    run.record.items << plainItem(
        day.differs == copy.size
            ? CUserAdmin::tr("%1 kept as it is: it holds more than its copy (%2 bytes more)").arg(m).arg(day.current - copy.size)
            : CUserAdmin::tr("%1 kept as it is: it differs from its copy from byte %2 on (it holds %3 bytes, its "
                             "copy %4)")
                  .arg(m)
                  .arg(day.differs)
                  .arg(day.current)
                  .arg(copy.size));
}

// What a day created, extended or replaced gains, each entry named; refused where it is
// not whole entries or names more than the record holds.
bool recordDayGain(RestoreRun& run, const ReplacedStore& store, DayComparison& day)
{
    const Copy& copy = store.copy;
    const QString& m = copy.name;
    const QString hash = QString::fromLatin1(copy.sha.toHex());
    const QString path = QDir::toNativeSeparators(run.folder.pathOf(copy.source));
    if (day.plan == DayPlan::Extend && day.current > 0 && day.ending != "\n\n")
        return run.refuse(
            CUserAdmin::tr("%1 would add to %2, which does not end with a whole entry: nothing was restored.").arg(path, m));
    if (day.plan != DayPlan::Same && !day.entries.finish())
        return run.refuse(CUserAdmin::tr("%1 holds what no entry of the program holds, %2: nothing was restored.")
                              .arg(path, day.entries.fault()));
    // Every entry added is named, however many, up to what the record holds in memory.
    run.record.named += day.entries.named().size();
    if (day.plan != DayPlan::Same && (!day.entries.allNamed() || run.record.named > kRecordNamed))
        return run.refuse(run.record.tooLarge());
    if (day.plan == DayPlan::Create)
        run.record.items << namedItem(
            CUserAdmin::tr("%1 created from its copy (%2 bytes, %3 entries, SHA-256 %4), after a first entry "
                           "that says it was restored: %5")
                .arg(m)
                .arg(copy.size)
                .arg(day.entries.entries())
                .arg(hash),
            QStringLiteral("%5"), day.entries.named());
    else if (day.plan == DayPlan::Extend)
        run.record.items << namedItem(
            CUserAdmin::tr("%1 extended from its copy (%2 bytes, SHA-256 %3) by %4 entries, after an entry "
                           "that says they were restored: %5")
                .arg(m)
                .arg(copy.size)
                .arg(hash)
                .arg(day.entries.entries()),
            QStringLiteral("%5"), day.entries.named());
    else
        run.record.items << plainItem(CUserAdmin::tr("%1 replaced by its copy of the same bytes (%2 bytes, SHA-256 %3)")
                                          .arg(m)
                                          .arg(copy.size)
                                          .arg(hash));
    return true;
}

// The day written from the backup folder again, part by part, and taken only when the
// bytes are those checked; the entry said (none for a day replaced) at saidAt, before
// those the restore adds.
StoreSet::Writer dayWriter(const PickedFolder& folder, const Copy& copy, const QByteArray& said, qint64 saidAt)
{
    return [&folder, copy, said, saidAt](int fd, QString* error) {
        QCryptographicHash written(QCryptographicHash::Sha256);
        qint64 at = 0;
        bool placed = said.isEmpty();
        auto put = [fd](const char* data, qint64 size) { return Descriptor::writeAll(fd, data, size); };
        auto sayHere = [&]() {
            placed = true;
            return put(said.constData(), said.size());
        };
        const bool copied = readCopy(folder, copy, 0, [&](const QByteArray& part) {
            const qint64 before = placed ? part.size() : qBound<qint64>(0, saidAt - at, part.size());
            at += part.size();
            if (!put(part.constData(), before))
                return false;
            if (!placed && before < part.size() && !sayHere())
                return false;
            return put(part.constData() + before, part.size() - before);
        }, &written, error);
        if (copied && written.result() != copy.sha) {
            *error = changedCopy(folder, copy);
            return false;
        }
        // A day made from an empty copy holds that entry alone.
        return copied && (placed || sayHere());
    };
}

// An audit day: what the restore adds to it (or the whole day it creates) must be
// entries as the program writes them, each one; otherwise nothing is restored.
bool planDay(RestoreRun& run, const ReplacedStore& store)
{
    DayComparison day(store.missing ? DayPlan::Create : DayPlan::Same, store.missing ? 0 : store.file.size());
    if (!compareDay(run, store, &day))
        return false;
    if (day.plan == DayPlan::Kept) {
        keepDay(run, store, day);
        return true;
    }
    if (!recordDayGain(run, store, day))
        return false;
    const QString& m = store.copy.name;
    qDebug() << "copy:" << m;
    const QByteArray said = day.plan == DayPlan::Create   ? run.mark
                            : day.plan == DayPlan::Extend ? run.extendedMark
                                                          : QByteArray();
    const qint64 saidAt = day.plan == DayPlan::Extend ? day.current : 0;
    run.set->add(m, dayWriter(run.folder, store.copy, said, saidAt));
    run.record.put << m;
    return true;
}

// The history of names beside the users file, read once the users file is locked (every
// write of the history is made under the users file's lock): a restored users file is
// written with it.
bool readHistory(RestoreRun& run, const QString& target)
{
    ReplacedStore store(run.historyCopy, target);
    if (!identifyStore(run, &store))
        return false;
    QByteArray bytes;
    if (!store.missing && !store.file.readAt(0, -1, &bytes))
        return unreadable(run, store);
    run.historyMissing = store.missing;
    // One that cannot be parsed adds nothing: it is written anew.
    if (store.missing || !NameHistory::parse(bytes, &run.replacedHistory))
        run.replacedHistory.clear();
    return true;
}

// Each store locked, identified and planned, one after the other; the history of names
// with the users file.
bool planStores(RestoreRun& run)
{
    for (const Copy& copy : qAsConst(run.backup.copies)) {
        if (copy.history())
            continue;
        const QString target = run.admin.userFolder + "/" + copy.name;
        if (!lockStore(run, target))
            return false;
        ReplacedStore store(copy, target);
        if (!identifyStore(run, &store))
            return false;
        if (copy.users() && !readHistory(run, run.admin.userFolder + "/" + NameHistory::fileName()))
            return false;
        if (!(copy.users() ? planUsersFile(run, store) : planDay(run, store)))
            return false;
    }
    // A folder that never kept a history gets one once there are names to keep.
    if (!run.hasUsers || (run.historyMissing && run.history.isEmpty()))
        return true;
    const QString& m = NameHistory::fileName();
    run.record.items << plainItem(CUserAdmin::tr("%1 written with the users file: %2 given-up names").arg(m).arg(run.history.size()));
    run.set->add(m, NameHistory::bytes(run.history));
    run.record.put << m;
    return true;
}

// Once every new file is written: the entries of intent naming each and what it changes
// go on the disk (held as entries their day cannot take yet, and written into the trail
// in order), with a note kept until the outcome is on the record.
bool holdIntent(RestoreRun& run, const QString& day, QString* error)
{
    const bool held =
        packRecord(run.record.items, day, run.who, run.now, intentForm(run.record.source), [&](const QString& message) {
            if (!AuditSpool::hold(day, AuditEntry::make(run.now, run.who, message)))
                return false;
            run.record.intended = true;
            return true;
        });
    if (!held || !run.note.keep(run.set->staging())) {
        *error = CUserAdmin::tr("The restore's entry in the audit trail could not be kept on disk: nothing was restored.");
        return false;
    }
    return true;
}

// On the record before anything changes, then put in place. A kill after the entries of
// intent leaves them, and the next start says the files stayed; one before the files
// are all in place, the next start's putting back, said then.
bool intendAndPlace(RestoreRun& run)
{
    // Said in as many entries as it takes, each within what the spool holds; a record
    // that cannot be said so is refused before anything changes.
    const QString day = run.admin.AuditFilePath(run.now.date());
    if (!packRecord(run.record.items, day, run.who, run.now, intentForm(run.record.source),
                    [](const QString&) { return true; }))
        return run.refuse(run.record.tooLarge());
    return run.set->commit(run.admin.UsersFileMode(), &run.record.why,
                           [&](QString* error) { return holdIntent(run, day, error); });
}

// The steps up to the files in place, in the order they run; what they held (the commit,
// the locks, the user folder) is let go when this returns.
bool runRestore(CUserAdmin& admin, RestoreRecord& record, RestoreNote& note)
{
    RestoreRun run(admin, record, note);
    if (!readAndCheck(run) || !checkUsersCopy(run) || !openUserFolder(run))
        return false;
    stampRun(run);
    if (!planStores(run))
        return false;
    return record.put.isEmpty() || intendAndPlace(run);
}

// The outcome on the record, whatever came of it.
void recordOutcome(CUserAdmin& admin, const RestoreRecord& record, bool done)
{
    const QString& source = record.source;
    if (done && record.items.isEmpty())
        admin.AddMessageInAuditTrail(
            CUserAdmin::tr("Restore from %1: %2").arg(source, CUserAdmin::tr("nothing was restored")));
    else if (done)
        packRecord(record.items, admin.AuditFilePath(Clock::now().date()), admin.AuditUserName(), Clock::now(),
                   outcomeForm(source), [&admin](const QString& message) {
                       admin.AddMessageInAuditTrail(message);
                       return true;
                   });
    else
        admin.AddMessageInAuditTrail((record.intended ? CUserAdmin::tr("Restore from %1 failed: %2")
                                                      : CUserAdmin::tr("Restore from %1 refused: %2"))
                                         .arg(source, record.why));
}
}  // namespace

bool CUserAdmin::Restore(const QString& source, QStringList* restored, QStringList* kept, QString* refusal)
{
    RestoreRecord record(source);
    RestoreNote note(userFolder, source);
    const bool done = runRestore(*this, record, note);
    recordOutcome(*this, record, done);
    // The outcome is on the record (or held): the next start has nothing to say of it.
    note.drop();
    if (!done) {
        if (refusal)
            *refusal = record.why;
        return false;
    }
    if (restored)
        *restored << record.put;
    if (kept)
        *kept << record.held;
    return true;
}
