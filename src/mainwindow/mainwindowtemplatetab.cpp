// The template tab's buttons: a selected button runs production with its template.
#include "mainwindow.h"

#include "cmainapp.h"
#include "ui_mainwindow.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {
const int kTemplateButtons = 30;

// Options a template selection switches off: only configuring stays among the
// production steps that save files or check the logger.
const quint32 kClearedBySelection = 0x3FCFE;  // bits 1 to 7 and 10 to 17
}  // namespace

void MainWindow::UpdateTemplateButton(int n)
{
    m_templateUpdating = true;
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

    for (int i = 0; i < kTemplateButtons; ++i) {
        auto* button = findChild<QPushButton*>(QStringLiteral("m_pushButtonTemplate_%1").arg(i + 1));
        auto* label = findChild<QLabel*>(QStringLiteral("m_labelTemplateButton_%1").arg(i + 1));
        if (!button || !label)
            continue;
        const templateButtonStruct record = i < s.templateButtons.size() ? s.templateButtons.at(i) : templateButtonStruct();
        button->setChecked(i == n);
        label->setText(record.caption);
        if (!record.pictureFile.isEmpty()) {
            button->setIconSize(QSize(80, 80));
            button->setIcon(record.enabled ? QIcon(record.pictureFile) : QIcon());
        }
        button->setVisible(admin || record.enabled);
        label->setStyleSheet(i == n ? QStringLiteral("color: rgb(200, 0, 0);font-weight: bold;") : QString());
        label->setEnabled(i == n);
    }

    if (n != -1) {
        s.prodStatus |= ProdConfigure;
        s.prodTemplate = selected ? s.templateButtons.at(n).templateFile : QString();
        const int type = mainApp->GetTypeFromLoggerFile(s.prodTemplate);
        s.prodDeviceName = type == 0x11   ? QStringLiteral("v7Lcd")
                           : type == 0x10 ? QStringLiteral("v7Mu")
                           : type == 0x21 ? QStringLiteral("kPod")
                                          : QStringLiteral("v7LcdMu");
        s.prodStatus = (s.prodStatus & ~kClearedBySelection) | ProdEnable | ProdConfigure;
        UpdateControls();
        const QString model = type == 0x11 ? QStringLiteral("Solvan")
                              : type == 0x10 ? QStringLiteral("v7Mu")
                              : type == 0x12 ? QStringLiteral("v7LcdMu")
                                             : QString();
        ui->m_labelTemplateButtonInfo->setText(model.isEmpty() ? tr("Ready: Connect a logger...")
                                                               : tr("Ready: Connect a %1...").arg(model));
    } else {
        if (s.prodStatus & ProdEnable) {
            s.prodStatus &= ~quint32(ProdEnable);
            UpdateControls();
        }
        ui->m_labelTemplateButtonInfo->setText(tr("Select a Template"));
    }
    m_templateUpdating = false;
}
