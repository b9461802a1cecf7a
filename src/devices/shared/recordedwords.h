#pragma once
// The recorded 16-bit words after the header of a logger data file or a recording
// file: big-endian, 0xFFFF for a word never written.
#include <QByteArray>

class RecordedWords
{
public:
    // The word at an index after the header; bytes beyond the data read as 0.
    static quint16 at(const QByteArray& raw, int headerSize, qint64 index)
    {
        const qint64 pos = headerSize + 2 * index;
        if (pos >= 0 && pos + 1 < raw.size()) {
            const uchar* d = reinterpret_cast<const uchar*>(raw.constData()) + pos;
            return static_cast<quint16>(d[0] << 8 | d[1]);
        }
        const quint8 hi = pos >= 0 && pos < raw.size() ? static_cast<quint8>(raw[int(pos)]) : 0;
        const quint8 lo = pos + 1 >= 0 && pos + 1 < raw.size() ? static_cast<quint8>(raw[int(pos + 1)]) : 0;
        return static_cast<quint16>(hi << 8 | lo);
    }

    // Words written before the first 0xFFFF, at most the file's words less two; 0 when
    // the file holds no whole word after its header.
    static quint16 recoverCount(const QByteArray& raw, int headerSize)
    {
        const qint64 limit = (qint64(raw.size()) - headerSize) / 2 - 2;
        qint64 count = 0;
        if (limit > -2) {
            for (qint64 i = 0;; ++i) {
                if (at(raw, headerSize, i) == 0xFFFF)
                    break;
                ++count;
                if (count >= limit)
                    break;
            }
        }
        return static_cast<quint16>(count);
    }
};
