// TXT and CSV export of the data table.
#include "cfile.h"
#include "clock.h"
#include "tablerecords.h"
#include "savefailure.h"
#include "wholefile.h"

#include <QSaveFile>

namespace {
const QLatin1String kLineEnd("\r\n");

void appendTwoDigits(QString& out, int v)
{
    out += QLatin1Char(char('0' + v / 10 % 10));
    out += QLatin1Char(char('0' + v % 10));
}
}  // namespace

QChar CFile::CsvSeparator(int index)
{
    switch (index) {
    case 0:
        return QLatin1Char('\t');
    case 2:
        return QLatin1Char(',');
    case 3:
        return QLatin1Char(' ');
    default:
        return QLatin1Char(';');
    }
}

bool CFile::SaveLoggerTxtFile(const QString& path, QList<int>* selected, QList<tableListMultiStruct>* rows,
                              QList<specStruct>* specRows, int separatorIndex, int decimalIndex)
{
    CheckedSaveFile file(path);
    if (!WholeFile::open(file))
        return false;

    // The mode follows the file's suffix, whatever folder it lies in.
    const bool csv = path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
    const bool txt = path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
    const QChar sep = csv ? CsvSeparator(separatorIndex) : QChar(QLatin1Char('\t'));
    // A decimal comma beside a comma separator would make the numbers unreadable.
    const bool decimalComma = csv && decimalIndex == 1 && sep != QLatin1Char(',');
    const int count = selected ? selected->size() : 0;
    const bool several = count >= 2;

    QString header = QStringLiteral("File Created at:\t") +
                     Clock::now().toString(QStringLiteral("dd/MM/yy hh:mm:ss")) + kLineEnd;
    if (count == 1 && specRows) {
        // Device name, serial number, description or trip number: only rows that exist.
        for (int index : {0, 1, 4}) {
            if (index >= specRows->size())
                continue;
            const specStruct& row = specRows->at(index);
            header += row.label + sep + row.firstValues.value(0) + kLineEnd;
        }
    }
    const bool empty = !rows || rows->isEmpty();
    if (empty) {
        header += QStringLiteral("No data...") + kLineEnd;
    } else {
        const QStringList& titles = rows->first().titles;
        for (int i = 0; i < titles.size(); ++i) {
            // The date column comes before the third title, the time.
            if (i == 2) {
                header += tr("Date") + sep;
                if (txt)
                    header += sep;
            }
            header += titles.at(i) + sep;
            if (txt && (i == 1 || i == 2))
                header += sep;
            if (txt && i == 1)
                header += sep;
        }
        header += kLineEnd;
    }

    QByteArray buffer = header.toLatin1();
    bool ok = true;
    auto flush = [&](bool force) {
        if (buffer.size() >= (1 << 16) || (force && !buffer.isEmpty())) {
            ok = ok && file.write(buffer) == buffer.size();
            buffer.clear();
        }
    };
    auto value = [decimalComma](QString text) {
        if (decimalComma)
            text.replace(QLatin1Char('.'), QLatin1Char(','));
        return text;
    };

    QString line;
    const int total = empty ? 0 : rows->size();
    for (int k = 0; k < total && ok; ++k) {
        const tableListMultiStruct& row = rows->at(k);
        line.clear();
        line += QString::number(k + 1);
        line += sep;
        const QDate elapsedDate = row.elapsed.date();
        const QTime elapsedTime = row.elapsed.time();
        const int day = elapsedDate.dayOfYear() - 1;
        if (day < 100)
            line += QLatin1Char('0');
        if (day < 10)
            line += QLatin1Char('0');
        line += QString::number(day);
        line += QLatin1Char(' ');
        appendTwoDigits(line, elapsedTime.hour());
        line += QLatin1Char(':');
        appendTwoDigits(line, elapsedTime.minute());
        line += QLatin1Char(':');
        appendTwoDigits(line, elapsedTime.second());
        line += sep;
        const QDate date = row.dateTime.date();
        const QTime time = row.dateTime.time();
        appendTwoDigits(line, date.day());
        line += QLatin1Char('/');
        appendTwoDigits(line, date.month());
        line += QLatin1Char('/');
        line += QString::number(date.year()).rightJustified(4, QLatin1Char('0'));
        line += sep;
        appendTwoDigits(line, time.hour());
        line += QLatin1Char(':');
        appendTwoDigits(line, time.minute());
        line += QLatin1Char(':');
        appendTwoDigits(line, time.second());
        line += sep;
        for (int i = 0; i < row.texts.size(); ++i) {
            line += value(row.texts.at(i));
            line += sep;
            if (txt && several)
                line += sep;
            // A second value only for a recording that has a second channel.
            if (i < row.texts2.size() && !row.texts2.at(i).isEmpty()) {
                if (txt) {
                    line += sep;
                    line += sep;
                }
                line += value(row.texts2.at(i));
                line += sep;
                if (txt && several)
                    line += sep;
            }
        }
        line += kLineEnd;
        buffer += line.toLatin1();
        flush(false);
    }
    flush(true);
    if (!ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
