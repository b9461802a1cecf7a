/*
 * Drives the application's main window through logger volumes laid out on disk and compares what
 * its widgets show with what those volumes hold. A typical test writes a volume, lets a tick bring
 * it into the application's list of recordings, then reads the tree, form, status box, table or
 * graph. Others change a record or a setting in memory and call the window's refresh method
 * directly, which isolates the display from the download. Window, form and application object are
 * shared through the fixture and opened anew around each test function and data row, so setup
 * comes before the tick that should see it.
 */
#include "messageboxdriver.h"
#include "brelvanatest.h"
#include "quietwindow.h"
#include "cmainapp.h"
#include "csettings.h"
#include "cuseradmin.h"
#include "cv7lcdmu.h"
#include "eventwaits.h"
#include "../devices/filebytes.h"
#include "imagebuilder.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <qcustomplot.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QProcess>
#include <QTimer>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QStatusBar>
#include <QTreeWidget>

namespace {
// A humidity logger's volume laid out by the logger-volume library, with a description.
QString layOutHumidityLogger(const QString& serial)
{
    // An empty path means failure, both here and when the patched image cannot be written back, so
    // callers can test the result with isEmpty(). The early return also keeps the builder from
    // working on an image that was never read.
    const QString path = layOutSampleLogger(serial);
    if (path.isEmpty())
        return path;
    ImageBuilder file(readFile(path));
    // Overwrites the 33 bytes at offset 198 of an image that is already complete.
    // downloadShowsInTreeConfigureTabAndStatus() expects this very text in the description field,
    // so the two must change together.
    file.text(198, 33, "Cold room 3");
    return writeFile(path, file.bytes()) ? path : QString();
}

// A multi-use logger's least volume: its image as the data file's header and a PDF.
QString layOutMultiUse(const QString& serial)
{
    // The folder is named after the model, not the serial number, so two multi-use loggers laid
    // out in one test would share it and differ only in their file names.
    const QString folder = QDir(testkit::volumes()).filePath("v7Mu");
    QDir().mkpath(folder);
    ImageBuilder image(784);
    image.u8(0, 0xAA).u8(1, 0x10).u32(12, 60).u16(64, 3);
    image.text(244, 17, "v7Mu").text(261, 17, serial.toLatin1());
    QByteArray data = image.bytes();
    // Fills the header up to 1024 bytes with 0xFF so that the words appended next start at offset
    // 1024. With an image of 784 bytes this adds 240. An image larger than 1024 would make the
    // count negative, so the builder's size must stay below that.
    data.append(QByteArray(1024 - data.size(), char(0xFF)));
    data.append(ImageBuilder::bigEndianWords({0x0834, 0x0835, 0x0836}));
    const QString path = QDir(folder).filePath(serial + ".VTD");
    writeFile(path, data);
    // The PDF carries the same base name as the data file and stands in the same folder. The
    // results of both writes are not passed on: the path comes back either way, and a test notices
    // a failed write by the recording not appearing in the tree.
    writeFile(QDir(folder).filePath(serial + ".PDF"),
              "%PDF-1.4\nBT (File Created at: 05/06/24 14:03:09) Tj ET\n");
    return path;
}

// Collects column 1 of the direct children in tree order, which is where a recording's channel
// names stand. An item without children gives an empty list, so comparing with a full list checks
// names, count and order at once.
QStringList childTexts(QTreeWidgetItem* item)
{
    QStringList out;
    for (int i = 0; i < item->childCount(); ++i)
        out << item->child(i)->text(1);
    return out;
}
}  // namespace

// The main window made visible what the poll downloads: the tree of recordings, the
// configure tab and the status box, refreshed by the 10 ms timer's requests.
class TestMainWindow : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

    // The humidity logger laid out and read: its recording, null when it is not the one open.
    loggerStruct* openedHumidityLogger(const QString& serial)
    {
        // The layout's result is not looked at here, because a volume that could not be written
        // leaves the list empty and so ends in the null below. QVERIFY cannot be used in this
        // helper: it returns without a value, which a function returning a pointer does not allow.
        // Callers therefore verify the pointer themselves.
        layOutHumidityLogger(serial);
        tick();
        // Points into the list's own storage, so it may be used only while the list is left alone.
        // The tests using it change the record and call UpdateStatus(), without another tick in
        // between.
        return app->loggerList.size() == 1 ? &app->loggerList[0] : nullptr;
    }

private slots:
    // QtTest calls this before each test function and again before each row of a data-driven one,
    // so a row does not inherit the window state of the row before it.
    void init()
    {
        openQuietWindow();
        app->userAdmin->loggedUser = 0;
    }
    // Runs after a failed test too. QCOMPARE and QVERIFY leave the test function at the first
    // failure, so closing the window at the end of a test body would be skipped just then.
    void cleanup() { closeWindow(); }

    void builtWithTitleAndWithoutHiddenPages()
    {
        // The kit's login driver logged the built-in administrator in.
        QCOMPARE(window->windowTitle(), QString("Brelvana Manager %1 User: admin (#0)").arg(APP_VERSION_TEXT));
        // An index of -1 says that the page is not in the tab widget at all, which is stronger
        // than disabled or not in front. The page object itself still exists and can be asked for.
        QCOMPARE(ui->m_tabWidget->indexOf(ui->m_tabDebug), -1);
        QVERIFY(!ui->m_actionDebug->isVisible());
        QCOMPARE(ui->m_tabWidgetCalibration->indexOf(ui->m_tabChamber), -1);
        QVERIFY(ui->m_tabWidgetCalibration->indexOf(ui->m_tabActive) >= 0);
        QCOMPARE(ui->m_tabWidget->currentWidget(), ui->m_configure);
        QCOMPARE(ui->m_lineEditConfPassword->echoMode(), QLineEdit::Password);
        // Nothing open: empty tree, disabled configuration groups, idle status box.
        QCOMPARE(ui->m_treeWidgetLogger->topLevelItemCount(), 0);
        QVERIFY(!ui->m_groupBoxConfGeneral->isEnabled());
        QVERIFY(!ui->m_groupBoxConfAlarm->isEnabled());
        QVERIFY(ui->m_labelStatusInfo->text().isEmpty());
        QVERIFY(!ui->m_labelStatusAlarmT->isEnabled());
        // isHidden() reads the widget's own flag. isVisible() would also be false merely because
        // the main window is not on the screen, and the check would then prove nothing.
        QVERIFY(ui->m_pushButtonStartStopLogger->isHidden());
    }

    // A style file is applied whole, as UTF-8 text; one that cannot be opened leaves the style.
    void styleFromFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("applied");
        // Red is the colour asked for by the files and blue the one set beforehand, so the
        // button's colour alone tells whether the file was taken.
        QTest::newRow("button colour") << QByteArray("QPushButton { color: rgb(200, 0, 0); }\n") << false << true;
        QTest::newRow("UTF-8 text")
            << QString::fromUtf8("/* \u65e5\u672c\u8a9e */ QPushButton { color: rgb(200, 0, 0); }").toUtf8() << false
            << true;
        // Empty content together with folder = false makes the test create nothing, which is how
        // this row gets a path without a file.
        QTest::newRow("missing file") << QByteArray() << false << false;
        QTest::newRow("a folder") << QByteArray() << true << false;
    }
    void styleFromFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, folder);
        QFETCH(bool, applied);
        // A style that differs from the one in the files. Without it a failed load that cleared
        // the style could not be told from one that left it alone.
        const QString before = "QPushButton { color: rgb(0, 0, 200); }";
        window->setStyleSheet(before);
        const QString path = testkit::root() + "/style.qss";
        // The rows use one path, and an earlier one may have left a file or a folder there.
        // QFile::remove() does not take away a folder, so both kinds are cleared before the row
        // puts its own in place.
        QFile::remove(path);
        QDir(path).removeRecursively();
        if (folder)
            QVERIFY(QDir().mkpath(path));
        else if (!content.isEmpty())
            QVERIFY(writeFile(path, content));
        QCOMPARE(window->LoadStyleFromFile(path), applied);
        // Compares the whole text, not just its effect. For the UTF-8 row a wrong decoding would
        // spoil only the comment inside the style, and the button would still turn red.
        QCOMPARE(window->styleSheet(), applied ? QString::fromUtf8(content) : before);
        QPushButton* button = ui->m_pushButtonConfigureLogger;
        // Qt resolves a style sheet into a widget's palette when the widget is polished, which
        // normally happens when it is first shown. Forcing it here makes the palette below valid
        // without showing the window.
        button->ensurePolished();
        QCOMPARE(button->palette().color(QPalette::ButtonText), applied ? QColor(200, 0, 0) : QColor(0, 0, 200));
    }

    // The window waits as long as asked while its events go on, also past the first
    // slice of its waiting loop; nothing to wait, no wait: it returns without serving
    // any event. What ran is observed, not counted: a loaded machine runs fewer ticks.
    void delayKeepsEventsGoing_data()
    {
        QTest::addColumn<int>("ms");
        QTest::newRow("a quarter second") << 250;
        QTest::newRow("longer than a slice") << 130;
        QTest::newRow("none") << 0;
        QTest::newRow("negative") << -40;
    }
    void delayKeepsEventsGoing()
    {
        QFETCH(int, ms);
        // The probe receives the wait as a function, so it can arrange its events and timers
        // around the call and measure it. The window's own delay() is what runs inside.
        const testkit::DelayProbe p = testkit::probeDelay(ms, [this](int wait) { window->delay(wait); });
        // Built before the checks so that a failure on a busy machine prints everything the probe
        // saw, not only the condition that failed.
        const QString seen = QString("%1 waits of %2 to %3 ms; posted event %4, zero-time timer %5, timer at 9/10 %6")
                                 .arg(p.tries).arg(p.waited).arg(p.longest).arg(p.posted).arg(p.zeroTimer).arg(p.late);
        if (ms > 0) {
            QVERIFY2(p.waited >= ms, qPrintable(seen));
            QVERIFY2(p.posted && p.zeroTimer && p.late, qPrintable(seen));
        } else {
            // For 0 and -40 neither the posted event nor the zero-time timer may have run. Both
            // would be served by a single pass of the event loop, so this catches even one such
            // pass.
            QVERIFY2(!p.posted && !p.zeroTimer, qPrintable(seen));
        }
        // It does return: a bound of seconds, far past any slice of the wait.
        QVERIFY2(p.longest < qMax(ms, 0) + 60000, qPrintable(seen));
    }

    void deviceListCyclesDockAndStatusBox()
    {
        // isVisible() is false for each child of a window that is not shown, so the expectations
        // below need the window on the screen first.
        window->show();
        app->setting.apparenceConfFrame = 0;
        window->UpdateDeviceList();
        QVERIFY(ui->m_dockWidgetFile->isVisible());
        QVERIFY(!ui->m_groupBoxStatus->isVisible());
        // Starting from 0, which shows the dock alone, the toggles lead to 1 with both parts, 2
        // with neither, and back to 0. Three steps close the circle, so the way from the last
        // state to the first is covered as well.
        const struct { bool dock, status; int setting; } steps[] = {{true, true, 1}, {false, false, 2}, {true, false, 0}};
        for (const auto& step : steps) {
            // The action serves as a step and not as an on/off switch: toggling its check mark
            // moves the setting one state on, whichever way the mark goes.
            ui->m_actionDeviceList->toggle();
            QCOMPARE(app->setting.apparenceConfFrame, step.setting);
            QCOMPARE(ui->m_dockWidgetFile->isVisible(), step.dock);
            QCOMPARE(ui->m_groupBoxStatus->isVisible(), step.status);
            // Kept for the next start.
            CMainApp other;
            // The second application object has settings of its own, so it can agree only if the
            // new state was stored during the toggle and read back when the object was built.
            QCOMPARE(other.setting.apparenceConfFrame, step.setting);
        }
    }

    void downloadShowsInTreeConfigureTabAndStatus()
    {
        QVERIFY(!layOutHumidityLogger("D0000001").isEmpty());
        // The two halves of a tick are called separately here, the application's poll first and
        // the window's Timer() afterwards, so that the state between them can be seen.
        app->Timer1Sec();
        QCOMPARE(app->loggerList.size(), 1);
        // The poll only asks; nothing is shown before the window's tick.
        QCOMPARE(ui->m_treeWidgetLogger->topLevelItemCount(), 0);
        QVERIFY(window->RefreshRequest());

        window->Timer();
        // The request flags must be down once Timer() has served them. One left up would make the
        // next timer call do the same work again.
        QVERIFY(!window->RefreshRequest());
        QVERIFY(!window->AdjustRequest());
        QVERIFY(!window->AutoSaveRequest());
        QTreeWidget* tree = ui->m_treeWidgetLogger;
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* item = tree->topLevelItem(0);
        QCOMPARE(item->text(0), QString("v7LcdMuH"));
        QCOMPARE(item->text(1), QString("D0000001"));
        QCOMPARE(childTexts(item), QStringList({"intTemp.", "intHum."}));
        QCOMPARE(item->child(0)->checkState(0), Qt::Checked);
        // Samples recorded: the alarm picture beside the recording.
        QVERIFY(!item->data(2, Qt::DecorationRole).value<QPixmap>().isNull());
        // A new recording becomes the current one without a click, in the tree as well as in the
        // application's index and selection list. Later tests rely on this when they read the form
        // right after a tick.
        QCOMPARE(tree->currentItem(), item);
        QCOMPARE(app->currentLogger, 0);
        QCOMPARE(app->selectedLoggers, QList<int>({0}));

        QCOMPARE(ui->m_lineEditConfDeviceSerial->text(), QString("D0000001"));
        QCOMPARE(ui->m_lineEditConfDeviceDescription->text(), QString("Cold room 3"));
        QCOMPARE(ui->m_lineEditConfDeviceName->text(), QString("v7LcdMuH"));
        QVERIFY(ui->m_groupBoxConfGeneral->isEnabled());
        QVERIFY(!window->UpdatingFlag());
        // A level's editors follow its check box.
        for (const char* level : {"HH", "H", "L", "LL"}) {
            // These widgets are looked up by object name, put together at run time. Renaming one
            // in the form still compiles and shows only here, as a null pointer from findChild().
            const bool on = window->findChild<QCheckBox*>(QString("m_checkBoxConfAlarm_IH_") + level)->isChecked();
            QCOMPARE(window->findChild<QWidget*>(QString("m_spinBoxConfAlarm_IH_") + level)->isEnabled(), on);
            QCOMPARE(window->findChild<QWidget*>(QString("m_timeEditConfAlarmTotalHum") + level)->isEnabled(), on);
        }
        ui->m_checkBoxConfAlarm_IH_L->setChecked(!ui->m_checkBoxConfAlarm_IH_L->isChecked());
        // Called directly, so the result does not depend on which signal of the check box leads to
        // it.
        window->EnableAlarmLevels();
        QCOMPARE(ui->m_horizontalSlider_IH_L->isEnabled(), ui->m_checkBoxConfAlarm_IH_L->isChecked());
        QCOMPARE(ui->m_timeEditConfAlarmDelayHumL->isEnabled(), ui->m_checkBoxConfAlarm_IH_L->isChecked());
        // Every level of both channels, each switched one way and back.
        for (const auto& channel : {std::make_pair("IT", "IntTemp"), std::make_pair("IH", "Hum")}) {
            for (const char* level : {"HH", "H", "L", "LL"}) {
                // The form names a channel in two ways: by IT or IH with underscores, and by
                // IntTemp or Hum without. For IT and HH the suffix is _IT_HH and the delay part
                // IntTempHH, giving m_spinBoxConfAlarm_IT_HH and
                // m_timeEditConfAlarmDelayIntTempHH.
                const QString suffix = QString("_%1_%2").arg(channel.first, level);
                const QString delay = QString(channel.second) + level;
                auto* box = window->findChild<QCheckBox*>("m_checkBoxConfAlarm" + suffix);
                QVERIFY(box);
                // Two turns show each level both on and off, whichever it was at the start, and
                // leave the box as it was found for the levels that follow.
                for (int turn = 0; turn < 2; ++turn) {
                    box->setChecked(!box->isChecked());
                    window->EnableAlarmLevels();
                    for (const QString& name : {"m_spinBoxConfAlarm" + suffix, "m_horizontalSlider" + suffix,
                                                "m_timeEditConfAlarmDelay" + delay, "m_timeEditConfAlarmTotal" + delay})
                        QCOMPARE(window->findChild<QWidget*>(name)->isEnabled(), box->isChecked());
                }
            }
        }

        // The laid-out volume holds a stopped, prepared recording without alarms.
        QCOMPARE(ui->m_labelStatusInfo->text(), QString("Stopped, Ready to Restart"));
        QCOMPARE(ui->m_labelStatusAlarm->text(), QString("OK"));
        QVERIFY(ui->m_labelStatusAlarmH->isEnabled());
        QCOMPARE(ui->m_labelStatusCurrentT->text(), app->loggerList.at(0).m_v7LcdMu->liveTempText);
        // The comparison above would also hold if both texts were empty, so this makes sure that
        // there is a live value.
        QVERIFY(!ui->m_labelStatusCurrentT->text().isEmpty());
    }

    void removedVolumeEmptiesTree()
    {
        const QString path = layOutHumidityLogger("D0000002");
        tick();
        QCOMPARE(ui->m_treeWidgetLogger->topLevelItemCount(), 1);
        // Deletes the folder around the data file, not just the file, so the volume disappears as
        // it would when a logger is unplugged.
        QVERIFY(QDir(QFileInfo(path).absolutePath()).removeRecursively());
        tick();
        QVERIFY(app->loggerList.isEmpty());
        // -1 stands for no current recording. It must be set together with the emptied list, since
        // any index of 0 or more would point past its end.
        QCOMPARE(app->currentLogger, -1);
        QCOMPARE(ui->m_treeWidgetLogger->topLevelItemCount(), 0);
        QVERIFY(ui->m_lineEditConfDeviceSerial->text().isEmpty());
        QVERIFY(ui->m_lineEditConfDeviceDescription->text().isEmpty());
        QVERIFY(ui->m_labelStatusInfo->text().isEmpty());
        QVERIFY(!ui->m_groupBoxConfGeneral->isEnabled());
        QVERIFY(ui->m_pushButtonStartStopLogger->isHidden());
    }

    // A multi-use humidity logger in the tree, its live line and alarm state in the status box.
    void multiUseLiveValuesInStatusBox()
    {
        LoggerVolume::Params p;
        p.label = "v7Mu";
        p.model = "v7MuH";
        p.serial = "M0000002";
        p.hardware = 1;
        p.temperatures = {4.0, 4.5, 5.0};
        p.humidities = {60.0, 61.0, 62.0};
        // The live values differ from all the samples: 4.25 is not among 4.0, 4.5 and 5.0, nor
        // 61.5 among 60, 61 and 62. A status box showing the last sample instead would be noticed.
        p.liveTemp = 4.25;
        p.liveHum = 61.5;
        const QString path = LoggerVolume::layOut(testkit::volumes(), p);
        QVERIFY(!path.isEmpty());
        tick();
        QCOMPARE(app->loggerList.size(), 1);
        QTreeWidgetItem* item = ui->m_treeWidgetLogger->topLevelItem(0);
        QVERIFY(item);
        QCOMPARE(item->text(0), QString("v7MuH"));
        QCOMPARE(item->text(1), QString("M0000002"));
        QCOMPARE(ui->m_labelStatusCurrentT->text(), QString::fromUtf8("+4.25°C"));
        QCOMPARE(ui->m_labelStatusCurrentH->text(), QString("61.50%"));
        QCOMPARE(ui->m_labelStatusAlarm->text(), QString("OK"));
        QVERIFY(ui->m_labelStatusAlarmH->isEnabled());

        // The logger reports an alarm level triggered on humidity.
        app->loggerList[0].channel[2].alarm |= 0x0100;
        window->ReadCmd();
        QCOMPARE(ui->m_labelStatusAlarm->text(), QString("ALARM"));
    }

    // The demo's volumes, as scripts/run lays them out: the multi-use and single-sensor
    // LCD loggers join the tree with their live values and show their tabs.
    void demoLoggers()
    {
        QProcess tool;
        tool.start(testkit::builtProgram("loggervolume"), {"demo", testkit::volumes()});
        // Ending in time is not enough: the exit code below tells whether the volumes were really
        // written, and a failure there is easier to understand than a missing recording later.
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);
        tick();
        tick();
        tick();
        tick();
        // Four volumes are given four ticks. The count is checked before the search, so a logger
        // that did not arrive is reported here and not as a missing tree item.
        QCOMPARE(app->loggerList.size(), 4);
        QTreeWidget* tree = ui->m_treeWidgetLogger;
        QTreeWidgetItem* multiUse = nullptr;
        QTreeWidgetItem* single = nullptr;
        QTreeWidgetItem* box = nullptr;
        // The items are found by model name because the order in which the volumes are met is not
        // part of this test. An item not found stays null and is caught by its QVERIFY before use.
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            if (tree->topLevelItem(i)->text(0) == "v7MuH")
                multiUse = tree->topLevelItem(i);
            if (tree->topLevelItem(i)->text(0) == "Solvan")
                single = tree->topLevelItem(i);
            if (tree->topLevelItem(i)->text(0) == "uKeg")
                box = tree->topLevelItem(i);
        }
        QVERIFY(multiUse);
        QCOMPARE(multiUse->text(1), QString("D0000002"));
        tree->setCurrentItem(multiUse);
        // Its configuration tab: alarm pages, durations, memory, battery, links, Configure.
        QCOMPARE(ui->m_lineEditConfDeviceSerial->text(), QString("D0000002"));
        QTabWidget* alarmTabs = ui->m_tabWidgetAlarm;
        // indexOf() gives -1 for a page that was taken out, for which the tab text is empty and
        // the tab counts as disabled. Both checks thus also prove that the pages are present.
        QCOMPARE(alarmTabs->tabText(alarmTabs->indexOf(ui->m_tabIntTemp)), QString("Int. Temp."));
        QVERIFY(alarmTabs->isTabEnabled(alarmTabs->indexOf(ui->m_tabIntHum)));
        QVERIFY(ui->m_labelConfDurationMax->text().startsWith("(="));
        QVERIFY(ui->m_labelProgressBar->text().startsWith("Memory Used: "));
        QCOMPARE(ui->m_labelBatt->styleSheet(), QString("image: url(:/Pictures/batt4.png)"));
        QVERIFY(ui->m_labelCalCert->text().contains("Calibration Report"));
        QVERIFY(ui->m_labelQualityReport->text().contains("Quality Report"));
        QCOMPARE(ui->m_pushButtonConfigureLogger->text(), QString("Configure 3.00V"));
        window->ReadCmd();
        QCOMPARE(ui->m_labelStatusCurrentT->text(), QString::fromUtf8("+4.50°C"));
        QCOMPARE(ui->m_labelStatusCurrentH->text(), QString("61.00%"));
        QCOMPARE(ui->m_labelStatusAlarm->text(), QString("OK"));

        QVERIFY(single);
        QCOMPARE(single->text(1), QString("D0000003"));
        QCOMPARE(childTexts(single), QStringList({"intTemp."}));
        tree->setCurrentItem(single);
        window->ReadCmd();
        QCOMPARE(ui->m_labelStatusCurrentT->text(), QString::fromUtf8("-18.25°C"));
        QCOMPARE(ui->m_lineEditConfDeviceSerial->text(), QString("D0000003"));
        QCOMPARE(ui->m_lineEditConfDeviceName->text(), QString("Solvan"));
        QCOMPARE(ui->m_lineEditConfFirmwareVersion->text(), QString("4.03A"));
        // Asks whether the button would be seen if the window were shown, so the check works while
        // the window itself is hidden.
        QVERIFY(ui->m_pushButtonConfLcdMenu->isVisibleTo(window));
        QCOMPARE(ui->m_lineEditConfMaxTrip->text(), QString("65535"));

        // The box logger: both channels in the tree, its tab with the probe's page off.
        QVERIFY(box);
        QCOMPARE(box->text(1), QString("D0000004"));
        QCOMPARE(childTexts(box), QStringList({"intTemp.", "extTemp."}));
        tree->setCurrentItem(box);
        QCOMPARE(ui->m_lineEditConfDeviceSerial->text(), QString("D0000004"));
        QCOMPARE(ui->m_lineEditConfDeviceName->text(), QString("uKeg"));
        QCOMPARE(ui->m_lineEditConfFirmwareVersion->text(), QString("1.02a"));
        // The percentage is cut, not rounded: 48 of 1024 is 4.69 %, shown as 4%. The same 48
        // returns below as the number of samples in the second channel.
        QCOMPARE(ui->m_labelProgressBar->text(), QString("Memory Used: 4% 48/1024"));
        QVERIFY(!ui->m_tabExtTemp->isEnabled());
        // Selecting the item above moved currentLogger, so this is the box logger's record
        // whatever its place in the list.
        const loggerStruct& rec = app->loggerList.at(app->currentLogger);
        QCOMPARE(rec.yData.size(), 2);
        QCOMPARE(rec.yData.at(1).size(), 48);
    }

    void treeSelectionSetsCurrentRecording()
    {
        layOutHumidityLogger("D0000004");
        layOutMultiUse("M0000001");
        tick();
        tick();
        QCOMPARE(app->loggerList.size(), 2);
        QTreeWidget* tree = ui->m_treeWidgetLogger;
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(tree->topLevelItem(1)->text(0), QString("v7Mu"));
        QCOMPARE(tree->topLevelItem(1)->text(1), QString("M0000001"));
        QCOMPARE(childTexts(tree->topLevelItem(1)), QStringList({"intTemp."}));
        // The recording that arrived last is the current one: index 1 after two downloads. The
        // first recording is therefore the one to select next, as selecting the second would
        // change nothing.
        QCOMPARE(app->currentLogger, 1);
        QCOMPARE(ui->m_lineEditConfDeviceSerial->text(), QString("M0000001"));

        tree->setCurrentItem(tree->topLevelItem(0));
        QCOMPARE(app->currentLogger, 0);
        // -1 says that a whole recording is selected and not one of its channels.
        QCOMPARE(app->currentChannel, -1);
        QCOMPARE(app->selectedLoggers, QList<int>({0}));
        QCOMPARE(ui->m_lineEditConfDeviceSerial->text(), QString("D0000004"));
        QCOMPARE(tree->topLevelItemCount(), 2);

        // A channel child makes its recording current and names the channel.
        tree->clearSelection();
        // setSelected() changes the selection but not the tree's current item, so this shows that
        // the application follows the selection.
        tree->topLevelItem(0)->child(1)->setSelected(true);
        QCOMPARE(app->currentLogger, 0);
        // The number is the child's position under its recording. Humidity is child 1 here
        // although the record keeps it as channel 2, so the two must not be used for each other.
        QCOMPARE(app->currentChannel, 1);
        QCOMPARE(app->selectedLoggers, QList<int>({0}));

        // Two recordings: the higher index is current, both are listed, batch exports appear.
        tree->clearSelection();
        tree->topLevelItem(0)->setSelected(true);
        tree->topLevelItem(1)->setSelected(true);
        QCOMPARE(app->currentLogger, 1);
        QCOMPARE(app->selectedLoggers, QList<int>({0, 1}));
        QVERIFY(ui->m_actionExportBatchPdf->isVisible());

        tree->clearSelection();
        // An empty selection resets the current index although both recordings are still in the
        // list, and the form and graph are disabled with it.
        QCOMPARE(app->currentLogger, -1);
        QVERIFY(!ui->m_groupBoxConfGeneral->isEnabled());
        QVERIFY(!ui->m_widgetGraph->isEnabled());
    }

    // Selecting a recording draws it on the main graph; the graph is saved as a JPEG;
    // with nothing current the graph is wiped.
    void treeSelectionDrawsTheGraph()
    {
        // Set before the first drawing, because the statistics table checked further down is
        // filled along with the graph.
        app->setting.showStatisticsTable = true;
        layOutHumidityLogger("D0000005");
        tick();
        tick();
        const QString path = testkit::home() + "/graph.jpg";
        ui->m_treeWidgetLogger->clearSelection();
        window->RefreshCurrentPlot();
        // With nothing selected both calls must report false, and saving must leave no file
        // behind. The same path is used again below for the picture that does get written.
        QVERIFY(!window->Plot());
        QVERIFY(!window->SavePlotJpg(path));
        QVERIFY(!QFile::exists(path));

        // Drawn where it is seen: with its tab in front.
        ui->m_tabWidget->setCurrentWidget(ui->m_graph);
        ui->m_treeWidgetLogger->setCurrentItem(ui->m_treeWidgetLogger->topLevelItem(0));
        QVERIFY(window->Plot());
        // One graph for each channel of the recording, temperature and humidity, which is also why
        // the axis label names both units.
        QCOMPARE(ui->m_widgetGraph->graphCount(), 2);
        QCOMPARE(ui->m_widgetGraph->yAxis->label(), QString("Temperature (°C) / Humidity (%RH)"));
        // The graph's statistics table beside it: the recording's row under its headers.
        QTableWidget* stats = ui->m_tableWidgetMultiStat;
        QVERIFY(stats->rowCount() >= 1);
        QCOMPARE(stats->horizontalHeaderItem(0)->text(), QString("#"));
        QVERIFY(!stats->findItems("D0000005", Qt::MatchContains).isEmpty());
        QVERIFY(window->SavePlotJpg(path));
        // The saved picture has a size of its own, 1024 by 768, whatever size the widget has.
        // Reading the file back also proves that it is a complete image.
        QCOMPARE(QImage(path).size(), QSize(1024, 768));
        QVERIFY(!window->SavePlotJpg(testkit::home() + "/missing/graph.jpg"));

        ui->m_treeWidgetLogger->clearSelection();
        window->RefreshCurrentPlot();
        QVERIFY(!window->Plot());
        QCOMPARE(ui->m_widgetGraph->graphCount(), 0);
    }

    // The preferences take the logger-PDF range from the graph's view.
    void preferencesTakeTheGraphRange()
    {
        layOutHumidityLogger("D0000006");
        tick();
        tick();
        ui->m_tabWidget->setCurrentWidget(ui->m_graph);
        ui->m_treeWidgetLogger->setCurrentItem(ui->m_treeWidgetLogger->topLevelItem(0));
        QVERIFY(window->Plot());
        loggerStruct& r = app->loggerList[0];
        const double x0 = r.xData[0].first();
        // The horizontal axis counts in seconds, so the view runs from 60 to 200 seconds after the
        // first sample.
        ui->m_widgetGraph->xAxis->setRange(x0 + 60, x0 + 200);
        ui->m_widgetGraph->yAxis->setRange(10.5, 30.2);
        // The dialog works on the window's graph and is never shown: click() runs the button's
        // action all the same.
        CSettings d(window, &app->setting, &r);
        d.findChild<QPushButton*>("m_pushButtonPdfRangeGetFromGraph1")->click();
        // The dialog keeps the range until its opener writes it into the recording.
        d.ApplyPdfRange(&r);
        const Cv7LcdMu* driver = r.m_v7LcdMu;
        QVERIFY(driver->pdfRangeManual[0]);
        // The stored range is coarser than the view: 10.5 becomes 10.0 and 30.2 becomes 30.0,
        // while the end at 200 seconds becomes 180. The start at 60 seconds stays as it is.
        QCOMPARE(driver->pdfRangeMin[0], 10.0);
        QCOMPARE(driver->pdfRangeMax[0], 30.0);
        QCOMPARE(driver->pdfRangeStart[0], r.startDateTime.addSecs(60));
        QCOMPARE(driver->pdfRangeEnd[0], r.startDateTime.addSecs(180));
    }

    void statusBoxFollowsStatusWord_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("icon");
        // The status values are cast because QtTest requires the exact type of the column. An
        // empty button text means that the button is hidden, and an empty icon that the style
        // sheet is cleared.
        QTest::newRow("stopped, ready to restart")
            << quint32(0x60) << true << "Stopped, Ready to Restart" << "Start" << "statusStopPause.png";
        QTest::newRow("ready") << quint32(0x20) << true << "Ready" << "Start" << "statusPause.png";
        QTest::newRow("in delay") << quint32(0xA0) << true << "in Delay" << "Start" << "statusPause.png";
        QTest::newRow("recording") << quint32(0x01) << true << "Recording" << "Stop" << "statusRecPlay.png";
        QTest::newRow("stopped") << quint32(0x40) << true << "Stopped" << "Restart" << "statusStop.png";
        // The same status word as the row above. Only the connected flag differs, and it adds the
        // note to the text while button and picture stay the same.
        QTest::newRow("stopped, from a file") << quint32(0x40) << false << "Stopped (file)" << "Restart" << "statusStop.png";
        QTest::newRow("external probe stopped") << quint32(0x2000) << true << "" << "Restart" << "";
        QTest::newRow("nothing") << quint32(0) << true << "" << "" << "";
    }
    void statusBoxFollowsStatusWord()
    {
        QFETCH(quint32, status);
        QFETCH(bool, connected);
        QFETCH(QString, state);
        QFETCH(QString, button);
        QFETCH(QString, icon);
        loggerStruct* opened = openedHumidityLogger("D0000005");
        QVERIFY(opened);
        loggerStruct& rec = *opened;
        // Shown in another state first: nothing of that one's picture stays.
        rec.status = (rec.status & ~quint32(0x20E1)) | quint32(status == 0x01 ? 0x40 : 0x01);
        window->UpdateStatus();
        rec.status = (rec.status & ~quint32(0x20E1)) | status;
        rec.flagConnected = connected;
        window->UpdateStatus();
        QCOMPARE(ui->m_labelStatusInfo->text(), state);
        QCOMPARE(ui->m_labelStatusIcon->styleSheet(), icon.isEmpty() ? QString() : "image: url(:/Pictures/" + icon + ")");
        // The button's text is compared only where it is shown, since a hidden button may keep the
        // text of the state before.
        QCOMPARE(ui->m_pushButtonStartStopLogger->isHidden(), button.isEmpty());
        if (!button.isEmpty())
            QCOMPARE(ui->m_pushButtonStartStopLogger->text(), button);
    }

    void triggeredAlarmShowsInStatusBox()
    {
        layOutHumidityLogger("D0000006");
        tick();
        app->loggerList[0].channel[2].alarm = 0x0100;
        window->UpdateStatus();
        QCOMPARE(ui->m_labelStatusAlarm->text(), QString("ALARM"));
        QCOMPARE(ui->m_labelStatusAlarm->styleSheet(), QString("color: red"));
    }

    // The status box's alarm columns: each state's pictures are those of its own levels,
    // drawn as the alarm pictures draw them, after other states were shown before.
    void statusBoxAlarmColumnsFollowTheLevels_data()
    {
        // The columns hold the four level bits of each channel before they are moved into place.
        // The row names give 0x2 as high and 0x4 as low, with 0x1 and 0x8 as the two outer levels.
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("no alarm") << 0 << 0;
        QTest::newRow("high on the first") << 0x2 << 0;
        QTest::newRow("high high and low low on the first") << 0x9 << 0;
        QTest::newRow("low on the second") << 0 << 0x4;
        QTest::newRow("every level on both") << 0xF << 0xF;
        QTest::newRow("the first's levels on the second") << 0x3 << 0x3;
    }
    void statusBoxAlarmColumnsFollowTheLevels()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        loggerStruct* opened = openedHumidityLogger("D0000007");
        QVERIFY(opened);
        loggerStruct& rec = *opened;
        // Without the humidity flag the second column would have nothing to show, and its
        // comparison below would fail for a reason unrelated to the pictures.
        QVERIFY(rec.flagHum);
        auto show = [&](int t, int h) {
            // Replaces only bits 8 to 11 of the alarm word: 0x9 is stored as 0x0900 and the
            // remaining bits stay. The cast brings the int result back to the field's 16 bits.
            rec.channel[0].alarm = quint16((rec.channel[0].alarm & ~0x0F00) | (t << 8));
            rec.channel[2].alarm = quint16((rec.channel[2].alarm & ~0x0F00) | (h << 8));
            window->UpdateStatus();
        };
        // Builds the expected picture in the same way and size as the status box. The images are
        // compared pixel by pixel, so another scaling mode or size on either side would make them
        // differ.
        auto drawn = [&](int bits) {
            return app->CreateAlarmPixmapVertical(bits, false)
                .scaled(15, 75, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                .toImage();
        };
        // Every other state shown first, in both columns.
        for (int bits : {0x0, 0x1, 0x2, 0x4, 0x8, 0xF, 0x6})
            show(bits ^ first, bits ^ second);
        // The loop's XOR walks through states around the wanted one: for 0x9 it shows 9, 8, B, D,
        // 1, 6 and F. Its last value, 0x6, is not zero, so the state just before this call differs
        // from the wanted one in both columns.
        show(first, second);
        QCOMPARE(ui->m_labelStatusAlarmT->pixmap(Qt::ReturnByValue).toImage(), drawn(first));
        QCOMPARE(ui->m_labelStatusAlarmH->pixmap(Qt::ReturnByValue).toImage(), drawn(second));
        QCOMPARE(ui->m_labelStatusAlarm->text(), QString(first || second ? "ALARM" : "OK"));
    }

    // With the Data tab shown, the downloaded recording's samples are listed.
    // The demo's multi-use recording on the data tab: the four sections in order, the
    // alarm title row carrying the LED pictures of its levels.
    void dataTabShowsTheDemoRecordingsSections()
    {
        QProcess tool;
        tool.start(testkit::builtProgram("loggervolume"), {"demo", testkit::volumes()});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);
        for (int i = 0; i < 4; ++i)
            tick();
        // Contains the bit 0x08, which dataTabListsTheSelectedRecording() sets alone to get the
        // data section by itself. The other bits bring in the sections above it.
        app->setting.dataStatus = 0x8F;
        QTreeWidget* tree = ui->m_treeWidgetLogger;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            if (tree->topLevelItem(i)->text(0) == "v7MuH")
                tree->setCurrentItem(tree->topLevelItem(i));
        }
        QVERIFY(tree->currentItem());
        // Finds the page by the table it contains, so the test does not depend on the page's name
        // or position.
        for (int i = 0; i < ui->m_tabWidget->count(); ++i) {
            if (ui->m_tabWidget->widget(i)->isAncestorOf(ui->m_tableWidgetTable))
                ui->m_tabWidget->setCurrentIndex(i);
        }
        // The table is read only after one more tick with its page in front.
        tick();
        QTableWidget* table = ui->m_tableWidgetTable;
        const QStringList all{"Specification & Configuration", "Alarms (Time above / below Alarms)",
                              "Summary / Statistics", "Data"};
        QStringList found;
        int alarmRow = -1;
        for (int r = 0; r < table->rowCount(); ++r) {
            const QTableWidgetItem* item = table->item(r, 0);
            // Cells that were never filled have no item, hence the null check. Titles are
            // collected in row order, so the comparison below fails for a missing, repeated or
            // misplaced section alike.
            if (item && all.contains(item->text())) {
                found << item->text();
                if (item->text() == all.at(1))
                    alarmRow = r;
            }
        }
        QCOMPARE(found, all);
        // alarmRow is a real row here: the comparison above leaves the test unless the alarm title
        // was found.
        const QTableWidgetItem* leds = table->item(alarmRow, 3);
        QVERIFY(leds);
        const QPixmap picture = leds->data(Qt::DecorationRole).value<QPixmap>();
        QVERIFY(!picture.isNull());
        QVERIFY(picture.width() <= 75 && picture.height() <= 15);
        // The configuration section is the demo logger's.
        const QList<QTableWidgetItem*> serials = table->findItems("D0000002", Qt::MatchExactly);
        QVERIFY(!serials.isEmpty());
        QVERIFY(serials.first()->row() < alarmRow);
    }

    void dataTabListsTheSelectedRecording()
    {
        // Setting and page are chosen before the volume exists, so the table has to be filled by
        // the download itself and not by a later change of page.
        app->setting.dataStatus = 0x08;
        for (int i = 0; i < ui->m_tabWidget->count(); ++i) {
            if (ui->m_tabWidget->widget(i)->isAncestorOf(ui->m_tableWidgetTable))
                ui->m_tabWidget->setCurrentIndex(i);
        }
        QVERIFY(ui->m_tabWidget->currentWidget()->isAncestorOf(ui->m_tableWidgetTable));
        QVERIFY(!layOutHumidityLogger("D0000002").isEmpty());
        tick();
        QTableWidget* table = ui->m_tableWidgetTable;
        // One title row and four samples. Cells from the first and the last of them are checked,
        // in the temperature and the humidity column.
        QCOMPARE(table->rowCount(), 5);
        QCOMPARE(table->item(0, 0)->text(), QString("Data"));
        QCOMPARE(table->item(1, 3)->text(), QString("20.50"));
        QCOMPARE(table->item(4, 4)->text(), QString("43.00"));
        // Nothing selected any more: the table is emptied.
        window->RefreshTable(-1, false);
        // -1 is the index for no recording. Checking the columns shows that the table was taken
        // down completely and not just left without rows.
        QCOMPARE(table->columnCount(), 0);
    }

    // Automatic saving after a download: the kinds asked for, a message for the
    // recording file only after it was written, and a failed kind reported.
    void automaticSavingAfterDownload()
    {
        QTemporaryDir home;
        app->setting.HomePath = home.path();
        app->setting.subFolder = 0;
        // Asks for three kinds of file at once. The bit 0x02 alone, used further down, gives the
        // .vtd recording file.
        app->setting.automtion = 0x0E;
        // A folder with the name of the .csv file makes this one kind fail while the other two can
        // be written. It has to exist before the tick that saves.
        QVERIFY(QDir().mkpath(home.filePath("D0000003_0000.csv")));
        QVERIFY(!layOutHumidityLogger("D0000003").isEmpty());
        // Created before the tick because the message box comes up inside it. The driver's list of
        // texts is what the test reads afterwards.
        MessageBoxDriver boxes;
        const QString notSaved = "The automatic save could not write these files of D0000003:\nThe file could not be saved: ";
        tick();
        QVERIFY(QFileInfo(home.filePath("D0000003_0000.vtd")).isFile());
        QVERIFY(QFileInfo(home.filePath("D0000003_0000.txt")).isFile());
        // Comparing the whole list shows that there was one box and that it names the failed file
        // only, not the two that were saved.
        QCOMPARE(boxes.texts, QStringList{notSaved + home.filePath("D0000003_0000.csv") + " A folder has this name."});
        QCOMPARE(window->statusBar()->currentMessage(), QString("Not saved: D0000003_0000.csv"));

        app->setting.automtion = 0x02;
        // AutoSaveRequest() returns a reference, so the test can raise the request itself. Timer()
        // then saves the recording already in the list, without another download.
        window->AutoSaveRequest() = true;
        window->Timer();
        QCOMPARE(window->statusBar()->currentMessage(),
                 "Files have successfully been saved: " + home.filePath("D0000003_0000.vtd"));
        // The file saved a moment ago has to go first, since mkpath() cannot create a folder where
        // a file of that name stands.
        QVERIFY(QFile::remove(home.filePath("D0000003_0000.vtd")));
        QVERIFY(QDir().mkpath(home.filePath("D0000003_0000.vtd")));
        window->AutoSaveRequest() = true;
        window->Timer();
        // Two boxes in all: one from the first tick and one from this failure. The successful save
        // in between used the status bar and raised none.
        QCOMPARE(boxes.texts.size(), 2);
        QCOMPARE(boxes.texts.last(), notSaved + home.filePath("D0000003_0000.vtd") + " A folder has this name.");
        QCOMPARE(window->statusBar()->currentMessage(), QString("Not saved: D0000003_0000.vtd"));
    }
};

// A class with Q_OBJECT defined in a .cpp file needs its generated .moc file included after the
// class. Without it the meta-object through which QtTest finds the private slots would be missing
// and the program would not link.
BRELVANA_TEST(TestMainWindow)
#include "tst_mainwindow.moc"
