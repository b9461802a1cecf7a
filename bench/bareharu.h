#pragma once
// The bare libharu loops the report benches measure against: the same number of pages
// and text strings, in the data pages' Courier fonts, laid out in columns.
#include <hpdf.h>

#include <QByteArray>

// Each string in a text object of its own, its font set before it; lean: one text
// object a page, each string moved to from the one before, the font set only when it
// changes (the same strings at the same places).
inline bool WriteBareHaru(const QByteArray& path, int pages, int strings, int columnStep, int columns,
                          const char* const (&cells)[5], bool lean = false)
{
    const int perPage = pages ? (strings + pages - 1) / pages : 0;
    HPDF_Doc doc = HPDF_New(nullptr, nullptr);
    HPDF_Font fonts[2] = {HPDF_GetFont(doc, "Courier", "WinAnsiEncoding"),
                          HPDF_GetFont(doc, "Courier-Bold", "WinAnsiEncoding")};
    int left = strings;
    for (int p = 0; p < pages; ++p) {
        HPDF_Page page = HPDF_AddPage(doc);
        HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_LANDSCAPE);
        if (lean)
            HPDF_Page_BeginText(page);
        HPDF_Font current = nullptr;
        int atX = 0, atY = 0;
        for (int s = 0; s < perPage && left > 0; ++s, --left) {
            const HPDF_Font font = fonts[s % 23 == 0];
            const int x = 29 + columnStep * (s / 460 % columns) + 25 * (s % 5), y = 568 - 6 * (s / 5 % 92);
            if (!lean) {
                HPDF_Page_BeginText(page);
                HPDF_Page_SetFontAndSize(page, font, 6);
                HPDF_Page_MoveTextPos(page, HPDF_REAL(x), HPDF_REAL(y));
                HPDF_Page_ShowText(page, cells[s % 5]);
                HPDF_Page_EndText(page);
                continue;
            }
            if (font != current)
                HPDF_Page_SetFontAndSize(page, current = font, 6);
            HPDF_Page_MoveTextPos(page, HPDF_REAL(x - atX), HPDF_REAL(y - atY));
            atX = x, atY = y;
            HPDF_Page_ShowText(page, cells[s % 5]);
        }
        if (lean)
            HPDF_Page_EndText(page);
    }
    const bool written = HPDF_SaveToFile(doc, path.constData()) == HPDF_OK;
    HPDF_Free(doc);
    return written;
}
