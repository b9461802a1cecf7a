// Firmware upgrades of the multi-use, single-sensor LCD and box loggers on volumes
// laid out by the volume tool. The write trace shows what reached the volume, in
// order, and the firmware player takes the logger's side of it.
#include "boxvolume.h"
#include "brelvanatest.h"
#include "firmwarefixture.h"
#include "ckpod.h"
#include "cv7lcd.h"
#include "cv7mu.h"
#include "filebytes.h"
#include "firmwarebuilder.h"
#include "firmwareplayer.h"
#include "loggervolume.h"
#include "writetrace.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <functional>
#include <sys/stat.h>

namespace {

using FirmwareBuilder::familyImage;

// Every file below a folder with its contents, to show that nothing was written.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    // The path is the key, so two snapshots compare equal whatever order the iterator returns, and
    // an added or removed file shows as well as a changed one.
    QMap<QString, QByteArray> files;
    // QDir::System is left out, so the iterator passes over a fifo; opening one for reading would
    // wait for a writer. A link to a file is listed and read through, which makes a change of its
    // target show here too.
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // A folder is entered under a marker text, so that even a new empty folder makes two
        // snapshots differ.
        files.insert(path, QFileInfo(path).isDir() ? QByteArray("<dir>") : readFile(path));
    }
    return files;
}

QMap<QString, QByteArray> homeFiles()
{
    // Tests take this after their own set-up and again after the upgrade; a temporary copy left
    // behind would be an additional key.
    return snapshot(testkit::home());
}

// The volume of a logger of that model (v7Mu, v7Lcd, kPod) as the tool lays it out;
// its data file gets the device type asked for. Returns the data file's path.
QString makeVolume(const QString& model, int hardware, int type = -1, const QString& label = QString(),
                   const QString& dataName = QStringLiteral("DATA.VTD"))
{
    QString dataFile;
    if (model == "kPod") {
        BoxVolume::Params b;
        b.fileName = dataName;
        b.hardware = quint8(hardware);
        b.internal = {4.0, 4.5};
        b.external = {-18.0, -17.5};
        dataFile = BoxVolume::layOut(testkit::volumes(), b);
    } else {
        LoggerVolume::Params p;
        // The label falls back to the model name, so a caller names one only where label and model
        // have to differ, as the "lm3Mu" and "lm3Lcd" refusal cases do.
        p.label = label.isEmpty() ? model : label;
        p.model = model;
        p.fileName = dataName;
        p.hardware = quint8(hardware);
        p.temperatures = {20.0, 20.5, 21.0};
        dataFile = LoggerVolume::layOut(testkit::volumes(), p);
    }
    // Any type from 0 up is patched into the second byte of the finished file; the default of -1
    // leaves the byte the volume tool wrote.
    if (type >= 0) {
        QByteArray bytes = readFile(dataFile);
        bytes[1] = char(type);
        writeFile(dataFile, bytes);
    }
    return dataFile;
}

// The ".TXT" file the older processors take their image through: longer than the
// image, so that its tail shows.
QString makeTextFile(const QString& dataFile)
{
    // The text file shares folder and base name with the data file: DATA.VTD and DATA.LRX both
    // lead to DATA.TXT.
    const QString text = QFileInfo(dataFile).absolutePath() + "/" + QFileInfo(dataFile).completeBaseName() + ".TXT";
    writeFile(text, QByteArray(100000, 'x'));
    return text;
}

// Finds the logger and reads it, as the download does, then upgrades it.
struct Upgrade
{
    Upgrade(const QString& m, int h) : model(m), hardware(h) {}
    QString model;
    // Handed to the LCD and multi-use drivers as the hardware to upgrade for. It may differ from
    // what the volume says, and the box driver does not take one.
    int hardware = 0;
    // The result of UpgradeFirmware, where the return value of run() says whether the logger was
    // found and read at all. After a failed search this stays false too, so a test that expects a
    // refusal has to verify run() first or it would pass without an upgrade having been tried.
    bool ok = false;
    QString error;

    // afterLoad runs between the download and the upgrade (a volume changed meanwhile).
    bool run(const QString& vkx, const std::function<void()>& afterLoad = {})
    {
        // The three drivers are separate types with their own UpgradeFirmware, so the same
        // sequence is written out per model. The driver that loaded the logger also upgrades it,
        // since it holds what was read.
        if (model == "kPod") {
            CkPod d;
            if (!d.SearchForLogger() || !d.LoadFromLogger(d.loggerFilePath))
                return false;
            // The default argument is an empty function, and calling an empty std::function
            // throws, hence the test before the call.
            if (afterLoad)
                afterLoad();
            ok = d.UpgradeFirmware(vkx);
            error = d.firmwareError;
        } else if (model == "v7Lcd") {
            Cv7Lcd d;
            if (!d.SearchForLogger() || !d.LoadFromLogger(d.loggerFilePath))
                return false;
            if (afterLoad)
                afterLoad();
            ok = d.UpgradeFirmware(vkx, quint8(hardware));
            error = d.firmwareError;
        } else {
            // Any model other than "kPod" and "v7Lcd" ends up with the multi-use driver.
            Cv7Mu d;
            if (!d.SearchForLogger() || !d.LoadFromLogger(d.loggerFilePath))
                return false;
            if (afterLoad)
                afterLoad();
            ok = d.UpgradeFirmware(vkx, quint8(hardware));
            error = d.firmwareError;
        }
        return true;
    }
};

// Picks the image family that suits a logger. The order of the tests matters: a box is recognised
// by its model whatever its hardware number, then hardware up to 4 takes the small image for both
// other models, and from 5 on the model decides. So "v7Lcd" with 4 gives Small and with 5 gives
// Pic24.
const CFirmwareImage::Family& familyFor(const QString& model, int hardware)
{
    if (model == "kPod")
        return CFirmwareImage::Box;
    if (hardware <= 4)
        return CFirmwareImage::Small;
    return model == "v7Lcd" ? CFirmwareImage::Pic24 : CFirmwareImage::Pic32;
}

// The device type put into an image so that it suits a logger of this model. The "another device
// type" rows break the match from the other side, by giving the data file a different byte.
int typeOf(const QString& model)
{
    return model == "kPod" ? 0x21 : model == "v7Lcd" ? 0x11 : 0x10;
}

}  // namespace

// Upgrades that have to succeed, images that have to be refused, and targets that cannot or must
// not be written. Each test lays out its own volume, runs the real driver through Upgrade and then
// compares files, so the tests share nothing but the folders that init() resets.
class TestFirmwareUpgrade : public QObject
{
    Q_OBJECT

    QString work;

    // The work folder lies apart from the logger volumes, so image files kept here do not show in
    // a snapshot of the volumes.
    QString workPath(const QString& name) const { return work + QLatin1Char('/') + name; }

private slots:
    // Qt Test calls this before every row. The volumes are cleared so that SearchForLogger finds
    // the logger of this row and not that of the row before, and firmware.vkx is removed because
    // the row with the stale home copy expects it to survive and so leaves it behind.
    void init()
    {
        work = freshWorkFolder("upgrade");
        testkit::clearVolumes();
        QFile::remove(testkit::home() + "/firmware.vkx");
    }

    void upgrade_data()
    {
        // The hardware numbers 4 and 5 lie on both sides of the limit in familyFor, so both ways
        // of handing over an image run for both models.
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<bool>("staleHomeCopy");

        QTest::newRow("multi-use hardware 5") << "v7Mu" << 5 << false;
        QTest::newRow("multi-use hardware 4") << "v7Mu" << 4 << false;
        QTest::newRow("single-sensor LCD hardware 4") << "v7Lcd" << 4 << false;
        QTest::newRow("single-sensor LCD hardware 5") << "v7Lcd" << 5 << false;
        QTest::newRow("box") << "kPod" << 1 << false;
        QTest::newRow("box with a stale copy in the home folder") << "kPod" << 1 << true;
    }

    // Runs one upgrade and looks at it twice: at the files as they are afterwards, and at the
    // recorded writes in their order. The second view is needed because later writes cover earlier
    // ones in the same file.
    void upgrade()
    {
        QFETCH(QString, model);
        QFETCH(int, hardware);
        QFETCH(bool, staleHomeCopy);

        const QString dataFile = makeVolume(model, hardware);
        const QString volume = QFileInfo(dataFile).absolutePath();
        const bool box = model == "kPod";
        const CFirmwareImage::Family& family = familyFor(model, hardware);
        // Hardware up to 4 takes the image through the text file, and the data file has to stay as
        // it was. For the other rows the DATA.TXT path is merely watched.
        const bool viaText = !box && hardware <= 4;
        const QString text = viaText ? makeTextFile(dataFile) : volume + "/DATA.TXT";
        const QByteArray image = familyImage(family, quint8(typeOf(model)), 4, 21, 'b');
        const QString vkx = workPath("fw.vkx");
        QVERIFY(writeFile(vkx, image));
        // The old copy differs from the image being sent, so an upgrade that picked it up by
        // mistake would fail the comparison with the image further down.
        if (staleHomeCopy)
            QVERIFY(writeFile(testkit::home() + "/firmware.vkx", familyImage(family, 0x21, 1, 1, 'a')));
        const QByteArray dataBefore = readFile(dataFile);
        const QByteArray textBefore = readFile(text);
        // Taken after the stale copy is in place, so the later comparison demands that the copy is
        // neither overwritten nor deleted.
        const auto homeBefore = homeFiles();

        WriteTrace trace;
        QString why;
        // If the trace cannot start, the upgrade and the comparisons of file contents still run;
        // the part that needs the order of the writes is skipped with the reason given in why.
        const bool traced = trace.start({volume + "/CMD.TXT", volume + "/SYSTEM/CMD.TXT", dataFile, text,
                                         volume + "/FIRMWARE.VTD"},
                                        &why);
        Upgrade upgrade(model, hardware);
        QVERIFY(upgrade.run(vkx));
        const auto writes = trace.stop();
        QVERIFY2(upgrade.ok, qPrintable(upgrade.error));
        QVERIFY(upgrade.error.isEmpty());

        // What the volume holds afterwards; no temporary file left in the home folder.
        QCOMPARE(homeFiles(), homeBefore);
        // The box keeps its command file in SYSTEM and gets the image as a file of its own, so its
        // data file must not change. The command file shows the last command, .26; the two before
        // it can be seen in the trace alone.
        if (box) {
            QCOMPARE(readFile(volume + "/FIRMWARE.VTD"), image);
            QVERIFY(readFile(volume + "/SYSTEM/CMD.TXT").startsWith("CMD.TXT.26\r\n"));
            QCOMPARE(readFile(dataFile), dataBefore);
        } else {
            QVERIFY(readFile(volume + "/CMD.TXT").startsWith(".FD\r\n"));
        }
        if (viaText) {
            // The size and the old tail must survive: the image is written over the start of the
            // text file without cutting the file off behind it.
            const QByteArray after = readFile(text);
            QCOMPARE(after.size(), textBefore.size());
            QVERIFY(after.left(family.size) == image);
            QCOMPARE(after.mid(family.size), textBefore.mid(family.size));
            QCOMPARE(readFile(dataFile), dataBefore);
        } else if (model == "v7Mu") {
            QVERIFY(readFile(dataFile).left(family.size) == image);
        } else if (model == "v7Lcd") {
            // The image goes out in pieces of 65536 bytes, each over the start of the data file.
            // The sixth and last piece starts at 5 * 65536 = 327680 and is 20480 bytes long, so it
            // covers just the beginning; from 20480 to 65536 the fifth piece still shows.
            const QByteArray after = readFile(dataFile);
            QVERIFY(after.left(20480) == image.mid(5 * 65536));
            QVERIFY(after.mid(20480, 65536 - 20480) == image.mid(4 * 65536 + 20480, 65536 - 20480));
        }

        if (!traced)
            QSKIP(qPrintable(why));
        // The logger's side, in order.
        FirmwarePlayer player(volume);
        // The writes are replayed in the order they were recorded; the journal and the received
        // image depend on that order.
        for (const auto& w : writes)
            player.take(w.path, w.offset, w.data);
        QStringList expected;
        // For the box, one command comes before the image and two after it; the other loggers get
        // a single command ahead of the data.
        if (box) {
            expected << "command .0B01" << FirmwarePlayer::arrival("FIRMWARE.VTD", image) << "command .08"
                     << "command .26";
        } else {
            expected << "command .FD";
            if (viaText)
                expected << FirmwarePlayer::arrival("DATA.TXT", image);
            else if (model == "v7Mu")
                expected << FirmwarePlayer::arrival("DATA.VTD", image);
            else
                for (int at = 0; at < image.size(); at += 65536)
                    expected << FirmwarePlayer::arrival("DATA.VTD", image.mid(at, 65536));
        }
        // The journal proves the order of commands and arrivals, the comparison after it that the
        // pieces add up to the whole image.
        QCOMPARE(player.journal(), expected);
        QVERIFY(player.received() == image);
        for (const auto& w : writes) {
            // A write that took fewer bytes than it was given counts as a failure even if a later
            // one made up for it.
            QCOMPARE(w.written, w.size);
            // Every piece goes over the start of the data file.
            if (QFileInfo(w.path).fileName() == QFileInfo(dataFile).fileName())
                QCOMPARE(w.offset, qint64(0));
        }
    }

    // Each row spoils one thing about an upgrade that would otherwise fit. The last column is the
    // hardware the caller claims; loggerHardware is what the volume says.
    void refusal_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("loggerHardware");
        QTest::addColumn<int>("loggerType");  // -1: the model's own
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("dataName");
        QTest::addColumn<QByteArray>("image");  // empty: no image file
        QTest::addColumn<int>("hardware");

        // One sound image per family; the rows use them whole, damaged, cut short or lengthened,
        // or for the wrong logger.
        const QByteArray pic32 = familyImage(CFirmwareImage::Pic32, 0x10, 2, 1, 'a');
        const QByteArray small = familyImage(CFirmwareImage::Small, 0x10, 1, 9, 'c');
        const QByteArray pic24 = familyImage(CFirmwareImage::Pic24, 0x11, 5, 3, 'a');
        const QByteArray box = familyImage(CFirmwareImage::Box, 0x21, 3, 2, 'd');
        // The bytes come in by value, so flipping the lowest bit of one of them leaves the sound
        // image untouched for the rows that follow.
        const auto damaged = [](QByteArray bytes, int at) {
            bytes[at] = char(bytes.at(at) ^ 0x01);
            return bytes;
        };
        const QString vtd = "DATA.VTD";

        QTest::newRow("multi-use: another device type") << "v7Mu" << 5 << 0x12 << "" << vtd << pic32 << 5;
        QTest::newRow("multi-use: small image for PIC32 hardware") << "v7Mu" << 5 << -1 << "" << vtd << small << 5;
        // Image and claimed hardware agree with each other here; only the logger itself disagrees,
        // so the refusal has to come from what was read from the volume.
        QTest::newRow("multi-use: PIC32 firmware for a hardware-4 logger")
            << "v7Mu" << 4 << -1 << "" << vtd << pic32 << 5;
        QTest::newRow("multi-use: damaged program checksum")
            << "v7Mu" << 5 << -1 << "" << vtd << damaged(pic32, 0x1000) << 5;
        QTest::newRow("multi-use: damaged boot checksum")
            << "v7Mu" << 5 << -1 << "" << vtd << damaged(pic32, 0x20100) << 5;
        // Cut at 131072 = 0x20000, which is just before the region that the damaged boot checksum
        // row touches at 0x20100.
        QTest::newRow("multi-use: short image") << "v7Mu" << 5 << -1 << "" << vtd << pic32.left(131072) << 5;
        QTest::newRow("multi-use: long image") << "v7Mu" << 5 << -1 << "" << vtd << pic32 + QByteArray(2, '\xFF')
                                               << 5;
        QTest::newRow("multi-use: no image file") << "v7Mu" << 5 << -1 << "" << vtd << QByteArray() << 5;
        // The data file is DATA.LRX, and refusal() still puts a DATA.TXT beside it. The refusal
        // therefore cannot come from an absent text file.
        QTest::newRow("multi-use: data file without a text target")
            << "v7Mu" << 4 << -1 << "lm3Mu" << "DATA.LRX" << small << 4;
        QTest::newRow("single-sensor LCD: another device type") << "v7Lcd" << 5 << 0x10 << "" << vtd << pic24 << 5;
        QTest::newRow("single-sensor LCD: PIC24 image for hardware 4")
            << "v7Lcd" << 4 << -1 << "" << vtd << pic24 << 4;
        // Byte 70000 lies in the second piece of 65536 bytes, so the checksum has to cover more
        // than the piece sent first.
        QTest::newRow("single-sensor LCD: damaged checksum")
            << "v7Lcd" << 5 << -1 << "" << vtd << damaged(pic24, 70000) << 5;
        QTest::newRow("single-sensor LCD: data file without a text target")
            << "v7Lcd" << 4 << -1 << "lm3Lcd" << "DATA.LRX" << familyImage(CFirmwareImage::Small, 0x11, 1, 2, 'a')
            << 4;
        // The 0 in the last column of the box rows has no effect, because the box driver is not
        // given a hardware number.
        QTest::newRow("box: another device type") << "kPod" << 1 << 0x11 << "" << vtd << box << 0;
        QTest::newRow("box: damaged checksum") << "kPod" << 1 << -1 << "" << vtd << damaged(box, 174000) << 0;
        QTest::newRow("box: short image") << "kPod" << 1 << -1 << "" << vtd << box.left(174076) << 0;
        QTest::newRow("box: PIC24 image") << "kPod" << 1 << -1 << "" << vtd << pic24 << 0;
        QTest::newRow("box: no image file") << "kPod" << 1 << -1 << "" << vtd << QByteArray() << 0;
    }

    void refusal()
    {
        QFETCH(QString, model);
        QFETCH(int, loggerHardware);
        QFETCH(int, loggerType);
        QFETCH(QString, label);
        QFETCH(QString, dataName);
        QFETCH(QByteArray, image);
        QFETCH(int, hardware);

        const QString dataFile = makeVolume(model, loggerHardware, loggerType, label, dataName);
        QVERIFY(!dataFile.isEmpty());
        // The text file is laid out even though a refusal is expected; without it the upgrade
        // could fail for want of a target instead of for the reason the row names.
        if (model != "kPod" && loggerHardware <= 4)
            makeTextFile(dataFile);
        const QString vkx = workPath("fw.vkx");
        // For an empty image the path is still passed on, but no file exists there.
        if (!image.isEmpty())
            QVERIFY(writeFile(vkx, image));
        const auto volumeBefore = snapshot(testkit::volumes());
        const auto homeBefore = homeFiles();

        Upgrade upgrade(model, hardware);
        // Finding and reading the logger must work even with a foreign device type; the refusal
        // belongs to the upgrade.
        QVERIFY(upgrade.run(vkx));
        QVERIFY(!upgrade.ok);
        QVERIFY(!upgrade.error.isEmpty());
        // An unchanged volume means that the refusal came before the first write, the command file
        // included.
        QVERIFY(snapshot(testkit::volumes()) == volumeBefore);
        QCOMPARE(homeFiles(), homeBefore);
    }

    // A write the volume refuses is reported, not taken for a success.
    void failedWriteIsReported_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<QString>("blocked");  // made a folder on the volume

        QTest::newRow("box: firmware file") << "kPod" << 1 << "FIRMWARE.VTD";
        QTest::newRow("multi-use hardware 4: text file") << "v7Mu" << 4 << "DATA.TXT";
        QTest::newRow("single-sensor LCD hardware 4: text file") << "v7Lcd" << 4 << "DATA.TXT";
    }

    void failedWriteIsReported()
    {
        QFETCH(QString, model);
        QFETCH(int, hardware);
        QFETCH(QString, blocked);

        const QString dataFile = makeVolume(model, hardware);
        // A folder of that name cannot be opened as a file. It is there before the logger is read,
        // unlike in the next test, where the target changes between download and upgrade.
        QVERIFY(QDir().mkpath(QFileInfo(dataFile).absolutePath() + "/" + blocked));
        const QString vkx = workPath("fw.vkx");
        // Image, type and hardware all fit, which leaves the blocked target as the cause of the
        // failure.
        QVERIFY(writeFile(vkx, familyImage(familyFor(model, hardware), quint8(typeOf(model)), 1, 2, 'a')));
        Upgrade upgrade(model, hardware);
        QVERIFY(upgrade.run(vkx));
        QVERIFY(!upgrade.ok);
        QVERIFY(!upgrade.error.isEmpty());
    }

    // Every file an upgrade writes (command file, data file pieces, the ".TXT" file the
    // copy goes to, the box's image file) refused when it is no plain file of the
    // volume: before the logger hears of an upgrade, nothing written anywhere.
    void targetThatIsNoVolumeFileIsRefused_data()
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
            {"multi-use PIC32, command file", "v7Mu", 5, "CMD.TXT"},
            {"multi-use PIC32, data file", "v7Mu", 5, "DATA.VTD"},
            {"multi-use hardware 4, text file", "v7Mu", 4, "DATA.TXT"},
            {"single-sensor LCD PIC24, firmware pieces", "v7Lcd", 5, "DATA.VTD"},
            {"single-sensor LCD hardware 4, copy by dd", "v7Lcd", 4, "DATA.TXT"},
            {"box, command file", "kPod", 1, "SYSTEM/CMD.TXT"},
            {"box, image file", "kPod", 1, "FIRMWARE.VTD"},
        };
        // Seven targets times four kinds make 28 rows.
        for (const auto& t : targets)
            for (const char* kind : {"link outside", "link inside", "fifo", "folder"})
                QTest::newRow(qPrintable(QString("%1: %2").arg(t.name, kind)))
                    << t.model << t.hardware << t.target << QString(kind);
    }
    void targetThatIsNoVolumeFileIsRefused()
    {
        QFETCH(QString, model);
        QFETCH(int, hardware);
        QFETCH(QString, target);
        QFETCH(QString, kind);
        const QString dataFile = makeVolume(model, hardware);
        QVERIFY(!dataFile.isEmpty());
        const QString folder = QFileInfo(dataFile).absolutePath();
        if (model != "kPod" && hardware <= 4)
            makeTextFile(dataFile);
        // This file lies outside the volume and is the target of the "link outside" rows, where a
        // write that followed the link would change it.
        const QString outside = workPath("users-own.bin");
        const QByteArray own(300000, 'u');
        QVERIFY(writeFile(outside, own));
        const QString vkx = workPath("fw.vkx");
        QVERIFY(writeFile(vkx, familyImage(familyFor(model, hardware), quint8(typeOf(model)), 1, 2, 'a')));
        const QString path = folder + "/" + target;
        QMap<QString, QByteArray> volumeBefore;
        Upgrade upgrade(model, hardware);
        // The target is exchanged after the download, so what the driver learned while loading no
        // longer holds. A QVERIFY that fails in here leaves just the lambda; the upgrade goes on,
        // with the failure recorded.
        QVERIFY(upgrade.run(vkx, [&] {
            // The name has to be free first, as neither a link nor a fifo can be made over an
            // existing file. A target that is not there yet makes remove() fail, which does no
            // harm.
            QFile::remove(path);
            if (kind == "link outside")
                QVERIFY(QFile::link(outside, path));
            else if (kind == "link inside")
                QVERIFY(writeFile(folder + "/OTHER.BIN", "other") && QFile::link(folder + "/OTHER.BIN", path));
            else if (kind == "fifo")
                QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
            else
                QVERIFY(QDir().mkpath(path));
            // Taken after the exchange, so that the new link or folder belongs to the state that
            // must not change.
            volumeBefore = snapshot(testkit::volumes());
        }));
        QVERIFY(!upgrade.ok);
        // The message names the target relative to the volume, for example SYSTEM/CMD.TXT, so the
        // right file was turned down.
        QVERIFY2(upgrade.error.contains("holds an unexpected file: " + target), qPrintable(upgrade.error));
        QCOMPARE(readFile(outside), own);
        QVERIFY(snapshot(testkit::volumes()) == volumeBefore);
        // The target must still be what the test made it. isFile() looks through a link, so links
        // are asked for first.
        QVERIFY(QFileInfo(path).isSymLink() || !QFileInfo(path).isFile());
    }

    // The copy by "dd" is handed the text file as it was opened and checked: a link put
    // in its place afterwards is not followed, and what it points at is not written.
    void copyIsNotLedOutByALinkPutInAfterTheCheck()
    {
        const QString dataFile = makeVolume("v7Lcd", 4);
        QVERIFY(!dataFile.isEmpty());
        const QString text = makeTextFile(dataFile);
        const QString outside = workPath("users-own.bin");
        const QByteArray own(300000, 'u');
        QVERIFY(writeFile(outside, own));
        const QString vkx = workPath("fw.vkx");
        QVERIFY(writeFile(vkx, familyImage(familyFor("v7Lcd", 4), quint8(typeOf("v7Lcd")), 1, 2, 'a')));
        Upgrade upgrade("v7Lcd", 4);
        {
            // The exchange is in force for this block alone, around the one upgrade it is meant
            // for.
            LinkingDd linking(work, text, outside);
            QVERIFY(linking.ready);
            QVERIFY(upgrade.run(vkx));
        }
        // Without this the test would also pass if the copy had never started and the link had
        // never been put in place.
        QVERIFY2(QFileInfo(text).isSymLink(), qPrintable(upgrade.error));  // the copy ran
        QCOMPARE(readFile(outside), own);
    }
};

// The class with Q_OBJECT stands in this .cpp, so its moc output has to be included after the
// class definition.
BRELVANA_TEST(TestFirmwareUpgrade)
#include "tst_firmwareupgrade.moc"
