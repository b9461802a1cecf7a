// The template tab's administrator password.
#include "mainwindow.h"

#include "cfile.h"
#include "cmainapp.h"
#include "cpass.h"
#include "cpassask.h"
#include "passwordhash.h"
#include "simplecrypt.h"
#include "ui_mainwindow.h"

void MainWindow::on_m_checkBoxTemplateButtonAdmin_clicked(bool checked)
{
    if (!checked)
        return;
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
        CPassAsk ask(this, [hash](const QString& typed) { return PasswordHash::verify(hash, typed); }, true);
        ask.exec();
        if (!ask.valid)
            ui->m_checkBoxTemplateButtonAdmin->setChecked(false);
        return;
    }
    CPass pass(this, QString(), true);
    pass.exec();
    if (!pass.result.isEmpty()) {
        s.templateButtonPass = PasswordHash::make(pass.result);
        mainApp->file->SaveSetting(&s);
    }
}
