// The end of a session: a logout (the time running out) that falls due inside another
// action's nested event loop waits for the top of the loop. The session's dialogs
// close as cancelled and store nothing, a logger write under the progress bar ends
// whole, and the template tab does not outlive the production it stood for.
#include "boxvolume.h"
#include "brelvanatest.h"
#include "clock.h"
#include "cmainapp.h"
#include "cproduction.h"
#include "cuseradmin.h"
#include "kitusers.h"
#include "logindriver.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "modaldriver.h"
#include "nestedevents.h"
#include "passwordhash.h"
#include "quietwindow.h"
#include "settingstruct.h"
#include "ui_mainwindow.h"
#include "../devices/filebytes.h"
#include "loggertype.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDirIterator>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

namespace {
const QDateTime kNow(QDate(2026, 3, 12), QTime(9, 30, 0));
const QString kPassword = QStringLiteral("Pass99x");

QString userFolder() { return testkit::home() + "/.QuelvoManagerUA"; }
QString settingsFolder() { return testkit::root() + "/config"; }

// Every file under a folder, by its path inside it, with its bytes.
QMap<QString, QByteArray> filesUnder(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[QDir(folder).relativeFilePath(path)] = readFile(path);
    }
    return files;
}

// The user folder after the logout: the same files, each byte-identical except the
// audit trail, which only grew by the logout's and the login's entries.
QString userFolderDifference(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after)
{
    if (before.keys() != after.keys())
        return "files " + QStringList(before.keys()).join(",") + " became " + QStringList(after.keys()).join(",");
    for (auto it = before.begin(); it != before.end(); ++it) {
        const QByteArray now = after.value(it.key());
        const bool audit = it.key().startsWith(".QuelvoManagerAudit");
        if (audit ? !now.startsWith(it.value()) : now != it.value())
            return it.key() + " changed";
    }
    return QString();
}

// Users the tests log in as, in the users file before any window is built.
void layOutUsers()
{
    QVERIFY(testkit::layOutUsers());
    CUserAdmin store;
    QVERIFY(testkit::addUser(&store, "viewer", kPassword, UserAdminFlagViewer));
    QVERIFY(testkit::addUser(&store, "cfg", kPassword, UserAdminFlagConfigure | UserAdminFlagViewer));
}

// The time-out runs out now: what the one-second poll does when the countdown ends.
void timeRunsOut(CUserAdmin* ua)
{
    ua->logoutRequest = true;
    ua->autoLogout = true;
}

QStringList visibleDialogs()
{
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(w) && w->isVisible())
            names << QString::fromLatin1(w->metaObject()->className());
    return names;
}
}  // namespace

// A dialog of an action that needs a right is open when the login time runs out, and
// another user logs in: the dialog is gone, nothing it held is stored.
class TestSessionEndDialogs : public QObject
{
    Q_OBJECT
    MainWindow* window = nullptr;
    CMainApp* app = nullptr;
    Ui::MainWindow* ui = nullptr;

    void fill(const QString& dialog, QDialog* d)
    {
        if (dialog == "preferences") {
            // What the Viewer of the report did: the user folder switched to a remote one.
            d->findChild<QRadioButton*>("m_radioButtonUARemote")->click();
            QLineEdit* path = d->findChild<QLineEdit*>("m_lineEditUARemotePath");
            path->setText(testkit::root() + "/remote");
            emit path->editingFinished();
            QLineEdit* home = d->findChild<QLineEdit*>("m_lineEditSettingsHomePath");
            home->setText(testkit::root() + "/elsewhere");
            emit home->editingFinished();
        } else if (auto* files = qobject_cast<QFileDialog*>(d)) {
            files->setDirectory(testkit::root() + "/backup");
        } else {
            for (QLineEdit* e : d->findChildren<QLineEdit*>())
                e->setText("Tpl123x");
        }
    }

    void trigger(const QString& dialog)
    {
        if (dialog == "preferences")
            ui->m_actionPreferences->trigger();
        else if (dialog == "backup folder")
            ui->m_actionUserAdminBackup->trigger();
        else if (dialog == "restore folder")
            ui->m_actionUserAdminRestore->trigger();
        else if (dialog.startsWith("template password"))
            ui->m_checkBoxTemplateButtonAdmin->click();
        else if (dialog == "template button")
            ui->m_pushButtonTemplateButtonEdit->click();
        else if (dialog == "configure question")
            QMetaObject::invokeMethod(window, "on_m_pushButtonConfigureLogger_clicked");
        else if (dialog == "firmware")
            ui->m_actionFirmware->trigger();
        else if (dialog == "remove disabled users") {
            QListWidget* list = ui->m_listWidgetUserAdminList;
            emit list->doubleClicked(list->model()->index(0, 0));
        }
    }

private slots:
    void init()
    {
        Clock::pin(kNow);
        testkit::clearVolumes();
        layOutUsers();
        QDir(testkit::root() + "/backup").removeRecursively();
        QDir().mkpath(testkit::root() + "/backup");
        testkit::LoginDriver::instance()->setUser();
        window = new MainWindow;
        app = window->App();
        ui = window->Form();
        // The logger poll and the countdown are still; the window's 10 ms timer runs.
        app->timer1Sec->stop();
        window->SecondTimer()->stop();
    }
    void cleanup()
    {
        delete window;
        window = nullptr;
        testkit::LoginDriver::instance()->setUser();
        Clock::unpin();
    }

    void closedAsCancelledAndNothingStored_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("shown");
        QTest::newRow("preferences") << "preferences" << "CSettings";
        QTest::newRow("backup folder") << "backup folder" << "QFileDialog";
        QTest::newRow("restore folder") << "restore folder" << "QFileDialog";
        QTest::newRow("first template password") << "template password, first" << "CPass";
        QTest::newRow("template password prompt") << "template password, asked" << "CPassAsk";
        QTest::newRow("template button") << "template button" << "CTemplateButton";
        QTest::newRow("remove disabled users") << "remove disabled users" << "QMessageBox";
        QTest::newRow("configure question") << "configure question" << "QMessageBox";
        QTest::newRow("firmware") << "firmware" << "CFirmware";
    }
    void closedAsCancelledAndNothingStored()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, shown);
        CUserAdmin* ua = app->userAdmin;
        settingStruct& s = app->setting;
        if (dialog == "restore folder") {
            // A backup whose users file lacks the two users added since: a restore
            // would take them away.
            CUserAdmin older;
            older.activeUsers.removeLast();
            older.activeUsers.removeLast();
            QVERIFY(older.SaveUA(testkit::root() + "/older.ua.bin"));
            QVERIFY(ua->Backup(testkit::root() + "/backup"));
            QVERIFY(QFile::remove(testkit::root() + "/backup/ua.bin"));
            QVERIFY(QFile::copy(testkit::root() + "/older.ua.bin", testkit::root() + "/backup/ua.bin"));
            QFile::remove(testkit::root() + "/backup/check.txt");
            int sum = 0;
            // The history of names given up is outside the sum, as the version before makes it.
            for (const QString& name : QDir(testkit::root() + "/backup").entryList(QDir::Files | QDir::Hidden))
                if (name != "given-up-names.bin")
                    sum += CUserAdmin::CalculateFileChecksum(testkit::root() + "/backup/" + name);
            QVERIFY(CUserAdmin::CreateChecksumFile(testkit::root() + "/backup/check.txt", ~sum));
            QVERIFY(ua->CheckRestoreIntegrity(testkit::root() + "/backup"));
        } else if (dialog == "template password, asked") {
            s.templateButtonPass = PasswordHash::make("Tpl123x", 1000);
            app->file->SaveSetting(&s);
        } else if (dialog == "template button") {
            s.templateButtonPass = PasswordHash::make("Tpl123x", 1000);
            templateButtonStruct& b = s.templateButtons[0];
            b.enabled = 1;
            b.caption = "Cold room";
            app->file->SaveSetting(&s);
            ui->m_checkBoxTemplateButtonAdmin->setChecked(true);
            window->UpdateTemplateButton(0);
            QCOMPARE(app->templateIndex, 0);
        } else if (dialog == "configure question" || dialog == "firmware") {
            QVERIFY(!layOutSampleLogger("D0000077").isEmpty());
            app->Timer1Sec();
            QCOMPARE(app->loggerList.size(), 1);
            window->UpdateControls();
            // A stop time alone: Configure asks first.
            window->UpdatingFlag() = true;
            ui->m_checkBoxConfStartTime->setChecked(false);
            ui->m_checkBoxConfStopTime->setChecked(true);
            ui->m_dateTimeEditConfStopTime->setDateTime(kNow.addDays(2));
            window->UpdatingFlag() = false;
        } else if (dialog == "remove disabled users") {
            userAdminStruct gone;
            gone.userName = "gone";
            gone.flags = qint16(UserAdminFlagDisabled | UserAdminFlagViewer);
            ua->disabledUsers.append(gone);
            QVERIFY(ua->SaveUA(ua->usersFilePath));
        }
        const auto users = filesUnder(userFolder());
        // Qt's own file dialog keeps its last folder there, not the program.
        auto programSettings = [] {
            auto files = filesUnder(settingsFolder());
            files.remove("QtProject.conf");
            return files;
        };
        const auto settings = programSettings();
        const auto backup = filesUnder(testkit::root() + "/backup");
        const auto volumes = filesUnder(testkit::volumes());
        const settingStruct before = s;
        const int disabledBefore = ua->disabledUsers.size();

        testkit::LoginDriver::instance()->setUser("viewer", kPassword);
        ModalDriver driver;
        driver.add([&](QDialog* d) {
            fill(dialog, d);
            timeRunsOut(ua);
        });
        trigger(dialog);
        QCOMPARE(driver.seen, QStringList{shown});
        QTRY_COMPARE_WITH_TIMEOUT(ua->LoggedUserName(), QString("viewer"), 20000);
        QCOMPARE(visibleDialogs(), QStringList());
        QVERIFY(window->isVisible());

        // Nothing of the dialog stands, in memory or in a file.
        QCOMPARE(s.modeRemoteFilePathUA, before.modeRemoteFilePathUA);
        QCOMPARE(s.filePathUA, before.filePathUA);
        QCOMPARE(s.HomePath, before.HomePath);
        QCOMPARE(s.templateButtonPass, before.templateButtonPass);
        QCOMPARE(s.templateButtons.value(0).caption, before.templateButtons.value(0).caption);
        QVERIFY(!ui->m_checkBoxTemplateButtonAdmin->isChecked());
        QCOMPARE(ua->disabledUsers.size(), disabledBefore);
        const QString difference = userFolderDifference(users, filesUnder(userFolder()));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QCOMPARE(programSettings(), settings);
        QCOMPARE(filesUnder(testkit::root() + "/backup"), backup);
        QCOMPARE(filesUnder(testkit::volumes()), volumes);
        QVERIFY(app->loggerList.isEmpty());
        // The restored file would have ended the program.
        QVERIFY(window->isVisible());

        // The next user has no right of the one before, and the trail says who did what.
        QVERIFY(!ua->IsCurrentUserAdmin());
        QVERIFY(!ui->m_actionPreferences->isEnabled());
        const QString audit = ua->ReadAudit(kNow.date());
        QVERIFY2(audit.endsWith("\nAuto Logout\n\n" + kNow.toString("dd/MM/yy hh:mm:ss")
                                + " - User: Test viewer\nLogin\n\n"),
                 qPrintable(audit));
        QVERIFY(!audit.contains("Remove diabled user"));
        QVERIFY(!audit.contains("Restore done"));
    }

    // The logout asked for from the menu while a message box of another action is
    // open waits in the same way, and the box's caller reads a cancel.
    void logoutActionUnderAMessageBox()
    {
        CUserAdmin* ua = app->userAdmin;
        testkit::LoginDriver::instance()->setUser("cfg", kPassword);
        QMessageBox::StandardButton answer = QMessageBox::Yes;
        QString userAtAnswer;
        QTimer::singleShot(0, window, [&] {
            answer = QMessageBox::question(window, "Brelvana Manager", "Go on?", QMessageBox::Yes | QMessageBox::No,
                                           QMessageBox::Yes);
            userAtAnswer = ua->LoggedUserName();
        });
        // The logout is chosen while the box waits.
        bool chosen = false;
        QTimer menu;
        connect(&menu, &QTimer::timeout, window, [&] {
            if (!chosen && qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                chosen = true;
                ui->m_actionUserAdminLogout->trigger();
            }
        });
        menu.start(20);
        QTRY_COMPARE_WITH_TIMEOUT(ua->LoggedUserName(), QString("cfg"), 20000);
        QVERIFY(chosen);
        QCOMPARE(answer, QMessageBox::No);
        // The box's caller went on in the session that opened it.
        QCOMPARE(userAtAnswer, QString("admin"));
        QVERIFY(ua->ReadAudit(kNow.date()).endsWith("User: Test cfg\nLogin\n\n"));
    }
};

// The login time runs out while Configure shows its progress: the logger is written
// whole for the user who configured, and only then does the session end.
class TestSessionEndConfigure : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

private slots:
    void init()
    {
        Clock::pin(kNow);
        layOutUsers();
        testkit::LoginDriver::instance()->setUser("cfg", kPassword);
        openQuietWindow();
        app->setting.timeZone = "UTC";
    }
    void cleanup()
    {
        closeWindow();
        testkit::LoginDriver::instance()->setUser();
        Clock::unpin();
    }

    void configureEndsWholeFirst_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("multi-sensor LCD") << int(LoggerTypeV7LcdMu);
        QTest::newRow("single-sensor LCD") << int(LoggerTypeV7Lcd);
        QTest::newRow("multi-use") << int(LoggerTypeV7Mu);
        QTest::newRow("box") << int(LoggerTypeKPod);
    }
    void configureEndsWholeFirst()
    {
        QFETCH(int, type);
        QString data;
        if (type == LoggerTypeKPod) {
            data = BoxVolume::layOut(testkit::volumes(), sampleBox("UG000777"));
        } else {
            LoggerVolume::Params p;
            p.serial = "C0000042";
            p.temperatures = {20.5, 21.0, 21.5, 22.0};
            p.label = type == LoggerTypeV7LcdMu ? "v7LcdMu" : type == LoggerTypeV7Lcd ? "v7Lcd" : "v7Mu";
            p.model = type == LoggerTypeV7LcdMu ? "v7LcdMuH" : type == LoggerTypeV7Lcd ? "Solvan" : "v7MuH";
            if (type != LoggerTypeV7Lcd)
                p.humidities = {40, 41, 42, 43};
            p.hardware = type == LoggerTypeV7Lcd ? 4 : p.hardware;
            data = LoggerVolume::layOut(testkit::volumes(), p);
        }
        QVERIFY(!data.isEmpty());
        app->Timer1Sec();
        QCOMPARE(app->loggerList.size(), 1);
        window->UpdateControls();
        ui->m_checkBoxConfStartTime->setChecked(false);
        ui->m_checkBoxConfStopTime->setChecked(false);
        ui->m_lineEditConfDeviceDescription->setText("Session end");
        const QString serial = app->loggerList.first().strSerial;
        const QByteArray before = readFile(data);

        CUserAdmin* ua = app->userAdmin;
        QCOMPARE(ua->LoggedUserName(), QString("cfg"));
        testkit::LoginDriver::instance()->setUser("viewer", kPassword);
        // The time runs out while the bar shows a quarter, and the 10 ms tick runs in
        // the events the bar lets through.
        bool armed = false, tickedInside = false;
        connect(window->ProgressBar(), &QProgressBar::valueChanged, window, [&](int value) {
            if (value != 25 || armed)
                return;
            armed = true;
            timeRunsOut(ua);
            window->Dispatcher()->start(0);
        });
        connect(window->Dispatcher(), &QTimer::timeout, window, [&] {
            if (NestedEventScope::Depth() > 0 && ua->logoutRequest && ua->LoggedUserName() == "cfg")
                tickedInside = true;
        });
        const bool configured = window->ConfigureLogger(true);
        window->Dispatcher()->stop();
        QVERIFY(armed);
        QVERIFY(tickedInside);
        QVERIFY(configured);

        // The new header whole, the recorded words as they were, and still the same
        // session while the write ran.
        const QByteArray after = readFile(data);
        QCOMPARE(after.size(), before.size());
        QVERIFY(after != before);
        QVERIFY(after.indexOf("Session end") > 0);
        QCOMPARE(ua->LoggedUserName(), QString("cfg"));
        QCOMPARE(app->loggerList.size(), 1);

        // Back at the top of the loop the session ends, then the next user logs in.
        window->Timer();
        QCOMPARE(ua->LoggedUserName(), QString("viewer"));
        QVERIFY(app->loggerList.isEmpty());
        const QString audit = ua->ReadAudit(kNow.date());
        const QString stamp = kNow.toString("dd/MM/yy hh:mm:ss");
        // The Configure entry names what changed, the description among it; then the
        // session's end and the next login.
        const QString ending = "\n\n" + stamp + " - User: Test cfg\nAuto Logout\n\n" + stamp
            + " - User: Test viewer\nLogin\n\n";
        QVERIFY2(audit.endsWith(ending), qPrintable(audit));
        const QString entries = audit.left(audit.size() - ending.size());
        const QString configure = stamp + " - User: Test cfg\nConfigure: " + serial + ": ";
        const int at = entries.lastIndexOf(configure);
        QVERIFY2(at >= 0, qPrintable(audit));
        const QString entry = entries.mid(at + configure.size());
        QVERIFY2(!entry.contains("\n\n") && entry.contains("description:") && entry.contains("\"Session end\""),
                 qPrintable(audit));
    }
};

// The template tab after a logout shows what production does: nothing selected,
// "Select a Template", and a logger plugged in next is left as it is; the status bar
// says why.
class TestSessionEndTemplate : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

    QPushButton* button(int n) { return window->findChild<QPushButton*>(QString("m_pushButtonTemplate_%1").arg(n)); }

private slots:
    void init()
    {
        Clock::pin(kNow);
        layOutUsers();
        testkit::LoginDriver::instance()->setUser();
        openQuietWindow();
    }
    void cleanup()
    {
        closeWindow();
        testkit::LoginDriver::instance()->setUser();
        Clock::unpin();
    }

    void tabFollowsProductionAtLogout_data()
    {
        QTest::addColumn<QString>("next");
        QTest::newRow("the same administrator") << "admin";
        QTest::newRow("a user who may configure") << "cfg";
        QTest::newRow("a viewer") << "viewer";
    }
    void tabFollowsProductionAtLogout()
    {
        QFETCH(QString, next);
        settingStruct& s = app->setting;
        const QString root = testkit::root() + "/templates";
        QDir(root).removeRecursively();
        LoggerVolume::Params t;
        t.label = "v7LcdMu";
        t.model = "v7LcdMuH";
        t.serial = "T0000001";
        t.description = "Fridge line";
        t.temperatures = {20.5, 21.0};
        t.humidities = {40.0, 41.0};
        while (s.templateButtons.isEmpty())
            s.templateButtons.append(templateButtonStruct());
        templateButtonStruct& b = s.templateButtons[0];
        b.enabled = 1;
        b.caption = "Fridge";
        b.templateFile = LoggerVolume::layOut(root, t);
        QVERIFY(!b.templateFile.isEmpty());
        ui->m_tabWidget->setCurrentWidget(ui->m_tabTemplate);
        window->UpdateTemplateButton(-1);
        button(1)->click();
        QCOMPARE(ui->m_labelTemplateButtonInfo->text(), QString("Ready: Connect a v7LcdMu..."));
        QVERIFY(s.prodStatus & ProdEnable);

        // The time runs out; the next user logs in.
        testkit::LoginDriver::instance()->setUser(next, next == "admin" ? testkit::kAdminPassword : kPassword);
        CUserAdmin* ua = app->userAdmin;
        ua->countdownSeconds = 1;
        app->Timer1Sec();
        QVERIFY(ua->logoutRequest && ua->autoLogout);
        window->Timer();
        QCOMPARE(ua->LoggedUserName(), next);

        // The tab and the store agree with production: off.
        QCOMPARE(app->templateIndex, -1);
        QVERIFY(!button(1)->isChecked());
        QCOMPARE(ui->m_labelTemplateButtonInfo->text(), QString("Select a Template"));
        QVERIFY(!(s.prodStatus & ProdEnable));
        QVERIFY(!(stored().prodStatus & ProdEnable));
        QVERIFY(!ui->m_checkBoxProdStressTestEnable->isChecked());
        QVERIFY2(window->statusBar()->currentMessage().startsWith("Production was switched off at the logout"),
                 qPrintable(window->statusBar()->currentMessage()));

        // A logger plugged in now is left as it is, as the tab says.
        const QString data = layOutSampleLogger("S0000009");
        QVERIFY(!data.isEmpty());
        const QByteArray before = readFile(data);
        for (int i = 0; i < 40; ++i) {
            app->Timer1Sec();
            app->production->Process(0);
            window->Timer();
        }
        QCOMPARE(app->production->CurrentStep(), 0);
        QCOMPARE(readFile(data), before);
        QVERIFY(!QFile::exists(testkit::home() + "/temp.pdf"));
    }
};

// In the running program (its event loop started) the next login after a logout
// shows the window again and the program goes on: closing the login box, the last
// window open while the main window is hidden, does not end it.
class TestSessionEndRelogin : public QObject
{
    Q_OBJECT
private slots:
    void programGoesOnAfterTheNextLogin()
    {
        Clock::pin(kNow);
        layOutUsers();
        testkit::LoginDriver::instance()->setUser();
        MainWindow window;
        window.App()->timer1Sec->stop();
        testkit::LoginDriver::instance()->setUser("viewer", kPassword);
        QTimer::singleShot(0, &window, [&] { window.Form()->m_actionUserAdminLogout->trigger(); });
        QTimer watch;
        connect(&watch, &QTimer::timeout, &window, [&] {
            if (window.App()->userAdmin->LoggedUserName() == "viewer" && window.isVisible())
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(42); });
        });
        watch.start(50);
        QTimer::singleShot(60000, qApp, [] { QCoreApplication::exit(7); });
        QCOMPARE(QCoreApplication::exec(), 42);
        QVERIFY(window.isVisible());
        Clock::unpin();
    }
};

BRELVANA_TEST(TestSessionEndDialogs)
BRELVANA_TEST(TestSessionEndRelogin)
BRELVANA_TEST(TestSessionEndConfigure)
BRELVANA_TEST(TestSessionEndTemplate)
#include "tst_sessionend.moc"
