/*
 * Loads and saves a logger record as one raw block of RecordSize bytes at the start of a file, and
 * converts between Qt date-times and the record's clock fields or plain seconds.
 */
#include "cq8.h"

#include "inputfile.h"
#include "localtime.h"
#include "loggerclock.h"
#include "loggerstruct.h"
#include "q8record.h"
#include "writtenfile.h"

#include <QFile>
#include <QtEndian>
#include <cstring>

using namespace Q8Record;

CQ8::CQ8(QObject* parent) : QObject(parent) {}

bool CQ8::LoadLogger(const QString& path, loggerStruct* log)
{
    QByteArray data;
    if (!InputFile::readHead(path, InputFile::Recording, RecordSize, &data))
        return false;
    // Zeroed only after a successful read: a failed one leaves the record as it was, and a short
    // file leaves zeros at its end.
    std::memset(bytesOf(log), 0, RecordSize);
    std::memcpy(bytesOf(log), data.constData(), size_t(data.size()));
    return true;
}

bool CQ8::SaveLogger(const QString& path, loggerStruct* log)
{
    return WrittenFile::save(WrittenFile::Named, path,
                             QByteArray(reinterpret_cast<const char*>(bytesOf(log)), RecordSize));
}

QDateTime CQ8::Rtcc2DateTimeControl(rtccTimeDate r) const
{
    return LocalTime::fromWallClock(QDate(2000 + r.year, r.month, r.day), QTime(r.hour, r.minute, r.second));
}

rtccTimeDate CQ8::DateTimeControl2Rtcc(const QDateTime& t) const
{
    rtccTimeDate r;
    // 2000 + 48 is a multiple of 256, so 2024 is stored as 24, matching the 2000 added when
    // reading back.
    r.year = quint8((t.date().year() + 48) % 256);
    r.zero = 0;
    r.day = quint8(t.date().day());
    r.month = quint8(t.date().month());
    r.hour = quint8(t.time().hour());
    r.weekDay = quint8(t.date().dayOfWeek());
    r.second = quint8(t.time().second());
    r.minute = quint8(t.time().minute());
    return r;
}

QDateTime CQ8::Sec2TimeControl(int seconds) const
{
    return LoggerClock::secondsToDuration(seconds);
}

int CQ8::TimeControl2Sec(const QDateTime& t) const
{
    // The year's last two digits carry the days: year 2003 at 01:00:00 gives 3 * 86400 + 3600 =
    // 262800. Month and day are ignored.
    return (t.date().year() % 100) * 86400 + t.time().hour() * 3600 + t.time().minute() * 60 + t.time().second();
}
