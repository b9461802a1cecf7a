/*
 * Holds an HTTP reply to its bounds while it comes in, and undoes chunked framing so that only
 * payload reaches m_body. The caller passes every head line to headLine until headDone() is true,
 * then body bytes in pieces of whatever size to bodyBytes. The head decides through m_chunked
 * whether those bytes are stored as they are or go through the chunk state machine first. Line and
 * byte counts run on from the head into the trailers, and no method sets them back, so each reply
 * needs an object of its own.
 */
#include "replyframing.h"

namespace {

QByteArray withoutLineEnd(const char* data, size_t size)
{
    // The cast to int holds because headLine has already turned away lines longer than kHead. A
    // bare "\r\n" comes out empty, which is how headLine sees the end of a head.
    QByteArray line(data, int(size));
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The codings a header names, trimmed and in lower case.
QList<QByteArray> codings(const QByteArray& value)
{
    // "gzip, , Identity" gives "gzip" and "identity". Empty entries are dropped, so a header
    // without a value names no coding and refuses nothing.
    QList<QByteArray> names;
    for (const QByteArray& coding : value.split(',')) {
        const QByteArray name = coding.trimmed().toLower();
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

}  // namespace

ReplyFraming::Verdict ReplyFraming::headLine(const char* data, size_t size)
{
    if (size > size_t(kHead))
        return Verdict::Framing;
    // Counted before the line is looked at, so that status lines, blank lines, interim heads and
    // trailers all draw on the same two budgets.
    m_headBytes += qint64(size);
    if (++m_lines > kHeaderLines || m_headBytes > kHead)
        return Verdict::Framing;
    if (m_headDone)
        return Verdict::Go;  // a trailer the library passes on: counted, nothing more
    const QByteArray line = withoutLineEnd(data, size);
    if (m_statusNext) {
        if (size > size_t(kStatusLine) || !line.startsWith("HTTP/"))
            return Verdict::Framing;
        m_statusNext = false;
        m_headers.clear();
        const QList<QByteArray> words = line.split(' ');
        // "HTTP/1.1 200 OK" gives 200. A missing or unreadable number gives 0, which is outside
        // 100 to 199, so such a head counts as the final one.
        m_status = words.value(1).toInt();
        return Verdict::Go;
    }
    if (line.isEmpty()) {
        if (m_status >= 100 && m_status < 200) {
            m_statusNext = true;  // an interim reply: the real one follows
            return Verdict::Go;
        }
        m_headDone = true;
        return endHead();
    }
    if (line.startsWith(' ') || line.startsWith('\t')) {
        // A folded line continues the header before it.
        if (m_headers.isEmpty())
            return Verdict::Framing;
        // The bound is checked again on the joined header, since many short folded lines could
        // otherwise grow one header past kHeaderLine.
        m_headers.last() += ' ' + line.trimmed();
        return m_headers.last().size() > kHeaderLine ? Verdict::Framing : Verdict::Go;
    }
    if (size > size_t(kHeaderLine))
        return Verdict::Framing;
    m_headers.append(line);
    return Verdict::Go;
}

// Runs once, at the blank line of the final head. Headers of interim replies were cleared at the
// next status line, so they have no say in the coding or framing chosen here.
ReplyFraming::Verdict ReplyFraming::endHead()
{
    for (const QByteArray& header : qAsConst(m_headers)) {
        const int colon = header.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = header.left(colon).trimmed().toLower();
        const QByteArray value = header.mid(colon + 1);
        if (name == "content-encoding") {
            for (const QByteArray& coding : codings(value)) {
                if (coding != "identity")
                    return Verdict::Encoded;
            }
        } else if (name == "transfer-encoding") {
            for (const QByteArray& coding : codings(value)) {
                if (coding == "chunked")
                    m_chunked = true;
                else if (coding != "identity")
                    return Verdict::Encoded;
            }
        }
    }
    m_headers.clear();
    return Verdict::Go;
}

ReplyFraming::Verdict ReplyFraming::bodyBytes(const char* data, size_t size)
{
    if (size == 0)
        return Verdict::Go;
    // Set by the first real byte alone: a reply that announces chunked but brings no body still
    // counts as whole in bodyWhole().
    m_bodySeen = true;
    return m_chunked ? chunkBytes(data, size) : take(data, size);
}

ReplyFraming::Verdict ReplyFraming::take(const char* data, size_t size)
{
    // Checked before the append, so m_body never grows past the cap, and a piece that would pass
    // it is refused entirely rather than cut.
    if (qint64(m_body.size()) + qint64(size) > m_maxBody)
        return Verdict::Size;
    m_body.append(data, int(size));
    return Verdict::Go;
}

// The state lives in members, so a piece may end anywhere, even within a size or a line end.
// "5\r\nhello\r\n0\r\n\r\n" runs Size, Extension (at '\r'), Data for five bytes, DataEnd, Size
// again, Extension, Trailer, and Done at the blank line. In the switch, break leads to the line
// bound below the switch, while continue skips it because that case has moved on by itself.
ReplyFraming::Verdict ReplyFraming::chunkBytes(const char* data, size_t size)
{
    size_t at = 0;
    while (at < size) {
        const char c = data[at];
        switch (m_chunk) {
        case Chunk::Size: {
            const int digit = hexValue(c);
            if (digit >= 0) {
                // Fifteen digits hold every size up to the cap; more is no size.
                if (++m_hexDigits > 15)
                    return Verdict::Framing;
                // "1a" gives 1, then 1 * 16 + 10 = 26. Fifteen digits reach at most 2^60 - 1, so
                // neither this nor the sum with the body size below overflows a qint64. The count
                // starts from 0 for each chunk, as Data is left only when it has run down to 0.
                m_chunkLeft = m_chunkLeft * 16 + digit;
            } else if (m_hexDigits == 0) {
                return Verdict::Framing;
            } else if (c != '\n') {
                m_chunk = Chunk::Extension;
            }
            break;
        }
        case Chunk::Extension:
            break;
        case Chunk::Data: {
            // At least one byte is taken each time, as Data is entered only with m_chunkLeft above
            // 0; the loop therefore always advances.
            const size_t n = size_t(qMin<qint64>(m_chunkLeft, qint64(size - at)));
            const Verdict v = take(data + at, n);
            if (v != Verdict::Go)
                return v;
            m_chunkLeft -= qint64(n);
            at += n;
            if (m_chunkLeft == 0) {
                m_chunk = Chunk::DataEnd;
                m_lineLength = 0;
            }
            continue;
        }
        case Chunk::DataEnd:
            if (c == '\n') {
                m_chunk = Chunk::Size;
                m_lineLength = 0;
                m_hexDigits = 0;
                ++at;
                continue;
            }
            if (c != '\r')
                return Verdict::Framing;
            break;
        case Chunk::Trailer:
            if (c == '\n') {
                // A trailer line counts as a head line; an empty one ends the reply.
                if (++m_lines > kHeaderLines)
                    return Verdict::Framing;
                m_chunk = m_lineLength == 0 ? Chunk::Done : Chunk::Trailer;
                m_lineLength = 0;
                ++at;
                continue;
            }
            // Trailer bytes are added to the head's total, so a long trailer cannot gain a fresh
            // allowance. '\r' is left out of the line length, so that "\r\n" still reads as an
            // empty line.
            if (++m_headBytes > kHead || m_lineLength + 1 > kHeaderLine)
                return Verdict::Framing;
            if (c != '\r')
                ++m_lineLength;
            ++at;
            continue;
        case Chunk::Done:
            return Verdict::Go;  // what follows the last chunk is not read
        }
        // The chunk-size line, its extension and line ends: bounded as one line.
        if (++m_lineLength > kChunkLine)
            return Verdict::Framing;
        if (c == '\n' && (m_chunk == Chunk::Size || m_chunk == Chunk::Extension)) {
            // The announced size is held against the cap before its data arrives: with 90 bytes
            // stored and a cap of 100, a chunk of 11 is refused at its size line.
            if (qint64(m_body.size()) + m_chunkLeft > m_maxBody)
                return Verdict::Size;
            m_chunk = m_chunkLeft == 0 ? Chunk::Trailer : Chunk::Data;
            m_lineLength = 0;
        }
        ++at;
    }
    return Verdict::Go;
}
