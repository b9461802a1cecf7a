#include "loggerpdfsample.h"

#include <hpdf.h>

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct Curve {
    int x, y, barY, squareX;
};
// The logger finds a bar's width number 7 characters into its marker, so x and y
// of the bar take five digits together.
const Curve kPage1 = {100, 250, 90, 50};
const Curve kPage2 = {100, 260, 95, 52};

QString curveMarker(const Curve& c) { return QString::asprintf("%d %d m\n%d %d l\n", c.x, c.y, c.x + 1, c.y); }
QString barMarker(const Curve& c) { return QString::asprintf("%d %d %d %d re\n", 470, c.barY, -60, 8); }
QString squareMarker(const Curve& c) { return QString::asprintf("%d %d %d %d", c.squareX, 60, 10, 10); }

// "xx" and the width, zero-padded so that the whole placeholder is width characters.
QByteArray placeholder(int width)
{
    return "xx" + QByteArray::number(width).rightJustified(width - 2, '0');
}

void error(HPDF_STATUS, HPDF_STATUS, void* failed) { *static_cast<bool*>(failed) = true; }

void text(HPDF_Page page, HPDF_Font font, float x, float y, const QByteArray& latin1)
{
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font, 7);
    HPDF_Page_TextOut(page, x, y, latin1.constData());
    HPDF_Page_EndText(page);
}

void drawPage(HPDF_Doc pdf, HPDF_Font font, const LoggerPdfSample& s, bool second, bool humidity)
{
    HPDF_Page page = HPDF_AddPage(pdf);
    const QByteArray kind = humidity ? "Humidity:" : "Temperature:";
    std::vector<std::pair<QByteArray, int>> fields = {
        {"Battery:", 5},           {"Total Records:", 6},    {"EH:", 6},
        {"H:", 6},                 {"L:", 6},                {"EL:", 6},
        {"Trip Number:", 5},       {"Maximum " + kind, 8},   {"Status:", 12},
        {"Minimum " + kind, 8},    {"Trip Duration:", 14},   {"Average " + kind, 8},
        {"Time within Spec:", 14}, {"Started Time:", 17},    {"Active Bookmarks:", 3},
        {"Stopped Time:", 17},     {"Started by:", 12},      {"Memory Used:", 6},
        {"Stopped by:", 12},       {"File Created at:", 17},
    };
    if (!humidity)
        fields.push_back({"Mean Kinetic Temp:", 8});
    // The humidity page shows the first page's memory field; it has none of its own.
    if (humidity)
        fields.erase(std::find_if(fields.begin(), fields.end(),
                                  [](const std::pair<QByteArray, int>& f) { return f.first == "Memory Used:"; }));
    if (s.box) {
        fields.erase(std::remove_if(fields.begin(), fields.end(),
                                    [](const std::pair<QByteArray, int>& f) { return f.first == "Trip Number:"; }),
                     fields.end());
        fields.push_back({"Sensor Serial:", 16});
    } else if (s.withTripLimit) {
        fields.push_back({"Trips Remaining:", 5});
    }
    float y = 800;
    for (const auto& f : fields) {
        text(page, font, 40, y, f.first + " " + placeholder(f.second));
        y -= 10;
    }
    const char digits[] = "0123456789ABC";
    for (int n = 0; n < 13; ++n) {
        // Graph labels are as long as their width: "GD0xx008".
        text(page, font, 40 + 40 * n, 420, QByteArray("GD") + digits[n] + "xx008");
        text(page, font, 40 + 40 * n, 410, QByteArray("GT") + digits[n] + "xx008");
        if (!humidity || n <= 10)
            text(page, font, 20, 400 - 12 * n, QByteArray("GY") + digits[n]);
    }
    text(page, font, 470, 350, "HMax.000011");
    text(page, font, 470, 340, "HRange......00017");
    text(page, font, 300, 560, "ALR05");
    const QString extra = second ? s.extraPage2Text : s.extraPage1Text;
    if (!extra.isEmpty())
        text(page, font, 40, 580, extra.toLatin1());

    // Alarm indicators: EH, H, N, L, EL fills and the alarm text fill.
    for (int n = 0; n < 6; ++n) {
        HPDF_Page_SetRGBFill(page, 0.99f, 0.99f, 0.991f + 0.001f * n);
        HPDF_Page_Rectangle(page, 300 + 20 * n, 520, 10, 10);
        HPDF_Page_Fill(page);
    }
    const Curve& c = second ? kPage2 : kPage1;
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    HPDF_Page_Rectangle(page, 470, c.barY, -60, 8);
    HPDF_Page_Fill(page);
    HPDF_Page_Rectangle(page, c.squareX, 60, 10, 10);
    HPDF_Page_Fill(page);
    // The four alarm lines just before the flat placeholder curve.
    for (int k = 1; k <= 4; ++k) {
        HPDF_Page_MoveTo(page, c.x, c.y - k);
        HPDF_Page_LineTo(page, c.x + 500, c.y - k);
        HPDF_Page_Stroke(page);
    }
    HPDF_Page_MoveTo(page, c.x, c.y);
    HPDF_Page_LineTo(page, c.x + 1, c.y);
    HPDF_Page_Stroke(page);
    if (s.box && s.secondCurve) {
        // The probe's curve starts with the same marker, in its own colour.
        HPDF_Page_SetRGBStroke(page, 0, 0, 1);
        HPDF_Page_MoveTo(page, c.x, c.y);
        HPDF_Page_LineTo(page, c.x + 1, c.y);
        HPDF_Page_Stroke(page);
    }
}

}  // namespace

QStringList LoggerPdfSample::markers() const
{
    const bool two = humidityPage || ambientPage;
    return {curveMarker(kPage1), two ? curveMarker(kPage2) : QString(),
            barMarker(kPage1),   two ? barMarker(kPage2) : QString(),
            squareMarker(kPage1), two ? squareMarker(kPage2) : QString()};
}

bool LoggerPdfSample::write(const QString& path) const
{
    bool failed = false;
    HPDF_Doc pdf = HPDF_New(error, &failed);
    if (!pdf)
        return false;
    HPDF_SetCompressionMode(pdf, HPDF_COMP_NONE);
    HPDF_Font font = HPDF_GetFont(pdf, "Helvetica", "WinAnsiEncoding");
    drawPage(pdf, font, *this, false, false);
    if (withImage) {
        // Grey pixels: the image stream holds no zero byte, so the text runs past it.
        const QByteArray pixels(16 * 16 * 3, char(0x80));
        HPDF_Image image = HPDF_LoadRawImageFromMem(pdf, reinterpret_cast<const HPDF_BYTE*>(pixels.constData()),
                                                    16, 16, HPDF_CS_DEVICE_RGB, 8);
        HPDF_Page_DrawImage(HPDF_GetCurrentPage(pdf), image, 500, 700, 16, 16);
    }
    if (humidityPage || ambientPage)
        drawPage(pdf, font, *this, true, humidityPage);
    if (!failed)
        HPDF_SaveToFile(pdf, QFile::encodeName(path).constData());
    HPDF_Free(pdf);
    return !failed;
}
