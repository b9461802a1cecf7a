#pragma once
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <memory>

class QSocketNotifier;
class QTimer;
class ReplyFraming;

// A reply of the vendor server, taken without trusting what the server sends. The
// transfer is libcurl's, driven from this thread's event loop a read at a time, so
// that each read is bounded and a timer always gets its turn: the head is held line by
// line against the bounds of ReplyFraming (status line, each header line, the number
// of lines, the whole head), the body as it comes off the wire (each chunk-size line
// with its extension, then the body against its cap). The request asks for the body
// as it is ("Accept-Encoding: identity") and nothing is inflated: a reply that names a
// content or transfer coding other than identity (and chunked) is refused as malformed
// before any of its body is taken. HTTP/1.1 only, no redirect followed, no proxy, TLS
// verification on with the system's trusted certificates (or the ones the process set
// as Qt's default TLS configuration). Every request ends in exactly one finished(), a
// failure included, unless abort() ended it first; the object deletes itself after
// finished().
class ServerReply : public QObject
{
    Q_OBJECT
public:
    struct Limits
    {
        qint64 maxBytes = 16 * 1024 * 1024;  // the largest body taken
        int stallMs = 30000;                 // time allowed without progress
        int deadlineMs = 300000;             // time the whole request may take
    };

    // Sends a GET of address (read tolerantly) and returns its reply, a child of owner.
    // The placeholder address of a build without a vendor server (".invalid") fails at
    // once, without a name look-up.
    static ServerReply* get(QObject* owner, const QString& address, const Limits& limits);

    ~ServerReply() override;

    // Ends the request on its way: no finished() follows.
    void abort();
    // Whether finished() was emitted (or abort() called): nothing more comes.
    bool isFinished() const { return m_done; }
    // Empty when the finished reply is a good one; otherwise why it is not.
    QString failure() const;
    // Whether the body was refused for passing the cap.
    bool tooLarge() const { return m_ended == Ended::Size; }
    // The HTTP status the server answered; 0 without one.
    int httpStatus() const { return m_status; }
    // The whole body of a good reply; read it during finished().
    QByteArray body() const;

signals:
    void finished(ServerReply* reply);

private:
    enum class Ended { No, Encoded, Framing, Size, Stall, Deadline, NoServer, Failed };
    ServerReply(QObject* owner, const Limits& limits);
    bool start(const QString& address);
    // Ends the transfer for this reason; inside a callback of the library only marks it.
    void end(Ended why);
    void transferEnded(int code);
    void release();
    void drive(int socket, int action);
    void finishLater();
    void finish();

    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    static size_t onBody(char* data, size_t size, size_t count, void* self);
    static int onSocket(void* easy, int socket, int what, void* self, void* socketData);
    static int onTimer(void* multi, long ms, void* self);

    struct Watch
    {
        QSocketNotifier* read = nullptr;
        QSocketNotifier* write = nullptr;
    };
    Limits m_limits;
    void* m_multi = nullptr;
    void* m_easy = nullptr;
    void* m_headers = nullptr;
    QHash<int, Watch> m_watches;
    QTimer* m_curlTimer = nullptr;
    QTimer* m_stall = nullptr;
    std::unique_ptr<ReplyFraming> m_framing;
    QByteArray m_error;       // the library's words for a failure
    char m_curlError[256] = {};
    Ended m_ended = Ended::No;
    int m_status = 0;
    bool m_inCallback = false;
    bool m_aborted = false;
    bool m_done = false;
};
