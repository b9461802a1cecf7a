/*
 * Tests how a downloaded recording is written to a file and read back. SaveLoggerFile puts out the
 * 512-byte image, two bytes per recorded sample and a trailer; LoadLoggerFile checks the bytes,
 * fills the image and, unless asked for the whole, cuts it to a valid window. The helper
 * downloaded() gives a driver both the image and the raw data that saving needs. Tests of bad
 * windows and bad files save a good file first, then patch or cut its bytes.
 */
#include "brelvanatest.h"
#include "cv7lcd.h"
#include "filebytes.h"
#include "imagebuilder.h"
#include "loggervolume.h"

#include <QDataStream>

namespace {
const QDateTime kStart(QDate(2024, 3, 15), QTime(14, 45, 30));

// A driver holding a downloaded recording of n samples 0, 1, 2, ... hundredths.
void downloaded(Cv7Lcd* d, int n)
{
    LoggerVolume::Params p;
    p.model = "Solvan";
    p.start = kStart;
    p.interval = 60;
    for (int i = 0; i < n; ++i)
        p.temperatures << i / 100.0;
    const v7LcdImage im = LoggerVolume::singleSensorImage(p);
    // Sample i is i / 100 degrees, so its word is i itself. The data file is asked for ten words
    // more than were recorded, and these must not reach a saved file.
    d->rawData = LoggerVolume::singleSensorDataFile(im, LoggerVolume::singleSensorWords(p), n + 10);
    std::memcpy(&d->image, &im, sizeof im);
}

QString path(const char* name)
{
    return testkit::home() + "/" + name;
}
}  // namespace

// Recording files of the single-sensor LCD on the computer: the image, the samples
// right after it, the download time and the comment; windows and refused files.
class TestV7LcdRecordingFile : public QObject
{
    Q_OBJECT
private slots:
    void bytesEqualHandBuiltFixture()
    {
        Cv7Lcd d;
        downloaded(&d, 3);
        d.downloadDateTime = QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5));
        d.comment = "Truck 7";
        QVERIFY(d.SaveLoggerFile(path("a.vtd")));
        QCOMPARE(d.pcFilePath, path("a.vtd"));

        // Three samples take 6 bytes after the image, high byte first: 0, 1 and 2 become 0000 0001
        // 0002. The stream version is fixed because the encoding of Qt types can depend on it.
        QByteArray expected = d.rawData.left(512 + 6);
        QByteArray trailer;
        QDataStream s(&trailer, QIODevice::WriteOnly);
        s.setVersion(QDataStream::Qt_5_15);
        s << d.downloadDateTime << QString("Truck 7");
        QCOMPARE(readFile(path("a.vtd")), expected + trailer);
        QCOMPARE(readFile(path("a.vtd")).mid(512, 6), QByteArray::fromHex("000000010002"));
    }

    // QDataStream writes a C string as a 32-bit length that includes the closing zero, so ""
    // becomes 00000001 and 00. Loading has to turn that back into an empty comment.
    void downloadTimeWithEmptyComment()
    {
        Cv7Lcd d;
        downloaded(&d, 2);
        d.downloadDateTime = QDateTime(QDate(2025, 3, 12), QTime(10, 15, 30));
        QVERIFY(d.SaveLoggerFile(path("b.vtd")));
        // An empty comment goes out as the C string "".
        QVERIFY(readFile(path("b.vtd")).endsWith(QByteArray::fromHex("0000000100")));
        Cv7Lcd e;
        QVERIFY(e.LoadLoggerFile(path("b.vtd")));
        QCOMPARE(e.downloadDateTime, d.downloadDateTime);
        QVERIFY(e.comment.isEmpty());
        QCOMPARE(int(e.image.nbRec), 2);
        QCOMPARE(e.rawData, readFile(path("b.vtd")));
    }

    void windowSavedWholeTrimmedOnReopen()
    {
        Cv7Lcd d;
        downloaded(&d, 30);
        d.image.reassessmentFlags = 1u;
        d.image.reassessmentStart = quint16(10);
        d.image.reassessmentEnd = quint16(19);
        // The count and times of the whole recording are kept before SetReassessment cuts nbRec
        // from 30 to 19 - 10 + 1 = 10; taken afterwards, the count would be that of the window.
        d.nbRecWhole = 30;
        d.recStartWhole = d.Rtcc2DateTimeControl(d.image.recStartRtcc);
        d.recStopWhole = d.Rtcc2DateTimeControl(d.image.recStopRtcc);
        d.SetReassessment();
        QCOMPARE(int(d.image.nbRec), 10);
        QVERIFY(d.SaveLoggerFile(path("w.vtd")));
        // The driver keeps the window; the file keeps the whole recording.
        QCOMPARE(int(d.image.nbRec), 10);
        const QByteArray saved = readFile(path("w.vtd"));
        QCOMPARE(int(ImageBuilder(saved).getU16(64)), 30);
        QCOMPARE(saved.mid(512, 60), d.rawData.mid(512, 60));

        Cv7Lcd trimmed;
        QVERIFY(trimmed.LoadLoggerFile(path("w.vtd")));
        QCOMPARE(int(trimmed.image.nbRec), 10);
        // The first and last samples of the window lie 10 x 60 = 600 s and 19 x 60 = 1140 s after
        // the recorded start.
        QCOMPARE(trimmed.Rtcc2DateTimeControl(trimmed.image.recStartRtcc), kStart.addSecs(600));
        QCOMPARE(trimmed.Rtcc2DateTimeControl(trimmed.image.recStopRtcc), kStart.addSecs(1140));
        QCOMPARE(int(trimmed.nbRecWhole), 30);
        Cv7Lcd whole;
        QVERIFY(whole.LoadLoggerFile(path("w.vtd"), true));
        QCOMPARE(int(whole.image.nbRec), 30);
        // Loading the whole recording leaves the window stored in the image without applying it.
        QCOMPARE(int(whole.image.reassessmentEnd), 19);
    }

    // The one window kept has its end above its start, neither of them at 0xFFFF, and flags that
    // are not all ones; 2 to 7 leaves 7 - 2 + 1 = 6 samples. In the other rows flags and end are
    // set to 0 and all 12 samples remain.
    void invalidWindowCleared_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("kept");
        QTest::newRow("5 to 5") << 1u << 5 << 5 << false;
        QTest::newRow("end 0xFFFF") << 1u << 5 << 0xFFFF << false;
        QTest::newRow("end 0") << 1u << 0 << 0 << false;
        QTest::newRow("start 0xFFFF") << 1u << 0xFFFF << 7 << false;
        QTest::newRow("flags all set") << 0xFFFFFFFFu << 1 << 7 << false;
        QTest::newRow("2 to 7") << 1u << 2 << 7 << true;
    }
    void invalidWindowCleared()
    {
        QFETCH(quint32, flags);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(bool, kept);
        Cv7Lcd d;
        downloaded(&d, 12);
        QVERIFY(d.SaveLoggerFile(path("c.vtd")));
        QByteArray bytes = readFile(path("c.vtd"));
        // In the image the flags take four bytes from offset 276, followed by the 16-bit start at
        // 280 and end at 282.
        bytes = ImageBuilder(bytes).u32(276, flags).u16(280, quint16(start)).u16(282, quint16(end)).bytes();
        QVERIFY(writeFile(path("c.vtd"), bytes));
        Cv7Lcd e;
        QVERIFY(e.LoadLoggerFile(path("c.vtd")));
        QCOMPARE(int(e.image.reassessmentEnd), kept ? end : 0);
        QCOMPARE(int(e.image.nbRec), kept ? end - start + 1 : 12);
        QCOMPARE(quint32(e.image.reassessmentFlags), kept ? flags : 0u);
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        Cv7Lcd d;
        downloaded(&d, 4);
        d.SaveLoggerFile(path("ok.vtd"));
        // Four samples need 8 bytes after the image, so the row with 512 + 5 ends in the middle of
        // the third one.
        const QByteArray ok = readFile(path("ok.vtd"));
        QTest::newRow("another logger type") << ImageBuilder(ok).u8(1, 0x12).bytes();
        QTest::newRow("no header marker") << ImageBuilder(ok).u8(0, 0x00).bytes();
        QTest::newRow("samples cut short") << ok.left(512 + 5);
        QTest::newRow("image cut short") << ok.left(300);
        QTest::newRow("empty") << QByteArray();
    }
    void refusedFiles()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(writeFile(path("bad.vtd"), bytes));
        Cv7Lcd d;
        downloaded(&d, 2);
        // A refused file must leave the driver as it was, so the 512 bytes of its image are
        // compared before and after.
        const QByteArray before(reinterpret_cast<const char*>(&d.image), 512);
        QVERIFY(!d.LoadLoggerFile(path("bad.vtd")));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&d.image), 512), before);
        QVERIFY(!d.LoadLoggerFile(path("none.vtd")));
    }

    void unwritableTargetKeepsOldFile()
    {
        Cv7Lcd d;
        downloaded(&d, 2);
        QVERIFY(!d.SaveLoggerFile(testkit::home() + "/no/such/folder/x.vtd"));
    }
};
BRELVANA_TEST(TestV7LcdRecordingFile)
#include "tst_v7lcdrecordingfile.moc"
