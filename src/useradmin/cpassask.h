#pragma once
#include <QDialog>
#include <QString>
#include <functional>

namespace Ui {
class CPassAsk;
}

// Asks for an existing password: valid while the entry is exactly the expected text
// (a logger's password) or, for a stored hash, while the verifier takes it.
class CPassAsk : public QDialog
{
    Q_OBJECT
public:
    using Verifier = std::function<bool(const QString&)>;
    CPassAsk(QWidget* parent, const QString& expectedPassword, bool hideTitle);
    CPassAsk(QWidget* parent, Verifier verifier, bool hideTitle);
    ~CPassAsk() override;
    // Names what the password opens (a recording's file or serial), below the title.
    void SetSubject(const QString& subject);

    bool valid = false;
    bool hideTitle;
    Ui::CPassAsk* ui;

private slots:
    void UpdateControls();
    void on_m_lineEditPassword_textChanged(const QString&);
    void on_m_pushButtonOk_clicked();

private:
    void Build();
    Verifier verifier;
};
