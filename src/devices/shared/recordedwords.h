#pragma once
// The recorded 16-bit words after the header of a logger data file or a recording
// file: big-endian, 0xFFFF for a word never written.
#include <QByteArray>

#include <cstring>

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

    // count words from the one at index first after the header into out (2 * count
    // bytes), big-endian as at() reads them: copied at once where all lie in the data.
    static void copy(const QByteArray& raw, int headerSize, qint64 first, int count, char* out)
    {
        const qint64 pos = headerSize + 2 * first;
        if (count > 0 && pos >= 0 && pos + 2 * qint64(count) <= raw.size()) {
            std::memcpy(out, raw.constData() + pos, size_t(2 * count));
            return;
        }
        for (int i = 0; i < count; ++i) {
            const quint16 w = at(raw, headerSize, first + i);
            out[2 * i] = char(w >> 8);
            out[2 * i + 1] = char(w & 0xFF);
        }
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
