// The two timers' deferred work, the status bar's progress countdown and the
// logger password prompt.
#include "mainwindow.h"

#include "appinfo.h"
#include "cfile.h"
#include "citaliantimezone.h"
#include "ckpod.h"
#include "cmainapp.h"
#include "cpassask.h"
#include "cplot.h"
#include "cq8.h"
#include "ctable.h"
#include "loggerwritescope.h"
#include "nestedevents.h"
#include "cuseradmin.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "ui_mainwindow.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <functional>

namespace {
const int kMessageSeconds = 10;

// The cursor reset waits for the pointer to leave the graph tab: its leaving (or the
// tab being hidden) wakes the dispatcher instead of a tick looking every 10 ms.
class WakeOnLeave : public QObject
{
public:
    WakeOnLeave(QObject* parent, std::function<void()> wake) : QObject(parent), m_wake(std::move(wake)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Leave || event->type() == QEvent::Hide)
            m_wake();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_wake;
};
}  // namespace

const QObject* MainWindow::RecordingDriver(const loggerStruct& rec)
{
    if (rec.m_v7Mu)
        return rec.m_v7Mu;
    if (rec.m_v7Lcd)
        return rec.m_v7Lcd;
    if (rec.m_v7LcdMu)
        return rec.m_v7LcdMu;
    if (rec.m_kPod)
        return rec.m_kPod;
    return rec.m_q8;
}

int MainWindow::RecordingIndexOf(const QObject* driver) const
{
    if (!driver)
        return -1;
    for (int i = 0; i < mainApp->loggerList.size(); ++i)
        if (RecordingDriver(mainApp->loggerList.at(i)) == driver)
            return i;
    return -1;
}

void MainWindow::SetUpDispatcher()
{
    m_timer = new QTimer(this);
    DeferredWork::Register(m_timer);
    connect(m_timer, &QTimer::timeout, this, &MainWindow::Timer);
    ui->m_graph->installEventFilter(new WakeOnLeave(this, [this] {
        if (m_cursorResetRequest)
            DeferredWork::Arm(m_timer);
    }));
    DeferredWork::Arm(m_timer);
}

bool MainWindow::DispatchPending() const
{
    // A refresh waits for the password prompt: the run that holds the prompt open
    // serves it once the prompt has returned.
    if ((m_askPasswordRequest && !m_passwordPrompting) || (m_refreshRequest && !m_askPasswordRequest))
        return true;
    if (m_maxDurationRequest || m_adjustRequest || m_autoSaveRequest || m_annotationCommitRequest)
        return true;
    if (m_plot && (m_plot->viewChanged || m_annotationReleaseRequest))
        return true;
    // Served once the pointer has left the graph tab, which wakes the dispatcher then.
    if (m_cursorResetRequest && !ui->m_graph->underMouse())
        return true;
    // 20 waits for the calibration file's reply: looked at again until it came.
    if (m_calState == 10 || m_calState == 20)
        return true;
    // Closing waits for the logger write, whose end wakes the dispatcher.
    if (m_closeDeferredRequest && !LoggerWriteScope::Running())
        return true;
    // A logout waits until no dialog is open and no action runs events: looked at again.
    return mainApp && mainApp->userAdmin && mainApp->userAdmin->logoutRequest;
}

void MainWindow::Timer()
{
    // Every step clears its flag before its work: a tick inside a nested event loop
    // of that work does not run it again.
    AskLoggerPassword();
    if (m_refreshRequest && !m_askPasswordRequest) {
        m_refreshRequest = false;
        UpdateControls();
        TreeSelectionChanged();
    }
    if (m_maxDurationRequest) {
        m_maxDurationRequest = false;
        on_m_pushButtonConfMax_clicked();
    }
    if (m_adjustRequest) {
        m_adjustRequest = false;
        AdjustControls();
    }
    if (m_autoSaveRequest) {
        m_autoSaveRequest = false;
        const QString home = mainApp->GetHomePath();
        if (!home.isEmpty() && QDir(home).exists())
            mainApp->SaveFileAutomation();
        else
            QMessageBox::warning(this, appinfo::title(), tr("This home path doesn't exist: ") + home, QMessageBox::Ok);
    }
    RefreshVisibleStatistics();
    if (m_cursorResetRequest && !ui->m_graph->underMouse()) {
        m_cursorResetRequest = false;
        if (mainApp->currentLogger != -1 && m_plot)
            m_plot->UpdateCursor(QPoint(0, 0), ui->m_widgetGraph, &mainApp->loggerList, &mainApp->selectedLoggers,
                                 &mainApp->setting);
    }
    ServeAnnotationRequests();
    RunCalibrationSequence();
    ServeDeferredCloses();
    ServeLogoutRequest();
    // Asleep until the next request, unless one waits or came during this run (a run
    // called directly leaves no run armed for nothing).
    if (DispatchPending())
        DeferredWork::Arm(m_timer);
    else
        DeferredWork::Sleep(m_timer);
}

void MainWindow::RequestPassword(const loggerStruct& rec)
{
    const QObject* driver = RecordingDriver(rec);
    if (rec.strPassword.isEmpty() || !driver || m_passwordPending.contains(driver))
        return;
    m_passwordPending.append(driver);
    m_askPasswordRequest = true;
}

void MainWindow::DropPasswordRequest(const loggerStruct& rec)
{
    m_passwordPending.removeAll(RecordingDriver(rec));
    m_askPasswordRequest = !m_passwordPending.isEmpty();
}

void MainWindow::AskLoggerPassword()
{
    if (!m_askPasswordRequest || m_passwordPrompting)
        return;
    // A request raised without a recording named asks for the current one.
    if (m_passwordPending.isEmpty() && mainApp->currentLogger >= 0 && mainApp->currentLogger < mainApp->loggerList.size())
        m_passwordPending.append(RecordingDriver(mainApp->loggerList.at(mainApp->currentLogger)));
    // Every waiting recording is asked for in turn, before anything of them is shown;
    // a refused one is closed once all were asked for, so none is shown meanwhile.
    QList<const QObject*> refused;
    QStringList refusedNames;
    m_passwordPrompting = true;
    while (!m_passwordPending.isEmpty()) {
        const QObject* driver = m_passwordPending.takeFirst();
        int index = RecordingIndexOf(driver);
        if (index == -1 || mainApp->loggerList.at(index).strPassword.isEmpty())
            continue;
        const loggerStruct& rec = mainApp->loggerList.at(index);
        const QString password = rec.strPassword;
        const QString serial = rec.strSerial;
        const QString subject = rec.flagConnected ? serial : QFileInfo(rec.strPath).fileName();
        bool accepted = false;
        {
            CPassAsk ask(this, password, false);
            ask.SetSubject(subject);
            ask.exec();
            accepted = ask.valid;
        }
        // The recording may have gone while the prompt was open (volume removed). A
        // prompt closed by the end of the session is no refusal: the logout closes the
        // recording, and the logger stays free for the next user.
        index = RecordingIndexOf(driver);
        if (index == -1 || (!accepted && mainApp->userAdmin->logoutRequest))
            continue;
        if (accepted) {
            if (index == mainApp->currentLogger) {
                const bool updating = m_updating;
                m_updating = true;
                ui->m_lineEditConfPassword->setText(password);
                m_updating = updating;
            }
            continue;
        }
        // Asked once: a plugged-in logger is not downloaded again until it has been unplugged.
        const loggerStruct& left = mainApp->loggerList.at(index);
        if (left.flagConnected)
            mainApp->RefusePassword(left.strPath);
        refused.append(driver);
        refusedNames.append(serial);
    }
    m_passwordPrompting = false;
    m_askPasswordRequest = false;
    for (const QObject* driver : refused) {
        const int index = RecordingIndexOf(driver);
        if (index != -1)
            CloseRecording(index);
    }
    if (!refusedNames.isEmpty())
        ShowMessage(tr("The password was not given: the recording %1 was closed.")
                        .arg(refusedNames.join(QStringLiteral(", "))),
                    kMessageSeconds);
}

void MainWindow::RefreshVisibleStatistics()
{
    if (!m_plot || !m_plot->viewChanged)
        return;
    m_plot->viewChanged = false;
    const int index = mainApp->currentLogger;
    const settingStruct& s = mainApp->setting;
    if (!(s.showStatistics || s.showStatisticsTable) || mainApp->selectedLoggers.size() != 1 || index < 0
        || index >= mainApp->loggerList.size())
        return;
    loggerStruct* rec = &mainApp->loggerList[index];
    const int curve = m_plot->statGraphIndex;
    m_plot->RecalculateStatistics(rec, ui->m_widgetGraph, &mainApp->setting, curve);
    m_plotView = m_plot->visibleRange;
    if (s.showStatistics)
        m_plot->ShowStatistics(rec, ui->m_widgetGraph, &mainApp->setting, curve & 1, true);
    // The table beside the graph shows the figures just computed, not the decoder's.
    mainApp->table->FillGraphTableStat(ui->m_tableWidgetMultiStat, &mainApp->selectedLoggers);
}

void MainWindow::ServeAnnotationRequests()
{
    if (m_annotationReleaseRequest && m_plot) {
        m_annotationReleaseRequest = false;
        const bool editable = m_plot->IsAnnotationEditable(ui->m_widgetGraph);
        if (m_annotationEditing && !editable) {
            m_plot->RestoreAnnotationText(ui->m_widgetGraph);
            m_plot->SetDragZoom(ui->m_widgetGraph, true);
        }
        m_annotationEditing = editable;
        if (editable)
            m_plot->UpdateCursor(QPoint(0, 0), ui->m_widgetGraph, &mainApp->loggerList, &mainApp->selectedLoggers,
                                 &mainApp->setting);
        m_annotationCommitRequest = true;
    }
    if (!m_annotationCommitRequest)
        return;
    m_annotationCommitRequest = false;
    const int index = mainApp->currentLogger;
    if (!m_plot || index < 0 || index >= mainApp->loggerList.size())
        return;
    const loggerStruct& rec = mainApp->loggerList.at(index);
    if (rec.loggerType != LoggerTypeV7LcdMu || !rec.m_v7LcdMu)
        return;
    // What the recording file's trailer keeps of the graph's annotations.
    Cv7LcdMu* d = rec.m_v7LcdMu;
    d->annotationCount = m_plot->annotations.size();
    d->annotationText.clear();
    d->annotationX.clear();
    d->annotationY.clear();
    for (const QCPItemText* a : m_plot->annotations) {
        d->annotationText.append(a->text());
        d->annotationX.append(a->position->key());
        d->annotationY.append(a->position->value());
    }
}

void MainWindow::RunCalibrationSequence()
{
    // 20 is tested first: the wait for the file begins at the next tick.
    if (m_calState == 20) {
        if (mainApp->serverFlags & ServerFlagCalFile)
            return;
        m_calState = 0;
        if (!mainApp->setting.calFileName.isEmpty()) {
            ui->m_pushButtonCalSet->setChecked(true);
            CalSet();
            ConfigureLogger(true);
        }
    } else if (m_calState == 10) {
        mainApp->setting.calFileName.clear();
        CalGet();
        m_calState = 20;
    }
}

void MainWindow::Timer1s()
{
    // The first two visible ticks: the window manager may have sized the window before it was shown.
    if (earlyResizeCount > 0 && isVisible()) {
        --earlyResizeCount;
        // Shown, the pages have their real sizes: measure them again for this screen.
        if (const QScreen* shown = screen())
            FitToScreen(shown->availableGeometry().size());
        resize(1000, 800);
    }
    ManageStatusProgressBar(false);
    if (m_calDatesCountdown > 0 && --m_calDatesCountdown == 0) {
        const int index = mainApp->currentLogger;
        if (index >= 0 && index < mainApp->loggerList.size() && mainApp->loggerList.at(index).flagConnected) {
            m_calDatesConfigureRequest = true;
            GetCalibrationDates();
        }
    }
    // For the Italian interface, when the logger time-zone code is not UTC+1: once for
    // an administrator, who can change it; once a login for the others, who are told
    // that an administrator must.
    settingStruct& s = mainApp->setting;
    if (isVisible() && !s.flagItalianTimeZone && !m_timeZoneReminded && s.language == 6 && (s.GMT & 0xF0) != 0x10) {
        const bool admin = mainApp->userAdmin->IsCurrentUserAdmin();
        m_timeZoneReminded = true;
        s.flagItalianTimeZone = admin;
        CItalianTimeZone reminder(this, admin);
        if (reminder.exec() && mainApp->userAdmin->IsCurrentUserAdmin())
            on_m_actionPreferences_triggered();
    }
}

void MainWindow::ShowStatusBar(int percent, int seconds)
{
    const QString base = m_progressBar->property("defaultStyleSheet").toString();
    if (percent != 0 && percent < 100)
        m_progressBar->setStyleSheet(base + QStringLiteral(" QProgressBar::chunk { background: red; }"));
    else if (percent == 100)
        m_progressBar->setStyleSheet(base + QStringLiteral(" QProgressBar::chunk { background: rgb(0,200,0); }"));
    else
        m_progressBar->setStyleSheet(QString());
    m_progressBar->setValue(percent);
    if (seconds != 0) {
        m_progressCountdown = seconds;
        // The end of the operation is announced for the recording it was started for.
        const int index = mainApp->currentLogger;
        m_progressOwner = index >= 0 && index < mainApp->loggerList.size()
                              ? RecordingDriver(mainApp->loggerList.at(index))
                              : nullptr;
    }
    // Long synchronous work shows its progress; the action stays on the stack meanwhile.
    NestedEventScope::ProcessEvents();
}

void MainWindow::ClearStatusProgress()
{
    // A countdown left running would announce, at value 0, a recording plugged in later.
    m_progressCountdown = 0;
    m_progressOwner = nullptr;
    m_progressBar->setStyleSheet(QString());
    m_progressBar->setValue(0);
    m_progressBar->setFormat(QString());
}

void MainWindow::ManageStatusProgressBar(bool force)
{
    if (m_progressCountdown == 0 && !force)
        return;
    --m_progressCountdown;
    if (m_progressCountdown > 0 && !force)
        return;
    m_progressCountdown = 0;
    if (mainApp->loggerList.isEmpty() || m_progressBar->value() == 100)
        return;
    const int index = RecordingIndexOf(m_progressOwner);
    ShowStatusBar(100, 5);
    mainApp->PlaySoundWav(QStringLiteral("://Sound/Configuration.wav"));
    if (index == -1) {
        // Its recording was closed meanwhile: nobody to name, nothing to refresh.
        m_progressBar->setFormat(QString());
        return;
    }
    loggerStruct& rec = mainApp->loggerList[index];
    m_progressBar->setFormat(tr("Ready, please disconnect logger: ") + rec.strName);
    rec.nbRec = 0;
    m_refreshRequest = true;
}
