// The graph view: when graph objects are made and discarded, the data table's
// rebuild, and mouse, wheel, key and context-menu input on the graphs.
#include "mainwindow.h"

#include "appinfo.h"
#include "ccalreport.h"
#include "cfile.h"
#include "ckpod.h"
#include "cmainapp.h"
#include "cplot.h"
#include "ctable.h"
#include "cuseradmin.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "drawwhenshown.h"
#include "loggertype.h"
#include "loggervolumes.h"
#include "recordedtrip.h"
#include "recordingdrivers.h"
#include "savefailuretext.h"
#include "ui_mainwindow.h"
#include "v7lcdmuimage.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>

namespace {
const int kMessageSeconds = 10;
}  // namespace

// ---- graph objects ----

void MainWindow::ConnectGraphSignals()
{
    QCustomPlot* graph = ui->m_widgetGraph;
    // A click in the tree while another tab is in front lays the graph out, drawn when shown.
    PlotDrawing::DrawWhenShown(graph);
    connect(graph, &QCustomPlot::mousePress, this, &MainWindow::on_mousePressSignal);
    connect(graph, &QCustomPlot::mouseRelease, this, &MainWindow::on_mouseRelease);
    connect(graph, &QCustomPlot::beforeReplot, this, &MainWindow::on_beforeReplot);
    connect(graph, &QCustomPlot::mouseMove, this, &MainWindow::on_mouseMove);
    connect(graph, &QCustomPlot::mouseWheel, this, &MainWindow::on_mouseWheel);
    graph->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(graph, &QWidget::customContextMenuRequested, this, &MainWindow::on_contextMenuRequest);
    // The comment typed is on disk as it is typed, in the recovery copy.
    connect(ui->m_lineEditAddEditText2Graph, &QLineEdit::textEdited, this, [this] { KeepRecoveryCopies(); });
    QCustomPlot* cal = ui->m_widgetGraphCal;
    connect(cal, &QCustomPlot::mouseMove, this, &MainWindow::on_mouseMoveCalReport);
    connect(cal, &QCustomPlot::mouseWheel, this, &MainWindow::on_mouseWheelCalReport);
    cal->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cal, &QWidget::customContextMenuRequested, this, &MainWindow::on_contextMenuRequestCalReport);
}

void MainWindow::WipePlot(bool refillTable)
{
    if (!m_plot)
        return;
    m_plot->Wipe(ui->m_widgetGraph, &mainApp->setting);
    delete m_plot;
    m_plot = nullptr;
    if (!refillTable)
        return;
    // The table builder leaves the table as it is for an empty selection.
    if (mainApp->selectedLoggers.isEmpty())
        ui->m_tableWidgetMultiStat->clearContents();
    mainApp->table->FillGraphTableStat(ui->m_tableWidgetMultiStat, &mainApp->selectedLoggers);
}

void MainWindow::WipeProdPlot()
{
    if (!m_plotProd)
        return;
    m_plotProd->Wipe(ui->m_widgetGraphProd, &mainApp->setting);
    delete m_plotProd;
    m_plotProd = nullptr;
}

// A channel whose box is unchecked in the tree is not drawn.
void MainWindow::HideUnshownChannels(QCustomPlot* plot)
{
    QList<int> chosen;
    for (int index : mainApp->selectedLoggers)
        if (index >= 0 && index < mainApp->loggerList.size())
            chosen << index;
    bool hidden = false;
    for (int g = 0; g < plot->graphCount(); ++g) {
        QCPGraph* graph = plot->graph(g);
        const int position = CPlot::GraphPosition(graph);
        if (position < 0 || position >= chosen.size())
            continue;
        const loggerStruct& rec = mainApp->loggerList.at(chosen.at(position));
        bool shown = rec.showChannel1;
        if (CPlot::GraphChannel(graph) == 1) {
            // The light channel follows the humidity one in the tree when both are recorded.
            const bool lightAfterHumidity = rec.loggerType == LoggerTypeV7LcdMu && CPlot::GraphCode(graph) == 6
                                            && (rec.status & v7LcdMuStatus::HumChannel);
            shown = lightAfterHumidity ? rec.showChannel3 : rec.showChannel2;
        }
        if (!shown && graph->visible()) {
            graph->setVisible(false);
            graph->removeFromLegend();
            hidden = true;
        }
    }
    if (hidden)
        PlotDrawing::Replot(plot);
}

CPlot* MainWindow::NewMainPlot()
{
    auto* plot = new CPlot;
    plot->visibleRange = m_plotView;
    plot->Test(&mainApp->loggerList);
    // A release that came while there was no graph object is finished with this one.
    if (m_annotationReleaseRequest)
        DeferredWork::Wake();
    return plot;
}

void MainWindow::RefreshCurrentPlot()
{
    if (mainApp->currentLogger == -1) {
        m_graphBehind = false;
        WipePlot(true);
        if (ui->m_checkBoxProdStressTestEnable->isChecked())
            WipeProdPlot();
        return;
    }
    RedrawKeepingKeys([this] {
        WipePlot(true);
        m_plot = NewMainPlot();
        m_plot->UpdatePlot(&mainApp->loggerList, &mainApp->selectedLoggers, ui->m_widgetGraph, &mainApp->setting,
                           true, ui->m_actionReassessment->isChecked());
    });
    HideUnshownChannels(ui->m_widgetGraph);
    mainApp->table->FillGraphTableStat(ui->m_tableWidgetMultiStat, &mainApp->selectedLoggers);
    if (ui->m_checkBoxCalReportEnable->isChecked())
        calReportTab.RunCalReport(false, mainApp->currentLogger);
}

void MainWindow::RedrawKeepingKeys(const std::function<void()>& draw)
{
    const CPlot::KeyedAnnotation keyed = m_annotationEditing && m_plot ? m_plot->Keyed() : CPlot::KeyedAnnotation();
    const RecordingRef shown = m_plotShows;
    draw();
    m_graphBehind = false;
    const QList<int>& selected = mainApp->selectedLoggers;
    const int index = selected.size() == 1 ? selected.first() : -1;
    m_plotShows = m_plot && index >= 0 && index < mainApp->loggerList.size() &&
                          mainApp->loggerList.at(index).loggerType == LoggerTypeV7LcdMu
                      ? Recordings::refOf(mainApp->loggerList.at(index))
                      : RecordingRef();
    if (!keyed.held)
        return;
    // Another recording shown: its graph holds nothing of the edit.
    m_annotationEditing = !m_plotShows.isNull() && m_plotShows == shown;
    if (m_annotationEditing)
        m_plot->TakeUpKeyed(ui->m_widgetGraph, &mainApp->setting, keyed);
}

void MainWindow::RefreshPlot(QList<int>* list, bool replot)
{
    if (!list || list->isEmpty())
        return;
    const int index = list->first();
    if (index < 0 || index >= mainApp->loggerList.size())
        return;
    // In trip mode: the trip whose row is selected, else the whole recording.
    RecordedTrip::showTrip(&mainApp->loggerList[index], SelectedTripRow(index));
    // The graph shows exactly the selection: a recording without records wipes the
    // drawing of the one before, and the new graph object says it holds no readings.
    RedrawKeepingKeys([this, replot] {
        WipePlot(false);
        m_plot = NewMainPlot();
        m_plot->UpdatePlot(&mainApp->loggerList, &mainApp->selectedLoggers, ui->m_widgetGraph, &mainApp->setting,
                           replot, ui->m_actionReassessment->isChecked());
    });
    HideUnshownChannels(ui->m_widgetGraph);
    mainApp->table->FillGraphTableStat(ui->m_tableWidgetMultiStat, list);

    if (ui->m_checkBoxProdStressTestEnable->isChecked() && !m_plotProd) {
        m_plotProd = new CPlot;
        m_plotProd->UpdatePlot(&mainApp->loggerList, &mainApp->selectedLoggers, ui->m_widgetGraphProd,
                               &mainApp->setting, replot, ui->m_actionReassessment->isChecked());
        HideUnshownChannels(ui->m_widgetGraphProd);
    }
    if (ui->m_checkBoxCalReportEnable->isChecked())
        calReportTab.RunCalReport(true, index);
}

bool MainWindow::SavePlotJpg(const QString& path)
{
    if (mainApp->loggerList.isEmpty())
        return false;
    ShowCurrentIn(View::Graph);
    if (!m_plot)
        return false;
    return m_plot->SaveJpg(ui->m_widgetGraph, path);
}

void MainWindow::RefreshTable(int index, bool force)
{
    if (index == -1) {
        QTableWidget* table = ui->m_tableWidgetTable;
        mainApp->table->ForgetShown(table);
        table->clear();
        table->setColumnCount(0);
        table->setRowCount(0);
        return;
    }
    const QWidget* page = ui->m_tabWidget->currentWidget();
    if (force || (page && page == ui->m_table))
        ForceRefreshTable();
}

void MainWindow::ForceRefreshTable()
{
    // Built again only when the selection, its recordings or the settings changed
    // since it was last built.
    mainApp->table->ShowTable(ui->m_tableWidgetTable, &mainApp->selectedLoggers);
}

void MainWindow::ClearPlot()
{
    if (!m_plot)
        return;
    m_plot->ClearPlot(ui->m_widgetGraph);
    delete m_plot;
    m_plot = nullptr;
}

// ---- main graph input ----

namespace {
// A point of the plot in fractions of its axis rectangle.
QPointF axisFraction(QCustomPlot* plot, const QPointF& pos)
{
    const QRect r = plot->axisRect()->rect();
    const double width = r.right() - r.left() + 1;
    const double height = r.bottom() - r.top() + 1;
    return QPointF((pos.x() - r.left()) / width, (pos.y() - r.top()) / height);
}
}  // namespace

bool MainWindow::HasCurrentRecording() const
{
    return mainApp->currentLogger >= 0 && mainApp->currentLogger < mainApp->loggerList.size();
}

void MainWindow::on_mousePressSignal(QMouseEvent* event)
{
    QCustomPlot* plot = ui->m_widgetGraph;
    if (plot->legend->visible() && plot->legend->selectTest(event->pos(), false) > 0) {
        // The place is stored at the program's end, where it may be.
        if (!m_legendDragging)
            DisplayChoiceKept();
        if (m_plot && !m_legendDragging)
            m_plot->SetDragZoom(plot, false);
        m_legendDragging = true;
        const QRectF legend = plot->axisRect()->insetLayout()->insetRect(0);
        m_legendDragOffset = axisFraction(plot, event->pos()) - legend.topLeft();
    } else if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier) && m_plot &&
               !AnnotationAllowed()) {
        // Nothing is drawn that the recording would not keep.
    } else if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier) && m_plot) {
        // The annotation being edited loses the keys as at any click elsewhere.
        if (m_annotationEditing) {
            for (QCPItemText* a : qAsConst(m_plot->annotations))
                a->setSelected(false);
            m_plot->RestoreAnnotationText(plot);
        }
        m_plot->AddAnnotation(event->pos(), plot, &mainApp->loggerList, &mainApp->selectedLoggers, &mainApp->setting);
        m_annotationEditing = true;
        m_plot->SetDragZoom(plot, false);
    }
    if (m_plot)
        m_annotationEditing = m_plot->IsAnnotationEditable(plot);
    // The typed text goes to the annotation, not to the tree or a field that had the keys.
    if (m_annotationEditing)
        plot->setFocus(Qt::MouseFocusReason);
}

bool MainWindow::AnnotationAllowed()
{
    // Only a multi-sensor LCD recording shown alone keeps annotations, in its file.
    const QList<int>& selected = mainApp->selectedLoggers;
    if (!HasCurrentRecording() || selected != QList<int>{mainApp->currentLogger}) {
        ShowMessage(tr("A graph of several recordings keeps no annotations: nothing was added. Show one recording alone "
                       "to annotate it."),
                    kMessageSeconds);
        return false;
    }
    const loggerStruct& rec = mainApp->loggerList.at(mainApp->currentLogger);
    if (rec.loggerType != LoggerTypeV7LcdMu || !rec.m_v7LcdMu) {
        ShowMessage(tr("The recording of %1 cannot keep annotations (only multi-sensor LCD recordings keep them): nothing "
                       "was added.")
                        .arg(rec.strSerial),
                    kMessageSeconds);
        return false;
    }
    // An annotation lives in the recording's file: an account that may not save adds none.
    return Allowed(MaySave(), QStringLiteral("Annotation"),
                   tr("Refused: the rights of your account do not allow saving, and an annotation is kept only in the "
                      "recording's file: nothing was added."));
}

void MainWindow::on_mouseMove(QMouseEvent* event)
{
    QCustomPlot* plot = ui->m_widgetGraph;
    if (m_legendDragging) {
        QCPLayoutInset* inset = plot->axisRect()->insetLayout();
        QRectF rect = inset->insetRect(0);
        mainApp->setting.plotLegendPositionCurrent = rect;
        rect.moveTopLeft(axisFraction(plot, event->pos()) - m_legendDragOffset);
        mainApp->setting.plotLegendPositionCurrent = rect;
        inset->setInsetRect(0, rect);
        PlotDrawing::Replot(plot, QCustomPlot::rpRefreshHint);
        return;
    }
    if (!HasCurrentRecording() || !m_plot)
        return;
    const bool editable = m_plot->IsAnnotationEditable(plot);
    if (m_annotationEditing && !editable)
        m_plot->SetDragZoom(plot, true);
    m_annotationEditing = editable;
    if (!m_annotationEditing) {
        if (mainApp->loggerList.at(mainApp->currentLogger).nbRec != 0) {
            m_plot->UpdateCursor(event->pos(), plot, &mainApp->loggerList, &mainApp->selectedLoggers,
                                 &mainApp->setting);
            mainApp->table->FillGraphTableStat(ui->m_tableWidgetMultiStat, &mainApp->selectedLoggers);
            m_mousePos = event->pos();
            m_cursorResetRequest = true;
        }
    } else if (event->buttons() & Qt::LeftButton) {
        if (m_plot->MoveAnnotation(event->pos(), plot))
            m_plot->UpdateCursor(QPoint(0, 0), plot, &mainApp->loggerList, &mainApp->selectedLoggers,
                                 &mainApp->setting);
    }
}

void MainWindow::on_mouseRelease(QMouseEvent*)
{
    if (m_legendDragging && m_plot)
        m_plot->SetDragZoom(ui->m_widgetGraph, true);
    m_legendDragging = false;
    if (m_plot)
        m_annotationEditing = m_plot->IsAnnotationEditable(ui->m_widgetGraph);
    m_annotationReleaseRequest = true;
}

void MainWindow::on_mouseWheel()
{
    if (m_plot)
        m_plot->UpdateZoom(ui->m_widgetGraph);
}

void MainWindow::on_beforeReplot()
{
    QCPLegend* legend = ui->m_widgetGraph->legend;
    legend->setMaximumSize(legend->minimumOuterSizeHint());
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (!m_annotationEditing || !m_plot)
        return;
    m_annotationEditing = m_plot->PlotKeyPressEvent(true, ui->m_widgetGraph, event);
    // The edit ended (entered, cancelled or the annotation removed): the recording takes the annotations.
    if (!m_annotationEditing)
        m_annotationCommitRequest = true;
    // Each key is on disk as it is typed: in the recovery copy where no file holds it.
    KeepRecoveryCopies();
}

// ---- context menus ----

QMenu* MainWindow::GraphContextMenu()
{
    ShowCurrentIn(View::Graph);
    if (!HasCurrentRecording() || !m_plot)
        return nullptr;
    const loggerStruct& rec = mainApp->loggerList.at(mainApp->currentLogger);
    const settingStruct& s = mainApp->setting;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto add = [menu](const QString& text, auto slot, int checked) {
        QAction* action = menu->addAction(text, slot);
        if (checked >= 0) {
            action->setCheckable(true);
            action->setChecked(checked != 0);
        }
        return action;
    };
    add(tr("Zoom Fit to Screen"), [this] { on_fitToScreen(); }, s.zoomFitToScreen);
    add(tr("Reset Zoom"), [this] { on_resetZoom(); }, -1);
    add(tr("Show Title"), [this] { on_showTitle(); }, s.showTitle);
    add(tr("Show Statistics"), [this] { on_showStatistics(); }, s.showStatistics);
    add(tr("Show Legends"), [this] { on_showLegends(); }, s.showLegends);
    add(tr("Show Statistics Table"), [this] { on_showStatisticsTable(); }, s.showStatisticsTable);
    add(tr("Capture Graph"), [this] { ScreenShot(); }, -1);
    if (!rec.flagConnected)
        add(tr("Add / Edit Text"), [this] { AddEditText2Graph(); }, m_addTextMode);
    if (rec.loggerType == LoggerTypeV7LcdMu && rec.m_v7LcdMu) {
        add(tr("Set Graph's range to Temperature PDF"), [this] { SetGraphTempRange2PDF(); }, -1);
        if (rec.m_v7LcdMu->image.status & v7LcdMuStatus::HumChannel)
            add(tr("Set Graph's range to Humidity PDF"), [this] { SetGraphHumRange2PDF(); }, -1);
    }
    if (ui->m_actionReassessment->isChecked()) {
        add(tr("Set Report Start"), [this] { SetReassessmentStart(); }, -1);
        add(tr("Set Report Stop"), [this] { SetReassessmentStop(); }, -1);
    }
    return menu;
}

void MainWindow::on_contextMenuRequest(QPoint pos)
{
    if (QMenu* menu = GraphContextMenu())
        menu->popup(ui->m_widgetGraph->mapToGlobal(pos));
}

void MainWindow::RedrawKeepingCursor(bool refillTable)
{
    m_plot->UpdatePlot(&mainApp->loggerList, &mainApp->selectedLoggers, ui->m_widgetGraph, &mainApp->setting, true,
                       ui->m_actionReassessment->isChecked());
    HideUnshownChannels(ui->m_widgetGraph);
    m_plot->UpdateCursor(m_mousePos, ui->m_widgetGraph, &mainApp->loggerList, &mainApp->selectedLoggers,
                         &mainApp->setting);
    if (refillTable)
        mainApp->table->FillGraphTableStat(ui->m_tableWidgetMultiStat, &mainApp->selectedLoggers);
}

void MainWindow::on_fitToScreen()
{
    if (!m_plot)
        return;
    // Kept in memory: stored with the next settings save, where it may be.
    DisplayChoiceKept();
    mainApp->setting.zoomFitToScreen = !mainApp->setting.zoomFitToScreen;
    RedrawKeepingCursor(true);
}

void MainWindow::on_resetZoom()
{
    if (!m_plot)
        return;
    RedrawKeepingCursor(true);
    if (ui->m_checkBoxCalReportEnable->isChecked() && HasCurrentRecording()) {
        loggerStruct* rec = &mainApp->loggerList[mainApp->currentLogger];
        mainApp->calReport->UpdatePlot(rec, ui->m_widgetGraphCal, &mainApp->setting);
        mainApp->calReport->UpdateCursor(m_mousePos, ui->m_widgetGraphCal, rec);
    }
}

bool MainWindow::DisplayChoiceKept()
{
    CFile* file = mainApp->file;
    if (mainApp->userAdmin->IsCurrentUserAdmin()) {
        file->ReleaseDisplay();
        return true;
    }
    file->HoldDisplay(mainApp->setting);
    return false;
}

void MainWindow::ToggleGraphSetting(bool* setting, bool statisticsTable)
{
    if (!m_plot)
        return;
    const bool kept = DisplayChoiceKept();
    *setting = !*setting;
    RedrawKeepingCursor(statisticsTable);
    if (kept)
        mainApp->file->SaveSetting(&mainApp->setting);
    if (statisticsTable) {
        UpdateControls();
        // The table shown or gone changes what the window needs of the screen.
        windowFit.Refit();
    }
}

void MainWindow::on_showTitle() { ToggleGraphSetting(&mainApp->setting.showTitle, false); }
void MainWindow::on_showStatistics() { ToggleGraphSetting(&mainApp->setting.showStatistics, false); }
void MainWindow::on_showLegends() { ToggleGraphSetting(&mainApp->setting.showLegends, false); }
void MainWindow::on_showStatisticsTable() { ToggleGraphSetting(&mainApp->setting.showStatisticsTable, true); }

void MainWindow::ScreenShot()
{
    if (!HasCurrentRecording() || !m_plot)
        return;
    m_plot->Copy2Clipboard(ui->m_widgetGraph);
    ShowMessage(tr("Copy Graph to Clipboard."), kMessageSeconds);
}

// ---- add-text mode: the comment of the selected recordings ----

void MainWindow::AddEditText2Graph()
{
    if (!HasCurrentRecording())
        return;
    m_addTextMode = !m_addTextMode;
    m_commentFor = SelectedRefs();
    UpdateControls();
    if (m_addTextMode)
        ui->m_lineEditAddEditText2Graph->setFocus();
    // The line closed: what it held is no addition; a download waiting for the typing is shown.
    KeepRecoveryCopies();
    if (!Typing() && !m_arrivedWhileTyping.isEmpty())
        DeferredWork::Wake();
}

void MainWindow::on_m_pushButtonAddEditText2Graph_clicked()
{
    m_addTextMode = false;
    if (HasCurrentRecording()) {
        const QString text = ui->m_lineEditAddEditText2Graph->text();
        // By identity: the warnings let the poll close or add recordings between them.
        const QList<RecordingRef> refs = SelectedRefs();
        for (const RecordingRef& ref : refs) {
            loggerStruct* rec = Recordings::find(mainApp->loggerList, ref);
            if (!rec)
                continue;
            const QString path = rec->strPath;
            // A logger's own data file is the firmware's: the comment goes into a copy on the computer.
            if (path.isEmpty() || rec->flagConnected || LoggerVolumes::contains(path)) {
                QMessageBox::warning(this, appinfo::title(),
                                     tr("Please save the recording %1 on the computer first: its comment is kept "
                                        "in the recording file.")
                                         .arg(rec->strSerial),
                                     QMessageBox::Ok);
                continue;
            }
            // The comment rewrites the recording file: the right to save, asked at each write.
            if (!Allowed(MaySave(), QStringLiteral("Comment")))
                break;
            // Written into the very file the user opened or saved it as (not what its name may
            // lead to since).
            RecordingDrivers::with(*rec, [&](auto& d) { d.comment = text; });
            if (!WriteAdditions(rec, path, WrittenFile::Picked, QStringLiteral("Comment"), &MainWindow::CommentChange))
                WarnAdditionsNotWritten(tr("The comment could not be written to %1").arg(path), path);
        }
    }
    UpdateControls();
    RefreshCurrentPlot();
    KeepRecoveryCopies(true);
    if (!Typing() && !m_arrivedWhileTyping.isEmpty())
        DeferredWork::Wake();
}

// ---- calibration graph ----

void MainWindow::on_mouseMoveCalReport(QMouseEvent* event)
{
    if (!HasCurrentRecording() || !m_plot)
        return;
    loggerStruct* rec = &mainApp->loggerList[mainApp->currentLogger];
    if (rec->nbRec != 0)
        mainApp->calReport->UpdateCursor(event->pos(), ui->m_widgetGraphCal, rec);
}

void MainWindow::on_mouseWheelCalReport()
{
    if (HasCurrentRecording() && m_plot)
        m_plot->UpdateZoom(ui->m_widgetGraphCal);
}

void MainWindow::on_contextMenuRequestCalReport(QPoint pos)
{
    if (!HasCurrentRecording() || !m_plot)
        return;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QStringLiteral("Reset Zoom"), this, &MainWindow::on_resetZoom);
    menu->popup(ui->m_widgetGraphCal->mapToGlobal(pos));
}
