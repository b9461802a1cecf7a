/*
 * Writes and reads fixed-width values at byte offsets of one in-memory buffer. The setters return
 * the builder so calls can be chained, and every access goes through the same bounds check first.
 * The buffer never grows, so its full size must be given at construction.
 */
#include "imagebuilder.h"

#include <QtEndian>
#include <cstring>


void ImageBuilder::check(int offset, int len) const
{
    // qFatal ends the program, so a wrong offset stops here before any byte changes; offset 510
    // with length 4 fails in a 512-byte image.
    if (offset < 0 || len < 0 || offset + len > m_bytes.size())
        qFatal("ImageBuilder: offset %d+%d outside the %d-byte image", offset, len, m_bytes.size());
}

ImageBuilder& ImageBuilder::u8(int offset, quint8 v)
{
    check(offset, 1);
    m_bytes[offset] = static_cast<char>(v);
    return *this;
}

ImageBuilder& ImageBuilder::u16(int offset, quint16 v)
{
    check(offset, 2);
    qToLittleEndian(v, m_bytes.data() + offset);
    return *this;
}

ImageBuilder& ImageBuilder::u32(int offset, quint32 v)
{
    check(offset, 4);
    qToLittleEndian(v, m_bytes.data() + offset);
    return *this;
}

ImageBuilder& ImageBuilder::f32(int offset, float v)
{
    quint32 bits;
    std::memcpy(&bits, &v, 4);
    return u32(offset, bits);
}

ImageBuilder& ImageBuilder::text(int offset, int fieldSize, const QByteArray& latin1)
{
    check(offset, fieldSize);
    std::memset(m_bytes.data() + offset, 0, fieldSize);
    // The field was zeroed first, so a shorter text leaves nothing of an older one; a longer text
    // is cut at fieldSize.
    std::memcpy(m_bytes.data() + offset, latin1.constData(), qMin(latin1.size(), fieldSize));
    return *this;
}

ImageBuilder& ImageBuilder::raw(int offset, const QByteArray& bytes)
{
    check(offset, bytes.size());
    std::memcpy(m_bytes.data() + offset, bytes.constData(), bytes.size());
    return *this;
}

ImageBuilder& ImageBuilder::clock(int offset, const QDateTime& t)
{
    check(offset, 8);
    const QDate d = t.date();
    const QTime tm = t.time();
    // Friday 2024-03-15 14:05:09 becomes 24 00 15 03 14 05 09 05 in hex. The year must lie in 2000
    // to 2099 to fit two BCD digits.
    u8(offset + 0, toBcd(d.year() - 2000));
    u8(offset + 1, 0);
    u8(offset + 2, toBcd(d.day()));
    u8(offset + 3, toBcd(d.month()));
    u8(offset + 4, toBcd(tm.hour()));
    u8(offset + 5, static_cast<quint8>(d.dayOfWeek()));
    u8(offset + 6, toBcd(tm.second()));
    u8(offset + 7, toBcd(tm.minute()));
    return *this;
}

quint8 ImageBuilder::getU8(int offset) const
{
    check(offset, 1);
    return static_cast<quint8>(m_bytes[offset]);
}

quint16 ImageBuilder::getU16(int offset) const
{
    check(offset, 2);
    return qFromLittleEndian<quint16>(m_bytes.constData() + offset);
}

quint32 ImageBuilder::getU32(int offset) const
{
    check(offset, 4);
    return qFromLittleEndian<quint32>(m_bytes.constData() + offset);
}

QByteArray ImageBuilder::bigEndianWords(const QVector<quint16>& words)
{
    QByteArray out(words.size() * 2, 0);
    for (int i = 0; i < words.size(); ++i)
        qToBigEndian(words[i], out.data() + 2 * i);
    return out;
}
