/*
 * Drives the main window against a local HTTP server that stands in for the vendor server, with
 * logger volumes laid out on disk. A typical test lays out a volume, lets download() read it, sets
 * the server's reply and then triggers a button, menu action or window method. The outcome is read
 * from the recorded requests, the status bar, the settings, the logger image in memory and the
 * bytes of the volume file. init() and cleanup() wrap every test, so the window, pinned clock and
 * environment variable belong to one test, while the server is shared.
 */
#include "calfixture.h"
#include "../mainwindow/quietwindow.h"

#include "calimage.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "eventwaits.h"
#include "filedialogdriver.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "simplecrypt.h"
#include "testhttpserver.h"
#include "ui_mainwindow.h"
#include "urlopener.h"

#include <QFile>
#include <QStatusBar>
#include <QUrl>
#include <QtEndian>
#include <cstring>

namespace {
// The bytes are first read as a little-endian integer, so the result does not depend on the host's
// byte order. The memcpy then turns the bits into a float without breaking the aliasing rules.
// Nothing checks the range: offset + 4 must lie within the array.
float f32At(const QByteArray& bytes, int offset)
{
    const quint32 bits = qFromLittleEndian<quint32>(bytes.constData() + offset);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}
// The query of a sealed update request, opened.
QString openSealed(const QByteArray& query)
{
    // A query of another form gives an empty string, which then fails the caller's comparison with
    // the expected plain text.
    if (!query.startsWith("set="))
        return QString();
    // mid(4) drops "set=". A '+' of the sealed text travels as the marker %PLUS%, which is put
    // back after the percent-decoding, because the cipher needs its exact text.
    QString sealed = QUrl::fromPercentEncoding(query.mid(4));
    sealed.replace("%PLUS%", "+");
    SimpleCrypt crypt(BRELVANA_CIPHER_KEY);
    return crypt.decryptToString(sealed);
}
// Builds the served file: three temperature points, no humidity points. The sensor must match the
// logger for the file to be taken, and coeff0 is open so that a row can pass "nan" and have the
// file refused.
QByteArray calFile(const QString& sensor, const QByteArray& coeff0 = "0.001")
{
    return "[Settings]\nappVersion=1.26.01\nsensorId=" + sensor.toLatin1() +
           "\ncalDate=03/03/2025\ncalDue=03/03/2026\ncalNbPoint=3\n"
           "calRef0=0\ncalRef1=20\ncalRef2=40\ncalLogg0=0.1\ncalLogg1=20.2\ncalLogg2=40.3\n"
           "calCoeff0=" + coeff0 + "\ncalCoeff1=-0.02\ncalCoeff2=0.3\ncalNbPointHum=0\n";
}
}  // namespace

// The calibration certificate service seen from the main window: dates, date updates,
// calibration files from the server, Get/Set/Configure on a real logger volume.
class TestCalCert : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

    TestHttpServer server;

    // One application tick picks up the volume. The result is true only for exactly one recording
    // that is also the current one, so a test with two volumes lays out the second after this
    // call.
    bool download()
    {
        app->Timer1Sec();
        return app->loggerList.size() == 1 && app->currentLogger == 0;
    }
    // Valid only after download() has returned true, as the index is not checked. It stays on the
    // first recording even when another one becomes current.
    loggerStruct& rec() { return app->loggerList[0]; }
    QString status() const { return window->statusBar()->currentMessage(); }
    bool asked(const QByteArray& path) const
    {
        for (const RecordedRequest& r : server.requests())
            if (r.path == path)
                return true;
        return false;
    }
    // The requests arrived and the application has handled every reply.
    bool settle(int requests)
    {
        // The order matters: with no request sent yet, there might be no open reply and the second
        // wait could succeed too early. If the requests do not arrive, the second wait is skipped.
        return server.waitForRequests(requests) && repliesHandled();
    }
    bool repliesHandled()
    {
        // qWaitFor keeps the event loop running, which the replies need in order to be delivered;
        // it gives up after 30 seconds.
        return QTest::qWaitFor([this] { return testkit::repliesHandled(app); }, 30000);
    }

private slots:
    // One server serves all tests, so init() has to clear its replies and requests each time.
    void initTestCase() { QVERIFY(server.start()); }
    void init()
    {
        // Set before the window opens, because the window sends its update check on starting and
        // that request must reach the local server.
        qputenv("BRELVANA_SERVER", server.baseUrl().toLatin1());
        server.clearReplies();
        openQuietWindow();
        // User 0 may configure loggers; dateUpdateNeedsTheConfigureRight() sets -1 to take that
        // right away.
        app->userAdmin->loggedUser = 0;
        // The update check of the start, answered before the test's own requests.
        QVERIFY(repliesHandled());
        // Request counts and indexes such as requests().at(0) start from here.
        server.clearRequests();
    }
    // Qt Test runs this after a failed test as well, so a replaced opener or a pinned clock cannot
    // leak into the next one.
    void cleanup()
    {
        UrlOpener::replace(nullptr);
        closeWindow();
        Clock::unpin();
        qunsetenv("BRELVANA_SERVER");
    }

    void queryReplySetsTheDates()
    {
        calfixture::layOut(LoggerTypeV7LcdMu, "C100");
        QVERIFY(download());
        // Differs from the "Room 12" in the reply, which is what makes the application send its
        // own description to the server.
        rec().strDescription = "Cold room";
        server.setReply("/update.php", "Desc=Room 12 %&% CalDate=03-03-2025 %&% CalDue=03-03-2026");
        window->GetCalibrationDates();
        QVERIFY(settle(3));  // query, description update, query after the acknowledgement
        QCOMPARE(ui->m_dateEditConfCalDate->date(), QDate(2025, 3, 3));
        QCOMPARE(ui->m_dateEditConfCalDue->date(), QDate(2025 + 1, 3, 3));
        const QList<RecordedRequest> seen = server.requests();
        // Request 1 is the description update. The blank of "Cold room" is sent as '~', since
        // blanks part the fields of the sealed text.
        QCOMPARE(openSealed(seen.at(1).query),
                 QString("PATH=/var/www/html/Brelvana/calCert/ SERIAL=C100 DESC=Cold~room"));

        // Without "Desc=" nothing changes.
        server.clearRequests();
        // A date that no reply carries: finding it again afterwards shows that the reply was
        // ignored.
        ui->m_dateEditConfCalDate->setDate(QDate(2020, 1, 1));
        server.setReply("/update.php", "CalDate=05-05-2025");
        window->GetCalibrationDates();
        QVERIFY(settle(1));
        QCOMPARE(ui->m_dateEditConfCalDate->date(), QDate(2020, 1, 1));
        QCOMPARE(server.requests().size(), 1);
    }

    // Both editors start at 1 January 2001, so a row expecting that date means "left alone". An
    // invalid due date means that the editor shows "not set". The last row shows that the key is
    // case-sensitive.
    void dateFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QDate>("due");
        QTest::newRow("date") << "CalDate=03-03-2025" << QDate(2025, 3, 3) << QDate(2001, 1, 1);
        QTest::newRow("due") << "CalDue=3-3-2026" << QDate(2001, 1, 1) << QDate(2026, 3, 3);
        QTest::newRow("no date") << "CalDue=soon" << QDate(2001, 1, 1) << QDate();
        QTest::newRow("other key") << "calDate=03-03-2025" << QDate(2001, 1, 1) << QDate(2001, 1, 1);
    }
    void dateFields()
    {
        QFETCH(QString, field);
        QFETCH(QDate, date);
        QFETCH(QDate, due);
        ui->m_dateEditConfCalDate->setDate(QDate(2001, 1, 1));
        ui->m_dateEditConfCalDue->setDate(QDate(2001, 1, 1));
        window->SetCalibrationDates(field);
        QCOMPARE(ui->m_dateEditConfCalDate->date(), date);
        if (due.isValid())
            QCOMPARE(ui->m_dateEditConfCalDue->date(), due);
        else
            QCOMPARE(ui->m_dateEditConfCalDue->text(), QString("not set"));
        // Only a due date that could be read is announced in the status bar; the other rows make
        // no claim about the message.
        if (field.startsWith("CalDue=") && due.isValid())
            QCOMPARE(status(), "Get Calibration Dates: " + ui->m_dateEditConfCalDue->text());
    }

    // "D-3" on 10 January 2025: the sealed dates, the query two seconds later and one
    // configuration that writes the dates into the logger.
    void dateUpdateReadsBackAndConfigures()
    {
        Clock::pin(QDateTime(QDate(2025, 1, 10), QTime(9, 0)));
        const QString path = calfixture::layOut(LoggerTypeV7LcdMu, "C200");
        QVERIFY(download());
        window->UpdateControls();
        // The same reply also answers the query that follows. It has no "Desc=", so that query
        // changes no dates and the later one is needed.
        server.setReply("/update.php", "ok");
        // Index 3 goes three days back: 10 January less 3 gives 07-01-2025, and the due date is
        // the same day a year later. The wire order is day, month, year.
        ui->m_comboBoxCalDateUpdate->setCurrentIndex(3);
        // click() does nothing on a disabled button, so the test enables it itself.
        ui->m_pushButtonCalDateUpdate->setEnabled(true);
        ui->m_pushButtonCalDateUpdate->click();
        QVERIFY(settle(2));  // the update and the query after its acknowledgement
        QCOMPARE(openSealed(server.requests().at(0).query),
                 QString("PATH=/var/www/html/Brelvana/calCert/ SERIAL=C200 CALDATE=07-01-2025 CALDUE=07-01-2026"));
        QVERIFY(app->userAdmin->ReadAudit(QDate(2025, 1, 10)).contains("Update Calibration Dates: C200 07-01-2025 07-01-2026"));

        server.clearRequests();
        // The reply repeats the logger's own description. Otherwise a description update would
        // follow and the count of one request below would not hold.
        server.setReply("/update.php", "Desc=" + rec().strDescription.toLatin1() +
                                           " %&% CalDate=07-01-2025 %&% CalDue=07-01-2026");
        // The first of two ticks must not send anything yet. The short wait gives a request sent
        // too early time to show up.
        window->Timer1s();
        QTest::qWait(150);
        QCOMPARE(server.requests().size(), 0);
        window->Timer1s();
        QVERIFY(settle(1));
        QCOMPARE(server.requests().size(), 1);
        const QByteArray header = readFile(path);
        // Three bytes per date: day, month and year less 2000. 0x19 is 25 for 2025 and 0x1a is 26
        // for 2026.
        QCOMPARE(QByteArray(header.constData() + 153, 3), QByteArray("\x07\x01\x19"));
        QCOMPARE(QByteArray(header.constData() + 156, 3), QByteArray("\x07\x01\x1a"));
        const QString audit = app->userAdmin->ReadAudit(QDate(2025, 1, 10));
        QCOMPARE(audit.count("Configure: C200"), 1);
        // A later reply configures nothing more.
        window->GetCalibrationDates();
        // Two requests since the last clearing: the query of the countdown and this one.
        QVERIFY(settle(2));
        QCOMPARE(app->userAdmin->ReadAudit(QDate(2025, 1, 10)).count("Configure: C200"), 1);
    }

    // The button is enabled by hand, so it is the check of the user's right that stops the update,
    // not a disabled widget. A countdown of 0 shows that no later query is pending either.
    void dateUpdateNeedsTheConfigureRight()
    {
        calfixture::layOut(LoggerTypeV7LcdMu, "C300");
        QVERIFY(download());
        app->userAdmin->loggedUser = -1;
        ui->m_pushButtonCalDateUpdate->setEnabled(true);
        ui->m_pushButtonCalDateUpdate->click();
        QTest::qWait(200);
        QCOMPARE(server.requests().size(), 0);
        QCOMPARE(window->CalDatesCountdown(), 0);
    }

    // Get/Set/Configure: the served file's coefficients reach the image and the volume.
    void getSetConfigureEndToEnd()
    {
        const QString path = calfixture::layOut(LoggerTypeV7LcdMu, "C400");
        QVERIFY(download());
        window->UpdateControls();
        server.setReply("/Brelvana/calCert/C400.ini", calFile("C400"));
        ui->m_pushButtonCalGetSetConf->click();
        // The dispatcher moves the sequence on, here every 10 ms. CalState() is back at 0 once the
        // sequence has ended, and the dispatcher is stopped before the results are read.
        window->Dispatcher()->start(10);
        QVERIFY(settle(1));
        QTRY_COMPARE(window->CalState(), 0);
        window->Dispatcher()->stop();
        const QByteArray header = readFile(path);
        // Lowest power first in the logger.
        // The tab fits the served points again; the fit goes in lowest power first.
        const settingStruct& s = app->setting;
        QCOMPARE(s.calNbPoint, 3);
        // Guards the comparisons below, which would prove little if the fit had left zeros.
        QVERIFY(s.calCoeff[2] != 0.0);
        // The settings hold the highest power first, so with three coefficients index 2 is the
        // constant term and goes to offset 120, index 1 to 124 and index 0 to 128.
        QCOMPARE(f32At(header, 120), float(s.calCoeff[2]));
        QCOMPARE(f32At(header, 124), float(s.calCoeff[1]));
        QCOMPARE(f32At(header, 128), float(s.calCoeff[0]));
        QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 118) & 0x8000, 0x8000);
        const v7LcdMuImage& img = rec().m_v7LcdMu->image;
        // The 32 bytes from 118 cover the flag word and the coefficients. The image in memory has
        // to agree with the volume, or later actions would work on old values.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&img) + 118, 32), header.mid(118, 32));
        QCOMPARE(app->setting.calFileName, QDir::homePath() + "/C400.ini");
        // The settings keep the name of the fetched file although the file itself is gone from the
        // home folder.
        QVERIFY(!QFile::exists(QDir::homePath() + "/C400.ini"));
        QCOMPARE(ui->m_dateEditConfCalDue->date(), QDate(2026, 3, 3));
    }

    // No reply is set for C500.ini, so the server answers with a miss. The sequence must still
    // end, leave the volume byte for byte as it was and clear both waiting flags.
    void getSetConfigureNotFound()
    {
        const QString path = calfixture::layOut(LoggerTypeV7LcdMu, "C500");
        QVERIFY(download());
        const QByteArray before = readFile(path);
        ui->m_pushButtonCalGetSetConf->click();
        window->Dispatcher()->start(10);
        QVERIFY(settle(1));
        QTRY_COMPARE(window->CalState(), 0);
        window->Dispatcher()->stop();
        QCOMPARE(status(), QString("Calibration file not found on the server."));
        QCOMPARE(readFile(path), before);
        QCOMPARE(app->serverFlags & (ServerFlagCalSetOnArrival | ServerFlagCalFile), 0u);
    }

    // From the cloud: applied on arrival through 0x200; refused files and misses leave
    // nothing behind. Only a missing file counts as "not found" (0x100); a file that
    // arrives for a recording no longer current, or does not fit it, is not taken (0x1000).
    void getCalibrationFromCloud_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("switchFirst");  // another logger downloaded before the reply
        QTest::addColumn<bool>("applied");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("result");  // serverFlags & (0x100 | 0x1000)
        const int notFound = ServerFlagCalFileNotFound, notTaken = ServerFlagCalFileNotTaken;
        QTest::newRow("found") << calFile("C600") << false << true << QString("Set Calibration to the logger: C600") << 0;
        QTest::newRow("not found") << QByteArray("Not Found") << false << false
                                   << QString("Calibration file not found on the server.") << notFound;
        // The file is served under the name C600.ini but carries sensor C999 inside: the content
        // decides, not the name.
        QTest::newRow("other sensor") << calFile("C999") << false << false
                                      << QString("The calibration file from the server is not for C600: refused.")
                                      << notTaken;
        QTest::newRow("not a number") << calFile("C600", "nan") << false << false
                                      << QString("The calibration file from the server is refused: a coefficient is not a number (C600).")
                                      << notTaken;
        // The file does fit C600, yet it is refused because M700 is current when the reply
        // arrives.
        QTest::newRow("found, another recording current by then")
            << calFile("C600") << true << false
            << QString("The calibration file of C600 was not taken: another recording is current now.") << notTaken;
        QTest::newRow("not found, another recording current by then")
            << QByteArray("Not Found") << true << false << QString("Calibration file not found on the server.")
            << notFound;
    }
    void getCalibrationFromCloud()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, switchFirst);
        QFETCH(bool, applied);
        QFETCH(QString, message);
        QFETCH(int, result);
        const QByteArray path = "/Brelvana/calCert/C600.ini";
        calfixture::layOut(LoggerTypeV7LcdMu, "C600");
        QVERIFY(download());
        server.setReply(path, body);
        // Held until release(), so that the test can act between the request and its reply.
        server.hold(path);
        server.clearRequests();
        ui->m_actionGetCalibrationFromCloud->trigger();
        // The request names the logger's sensor; the reply must change nothing more.
        const settingStruct before = app->setting;
        QVERIFY(app->serverFlags & ServerFlagCalSetOnArrival);
        QTRY_VERIFY(asked(path));
        QByteArray other;
        if (switchFirst) {
            // A multi-use logger is plugged in meanwhile and becomes the current recording.
            calfixture::layOut(LoggerTypeV7Mu, "M700");
            app->Timer1Sec();
            QCOMPARE(app->currentLogger, 1);
            // A byte copy of the second logger's image, compared at the end to show that the late
            // reply did not touch it.
            other = QByteArray(reinterpret_cast<const char*>(&app->loggerList[1].m_v7Mu->image),
                               int(sizeof app->loggerList[1].m_v7Mu->image));
        }
        server.release(path);
        QTRY_VERIFY(app->serverFlags & ServerFlagCalFileAnswered);
        // Leaves time for anything that might still happen after the answered flag is set.
        QTest::qWait(100);
        QCOMPARE(status(), message);
        const v7LcdMuImage& img = rec().m_v7LcdMu->image;
        // rec() is the logger that asked, C600, also in the rows where another recording is
        // current.
        QCOMPARE(bool(img.intTemp.alarm & CalImage::Present), applied);
        QCOMPARE(int(app->serverFlags & (ServerFlagCalFileNotFound | ServerFlagCalFileNotTaken)), result);
        QCOMPARE(app->serverFlags & (ServerFlagCalSetOnArrival | ServerFlagCalFile), 0u);
        if (!applied) {
            // Nothing of the reply reached the settings.
            QCOMPARE(app->setting.calNbPoint, before.calNbPoint);
            QCOMPARE(app->setting.sensorId, before.sensorId);
            QCOMPARE(app->setting.calFileName, before.calFileName);
        }
        if (switchFirst)
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(&app->loggerList[1].m_v7Mu->image),
                                int(sizeof app->loggerList[1].m_v7Mu->image)),
                     other);
    }

    // A build without a vendor server: a message at once, nothing left waiting.
    void noServerEndsWithAMessage()
    {
        // Removed only after the window has opened, so the address has to be looked up when the
        // request is made.
        qunsetenv("BRELVANA_SERVER");
        calfixture::layOut(LoggerTypeV7LcdMu, "C650");
        QVERIFY(download());
        ui->m_actionGetCalibrationFromCloud->trigger();
        QTRY_VERIFY(app->serverFlags & ServerFlagCalFileAnswered);
        QVERIFY(status().startsWith("Calibration file could not be fetched from the server: "));
        QCOMPARE(app->serverFlags & (ServerFlagCalSetOnArrival | ServerFlagCalFile), 0u);
    }

    // The Logger menu offers the two calibration-file actions while a recording is open.
    void calibrationFileActionsFollowTheOpenRecordings()
    {
        const QList<QAction*> actions{ui->m_actionGetCalibrationFromCloud, ui->m_actionOpenCalibrationFile};
        // Counts the actions that are both visible and in the Logger menu: 2 when both are
        // offered, 0 when neither is.
        auto offered = [&] {
            int n = 0;
            for (QAction* a : actions)
                n += a->isVisible() && ui->menuLogger->actions().contains(a);
            return n;
        };
        window->UpdateControls();
        QCOMPARE(offered(), 0);
        calfixture::layOut(LoggerTypeV7LcdMu, "C660");
        QVERIFY(download());
        window->UpdateControls();
        QCOMPARE(offered(), 2);
        ui->m_actionCloseAllFiles->trigger();
        QCOMPARE(offered(), 0);
    }

    void boxGetTakesTheHeader()
    {
        // The header gets a count of 3 at 120, the date 5 June 2024 at 121 and the due date 5 June
        // 2025 at 124, each as day, month and year less 2000. The floats are the first entries of
        // their blocks, which lie 28 bytes apart.
        calfixture::layOut(LoggerTypeKPod, "B100", [](ImageBuilder& b) {
            b.u8(120, 3);
            b.u8(121, 5).u8(122, 6).u8(123, 24);
            b.u8(124, 5).u8(125, 6).u8(126, 25);
            b.f32(136, 0.5f).f32(164, 20.004f).f32(192, 20.5f).f32(220, 0.0004f);
        });
        QVERIFY(download());
        QVERIFY(repliesHandled());
        // Drops earlier requests, so the count of 0 below speaks for the menu action alone: a box
        // logger's calibration comes from its own header.
        server.clearRequests();
        ui->m_actionGetCalibrationFromCloud->trigger();
        QTest::qWait(200);
        QCOMPARE(server.requests().size(), 0);
        const settingStruct& s = app->setting;
        QCOMPARE(s.calFileName, QString("Data Logger"));
        QCOMPARE(s.calNbPoint, 3);
        QCOMPARE(s.calDate, QDate(2024, 6, 5));
        QCOMPARE(s.calDue, QDate(2025, 6, 5));
        // 20.004 is stored at 164 and 20.0 is expected, so the reference is rounded on reading.
        QCOMPARE(s.calRef[0], 20.0);
        QCOMPARE(s.calCoeff[0], 0.5);
        QCOMPARE(s.sensorId, rec().m_kPod->SensorIdText());
        QCOMPARE(ui->m_labelCalFileName->text(), QString("Data Logger"));
        // The answered flag is set although no server was asked, so code waiting for an answer
        // finishes for this logger too.
        QCOMPARE(app->serverFlags & (ServerFlagCalSetOnArrival | ServerFlagCalFileAnswered), quint32(ServerFlagCalFileAnswered));
    }

    // The configuration tab never shows the editors' lowest date as a calibration date.
    void boxCalibrationDatesShowSensibly_data()
    {
        QTest::addColumn<bool>("calibrated");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("due");
        QTest::newRow("not calibrated") << false << "not set" << "not set";
        QTest::newRow("calibrated") << true << "05/06/2024" << "05/06/2025";
    }
    void boxCalibrationDatesShowSensibly()
    {
        QFETCH(bool, calibrated);
        QFETCH(QString, date);
        QFETCH(QString, due);
        calfixture::layOut(LoggerTypeKPod, "B200", [calibrated](ImageBuilder& b) {
            if (calibrated)
                b.u8(121, 5).u8(122, 6).u8(123, 24).u8(124, 5).u8(125, 6).u8(126, 25);
            else
                b.u8(121, 0).u8(122, 0).u8(123, 0).u8(124, 0).u8(125, 0).u8(126, 0);
        });
        QVERIFY(download());
        window->UpdateControls();
        QCOMPARE(ui->m_dateEditConfCalDate->text(), date);
        QCOMPARE(ui->m_dateEditConfCalDue->text(), due);
        // 1752 is the year of the lowest date a Qt date editor accepts by default.
        QVERIFY(!ui->m_dateEditConfCalDate->text().contains("1752"));
    }

    void latestCertificateAddress()
    {
        // The desktop's browser is the test's recorder: the address handed on is the one shown.
        QList<QUrl> opened;
        // The recorder refers to a local list; cleanup() removes it before the next test can open
        // an address.
        UrlOpener::replace([&opened](const QUrl& url) {
            opened << url;
            return true;
        });
        // Without a recording there is no serial to build an address from, so nothing is opened.
        ui->m_actionCalibrationReport->trigger();
        QVERIFY(window->LastCalCertAddress().isEmpty());
        QVERIFY(opened.isEmpty());
        calfixture::layOut(LoggerTypeV7LcdMu, "C700");
        QVERIFY(download());
        ui->m_actionCalibrationReport->trigger();
        const QString address = server.baseUrl() + "/Brelvana/calCert/CalCert_C700_Latest.pdf";
        QCOMPARE(window->LastCalCertAddress(), address);
        QCOMPARE(opened, QList<QUrl>{QUrl(address)});
    }
};

// The moc include below is needed because a class with Q_OBJECT is defined in a source file.
BRELVANA_TEST(TestCalCert)
#include "tst_calcert.moc"
