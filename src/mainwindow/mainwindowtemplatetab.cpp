// The template tab's buttons: a selected button runs production with its template.
#include "mainwindow.h"

#include "cfile.h"
#include "cmainapp.h"
#include "ctemplatebutton.h"
#include "cuseradmin.h"
#include "inputfile.h"
#include "settingschange.h"
#include "ui_mainwindow.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {
// Turns a click on one of the template buttons into production settings, and lets an administrator
// edit, enable or disable the selected button. A click goes through TemplateButtonClicked, which
// checks the right and the template file, to UpdateTemplateButton, which redraws the tab and
// switches production on or off. The selection lives in mainApp->templateIndex, zero-based with -1
// for none, and the three administrator actions read it from there. Each of them changes the
// record in the settings, stores the change against a copy taken beforehand, then calls
// UpdateTemplateButton again.
const int kTemplateButtons = 30;

// Options a template selection switches off: only configuring stays among the
// production steps that save files or check the logger.
const quint32 kClearedBySelection = 0x3FCFE;  // bits 1 to 7 and 10 to 17

struct TemplateModel {
    int type;
    const char* word;   // production's model word
    const char* shown;  // model in the ready text, null for "a logger"
};
// Looked up by type in UpdateTemplateButton. A type without a row falls back to the word "v7LcdMu"
// and the text for "a logger".
const TemplateModel kTemplateModels[] = {
    {0x11, "v7Lcd", "Solvan"},
    {0x10, "v7Mu", "v7Mu"},
    {0x21, "kPod", nullptr},
    {0x12, "v7LcdMu", "v7LcdMu"},
};

// A button's picture, read through the door of a file the user picked: QIcon would
// open the name by itself when painting. No icon when it cannot be read; a refusal
// goes to *refusal (the first one).
QIcon ButtonPicture(const QString& path, QString* refusal)
{
    QByteArray bytes;
    QString why;
    QPixmap picture;
    if (!InputFile::read(path, InputFile::Picture, &bytes, &why)) {
        if (refusal->isEmpty())
            *refusal = InputFile::refusal(path, why);
        return QIcon();
    }
    // Data that was read but is not a picture gives an empty icon without a refusal.
    return picture.loadFromData(bytes) ? QIcon(picture) : QIcon();
}
}  // namespace

// Widget names count from 1: index 0 finds m_pushButtonTemplate_1 and index 29 finds
// m_pushButtonTemplate_30. The result is null when no such widget exists.
QPushButton* MainWindow::TemplateButton(int index) const
{
    return findChild<QPushButton*>(QStringLiteral("m_pushButtonTemplate_%1").arg(index + 1));
}

QString MainWindow::TemplateSelectionRefusal(int n)
{
    const settingStruct& s = mainApp->setting;
    // The right is asked first, so a user without it gets this reason whatever the state of the
    // file.
    if (!mainApp->userAdmin->IsCurrentUserAllowForConfigure())
        return tr("Only a user allowed to configure loggers can select a template.");
    const QString file = n >= 0 && n < s.templateButtons.size() ? s.templateButtons.at(n).templateFile : QString();
    if (mainApp->GetTypeFromLoggerFile(file) == 0)
        return tr("The template file cannot be read: ") + file;
    return QString();
}

// Redraws the tab for button n, or for no selection with -1, and sets production to match. It asks
// TemplateSelectionRefusal itself, because the administrator actions call it without going through
// a click.
void MainWindow::UpdateTemplateButton(int n)
{
    m_templateUpdating = true;
    // Set before the template is checked, so a button with a refused template can still be edited.
    mainApp->templateIndex = n;
    settingStruct& s = mainApp->setting;
    const bool admin = ui->m_checkBoxTemplateButtonAdmin->isChecked();
    ui->m_pushButtonTemplateButtonEnable->setVisible(admin);
    ui->m_pushButtonTemplateButtonDisable->setVisible(admin);
    ui->m_pushButtonTemplateButtonEdit->setVisible(admin);
    ui->m_labelTemplateButtonInfo->setVisible(!admin);
    const bool selected = n >= 0 && n < s.templateButtons.size();
    const bool selectedEnabled = selected && s.templateButtons.at(n).enabled;
    ui->m_pushButtonTemplateButtonEnable->setEnabled(selected && !selectedEnabled);
    ui->m_pushButtonTemplateButtonDisable->setEnabled(selectedEnabled);
    ui->m_pushButtonTemplateButtonEdit->setEnabled(selected);

    QString pictureRefusal;
    for (int i = 0; i < kTemplateButtons; ++i) {
        QPushButton* button = TemplateButton(i);
        auto* label = findChild<QLabel*>(QStringLiteral("m_labelTemplateButton_%1").arg(i + 1));
        if (!button || !label)
            continue;
        // The list may be shorter than the row of buttons; a position past its end is drawn from a
        // default record.
        const templateButtonStruct record = i < s.templateButtons.size() ? s.templateButtons.at(i) : templateButtonStruct();
        // Checks button n and unchecks the others, which keeps the selection single; -1 unchecks
        // them all.
        button->setChecked(i == n);
        label->setTextFormat(Qt::PlainText);
        label->setText(record.caption);
        if (!record.pictureFile.isEmpty()) {
            button->setIconSize(QSize(80, 80));
            button->setIcon(record.enabled ? ButtonPicture(record.pictureFile, &pictureRefusal) : QIcon());
        }
        button->setVisible(admin || record.enabled);
        label->setStyleSheet(i == n ? QStringLiteral("color: rgb(200, 0, 0);font-weight: bold;") : QString());
        label->setEnabled(i == n);
    }

    // Said once after the loop, however many pictures were refused.
    if (!pictureRefusal.isEmpty())
        ShowMessage(pictureRefusal, 10);

    // A button selected only for editing (an unreadable template, or a user who may
    // not configure) leaves production off.
    const QString refusal = n != -1 ? TemplateSelectionRefusal(n) : QString();
    if (n != -1 && refusal.isEmpty()) {
        s.prodStatus |= ProdConfigure;
        s.prodTemplate = s.templateButtons.at(n).templateFile;
        const int type = mainApp->GetTypeFromLoggerFile(s.prodTemplate);
        const TemplateModel* model = nullptr;
        for (const TemplateModel& m : kTemplateModels) {
            if (m.type == type)
                model = &m;
        }
        s.prodDeviceName = QString::fromLatin1(model ? model->word : "v7LcdMu");
        // Clearing comes before setting, so both flags end up on even where the mask covers them.
        // Bits outside the mask survive: low bits 0x3FFFF become 0x301 before the two flags are
        // added.
        s.prodStatus = (s.prodStatus & ~kClearedBySelection) | ProdEnable | ProdConfigure;
        UpdateControls();
        // Type 0x11 reads "Connect a Solvan...", while 0x21 has a row but no shown name and reads
        // "Connect a logger...".
        ui->m_labelTemplateButtonInfo->setText(model && model->shown
                                                   ? tr("Ready: Connect a %1...").arg(QString::fromLatin1(model->shown))
                                                   : tr("Ready: Connect a logger..."));
    } else {
        // Only the enable flag goes; the template and device name of the last selection stay in
        // the settings.
        if (s.prodStatus & ProdEnable) {
            s.prodStatus &= ~quint32(ProdEnable);
            UpdateControls();
        }
        ui->m_labelTemplateButtonInfo->setText(tr("Select a Template"));
    }
    m_templateUpdating = false;
}

void MainWindow::TemplateButtonClicked(int n)
{
    // A click delivered while UpdateTemplateButton is still at work must not start a second
    // selection inside it.
    if (m_templateUpdating)
        return;
    QPushButton* button = TemplateButton(n);
    if (!button)
        return;
    // The button has already toggled when clicked arrives, so unchecked here means the selected
    // button was clicked again: that deselects it.
    if (!button->isChecked()) {
        UpdateTemplateButton(-1);
        return;
    }
    const QString refusal = TemplateSelectionRefusal(n);
    if (!refusal.isEmpty()) {
        // A refusal by the right is written down as well as said.
        if (Allowed(mainApp->userAdmin->IsCurrentUserAllowForConfigure(), QStringLiteral("Template selection"), refusal))
            ShowMessage(refusal, 10);
        // An administrator selects an empty or unreadable button to edit it.
        if (!ui->m_checkBoxTemplateButtonAdmin->isChecked()) {
            // Takes back the toggle the click made. templateIndex is untouched, so an earlier
            // selection and its production settings remain.
            m_templateUpdating = true;
            button->setChecked(false);
            m_templateUpdating = false;
            return;
        }
    }
    UpdateTemplateButton(n);
}

// Call once, when the widgets exist: a second call would connect again and run the handler twice
// for each click.
void MainWindow::ConnectTemplateButtons()
{
    for (int n = 0; n < kTemplateButtons; ++n)
        connect(TemplateButton(n), &QPushButton::clicked, this, [this, n] { TemplateButtonClicked(n); });
}

void MainWindow::on_m_pushButtonTemplateButtonEdit_clicked()
{
    settingStruct& s = mainApp->setting;
    const int n = mainApp->templateIndex;
    if (n < 0 || n >= s.templateButtons.size() || !CanConfigure(QStringLiteral("Template Edit")))
        return;
    CTemplateButton dialog(this, n, &s.templateButtons[n], &s);
    // An accepted edit is dropped too when a logout was requested while the dialog was open.
    if (dialog.exec() != QDialog::Accepted || mainApp->userAdmin->logoutRequest)
        return;
    // Asked when the edit is stored: the right may have gone while the dialog was open.
    if (!CanConfigure(QStringLiteral("Template Edit")))
        return;
    // Copied after the dialog has closed and before the record changes, so the difference between
    // the copy and the settings is this edit alone.
    const settingStruct before = s;
    const templateButtonStruct edited = dialog.GetTB();
    templateButtonStruct& record = s.templateButtons[n];
    record.caption = edited.caption;
    record.pictureFile = edited.pictureFile;
    record.templateFile = edited.templateFile;
    // Storing an edit also enables the button, which makes it visible outside administrator mode.
    record.enabled = 1;
    StoreSettingsChange(this, before);
    UpdateTemplateButton(n);
}

void MainWindow::on_m_pushButtonTemplateButtonEnable_clicked()
{
    settingStruct& s = mainApp->setting;
    const int n = mainApp->templateIndex;
    if (n < 0 || n >= s.templateButtons.size() || !CanConfigure(QStringLiteral("Template Enable")))
        return;
    const settingStruct before = s;
    s.templateButtons[n].enabled = 1;
    StoreSettingsChange(this, before);
    UpdateTemplateButton(n);
}

void MainWindow::on_m_pushButtonTemplateButtonDisable_clicked()
{
    settingStruct& s = mainApp->setting;
    const int n = mainApp->templateIndex;
    if (n < 0 || n >= s.templateButtons.size() || !CanConfigure(QStringLiteral("Template Disable")))
        return;
    const settingStruct before = s;
    // The whole record is replaced, not just its flag: caption, picture and template file go with
    // it, and enabling the button later does not bring them back.
    s.templateButtons[n] = templateButtonStruct();
    StoreSettingsChange(this, before);
    UpdateTemplateButton(n);
}
