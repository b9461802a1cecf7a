// The full redraw of the recording graph.
#include "cplot.h"

#include "cfile.h"
#include "cmainapp.h"
#include "cplotimage.h"
#include "cv7lcdmu.h"
#include "legendfit.h"
#include "recordedtrip.h"
#include "tripstruct.h"

#include <QApplication>
#include <QHash>
#include <QVector>

namespace {

const QPen curvePen(const QColor& colour, int width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

void tag(QCPGraph* graph, int position, int channel, int code, bool run = false)
{
    graph->setProperty("plotPosition", position);
    graph->setProperty("plotChannel", channel);
    graph->setProperty("plotCode", code);
    graph->setProperty("plotRun", run);
}

void setSeries(QCPGraph* graph, const QList<double>& keys, const QList<double>& values)
{
    const int n = qMin(keys.size(), values.size());
    QVector<QCPGraphData> points(n);
    for (int i = 0; i < n; ++i)
        points[i] = QCPGraphData(keys.at(i), values.at(i));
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
    return driver->mainApp ? driver->mainApp->selectedTripIndex : driver->settings.selectedTripIndex;
}

}  // namespace

void CPlot::UpdatePlot(QList<loggerStruct>* recordings, QList<int>* selection, QCustomPlot* plot,
                       settingStruct* settings, bool rescale, bool reassessment)
{
    // A. Start.
    celsius = settings->modeCelsius;
    RemoveAllGraphs(plot);
    plot->setBackground(QBrush(settings->backgroundColor, Qt::SolidPattern));
    if (!recordings) {
        plot->replot();
        return;
    }
    QList<int> chosen;
    if (selection) {
        for (int index : *selection) {
            if (index >= 0 && index < recordings->size())
                chosen << index;
        }
    }
    if (chosen.isEmpty())
        return;
    const int n = chosen.size();
    selectedCount = n;
    // A recording without readings draws nothing, and the graph says so; the others
    // are drawn from the first one that has readings. Readings are those held: a logger
    // configured since its download has an empty memory, not an empty recording, as the
    // Data tab and the report show it.
    auto hasReadings = [recordings](int index) {
        const loggerStruct& r = recordings->at(index);
        return !r.xData.isEmpty() && !r.xData.at(0).isEmpty();
    };
    QStringList empty;
    int firstDrawn = -1;
    for (int index : chosen) {
        if (!hasReadings(index))
            empty << RecordedTrip::serial(recordings->at(index));
        else if (firstDrawn < 0)
            firstDrawn = index;
    }
    empty.removeDuplicates();
    if (!empty.isEmpty()) {
        emptyNote = new QCPItemText(plot);
        emptyNote->setPositionAlignment(Qt::AlignCenter);
        emptyNote->position->setType(QCPItemPosition::ptAxisRectRatio);
        emptyNote->position->setCoords(0.5, 0.5);
        emptyNote->setText(tr("No readings: %1").arg(empty.join(QStringLiteral(", "))));
        emptyNote->setFont(QFont(QApplication::font().family(), 12));
        emptyNote->setColor(Qt::darkGray);
        emptyNote->setClipToAxisRect(false);
    }
    if (firstDrawn < 0) {
        plot->replot();
        return;
    }
    const loggerStruct& first = recordings->at(firstDrawn);
    double earliest = first.xData.at(0).first();
    double latest = 0;
    const bool linkedAsked = n >= 2 && (settings->dataStatus & DataAlignFirstRecord);
    const double origin = double(QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch());

    // B. Merged time base.
    double span = 0;
    if (n >= 2 || !(settings->dataStatus & DataAlignFirstRecord)) {
        for (int index : chosen) {
            const loggerStruct& r = recordings->at(index);
            if (!r.xData.isEmpty() && !r.xData.at(0).isEmpty())
                span = qMax(span, r.xData.at(0).last() - r.xData.at(0).first());
        }
        const QList<double>& x = first.xData.at(0);
        if (x.size() >= 2) {
            mergedTime.clear();
            const qint64 step = qint64((x.last() - x.first()) / (x.size() - 1));
            // Samples less than a second apart give no step: no merged base then.
            if (step > 0) {
                const qint64 m = qint64(std::floor(span / double(step)));
                mergedTime.reserve(int(m + 1));
                for (qint64 k = 0; k <= m; ++k)
                    mergedTime << origin + double(k * step);
            }
        }
    }

    // Without a merged base (samples less than a second apart) every recording is
    // drawn on its own time stamps, as in date mode.
    const bool linked = linkedAsked && !mergedTime.isEmpty();

    // Legend entries named by description: a description two recordings share gets
    // the serial beside it, so that the entries can be told apart.
    QHash<QString, int> descriptionCount;
    for (int index : chosen)
        ++descriptionCount[recordings->at(index).strDescription];

    // C. Each selected recording.
    for (int p = 0; p < n; ++p) {
        loggerStruct* r = &(*recordings)[chosen.at(p)];
        if (!hasReadings(chosen.at(p)))
            continue;
        const bool hasTime = !r->xData.isEmpty() && !r->xData.at(0).isEmpty();
        const QList<double> times = r->xData.value(0);
        const QList<double> values1 = r->yData.value(0);
        const QByteArray image = plotimage::Image(r);
        const quint32 status2 = plotimage::U32(image, 248);
        const bool tripView = r->loggerType == LoggerTypeV7LcdMu && (status2 & 0x20) && !r->tripData.isEmpty();

        this->plot = plot;
        connect(plot->xAxis, QOverload<const QCPRange&>::of(&QCPAxis::rangeChanged), this, &CPlot::PlotxAxisChanged, Qt::UniqueConnection);
        connect(plot->yAxis, QOverload<const QCPRange&>::of(&QCPAxis::rangeChanged), this, &CPlot::PlotyAxisChanged, Qt::UniqueConnection);

        const QString unitSuffix = settings->modeCelsius ? QStringLiteral("(°C)") : QStringLiteral("(°F)");
        lowLimit = plotimage::LowLimitModel(r);
        const double invalid = invalidValue();
        const QList<double>& keys = linked ? mergedTime : times;
        const int code1 = r->dataType.value(0, 1);
        const int code2 = r->dataType.value(1, 0);
        QCPGraph* own1 = nullptr;
        QCPGraph* own2 = nullptr;
        // With several recordings each entry names its recording: a description two
        // share takes each one's serial beside it.
        QString legendName;
        if (n != 1) {
            if (settings->showLegends && settings->showLegendSerial)
                legendName = RecordedTrip::serial(*r);
            else if (descriptionCount.value(r->strDescription) > 1)
                legendName = QStringLiteral("%1 (%2)").arg(r->strDescription, RecordedTrip::serial(*r));
            else
                legendName = r->strDescription;
        }

        // 5. Channel 1.
        if (r->flagTemp) {
            own1 = graph1 = plot->addGraph();
            setSeries(own1, keys, values1);
            tag(own1, p, 0, code1);
            if (n == 1) {
                const bool external =
                    endsWithAny(RecordedTrip::name(*r), {"E", "ET", "T1", "EL", "EC", "HT", "HR Peak T"});
                own1->setName((external ? tr("External Temperature") : tr("Internal Temperature")) + unitSuffix);
                own1->setPen(curvePen(settings->curveColor, settings->curveWidth));
                own1->setVisible(!values1.contains(invalid));
            } else {
                own1->setName(legendName);
                own1->setPen(curvePen(palette[(p + 1) % 16], settings->curveWidth));
            }
            graphsPerRecording = 1;
        }

        // 6. Channel 2.
        if (r->flagHum &&
            (r->loggerType == LoggerTypeKPod || r->loggerType == LoggerTypeV7LcdMu || r->loggerType == LoggerTypeV7Mu)) {
            own2 = graph2 = plot->addGraph();
            setSeries(own2, keys, r->yData.value(1));
            QColor colour = settings->curveColor2;
            int code = code2;
            if (r->loggerType == LoggerTypeKPod) {
                own2->setName(tr("External Temperature") + unitSuffix);
                graphsPerRecording = 2;
                code = code2 ? code2 : 2;
            } else if (r->loggerType == LoggerTypeV7LcdMu) {
                if (n != 1)
                    colour = palette[(p + 1) % 16];
                if (r->dataType.size() >= 2) {
                    if (code2 == 5)
                        own2->setName(tr("Internal Humidity (%RH)"));
                    else if (code2 == 6)
                        own2->setName(tr("Internal Light (Lux)"));
                    graphsPerRecording = 2;
                }
            } else {
                const bool ambient = plotimage::HighTemperatureModel(r);
                own2->setName(ambient ? tr("Ambient Temperature") + unitSuffix : tr("Internal Humidity (%RH)"));
                code = ambient ? 1 : 5;
                graphsPerRecording = 2;
            }
            // The second channels of several recordings (two humidities) are told apart
            // by their recordings, as the first channels are.
            if (n != 1 && !own2->name().isEmpty())
                own2->setName(tr("%1: %2", "legend entry: recording, channel").arg(legendName, own2->name()));
            own2->setPen(curvePen(colour, settings->curveWidth2));
            tag(own2, p, 1, code);
        }

        // 7. Runs of valid samples around missing ones.
        if (r->loggerType == LoggerTypeV7LcdMu && values1.contains(invalid)) {
            const int count = qMin(times.size(), values1.size());
            QList<double> runX, runY;
            auto flush = [&] {
                if (runX.isEmpty())
                    return;
                QCPGraph* run = plot->addGraph();
                setSeries(run, runX, runY);
                run->setPen(curvePen(settings->curveColor, settings->curveWidth));
                tag(run, p, 0, code1, true);
                runX.clear();
                runY.clear();
            };
            for (int i = 0; i < count; ++i) {
                if (values1.at(i) > invalid) {
                    runX << times.at(i);
                    runY << values1.at(i);
                } else {
                    flush();
                }
            }
            flush();
        }

        // 8. Trips.
        if (tripView && shownTrip(r->m_v7LcdMu) == -1) {
            for (const tripStruct* trip : r->m_v7LcdMu->tripList) {
                QCPItemRect* rect = new QCPItemRect(plot);
                rect->setPen(Qt::NoPen);
                rect->setBrush(QBrush(Qt::darkGray, Qt::Dense7Pattern));
                rect->topLeft->setCoords(trip->startX, C2F(r->rangeHigh));
                rect->bottomRight->setCoords(trip->stopX, C2F(r->rangeLow));
                tripRects << rect;
            }
        }

        // 9-10. Axes, grids, time ticker.
        const QPen gridPen(QBrush(settings->gridColor), settings->gridWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        for (QCPAxis* axis : {plot->xAxis, plot->yAxis}) {
            axis->setBasePen(QPen(settings->textColor));
            axis->setLabelColor(settings->textColor);
            axis->setTickLabelColor(settings->textColor);
            axis->grid()->setPen(gridPen);
            axis->grid()->setVisible(settings->gridWidth != 0);
            if (settings->textSize > 0)
                axis->setTickLabelFont(QFont(QApplication::font().family(), settings->textSize));
        }
        QSharedPointer<QCPAxisTickerDateTime> ticker(new QCPAxisTickerDateTime);
        ticker->setDateTimeFormat(linked ? QStringLiteral("dd hh:mm:ss") : QStringLiteral("hh:mm:ss\ndd/MM/yy"));
        plot->xAxis->setTicker(ticker);

        // 11-12. Title.
        if (settings->showTitle && n == 1 && !titleElement) {
            const plotimage::Layout layout = plotimage::LayoutOf(r->loggerType);
            QString title;
            if (layout.name >= 0) {
                title = plotimage::Text(image, layout.name, 17) + " " + plotimage::Text(image, layout.serial, 17) + " " +
                        plotimage::Text(image, layout.description, 33);
                const QString comment = plotimage::Comment(r);
                if (!comment.isEmpty())
                    title += "\n" + comment;
            }
            titleElement = new QCPTextElement(plot, title, QFont(QStringLiteral("Helvetica"), 24, QFont::Bold));
            titleElement->setTextColor(settings->textColor);
            if (plot->plotLayout()->rowCount() <= 1)
                plot->plotLayout()->insertRow(0);
            plot->plotLayout()->addElement(0, 0, titleElement);
        }

        // 13. Axis labels.
        plot->xAxis->setLabel(tr("Date & Time"));
        const bool externalHt = r->loggerType == LoggerTypeV7Mu && plotimage::HighTemperatureModel(r) && (plotimage::U8(image, 148) & 0x04);
        QString label = externalHt ? tr("External Temperature (°C)") : tr("Temperature (°C)");
        if (r->loggerType == LoggerTypeV7LcdMu && r->flagHum && r->dataType.size() >= 2) {
            if (code2 == 5)
                label += " / " + tr("Humidity (%RH)");
            else if (code2 == 6)
                label += " / " + tr("Light (Lux)");
        } else if (externalHt) {
            label += " / " + tr("Ambient Temperature (°C)");
        } else if (r->loggerType == LoggerTypeV7Mu && r->flagHum) {
            label += " / " + tr("Humidity (%RH)");
        }
        if (!settings->modeCelsius)
            label.replace(QStringLiteral("C)"), QStringLiteral("F)"));
        plot->yAxis->setLabel(label);

        // 14. Interactions.
        // Wide curve pens of long recordings are drawn segment by segment (square caps
        // cover the joins): a joined polyline of that many points costs ten times more.
        plot->setPlottingHint(QCP::phFastPolylines, true);
        plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables | QCP::iSelectAxes);

        // 15-17. Ranges, overlays, reassessment shading.
        if (hasTime) {
            earliest = qMin(earliest, times.first());
            latest = qMax(latest, times.last());
            if (linked) {
                earliest = origin;
                latest = origin + span;
            }
            if (rescale)
                plot->xAxis->setRange(selectedCount == 1 ? times.first() : earliest,
                                      selectedCount == 1 ? times.last() : latest);
            int hi = int(C2F(r->rangeHigh));
            int lo = r->rangeLow;
            if (r->flagHum) {
                if (r->loggerType == LoggerTypeV7Mu) {
                    lo = qMin(lo, int(plotimage::I16(image, 154)));
                    hi = qMax(hi, int(plotimage::I16(image, 156)));
                } else if (r->loggerType == LoggerTypeV7LcdMu && r->dataType.size() >= 2) {
                    if (code2 == 5) {
                        lo = qMin(lo, int(plotimage::I16(image, 518)));
                        hi = qMax(hi, int(plotimage::I16(image, 520)));
                    } else if (code2 == 6) {
                        lo = qMin(lo, int(plotimage::I16(image, 598)));
                        hi = qMax(hi, int(plotimage::I16(image, 600)));
                    }
                }
            }
            if (rescale) {
                plot->yAxis->setRange(C2F(lo - 0.001), hi + 0.001);
                if (settings->zoomFitToScreen) {
                    const QPair<int, int> range = GetAutoRange(r, 5);
                    plot->yAxis->setRange(double(range.first), double(range.second));
                }
            }
            if (n == 1) {
                if (settings->alarmStyle == 1 || r->flagHum)
                    DrawAlarm(r, plot, settings);
                else if (settings->alarmStyle == 2)
                    FillAlarm(r, plot, settings);
                DrawMarkers(r, plot, settings);
            }
            if (reassessment) {
                bool enabled = false;
                int s = 0, e = 0;
                switch (r->loggerType) {
                case LoggerTypeV7Lcd:
                    enabled = plotimage::U8(image, 276) & 1;
                    s = plotimage::U16(image, 280);
                    e = plotimage::U16(image, 282);
                    break;
                case LoggerTypeV7Mu:
                    enabled = p == 0 && (plotimage::U8(image, 756) & 1);
                    s = plotimage::U16(image, 760);
                    e = plotimage::U16(image, 762);
                    break;
                case LoggerTypeV7LcdMu:
                    enabled = status2 & 1;
                    s = plotimage::U16(image, 282);
                    e = plotimage::U16(image, 284);
                    break;
                default:
                    break;
                }
                const QList<double>& xs =
                    (settings->dataStatus & DataAlignFirstRecord) && !mergedTime.isEmpty() ? mergedTime : times;
                if (enabled && xs.size() > s) {
                    const double top = r->rangeHighHum == 100 ? 100.0 : double(int(C2F(r->rangeHigh)));
                    const double bottom = C2F(r->rangeLow);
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
            }
        }

        // 18. Statistics texts.
        if (settings->showStatistics && n == 1) {
            const int channel = statGraphIndex >= 0 && statGraphIndex < plot->graphCount()
                                    ? GraphChannel(plot->graph(statGraphIndex))
                                    : 0;
            ShowStatistics(r, plot, settings, channel, false);
        }

        // 19. Legend.
        plot->legend->setVisible(settings->showLegends);
        plot->legend->setFont(QFont(QStringLiteral("Helvetica"), 13));
        KeepLegendInside(plot);
        if (!settings->plotLegendPositionApplied) {
            settings->plotLegendPositionApplied = true;
            plot->axisRect()->insetLayout()->setInsetPlacement(0, QCPLayoutInset::ipFree);
            plot->axisRect()->insetLayout()->setInsetRect(0, settings->plotLegendPosition);
        }

        // 20. Curves and shading above the overlays.
        QCPLayer* main = plot->layer(QStringLiteral("main"));
        QCPLayer* above = main ? plot->layer(main->index() + 1) : nullptr;
        if (main && (!above || above->name() != QLatin1String("abovemain")))
            plot->addLayer(QStringLiteral("abovemain"), main, QCustomPlot::limAbove);
        if (own1)
            own1->setLayer(QStringLiteral("abovemain"));
        if (own2)
            own2->setLayer(QStringLiteral("abovemain"));
        if (reassessmentRect1)
            reassessmentRect1->setLayer(QStringLiteral("abovemain"));
        if (reassessmentRect2)
            reassessmentRect2->setLayer(QStringLiteral("abovemain"));

        // 21. Annotations of a multi-sensor LCD recording shown alone.
        if (n == 1 && r->loggerType == LoggerTypeV7LcdMu && r->m_v7LcdMu) {
            const Cv7LcdMu* d = r->m_v7LcdMu;
            annotations.clear();
            // Never more than the driver really holds, whatever its count says.
            const int count = qMin(qMin(d->annotationCount, d->annotationText.size()),
                                   qMin(d->annotationX.size(), d->annotationY.size()));
            for (int k = 0; k < count; ++k) {
                QCPItemText* item = newAnnotation(plot, settings, d->annotationText.at(k));
                item->setSelected(false);
                item->position->setCoords(d->annotationX.at(k), d->annotationY.at(k));
                plot->setSelectionRectMode(QCP::srmNone);
                plot->setInteraction(QCP::iSelectItems, true);
                caretPosition = item->text().length();
                annotations << item;
                savedAnnotationText.clear();
            }
        }
    }

    // D. A new plot object starts from the view as it stands: an axis that kept its
    // range says nothing, and the statistics of the view would stay those of the last one.
    PlotxAxisChanged(plot->xAxis->range());
    PlotyAxisChanged(plot->yAxis->range());
    plot->replot();
}
