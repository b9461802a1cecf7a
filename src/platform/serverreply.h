#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// A reply of the vendor server, taken without trusting what the server sends. The
// request asks for the body as it is ("Accept-Encoding: identity"), so that Qt neither
// asks for gzip or deflate nor inflates them in its network thread before anything
// counts the bytes; TLS verification stays on (nothing here relaxes it). A reply that
// names a Content-Encoding other than identity is refused as malformed before any of
// its body is read, and the body is counted against its cap as it arrives.
// Every request ends in exactly one finished(), a failure included, unless abort()
// ended it first; the object deletes itself after finished().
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

    // Sends a GET of address (read tolerantly) on manager and returns its reply, a child
    // of the manager. The placeholder address of a build without a vendor server
    // (".invalid") fails at once, without a name look-up.
    static ServerReply* get(QNetworkAccessManager* manager, const QString& address, const Limits& limits);

    // Ends the request on its way: no finished() follows.
    void abort();
    // Empty when the finished reply is a good one; otherwise why it is not.
    QString failure() const;
    // Whether the body was refused for passing the cap.
    bool tooLarge() const { return m_ended == Ended::Size; }
    // The HTTP status the server answered; 0 without one.
    int httpStatus() const;
    // The whole body of a good reply; read it during finished().
    QByteArray body() const { return m_body; }

signals:
    void finished(ServerReply* reply);

private:
    enum class Ended { No, Malformed, Size, Deadline, NoServer };
    ServerReply(QNetworkAccessManager* manager, const Limits& limits);
    void end(Ended why);
    // Looks at the head once it is there: an encoded body or an announced length past
    // the cap ends the reply before a byte of it is taken.
    void checkHead();
    void take();
    void finish();
    static bool encoded(const QNetworkReply* reply);

    QNetworkReply* m_reply = nullptr;
    Limits m_limits;
    Ended m_ended = Ended::No;
    QByteArray m_body;
    bool m_aborted = false;
    bool m_done = false;
};
