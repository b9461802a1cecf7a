// Failed attempts at the login and the password prompts: counted under their locks,
// waited for, refused while a wait runs, and the refusals held while another party had
// the counts.
#include "cuseradmin.h"

#include "clock.h"
#include "heldrefusals.h"
#include "loginorigin.h"
#include "savefailure.h"
#include "savefailuretext.h"
#include "spoolfolder.h"
#include "storefile.h"
#include "storelock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <memory>
#include <sys/stat.h>

int CUserAdmin::LoginDelaySeconds(int failures) { return LoginFailures::DelaySeconds(failures); }

QString CUserAdmin::LoginFailureKey(const QString& name) const
{
    // The hash is made for every name, so that a known one costs what an unknown one
    // does; a name no user holds is counted under a few bits of it alone, which many
    // words of any list share, never as the text typed (a password typed into the wrong
    // field) nor as a hash that a word list could single it out by.
    const QByteArray hashed = QMessageAuthenticationCode::hash(name.toUtf8(), NameKey(), QCryptographicHash::Sha256);
    bool known = false;
    for (const userAdminStruct& r : activeUsers)
        known = known || (!name.isEmpty() && r.userName == name);
    // Counted apart for each account and computer that types it: a guesser's failures
    // delay the guesser, never the person at another desk whose name is guessed.
    return (known ? name : LoginFailures::UnknownNameKey(hashed)) + LoginOrigin::here().key();
}

QString CUserAdmin::LegacyKey(const QString& key)
{
    // The key an earlier version counted under: the name's alone, for every origin.
    const int origin = key.indexOf(QChar(0x3));
    return origin < 0 ? key : key.left(origin);
}

QByteArray CUserAdmin::NameKey() const
{
    if (!nameKey.isEmpty())
        return nameKey;
    // One key for every program on the user folder, so that their counts of a name
    // meet; where the folder cannot keep it, this computer's; else this run's own. A key
    // another program is making (its lock held) is looked for again at the next name.
    const QString local = SpoolFolder::parentPath() + QStringLiteral("/login-key.dat");
    bool busy = false;
    for (const QString& path : {LoginKeyPath(), local}) {
        QByteArray key;
        if (StoreFile::read(path, StoreFile::LoginFailures, &key) && key.size() == kNameKeyBytes) {
            if (!busy)
                nameKey = key;
            return key;
        }
        StoreLock lock(path);
        if (!lock.isLocked()) {
            busy = busy || !lock.unavailable();
            continue;
        }
        // Another program may have made it meanwhile.
        if (StoreFile::read(path, StoreFile::LoginFailures, &key) && key.size() == kNameKeyBytes) {
            if (!busy)
                nameKey = key;
            return key;
        }
        key.resize(kNameKeyBytes);
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(key.data()), kNameKeyBytes / 4);
        const QFileDevice::Permissions mode =
            path == local ? QFileDevice::ReadOwner | QFileDevice::WriteOwner : UsersFileMode();
        if (StoreFile::replace(path, key, mode, StoreFile::LoginFailures)) {
            if (!busy)
                nameKey = key;
            return key;
        }
    }
    QByteArray key(kNameKeyBytes, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(key.data()), kNameKeyBytes / 4);
    if (!busy)
        nameKey = key;
    return key;
}

namespace {
// The locks of the failure counts, each waited for as long as a person's act waits (or
// not at all, on a tick). The counts are decided under the file's lock, or under the
// fallback's where the folder takes no lock (write-protected, full); the fallback is read
// into what is stored, and written, only under its own lock, taken after the file's.
// Another party holding the deciding lock longer leaves the attempt undecided: the
// window never waits for it.
class FailuresLock
{
public:
    FailuresLock(LoginFailures& counts, int waitMs) : m_counts(counts), m_file(counts.path(), waitMs)
    {
        if (m_file.isLocked() || m_file.unavailable())
            m_local = std::make_unique<StoreLock>(counts.fallback(), waitMs);
        // A look without the locks takes the fallback too: nothing is stored from it.
        const bool taken = !m_file.isLocked() || (m_local && m_local->isLocked());
        counts.UseFallback(taken ? LoginFailures::Fallback::Taken : LoginFailures::Fallback::Left);
    }
    ~FailuresLock() { m_counts.UseFallback(LoginFailures::Fallback::Taken); }
    FailuresLock(const FailuresLock&) = delete;
    FailuresLock& operator=(const FailuresLock&) = delete;
    // Whether the counts may be decided and stored now; a folder and a local folder that
    // both take no lock keep them in memory, as no other program can store them either.
    bool decides() const
    {
        return m_file.isLocked() || (m_file.unavailable() && (m_local->isLocked() || m_local->unavailable()));
    }
    // The store whose lock was not had, when it does not decide.
    QString refused() const { return m_local ? m_counts.fallback() : m_counts.path(); }

private:
    LoginFailures& m_counts;
    StoreLock m_file;
    std::unique_ptr<StoreLock> m_local;
};
}  // namespace

HeldRefusals CUserAdmin::HeldLoginRefusals() const
{
    // Beside the fallback, named after the same user folder.
    QString name = QFileInfo(LoginFailuresFallbackPath()).completeBaseName();
    name.replace(QStringLiteral("login-failures-"), QStringLiteral("login-refusal-"));
    return HeldRefusals(SpoolFolder::parentPath(), name + QLatin1Char('-'));
}

bool CUserAdmin::LoginRefusalsHeld() const
{
    return !HeldLoginRefusals().held().isEmpty();
}

CUserAdmin::PendingEntry CUserAdmin::HeldEntry(const HeldRefusal& r) const
{
    // Into the day of the attempt, as made then. The time is the hold's word alone: it is
    // taken where its day is one the trail names (a day of this century, as two digits
    // of the year tell it) and the entry's header says that very time; a damaged one
    // goes into the day it is written in, never into a day the view does not show.
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(r.time, Qt::LocalTime);
    const QByteArray header = r.entry.left(r.entry.indexOf('\n'));
    const bool kept = at.isValid() && at.date().year() >= 2000 && at.date().year() <= 2099
        && header.contains(at.toString(QStringLiteral("dd/MM/yy hh:mm:ss")).toLatin1())
        && IsAuditFilePath(AuditFilePath(at.date()));
    const QDateTime now = Clock::now();
    return kept ? PendingEntry{AuditFilePath(at.date()), r.entry, r.time}
                : PendingEntry{AuditFilePath(now.date()), r.entry, now.toMSecsSinceEpoch()};
}

bool CUserAdmin::SettleHeldRefusals()
{
    // Refusals held while the lock was elsewhere: noted in the counts, and written where
    // no program wrote one for their wait (one entry for each wait).
    const QList<HeldRefusal> held = HeldLoginRefusals().held() + unheldRefusals;
    unheldRefusals.clear();
    bool changed = failuresUnsettled;
    failuresUnsettled = false;
    for (const HeldRefusal& r : held) {
        if (loginFailures.NoteRefusal(r.key, r.wait)) {
            afterLock.append(HeldEntry(r));
            changed = true;
        }
        settledHolds.append(r);
    }
    return changed;
}

void CUserAdmin::SaveLoginFailures(bool changed)
{
    changed = loginFailures.TakeMigrated() || loginFailures.TakeHeld() || loginFailures.ClearPending() || changed;
    if (!changed || loginFailures.Save(UsersFileMode()) || !loginFailures.KeptInFallback())
        return;
    // Said once a run, and written into the trail once the counts began to be kept here.
    const QString folderFile = QDir::toNativeSeparators(loginFailures.path());
    const QString localFile = QDir::toNativeSeparators(loginFailures.fallback());
    if (!failuresFallbackSaid) {
        failuresFallbackSaid = true;
        failuresNotice = tr("Failed logins cannot be counted in %1: they are counted in %2 on this computer.")
                             .arg(folderFile, localFile);
    }
    if (loginFailures.BeganFallback() && !failuresFallbackAudited) {
        failuresFallbackAudited = true;
        afterLock.append(MakeEntry(AuditUserName(loggedUser), QStringLiteral("Failed logins cannot be counted in ") +
                                                                  folderFile + QStringLiteral(": counted in ") + localFile));
    }
}

void CUserAdmin::WriteAfterLock()
{
    // Taken first: a write may run events that count again.
    const QList<PendingEntry> entries = afterLock;
    const QList<HeldRefusal> settled = settledHolds;
    afterLock.clear();
    settledHolds.clear();
    for (const PendingEntry& e : entries)
        AddEntry(e);
    // Gone only once their entries are written or held in the spool.
    const HeldRefusals holds = HeldLoginRefusals();
    for (const HeldRefusal& r : settled)
        holds.remove(r);
}

bool CUserAdmin::FailuresUnsettled() const
{
    return failuresUnsettled || !unheldRefusals.isEmpty() || loginFailures.ClearPending();
}

void CUserAdmin::SettleLoginFailures(int waitMs)
{
    {
        FailuresLock lock(loginFailures, waitMs);
        if (!lock.decides())
            return;
        loginFailures.Load();
        SaveLoginFailures(SettleHeldRefusals());
    }
    WriteAfterLock();
}

void CUserAdmin::LoginFailuresTick()
{
    // Refusals another program of the account held are noticed by the change of the
    // folder they are held in: a look at its time, unless it changed.
    struct stat st {};
    const QByteArray folder = QFile::encodeName(SpoolFolder::parentPath());
    const qint64 changed = ::stat(folder.constData(), &st) == 0
        ? qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec
        : 0;
    if (changed != heldFolderChanged) {
        heldFolderChanged = changed;
        failuresUnsettled = failuresUnsettled || !HeldLoginRefusals().held().isEmpty();
    }
    if (FailuresUnsettled())
        SettleLoginFailures(0);
}

QString CUserAdmin::TakeFailuresNotice()
{
    const QString notice = failuresNotice;
    failuresNotice.clear();
    return notice;
}

QDateTime CUserAdmin::NextAttemptAt(const QString& key)
{
    loginFailures.Load();
    const QDateTime at = WaitAt(key, nullptr);
    // A wait found running on a clock put back is stored, so that every window and a new
    // start count it from the same moment; like what else waits for the lock, when it
    // is free: a look never waits for it.
    failuresUnsettled = loginFailures.TakeHeld() || loginFailures.TakeMigrated() || failuresUnsettled;
    LoginFailuresTick();
    return at;
}

QDateTime CUserAdmin::WaitAt(const QString& key, QString* waitKey)
{
    const QDateTime own = loginFailures.NextAttemptAt(key);
    const QString legacy = LegacyKey(key);
    const QDateTime older = legacy != key ? loginFailures.NextAttemptAt(legacy) : QDateTime();
    const bool takeOlder = older.isValid() && (!own.isValid() || older > own);
    if (waitKey)
        *waitKey = takeOlder ? legacy : key;
    return takeOlder ? older : own;
}

QDateTime CUserAdmin::NextLoginAt(const QString& name) { return NextAttemptAt(LoginFailureKey(name)); }

CUserAdmin::Attempt CUserAdmin::CountAttempt(const QString& key, const QString& refusedEntry, QString* why)
{
    // The count is read, the wait judged and the attempt counted as a failure before
    // its check, under one lock: an attempt of another window finds the wait this one
    // started, so that one wait lets one guess through whoever makes it, and the counts
    // of all add up. The check itself (a dear hash) runs outside the lock, and so do the
    // entries' writes.
    Attempt attempt = Attempt::Go;
    {
        FailuresLock lock(loginFailures, StoreLock::kPersonWaitMs);
        loginFailures.Load();
        // The wait runs on this origin's count, or on a count an earlier version kept for
        // the name from every origin until it falls quiet.
        QString waitKey = key;
        const bool waits = WaitAt(key, &waitKey).isValid();
        const LoginFailures::Count count = loginFailures.OfKey(waitKey);
        // Written once for each wait, however often and by however many programs it is
        // tried meanwhile: noted in the counts' file under their lock.
        const bool mine = !refusedWaits.contains(waitKey) || refusedWaits.value(waitKey) != count.last;
        if (waits)
            refusedWaits.insert(waitKey, count.last);
        if (lock.decides()) {
            // Those held before go first: this attempt's wait may be theirs.
            bool changed = SettleHeldRefusals();
            if (waits) {
                attempt = Attempt::Waits;
                const bool noted = loginFailures.NoteRefusal(waitKey);
                changed = changed || noted;
                if (noted && mine)
                    afterLock.append(MakeEntry(AuditUserName(loggedUser), refusedEntry));
            } else {
                // Kept in the user folder (else in the local one): ending the program does
                // not end the wait.
                loginFailures.Failed(key);
                changed = true;
            }
            SaveLoginFailures(changed);
        } else if (waits) {
            // Refused as the counts stand; its entry is held, tagged with its wait, for
            // the program that holds the lock next to write once for the wait.
            attempt = Attempt::Waits;
            if (mine && count.refusalWritten != count.last) {
                HeldRefusal r{waitKey, count.last, QByteArray(), 0, QString()};
                const PendingEntry e = MakeEntry(AuditUserName(loggedUser), refusedEntry);
                r.entry = e.bytes;
                r.time = e.time;
                bool taken = false;
                if (!HeldLoginRefusals().hold(r, &taken) && !taken)
                    unheldRefusals.append(r);
                failuresUnsettled = true;
            }
        } else {
            // Nothing is decided, nothing counted: the person is told and tries again.
            attempt = Attempt::Undecided;
            if (why) {
                const QString refused = lock.refused();
                const QString said = SaveFailure::of(refused).systemText;
                *why = said.isEmpty() || said == StoreLock::heldElsewhere(refused)
                    ? tr("Failed attempts are being counted by another window, program or account (%1): this attempt "
                         "was not checked. Try again in a moment.")
                          .arg(QDir::toNativeSeparators(refused))
                    : tr("This attempt was not checked: %1").arg(said);
            }
        }
    }
    WriteAfterLock();
    return attempt;
}

void CUserAdmin::ClearAttempts(const QString& key, bool keepWaited)
{
    {
        FailuresLock lock(loginFailures, StoreLock::kPersonWaitMs);
        loginFailures.Load();
        // A login's success clears the failures of a person's own typing (the attempt itself
        // was counted before its check): those that reached a wait may be another's at the
        // same desk (one OS account and computer), and stay until they fall quiet, so that a
        // success there hands a guesser no attempts without a wait.
        if (keepWaited && LoginFailures::DelaySeconds(loginFailures.OfKey(key).failures - 1) > 0) {
            if (lock.decides())
                SaveLoginFailures(SettleHeldRefusals());
        } else {
            // Where another party holds the lock, the success is stored once it is free. A
            // count an earlier version kept for the name goes with it, as it went there.
            loginFailures.Succeeded(key);
            if (LegacyKey(key) != key && loginFailures.OfKey(LegacyKey(key)).failures > 0)
                loginFailures.Succeeded(LegacyKey(key));
            if (lock.decides())
                SaveLoginFailures(SettleHeldRefusals());
        }
    }
    WriteAfterLock();
}

int CUserAdmin::TryLogin(const QString& name, const QString& password, bool* checked, QString* why, QString* barred)
{
    if (checked)
        *checked = false;
    if (why)
        why->clear();
    if (barred)
        barred->clear();
    // Another window or computer may have changed a password or a user since.
    ReloadUA();
    const QString key = LoginFailureKey(name);
    // What was typed as a name that is no user may be a password typed into the
    // wrong field: it stays out of the trail.
    // Names are taken as typed, as the check takes them: one that only reads as a
    // user's is no user's, and the trail names no user twice.
    const bool known = !name.isEmpty() && IndexOfUserName(name) != -1;
    // Each refused attempt says where it came from: the account and computer that typed it.
    const QString shown = (known ? name : QStringLiteral("unknown user name")) + QStringLiteral(" (") +
                          LoginOrigin::here().said() + QLatin1Char(')');
    if (CountAttempt(key, QStringLiteral("Login refused during the wait: ") + shown, why) != Attempt::Go)
        return -1;
    if (checked)
        *checked = true;
    matchedBar = LoginBar::None;
    usersFileNotMade = false;
    const int index = CheckUserAdminAccess(name, password);
    if (index != -1) {
        ClearAttempts(key, true);
        return index;
    }
    if (usersFileNotMade) {
        // The built-in administrator of a folder that takes no users file (write-protected,
        // full): why, not a wrong password.
        const QString reason = SaveFailureText::reason(usersFilePath);
        AddMessageInAuditTrail(QStringLiteral("Login refused: ") + shown + QStringLiteral(": the users file ") +
                               QDir::toNativeSeparators(usersFilePath) + QStringLiteral(" cannot be made") +
                               (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
        if (barred)
            *barred = tr("There is no users file %1, and it cannot be made there: nobody can log in until it can.")
                          .arg(QDir::toNativeSeparators(usersFilePath)) +
                      (reason.isEmpty() ? QString() : QLatin1Char(' ') + reason);
        return -1;
    }
    if (matchedBar == LoginBar::None) {
        AddMessageInAuditTrail(QStringLiteral("Login failed: ") + shown);
        return -1;
    }
    // The password was right: the account may not log in now, and the person is told why.
    const QString at = matchedExpiry.toString(QStringLiteral("hh:mm dd/MM/yyyy"));
    AddMessageInAuditTrail(QStringLiteral("Login refused: ") + shown +
                           (matchedBar == LoginBar::Expired ? QStringLiteral(": the account expired at ") + at
                                                            : QStringLiteral(": the account is inactive")));
    if (barred) {
        *barred = (matchedBar == LoginBar::Expired ? tr("The account %1 expired at %2.").arg(AuditSafe(name), at)
                                                   : tr("The account %1 is inactive.").arg(AuditSafe(name))) +
                  QLatin1Char(' ') + tr("An administrator can change that on the User / Admin tab.");
        // Where no administrator is left to do it, the way out is the next start's.
        if (!NoAdministratorWhy(activeUsers).isEmpty())
            *barred += QLatin1Char('\n') + tr("No administrator can log in with the users file now: end the program; "
                                              "its next start says how to put a backup's users file in place.");
    }
    return -1;
}

QString CUserAdmin::PromptKey(const QString& prompt) const
{
    // No user name holds a control character: a prompt's count is never a user's. Each
    // user's failures are that user's, at each origin: one person's guesses delay no other.
    return QChar(0x1) + QStringLiteral("prompt:") + prompt + LoginOrigin::here().key() + QChar(0x3) +
           QStringLiteral("user:") + LoggedUserName();
}

QDateTime CUserAdmin::NextPromptAt(const QString& prompt) { return NextAttemptAt(PromptKey(prompt)); }

bool CUserAdmin::BeginPromptAttempt(const QString& prompt, QString* why)
{
    return CountAttempt(PromptKey(prompt),
                        QStringLiteral("Password refused during the wait: ") + prompt + QStringLiteral(" (") +
                            LoginOrigin::here().said() + QLatin1Char(')'),
                        why) == Attempt::Go;
}

void CUserAdmin::PromptSucceeded(const QString& prompt) { ClearAttempts(PromptKey(prompt), false); }
