#pragma once
// A graph on a page that is not shown is neither laid out nor drawn: its replots are put
// off whole until the graph is painted, grabbed or given mouse input, then happen once.
// Whatever reads what a drawing leaves (positions, sizes, ticks, the legend's size, a
// picture) from a graph that may be hidden passes Ready first, and gets the answers a
// full replot gives.

#include <qcustomplot.h>

namespace PlotDrawing {

// From now on the widget's hidden replots (through Replot below) are put off. Once per
// widget; later calls change nothing.
void DrawWhenShown(QCustomPlot* plot);

// A replot; put off while the widget is not visible and waits to be shown
// (DrawWhenShown), a plain QCustomPlot::replot otherwise.
void Replot(QCustomPlot* plot, QCustomPlot::RefreshPriority priority = QCustomPlot::rpRefreshHint);

// The one step before a read of what the drawing leaves: a layout put off is made now,
// as a replot makes it (its own signal first); the drawing itself still waits.
void Ready(QCustomPlot* plot);

// A drawing is put off.
bool IsPending(const QCustomPlot* plot);

// While one lives, every replot of the widget (through Replot) is put off, shown or not;
// at its end, one replot draws what waited where the widget is shown: a graph filled as
// its tab comes to front is drawn once, not at each step of its fill.
class DrawOnce
{
public:
    explicit DrawOnce(QCustomPlot* plot);
    ~DrawOnce();
    DrawOnce(const DrawOnce&) = delete;
    DrawOnce& operator=(const DrawOnce&) = delete;

private:
    QCustomPlot* m_plot;
};

}  // namespace PlotDrawing
