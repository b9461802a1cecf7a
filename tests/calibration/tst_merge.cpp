/*
 * Runs the merge of a temperature and a humidity file through CMainApp, then through the merge tab
 * of MainWindow, and compares the files written with expected bytes. Most inputs are synthetic, a
 * zeroed header with a word count and counting bytes, so that each output byte shows which input
 * it came from; two tests save real logger recordings instead, to check that a merge loads again.
 * The tests share one root folder and do not empty it, so they keep apart by file prefix (A12,
 * S100, S200, B7) or by folder names of their own.
 */
#include "brelvanatest.h"
#include "../devices/filebytes.h"
#include "cfile.h"
#include "cmainapp.h"
#include "cv7lcdmu.h"
#include "filedialogdriver.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStatusBar>
#include <QTableWidget>

namespace {
// True only if the file opened and took every byte. Missing parent folders are made first, and an
// older file of that name is emptied by Truncate, so a row never sees the tail of a longer earlier
// file. The file closes when f goes out of scope, so the caller can read it at once.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}
// A header claiming `words` recorded words, then `after` bytes counting up from `first`.
QByteArray recording(int words, int after, char first)
{
    // The header is 1,024 bytes, zero except for the count; samples start at offset 1024, where
    // recordBytes cuts its comparison.
    QByteArray b(1024, '\0');
    // The count is stored low byte first: 300 words is 0x012C, so byte 64 gets 0x2C and byte 65
    // gets 0x01. More than 65,535 would lose its upper bits.
    b[64] = char(words & 0xFF);
    b[65] = char(words >> 8 & 0xFF);
    // The `after` argument is independent of `words`, so a row can describe a file shorter or
    // longer than its header claims.
    for (int i = 0; i < after; ++i)
        b.append(char(first + i));
    return b;
}
// The path comes back without a trailing slash, so callers add "/" before a file name. Files from
// earlier calls stay in the folder.
QString folder(const QString& name)
{
    const QString path = testkit::root() + "/" + name;
    QDir().mkpath(path);
    return path;
}
}  // namespace

// Merging temperature and humidity recordings and their reference files, and the
// merge tab that pairs the files of two folders.
class TestMerge : public QObject
{
    Q_OBJECT

private slots:
    void recordBytes_data()
    {
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("tAfter");
        QTest::addColumn<int>("hAfter");
        QTest::addColumn<QByteArray>("expectedAfter");
        // T bytes count from 0x10, H bytes from 0x60.
        QTest::newRow("header only") << 0 << 0 << 8 << QByteArray();
        // Four words make two records of four bytes, two of temperature and then two of humidity.
        // Record one takes 10 11 from T and 62 63 from H, at the same offsets. T ends after 14 15,
        // yet the second record is completed with 66 67 from H, so the output is two bytes longer
        // than T.
        QTest::newRow("1,030 bytes: two records") << 4 << 6 << 8 << QByteArray("\x10\x11\x62\x63\x14\x15\x66\x67");
        // H holds only 60 61, which lie in a temperature slot, so both humidity slots become zero.
        // The length 8 is needed because a QByteArray built from a plain literal ends at the first
        // zero byte.
        QTest::newRow("short humidity: zeros") << 4 << 8 << 2 << QByteArray("\x10\x11\x00\x00\x14\x15\x00\x00", 8);
        // Only the recorded words are records; the bytes after them pass unchanged.
        QTest::newRow("trailer kept") << 2 << 8 << 8 << QByteArray("\x10\x11\x62\x63\x14\x15\x16\x17");
    }
    void recordBytes()
    {
        QFETCH(int, words);
        QFETCH(int, tAfter);
        QFETCH(int, hAfter);
        QFETCH(QByteArray, expectedAfter);
        CMainApp app;
        // Each row merges anew: an earlier row's output is no file of this one.
        QFile::remove(folder("m") + "/A12_merge.vtd");
        const QByteArray t = recording(words, tAfter, 0x10);
        QVERIFY(writeAll(folder("t") + "/A12_t.vtd", t));
        // The humidity header claims 0 words, yet its bytes are expected in the merge: the number
        // of records comes from the temperature header alone.
        QVERIFY(writeAll(folder("h") + "/A12_h.vtd", recording(0, hAfter, 0x60)));
        const QString out = app.MergeLoggerFile(folder("t") + "/A12_t.vtd", folder("h") + "/A12_h.vtd", folder("m"));
        // The output takes the part of the temperature file's name before the underscore:
        // A12_t.vtd gives A12_merge.vtd.
        QCOMPARE(out, folder("m") + "/A12_merge.vtd");
        const QByteArray merged = readFile(out);
        QCOMPARE(merged.left(1024), t.left(1024));
        // For the header-only row mid(1024) is empty, which compares equal to the null QByteArray
        // expected there.
        QCOMPARE(merged.mid(1024), expectedAfter);
    }

    // A recording file saved on the computer, with its comment after the samples.
    void savedRecordingStaysLoadable()
    {
        LoggerVolume::Params p;
        p.serial = "S100";
        p.label = "v7LcdMu";
        p.model = "v7LcdMuH";
        p.temperatures = {20.5, 21.0, 21.5};
        p.humidities = {40.0, 41.0, 42.0};
        Cv7LcdMu t;
        QVERIFY(t.LoadFromLogger(LoggerVolume::layOut(testkit::volumes(), p)));
        t.comment = "chamber run 7";
        QVERIFY(t.SaveLoggerFile(folder("t") + "/S100_t.vtd"));
        // The humidities now differ from those saved in the temperature file (40 to 42), so the
        // final check can tell which file the merged values came from.
        p.humidities = {60.0, 61.0, 62.0};
        p.label = "v7LcdMu2";
        Cv7LcdMu h;
        QVERIFY(h.LoadFromLogger(LoggerVolume::layOut(testkit::volumes(), p)));
        QVERIFY(h.SaveLoggerFile(folder("h") + "/S100_h.vtd"));

        CMainApp app;
        const QString out = app.MergeLoggerFile(folder("t") + "/S100_t.vtd", folder("h") + "/S100_h.vtd", folder("m"));
        QVERIFY(!out.isEmpty());
        // Humidity is replaced in place, so the merge has the size of the temperature file and the
        // comment after the samples keeps its position.
        QCOMPARE(readFile(out).size(), readFile(folder("t") + "/S100_t.vtd").size());
        Cv7LcdMu merged;
        QVERIFY(merged.LoadLoggerFile(out));
        QCOMPARE(merged.comment, QString("chamber run 7"));
        loggerStruct log;
        // The log is filled in two steps: the recording is copied into it first, then FillData
        // yields the series, temperature at index 0 and humidity at index 1.
        merged.CopyV7Lcd2Log(&log);
        merged.FillData(&log, false);
        QCOMPARE(log.yData.value(0), (QList<double>{20.5, 21.0, 21.5}));
        QCOMPARE(log.yData.value(1), (QList<double>{60.0, 61.0, 62.0}));
    }

    // The merged file is the program's to name: merged again from the same recordings it
    // is replaced, but once the user has commented it, it is kept and the merge goes
    // beside it.
    void mergedFileTheUserCommentedIsKept()
    {
        LoggerVolume::Params p;
        p.serial = "S200";
        p.label = "v7LcdMu";
        p.model = "v7LcdMuH";
        p.temperatures = {20.5, 21.0, 21.5};
        p.humidities = {40.0, 41.0, 42.0};
        Cv7LcdMu t;
        QVERIFY(t.LoadFromLogger(LoggerVolume::layOut(testkit::volumes(), p)));
        QVERIFY(t.SaveLoggerFile(folder("t") + "/S200_t.vtd"));
        p.humidities = {60.0, 61.0, 62.0};
        p.label = "v7LcdMu2";
        Cv7LcdMu h;
        QVERIFY(h.LoadFromLogger(LoggerVolume::layOut(testkit::volumes(), p)));
        QVERIFY(h.SaveLoggerFile(folder("h") + "/S200_h.vtd"));

        CMainApp app;
        const QString out = folder("m") + "/S200_merge.vtd";
        QString kept, keptInFull;
        // Every call merges the same pair into the same folder; only what already lies there
        // differs. The two messages are captured by reference, so the checks after a call read
        // what that call left in them.
        auto merge = [&] {
            return app.MergeLoggerFile(folder("t") + "/S200_t.vtd", folder("h") + "/S200_h.vtd", folder("m"), nullptr,
                                       &kept, &keptInFull);
        };
        QCOMPARE(merge(), out);
        const QByteArray first = readFile(out);
        QCOMPARE(merge(), out);
        // Identical inputs give identical bytes. This also makes `first` a valid yardstick for the
        // file written beside the commented one later.
        QCOMPARE(readFile(out), first);
        QCOMPARE(kept, QString());

        Cv7LcdMu commented;
        QVERIFY(commented.LoadLoggerFile(out));
        commented.comment = "chamber 3, shelf 2";
        // The commented recording is saved over the merge output itself, passing the entry pcFiles
        // has for that path, so it must have been loaded from there first.
        QVERIFY(commented.SaveLoggerFile(out, WrittenFile::Picked, WrittenFile::NameHolds::theFile(commented.pcFiles.value(out))));
        const QByteArray withComment = readFile(out);
        const QString beside = merge();
        // Only the start and the extension of the new name are checked; what stands between them
        // is left open.
        QVERIFY2(beside.startsWith(folder("m") + "/S200_merge_") && beside.endsWith(".vtd"), qPrintable(beside));
        QCOMPARE(readFile(out), withComment);
        QCOMPARE(readFile(beside), first);
        const QString besideName = beside.mid(beside.lastIndexOf('/') + 1);
        // The short message uses bare file names and the full one uses paths; both name the kept
        // file first and the new one second.
        QCOMPARE(kept, "S200_merge.vtd is kept: it holds what this recording lacks. Saved: " + besideName);
        QCOMPARE(keptInFull, out + " is kept: it holds what this recording lacks. Saved: " + beside);
        // Merged again: the file beside, which the merge holds, takes it; no third file.
        QCOMPARE(merge(), beside);
        QCOMPARE(QDir(folder("m")).entryList({"S200_merge*"}, QDir::Files).size(), 2);
    }

    // The fourth field is replaced by the humidity file's fourth field, here 21.5 by 55.2, or by 0
    // where there is none, as for the header. The dashes vanish but their tab stays, the empty
    // rest after the last line end gives a line "0", and each output line ends in CRLF whatever
    // the input used.
    void referenceLines()
    {
        CMainApp app;
        QVERIFY(writeAll(folder("t") + "/REF.dbf", "Date\tTime\tCh\tValue\n"
                                                    "03-15-24\t14:05:30\tT1\t21.5\r\n"
                                                    "-------\t-------\n"));
        QVERIFY(writeAll(folder("h") + "/HUM.dbf", "x\n03-15-24\t14:05:30\t21.4\t55.2\r\n"));
        QVERIFY(app.MergeLoggerRefFile(folder("t") + "/REF.dbf", folder("h") + "/HUM.dbf", folder("m")));
        QCOMPARE(readFile(folder("m") + "/REF_merge.dbf"),
                 QByteArray("Date\tTime\tCh\t0\r\n"
                            "03-15-24\t14:05:30\tT1\t55.2\r\n"
                            "\t0\r\n"
                            "0\r\n"));
    }

    // Both merges name the temperature folder as the final folder, so the output path equals the
    // input path. The merge must fail, with false for reference files and an empty path for
    // recordings, and leave the input's bytes as they were.
    void outputNeverOntoAnInput()
    {
        CMainApp app;
        // No ".dbf" in the name: the merged name is the input's own.
        const QString ref = folder("t") + "/REF.DBF";
        QVERIFY(writeAll(ref, "03-15-24\t14:05:30\tT1\t21.5\n"));
        QVERIFY(writeAll(folder("h") + "/H.dbf", "03-15-24\t14:05:30\t21.4\t55.2\n"));
        QVERIFY(!app.MergeLoggerRefFile(ref, folder("h") + "/H.dbf", folder("t")));
        QCOMPARE(readFile(ref), QByteArray("03-15-24\t14:05:30\tT1\t21.5\n"));
        // A temperature recording already named like its merge.
        const QString t = folder("t") + "/B7_merge.vtd";
        QVERIFY(writeAll(t, recording(2, 4, 1)));
        QVERIFY(writeAll(folder("h") + "/B7_h.vtd", recording(2, 4, 9)));
        // The part before the underscore is B7, so the output would again be B7_merge.vtd in the
        // same folder.
        QVERIFY(app.MergeLoggerFile(t, folder("h") + "/B7_h.vtd", folder("t")).isEmpty());
        QCOMPARE(readFile(t), recording(2, 4, 1));
        // Unreadable inputs give nothing.
        QVERIFY(app.MergeLoggerFile(folder("t") + "/none.vtd", folder("h") + "/B7_h.vtd", folder("m")).isEmpty());
        // A path ending in "/" names the folder itself, which cannot be read as a file.
        QVERIFY(!app.MergeLoggerRefFile(folder("t") + "/", folder("h") + "/H.dbf", folder("m")));
    }

    // The tab: A12/B7 against A12/C3 keeps the A12 pair, merges it and marks the row.
    void mergeTab()
    {
        MainWindow window;
        Ui::MainWindow* ui = window.Form();
        const QString t = folder("tt"), h = folder("hh"), m = folder("mm");
        QVERIFY(writeAll(t + "/A12_t.vtd", recording(2, 4, 1)));
        QVERIFY(writeAll(t + "/B7_t.vtd", recording(2, 4, 1)));
        QVERIFY(writeAll(h + "/A12_h.vtd", recording(2, 4, 9)));
        QVERIFY(writeAll(h + "/C3_h.vtd", recording(2, 4, 9)));
        QVERIFY(writeAll(t + "/T.dbf", "03-15-24\t14:05:30\tT1\t21.5\n"));
        QVERIFY(writeAll(h + "/H.dbf", "03-15-24\t14:05:30\t21.4\t55.2\n"));

        FileDialogDriver dialogs;
        // The answer is queued before the click, because the click is what opens the dialog.
        dialogs.answer(t);
        QTest::mouseClick(ui->m_pushButtonCalMergePathTemp, Qt::LeftButton);
        QCOMPARE(window.App()->setting.calMergePathTemp, t);
        QCOMPARE(dialogs.seen.value(0).caption, QString("Brelvana Manager Temperature Logger Path"));
        QVERIFY(dialogs.seen.value(0).folders);
        ui->m_lineEditCalMergePathHum->setText(h);
        // setText does not emit editingFinished, so the test emits it, as leaving the field would.
        emit ui->m_lineEditCalMergePathHum->editingFinished();
        ui->m_lineEditCalMergePathFinal->setText(m);
        emit ui->m_lineEditCalMergePathFinal->editingFinished();
        ui->m_tabWidgetCalibration->setCurrentWidget(ui->m_tabMerge);

        QTableWidget* table = ui->m_tableWidgetCalMergeList;
        // B7 has no humidity partner and C3 no temperature partner, so both drop out of the lists.
        QCOMPARE(window.CalMergeListTemp(), QStringList{"A12_t.vtd"});
        QCOMPARE(window.CalMergeListHum(), QStringList{"A12_h.vtd"});
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 0)->text(), QString("A12"));
        QCOMPARE(table->item(0, 1)->text(), QString("A12"));
        // item() returns null for a cell that was never filled: the second row holds no
        // temperature entry.
        QVERIFY(!table->item(1, 0));

        QTest::mouseClick(ui->m_pushButtonCalMerge, Qt::LeftButton);
        // One result for the one pair of recordings; the reference files are merged by the same
        // press but add no entry.
        QCOMPARE(window.CalMergeResult(), QList<bool>{true});
        QCOMPARE(table->item(0, 2)->text(), QString("A12"));
        QCOMPARE(table->item(0, 2)->background().color(), QColor(200, 255, 200));
        QVERIFY(QFile::exists(m + "/A12_merge.vtd"));
        QVERIFY(QFile::exists(m + "/T_merge.dbf"));
    }

    // A press with a folder not set merges nothing and names what is missing (an empty
    // final folder is never taken as the disk's root).
    void unsetFoldersAreNamed_data()
    {
        QTest::addColumn<QString>("unset");  // t, h, m: the folders left empty
        QTest::addColumn<QString>("said");
        QTest::newRow("temperature") << "t" << "Nothing was merged: set Temp. Path first.";
        QTest::newRow("final") << "m" << "Nothing was merged: set Final Path first.";
        // The missing folders are named in a fixed order: temperature, humidity, final.
        QTest::newRow("all") << "thm" << "Nothing was merged: set Temp. Path, Hum. Path, Final Path first.";
    }
    void unsetFoldersAreNamed()
    {
        QFETCH(QString, unset);
        QFETCH(QString, said);
        MainWindow window;
        Ui::MainWindow* ui = window.Form();
        const QString t = folder("ut"), h = folder("uh"), m = folder("um");
        // A pair that would merge is in place, so the unset folder is the only reason for nothing
        // to be written.
        QVERIFY(writeAll(t + "/A12_t.vtd", recording(2, 4, 1)));
        QVERIFY(writeAll(h + "/A12_h.vtd", recording(2, 4, 9)));
        settingStruct& s = window.App()->setting;
        // The settings are written directly, without the line edits, before the tab is shown.
        s.calMergePathTemp = unset.contains('t') ? QString() : t;
        s.calMergePathHum = unset.contains('h') ? QString() : h;
        s.calMergePathFinal = unset.contains('m') ? QString() : m;
        ui->m_tabWidgetCalibration->setCurrentWidget(ui->m_tabMerge);
        QTest::mouseClick(ui->m_pushButtonCalMerge, Qt::LeftButton);
        QCOMPARE(window.statusBar()->currentMessage(), said);
        QVERIFY(window.CalMergeResult().isEmpty());
        QVERIFY(QDir(m).entryList(QDir::Files).isEmpty());
    }

    // A press that finds nothing to pair says so, as one with a folder not set does.
    void nothingToMergeIsSaid_data()
    {
        QTest::addColumn<QStringList>("files");  // t/ or h/ and a name
        // The rows share their folders and the test does not empty them, so the row without files
        // has to run first.
        QTest::newRow("three empty folders") << QStringList();
        QTest::newRow("temperature recording only") << QStringList{"t/A12_t.vtd"};
        QTest::newRow("recordings of two loggers") << QStringList{"t/A12_t.vtd", "h/B34_h.vtd"};
    }
    void nothingToMergeIsSaid()
    {
        QFETCH(QStringList, files);
        MainWindow window;
        Ui::MainWindow* ui = window.Form();
        const QString t = folder("nt"), h = folder("nh"), m = folder("nm");
        // The first letter picks the folder and the rest, slash included, is appended:
        // "h/B34_h.vtd" becomes the humidity folder plus "/B34_h.vtd".
        for (const QString& file : files)
            QVERIFY(writeAll((file.startsWith('t') ? t : h) + file.mid(1), recording(2, 4, 1)));
        settingStruct& s = window.App()->setting;
        s.calMergePathTemp = t;
        s.calMergePathHum = h;
        s.calMergePathFinal = m;
        ui->m_tabWidgetCalibration->setCurrentWidget(ui->m_tabMerge);
        QTest::mouseClick(ui->m_pushButtonCalMerge, Qt::LeftButton);
        QCOMPARE(window.statusBar()->currentMessage(),
                 QString("Nothing was merged: the temperature and humidity folders hold no recordings that pair up."));
        QVERIFY(window.CalMergeResult().isEmpty());
        QVERIFY(QDir(m).entryList(QDir::Files).isEmpty());
    }
};

BRELVANA_TEST(TestMerge)
#include "tst_merge.moc"
