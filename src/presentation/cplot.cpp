/*
 * Draws and clears what lies over and around the curves of the recording graph: alarm lines and
 * bands, bookmark lines, statistics texts and their arrows. The plot owns every item put on it, so
 * the member pointers here only remember what to take off, and must be nulled once an item is
 * removed. The axis slots store the visible range; RecalculateStatistics reads it and writes its
 * figures and sample indexes into the recording, and ShowStatistics draws from those, so it comes
 * after. Values meet the plot in the display unit, converted by C2F where they are kept in
 * Celsius.
 */
#include "cplot.h"

#include "cmkt.h"
#include "cplotimage.h"
#include "drawwhenshown.h"
#include "loggertype.h"
#include "meanfigures.h"
#include "numbertext.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Names of dynamic properties on graphs and items. A property that was never set reads as an
// invalid QVariant, which the Graph functions below turn into their defaults.
const char* const TagPosition = "plotPosition";
const char* const TagChannel = "plotChannel";
const char* const TagCode = "plotCode";
const char* const TagRun = "plotRun";
const char* const TagPlace = "plotPlace";  // a statistics text's place in its row, as a share of the axes' width

QColor levelColor(const settingStruct* s, int level)
{
    switch (level) {
    case CPlot::LevelHH:
        return s->alarmHHColor;
    case CPlot::LevelH:
        return s->alarmHColor;
    case CPlot::LevelL:
        return s->alarmLColor;
    default:
        return s->alarmLLColor;
    }
}

// A width of 0 switches the level's line off in DrawAlarm; the bands of FillAlarm do not ask for
// it.
int levelWidth(const settingStruct* s, int level)
{
    switch (level) {
    case CPlot::LevelHH:
        return s->alarmWidthHH;
    case CPlot::LevelH:
        return s->alarmWidthH;
    case CPlot::LevelL:
        return s->alarmWidthL;
    default:
        return s->alarmWidthLL;
    }
}

// Alarm word of the image's second channel block, the light block's where the second
// series is light.
quint16 secondAlarmWord(const loggerStruct* r)
{
    const QByteArray image = plotimage::Image(r);
    // Light is asked for before the logger type, so that a light series reads its own alarm word
    // even where the type has another one below.
    if (plotimage::SecondIsLight(r))
        return plotimage::U16(image, 642);
    if (r->loggerType == LoggerTypeV7LcdMu)
        return plotimage::U16(image, 562);
    if (r->loggerType == LoggerTypeV7Mu)
        return plotimage::U16(image, 198);
    return 0;
}

// Status word of the image. For the second series bit 26 stands for humidity and bit 27 for light,
// as the units in ShowStatistics show.
quint32 imageStatus(const loggerStruct* r) { return plotimage::U32(plotimage::Image(r), 8); }

// The second series holds a temperature (box logger's external, high-temperature ambient).
bool secondIsTemperature(const loggerStruct* r)
{
    return r->loggerType == LoggerTypeKPod || (r->loggerType == LoggerTypeV7Mu && plotimage::HighTemperatureModel(r));
}

}  // namespace

CPlot::CPlot()
{
    const Qt::GlobalColor colours[16] = {Qt::black,    Qt::red,       Qt::green,       Qt::blue,
                                         Qt::cyan,     Qt::magenta,   Qt::gray,        Qt::yellow,
                                         Qt::darkRed,  Qt::darkGreen, Qt::darkBlue,    Qt::darkCyan,
                                         Qt::darkMagenta, Qt::darkYellow, Qt::darkGray, Qt::lightGray};
    for (int i = 0; i < 16; ++i)
        palette[i] = QColor(colours[i]);
}

void CPlot::Test(QList<loggerStruct>* recordings) { Q_UNUSED(recordings); }

// Gives -1 for a null or untagged graph, since 0 is a real place in the selection.
int CPlot::GraphPosition(const QCPGraph* graph)
{
    const QVariant v = graph ? graph->property(TagPosition) : QVariant();
    return v.isValid() ? v.toInt() : -1;
}

// An untagged graph counts as first channel here, so a caller who must tell the two apart has to
// ask GraphPosition as well.
int CPlot::GraphChannel(const QCPGraph* graph)
{
    const QVariant v = graph ? graph->property(TagChannel) : QVariant();
    return v.isValid() ? v.toInt() : 0;
}

int CPlot::GraphCode(const QCPGraph* graph)
{
    const QVariant v = graph ? graph->property(TagCode) : QVariant();
    return v.isValid() ? v.toInt() : 0;
}

bool CPlot::GraphIsRun(const QCPGraph* graph) { return graph && graph->property(TagRun).toBool(); }

// The plot deletes the item, so the caller's pointer is nulled through the reference; a null
// pointer is accepted, which lets the clearing functions run over slots that were never filled.
void CPlot::removeItem(QCustomPlot* plot, QCPAbstractItem*& item)
{
    if (item)
        plot->removeItem(item);
    item = nullptr;
}

// Takes off the graphs and the remembered items without replotting. The cursor's text is not among
// them: removeCursor takes that one.
void CPlot::RemoveAllGraphs(QCustomPlot* plot)
{
    while (plot->graphCount() > 0)
        plot->removeGraph(0);
    if (titleElement) {
        // The title is taken out only when the layout has a row besides one for the axes; simplify
        // then closes the emptied row, which would otherwise remain in the layout.
        if (plot->plotLayout()->rowCount() >= 2) {
            plot->plotLayout()->remove(titleElement);
            plot->plotLayout()->simplify();
        }
        titleElement = nullptr;
    }
    // The members point to derived item types, and a reference to a base pointer cannot bind to
    // them. The pointer is therefore copied to a base pointer for the removal and the member
    // itself nulled here.
    auto drop = [this, plot](auto*& item) {
        QCPAbstractItem* base = item;
        removeItem(plot, base);
        item = nullptr;
    };
    drop(cursorTracer);
    drop(emptyNote);
    for (QCPAbstractItem*& item : statItems)
        removeItem(plot, item);
    for (int i = 0; i < LevelCount; ++i) {
        drop(alarmBands[i]);
        drop(alarmLines[i]);
        drop(alarmLines2[i]);
    }
    for (QCPItemLine*& line : bookmarkLines)
        drop(line);
    drop(reassessmentRect1);
    drop(reassessmentRect2);
    while (!tripRects.isEmpty())
        plot->removeItem(tripRects.takeLast());
    while (!annotations.isEmpty())
        plot->removeItem(annotations.takeLast());
    // Both pointed at graphs deleted by the loop at the top.
    graph1 = graph2 = nullptr;
    finishEdit();
    // The list holds the addresses of annotations deleted just above. Were it kept, a later item
    // created at the same address would pass for one that has not been typed into.
    fresh.clear();
    currentAnnotation = -1;
}

void CPlot::removeCursor(QCustomPlot* plot)
{
    if (cursorTracer)
        plot->removeItem(cursorTracer);
    cursorTracer = nullptr;
    if (cursorText)
        plot->removeItem(cursorText);
    cursorText = nullptr;
}

// Takes off only the graphs and the cursor and replots at once; alarm lines, statistics and
// annotations stay, with their pointers still valid.
void CPlot::ClearPlot(QCustomPlot* plot)
{
    while (plot->graphCount() > 0)
        plot->removeGraph(0);
    removeCursor(plot);
    graph1 = graph2 = nullptr;
    plot->clearGraphs();
    PlotDrawing::Replot(plot);
}

// Despite the name the value comes back unchanged while celsius is set. Otherwise 25 gives 25 x 9
// / 5 + 32 = 77.
double CPlot::C2F(double value) const { return celsius ? value : value * 9.0 / 5.0 + 32.0; }

// The axis rectangle's edges stand at the ends of the axes' ranges (QCustomPlot maps
// the lower end to its left or bottom pixel line, the upper end to the line past its
// right or top one): read there, the view does not wait for a layout, which a graph
// behind another tab has not made yet.
void CPlot::PlotxAxisChanged(QCPRange range)
{
    Q_UNUSED(range);
    statRefresh = true;
    if (plot) {
        // The range is held in a QRect of ints, so the bounds lose their fractions: an upper end
        // of 1700000000.9 becomes 1700000000, and a sample in that last part of a second falls
        // outside the statistics.
        visibleRange.setLeft(int(plot->xAxis->range().lower));
        visibleRange.setRight(int(plot->xAxis->range().upper));
    }
    viewChanged = true;
}

void CPlot::PlotyAxisChanged(QCPRange range)
{
    Q_UNUSED(range);
    statRefresh = true;
    if (plot) {
        // Top takes the larger value, the reverse of a QRect in pixels. For an axis from 0 to 30
        // top is 30 and bottom 0, so height() is negative and isValid() false: read the edges
        // singly.
        visibleRange.setTop(int(plot->yAxis->range().upper));
        visibleRange.setBottom(int(plot->yAxis->range().lower));
    }
    viewChanged = true;
}

// ---- value range, alarm lines and markers ----

QPair<int, int> CPlot::GetAutoRange(loggerStruct* r, int step)
{
    if (step <= 0)
        step = 5;
    // The seeds are crossed on purpose: the maximum starts at the range's low end and the minimum
    // at its high end, so that samples within the range replace both.
    double maximum = C2F(r->rangeLow);
    double minimum = C2F(r->rangeHigh);
    // Values at or below this bound mark missing samples and must not pull the minimum down.
    const double usable = lowLimit ? -50.0 : -300.0;
    if (r->flagTemp && r->nbWordPerRec != 0 && !r->yData.isEmpty()) {
        for (double w : r->yData.at(0)) {
            if (w > maximum)
                maximum = w;
            if (w < minimum && w > usable)
                minimum = w;
        }
    }
    // Whether the second series counts towards the range: always for LoggerTypeKPod, for the two
    // V7 types only with flagHum and a status bit set. Bit 27 counts for the LCD type alone.
    bool second = false;
    const quint32 status = imageStatus(r);
    switch (r->loggerType) {
    case LoggerTypeKPod:
        second = true;
        break;
    case LoggerTypeV7LcdMu:
        second = r->flagHum && (status & ((1u << 26) | (1u << 27)));
        break;
    case LoggerTypeV7Mu:
        second = r->flagHum && (status & (1u << 26));
        break;
    default:
        break;
    }
    // Maximum and minimum carry on from the first series, so one range covers both curves.
    if (second && r->nbWordPerRec != 0 && r->yData.size() >= 2) {
        for (double w : r->yData.at(1)) {
            if (w > maximum)
                maximum = w;
            if (w < minimum)
                minimum = w;
        }
    }
    // Rounds up to a multiple of step. With step 5, 27.3 gives 27 - 2 + 5 = 30; 25.0 stays 25;
    // 25.4 is cut to 25 and raised to 30 by the second test. A maximum of 0 or less also gains a
    // step, so 0 gives 5.
    int upper = int(maximum);
    int rem = upper % step;
    if (rem != 0 || maximum <= 0)
        upper = upper - rem + step;
    if (maximum > upper)
        upper += step;
    // Rounds down to a multiple of step. With step 5, 12.7 gives 10. The remainder of a negative
    // number is negative, so -3.2 first becomes 0 and needs the further step to reach -5; an exact
    // -5 ends at -10, one step to spare.
    int lower = int(minimum);
    rem = lower % step;
    lower -= rem;
    if (minimum < 0)
        lower -= step;
    if (lower > minimum)
        lower -= step;
    return qMakePair(upper, lower);
}

void CPlot::DrawAlarm(loggerStruct* r, QCustomPlot* plot, settingStruct* settings)
{
    // first() and last() below need at least one sample.
    if (r->xData.isEmpty() || r->xData.at(0).isEmpty())
        return;
    const double x0 = r->xData.at(0).first();
    const double x1 = r->xData.at(0).last();
    if (r->flagTemp) {
        for (int level = 0; level < LevelCount; ++level) {
            const int width = levelWidth(settings, level);
            // Bit number and level are the same, from LevelHH at bit 0 to LevelLL at bit 3: an
            // alarm word of 5 has bits 0 and 2 set and draws the HH and L lines.
            if (!(r->channel[0].alarm & (1u << level)) || width == 0)
                continue;
            QCPItemLine* line = new QCPItemLine(plot);
            // The slot is overwritten without removing what it held, so an earlier drawing has to
            // be taken off by RemoveAllGraphs first, or its line stays on the plot with no pointer
            // to it.
            alarmLines[level] = line;
            line->setPen(QPen(QBrush(levelColor(settings, level), Qt::SolidPattern), width, Qt::SolidLine,
                              Qt::SquareCap, Qt::BevelJoin));
            const double y = C2F(r->channel[0].threshold[level]);
            line->start->setCoords(x0, y);
            line->end->setCoords(x1, y);
        }
    }
    if ((r->loggerType == LoggerTypeV7Mu || r->loggerType == LoggerTypeV7LcdMu) && r->flagHum) {
        const quint16 alarm = secondAlarmWord(r);
        for (int level = 0; level < LevelCount; ++level) {
            const int width = levelWidth(settings, level);
            if (!(alarm & (1u << level)) || width == 0)
                continue;
            QCPItemLine* line = new QCPItemLine(plot);
            alarmLines2[level] = line;
            // Dotted and half as wide again, a width of 2 giving 3, to tell these from the solid
            // lines of the first channel in the same colours.
            line->setPen(QPen(QBrush(levelColor(settings, level), Qt::SolidPattern), width * 1.5, Qt::DotLine,
                              Qt::SquareCap, Qt::BevelJoin));
            const double y = plotimage::SecondIsLight(r) ? r->lightChannel.threshold[level] : r->channel[2].threshold[level];
            line->start->setCoords(x0, y);
            line->end->setCoords(x1, y);
        }
    }
}

void CPlot::FillAlarm(loggerStruct* r, QCustomPlot* plot, settingStruct* settings)
{
    if (r->xData.isEmpty() || r->xData.at(0).isEmpty())
        return;
    const double x0 = r->xData.at(0).first();
    const double x1 = r->xData.at(0).last();
    const quint16 alarm = r->channel[0].alarm;
    const double* thr = r->channel[0].threshold;
    const double high = r->rangeHigh;
    const double low = r->rangeLow;
    // Each band ends where the next more severe active level begins, so the opaque fills do not
    // lie over one another. With a range up to 70, HH at 40 and H at 30, HH fills 40 to 70 and H
    // fills 30 to 40; with HH off, H fills 30 to 70.
    for (int level = 0; level < LevelCount; ++level) {
        if (!(alarm & (1u << level)))
            continue;
        double top = 0, bottom = 0;
        switch (level) {
        case LevelHH:
            top = high;
            bottom = thr[LevelHH];
            break;
        case LevelH:
            top = (alarm & (1u << LevelHH)) ? thr[LevelHH] : high;
            bottom = thr[LevelH];
            break;
        case LevelL:
            top = thr[LevelL];
            bottom = (alarm & (1u << LevelLL)) ? thr[LevelLL] : low;
            break;
        default:
            top = thr[LevelLL];
            bottom = low;
            break;
        }
        QCPItemRect* band = new QCPItemRect(plot);
        alarmBands[level] = band;
        const QColor colour = levelColor(settings, level);
        band->setPen(QPen(colour));
        band->setBrush(QBrush(colour, Qt::SolidPattern));
        band->topLeft->setCoords(x0, C2F(top));
        band->bottomRight->setCoords(x1, C2F(bottom));
    }
}

void CPlot::DrawMarkers(loggerStruct* r, QCustomPlot* plot, settingStruct* settings)
{
    Q_UNUSED(settings);
    if (!r->flagTemp)
        return;
    int lo = int(C2F(r->rangeLow));
    int hi = int(C2F(r->rangeHigh));
    if ((r->loggerType == LoggerTypeV7Mu || r->loggerType == LoggerTypeV7LcdMu) && (imageStatus(r) & (1u << 26)) &&
        r->flagHum) {
        const double low2 = C2F(r->rangeLowHum);
        const double high2 = C2F(r->rangeHighHum);
        if (lo > low2)
            lo = int(low2);
        if (high2 > hi)
            hi = int(high2);
    }
    // bookmarkLines has eight slots; further bookmarks are not drawn.
    const int count = qMin(plotimage::BookmarkCount(r), 8);
    const double start = r->startDateTime.isValid() ? double(r->startDateTime.toSecsSinceEpoch()) : 0.0;
    for (int i = 0; i < count; ++i) {
        // Bookmarks are stored as sample positions. The x axis counts epoch seconds, so position
        // 10 at an interval of 60 stands 600 seconds after the start.
        const double x = start + double(plotimage::BookmarkPosition(r, i)) * double(r->interval);
        QCPItemLine* line = new QCPItemLine(plot);
        bookmarkLines[i] = line;
        line->setPen(QPen(QBrush(Qt::red, Qt::SolidPattern), 3.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        line->start->setCoords(x, lo);
        line->end->setCoords(x, hi);
    }
}

// ---- statistics ----

void CPlot::RecalculateStatistics(loggerStruct* r, QCustomPlot* plot, settingStruct* settings, int channel)
{
    Q_UNUSED(plot);
    // Both series are recalculated whichever channel is passed.
    Q_UNUSED(channel);
    if (r->xData.isEmpty() || r->xData.at(0).size() < 2)
        return;
    const QList<double>& x = r->xData.at(0);
    // Recordings whose first two samples lie less than a second apart keep the figures they had.
    if (qint64(x.at(1) - x.at(0)) == 0)
        return;
    // Linked recordings aligned at their first record are drawn on the common time base, so the
    // view has to be compared with that base and not with the recording's own times. Sample i
    // belongs to entry i in either list.
    const bool merged = HasMergedTime() && (settings->dataStatus & DataAlignFirstRecord);
    const QList<double>& base = merged ? MergedTime() : x;
    const double from = visibleRange.left();
    const double to = visibleRange.right();
    const bool inCelsius = celsius;
    // Undoes C2F: samples are in the display unit, while the MKT and the stored extremes are in
    // Celsius.
    auto toCelsius = [inCelsius](double v) { return inCelsius ? v : (v - 32.0) * 5.0 / 9.0; };

    struct Walk
    {
        double maximum, minimum, sum = 0;
        int indexMax = -1, indexMin = -1, count = 0;
        int inView = 0;  // samples in view, missing ones too
        MeanFigures::Samples mean;
    };
    auto walk = [&](const QList<double>& y, int channel, double seedMax, double seedMin, double invalid, CMkt* mkt) {
        // The initialisers follow the order of Walk's members. An index stays -1 when no sample
        // passes its seed, and ShowStatistics then leaves that extreme out.
        Walk w{seedMax, seedMin, 0, -1, -1, 0, 0, MeanFigures::Samples(MeanFigures::unitOf(*r, channel), inCelsius)};
        const int n = qMin(base.size(), y.size());
        for (int i = 0; i < n; ++i) {
            const double t = base.at(i);
            if (!(t >= from && t <= to))
                continue;
            // Counted before the test for missing samples, so that comparing it with y.size()
            // tells whether the whole series is in view. With 100 samples, 3 of them missing, a
            // full view gives inView 100 and count 97.
            ++w.inView;
            const double v = y.at(i);
            if (v <= invalid)  // a missing sample, not a measurement
                continue;
            // Strictly greater, as the minimum is strictly less: of equal extremes the one
            // recorded first keeps the index.
            if (v > w.maximum) {
                w.maximum = v;
                w.indexMax = i;
            }
            if (v < w.minimum) {
                w.minimum = v;
                w.indexMin = i;
            }
            w.sum += v;
            w.mean.add(v);
            if (mkt)
                mkt->AddTempIntoMkt(toCelsius(v));
            ++w.count;
        }
        return w;
    };

    // The fields hold the view's figures as doubles; what the views print of the
    // averages and the MKT is noted beside them (MeanFigures): the header's figures while
    // every sample is in view, the view's taken the same way otherwise.
    if (!r->yData.isEmpty()) {
        CMkt mkt(settings->mktActivationEvergy > 0 ? settings->mktActivationEvergy : 83.1447);
        const QList<double>& y = r->yData.at(0);
        const Walk w = walk(y, 0, C2F(r->rangeLow), C2F(r->rangeHigh), plotimage::LowLimitModel(r) ? -50.0 : -300.0, &mkt);
        // A view without samples keeps the figures it had.
        if (w.count > 0) {
            const double mktCelsius = mkt.CalculateMkt();
            // The units differ from here on: maxTemp and minTemp are kept in Celsius, avgTemp and
            // mktTemp in the display unit. After a change of unit the last two are out of date
            // until this runs again.
            r->maxTemp = toCelsius(w.maximum);
            r->minTemp = toCelsius(w.minimum);
            r->indexMaxTemp = w.indexMax;
            r->indexMinTemp = w.indexMin;
            r->avgTemp = w.sum / w.count;
            r->mktTemp = C2F(mktCelsius);
            MeanFigures::noteView(r, 0, w.inView == y.size(), w.mean, &mktCelsius);
        }
    }
    if (r->yData.size() >= 2) {
        const bool temperature = secondIsTemperature(r);
        // Light has no range of its own to start from: every lux value counts.
        const bool light = plotimage::SecondIsLight(r);
        const double seedMax = light ? std::numeric_limits<double>::lowest() : temperature ? C2F(r->rangeLowHum) : r->rangeLowHum;
        const double seedMin = light ? std::numeric_limits<double>::max() : temperature ? C2F(r->rangeHighHum) : r->rangeHighHum;
        const QList<double>& y = r->yData.at(1);
        // The bound of -1e300 lets practically every value count, since this series has no mark
        // for missing samples here; it has no MKT either.
        const Walk w = walk(y, 1, seedMax, seedMin, -1e300, nullptr);
        if (w.count > 0) {
            const plotimage::SecondStatistics second = plotimage::SecondChannel(r);
            if (second.maximum)
                *second.maximum = temperature ? toCelsius(w.maximum) : w.maximum;
            if (second.minimum)
                *second.minimum = temperature ? toCelsius(w.minimum) : w.minimum;
            *second.indexMax = w.indexMax;
            *second.indexMin = w.indexMin;
            *second.average = w.sum / w.count;
            MeanFigures::noteView(r, 1, w.inView == y.size(), w.mean, nullptr);
        }
    }
}

// Draws the extremes, the average line and their texts from the indexes and averages in the
// recording. The values printed for the extremes are read from the samples at those indexes, so
// they are already in the display unit.
void CPlot::ShowStatistics(loggerStruct* r, QCustomPlot* plot, settingStruct* settings, int channel, bool remove)
{
    if (remove) {
        for (QCPAbstractItem*& item : statItems)
            removeItem(plot, item);
    }
    const bool second = channel == 1;
    QString unit = celsius ? QStringLiteral("°C") : QStringLiteral("°F");
    // Other logger types, and these two with neither bit set, keep the temperature unit for their
    // second series.
    if (second && (r->loggerType == LoggerTypeV7Mu || r->loggerType == LoggerTypeV7LcdMu)) {
        const quint32 status = imageStatus(r);
        if (status & (1u << 26))
            unit = QStringLiteral("%R.H.");
        else if (status & (1u << 27))
            unit = QStringLiteral("Lux");
    }
    // value() gives an empty list where the recording has no such series; the extremes and the
    // average line are then skipped by the tests below.
    const QList<double> x = r->xData.value(0);
    const QList<double> y = r->yData.value(second ? 1 : 0);
    const plotimage::SecondStatistics statistics2 = plotimage::SecondChannel(r);
    const int indexMax = second ? *statistics2.indexMax : r->indexMaxTemp;
    const int indexMin = second ? *statistics2.indexMin : r->indexMinTemp;
    // The figure every view prints of this mean (MeanFigures); the field where there is none.
    const double average = MeanFigures::average(*r, second ? 1 : 0, celsius).valueOr(second ? *statistics2.average : r->avgTemp);
    const bool legend = settings->showLegends;
    const QPen arrowPen(QBrush(settings->textColor, Qt::SolidPattern), 1, Qt::SolidLine);

    auto makeText = [&](const QString& text, double xRatio) {
        QCPItemText* item = new QCPItemText(plot);
        // A position in shares of the axis rectangle keeps the text in place while the curves are
        // panned or zoomed beneath it.
        item->position->setType(QCPItemPosition::ptAxisRectRatio);
        item->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
        item->setTextAlignment(Qt::AlignLeft);
        item->position->setCoords(xRatio, 0);
        item->setText(text);
        item->setFont(QFont(QStringLiteral("Helvetica"), 13));
        item->setPadding(QMargins(8, 0, 0, 0));
        item->setColor(settings->textColor);
        // The intended place is noted apart from the position, because keepStatisticsClearOfLegend
        // overwrites the position at each layout and has to start from the same place each time.
        item->setProperty(TagPlace, xRatio);
        return item;
    };
    auto makeArrow = [&](QCPItemText* text, double ex, double ey) {
        QCPItemCurve* arrow = new QCPItemCurve(plot);
        // Parent anchors on plot-coordinate positions make pixel offsets from the anchor.
        arrow->start->setParentAnchor(text->bottom);
        arrow->start->setCoords(0, 0);
        arrow->startDir->setParentAnchor(arrow->start);
        // Pixel y grows downwards: the curve leaves the text going down and, with the -40 at its
        // other end, reaches the sample from above.
        arrow->startDir->setCoords(0, 40);
        arrow->end->setCoords(ex, ey);
        arrow->endDir->setParentAnchor(arrow->end);
        arrow->endDir->setCoords(0, -40);
        arrow->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10));
        const int width = QFontMetrics(text->font()).boundingRect(text->text()).width();
        // The tail is a bar under the text, 0.6 of its width: 60 pixels for a text of 100.
        arrow->setTail(QCPLineEnding(QCPLineEnding::esBar, 0.6 * width, 10));
        arrow->setPen(arrowPen);
        return arrow;
    };
    auto extreme = [&](const QString& label, int k, double xRatio, StatItem textSlot, StatItem arrowSlot) {
        // Turns away an index of -1 as well as one beyond either list.
        if (k < 0 || k >= x.size() || k >= y.size())
            return;
        const QString time = QDateTime::fromSecsSinceEpoch(qint64(x.at(k)), Qt::LocalTime).toString(QStringLiteral("hh:mm:ss"));
        QCPItemText* text = makeText(label + time + " " + NumberText::fixed(y.at(k), 2) + unit, xRatio);
        statItems[textSlot] = text;
        statItems[arrowSlot] = makeArrow(text, x.at(k), y.at(k));
    };
    // The extreme recorded first stands on the left, the other on the right and the
    // average, which points between them, in the middle: no two arrows cross.
    const bool maxFirst = indexMax >= 0 && indexMin >= 0 && indexMax < indexMin;
    const double right = legend ? 0.6 : 0.85;
    extreme(QStringLiteral("Max:"), indexMax, maxFirst ? 0.0 : right, StatMaxText, StatMaxArrow);
    extreme(QStringLiteral("Min:"), indexMin, maxFirst ? right : 0.0, StatMinText, StatMinArrow);

    if (!x.isEmpty()) {
        QCPItemLine* line = new QCPItemLine(plot);
        line->start->setCoords(x.first(), average);
        line->end->setCoords(x.last(), average);
        line->setPen(QPen(QBrush(second ? settings->curveColor2 : settings->curveColor), second ? settings->curveWidth2 : settings->curveWidth,
                          Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
        statItems[StatAvgLine] = line;
    }
    QCPItemText* text = makeText("Avg: " + NumberText::fixed(average, 2) + unit, legend ? 0.35 : 0.45);
    statItems[StatAvgText] = text;
    // The arrow meets the average line halfway between the extremes: indexes 10 and 50 give sample
    // 30.
    const int middle = (indexMax + indexMin) / 2;
    if (indexMax >= 0 && indexMin >= 0 && middle < x.size())
        statItems[StatAvgArrow] = makeArrow(text, x.at(middle), average);
    // The legend is laid out with the plot: the texts follow it at each layout.
    if (legendWatched != plot) {
        legendWatched = plot;
        connect(plot, &QCustomPlot::afterLayout, this, [this, plot] { keepStatisticsClearOfLegend(plot); });
    }
    // Places the new texts at once, without waiting for the next layout.
    keepStatisticsClearOfLegend(plot);
}

void CPlot::keepStatisticsClearOfLegend(QCustomPlot* plot)
{
    QList<QCPItemText*> texts;
    // qobject_cast gives null for empty slots as well as for arrows and the line, so only texts
    // are gathered.
    for (QCPAbstractItem* item : statItems)
        if (auto* text = qobject_cast<QCPItemText*>(item))
            texts << text;
    const QRect axes = plot->axisRect()->rect();
    // The sizes are divisors at the end; before a layout they may be 0.
    if (texts.isEmpty() || axes.height() <= 0 || axes.width() <= 0)
        return;
    std::sort(texts.begin(), texts.end(), [](const QCPItemText* a, const QCPItemText* b) {
        return a->property(TagPlace).toDouble() < b->property(TagPlace).toDouble();
    });
    // Left to right, each text at its place or just after the one before it, never past
    // the axes' right edge: a text that has no room left in its row starts the next.
    struct Placed
    {
        QCPItemText* text;
        QRectF box;  // pixels, the top row at 0
    };
    QList<Placed> placed;
    double next = 0;
    double top = 0;
    for (QCPItemText* text : texts) {
        const QMargins pad = text->padding();
        // The box the item draws its text in.
        const QRect box = QFontMetrics(text->font()).boundingRect(0, 0, 0, 0, Qt::TextDontClip | text->textAlignment(), text->text());
        const double width = box.width() + pad.left() + pad.right();
        const double height = box.height() + pad.top() + pad.bottom();
        const double place = text->property(TagPlace).toDouble() * axes.width();
        // With axes 400 wide, texts of 150 and places at 0, 140 and 240, the first stands at 0 and
        // the second is pushed to 150. The third would need 300 but can start at 250 at most, so
        // it opens a new row at its own place, 240.
        double x = qMin(qMax(place, next), axes.width() - width);
        if (x < next && next > 0) {
            top += height;
            x = qMax(0.0, qMin(place, axes.width() - width));
        }
        // The boxes are in the widget's pixels, like the legend's rectangle they are tested
        // against.
        placed.append({text, QRectF(axes.left() + x, axes.top() + top, width, height)});
        next = x + width;
    }
    // Whether the legend covers one of them: then all go under it.
    const QRect legend = plot->legend->visible() ? plot->legend->outerRect() : QRect();
    bool covered = false;
    for (const Placed& p : placed)
        covered = covered || (legend.isValid() && p.box.intersects(legend));
    // One shift for all texts keeps the rows' spacing. A legend ending at 60 over axes that start
    // at 20 moves them down by 42 pixels; with no overlap the shift is 0 and they return to the
    // top.
    const double below = covered ? double(legend.bottom() + 2 - axes.top()) : 0.0;
    for (const Placed& p : placed)
        p.text->position->setCoords((p.box.left() - axes.left()) / axes.width(),
                                    (p.box.top() - axes.top() + below) / axes.height());
}
