// What the user does on the graph: the cursor read-out, pointer coordinates,
// annotations, the wheel zoom and the picture exports.
#include "cplot.h"

#include "cplotimage.h"
#include "drawwhenshown.h"
#include "numbertext.h"
#include "recordedtrip.h"
#include "writtenfile.h"

#include <QBuffer>
#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {
// Text a new annotation starts with. It counts as no text only while the item is in fresh; one
// that has left fresh may hold this very text and is kept.
const QString Placeholder = QStringLiteral(">--TEXT--<");

// Annotations lie above the curves: a click on one takes it whatever curve crosses it,
// and a Shift-click next to a curve selects the annotation it makes, not the curve.
QString annotationLayer(QCustomPlot* plot)
{
    const QString name = QStringLiteral("annotations");
    // The layer is created on first use and then found by name. Without an "abovemain" layer it
    // goes directly above "main".
    if (!plot->layer(name)) {
        QCPLayer* below = plot->layer(QStringLiteral("abovemain"));
        plot->addLayer(name, below ? below : plot->layer(QStringLiteral("main")), QCustomPlot::limAbove);
    }
    return name;
}
}  // namespace

// ---- cursor and coordinates ----

// What the cursor read off the curves at its time: the nearest curve, and for several
// recordings their lines and the spread of their values.
struct CPlot::CursorReading {
    QCPGraph* nearest = nullptr;
    int nearestIndex = 0;
    QString nearestSerial;
    QString text;
    // The extremes start inverted so that the first value read replaces both. If hMax is still
    // below hMin afterwards, no humidity curve was read and compareReadings leaves the humidity
    // spread out.
    double tMin = 1e6, tMax = -1e6, hMin = 1e6, hMax = -1e6;
};

// Builds the read-out anew on each call: the old tracer and box go, a new tracer is passed over
// the curves by readCurvesAt to find the nearest one, then it is set on that curve and the box is
// placed by its sample. The tracer has to exist before readCurvesAt, which uses it as its probe.
void CPlot::UpdateCursor(QPoint pos, QCustomPlot* plot, QList<loggerStruct>* recordings, QList<int>* selected,
                         settingStruct* settings)
{
    // With nothing to read out the old read-out still goes: the widget outlives this
    // object, and a box left on it would be shown over the next recording or user.
    if (!selected || !recordings || recordings->isEmpty() || selected->isEmpty() || graphsPerRecording == 0) {
        if (cursorTracer || cursorText) {
            removeCursor(plot);
            PlotDrawing::Replot(plot, QCustomPlot::rpRefreshHint);
        }
        // A selected recording without curves still counts as a handled view change; with nothing
        // selected the flag keeps its value.
        if (selected && recordings && !recordings->isEmpty() && !selected->isEmpty())
            viewChanged = false;
        return;
    }
    const QString unit = settings->modeCelsius ? QStringLiteral("°C") : QStringLiteral("°F");
    viewChanged = false;

    removeCursor(plot);
    // Pixels turned into times and values, and back.
    PlotDrawing::Ready(plot);
    if (!plot->axisRect()->rect().contains(pos)) {
        PlotDrawing::Replot(plot, QCustomPlot::rpRefreshHint);
        return;
    }
    cursorTracer = new QCPItemTracer(plot);
    // The time is cut to a whole second and the pointer's value to a whole unit, so curves less
    // than one unit apart can be equally near.
    const double cursorTime = double(qint64(plot->xAxis->pixelToCoord(pos.x())));
    const int pointerValue = int(plot->yAxis->pixelToCoord(pos.y()));
    CursorReading reading = readCurvesAt(plot, *recordings, *selected, settings, unit, cursorTime, pointerValue);
    QCPGraph* nearest = reading.nearest;
    // Happens when the curves are all runs or hold no data. The probe is taken off again so that
    // no tracer without a curve stays on the plot.
    if (!nearest) {
        plot->removeItem(cursorTracer);
        cursorTracer = nullptr;
        PlotDrawing::Replot(plot, QCustomPlot::rpRefreshHint);
        return;
    }
    const int n = selected->size();
    if (n >= 2)
        compareReadings(&reading, unit);

    // The tracer on the nearest curve's sample.
    cursorTracer->setGraph(nearest);
    cursorTracer->setGraphKey(cursorTime);
    // With interpolation off the tracer snaps to a recorded sample, so the time and value read
    // below belong to a real record and not to a point between two. updatePosition is called by
    // hand because the position would otherwise change only at the next redraw.
    cursorTracer->setInterpolating(false);
    cursorTracer->updatePosition();
    const double sampleTime = cursorTracer->position->key();
    const double sampleValue = cursorTracer->position->value();
    // From here the circle is drawn on the line at the cursor's own time, while the box keeps the
    // sample's time and value read above.
    cursorTracer->setInterpolating(true);
    cursorTracer->setStyle(QCPItemTracer::tsCircle);
    cursorTracer->setSize(10);
    cursorTracer->setPen(QPen(Qt::green));
    cursorTracer->setBrush(QBrush(Qt::green, Qt::SolidPattern));

    refreshCursorStatistics(plot, recordings, selected, settings, reading);

    cursorText = new QCPItemText(plot);
    cursorText->setPositionAlignment(n == 1 ? (Qt::AlignTop | Qt::AlignHCenter) : (Qt::AlignTop | Qt::AlignLeft));
    cursorText->position->setType(QCPItemPosition::ptAbsolute);
    // Pixel coordinates, with the top of the box 46 pixels above the sample. The box therefore
    // does not follow the axes when they are moved or zoomed; a new call has to place it again.
    cursorText->position->setCoords(plot->xAxis->coordToPixel(sampleTime), plot->yAxis->coordToPixel(sampleValue) - 46);
    cursorText->setPen(QPen(Qt::black));
    cursorText->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    if (plot->layer(QStringLiteral("abovemain")))
        cursorText->setLayer(QStringLiteral("abovemain"));

    // One recording: its sample alone, hidden on an invalid reading.
    QString text = reading.text;
    if (n == 1) {
        text = QDateTime::fromSecsSinceEpoch(qint64(sampleTime), Qt::LocalTime).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss: ")) +
               NumberText::fixed(sampleValue, 2) + (GraphIsHumidity(nearest) ? QStringLiteral("%R.H.") : QStringLiteral("°C "));
        const int index = selected->value(0, -1);
        const loggerStruct* owner = index >= 0 && index < recordings->size() ? &recordings->at(index) : nullptr;
        // The limit depends on the model: a value of -50.0 hides the read-out for a name ending in
        // "E" or "T1", but is an ordinary reading for the others, which are hidden from -300.0
        // down. The check covers channel 0 alone.
        const double invalid = owner && plotimage::LowLimitModel(owner) ? -50.0 : -300.0;
        if (GraphChannel(nearest) == 0 && sampleValue <= invalid) {
            cursorTracer->setVisible(false);
            cursorText->setVisible(false);
        }
    }
    // The text for a single recording is written with °C above. The swap changes the label, not
    // the number.
    if (!celsius)
        text.replace(QStringLiteral("°C"), QStringLiteral("°F"));
    cursorText->setText(text);
    PlotDrawing::Replot(plot, QCustomPlot::rpRefreshHint);
}

CPlot::CursorReading CPlot::readCurvesAt(QCustomPlot* plot, const QList<loggerStruct>& recordings,
                                         const QList<int>& selected, const settingStruct* settings, const QString& unit,
                                         double cursorTime, int pointerValue)
{
    // Needs cursorTracer to be set and leaves it on the last curve visited, so the caller must
    // attach it to the nearest one afterwards. The text is gathered for two or more recordings
    // only; the nearest curve is found in either case.
    CursorReading r;
    int bestDistance = 0;
    const int n = selected.size();
    // Every curve at the cursor time; the runs of valid samples repeat their channel's
    // curve and are left out.
    for (int i = 0; i < plot->graphCount(); ++i) {
        QCPGraph* graph = plot->graph(i);
        if (GraphIsRun(graph) || graph->dataCount() == 0)
            continue;
        cursorTracer->setGraph(graph);
        cursorTracer->setGraphKey(cursorTime);
        cursorTracer->setInterpolating(false);
        cursorTracer->updatePosition();
        const double t = cursorTracer->position->key();
        const double v = cursorTracer->position->value();
        // A curve's position is an index into the selection, which in turn gives the index into
        // the recordings. A negative position is taken as the first selected recording, and an
        // index out of range leaves the owner null and the serial empty.
        const int position = qMax(0, GraphPosition(graph));
        const int index = selected.value(position, -1);
        const loggerStruct* owner = index >= 0 && index < recordings.size() ? &recordings.at(index) : nullptr;
        const QString serial = owner ? RecordedTrip::serial(*owner) : QString();
        if (n >= 2 && position < n) {
            const QString timeText = QDateTime::fromSecsSinceEpoch(qint64(t), Qt::LocalTime)
                                         .toString(settings->dataStatus & DataAlignFirstRecord
                                                       ? QStringLiteral("dd hh:mm:ss: ")
                                                       : QStringLiteral("dd/MM/yyyy hh:mm:ss: "));
            // Humidity continues the line begun by the curve before it, so a recording's
            // temperature curve has to come first. A finished line reads "S1 05 10:00:00: 21.50°C
            // 45.00%R.H." when the recordings are aligned.
            if (GraphIsHumidity(graph)) {
                r.text += " " + NumberText::fixed(v, 2) + "%R.H.";
                r.hMin = qMin(r.hMin, v);
                r.hMax = qMax(r.hMax, v);
            } else {
                r.text += "\r\n" + serial + " " + timeText + NumberText::fixed(v, 2) + unit;
                r.tMin = qMin(r.tMin, v);
                r.tMax = qMax(r.tMax, v);
            }
        }
        // Compared in whole units, and a tie keeps the earlier curve: with the pointer at 21,
        // curves at 21.9 and 21.2 both have distance 0 and the first of them wins.
        const int distance = std::abs(int(v) - pointerValue);
        if (!r.nearest || distance < bestDistance) {
            r.nearest = graph;
            r.nearestIndex = i;
            bestDistance = distance;
            r.nearestSerial = serial;
        }
    }
    return r;
}

void CPlot::compareReadings(CursorReading* r, const QString& unit)
{
    QString& text = r->text;
    // Drops the "\r\n" that precedes the first line, since each line was begun with one.
    text.remove(0, 2);
    // Columns count from 0: serial, date or day, time, temperature, humidity. Both time formats
    // fill two columns, so temperature is column 3 and humidity column 4 as long as the serial
    // holds no blank.
    SortByColumnDescending(&text, GraphIsHumidity(r->nearest) ? 4 : 3);
    // The mark goes on the line of the nearest recording, not into a longer serial.
    const QStringList lines = text.split('\n');
    int offset = 0;
    for (const QString& line : lines) {
        if (!r->nearestSerial.isEmpty() && line.startsWith(r->nearestSerial + " ")) {
            text.insert(offset, ">");
            break;
        }
        // The split removed one '\n' per line but left any '\r' in it, so size plus 1 leads to the
        // start of the next line.
        offset += line.size() + 1;
    }
    text += QString::asprintf("\r\ndeltaT: %3.2f", r->tMax - r->tMin) + unit;
    if (r->hMax >= r->hMin)
        text += QString::asprintf(" deltaH: %3.2f", r->hMax - r->hMin) + "%R.H.";
}

// Statistics of the view, for the channel of the nearest curve.
void CPlot::refreshCursorStatistics(QCustomPlot* plot, QList<loggerStruct>* recordings, QList<int>* selected,
                                    settingStruct* settings, const CursorReading& reading)
{
    // Moving the cursor along the same curve does not change the view's statistics, so the work is
    // skipped until another curve is nearest or statRefresh asks for it.
    if (!statRefresh && reading.nearestIndex == statGraphIndex)
        return;
    // The index is stored and the flag cleared even when neither display is on. Switching one on
    // therefore needs statRefresh set if figures are to appear before the nearest curve changes.
    statGraphIndex = reading.nearestIndex;
    if (settings->showStatistics && selectedCount == 1) {
        loggerStruct* r = &(*recordings)[selected->first()];
        RecalculateStatistics(r, plot, settings, 0);
        ShowStatistics(r, plot, settings, GraphChannel(reading.nearest), true);
    } else if (settings->showStatisticsTable) {
        // The table covers the whole selection, so each selected recording is recalculated, not
        // just the one under the cursor. Indexes outside the list are passed over.
        const int count = selectedCount == 1 ? 1 : selected->size();
        for (int k = 0; k < count; ++k) {
            const int index = selected->at(k);
            if (index >= 0 && index < recordings->size())
                RecalculateStatistics(&(*recordings)[index], plot, settings, 0);
        }
    }
    statRefresh = false;
}

void CPlot::SortByColumnDescending(QString* text, int column)
{
    // Sorts the lines by the number that opens the given blank-separated column, counted from 0.
    // With column 3, "A d t 20.1°C" and "B d t 22.4°C" come out with B first. Empty lines are
    // dropped, and equal keys keep their order.
    if (!text || column < 0 || text->isEmpty())
        return;
    QStringList lines = text->split('\n', Qt::SkipEmptyParts);
    static const QRegularExpression number(QStringLiteral("^([-+]?[0-9]*\\.?[0-9]+)"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    struct Line
    {
        QString text;
        bool keyed;
        double key;
    };
    QList<Line> keyed;
    for (const QString& line : lines) {
        const QStringList fields = line.split(blanks, Qt::SkipEmptyParts);
        Line l{line, fields.size() > column, 0.0};
        if (l.keyed) {
            const QRegularExpressionMatch m = number.match(fields.at(column));
            // Only the leading number counts, so "-5.2°C" sorts as -5.2 despite its unit. A field
            // that does not begin with a number sorts as 0.
            l.key = m.hasMatch() ? m.captured(1).toDouble() : 0.0;
        }
        keyed << l;
    }
    // Lines without the column compare equal to every line: they keep their place
    // among the others, which a strict weak order cannot express, so they are
    // sorted as a group of their own after the keyed lines.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Line& a, const Line& b) {
        if (a.keyed != b.keyed)
            return a.keyed;
        return a.keyed && a.key > b.key;
    });
    lines.clear();
    for (const Line& l : keyed)
        lines << l.text;
    *text = lines.join('\n');
}

QRect CPlot::GetCurrentViewCoordinate(loggerStruct* r)
{
    // The rectangle mixes two scales: left and right are record indexes, top and bottom are axis
    // values, swapped against visibleRange. With a first sample at 1000 and an interval of 60, a
    // left edge at 1600 gives index 10. Indexes are not clamped, so a view starting before the
    // first sample gives a negative left.
    QRect result;
    const qint64 t0 = r->xData.isEmpty() || r->xData.at(0).isEmpty() ? 0 : qint64(r->xData.at(0).first());
    const qint64 interval = r->interval;
    result.setLeft(interval ? int((visibleRange.left() - t0) / interval) : 0);
    result.setRight(interval ? int((visibleRange.right() - t0) / interval) : 0);
    result.setTop(visibleRange.bottom());
    result.setBottom(visibleRange.top());
    return result;
}

namespace {
int recordAt(double x, double first, const loggerStruct* r)
{
    // Gives the record at or before the time x, held to the recording. With first 1000, interval
    // 60 and 100 records, x = 1190 gives 190 / 60 = 3, a time before 1000 gives 0, and one past
    // the end gives 99. The test for 0 guards the division and the nbRec - 1 below.
    if (r->interval == 0 || r->nbRec == 0)
        return 0;
    const qint64 index = qint64(x - double(qint64(first))) / qint64(r->interval);
    if (index <= 0)
        return 0;
    if (index >= qint64(r->nbRec))
        return int(r->nbRec) - 1;
    return int(index);
}
}  // namespace

int CPlot::GetMouseCoordinate(QPoint pos, QCustomPlot* plot, loggerStruct* r)
{
    // Must come before pixelToCoord, which converts with the axis rectangle and range of the
    // moment.
    PlotDrawing::Ready(plot);
    const double x = plot->xAxis->pixelToCoord(pos.x());
    qDebug("====> plot->xAxis->pixelToCoord(pos.x())=%lf", x);
    const double first = r->xData.isEmpty() || r->xData.at(0).isEmpty() ? 0.0 : r->xData.at(0).first();
    return recordAt(x, first, r);
}

int CPlot::GetMouseCoordinateMultiLink(QPoint pos, QCustomPlot* plot, loggerStruct* r)
{
    PlotDrawing::Ready(plot);
    const double x = plot->xAxis->pixelToCoord(pos.x());
    qDebug("====> plot->xAxis->pixelToCoord(pos.x())=%lf", x);
    // On a merged time axis records are counted from the shared origin and not from the
    // recording's own first sample, or from 0 when no merged time is set.
    return recordAt(x, HasMergedTime() ? MergedOrigin() : 0.0, r);
}

// ---- annotations ----

QCPItemText* CPlot::newAnnotation(QCustomPlot* plot, const settingStruct* settings, const QString& text)
{
    // The plot owns the item from its construction. The caller still has to set its coordinates
    // and add it to annotations, since the editing methods look nowhere else.
    QCPItemText* item = new QCPItemText(plot);
    item->setText(text);
    item->setColor(settings->textColor);
    item->setBrush(QBrush(settings->backgroundColor, Qt::SolidPattern));
    const QFont font(QStringLiteral("Helvetica"), 16);
    item->setFont(font);
    // The selected state has a font of its own; giving it the same one keeps the text from
    // changing size when it is picked.
    item->setSelectedFont(font);
    item->setSelectable(true);
    // Tied to time and value, so the annotation stays with its data when the view is moved or
    // zoomed.
    item->position->setType(QCPItemPosition::ptPlotCoords);
    item->setLayer(annotationLayer(plot));
    return item;
}

bool CPlot::AddAnnotation(QPoint pos, QCustomPlot* plot, QList<loggerStruct>* recordings, QList<int>* selected,
                          settingStruct* settings)
{
    Q_UNUSED(recordings);
    Q_UNUSED(selected);
    // The recording file keeps no more: a further one would cost all of them.
    if (annotations.size() >= MaxAnnotations)
        return false;
    // The new item is selected at once so that the next key goes to it, and it enters both
    // annotations and fresh. Being in fresh makes it provisional: if it is left without text of
    // its own it is removed again, and a committed text takes it out of fresh.
    PlotDrawing::Ready(plot);
    const double x = plot->xAxis->pixelToCoord(pos.x());
    const double y = plot->yAxis->pixelToCoord(pos.y());
    QCPItemText* item = newAnnotation(plot, settings, Placeholder);
    plot->setSelectionRectMode(QCP::srmNone);
    plot->setInteraction(QCP::iSelectItems, true);
    item->setSelected(true);
    item->position->setCoords(x, y);
    qDebug("setCoords(%f,%f) rx=%f - %f ", x, y, item->position->key(), item->position->value());
    caretPosition = item->text().length();
    annotations << item;
    fresh << item;
    // Clears the edit state, so the first key finds no saved text and starts an edit with the
    // placeholder as the text to return to.
    finishEdit();
    PlotDrawing::Replot(plot, QCustomPlot::rpRefreshHint);
    return true;
}

bool CPlot::MoveAnnotation(QPoint pos, QCustomPlot* plot)
{
    // Works on currentAnnotation, which IsAnnotationEditable or a key press must have set. True
    // means the pointer moved the annotation; dragging and zooming the axes is then off, so the
    // plot does not slide along with it. An unselected annotation gives the axes back.
    if (currentAnnotation < 0 || currentAnnotation >= annotations.size())
        return false;
    QCPItemText* item = annotations.at(currentAnnotation);
    if (item->selected()) {
        PlotDrawing::Ready(plot);
        item->position->setCoords(plot->xAxis->pixelToCoord(pos.x()), plot->yAxis->pixelToCoord(pos.y()));
        PlotDrawing::Replot(plot, QCustomPlot::rpRefreshHint);
        SetDragZoom(plot, false);
        return true;
    }
    SetDragZoom(plot, true);
    return false;
}

bool CPlot::ReleaseAnnotation(QCustomPlot* plot)
{
    if (currentAnnotation < 0 || currentAnnotation >= annotations.size())
        return false;
    QCPItemText* item = annotations.at(currentAnnotation);
    // True is returned only for a current annotation that is not selected. Both deselecting one
    // and having none give false.
    if (!item->selected())
        return true;
    item->setSelected(false);
    PlotDrawing::Replot(plot, QCustomPlot::rpRefreshHint);
    return false;
}

void CPlot::SetDragZoom(QCustomPlot* plot, bool on)
{
    plot->setInteraction(QCP::iRangeDrag, on);
    plot->setInteraction(QCP::iRangeZoom, on);
}

bool CPlot::IsAnnotationEditable(QCustomPlot* plot)
{
    Q_UNUSED(plot);
    // Takes the first selected annotation and, as a side effect, makes it the current one for
    // MoveAnnotation and ReleaseAnnotation. When none is selected the former index stays.
    for (int i = 0; i < annotations.size(); ++i) {
        if (annotations.at(i)->selected()) {
            currentAnnotation = i;
            return true;
        }
    }
    return false;
}

void CPlot::RestoreAnnotationText(QCustomPlot* plot)
{
    // abandonEdit also drops an annotation without text of its own, so nothing is left to do after
    // it.
    if (editedAnnotation) {
        abandonEdit(plot);
        return;
    }
    // Selected and left without a key: a new one is still no annotation.
    if (currentAnnotation >= 0 && currentAnnotation < annotations.size())
        dropIfUntyped(plot, currentAnnotation);
}

void CPlot::finishEdit()
{
    // Forgets the edit but does not touch the item, whose shown text may still hold the caret
    // mark; callers set the text themselves.
    savedAnnotationText.clear();
    editedAnnotation = nullptr;
}

void CPlot::abandonEdit(QCustomPlot* plot)
{
    // The pointer is looked up before it is used, so an edited item no longer in the list is not
    // dereferenced. The drop comes last because it judges the restored text, and it can shift the
    // indexes a caller holds.
    const int index = annotations.indexOf(const_cast<QCPItemText*>(editedAnnotation));
    if (index >= 0 && !savedAnnotationText.isEmpty())
        annotations.at(index)->setText(savedAnnotationText);
    finishEdit();
    PlotDrawing::Replot(plot, QCustomPlot::rpRefreshHint);
    if (index >= 0)
        dropIfUntyped(plot, index);
}

void CPlot::removeAnnotation(QCustomPlot* plot, int index)
{
    // The item has to leave annotations, fresh and editedAnnotation before removeItem deletes it,
    // or they would keep a dangling pointer. The index must be valid. Later annotations move down
    // by one, which is why currentAnnotation is reset.
    QCPItemText* item = annotations.takeAt(index);
    fresh.removeAll(item);
    if (item == editedAnnotation)
        finishEdit();
    plot->removeItem(item);
    currentAnnotation = -1;
    PlotDrawing::Replot(plot, QCustomPlot::rpRefreshHint);
    SetDragZoom(plot, true);
}

void CPlot::dropIfUntyped(QCustomPlot* plot, int index)
{
    if (IsUntyped(index))
        removeAnnotation(plot, index);
}

QString CPlot::CommittedText(int i) const
{
    if (i < 0 || i >= annotations.size())
        return QString();
    const QCPItemText* item = annotations.at(i);
    // During an edit the committed text is the one saved at its start: with "Door" saved and
    // "Doo|" shown, this gives "Door". Otherwise it is the shown text without any '|', including
    // one the user typed.
    if (item == editedAnnotation && !savedAnnotationText.isEmpty())
        return savedAnnotationText;
    return QString(item->text()).remove(QLatin1Char('|'));
}

bool CPlot::IsUntyped(int i) const
{
    if (i < 0 || i >= annotations.size() || !fresh.contains(annotations.at(i)))
        return false;
    // Judged by the committed text, so a new annotation still counts as untyped in the middle of
    // its first edit, whatever letters it shows.
    const QString text = CommittedText(i);
    return text.isEmpty() || text == Placeholder;
}

QList<CPlot::StandingAnnotation> CPlot::AnnotationsAsTheyStand() const
{
    QList<StandingAnnotation> standing;
    for (const QCPItemText* item : annotations) {
        // Takes the shown text, unlike CommittedText, so an edit still under way is included as
        // far as it has been typed. The edit itself goes on undisturbed.
        const QString text = QString(item->text()).remove(QLatin1Char('|'));
        if (text.isEmpty() || (fresh.contains(item) && text == Placeholder))
            continue;
        standing.append({text, item->position->key(), item->position->value()});
    }
    return standing;
}

CPlot::KeyedAnnotation CPlot::Keyed() const
{
    KeyedAnnotation keyed;
    const int index = keyedIndex();
    if (index < 0)
        return keyed;
    // Copies everything by value, so the result outlives the plot item and TakeUpKeyed can resume
    // the edit on another item after the plot has been drawn again.
    const QCPItemText* item = annotations.at(index);
    keyed.held = true;
    keyed.x = item->position->key();
    keyed.y = item->position->value();
    keyed.shown = item->text();
    keyed.committed = CommittedText(index);
    keyed.editing = item == editedAnnotation;
    keyed.saved = keyed.editing ? savedAnnotationText : QString();
    keyed.fresh = fresh.contains(item);
    keyed.caret = caretPosition;
    return keyed;
}

void CPlot::TakeUpKeyed(QCustomPlot* plot, const settingStruct* settings, const KeyedAnnotation& keyed)
{
    if (!keyed.held)
        return;
    // Drawn again from the recording where it was committed; a new one is not there yet.
    int index = -1;
    for (int i = 0; i < annotations.size() && index < 0 && !keyed.fresh; ++i) {
        const QCPItemText* a = annotations.at(i);
        // Text and both coordinates must match exactly. Of several identical annotations the first
        // is taken.
        if (CommittedText(i) == keyed.committed && a->position->key() == keyed.x && a->position->value() == keyed.y)
            index = i;
    }
    if (index < 0) {
        // With the list full there is no room to recreate the annotation, and the held edit is let
        // go.
        if (annotations.size() >= MaxAnnotations)
            return;
        QCPItemText* item = newAnnotation(plot, settings, keyed.shown);
        item->position->setCoords(keyed.x, keyed.y);
        annotations << item;
        if (keyed.fresh)
            fresh << item;
        index = annotations.size() - 1;
    }
    QCPItemText* item = annotations.at(index);
    for (QCPItemText* a : qAsConst(annotations))
        a->setSelected(false);
    plot->setSelectionRectMode(QCP::srmNone);
    plot->setInteraction(QCP::iSelectItems, true);
    item->setSelected(true);
    // The shown text still carries the caret mark, and the caret and saved text are put back
    // below, so typing goes on where it stopped and Escape still returns to the old text.
    item->setText(keyed.shown);
    currentAnnotation = index;
    caretPosition = keyed.caret;
    savedAnnotationText = keyed.saved;
    editedAnnotation = keyed.editing ? item : nullptr;
    SetDragZoom(plot, false);
    PlotDrawing::Replot(plot, QCustomPlot::rpRefreshHint);
}

int CPlot::keyedIndex() const
{
    // An annotation being edited comes before one merely selected. With no edit running the lookup
    // of a null pointer finds nothing, and the first selected one is taken; -1 means neither.
    int index = annotations.indexOf(const_cast<QCPItemText*>(editedAnnotation));
    for (int i = 0; i < annotations.size() && index < 0; ++i)
        if (annotations.at(i)->selected())
            index = i;
    return index;
}

bool CPlot::TakeAnnotationEdit(QCustomPlot* plot)
{
    // Returns true whenever an annotation was held, even if it is then removed for want of text. A
    // selected one counts as held without a key having been pressed.
    const int index = keyedIndex();
    if (index < 0)
        return false;
    // The text as it stands is committed, as Return commits it.
    QCPItemText* item = annotations.at(index);
    const QString working = QString(item->text()).remove(QLatin1Char('|'));
    finishEdit();
    item->setText(working);
    for (QCPItemText* a : qAsConst(annotations))
        a->setSelected(false);
    annotationChanged = true;
    SetDragZoom(plot, true);
    // fresh must be asked before the item leaves it: a new annotation still showing the
    // placeholder is removed, an older one with the same text stays.
    if (working.isEmpty() || (fresh.contains(item) && working == Placeholder)) {
        removeAnnotation(plot, index);
    } else {
        fresh.removeAll(item);
        PlotDrawing::Replot(plot, QCustomPlot::rpRefreshHint);
    }
    return true;
}

void CPlot::endEdit(QCustomPlot* plot)
{
    // ReleaseAnnotation deselects the current annotation, so currentAnnotation has to point at the
    // edited item by now.
    ReleaseAnnotation(plot);
    finishEdit();
    PlotDrawing::Replot(plot, QCustomPlot::rpRefreshHint);
    SetDragZoom(plot, true);
}

bool CPlot::PlotKeyPressEvent(bool editing, QCustomPlot* plot, QKeyEvent* event)
{
    // 1.
    int index = -1;
    // Handles one key for the first selected annotation. The item's text doubles as the display,
    // with '|' at the caret: each key takes the mark out, changes the plain text and puts the mark
    // back. False says that no edit goes on; after an ordinary key the caller's own value is
    // returned.
    for (int i = 0; i < annotations.size() && index < 0; ++i) {
        if (annotations.at(i)->selected())
            index = i;
    }
    if (index < 0)
        return false;
    currentAnnotation = index;
    QCPItemText* item = annotations.at(index);

    // 2-3. The caret mark is not part of the text. Keys for another annotation than the
    // one being edited end that edit as a click elsewhere would.
    if (editedAnnotation && editedAnnotation != item) {
        abandonEdit(plot);
        // Ending the other edit may have removed an annotation and shifted this one, so its index
        // is looked up again.
        index = annotations.indexOf(item);
        if (index < 0)
            return false;
        currentAnnotation = index;
    }
    QString working = item->text();
    working.remove(QLatin1Char('|'));
    // The first key of an edit keeps the text for Escape and puts the caret at the end; later keys
    // leave both alone.
    if (!editedAnnotation || savedAnnotationText.isEmpty()) {
        savedAnnotationText = working;
        editedAnnotation = item;
        caretPosition = working.length();
    }
    // Keeps the caret inside the text. Beyond the end, insert would pad the gap with blanks.
    caretPosition = qBound(0, caretPosition, working.length());

    // 4. An edit that ends with no text of its own (a new annotation never typed into,
    // or every letter taken away) leaves no annotation.
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        item->setText(working);
        endEdit(plot);
        annotationChanged = true;
        // Has to follow endEdit: while the edit runs, IsUntyped would go by the saved placeholder
        // and throw away a newly typed annotation.
        if (working.isEmpty() || IsUntyped(index))
            removeAnnotation(plot, index);
        else
            fresh.removeAll(item);
        return false;
    }
    if (key == Qt::Key_Escape && editing) {
        item->setText(savedAnnotationText);
        endEdit(plot);
        dropIfUntyped(plot, index);
        return false;
    }
    // Tested before the switch, where Delete without Shift takes just the character after the
    // caret.
    if (key == Qt::Key_Delete && (event->modifiers() & Qt::ShiftModifier)) {
        removeAnnotation(plot, index);
        return false;
    }
    switch (key) {
    case Qt::Key_Delete:
        if (caretPosition < working.length())
            working.remove(caretPosition, 1);
        break;
    case Qt::Key_Backspace:
        if (caretPosition > 0) {
            working.remove(caretPosition - 1, 1);
            --caretPosition;
        }
        break;
    case Qt::Key_Left:
        caretPosition = qMax(0, caretPosition - 1);
        break;
    case Qt::Key_Right:
        caretPosition = qMin(working.length(), caretPosition + 1);
        break;
    default: {
        const QString typed = event->text();
        // Keys that produce no text, such as Shift alone, change nothing.
        if (typed.isEmpty())
            break;
        // The first text typed replaces the placeholder as a whole: typing "A" leaves "A" with the
        // caret at 1.
        if (working == Placeholder) {
            working.clear();
            caretPosition = 0;
        }
        // The caret moves behind the new text: "Door" with the caret at 2 and "x" typed becomes
        // "Doxor", caret 3, shown as "Dox|or".
        working.insert(caretPosition, typed);
        caretPosition += typed.length();
        break;
    }
    }

    // 5.
    item->setText(working.left(caretPosition) + "|" + working.mid(caretPosition));
    PlotDrawing::Replot(plot, QCustomPlot::rpRefreshHint);
    return editing;
}

// ---- zoom and pictures ----

void CPlot::UpdateZoom(QCustomPlot* plot)
{
    // A selected axis limits the wheel to its own direction, the x axis going first if both are
    // selected. Whether the wheel zooms at all is set by SetDragZoom.
    QCPAxisRect* rect = plot->axisRect(0);
    if (plot->xAxis->selectedParts().testFlag(QCPAxis::spAxis))
        rect->setRangeZoom(plot->xAxis->orientation());
    else if (plot->yAxis->selectedParts().testFlag(QCPAxis::spAxis))
        rect->setRangeZoom(plot->yAxis->orientation());
    else
        rect->setRangeZoom(Qt::Horizontal | Qt::Vertical);
}

bool CPlot::SaveJpg(QCustomPlot* plot, const QString& path)
{
    // As QCustomPlot's saveJpg draws it (1024 x 768, 96 dpi), but written whole: a
    // full disk leaves no cut picture and says why.
    PlotDrawing::Ready(plot);
    QImage picture = plot->toPixmap(1024, 768, 1.0).toImage();
    if (picture.isNull())
        return false;
    // 96 dots per inch over 0.0254 metres gives 3779.5, cut to 3779. This sets the printed size
    // and leaves the pixels as they are.
    const int dotsPerMeter = int(96 / 0.0254);
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Encoded in memory first, so a failure here returns before the path is touched. Quality -1 is
    // Qt's default for the format.
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "JPG", -1))
        return false;
    // Named by the automatic save or production, in the folder the user chose.
    return WrittenFile::save(WrittenFile::Named, path, bytes);
}

void CPlot::Copy2Clipboard(QCustomPlot* plot)
{
    // The white palette stays on the widget after the copy.
    QPalette pal = plot->palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white, Qt::SolidPattern));
    plot->setPalette(pal);
    PlotDrawing::Ready(plot);
    // Width and height 0 stand for the widget's current size, so the copy has the proportions seen
    // on screen, unlike SaveJpg's fixed 1024 x 768.
    const QPixmap picture = plot->toPixmap(0, 0, 1.0);
    QGuiApplication::clipboard()->setPixmap(picture, QClipboard::Clipboard);
}
