// The logger password of the configuration tab and the template tab's administrator
// password.
#include "mainwindow.h"

#include "appinfo.h"
#include "cfile.h"
#include "ckpod.h"
#include "cmainapp.h"
#include "configtab.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "cpass.h"
#include "cpassask.h"
#include "cuseradmin.h"
#include "passwordcheck.h"
#include "passwordhash.h"
#include "settingschange.h"
#include "simplecrypt.h"
#include "ui_mainwindow.h"

#include <QMessageBox>

void MainWindow::on_m_checkBoxTemplateButtonAdmin_clicked(bool checked)
{
    if (checked)
        AskTemplateAdminPassword();
    UpdateTemplateButton(mainApp->templateIndex);
}

void MainWindow::AskTemplateAdminPassword()
{
    settingStruct& s = mainApp->setting;
    if (!s.templateButtonPass.isEmpty() && !PasswordHash::isHash(s.templateButtonPass)) {
        // An older version kept it under the cipher: taken out once, then only its hash is kept.
        const QString clear = mainApp->crypt->decryptToString(s.templateButtonPass);
        if (!clear.isEmpty()) {
            s.templateButtonPass = PasswordHash::make(clear);
            mainApp->file->SaveSetting(&s);
        }
    }
    if (!s.templateButtonPass.isEmpty()) {
        const QString hash = s.templateButtonPass;
        PasswordCheck check(hash);
        CPassAsk ask(this, &check, true);
        // Guessed no faster than a login: the prompt's failures wait as the login's do.
        CUserAdmin* ua = mainApp->userAdmin;
        const QString prompt = QStringLiteral("template tab");
        ask.SetAttempts([ua, prompt] { return ua->NextPromptAt(prompt); }, [ua, prompt](QString* why) { return ua->BeginPromptAttempt(prompt, why); },
                        [ua, prompt] { ua->PromptSucceeded(prompt); });
        ask.exec();
        // A prompt closed by the end of the session opens nothing.
        if (!ask.valid || mainApp->userAdmin->logoutRequest) {
            ui->m_checkBoxTemplateButtonAdmin->setChecked(false);
            return;
        }
        // A hash of an older function is made again now that the password is known.
        if (PasswordHash::isOutdated(hash)) {
            s.templateButtonPass = PasswordHash::make(ask.Entry());
            mainApp->file->SaveSetting(&s);
        }
        return;
    }
    // The first password opens the tab's administration: only an administrator sets
    // it, and without one the tab stays out of administrator mode.
    if (!mainApp->userAdmin->IsCurrentUserAdmin()) {
        ui->m_checkBoxTemplateButtonAdmin->setChecked(false);
        ShowMessage(tr("Only an administrator can set the template password."), 10);
        return;
    }
    CPass pass(this, QString(), true);
    pass.exec();
    // Asked again after the dialog, for the user logged in now.
    if (pass.result.isEmpty() || !mainApp->userAdmin->IsCurrentUserAdmin()) {
        ui->m_checkBoxTemplateButtonAdmin->setChecked(false);
        return;
    }
    const settingStruct before = s;
    s.templateButtonPass = PasswordHash::make(pass.result);
    // A password that is not stored opens nothing.
    if (!StoreSettingsChange(this, before))
        ui->m_checkBoxTemplateButtonAdmin->setChecked(false);
}

void MainWindow::on_m_pushButtonConfPassword_clicked()
{
    // The logger's password is part of its next configuration: the configure right,
    // asked before the dialog and again after it for the user logged in then.
    const QString act = QStringLiteral("Logger password");
    if (!CanConfigure(act))
        return;
    // The recording the password is typed for (a guard that is null once it was closed).
    const bool forRecording = CurrentRecording() != nullptr;
    const RecordingRef ref = Recordings::at(mainApp->loggerList, mainApp->currentLogger);
    CPass pass(this, ui->m_lineEditConfPassword->text(), false);
    pass.exec();
    if (!pass.valid || mainApp->userAdmin->logoutRequest || !CanConfigure(act))
        return;
    // The password typed for one logger never goes to another made current meanwhile.
    if (forRecording && !RecordingAfterDialog(ref, true))
        return;
    // The image's field holds 16 coded bytes: a longer password (letters outside ASCII
    // take two or more) is refused rather than cut, so the logger holds the one typed.
    const int bytes = CMainApp::EncodePassword(pass.result).size();
    if (bytes > 16) {
        QMessageBox::warning(this, QStringLiteral("%1 %2").arg(appinfo::kName, appinfo::kVersion),
                             tr("The logger holds a password of at most 16 bytes: this one takes %1, as letters "
                                "beyond A to Z take two or more bytes each. The password was not changed.")
                                 .arg(bytes));
        return;
    }
    ui->m_lineEditConfPassword->setText(pass.result);
    const int index = mainApp->currentLogger;
    if (index >= 0 && index < mainApp->loggerList.size()) {
        // Only the image changes here; the logger gets it with the next configuration.
        loggerStruct& log = mainApp->loggerList[index];
        log.strPassword = pass.result;
        if (log.m_v7Mu)
            ConfigTab::storePassword(log.m_v7Mu->image.strPassword, pass.result);
        else if (log.m_v7Lcd)
            ConfigTab::storePassword(log.m_v7Lcd->image.strPassword, pass.result);
        else if (log.m_v7LcdMu)
            ConfigTab::storePassword(log.m_v7LcdMu->image.strPassword, pass.result);
        else if (log.m_kPod)
            ConfigTab::storePassword(log.m_kPod->image.strPassword, pass.result);
    }
    UpdateControls();
}
