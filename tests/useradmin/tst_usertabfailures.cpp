#include "brelvanatest.h"
#include "storefile.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "kitusers.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "passwordhash.h"
#include "refusedwrites.h"
#include "ui_mainwindow.h"
#include "startfolders.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <memory>

namespace {
const QDateTime kNow(QDate(2026, 12, 10), QTime(14, 5, 9));

QStringList rows(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

// The user tab over a users file that cannot be written: the users admin and jdoe,
// and the removed old.
class TestUserTabFailures : public QObject
{
    Q_OBJECT

    MainWindow* window = nullptr;
    Ui::MainWindow* ui = nullptr;
    CUserAdmin* ua = nullptr;

    QString audit() const { return ua->ReadAudit(kNow.date()); }

private slots:
    void init()
    {
        Clock::pin(kNow);
        window = new MainWindow;
        ui = window->Form();
        ua = window->App()->userAdmin;
        window->App()->timer1Sec->stop();
        window->Dispatcher()->stop();
        ua->disabledUsers.clear();
        while (ua->activeUsers.size() > 1)
            ua->activeUsers.removeLast();
        for (const char* name : {"jdoe", "old"}) {
            QVERIFY(ua->CreateUA(name));
            userAdminStruct& r = ua->activeUsers.last();
            r.firstName = "J";
            // No two users read alike.
            r.lastName = QString(name) == "old" ? "Doe" : "Roe";
            r.flags = qint16(0x8002);
            r.password = testkit::kitHash("Pass99x");
        }
        userAdminStruct old = ua->activeUsers.takeLast();
        old.flags = qint16(quint16(old.flags) | UserAdminFlagDisabled);
        ua->disabledUsers.append(old);
        QVERIFY(ua->SaveUA(ua->usersFilePath));
        window->UpdateUAList();
        window->UpdateUAControls();
    }
    void cleanup()
    {
        delete window;
        window = nullptr;
        QDir(testkit::home() + "/.QuelvoManagerUA").removeRecursively();
        QVERIFY(testkit::layOutUsers());
        Clock::unpin();
    }

    // A change the users file cannot take (a full disk, a write-protected folder, the
    // folder replaced by a file) is said in a box with the reason, as a failed save
    // says it; the record stays as it was, in the window and in the file, and the
    // audit trail claims nothing, also once its entries can be written again.
    void changeNotStoredIsSaidAndNotAudited_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("action");
        for (const char* cause : {"full", "read-only", "file"})
            for (const char* action : {"password", "new user", "rights", "first name"})
                QTest::addRow("%s: %s", cause, action) << cause << action;
    }
    void changeNotStoredIsSaidAndNotAudited()
    {
        QFETCH(QString, cause);
        QFETCH(QString, action);
        const QString folder = ua->userFolder;
        const QString path = ua->usersFilePath;
        const QByteArray before = fileBytes(path);
        const userAdminStruct jdoe = ua->activeUsers.at(1);
        ui->m_listWidgetUserAdminList->setCurrentRow(1);

        auto full = std::make_unique<testkit::FullDisk>();
        auto readOnly = std::make_unique<testkit::ReadOnlyFolders>();
        QString refused;
        QString expected;
        const QString moved = folder + ".moved";
        if (cause == "full") {
            if (!full->mount(folder, &refused, true))
                QSKIP(qPrintable("no small file system to fill: " + refused));
            // The small disk stands for the user folder's own, full: taken as the folder.
            StartFolders::keepFolder(folder);
            expected = "The file could not be saved: " + path + "\nThere is no space left on the disk.";
        } else if (cause == "read-only") {
            if (!readOnly->protect(folder, &refused))
                QSKIP(qPrintable("no write-protected folder: " + refused));
            expected = "The file could not be saved: " + path +
                       "\nThere is no right to write there: the folder or the disk is write-protected.";
        } else {
            QVERIFY(QDir().rename(folder, moved));
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.write("not a folder");
            blocker.close();
            expected = "This home path is a file, not a folder: " + folder;
        }
        MessageBoxDriver boxes;
        if (action == "password") {
            ui->m_lineEditUserAdminPassword->setText("Fresh1x");
            ui->m_lineEditUserAdminPassword2->setText("Fresh1x");
            emit ui->m_lineEditUserAdminPassword2->editingFinished();
        } else if (action == "new user") {
            ui->m_pushButtonUserAdminNew->click();
        } else if (action == "rights") {
            ui->m_checkBoxUserAdminAccessDownload->click();
        } else {
            ui->m_lineEditUserAdminFirstName->setText("Jane");
            emit ui->m_lineEditUserAdminFirstName->editingFinished();
        }
        QCOMPARE(boxes.texts, QStringList{"The change was not stored.\n" + expected});
        // The window keeps the records as stored.
        QCOMPARE(rows(ui->m_listWidgetUserAdminList), QStringList({"admin", "jdoe", "old-Disable"}));
        const userAdminStruct& now = ua->activeUsers.at(1);
        QCOMPARE(now.password, jdoe.password);
        QCOMPARE(now.flags, jdoe.flags);
        QCOMPARE(now.firstName, jdoe.firstName);
        QVERIFY(ui->m_lineEditUserAdminPassword->text().isEmpty());
        if (cause == "file") {
            QVERIFY(QFile::remove(folder));
            QVERIFY(QDir().rename(moved, folder));
        } else {
            QCOMPARE(fileBytes(path), before);
        }
        full.reset();
        readOnly.reset();
        StartFolders::keepFolder(folder);
        QCOMPARE(fileBytes(path), before);
        // Once the folder takes writes again, what waited reaches the audit trail:
        // no claim among it.
        // A replay takes a few entries at a time: a loaded machine may need more than one.
        QTRY_VERIFY_WITH_TIMEOUT(ua->FlushAudit(), 10000);
        for (const char* claim : {"Change password", "Add new user", "access level", "Change first name"})
            QVERIFY2(!audit().contains(claim), qPrintable(audit()));
        CUserAdmin reread;
        QVERIFY(PasswordHash::verify(reread.activeUsers.at(1).password, "Pass99x"));
        QCOMPARE(reread.activeUsers.at(1).firstName, QString("J"));
    }

    // The list shown is read again where another window changed the record shown:
    // the change is refused and said, the other window's record shown.
    void recordChangedElsewhereIsRefusedAndShown()
    {
        ui->m_listWidgetUserAdminList->setCurrentRow(1);
        {
            CUserAdmin other;
            other.SetPassword(1, "Other1x");
            QVERIFY(other.SaveUA(other.usersFilePath));
        }
        MessageBoxDriver boxes;
        ui->m_lineEditUserAdminFirstName->setText("Jane");
        emit ui->m_lineEditUserAdminFirstName->editingFinished();
        QCOMPARE(boxes.texts, QStringList{"The user jdoe was changed elsewhere; the list is read again."});
        QCOMPARE(ui->m_lineEditUserAdminFirstName->text(), QString("J"));
        QVERIFY(PasswordHash::verify(ua->activeUsers.at(1).password, "Other1x"));
        QVERIFY(!audit().contains("Change first name"));
        // Its next change is made on what is stored now.
        boxes.clear();
        ui->m_lineEditUserAdminFirstName->setText("Jane");
        emit ui->m_lineEditUserAdminFirstName->editingFinished();
        QVERIFY(boxes.texts.isEmpty());
        CUserAdmin reread;
        QCOMPARE(reread.activeUsers.at(1).firstName, QString("Jane"));
        QVERIFY(PasswordHash::verify(reread.activeUsers.at(1).password, "Other1x"));
        QVERIFY(audit().contains("User: jdoe Change first name: J-->Jane"));
    }
};

BRELVANA_TEST(TestUserTabFailures)
#include "tst_usertabfailures.moc"
