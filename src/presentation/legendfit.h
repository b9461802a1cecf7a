#pragma once

class QCustomPlot;

// From now on the graph's legend is as wide as its longest name and, where it is
// placed freely (from a stored or dragged rectangle), lies inside the axis
// rectangle at every layout; a rectangle reaching past it is moved in. Once per
// widget; later calls change nothing.
void KeepLegendInside(QCustomPlot* plot);
