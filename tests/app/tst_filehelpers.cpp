/*
 * Checks how CFile reads, finds, writes, logs, copies and names files, by building small inputs on
 * disk and comparing the results byte for byte. Every path lies under testkit::root(), and
 * writeFile() puts the bytes there before the CFile call under test. The type and name checks are
 * table driven: a slot ending in _data fills rows and Qt Test runs the slot of the same base name
 * once per row. The log test goes through a CMainApp, whose logPath decides where the log lands,
 * and pins the program's clock for part of its run.
 */
#include "brelvanatest.h"
#include "cfile.h"
#include "clock.h"
#include "cmainapp.h"
#include "loggertype.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace {
// Creates the parent folders, so a name may contain subfolders such as "find/A/inner.vtd". The
// path comes back even if the open failed, so a failure shows up only in the caller's own checks.
// The local QFile closes on return, which flushes the bytes before the caller hands the path on.
QString writeFile(const QString& name, const QByteArray& bytes)
{
    const QString path = testkit::root() + "/" + name;
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // WriteOnly truncates, which checkLoggerType() relies on: each row rewrites type.vtd, and a
    // two-byte row must not keep the tail of a 200-byte one.
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

// A recording head: marker, type byte, two spare bytes, then the name fields.
QByteArray head(uchar marker, uchar type, const QByteArray& nameAt4, const QByteArray& nameAt164, int size = 200)
{
    QByteArray b(size, '\0');
    b[0] = char(marker);
    b[1] = char(type);
    // As many bytes are replaced as are put in, so the fields behind keep their offsets and the
    // zeros after the name end it.
    b.replace(4, nameAt4.size(), nameAt4);
    b.replace(164, nameAt164.size(), nameAt164);
    // Holds the result to the requested length even if a replace reached past the end, so a head
    // of 100 bytes really ends before offset 164.
    return b.left(size);
}
}  // namespace

// The slots share no members, only the folder on disk, so each uses file names of its own. Names
// that stand for absent files, such as missing.vtd, none.csv and none.bin, must not be created by
// another slot.
class TestFileHelpers : public QObject
{
    Q_OBJECT
private slots:
    void checkLoggerType_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("expected");
        // With 0xAA in byte 0 the answer is byte 1 as it stands: 0x12 gives 18. It is taken as
        // unsigned, so 0xFF gives 255 and not -1, and it wins over a name at 4, as the 0x07 row
        // shows.
        QTest::newRow("marker 0x12") << head(0xAA, 0x12, "v7Mu", "") << 18;
        QTest::newRow("marker 0x10") << head(0xAA, 0x10, "", "") << 16;
        QTest::newRow("marker 0x21") << head(0xAA, 0x21, "", "") << 33;
        QTest::newRow("marker 0x07") << head(0xAA, 0x07, "v7LcdMu", "") << 7;
        QTest::newRow("marker 0xFF") << head(0xAA, 0xFF, "", "") << 255;
        // With neither marker nor type, the name at 164 decides. Names are not simply matched by
        // prefix: v7LcdSu gives 0 although v7Lcd gives 17.
        QTest::newRow("v7LcdMu at 164") << head(0x00, 0x00, "", "v7LcdMu") << 18;
        QTest::newRow("v7Mu at 164") << head(0x00, 0x00, "", "v7Mu") << 16;
        QTest::newRow("v7MuHT at 164") << head(0x00, 0x00, "", "v7MuHT") << 16;
        QTest::newRow("v7LcdSu at 164") << head(0x00, 0x00, "", "v7LcdSu") << 0;
        QTest::newRow("v7Lcd at 164") << head(0x00, 0x00, "", "v7Lcd") << 17;
        QTest::newRow("name at 4 ignored for type 0") << head(0x00, 0x00, "v7Mu", "") << 0;
        QTest::newRow("unknown name type 0x20") << head(0x01, 0x20, "Q8 logger", "") << 32;
        // Without the marker but with a non-zero type, the name at 4 can override the type byte:
        // "v7" turns 5 into 15, while "v7x" is not recognised and leaves 5.
        QTest::newRow("v7 at 4") << head(0x01, 0x05, "v7", "") << 15;
        QTest::newRow("v7x at 4") << head(0x01, 0x05, "v7x", "") << 5;
        QTest::newRow("uKeg at 4") << head(0x01, 0x21, "uKeg", "") << 33;
        QTest::newRow("UKEG at 4") << head(0x01, 0x21, "UKEG", "") << 0x21;
        QTest::newRow("16-byte name without NUL") << head(0x01, 0x02, "v7LcdMuABCDEFGHIJK", "") << 18;
        // Two bytes are enough for an answer, with or without the marker: 0x11 gives 17. A single
        // byte gives 0, like an empty file.
        QTest::newRow("two bytes with marker") << QByteArray("\xAA\x11", 2) << 17;
        QTest::newRow("two bytes without marker") << QByteArray("\x01\x11", 2) << 17;
        QTest::newRow("one byte") << QByteArray("\xAA", 1) << 0;
        QTest::newRow("empty file") << QByteArray() << 0;
        QTest::newRow("truncated before 164") << head(0x00, 0x00, "", "", 100) << 0;
    }
    void checkLoggerType()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, expected);
        const QString path = writeFile("type.vtd", bytes);
        CFile file;
        QCOMPARE(file.CheckLoggerType(path), expected);
    }

    void checkLoggerTypeOfMissingFile()
    {
        CFile file;
        QCOMPARE(file.CheckLoggerType(testkit::root() + "/missing.vtd"), 0);
        // A folder is an existing path that cannot be read as a file; it gives 0 just like a
        // missing one.
        QCOMPARE(file.CheckLoggerType(testkit::root()), 0);
    }

    void findAllFilesOrder()
    {
        const QString root = testkit::root() + "/find";
        writeFile("find/b.vtd", "b");
        writeFile("find/A/inner.vtd", "a");
        writeFile("find/A/notes.txt", "t");
        writeFile("find/c.txt", "c");
        writeFile("find/a2.VTD", "upper");
        // The link matches the pattern too, yet the expected list lacks it: b.vtd must be reported
        // once, under its own name.
        QFile::link(root + "/b.vtd", root + "/link.vtd");
        CFile file;
        const QStringList found = file.FindAllFiles(root, "*.vtd", 0);
        // Sorted without regard to case, folders among files; the pattern ignores case too.
        QCOMPARE(found, QStringList({root + "/A/inner.vtd", root + "/a2.VTD", root + "/b.vtd"}));
        QVERIFY(file.FindAllFiles(root + "/none", "*.vtd", 0).isEmpty());
    }

    void findLoggerInHistory()
    {
        QByteArray text = "2026;S1;ok\r\nother line\r\n2026;S1;again\r\nS1 last\r\n";
        // This line has 1504 bytes. The first 1023 are all x and do not match; the remaining piece
        // is 477 x followed by the key and the line end.
        text += QByteArray(1500, 'x') + "S1\r\n";
        const QString path = writeFile("history.csv", text);
        CFile file;
        const QStringList lines = file.FindLoggerInHistory(path, "S1");
        // Five lines go in and only "other line" drops out. The key may stand anywhere in a line,
        // and line ends stay in the results.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0), QString("2026;S1;ok\r\n"));
        QCOMPARE(lines.at(2), QString("S1 last\r\n"));
        // The long line is read in pieces of 1023 bytes; only the piece holding the key counts.
        QCOMPARE(lines.at(3), QString(1500 - 1023, 'x') + "S1\r\n");
        QVERIFY(file.FindLoggerInHistory(path, "s1").isEmpty());
        QVERIFY(file.FindLoggerInHistory(testkit::root() + "/none.csv", "S1").isEmpty());
    }

    void saveStrAndFile2String()
    {
        CFile file;
        const QString path = testkit::root() + "/str.txt";
        QVERIFY(file.SaveStr2File(path, QString("first version")));
        // The shorter text must fully replace "first version". What follows the NUL does not come
        // back; nul.bin below, written without SaveStr2File(), shows that reading alone already
        // stops there.
        QVERIFY(file.SaveStr2File(path, QString("abc") + QChar(0) + "def"));
        QCOMPARE(file.File2String(path), QString("abc"));
        // A null string reports failure but still wipes the old text, so a false return does not
        // mean the file was left as it was.
        QVERIFY(!file.SaveStr2File(path, QString()));
        QCOMPARE(QFileInfo(path).size(), 0);
        QVERIFY(!file.SaveStr2File(testkit::root() + "/no/folder/x.txt", "text"));
        writeFile("nul.bin", QByteArray("abc\0def", 7));
        QCOMPARE(file.File2String(testkit::root() + "/nul.bin"), QString("abc"));
        QCOMPARE(file.File2String(testkit::root() + "/none.bin"), QString());
    }

    void datedLog()
    {
        CMainApp app;
        // Neither folder level is created here, so the first log call has to make both.
        app.logPath = testkit::root() + "/logs/deeper";
        QVERIFY(app.file->AddStrToLog("first\n"));
        QVERIFY(app.file->AddStrToLogNoDate("second\n"));
        const QString path = app.logPath + "/Brelvana-" + QDate::currentDate().toString("yyMMdd") + ".txt";
        QCOMPARE(app.file->LogFilePath(), path);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
        QVERIFY(QRegularExpression("^\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d - first$").match(lines.at(0)).hasMatch());
        QCOMPARE(lines.at(1), QString("second"));
        // One file per day, named and stamped by the program's clock.
        Clock::pin(QDateTime(QDate(2027, 3, 4), QTime(5, 6, 7)));
        QVERIFY(app.file->AddStrToLog("pinned\n"));
        QFile pinned(app.logPath + "/Brelvana-270304.txt");
        QVERIFY(pinned.open(QIODevice::ReadOnly));
        QCOMPARE(pinned.readAll(), QByteArray("27/03/04 05:06:07 - pinned\n"));
        Clock::unpin();
        // A folder that cannot be created.
        writeFile("plainfile", "x");
        // A regular file stands where a parent folder is needed, so the path cannot be made and
        // the call must return false.
        app.logPath = testkit::root() + "/plainfile/sub";
        QVERIFY(!app.file->AddStrToLog("lost\n"));
    }

    void renameVtdFile()
    {
        QByteArray image(400, '\0');
        image.replace(164, 7, "v7LcdMu");
        // The name field covers 164 to 180 and the serial starts right behind it at 181, so a name
        // over 17 bytes would run into the serial.
        image.replace(181, 8, "OLDSERIA");
        const QString source = writeFile("rename/OLDSERIA_20260101_120000.vtd", image);
        const QString out = testkit::root() + "/renamed";
        QDir().mkpath(out);
        CFile file;
        // The part of the file name before the first underscore is swapped for the new serial, and
        // the date and time stay. The source must survive, since the calls below copy it again.
        QVERIFY(file.RenameVtdFile(source, out, "NEW1", "v7Lcd"));
        QFile f(out + "/NEW1_20260101_120000.vtd");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray data = f.readAll();
        // Only the bytes given are written, with no padding or terminator: NEW1 over OLDSERIA
        // leaves ERIA. Likewise v7Lcd over v7LcdMu leaves the old Mu, so the name reads as before.
        QCOMPARE(data.mid(181, 8), QByteArray("NEW1ERIA"));
        QCOMPARE(data.mid(164, 7), QByteArray("v7LcdMu"));
        // A long name stays inside its field and leaves the serial alone.
        QVERIFY(file.RenameVtdFile(source, out, "NEW2", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
        QFile g(out + "/NEW2_20260101_120000.vtd");
        QVERIFY(g.open(QIODevice::ReadOnly));
        const QByteArray data2 = g.readAll();
        QCOMPARE(data2.mid(164, 17), QByteArray("ABCDEFGHIJKLMNOPQ"));
        QCOMPARE(data2.mid(181, 4), QByteArray("NEW2"));
        // A serial cannot lead the copy out of its folder.
        QVERIFY(file.RenameVtdFile(source, out, "../escape", "v7"));
        QVERIFY(QFile::exists(out + "/.._escape_20260101_120000.vtd"));
        QVERIFY(!file.RenameVtdFile(testkit::root() + "/none.vtd", out, "S", "v7"));
    }

    void renameVtdFileOfAShortFile()
    {
        // The fields lie past the end of a cut-off recording: the gap is zero-filled,
        // never whatever the memory held.
        const QString source = writeFile("short/OLD_1.vtd", QByteArray(10, '\x11'));
        const QString out = testkit::root() + "/renamed-short";
        QDir().mkpath(out);
        CFile file;
        // The buffer is freed at the end of each round, so from the second round on the call may
        // be handed memory full of 0x5A. Those rounds also write over the copy left by the one
        // before.
        for (int round = 0; round < 20; ++round) {
            QByteArray dirty(4096, '\x5A');  // leaves non-zero bytes in freed memory
            dirty.detach();
            QVERIFY(file.RenameVtdFile(source, out, "NEW", "v7Lcd"));
            QFile f(out + "/NEW_1.vtd");
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray data = f.readAll();
            // The serial starts at 181 and has 3 bytes, so the copy ends at 184. Before it come
            // the 10 original bytes, 154 zeros up to 164, 5 name bytes and 12 zeros.
            QCOMPARE(data.size(), 184);
            QCOMPARE(data.left(10), QByteArray(10, '\x11'));
            QCOMPARE(data.mid(10, 154), QByteArray(154, '\0'));
            QCOMPARE(data.mid(164, 5), QByteArray("v7Lcd"));
            QCOMPARE(data.mid(169, 12), QByteArray(12, '\0'));
            QCOMPARE(data.mid(181), QByteArray("NEW"));
        }
    }

    void safeFileName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("serial") << "1M2412345" << "1M2412345";
        QTest::newRow("description") << "Fridge 3 - Lab (B)" << "Fridge 3 - Lab (B)";
        QTest::newRow("accents") << "Réfrigérateur été" << "Réfrigérateur été";
        QTest::newRow("hidden name") << ".hidden" << ".hidden";
        QTest::newRow("empty") << "" << "";
        // A name made only of dots has each dot replaced, since "." and ".." mean folders. In
        // other names the dots stay, so "../../x" loses just its slashes and becomes ".._.._x".
        QTest::newRow("parent") << ".." << "__";
        QTest::newRow("self") << "." << "_";
        QTest::newRow("dots") << "..." << "___";
        QTest::newRow("traversal") << "../../x" << ".._.._x";
        QTest::newRow("slash") << "a/b" << "a_b";
        QTest::newRow("backslash") << "a\\b" << "a_b";
        QTest::newRow("absolute") << "/etc/passwd" << "_etc_passwd";
        // Each bad character becomes one underscore, so the length is kept: CR and LF give two.
        QTest::newRow("newline") << "a\r\nb" << "a__b";
        QTest::newRow("tab and NUL") << QString("a\tb") + QChar(0) << "a_b_";
        QTest::newRow("delete") << QString("a") + QChar(0x7F) << "a_";
        QTest::newRow("C1 control") << QString("a") + QChar(0x85) << "a_";
    }
    void safeFileName()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(CFile::SafeFileName(text), expected);
    }
};
// The class uses Q_OBJECT inside a .cpp file, so the generated .moc has to be included after its
// definition.
BRELVANA_TEST(TestFileHelpers)
#include "tst_filehelpers.moc"
