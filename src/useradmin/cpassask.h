#pragma once
#include <QDialog>
#include <QString>

class PasswordCheck;
namespace Ui {
class CPassAsk;
}

// Asks for an existing password: valid while the entry is exactly the expected text
// (a logger's password, compared at every key) or, for a stored hash, once the check
// took the entry. A hash is checked when the field is left and at OK, never on a key.
class CPassAsk : public QDialog
{
    Q_OBJECT
public:
    CPassAsk(QWidget* parent, const QString& expectedPassword, bool hideTitle);
    // The check belongs to the caller and outlives the dialog.
    CPassAsk(QWidget* parent, PasswordCheck* check, bool hideTitle);
    ~CPassAsk() override;
    // Names what the password opens (a recording's file or serial), below the title.
    void SetSubject(const QString& subject);
    // The text of the password field.
    QString Entry() const;

    bool valid = false;
    bool hideTitle;
    Ui::CPassAsk* ui;

private slots:
    void UpdateControls();
    void on_m_lineEditPassword_textChanged(const QString&);
    void on_m_lineEditPassword_editingFinished();
    void on_m_pushButtonOk_clicked();

private:
    void Build();
    QString expected;
    PasswordCheck* check = nullptr;
};
