// The tree of recordings: its context menu, closing the current recording, an unplug
// that leaves every view on one recording, the data tab's table cache and the
// high-temperature logger's ambient channel.
#include "boxvolume.h"
#include "quietwindow.h"
#include "brelvanatest.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QTableWidget>
#include <QTranslator>
#include <QTreeWidget>
#include <qcustomplot.h>
#include "cplot.h"
#include "cv7mu.h"

// Runs a main window against logger volumes laid out in a test folder and checks that the
// recording list, the tree and the tabs agree on which recordings are open, current and selected.
// A test lays volumes out, ticks until they appear in app->loggerList, acts through the tree, the
// tabs or a menu action, and then compares the application's state with what the widgets show.
// Removing a volume's folder stands for unplugging the logger. Recordings are mostly compared by
// serial, which the tree shows in column 1, because indices shift when one leaves the list.
class TestMainWindowTree : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

    // Three loggers plugged in and downloaded (serials stem + 1, stem + 2, then a box
    // logger): their serials and volume folders in the tree's order.
    bool plugInThree(const QString& stem, const QString& box, QStringList* serials, QStringList* volumes)
    {
        // The first layout that fails ends the chain, so nothing is ticked for an incomplete set.
        // With stem "D000005" the two sample loggers are D0000051 and D0000052.
        if (layOutSampleLogger(stem + "1", "v7LcdMuH", "v7LcdMu").isEmpty() ||
            layOutSampleLogger(stem + "2", "v7MuH", "v7Mu").isEmpty() ||
            BoxVolume::layOut(testkit::volumes(), sampleBox(box)).isEmpty())
            return false;
        // The loop stops as soon as three recordings are open; 20 ticks is the limit, so a logger
        // that never opens fails the test instead of hanging it.
        for (int i = 0; i < 20 && app->loggerList.size() < 3; ++i)
            tick();
        // Read back from the list rather than assumed from the layout order. Serial and volume are
        // appended together, so one index serves both lists and the tree's rows. The volume is the
        // first folder of the path below testkit::volumes().
        for (const loggerStruct& rec : app->loggerList) {
            *serials << rec.strSerial;
            *volumes << QDir(testkit::volumes()).relativeFilePath(rec.strPath).section('/', 0, 0);
        }
        // False also when the ticks ran out. The two lists may then hold fewer than three entries,
        // so callers must check the result before indexing them.
        return app->loggerList.size() == 3;
    }

private slots:
    // Qt Test calls init() before and cleanup() after every data row as well as every plain test,
    // so each row gets a window opened for it.
    void init() { openQuietWindow(); }
    void cleanup() { closeWindow(); }

    // Three recordings: the batch exports are offered only with two selected; closing
    // the current one makes the first current.
    void menuAndClosingTheCurrentOfThree()
    {
        QVERIFY(!layOutSampleLogger("D0000041", "v7LcdMuH", "v7LcdMu").isEmpty());
        QVERIFY(!layOutSampleLogger("D0000042", "v7MuH", "v7Mu").isEmpty());
        QVERIFY(!BoxVolume::layOut(testkit::volumes(), sampleBox("UG000043")).isEmpty());
        for (int i = 0; i < 3; ++i)
            tick();
        QCOMPARE(app->loggerList.size(), 3);
        QTreeWidget* tree = ui->m_treeWidgetLogger;
        QCOMPARE(tree->topLevelItemCount(), 3);
        // The recording loaded last is the current one, and a single selection does not bring up
        // the batch exports.
        QCOMPARE(app->currentLogger, 2);
        QVERIFY(!window->TreeMenuActions().contains(ui->m_actionExportBatchPdf));
        QCOMPARE(window->TreeMenuActions().size(), 14);

        tree->clearSelection();
        tree->topLevelItem(0)->setSelected(true);
        tree->topLevelItem(2)->setSelected(true);
        // Selecting rows in the tree must reach app->selectedLoggers as list indices: rows 0 and 2
        // give {0, 2}.
        QCOMPARE(app->selectedLoggers, QList<int>({0, 2}));
        const QList<QAction*> actions = window->TreeMenuActions();
        // Two selected recordings add three actions to the 14 of a single one. Two of the three
        // are checked by name, the third only through the count.
        QCOMPARE(actions.size(), 17);
        QVERIFY(actions.contains(ui->m_actionExportBatchText) && actions.contains(ui->m_actionExportBatchPdf));

        // The middle one is made current on purpose. After it closes, the former index 2 moves to
        // 1, so a current index that was merely left alone would still be valid but name the wrong
        // recording; the expected 0 tells the two cases apart.
        window->SetCurrentLogger(1);
        QCOMPARE(app->currentLogger, 1);
        QCOMPARE(ui->m_lineEditConfDeviceSerial->text(), QString("D0000042"));
        ui->m_actionCloseCurrentFile->trigger();
        QCOMPARE(app->loggerList.size(), 2);
        QCOMPARE(app->currentLogger, 0);
        QCOMPARE(app->selectedLoggers, QList<int>({0}));
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(tree->currentItem(), tree->topLevelItem(0));
        QCOMPARE(ui->m_lineEditConfDeviceSerial->text(), QString("D0000041"));

        // With no recording left the current index is -1, not 0, and the Data tab's table loses
        // its columns too.
        ui->m_actionCloseAllFiles->trigger();
        QVERIFY(app->loggerList.isEmpty());
        QCOMPARE(app->currentLogger, -1);
        QCOMPARE(tree->topLevelItemCount(), 0);
        QCOMPARE(ui->m_tableWidgetTable->columnCount(), 0);
    }

    // Three loggers open, one chosen, one of them unplugged: the tree's mark, the
    // configuration tab, the graph, its statistics row, the Data tab and the PDF report
    // name one recording, the one chosen while it stays, else the first one left.
    void unplugLeavesEveryViewOnOneRecording_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("unplugged");
        const char* place[] = {"first", "middle", "last"};
        // Every pairing of chosen and unplugged place gives nine rows, three of which unplug the
        // chosen recording itself.
        for (int c = 0; c < 3; ++c)
            for (int u = 0; u < 3; ++u)
                QTest::addRow("%s chosen, %s unplugged", place[c], place[u]) << c << u;
    }
    void unplugLeavesEveryViewOnOneRecording()
    {
        QFETCH(int, chosen);
        QFETCH(int, unplugged);
        const QString home = testkit::root() + "/reports";
        // All rows use the same folder, so it is emptied first; otherwise reports of earlier rows
        // would break the count of one PDF further down.
        QDir(home).removeRecursively();
        QVERIFY(QDir().mkpath(home));
        app->setting.HomePath = home;
        app->setting.subFolder = 0;
        // Set before any recording is loaded, because the checks below read the graph's title and
        // the statistics row.
        app->setting.showStatisticsTable = true;
        app->setting.showTitle = true;
        QStringList serials, volumes;
        QVERIFY(plugInThree("D000005", "UG000053", &serials, &volumes));
        QTreeWidget* tree = ui->m_treeWidgetLogger;
        tree->setCurrentItem(tree->topLevelItem(chosen));
        QCOMPARE(app->loggerList.at(app->currentLogger).strSerial, serials.at(chosen));

        QVERIFY(QDir(testkit::volumes() + "/" + volumes.at(unplugged)).removeRecursively());
        // Ticks until the list has noticed the missing folder, again with a limit of 20.
        for (int i = 0; i < 20 && app->loggerList.size() == 3; ++i)
            tick();
        QCOMPARE(app->loggerList.size(), 2);
        // Chosen 2 and unplugged 0 expects serials[2], now at index 1. Chosen 1 and unplugged 1
        // expects serials[0]. Chosen 0 and unplugged 0 expects serials[1], the first one left.
        const QString shown = chosen != unplugged ? serials.at(chosen) : serials.at(unplugged == 0 ? 1 : 0);
        const int current = app->currentLogger;
        // Checked before the index is used. Which of the two values it has depends on the row, so
        // the recording is identified by its serial.
        QVERIFY(current >= 0 && current < 2);
        QCOMPARE(app->loggerList.at(current).strSerial, shown);
        QCOMPARE(app->selectedLoggers, QList<int>{current});
        QCOMPARE(tree->selectedItems().size(), 1);
        QCOMPARE(tree->selectedItems().first()->text(1), shown);
        QCOMPARE(tree->currentItem()->text(1), shown);
        QCOMPARE(ui->m_lineEditConfDeviceSerial->text(), shown);
        // The plot and its title are tested first, since the next line dereferences both.
        QVERIFY(window->Plot() && window->Plot()->titleElement);
        QVERIFY2(window->Plot()->titleElement->text().contains(shown), qPrintable(window->Plot()->titleElement->text()));
        QTableWidget* stat = ui->m_tableWidgetMultiStat;
        QCOMPARE(stat->rowCount(), 1);
        QCOMPARE(stat->item(0, 0)->text(), shown);
        ui->m_tabWidget->setCurrentWidget(ui->m_table);
        // Each of the three serials is searched for: the shown one must be found, and the other
        // two, including the unplugged one, must not be.
        for (const QString& serial : qAsConst(serials))
            QCOMPARE(ui->m_tableWidgetTable->findItems(serial, Qt::MatchContains).isEmpty(), serial != shown);
        ui->m_actionSavePdfFile->trigger();
        // entryList() does not descend into subfolders, so the report has to lie directly in the
        // home folder. Its name must begin with the serial shown.
        const QStringList reports = QDir(home).entryList({"*.pdf"}, QDir::Files);
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports.first().startsWith(shown), qPrintable(reports.first()));

        // The last ones unplugged too: nothing is marked, drawn or counted.
        testkit::clearVolumes();
        for (int i = 0; i < 20 && !app->loggerList.isEmpty(); ++i)
            tick();
        QVERIFY(app->loggerList.isEmpty());
        QCOMPARE(app->currentLogger, -1);
        QVERIFY(app->selectedLoggers.isEmpty());
        QCOMPARE(tree->topLevelItemCount(), 0);
        QVERIFY(!window->Plot());
        QCOMPARE(ui->m_widgetGraph->graphCount(), 0);
        // The statistics table may have no item in its first cell or one without text; both count
        // as empty.
        QVERIFY(!stat->item(0, 0) || stat->item(0, 0)->text().isEmpty());
        QCOMPARE(ui->m_tableWidgetTable->columnCount(), 0);
    }

    // A click fills what is in front: the Data tab, and of the graph and the Configure
    // tab the one shown. A view behind another tab keeps what it held, takes nothing of
    // it into the recording clicked, and shows that recording once brought to front.
    void clickFillsWhatIsShown_data()
    {
        // The two flags say which views are expected to keep the first recording after the click.
        // With the Configure tab in front the graph still names the first, while the serial field
        // already names the second.
        QTest::addColumn<QString>("front");  // the tab in front at the click
        QTest::addColumn<bool>("graphBehind");
        QTest::addColumn<bool>("configureBehind");
        QTest::newRow("Data tab in front") << "data" << true << true;
        QTest::newRow("Configure tab in front") << "configure" << true << false;
        QTest::newRow("graph in front") << "graph" << false << true;
    }
    void clickFillsWhatIsShown()
    {
        QFETCH(QString, front);
        QFETCH(bool, graphBehind);
        QFETCH(bool, configureBehind);
        app->setting.showTitle = true;
        app->setting.showStatisticsTable = true;
        QVERIFY(!layOutSampleLogger("D0000061", "v7LcdMuH", "v7LcdMu").isEmpty());
        QVERIFY(!layOutSampleLogger("D0000062", "v7MuH", "v7Mu").isEmpty());
        for (int i = 0; i < 20 && app->loggerList.size() < 2; ++i)
            tick();
        QCOMPARE(app->loggerList.size(), 2);
        const QString first = app->loggerList.at(0).strSerial;
        const QString second = app->loggerList.at(1).strSerial;
        QTreeWidget* tree = ui->m_treeWidgetLogger;
        QTabWidget* tabs = ui->m_tabWidget;
        // The short-circuit makes this false, not a crash, when there is no plot or no title. The
        // serials differ in their last digit, so neither title can match the other serial.
        auto graphShows = [this](const QString& serial) {
            return window->Plot() && window->Plot()->titleElement &&
                   window->Plot()->titleElement->text().contains(serial);
        };
        // The first shown in every view.
        tabs->setCurrentWidget(ui->m_configure);
        // Chosen while the Configure tab is in front, then the graph is brought forward, so both
        // views hold the first recording. Without this a view left behind would have nothing old
        // to keep.
        tree->setCurrentItem(tree->topLevelItem(0));
        tabs->setCurrentWidget(ui->m_graph);
        QVERIFY(graphShows(first));
        QCOMPARE(ui->m_lineEditConfDeviceSerial->text(), first);

        tabs->setCurrentWidget(front == "data" ? ui->m_table : front == "graph" ? ui->m_graph : ui->m_configure);
        const Cv7Mu* clicked = app->loggerList.at(1).m_v7Mu;
        QVERIFY(clicked);
        // QByteArray copies the bytes, so this is a true snapshot of the second recording's image.
        // It is taken before the click, so a write made by the click itself would show up as well
        // as one made by the check box later.
        const QByteArray image(reinterpret_cast<const char*>(&clicked->image), sizeof clicked->image);
        tree->setCurrentItem(tree->topLevelItem(1));
        QCOMPARE(app->currentLogger, 1);
        if (front == "data")
            QVERIFY(!ui->m_tableWidgetTable->findItems(second, Qt::MatchContains).isEmpty());
        QCOMPARE(graphShows(first), graphBehind);
        QCOMPARE(graphShows(second), !graphBehind);
        QCOMPARE(ui->m_lineEditConfDeviceSerial->text(), configureBehind ? first : second);
        // A change of a tab behind (as code may make one) goes into no recording: the
        // tab holds the first recording's configuration.
        if (configureBehind) {
            // click() emits the button's signals as a user's click would, so the connected
            // handlers run although the tab is hidden. The current recording is already the
            // second, while the tab still holds the first one's values.
            ui->m_checkBoxConfStopButtonEnable->click();
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(&clicked->image), sizeof clicked->image), image);
        }

        // Brought to front, each shows the recording clicked.
        tabs->setCurrentWidget(ui->m_configure);
        // Merely switching tabs has to fill the view; no further click in the tree is made.
        QCOMPARE(ui->m_lineEditConfDeviceSerial->text(), second);
        tabs->setCurrentWidget(ui->m_graph);
        QVERIFY(graphShows(second));
        QTableWidget* stat = ui->m_tableWidgetMultiStat;
        QCOMPARE(stat->rowCount(), 1);
        QCOMPARE(stat->item(0, 0)->text(), second);
    }

    // Several recordings selected: a refresh keeps every mark and the selection; a
    // recording that leaves the list takes only its own.
    void refreshKeepsASelectionOfSeveral_data()
    {
        // -1 stands for no unplugging. Index 1 is outside the selection {0, 2} and index 2 is
        // inside it.
        QTest::addColumn<int>("unplugged");
        QTest::newRow("refresh only") << -1;
        QTest::newRow("one not selected unplugged") << 1;
        QTest::newRow("one selected unplugged") << 2;
    }
    void refreshKeepsASelectionOfSeveral()
    {
        QFETCH(int, unplugged);
        QStringList serials, volumes;
        QVERIFY(plugInThree("D000006", "UG000063", &serials, &volumes));
        QTreeWidget* tree = ui->m_treeWidgetLogger;
        tree->clearSelection();
        tree->topLevelItem(0)->setSelected(true);
        tree->topLevelItem(2)->setSelected(true);
        QCOMPARE(app->selectedLoggers, QList<int>({0, 2}));
        QStringList expected{serials.at(0), serials.at(2)};
        // The tree's marks and app->selectedLoggers are collected separately, so a disagreement
        // between them is caught. Both are sorted serials: selection order does not matter, and
        // after index 1 leaves, the recording at index 2 moves to 1.
        auto marked = [tree] {
            QStringList texts;
            for (const QTreeWidgetItem* item : tree->selectedItems())
                texts << item->text(1);
            texts.sort();
            return texts;
        };
        auto selected = [this] {
            QStringList texts;
            for (int index : qAsConst(app->selectedLoggers))
                texts << app->loggerList.at(index).strSerial;
            texts.sort();
            return texts;
        };
        expected.sort();
        // Refreshes in three ways: a request served by the window's Timer(), a direct
        // UpdateControls() and a whole tick. None may drop a mark.
        window->RefreshRequest() = true;
        window->Timer();
        window->UpdateControls();
        tick();
        QCOMPARE(marked(), expected);
        QCOMPARE(selected(), expected);
        // Has to return here, since volumes.at(-1) below would be out of range.
        if (unplugged < 0)
            return;
        QVERIFY(QDir(testkit::volumes() + "/" + volumes.at(unplugged)).removeRecursively());
        for (int i = 0; i < 20 && app->loggerList.size() == 3; ++i)
            tick();
        QCOMPARE(app->loggerList.size(), 2);
        // Removes nothing when the unplugged recording was not selected, so both serials stay
        // expected; for index 2 only serials.at(0) remains.
        expected.removeAll(serials.at(unplugged));
        window->RefreshRequest() = true;
        window->Timer();
        QCOMPARE(marked(), expected);
        QCOMPARE(selected(), expected);
        QVERIFY(app->currentLogger >= 0);
        // The current recording must be one of those still selected, not just any that is open.
        QVERIFY(expected.contains(app->loggerList.at(app->currentLogger).strSerial));
    }

    // Showing the data tab again for the same recording and record count keeps the table.
    void dataTabBuildsTheTableOnce()
    {
        app->setting.dataStatus = 0x08;
        QVERIFY(!layOutSampleLogger("D0000044", "v7LcdMuH", "v7LcdMu").isEmpty());
        tick();
        QTableWidget* table = ui->m_tableWidgetTable;
        ui->m_tabWidget->setCurrentWidget(ui->m_table);
        QVERIFY(table->rowCount() > 1);
        // Written straight into the cell, so the text survives only if the table is not rebuilt.
        // The row count is checked first because row 1 must exist.
        table->item(1, 3)->setText("marker");
        ui->m_tabWidget->setCurrentWidget(ui->m_configure);
        ui->m_tabWidget->setCurrentWidget(ui->m_table);
        QCOMPARE(table->item(1, 3)->text(), QString("marker"));
        // Another record count: built again.
        ui->m_tabWidget->setCurrentWidget(ui->m_configure);
        // Changed while another tab is in front, so the difference is met when the Data tab is
        // shown again. The marker must then give way to the recording's own value.
        app->loggerList[0].nbRec -= 1;
        ui->m_tabWidget->setCurrentWidget(ui->m_table);
        QCOMPARE(table->item(1, 3)->text(), QString("20.50"));
    }

    // A high-temperature multi-use logger shows its ambient sensor as a channel.
    void highTemperatureLoggerHasAmbientChannel()
    {
        QVERIFY(!layOutSampleLogger("D0000045", "v7MuHT", "v7Mu").isEmpty());
        tick();
        QTreeWidgetItem* item = ui->m_treeWidgetLogger->topLevelItem(0);
        QVERIFY(item);
        QCOMPARE(item->childCount(), 2);
        QCOMPARE(item->child(0)->text(1), QString("intTemp."));
        QCOMPARE(item->child(1)->text(1), QString("ambient T."));
        // One sensor at a time: the internal one first.
        QCOMPARE(item->child(0)->checkState(0), Qt::Checked);
        // Exactly one box is checked at the start, which lets the next step show the check moving
        // from one channel to the other.
        QCOMPARE(item->child(1)->checkState(0), Qt::Unchecked);
        // Checking "ambient T." unchecks "intTemp.".
        item->child(1)->setCheckState(0, Qt::Checked);
        // Setting the check state from code does not emit itemClicked, so the signal is sent by
        // hand. The state has to be set first, for the handler to find the box already checked.
        emit ui->m_treeWidgetLogger->itemClicked(item->child(1), 0);
        QCOMPARE(item->child(0)->checkState(0), Qt::Unchecked);
        const loggerStruct& rec = app->loggerList.at(0);
        QVERIFY(!rec.showChannel1);
        QVERIFY(rec.showChannel2);
        // Kept over a refresh.
        window->UpdateControls();
        // Fetched again rather than reused, as a refresh may replace the tree's items and leave
        // the old pointer dangling.
        item = ui->m_treeWidgetLogger->topLevelItem(0);
        QCOMPARE(item->child(0)->checkState(0), Qt::Unchecked);
        QCOMPARE(item->child(1)->checkState(0), Qt::Checked);
    }

    // The channel rows' short names in the user's language; the tip names the channel.
    void channelNamesInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("names");
        // An empty tip means the tip is not checked for that row, and an empty catalogue means
        // that no translator is installed.
        QTest::addColumn<QString>("firstTip");
        QTest::newRow("German, humidity") << "de" << "v7LcdMuH" << QStringList{"Int. Temp.", "Int. Feuchte"}
                                          << "Interne Temperatur";
        QTest::newRow("French, ambient") << "fr" << "v7MuHT" << QStringList{"Temp. int.", "T. ambiante"}
                                         << "Température interne";
        QTest::newRow("Polish, box") << "pl" << "box" << QStringList{"Temp. wewn.", "Temp. zewn."} << "";
        QTest::newRow("English, box") << "" << "box" << QStringList{"intTemp.", "extTemp."} << "Internal Temperature";
    }
    void channelNamesInTheUsersLanguage()
    {
        QFETCH(QString, catalogue);
        QFETCH(QString, model);
        QFETCH(QStringList, names);
        QFETCH(QString, firstTip);
        // "box" selects the box logger's layout. For the others the second name follows from the
        // model: "v7MuHT" starts with "v7Mu" and takes it, while "v7LcdMuH" does not and takes
        // "v7LcdMu".
        if (model == "box")
            QVERIFY(!BoxVolume::layOut(testkit::volumes(), sampleBox("UG000047")).isEmpty());
        else
            QVERIFY(!layOutSampleLogger("D0000047", model, model.startsWith("v7Mu") ? "v7Mu" : "v7LcdMu").isEmpty());
        // Declared here so that it outlives the block that installs it. Should a check return
        // early, its destructor takes it out of the application again.
        QTranslator language;
        if (!catalogue.isEmpty()) {
            QVERIFY(language.load(QString(":/Lang/QuelvoManager_%1.qm").arg(catalogue)));
            QCoreApplication::installTranslator(&language);
        }
        // The translator is already installed when the recording is loaded and its rows are
        // filled; the names are looked up at that time.
        tick();
        window->UpdateTree(0);
        // Removed before the checks, so a failing one cannot carry the language into later tests.
        // The texts compared below are those already stored in the tree items.
        QCoreApplication::removeTranslator(&language);
        QTreeWidgetItem* item = ui->m_treeWidgetLogger->topLevelItem(0);
        QVERIFY(item);
        QStringList shown;
        for (int i = 0; i < item->childCount(); ++i)
            shown << item->child(i)->text(1);
        QCOMPARE(shown, names);
        if (!firstTip.isEmpty())
            QCOMPARE(item->child(0)->toolTip(1), firstTip);
    }

    // Other models: each check box shows or hides its channel.
    void channelCheckBoxesSetTheDisplayFlags()
    {
        QVERIFY(!layOutSampleLogger("D0000046", "v7LcdMuH", "v7LcdMu").isEmpty());
        tick();
        QTreeWidgetItem* item = ui->m_treeWidgetLogger->topLevelItem(0);
        // As above, the state is set first and the click signalled by hand. Only the second box
        // changes, and the first channel's flag must stay set: here the boxes are independent,
        // unlike those of the high-temperature logger.
        item->child(1)->setCheckState(0, Qt::Unchecked);
        emit ui->m_treeWidgetLogger->itemClicked(item->child(1), 0);
        QVERIFY(app->loggerList.at(0).showChannel1);
        QVERIFY(!app->loggerList.at(0).showChannel2);
    }
};

// The class with Q_OBJECT is declared in this .cpp file, so the moc output has to be included
// after it for its slots and meta-object to be compiled in.
BRELVANA_TEST(TestMainWindowTree)
#include "tst_mainwindowtree.moc"
