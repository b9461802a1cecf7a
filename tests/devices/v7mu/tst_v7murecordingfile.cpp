/*
 * Checks that a Cv7Mu recording survives the trip to a file on the computer and back, and that
 * loading refuses or repairs damaged content. The round trips fill one object through
 * setRecording, save it or patch its image bytes by hand, and load the result into a fresh object,
 * so that nothing but the file carries data across. The agreed layout is a 784-byte image, 0xFF
 * filler up to byte 1024, big-endian words, then a QDataStream trailer holding download time and
 * comment. Byte offsets used here must move together with the image structure.
 */
#include "brelvanatest.h"
#include "cv7mu.h"
#include "filebytes.h"
#include "imagebuilder.h"
#include "imagetext.h"

#include <QDataStream>

namespace {
// Bit24 goes with one word per record and Bit26 with two, which is why 200 words make 100 records
// in the window test.
constexpr quint32 Bit6 = 0x40u, Bit24 = 0x01000000u, Bit26 = 0x04000000u;

// The high byte goes first whatever the host's byte order: 0x0102 becomes 01 02. Image fields
// differ, as their low byte comes first.
QByteArray bigEndian(const QVector<quint16>& words)
{
    QByteArray out;
    for (quint16 w : words)
        out.append(char(w >> 8)).append(char(w & 0xFF));
    return out;
}

// A recording as a logger volume would give it: header, words, 0xFF beyond.
void setRecording(Cv7Mu& d, const QString& model, quint32 status, const QVector<quint16>& words, int spare = 16)
{
    // Comes before the assignments below, so that the fixed serial, status, interval and times
    // stand whatever it puts into the image.
    d.PopulateNewLog(model);
    WriteImageText(d.image.strSerial, "C1234567");
    d.image.status = status;
    d.image.interval = 60;
    // Both times are fixed and do not follow from the number of words: 100 records at 60 s would
    // end at 12:39, not 13:00.
    d.image.recStartRtcc = d.DateTimeControl2Rtcc(QDateTime(QDate(2024, 6, 1), QTime(12, 0, 0)));
    d.image.recStopRtcc = d.DateTimeControl2Rtcc(QDateTime(QDate(2024, 6, 1), QTime(13, 0, 0)));
    // Counts words, not records, so a recording with two words per record has twice its record
    // number here.
    d.image.nbRec = quint16(words.size());
    // The image lives apart from rawData, so the first 1024 bytes here are only a placeholder that
    // puts the words at their usual offset.
    d.rawData = QByteArray(1024, char(0xFF)) + bigEndian(words) + QByteArray(2 * spare, char(0xFF));
}

QString file(const QString& name)
{
    return testkit::root() + "/" + name;
}
}  // namespace

// The multi-use recording file on the computer: layout, trailer, repairs, window.
class TestV7MuRecordingFile : public QObject
{
    Q_OBJECT
private slots:
    // A written file against one built by hand.
    void writtenBytes()
    {
        Cv7Mu d;
        setRecording(d, "v7Mu", Bit24 | Bit6, {0x0100, 0x0200, 0x0300});
        d.downloadDateTime = QDateTime(QDate(2024, 6, 2), QTime(8, 0, 0), Qt::UTC);
        d.comment = "after transport";
        QVERIFY(d.SaveLoggerFile(file("a.vtd")));
        QByteArray expected(reinterpret_cast<const char*>(&d.image), 784);
        // The 16 spare 0xFFFF words of rawData must not reach the file: the trailer starts right
        // after the three counted words.
        expected += QByteArray(240, char(0xFF)) + QByteArray::fromHex("010002000300");
        QByteArray trailer;
        QDataStream s(&trailer, QIODevice::WriteOnly);
        // The stream version is fixed because QDataStream may encode the same types differently
        // under another one, and the bytes are compared exactly.
        s.setVersion(QDataStream::Qt_5_15);
        s << d.downloadDateTime << QString("after transport");
        QCOMPARE(readFile(file("a.vtd")).toHex(), (expected + trailer).toHex());
        QCOMPARE(d.pcFilePath, file("a.vtd"));
    }

    void emptyCommentAndNoDownloadTime()
    {
        Cv7Mu d;
        setRecording(d, "v7Mu", Bit24, {});
        QVERIFY(d.SaveLoggerFile(file("new.vtd")));
        const QByteArray bytes = readFile(file("new.vtd"));
        QVERIFY(bytes.endsWith(QByteArray::fromHex("0000000100")));
        Cv7Mu e;
        // Both fields start with leftovers, so the test fails if loading keeps old values instead
        // of clearing them.
        e.comment = "stale";
        e.downloadDateTime = QDateTime::currentDateTime();
        QVERIFY(e.LoadLoggerFile(file("new.vtd")));
        QVERIFY(e.comment.isEmpty());
        QVERIFY(!e.downloadDateTime.isValid());
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        Cv7Mu d;
        // Four words need 8 bytes after the header; the row that is cut at 1024 + 6 holds only
        // three of them.
        setRecording(d, "v7Mu", Bit24, {1, 2, 3, 4});
        QByteArray good(reinterpret_cast<const char*>(&d.image), 784);
        good += QByteArray(240, char(0xFF)) + bigEndian({1, 2, 3, 4});
        QByteArray otherType = good;
        otherType[1] = 0x12;
        QTest::newRow("another logger type") << otherType;
        QTest::newRow("words cut short") << good.left(1024 + 6);
        QTest::newRow("shorter than the image") << good.left(500);
    }
    void refused()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(writeFile(file("x.vtd"), bytes));
        Cv7Mu d;
        // A different model from the one in the files, so that even a partly copied image would
        // show in the comparison after the refused load.
        d.PopulateNewLog("v7MuH");
        const QByteArray before(reinterpret_cast<const char*>(&d.image), 784);
        QVERIFY(!d.LoadLoggerFile(file("x.vtd")));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&d.image), 784), before);
        QVERIFY(!d.LoadLoggerFile(file("missing.vtd")));
    }

    void badTrailer()
    {
        Cv7Mu d;
        setRecording(d, "v7Mu", Bit24, {1, 2, 3, 4, 5}, 0);
        QByteArray bytes(reinterpret_cast<const char*>(&d.image), 784);
        // Four bytes are too few for a stored date and time. The words are complete, so the load
        // still succeeds and only download time and comment end up unset.
        bytes += QByteArray(240, char(0xFF)) + bigEndian({1, 2, 3, 4, 5}) + QByteArray::fromHex("00000000");
        QVERIFY(writeFile(file("bad.vtd"), bytes));
        Cv7Mu e;
        QVERIFY(e.LoadLoggerFile(file("bad.vtd")));
        QVERIFY(!e.downloadDateTime.isValid());
        QVERIFY(e.comment.isEmpty());
    }

    // The logger stopped counting at 2 although it recorded 500 words.
    void recordCountRepair()
    {
        QVector<quint16> words;
        for (int i = 0; i < 500; ++i)
            words << quint16(2000 + i % 7);
        Cv7Mu d;
        setRecording(d, "v7Mu", Bit24 | Bit6, words);
        QByteArray bytes(reinterpret_cast<const char*>(&d.image), 784);
        // The count sits at bytes 64 and 65, low byte first. 500 is stored as F4 01, and 02 00
        // replaces it.
        bytes[64] = 2;
        bytes[65] = 0;
        bytes += QByteArray(240, char(0xFF)) + bigEndian(words) + QByteArray(2, char(0xFF));
        QVERIFY(writeFile(file("short.vtd"), bytes));
        Cv7Mu e;
        QVERIFY(e.LoadLoggerFile(file("short.vtd")));
        QCOMPARE(int(e.image.nbRec), 500);
        QCOMPARE(int(e.nbRecWhole), 500);
        // Loading only marks the alarms and statistics as outdated; FillData recomputes them and
        // clears the flag.
        QVERIFY(e.flagRecalcAlarms);
        // Zeroed so that the 2006 below can only come from the recalculation: the words are 2000 +
        // i % 7, so 2006 is the highest.
        e.image.intTemp.max = 0;
        loggerStruct log;
        e.CopyV7Mu2Log(&log);
        e.FillData(&log, false);
        QVERIFY(!e.flagRecalcAlarms);
        QCOMPARE(log.yData[0].size(), 500);
        QCOMPARE(int(e.image.intTemp.max), 2006);
    }

    // A short recording saved by this program reads back as it was.
    void shortSavedRecordingKept_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("commentText");
        // With so few words the trailer follows almost at once. The count repair must not take its
        // bytes for further records.
        QTest::newRow("1 record, no comment") << 1 << "";
        QTest::newRow("2 records, comment") << 2 << "checked";
        QTest::newRow("3 records, no comment") << 3 << "";
    }
    void shortSavedRecordingKept()
    {
        QFETCH(int, records);
        QFETCH(QString, commentText);
        QVector<quint16> words;
        for (int i = 0; i < records; ++i)
            words << quint16(1000 + i);
        Cv7Mu d;
        setRecording(d, "v7Mu", Bit24 | Bit6, words);
        d.comment = commentText;
        d.downloadDateTime = QDateTime(QDate(2024, 6, 2), QTime(8, 0, 0));
        QVERIFY(d.SaveLoggerFile(file("s.vtd")));
        Cv7Mu e;
        QVERIFY(e.LoadLoggerFile(file("s.vtd")));
        QCOMPARE(int(e.image.nbRec), records);
        QCOMPARE(e.comment, commentText);
        QCOMPARE(e.downloadDateTime, d.downloadDateTime);
        // Saved again: the same words and trailer, nothing gained.
        QVERIFY(e.SaveLoggerFile(file("t.vtd")));
        // The comparison starts behind the image and so covers the filler, words and trailer;
        // words gained from the trailer would lengthen the second file.
        QCOMPARE(readFile(file("t.vtd")).mid(784), readFile(file("s.vtd")).mid(784));
    }

    void window()
    {
        QVector<quint16> words;
        // Each record is a pair: a first word that rises by one per record, so its value tells
        // which record was read, and a constant second word.
        for (int i = 0; i < 100; ++i)
            words << quint16(2000 + i) << quint16(5000);
        Cv7Mu d;
        setRecording(d, "v7MuH", Bit26 | Bit6, words);
        const QDateTime start = d.Rtcc2DateTimeControl(d.image.recStartRtcc);
        d.image.status2 = 1;
        // Both ends belong to the window: records 10 to 19 are ten records.
        d.image.reassessmentStart = 10;
        d.image.reassessmentEnd = 19;
        // These three describe the recording before trimming and are what saving relies on. This
        // object was never loaded from a file, so the test sets them itself.
        d.nbRecWhole = 200;
        d.recStartWhole = start;
        d.recStopWhole = d.Rtcc2DateTimeControl(d.image.recStopRtcc);
        QVERIFY(d.SaveLoggerFile(file("w.vtd")));

        Cv7Mu e;
        QVERIFY(e.LoadLoggerFile(file("w.vtd")));
        // Ten records of two words.
        QCOMPARE(int(e.image.nbRec), 20);
        QCOMPARE(int(e.nbRecWhole), 200);
        // Record 10 at 60 s per record begins 600 s after the start, and the last of the ten comes
        // nine intervals later, at 12:19.
        QCOMPARE(e.Rtcc2DateTimeControl(e.image.recStartRtcc), start.addSecs(600));
        QCOMPARE(e.Rtcc2DateTimeControl(e.image.recStopRtcc), start.addSecs(600 + 9 * 60));
        loggerStruct log;
        e.CopyV7Mu2Log(&log);
        e.FillData(&log, false);
        QCOMPARE(log.yData[0].size(), 10);
        // Record 10 holds the word 2010, in hundredths of a degree.
        QCOMPARE(log.yData[0][0], 20.10);

        // Saving writes the whole recording, and the image in memory stays trimmed.
        QVERIFY(e.SaveLoggerFile(file("w2.vtd")));
        const QByteArray first = readFile(file("w.vtd")), again = readFile(file("w2.vtd"));
        // These 18 bytes are two times of 8 bytes and the 2-byte count. They must be those of the
        // whole recording, although the loaded image holds the trimmed ones.
        QCOMPARE(again.mid(48, 18).toHex(), first.mid(48, 18).toHex());  // start, stop, count
        QCOMPARE(again.mid(756, 8).toHex(), first.mid(756, 8).toHex());  // the window
        QCOMPARE(again.mid(784), first.mid(784));
        QCOMPARE(int(e.image.nbRec), 20);
        // Read once more after saving, since a save that left the whole count behind would give
        // 100 values.
        e.FillData(&log, false);
        QCOMPARE(log.yData[0].size(), 10);

        Cv7Mu whole;
        // With true as second argument the window stays recorded in the image but is not applied.
        QVERIFY(whole.LoadLoggerFile(file("w.vtd"), true));
        QCOMPARE(int(whole.image.nbRec), 200);
        QCOMPARE(quint32(whole.image.status2), 1u);
    }

    void windowDropped_data()
    {
        QTest::addColumn<quint32>("status2");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        // An unusable range with status2 at 1 gets its end reset to 0, while a status2 of 3 is
        // itself cleared. In each case all 60 words remain.
        QTest::newRow("start equals end") << 1u << 10 << 10;
        QTest::newRow("end 0") << 1u << 0 << 0;
        QTest::newRow("start 0xFFFF") << 1u << 0xFFFF << 20;
        QTest::newRow("status2 3") << 3u << 10 << 19;
    }
    void windowDropped()
    {
        QFETCH(quint32, status2);
        QFETCH(int, start);
        QFETCH(int, end);
        QVector<quint16> words(60, 0x0100);
        Cv7Mu d;
        setRecording(d, "v7Mu", Bit24 | Bit6, words);
        ImageBuilder image(QByteArray(reinterpret_cast<const char*>(&d.image), 784));
        // Patched straight into the image bytes: status2 takes four bytes at 756, then start and
        // end take two each. The int columns narrow to 16 bits here.
        image.u32(756, status2).u16(760, quint16(start)).u16(762, quint16(end));
        const QByteArray bytes = image.bytes() + QByteArray(240, char(0xFF)) + bigEndian(words);
        QVERIFY(writeFile(file("d.vtd"), bytes));
        Cv7Mu e;
        QVERIFY(e.LoadLoggerFile(file("d.vtd")));
        QCOMPARE(int(e.image.nbRec), 60);
        if (status2 == 3u)
            QCOMPARE(quint32(e.image.status2), 0u);
        else
            QCOMPARE(int(e.image.reassessmentEnd), 0);
    }

    void repairsOnLoad()
    {
        Cv7Mu d;
        setRecording(d, "v7Mu", Bit24 | Bit6, {1, 2, 3, 4});
        // Each odd value below has its own repair on load: the LS prefix turns into 1M, a leading
        // 0xFF empties the description, a graph height of 0 becomes 312, and the battery
        // percentage is worked out from resistance and voltage.
        WriteImageText(d.image.strSerial, "LS123456");
        d.image.strDeviceDescription[0] = char(0xFF);
        d.image.pdf.graphHeight = 0;
        d.image.battResistance = 595;
        d.image.vBatt = 300;
        QVERIFY(d.SaveLoggerFile(file("r.vtd")));
        Cv7Mu e;
        QVERIFY(e.LoadLoggerFile(file("r.vtd")));
        QCOMPARE(e.Serial(), QString("1M123456"));
        QCOMPARE(int(e.image.strDeviceDescription[0]), 0);
        QCOMPARE(int(e.image.pdf.graphHeight), 312);
        QCOMPARE(int(e.image.battPercent), 100);
    }
};
BRELVANA_TEST(TestV7MuRecordingFile)
#include "tst_v7murecordingfile.moc"
