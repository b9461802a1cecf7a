// The two timers' deferred work and the status bar's progress countdown.
#include "mainwindow.h"

#include "appinfo.h"
#include "loggertype.h"
#include "citaliantimezone.h"
#include "ckpod.h"
#include "cmainapp.h"
#include "cplot.h"
#include "cproduction.h"
#include "cq8.h"
#include "ctable.h"
#include "loggerwritescope.h"
#include "nestedevents.h"
#include "cuseradmin.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "ui_mainwindow.h"
#include "statusbarmessage.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressBar>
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
    // While the password prompt is open only the end of the session is served; the run
    // that holds the prompt serves the rest once it has returned.
    if (passwordHold.Prompting())
        return mainApp && mainApp->userAdmin && mainApp->userAdmin->logoutRequest;
    if (m_askPasswordRequest || m_refreshRequest)
        return true;
    if (m_maxDurationRequest || m_adjustRequest || m_autoSaveRequest || m_annotationCommitRequest || m_keptCopiesRequest)
        return true;
    if (!m_arrivedWhileTyping.isEmpty() && !Typing())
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
    // A tick inside the password prompt runs no step that reads recordings: what the
    // poll changed meanwhile is served once the prompt has returned. The end of the
    // session closes the prompt; the logout itself runs once it has returned.
    if (passwordHold.Prompting()) {
        if (mainApp->userAdmin->logoutRequest)
            CloseSessionWindows();
        if (DispatchPending())
            DeferredWork::Arm(m_timer);
        else
            DeferredWork::Sleep(m_timer);
        return;
    }
    // Every step clears its flag before its work: a tick inside a nested event loop
    // of that work does not run it again.
    passwordHold.AskLoggerPassword();
    if (m_refreshRequest) {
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
        // What the saved file holds needs no recovery copy.
        m_keptCopiesRequest = true;
        const QString home = mainApp->GetHomePath();
        if (!home.isEmpty() && QDir(home).exists()) {
            mainApp->SaveFileAutomation();
            if (mainApp->setting.automtion & AutoSaveVtd)
                ShowEarlierAdditions(mainApp->currentLogger, true);
        } else if (!home.isEmpty() && QFileInfo(home).exists()) {
            QMessageBox::warning(this, appinfo::title(), tr("This home path is a file, not a folder: %1").arg(home),
                                 QMessageBox::Ok);
        } else {
            QMessageBox::warning(this, appinfo::title(), tr("This home path doesn't exist: ") + home, QMessageBox::Ok);
        }
    }
    RefreshVisibleStatistics();
    if (m_cursorResetRequest && !ui->m_graph->underMouse()) {
        m_cursorResetRequest = false;
        if (mainApp->currentLogger != -1 && m_plot && !m_graphBehind)
            m_plot->UpdateCursor(QPoint(0, 0), ui->m_widgetGraph, &mainApp->loggerList, &mainApp->selectedLoggers,
                                 &mainApp->setting);
    }
    ServeAnnotationRequests();
    if (m_keptCopiesRequest) {
        m_keptCopiesRequest = false;
        KeepRecoveryCopies(true);
    }
    // A download that came while the person typed is shown once the typing has ended and
    // what was typed is in its recording: its refresh and automatic save follow.
    if (!m_arrivedWhileTyping.isEmpty() && !Typing()) {
        const QList<RecordingRef> arrived = m_arrivedWhileTyping;
        m_arrivedWhileTyping.clear();
        for (int i = arrived.size() - 1; i >= 0; --i) {
            const int index = Recordings::indexOf(mainApp->loggerList, arrived.at(i));
            if (index >= 0) {
                ShowDownloaded(index);
                break;
            }
        }
    }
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

void MainWindow::OpenDownloaded(const loggerStruct& rec)
{
    mainApp->loggerList.append(rec);
    const int index = mainApp->loggerList.size() - 1;
    // What a file of its trip holds of the person's is shown with it: after its automatic
    // save, which carries it over and says so, else now.
    if (!(mainApp->setting.automtion & AutoSaveVtd))
        ShowEarlierAdditions(index);
    // A download that finishes while the person types takes neither the view nor the
    // edit: it joins the list, said, and is shown once the typing has ended.
    if (Typing()) {
        m_arrivedWhileTyping.append(Recordings::refOf(mainApp->loggerList.at(index)));
        m_refreshRequest = true;
        ShowMessage(tr("The recording of %1 was downloaded and added to the list: it is shown once you have ended "
                       "what you are typing.")
                        .arg(rec.strSerial),
                    0);
        return;
    }
    ShowDownloaded(index);
}

void MainWindow::ShowDownloaded(int index)
{
    // The new recording becomes current (its automatic save draws it).
    mainApp->currentLogger = index;
    const loggerStruct& rec = mainApp->loggerList.at(index);
    const settingStruct& s = mainApp->setting;
    if ((s.automtion & AutoSetTab) && !IsCalReportEnable() && mainApp->templateIndex == -1 && !(s.prodStatus & ProdEnable)) {
        QWidget* const pages[] = {ui->m_configure, ui->m_graph, ui->m_table, ui->m_tabProduction, ui->m_tabCalibration};
        if (s.autoSetTab >= 0 && s.autoSetTab < int(sizeof pages / sizeof pages[0]))
            ui->m_tabWidget->setCurrentWidget(pages[s.autoSetTab]);
    }
    if (rec.loggerType != LoggerTypeKPod)
        ReadCmd();
    m_refreshRequest = true;
    m_adjustRequest = true;
    m_autoSaveRequest = true;
}

void MainWindow::RefreshVisibleStatistics()
{
    // A graph left behind holds an earlier selection's view: its figures are not the current one's.
    if (!m_plot || !m_plot->viewChanged || m_graphBehind)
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
    CommitAnnotations();
    KeepRecoveryCopies();
}

bool MainWindow::CommitAnnotations(bool write)
{
    const int index = mainApp->currentLogger;
    // A graph left behind another tab holds an earlier selection's annotations.
    if (!m_plot || m_graphBehind || index < 0 || index >= mainApp->loggerList.size())
        return false;
    // The graph holds a recording's annotations only while it shows that recording alone.
    if (mainApp->selectedLoggers != QList<int>{index})
        return false;
    const loggerStruct& rec = mainApp->loggerList.at(index);
    if (rec.loggerType != LoggerTypeV7LcdMu || !rec.m_v7LcdMu)
        return false;
    // What the recording file's trailer keeps of the graph's annotations: each as last
    // committed (not an edit in progress), and none that was never given a text.
    Cv7LcdMu* d = rec.m_v7LcdMu;
    const QStringList text = d->annotationText;
    const QList<double> x = d->annotationX, y = d->annotationY;
    d->annotationText.clear();
    d->annotationX.clear();
    d->annotationY.clear();
    for (int i = 0; i < m_plot->annotations.size(); ++i) {
        if (m_plot->IsUntyped(i))
            continue;
        const QCPItemText* a = m_plot->annotations.at(i);
        d->annotationText.append(m_plot->CommittedText(i));
        d->annotationX.append(a->position->key());
        d->annotationY.append(a->position->value());
    }
    d->annotationCount = d->annotationText.size();
    NoteAnnotationsGone(d, text, x, y);
    // An edit that ended and changed them goes into the recording file at once; so does a
    // move with the mouse, which ends with its release while the annotation stays selected.
    const bool changed = d->annotationText != text || d->annotationX != x || d->annotationY != y;
    const bool moved = d->annotationText == text && (d->annotationX != x || d->annotationY != y);
    if (write && ((!m_annotationEditing && changed) || moved))
        WriteAnnotations(&mainApp->loggerList[index]);
    return changed;
}

void MainWindow::RunCalibrationSequence()
{
    // 20 is tested first: the wait for the file begins at the next tick.
    if (m_calState == 20) {
        if (mainApp->serverFlags & ServerFlagCalFile)
            return;
        m_calState = 0;
        // The file came after a wait: the right is asked again before anything is set.
        if (!mainApp->setting.calFileName.isEmpty() && CanConfigure()) {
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
    windowFit.EarlyResize();
    ManageStatusProgressBar(false);
    // Rights changed elsewhere reach the controls within a second, not only at the next act.
    mainApp->userAdmin->FollowRights();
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
        m_progressOwner = Recordings::at(mainApp->loggerList, mainApp->currentLogger);
    }
    // Long synchronous work shows its progress; the action stays on the stack meanwhile.
    NestedEventScope::ProcessEvents();
}

void MainWindow::SetProgressText(const QString& text)
{
    m_progressBar->setFormat(text);
    if (m_statusMessage)
        m_statusMessage->FitMessage();
}

void MainWindow::ClearStatusProgress()
{
    // A countdown left running would announce, at value 0, a recording plugged in later.
    m_progressCountdown = 0;
    m_progressOwner.clear();
    m_progressBar->setStyleSheet(QString());
    m_progressBar->setValue(0);
    SetProgressText(QString());
}

void MainWindow::ManageStatusProgressBar(bool force)
{
    if (m_progressCountdown == 0 && !force)
        return;
    --m_progressCountdown;
    if (m_progressCountdown > 0 && !force)
        return;
    m_progressCountdown = 0;
    const int index = Recordings::indexOf(mainApp->loggerList, m_progressOwner);
    if (m_progressBar->value() == 100) {
        // "Ready, please disconnect logger" holds while its logger is plugged in, and
        // goes when it was disconnected or its recording closed.
        if (index != -1 && mainApp->loggerList.at(index).flagConnected)
            m_progressCountdown = 1;
        else
            ClearStatusProgress();
        return;
    }
    if (mainApp->loggerList.isEmpty())
        return;
    const RecordingRef owner = m_progressOwner;
    ShowStatusBar(100, 5);
    m_progressOwner = owner;
    mainApp->PlaySoundWav(QStringLiteral("://Sound/Configuration.wav"));
    if (index == -1) {
        // Its recording was closed meanwhile: nobody to name, nothing to refresh.
        SetProgressText(QString());
        return;
    }
    loggerStruct& rec = mainApp->loggerList[index];
    SetProgressText(tr("Ready, please disconnect logger: ") + rec.strName);
    rec.nbRec = 0;
    m_refreshRequest = true;
}
