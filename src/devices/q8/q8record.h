#pragma once
// The second series' configuration record as the recording record keeps it
// (loggerStruct::internalStruct): its fields' offsets and their reading and writing.
#include "loggerstruct.h"

#include <QDateTime>
#include <QString>
#include <QtEndian>
#include <cstring>

namespace Q8Record {
// Offsets of the configuration record.
const int kStatus = 12;
const int kInterval = 16;
const int kStartDelay = 20;
const int kStopDelay = 24;
const int kStart = 32;
const int kStop = 48;
const int kRangeLow = 94;
const int kRangeHigh = 96;
const int kThresholds = 112;   // 4 doubles
const int kConsecutive = 144;  // 4 x i32
const int kCumulative = 160;   // 4 x i32
const int kTempAlarm = 192;
const int kExtAlarm = 328;
const int kHumAlarm = 464;
const int kName = 632;
const int kSerial = 648;
const int kDescription = 664;

inline quint8* bytesOf(loggerStruct* log)
{
    return log->internalStruct.bytes;
}

template <typename T>
inline T get(loggerStruct* log, int offset)
{
    return qFromLittleEndian<T>(bytesOf(log) + offset);
}

template <typename T>
inline void put(loggerStruct* log, int offset, T v)
{
    qToLittleEndian<T>(v, bytesOf(log) + offset);
}

inline double getDouble(loggerStruct* log, int offset)
{
    const quint64 bits = get<quint64>(log, offset);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

inline void putDouble(loggerStruct* log, int offset, double d)
{
    quint64 bits;
    std::memcpy(&bits, &d, sizeof d);
    put<quint64>(log, offset, bits);
}

// A zero-terminated text in a field of `size` bytes.
inline QString text(loggerStruct* log, int offset, int size)
{
    const char* p = reinterpret_cast<const char*>(bytesOf(log) + offset);
    return QString::fromLatin1(p, int(qstrnlen(p, uint(size))));
}

inline void setText(loggerStruct* log, int offset, int size, const QString& value)
{
    // Cut to leave room for the terminator, never over the next field.
    const QByteArray latin = value.toLatin1().left(size - 1);
    std::memset(bytesOf(log) + offset, 0, size_t(size));
    std::memcpy(bytesOf(log) + offset, latin.constData(), size_t(latin.size()));
}

inline QDateTime timeOfDay(qint64 seconds)
{
    const qint64 s = ((seconds % 86400) + 86400) % 86400;
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0).addSecs(int(s)));
}
}  // namespace Q8Record
