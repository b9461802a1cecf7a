#include "brelvanatest.h"
#include "cchamber.h"
#include "cmainapp.h"
#include "eventwaits.h"
#include "loggerstruct.h"
#include "mainwindow.h"
#include "memorypeak.h"
#include "messageboxdriver.h"
#include "serverreply.h"
#include "testhttpserver.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <dlfcn.h>
#include <memory>

namespace {

// What each kind of request to the vendor server is, for the table.
enum Kind { CertQuery, CertDates, CalFile, CalCoef, FirmwareList, FirmwareFile, UpdateCheck, StartUpdateCheck, ChamberTable };

const char* kindName(int kind)
{
    static const char* names[] = {"certificate query", "certificate dates", "calibration file", "coefficients",
                                  "firmware list",     "firmware file",     "update check",     "update check at start",
                                  "chamber table"};
    return names[kind];
}

// Replies no server should send, each without end (or nearly): the client must bound it.
struct Hostile
{
    const char* name;
    QByteArray prefix;
    QByteArray unit;
    qint64 count;
    QByteArray suffix;
};

QList<Hostile> hostileReplies()
{
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\n\r\n";
    return {
        {"endless header lines", "HTTP/1.1 200 OK\r\n", "X-Filler: " + QByteArray(52, 'a') + "\r\n", -1, {}},
        {"one endless header line", "HTTP/1.1 200 OK\r\nX-Endless: ", "a", -1, {}},
        {"endless status line", "HTTP/1.1 200 OK", "K", -1, {}},
        {"endless chunk-size line", chunked + "1", "0", -1, {}},
        {"endless chunk extension", chunked + "5;name=", "v", -1, {}},
        {"endless trailer line", chunked + "2\r\nok\r\n0\r\nX-Trailer: ", "t", -1, {}},
        {"a million short header lines", "HTTP/1.1 200 OK\r\n", "X: y\r\n", 1000000,
         "Content-Length: 2\r\nConnection: close\r\n\r\nok"},
    };
}

const QString kSerial = QStringLiteral("AB1234");
const QString kSensor = QStringLiteral("0011223344556677");
const QByteArray kCalibration = "[Settings]\nsensorId=AB1234\ncalDate=01/02/2026\n";
const QByteArray kFirmware("\x7F\x00\x01\x02 firmware image", 20);
const QByteArray kTable = R"({"Level 1": {"20": [[1.0, 2.0], [3.0, 4.0]]}})";

}  // namespace

// A hostile vendor server on 127.0.0.1, over HTTP and over TLS, against every kind of
// request: replies whose head or chunk framing never ends each end at once, well within
// the deadline, as a malformed reply said where that kind says its failures, with the
// peak memory of the process hardly grown; a sound reply to each kind is still taken.
class TestServerHeads : public QObject
{
    Q_OBJECT
    TestHttpServer plain;
    TestHttpServer secure;
    static constexpr qint64 kMemoryBound = 4 * 1024 * 1024;

    static QString kFraming() { return QStringLiteral("the server's reply is malformed (a head or chunk line too long, or broken framing)"); }

    // What the door said of every reply below root, as each finished.
    struct Verdicts
    {
        QStringList said;
        QSet<ServerReply*> watched;
        void watch(QObject* root)
        {
            for (ServerReply* reply : root->findChildren<ServerReply*>()) {
                if (reply->isFinished() || watched.contains(reply))
                    continue;
                watched.insert(reply);
                QObject::connect(reply, &ServerReply::finished, reply, [this](ServerReply* r) { said << r->failure(); });
            }
        }
    };

    TestHttpServer& server(bool tls) { return tls ? secure : plain; }

    // An application object whose start (and its update check, answered 404) is over.
    std::unique_ptr<CMainApp> startedApp(TestHttpServer& on)
    {
        on.clearReplies();
        on.clearRequests();
        qputenv("BRELVANA_SERVER", on.baseUrl().toLatin1());
        std::unique_ptr<CMainApp> app(new CMainApp(nullptr));
        if (!on.waitForRequests(1) || !QTest::qWaitFor([&app] { return testkit::repliesHandled(app.get()); }, 60000))
            return nullptr;
        on.clearRequests();
        // Nothing but the reply's own bounds may end it: no stall, a deadline far off.
        app->serverTimeoutMs = 600000;
        app->serverDeadlineMs = 60000;
        app->fileDeadlineMs = 60000;
        loggerStruct rec;
        rec.loggerType = 18;
        rec.strSerial = kSerial;
        rec.strDescription = "desc";
        app->loggerList.append(rec);
        app->currentLogger = 0;
        app->downloadFileName = "fw_1.2.vkx";
        return app;
    }

    // Sends the kind's request to path on the server.
    static void send(CMainApp* app, int kind, const QString& base)
    {
        const QString address = base + "/answer";
        switch (kind) {
        case CertQuery:
            QVERIFY(app->DownloadFromServer(ServerRequestCalCertQuery, address, kSerial));
            break;
        case CertDates:
            QVERIFY(app->DownloadFromServer(ServerRequestCalCertDates, address, kSerial));
            break;
        case CalFile:
            QVERIFY(app->DownloadFromServer(ServerRequestCalFile, address, kSerial));
            break;
        case CalCoef:
            QVERIFY(app->DownloadFromServer(ServerRequestCalCoef, address, kSensor));
            break;
        case FirmwareList:
            QVERIFY(app->DownloadFromServer(ServerRequestTextV7LcdMu, address));
            break;
        case FirmwareFile:
            QVERIFY(app->DownloadFromServer(ServerRequestFileDownloadV7LcdMu, address));
            break;
        case UpdateCheck:
            app->upgradeCheckManual = true;
            app->UpgradeCheck();
            break;
        case ChamberTable:
            app->chamber->downloadAndLoad(QUrl(address));
            break;
        }
    }

    // Where the kind says a failure: the status bar's message, the box of a check asked
    // for, or the chamber's signal; empty for a kind that fails without a word.
    static QString prefix(int kind)
    {
        switch (kind) {
        case CertDates:
            return "Calibration Certificate update failed: ";
        case CalFile:
            return "Calibration file could not be fetched from the server: ";
        case CalCoef:
            return "Calibration coefficients could not be fetched from the server: ";
        case FirmwareList:
            return "The firmware list could not be fetched from the server: ";
        case FirmwareFile:
            return "The firmware file could not be downloaded: ";
        case UpdateCheck:
        case StartUpdateCheck:
            return "Upgrade information not found on the server:\n ";
        default:
            return QString();
        }
    }

    static QList<int> kinds()
    {
        return {CertQuery, CertDates, CalFile, CalCoef, FirmwareList, FirmwareFile, UpdateCheck, StartUpdateCheck, ChamberTable};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(plain.start());
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS library");
        // The test's own certificate for 127.0.0.1, trusted the way a Qt program trusts one:
        // as the CA list of the default TLS configuration.
        const QString dir = testkit::root();
        QProcess openssl;
        openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                                  "-keyout", dir + "/heads-key.pem", "-out", dir + "/heads-cert.pem", "-days", "2", "-subj",
                                  "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
        QVERIFY2(openssl.waitForFinished(20000) && openssl.exitCode() == 0, openssl.readAllStandardError().constData());
        QFile cert(dir + "/heads-cert.pem");
        QFile key(dir + "/heads-key.pem");
        QVERIFY(cert.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly));
        const QSslCertificate certificate(cert.readAll());
        const QSslKey privateKey(key.readAll(), QSsl::Ec);
        QVERIFY(!certificate.isNull() && !privateKey.isNull());
        secure.useTls(certificate, privateKey);
        QVERIFY(secure.start());
        QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
        trusting.setCaCertificates({certificate});
        QSslConfiguration::setDefaultConfiguration(trusting);
        // What the first window and the first request of each kind load stays loaded.
        { MainWindow warm; }
        for (const bool tls : {false, true}) {
            std::unique_ptr<CMainApp> app = startedApp(server(tls));
            QVERIFY(app);
        }
    }
    void cleanup() { qunsetenv("BRELVANA_SERVER"); }

    void hostileReplyIsBounded_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("hostile");
        for (const bool tls : {false, true}) {
            for (const int kind : kinds()) {
                for (int h = 0; h < hostileReplies().size(); ++h)
                    QTest::addRow("%s, %s, %s", tls ? "TLS" : "HTTP", kindName(kind), hostileReplies().at(h).name)
                        << tls << kind << h;
            }
        }
    }
    void hostileReplyIsBounded()
    {
        QFETCH(bool, tls);
        QFETCH(int, kind);
        QFETCH(int, hostile);
        TestHttpServer& on = server(tls);
        const Hostile reply = hostileReplies().at(hostile);
        MessageBoxDriver boxes;
        Verdicts verdicts;
        std::unique_ptr<CMainApp> app;
        std::unique_ptr<MainWindow> window;
        CMainApp* target = nullptr;
        std::unique_ptr<QSignalSpy> messages;
        std::unique_ptr<QSignalSpy> chamberEnded;
        std::unique_ptr<testkit::MemoryPeak> peak;
        if (kind == StartUpdateCheck) {
            on.clearReplies();
            on.clearRequests();
            on.setEndless("*", reply.prefix, reply.unit, reply.count, reply.suffix);
            qputenv("BRELVANA_SERVER", on.baseUrl().toLatin1());
            window.reset(new MainWindow);
            target = window->App();
            // The check is on its way; its bytes are read once the event loop runs.
            peak.reset(new testkit::MemoryPeak);
            verdicts.watch(target);
            QCOMPARE(verdicts.watched.size(), 1);
        } else {
            app = startedApp(on);
            QVERIFY(app);
            target = app.get();
            on.setEndless("*", reply.prefix, reply.unit, reply.count, reply.suffix);
            messages.reset(new QSignalSpy(target, &CMainApp::ServerMessage));
            chamberEnded.reset(new QSignalSpy(target->chamber, &CChamber::downloadFinished));
            peak.reset(new testkit::MemoryPeak);
            send(target, kind, on.baseUrl());
            verdicts.watch(target);
            QCOMPARE(verdicts.watched.size(), 1);
        }
        QVERIFY(on.waitForRequests(1));
        QTRY_COMPARE_WITH_TIMEOUT(verdicts.said.size(), 1, 120000);
        QVERIFY(QTest::qWaitFor([target] { return testkit::repliesHandled(target); }, 30000));
        QVERIFY2(peak->growth() < kMemoryBound, qPrintable(peak->describe()));
        QCOMPARE(verdicts.said.at(0), kFraming());
        // Cut short: the client stopped reading long before the end of a million lines.
        QVERIFY2(on.sentBytes("*") < 4 * 1024 * 1024, qPrintable(QString::number(on.sentBytes("*"))));

        // Said where the kind says its failures, and nothing of the reply taken.
        QCOMPARE(int(target->serverFlags & 0xFF), 0);
        QVERIFY(target->serverText.isEmpty());
        QVERIFY(target->upgradeLines.isEmpty());
        QVERIFY(!QFile::exists(QDir::homePath() + "/fw_1.2.vkx"));
        if (kind == StartUpdateCheck) {
            QCOMPARE(boxes.texts, QStringList());  // the automatic check says nothing
            window->Form()->m_actionCheckForUpdates->trigger();
            QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 120000);
            QCOMPARE(boxes.texts.at(0), prefix(kind) + kFraming());
        } else if (kind == UpdateCheck) {
            QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 30000);
            QCOMPARE(boxes.texts.at(0), prefix(kind) + kFraming());
        } else if (kind == ChamberTable) {
            QTRY_COMPARE_WITH_TIMEOUT(chamberEnded->count(), 1, 30000);
            QCOMPARE(chamberEnded->at(0).at(0).toBool(), false);
            QCOMPARE(chamberEnded->at(0).at(1).toString(), kFraming());
            QVERIFY(target->chamber->getLevels().isEmpty());
        } else if (!prefix(kind).isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(messages->count(), 1, 30000);
            QCOMPARE(messages->at(0).at(0).toString(), prefix(kind) + kFraming());
        } else {
            QCOMPARE(messages->count(), 0);
        }
    }

    // The control: the same kinds of request, over the same transports, with a sound reply
    // (a chunked one for half of them) are taken.
    void soundReplyIsTaken_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::addColumn<int>("kind");
        for (const bool tls : {false, true}) {
            for (const int kind : kinds())
                QTest::addRow("%s, %s", tls ? "TLS" : "HTTP", kindName(kind)) << tls << kind;
        }
    }
    void soundReplyIsTaken()
    {
        QFETCH(bool, tls);
        QFETCH(int, kind);
        TestHttpServer& on = server(tls);
        QByteArray body;
        switch (kind) {
        case CertQuery:
            body = "Desc=desc %&% CalDate=1-2-2026 %&% CalDue=1-2-2027";
            break;
        case CertDates:
            body = "done";
            break;
        case CalFile:
            body = kCalibration;
            break;
        case CalCoef:
            body = "[Settings]\nsensorId=0011223344556677\ncalCoeff0=0.5\ncalCoeff1=1.0\n";
            break;
        case FirmwareList:
            body = "v7LcdMu_2.01.vkx\r\n";
            break;
        case FirmwareFile:
            body = kFirmware;
            break;
        case ChamberTable:
            body = kTable;
            break;
        default:
            body = "Ver=1.26.01\nx.exe\n";
        }
        // Chunked in pieces of five with an extension on every chunk and a trailer.
        const bool chunked = kind % 2 == 1;
        QByteArray framed = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n";
        if (chunked) {
            framed += "Transfer-Encoding: chunked\r\n\r\n";
            for (int at = 0; at < body.size(); at += 5) {
                const QByteArray piece = body.mid(at, 5);
                framed += QByteArray::number(piece.size(), 16) + ";piece=" + QByteArray::number(at) + "\r\n" + piece + "\r\n";
            }
            framed += "0\r\nX-Checked: yes\r\n\r\n";
        } else {
            framed += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        }
        MessageBoxDriver boxes;
        Verdicts verdicts;
        if (kind == StartUpdateCheck) {
            on.clearReplies();
            on.clearRequests();
            on.setRawReply("*", framed);
            qputenv("BRELVANA_SERVER", on.baseUrl().toLatin1());
            MainWindow window;
            verdicts.watch(window.App());
            window.Form()->m_actionCheckForUpdates->trigger();
            verdicts.watch(window.App());
            QTRY_COMPARE_WITH_TIMEOUT(verdicts.said.size(), 2, 60000);
            QCOMPARE(verdicts.said, QStringList({QString(), QString()}));
            QTRY_COMPARE_WITH_TIMEOUT(boxes.texts, QStringList("This application is up to date: 1.26.01"), 30000);
            return;
        }
        std::unique_ptr<CMainApp> app = startedApp(on);
        QVERIFY(app);
        on.setRawReply("*", framed);
        QSignalSpy fileArrived(app.get(), &CMainApp::CalibrationFileArrived);
        QSignalSpy dates(app.get(), &CMainApp::CalibrationDatesArrived);
        QSignalSpy chamberEnded(app->chamber, &CChamber::downloadFinished);
        QString coefficients;
        connect(app.get(), &CMainApp::CalibrationCoefficientsArrived, this,
                [&coefficients](const QString& path, QString*) {
                    QFile file(path);
                    if (file.open(QIODevice::ReadOnly))
                        coefficients = QString::fromUtf8(file.readAll());
                });
        send(app.get(), kind, on.baseUrl());
        verdicts.watch(app.get());
        QTRY_COMPARE_WITH_TIMEOUT(verdicts.said.size(), 1, 60000);
        QCOMPARE(verdicts.said.at(0), QString());
        switch (kind) {
        case CertQuery:
            QTRY_COMPARE(dates.count(), 2);
            break;
        case CertDates:
            QTRY_COMPARE(int(app->serverFlags & 0xFF), 0);
            break;
        case CalFile:
            QTRY_COMPARE(fileArrived.count(), 1);
            QCOMPARE(fileArrived.at(0).at(0).toString(), QString::fromUtf8(kCalibration));
            break;
        case CalCoef:
            QTRY_COMPARE(coefficients, QString::fromUtf8(body));
            break;
        case FirmwareList:
            QTRY_COMPARE(app->serverText, QString("v7LcdMu_2.01.vkx"));
            break;
        case FirmwareFile: {
            QTRY_VERIFY(app->serverFlags & ServerFlagFileWritten);
            QFile file(QDir::homePath() + "/fw_1.2.vkx");
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), kFirmware);
            file.remove();
            break;
        }
        case UpdateCheck:
            QTRY_COMPARE(boxes.texts, QStringList("This application is up to date: 1.26.01"));
            break;
        case ChamberTable:
            // Taken by the door; what the tables hold is the chamber test's matter.
            QTRY_VERIFY(testkit::repliesHandled(app.get()));
            QCOMPARE(chamberEnded.count(), 0);
            break;
        }
    }
};
BRELVANA_TEST(TestServerHeads)

// A name server that never answers (a preloaded getaddrinfo that holds names under
// "slow-lookup.test" until the test lets them go): a request aborted, stalled or past its
// deadline while its name is looked up hands the event loop back at once, not when the
// look-up gives up.
class TestSlowLookup : public QObject
{
    Q_OBJECT
    using Count = unsigned (*)();
    using Ended = int (*)(const char*);
    using Release = void (*)();
    Count lookupsStarted = nullptr;
    Ended lookupEnded = nullptr;
    Release lookupRelease = nullptr;

private slots:
    void initTestCase()
    {
        lookupsStarted = reinterpret_cast<Count>(dlsym(RTLD_DEFAULT, "slowLookupsStarted"));
        lookupEnded = reinterpret_cast<Ended>(dlsym(RTLD_DEFAULT, "slowLookupEnded"));
        lookupRelease = reinterpret_cast<Release>(dlsym(RTLD_DEFAULT, "slowLookupRelease"));
        if (!lookupsStarted || !lookupEnded || !lookupRelease)
            QSKIP("the slow look-up is preloaded by ctest only");
    }
    // The look-ups left waiting end with the test, not with their guard.
    void cleanupTestCase()
    {
        if (lookupRelease)
            lookupRelease();
    }

    void endingReturnsAtOnce_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("said");
        QTest::newRow("abort") << "abort" << QString();
        QTest::newRow("stall") << "stall" << "no answer from the server (time-out)";
        QTest::newRow("deadline") << "deadline" << "no complete answer from the server within 1 s";
    }
    // The look-up of this row's name is still running when the request has ended and the
    // event loop has turned again: nothing waited for it.
    void endingReturnsAtOnce()
    {
        QFETCH(QString, ending);
        QFETCH(QString, said);
        ServerReply::Limits limits;
        limits.stallMs = ending == "stall" ? 300 : 600000;
        limits.deadlineMs = ending == "deadline" ? 300 : 600000;
        QObject owner;
        const QByteArray host = ending.toLatin1() + ".slow-lookup.test";
        const unsigned before = lookupsStarted();
        int beats = 0;
        QTimer beat;
        connect(&beat, &QTimer::timeout, this, [&beats] { ++beats; });
        beat.start(10);
        QPointer<ServerReply> reply = ServerReply::get(&owner, "http://vendor." + host + "/answer", limits);
        const QByteArray name = "vendor." + host;
        QStringList failures;
        connect(reply, &ServerReply::finished, this, [&failures](ServerReply* r) { failures << r->failure(); });
        QTRY_VERIFY_WITH_TIMEOUT(lookupsStarted() > before || !reply, 30000);
        QVERIFY(reply);
        if (ending == "abort") {
            reply->abort();
            QVERIFY2(!lookupEnded(name.constData()), "abort waited for the look-up to end");
            QTRY_VERIFY(!reply);
            QCOMPARE(failures, QStringList());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(failures.size(), 1, 30000);
            QCOMPARE(failures.at(0), said);
        }
        const int at = beats;
        QTRY_VERIFY(beats >= at + 3);
        QVERIFY2(!lookupEnded(name.constData()), "the event loop waited for the look-up to end");
    }
};
BRELVANA_TEST(TestSlowLookup)
#include "tst_serverheads.moc"
