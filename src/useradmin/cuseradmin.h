#pragma once
#include "accountrules.h"
#include "useraccount.h"
#include "auditspool.h"
#include "deferredwork.h"
#include "heldrefusal.h"
#include "loginfailures.h"
#include "recordtrail.h"
#include "spoolholders.h"
#include "storefile.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QFileDevice>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>

class HeldRefusals;
class QComboBox;
struct settingStruct;

// User store: user folder, users file, login state, rights and the daily audit trail.
class CUserAdmin : public QObject, public RecordTrail
{
    Q_OBJECT
public:
    // ---- the trail as the record door writes it ----
    QString trailFolder() const override { return userFolder; }
    bool acting() const override { return loggedUser != -1; }
    QString actor() const override { return AuditUserName(); }
    QString dayFile(const QDate& day) const override { return AuditFilePath(day); }
    Kept writeEntries(const QString& day, const QList<QByteArray>& entries, qint64 time, bool durable) override;

    // The user folder is the shared one of setting where it says so (read as it is at
    // each use: setting outlives the store); without setting, this account's own.
    explicit CUserAdmin(QObject* parent = nullptr, const settingStruct* setting = nullptr);
    ~CUserAdmin() override;

    // ---- users file ----
    bool LoadUA(const QString& path, QString* why = nullptr);
    // Reads the users file again (a login, another window's change); false, with the
    // lists as they were, when it cannot be read.
    bool ReloadUA();
    // Stores this window's changes since the file was read (records added, changed
    // or removed, by user name) into the file as it is now, under its lock, written
    // whole. False when not stored: where a changed record was changed elsewhere
    // since it was read, changedElsewhere names it and the lists are read again;
    // otherwise (SaveFailure::of(path) says why) the lists are as they were stored.
    // What a store says of itself (the user tab's act on the record): holding, under the
    // file's lock before anything is written, with the records as the file holds them and
    // as they will be and the rules of those (false refuses the store, which then notes
    // why); placed, once the file is in place, before the lists are taken from it.
    struct StoreWatch {
        std::function<bool(const UsersFileContent& before, const UsersFileContent& after, const AccountRules& rules)>
            holding;
        std::function<void()> placed;
    };
    bool SaveUA(const QString& path, const StoreWatch& watch = StoreWatch());
    QString changedElsewhere;
    // Whether the lists differ from the file as last read or written.
    bool HasChanges() const;
    bool CreateUA(const QString& name);
    // The users file made where there is none, with the built-in administrator alone; made
    // beside an audit trail or a history of names that was there, it is an entry (into
    // *entry, to be written by the caller, else written now).
    bool CreateUsersFile(QString* entry = nullptr);
    static QByteArray UsersFileBytes(const QList<userAdminStruct>& active, const QList<userAdminStruct>& disabled,
                                     const QList<userAdminStruct>& former = {},
                                     const QList<NamelessRecord>& nameless = {});
    static QByteArray UsersFileBytes(const UsersFileContent& content)
    {
        return UsersFileBytes(content.active, content.disabled, content.former, content.nameless);
    }
    // Whether a record is none of the file's: no user name, or the placeholder of a record
    // not named yet ("New User", exactly).
    static bool IsPlaceholder(const userAdminStruct& r);
    // Reads a users file without touching the store, only as what the program writes back:
    // false when it cannot be opened, ends before its count of records, holds anything
    // after the last, or holds what the program would not write back as it is (an account
    // expiry in another time zone kind than local time, a date or time that is none, a record
    // named as the placeholder of a new one); *why says which. The rules of its accounts
    // are not weighed here (AccountRules).
    static bool ReadUsersFile(const QString& path, UsersFileContent* content, QString* why = nullptr);
    static bool ParseUsersFile(const QByteArray& bytes, UsersFileContent* content, QString* why = nullptr);
    static bool ReadUsersFile(const QString& path, QList<userAdminStruct>* active, QList<userAdminStruct>* disabled,
                              QString* why = nullptr, QList<userAdminStruct>* former = nullptr);
    static bool ParseUsersFile(const QByteArray& bytes, QList<userAdminStruct>* active, QList<userAdminStruct>* disabled,
                               QString* why = nullptr, QList<userAdminStruct>* former = nullptr);
    // The history of names beside the users file (namehistory.h), in the users file's
    // layout: the names it holds, a missing file holding none. False, with *why, where it
    // cannot be read or holds anything but names given up.
    static bool ReadNameHistory(const QString& path, QList<userAdminStruct>* former, QString* why = nullptr);
    static bool ParseNameHistory(const QByteArray& bytes, QList<userAdminStruct>* former, QString* why = nullptr);
    static QByteArray NameHistoryBytes(const QList<userAdminStruct>& former);
    // The rules every users file obeys (AccountRules), whoever wrote it: the first one the
    // accounts break, said; empty when they obey. A restore takes no file that breaks one.
    // Whether that administrator can log in now is the restore's question, not the file's:
    // an account expires with time in a file that was sound when written.
    static QString AccountsFault(const QList<userAdminStruct>& active, const QList<userAdminStruct>& disabled,
                                 const QList<userAdminStruct>& former);
    static QString AccountsFault(const UsersFileContent& content);
    // What a broken rule breaks, as a part of a sentence.
    static QString BreakText(const AccountRules::Break& broken);
    // The rules the nameless records of a file break.
    static QList<AccountRules::Nameless> NamelessOf(const QList<NamelessRecord>& nameless);
    // Whether a start takes a file whose accounts break this rule: the rules an older
    // version did not keep (a character that shows as nothing, names read alike, a name
    // given before, a nameless record, a user name held by two removed accounts) are said
    // to the administrator, who mends them; a user name held twice among active accounts
    // or no administrator leaves nobody who could, and is refused.
    static bool StartTakes(const AccountRules::Break& broken);
    // A name once given and given up (a rename, a removal for good) stays the history of
    // the users file: a record with no user name (which every reader of the file passes
    // over), the name as its first name and the user name of the account that had it as
    // its last name. The account that had it may take it back; no other account may.
    static userAdminStruct FormerName(const QString& name, const QString& user);
    // The user to whom one of names was given before, other than user; empty when none.
    static QString GivenBefore(const QStringList& names, const QString& user, const QList<userAdminStruct>& former);
    QString GivenBefore(const QStringList& names, const QString& user) const;
    // The history a store (or a restore) leaves: the former names kept, less those their
    // account took back, with the names the changed accounts (as shown before) gave up and
    // no account of the lists holds.
    static QList<userAdminStruct> FormerNamesAfter(const QStringList& changed,
                                                   const QMap<QString, userAdminStruct>& shown,
                                                   const QList<userAdminStruct>& former,
                                                   const QList<userAdminStruct>& active,
                                                   const QList<userAdminStruct>& disabled);
    // Mode of the users file and of every file of the user folder: its owner's alone
    // (its group's too in a shared folder).
    QFileDevice::Permissions UsersFileMode() const;
    // Whether the user folder is the shared folder of the settings.
    bool SharedFolder() const;
    // The user folder of this computer's account (where the audit spool always lives).
    static QString LocalFolder();
    // The index (active users, then removed ones) of the user whose user name reads
    // as name (namefold.h), the one named exactly first; -1 when none.
    int SearchForUserName(const QString& name) const;
    // The index of the user named exactly name (a record found again by its name).
    int IndexOfUserName(const QString& name) const;
    // The names of now that was did not have: the ones a change gives.
    static QStringList GivenNames(const userAdminStruct& now, const userAdminStruct& was);
    // The user name of the first user of the lists, other than the one named self,
    // one of whose names reads as one of names; empty when none does.
    static QString ReadsAsUser(const QStringList& names, const QString& self, const QList<userAdminStruct>& active,
                               const QList<userAdminStruct>& disabled);
    QString ReadsAsUser(const QStringList& names, const QString& self) const;
    int SearchForEmployeeNumber(int number) const;
    bool CheckForCurrentUserIntegrity(int index) const;
    // Whether a users file's active users (as read, not yet loaded) hold an administrator
    // whom the login would accept once the file is loaded.
    static bool HasAnAdministrator(const QList<userAdminStruct>& active);
    // What keeps the login from taking a record now with these flags and this expiry.
    enum class LoginBar { None, Placeholder, Inactive, Expired, NoPassword };
    static LoginBar BarOf(const userAdminStruct& r, qint16 flags, const QDateTime& expiry);
    // Whether the login would accept this record now with these flags and this expiry.
    static bool CanLogInNow(const userAdminStruct& r, qint16 flags, const QDateTime& expiry);
    // Why turning the active users before into after would leave the program without an
    // administrator while it is still used, as a part of a sentence; empty where it would
    // not. Refused: no administrator whom the login accepts now (one whose expiry the
    // change brings forward counts as none), or the last of them leaving earlier than
    // before and before another account still able to log in. Nothing is refused where
    // none could log in before (a change that mends it).
    static QString AdministrationFault(const QList<userAdminStruct>& before, const QList<userAdminStruct>& after);
    // Why no administrator of these active users can log in now, account by account, as
    // a part of a sentence (at most a few named); empty where one can, or where there is
    // no active user at all (the built-in administrator comes back at the login).
    static QString NoAdministratorWhy(const QList<userAdminStruct>& active);
    // The records a users file of this content holds, and the most its 16-bit count reads.
    static int RecordCount(const UsersFileContent& content);
    static constexpr int kMaxRecords = 65535;
    // The numbers into combo, the user's at index chosen; its caller keeps the combo's
    // signal from taking the filling as a change.
    void FillEmployeeComboBox(int index, QComboBox* combo);
    // Whether the file on disk still holds clear-text passwords from an older version;
    // the first login rewrites it.
    bool clearTextOnDisk = false;
    // The rules the accounts of the users file break, as last read or written: said to an
    // administrator at the login, and on the record; each is mended by a rename or a
    // removal. A change that keeps or adds a broken rule is refused.
    QList<AccountRules::Break> accountBreaks;
    // Whether the user name of this account breaks a rule: the tab lets it be renamed.
    bool UserNameBreaks(const QString& userName) const;
    // The breaks said to the administrator: a line each (at most maxLines, then how many
    // more), and the entry of the record.
    QString BreaksText(int maxLines = 20) const;
    // Set when the users file exists but cannot be read whole: nothing may overwrite
    // it, and the program ends with a message naming it.
    QString unreadableFile;
    // Why: the refusal naming it where it is no plain file of its own (a link, a FIFO,
    // another account's file), else what of its bytes or accounts it was refused for.
    QString unreadableWhy;
    // Set when the "Remote path" folder is refused (accounts outside its group can write
    // it, a link or no folder stands there): why, with the way out. Nothing was read or
    // written there, and the program ends with a message saying so.
    QString folderRefused;
    // Set when a shared user folder has no users file yet: it is created only once
    // the user agrees.
    bool creationPending = false;
    // Whether the login said already that the user folder cannot hold the users file.
    bool folderSaid = false;

    // ---- login and rights ----
    void SetLoggedUser(int index);
    QString LoggedUserName() const;
    int LoggedUserNumber() const;
    // Who acted, for the audit trail: the full name, or the user name of an account
    // without first and last name; empty while nobody is logged in.
    QString AuditUserName() const;
    // The same for the active user at index (empty for none). Where another account reads
    // alike, the quoted user name is said beside the full name (or stands for it).
    QString AuditUserName(int index) const;
    // Whether a name of this user reads as another user's, or as a name given to another
    // before (the rules broken, as last read or written).
    bool ReadsAlike(const QString& userName) const;
    // A user name as an entry names it where it must be told apart: quoted, so that a
    // blank at its end shows.
    static QString ToldApart(const QString& userName);
    // First letter of the first name, "." and the last name of the logged-in user;
    // empty while nobody is logged in.
    QString LoggedUserShortName() const;
    static QString ShortName(const QString& fullName);
    int UpdateTimeOut();
    int CheckUserAdminAccess(const QString& name, const QString& password);
    // The longest user name the user tab takes; the login box takes no more.
    static constexpr int kUserNameMax = 16;
    // One attempt of the login: refused unchecked before NextLoginAt(name) (written into
    // the trail once for each wait); otherwise
    // counted as a failure under the name's key before the check (the count shared
    // with every window, under its lock), and a success clears its own name's count
    // again. A failure is written to the audit trail with the typed name when it is
    // a user's, never with a text that is no user's name nor with the password.
    // checked says whether the password was checked; why, why an attempt was not
    // checked while no wait ran (another party held the counts' lock longer than an act
    // waits: nothing was decided, the person is told so). The index of the user, or -1.
    // barred: where the password was right for an account that is inactive or expired,
    // what the person is told of it (the trail says it too).
    int TryLogin(const QString& name, const QString& password, bool* checked = nullptr, QString* why = nullptr,
                 QString* barred = nullptr);
    // Seconds to wait before the next attempt after that many failures in a row:
    // none for the first three, then 2 s doubling up to 60 s.
    static int LoginDelaySeconds(int failures);
    // Failed logins per name (names of no active user together), kept in the user
    // folder (owner-only) so that a new start and the other windows keep the wait.
    LoginFailures loginFailures;
    QString LoginFailuresPath() const;
    // The key a typed name is counted under: a user's name as it is, any other as a
    // short prefix of a hash keyed with the key of the user folder (LoginKeyPath(),
    // LoginFailures::UnknownNameKey()), each with the origin of the attempt (the OS
    // account and the computer, LoginOrigin).
    QString LoginFailureKey(const QString& name) const;
    QString LoginKeyPath() const;
    // When the next attempt at that name may be made, the file read again first;
    // invalid when at once. Failures at other names do not count.
    QDateTime NextLoginAt(const QString& name);
    // Where the counts go when the user folder cannot keep them: the local data folder.
    QString LoginFailuresFallbackPath() const;
    // What the login box says once, when the counts could not be kept in the user
    // folder; empty otherwise. Taken once.
    QString TakeFailuresNotice();
    // Refusals held while another party held the counts' lock, kept in the local data
    // folder until a program holding it notes and writes them.
    HeldRefusals HeldLoginRefusals() const;
    // Whether any such refusal is held now.
    bool LoginRefusalsHeld() const;
    // The one-second timer's turn: what waits for the counts' lock (a success to clear,
    // a refusal held, a wait found on a clock put back) is stored once the lock is free;
    // nothing while nothing waits. Never waits for the lock.
    void LoginFailuresTick();
    // The password prompts (the template tab's, each logger's) wait as the login does,
    // each prompt for its own failures: when the next attempt may be made; an attempt
    // judged and counted before its check (false: refused while a wait runs, written
    // into the trail once for each wait); a right one clears the count.
    QDateTime NextPromptAt(const QString& prompt);
    bool BeginPromptAttempt(const QString& prompt, QString* why = nullptr);
    void PromptSucceeded(const QString& prompt);
    // The rule a new password must pass: at least 6 characters, a digit and a capital.
    static bool CheckPasswordStyle(const QString& password);
    // Sets a new password on an active user: the old hash becomes the previous one.
    void SetPassword(int index, const QString& clearPassword);
    // The logged-in user's rights, judged by the users file as it is now (CheckRight);
    // none while nobody is logged in or a logout is due.
    bool IsCurrentUserAdmin();
    bool IsCurrentUserAllowForView();
    bool IsCurrentUserAllowForDownload();
    bool IsCurrentUserAllowForConfigure();
    // Whether the logged-in user has the right (a UserAdminFlag bit; an administrator
    // has every one) as the record in force gives it: a question, it reads and changes
    // nothing.
    bool HasRight(quint16 flag) const;
    // Reads the logged-in user's record again where the users file changed: rights
    // changed elsewhere are in force, and said, from then on; a user removed, made
    // inactive or expired there ends the session (written into the trail).
    void FollowRights();
    // FollowRights(), then HasRight(flag): what an act asks when it acts.
    bool CheckRight(quint16 flag);

    // ---- audit trail ----
    // The text as an entry holds it: every line or paragraph separator becomes "↵",
    // every other control or format character, letter that shows as a blank and
    // combining mark that does not belong to its letter the replacement character (a soft
    // hyphen its code, "⟨U+00AD⟩"); the rest (blanks in a row too) as it is.
    static QString AuditSafe(const QString& text);
    // Appends one entry to today's file; an entry that cannot be written is kept at once
    // in the audit spool and written, in order, before any later one. False while
    // entries are waiting.
    bool AddMessageInAuditTrail(const QString& message);
    // The same, naming the active user at index as the one who acted (a step of the
    // login, before that user is logged in).
    bool AddMessageInAuditTrailAs(int user, const QString& message);
    // The same, naming who acted as given (the audit name of a user no longer active).
    bool AddMessageInAuditTrailBy(const QString& who, const QString& message);
    // An entry waiting to be written: its day file and its bytes.
    struct PendingEntry {
        QString path;
        QByteArray bytes;
        // When it was made (ms since the epoch).
        qint64 time = 0;
    };
    // Writes the waiting entries of this audit folder in order (those of the spool, kept
    // by this window, another or an earlier run, then those the spool could not take);
    // false while some are still waiting. It writes a few entries, then goes on while
    // budgetMs has not passed: the rest follows from the event loop, a few entries at a
    // time, and from the next call, so that an act never waits for a whole replay.
    bool FlushAudit(int budgetMs = 0);
    // The one-second timer's turn: nothing while nothing waits or nothing changed since
    // the last attempt, whose pause grows while the trail keeps refusing.
    void AuditTick();
    // Writes what waits, and puts what cannot be written into the spool; false when
    // entries could be neither.
    bool KeepAudit();
    // The end of the program: the logout entry, then KeepAudit().
    bool EndSession();
    // Entries of this audit folder waiting to be written, in the spool or only here.
    int PendingAuditCount() const;
    // Entries the spool could not take either: lost when the program ends.
    int UnkeptAuditCount() const { return unkeptAudit.size(); }
    // Spooled entries that name no day file of this audit folder: never written here.
    int HeldAuditCount() const;
    // Entries waiting on this computer (the whole spool and those only here), as last
    // looked at; AuditHeldChanged says when it changes.
    int AuditHeld() const { return heldAuditCount; }
    QString ReadAudit(const QDate& day) const;
    QString AuditFilePath(const QDate& day) const;

    // ---- backup and restore ----
    // Copies the user folder's files into the destination; false, with the file that
    // failed in *failed (SaveFailure::of says why), when one was not written.
    bool Backup(const QString& destination, QString* failed = nullptr);
    // Takes a checked backup back: only the names a backup writes (the users file and
    // audit days), plain files of the folder within their bounds, all put in place or
    // none. An audit-trail file of the user folder that holds more than its copy in the
    // backup is kept as it is (the trail only grows); the names of the files put back
    // and of those kept go to restored and kept. On false *refusal says why (a file of
    // the backup that is no plain file, too large or no backup's file is named) and the
    // user folder holds what it held.
    bool Restore(const QString& source, QStringList* restored = nullptr, QStringList* kept = nullptr,
                 QString* refusal = nullptr);
    bool CheckRestoreIntegrity(const QString& source, QString* refusal = nullptr);
    // -1 when the file cannot be read; *refusal as for Restore.
    static int CalculateFileChecksum(const QString& path, QString* refusal = nullptr);
    static bool CreateChecksumFile(const QString& path, int value);
    static int LoadChecksumFile(const QString& path);
    // Name of a user-folder file in a backup, and back.
    static QString BackupName(const QString& fileName);
    static QString RestoredName(const QString& backupName);
    // Whether a file of the user folder belongs in a backup: the users file, an audit day.
    static bool IsBackedUpName(const QString& dottedName);
    // At a start: restores a kill cut off are put back (their count answered), and those
    // a kill ended after their files were placed and before their outcome was on record
    // give, in *stayed, the entry that says their files stayed.
    int SweepRestores(QStringList* stayed);

    QList<userAdminStruct> activeUsers;
    QList<userAdminStruct> disabledUsers;
    // The names given before and given up, as the users file and the history beside it
    // (namehistory.h) held them when last read or written (FormerName).
    QList<userAdminStruct> formerNames;
    // The records of the users file with no user name that hold more, as last read:
    // written back as they are.
    QList<NamelessRecord> namelessRecords;
    QString userFolder;
    QString usersFilePath;
    // Served by the main window's dispatcher, which setting it wakes.
    RequestFlag logoutRequest;
    // Why the session was ended by what another window stored (the user removed, made
    // inactive, or the account expired), for the next login box; empty otherwise.
    QString sessionEndNotice;
    bool autoLogout = false;
    int loggedUser = -1;
    int timeOutMinutes = 3;
    int countdownSeconds = 180;

signals:
    // A read of the users file found the logged-in user's rights changed elsewhere.
    void RightsChanged();
    // An audit entry could not be written to path; it waits for the next attempt.
    void AuditTrailFailed(const QString& path);
    // The entries waiting on this computer are now that many.
    void AuditHeldChanged(int count);

private:
    const settingStruct* m_setting = nullptr;
    // The records as the users file held them when last read or written.
    QList<userAdminStruct> storedActive;
    QList<userAdminStruct> storedDisabled;
    void TakeStored(const UsersFileContent& content);
    // The steps of a store, under the file's lock: the file read again, this window's
    // changes applied to it by user name, the result weighed against the rules, written.
    struct StoreRound;
    bool ReadForStore(const QString& path, StoreRound* round);
    bool MergeChanges(StoreRound* round);
    bool CheckStore(const QString& path, StoreRound* round);
    bool WriteStore(const QString& path, const StoreRound& round, const StoreWatch& watch);
    // A record this window changed, put where it stands in this window's lists.
    void PlaceAsMine(const userAdminStruct& r, QList<userAdminStruct>* active, QList<userAdminStruct>* disabled) const;
    // The store refused: the user name changed elsewhere, the lists taken from the file.
    bool ChangedElsewhere(const QString& name, const StoreRound& round);
    // The users file and the history beside it, read and merged (the start, the reads
    // after); false with *why where the file is refused. *historyLost: the names the
    // history keeps that the file lost (an older version rewrote it).
    bool ReadStore(const QString& path, UsersFileContent* content, QString* why, int* historyLost = nullptr);
    // The rules the content breaks.
    QList<AccountRules::Break> BreaksOf(const UsersFileContent& content);
    // Reads the store and takes it as the lists, unless a rule it breaks is one a start
    // refuses (*why says which); at the start, also unless no administrator can log in.
    bool TakeFile(const QString& path, QString* why, int* historyLost = nullptr, bool atStart = false);
    // The names the history beside kept and the users file lost, at the start's read.
    int historyLostAtLoad = 0;
    // At the start: the users file and the history beside it written again where they
    // do not hold the same names (the first start of this version, a rewrite by an older
    // one, which is said on the record).
    void KeepNameHistory();
    void RevertUA();
    // Why a users file is refused, as a sentence.
    static QString RefusedBecause(const QString& fault);
    // Entries the spool could not take: kept here, written first when possible.
    QList<PendingEntry> unkeptAudit;
    // This window as the holder of those entries in the spool's loss record, and the
    // mark it holds there (count, first and last time).
    SpoolHolder auditHolder;
    qint64 markedUnkept[3] = {0, 0, 0};
    // Whether path is a day file of this audit folder: the folder compared by identity.
    bool IsAuditFilePath(const QString& path) const;
    // This folder's day file of the name of path.
    QString OwnAuditPath(const QString& path) const;
    // A replay waits for the lock only a moment, and holds it for a few entries.
    static constexpr int kReplayLockWaitMs = 20;
    static constexpr int kReplayBatch = 16;
    static constexpr int kReplayBatchMs = 100;
    static constexpr int kStartReplayMs = 2000;
    static constexpr int kReplayPauseMaxMs = 60000;
    // The day files the spool's entries name, each with this folder's day file of its
    // name, or nothing where it is another folder's.
    QHash<QString, QString> dayVerdicts;
    // Day files whose failure the replay said already: said again once they took one.
    QSet<QString> saidFailing;
    int flushCount = 0;
    bool replayPending = false;
    int heldAuditCount = 0;
    // The timer's replay: the spool as last tried, and the pause before the next try.
    quint64 triedGeneration = 0;
    bool triedAll = false;
    int replayPauseMs = 0;
    QElapsedTimer replayPause;
    // The replay behind FlushAudit; Quiet leaves saying the days that fail to the act
    // that called it. *dayClear (when asked) tells whether nothing waits for the day file day.
    enum class FailingDays { Said, Quiet };
    bool Replay(int budgetMs, FailingDays failing, const QString& day = QString(), bool* dayClear = nullptr);
    // Its steps. How the walk through the spool ended: every entry seen, cut at the end
    // of a batch or of the budget, or stopped (no lock, an entry that cannot be read now).
    enum class WalkEnd { Scanned, Cut, Stopped };
    struct ReplayWalk;
    // Drops the verdicts on other folders' day files, to be judged again.
    void ForgetOtherFolders();
    // Batches under the spool's lock while budgetMs lasts (8 at most; none for an empty spool).
    ReplayWalk WalkSpool(int budgetMs);
    // One batch: a few entries, from the first, in order.
    WalkEnd ReplayBatch(ReplayWalk* walk);
    // This folder's day file for an entry's path, empty for another folder's (dayVerdicts).
    QString ReplayDayFile(const QString& path);
    // Writes the entries held only here whose day is not in refused; a day that refuses
    // one is added to it.
    void WriteUnkept(QSet<QString>* refused);
    // Says each refusing day file once, until it takes an entry again.
    void SayFailingDays(const QSet<QString>& refused);
    // The rest of a replay cut short, from the event loop (once, however often asked).
    void ReplayRestLater();
    // What the timer's next try goes by: all tried, and whether anything went.
    void NoteReplayTried(bool all, bool went);
    // After a write into path that succeeded: entries lost before are said there.
    void WriteLossNote(const QString& path);
    // Marks the entries held only here in the spool's loss record, as they stand now.
    void NoteLosses();
    // At the window's end: what it still holds only here is counted lost.
    void NoteUnkeptLost();
    void NoteHeldCount();
    // Appends an entry to its day file under the lock beside it (synced unless Cached:
    // an act's entry, whose bytes the record's journal holds).
    bool WriteEntry(const PendingEntry& entry, StoreFile::Durability durability = StoreFile::Durable);
    // Writes a spooled entry once, even when an earlier write of it was cut off by a kill.
    // A day file kept locked and open across the entries of one replay pass.
    struct OpenDay;
    bool ReplayEntry(const SpoolEntry& entry, OpenDay* open = nullptr);
    // Keeps an entry that could not be written: in the spool, else here.
    void HoldAudit(const PendingEntry& entry);
    bool SpoolUnkept();
    // The spool an earlier version kept in the local user folder, taken into the spool.
    void TakeLegacySpool();
    const userAdminStruct* LoggedRecord() const;
    // What kept the last check's right password out (an inactive or expired account).
    LoginBar matchedBar = LoginBar::None;
    QDateTime matchedExpiry;
    // Whether the last check found no users file and could not make one.
    bool usersFileNotMade = false;
    // The failure counts: judged and counted under their locks, kept in the user folder
    // or else in the local data folder (said and written into the trail once). An
    // attempt goes on to its check, is refused while a wait runs, or is left undecided
    // where another party holds the lock (*why says so).
    enum class Attempt { Go, Waits, Undecided };
    QDateTime NextAttemptAt(const QString& key);
    Attempt CountAttempt(const QString& key, const QString& refusedEntry, QString* why);
    // keepWaited: a count that reached a wait stays (a login name, which anyone at the desk
    // may type); a prompt's count is the logged-in user's own and goes whole.
    void ClearAttempts(const QString& key, bool keepWaited);
    // Under the lock that decides, right after the counts are read: notes the refusals
    // held meanwhile and makes the entries of those no program wrote; whether the counts
    // changed. The entries are written after the lock (WriteAfterLock).
    bool SettleHeldRefusals();
    // Under the lock that decides: stores the counts where changed says they changed or
    // something waited to be stored.
    void SaveLoginFailures(bool changed);
    // Takes the counts' lock for at most waitMs and stores what waits for it.
    void SettleLoginFailures(int waitMs);
    bool FailuresUnsettled() const;
    void WriteAfterLock();
    // Entries decided under the counts' lock, written once it is let go, and the held
    // refusals they settle.
    QList<PendingEntry> afterLock;
    QList<HeldRefusal> settledHolds;
    // Refusals this program could not hold on disk: settled with the others, and written
    // at the end where they never were.
    QList<HeldRefusal> unheldRefusals;
    // Something waits for the counts' lock: a wait found on a clock put back, whole
    // hashes of an older version, refusals held on disk.
    bool failuresUnsettled = false;
    // When the folder of the held refusals last changed, as last looked at.
    qint64 heldFolderChanged = -1;
    // An entry as AddMessageInAuditTrailBy makes it, and its writing (or holding).
    PendingEntry MakeEntry(const QString& who, const QString& message) const;
    PendingEntry HeldEntry(const HeldRefusal& refusal) const;
    bool AddEntry(const PendingEntry& entry);
    // The key of a prompt's failures: the prompt's, the origin's and the user's.
    QString PromptKey(const QString& prompt) const;
    // The key an earlier version counted under (the name's alone), for a key of now.
    static QString LegacyKey(const QString& key);
    // When the next attempt at key may be made: its own count, or one an earlier version
    // kept for the name alone, whichever runs longer (*waitKey: that count's key).
    QDateTime WaitAt(const QString& key, QString* waitKey);
    // The key of the names' hashes: read or made once.
    static constexpr int kNameKeyBytes = 32;
    mutable QByteArray nameKey;
    QByteArray NameKey() const;
    QString failuresNotice;
    bool failuresFallbackSaid = false;
    bool failuresFallbackAudited = false;
    // The wait (its last failure) each key's refused attempt was written for.
    QMap<QString, QDateTime> refusedWaits;
    // The users file as read or written last (its identity, size and times): a change
    // by another window or computer is noticed without reading it.
    struct FileStamp {
        bool exists = false;
        quint64 device = 0, inode = 0;
        qint64 size = 0, modified = 0, changed = 0;
        bool operator==(const FileStamp& o) const;
    };
    static FileStamp StampOf(const QString& path);
    FileStamp usersFileStamp;
    // The logged-in user's record as the users file holds it: the one whose rights are
    // in force. Read again where the file changed; a user no longer active there, or
    // whose account expired by then, ends the session. Null once it ended.
    userAdminStruct loggedStored;
    const userAdminStruct* LoggedRecordNow();
    void EndSessionFromElsewhere(const QString& entry, const QString& notice);
    // The first employee number none of these records has (1 to 99), -1 when all are.
    static int FreeEmployeeNumber(const QList<const QList<userAdminStruct>*>& lists);
};
