#include "wheelguard.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QTabBar>
#include <QWheelEvent>
#include <QWidget>

namespace {

const char* const kName = "wheelGuard";

// The wheel gives focus to a control whose policy includes it, before any filter
// sees the event: such controls take focus from a click or Tab only.
void settleFocusPolicy(QWidget* widget)
{
    if (WheelGuard::Guards(widget) && (widget->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
        widget->setFocusPolicy(Qt::StrongFocus);
}

// Hands the wheel to the widgets under the control, innermost first, as Qt hands on
// an event nobody took, until one takes it: the page's scroll area scrolls. A
// control that keeps its mouse events to itself (a tab bar) passes this one on too.
void passOn(QWidget* control, const QWheelEvent* wheel)
{
    QPointF position = wheel->position();
    for (QWidget* w = control; !w->isWindow();) {
        position += w->pos();
        w = w->parentWidget();
        if (!w)
            return;
        QWheelEvent copy(position, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                         wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source());
        copy.setTimestamp(wheel->timestamp());
        copy.ignore();
        QCoreApplication::sendEvent(w, &copy);
        if (copy.isAccepted() || w->testAttribute(Qt::WA_NoMousePropagation))
            return;
    }
}

class WheelFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Wheel && type != QEvent::Polish) || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (type == QEvent::Polish) {
            settleFocusPolicy(widget);
            return false;
        }
        if (!WheelGuard::Guards(widget) || widget->hasFocus())
            return false;
        passOn(widget, static_cast<QWheelEvent*>(event));
        // Taken here, so that Qt does not hand it on a second time.
        event->accept();
        return true;
    }
};

void installAtStart() { WheelGuard::Install(); }

}  // namespace

// Every program that links this file has the filter from the start, dialogs built
// on their own included.
Q_COREAPP_STARTUP_FUNCTION(installAtStart)

namespace WheelGuard {

bool Guards(const QWidget* widget)
{
    if (!widget)
        return false;
    // A scroll bar is what scrolls the page.
    if (qobject_cast<const QScrollBar*>(widget))
        return false;
    if (qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget)
        || qobject_cast<const QAbstractSlider*>(widget))
        return true;
    // The tabs of a group inside a scrolling page (the alarm levels of the
    // configuration) would change under a pointer passing over them.
    if (qobject_cast<const QTabBar*>(widget)) {
        for (const QWidget* p = widget->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<const QAbstractScrollArea*>(p))
                return true;
    }
    return false;
}

void Install()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new WheelFilter(app);
    filter->setObjectName(QLatin1String(kName));
    app->installEventFilter(filter);
    if (qobject_cast<QApplication*>(app)) {
        for (QWidget* widget : QApplication::allWidgets())
            settleFocusPolicy(widget);
    }
}

}  // namespace WheelGuard
