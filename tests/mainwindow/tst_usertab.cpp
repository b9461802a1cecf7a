/*
 * Drives the user administration tab through its widgets and checks the outcome in what the
 * widgets show, what the users file holds and what the day's audit file gained. init() builds a
 * new window for each test and each data row, with admin and jdoe active and old removed, and the
 * tests share it through window, ui and ua. An act usually goes in by a click or through
 * finishEditing(); a CUserAdmin made on the spot then reads the file again, so that a change kept
 * in memory alone does not pass. A MessageBoxDriver has to exist before the act whose messages it
 * records, and the clock stands at kNow, so that audit entries can be compared as literal text.
 */
#include "brelvanatest.h"
#include "kitusers.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "eventwaits.h"
#include "mainwindow.h"
#include "filedialogdriver.h"
#include "messageboxdriver.h"
#include "namefold.h"
#include "passwordhash.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QSaveFile>

namespace {
// The moment at which init() pins the clock. Expected texts spell it out as "10/12/26 14:05:09",
// and the tests read the audit file of this date, so a change here means changing those literals
// too.
const QDateTime kNow(QDate(2026, 12, 10), QTime(14, 5, 9));

// The texts of the list in row order, so that one comparison checks the order, the number of rows
// and the "-Disable" that a removed user's row carries.
QStringList rows(QListWidget* list)
{
    // Filled by value from the items, so the result stays valid after the list is rebuilt by a
    // later act.
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Joins the two parts with one blank even where a part is empty, which is how the tests also build
// the name they compare it with.
QString fullName(const userAdminStruct& r) { return r.firstName + " " + r.lastName; }

// Stands for typing a text and leaving the field. setText() alone does not emit editingFinished,
// so the signal is sent by hand; this needs neither focus nor a visible window. Tests about focus
// itself send real keys instead, see enterThenFocusLossOneEntry().
void finishEditing(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    emit edit->editingFinished();
}
}  // namespace

// The user administration tab with the users admin, jdoe and the removed old.
class TestUserTab : public QObject
{
    Q_OBJECT

    MainWindow* window = nullptr;
    // Like ua, taken from the window by init() and not reset by cleanup(), so neither may be used
    // once the window is deleted.
    Ui::MainWindow* ui = nullptr;
    // The store the tab itself works on. Changes made directly in its lists reach the file only
    // with SaveUA() and the list widget only with UpdateUAList(), so tests that prepare records
    // call both.
    CUserAdmin* ua = nullptr;

    // The decoded text of the day kNow falls on, whatever day the clock or the date edit has at
    // that moment. Its size() counts characters, so a size or an offset taken from it fits
    // audit().mid() but not the bytes of fileBytes().
    QString audit() const { return ua->ReadAudit(kNow.date()); }
    // The raw bytes, for comparisons that must not depend on decoding. A file that cannot be
    // opened gives the same empty result as an empty file, so a test that relies on content has to
    // check for that separately, as the restore test does with its backup copy.
    static QByteArray fileBytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Taken before and after an act, equal bytes show that the users file was left as it was,
    // whichever field a wrong store would have touched.
    QByteArray usersFileBytes() const { return fileBytes(ua->usersFilePath); }

private slots:
    // Runs before each test and before each data row, so rows do not see each other's records. It
    // ends with three rows: 0 is admin, 1 is jdoe (J Roe, a viewer) and 2 is old (J Doe, removed);
    // the tests use these row numbers directly.
    void init()
    {
        // Pinned before the window is built, so that whatever the window does while it starts
        // already takes its time from kNow.
        Clock::pin(kNow);
        window = new MainWindow;
        ui = window->Form();
        ua = window->App()->userAdmin;
        // With this timer and the dispatcher stopped, neither does its work between two steps of a
        // test. Where a test needs the window's loop, it calls window->Timer() itself.
        window->App()->timer1Sec->stop();
        window->Dispatcher()->stop();
        // Built through the tab's own store, as New and Remove leave it.
        ua->disabledUsers.clear();
        // Keeps the first record, the admin at index 0, and drops the others, so that the two
        // accounts created next get known places.
        while (ua->activeUsers.size() > 1)
            ua->activeUsers.removeLast();
        // Both accounts are created as active ones. The order matters: old comes last, so that
        // takeLast() below picks it and jdoe stays at index 1.
        for (const char* name : {"jdoe", "old"}) {
            ua->CreateUA(name);
            userAdminStruct& r = ua->activeUsers.last();
            r.firstName = "J";
            r.lastName = QString(name) == "old" ? "Doe" : "Roe";
            // 0x8002 is the viewer right, 0x0002, together with the top bit that active accounts
            // carry in these tests. The value does not fit a signed 16-bit number (it becomes
            // -32766), hence the explicit cast.
            r.flags = qint16(0x8002);
            // The record holds a hash, not the password. A password that can be matched counts:
            // lastAdministratorKept() clears it in one row to show that such an administrator
            // cannot stand in for another.
            r.password = testkit::kitHash("Pass99x");
        }
        // Moves old from the active to the disabled list with the disabled flag added to its other
        // flags. The cast to quint16 keeps the sign of the 16-bit value out of the OR, so no
        // higher bits come in.
        userAdminStruct old = ua->activeUsers.takeLast();
        old.flags = qint16(quint16(old.flags) | UserAdminFlagDisabled);
        ua->disabledUsers.append(old);
        // The file must hold the same records as the lists before a test begins, since the tests
        // check results with new CUserAdmin objects that read it.
        QVERIFY(ua->SaveUA(ua->usersFilePath));
        window->UpdateUAList();
        window->UpdateUAControls();
        // The tab in front, as its user sees it: its audit view follows the day.
        ui->m_tabWidget->setCurrentWidget(ui->m_tabUserAdmin);
    }
    // Also runs after a test that failed halfway, so it relies on nothing but the window that
    // init() made.
    void cleanup()
    {
        // The window goes before its folder does, so that its destruction does not meet a folder
        // already removed.
        delete window;
        window = nullptr;
        // Removed whole and then laid out anew, so that files a test added, cut or replaced there
        // do not count in the next run.
        QDir(testkit::home() + "/.QuelvoManagerUA").removeRecursively();
        QVERIFY(testkit::layOutUsers());
        Clock::unpin();
    }

    // Walks the three kinds of row: the admin account, an active user and a removed one.
    void rowsAndSelections()
    {
        QCOMPARE(rows(ui->m_listWidgetUserAdminList), QStringList({"admin", "jdoe", "old-Disable"}));
        ui->m_listWidgetUserAdminList->setCurrentRow(0);
        // The admin account can be neither removed nor renamed here. That is why
        // lastAdministratorKept() makes jdoe the last administrator when it tests a removal.
        QVERIFY(!ui->m_pushButtonUserAdminRemove->isEnabled());
        QVERIFY(!ui->m_lineEditUserAdminUserName->isEnabled());
        // The window is not shown in this test, so isVisible() would be false for every widget.
        // isHidden() tells whether the widget itself was hidden, as it is for an administrator,
        // whose account does not expire.
        QVERIFY(ui->m_dateTimeEditUserAdminPassExp->isHidden());
        // A stored password never reaches the edits.
        ui->m_listWidgetUserAdminList->setCurrentRow(1);
        QVERIFY(ui->m_lineEditUserAdminPassword->text().isEmpty());
        QCOMPARE(ui->m_lineEditUserAdminPassword->echoMode(), QLineEdit::Password);
        QCOMPARE(ui->m_lineEditUserAdminFirstName->text(), QString("J"));
        // For a removed user the name edit is empty and the rights are locked, while the Remove
        // button stays enabled.
        ui->m_listWidgetUserAdminList->setCurrentRow(2);
        QVERIFY(ui->m_lineEditUserAdminUserName->text().isEmpty());
        QVERIFY(!ui->m_checkBoxUserAdminAccessViewer->isEnabled());
        QVERIFY(ui->m_pushButtonUserAdminRemove->isEnabled());
    }

    // Each row is a name that the new account must not get: one in the active list, one in the
    // disabled list, and the placeholder itself, which would leave the account without a name of
    // its own.
    void newUserNamedOnceAndTakenNamesRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("active user") << "jdoe";
        QTest::newRow("removed user") << "old";
        QTest::newRow("its own placeholder") << "New User";
    }
    // First the refusal, then a good name in the same form: a refused name must leave the new
    // account open for another try.
    void newUserNamedOnceAndTakenNamesRefused()
    {
        QFETCH(QString, name);
        ui->m_pushButtonUserAdminNew->click();
        QCOMPARE(ui->m_listWidgetUserAdminList->currentItem()->text(), QString("New User"));
        QVERIFY(ui->m_lineEditUserAdminUserName->isEnabled());
        MessageBoxDriver boxes;
        finishEditing(ui->m_lineEditUserAdminUserName, name);
        // Waited for rather than compared at once, so the test also holds if the box comes up only
        // when events are processed.
        QTRY_COMPARE(boxes.texts.size(), 1);
        QCOMPARE(boxes.texts.first(), "This user name is taken: " + name);
        QVERIFY(ui->m_lineEditUserAdminUserName->text().isEmpty());
        finishEditing(ui->m_lineEditUserAdminUserName, "asmith");
        // The new user stands behind the active users and before the removed ones: admin 0, jdoe
        // 1, asmith 2, old 3.
        QCOMPARE(ui->m_listWidgetUserAdminList->item(2)->text(), QString("asmith"));
        // A user name is given once; after the name is accepted its edit is locked.
        QVERIFY(!ui->m_lineEditUserAdminUserName->isEnabled());
        // The account as stored when named: its placeholder's name given, what it holds.
        QVERIFY(audit().contains("User: New User Change user name: New User-->asmith (new account: "));
        // A store read from the file finds asmith at index 2 of the users, so the account was
        // written when it was named and did not only appear in the list.
        QCOMPARE(CUserAdmin().SearchForUserName("asmith"), 2);
    }

    // Follows the low four bits of jdoe's flags: the click on the only right is undone and they
    // stay 0x0002, the administrator's right replaces the viewer's and gives 0x0001, then download
    // replaces the administrator's and gives 0x0004.
    void lastRightStaysAndRightsExcludeAdmin()
    {
        ui->m_listWidgetUserAdminList->setCurrentRow(1);
        const QString before = audit();
        ui->m_checkBoxUserAdminAccessViewer->click();
        QVERIFY(ui->m_checkBoxUserAdminAccessViewer->isChecked());
        // A click that is taken back leaves no trace in the audit trail.
        QCOMPARE(audit(), before);
        ui->m_checkBoxUserAdminAccessAdmin->click();
        QVERIFY(!ui->m_checkBoxUserAdminAccessViewer->isChecked());
        ui->m_checkBoxUserAdminAccessDownload->click();
        QVERIFY(!ui->m_checkBoxUserAdminAccessAdmin->isChecked());
        // One entry: the administrator's right taken away, the right given.
        QVERIFY(audit().endsWith("User: jdoe Change admin access level: Disable; Change download access level: "
                                 "Enable\n\n"));
        // The mask keeps the bits of the rights and leaves out the active bit at the top, so only
        // the right left over is compared.
        QCOMPARE(quint16(ua->activeUsers.at(1).flags) & 0x000F, 0x0004);
    }

    // Every right a click gives or takes away is written in its one entry, as stored.
    void everyRightChangedIsAudited_data()
    {
        // flags is jdoe's record before the click, box the end of the check box's object name, and
        // lines the changes expected in the entry, in the order in which they are written there.
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("administrator ticked viewer") << 0x8001 << "Viewer"
                                                     << QStringList{"admin access level: Disable", "viewer access level: Enable"};
        QTest::newRow("administrator ticked configure")
            << 0x8001 << "Configure" << QStringList{"admin access level: Disable", "configure access level: Enable"};
        // 0x8006 is viewer (0x0002) and download (0x0004) on an active account. Ticking
        // administrator takes both away, so one click has to report three changes.
        QTest::newRow("viewer and download ticked administrator")
            << 0x8006 << "Admin"
            << QStringList{"admin access level: Enable", "viewer access level: Disable", "download access level: Disable"};
        QTest::newRow("viewer ticked download") << 0x8002 << "Download" << QStringList{"download access level: Enable"};
        QTest::newRow("viewer and download unticked download")
            << 0x8006 << "Download" << QStringList{"download access level: Disable"};
    }
    void everyRightChangedIsAudited()
    {
        QFETCH(int, flags);
        QFETCH(QString, box);
        QFETCH(QStringList, lines);
        // Set in the store and saved, so that the record in memory and the one in the file agree
        // before the click and the entry reports the click's changes alone.
        ua->activeUsers[1].flags = qint16(flags);
        QVERIFY(ua->SaveUA(ua->usersFilePath));
        window->UpdateUAList();
        ui->m_listWidgetUserAdminList->setCurrentRow(1);
        // The offset from which the entries written by the click are read.
        const int before = audit().size();
        window->findChild<QCheckBox*>("m_checkBoxUserAdminAccess" + box)->click();
        QStringList written;
        // Takes the changes out of the entry's one line: "User: jdoe Change admin access level:
        // Disable; Change viewer access level: Enable" loses its start and splits into "admin
        // access level: Disable" and "viewer access level: Enable". Header lines begin with the
        // date, so they are passed over.
        for (const QString& line : audit().mid(before).split('\n'))
            if (line.startsWith("User: jdoe Change "))
                written << line.mid(QString("User: jdoe Change ").size()).split("; Change ");
        QCOMPARE(written, lines);
        // Each entry has one header with " - User: ", so one match means that the changes were not
        // spread over several entries.
        QCOMPARE(audit().mid(before).count(" - User: "), 1);
    }

    // A change that would leave no administrator whom the login accepts now (active,
    // not expired, with a password it can match) is refused with a message; so is an
    // expiry brought forward on the last one. With a second administrator it is stored.
    void lastAdministratorKept_data()
    {
        // jdoeAdmin, jdoeExpiry and jdoePassword decide whether jdoe counts as an administrator
        // who can log in, adminActive whether admin does. row is the account to be changed, and
        // stored says whether the change must go through.
        QTest::addColumn<bool>("jdoeAdmin");
        QTest::addColumn<QDateTime>("jdoeExpiry");  // invalid: ten years ahead
        QTest::addColumn<bool>("jdoePassword");
        QTest::addColumn<bool>("adminActive");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("stored");
        QTest::newRow("last administrator made inactive") << false << QDateTime() << true << true << 0 << "inactive" << false;
        QTest::newRow("last administrator loses the right") << false << QDateTime() << true << true << 0 << "right" << false;
        // Row 0 has no usable Remove button, so here admin is made inactive and jdoe, on row 1, is
        // the last administrator.
        QTest::newRow("last administrator removed") << true << QDateTime() << true << false << 1 << "remove" << false;
        QTest::newRow("second-to-last administrator made inactive") << true << QDateTime() << true << true << 0 << "inactive" << true;
        QTest::newRow("second-to-last administrator loses the right") << true << QDateTime() << true << true << 1 << "right" << true;
        QTest::newRow("second-to-last administrator removed") << true << QDateTime() << true << true << 1 << "remove" << true;
        QTest::newRow("other administrator expired, admin made inactive")
            << true << kNow.addSecs(-60) << true << true << 0 << "inactive" << false;
        QTest::newRow("other administrator expired, admin loses the right")
            << true << kNow.addSecs(-60) << true << true << 0 << "right" << false;
        // The boundary: an account whose expiry equals the present moment counts as expired
        // already, so jdoe does not replace admin.
        QTest::newRow("other administrator expiring now, admin made inactive")
            << true << kNow << true << true << 0 << "inactive" << false;
        QTest::newRow("other administrator without a password, admin made inactive")
            << true << QDateTime() << false << true << 0 << "inactive" << false;
        // What counts is whether the other administrator can log in now. One hour ahead is enough,
        // although the account will expire soon after.
        QTest::newRow("other administrator expiring in an hour, admin made inactive")
            << true << kNow.addSecs(3600) << true << true << 0 << "inactive" << true;
        QTest::newRow("expiry a minute ahead set on the last administrator")
            << true << QDateTime() << true << false << 1 << "expiry in a minute" << false;
        // A year ahead still lies before the expiry the record already has, ten years ahead, so
        // this brings the last administrator's end nearer and is refused like the minute.
        QTest::newRow("expiry a year ahead set on the last administrator")
            << true << QDateTime() << true << false << 1 << "expiry in a year" << false;
        // Twenty years lie behind the ten already set, so the date moves later and may be stored
        // even for the last administrator.
        QTest::newRow("expiry put later on the last administrator")
            << true << QDateTime() << true << false << 1 << "expiry in twenty years" << true;
        QTest::newRow("expiry a minute ahead with a second administrator")
            << true << QDateTime() << true << true << 1 << "expiry in a minute" << true;
    }
    // Prepares the two administrators, makes the one change through the tab and then checks either
    // that it is in the file and the audit trail or that file, record and widgets are as before.
    void lastAdministratorKept()
    {
        QFETCH(bool, jdoeAdmin);
        QFETCH(QDateTime, jdoeExpiry);
        QFETCH(bool, jdoePassword);
        QFETCH(bool, adminActive);
        QFETCH(int, row);
        QFETCH(QString, change);
        QFETCH(bool, stored);
        // The reference is used only while the record is prepared. After the save and the refresh
        // below, the records are fetched by index again, since a list that is read anew would
        // leave the reference dangling.
        userAdminStruct& jdoe = ua->activeUsers[1];
        if (jdoeAdmin)
            jdoe.flags = qint16(0x8001);
        if (jdoeExpiry.isValid())
            jdoe.accountExpiry = jdoeExpiry;
        if (!jdoePassword)
            jdoe.password.clear();
        // 0x4001 keeps admin's right but not the active bit 0x8000, so admin is an administrator
        // who cannot log in.
        if (!adminActive)
            ua->activeUsers[0].flags = qint16(0x4001);
        QVERIFY(ua->SaveUA(ua->usersFilePath));
        window->UpdateUAList();
        // Taken after the record was prepared and saved, so that a difference later comes from the
        // change under test.
        const QByteArray before = usersFileBytes();
        const QString name = ua->activeUsers.at(row).userName;
        // Copied before the change: it is the old value in the audit line, and what the record and
        // the edit must still show after a refusal.
        const QDateTime expiryBefore = ua->activeUsers.at(row).accountExpiry;
        ui->m_listWidgetUserAdminList->setCurrentRow(row);
        MessageBoxDriver boxes;
        QString line;
        if (change == "inactive") {
            ui->m_radioButtonUserAdminActiveNo->click();
            line = "User: " + name + " Change active: No\n";
        } else if (change == "right") {
            // Download is ticked instead of unticking administrator, because the other rights
            // exclude the administrator's and a last right cannot simply be unticked. The one
            // click therefore makes two changes in one line.
            ui->m_checkBoxUserAdminAccessDownload->click();
            line = "User: " + name + " Change admin access level: Disable; Change download access level: Enable\n";
        } else if (change == "remove") {
            ui->m_pushButtonUserAdminRemove->click();
            line = "Remove user: " + name + "\n";
        } else {
            // Measured against an expiry ten years ahead, the minute and the year bring it forward
            // and the twenty years put it off.
            const QDateTime expiry = change == "expiry in a minute" ? kNow.addSecs(60)
                                   : change == "expiry in a year"   ? kNow.addYears(1)
                                                                    : kNow.addYears(20);
            ui->m_dateTimeEditUserAdminPassExp->setDateTime(expiry);
            // The entry gives dates to the minute: one minute after kNow reads "14:06 10/12/2026",
            // without the seconds.
            const QString format = "hh:mm dd/MM/yyyy";
            line = "User: " + name + " Change expiration date: " + expiryBefore.toString(format) + "-->"
                 + expiry.toString(format) + "\n";
        }
        // The entry must be there exactly when the change was stored. The line break at the end of
        // line keeps a longer entry with the same start from matching.
        QCOMPARE(audit().contains(line), stored);
        if (stored) {
            QVERIFY(boxes.texts.isEmpty());
            QVERIFY(usersFileBytes() != before);
            return;
        }
        QCOMPARE(boxes.texts, QStringList{"No active administrator would be left: the change is not stored."});
        QCOMPARE(usersFileBytes(), before);
        // The tab shows the record as it is kept.
        QVERIFY(ui->m_checkBoxUserAdminAccessAdmin->isChecked());
        QVERIFY(!ui->m_checkBoxUserAdminAccessDownload->isChecked());
        QCOMPARE(ui->m_radioButtonUserAdminActiveYes->isChecked(), true);
        // Still three rows: a refused removal has neither taken jdoe from the list nor moved the
        // account to the removed ones.
        QCOMPARE(rows(ui->m_listWidgetUserAdminList).size(), 3);
        QCOMPARE(ua->activeUsers.at(row).accountExpiry, expiryBefore);
        // The edit was set to the refused date by the test, so it has to be put back to the date
        // the record keeps.
        QCOMPARE(ui->m_dateTimeEditUserAdminPassExp->dateTime(), expiryBefore);
    }

    // The restore message names the files put back; restoring an older backup keeps
    // the audit trail that holds more than it, and the message says which.
    void restoreSaysWhatItRestoredAndKept_data()
    {
        QTest::addColumn<bool>("sameDay");
        QTest::newRow("the day's audit trail grew since the backup") << true;
        QTest::newRow("backup of an earlier day: no audit file kept") << false;
    }
    // Makes a backup, lets today's audit file grow, restores, and compares both the message and
    // the complete audit file with texts put together from the files' own sizes and hashes.
    void restoreSaysWhatItRestoredAndKept()
    {
        QFETCH(bool, sameDay);
        const QString backup = testkit::root() + "/backup";
        QDir(backup).removeRecursively();
        QVERIFY(QDir().mkpath(backup));
        FileDialogDriver folders;
        MessageBoxDriver boxes;
        // In the second row the backup is made a day earlier, so its audit copy belongs to a day
        // that gains nothing afterwards.
        const QDateTime backupTime = sameDay ? kNow : kNow.addDays(-1);
        // The other row's backup holds only the earlier day's audit file.
        if (!sameDay)
            QVERIFY(QFile::remove(ua->AuditFilePath(kNow.date())));
        // The clock stands on the backup's day while the backup runs, so that its audit entry goes
        // to that day's file, and returns to kNow before anything else is written.
        Clock::pin(backupTime);
        // The answer is laid ready before the action is triggered, since the action asks for the
        // folder while it runs.
        folders.answer(backup);
        ui->m_actionUserAdminBackup->trigger();
        QCOMPARE(boxes.texts.size(), 1);
        Clock::pin(kNow);
        // This entry goes into today's file after the copy was made. In the first row it makes the
        // file hold more than its copy, which is why the restore must keep it.
        ui->m_plainTextEditUserAdminMessage->setPlainText("after the backup");
        ui->m_pushButtonUserAdminAddAuditMessage->click();
        // Names in the backup folder lack their first character: .ua.bin lies there as ua.bin.
        // Hence the mid(1) wherever a copy is opened below.
        const QString backedUpDay = QFileInfo(ua->AuditFilePath(backupTime.date())).fileName();
        const QString auditPath = ua->AuditFilePath(kNow.date());
        folders.answer(backup);
        // Drops the message of the backup, so that the count after the restore is about the
        // restore alone.
        boxes.clear();
        const QByteArray before = fileBytes(auditPath);
        QVERIFY(!fileBytes(backup + "/" + backedUpDay.mid(1)).isEmpty());
        ui->m_actionUserAdminRestore->trigger();
        QCOMPARE(boxes.texts.size(), 1);
        QCOMPARE(boxes.formats.first(), Qt::PlainText);
        // The first of the three entries a restore writes. It is in the file before the folder is
        // chosen, so it also counts in the size that the restore compares with the copy.
        const QByteArray restoreLine = "10/12/26 14:05:09 - User: admin\nRestore Audit Trail: (MAC:"
                                     + window->App()->networkMacAddress.toUtf8() + ")\n\n";
        // The day as it stood, then only the restore's own entries, each whole: the line
        // before the folder was asked for, the entry of intent and the outcome, both saying
        // what the restore does to each file.
        const QByteArray copy = fileBytes(backup + "/" + backedUpDay.mid(1));
        const QByteArray users = fileBytes(backup + "/ua.bin");
        QList<userAdminStruct> active, disabled;
        // Gives the number of accounts for the expected line by reading the backup's bytes, active
        // and removed ones together, without touching the store in use.
        QVERIFY(CUserAdmin::ParseUsersFile(users, &active, &disabled));
        const auto sha = [](const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(); };
        // "no account changed" holds because nothing between the backup and the restore touched
        // the users; the file is replaced by the same accounts.
        const QString usersLine = QString(".ua.bin replaced: %1 bytes, %2 accounts, SHA-256 %3; no account changed")
                                      .arg(users.size())
                                      .arg(active.size() + disabled.size())
                                      .arg(QString::fromLatin1(sha(users)));
        QString lines;
        if (sameDay) {
            QCOMPARE(boxes.texts.first(), "Restore done.\n" + backup + "\nRestored: .ua.bin\n"
                                          "The audit trail holds more than the backup and was kept as it is: "
                                          + backedUpDay + "\nRestart the Application...");
            QVERIFY(before.contains("Message: after the backup\n\n"));
            // By the time the restore measures the day's file, its own first line has been added.
            // The surplus is therefore the size before, plus that line, minus the size of the
            // copy.
            lines = QString("%1 kept as it is: it holds more than its copy (%2 bytes more); ")
                        .arg(backedUpDay)
                        .arg(before.size() + restoreLine.size() - copy.size())
                + usersLine;
        } else {
            // Each file put back is named; today's file, not in the backup, stays.
            QCOMPARE(boxes.texts.first(), "Restore done.\n" + backup + "\nRestored: " + backedUpDay
                                          + ", .ua.bin\nSuccess\nRestart the Application...");
            QCOMPARE(fileBytes(ua->AuditFilePath(backupTime.date())), copy);
            // The earlier day's file has not changed since the backup, so it is replaced by equal
            // bytes and the entry says so instead of reporting a difference.
            lines = QString("%1 replaced by its copy of the same bytes (%2 bytes, SHA-256 %3); ")
                        .arg(backedUpDay)
                        .arg(copy.size())
                        .arg(QString::fromLatin1(sha(copy)))
                + usersLine;
        }
        // Entry of intent and entry of outcome share this start and the same account of the files;
        // only " begins" tells them apart.
        const QByteArray head = "10/12/26 14:05:09 - User: admin\nRestore from " + backup.toUtf8();
        // Compares the whole file, not just its end, so an additional entry, a lost one or a
        // changed earlier one would show.
        QCOMPARE(QString::fromUtf8(fileBytes(auditPath)),
                 QString::fromUtf8(before + restoreLine + head + " begins: " + lines.toUtf8() + "\n\n" + head + ": "
                                   + lines.toUtf8() + "\n\n"));
    }

    // A restore whose folder dialog is cancelled says so after its first line.
    void aCancelledRestoreIsOnTheRecord()
    {
        // The driver's empty answer stands for a folder dialog closed without a choice. No message
        // box may follow, but the trail gets a second entry that says how the restore ended.
        FileDialogDriver folders;
        MessageBoxDriver boxes;
        const QString auditPath = ua->AuditFilePath(kNow.date());
        const QByteArray before = fileBytes(auditPath);
        folders.answer(QString());
        ui->m_actionUserAdminRestore->trigger();
        QCOMPARE(boxes.texts, QStringList());
        QCOMPARE(fileBytes(auditPath), before + "10/12/26 14:05:09 - User: admin\nRestore Audit Trail: (MAC:"
                                           + window->App()->networkMacAddress.toUtf8()
                                           + ")\n\n10/12/26 14:05:09 - User: admin\nRestore cancelled\n\n");
    }

    // Checks that an untouched password field writes nothing, and that a password given twice is
    // stored as a hash, logged as stars and wiped from the edit.
    void passwordStoredHashedAndLoggedOnlyWhenSet()
    {
        ui->m_listWidgetUserAdminList->setCurrentRow(1);
        // Leaving the second field while both are empty is no change of password, so there must be
        // no entry.
        emit ui->m_lineEditUserAdminPassword2->editingFinished();
        QVERIFY(!audit().contains("User: jdoe Change password"));
        ui->m_lineEditUserAdminPassword->setText("Fresh1x");
        emit ui->m_lineEditUserAdminPassword->editingFinished();
        ui->m_lineEditUserAdminPassword2->setText("Fresh1x");
        emit ui->m_lineEditUserAdminPassword2->editingFinished();
        QCOMPARE(audit().count("User: jdoe Change password: **** --> ****"), 1);
        QVERIFY(ui->m_lineEditUserAdminPassword->text().isEmpty());
        // Read anew from the file: the check is on the stored hash, which must match the new
        // password.
        CUserAdmin reread;
        QVERIFY(PasswordHash::verify(reread.activeUsers.at(1).password, "Fresh1x"));
    }

    // Remove only moves an account to the disabled list; a double click on the list then deletes
    // the disabled accounts for good, after a question.
    void removeThenPurgeAfterConfirmation()
    {
        ui->m_listWidgetUserAdminList->setCurrentRow(1);
        ui->m_pushButtonUserAdminRemove->click();
        // jdoe goes behind old, since a removed account is added at the end of the disabled ones.
        QCOMPARE(rows(ui->m_listWidgetUserAdminList), QStringList({"admin", "old-Disable", "jdoe-Disable"}));
        QVERIFY(audit().contains("Remove user: jdoe\n"));
        MessageBoxDriver boxes(QMessageBox::No);
        // The index given is that of admin's row. The question is not about the row clicked: after
        // a Yes both removed accounts go and admin stays.
        emit ui->m_listWidgetUserAdminList->doubleClicked(ui->m_listWidgetUserAdminList->model()->index(0, 0));
        QCOMPARE(boxes.texts.size(), 1);
        // A No leaves both removed accounts in the store.
        QCOMPARE(ua->disabledUsers.size(), 2);
        boxes.setAnswer(QMessageBox::Yes);
        emit ui->m_listWidgetUserAdminList->doubleClicked(ui->m_listWidgetUserAdminList->model()->index(0, 0));
        QCOMPARE(rows(ui->m_listWidgetUserAdminList), QStringList({"admin"}));
        // One act, one entry naming each account removed for good.
        QVERIFY(audit().contains("Remove diabled user: old; Remove diabled user: jdoe\n"));
        // The file must have lost them as well, or they would be back when it is read again.
        QCOMPARE(CUserAdmin().disabledUsers.size(), 0);
    }

    // The audit view shows the day's file as it stands after every entry, whether the
    // entry was appended here, by another writer, or the file was changed elsewhere.
    void auditViewFollowsTheDay_data()
    {
        QTest::addColumn<QByteArray>("elsewhere");  // what another writer does to the file
        QTest::addColumn<bool>("replace");          // the file written anew rather than appended to
        QTest::newRow("entries of this window only") << QByteArray() << false;
        QTest::newRow("another window appends") << QByteArray("10/12/26 14:05:09 - User: x\nMessage: there\n\n") << false;
        // 0xC3 is the first of the two bytes of an accented e in UTF-8. The test shows the view
        // this half and appends 0xA9 afterwards, so the two reads meet inside one character.
        QTest::newRow("half a character appended, then the rest")
            << QByteArray("10/12/26 14:05:09 - User: x\nMessage: \xC3") << false;
        // The length is given because the text would otherwise end at its first zero byte. Eleven
        // characters are written out; the twelfth is the literal's own closing zero, so the entry
        // ends in a zero byte too.
        QTest::newRow("a zero byte in an entry") << QByteArray("cut\0shown\n\n", 12) << false;
        QTest::newRow("file replaced by a shorter one") << QByteArray("restored\n\n") << true;
        QTest::newRow("file replaced by a longer one, same start")
            << QByteArray(2000, 'y') << true;
    }
    // After each way the file can change, one more entry is added in the tab, and the view must
    // then equal the file read as a whole.
    void auditViewFollowsTheDay()
    {
        QFETCH(QByteArray, elsewhere);
        QFETCH(bool, replace);
        QPlainTextEdit* view = ui->m_plainTextEditUserAdminAudit;
        const QString path = ua->AuditFilePath(kNow.date());
        auto add = [&](const QString& text) {
            ui->m_plainTextEditUserAdminMessage->setPlainText(text);
            ui->m_pushButtonUserAdminAddAuditMessage->click();
        };
        add("first");
        add("zweite Zeile \u00e9");
        QCOMPARE(view->toPlainText(), audit());
        QByteArray start = fileBytes(path);
        if (replace) {
            // Another computer's copy: written whole beside it, then renamed over it.
            QSaveFile other(path);
            QVERIFY(other.open(QIODevice::WriteOnly));
            // The longer file keeps the first 64 bytes and goes on differently. Being longer and
            // beginning alike, it looks like an append unless more than its start is compared.
            other.write(elsewhere.size() > start.size() ? start.left(64) + elsewhere : elsewhere);
            QVERIFY(other.commit());
        } else if (!elsewhere.isEmpty()) {
            QFile other(path);
            QVERIFY(other.open(QIODevice::Append));
            QCOMPARE(other.write(elsewhere), qint64(elsewhere.size()));
            other.close();
            if (elsewhere.endsWith('\xC3')) {
                // Makes the view read up to the half character before the rest arrives.
                window->UpdateUserAdminAudit(kNow.date());
                QVERIFY(other.open(QIODevice::Append));
                other.write("\xA9\n\n");
                other.close();
            }
        }
        add("third");
        QCOMPARE(view->toPlainText(), audit());
        // Rewritten in place, as long as before: seen too.
        start = fileBytes(path);
        QFile same(path);
        QVERIFY(same.open(QIODevice::ReadWrite));
        // Exactly as many bytes as before, so the size alone does not tell that the contents
        // changed.
        QVERIFY(same.write(QByteArray(start.size(), 'z')) == start.size());
        same.close();
        add("fourth");
        QCOMPARE(view->toPlainText(), audit());
        // Another day and back.
        ui->m_dateEditUserAdminDate->setDate(kNow.date().addDays(-1));
        // The day before has no entries, so the view must be empty and not keep the text of the
        // other day.
        QVERIFY(view->toPlainText().isEmpty());
        ui->m_dateEditUserAdminDate->setDate(kNow.date());
        QCOMPARE(view->toPlainText(), audit());
        // The day's file removed, then a new entry.
        QVERIFY(QFile::remove(path));
        // Nothing in this step adds an entry, so the view is refreshed by hand; a missing file
        // shows as an empty day.
        window->UpdateUserAdminAudit(kNow.date());
        QVERIFY(view->toPlainText().isEmpty());
        add("fifth");
        QCOMPARE(view->toPlainText(), audit());
        QVERIFY(view->toPlainText().endsWith("Message: fifth\n\n"));
    }

    // Whatever another program does to the day's file, the view shows what a whole read
    // of it shows: what it appends is only what is proved an append.
    void auditViewEqualsAWholeRead_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("a byte changed in the middle, same size") << "middle";
        QTest::newRow("removed and written anew, same size and ends") << "anew";
        QTest::newRow("cut at a zero byte, then new entries") << "cut at zero";
        QTest::newRow("a CR from another writer, its LF later") << "CR then LF";
        QTest::newRow("a lone CR from another writer") << "lone CR";
    }
    // Each change is one that could pass for an append, or for no change, if just the size or the
    // ends of the file were looked at.
    void auditViewEqualsAWholeRead()
    {
        QFETCH(QString, change);
        QPlainTextEdit* view = ui->m_plainTextEditUserAdminAudit;
        const QString path = ua->AuditFilePath(kNow.date());
        // What the view shows of the file read whole.
        auto whole = [&] {
            // The text goes through an edit of the same kind, which turns CR and CR LF into line
            // breaks just as the view does. Comparing with audit() itself would fail on those
            // characters alone.
            QPlainTextEdit fresh;
            fresh.setPlainText(audit());
            return fresh.toPlainText();
        };
        auto add = [&](const QString& text) {
            ui->m_plainTextEditUserAdminMessage->setPlainText(text);
            ui->m_pushButtonUserAdminAddAuditMessage->click();
        };
        // The file is closed when the lambda ends, so its bytes are written out before the view
        // reads it.
        auto append = [&](const QByteArray& bytes) {
            QFile other(path);
            QVERIFY(other.open(QIODevice::Append));
            QCOMPARE(other.write(bytes), qint64(bytes.size()));
        };
        add("first");
        add("second");
        QCOMPARE(view->toPlainText(), whole());
        const QByteArray start = fileBytes(path);
        QByteArray changed = start;
        // Picks X, or Y where the byte is X already, so that the middle byte differs for certain
        // while size, start and end stay the same.
        changed[start.size() / 2] = changed.at(start.size() / 2) == 'X' ? 'Y' : 'X';
        if (change == "middle") {
            QFile other(path);
            // ReadWrite does not truncate, so the bytes are overwritten in the same file; the next
            // branch makes a new file instead.
            QVERIFY(other.open(QIODevice::ReadWrite));
            QVERIFY(other.write(changed) == changed.size());
        } else if (change == "anew") {
            // Its inode is given again where the file system does so.
            QVERIFY(QFile::remove(path));
            QFile other(path);
            QVERIFY(other.open(QIODevice::WriteOnly));
            QVERIFY(other.write(changed) == changed.size());
        } else if (change == "cut at zero") {
            // A power cut left zero bytes at the end; the view has read up to them.
            append(QByteArray(16, '\0'));
            // The view has to take in the zero bytes before they are cut off again. Otherwise the
            // file would be back at its old size without the view having seen a change.
            window->UpdateUserAdminAudit(kNow.date());
            QCOMPARE(view->toPlainText(), whole());
            QVERIFY(QFile::resize(path, start.size()));
        } else if (change == "CR then LF") {
            // A CR at the end of the file may be a line break or the first half of CR LF. The view
            // shows it before the LF arrives and must not show two breaks afterwards.
            append("10/12/26 14:05:09 - User: x\r");
            window->UpdateUserAdminAudit(kNow.date());
            QCOMPARE(view->toPlainText(), whole());
            append("\nMessage: there\r\n\r\n");
        } else {
            append("10/12/26 14:05:09 - User: x\rMessage: there\n\n");
        }
        window->UpdateUserAdminAudit(kNow.date());
        QCOMPARE(view->toPlainText(), whole());
        // An ordinary entry after the change shows that the view carries on from the right place
        // in the file.
        add("third");
        QCOMPARE(view->toPlainText(), whole());
        QVERIFY(view->toPlainText().endsWith("Message: third\n\n"));
    }

    // A busy day opens where it always does (the scroll bar ten lines short of its
    // end), and the lines shown are the ones the scroll bar says: however the view
    // comes to show the day. A day that fits in the view shows from its first entry.
    void auditViewOpensAtOnePlace_data()
    {
        // how names the way by which the day comes into view. 300 entries of three lines each,
        // header, message and blank line, overflow the view; 5 entries fit into it.
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("entries");
        QTest::newRow("tab brought to the front") << "tab" << 300;
        QTest::newRow("short day, tab brought to the front") << "tab" << 5;
        QTest::newRow("short day, login") << "login behind" << 5;
        QTest::newRow("date chosen") << "date" << 300;
        QTest::newRow("entry added") << "add" << 300;
        QTest::newRow("shown again") << "again" << 300;
        QTest::newRow("login with the tab in front") << "login" << 300;
        QTest::newRow("login, tab brought to the front after") << "login behind" << 300;
    }
    // Puts the entries into the file behind the window's back, brings the day up in the given way
    // and checks where the view stands.
    void auditViewOpensAtOnePlace()
    {
        QFETCH(QString, how);
        QFETCH(int, entries);
        QPlainTextEdit* view = ui->m_plainTextEditUserAdminAudit;
        QFile day(ua->AuditFilePath(kNow.date()));
        QVERIFY(day.open(QIODevice::Append));
        for (int i = 0; i < entries; ++i)
            day.write(QByteArray("10/12/26 14:05:09 - User: admin\nMessage: entry ") + QByteArray::number(i) + "\n\n");
        day.close();
        // Another tab is in front when the window appears, so the user tab is not shown before the
        // chosen way shows it.
        ui->m_tabWidget->setCurrentWidget(ui->m_table);
        // The position depends on the real height of the view, so this test needs the window on
        // the screen, unlike those that compare text alone.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, 30000));
        if (how == "tab") {
            window->UpdateUserAdminAudit(kNow.date());
            ui->m_tabWidget->setCurrentWidget(ui->m_tabUserAdmin);
        } else if (how == "date") {
            ui->m_tabWidget->setCurrentWidget(ui->m_tabUserAdmin);
            ui->m_dateEditUserAdminDate->setDate(kNow.date().addDays(-1));
            ui->m_dateEditUserAdminDate->setDate(kNow.date());
        } else if (how == "add") {
            ui->m_tabWidget->setCurrentWidget(ui->m_tabUserAdmin);
            ui->m_plainTextEditUserAdminMessage->setPlainText("last");
            ui->m_pushButtonUserAdminAddAuditMessage->click();
        } else if (how.startsWith("login")) {
            // The login hides the window, shows the day and shows the window again.
            if (how == "login")
                ui->m_tabWidget->setCurrentWidget(ui->m_tabUserAdmin);
            // The action only asks for the logout; the window's loop, run once by hand with
            // Timer(), carries it out together with the next login.
            ui->m_actionUserAdminLogout->trigger();
            window->Timer();
            QTRY_VERIFY(window->isVisible());
            ui->m_tabWidget->setCurrentWidget(ui->m_tabUserAdmin);
        } else {
            ui->m_tabWidget->setCurrentWidget(ui->m_tabUserAdmin);
            // The day is shown again with the tab in front and once more with it behind; neither
            // may move the place at which it opens.
            window->UpdateUserAdminAudit(kNow.date());
            ui->m_tabWidget->setCurrentWidget(ui->m_table);
            window->UpdateUserAdminAudit(kNow.date());
            ui->m_tabWidget->setCurrentWidget(ui->m_tabUserAdmin);
        }
        QVERIFY(testkit::settleWidgets());
        QVERIFY(view->isVisible());
        QScrollBar* bar = view->verticalScrollBar();
        if (entries > 100) {
            // Makes sure that the long day really overflows: 300 entries give at least 900 lines,
            // so more than 600 must lie outside the view.
            QVERIFY(bar->maximum() > 600);
            QCOMPARE(bar->value(), bar->maximum() - 10);
        } else {
            // Every line in sight, the first at the top.
            QCOMPARE(bar->value(), 0);
            // Makes sure that the short day really fits, as otherwise a scroll bar at 0 would hide
            // its last entries.
            QVERIFY(view->document()->lineCount() * view->fontMetrics().lineSpacing() <= view->viewport()->height());
        }
        // The line at the top of the view is the one the scroll bar stands at.
        QCOMPARE(view->cursorForPosition(QPoint(0, 0)).blockNumber(), bar->value());
    }

    // Damage in the day file is shown marked, and the entries after it are shown; the
    // view equals a whole read after every step, also when a character or a damaged
    // stretch comes in pieces, or the file's end waits until the file stops growing.
    void auditViewShowsDamagedStretches_data()
    {
        // "+bytes": another writer appends; "stop": the file stops growing; "wait": the
        // view is left alone until it shows the file's end; "add": an entry added here.
        QTest::addColumn<QByteArrayList>("steps");
        QTest::addColumn<QStringList>("shown");  // in this order
        const QByteArray other = "10/12/26 14:05:09 - User: x\nMessage: ";
        // The size is given, so these are 64 real zero bytes; the mark in the expected text counts
        // them.
        const QByteArray zeros(64, '\0');
        QTest::newRow("zeros in the middle") << QByteArrayList{"+" + zeros + other + "there\n\n", "add"}
                                             << QStringList{"[damaged bytes: 64]10/12/26", "Message: there", "Message: last"};
        QTest::newRow("zeros at the end, then entries after them")
            << QByteArrayList{"+" + zeros, "stop", "+" + other + "there\n\n", "add"}
            << QStringList{"\n\n[damaged bytes: 64]10/12/26", "Message: there", "Message: last"};
        // Two runs of 64 that touch are one stretch: the mark already shown for 64 must become one
        // of 128, not be followed by a second.
        QTest::newRow("zeros at the end, then more of them")
            << QByteArrayList{"+" + zeros, "stop", "+" + zeros, "stop", "add"}
            << QStringList{"\n\n[damaged bytes: 128]10/12/26", "Message: last"};
        // A byte order mark at the start of a later piece belongs to the text and must not be
        // dropped as it might be at the start of a file.
        QTest::newRow("a BOM at a piece's start") << QByteArrayList{"+\xEF\xBB\xBF" + other + "bom\n\n", "add"}
                                                  << QStringList{"\n\n\uFEFF10/12/26", "Message: bom\n", "Message: last"};
        QTest::newRow("a character split across two appends")
            << QByteArrayList{"+" + other + "caf\xC3", "+\xA9\n\n", "add"} << QStringList{"Message: caf\u00e9\n", "Message: last"};
        // 0xC3 expects a following byte, gets a zero, and 0xA9 then has no leading byte. None of
        // the three is readable, so they count together as 3 damaged bytes.
        QTest::newRow("a character split by a zero byte")
            << QByteArrayList{"+" + other + "x\xC3", QByteArray("+\0", 2), "+\xA9y\n\n", "add"}
            << QStringList{"Message: x[damaged bytes: 3]y\n", "Message: last"};
        // 0xE2 0x82 are the first two of the three bytes of the euro sign. Once the file has
        // stopped growing, the unfinished character shows as one replacement character.
        QTest::newRow("the last character cut short, the file stopped")
            << QByteArrayList{"+" + other + "\xE2\x82", "stop"} << QStringList{"Message: \uFFFD"};
        // When an entry follows directly, the two bytes can no longer be completed, so the
        // replacement character gives way to a mark for 2 damaged bytes.
        QTest::newRow("the last character cut short, then an entry")
            << QByteArrayList{"+" + other + "\xE2\x82", "stop", "add"}
            << QStringList{"Message: [damaged bytes: 2]10/12/26", "Message: last"};
        // Here the missing 0xAC does arrive, and the replacement character already shown must turn
        // into the euro sign.
        QTest::newRow("the last character cut short, its rest after a while")
            << QByteArrayList{"+" + other + "\xE2\x82", "stop", "+\xAC\n\n", "add"}
            << QStringList{"Message: \u20AC\n", "Message: last"};
        QTest::newRow("the end shown once the file has stopped growing")
            << QByteArrayList{"+" + other + "\xE2\x82", "wait"} << QStringList{"Message: \uFFFD"};
    }
    // Runs the steps one by one and compares the view with a whole read after each, then looks for
    // the expected pieces in the final text.
    void auditViewShowsDamagedStretches()
    {
        QFETCH(QByteArrayList, steps);
        QFETCH(QStringList, shown);
        QPlainTextEdit* view = ui->m_plainTextEditUserAdminAudit;
        const QString path = ua->AuditFilePath(kNow.date());
        auto whole = [&] {
            QPlainTextEdit fresh;
            fresh.setPlainText(audit());
            return fresh.toPlainText();
        };
        ui->m_plainTextEditUserAdminMessage->setPlainText("first");
        ui->m_pushButtonUserAdminAddAuditMessage->click();
        QCOMPARE(view->toPlainText(), whole());
        for (const QByteArray& step : steps) {
            QFile file(path);
            if (step.startsWith('+')) {
                QVERIFY(file.open(QIODevice::Append));
                // The plus sign only marks the step as an append; the bytes after it go to the
                // file.
                QCOMPARE(file.write(step.mid(1)), qint64(step.size() - 1));
                file.close();
                window->UpdateUserAdminAudit(kNow.date());
            } else if (step == "stop") {
                QVERIFY(file.open(QIODevice::ReadWrite));
                // Puts the file's last change a minute back, so that it counts as no longer
                // growing without the test having to wait. The time comes from the system and not
                // from the pinned clock, because file times do too.
                QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
                file.close();
                window->UpdateUserAdminAudit(kNow.date());
            } else if (step == "wait") {
                const QString before = view->toPlainText();
                // No refresh is called here: the view must change on its own within 20 seconds.
                QTRY_VERIFY_WITH_TIMEOUT(view->toPlainText() != before, 20000);
            } else {
                ui->m_plainTextEditUserAdminMessage->setPlainText("last");
                ui->m_pushButtonUserAdminAddAuditMessage->click();
            }
            // Should a loaded machine let the file's growing end between the two reads, the
            // view follows on its own.
            QTRY_COMPARE(view->toPlainText(), whole());
        }
        const QString text = view->toPlainText();
        int at = 0;
        for (const QString& part : shown) {
            // Each piece is searched for behind the one before, so pieces in the wrong order fail
            // as well as missing ones.
            const int found = text.indexOf(part, at);
            QVERIFY2(found >= 0, qPrintable(part));
            at = found + part.size();
        }
    }

    // Acts in another tab leave the view as it is; shown, it catches up with the day
    // it showed.
    void auditViewCatchesUpWhenShown()
    {
        // Entries are written while another tab is in front. The view may lag behind then, but has
        // to hold them as soon as its tab is back.
        QPlainTextEdit* view = ui->m_plainTextEditUserAdminAudit;
        ui->m_plainTextEditUserAdminMessage->setPlainText("here");
        ui->m_pushButtonUserAdminAddAuditMessage->click();
        const QString before = view->toPlainText();
        QCOMPARE(before, audit());
        ui->m_tabWidget->setCurrentWidget(ui->m_configure);
        // Goes through the window as acts of other tabs do, not through the user tab's message
        // field.
        window->AddStrInAuditTrail("Save file: /tmp/a.csv");
        window->AddStrInAuditTrail("Save file: /tmp/b.csv");
        QCOMPARE(view->toPlainText(), before);
        ui->m_tabWidget->setCurrentWidget(ui->m_tabUserAdmin);
        QCOMPARE(view->toPlainText(), audit());
        QVERIFY(view->toPlainText().endsWith("Save file: /tmp/b.csv\n\n"));
        // An entry shows today's day, whatever day the date edit names: so does the
        // catch-up, and the date edit stays.
        ui->m_dateEditUserAdminDate->setDate(kNow.date().addDays(-1));
        ui->m_tabWidget->setCurrentWidget(ui->m_configure);
        window->AddStrInAuditTrail("Save file: /tmp/c.csv");
        ui->m_tabWidget->setCurrentWidget(ui->m_tabUserAdmin);
        QCOMPARE(ui->m_dateEditUserAdminDate->date(), kNow.date().addDays(-1));
        // The view shows today's new entry while the date edit still names the day before, so the
        // view's day and the edit's date can differ.
        QVERIFY(view->toPlainText().endsWith("Save file: /tmp/c.csv\n\n"));
    }

    // A long entry never wraps in the view: the rest of a line would start where a
    // header does. Blanks in a row are written as they are.
    void auditViewNeverWrapsALine()
    {
        // Checks the layout of each line in a narrow view, with a message made to look like a
        // header if it were broken at the blanks.
        QPlainTextEdit* view = ui->m_plainTextEditUserAdminAudit;
        // 300 pixels are far too few for the message of 155 characters, so with wrapping on it
        // would take several rows.
        view->resize(300, 200);
        const QString forged = "14/12/26 08:00:00 - User: Jane Doe";
        ui->m_plainTextEditUserAdminMessage->setPlainText("x" + QString(120, ' ') + forged);
        ui->m_pushButtonUserAdminAddAuditMessage->click();
        QVERIFY(audit().endsWith("\nMessage: x" + QString(120, ' ') + forged + "\n\n"));
        // QPlainTextEdit lays out its blocks only when it needs them. ensureBlockLayout() does it
        // for each block here, since the line count of a block not laid out yet says nothing.
        auto* layout = qobject_cast<QPlainTextDocumentLayout*>(view->document()->documentLayout());
        QVERIFY(layout);
        int checked = 0;
        for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
            layout->ensureBlockLayout(block);
            QCOMPARE(block.layout()->lineCount(), 1);
            ++checked;
        }
        // Guards against a loop that passes because the document was nearly empty.
        QVERIFY(checked > 3);
    }

    void timeOutAndMessages()
    {
        // A text that is no number counts as 0, which switches the time-out off: minutes and
        // countdown are both 0, and the entry reports 0 min.
        finishEditing(ui->m_lineEditUserAdminTimeOut, "abc");
        QCOMPARE(ua->timeOutMinutes, 0);
        QCOMPARE(ua->countdownSeconds, 0);
        QVERIFY(audit().endsWith("Change time out: 0 min\n\n"));
        ui->m_plainTextEditUserAdminMessage->setPlainText(QString(600, 'x'));
        // The field itself cuts the text, 600 characters to 512, so that what is seen before the
        // click is what the entry holds.
        QCOMPARE(ui->m_plainTextEditUserAdminMessage->toPlainText().size(), 512);
        ui->m_pushButtonUserAdminAddAuditMessage->click();
        QVERIFY(audit().endsWith("Message: " + QString(512, 'x') + "\n\n"));
        QVERIFY(ui->m_plainTextEditUserAdminAudit->toPlainText().endsWith(QString(512, 'x') + "\n\n"));
    }

    // A full name that reads as another user's (blanks of other kinds, letters of
    // another script that look alike, another case) would make two people one in the
    // trail: refused with a message naming that user, nothing stored or written.
    void nameReadingAsAnotherRefused_data()
    {
        // otherFirst and otherLast are the full name of the account already there, first and last
        // what is then typed for jdoe. A J in otherFirst means the removed old, for whom no
        // account has to be made.
        QTest::addColumn<QString>("otherFirst");
        QTest::addColumn<QString>("otherLast");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("refused");
        QTest::newRow("John Smith twice") << "John" << "Smith" << "John" << "Smith" << true;
        // The whole name is typed as the first name and the last name is emptied: the two fields
        // are judged by how they read together.
        QTest::newRow("no-break space") << "Test" << "bob" << "Test\u00A0bob" << "" << true;
        QTest::newRow("em space after the name") << "Test" << "bob" << "Test" << "bob\u2003" << true;
        QTest::newRow("Cyrillic o") << "Test" << "bob" << "Test" << "b\u043Eb" << true;
        QTest::newRow("Greek capital omicron, upper case") << "Test" << "bob" << "TEST" << "B\u039FB" << true;
        QTest::newRow("a direction mark inside") << "Test" << "bob" << "Test" << "b\u200Fob" << true;
        QTest::newRow("a removed user's name") << "J" << "Doe" << "J" << "Do\u0435" << true;
        QTest::newRow("Armenian oh") << "Test" << "bob" << "Test" << "b\u0585b" << true;
        QTest::newRow("Cherokee B") << "Test" << "Bob" << "Test" << "\u13F4ob" << true;
        QTest::newRow("Lisu B") << "Test" << "Bob" << "Test" << "\uA4D0ob" << true;
        QTest::newRow("small capital O") << "Test" << "bob" << "Test" << "b\u1D0Fb" << true;
        QTest::newRow("full-width letters") << "Test" << "bob" << "\uFF34\uFF45\uFF53\uFF54" << "bob" << true;
        QTest::newRow("palochka as a capital I") << "Ivan" << "Smith" << "\u04C0van" << "Smith" << true;
        QTest::newRow("Cyrillic yo") << "Al\u00EBna" << "Smith" << "Al\u0451na" << "Smith" << true;
        QTest::newRow("Cyrillic e with a combining acute") << "Jos\u00E9" << "Smith" << "Jos\u0435\u0301" << "Smith" << true;
        QTest::newRow("Greek omicron with tonos") << "Test" << "B\u00F3b" << "Test" << "B\u03CCb" << true;
        // bob has no full name here, so his user name stands for him, and a full name "Bob" reads
        // as it.
        QTest::newRow("another's user name, who has no full name") << "" << "" << "Bob" << "" << true;
        // From here on the names differ visibly, by a letter or an accent, and must be accepted.
        QTest::newRow("another name") << "Test" << "bob" << "Test" << "bab" << false;
        QTest::newRow("an accent tells them apart") << "Test" << "bob" << "Test" << "b\u00F6b" << false;
        QTest::newRow("Rene and Ren\u00E9") << "Test" << "Rene" << "Test" << "Ren\u00E9" << false;
        QTest::newRow("Ann and Anne") << "Ann" << "Smith" << "Anne" << "Smith" << false;
        QTest::newRow("Strauss and Strau\u00DF") << "Test" << "Strauss" << "Test" << "Strau\u00DF" << false;
    }
    // The first name is stored on its own, since together with Roe it reads as nobody else. The
    // last name completes the likeness and is the change that gets refused, which is why the
    // entries are searched for a change of last name.
    void nameReadingAsAnotherRefused()
    {
        QFETCH(QString, otherFirst);
        QFETCH(QString, otherLast);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(bool, refused);
        // The removed old is "J Doe"; jdoe is J Roe.
        if (otherFirst != "J") {
            ua->CreateUA("bob");
            ua->activeUsers.last().firstName = otherFirst;
            ua->activeUsers.last().lastName = otherLast;
        }
        QVERIFY(ua->SaveUA(ua->usersFilePath));
        window->UpdateUAList();
        ui->m_listWidgetUserAdminList->setCurrentRow(1);
        const QString before = audit();
        MessageBoxDriver boxes;
        finishEditing(ui->m_lineEditUserAdminFirstName, first);
        finishEditing(ui->m_lineEditUserAdminLastName, last);
        CUserAdmin stored;
        const int jdoe = stored.SearchForUserName("jdoe");
        const QString other = otherFirst == "J" ? "old" : "bob";
        if (refused) {
            QTRY_COMPARE(boxes.texts.size(), 1);
            QVERIFY2(boxes.texts.first().contains(" reads as that of the user " + other + ":"), qPrintable(boxes.texts.first()));
            QCOMPARE(boxes.formats.first(), Qt::PlainText);
            // The stored name may be half changed, for example John Roe, but it must not read as
            // the other user's.
            QVERIFY(!NameFold::alike(fullName(stored.activeUsers.at(jdoe)), otherFirst + " " + otherLast));
            // After the refusal the edits show the record as stored, not the text typed.
            QCOMPARE(ui->m_lineEditUserAdminFirstName->text() + " " + ui->m_lineEditUserAdminLastName->text(),
                     stored.activeUsers.at(jdoe).firstName + " " + stored.activeUsers.at(jdoe).lastName);
        } else {
            QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));
            QCOMPARE(stored.activeUsers.at(jdoe).firstName, first);
            QCOMPARE(stored.activeUsers.at(jdoe).lastName, last);
        }
        // The entry for the last name is there exactly when the name was accepted.
        QCOMPARE(audit().mid(before.size()).contains(" Change last name: "), !refused);
    }

    // A user name is given once, to a new user: one that reads as another user's user
    // name (other letters that look alike, case, full-width forms, a precomposed
    // letter with its mark) or full name, also a removed user's, is refused with a
    // message naming that user, the edit emptied, nothing stored or written; names that
    // truly differ are taken.
    void userNameReadingAsAnotherRefused_data()
    {
        // holder is the user whose name the typed one reads as, and whom the message must name;
        // for names that are taken on it is empty.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("holder");  // empty: taken
        const QString alena = "al\u00EBna", jose = "jos\u00E9", bob2 = "b\u00F3b";
        QTest::newRow("the same name") << "bob" << "bob";
        QTest::newRow("Cyrillic o") << "b\u043Eb" << "bob";
        QTest::newRow("Armenian oh") << "b\u0585b" << "bob";
        QTest::newRow("Cherokee B") << "\u13F4ob" << "bob";
        QTest::newRow("Lisu B") << "\uA4D0ob" << "bob";
        QTest::newRow("small capital O") << "b\u1D0Fb" << "bob";
        QTest::newRow("case") << "Bob" << "bob";
        QTest::newRow("full-width letters") << "\uFF42\uFF4F\uFF42" << "bob";
        QTest::newRow("Cyrillic yo") << "al\u0451na" << alena;
        QTest::newRow("Cyrillic e with a combining acute") << "jos\u0435\u0301" << jose;
        QTest::newRow("Greek omicron with tonos") << "b\u03CCb" << bob2;
        QTest::newRow("palochka as a capital I") << "\u04C0van" << "Ivan";
        QTest::newRow("a removed user's name in capitals") << "OLD" << "old";
        // Not a user name at all but bob's full name, written with two blanks: a row of blanks
        // reads as one.
        QTest::newRow("another user's full name") << "Robert  Brown" << "bob";
        QTest::newRow("an accent") << "ren\u00E9" << "";
        QTest::newRow("one more letter") << "anne" << "";
        QTest::newRow("sharp s") << "strau\u00DF" << "";
        QTest::newRow("an umlaut") << "b\u00F6b" << "";
    }
    void userNameReadingAsAnotherRefused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, holder);
        // Eight accounts, some of them close to each other: bob and the one with an accented o are
        // both there, because an accent tells names apart.
        for (const QString& name : {QString("bob"), QString("al\u00EBna"), QString("jos\u00E9"), QString("b\u00F3b"),
                                    QString("Ivan"), QString("rene"), QString("ann"), QString("strauss")}) {
            QVERIFY(ua->CreateUA(name));
            if (name == "bob") {
                ua->activeUsers.last().firstName = "Robert";
                ua->activeUsers.last().lastName = "Brown";
            }
        }
        QVERIFY(ua->SaveUA(ua->usersFilePath));
        window->UpdateUAList();
        ui->m_pushButtonUserAdminNew->click();
        // Remembered before the name is typed, so that the same row can be checked for the new
        // name or the placeholder.
        const int row = ui->m_listWidgetUserAdminList->currentRow();
        QCOMPARE(ui->m_listWidgetUserAdminList->currentItem()->text(), QString("New User"));
        const QString before = audit();
        MessageBoxDriver boxes;
        finishEditing(ui->m_lineEditUserAdminUserName, typed);
        CUserAdmin stored;
        if (holder.isEmpty()) {
            QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));
            QCOMPARE(ui->m_listWidgetUserAdminList->item(row)->text(), typed);
            QVERIFY(stored.IndexOfUserName(typed) != -1);
            QVERIFY(audit().mid(before.size()).contains("Change user name: New User-->" + typed + " (new account: "));
            return;
        }
        QTRY_COMPARE(boxes.texts.size(), 1);
        // The identical name gets the short message that it is taken. A name that merely reads
        // alike gets the longer one with its holder, since the likeness is not plain from the name
        // typed.
        if (typed == holder)
            QCOMPARE(boxes.texts.first(), "This user name is taken: " + typed);
        else
            // Marks that compose with no letter of their own are shown as the trail shows them.
            QCOMPARE(boxes.texts.first(), "The name " + CUserAdmin::AuditSafe(typed) + " reads as that of the user " +
                                              holder + ": the change is not stored.");
        QVERIFY(ui->m_lineEditUserAdminUserName->text().isEmpty());
        QCOMPARE(ui->m_listWidgetUserAdminList->item(row)->text(), QString("New User"));
        // admin, jdoe and old from init() plus the eight created above make 11, so the account
        // still named New User is not in the file.
        QCOMPARE(stored.activeUsers.size() + stored.disabledUsers.size(), 11);
        QVERIFY(!audit().mid(before.size()).contains("Change user name"));
    }

    // A name with a character that shows as nothing (one Unicode says to ignore, a
    // filler, the Braille blank) shows as another name while it is not: refused as a user
    // name and in a full name, with a message naming the character, nothing stored.
    void invisibleCharacterInANameRefused_data()
    {
        QTest::addColumn<uint>("hidden");
        QTest::addColumn<bool>("fullName");
        for (const uint c : {0x034Fu, 0xFE0Fu, 0x3164u, 0x115Fu, 0xFFA0u, 0x2800u}) {
            // At least four hexadecimal digits in capitals, as the message writes the code: 0x34F
            // becomes 034F.
            const QString code = QString::number(c, 16).toUpper().rightJustified(4, '0');
            QTest::newRow(qPrintable("user name, U+" + code)) << c << false;
            QTest::newRow(qPrintable("last name, U+" + code)) << c << true;
        }
    }
    void invisibleCharacterInANameRefused()
    {
        QFETCH(uint, hidden);
        QFETCH(bool, fullName);
        // Adds the character to the end of a name that exists already, so on the screen it looks
        // the same as that name.
        const QString name = (fullName ? "Roe" : "jdoe") + QString::fromUcs4(&hidden, 1);
        const QByteArray stored = usersFileBytes();
        MessageBoxDriver boxes;
        if (fullName) {
            ui->m_listWidgetUserAdminList->setCurrentRow(1);
            finishEditing(ui->m_lineEditUserAdminLastName, name);
        } else {
            ui->m_pushButtonUserAdminNew->click();
            finishEditing(ui->m_lineEditUserAdminUserName, name);
        }
        QTRY_COMPARE(boxes.texts.size(), 1);
        // A code point Unicode says to ignore is left out of a name's reading: "jdoe" with
        // one reads as jdoe's user name (the Braille blank shows as a blank, and is not).
        if (!fullName && hidden != 0x2800u)
            QCOMPARE(boxes.texts.first(), "The name " + CUserAdmin::AuditSafe(name) +
                                              " reads as that of the user jdoe: the change is not stored.");
        else
            QCOMPARE(boxes.texts.first(), "The name " + CUserAdmin::AuditSafe(fullName ? "J " + name : name) +
                                              " holds a character that does not show (U+" +
                                              QString::number(hidden, 16).toUpper().rightJustified(4, '0') +
                                              "): the change is not stored.");
        // Nothing was stored in either case; the new account of the user name rows is not in the
        // file either.
        QCOMPARE(usersFileBytes(), stored);
    }

    // A full name given up by a rename stays its account's: another account is refused
    // it, naming the user who had it; the account that had it takes it back.
    void aFullNameGivenUpStaysItsAccounts()
    {
        // carol is Carol Jones at first, becomes Caroline Jones, and jdoe then tries to take the
        // name she gave up.
        ua->CreateUA("carol");
        ua->activeUsers.last().firstName = "Carol";
        ua->activeUsers.last().lastName = "Jones";
        QVERIFY(ua->SaveUA(ua->usersFilePath));
        window->UpdateUAList();
        const int carol = ua->IndexOfUserName("carol");
        ui->m_listWidgetUserAdminList->setCurrentRow(carol);
        finishEditing(ui->m_lineEditUserAdminFirstName, "Caroline");
        QCOMPARE(CUserAdmin().activeUsers.at(carol).firstName, QString("Caroline"));
        ui->m_listWidgetUserAdminList->setCurrentRow(1);
        MessageBoxDriver boxes;
        // "Carol Roe" reads as nobody else and goes through without a message; the last name Jones
        // then makes it Carol Jones and is refused.
        finishEditing(ui->m_lineEditUserAdminFirstName, "Carol");
        finishEditing(ui->m_lineEditUserAdminLastName, "Jones");
        QTRY_COMPARE(boxes.texts.size(), 1);
        QCOMPARE(boxes.texts.first(), QString("The name Carol Jones reads as that of the user carol: the change is not "
                                              "stored."));
        QCOMPARE(CUserAdmin().activeUsers.at(1).lastName, QString("Roe"));
        ui->m_listWidgetUserAdminList->setCurrentRow(carol);
        finishEditing(ui->m_lineEditUserAdminFirstName, "Carol");
        // Still the one message from jdoe's attempt: carol gets her old name back without a
        // question.
        QCOMPARE(boxes.texts.size(), 1);
        QCOMPARE(CUserAdmin().activeUsers.at(carol).firstName, QString("Carol"));
    }

    // Blanks other than the plain space and the marks that change direction are shown
    // as their code in the audit view, also where the file holds them (an entry of an
    // older version); the file keeps its bytes.
    void auditViewShowsOtherBlanksAndDirectionMarks_data()
    {
        // written is put into the file as it is, shown is what the view must make of it.
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain spaces") << "User: Test  bob" << "User: Test  bob";
        QTest::newRow("no-break space") << "User: Test\u00A0bob" << "User: Test[U+00A0]bob";
        QTest::newRow("em space") << "User: Test bob\u2003" << "User: Test bob[U+2003]";
        QTest::newRow("ideographic space") << "User: Test\u3000bob" << "User: Test[U+3000]bob";
        QTest::newRow("right-to-left override") << "User: \u202Ebob" << "User: [U+202E]bob";
        QTest::newRow("isolate and mark") << "User: \u2067bob\u2069\u200F" << "User: [U+2067]bob[U+2069][U+200F]";
    }
    void auditViewShowsOtherBlanksAndDirectionMarks()
    {
        QFETCH(QString, written);
        QFETCH(QString, shown);
        const QString path = ua->AuditFilePath(kNow.date());
        ui->m_plainTextEditUserAdminMessage->setPlainText("first");
        ui->m_pushButtonUserAdminAddAuditMessage->click();
        // Written straight to the file, past the window's own way of adding entries, so that the
        // characters really arrive there unchanged.
        const QByteArray entry = ("10/12/26 14:05:09 - " + written + "\nMessage: x\n\n").toUtf8();
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            QCOMPARE(file.write(entry), qint64(entry.size()));
        }
        // Appended to the view, and shown whole again the same.
        window->UpdateUserAdminAudit(kNow.date());
        const QString appended = ui->m_plainTextEditUserAdminAudit->toPlainText();
        QVERIFY2(appended.contains("10/12/26 14:05:09 - " + shown + "\nMessage: x"), qPrintable(appended));
        // Going to another day and back makes the view build the text from the whole file, which
        // must give the same as the piece appended before.
        window->UpdateUserAdminAudit(kNow.date().addDays(-1));
        window->UpdateUserAdminAudit(kNow.date());
        QCOMPARE(ui->m_plainTextEditUserAdminAudit->toPlainText(), appended);
        QVERIFY(fileBytes(path).endsWith(entry));
    }

    // One change, one entry: a field typed into, confirmed with Enter and then left
    // (which finishes its editing again) writes its entry once, and nothing else is said.
    void enterThenFocusLossOneEntry_data()
    {
        // field is the object name of the edit, typed the text keyed into it, entry what may
        // appear in the trail once.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("entry");
        QTest::newRow("time-out") << "m_lineEditUserAdminTimeOut" << "120" << "Change time out: 120 min";
        QTest::newRow("first name") << "m_lineEditUserAdminFirstName" << "Jane" << "User: jdoe Change first name: J-->Jane";
        QTest::newRow("last name") << "m_lineEditUserAdminLastName" << "Poe" << "User: jdoe Change last name: Roe-->Poe";
        QTest::newRow("user name of a new user")
            << "m_lineEditUserAdminUserName" << "carol" << "User: New User Change user name: New User-->carol";
        QTest::newRow("password confirmed")
            << "m_lineEditUserAdminPassword2" << "Secret9x" << "User: jdoe Change password: **** --> ****";
    }
    // Uses real key presses and real focus, because the point is what the widgets do by themselves
    // when Enter and the loss of focus follow each other.
    void enterThenFocusLossOneEntry()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, entry);
        window->show();
        QApplication::setActiveWindow(window);
        // Keyboard focus needs an active window, so the test waits for that before it types.
        QVERIFY(QTest::qWaitForWindowActive(window, 30000));
        ui->m_tabWidget->setCurrentWidget(ui->m_tabUserAdmin);
        MessageBoxDriver boxes;
        if (field == "m_lineEditUserAdminUserName")
            ui->m_pushButtonUserAdminNew->click();
        else
            ui->m_listWidgetUserAdminList->setCurrentRow(1);
        // The first password field is filled without finishing its editing; the confirmation in
        // the second is what stores the password.
        if (field == "m_lineEditUserAdminPassword2")
            ui->m_lineEditUserAdminPassword->setText(typed);
        auto* edit = window->findChild<QLineEdit*>(field);
        QVERIFY(edit && edit->isEnabled());
        const QString before = audit();
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        // The old text is selected so that the keys replace it instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        // The focus leaves the field.
        ui->m_plainTextEditUserAdminMessage->setFocus();
        QTRY_VERIFY(!edit->hasFocus());
        // Lets events still waiting run, so that a second entry or a late message would be there
        // when the counts are taken.
        QCoreApplication::processEvents();
        const QString added = audit().mid(before.size());
        QCOMPARE(added.count(entry), 1);
        // One header in all: not even an entry of another kind may come from leaving the field.
        QCOMPARE(added.count(" - User: "), 1);
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));
    }

    // The new user's form: its placeholder name is selected, so that what is typed
    // replaces it, and its rows stay where they are while it is filled (a right that hides
    // the expiry row moves nothing below it).
    void newUserFormTypedOverAndItsRowsStay()
    {
        window->show();
        // The name edit can take the focus only in an active window, and the checks below rely on
        // it.
        QVERIFY(QTest::qWaitForWindowActive(window, 30000));
        ui->m_tabWidget->setCurrentWidget(ui->m_tabUserAdmin);
        MessageBoxDriver boxes;
        ui->m_pushButtonUserAdminNew->click();
        QLineEdit* name = ui->m_lineEditUserAdminUserName;
        QTRY_VERIFY(name->hasFocus());
        QCOMPARE(name->selectedText(), QString("New User"));
        // Widgets below the expiry row, at different heights; if hiding that row gave up its
        // space, they would move.
        QList<QWidget*> below = {ui->m_spinBoxUserAdminPassDuration, ui->m_checkBoxUserAdminAccessAdmin,
                                 ui->m_checkBoxUserAdminAccessViewer, ui->m_radioButtonUserAdminActiveYes};
        // Positions are taken relative to the window and not to the parent, so that a move of a
        // surrounding container is noticed as well.
        auto places = [&below] {
            QList<QPoint> at;
            for (QWidget* w : below)
                at << w->mapTo(w->window(), QPoint(0, 0));
            return at;
        };
        // A new record is an administrator's, whose account does not expire.
        const QList<QPoint> first = places();
        QVERIFY(ui->m_dateTimeEditUserAdminPassExp->isHidden());
        QTest::keyClicks(name, "viewer1");
        QCOMPARE(name->text(), QString("viewer1"));
        QTest::keyClick(name, Qt::Key_Return);
        QTRY_COMPARE(ui->m_listWidgetUserAdminList->currentItem()->text(), QString("viewer1"));
        // The viewer right takes the administrator's away: the expiry row shows.
        ui->m_checkBoxUserAdminAccessViewer->click();
        QTRY_VERIFY(ui->m_dateTimeEditUserAdminPassExp->isVisible());
        QCoreApplication::processEvents();
        // Compared after the waiting events have run, since a layout moves its widgets only when
        // its event is processed.
        QCOMPARE(places(), first);
        // And back: administrator again, so the expiry row is hidden once more and the rows must
        // still stand where they stood at first.
        ui->m_checkBoxUserAdminAccessAdmin->click();
        QTRY_VERIFY(ui->m_dateTimeEditUserAdminPassExp->isHidden());
        QCoreApplication::processEvents();
        QCOMPARE(places(), first);
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));
    }
};

BRELVANA_TEST(TestUserTab)
#include "tst_usertab.moc"
