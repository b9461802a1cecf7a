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

// Whether a bookmark's arrow "--> " starts at k.
bool arrowAt(const QChar* c, int n, int k)
{
    return k + 3 < n && c[k] == QLatin1Char('-') && c[k + 1] == QLatin1Char('-') && c[k + 2] == QLatin1Char('>') &&
           c[k + 3] == QLatin1Char(' ');
}

}  // namespace

void CPdf::ReadValueCell(const QString& text, ValueCell* cell)
{
    // One pass: the rule and the arrow anywhere, the trimmed text's bytes as
    // PlainCellBytes takes them, straight into the cell.
    const QChar* const c = text.constData();
    const int n = text.size();
    int begin = 0, end = n;
    while (begin < end && c[begin].isSpace())
        ++begin;
    while (end > begin && c[end - 1].isSpace())
        --end;
    cell->size = end - begin;
    cell->plain = cell->size <= ValueCell::kBytes;
    for (int k = 0; k < n; ++k) {
        const ushort u = c[k].unicode();
        if (u == '|')
            cell->rule = true;
        else if (u == '-' && arrowAt(c, n, k))
            cell->arrow = true;
        if (k >= begin && k < end && cell->plain) {
            cell->plain = PlainCellByte(u);
            cell->bytes[k - begin] = char(u);
        }
    }
}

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
    ColourBox box;
    BeginColourBox(&box, x, y, w, h, title, c1, c2, c3, c4);
    for (int i = 0; i < lines.size(); ++i)
        AddColourLine(&box, i, lines.at(i));
    ShowBoxCells(box.ls, box.pen);
    HPDF_Page_EndText(page);
}

void CPdf::BeginColourBox(ColourBox* box, int x, int y, int w, int h, const QString& title, int c1, int c2, int c3,
                          int c4)
{
    const int ts = titleSize;
    box->x = x;
    box->y = y;
    box->ts = ts;
    box->ls = lineSize;
    DrawBoxFrame(x, y, w, h, title, ts + 1);
    const int offsets[4] = {c1, c1 + c2, c1 + c2 + c3, c1 + c2 + c3 + c4};
    for (int offset : offsets)
        if (offset != 0)
            DrawBoxRule(x + offset, y - ts - 1, y - h);
    for (int j = 0; j < ColourBox::kColumns; ++j) {
        box->start[j] = x + 4 + (j >= 1 ? c1 : 0) + (j >= 2 ? c2 : 0) + (j >= 3 ? c3 : 0) + (j >= 4 ? c4 : 0);
        box->room[j] = CellRoom(x, w, offsets, 4, box->start[j]);
    }

    // The frame and rules first: the title and every cell then share one text object.
    HPDF_Page_BeginText(page);
    if (!title.isEmpty()) {
        HPDF_Page_SetFontAndSize(page, fontBold, ts);
        HPDF_Page_SetRGBFill(page, 0, 0, 0);
        FitTextSize(PageTextWidth(page, title), w - 8);
        MoveTextTo(x + 4, y + 1 - ts);
        PageShowText(page, title);
    }
    // Every cell ends black, and a font once set stays until a cell needs another or
    // a wide cell was set smaller.
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    box->pen = PagePen();
    box->plain[0] = PlainFont(font);
    box->plain[1] = PlainFont(fontBold);
}

void CPdf::AddColourLine(ColourBox* box, int i, QString line)
{
    if (line.isEmpty())
        return;
    const bool bookmarked = line.contains(QLatin1String("--> "));
    if (bookmarked) {
        line.remove(kArrow);
        line.remove(kArrowBack);
    }
    QVector<QStringRef> cells = line.splitRef(QLatin1Char('|'));
    // A line whose colour cell does not read keeps the colour of the line before;
    // before the first line that is black.
    if (cells.size() > 5) {
        readColourCell(cells.at(4), box->first);
        readColourCell(cells.last(), box->second);
        cells.removeAt(4);
    } else {
        readColourCell(cells.last(), box->first);
    }
    cells.removeLast();
    bool bold = bookmarked;
    for (int j = 0; j < cells.size(); ++j)
        AddColourCell(box, i, j, cells.at(j).trimmed(), &bold);
}

void CPdf::AddColourRow(ColourBox* box, int i, const DataRow& row)
{
    if (!row.first)
        return;
    const tableStruct* const values[2] = {row.first, row.second};
    const int count = row.second ? 2 : 1;
    bool bookmarked = false;
    ValueCell cells[2];
    for (int v = 0; v < count; ++v) {
        ReadValueCell(values[v]->text, &cells[v]);
        // A value holding the cell rule would split the line elsewhere: read as a line.
        if (cells[v].rule)
            return AddColourLine(box, i, DataRowLine(row, true));
        bookmarked = bookmarked || cells[v].arrow;
    }
    const QColor* const colours[2] = {&row.first->colour, row.second ? &row.second->colour : nullptr};
    int* const rgbs[2] = {box->first, box->second};
    for (int v = 0; v < count; ++v) {
        // One call for the three components, each of which is 0-255.
        const QRgb rgb = colours[v]->rgb();
        rgbs[v][0] = qRed(rgb);
        rgbs[v][1] = qGreen(rgb);
        rgbs[v][2] = qBlue(rgb);
    }
    FixedCells& fixed = box->fixed;
    DataFixedCells(row.index, *row.first, &fixed);
    bool bold = bookmarked;
    for (int j = 0; j < 3; ++j) {
        if (box->plain[bold ? 1 : 0]) {
            AddColourBytes(box, i, j, fixed.text[j], fixed.size[j], bold);
        } else {
            const QString text = QString::fromLatin1(fixed.text[j], fixed.size[j]);
            AddColourCell(box, i, j, QStringRef(&text), &bold);
        }
    }
    for (int v = 0; v < count; ++v) {
        // Read where it stands; only a bookmarked row's text is copied to lose its arrows.
        if (!bookmarked) {
            // As AddColourCell takes a plain cell.
            if (box->plain[bold ? 1 : 0] && cells[v].plain)
                AddColourBytes(box, i, 3 + v, cells[v].bytes, cells[v].size, bold);
            else
                AddColourCell(box, i, 3 + v, QStringRef(&values[v]->text).trimmed(), &bold);
            continue;
        }
        QString text = values[v]->text;
        text.remove(kArrow);
        text.remove(kArrowBack);
        AddColourCell(box, i, 3 + v, QStringRef(&text).trimmed(), &bold);
    }
}

void CPdf::AddColourCell(ColourBox* box, int i, int j, const QStringRef& cell, bool* bold)
{
    // Most cells are plain: their bytes are taken in the one pass that finds no markup.
    if (box->plain[*bold ? 1 : 0] && PlainCellBytes(cell, &box->bytes))
        return AddColourBytes(box, i, j, box->bytes.constData(), box->bytes.size(), *bold);
    bool red = false;
    QString marked;
    const bool markup = cell.contains(QLatin1Char('['));
    if (markup) {
        marked = cell.toString();
        red = marked.startsWith(kRed);
        marked.remove(kRed);
        if (marked.startsWith(kBold))
            *bold = true;
        if (*bold)
            marked.remove(kBold);
    }
    if (!markup && PlainLatin1(cell, &box->bytes, *bold ? fontBold : font))
        return AddColourBytes(box, i, j, box->bytes.constData(), box->bytes.size(), *bold);
    CellPen& pen = box->pen;
    HPDF_Font cellFont = *bold ? fontBold : font;
    if (cellFont != box->current) {
        pen.font = box->current = cellFont;
        pen.size = HPDF_REAL(box->ls);
    }
    const int* rgb = red ? nullptr : j == 3 ? box->first : j == 4 ? box->second : nullptr;
    const bool coloured = red || (rgb && (rgb[0] || rgb[1] || rgb[2]));
    if (red)
        pen.fill = {1, 0, 0};
    else if (coloured)
        pen.fill = {HPDF_REAL(rgb[0] / 255.0), HPDF_REAL(rgb[1] / 255.0), HPDF_REAL(rgb[2] / 255.0)};
    const int cx = box->StartOf(j);
    // A wide cell (a six-digit number, four-digit days) is set smaller; the next cell
    // sets the line size again.
    const QString shown = markup ? marked : cell.toString();
    if (FitPenSize(&pen, PenTextWidth(pen, shown), box->RoomOf(j)))
        box->current = nullptr;
    AddTextCell(j, cx, box->Baseline(i), pen, shown, false);
    if (coloured)
        pen.fill = {0, 0, 0};
}

bool CPdf::PlainFont(HPDF_Font font) const
{
    // Only where PageShowText would draw the Latin-1 bytes of a text as they are:
    // in a WinAnsi font, outside a Chinese template.
    const char* const encoding = HPDF_Font_GetEncodingName(font);
    return !templateCodes && encoding && std::strcmp(encoding, "WinAnsiEncoding") == 0;
}

bool CPdf::PlainCellBytes(const QStringRef& text, QByteArray* bytes)
{
    bytes->resize(text.size());
    char* out = bytes->data();
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (!PlainCellByte(u))
            return false;
        *out++ = char(u);
    }
    return true;
}

bool CPdf::PlainLatin1(const QStringRef& text, QByteArray* bytes, HPDF_Font font) const
{
    if (!PlainFont(font))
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
