// The full redraw of the recording graph.
#include "cplot.h"

#include "loggertype.h"
#include "cmainapp.h"
#include "cplotimage.h"
#include "drawwhenshown.h"
#include "cv7lcdmu.h"
#include "legendfit.h"
#include "recordedtrip.h"
#include "tripstruct.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QVector>

namespace {

// Cap and join can only be given to the QPen constructor that takes a brush, hence the QBrush
// round the colour.
const QPen curvePen(const QColor& colour, int width, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(QBrush(colour), width, style, Qt::SquareCap, Qt::BevelJoin);
}

// The shortest end of a path (its file name, then as many folders as it takes) that
// none of the other paths ends with; a path met twice keeps its file name.
QString distinctEnd(const QString& path, const QStringList& others)
{
    // Cleaning first makes two spellings of one path compare equal: "a//b/../log.dat" becomes
    // "a/log.dat". Splitting into parts makes the comparison work on whole names, so "log.dat" is
    // never taken as an end of "mylog.dat".
    const QStringList parts = QDir::cleanPath(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QList<QStringList> rest;
    for (const QString& other : others) {
        // Callers may pass a list that holds the path itself, as legendNameOf does. It has to be
        // left out, since a path shares every end with itself and no end would ever be distinct.
        if (QDir::cleanPath(other) != QDir::cleanPath(path))
            rest << QDir::cleanPath(other).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    }
    const auto endOf = [](const QStringList& p, int k) { return p.mid(qMax(0, p.size() - k)).join(QLatin1Char('/')); };
    // For "x/a/log.dat" against "x/b/log.dat", k = 1 gives "log.dat", which is shared, and k = 2
    // gives "a/log.dat", which is returned with the platform's separators.
    for (int k = 1; k <= parts.size(); ++k) {
        const QString end = endOf(parts, k);
        bool shared = false;
        for (const QStringList& other : qAsConst(rest))
            shared = shared || (other.size() >= k && endOf(other, k) == end);
        if (!shared)
            return QDir::toNativeSeparators(end);
    }
    // Reached when another path ends with the whole of this one, as "a/log.dat" does for
    // "log.dat", or when the path is empty. The empty result tells legendNameOf that there is no
    // file to name.
    return parts.isEmpty() ? QString() : parts.last();
}

// Stores on the graph itself which recording and channel it shows, so that this can be read back
// from the graph alone. The position is the place among the chosen recordings, not the index in
// the full list; run marks a graph that holds just a stretch of a channel.
void tag(QCPGraph* graph, int position, int channel, int code, bool run = false)
{
    graph->setProperty("plotPosition", position);
    graph->setProperty("plotChannel", channel);
    graph->setProperty("plotCode", code);
    graph->setProperty("plotRun", run);
}

void setSeries(QCPGraph* graph, const QList<double>& keys, const QList<double>& values)
{
    // The lists may differ in length: a linked redraw passes the merged time base, which is sized
    // for the longest recording, and a shorter recording uses only its beginning.
    const int n = qMin(keys.size(), values.size());
    // Copies of one point, then each written through the vector's own pointer: a
    // point appended, or made by the library's constructor, costs two and a half times
    // as much (22,000 points: 37 against 90 microseconds).
    QVector<QCPGraphData> points(n, QCPGraphData(0, 0));
    QCPGraphData* point = points.data();
    for (int i = 0; i < n; ++i) {
        point[i].key = keys.at(i);
        point[i].value = values.at(i);
    }
    // The second argument tells the container that the points are already sorted by key, so it
    // does not sort them. The keys must therefore ascend, or lookups and drawing by range go
    // wrong.
    graph->data()->set(points, true);
}

bool endsWithAny(const QString& name, std::initializer_list<const char*> ends)
{
    for (const char* e : ends) {
        if (name.endsWith(QLatin1String(e)))
            return true;
    }
    return false;
}

int shownTrip(const Cv7LcdMu* driver)
{
    return driver->selectedTrip();
}

}  // namespace

// What one redraw shares across its recordings.
struct CPlot::PlotPass {
    QList<loggerStruct>* recordings = nullptr;
    // Indices into recordings, in the order of the selection and already checked against the
    // list's size. An index selected twice stays in twice.
    QList<int> chosen;
    QCustomPlot* plot = nullptr;
    settingStruct* settings = nullptr;
    bool rescale = false;
    bool reassessment = false;
    int n = 0;
    // True when the recordings are laid over each other on the merged time base instead of on
    // their own time stamps.
    bool linked = false;
    double origin = 0;
    // The longest duration, last stamp minus first, among the chosen recordings. It sets the
    // length of the merged time base and the end of a linked time axis.
    double span = 0;
    // The time range covered so far: fitRanges widens both ends with each recording drawn, so they
    // are complete only after the last one.
    double earliest = 0;
    double latest = 0;
    // Legend entries named by description: a description two recordings share gets
    // the serial beside it, so that the entries can be told apart.
    QHash<QString, int> descriptionCount;
};

// What the drawing of one recording shares across its steps.
struct CPlot::RecordingDraw {
    loggerStruct* r = nullptr;
    // The place in PlotPass::chosen, which also picks the curve colour when several recordings are
    // shown.
    int p = 0;
    bool hasTime = false;
    QList<double> times;
    QList<double> values1;
    QByteArray image;
    // Status bits from offset 248 of the image. For LoggerTypeV7LcdMu, bit 0x20 is needed for the
    // trip view and bit 0x01 turns on the reassessment shading.
    quint32 status2 = 0;
    bool tripView = false;
    QString unitSuffix;
    // The value that stands for a missing sample. addValidRuns takes only values greater than this
    // as readings.
    double invalid = 0;
    int code1 = 0;
    int code2 = 0;
    // The graphs of this recording, null where the channel is not drawn. The members graph1 and
    // graph2 are overwritten by each recording, so steps that mean this one must use these.
    QCPGraph* own1 = nullptr;
    QCPGraph* own2 = nullptr;
    QString legendName;
};

namespace {

// A recording without readings draws nothing, and the graph says so; the others
// are drawn from the first one that has readings. Readings are those held: a logger
// configured since its download has an empty memory, not an empty recording, as the
// Data tab and the report show it.
bool hasReadings(const loggerStruct& r)
{
    return !r.xData.isEmpty() && !r.xData.at(0).isEmpty();
}

// Indices outside the list are dropped, and a null selection gives an empty result, so the code
// after it can use at() without checking again.
QList<int> validSelection(const QList<loggerStruct>* recordings, const QList<int>* selection)
{
    QList<int> chosen;
    if (selection) {
        for (int index : *selection) {
            if (index >= 0 && index < recordings->size())
                chosen << index;
        }
    }
    return chosen;
}

}  // namespace

// Clears the plot, works out what the recordings share, draws them one by one and replots once at
// the end. The shared values in PlotPass must be complete before the first drawRecording call,
// because time base, legend names and colours depend on the whole selection.
void CPlot::UpdatePlot(QList<loggerStruct>* recordings, QList<int>* selection, QCustomPlot* plot,
                       settingStruct* settings, bool rescale, bool reassessment)
{
    celsius = settings->modeCelsius;
    RemoveAllGraphs(plot);
    plot->setBackground(QBrush(settings->backgroundColor, Qt::SolidPattern));
    // A null list asks for an emptied plot, which is how Wipe uses it: the graphs are already gone
    // and the background is set, so only the replot is left.
    if (!recordings) {
        PlotDrawing::Replot(plot);
        return;
    }
    PlotPass pass;
    pass.recordings = recordings;
    pass.chosen = validSelection(recordings, selection);
    if (pass.chosen.isEmpty())
        return;
    pass.plot = plot;
    pass.settings = settings;
    pass.rescale = rescale;
    pass.reassessment = reassessment;
    pass.n = pass.chosen.size();
    // Kept in a member as well, because fitRanges chooses between one recording's own times and
    // the common range by it.
    selectedCount = pass.n;
    const int firstDrawn = noteEmptyRecordings(pass);
    // None of the chosen recordings has readings. The replot still has to run, as it brings the
    // note about the empty recordings on screen.
    if (firstDrawn < 0) {
        PlotDrawing::Replot(plot);
        return;
    }
    // Only a recording with readings may be passed here, since its first time stamp is read
    // without a check.
    startTimeBase(pass, recordings->at(firstDrawn));
    // Counted over the whole selection before anything is drawn: the first of two recordings with
    // one description must already know that it needs its serial.
    for (int index : pass.chosen)
        ++pass.descriptionCount[recordings->at(index).strDescription];

    // p also counts the recordings skipped for lack of readings, so a recording's colour follows
    // its place in the selection.
    for (int p = 0; p < pass.n; ++p) {
        if (hasReadings(recordings->at(pass.chosen.at(p))))
            drawRecording(pass, p);
    }

    // A new plot object starts from the view as it stands: an axis that kept its
    // range says nothing, and the statistics of the view would stay those of the last one.
    PlotxAxisChanged(plot->xAxis->range());
    PlotyAxisChanged(plot->yAxis->range());
    PlotDrawing::Replot(plot);
}

void CPlot::Wipe(QCustomPlot* plot, settingStruct* settings)
{
    // The read-out goes before the one replot: taken off after it, a second replot
    // laid the emptied plot out again (and drew it, shown) for nothing.
    removeCursor(plot);
    // The null list takes the early way out of UpdatePlot, which clears, replots and returns.
    UpdatePlot(nullptr, nullptr, plot, settings, true, false);
}

// Returns the index, in the full list, of the first chosen recording that has readings, or -1 if
// none has. On the way it gathers the serials of the empty ones for the note on the graph.
int CPlot::noteEmptyRecordings(const PlotPass& pass)
{
    QStringList empty;
    int firstDrawn = -1;
    for (int index : pass.chosen) {
        if (!hasReadings(pass.recordings->at(index)))
            empty << RecordedTrip::serial(pass.recordings->at(index));
        else if (firstDrawn < 0)
            firstDrawn = index;
    }
    // Several chosen recordings can come from one logger; its serial is named once.
    empty.removeDuplicates();
    if (!empty.isEmpty()) {
        emptyNote = new QCPItemText(pass.plot);
        emptyNote->setPositionAlignment(Qt::AlignCenter);
        // Coordinates as a ratio of the axis rectangle keep the note in the middle at (0.5, 0.5)
        // whatever range the axes take later by zooming or dragging.
        emptyNote->position->setType(QCPItemPosition::ptAxisRectRatio);
        emptyNote->position->setCoords(0.5, 0.5);
        emptyNote->setText(tr("No readings: %1").arg(empty.join(QStringLiteral(", "))));
        emptyNote->setFont(QFont(QApplication::font().family(), 12));
        emptyNote->setColor(Qt::darkGray);
        emptyNote->setClipToAxisRect(false);
    }
    return firstDrawn;
}

// Sets the pass's time values and, where asked, the step and count of the merged time base. The
// base itself is only filled in by MergedTime when first needed.
void CPlot::startTimeBase(PlotPass& pass, const loggerStruct& first)
{
    const settingStruct* settings = pass.settings;
    // Starts from a real time stamp, because fitRanges takes the minimum and a start at 0 would
    // win against every later date.
    pass.earliest = first.xData.at(0).first();
    pass.latest = 0;
    const bool linkedAsked = pass.n >= 2 && (settings->dataStatus & DataAlignFirstRecord);
    // Local midnight at the start of a month, as an artificial zero: with the linked tick format
    // "dd hh:mm:ss" the axis begins at "01 00:00:00" and shows time elapsed, with days counted
    // from 01.
    pass.origin = double(QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch());

    pass.span = 0;
    if (pass.n >= 2 || !(settings->dataStatus & DataAlignFirstRecord)) {
        for (int index : pass.chosen) {
            const loggerStruct& r = pass.recordings->at(index);
            if (!r.xData.isEmpty() && !r.xData.at(0).isEmpty())
                pass.span = qMax(pass.span, r.xData.at(0).last() - r.xData.at(0).first());
        }
        const QList<double>& x = first.xData.at(0);
        if (x.size() >= 2) {
            // Emptying the list is what makes MergedTime build it anew; otherwise it would go on
            // returning the points of the previous step and count.
            mergedTime.clear();
            mergedCount = 0;
            // The mean interval of the first drawn recording in whole seconds: 11 samples over
            // 3000 s give 3000 / 10 = 300. At least two samples are needed, or the division would
            // be by zero. This step then applies to all linked recordings.
            const qint64 step = qint64((x.last() - x.first()) / (x.size() - 1));
            // Samples less than a second apart give no step: no merged base then.
            if (step > 0) {
                mergedOrigin = pass.origin;
                mergedStep = step;
                // One more than the number of whole steps, to count both ends: a span of 3000 s at
                // a step of 300 s gives 10 + 1 = 11 points.
                mergedCount = qint64(std::floor(pass.span / double(step))) + 1;
            }
        }
    }

    // Without a merged base (samples less than a second apart) every recording is
    // drawn on its own time stamps, as in date mode.
    pass.linked = linkedAsked && HasMergedTime();
}

// Builds the list on first use and then hands out the same one, so a redraw that never asks for it
// does not pay for it. The result is a reference to the member, whose contents change when
// startTimeBase clears it.
const QList<double>& CPlot::MergedTime() const
{
    if (mergedTime.isEmpty() && mergedCount > 0) {
        mergedTime.reserve(int(mergedCount));
        for (qint64 k = 0; k < mergedCount; ++k)
            mergedTime << mergedOrigin + double(k * mergedStep);
    }
    return mergedTime;
}

// Draws one recording in steps that share a RecordingDraw. The order matters: the graphs must
// exist before ranges, statistics and layers are dealt with, and the overlays must exist before
// the curves are raised above them.
void CPlot::drawRecording(PlotPass& pass, int p)
{
    QCustomPlot* plot = pass.plot;
    settingStruct* settings = pass.settings;
    RecordingDraw d;
    d.r = &(*pass.recordings)[pass.chosen.at(p)];
    d.p = p;
    loggerStruct* r = d.r;
    d.hasTime = !r->xData.isEmpty() && !r->xData.at(0).isEmpty();
    // value() gives an empty list where at() would fail on a recording without that channel.
    d.times = r->xData.value(0);
    d.values1 = r->yData.value(0);
    d.image = plotimage::Image(r);
    d.status2 = plotimage::U32(d.image, 248);
    d.tripView = r->loggerType == LoggerTypeV7LcdMu && (d.status2 & 0x20) && !r->tripData.isEmpty();

    this->plot = plot;
    // This runs for each recording of each redraw. Without the unique connection the handlers
    // would pile up and run several times for one change of range.
    connect(plot->xAxis, QOverload<const QCPRange&>::of(&QCPAxis::rangeChanged), this, &CPlot::PlotxAxisChanged, Qt::UniqueConnection);
    connect(plot->yAxis, QOverload<const QCPRange&>::of(&QCPAxis::rangeChanged), this, &CPlot::PlotyAxisChanged, Qt::UniqueConnection);

    d.unitSuffix = settings->modeCelsius ? QStringLiteral("(°C)") : QStringLiteral("(°F)");
    lowLimit = plotimage::LowLimitModel(r);
    d.invalid = invalidValue();
    // A recording that lists no data types counts as having code 1 for its first channel and code
    // 0, none known, for its second.
    d.code1 = r->dataType.value(0, 1);
    d.code2 = r->dataType.value(1, 0);
    d.legendName = legendNameOf(pass, *r);

    addFirstChannel(pass, d);
    addSecondChannel(pass, d);
    // The runs are added after both channel graphs, so that within a recording the channel graphs
    // keep the lower indices in the plot.
    addValidRuns(pass, d);
    if (d.tripView && shownTrip(r->m_v7LcdMu) == -1)
        shadeTrips(plot, *r);
    styleAxes(plot, settings, pass.linked);
    // The check on titleElement keeps a redraw from laying a second title over one that is still
    // there.
    if (settings->showTitle && pass.n == 1 && !titleElement)
        addTitle(plot, settings, d);
    labelAxes(plot, settings, d);

    // Wide curve pens of long recordings are drawn segment by segment (square caps
    // cover the joins): a joined polyline of that many points costs ten times more.
    plot->setPlottingHint(QCP::phFastPolylines, true);
    // This replaces the whole set of interactions. It must come before showAnnotations, which adds
    // item selection to the set and would otherwise lose it here.
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables | QCP::iSelectAxes);

    if (d.hasTime) {
        fitRanges(pass, d);
        if (pass.n == 1) {
            // A recording with a humidity channel is given DrawAlarm even when the style asks for
            // filled areas.
            if (settings->alarmStyle == 1 || r->flagHum)
                DrawAlarm(r, plot, settings);
            else if (settings->alarmStyle == 2)
                FillAlarm(r, plot, settings);
            DrawMarkers(r, plot, settings);
        }
        if (pass.reassessment)
            shadeReassessment(pass, d);
    }

    if (settings->showStatistics && pass.n == 1) {
        // The remembered index may point past the graphs of this redraw, so it is checked first;
        // the first channel is used when it does not fit.
        const int channel = statGraphIndex >= 0 && statGraphIndex < plot->graphCount()
                                ? GraphChannel(plot->graph(statGraphIndex))
                                : 0;
        ShowStatistics(r, plot, settings, channel, false);
    }

    placeLegend(plot, settings);
    // Comes after the alarms and the shading, since it moves the reassessment rectangles made just
    // above and puts the curves over the rest.
    raiseCurvesAboveOverlays(plot, d);
    if (pass.n == 1 && r->loggerType == LoggerTypeV7LcdMu && r->m_v7LcdMu)
        showAnnotations(plot, settings, *r->m_v7LcdMu);
}

// With several recordings each entry names its recording: a description two
// share takes each one's serial beside it.
// Two recordings of one logger (a file kept and the one saved beside it) would still
// read alike: each takes its file's name beside it.
QString CPlot::legendNameOf(const PlotPass& pass, const loggerStruct& r) const
{
    if (pass.n == 1)
        return QString();
    // Gives the name before any file is added. It is applied to the other recordings too, since
    // only names formed in the same way show which entries would read alike.
    const auto nameOf = [&pass](const loggerStruct& one) {
        if (pass.settings->showLegends && pass.settings->showLegendSerial)
            return RecordedTrip::serial(one);
        if (pass.descriptionCount.value(one.strDescription) > 1)
            return QStringLiteral("%1 (%2)").arg(one.strDescription, RecordedTrip::serial(one));
        return one.strDescription;
    };
    const QString name = nameOf(r);
    QStringList alike;
    for (int index : pass.chosen) {
        const loggerStruct& other = pass.recordings->at(index);
        if (nameOf(other) == name)
            alike << other.strPath;
    }
    // The list holds this recording's own path as well, so fewer than two entries mean that nobody
    // shares the name. Two recordings named "Cold room (123)" from a/x.dat and b/x.dat end up as
    // "Cold room (123) [a/x.dat]" and "Cold room (123) [b/x.dat]", with the platform's separators.
    const QString file = distinctEnd(r.strPath, alike);
    if (alike.size() < 2 || file.isEmpty())
        return name;
    // Both texts go in with a single arg call, so a "%2" that happens to stand in a description is
    // not replaced by the file name.
    return QStringLiteral("%1 [%2]").arg(name, file);
}

void CPlot::addFirstChannel(const PlotPass& pass, RecordingDraw& d)
{
    const loggerStruct* r = d.r;
    if (!r->flagTemp)
        return;
    const settingStruct* settings = pass.settings;
    d.own1 = graph1 = pass.plot->addGraph();
    setSeries(d.own1, pass.linked ? MergedTime() : d.times, d.values1);
    tag(d.own1, d.p, 0, d.code1);
    if (pass.n == 1) {
        const bool external =
            endsWithAny(RecordedTrip::name(*r), {"E", "ET", "T1", "EL", "EC", "HT", "HR Peak T"});
        d.own1->setName((external ? tr("External Temperature") : tr("Internal Temperature")) + d.unitSuffix);
        d.own1->setPen(curvePen(settings->curveColor, settings->curveWidth));
        // One missing sample hides the whole curve, which would otherwise plunge to the invalid
        // value. For LoggerTypeV7LcdMu, addValidRuns then draws the valid stretches in its place.
        d.own1->setVisible(!d.values1.contains(d.invalid));
    } else {
        d.own1->setName(d.legendName);
        // Position 0 takes palette entry 1 and position 15 wraps round to entry 0; from the
        // seventeenth recording on the colours repeat.
        d.own1->setPen(curvePen(palette[(d.p + 1) % 16], settings->curveWidth));
    }
    graphsPerRecording = 1;
}

// Draws the second channel of the logger types that can have one. Name, data code and graphs per
// recording depend on the type, so the graph is tagged only at the end, when the code is settled.
void CPlot::addSecondChannel(const PlotPass& pass, RecordingDraw& d)
{
    loggerStruct* r = d.r;
    if (!r->flagHum ||
        !(r->loggerType == LoggerTypeKPod || r->loggerType == LoggerTypeV7LcdMu || r->loggerType == LoggerTypeV7Mu))
        return;
    QCPGraph* own2 = d.own2 = graph2 = pass.plot->addGraph();
    setSeries(own2, pass.linked ? MergedTime() : d.times, r->yData.value(1));
    QColor colour = pass.settings->curveColor2;
    int code = d.code2;
    if (r->loggerType == LoggerTypeKPod) {
        own2->setName(tr("External Temperature") + d.unitSuffix);
        graphsPerRecording = 2;
        // Code 2 stands in when the recording gives no type for its second channel.
        code = d.code2 ? d.code2 : 2;
    } else if (r->loggerType == LoggerTypeV7LcdMu) {
        if (r->dataType.size() >= 2) {
            if (d.code2 == 5)
                own2->setName(tr("Internal Humidity (%RH)"));
            else if (d.code2 == 6)
                own2->setName(tr("Internal Light (Lux)"));
            graphsPerRecording = 2;
        }
    } else {
        // High temperature models hold a second temperature here, tagged with code 1, and the
        // others humidity, tagged with code 5.
        const bool ambient = plotimage::HighTemperatureModel(r);
        own2->setName(ambient ? tr("Ambient Temperature") + d.unitSuffix : tr("Internal Humidity (%RH)"));
        code = ambient ? 1 : 5;
        graphsPerRecording = 2;
    }
    // The second channels of several recordings (two humidities) are told apart
    // by their recordings, in name and colour, as the first channels are; from its
    // recording's first curve by a dashed line of the same colour.
    Qt::PenStyle style = Qt::SolidLine;
    if (pass.n != 1) {
        colour = palette[(d.p + 1) % 16];
        style = Qt::DashLine;
    }
    if (pass.n != 1 && !own2->name().isEmpty())
        own2->setName(tr("%1: %2", "legend entry: recording, channel").arg(d.legendName, own2->name()));
    own2->setPen(curvePen(colour, pass.settings->curveWidth2, style));
    tag(own2, d.p, 1, code);
}

// Runs of valid samples around missing ones, each drawn as a graph of its own.
void CPlot::addValidRuns(const PlotPass& pass, const RecordingDraw& d)
{
    if (d.r->loggerType != LoggerTypeV7LcdMu || !d.values1.contains(d.invalid))
        return;
    const int count = qMin(d.times.size(), d.values1.size());
    QList<double> runX, runY;
    // Turns the samples gathered so far into a graph and starts afresh. Doing nothing on an empty
    // run means that several missing samples in a row add no empty graphs.
    auto flush = [&] {
        if (runX.isEmpty())
            return;
        QCPGraph* run = pass.plot->addGraph();
        setSeries(run, runX, runY);
        run->setPen(curvePen(pass.settings->curveColor, pass.settings->curveWidth));
        tag(run, d.p, 0, d.code1, true);
        runX.clear();
        runY.clear();
    };
    for (int i = 0; i < count; ++i) {
        // With values 5, 6, missing, 7 the first two form one run and the 7 another, so no line is
        // drawn across the gap.
        if (d.values1.at(i) > d.invalid) {
            runX << d.times.at(i);
            runY << d.values1.at(i);
        } else {
            flush();
        }
    }
    // The last run has no missing sample after it to close it, so it is flushed here.
    flush();
}

// Lays one rectangle per trip, from its start to its stop on the time axis and over the full
// temperature range. They are kept in tripRects so that they can be found again.
void CPlot::shadeTrips(QCustomPlot* plot, const loggerStruct& r)
{
    for (const tripStruct* trip : r.m_v7LcdMu->tripList) {
        QCPItemRect* rect = new QCPItemRect(plot);
        rect->setPen(Qt::NoPen);
        rect->setBrush(QBrush(Qt::darkGray, Qt::Dense7Pattern));
        rect->topLeft->setCoords(trip->startX, C2F(r.rangeHigh));
        rect->bottomRight->setCoords(trip->stopX, C2F(r.rangeLow));
        tripRects << rect;
    }
}

// Axes, grids and the time ticker.
void CPlot::styleAxes(QCustomPlot* plot, const settingStruct* settings, bool linked)
{
    const QPen gridPen(QBrush(settings->gridColor), settings->gridWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    for (QCPAxis* axis : {plot->xAxis, plot->yAxis}) {
        axis->setBasePen(QPen(settings->textColor));
        axis->setLabelColor(settings->textColor);
        axis->setTickLabelColor(settings->textColor);
        axis->grid()->setPen(gridPen);
        // A width of 0 has to hide the grid explicitly, because Qt draws a pen of width 0 as a
        // line one pixel wide.
        axis->grid()->setVisible(settings->gridWidth != 0);
        if (settings->textSize > 0)
            axis->setTickLabelFont(QFont(QApplication::font().family(), settings->textSize));
    }
    QSharedPointer<QCPAxisTickerDateTime> ticker(new QCPAxisTickerDateTime);
    ticker->setDateTimeFormat(linked ? QStringLiteral("dd hh:mm:ss") : QStringLiteral("hh:mm:ss\ndd/MM/yy"));
    plot->xAxis->setTicker(ticker);
}

void CPlot::addTitle(QCustomPlot* plot, const settingStruct* settings, const RecordingDraw& d)
{
    const plotimage::Layout layout = plotimage::LayoutOf(d.r->loggerType);
    QString title;
    if (layout.name >= 0) {
        title = plotimage::Text(d.image, layout.name, 17) + " " + plotimage::Text(d.image, layout.serial, 17) + " " +
                plotimage::Text(d.image, layout.description, 33);
        const QString comment = plotimage::Comment(d.r);
        if (!comment.isEmpty())
            title += "\n" + comment;
    }
    titleElement = new QCPTextElement(plot, title, QFont(QStringLiteral("Helvetica"), 24, QFont::Bold));
    titleElement->setTextColor(settings->textColor);
    // The plot normally has a single row holding the axis rectangle, so a row is inserted above
    // it. If a second row is already there, row 0 is used again instead of the layout growing with
    // each title.
    if (plot->plotLayout()->rowCount() <= 1)
        plot->plotLayout()->insertRow(0);
    plot->plotLayout()->addElement(0, 0, titleElement);
}

void CPlot::labelAxes(QCustomPlot* plot, const settingStruct* settings, const RecordingDraw& d)
{
    const loggerStruct* r = d.r;
    plot->xAxis->setLabel(tr("Date & Time"));
    const bool externalHt =
        r->loggerType == LoggerTypeV7Mu && plotimage::HighTemperatureModel(r) && (plotimage::U8(d.image, 148) & 0x04);
    QString label = externalHt ? tr("External Temperature (°C)") : tr("Temperature (°C)");
    if (r->loggerType == LoggerTypeV7LcdMu && r->flagHum && r->dataType.size() >= 2) {
        if (d.code2 == 5)
            label += " / " + tr("Humidity (%RH)");
        else if (d.code2 == 6)
            label += " / " + tr("Light (Lux)");
    } else if (externalHt) {
        label += " / " + tr("Ambient Temperature (°C)");
    } else if (r->loggerType == LoggerTypeV7Mu && r->flagHum) {
        label += " / " + tr("Humidity (%RH)");
    }
    // Changes each "(°C)" in the label at once, while "(%RH)" and "(Lux)" do not contain "C)" and
    // stay. Translations must keep the unit written with "C)" for this to work.
    if (!settings->modeCelsius)
        label.replace(QStringLiteral("C)"), QStringLiteral("F)"));
    plot->yAxis->setLabel(label);
}

// Time range over all recordings drawn so far, value range over both channels.
void CPlot::fitRanges(PlotPass& pass, const RecordingDraw& d)
{
    QCustomPlot* plot = pass.plot;
    loggerStruct* r = d.r;
    pass.earliest = qMin(pass.earliest, d.times.first());
    pass.latest = qMax(pass.latest, d.times.last());
    // On the merged base the real dates have no meaning, so the range runs from the artificial
    // origin over the longest recording.
    if (pass.linked) {
        pass.earliest = pass.origin;
        pass.latest = pass.origin + pass.span;
    }
    if (pass.rescale)
        plot->xAxis->setRange(selectedCount == 1 ? d.times.first() : pass.earliest,
                              selectedCount == 1 ? d.times.last() : pass.latest);
    int hi = int(C2F(r->rangeHigh));
    int lo = r->rangeLow;
    // The limits of the second channel can only widen the range. Where they lie in the image
    // depends on the logger type and, for LoggerTypeV7LcdMu, on whether the channel is humidity
    // (5) or light (6).
    if (r->flagHum) {
        if (r->loggerType == LoggerTypeV7Mu) {
            lo = qMin(lo, int(plotimage::I16(d.image, 154)));
            hi = qMax(hi, int(plotimage::I16(d.image, 156)));
        } else if (r->loggerType == LoggerTypeV7LcdMu && r->dataType.size() >= 2) {
            if (d.code2 == 5) {
                lo = qMin(lo, int(plotimage::I16(d.image, 518)));
                hi = qMax(hi, int(plotimage::I16(d.image, 520)));
            } else if (d.code2 == 6) {
                lo = qMin(lo, int(plotimage::I16(d.image, 598)));
                hi = qMax(hi, int(plotimage::I16(d.image, 600)));
            }
        }
    }
    if (pass.rescale) {
        plot->yAxis->setRange(C2F(lo - 0.001), hi + 0.001);
        // Replaces the range from the configured limits, set just above, with the one GetAutoRange
        // returns.
        if (pass.settings->zoomFitToScreen) {
            const QPair<int, int> range = GetAutoRange(r, 5);
            plot->yAxis->setRange(double(range.first), double(range.second));
        }
    }
}

// Shades the parts of a recording outside its reassessed section. s and e are sample numbers, not
// times: with 100 samples, s = 5 and e = 90, the bands cover samples 0 to 5 and 90 to 99.
void CPlot::shadeReassessment(const PlotPass& pass, const RecordingDraw& d)
{
    QCustomPlot* plot = pass.plot;
    const loggerStruct* r = d.r;
    bool enabled = false;
    int s = 0, e = 0;
    switch (r->loggerType) {
    case LoggerTypeV7Lcd:
        enabled = plotimage::U8(d.image, 276) & 1;
        s = plotimage::U16(d.image, 280);
        e = plotimage::U16(d.image, 282);
        break;
    case LoggerTypeV7Mu:
        enabled = d.p == 0 && (plotimage::U8(d.image, 756) & 1);
        s = plotimage::U16(d.image, 760);
        e = plotimage::U16(d.image, 762);
        break;
    case LoggerTypeV7LcdMu:
        enabled = d.status2 & 1;
        s = plotimage::U16(d.image, 282);
        e = plotimage::U16(d.image, 284);
        break;
    default:
        break;
    }
    // Sample numbers are turned into positions through the same list the curves use when linked.
    // Both branches are constant lists, so the reference binds without a copy.
    const QList<double>& xs =
        (pass.settings->dataStatus & DataAlignFirstRecord) && HasMergedTime() ? MergedTime() : d.times;
    // This check also covers an empty list, as s is never negative, so first(), last() and at(s)
    // below have something to return.
    if (!enabled || xs.size() <= s)
        return;
    // With a humidity limit of 100 the bands reach up to 100, so that they cover the humidity
    // curve too.
    const double top = r->rangeHighHum == 100 ? 100.0 : double(int(C2F(r->rangeHigh)));
    const double bottom = C2F(r->rangeLow);
    // Each slot holds one rectangle. The old one is removed before the slot is overwritten, so a
    // further call replaces the shading instead of darkening it with another layer.
    auto shade = [&](QCPItemRect*& slot, double from, double to) {
        QCPAbstractItem* old = slot;
        removeItem(plot, old);
        slot = new QCPItemRect(plot);
        slot->setPen(QPen(Qt::white));
        slot->setBrush(QBrush(Qt::white, Qt::Dense3Pattern));
        slot->topLeft->setCoords(from, top);
        slot->bottomRight->setCoords(to, bottom);
    };
    if (s != 0)
        shade(reassessmentRect1, xs.first(), xs.at(s));
    if (e > s && xs.size() > e)
        shade(reassessmentRect2, xs.at(e), xs.last());
}

void CPlot::placeLegend(QCustomPlot* plot, settingStruct* settings)
{
    plot->legend->setVisible(settings->showLegends);
    plot->legend->setFont(QFont(QStringLiteral("Helvetica"), 13));
    KeepLegendInside(plot);
    // The stored position is applied once and later redraws leave the legend where it is. The flag
    // is part of the settings, so it must be cleared for a stored position to be applied again.
    if (!settings->plotLegendPositionApplied) {
        settings->plotLegendPositionApplied = true;
        // The inset rectangle, given in fractions of the axis rectangle, has an effect only with
        // free placement.
        plot->axisRect()->insetLayout()->setInsetPlacement(0, QCPLayoutInset::ipFree);
        plot->axisRect()->insetLayout()->setInsetRect(0, settings->plotLegendPosition);
    }
}

// Curves and reassessment shading above the alarm and trip overlays.
void CPlot::raiseCurvesAboveOverlays(QCustomPlot* plot, const RecordingDraw& d)
{
    QCPLayer* main = plot->layer(QStringLiteral("main"));
    // The layer is looked for directly above "main" and created only if it is not there, so
    // repeated redraws do not try to add it again.
    QCPLayer* above = main ? plot->layer(main->index() + 1) : nullptr;
    if (main && (!above || above->name() != QLatin1String("abovemain")))
        plot->addLayer(QStringLiteral("abovemain"), main, QCustomPlot::limAbove);
    if (d.own1)
        d.own1->setLayer(QStringLiteral("abovemain"));
    if (d.own2)
        d.own2->setLayer(QStringLiteral("abovemain"));
    // Within a layer, what is put in later is painted later, so the rectangles lie over this
    // recording's curves.
    if (reassessmentRect1)
        reassessmentRect1->setLayer(QStringLiteral("abovemain"));
    if (reassessmentRect2)
        reassessmentRect2->setLayer(QStringLiteral("abovemain"));
}

// The annotations of a multi-sensor LCD recording shown alone.
void CPlot::showAnnotations(QCustomPlot* plot, const settingStruct* settings, const Cv7LcdMu& driver)
{
    annotations.clear();
    fresh.clear();
    // Never more than the driver really holds, whatever its count says.
    const int count = qMin(qMin(driver.annotationCount, driver.annotationText.size()),
                           qMin(driver.annotationX.size(), driver.annotationY.size()));
    for (int k = 0; k < count; ++k) {
        QCPItemText* item = newAnnotation(plot, settings, driver.annotationText.at(k));
        item->setSelected(false);
        item->position->setCoords(driver.annotationX.at(k), driver.annotationY.at(k));
        plot->setSelectionRectMode(QCP::srmNone);
        // Items must be selectable for an annotation to be picked with the mouse. Being in the
        // loop, this is switched on only when there is an annotation.
        plot->setInteraction(QCP::iSelectItems, true);
        caretPosition = item->text().length();
        annotations << item;
        finishEdit();
    }
}
