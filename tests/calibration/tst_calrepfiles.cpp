/*
 * Checks the files that CCalReport writes by saving them into a scratch folder and reading back
 * bytes, INI values or the error text. The init() slot empties that folder and pins the clock, and
 * settings() points the report at it, so file names with a time stamp are predictable. The table
 * tests also pass a Cv7LcdMu driver inside a loggerStruct and read its image with wordAt(),
 * because one SaveCalTable() call fills both the file and that block. The failure tests compare
 * the folder listing or the image before and after, so a half-done save shows up.
 */
#include "brelvanatest.h"
#include "../devices/filebytes.h"
#include "ccalreport.h"
#include "loggertype.h"
#include "clock.h"
#include "cv7lcdmu.h"
#include "loggerstruct.h"
#include "refusedwrites.h"
#include "settingstruct.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QtEndian>
#include <cstddef>
#include <memory>

namespace {
// Fills only the summary fields and leaves the rest of the struct at its defaults. The point count
// ends up in the fifth CSV column, which has no heading. loggerAdj replaces loggerMean in the CSV
// when adjusted is true.
calAreaStruct area(double refMean, double loggerMean, int points, double loggerAdj = 0, bool adjusted = false)
{
    calAreaStruct a;
    a.refMean = refMean;
    a.loggerMean = loggerMean;
    a.refNbPoints = points;
    a.loggerAdj = loggerAdj;
    a.adjusted = adjusted;
    return a;
}
// Counts 16-bit words from the start of pdf2, so word 33 is read at byte 66. Word 0 is the pair
// count, words 1 to 32 are the references and words 33 to 64 the logger values. Decoding as
// little-endian gives the same result on every host; negative values need a cast to qint16 by the
// caller.
quint16 wordAt(const v7LcdMuImage& image, int word)
{
    const uchar* bytes = reinterpret_cast<const uchar*>(&image) + offsetof(v7LcdMuImage, pdf2);
    return qFromLittleEndian<quint16>(bytes + 2 * word);
}
}  // namespace

// The set-point CSV and the calibration table file of the calibration report.
class TestCalRepFiles : public QObject
{
    Q_OBJECT

    QString folder;
    // Call it after init() has set the folder. Separator index 1 is the semicolon, which
    // csvRowsOfBothTables() relies on.
    settingStruct settings()
    {
        settingStruct s;
        s.CalHomePath = folder;
        s.csvSepIndex = 1;
        return s;
    }

private slots:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // the files of the one before. The pinned time is what yields the stamp 20251103_101507.
    void init()
    {
        folder = testkit::root() + "/files";
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        Clock::pin(QDateTime(QDate(2025, 11, 3), QTime(10, 15, 7)));
    }
    // Runs after a failed test too, so the pinned time does not carry over into the next one.
    void cleanup() { Clock::unpin(); }

    void csvSeparators_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("0 tab") << 0 << QByteArray("#\tRef\tLogger\tError\r\n1\t25.000\t24.980\t0.020\t10\t\r\n");
        QTest::newRow("1 semicolon") << 1 << QByteArray("#;Ref;Logger;Error\r\n1;25.000;24.980;0.020;10;\r\n");
        QTest::newRow("2 comma") << 2 << QByteArray("#,Ref,Logger,Error\r\n1,25.000,24.980,0.020,10,\r\n");
        QTest::newRow("3 blank") << 3 << QByteArray("# Ref Logger Error\r\n1 25.000 24.980 0.020 10 \r\n");
        // An index outside the known separators falls back to the semicolon.
        QTest::newRow("7 semicolon") << 7 << QByteArray("#;Ref;Logger;Error\r\n1;25.000;24.980;0.020;10;\r\n");
    }
    void csvSeparators()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, expected);
        settingStruct s = settings();
        s.csvSepIndex = index;
        CCalReport report;
        // The mean and the adjusted value differ on purpose: 25.000 - 24.980 gives the expected
        // error 0.020, while the mean 25.1 would give -0.100.
        report.calArea = {area(25.0, 25.1, 10, 24.98, true)};
        QVERIFY(report.SaveCalRepCsvFile("LMFB0012", &s, false));
        QCOMPARE(readFile(folder + "/LMFB0012.csv"), expected);
    }

    void csvRowsOfBothTables()
    {
        settingStruct s = settings();
        CCalReport report;
        // A disabled temperature area is still a row; a disabled humidity area is not,
        // and the numbers keep the areas' places.
        report.calArea = {area(21.449, 21.3, 12), area(-5.0, -5.25, 10)};
        report.calAreaEnable[0] = false;
        // The middle area is adjusted, so its row shows 50.5 and the error 50 - 50.5 = -0.500, not
        // the mean 52.
        report.calAreaHum = {area(30, 31.5, 10), area(50, 52, 11, 50.5, true), area(70, 69, 9)};
        report.calAreaHumEnable[0] = false;
        QVERIFY(report.SaveCalRepCsvFile("A/B", &s, true));
        // The serial is one file-name component; the stamp follows it.
        QCOMPARE(readFile(folder + "/A_B_20251103_101507.csv"),
                 QByteArray("#;Ref;Logger;Error\r\n"
                            "1;21.449;21.300;0.149;12;\r\n"
                            "2;-5.000;-5.250;0.250;10;\r\n"
                            "\r\n"
                            "#;Ref;Logger;Error\r\n"
                            "2;50.000;50.500;-0.500;11;\r\n"
                            "3;70.000;69.000;1.000;9;\r\n"));
    }

    // A set-point file or table file that cannot be written says why, from the
    // system's reason, and leaves nothing behind.
    void failureSaysWhy_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("why");
        QTest::newRow("missing folder") << "missing" << "Its folder does not exist.";
        QTest::newRow("file size limit") << "limit" << "The file would be larger than the system allows.";
        QTest::newRow("file name taken by a folder") << "taken" << "A folder has this name.";
    }
    void failureSaysWhy()
    {
        QFETCH(QString, cause);
        QFETCH(QString, why);
        settingStruct s = settings();
        s.sensorId = "T1";
        s.calNbPoint = 1;
        if (cause == "missing")
            s.CalHomePath = folder + "/missing";
        const QString csv = s.CalHomePath + "/X1.csv";
        const QString table = s.CalHomePath + "/T1_table.ini";
        // Folders at both target paths make the writes fail. They are made before the listing
        // below is taken, so they count as part of the state to be preserved.
        if (cause == "taken") {
            QVERIFY(QDir().mkpath(csv));
            QVERIFY(QDir().mkpath(table));
        }
        // Hidden entries are listed too, so a leftover temporary file with a hidden name would
        // also fail the comparison.
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        CCalReport report;
        report.calArea = {area(25, 25, 1)};
        QString csvError;
        {
            // The limit lives only inside this block, so the checks that follow run without it. In
            // the other cases the pointer is null and nothing is limited. The error text is copied
            // out because SaveCalTable() below replaces fileError.
            std::unique_ptr<testkit::DiskFull> limit(cause == "limit" ? new testkit::DiskFull(10) : nullptr);
            QVERIFY(!report.SaveCalRepCsvFile("X1", &s, false));
            csvError = report.fileError;
        }
        QCOMPARE(csvError, "The set-point file " + csv + " could not be written: " + why);
        // The table is drafted in a scratch folder first, which a size limit refuses too.
        if (cause != "limit") {
            // No logger is passed: the file error has to be reported without one.
            QVERIFY(!report.SaveCalTable(nullptr, &s, false));
            QCOMPARE(report.fileError, "The calibration table file " + table + " could not be written: " + why);
        }
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
        if (cause == "taken")
            QVERIFY(QFileInfo(csv).isDir() && QFileInfo(table).isDir());
    }

    void tableFileAndDriverBlock()
    {
        settingStruct s = settings();
        s.appVersion = "1.26.01";
        s.sensorId = "LMFB0012";
        s.calDate = QDate(2025, 11, 3);
        s.calDue = QDate(2026, 11, 3);
        s.calNbPoint = 2;
        Cv7LcdMu driver;
        loggerStruct rec;
        rec.loggerType = LoggerTypeV7LcdMu;
        rec.m_v7LcdMu = &driver;
        CCalReport report;
        // The fractions and signs tell cutting from rounding: 21.449 gives 2144.9 hundredths and
        // must be stored as 2144, and -812.2 must become -812, where rounding down would give
        // -813.
        report.calArea = {area(21.449, 1203.7, 10, 999, true), area(-5.0, -812.2, 10)};
        QVERIFY(report.SaveCalTable(&rec, &s, false));
        QSettings ini(folder + "/LMFB0012_table.ini", QSettings::IniFormat);
        ini.beginGroup("calTable");
        QCOMPARE(ini.value("appVersion").toString(), QString("1.26.01"));
        QCOMPARE(ini.value("sensorId").toString(), QString("LMFB0012"));
        // Dates are stored month first: 3 November 2025 becomes 11/03/2025.
        QCOMPARE(ini.value("calDate").toString(), QString("11/03/2025"));
        QCOMPARE(ini.value("calDue").toString(), QString("11/03/2026"));
        QCOMPARE(ini.value("calNbPoint").toInt(), 2);
        QCOMPARE(ini.value("calRef0").toDouble(), 21.449);
        QCOMPARE(ini.value("calLogg0").toDouble(), 1203.7);  // the mean, not the adjusted value
        QCOMPARE(ini.value("calRef1").toDouble(), -5.0);
        // Block: count, references in hundredths, logger values, both cut toward zero.
        QCOMPARE(wordAt(driver.image, 0), quint16(2));
        QCOMPARE(wordAt(driver.image, 1), quint16(2144));
        QCOMPARE(wordAt(driver.image, 33), quint16(1203));
        QCOMPARE(qint16(wordAt(driver.image, 2)), qint16(-500));
        QCOMPARE(qint16(wordAt(driver.image, 34)), qint16(-812));
    }

    void tableTakesAtMost32Pairs()
    {
        settingStruct s = settings();
        s.sensorId = "T33";
        // One more than the block holds. Reference i is i + 1 and logger value i is 100 + i, so
        // every word shows which pair it came from.
        s.calNbPoint = 33;
        Cv7LcdMu driver;
        loggerStruct rec;
        rec.loggerType = LoggerTypeV7LcdMu;
        rec.m_v7LcdMu = &driver;
        CCalReport report;
        for (int i = 0; i < 33; ++i)
            report.calArea << area(i + 1, 100 + i, 10);
        QVERIFY(report.SaveCalTable(&rec, &s, true));
        QVERIFY(QFile::exists(folder + "/T33_20251103_101507_table.ini"));
        // The 32nd reference, 32 in hundredths. A 33rd one, 3300, would land on word 33, where the
        // first logger value 100 must stay.
        QCOMPARE(wordAt(driver.image, 32), quint16(3200));
        // The 33rd reference does not run into the first logger value.
        QCOMPARE(wordAt(driver.image, 33), quint16(100));
        // The last logger value that fits: 100 + 31.
        QCOMPARE(wordAt(driver.image, 64), quint16(131));
        QSettings ini(folder + "/T33_20251103_101507_table.ini", QSettings::IniFormat);
        ini.beginGroup("calTable");
        // Keys count from 0, so the file stops at calRef31 just as the block stops at 32 pairs.
        QVERIFY(ini.contains("calRef31"));
        QVERIFY(!ini.contains("calRef32"));
    }

    void tableFailureLeavesTheBlock()
    {
        settingStruct s = settings();
        s.CalHomePath = folder + "/missing";
        s.sensorId = "T1";
        s.calNbPoint = 1;
        Cv7LcdMu driver;
        // This constructor copies the bytes, so the snapshot does not follow later changes to the
        // image. Comparing the whole image also catches writes outside the table.
        const QByteArray before(reinterpret_cast<const char*>(&driver.image), sizeof driver.image);
        loggerStruct rec;
        rec.loggerType = LoggerTypeV7LcdMu;
        rec.m_v7LcdMu = &driver;
        CCalReport report;
        report.calArea = {area(20, 20.5, 10)};
        QVERIFY(!report.SaveCalTable(&rec, &s, false));
        QVERIFY(report.fileError.contains("T1_table.ini"));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&driver.image), sizeof driver.image), before);
    }
};

BRELVANA_TEST(TestCalRepFiles)
#include "tst_calrepfiles.moc"
