// Graph interaction on the offscreen plot: legend drag, annotations typed into a
// multi-sensor LCD recording, the kept view, the context menu and its switches, the
// tree's channel boxes, the comment of the add-text mode, and the graph behind another
// tab, drawn when shown.
#include "brelvanatest.h"
#include "quietwindow.h"
#include "cfile.h"
#include "cmainapp.h"
#include "cplot.h"
#include "cuseradmin.h"
#include "cv7lcdmu.h"
#include "drawwhenshown.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "pdfreadback.h"
#include "settingstruct.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QMenu>
#include <QRegularExpression>
#include <QTranslator>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <qcustomplot.h>

namespace {
QString sources() { return testkit::root() + "/sources"; }

LoggerVolume::Params params(const QString& model, const QString& serial, double offset = 0)
{
    LoggerVolume::Params p;
    p.label = model;
    p.model = model;
    p.serial = serial;
    // An offset moves the values, the start (in hours) and the interval too.
    if (offset != 0) {
        p.start = p.start.addSecs(qint64(offset * 3600));
        p.interval = 120;
    }
    for (int i = 0; i < 60; ++i) {
        p.temperatures << 20.0 + offset + (i % 10) * 0.5;
        p.humidities << 40.0 + (i % 7);
    }
    return p;
}

// A multi-sensor LCD recording saved on the computer.
QString savedRecording(const QString& name, const QString& model = "v7LcdMuH", const QString& serial = "G0000001",
                       double offset = 0)
{
    const QString data = LoggerVolume::layOut(sources(), params(model, serial, offset));
    Cv7LcdMu d;
    const QString target = testkit::home() + "/" + name;
    return d.LoadFromLogger(data) && d.SaveLoggerFile(target) ? target : QString();
}

void send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, at, w->mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(w, &event);
}

QStringList entries(QMenu* menu)
{
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << a->text();
    return texts;
}
}  // namespace

class TestMainWindowGraph : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

    QCustomPlot* plot = nullptr;

    void open(const QString& path)
    {
        window->LoadFile({path});
        window->Timer();
        QVERIFY(window->Plot());
    }

    // A click in the tree, and the dispatcher's tick that follows it.
    void select(int index)
    {
        ui->m_treeWidgetLogger->setCurrentItem(ui->m_treeWidgetLogger->topLevelItem(index));
        window->Timer();
        QCOMPARE(app->currentLogger, index);
    }

    // Two recordings of their own serials and values, the graph tab in front.
    void openTwo(const QString& secondModel = "v7LcdMuH")
    {
        open(savedRecording("first.vtd", "v7LcdMuH", "G0000001"));
        open(savedRecording("second.vtd", secondModel, "G0000002", 7.5));
        QCOMPARE(app->loggerList.size(), 2);
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

private slots:
    void init()
    {
        QDir(sources()).removeRecursively();
        QDir().mkpath(sources());
        openQuietWindow();
        plot = ui->m_widgetGraph;
        window->resize(1200, 900);
        window->show();
        ui->m_tabWidget->setCurrentWidget(ui->m_graph);
    }
    void cleanup() { closeWindow(); }

    // The cursor read-out of a graph object goes with it: a redraw, another recording, a
    // close or the logout's closing (before the next user logs in) leaves no old label.
    void noCursorLabelIsCarriedOver_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("redraw") << "redraw";
        QTest::newRow("another recording opened") << "open";
        QTest::newRow("close all") << "close all";
        QTest::newRow("logout") << "logout";
    }
    void noCursorLabelIsCarriedOver()
    {
        QFETCH(QString, then);
        app->setting.showStatistics = false;
        open(savedRecording("cursor.vtd"));
        auto texts = [this] {
            int n = 0;
            for (int i = 0; i < plot->itemCount(); ++i)
                n += qobject_cast<QCPItemText*>(plot->item(i)) != nullptr;
            return n;
        };
        const int before = texts();
        send(plot, QEvent::MouseMove, plot->axisRect()->rect().center(), Qt::NoButton, Qt::NoButton);
        QCOMPARE(texts(), before + 1);
        if (then == "redraw") {
            window->RefreshPlot(&app->selectedLoggers, true);
        } else if (then == "open") {
            const QString other = testkit::home() + "/other.vtd";
            QVERIFY(QFile::copy(testkit::home() + "/cursor.vtd", other));
            open(other);
            QCOMPARE(app->loggerList.size(), 2);
        } else if (then == "close all") {
            ui->m_actionCloseAllFiles->trigger();
            QVERIFY(!window->Plot());
        } else {
            // The kit's login driver logs the administrator in again.
            ui->m_actionUserAdminLogout->trigger();
            window->Timer();
            QTRY_VERIFY_WITH_TIMEOUT(app->userAdmin->loggedUser >= 0 && app->loggerList.isEmpty(), 10000);
        }
        QCOMPARE(texts(), then == "close all" || then == "logout" ? 0 : before);
    }

    // The legend follows a drag by the press offset, in axis-rectangle fractions.
    void legendFollowsDrag()
    {
        app->setting.showLegends = true;
        open(savedRecording("legend.vtd"));
        plot->replot();
        QVERIFY(plot->legend->visible());
        const QRectF before = plot->axisRect()->insetLayout()->insetRect(0);
        const QPoint press = plot->legend->outerRect().center();
        send(plot, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
        QVERIFY(window->LegendDragging());
        QVERIFY(!plot->interactions().testFlag(QCP::iRangeDrag));
        const QPoint moved = press + QPoint(-40, 30);
        send(plot, QEvent::MouseMove, moved, Qt::NoButton, Qt::LeftButton);
        send(plot, QEvent::MouseButtonRelease, moved, Qt::LeftButton, Qt::NoButton);
        QVERIFY(!window->LegendDragging());
        QVERIFY(plot->interactions().testFlag(QCP::iRangeDrag));
        const QRect axes = plot->axisRect()->rect();
        const QRectF after = plot->axisRect()->insetLayout()->insetRect(0);
        QVERIFY(qAbs(after.left() - (before.left() - 40.0 / axes.width())) < 1e-9);
        QVERIFY(qAbs(after.top() - (before.top() + 30.0 / axes.height())) < 1e-9);
        QCOMPARE(after.size(), before.size());
        QCOMPARE(app->setting.plotLegendPositionCurrent, after);
    }

    // Shift+click adds an annotation and stops panning until the edit ends; the typed
    // text reaches the recording file's trailer, also when the tree had the keys before.
    void typedAnnotationReachesTheFile_data()
    {
        QTest::addColumn<bool>("treeFocused");
        QTest::newRow("window has the keys") << false;
        QTest::newRow("tree has the keys") << true;
    }
    void typedAnnotationReachesTheFile()
    {
        QFETCH(bool, treeFocused);
        const QString path = savedRecording("notes.vtd");
        open(path);
        QWidget* keys = window;
        if (treeFocused) {
            QApplication::setActiveWindow(window);
            ui->m_treeWidgetLogger->setFocus(Qt::OtherFocusReason);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ui->m_treeWidgetLogger));
        }
        const QPoint at = plot->axisRect()->rect().center();
        send(plot, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(window->Plot()->annotations.size(), 1);
        QVERIFY(window->AnnotationEditing());
        QVERIFY(!plot->interactions().testFlag(QCP::iRangeDrag));
        if (treeFocused) {
            keys = QApplication::focusWidget();
            QVERIFY(keys);
        }
        QTest::keyClicks(keys, "Door open");
        QVERIFY(window->AnnotationEditing());
        QTest::keyClick(keys, Qt::Key_Return);
        QVERIFY(!window->AnnotationEditing());
        window->Timer();
        Cv7LcdMu* driver = app->loggerList.at(0).m_v7LcdMu;
        QCOMPARE(driver->annotationText, QStringList({"Door open"}));
        QVERIFY(driver->SaveLoggerFile(path));
        Cv7LcdMu reread;
        QVERIFY(reread.LoadLoggerFile(path));
        QCOMPARE(reread.annotationText, QStringList({"Door open"}));
    }

    // A zoom is kept by the visible-range statistics: the next graph object starts
    // from it, and a redraw that does not rescale shows it still.
    void zoomIsKeptForTheNextGraphObject()
    {
        app->setting.showStatistics = true;
        open(savedRecording("zoom.vtd"));
        const QCPRange whole = plot->xAxis->range();
        const QCPRange zoomed(whole.lower + whole.size() / 4, whole.upper - whole.size() / 4);
        plot->xAxis->setRange(zoomed);
        window->Timer();
        QCOMPARE(window->PlotView().left(), int(plot->xAxis->pixelToCoord(plot->axisRect()->left())));
        // The right edge of the axis rectangle, one pixel past QRect::right().
        QCOMPARE(window->PlotView().right(),
                 int(plot->xAxis->pixelToCoord(plot->axisRect()->left() + plot->axisRect()->width())));
        window->RefreshPlot(&app->selectedLoggers, false);
        QCOMPARE(window->Plot()->visibleRange, window->PlotView());
        QVERIFY(qAbs(plot->xAxis->range().lower - zoomed.lower) < 1.0);
        QVERIFY(qAbs(plot->xAxis->range().upper - zoomed.upper) < 1.0);
    }

    // The menu offers "Add / Edit Text" only for a recording that is not connected,
    // and the logger-PDF range entries by model and humidity.
    void contextMenuEntries_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("extra");
        const QString text = "Add / Edit Text";
        const QString temp = "Set Graph's range to Temperature PDF";
        const QString hum = "Set Graph's range to Humidity PDF";
        QTest::newRow("file with humidity") << false << "v7LcdMuH" << QStringList({text, temp, hum});
        QTest::newRow("file without humidity") << false << "v7LcdMu" << QStringList({text, temp});
        QTest::newRow("connected logger") << true << "v7LcdMuH" << QStringList({temp, hum});
        QTest::newRow("multi-use file") << false << "v7MuH" << QStringList({text});
    }
    void contextMenuEntries()
    {
        QFETCH(bool, connected);
        QFETCH(QString, model);
        QFETCH(QStringList, extra);
        LoggerVolume::Params p = params(model, "C0000001");
        p.label = model.startsWith("v7LcdMu") ? "v7LcdMu" : "v7Mu";
        if (connected) {
            QVERIFY(!LoggerVolume::layOut(testkit::volumes(), p).isEmpty());
            app->Timer1Sec();
            window->Timer();
            QVERIFY(window->Plot());
        } else {
            open(LoggerVolume::layOut(sources(), p));
        }
        QMenu* menu = window->GraphContextMenu();
        QVERIFY(menu);
        const QStringList expected = QStringList({"Zoom Fit to Screen", "Reset Zoom", "Show Title", "Show Statistics",
                                                  "Show Legends", "Show Statistics Table", "Capture Graph"})
                                     + extra;
        QCOMPARE(entries(menu), expected);
        delete menu;
    }

    // Every entry of the menu in the user's language.
    void contextMenuInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("German") << "de"
                                << QStringList{"An Fenster anpassen", "Zoom zurücksetzen", "Titel anzeigen",
                                               "Statistik anzeigen", "Legenden anzeigen", "Statistiktabelle anzeigen",
                                               "Grafik aufnehmen", "Text hinzufügen / bearbeiten",
                                               "Grafikbereich auf Temperatur-PDF setzen",
                                               "Grafikbereich auf Feuchte-PDF setzen"};
        QTest::newRow("Japanese") << "jp"
                                  << QStringList{"画面に合わせる", "ズームをリセット", "タイトルを表示", "統計を表示",
                                                 "凡例を表示", "統計表を表示", "グラフをキャプチャ", "テキストを追加 / 編集",
                                                 "グラフの範囲を温度 PDF に合わせる", "グラフの範囲を湿度 PDF に合わせる"};
    }
    void contextMenuInTheUsersLanguage()
    {
        QFETCH(QString, catalogue);
        QFETCH(QStringList, expected);
        LoggerVolume::Params p = params("v7LcdMuH", "C0000001");
        p.label = "v7LcdMu";
        open(LoggerVolume::layOut(sources(), p));
        QTranslator language;
        QVERIFY(language.load(QString(":/Lang/QuelvoManager_%1.qm").arg(catalogue)));
        QCoreApplication::installTranslator(&language);
        window->Form()->m_actionReassessment->setChecked(false);
        QMenu* menu = window->GraphContextMenu();
        QCoreApplication::removeTranslator(&language);
        QVERIFY(menu);
        QCOMPARE(entries(menu), expected);
        delete menu;
    }

    // "Zoom Fit to Screen" keeps the stored settings; the "Show" entries store them.
    void switchesAndTheStore_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("stored");
        QTest::newRow("fit") << "Zoom Fit to Screen" << false;
        QTest::newRow("title") << "Show Title" << true;
        QTest::newRow("statistics") << "Show Statistics" << true;
        QTest::newRow("legends") << "Show Legends" << true;
        QTest::newRow("statistics table") << "Show Statistics Table" << true;
    }
    void switchesAndTheStore()
    {
        QFETCH(QString, entry);
        QFETCH(bool, stored);
        open(savedRecording("switch.vtd"));
        settingStruct& s = app->setting;
        bool* field = entry == "Zoom Fit to Screen" ? &s.zoomFitToScreen
                      : entry == "Show Title"       ? &s.showTitle
                      : entry == "Show Statistics"  ? &s.showStatistics
                      : entry == "Show Legends"     ? &s.showLegends
                                                    : &s.showStatisticsTable;
        const bool before = *field;
        app->file->SaveSetting(&s);
        QMenu* menu = window->GraphContextMenu();
        for (QAction* a : menu->actions())
            if (a->text() == entry)
                a->trigger();
        delete menu;
        QCOMPARE(*field, !before);
        settingStruct reread;
        app->file->LoadSetting(&reread);
        bool* readField = entry == "Zoom Fit to Screen" ? &reread.zoomFitToScreen
                          : entry == "Show Title"       ? &reread.showTitle
                          : entry == "Show Statistics"  ? &reread.showStatistics
                          : entry == "Show Legends"     ? &reread.showLegends
                                                        : &reread.showStatisticsTable;
        QCOMPARE(*readField, stored ? !before : before);
        if (entry == "Show Statistics Table")
            QCOMPARE(ui->m_groupBoxMultiStat->isVisibleTo(window), !before);
    }

    // A channel unchecked in the tree is not drawn.
    void uncheckedChannelIsNotDrawn()
    {
        open(savedRecording("channels.vtd"));
        auto visibleOf = [this](int channel) {
            int n = 0;
            for (int g = 0; g < plot->graphCount(); ++g)
                if (CPlot::GraphChannel(plot->graph(g)) == channel && plot->graph(g)->visible())
                    ++n;
            return n;
        };
        QVERIFY(visibleOf(0) > 0);
        QVERIFY(visibleOf(1) > 0);
        QTreeWidgetItem* humidity = ui->m_treeWidgetLogger->topLevelItem(0)->child(1);
        QCOMPARE(humidity->text(1), QString("intHum."));
        humidity->setCheckState(0, Qt::Unchecked);
        emit ui->m_treeWidgetLogger->itemClicked(humidity, 0);
        QVERIFY(!app->loggerList.at(0).showChannel2);
        window->RefreshPlot(&app->selectedLoggers, true);
        QVERIFY(visibleOf(0) > 0);
        QCOMPARE(visibleOf(1), 0);
    }

    // The add-text mode: shown from the menu; its text becomes the comment of the
    // recording file on the computer, the very file opened; a logger's own file, or a
    // name that leads to another file since it was opened, gets a warning instead.
    void commentOfTheSelection_data()
    {
        QTest::addColumn<bool>("onVolume");
        QTest::addColumn<QString>("swap");  // what took the file's name after it was opened
        QTest::newRow("file on the computer") << false << "";
        QTest::newRow("file on a logger volume") << true << "";
        QTest::newRow("file swapped for a link to another file") << false << "link";
        QTest::newRow("file swapped for another file") << false << "file";
    }
    void commentOfTheSelection()
    {
        QFETCH(bool, onVolume);
        QFETCH(QString, swap);
        // What an earlier row swapped in goes first.
        for (const char* name : {"comment.vtd", "other.vtd", "kept.vtd"})
            QFile::remove(testkit::home() + "/" + name);
        const QString path = onVolume ? LoggerVolume::layOut(testkit::volumes(), params("v7LcdMuH", "V0000002"))
                                      : savedRecording("comment.vtd");
        const auto bytesOf = [](const QString& name) {
            QFile f(name);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray before = bytesOf(path);
        open(path);
        const QString other = savedRecording("other.vtd");
        const QString kept = testkit::home() + "/kept.vtd";
        const QByteArray otherBefore = bytesOf(other);
        if (!swap.isEmpty()) {
            QVERIFY(QFile::rename(path, kept));
            QVERIFY(swap == "link" ? QFile::link(other, path) : QFile::copy(other, path));
        }
        QVERIFY(!ui->m_lineEditAddEditText2Graph->isVisibleTo(window));
        window->AddEditText2Graph();
        QVERIFY(window->AddTextMode());
        QVERIFY(ui->m_lineEditAddEditText2Graph->isVisibleTo(window));
        ui->m_lineEditAddEditText2Graph->setText("Checked by QA");
        MessageBoxDriver boxes;
        QTest::mouseClick(ui->m_pushButtonAddEditText2Graph, Qt::LeftButton);
        QVERIFY(!window->AddTextMode());
        QVERIFY(!ui->m_lineEditAddEditText2Graph->isVisibleTo(window));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        if (onVolume) {
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY(!ui->statusBar->currentMessage().startsWith("Saved:"));
            QCOMPARE(f.readAll(), before);
            return;
        }
        if (!swap.isEmpty()) {
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY2(boxes.texts.at(0).contains(WrittenFile::notTheFileOpened(path)), qPrintable(boxes.texts.at(0)));
            QVERIFY(!ui->statusBar->currentMessage().startsWith("Saved:"));
            QCOMPARE(bytesOf(other), otherBefore);
            QCOMPARE(bytesOf(path), otherBefore);
            QCOMPARE(bytesOf(kept), before);
            return;
        }
        QVERIFY(boxes.texts.isEmpty());
        QCOMPARE(ui->statusBar->currentMessage(), "Saved: " + path);
        Cv7LcdMu reread;
        QVERIFY(reread.LoadLoggerFile(path));
        QCOMPARE(reread.comment, QString("Checked by QA"));
        QCOMPARE(bytesOf(other), otherBefore);
        // The file the comment was written to is the one the next comment goes into.
        window->AddEditText2Graph();
        ui->m_lineEditAddEditText2Graph->setText("Checked again");
        QTest::mouseClick(ui->m_pushButtonAddEditText2Graph, Qt::LeftButton);
        QVERIFY(boxes.texts.isEmpty());
        QVERIFY(reread.LoadLoggerFile(path));
        QCOMPARE(reread.comment, QString("Checked again"));
    }

    void emptyRecordingDrawsNothingOfAnother_data()
    {
        QTest::addColumn<bool>("fromDataTab");
        QTest::newRow("selected on the graph tab") << false;
        QTest::newRow("selected on the data tab") << true;
    }
    // A logger just configured (no readings) selected after a recording with readings:
    // the graph shows no curve point of the other and says the selection holds no
    // readings, on whichever tab the selection was made.
    void emptyRecordingDrawsNothingOfAnother()
    {
        QFETCH(bool, fromDataTab);
        open(savedRecording("full.vtd"));
        LoggerVolume::Params p = params("v7LcdMuH", "G0000002");
        p.label = "v7LcdMu";
        p.temperatures.clear();
        p.humidities.clear();
        QVERIFY(!LoggerVolume::layOut(testkit::volumes(), p).isEmpty());
        for (int i = 0; i < 8 && app->loggerList.size() < 2; ++i)
            tick();
        QCOMPARE(app->loggerList.size(), 2);
        QCOMPARE(app->loggerList[1].nbRec, 0u);
        QTreeWidget* tree = ui->m_treeWidgetLogger;
        ui->m_tabWidget->setCurrentWidget(fromDataTab ? ui->m_table : ui->m_graph);
        auto points = [this]() {
            int n = 0;
            for (int g = 0; g < plot->graphCount(); ++g)
                n += plot->graph(g)->dataCount();
            return n;
        };
        // The graph's note on recordings without readings (statistics texts left out).
        auto note = [this]() {
            QString text;
            for (int i = 0; i < plot->itemCount(); ++i)
                if (auto* item = qobject_cast<QCPItemText*>(plot->item(i)); item && item->text().startsWith("No readings"))
                    text += item->text();
            return text;
        };
        tree->setCurrentItem(tree->topLevelItem(0));
        QCOMPARE(app->selectedLoggers, QList<int>{0});
        // A graph behind the Data tab is drawn when shown.
        ui->m_tabWidget->setCurrentWidget(ui->m_graph);
        QVERIFY(points() > 0);
        QVERIFY(!note().contains("No readings"));
        ui->m_tabWidget->setCurrentWidget(fromDataTab ? ui->m_table : ui->m_graph);

        tree->setCurrentItem(tree->topLevelItem(1));
        QCOMPARE(app->selectedLoggers, QList<int>{1});
        ui->m_tabWidget->setCurrentWidget(fromDataTab ? ui->m_graph : ui->m_table);
        ui->m_tabWidget->setCurrentWidget(ui->m_graph);
        QCOMPARE(points(), 0);
        QCOMPARE(note(), QString("No readings: G0000002"));
        for (int r = 0; r < ui->m_tableWidgetMultiStat->rowCount(); ++r)
            for (int c = 0; c < ui->m_tableWidgetMultiStat->columnCount(); ++c) {
                const QTableWidgetItem* item = ui->m_tableWidgetMultiStat->item(r, c);
                QVERIFY(!item || !item->text().contains("G0000001"));
            }

        // Both selected: the one with readings is drawn, the empty one is named.
        tree->topLevelItem(0)->setSelected(true);
        QCOMPARE(app->selectedLoggers, QList<int>({0, 1}));
        QVERIFY(points() > 0);
        QCOMPARE(note(), QString("No readings: G0000002"));
        // And back to the one with readings alone: no note left.
        tree->setCurrentItem(tree->topLevelItem(0));
        QCOMPARE(app->selectedLoggers, QList<int>{0});
        QVERIFY(points() > 0);
        QCOMPARE(note(), QString());
    }

    // Behind the Data tab the graph is not drawn, whatever changes it; shown, it is
    // drawn once.
    void hiddenGraphIsDrawnOnceWhenShown_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("another recording selected") << "select";
        QTest::newRow("redrawn") << "redraw";
        QTest::newRow("channel unchecked") << "channel";
        QTest::newRow("all closed") << "close all";
    }
    void hiddenGraphIsDrawnOnceWhenShown()
    {
        QFETCH(QString, change);
        app->setting.showStatistics = true;
        openTwo();
        select(0);
        ui->m_tabWidget->setCurrentWidget(ui->m_table);
        QCoreApplication::processEvents();
        int draws = 0;
        QObject counter;
        connect(plot, &QCustomPlot::afterReplot, &counter, [&draws] { ++draws; });
        if (change == "select") {
            select(1);
        } else if (change == "redraw") {
            window->RefreshCurrentPlot();
        } else if (change == "channel") {
            QTreeWidgetItem* humidity = ui->m_treeWidgetLogger->topLevelItem(0)->child(1);
            humidity->setCheckState(0, Qt::Unchecked);
            emit ui->m_treeWidgetLogger->itemClicked(humidity, 0);
            QVERIFY(!app->loggerList.at(0).showChannel2);
        } else {
            ui->m_actionCloseAllFiles->trigger();
            QVERIFY(!window->Plot());
        }
        window->Timer();
        QCoreApplication::processEvents();
        QCOMPARE(draws, 0);
        // A selection leaves the graph to be filled when shown; a change of what it holds
        // lays it out, drawn when shown.
        QCOMPARE(PlotDrawing::IsPending(plot), change != "select");
        QCOMPARE(window->ShowsCurrent(MainWindow::View::Graph), change != "select");
        ui->m_tabWidget->setCurrentWidget(ui->m_graph);
        QTRY_COMPARE(draws, 1);
        QVERIFY(!PlotDrawing::IsPending(plot));
        // Painted again (the drawing asks for it) without another drawing.
        plot->repaint();
        window->Timer();
        // A queued replot would be a posted event: all of them handled, none drew.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(draws, 1);
    }

    // What is read from a graph behind the Data tab, through the step every reader
    // passes, is the selected recording's, as it reads when the graph is shown: its
    // picture saved or painted, its texts, legend and axes in place, the view range.
    void hiddenGraphReadsAsShown_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("secondModel");
        QTest::newRow("saved picture") << "jpg" << "v7LcdMuH";
        QTest::newRow("widget's picture") << "grab" << "v7LcdMuH";
        QTest::newRow("texts, legend and axes in place") << "layout" << "v7LcdMuH";
        // The legend sized for the entries of the recording selected behind the tab.
        QTest::newRow("texts, legend and axes in place, a legend of fewer entries") << "layout" << "v7LcdMu";
        QTest::newRow("view range") << "view" << "v7LcdMuH";
    }
    void hiddenGraphReadsAsShown()
    {
        QFETCH(QString, reader);
        QFETCH(QString, secondModel);
        app->setting.showStatistics = true;
        app->setting.showLegends = true;
        openTwo(secondModel);
        const QString jpg = testkit::home() + "/graph.jpg";
        auto read = [&]() -> QByteArray {
            QByteArray out;
            QDataStream stream(&out, QIODevice::WriteOnly);
            // The program's picture takes the step itself.
            if (reader != "jpg")
                window->ShowCurrentIn(MainWindow::View::Graph);
            if (reader == "jpg") {
                QFile::remove(jpg);
                if (window->SavePlotJpg(jpg)) {
                    QFile file(jpg);
                    if (file.open(QIODevice::ReadOnly))
                        out = file.readAll();
                }
            } else if (reader == "grab") {
                stream << plot->grab().toImage();
            } else if (reader == "layout") {
                PlotDrawing::Ready(plot);
                stream << plot->axisRect()->rect() << plot->legend->outerRect() << plot->xAxis->range().lower
                       << plot->xAxis->range().upper << plot->yAxis->range().lower << plot->yAxis->range().upper
                       << plot->xAxis->tickVector() << plot->yAxis->tickVectorLabels();
                for (int i = 0; i < plot->itemCount(); ++i) {
                    if (auto* text = qobject_cast<QCPItemText*>(plot->item(i)))
                        stream << text->text() << text->position->pixelPosition();
                }
            } else {
                stream << window->Plot()->visibleRange
                       << window->Plot()->GetCurrentViewCoordinate(&app->loggerList[app->currentLogger]);
            }
            return out;
        };
        select(0);
        const QByteArray first = read();
        select(1);
        const QByteArray shown = read();
        QVERIFY(!shown.isEmpty());
        QVERIFY(shown != first);
        // The same steps with the Data tab in front when the second is selected.
        select(0);
        QCOMPARE(read(), first);
        ui->m_tabWidget->setCurrentWidget(ui->m_table);
        select(1);
        QVERIFY(!window->ShowsCurrent(MainWindow::View::Graph));
        QCOMPARE(read(), shown);
        QVERIFY(window->ShowsCurrent(MainWindow::View::Graph));
        QVERIFY(!plot->isVisible());
    }

    // A click made with the Data tab in front, after another model's recording was drawn:
    // the graph shown then is the clicked recording's, as if it had been clicked with the
    // graph in front (curves, axes, ticks, title, picture), the view's range is the axes'
    // ends, and a report made at once is the one made after a click on the shown graph.
    void graphShownAfterAHiddenClick_data()
    {
        QTest::addColumn<QString>("firstModel");
        QTest::addColumn<bool>("title");
        QTest::newRow("after another model") << "v7LcdMu" << false;
        QTest::newRow("after another model, titled") << "v7LcdMu" << true;
        QTest::newRow("after the same model, titled") << "v7LcdMuH" << true;
    }
    void graphShownAfterAHiddenClick()
    {
        QFETCH(QString, firstModel);
        QFETCH(bool, title);
        app->setting.showTitle = title;
        app->setting.showStatistics = true;
        app->setting.showLegends = true;
        open(savedRecording("first.vtd", firstModel, "G0000001"));
        open(savedRecording("second.vtd", "v7LcdMuH", "G0000002", 7.5));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto state = [&] {
            PlotDrawing::Ready(plot);
            QByteArray out;
            QDataStream stream(&out, QIODevice::WriteOnly);
            stream << plot->graphCount() << plot->xAxis->range().lower << plot->xAxis->range().upper
                   << plot->yAxis->range().lower << plot->yAxis->range().upper << plot->yAxis->label()
                   << plot->axisRect()->rect() << plot->xAxis->tickVectorLabels() << plot->yAxis->tickVectorLabels()
                   << window->Plot()->visibleRange;
            for (int g = 0; g < plot->graphCount(); ++g) {
                stream << plot->graph(g)->name() << plot->graph(g)->visible();
                for (const QCPGraphData& point : *plot->graph(g)->data())
                    stream << point.key << point.value;
            }
            for (int i = 0; i < plot->itemCount(); ++i) {
                if (auto* text = qobject_cast<QCPItemText*>(plot->item(i)))
                    stream << text->text() << text->position->pixelPosition();
            }
            return out;
        };
        const QString report = testkit::home() + "/report.pdf";
        auto reportText = [&] {
            QFile::remove(report);
            QString text = window->SaveAs(report) ? pdfreadback::run("pdftotext", {"-layout", report, "-"}) : QString();
            // The clock's second the file was made at is no part of the graph.
            return text.replace(QRegularExpression("File Created at: *\\S+ \\S+"), "File Created at:");
        };
        auto checkView = [&] {
            // The view's ends are the axes' ends, whatever was laid out last.
            const QRect view = window->Plot()->visibleRange;
            QCOMPARE(view.left(), int(plot->xAxis->range().lower));
            QCOMPARE(view.right(), int(plot->xAxis->range().upper));
            QCOMPARE(view.top(), int(plot->yAxis->range().upper));
            QCOMPARE(view.bottom(), int(plot->yAxis->range().lower));
        };

        // The second recording clicked with the graph in front.
        select(0);
        select(1);
        checkView();
        const loggerStruct& second = app->loggerList.at(1);
        QCOMPARE(plot->graph(0)->data()->size(), second.xData.at(0).size());
        QCOMPARE(plot->graph(0)->data()->constBegin()->key, second.xData.at(0).first());
        QCOMPARE((plot->graph(0)->data()->constEnd() - 1)->value, second.yData.at(0).last());
        const QByteArray shown = state();
        const QImage shownPicture = plot->grab().toImage();
        const QString shownReport = reportText();
        QVERIFY(shownReport.contains("G0000002"));

        // The first drawn and shown, then the second clicked behind the Data tab.
        select(0);
        QVERIFY(state() != shown);
        ui->m_tabWidget->setCurrentWidget(ui->m_table);
        select(1);
        // Left to be filled when shown; a report made meanwhile is the same.
        QVERIFY(!window->ShowsCurrent(MainWindow::View::Graph));
        QCOMPARE(reportText(), shownReport);
        ui->m_tabWidget->setCurrentWidget(ui->m_graph);
        QTRY_VERIFY(!PlotDrawing::IsPending(plot));
        checkView();
        QCOMPARE(state(), shown);
        QCOMPARE(plot->grab().toImage(), shownPicture);
    }

    // With nothing current the graph is wiped and the statistics table emptied.
    void nothingCurrentWipesTheGraph()
    {
        open(savedRecording("wipe.vtd"));
        QVERIFY(plot->graphCount() > 0);
        ui->m_actionCloseAllFiles->trigger();
        QVERIFY(!window->Plot());
        QCOMPARE(plot->graphCount(), 0);
        for (int r = 0; r < ui->m_tableWidgetMultiStat->rowCount(); ++r)
            for (int c = 0; c < ui->m_tableWidgetMultiStat->columnCount(); ++c) {
                const QTableWidgetItem* item = ui->m_tableWidgetMultiStat->item(r, c);
                QVERIFY(!item || !item->text().contains("G0000001"));
            }
    }
};

BRELVANA_TEST(TestMainWindowGraph)
#include "tst_mainwindowgraph.moc"
