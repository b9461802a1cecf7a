#pragma once
#include <QDialog>
#include <QString>

class QTimer;
namespace Ui {
class CMessage;
}

// One message in large type that closes itself after the given seconds (0: never).
class CMessage : public QDialog
{
    Q_OBJECT
public:
    CMessage(QObject* parent, const QString& text, int seconds);
    ~CMessage() override;

public slots:
    // 100 ms tick of the countdown.
    void Timer();

private:
    Ui::CMessage* ui;
    QTimer* m_timer;
    int m_countdown;
};
