// The main window's deferred work: the 10 ms dispatcher with the logger password
// prompt, the calibration sequence, the status bar's progress countdown and the
// home page address.
#include "brelvanatest.h"
#include "quietwindow.h"
#include "boxvolume.h"
#include "cmainapp.h"
#include "cfile.h"
#include "chomewebview.h"
#include "cuseradmin.h"
#include "../devices/filebytes.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "modaldriver.h"
#include "ui_mainwindow.h"
#include "vendorserver.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTcpServer>
#include <QTextDocument>
#include <QTranslator>
#include <QTreeWidget>
#include <cstdio>


class TestMainWindowTimers : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

private slots:
    void init() { openQuietWindow(); }
    void cleanup() { closeWindow(); }

    // A box logger with a password: the refresh waits for the prompt, asked once.
    void passwordPrompt_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("kept");
        QTest::newRow("right password") << "s3cret" << false << true;
        QTest::newRow("wrong password") << "s3cre" << false << false;
        QTest::newRow("prompt closed") << "" << true << false;
    }
    void passwordPrompt()
    {
        QFETCH(QString, typed);
        QFETCH(bool, cancel);
        QFETCH(bool, kept);
        QVERIFY(!layOutProtectedBox("UG000777", "s3cret").isEmpty());
        app->Timer1Sec();
        // Held for its password: not open, nothing of it refreshed.
        QVERIFY(app->loggerList.isEmpty());
        QCOMPARE(window->PasswordHolder().PasswordHeld().size(), 1);
        QVERIFY(window->AskPasswordRequest());
        QVERIFY(!window->RefreshRequest());

        ModalDriver driver;
        int treeItemsDuringPrompt = -1;
        driver.answerPassword(typed, cancel, [&] { treeItemsDuringPrompt = ui->m_treeWidgetLogger->topLevelItemCount(); });
        window->Timer();
        QCOMPARE(driver.seen, QStringList{"CPassAsk"});
        QCOMPARE(treeItemsDuringPrompt, 0);
        QVERIFY(!window->AskPasswordRequest());
        QVERIFY(!window->RefreshRequest());
        QCOMPARE(ui->m_lineEditConfPassword->echoMode(), QLineEdit::Password);
        if (kept) {
            QCOMPARE(app->loggerList.size(), 1);
            QCOMPARE(ui->m_treeWidgetLogger->topLevelItemCount(), 1);
            QCOMPARE(ui->m_lineEditConfPassword->text(), QString("s3cret"));
        } else {
            QVERIFY(app->loggerList.isEmpty());
            QCOMPARE(app->currentLogger, -1);
            QCOMPARE(ui->m_treeWidgetLogger->topLevelItemCount(), 0);
            QVERIFY(ui->m_lineEditConfPassword->text().isEmpty());
            QVERIFY2(window->statusBar()->currentMessage().contains("UG000777"),
                     qPrintable(window->statusBar()->currentMessage()));
        }
        // Neither the next ticks nor the next polls ask again while the logger stays.
        for (int i = 0; i < 3; ++i) {
            app->Timer1Sec();
            window->Timer();
        }
        QCOMPARE(driver.seen, QStringList{"CPassAsk"});
        QCOMPARE(app->loggerList.size(), kept ? 1 : 0);
    }

    // A refused logger unplugged and plugged in again is asked for once more.
    void refusedLoggerAskedAgainAfterReplug()
    {
        const QString path = layOutProtectedBox("UG000778", "s3cret");
        app->Timer1Sec();
        ModalDriver driver;
        window->Timer();
        QVERIFY(app->loggerList.isEmpty());
        const QByteArray data = readFile(path);
        QVERIFY(QFile::remove(path));
        app->Timer1Sec();
        QVERIFY(writeFile(path, data));
        app->Timer1Sec();
        QCOMPARE(window->PasswordHolder().PasswordHeld().size(), 1);
        QVERIFY(window->AskPasswordRequest());
        window->Timer();
        QCOMPARE(driver.seen, QStringList({"CPassAsk", "CPassAsk"}));
    }

    // Requests set before one tick all run in it, in their order: the prompt before the
    // refresh, the refresh before the automatic saving, the calibration sequence after
    // it and the logout last.
    void requestsOfOneTickRunInOrder()
    {
        QVERIFY(!layOutProtectedBox("UG000779", "s3cret").isEmpty());
        app->Timer1Sec();
        app->setting.HomePath = testkit::root() + "/no/such/home";
        app->setting.subFolder = 0;
        window->MaxDurationRequest() = true;
        window->CalState() = 10;
        app->userAdmin->logoutRequest = true;

        ModalDriver driver;
        int treeAtPrompt = -1, treeAtWarning = -1, calStateAtWarning = -1;
        bool logoutPendingAtWarning = false;
        QString warning;
        driver.answerPassword("s3cret", false, [&] { treeAtPrompt = ui->m_treeWidgetLogger->topLevelItemCount(); });
        driver.add([&](QDialog* d) {
            warning = static_cast<QMessageBox*>(d)->text();
            treeAtWarning = ui->m_treeWidgetLogger->topLevelItemCount();
            calStateAtWarning = window->CalState();
            logoutPendingAtWarning = app->userAdmin->logoutRequest;
            d->reject();
        });
        window->Timer();
        QCOMPARE(driver.seen, QStringList({"CPassAsk", "QMessageBox"}));
        QCOMPARE(treeAtPrompt, 0);
        QCOMPARE(treeAtWarning, 1);
        QCOMPARE(warning, "This home path doesn't exist: " + app->setting.HomePath);
        QCOMPARE(calStateAtWarning, 10);
        QVERIFY(logoutPendingAtWarning);
        // Every request was served in that one tick; the logout closed the recordings,
        // ended the calibration sequence, and the kit's login driver logged the
        // administrator in again.
        QVERIFY(!window->AskPasswordRequest() && !window->RefreshRequest() && !window->MaxDurationRequest());
        QVERIFY(!window->AdjustRequest() && !window->AutoSaveRequest());
        // The logout, last in the tick, ended the calibration sequence.
        QCOMPARE(window->CalState(), 0);
        QVERIFY(!app->userAdmin->logoutRequest);
        QVERIFY(app->loggerList.isEmpty());
        QCOMPARE(app->userAdmin->loggedUser, 0);
    }

    // With the timers running, a missing home folder is reported once and nothing is
    // written, however many ticks run while the warning is open.
    void missingHomeWarnedOnceWithTimersRunning()
    {
        QVERIFY(!layOutSampleLogger("D0000021").isEmpty());
        app->setting.HomePath = testkit::root() + "/gone/home";
        app->setting.subFolder = 0;
        app->setting.automtion = 0x02;
        // Ticks are waited for, not timed: a busy machine runs fewer in a given time.
        int windowTicks = 0, pollTicks = 0;
        bool waitedOverPolls = false;
        QObject counting;
        QObject::connect(window->Dispatcher(), &QTimer::timeout, &counting, [&] { ++windowTicks; });
        QObject::connect(app->timer1Sec, &QTimer::timeout, &counting, [&] { ++pollTicks; });
        ModalDriver driver;
        driver.add([&](QDialog* d) {
            // The warning stays open over two polls (the window's own timer waits under it).
            const int polls = pollTicks;
            waitedOverPolls = QTest::qWaitFor([&] { return pollTicks >= polls + 2; }, 30000);
            d->reject();
        });
        window->Dispatcher()->start();
        app->timer1Sec->start();
        QTRY_COMPARE(app->loggerList.size(), 1);
        QTRY_COMPARE(driver.seen.size(), 1);
        QVERIFY(waitedOverPolls);
        // Then more polls, each of which could ask the window to warn again; the window's
        // own timer runs only when asked, so the polls are what is counted.
        const int pollBefore = pollTicks;
        QTRY_VERIFY(pollTicks >= pollBefore + 3);
        QVERIFY(windowTicks > 0);
        window->Dispatcher()->stop();
        app->timer1Sec->stop();
        QCOMPARE(driver.seen, QStringList{"QMessageBox"});
        QVERIFY(!QFileInfo::exists(testkit::root() + "/gone"));
    }

    // Calibration get-set-configure: 10 asks for the file, 20 waits while the request
    // is pending, then sets and configures only when a file was loaded (its name set).
    void calibrationSequence_data()
    {
        QTest::addColumn<QString>("arrived");
        QTest::newRow("no file") << QString();
        QTest::newRow("file arrived") << QString("D0000022.ini");
    }
    void calibrationSequence()
    {
        QFETCH(QString, arrived);
        QVERIFY(!layOutSampleLogger("D0000022").isEmpty());
        app->Timer1Sec();
        window->Timer();
        QCOMPARE(app->currentLogger, 0);
        ui->m_pushButtonCalSet->setChecked(false);
        window->CalState() = 10;
        window->Timer();
        QCOMPARE(window->CalState(), 20);
        // The request for the file went out and is pending.
        QVERIFY(app->serverFlags & ServerFlagCalFile);
        window->Timer();
        window->Timer();
        QCOMPARE(window->CalState(), 20);
        app->setting.calFileName = arrived;
        app->serverFlags &= ~quint32(ServerFlagCalFile);
        window->Timer();
        QCOMPARE(window->CalState(), 0);
        QCOMPARE(ui->m_pushButtonCalSet->isChecked(), !arrived.isEmpty());
    }

    void statusBarStyle_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("style");
        QTest::newRow("running") << 50 << " QProgressBar::chunk { background: red; }";
        QTest::newRow("complete") << 100 << " QProgressBar::chunk { background: rgb(0,200,0); }";
        QTest::newRow("idle") << 0 << "";
        QTest::newRow("above 100") << 150 << "";
    }
    void statusBarStyle()
    {
        QFETCH(int, percent);
        QFETCH(QString, style);
        window->ProgressCountdown() = 7;
        window->ShowStatusBar(percent, 0);
        QCOMPARE(window->ProgressBar()->styleSheet(), style);
        if (percent <= 100)
            QCOMPARE(window->ProgressBar()->value(), percent);
        QCOMPARE(window->ProgressCountdown(), 7);
    }

    // An operation started with ShowStatusBar(p, 4) announces itself done four seconds
    // later; the announcement holds while the logger is plugged in and goes with it.
    void progressCountdown_data()
    {
        QTest::addColumn<bool>("force");
        QTest::addColumn<int>("ticksBefore");
        QTest::newRow("four seconds") << false << 3;
        QTest::newRow("forced") << true << 0;
    }
    void progressCountdown()
    {
        QFETCH(bool, force);
        QFETCH(int, ticksBefore);
        const QString data = layOutSampleLogger("D0000023");
        QVERIFY(!data.isEmpty());
        app->Timer1Sec();
        window->Timer();
        QVERIFY(app->loggerList.at(0).nbRec != 0);
        window->ShowStatusBar(40, 4);
        for (int i = 0; i < ticksBefore; ++i) {
            window->ManageStatusProgressBar(false);
            QCOMPARE(window->ProgressBar()->value(), 40);
        }
        QVERIFY(!window->RefreshRequest());
        window->ManageStatusProgressBar(force);
        QCOMPARE(window->ProgressBar()->value(), 100);
        QCOMPARE(window->ProgressBar()->format(), QString("Ready, please disconnect logger: v7LcdMuH"));
        QCOMPARE(app->loggerList.at(0).nbRec, quint32(0));
        QVERIFY(window->RefreshRequest());
        QCOMPARE(window->ProgressCountdown(), 5);
        // Later the bar is found complete: while the logger stays plugged in it keeps
        // saying so, and nothing more is done.
        window->RefreshRequest() = false;
        for (int i = 0; i < 8; ++i)
            window->ManageStatusProgressBar(false);
        QVERIFY(!window->RefreshRequest());
        QCOMPARE(window->ProgressBar()->value(), 100);
        QCOMPARE(window->ProgressBar()->format(), QString("Ready, please disconnect logger: v7LcdMuH"));
        QCOMPARE(app->loggerList.at(0).nbRec, quint32(0));
        // Unplugged: the next second clears the bar, and the countdown ends.
        QVERIFY(QDir(QFileInfo(data).path()).removeRecursively());
        app->Timer1Sec();
        window->Timer();
        window->ManageStatusProgressBar(false);
        QVERIFY(!window->RefreshRequest());
        QCOMPARE(window->ProgressBar()->value(), 0);
        QVERIFY2(window->ProgressBar()->format().isEmpty(), qPrintable(window->ProgressBar()->format()));
        QCOMPARE(window->ProgressCountdown(), 0);
    }

    void progressWithoutRecordingOrCompleteDoesNothing()
    {
        window->ShowStatusBar(30, 1);
        window->ManageStatusProgressBar(false);
        QCOMPARE(window->ProgressBar()->value(), 30);
        QVERIFY(window->ProgressBar()->format() != QString("Ready, please disconnect logger: "));

        QVERIFY(!layOutSampleLogger("D0000024").isEmpty());
        app->Timer1Sec();
        window->Timer();
        window->ShowStatusBar(100, 0);
        window->ManageStatusProgressBar(true);
        QVERIFY(!window->RefreshRequest());
        QVERIFY(app->loggerList.at(0).nbRec != 0);
    }

    // The countdown belongs to the recording it was started for: once that one is
    // closed the bar only completes.
    void progressOfClosedRecordingOnlyCompletes()
    {
        QVERIFY(!layOutSampleLogger("D0000025").isEmpty());
        app->Timer1Sec();
        window->Timer();
        QVERIFY(!layOutProtectedBox("UG000780", "").isEmpty());
        app->Timer1Sec();
        window->Timer();
        QCOMPARE(app->loggerList.size(), 2);
        QCOMPARE(app->currentLogger, 1);
        window->ShowStatusBar(20, 2);
        ui->m_actionCloseCurrentFile->trigger();
        QCOMPARE(app->loggerList.size(), 1);
        QCOMPARE(app->currentLogger, 0);
        window->ManageStatusProgressBar(false);
        window->ManageStatusProgressBar(false);
        QCOMPARE(window->ProgressBar()->value(), 100);
        QVERIFY(!window->ProgressBar()->format().contains("disconnect"));
        QVERIFY(app->loggerList.at(0).nbRec != 0);
        QVERIFY(!window->RefreshRequest());
    }

    // Offline, the Home tab shows a page of the program's own in the interface language
    // with the address that could not be reached, in place of the engine's error page;
    // "Try again" loads the address again.
    void homePageUnreachable_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("heading");
        QTest::newRow("English") << "" << "The Brelvana home page cannot be reached";
        QTest::newRow("German") << "de" << QString::fromUtf8("Die Startseite von Brelvana ist nicht erreichbar");
        QTest::newRow("Japanese") << "jp" << QString::fromUtf8("Brelvana のホームページに接続できません");
    }
    void homePageUnreachable()
    {
        QFETCH(QString, language);
        QFETCH(QString, heading);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(":/Lang/QuelvoManager_" + language + ".qm"));
            QCoreApplication::installTranslator(&translator);
        }
        // A port nobody listens on.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QString server = QString("http://127.0.0.1:%1").arg(closed.serverPort());
        closed.close();
        app->setting.flagAutoUpgradeDisable = false;
        app->file->SaveSetting(&app->setting);
        qputenv("BRELVANA_SERVER", server.toLatin1());
        {
            MainWindow home;
            CHomeWebView* view = home.Form()->m_widgetWebHome;
            QCOMPARE(view->url(), QUrl(server + "/"));
            QVERIFY(!view->showsUnreachablePage());
            // What the web engine reports when the address cannot be reached.
            view->LoadFinished(false);
            QVERIFY(view->showsUnreachablePage());
            QCOMPARE(view->unreachableAddress(), QUrl(server + "/"));
            auto* page = view->findChild<QLabel*>("m_labelHomeOwnPage");
            QVERIFY(page && !page->isHidden());
            QCOMPARE(page->text(), view->shownOwnPage());
            QTextDocument shown;
            shown.setHtml(page->text());
            const QString text = shown.toPlainText();
            QVERIFY2(text.contains(heading), qPrintable(text));
            QVERIFY2(text.contains(server + "/"), qPrintable(text));
            QVERIFY2(!text.contains("ERR_") && !text.contains("This site can"), qPrintable(text));
            if (!language.isEmpty())
                QVERIFY2(!text.contains("could not be loaded"), qPrintable(text));

            emit page->linkActivated(server + "/");
            QVERIFY(!view->showsUnreachablePage());
            QVERIFY(page->isHidden());
            QCOMPARE(view->url(), QUrl(server + "/"));
        }
        qunsetenv("BRELVANA_SERVER");
        QCoreApplication::removeTranslator(&translator);
    }

    void homePageAddress_data()
    {
        QTest::addColumn<QString>("urlFile");
        QTest::addColumn<bool>("taken");
        QTest::newRow("https address") << "https://example.org/home\n" << true;
        QTest::newRow("http address") << "http://example.org" << true;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no scheme") << "example.org/home" << false;
    }
    void homePageAddress()
    {
        QFETCH(QString, urlFile);
        QFETCH(bool, taken);
        const QUrl url = MainWindow::HomePageAddress(urlFile);
        QCOMPARE(url, taken ? QUrl(urlFile.trimmed()) : QUrl(VendorServer::url("/")));
    }

    // "url.txt" is read beside the program only: one in the folder the program is started
    // from, which anyone may choose, is never shown. Each row starts a copy of this test
    // program in a folder of its own, started from another folder.
    void homePageFileIsReadBesideTheProgramOnly_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("beside the program") << "program";
        QTest::newRow("in the working folder") << "working";
    }
    void homePageFileIsReadBesideTheProgramOnly()
    {
        if (qEnvironmentVariableIsSet("BRELVANA_HOME_PAGE_CHILD")) {
            std::printf("home page: %s\n", qPrintable(ui->m_widgetWebHome->url().toString()));
            std::fflush(stdout);
            return;
        }
        QFETCH(QString, where);
        const QString program = testkit::root() + "/program", working = testkit::root() + "/working";
        QDir(program).removeRecursively();
        QDir(working).removeRecursively();
        QVERIFY(QDir().mkpath(program) && QDir().mkpath(working));
        const QString copy = program + "/" + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        const QByteArray planted = "http://127.0.0.1:9/planted";
        QFile url((where == "program" ? program : working) + "/url.txt");
        QVERIFY(url.open(QIODevice::WriteOnly) && url.write(planted) == planted.size());
        url.close();

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("BRELVANA_HOME_PAGE_CHILD", "1");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        child.setProcessEnvironment(env);
        child.setWorkingDirectory(working);
        child.start(copy, {"TestMainWindowTimers", "homePageFileIsReadBesideTheProgramOnly:beside the program"});
        QVERIFY(child.waitForFinished(300000));
        const QByteArray out = child.readAllStandardOutput();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, out.constData());
        const QByteArray shown = where == "program" ? planted : VendorServer::url("/").toUtf8();
        QVERIFY2(out.contains("home page: " + shown + "\n"), out.constData());
    }
};

BRELVANA_TEST(TestMainWindowTimers)
#include "tst_mainwindowtimers.moc"
