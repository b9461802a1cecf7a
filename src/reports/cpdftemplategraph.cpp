// Placeholder graph box of the single-sensor LCD and box logger templates: axes, grid,
// the label placeholders the firmware overwrites, alarm lines, flat curves at 80, the
// histogram and the bookmark squares. The drawing order and the whole-point operands
// are the format: the driver seeks the returned marker texts literally in the file and
// the firmware rewrites the numbers behind them.
#include "cpdf.h"

#include "settingstruct.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPlotHeight = 312;
constexpr int kPlotWidth = 600;
constexpr int kCurveLevel = 80;

void setStroke(HPDF_Page page, const QColor& c)
{
    HPDF_Page_SetRGBStroke(page, HPDF_REAL(CPdf::SettingColor(c.red())), HPDF_REAL(CPdf::SettingColor(c.green())),
                           HPDF_REAL(CPdf::SettingColor(c.blue())));
}

// Latin-1 text in its own text object, its start cut to a whole point when asked.
void textAt(HPDF_Page page, double x, double y, const QString& text)
{
    HPDF_Page_BeginText(page);
    HPDF_Page_MoveTextPos(page, HPDF_REAL(x), HPDF_REAL(y));
    HPDF_Page_ShowText(page, text.toLatin1().constData());
    HPDF_Page_EndText(page);
}

double textWidth(HPDF_Page page, const QString& text)
{
    return HPDF_Page_TextWidth(page, text.toLatin1().constData());
}

bool isLatin1(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

// Where the plot lies on the page and how a value maps to its height.
struct PlotArea {
    HPDF_Page page;
    int x, y, h;  // the graph box
    int x0, y0;   // the plot's origin
    int low, high;
    int level(int v) const { return y0 + int(float(v - low) * float(kPlotHeight) / float(high - low)); }
};

// Axes, the value scale and time placeholders with their ticks, and both grids.
void drawAxesAndGrid(const PlotArea& p, HPDF_Font font, int ls)
{
    HPDF_Page page = p.page;
    const int x0 = p.x0, y0 = p.y0;
    HPDF_Page_SetLineWidth(page, 1);
    HPDF_Page_MoveTo(page, x0, y0 + kPlotHeight);
    HPDF_Page_LineTo(page, x0, y0);
    HPDF_Page_LineTo(page, x0 + kPlotWidth, y0);
    HPDF_Page_Stroke(page);

    // Value scale placeholders, bottom to top.
    HPDF_Page_SetFontAndSize(page, font, ls);
    for (int i = 0; i <= 12; ++i) {
        const int yi = y0 + 26 * i;
        HPDF_Page_SetLineWidth(page, 1);
        HPDF_Page_MoveTo(page, x0, yi);
        HPDF_Page_LineTo(page, x0 - 5, yi);
        HPDF_Page_Stroke(page);
        textAt(page, p.x + 80, yi - ls / 4, QString::asprintf("GY%X", i));
    }

    // Horizontal grid, the last line on the plot's top edge.
    HPDF_Page_SetRGBStroke(page, 0.5f, 0.5f, 0.5f);
    HPDF_Page_SetLineWidth(page, 0.1f);
    for (int k = 0; k < 12; ++k) {
        HPDF_Page_MoveTo(page, x0, y0 + 26 + 26 * k);
        HPDF_Page_LineTo(page, x0 + kPlotWidth, y0 + 26 + 26 * k);
        HPDF_Page_Stroke(page);
    }

    // Time and date placeholders under the 13 ticks.
    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_SetFontAndSize(page, font, ls);
    HPDF_Page_SetLineWidth(page, 1);
    for (int i = 0; i <= 12; ++i) {
        const int xi = x0 + 50 * i;
        HPDF_Page_MoveTo(page, xi, y0);
        HPDF_Page_LineTo(page, xi, y0 - 5);
        HPDF_Page_Stroke(page);
        const QString time = QString::asprintf("GT%Xxx008", i);
        const QString date = QString::asprintf("GD%Xxx008", i);
        textAt(page, std::trunc(xi - textWidth(page, time) / 2), y0 - 15, time);
        textAt(page, std::trunc(xi - textWidth(page, date) / 2), y0 - 23, date);
    }

    // Vertical grid, the last line on the plot's right edge.
    HPDF_Page_SetRGBStroke(page, 0.5f, 0.5f, 0.5f);
    HPDF_Page_SetLineWidth(page, 0.1f);
    for (int k = 0; k < 12; ++k) {
        HPDF_Page_MoveTo(page, x0 + 50 + 50 * k, y0);
        HPDF_Page_LineTo(page, x0 + 50 + 50 * k, y0 + kPlotHeight);
        HPDF_Page_Stroke(page);
    }
}

// Alarm lines HH, H, L, LL just under the curve; the firmware moves them to the
// thresholds. A zero width keeps its (zero-length) path so that it can be found.
void drawAlarmLines(const PlotArea& p, bool box, const settingStruct& s)
{
    const int top = p.level(kCurveLevel);
    struct Line {
        double r, g, b, width;
    };
    const auto fromSetting = [](const QColor& c, int width) {
        return Line{CPdf::SettingColor(c.red()), CPdf::SettingColor(c.green()), CPdf::SettingColor(c.blue()),
                    double(width)};
    };
    const Line lines[4] = {
        box ? Line{0.9, 0, 0, 1.5} : fromSetting(s.logPdfAlarmColorHH, s.logPdfAlarmWidthHH),
        box ? Line{0.6, 0, 0, 1.5} : fromSetting(s.logPdfAlarmColorH, s.logPdfAlarmWidthH),
        box ? Line{0, 0, 0.6, 1.5} : fromSetting(s.logPdfAlarmColorL, s.logPdfAlarmWidthL),
        box ? Line{0, 0, 0.9, 1.5} : fromSetting(s.logPdfAlarmColorLL, s.logPdfAlarmWidthLL),
    };
    for (int k = 0; k < 4; ++k) {
        const Line& l = lines[k];
        HPDF_Page_SetLineWidth(p.page, HPDF_REAL(l.width));
        HPDF_Page_SetRGBStroke(p.page, HPDF_REAL(l.r), HPDF_REAL(l.g), HPDF_REAL(l.b));
        HPDF_Page_MoveTo(p.page, p.x0, top - (k + 1));
        HPDF_Page_LineTo(p.page, l.width != 0 ? p.x0 + kPlotWidth : p.x0, top - (k + 1));
        HPDF_Page_Stroke(p.page);
    }
}

// The flat curve (two for the box logger: internal, then external, which starts with
// the same text and is found as its second occurrence); adds the curve's marker.
void drawFlatCurves(const PlotArea& p, bool box, const settingStruct& s, int* values, int count, QStringList* markers)
{
    const struct {
        const QColor& colour;
        int width;
    } curves[2] = {{s.curveLogPdfColor, s.curveLogPdfWidth}, {s.curveLog2PdfColor, s.curveLog2PdfWidth}};
    for (int c = 0; c < (box ? 2 : 1); ++c) {
        std::fill(values, values + count, kCurveLevel);
        setStroke(p.page, curves[c].colour);
        HPDF_Page_SetLineWidth(p.page, HPDF_REAL(curves[c].width));
        const int first = p.level(values[0]);
        HPDF_Page_MoveTo(p.page, p.x0, first);
        if (c == 0)
            *markers << QString::asprintf("%d %d m\n%d %d l\n", p.x0, first, p.x0 + 1, first);
        for (int i = 0; i + 1 < count; ++i)
            HPDF_Page_LineTo(p.page, p.x0 + 1 + i, p.level(values[i + 1]));
        HPDF_Page_Stroke(p.page);
    }
    if (box)
        HPDF_Page_SetDash(p.page, nullptr, 0, 0);
}

// The histogram axis and its 24 full-length bars, then eight bookmark squares on the
// curve's last point; adds the bar's and the square's markers.
void drawHistogramAndBookmarks(const PlotArea& p, int lastValue, QStringList* markers)
{
    HPDF_Page page = p.page;
    HPDF_Page_SetLineWidth(page, 1);
    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_MoveTo(page, p.x + 75, p.y0 + kPlotHeight);
    HPDF_Page_LineTo(page, p.x + 75, p.y0);
    HPDF_Page_Stroke(page);
    HPDF_Page_SetRGBFill(page, 0.61f, 0.61f, 0.99f);
    *markers << QString::asprintf("%d %d %d %d re\n", p.x + 75, int(p.y0 + 3.0), -60, 10);
    for (int k = 0; k < 24; ++k)
        HPDF_Page_Rectangle(page, p.x + 75, p.y0 + 3 + 13 * k, -60, 10);
    HPDF_Page_Fill(page);

    const int square = p.y - p.h + 45 + int(float(lastValue - p.low) * float(kPlotHeight) / float(p.high - p.low));
    for (int k = 0; k < 8; ++k) {
        HPDF_Page_SetRGBFill(page, 0.6f, 0.1f, 0.6f);
        HPDF_Page_Rectangle(page, p.x + 95, square, 10, 10);
        HPDF_Page_Fill(page);
    }
    *markers << QString::asprintf("%d %d %d %d", p.x + 95, square, 10, 10);
}

}  // namespace

QStringList CPdf::DrawGraphBox_v7Lcd(int x, int y, int w, int h, QString title, int* values, int count, int low,
                                     int high)
{
    return DrawTemplateGraph(false, x, y, w, h, title, values, count, low, high);
}

QStringList CPdf::DrawGraphBox_kPod(int x, int y, int w, int h, QString title, int* values, int count, int low,
                                    int high)
{
    return DrawTemplateGraph(true, x, y, w, h, title, values, count, low, high);
}

QStringList CPdf::DrawTemplateGraph(bool box, int x, int y, int w, int h, const QString& title, int* values,
                                    int count, int low, int high)
{
    QStringList markers;
    // A range that is none (a damaged image) would divide by zero: nothing is drawn.
    if (!page || !values || count < 1 || high <= low)
        return markers;
    DrawTemplateGraphCaptions(box, x, y, w, h, title);
    const PlotArea plot{page, x, y, h, x + 100, y - h + 50, low, high};
    drawAxesAndGrid(plot, font, lineSize);
    drawAlarmLines(plot, box, Settings());
    drawFlatCurves(plot, box, Settings(), values, count, &markers);
    drawHistogramAndBookmarks(plot, values[count - 1], &markers);
    return markers;
}

void CPdf::DrawTemplateGraphCaptions(bool box, int x, int y, int w, int h, const QString& title)
{
    const int ts = titleSize;
    const int ls = lineSize;

    // Frame with its title, captions under the plot.
    DrawGroupBox(x, y, w, h, title, QStringList(), 0, 0, 0, 0, box ? 33 : 17);
    HPDF_Page_SetFontAndSize(page, fontBold, ts);
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    DrawBoxText(2 * x + 100, y - h + 10, TemplateLabel(QT_TR_NOOP("Time/Date (dd/mm/yy)")), false);
    // A translated caption is centred on the width it is drawn at.
    auto captionWidth = [this](const QString& text) {
        return isLatin1(text) ? textWidth(page, text) : PageTextWidth(page, text);
    };
    const QString readings = TemplateLabel(QT_TR_NOOP("#Readings"));
    // Inside the frame (4 points off each side of the centre's room) in every language.
    FitTextSize(captionWidth(readings), 2 * (43 - 4));
    DrawBoxText((x + 35) - captionWidth(readings) / 2 + 8, y - h + 10, readings, false);
    HPDF_Page_SetFontAndSize(page, fontBold, ts);
    DrawBoxText(2 * x + 250, y - h + 10, TemplateLabel(QT_TR_NOOP("Notes:")), false);

    // Notes frame.
    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_SetLineWidth(page, 0.2f);
    HPDF_Page_Rectangle(page, 2 * x + 240, y - h + 25, w - x - 240, -25);
    HPDF_Page_Stroke(page);

    // Histogram texts.
    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_SetFontAndSize(page, font, ls);
    HPDF_Page_SetLineWidth(page, 1);
    for (const auto& t : {std::make_pair(QStringLiteral("HMax.000011"), 35), std::make_pair(QStringLiteral("HRange......00017"), 27)})
        textAt(page, (x + 35) - textWidth(page, t.first) / 2 + 8, y - h + t.second, t.first);

    // Axis title, upright and centred on the plot's middle height.
    const QString axis = TemplateLabel(QT_TR_NOOP("Temperature")) + QLatin1Char(' ') + unit;
    HPDF_Page_SetFontAndSize(page, fontBold, ts);
    const double axisWidth = captionWidth(axis);
    HPDF_Page_BeginText(page);
    HPDF_Page_SetTextMatrix(page, 0, 1, -1, 0, HPDF_REAL(x + 10), HPDF_REAL((y - h + 206) - axisWidth / 2));
    PageShowText(page, axis);
    HPDF_Page_EndText(page);
}
