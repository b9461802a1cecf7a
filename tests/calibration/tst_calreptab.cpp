/*
 * Drives the main window's calibration report controls and compares the application's state with
 * what the window shows. Before each test or data row the recordings folder is emptied and a
 * window opened, and afterwards the window is closed, so files left by one row do not reach the
 * next. Tests write recordings first, then point the settings at them or load them, and last act
 * through widgets, signals or direct calls. Results are read from the shared app object and the
 * widgets, and for settings also from the store.
 */
#include "brelvanatest.h"
#include "calibrationrun.h"
#include "ccalreport.h"
#include "cchamber.h"
#include "cfile.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "../mainwindow/quietwindow.h"

#include <QDir>
#include <QFile>
#include <QStatusBar>

namespace {
// A multi-use high-temperature recording file (first channel internal, second ambient).
bool writeHighTemperature(const QString& path)
{
    LoggerVolume::Params p;
    p.model = "v7HT";
    p.serial = "ZZ000001";
    p.hardware = 1;
    p.firmware = 1;
    for (int k = 0; k < 20; ++k) {
        p.temperatures << 150.0;
        p.humidities << 25.0;
    }
    const v7MuImage image = LoggerVolume::multiUseImage(p);
    const QVector<quint16> words = LoggerVolume::multiUseWords(p, image);
    QFile f(path);
    // False when the file cannot be opened or nothing is written; the && keeps write from running
    // on an unopened file. The QFile flushes and closes as it goes out of scope.
    return f.open(QIODevice::WriteOnly)
           && f.write(LoggerVolume::multiUseDataFile(image, words, words.size())) > 0;
}
}  // namespace

// The report tab of the main window: its value fields and defaults, the recordings
// folder and what it leaves out, chamber positions, switching the report on and off,
// and the menu actions over every recording.
class TestCalRepTab : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

    QString folder;

    QString status() const { return window->statusBar()->currentMessage(); }
    // Lets the window's deferred refresh run, as its 10 ms timer would.
    void tick()
    {
        for (int k = 0; k < 3; ++k)
            window->Timer();
    }
    QStringList openSerials() const
    {
        QStringList serials;
        for (const loggerStruct& rec : app->loggerList)
            serials << rec.strSerial;
        // Sorted, so that comparisons do not depend on the order of opening. Repeats are kept, so
        // a recording opened twice shows as a serial listed twice.
        serials.sort();
        return serials;
    }
    // Writes a run into the test's folder and returns the file paths. An empty list means failure:
    // the reason is logged and the test goes on, so callers notice by the number of paths or of
    // open recordings.
    QStringList calibrationRun(int loggers)
    {
        CalibrationRun::Params p;
        p.loggers = loggers;
        QString error;
        const QStringList paths = CalibrationRun::write(folder, p, &error);
        if (paths.isEmpty())
            qWarning() << error;
        return paths;
    }

private slots:
    void init()
    {
        // Wiped before it is made again, because mkpath alone would keep the files of the row
        // before.
        folder = testkit::root() + "/run";
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        openWindow();
        quietWindow(window);
        app->userAdmin->loggedUser = 0;
    }
    // Qt Test runs this after a failed row too, so a check that returns early still gets its
    // window closed.
    void cleanup() { closeWindow(); }

    // "Def." puts the report's default values in the fields and the store; the
    // humidity temperature window keeps its values.
    void defaults()
    {
        // Stability starts away from its default, so the click has to bring it from 1.0 to 0.05,
        // while 15.5 and 30.25 must come through unchanged.
        app->setting.calHumTmin = 15.5;
        app->setting.calHumTmax = 30.25;
        app->setting.calRepStability = 1.0;
        QTest::mouseClick(ui->m_pushButtonCalRepDefault, Qt::LeftButton);
        QCOMPARE(ui->m_lineEditCalReportStability->text(), QString("0.050"));
        QCOMPARE(ui->m_lineEditCalReportNbPoints->text(), QString("10"));
        QCOMPARE(ui->m_lineEditCalReportAccuracy->text(), QString("0.30"));
        QCOMPARE(ui->m_lineEditCalReportStabilityHum->text(), QString("0.500"));
        QCOMPARE(ui->m_lineEditCalReportNbPointsHum->text(), QString("10"));
        QCOMPARE(ui->m_lineEditCalReportAccuracyHum->text(), QString("2.00"));
        QCOMPARE(ui->m_lineEditCalReportHumTMin->text(), QString("15.500"));
        QCOMPARE(ui->m_lineEditCalReportHumTMax->text(), QString("30.250"));
        // Read into a fresh struct, so the values compared come from the store and not from the
        // settings in memory.
        settingStruct stored;
        app->file->LoadSetting(&stored);
        QCOMPARE(stored.calRepStability, 0.05);
        QCOMPARE(stored.calRepNbPointsHum, 10);
        QCOMPARE(stored.calRepAccuracyHum, 2.0);
    }

    // Typed values: the point or the interface language's decimal comma reads; text
    // that is no number, a comma an English interface does not use as its decimal
    // sign, or a point count below 1, keeps the old value and says so.
    void valueFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("shown");  // the field afterwards; empty: as typed
        QTest::addColumn<bool>("message");
        QTest::addColumn<int>("language");  // of the interface
        const int english = 3, german = 2;
        QTest::newRow("stability") << "Stability" << "0.07" << 0.07 << "" << false << english;
        QTest::newRow("decimal comma") << "Stability" << "0,08" << 0.08 << "" << false << german;
        QTest::newRow("point in a German interface") << "Stability" << "0.125" << 0.125 << "" << false << german;
        QTest::newRow("comma in an English interface") << "Stability" << "0,08" << 0.05 << "0.050" << true << english;
        // Refused even in German, where the comma is the decimal sign: the text is not read as
        // 1012.5, and the default 0.05 stays.
        QTest::newRow("group separator") << "Stability" << "1.012,5" << 0.05 << "0.050" << true << german;
        QTest::newRow("no number") << "Stability" << "abc" << 0.05 << "0.050" << true << english;
        QTest::newRow("humidity window") << "HumTMin" << "12,5" << 12.5 << "" << false << german;
        QTest::newRow("points") << "NbPoints" << "12" << 12.0 << "" << false << english;
        // A refused count falls back on the default 10, in the setting and in the field. 7.5 is
        // refused as well, not cut to 7.
        QTest::newRow("points 0") << "NbPoints" << "0" << 10.0 << "10" << true << english;
        QTest::newRow("points not whole") << "NbPointsHum" << "7.5" << 10.0 << "10" << true << english;
        QTest::newRow("accuracy") << "AccuracyHum" << "2.5" << 2.5 << "" << false << english;
    }
    void valueFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(double, stored);
        QFETCH(QString, shown);
        QFETCH(bool, message);
        QFETCH(int, language);
        // The defaults must be in the settings before UpdateControls shows them in the fields; a
        // refused value is then expected to return to 0.05 or 10.
        app->setting.language = language;
        app->calReport->SetDefault();
        window->UpdateControls();
        auto* edit = window->findChild<QLineEdit*>("m_lineEditCalReport" + field);
        QVERIFY(edit);
        window->statusBar()->clearMessage();
        edit->setText(typed);
        // setText does not send editingFinished, which Qt sends on Return or loss of focus, so the
        // signal is raised by hand.
        QMetaObject::invokeMethod(edit, "editingFinished");
        const settingStruct& s = app->setting;
        // Built after the signal, as the map copies the settings at this moment. A field missing
        // from it would read as 0.0.
        const QMap<QString, double> values{{"Stability", s.calRepStability},
                                           {"HumTMin", s.calHumTmin},
                                           {"NbPoints", double(s.calRepNbPoints)},
                                           {"NbPointsHum", double(s.calRepNbPointsHum)},
                                           {"AccuracyHum", s.calRepAccuracyHum}};
        QCOMPARE(values.value(field), stored);
        QCOMPARE(edit->text(), shown.isEmpty() ? typed : shown);
        QCOMPARE(!status().isEmpty(), message);
        // For accepted input the store must already agree with memory, without a separate save.
        if (!message) {
            settingStruct read;
            app->file->LoadSetting(&read);
            QCOMPARE(read.calRepStability, s.calRepStability);
            QCOMPARE(read.calRepNbPoints, s.calRepNbPoints);
        }
    }

    // The folder's recordings are opened; sub-folders and the reference recording's
    // name-mates are left out; the reference's position comes from its name.
    void folderListing_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("level");
        // The numbers are column, row and level. What the name leaves out keeps its earlier value:
        // level 9 is set by the test, column 3 and row 7 are the start values that nextRowCol also
        // checks.
        QTest::newRow("three numbers") << "XXXXXXXX_(4,2,1).vtd" << 4 << 2 << 1;
        QTest::newRow("two numbers keep the level") << "XXXXXXXX_(4,2).vtd" << 4 << 2 << 9;
        QTest::newRow("no suffix") << "XXXXXXXX.vtd" << 3 << 7 << 9;
    }
    void folderListing()
    {
        QFETCH(QString, reference);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(int, level);
        const QStringList run = calibrationRun(2);
        QCOMPARE(run.size(), 2);
        // Three traps lie beside the two recordings: the reference copy, a second copy whose name
        // begins with the same XXXXXXXX, and a folder whose name ends in .vtd. None of them may
        // add to the two open recordings.
        QVERIFY(QFile::copy(run[0], folder + "/" + reference));
        QVERIFY(QFile::copy(run[1], folder + "/XXXXXXXXb.vtd"));
        QVERIFY(QDir().mkpath(folder + "/sub.vtd"));
        app->setting.calRepLoggerPath = folder;
        app->setting.calRepRefFile = folder + "/" + reference;
        app->calReport->refLevel = 9;
        ui->m_checkBoxCalReportEnable->setChecked(true);
        // setChecked sends toggled but not clicked, so the click is raised by hand with the state
        // the box now has.
        QMetaObject::invokeMethod(ui->m_checkBoxCalReportEnable, "clicked", Q_ARG(bool, true));
        tick();
        QCOMPARE(openSerials(), (QStringList{"CR000001", "CR000002"}));
        QCOMPARE(app->calReport->refCol, col);
        QCOMPARE(app->calReport->refRow, row);
        QCOMPARE(app->calReport->refLevel, level);
        // The automatic tab switch is back as it was.
        QCOMPARE(app->setting.automtion, quint16(0));

        // Switching off closes every recording and empties tables and graph.
        ui->m_checkBoxCalReportEnable->setChecked(false);
        QMetaObject::invokeMethod(ui->m_checkBoxCalReportEnable, "clicked", Q_ARG(bool, false));
        // No tick here: the closing must be done by the time the click handler returns.
        QVERIFY(app->loggerList.isEmpty());
        QCOMPARE(ui->m_tableWidgetCalRepLoggerList->rowCount(), 0);
        QCOMPARE(ui->m_tableWidgetCalRepLoggerList->columnCount(), 0);
        QCOMPARE(ui->m_widgetGraphCal->graphCount(), 0);
    }

    // A folder that does not exist, or holds nothing, opens nothing.
    void emptyFolders_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << "/missing/folder";
        QTest::newRow("empty") << "EMPTY";
        QTest::newRow("not set") << "";
    }
    void emptyFolders()
    {
        QFETCH(QString, path);
        calibrationRun(1);
        // One recording is opened first, so an empty list at the end shows that the update closed
        // it and did not merely open nothing.
        window->LoadFile({folder + "/CR000001.vtd"});
        QCOMPARE(app->loggerList.size(), 1);
        app->setting.calRepLoggerPath = path == "EMPTY" ? testkit::root() + "/empty" : path;
        QDir().mkpath(testkit::root() + "/empty");
        // Called without the enable box or a tick, so the list must be empty as soon as it
        // returns. A current logger of -1 means that none is current.
        window->CalReport().UpdateCalRepLoggerList();
        QVERIFY(app->loggerList.isEmpty());
        QCOMPARE(app->currentLogger, -1);
    }

    // Switching on with a high-temperature recording current clears the second
    // channel of every open recording; so does each reference shift, which reopens them.
    void highTemperatureFirstPass()
    {
        calibrationRun(1);
        QVERIFY(writeHighTemperature(folder + "/ZZ000001.vtd"));
        app->setting.calRepLoggerPath = folder;
        ui->m_checkBoxCalReportEnable->setChecked(true);
        QMetaObject::invokeMethod(ui->m_checkBoxCalReportEnable, "clicked", Q_ARG(bool, true));
        // Expects both recordings open, the high-temperature one current and the second channel
        // off in each. Checking the first channel too rules out that both were switched off.
        auto check = [this] {
            QCOMPARE(app->loggerList.size(), 2);
            QCOMPARE(app->loggerList[app->currentLogger].strSerial, QString("ZZ000001"));
            for (const loggerStruct& rec : qAsConst(app->loggerList)) {
                QCOMPARE(rec.showChannel2, false);
                QCOMPARE(rec.showChannel1, true);
            }
        };
        check();
        // A failing QCOMPARE returns only from the lambda, so the test has to ask for itself
        // whether to stop.
        if (QTest::currentTestFailed())
            return;
        ui->m_pushButtonCalReportRefRight->click();
        check();
    }

    // The logger's chamber position for each recording opened.
    void nextRowCol_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("newCol");
        QTest::addColumn<int>("newRow");
        QTest::addColumn<int>("newLevel");
        // The position runs down the 24 rows, then on through the 10 columns. With the reference
        // at column 3, row 7, a step from row 6 lands on 8; from column 2, row 24 it goes to
        // column 3, row 1; from column 10, row 24 it wraps to 1, 1.
        QTest::newRow("next row") << 1 << 1 << 1 << "A.vtd" << 1 << 2 << 0;
        QTest::newRow("past the reference") << 3 << 6 << 1 << "A.vtd" << 3 << 8 << 0;
        QTest::newRow("next column") << 2 << 24 << 1 << "A.vtd" << 3 << 1 << 0;
        QTest::newRow("last cell") << 10 << 24 << 1 << "A.vtd" << 1 << 1 << 0;
        // Index 0 does not count as a new recording right after the window opens, so the position
        // stays.
        QTest::newRow("same index") << 3 << 6 << 0 << "A.vtd" << 3 << 6 << 0;
        QTest::newRow("name suffix") << 3 << 6 << 4 << "A_(5,9,2).vtd" << 5 << 9 << 2;
    }
    void nextRowCol()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(int, newCol);
        QFETCH(int, newRow);
        QFETCH(int, newLevel);
        CCalReport* r = app->calReport;
        // The expected positions hold only for this reference cell and chamber size, so both are
        // checked before anything moves.
        QCOMPARE(r->refCol, 3);
        QCOMPARE(r->refRow, 7);
        QCOMPARE(app->chamber->columns, 10);
        QCOMPARE(app->chamber->rows, 24);
        r->loggerCol = col;
        r->loggerRow = row;
        r->loggerLevel = 0;
        window->CalReport().SetNextRowCol(index, name);
        QCOMPARE(r->loggerCol, newCol);
        QCOMPARE(r->loggerRow, newRow);
        QCOMPARE(r->loggerLevel, newLevel);
        // Called again with the same index: nothing moves.
        window->CalReport().SetNextRowCol(index, "B.vtd");
        QCOMPARE(r->loggerCol, newCol);
        QCOMPARE(r->loggerRow, newRow);
    }

    // The menu actions set the marks of every recording and show the current one's.
    void menuActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QVector<int>>("marks");  // adjust, first, found, left; -1: as before
        QTest::addColumn<bool>("adjEnabled");
        // Adjust changes only its own mark. Setting first calibration, as found or as left clears
        // the other two, and resetting as found or as left turns first calibration on.
        QTest::newRow("Set all Calibration Adjust") << "SetAllCalibrationAdjust" << QVector<int>{1, -1, -1, -1} << false;
        QTest::newRow("Reset all Calibration Adjust") << "ResetAllCalibrationAdjust" << QVector<int>{0, -1, -1, -1}
                                                      << false;
        QTest::newRow("Set all First Calibration") << "SetAllFirstCalibration" << QVector<int>{-1, 1, 0, 0} << true;
        QTest::newRow("Reset all First Calibration") << "ResetAllFirstCalibration" << QVector<int>{-1, 0, -1, -1}
                                                     << false;
        QTest::newRow("Set all As Found") << "SetAllAsFound" << QVector<int>{-1, 0, 1, 0} << false;
        QTest::newRow("Reset all As Found") << "ResetAllAsFound" << QVector<int>{-1, 1, 0, 0} << true;
        QTest::newRow("Set all As Left") << "SetAllAsLeft" << QVector<int>{-1, 0, 0, 1} << true;
        QTest::newRow("Reset all As Left") << "ResetAllAsLeft" << QVector<int>{-1, 1, 0, 0} << true;
    }
    void menuActions()
    {
        QFETCH(QString, action);
        QFETCH(QVector<int>, marks);
        QFETCH(bool, adjEnabled);
        calibrationRun(3);
        window->LoadFile({folder + "/CR000001.vtd", folder + "/CR000002.vtd", folder + "/CR000003.vtd"});
        QCOMPARE(app->loggerList.size(), 3);
        // Every recording starts As Found, not adjusted, with the Adjust button off.
        for (loggerStruct& rec : app->loggerList) {
            rec.m_calRepAdjust = false;
            rec.m_calRepFirstCal = false;
            rec.m_calRepAsFound = true;
            rec.m_calRepAsLeft = false;
        }
        // Off beforehand, so an enabled button afterwards can come only from the action.
        ui->m_pushButtonCalRepAdj->setEnabled(false);
        auto* act = window->findChild<QAction*>("m_action" + action);
        QVERIFY(act);
        act->trigger();
        // Same order as the marks column, holding the state set in the loop above; a mark of -1
        // takes its expected value from here. Resetting all as found has 0 in third place, so true
        // must become false.
        const bool before[4] = {false, false, true, false};
        for (const loggerStruct& rec : qAsConst(app->loggerList)) {
            const bool now[4] = {rec.m_calRepAdjust, rec.m_calRepFirstCal, rec.m_calRepAsFound, rec.m_calRepAsLeft};
            for (int k = 0; k < 4; ++k)
                QCOMPARE(now[k], marks[k] < 0 ? before[k] : marks[k] == 1);
        }
        QCOMPARE(ui->m_pushButtonCalRepAdj->isEnabled(), adjEnabled);
        if (marks[0] >= 0)
            QCOMPARE(ui->m_pushButtonCalRepAdj->isChecked(), marks[0] == 1);
        if (marks[2] == 1)
            QVERIFY(ui->m_radioButtonCalReportAsFound->isChecked());
        if (marks[3] == 1)
            QVERIFY(ui->m_radioButtonCalReportAsLeft->isChecked());

        // Without a current recording nothing changes.
        app->currentLogger = -1;
        // Cleared first, because the row that sets all as left has just turned it on; the action
        // below would set it again if it ran without a current recording.
        for (loggerStruct& rec : app->loggerList)
            rec.m_calRepAsLeft = false;
        window->findChild<QAction*>("m_actionSetAllAsLeft")->trigger();
        for (const loggerStruct& rec : qAsConst(app->loggerList))
            QCOMPARE(rec.m_calRepAsLeft, false);
    }
};

BRELVANA_TEST(TestCalRepTab)
#include "tst_calreptab.moc"
