/*
 * Checks the recording file that SaveLoggerFile writes and LoadLoggerFile reads: a 1024-byte
 * header, two bytes per recorded word, then a trailer with download time, comment and annotations.
 * The helpers build the expected trailer bytes apart from the driver, so an error shared by its
 * writer and reader still shows. Tests that need a recording first lay out a volume and load it
 * through loadWords, then save, often alter the bytes or the image, and load into a second driver
 * object. Image, words and trailer follow different rules: a short image or short words refuse the
 * file, a damaged trailer does not.
 */
#include "brelvanatest.h"
#include "cv7lcdmu.h"
#include "filebytes.h"
#include "imagetext.h"
#include "loggervolume.h"

#include <QDataStream>
#include <QFile>

namespace {

// A QString as the stream writes it: 32-bit byte count, UTF-16 big-endian.
QByteArray streamString(const QString& s)
{
    // size() counts UTF-16 units, so the byte count is twice that: "abc" becomes 00000006 followed
    // by 0061 0062 0063. An empty text gives a count of 0, while QDataStream marks a null QString
    // with FFFFFFFF; this helper doesn't make that difference.
    QByteArray out(4, 0);
    qToBigEndian(quint32(s.size() * 2), out.data());
    for (QChar c : s) {
        out.append(char(c.unicode() >> 8));
        out.append(char(c.unicode() & 0xFF));
    }
    return out;
}

// The eight bytes of the IEEE value, highest first, as QDataStream writes a double at its default
// precision: 20.5 becomes 4034800000000000. The memcpy takes the bits over without converting the
// number.
QByteArray streamDouble(double v)
{
    QByteArray out(8, 0);
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    qToBigEndian(bits, out.data());
    return out;
}

QByteArray streamInt(qint32 v)
{
    QByteArray out(4, 0);
    qToBigEndian(v, out.data());
    return out;
}

// Here Qt does the encoding itself, as the layout of a QDateTime depends on the stream version.
// The version is fixed so that the expected bytes stay the same under a newer Qt.
QByteArray streamDateTime(const QDateTime& t)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_5_15);
    s << t;
    return out;
}

// A driver holding a recording of these words, as loaded from a volume.
void loadWords(Cv7LcdMu& d, LoggerVolume::Params p)
{
    const QString path = LoggerVolume::layOut(testkit::volumes(), p);
    // QVERIFY returns from this helper only: on failure the test is marked as failed, but the
    // calling function runs on.
    QVERIFY(d.LoadFromLogger(path));
}
}  // namespace

// The ".vtd" recording file kept on the computer.
class TestV7LcdMuRecordingFile : public QObject
{
    Q_OBJECT
private slots:
    // The rows cover a comment alone, an empty comment, and two annotations with an invalid
    // download time. The second annotation text is not ASCII, so it also checks the UTF-16
    // encoding.
    void matchesTheLayoutByteForByte_data()
    {
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("downloaded");
        QTest::newRow("comment, no annotation") << "abc" << QStringList() << true;
        QTest::newRow("empty comment") << "" << QStringList() << true;
        QTest::newRow("annotations, never downloaded") << "Batch 7" << QStringList{"door open", "é"} << false;
    }
    void matchesTheLayoutByteForByte()
    {
        QFETCH(QString, comment);
        QFETCH(QStringList, texts);
        QFETCH(bool, downloaded);
        Cv7LcdMu d;
        LoggerVolume::Params p;
        // Words hold hundredths of a degree in 14 bits, high byte first: 20.0 is 2000 or 07D0,
        // 21.0 is 2100 or 0834, and -1.0 is 0x4000 - 100 = 3F9C.
        p.temperatures = {20.0, 21.0, -1.0};
        loadWords(d, p);
        // Set after loading, because LoadFromLogger stamps the time itself.
        d.downloadDateTime = downloaded ? QDateTime(QDate(2024, 3, 16), QTime(8, 0)) : QDateTime();
        d.comment = comment;
        for (int i = 0; i < texts.size(); ++i) {
            // The three lists run in parallel: the same index in each belongs to one annotation.
            d.annotationText << texts[i];
            d.annotationX << 1.7e9 + i;
            d.annotationY << 20.5 - i;
        }
        const QString path = testkit::root() + "/rec.vtd";
        QVERIFY(d.SaveLoggerFile(path));
        QCOMPARE(d.pcFilePath, path);

        // The image fills 928 bytes and 96 bytes of FF bring the header to 1024, so the words
        // start at a fixed offset. The image is taken after the save, so this checks where things
        // lie and not which values they have.
        QByteArray expected(reinterpret_cast<const char*>(&d.image), 928);
        expected += QByteArray(96, char(0xFF));
        expected += QByteArray::fromHex("07d0" "0834" "3f9c");
        expected += streamDateTime(d.downloadDateTime);
        expected += streamString(comment);
        expected += streamInt(texts.size());
        for (int i = 0; i < texts.size(); ++i)
            expected += streamString(texts[i]) + streamDouble(1.7e9 + i) + streamDouble(20.5 - i);
        const QByteArray file = readFile(path);
        QCOMPARE(file.toHex(), expected.toHex());

        Cv7LcdMu back;
        QVERIFY(back.LoadLoggerFile(path));
        QCOMPARE(back.rawData, file);
        QCOMPARE(back.comment, comment);
        // A null comment would be streamed with another marker than an empty one, and the file
        // saved again below would differ.
        QVERIFY(!back.comment.isNull());
        QCOMPARE(back.annotationText, texts);
        QCOMPARE(back.annotationCount, texts.size());
        QCOMPARE(back.downloadDateTime.isValid(), downloaded);
        if (texts.size() > 1)
            QCOMPARE(back.annotationY[1], 19.5);
        // Saved again, the file is the same.
        QVERIFY(back.SaveLoggerFile(path + "2"));
        QCOMPARE(readFile(path + "2").toHex(), file.toHex());
    }

    // The three words end at 1024 + 6 = 1030 bytes. Cut there or later, the file still opens, as
    // the trailer may be missing or broken; at 1028 a word is lost and the file is refused.
    void damagedFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("opens");
        Cv7LcdMu d;
        LoggerVolume::Params p;
        p.temperatures = {20.0, 21.0, 22.0};
        loadWords(d, p);
        d.comment = "x";
        const QString path = testkit::root() + "/good.vtd";
        d.SaveLoggerFile(path);
        const QByteArray good = readFile(path);
        QTest::newRow("whole") << good << true;
        QTest::newRow("no trailer") << good.left(1030) << true;
        QTest::newRow("trailer cut") << good.left(good.size() - 3) << true;
        QTest::newRow("words cut") << good.left(1028) << false;
        QTest::newRow("image cut") << good.left(500) << false;
        QTest::newRow("empty") << QByteArray() << false;
        QByteArray wrong = good;
        // Byte 0 must be the 0xAA marker of the image.
        wrong[0] = 0x55;
        QTest::newRow("no image marker") << wrong << false;
        QByteArray garbage = good.left(1030) + QByteArray(40, char(0xEE));
        QTest::newRow("garbage trailer") << garbage << true;
    }
    void damagedFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, opens);
        const QString path = testkit::root() + "/damaged.vtd";
        QVERIFY(writeFile(path, bytes));
        Cv7LcdMu d;
        // Preset to show that a refused file leaves the driver's comment as it was.
        d.comment = "before";
        QCOMPARE(d.LoadLoggerFile(path), opens);
        if (!opens)
            QCOMPARE(d.comment, QString("before"));
        else
            QVERIFY(d.annotationCount <= 31);
        QVERIFY(!d.LoadLoggerFile(testkit::root() + "/missing.vtd"));
    }

    // A trailer time that claims a zone it cannot have (a time-kind byte outside 0-3,
    // zone 3 with an unknown zone id, a null time with time-kind byte 255, which even
    // reads as valid) reads as no download time and is saved as one; saving it as
    // read crashed inside Qt's stream operator.
    void trailerTimeThatIsNotValid_data()
    {
        QTest::addColumn<QByteArray>("time");
        // Builds a time field by hand in the stream's order: Julian day, milliseconds since
        // midnight (36000000 is 10:00), time-kind byte and, if given, the zone id. A null zone
        // writes nothing, and kind -1 is stored as byte 255.
        auto raw = [](qint64 day, quint32 msecs, qint8 kind, const QString& zone) {
            QByteArray out;
            QDataStream s(&out, QIODevice::WriteOnly);
            s.setVersion(QDataStream::Qt_5_15);
            s << day << msecs << kind;
            if (!zone.isNull())
                s << zone;
            return out;
        };
        const qint64 day = QDate(2024, 3, 16).toJulianDay();
        QTest::newRow("time-kind byte 7") << raw(day, 36000000, 7, QString());
        QTest::newRow("time-kind byte 255") << raw(day, 36000000, -1, QString());
        QTest::newRow("zone with an unknown id") << raw(day, 36000000, 3, QString("No/Such_Zone"));
        QTest::newRow("null time, time-kind byte 255") << raw(0, 0xFFFFFFFFu, -1, QString());
    }
    void trailerTimeThatIsNotValid()
    {
        QFETCH(QByteArray, time);
        Cv7LcdMu d;
        LoggerVolume::Params p;
        p.temperatures = {20.0, 21.0};
        loadWords(d, p);
        const QString path = testkit::root() + "/zone.vtd";
        QVERIFY(d.SaveLoggerFile(path));
        // Keeps header and words, here 1024 + 2 * 2 = 1028 bytes, and drops the trailer, so that
        // the made-up time stands exactly where the real one was.
        const QByteArray body = readFile(path).left(1024 + 2 * int(d.image.nbRec));
        const QByteArray tail = streamString("kept") + streamInt(0);
        QVERIFY(writeFile(path, body + time + tail));

        Cv7LcdMu back;
        QVERIFY(back.LoadLoggerFile(path));
        QVERIFY(!back.downloadDateTime.isValid());
        // The comment follows the time, so it reads correctly only if the loader took exactly the
        // bytes of the bad time.
        QCOMPARE(back.comment, QString("kept"));
        QVERIFY(back.SaveLoggerFile(path + "2"));
        QCOMPARE(readFile(path + "2").toHex(), (body + streamDateTime(QDateTime()) + tail).toHex());
    }

    // The loader takes at most 31 annotations. A higher count is not cut down to 31; it drops them
    // altogether, and the file still opens.
    void annotationCountAbove31IsIgnored()
    {
        Cv7LcdMu d;
        LoggerVolume::Params p;
        p.temperatures = {20.0};
        loadWords(d, p);
        const QString path = testkit::root() + "/many.vtd";
        QVERIFY(d.SaveLoggerFile(path));
        QByteArray bytes = readFile(path);
        // Without annotations the file ends in their 4-byte count, which is replaced here by 40
        // and the data of a single annotation.
        bytes.chop(4);
        bytes += streamInt(40) + streamString("a") + streamDouble(1) + streamDouble(2);
        QVERIFY(writeFile(path, bytes));
        Cv7LcdMu back;
        QVERIFY(back.LoadLoggerFile(path));
        QCOMPARE(back.annotationCount, 0);
        QVERIFY(back.annotationText.isEmpty());
    }

    // The window counts records from 0 and includes both ends: 10..20 keeps 20 - 10 + 1 = 11
    // records and moves the start by 10 * 60 = 600 s. With 30 records the last index is 29, so 30
    // is out of range and the window is discarded. Loading with keepWhole leaves the recording
    // uncut but keeps a valid window enabled.
    void reassessmentWindow_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("keepWhole");
        QTest::addColumn<int>("nbRec");
        QTest::addColumn<int>("shift");
        QTest::newRow("10..20") << 10 << 20 << false << 11 << 600;
        QTest::newRow("10..20 kept whole") << 10 << 20 << true << 30 << 0;
        QTest::newRow("20..10 discarded") << 20 << 10 << false << 30 << 0;
        QTest::newRow("end FFFF discarded") << 1 << 0xFFFF << false << 30 << 0;
        QTest::newRow("10..29, the last sample") << 10 << 29 << false << 20 << 600;
        QTest::newRow("10..30 past the recorded words discarded") << 10 << 30 << false << 30 << 0;
    }
    void reassessmentWindow()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(bool, keepWhole);
        QFETCH(int, nbRec);
        QFETCH(int, shift);
        Cv7LcdMu d;
        LoggerVolume::Params p;
        p.temperatures = QVector<double>(30, 20.0);
        loadWords(d, p);
        d.image.status2 |= v7LcdMuStatus2::ReassessmentEnable;
        d.image.reassessmentStart = static_cast<quint16>(start);
        d.image.reassessmentEnd = static_cast<quint16>(end);
        const QString path = testkit::root() + "/window.vtd";
        QVERIFY(d.SaveLoggerFile(path));
        Cv7LcdMu back;
        QVERIFY(back.LoadLoggerFile(path, keepWhole));
        QCOMPARE(int(back.image.nbRec), nbRec);
        QCOMPARE(back.Rtcc2DateTimeControl(back.image.recStartRtcc), p.start.addSecs(shift));
        // nbRecWhole keeps the full count even when nbRec has been cut to the window.
        QCOMPARE(int(back.nbRecWhole), 30);
        const bool kept = start < end && end < 30;
        QCOMPARE(bool(back.image.status2 & v7LcdMuStatus2::ReassessmentEnable), kept);
        if (!keepWhole && kept) {
            // The new stop is counted from the original start: an end of 20 lies 1200 s after it.
            QCOMPARE(back.Rtcc2DateTimeControl(back.image.recStopRtcc), p.start.addSecs(60 * end));
            // Saved again, the file still holds the whole recording.
            QVERIFY(back.SaveLoggerFile(path + "2"));
            Cv7LcdMu again;
            QVERIFY(again.LoadLoggerFile(path + "2", true));
            QCOMPARE(int(again.image.nbRec), 30);
            QCOMPARE(again.Rtcc2DateTimeControl(again.image.recStartRtcc), p.start);
        }
    }

    // The ending of the name decides the channel bits: H leaves humidity alone, C temperature
    // alone, L temperature and light. EL also ends in L but must keep the stored bits, so the two
    // endings have to be told apart.
    void channelBitsFromTheModelName_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<quint32>("channels");
        QTest::newRow("H") << "v7LcdMuH" << quint32(v7LcdMuStatus::HumChannel);
        QTest::newRow("C") << "v7LcdMuC" << quint32(v7LcdMuStatus::TempChannel);
        QTest::newRow("L") << "v7LcdMuL" << quint32(v7LcdMuStatus::TempChannel | v7LcdMuStatus::LightChannel);
        QTest::newRow("EL keeps") << "v7LcdMuEL" << quint32(v7LcdMuStatus::TempChannel | v7LcdMuStatus::ExtTempChannel);
    }
    void channelBitsFromTheModelName()
    {
        QFETCH(QString, model);
        QFETCH(quint32, channels);
        Cv7LcdMu d;
        LoggerVolume::Params p;
        p.temperatures = {20.0, 21.0};
        loadWords(d, p);
        WriteImageText(d.image.strName, model.toLatin1());
        // Added to each row's status, so the H, C and L rows prove that a bit not belonging to the
        // model is removed.
        d.image.status |= v7LcdMuStatus::ExtTempChannel;
        // A graph height of 0 must come back as 312 after saving and loading.
        d.image.pdf.graphHeight = 0;
        const QString path = testkit::root() + "/model.vtd";
        QVERIFY(d.SaveLoggerFile(path));
        Cv7LcdMu back;
        QVERIFY(back.LoadLoggerFile(path));
        QCOMPARE(back.image.status & 0x0F000000u, channels);
        QCOMPARE(int(back.image.pdf.graphHeight), 312);
    }

    // The parent folder is missing; the save must report failure and not create it.
    void unwritableFileFails()
    {
        Cv7LcdMu d;
        QVERIFY(!d.SaveLoggerFile(testkit::root() + "/no/such/folder/rec.vtd"));
    }
};
BRELVANA_TEST(TestV7LcdMuRecordingFile)
#include "tst_v7lcdmurecordingfile.moc"
