// Login, logout, rights, the user administration tab and the user-folder backup.
#include "mainwindow.h"

#include "appinfo.h"
#include "audittext.h"
#include "cfile.h"
#include "clock.h"
#include "ckpod.h"
#include "ccalreport.h"
#include "cmainapp.h"
#include "cproduction.h"
#include "cuseradmin.h"
#include "cuseradminnewpass.h"
#include "cuseradminpass.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "loggerwritescope.h"
#include "nestedevents.h"
#include "privatefolder.h"
#include "programend.h"
#include "savefailure.h"
#include "savefailuretext.h"
#include "settingstruct.h"
#include "ui_mainwindow.h"
#include "usertabstore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTimer>

namespace {
const QString kAdmin = QStringLiteral("admin");
const QString kNewUser = QStringLiteral("New User");
constexpr int kMessageMax = 512;

// Ends the program from the event loop, also when it has not started yet, and says
// why on stderr.
void endProgram(const QString& why, int status)
{
    ProgramEnd::Request(why, status);
}
}  // namespace

// ---- login and logout ----

bool MainWindow::UserAdminLogin()
{
    CUserAdmin* ua = mainApp->userAdmin;
    hide();
    if (!ua->folderRefused.isEmpty()) {
        SayUserFolderRefused();
        return false;
    }
    if (!ua->unreadableFile.isEmpty()) {
        SayUsersFileRefused();
        return false;
    }
    if (!ua->folderSaid) {
        // Said once, before anything is typed that could not be stored.
        ua->folderSaid = true;
        SayUserFolderProblems();
    }
    if (ua->creationPending && !CreateUsersFileAsked())
        return false;
    QString keptAtLogin;
    const int index = LoginAttempts(&keptAtLogin);
    if (index == -1)
        return false;
    EnterSession(index, keptAtLogin);
    return true;
}

void MainWindow::SayUserFolderRefused()
{
    CUserAdmin* ua = mainApp->userAdmin;
    // Nothing was read or written there: the way out is in the refusal, and where the
    // Remote path is set, for a person who cannot log in to change it.
    QMessageBox box(QMessageBox::Critical, appinfo::title(),
                    ua->folderRefused + QLatin1Char('\n') +
                        tr("The program ends. The Remote path is the setting filePathUA in %1 "
                           "(modeRemoteFilePathUA=0 there takes this account's own user folder instead).")
                            .arg(QDir::toNativeSeparators(CFile::NativeSettingsPath())),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    endProgram(QStringLiteral("the user folder %1 is refused (said in a box)").arg(ua->userFolder), 1);
}

void MainWindow::SayUserFolderProblems()
{
    CUserAdmin* ua = mainApp->userAdmin;
    const QFileInfo folder(ua->userFolder);
    // A folder the start could not make the user's own says why (PrivateFolder::make).
    QString problem = PrivateFolder::refusal(ua->userFolder);
    if (!problem.isEmpty()) {
        problem += QLatin1Char('\n') + tr("Users, passwords and the audit trail cannot be stored there.");
    } else if (folder.exists() && !folder.isDir())
        problem = tr("The user folder %1 is a file, not a folder: users, passwords and the audit trail cannot be "
                     "stored.").arg(ua->userFolder);
    else if (folder.isDir() && !folder.isWritable())
        problem = tr("The user folder %1 cannot be written: users, passwords and the audit trail cannot be "
                     "stored.").arg(ua->userFolder);
    // A spool folder refused (a link in its place) keeps no entry the trail cannot take.
    const QString spool = AuditSpool::refusal();
    if (!spool.isEmpty())
        problem += (problem.isEmpty() ? QString() : QStringLiteral("\n")) + spool;
    if (!problem.isEmpty())
        QMessageBox::warning(nullptr, appinfo::title(), problem);
}

bool MainWindow::CreateUsersFileAsked()
{
    CUserAdmin* ua = mainApp->userAdmin;
    const auto answer = QMessageBox::question(
        nullptr, appinfo::title(),
        tr("There is no users file %1.\nCreate it with the built-in administrator?").arg(ua->usersFilePath),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        endProgram(QStringLiteral("there is no users file %1 and the user chose not to create it").arg(ua->usersFilePath), 0);
        return false;
    }
    ua->creationPending = false;
    if (ua->CreateUsersFile())
        return true;
    // The door's reason, with its way out (whose lock stands there, whom to ask).
    const QString why = SaveFailureText::reason(ua->usersFilePath);
    QMessageBox box(QMessageBox::Critical, appinfo::title(),
                    tr("The users file %1 cannot be written. The program ends.").arg(ua->usersFilePath) +
                        (why.isEmpty() ? QString() : QLatin1Char('\n') + why),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    endProgram(QStringLiteral("the users file %1 cannot be written (said in a box)").arg(ua->usersFilePath), 1);
    return false;
}

void MainWindow::SayUsersFileRefused()
{
    CUserAdmin* ua = mainApp->userAdmin;
    const QString file = QDir::toNativeSeparators(ua->unreadableFile);
    // The way out is said, with the commands: the program cannot restore a backup while
    // nobody can log in.
#ifdef Q_OS_WIN
    auto quoted = [](const QString& path) { return QLatin1Char('"') + path + QLatin1Char('"'); };
    const QString commands = QStringLiteral("move ") + quoted(file) + QLatin1Char(' ') + quoted(file + ".refused") +
                             QStringLiteral("\ncopy ") + quoted(QLatin1Char('<') + tr("backup folder") + ">\\ua.bin") +
                             QLatin1Char(' ') + quoted(file);
#else
    auto quoted = [](QString path) { return QLatin1Char('\'') + path.replace("'", "'\\''") + QLatin1Char('\''); };
    const QString commands = QStringLiteral("mv ") + quoted(file) + QLatin1Char(' ') + quoted(file + ".refused") +
                             QStringLiteral("\ncp ") + quoted(QLatin1Char('<') + tr("backup folder") + ">/ua.bin") +
                             QLatin1Char(' ') + quoted(file);
#endif
    QMessageBox box(QMessageBox::Critical, appinfo::title(),
                    tr("The users file %1 is not taken. It is left as it is and the program ends.").arg(file) +
                        (ua->unreadableWhy.isEmpty() ? QString() : QLatin1Char('\n') + ua->unreadableWhy) +
                        QStringLiteral("\n\n") +
                        tr("To start again, put the users file of a backup in its place by hand: move this file "
                           "aside (keep it for whoever looks into it) and copy the file \"ua.bin\" of a backup "
                           "folder of the user folder to %1, for example:")
                            .arg(file) +
                        QStringLiteral("\n\n") + commands + QStringLiteral("\n\n") +
                        tr("Without a backup, move the file aside alone: the next start makes a users file with "
                           "the built-in administrator alone (an empty password), and says so in the audit trail."),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    // The commands can be copied from it.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
    endProgram(QStringLiteral("the users file %1 cannot be read (said in a box)").arg(ua->unreadableFile), 1);
}

int MainWindow::LoginAttempts(QString* keptAtLogin)
{
    CUserAdmin* ua = mainApp->userAdmin;
    int index = -1;
    // A session that another window's change ended says why in the first box.
    QString notice = ua->sessionEndNotice;
    ua->sessionEndNotice.clear();
    // The name of the last attempt: its wait is the one shown, whatever is typed next. An
    // attempt made while its wait ran is kept, and checked once the wait is over.
    QString tried, heldName, heldPassword;
    while (index == -1) {
        QString name, password;
        {
            CUserAdminPass dialog(nullptr);
            // The field takes no more than a user name holds, so that no long text
            // typed into it reaches the audit trail; a longer name on record still fits.
            int longest = CUserAdmin::kUserNameMax;
            for (const userAdminStruct& r : ua->activeUsers)
                longest = qMax(longest, r.userName.size());
            dialog.SetNameLimit(longest);
            // The wait shown is the one of the name last tried, never of the name in the
            // field: the box tells nobody which names are users. Failures at one name
            // slow no other.
            dialog.SetNotice(notice, [ua, tried] { return tried.isEmpty() ? QDateTime() : ua->NextLoginAt(tried); });
            if (!heldName.isEmpty())
                dialog.HoldAttempt(heldName, heldPassword);
            heldName.clear();
            heldPassword.clear();
            if (dialog.exec() != QDialog::Accepted) {
                endProgram(QStringLiteral("the login was cancelled (its Close button, Escape or the window's close)"), 0);
                return -1;
            }
            name = dialog.userName;
            password = dialog.password;
        }
        // Failed attempts are said, counted, written down and slowed down; one refused
        // unchecked (its wait runs) is checked once the wait is over; an account that may
        // not log in now (inactive, expired) is said as such to whoever typed its password.
        bool checked = false;
        QString why, barred;
        index = ua->TryLogin(name, password, &checked, &why, &barred);
        tried = name;
        if (checked)
            notice = index != -1 ? QString() : !barred.isEmpty() ? barred : tr("Unknown user name or wrong password.");
        else if (!why.isEmpty())
            notice = why;
        else if (index == -1) {
            heldName = name;
            heldPassword = password;
        }
        // Counts the user folder cannot keep are kept on this computer: said once.
        const QString kept = ua->TakeFailuresNotice();
        if (!kept.isEmpty() && index == -1)
            notice += (notice.isEmpty() ? QString() : QStringLiteral("\n")) + kept;
        else if (!kept.isEmpty())
            *keptAtLogin = kept;
        if (index == -1)
            continue;
        const userAdminStruct& r = ua->activeUsers.at(index);
        const bool mustSet = r.userName == kAdmin && r.password.isEmpty();
        const bool due = !r.passwordRenewal.isValid() || !(r.passwordRenewal > Clock::now().date());
        if ((mustSet || due) && !RenewPassword(index))
            index = -1;
        // The lists are the file's after the renewal was stored: the user by name.
        else if (mustSet || due)
            index = ua->IndexOfUserName(name) < ua->activeUsers.size() ? ua->IndexOfUserName(name) : -1;
    }
    return index;
}

void MainWindow::EnterSession(int index, const QString& keptAtLogin)
{
    CUserAdmin* ua = mainApp->userAdmin;
    ua->SetLoggedUser(index);
    m_timeZoneReminded = false;
    if (!mainApp->production->MayRun())
        mainApp->production->Disable();
    setWindowTitle(tr("%1 %2 User: %3 (#%4)")
                       .arg(appinfo::kName, appinfo::kVersion, ua->LoggedUserName())
                       .arg(ua->LoggedUserNumber()));
    ui->m_tabWidget->setTabEnabled(ui->m_tabWidget->indexOf(ui->m_tabUserAdmin), ua->IsCurrentUserAdmin());
    const QDate today = Clock::now().date();
    {
        // Today is shown below; the program's own setting reads nothing.
        const QSignalBlocker quiet(ui->m_dateEditUserAdminDate);
        ui->m_dateEditUserAdminDate->setDateTime(Clock::now());
    }
    ua->UpdateTimeOut();
    UpdateUserAdminAudit(today);
    ua->AddMessageInAuditTrail(QStringLiteral("Login"));
    UpdateUserAdminAudit(today);
    UpdateControls();
    // The login read the users file again: the tab shows its users, the same one selected.
    QListWidget* list = ui->m_listWidgetUserAdminList;
    const QString selected = list->currentItem() ? list->currentItem()->text() : QString();
    UpdateUAList();
    list->setCurrentRow(selected.isEmpty() ? -1 : ua->IndexOfUserName(selected));
    UpdateUAControls();
    on_m_listWidgetUserAdminList_itemSelectionChanged();
    show();
    SayAccountBreaks();
    if (!keptAtLogin.isEmpty())
        ShowMessage(keptAtLogin, 30);
    if (m_productionEndedByLogout) {
        m_productionEndedByLogout = false;
        // The template tab says "Select a Template"; this says why.
        ShowMessage(tr("Production was switched off at the logout."), 30);
    }
}

void MainWindow::SayAccountBreaks()
{
    CUserAdmin* ua = mainApp->userAdmin;
    if (ua->accountBreaks.isEmpty() || !ua->IsCurrentUserAdmin())
        return;
    // Said to the administrator, who can mend them, and on the record at each such login.
    ua->AddMessageInAuditTrail(QStringLiteral("Accounts that break the rules of this version, said to the "
                                              "administrator: ") +
                               ua->BreaksText(50).replace(QLatin1Char('\n'), QStringLiteral("; ")));
    UpdateUserAdminAudit(Clock::now().date());
    QMessageBox box(QMessageBox::Warning, appinfo::title(),
                    tr("The users file holds accounts that break the rules of this version (an older version "
                       "stored them). They work as before. Mend them on the User / Admin tab: give another "
                       "name, or remove the account; a change that keeps or gives a name that breaks a rule "
                       "is not stored.") +
                        QStringLiteral("\n\n") + ua->BreaksText(),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool MainWindow::RenewPassword(int index)
{
    CUserAdmin* ua = mainApp->userAdmin;
    for (;;) {
        QString result;
        {
            const userAdminStruct& r = ua->activeUsers.at(index);
            CUserAdminNewPass dialog(this, r.userName, r.password, r.previousPassword);
            if (dialog.exec() != QDialog::Accepted)
                return false;
            result = dialog.result;
        }
        // Nobody gets in with a password the rule does not take.
        if (!CUserAdmin::CheckPasswordStyle(result))
            continue;
        ua->SetPassword(index, result);
        ua->activeUsers[index].passwordRenewal = Clock::now().date().addDays(365);
        // One act on the record, before the login completes: its entry names the user
        // who renewed, whose login this is. A password that is not stored is not one to
        // log in with: the login asks again.
        if (!StoreAsAct(ua, ua->AuditUserName(index))) {
            SayUsersNotStored(ua, nullptr);
            return false;
        }
        UpdateUserAdminAudit(Clock::now().date());
        return true;
    }
}

void MainWindow::ServeLogoutRequest()
{
    CUserAdmin* ua = mainApp->userAdmin;
    if (!ua->logoutRequest)
        return;
    // The session ends at the top of the event loop, never inside an action: its
    // dialogs and menus close as cancelled first, and the logout waits for the ticks
    // after, once every one of them has returned and no action runs events any more
    // (a logger write under the progress bar), and no logger write holds the
    // recordings. Meanwhile the user has no rights left.
    if (CloseSessionWindows() || NestedEventScope::Depth() > 0 || LoggerWriteScope::Running())
        return;
    // Nothing the user added goes with the session unsaid, and the session's own entries
    // come before its logout's. What was kept is said in the next login box, to the person
    // whose session it was, not in the status bar of whoever logs in next.
    const QStringList kept = EndKeepingAdditions();
    if (m_logoutAsked)
        ua->AddMessageInAuditTrail(QStringLiteral("Logout"));
    if (ua->autoLogout)
        ua->AddMessageInAuditTrail(QStringLiteral("Auto Logout"));
    m_logoutAsked = false;
    if (!kept.isEmpty()) {
        QStringList notice = kept;
        if (!ua->sessionEndNotice.isEmpty())
            notice.prepend(ua->sessionEndNotice);
        ua->sessionEndNotice = notice.join(QLatin1Char('\n'));
    }
    // Nothing the session asked of the server acts after it: the requests on their way
    // are ended and their replies dropped, and the sequences waiting for them stop.
    mainApp->EndServerSession();
    m_calState = 0;
    m_calDatesCountdown = 0;
    m_calDatesConfigureRequest = false;
    mainApp->calReport->autoState = 0;
    ui->m_pushButtonCalRepAuto->setChecked(false);
    CloseAllRecordings();
    // Nothing of the session stays in the status bar for the next person.
    ShowMessage(QString(), 0);
    // The session's display choices that were not to be kept end with it.
    if (mainApp->file->DisplayHeld()) {
        mainApp->file->ReleaseDisplay(&mainApp->setting);
        UpdateDeviceList();
    }
    ua->loggedUser = -1;
    // Production does not outlive the user who switched it on, and the template tab
    // does not show a selection that production no longer runs.
    const settingStruct& s = mainApp->setting;
    m_productionEndedByLogout = (s.prodStatus & ProdEnable) || mainApp->templateIndex != -1;
    mainApp->production->Disable();
    ui->m_checkBoxTemplateButtonAdmin->setChecked(false);
    UpdateTemplateButton(-1);
    // Cleared before the login runs: the timer keeps firing under its dialog.
    ua->logoutRequest = false;
    ua->autoLogout = false;
    UserAdminLogin();
}

bool MainWindow::CloseSessionWindows()
{
    bool closed = false;
    // Menus, then the modal dialogs from the innermost out: each one's exec() returns
    // as cancelled once this tick is over.
    for (int guard = 0; guard < 64; ++guard) {
        QWidget* open = QApplication::activePopupWidget();
        if (!open)
            open = QApplication::activeModalWidget();
        if (!open)
            break;
        CloseAsCancelled(open);
        closed = true;
    }
    // Dialogs shown without exec().
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != this && qobject_cast<QDialog*>(w) && w->isVisible()) {
            CloseAsCancelled(w);
            closed = true;
        }
    }
    return closed;
}

void MainWindow::CloseAsCancelled(QWidget* window)
{
    // A message box answers with its cancelling button, as its caller reads a cancel.
    if (auto* box = qobject_cast<QMessageBox*>(window)) {
        QAbstractButton* cancel = box->escapeButton();
        for (QAbstractButton* button : box->buttons()) {
            const QMessageBox::ButtonRole role = box->buttonRole(button);
            if (!cancel && (role == QMessageBox::RejectRole || role == QMessageBox::NoRole))
                cancel = button;
        }
        if (cancel && cancel->isEnabled()) {
            cancel->click();
            if (!box->isVisible())
                return;
        }
    }
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else
        window->close();
}

void MainWindow::on_m_actionUserAdminLogout_triggered()
{
    // Written by the logout itself, after what the session keeps.
    m_logoutAsked = true;
    mainApp->userAdmin->logoutRequest = true;
}

bool MainWindow::MaySave() const
{
    // Configure without view or download does not save.
    CUserAdmin* ua = mainApp->userAdmin;
    return ua->IsCurrentUserAllowForView() || ua->IsCurrentUserAllowForDownload();
}

bool MainWindow::MayExport() const
{
    CUserAdmin* ua = mainApp->userAdmin;
    const bool v = ua->IsCurrentUserAllowForView();
    const bool d = ua->IsCurrentUserAllowForDownload();
    const bool c = ua->IsCurrentUserAllowForConfigure();
    return ua->IsCurrentUserAdmin() || d || (v && !c);
}

bool MainWindow::Allowed(bool allowed, const QString& act, const QString& said)
{
    if (allowed)
        return true;
    const CUserAdmin* ua = mainApp->userAdmin;
    if (ua->logoutRequest || ua->loggedUser == -1)
        return false;
    ShowMessage(said.isEmpty() ? tr("Refused: the rights of your account do not allow this.") : said, 10);
    AddStrInAuditTrail(act + QStringLiteral(" refused"));
    return false;
}

bool MainWindow::Allowed(quint16 right, const QString& act) { return Allowed(mainApp->userAdmin->CheckRight(right), act); }

void MainWindow::RightsChangedElsewhere()
{
    // The user tab at once (it leaves the screen with the right); the rest at the
    // dispatcher's next run, never inside the act that read the file.
    ui->m_tabWidget->setTabEnabled(ui->m_tabWidget->indexOf(ui->m_tabUserAdmin), mainApp->userAdmin->IsCurrentUserAdmin());
    m_refreshRequest = true;
}

void MainWindow::ApplyUserRights()
{
    CUserAdmin* ua = mainApp->userAdmin;
    const bool a = ua->IsCurrentUserAdmin();
    ui->m_actionUserAdminLogout->setVisible(true);
    ui->m_actionUserAdminBackup->setVisible(a);
    ui->m_actionUserAdminRestore->setVisible(a);
    // Nobody logged in (the login is running): the controls keep their state.
    if (ua->loggedUser == -1)
        return;
    const bool v = ua->IsCurrentUserAllowForView();
    const bool c = ua->IsCurrentUserAllowForConfigure();

    const QList<QAction*> exports = {ui->m_actionSaveTextFile, ui->m_actionSaveExcelFile, ui->m_actionSavePdfFile};
    for (QAction* action : {ui->m_actionCloseCurrentFile, ui->m_actionCloseAllFiles, ui->m_actionProgramLogger,
                            ui->m_actionOpen, ui->m_actionSaveTextFile, ui->m_actionSaveExcelFile,
                            ui->m_actionSavePdfFile, ui->m_actionLoadTemplate, ui->m_actionPreferences})
        action->setEnabled(true);
    ui->m_pushButtonConfigureLogger->setEnabled(true);
    ui->m_pushButtonStartStopLogger->setEnabled(true);

    const bool mayExport = MayExport();
    for (QAction* action : exports)
        action->setEnabled(mayExport);
    if (!c) {
        ui->m_actionProgramLogger->setEnabled(false);
        ui->m_pushButtonConfigureLogger->setEnabled(false);
        ui->m_pushButtonStartStopLogger->setEnabled(false);
        ui->m_actionLoadTemplate->setEnabled(false);
    }
    if (!v) {
        for (QAction* action : {ui->m_actionCloseCurrentFile, ui->m_actionCloseAllFiles, ui->m_actionOpen})
            action->setEnabled(false);
    }
    if (!MaySave()) {
        ui->m_actionSave->setEnabled(false);
        ui->m_actionSave_As->setEnabled(false);
    }
    ui->m_actionPreferences->setEnabled(a);

    // The other controls that write to a logger need the configure right too.
    if (!c)
        ui->m_actionFirmware->setEnabled(false);
    ui->m_pushButtonCalSet->setEnabled(c);
    ui->m_pushButtonCalClear->setEnabled(c);
    ui->m_pushButtonConfPassword->setEnabled(c);
    // The certificate modes of every recording are a calibration act.
    for (QAction* action : {ui->m_actionSetAllCalibrationAdjust, ui->m_actionResetAllCalibrationAdjust,
                            ui->m_actionSetAllFirstCalibration, ui->m_actionResetAllFirstCalibration,
                            ui->m_actionSetAllAsFound, ui->m_actionResetAllAsFound, ui->m_actionSetAllAsLeft,
                            ui->m_actionResetAllAsLeft})
        action->setEnabled(c);
    // The merge writes recordings, and its folders are the calibration's settings.
    ui->m_tabWidgetCalibration->setTabEnabled(ui->m_tabWidgetCalibration->indexOf(ui->m_tabMerge), c);
    ui->m_checkBoxProdStressTestEnable->setEnabled(c);
    if (!m_templateButtonsFound) {
        for (QPushButton* button : ui->m_tabTemplate->findChildren<QPushButton*>(QRegularExpression("^m_pushButtonTemplate_\\d+$")))
            m_templateButtons.append(button);
        m_templateButtonsFound = true;
    }
    for (QPushButton* button : qAsConst(m_templateButtons))
        if (button)
            button->setEnabled(c);
}

// ---- audit trail ----

void MainWindow::AddStrInAuditTrail(const QString& message)
{
    mainApp->userAdmin->AddMessageInAuditTrail(message);
    UpdateUserAdminAudit(Clock::now().date());
}

void MainWindow::AuditTrailFailed(const QString& path)
{
    // Said as it is: kept on disk in the spool, or (the spool refused too) only until the end.
    QString text = mainApp->userAdmin->UnkeptAuditCount() == 0
                       ? tr("The audit trail cannot be written to %1. Its entries are kept and written as soon as it "
                            "can be.").arg(path)
                       : tr("The audit trail cannot be written to %1, nor can its entries be kept on disk: they are "
                            "lost if the program ends before it can be written.").arg(path);
    const SaveFailure::Cause cause = SaveFailure::of(path);
    if (cause.reason == SaveFailure::Refused)
        text += QLatin1Char(' ') + cause.systemText;
    // Why they are not kept: the spool's folder refused (a link in its place).
    const QString spool = AuditSpool::refusal();
    if (!spool.isEmpty())
        text += QLatin1Char(' ') + spool;
    ShowMessage(text, 10);
}

void MainWindow::ShowAuditHeld(int count)
{
    m_auditHeldLabel->setVisible(count > 0);
    m_auditHeldLabel->setText(count < AuditSpool::kMaxEntries
                                  ? tr("Audit trail entries waiting to be written: %1").arg(count)
                                  : tr("Audit trail entries waiting to be written: %1 (no more can be kept on disk)")
                                        .arg(count));
}

void MainWindow::UpdateUserAdminAudit(const QDate& date)
{
    // The view follows the day while its tab is in front; it catches up when shown.
    m_auditDate = date;
    m_auditBehind = ui->m_tabWidget->currentWidget() != ui->m_tabUserAdmin;
    if (m_auditBehind)
        return;
    QPlainTextEdit* view = ui->m_plainTextEditUserAdminAudit;
    QString text, refused;
    // A line never wraps: the rest of a long one would start where a header does.
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The entries added to the day shown are appended; anything else shows the day
    // again whole.
    const AuditFollower::Result read = m_auditFollower.Read(mainApp->userAdmin->AuditFilePath(date), &text, &refused);
    text = AuditText::visible(text);
    if (read == AuditFollower::Whole) {
        view->setPlainText(text);
    } else if (!text.isEmpty()) {
        // What the user reads cannot be undone: no undo history grows with the day.
        view->document()->setUndoRedoEnabled(false);
        QTextCursor end(view->document());
        end.movePosition(QTextCursor::End);
        end.insertText(text);
    }
    view->ensureCursorVisible();
    view->setCenterOnScroll(true);
    QScrollBar* bar = view->verticalScrollBar();
    // Centred on scroll, the bar reaches the last line: ten lines short of it the view
    // shows the day's end. A day that fits in the view is shown whole from its first
    // entry: scrolled, it hid its first entries under a bar that looked at its top.
    const int lines = view->viewport()->height() / qMax(1, view->fontMetrics().lineSpacing());
    bar->setValue(view->document()->lineCount() <= lines ? 0 : bar->maximum() - 10);
    if (!refused.isEmpty())
        ShowMessage(refused, 10);
    // The end of a file still growing is shown once it has stopped.
    if (m_auditFollower.HoldsBack() && !m_auditEndAwaited) {
        m_auditEndAwaited = true;
        QTimer::singleShot(int(AuditText::kGrainNs / 1000000) + 100, this, [this] {
            m_auditEndAwaited = false;
            UpdateUserAdminAudit(m_auditDate);
        });
    }
}

void MainWindow::on_m_dateEditUserAdminDate_dateTimeChanged(const QDateTime& dateTime)
{
    // The trail of a day is read by an administrator only.
    if (!Allowed(UserAdminFlagAdmin, QStringLiteral("Audit view")))
        return;
    UpdateUserAdminAudit(dateTime.date());
}

void MainWindow::on_m_plainTextEditUserAdminMessage_textChanged()
{
    QPlainTextEdit* box = ui->m_plainTextEditUserAdminMessage;
    ui->m_pushButtonUserAdminAddAuditMessage->setEnabled(!box->toPlainText().isEmpty());
    if (m_messageTrimming || box->toPlainText().size() <= kMessageMax)
        return;
    // A character typed into a full box is dropped; a long paste loses its end.
    m_messageTrimming = true;
    QTextCursor cursor = box->textCursor();
    while (box->toPlainText().size() > kMessageMax) {
        if (cursor.atStart())
            cursor.movePosition(QTextCursor::End);
        cursor.deletePreviousChar();
    }
    box->setTextCursor(cursor);
    m_messageTrimming = false;
}

void MainWindow::on_m_pushButtonUserAdminAddAuditMessage_clicked()
{
    if (!Allowed(UserAdminFlagAdmin, QStringLiteral("Add message")))
        return;
    mainApp->userAdmin->AddMessageInAuditTrail(QStringLiteral("Message: ") +
                                               ui->m_plainTextEditUserAdminMessage->toPlainText());
    UpdateUserAdminAudit(Clock::now().date());
    ui->m_plainTextEditUserAdminMessage->clear();
}

// ---- backup and restore of the user folder ----

bool MainWindow::MayHandleUserFolder()
{
    return Allowed(mainApp->userAdmin->IsCurrentUserAdmin(), QStringLiteral("Backup or Restore"),
                   tr("Only an administrator can back up or restore the user folder."));
}

void MainWindow::on_m_actionUserAdminBackup_triggered()
{
    if (!MayHandleUserFolder())
        return;
    mainApp->GetSystemNetworkInterface();
    mainApp->userAdmin->AddMessageInAuditTrail(QStringLiteral("Backup Audit Trail: (MAC:") +
                                               mainApp->networkMacAddress + QStringLiteral(")"));
    UpdateUserAdminAudit(Clock::now().date());
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("%1 Backup Destination Path").arg(appinfo::kName), QString(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // Asked again after the folder dialog, for the user logged in now.
    if (folder.isEmpty() || !MayHandleUserFolder())
        return;
    QString failed;
    if (mainApp->userAdmin->Backup(folder, &failed)) {
        QMessageBox::information(this, tr("%1 %2").arg(appinfo::kName, appinfo::kVersion),
                                 tr("Backup done.\n") + folder + tr("\nSuccess"));
    } else {
        // The copy that was not written is named, and why.
        QMessageBox box(QMessageBox::Warning, tr("%1 %2").arg(appinfo::kName, appinfo::kVersion),
                        failed.isEmpty() ? tr("Backup Failed.\nError")
                                         : tr("Backup Failed.\nError") + QLatin1Char('\n') + SaveFailureText::message(failed),
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}

void MainWindow::on_m_actionUserAdminRestore_triggered()
{
    if (!MayHandleUserFolder())
        return;
    mainApp->GetSystemNetworkInterface();
    mainApp->userAdmin->AddMessageInAuditTrail(QStringLiteral("Restore Audit Trail: (MAC:") +
                                               mainApp->networkMacAddress + QStringLiteral(")"));
    UpdateUserAdminAudit(Clock::now().date());
    const QString folder = QFileDialog::getExistingDirectory(this, tr("%1 Restore Path").arg(appinfo::kName), QString(),
                                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty()) {
        mainApp->userAdmin->AddMessageInAuditTrail(tr("Restore cancelled"));
        UpdateUserAdminAudit(Clock::now().date());
        return;
    }
    if (!MayHandleUserFolder())
        return;
    QStringList restored, kept;
    QString refusal;
    const bool done = mainApp->userAdmin->Restore(folder, &restored, &kept, &refusal);
    // The restore's own entry says what it did.
    UpdateUserAdminAudit(Clock::now().date());
    if (done) {
        // What was put back is named; audit files that hold more than the backup's
        // copies were not replaced: say so.
        const QString what =
            tr("Restored: %1").arg(restored.isEmpty() ? tr("nothing") : restored.join(QStringLiteral(", ")));
        const QString text = kept.isEmpty()
            ? tr("Restore done.\n") + folder + QLatin1Char('\n') + what + tr("\nSuccess\nRestart the Application...")
            : tr("Restore done.\n") + folder + QLatin1Char('\n') + what + QLatin1Char('\n')
                + tr("The audit trail holds more than the backup and was kept as it is: %1").arg(kept.join(QStringLiteral(", ")))
                + tr("\nRestart the Application...");
        // File names come from the backup folder: never markup.
        QMessageBox box(QMessageBox::Information, tr("%1 %2").arg(appinfo::kName, appinfo::kVersion), text,
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        ProgramEnd::SetCloseReason(QStringLiteral("a restore replaced the user folder's files; the program is "
                                                  "started again by hand (said in a box)"));
        close();
    } else {
        // A file of the backup that is no plain file or too large is named (plain text).
        QMessageBox box(QMessageBox::Warning, tr("%1 %2").arg(appinfo::kName, appinfo::kVersion),
                        tr("Restore Failed.\nError") + (refusal.isEmpty() ? QString() : QLatin1Char('\n') + refusal),
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}
