// HEX conversion and version reading of the multi-use, single-sensor LCD and box
// loggers' firmware images, one table per operation across the image families.
#include "brelvanatest.h"
#include "firmwarefixture.h"
#include "ckpod.h"
#include "cv7lcd.h"
#include "cv7mu.h"
#include "filebytes.h"
#include "firmwarebuilder.h"
#include "firmwarestruct.h"

#include <QDir>
#include <QFile>

namespace {

using Patches = QVector<QPair<int, QByteArray>>;
using Words = QVector<QPair<int, int>>;  // offset, expected big-endian word

// The operations of each driver, by the name of its image family.
bool convert(const QString& family, const QString& hex, QString* error)
{
    // The driver lives only inside its branch, so its error text is copied out before the return.
    // A name matching neither test falls through to the multi-use driver.
    if (family == "box") {
        CkPod d;
        const bool ok = d.Hex2Bin(hex);
        *error = d.firmwareError;
        return ok;
    }
    if (family.startsWith("single-sensor")) {
        Cv7Lcd d;
        const bool ok = family.endsWith("PIC24") ? d.Hex2BinPIC24(hex) : d.Hex2Bin(hex);
        *error = d.firmwareError;
        return ok;
    }
    Cv7Mu d;
    const bool ok = family.endsWith("PIC32") ? d.Hex2BinPIC32(hex) : d.Hex2Bin(hex);
    *error = d.firmwareError;
    return ok;
}

// Both "small" names end at the last return, since the multi-use and the single-sensor LCD loggers
// share that image layout.
const CFirmwareImage::Family& familyOf(const QString& name)
{
    if (name == "box")
        return CFirmwareImage::Box;
    if (name.endsWith("PIC32"))
        return CFirmwareImage::Pic32;
    if (name.endsWith("PIC24"))
        return CFirmwareImage::Pic24;
    return CFirmwareImage::Small;
}

// Negated 16-bit byte sum, computed here independently of the driver; PIC24 leaves
// the fourth byte of each program slot out.
quint16 negatedSum(const QByteArray& image, int begin, int end, bool skipSlotByte = false)
{
    // The sum runs in 32 bits and only its low 16 are kept after negation. The quint8 cast matters
    // where char is signed, as 0xFF would otherwise add -1. Four 0xFF bytes sum to 0x3FC and give
    // 0xFC04. The end is exclusive, and slots are counted from the start of the image, not from
    // begin.
    quint32 sum = 0;
    for (int i = begin; i < end; ++i)
        if (!skipSlotByte || i % 4 != 3)
            sum += quint8(image.at(i));
    return quint16(0u - sum);
}

// High byte first: the bytes ED CC read as 0xEDCC. The caller must make sure that at + 1 is still
// inside the image.
quint16 wordAt(const QByteArray& image, int at)
{
    return quint16(quint8(image.at(at)) << 8 | quint8(image.at(at + 1)));
}

// Gives -1 for equal arrays. When one is only the start of the other, the result is the shorter
// length, so a missing tail counts as a difference too.
int firstDifference(const QByteArray& a, const QByteArray& b)
{
    const int n = qMin(a.size(), b.size());
    for (int i = 0; i < n; ++i)
        if (a.at(i) != b.at(i))
            return i;
    return a.size() == b.size() ? -1 : n;
}

}  // namespace

// The aliases are needed here: a type with a comma between its template arguments would be split
// into two macro arguments.
Q_DECLARE_METATYPE(Patches)
Q_DECLARE_METATYPE(Words)

class TestFirmwareImages : public QObject
{
    Q_OBJECT

    QString work;

    // work is set in init(), which Qt Test runs after the _data function, so the tables must hold
    // bare file names and leave the path to the test itself.
    QString workPath(const QString& name) const { return work + QLatin1Char('/') + name; }

    // The line end also follows the last record, so the end record is a complete line like the
    // others.
    QString writeHex(const QString& name, const QStringList& lines, const char* end = "\n")
    {
        const QString path = workPath(name);
        writeFile(path, lines.join(QString::fromLatin1(end)).toLatin1() + end);
        return path;
    }

private slots:
    // Runs before every row. The failing rows of conversion() demand that no fw.vkx exists, so the
    // output of an earlier row must not be lying there.
    void init()
    {
        work = freshWorkFolder("images");
    }

    // Failing rows leave patches and words empty, because conversion() returns before it looks at
    // them.
    void conversion_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<Patches>("patches");  // bytes that differ from 0xFF before sealing
        QTest::addColumn<Words>("words");      // checksum words expected in place

        const QByteArray four = hexBytes("01020304");
        for (const char* small : {"multi-use small", "single-sensor LCD small"}) {
            const QString f = QString::fromLatin1(small);
            // An empty image is 64,510 bytes of 0xFF before its checksum. Their sum ends in
            // 0x0202, whose negation is 0xFDFE.
            QTest::newRow(qPrintable(f + ": end record alone")) << f << QStringList{EndRecord} << true << Patches{}
                                                    << Words{{64510, 0xFDFE}};
            // 0xFC00 is 64,512, the first address past the image. The record is dropped before its
            // checksum is looked at, so the result equals that of the end record alone.
            QTest::newRow(qPrintable(f + ": record at 0xFC00 ignored with a bad checksum"))
                << f << QStringList{hexLine(0, 0xFC00, four, 7), EndRecord} << true << Patches{}
                << Words{{64510, 0xFDFE}};
            // Ten bytes start at 64,504: eight fit, up to 64,511, and AA BB are dropped. The last
            // two that fit lie where the checksum goes and are overwritten by it.
            QTest::newRow(qPrintable(f + ": record past 64,511 keeps the bytes below"))
                << f << QStringList{hexLine(0, 0xFBF8, hexBytes("1112130105620000AABB")), EndRecord} << true
                << Patches{{0xFBF8, hexBytes("1112130105620000")}} << Words{};
            QTest::newRow(qPrintable(f + ": bad record checksum")) << f
                                                       << QStringList{hexLine(0, 0x10, four, 1), EndRecord}
                                                       << false << Patches{} << Words{};
            // If the upper address counted, the data would go to 0x10020, outside this image; it
            // must land at 0x20.
            QTest::newRow(qPrintable(f + ": no extended addressing"))
                << f << QStringList{upperAddress(1), hexLine(0, 0x0020, four), EndRecord} << true
                << Patches{{0x20, four}} << Words{};
            QTest::newRow(qPrintable(f + ": no end record needed")) << f << QStringList{hexLine(0, 0x0020, four)} << true
                                                        << Patches{{0x20, four}} << Words{};
        }

        // PIC32: program flash at 0, boot flash at 0x20000, a checksum for each.
        const QString p = "multi-use PIC32";
        // Program flash sums 131,070 bytes of 0xFF and gives 0x01FE; boot flash sums only its own
        // 2,046 from 0x20000 on and gives 0x09FE.
        QTest::newRow("PIC32: end record alone, both checksums")
            << p << QStringList{EndRecord} << true << Patches{} << Words{{0x1FFFE, 0x01FE}, {0x207FE, 0x09FE}};
        QTest::newRow("PIC32: 0x1D00 keeps data at 0")
            << p << QStringList{upperAddress(0x1D00), hexLine(0, 0x0040, four), EndRecord} << true
            << Patches{{0x40, four}} << Words{};
        QTest::newRow("PIC32: 0x1D01 moves data by 65,536")
            << p << QStringList{upperAddress(0x1D01), hexLine(0, 0x0040, four), EndRecord} << true
            << Patches{{0x10040, four}} << Words{};
        QTest::newRow("PIC32: 0x1FC0 puts data at 0x20000")
            << p << QStringList{upperAddress(0x1FC0), hexLine(0, 0x0010, four), EndRecord} << true
            << Patches{{0x20010, four}} << Words{};
        // Boot flash takes 0x800 bytes, so offset 0x0800 is the first one outside it.
        QTest::newRow("PIC32: boot record at 0x0800 ignored unchecked")
            << p << QStringList{upperAddress(0x1FC0), hexLine(0, 0x0800, four, 9), EndRecord} << true << Patches{}
            << Words{{0x1FFFE, 0x01FE}, {0x207FE, 0x09FE}};
        // The wrong checksum of the address record is not noticed and the address still counts;
        // the box refuses the same fault in a row below.
        QTest::newRow("PIC32: upper address record unchecked")
            << p << QStringList{upperAddress(0x1D01, 5), hexLine(0, 0x0040, four), EndRecord} << true
            << Patches{{0x10040, four}} << Words{};
        // Data starts at 0x1FFFC. A3 A4 fall on the checksum's place at 0x1FFFE, so only A1 A2 can
        // be expected. Without the stop, A5 to A8 would run on into boot flash at 0x20000.
        QTest::newRow("PIC32: program record stops at the end of program flash")
            << p << QStringList{upperAddress(0x1D01), hexLine(0, 0xFFFC, hexBytes("A1A2A3A4A5A6A7A8")), EndRecord}
            << true << Patches{{0x1FFFC, hexBytes("A1A2")}} << Words{};
        // The same at the other end: B5 B6 fall on the checksum at 0x207FE, and B7 B8 would lie
        // past the image.
        QTest::newRow("PIC32: boot record stops at the end of boot flash")
            << p << QStringList{upperAddress(0x1FC0), hexLine(0, 0x07FA, hexBytes("B1B2B3B4B5B6B7B8")), EndRecord}
            << true << Patches{{0x207FA, hexBytes("B1B2B3B4")}} << Words{};
        QTest::newRow("PIC32: bad boot record checksum")
            << p << QStringList{upperAddress(0x1FC0), hexLine(0, 0x0010, four, 1), EndRecord} << false
            << Patches{} << Words{};
        QTest::newRow("PIC32: data beyond both flashes ignored")
            << p << QStringList{upperAddress(0x1FC1), hexLine(0, 0x0000, four, 3), EndRecord} << true
            << Patches{} << Words{{0x1FFFE, 0x01FE}};

        // Single-sensor LCD PIC24: the multi-sensor LCD's rules.
        const QString s = "single-sensor LCD PIC24";
        // Three of every four bytes count: 261,117 of the 348,156 before the checksum, which gives
        // 0xFEFD.
        QTest::newRow("PIC24: end record alone") << s << QStringList{EndRecord} << true << Patches{}
                                                 << Words{{348156, 0xFEFD}};
        // Here a file without an end record is refused, while the small images convert without
        // one.
        QTest::newRow("PIC24: end record missing") << s << QStringList{hexLine(0, 0x10, four)} << false
                                                   << Patches{} << Words{};

        // Box: extended addresses with checked records, data beyond the image dropped.
        const QString b = "box";
        QTest::newRow("box: end record alone") << b << QStringList{EndRecord} << true << Patches{}
                                               << Words{{174076, 0xABFC}};
        // 0x20000 + 0xA7FC is 174,076, the checksum's own place: C1 C2 are overwritten by it, C3
        // C4 stay as the last two bytes, C5 C6 are dropped. The next record starts at 174,080,
        // past the image, so its wrong checksum does not matter.
        QTest::newRow("box: data above 174,079 ignored")
            << b << QStringList{upperAddress(2), hexLine(0, 0xA7FC, hexBytes("C1C2C3C4C5C6")), hexLine(0, 0xA800, four, 4),
                                EndRecord}
            << true << Patches{{0x2A7FC, hexBytes("C1C2C3C4")}} << Words{};
        // The end record is matched by case, so ":00000001ff" does not end the file and the
        // conversion fails.
        QTest::newRow("box: lower-case end record") << b << QStringList{hexLine(0, 0x10, four), EndRecord.toLower()}
                                                    << false << Patches{} << Words{};
        QTest::newRow("box: upper address record with a bad checksum")
            << b << QStringList{upperAddress(1, 1), hexLine(0, 0x10, four), EndRecord} << false << Patches{}
            << Words{};
        QTest::newRow("box: bad data record checksum")
            << b << QStringList{hexLine(0, 0x10, four, 2), EndRecord} << false << Patches{} << Words{};
        QTest::newRow("box: upper address moves data by 64 KiB")
            << b << QStringList{upperAddress(1), hexLine(0, 0x10, four), EndRecord} << true
            << Patches{{0x10010, four}} << Words{};
    }

    void conversion()
    {
        QFETCH(QString, family);
        QFETCH(QStringList, lines);
        QFETCH(bool, ok);
        QFETCH(Patches, patches);
        QFETCH(Words, words);

        const QString hex = writeHex("fw.hex", lines);
        const QString vkx = workPath("fw.vkx");
        QString error;
        QCOMPARE(convert(family, hex, &error), ok);
        if (!ok) {
            QVERIFY(!error.isEmpty());
            // A failed conversion must leave no image behind that could be taken for a finished
            // one.
            QVERIFY(!QFile::exists(vkx));
            return;
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const CFirmwareImage::Family& f = familyOf(family);
        const QByteArray image = readFile(vkx);
        // Bytes that no record sets stay 0xFF, the erased state, so the expected image starts from
        // there.
        QByteArray expected(f.size, char(0xFF));
        for (const auto& patch : patches)
            expected.replace(patch.first, patch.second.size(), patch.second);
        // The patches must be in place first: the sum covers them, and the checksum then
        // overwrites any that lie on its two bytes.
        for (int c = 0; c < f.checksumCount; ++c) {
            const auto& k = f.checksums[c];
            const quint16 sum = negatedSum(expected, k.begin, k.end, k.skipSlotByte);
            expected[k.at] = char(sum >> 8);
            expected[k.at + 1] = char(sum & 0xFF);
        }
        QCOMPARE(image.size(), f.size);
        // Comparing the index instead of the arrays makes a failure name the first wrong offset.
        QCOMPARE(firstDifference(image, expected), -1);
        // The ranges used above come from the driver's own family table, so a wrong range would
        // agree with itself. These fixed words do not depend on that table.
        for (const auto& w : words)
            QCOMPARE(int(wordAt(image, w.first)), w.second);
    }

    // Windows line ends convert like bare ones, and the image check recomputes the
    // box checksum: bytes summing to 0x1234 give ED CC.
    void boxLineEndsAndChecksum()
    {
        const QStringList lines = {hexLine(0, 0x0000, hexBytes("00112233445566778899")), upperAddress(2),
                                   hexLine(0, 0x1000, hexBytes("DEADBEEF")), EndRecord};
        QString error;
        QVERIFY(convert("box", writeHex("lf.hex", lines, "\n"), &error));
        QVERIFY(convert("box", writeHex("crlf.hex", lines, "\r\n"), &error));
        const QByteArray lf = readFile(workPath("lf.vkx"));
        QCOMPARE(lf.size(), 174080);
        QCOMPARE(readFile(workPath("crlf.vkx")), lf);

        // An image of zeros adds nothing to the sum, so the nineteen bytes set below decide the
        // checksum alone.
        QByteArray image(174080, '\0');
        for (int i = 0; i < 18; ++i)
            image[1000 + i] = char(0xFF);
        image[2000] = char(0x46);  // 18 x 0xFF + 0x46 = 0x1234
        CFirmwareImage::Seal(CFirmwareImage::Box, &image);
        QCOMPARE(image.mid(174076, 2), hexBytes("EDCC"));
        QVERIFY(CFirmwareImage::Check(CFirmwareImage::Box, image, "box.vkx", &error));
        // One more in the sum makes it 0x1235, which needs ED CB. The image still stores ED CC,
        // and the error has to quote that word.
        image[3000] = char(1);
        QVERIFY(!CFirmwareImage::Check(CFirmwareImage::Box, image, "box.vkx", &error));
        QVERIFY(error.contains("EDCC"));
    }

    // A version that ends in a blank marks a HEX row: its checksum word is not known here and
    // versionRead() takes it from the converted file.
    void versionRead_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("version");  // type, then "major.minor letter", then the word
        using FirmwareBuilder::familyImage;

        QByteArray pic32 = familyImage(CFirmwareImage::Pic32, 0x10, 2, 7, 'c');
        // The word after the four version bytes at 0x1FFF8 is the one reported. The seal writes
        // its own at 0x1FFFE, so 1234 in the result shows which was read. It is set before sealing
        // because the program flash sum covers it.
        pic32[0x1FFFC] = char(0x12);
        pic32[0x1FFFD] = char(0x34);
        pic32.replace(0x20000, 16, QByteArray(16, '\x5A'));  // boot flash has no version
        CFirmwareImage::Seal(CFirmwareImage::Pic32, &pic32);
        // Copied after sealing, then one bit is flipped in boot flash. The version in program
        // flash is intact, yet the file must be refused because the second checksum no longer
        // fits.
        QByteArray pic32BootDamaged = pic32;
        pic32BootDamaged[0x20100] = char(pic32BootDamaged.at(0x20100) ^ 1);
        const QByteArray small = familyImage(CFirmwareImage::Small, 0x10, 1, 9, 'b');
        const QByteArray pic24 = familyImage(CFirmwareImage::Pic24, 0x11, 5, 14, 'a');
        const QByteArray box = familyImage(CFirmwareImage::Box, 0x21, 3, 2, 'd');
        const QByteArray large(300000, '\xFF');
        const QByteArray largeHex(310000, '\xFF');
        // Four version bytes just before the checksum at 64,510: 0x10 is type 16, then 4 and 08,
        // and 0x61 is the letter a.
        const QString smallHex = QStringList{hexLine(0, 0xFBFA, hexBytes("10040861")), EndRecord}.join("\n");

        QTest::newRow("multi-use hardware 5, image file read from 0x1FFF8")
            << "v7Mu" << 5 << "fw.vkx" << pic32 << true << "16 2.07c 1234";
        QTest::newRow("multi-use hardware 5, damaged boot flash")
            << "v7Mu" << 5 << "fw.vkx" << pic32BootDamaged << false << "";
        QTest::newRow("multi-use hardware 4, small image file")
            << "v7Mu" << 4 << "fw.vkx" << small << true << QString("16 1.09b %1").arg(QString::number(wordAt(small, 64510), 16));
        QTest::newRow("multi-use hardware 4, HEX file")
            << "v7Mu" << 4 << "fw.hex" << smallHex.toLatin1() << true << "16 4.08a ";
        QTest::newRow("multi-use hardware 4, file of 300,000 bytes") << "v7Mu" << 4 << "fw.vkx" << large << false << "";
        QTest::newRow("multi-use hardware 4, PIC32 image") << "v7Mu" << 4 << "fw.vkx" << pic32 << false << "";
        QTest::newRow("multi-use, neither ending") << "v7Mu" << 5 << "fw.bin" << pic32 << false << "";
        QTest::newRow("single-sensor LCD hardware 4, PIC24 image file")
            << "v7Lcd" << 4 << "fw.vkx" << pic24 << true << QString("17 5.14a %1").arg(QString::number(wordAt(pic24, 348156), 16));
        QTest::newRow("single-sensor LCD hardware 6, PIC24 image file")
            << "v7Lcd" << 6 << "fw.vkx" << pic24 << true << QString("17 5.14a %1").arg(QString::number(wordAt(pic24, 348156), 16));
        // The same hardware number that takes a PIC24 image file above gets the small layout from
        // this short HEX file.
        QTest::newRow("single-sensor LCD hardware 4, small HEX file")
            << "v7Lcd" << 4 << "fw.hex" << smallHex.toLatin1() << true << "16 4.08a ";
        QTest::newRow("single-sensor LCD hardware 4, large HEX file")
            << "v7Lcd" << 4 << "fw.hex" << largeHex << false << "";
        QTest::newRow("single-sensor LCD hardware 5, small image file")
            << "v7Lcd" << 5 << "fw.vkx" << small << false << "";
        QTest::newRow("single-sensor LCD, neither ending") << "v7Lcd" << 4 << "fw.txt" << small << false << "";
        QTest::newRow("box image file") << "kPod" << 0 << "fw.vkx" << box << true
                                        << QString("33 3.02d %1").arg(QString::number(wordAt(box, 174076), 16));
        // The ending is matched by case, so the intact image is refused as ".VKX".
        QTest::newRow("box, neither ending") << "kPod" << 0 << "fw.VKX" << box << false << "";
        // One byte less than the full 174,080.
        QTest::newRow("box, short image") << "kPod" << 0 << "fw.vkx" << box.left(174079) << false << "";
        QTest::newRow("box, missing file") << "kPod" << 0 << "" << QByteArray() << false << "";
    }

    void versionRead()
    {
        QFETCH(QString, model);
        QFETCH(int, hardware);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(bool, ok);
        QFETCH(QString, version);

        // The missing file still gets a valid ending, so the row fails for the absent file and not
        // for its name.
        const QString path = workPath(fileName.isEmpty() ? QStringLiteral("missing.vkx") : fileName);
        if (!fileName.isEmpty())
            QVERIFY(writeFile(path, content));
        // Values no row expects. A failed read must leave the record as it was, and -1 cannot be a
        // 16-bit checksum word.
        firmwareStruct record;
        record.hardware = 99;
        record.major = 98;
        record.minor = 97;
        record.checksum = -1;
        record.letter = 'z';
        bool result = false;
        QString error;
        if (model == "kPod") {
            // What was converted before does not colour the version of an image file.
            CkPod d;
            // The second record fills the last 16 bytes of the image, from 174,064 on, with 0x66.
            // The file is named other.hex so that its output does not replace the one under test.
            QVERIFY(d.Hex2Bin(writeHex("other.hex", {hexLine(0, 0xFFF0, QByteArray(16, '\x77')), upperAddress(2),
                                                      hexLine(0, 0xA7F0, QByteArray(16, '\x66')), EndRecord})));
            result = d.ExtractFirmwareVersionFromUpgradeFile(path, &record);
            error = d.firmwareError;
        } else if (model == "v7Lcd") {
            Cv7Lcd d;
            result = d.ExtractFirmwareVersionFromUpgradeFile(path, &record, quint8(hardware));
            error = d.firmwareError;
        } else {
            Cv7Mu d;
            result = d.ExtractFirmwareVersionFromUpgradeFile(path, &record, quint8(hardware));
            error = d.firmwareError;
        }
        QCOMPARE(result, ok);
        if (!ok) {
            QVERIFY(!error.isEmpty());
            QCOMPARE(record.hardware, 99u);
            QCOMPARE(record.checksum, -1);
            QCOMPARE(record.letter, 'z');
            return;
        }
        // The minor number is padded to two digits, so 7 shows as "2.07c".
        const QString shown = QString::asprintf("%u %d.%02d%c ", record.hardware, record.major, record.minor,
                                                record.letter);
        if (version.endsWith(' ')) {
            // From a HEX file: the checksum word is the one written into the ".vkx".
            QCOMPARE(shown, version);
            // Reading a version from a HEX file converts it as well, which leaves the .vkx beside
            // it to compare with.
            QCOMPARE(record.checksum, int(wordAt(readFile(QString(path).replace(".hex", ".vkx")), 64510)));
        } else {
            // Both sides write the word in hex without leading zeros, so a small checksum compares
            // correctly too.
            QCOMPARE(shown + QString::number(record.checksum, 16), version);
        }
    }
};

BRELVANA_TEST(TestFirmwareImages)
#include "tst_firmwareimages.moc"
