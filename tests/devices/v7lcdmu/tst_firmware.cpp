/*
 * Exercises the firmware side of Cv7LcdMu in three stages: turning HEX text into a binary image,
 * reading a version out of an image or HEX file, and writing an image to a logger volume. Expected
 * images are built with FirmwareBuilder and compared byte by byte with what the driver leaves on
 * disk. Each function ending in _data supplies the rows for the test of the same name. Every test
 * works in the folder kept in work, emptied along with the volumes before each run. The upgrade
 * tests must lay out a volume and read the logger before they call UpgradeFirmware.
 */
#include "brelvanatest.h"
#include "firmwarefixture.h"
#include "cv7lcdmu.h"
#include "filebytes.h"
#include "firmwarebuilder.h"
#include "firmwarestruct.h"
#include "loggervolume.h"
#include "writetrace.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

namespace {

using Patches = QVector<QPair<int, QByteArray>>;

using FirmwareBuilder::Pic24Size;
using FirmwareBuilder::SmallSize;

using FirmwareBuilder::sealImage;

// Starts from an image of 0xFF bytes, lays each patch over it at its offset, and seals last,
// because the checksum depends on the patched bytes. A patch {0x10, four bytes} replaces bytes 16
// to 19, so the length stays fixed as long as patches lie inside the image.
QByteArray expectedImage(bool pic24, const Patches& patches)
{
    QByteArray image(pic24 ? Pic24Size : SmallSize, char(0xFF));
    for (const auto& p : patches)
        image.replace(p.first, p.second.size(), p.second);
    sealImage(&image, pic24);
    return image;
}

using FirmwareBuilder::firmwareImage;

// The checksum is stored high byte first: in the last two bytes of a small image (129024 - 2), and
// at the start of the last four-byte slot of a PIC24 image (348160 - 4). The size alone selects
// the layout, so any other length is read as a small image.
quint16 storedChecksum(const QByteArray& image)
{
    const int at = image.size() == Pic24Size ? 348156 : 129022;
    // The quint8 casts stop a negative char from spreading its sign bits: bytes F9 FE give 0xF9FE,
    // whereas an uncast FE would set all the upper bits.
    return quint16(quint8(image.at(at)) << 8 | quint8(image.at(at + 1)));
}

// Every line ends with CR LF, the last one included, and an empty string in the list becomes a
// blank line. Returning the path lets a caller write the file and keep its name in one statement.
QString writeHex(const QString& path, const QStringList& lines)
{
    writeFile(path, lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    return path;
}

// Offset of the first difference, or -1.
int firstDifference(const QByteArray& a, const QByteArray& b)
{
    // Only the common length is compared byte by byte. If that part agrees but the lengths differ,
    // the result is the shorter length, so a truncated image is never taken for an equal one.
    const int n = qMin(a.size(), b.size());
    for (int i = 0; i < n; ++i)
        if (a.at(i) != b.at(i))
            return i;
    return a.size() == b.size() ? -1 : n;
}

// Every file below a folder with its contents, to show that nothing was written.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    // Folders are entered with a marker in place of contents, so a newly created empty folder
    // shows up as a difference too. The map sorts by path, which makes two snapshots comparable
    // whatever order the iterator visits the files in.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, QFileInfo(path).isDir() ? QByteArray("<dir>") : readFile(path));
    }
    return files;
}

// A logger volume laid out by the volume tool, with room for 60,000 words so that
// its data file is longer than one firmware piece.
QString makeVolume(const QString& label, const QString& dataName, quint8 type, quint8 hardware)
{
    LoggerVolume::Params p;
    p.label = label;
    p.fileName = dataName;
    p.hardware = hardware;
    // 60,000 words take 120,000 bytes, well over the 65,536 bytes of a full piece, so a test can
    // check that the bytes behind the piece stay untouched.
    p.capacityWords = 60000;
    p.temperatures = {20.0, 20.5, 21.0, 21.5};
    const QString dataFile = LoggerVolume::layOut(testkit::volumes(), p);
    // The layout is used as it stands for type 0x12. For another type the byte at offset 1 of the
    // finished data file is overwritten, which gives a readable volume that differs only in its
    // logger type.
    if (type != 0x12) {
        QByteArray bytes = readFile(dataFile);
        bytes[1] = char(type);
        writeFile(dataFile, bytes);
    }
    return dataFile;
}

// What the home folder holds: temporary firmware files must not be left there.
QStringList homeEntries()
{
    // Only names at the top level are listed, hidden ones included, so a temporary file left
    // behind changes the list while a change inside an existing file does not.
    return QDir(testkit::home()).entryList(QDir::AllEntries | QDir::Hidden);
}

// The driver finds the volume and reads the logger, as the download does.
bool readConnectedLogger(Cv7LcdMu* driver)
{
    // The order matters: the search fills in loggerFilePath, which the load then takes as its
    // argument. If the search fails, the load is not tried.
    return driver->SearchForLogger() && driver->LoadFromLogger(driver->loggerFilePath);
}

}  // namespace

// Makes the type usable as a test data column and in QFETCH. The macro has to stand at global
// scope, outside the unnamed namespace, and the alias keeps the comma of the pair type out of the
// macro argument.
Q_DECLARE_METATYPE(Patches)

class TestFirmware : public QObject
{
    Q_OBJECT

    QString work;

    QString workPath(const QString& name) const { return work + QLatin1Char('/') + name; }

private slots:
    void init()
    {
        // Qt Test calls init before every data row, not just once per test function. Without a
        // fresh folder, an fw.vkx from an earlier row would break the check that a failed
        // conversion leaves no image.
        work = freshWorkFolder("firmware");
        testkit::clearVolumes();
    }

    void conversion_data()
    {
        QTest::addColumn<bool>("pic24");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<Patches>("patches");
        QTest::addColumn<int>("checksum");  // -1: as the trailer table gives it

        const QByteArray four = hexBytes("01020304");
        // These rows run for both converters, so they describe the rules the two formats share.
        // The rows after the loop cover the points where the formats differ.
        for (bool pic24 : {false, true}) {
            const QByteArray p = pic24 ? "PIC24 " : "small ";
            // The two checksums can be worked out by hand. In a small image 129022 bytes of 0xFF
            // add up to 0x0602 modulo 65536, and the negative of that is 0xF9FE. In a PIC24 image
            // 87039 slots with three counted bytes each add up to 0x0103, which gives 0xFEFD.
            QTest::newRow(p + "end record only") << pic24 << QStringList{EndRecord} << true << Patches{}
                                                 << (pic24 ? 0xFEFD : 0xF9FE);
            QTest::newRow(p + "one record")
                << pic24 << QStringList{hexLine(0, 0x0010, four), EndRecord} << true
                << Patches{{0x10, four}} << -1;
            // The first two records touch, eight bytes at 0 and two at 8, so they are expected as
            // one patch of ten bytes. The space up to 0x1000 must keep its 0xFF fill.
            QTest::newRow(p + "several records with a gap")
                << pic24
                << QStringList{hexLine(0, 0x0000, hexBytes("A0A1A2A3A4A5A6A7")), hexLine(0, 0x0008, hexBytes("B0B1")),
                               hexLine(0, 0x1000, hexBytes("C0C1C2")), EndRecord}
                << true << Patches{{0, hexBytes("A0A1A2A3A4A5A6A7B0B1")}, {0x1000, hexBytes("C0C1C2")}} << -1;
            // The upper address 1 is added as 1 x 0x10000 to the record's own 0x0020, so the data
            // lands at 0x10020.
            QTest::newRow(p + "upper address moves data by 64 KiB")
                << pic24 << QStringList{upperAddress(1), hexLine(0, 0x0020, four), EndRecord} << true
                << Patches{{0x10020, four}} << -1;
            QTest::newRow(p + "lower-case digits in a data record")
                << pic24 << QStringList{hexLine(0, 0x0040, hexBytes("ABCDEF01")).toLower(), EndRecord} << true
                << Patches{{0x40, hexBytes("ABCDEF01")}} << -1;
            // The first record is valid and only the second has its checksum off by one, so the
            // row shows that one bad record rejects the whole file, not just its own bytes.
            QTest::newRow(p + "bad record checksum")
                << pic24 << QStringList{hexLine(0, 0x0000, four), hexLine(0, 0x0010, four, 1), EndRecord} << false
                << Patches{} << -1;
            // This is the text of a valid record without its leading colon. The digits and the
            // checksum F2 are right, so only the missing colon can be the reason for refusal.
            QTest::newRow(p + "not a record")
                << pic24 << QStringList{hexLine(0, 0x0000, four), QStringLiteral("0400000001020304F2"), EndRecord}
                << false << Patches{} << -1;
            // Thirteen characters leave :040000000102, a record that announces four data bytes but
            // carries two and has no checksum.
            QTest::newRow(p + "record cut short")
                << pic24 << QStringList{hexLine(0, 0x0000, four).left(13), EndRecord} << false << Patches{} << -1;
            // An upper address record has to carry two data bytes; this one carries none, so there
            // is no address to read from it.
            QTest::newRow(p + "unreadable upper address record")
                << pic24 << QStringList{hexLine(4, 0, QByteArray()), EndRecord} << false << Patches{} << -1;
        }

        // Small image: data beyond 0x1F7FF is dropped, records from 0x1F800 on are
        // ignored even with a bad checksum; the end record is not required.
        QTest::newRow("small record over the end keeps the bytes below")
            << false
            << QStringList{upperAddress(1), hexLine(0, 0xF7F8, hexBytes("1112130105620000AABB")), EndRecord}
            << true << Patches{{0x1F7F8, hexBytes("111213010562")}} << -1;
        // 0x1F800 is the first address past the image. The record's checksum is off by 5, yet the
        // result must equal a blank image, hence the same 0xF9FE as for a lone end record.
        QTest::newRow("small record beyond the image ignored unchecked")
            << false << QStringList{upperAddress(1), hexLine(0, 0xF800, four, 5), EndRecord} << true << Patches{}
            << 0xF9FE;
        QTest::newRow("small lower-case end record")
            << false << QStringList{hexLine(0, 0x0010, four), EndRecord.toLower()} << true
            << Patches{{0x10, four}} << -1;
        // The two records are one list entry joined by a bare carriage return, since writeHex
        // would put CR LF between separate entries.
        QTest::newRow("small with carriage returns only")
            << false << QStringList{hexLine(0, 0x0010, four) + "\r" + hexLine(0, 0x0020, four), EndRecord} << true
            << Patches{{0x10, four}, {0x20, four}} << -1;
        QTest::newRow("small without end record") << false << QStringList{hexLine(0, 0x0010, four)} << true
                                                  << Patches{{0x10, four}} << -1;

        // PIC24 image: the fourth byte of each slot is not counted; the upper address
        // record counts only with address field 0 and its checksum is checked; a
        // record starting beyond 0x54FFF is ignored unchecked; the last line must be
        // the end record in upper case.
        QTest::newRow("PIC24 fourth slot byte not counted")
            << true << QStringList{hexLine(0, 0x0000, hexBytes("00000000")), EndRecord} << true
            << Patches{{0, hexBytes("00000000")}} << 0x01FA;
        // Because the upper address record is ignored here, the data stays at 0x20; honouring it
        // would move the data to 0x10020.
        QTest::newRow("PIC24 upper address record with address field ignored")
            << true
            << QStringList{hexLine(4, 0x0010, hexBytes("0001")), hexLine(0, 0x0020, four), EndRecord} << true
            << Patches{{0x20, four}} << -1;
        QTest::newRow("PIC24 upper address record with bad checksum")
            << true << QStringList{hexLine(4, 0, hexBytes("0001"), 1), hexLine(0, 0x0020, four), EndRecord}
            << false << Patches{} << -1;
        // The last slot starts at 0x54FFC, so the first four of the eight bytes fit and the rest
        // are dropped. Sealing then puts the checksum over the start of that slot, in the expected
        // image as well.
        QTest::newRow("PIC24 record over the end keeps the bytes below")
            << true << QStringList{upperAddress(5), hexLine(0, 0x4FFC, hexBytes("0102030405060708")), EndRecord}
            << true << Patches{{0x54FFC, hexBytes("01020304")}} << -1;
        QTest::newRow("PIC24 record beyond the image ignored unchecked")
            << true << QStringList{upperAddress(5), hexLine(0, 0x5000, four, 3), EndRecord} << true << Patches{}
            << 0xFEFD;
        QTest::newRow("PIC24 lower-case end record")
            << true << QStringList{hexLine(0, 0x0010, four), EndRecord.toLower()} << false << Patches{} << -1;
        QTest::newRow("PIC24 without end record")
            << true << QStringList{hexLine(0, 0x0010, four)} << false << Patches{} << -1;
        QTest::newRow("PIC24 end record not last")
            << true << QStringList{EndRecord, hexLine(0, 0x0010, four)} << false << Patches{} << -1;
        QTest::newRow("PIC24 empty lines after the end record")
            << true << QStringList{hexLine(0, 0x0010, four), EndRecord, QString(), QString()} << true
            << Patches{{0x10, four}} << -1;
    }

    void conversion()
    {
        QFETCH(bool, pic24);
        QFETCH(QStringList, lines);
        QFETCH(bool, ok);
        QFETCH(Patches, patches);
        QFETCH(int, checksum);

        const QString hex = writeHex(workPath("fw.hex"), lines);
        const QString vkx = workPath("fw.vkx");
        Cv7LcdMu driver;
        QCOMPARE(pic24 ? driver.Hex2BinPIC24(hex) : driver.Hex2Bin(hex), ok);
        if (!ok) {
            // A refused file must leave no image behind, not even a partial one from the records
            // read before the bad one.
            QVERIFY(!QFile::exists(vkx));
            QVERIFY(!driver.firmwareError.isEmpty());
            return;
        }
        QVERIFY2(driver.firmwareError.isEmpty(), qPrintable(driver.firmwareError));
        const QByteArray image = readFile(vkx);
        const QByteArray expected = expectedImage(pic24, patches);
        QCOMPARE(image.size(), expected.size());
        QCOMPARE(firstDifference(image, expected), -1);
        // Rows with a fixed number check the checksum against a value that does not come from
        // sealImage, so a mistake shared by the builder and the driver would still show.
        if (checksum >= 0)
            QCOMPARE(int(storedChecksum(image)), checksum);
    }

    void conversionNeedsHexEnding()
    {
        // The image would otherwise be written over the source file.
        const QString source = writeHex(workPath("fw.HEX"), {EndRecord});
        const QByteArray before = readFile(source);
        Cv7LcdMu driver;
        QVERIFY(!driver.Hex2Bin(source));
        QVERIFY(!driver.firmwareError.isEmpty());
        QCOMPARE(readFile(source), before);
        QVERIFY(!driver.Hex2BinPIC24(workPath("missing.hex")));
        QVERIFY(!driver.firmwareError.isEmpty());
        // An image file that cannot be written is a failure.
        const QString blocked = writeHex(workPath("blocked.hex"), {EndRecord});
        // A folder with the image's name stands in the way, so the output file cannot be opened
        // for writing.
        QVERIFY(QDir().mkpath(workPath("blocked.vkx")));
        QVERIFY(!driver.Hex2Bin(blocked));
        QVERIFY(!driver.firmwareError.isEmpty());
    }

    void versionRead_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<char>("letter");

        const QByteArray small = firmwareImage(false, 0x12, 1, 5, 'b');
        const QByteArray pic24 = firmwareImage(true, 0x12, 5, 12, 'c');
        QByteArray damaged = pic24;
        // Offset 1000 is a multiple of four, the first byte of its slot, so it is part of the
        // checksum and the change must be noticed. Offset 1003 is the fourth byte of the same
        // slot, where the same change must go unnoticed.
        damaged[1000] = char(damaged.at(1000) ^ 0x10);
        QByteArray slotByte = pic24;  // a fourth slot byte is outside the checksum
        slotByte[1003] = char(slotByte.at(1003) ^ 0x10);

        // The four bytes land at 0x1F7FA, just before the checksum: type 0x12, major 1, minor 7
        // and letter 0x63, which is c.
        const QStringList smallHex = {hexLine(0, 0, hexBytes("00112233")), upperAddress(1),
                                      hexLine(0, 0xF7FA, hexBytes("12010763")), EndRecord};
        // In a PIC24 image the version is spread over two slots from 0x54FF0: type 0x12 and major
        // 6 in the first, minor 4 and letter 0x61 (a) in the second.
        const QStringList pic24Hex = {upperAddress(5), hexLine(0, 0x4FF0, hexBytes("1206000004610000")), EndRecord};

        QTest::newRow("small image file") << "fw.vkx" << small << 1 << true << 0x12 << 1 << 5 << 'b';
        QTest::newRow("small HEX file")
            << "fw.hex" << smallHex.join("\n").toLatin1() << 0 << true << 0x12 << 1 << 7 << 'c';
        QTest::newRow("PIC24 image file") << "fw.vkx" << pic24 << 2 << true << 0x12 << 5 << 12 << 'c';
        QTest::newRow("PIC24 image file, slot byte changed")
            << "fw.vkx" << slotByte << 5 << true << 0x12 << 5 << 12 << 'c';
        QTest::newRow("PIC24 HEX file")
            << "fw.hex" << pic24Hex.join("\n").toLatin1() << 6 << true << 0x12 << 6 << 4 << 'a';
        QTest::newRow("damaged image") << "fw.vkx" << damaged << 5 << false << 0 << 0 << 0 << '\0';
        QTest::newRow("short image") << "fw.vkx" << small.left(SmallSize - 1) << 1 << false << 0 << 0 << 0 << '\0';
        QTest::newRow("PIC24 image for old hardware") << "fw.vkx" << pic24 << 1 << false << 0 << 0 << 0 << '\0';
        QTest::newRow("small image for PIC24 hardware") << "fw.vkx" << small << 5 << false << 0 << 0 << 0 << '\0';
        QTest::newRow("HEX file with a bad record")
            << "fw.hex" << (hexLine(0, 0, hexBytes("00"), 1) + "\n" + EndRecord).toLatin1() << 2 << false << 0 << 0
            << 0 << '\0';
        QStringList bigHex;
        // 7200 records hold 115,200 data bytes, which would still fit a small image, but the text
        // runs to about 324,000 characters. Each record is valid by itself, and the address field
        // simply wraps at 64 KiB as there are no upper address records.
        for (int a = 0; a < 7200 * 16; a += 16)
            bigHex << hexLine(0, a & 0xFFFF, QByteArray(16, char(a >> 4)));
        bigHex << EndRecord;
        QTest::newRow("HEX file too large for old hardware")
            << "fw.hex" << bigHex.join("\r\n").toLatin1() << 1 << false << 0 << 0 << 0 << '\0';
        // The content is a valid small image, so the refusal can only come from the file name.
        QTest::newRow("neither ending") << "fw.bin" << small << 1 << false << 0 << 0 << 0 << '\0';
        QTest::newRow("missing file") << "" << QByteArray() << 1 << false << 0 << 0 << 0 << '\0';
    }

    void versionRead()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(int, hardware);
        QFETCH(bool, ok);

        QString path = workPath(fileName.isEmpty() ? QStringLiteral("missing.vkx") : fileName);
        if (!fileName.isEmpty())
            QVERIFY(writeFile(path, content));
        Cv7LcdMu driver;
        firmwareStruct record;
        // The record starts with values that none of the rows contains, so the checks after a
        // failure can prove that the driver changed no field of it.
        record.hardware = 99;
        record.major = 98;
        record.minor = 97;
        record.checksum = -1;
        record.letter = 'z';
        QCOMPARE(driver.ExtractFirmwareVersionFromUpgradeFile(path, &record, quint8(hardware)), ok);
        if (!ok) {
            QVERIFY(!driver.firmwareError.isEmpty());
            QCOMPARE(record.hardware, 99u);
            QCOMPARE(record.major, 98u);
            QCOMPARE(record.minor, 97u);
            QCOMPARE(record.checksum, -1);
            QCOMPARE(record.letter, 'z');
            return;
        }
        QFETCH(int, type);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(char, letter);
        QCOMPARE(int(record.hardware), type);
        QCOMPARE(int(record.major), major);
        QCOMPARE(int(record.minor), minor);
        QCOMPARE(record.letter, letter);
        // Reading a version from a HEX file converts it first and leaves the image beside it, and
        // that image supplies the expected checksum. For an image file the content itself does.
        const QByteArray image = path.endsWith(".hex") ? readFile(QString(path).replace(".hex", ".vkx")) : content;
        QCOMPARE(record.checksum, int(storedChecksum(image)));
        // Compares the version in its printed form, with the minor number padded to two digits: 1,
        // 5 and b give 1.05b.
        QCOMPARE(QString::asprintf("%d.%02d%c", record.major, record.minor, record.letter),
                 QString::asprintf("%d.%02d%c", major, minor, letter));
    }

    void upgradeWritesPiecesAtTheStartOfTheDataFile()
    {
        const QString dataFile = makeVolume("v7LcdMu", "DATA.VTD", 0x12, 5);
        const QString folder = QFileInfo(dataFile).absolutePath();
        const QByteArray before = readFile(dataFile);
        const QByteArray cmdBefore = readFile(folder + "/CMD.TXT");
        const QByteArray image = firmwareImage(true, 0x12, 5, 14, 'a');
        const QString vkx = workPath("v7LcdMu_5_14a.vkx");
        QVERIFY(writeFile(vkx, image));
        const QStringList homeBefore = homeEntries();
        Cv7LcdMu driver;
        QVERIFY(readConnectedLogger(&driver));
        QVERIFY2(driver.UpgradeFirmware(vkx, 5), qPrintable(driver.firmwareError));
        QVERIFY(driver.firmwareError.isEmpty());

        // ".FD" over the start of the command file, the rest of the live line kept;
        // the logger reads it as its next command.
        const QByteArray cmd = readFile(folder + "/CMD.TXT");
        QCOMPARE(cmd.left(5), QByteArray(".FD\r\n"));
        QCOMPARE(cmd.mid(5), cmdBefore.mid(5));
        QString command;
        QVERIFY(LoggerVolume::answerCommand(folder, QDateTime::currentDateTime(), 20.0, 40.0, &command));
        QCOMPARE(command, QStringLiteral(".FD"));
        // Six pieces went to offset 0: the last (20,480 bytes) lies over the tail of
        // the fifth, and the file keeps its length and everything beyond 64 KiB.
        const QByteArray after = readFile(dataFile);
        QCOMPARE(after.size(), before.size());
        // The image is 5 x 65536 + 20480 = 348160 bytes. The sixth piece was written last, so it
        // is what the first 20480 bytes of the data file must hold.
        QCOMPARE(after.left(20480), image.mid(5 * 65536));
        QCOMPARE(after.mid(20480, 65536 - 20480), image.mid(4 * 65536 + 20480, 65536 - 20480));
        QCOMPARE(after.mid(65536), before.mid(65536));
        QCOMPARE(homeEntries(), homeBefore);
    }

    void upgradeSendsSixPiecesInOrder()
    {
        const QString dataFile = makeVolume("v7LcdMu", "DATA.VTD", 0x12, 2);
        const QByteArray image = firmwareImage(true, 0x12, 2, 3, 'b');
        const QString vkx = workPath("fw.vkx");
        QVERIFY(writeFile(vkx, image));
        Cv7LcdMu driver;
        QVERIFY(readConnectedLogger(&driver));

        // The end state of the data file shows only the last two pieces; the first four are
        // overwritten and can be seen only in a trace of the writes. It starts after the logger
        // has been read, so it covers the upgrade alone.
        WriteTrace trace;
        QString why;
        // Where writes cannot be traced the test is skipped with the reason, not failed.
        if (!trace.start({dataFile}, &why))
            QSKIP(qPrintable(why));
        const bool ok = driver.UpgradeFirmware(vkx, 2);
        const auto writes = trace.stop();
        QVERIFY2(ok, qPrintable(driver.firmwareError));

        QCOMPARE(writes.size(), 6);
        for (int i = 0; i < writes.size(); ++i) {
            const qint64 size = i < 5 ? 65536 : 20480;
            QCOMPARE(writes[i].offset, 0);
            QCOMPARE(writes[i].size, size);
            // The bytes actually written must equal the bytes asked for, so a short write would
            // not pass as a full piece.
            QCOMPARE(writes[i].written, size);
            QCOMPARE(writes[i].head(), image.mid(i * 65536, 4));
        }
    }

    void upgradeOfOldHardwareCopiesToTheTextFile()
    {
        const QString dataFile = makeVolume("v7LcdMu", "DATA.VTD", 0x12, 1);
        const QString textFile = QFileInfo(dataFile).absolutePath() + "/DATA.TXT";
        // The old text is longer than the 129024-byte image, which leaves 20976 bytes behind it.
        // They show that the copy overwrites in place and does not cut the file to the length of
        // the image.
        QByteArray oldText(150000, 'x');
        QVERIFY(writeFile(textFile, oldText));
        const QByteArray dataBefore = readFile(dataFile);
        const QByteArray image = firmwareImage(false, 0x12, 1, 9, 'd');
        const QString vkx = workPath("fw.vkx");
        QVERIFY(writeFile(vkx, image));
        const QStringList homeBefore = homeEntries();
        Cv7LcdMu driver;
        QVERIFY(readConnectedLogger(&driver));
        QVERIFY2(driver.UpgradeFirmware(vkx, 1), qPrintable(driver.firmwareError));

        QCOMPARE(readFile(QFileInfo(dataFile).absolutePath() + "/CMD.TXT").left(5), QByteArray(".FD\r\n"));
        const QByteArray text = readFile(textFile);
        QCOMPARE(text.size(), oldText.size());
        QCOMPARE(firstDifference(text.left(SmallSize), image), -1);
        QCOMPARE(text.mid(SmallSize), oldText.mid(SmallSize));
        // On this hardware the image goes to the text file alone, so the data file must come
        // through unchanged.
        QCOMPARE(readFile(dataFile), dataBefore);
        QCOMPARE(homeEntries(), homeBefore);
    }

    // The copy is handed the text file as it was opened and checked: a link put in its
    // place afterwards is not followed, and what it points at is not written.
    void copyIsNotLedOutByALinkPutInAfterTheCheck()
    {
        const QString dataFile = makeVolume("v7LcdMu", "DATA.VTD", 0x12, 1);
        const QString textFile = QFileInfo(dataFile).absolutePath() + "/DATA.TXT";
        QVERIFY(writeFile(textFile, QByteArray(150000, 'x')));
        const QString outside = workPath("users-own.bin");
        const QByteArray own(300000, 'u');
        QVERIFY(writeFile(outside, own));
        const QString vkx = workPath("fw.vkx");
        QVERIFY(writeFile(vkx, firmwareImage(false, 0x12, 1, 9, 'd')));
        Cv7LcdMu driver;
        QVERIFY(readConnectedLogger(&driver));
        {
            // The block limits the life of the helper to the upgrade call. The call's result is
            // not checked, because what matters here is where the bytes went.
            LinkingDd linking(work, textFile, outside);
            QVERIFY(linking.ready);
            driver.UpgradeFirmware(vkx, 1);
        }
        // Without proof that the link was put in place, the comparison below would also succeed if
        // the copy had never started.
        QVERIFY2(QFileInfo(textFile).isSymLink(), qPrintable(driver.firmwareError));  // the copy ran
        QCOMPARE(readFile(outside), own);
    }

    void refusedImageWritesNothing_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("dataName");
        QTest::addColumn<int>("loggerType");
        QTest::addColumn<int>("loggerHardware");
        QTest::addColumn<QByteArray>("image");  // empty: no image file
        QTest::addColumn<int>("hardware");

        const QByteArray small = firmwareImage(false, 0x12, 1, 9, 'd');
        const QByteArray pic24 = firmwareImage(true, 0x12, 5, 14, 'a');
        QByteArray damagedPic24 = pic24;
        // Offset 200000 is a multiple of four and so a counted byte; a change in a fourth slot
        // byte would not be refused.
        damagedPic24[200000] = char(damagedPic24.at(200000) + 1);
        QByteArray damagedSmall = small;
        damagedSmall[129020] = char(damagedSmall.at(129020) + 1);  // minor version byte

        QTest::newRow("damaged PIC24 image") << "v7LcdMu" << "DATA.VTD" << 0x12 << 5 << damagedPic24 << 5;
        QTest::newRow("short PIC24 image") << "v7LcdMu" << "DATA.VTD" << 0x12 << 5 << pic24.left(Pic24Size - 2) << 5;
        QTest::newRow("long PIC24 image") << "v7LcdMu" << "DATA.VTD" << 0x12 << 5 << pic24 + QByteArray(4, '\xFF')
                                          << 5;
        QTest::newRow("small image for a PIC24 logger") << "v7LcdMu" << "DATA.VTD" << 0x12 << 5 << small << 5;
        // The hardware number passed to UpgradeFirmware fits the image here, but the connected
        // logger reports 1. The next row is the reverse case, so the number passed in cannot
        // override what the logger itself says.
        QTest::newRow("PIC24 image for an old logger") << "v7LcdMu" << "DATA.VTD" << 0x12 << 1 << pic24 << 5;
        QTest::newRow("old firmware for a PIC24 logger") << "v7LcdMu" << "DATA.VTD" << 0x12 << 6 << small << 1;
        QTest::newRow("damaged small image") << "v7LcdMu" << "DATA.VTD" << 0x12 << 1 << damagedSmall << 1;
        QTest::newRow("no image file") << "v7LcdMu" << "DATA.VTD" << 0x12 << 5 << QByteArray() << 5;
        QTest::newRow("not a multi-sensor LCD logger") << "v7LcdMu" << "DATA.VTD" << 0x11 << 5 << pic24 << 5;
        QTest::newRow("old logger without a text file name") << "lm3LcdMu" << "DATA.LRX" << 0x12 << 1 << small << 1;
    }

    void refusedImageWritesNothing()
    {
        QFETCH(QString, label);
        QFETCH(QString, dataName);
        QFETCH(int, loggerType);
        QFETCH(int, loggerHardware);
        QFETCH(QByteArray, image);
        QFETCH(int, hardware);

        makeVolume(label, dataName, quint8(loggerType), quint8(loggerHardware));
        const QString vkx = workPath("fw.vkx");
        if (!image.isEmpty())
            QVERIFY(writeFile(vkx, image));
        // Taken before the logger is read, so the final comparison covers the search and the load
        // as well as the refused upgrade.
        const auto volumeBefore = snapshot(testkit::volumes());
        const auto homeBefore = homeEntries();

        Cv7LcdMu driver;
        QVERIFY(readConnectedLogger(&driver));
        QVERIFY(!driver.UpgradeFirmware(vkx, quint8(hardware)));
        QVERIFY(!driver.firmwareError.isEmpty());
        QVERIFY(snapshot(testkit::volumes()) == volumeBefore);
        QCOMPARE(homeEntries(), homeBefore);
    }

    // The old hardware's copy goes through a temporary file in the home folder: when
    // it cannot be made, the logger has not been told to wait for an image.
    void unwritableTemporaryFileLeavesTheLoggerAlone()
    {
        makeVolume("v7LcdMu", "DATA.VTD", 0x12, 1);
        const QString vkx = workPath("fw.vkx");
        QVERIFY(writeFile(vkx, firmwareImage(false, 0x12, 1, 9, 'd')));
        const auto volumeBefore = snapshot(testkit::volumes());
        Cv7LcdMu driver;
        QVERIFY(readConnectedLogger(&driver));

        const QByteArray home = qgetenv("HOME");
        // The folder named here is never created, so no file can be made in it.
        qputenv("HOME", QFile::encodeName(workPath("no such home")));
        const bool ok = driver.UpgradeFirmware(vkx, 1);
        // HOME is put back before the first check, because a failing QVERIFY returns from the
        // function at once and would leave the wrong folder set for the tests that follow.
        qputenv("HOME", home);
        QVERIFY(!ok);
        QVERIFY(!driver.firmwareError.isEmpty());
        QVERIFY(snapshot(testkit::volumes()) == volumeBefore);
    }

    void failedCopyIsReported()
    {
        // The text file the old hardware reads cannot be written: a folder stands in its way.
        const QString dataFile = makeVolume("v7LcdMu", "DATA.VTD", 0x12, 1);
        // Unlike the refusals above, the image and the logger match here, so the upgrade gets past
        // those checks and fails on the text file itself.
        QVERIFY(QDir().mkpath(QFileInfo(dataFile).absolutePath() + "/DATA.TXT"));
        const QString vkx = workPath("fw.vkx");
        QVERIFY(writeFile(vkx, firmwareImage(false, 0x12, 1, 9, 'd')));

        Cv7LcdMu driver;
        QVERIFY(readConnectedLogger(&driver));
        QVERIFY(!driver.UpgradeFirmware(vkx, 1));
        QVERIFY(!driver.firmwareError.isEmpty());
    }
};

BRELVANA_TEST(TestFirmware)
#include "tst_firmware.moc"
