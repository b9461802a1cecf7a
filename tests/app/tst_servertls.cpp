/*
 * Runs a local HTTPS server with a self-signed certificate and checks that the application's
 * requests to it fail. initTestCase makes the key and certificate, starts the server, points
 * BRELVANA_SERVER at it and proves, with a client that ignores certificate errors, that the file
 * is really served. The test case then sends a calibration request and a firmware download through
 * CMainApp and looks at the flags, the signal, the disk and the server's counter, which has to be
 * back at zero before it starts.
 */
#include "brelvanatest.h"
#include "cmainapp.h"
#include "loggerstruct.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <memory>

namespace {
const QByteArray kCalibration = "[Settings]\nsensorId=AB1234\ncalDate=01/02/2026\n";
}

// A TLS server on 127.0.0.1 with a certificate for 127.0.0.1 that nobody trusts. It
// answers every request with a calibration file, so a client that skipped the
// certificate check would take that file.
class UntrustedTlsServer : public QTcpServer
{
    Q_OBJECT
public:
    QSslCertificate certificate;
    QSslKey key;
    int answered = 0;

protected:
    void incomingConnection(qintptr handle) override
    {
        auto* socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(handle)) {
            delete socket;
            return;
        }
        // Certificate and key must be in place before startServerEncryption begins the handshake
        // below.
        socket->setLocalCertificate(certificate);
        socket->setPrivateKey(key);
        // The buffer outlives one readyRead call, since a request can arrive in pieces; it is
        // freed together with its socket.
        auto* head = new QByteArray;
        connect(socket, &QObject::destroyed, this, [head] { delete head; });
        connect(socket, &QSslSocket::readyRead, this, [this, socket, head] {
            head->append(socket->readAll());
            // No answer goes out until the blank line that ends the request headers is in.
            if (!head->contains("\r\n\r\n"))
                return;
            ++answered;
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                          QByteArray::number(kCalibration.size()) + "\r\nConnection: close\r\n\r\n" + kCalibration);
            socket->disconnectFromHost();
        });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        socket->startServerEncryption();
    }
};

// Requests to the vendor server keep the certificate check: an untrusted server's
// answer is a failure, never a calibration or firmware file.
class TestServerTls : public QObject
{
    Q_OBJECT
    UntrustedTlsServer server;
    QString base;

private slots:
    void initTestCase()
    {
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS library");
        const QString dir = testkit::root();
        QProcess openssl;
        openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                                  "-keyout", dir + "/key.pem", "-out", dir + "/cert.pem", "-days", "2", "-subj",
                                  "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
        QVERIFY2(openssl.waitForFinished(20000) && openssl.exitCode() == 0, openssl.readAllStandardError().constData());
        QFile cert(dir + "/cert.pem");
        QFile key(dir + "/key.pem");
        QVERIFY(cert.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly));
        server.certificate = QSslCertificate(cert.readAll());
        server.key = QSslKey(key.readAll(), QSsl::Ec);
        QVERIFY(!server.certificate.isNull() && !server.key.isNull());
        // Port 0 lets the system choose a free port, which serverPort then reports.
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        base = QString("https://127.0.0.1:%1").arg(server.serverPort());
        qputenv("BRELVANA_SERVER", base.toLatin1());

        // The server itself works: a client that ignores the certificate gets the file.
        QNetworkAccessManager careless;
        QNetworkReply* reply = careless.get(QNetworkRequest(QUrl(base + "/Brelvana/calCert/AB1234.ini")));
        reply->ignoreSslErrors();
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 30000);
        QCOMPARE(reply->readAll(), kCalibration);
        delete reply;
        // The careless client was counted too, and the test case expects to count from zero.
        server.answered = 0;
    }

    void untrustedCertificateIsAFailure()
    {
        CMainApp app(nullptr);
        // Long enough that only the certificate check, not the time-out, ends the requests.
        app.serverTimeoutMs = 600000;
        loggerStruct rec;
        rec.loggerType = 18;
        rec.strSerial = "AB1234";
        app.loggerList.append(rec);
        app.currentLogger = 0;
        QSignalSpy fileArrived(&app, &CMainApp::CalibrationFileArrived);
        QVERIFY(app.RequestCalFile("AB1234"));
        // Waiting this way keeps the event loop running, which the server in this same thread
        // needs as well.
        QTRY_VERIFY_WITH_TIMEOUT(app.serverFlags & ServerFlagCalFileAnswered, 30000);
        // An exact comparison, so that a further flag set by a received file would show.
        QCOMPARE(app.serverFlags, quint32(ServerFlagCalFileNotFound | ServerFlagCalFileAnswered));
        QCOMPARE(fileArrived.count(), 0);

        app.downloadFileName = "v7Lcd_1_02a.vkx";
        QVERIFY(app.DownloadFromServer(ServerRequestFileDownloadV7Lcd, base + "/Quelvo/firmware/v7Lcd_1_02a.vkx"));
        QTRY_COMPARE_WITH_TIMEOUT(app.serverFlags & ServerFlagFileDownload, 0u, 30000);
        QVERIFY(!(app.serverFlags & ServerFlagFileWritten));
        QVERIFY(!QFile::exists(QDir::homePath() + "/v7Lcd_1_02a.vkx"));
        // The counter rises only after complete headers were decrypted, so zero shows that neither
        // request was sent through the untrusted connection.
        QCOMPARE(server.answered, 0);
    }
};
BRELVANA_TEST(TestServerTls)
#include "tst_servertls.moc"
