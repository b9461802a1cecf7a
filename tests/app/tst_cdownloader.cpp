/*
 * Drives CDownloader against a local HTTP server and a closed port, and checks how a request ends:
 * with a body through DataReadyRead or a reason through DownloadFailed. initTestCase() fixes the
 * server's replies once, and the tests share that server. A test connects an Outcome with watch()
 * before it calls MakeRequest(), then lets the event loop run until the expected signals have
 * arrived. The outcomes() table pairs a path with either a body or a fragment of the failure text.
 */
#include "brelvanatest.h"
#include "cdownloader.h"
#include "testhttpserver.h"
#include "zerobomb.h"

#include <QSignalSpy>
#include <QTcpServer>

class TestDownloader : public QObject
{
    Q_OBJECT
    TestHttpServer server;

    // Collects what each signal carried at the time it was emitted.
    struct Outcome
    {
        QList<QByteArray> bodies;
        QStringList failures;
    };
    // The body is copied while the signal is being delivered, so the checks made later don't
    // depend on what the pointer then refers to.
    static void watch(CDownloader& d, Outcome& o)
    {
        QObject::connect(&d, &CDownloader::DataReadyRead, [&o](QByteArray* data) { o.bodies.append(*data); });
        QObject::connect(&d, &CDownloader::DownloadFailed, [&o](const QString& why) { o.failures.append(why); });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.start());
        // The length is given because the third byte is zero: without it the array would end after
        // two bytes.
        server.setReply("/fw/a.vkx", QByteArray("\x01\x02\x00\x03", 4));
        server.setReply("/fw/b.vkx", "second body");
        server.setReply("/fw/empty.vkx", "");
        server.setReply("/fw/broken.vkx", "Internal error", 500);
        server.setSilent("/fw/never.vkx");
        server.setEncoded("/fw/gzip.vkx", testkit::zeroBomb("gzip", 1 << 20), "gzip");
        server.setEncoded("/fw/identity.vkx", "as it is", "identity");
    }

    void outcomes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("failure");
        QTest::newRow("good body") << "/fw/a.vkx" << QByteArray("\x01\x02\x00\x03", 4) << QString();
        QTest::newRow("empty body") << "/fw/empty.vkx" << QByteArray() << "empty";
        QTest::newRow("404") << "/fw/missing.vkx" << QByteArray() << "HTTP 404";
        QTest::newRow("500") << "/fw/broken.vkx" << QByteArray() << "HTTP 500";
        QTest::newRow("time-out") << "/fw/never.vkx" << QByteArray() << "time-out";
        QTest::newRow("gzip") << "/fw/gzip.vkx" << QByteArray() << "malformed";
        QTest::newRow("identity") << "/fw/identity.vkx" << QByteArray("as it is") << QString();
    }
    void outcomes()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QString, failure);
        CDownloader d;
        // Only the silent server's row ends by the time-out: the others get their answer
        // however long a busy machine takes.
        d.setTimeout(failure == "time-out" ? 300 : 600000);
        Outcome o;
        watch(d, o);
        const int before = server.requests().size();
        d.MakeRequest(server.baseUrl() + path);
        QTRY_COMPARE_WITH_TIMEOUT(o.bodies.size() + o.failures.size(), 1, 30000);
        // The first signal has ended the wait above; these 50 ms give a wrongly sent second one
        // time to show up.
        QTest::qWait(50);
        QCOMPARE(o.bodies.size() + o.failures.size(), 1);  // exactly one ending
        if (failure.isEmpty()) {
            QCOMPARE(o.bodies.value(0), body);
        } else {
            QVERIFY2(o.failures.value(0).contains(failure), qPrintable(o.failures.value(0)));
        }
        // A busy machine may reach the time-out before the silent server has the request.
        if (failure != "time-out" || server.requests().size() > before)
            QCOMPARE(server.requests().last().target, path.toLatin1());
    }

    void connectionRefused()
    {
        // Port 0 lets the system pick a free port; closing the listener leaves a number where
        // nobody answers.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        CDownloader d;
        Outcome o;
        watch(d, o);
        d.MakeRequest(QString("http://127.0.0.1:%1/fw/a.vkx").arg(port));
        QTRY_COMPARE_WITH_TIMEOUT(o.failures.size(), 1, 30000);
        QVERIFY(o.bodies.isEmpty());
    }

    void twoRequestsTwoSignals()
    {
        CDownloader d;
        Outcome o;
        watch(d, o);
        d.MakeRequest(server.baseUrl() + "/fw/a.vkx");
        d.MakeRequest(server.baseUrl() + "/fw/b.vkx");
        QTRY_COMPARE_WITH_TIMEOUT(o.bodies.size(), 2, 30000);
        // Looked up by content, since two requests in flight may finish in either order.
        QVERIFY(o.bodies.contains(QByteArray("\x01\x02\x00\x03", 4)));
        QVERIFY(o.bodies.contains(QByteArray("second body")));
    }
};
BRELVANA_TEST(TestDownloader)
#include "tst_cdownloader.moc"
