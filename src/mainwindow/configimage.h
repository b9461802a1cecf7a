#pragma once
// The memory-image fields the configuration tab writes straight into the current
// recording's image, by model: one offset table per logger type. A recording without
// its driver, or of a type without a table (the second series), gives an invalid view
// whose writes do nothing and whose reads are zero.
#include <QByteArray>
#include <QDateTime>
#include <QtGlobal>

struct loggerStruct;

class ConfigImage
{
public:
    // Offsets in the image; -1 where the model has no such field.
    struct Layout
    {
        int loggerType;
        int size;
        int name, serial, description;  // 17, 17 and 33 bytes, zero-terminated Latin-1
        int password;                   // 17 bytes, coded, zero-terminated
        int status2;                    // second status word (bit 5: trip mode)
        int profileId;                  // 8 bytes, zero-terminated
        int odometer;                   // 32-bit
    };
    // Fields at the same offsets in every model.
    enum : int {
        TripNumber = 4,
        TripMax = 6,
        Status = 8,
        StartClock = 24,
        StopClock = 32,
        Capacity = 66,
        RangeLow = 74,
        RangeHigh = 76,
        AlarmWord = 118,
    };
    enum : int { NameSize = 17, SerialSize = 17, DescriptionSize = 33, PasswordSize = 17, ProfileIdSize = 8 };
    enum : quint32 {
        StatusStartDelay = 1u << 1,
        StatusStartTime = 1u << 3,
        StatusStartTemp = 1u << 10,
        Status2TripMode = 1u << 5,
    };
    enum : quint16 { AlarmStatementOfAccuracy = 1u << 5, AlarmCalibrationHeld = 1u << 15 };

    static const Layout* layoutOf(int loggerType);

    explicit ConfigImage(loggerStruct* rec);

    bool valid() const { return bytes != nullptr; }
    const Layout* layout() const { return lay; }

    quint16 u16(int offset) const;
    quint32 u32(int offset) const;
    void setU16(int offset, quint16 v);
    void setU32(int offset, quint32 v);
    void setBit16(int offset, quint16 bit, bool on);
    void setBit32(int offset, quint32 bit, bool on);
    // Zero-fills the field and copies at most size - 1 bytes of text (to its first NUL).
    void setText(int offset, int size, const QByteArray& text);
    // The 8-byte clock record.
    void setClock(int offset, const QDateTime& t);
    QDateTime clock(int offset) const;

    // Text cut to at most maxBytes bytes of its UTF-8 encoding, at a character boundary.
    static QString cutToUtf8Bytes(const QString& text, int maxBytes);

private:
    bool inside(int offset, int width) const { return bytes && offset >= 0 && offset + width <= size; }
    const Layout* lay = nullptr;
    uchar* bytes = nullptr;
    int size = 0;
};
