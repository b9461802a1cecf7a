/*
 * Exercises three operations of Cv7Mu on an image held in memory, with no window and no device:
 * PrepareLogger, LoadTemplate and EraseCalibrationSettings. Each test fills a fresh image with
 * PopulateNewLog, plants marker values in the fields at stake, runs one operation and then checks
 * what was replaced, cleared or kept. Where the position in the image matters, the check goes
 * through the raw bytes instead of the fields. PrepareLogger also reads application settings, the
 * logged-in user and the clock, so those tests build a CMainApp first.
 */
#include "brelvanatest.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "cv7mu.h"
#include "imagetext.h"

#include <QFile>
#include <cstring>

namespace {

// Takes a deep copy of the raw image, so offsets into the result are offsets into v7MuImage. A
// copy taken before an operation stays unchanged and can be compared with the image afterwards.
QByteArray bytes(const v7MuImage& im)
{
    return QByteArray(reinterpret_cast<const char*>(&im), sizeof im);
}

// A recording file of another logger, to be used as a template.
QString savedTemplate(const QString& name, const QString& serial)
{
    // Every value set here differs from what the template test puts in its own logger or expects
    // after loading, so a field taken from the wrong side shows up.
    Cv7Mu saved;
    saved.PopulateNewLog("v7MuH");
    WriteImageText(saved.image.strSerial, serial.toLatin1());
    saved.image.interval = 300u;
    // The combined word is 0x40A3. It shares no bit with the 0x9040 that the template test gives
    // its logger, so each bit of the merged result can be traced to one side.
    saved.image.intTemp.alarm = quint16(0x0080 | 0x0003 | 0x0020 | 0x4000);  // enables, statement, raw
    saved.image.intHum.alarm = quint16(0x0004);
    saved.image.intTemp.calibCoef[0] = 9.0f;
    // Traces of a finished run: status2, the reassessment range and status bit 30 are nonzero here
    // so that the zeros expected after loading prove a reset.
    saved.image.status2 = 1u;
    saved.image.reassessmentStart = 5;
    saved.image.reassessmentEnd = 9;
    saved.image.status = saved.image.status | (1u << 30);
    const QString path = testkit::root() + "/" + name;
    // An empty path reports that saving failed; the caller checks for it before loading.
    return saved.SaveLoggerFile(path) ? path : QString();
}

}  // namespace

// Readying the image for programming, templates and the calibration erase.
class TestV7MuConfigPrepare : public QObject
{
    Q_OBJECT
private slots:
    void defaultPolynomialByFirmware_data()
    {
        QTest::addColumn<int>("firmwareWord");
        QTest::addColumn<bool>("polynomial");
        // The word is split into hardware (high byte) and firmware (low byte): 0x112 becomes
        // hardware 1, firmware 0x12. The two rows sit on either side of the limit, 0x112 being the
        // last word seen to get the default.
        QTest::newRow("0x112 gets it") << 0x112 << true;
        QTest::newRow("0x113 keeps its own") << 0x113 << false;
    }
    void defaultPolynomialByFirmware()
    {
        QFETCH(int, firmwareWord);
        QFETCH(bool, polynomial);
        CMainApp app;
        Cv7Mu d(&app);
        d.PopulateNewLog("v7Mu");
        d.image.hardware = quint8(firmwareWord >> 8);
        d.image.firmware = quint8(firmwareWord);
        // A value unlike the default's first coefficient, so the check below can tell whether
        // PrepareLogger replaced it.
        d.image.intTemp.calibCoef[0] = 1.0f;
        loggerStruct log;
        log.m_v7Mu = &d;
        d.PrepareLogger(&log);
        // Comparing the outcome with the flag covers both rows: the coefficient must match the
        // default for 0x112 and must not for 0x113. Alarm bit 15 has to go along with it.
        QCOMPARE(float(d.image.intTemp.calibCoef[0]) == 130.59874f, polynomial);
        QCOMPARE(bool(d.image.intTemp.alarm & 0x8000), polynomial);
        if (polynomial)
            QCOMPARE(float(d.image.intTemp.calibCoef[6]), -6.67067723e-23f);
    }

    void preparationClearsTheRunAndStampsSettings()
    {
        CMainApp app;
        // Separator index 0 comes out as a tab and decimal index 1 as a comma in the checks below.
        app.setting.csvSepIndex = 0;
        app.setting.csvDecIndex = 1;
        app.setting.language = 5;
        app.setting.startButtonDelay = 3;
        app.setting.modeCelsius = false;
        Cv7Mu d(&app);
        d.PopulateNewLog("v7MuH");
        d.image.hardware = 5;
        d.pdfFileSize = 54321;
        v7MuImage& im = d.image;
        // Switches on bits 0, 6, 7 and 16 to 23, all of which preparation has to clear.
        im.status = im.status | 0x00FF00C1u;
        im.nbRec = 500;
        im.bookmarkCount = 7;
        im.nbReset() = 4;
        // Bits 8 to 11 of both alarm words are set so that their clearing can be seen; the other
        // alarm bits are not checked here.
        im.intTemp.alarm |= 0x0F00;
        im.intHum.alarm |= 0x0F00;
        im.intTemp.max = qint16(2222);
        im.intHum.avg = qint16(4444);
        loggerStruct log;
        log.m_v7Mu = &d;
        // Preparation stamps the current date into the image, so the clock is held still to make
        // the bytes predictable.
        Clock::pin(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
        d.PrepareLogger(&log);
        // Released before the first check, because a failing QCOMPARE or QVERIFY returns from the
        // function at once and would leave the clock pinned for later tests.
        Clock::unpin();
        QVERIFY(im.status & (1u << 5));
        QCOMPARE(int(im.status & 0x00FF00C1u), 0);
        QVERIFY(im.status & (1u << 8));
        QCOMPARE(int(im.nbRec), 0);
        QCOMPARE(int(im.bookmarkCount), 0);
        QCOMPARE(int(im.nbReset()), 0);
        QCOMPARE(int(im.intTemp.alarm & 0x0F00), 0);
        QCOMPARE(int(im.intHum.alarm & 0x0F00), 0);
        QCOMPARE(int(im.intTemp.max), 0);
        QCOMPARE(int(im.intHum.avg), 0);
        QCOMPARE(quint32(im.pdfSize), 54321u);
        QCOMPARE(char(im.csvSeparator), '\t');
        QCOMPARE(char(im.decimalChar), ',');
        QCOMPARE(int(im.language()), 5);
        QCOMPARE(int(im.startButtonDelay()), 3);
        // The date stamp in bytes 776 to 778: 0c 0c 1a is 12, 12 and 26, the year being counted
        // from 2000.
        QCOMPARE(bytes(im).mid(776, 3), QByteArray::fromHex("0c0c1a"));
        // Byte 775 is the last of the 12-byte user name field that starts at 764, directly before
        // the date. Nobody is logged in here, so it must be zero.
        QCOMPARE(int(bytes(im).at(775)), 0);
    }

    // The preparing user's short name fills 11 bytes of UTF-8, never half a character.
    void preparingUserShortNameCutOnWholeCharacters_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("short") << "Jane" << "Doe" << QByteArray("J.Doe");
        // "J.Richardso" is exactly 11 bytes, so plain letters are cut at the limit itself.
        QTest::newRow("long plain") << "John" << "Richardsonville" << QByteArray("J.Richardso");
        // É, é and ü take two bytes each, so "É.Zoé-Mü" is 11 bytes and its last letter just fits.
        QTest::newRow("accents end on the limit") << QString::fromUtf8("Émile") << QString::fromUtf8("Zoé-Müller")
                                                  << QString::fromUtf8("É.Zoé-Mü").toUtf8();
        // "É.Zoé-Ma" is 10 bytes and the following ü would need bytes 11 and 12, so it is dropped
        // whole and the name ends one byte short.
        QTest::newRow("accent across the limit") << QString::fromUtf8("Émile") << QString::fromUtf8("Zoé-Maüller")
                                                 << QString::fromUtf8("É.Zoé-Ma").toUtf8();
        QTest::newRow("nobody logged in") << QString() << QString() << QByteArray();
    }
    void preparingUserShortNameCutOnWholeCharacters()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QByteArray, stored);
        CMainApp app;
        // An empty first name stands for the row without a login: no user is added, and the
        // expected field is all zeros.
        if (!first.isEmpty()) {
            userAdminStruct user;
            user.userName = QStringLiteral("u");
            user.firstName = first;
            user.lastName = last;
            app.userAdmin->activeUsers = {user};
            app.userAdmin->SetLoggedUser(0);
        }
        Cv7Mu d(&app);
        d.PopulateNewLog("v7MuH");
        // Fills the field with a visible leftover, otherwise the zero check on the tail could pass
        // without any clearing.
        std::memset(d.image.strName1, 'x', sizeof d.image.strName1);
        loggerStruct log;
        log.m_v7Mu = &d;
        d.PrepareLogger(&log);
        const QByteArray field = bytes(d.image).mid(764, 12);
        QCOMPARE(field.left(stored.size()), stored);
        // The rest of the field is cleared, so no byte of an earlier name is left.
        QCOMPARE(field.mid(stored.size()), QByteArray(12 - stored.size(), '\0'));
    }

    void templateKeepsTheLoggersIdentityAndCalibration_data()
    {
        QTest::addColumn<QString>("loggerSerial");
        QTest::addColumn<QString>("expectedSerial");
        QTest::newRow("serialised logger") << "12F45678" << "12F45678";
        // A serial of eight zeros counts as unset, which is the one case here where the template's
        // serial is taken over.
        QTest::newRow("blank logger takes the template's") << "00000000" << "T7000001";
    }
    void templateKeepsTheLoggersIdentityAndCalibration()
    {
        QFETCH(QString, loggerSerial);
        QFETCH(QString, expectedSerial);
        const QString path = savedTemplate("template.vtd", "T7000001");
        QVERIFY(!path.isEmpty());
        Cv7Mu d;
        d.PopulateNewLog("v7Mu");
        d.image.hardware = 6;
        d.image.firmware = 2;
        d.image.firmwareLetter = 'c';
        WriteImageText(d.image.strSerial, loggerSerial.toLatin1());
        d.image.intTemp.alarm = quint16(0x8000 | 0x0040 | 0x1000);
        d.image.intHum.alarm = quint16(0x8000);
        d.image.intTemp.calibCoef[0] = 1.25f;
        d.image.intHum.calibCoef[1] = 0.5f;
        QVERIFY(d.LoadTemplate(path));
        const v7MuImage& im = d.image;
        QCOMPARE(ReadImageText(im.strSerial), expectedSerial.toLatin1());
        // The logger was populated as "v7Mu", so this name can only have come from the template,
        // unlike hardware, firmware and letter below.
        QCOMPARE(ReadImageText(im.strName), QByteArray("v7MuH"));
        QCOMPARE(quint32(im.interval), 300u);
        QCOMPARE(int(im.hardware), 6);
        QCOMPARE(int(im.firmware), 2);
        QCOMPARE(int(im.firmwareLetter), int('c'));
        // Enables, statement and raw from the template; 6, 12, 13 and 15 from the logger.
        QCOMPARE(int(im.intTemp.alarm), 0x8000 | 0x0040 | 0x1000 | 0x0080 | 0x0003 | 0x0020 | 0x4000);
        // Same split for humidity: bit 15 stays from the logger and 0x0004 arrives from the
        // template, giving 0x8004.
        QCOMPARE(int(im.intHum.alarm), 0x8000 | 0x0004);
        QCOMPARE(float(im.intTemp.calibCoef[0]), 1.25f);
        QCOMPARE(float(im.intHum.calibCoef[1]), 0.5f);
        QCOMPARE(int(im.nbRec), 0);
        // The template held 1, 5, 9 and bit 30 here. The state of its recorded run must not reach
        // a logger about to be programmed.
        QCOMPARE(quint32(im.status2), 0u);
        QCOMPARE(int(im.reassessmentStart), 0);
        QCOMPARE(int(im.reassessmentEnd), 0);
        QVERIFY(!(im.status & (1u << 30)));
    }

    void unusableTemplateChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        // No file is written for empty content. Nothing here deletes bad.vtd, so this row runs
        // before the ones that create it.
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("short") << QByteArray(100, 'x');
        QByteArray other(1024, '\0');
        other[0] = char(0xAA);
        other[1] = char(0x12);  // a multi-sensor LCD recording
        QTest::newRow("another device type") << other;
    }
    void unusableTemplateChangesNothing()
    {
        QFETCH(QByteArray, content);
        const QString path = testkit::root() + "/bad.vtd";
        if (!content.isEmpty()) {
            // The file object lives in this block only; leaving it flushes and closes the file
            // before LoadTemplate reads it.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        Cv7Mu d;
        d.PopulateNewLog("v7Mu");
        // The comment is held by the driver outside the image, so it shows that a refused template
        // leaves that alone too.
        d.comment = "kept";
        const QByteArray before = bytes(d.image);
        QVERIFY(!d.LoadTemplate(path));
        QCOMPARE(bytes(d.image), before);
        QCOMPARE(d.comment, QString("kept"));
    }

    void calibrationErase()
    {
        Cv7Mu d;
        d.PopulateNewLog("v7MuH");
        d.image.intTemp.alarm = quint16(0xFFFF);
        d.image.intHum.alarm = quint16(0xFFFF);
        for (int i = 0; i < 7; ++i) {
            d.image.intTemp.calibCoef[i] = 2.0f;
            d.image.intHum.calibCoef[i] = 3.0f;
        }
        d.EraseCalibrationSettings();
        // 0x4FBF is 0xFFFF without bits 6, 12, 13 and 15, the same bits that loading a template
        // keeps from the logger.
        QCOMPARE(int(d.image.intTemp.alarm), 0x4FBF);
        // Humidity loses bit 15 alone, and its coefficients keep their 3.0 while the temperature
        // ones become zero.
        QCOMPARE(int(d.image.intHum.alarm), 0x7FFF);
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(float(d.image.intTemp.calibCoef[i]), 0.0f);
            QCOMPARE(float(d.image.intHum.calibCoef[i]), 3.0f);
        }
    }
};
BRELVANA_TEST(TestV7MuConfigPrepare)
#include "tst_v7muconfigprepare.moc"
