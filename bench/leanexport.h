#pragma once
// The leanest loop that writes what the TXT export writes of a recording: the baseline
// the export benches measure against.
#include "loggerstruct.h"
#include "loggertype.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <charconv>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <unistd.h>

// Two digits of v.
inline char* LeanTwo(char* out, int v)
{
    *out++ = char('0' + v / 10 % 10);
    *out++ = char('0' + v % 10);
    return out;
}

// Elapsed seconds as ddd hh:mm:ss.
inline char* LeanElapsed(char* out, qint64 elapsed)
{
    const int day = int(elapsed / 86400 % 366);
    *out++ = char('0' + day / 100);
    out = LeanTwo(out, day);
    *out++ = ' ';
    out = LeanTwo(out, int(elapsed / 3600 % 24));
    *out++ = ':';
    out = LeanTwo(out, int(elapsed / 60 % 60));
    *out++ = ':';
    return LeanTwo(out, int(elapsed % 60));
}

// Dates and times of UTC seconds as the lean loops write them: the calendar read by
// gmtime_r once a day, the time of day by arithmetic.
class LeanCalendar
{
public:
    // dd/mm/yyyy, the separator, hh:mm:ss; the end of what was written.
    char* write(char* out, qint64 at, char separator)
    {
        const qint64 day = at >= 0 ? at / 86400 : -((-at + 86399) / 86400);
        if (day != m_dayOf) {
            const time_t t = time_t(day * 86400);
            gmtime_r(&t, &m_parts);
            m_dayOf = day;
        }
        const int inDay = int(at - day * 86400);
        const int year = m_parts.tm_year + 1900;
        out = LeanTwo(out, m_parts.tm_mday);
        *out++ = '/';
        out = LeanTwo(out, m_parts.tm_mon + 1);
        *out++ = '/';
        out = LeanTwo(LeanTwo(out, year / 100), year);
        *out++ = separator;
        out = LeanTwo(out, inDay / 3600);
        *out++ = ':';
        out = LeanTwo(out, inDay / 60 % 60);
        *out++ = ':';
        return LeanTwo(out, inDay % 60);
    }

private:
    qint64 m_dayOf = std::numeric_limits<qint64>::min();
    struct tm m_parts {};
};

// A value's whole hundredths as the export writes a value: at least five letters,
// blanks before ("%5.2f").
inline char* LeanHundredths(char* out, qint64 hundredths)
{
    char digits[24];
    char* d = digits;
    if (hundredths < 0)
        *d++ = '-';
    const quint64 magnitude = hundredths < 0 ? quint64(-hundredths) : quint64(hundredths);
    d = std::to_chars(d, digits + sizeof digits, magnitude / 100).ptr;
    *d++ = '.';
    d = LeanTwo(d, int(magnitude % 100));
    for (long i = d - digits; i < 5; ++i)
        *out++ = ' ';
    for (const char* c = digits; c < d; ++c)
        *out++ = *c;
    return out;
}

// A value of a series, read as its whole hundredths; a bookmarked row's between arrows.
inline char* LeanValue(char* out, double value, bool bookmarked)
{
    if (bookmarked) {
        std::memcpy(out, "--> ", 4);
        out += 4;
    }
    const double scaled = value * 100.0;
    out = LeanHundredths(out, qint64(scaled + (scaled < 0 ? -0.5 : 0.5)));
    if (bookmarked) {
        std::memcpy(out, " <--", 4);
        out += 4;
    }
    return out;
}

// Room for the lean loop's text, kept from run to run and never cleared.
struct LeanBuffer
{
    std::unique_ptr<char[]> data;
    size_t size = 0;
    size_t used = 0;
};

// The row number, elapsed time, date, time and the first two series' values of the
// recording, the TXT export's data lines byte for byte (UTC; the bench compares them
// with the program's), by the leanest loop: each value written from its whole
// hundredths, the row number by std::to_chars, the calendar read by gmtime_r once a day
// and the time of day by arithmetic, two digits at a time, a bookmarked row's values
// between arrows (a box's external column without), every line into one buffer that is
// not zero-filled first.
inline void leanLines(const loggerStruct& log, LeanBuffer& buffer)
{
    const int series = log.yData.size();
    const int rows = series > 0 ? log.yData.at(0).size() : 0;
    const QList<double>& times = log.xData.value(0);
    const qint64 start = times.isEmpty() ? 0 : qint64(times.at(0));
    const size_t room = size_t(rows) * size_t(64 + 40 * series) + 64;
    if (buffer.size < room) {
        buffer.data.reset(new char[room]);
        buffer.size = room;
    }
    char* out = buffer.data.get();
    LeanCalendar calendar;
    const QList<double>* first = series > 0 ? &log.yData.at(0) : nullptr;
    const QList<double>* second = series > 1 ? &log.yData.at(1) : nullptr;
    const bool arrowsOnSecond = log.loggerType != LoggerTypeKPod;
    const int bookmarks = qMin<int>(log.bookmarkCount, 8);
    for (int k = 0; k < rows && k < times.size(); ++k) {
        const qint64 at = qint64(times.at(k));
        bool bookmarked = false;
        for (int b = 0; b < bookmarks; ++b)
            bookmarked = bookmarked || log.bookmarks[b] == k;
        out = std::to_chars(out, out + 16, k + 1).ptr;
        *out++ = '\t';
        out = LeanElapsed(out, at - start);
        *out++ = '\t';
        out = calendar.write(out, at, '\t');
        *out++ = '\t';
        out = LeanValue(out, first->at(k), bookmarked);
        *out++ = '\t';
        if (second && k < second->size()) {
            *out++ = '\t';
            *out++ = '\t';
            out = LeanValue(out, second->at(k), bookmarked && arrowsOnSecond);
            *out++ = '\t';
        }
        *out++ = '\r';
        *out++ = '\n';
    }
    buffer.used = size_t(out - buffer.data.get());
}

// What a recorded write adds, in its leanest form: the journal the act's record is
// appended to, and the day's audit file its entry goes into.
struct LeanRecord
{
    QString journal;  // the journal file
    QString audit;    // the day's audit file
    QByteArray record, entry;
};

// How a lean loop writes its file.
enum class LeanWay {
    Plain,       // written in place, nothing synced
    Durable,     // as the program's file door writes: a draft beside the name, fdatasync,
                 // renamed over it, the folder synced (two syncs)
    Journal,     // durable, and recorded as the record door records an act: the record
                 // appended to the journal and synced before the rename, the audit line
                 // appended after the folder's sync, unsynced (three syncs)
    WriteAhead,  // a write-ahead log of one sync: the record and the file's bytes appended
                 // to the journal and synced; the file placed and the line appended after,
                 // unsynced (a start would place the file again from the log)
};

namespace leanwrite {
inline bool append(const QString& path, const QByteArray& bytes, const char* data = nullptr, size_t size = 0,
                   bool sync = false)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC,
                          0600);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    if (ok && data)
        ok = ::write(fd, data, size) == ssize_t(size);
    if (ok && sync)
        ok = ::fdatasync(fd) == 0;
    return ::close(fd) == 0 && ok;
}
}  // namespace leanwrite

// The bytes written once with write(2), the way asked (record: the journal and day of
// the ways that record the act). False when not written.
inline bool leanWriteBytes(const QString& path, const char* data, size_t size, LeanWay way,
                           const LeanRecord* record = nullptr)
{
    const bool recorded = record && (way == LeanWay::Journal || way == LeanWay::WriteAhead);
    // The folder opened once, everything in it done through its descriptor.
    const int dir = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return false;
    const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
    const bool draft = way != LeanWay::Plain;
    const QByteArray written = draft ? name + ".draft" : name;
    bool ok = true;
    if (recorded && way == LeanWay::WriteAhead)
        ok = leanwrite::append(record->journal, record->record, data, size, true);
    const int fd = ::openat(dir, written.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    ok = ok && fd >= 0 && ::write(fd, data, size) == ssize_t(size);
    if (fd >= 0 && (way == LeanWay::Durable || way == LeanWay::Journal))
        ok = ok && ::fdatasync(fd) == 0;
    if (fd >= 0)
        ok = ::close(fd) == 0 && ok;
    if (ok && recorded && way == LeanWay::Journal)
        ok = leanwrite::append(record->journal, record->record, nullptr, 0, true);
    if (ok && draft)
        ok = ::renameat(dir, written.constData(), dir, name.constData()) == 0;
    if (ok && (way == LeanWay::Durable || way == LeanWay::Journal))
        ok = ::fsync(dir) == 0;
    if (ok && recorded)
        ok = leanwrite::append(record->audit, record->entry);
    ::close(dir);
    return ok;
}

inline bool leanWrite(const QString& path, const LeanBuffer& buffer, LeanWay way, const LeanRecord* record = nullptr)
{
    return leanWriteBytes(path, buffer.data.get(), buffer.used, way, record);
}

inline bool leanExport(const loggerStruct& log, const QString& path, LeanBuffer& buffer, LeanWay way,
                       const LeanRecord* record = nullptr)
{
    leanLines(log, buffer);
    return leanWrite(path, buffer, way, record);
}

inline bool leanExport(const loggerStruct& log, const QString& path, LeanBuffer& buffer, bool durable)
{
    return leanExport(log, path, buffer, durable ? LeanWay::Durable : LeanWay::Plain);
}
