#include "legendfit.h"

#include <qcustomplot.h>

#include <cmath>

namespace {

const char* const kName = "legendInside";

// The legend's place in the axis rectangle's inset layout; -1 when it is not there.
int legendIndex(QCPLayoutInset* inset, const QCPLegend* legend)
{
    for (int i = 0; i < inset->elementCount(); ++i) {
        if (inset->elementAt(i) == legend)
            return i;
    }
    return -1;
}

// Moves the legend's rectangle (fractions of the axis rectangle) so that the legend
// lies inside the axis rectangle.
void moveInside(QCustomPlot* plot)
{
    QCPAxisRect* axes = plot->axisRect();
    QCPLegend* legend = plot->legend;
    if (!axes || !legend || !legend->visible())
        return;
    QCPLayoutInset* inset = axes->insetLayout();
    const int index = legendIndex(inset, legend);
    if (index < 0 || inset->insetPlacement(index) != QCPLayoutInset::ipFree)
        return;
    const QRect area = axes->rect();
    const QRect shown = legend->outerRect();
    if (area.width() <= 0 || area.height() <= 0 || area.contains(shown))
        return;
    const int left = qBound(area.left(), shown.left(), qMax(area.left(), area.right() + 1 - shown.width()));
    const int top = qBound(area.top(), shown.top(), qMax(area.top(), area.bottom() + 1 - shown.height()));
    // The inset layout puts the rectangle at the whole pixel of origin + size x
    // fraction of its own room and centres the legend in it: the rectangle moves by
    // the pixels the legend must.
    const QRect room = inset->rect();
    if (room.width() <= 0 || room.height() <= 0)
        return;
    const auto moved = [](int origin, int size, double fraction, int shift) {
        const double target = std::trunc(origin + size * fraction) + shift;
        return ((target >= 0 ? target + 0.5 : target - 0.5) - origin) / size;
    };
    QRectF fractions = inset->insetRect(index);
    fractions.moveTopLeft(QPointF(moved(room.left(), room.width(), fractions.left(), left - shown.left()),
                                  moved(room.top(), room.height(), fractions.top(), top - shown.top())));
    inset->setInsetRect(index, fractions);
    inset->update(QCPLayoutElement::upLayout);
}

}  // namespace

void KeepLegendInside(QCustomPlot* plot)
{
    if (plot->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly))
        return;
    auto* keeper = new QObject(plot);
    keeper->setObjectName(QLatin1String(kName));
    // A stored rectangle wider than the names would stretch the legend past the axes.
    // The limit holds for the legend's inside, without its margins.
    QObject::connect(plot, &QCustomPlot::beforeReplot, keeper, [plot] {
        if (QCPLegend* legend = plot->legend) {
            const QMargins m = legend->margins();
            legend->setMaximumSize(legend->minimumOuterSizeHint().shrunkBy(m));
        }
    });
    QObject::connect(plot, &QCustomPlot::afterLayout, keeper, [plot] { moveInside(plot); });
}
