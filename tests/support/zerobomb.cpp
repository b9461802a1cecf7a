#include "zerobomb.h"

#include <QTest>
#include <zlib.h>

namespace {

constexpr int kPiece = 1 << 20;

// One MiB of zeros as raw deflate blocks from a fresh compressor, ended by a full
// flush: nothing in it looks back before its start and it ends on a byte, so any
// number of copies in a row is a valid stream of that many MiB.
QByteArray zeroPiece()
{
    const QByteArray zeros(kPiece, '\0');
    QByteArray out(kPiece, '\0');
    z_stream s{};
    if (deflateInit2(&s, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
    s.avail_in = uInt(zeros.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = uInt(out.size());
    const int full = deflate(&s, Z_FULL_FLUSH);
    const bool whole = full == Z_OK && s.avail_in == 0 && s.avail_out > 0;
    out.truncate(int(s.total_out));
    deflateEnd(&s);
    return whole ? out : QByteArray();
}

void appendBigEndian(QByteArray* to, quint32 v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        to->append(char((v >> shift) & 0xFF));
}

void appendLittleEndian(QByteArray* to, quint32 v)
{
    for (int shift = 0; shift <= 24; shift += 8)
        to->append(char((v >> shift) & 0xFF));
}

// Inflates the whole stream, counting what comes out: the bomb is what it claims.
qint64 inflatedSize(const QByteArray& stream, int windowBits)
{
    z_stream s{};
    if (inflateInit2(&s, windowBits) != Z_OK)
        return -1;
    QByteArray out(kPiece, '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.constData()));
    s.avail_in = uInt(stream.size());
    int result = Z_OK;
    while (result == Z_OK) {
        s.next_out = reinterpret_cast<Bytef*>(out.data());
        s.avail_out = uInt(out.size());
        result = inflate(&s, Z_NO_FLUSH);
    }
    const qint64 total = result == Z_STREAM_END && s.avail_in == 0 ? qint64(s.total_out) : -1;
    inflateEnd(&s);
    return total;
}

}  // namespace

namespace testkit {

QByteArray zeroBomb(const QByteArray& encoding, qint64 inflatedBytes)
{
    const QByteArray piece = zeroPiece();
    const qint64 pieces = inflatedBytes / kPiece;
    if (piece.isEmpty() || pieces < 1 || (encoding != "gzip" && encoding != "deflate"))
        return QByteArray();
    const QByteArray zeros(kPiece, '\0');
    const Bytef* z = reinterpret_cast<const Bytef*>(zeros.constData());
    const uLong pieceCrc = crc32(crc32(0, Z_NULL, 0), z, kPiece);
    const uLong pieceAdler = adler32(adler32(0, Z_NULL, 0), z, kPiece);
    uLong crc = pieceCrc;
    uLong adler = pieceAdler;
    for (qint64 i = 1; i < pieces; ++i) {
        crc = crc32_combine(crc, pieceCrc, kPiece);
        adler = adler32_combine(adler, pieceAdler, kPiece);
    }
    const bool gzip = encoding == "gzip";
    // gzip: magic, deflate, no flags, no time, best compression, Unix; zlib: 32 KiB
    // window, best compression, header check bits.
    QByteArray bomb = gzip ? QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03", 10) : QByteArray("\x78\xda", 2);
    bomb.reserve(int(bomb.size() + piece.size() * pieces + 10));
    for (qint64 i = 0; i < pieces; ++i)
        bomb += piece;
    bomb += QByteArray("\x03\x00", 2);  // the last block, empty and fixed
    if (gzip) {
        appendLittleEndian(&bomb, quint32(crc));
        appendLittleEndian(&bomb, quint32(quint64(pieces) * kPiece));
    } else {
        appendBigEndian(&bomb, quint32(adler));
    }
    if (inflatedSize(bomb, gzip ? MAX_WBITS + 16 : MAX_WBITS) != pieces * kPiece)
        return QByteArray();
    return bomb;
}

void addEncodingRows()
{
    QTest::addColumn<QByteArray>("encoding");
    for (const char* encoding : {"gzip", "deflate"})
        QTest::newRow(encoding) << QByteArray(encoding);
}

}  // namespace testkit
