#include "screenfit.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace ScreenFit {
namespace {

// The largest frame a window manager told for a window of the program, side by side:
// the frame of a window not shown yet is not known, and one too large only costs room.
QMargins& toldSoFar()
{
    static QMargins told;
    return told;
}

// Platforms that draw no frame around a window and have no real screen.
bool framesDrawn()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

QMargins largest(const QMargins& a, const QMargins& b)
{
    return QMargins(qMax(a.left(), b.left()), qMax(a.top(), b.top()), qMax(a.right(), b.right()),
                    qMax(a.bottom(), b.bottom()));
}

QScreen* screenOf(const QWidget* window)
{
    QScreen* screen = window->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

// The frame the window manager told for this very window; none before it did.
QMargins toldFrame(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    // Asked before the window is shown on the screen, the platform measures a window
    // that has no frame yet (and keeps what it measured): never asked before.
    if (!framesDrawn() || !handle || !handle->handle() || !handle->isExposed())
        return QMargins();
    const QMargins told = handle->frameMargins();
    if (!told.isNull())
        toldSoFar() = largest(toldSoFar(), told);
    return told;
}

// Top-level windows the window manager frames; menus, tips and pop-ups place themselves.
bool framedWindow(const QWidget* w)
{
    if (!w->isWindow())
        return false;
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
    case Qt::ForeignWindow:
    case Qt::Drawer:
        return false;
    default:
        return !w->testAttribute(Qt::WA_DontShowOnScreen);
    }
}

// A message longer than the screen is high scrolls inside its box: the box's buttons
// stay on the screen. The box sizes itself again at every layout from the least sizes
// of its parts: the scrolled text's least size is what the room leaves it.
void scrollLongMessage(QMessageBox* box, const QSize& room)
{
    auto* grid = qobject_cast<QGridLayout*>(box->layout());
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!grid || !label)
        return;
    auto* area = qobject_cast<QScrollArea*>(label->parentWidget() ? label->parentWidget()->parentWidget() : nullptr);
    if (!area) {
        if (box->height() <= room.height())
            return;
        const int index = grid->indexOf(label);
        if (index < 0)
            return;
        int row, column, rows, columns;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        const int width = label->width();
        grid->removeWidget(label);
        area = new QScrollArea(box);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setWidget(label);
        area->setMinimumWidth(width + area->verticalScrollBar()->sizeHint().width());
        grid->addWidget(area, row, column, rows, columns);
        // Counted by the layout from now on, not once the event loop has shown it.
        area->show();
    }
    // What the box needs besides the text, at its width, measured as the box measures.
    area->setMinimumHeight(room.height());
    grid->invalidate();
    const int whole = grid->hasHeightForWidth() ? grid->totalHeightForWidth(box->width())
                                                : grid->totalMinimumSize().height();
    const int rest = whole - room.height();
    area->setMinimumHeight(qMax(0, room.height() - rest));
    grid->invalidate();
    box->setFixedHeight(qMin(box->height(), room.height()));
}

// Moves a window's frame into the available area where it lies past an edge.
void placeWithin(QWidget* window, const QMargins& frame)
{
    QWindow* handle = window->windowHandle();
    if (!handle)
        return;
    const QRect area = screenOf(window)->availableGeometry();
    // Where the window is, at the size just given it (the platform's may lag behind).
    const QRect framed = QRect(handle->geometry().topLeft(), window->size()).marginsAdded(frame);
    if (area.contains(framed))
        return;
    const QPoint target(qMax(area.left(), qMin(framed.left(), area.right() + 1 - framed.width())),
                        qMax(area.top(), qMin(framed.top(), area.bottom() + 1 - framed.height())));
    // Once the window manager has told the frame, the frame is placed; before, the
    // contents are, where they lie inside the frame expected.
    if (!toldFrame(window).isNull())
        handle->setFramePosition(target);
    else
        handle->setPosition(target + QPoint(frame.left(), frame.top()));
}

class Fitter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_fitting)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            // The native window's show: the widget's own show handling (a dialog
            // placed over its parent, a message box sized for its text) is done, and
            // the window manager has not placed it yet.
            if (watched->isWindowType()) {
                if (QWidget* w = widgetOf(static_cast<QWindow*>(watched))) {
                    fitNow(w, false);
                    forget(w);
                    m_pending.append({w, 0});
                }
            }
            break;
        case QEvent::Expose:
            if (watched->isWindowType()) {
                if (QWidget* w = widgetOf(static_cast<QWindow*>(watched)))
                    checkTold(w);
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (watched->isWidgetType())
                checkTold(static_cast<QWidget*>(watched));
            break;
        case QEvent::Hide:
            if (watched->isWidgetType())
                forget(static_cast<QWidget*>(watched));
            break;
        default:
            break;
        }
        return false;
    }

private:
    static QWidget* widgetOf(const QWindow* window)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == window && framedWindow(w))
                return w;
        return nullptr;
    }

    void fitNow(QWidget* w, bool mapped)
    {
        m_fitting = true;
        fit(w);
        if (!w->isMaximized() && !w->isFullScreen()) {
            // A window asked to be somewhere (a dialog over its parent) is kept within
            // the area before it is mapped; any window once its frame is known.
            if (mapped || w->testAttribute(Qt::WA_Moved) || qobject_cast<QDialog*>(w))
                placeWithin(w, frameOf(w));
        }
        m_fitting = false;
    }

    void forget(const QWidget* w)
    {
        m_pending.erase(std::remove_if(m_pending.begin(), m_pending.end(),
                                       [w](const Pending& p) { return !p.window || p.window == w; }),
                        m_pending.end());
    }

    // Once the window manager has told the frame of a window just shown, the window
    // is fitted again with it, until it is seen within the area (a few times at most:
    // a window the user moves later is left where it is put).
    void checkTold(QWidget* w)
    {
        auto it = std::find_if(m_pending.begin(), m_pending.end(), [w](const Pending& p) { return p.window == w; });
        if (it == m_pending.end() || toldFrame(w).isNull())
            return;
        const QRect framed = QRect(w->windowHandle()->geometry().topLeft(), w->size()).marginsAdded(toldFrame(w));
        if (w->isMaximized() || w->isFullScreen() || screenOf(w)->availableGeometry().contains(framed)
            || it->fits >= kMostFits) {
            forget(w);
            return;
        }
        ++it->fits;
        fitNow(w, true);
    }

    static constexpr int kMostFits = 4;
    struct Pending
    {
        QPointer<QWidget> window;
        int fits;
    };
    QList<Pending> m_pending;
    bool m_fitting = false;
};

}  // namespace

void install()
{
    static Fitter* fitter = nullptr;
    if (fitter || !qobject_cast<QApplication*>(QCoreApplication::instance()) || !framesDrawn())
        return;
    fitter = new Fitter(qApp);
    qApp->installEventFilter(fitter);
}

QMargins frameOf(const QWidget* window)
{
    if (!framesDrawn())
        return QMargins();
    const QMargins told = toldFrame(window);
    if (!told.isNull())
        return told;
    if (!toldSoFar().isNull())
        return toldSoFar();
    // No window manager has told a frame yet: a title bar and thin borders.
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    const int border = window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, window);
    return QMargins(border, title + border, border, border);
}

QRect roomFor(const QWidget* window)
{
    return screenOf(window)->availableGeometry().marginsRemoved(frameOf(window));
}

void fit(QWidget* window)
{
    const QSize room = roomFor(window).size();
    if (auto* fitted = dynamic_cast<Fitted*>(window))
        fitted->FitToScreen(room);
    if (auto* box = qobject_cast<QMessageBox*>(window))
        scrollLongMessage(box, room);
    if (window->isMaximized() || window->isFullScreen())
        return;
    const QSize size = window->size().boundedTo(room).expandedTo(window->minimumSize());
    if (size != window->size())
        window->resize(size);
}

}  // namespace ScreenFit
