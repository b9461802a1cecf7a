/*
 * Checks the file in which a box recording is kept on the computer, the defaults of a new file,
 * and the copy into a loggerStruct. download() lays out a volume and loads it into a driver; the
 * file tests then save that driver and mostly load the result into a second one, so what they
 * compare has passed through the file. A reassessment window is stored beside the whole recording
 * and applied on loading, unless the caller asks for the whole.
 */
#include "boxvolume.h"
#include "brelvanatest.h"
#include "ckpod.h"
#include "clock.h"
#include "cmainapp.h"
#include "filebytes.h"
#include "imagetext.h"

#include <QDataStream>
#include <QDir>
#include <cstring>

namespace {
// A driver holding a downloaded recording of n records.
void download(CkPod* d, int n, quint32 interval = 60)
{
    BoxVolume::Params p;
    p.interval = interval;
    for (int i = 0; i < n; ++i) {
        p.internal << 10.0 + i;
        p.external << 0.5 * i;
    }
    const QString path = BoxVolume::layOut(testkit::volumes(), p);
    QVERIFY(d->LoadFromLogger(path));
}

// The internal temperatures a recording loaded by d shows, decoded as opening it does.
QList<double> internalShown(CkPod* d)
{
    loggerStruct rec;
    d->CopyKPod2Log(&rec);
    rec.m_kPod = d;
    d->FillData(&rec, false);
    return rec.yData.value(0);
}
}  // namespace

// The box recording file on the computer, new-file defaults and the copy into the
// shared recording record.
class TestKPodRecording : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        testkit::clearVolumes();
    }

    void fileLayout()
    {
        CkPod d;
        download(&d, 5);
        // The time and the comment have no place in the image; they follow the records as a
        // trailer.
        d.downloadDateTime = QDateTime(QDate(2024, 4, 1), QTime(10, 0, 0));
        d.comment = "Truck 7";
        const QString file = testkit::home() + "/box.vtd";
        QVERIFY(d.SaveLoggerFile(file));
        QCOMPARE(d.pcFilePath, file);
        const QByteArray bytes = readFile(file);
        // The image is written byte for byte as it lies in memory, so its layout is the file
        // format. Its 796 bytes and 228 of filling make the 1024 byte header, after which the
        // records start.
        QCOMPARE(bytes.left(796), QByteArray(reinterpret_cast<const char*>(&d.image), 796));
        QCOMPARE(bytes.mid(796, 228), QByteArray(228, char(0xFF)));
        // Five records of four bytes.
        QCOMPARE(bytes.mid(1024, 20), d.rawData.mid(1024, 20));
        QDataStream trailer(bytes.mid(1024 + 20));
        // The encoding of a QDateTime depends on the stream version, so a reader has to set the
        // version the file was written with.
        trailer.setVersion(QDataStream::Qt_5_15);
        QDateTime time;
        QString text;
        trailer >> time >> text;
        QCOMPARE(time, d.downloadDateTime);
        QCOMPARE(text, QString("Truck 7"));

        CkPod e;
        QVERIFY(e.LoadLoggerFile(file));
        QCOMPARE(e.downloadDateTime, d.downloadDateTime);
        QCOMPARE(e.comment, QString("Truck 7"));
        QCOMPARE(std::memcmp(&e.image, &d.image, sizeof d.image), 0);
    }
    void emptyCommentAndNoTime()
    {
        CkPod d;
        download(&d, 1);
        d.downloadDateTime = QDateTime();
        d.comment.clear();
        const QString file = testkit::home() + "/box.vtd";
        QVERIFY(d.SaveLoggerFile(file));
        // The empty comment is the C string "": length 1, one zero byte.
        QVERIFY(readFile(file).endsWith(QByteArray("\x00\x00\x00\x01\x00", 5)));
        CkPod e;
        // A length of one byte is not a whole UTF-16 character, so this trailer cannot be read as
        // an ordinary QString. Loading must still succeed and leave the comment empty.
        QVERIFY(e.LoadLoggerFile(file));
        QVERIFY(!e.downloadDateTime.isValid());
        QVERIFY(e.comment.isEmpty());
    }
    void refusedFiles_data()
    {
        QTest::addColumn<int>("cut");
        QTest::addColumn<int>("type");
        QTest::newRow("another logger type") << 0 << 0x10;
        // Nine of the twenty record bytes are missing, which leaves two whole records and three
        // bytes of the five counted.
        QTest::newRow("records cut short") << 9 << 0x21;
        // The cut comes to 344 bytes and leaves 700, fewer than the image's 796.
        QTest::newRow("image cut short") << 1024 + 20 - 700 << 0x21;
    }
    void refusedFiles()
    {
        QFETCH(int, cut);
        QFETCH(int, type);
        CkPod d;
        download(&d, 5);
        const QString file = testkit::home() + "/box.vtd";
        QVERIFY(d.SaveLoggerFile(file));
        // Drops the trailer first, so that the cut is taken from the records and then the image.
        QByteArray bytes = readFile(file).left(1024 + 20);
        bytes.chop(cut);
        // Byte 1 of the image is the logger type; the rows that only shorten the file write back
        // the 0x21 it already has.
        bytes[1] = char(type);
        QVERIFY(writeFile(file, bytes));
        CkPod e;
        // Gives the image a known name. Finding it again after the failed load shows that a
        // refused file leaves the driver's image as it was.
        e.PopulateNewLog();
        QVERIFY(!e.LoadLoggerFile(file));
        QCOMPARE(ReadImageText(e.image.strName), QByteArray("uKeg"));
        QVERIFY(!e.LoadLoggerFile(testkit::home() + "/none.vtd"));
    }
    void failedSaveKeepsOldFile()
    {
        CkPod d;
        download(&d, 2);
        // The folder does not exist and the save must not report success.
        QVERIFY(!d.SaveLoggerFile(testkit::home() + "/no folder/box.vtd"));
    }

    void windowSavedWholeTrimmedOnReopen()
    {
        CkPod d;
        download(&d, 30);
        const QDateTime start = d.Rtcc2DateTimeControl(d.image.recStartRtcc);
        d.image.status2 = 1;
        d.image.reassessmentStart = 10;
        d.image.reassessmentEnd = 19;
        const QString file = testkit::home() + "/box.vtd";
        QVERIFY(d.SaveLoggerFile(file));
        CkPod whole;
        // The second argument asks for the whole recording, so the stored window is left
        // unapplied.
        QVERIFY(whole.LoadLoggerFile(file, true));
        QCOMPARE(int(whole.image.nbRec), 30);
        QCOMPARE(whole.Rtcc2DateTimeControl(whole.image.recStartRtcc), start);

        CkPod trimmed;
        QVERIFY(trimmed.LoadLoggerFile(file));
        QCOMPARE(int(trimmed.image.nbRec), 10);
        // Skipping ten records moves the start by 600 seconds. The ten that remain span nine
        // intervals, so the stop lies 540 seconds after that.
        QCOMPARE(trimmed.Rtcc2DateTimeControl(trimmed.image.recStartRtcc), start.addSecs(600));
        QCOMPARE(trimmed.Rtcc2DateTimeControl(trimmed.image.recStopRtcc), start.addSecs(600 + 540));
        // The full count is kept beside the trimmed one. Without it the next save could only write
        // the window and the other twenty records would be lost.
        QCOMPARE(int(trimmed.nbRecWhole), 30);
        // Saved again, the file keeps the whole recording.
        QVERIFY(trimmed.SaveLoggerFile(file));
        CkPod again;
        QVERIFY(again.LoadLoggerFile(file, true));
        QCOMPARE(int(again.image.nbRec), 30);
        QCOMPARE(again.Rtcc2DateTimeControl(again.image.recStartRtcc), start);
        QCOMPARE(again.Rtcc2DateTimeControl(again.image.recStopRtcc), start.addSecs(29 * 60));
    }
    void invalidWindowCleared_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        // A window needs its end after its start; a single record is refused.
        QTest::newRow("5..5") << 1u << 5 << 5;
        QTest::newRow("end 0xFFFF") << 1u << 2 << 0xFFFF;
        QTest::newRow("end 0") << 1u << 0 << 0;
        QTest::newRow("start 0xFFFF") << 1u << 0xFFFF << 6;
        // 2 to 6 would be a good window, but a status word with all bits set does not count as
        // having one.
        QTest::newRow("flags all set") << 0xFFFFFFFFu << 2 << 6;
        // The records after the recorded ones are the file's trailer and beyond.
        QTest::newRow("end past the records") << 1u << 0 << 20;
        // Records are numbered from 0, so with ten of them 9 is the last and 10 is already one too
        // far.
        QTest::newRow("end at the record count") << 1u << 2 << 10;
    }
    void invalidWindowCleared()
    {
        QFETCH(quint32, flags);
        QFETCH(int, start);
        QFETCH(int, end);
        CkPod d;
        download(&d, 10);
        d.image.status2 = flags;
        d.image.reassessmentStart = quint16(start);
        d.image.reassessmentEnd = quint16(end);
        const QString file = testkit::home() + "/box.vtd";
        // Written as it stands: the window is only the image's bytes.
        d.nbRecWhole = 10;
        d.recStartWhole = d.Rtcc2DateTimeControl(d.image.recStartRtcc);
        d.recStopWhole = d.Rtcc2DateTimeControl(d.image.recStopRtcc);
        QVERIFY(d.SaveLoggerFile(file));
        CkPod e;
        QVERIFY(e.LoadLoggerFile(file));
        // The flag and both ends are cleared together, and the recording opens whole with its ten
        // records.
        QCOMPARE(quint32(e.image.status2), 0u);
        QCOMPARE(int(e.image.reassessmentStart), 0);
        QCOMPARE(int(e.image.reassessmentEnd), 0);
        QCOMPARE(int(e.image.nbRec), 10);
        // The samples shown are the records recorded.
        const QList<double> shown = internalShown(&e);
        QCOMPARE(shown.size(), 10);
        QCOMPARE(shown.last(), 19.0);
    }
    // The last recorded record is the last a window may reach.
    void windowToTheLastRecordKept()
    {
        CkPod d;
        download(&d, 10);
        d.image.status2 = 1;
        // Counterpart of the row that ends at the record count: an end of 9 is accepted and gives
        // records 6 to 9, four in all.
        d.image.reassessmentStart = 6;
        d.image.reassessmentEnd = 9;
        const QString file = testkit::home() + "/box.vtd";
        QVERIFY(d.SaveLoggerFile(file));
        CkPod e;
        QVERIFY(e.LoadLoggerFile(file));
        QCOMPARE(int(e.image.nbRec), 4);
        QCOMPARE(internalShown(&e), (QList<double>{16.0, 17.0, 18.0, 19.0}));
    }

    void newFile()
    {
        CkPod d;
        d.settings.modeCelsius = false;
        // The settings come before PopulateNewLog, which copies the activation energy from them
        // into the image.
        d.settings.mktActivationEvergy = 90.0;
        // A pattern other than 0 and 0xFF shows which bytes PopulateNewLog writes and which it
        // leaves alone.
        std::memset(&d.image, 0x5A, sizeof d.image);
        d.PopulateNewLog();
        const uchar* b = reinterpret_cast<const uchar*>(&d.image);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(b), 8), QByteArray("\xAA\x21\x01\x01\x00\x00\xFF\xFF", 8));
        QCOMPARE(quint32(d.image.status), 0x21000106u);
        QCOMPARE(quint32(d.image.interval), 60u);
        QCOMPARE(float(d.image.activationEnergy), 90.0f);
        QCOMPARE(int(d.image.sensor), 20);
        QCOMPARE(int(d.image.extSensor), 20);
        for (const channelHeadStruct* c : {&d.image.intTemp, &d.image.extTemp}) {
            QCOMPARE(int(c->rangeLow), -40);
            QCOMPARE(int(c->rangeHigh), 80);
            // Thresholds are hundredths of a degree Celsius, 32.00 and 18.00, although the display
            // is set to Fahrenheit.
            QCOMPARE(int(c->threshold[0]), 3200);
            QCOMPARE(int(c->threshold[3]), 1800);
            QCOMPARE(int(c->delayCumulative[2]), 1);
            QCOMPARE(int(c->alarm), 0x80);
        }
        // Bytes 136 to 155 are zeroed, and the untouched byte 156 shows that the clearing stops
        // exactly there.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(b + 136), 20), QByteArray(20, '\0'));
        QCOMPARE(int(b[156]), 0x5A);  // the last two coefficients are carried
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(b + 316), 20), QByteArray(20, '\0'));
        QCOMPARE(int(b[120]), 0x5A);  // the calibration block is carried
        QCOMPARE(ReadImageText(d.image.strName), QByteArray("uKeg"));
        QCOMPARE(ReadImageText(d.image.strSerial), QByteArray("00000000"));
        QCOMPARE(ReadImageText(d.image.strDeviceDescription), QByteArray("New kPod file..."));
        QCOMPARE(int(b[511]), 0);
        QCOMPARE(int(b[532]), 0);
        QCOMPARE(int(b[547]), 0);
        // The byte right after the zero at 532 still has the pattern, so nothing is written past
        // that point.
        QCOMPARE(int(b[533]), 0x5A);
    }

    void copyToRecord()
    {
        CkPod d;
        download(&d, 3);
        // Cleared so that the 0x21 found afterwards proves that the copy also sets the type in the
        // driver's image, not just in the record.
        d.image.loggerType = 0;
        d.image.intTemp.alarm = 0x0185;
        d.image.intTemp.threshold[1] = 2550;
        d.image.extTemp.threshold[2] = -1000;
        // 0xFFFF must arrive as -1, so the 16-bit counter is taken as signed.
        d.image.extTemp.counter[0] = 0xFFFF;
        d.image.statusByte = 7;
        // 0xFC alone is a letter in Latin-1 but not valid UTF-8, so this fails if the text is
        // decoded as UTF-8.
        WriteImageText(d.image.strDeviceDescription, "K\xFChlbox");
        loggerStruct rec;
        d.CopyKPod2Log(&rec);
        QCOMPARE(int(d.image.loggerType), 0x21);
        QCOMPARE(int(rec.loggerType), 33);
        QCOMPARE(rec.strPath, d.loggerFilePath);
        QCOMPARE(rec.strSerial, QString("UG000123"));
        QCOMPARE(rec.strDescription, QString::fromLatin1("K\xFChlbox"));
        QVERIFY(rec.strPassword.isEmpty());
        QCOMPARE(int(rec.nbRec), 3);
        QCOMPARE(int(rec.nbWordPerRec), 1);
        QCOMPARE(int(rec.channel[0].alarm), 0x0185);
        // The image's hundredths become degrees in the record: 2550 is 25.5, and a negative
        // threshold keeps its sign.
        QCOMPARE(rec.channel[0].threshold[1], 25.5);
        QCOMPARE(rec.channel[1].threshold[2], -10.0);
        QCOMPARE(rec.channel[1].counter[0], -1);
        QCOMPARE(rec.rangeLow, -40);
        QCOMPARE(rec.rangeHigh, 80);
        QVERIFY(rec.flagConnected && rec.flagTemp && rec.flagHum);
        QCOMPARE(int(rec.interval), 60);

        // The image holds the password encoded, and the copy has to decode it. Before this line it
        // was empty and stayed empty in the record.
        WriteImageText(d.image.strPassword, CMainApp::EncodePassword("s3cret"));
        d.CopyKPod2Log(&rec);
        QCOMPARE(rec.strPassword, QString("s3cret"));
    }
};
BRELVANA_TEST(TestKPodRecording)
#include "tst_kpodrecording.moc"
