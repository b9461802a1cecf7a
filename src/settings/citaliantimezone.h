#pragma once
#include <QDialog>

namespace Ui {
class CItalianTimeZone;
}

// Reminder to choose the local time zone; accepted only through its settings button.
class CItalianTimeZone : public QDialog
{
    Q_OBJECT
public:
    explicit CItalianTimeZone(QObject* parent);
    ~CItalianTimeZone() override;

private slots:
    void on_m_pushButtonSettings_clicked();

private:
    Ui::CItalianTimeZone* ui;
};
