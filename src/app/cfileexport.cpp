// TXT and CSV export of the data table.
#include "cfile.h"
#include "clock.h"
#include "compactrows.h"
#include "elapsedtime.h"
#include "exportlines.h"
#include "exportrowlist.h"
#include "inparts.h"
#include "tableexport.h"
#include "tablerecords.h"
#include "valuetexts.h"
#include "writtenfile.h"

#include <QCoreApplication>
#include <charconv>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {
const QLatin1String kLineEnd("\r\n");
// Rows made into text at once, and the least a part of them takes. A part makes its
// text in well under a millisecond; smaller parts cost more in handing them between
// threads (the pool's threads woken, each part waited for) than they save in wall time,
// which the file's sync rules. A full logger's memory is so made in one part.
constexpr int kRowsAWindow = 65536;
constexpr int kRowsAPart = 16384;

// A date and time as the export writes it, read from the instant and its offset in one
// step instead of a calendar lookup for each part.
struct Parts
{
    int year = 0, month = 0, day = 0;
    qint64 epochDays = 0;  // days since 1970-01-01
    int hour = 0, minute = 0, second = 0;
};

// The date of a day count since 1970-01-01 (Hinnant's algorithm); false for a year
// outside 1 to 9999.
bool civilDate(qint64 days, Parts* p)
{
    const qint64 z = days + 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 doe = z - era * 146097;
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    const qint64 year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    if (year < 1 || year > 9999)
        return false;
    p->year = int(year);
    p->month = month;
    p->day = int(doy - (153 * mp + 2) / 5 + 1);
    p->epochDays = days;
    return true;
}

// Whole seconds and whole days of a wall clock in msecs since 1970-01-01, rounded down.
qint64 secondsOf(qint64 local)
{
    return local >= 0 ? local / 1000 : -((-local + 999) / 1000);
}

qint64 daysOf(qint64 seconds)
{
    return seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
}

void putClockOf(Parts* p, qint64 rest)
{
    p->hour = int(rest / 3600);
    p->minute = int(rest / 60 % 60);
    p->second = int(rest % 60);
}

// From the wall clock in msecs since 1970-01-01. False where the fast reading does not
// apply (a year outside 1 to 9999, where QDate counts no year 0): the caller asks
// QDateTime then.
bool partsOfLocal(qint64 local, Parts* p)
{
    const qint64 seconds = secondsOf(local);
    const qint64 days = daysOf(seconds);
    if (!civilDate(days, p))
        return false;
    putClockOf(p, seconds - days * 86400);
    return true;
}

// False where the fast reading does not apply (an invalid time, a year outside 1 to
// 9999): the caller asks QDateTime then.
bool partsOf(const QDateTime& dt, Parts* p)
{
    return dt.isValid() && partsOfLocal(dt.toMSecsSinceEpoch() + qint64(dt.offsetFromUtc()) * 1000, p);
}

Parts slowPartsOf(const QDateTime& dt)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    Parts p;
    p.year = d.year();
    p.month = d.month();
    p.day = d.day();
    p.epochDays = d.toJulianDay() - QDate(1970, 1, 1).toJulianDay();
    p.hour = t.hour();
    p.minute = t.minute();
    p.second = t.second();
    return p;
}

Parts exportParts(const QDateTime& dt)
{
    Parts p;
    return partsOf(dt, &p) ? p : slowPartsOf(dt);
}

// Text made by a part of the rows: room taken as needed, never cleared first. Each on
// a cache line of its own: the parts' threads write theirs side by side.
struct alignas(64) Bytes
{
    std::unique_ptr<char[]> data;
    size_t used = 0;
    size_t size = 0;
    // Where size bytes more may be written; grown to the room the rows still to come
    // would take at that size.
    char* room(size_t bytes, size_t rowsLeft)
    {
        if (used + bytes > size) {
            const size_t grown = qMax(used + bytes * qMax<size_t>(rowsLeft, 1), size * 2);
            std::unique_ptr<char[]> more(new char[grown]);
            if (used > 0)
                std::memcpy(more.get(), data.get(), used);
            data = std::move(more);
            size = grown;
        }
        return data.get() + used;
    }
};

bool fitsLatin1(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

// "00" to "99" one after the other.
struct DigitPairs
{
    char digits[200] = {};
    constexpr DigitPairs()
    {
        for (int v = 0; v < 100; ++v) {
            digits[2 * v] = char('0' + v / 10);
            digits[2 * v + 1] = char('0' + v % 10);
        }
    }
};
constexpr DigitPairs kPairs;

// Bytes written at a place: the export's fields, and texts in Latin-1 or UTF-8.
struct Out
{
    char* at = nullptr;
    bool utf8 = false;
    bool decimalComma = false;
    bool* wide = nullptr;  // set when a text does not fit Latin-1

    static Out of(bool utf8, bool decimalComma, bool* wide)
    {
        Out out;
        out.utf8 = utf8;
        out.decimalComma = decimalComma;
        out.wide = wide;
        return out;
    }
    // The line's end; buffer holds what was written up to it.
    void endLine(Bytes* buffer)
    {
        put('\r');
        put('\n');
        buffer->used = size_t(at - buffer->data.get());
    }
    void put(char c) { *at++ = c; }
    // The last two digits of v: copied from a table for 0 to 99, as every date and
    // clock field is.
    void putTwo(int v)
    {
        if (unsigned(v) < 100) {
            std::memcpy(at, kPairs.digits + 2 * v, 2);
            at += 2;
            return;
        }
        *at++ = char('0' + v / 10 % 10);
        *at++ = char('0' + v % 10);
    }
    void putNumber(qint64 v) { at = std::to_chars(at, at + 24, v).ptr; }
    void putText(const QString& text)
    {
        const QChar* c = text.constData();
        const QChar* const end = c + text.size();
        for (; c < end; ++c) {
            uint u = c->unicode();
            if (u < 0x80 || (!utf8 && u <= 0xFF)) {
                const char b = char(u);
                *at++ = decimalComma && b == '.' ? ',' : b;
                continue;
            }
            if (!utf8) {
                *wide = true;
                *at++ = '?';
                continue;
            }
            if (c->isHighSurrogate() && c + 1 < end && (c + 1)->isLowSurrogate()) {
                u = QChar::surrogateToUcs4(*c, *(c + 1));
                ++c;
            } else if (c->isSurrogate()) {
                u = 0xFFFD;
            }
            if (u < 0x800) {
                *at++ = char(0xC0 | (u >> 6));
            } else if (u < 0x10000) {
                *at++ = char(0xE0 | (u >> 12));
                *at++ = char(0x80 | ((u >> 6) & 0x3F));
            } else {
                *at++ = char(0xF0 | (u >> 18));
                *at++ = char(0x80 | ((u >> 12) & 0x3F));
                *at++ = char(0x80 | ((u >> 6) & 0x3F));
            }
            *at++ = char(0x80 | (u & 0x3F));
        }
    }
};

// hh:mm:ss
void putClock(Out& out, const Parts& t)
{
    out.putTwo(t.hour);
    out.put(':');
    out.putTwo(t.minute);
    out.put(':');
    out.putTwo(t.second);
}

// The elapsed time's day count and the space after it.
void putElapsedDay(Out& out, const Parts& elapsed)
{
    const qint64 day = ElapsedTime::daysOfEpochDay(elapsed.epochDays);
    // Three digits at least, every digit past them.
    if (day >= 0 && day < 100)
        out.put('0');
    if (day >= 0 && day < 10)
        out.put('0');
    out.putNumber(day);
    out.put(' ');
}

// dd/MM/yyyy
void putDate(Out& out, const Parts& time)
{
    out.putTwo(time.day);
    out.put('/');
    out.putTwo(time.month);
    out.put('/');
    const int year = time.year;
    if (year >= 0 && year <= 9999) {
        for (int d = 1000; d >= 1; d /= 10)
            out.put(char('0' + year / d % 10));
    } else {
        out.putText(QString::number(year).rightJustified(4, QLatin1Char('0')));
    }
}

// The row number, the elapsed time, the date and the time.
void putTimes(Out& out, char separator, int k, const Parts& elapsed, const Parts& time)
{
    out.putNumber(k + 1);
    out.put(separator);
    putElapsedDay(out, elapsed);
    putClock(out, elapsed);
    out.put(separator);
    putDate(out, time);
    out.put(separator);
    putClock(out, time);
    out.put(separator);
}

// The text of the day last met (the elapsed time's day count, or the date), made once
// for the rows of that day.
class DayText
{
public:
    using Put = void (*)(Out&, const Parts&);
    explicit DayText(Put put) : m_put(put) {}

    // The seconds into the day of seconds, its day's text made when another day begins.
    // False where the fast reading does not apply: the caller asks QDateTime then.
    bool read(qint64 seconds, qint64* rest)
    {
        if (seconds < m_start || seconds - m_start >= 86400) {
            const qint64 days = daysOf(seconds);
            Parts p;
            if (!civilDate(days, &p))
                return false;
            Out out;
            out.at = m_text;
            m_put(out, p);
            m_size = size_t(out.at - m_text);
            m_start = days * 86400;
        }
        *rest = seconds - m_start;
        return true;
    }
    // The whole of m_text copied, the rest of the line written over what lies past the
    // day's text: a copy of fixed size costs a few instructions, a call to memcpy many.
    void put(Out& out) const
    {
        std::memcpy(out.at, m_text, sizeof m_text);
        out.at += m_size;
    }

private:
    Put m_put;
    qint64 m_start = std::numeric_limits<qint64>::max() / 2;
    char m_text[16] = {};
    size_t m_size = 0;
};

// The row number and times of row k of one recording's rows held as numbers: its elapsed
// time as an instant from 2000-01-01 UTC, its instant at offset seconds east of UTC.
// The days' texts are made once a day; QDateTime is asked where the fast reading does
// not apply.
void putNumberTimes(Out& out, char separator, int k, qint64 elapsedMsecs, qint64 msecs, int offset,
                    DayText& elapsedDay, DayText& dateDay)
{
    qint64 elapsedRest = 0, timeRest = 0;
    if (elapsedDay.read(secondsOf(elapsedMsecs), &elapsedRest) &&
        dateDay.read(secondsOf(msecs + qint64(offset) * 1000), &timeRest)) {
        Parts elapsed, time;
        putClockOf(&elapsed, elapsedRest);
        putClockOf(&time, timeRest);
        out.putNumber(k + 1);
        out.put(separator);
        elapsedDay.put(out);
        putClock(out, elapsed);
        out.put(separator);
        dateDay.put(out);
        out.put(separator);
        putClock(out, time);
        out.put(separator);
        return;
    }
    Parts elapsed, time;
    if (!partsOfLocal(elapsedMsecs, &elapsed))
        elapsed = slowPartsOf(QDateTime::fromMSecsSinceEpoch(elapsedMsecs, Qt::UTC));
    if (!partsOfLocal(msecs + qint64(offset) * 1000, &time))
        time = slowPartsOf(QDateTime::fromMSecsSinceEpoch(msecs, Qt::OffsetFromUTC, offset));
    putTimes(out, separator, k, elapsed, time);
}

// How a row's values are laid out: per recording its first value, and its second when
// it has one.
struct ValueLayout
{
    char separator;
    bool txt, several;

    // hasSecond(i): whether recording i has a second value; put(i, column) writes one.
    template <class HasSecond, class Put>
    void write(Out& out, int recordings, HasSecond hasSecond, Put put) const
    {
        for (int i = 0; i < recordings; ++i) {
            put(i, 0);
            out.put(separator);
            if (txt && several)
                out.put(separator);
            // A second value only for a recording that has a second channel.
            if (hasSecond(i)) {
                if (txt) {
                    out.put(separator);
                    out.put(separator);
                }
                put(i, 1);
                out.put(separator);
                if (txt && several)
                    out.put(separator);
            }
        }
    }
};

// The lines of the export's rows, made into bytes a part of the rows at a time (parts
// at once on several threads: the lines hold nothing that changes).
class RowLines
{
public:
    RowLines(const QList<tableListMultiStruct>& rows, char separator, bool txt, bool several, bool decimalComma)
        : m_rows(rows), m_layout{separator, txt, several}, m_decimalComma(decimalComma)
    {
    }
    // The rows from to to into buffer; wide: a text met that Latin-1 does not hold.
    void make(int from, int to, bool utf8, Bytes* buffer, bool* wide) const
    {
        Out out = Out::of(utf8, m_decimalComma, wide);
        for (int k = from; k < to; ++k) {
            const tableListMultiStruct& row = m_rows.at(k);
            // Room for the rest of the part at the first row's length, grown as needed.
            out.at = buffer->room(size_t(roomFor(row, utf8)), size_t(to - k));
            putTimes(out, m_layout.separator, k, exportParts(row.elapsed), exportParts(row.dateTime));
            m_layout.write(
                out, row.texts.size(), [&row](int i) { return i < row.texts2.size() && !row.texts2.at(i).isEmpty(); },
                [&out, &row](int i, int column) { out.putText((column == 0 ? row.texts : row.texts2).at(i)); });
            out.endLine(buffer);
        }
    }

private:
    // Room for the fixed columns and every text with its separators. A UTF-16 unit
    // never takes more than three UTF-8 bytes.
    static int roomFor(const tableListMultiStruct& row, bool utf8)
    {
        const int perUnit = utf8 ? 3 : 1;
        int room = 96;
        for (const QString& t : row.texts)
            room += t.size() * perUnit + 4;
        for (const QString& t : row.texts2)
            room += t.size() * perUnit + 4;
        return room;
    }

    const QList<tableListMultiStruct>& m_rows;
    const ValueLayout m_layout;
    const bool m_decimalComma;
};

// The lines of one recording's rows held as numbers: each distinct text made into bytes
// once, in either encoding, all into one buffer, and the calendar read once a day.
class NumberLines
{
public:
    NumberLines(const CompactRows& rows, char separator, bool txt, bool several, bool decimalComma)
        : m_rows(rows), m_layout{separator, txt, several}
    {
        const QVector<QString>& texts = rows.texts();
        size_t units = 0;
        for (const QString& text : texts)
            units += size_t(text.size());
        m_wide.assign(size_t(texts.size()), 0);
        for (int e = 0; e < 2; ++e) {
            Encoded& to = m_encoded[e];
            // A UTF-16 unit never takes more than three UTF-8 bytes.
            to.bytes.reset(new char[units * (e ? 3 : 1) + 1]);
            to.at.reserve(size_t(texts.size()) + 1);
            Out out;
            out.at = to.bytes.get();
            out.utf8 = e == 1;
            out.decimalComma = decimalComma;
            bool wide = false;
            out.wide = &wide;
            int longest = 0;
            for (int t = 0; t < texts.size(); ++t) {
                const char* const from = out.at;
                to.at.push_back(size_t(from - to.bytes.get()));
                wide = false;
                out.putText(texts.at(t));
                if (wide)
                    m_wide[size_t(t)] = 1;
                longest = qMax(longest, int(out.at - from));
            }
            to.at.push_back(size_t(out.at - to.bytes.get()));
            m_room[e] = 96 + 2 * (longest + 4);
        }
    }
    void make(int from, int to, bool utf8, Bytes* buffer, bool* wide) const
    {
        Out out;
        DayText elapsedDay(putElapsedDay), dateDay(putDate);
        const Encoded& encoded = m_encoded[utf8 ? 1 : 0];
        const bool second = m_rows.hasSecond();
        const char separator = m_layout.separator;
        for (int k = from; k < to; ++k) {
            out.at = buffer->room(size_t(m_room[utf8 ? 1 : 0]), size_t(to - k));
            putNumberTimes(out, separator, k, m_rows.elapsedMsecs(k), m_rows.msecs(k), m_rows.offset(k), elapsedDay,
                           dateDay);
            const size_t first = size_t(m_rows.textIndex(k, 0, 0));
            const size_t other = second ? size_t(m_rows.textIndex(k, 0, 1)) : 0;
            m_layout.write(
                out, 1, [&](int) { return second && encoded.size(other) > 0; },
                [&](int, int column) {
                    const size_t t = column == 0 ? first : other;
                    *wide = *wide || (!utf8 && m_wide[t]);
                    std::memcpy(out.at, encoded.bytes.get() + encoded.at[t], encoded.size(t));
                    out.at += encoded.size(t);
                });
            out.endLine(buffer);
        }
    }

private:
    // The distinct texts' bytes one after the other: text t from at[t] to at[t + 1].
    struct Encoded
    {
        std::unique_ptr<char[]> bytes;
        std::vector<size_t> at;
        size_t size(size_t t) const { return at[t + 1] - at[t]; }
    };
    const CompactRows& m_rows;
    const ValueLayout m_layout;
    Encoded m_encoded[2];   // Latin-1 (with '?' for what it does not hold), UTF-8
    std::vector<char> m_wide;  // per text: not held by Latin-1
    int m_room[2] = {0, 0};
};

// The lines of one recording's rows read from its numbers as they are written: no row
// is kept, each text is written as its cell is read.
class RecordingTextLines
{
public:
    RecordingTextLines(const ExportLines& lines, char separator, bool txt, bool several, bool decimalComma)
        : m_lines(lines), m_layout{separator, txt, several}, m_decimalComma(decimalComma)
    {
    }
    void make(int from, int to, bool utf8, Bytes* buffer, bool* wide) const
    {
        Out out = Out::of(utf8, m_decimalComma, wide);
        DayText elapsedDay(putElapsedDay), dateDay(putDate);
        const std::unique_ptr<ExportLines::Reader> reader = m_lines.reader(from, to);
        const int perUnit = utf8 ? 3 : 1;
        const char point = m_decimalComma ? ',' : '.';
        // A value written from its hundredths takes at most this many bytes.
        constexpr int kHundredthsRoom = 24;
        auto roomOf = [perUnit](const ExportLines::Value& value) {
            return value.text ? value.text->size() * perUnit : kHundredthsRoom;
        };
        ExportLines::Row row;
        for (int k = from; k < to; ++k) {
            reader->read(k, &row);
            const bool second = row.hasSecond && (!row.second.text || !row.second.text->isEmpty());
            // Room for the fixed columns and the values with their separators; a UTF-16
            // unit never takes more than three UTF-8 bytes.
            const int room = 96 + roomOf(row.first) + (second ? roomOf(row.second) : 0) + 8;
            out.at = buffer->room(size_t(room), size_t(to - k));
            putNumberTimes(out, m_layout.separator, k, row.elapsedMsecs, row.msecs, row.offset, elapsedDay, dateDay);
            m_layout.write(out, 1, [second](int) { return second; }, [&out, &row, point](int, int column) {
                const ExportLines::Value& value = column == 0 ? row.first : row.second;
                if (value.text)
                    out.putText(*value.text);
                else
                    out.at = ValueTexts::putHundredths(out.at, value.hundredths, point);
            });
            out.endLine(buffer);
        }
    }

private:
    const ExportLines& m_lines;
    const ValueLayout m_layout;
    const bool m_decimalComma;
};

// The file's settings as its name and the indexes say.
struct TextFormat
{
    QChar sep;
    bool txt = false;
    bool decimalComma = false;
    bool several = false;

    TextFormat(const QString& path, const QList<int>* selected, int separatorIndex, int decimalIndex)
    {
        // The mode follows the file's suffix, whatever folder it lies in.
        const bool csv = path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
        txt = path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
        sep = csv ? CFile::CsvSeparator(separatorIndex) : QChar(QLatin1Char('\t'));
        // A decimal comma beside a comma separator would make the numbers unreadable.
        decimalComma = csv && decimalIndex == 1 && sep != QLatin1Char(',');
        several = selected && selected->size() >= 2;
    }
};

// The file's lines before the rows: when it was made, the recording's name, serial
// number and description or trip number (one recording), and the column titles.
QString headerOf(const QList<int>* selected, bool anyRow, const QStringList& titles,
                 const QList<specStruct>* specRows, const TextFormat& f)
{
    const QChar sep = f.sep;
    const bool txt = f.txt;
    const QString dateTitle = QCoreApplication::translate("CFile", "Date");
    const int count = selected ? selected->size() : 0;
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
    if (!anyRow)
        return header + QStringLiteral("No data...") + kLineEnd;
    for (int i = 0; i < titles.size(); ++i) {
        // The date column comes before the third title, the time.
        if (i == 2) {
            header += dateTitle + sep;
            if (txt)
                header += sep;
        }
        header += titles.at(i) + sep;
        if (txt && (i == 1 || i == 2))
            header += sep;
        if (txt && i == 1)
            header += sep;
    }
    return header + kLineEnd;
}

// The header and total rows written to file, in the encoding utf8 says. Rows are made
// into text in parts at once, each part into a buffer of its own, and the parts written
// in order: a window of rows at a time, so that a long export holds no more than a
// window's text. wide: a text met that the encoding does not hold (nothing more is
// written then).
template <class Lines>
bool writeRows(WrittenFile* file, const QString& header, int total, const Lines& lines, bool utf8, bool* wide)
{
    const QByteArray head = utf8 ? QByteArray("\xEF\xBB\xBF") + header.toUtf8() : header.toLatin1();
    bool ok = file->write(head.constData(), head.size());
    *wide = false;
    for (int window = 0; window < total && ok && !*wide; window += kRowsAWindow) {
        const int rowsHere = qMin(kRowsAWindow, total - window);
        std::vector<Bytes> parts(size_t(qMax(1, rowsHere / kRowsAPart)));
        std::vector<char> wideParts(parts.size(), 0);
        const int count = int(parts.size());
        // Each part is written as soon as it and those before it are made, while the
        // rest are made; on this thread, which notes a failure for its message.
        InParts::inOrder(
            count,
            [&](int p) {
                const int from = window + int(qint64(rowsHere) * p / count);
                const int to = window + int(qint64(rowsHere) * (p + 1) / count);
                bool partWide = false;
                lines.make(from, to, utf8, &parts[size_t(p)], &partWide);
                wideParts[size_t(p)] = partWide;
            },
            [&](int p) {
                *wide = wideParts[size_t(p)];
                if (!*wide)
                    ok = file->write(parts[size_t(p)].data.get(), qint64(parts[size_t(p)].used));
                parts[size_t(p)] = Bytes();
                return ok && !*wide;
            });
    }
    return ok;
}

// The header and the lines written through the door of kind at path.
template <class Lines>
bool saveText(const QString& path, const QString& header, int total, const Lines& lines, WrittenFile::Kind kind)
{
    const std::unique_ptr<WrittenFile> file = WrittenFile::of(kind, path);
    if (!file->open(nullptr))
        return false;
    // Latin-1 while every text fits it, as the files have always been; otherwise UTF-8
    // with a byte-order mark, which spreadsheets and editors read without being told. A
    // text that does not fit is met as the rows are made into text: the file is then
    // made again from its start.
    bool utf8 = !fitsLatin1(header);
    bool ok = true;
    for (;;) {
        bool wide = false;
        ok = writeRows(file.get(), header, total, lines, utf8, &wide);
        if (!wide || !ok)
            break;
        utf8 = true;
        ok = file->restart();
        if (!ok)
            break;
    }
    // Without a commit nothing is put in place.
    return ok && file->commit(nullptr);
}

// The rows of a list as the file at path.
bool saveList(const QString& path, const QList<int>* selected, const QList<tableListMultiStruct>* rows,
              const QList<specStruct>* specRows, int separatorIndex, int decimalIndex, WrittenFile::Kind kind)
{
    const TextFormat f(path, selected, separatorIndex, decimalIndex);
    const bool anyRow = rows && !rows->isEmpty();
    const QString header = headerOf(selected, anyRow, anyRow ? rows->first().titles : QStringList(), specRows, f);
    const QList<tableListMultiStruct> none;
    const RowLines lines(rows ? *rows : none, char(f.sep.unicode()), f.txt, f.several, f.decimalComma);
    return saveText(path, header, anyRow ? rows->size() : 0, lines, kind);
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
                              QList<specStruct>* specRows, int separatorIndex, int decimalIndex,
                              WrittenFile::Kind kind)
{
    return saveList(path, selected, rows, specRows, separatorIndex, decimalIndex, kind);
}

bool TableExport::save(const QString& path, QList<int>* selected, const ExportRowList& rows,
                       QList<specStruct>* specRows, int separatorIndex, int decimalIndex, WrittenFile::Kind kind)
{
    // Rows left to be made are written from the recording's numbers, and stay unmade.
    if (const std::shared_ptr<const ExportLines> lines = rows.linesToWrite()) {
        const TextFormat f(path, selected, separatorIndex, decimalIndex);
        const QString header = headerOf(selected, lines->size() > 0, rows.titles(), specRows, f);
        const RecordingTextLines text(*lines, char(f.sep.unicode()), f.txt, f.several, f.decimalComma);
        return saveText(path, header, lines->size(), text, kind);
    }
    const CompactRows* numbers = rows.numbers().get();
    if (!numbers || !numbers->ofNumbers())
        return saveList(path, selected, &rows.list(), specRows, separatorIndex, decimalIndex, kind);
    const TextFormat f(path, selected, separatorIndex, decimalIndex);
    const QString header = headerOf(selected, numbers->size() > 0, rows.titles(), specRows, f);
    const NumberLines lines(*numbers, char(f.sep.unicode()), f.txt, f.several, f.decimalComma);
    return saveText(path, header, numbers->size(), lines, kind);
}
