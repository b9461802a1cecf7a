#pragma once
#include <QDialog>

namespace Ui {
class CItalianTimeZone;
}

// Reminder to choose the local time zone; accepted only through its settings button,
// which only a user who may open the preferences is offered.
class CItalianTimeZone : public QDialog
{
    Q_OBJECT
public:
    explicit CItalianTimeZone(QObject* parent, bool mayOpenPreferences = true);
    ~CItalianTimeZone() override;

private slots:
    void on_m_pushButtonSettings_clicked();

private:
    Ui::CItalianTimeZone* ui;
};
