/*
 * Draws a status bar's message in place of QStatusBar and makes one widget of the bar give up room
 * for it. An event filter on the bar takes over its painting and refits on resize; a changed
 * message or progress value refits too. FitMessage narrows or hides the widget, then Paint
 * shortens whatever text still does not fit into MessageRect. A tooltip with further detail lasts
 * as long as the message it was set for.
 */
#include "statusbarmessage.h"

#include <QEvent>
#include <QLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
#include <QSizeGrip>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>

namespace {
// The margins QStatusBar keeps around its message.
constexpr int kLeft = 6;
constexpr int kRight = 12;
constexpr int kGap = 2;

QString oneLine(const QString& message) { return QString(message).replace(QLatin1Char('\n'), QLatin1Char(' ')); }
}  // namespace

StatusBarMessage::StatusBarMessage(QStatusBar* bar, QWidget* givingWay)
    : QObject(bar), m_bar(bar), m_givingWay(givingWay)
{
    connect(bar, &QStatusBar::messageChanged, this, &StatusBarMessage::DropDetail);
    connect(bar, &QStatusBar::messageChanged, this, &StatusBarMessage::FitMessage);
    bar->installEventFilter(this);
    // A progress bar's text can follow its value.
    if (auto* progress = qobject_cast<QProgressBar*>(givingWay))
        connect(progress, &QProgressBar::valueChanged, this, &StatusBarMessage::FitMessage);
    FitMessage();
}

// Call it once the message is showing: the current text is remembered as the one the detail
// belongs to, and DropDetail clears the tooltip when another text takes its place.
void StatusBarMessage::SetDetail(const QString& detail)
{
    m_detailOf = detail.isEmpty() ? QString() : m_bar->currentMessage();
    m_bar->setToolTip(detail);
}

void StatusBarMessage::DropDetail()
{
    if (!m_detailOf.isEmpty() && m_bar->currentMessage() == m_detailOf)
        return;
    m_detailOf.clear();
    m_bar->setToolTip(QString());
}

// The space left of the leftmost visible child. In a bar 400 wide with a widget at x 300, right is
// min(388, 298) = 298 and the width 292.
QRect StatusBarMessage::MessageRect() const
{
    int right = m_bar->width() - kRight;
    for (const QWidget* w : m_bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible() || w->isWindow())
            continue;
        if (qobject_cast<const QSizeGrip*>(w))
            right = qMin(right, w->x());
        else
            right = qMin(right, w->x() - kGap);
    }
    return QRect(kLeft, 0, qMax(0, right - kLeft), m_bar->height());
}

QString StatusBarMessage::ShownMessage() const
{
    // One line, as QStatusBar draws it.
    return m_bar->fontMetrics().elidedText(oneLine(m_bar->currentMessage()), Qt::ElideMiddle, MessageRect().width());
}

// Guarded by m_fitting, since changing the widget or activating the layout can lead back here
// through a resize.
void StatusBarMessage::FitMessage()
{
    if (!m_givingWay || m_fitting)
        return;
    m_fitting = true;
    const QString message = oneLine(m_bar->currentMessage());
    if (message.isEmpty()) {
        m_givingWay->setMaximumWidth(QWIDGETSIZE_MAX);
        // Only a widget hidden here is shown again; one hidden by other code stays hidden.
        if (m_hidden)
            m_givingWay->show();
        m_hidden = false;
    } else {
        // The room the message and the widget share: all but the message's margins and
        // the size grip.
        const int spacing = m_bar->layout() ? m_bar->layout()->spacing() : 0;
        // MessageRect is no use here, as it ends at the very widget whose width is being decided.
        int right = m_bar->width() - kRight;
        for (const QSizeGrip* grip : m_bar->findChildren<QSizeGrip*>(QString(), Qt::FindDirectChildrenOnly))
            if (grip->isVisible())
                right = qMin(right, grip->x() - spacing);
        // The text, its margin and the gaps the bar's layout keeps between its items.
        const int need = m_bar->fontMetrics().horizontalAdvance(message) + 4 * kGap + spacing;
        // With a bar 400 wide, no grip, a text of 100 and spacing 6, need is 114 and room 388 - 6
        // - 114 = 268.
        const int room = right - kLeft - need;
        // A progress bar too narrow for its own text goes rather than show it cut.
        int least = m_givingWay->minimumSizeHint().width();
        if (const auto* progress = qobject_cast<const QProgressBar*>(m_givingWay.data()))
            if (progress->isTextVisible() && !progress->text().isEmpty())
                least = qMax(least, progress->fontMetrics().horizontalAdvance(progress->text()) + 8 * kGap);
        if (room >= least) {
            m_givingWay->setMaximumWidth(room);
            if (m_hidden)
                m_givingWay->show();
            m_hidden = false;
        } else if (!m_hidden && m_givingWay->isVisibleTo(m_bar)) {
            m_givingWay->hide();
            m_hidden = true;
        }
    }
    // Places the children at once, because MessageRect reads their positions when the bar is
    // painted.
    if (m_bar->layout())
        m_bar->layout()->activate();
    m_fitting = false;
    m_bar->update();
}

bool StatusBarMessage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_bar) {
        if (event->type() == QEvent::Resize) {
            FitMessage();
        } else if (event->type() == QEvent::Paint) {
            Paint(static_cast<QPaintEvent*>(event)->rect());
            // Ends the event here; QStatusBar would otherwise paint its own uncut message as well.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// As QStatusBar draws itself, but the message shortened in its middle where it does not fit.
void StatusBarMessage::Paint(const QRect& exposed)
{
    QPainter p(m_bar);
    QStyleOption opt;
    opt.initFrom(m_bar);
    m_bar->style()->drawPrimitive(QStyle::PE_PanelStatusBar, &opt, &p, m_bar);
    for (QWidget* w : m_bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible() || w->isWindow() || qobject_cast<QSizeGrip*>(w))
            continue;
        // A little larger than the widget, so the frame surrounds it: 50 by 20 at (100, 2) gives
        // 54 by 22 at (98, 1).
        const QRect frame = w->geometry().adjusted(-2, -1, 2, 1);
        if (!exposed.intersects(frame))
            continue;
        QStyleOption item(0);
        item.rect = frame;
        item.palette = m_bar->palette();
        item.state = QStyle::State_None;
        m_bar->style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &item, &p, w);
    }
    if (!m_bar->currentMessage().isEmpty()) {
        p.setPen(m_bar->palette().windowText().color());
        p.drawText(MessageRect(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, ShownMessage());
    }
}
