#pragma once
// Answers the modal message boxes a test provokes: every visible QMessageBox is
// recorded (title, text, text format) and closed with the chosen button.
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

class MessageBoxDriver : public QObject
{
    Q_OBJECT
public:
    explicit MessageBoxDriver(QMessageBox::StandardButton answer = QMessageBox::Ok, QObject* parent = nullptr);

    void setAnswer(QMessageBox::StandardButton answer) { m_answer = answer; }
    void clear();

    QStringList titles;
    QStringList texts;
    QList<Qt::TextFormat> formats;

private:
    void poll();

    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
};
