// Server exchanges of a session that ends before their reply: the logout ends them,
// and a reply that comes after the next login is nobody's. Nothing of it is applied
// to a recording or the settings, written to a logger, shown or audited, whoever
// logs in next.
#include "calfixture.h"
#include "../mainwindow/quietwindow.h"

#include "calimage.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "cv7lcdmu.h"
#include "eventwaits.h"
#include "kitusers.h"
#include "logindriver.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "testhttpserver.h"
#include "ui_mainwindow.h"
#include "vendorserver.h"

#include <QStatusBar>

#include <algorithm>

#include <QFile>

namespace {
// The audit is read back by this date, so the clock has to be pinned to it before anything is
// logged.
const QDateTime kNow(QDate(2026, 3, 12), QTime(9, 30, 0));
const QString kPassword = QStringLiteral("Pass99x");

// A calibration file for the given serial with three temperature points and no humidity. Its
// sensorId has to equal the serial in the requested path for the file to count as that logger's
// own.
QByteArray calFile(const QString& sensor)
{
    return "[Settings]\nappVersion=1.26.01\nsensorId=" + sensor.toLatin1() +
           "\ncalDate=03/03/2025\ncalDue=03/03/2026\ncalNbPoint=3\n"
           "calRef0=0\ncalRef1=20\ncalRef2=40\ncalLogg0=0.1\ncalLogg1=20.2\ncalLogg2=40.3\n"
           "calCoeff0=0.001\ncalCoeff1=-0.02\ncalCoeff2=0.3\ncalNbPointHum=0\n";
}
}  // namespace

// The server lives as long as the class, while users and window are made anew for each test. A
// test can hold a path at the server, which keeps a request open for as long as the test needs to
// change the session around it.
class TestCalSession : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

    TestHttpServer server;

    // Compares the path alone, so a request to /update.php is found whatever its parameters are.
    // The later test reads the whole target instead, because there the serial matters.
    bool asked(const QByteArray& path) const
    {
        for (const RecordedRequest& r : server.requests())
            if (r.path == path)
                return true;
        return false;
    }
    // Runs the event loop until the application has dealt with its replies, and gives false after
    // 30 seconds. A reply still held at the server would keep this waiting, so it is called only
    // when none is held.
    bool repliesHandled()
    {
        return QTest::qWaitFor([this] { return testkit::repliesHandled(app); }, 30000);
    }

private slots:
    void initTestCase() { QVERIFY(server.start()); }
    void init()
    {
        Clock::pin(kNow);
        // The address must be set before the window opens, so that requests made at the start
        // already go to the test server.
        qputenv("BRELVANA_SERVER", server.baseUrl().toLatin1());
        server.clearReplies();
        QVERIFY(testkit::layOutUsers());
        CUserAdmin store;
        // The two users differ in the configure right and share a password, so a test can log in
        // either one by name alone.
        QVERIFY(testkit::addUser(&store, "viewer", kPassword, UserAdminFlagViewer));
        QVERIFY(testkit::addUser(&store, "cfg", kPassword, UserAdminFlagConfigure | UserAdminFlagViewer));
        testkit::LoginDriver::instance()->setUser();
        openQuietWindow();
        // Requests made while the window opened are finished first and then forgotten; otherwise
        // asked() could find one of them and take it for the request of the test.
        QVERIFY(repliesHandled());
        server.clearRequests();
    }
    void cleanup()
    {
        closeWindow();
        // A test may have named the next user, so the driver is put back before another test uses
        // it.
        testkit::LoginDriver::instance()->setUser();
        Clock::unpin();
        qunsetenv("BRELVANA_SERVER");
    }

    void replyAfterTheNextLoginIsDropped_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("next");
        // Five actions with two next users give ten rows. With cfg next, the right to configure is
        // there, so a dropped reply cannot be put down to a missing right.
        for (const char* action : {"calibration Get/Set/Configure", "calibration from the cloud",
                                   "calibration dates update", "firmware list", "update check"}) {
            for (const char* next : {"cfg", "viewer"})
                QTest::addRow("%s, next %s", action, next) << QString(action) << QString(next);
        }
    }
    void replyAfterTheNextLoginIsDropped()
    {
        QFETCH(QString, action);
        QFETCH(QString, next);
        CUserAdmin* ua = app->userAdmin;
        const QString data = calfixture::layOut(LoggerTypeV7LcdMu, "C800");
        app->Timer1Sec();
        QCOMPARE(app->loggerList.size(), 1);
        window->UpdateControls();
        const QByteArray calPath = "/Brelvana/calCert/C800.ini";
        const QByteArray updatePath = "/app/8ZavIrodu8/BrelvanaAdminUpdate.txt";
        const QByteArray listPath = "/Quelvo/firmware/v7LcdMuFirmware.txt";
        // All replies are prepared whichever action runs, and their contents differ from the state
        // before: three points, new dates, version 9.9. If one were applied, a comparison at the
        // end would show it.
        server.setReply(calPath, calFile("C800"));
        // The reply repeats the logger's own description, so that it fits the recording and is not
        // turned down for a mismatch.
        server.setReply("/update.php", "Desc=" + app->loggerList[0].strDescription.toLatin1() +
                                           " %&% CalDate=07-01-2025 %&% CalDue=07-01-2026");
        server.setReply(updatePath, "Ver=9.9.9\nA newer version\n");
        server.setReply(listPath, "v7LcdMu_9.9.vkx\n");
        QByteArray path;
        // The Get/Set/Configure sequence advances on this timer; a short interval keeps the test
        // quick.
        window->Dispatcher()->start(10);
        if (action == "calibration Get/Set/Configure") {
            path = calPath;
            // The hold has to be in place before the click, or the reply could arrive while the
            // first user is still logged in.
            server.hold(path);
            ui->m_pushButtonCalGetSetConf->click();
        } else if (action == "calibration from the cloud") {
            path = calPath;
            server.hold(path);
            ui->m_actionGetCalibrationFromCloud->trigger();
        } else if (action == "calibration dates update") {
            path = "/update.php";
            server.hold(path);
            ui->m_pushButtonCalDateUpdate->setEnabled(true);
            ui->m_pushButtonCalDateUpdate->click();
        } else if (action == "firmware list") {
            path = listPath;
            server.hold(path);
            // The firmware list is asked for directly from the application; the other four actions
            // go through their button or menu entry.
            QVERIFY(app->DownloadFromServer(ServerRequestTextV7LcdMu, VendorServer::url(QString::fromLatin1(path))));
        } else {
            path = updatePath;
            server.hold(path);
            ui->m_actionCheckForUpdates->trigger();
        }
        // The request must have reached the server before the logout. Otherwise there would be no
        // open exchange for the logout to end.
        QTRY_VERIFY_WITH_TIMEOUT(asked(path), 30000);

        // The user logs out; the next one logs in and has the same logger open.
        testkit::LoginDriver::instance()->setUser(next, kPassword);
        ui->m_actionUserAdminLogout->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(ua->LoggedUserName() == next && window->isVisible(), 30000);
        app->Timer1Sec();
        QCOMPARE(app->loggerList.size(), 1);
        // The snapshots are taken after the new login and download, so that changes those make
        // themselves are not counted against the late reply.
        const QByteArray volumeBefore = readFile(data);
        const settingStruct settingsBefore = app->setting;
        // The length of the audit so far; the text behind this position later is what the reply
        // added.
        const int auditBefore = ua->ReadAudit(kNow.date()).size();
        const QDate dueBefore = ui->m_dateEditConfCalDue->date();
        // Created just before the release, so it collects only boxes that appear from then on.
        MessageBoxDriver boxes;

        // The reply comes now, and the dispatcher and the one-second steps go on.
        server.release(path);
        QVERIFY(repliesHandled());
        // A reply could be stored and acted on at a later step. Three rounds of the one-second
        // work, each followed by a wait for replies, give it the chance to show.
        for (int i = 0; i < 3; ++i) {
            window->Timer1s();
            QVERIFY(repliesHandled());
        }
        // Zero is the calibration sequence at rest, so the comparisons below do not run in the
        // middle of one.
        QTRY_COMPARE(window->CalState(), 0);
        window->Dispatcher()->stop();

        QCOMPARE(boxes.texts, QStringList());
        const QString audit = ua->ReadAudit(kNow.date()).mid(auditBefore);
        QVERIFY2(audit.isEmpty(), qPrintable(audit));
        QCOMPARE(readFile(data), volumeBefore);
        const v7LcdMuImage& img = app->loggerList[0].m_v7LcdMu->image;
        // The volume's bytes were compared above; this looks at the image in memory, where a
        // calibration could have been set without being written.
        QVERIFY(!(img.intTemp.alarm & CalImage::Present));
        QCOMPARE(app->setting.calNbPoint, settingsBefore.calNbPoint);
        QCOMPARE(app->setting.sensorId, settingsBefore.sensorId);
        QCOMPARE(app->setting.calFileName, settingsBefore.calFileName);
        QCOMPARE(ui->m_dateEditConfCalDue->date(), dueBefore);
        // The texts and flags kept for server exchanges must be empty too, so that nothing is left
        // over for the new user's own requests.
        QVERIFY(app->serverText.isEmpty());
        QVERIFY(app->upgradeLines.isEmpty());
        QCOMPARE(app->serverFlags, quint32(0));
    }

    // The server is asked about the serial the logger answers to: a serial typed in the
    // configuration tab is nobody's until Configure writes it to the logger.
    void serverIsAskedAboutTheLoggersOwnSerial_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("sent");
        for (const char* action :
             {"calibration from the cloud", "calibration Get/Set/Configure", "certificate dates", "certificate dates update"})
            for (bool sent : {false, true})
                QTest::addRow("%s, %s", action, sent ? "edit sent by Configure" : "unsent edit")
                    << QString(action) << sent;
    }
    void serverIsAskedAboutTheLoggersOwnSerial()
    {
        QFETCH(QString, action);
        QFETCH(bool, sent);
        calfixture::layOut(LoggerTypeV7LcdMu, "C800");
        app->Timer1Sec();
        QCOMPARE(app->loggerList.size(), 1);
        window->UpdateControls();
        ui->m_lineEditConfDeviceSerial->setText("E900");
        // Setting the text from code does not emit editingFinished, so the signal that a user's
        // edit would give is sent by hand.
        emit ui->m_lineEditConfDeviceSerial->editingFinished();
        // Watching starts before Configure, because the message about the saved recording comes
        // during that call.
        QSignalSpy shown(window->statusBar(), &QStatusBar::messageChanged);
        if (sent)
            QVERIFY(window->ConfigureLogger(true));
        const QString expected = sent ? "E900" : "C800";
        const QString other = sent ? "C800" : "E900";
        // Both serials have a valid file at the server. A question about the wrong one would then
        // succeed and be seen in the targets, and not just end as a missing file.
        for (const QString& serial : {expected, other})
            server.setReply("/Brelvana/calCert/" + serial.toLatin1() + ".ini", calFile(serial));
        server.setReply("/update.php", "Desc=" + app->loggerList.at(0).strDescription.toLatin1() +
                                           " %&% CalDate=1-2-2026 %&% CalDue=1-2-2027");
        // Cleared after Configure, so that requests made during that call are not taken for those
        // of the action.
        server.clearRequests();
        QSignalSpy files(app, &CMainApp::CalibrationFileArrived);
        QSignalSpy dates(app, &CMainApp::CalibrationDatesArrived);
        QSignalSpy messages(app, &CMainApp::ServerMessage);
        MessageBoxDriver boxes;
        if (action == "calibration from the cloud")
            ui->m_actionGetCalibrationFromCloud->trigger();
        else if (action == "calibration Get/Set/Configure") {
            window->Dispatcher()->start(10);  // the sequence runs its steps on the window's timer
            ui->m_pushButtonCalGetSetConf->click();
        }
        else if (action == "certificate dates")
            window->GetCalibrationDates();
        else {
            ui->m_pushButtonCalDateUpdate->setEnabled(true);
            ui->m_pushButtonCalDateUpdate->click();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!server.requests().isEmpty(), 30000);
        QVERIFY(repliesHandled());
        window->Dispatcher()->stop();
        QByteArrayList targets;
        // Whole targets are collected, since a serial may stand in the path or among the
        // parameters. One search in the joined text then covers every request: the expected serial
        // must occur and the other must not occur anywhere.
        for (const RecordedRequest& r : server.requests())
            targets << r.target;
        const QByteArray all = targets.join(' ');
        QVERIFY2(all.contains(expected.toLatin1()) && !all.contains(other.toLatin1()), all.constData());
        // The replies about the logger's own serial are taken as the current recording's.
        QStringList said;
        for (const auto& m : messages)
            said << m.at(0).toString();
        QVERIFY2(!said.join('\n').contains("was not taken"), qPrintable(said.join('\n')));
        // The prefix matches both date actions, which end in a dates signal. The two others end in
        // a calibration file, whose serial must show up in the settings.
        if (action.startsWith("certificate dates")) {
            QTRY_VERIFY_WITH_TIMEOUT(dates.count() > 0, 30000);
        } else {
            QTRY_COMPARE(app->setting.sensorId, expected);
            QTRY_VERIFY_WITH_TIMEOUT(files.count() > 0, 30000);
        }
        // The recording Configure saved first is named as recorded, not by the edit.
        for (const auto& m : shown)
            if (m.at(0).toString().startsWith("The recording of "))
                QVERIFY2(m.at(0).toString().startsWith("The recording of C800 was saved"), qPrintable(m.at(0).toString()));
        if (action == "certificate dates update") {
            const QString updated = "Calibration Certificate Dates updated:" + expected;
            // The spy goes on collecting while the macro waits, so the search is repeated over a
            // growing list until the exact text turns up.
            QTRY_VERIFY_WITH_TIMEOUT(std::any_of(messages.cbegin(), messages.cend(),
                                                 [&](const QList<QVariant>& m) { return m.at(0).toString() == updated; }),
                                     30000);
        }
    }
};

BRELVANA_TEST(TestCalSession)
#include "tst_calsession.moc"
