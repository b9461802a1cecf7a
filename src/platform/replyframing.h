#pragma once
#include <QByteArray>
#include <QList>
#include <QtGlobal>

// What a vendor server's reply may look like before its bytes are taken: the HTTP
// library hands over the head line by line and the body as it came off the wire
// (chunked framing included), and every piece is held against a bound of its own, so
// that no peer can make the program hold or parse more than these few KiB beyond the
// body's cap.
class ReplyFraming
{
public:
    static constexpr int kStatusLine = 1024;      // "HTTP/1.1 200 OK"
    static constexpr int kHeaderLine = 8 * 1024;  // one header line, its folded parts included
    static constexpr int kHeaderLines = 100;      // header lines of every head, trailers included
    static constexpr int kHead = 64 * 1024;       // all head lines together, trailers included
    static constexpr int kChunkLine = 1024;       // a chunk-size line with its extension

    enum class Verdict {
        Go,
        Framing,  // a line, the head or a chunk line past its bound, or framing that is no HTTP
        Encoded,  // a content or transfer coding other than identity (and chunked)
        Size,     // the body passes its cap
    };

    explicit ReplyFraming(qint64 maxBody) : m_maxBody(maxBody) {}

    // One line of a head as the library hands it over, line end included; a head of an
    // interim (1xx) reply may come first.
    Verdict headLine(const char* data, size_t size);
    // The final head has ended: the body may follow.
    bool headDone() const { return m_headDone; }
    // Bytes of the body as they came, chunk framing included when the reply is chunked.
    Verdict bodyBytes(const char* data, size_t size);
    // The body is whole as far as its framing tells (a chunked one reached its last chunk).
    bool bodyWhole() const { return !m_chunked || m_chunk == Chunk::Done || !m_bodySeen; }
    const QByteArray& body() const { return m_body; }
    void dropBody() { m_body.clear(); }

private:
    enum class Chunk { Size, Extension, Data, DataEnd, Trailer, Done };
    Verdict endHead();
    Verdict chunkBytes(const char* data, size_t size);
    Verdict take(const char* data, size_t size);

    qint64 m_maxBody;
    QByteArray m_body;
    // Head
    int m_lines = 0;
    qint64 m_headBytes = 0;
    bool m_headDone = false;
    bool m_statusNext = true;
    int m_status = 0;
    QList<QByteArray> m_headers;  // the current head's lines, folded parts joined
    // Body
    bool m_chunked = false;
    bool m_bodySeen = false;
    Chunk m_chunk = Chunk::Size;
    int m_lineLength = 0;   // of the chunk-size or trailer line being read
    int m_hexDigits = 0;
    qint64 m_chunkLeft = 0;
};
