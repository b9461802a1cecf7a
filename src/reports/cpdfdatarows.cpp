// Row texts of the data pages: every recorded sample as cells joined by "\t|\t",
// which the column boxes split again. One cell builder serves every logger's rows.
#include "cpdf.h"

#include "cv7lcdmu.h"
#include "tablerecords.h"

namespace {

const QLatin1String kJoin("\t|\t");
const QDate kElapsedOrigin(2000, 1, 1);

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

// "hh:mm:ss".
void appendTime(QString* s, const QTime& t)
{
    QChar buffer[8];
    QChar* out = buffer;
    digits(out, t.hour(), 2);
    *out++ = QLatin1Char(':');
    digits(out, t.minute(), 2);
    *out++ = QLatin1Char(':');
    digits(out, t.second(), 2);
    s->append(buffer, 8);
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
    appendPadded(&s, kElapsedOrigin.daysTo(row.elapsed.date()), 3);
    s += QLatin1Char(' ');
    appendTime(&s, row.elapsed.time());
    s += kJoin;
    const QDate d = row.dateTime.date();
    if (d.isValid() && d.year() >= 0 && d.year() <= 9999) {
        QChar buffer[11];
        QChar* out = buffer;
        digits(out, d.day(), 2);
        *out++ = QLatin1Char('/');
        digits(out, d.month(), 2);
        *out++ = QLatin1Char('/');
        digits(out, d.year(), 4);
        *out++ = QLatin1Char(' ');
        s.append(buffer, 11);
        appendTime(&s, row.dateTime.time());
    } else {
        s += row.dateTime.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    AppendDataCell(&s, row, colour);
    return s;
}

void CPdf::AppendDataCell(QString* text, const tableStruct& row, bool colour)
{
    *text += kJoin;
    *text += row.texts.value(0);
    if (colour) {
        *text += kJoin;
        *text += DataRowColourText(row.colors.value(0, QColor(Qt::black)));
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
