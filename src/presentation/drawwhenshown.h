#pragma once
// A graph on a page that is not shown is not drawn: its replots lay it out only (axes,
// ticks, legend and every item placed as a full replot places them, so whatever reads
// positions, ranges or sizes gets the same answers) and the drawing waits until the
// graph is painted, grabbed or given mouse input, then happens once.

#include <qcustomplot.h>

namespace PlotDrawing {

// From now on the widget's hidden replots (through Replot below) are put off. Once per
// widget; later calls change nothing.
void DrawWhenShown(QCustomPlot* plot);

// A replot; laid out only and put off while the widget is not visible and waits to be
// shown (DrawWhenShown), a plain QCustomPlot::replot otherwise.
void Replot(QCustomPlot* plot, QCustomPlot::RefreshPriority priority = QCustomPlot::rpRefreshHint);

// A drawing is put off.
bool IsPending(const QCustomPlot* plot);

}  // namespace PlotDrawing
