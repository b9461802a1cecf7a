// Graph box of the multi-sensor LCD logger template: axes, grid, the graph label
// placeholders the logger firmware overwrites, a flat curve, a histogram and the
// bookmark squares. The returned marker texts are what the driver seeks in the file,
// so they are formatted exactly as libharu writes the operators (integer operands).
#include "cpdf.h"

#include "cv7lcdmu.h"
#include "localtime.h"
#include "settingstruct.h"

#include <QtEndian>
#include <algorithm>
#include <map>
#include <memory>

namespace {

struct GraphGeometry {
    int bottom, base, left, right, height, divisions, step;
};

bool endsWithAny(const QString& s, std::initializer_list<const char*> endings)
{
    for (const char* e : endings)
        if (s.endsWith(QLatin1String(e)))
            return true;
    return false;
}

// Height of a value above the plot base, in single precision and truncated. A range
// that is not one (a damaged image) gives 0 instead of a division by zero.
int valueHeight(int value, int low, int high, int plotHeight)
{
    if (high <= low)
        return 0;
    return int(float(value - low) * float(plotHeight) / float(high - low));
}

void setStroke(HPDF_Page page, const QColor& c)
{
    HPDF_Page_SetRGBStroke(page, HPDF_REAL(CPdf::SettingColor(c.red())), HPDF_REAL(CPdf::SettingColor(c.green())),
                           HPDF_REAL(CPdf::SettingColor(c.blue())));
}

// The flat curve through every buffer entry; the marker text of its first two points.
QString drawCurve(HPDF_Page page, const GraphGeometry& g, const int* buffer, int count, int low, int high)
{
    const int first = g.base + valueHeight(buffer[0], low, high, g.height);
    HPDF_Page_MoveTo(page, g.left, first);
    for (int i = 1; i < count; ++i)
        HPDF_Page_LineTo(page, g.left + i, g.base + valueHeight(buffer[i], low, high, g.height));
    HPDF_Page_Stroke(page);
    return QString::asprintf("%d %d m\n%d %d l\n", g.left, first, g.left + 1, first);
}

}  // namespace

void CPdf::ShowCentred(const QString& text, double centre, double y, bool truncate, bool latin1)
{
    // A Chinese template keeps the place its firmware knows; otherwise centred on the page's own runs.
    const double textWidth = templateCodes ? TemplateRunsWidth(TemplateRuns(HPDF_Page_GetCurrentFont(page), text, !latin1),
                                                               HPDF_Page_GetCurrentFontSize(page))
                                           : PageTextWidth(page, text);
    double start = centre - textWidth / 2;
    if (truncate)
        start = int(start);
    HPDF_Page_BeginText(page);
    HPDF_Page_MoveTextPos(page, HPDF_REAL(start), HPDF_REAL(y));
    if (latin1)
        ShowLatin1(text);
    else
        PageShowText(page, text);
    HPDF_Page_EndText(page);
}

void CPdf::GraphFrame::LabelInstants(const std::function<QDateTime(int)>& at, const QString& dateFormat)
{
    auto found = std::make_shared<std::map<int, QDateTime>>();
    auto instant = [at, found](int i) -> const QDateTime& {
        auto it = found->find(i);
        if (it == found->end())
            it = found->emplace(i, at(i)).first;
        return it->second;
    };
    timeLabel = [instant](int i) { return instant(i).toString(QStringLiteral("hh:mm:ss")); };
    dateLabel = [instant, dateFormat](int i) { return instant(i).toString(dateFormat); };
}

void CPdf::GraphFrame::LabelSpan(const QDateTime& start, const QDateTime& end, const QString& dateFormat)
{
    const qint64 span = start.secsTo(end);
    if (!start.isValid() || start.timeSpec() != Qt::LocalTime) {
        LabelInstants([start, span](int i) { return start.addSecs(span * i / 12); }, dateFormat);
        return;
    }
    // A local time's addSecs asks the C library again and re-reads the zone for each
    // label; the wall clock of each instant from one reading per quarter hour is the same.
    const qint64 first = start.toMSecsSinceEpoch();
    auto zone = std::make_shared<LocalTime>();
    LabelInstants([first, span, zone](int i) { return zone->at(first + span * i / 12 * 1000); }, dateFormat);
}

void CPdf::DrawGraphFrame(const GraphFrame& f)
{
    const int x = f.x, bottom = f.y - f.h, left = f.x + f.plotLeft, right = f.x + 700;
    const int step = f.height / f.divisions;
    const int ts = titleSize;
    const int ls = lineSize;

    // Frame and the captions under the plot.
    DrawGroupBox(f.x, f.y, f.w, f.h, f.title, QStringList(), 0, 0, 0, 0, f.deviceType);
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    HPDF_Page_SetFontAndSize(page, fontBold, ts);
    // A page of WinAnsi fonts only shows the English captions in Chinese and Japanese;
    // a Chinese template those the phrase table has.
    auto caption = [this](const char* source) {
        return latinText ? TemplateLabel(source) : templateCodes ? MultiTemplateLabel(source) : tr(source);
    };
    DrawBoxText(2 * x + f.plotLeft, f.base - 4 * ts, caption(QT_TR_NOOP("Time/Date (dd/mm/yy)")), false);
    if (f.histogram) {
        // Centred under the histogram and inside the frame, however long the language's word.
        const QString readings = caption(QT_TR_NOOP("#Readings"));
        FitTextSize(PageTextWidth(page, readings), 2 * (43 - 4));
        ShowCentred(readings, x + 43, bottom + 10, false, false);
        HPDF_Page_SetFontAndSize(page, fontBold, ts);
    }
    DrawBoxText(2 * x + f.plotLeft + 150, bottom + 10, caption(QT_TR_NOOP("Notes:")), false);

    // The notes field.
    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_SetLineWidth(page, 0.2f);
    HPDF_Page_Rectangle(page, 2 * x + f.plotLeft + 140, bottom + 25, f.w - x - f.plotLeft - 140, -25);
    HPDF_Page_Stroke(page);

    // Histogram texts.
    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_SetFontAndSize(page, font, ls);
    HPDF_Page_SetLineWidth(page, 1.0f);
    if (f.histogram) {
        ShowCentred(f.histogramMax, x + 43, bottom + 35, false, false);
        ShowCentred(ReportUnit(f.histogramRange), x + 43, bottom + 35 - ls, false, false);
    }

    // The axis title, set upright along the plot.
    HPDF_Page_SetFontAndSize(page, fontBold, ts);
    // A Chinese template's caption is centred on the runs it is drawn in.
    const double titleWidth = templateCodes ? PageTextWidth(page, f.axisTitle)
                                            : HPDF_Page_TextWidth(page, f.axisTitle.toUtf8().constData());
    const HPDF_REAL quarter = 3.1391647e-07f;
    HPDF_Page_BeginText(page);
    HPDF_Page_SetTextMatrix(page, quarter, 1, -1, quarter, HPDF_REAL(x - ts + 20),
                            HPDF_REAL(f.base + f.height / 2 - titleWidth / 2));
    PageShowText(page, f.axisTitle);
    HPDF_Page_EndText(page);

    // Axes.
    HPDF_Page_SetLineWidth(page, 1.0f);
    HPDF_Page_MoveTo(page, left, f.base + f.height);
    HPDF_Page_LineTo(page, left, f.base);
    HPDF_Page_LineTo(page, right, f.base);
    if (f.light)
        HPDF_Page_LineTo(page, right, f.base + f.height);
    HPDF_Page_Stroke(page);

    // Left ticks and labels and, with light, the lux axis.
    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_SetFontAndSize(page, font, ls);
    for (int i = 0; i * step <= f.height; ++i) {
        const int yi = f.base + i * step;
        HPDF_Page_SetLineWidth(page, 1.0f);
        HPDF_Page_MoveTo(page, left, yi);
        HPDF_Page_LineTo(page, left - 5, yi);
        HPDF_Page_Stroke(page);
        const QString label = f.leftLabel ? f.leftLabel(i) : QString();
        if (!label.isNull()) {
            // A value that would reach its tick ("+100" is wider than the place given)
            // ends a point before it, moved left by at most four points and set smaller
            // for the rest; the template's label fields keep their place.
            double at = f.leftLabelX;
            const double wide = PageTextWidth(page, label);
            const double limit = left - 6;
            if (!label.startsWith(QLatin1String("GY")) && at + wide > left - 5) {
                at = std::max(limit - wide, f.leftLabelX - 4.0);
                FitTextSize(wide, limit - at);
            }
            DrawBoxText(at, yi - ls / 4, label, true);
            HPDF_Page_SetFontAndSize(page, font, ls);
        }
        if (f.light) {
            HPDF_Page_MoveTo(page, right, yi);
            HPDF_Page_LineTo(page, x + 705, yi);
            HPDF_Page_Stroke(page);
            // Between the tick and the frame, two points off each: "240" set smaller
            // where the line size does not leave it the room.
            const QString lux = QString::number(20 * i);
            double start = x + 708;
            if (start + PageTextWidth(page, lux) > x + f.w - 2) {
                start = x + 707;
                FitTextSize(PageTextWidth(page, lux), x + f.w - 2 - start);
            }
            DrawBoxText(start, yi - 2, lux, true);
            HPDF_Page_SetFontAndSize(page, font, ls);
        }
    }

    // Horizontal grid.
    HPDF_Page_SetRGBStroke(page, 0.5f, 0.5f, 0.5f);
    HPDF_Page_SetLineWidth(page, 0.1f);
    for (int k = 1; k <= f.divisions; ++k) {
        HPDF_Page_MoveTo(page, left, f.base + k * step);
        HPDF_Page_LineTo(page, right, f.base + k * step);
        HPDF_Page_Stroke(page);
    }

    // Time and date labels.
    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_SetFontAndSize(page, font, ls);
    HPDF_Page_SetLineWidth(page, 1.0f);
    for (int i = 0; i <= 12; ++i) {
        const int xi = left + f.timePitch * i;
        HPDF_Page_MoveTo(page, xi, f.base);
        HPDF_Page_LineTo(page, xi, f.base - 5);
        HPDF_Page_Stroke(page);
        ShowCentred(f.timeLabel(i), xi, bottom + 35, f.truncateTimeLabels, true);
        ShowCentred(f.dateLabel(i), xi, bottom + 27, f.truncateTimeLabels, true);
    }

    // Vertical grid.
    HPDF_Page_SetRGBStroke(page, 0.5f, 0.5f, 0.5f);
    HPDF_Page_SetLineWidth(page, 0.1f);
    for (int k = 1; k <= 12; ++k) {
        HPDF_Page_MoveTo(page, left + f.timePitch * k, f.base);
        HPDF_Page_LineTo(page, left + f.timePitch * k, f.base + f.height);
        HPDF_Page_Stroke(page);
    }
}

void CPdf::BeginPlotClip(int left, int bottom, int width, int height)
{
    HPDF_Page_GSave(page);
    HPDF_Page_Rectangle(page, left, bottom, width, height);
    HPDF_Page_Clip(page);
    HPDF_Page_EndPath(page);
}

void CPdf::EndPlotClip()
{
    HPDF_Page_GRestore(page);
}

QStringList CPdf::DrawGraphBox_v7LcdMu(loggerStruct* logger, int x, int y, int w, int h, QString title, int* buffer,
                                       int count, int rangeLow, int rangeHigh, int channel, QString modelName)
{
    QStringList markers;
    if (!page || !buffer || count < 1)
        return markers;
    const settingStruct& s = Settings();
    const bool highTemp = endsWithAny(modelName, {"HT", "HR Peak T"});
    const bool firstLook = channel == 0 || highTemp;
    // Bit 27 is the light channel of this model only; the multi-use loggers use it otherwise.
    const bool light = logger && !logger->m_v7Mu && (logger->status & (1u << 27));
    const bool tall = channel != 1 || highTemp;
    GraphGeometry g;
    g.bottom = y - h;
    g.base = g.bottom + 50;
    g.left = x + 100;
    g.right = x + 700;
    g.height = tall ? 312 : 310;
    g.divisions = tall ? 12 : 10;
    g.step = g.height / g.divisions;
    // The template's words: English in Japanese, through the phrase table in Chinese.
    auto label = [this](const char* source) {
        return latinText || templateCodes ? MultiTemplateLabel(source) : tr(source);
    };
    QString axisTitle;
    if (!firstLook)
        axisTitle = label(QT_TR_NOOP("Humidity %R.H."));
    else if (templateCodes && !highTemp)
        // The phrase table's caption of the axis, its unit in the table's form (a
        // backslash for the degree sign): the word alone is the phrase of a value's
        // label ("溫度."), which the table draws without what follows it.
        axisTitle = QStringLiteral("溫度 \\") + unit.right(1);
    else if (!highTemp)
        axisTitle = label(QT_TR_NOOP("Temperature")) + QLatin1Char(' ') + unit;
    else
        axisTitle = (channel == 0 ? label(QT_TR_NOOP("External Temperature")) : label(QT_TR_NOOP("Ambient Temperature"))) +
                    QLatin1Char(' ') + unit;
    GraphFrame frame;
    frame.x = x, frame.y = y, frame.w = w, frame.h = h;
    frame.base = g.base, frame.height = g.height, frame.divisions = g.divisions;
    frame.title = title;
    frame.histogramMax = QStringLiteral("HMax.000011");
    frame.histogramRange = QStringLiteral("HRange......00017");
    frame.axisTitle = axisTitle;
    frame.light = light;
    frame.leftLabel = [](int i) { return QString::asprintf("GY%X ", i); };
    frame.leftLabelX = x + 76;
    frame.timeLabel = [](int i) { return QString::asprintf("GT%Xxx008", i); };
    frame.dateLabel = [](int i) { return QString::asprintf("GD%Xxx008", i); };
    frame.truncateTimeLabels = true;
    DrawGraphFrame(frame);

    // 14-15: the four reference lines, just below the level the curve is drawn at.
    int reference;
    const bool special = (rangeHigh == 200 && (modelName.contains(QLatin1String("nano KB")) ||
                                               modelName.contains(QLatin1String("nano KC")))) ||
                         (rangeHigh == 130 && (modelName.contains(QLatin1String("LcdMuC")) ||
                                               modelName.contains(QLatin1String("Solvan-D"))));
    if (special)
        reference = g.height;
    else if (rangeHigh < 41)
        reference = valueHeight(40, rangeLow, rangeHigh, g.height);
    else if (endsWithAny(modelName, {"E", "HT", "HR Peak T"}))
        reference = g.height;
    else
        reference = valueHeight(80, rangeLow, rangeHigh, g.height);
    if (!firstLook)
        reference = valueHeight(100, rangeLow, rangeHigh, g.height);
    const struct {
        const QColor& colour;
        int width;
    } lines[4] = {{s.logPdfAlarmColorHH, s.logPdfAlarmWidthHH},
                  {s.logPdfAlarmColorH, s.logPdfAlarmWidthH},
                  {s.logPdfAlarmColorL, s.logPdfAlarmWidthL},
                  {s.logPdfAlarmColorLL, s.logPdfAlarmWidthLL}};
    for (int k = 0; k < 4; ++k) {
        const int ly = g.base + reference - (k + 1);
        HPDF_Page_SetLineWidth(page, HPDF_REAL(lines[k].width));
        setStroke(page, lines[k].colour);
        HPDF_Page_MoveTo(page, g.left, ly);
        HPDF_Page_LineTo(page, lines[k].width == 0 ? g.left : g.right, ly);
        HPDF_Page_Stroke(page);
    }

    // 16: the light curve one lux below the top of the light range.
    QString lightMarker;
    if (light && logger->m_v7LcdMu) {
        const uchar* bytes = reinterpret_cast<const uchar*>(&logger->m_v7LcdMu->image);
        const int lightLow = qFromLittleEndian<qint16>(bytes + 598);
        const int lightHigh = qFromLittleEndian<qint16>(bytes + 600);
        std::fill(buffer, buffer + count, lightHigh - 1);
        setStroke(page, s.curveLog2PdfColor);
        HPDF_Page_SetLineWidth(page, HPDF_REAL(s.curveLog2PdfWidth));
        lightMarker = drawCurve(page, g, buffer, count, lightLow, lightHigh);
    }

    // 17: the channel curve at the top of its range.
    const int level = firstLook ? rangeHigh : 100;
    std::fill(buffer, buffer + count, level);
    setStroke(page, channel == 0 ? s.curveLogPdfColor : s.curveLog2PdfColor);
    HPDF_Page_SetLineWidth(page, HPDF_REAL(channel == 0 ? s.curveLogPdfWidth : s.curveLog2PdfWidth));
    markers << drawCurve(page, g, buffer, count, rangeLow, rangeHigh);
    std::fill(buffer, buffer + count, firstLook ? 80 : 100);

    // 19: histogram bars, extending left of their axis.
    const int bins = channel == 0 || highTemp ? 120 : 100;
    const int bars = bins / 5;
    const float pitch = float(g.height) / (float(bins) / 5.0f);
    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_SetLineWidth(page, 1.0f);
    HPDF_Page_MoveTo(page, x + 75, g.base + g.height);
    HPDF_Page_LineTo(page, x + 75, g.base);
    HPDF_Page_Stroke(page);
    HPDF_Page_SetRGBFill(page, 0.61f, 0.61f, 0.99f);
    const int barHeight = int(pitch - 3);
    for (int j = 0; j < bars; ++j)
        HPDF_Page_Rectangle(page, x + 75, int(float(j) * pitch + float(g.base + 3)), -60, barHeight);
    HPDF_Page_Fill(page);
    markers << QString::asprintf("%d %d %d %d re\n", x + 75, g.base + 3, -60, barHeight);

    // 20: bookmark squares centred on the drawn curve level.
    const int square = g.base - 5 + valueHeight(level, rangeLow, rangeHigh, g.height);
    for (int k = 0; k < 8; ++k) {
        HPDF_Page_SetRGBFill(page, 0.6f, 0.1f, 0.6f);
        HPDF_Page_Rectangle(page, x + 95, square, 10, 10);
        HPDF_Page_Fill(page);
    }
    markers << QString::asprintf("%d %d %d %d", x + 95, square, 10, 10);
    if (!lightMarker.isEmpty())
        markers << lightMarker;
    return markers;
}
