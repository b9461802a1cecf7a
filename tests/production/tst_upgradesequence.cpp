// The firmware upgrade sequence end to end: volumes laid out by tools/loggervolume
// with its firmware player running as a process, the application's real poll and
// timers, the vendor server as a local HTTP server. Refused files are tried without
// the player: nothing may reach the volume.
#include "brelvanatest.h"
#include "cfirmware.h"
#include "clock.h"
#include "cmainapp.h"
#include "cv7lcdmu.h"
#include "firmwarebuilder.h"
#include "boxvolume.h"
#include "imagebuilder.h"
#include "livestation.h"
#include "loggervolume.h"
#include "productionmodel.h"
#include "testhttpserver.h"
#include "ui_mainwindow.h"
#include "../devices/filebytes.h"

#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtEndian>

namespace {
// Generous: a loaded machine slows the step timers and the player many times over;
// the waits end as soon as the step is reached.
constexpr int UpgradeMs = 150000;

template <class T>
T* child(QObject* dialog, const char* name)
{
    return dialog->findChild<T*>(QString::fromLatin1(name));
}

QString info(QObject* dialog) { return child<QLabel>(dialog, "m_labelInfo")->text(); }

QStringList backups() { return QDir(testkit::home()).entryList({"*_fwbackup.vtd"}, QDir::Files); }

quint32 statusOf(const QByteArray& header) { return qFromLittleEndian<quint32>(header.constData() + 8); }
}  // namespace

class TestUpgradeSequence : public QObject
{
    Q_OBJECT
    TestHttpServer server;

    // A multi-sensor LCD logger with a description and temperature alarms.
    static QString layOutLcdMu(const QString& label, const QString& serial, int hardware)
    {
        LoggerVolume::Params p;
        p.label = label;
        p.serial = serial;
        // A logger without a serial keeps its data file under a name of its own.
        if (serial.isEmpty())
            p.fileName = "NOSERIAL.VTD";
        p.hardware = quint8(hardware);
        p.firmware = 1;
        p.description = "Cold room 7";
        p.levels[0] = 0x6;
        p.temperatures = {4.5, 4.75, 5.0};
        const QString path = LoggerVolume::layOut(testkit::volumes(), p);
        if (path.isEmpty() || !writeFile(path, ImageBuilder(readFile(path)).u8(286, 'a').bytes()))
            return QString();
        return path;
    }

private slots:
    void initTestCase() { QVERIFY(server.start()); }
    void init()
    {
        qputenv("BRELVANA_SERVER", server.baseUrl().toLatin1());
        testkit::clearVolumes();
        for (const QString& name : backups())
            QFile::remove(QDir(testkit::home()).filePath(name));
        server.clearReplies();
        server.clearRequests();
        Clock::pin(QDateTime(QDate(2025, 11, 3), QTime(14, 15, 0)));
    }
    void cleanup() { Clock::unpin(); }

    // "Check Firmware" fetches the list and the package it names (made from a HEX file
    // by the project's converter); "Upgrade" backs the logger up, uploads, and the
    // logger comes back with the new version and its own configuration.
    void multiSensorLcdOfMajor6()
    {
        LiveStation station;
        const QString data = layOutLcdMu("v7LcdMu", "LMFB0042", 6);
        QVERIFY(!data.isEmpty());
        const QByteArray before = readFile(data);
        const QString volume = QFileInfo(data).absolutePath();
        QVERIFY(station.play(volume));

        const QString hex = testkit::root() + "/v7LcdMu_6_03B.hex";
        QVERIFY(writeFile(hex, FirmwareBuilder::hexFile(FirmwareBuilder::familyImage(CFirmwareImage::Pic24, 0x12, 6,
                                                                                      3, 'B'))));
        Cv7LcdMu converter;
        QVERIFY2(converter.Hex2BinPIC24(hex), qPrintable(converter.firmwareError));
        server.setReply("/Quelvo/firmware/v7LcdMuV6Firmware.txt", "v7LcdMu_6_03B.vkx\r\n");
        server.setReply("/Quelvo/firmware/v7LcdMu_6_03B.vkx", readFile(testkit::root() + "/v7LcdMu_6_03B.vkx"));

        QTRY_COMPARE_WITH_TIMEOUT(station.app->loggerList.size(), 1, 60000);
        CFirmware dialog(station.window, &station.app->loggerList[0], QString());
        dialog.show();
        QCOMPARE(child<QLineEdit>(&dialog, "m_lineEditCurrentFirmwareVersion")->text(), QString("6.01a"));
        child<QPushButton>(&dialog, "m_pushButtonCheckFirmware")->click();
        QTRY_COMPARE_WITH_TIMEOUT(child<QLineEdit>(&dialog, "m_lineEditNewFirmwareVersion")->text(), QString("6.03B"),
                                  60000);
        QCOMPARE(dialog.FilePath(), testkit::home() + "/v7LcdMu_6_03B.vkx");

        child<QPushButton>(&dialog, "m_pushButtonUpgrade")->click();
        QTRY_COMPARE_WITH_TIMEOUT(info(&dialog), QString("Upgrade done..."), UpgradeMs);
        QVERIFY2(station.playerOutput().contains("upgraded to 6.03B"), qPrintable(station.playerOutput()));
        QVERIFY(!station.playerOutput().contains("update mode"));
        QVERIFY(dialog.isVisible());
        QCOMPARE(child<QProgressBar>(&dialog, "m_progressBarUpgrade")->value(), 50);
        QTRY_COMPARE_WITH_TIMEOUT(child<QLineEdit>(&dialog, "m_lineEditCurrentFirmwareVersion")->text(),
                                  QString("6.03B"), 3000);

        // Back on the volume: the new version, the configuration it had, out of update mode.
        const QByteArray after = readFile(data);
        QCOMPARE(quint8(after.at(2)), quint8(6));
        QCOMPARE(quint8(after.at(3)), quint8(3));
        QCOMPARE(after.at(286), 'B');
        QCOMPARE(statusOf(after) & 0x40000000u, 0u);
        QCOMPARE(ProductionModel::ImageText(after, 181, 17), QString("LMFB0042"));
        QCOMPARE(ProductionModel::ImageText(after, 198, 33), QString("Cold room 7"));
        Cv7LcdMu was, is;
        std::memcpy(&was.image, before.constData(), sizeof was.image);
        std::memcpy(&is.image, after.constData(), sizeof is.image);
        for (int level = 0; level < 4; ++level)
            QCOMPARE(qint16(is.image.intTemp.threshold[level]), qint16(was.image.intTemp.threshold[level]));
        QCOMPARE(quint16(is.image.intTemp.alarm) & 0x000F, quint16(was.image.intTemp.alarm) & 0x000F);

        // The backup stays, named by serial and time, with the new version in it.
        QCOMPARE(backups(), QStringList{"LMFB0042_20251103_141500_fwbackup.vtd"});
        QCOMPARE(dialog.BackupFile(), testkit::home() + "/LMFB0042_20251103_141500_fwbackup.vtd");
        const QByteArray backup = readFile(dialog.BackupFile());
        QCOMPARE(quint8(backup.at(2)), quint8(6));
        QCOMPARE(quint8(backup.at(3)), quint8(3));
        QCOMPARE(backup.at(286), 'B');

        QStringList asked;
        for (const RecordedRequest& r : server.requests())
            if (r.path.startsWith("/Quelvo/"))
                asked << QString::fromLatin1(r.path);
        QCOMPARE(asked, QStringList({"/Quelvo/firmware/v7LcdMuV6Firmware.txt", "/Quelvo/firmware/v7LcdMu_6_03B.vkx"}));
    }

    // A ".hex" package opened from a folder whose name holds ".hex": it is converted
    // beside itself (only its suffix changes) before the logger is touched, and that
    // image is the one uploaded.
    void hexPackageInAFolderNamedHex()
    {
        LiveStation station;
        const QString data = layOutLcdMu("v7LcdMu", "LMFB0043", 6);
        QVERIFY(!data.isEmpty());
        QVERIFY(station.play(QFileInfo(data).absolutePath()));
        const QString folder = testkit::root() + "/firmware.hex packages";
        QVERIFY(QDir().mkpath(folder));
        const QString hex = folder + "/v7LcdMu_6_03B.hex";
        QVERIFY(writeFile(hex, FirmwareBuilder::hexFile(FirmwareBuilder::familyImage(CFirmwareImage::Pic24, 0x12, 6,
                                                                                      3, 'B'))));
        QTRY_COMPARE_WITH_TIMEOUT(station.app->loggerList.size(), 1, 60000);
        CFirmware dialog(station.window, &station.app->loggerList[0], hex);
        dialog.show();
        child<QPushButton>(&dialog, "m_pushButtonUpgrade")->click();
        QTRY_COMPARE_WITH_TIMEOUT(info(&dialog), QString("Upgrade done..."), UpgradeMs);
        QVERIFY2(station.playerOutput().contains("upgraded to 6.03B"), qPrintable(station.playerOutput()));
        QVERIFY(QFile::exists(folder + "/v7LcdMu_6_03B.vkx"));
        QVERIFY(!QDir(testkit::root() + "/firmware.vkx packages").exists());
        const QByteArray after = readFile(data);
        QCOMPARE(quint8(after.at(2)), quint8(6));
        QCOMPARE(quint8(after.at(3)), quint8(3));
    }

    // Older multi-use hardware reboots into its update mode first (the header with
    // bit 30), then takes the image through the ".TXT" file beside its data file.
    void multiUseOfMajor4RebootsFirst()
    {
        LiveStation station;
        LoggerVolume::Params p;
        p.label = "v7Mu";
        p.model = "v7MuH";
        p.serial = "1M0D0007";
        p.hardware = 4;
        p.firmware = 2;
        p.temperatures = {3.0, 3.5};
        p.humidities = {50.0, 51.0};
        const QString data = LoggerVolume::layOut(testkit::volumes(), p);
        QVERIFY(!data.isEmpty());
        QVERIFY(writeFile(CFirmwareImage::TextTargetOf(data), QByteArray(CFirmwareImage::Small.size, char(0xFF))));
        QVERIFY(station.play(QFileInfo(data).absolutePath()));
        const QString package = testkit::root() + "/v7Mu_4_05c.vkx";
        QVERIFY(writeFile(package, FirmwareBuilder::familyImage(CFirmwareImage::Small, 0x10, 4, 5, 'c')));

        QTRY_COMPARE_WITH_TIMEOUT(station.app->loggerList.size(), 1, 60000);
        CFirmware dialog(station.window, &station.app->loggerList[0], package);
        dialog.show();
        QCOMPARE(child<QLineEdit>(&dialog, "m_lineEditNewFirmwareVersion")->text(), QString("4.05c"));
        child<QPushButton>(&dialog, "m_pushButtonUpgrade")->click();
        QCOMPARE(info(&dialog), QString("Reboot Logger"));
        QTRY_COMPARE_WITH_TIMEOUT(info(&dialog), QString("Upgrade done..."), UpgradeMs);

        const QString played = station.playerOutput();
        const int reboot = played.indexOf("left and returned in update mode");
        const int upgraded = played.indexOf("upgraded to 4.05c");
        QVERIFY2(reboot >= 0 && upgraded > reboot, qPrintable(played));
        const QByteArray after = readFile(data);
        QCOMPARE(quint8(after.at(2)), quint8(4));
        QCOMPARE(quint8(after.at(3)), quint8(5));
        QCOMPARE(after.at(328), 'c');
        QCOMPARE(statusOf(after) & 0x40000000u, 0u);
        QCOMPARE(ProductionModel::ImageText(after, 261, 17), QString("1M0D0007"));
        QCOMPARE(readFile(CFirmwareImage::TextTargetOf(data)), readFile(package));
    }

    // Another logger of the same model current while the upgraded one is away: the
    // sequence waits for its own logger and never writes to the other one.
    void onlyTheLoggerItStartedWith()
    {
        LiveStation station;
        const QString data = layOutLcdMu("v7LcdMu", "LMFB0042", 6);
        QVERIFY(station.play(QFileInfo(data).absolutePath()));
        const QString package = testkit::root() + "/v7LcdMu_6_03B.vkx";
        QVERIFY(writeFile(package, FirmwareBuilder::familyImage(CFirmwareImage::Pic24, 0x12, 6, 3, 'B')));
        QTRY_COMPARE_WITH_TIMEOUT(station.app->loggerList.size(), 1, 60000);
        const QString other = layOutLcdMu("nanoKx", "LMFB0099", 6);
        const QMap<QString, QByteArray> otherBefore = folderBytes(QFileInfo(other).absolutePath());

        CFirmware dialog(station.window, &station.app->loggerList[0], package);
        dialog.show();
        child<QPushButton>(&dialog, "m_pushButtonUpgrade")->click();
        // The other logger takes the place of the one that left, and stays current.
        QTRY_VERIFY_WITH_TIMEOUT(station.app->loggerList.size() == 1 && station.app->loggerList[0].strSerial == "LMFB0099",
                                 UpgradeMs);
        QTRY_COMPARE_WITH_TIMEOUT(dialog.Step(), 30, UpgradeMs);
        // Its own logger back beside the other one, and looked at by a few polls: still
        // waited for.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(data), UpgradeMs);
        int polls = 0;
        QObject::connect(station.app->timer1Sec, &QTimer::timeout, &dialog, [&polls] { ++polls; });
        QTRY_VERIFY_WITH_TIMEOUT(polls >= 3, UpgradeMs);
        QCOMPARE(dialog.Step(), 30);
        QCOMPARE(info(&dialog), QString("Wait for Logger to reboot..."));
        QCOMPARE(folderBytes(QFileInfo(other).absolutePath()), otherBefore);

        // Unplugged, it lets the upgraded logger back in, and the upgrade ends on it.
        QVERIFY(QDir(QFileInfo(other).absolutePath()).removeRecursively());
        QTRY_COMPARE_WITH_TIMEOUT(info(&dialog), QString("Upgrade done..."), UpgradeMs);
        const QByteArray after = readFile(data);
        QCOMPARE(ProductionModel::ImageText(after, 181, 17), QString("LMFB0042"));
        QCOMPARE(after.at(286), 'B');
    }

    // The other processor families: the image goes where the logger takes it, the
    // older hardware after its reboot into update mode.
    void otherFamilies_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<QString>("package");
        QTest::addColumn<bool>("reboot");
        QTest::newRow("single-sensor LCD, PIC24") << "Solvan" << "v7Lcd" << 5 << "v7Lcd_5_07f.vkx" << false;
        QTest::newRow("single-sensor LCD, small image") << "Solvan" << "v7Lcd" << 4 << "v7Lcd_4_07f.vkx" << true;
        QTest::newRow("multi-use, PIC32") << "v7MuH" << "v7Mu" << 5 << "v7Mu_5_07f.vkx" << false;
    }
    void otherFamilies()
    {
        QFETCH(QString, model);
        QFETCH(QString, label);
        QFETCH(int, hardware);
        QFETCH(QString, package);
        QFETCH(bool, reboot);
        LiveStation station;
        LoggerVolume::Params p;
        p.label = label;
        p.model = model;
        p.serial = "S0000077";
        p.hardware = quint8(hardware);
        p.firmware = 2;
        p.temperatures = {3.0, 3.5};
        p.humidities = {50.0, 51.0};
        const QString data = LoggerVolume::layOut(testkit::volumes(), p);
        QVERIFY(!data.isEmpty());
        const bool small = hardware < 5;
        if (small)
            QVERIFY(writeFile(CFirmwareImage::TextTargetOf(data), QByteArray(CFirmwareImage::Small.size, char(0xFF))));
        QVERIFY(station.play(QFileInfo(data).absolutePath()));
        const CFirmwareImage::Family& family = small ? CFirmwareImage::Small
                                               : model == "Solvan" ? CFirmwareImage::Pic24
                                                                   : CFirmwareImage::Pic32;
        const QString file = testkit::root() + "/" + package;
        QVERIFY(writeFile(file, FirmwareBuilder::familyImage(family, quint8(model == "Solvan" ? 0x11 : 0x10),
                                                             quint8(hardware), 7, 'f')));

        QTRY_COMPARE_WITH_TIMEOUT(station.app->loggerList.size(), 1, 60000);
        CFirmware dialog(station.window, &station.app->loggerList[0], file);
        dialog.show();
        child<QPushButton>(&dialog, "m_pushButtonUpgrade")->click();
        QCOMPARE(info(&dialog), reboot ? QString("Reboot Logger") : QString("Upload Firmware"));
        QTRY_VERIFY2_WITH_TIMEOUT(info(&dialog) == "Upgrade done...",
                                  qPrintable(QString("step %1, \"%2\"; the player: %3")
                                                 .arg(dialog.Step()).arg(info(&dialog), station.playerOutput())),
                                  UpgradeMs);
        const QString played = station.playerOutput();
        QCOMPARE(played.contains("update mode"), reboot);
        QVERIFY2(played.contains(QString("upgraded to %1.07f").arg(hardware)), qPrintable(played));
        const QByteArray after = readFile(data);
        QCOMPARE(int(quint8(after.at(2))), hardware);
        QCOMPARE(quint8(after.at(3)), quint8(7));
        QCOMPARE(after.at(model == "Solvan" ? 286 : 328), 'f');
        QCOMPARE(statusOf(after) & 0x40000000u, 0u);
        QCOMPARE(ProductionModel::ImageText(after, model == "Solvan" ? 181 : 261, 17), QString("S0000077"));
    }

    // The box logger is never rebooted: its image goes to "FIRMWARE.VTD" and, back
    // with the new version, it is configured again and told to leave update mode.
    void boxLogger()
    {
        LiveStation station;
        BoxVolume::Params p;
        p.serial = "UG000321";
        p.hardware = 3;
        p.firmware = 1;
        p.internal = {4.0, 4.5};
        p.external = {-18.0, -18.5};
        const QString data = BoxVolume::layOut(testkit::volumes(), p);
        QVERIFY(!data.isEmpty());
        QVERIFY(BoxVolume::installTemplate(data));
        QVERIFY(station.play(QFileInfo(data).absolutePath()));
        const QString package = testkit::root() + "/ukeg_3_04e.vkx";
        QVERIFY(writeFile(package, FirmwareBuilder::familyImage(CFirmwareImage::Box, 0x21, 3, 4, 'e')));

        QTRY_COMPARE_WITH_TIMEOUT(station.app->loggerList.size(), 1, 60000);
        CFirmware dialog(station.window, &station.app->loggerList[0], package);
        dialog.show();
        child<QPushButton>(&dialog, "m_pushButtonUpgrade")->click();
        QCOMPARE(info(&dialog), QString("Prepare Firmware Upgrade"));
        QTRY_COMPARE_WITH_TIMEOUT(info(&dialog), QString("Upgrade done..."), UpgradeMs);
        const QString played = station.playerOutput();
        // (The closing ".0B00" is checked as written: the sequence stops on a failed write.)
        QVERIFY2(played.contains("upgraded to 3.04e"), qPrintable(played));
        QVERIFY(!played.contains("update mode"));
        const QByteArray after = readFile(data);
        QCOMPARE(quint8(after.at(2)), quint8(3));
        QCOMPARE(quint8(after.at(3)), quint8(4));
        QCOMPARE(after.at(566), 'e');
        QCOMPARE(ProductionModel::ImageText(after, 461, 17), QString("UG000321"));
        QVERIFY(!QFile::exists(QFileInfo(data).absolutePath() + "/FIRMWARE.VTD"));
    }

    // Refused before anything is written: the volume byte for byte as it was, no
    // backup, the reason in the dialog.
    void refusedFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray good = FirmwareBuilder::familyImage(CFirmwareImage::Pic24, 0x12, 6, 3, 'B');
        QByteArray damaged = good;
        damaged[4096] = char(damaged.at(4096) ^ 0x01);
        QTest::newRow("package of another model")
            << "v7Mu_6_03B.vkx" << FirmwareBuilder::familyImage(CFirmwareImage::Pic32, 0x10, 6, 3, 'B')
            << "firmware of another logger model";
        QTest::newRow("one wrong checksum byte") << "v7LcdMu_6_03B.vkx" << damaged << "damaged";
        QTest::newRow("image of older hardware")
            << "update.vkx" << FirmwareBuilder::familyImage(CFirmwareImage::LcdMuSmall, 0x12, 1, 9, 'd')
            << "not a firmware image for this logger";
        QTest::newRow("older major in a fitting image")
            << "v7LcdMu_1_09d.vkx" << FirmwareBuilder::familyImage(CFirmwareImage::Pic24, 0x12, 1, 9, 'd')
            << "hardware version 1";
        QTest::newRow("no such file") << "missing.vkx" << QByteArray() << "The firmware file " + testkit::root() + "/missing.vkx does not exist.";
        QTest::newRow("no file chosen") << QString() << QByteArray() << "No firmware file was chosen.";
    }
    void refusedFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        LiveStation station;
        const QString data = layOutLcdMu("v7LcdMu", "LMFB0042", 6);
        const QString volume = QFileInfo(data).absolutePath();
        const QMap<QString, QByteArray> before = folderBytes(volume);
        const QString file = name.isEmpty() ? QString() : testkit::root() + "/" + name;
        if (!bytes.isEmpty())
            QVERIFY(writeFile(file, bytes));
        QTRY_COMPARE_WITH_TIMEOUT(station.app->loggerList.size(), 1, 60000);
        loggerStruct* rec = &station.app->loggerList[0];
        const QString version = ImageFirmwareOf(*rec).Text();

        CFirmware dialog(station.window, rec, file);
        dialog.show();
        child<QPushButton>(&dialog, "m_pushButtonUpgrade")->click();
        QCOMPARE(dialog.Step(), 0);
        QVERIFY2(info(&dialog).contains(reason), qPrintable(info(&dialog)));
        QCOMPARE(dialog.FailureText(), info(&dialog));
        QVERIFY(!dialog.Upgraded());
        QTest::qWait(1500);
        QCOMPARE(folderBytes(volume), before);
        QVERIFY(backups().isEmpty());
        // The recording keeps its version: nothing was copied into it.
        QCOMPARE(ImageFirmwareOf(station.app->loggerList[0]).Text(), version);
    }

    // A file the upgrade writes on the volume that is no plain file of it (a link to a
    // file of the user's or to another file of the volume, a FIFO, a folder) or larger
    // than a command file can be, met through the dialog: the upgrade stops with the
    // file named, the logger never hears of it, and nothing is written anywhere.
    void volumeFileNoLoggerHoldsIsRefused_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("kind");
        const struct {
            const char* name;
            const char* model;
            int hardware;
            const char* target;
        } targets[] = {
            {"multi-sensor LCD, command file", "v7LcdMuH", 6, "CMD.TXT"},
            {"multi-sensor LCD, data file", "v7LcdMuH", 6, "data file"},
            {"multi-use hardware 4, text file", "v7MuH", 4, "text file"},
            {"single-sensor LCD PIC24, command file", "Solvan", 5, "CMD.TXT"},
            {"box, command file", "kPod", 3, "SYSTEM/CMD.TXT"},
            {"box, image file", "kPod", 3, "FIRMWARE.VTD"},
        };
        for (const auto& t : targets)
            for (const char* kind : {"link outside", "link inside", "fifo", "folder"})
                QTest::newRow(qPrintable(QString("%1: %2").arg(t.name, kind)))
                    << t.model << t.hardware << t.target << QString(kind);
        QTest::newRow("multi-sensor LCD, command file: too large") << "v7LcdMuH" << 6 << "CMD.TXT" << "too large";
    }
    void volumeFileNoLoggerHoldsIsRefused()
    {
        QFETCH(QString, model);
        QFETCH(int, hardware);
        QFETCH(QString, target);
        QFETCH(QString, kind);
        LiveStation station;
        QString data, package;
        if (model == "kPod") {
            BoxVolume::Params b;
            b.serial = "UG000321";
            b.hardware = quint8(hardware);
            b.firmware = 1;
            b.internal = {4.0, 4.5};
            b.external = {-18.0, -18.5};
            data = BoxVolume::layOut(testkit::volumes(), b);
            QVERIFY(!data.isEmpty());
            QVERIFY(BoxVolume::installTemplate(data));
            package = testkit::root() + "/ukeg_3_04e.vkx";
            QVERIFY(writeFile(package, FirmwareBuilder::familyImage(CFirmwareImage::Box, 0x21, 3, 4, 'e')));
        } else {
            LoggerVolume::Params p;
            p.label = model == "v7LcdMuH" ? "v7LcdMu" : model == "v7MuH" ? "v7Mu" : "v7Lcd";
            p.model = model;
            p.serial = "S0000077";
            p.hardware = quint8(hardware);
            p.firmware = 2;
            p.temperatures = {3.0, 3.5};
            p.humidities = {50.0, 51.0};
            data = LoggerVolume::layOut(testkit::volumes(), p);
            QVERIFY(!data.isEmpty());
            const bool small = hardware < 5;
            if (small)
                QVERIFY(writeFile(CFirmwareImage::TextTargetOf(data), QByteArray(CFirmwareImage::Small.size, char(0xFF))));
            const CFirmwareImage::Family& family = small ? CFirmwareImage::Small
                                                   : model == "v7MuH" ? CFirmwareImage::Pic32
                                                                      : CFirmwareImage::Pic24;
            const quint8 type = model == "Solvan" ? 0x11 : model == "v7MuH" ? 0x10 : 0x12;
            package = testkit::root() + "/" + p.label + QString("_%1_07f.vkx").arg(hardware);
            QVERIFY(writeFile(package, FirmwareBuilder::familyImage(family, type, quint8(hardware), 7, 'f')));
        }
        const QString volume = QFileInfo(data).absolutePath();
        QTRY_COMPARE_WITH_TIMEOUT(station.app->loggerList.size(), 1, 60000);
        // The poll stays still from here: the volume is changed under a downloaded recording.
        station.app->timer1Sec->stop();

        const QString path = target == "data file"   ? data
                             : target == "text file" ? CFirmwareImage::TextTargetOf(data)
                                                     : volume + "/" + target;
        const QString outside = testkit::root() + "/users-own.bin";
        const QByteArray own(300000, 'u');
        QVERIFY(writeFile(outside, own));
        if (kind == "too large") {
            QVERIFY(QFile::resize(path, qint64(2200) * 1024 * 1024));
        } else {
            QFile::remove(path);
            QVERIFY(plantNoPlainFile(kind, path, outside));
        }
        const auto before = entrySnapshot(testkit::volumes());

        CFirmware dialog(station.window, &station.app->loggerList[0], package);
        dialog.show();
        child<QPushButton>(&dialog, "m_pushButtonUpgrade")->click();
        const QString named = QDir(volume).relativeFilePath(path);
        const QString said = kind == "too large" ? "holds a file larger than the logger's memory: " + named
                                                 : "holds an unexpected file: " + named;
        QTRY_VERIFY2_WITH_TIMEOUT(dialog.FailureText().contains(said),
                                  qPrintable(QString("step %1, \"%2\"").arg(dialog.Step()).arg(info(&dialog))), 60000);
        // (The box's image file is made at the upload, after the backup: there the
        // dialog says the upload failed and where the backup is.)
        QVERIFY2(info(&dialog).contains("The firmware cannot be written to the logger: The logger volume " + volume),
                 qPrintable(info(&dialog)));
        QVERIFY(!dialog.Upgraded());
        QCOMPARE(readFile(outside), own);
        QCOMPARE(entrySnapshot(testkit::volumes()), before);
    }

    // A logger without a serial could not be found again after its update mode:
    // refused before any step, nothing written, no backup.
    void emptySerialRefusedBeforeAnyStep()
    {
        LiveStation station;
        const QString data = layOutLcdMu("v7LcdMu", QString(), 6);
        QVERIFY(!data.isEmpty());
        const QString volume = QFileInfo(data).absolutePath();
        const QMap<QString, QByteArray> before = folderBytes(volume);
        const QString package = testkit::root() + "/v7LcdMu_6_03B.vkx";
        QVERIFY(writeFile(package, FirmwareBuilder::familyImage(CFirmwareImage::Pic24, 0x12, 6, 3, 'B')));
        QTRY_COMPARE_WITH_TIMEOUT(station.app->loggerList.size(), 1, 60000);
        QVERIFY(station.app->loggerList[0].strSerial.trimmed().isEmpty());

        CFirmware dialog(station.window, &station.app->loggerList[0], package);
        dialog.show();
        child<QPushButton>(&dialog, "m_pushButtonUpgrade")->click();
        QCOMPARE(dialog.Step(), 0);
        QVERIFY2(info(&dialog).contains("no serial number"), qPrintable(info(&dialog)));
        QVERIFY(!dialog.Upgraded());
        QCOMPARE(folderBytes(volume), before);
        QVERIFY(backups().isEmpty());
    }

    // The dialog stays with the recording it was opened for: that logger unplugged and
    // another of the same model made current, the other one is never upgraded.
    void keepsTheRecordingItWasOpenedFor()
    {
        LiveStation station;
        const QString data = layOutLcdMu("v7LcdMu", "LMFB0042", 6);
        const QString package = testkit::root() + "/v7LcdMu_6_03B.vkx";
        QVERIFY(writeFile(package, FirmwareBuilder::familyImage(CFirmwareImage::Pic24, 0x12, 6, 3, 'B')));
        QTRY_COMPARE_WITH_TIMEOUT(station.app->loggerList.size(), 1, 60000);
        CFirmware dialog(station.window, &station.app->loggerList[0], package);
        dialog.show();

        QVERIFY(QDir(QFileInfo(data).absolutePath()).removeRecursively());
        const QString other = layOutLcdMu("nanoKx", "LMFB0099", 6);
        const QMap<QString, QByteArray> otherBefore = folderBytes(QFileInfo(other).absolutePath());
        QTRY_VERIFY_WITH_TIMEOUT(station.app->loggerList.size() == 1 && station.app->loggerList[0].strSerial == "LMFB0099"
                                     && station.app->currentLogger == 0,
                                 60000);
        // The dialog's own second tick, which once pointed it at the current recording.
        dialog.Timer1s();
        QVERIFY(!dialog.Logger());
        child<QPushButton>(&dialog, "m_pushButtonUpgrade")->click();
        QCOMPARE(dialog.Step(), 0);
        QCOMPARE(info(&dialog), QString("No logger to upgrade."));
        QCOMPARE(folderBytes(QFileInfo(other).absolutePath()), otherBefore);
        QVERIFY(backups().isEmpty());
    }
};

BRELVANA_TEST(TestUpgradeSequence)
#include "tst_upgradesequence.moc"
