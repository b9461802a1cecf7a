#pragma once
#include <QDateTime>
#include <QDialog>
#include <QString>
#include <functional>

class PasswordCheck;
class QTimer;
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
    // Counts this prompt's attempts, as the login counts its own: each OK is one attempt,
    // judged and counted by begin before the check (false: refused, a wait runs, or not
    // decided and said in the text begin gives), a right one clears the count with
    // succeeded, and a wrong one ends the prompt. Until notBefore, OK stays disabled and
    // the seconds left are shown. Then nothing is checked on a key or when the field is
    // left.
    void SetAttempts(const std::function<QDateTime()>& notBefore, const std::function<bool(QString* why)>& begin,
                     const std::function<void()>& succeeded);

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
    bool Right(const QString& typed);
    QString expected;
    PasswordCheck* check = nullptr;
    std::function<QDateTime()> m_notBefore;
    std::function<bool(QString*)> m_begin;
    // Why the last attempt was not checked, shown until the next.
    QString m_refusal;
    std::function<void()> m_succeeded;
    QTimer* m_waitTimer = nullptr;
};
