#include "cpdf.h"

#include "cmainapp.h"

#include <cmath>

namespace {

// EL, L, N, H, EH: ring colour and the near-white fill that marks the indicator's
// inner disc in a logger template (the firmware finds and rewrites it).
const struct {
    const char* label;
    float ring[3];
    float marker[3];
} kIndicators[5] = {
    {QT_TRANSLATE_NOOP("CPdf", "EL"), {0, 0, 0.9f}, {0.99f, 0.99f, 0.995f}},
    {QT_TRANSLATE_NOOP("CPdf", "L"), {0, 0, 0.9f}, {0.99f, 0.99f, 0.994f}},
    {QT_TRANSLATE_NOOP("CPdf", "N"), {0, 0.5f, 0}, {0.99f, 0.99f, 0.993f}},
    {QT_TRANSLATE_NOOP("CPdf", "H"), {0.9f, 0, 0}, {0.99f, 0.99f, 0.992f}},
    {QT_TRANSLATE_NOOP("CPdf", "EH"), {0.9f, 0, 0}, {0.99f, 0.99f, 0.991f}},
};
const float kStatusMarker[3] = {0.99f, 0.99f, 0.996f};

}  // namespace

void CPdf::DrawAlarmRow(int x, int y, int w, const bool lit[5], bool forTemplate)
{
    const int ts = titleSize;
    HPDF_Page_SetFontAndSize(page, fontBold, ts);
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    const int r = w / 14;
    for (int i = 0; i < 5; ++i) {
        const auto& ind = kIndicators[i];
        const int cx = x + w * (i + 1) / 6;
        HPDF_Page_SetRGBFill(page, ind.ring[0], ind.ring[1], ind.ring[2]);
        HPDF_Page_Circle(page, cx, y - r, r);
        HPDF_Page_Fill(page);
        const float* inner = lit[i] ? ind.ring : ind.marker;
        HPDF_Page_SetRGBFill(page, inner[0], inner[1], inner[2]);
        HPDF_Page_Circle(page, cx, y - r, r - 2);
        HPDF_Page_Fill(page);

        // A template's legend in the words of its labels. Each label stays within its
        // indicator's room, one pitch wide less a blank on each side, so that a wider
        // word (Chinese) runs neither into the next one nor past the row.
        const QString label = forTemplate ? TemplateText(ind.label) : tr(ind.label);
        HPDF_Page_SetRGBFill(page, 0, 0, 0);
        double start = cx - PageTextWidth(page, label) / 2;
        if (forTemplate) {
            HPDF_Page_SetFontAndSize(page, fontBold, ts);
            FitTextSize(PageTextWidth(page, label), w / 6.0 - 3);
            start = std::trunc(cx - PageTextWidth(page, label) / 2);
        }
        HPDF_Page_BeginText(page);
        HPDF_Page_MoveTextPos(page, HPDF_REAL(start), y - ts - 2 * r);
        PageShowText(page, label);
        HPDF_Page_EndText(page);
    }
}

void CPdf::DrawAlarmBox(int x, int y, int w, int h, bool, bool, bool, bool)
{
    // The template cannot know the alarms: every indicator is unlit, in its marker fill.
    const bool lit[5] = {false, false, false, false, false};
    DrawAlarmRow(x, y, w, lit, true);

    const bool chinese = Chinese();
    HPDF_Page_SetRGBFill(page, kStatusMarker[0], kStatusMarker[1], kStatusMarker[2]);
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, fontBold, chinese ? 28 : 32);
    const char* placeholder = "ALR05";
    double start = x + w / 2 - HPDF_Page_TextWidth(page, placeholder) / 2;
    if (chinese)
        start += 13;
    HPDF_Page_MoveTextPos(page, HPDF_REAL(std::trunc(start)), y - h + (chinese ? 3 : 4));
    PageShowText(page, QLatin1String(placeholder));
    HPDF_Page_EndText(page);
}

void CPdf::DrawAlarmBoxFull(int x, int y, int w, int h, bool eh, bool hi, bool lo, bool el)
{
    const bool any = eh || hi || lo || el;
    const bool lit[5] = {el, lo, !any, hi, eh};
    DrawAlarmRow(x, y, w, lit, false);

    const QString word = CMainApp::AlarmStatusWord(any);
    // A Chinese or Japanese word is set as the Chinese one always was: at 32 points its
    // taller letters run into the indicators' labels.
    bool chinese = Chinese();
    for (int i = 0; !chinese && TextLanguage() == 9 && i < word.size(); ++i)
        chinese = word.at(i).unicode() > 0xFF;
    if (any)
        HPDF_Page_SetRGBFill(page, 0.9f, 0, 0);
    else
        HPDF_Page_SetRGBFill(page, 0, 0.5f, 0);
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, fontBold, chinese ? 28 : 32);
    // A longer word ("ALLARME", "CẢNH BÁO") is set smaller to stay inside the box.
    FitTextSize(PageTextWidth(page, word), w - 8);
    const double start = x + w / 2 - PageTextWidth(page, word) / 2;
    HPDF_Page_MoveTextPos(page, HPDF_REAL(start), y - h + (chinese ? 0 : 4));
    PageShowText(page, word);
    HPDF_Page_EndText(page);
}
