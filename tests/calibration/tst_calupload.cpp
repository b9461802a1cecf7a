/*
 * Runs SendFileFtp against a small shell script named scp and checks both the text returned and
 * the working directory and arguments the script saw. initTestCase writes the script and changes
 * PATH before the first row, while init deletes the record so that a row reads only its own call.
 * Rows that must not run expect an empty result and no record at all. The description rows need
 * none of this and pass plain text to a static function.
 */
#include "brelvanatest.h"
#include "../devices/filebytes.h"
#include "cmainapp.h"

#include <QDir>
#include <QFile>

// The certificate upload command (a stand-in scp first on PATH records how it was
// called) and the description read from a certificate text.
class TestCalUpload : public QObject
{
    Q_OBJECT
    QString bin;
    QString record;

private slots:
    void initTestCase()
    {
        bin = testkit::root() + "/bin";
        record = testkit::root() + "/scp-calls";
        QDir().mkpath(bin);
        QFile scp(bin + "/scp");
        QVERIFY(scp.open(QIODevice::WriteOnly));
        // The record gets the working directory first, then one argument per line. The output
        // holds a zero byte after "copied", and upload() expects the returned text to stop there.
        scp.write("#!/bin/sh\n"
                  "pwd >> '" + record.toUtf8() + "'\n"
                  "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + record.toUtf8() + "'; done\n"
                  "printf 'copied\\000tail'\n");
        scp.close();
        QVERIFY(scp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        qputenv("PATH", bin.toUtf8() + ":" + qgetenv("PATH"));
    }
    // The script appends, so a leftover record would add lines to the next comparison and fail the
    // rows that expect no file.
    void init() { QFile::remove(record); }

    void upload_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("runs");
        QTest::newRow("plain") << "cal" << "certs.example:/srv/c" << "CalCert_A1.pdf" << true;
        QTest::newRow("file like an option") << "cal" << "certs.example:/srv/c" << "-x.pdf" << true;
        QTest::newRow("file with blanks") << "cal" << "certs.example:/srv/c" << "Cal Cert.pdf" << true;
        QTest::newRow("user option") << "-oProxyCommand=x" << "certs.example:/srv/c" << "a.pdf" << false;
        QTest::newRow("address option") << "cal" << "-oProxyCommand=x:" << "a.pdf" << false;
        QTest::newRow("user with blank") << "cal x" << "certs.example:/srv/c" << "a.pdf" << false;
        QTest::newRow("address with line feed") << "cal" << "certs.example:/srv\n/c" << "a.pdf" << false;
        // Without a colon scp would take the target for a local path and copy on this machine.
        QTest::newRow("local address") << "cal" << "certs.example" << "a.pdf" << false;
        QTest::newRow("no user") << "" << "certs.example:/srv/c" << "a.pdf" << false;
    }
    void upload()
    {
        QFETCH(QString, user);
        QFETCH(QString, address);
        QFETCH(QString, file);
        QFETCH(bool, runs);
        CMainApp app;
        app.setting.calCertFtpUser = user;
        app.setting.calCertServerAddress = address;
        const QString folder = testkit::root() + "/certs";
        QDir().mkpath(folder);
        const QString out = app.SendFileFtp(folder, file);
        if (!runs) {
            QVERIFY(out.isEmpty());
            QVERIFY(!QFile::exists(record));
            return;
        }
        QCOMPARE(out, QString("copied"));
        const QStringList lines = QString::fromUtf8(readFile(record)).split('\n', Qt::SkipEmptyParts);
        // "--" ends the options, so "-x.pdf" arrives as a file name. The name is relative because
        // scp runs inside the folder.
        QCOMPARE(lines, (QStringList{folder, "-B", "--", file, user + "@" + address + "/."}));
    }

    void description_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("description");
        const QString inner = "  Cold room 12, shelf 3         ";  // 32 characters
        QTest::newRow("enclosed") << "Certificate (" + inner + ") end" << "Cold room 12, shelf 3";
        QTest::newRow("after a short group") << "(x) and (" + inner + ")" << "Cold room 12, shelf 3";
        QTest::newRow("no parentheses") << "no description" << "";
        // The bracket would have to be at index 33, but the text ends at index 32.
        QTest::newRow("closing past the end") << "(" + inner << "";
        QTest::newRow("31 characters") << "(" + inner.left(31) + ")" << "";
    }
    void description()
    {
        QFETCH(QString, text);
        QFETCH(QString, description);
        QCOMPARE(CMainApp::ExtractDescriptionFromCalCert(text), description);
    }
};

BRELVANA_TEST(TestCalUpload)
#include "tst_calupload.moc"
