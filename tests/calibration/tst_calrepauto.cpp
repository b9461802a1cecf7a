// The automatic certificate sequence driven through the main window: three
// multi-sensor LCD recordings, the vendor server as a real HTTP server, areas set on
// the report engine before each recording's adjustment.
#include "../mainwindow/recordingfixture.h"
#include "ccalreport.h"
#include "clock.h"
#include "pdfreadback.h"
#include "testhttpserver.h"
#include "ui_mainwindow.h"

#include <QFileInfo>
#include <QImage>
#include <QStatusBar>
#include <functional>

namespace {

// Builds a temperature set point that counts as detected, with a start in the reference and one
// logger window value. acceptance() takes exactly these two away again to get a set point without
// a window.
calAreaStruct area(double refMean, double loggerMean)
{
    calAreaStruct a;
    a.refMean = refMean;
    a.loggerMean = loggerMean;
    a.refStart = 2;
    a.refNbPoints = 10;
    a.loggerWinVal = {loggerMean};
    return a;
}
// Three set points a little off: the fit leaves them well within 0.3.
QList<calAreaStruct> goodAreas() { return {area(0, 0.1), area(20, 20.2), area(40, 40.1)}; }
// Eight set points whose errors alternate by 5 degrees: no seven-term fit follows them.
QList<calAreaStruct> zigzagAreas()
{
    QList<calAreaStruct> out;
    // Gives logger readings of -5, 15, 15, 35 and so on for references of 0, 10, 20, 30, so the
    // error changes sign at every step and stays 5 degrees wide, far outside the accuracy of 0.3
    // set in init().
    for (int i = 0; i < 8; ++i)
        out << area(10.0 * i, 10.0 * i + (i % 2 ? 5 : -5));
    return out;
}
// The body the test server answers with when the sequence asks for a serial's ini file. Both point
// counts are zero, so it carries no correction points of its own.
QByteArray calFile(const QString& serial)
{
    return "[Settings]\nappVersion=1.26.01\nsensorId=" + serial.toLatin1() +
           "\ncalDate=03/03/2025\ncalDue=03/03/2026\ncalNbPoint=0\ncalNbPointHum=0\n";
}
// Beginnings of the texts that steps() keeps. They are matched as prefixes because a serial or an
// outcome follows, and the last one covers "done...", "ERROR..." and the stop message alike.
const QStringList kSteps{"Initialize CalCert Auto process...", "Select Logger:", "Set As Found:", "Set As Left:",
                         "Set Adjust:", "Check results:", "Create CalCert Report:", "CalReport Auto:"};

}  // namespace

// Runs the whole sequence by hand: open() fills the logger list and the server's replies, a click
// on the auto button starts it, and run() calls Timer() until the state is back at 0. The server
// is started once and shared by the tests, while the window, report, certificate folder and
// messages are made anew in init().
class TestCalRepAuto : public QObject
{
    Q_OBJECT

    TestHttpServer server;
    // Created in init() and deleted in cleanup(), so a test must not keep pointers into it.
    fixture::Window* w = nullptr;
    // Borrowed from the window's application object and never deleted here; after cleanup() it
    // must not be used until init() has set it again.
    CCalReport* report = nullptr;
    QString folder;
    QStringList messages;

    // Recordings of the serials, saved as files, in list order.
    bool open(const QStringList& serials)
    {
        for (int i = 0; i < serials.size(); ++i) {
            // Lays out one volume holding a single recording. An empty path means the layout
            // failed, and the next line then stops before any download is tried.
            const QString data = fixture::layOut("v7LcdMu", serials.at(i), fixture::ramp(30));
            if (data.isEmpty() || !w->download(i + 1) || w->saveAsFile(i, serials.at(i) + ".vtd").isEmpty())
                return false;
            // The next poll finds the next volume.
            QDir(QFileInfo(data).absolutePath()).removeRecursively();
            // The reply has to stand before the sequence starts, since state 102 waits for the
            // server's answer for this very serial.
            server.setReply("/Brelvana/calCert/" + serials.at(i).toLatin1() + ".ini", calFile(serials.at(i)));
        }
        // The last volume's folder was removed at the end of the loop, so one more poll lets the
        // window see that it has gone. The count checked next shows that the saved recordings stay
        // open all the same.
        w->tick();
        return w->app->loggerList.size() == serials.size();
    }
    // Steps the sequence until it is idle; hook(state, index) runs before each step.
    bool run(const std::function<void(int, int)>& hook = {})
    {
        // The limit turns a sequence that never comes to rest into a failed QVERIFY in the caller
        // instead of a test that hangs.
        for (int i = 0; i < 600; ++i) {
            // The hook runs before the idle check and before Timer(), so whatever it changes, be
            // it the areas, the logger list or a press of the button, is what the coming step
            // works on.
            if (hook)
                hook(report->autoState, report->autoLoggerIndex);
            if (report->autoState == 0)
                return true;
            // At 102 the sequence waits for the server's answer: so does the test, however
            // long a busy machine takes to bring it, instead of counting steps for it.
            if (report->autoState == 102 &&
                !QTest::qWaitFor([this] { return w->app->serverFlags & ServerFlagCalFileAnswered; }, 30000))
                return false;
            report->Timer();
            // Gives the event loop a turn, so that network replies and other queued events are
            // delivered between two steps.
            QTest::qWait(1);
        }
        return false;
    }
    // The sequence's own messages, in order.
    QStringList steps() const
    {
        QStringList out;
        for (const QString& m : messages)
            for (const QString& step : kSteps)
                if (m.startsWith(step)) {
                    out << m;
                    // One match is enough; leaving the inner loop keeps a message from being
                    // listed twice.
                    break;
                }
        return out;
    }
    QStringList files(const QString& pattern) const
    {
        // Sorted by name, so the expected lists in the tests have to be in that order too.
        return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
    }
    // Replaces what was detected in the recording with the areas meant for it. State 104 is the
    // moment before the adjustment, so the fit and the check after it use these values. Humidity
    // areas are emptied to leave the outcome to temperature alone, and an index past the given
    // lists changes nothing.
    void setAreas(int state, int index, const QList<QList<calAreaStruct>>& perRecording)
    {
        if (state == 104 && index < perRecording.size()) {
            report->calArea = perRecording.at(index);
            report->calAreaHum.clear();
        }
    }

private slots:
    void initTestCase() { QVERIFY(server.start()); }
    void init()
    {
        // Set before the window is constructed, so that nothing built with it can pick up another
        // server address.
        qputenv("BRELVANA_SERVER", server.baseUrl().toLatin1());
        // The pinned day is where the "03-11-25" in the expected certificate names comes from.
        Clock::pin(QDateTime(QDate(2025, 11, 3), QTime(9, 0)));
        w = new fixture::Window;
        report = w->app->calReport;
        // The test steps the sequence itself.
        for (QTimer* t : report->findChildren<QTimer*>())
            t->stop();
        folder = testkit::root() + "/certs";
        // Removed first, as the tests count the PDF and ini files and leftovers of an earlier test
        // would be counted with them.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        QImage logo(200, 80, QImage::Format_RGB32);
        logo.fill(Qt::darkCyan);
        QVERIFY(logo.save(folder + "/logo.jpg", "JPG") && logo.save(folder + "/sign.jpg", "JPG"));
        QFile ini(folder + "/BrelvanaCalCertPdfTemplate.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // A small but complete template: both pictures exist in the folder, and the serial line
        // lets a test see from the text whose certificate it is. An X of -1 centres the logo.
        ini.write("[Settings]\nmainLogoFileName=logo.jpg\ncalRepPdfMainLogoX=-1\ncalRepPdfMainLogoY=40\n"
                  "calRepPdfMainLogoScale=0.5\nSignatureFileName=sign.jpg\ncalRepPdfSignatureX=400\n"
                  "calRepPdfSignatureY=760\ncalRepPdfSignatureScale=0.5\n"
                  "Line_1=\"<40,120,16B>CALIBRATION CERTIFICATE\"\nLine_2=\"<40,+,12>Serial: #SERIAL\"\n");
        ini.close();
        settingStruct& s = w->app->setting;
        s.calRepPdfPath = folder;
        s.calRepAccuracy = 0.3;
        s.calRepAccuracyHum = 2.0;
        // The folder goes into the form as well as into the setting, so that the two agree when
        // the sequence reads either.
        w->window->Form()->m_lineEditCalReportPdfPath->setText(folder);
        w->window->Form()->m_checkBoxCalReportEnable->setChecked(true);
        messages.clear();
        // The connection ends with the status bar it belongs to, which is why every init() has to
        // make it again for the new window.
        connect(w->window->statusBar(), &QStatusBar::messageChanged, this, [this](const QString& m) {
            // Qt also sends this signal with an empty text when a message is cleared; those are
            // dropped so that messages.last() is a text that was really shown.
            if (!m.isEmpty())
                messages << m;
        });
    }
    void cleanup()
    {
        // The window goes first, while the clock, the server replies and the environment variable
        // it was built with are still in place.
        delete w;
        w = nullptr;
        server.clearReplies();
        Clock::unpin();
        qunsetenv("BRELVANA_SERVER");
    }

    void threeRecordingsAreCertifiedInOrder()
    {
        const QStringList serials{"A0000001", "A0000002", "A0000003"};
        QVERIFY(open(serials));
        // "Select Logger:" names the recording that was selected before the switch, not the one
        // being switched to, so the first expected text needs the selection from before the click.
        const QString before = w->app->loggerList.at(w->app->currentLogger).strSerial;
        w->window->Form()->m_pushButtonCalRepAuto->click();
        // The click alone moves the sequence to its first state; no Timer() call has been made
        // yet.
        QCOMPARE(report->autoState, 1);
        QVERIFY(run([&](int state, int index) { setAreas(state, index, {goodAreas(), goodAreas(), goodAreas()}); }));

        QStringList expected{"Initialize CalCert Auto process..."};
        QString selected = before;
        for (const QString& serial : serials) {
            // Six messages per recording, which with the opening and closing texts makes 20 for
            // three recordings.
            expected << "Select Logger:" + selected << "Set As Found:" + serial << "Set As Left:" + serial
                     << "Set Adjust:" + serial << "Check results:" + serial << "Create CalCert Report:" + serial;
            selected = serial;
        }
        expected << "CalReport Auto: done...";
        QCOMPARE(steps(), expected);
        QVERIFY(!w->window->Form()->m_pushButtonCalRepAuto->isChecked());
        // A certificate under both names and the calibration file for every recording.
        QStringList pdfs, inis;
        for (const QString& serial : serials) {
            pdfs << "CalCert_" + serial + "_03-11-25.pdf" << "CalCert_" + serial + "_Latest.pdf";
            inis << serial + ".ini";
        }
        pdfs.sort();
        QCOMPARE(files("*.pdf"), pdfs);
        // The pattern leaves out the certificate template, which is an ini file in the same
        // folder.
        QCOMPARE(files("A0*.ini"), inis);
        const QString pdf = folder + "/CalCert_A0000002_03-11-25.pdf";
        QCOMPARE(pdfreadback::qpdfCheck(pdf), 0);
        QVERIFY(pdfreadback::text(pdf).contains("Serial: A0000002"));
        // Every recording went through As Found to As Left and was adjusted.
        for (const loggerStruct& rec : w->app->loggerList)
            QVERIFY(rec.m_calRepAsLeft && !rec.m_calRepAsFound && rec.m_calRepAdjust);
        QVERIFY(w->app->setting.sensorId.isEmpty() || w->app->setting.sensorId == serials.last());
    }

    void aFailureStopsTheSequence()
    {
        QVERIFY(open({"B0000001", "B0000002", "B0000003"}));
        w->window->Form()->m_pushButtonCalRepAuto->click();
        // The second recording gets the set points that cannot be fitted. The first must keep its
        // finished files, and the third must not be started.
        QVERIFY(run([&](int state, int index) { setAreas(state, index, {goodAreas(), zigzagAreas(), goodAreas()}); }));
        QCOMPARE(steps().last(), QString("CalReport Auto: ERROR..."));
        QVERIFY(!steps().contains("Set As Found:B0000003"));
        QCOMPARE(files("*.pdf"), (QStringList{"CalCert_B0000001_03-11-25.pdf", "CalCert_B0000001_Latest.pdf"}));
        QCOMPARE(files("B0*.ini"), QStringList{"B0000001.ini"});
    }

    // The check: a deviation equal to the accuracy passes, one above it fails, and an
    // enabled set point without a logger window fails.
    void acceptance_data()
    {
        QTest::addColumn<double>("adjusted");
        // Whether the set point has a logger window; the next column says whether it takes part in
        // the check at all.
        QTest::addColumn<bool>("window");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("end");
        // With a reference of 25 and an accuracy of 0.25, both 24.75 and the difference of 0.25
        // are exact in binary, so this row really tests equality and not rounding.
        QTest::newRow("equal to the accuracy") << 24.75 << true << true << "CalReport Auto: done...";
        QTest::newRow("above the accuracy") << 24.74 << true << true << "CalReport Auto: ERROR...";
        QTest::newRow("below, negative side") << 25.25 << true << true << "CalReport Auto: done...";
        // The reading matches the reference exactly, which leaves the missing window as the sole
        // reason to fail.
        QTest::newRow("no logger window") << 25.0 << false << true << "CalReport Auto: ERROR...";
        // Five degrees off, yet the sequence finishes because a disabled set point is passed over.
        QTest::newRow("disabled") << 20.0 << true << false << "CalReport Auto: done...";
    }
    void acceptance()
    {
        QFETCH(double, adjusted);
        QFETCH(bool, window);
        QFETCH(bool, enabled);
        QFETCH(QString, end);
        QVERIFY(open({"C0000001"}));
        w->app->setting.calRepAccuracy = 0.25;
        w->window->Form()->m_pushButtonCalRepAuto->click();
        // Acts at state 105, after the adjustment and before the check, so the fit cannot
        // overwrite the values put in here.
        QVERIFY(run([&](int state, int) {
            if (state != 105)
                return;
            // As the adjustment left them, then the check.
            QList<calAreaStruct> areas = goodAreas();
            // The neighbours get a deviation of zero, so the verdict depends on the tested set
            // point alone.
            for (calAreaStruct& a : areas) {
                a.adjusted = true;
                a.loggerAdj = a.refMean;
            }
            calAreaStruct tested = area(25.0, 25.1);
            tested.adjusted = true;
            tested.loggerAdj = adjusted;
            if (!window) {
                tested.refStart = -1;
                tested.loggerWinVal.clear();
            }
            // Position 1 has to match the index used for calAreaEnable below.
            areas.insert(1, tested);
            report->calArea = areas;
            report->calAreaEnable[1] = enabled;
        }));
        // Switched back on before the comparison, because a failing QCOMPARE leaves the function
        // at once.
        report->calAreaEnable[1] = true;
        QCOMPARE(steps().last(), end);
    }

    void stopAndStartOver()
    {
        QVERIFY(open({"D0000001", "D0000002"}));
        QPushButton* button = w->window->Form()->m_pushButtonCalRepAuto;
        button->click();
        QVERIFY(run([&](int state, int index) {
            if (state == 104 && index == 1)
                button->click();  // stops before the second recording is adjusted
            setAreas(state, index, {goodAreas(), goodAreas()});
        }));
        QCOMPARE(messages.last(), QString("CalReport Auto: Stoped !"));
        QVERIFY(!button->isChecked());
        // The two names of the first recording's certificate; the stop came before the second one
        // was written.
        QCOMPARE(files("*.pdf").size(), 2);
        // Pressed again, the sequence starts over with the first recording.
        messages.clear();
        button->click();
        QVERIFY(run([&](int state, int index) { setAreas(state, index, {goodAreas(), goodAreas()}); }));
        // Index 0 is the opening text and 1 the selection, so 2 names the recording begun with.
        // value() yields an empty string if the list is shorter, which fails the comparison
        // instead of reading past the end.
        QCOMPARE(steps().value(2), QString("Set As Found:D0000001"));
        QCOMPARE(steps().last(), QString("CalReport Auto: done..."));
        // Two per recording: the first recording's certificates are written again under the same
        // names and add nothing to the count.
        QCOMPARE(files("*.pdf").size(), 4);
    }

    void endsWithoutRecordingsOrWhenTheyAreClosed()
    {
        // No open recording: done at once, nothing read.
        w->window->Form()->m_pushButtonCalRepAuto->click();
        // A single step is enough to finish when the logger list is empty.
        report->Timer();
        QCOMPARE(report->autoState, 0);
        QCOMPARE(messages.last(), QString("CalReport Auto: done..."));

        // A recording closed while the sequence runs: it ends with the error text.
        QVERIFY(open({"E0000001", "E0000002"}));
        messages.clear();
        w->window->Form()->m_pushButtonCalRepAuto->click();
        QVERIFY(run([&](int state, int index) {
            setAreas(state, index, {goodAreas(), goodAreas()});
            // Index 1 is the second recording, which is taken away before the sequence works on
            // it, so the index then points past the end of the list.
            if (state == 100 && index == 1) {
                loggerStruct gone = w->app->loggerList.takeLast();
                // The list entry holds a plain pointer, so the driver has to be deleted by hand
                // once its entry is out of the list.
                delete gone.m_v7LcdMu;
                // The selection may have been the entry just removed, so it is moved to the one
                // that is left.
                w->app->currentLogger = 0;
            }
        }));
        QCOMPARE(steps().last(), QString("CalReport Auto: ERROR..."));
        QCOMPARE(files("*.pdf").size(), 2);
    }

    void anUnwrittenCertificateEndsTheSequence()
    {
        QVERIFY(open({"F0000001", "F0000002"}));
        // The template still names this picture, so the certificate of the first recording is
        // refused and the sequence must end there.
        QFile::remove(folder + "/sign.jpg");
        w->window->Form()->m_pushButtonCalRepAuto->click();
        QVERIFY(run([&](int state, int index) { setAreas(state, index, {goodAreas(), goodAreas()}); }));
        QCOMPARE(steps().last(), QString("CalReport Auto: ERROR..."));
        QVERIFY(!steps().contains("Set As Found:F0000002"));
        QVERIFY(files("*.pdf").isEmpty());
        // No calibration file for a certificate that was not written, and the reason shown.
        QVERIFY(files("F0*.ini").isEmpty());
        bool said = false;
        for (const QString& m : messages)
            said = said || (m.startsWith("Calibration certificate not written:") && m.contains("sign.jpg"));
        QVERIFY(said);
    }

    // The demo's certificate folder: the points tab's "PDF" writes a manual certificate there.
    void demoFolderTakesAManualCertificate()
    {
        // Starts at a value that is not success, so a program that could not be run does not pass
        // for one that returned 0.
        int rc = -1;
        const QString out = pdfreadback::run(testkit::builtProgram("loggervolume"), {"demo", testkit::volumes()}, &rc);
        QCOMPARE(rc, 0);
        const QString certs = testkit::volumes() + "/CalCert";
        QVERIFY2(QFile::exists(certs + "/BrelvanaCalCertPdfTemplate.ini"), qPrintable(out));
        QVERIFY(w->download(1));
        // A reference into the list, good only as long as no recording is added or removed.
        const loggerStruct& rec = w->app->loggerList.at(w->app->currentLogger);
        settingStruct& s = w->app->setting;
        // Replaces the folder from init(), so the demo's own template is the one used.
        s.calRepPdfPath = certs;
        // One point with a deviation of 0.10, within the accuracy of 0.3 set in init(), which is
        // why "Pass" is expected below.
        s.calNbPoint = 1;
        s.calRef[0] = 25.0;
        s.calLogg[0] = 24.9;
        w->window->Form()->m_dateEditCalDate->setDate(QDate(2025, 11, 3));
        w->window->Form()->m_pushButtonManualCal->click();
        // The file is named after strSerialImage, while the text line checked at the end carries
        // strSerial.
        const QString pdf = certs + "/CalCert_" + rec.strSerialImage + "_03-11-25.pdf";
        QVERIFY2(QFile::exists(pdf), qPrintable(messages.join("; ")));
        QCOMPARE(pdfreadback::qpdfCheck(pdf), 0);
        const QString text = pdfreadback::text(pdf);
        QVERIFY2(text.contains("CALIBRATION CERTIFICATE") && text.contains("03-11-2025") && text.contains("Pass"),
                 qPrintable(text));
        QVERIFY(text.contains("Certificate of " + rec.strSerial));
    }
};

BRELVANA_TEST(TestCalRepAuto)
#include "tst_calrepauto.moc"
