/*
 * Edits a copy of a template button's caption and two paths. A slot puts the changed value into
 * the copy, tb, and UpdateControls then writes tb back to the fields, with a flag that stops those
 * writes from being taken for user input. The button passed in is only read, so the caller has to
 * fetch the result with GetTB.
 */
#include "ctemplatebutton.h"

#include "appinfo.h"
#include "ui_ctemplatebutton.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

CTemplateButton::CTemplateButton(QObject*, int buttonIndex, templateButtonStruct* button, settingStruct* settings)
    : QDialog(nullptr), index(buttonIndex), setting(settings), ui(new Ui::CTemplateButton)
{
    ui->setupUi(this);
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("%1 Admin %2 QLib:%3").arg(appinfo::kName, appinfo::kVersion, QString::fromLatin1(qVersion())));
    // Without a button the dialog opens on the default contents of tb.
    if (button) {
        tb.caption = button->caption;
        tb.pictureFile = button->pictureFile;
        tb.templateFile = button->templateFile;
    }
    UpdateControls();
}

CTemplateButton::~CTemplateButton() { delete ui; }

void CTemplateButton::UpdateControls()
{
    // setText emits textChanged, whose slot would otherwise call this method again from within
    // itself.
    updating = true;
    ui->m_labelTemplate->setText(tr("Template #%1").arg(index));
    // setText moves the cursor: only a changed text is put back while it is typed.
    if (ui->m_lineEditText->text() != tb.caption)
        ui->m_lineEditText->setText(tb.caption);
    ui->m_lineEditTextPicture->setText(tb.pictureFile);
    ui->m_lineEditTextTemplate->setText(tb.templateFile);
    updating = false;
}

templateButtonStruct CTemplateButton::GetTB()
{
    // Refreshes tb from the fields before returning it, so both hold the same values.
    tb.caption = ui->m_lineEditText->text();
    tb.pictureFile = ui->m_lineEditTextPicture->text();
    tb.templateFile = ui->m_lineEditTextTemplate->text();
    return tb;
}

QString CTemplateButton::StartFolder(const QString& current) const
{
    // Only the folder has to exist: the path of a deleted file still opens where it was. Failing
    // that, HomePath is tried, then the user's home directory.
    if (!current.isEmpty() && QFileInfo(current).absoluteDir().exists())
        return QFileInfo(current).absolutePath();
    if (setting && !setting->HomePath.isEmpty() && QDir(setting->HomePath).exists())
        return setting->HomePath;
    return QDir::homePath();
}

void CTemplateButton::on_m_pushButtonPicture_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("%1 File Open").arg(appinfo::kName),
                                                      StartFolder(tb.pictureFile), QStringLiteral("*.*"));
    // A cancelled file dialog returns an empty path, and the old one is kept.
    if (path.isEmpty())
        return;
    tb.pictureFile = path;
    UpdateControls();
}

void CTemplateButton::on_m_lineEditText_textChanged(const QString& text)
{
    if (updating)
        return;
    tb.caption = text;
    UpdateControls();
}

// Runs on Enter or when the field loses focus, so a half-typed path is not taken at each
// keystroke.
void CTemplateButton::on_m_lineEditTextPicture_editingFinished()
{
    if (updating)
        return;
    tb.pictureFile = ui->m_lineEditTextPicture->text();
    UpdateControls();
}

void CTemplateButton::on_m_pushButtonTemplate_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("%1 Template File Open").arg(appinfo::kName),
                                                      StartFolder(tb.templateFile),
                                                      tr("%1 (*%2);;").arg(appinfo::kName, QStringLiteral(".vtd")));
    if (path.isEmpty())
        return;
    tb.templateFile = path;
    UpdateControls();
}
