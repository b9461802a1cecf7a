/*
 * Runs CkPod on real files and compares both its fields and the bytes left on disk. In a typical
 * test BoxVolume::layOut() writes a volume below testkit::volumes() and returns the path of its
 * data file, a new CkPod works on that path, and readFile() shows what changed and what had to
 * stay. The tests share the volumes folder and the pinned Clock, so cleanup() resets both between
 * them. Name replacement and record recovery need no volume and work on plain values.
 */
#include "boxvolume.h"
#include "brelvanatest.h"
#include "ckpod.h"
#include "clock.h"
#include "filebytes.h"
#include "imagetext.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <cstring>

namespace {
// Record i pairs 20.0 + i inside with -5.0 - i outside, so the default two records hold 20, 21 and
// -5, -6.
BoxVolume::Params params(const QString& label = "kPod", int records = 2)
{
    BoxVolume::Params p;
    p.label = label;
    for (int i = 0; i < records; ++i) {
        p.internal << 20.0 + i;
        p.external << -5.0 - i;
    }
    return p;
}

QString commandFile(const QString& dataFile)
{
    return QFileInfo(dataFile).path() + "/SYSTEM/CMD.TXT";
}
}  // namespace

// The box driver against logger volumes laid out as real folders: search, load,
// header, PDF and command writes, and the recording file on the computer.
class TestKPodVolume : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, failed ones included, so
    // neither a volume nor a pinned time reaches the next search or load.
    void cleanup()
    {
        testkit::clearVolumes();
        Clock::unpin();
    }

    // A null name means the volume's folder does not exist; an empty one means a uKeg folder
    // without a data file. The two must stay distinct, because search() tests isNull() first and
    // isEmpty() second.
    void search_data()
    {
        QTest::addColumn<QString>("ukegFile");
        QTest::addColumn<QString>("kpodFile");
        QTest::addColumn<QString>("found");
        QTest::newRow("uKeg without .VTD, kPod with one") << "" << "B.VTD" << "kPod/B.VTD";
        QTest::newRow("uKeg first") << "A.VTD" << "B.VTD" << "uKeg/A.VTD";
        QTest::newRow("lower-case .vtd refused") << "" << "B.vtd" << "";
        QTest::newRow("no volume") << QString() << QString() << "";
    }
    void search()
    {
        QFETCH(QString, ukegFile);
        QFETCH(QString, kpodFile);
        QFETCH(QString, found);
        if (!ukegFile.isNull()) {
            QDir().mkpath(testkit::volumes() + "/uKeg");
            if (!ukegFile.isEmpty()) {
                BoxVolume::Params p = params("uKeg");
                p.fileName = ukegFile;
                QVERIFY(!BoxVolume::layOut(testkit::volumes(), p).isEmpty());
            }
        }
        if (!kpodFile.isNull()) {
            BoxVolume::Params p = params("kPod");
            p.fileName = kpodFile;
            QVERIFY(!BoxVolume::layOut(testkit::volumes(), p).isEmpty());
        }
        CkPod d;
        QCOMPARE(d.SearchForLogger(), !found.isEmpty());
        if (!found.isEmpty())
            QCOMPARE(d.loggerFilePath, testkit::volumes() + "/" + found);
    }

    void load()
    {
        const QString path = BoxVolume::layOut(testkit::volumes(), params());
        QByteArray bytes = readFile(path);
        // The patch goes into the file before the load. The image must come back with status2 and
        // reassessmentEnd at 0, while rawData must still equal the patched bytes.
        bytes[528] = 1;  // a window the logger cannot have
        bytes[562] = 1;
        bytes[564] = 2;
        QVERIFY(writeFile(path, bytes));
        // The pinned time is far from the recorded stop in March 2024, so a stop replaced by the
        // current time would show below.
        Clock::pin(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
        CkPod d;
        QVERIFY(d.LoadFromLogger(path));
        QCOMPARE(d.Serial(), QString("UG000123"));
        QCOMPARE(quint32(d.image.status2), 0u);
        QCOMPARE(int(d.image.reassessmentEnd), 0);
        QCOMPARE(d.downloadDateTime, Clock::now());
        QCOMPARE(d.rawData, bytes);
        // Stopped: the stop the logger wrote stays.
        QCOMPARE(d.Rtcc2DateTimeControl(d.image.recStopRtcc), QDateTime(QDate(2024, 3, 15), QTime(14, 46, 0)));
        QVERIFY(!d.LoadFromLogger(testkit::volumes() + "/none/A.VTD"));
    }
    void loadRunningStopsNow()
    {
        BoxVolume::Params p = params();
        // A logger still running has no final stop yet, so the load takes the pinned time as its
        // stop, unlike the stopped one in load().
        p.running = true;
        const QString path = BoxVolume::layOut(testkit::volumes(), p);
        const QDateTime now(QDate(2025, 6, 7), QTime(8, 9, 10));
        Clock::pin(now);
        CkPod d;
        QVERIFY(d.LoadFromLogger(path));
        QCOMPARE(d.Rtcc2DateTimeControl(d.image.recStopRtcc), now);
    }
    void loadShortFile()
    {
        const QString path = testkit::volumes() + "/short.VTD";
        // The load accepts a file shorter than the image: bytes 0 to 99 come from the file, and
        // the rest, checked at 100 and 795, must read 0.
        QVERIFY(writeFile(path, QByteArray(100, char(0x11))));
        CkPod d;
        QVERIFY(d.LoadFromLogger(path));
        const uchar* b = reinterpret_cast<const uchar*>(&d.image);
        QCOMPARE(int(b[99]), 0x11);
        QCOMPARE(int(b[100]), 0);
        QCOMPARE(int(b[795]), 0);
    }

    void headerWrite()
    {
        const QString path = BoxVolume::layOut(testkit::volumes(), params("kPod", 3));
        const QByteArray before = readFile(path);
        CkPod d;
        QVERIFY(d.LoadFromLogger(path));
        WriteImageText(d.image.strName, "Cold box");
        QVERIFY(d.Save2Logger(path));
        const QByteArray after = readFile(path);
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.left(CkPod::ImageSize), QByteArray(reinterpret_cast<const char*>(&d.image), CkPod::ImageSize));
        // The image is followed by 0xFF up to byte 1023 (796 + 228 = 1024); the records start at
        // 1024 and must survive a header write unchanged.
        QCOMPARE(after.mid(796, 228), QByteArray(228, char(0xFF)));
        QCOMPARE(after.mid(1024), before.mid(1024));
        // A missing data file, or one that cannot be written, is a failed write.
        QVERIFY(!d.Save2Logger(testkit::volumes() + "/none/A.VTD"));
        // A folder carrying the data file's name exists but cannot be opened for writing, which
        // makes the write fail without relying on file permissions.
        QVERIFY(QDir().mkpath(testkit::volumes() + "/kPod/DIR.VTD"));
        QVERIFY(!d.Save2Logger(testkit::volumes() + "/kPod/DIR.VTD"));
    }

    void syncClock()
    {
        const QString path = BoxVolume::layOut(testkit::volumes(), params());
        const QByteArray old = readFile(commandFile(path));
        Clock::pin(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        CkPod d;
        loggerStruct rec;
        rec.strPath = path;
        QVERIFY(d.SyncRTC(&rec));
        const QByteArray cmd = readFile(commandFile(path));
        // After "31" the clock goes out as hex bytes: 0E 07 09 is 14:07:09, and 05 03 18 at the
        // end is day 5, month 3, year 24. The length is 7 for "CMD.TXT", 1 for the dot, 16 digits
        // and 2 for the line end, 26 in all.
        const QByteArray expected = "CMD.TXT.310E070902050318\r\n";
        QCOMPARE(expected.size(), 26);
        QCOMPARE(cmd.left(26), expected);
        // Only the front of the command file is overwritten; what stood behind the command stays.
        QCOMPARE(cmd.mid(26), old.mid(26));
        // The firmware's side answers with the clock it was given.
        QProcess tool;
        tool.start(testkit::builtProgram("loggervolume"), {"answer", QFileInfo(path).path()});
        QVERIFY(tool.waitForFinished(30000) && tool.exitCode() == 0);
        QCOMPARE(tool.readAllStandardOutput().trimmed(), QByteArray(".310E070902050318"));
        QVERIFY(readFile(commandFile(path)).startsWith("CMD.TXT05/03/24 14:07:09\r\n"));
    }
    void sendCommand_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("command");
        QTest::newRow("turn on") << "kPod" << ".0C\r\n";
        QTest::newRow("blank in the path") << "my kPod" << ".0B00\r\n";
    }
    void sendCommand()
    {
        QFETCH(QString, label);
        QFETCH(QString, command);
        // The blank in the parent folder applies to both rows; the second adds one in the volume's
        // own name.
        const QString path = BoxVolume::layOut(testkit::volumes() + "/with blank", params(label));
        CkPod d;
        loggerStruct rec;
        rec.strPath = path;
        QVERIFY(d.SendCmd2Logger(&rec, command));
        const QByteArray cmd = readFile(commandFile(path));
        QVERIFY(cmd.startsWith("CMD.TXT" + command.toLatin1()));
        // The file keeps its 64 bytes however short the command is.
        QCOMPARE(cmd.size(), 64);
        if (command == ".0C\r\n")
            QCOMPARE(QByteArray("CMD.TXT" + command.toLatin1()).size(), 12);
    }
    void commandFailures()
    {
        const QString path = BoxVolume::layOut(testkit::volumes(), params());
        CkPod d;
        loggerStruct rec;
        rec.strPath = testkit::volumes() + "/gone/A.VTD";
        QVERIFY(!d.SyncRTC(&rec));
        QVERIFY(!d.SendCmd2Logger(&rec, ".0C\r\n"));
        rec.strPath = path;
        // The file has to go first, since a folder cannot be created under a name that is taken.
        // The command file then exists but cannot be written.
        QVERIFY(QFile::remove(commandFile(path)));
        QVERIFY(QDir().mkpath(commandFile(path)));
        QVERIFY(!d.SendCmd2Logger(&rec, ".0C\r\n"));
    }
    void pdfWrite()
    {
        const QString path = BoxVolume::layOut(testkit::volumes() + "/a b", params());
        // replace() changes the string it is called on, so it works on a copy and path keeps
        // naming the .VTD file.
        const QString volumePdf = QString(path).replace(".VTD", ".PDF");
        const QByteArray before = readFile(volumePdf);
        const QString generated = testkit::home() + "/my temp.pdf";
        QVERIFY(writeFile(generated, "%PDF-1.4 new start"));
        CkPod d;
        QVERIFY(d.SavePdf2Logger(generated, path));
        const QByteArray after = readFile(volumePdf);
        QVERIFY(after.startsWith("%PDF-1.4 new start"));
        // The new PDF is shorter than the one on the volume, yet the size must not change: the
        // start is overwritten and the file is not cut.
        QCOMPARE(after.size(), before.size());
        QVERIFY(!d.SavePdf2Logger(testkit::home() + "/none.pdf", path));
        QVERIFY(!d.SavePdf2Logger(generated, testkit::volumes() + "/gone/A.VTD"));
    }

    void replaceFileName()
    {
        QCOMPARE(CkPod::ReplaceFileName("/Volumes/kPod/UG1.VTD", "FIRMWARE.VTD"), QString("/Volumes/kPod/FIRMWARE.VTD"));
        // Without a slash there is no folder to keep, and the result is empty.
        QCOMPARE(CkPod::ReplaceFileName("UG1.VTD", "FIRMWARE.VTD"), QString());
    }

    // A record takes four bytes, two per sensor: 12 written bytes make 3 records, while 10 make 2
    // and a half, of which the half is dropped.
    void recoverMode_data()
    {
        QTest::addColumn<QByteArray>("records");
        QTest::addColumn<int>("count");
        QTest::newRow("header only") << QByteArray() << 0;
        QTest::newRow("three records, then never written")
            << QByteArray(12, char(0x10)) + QByteArray(40, char(0xFF)) << 3;
        QTest::newRow("a half record counts no record")
            << QByteArray(10, char(0x10)) + QByteArray(40, char(0xFF)) << 2;
    }
    void recoverMode()
    {
        QFETCH(QByteArray, records);
        QFETCH(int, count);
        CkPod d;
        d.rawData = QByteArray(1024, char(0xFF)) + records;
        // 999 is a count no row expects, so a recovery that leaves nbRec alone fails, also in the
        // row with 0 records.
        d.image.nbRec = 999;
        QCOMPARE(int(d.RecoverMode()), count);
        QCOMPARE(int(d.image.nbRec), count);
    }
};
BRELVANA_TEST(TestKPodVolume)
#include "tst_kpodvolume.moc"
