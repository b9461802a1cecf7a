/*
 * Runs the program's network code inside a Qt event loop and checks it from outside. A test first
 * scripts what the local server answers for a path, then attaches its signal spies, sends a
 * request through CMainApp and waits until the reply has been handled. After that it compares the
 * requests the server recorded, the signals, the message boxes and serverFlags. The low byte of
 * serverFlags (mask 0xFF) holds requests still running, while higher bits such as 0x100 and 0x800
 * stay as results. init() gives each test row a new CMainApp, aimed at the server by the
 * environment variable BRELVANA_SERVER.
 */
#include "brelvanatest.h"
#include "cfile.h"
#include "cmainapp.h"
#include "loggerstruct.h"
#include "mainwindow.h"
#include "eventwaits.h"
#include "memorypeak.h"
#include "messageboxdriver.h"
#include "simplecrypt.h"
#include "testhttpserver.h"
#include "ui_mainwindow.h"
#include "vendorserver.h"
#include "zerobomb.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTcpServer>
#include <memory>

// Records the addresses the program asks the desktop to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // In the order of the calls, so a test can check both how many addresses were opened and which
    // came first.
    QList<QUrl> opened;
public slots:
    // Must stay a slot: QDesktopServices::setUrlHandler() is given the name "open" as text and
    // calls it through the meta-object system, so a plain method or another name would not be
    // found.
    void open(const QUrl& url) { opened.append(url); }
};

// Every request kind against a real HTTP server on 127.0.0.1: what goes on the wire,
// where each reply goes, and which flag bits are left behind.
class TestServerRequests : public QObject
{
    Q_OBJECT
    TestHttpServer server;
    // Built anew by init() and destroyed by cleanup(), so flags, recordings and texts never pass
    // from one test row to the next. It is declared after the server and therefore goes first when
    // the test object is destroyed.
    std::unique_ptr<CMainApp> app;
    // Base address of a port that had a listener and has none any more; a connection to it is
    // refused. Set once by initTestCase().
    QString closedServer;

    // The serial number the tests use for the current recording. It also names the calibration
    // file on the server, as in /Brelvana/calCert/AB1234.ini.
    static QString kSerial() { return QStringLiteral("AB1234"); }
    // What a compressed reply fails with, and how much more memory a request may take.
    static QString kMalformed() { return QStringLiteral("the server's reply is malformed (compressed, which was not asked for)"); }
    // 64 MiB is a sixteenth of the GiB that a bomb inflates to: ordinary buffers fit well below
    // it, while inflating even a tenth of the body (about 102 MiB) would break it.
    static constexpr qint64 kMemoryBound = 64 * 1024 * 1024;
    // Repeating the request shows memory that is kept from one reply to the next, and also a
    // refusal that works just the first time.
    static constexpr int kRuns = 3;

    // A GiB of zeros in about a MiB, built once per encoding.
    static QByteArray bomb(const QByteArray& encoding)
    {
        // Static, so it outlives the single test and the costly compression runs once per
        // encoding, although many data rows and two tests ask for the same body.
        static QHash<QByteArray, QByteArray> built;
        if (!built.contains(encoding))
            built.insert(encoding, testkit::zeroBomb(encoding, qint64(1) << 30));
        // QByteArray shares its data implicitly, so handing out the value does not copy the MiB.
        return built.value(encoding);
    }
    // Every request kind with the start of the message its failure shows (empty: none).
    static QList<QPair<int, QString>> failingKinds()
    {
        // These are prefixes: the reason for the failure follows directly after the blank.
        // boundedReplies_data() spells the same words out again, so a changed text has to be
        // changed in both places.
        const QString cert = "Calibration Certificate update failed: ";
        const QString list = "The firmware list could not be fetched from the server: ";
        const QString file = "The firmware file could not be downloaded: ";
        // A new request kind has to be added here to be covered by encodedReplies(). The empty
        // texts belong to the certificate query and the automatic update check, which fail without
        // a status bar message.
        return {
            {ServerRequestCalCertQuery, ""},
            {ServerRequestCalCertDescription, cert},
            {ServerRequestCalCertDates, cert},
            {ServerRequestCalCoef, "Calibration coefficients could not be fetched from the server: "},
            {ServerRequestCalFile, "Calibration file could not be fetched from the server: "},
            {ServerRequestTextV7Mu, list},
            {ServerRequestTextV7LcdMu, list},
            {ServerRequestTextV7Lcd, list},
            {ServerRequestFileDownloadV7Mu, file},
            {ServerRequestFileDownloadV7LcdMu, file},
            {ServerRequestFileDownloadV7Lcd, file},
            {ServerRequestFileDownloadV7HT, file},
            {ServerRequestUpdateText, ""},
        };
    }

    void addRecording(const QString& serial, const QString& description)
    {
        // Fills just the fields that the requests read. Replies are matched against the current
        // recording, so the serial given here decides whether a certificate reply is used or
        // ignored.
        loggerStruct rec;
        rec.loggerType = 18;
        rec.strSerial = serial;
        rec.strDescription = description;
        app->loggerList.append(rec);
        // The index of the entry just appended: with an empty list, size() is 1 afterwards and the
        // current index 0.
        app->currentLogger = app->loggerList.size() - 1;
    }
    // The request bytes of the last request, with the query's sealed text opened.
    static QString openSealed(const QByteArray& query)
    {
        // A query sent in clear text also starts with "set=" (followed by "PATH="), so callers
        // have to sort those out before they call this. An empty result means there was no "set="
        // at all.
        if (!query.startsWith("set="))
            return QString();
        // The order of the two steps matters. On the wire a plus is "%25PLUS%25"; percent-decoding
        // turns that into "%PLUS%", and only then can the replacement find it and restore the "+"
        // that Base64 needs. mid(4) skips "set=".
        QString sealed = QUrl::fromPercentEncoding(query.mid(4));
        sealed.replace("%PLUS%", "+");
        // A fresh object with the program's own key is enough to decrypt, because the random byte
        // used for sealing travels inside the sealed text.
        SimpleCrypt crypt(BRELVANA_CIPHER_KEY);
        return crypt.decryptToString(sealed);
    }
    // What a reply can reach: the routes and the status bar.
    struct Effects
    {
        // The spies record from the moment they are constructed, so an Effects object has to exist
        // before the request is sent.
        explicit Effects(CMainApp* app)
            : fileArrived(app, &CMainApp::CalibrationFileArrived), coefArrived(app, &CMainApp::CalibrationCoefficientsArrived),
              dates(app, &CMainApp::CalibrationDatesArrived), messages(app, &CMainApp::ServerMessage)
        {
        }
        // One spy for each signal through which a reply leaves CMainApp here: the first three are
        // the routes of good replies, the last is the text for the status bar.
        QSignalSpy fileArrived, coefArrived, dates, messages;
    };
    // Ready for a request that must fail: a current recording, a firmware file name, no
    // manual update check, and no end but deadlineMs's (or the reply's own) comes first.
    void expectFailure(int deadlineMs)
    {
        // Ten minutes, longer than the waits in the tests that call this (two minutes at most). If
        // the transfer time-out were what ended a request, the test would fail instead of passing
        // for the wrong reason.
        app->serverTimeoutMs = 600000;
        // Requests for texts and for firmware files have separate deadlines. Both are set, so the
        // caller need not know which one applies to its kind.
        app->serverDeadlineMs = deadlineMs;
        app->fileDeadlineMs = deadlineMs;
        addRecording(kSerial(), "desc");
        // Without a valid name a firmware download is refused before it is sent, and the test
        // would never reach the reply. leftBehind() looks for this same name on disk.
        app->downloadFileName = "fw_1.2.vkx";
        app->upgradeCheckManual = false;
    }
    // What a failed request left behind (route taken, file written, request bit); empty
    // when nothing.
    QString leftBehind(const Effects& e) const
    {
        // Collects each finding instead of stopping at the first, so a failed comparison with the
        // empty string prints the whole list.
        QStringList left;
        // The two masked bits are the proper result of a failed calibration file request (0x100 +
        // 0x800 = 0x900) and do not count as left behind. Any other bit does, whether it is a
        // request bit or the mark for a written file.
        if (app->serverFlags & ~quint32(ServerFlagCalFileNotFound | ServerFlagCalFileAnswered))
            left << QString("flags %1").arg(app->serverFlags, 0, 16);
        if (e.fileArrived.count() + e.coefArrived.count() + e.dates.count() > 0)
            left << "a route took it";
        // serverText is where a firmware list ends up and upgradeLines where an update text does;
        // neither has a signal that a spy could count.
        if (!app->serverText.isEmpty() || !app->upgradeLines.isEmpty())
            left << "a text was kept";
        if (QFile::exists(QDir::homePath() + "/fw_1.2.vkx"))
            left << "a firmware file was written";
        return left.join(", ");
    }
    // The requests arrived and the application has handled every reply.
    bool settle(int requests)
    {
        // The count covers the requests since the last clearRequests(), not those since the last
        // call. Arrival is awaited first, because a follow-up request is sent only while an
        // earlier reply is being handled; settle(3) therefore waits for the whole chain of query,
        // update and query.
        return server.waitForRequests(requests) &&
               QTest::qWaitFor([this] { return testkit::repliesHandled(app.get()); }, 30000);
    }

private slots:
    // Runs once, before the first init(). The server started here serves every test, and its
    // scripted replies and records are cleared between them.
    void initTestCase()
    {
        QVERIFY(server.start());
        // Listening on port 0 makes the system pick a free port. The number is noted while the
        // socket is open; the socket closes at the end of this function, which leaves an address
        // where nobody answers.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        closedServer = QString("http://127.0.0.1:%1").arg(closed.serverPort());
    }
    // Runs before every data row, not just once per test function. The order is fixed: the address
    // must be in the environment before CMainApp is built, because the constructor already sends
    // the update check.
    void init()
    {
        qputenv("BRELVANA_SERVER", server.baseUrl().toLatin1());
        server.clearReplies();
        app.reset(new CMainApp(nullptr));
        // The update check of the start, answered 404 and ignored. Under a loaded
        // machine it can take a while; it must be in and handled before the test's own
        // requests (a manual check would take its answer for its own).
        QVERIFY(settle(1));
        // From here on, requests().at(0) is the first request of the test itself, and settle() and
        // waitForRequests() count from zero.
        server.clearRequests();
        QCOMPARE(app->serverFlags, quint32(0));
    }
    // Undoes init() in reverse order: the program object goes first, while the server address it
    // was built with is still set.
    void cleanup()
    {
        app.reset();
        qunsetenv("BRELVANA_SERVER");
    }

    void startupUpdateCheck()
    {
        // init() saw the update request of the start; a stored opt-out sends none.
        app->setting.flagAutoUpgradeDisable = true;
        // The setting has to be saved to disk, since the next CMainApp does not see this object's
        // memory and reads the stored value. In the line after it, the new object is constructed
        // before reset() deletes the old one.
        app->file->SaveSetting(&app->setting);
        app.reset(new CMainApp(nullptr));
        // Nothing can signal that a request was not sent, so the test gives the event loop a fixed
        // time in which a wrong one would arrive.
        QTest::qWait(300);
        QVERIFY(server.requests().isEmpty());
        // Serves two purposes: it shows that the check returns once the opt-out is removed, and it
        // restores the stored setting, which would otherwise keep the program in later tests from
        // sending the check that init() waits for.
        app->setting.flagAutoUpgradeDisable = false;
        app->file->SaveSetting(&app->setting);
        app.reset(new CMainApp(nullptr));
        QVERIFY(server.waitForRequests(1));
        QCOMPARE(server.requests().at(0).target, QByteArray("/app/8ZavIrodu8/BrelvanaAdminUpdate.txt"));
    }

    void noServerFailsAtOnce()
    {
        // The address is looked up when a request is built, not once at construction, so removing
        // the variable now still affects the two requests below.
        qunsetenv("BRELVANA_SERVER");  // the build's placeholder host
        // Long enough that only failing at once, not the time-out, ends the requests.
        app->serverTimeoutMs = 600000;
        addRecording(kSerial(), "d");
        app->downloadFileName = "fw.vkx";
        QVERIFY(app->RequestCalFile(kSerial()));
        QVERIFY(app->DownloadFromServer(ServerRequestFileDownloadV7Lcd, VendorServer::url("/Quelvo/firmware/fw.vkx")));
        // 0x014 is the calibration file request (0x004) plus the firmware download (0x010). It is
        // read before the event loop runs again, so even an immediate failure cannot have been
        // handled yet.
        QCOMPARE(app->serverFlags, quint32(0x014));
        // Both request bits are gone. What remains comes from the calibration file alone: 0x100
        // for not found plus 0x800 for answered. The failed firmware download leaves no bit.
        QTRY_COMPARE_WITH_TIMEOUT(app->serverFlags, quint32(0x900), 30000);
    }

    void requestsOnTheWire_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<int>("bits");
        // QTest requires the streamed types to be exactly those of the declared columns, so the
        // lambda converts the C strings to QString and QByteArray in one place.
        auto row = [](const char* name, int kind, const char* path, const char* target, int bits) {
            QTest::newRow(name) << kind << QString(path) << QByteArray(target) << bits;
        };
        // The kind decides the route of the reply and the address decides the file, so several
        // lists share a kind: v7Mu, v7V6 and v7HT all go out as ServerRequestTextV7Mu. The lists
        // raise bit 0x008, the files 0x010, and the update text raises none.
        row("v7Lcd list", ServerRequestTextV7Lcd, "/Quelvo/firmware/v7LcdFirmware.txt", "/Quelvo/firmware/v7LcdFirmware.txt", 0x008);
        row("v7LcdMu list", ServerRequestTextV7LcdMu, "/Quelvo/firmware/v7LcdMuFirmware.txt", "/Quelvo/firmware/v7LcdMuFirmware.txt", 0x008);
        row("v7LcdMuV6 list", ServerRequestTextV7LcdMu, "/Quelvo/firmware/v7LcdMuV6Firmware.txt", "/Quelvo/firmware/v7LcdMuV6Firmware.txt", 0x008);
        row("v7Mu list", ServerRequestTextV7Mu, "/Quelvo/firmware/v7MuFirmware.txt", "/Quelvo/firmware/v7MuFirmware.txt", 0x008);
        row("v7V6 list", ServerRequestTextV7Mu, "/Quelvo/firmware/v7V6Firmware.txt", "/Quelvo/firmware/v7V6Firmware.txt", 0x008);
        row("v7HT list", ServerRequestTextV7Mu, "/Quelvo/firmware/v7HTFirmware.txt", "/Quelvo/firmware/v7HTFirmware.txt", 0x008);
        row("v7Lcd file", ServerRequestFileDownloadV7Lcd, "/Quelvo/firmware/fw_1.2.vkx", "/Quelvo/firmware/fw_1.2.vkx", 0x010);
        row("v7LcdMu file", ServerRequestFileDownloadV7LcdMu, "/Quelvo/firmware/fw_1.2.vkx", "/Quelvo/firmware/fw_1.2.vkx", 0x010);
        row("v7Mu file", ServerRequestFileDownloadV7Mu, "/Quelvo/firmware/fw_1.2.vkx", "/Quelvo/firmware/fw_1.2.vkx", 0x010);
        row("v7HT file", ServerRequestFileDownloadV7HT, "/Quelvo/firmware/fw_1.2.vkx", "/Quelvo/firmware/fw_1.2.vkx", 0x010);
        row("update text", ServerRequestUpdateText, "/app/8ZavIrodu8/BrelvanaAdminUpdate.txt", "/app/8ZavIrodu8/BrelvanaAdminUpdate.txt", 0);
    }
    void requestsOnTheWire()
    {
        QFETCH(int, kind);
        QFETCH(QString, path);
        QFETCH(QByteArray, target);
        QFETCH(int, bits);
        // The reply is held back, so nothing is handled while the test looks at the request and
        // the bits can only come from sending it.
        server.setSilent(target);
        app->serverTimeoutMs = 600000;  // silent server: nothing cut short before it arrives
        app->downloadFileName = "fw_1.2.vkx";
        QVERIFY(app->DownloadFromServer(kind, server.baseUrl() + path));
        // Checked right after the call: the bit is raised by DownloadFromServer() itself, not
        // later when the request reaches the server.
        QCOMPARE(int(app->serverFlags), bits);
        QVERIFY(server.waitForRequests(1));
        QCOMPARE(server.requests().at(0).method, QByteArray("GET"));
        QCOMPARE(server.requests().at(0).target, target);
        // Naming an encoding in the request is what stops QNetworkAccessManager from asking for
        // compressed replies and inflating them on its own. The server stores header names in
        // lower case.
        QCOMPARE(server.requests().at(0).headers.value("accept-encoding"), QByteArray("identity"));
    }

    // Sends five requests through the methods that build their own addresses and leaves all of
    // them running, so that the bits add up: 0x001 for the query, 0x004 for the file, 0x080 for
    // the coefficients, 0x022 for the description and 0x040 for the dates.
    void builtRequests()
    {
        server.setSilent("/update.php");
        server.setSilent("/Brelvana/calCert/AB1234.ini");
        server.setSilent("/Brelvana/calCoef/0011223344556677.ini");
        app->serverTimeoutMs = 600000;  // silent server: nothing cut short before it arrives

        QVERIFY(app->RequestCalCertQuery(kSerial()));
        QCOMPARE(app->serverFlags, quint32(0x001));
        QVERIFY(app->RequestCalFile(kSerial()));
        QCOMPARE(app->serverFlags, quint32(0x005));
        // The number becomes a file name of 16 hexadecimal digits. The leading zeros have to stay,
        // or the path would not match the one scripted above.
        QVERIFY(app->RequestCalCoef(0x0011223344556677ULL));
        QCOMPARE(app->serverFlags, quint32(0x085));
        QVERIFY(app->UpdateCalCertDescription(kSerial(), "Cold room 3"));
        QCOMPARE(app->serverFlags, quint32(0x0A7));
        // UpdateCalCertDate() takes no serial; it uses the one of the current recording, so a
        // recording must exist first.
        addRecording(kSerial(), "Cold room 3");
        QDate calDate, calDue;
        // The first argument is an age in days, and the two dates are handed back through the
        // pointers. With 10 on 15 March the calibration date is 5 March and the due date 5 March
        // of the next year.
        QVERIFY(app->UpdateCalCertDate(10, &calDate, &calDue));
        QCOMPARE(app->serverFlags, quint32(0x0E7));
        QCOMPARE(calDate, QDate::currentDate().addDays(-10));
        QCOMPARE(calDue, calDate.addYears(1));

        QVERIFY(server.waitForRequests(5));
        // Requests running side by side may arrive in a different order than they were sent, so
        // they are grouped by path instead of being compared by position. Three of the five go to
        // /update.php.
        QMap<QByteArray, QList<RecordedRequest>> byPath;
        for (const RecordedRequest& r : server.requests())
            byPath[r.path].append(r);
        QCOMPARE(byPath.value("/Brelvana/calCert/AB1234.ini").size(), 1);
        QCOMPARE(byPath.value("/Brelvana/calCoef/0011223344556677.ini").size(), 1);
        for (const RecordedRequest& r : server.requests())
            QCOMPARE(r.headers.value("accept-encoding"), QByteArray("identity"));
        QStringList opened;
        for (const RecordedRequest& r : byPath.value("/update.php")) {
            // The query that merely reads is sent in clear text and can be compared as it is. The
            // two updates are sealed with a random byte, so their bytes differ from run to run and
            // they have to be opened first.
            if (r.query.startsWith("set=PATH="))
                QCOMPARE(r.target, QByteArray("/update.php?set=PATH=/var/www/html/Brelvana/calCert/%20SERIAL=AB1234%20GET"));
            else
                opened.append(openSealed(r.query));
        }
        // Makes the result independent of arrival. Both texts are equal up to the serial, after
        // which "CALDATE" sorts before "DESC".
        opened.sort();
        const QString folder = "PATH=/var/www/html/Brelvana/calCert/";
        // Blanks in the description travel as "~" ("Cold room 3" becomes "Cold~room~3"), because a
        // blank separates the fields of the command. Dates are written as day-month-year with
        // dashes.
        QCOMPARE(opened, QStringList({folder + " SERIAL=AB1234 CALDATE=" + calDate.toString("dd-MM-yyyy") + " CALDUE=" + calDue.toString("dd-MM-yyyy"),
                                      folder + " SERIAL=AB1234 DESC=Cold~room~3"}));
    }

    void downloadsRaiseRequests()
    {
        // What the download loop and the box driver raise goes out at once.
        server.setSilent("/update.php");
        server.setSilent("/Brelvana/calCoef/00000001ABCDEF02.ini");
        app->serverTimeoutMs = 600000;  // silent server: nothing cut short before it arrives
        // SendServerRequest() takes its argument as text for every kind: a serial here, and an
        // already formatted 16-digit sensor number in the next call.
        app->SendServerRequest(ServerRequestCalCertQuery, kSerial());
        app->SendServerRequest(ServerRequestCalCoef, "00000001ABCDEF02");
        QCOMPARE(app->serverFlags, quint32(ServerFlagCalCertQuery | ServerFlagCalCoef));
        QVERIFY(server.waitForRequests(2));
        // A set, because the two requests may arrive in either order.
        QSet<QByteArray> targets;
        for (const RecordedRequest& r : server.requests())
            targets.insert(r.target);
        QCOMPARE(targets, QSet<QByteArray>({"/update.php?set=PATH=/var/www/html/Brelvana/calCert/%20SERIAL=AB1234%20GET",
                                            "/Brelvana/calCoef/00000001ABCDEF02.ini"}));
    }

    void sealedPlusTravelsAsPlusWord()
    {
        // Find a random byte whose sealed text holds a "+", then check the wire form.
        const QString plain = VendorServer::url("/update.php?set=PATH=/var/www/html/Brelvana/calCert/ SERIAL=AB1234 DESC=x");
        QString sealed;
        int randomByte = -1;
        // The counter is raised once more before the loop notices the hit. If byte 5 gives a plus,
        // the next pass raises it to 6 and stops, so the decrement below returns to 5. If no byte
        // fits, sealed holds no "%PLUS%" and the QVERIFY fails.
        while (++randomByte < 256 && !sealed.contains("%PLUS%")) {
            app->crypt->setFixedRandomByte(randomByte);
            sealed = app->SealServerQuery(plain);
        }
        --randomByte;
        QVERIFY(sealed.contains("%PLUS%"));
        // A raw plus in a query is commonly read as a blank by form decoding on a server, which
        // would damage the Base64 text.
        QVERIFY(!sealed.contains('+'));
        QVERIFY(sealed.startsWith(server.baseUrl() + "/update.php?set=Aw"));
        server.setSilent("/update.php");
        app->serverTimeoutMs = 600000;  // silent server: nothing cut short before it arrives
        QVERIFY(app->DownloadFromServer(ServerRequestCalCertDescription, sealed, kSerial()));
        QVERIFY(server.waitForRequests(1));
        // The percent signs of "%PLUS%" are themselves escaped to "%25" in the address, so the
        // server receives the word "%PLUS%" after decoding once.
        QVERIFY(server.requests().at(0).query.contains("%25PLUS%25"));
        // Byte for byte: Base64 with "/" and "=" as they are, "+" as the escaped "%PLUS%".
        SimpleCrypt reference(BRELVANA_CIPHER_KEY);
        // With the same key, random byte and plain text, a second SimpleCrypt gives the same
        // sealed text, so the request can be compared byte for byte.
        reference.setFixedRandomByte(randomByte);
        QString expected = reference.encryptToString(QString("PATH=/var/www/html/Brelvana/calCert/ SERIAL=AB1234 DESC=x"));
        QVERIFY(expected.contains('+'));
        expected.replace("+", "%25PLUS%25");
        QCOMPARE(server.requests().at(0).target, "/update.php?set=" + expected.toLatin1());
        QCOMPARE(openSealed(server.requests().at(0).query), QString("PATH=/var/www/html/Brelvana/calCert/ SERIAL=AB1234 DESC=x"));
    }

    // The serial becomes part of a path and of a command whose fields are separated by blanks.
    // Each row holds a character that would change one of the two, except the empty serial, which
    // would name no logger at all.
    void badSerialsAreRefused_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::newRow("path") << "../AB";
        QTest::newRow("slash") << "AB/12";
        QTest::newRow("query") << "AB?x=1";
        QTest::newRow("blank") << "AB 12";
        QTest::newRow("empty") << "";
        QTest::newRow("control") << QString("AB\n12");
    }
    void badSerialsAreRefused()
    {
        QFETCH(QString, serial);
        QVERIFY(!app->RequestCalCertQuery(serial));
        QVERIFY(!app->RequestCalFile(serial));
        QVERIFY(!app->UpdateCalCertDescription(serial, "d"));
        // The serial is good here, so the refusal has to come from the line break in the
        // description.
        QVERIFY(!app->UpdateCalCertDescription(kSerial(), "line\nbreak"));
        // A refused request must not raise its bit, because no reply would ever come to clear it.
        QCOMPARE(app->serverFlags, quint32(0));
        QTest::qWait(100);
        QVERIFY(server.requests().isEmpty());
    }

    // Failures of every kind: the documented bits are set and no request bit stays.
    void failuresLeaveNoStaleBit_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("flags");
        // The second number is what serverFlags holds after a failure of that kind. Only the
        // calibration file reports its failure in flags: 0x900 is not found (0x100) plus answered
        // (0x800).
        const QList<QPair<int, int>> kinds = {
            {ServerRequestCalCertQuery, 0},  {ServerRequestCalCertDescription, 0}, {ServerRequestCalCertDates, 0},
            {ServerRequestCalCoef, 0},       {ServerRequestCalFile, 0x900},         {ServerRequestTextV7LcdMu, 0},
            {ServerRequestFileDownloadV7LcdMu, 0},
        };
        for (const auto& k : kinds) {
            // Six endings for each of the seven kinds, 42 rows. In "refused" no connection is made
            // at all, and in "time-out" the request arrives but gets no answer.
            for (const char* how : {"Not Found", "empty", "404", "500", "refused", "time-out"}) {
                int flags = k.second;
                // An empty or "Not Found" answer to an update is still its acknowledgement.
                if ((k.first == ServerRequestCalCertDescription || k.first == ServerRequestCalCertDates) &&
                    (QByteArray(how) == "Not Found" || QByteArray(how) == "empty"))
                    flags = 0;
                // A direct download's good reply is the file itself, whatever it holds.
                if (k.first == ServerRequestFileDownloadV7LcdMu && QByteArray(how) == "Not Found")
                    flags = ServerFlagFileWritten;
                QTest::addRow("kind %d, %s", k.first, how) << k.first << QString(how) << flags;
            }
        }
    }
    // The same path serves every kind, because the kind passed to DownloadFromServer() decides
    // what happens to the reply and the address does not.
    void failuresLeaveNoStaleBit()
    {
        QFETCH(int, kind);
        QFETCH(QString, how);
        QFETCH(int, flags);
        const QByteArray path = "/answer";
        if (how == "Not Found")
            server.setReply(path, "<html>Not Found</html>");
        else if (how == "empty")
            server.setReply(path, "");
        else if (how == "404")
            server.setReply(path, "gone", 404);
        else if (how == "500")
            server.setReply(path, "[Settings]\nsensorId=AB1234\n", 500);
        else if (how == "time-out")
            server.setSilent(path);
        // Only the silent server's row ends by the time-out; the others get their answer
        // however long a busy machine takes.
        if (how == "time-out")
            app->serverTimeoutMs = 400;
        const QString base = how == "refused" ? closedServer : server.baseUrl();
        addRecording(kSerial(), "desc");
        app->downloadFileName = "fw_1.2.vkx";
        QSignalSpy fileArrived(app.get(), &CMainApp::CalibrationFileArrived);
        QSignalSpy coefArrived(app.get(), &CMainApp::CalibrationCoefficientsArrived);
        QVERIFY(app->DownloadFromServer(kind, base + path, kSerial()));
        // Each kind in this table raises a request bit. Without this check, the wait for the low
        // byte to become zero could pass on a request that never set anything.
        QVERIFY(app->serverFlags != 0);
        // The mask leaves out the result bits, which are meant to stay; they are compared in full
        // after the short wait, which gives late effects time to show.
        QTRY_COMPARE_WITH_TIMEOUT(int(app->serverFlags & 0xFF), 0, 30000);
        QTest::qWait(100);
        QCOMPARE(int(app->serverFlags), flags);
        QCOMPARE(fileArrived.count(), 0);
        QCOMPARE(coefArrived.count(), 0);
        QVERIFY(app->serverText.isEmpty());
        // The mark for a written file and the file on disk have to agree in both directions.
        QCOMPARE(QFile::exists(QDir::homePath() + "/fw_1.2.vkx"), flags == ServerFlagFileWritten);
        // The home folder is shared by the rows, so a file left here would make the next failing
        // row look as if it had written one.
        QFile::remove(QDir::homePath() + "/fw_1.2.vkx");
    }

    // A reply past the cap of its kind (counted as it arrives: no length is announced)
    // ends by the cap, and a reply trickling a byte at a time, never stalling long enough
    // for the transfer time-out, by the deadline: nothing reaches a route, no file is
    // written, no request bit stays, and the flood is cut short. However slow the
    // machine, the flood meets no deadline before its cap and the trickle (most of a
    // minute) is never whole before its deadline.
    void boundedReplies_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");  // what the status bar says; empty: nothing
        const QList<QPair<int, const char*>> kinds = {
            {ServerRequestCalCertQuery, ""},
            {ServerRequestCalCertDates, "Calibration Certificate update failed: "},
            {ServerRequestCalCoef, "Calibration coefficients could not be fetched from the server: "},
            {ServerRequestCalFile, "Calibration file could not be fetched from the server: "},
            {ServerRequestTextV7LcdMu, "The firmware list could not be fetched from the server: "},
            {ServerRequestFileDownloadV7LcdMu, "The firmware file could not be downloaded: "},
            {ServerRequestUpdateText, ""},
        };
        for (const auto& k : kinds) {
            // The kinds with an empty prefix expect no message at all, so the reason is not
            // appended for them either; otherwise the test would wait for a text that never comes.
            const QString prefix = QString::fromLatin1(k.second);
            // Taken from the program's own cap, so the rows follow when a cap is changed.
            const QString cap = QString("the server's reply is larger than %1 bytes").arg(CMainApp::ReplyCap(k.first));
            QTest::addRow("kind %d, past its cap", k.first)
                << k.first << "flood" << (prefix.isEmpty() ? QString() : prefix + cap);
            QTest::addRow("kind %d, trickling", k.first)
                << k.first << "trickle"
                << (prefix.isEmpty() ? QString() : prefix + "no complete answer from the server within 2 s");
        }
    }
    // Takes a request that cannot end well in one of two ways and checks that the right limit
    // ended it, by the exact text of the message.
    void boundedReplies()
    {
        QFETCH(int, kind);
        QFETCH(QString, how);
        QFETCH(QString, message);
        const QByteArray path = "/bounded";
        const qint64 cap = CMainApp::ReplyCap(kind);
        // Many times the cap, far more than the client may hold.
        const qint64 flood = qMax<qint64>(64 * 1024 * 1024, 16 * cap);
        if (how == "flood")
            server.setFlood(path, flood);
        else
            server.setTrickle(path, "[Settings]\nsensorId=AB1234\n" + QByteArray(400, '#'), 100);
        // Only the cap ends the flood and only the deadline the trickle.
        expectFailure(how == "flood" ? 600000 : 2000);
        Effects effects(app.get());
        QVERIFY(app->DownloadFromServer(kind, server.baseUrl() + path, kSerial()));
        // A kind that reports its failure must also have done so before the checks start, so the
        // message is part of the condition. The 120 s are less than the ten minutes given to the
        // flood, so a deadline cannot end it unnoticed.
        QTRY_VERIFY_WITH_TIMEOUT(testkit::repliesHandled(app.get()) && !(app->serverFlags & 0xFF)
                                     && (message.isEmpty() || effects.messages.count() > 0), 120000);
        QCOMPARE(leftBehind(effects), QString());
        if (!message.isEmpty())
            QCOMPARE(effects.messages.first().first().toString(), message);
        // Data already in the socket buffers is sent even after the client has stopped, so the
        // limit is half the flood and not the cap itself.
        if (how == "flood")
            QVERIFY2(server.sentBytes(path) < flood / 2, qPrintable(QString::number(server.sentBytes(path))));
    }

    // A compressed reply is neither asked for nor inflated: a gzip or deflate body of a
    // MiB that inflates to a GiB of zeros, sent with its Content-Encoding to each request
    // kind, ends every time as a malformed reply, said where the kind's failures are, and
    // the peak memory of the process hardly grows.
    void encodedReplies_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<QString>("message");
        for (const QByteArray encoding : {"gzip", "deflate"}) {
            // 13 kinds with two encodings give 26 rows, and each row repeats its request kRuns
            // times.
            for (const auto& k : failingKinds())
                QTest::addRow("kind %d, %s", k.first, encoding.constData())
                    << k.first << encoding << (k.second.isEmpty() ? QString() : k.second + kMalformed());
        }
    }
    // The server runs in this same process, so its memory counts too. That is why the body is
    // built and handed over before the first measurement starts.
    void encodedReplies()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, encoding);
        QFETCH(QString, message);
        const QByteArray path = "/encoded";
        const QByteArray body = bomb(encoding);
        // Guards the test itself: a body that was empty or hardly compressed would not show
        // whether the program inflates it.
        QVERIFY(!body.isEmpty() && body.size() < 2 * 1024 * 1024);
        server.setEncoded(path, body, encoding);
        expectFailure(600000);  // only the refusal may end it
        Effects effects(app.get());
        for (int run = 1; run <= kRuns; ++run) {
            // Only the messages are cleared between the runs. The counts of the three routes keep
            // adding up, so leftBehind() would also notice a reply taken in an earlier run.
            effects.messages.clear();
            // Created anew in each run and before the request, so growth() covers just this reply.
            const testkit::MemoryPeak peak;
            QVERIFY(app->DownloadFromServer(kind, server.baseUrl() + path, kSerial()));
            // The records are not cleared inside the loop, so run 2 waits for two requests in
            // total and last() is the one just sent.
            QVERIFY(server.waitForRequests(run));
            QTRY_VERIFY_WITH_TIMEOUT(testkit::repliesHandled(app.get()) && !(app->serverFlags & 0xFF)
                                         && (message.isEmpty() || effects.messages.count() > 0), 120000);
            QVERIFY2(peak.growth() < kMemoryBound, qPrintable(peak.describe()));
            QCOMPARE(server.requests().last().headers.value("accept-encoding"), QByteArray("identity"));
            QCOMPARE(leftBehind(effects), QString());
            if (!message.isEmpty())
                QCOMPARE(effects.messages.first().first().toString(), message);
        }
    }

    // The control: a reply that names the identity encoding is taken as one that names none.
    void identityEncodingIsTaken_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("encoding");
        // The second spelling shows that the name of the encoding is compared without regard to
        // case.
        for (const QByteArray encoding : {"identity", "Identity"}) {
            for (const int kind : {int(ServerRequestCalFile), int(ServerRequestTextV7Lcd), int(ServerRequestFileDownloadV7Lcd),
                                   int(ServerRequestUpdateText)})
                QTest::addRow("kind %d, %s", kind, encoding.constData()) << kind << encoding;
        }
    }
    // Shows that encodedReplies() does not pass merely because every reply with a Content-Encoding
    // is refused: here each kind has to deliver its content to its usual place.
    void identityEncodingIsTaken()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, encoding);
        const QByteArray calibration = "[Settings]\nsensorId=AB1234\ncalDate=01/02/2026\n";
        // The length has to be given, since the second byte is zero and a constructor without it
        // would stop after one byte. The 20 bytes are 19 characters and the terminating zero of
        // the literal.
        const QByteArray firmware("\x7F\x00\x01\x02 firmware image", 20);
        const QByteArray body = kind == ServerRequestCalFile            ? calibration
                                : kind == ServerRequestTextV7Lcd         ? QByteArray("v7Lcd_1.03.vkx\r\n")
                                : kind == ServerRequestFileDownloadV7Lcd ? firmware
                                                                         : QByteArray("Ver=1.26.01\nx.exe\n");
        server.setEncoded("/plain", body, encoding);
        addRecording(kSerial(), "d");
        app->downloadFileName = "fw_1.2.vkx";
        // An automatic check that finds the same version says nothing. Marked as manual it shows a
        // box, which gives the update text a visible result to check.
        app->upgradeCheckManual = true;
        MessageBoxDriver boxes;
        QSignalSpy fileArrived(app.get(), &CMainApp::CalibrationFileArrived);
        QVERIFY(app->DownloadFromServer(kind, server.baseUrl() + "/plain", kSerial()));
        QVERIFY(settle(1));
        QTRY_COMPARE(int(app->serverFlags & 0xFF), 0);
        if (kind == ServerRequestCalFile) {
            QTRY_COMPARE(fileArrived.count(), 1);
            QCOMPARE(fileArrived.at(0).at(0).toString(), QString::fromUtf8(calibration));
        } else if (kind == ServerRequestTextV7Lcd) {
            // The line end of the list is removed: serverText holds the bare file name.
            QCOMPARE(app->serverText, QString("v7Lcd_1.03.vkx"));
        } else if (kind == ServerRequestFileDownloadV7Lcd) {
            QTRY_VERIFY(app->serverFlags & ServerFlagFileWritten);
            QFile file(QDir::homePath() + "/fw_1.2.vkx");
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), firmware);
            // Removed so that later rows, which look for the same name in the home folder, do not
            // find it.
            file.remove();
        } else {
            QTRY_COMPARE(boxes.texts, QStringList("This application is up to date: 1.26.01"));
        }
    }

    // The update check the program sends at every start, before anyone logs in, through
    // the main window: a bomb in reply is refused each time with little memory taken,
    // shows nothing at start, and the check asked for from the Help menu names the reason.
    void startUpdateCheckEncoded_data() { testkit::addEncodingRows(); }
    void startUpdateCheckEncoded()
    {
        QFETCH(QByteArray, encoding);
        const QByteArray path = "/app/8ZavIrodu8/BrelvanaAdminUpdate.txt";
        MessageBoxDriver boxes;
        { MainWindow warm; }  // what the first window of the process loads stays loaded
        server.setEncoded(path, bomb(encoding), encoding);
        for (int run = 1; run <= kRuns; ++run) {
            // Each window builds its own CMainApp and so sends its own start check. With the
            // records cleared, at(0) below belongs to the window of this run.
            server.clearRequests();
            // Starts before the window is built, because the reply under test is the one its
            // construction causes.
            const testkit::MemoryPeak peak;
            MainWindow window;
            QVERIFY(server.waitForRequests(1));
            QTRY_VERIFY_WITH_TIMEOUT(testkit::repliesHandled(window.App()), 120000);
            QVERIFY2(peak.growth() < kMemoryBound, qPrintable(peak.describe()));
            QCOMPARE(server.requests().at(0).target, path);
            QCOMPARE(server.requests().at(0).headers.value("accept-encoding"), QByteArray("identity"));
            // Refused content must not be kept either: the lines of the update text stay empty
            // although a reply was received.
            QVERIFY(window.App()->upgradeLines.isEmpty());
            QCOMPARE(boxes.texts, QStringList());
            if (run == kRuns) {
                // Done in the last run only, after the automatic check has proved silent. This
                // second check gets the same body but is marked as manual, so its failure is shown
                // in a box.
                window.Form()->m_actionCheckForUpdates->trigger();
                QVERIFY(server.waitForRequests(2));
                QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 120000);
                QCOMPARE(boxes.texts.at(0), "Upgrade information not found on the server:\n " + kMalformed());
                QVERIFY(window.App()->upgradeLines.isEmpty());
            }
        }
    }

    // Follows the certificate query through its three outcomes. The reply is split at "%&%"; the
    // piece with "Desc=" is compared with the current recording's description and the others are
    // passed on as dates.
    void certificateQueryRoute()
    {
        addRecording(kSerial(), "Cold room");
        server.setReply("/update.php", "ok");
        QSignalSpy dates(app.get(), &CMainApp::CalibrationDatesArrived);
        QSignalSpy messages(app.get(), &CMainApp::ServerMessage);

        // Same description: the dates go on, no update.
        server.setReply("/update.php", "Desc=Cold room %&% CalDate=1-2-2026 %&% CalDue=1-2-2027");
        QVERIFY(app->RequestCalCertQuery(kSerial()));
        // Two pieces besides the description, so two signals, each carrying its piece without the
        // surrounding blanks.
        QTRY_COMPARE(dates.count(), 2);
        QCOMPARE(dates.at(0).at(0).toString(), QString("CalDate=1-2-2026"));
        QCOMPARE(dates.at(1).at(0).toString(), QString("CalDue=1-2-2027"));
        QTest::qWait(100);
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(app->serverFlags, quint32(0));

        // Another description on the server: one update with the recording's own text,
        // acknowledged, then queried again; the next difference sends nothing.
        server.setReply("/update.php", "Desc=Cold~room %&% CalDate=1-2-2026 %&% CalDue=1-2-2027");
        QVERIFY(app->RequestCalCertQuery(kSerial()));
        QVERIFY(settle(4));  // query, update, query after the acknowledgement
        QTest::qWait(200);
        // Index 0 is the query of the first part, 1 the new query, 2 the sealed update and 3 the
        // query after the acknowledgement. A fifth request would mean that the difference was
        // acted on again.
        const QList<RecordedRequest> seen = server.requests();
        QCOMPARE(seen.size(), 4);
        QCOMPARE(openSealed(seen.at(2).query), QString("PATH=/var/www/html/Brelvana/calCert/ SERIAL=AB1234 DESC=Cold~room"));
        QVERIFY(seen.at(3).query.startsWith("set=PATH="));
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), QString("Calibration Certificate Description updated:AB1234 Cold room"));
        QCOMPARE(messages.at(0).at(1).toInt(), 10);
        QCOMPARE(app->serverFlags, quint32(0));

        // Later in the run the logger gets a new description: that one is sent once too.
        server.clearRequests();
        // The limit applies to the description, not to the logger: a changed text for the same
        // serial is sent again, which gives three requests counted from the clearing above.
        app->loggerList[app->currentLogger].strDescription = "Freezer 2";
        QVERIFY(app->RequestCalCertQuery(kSerial()));
        QVERIFY(settle(3));
        QTest::qWait(200);
        QCOMPARE(server.requests().size(), 3);
        QCOMPARE(openSealed(server.requests().at(1).query), QString("PATH=/var/www/html/Brelvana/calCert/ SERIAL=AB1234 DESC=Freezer~2"));
    }

    // Covers two replies that must not be misread: one whose "Desc=" does not begin a piece, and
    // one for a logger other than the current one.
    void certificateQueryEdges()
    {
        QSignalSpy dates(app.get(), &CMainApp::CalibrationDatesArrived);
        // "Desc=" only inside another piece: the server description is empty.
        addRecording(kSerial(), "Cold room");
        // Without "%&%" the whole reply is a single piece that starts with "CalDate=". It is
        // passed on unchanged as a date, and the missing description counts as different from
        // "Cold room", which triggers the update.
        server.setReply("/update.php", "CalDate=1-2-2026 Desc=x");
        QVERIFY(app->RequestCalCertQuery(kSerial()));
        QVERIFY(settle(3));  // query, update, query after the acknowledgement, then no more
        QTest::qWait(200);
        QCOMPARE(server.requests().size(), 3);
        QCOMPARE(openSealed(server.requests().at(1).query), QString("PATH=/var/www/html/Brelvana/calCert/ SERIAL=AB1234 DESC=Cold~room"));
        QCOMPARE(dates.at(0).at(0).toString(), QString("CalDate=1-2-2026 Desc=x"));

        // A reply for a logger that is no longer current changes nothing.
        server.clearRequests();
        dates.clear();
        server.setReply("/update.php", "Desc=Other %&% CalDate=1-2-2026");
        // The current recording is still AB1234. The reply differs in its description and has a
        // date, so either would show if the serial were not compared first.
        QVERIFY(app->RequestCalCertQuery("ZZ9999"));
        QVERIFY(settle(1));
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(dates.count(), 0);
        QCOMPARE(app->serverFlags, quint32(0));
    }

    // The acknowledgement needs the current recording for its message. Until there is one, the
    // flag remembers that the description was updated.
    void acknowledgementWithoutRecordingWaits()
    {
        server.setReply("/update.php", "done");
        QSignalSpy messages(app.get(), &CMainApp::ServerMessage);
        QVERIFY(app->UpdateCalCertDescription(kSerial(), "x"));
        QVERIFY(settle(1));
        // The request is over but its result has not been shown, so this bit is kept while the
        // request bits are gone.
        QCOMPARE(app->serverFlags, quint32(ServerFlagDescriptionUpdated));
        QCOMPARE(messages.count(), 0);
        // The next acknowledgement, with the logger current, shows both.
        addRecording(kSerial(), "x");
        QDate d1, d2;
        QVERIFY(app->UpdateCalCertDate(0, &d1, &d2));
        QVERIFY(settle(3));
        // One acknowledgement now brings two messages: the one held back for the description comes
        // first, then the one for the dates.
        QTRY_COMPARE(messages.count(), 2);
        QCOMPARE(messages.at(0).at(0).toString(), QString("Calibration Certificate Description updated:AB1234 x"));
        QCOMPARE(messages.at(1).at(0).toString(), QString("Calibration Certificate Dates updated:AB1234"));
    }

    void calibrationFileRoute_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("setOnArrival");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("arrived");
        QTest::addColumn<int>("set");
        const QByteArray ini = "[Settings]\nsensorId=AB1234\ncalDate=01/02/2026\n";
        // 0x800 alone means answered and found; 0x900 adds 0x100 for not found. An HTML page sent
        // with status 200 counts as not found too, because it is not a calibration file.
        QTest::newRow("found") << ini << false << 0x800 << 1 << 0;
        QTest::newRow("found, set on arrival") << ini << true << 0x800 << 1 << 1;
        QTest::newRow("not found ends set on arrival") << QByteArray("File Not Found") << true << 0x900 << 0 << 0;
        QTest::newRow("not a calibration file") << QByteArray("<html>maintenance</html>") << false << 0x900 << 0 << 0;
    }
    void calibrationFileRoute()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, setOnArrival);
        QFETCH(int, flags);
        QFETCH(int, arrived);
        QFETCH(int, set);
        addRecording(kSerial(), "d");
        server.setReply("/Brelvana/calCert/AB1234.ini", body);
        QSignalSpy fileArrived(app.get(), &CMainApp::CalibrationFileArrived);
        QSignalSpy setRequested(app.get(), &CMainApp::CalibrationSetRequested);
        // Asks for the file to be applied as soon as it arrives. The exact comparison of the flags
        // below shows that this bit is used up in each case, by the arrival as well as by the
        // miss.
        if (setOnArrival)
            app->serverFlags |= ServerFlagCalSetOnArrival;
        // In the rows that find the file the expected value is 0x800, so a new request has to
        // clear this old 0x100 or the answer would look like a miss.
        app->serverFlags |= ServerFlagCalFileNotFound;  // from an earlier answer
        QVERIFY(app->RequestCalFile(kSerial()));
        // Waits for the answered bit and not for the request bit to go, since the answered bit is
        // set both when the file is found and when it is not.
        QTRY_VERIFY(app->serverFlags & ServerFlagCalFileAnswered);
        QCOMPARE(int(app->serverFlags), flags);
        QCOMPARE(fileArrived.count(), arrived);
        if (arrived)
            QCOMPARE(fileArrived.at(0).at(0).toString(), QString::fromUtf8(body));
        QCOMPARE(setRequested.count(), set);
    }

    // What the user sees of a missing calibration file: the main window's status bar.
    void missingCalibrationFileInStatusBar_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString notFound = "Calibration file not found on the server.";
        QTest::newRow("Not Found page") << QByteArray("<html>404 Not Found</html>") << 200 << notFound;
        // A status of 404 and a "Not Found" page sent with 200 give the same message. Other errors
        // name their status, because then it is not known whether the file exists.
        QTest::newRow("404") << QByteArray("<html>gone</html>") << 404 << notFound;
        QTest::newRow("500") << QByteArray("[Settings]\nsensorId=AB1234\n") << 500
                             << "Calibration file could not be fetched from the server: the server answered HTTP 500";
    }
    void missingCalibrationFileInStatusBar()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, message);
        server.setReply("/Brelvana/calCert/AB1234.ini", body, status);
        // The window owns a CMainApp of its own, separate from the one init() made. The recording
        // and the flags have to be set on that one, or its request would have no current logger.
        MainWindow window;
        CMainApp* windowApp = window.App();
        loggerStruct rec;
        rec.loggerType = 18;
        rec.strSerial = kSerial();
        windowApp->loggerList.append(rec);
        windowApp->currentLogger = 0;
        windowApp->serverFlags |= ServerFlagCalSetOnArrival;
        QVERIFY(windowApp->RequestCalFile(kSerial()));
        QTRY_VERIFY(windowApp->serverFlags & ServerFlagCalFileAnswered);
        // The miss ends the "apply on arrival" of its request.
        QCOMPARE(windowApp->serverFlags, quint32(ServerFlagCalFileNotFound | ServerFlagCalFileAnswered));
        QCOMPARE(window.statusBar()->currentMessage(), message);
    }

    void calibrationCoefficientRoute_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("taken");
        QTest::newRow("good") << QByteArray("[Settings]\nsensorId=0011223344556677\ncalCoeff0=0.5\ncalCoeff1=1.0\n") << true;
        // The program asks for the file name in capitals (…66AA) while the content names the
        // sensor in small letters (…66aa); the two have to count as equal.
        QTest::newRow("lower-case id") << QByteArray("[Settings]\nsensorId=00112233445566aa\ncalCoeff0=0.5\n") << true;
        // The content has to begin with "[Settings]" at its first byte; a single blank before it
        // is enough for a refusal.
        QTest::newRow("blank before") << QByteArray(" [Settings]\nsensorId=0011223344556677\n") << false;
        QTest::newRow("other sensor") << QByteArray("[Settings]\nsensorId=0011223344556678\ncalCoeff0=0.5\n") << false;
        // "nan" can be read as a floating-point number, so checking whether the text converts is
        // not enough; the value has to be finite as well.
        QTest::newRow("not finite") << QByteArray("[Settings]\nsensorId=0011223344556677\ncalCoeff0=nan\n") << false;
        QTest::newRow("not a number") << QByteArray("[Settings]\nsensorId=0011223344556677\ncalCoeff2=abc\n") << false;
        // Sound, but the receiver does not take them: no success is claimed.
        QTest::newRow("refused by the receiver")
            << QByteArray("[Settings]\nsensorId=0011223344556677\ncalCoeff0=0.5\ncalCoeff1=1.0\n") << false;
    }
    void calibrationCoefficientRoute()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, taken);
        server.setReply("/Brelvana/calCoef/0011223344556677.ini", body);
        // Both sensor numbers get the same body, so the row alone decides which of the two files
        // is asked for.
        server.setReply("/Brelvana/calCoef/00112233445566AA.ini", body);
        const quint64 sensor = QTest::currentDataTag() == QByteArray("lower-case id") ? 0x00112233445566AAULL : 0x0011223344556677ULL;
        MessageBoxDriver boxes;
        QString loadedPath;
        bool fileWasThere = false;
        const bool refuse = QTest::currentDataTag() == QByteArray("refused by the receiver");
        // The signal is also a question: the receiver can write a reason into the QString it is
        // given, and the sender reads it after the emit. This works because the slot is called
        // directly in the same thread.
        connect(app.get(), &CMainApp::CalibrationCoefficientsArrived, this, [&](const QString& path, QString* refusal) {
            if (refuse) {
                *refusal = "Not for this recording.";
                return;
            }
            loadedPath = path;
            // Tested inside the slot, because the temporary file exists only while the signal is
            // being handled; further down the test checks that it is gone.
            fileWasThere = QFile(path).open(QIODevice::ReadOnly) && QFile(path).size() == body.size();
        });
        QSignalSpy setRequested(app.get(), &CMainApp::CalibrationSetRequested);
        QSignalSpy messages(app.get(), &CMainApp::ServerMessage);
        // The dates for the box come from the settings and not from the downloaded file. 1
        // February 2026 is shown as 01/02/2026, day first.
        app->setting.calDate = QDate(2026, 2, 1);
        app->setting.calDue = QDate(2027, 2, 1);
        QVERIFY(app->RequestCalCoef(sensor));
        QVERIFY(settle(1));
        QTRY_COMPARE(app->serverFlags, quint32(0));
        // Only a row that is taken has a box to wait for. For the others the fixed wait that
        // follows gives a wrong box time to appear.
        if (taken)
            QTRY_COMPARE(boxes.texts.size(), 1);
        QTest::qWait(100);
        // A refusing receiver returns before it stores the path, so the path is empty in that row
        // as in those where the signal is not sent at all.
        QCOMPARE(!loadedPath.isEmpty(), taken);
        QCOMPARE(setRequested.count(), taken ? 1 : 0);
        QCOMPARE(boxes.texts.size(), taken ? 1 : 0);
        if (refuse) {
            // The receiver's reason is the only message, and it is passed on word for word.
            QCOMPARE(messages.count(), 1);
            QCOMPARE(messages.at(0).at(0).toString(), QString("Not for this recording."));
        }
        if (taken) {
            QVERIFY(fileWasThere);
            QVERIFY(!QFile::exists(loadedPath));  // the temporary copy is gone
            // The copy must not have this fixed name in its folder, so that it cannot collide with
            // a file already there.
            QVERIFY(!loadedPath.endsWith("/calCoef.ini"));
            QCOMPARE(boxes.texts.at(0), QString("New calibration coeficient have been downloaded and will be transfered into the uKeg during the next configuration.\n"
                                                "The new calibration date is: 01/02/2026\nThe due calibration date is: 01/02/2027"));
            QCOMPARE(boxes.formats.at(0), Qt::PlainText);
        }
    }

    void firmwareListAndFile_data()
    {
        QTest::addColumn<QByteArray>("listed");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain name") << QByteArray("v7LcdMu_2.01.vkx\r\n") << "v7LcdMu_2.01.vkx";
        QTest::newRow("hex file") << QByteArray("v7Lcd-1.9.hex") << "v7Lcd-1.9.hex";
        // The list comes from the server and its text becomes a file name in the home folder.
        // These rows contain a "/", which would lead to another folder, so the expected name is
        // empty.
        QTest::newRow("parent folder") << QByteArray("../v7LcdMu_2.01.vkx\n") << "";
        QTest::newRow("sub folder") << QByteArray("fw/v7LcdMu_2.01.vkx\n") << "";
        QTest::newRow("absolute") << QByteArray("/etc/passwd.vkx") << "";
        QTest::newRow("error page") << QByteArray("<html>Server busy</html>") << "";
    }
    void firmwareListAndFile()
    {
        QFETCH(QByteArray, listed);
        QFETCH(QString, name);
        const QByteArray firmware("\x7F\x00\x01\x02 firmware image", 20);
        server.setReply("/Quelvo/firmware/v7LcdMuFirmware.txt", listed);
        server.setReply("/Quelvo/firmware/" + name.toLatin1(), firmware);
        QVERIFY(app->DownloadFromServer(ServerRequestTextV7LcdMu, VendorServer::url("/Quelvo/firmware/v7LcdMuFirmware.txt")));
        // An unusable list ends like a good one as far as the flags go; only the empty serverText
        // tells them apart.
        QTRY_COMPARE(app->serverFlags, quint32(0));
        QCOMPARE(app->serverText, name);
        if (name.isEmpty()) {
            // Whatever the list named, a file name with a folder never starts a download.
            app->downloadFileName = QString::fromUtf8(listed).trimmed();
            QVERIFY(!app->DownloadFromServer(ServerRequestFileDownloadV7LcdMu, VendorServer::url("/Quelvo/firmware/x.vkx")));
            QCOMPARE(app->serverFlags, quint32(0));
            return;
        }
        // The firmware dialog takes the name and asks for the file.
        app->downloadFileName = app->serverText;
        // Emptied as soon as the name has been taken, so that a text found here later belongs to a
        // newer list.
        app->serverText.clear();
        QVERIFY(app->DownloadFromServer(ServerRequestFileDownloadV7LcdMu, VendorServer::url("/Quelvo/firmware/" + name)));
        QTRY_VERIFY(app->serverFlags & ServerFlagFileWritten);
        QCOMPARE(app->serverFlags, quint32(ServerFlagFileWritten));
        QCOMPARE(app->downloadFilePath, QDir::homePath() + "/" + name);
        QFile file(app->downloadFilePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The image contains a zero byte and control bytes, so the comparison also shows that the
        // content is written in binary and not converted as text.
        QCOMPARE(file.readAll(), firmware);
    }

    // A secure address stays secure: against a plain server it fails, it is never
    // fetched over plain HTTP instead.
    void secureAddressIsNotDowngraded_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("flags");
        QTest::newRow("firmware file") << int(ServerRequestFileDownloadV7Lcd) << QByteArray("/Quelvo/firmware/fw.vkx") << 0;
        QTest::newRow("calibration file") << int(ServerRequestCalFile) << QByteArray("/Brelvana/calCert/AB1234.ini") << 0x900;
    }
    void secureAddressIsNotDowngraded()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, path);
        QFETCH(int, flags);
        // The body would be accepted as a calibration file and written as a firmware file, so
        // falling back to plain HTTP would show in the results.
        server.setReply(path, "[Settings]\nsensorId=AB1234\n");
        addRecording(kSerial(), "d");
        app->downloadFileName = "fw.vkx";
        // A handshake with a plain server is never answered: the time-out ends it, and
        // any ending is a failure.
        app->serverTimeoutMs = 1000;
        QSignalSpy fileArrived(app.get(), &CMainApp::CalibrationFileArrived);
        // Keeps host and port and changes just the scheme, so the connection reaches the test
        // server and the TLS handshake fails there.
        const QString secure = QString(server.baseUrl()).replace("http://", "https://");
        QVERIFY(app->DownloadFromServer(kind, secure + path, kSerial()));
        QTRY_COMPARE_WITH_TIMEOUT(int(app->serverFlags & 0xFF), 0, 30000);
        QCOMPARE(int(app->serverFlags), flags);
        QCOMPARE(fileArrived.count(), 0);
        QVERIFY(!QFile::exists(QDir::homePath() + "/fw.vkx"));
        // The decisive check: the server never saw a readable request for this path, whatever the
        // flags say.
        for (const RecordedRequest& r : server.requests())
            QVERIFY(r.target != path);
    }

    // The name is read again when the reply is written, so checking it at the start alone would
    // not be enough.
    void downloadNameCheckedAgainWhenWriting()
    {
        server.setReply("/Quelvo/firmware/fw.vkx", "bytes");
        app->downloadFileName = "fw.vkx";
        QVERIFY(app->DownloadFromServer(ServerRequestFileDownloadV7Lcd, VendorServer::url("/Quelvo/firmware/fw.vkx")));
        // Runs before the event loop gets control again, so the reply cannot have been handled
        // with the old name.
        app->downloadFileName = "../fw.vkx";  // changed while the download runs
        // Zero means that the request bit has gone and the mark for a written file was not set.
        QTRY_COMPARE(app->serverFlags, quint32(0));
        QTest::qWait(50);
        QCOMPARE(app->serverFlags, quint32(0));
        QVERIFY(!QFile::exists(QDir::homePath() + "/../fw.vkx"));
        // The old name must not be used as a substitute either: the content is dropped.
        QVERIFY(!QFile::exists(QDir::homePath() + "/fw.vkx"));
    }

    // The reply has "Ver=" and a version in its first line and the installer's name in its second.
    // The running version is 1.26.01, which counts as equal to 1.26.1 because the parts are
    // compared as numbers.
    void updateCheck_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("opened");
        const QString question = "This new version is available: %1\n Do you want this upgrade ?";
        const QString installer = "/app/8RudIvoda8/";
        // The server lists the Windows name; the address that is opened has ".dmg" in place of
        // ".exe" and no line end.
        QTest::newRow("newer, accepted") << QByteArray("Ver=1.27.0\nBrelvanaManager-1.27.0.exe\r\n") << 200 << false << true
                                         << question.arg("1.27.0") << installer + "BrelvanaManager-1.27.0.dmg";
        QTest::newRow("newer, cancelled") << QByteArray("Ver=1.27.0\nBrelvanaManager-1.27.0.exe\n") << 200 << true << false
                                          << question.arg("1.27.0") << "";
        // Any version that differs is offered, not just a higher one. The second line also shows
        // how the name is tidied: "Setup+=1.25.9.exe?k=v" is opened as "Setup1.25.9.dmg?k".
        QTest::newRow("lower is offered too") << QByteArray("Ver=1.25.9\r\nSetup+=1.25.9.exe?k=v\n") << 200 << false << true
                                              << question.arg("1.25.9") << installer + "Setup1.25.9.dmg?k";
        QTest::newRow("equal, automatic") << QByteArray("Ver=1.26.1\nx.exe\n") << 200 << false << true << "" << "";
        QTest::newRow("equal, manual") << QByteArray("Ver=1.26.1\nx.exe\n") << 200 << true << true
                                       << "This application is up to date: 1.26.1" << "";
        QTest::newRow("blank before the number") << QByteArray("Ver= 1.27.0\nx.exe\n") << 200 << false << false
                                                 << question.arg(" 1.27.0") << "";
        // 65537 is 65536 + 1. Cut to 16 bits it would become 1 and the version would look equal to
        // 1.26.1, so the number has to be compared at full width.
        QTest::newRow("huge major is not ours") << QByteArray("Ver=65537.26.1\nx.exe\n") << 200 << true << false
                                                << question.arg("65537.26.1") << "";
        // Without a second line there is no installer to offer, and this reply shows no box even
        // when the check was manual.
        QTest::newRow("one line, manual") << QByteArray("Ver=1.27.0") << 200 << true << true << "" << "";
        QTest::newRow("garbled, automatic") << QByteArray("<b>oops</b>\nmore") << 200 << false << true << "" << "";
        QTest::newRow("garbled, manual") << QByteArray("<b>oops</b>\nmore") << 200 << true << true
                                         << "Upgrade information not found on the server:\n <b>oops</b>\nmore" << "";
        QTest::newRow("no numbers, manual") << QByteArray("Ver=new\nx.exe\n") << 200 << true << true
                                            << "Upgrade information not found on the server:\n Ver=new\nx.exe\n" << "";
        QTest::newRow("404, automatic") << QByteArray("Ver=1.27.0\nx\n") << 404 << false << true << "" << "";
        // The box gives the status and not the body, although the body would be a valid update
        // text.
        QTest::newRow("404, manual") << QByteArray("Ver=1.27.0\nx\n") << 404 << true << true
                                     << "Upgrade information not found on the server:\n the server answered HTTP 404" << "";
    }
    void updateCheck()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, manual);
        QFETCH(bool, accept);
        QFETCH(QString, box);
        QFETCH(QString, opened);
        UrlRecorder urls;
        // Addresses opened with QDesktopServices::openUrl() go to the recorder instead of starting
        // a browser. The handler is global to the process, so it is removed again before the
        // recorder goes out of scope.
        QDesktopServices::setUrlHandler("http", &urls, "open");
        // Has to exist before the reply is handled: it answers the boxes with this button and
        // records their texts.
        MessageBoxDriver boxes(accept ? QMessageBox::Ok : QMessageBox::Cancel);
        server.setReply("/app/8ZavIrodu8/BrelvanaAdminUpdate.txt", body, status);
        app->upgradeCheckManual = manual;
        app->UpgradeCheck();
        QVERIFY(settle(1));
        // Under load the reply can be handled after any fixed wait: wait for what is expected.
        if (!box.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 30000);
        if (!opened.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(urls.opened.size(), 1, 30000);
        // Gives a second box or a second opened address time to appear, since the waits above end
        // with the first.
        QTest::qWait(200);
        QDesktopServices::unsetUrlHandler("http");
        QCOMPARE(server.requests().at(0).target, QByteArray("/app/8ZavIrodu8/BrelvanaAdminUpdate.txt"));
        QCOMPARE(boxes.texts, box.isEmpty() ? QStringList() : QStringList(box));
        // Server text is shown in these boxes. As plain text, the "<b>oops</b>" of the garbled
        // rows appears letter for letter instead of being rendered as markup.
        for (const Qt::TextFormat f : boxes.formats)
            QCOMPARE(f, Qt::PlainText);
        for (const QString& t : boxes.titles)
            QCOMPARE(t, QString("Brelvana Manager 1.26.01"));
        QCOMPARE(urls.opened.size(), opened.isEmpty() ? 0 : 1);
        if (!opened.isEmpty())
            QCOMPARE(urls.opened.at(0).toString(), server.baseUrl() + opened);
        // The manual mark is cleared only by the two information boxes.
        const bool informed = box.startsWith("This application") || box.startsWith("Upgrade information");
        QCOMPARE(app->upgradeCheckManual, manual && !informed);
    }
};
// The Q_OBJECT classes are defined in this .cpp and not in a header, so the moc output has to be
// included after them or their signals and slots would have no code to link.
BRELVANA_TEST(TestServerRequests)
#include "tst_serverrequests.moc"
