#pragma once
// The driver of a recording by its model, for the main window's operations that do
// the same on every model (reassessment, recover mode, the debug commands): one
// dispatch, the few differently named driver operations bridged by overloads.
#include "ckpod.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "loggerstruct.h"
#include "loggertype.h"

#include <QDateTime>

namespace RecordingDrivers {

// Runs f on the recording's driver of a model 16, 17, 18 or 33; false (f not run)
// for other models or a recording without its driver.
template <class F>
bool with(loggerStruct& rec, F&& f)
{
    switch (rec.loggerType) {
    case LoggerTypeV7Mu:
        if (rec.m_v7Mu)
            return f(*rec.m_v7Mu), true;
        break;
    case LoggerTypeV7Lcd:
        if (rec.m_v7Lcd)
            return f(*rec.m_v7Lcd), true;
        break;
    case LoggerTypeV7LcdMu:
        if (rec.m_v7LcdMu)
            return f(*rec.m_v7LcdMu), true;
        break;
    case LoggerTypeKPod:
        if (rec.m_kPod)
            return f(*rec.m_kPod), true;
        break;
    default:
        break;
    }
    return false;
}

inline void copyToLog(Cv7Mu& d, loggerStruct* rec) { d.CopyV7Mu2Log(rec); }
inline void copyToLog(Cv7Lcd& d, loggerStruct* rec) { d.CopyV7Lcd2Log(rec); }
inline void copyToLog(Cv7LcdMu& d, loggerStruct* rec) { d.CopyV7Lcd2Log(rec); }
inline void copyToLog(CkPod& d, loggerStruct* rec) { d.CopyKPod2Log(rec); }

// Bytes before the first recorded word of what the driver read.
inline int dataOffset(const Cv7Mu&) { return Cv7Mu::HeaderSize; }
inline int dataOffset(const Cv7Lcd&) { return Cv7Lcd::HeaderSize; }
inline int dataOffset(const Cv7LcdMu& d) { return d.DataOffset(); }
inline int dataOffset(const CkPod&) { return CkPod::HeaderSize; }
// Bytes of one unit of the image's record count (the box counts 4-byte records).
inline int unitBytes(const CkPod&) { return 4; }
template <class D>
int unitBytes(const D&) { return 2; }

// The memory image as bytes.
template <class D>
uchar* imageBytes(D& d) { return reinterpret_cast<uchar*>(&d.image); }
template <class D>
int imageSize(const D& d) { return int(sizeof d.image); }

// Units of the record count present in the raw data the driver read.
template <class D>
int rawUnits(const D& d)
{
    const qint64 bytes = qint64(d.rawData.size()) - dataOffset(d);
    return bytes > 0 ? int(qMin<qint64>(bytes / unitBytes(d), 0x7FFFFFFF)) : 0;
}

// Recording start clock of the image (byte 48).
template <class D>
QDateTime recordingStart(const D& d) { return d.Rtcc2DateTimeControl(d.image.recStartRtcc); }
template <class D>
void setRecordingStart(D& d, const QDateTime& t) { d.image.recStartRtcc = d.DateTimeControl2Rtcc(t); }

}  // namespace RecordingDrivers
