/*
 * Checks how a calibration in the settings gets into a recording's image and how it is removed
 * again. A test lays out a logger volume, lets the application's one-second step download it,
 * fills app->setting and then calls CalSet or CalClr or works the control that leads there.
 * Results are read from the image's raw bytes at fixed offsets, so the record layout is tested
 * together with the logic. The image helpers read the first recording in the list, so a download
 * has to succeed before they are used. The last tests let the coefficients arrive from a local
 * HTTP server and, with a held reply, after the current recording has changed.
 */
#include "calfixture.h"
#include "../mainwindow/quietwindow.h"

#include "calimage.h"
#include "ccal.h"
#include "ckpod.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "loggertype.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "testhttpserver.h"
#include "ui_mainwindow.h"

#include <QStatusBar>
#include <QtEndian>
#include <cmath>
#include <cstring>

namespace {
// Reads a little-endian float by fetching its 32 bits and copying them into a float, which works
// at unaligned offsets and on hosts of either byte order. The offset is not checked: four bytes
// must follow it.
float f32At(const QByteArray& image, int offset)
{
    const quint32 bits = qFromLittleEndian<quint32>(image.constData() + offset);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}
// Reads a little-endian 16-bit word; bytes 23 01 at the offset give 0x0123. Two bytes must follow
// the offset, which is not checked.
quint16 u16At(const QByteArray& image, int offset) { return qFromLittleEndian<quint16>(image.constData() + offset); }
// A driver's image record as bytes.
template <class Image>
QByteArray asBytes(const Image& image)
{
    // The bytes are copied, so an array taken before a change keeps the old state for the
    // comparison afterwards.
    return QByteArray(reinterpret_cast<const char*>(&image), int(sizeof image));
}
}  // namespace

// Writing the settings' calibration into the current recording's image, erasing it,
// the offset tab and the calibration hand-offs of the application object, on
// recordings downloaded from real logger volumes.
class TestCalSet : public QObject, protected QuietWindowFixture
{
    Q_OBJECT


    // Downloads the one laid-out logger; false when nothing came.
    bool download()
    {
        // One step is enough to find and download the volume. It counts as done only if there is
        // exactly one recording and it is the current one, because CalSet works on the current
        // recording while rec() reads the first.
        app->Timer1Sec();
        return app->loggerList.size() == 1 && app->currentLogger == 0;
    }
    loggerStruct& rec() { return app->loggerList[0]; }
    // The current recording's image as bytes.
    QByteArray image()
    {
        // The model is told by which driver pointer is set. Without a known driver the result is
        // empty, and f32At and u16At must not be used on it.
        loggerStruct& r = rec();
        if (r.m_v7LcdMu)
            return asBytes(r.m_v7LcdMu->image);
        if (r.m_v7Mu)
            return asBytes(r.m_v7Mu->image);
        if (r.m_v7Lcd)
            return asBytes(r.m_v7Lcd->image);
        return r.m_kPod ? asBytes(r.m_kPod->image) : QByteArray();
    }
    // Fills all 32 coefficient slots. Those past the given list get recognisable values, slot 3
    // for example 103, so that a writer for the channel models that copied too many would show up
    // in the image.
    void setPoints(int n, const QVector<double>& coeff)
    {
        settingStruct& s = app->setting;
        s.calNbPoint = n;
        for (int k = 0; k < 32; ++k)
            s.calCoeff[k] = k < coeff.size() ? coeff[k] : 100.0 + k;  // beyond the fit: never written
    }
    QString status() const { return window->statusBar()->currentMessage(); }
    // The box logger "U1" of sensor 00000001ABCDEF02 downloaded, so that it asks the
    // server for its coefficients; held: the reply waits for the test's release.
    const QByteArray kBoxCoefficients = "/Brelvana/calCoef/00000001ABCDEF02.ini";
    // Server address, reply and hold are in place before the download, since the download itself
    // triggers the question. The address stays in the environment afterwards, so the calling test
    // has to unset it.
    bool downloadBoxAsking(TestHttpServer* server, const QByteArray& body, bool held)
    {
        if (!server->start())
            return false;
        server->setReply(kBoxCoefficients, body);
        if (held)
            server->hold(kBoxCoefficients);
        server->setSilent("/update.php");
        qputenv("BRELVANA_SERVER", server->baseUrl().toLatin1());
        app->setting.flagAutoUpgradeDisable = false;
        // No time-out while the test holds the reply, however long a busy machine takes.
        app->serverTimeoutMs = 600000;
        // The sensor number is stored as two words, high part first: 1 at 128 and 0xABCDEF02 at
        // 132 give the 00000001ABCDEF02 in the requested path.
        calfixture::layOut(LoggerTypeKPod, "U1", [](ImageBuilder& b) { b.u32(128, 1).u32(132, 0xABCDEF02); });
        return download();
    }

private slots:
    void init()
    {
        openQuietWindow();
        // Index 0 means that a user is logged in and -1 that nobody is. The tests of rights switch
        // between the two.
        app->userAdmin->loggedUser = 0;
    }
    void cleanup() { closeWindow(); }

    void channelWriterForEveryModel_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("points");
        QTest::addColumn<quint16>("countBits");
        // The three models that share the channel layout with the alarm word at 118 and seven
        // coefficients from 120. The box logger has a header of its own and is tested separately.
        const int types[] = {LoggerTypeV7Mu, LoggerTypeV7Lcd, LoggerTypeV7LcdMu};
        for (const int type : types) {
            const QByteArray name = QByteArray::number(type);
            QTest::newRow(name + ", 3 points") << type << 3 << quint16(0);
            QTest::newRow(name + ", 5 points") << type << 5 << quint16(CalImage::CountBit1);
            QTest::newRow(name + ", 7 points") << type << 7 << quint16(CalImage::CountBit2);
            // Eight points use the same count field as seven, because the channel has room for
            // seven coefficients and no more.
            QTest::newRow(name + ", 8 points") << type << 8 << quint16(CalImage::CountBit2);
        }
    }
    void channelWriterForEveryModel()
    {
        QFETCH(int, type);
        QFETCH(int, points);
        QFETCH(quint16, countBits);
        // A logger under a statement of accuracy, alarms enabled and one triggered.
        calfixture::layOut(type, "C1", [](ImageBuilder& b) { b.u16(118, 0x0020 | 0x0003 | 0x0100); });
        QVERIFY(download());
        const QByteArray before = image();
        // The number of coefficients follows the points: three for 3, five for 5, and seven for
        // both 7 and 8.
        QVector<double> coeff{0.001, -0.02, 0.3};
        if (points >= 5)
            coeff = points == 5 ? QVector<double>{1e-5, 2e-4, 0.001, -0.02, 0.3}
                                : QVector<double>{1e-9, 1e-7, 1e-5, 2e-4, 0.001, -0.02, 0.3};
        setPoints(points, coeff);
        window->CalSet();
        const QByteArray after = image();
        const quint16 alarm = u16At(after, 118);
        // Bit 15 tells that the channel has a calibration.
        QCOMPARE(alarm & 0x8000, 0x8000);
        QCOMPARE(alarm & 0x0020, 0);  // the statement of accuracy goes
        // The mask 0x3040 covers the count field, which is spread over bits 6, 12 and 13.
        QCOMPARE(quint16(alarm & 0x3040), countBits);
        // The mask 0x0F1F covers the neighbouring alarm bits, among them the enabled and triggered
        // alarms laid out above. Setting a calibration must not disturb them.
        QCOMPARE(alarm & 0x0F1F, u16At(before, 118) & 0x0F1F);
        const int m = coeff.size();
        // The image holds the coefficients in reverse order of the settings and pads with zeros.
        // With three of them, slots 0 to 2 are 0.3, -0.02 and 0.001, and slots 3 to 6 are 0.
        for (int i = 0; i < 7; ++i)
            QCOMPARE(f32At(after, 120 + 4 * i), i < m ? float(coeff[m - 1 - i]) : 0.0f);
        // Nothing else of the temperature channel or the image moved.
        QCOMPARE(after.left(118), before.left(118));
        // The seven floats from 120 end at 148. Behind that, the single-sensor model must be
        // unchanged; the other two have further data there that CalSet may write, so they are left
        // out of this comparison.
        if (type != LoggerTypeV7LcdMu && type != LoggerTypeV7Mu)
            QCOMPARE(after.mid(148), before.mid(148));
        QCOMPARE(status(), QString("Set Calibration to the logger: C1"));
    }

    void zeroPointsWriteOnlyTheRawTable_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("multi-use") << int(LoggerTypeV7Mu);
        QTest::newRow("single-sensor LCD") << int(LoggerTypeV7Lcd);
        QTest::newRow("multi-sensor LCD") << int(LoggerTypeV7LcdMu);
    }
    void zeroPointsWriteOnlyTheRawTable()
    {
        QFETCH(int, type);
        calfixture::layOut(type, "Z1");
        QVERIFY(download());
        const QByteArray before = image();
        // No fitted points, yet coefficients are present: they must stay out of the image.
        setPoints(0, {1.0, 2.0, 3.0});
        settingStruct& s = app->setting;
        s.calTable.calNbPoint = 3;
        // The values are chosen for the conversion. References are multiplied by 100 and cut
        // toward zero, so -20.256 becomes -2025 and not -2026. Counts lose their fraction, 1234.9
        // becoming 1234, and keep the low 16 bits, 70000 becoming 4464.
        const double refs[] = {-20.256, 0.0, 37.5}, loggs[] = {1234.9, 2000.0, 70000.0};
        for (int i = 0; i < 3; ++i) {
            s.calTable.calRef[i] = refs[i];
            s.calTable.calLogg[i] = loggs[i];
        }
        // CalSet takes the date from this field into the settings even when no fit is written.
        ui->m_dateEditCalDate->setDate(QDate(2025, 3, 3));
        window->CalSet();
        QCOMPARE(s.calDate, QDate(2025, 3, 3));
        // For the other two models the expected image is the untouched one: they get no raw table,
        // although the status line reports the same success.
        QByteArray expected = before;
        if (type == LoggerTypeV7LcdMu) {
            ImageBuilder table(before);
            // The count lies at 672, the references follow from 674 and the logger's counts from
            // 738. The 64 bytes between the two starts leave room for 32 references of two bytes.
            table.u16(672, 3).i16(674, -2025).i16(676, 0).i16(678, 3750);
            table.u16(738, 1234).u16(740, 2000).u16(742, quint16(70000 - 65536));
            expected = table.bytes();
        }
        QCOMPARE(image(), expected);
        QCOMPARE(status(), QString("Set Calibration to the logger: Z1"));
    }

    void humidityLineAndHighTemperatureAmbient()
    {
        calfixture::layOut(LoggerTypeV7LcdMu, "H1");
        QVERIFY(download());
        settingStruct& s = app->setting;
        setPoints(3, {0.001, -0.02, 0.3});
        s.calNbPointHum = 3;
        s.calCoeffHumC0 = -0.5;
        s.calCoeffHumC1 = 0.012;
        window->CalSet();
        QByteArray img = image();
        // The humidity channel has its own alarm word at 562 with the same bit 15, followed by the
        // constant at 564 and the slope at 568.
        QCOMPARE(u16At(img, 562) & 0x8000, 0x8000);
        QCOMPARE(f32At(img, 564), -0.5f);
        QCOMPARE(f32At(img, 568), 0.012f);
        // Only the count goes to zero; the settings still hold -0.5 and 0.012. The zero found in
        // the image below therefore comes from the count and not from the coefficients.
        s.calNbPointHum = 0;
        window->CalSet();
        img = image();
        QCOMPARE(u16At(img, 562) & 0x8000, 0);
        QCOMPARE(f32At(img, 564), 0.0f);
    }

    void highTemperatureAmbientUsesItsOwnCount()
    {
        calfixture::layOut(LoggerTypeV7Mu, "T1", {}, "v7MuHT");
        QVERIFY(download());
        // Makes sure that the given name leads to the high temperature branch; without it the test
        // would run through the ordinary channel writer.
        QVERIFY(Cv7Mu::IsHighTemperature(rec().strName));
        settingStruct& s = app->setting;
        // The first channel takes its count from calNbPoint and its coefficients from
        // calTabCoefIntHT, while the ambient channel has both in calTabCoefAmbientHT. Five and
        // three points differ on purpose, so that a mixed-up count would be seen.
        s.calNbPoint = 5;
        const double first[] = {1e-5, 2e-4, 0.001, -0.02, 0.3};
        std::copy(first, first + 5, s.calTabCoefIntHT.calCoeff);
        s.calTabCoefAmbientHT.calNbPoint = 3;
        const double ambient[] = {0.002, -0.01, 0.4};
        std::copy(ambient, ambient + 3, s.calTabCoefAmbientHT.calCoeff);
        window->CalSet();
        const QByteArray img = image();
        // The mask 0xB040 joins the calibration bit and the count field, so one comparison covers
        // both.
        QCOMPARE(quint16(u16At(img, 118) & 0xB040), quint16(0x8000 | CalImage::CountBit1));
        QCOMPARE(f32At(img, 120), 0.3f);
        // The ambient channel: three coefficients, count field 0.
        QCOMPARE(quint16(u16At(img, 198) & 0xB040), quint16(0x8000));
        // The ambient coefficients are reversed as well: 0.4 comes first at 200, 0.002 third at
        // 208, and the fourth slot at 212 is zero.
        QCOMPARE(f32At(img, 200), 0.4f);
        QCOMPARE(f32At(img, 208), 0.002f);
        QCOMPARE(f32At(img, 212), 0.0f);
    }

    void nonFiniteCoefficientIsNeverWritten()
    {
        calfixture::layOut(LoggerTypeV7LcdMu, "N1");
        QVERIFY(download());
        const QByteArray before = image();
        setPoints(3, {0.001, std::nan(""), 0.3});
        window->CalSet();
        // One value that is not a number stops the whole write. The two good coefficients must not
        // reach the image either, nor may the calibration bit be set.
        QCOMPARE(image(), before);
        QVERIFY2(status().startsWith("Calibration not set"), qPrintable(status()));
        // 1e300 is finite as a double but becomes infinite as a float, whose largest value is
        // about 3.4e38. The check therefore has to look at the value as it would be stored.
        setPoints(3, {0.001, 1e300, 0.3});  // no float holds it
        window->CalSet();
        QCOMPARE(image(), before);
    }

    void boxHeaderAndItsErase()
    {
        calfixture::layOut(LoggerTypeKPod, "B1", [](ImageBuilder& b) { b.u8(119, 0x03); });
        QVERIFY(download());
        const QByteArray before = image();
        settingStruct& s = app->setting;
        setPoints(5, {1, 2, 3, 4, 5});
        // Seven entries are filled although the count is 5, because the box header stores seven of
        // each kind whatever the count.
        for (int i = 0; i < 7; ++i) {
            s.calRef[i] = 10.0 * i;
            s.calLogg[i] = 10.0 * i + 0.5;
            s.calNewErr[i] = 0.01 * i;
        }
        ui->m_dateEditCalDate->setDate(QDate(2025, 3, 3));
        ui->m_dateEditCalDue->setDate(QDate(2026, 3, 3));
        window->CalSet();
        QByteArray img = image();
        // The first byte is the point count, followed by the two dates with two-digit years: 0x19
        // is 25 and 0x1A is 26. Day and month are both 3 here, so this comparison does not tell
        // their order.
        QCOMPARE(img.mid(120, 7), QByteArray("\x05\x03\x03\x19\x03\x03\x1A", 7));
        // The low bits 0x03 laid out before the download stay, and bit 7 is added for the
        // calibration.
        QCOMPARE(quint8(img[119]), quint8(0x83));
        for (int i = 0; i < 7; ++i) {
            // Four blocks of seven floats follow each other at 136, 164, 192 and 220, each 28
            // bytes long: coefficients, references, logger values and new errors. Unlike in the
            // channel models, the coefficients are not reversed.
            QCOMPARE(f32At(img, 136 + 4 * i), float(s.calCoeff[i]));  // settings order
            QCOMPARE(f32At(img, 164 + 4 * i), float(10.0 * i));
            QCOMPARE(f32At(img, 192 + 4 * i), float(10.0 * i + 0.5));
            QCOMPARE(f32At(img, 220 + 4 * i), float(0.01 * i));
        }
        // The last block ends at 248; from there on the image must be as downloaded.
        QCOMPARE(img.mid(248), before.mid(248));

        // Bit 7 follows the point count.
        s.calNbPoint = 0;
        window->CalSet();
        QCOMPARE(quint8(image()[119]), quint8(0x03));

        s.calNbPoint = 5;
        // Set again first, so that the erase below has a calibration to remove.
        window->CalSet();
        window->CalClr();
        img = image();
        // The 112 bytes are the four blocks of 28 from 136 on. The erase must clear them all, and
        // not just reset the count and bit 7.
        QCOMPARE(img.mid(136, 112), QByteArray(112, '\0'));
        QCOMPARE(quint8(img[120]), quint8(0));
        QCOMPARE(quint8(img[119]), quint8(0x03));
        QCOMPARE(img.mid(248), before.mid(248));
        QCOMPARE(s.calNbPoint, 0);
        QCOMPARE(ui->m_tableWidgetCal->rowCount(), 0);
        QCOMPARE(status(), QString("Clear Calibration from the logger: B1"));
    }

    void eraseEveryChannelModel_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("multi-use") << int(LoggerTypeV7Mu);
        QTest::newRow("single-sensor LCD") << int(LoggerTypeV7Lcd);
        QTest::newRow("multi-sensor LCD") << int(LoggerTypeV7LcdMu);
    }
    void eraseEveryChannelModel()
    {
        QFETCH(int, type);
        calfixture::layOut(type, "E1", [](ImageBuilder& b) { b.u16(118, 0x0003); });
        QVERIFY(download());
        const quint16 alarmBefore = u16At(image(), 118);
        // Checked beforehand so that the end of the test can see CalClr release the button.
        ui->m_pushButtonCalSet->setChecked(true);
        setPoints(7, {1, 2, 3, 4, 5, 6, 7});
        window->CalSet();
        // Both counts are made nonzero right before the erase, so the zeros found afterwards can
        // only be its work.
        app->setting.calNbPoint = 7;
        app->setting.calTable.calNbPoint = 4;
        window->CalClr();
        const QByteArray img = image();
        // 0x4FBF is the complement of 0xB040: the calibration bit and the count field go, the
        // other alarm bits stay. With 0x0003 laid out, 0x0003 must be left.
        QCOMPARE(u16At(img, 118), quint16(alarmBefore & 0x4FBF));
        for (int i = 0; i < 7; ++i)
            QCOMPARE(f32At(img, 120 + 4 * i), 0.0f);
        QCOMPARE(app->setting.calNbPoint, 0);
        QCOMPARE(app->setting.calTable.calNbPoint, 0);
        QVERIFY(!ui->m_pushButtonCalSet->isChecked());
    }

    void setButtonNeedsALoggedInUser()
    {
        calfixture::layOut(LoggerTypeV7LcdMu, "R1");
        QVERIFY(download());
        const QByteArray before = image();
        setPoints(3, {0.001, -0.02, 0.3});
        app->userAdmin->loggedUser = -1;
        // Enabled by hand, so that the click gets through to the handler and the refusal comes
        // from the check of the user and not from a grey button.
        ui->m_pushButtonCalSet->setEnabled(true);
        ui->m_pushButtonCalSet->click();
        QCOMPARE(image(), before);
        // The click has already checked the button, so the handler must uncheck it again when it
        // refuses; otherwise it would look as if a calibration were set.
        QVERIFY(!ui->m_pushButtonCalSet->isChecked());
        app->userAdmin->loggedUser = 0;
        ui->m_pushButtonCalSet->click();
        QVERIFY(ui->m_pushButtonCalSet->isChecked());
        QCOMPARE(u16At(image(), 118) & 0x8000, 0x8000);
    }

    void offsetTabCommandsWriteTheCommandFile_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("command");
        // The commands are compared as bytes including their line end, since that is how they
        // stand in the command file.
        QTest::newRow("Admin") << "m_pushButtonSetAdminMode" << QByteArray(".3701\r\n");
        QTest::newRow("User") << "m_pushButtonResetAdminMode" << QByteArray(".3700\r\n");
        QTest::newRow("RTD reference calc") << "m_pushButtonCalRtdRefCalc" << QByteArray(".5201\r\n");
        QTest::newRow("RTD current calc") << "m_pushButtonCalRtdCurCalc" << QByteArray(".5200\r\n");
        QTest::newRow("RTD reference clear") << "m_pushButtonCalRtdRefClear" << QByteArray(".5301\r\n");
        QTest::newRow("RTD current clear") << "m_pushButtonCalRtdCurClear" << QByteArray(".5300\r\n");
        QTest::newRow("Refresh") << "m_pushButtonRefresh" << QByteArray(".39\r\n");
    }
    void offsetTabCommandsWriteTheCommandFile()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, command);
        const QString path = calfixture::layOut(LoggerTypeV7LcdMu, "A7");
        QVERIFY(download());
        // The refresh enables the offset tab's groups for the open recording.
        window->UpdateControls();
        // The command file lies in the same folder as the logger's data file.
        const QString cmd = QFileInfo(path).dir().filePath("CMD.TXT");
        const QByteArray before = readFile(cmd);
        // The file has to be longer than the command, or the later comparison of the remainder
        // would have nothing to compare.
        QVERIFY(before.size() > command.size());
        // Buttons are looked up by object name, so the names in the data rows must match those in
        // the form. An unknown name gives null and ends the test at the next line.
        auto* push = window->findChild<QPushButton*>(button);
        QVERIFY(push);

        // Without the configure right nothing is written.
        app->userAdmin->loggedUser = -1;
        push->setEnabled(true);
        push->click();
        QCOMPARE(readFile(cmd), before);

        app->userAdmin->loggedUser = 0;
        push->click();
        const QByteArray after = readFile(cmd);
        QCOMPARE(after.left(command.size()), command);
        // The command overwrites the start of the file in place and does not shorten it. The
        // refresh command, for instance, replaces the first five bytes and leaves the remainder as
        // it was.
        QCOMPARE(after.mid(command.size()), before.mid(command.size()));
        // The clock is not pinned in this class, so the audit is read under the machine's own
        // date.
        const QString audit = app->userAdmin->ReadAudit(QDate::currentDate());
        QVERIFY2(audit.contains("Logger command " + command.trimmed() + ": A7"), qPrintable(audit));
    }

    void offsetBoxes()
    {
        calfixture::layOut(LoggerTypeV7LcdMu, "O1");
        QVERIFY(download());
        window->UpdateControls();
        setPoints(5, {1e-5, 2e-4, 0.001, -0.02, 0.3});
        window->CalSet();
        v7LcdMuImage& img = rec().m_v7LcdMu->image;
        // The alarm word with the calibration but without the offset bit, for comparison after the
        // first unchecking.
        const quint16 calibrated = img.intTemp.alarm;

        // Unchecking while bit 4 is clear changes nothing.
        ui->m_checkBoxCalOffsetTempEnable->setChecked(true);
        QVERIFY(img.intTemp.alarm & CalImage::UserOffset);
        // The bit is cleared directly in the image, behind the check box's back. The refresh then
        // unchecks the box, and the handler this sets off must find the bit already clear and
        // leave the calibration alone.
        img.intTemp.alarm &= quint16(~CalImage::UserOffset);
        window->UpdateControls();
        QVERIFY(!ui->m_checkBoxCalOffsetTempEnable->isChecked());
        QCOMPARE(quint16(img.intTemp.alarm), quint16(calibrated));

        // Unchecking with bit 4 set removes the temperature calibration as well.
        ui->m_checkBoxCalOffsetTempEnable->setChecked(true);
        ui->m_checkBoxCalOffsetTempEnable->setChecked(false);
        // Calibration bit, count field and offset bit must all be gone. The five-point fit above
        // had set the first two, so this shows a real removal.
        QCOMPARE(img.intTemp.alarm & (0x8000 | 0x3040 | CalImage::UserOffset), 0);
        QCOMPARE(float(img.intTemp.calibCoef[0]), 0.0f);
    }

    void offsetConfigureAsksFirstAndWritesTheHeader()
    {
        const QString path = calfixture::layOut(LoggerTypeV7LcdMu, "K9");
        QVERIFY(download());
        window->UpdateControls();
        setPoints(3, {0.001, -0.02, 0.3});
        // This changes the image in memory only. The logger's file still has zeros in the
        // coefficients until Configure writes it, which the check after Cancel depends on.
        window->CalSet();
        // With this start and stop choice, Configure asks for confirmation before it writes
        // anything.
        ui->m_checkBoxConfStartTime->setChecked(false);
        ui->m_checkBoxConfStopTime->setChecked(true);
        MessageBoxDriver boxes(QMessageBox::Cancel);
        ui->m_pushButtonCalOffsetConf->setEnabled(true);
        ui->m_pushButtonCalOffsetConf->click();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts[0].startsWith("Be aware that you have chosen Start option(s)"));
        QCOMPARE(boxes.titles[0], QString("Brelvana Manager 1.26.01"));
        // After Cancel, the first coefficient in the file must still be four zero bytes.
        QCOMPARE(readFile(path).mid(120, 4), QByteArray(4, '\0'));

        boxes.setAnswer(QMessageBox::Ok);
        ui->m_pushButtonCalOffsetConf->click();
        // The count includes the box answered with Cancel, so 2 means that the second click asked
        // again.
        QCOMPARE(boxes.texts.size(), 2);
        // The last coefficient of the settings, 0.3, comes first in the file, as in the image.
        QCOMPARE(f32At(readFile(path), 120), 0.3f);
        QCOMPARE(u16At(readFile(path), 118) & 0x8000, 0x8000);
    }

    void localCalibrationClearsADownloadedCalibration()
    {
        // Server access off and the statement of accuracy asked for.
        ui->m_checkBoxConfStatementOfAccuracy->setChecked(true);
        // The logger arrives with the calibration bit, a count bit and two coefficients set, so
        // there is something for the download to clear.
        calfixture::layOut(LoggerTypeV7LcdMu, "L1", [](ImageBuilder& b) {
            b.u16(118, 0x8000 | 0x1000).f32(120, 0.5f).f32(124, 0.25f);
        });
        // Points are in the settings before the download, so the zeros below also show that they
        // were not written in place of the cleared calibration.
        setPoints(3, {0.001, -0.02, 0.3});
        QVERIFY(download());
        const QByteArray img = image();
        QCOMPARE(u16At(img, 118) & 0xB040, 0);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(f32At(img, 120 + 4 * i), 0.0f);
        // The raw table's count must be zero as well, not just the fitted calibration.
        QCOMPARE(u16At(img, 672), quint16(0));
    }

    void serverCoefficientsReachTheirBox()
    {
        const QByteArray sensorAtServer = "00000001ABCDEF02";
        // Three points and the coefficients their fit gives.
        settingStruct fit;
        fit.calNbPoint = 3;
        const double ref[] = {0.0, 20.0, 40.0}, logg[] = {0.3, 20.1, 39.8};
        for (int i = 0; i < 3; ++i) {
            fit.calRef[i] = ref[i];
            fit.calLogg[i] = logg[i];
        }
        CCal cal;
        // The coefficients come from the program's own fit of these points, so the points and
        // coefficients in the reply agree with each other.
        cal.CalculatePolyReg(&fit);
        QByteArray body = "[Settings]\nsensorId=" + sensorAtServer +
                          "\ncalDate=03/03/2025\ncalDue=03/03/2026\ncalNbPoint=3\ncalNbPointHum=0\n";
        for (int i = 0; i < 3; ++i) {
            body += "calRef" + QByteArray::number(i) + "=" + QByteArray::number(ref[i]) + "\n";
            body += "calLogg" + QByteArray::number(i) + "=" + QByteArray::number(logg[i]) + "\n";
            // Seventeen significant digits bring a double back exactly when read, so the
            // comparison with the image needs no tolerance.
            body += "calCoeff" + QByteArray::number(i) + "=" + QByteArray::number(fit.calCoeff[i], 'g', 17) + "\n";
        }
        TestHttpServer server;
        MessageBoxDriver boxes;
        QVERIFY(downloadBoxAsking(&server, body, false));
        // The box is the last visible step, so waiting for it also waits for the request, the
        // reply and the set.
        QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts.isEmpty(), 30000);
        // Removed before the checks, because a failing check leaves the test at once and would
        // pass the address on to the next one.
        qunsetenv("BRELVANA_SERVER");
        // Taken and set: the success box says so, after the status line of the set.
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.at(0).startsWith("New calibration coeficient have been downloaded"), qPrintable(boxes.texts.at(0)));
        QCOMPARE(status(), QString("Set Calibration to the logger: U1"));
        const QByteArray img = image();
        // Count 3, then the dates from the reply in the same form as in the box header test.
        QCOMPARE(img.mid(120, 7), QByteArray("\x03\x03\x03\x19\x03\x03\x1A", 7));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(f32At(img, 136 + 4 * i), float(fit.calCoeff[i]));
    }

    // The box logger's coefficients arrive after the user moved on: no success is
    // claimed, the reason is said, and neither recording nor the settings change.
    void coefficientsForAnotherRecordingAreNotSet_data()
    {
        QTest::addColumn<bool>("closeAll");  // else another logger is downloaded and current
        QTest::addColumn<QString>("message");
        // Both rows expect the same text: having no current recording is reported like having one
        // of another model.
        QTest::newRow("another logger current")
            << false << "The calibration coefficients from the server were not set: the current recording is no box logger.";
        QTest::newRow("no recording left")
            << true << "The calibration coefficients from the server were not set: the current recording is no box logger.";
    }
    void coefficientsForAnotherRecordingAreNotSet()
    {
        QFETCH(bool, closeAll);
        QFETCH(QString, message);
        TestHttpServer server;
        MessageBoxDriver boxes;
        QVERIFY(downloadBoxAsking(&server,
                                  "[Settings]\nsensorId=00000001ABCDEF02\ncalDate=03/03/2025\ncalDue=03/03/2026\n"
                                  "calNbPoint=3\ncalRef0=0\ncalRef1=20\ncalRef2=40\ncalLogg0=0.3\ncalLogg1=20.1\n"
                                  "calLogg2=39.8\ncalCoeff0=0.001\ncalCoeff1=1.01\ncalCoeff2=-0.3\n",
                                  true));
        // The flag shows that the application waits for the coefficients, and the next line that
        // the server has the request. Only then does moving on to another recording leave a reply
        // open.
        QTRY_VERIFY(app->serverFlags & ServerFlagCalCoef);
        QVERIFY(server.waitForRequests(1));
        const QByteArray box = image();
        QByteArray other;
        if (closeAll) {
            ui->m_actionCloseAllFiles->trigger();
            QCOMPARE(app->currentLogger, -1);
        } else {
            calfixture::layOut(LoggerTypeV7LcdMu, "W1");
            app->Timer1Sec();
            QCOMPARE(app->loggerList.size(), 2);
            QCOMPARE(app->currentLogger, 1);
            // The box logger stays first in the list and the new one is current at index 1. Both
            // images are kept, since a misdirected write could hit either.
            other = asBytes(app->loggerList[1].m_v7LcdMu->image);
        }
        // A full copy of the settings, taken after the recording changed, so that just the effects
        // of the reply are compared.
        const settingStruct kept = app->setting;
        server.release(kBoxCoefficients);
        // The flag goes down when the reply has been dealt with; the short wait after it gives a
        // wrongly shown box time to appear.
        QTRY_VERIFY_WITH_TIMEOUT(!(app->serverFlags & ServerFlagCalCoef), 30000);
        QTest::qWait(200);
        qunsetenv("BRELVANA_SERVER");
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(" | ")));
        QCOMPARE(status(), message);
        QCOMPARE(app->setting.calNbPoint, kept.calNbPoint);
        QCOMPARE(app->setting.sensorId, kept.sensorId);
        QCOMPARE(app->setting.calCoeff[1], kept.calCoeff[1]);
        // After closing everything the list is empty and image() would have no first recording to
        // read, so this comparison is for the other row only.
        if (!closeAll) {
            QCOMPARE(image(), box);
            QCOMPARE(asBytes(app->loggerList[1].m_v7LcdMu->image), other);
        }
    }
};

BRELVANA_TEST(TestCalSet)
#include "tst_calset.moc"
