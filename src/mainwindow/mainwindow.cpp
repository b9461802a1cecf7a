#include "mainwindow.h"

#include "appinfo.h"
#include "cfile.h"
#include "clock.h"
#include "cmainapp.h"
#include "cabout.h"
#include "citaliantimezone.h"
#include "cplot.h"
#include "csettings.h"
#include "ctable.h"
#include "cuseradmin.h"
#include "ckpod.h"
#include "cq8.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "imagetext.h"
#include "tripstruct.h"
#include "ui_mainwindow.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    setAcceptDrops(true);
    setWindowTitle(QStringLiteral("%1 Admin %2 QLib:%3").arg(appinfo::kName, appinfo::kVersion, QString::fromLatin1(qVersion())));
    // The logger password is a secret: it is never shown in the clear, and only its
    // dialog changes it.
    ui->m_lineEditConfPassword->setEchoMode(QLineEdit::Password);
    ui->m_tabWidget->setCurrentWidget(ui->m_configure);
    ui->m_checkBoxProdCreateStatementOfAccuracy->hide();
    ui->m_labelDebugNameID1->hide();
    ui->m_tabWidgetCalibration->removeTab(ui->m_tabWidgetCalibration->indexOf(ui->m_tabChamber));
    ui->m_actionNew_v7Lcd->setText(QStringLiteral("Solvan"));
    // Live values come from the logger's command file: shown as they are, never as markup.
    ui->m_labelStatusCurrentT->setTextFormat(Qt::PlainText);
    ui->m_labelStatusCurrentH->setTextFormat(Qt::PlainText);

    mainApp = new CMainApp(this);
    FillProductionDeviceTypes();
    // Replies of the vendor server are reported in the status bar.
    connect(mainApp, &CMainApp::ServerMessage, this, &MainWindow::ShowMessage);
    connect(mainApp, &CMainApp::CalibrationTableChanged, this, &MainWindow::UpdateCalTable);
    ConnectCalibration();
    connect(mainApp, &CMainApp::CalibrationFileHandled, this, [this] {
        if (IsCalReportEnable())
            RefreshCurrentPlot();
    });
    UpdateDeviceList();

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &MainWindow::Timer);
    m_timer->start(10);
    m_timer1s = new QTimer(this);
    connect(m_timer1s, &QTimer::timeout, this, &MainWindow::Timer1s);
    m_timer1s->start(1000);

    ApplyFactoryDefaultsIfNeeded();

    resize(width(), 900);
    ui->m_treeWidgetLogger->resize(1000, ui->m_treeWidgetLogger->height());
    UpdateControls();
    UpdateCalTable();

    ui->m_tabWidget->removeTab(ui->m_tabWidget->indexOf(ui->m_tabDebug));
    ui->m_actionDebug->setVisible(false);
    ui->m_tabWidgetCalibration->setCurrentWidget(ui->m_tabActive);
    ui->m_labelDebugNbReset->hide();
    ui->m_lineEditDebugNbReset->hide();
    ui->m_checkBoxConfManualResetAlarms->hide();

    connect(mainApp->userAdmin, &CUserAdmin::AuditTrailFailed, this, &MainWindow::AuditTrailFailed);
    // Stored passwords never reach these edits; what is typed stays hidden.
    ui->m_lineEditUserAdminPassword->setEchoMode(QLineEdit::Password);
    ui->m_lineEditUserAdminPassword2->setEchoMode(QLineEdit::Password);
    m_uaRefreshing = false;
    UpdateUAList();
    UpdateUAControls();
    UserAdminLogin();
    ui->m_dateEditUserAdminDate->setDateTime(Clock::now());
    const QString noLimit = tr("Password in Admin mode has no limitation.");
    ui->m_lineEditUserAdminPassword->setToolTip(noLimit);
    ui->m_lineEditUserAdminPassword2->setToolTip(noLimit);
    resize(1000, 800);
}

MainWindow::~MainWindow()
{
    delete m_plot;
    m_plot = nullptr;
    delete mainApp;
    mainApp = nullptr;
    delete ui;
}

void MainWindow::ApplyFactoryDefaultsIfNeeded()
{
    settingStruct& s = mainApp->setting;
    auto isBlack = [](const QColor& c) { return c.red() == 0 && c.green() == 0 && c.blue() == 0; };
    // A first run has no stored version; black on black is no usable graph either.
    for (int pass = 0; pass < 2; ++pass) {
        const bool needed = pass == 0 ? s.appVersion.isEmpty() : (isBlack(s.curveColor) && isBlack(s.backgroundColor));
        if (!needed)
            continue;
        CSettings dialog(this, &s, nullptr);
        dialog.SetAllDefault();
        mainApp->file->SaveSetting(&s);
        dialog.close();
    }
}

void MainWindow::SetArg(const QString& path) { argPath = path; }

void MainWindow::on_m_actionPreferences_triggered()
{
    settingStruct& s = mainApp->setting;
    const bool celsius = s.modeCelsius;
    const int index = mainApp->currentLogger;
    loggerStruct* current = index >= 0 && index < mainApp->loggerList.size() ? &mainApp->loggerList[index] : nullptr;
    {
        CSettings dialog(this, &s, current);
        dialog.exec();
    }
    mainApp->file->SaveSetting(&s);
    // A changed unit needs the recording in the new unit first; the graph and the
    // table are not redrawn from the old one.
    if (current && celsius == s.modeCelsius) {
        RefreshCurrentPlot();
        RefreshTable(index, false);
    }
    UpdateControls();
}

void MainWindow::on_m_actionAbout_triggered()
{
    CAbout about(this);
    about.exec();
}

// ---- requests of the logger poll and what it calls ----

void MainWindow::ReadCmd()
{
    const int index = mainApp->currentLogger;
    if (index < 0 || index >= mainApp->loggerList.size())
        return;
    const loggerStruct& rec = mainApp->loggerList.at(index);
    if (rec.loggerType == LoggerTypeV7LcdMu && rec.m_v7LcdMu)
        rec.m_v7LcdMu->ReadLoggerCMD(rec.strPath);
    else if (rec.loggerType == LoggerTypeV7Mu && rec.m_v7Mu)
        rec.m_v7Mu->ReadLoggerCMD(rec.strPath);
    else if (rec.loggerType == LoggerTypeV7Lcd && rec.m_v7Lcd)
        rec.m_v7Lcd->ReadLoggerCMD(rec.strPath);
    UpdateStatus();
}


void MainWindow::WipePlot(bool refillTable)
{
    if (!m_plot)
        return;
    m_plot->UpdatePlot(nullptr, &mainApp->selectedLoggers, ui->m_widgetGraph, &mainApp->setting, true, false);
    m_plot->UpdateCursor(QPoint(0, 0), ui->m_widgetGraph, &mainApp->loggerList, &mainApp->selectedLoggers,
                         &mainApp->setting);
    delete m_plot;
    m_plot = nullptr;
    if (refillTable)
        mainApp->table->FillGraphTableStat(ui->m_tableWidgetMultiStat, &mainApp->selectedLoggers);
}

void MainWindow::RefreshCurrentPlot()
{
    WipePlot(true);
    if (mainApp->currentLogger == -1)
        return;
    m_plot = new CPlot;
    m_plot->visibleRange = m_plotView;
    m_plot->Test(&mainApp->loggerList);
    m_plot->UpdatePlot(&mainApp->loggerList, &mainApp->selectedLoggers, ui->m_widgetGraph, &mainApp->setting, true,
                       ui->m_actionReassessment->isChecked());
    mainApp->table->FillGraphTableStat(ui->m_tableWidgetMultiStat, &mainApp->selectedLoggers);
}

void MainWindow::RefreshPlot(QList<int>* list, bool replot)
{
    if (!list || list->isEmpty())
        return;
    const int index = list->first();
    if (index < 0 || index >= mainApp->loggerList.size())
        return;
    // A recording without records keeps the drawing as it is.
    if (m_plot && mainApp->loggerList.at(index).nbRec == 0)
        return;
    WipePlot(false);
    m_plot = new CPlot;
    m_plot->visibleRange = m_plotView;
    m_plot->Test(&mainApp->loggerList);
    m_plot->UpdatePlot(&mainApp->loggerList, &mainApp->selectedLoggers, ui->m_widgetGraph, &mainApp->setting, replot,
                       ui->m_actionReassessment->isChecked());
    mainApp->table->FillGraphTableStat(ui->m_tableWidgetMultiStat, list);
}

bool MainWindow::SavePlotJpg(const QString& path)
{
    if (mainApp->loggerList.isEmpty() || !m_plot)
        return false;
    return m_plot->SaveJpg(ui->m_widgetGraph, path);
}

void MainWindow::RefreshTable(int index, bool force)
{
    if (index == -1) {
        QList<int> none;
        mainApp->table->InitTable(ui->m_tableWidgetTable, &none);
        return;
    }
    const QWidget* page = ui->m_tabWidget->currentWidget();
    if (force || (page && page->isAncestorOf(ui->m_tableWidgetTable)))
        ForceRefreshTable();
}

void MainWindow::ForceRefreshTable()
{
    mainApp->table->InitTable(ui->m_tableWidgetTable, &mainApp->selectedLoggers);
    mainApp->table->FillTable(ui->m_tableWidgetTable, &mainApp->selectedLoggers);
}

void MainWindow::ShowMessage(const QString& text, int seconds) { statusBar()->showMessage(text, seconds * 1000); }

bool MainWindow::IsCalReportEnable() const { return ui->m_checkBoxCalReportEnable->isChecked(); }

bool MainWindow::GetStatementOfAccuracyCheckBox() const { return ui->m_checkBoxConfStatementOfAccuracy->isChecked(); }


// ---- timers, deferred work and window refresh ----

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

// Name and serial as the logger keeps them in its memory image.
void imageIdentity(const loggerStruct& rec, QString* name, QString* serial)
{
    if (rec.loggerType == LoggerTypeV7LcdMu && rec.m_v7LcdMu) {
        *name = QString::fromLatin1(ReadImageText(rec.m_v7LcdMu->image.strName));
        *serial = QString::fromLatin1(ReadImageText(rec.m_v7LcdMu->image.strSerial));
    } else if (rec.loggerType == LoggerTypeV7Mu && rec.m_v7Mu) {
        *name = QString::fromLatin1(ReadImageText(rec.m_v7Mu->image.strName));
        *serial = QString::fromLatin1(ReadImageText(rec.m_v7Mu->image.strSerial));
    } else if (rec.loggerType == LoggerTypeV7Lcd && rec.m_v7Lcd) {
        *name = QString::fromLatin1(ReadImageText(rec.m_v7Lcd->image.strName));
        *serial = QString::fromLatin1(ReadImageText(rec.m_v7Lcd->image.strSerial));
    } else if (rec.loggerType == LoggerTypeKPod && rec.m_kPod) {
        *name = QString::fromLatin1(ReadImageText(rec.m_kPod->image.strName));
        *serial = QString::fromLatin1(ReadImageText(rec.m_kPod->image.strSerial));
    } else {
        *name = rec.strName;
        *serial = rec.strSerial;
    }
}
}  // namespace

void MainWindow::Timer()
{
    ServeLogoutRequest();
    // The password prompt does not exist yet: the request is dropped so that the refresh can run.
    if (m_askPasswordRequest)
        m_askPasswordRequest = false;
    if (m_refreshRequest && !m_askPasswordRequest) {
        m_refreshRequest = false;
        UpdateControls();
        TreeSelectionChanged();
    }
    // Maximum duration and adjusting the delay editors have no implementation yet;
    // their requests are consumed so that they do not pile up.
    if (m_maxDurationRequest)
        m_maxDurationRequest = false;
    if (m_adjustRequest)
        m_adjustRequest = false;
    if (m_autoSaveRequest) {
        m_autoSaveRequest = false;
        const QString home = mainApp->GetHomePath();
        if (!home.isEmpty() && QDir(home).exists())
            mainApp->SaveFileAutomation();
        else
            QMessageBox::warning(this, appinfo::title(), tr("This home path doesn't exist: ") + home, QMessageBox::Ok);
    }
}

void MainWindow::Timer1s()
{
    // Once, for the Italian interface, when the logger time-zone code is not UTC+1.
    settingStruct& s = mainApp->setting;
    if (isVisible() && !s.flagItalianTimeZone && s.language == 6 && ((s.GMT >> 4) & 0x0F) != 1) {
        s.flagItalianTimeZone = true;
        CItalianTimeZone reminder(this);
        if (reminder.exec())
            on_m_actionPreferences_triggered();
    }
    // The first two visible ticks: the window manager may have sized the window before it was shown.
    if (earlyResizeCount > 0 && isVisible()) {
        --earlyResizeCount;
        resize(1000, 800);
    }
}

void MainWindow::UpdateDeviceList()
{
    const int layout = mainApp->setting.apparenceConfFrame;
    ui->m_dockWidgetFile->setVisible(layout == 0 || layout == 1);
    ui->m_groupBoxStatus->setVisible(layout == 1);
    const char* icon = layout == 0 ? ":/Pictures/sidebar0.png" : layout == 1 ? ":/Pictures/sidebar2.png"
                                                                            : ":/Pictures/sidebar1.png";
    // A picture missing from the resources keeps the form's icon.
    if (QFile::exists(QString::fromLatin1(icon)))
        ui->m_actionDeviceList->setIcon(QIcon(QString::fromLatin1(icon)));
}

void MainWindow::on_m_actionDeviceList_toggled(bool)
{
    int& layout = mainApp->setting.apparenceConfFrame;
    layout = layout >= 2 ? 0 : layout + 1;
    UpdateDeviceList();
    // Saved here, where the setting changed, not at every start.
    mainApp->file->SaveSetting(&mainApp->setting);
}

void MainWindow::UpdateControls()
{
    m_updating = true;
    UpdateTree(mainApp->currentLogger);

    const QList<loggerStruct>& list = mainApp->loggerList;
    const bool anyOpen = !list.isEmpty();
    const int current = mainApp->currentLogger;
    loggerStruct* rec = current >= 0 && current < list.size() ? &mainApp->loggerList[current] : nullptr;

    ui->m_groupBoxConfAlarm->setEnabled(anyOpen);
    ui->m_groupBoxConfGeneral->setEnabled(anyOpen);
    const bool batch = mainApp->selectedLoggers.size() >= 2;
    ui->m_actionExportBatchText->setVisible(batch);
    ui->m_actionExportBatchExcel->setVisible(batch);
    ui->m_actionExportBatchPdf->setVisible(batch);
    ui->m_groupBoxRecoverMode->hide();
    if (!anyOpen) {
        ui->m_actionGetCalibrationFromCloud->setVisible(false);
        ui->m_actionOpenCalibrationFile->setVisible(false);
    } else if (rec) {
        ui->m_groupBoxRecoverMode->show();
        ui->m_actionRecoverMode->setChecked(rec->flagRecoverMode);
    }

    // The driver shows again what its model offers.
    ui->m_checkBoxConfLedOnDemand->hide();
    ui->m_pushButtonConfLcdMenu->hide();
    ui->m_checkBoxConfLcdAlwaysOn->hide();
    ui->m_pushButtonSensor->hide();
    ui->m_checkBoxConfTPXEnable->hide();
    ui->m_labelTPX->hide();
    ui->m_checkBoxConfTurnOff->show();
    if (rec && rec->loggerType == LoggerTypeV7LcdMu && rec->m_v7LcdMu)
        rec->m_v7LcdMu->UpdateControls(ui, rec);
    else if (rec && rec->loggerType == LoggerTypeV7Lcd && rec->m_v7Lcd)
        rec->m_v7Lcd->UpdateControls(ui, rec);
    else if (rec && rec->loggerType == LoggerTypeV7Mu && rec->m_v7Mu)
        rec->m_v7Mu->UpdateControls(ui, rec);
    else if (rec && rec->loggerType == LoggerTypeKPod && rec->m_kPod)
        rec->m_kPod->UpdateControls(ui, rec);
    else if (rec && rec->loggerType == LoggerTypeQ8 && rec->m_q8)
        rec->m_q8->UpdateControls(ui, rec);
    else
        CleanAllControls();  // also the models whose configuration display does not exist yet

    ui->m_actionSave->setEnabled(rec && !rec->strPath.isEmpty());
    ui->m_actionSave_As->setEnabled(rec != nullptr);
    EnableAlarmLevels();
    UpdateProductionControls();
    ApplyUserRights();

    UpdateStatus();
    m_updating = false;
}

void MainWindow::EnableAlarmLevels()
{
    // Threshold, slider and the two delays of a level follow that level's check box.
    static const char* const channels[][2] = {{"IT", "IntTemp"}, {"IH", "Hum"}, {"ET", "ExtTemp"}};
    static const char* const levels[] = {"HH", "H", "L", "LL"};
    for (const auto& c : channels) {
        for (const char* l : levels) {
            const QString suffix = QStringLiteral("_%1_%2").arg(QLatin1String(c[0]), QLatin1String(l));
            const auto* box = findChild<QCheckBox*>(QStringLiteral("m_checkBoxConfAlarm") + suffix);
            if (!box)
                continue;
            const QString delay = QLatin1String(c[1]) + QLatin1String(l);
            for (const QString& name : {QStringLiteral("m_spinBoxConfAlarm") + suffix,
                                        QStringLiteral("m_horizontalSlider") + suffix,
                                        QStringLiteral("m_timeEditConfAlarmDelay") + delay,
                                        QStringLiteral("m_timeEditConfAlarmTotal") + delay})
                if (QWidget* w = findChild<QWidget*>(name))
                    w->setEnabled(box->isChecked());
        }
    }
}

void MainWindow::UpdateTree(int currentIndex)
{
    if (m_treeUpdating)
        return;
    QTreeWidget* tree = ui->m_treeWidgetLogger;
    tree->clear();
    tree->setColumnCount(7);
    tree->setColumnWidth(0, 106);
    tree->setColumnWidth(1, 80);
    tree->setColumnWidth(2, 80);

    auto picture = [this](int bits) {
        return mainApp->CreateAlarmPixmap(bits).scaled(75, 15, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    };
    for (const loggerStruct& rec : mainApp->loggerList) {
        auto* item = new QTreeWidgetItem(tree);
        QString name, serial;
        imageIdentity(rec, &name, &serial);
        item->setText(0, name);
        item->setText(1, serial);
        const bool recorded = rec.nbRec != 0;
        auto addChannel = [&](const QString& text, int bits, bool withPicture) {
            auto* child = new QTreeWidgetItem(item);
            child->setFlags(child->flags() | Qt::ItemIsUserCheckable);
            child->setCheckState(0, Qt::Checked);
            child->setText(1, text);
            if (withPicture && recorded)
                child->setData(2, Qt::DecorationRole, picture(bits));
        };
        const int first = triggered(rec.channel[0].alarm);
        const int second = triggered(secondChannel(rec).alarm);
        int topBits = -1;
        switch (rec.loggerType) {
        case LoggerTypeV7LcdMu: {
            const bool tripMode = rec.m_v7LcdMu && (rec.m_v7LcdMu->image.status2 & v7LcdMuStatus2::TripMode);
            if (tripMode) {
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

    if (currentIndex != -1 && mainApp->selectedLoggers.size() <= 1) {
        const int index = ui->m_checkBoxCalReportEnable->isChecked() ? 0 : currentIndex;
        if (QTreeWidgetItem* item = tree->topLevelItem(index))
            tree->setCurrentItem(item);
    }
    if (currentIndex == -1)
        ui->m_pushButtonCalSet->setChecked(false);
}

void MainWindow::TreeSelectionChanged()
{
    mainApp->currentLogger = -1;
    mainApp->currentChannel = -1;
    mainApp->selectedLoggers.clear();
    int last = -1;
    QTreeWidget* tree = ui->m_treeWidgetLogger;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        if (item->isSelected()) {
            mainApp->selectedLoggers.append(i);
            last = i;
        }
        for (int j = 0; j < item->childCount(); ++j) {
            if (!item->child(j)->isSelected())
                continue;
            last = i;
            mainApp->currentChannel = j;
            mainApp->selectedLoggers.append(i);
        }
    }
    mainApp->currentLogger = last < mainApp->loggerList.size() ? last : -1;

    if (mainApp->currentLogger != -1) {
        m_treeUpdating = true;
        RefreshPlot(&mainApp->selectedLoggers, true);
        RefreshTable(mainApp->currentLogger, mainApp->currentChannel != -1);
        tree->setFocus();
        ui->m_widgetGraph->setEnabled(true);
        ui->m_tableWidgetTable->setEnabled(true);
        UpdateControls();
        m_treeUpdating = false;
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
    qDebug("TreeSelectionChanged: %d - %d", mainApp->currentLogger, mainApp->currentChannel);
}

void MainWindow::on_m_treeWidgetLogger_itemSelectionChanged()
{
    if (!m_updating && !mainApp->loggerList.isEmpty())
        TreeSelectionChanged();
}

void MainWindow::CleanAllControls()
{
    ui->m_lineEditConfDeviceName->clear();
    ui->m_lineEditConfDeviceSerial->clear();
    ui->m_lineEditConfFirmwareVersion->clear();
    ui->m_lineEditConfDeviceDescription->clear();
    static const char* const channels[] = {"IT", "IH", "ET"};
    static const char* const levels[] = {"HH", "H", "L", "LL"};
    for (const char* c : channels) {
        for (const char* l : levels) {
            const QString suffix = QStringLiteral("_%1_%2").arg(QLatin1String(c), QLatin1String(l));
            if (auto* box = findChild<QCheckBox*>(QStringLiteral("m_checkBoxConfAlarm") + suffix))
                box->setChecked(false);
            if (auto* spin = findChild<QAbstractSpinBox*>(QStringLiteral("m_spinBoxConfAlarm") + suffix))
                spin->setProperty("value", 0);
        }
    }
    const QDateTime zero(QDate(2000, 1, 1), QTime(0, 0));
    for (const char* l : levels) {
        const QString level = QLatin1String(l);
        ui->m_tabWidgetAlarm->findChild<QDateTimeEdit*>(QStringLiteral("m_timeEditConfAlarmDelayIntTemp") + level)
            ->setDateTime(zero);
        ui->m_tabWidgetAlarm->findChild<QDateTimeEdit*>(QStringLiteral("m_timeEditConfAlarmTotalIntTemp") + level)
            ->setDateTime(zero);
    }
    ui->m_dateTimeEditConfStartDelay->setDateTime(zero);
    ui->m_dateTimeEditConfInterval->setDateTime(zero);
    ui->m_dateTimeEditConfStopDelay->setDateTime(
        QDateTime::fromString(tr("000d 00h00m00s"), tr("zzz'd' hh'h'mm'm'ss's'")));
    ui->m_checkBoxConfStartTime->setChecked(false);
    ui->m_checkBoxConfStartDelay->setChecked(false);
    ui->m_checkBoxConfStartTemp->setChecked(false);
    ui->m_checkBoxConfStopTime->setChecked(false);
    ui->m_checkBoxConfStopDelay->setChecked(false);
    ui->m_spinBoxConfStartTemp->setValue(0);
    ui->m_dateTimeEditConfStartTempDelay->setTime(QTime(0, 0));
    ui->m_labelConfDurationMax->clear();
    ui->m_labelConfStartStopArrow->clear();
    ui->m_labelProgressBar->clear();
    ui->m_lineEditConfCurrentTrip->clear();
    ui->m_lineEditConfMaxTrip->clear();
    ui->m_progressBarMem->setValue(0);
    ui->m_progressBarMem->setFormat(tr("Memory Used:"));
    ui->m_actionProgramLogger->setEnabled(false);
    ui->m_labelCalCert->hide();
    ui->m_labelQualityReport->hide();
    ui->m_dateEditConfCalDate->setDate(QDate(2000, 1, 1));
    ui->m_dateEditConfCalDue->setDate(QDate(2000, 1, 1));
    ui->m_lineEditProdBarcodeSerial->clear();
    ui->m_labelBatt->setStyleSheet(QString());
    ui->m_labelBatt->hide();
    ui->m_pushButtonConfigureLogger->setEnabled(true);
    ui->m_pushButtonConfigureLogger->setText(tr("Configure"));
    ui->m_pushButtonStartStopLogger->setEnabled(true);
    ui->m_pushButtonCalOffsetConf->setEnabled(true);
    ui->m_lineEditConfPassword->clear();
    ui->m_checkBoxConfStatementOfAccuracy->hide();
    ui->m_tableWidgetCal->setRowCount(0);
    ui->m_tableWidgetCal->setColumnCount(0);
}

void MainWindow::UpdateStatus()
{
    ui->m_labelStatusIcon->clear();
    ui->m_labelStatusIcon->setFrameShape(QFrame::NoFrame);
    ui->m_labelStatusIcon->setStyleSheet(QString());
    ui->m_labelStatusIcon->setScaledContents(true);
    auto vertical = [this](int bits, bool noGreen) {
        return mainApp->CreateAlarmPixmapVertical(bits, noGreen)
            .scaled(15, 75, Qt::KeepAspectRatio, Qt::SmoothTransformation);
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
        ui->m_labelStatusAlarmT->setPixmap(vertical(0, true));
        ui->m_labelStatusAlarmH->setPixmap(vertical(0, true));
        ui->m_pushButtonStartStopLogger->hide();
        ui->m_labelStatusCurrentT->clear();
        ui->m_labelStatusCurrentH->clear();
        return;
    }
    const loggerStruct& rec = list.at(current);
    for (QWidget* w : {static_cast<QWidget*>(ui->m_labelStatusT), static_cast<QWidget*>(ui->m_labelStatusH),
                       static_cast<QWidget*>(ui->m_labelStatusAlarmT), static_cast<QWidget*>(ui->m_labelStatusAlarmH)})
        w->setEnabled(true);

    const quint32 status = rec.status;
    QString icon, state;
    if ((status & 0x20) && (status & 0x40)) {
        icon = QStringLiteral("statusStopPause.png");
        state = tr("Stopped, Ready to Restart");
    } else if (status & 0x20) {
        icon = QStringLiteral("statusPause.png");
        state = (status & 0x80) ? tr("in Delay") : tr("Ready");
    } else if (status & 0x01) {
        icon = QStringLiteral("statusRecPlay.png");
        state = tr("Recording");
    } else if (status & 0x40) {
        icon = QStringLiteral("statusStop.png");
        state = tr("Stopped");
    }
    if (!icon.isEmpty())
        ui->m_labelStatusIcon->setStyleSheet(QStringLiteral("image: url(:/Pictures/%1)").arg(icon));
    if (!rec.flagConnected)
        state += tr(" (file)");

    const int first = triggered(rec.channel[0].alarm);
    const int second = channelCount(rec) > 1 ? triggered(secondChannel(rec).alarm) : 0;
    if (first != 0 || second != 0) {
        ui->m_labelStatusAlarm->setText(tr("ALARM"));
        ui->m_labelStatusAlarm->setStyleSheet(QStringLiteral("color: red"));
    } else {
        ui->m_labelStatusAlarm->setText(tr("OK"));
        ui->m_labelStatusAlarm->setStyleSheet(QStringLiteral("color: green"));
    }

    QPushButton* startStop = ui->m_pushButtonStartStopLogger;
    startStop->setVisible(status & 0x2061);
    if (status & 0x01) {
        startStop->setText(tr("Stop"));
        startStop->setIcon(QIcon(QStringLiteral(":/Pictures/statusStop.png")));
    } else if (status & 0x20) {
        startStop->setText(tr("Start"));
        startStop->setIcon(QIcon(QStringLiteral(":/Pictures/statusPlay.png")));
    } else if (status & 0x2040) {
        startStop->setText(tr("Restart"));
        startStop->setIcon(QIcon(QStringLiteral(":/Pictures/statusPlay.png")));
    }

    ui->m_labelStatusAlarmT->setPixmap(vertical(first, false));
    if (channelCount(rec) < 2) {
        ui->m_labelStatusH->setEnabled(false);
        ui->m_labelStatusAlarmH->setEnabled(false);
        ui->m_labelStatusAlarmH->setPixmap(vertical(0, true));
    } else {
        ui->m_labelStatusAlarmH->setPixmap(vertical(second, false));
    }
    ui->m_labelStatusInfo->setText(state);

    if (!rec.flagConnected)
        return;
    if (rec.loggerType == LoggerTypeV7LcdMu && rec.m_v7LcdMu)
        showLiveValues(ui, rec.m_v7LcdMu);
    else if (rec.loggerType == LoggerTypeV7Mu && rec.m_v7Mu)
        showLiveValues(ui, rec.m_v7Mu);
    else if (rec.loggerType == LoggerTypeV7Lcd && rec.m_v7Lcd)
        showLiveValues(ui, rec.m_v7Lcd);
}
