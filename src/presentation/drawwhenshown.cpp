#include "drawwhenshown.h"

#include <QEvent>

namespace {

const char* const kName = "drawWhenShown";

// QCustomPlot's layout step and its layers' pictures are protected; pointers to them
// are taken through a derived class, as the language allows.
struct PlotAccess : QCustomPlot {
    static void layOut(QCustomPlot* plot) { (plot->*(&PlotAccess::updateLayout))(); }
    // The pictures of the last drawing, out of date once a drawing waits: the next
    // replot makes them again at the widget's size.
    static void dropPictures(QCustomPlot* plot) { (plot->*(&PlotAccess::mPaintBuffers)).clear(); }
};

class Gate : public QObject
{
public:
    explicit Gate(QCustomPlot* plot) : QObject(plot), m_plot(plot)
    {
        setObjectName(QLatin1String(kName));
        // Any full replot, the widget's own on a resize included, draws what waited.
        connect(plot, &QCustomPlot::afterReplot, this, [this] { state = Drawn; });
        plot->installEventFilter(this);
    }

    enum State { Drawn, LaidOut, Waits };
    State state = Drawn;
    // DrawOnce scopes alive: replots wait even while shown.
    int held = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_plot && state != Drawn) {
            switch (event->type()) {
            // Painted (shown, or grabbed while hidden) or given input that reads what
            // the drawing leaves (the axes' and title's selection areas).
            case QEvent::Paint:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
                m_plot->replot(QCustomPlot::rpQueuedRefresh);
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QCustomPlot* m_plot;
};

Gate* gateOf(const QCustomPlot* plot)
{
    QObject* gate = plot ? plot->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly) : nullptr;
    return static_cast<Gate*>(gate);
}

}  // namespace

namespace PlotDrawing {

void DrawWhenShown(QCustomPlot* plot)
{
    if (!gateOf(plot))
        new Gate(plot);
}

void Replot(QCustomPlot* plot, QCustomPlot::RefreshPriority priority)
{
    Gate* gate = gateOf(plot);
    if (!gate || (plot->isVisible() && gate->held == 0) || priority == QCustomPlot::rpQueuedReplot) {
        plot->replot(priority);
        return;
    }
    if (gate->state == Gate::Drawn)
        PlotAccess::dropPictures(plot);
    gate->state = Gate::Waits;
}

void Ready(QCustomPlot* plot)
{
    Gate* gate = gateOf(plot);
    if (!gate || gate->state != Gate::Waits)
        return;
    // What a replot does before it draws: its own signal (the legend's size is set
    // there) and the layout.
    emit plot->beforeReplot();
    PlotAccess::layOut(plot);
    gate->state = Gate::LaidOut;
}

bool IsPending(const QCustomPlot* plot)
{
    const Gate* gate = gateOf(plot);
    return gate && gate->state != Gate::Drawn;
}

DrawOnce::DrawOnce(QCustomPlot* plot) : m_plot(plot)
{
    if (Gate* gate = gateOf(plot))
        ++gate->held;
}

DrawOnce::~DrawOnce()
{
    Gate* gate = gateOf(m_plot);
    if (!gate || --gate->held > 0)
        return;
    if (gate->state != Gate::Drawn && m_plot->isVisible())
        m_plot->replot(QCustomPlot::rpRefreshHint);
}

}  // namespace PlotDrawing
