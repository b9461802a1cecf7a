#pragma once
// Builds memory images and recordings byte by byte for fixtures and the volume tool:
// named offsets, little-endian setters, BCD clocks and zero-terminated texts.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>
#include <cstdint>

class ImageBuilder
{
public:
    explicit ImageBuilder(int size, char fill = 0) : m_bytes(size, fill) {}
    explicit ImageBuilder(const QByteArray& bytes) : m_bytes(bytes) {}

    ImageBuilder& u8(int offset, quint8 v);
    ImageBuilder& u16(int offset, quint16 v);
    ImageBuilder& u32(int offset, quint32 v);
    ImageBuilder& i16(int offset, qint16 v) { return u16(offset, static_cast<quint16>(v)); }
    ImageBuilder& i32(int offset, qint32 v) { return u32(offset, static_cast<quint32>(v)); }
    ImageBuilder& f32(int offset, float v);
    // Zero-terminated text in a field of fieldSize bytes (the rest is zeroed).
    ImageBuilder& text(int offset, int fieldSize, const QByteArray& latin1);
    ImageBuilder& raw(int offset, const QByteArray& bytes);
    // 8-byte logger clock: year-2000, 0, day, month, hour, weekday (1-7, binary),
    // second, minute; all but the weekday in BCD.
    ImageBuilder& clock(int offset, const QDateTime& t);

    quint8 getU8(int offset) const;
    quint16 getU16(int offset) const;
    quint32 getU32(int offset) const;

    const QByteArray& bytes() const { return m_bytes; }
    int size() const { return m_bytes.size(); }

    static quint8 toBcd(int v) { return static_cast<quint8>(((v / 10) << 4) | (v % 10)); }
    // Recorded words are big-endian 16-bit values.
    static QByteArray bigEndianWords(const QVector<quint16>& words);

private:
    void check(int offset, int len) const;
    QByteArray m_bytes;
};
