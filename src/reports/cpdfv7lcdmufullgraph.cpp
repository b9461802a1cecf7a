// Recorded graph box of the multi-sensor LCD full report: the driver scales the axis,
// the curve columns, the histogram and the bookmarks; this places them on the page.
#include "cpdf.h"

#include "cv7lcdmu.h"
#include "settingstruct.h"

#include <QtEndian>
#include <algorithm>

namespace {

constexpr int kMaxColumns = 1024;

void setStroke(HPDF_Page page, const QColor& c)
{
    HPDF_Page_SetRGBStroke(page, HPDF_REAL(CPdf::SettingColor(c.red())), HPDF_REAL(CPdf::SettingColor(c.green())),
                           HPDF_REAL(CPdf::SettingColor(c.blue())));
}

// A polyline through the points of the kept columns; a left-out column ends a piece.
// True when it drew a point (a path with nothing in it cannot be stroked).
bool polyline(HPDF_Page page, int left, int base, const int* heights, int columns, const std::function<bool(int)>& keep)
{
    bool open = false, drawn = false;
    for (int c = 0; c < columns; ++c) {
        if (!keep(c)) {
            open = false;
            continue;
        }
        if (open)
            HPDF_Page_LineTo(page, left + c, base + heights[c]);
        else
            HPDF_Page_MoveTo(page, left + c, base + heights[c]);
        open = drawn = true;
    }
    return drawn;
}

void columnSegments(HPDF_Page page, int left, int base, const int* lows, const int* highs, int columns)
{
    if (columns <= 0)
        return;
    HPDF_Page_SetLineWidth(page, 1.0f);
    for (int c = 0; c < columns; ++c) {
        HPDF_Page_MoveTo(page, left + c, base + lows[c]);
        HPDF_Page_LineTo(page, left + c, base + highs[c]);
    }
    HPDF_Page_Stroke(page);
}

// Where the plot of one channel lies on the page.
struct FullPlot {
    HPDF_Page page;
    int x;              // the graph box's left
    int base, height;   // the plot's bottom and height
    int left, right;    // the plot's sides
    int channel;        // 0 temperature (and light), 1 humidity
};

// Alarm lines of the enabled levels that lie on the axis.
void alarmLines(const FullPlot& p, Cv7LcdMu* d, const settingStruct& s)
{
    const channelStruct& ch = p.channel == 0 ? d->image.intTemp : d->image.intHum;
    const struct {
        const QColor& colour;
        int width;
    } levels[4] = {{s.logPdfAlarmColorHH, s.logPdfAlarmWidthHH},
                   {s.logPdfAlarmColorH, s.logPdfAlarmWidthH},
                   {s.logPdfAlarmColorL, s.logPdfAlarmWidthL},
                   {s.logPdfAlarmColorLL, s.logPdfAlarmWidthLL}};
    for (int k = 0; k < 4; ++k) {
        if (!(ch.alarm & (1u << k)))
            continue;
        const int hundredths = ch.threshold[k];
        double whole = hundredths / 100;
        if (p.channel == 0 && !s.modeCelsius)
            whole = whole * 9 / 5 + 32;
        if (whole < d->graphYMin || whole > d->graphYMax)
            continue;
        const int lineHeight = p.channel == 0 ? d->Val2Graph(hundredths) : d->Hum2Graph(hundredths);
        HPDF_Page_SetLineWidth(p.page, HPDF_REAL(levels[k].width));
        setStroke(p.page, levels[k].colour);
        HPDF_Page_MoveTo(p.page, p.left, p.base + lineHeight);
        HPDF_Page_LineTo(p.page, levels[k].width == 0 ? p.left : p.right, p.base + lineHeight);
        HPDF_Page_Stroke(p.page);
    }
}

// The curves of the channel (the light's first, under the temperature's); the column
// lows and highs live in two fixed buffers.
void curves(const FullPlot& p, loggerStruct* logger, const settingStruct& s, bool light, int columns)
{
    Cv7LcdMu* d = logger->m_v7LcdMu;
    HPDF_Page page = p.page;
    const int left = p.left, base = p.base;
    int lows[kMaxColumns];
    int highs[kMaxColumns];
    auto fill = [&](const std::function<void(int, int*, int*)>& column) {
        for (int c = 0; c < columns; ++c) {
            lows[c] = highs[c] = 0;
            column(c, &lows[c], &highs[c]);
        }
    };
    if (p.channel == 1) {
        fill([&](int c, int* lo, int* hi) { d->GetDataMinMaxForGraph(logger, c, 1, lo, hi); });
        setStroke(page, s.curveLog2PdfColor);
        HPDF_Page_SetLineWidth(page, HPDF_REAL(s.curveLog2PdfWidth));
        if (polyline(page, left, base, lows, columns, [](int) { return true; }) |
            polyline(page, left, base, highs, columns, [](int) { return true; }))
            HPDF_Page_Stroke(page);
        columnSegments(page, left, base, lows, highs, columns);
    } else if (p.channel == 0) {
        if (light) {
            fill([&](int c, int* lo, int* hi) { d->GetLightDataMinMaxForGraph(logger, c, 1, lo, hi); });
            setStroke(page, s.curveLog2PdfColor);
            HPDF_Page_SetLineWidth(page, HPDF_REAL(s.curveLog2PdfWidth));
            if (polyline(page, left, base, lows, columns, [&](int c) { return lows[c] >= 0; }) |
                polyline(page, left, base, highs, columns, [&](int c) { return lows[c] >= 0; }))
                HPDF_Page_Stroke(page);
            columnSegments(page, left, base, lows, highs, columns);
        }
        fill([&](int c, int* lo, int* hi) { d->GetDataMinMaxForGraph(logger, c, 0, lo, hi); });
        setStroke(page, s.curveLogPdfColor);
        HPDF_Page_SetLineWidth(page, HPDF_REAL(s.curveLogPdfWidth));
        // Columns at 0 or below (error readings, values under the axis) are left out.
        if (polyline(page, left, base, lows, columns, [&](int c) { return lows[c] > 0; }))
            HPDF_Page_Stroke(page);
    }
}

// Histogram bars, leftward from their base line.
void histogram(const FullPlot& p, const Cv7LcdMu* d)
{
    HPDF_Page page = p.page;
    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_SetLineWidth(page, 1.0f);
    HPDF_Page_MoveTo(page, p.x + 75, p.base + p.height);
    HPDF_Page_LineTo(page, p.x + 75, p.base);
    HPDF_Page_Stroke(page);
    HPDF_Page_SetRGBFill(page, 0.61f, 0.61f, 0.99f);
    const int bars = p.channel == 0 ? 24 : 20;
    const float pitch = float(p.height) / float(bars);
    for (int k = 0; k < bars; ++k)
        HPDF_Page_Rectangle(page, p.x + 75, int(float(p.base) + float(k) * pitch + 3), -d->histBins[k], int(pitch - 3));
    HPDF_Page_Fill(page);
}

// Bookmarks: at the template's stored curve origin, on their sample's height. A record
// count below one record's words holds no whole sample: no bookmarks then.
void bookmarks(const FullPlot& p, loggerStruct* logger)
{
    Cv7LcdMu* d = logger->m_v7LcdMu;
    const v7LcdMuImage& im = d->image;
    const uchar* bytes = reinterpret_cast<const uchar*>(&im);
    const quint32 words = logger->nbWordPerRec;
    const int samples = words ? int(im.nbRec / words) : 0;
    if (words && samples == 0)
        return;
    const int halfSpan = samples > 0 && samples <= 599 ? (600 / samples) / 2 : 0;
    const int side = bytes[503];
    const int count = std::min<int>(bytes[291], 8);
    const int series = p.channel == 0 ? 0 : 1;
    if (series >= logger->yData.size())
        return;
    const QList<double>& values = logger->yData.at(series);
    for (int i = 0; i < count; ++i) {
        const int k = qFromLittleEndian<quint16>(bytes + 292 + 2 * i);
        if (k >= values.size())
            continue;
        const int c = samples ? int(qint64(k) * 600 / samples) : 0;
        const int e = d->Val2GraphBookmark(int(values.at(k) * 100));
        const int origin = p.channel == 0 ? qFromLittleEndian<quint16>(bytes + 314) + c + halfSpan - side / 2
                                          : qFromLittleEndian<quint16>(bytes + 676) + c + halfSpan - bytes[865] / 2;
        HPDF_Page_SetRGBFill(p.page, 0.6f, 0.1f, 0.6f);
        HPDF_Page_Rectangle(p.page, origin, p.base + e - side / 2, side, side);
        HPDF_Page_Fill(p.page);
    }
}

}  // namespace

void CPdf::DrawGraphBox_v7LcdMuFull(loggerStruct* logger, int x, int y, int w, int h, QString title, int*,
                                    int columns, int, int, int channel)
{
    if (!page || !logger || !logger->m_v7LcdMu)
        return;
    Cv7LcdMu* d = logger->m_v7LcdMu;
    const bool light = logger->status & (1u << 27);
    columns = qBound(0, columns, kMaxColumns);

    d->CalculateGraphPdf(channel);
    d->CreateHistPdf(logger, channel);

    const int height = channel == 0 ? 312 : 310;
    const FullPlot plot{page, x, y - h + 50, height, x + 100, x + 700, channel};
    DrawLcdMuFullFrame(logger, x, y, w, h, title, channel);
    alarmLines(plot, d, Settings());
    if (d->image.nbRec == 0)
        return;
    // A value off the axis (a manual or fixed range) must not leave the plot.
    BeginPlotClip(plot.left, plot.base, plot.right - plot.left, height);
    curves(plot, logger, Settings(), light, columns);
    EndPlotClip();
    histogram(plot, d);
    bookmarks(plot, logger);
}

void CPdf::LcdMuChannelAxis(GraphFrame& frame, int channel, bool light, bool humidityRecorded, int yMin, int yStep,
                            int labelX) const
{
    frame.axisTitle = channel == 0 ? tr("Temperature") + QLatin1Char(' ') + unit +
                                         (light ? QStringLiteral(" / ") + tr("Light (Lux)") : QString())
                                   : tr("Humidity %R.H.");
    frame.light = light;
    if (channel == 0) {
        frame.leftLabel = [yMin, yStep](int i) {
            const int v = yMin + i * yStep;
            return v >= 1 && v <= 139 ? QString::asprintf("+%d", v) : QString::asprintf("%2d", v);
        };
        frame.leftLabelX = labelX;
    } else if (humidityRecorded) {
        // A humidity axis that reaches below 0 shows its minus sign alone.
        frame.leftLabel = [yMin, yStep](int i) {
            const int v = yMin + i * yStep;
            return v < 0 ? QString::number(v) : QString::asprintf("+%d", v);
        };
        frame.leftLabelX = labelX + 4;
    }
}

void CPdf::DrawLcdMuFullFrame(loggerStruct* logger, int x, int y, int w, int h, const QString& title, int channel)
{
    Cv7LcdMu* d = logger->m_v7LcdMu;
    const bool light = logger->status & (1u << 27);
    const bool humidityRecorded = d->image.status & v7LcdMuStatus::HumChannel;
    const int yMin = d->graphYMin, yStep = d->graphYStep;

    GraphFrame frame;
    frame.x = x, frame.y = y, frame.w = w, frame.h = h;
    frame.base = y - h + 50, frame.height = channel == 0 ? 312 : 310, frame.divisions = channel == 0 ? 12 : 10;
    frame.title = title;
    frame.deviceType = 17;
    frame.histogramMax = d->histMaxText;
    frame.histogramRange = d->histRangeText;
    LcdMuChannelAxis(frame, channel, light, humidityRecorded, yMin, yStep, x + 76);
    const QString dateFormat = Settings().language == 9 ? QStringLiteral("yy/MM/dd") : QStringLiteral("dd/MM/yy");
    QDateTime start, end;
    d->GraphSpan(channel, &start, &end);
    frame.LabelSpan(start, end, dateFormat);
    DrawGraphFrame(frame);
}
