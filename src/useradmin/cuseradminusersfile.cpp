// The users file: its bytes, read only as what the program writes back, and the rules
// its accounts obey.
#include "cuseradmin.h"

#include "appinfo.h"
#include "storefile.h"

#include <QDataStream>
#include <QtEndian>
#include <limits>

namespace {
const QString kAdmin = QStringLiteral("admin");
const QString kNewUser = QStringLiteral("New User");
// Fixed header texts of the users file; the reader skips them.
const QString kFileDate = QStringLiteral("01/11/2026");
// The file's byte layout is that of this stream version; it is set, not inherited.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_15;
// An expiry as the program writes it: its local date (a Julian day, or none), its time
// of day in milliseconds (or none) and the time zone kind of local time.
constexpr qint64 kNoDay = std::numeric_limits<qint64>::min();
constexpr quint32 kNoTime = 0xFFFFFFFFu;
constexpr quint32 kDayMs = 24 * 3600 * 1000;
constexpr quint8 kLocalTime = 0;
constexpr int kMomentBytes = 8 + 4 + 1;

QString hexOf(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex(' ')); }

// Who a record is, for a message: its user name, or its place where it has none.
QString whose(const userAdminStruct& r, int place)
{
    return r.userName.isEmpty() ? CUserAdmin::tr("record %1 (no user name)").arg(place)
                                : CUserAdmin::tr("the user %1").arg(CUserAdmin::AuditSafe(r.userName));
}

// Why the expiry's bytes (at its start, whole) are not one the program writes; empty
// when they are: local time, a date and a time of day, or neither (a time alone, of a
// name given up, as earlier versions wrote it). Read from the bytes themselves: a stream
// made for each of 65,535 records would cost as much as the rest of the read.
QString momentFault(const char* moment, const userAdminStruct& r, int place)
{
    const auto* u = reinterpret_cast<const uchar*>(moment);
    const qint64 day = qFromBigEndian<qint64>(u);
    const quint32 ms = qFromBigEndian<quint32>(u + 8);
    const quint8 zoneKind = u[12];
    if (zoneKind != kLocalTime)
        return CUserAdmin::tr("the account expiry of %1 has the time zone kind byte 0x%2, which this program does not write")
            .arg(whose(r, place))
            .arg(zoneKind, 2, 16, QLatin1Char('0'));
    const bool dayValid = day != kNoDay && QDate::fromJulianDay(day).isValid();
    if ((day != kNoDay && !dayValid) || (ms != kNoTime && ms >= kDayMs) || (dayValid && ms == kNoTime))
        return CUserAdmin::tr("the account expiry of %1 holds no date and time this program writes (bytes %2)")
            .arg(whose(r, place), hexOf(QByteArray(moment, kMomentBytes)));
    return QString();
}

// A local date and time that the clock skips (the hour a change to summer time leaves
// out; a file written in another zone holds such times) names the instant it reads as by
// the offset in force before the change: 02:30 where 02:00 becomes 03:00 is 03:30. Qt
// reads it as no time at all, which would expire the account at once. Invalid where the
// bytes hold no date and time.
QDateTime momentInGap(const char* moment)
{
    const auto* u = reinterpret_cast<const uchar*>(moment);
    const qint64 day = qFromBigEndian<qint64>(u);
    const quint32 ms = qFromBigEndian<quint32>(u + 8);
    const QDate date = day == kNoDay ? QDate() : QDate::fromJulianDay(day);
    if (!date.isValid() || ms >= kDayMs)
        return QDateTime();
    const qint64 asUtc = QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(ms)), Qt::UTC).toMSecsSinceEpoch();
    // A day earlier the offset before the change is in force (changes are months apart).
    const int before = QDateTime::fromMSecsSinceEpoch(asUtc - qint64(kDayMs), Qt::LocalTime).offsetFromUtc();
    return QDateTime::fromMSecsSinceEpoch(asUtc - qint64(before) * 1000, Qt::LocalTime);
}

void writeMoment(QDataStream& out, const QDateTime& t)
{
    // Every expiry is kept in local time: written as its date and time there, never
    // through a zone of Qt's.
    const QDateTime local = t.isValid() && t.timeSpec() != Qt::LocalTime ? t.toLocalTime() : t;
    out << local.date() << local.time() << qint8(kLocalTime);
}

// A record with no user name holds a name given up when it holds nothing an account
// holds: no password, no previous one, no employee number, no right, not active.
bool heldAsAccount(const userAdminStruct& r, QString* holds)
{
    QStringList what;
    if (!r.password.isEmpty() || !r.previousPassword.isEmpty())
        what << CUserAdmin::tr("a password");
    if (!r.employeeNumber.isEmpty())
        what << CUserAdmin::tr("an employee number");
    const quint16 rights = UserAdminFlagAdmin | UserAdminFlagViewer | UserAdminFlagDownload | UserAdminFlagConfigure;
    if (quint16(r.flags) & rights)
        what << CUserAdmin::tr("rights");
    if (qint16(r.flags) < 0)
        what << CUserAdmin::tr("an active account");
    if (holds)
        *holds = what.join(QStringLiteral(", "));
    return !what.isEmpty();
}
}  // namespace

bool CUserAdmin::IsPlaceholder(const userAdminStruct& r) { return r.userName.isEmpty() || r.userName == kNewUser; }

bool CUserAdmin::ReadUsersFile(const QString& path, UsersFileContent* content, QString* why)
{
    QByteArray bytes;
    return StoreFile::read(path, StoreFile::UsersFile, &bytes) && ParseUsersFile(bytes, content, why);
}

bool CUserAdmin::ReadUsersFile(const QString& path, QList<userAdminStruct>* active, QList<userAdminStruct>* disabled,
                               QString* why, QList<userAdminStruct>* former)
{
    QByteArray bytes;
    return StoreFile::read(path, StoreFile::UsersFile, &bytes) && ParseUsersFile(bytes, active, disabled, why, former);
}

bool CUserAdmin::ParseUsersFile(const QByteArray& bytes, QList<userAdminStruct>* active,
                                QList<userAdminStruct>* disabled, QString* why, QList<userAdminStruct>* former)
{
    UsersFileContent content;
    if (!ParseUsersFile(bytes, &content, why))
        return false;
    *active = content.active;
    *disabled = content.disabled;
    if (former)
        *former = content.former;
    return true;
}

bool CUserAdmin::ParseUsersFile(const QByteArray& bytes, UsersFileContent* content, QString* why)
{
    auto refuse = [why](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    QString name, version, date;
    qint16 count = 0;
    in >> name >> version >> date >> count;
    if (in.status() != QDataStream::Ok)
        return refuse(tr("it ends before its last record"));
    UsersFileContent c;
    for (int i = 0; i < int(quint16(count)); ++i) {
        const int place = i + 1;
        userAdminStruct r;
        in >> r.userName >> r.firstName >> r.lastName >> r.password >> r.previousPassword >> r.employeeNumber;
        // A file that ends before its count is damaged, not short: nothing of it is taken.
        const qint64 at = in.device()->pos();
        if (in.status() != QDataStream::Ok || bytes.size() - at < kMomentBytes)
            return refuse(tr("it ends before its last record"));
        // The expiry is looked at before Qt reads it: a time zone kind the program does not
        // write would be read as a zone and written back through Qt's zone writer.
        const QString fault = momentFault(bytes.constData() + at, r, place);
        if (!fault.isEmpty())
            return refuse(fault);
        in >> r.accountExpiry >> r.passwordRenewal >> r.flags;
        if (in.status() != QDataStream::Ok)
            return refuse(tr("it ends before its last record"));
        if (!r.accountExpiry.isValid()) {
            const QDateTime gap = momentInGap(bytes.constData() + at);
            if (gap.isValid())
                r.accountExpiry = gap;
        }
        if (r.userName == kNewUser)
            return refuse(tr("%1 bears the name of a record not named yet, which this program never writes")
                              .arg(whose(r, place)));
        if (r.userName.isEmpty()) {
            QString holds;
            if (heldAsAccount(r, &holds))
                c.nameless.append(NamelessRecord{place, r});
            else if (!r.firstName.isEmpty())
                c.former.append(r);
            continue;
        }
        if (r.userName == kAdmin)
            r.flags = qint16(quint16(r.flags) | UserAdminFlagAdmin);
        if (quint16(r.flags) & UserAdminFlagDisabled)
            c.disabled.append(r);
        else
            c.active.append(r);
    }
    // Nothing follows the last record: bytes after it are damage (or padding that would
    // take a store's room), not a users file.
    if (!in.atEnd())
        return refuse(tr("%1 bytes follow its last record").arg(bytes.size() - in.device()->pos()));
    *content = c;
    return true;
}

QByteArray CUserAdmin::UsersFileBytes(const QList<userAdminStruct>& active, const QList<userAdminStruct>& disabled,
                                      const QList<userAdminStruct>& former, const QList<NamelessRecord>& nameless)
{
    QList<const userAdminStruct*> records;
    for (const userAdminStruct& r : former)
        records.append(&r);
    for (const NamelessRecord& n : nameless)
        records.append(&n.record);
    for (const QList<userAdminStruct>* list : {&active, &disabled})
        for (const userAdminStruct& r : *list)
            if (!IsPlaceholder(r))
                records.append(&r);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << appinfo::kName << appinfo::kVersion << kFileDate << qint16(records.size());
    for (const userAdminStruct* r : records) {
        out << r->userName << r->firstName << r->lastName << r->password << r->previousPassword << r->employeeNumber;
        writeMoment(out, r->accountExpiry);
        out << r->passwordRenewal << r->flags;
    }
    return bytes;
}

bool CUserAdmin::ParseNameHistory(const QByteArray& bytes, QList<userAdminStruct>* former, QString* why)
{
    UsersFileContent content;
    if (!ParseUsersFile(bytes, &content, why))
        return false;
    if (!content.active.isEmpty() || !content.disabled.isEmpty() || !content.nameless.isEmpty()) {
        if (why)
            *why = tr("it holds records of accounts, not names given up alone");
        return false;
    }
    *former = content.former;
    return true;
}

bool CUserAdmin::ReadNameHistory(const QString& path, QList<userAdminStruct>* former, QString* why)
{
    QByteArray bytes;
    bool missing = false;
    QString error;
    former->clear();
    if (!StoreFile::read(path, StoreFile::UsersFile, &bytes, &error, &missing)) {
        if (missing)
            return true;
        if (why)
            *why = StoreFile::refusal(path, error);
        return false;
    }
    return ParseNameHistory(bytes, former, why);
}

QByteArray CUserAdmin::NameHistoryBytes(const QList<userAdminStruct>& former) { return UsersFileBytes({}, {}, former); }

QList<AccountRules::Nameless> CUserAdmin::NamelessOf(const QList<NamelessRecord>& nameless)
{
    QList<AccountRules::Nameless> out;
    for (const NamelessRecord& n : nameless) {
        QString holds;
        heldAsAccount(n.record, &holds);
        out << AccountRules::Nameless{n.place, holds};
    }
    return out;
}

QString CUserAdmin::AccountsFault(const QList<userAdminStruct>& active, const QList<userAdminStruct>& disabled,
                                  const QList<userAdminStruct>& former)
{
    const QList<AccountRules::Break> broken = AccountRules(active, disabled, former).breaks();
    return broken.isEmpty() ? QString() : BreakText(broken.first());
}

QString CUserAdmin::AccountsFault(const UsersFileContent& content)
{
    const QList<AccountRules::Break> broken =
        AccountRules(content.active, content.disabled, content.former).breaks(NamelessOf(content.nameless));
    return broken.isEmpty() ? QString() : BreakText(broken.first());
}

QString CUserAdmin::BreakText(const AccountRules::Break& b)
{
    using Break = AccountRules::Break;
    switch (b.kind) {
    case Break::SecondRecord:
        return tr("the user name %1 is held by two accounts").arg(AuditSafe(b.user));
    case Break::HiddenCharacter:
        return tr("the name %1 of the user %2 holds a character that does not show (%3)")
            .arg(AuditSafe(b.name), AuditSafe(b.user), NameFold::code(b.code));
    case Break::ReadsAs:
        return tr("the name %1 of the user %2 reads as the name %3 of the user %4")
            .arg(AuditSafe(b.name), AuditSafe(b.user), AuditSafe(b.otherName), AuditSafe(b.other));
    case Break::GivenBefore:
        return tr("the name %1 of the user %2 was given to the user %3 before")
            .arg(AuditSafe(b.name), AuditSafe(b.user), AuditSafe(b.other));
    case Break::NoAdministrator:
        return tr("no active user has the administrator's right");
    case Break::Nameless:
        return tr("record %1 of the file has no user name yet holds %2").arg(b.record).arg(b.name);
    }
    return QString();
}

bool CUserAdmin::StartTakes(const AccountRules::Break& broken)
{
    // Two removed accounts of one name (an older version stored them) are said; two
    // records that could log in under one name are none of them for certain.
    return !(broken.kind == AccountRules::Break::SecondRecord && broken.active)
        && broken.kind != AccountRules::Break::NoAdministrator;
}

userAdminStruct CUserAdmin::FormerName(const QString& name, const QString& user)
{
    userAdminStruct r;
    r.userName = QStringLiteral("");
    r.firstName = name;
    r.lastName = user;
    r.password = r.previousPassword = r.employeeNumber = QStringLiteral("");
    r.flags = qint16(UserAdminFlagDisabled);
    return r;
}

QString CUserAdmin::GivenBefore(const QStringList& names, const QString& user, const QList<userAdminStruct>& former)
{
    return AccountRules({}, {}, former).givenBefore(names, user);
}

QString CUserAdmin::GivenBefore(const QStringList& names, const QString& user) const
{
    return AccountRules({}, {}, formerNames).givenBefore(names, user);
}

QString CUserAdmin::ReadsAsUser(const QStringList& names, const QString& self, const QList<userAdminStruct>& active,
                                const QList<userAdminStruct>& disabled)
{
    return AccountRules(active, disabled, {}).readsAsUser(names, self);
}

QString CUserAdmin::ReadsAsUser(const QStringList& names, const QString& self) const
{
    return AccountRules(activeUsers, disabledUsers, {}).readsAsUser(names, self);
}

bool CUserAdmin::UserNameBreaks(const QString& userName) const
{
    for (const AccountRules::Break& b : accountBreaks)
        if ((b.user == userName && b.name == userName)
            || (b.kind == AccountRules::Break::ReadsAs && b.other == userName && b.otherName == userName))
            return true;
    return false;
}

QString CUserAdmin::BreaksText(int maxLines) const
{
    QStringList lines;
    for (const AccountRules::Break& b : accountBreaks) {
        if (lines.size() == maxLines) {
            lines << tr("and %1 more").arg(accountBreaks.size() - maxLines);
            break;
        }
        lines << BreakText(b);
    }
    return lines.join(QLatin1Char('\n'));
}
