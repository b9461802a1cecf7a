#pragma once
#include <QDialog>
#include <QString>

namespace Ui {
class CPass;
}

// Sets or clears a password (a logger's, the template tab's). The caller reads
// result and valid after exec(); the mandatory variant offers no "No Password".
class CPass : public QDialog
{
    Q_OBJECT
public:
    CPass(QWidget* parent, const QString& currentPassword, bool mandatory);
    ~CPass() override;

    QString currentPassword;
    QString result;
    bool mandatory;
    bool valid = false;
    Ui::CPass* ui;

private slots:
    void UpdateControls();
    void on_m_radioButtonNoPass_clicked();
    void on_m_radioButtonPass_clicked();
    void on_m_lineEditPass1_textChanged(const QString& text);
    void on_m_lineEditPass2_textChanged(const QString&);
    void on_m_buttonBox_accepted();
    void on_m_buttonBox_rejected();

private:
    bool Match() const;
};
