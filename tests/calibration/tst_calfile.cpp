/*
 * Saves calibration sets through CFile and the report class and checks them as raw bytes, as INI
 * keys and by loading them into a second settings object. Loading is also fed handwritten files
 * with odd counts or too few entries. Most tests share one folder below the test root, so each
 * uses its own sensor id or file name; the full-disk test takes a separate folder per writer.
 * Values set before a load act as markers that show which fields it overwrites and which it leaves
 * alone.
 */
#include "brelvanatest.h"
#include "../devices/filebytes.h"
#include "ccal.h"
#include "ccalreport.h"
#include "cfile.h"
#include "clock.h"
#include "refusedwrites.h"
#include "savefailuretext.h"
#include "settingstruct.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <cmath>
#include <memory>

namespace {
// mkpath also succeeds when the folder exists, so any helper or test may call this at any time.
QString calFolder()
{
    const QString folder = testkit::root() + "/cal";
    QDir().mkpath(folder);
    return folder;
}

// Writes the bytes as given, without QSettings, so a test can produce files that SaveCal would not
// write. Opening truncates an earlier file of that name, and the file is closed before the caller
// uses the path.
QString writeIni(const QString& name, const QByteArray& text)
{
    const QString path = calFolder() + "/" + name;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(text);
    return path;
}

// Reads the file through its own QSettings object and returns the key names without the group, so
// tests can count keys independently of CFile.
QStringList keysOf(const QString& path, const QString& group)
{
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(group);
    return ini.childKeys();
}

// CalHomePath decides where the save functions put their files, so it has to point to the test
// folder before any save. The caller owns the object; tests load into a second one, so that a
// value left in the first cannot pass for a loaded one.
std::unique_ptr<settingStruct> freshSettings()
{
    auto s = std::make_unique<settingStruct>();
    s->appVersion = "1.26.01";
    s->CalHomePath = calFolder();
    return s;
}

// Nine temperature points from -20 to 60 degrees with a smooth logger error.
void nineTemperaturePoints(settingStruct* s)
{
    // For i = 0 the reference is -20 and the reading -20 - 0.1 + 0.04 + 0.02 - 0.01 = -20.05. The
    // alternating 0.01 keeps the points off an exact parabola, so the fit has some real work to
    // do.
    s->calNbPoint = 9;
    for (int i = 0; i < 9; ++i) {
        s->calRef[i] = -20.0 + 10.0 * i;
        s->calLogg[i] = s->calRef[i] - 0.1 - 0.002 * s->calRef[i] + 0.00005 * s->calRef[i] * s->calRef[i] +
                        (i % 2 ? 0.01 : -0.01);
    }
}
}  // namespace

// Calibration files: the INI layout the vendor server shares, stamped names, dates as
// text, bounded counts and sets of more than seven points.
class TestCalFile : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { Clock::unpin(); }

    void stampedSaveWritesSettingsSection()
    {
        // The pinned time becomes the stamp in the file name: 7 March 2025, 14:25:01 gives
        // S1_20250307_142501.
        Clock::pin(QDateTime(QDate(2025, 3, 7), QTime(14, 25, 1)));
        auto s = freshSettings();
        s->sensorId = "S1";
        s->calDate = QDate(2025, 3, 7);
        s->calDue = QDate(2026, 3, 7);
        s->calNbPoint = 3;
        s->calRef[0] = 25.0;
        s->calLogg[0] = -0.35;
        s->calNbPointHum = 0;
        // A humidity value with a humidity count of 0: it must not reach the file.
        s->calRefHum[0] = 55.0;
        CFile file;
        QString path;
        QVERIFY(file.SaveCal(s.get(), true, &path));
        QCOMPARE(path, calFolder() + "/S1_20250307_142501.ini");
        const QByteArray text = readFile(path);
        QVERIFY(text.startsWith("[Settings]"));
        // The line breaks on both sides make this a match of whole lines, so "calRef0=25" cannot
        // be found inside "calRef0=250". The dates are stored month first.
        for (const char* line : {"calDate=03/07/2025", "calDue=03/07/2026", "calRef0=25", "calLogg0=-0.35",
                                 "calNbPointHum=0", "sensorId=S1", "calNbPoint=3", "appVersion=1.26.01"})
            QVERIFY2(text.contains(QByteArray("\n") + line + "\n"), line);
        QStringList humidity = keysOf(path, "Settings").filter("Hum");
        QCOMPARE(humidity, QStringList{"calNbPointHum"});
        // 48 keys: the six unnumbered ones checked above and 42 more, although only 3 points are
        // counted.
        QCOMPARE(keysOf(path, "Settings").size(), 5 + 42 + 1);

        // Another second gives another file; without the stamp one name is updated.
        Clock::pin(QDateTime(QDate(2025, 3, 7), QTime(14, 25, 2)));
        QVERIFY(file.SaveCal(s.get(), true));
        QVERIFY(file.SaveCal(s.get(), false, &path));
        QCOMPARE(path, calFolder() + "/S1.ini");
        // Two stamped files, one for each second, and S1.ini. The count relies on no other test
        // saving a name that starts with S1 in this folder.
        QCOMPARE(QDir(calFolder()).entryList({"S1*.ini"}).size(), 3);
    }

    void datesReadBackAsDates_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("valid") << QDate(2024, 12, 31) << QByteArray("calDate=12/31/2024");
        // The line break right after '=' proves that the value is empty.
        QTest::newRow("invalid saves empty") << QDate() << QByteArray("calDate=\n");
    }
    void datesReadBackAsDates()
    {
        QFETCH(QDate, date);
        QFETCH(QByteArray, line);
        auto s = freshSettings();
        s->sensorId = "D1";
        s->calDate = date;
        CFile file;
        QString path;
        QVERIFY(file.SaveCal(s.get(), false, &path));
        QVERIFY(readFile(path).contains(line));
        // QSettings writes a QDate as an @Variant entry, which other readers of the INI file could
        // not take as a date; it has to be stored as text.
        QVERIFY(!readFile(path).contains("@Variant"));
        auto back = freshSettings();
        // A valid date to start with, so that in the invalid row the load itself must have cleared
        // it.
        back->calDate = QDate(2000, 1, 1);
        file.LoadCal(path, back.get());
        QCOMPARE(back->calDate, date);
        QCOMPARE(back->calDate.isValid(), date.isValid());
    }

    void humidityBlockOnlyWithPoints()
    {
        auto s = freshSettings();
        s->sensorId = "H1";
        s->calNbPointHum = 3;
        s->calRefHum[2] = 75.5;
        s->calCoeffHumC0 = -0.5;
        s->calCoeffHumC1 = 0.012;
        CFile file;
        QString path;
        QVERIFY(file.SaveCal(s.get(), false, &path));
        // The humidity count, 35 numbered entries and the two line coefficients: 38 keys.
        QCOMPARE(keysOf(path, "Settings").filter("Hum").size(), 1 + 35 + 2);

        // Saving count 0 over it keeps the old keys; loading skips them and keeps the set.
        s->calNbPointHum = 0;
        QVERIFY(file.SaveCal(s.get(), false));
        auto back = freshSettings();
        // Both values differ from the 75.5 and 0.012 still in the file, so reading the old keys
        // would show.
        back->calRefHum[2] = 1.0;
        back->calCoeffHumC1 = 2.0;
        file.LoadCal(path, back.get());
        QCOMPARE(back->calNbPointHum, 0);
        QCOMPARE(back->calRefHum[2], 1.0);
        QCOMPARE(back->calCoeffHumC1, 2.0);
    }

    void countsBoundedTableCountKept_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("humidity");
        QTest::addColumn<int>("tableCount");
        QTest::addColumn<int>("tableEntries");
        // The table keeps its count of 40 as written while only 32 entries are read. The counts in
        // [Settings] are themselves brought into the range 0 to 32.
        QTest::newRow("calTable 40 reads 32")
            << QByteArray("[calTable]\ncalNbPoint=40\n") << 0 << 0 << 40 << 32;
        QTest::newRow("calNbPoint 100 reads 32") << QByteArray("[Settings]\ncalNbPoint=100\n") << 32 << 0 << 0 << 0;
        QTest::newRow("negative counts read 0")
            << QByteArray("[Settings]\ncalNbPoint=-4\ncalNbPointHum=-1\n[calTable]\ncalNbPoint=-3\n") << 0 << 0 << -3
            << 0;
        QTest::newRow("humidity 33 reads 32") << QByteArray("[Settings]\ncalNbPointHum=33\n") << 0 << 32 << 0 << 0;
        QTest::newRow("not a number reads 0") << QByteArray("[Settings]\ncalNbPoint=many\n") << 0 << 0 << 0 << 0;
    }
    void countsBoundedTableCountKept()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, points);
        QFETCH(int, humidity);
        QFETCH(int, tableCount);
        QFETCH(int, tableEntries);
        // The 40 entries are appended to the last section of the row's text, so they belong to
        // [calTable] where the row has one and to [Settings] otherwise. Entry i has the value i +
        // 1.
        QByteArray body = text;
        for (int i = 0; i < 40; ++i)
            body += QByteArray("calRef") + QByteArray::number(i) + "=" + QByteArray::number(i + 1) + "\n";
        const QString path = writeIni("counts.ini", body);
        auto s = freshSettings();
        // -1.0 marks entries that were not read, as the file holds only positive values.
        for (double& v : s->calTable.calRef)
            v = -1.0;
        CFile file;
        file.LoadCal(path, s.get());
        QCOMPARE(s->calNbPoint, points);
        QCOMPARE(s->calNbPointHum, humidity);
        QCOMPARE(s->calTable.calNbPoint, tableCount);
        // For a count of 40, entries 0 to 31 read 1 to 32. For -3 no entry is read and all keep
        // -1.0.
        for (int i = 0; i < 32; ++i)
            QCOMPARE(s->calTable.calRef[i], i < tableEntries ? double(i + 1) : -1.0);
    }

    // Loading a file that does not exist is not an error; it clears the fields that it reads.
    // Entry 3 goes from 4.0 to 0.0, while entry 8 lies beyond what a count of 0 makes it read and
    // keeps 9.0.
    void unreadableOrMissingFileReadsAsEmpty()
    {
        auto s = freshSettings();
        s->sensorId = "old";
        s->calDate = QDate(2020, 1, 1);
        s->calNbPoint = 5;
        s->calRef[3] = 4.0;
        s->calRef[8] = 9.0;
        s->calTable.calNbPoint = 4;
        CFile file;
        file.LoadCal(calFolder() + "/missing.ini", s.get());
        QVERIFY(s->sensorId.isEmpty());
        QVERIFY(!s->calDate.isValid());
        QCOMPARE(s->calNbPoint, 0);
        QCOMPARE(s->calRef[3], 0.0);
        QCOMPARE(s->calRef[8], 9.0);
        QCOMPARE(s->calTable.calNbPoint, 0);
    }

    void moreThanSevenPointsRoundTrip()
    {
        auto s = freshSettings();
        s->sensorId = "N9";
        nineTemperaturePoints(s.get());
        CCal cal;
        // Fitted before saving, so that the coefficients can be compared with a new fit after
        // loading.
        cal.CalculatePolyReg(s.get());
        CFile file;
        QString path;
        QVERIFY(file.SaveCal(s.get(), false, &path));
        // Nine points use the indexes 0 to 8, so the file grows past seven entries but not past
        // the count.
        QVERIFY(keysOf(path, "Settings").contains("calLogg8"));
        QVERIFY(!keysOf(path, "Settings").contains("calLogg9"));

        auto back = freshSettings();
        file.LoadCal(path, back.get());
        QCOMPARE(back->calNbPoint, 9);
        QVERIFY(!back->calPointsMissing);
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(back->calRef[i], s->calRef[i]);
            QCOMPARE(back->calLogg[i], s->calLogg[i]);
        }
        // A new fit over the loaded points has to give the same coefficients, which shows that
        // points 7 and 8 took part and no digits that matter were lost.
        cal.CalculatePolyReg(back.get());
        for (int k = 0; k < 7; ++k)
            QCOMPARE(back->calCoeff[k], s->calCoeff[k]);
    }

    void fileWithFewerEntriesThanItsCountKeepsItsCoefficients()
    {
        // An older writer stored ten points with entries 0 to 6 only.
        QByteArray text = "[Settings]\nsensorId=OLD\ncalNbPoint=10\n";
        // The coefficients 0.001 to 0.007 are no result of a fit over these points, so any
        // recalculation would be noticed.
        for (int i = 0; i < 7; ++i) {
            text += "calRef" + QByteArray::number(i) + "=" + QByteArray::number(-20 + 10 * i) + "\n";
            text += "calLogg" + QByteArray::number(i) + "=" + QByteArray::number(-20.5 + 10 * i) + "\n";
            text += "calCoeff" + QByteArray::number(i) + "=" + QByteArray::number(0.001 * (i + 1)) + "\n";
        }
        const QString path = writeIni("old.ini", text);
        auto s = freshSettings();
        s->calRef[8] = 123.0;
        CFile file;
        file.LoadCal(path, s.get());
        // The count stays at 10 and calPointsMissing records that the points do not cover it.
        QCOMPARE(s->calNbPoint, 10);
        QVERIFY(s->calPointsMissing);
        QCOMPARE(s->calRef[8], 123.0);
        CCal cal;
        // With calPointsMissing set, the fit must leave the coefficients alone: seven of ten
        // points would give another curve than the stored one.
        cal.CalculatePolyReg(s.get());
        for (int k = 0; k < 7; ++k)
            QCOMPARE(s->calCoeff[k], 0.001 * (k + 1));
    }

    void highTemperatureVariant()
    {
        auto s = freshSettings();
        s->sensorId = "HT1";
        s->calNbPoint = 3;
        s->calTabCoefIntHT.calNbPoint = 5;  // the main count is what the file keeps
        s->calTabCoefIntHT.calRef[0] = 150.0;
        s->calTabCoefIntHT.calRef[20] = 7.0;
        s->calTabCoefAmbientHT.calNbPoint = 3;
        s->calTabCoefAmbientHT.calCoeff[2] = 0.25;
        // Set although this format has no humidity block, to show that neither the count nor the
        // coefficients are written.
        s->calNbPointHum = 3;
        s->calCoeffHumC0 = 9.0;
        CFile file;
        QString path;
        QVERIFY(file.SaveCalHT(s.get(), false, &path));
        const QStringList keys = keysOf(path, "Settings");
        QVERIFY(keys.filter("Hum").isEmpty());
        QVERIFY(keys.contains("calCoeffAmbient6"));
        // 90 keys: the 48 of a plain file and 42 more for the ambient set.
        QCOMPARE(keys.size(), 5 + 42 + 1 + 42);
        QCOMPARE(QSettings(path, QSettings::IniFormat).value("Settings/calNbPoint").toInt(), 3);

        auto back = freshSettings();
        // These and the -1.0 below are markers. The line coefficients must end at 0.0 and the main
        // entry 20 at 7.0, the value of the first high-temperature set.
        back->calCoeffHumC0 = 5.0;
        back->calCoeffHumC1 = 6.0;
        back->calTabCoefIntHT.calRef[20] = 7.0;
        back->calRef[20] = -1.0;
        file.LoadCalHT(path, back.get());
        QCOMPARE(back->calNbPoint, 3);
        QCOMPARE(back->calRef[0], 150.0);
        QCOMPARE(back->calTabCoefIntHT.calRef[0], 150.0);
        // Entries beyond the file come from the first set too.
        QCOMPARE(back->calRef[20], 7.0);
        QCOMPARE(back->calTabCoefAmbientHT.calNbPoint, 3);
        QCOMPARE(back->calTabCoefAmbientHT.calCoeff[2], 0.25);
        // The ambient block has no line coefficients: they read as 0.0.
        QCOMPARE(back->calCoeffHumC0, 0.0);
        QCOMPARE(back->calCoeffHumC1, 0.0);
    }

    void failedSaveIsReported()
    {
        auto s = freshSettings();
        s->sensorId = "F1";
        // The calibration folder is a file: nothing can be written below it.
        s->CalHomePath = writeIni("plain-file", "x");
        CFile file;
        // Both save functions have to report the failure through their return value, as the caller
        // has no other sign here.
        QVERIFY(!file.SaveCal(s.get(), false));
        QVERIFY(!file.SaveCalHT(s.get(), false));
    }

    // Every writer of the calibration folder on a disk with no room left: the call
    // fails, the reason is the disk's, and the earlier file is kept byte for byte.
    void fullDiskKeepsTheEarlierFile_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::newRow("calibration file") << "cal";
        QTest::newRow("high-temperature calibration file") << "calHT";
        QTest::newRow("certificate template") << "template";
        QTest::newRow("calibration table") << "table";
    }
    void fullDiskKeepsTheEarlierFile()
    {
        QFETCH(QString, writer);
        // One folder per writer, because the small disk is later mounted on it.
        const QString folder = testkit::root() + "/full-cal-" + writer;
        QVERIFY(QDir().mkpath(folder));
        auto s = freshSettings();
        s->CalHomePath = folder;
        s->calRepPdfPath = folder;
        s->sensorId = "S1";
        nineTemperaturePoints(s.get());
        s->calRepPdfLines = QStringList{"<10,100,12>First line"};
        CFile file;
        CCalReport report;
        // The table is written from the report's areas, not from the settings, so the nine points
        // are entered here as well.
        report.calArea = {};
        for (int i = 0; i < 9; ++i) {
            calAreaStruct a;
            a.refMean = s->calRef[i];
            a.loggerMean = s->calLogg[i];
            report.calArea.append(a);
        }
        QString path;
        // Runs the chosen writer and leaves its file name in path. SaveCal and SaveCalHT fill it
        // in themselves; for the template and the table the fixed name is put together here.
        auto save = [&] {
            if (writer == "cal")
                return file.SaveCal(s.get(), false, &path);
            if (writer == "calHT")
                return file.SaveCalHT(s.get(), false, &path);
            if (writer == "template") {
                path = folder + "/BrelvanaCalCertPdfTemplate.ini";
                return report.SaveCalRepPdfIniFile("BrelvanaCalCertPdfTemplate.ini", s.get());
            }
            path = folder + "/S1_table.ini";
            return report.SaveCalTable(nullptr, s.get(), false);
        };
        QVERIFY(save());
        const QByteArray before = readFile(path);
        // An almost empty file would make the byte comparison below worth little.
        QVERIFY(before.size() > 100);

        testkit::FullDisk full;
        QString refused;
        // Not every machine lets a test set up a small file system; the test is then skipped, not
        // failed.
        if (!full.mount(folder, &refused, true))
            QSKIP(qPrintable("no small file system to fill: " + refused));
        // The earlier file has to be in place on the full disk, or the check after the refused
        // save would mean nothing.
        QCOMPARE(readFile(path), before);
        // New points, template lines and a new first area, so that a save that got through could
        // show in the bytes.
        for (int i = 0; i < 9; ++i)
            s->calLogg[i] += 0.5;
        s->calRepPdfLines = QStringList{"<10,100,12>Another line"};
        report.calArea[0].loggerMean += 0.5;
        QVERIFY(!save());
        QCOMPARE(readFile(path), before);
        QCOMPARE(SaveFailureText::reason(path), QString("There is no space left on the disk."));
        // Only the table writer goes through the report's fileError, which names both the file and
        // the reason.
        if (writer == "table")
            QCOMPARE(report.fileError,
                     "The calibration table file " + path + " could not be written: There is no space left on the disk.");
        // Nothing of a draft (hidden, beside the file) is left.
        QCOMPARE(QDir(folder).entryList({".*"}, QDir::Files | QDir::Hidden), QStringList());
    }

    // The id becomes part of a path. The '/' in "../escape" turns into '_', so the result is one
    // name inside the calibration folder and not a step out of it. An id made of digits stays text
    // and keeps its leading zeros.
    void sensorIdIsOneFileName()
    {
        auto s = freshSettings();
        s->sensorId = "../escape";
        QCOMPARE(CFile::CalFilePath(s.get(), false), calFolder() + "/.._escape.ini");
        s->sensorId = "0011223344556677";
        QCOMPARE(CFile::CalFilePath(s.get(), false), calFolder() + "/0011223344556677.ini");
    }
};

BRELVANA_TEST(TestCalFile)
#include "tst_calfile.moc"
