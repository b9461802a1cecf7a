#pragma once
// The bare libharu loop the report benches measure against: the same number of pages
// and text strings, in the data pages' Courier fonts, laid out in columns.
#include <hpdf.h>

#include <QByteArray>

inline bool WriteBareHaru(const QByteArray& path, int pages, int strings, int columnStep, int columns,
                          const char* const (&cells)[5])
{
    const int perPage = pages ? (strings + pages - 1) / pages : 0;
    HPDF_Doc doc = HPDF_New(nullptr, nullptr);
    HPDF_Font fonts[2] = {HPDF_GetFont(doc, "Courier", "WinAnsiEncoding"),
                          HPDF_GetFont(doc, "Courier-Bold", "WinAnsiEncoding")};
    int left = strings;
    for (int p = 0; p < pages; ++p) {
        HPDF_Page page = HPDF_AddPage(doc);
        HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_LANDSCAPE);
        for (int s = 0; s < perPage && left > 0; ++s, --left) {
            HPDF_Page_BeginText(page);
            HPDF_Page_SetFontAndSize(page, fonts[s % 23 == 0], 6);
            HPDF_Page_MoveTextPos(page, 29 + columnStep * (s / 460 % columns) + 25 * (s % 5), 568 - 6 * (s / 5 % 92));
            HPDF_Page_ShowText(page, cells[s % 5]);
            HPDF_Page_EndText(page);
        }
    }
    const bool written = HPDF_SaveToFile(doc, path.constData()) == HPDF_OK;
    HPDF_Free(doc);
    return written;
}
