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
#include <sys/file.h>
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

// What a recorded write adds, in its leanest form: the act's intent (its own file,
// flocked while it lives, synced with its folder before the file's name is there) and
// the audit line appended and synced after, the intent removed and its folder synced.
struct LeanRecord
{
    QString intents;  // the intents' folder
    QString audit;    // the day's audit file
    QByteArray intent, entry;
};

// The lines written once with write(2). durable: as the program's file door writes, a
// draft beside the name, fdatasync, renamed over it, the folder synced; record (with
// durable): the intent kept before the rename and the audit line after, as the
// program's record door keeps them. False when not written.
inline bool leanWrite(const QString& path, const LeanBuffer& buffer, bool durable, const LeanRecord* record = nullptr)
{
    // The folder opened once, everything in it done through its descriptor.
    const int dir = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return false;
    const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
    const QByteArray written = durable ? name + ".draft" : name;
    const int fd = ::openat(dir, written.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool ok = fd >= 0 && ::write(fd, buffer.data.get(), buffer.used) == ssize_t(buffer.used);
    if (fd >= 0 && durable)
        ok = ok && ::fdatasync(fd) == 0;
    if (fd >= 0)
        ok = ::close(fd) == 0 && ok;
    int intents = -1, intent = -1;
    const QByteArray intentName = "intent-" + QByteArray::number(::getpid());
    if (ok && durable && record) {
        intents = ::open(QFile::encodeName(record->intents).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        intent = intents < 0 ? -1
                             : ::openat(intents, intentName.constData(),
                                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        ok = intent >= 0 && ::flock(intent, LOCK_EX | LOCK_NB) == 0
            && ::write(intent, record->intent.constData(), size_t(record->intent.size())) == record->intent.size()
            && ::fdatasync(intent) == 0 && ::fsync(intents) == 0;
    }
    if (ok && durable)
        ok = ::renameat(dir, written.constData(), dir, name.constData()) == 0 && ::fsync(dir) == 0;
    if (ok && durable && record) {
        const int audit = ::open(QFile::encodeName(record->audit).constData(),
                                 O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        ok = audit >= 0 && ::write(audit, record->entry.constData(), size_t(record->entry.size())) == record->entry.size()
            && ::fdatasync(audit) == 0;
        if (audit >= 0)
            ok = ::close(audit) == 0 && ok;
        ok = ::unlinkat(intents, intentName.constData(), 0) == 0 && ::fsync(intents) == 0 && ok;
    }
    if (intent >= 0)
        ::close(intent);
    if (intents >= 0)
        ::close(intents);
    ::close(dir);
    return ok;
}

inline bool leanExport(const loggerStruct& log, const QString& path, LeanBuffer& buffer, bool durable,
                       const LeanRecord* record = nullptr)
{
    leanLines(log, buffer);
    return leanWrite(path, buffer, durable, record);
}
