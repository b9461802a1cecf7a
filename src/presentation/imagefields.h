#pragma once
// The memory-image fields the data table reads, by model: one offset table per
// logger type, so that each section is written once for every model. A recording is
// read as the type the table was laid out for; one of another type, or without its
// driver, reads as invalid and gives zeros and empty texts. The header as recorded is
// read, not the driver's image, which holds the configuration tab's edits.
#include "imageblocks.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

struct loggerStruct;

class ImageFields
{
public:
    // Offsets in the image; -1 where the model has no such field.
    struct Layout
    {
        int loggerType;
        int size;
        int name, serial, description;  // 17, 17 and 33 bytes
        int channel2;                   // second measuring channel block
        int light;                      // light block
        int calDue;                     // day, month, year - 2000
        int firmwareLetter;
        int timeZone;
        int battery;
        int bookmarkCount;              // the eight positions follow
        int reassessFlag;               // bit 0 of this word: window applied
        int reassessStart;              // start and end record, u16 each
    };
    // Fields at the same offsets in every model.
    enum : int {
        Major = 2,
        Minor = 3,
        TripNumber = 4,
        TripMax = 6,
        Status = 8,
        Interval = 12,
        StartDelay = 16,
        RecordingStart = 48,
        RecordingStop = 56,
        RecordWords = 64,
        CapacityWords = 66,
        Channel1 = 72,
    };
    // Offsets inside a channel block.
    enum : int {
        RangeLow = 2,
        RangeHigh = 4,
        Minimum = 6,
        Average = 8,
        Maximum = 10,
        Mkt = 12,
        Thresholds = 14,
        DelaysConsecutive = 22,
        DelaysCumulative = 30,
        Counters = 38,
        AlarmWord = 46,
    };

    static const Layout* layoutOf(int loggerType);

    // Reads rec as a recording of type asType.
    ImageFields(const loggerStruct& rec, int asType);

    bool valid() const { return bytes != nullptr; }
    // A copy of the bytes read; empty when invalid.
    QByteArray copy() const
    {
        return bytes ? QByteArray(reinterpret_cast<const char*>(bytes), size) : QByteArray();
    }
    const Layout* layout() const { return lay; }

    quint8 u8(int offset) const;
    quint16 u16(int offset) const;
    qint16 i16(int offset) const { return static_cast<qint16>(u16(offset)); }
    quint32 u32(int offset) const;
    // Zero-terminated Latin-1 text of a field of size bytes.
    QString text(int offset, int size) const;
    v7LcdMuRtccTimeDate clock(int offset) const;

    quint32 status() const { return u32(Status); }
    quint32 interval() const { return u32(Interval); }
    quint16 recordWords() const { return u16(RecordWords); }
    // Block offset of channel 0 (channel 1), 1 (second channel) or 2 (light); -1 when absent.
    int block(int channel) const;
    quint16 alarmWord(int channel) const;
    // Channel 1 holds raw counts, not hundredths.
    bool rawCounts() const { return alarmWord(0) & 0x4000; }

private:
    const Layout* lay = nullptr;
    const uchar* bytes = nullptr;
    int size = 0;
};
