#pragma once
// The bare libharu loops the report benches measure against: the same number of pages
// and text strings, in the data pages' Courier fonts, laid out in columns.
#include <hpdf.h>

#include <QByteArray>

// Each string in a text object of its own, its font set before it; lean: one text
// object a page, each string moved to from the one before, the font set only when it
// changes (the same strings at the same places). text(s, n, buffer) gives the s-th
// string of the document, the n-th of its page, written into buffer (64 bytes) or not.
template <typename Text>
bool WriteBareHaruTexts(const QByteArray& path, int pages, int strings, int columnStep, int columns, Text&& text,
                        bool lean)
{
    const int perPage = pages ? (strings + pages - 1) / pages : 0;
    HPDF_Doc doc = HPDF_New(nullptr, nullptr);
    HPDF_Font fonts[2] = {HPDF_GetFont(doc, "Courier", "WinAnsiEncoding"),
                          HPDF_GetFont(doc, "Courier-Bold", "WinAnsiEncoding")};
    char buffer[64];
    int left = strings;
    for (int p = 0, s = 0; p < pages; ++p) {
        HPDF_Page page = HPDF_AddPage(doc);
        HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_LANDSCAPE);
        if (lean)
            HPDF_Page_BeginText(page);
        HPDF_Font current = nullptr;
        int atX = 0, atY = 0;
        for (int n = 0; n < perPage && left > 0; ++n, ++s, --left) {
            const HPDF_Font font = fonts[n % 23 == 0];
            const int x = 29 + columnStep * (n / 460 % columns) + 25 * (n % 5), y = 568 - 6 * (n / 5 % 92);
            const char* shown = text(s, n, buffer);
            if (!lean) {
                HPDF_Page_BeginText(page);
                HPDF_Page_SetFontAndSize(page, font, 6);
                HPDF_Page_MoveTextPos(page, HPDF_REAL(x), HPDF_REAL(y));
                HPDF_Page_ShowText(page, shown);
                HPDF_Page_EndText(page);
                continue;
            }
            if (font != current)
                HPDF_Page_SetFontAndSize(page, current = font, 6);
            HPDF_Page_MoveTextPos(page, HPDF_REAL(x - atX), HPDF_REAL(y - atY));
            atX = x, atY = y;
            HPDF_Page_ShowText(page, shown);
        }
        if (lean)
            HPDF_Page_EndText(page);
    }
    const bool written = HPDF_SaveToFile(doc, path.constData()) == HPDF_OK;
    HPDF_Free(doc);
    return written;
}

// The same five constant strings in turn.
inline bool WriteBareHaru(const QByteArray& path, int pages, int strings, int columnStep, int columns,
                          const char* const (&cells)[5], bool lean = false)
{
    return WriteBareHaruTexts(
        path, pages, strings, columnStep, columns, [&cells](int, int n, char*) { return cells[n % 5]; }, lean);
}
