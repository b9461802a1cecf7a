#pragma once
// The leanest loop that writes what the TXT export writes of a recording: the baseline
// the export benches measure against.
#include "loggerstruct.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <charconv>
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

// Room for the lean loop's text, kept from run to run and never cleared.
struct LeanBuffer
{
    std::unique_ptr<char[]> data;
    size_t size = 0;
    size_t used = 0;
};

// The row number, elapsed time, date, time and every series' value of the recording,
// as the TXT export lays them out, by the leanest loop: numbers by std::to_chars, the
// calendar read by gmtime_r once a day and the time of day by arithmetic, two digits
// at a time, every line into one buffer that is not zero-filled first, the buffer
// written once with write(2). durable: as the program's file door writes, a draft
// beside the name, fdatasync, renamed over it, the folder synced. False when not
// written.
inline bool leanExport(const loggerStruct& log, const QString& path, LeanBuffer& buffer, bool durable)
{
    const int series = log.yData.size();
    const int rows = series > 0 ? log.yData.at(0).size() : 0;
    const QList<double>& times = log.xData.value(0);
    const qint64 start = times.isEmpty() ? 0 : qint64(times.at(0));
    const size_t room = size_t(rows) * size_t(48 + 16 * series) + 64;
    if (buffer.size < room) {
        buffer.data.reset(new char[room]);
        buffer.size = room;
    }
    char* out = buffer.data.get();
    LeanCalendar calendar;
    for (int k = 0; k < rows && k < times.size(); ++k) {
        const qint64 at = qint64(times.at(k));
        out = std::to_chars(out, out + 16, k + 1).ptr;
        *out++ = '\t';
        out = LeanElapsed(out, at - start);
        *out++ = '\t';
        out = calendar.write(out, at, '\t');
        for (int c = 0; c < series; ++c) {
            if (k < log.yData.at(c).size()) {
                *out++ = '\t';
                out = std::to_chars(out, out + 24, log.yData.at(c).at(k), std::chars_format::fixed, 2).ptr;
            }
        }
        *out++ = '\r';
        *out++ = '\n';
    }
    buffer.used = size_t(out - buffer.data.get());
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
    if (ok && durable)
        ok = ::renameat(dir, written.constData(), dir, name.constData()) == 0 && ::fsync(dir) == 0;
    ::close(dir);
    return ok;
}
