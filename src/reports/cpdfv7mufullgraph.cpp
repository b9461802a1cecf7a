// Recorded graph box of the multi-use full report: the driver scales the axis, the
// curve columns, the histogram and the bookmarks; this places them on the page.
#include "cpdf.h"

#include "cpdfgraphscale.h"
#include "cv7mu.h"
#include "imagetext.h"
#include "settingstruct.h"

#include <QtEndian>
#include <algorithm>
#include <vector>

namespace {

constexpr int kMaxColumns = 1024;

void setStroke(HPDF_Page page, const QColor& c)
{
    HPDF_Page_SetRGBStroke(page, HPDF_REAL(CPdf::SettingColor(c.red())), HPDF_REAL(CPdf::SettingColor(c.green())),
                           HPDF_REAL(CPdf::SettingColor(c.blue())));
}

}  // namespace

void CPdf::DrawGraphBox_v7MuFull(loggerStruct* logger, int x, int y, int w, int h, QString title, int*, int columns,
                                 int, int, int channel)
{
    if (!page || !logger || !logger->m_v7Mu)
        return;
    Cv7Mu* d = logger->m_v7Mu;
    const v7MuImage& im = d->image;
    const uchar* bytes = reinterpret_cast<const uchar*>(&im);
    const settingStruct& s = Settings();
    const bool highTemp = Cv7Mu::IsHighTemperature(QString::fromLatin1(ReadImageText(im.strName)));
    const bool humidityRecorded = im.status & v7MuStatus::HumChannel;
    // The ambient channel of the high-temperature model is a temperature: the driver
    // scales it as one, so it is drawn by the first channel's rules.
    const bool temperature = channel == 0 || highTemp;
    columns = qBound(0, columns, kMaxColumns);

    d->CalculateGraphPdf(channel);
    d->CreateHistPdf(logger, channel);

    const int base = y - h + 50;
    const int axis = temperature ? 312 : 310;
    const int left = x + 100;
    const int right = x + 700;
    const int yMin = d->graphYMin, yStep = d->graphYStep, yMax = d->graphYMax;

    GraphFrame frame;
    frame.x = x, frame.y = y, frame.w = w, frame.h = h;
    // The drawn axis is 312 points on both channels; humidity has 10 divisions of 31.
    frame.base = base, frame.height = 312, frame.divisions = temperature ? 12 : 10;
    frame.title = title;
    frame.deviceType = 16;
    frame.histogramMax = d->histMaxText;
    frame.histogramRange = d->histRangeText;
    if (channel == 0)
        frame.axisTitle = (highTemp ? tr("External Temperature") : tr("Temperature")) + QLatin1Char(' ') + unit;
    else if (highTemp)
        frame.axisTitle = tr("Ambient Temperature") + QLatin1Char(' ') + unit;
    else
        frame.axisTitle = tr("Humidity %R.H.");
    if (temperature) {
        frame.leftLabel = [yMin, yStep](int i) {
            const int v = yMin + i * yStep;
            return v >= 1 && v <= 99 ? QString::asprintf("+%d", v) : QString::asprintf("%2d", v);
        };
    } else if (humidityRecorded) {
        frame.leftLabel = [yMin, yStep](int i) { return QString::asprintf("+%d", yMin + i * yStep); };
    }
    frame.leftLabelX = x + 80;
    QDateTime start, end;
    d->GraphSpan(&start, &end);
    frame.LabelSpan(start, end, PageDate(QStringLiteral("dd/MM/yy")));
    DrawGraphFrame(frame);

    // Alarm lines of the enabled levels that lie on the axis.
    const channelStruct& ch = channel == 0 ? im.intTemp : im.intHum;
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
        int whole = hundredths / 100;
        if (temperature && !s.modeCelsius)
            whole = whole * 9 / 5 + 32;
        if (whole < yMin || whole > yMax)
            continue;
        const int lineHeight = temperature ? d->Val2Graph(hundredths) : d->Hum2Graph(hundredths);
        HPDF_Page_SetLineWidth(page, HPDF_REAL(levels[k].width));
        setStroke(page, levels[k].colour);
        HPDF_Page_MoveTo(page, left, base + lineHeight);
        HPDF_Page_LineTo(page, levels[k].width == 0 ? left : right, base + lineHeight);
        HPDF_Page_Stroke(page);
    }

    if (im.nbRec == 0)
        return;

    // Curve: the lows, the highs, then each column's span.
    std::vector<int> lows(size_t(columns), 0), highs(size_t(columns), 0);
    for (int c = 0; c < columns; ++c)
        d->GetDataMinMaxForGraph(logger, c, channel, &lows[size_t(c)], &highs[size_t(c)]);
    if (columns > 0) {
        // A value off the axis (a manual or fixed range) must not leave the plot.
        BeginPlotClip(left, base, right - left, 312);
        setStroke(page, channel == 0 ? s.curveLogPdfColor : s.curveLog2PdfColor);
        HPDF_Page_SetLineWidth(page, HPDF_REAL(channel == 0 ? s.curveLogPdfWidth : s.curveLog2PdfWidth));
        for (const std::vector<int>* line : {&lows, &highs}) {
            HPDF_Page_MoveTo(page, left, base + line->at(0));
            for (int c = 1; c < columns; ++c)
                HPDF_Page_LineTo(page, left + c, base + line->at(size_t(c)));
        }
        HPDF_Page_Stroke(page);
        HPDF_Page_SetLineWidth(page, 1.0f);
        for (int c = 0; c < columns; ++c) {
            HPDF_Page_MoveTo(page, left + c, base + lows[size_t(c)]);
            HPDF_Page_LineTo(page, left + c, base + highs[size_t(c)]);
        }
        HPDF_Page_Stroke(page);
        EndPlotClip();
    }

    // Histogram bars, leftward from their base line.
    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_SetLineWidth(page, 1.0f);
    HPDF_Page_MoveTo(page, x + 75, base + axis);
    HPDF_Page_LineTo(page, x + 75, base);
    HPDF_Page_Stroke(page);
    HPDF_Page_SetRGBFill(page, 0.61f, 0.61f, 0.99f);
    const int bars = temperature ? 24 : 20;
    const float pitch = float(axis) / float(bars);
    for (int k = 0; k < bars; ++k)
        HPDF_Page_Rectangle(page, x + 75, int(float(base) + 3 + float(k) * pitch), -d->histBins[k], int(pitch - 3));
    HPDF_Page_Fill(page);

    // Bookmarks at the template's stored curve origin, on their sample's height. A
    // record count below one record's words holds no whole sample: no marks then.
    const quint32 words = logger->nbWordPerRec;
    const int samples = words ? int(im.nbRec / words) : 0;
    if (words && samples == 0)
        return;
    const int halfSpan = samples > 0 && samples <= 599 ? (600 / samples) / 2 : 0;
    const int side = bytes[545];
    const int count = std::min<int>(im.bookmarkCount, 8);
    const int series = channel == 0 ? 0 : 1;
    const QList<double> values = series < logger->yData.size() ? logger->yData.at(series) : QList<double>();
    for (int i = 0; i < count; ++i) {
        const int n = im.bookmarks[i];
        const int c = samples ? int(qint64(n) * 600 / samples) : 0;
        const int v = n < values.size() ? int(values.at(n) * 100) : 0;
        // The series holds display units, as the curve: a Fahrenheit value must not be
        // converted again (Val2GraphBookmark takes Celsius), so the mark sits on the curve.
        const int e = CPdfGraphScale::height(v, {yMin, yMax, yStep}, im.pdf.graphHeight);
        const int origin = channel == 0 ? qFromLittleEndian<quint16>(bytes + 356) + c + halfSpan - side / 2
                                        : qFromLittleEndian<quint16>(bytes + 558) + c + halfSpan - bytes[747] / 2;
        HPDF_Page_SetRGBFill(page, 0.6f, 0.1f, 0.6f);
        HPDF_Page_Rectangle(page, origin, base + e - side / 2, side, side);
        HPDF_Page_Fill(page);
    }
}
