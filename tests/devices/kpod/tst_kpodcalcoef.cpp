/*
 * Checks when a logger driver requests its sensor's calibration file, and which replies the
 * application passes on as a signal. One local HTTP server serves the whole class, while each test
 * gets a new application under a pinned clock. The tests fill the driver's image, call
 * CheckAndDownloadCalibrationFile() and then look at the recorded requests, the signal count or
 * the message boxes.
 */
#include "brelvanatest.h"
#include "ckpod.h"
#include "clock.h"
#include "cmainapp.h"
#include "eventwaits.h"
#include "messageboxdriver.h"
#include "testhttpserver.h"

#include <QSignalSpy>
#include <memory>

// A downloaded box logger asks the vendor server (a real HTTP server on 127.0.0.1)
// for its sensor's calibration coefficients when they are missing or overdue.
class TestKPodCalCoef : public QObject
{
    Q_OBJECT
    TestHttpServer server;
    std::unique_ptr<CMainApp> app;

    QList<QByteArray> coefficientRequests() const
    {
        QList<QByteArray> paths;
        for (const RecordedRequest& r : server.requests())
            if (r.path.startsWith("/Brelvana/calCoef/"))
                paths << r.path;
        return paths;
    }

private slots:
    void initTestCase() { QVERIFY(server.start()); }
    void init()
    {
        qputenv("BRELVANA_SERVER", server.baseUrl().toLatin1());
        server.clearReplies();
        app.reset(new CMainApp(nullptr));
        // The update check of the start goes first, answered before the test's own.
        QVERIFY(server.waitForRequests(1, 30000));
        // A request seen by the server is not yet a reply handled by the application, so both are
        // awaited before the record is cleared.
        QVERIFY(QTest::qWaitFor([this] { return testkit::repliesHandled(app.get()); }, 30000));
        server.clearRequests();
        Clock::pin(QDateTime(QDate(2026, 6, 1), QTime(12, 0)));
    }
    void cleanup()
    {
        app.reset();
        Clock::unpin();
        qunsetenv("BRELVANA_SERVER");
    }

    // The due date is three bytes, day, month and year after 2000, set against the pinned 1 June
    // 2026: 1F 05 1A is 31 May 2026 and asks, 01 06 1A is that very day and does not. With 0
    // points the date no longer matters.
    void whenToAsk_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<QByteArray>("due");
        QTest::addColumn<bool>("asks");
        QTest::newRow("3 points due 31/12/2099") << 3 << QByteArray("\x1F\x0C\x63", 3) << false;
        QTest::newRow("0 points") << 0 << QByteArray("\x1F\x0C\x63", 3) << true;
        QTest::newRow("due bytes 0xFF") << 3 << QByteArray("\xFF\xFF\xFF", 3) << true;
        QTest::newRow("overdue") << 3 << QByteArray("\x1F\x05\x1A", 3) << true;
        QTest::newRow("due today") << 3 << QByteArray("\x01\x06\x1A", 3) << false;
    }
    void whenToAsk()
    {
        QFETCH(int, points);
        QFETCH(QByteArray, due);
        QFETCH(bool, asks);
        server.setSilent("/Brelvana/calCoef/0000000100000002.ini");
        CkPod d(app.get());
        d.PopulateNewLog();
        d.image.calPoints = quint8(points);
        std::memcpy(d.image.calDueDate, due.constData(), 3);
        // The file name is made of both id words as eight hex digits each, so 1 and 2 give
        // 0000000100000002.
        d.image.sensorId[0] = 1;
        d.image.sensorId[1] = 2;
        d.CheckAndDownloadCalibrationFile(nullptr);
        // A request that should not come can only be waited out, here for 300 ms.
        if (asks)
            QVERIFY(server.waitForRequests(1));
        else
            QTest::qWait(300);
        QCOMPARE(coefficientRequests(),
                 asks ? QList<QByteArray>{"/Brelvana/calCoef/0000000100000002.ini"} : QList<QByteArray>{});
    }

    // A signal is expected only for settings that name the asked sensor and hold a finite
    // coefficient.
    void replyHandedOn_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("taken");
        QTest::newRow("this sensor") << QByteArray("[Settings]\nsensorId=0000000100000002\ncalCoeff0=0.5\n") << true;
        QTest::newRow("another sensor") << QByteArray("[Settings]\nsensorId=0000000100000003\ncalCoeff0=0.5\n") << false;
        QTest::newRow("not finite") << QByteArray("[Settings]\nsensorId=0000000100000002\ncalCoeff0=inf\n") << false;
        QTest::newRow("no settings") << QByteArray("<html>Not here</html>") << false;
    }
    void replyHandedOn()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, taken);
        server.setReply("/Brelvana/calCoef/0000000100000002.ini", body);
        MessageBoxDriver boxes;
        QSignalSpy arrived(app.get(), &CMainApp::CalibrationCoefficientsArrived);
        CkPod d(app.get());
        d.PopulateNewLog();
        d.image.calPoints = 0;
        d.image.sensorId[0] = 1;
        d.image.sensorId[1] = 2;
        d.CheckAndDownloadCalibrationFile(nullptr);
        QVERIFY(server.waitForRequests(1));
        QTRY_COMPARE(app->serverFlags, quint32(0));
        // The further 100 ms let a late or repeated signal still show up in the count.
        QTest::qWait(100);
        QCOMPARE(arrived.count(), taken ? 1 : 0);
    }

    void noServerFailsQuietly()
    {
        // Replaces the address that init() set; cleanup() drops the variable again.
        qputenv("BRELVANA_SERVER", "http://127.0.0.1:1");
        MessageBoxDriver boxes;
        CkPod d(app.get());
        d.PopulateNewLog();
        d.image.calPoints = 0;
        d.CheckAndDownloadCalibrationFile(nullptr);
        QTRY_COMPARE(app->serverFlags, quint32(0));
        QVERIFY(boxes.texts.isEmpty());
    }
};
BRELVANA_TEST(TestKPodCalCoef)
#include "tst_kpodcalcoef.moc"
