#pragma once
// A real HTTP server on 127.0.0.1 for tests that talk to the vendor server: serves
// canned replies by path and records every request it receives.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

class QTcpServer;
class QTcpSocket;

struct RecordedRequest
{
    QByteArray method;
    QByteArray target;  // path and query exactly as sent
    QByteArray path;    // target up to "?"
    QByteArray query;   // after "?", still percent-encoded
    QHash<QByteArray, QByteArray> headers;  // lower-case names
};

class TestHttpServer : public QObject
{
    Q_OBJECT
public:
    explicit TestHttpServer(QObject* parent = nullptr);
    ~TestHttpServer() override;

    // Listens on 127.0.0.1 on a free port.
    bool start();
    // Speaks TLS with this certificate and key on every connection accepted from now on.
    void useTls(const QSslCertificate& certificate, const QSslKey& key);
    quint16 port() const;
    // "http://127.0.0.1:<port>" ("https://" with TLS), the value to put in BRELVANA_SERVER.
    QString baseUrl() const;

    // Canned reply for a path (query ignored); a later call replaces it. The path "*"
    // answers every path without a reply of its own; other paths get 404 with a
    // "Not Found" page.
    void setReply(const QByteArray& path, const QByteArray& body, int status = 200);
    // These bytes are sent as they are, no HTTP head added, and the connection closed:
    // a reply cut short, with a wrong length, or no HTTP at all.
    void setRawReply(const QByteArray& path, const QByteArray& bytes);
    // Requests for this path are read and recorded but never answered.
    void setSilent(const QByteArray& path);
    // Requests for this path are recorded and wait, unanswered, until release(path)
    // answers them with the path's reply as it is then: a reply that arrives late.
    void hold(const QByteArray& path);
    // The body sent one byte every intervalMs after a head that announces its length:
    // a reply that never stalls long enough for a transfer time-out.
    void setTrickle(const QByteArray& path, const QByteArray& body, int intervalMs);
    // A body of totalBytes with no length announced, sent as fast as the client takes
    // it, until the client closes or all is sent; sentBytes(path) says how much went.
    void setFlood(const QByteArray& path, qint64 totalBytes);
    // The body sent with this Content-Encoding, as it is, with no length announced (the
    // connection's end closes it): a compressed reply, or a bomb.
    void setEncoded(const QByteArray& path, const QByteArray& body, const QByteArray& encoding);
    // Sends prefix, then unit count times (-1: without end), then suffix, and closes:
    // each piece only as the client takes the one before, so the server holds a few
    // hundred KiB at most however long it goes on. A head or chunk line without end,
    // or a million header lines. sentBytes(path) counts what went (under "*" for "*").
    void setEndless(const QByteArray& path, const QByteArray& prefix, const QByteArray& unit, qint64 count = -1,
                    const QByteArray& suffix = QByteArray());
    qint64 sentBytes(const QByteArray& path) const { return m_sent.value(path); }
    void release(const QByteArray& path);
    void clearReplies();

    QList<RecordedRequest> requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    // Runs the event loop until at least count requests arrived; false on time-out.
    bool waitForRequests(int count, int ms = 30000);

private:
    struct Canned
    {
        int status = 200;
        QByteArray body;
        bool silent = false;
        bool raw = false;
        int trickleMs = 0;
        qint64 flood = 0;
        QByteArray encoding;
        bool endless = false;
        QByteArray unit;
        qint64 count = -1;
        QByteArray suffix;
    };
    void endless(QTcpSocket* socket, const QByteArray& path, const Canned& reply);
    void trickle(QTcpSocket* socket, const QByteArray& body, int intervalMs);
    void flood(QTcpSocket* socket, const QByteArray& path, qint64 total);
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const QByteArray& path);

    class Listener;
    Listener* m_server;
    QHash<QByteArray, Canned> m_replies;
    QHash<QTcpSocket*, QByteArray> m_pending;
    QList<RecordedRequest> m_requests;
    QHash<QByteArray, QList<QPointer<QTcpSocket>>> m_held;
    QHash<QByteArray, qint64> m_sent;
};
