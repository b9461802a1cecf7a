// Combined graph box of the multi-logger report: the band between the lowest and the
// highest value of all selected recordings, column by column over the common cycle.
// Frame, labels, axes and grid are the full-report graph's, on a wider plot.
#include "cpdf.h"

#include "cv7lcdmu.h"
#include "loggerstruct.h"
#include "settingstruct.h"

#include <algorithm>
#include <cmath>

using namespace MultiLogger;

namespace {

constexpr int kMaxColumns = 1024;

void setStroke(HPDF_Page page, const QColor& c)
{
    HPDF_Page_SetRGBStroke(page, HPDF_REAL(CPdf::SettingColor(c.red())), HPDF_REAL(CPdf::SettingColor(c.green())),
                           HPDF_REAL(CPdf::SettingColor(c.blue())));
}

// The lows' and the highs' polylines through the kept columns, a column left out
// breaking both; then the low-to-high segment of every column that holds a value.
void drawBand(HPDF_Page page, int left, int base, const int* lows, const int* highs, const bool* kept,
              const bool* valued, int columns)
{
    bool drawn = false;
    for (const int* heights : {lows, highs}) {
        bool open = false;
        for (int c = 0; c < columns; ++c) {
            if (!kept[c]) {
                open = false;
                continue;
            }
            if (open)
                HPDF_Page_LineTo(page, left + c, base + heights[c]);
            else
                HPDF_Page_MoveTo(page, left + c, base + heights[c]);
            open = drawn = true;
        }
    }
    if (drawn)
        HPDF_Page_Stroke(page);
    if (std::none_of(valued, valued + columns, [](bool v) { return v; }))
        return;
    HPDF_Page_SetLineWidth(page, 1.0f);
    for (int c = 0; c < columns; ++c) {
        if (!valued[c])
            continue;
        HPDF_Page_MoveTo(page, left + c, base + lows[c]);
        HPDF_Page_LineTo(page, left + c, base + highs[c]);
    }
    HPDF_Page_Stroke(page);
}

}  // namespace

void CPdf::DrawGraphBox_v7LcdMuFullMulti(loggerStruct* low, loggerStruct* high, int x, int y, int w, int h,
                                         QString title, int*, int columns, int, int, int channel)
{
    if (!page || !low || !high || !low->m_v7LcdMu)
        return;
    Cv7LcdMu* d = low->m_v7LcdMu;
    const v7LcdMuImage& im = d->image;
    const settingStruct& s = Settings();
    const bool light = low->status & (1u << 27);
    const bool humidityRecorded = im.status & v7LcdMuStatus::HumChannel;
    columns = qBound(0, columns, kMaxColumns);

    d->CalculateGraphPdf(channel);

    const int base = y - h + 50;
    const int plotHeight = channel == 0 ? 362 : 360;
    const int left = x + 50;
    const int yMin = d->graphYMin, yStep = d->graphYStep;

    GraphFrame frame;
    frame.x = x, frame.y = y, frame.w = w, frame.h = h;
    frame.base = base, frame.height = plotHeight, frame.divisions = channel == 0 ? 12 : 10;
    frame.title = title;
    frame.deviceType = 17;
    frame.plotLeft = 50;
    frame.timePitch = 54;
    frame.histogram = false;
    LcdMuChannelAxis(frame, channel, light, humidityRecorded, yMin, yStep, x + 26);
    const QString dateFormat = s.language == 9 ? QStringLiteral("yy/MM/dd") : QStringLiteral("dd/MM/yy");
    QDateTime start, end;
    d->GraphSpan(channel, &start, &end);
    frame.LabelSpan(start, end, dateFormat);
    DrawGraphFrame(frame);

    // The curves are the envelope's: a selected recording without readings (the first
    // one too) adds nothing to it, the others still draw theirs.
    if (channel != 0 && channel != 1)
        return;

    int lows[kMaxColumns];
    int highs[kMaxColumns];
    bool kept[kMaxColumns];
    bool valued[kMaxColumns];
    // The curves never leave the plot, whatever the axis: the first logger's fixed
    // graph range may leave values outside it.
    BeginPlotClip(left, base, 650, plotHeight);
    if (channel == 0 && light) {
        // The first logger's light samples, laid on the grid by the report, 240 lux at
        // the top tick; a column without a sample breaks the line.
        const QList<double>* lux = LightSeries(*low);
        const int count = low->xData.isEmpty() ? 0 : low->xData.at(0).size();
        const int per = count > columns ? count / std::max(columns, 1) : 0;
        for (int c = 0; c < columns; ++c) {
            lows[c] = highs[c] = 0;
            kept[c] = false;
            if (!lux || columns == 0)
                continue;
            const int first = int(qint64(count) * c / columns);
            int lo = 0, hi = 0;
            for (int i = first; i <= first + per && i < lux->size(); ++i) {
                const double v = lux->at(i);
                if (std::isnan(v))
                    continue;
                const int value = qBound(0, int(qBound(-1e6, v, 1e6)), 240);
                lo = kept[c] ? std::min(lo, value) : value;
                hi = kept[c] ? std::max(hi, value) : value;
                kept[c] = true;
            }
            lows[c] = lo * 360 / 240;
            highs[c] = hi * 360 / 240;
        }
        setStroke(page, s.curveLog2PdfColor);
        HPDF_Page_SetLineWidth(page, HPDF_REAL(s.curveLog2PdfWidth));
        drawBand(page, left, base, lows, highs, kept, kept, columns);
    }

    for (int c = 0; c < columns; ++c) {
        int low1 = 0, high1 = 0, low2 = 0, high2 = 0;
        bool any1 = false, any2 = false;
        d->GetDataMinMaxForGraphMulti(low, c, channel, &low1, &high1, &any1);
        d->GetDataMinMaxForGraphMulti(high, c, channel, &low2, &high2, &any2);
        valued[c] = any1 || any2;
        lows[c] = any1 && any2 ? std::min(low1, low2) : any1 ? low1 : low2;
        highs[c] = any1 && any2 ? std::max(high1, high2) : any1 ? high1 : high2;
        // A temperature on the axis minimum is raised to 1 by the driver: below 1 lie
        // error readings, which stay out of the lines. A humidity there stays in.
        kept[c] = valued[c] && (channel != 0 || lows[c] >= 1);
    }
    const QColor& colour = channel == 0 ? s.curveLogPdfColor : s.curveLog2PdfColor;
    setStroke(page, colour);
    HPDF_Page_SetLineWidth(page, HPDF_REAL(channel == 0 ? s.curveLogPdfWidth : s.curveLog2PdfWidth));
    drawBand(page, left, base, lows, highs, kept, valued, columns);
    EndPlotClip();
}
