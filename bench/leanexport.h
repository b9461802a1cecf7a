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
    qint64 dayOf = std::numeric_limits<qint64>::min();
    struct tm parts {};
    auto two = [&out](int v) {
        *out++ = char('0' + v / 10 % 10);
        *out++ = char('0' + v % 10);
    };
    for (int k = 0; k < rows && k < times.size(); ++k) {
        const qint64 at = qint64(times.at(k));
        out = std::to_chars(out, out + 16, k + 1).ptr;
        *out++ = '\t';
        const qint64 elapsed = at - start;
        const int day = int(elapsed / 86400 % 366);
        *out++ = char('0' + day / 100);
        two(day);
        *out++ = ' ';
        two(int(elapsed / 3600 % 24));
        *out++ = ':';
        two(int(elapsed / 60 % 60));
        *out++ = ':';
        two(int(elapsed % 60));
        *out++ = '\t';
        const qint64 calendarDay = at >= 0 ? at / 86400 : -((-at + 86399) / 86400);
        if (calendarDay != dayOf) {
            const time_t t = time_t(calendarDay * 86400);
            gmtime_r(&t, &parts);
            dayOf = calendarDay;
        }
        const int inDay = int(at - calendarDay * 86400);
        two(parts.tm_mday);
        *out++ = '/';
        two(parts.tm_mon + 1);
        *out++ = '/';
        const int year = parts.tm_year + 1900;
        two(year / 100);
        two(year);
        *out++ = '\t';
        two(inDay / 3600);
        *out++ = ':';
        two(inDay / 60 % 60);
        *out++ = ':';
        two(inDay % 60);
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
