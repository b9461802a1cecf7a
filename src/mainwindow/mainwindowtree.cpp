// The tree of open recordings, the selection that makes one current, the status
// box of the dock, and closing recordings.
#include "mainwindow.h"

#include "appinfo.h"
#include "ckpod.h"
#include "cmainapp.h"
#include "cplot.h"
#include "ctable.h"
#include "cuseradmin.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "drawwhenshown.h"
#include "freedmemory.h"
#include "imagetext.h"
#include "loggerstate.h"
#include "loggertype.h"
#include "loggerwritescope.h"
#include "nestedevents.h"
#include "recordedtrip.h"
#include "tripstruct.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QPicture>
#include <QTreeWidget>

namespace {
// Triggered alarms are bits 8 to 11 of a channel's alarm word.
int triggered(quint16 alarm) { return (alarm >> 8) & 0xF; }

// The channel shown second: humidity, or the box logger's external probe.
const loggerChannelStruct& secondChannel(const loggerStruct& rec)
{
    return rec.loggerType == LoggerTypeKPod ? rec.channel[1] : rec.channel[2];
}

int channelCount(const loggerStruct& rec) { return rec.loggerType == LoggerTypeKPod || rec.flagHum ? 2 : 1; }

// The live values a driver read from its logger's command file.
template <typename Driver>
void showLiveValues(Ui::MainWindow* ui, const Driver* driver)
{
    if (!driver->liveTempText.isEmpty())
        ui->m_labelStatusCurrentT->setText(driver->liveTempText);
    if (!driver->liveHumText.isEmpty())
        ui->m_labelStatusCurrentH->setText(driver->liveHumText);
}

// The single-sensor LCD logger's live line has a temperature only.
void showLiveValues(Ui::MainWindow* ui, const Cv7Lcd* driver)
{
    if (!driver->liveTempText.isEmpty())
        ui->m_labelStatusCurrentT->setText(driver->liveTempText);
}

bool highTemperature(const QString& model)
{
    return model.endsWith(QLatin1String("HT")) || model.endsWith(QLatin1String("HR Peak T"));
}

bool* displayFlag(loggerStruct& rec, int channel)
{
    switch (channel) {
    case 0:
        return &rec.showChannel1;
    case 1:
        return &rec.showChannel2;
    case 2:
        return &rec.showChannel3;
    default:
        return nullptr;
    }
}

// Name and serial as the logger wrote them into the recording's header.
template <class Driver>
void headerIdentity(const loggerStruct& rec, const Driver* d, QString* name, QString* serial)
{
    const LoggerTexts texts = Driver::TextsOf(RecordedTrip::headerAs(rec, d->image));
    *name = texts.name;
    *serial = texts.serial;
}

void imageIdentity(const loggerStruct& rec, QString* name, QString* serial)
{
    if (rec.loggerType == LoggerTypeV7LcdMu && rec.m_v7LcdMu) {
        headerIdentity(rec, rec.m_v7LcdMu, name, serial);
    } else if (rec.loggerType == LoggerTypeV7Mu && rec.m_v7Mu) {
        headerIdentity(rec, rec.m_v7Mu, name, serial);
    } else if (rec.loggerType == LoggerTypeV7Lcd && rec.m_v7Lcd) {
        headerIdentity(rec, rec.m_v7Lcd, name, serial);
    } else if (rec.loggerType == LoggerTypeKPod && rec.m_kPod) {
        headerIdentity(rec, rec.m_kPod, name, serial);
    } else {
        *name = rec.strName;
        *serial = rec.strSerial;
    }
}
// The channel rows' short names, translated where the row is made.
[[maybe_unused]] const char* const kChannelShortNames[] = {
    QT_TRANSLATE_NOOP("MainWindow", "intTemp."), QT_TRANSLATE_NOOP("MainWindow", "intHum."),
    QT_TRANSLATE_NOOP("MainWindow", "intLight"), QT_TRANSLATE_NOOP("MainWindow", "ambient T."),
    QT_TRANSLATE_NOOP("MainWindow", "extTemp.")};

// What a channel row's short name stands for, in the user's language.
QString channelMeaning(const QString& shortName)
{
    if (shortName == QLatin1String("intTemp."))
        return QCoreApplication::translate("MainWindow", "Internal Temperature");
    if (shortName == QLatin1String("intHum."))
        return QCoreApplication::translate("MainWindow", "Internal Humidity (%RH)");
    if (shortName == QLatin1String("intLight"))
        return QCoreApplication::translate("MainWindow", "Internal Light (Lux)");
    if (shortName == QLatin1String("ambient T."))
        return QCoreApplication::translate("MainWindow", "Ambient Temperature");
    if (shortName == QLatin1String("extTemp."))
        return QCoreApplication::translate("MainWindow", "External Temperature");
    return QString();
}
}  // namespace

void MainWindow::UpdateTree(int currentIndex)
{
    if (m_treeUpdating)
        return;
    QTreeWidget* tree = ui->m_treeWidgetLogger;
    tree->clear();
    tree->setColumnCount(7);
    // The picture column as wide as its pictures: stretched, the panel's need would
    // grow with the panel. The columns past it hold nothing: shown, they only made
    // the panel scroll sideways into empty room.
    tree->header()->setStretchLastSection(false);
    for (int c = 3; c < tree->columnCount(); ++c)
        tree->setColumnHidden(c, true);
    tree->setColumnWidth(0, 106);
    tree->setColumnWidth(1, 80);
    tree->setColumnWidth(2, 80);

    auto picture = [this](int bits) {
        return mainApp->CreateAlarmPixmap(bits).scaled(75, 15, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    };
    for (loggerStruct& rec : mainApp->loggerList) {
        auto* item = new QTreeWidgetItem(tree);
        QString name, serial;
        imageIdentity(rec, &name, &serial);
        // The high-temperature pair shows one sensor at a time, the internal one first.
        if (rec.loggerType == LoggerTypeV7Mu && highTemperature(name) && rec.showChannel1 && rec.showChannel2)
            rec.showChannel2 = false;
        item->setText(0, name);
        item->setText(1, serial);
        // A logger plugged in and a recording file of it read alike: the row says which.
        if (rec.flagConnected || !rec.strPath.isEmpty()) {
            const QString source = QDir::toNativeSeparators(rec.strPath);
            item->setIcon(0, QIcon(rec.flagConnected ? QStringLiteral(":/Pictures/sensor.png")
                                                     : QStringLiteral(":/Pictures/open.png")));
            const QString tip = rec.flagConnected ? tr("Logger plugged in: %1").arg(source)
                                                  : tr("Recording file: %1").arg(source);
            for (int c = 0; c < 3; ++c)
                item->setToolTip(c, tip);
        }
        const bool recorded = rec.nbRec != 0;
        auto addChannel = [&](const QString& text, int bits, bool withPicture) {
            auto* child = new QTreeWidgetItem(item);
            child->setFlags(child->flags() | Qt::ItemIsUserCheckable);
            // A channel's box shows whether the graph shows it, over every refresh.
            const bool* shown = displayFlag(rec, item->childCount() - 1);
            child->setCheckState(0, !shown || *shown ? Qt::Checked : Qt::Unchecked);
            // The row shows its short name in the user's language, the tip names the channel.
            child->setText(1, QCoreApplication::translate("MainWindow", qPrintable(text)));
            const QString meaning = channelMeaning(text);
            for (int c = 0; c < 3 && !meaning.isEmpty(); ++c)
                child->setToolTip(c, meaning);
            if (withPicture && recorded)
                child->setData(2, Qt::DecorationRole, picture(bits));
        };
        const int first = triggered(rec.channel[0].alarm);
        const int second = triggered(secondChannel(rec).alarm);
        int topBits = -1;
        switch (rec.loggerType) {
        case LoggerTypeV7LcdMu: {
            if (TripRows(tree->indexOfTopLevelItem(item))) {
                int number = 1;
                for (const tripStruct* trip : rec.m_v7LcdMu->tripList) {
                    auto* child = new QTreeWidgetItem(item);
                    child->setText(0, QString::number(number++));
                    if (triggered(quint16(trip->alarm)) && recorded)
                        child->setData(1, Qt::DecorationRole, picture(triggered(quint16(trip->alarm))));
                }
                break;
            }
            topBits = first | second;
            addChannel(QStringLiteral("intTemp."), first, true);
            if (rec.status & v7LcdMuStatus::HumChannel)
                addChannel(QStringLiteral("intHum."), second, true);
            if (rec.status & v7LcdMuStatus::LightChannel)
                addChannel(QStringLiteral("intLight"), second, true);
            break;
        }
        case LoggerTypeV7Mu:
            topBits = first | second;
            addChannel(QStringLiteral("intTemp."), first, true);
            if (rec.status & v7LcdMuStatus::HumChannel)
                addChannel(QStringLiteral("intHum."), second, true);
            else if (highTemperature(name) && rec.m_v7Mu
                     && (RecordedTrip::headerAs(rec, rec.m_v7Mu->image).intTemp.flag & 0x0004))
                addChannel(QStringLiteral("ambient T."), second, true);
            break;
        case LoggerTypeV7Lcd:
            topBits = first;
            addChannel(QStringLiteral("intTemp."), first, true);
            break;
        case LoggerTypeKPod:
            topBits = first;
            addChannel(QStringLiteral("intTemp."), first, true);
            addChannel(QStringLiteral("extTemp."), 0, false);
            break;
        case LoggerTypeQ8:
            item->setText(0, QStringLiteral("q8"));
            break;
        default:
            break;
        }
        if (topBits >= 0 && recorded)
            item->setData(2, Qt::DecorationRole, picture(topBits));
    }
    tree->expandAll();
    // Names, serials and channel words read whole: a column is at least as wide as
    // what it holds, and the panel is widened to hold the columns where the screen
    // has room (it scrolls sideways rather than cut them where it has not).
    for (int c = 0; c < 3; ++c) {
        const int usual = tree->columnWidth(c);
        tree->resizeColumnToContents(c);
        tree->setColumnWidth(c, qMax(usual, tree->columnWidth(c)));
    }
    windowFit.FitTreePanel();

    const QList<int>& selected = mainApp->selectedLoggers;
    // A recording made current outside the selection (one just opened) is marked alone.
    if (currentIndex != -1 && (selected.size() <= 1 || !selected.contains(currentIndex))) {
        const int index = ui->m_checkBoxCalReportEnable->isChecked() ? 0 : currentIndex;
        if (QTreeWidgetItem* item = tree->topLevelItem(index)) {
            // The row of the trip shown stays the one selected, as the graph shows it.
            const int trip = TripRows(index) ? mainApp->loggerList.at(index).m_v7LcdMu->selectedTrip() : -1;
            tree->setCurrentItem(trip >= 0 && trip < item->childCount() ? item->child(trip) : item);
        }
    } else if (selected.size() > 1 && m_updating) {
        // The rows rebuilt: every recording still selected is marked again.
        MarkSelectionInTree();
    }
    if (currentIndex == -1)
        ui->m_pushButtonCalSet->setChecked(false);
}

void MainWindow::TreeSelectionChanged()
{
    QList<int> selected;
    int last = -1;
    int channel = -1;
    QTreeWidget* tree = ui->m_treeWidgetLogger;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        if (item->isSelected()) {
            selected.append(i);
            last = i;
        }
        for (int j = 0; j < item->childCount(); ++j) {
            if (!item->child(j)->isSelected())
                continue;
            last = i;
            channel = j;
            selected.append(i);
        }
    }
    MakeCurrent(selected, last, channel);
}

void MainWindow::MakeCurrent(const QList<int>& selected, int current, int channel)
{
    mainApp->selectedLoggers = selected;
    mainApp->currentLogger = current >= 0 && current < mainApp->loggerList.size() ? current : -1;
    mainApp->currentChannel = mainApp->currentLogger != -1 ? channel : -1;
    mainApp->selectedTripIndex = SelectedTripRow(mainApp->currentLogger);

    if (mainApp->currentLogger != -1) {
        const bool treeUpdating = m_treeUpdating;
        m_treeUpdating = true;
        if (FilledAtSelection(View::Graph)) {
            RefreshPlot(&mainApp->selectedLoggers, true);
        } else {
            // What the graph's refresh would set beside the graph: the trip the recording
            // shows, which the table and the reports read.
            const int first = mainApp->selectedLoggers.value(0, -1);
            if (first >= 0 && first < mainApp->loggerList.size())
                RecordedTrip::showTrip(&mainApp->loggerList[first], SelectedTripRow(first));
            m_graphBehind = true;
        }
        RefreshTable(mainApp->currentLogger, mainApp->currentChannel != -1);
        // The keys stay with an annotation or a comment being typed.
        QWidget* keys = ui->m_treeWidgetLogger;
        if (m_annotationEditing)
            keys = ui->m_widgetGraph;
        else if (m_addTextMode && focusWidget() == ui->m_lineEditAddEditText2Graph)
            keys = ui->m_lineEditAddEditText2Graph;
        keys->setFocus();
        ui->m_widgetGraph->setEnabled(true);
        ui->m_tableWidgetTable->setEnabled(true);
        UpdateControls(true);
        m_treeUpdating = treeUpdating;
    } else {
        const bool updating = m_updating;
        m_updating = true;
        ui->m_groupBoxConfGeneral->setEnabled(false);
        ui->m_groupBoxConfAlarm->setEnabled(false);
        ui->m_gridLayoutConfigurationLedLcd->setEnabled(false);
        ui->m_widgetGraph->setEnabled(false);
        ui->m_tableWidgetTable->setEnabled(false);
        m_updating = updating;
    }
}

bool MainWindow::FilledAtSelection(View view) const
{
    const QWidget* front = ui->m_tabWidget->currentWidget();
    // The calibration report and the production stress graph are drawn with the graph.
    const bool graphRead = m_annotationEditing || ui->m_checkBoxCalReportEnable->isChecked() ||
                           ui->m_checkBoxProdStressTestEnable->isChecked();
    if (view == View::Graph)
        return front == ui->m_graph || graphRead;
    // The driver's fill sets fields of these tabs besides the Configure tab's, and of the
    // graph tab its reassessment window and comment, shown only while they are edited.
    return front == ui->m_configure || front == ui->m_tabCalibration || front == ui->m_tabProduction ||
           (front == ui->m_graph && GraphTabShowsFill());
}

bool MainWindow::GraphTabShowsFill() const
{
    return ui->m_actionReassessment->isChecked() || m_addTextMode;
}

bool MainWindow::ShowsCurrent(View view) const
{
    if (view == View::Graph)
        return !m_graphBehind;
    return m_configureShows == Recordings::at(mainApp->loggerList, mainApp->currentLogger);
}

void MainWindow::ShowCurrentIn(View view)
{
    if (!mainApp)
        return;
    if (view == View::Graph) {
        // The graph tab's reassessment window and comment come with the driver's fill.
        if (GraphTabShowsFill())
            ShowCurrentIn(View::Configure);
        if (m_graphBehind) {
            // Filled as its tab comes to front: drawn once, not at each step.
            const PlotDrawing::DrawOnce once(ui->m_widgetGraph);
            RefreshPlot(&mainApp->selectedLoggers, true);
        }
        return;
    }
    if (ShowsCurrent(View::Configure))
        return;
    // The tree shows the selection already: it is not built again.
    const bool treeUpdating = m_treeUpdating;
    const bool updating = m_updating;
    m_treeUpdating = true;
    UpdateControls();
    m_treeUpdating = treeUpdating;
    m_updating = updating;
}

bool MainWindow::TripRows(int index) const
{
    if (index < 0 || index >= mainApp->loggerList.size())
        return false;
    const loggerStruct& rec = mainApp->loggerList.at(index);
    return rec.loggerType == LoggerTypeV7LcdMu && rec.m_v7LcdMu &&
           (RecordedTrip::headerAs(rec, rec.m_v7LcdMu->image).status2 & v7LcdMuStatus2::TripMode);
}

int MainWindow::SelectedTripRow(int index) const
{
    const QTreeWidgetItem* item = TripRows(index) ? ui->m_treeWidgetLogger->topLevelItem(index) : nullptr;
    for (int j = 0; item && j < item->childCount() && j < mainApp->loggerList.at(index).m_v7LcdMu->tripList.size(); ++j)
        if (item->child(j)->isSelected())
            return j;
    return -1;
}

void MainWindow::on_m_treeWidgetLogger_itemSelectionChanged()
{
    if (!m_updating && !mainApp->loggerList.isEmpty())
        TreeSelectionChanged();
}

void MainWindow::UpdateStatus()
{
    // Each part is set only when it changes: a label cleared or given its picture again,
    // a frame or a button's icon set again, lays the box out again at every click.
    QLabel* statusIcon = ui->m_labelStatusIcon;
    if (!statusIcon->text().isEmpty() || !statusIcon->pixmap(Qt::ReturnByValue).isNull() ||
        !statusIcon->picture(Qt::ReturnByValue).isNull() || statusIcon->movie())
        statusIcon->clear();
    if (statusIcon->frameShape() != QFrame::NoFrame)
        statusIcon->setFrameShape(QFrame::NoFrame);
    statusIcon->setScaledContents(true);
    // A style sheet set polishes the label again even when it is the same: it is set
    // once, when it changes.
    auto setSheet = [](QLabel* label, const QString& sheet) {
        if (label->styleSheet() != sheet)
            label->setStyleSheet(sheet);
    };
    auto setColumn = [](QLabel* label, const QPixmap& column) {
        if (label->pixmap(Qt::ReturnByValue).cacheKey() != column.cacheKey())
            label->setPixmap(column);
    };
    auto vertical = [this](int bits, bool noGreen) {
        // The picture reads the four level bits only.
        const int key = (bits & 0xF) | (noGreen ? 0x10 : 0);
        auto kept = m_statusAlarmColumns.constFind(key);
        if (kept == m_statusAlarmColumns.constEnd())
            kept = m_statusAlarmColumns.insert(key, mainApp->CreateAlarmPixmapVertical(bits, noGreen)
                                                        .scaled(15, 75, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        return *kept;
    };

    const int current = mainApp->currentLogger;
    const QList<loggerStruct>& list = mainApp->loggerList;
    if (list.isEmpty() || current < 0 || current >= list.size()) {
        ui->m_labelStatusInfo->clear();
        ui->m_labelStatusAlarm->clear();
        for (QWidget* w : {static_cast<QWidget*>(ui->m_labelStatusT), static_cast<QWidget*>(ui->m_labelStatusH),
                           static_cast<QWidget*>(ui->m_labelStatusAlarmT),
                           static_cast<QWidget*>(ui->m_labelStatusAlarmH)})
            w->setEnabled(false);
        setColumn(ui->m_labelStatusAlarmT, vertical(0, true));
        setColumn(ui->m_labelStatusAlarmH, vertical(0, true));
        ui->m_pushButtonStartStopLogger->hide();
        ui->m_labelStatusCurrentT->clear();
        ui->m_labelStatusCurrentH->clear();
        m_liveValuesPath.clear();
        setSheet(ui->m_labelStatusIcon, QString());
        return;
    }
    const loggerStruct& rec = list.at(current);
    for (QWidget* w : {static_cast<QWidget*>(ui->m_labelStatusT), static_cast<QWidget*>(ui->m_labelStatusH),
                       static_cast<QWidget*>(ui->m_labelStatusAlarmT), static_cast<QWidget*>(ui->m_labelStatusAlarmH)})
        w->setEnabled(true);

    const quint32 status = rec.status;
    QString icon, state;
    // The state by the rule the data table and the reports use; a stopped logger that
    // is ready again says so.
    switch (loggerState(status)) {
    case LoggerState::Stopped:
        icon = (status & 0x20) ? QStringLiteral("statusStopPause.png") : QStringLiteral("statusStop.png");
        state = (status & 0x20) ? tr("Stopped, Ready to Restart") : tr("Stopped");
        break;
    case LoggerState::Recording:
        icon = QStringLiteral("statusRecPlay.png");
        state = tr("Recording");
        break;
    case LoggerState::StartDelay:
        icon = QStringLiteral("statusPause.png");
        state = tr("in Delay");
        break;
    case LoggerState::Ready:
        icon = QStringLiteral("statusPause.png");
        state = tr("Ready");
        break;
    case LoggerState::None:
        break;
    }
    setSheet(ui->m_labelStatusIcon, icon.isEmpty() ? QString() : QStringLiteral("image: url(:/Pictures/%1)").arg(icon));
    if (!rec.flagConnected)
        state += tr(" (file)");

    const int first = triggered(rec.channel[0].alarm);
    const int second = channelCount(rec) > 1 ? triggered(secondChannel(rec).alarm) : 0;
    if (first != 0 || second != 0) {
        ui->m_labelStatusAlarm->setText(CMainApp::AlarmStatusWord(true));
        setSheet(ui->m_labelStatusAlarm, QStringLiteral("color: red"));
    } else {
        ui->m_labelStatusAlarm->setText(CMainApp::AlarmStatusWord(false));
        setSheet(ui->m_labelStatusAlarm, QStringLiteral("color: green"));
    }

    QPushButton* startStop = ui->m_pushButtonStartStopLogger;
    // The box takes its start with its configuration's own commands: no button, now
    // that its record keeps its status word too.
    startStop->setVisible(rec.loggerType != LoggerTypeKPod && (status & 0x2061));
    // Read from the resources once, not at every selection.
    auto picture = [this](const QString& name) {
        auto kept = m_statusButtonIcons.constFind(name);
        if (kept == m_statusButtonIcons.constEnd())
            kept = m_statusButtonIcons.insert(name, QIcon(name));
        return *kept;
    };
    auto setIcon = [startStop](const QIcon& icon) {
        if (startStop->icon().cacheKey() != icon.cacheKey())
            startStop->setIcon(icon);
    };
    if (status & 0x01) {
        startStop->setText(tr("Stop"));
        setIcon(picture(QStringLiteral(":/Pictures/statusStop.png")));
    } else if (status & 0x20) {
        startStop->setText(tr("Start"));
        setIcon(picture(QStringLiteral(":/Pictures/statusPlay.png")));
    } else if (status & 0x2040) {
        startStop->setText(tr("Restart"));
        setIcon(picture(QStringLiteral(":/Pictures/statusPlay.png")));
    }

    setColumn(ui->m_labelStatusAlarmT, vertical(first, false));
    if (channelCount(rec) < 2) {
        ui->m_labelStatusH->setEnabled(false);
        ui->m_labelStatusAlarmH->setEnabled(false);
        setColumn(ui->m_labelStatusAlarmH, vertical(0, true));
    } else {
        setColumn(ui->m_labelStatusAlarmH, vertical(second, false));
    }
    ui->m_labelStatusInfo->setText(state);

    // A value is kept while a read of the same logger comes back empty, but never shown
    // for another recording, a file or a model without live values.
    const bool live = rec.flagConnected && ((rec.loggerType == LoggerTypeV7LcdMu && rec.m_v7LcdMu) ||
                                            (rec.loggerType == LoggerTypeV7Mu && rec.m_v7Mu) ||
                                            (rec.loggerType == LoggerTypeV7Lcd && rec.m_v7Lcd));
    if (!live || rec.strPath != m_liveValuesPath) {
        ui->m_labelStatusCurrentT->clear();
        ui->m_labelStatusCurrentH->clear();
        m_liveValuesPath = live ? rec.strPath : QString();
    }
    if (!live)
        return;
    if (rec.loggerType == LoggerTypeV7LcdMu && rec.m_v7LcdMu)
        showLiveValues(ui, rec.m_v7LcdMu);
    else if (rec.loggerType == LoggerTypeV7Mu && rec.m_v7Mu)
        showLiveValues(ui, rec.m_v7Mu);
    else if (rec.loggerType == LoggerTypeV7Lcd && rec.m_v7Lcd)
        showLiveValues(ui, rec.m_v7Lcd);
}

void MainWindow::on_m_treeWidgetLogger_itemClicked(QTreeWidgetItem*, int column)
{
    if (column != 0 || m_updating)
        return;
    QTreeWidget* tree = ui->m_treeWidgetLogger;
    for (int i = 0; i < tree->topLevelItemCount() && i < mainApp->loggerList.size(); ++i) {
        loggerStruct& rec = mainApp->loggerList[i];
        QTreeWidgetItem* item = tree->topLevelItem(i);
        QString name, serial;
        imageIdentity(rec, &name, &serial);
        const bool pair = rec.loggerType == LoggerTypeV7Mu && highTemperature(name) && item->childCount() == 2;
        for (int j = 0; j < item->childCount(); ++j) {
            QTreeWidgetItem* child = item->child(j);
            bool* flag = displayFlag(rec, j);
            // Trip numbers have no check box.
            if (!flag || !(child->flags() & Qt::ItemIsUserCheckable))
                continue;
            const bool checked = child->checkState(0) == Qt::Checked;
            if (pair) {
                if (checked && !*flag) {
                    m_updating = true;
                    *flag = true;
                    *displayFlag(rec, 1 - j) = false;
                    item->child(1 - j)->setCheckState(0, Qt::Unchecked);
                    m_updating = false;
                }
            } else if (!ui->m_checkBoxConfTPXEnable->isChecked()) {
                *flag = checked;
            }
        }
    }
    RefreshPlot(&mainApp->selectedLoggers, true);
}

void MainWindow::SetCurrentLogger(int index)
{
    if (QTreeWidgetItem* item = ui->m_treeWidgetLogger->topLevelItem(index))
        ui->m_treeWidgetLogger->setCurrentItem(item);
}

void MainWindow::UpdateLogger()
{
    const int index = mainApp->currentLogger;
    // A tab left behind holds another recording's values: they never go into this one.
    if (index < 0 || index >= mainApp->loggerList.size() || !ShowsCurrent(View::Configure))
        return;
    const loggerStruct& rec = mainApp->loggerList.at(index);
    const int connected = rec.flagConnected;
    if (rec.loggerType == LoggerTypeV7Mu && rec.m_v7Mu)
        rec.m_v7Mu->PopulateLogFromControls(ui, connected);
    else if (rec.loggerType == LoggerTypeV7Lcd && rec.m_v7Lcd)
        rec.m_v7Lcd->PopulateLogFromControls(ui, connected);
    else if (rec.loggerType == LoggerTypeV7LcdMu && rec.m_v7LcdMu)
        rec.m_v7LcdMu->PopulateLogFromControls(ui, connected);
    else if (rec.loggerType == LoggerTypeKPod && rec.m_kPod)
        rec.m_kPod->PopulateLogFromControls(ui, connected);
}

QList<QAction*> MainWindow::TreeMenuActions() const
{
    QList<QAction*> actions = {ui->m_actionCloseCurrentFile,        ui->m_actionCloseAllFiles,
                               ui->m_actionCalibrationReport,       ui->m_actionSetAllCalibrationAdjust,
                               ui->m_actionResetAllCalibrationAdjust, ui->m_actionSetAllFirstCalibration,
                               ui->m_actionResetAllFirstCalibration, ui->m_actionSetAllAsFound,
                               ui->m_actionResetAllAsFound,         ui->m_actionSetAllAsLeft,
                               ui->m_actionResetAllAsLeft,          ui->m_actionRecoverMode,
                               ui->m_actionGetCalibrationFromCloud, ui->m_actionOpenCalibrationFile};
    if (mainApp->selectedLoggers.size() > 1)
        actions << ui->m_actionExportBatchText << ui->m_actionExportBatchExcel << ui->m_actionExportBatchPdf;
    return actions;
}

void MainWindow::on_m_treeWidgetLogger_pressed(const QModelIndex&)
{
    if (!(QApplication::mouseButtons() & Qt::RightButton))
        return;
    QMenu menu(ui->m_treeWidgetLogger);
    menu.addActions(TreeMenuActions());
    menu.exec(QCursor::pos());
}

void MainWindow::on_m_tabWidget_currentChanged(int index)
{
    // Built by setupUi before the application object exists.
    if (!mainApp)
        return;
    ui->m_pushButtonCalSet->setChecked(false);
    if (index == -1)
        return;
    QWidget* page = ui->m_tabWidget->widget(index);
    // A view a selection left behind is filled for the current recording as it comes to front.
    if (page == ui->m_graph)
        ShowCurrentIn(View::Graph);
    else if (page == ui->m_configure || page == ui->m_tabCalibration || page == ui->m_tabProduction)
        ShowCurrentIn(View::Configure);
    if (page == ui->m_tabUserAdmin && m_auditBehind)
        UpdateUserAdminAudit(m_auditDate);
    if (mainApp->templateIndex != -1 && page != ui->m_tabTemplate)
        UpdateTemplateButton(-1);
    const int current = mainApp->currentLogger;
    if (mainApp->loggerList.isEmpty() || page != ui->m_table || current < 0 || current >= mainApp->loggerList.size())
        return;
    // Built again only when the selection, its recordings or the settings changed
    // since the table was last built (ForceRefreshTable).
    RefreshTable(current, false);
    if (mainApp->selectedLoggers.size() == 1)
        ui->m_treeWidgetLogger->setCurrentItem(ui->m_treeWidgetLogger->currentItem());
}

// ---- closing ----

void MainWindow::CloseRecording(int index)
{
    if (index < 0 || index >= mainApp->loggerList.size())
        return;
    const loggerStruct& rec = mainApp->loggerList.at(index);
    // A logger write holds the recordings it works on: closed once it has ended.
    if (LoggerWriteScope::Running()) {
        const RecordingRef ref = Recordings::refOf(rec);
        if (!m_closeDeferred.contains(ref))
            m_closeDeferred.append(ref);
        m_closeDeferredRequest = true;
        LoggerWriteScope::WakeWhenEnded();
        ShowMessage(tr("The logger write is still running: the recording is closed once it has ended."), 10);
        return;
    }
    mainApp->TakeOutOfList({index});
    FreedMemory::giveBack();
}

void MainWindow::ShowSelection()
{
    // The tree, the configuration tab and the status box of the current recording.
    UpdateControls();
    MarkSelectionInTree();
    const int current = mainApp->currentLogger;
    if (current == -1) {
        // Nothing of a recording gone stays on the graph, its statistics or the table.
        RefreshCurrentPlot();
        // The table's cells and rows go too, not only what the tab shows.
        ForceRefreshTable();
        ui->m_widgetGraph->setEnabled(false);
        ui->m_tableWidgetTable->setEnabled(false);
        return;
    }
    RefreshPlot(&mainApp->selectedLoggers, true);
    RefreshTable(current, false);
}

void MainWindow::MarkSelectionInTree()
{
    QTreeWidget* tree = ui->m_treeWidgetLogger;
    const bool updating = m_updating;
    m_updating = true;
    tree->clearSelection();
    QTreeWidgetItem* currentItem = nullptr;
    for (int index : qAsConst(mainApp->selectedLoggers)) {
        QTreeWidgetItem* item = tree->topLevelItem(index);
        if (!item)
            continue;
        const int channel = mainApp->currentChannel;
        if (index == mainApp->currentLogger && channel >= 0 && channel < item->childCount())
            item = item->child(channel);
        item->setSelected(true);
        if (index == mainApp->currentLogger)
            currentItem = item;
    }
    if (currentItem)
        tree->setCurrentItem(currentItem, 0, QItemSelectionModel::NoUpdate);
    m_updating = updating;
}

void MainWindow::ServeDeferredCloses()
{
    // At the top of the event loop, after the write and the events it let run.
    if (!m_closeDeferredRequest || LoggerWriteScope::Running() || NestedEventScope::Depth() > 0)
        return;
    m_closeDeferredRequest = false;
    const bool all = m_closeAllDeferred;
    const QList<RecordingRef> refs = m_closeDeferred;
    m_closeAllDeferred = false;
    m_closeDeferred.clear();
    if (all) {
        CloseAllRecordings();
        return;
    }
    for (const RecordingRef& ref : refs) {
        const int index = Recordings::indexOf(mainApp->loggerList, ref);
        if (index != -1)
            CloseRecording(index);
    }
}

bool MainWindow::RefusedDuringLoggerWrite()
{
    if (!LoggerWriteScope::Running())
        return false;
    ShowMessage(tr("The logger write is still running: open or create the recording again once it has ended."), 10);
    return true;
}

void MainWindow::on_m_actionCloseCurrentFile_triggered()
{
    if (mainApp->currentLogger < 0 || !Allowed(UserAdminFlagViewer, QStringLiteral("Close")))
        return;
    // The edit in progress is taken first, as every way out takes it; then asked where the
    // close would drop annotations, and the right asked again after the answers.
    const RecordingRef ref = Recordings::at(mainApp->loggerList, mainApp->currentLogger);
    if (!TakeEditBeforeClose())
        return;
    int index = Recordings::indexOf(mainApp->loggerList, ref);
    if (index < 0 || !CloseDropsNothingUnasked(index) || !Allowed(UserAdminFlagViewer, QStringLiteral("Close")))
        return;
    index = Recordings::indexOf(mainApp->loggerList, ref);
    if (index < 0)
        return;
    // A drop the person chose is on the record.
    loggerStruct& rec = mainApp->loggerList[index];
    if (AnnotationsInNoFile(rec))
        AddStrInAuditTrail(QStringLiteral("Annotations dropped: ") + CUserAdmin::AuditSafe(rec.strSerial));
    DropRecoveryCopy(ref);
    CloseRecording(index);
}

void MainWindow::on_m_actionCloseAllFiles_triggered()
{
    if (!Allowed(UserAdminFlagViewer, QStringLiteral("Close All")))
        return;
    // The edit in progress is taken first; then asked where it would drop annotations, as a
    // close of one; the right asked again after the answers.
    if (!TakeEditBeforeClose() || !CloseAllDropsNothingUnasked() ||
        !Allowed(UserAdminFlagViewer, QStringLiteral("Close All")))
        return;
    for (loggerStruct& rec : mainApp->loggerList) {
        if (AnnotationsInNoFile(rec))
            AddStrInAuditTrail(QStringLiteral("Annotations dropped: ") + CUserAdmin::AuditSafe(rec.strSerial));
        DropRecoveryCopy(Recordings::refOf(rec));
    }
    CloseAllRecordings();
}

bool MainWindow::CloseAllDropsNothingUnasked()
{
    QStringList serials;
    for (loggerStruct& rec : mainApp->loggerList)
        if (AnnotationsInNoFile(rec))
            serials << rec.strSerial;
    if (serials.isEmpty())
        return true;
    QMessageBox box(QMessageBox::Question, appinfo::title(),
                    tr("The annotations added to %1 are in no file: closing all recordings drops them. Close them "
                       "anyway?")
                        .arg(serials.join(QStringLiteral(", "))),
                    QMessageBox::Yes | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

void MainWindow::CloseAllRecordings()
{
    if (LoggerWriteScope::Running()) {
        m_closeAllDeferred = true;
        m_closeDeferredRequest = true;
        LoggerWriteScope::WakeWhenEnded();
        ShowMessage(tr("The logger write is still running: all recordings are closed once it has ended."), 10);
        return;
    }
    // Those held for their password too: their prompt closes.
    while (!passwordHold.PasswordHeld().isEmpty())
        passwordHold.DropHeld(passwordHold.PasswordHeld().size() - 1);
    QList<int> all;
    for (int i = 0; i < mainApp->loggerList.size(); ++i)
        all.append(i);
    mainApp->TakeOutOfList(all);
    // The recordings' series and the table's cells go back to the system.
    FreedMemory::giveBack();
}
