#include "userschange.h"

#include "clock.h"

#include <algorithm>

namespace {
const QString kNewUser = QStringLiteral("New User");

bool removed(const userAdminStruct& r) { return quint16(r.flags) & UserAdminFlagDisabled; }

QString enabled(bool on) { return on ? QStringLiteral("Enable") : QStringLiteral("Disable"); }

// Each field of was that now holds otherwise.
QList<UsersChange::Field> fieldsBetween(const userAdminStruct& was, const userAdminStruct& now)
{
    using UsersChange::Field;
    QList<Field> out;
    auto text = [&out](Field::Kind kind, const QString& a, const QString& b) {
        if (a != b)
            out << Field{kind, 0, a, b};
    };
    text(Field::UserName, was.userName, now.userName);
    text(Field::FirstName, was.firstName, now.firstName);
    text(Field::LastName, was.lastName, now.lastName);
    // A password is said as changed, never shown.
    if (was.password != now.password)
        out << Field{Field::Password, 0, QString(), QString()};
    if (was.previousPassword != now.previousPassword)
        out << Field{Field::PreviousPassword, 0, QString(), QString()};
    text(Field::EmployeeNumber, was.employeeNumber, now.employeeNumber);
    if (was.accountExpiry != now.accountExpiry)
        out << Field{Field::Expiry, 0, UsersChange::expiryText(was.accountExpiry),
                     UsersChange::expiryText(now.accountExpiry)};
    if (was.passwordRenewal != now.passwordRenewal)
        out << Field{Field::Renewal, 0, UsersChange::renewalText(was.passwordRenewal),
                     UsersChange::renewalText(now.passwordRenewal)};
    const quint16 a = UsersChange::shownRights(was.flags), b = UsersChange::shownRights(now.flags);
    for (const quint16 bit : {quint16(UserAdminFlagAdmin), quint16(UserAdminFlagViewer), quint16(UserAdminFlagDownload),
                              quint16(UserAdminFlagConfigure)})
        if ((a & bit) != (b & bit))
            out << Field{Field::Right, bit, enabled(a & bit), enabled(b & bit)};
    const quint16 fa = quint16(was.flags), fb = quint16(now.flags);
    if ((fa & UserAdminFlagActive) != (fb & UserAdminFlagActive))
        out << Field{Field::Active, 0, fa & UserAdminFlagActive ? QStringLiteral("Yes") : QStringLiteral("No"),
                     fb & UserAdminFlagActive ? QStringLiteral("Yes") : QStringLiteral("No")};
    if ((fa & UserAdminFlagUnlockByAdmin) != (fb & UserAdminFlagUnlockByAdmin))
        out << Field{Field::Unlock, 0,
                     fa & UserAdminFlagUnlockByAdmin ? QStringLiteral("Administrator") : QStringLiteral("User"),
                     fb & UserAdminFlagUnlockByAdmin ? QStringLiteral("Administrator") : QStringLiteral("User")};
    if (!removed(was) && removed(now))
        out << Field{Field::Removed, 0, QString(), QString()};
    if (removed(was) && !removed(now))
        out << Field{Field::Restored, 0, QString(), QString()};
    return out;
}

QString rightName(quint16 bit)
{
    switch (bit) {
    case UserAdminFlagAdmin:
        return QStringLiteral("admin");
    case UserAdminFlagViewer:
        return QStringLiteral("viewer");
    case UserAdminFlagDownload:
        return QStringLiteral("download");
    default:
        return QStringLiteral("configure");
    }
}

// What an account stored for the first time holds, beside its names.
QString newAccountText(const userAdminStruct& r)
{
    QStringList parts;
    if (!r.firstName.isEmpty() || !r.lastName.isEmpty())
        parts << QStringLiteral("full name ") + CUserAdmin::AuditSafe(r.firstName + QLatin1Char(' ') + r.lastName);
    parts << QStringLiteral("employee number ") + r.employeeNumber << UsersChange::rightsText(r.flags)
          << QStringLiteral("account expiry ") + UsersChange::expiryText(r.accountExpiry)
          << (r.password.isEmpty() ? QStringLiteral("no password") : QStringLiteral("a password"));
    return parts.join(QStringLiteral(", "));
}
}  // namespace

namespace UsersChange {

quint16 shownRights(qint16 flags)
{
    const quint16 f = quint16(flags);
    return f & UserAdminFlagAdmin ? quint16(UserAdminFlagAdmin)
                                  : quint16(f & (UserAdminFlagViewer | UserAdminFlagDownload | UserAdminFlagConfigure));
}

QString rightsText(qint16 flags)
{
    const quint16 rights = shownRights(flags);
    QStringList parts;
    for (const quint16 bit : {quint16(UserAdminFlagAdmin), quint16(UserAdminFlagViewer), quint16(UserAdminFlagDownload),
                              quint16(UserAdminFlagConfigure)})
        if (rights & bit)
            parts << (bit == UserAdminFlagAdmin ? QStringLiteral("administrator") : rightName(bit));
    if (parts.isEmpty())
        parts << QStringLiteral("no rights");
    parts << (quint16(flags) & UserAdminFlagDisabled ? QStringLiteral("removed")
              : qint16(flags) < 0                     ? QStringLiteral("active")
                                                      : QStringLiteral("inactive"));
    return parts.join(QStringLiteral(", "));
}

QString expiryText(const QDateTime& expiry)
{
    return expiry.isValid() ? expiry.toString(QStringLiteral("hh:mm dd/MM/yyyy")) : QStringLiteral("none");
}

QString renewalText(const QDate& renewal)
{
    return renewal.isValid() ? renewal.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("none");
}

QList<Account> between(const QList<userAdminStruct>& before, const QList<userAdminStruct>& after, bool pairRenames)
{
    QVector<bool> usedBefore(before.size(), false);
    QVector<int> pairOf(after.size(), -1);
    // By user name, records of one name (removed accounts an older version stored) in turn.
    for (int i = 0; i < after.size(); ++i)
        for (int j = 0; j < before.size(); ++j)
            if (!usedBefore.at(j) && before.at(j).userName == after.at(i).userName) {
                usedBefore[j] = true;
                pairOf[i] = j;
                break;
            }
    if (pairRenames) {
        for (int i = 0; i < after.size(); ++i) {
            if (pairOf.at(i) != -1 || after.at(i).employeeNumber.isEmpty())
                continue;
            for (int j = 0; j < before.size(); ++j)
                if (!usedBefore.at(j) && before.at(j).employeeNumber == after.at(i).employeeNumber) {
                    usedBefore[j] = true;
                    pairOf[i] = j;
                    break;
                }
        }
    }
    QList<Account> out;
    for (int i = 0; i < after.size(); ++i) {
        Account a;
        a.after = after.at(i);
        if (pairOf.at(i) == -1) {
            a.kind = Account::Added;
            out << a;
            continue;
        }
        a.before = before.at(pairOf.at(i));
        a.fields = fieldsBetween(a.before, a.after);
        if (!a.fields.isEmpty())
            out << a;
    }
    for (int j = 0; j < before.size(); ++j)
        if (!usedBefore.at(j)) {
            Account a;
            a.kind = Account::Gone;
            a.before = before.at(j);
            out << a;
        }
    return out;
}

QString tabEntry(const QList<Account>& changes, const std::function<QString(const QString&)>& told)
{
    QStringList said;
    for (const Account& a : changes) {
        if (a.kind == Account::Added) {
            // The tab stores an account once it is named: its placeholder's name given.
            said << QStringLiteral("User: ") + kNewUser + QStringLiteral(" Change user name: ") + kNewUser +
                        QStringLiteral("-->") + told(a.after.userName) + QStringLiteral(" (new account: ") +
                        newAccountText(a.after) + QLatin1Char(')');
            continue;
        }
        if (a.kind == Account::Gone) {
            said << (removed(a.before) ? QStringLiteral("Remove diabled user: ") : QStringLiteral("Remove user: ")) +
                        told(a.before.userName);
            continue;
        }
        const QString who = told(a.before.userName);
        QStringList parts;
        for (const Field& f : a.fields) {
            switch (f.kind) {
            case Field::UserName:
                parts << QStringLiteral("Change user name: ") + who + QStringLiteral("-->") + told(f.after);
                break;
            case Field::FirstName:
                parts << QStringLiteral("Change first name: ") + CUserAdmin::AuditSafe(f.before) + QStringLiteral("-->") +
                             CUserAdmin::AuditSafe(f.after);
                break;
            case Field::LastName:
                parts << QStringLiteral("Change last name: ") + CUserAdmin::AuditSafe(f.before) + QStringLiteral("-->") +
                             CUserAdmin::AuditSafe(f.after);
                break;
            case Field::Password:
                parts << QStringLiteral("Change password: **** --> ****");
                break;
            case Field::PreviousPassword:
                break;
            case Field::EmployeeNumber:
                parts << QStringLiteral("Change employee number: %1 --> %2").arg(f.before, f.after);
                break;
            case Field::Expiry:
                parts << QStringLiteral("Change expiration date: ") + f.before + QStringLiteral("-->") + f.after;
                break;
            case Field::Renewal: {
                const QDate renewal = a.after.passwordRenewal;
                const qint64 days = renewal.isValid() ? Clock::now().date().daysTo(renewal) : 0;
                parts << QStringLiteral("Change password duration: ") + QString::number(days) + QStringLiteral(" days (renewal ") +
                             f.before + QStringLiteral("-->") + f.after + QLatin1Char(')');
                break;
            }
            case Field::Right:
                parts << QStringLiteral("Change ") + rightName(f.bit) + QStringLiteral(" access level: ") + f.after;
                break;
            case Field::Active:
                parts << QStringLiteral("Change active: ") + f.after;
                break;
            case Field::Unlock:
                parts << QStringLiteral("Change unlock: ") + f.after;
                break;
            case Field::Removed:
            case Field::Restored:
                break;
            }
        }
        // A removal is said as the removal it is, whatever else its record lost with it.
        if (std::any_of(a.fields.cbegin(), a.fields.cend(), [](const Field& f) { return f.kind == Field::Removed; })) {
            said << QStringLiteral("Remove user: ") + who;
            continue;
        }
        if (!parts.isEmpty())
            said << QStringLiteral("User: ") + who + QLatin1Char(' ') + parts.join(QStringLiteral("; "));
    }
    return said.join(QStringLiteral("; "));
}

}  // namespace UsersChange
