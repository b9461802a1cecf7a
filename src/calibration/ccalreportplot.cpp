// Report graph of the calibration report: logger and reference curves, the windows of
// the set points, and the cursor with the chamber corrections.
#include "ccalreport.h"

#include "cchamber.h"
#include "cmainapp.h"
#include "imagefields.h"
#include "loggerstruct.h"
#include "loggertype.h"
#include "settingstruct.h"

#include <QDateTime>
#include <cmath>
#include <qcustomplot.h>

namespace {

// Draws the calibration report and answers the mouse over it. UpdatePlot empties the plot, adds
// the curves, styles the axes, fits the ranges and sorts the layers; FillCalArea and UpdateCursor
// then add to that drawing. They share graphCount, the graph indices, loggerCurveMode and the
// celsius flag, and since graphs are addressed by position, the order of adding them matters.
// UpdateCursor compares graphs 0 and 1, does nothing while loggerCurveMode is 0, and puts its text
// on a layer that UpdatePlot creates. Curve values are plotted as they stand in the lists; C2F is
// applied to range limits.
QPen CurvePen(const QColor& color, int width)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Lists of unequal length are cut to the shorter one: ten times and eight values give eight
// points. The plot owns the returned graph, so the pointer is good until the graph is removed.
QCPGraph* AddCurve(QCustomPlot* plot, const QList<double>& x, const QList<double>& y, const QColor& color, int width)
{
    QCPGraph* graph = plot->addGraph();
    const int n = qMin(x.size(), y.size());
    QVector<double> keys(n);
    QVector<double> values(n);
    // Times in strictly rising order come out of the plot's sort as they went in.
    bool rising = true;
    for (int k = 0; k < n; ++k) {
        keys[k] = x[k];
        values[k] = y[k];
        // A repeated or falling time clears the flag and the plot sorts the data itself; claiming
        // sorted data that is not would upset its searches by key. The negated comparison also
        // catches a NaN.
        if (k > 0 && !(keys[k - 1] < keys[k]))
            rising = false;
    }
    graph->setData(keys, values, rising);
    graph->setPen(CurvePen(color, width));
    return graph;
}

// The recording's image has the humidity channel (multi-use and multi-sensor LCD).
bool HumidityChannel(const loggerStruct* rec)
{
    if (rec->loggerType != LoggerTypeV7Mu && rec->loggerType != LoggerTypeV7LcdMu)
        return false;
    const ImageFields image(*rec, rec->loggerType);
    // Validity is tested before the status is read, so an invalid image counts as having no
    // humidity channel.
    return image.valid() && (image.status() & (1u << 26));
}

// The temperature channel stores raw sensor counts (multi-use and both LCD loggers).
bool RawCountImage(const loggerStruct* rec)
{
    if (rec->loggerType != LoggerTypeV7Mu && rec->loggerType != LoggerTypeV7Lcd && rec->loggerType != LoggerTypeV7LcdMu)
        return false;
    const ImageFields image(*rec, rec->loggerType);
    return image.valid() && image.rawCounts();
}

// Range low and high of the second channel block, as the image holds them.
bool SecondRange(const loggerStruct* rec, int* low, int* high)
{
    const ImageFields image(*rec, rec->loggerType);
    const int block = image.valid() ? image.block(1) : -1;
    // On false, low and high keep the caller's values, so they may be used only after a true
    // result.
    if (block < 0)
        return false;
    *low = image.i16(block + ImageFields::RangeLow);
    *high = image.i16(block + ImageFields::RangeHigh);
    return true;
}

}  // namespace

// Uses the unit set by the last UpdatePlot: 25 stays 25 in Celsius and becomes 77 in Fahrenheit.
// The added 32 makes it fit for temperatures, not for differences.
double CCalReport::C2F(double t) const
{
    return celsius ? t : t * 9 / 5 + 32;
}

void CCalReport::RemoveAllGraphs(QCustomPlot* plot)
{
    // The graphs' legend entries go first, and the legend closes its gaps once: removing
    // a graph looks its entry up in the whole legend and lays the legend out again,
    // which over the many graphs of a long run takes far longer than the drawing.
    if (QCPLegend* legend = plot->legend) {
        bool taken = false;
        for (int i = legend->itemCount() - 1; i >= 0; --i) {
            auto* entry = qobject_cast<QCPPlottableLegendItem*>(legend->item(i));
            // Entries of plottables other than graphs stay. Taking an entry out of the legend
            // hands its ownership over, hence the delete.
            if (entry && qobject_cast<QCPGraph*>(entry->plottable()) && legend->take(entry)) {
                delete entry;
                taken = true;
            }
        }
        // The fill order stays the same; passing true makes the legend rearrange its items, which
        // closes the emptied cells.
        if (taken)
            legend->setFillOrder(legend->fillOrder(), true);
    }
    // From last to first, so the indices still to be visited do not shift.
    for (int i = plot->graphCount() - 1; i >= 0; --i)
        plot->removeGraph(i);
    plot->replot(QCustomPlot::rpRefreshHint);
}

void CCalReport::UpdatePlot(loggerStruct* rec, QCustomPlot* plot, settingStruct* s)
{
    if (!plot || !s)
        return;
    // Reset before the early returns, so that no index points to a graph that has been removed.
    refGraph = -1;
    firstAreaGraph = -1;
    lastAreaGraph = -1;
    celsius = s->modeCelsius;
    RemoveAllGraphs(plot);
    plot->setBackground(QBrush(s->backgroundColor));
    if (!rec) {
        plot->replot(QCustomPlot::rpRefreshHint);
        return;
    }
    if (rec->nbRec == 0)
        return;
    const QPair<QCPGraph*, QCPGraph*> loggerCurves = AddReportCurves(rec, plot, s);
    StyleReportAxes(plot, s);
    FitReportRanges(rec, plot);

    // Logger curves above the area windows, grids below everything.
    QCPLayer* main = plot->layer(QStringLiteral("main"));
    // Layers outlive a redraw and their names must be unique, so each is added only the first
    // time.
    if (!plot->layer(QStringLiteral("abovemain")))
        plot->addLayer(QStringLiteral("abovemain"), main, QCustomPlot::limAbove);
    if (!plot->layer(QStringLiteral("belowmain")))
        plot->addLayer(QStringLiteral("belowmain"), main, QCustomPlot::limBelow);
    for (QCPGraph* curve : {loggerCurves.first, loggerCurves.second})
        if (curve)
            curve->setLayer(QStringLiteral("abovemain"));
    plot->xAxis->grid()->setLayer(QStringLiteral("belowmain"));
    plot->yAxis->grid()->setLayer(QStringLiteral("belowmain"));
    plot->replot(QCustomPlot::rpRefreshHint);
}

// Adds the logger curve, its adjusted form, the reference, the second channel with its reference,
// and then the area windows, each only where it applies. Returns the two logger curves, null where
// not shown, so that the caller can raise them above the windows. With channel 1 and a reference,
// refGraph becomes 1, or 2 when the adjusted curve is drawn as well.
QPair<QCPGraph*, QCPGraph*> CCalReport::AddReportCurves(loggerStruct* rec, QCustomPlot* plot, settingStruct* s)
{
    graphCount = 0;
    loggerCurveMode = 0;
    const bool ht = HighTemperature(rec->strName);
    auto add = [&](const QList<double>& x, const QList<double>& y, const QColor& color, int width) {
        QCPGraph* g = AddCurve(plot, x, y, color, width);
        ++graphCount;
        return g;
    };

    // Legend entries are added once every graph is there, in graph order, as the plot
    // would add them: the plot's own adding looks through the whole legend each time.
    const bool legendEntries = plot->autoAddPlottableToLegend();
    plot->setAutoAddPlottableToLegend(false);
    const int firstGraph = plot->graphCount();
    QCPGraph* loggerCurve = nullptr;
    QCPGraph* secondCurve = nullptr;
    if (rec->showChannel1) {
        loggerCurve = add(loggerTime, loggerTemp, QColor(0, 0, 255), 1);
        loggerCurveMode = 1;
        if (rec->m_calRepAdjust && s->calNbPoint != 0) {
            const int m = qMin(s->calNbPoint, 7);
            loggerTempAdj.clear();
            for (double v : qAsConst(loggerTemp)) {
                double adj = v;
                // The polynomial is a correction added to the reading, highest power first and
                // with at most seven coefficients. With three coefficients 0, 0.01 and -0.5, a
                // reading of 20 becomes 20 + 0 + 0.2 - 0.5 = 19.7.
                for (int k = 0; k < m; ++k)
                    adj += s->calCoeff[k] * std::pow(v, m - 1 - k);
                loggerTempAdj.append(adj);
            }
            add(loggerTime, loggerTempAdj, QColor(0, 100, 0), 1);
            loggerCurveMode += 1;
        }
    }
    // On a high-temperature recording the second channel is a temperature too, so showing it alone
    // is enough for the reference and the temperature windows.
    const bool temperatureAreas = rec->showChannel1 || (ht && rec->showChannel2);
    if (temperatureAreas && !refTime.isEmpty()) {
        add(refTime, refTemp, QColor(255, 0, 0), 1);
        refGraph = graphCount - 1;
    }
    if (rec->showChannel2) {
        if (rec->loggerType == LoggerTypeKPod) {
            secondCurve = add(loggerTime, loggerTemp, QColor(0, 255, 0), 1);
            loggerCurveMode = 2;
        } else if (ht) {
            secondCurve = add(loggerTime, loggerTemp, QColor(0, 150, 0), 1);
            loggerCurveMode = 1;
        } else if (rec->loggerType == LoggerTypeV7Mu || rec->loggerType == LoggerTypeV7LcdMu) {
            secondCurve = add(loggerTime, loggerHum, QColor(0, 150, 0), 1);
            loggerCurveMode = 2;
            if (!refHumTime.isEmpty())
                add(refHumTime, refHum, QColor(180, 0, 0), 1);
        }
    }
    auto addAreas = [&](const QList<calAreaStruct>& areas, const QColor& loggerColor) {
        // Each area adds four graphs, the readings of both windows and then their means over the
        // same times, so three areas add twelve.
        for (const calAreaStruct& a : areas) {
            add(a.refWinTime, a.refWinVal, QColor(255, 0, 0), 5);
            add(a.loggerWinTime, a.loggerWinVal, loggerColor, 5);
            add(a.refWinTime, a.refWinMean, QColor(0, 100, 0), 3);
            add(a.loggerWinTime, a.loggerWinMean, QColor(100, 0, 0), 3);
        }
    };
    if (temperatureAreas)
        addAreas(calArea, QColor(0, 0, 255));
    if (rec->showChannel2 && !ht)
        addAreas(calAreaHum, QColor(0, 255, 0));
    // The caller's setting is put back before the legend is filled, and entries are added only if
    // it was on.
    plot->setAutoAddPlottableToLegend(legendEntries);
    if (legendEntries && plot->legend) {
        for (int k = firstGraph; k < plot->graphCount(); ++k)
            plot->legend->addItem(new QCPPlottableLegendItem(plot->legend, plot->graph(k)));
    }
    return {loggerCurve, secondCurve};
}

// Axes in the settings' colours and text size, date and time under the keys.
void CCalReport::StyleReportAxes(QCustomPlot* plot, const settingStruct* s)
{
    QPen axisPen;
    axisPen.setColor(s->textColor);
    QFont tickFont;
    tickFont.setPointSize(s->textSize > 0 ? s->textSize : tickFont.pointSize());
    for (QCPAxis* axis : {plot->xAxis, plot->yAxis}) {
        axis->setBasePen(axisPen);
        axis->setTickPen(axisPen);
        axis->setSubTickPen(axisPen);
        axis->setLabelColor(s->textColor);
        axis->setTickLabelColor(s->textColor);
        axis->setTickLabelFont(tickFont);
        axis->grid()->setPen(CurvePen(s->gridColor, s->gridWidth));
        // A pen of width 0 would still draw a hairline, so the grid has to be hidden explicitly.
        axis->grid()->setVisible(s->gridWidth != 0);
    }
    QSharedPointer<QCPAxisTickerDateTime> ticker(new QCPAxisTickerDateTime);
    ticker->setDateTimeFormat(QStringLiteral("hh:mm:ss\ndd/MM/yy"));
    plot->xAxis->setTicker(ticker);
    plot->xAxis->setLabel(tr("Date & Time"));
    QString yLabel = tr("Temperature (°C)");
    // The unit is swapped inside the translated text, so a translation must keep "C)" for
    // Fahrenheit to appear.
    if (!s->modeCelsius)
        yLabel.replace(QStringLiteral("C)"), QStringLiteral("F)"));
    plot->yAxis->setLabel(yLabel);
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables | QCP::iSelectAxes);
}

// The recording's span, and its range widened to the second channel's where shown.
void CCalReport::FitReportRanges(loggerStruct* rec, QCustomPlot* plot)
{
    if (loggerTime.isEmpty())
        return;
    plot->xAxis->setRange(loggerTime.first(), loggerTime.last());
    // The recording's high limit is converted here but the low one only in the final setRange.
    // Converting the high one there again would turn 70 °C, already 158 °F, into 316.4.
    int hi = int(C2F(rec->rangeHigh));
    int lo = rec->rangeLow;
    int low2 = 0;
    int high2 = 0;
    if (rec->loggerType == LoggerTypeV7Mu && rec->showChannel2 && SecondRange(rec, &low2, &high2)) {
        lo = qMin(lo, low2);
        hi = qMax(hi, high2);
    }
    if (rec->loggerType == LoggerTypeV7LcdMu) {
        const ImageFields image(*rec, LoggerTypeV7LcdMu);
        if (image.valid()) {
            // Raw counts are no temperatures, so the recording's own range does not suit them and
            // a fixed window is used.
            if (image.rawCounts()) {
                lo = -200;
                hi = 8000;
            }
            // The stored minimum is divided by 100 and loses its fraction toward zero: -4500 gives
            // -45, which is below a low limit of -30 and selects the wider window downwards, while
            // -3050 gives -30 and does not.
            const int minimum = image.i16(ImageFields::Channel1 + ImageFields::Minimum) / 100;
            if (lo > minimum) {
                lo = -100;
                hi = 30;
            }
        }
        if (rec->showChannel2 && SecondRange(rec, &low2, &high2)) {
            lo = qMin(lo, low2);
            hi = qMax(hi, high2);
        }
    }
    // The small margin keeps the axis from getting a range of zero size when both limits are
    // equal.
    plot->yAxis->setRange(C2F(lo - 0.001), hi + 0.001);
}

void CCalReport::UpdateCursor(QPoint point, QCustomPlot* plot, loggerStruct* rec)
{
    if (loggerCurveMode == 0 || !plot)
        return;
    const double key = plot->xAxis->pixelToCoord(point.x());
    // The plot may have dropped its items since (a redraw of another tab's use of it).
    if (cursorTracer && plot->hasItem(cursorTracer))
        plot->removeItem(cursorTracer);
    if (cursorText && plot->hasItem(cursorText))
        plot->removeItem(cursorText);
    // Cleared before the early return below, so neither member is left pointing to a deleted item.
    // A point outside the axes thus just erases the cursor.
    cursorTracer = nullptr;
    cursorText = nullptr;
    if (!rec || !plot->axisRect() || !plot->axisRect()->rect().contains(point) || plot->graphCount() == 0) {
        plot->replot(QCustomPlot::rpRefreshHint);
        return;
    }
    auto* tracer = new QCPItemTracer(plot);
    cursorTracer = tracer;
    tracer->setGraph(plot->graph(0));
    // The cursor moves in whole seconds; interpolation gives it a value between two readings.
    tracer->setGraphKey(std::trunc(key));
    tracer->setInterpolating(true);
    tracer->setStyle(QCPItemTracer::tsCircle);
    tracer->setPen(QPen(Qt::green));
    tracer->setBrush(QBrush(Qt::green));
    tracer->setSize(10);
    plot->replot();

    double delta = 0;
    bool onGraph1 = false;
    if (!refTime.isEmpty() && plot->graphCount() > 1) {
        // The tracer's position is stale until updated, so every change of graph needs an
        // updatePosition before its value is read.
        tracer->updatePosition();
        const double v0 = tracer->position->value();
        tracer->setGraph(plot->graph(1));
        tracer->updatePosition();
        const double v1 = tracer->position->value();
        delta = qAbs(v0 - v1);
        // Distances are compared in pixels, as the user sees them, and a tie goes to graph 1. With
        // the curves at 100 and 140 and the mouse at 130, the distances are 30 and 10 and graph 1
        // is chosen.
        const int d0 = int(qAbs(plot->yAxis->coordToPixel(v0) - point.y()));
        const int d1 = int(qAbs(plot->yAxis->coordToPixel(v1) - point.y()));
        onGraph1 = d1 <= d0;
        if (!onGraph1)
            tracer->setGraph(plot->graph(0));
    }
    tracer->updatePosition();
    const double t = tracer->position->key();
    const double v = tracer->position->value();

    auto* text = new QCPItemText(plot);
    cursorText = text;
    text->setPositionAlignment(Qt::AlignTop | Qt::AlignHCenter);
    text->setLayer(QStringLiteral("abovemain"));
    text->setPen(QPen(Qt::black));
    text->setBrush(QBrush(Qt::white));
    text->position->setType(QCPItemPosition::ptAbsolute);
    // Absolute pixels, with y growing downwards: the label is anchored 30 pixels above the traced
    // point.
    text->position->setCoords(plot->xAxis->coordToPixel(t), plot->yAxis->coordToPixel(v) - 30);

    const bool humidity = HumidityChannel(rec);
    QString label = QDateTime::fromSecsSinceEpoch(qint64(t)).toString(QStringLiteral(" hh:mm:ss")) + QLatin1Char(' ')
                    + QString::number(v, 'f', 2);
    if (!RawCountImage(rec))
        label += (onGraph1 && humidity) ? QStringLiteral("%R.H.") : QStringLiteral("°C ");
    if (!celsius)
        label.replace(QStringLiteral("°C"), QStringLiteral("°F"));
    if (loggerCurveMode == 2) {
        if (!onGraph1)
            label.prepend(tr("Int. "));
        else if (humidity)
            label.prepend(tr("Int. Hum."));
        else if (rec->loggerType == LoggerTypeKPod)
            label.prepend(tr("Ext. "));
    }
    if (!refTime.isEmpty())
        label += tr(" delta:") + QString::number(delta, 'f', 2) + (celsius ? QStringLiteral("°C") : QStringLiteral("°F"));
    // The set point is cut to a whole number for the correction lookup, so 24.9 is looked up as
    // 24.
    const int setPoint = int(v);
    const CChamber* chamber = mainApp ? mainApp->chamber : nullptr;
    // Without a chamber both corrections are zero and the label still shows them.
    const double a = chamber ? chamber->getCorrection(refLevel, setPoint, refRow, refCol) : 0.0;
    const double b = chamber ? chamber->getCorrection(loggerLevel, setPoint, loggerRow, loggerCol) : 0.0;
    // Adj is the reference's correction minus the logger's: 0.150 and 0.050 give 0.100.
    label += QString::asprintf(" Adj:%6.3f Log:%6.3f Ref:%6.3f", a - b, b, a);
    text->setText(label);
    plot->replot(QCustomPlot::rpRefreshHint);
}

// Shades each temperature set point between its reference start and end times. Call it after
// UpdatePlot, because it continues graphCount: if that stands at 14, three areas get first index
// 14 and last index 16.
void CCalReport::FillCalArea(loggerStruct* rec, QCustomPlot* plot, settingStruct* s)
{
    if (!rec || !plot || !s)
        return;
    QColor shade = s->backgroundColor;
    // Capped before the addition so that green stays within 255: 100 becomes 110 and 250 becomes
    // 255.
    shade.setGreen(qMin(shade.green(), 245) + 10);
    for (int k = 0; k < calArea.size(); ++k) {
        const calAreaStruct& a = calArea[k];
        plot->addGraph();
        if (k == 0)
            firstAreaGraph = graphCount;
        lastAreaGraph = graphCount;
        ++graphCount;
        // Skips only the rectangle; the graph has already been added and counted, so the indices
        // still match the plot.
        if (refTime.isEmpty())
            continue;
        // The stored indices are clamped to the current reference list, which may be shorter than
        // the one they refer to.
        const int start = qBound(0, a.refStart, refTime.size() - 1);
        const int end = qBound(0, a.refEnd, refTime.size() - 1);
        auto* rect = new QCPItemRect(plot);
        rect->setPen(QPen(shade));
        rect->setBrush(QBrush(shade));
        rect->topLeft->setCoords(refTime[start], C2F(rec->rangeHigh));
        rect->bottomRight->setCoords(refTime[end], C2F(rec->rangeLow));
    }
}
