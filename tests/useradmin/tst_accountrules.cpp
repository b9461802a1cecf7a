#include "accountrules.h"
#include "brelvanatest.h"
#include "cuseradmin.h"

Q_DECLARE_METATYPE(QList<userAdminStruct>)

namespace {
userAdminStruct account(const QString& user, const QString& first, const QString& last)
{
    userAdminStruct r;
    r.userName = user;
    r.firstName = first;
    r.lastName = last;
    r.flags = qint16(UserAdminFlagActive);
    return r;
}

// "kind other otherName" of each break.
QStringList said(const QList<AccountRules::Break>& breaks)
{
    QStringList out;
    for (const AccountRules::Break& b : breaks)
        out << QStringLiteral("%1 %2 %3").arg(int(b.kind)).arg(b.other, b.otherName);
    return out;
}
}  // namespace

// The names a user gives are weighed against every other user's: read as written and in
// small letters, each in its own map, and never against the user's own names.
class TestAccountRules : public QObject
{
    Q_OBJECT
private slots:
    void givenNamesAgainstTheOthers_data()
    {
        QTest::addColumn<QList<userAdminStruct>>("active");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("breaks");
        const userAdminStruct admin = account("admin", "", "");
        const userAdminStruct anna = account("anna", "Anna", "Berg");
        const userAdminStruct bob = account("bob", "Bob", "Brown");
        const QString readsAs = QString::number(int(AccountRules::Break::ReadsAs));
        QTest::newRow("another's name as written") << QList<userAdminStruct>{admin, anna, bob} << "bob" << "Anna Berg"
                                                   << QStringList{readsAs + " anna Anna Berg"};
        QTest::newRow("another's name in other capitals") << QList<userAdminStruct>{admin, anna, bob} << "bob"
                                                          << "ANNA BERG" << QStringList{readsAs + " anna Anna Berg"};
        // A Cyrillic capital Ve reads as B as written, its small letter as it only in small
        // letters: only the small letters' reading finds the name.
        const userAdminStruct vera = account("vera", QString::fromUtf8("\xd0\x92ob"), "Ray");
        QTest::newRow("another's name read alike in small letters only")
            << QList<userAdminStruct>{admin, vera, bob} << "bob" << QString::fromUtf8("\xd0\xb2ob Ray")
            << QStringList{readsAs + " vera " + QString::fromUtf8("\xd0\x92ob Ray")};
        QTest::newRow("the user's own name in other capitals") << QList<userAdminStruct>{admin, anna, bob} << "bob"
                                                               << "BOB BROWN" << QStringList{};
        // A second record of the user's (a file that breaks the rule): still the user's own.
        QTest::newRow("the user's own name on a second record") << QList<userAdminStruct>{admin, bob, bob} << "bob"
                                                                << "BOB BROWN" << QStringList{};
        // The user's own name comes first in its reading: the other user's after it is found.
        QTest::newRow("the user's own name, another's too")
            << QList<userAdminStruct>{admin, bob, account("carl", "BOB", "BROWN")} << "bob" << "bob brown"
            << QStringList{readsAs + " carl BOB BROWN"};
    }
    void givenNamesAgainstTheOthers()
    {
        QFETCH(QList<userAdminStruct>, active);
        QFETCH(QString, user);
        QFETCH(QString, name);
        QFETCH(QStringList, breaks);
        const AccountRules rules(active, {}, {});
        QCOMPARE(said(rules.breaksOf(user, {name})), breaks);
        QCOMPARE(rules.heldByAnother(name, user), !breaks.isEmpty());
    }
};

BRELVANA_TEST(TestAccountRules)
#include "tst_accountrules.moc"
