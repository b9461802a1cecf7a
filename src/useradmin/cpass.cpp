/*
 * Takes a new password typed twice, or the choice of none, and leaves the outcome in result. Each
 * change of a field or radio button runs UpdateControls, which decides whether OK is enabled and
 * keeps result at the old password, or empty when none is chosen. Typed text reaches result only
 * when OK is accepted; the Cancel slot puts the old password back.
 */
#include "cpass.h"

#include "appinfo.h"
#include "ui_cpass.h"

#include <QMessageBox>
#include <QPushButton>

namespace {
constexpr int kMaxLength = 16;
}

CPass::CPass(QWidget* parent, const QString& current, bool mandatoryPassword)
    : QDialog(parent), currentPassword(current), result(current), mandatory(mandatoryPassword), ui(new Ui::CPass)
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("%1 %2").arg(appinfo::kName, appinfo::kVersion));
    ui->m_labelPass->hide();
    if (currentPassword.isEmpty())
        ui->m_radioButtonNoPass->setChecked(true);
    else
        ui->m_radioButtonPass->setChecked(true);
    if (mandatory) {
        ui->m_radioButtonNoPass->hide();
        ui->m_radioButtonPass->hide();
    }
    UpdateControls();
}

CPass::~CPass() { delete ui; }

// Two empty fields count as no match: clearing a password takes the radio button, not an empty
// entry.
bool CPass::Match() const
{
    const QString first = ui->m_lineEditPass1->text();
    return !first.isEmpty() && first == ui->m_lineEditPass2->text();
}

void CPass::UpdateControls()
{
    const bool match = Match();
    QPushButton* ok = ui->m_buttonBox->button(QDialogButtonBox::Ok);
    ui->m_labelPass->setVisible(match);
    if (mandatory) {
        ui->m_groupBoxPass->setEnabled(true);
        ok->setEnabled(match);
        result = currentPassword;
        return;
    }
    const bool none = ui->m_radioButtonNoPass->isChecked();
    ui->m_groupBoxPass->setEnabled(ui->m_radioButtonPass->isChecked());
    ok->setEnabled(match || none);
    if (none) {
        result.clear();
        valid = true;
    } else {
        // The typed text is not taken yet: until OK, result stays the old password.
        result = currentPassword;
        valid = match;
    }
}

void CPass::on_m_radioButtonNoPass_clicked() { UpdateControls(); }
void CPass::on_m_radioButtonPass_clicked() { UpdateControls(); }

void CPass::on_m_lineEditPass1_textChanged(const QString& text)
{
    if (text.size() > kMaxLength) {
        // clear() emits textChanged, so this slot runs again with an empty text before the warning
        // opens: 17 characters pasted leave nothing behind, not the first 16.
        ui->m_lineEditPass1->clear();
        QMessageBox::warning(this, QStringLiteral("%1 %2").arg(appinfo::kName, appinfo::kVersion),
                             tr("Maximum password length: 16 characters"));
    }
    UpdateControls();
}

// The second field needs no limit of its own, as it must equal the first.
void CPass::on_m_lineEditPass2_textChanged(const QString&) { UpdateControls(); }

void CPass::on_m_buttonBox_accepted()
{
    const bool match = Match();
    if (mandatory) {
        result = match ? ui->m_lineEditPass1->text() : currentPassword;
    } else {
        result = match && ui->m_radioButtonPass->isChecked() ? ui->m_lineEditPass1->text() : currentPassword;
        if (ui->m_radioButtonNoPass->isChecked())
            result.clear();
    }
    close();
}

void CPass::on_m_buttonBox_rejected()
{
    result = currentPassword;
    close();
}
