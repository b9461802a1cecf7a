// Row texts of the data pages: every recorded sample as cells joined by "\t|\t",
// which the column boxes split again. One cell builder serves every logger's rows.
#include "cpdf.h"

#include "cv7lcdmu.h"
#include "cpdffieldlocator.h"
#include "tablerecords.h"

#include <cstdio>
#include <cstring>

namespace {

const QLatin1String kJoin("\t|\t");

void digits(char*& out, int v, int count)
{
    for (int i = count - 1; i >= 0; --i, v /= 10)
        out[i] = char('0' + v % 10);
    out += count;
}

// "%0*d" of a value that may need more digits than the width, or a sign.
void putPadded(char*& out, qint64 v, int width)
{
    // Most numbers fill their width exactly (a row number below 100000, up to 999 days).
    static constexpr qint64 kLimits[] = {1, 10, 100, 1000, 10000, 100000};
    if (v >= 0 && width > 0 && width < int(sizeof kLimits / sizeof *kLimits) && v < kLimits[width]) {
        digits(out, int(v), width);
        return;
    }
    if (v < 0) {
        out += std::snprintf(out, 32, "%0*lld", width, static_cast<long long>(v));
        return;
    }
    char buffer[20];
    int n = 0;
    do {
        buffer[19 - n++] = char('0' + v % 10);
        v /= 10;
    } while (v > 0);
    for (; n < width; ++n)
        buffer[19 - n] = '0';
    std::memcpy(out, buffer + 20 - n, size_t(n));
    out += n;
}

qint64 floorDiv(qint64 a, qint64 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// "hh:mm:ss" of the seconds into a day.
void putTime(char*& out, int seconds)
{
    digits(out, seconds / 3600, 2);
    *out++ = ':';
    digits(out, seconds / 60 % 60, 2);
    *out++ = ':';
    digits(out, seconds % 60, 2);
}

// The same where t already holds the time of previous seconds (or -1 when it does not):
// only the fields that changed are written again, mostly the seconds alone.
void advanceTime(char* t, int previous, int seconds)
{
    char* out = t;
    if (previous < 0 || previous / 3600 != seconds / 3600) {
        putTime(out, seconds);
        return;
    }
    if (previous / 60 != seconds / 60) {
        out = t + 3;
        digits(out, seconds / 60 % 60, 2);
    }
    out = t + 6;
    digits(out, seconds % 60, 2);
}

// The proleptic Gregorian date of a day counted from 1970-01-01.
void civilDate(qint64 days, int* year, int* month, int* day)
{
    const qint64 z = days + 719468;
    const qint64 era = floorDiv(z, 146097);
    const qint64 doe = z - era * 146097;
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    *day = int(doy - (153 * mp + 2) / 5 + 1);
    *month = int(mp < 10 ? mp + 3 : mp - 9);
    *year = int(yoe + era * 400 + (*month <= 2 ? 1 : 0));
}

void appendHex(QString* s, int component)
{
    static const char hex[] = "0123456789ABCDEF";
    const int c = qBound(0, component, 255);
    s->append(QLatin1Char(hex[c >> 4]));
    s->append(QLatin1Char(hex[c & 15]));
}

}  // namespace

QString CPdf::DataRowColourText(const QColor& colour)
{
    QString s;
    s.reserve(6);
    appendHex(&s, colour.red());
    appendHex(&s, colour.green());
    appendHex(&s, colour.blue());
    return s;
}

void CPdf::DataFixedCells(int index, const tableStruct& row, FixedCells* cells)
{
    char* out = cells->text[0];
    if (cells->index >= 0 && index == cells->index + 1 && index < 99999) {
        // The next row's number: the previous one's digits plus one, carried.
        for (int i = 4; i >= 0 && ++out[i] > '9'; --i)
            out[i] = '0';
    } else {
        putPadded(out, qint64(index) + 1, 5);
        cells->size[0] = int(out - cells->text[0]);
    }
    cells->index = index >= 0 && index < 99999 ? index : -1;
    // Whole days since the first sample, then its time of day.
    out = cells->text[1];
    const qint64 days = floorDiv(row.elapsedSecs, 86400);
    const int time = int(row.elapsedSecs - days * 86400);
    if (days != cells->elapsedDay) {
        putPadded(out, days, 3);
        *out++ = ' ';
        putTime(out, time);
        cells->size[1] = int(out - cells->text[1]);
        cells->elapsedDay = days >= 0 && days <= 999 ? days : FixedCells::kNoDay;
    } else {
        advanceTime(out + 4, cells->elapsedTime, time);  // behind "ddd "
    }
    cells->elapsedTime = time;
    // The local wall clock: the instant moved by the offset in force.
    out = cells->text[2];
    const qint64 local = floorDiv(row.msecs, 1000) + row.offset;
    const qint64 day = floorDiv(local, 86400);
    if (day != cells->day) {
        // The date is made once a day, where the calendar reaches it.
        cells->day = FixedCells::kNoDay;
        cells->localTime = -1;
        int year = 0, month = 0, dayOfMonth = 0;
        civilDate(day, &year, &month, &dayOfMonth);
        if (year >= 1 && year <= 9999) {
            digits(out, dayOfMonth, 2);
            *out++ = '/';
            digits(out, month, 2);
            *out++ = '/';
            digits(out, year, 4);
            *out++ = ' ';
            cells->day = day;
        }
    }
    if (day == cells->day) {
        const int time = int(local - day * 86400);
        advanceTime(cells->text[2] + 11, cells->localTime, time);  // behind "dd/MM/yyyy "
        cells->localTime = time;
        cells->size[2] = 19;
    } else {
        // Read back as its line's cell is: without the blanks around it.
        const QByteArray text =
            row.dateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")).trimmed().toLatin1().left(47);
        std::memcpy(out, text.constData(), size_t(text.size()));
        cells->size[2] = text.size();
    }
}

QString CPdf::DataRowText(int index, const tableStruct& row, bool colour)
{
    FixedCells cells;
    DataFixedCells(index, row, &cells);
    QString s;
    s.reserve(64);
    for (int k = 0; k < 3; ++k) {
        if (k > 0)
            s += kJoin;
        s += QLatin1String(cells.text[k], cells.size[k]);
    }
    AppendDataCell(&s, row, colour);
    return s;
}

QString CPdf::DataRowLine(const DataRow& row, bool colour)
{
    if (!row.first)
        return QString();
    QString s = DataRowText(row.index, *row.first, colour);
    if (row.second)
        AppendDataCell(&s, *row.second, colour);
    return s;
}

void CPdf::AppendDataCell(QString* text, const tableStruct& row, bool colour)
{
    *text += kJoin;
    *text += row.text;
    if (colour) {
        *text += kJoin;
        *text += DataRowColourText(row.colour);
    }
}

QString CPdf::GetDataTableColor(loggerStruct*, const tableStruct& row, int index)
{
    return DataRowText(index, row, true);
}

QString CPdf::GetDataTable(loggerStruct*, const tableStruct& row, int index) { return DataRowText(index, row, false); }

QString CPdf::GetDataTable_kPod(loggerStruct*, const tableStruct& internalRow, const tableStruct& externalRow,
                                int index)
{
    QString s = DataRowText(index, internalRow, false);
    AppendDataCell(&s, externalRow, false);
    return s;
}

QString CPdf::LcdMuDataRow(loggerStruct* logger, tableListStruct* table, int index, bool colour)
{
    // A row the table does not hold has no text (the pages never ask for one).
    if (!table || index < 0 || index >= table->rows.size())
        return QString();
    QString s = DataRowText(index, table->rows.at(index), colour);
    const bool humidity = logger && logger->m_v7LcdMu && (logger->m_v7LcdMu->image.status & v7LcdMuStatus::HumChannel);
    if (humidity && index < table->rows2.size())
        AppendDataCell(&s, table->rows2.at(index), colour);
    return s;
}

QString CPdf::GetDataTableColor_v7LcdMu(loggerStruct* logger, tableListStruct* table, int index)
{
    return LcdMuDataRow(logger, table, index, true);
}

QString CPdf::GetDataTable_v7LcdMu(loggerStruct* logger, tableListStruct* table, int index)
{
    return LcdMuDataRow(logger, table, index, false);
}
