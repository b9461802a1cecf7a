/*
 * Checks how CProduction builds, finds and advances production serials and description numbers.
 * The slots ending in _data supply rows, and the slot of the same name runs once for each row on
 * the CMainApp that init() made. Input goes into app->setting, a CProduction method runs, and the
 * result is read from its return value or from the same setting. Tests of the folder search lay
 * out empty files under root, and generate() pins the clock, so neither today's date nor file
 * contents decide a result.
 */
#include "brelvanatest.h"
#include "clock.h"
#include "cmainapp.h"
#include "cproduction.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <memory>

namespace {
// A QVERIFY that fails in here marks the test as failed but returns only from this helper, so the
// calling slot goes on to its next line.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}
}  // namespace

// Serial numbers proposed from the production folder, their advance, description
// numbers; the clock pinned in 2025 and 2026.
class TestSerials : public QObject
{
    Q_OBJECT
    std::unique_ptr<CMainApp> app;
    QString root;

private slots:
    // Runs before every data row, not just once per slot. The tree is emptied because a file left
    // by one row could hold a higher serial and change what the next row finds.
    void init()
    {
        app.reset(new CMainApp(nullptr));
        root = testkit::root() + "/prodtree";
        QDir(root).removeRecursively();
        QDir().mkpath(root);
    }
    // Runs also after a failed comparison has left the slot early, so a pinned date cannot reach
    // the next row.
    void cleanup()
    {
        app.reset();
        Clock::unpin();
    }

    void yearCharacter_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("text");
        QTest::newRow("2010") << 2010 << "0";
        QTest::newRow("2019") << 2019 << "9";
        QTest::newRow("2020") << 2020 << "A";
        QTest::newRow("2025") << 2025 << "F";
        QTest::newRow("2026 continues in base 36") << 2026 << "G";
        QTest::newRow("2045") << 2045 << "Z";
        // Months are written 1 to 9 and A to C, so a second year character from D on cannot be
        // taken for a month: "0D" is 2046, while "0C" would read as December 2010.
        QTest::newRow("2046 takes two characters") << 2046 << "0D";
        QTest::newRow("2047") << 2047 << "0E";
        QTest::newRow("2068") << 2068 << "0Z";
        // D to Z gives 23 letters, which covers 2046 to 2068 after "0"; 2069 therefore moves the
        // first character on to "1".
        QTest::newRow("2069") << 2069 << "1D";
    }

    // No two days of different years or months build serials one counter could make
    // equal: each year up to 2045 keeps its one character, later ones never repeat one.
    void yearsNeverRepeat()
    {
        QSet<QString> serials;
        for (int year = 2010; year <= 2300; ++year)
            for (int month = 1; month <= 12; ++month)
                for (const char* counter : {"0001", "0010", "10001", "100001"}) {
                    // The built four-digit counter is cut off and replaced by counters of four to
                    // six digits, since a longer counter could imitate a longer year. Were a year
                    // written "11", January with 0001 would give 1110001, the same as year "1",
                    // January, counter 10001.
                    const QString serial = CProduction::BuildSerial("LM", QDate(year, month, 1)).chopped(4) + counter;
                    QVERIFY2(!serials.contains(serial), qPrintable(QString("%1 in %2-%3").arg(serial).arg(year).arg(month)));
                    serials << serial;
                }
    }
    void yearCharacter()
    {
        QFETCH(int, year);
        QFETCH(QString, text);
        QCOMPARE(CProduction::SerialYear(year), text);
    }

    void generate_data()
    {
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("latest");      // latestProdSerial of the prefix
        QTest::addColumn<QString>("prodPath");    // below the test's tree
        QTest::addColumn<QStringList>("files");   // below the test's tree
        QTest::addColumn<QString>("expected");

        const QDate nov2025(2025, 11, 3);
        // The file in the year folder would lead to LMFB0042, but with an empty latest serial it
        // has no influence.
        QTest::newRow("no latest serial: built from the date")
            << "v7LcdMu" << nov2025 << "" << "/data/prod/2025/b" << QStringList{"data/prod/2025/LMFB0041_x.vtd"}
            << "LMFB0001";
        QTest::newRow("Lm3 device name reads as v7")
            << "Lm3LcdMu" << nov2025 << "" << "/p" << QStringList{} << "LMFB0001";
        QTest::newRow("unknown device name: no prefix")
            << "Other" << nov2025 << "" << "/p" << QStringList{} << "FB0001";
        // The search covers the whole year folder, including siblings of prodPath and deeper
        // levels. Month B outranks month A although 0103 is the larger counter, and the result
        // keeps the found year and month, not those of the pinned date.
        QTest::newRow("folder example of 2024")
            << "v7LcdMu" << nov2025 << "LM1" << "/data/prod/2024/batch7"
            << QStringList{"data/prod/2024/a/LMEA0103_20241002_101010.vtd",
                           "data/prod/2024/batch7/deep/LMEB0007_20241103_090000.vtd"}
            << "LMEB0008";
        QTest::newRow("2025 serials are found")
            << "v7LcdMu" << nov2025 << "LM1" << "/prod/2025/b"
            << QStringList{"prod/2025/b/LMFA0090_20251001_100000.vtd", "prod/2025/c/LMFB0041_20251102_100000.vtd",
                           "prod/2025/LMFB0012_20251101_100000_10x24_(3,7,1).vtd"}
            << "LMFB0042";
        QTest::newRow("month 9 is found")
            << "v7LcdMu" << nov2025 << "LM1" << "/prod/2024/b" << QStringList{"prod/2024/b/LME90500_x.vtd"}
            << "LME90501";
        QTest::newRow("recording files of the further edition")
            << "v7LcdMu" << nov2025 << "LM1" << "/prod/2025/b" << QStringList{"prod/2025/b/LMFB0077_x.lrx"}
            << "LMFB0078";
        // Compared as text, 9999 would sort above 10000 and the next serial would be 10000 again.
        QTest::newRow("a counter past 9999 stays the highest")
            << "v7LcdMu" << nov2025 << "LM1" << "/prod/2025/b"
            << QStringList{"prod/2025/b/LMFB10000_x.vtd", "prod/2025/b/LMFB9999_x.vtd"} << "LMFB10001";
        // Each file fails for one reason: its suffix, another prefix, no serial after the prefix,
        // and a prefix in lower case.
        QTest::newRow("no qualifying file: built serial")
            << "v7LcdMu" << nov2025 << "LM1" << "/prod/2025/b"
            << QStringList{"prod/2025/b/LMFB0007_x.pdf", "prod/2025/b/1MFB0005_x.vtd", "prod/2025/b/LMxyz.vtd",
                           "prod/2025/b/lmFB0009_x.vtd"}
            << "LMFB0001";
        // The year is the last part of the path here; it counts only when a folder follows it.
        QTest::newRow("no year folder: built serial")
            << "v7LcdMu" << nov2025 << "LM1" << "/prod/2025" << QStringList{"prod/2025/LMFB0041_x.vtd"}
            << "LMFB0001";
        QTest::newRow("path without a year: built serial")
            << "v7LcdMu" << nov2025 << "LM1" << "/prod/b" << QStringList{"prod/b/LMFB0041_x.vtd"} << "LMFB0001";
        // The higher of the stored serial and the files wins: 0050 against 0041 here, 0030 against
        // 0041 in the next row.
        QTest::newRow("a serial a run stored as used is passed")
            << "v7LcdMu" << nov2025 << "LMFB0050" << "/prod/2025/b" << QStringList{"prod/2025/b/LMFB0041_x.vtd"}
            << "LMFB0051";
        QTest::newRow("a file past the serial stored as used")
            << "v7LcdMu" << nov2025 << "LMFB0030" << "/prod/2025/b" << QStringList{"prod/2025/b/LMFB0041_x.vtd"}
            << "LMFB0042";
        QTest::newRow("a serial stored as used, no year folder")
            << "v7LcdMu" << nov2025 << "LMFB0050" << "/prod/b" << QStringList{} << "LMFB0051";
        QTest::newRow("January 2026: eight characters")
            << "v7" << QDate(2026, 1, 15) << "" << "/p" << QStringList{} << "1SG10001";
        // Years must be ranked by value: as text, "Z" for 2045 would sort above "0D" for 2046 and
        // 1MZC0400 would win.
        QTest::newRow("2046 serials follow 2045 ones")
            << "v7Mu" << QDate(2046, 10, 1) << "1M1" << "/prod/2046/b"
            << QStringList{"prod/2046/b/1MZC0400_x.vtd", "prod/2046/b/1M0DA0009_x.vtd", "prod/2046/b/1M0D10005_x.vtd"}
            << "1M0DA0010";
        QTest::newRow("January 2046 built")
            << "v7Mu" << QDate(2046, 1, 15) << "" << "/p" << QStringList{} << "1M0D10001";
        QTest::newRow("2026 serials follow 2025 ones")
            << "v7Mu" << QDate(2026, 2, 1) << "1M1" << "/prod/2026/b"
            << QStringList{"prod/2026/b/1MFC0400_x.vtd", "prod/2026/b/1MG10005_x.vtd"} << "1MG10006";
    }
    void generate()
    {
        QFETCH(QString, deviceName);
        QFETCH(QDate, today);
        QFETCH(QString, latest);
        QFETCH(QString, prodPath);
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        for (const QString& file : files)
            touch(root + "/" + file);
        Clock::pin(QDateTime(today, QTime(10, 0)));
        settingStruct& s = app->setting;
        s.prodDeviceName = deviceName;
        s.prodPath = root + prodPath;
        // A value no row expects, so the check of prodSerial below passes only if GenerateSerial
        // also stores what it returns.
        s.prodSerial = "SHOWN0001";
        // All three prefixes get the same value, so a row need not say which field its device name
        // selects.
        s.latestProdSerialLM = s.latestProdSerial1M = s.latestProdSerial1S = latest;
        QCOMPARE(app->production->GenerateSerial(&s), expected);
        QCOMPARE(s.prodSerial, expected);
        QVERIFY(!s.prodDeviceName.contains("Lm3"));
    }

    // With a usable year folder but no files the bare prefix comes back; without one the result is
    // empty.
    void searchWithoutFiles()
    {
        app->setting.prodPath = root + "/prod/2024/b";
        QCOMPARE(app->production->SearchForLatestSerialInProductionPath("LM"), QString("LM"));
        app->setting.prodPath = root + "/prod/2024";
        QCOMPARE(app->production->SearchForLatestSerialInProductionPath("LM"), QString());
    }

    void increment_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("next");
        QTest::newRow("plain") << "LMFB0041" << "LMFB0042";
        QTest::newRow("past 9999") << "LMFB9999" << "LMFB10000";
        QTest::newRow("after 10000 never back to 0001") << "LMFB10000" << "LMFB10001";
        QTest::newRow("2026 keeps its month") << "1SG10001" << "1SG10002";
        // The last four characters, "12x4", are no number, so the counter restarts at 0001 and the
        // front is kept.
        QTest::newRow("counter that is no number") << "UGAB12x4" << "UGAB0001";
        QTest::newRow("2046 keeps its year and month") << "LM0DA0009" << "LM0DA0010";
        // Only 9999 is the counter, the 1 before it is January. Advancing 19999 as one number
        // would give 20000 and turn the month into February.
        QTest::newRow("2046 past 9999") << "LM0D19999" << "LM0D110000";
    }
    void increment()
    {
        QFETCH(QString, serial);
        QFETCH(QString, next);
        app->setting.prodSerial = serial;
        app->production->IncrementSerial();
        QCOMPARE(app->setting.prodSerial, next);
    }

    // Only the digits at the end advance, and leading zeros keep their width. Text stays as it is
    // when there are no digits or the next value would not fit a 32-bit int, as after 2147483647.
    void descriptionNumber_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("next");
        QTest::newRow("padded") << "Run-0099" << "Run-0100";
        QTest::newRow("adds a digit") << "Batch 9" << "Batch 10";
        QTest::newRow("eleven digits unchanged") << "Batch 12345678901" << "Batch 12345678901";
        QTest::newRow("largest integer unchanged") << "X2147483647" << "X2147483647";
        QTest::newRow("no number") << "Pallet" << "Pallet";
        QTest::newRow("digits only") << "0042" << "0043";
    }
    void descriptionNumber()
    {
        QFETCH(QString, number);
        QFETCH(QString, next);
        app->setting.prodDescriptionNumber = number;
        app->production->IncrementDescriptionNumber();
        QCOMPARE(app->setting.prodDescriptionNumber, next);
    }
};

BRELVANA_TEST(TestSerials)
#include "tst_serials.moc"
