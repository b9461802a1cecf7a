// Row texts of the data pages: every recorded sample as cells joined by "\t|\t",
// which the column boxes split again. One cell builder serves every logger's rows.
#include "cpdf.h"

#include "cv7lcdmu.h"
#include "tablerecords.h"

namespace {

const QLatin1String kJoin("\t|\t");

void digits(QChar*& out, int v, int count)
{
    for (int i = count - 1; i >= 0; --i, v /= 10)
        out[i] = QLatin1Char(char('0' + v % 10));
    out += count;
}

// "%0*d" of a value that may need more digits than the width, or a sign.
void appendPadded(QString* s, qint64 v, int width)
{
    if (v < 0) {
        s->append(QString::asprintf("%0*lld", width, v));
        return;
    }
    QChar buffer[20];
    int n = 0;
    do {
        buffer[19 - n++] = QLatin1Char(char('0' + v % 10));
        v /= 10;
    } while (v > 0);
    for (; n < width; ++n)
        buffer[19 - n] = QLatin1Char('0');
    s->append(buffer + 20 - n, n);
}

qint64 floorDiv(qint64 a, qint64 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// "hh:mm:ss" of the seconds into a day.
void appendTime(QString* s, int seconds)
{
    QChar buffer[8];
    QChar* out = buffer;
    digits(out, seconds / 3600, 2);
    *out++ = QLatin1Char(':');
    digits(out, seconds / 60 % 60, 2);
    *out++ = QLatin1Char(':');
    digits(out, seconds % 60, 2);
    s->append(buffer, 8);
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

QString CPdf::DataRowText(int index, const tableStruct& row, bool colour)
{
    QString s;
    s.reserve(64);
    appendPadded(&s, qint64(index) + 1, 5);
    s += kJoin;
    // Whole days since the first sample, then its time of day.
    const qint64 days = floorDiv(row.elapsedSecs, 86400);
    appendPadded(&s, days, 3);
    s += QLatin1Char(' ');
    appendTime(&s, int(row.elapsedSecs - days * 86400));
    s += kJoin;
    // The local wall clock: the instant moved by the offset in force.
    const qint64 local = floorDiv(row.msecs, 1000) + row.offset;
    const qint64 day = floorDiv(local, 86400);
    int year = 0, month = 0, dayOfMonth = 0;
    civilDate(day, &year, &month, &dayOfMonth);
    if (year >= 1 && year <= 9999) {
        QChar buffer[11];
        QChar* out = buffer;
        digits(out, dayOfMonth, 2);
        *out++ = QLatin1Char('/');
        digits(out, month, 2);
        *out++ = QLatin1Char('/');
        digits(out, year, 4);
        *out++ = QLatin1Char(' ');
        s.append(buffer, 11);
        appendTime(&s, int(local - day * 86400));
    } else {
        s += row.dateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    AppendDataCell(&s, row, colour);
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
