#include "citaliantimezone.h"

#include "ui_citaliantimezone.h"


CItalianTimeZone::CItalianTimeZone(QObject*, bool mayOpenPreferences) : QDialog(nullptr), ui(new Ui::CItalianTimeZone)
{
    ui->setupUi(this);
    // OK acknowledges the reminder and closes it; only the picture button leads to
    // the preferences (the caller opens them on an accepted end).
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::reject);
    if (!mayOpenPreferences) {
        ui->label_2->setText(tr("Only an administrator can change the time zone in the \"Preferences\"."));
        ui->m_pushButtonSettings->setEnabled(false);
        ui->m_pushButtonSettings->hide();
    }
}

CItalianTimeZone::~CItalianTimeZone() { delete ui; }

void CItalianTimeZone::on_m_pushButtonSettings_clicked() { accept(); }
