#pragma once
// The bare libharu loops the report benches measure against: as many pages and text
// strings as the report, laid out as the reports' data pages are (a footer and a page
// number, then boxes of 92 rows: a band, a frame, a rule after each cell column, a
// bold title, the cells in Courier), the frames and rules drawn as the program draws
// them. The value colours, which change a few times a page, are left out.
#include "leanexport.h"

#include <hpdf.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace bareharu {
constexpr int kRows = 92, kLine = 6, kTop = 582;
}  // namespace bareharu

// One layout of data pages: boxes a page, where they stand, and the widths of the
// cell columns of a row (each cell starts 4 points inside its column).
struct BareTable
{
    int boxes = 4;
    int left = 22, step = 188;
    std::vector<int> widths{25, 50, 75, 34};
    int cells() const { return int(widths.size()); }
};

// One value a row, four boxes a page; two values a row, three boxes a page.
inline BareTable BareOneValue() { return {4, 22, 188, {25, 50, 75, 34}}; }
inline BareTable BareTwoValues(int left = 25, int step = 265) { return {3, left, step, {25, 50, 75, 31, 34}}; }

// Pages in one layout and the strings they hold.
struct BarePart
{
    int pages = 0;
    int strings = 0;
    BareTable table;
};

// The pages and strings of a recording's data pages as the program lays them out:
// each cell, a title a box, a footer and a page number a page.
inline BarePart BareDataPages(int samples, const BareTable& table)
{
    const int boxes = (samples + bareharu::kRows - 1) / bareharu::kRows;
    const int pages = (boxes + table.boxes - 1) / table.boxes;
    return {pages, samples * table.cells() + boxes + 2 * pages, table};
}

namespace bareharu {
// Saved as the program's file door saves: a draft beside the name, fdatasync, renamed
// over it, the folder synced.
inline bool saveDurably(HPDF_Doc doc, const QByteArray& path)
{
    const QFileInfo info(QFile::decodeName(path));
    const int dir = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    const QByteArray name = QFile::encodeName(info.fileName());
    const QByteArray draft = path + ".draft";
    bool ok = HPDF_SaveToFile(doc, draft.constData()) == HPDF_OK;
    const int fd = ok ? ::openat(dir, (name + ".draft").constData(), O_WRONLY | O_CLOEXEC) : -1;
    ok = fd >= 0 && ::fdatasync(fd) == 0;
    ok = (fd < 0 || ::close(fd) == 0) && ok;
    ok = ok && ::renameat(dir, (name + ".draft").constData(), dir, name.constData()) == 0 && ::fsync(dir) == 0;
    ::close(dir);
    return ok;
}

inline void frame(HPDF_Page page, int x, const BareTable& t)
{
    int width = 0;
    for (int w : t.widths)
        width += w;
    HPDF_Page_SetRGBFill(page, 0.9f, 0.9f, 0.9f);
    HPDF_Page_Rectangle(page, x, kTop, width, -9);
    HPDF_Page_Fill(page);
    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_SetLineWidth(page, 0.1f);
    HPDF_Page_Rectangle(page, x, kTop, width, -562);
    HPDF_Page_Stroke(page);
    for (int k = 0, edge = 0; k < t.cells(); ++k) {
        edge += t.widths[size_t(k)];
        HPDF_Page_MoveTo(page, x + edge, kTop - 9);
        HPDF_Page_LineTo(page, x + edge, 20);
        HPDF_Page_Stroke(page);
    }
}

// A string in a text object of its own.
inline void line(HPDF_Page page, HPDF_Font font, int size, int x, int y, const char* text, bool black = true)
{
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font, HPDF_REAL(size));
    if (black)
        HPDF_Page_SetRGBFill(page, 0, 0, 0);
    HPDF_Page_MoveTextPos(page, HPDF_REAL(x), HPDF_REAL(y));
    HPDF_Page_ShowText(page, text);
    HPDF_Page_EndText(page);
}
}  // namespace bareharu

// Lean: as the program draws a box, the title and every cell in one text object, the
// leading set once, each cell column moved to once and drawn down as next-line
// strings. Heavy: each string in a text object of its own, its font set and moved to
// from the page's origin. text(part, row, cell, buffer) gives a cell of the part's
// row-th row (part: its index in parts), written into buffer (64 bytes) or not.
// durable: saved as saveDurably saves.
template <typename Text>
bool WriteBareHaruParts(const QByteArray& path, const std::vector<BarePart>& parts, Text&& text, bool lean,
                        bool durable = false)
{
    using namespace bareharu;
    HPDF_Doc doc = HPDF_New(nullptr, nullptr);
    const HPDF_Font font = HPDF_GetFont(doc, "Courier", "WinAnsiEncoding");
    const HPDF_Font bold = HPDF_GetFont(doc, "Courier-Bold", "WinAnsiEncoding");
    const char* const title = " #    Elapsed         Time      T\xB0""C";
    char buffer[64];
    for (size_t partIndex = 0; partIndex < parts.size(); ++partIndex) {
        const BarePart& part = parts[partIndex];
        const BareTable& t = part.table;
        const int perPage = part.pages ? (part.strings + part.pages - 1) / part.pages : 0;
        int left = part.strings;
        for (int p = 0, row0 = 0; p < part.pages && left > 0; ++p) {
            HPDF_Page page = HPDF_AddPage(doc);
            HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_LANDSCAPE);
            int quota = std::min(perPage, left);
            const char* const footer[2] = {"Logger #00000001 Description:Demo logger  File Created at:01/01/24 12:00:00",
                                           "(p.1)"};
            for (int k = 0; k < 2 && quota > 0; ++k, --quota, --left)
                line(page, font, 7, k ? 735 : 25, 14, footer[k]);
            for (int b = 0; b < t.boxes && quota > 0; ++b) {
                const int x = t.left + t.step * b;
                frame(page, x, t);
                // The box's cells after its title: whole rows, and where the page's share
                // ends inside a row, that row's first cells.
                const int n = std::min(quota - 1, kRows * t.cells());
                if (lean) {
                    HPDF_Page_BeginText(page);
                    HPDF_Page_SetFontAndSize(page, bold, 8);
                    HPDF_Page_SetRGBFill(page, 0, 0, 0);
                    HPDF_Page_MoveTextPos(page, HPDF_REAL(x + 4), HPDF_REAL(kTop - 7));
                    HPDF_Page_ShowText(page, title);
                    HPDF_Page_SetTextLeading(page, kLine);
                    HPDF_Page_SetFontAndSize(page, font, kLine);
                } else {
                    line(page, bold, 8, x + 4, kTop - 7, title);
                }
                const int y = kTop + 2 - 16;
                int atX = x + 4, atY = kTop - 7;
                for (int c = 0, cx = x + 4; c < t.cells(); cx += t.widths[size_t(c)], ++c) {
                    const int rows = n / t.cells() + (c < n % t.cells());
                    for (int r = 0; r < rows; ++r) {
                        const char* shown = text(int(partIndex), row0 + r, c, buffer);
                        if (!lean) {
                            line(page, font, kLine, cx, y - kLine * r, shown, false);
                        } else if (r == 0) {
                            HPDF_Page_MoveTextPos(page, HPDF_REAL(cx - atX), HPDF_REAL(y - atY));
                            atX = cx, atY = y;
                            HPDF_Page_ShowText(page, shown);
                        } else {
                            HPDF_Page_ShowTextNextLine(page, shown);
                            atY -= kLine;
                        }
                    }
                }
                if (lean)
                    HPDF_Page_EndText(page);
                quota -= 1 + n;
                left -= 1 + n;
                row0 += (n + t.cells() - 1) / t.cells();
            }
        }
    }
    const bool written = durable ? saveDurably(doc, path) : HPDF_SaveToFile(doc, path.constData()) == HPDF_OK;
    HPDF_Free(doc);
    return written;
}

// The same constant cells in every row.
template <size_t N>
bool WriteBareHaru(const QByteArray& path, const std::vector<BarePart>& parts, const char* const (&cells)[N],
                   bool lean = true, bool durable = false)
{
    return WriteBareHaruParts(
        path, parts, [&cells](int, int, int c, char*) { return cells[size_t(c) % N]; }, lean, durable);
}

// The cells of the lean loop written from a recording's numbers as the report prints
// them, each as it is drawn: the row number and elapsed time two digits at a time, the
// date by gmtime_r once a day and the time by arithmetic, the values by std::to_chars.
// first, second: the value series; times: the samples' seconds.
class BareCells
{
public:
    BareCells(const QList<double>& first, const QList<double>& second, const QList<double>& times)
        : m_first(first), m_second(second), m_times(times)
    {
    }
    // A cell of the table's row-th row into buffer (64 bytes).
    const char* text(int tableRow, int cell, char* buffer)
    {
        const int row = m_first.isEmpty() ? 0 : tableRow % m_first.size();
        const qint64 at = row < m_times.size() ? qint64(m_times.at(row)) : 0;
        const qint64 elapsed = m_times.isEmpty() ? 0 : at - qint64(m_times.at(0));
        char* out = buffer;
        auto two = [&out](int v) {
            *out++ = char('0' + v / 10 % 10);
            *out++ = char('0' + v % 10);
        };
        switch (cell) {
        case 0:
            *out++ = char('0' + (row + 1) / 10000 % 10);
            *out++ = char('0' + (row + 1) / 1000 % 10);
            *out++ = char('0' + (row + 1) / 100 % 10);
            two(row + 1);
            break;
        case 1:
            *out++ = char('0' + elapsed / 8640000 % 10);
            two(int(elapsed / 86400));
            *out++ = ' ';
            two(int(elapsed / 3600 % 24));
            *out++ = ':';
            two(int(elapsed / 60 % 60));
            *out++ = ':';
            two(int(elapsed % 60));
            break;
        case 2:
            out = m_calendar.write(out, at, ' ');
            break;
        default: {
            const double v = (cell == 3 ? m_first : m_second).value(row);
            out = std::to_chars(out, buffer + 60, v, std::chars_format::fixed, 2).ptr;
            break;
        }
        }
        *out = '\0';
        return buffer;
    }

private:
    const QList<double>& m_first;
    const QList<double>& m_second;
    const QList<double>& m_times;
    LeanCalendar m_calendar;
};

// The cells of a decoded recording: its first two series, the second the first again
// when it has one only.
inline BareCells BareCellsOf(const loggerStruct& log)
{
    static const QList<double> none;
    const QList<double>& first = log.yData.isEmpty() ? none : log.yData.at(0);
    return BareCells(first, log.yData.size() > 1 ? log.yData.at(1) : first, log.xData.isEmpty() ? none : log.xData.at(0));
}

// The lean loop with cells written from the recording's numbers, or with the constant
// cells (constant); not lean: the constant cells each in a text object of its own.
template <size_t N>
bool WriteBareReport(const QByteArray& path, const std::vector<BarePart>& parts, const loggerStruct& log,
                     const char* const (&cells)[N], bool lean, bool durable, bool constant)
{
    if (!lean || constant)
        return WriteBareHaru(path, parts, cells, lean, durable);
    BareCells made = BareCellsOf(log);
    return WriteBareHaruParts(
        path, parts, [&made](int, int row, int cell, char* buffer) { return made.text(row, cell, buffer); }, true,
        durable);
}

// The lean loop with each part's cells written from its own recording's numbers (part k
// from logs[k]), as a report of several recordings prints them.
inline bool WriteBareReportOf(const QByteArray& path, const std::vector<BarePart>& parts,
                              const std::vector<const loggerStruct*>& logs, bool durable)
{
    std::vector<BareCells> made;
    made.reserve(logs.size());
    for (const loggerStruct* log : logs)
        made.push_back(BareCellsOf(*log));
    return WriteBareHaruParts(
        path, parts,
        [&made](int part, int row, int cell, char* buffer) {
            return made[size_t(part) % made.size()].text(row, cell, buffer);
        },
        true, durable);
}
