#include "citaliantimezone.h"

#include "ui_citaliantimezone.h"

CItalianTimeZone::CItalianTimeZone(QObject*, bool mayOpenPreferences) : QDialog(nullptr), ui(new Ui::CItalianTimeZone)
{
    ui->setupUi(this);
    if (!mayOpenPreferences) {
        ui->label_2->setText(tr("Only an administrator can change the time zone in the \"Preferences\"."));
        ui->m_pushButtonSettings->setEnabled(false);
        ui->m_pushButtonSettings->hide();
    }
}

CItalianTimeZone::~CItalianTimeZone() { delete ui; }

void CItalianTimeZone::on_m_pushButtonSettings_clicked() { accept(); }
