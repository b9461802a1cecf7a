/*
 * Draws framed boxes of text on a libharu page: a grey title band, column rules and rows of cells
 * split at '|', whose leading markup chooses weight and colour. DrawGroupBox draws each cell as it
 * reads it, with the page's own font and fill as the state carried from cell to cell. The column
 * boxes instead carry a pen in a ColumnBox: BeginColumnBox draws the graphics and title and leaves
 * a text object open, AddColumnRow or AddColumnCell store cells, and ShowBoxCells draws them
 * before the caller ends the text object. Both ways set text that is too wide for its column
 * smaller.
 */
#include "cpdf.h"

#include "settingstruct.h"

#include <algorithm>

namespace {

const QLatin1String kRed("[R]");
const QLatin1String kBold("[B]");
// Left open because the components follow: "[RGB0.9,0,0]12" is the text 12 in that fill.
const QLatin1String kColor("[RGB");

// The page's font and fill are set only where they differ: a data page of a full memory
// holds thousands of cells, each asking for the same.
void useFont(HPDF_Page page, HPDF_Font font, int size)
{
    // The size is compared too, since a cell that FitTextSize shrank leaves the page at its
    // smaller size.
    if (HPDF_Page_GetCurrentFont(page) != font || HPDF_Page_GetCurrentFontSize(page) != HPDF_REAL(size))
        HPDF_Page_SetFontAndSize(page, font, HPDF_REAL(size));
}

void useBlack(HPDF_Page page)
{
    const HPDF_RGBColor fill = HPDF_Page_GetRGBFill(page);
    // libharu reports black for a fill that is not RGB, so the colour space has to be asked as
    // well.
    if (HPDF_Page_GetFillingColorSpace(page) != HPDF_CS_DEVICE_RGB || fill.r != 0 || fill.g != 0 || fill.b != 0)
        HPDF_Page_SetRGBFill(page, 0, 0, 0);
}

}  // namespace

// Integer division cuts the component to whole hundredths: 128 gives 12800 / 255 = 50, so 0.5, and
// 255 gives 1.0.
double CPdf::SettingColor(int component) { return (component * 100 / 255) / 100.0; }

// Opens text objects of its own, so none may be open on entry. The offsets are fixed, and the
// second sample line ends at x + 700. The page is left in bold at the title size.
void CPdf::DrawBoxLegend(int x, int y, const LegendLine& first, const LegendLine& second)
{
    HPDF_Page_SetFontAndSize(page, fontBold, titleSize);
    HPDF_Page_BeginText(page);
    HPDF_Page_MoveTextPos(page, x + 450, y + 1 - titleSize);
    // A template's legend in the words of its labels, a report's in the language.
    auto word = [this](const char* source) { return loggerTemplate ? TemplateText(source) : tr(source); };
    PageShowText(page, word(QT_TR_NOOP("Internal:")));
    HPDF_Page_EndText(page);
    HPDF_Page_BeginText(page);
    HPDF_Page_MoveTextPos(page, x + 600, y + 1 - titleSize);
    PageShowText(page, word(QT_TR_NOOP("External:")));
    HPDF_Page_EndText(page);
    const int ly = y - (titleSize + 1) / 2;
    const struct {
        int from;
        const LegendLine& line;
    } legend[] = {{x + 510, first}, {x + 660, second}};
    for (const auto& l : legend) {
        HPDF_Page_SetRGBStroke(page, HPDF_REAL(l.line.r), HPDF_REAL(l.line.g), HPDF_REAL(l.line.b));
        HPDF_Page_SetLineWidth(page, HPDF_REAL(l.line.width));
        HPDF_Page_MoveTo(page, l.from, ly);
        HPDF_Page_LineTo(page, l.from + 40, ly);
        HPDF_Page_Stroke(page);
        HPDF_Page_SetDash(page, nullptr, 0, 0);
    }
}

CPdf::LegendLine CPdf::SettingLegendLine(const QColor& color, int width)
{
    return {SettingColor(color.red()), SettingColor(color.green()), SettingColor(color.blue()), double(width)};
}

// The text must start with "[RGB" and hold a ']', which the callers check first. In
// "[RGB0.9,0,0]12" the bracket is at 11, so the seven characters from 4 on are split at the commas
// and "12" is returned.
QString CPdf::ReadColorPrefix(const QString& text, HPDF_RGBColor* fill)
{
    const int close = text.indexOf(QLatin1Char(']'));
    const QStringList parts = text.mid(kColor.size(), close - kColor.size()).split(QLatin1Char(','));
    double rgb[3] = {0, 0, 0};
    bool readable = parts.size() == 3;
    for (int i = 0; readable && i < 3; ++i)
        rgb[i] = parts.at(i).trimmed().toDouble(&readable);
    // A colour that cannot be read is black, never a half-read mixture.
    if (!readable)
        rgb[0] = rgb[1] = rgb[2] = 0;
    *fill = {HPDF_REAL(rgb[0]), HPDF_REAL(rgb[1]), HPDF_REAL(rgb[2])};
    return text.mid(close + 1);
}

QString CPdf::ApplyColorPrefix(const QString& text)
{
    HPDF_RGBColor fill;
    const QString rest = ReadColorPrefix(text, &fill);
    HPDF_Page_SetRGBFill(page, fill.r, fill.g, fill.b);
    return rest;
}

// y is the top edge, and heights go down as negative values because PDF's y axis points up. The
// band is filled first so that the outline lies over it. The fill stays grey when there is a
// title, so callers set black before they write.
void CPdf::DrawBoxFrame(int x, int y, int w, int h, const QString& title, int band)
{
    if (!title.isEmpty()) {
        HPDF_Page_SetRGBFill(page, 0.9f, 0.9f, 0.9f);
        HPDF_Page_Rectangle(page, x, y, w, -band);
        HPDF_Page_Fill(page);
    }
    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_SetLineWidth(page, 0.1f);
    HPDF_Page_Rectangle(page, x, y, w, -h);
    HPDF_Page_Stroke(page);
}

// Sets no colour or width: it takes the thin black stroke that DrawBoxFrame left, so it belongs
// after that call.
void CPdf::DrawBoxRule(int x, int top, int bottom)
{
    HPDF_Page_MoveTo(page, x, top);
    HPDF_Page_LineTo(page, x, bottom);
    HPDF_Page_Stroke(page);
}

void CPdf::DrawBoxText(double x, double y, const QString& text, bool latin1)
{
    HPDF_Page_BeginText(page);
    HPDF_Page_MoveTextPos(page, HPDF_REAL(x), HPDF_REAL(y));
    if (latin1)
        ShowLatin1(text);
    else
        PageShowText(page, text);
    HPDF_Page_EndText(page);
}

bool CPdf::DrawCellText(double x, double y, const QString& text, double room, bool latin1)
{
    HPDF_Page_BeginText(page);
    const bool smaller = ShowCellText(x, y, text, room, latin1);
    HPDF_Page_EndText(page);
    return smaller;
}

// Needs an open text object and the cell's font already set, since the width is measured at the
// page's current size. A true result means the page now holds a smaller size, which lasts until
// the font is set again.
bool CPdf::ShowCellText(double x, double y, const QString& text, double room, bool latin1)
{
    if (templateCodes) {
        // A Chinese template's codes are measured and drawn as one string.
        const bool smaller = FitTextSize(PageTextWidth(page, text), room);
        MoveTextTo(x, y);
        if (latin1)
            ShowLatin1(text);
        else
            PageShowText(page, text);
        return smaller;
    }
    // Split once: the runs measured are the runs drawn.
    const QList<CPdfTextRuns::Run> runs = PageRuns(text);
    const bool smaller = FitTextSize(CPdfTextRuns::Width(runs, HPDF_Page_GetCurrentFontSize(page)), room);
    MoveTextTo(x, y);
    CPdfTextRuns::Show(page, runs);
    return smaller;
}

void CPdf::MoveTextTo(double x, double y)
{
    // Td moves from the start of the line before: the whole numbers the boxes place
    // their texts at are moved to exactly.
    const HPDF_TransMatrix line = HPDF_Page_GetTextMatrix(page);
    HPDF_Page_MoveTextPos(page, HPDF_REAL(x - line.x), HPDF_REAL(y - line.y));
}

// Bold is carried in the caller's flag: once a cell starts with the mark, the later cells of the
// row are bold too. A regular cell goes back to black, while a bold one keeps the fill it finds.
void CPdf::SetCellFont(QString* text, bool* bold)
{
    if (text->startsWith(kBold))
        *bold = true;
    if (*bold) {
        text->remove(kBold);
        useFont(page, fontBold, lineSize);
    } else {
        useFont(page, font, lineSize);
        useBlack(page);
    }
}

// Scales in proportion: 80 points of text at size 8 in a room of 50 is set at size 5. Without
// room, or when the text fits, the page is left alone.
bool CPdf::FitTextSize(double wide, double room)
{
    CellPen pen = PagePen();
    if (!FitPenSize(&pen, wide, room))
        return false;
    HPDF_Page_SetFontAndSize(page, pen.font, pen.size);
    return true;
}

// The room runs to the nearest rule right of start, or to the frame. With x 10, w 200 and offsets
// 60 and 120, a start of 14 gives 70 - 14 - 1 = 55, and a start of 134 gives 210 - 134 - 4 = 72. A
// zero offset counts as no rule.
double CPdf::CellRoom(int x, int w, const int* offsets, int count, double start)
{
    double limit = x + w;
    for (int k = 0; k < count; ++k)
        if (offsets[k] != 0 && x + offsets[k] > start)
            limit = std::min(limit, double(x + offsets[k]));
    // The last cell keeps off the frame as the first does (4 points), not only off a rule.
    return limit - start - (limit == x + w ? 4 : 1);
}

void CPdf::DrawGroupBox(int x, int y, int w, int h, QString title, QStringList lines, int c1, int c2, int c3,
                        int c4, int deviceType)
{
    const int ts = titleSize;
    const int ls = lineSize;
    DrawBoxFrame(x, y, w, h, title, ts + 1);
    // Running sums of the widths, so an unused trailing width of 0 repeats the edge before it and
    // its rule falls on the same place.
    const int offsets[4] = {c1, c1 + c2, c1 + c2 + c3, c1 + c2 + c3 + c4};
    for (int offset : offsets)
        if (offset != 0)
            DrawBoxRule(x + offset, y - ts - 1, y - h);

    HPDF_Page_SetFontAndSize(page, fontBold, ts);
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    FitTextSize(PageTextWidth(page, title), w - 8);
    DrawBoxText(x + 4, y + 1 - ts, title, false);

    if (deviceType == 33 && IsDescriptionTitle(title)) {
        const settingStruct& s = Settings();
        DrawBoxLegend(x, y, SettingLegendLine(s.curveLogPdfColor, s.curveLogPdfWidth),
                      SettingLegendLine(s.curveLog2PdfColor, s.curveLog2PdfWidth));
    }

    for (int i = 0; i < lines.size(); ++i) {
        // With a title size of 8 and a line size of 7 the rows stand at y - 14, y - 21 and so on.
        // They are not held against h, so the caller's height has to allow for them.
        const int baseline = y + 2 - 2 * ts - ls * i;
        const QStringList cells = lines.at(i).split(QLatin1Char('|'));
        bool bold = false;
        for (int k = 0; k < cells.size(); ++k) {
            QString text = cells.at(k).trimmed();
            // Looked for before the other marks and then removed, because those are also
            // recognised only at the start of the text.
            const bool red = text.startsWith(kRed);
            text.remove(kRed);
            SetCellFont(&text, &bold);
            if (text.startsWith(kColor) && text.contains(QLatin1Char(']')))
                text = ApplyColorPrefix(text);
            // Set after the font and the colour prefix, both of which may change the fill, so red
            // wins.
            if (red)
                HPDF_Page_SetRGBFill(page, 1, 0, 0);
            // Cell 1 starts after the first edge, and cells from the fifth on all start after the
            // fourth.
            const int start = x + 4 + (k == 0 ? 0 : offsets[std::min(k, 4) - 1]);
            DrawCellText(start, baseline, text, CellRoom(x, w, offsets, 4, start), false);
            if (red)
                HPDF_Page_SetRGBFill(page, 0, 0, 0);
        }
    }
}

void CPdf::DrawGroupBoxMultiCol(int x, int y, int h, QString title, QStringList lines, int* widths, int count,
                                int deviceType)
{
    ColumnBox box;
    BeginColumnBox(&box, x, y, h, title, widths, count, deviceType);
    for (int i = 0; i < lines.size(); ++i) {
        const QVector<QStringRef> cells = lines.at(i).splitRef(QLatin1Char('|'));
        bool bold = false;
        for (int k = 0; k < cells.size(); ++k)
            AddColumnCell(&box, i, k, cells.at(k).trimmed(), &bold);
    }
    // Passing the pen leaves the page with the font and fill of the last cell read, not of the
    // last one drawn, as drawing goes by column.
    ShowBoxCells(box.ls, box.pen);
    HPDF_Page_EndText(page);
}

// On return a text object is open. The caller adds its cells, calls ShowBoxCells and then ends the
// text, with no path drawing in between.
void CPdf::BeginColumnBox(ColumnBox* box, int x, int y, int h, const QString& title, const int* widths, int count,
                          int deviceType)
{
    const int ts = titleSize;
    box->x = x;
    box->y = y;
    box->ts = ts;
    box->ls = lineSize;
    // Column edges: edge[k] is the right edge of column k. Rules and cell starts run
    // over the first eleven widths only, and never past the widths given.
    const int n = std::max(count, 0);
    box->edge.resize(n);
    int total = 0;
    for (int k = 0; k < n; ++k) {
        total += widths[k];
        // From the twelfth column on the edge repeats while the total still grows: thirteen widths
        // of 50 give edges up to 550 in a box 650 wide.
        box->edge[k] = k < 11 ? total : box->edge[10];
    }
    box->total = total;

    DrawBoxFrame(x, y, total, h, title, 9);
    for (int k = 0; k < n; ++k)
        if (box->edge[k] != 0)
            DrawBoxRule(x + box->edge[k], y - ts - 1, y - h);

    // Graphics first: the title and the cells then share one text object, not one
    // each (a data page of a box logger holds some 1,400 cells).
    const bool legend = deviceType == 33 && IsDescriptionTitle(title);
    HPDF_Page_SetFontAndSize(page, fontBold, 8);
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    FitTextSize(PageTextWidth(page, title), total - 8);
    HPDF_Page_BeginText(page);
    MoveTextTo(x + 4, y - 7);
    PageShowText(page, title);
    if (legend) {
        // PDF allows no path drawing inside a text object, and the legend strokes lines, so the
        // text is closed around it.
        HPDF_Page_EndText(page);
        DrawBoxLegend(x, y, {0.51, 0.01, 0.51, 2.9}, {0.01, 0.61, 0.01, 2.9});
        HPDF_Page_BeginText(page);
    }
    // From here cells are read against this pen while the page stays as it is. Font and size are
    // set anew for each cell, but a bold first cell takes its fill from here.
    box->pen = PagePen();
    box->plain[0] = PlainFont(font);
    box->plain[1] = PlainFont(fontBold);
}

// With widths 40, 60 and 50, column 2 starts at x + 104, and so does any column beyond it. Without
// widths every cell starts at x + 4.
double CPdf::ColumnBox::StartOf(int k) const
{
    const int n = edge.size();
    const int column = std::min({k, n - 1, 10});
    return x + 4 + (column <= 0 ? 0 : edge[column - 1]);
}

void CPdf::AddColumnRow(ColumnBox* box, int i, const DataRow& row)
{
    if (!row.first)
        return;
    const tableStruct* const values[2] = {row.first, row.second};
    const int count = row.second ? 2 : 1;
    ValueCell cells[2];
    // Both values are read before any cell is added, so a row that has to go through its text line
    // is not left half added.
    for (int v = 0; v < count; ++v)
        if (ReadValueCell(values[v]->text, &cells[v]), cells[v].rule) {
            const QString line = DataRowLine(row, false);
            const QVector<QStringRef> cells = line.splitRef(QLatin1Char('|'));
            bool bold = false;
            for (int k = 0; k < cells.size(); ++k)
                AddColumnCell(box, i, k, cells.at(k).trimmed(), &bold);
            return;
        }
    FixedCells& fixed = box->fixed;
    DataFixedCells(row.index, *row.first, &fixed);
    bool bold = false;
    for (int k = 0; k < 3; ++k) {
        // The bytes go straight in when the regular font takes them; otherwise they become text
        // and follow the same path as other cells.
        if (box->plain[0]) {
            AddColumnBytes(box, i, k, fixed.text[k], fixed.size[k], false);
        } else {
            const QString text = QString::fromLatin1(fixed.text[k], fixed.size[k]);
            AddColumnCell(box, i, k, QStringRef(&text), &bold);
        }
    }
    for (int v = 0; v < count; ++v) {
        // As AddColumnCell takes a plain cell.
        if (box->plain[bold ? 1 : 0] && cells[v].plain)
            AddColumnBytes(box, i, 3 + v, cells[v].bytes, cells[v].size, bold);
        else
            AddColumnCell(box, i, 3 + v, values[v]->text.midRef(0).trimmed(), &bold);
    }
}

// Cells must come in row order, since weight and fill pass from one to the next through the flag
// and the pen. Nothing is drawn here: the cell is stored with a copy of the pen.
void CPdf::AddColumnCell(ColumnBox* box, int i, int k, const QStringRef& cell, bool* bold)
{
    // A box logger's full memory fills some 330,000 cells: a cell without markup that
    // the page's font holds is measured and drawn as its bytes. A bold cell keeps the
    // fill the cell before left.
    CellPen& pen = box->pen;
    const auto penFont = [&](HPDF_Font f) {
        pen.font = f;
        pen.size = HPDF_REAL(box->ls);
    };
    if (!cell.contains(QLatin1Char('[')) && PlainLatin1(cell, &box->bytes, *bold ? fontBold : font))
        return AddColumnBytes(box, i, k, box->bytes.constData(), box->bytes.size(), *bold);
    QString text = cell.toString();
    // As SetCellFont does the page's.
    if (text.startsWith(kBold))
        *bold = true;
    if (*bold) {
        text.remove(kBold);
        penFont(fontBold);
    } else {
        penFont(font);
        pen.fill = {0, 0, 0};
    }
    if (text.startsWith(kColor) && text.contains(QLatin1Char(']'))) {
        text = ReadColorPrefix(text, &pen.fill);
        for (int blanks = 0; blanks < 3 && text.startsWith(QLatin1Char(' ')); ++blanks)
            text.remove(0, 1);
        *bold = false;
    }
    const double start = box->StartOf(k);
    // Only the pen shrinks, and the next cell starts again from the full line size.
    FitPenSize(&pen, PenTextWidth(pen, text), CellRoom(box->x, box->total, box->edge.constData(), box->edge.size(), start));
    AddTextCell(k, start, box->Baseline(i), pen, text, true);
}
