#pragma once
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

class QStatusBar;
class QWidget;

// Makes the status bar's message read whole: a permanent widget of the bar (the
// progress bar) narrows, or goes, while a message is shown that needs its room, and a
// message longer than the whole bar loses its middle, never its end, where messages
// name their file. The bar is drawn here, as QStatusBar draws itself but for that.
class StatusBarMessage : public QObject
{
    Q_OBJECT
public:
    StatusBarMessage(QStatusBar* bar, QWidget* givingWay);

    // The message as it is drawn now (shortened in its middle where it must be).
    QString ShownMessage() const;
    // Where the message is drawn: from the bar's left edge to the first widget shown.
    QRect MessageRect() const;
    // The message and the widget that gives way shared out again: call it when the
    // widget's own text changed (a progress bar's format).
    void FitMessage();
    // The bar's tooltip while the message shown now stays (its long form); gone with it.
    void SetDetail(const QString& detail);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint(const QRect& exposed);
    void DropDetail();

    QStatusBar* m_bar;
    QPointer<QWidget> m_givingWay;
    bool m_hidden = false;
    bool m_fitting = false;
    QString m_detailOf;  // the message the tooltip belongs to
};
