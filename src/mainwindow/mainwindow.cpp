#include "mainwindow.h"

#include "appinfo.h"
#include "ccalreport.h"
#include "cchamber.h"
#include "cfile.h"
#include "clock.h"
#include "cmainapp.h"
#include "cabout.h"
#include "citaliantimezone.h"
#include "inputfile.h"
#include "cplot.h"
#include "csettings.h"
#include "loggerfiles.h"
#include "ctable.h"
#include "cuseradmin.h"
#include "ckpod.h"
#include "cq8.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "loggertype.h"
#include "recordedtrip.h"
#include "recordingdrivers.h"
#include "settingschange.h"
#include "typednumber.h"
#include "statusbarmessage.h"
#include "vendorserver.h"
#include "wheelguard.h"
#include "ui_mainwindow.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QStatusBar>
#include <QUrl>
#include <QSignalBlocker>
#include <QTimer>

namespace {
// The factory defaults' graph theme (White).
const int kFactoryGraphTheme = 1;
const int kStartNoticeSeconds = 30;

// The calibration report tab's view of the application object.
class CalReportSource final : public CalReportTab::Source
{
public:
    explicit CalReportSource(CMainApp* app) : app(app) {}
    settingStruct& Settings() override { return app->setting; }
    void SaveSettings() override { app->file->SaveSetting(&app->setting); }
    QList<loggerStruct>& Recordings() override { return app->loggerList; }
    int CurrentRecording() const override { return app->currentLogger; }
    int ChamberRows() const override { return app->chamber->rows; }
    int ChamberColumns() const override { return app->chamber->columns; }
    CalReportPlaces& Places() override { return *app->calReport; }
    void SetSyncOffset(int seconds) override { app->calReport->syncOffset = seconds; }
    void SetRefShift(int shift) override { app->calReport->refShift = shift; }
    QString RefProblem() const override { return app->calReport->refProblem; }
    QString RefHumProblem() const override { return app->calReport->refHumProblem; }
    int AutoState() const override { return app->calReport->autoState; }
    bool HighTemperature(const QString& model) const override { return CCalReport::HighTemperature(model); }
    bool LoadRefFile(const QString& path) override { return app->calReport->LoadRefFile(path); }
    bool LoadRefFileHum(const QString& path) override { return app->calReport->LoadRefFileHum(path); }
    int CalculateOffset(loggerStruct* recording, QCustomPlot* plot, settingStruct* settings) override
    {
        return app->calReport->CalculateOffset(recording, plot, settings);
    }
    void AdjustRefFromChamberMapping() override { app->calReport->AdjustRefFromChamberMapping(); }
    void PrepareForHT(loggerStruct* recording, settingStruct* settings) override
    {
        app->calReport->PrepareForHT(recording, settings);
    }
    void CalculateAlgorithmB(loggerStruct* recording, QCustomPlot* plot, settingStruct* settings) override
    {
        app->calReport->CalculateAlgorithmB(recording, plot, settings);
    }
    void CalculateAlgorithmHumB(loggerStruct* recording, QCustomPlot* plot, settingStruct* settings) override
    {
        app->calReport->CalculateAlgorithmHumB(recording, plot, settings);
    }
    void UpdatePlot(loggerStruct* recording, QCustomPlot* plot, settingStruct* settings) override
    {
        app->calReport->UpdatePlot(recording, plot, settings);
    }
    int CalculateAdjust(settingStruct* settings) override { return app->calReport->CalculateAdjust(settings); }
    void SaveSettingsHT(loggerStruct* recording, settingStruct* settings) override
    {
        app->calReport->SaveSettingsHT(recording, settings);
    }
    void ShiftRef(int direction) override { app->calReport->ShiftRef(direction); }
    void SetDefault() override { app->calReport->SetDefault(); }
    void UpdateTable(loggerStruct* recording, QTableWidget* table, settingStruct* settings) override
    {
        app->calReport->UpdateTable(recording, table, settings);
    }
    void UpdateTableHum(loggerStruct* recording, QTableWidget* table, settingStruct* settings) override
    {
        app->calReport->UpdateTableHum(recording, table, settings);
    }
    bool TableItemChanged(QTableWidgetItem* item) override { return app->calReport->TableItemChanged(item); }
    bool TableItemHumChanged(QTableWidgetItem* item) override { return app->calReport->TableItemHumChanged(item); }

private:
    CMainApp* app;
};
}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), ui(new Ui::MainWindow)
{
    // Every window of the program, the login box first, within the screen with its frame.
    ScreenFit::install();
    m_plotView = QRect(QPoint(0, 0), QPoint(-1, -1));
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
    for (QLabel* label : {ui->m_labelProgressBar, ui->m_labelConfStartStopArrow, ui->m_labelConfDurationMax, ui->m_labelBatt})
        label->setFrameShape(QFrame::NoFrame);
    ui->m_labelBatt->setStyleSheet(QString());
    ui->m_comboBoxCalDateUpdate->clear();
    ui->m_comboBoxCalDateUpdate->addItems({tr("Today"), QStringLiteral("D-1"), QStringLiteral("D-2"),
                                           QStringLiteral("D-3"), QStringLiteral("D-4"), QStringLiteral("D-5"),
                                           QStringLiteral("D-6"), QStringLiteral("D-7"), QStringLiteral("D-8"),
                                           QStringLiteral("D-9"), QStringLiteral("D-10")});

    m_progressCountdown = 0;
    m_progressBar = new QProgressBar(this);
    statusBar()->addPermanentWidget(m_progressBar, 0);
    m_progressBar->setRange(0, 100);
    m_progressBar->setAlignment(Qt::AlignCenter);
    // A message that names a file is read whole: the progress bar makes room for it.
    m_statusMessage = new StatusBarMessage(statusBar(), m_progressBar);
    // Audit entries waiting to be written are counted where they stay in sight.
    m_auditHeldLabel = new QLabel(this);
    m_auditHeldLabel->setObjectName(QStringLiteral("m_labelAuditHeld"));
    m_auditHeldLabel->hide();
    statusBar()->addPermanentWidget(m_auditHeldLabel, 0);

    mainApp = new CMainApp(this);
    const QDateTime now = Clock::now();
    ui->m_dateTimeEditConfStartTime->setDateTime(now);
    ui->m_dateTimeEditConfStopTime->setDateTime(now);
    ConnectGraphSignals();
    FillProductionDeviceTypes();
    // Replies of the vendor server are reported in the status bar.
    connect(mainApp, &CMainApp::ServerMessage, this, [this](const QString& text, int seconds) { ShowMessage(text, seconds); });
    connect(mainApp, &CMainApp::CalibrationTableChanged, this, &MainWindow::UpdateCalTable);
    ConnectCalibration();
    ConnectConfigurationTab();
    ConnectProductionOptions();
    ConnectTemplateButtons();
    ConnectHelpActions();
    calReportTab.Connect(std::make_unique<CalReportSource>(mainApp));
    connect(mainApp, &CMainApp::CalibrationFileHandled, this, [this] {
        if (IsCalReportEnable())
            RefreshCurrentPlot();
    });
    UpdateDeviceList();

    SetUpDispatcher();
    m_timer1s = new QTimer(this);
    // Woken with the application's poll, on the whole second.
    m_timer1s->setTimerType(Qt::VeryCoarseTimer);
    connect(m_timer1s, &QTimer::timeout, this, &MainWindow::Timer1s);
    m_timer1s->start(1000);

    ApplyFactoryDefaultsIfNeeded();
    TypedNumber::GuardSpinBoxes(this, mainApp->setting.language);
    WheelGuard::Install();

    ui->m_comboBoxConfStartTemp->clear();
    ui->m_pushButtonConfMax->hide();
    ui->m_pushButtonConfMaxUnder->show();
    ui->m_comboBoxConfStartTemp->addItems({QStringLiteral(">="), QStringLiteral("<=")});
    resize(width(), 900);
    ui->m_treeWidgetLogger->resize(1000, ui->m_treeWidgetLogger->height());
    const QDate today = now.date();
    // Calibration dates are shown day first, as every other date of the window; their
    // files keep month first.
    for (QDateEdit* edit : {ui->m_dateEditCalDate, ui->m_dateEditCalDue, ui->m_dateEditCalRepDate, ui->m_dateEditCalRepDue})
        edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    ui->m_dateEditCalDate->setDate(today);
    ui->m_dateEditCalDue->setDate(today.addYears(1));
    ui->m_dateEditCalRepDate->setDate(today);
    ui->m_dateEditCalRepDue->setDate(today.addYears(1));
    // Shown when a certificate's texts overlap.
    ui->m_labelCalRepCertWarning->hide();
    UpdateControls();
    UpdateCalTable();
    UpdateTemplateButton(-1);

    ui->m_tabWidget->removeTab(ui->m_tabWidget->indexOf(ui->m_tabDebug));
    ui->m_actionDebug->setVisible(false);
    ui->m_tabWidgetCalibration->setCurrentWidget(ui->m_tabActive);
    ui->m_labelDebugNbReset->hide();
    ui->m_lineEditDebugNbReset->hide();
    ui->m_checkBoxConfManualResetAlarms->hide();

    connect(mainApp->userAdmin, &CUserAdmin::AuditTrailFailed, this, &MainWindow::AuditTrailFailed);
    connect(mainApp->userAdmin, &CUserAdmin::RightsChanged, this, &MainWindow::RightsChangedElsewhere);
    connect(mainApp->userAdmin, &CUserAdmin::AuditHeldChanged, this, &MainWindow::ShowAuditHeld);
    ShowAuditHeld(mainApp->userAdmin->AuditHeld());
    connect(mainApp->file, &CFile::SettingsNotSaved, this, [this](const QString& path) {
        ShowMessage(tr("The settings could not be saved to %1; the stored settings are unchanged.")
                        .arg(QDir::toNativeSeparators(path)),
                    10);
    });
    // The expiry row keeps its room while an administrator's record hides it: the rows of
    // the form stay where they are as it is filled.
    for (QWidget* w : {static_cast<QWidget*>(ui->m_labelUserAdminPassExp),
                       static_cast<QWidget*>(ui->m_dateTimeEditUserAdminPassExp)}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    // Stored passwords never reach these edits; what is typed stays hidden.
    ui->m_lineEditUserAdminPassword->setEchoMode(QLineEdit::Password);
    ui->m_lineEditUserAdminPassword2->setEchoMode(QLineEdit::Password);
    m_uaRefreshing = false;
    UpdateUAList();
    UpdateUAControls();
    UserAdminLogin();
    {
        // The login showed today already: the program's own setting reads nothing.
        const QSignalBlocker quiet(ui->m_dateEditUserAdminDate);
        ui->m_dateEditUserAdminDate->setDateTime(Clock::now());
    }
    const QString noLimit = tr("Password in Admin mode has no limitation.");
    ui->m_lineEditUserAdminPassword->setToolTip(noLimit);
    ui->m_lineEditUserAdminPassword2->setToolTip(noLimit);
    LoadHomePage();
    windowFit.SetUpWindowFit();
    windowFit.ResizeWithinScreen();
    // What an ended process kept in recovery copies goes where its end would have put it.
    const QStringList recovered = RecoverLeftCopies();
    if (!recovered.isEmpty()) {
        const QString found = recovered.join(QLatin1Char('\n'));
        startNotice = startNotice.isEmpty() ? found : startNotice + QLatin1Char('\n') + found;
    }
    ShowStartNotice();
    // A first run finds whatever was asked while the window was built and the user logged in.
    DeferredWork::Arm(m_timer);
}

MainWindow::~MainWindow()
{
    DeferredWork::Unregister(m_timer);
    delete m_plot;
    m_plot = nullptr;
    delete m_plotProd;
    m_plotProd = nullptr;
    delete mainApp;
    mainApp = nullptr;
    delete ui;
}

void MainWindow::ApplyFactoryDefaultsIfNeeded()
{
    settingStruct& s = mainApp->setting;
    if (s.appVersion.isEmpty()) {
        // A first run has no stored version.
        CSettings dialog(this, &s, nullptr);
        dialog.SetAllDefault();
        mainApp->file->SaveSetting(&s);
        dialog.close();
        return;
    }
    // Black on black is no usable graph: its colours alone go back to the defaults,
    // never the language, the CSV choices or the calibration.
    auto isBlack = [](const QColor& c) { return c.red() == 0 && c.green() == 0 && c.blue() == 0; };
    if (!isBlack(s.curveColor) || !isBlack(s.backgroundColor))
        return;
    CSettings::SetGraphColours(&s, kFactoryGraphTheme);
    mainApp->file->SaveSetting(&s);
    startNotice = tr("The graph's curve and background were both black: the graph colours were set back to their "
                     "defaults. Other settings are unchanged.");
}

void MainWindow::ShowStartNotice()
{
    if (!mainApp->recoveredNotice.isEmpty()) {
        startNotice = startNotice.isEmpty() ? mainApp->recoveredNotice
                                            : startNotice + QLatin1Char('\n') + mainApp->recoveredNotice;
        mainApp->recoveredNotice.clear();
    }
    if (startNotice.isEmpty())
        return;
    ShowMessage(startNotice, kStartNoticeSeconds);
    // Not modal: the window is usable at once.
    auto* box = new QMessageBox(QMessageBox::Information, appinfo::title(), startNotice, QMessageBox::Ok, this);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
    startNotice.clear();
}

void MainWindow::on_m_actionPreferences_triggered()
{
    // Home and user folders are set there: administrators only, whatever path leads here.
    if (!Allowed(mainApp->userAdmin->IsCurrentUserAdmin(), QStringLiteral("Preferences"),
                 tr("Only an administrator can open the preferences.")))
        return;
    settingStruct& s = mainApp->setting;
    const settingStruct before = s;
    const bool celsius = s.modeCelsius;
    CSettings dialog(this, &s, CurrentRecording());
    dialog.exec();
    // Asked again after the dialog: one closed by the end of the session (or left open
    // for whoever logs in next) changes and stores nothing.
    if (!mainApp->userAdmin->IsCurrentUserAdmin()) {
        s = before;
        return;
    }
    // What the dialog shows is the administrator's to store, the session's display choices too.
    mainApp->file->ReleaseDisplay();
    // Preferences that are not stored are not in force: the views show the ones that are.
    if (!StoreSettingsChange(this, before)) {
        if (CurrentRecording()) {
            RefreshCurrentPlot();
            RefreshTable(mainApp->currentLogger, false);
        }
        UpdateControls();
        return;
    }
    // The range edited goes to the recording it was opened for, looked up again: the
    // poll may have closed it under the dialog.
    if (dialog.PdfRangeEdited()) {
        if (loggerStruct* rec = RecordingAfterDialog(dialog.Recording()))
            dialog.ApplyPdfRange(rec);
    }
    // The recordings' series are held in the display unit: a new unit decodes them again
    // from their headers as recorded, or every view and export would label the old
    // unit's numbers with the new one.
    if (celsius != s.modeCelsius)
        DecodeRecordingsAgain();
    if (CurrentRecording()) {
        RefreshCurrentPlot();
        RefreshTable(mainApp->currentLogger, false);
    }
    UpdateControls();
}

void MainWindow::DecodeRecordingsAgain()
{
    // Reassessment mode shows its recordings whole: they are decoded from the start.
    const bool whole = ui->m_actionReassessment->isChecked();
    for (int i = 0; i < mainApp->loggerList.size(); ++i) {
        loggerStruct* rec = &mainApp->loggerList[i];
        const bool fromStart = whole && mainApp->selectedLoggers.contains(i);
        const RecordedTrip recorded(rec);
        RecordingDrivers::with(*rec, [&](auto& d) { d.FillData(rec, fromStart); });
    }
}

void MainWindow::on_m_actionAbout_triggered()
{
    CAbout about(this);
    about.exec();
}

void MainWindow::on_m_actionQuit_triggered() { close(); }

bool MainWindow::LoadStyleFromFile(const QString& path)
{
    QByteArray text;
    if (!InputFile::read(path, InputFile::TextFile, &text))
        return false;
    setStyleSheet(QString::fromUtf8(text));
    return true;
}

void MainWindow::delay(int ms) { CMainApp::delay(ms); }

// "url.txt" in the program's own folder, where only who installed the program writes:
// never in the working folder, which anyone who starts the program from a folder of
// theirs chooses.
QString MainWindow::HomePageFile()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/url.txt");
}

// An address in "url.txt" beside the program replaces the vendor's home page, but
// only an http or https address: nothing else is handed to the browser.
QUrl MainWindow::HomePageAddress(const QString& urlFileText)
{
    const QUrl url(urlFileText.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        return url;
    return QUrl(VendorServer::url(QStringLiteral("/")));
}

void MainWindow::LoadHomePage()
{
    if (mainApp->setting.flagAutoUpgradeDisable) {
        ui->m_tabWidget->removeTab(ui->m_tabWidget->indexOf(ui->m_tabHome));
        return;
    }
    ui->m_widgetWebHome->load(HomePageAddress(mainApp->file->File2String(HomePageFile())));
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
    else
        return UpdateStatus();
    // A command file that is too large or no plain file of the volume gives no live
    // line: the user is told why.
    const QString refusal = LoggerFiles::lastRefusal();
    if (!refusal.isEmpty() && refusal != m_commandFileRefusal)
        ShowMessage(refusal, 10);
    m_commandFileRefusal = refusal;
    UpdateStatus();
}


void MainWindow::ShowMessage(const QString& text, int seconds, const QString& detail)
{
    statusBar()->showMessage(text, seconds * 1000);
    if (m_statusMessage)
        m_statusMessage->SetDetail(detail);
}

bool MainWindow::IsCalReportEnable() const { return ui->m_checkBoxCalReportEnable->isChecked(); }

bool MainWindow::GetStatementOfAccuracyCheckBox() const { return ui->m_checkBoxConfStatementOfAccuracy->isChecked(); }

// ---- dock and window refresh ----

void MainWindow::UpdateDeviceList()
{
    const int layout = mainApp->setting.apparenceConfFrame;
    ui->m_dockWidgetFile->setVisible(layout == 0 || layout == 1);
    ui->m_groupBoxStatus->setVisible(layout == 1);
    // The panel shown, hidden or with its status box takes other room from the pages.
    windowFit.Refit();
    const char* icon = layout == 0 ? ":/Pictures/sidebar0.png" : layout == 1 ? ":/Pictures/sidebar2.png"
                                                                            : ":/Pictures/sidebar1.png";
    // A picture missing from the resources keeps the form's icon.
    if (QFile::exists(QString::fromLatin1(icon)))
        ui->m_actionDeviceList->setIcon(QIcon(QString::fromLatin1(icon)));
}

void MainWindow::on_m_actionDeviceList_toggled(bool)
{
    // Saved here, where the setting changed, not at every start: as a display choice.
    const bool kept = DisplayChoiceKept();
    int& layout = mainApp->setting.apparenceConfFrame;
    layout = layout >= 2 ? 0 : layout + 1;
    UpdateDeviceList();
    if (kept)
        mainApp->file->SaveSetting(&mainApp->setting);
}
