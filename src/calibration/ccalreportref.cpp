// Reference-instrument files of the calibration report: TAB-separated readings of a
// reference thermometer or hygrometer, one per line.
#include "ccalreport.h"
#include "inputfile.h"
#include "localtime.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>

#include <QDateTime>
#include <QFileInfo>
#include <QTimeZone>

namespace {

const int kMaxLineBytes = 1023;
const int kMinReadingLength = 11;
// Files up to this size are read whole and kept to compare the next read with; a larger
// one is read block by block and parsed every time.
const qint64 kKeptBytes = 32 * 1024 * 1024;
const qint64 kBlockBytes = 1024 * 1024;
const qint64 kUnixEpochJulianDay = 2440588;

enum StampResult { StampRead, StampMissing, StampImpossible };
enum SkipReason { FewFields, NoStamp, ImpossibleStamp, NoNumber };

// White space as QString::trimmed() takes it off a Latin-1 text.
bool isSpace(uchar c) { return c == 0x20 || (c >= 0x09 && c <= 0x0d) || c == 0x85 || c == 0xa0; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// One TAB-separated field of a line.
struct Field
{
    const char* begin = nullptr;
    const char* end = nullptr;
    Field trimmed() const
    {
        Field f = *this;
        while (f.begin < f.end && isSpace(uchar(*f.begin)))
            ++f.begin;
        while (f.end > f.begin && isSpace(uchar(f.end[-1])))
            --f.end;
        return f;
    }
    int size() const { return int(end - begin); }
};

// least to most decimal digits at *p, as many as there are.
bool readDigits(const char** p, const char* end, int least, int most, int* value)
{
    int count = 0;
    int v = 0;
    while (*p < end && count < most && isDigit(**p)) {
        v = v * 10 + (**p - '0');
        ++*p;
        ++count;
    }
    *value = v;
    return count >= least;
}

bool readChar(const char** p, const char* end, char c)
{
    if (*p == end || **p != c)
        return false;
    ++*p;
    return true;
}

// Date and time of a reading: "MM-dd-yy<TAB>hh:mm:ss", the year counted from 2000 (one
// to four digits), the clock fields one or two digits.
StampResult readStamp(const Field& dateField, const Field& timeField, QDate* dayRead, QTime* clockRead)
{
    const Field date = dateField.trimmed();
    const Field time = timeField.trimmed();
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    const char* d = date.begin;
    const char* t = time.begin;
    const bool dateRead = readDigits(&d, date.end, 2, 2, &month) && readChar(&d, date.end, '-')
                          && readDigits(&d, date.end, 2, 2, &day) && readChar(&d, date.end, '-')
                          && readDigits(&d, date.end, 1, 4, &year) && d == date.end;
    const bool timeRead = readDigits(&t, time.end, 1, 2, &hour) && readChar(&t, time.end, ':')
                          && readDigits(&t, time.end, 1, 2, &minute) && readChar(&t, time.end, ':')
                          && readDigits(&t, time.end, 1, 2, &second) && t == time.end;
    if (!dateRead || !timeRead)
        return StampMissing;
    const QDate calendarDay(2000 + year, month, day);
    const QTime clock(hour, minute, second);
    if (!calendarDay.isValid() || !clock.isValid())
        return StampImpossible;
    *dayRead = calendarDay;
    *clockRead = clock;
    return StampRead;
}

// A C-locale number, as QString::toDouble reads it; plain decimals ("-12.345") are read
// here without making a string.
bool readNumber(const Field& field, double* value)
{
    const Field f = field.trimmed();
    const char* p = f.begin;
    if (p < f.end && *p == '-')
        ++p;
    const char* whole = p;
    while (p < f.end && isDigit(*p))
        ++p;
    bool plain = p > whole;
    if (plain && p < f.end && *p == '.') {
        const char* fraction = ++p;
        while (p < f.end && isDigit(*p))
            ++p;
        plain = p > fraction;
    }
    if (plain && p == f.end && f.size() <= 24) {
        double v = 0;
        const std::from_chars_result r = std::from_chars(f.begin, f.end, v);
        // Zero is left to the general reading for its sign.
        if (r.ec == std::errc() && r.ptr == f.end && v != 0) {
            *value = v;
            return true;
        }
    }
    bool ok = false;
    const double v = QString::fromLatin1(f.begin, f.size()).toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

const qint64 kZoneChanges = std::numeric_limits<qint64>::min();

// Offset from UTC in force at an instant: one answer per instant, unlike a wall time.
int offsetAt(qint64 epoch) { return LocalTime::offsetAt(epoch); }

// Epoch seconds of a local wall time given as seconds since 1970 read as UTC, by one fixed
// rule: a time the clock shows twice (the hour repeated when it goes back) is its first
// occurrence; a time it skips is read with the offset after the change. The C library's
// own answer for such times depends on the conversions made before it, so a file read
// twice could move by an hour.
qint64 wallToEpoch(qint64 wall)
{
    const int before = offsetAt(wall - 86400);
    const int after = offsetAt(wall + 86400);
    const qint64 early = wall - before;
    const qint64 late = wall - after;
    const bool earlyFits = offsetAt(early) == before;
    const bool lateFits = offsetAt(late) == after;
    if (earlyFits && lateFits)
        return std::min(early, late);
    return earlyFits ? early : late;
}

// Epoch seconds of a local time. Each conversion asks the time zone (a file look-up),
// so an hour without a zone change is converted once and its minutes and seconds added.
qint64 localEpoch(const QDate& day, const QTime& clock, QHash<qint64, qint64>* hours)
{
    const qint64 key = day.toJulianDay() * 24 + clock.hour();
    const qint64 hourWall = (day.toJulianDay() - kUnixEpochJulianDay) * 86400 + clock.hour() * 3600;
    auto it = hours->constFind(key);
    if (it == hours->constEnd()) {
        const qint64 start = wallToEpoch(hourWall);
        const bool steady = wallToEpoch(hourWall + 3599) - start == 3599;
        it = hours->insert(key, steady ? start : kZoneChanges);
    }
    const int rest = clock.minute() * 60 + clock.second();
    if (it.value() != kZoneChanges)
        return it.value() + rest;
    return wallToEpoch(hourWall + rest);
}

// Cuts the bytes of a file into the lines a text-mode line reader of at most 1,023 bytes
// gives ("\r\n" ends a line as "\n" does) and keeps the readings among them.
class LineParser
{
public:
    LineParser(CCalReport::ParsedReference* out, QHash<qint64, qint64>* hours, const QString* reasons)
        : m_out(out), m_hours(hours), m_reasons(reasons)
    {
    }

    // Bytes used of data; unless last, a line that may go on in the next block is left.
    qint64 feed(const char* data, qint64 size, bool last)
    {
        qint64 pos = 0;
        while (pos < size) {
            const char* start = data + pos;
            const qint64 window = std::min<qint64>(size - pos, kMaxLineBytes + 1);
            const char* end = static_cast<const char*>(std::memchr(start, '\n', size_t(window)));
            if (end) {
                int text = int(end - start);
                if (text > 0 && end[-1] == '\r')
                    --text;
                if (text + 1 <= kMaxLineBytes) {
                    piece(start, text, true);
                    pos = end - data + 1;
                    continue;
                }
            } else if (!last && window <= kMaxLineBytes) {
                break;
            }
            const int take = int(std::min<qint64>(size - pos, kMaxLineBytes));
            piece(start, take, false);
            pos += take;
        }
        return pos;
    }

private:
    void skip(SkipReason reason) { m_out->skipped.append({m_lineNumber, m_reasons[reason]}); }

    // One line, or one piece of a longer line, without its line end.
    void piece(const char* text, int textLength, bool lineEnd)
    {
        // A longer line goes on as pieces of its own but keeps its number.
        if (!m_continued)
            ++m_lineNumber;
        m_continued = !lineEnd;
        // The line's text ends at a zero byte, as a Latin-1 string made of it does.
        const char* zero = static_cast<const char*>(std::memchr(text, 0, size_t(textLength)));
        if (zero)
            textLength = int(zero - text);
        const int length = textLength + (lineEnd && !zero ? 1 : 0);
        if (length < kMinReadingLength || text[2] != '-' || text[5] != '-')
            return;
        // A decimal comma reads as a point; a carriage return is no part of a field.
        int n = 0;
        for (int k = 0; k < textLength; ++k) {
            const char c = text[k];
            if (c != '\r')
                m_line[n++] = c == ',' ? '.' : c;
        }
        Field fields[4];
        int count = 0;
        const char* from = m_line;
        const char* lineEndAt = m_line + n;
        for (const char* p = m_line;; ++p) {
            if (p == lineEndAt || *p == '\t') {
                if (count < 4)
                    fields[count] = {from, p};
                ++count;
                from = p + 1;
                if (p == lineEndAt)
                    break;
            }
        }
        if (count < 4)
            return skip(FewFields);
        QDate day;
        QTime clock;
        const StampResult read = readStamp(fields[0], fields[1], &day, &clock);
        if (read != StampRead)
            return skip(read == StampMissing ? NoStamp : ImpossibleStamp);
        double value = 0.0;
        if (!readNumber(fields[3], &value))
            return skip(NoNumber);
        m_out->epochs.append(double(localEpoch(day, clock, m_hours)));
        m_out->values.append(value);
    }

    CCalReport::ParsedReference* m_out;
    QHash<qint64, qint64>* m_hours;
    const QString* m_reasons;
    int m_lineNumber = 0;
    bool m_continued = false;
    char m_line[kMaxLineBytes];
};

}  // namespace

bool CCalReport::LoadRefFile(const QString& path)
{
    return LoadReference(path, &refParsed, &refTime, &refTemp, &refSkipped, &refProblem);
}

bool CCalReport::LoadRefFileHum(const QString& path)
{
    return LoadReference(path, &refHumParsed, &refHumTime, &refHum, &refHumSkipped, &refHumProblem);
}

bool CCalReport::LoadReference(const QString& path, ParsedReference* parsed, QList<double>* times,
                               QList<double>* values, QList<SkippedLine>* skipped, QString* problem)
{
    const QString name = QFileInfo(path).fileName();
    InputFile file(path, InputFile::ReferenceFile);
    QString why;
    if (path.isEmpty() || !file.open(&why)) {
        // A pipe, a device or a file larger than any reference is refused, named in full.
        const QString refusal = InputFile::refusal(path, why);
        *problem = refusal.isEmpty() ? tr("%1: the reference file cannot be opened").arg(name.isEmpty() ? path : name)
                                     : refusal;
        return false;
    }
    // The readings are local times: in another zone every file is parsed anew.
    const QByteArray zone = qgetenv("TZ") + '\n' + QTimeZone::systemTimeZoneId();
    if (zone != refZone) {
        refZone = zone;
        refHourStarts.clear();
        refParsed = ParsedReference();
        refHumParsed = ParsedReference();
    }
    const bool whole = file.size() <= kKeptBytes;
    QByteArray head;
    const bool read = whole ? file.readAll(&head, &why) : file.readBlock(kBlockBytes, &head, &why);
    // The same bytes give the same readings: only the offsets are applied again.
    if (!read || ((!whole || !parsed->filled || head != parsed->bytes) && !ParseReference(&file, head, whole, parsed, &why))) {
        const QString refusal = InputFile::refusal(path, why);
        *problem = refusal.isEmpty() ? tr("%1: the reference file cannot be opened").arg(name) : refusal;
        return false;
    }

    QList<double> shifted = parsed->epochs;
    if (syncOffset != 0 || refShift != 0)
        for (double& t : shifted)
            t = t + syncOffset + refShift;
    *times = shifted;
    *values = parsed->values;
    *skipped = parsed->skipped;
    problem->clear();
    if (!skipped->isEmpty())
        *problem = tr("%1: %n lines skipped, first: line %2 (%3)", nullptr, skipped->size())
                       .arg(name)
                       .arg(skipped->first().line)
                       .arg(skipped->first().reason);
    return true;
}

bool CCalReport::ParseReference(InputFile* file, const QByteArray& head, bool whole, ParsedReference* parsed,
                                QString* error)
{
    const QString reasons[] = {tr("fewer than four fields"), tr("no date and time"), tr("impossible date or time"),
                               tr("value is no number")};
    ParsedReference out;
    LineParser parser(&out, &refHourStarts, reasons);
    if (whole) {
        parser.feed(head.constData(), head.size(), true);
        out.bytes = head;
        out.filled = true;
    } else {
        QByteArray buffer = head;
        for (;;) {
            QByteArray block;
            // A file that grows past what a reference can hold is refused, not followed.
            if (!file->readBlock(kBlockBytes, &block, error))
                return false;
            const bool last = block.isEmpty();
            buffer += block;
            buffer.remove(0, int(parser.feed(buffer.constData(), buffer.size(), last)));
            if (last)
                break;
        }
    }
    *parsed = out;
    return true;
}
