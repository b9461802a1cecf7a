// Graph box of the single-sensor LCD and box full reports: the frame every report
// graph shares, the enabled alarm lines, one curve (two for the box: internal, then
// external) of one point per column, the histogram and the bookmark squares. The
// driver scales the axis, the columns and the histogram.
#include "cpdf.h"

#include "ckpod.h"
#include "cpdfgraphscale.h"
#include "cpdfsensorreport.h"
#include "cv7lcd.h"
#include "settingstruct.h"

#include <vector>

namespace {

// Draws one sensor graph in layers: frame, alarm lines, curves, histogram, bookmark squares, each
// painted over the ones before. The two public entries only check the model and hand over to
// DrawSensorGraph, which wraps either driver in the same set of callbacks so that the drawing
// below is shared. The driver has to calculate its scale and histogram first, because axis, texts
// and bars are read from its members. A recording without records ends after the alarm lines.
void setStroke(HPDF_Page page, const QColor& c)
{
    HPDF_Page_SetRGBStroke(page, HPDF_REAL(CPdf::SettingColor(c.red())), HPDF_REAL(CPdf::SettingColor(c.green())),
                           HPDF_REAL(CPdf::SettingColor(c.blue())));
}

}  // namespace

// Refuses a logger that also has a box driver, so the box model takes precedence when both are
// present. The two unnamed parameters are ignored.
void CPdf::DrawGraphBox_v7LcdFull(loggerStruct* logger, int x, int y, int w, int h, QString title, int* buffer,
                                  int columns, int, int)
{
    if (logger && logger->m_v7Lcd && !logger->m_kPod)
        DrawSensorGraph(logger, x, y, w, h, title, buffer, columns);
}

void CPdf::DrawGraphBox_kPodFull(loggerStruct* logger, int x, int y, int w, int h, QString title, int* buffer,
                                 int columns, int, int)
{
    if (logger && logger->m_kPod)
        DrawSensorGraph(logger, x, y, w, h, title, buffer, columns);
}

// A non-null buffer must have room for the given number of columns. It is overwritten, and
// afterwards holds the heights of the last curve drawn.
void CPdf::DrawSensorGraph(loggerStruct* logger, int x, int y, int w, int h, const QString& title, int* buffer,
                           int columns)
{
    const SensorReport r = SensorReportOf(logger);
    if (!page || !r.valid)
        return;
    const settingStruct& s = Settings();

    // The driver's scale, histogram and columns.
    CPdfGraphScale::Axis axis;
    // Points into the driver's own array without copying it, so the driver must not rebuild its
    // histogram before the bars are drawn.
    const qint32* bars = nullptr;
    GraphFrame frame;
    std::function<QDateTime(int)> labelTime;
    std::function<int(int)> thresholdHeight;
    std::function<int(int, int)> column;
    if (r.box) {
        CkPod* d = logger->m_kPod;
        // Both calls come before the reads below, which would otherwise pick up the scale and bars
        // of an earlier calculation.
        d->CalculateGraphPdf();
        d->CreateHistPdf(logger);
        axis = {d->graphYMin, d->graphYMax, d->graphYStep};
        bars = d->histBins;
        frame.histogramMax = d->histMaxText;
        frame.histogramRange = d->histRangeText;
        labelTime = [d](int i) { return d->CalculateGraphDateTime(i); };
        thresholdHeight = [d](int v) { return d->Val2Graph(v); };
        column = [d, logger](int c, int channel) { return d->GetDataForGraph(logger, c, channel); };
    } else {
        Cv7Lcd* d = logger->m_v7Lcd;
        d->CalculateGraphPdf();
        d->CreateHistPdf(logger);
        axis = {d->graphYMin, d->graphYMax, d->graphYStep};
        bars = d->histBins;
        frame.histogramMax = d->histMaxText;
        frame.histogramRange = d->histRangeText;
        labelTime = [d](int i) { return d->CalculateGraphDateTime(i); };
        thresholdHeight = [d](int v) { return d->Val2Graph(v); };
        // This model has one curve, so the channel number is dropped.
        column = [d, logger](int c, int) { return d->GetDataForGraph(logger, c); };
    }

    // With the reports' height of 380 the plot's base lies 330 below y and its top, 312 higher, 18
    // below y. That gap holds the title.
    const int base = y - h + 50;
    // The plot is 600 points wide, so 600 columns fall one to a point.
    const int left = x + 100, right = x + 700;
    frame.x = x, frame.y = y, frame.w = w, frame.h = h;
    frame.base = base, frame.height = 312, frame.divisions = 12;
    frame.title = title;
    frame.deviceType = r.box ? 33 : 17;
    frame.axisTitle = tr("Temperature") + QLatin1Char(' ') + unit;
    // The axis is captured by value. A minimum of -20 and a step of 5 put -5 at division 3.
    frame.leftLabel = [axis](int i) { return SensorAxisLabel(axis.min + i * axis.step); };
    frame.leftLabelX = x + 80;
    frame.LabelInstants(labelTime, PageDate(QStringLiteral("dd/MM/yy")));
    DrawGraphFrame(frame);

    // Alarm lines of the enabled levels on the axis, compared in the display unit.
    const struct {
        const QColor& colour;
        int width;
    } levels[4] = {{s.logPdfAlarmColorHH, s.logPdfAlarmWidthHH},
                   {s.logPdfAlarmColorH, s.logPdfAlarmWidthH},
                   {s.logPdfAlarmColorL, s.logPdfAlarmWidthL},
                   {s.logPdfAlarmColorLL, s.logPdfAlarmWidthLL}};
    // The index serves three things at once: the alarm bit, the threshold and the style. The order
    // HH, H, L, LL must therefore be the same in all of them.
    for (int k = 0; k < 4; ++k) {
        if (!(r.alarm & (1u << k)))
            continue;
        // Thresholds are in hundredths of a degree Celsius: 800 is 8 °C, or 46.4 when compared on
        // a Fahrenheit axis. The height further down is still asked for with the unconverted
        // threshold.
        double whole = r.threshold[k] / 100;
        if (!s.modeCelsius)
            whole = whole * 9 / 5 + 32;
        // These lines are drawn outside the clip set for the curves, so one beyond the axis would
        // run across other parts of the box.
        if (whole < axis.min || whole > axis.max)
            continue;
        const int g = thresholdHeight(r.threshold[k]);
        HPDF_Page_SetLineWidth(page, HPDF_REAL(levels[k].width));
        setStroke(page, levels[k].colour);
        HPDF_Page_MoveTo(page, left, base + g);
        // In PDF a width of 0 means the thinnest visible line, not none. Ending the line at its
        // own start keeps it from crossing the plot.
        HPDF_Page_LineTo(page, levels[k].width == 0 ? left : right, base + g);
        HPDF_Page_Stroke(page);
    }

    if (r.records == 0)
        return;

    // Curves: one path of one point per column each.
    std::vector<int> scratch;
    // Lets callers pass no buffer; a negative column count becomes an empty one and the curves are
    // skipped.
    if (!buffer) {
        scratch.resize(size_t(qMax(columns, 0)));
        buffer = scratch.data();
    }
    if (columns >= 1) {
        const struct {
            const QColor& colour;
            int width;
        } curves[2] = {{s.curveLogPdfColor, s.curveLogPdfWidth}, {s.curveLog2PdfColor, s.curveLog2PdfWidth}};
        // A value off the axis (a manual or fixed range) must not leave the plot.
        BeginPlotClip(left, base, right - left, 312);
        for (int channel = 0; channel < (r.box ? 2 : 1); ++channel) {
            // All heights are fetched before the path begins, since the first one is needed for
            // the starting point.
            for (int i = 0; i < columns; ++i)
                buffer[i] = column(i, channel);
            setStroke(page, curves[channel].colour);
            HPDF_Page_SetLineWidth(page, HPDF_REAL(curves[channel].width));
            HPDF_Page_MoveTo(page, left, base + buffer[0]);
            for (int i = 1; i < columns; ++i)
                HPDF_Page_LineTo(page, left + i, base + buffer[i]);
            HPDF_Page_Stroke(page);
        }
        // Must end before the histogram, which lies left of the plot and would be cut away.
        EndPlotClip();
    }

    // Histogram bars, leftward from their base line, two to a division.
    HPDF_Page_SetLineWidth(page, 1.0f);
    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_MoveTo(page, x + 75, base + 312);
    HPDF_Page_LineTo(page, x + 75, base);
    HPDF_Page_Stroke(page);
    HPDF_Page_SetRGBFill(page, 0.61f, 0.61f, 0.99f);
    // The negative width makes a bar grow to the left. Bars are 10 high at a pitch of 13, so the
    // last one spans 302 to 312 and ends level with the plot's top.
    for (int i = 0; i < 24; ++i)
        HPDF_Page_Rectangle(page, x + 75, base + 3 + 13 * i, -bars[i], 10);
    HPDF_Page_Fill(page);

    // Bookmark squares on the curve's own scale; an index outside the series is skipped.
    const quint32 words = logger->nbWordPerRec;
    const int samples = words ? int(quint32(r.records) / words) : 0;
    // Half the width of one sample, to centre a square on it: 100 samples are 6 points wide each,
    // so the shift is 3. From 600 samples on there is none.
    const int half = samples >= 1 && samples <= 599 ? (600 / samples) / 2 : 0;
    // Has to outlive the reference below, which binds to it when the logger holds no series; each
    // bookmark is then skipped.
    const QList<double> none;
    const QList<double>& values = logger->yData.isEmpty() ? none : logger->yData.at(0);
    const int count = qMin(r.bookmarkCount, 8);
    for (int b = 0; b < count; ++b) {
        const int k = r.bookmarks[b];
        if (k >= values.size())
            continue;
        // Widened to 64 bits because the product with 600 would overflow an int for sample indexes
        // above about 3.5 million. Sample 50 of 100 lands at 300.
        const int c = samples >= 1 ? int(qint64(k) * 600 / samples) : 0;
        // The value is passed in hundredths and scaled on the same axis as the frame.
        const int g = CPdfGraphScale::height(int(values.at(k) * 100), axis, r.graphHeight);
        const int side = r.squareSize;
        HPDF_Page_SetRGBFill(page, 0.6f, 0.1f, 0.6f);
        HPDF_Page_Rectangle(page, r.graphLeft + c + half - side / 2, base + g - side / 2, side, side);
        HPDF_Page_Fill(page);
    }
}
