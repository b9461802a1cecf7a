// The column boxes' cells: read with the pen the page would have had, then drawn
// column by column. A data page of a box logger's full memory holds some 1,400 cells;
// drawn down a column, each is one " '" (next line, show) without a number to write.
#include "cpdf.h"

#include "cpdftextruns.h"

#include <hpdf_font.h>
#include <hpdf_gstate.h>
#include <hpdf_pages.h>
#include <hpdf_streams.h>
#include <hpdf_utils.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

bool sameFill(const HPDF_RGBColor& a, const HPDF_RGBColor& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Per byte: 1 where libharu escapes it in a string, 2 where its measure counts it as
// white space.
constexpr std::array<unsigned char, 256> kByteKinds = [] {
    std::array<unsigned char, 256> kinds{};
    for (int c = 0; c < 256; ++c)
        kinds[size_t(c)] = (HPDF_NEEDS_ESCAPE(c) ? 1 : 0) | (HPDF_IS_WHITE_SPACE(c) ? 2 : 0);
    return kinds;
}();

}  // namespace

CPdf::CellPen CPdf::PagePen() const
{
    CellPen pen;
    pen.font = HPDF_Page_GetCurrentFont(page);
    pen.size = HPDF_Page_GetCurrentFontSize(page);
    pen.fill = HPDF_Page_GetRGBFill(page);
    return pen;
}

bool CPdf::FitPenSize(CellPen* pen, double wide, double room)
{
    // The size scaled, then held as the page holds it (single precision).
    if (room <= 0 || wide <= room)
        return false;
    pen->size = HPDF_REAL(pen->size * room / wide);
    return true;
}

double CPdf::PenUnitsWidth(const CellPen& pen, HPDF_UINT units)
{
    // HPDF_Page_TextWidth's product, in its single precision.
    return HPDF_REAL(HPDF_REAL(units) * pen.size / 1000);
}

const CPdf::ByteWidths& CPdf::WidthsOf(HPDF_Font font)
{
    // The last font asked first: a box asks for one or two.
    for (auto it = byteWidths.rbegin(); it != byteWidths.rend(); ++it)
        if ((*it)->font == font)
            return **it;
    auto widths = std::make_unique<ByteWidths>();
    widths->font = font;
    for (int b = 0; b < 256; ++b) {
        const HPDF_BYTE byte = HPDF_BYTE(b);
        widths->units[b] = HPDF_Font_TextWidth(font, &byte, 1).width;
        widths->widest = std::max(widths->widest, widths->units[b]);
    }
    byteWidths.push_back(std::move(widths));
    return *byteWidths.back();
}

HPDF_UINT CPdf::BytesUnits(HPDF_Font font, const char* bytes, int size)
{
    const HPDF_UINT* const units = WidthsOf(font).units;
    HPDF_UINT sum = 0;
    for (int i = 0; i < size; ++i)
        sum += units[static_cast<unsigned char>(bytes[i])];
    return sum;
}

CPdf::BoxCell& CPdf::NewBoxCell(int column, double x, double y, const CellPen& pen)
{
    boxCells.emplace_back();
    BoxCell& cell = boxCells.back();
    cell.column = column;
    cell.x = x;
    cell.y = y;
    cell.pen = pen;
    boxColumns = std::max(boxColumns, column + 1);
    return cell;
}

void CPdf::AddPlainCell(int column, double x, double y, const CellPen& pen, const char* bytes, int size)
{
    BoxCell& cell = NewBoxCell(column, x, y, pen);
    // Each ends with its zero, so that it is shown from where it starts.
    if (size < BoxCell::kShort) {
        std::memcpy(cell.shortBytes, bytes, size_t(size));
        cell.shortBytes[size] = '\0';
        cell.bytes = 0;
        return;
    }
    cell.bytes = 1 + int(boxCellBytes.size());
    boxCellBytes.append(bytes, size_t(size)).push_back('\0');
}

// The two boxes' plain cells are kept beside the helpers they call for each cell,
// which the compiler then folds into them.
void CPdf::AddColourBytes(ColourBox* box, int i, int j, const char* bytes, int size, bool bold)
{
    CellPen& pen = box->pen;
    HPDF_Font cellFont = bold ? fontBold : font;
    if (cellFont != box->current) {
        pen.font = box->current = cellFont;
        pen.size = HPDF_REAL(box->ls);
    }
    const int* rgb = j == 3 ? box->first : j == 4 ? box->second : nullptr;
    const bool coloured = rgb && (rgb[0] || rgb[1] || rgb[2]);
    if (coloured)
        pen.fill = box->FillOf(j - 3, rgb);
    // A cell that fits at its widest letters' width is not measured: the width only
    // decides whether it is set smaller. A column's cells mostly share pen and length.
    const double room = box->RoomOf(j);
    ColourBox::Fits& fits = box->fits[j < ColourBox::kColumns ? j : ColourBox::kColumns - 1];
    if (fits.font != pen.font || fits.size != pen.size || fits.length != size) {
        fits = {};
        if (PenUnitsWidth(pen, BytesUnitsBound(pen.font, size)) <= room)
            fits = {pen.font, pen.size, size};
    }
    if (fits.length != size && FitPenSize(&pen, PenUnitsWidth(pen, BytesUnits(pen.font, bytes, size)), room))
        box->current = nullptr;
    AddPlainCell(j, box->StartOf(j), box->Baseline(i), pen, bytes, size);
    if (coloured)
        pen.fill = {0, 0, 0};
}

void CPdf::AddColumnBytes(ColumnBox* box, int i, int k, const char* bytes, int size, bool bold)
{
    CellPen& pen = box->pen;
    pen.font = bold ? fontBold : font;
    pen.size = HPDF_REAL(box->ls);
    if (!bold)
        pen.fill = {0, 0, 0};
    const double start = box->StartOf(k);
    const int slot = qMin(k, ColumnBox::kShapes - 1);
    if (!box->roomKnown[slot] || box->roomStart[slot] != start) {
        box->roomStart[slot] = start;
        box->roomOf[slot] = CellRoom(box->x, box->total, box->edge.constData(), box->edge.size(), start);
        box->roomKnown[slot] = true;
    }
    if (double(BytesUnitsBound(pen.font, size)) * pen.size / 1000.0 > box->roomOf[slot])
        FitPenSize(&pen, double(BytesUnits(pen.font, bytes, size)) * pen.size / 1000.0, box->roomOf[slot]);
    AddPlainCell(k, start, box->Baseline(i), pen, bytes, size);
}

void CPdf::AddTextCell(int column, double x, double y, const CellPen& pen, const QString& text, bool latin1)
{
    BoxCell& cell = NewBoxCell(column, x, y, pen);
    cell.bytes = -1 - int(boxCellTexts.size());
    boxCellTexts.push_back({text, latin1});
}

// What HPDF_Page_ShowTextNextLine does for a string of a single-byte Type 1 font in a
// text object: its bytes ("(...) '", escaped as libharu escapes) appended to pending,
// which the caller writes into the page's content before anything else is drawn
// (FlushNextLines), and the text matrix and position it leaves, the width summed from
// the font's widths of each byte (WidthsOf) as its measure sums them. libharu measures
// each string through its font again, escapes it through a buffer of its own and
// writes it into the page alone: some 1,100 instructions a cell, about 350 here. The
// two multi-sensor LCD reports from the click took 451 M instructions instead of 631 M
// (callgrind; their printing lean loops 517 M): more than a tenth of a report.
// False, nothing done, for any other font or state.
bool CPdf::ShowNextLine(const char* bytes, const HPDF_UINT* units, std::string* pending)
{
    const auto attr = static_cast<HPDF_PageAttr>(page->attr);
    const HPDF_GState gstate = attr->gstate;
    const HPDF_Font current = gstate->font;
    if (attr->gmode != HPDF_GMODE_TEXT_OBJECT || !current ||
        static_cast<HPDF_FontAttr>(current->attr)->type != HPDF_FONT_TYPE1)
        return false;
    const size_t length = std::strlen(bytes);
    const size_t from = pending->size();
    pending->resize(from + 4 * length + 6);
    char* out = &(*pending)[from];
    *out++ = '(';
    HPDF_UINT width = 0, spaces = 0;
    for (size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        const unsigned char kind = kByteKinds[c];
        width += units[c];
        spaces += kind >> 1;
        if (kind & 1) {
            *out++ = '\\';
            *out++ = char('0' + (c >> 6));
            *out++ = char('0' + ((c & 0x38) >> 3));
            *out++ = char('0' + (c & 0x07));
        } else {
            *out++ = char(c);
        }
    }
    *out++ = ')';
    *out++ = ' ';
    *out++ = '\'';
    *out++ = '\n';
    pending->resize(size_t(out - pending->data()));
    // HPDF_Page_TextWidth's sum, in its order and single precision.
    HPDF_REAL wide = 0;
    wide += gstate->word_space * spaces;
    wide += width * gstate->font_size / 1000;
    wide += gstate->char_space * HPDF_UINT(length);
    HPDF_TransMatrix& m = attr->text_matrix;
    m.x -= gstate->text_leading * m.c;
    m.y -= gstate->text_leading * m.d;
    attr->text_pos.x = m.x;
    attr->text_pos.y = m.y;
    if (gstate->writing_mode == HPDF_WMODE_HORIZONTAL) {
        attr->text_pos.x += wide * m.a;
        attr->text_pos.y += wide * m.b;
    } else {
        attr->text_pos.x -= wide * m.b;
        attr->text_pos.y -= wide * m.a;
    }
    return true;
}

void CPdf::FlushNextLines(std::string* pending)
{
    if (pending->empty())
        return;
    const auto attr = static_cast<HPDF_PageAttr>(page->attr);
    if (HPDF_Stream_Write(attr->stream, reinterpret_cast<const HPDF_BYTE*>(pending->data()), HPDF_UINT(pending->size())) !=
        HPDF_OK)
        HPDF_CheckError(page->error);
    pending->clear();
}

void CPdf::ShowBoxCells(int line, const CellPen& last)
{
    // Cells past a box's last column stand at its last column's start (and overprint
    // it): every column read is drawn. The cells in drawing order: by column, in the
    // order read within one.
    const int columns = boxColumns;
    std::vector<int>& order = boxCellOrder;
    order.assign(size_t(columns) + 1 + boxCells.size(), 0);
    int* const starts = order.data();
    for (const BoxCell& cell : boxCells)
        if (cell.column >= 0)
            ++starts[cell.column + 1];
    for (int column = 0; column < columns; ++column)
        starts[column + 1] += starts[column];
    const int shown = columns > 0 ? starts[columns] : 0;
    int* const drawing = starts + columns + 1;
    for (int k = 0; k < int(boxCells.size()); ++k)
        if (boxCells[size_t(k)].column >= 0)
            drawing[starts[boxCells[size_t(k)].column]++] = k;
    CellPen drawn = PagePen();
    // Where the line drawn last starts: moved to, it is asked of the page; a next line
    // lowers it by the leading, as the page does.
    HPDF_TransMatrix at = HPDF_Page_GetTextMatrix(page);
    const HPDF_REAL leading = HPDF_REAL(line);
    if (!boxCells.empty())
        HPDF_Page_SetTextLeading(page, leading);
    // The next lines shown, written into the page before anything else is drawn.
    std::string& pending = boxNextLines;
    pending.clear();
    const HPDF_UINT* units = drawn.font ? WidthsOf(drawn.font).units : nullptr;
    for (int k = 0; k < shown; ++k) {
        const BoxCell& cell = boxCells[size_t(drawing[k])];
        if (cell.pen.font != drawn.font || cell.pen.size != drawn.size) {
            FlushNextLines(&pending);
            HPDF_Page_SetFontAndSize(page, cell.pen.font, cell.pen.size);
            drawn.font = cell.pen.font;
            drawn.size = cell.pen.size;
            units = WidthsOf(drawn.font).units;
        }
        if (!sameFill(cell.pen.fill, drawn.fill)) {
            FlushNextLines(&pending);
            HPDF_Page_SetRGBFill(page, cell.pen.fill.r, cell.pen.fill.g, cell.pen.fill.b);
            drawn.fill = cell.pen.fill;
        }
        if (cell.bytes < 0) {
            FlushNextLines(&pending);
            const BoxText& text = boxCellTexts[size_t(-1 - cell.bytes)];
            MoveTextTo(cell.x, cell.y);
            if (text.latin1)
                ShowLatin1(text.text);
            else
                PageShowText(page, text.text);
            drawn = PagePen();
            units = drawn.font ? WidthsOf(drawn.font).units : nullptr;
            at = HPDF_Page_GetTextMatrix(page);
            continue;
        }
        const char* const bytes = cell.bytes == 0 ? cell.shortBytes : boxCellBytes.data() + (cell.bytes - 1);
        if (*bytes && cell.x == double(at.x) && cell.y == double(at.y) - line) {
            if (!units || !ShowNextLine(bytes, units, &pending)) {
                FlushNextLines(&pending);
                HPDF_Page_ShowTextNextLine(page, bytes);
            }
            at.x -= leading * at.c;
            at.y -= leading * at.d;
        } else {
            FlushNextLines(&pending);
            HPDF_Page_MoveTextPos(page, HPDF_REAL(cell.x - at.x), HPDF_REAL(cell.y - at.y));
            at = HPDF_Page_GetTextMatrix(page);
            HPDF_Page_ShowText(page, bytes);
        }
    }
    FlushNextLines(&pending);
    if (!boxCells.empty()) {
        if (last.font != drawn.font || last.size != drawn.size)
            HPDF_Page_SetFontAndSize(page, last.font, last.size);
        if (!sameFill(last.fill, drawn.fill))
            HPDF_Page_SetRGBFill(page, last.fill.r, last.fill.g, last.fill.b);
    }
    boxCells.clear();
    boxCellBytes.clear();
    boxCellTexts.clear();
    boxColumns = 0;
}
