// The data pages' column box: the titled, ruled box of DrawGroupBox whose rows carry
// their value colours in cells of their own, a bookmarked row drawn bold.
#include "cpdf.h"

#include "cpdftextruns.h"
#include "settingstruct.h"

#include <algorithm>
#include <cstring>

namespace {

const QLatin1String kRed("[R]");
const QLatin1String kBold("[B]");
const QLatin1String kArrow("-->");
const QLatin1String kArrowBack(" <--");

int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// "\t%02X%02X%02X" as a scan reads it: white space, then three numbers of at most two
// hexadecimal digits. False, with rgb untouched, when the cell does not read so.
bool readColourCell(const QStringRef& cell, int rgb[3])
{
    int at = 0;
    while (at < cell.size() && cell.at(at).isSpace())
        ++at;
    int read[3];
    for (int k = 0; k < 3; ++k) {
        int digits = 0, value = 0;
        for (int d; digits < 2 && at < cell.size() && (d = hexDigit(cell.at(at))) >= 0; ++digits, ++at)
            value = value * 16 + d;
        if (digits == 0)
            return false;
        read[k] = value;
    }
    std::copy(read, read + 3, rgb);
    return true;
}

}  // namespace

float CPdf::Col2F(int component) { return float((component * 100 / 255) / 100.0); }

void CPdf::DrawBookmark(int x, int y, int size)
{
    HPDF_Page_SetRGBFill(page, 0.6f, 0.1f, 0.6f);
    const int half = size / 2;
    HPDF_Page_Rectangle(page, x - half, y - half, size, size);
    HPDF_Page_Fill(page);
}

void CPdf::DrawGroupBoxColor(int x, int y, int w, int h, QString title, QStringList lines, int c1, int c2, int c3,
                             int c4, int)
{
    const int ts = titleSize;
    const int ls = lineSize;
    DrawBoxFrame(x, y, w, h, title, ts + 1);
    const int offsets[4] = {c1, c1 + c2, c1 + c2 + c3, c1 + c2 + c3 + c4};
    for (int offset : offsets)
        if (offset != 0)
            DrawBoxRule(x + offset, y - ts - 1, y - h);

    // The frame and rules first: the title and every cell then share one text object.
    HPDF_Page_BeginText(page);
    if (!title.isEmpty()) {
        HPDF_Page_SetFontAndSize(page, fontBold, ts);
        HPDF_Page_SetRGBFill(page, 0, 0, 0);
        FitTextSize(PageTextWidth(page, title), w - 8);
        MoveTextTo(x + 4, y + 1 - ts);
        PageShowText(page, title);
    }

    // A line whose colour cell does not read keeps the colour of the line before;
    // before the first line that is black.
    int first[3] = {0, 0, 0};
    int second[3] = {0, 0, 0};
    // Every cell ends black, and a font once set stays until a cell needs another or
    // a wide cell was set smaller. Cells are read in place.
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    CellPen pen = PagePen();
    HPDF_Font current = nullptr;
    QByteArray bytes;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.isEmpty())
            continue;
        const bool bookmarked = line.contains(QLatin1String("--> "));
        if (bookmarked) {
            line.remove(kArrow);
            line.remove(kArrowBack);
        }
        QVector<QStringRef> cells = line.splitRef(QLatin1Char('|'));
        if (cells.size() > 5) {
            readColourCell(cells.at(4), first);
            readColourCell(cells.last(), second);
            cells.removeAt(4);
        } else {
            readColourCell(cells.last(), first);
        }
        cells.removeLast();

        const int baseline = y + 2 - 2 * ts - ls * i;
        bool bold = bookmarked;
        for (int j = 0; j < cells.size(); ++j) {
            const QStringRef cell = cells.at(j).trimmed();
            bool red = false;
            QString marked;
            const bool markup = cell.contains(QLatin1Char('['));
            if (markup) {
                marked = cell.toString();
                red = marked.startsWith(kRed);
                marked.remove(kRed);
                if (marked.startsWith(kBold))
                    bold = true;
                if (bold)
                    marked.remove(kBold);
            }
            HPDF_Font cellFont = bold ? fontBold : font;
            if (cellFont != current) {
                pen.font = current = cellFont;
                pen.size = HPDF_REAL(ls);
            }
            const int* rgb = red ? nullptr : j == 3 ? first : j == 4 ? second : nullptr;
            const bool coloured = red || (rgb && (rgb[0] || rgb[1] || rgb[2]));
            if (red)
                pen.fill = {1, 0, 0};
            else if (coloured)
                pen.fill = {HPDF_REAL(rgb[0] / 255.0), HPDF_REAL(rgb[1] / 255.0), HPDF_REAL(rgb[2] / 255.0)};
            const int cx = x + 4 + (j >= 1 ? c1 : 0) + (j >= 2 ? c2 : 0) + (j >= 3 ? c3 : 0) + (j >= 4 ? c4 : 0);
            // A wide cell (a six-digit number, four-digit days) is set smaller; the
            // next cell sets the line size again.
            const double room = CellRoom(x, w, offsets, 4, cx);
            if (markup || !PlainLatin1(cell, &bytes, pen.font)) {
                const QString shown = markup ? marked : cell.toString();
                if (FitPenSize(&pen, PenTextWidth(pen, shown), room))
                    current = nullptr;
                AddTextCell(j, cx, baseline, pen, shown, false);
            } else {
                if (FitPenSize(&pen, PenBytesWidth(pen, bytes), room))
                    current = nullptr;
                AddPlainCell(j, cx, baseline, pen, bytes);
            }
            if (coloured)
                pen.fill = {0, 0, 0};
        }
    }
    ShowBoxCells(ls, pen);
    HPDF_Page_EndText(page);
}

bool CPdf::PlainLatin1(const QStringRef& text, QByteArray* bytes, HPDF_Font font) const
{
    // Only where PageShowText would draw the Latin-1 bytes of the text as they are:
    // in a WinAnsi font, outside a Chinese template.
    const char* const encoding = HPDF_Font_GetEncodingName(font);
    if (templateCodes || !encoding || std::strcmp(encoding, "WinAnsiEncoding") != 0)
        return false;
    bytes->resize(text.size());
    char* out = bytes->data();
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == 0 || u > 0xFF || u == kTextBreak.unicode() || u == kTextSegment.unicode() || u == '\t')
            return false;
        *out++ = char(u);
    }
    return true;
}
