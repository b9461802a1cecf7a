/*
 * Serves canned HTTP replies on the loopback address and records the requests it gets. The
 * listener queues plain or TLS sockets, and onReadyRead() gathers each socket's bytes until the
 * request head is complete, records the request, then parks the socket if its path is held or
 * passes it to answer(). That picks the reply set for the path and writes it at once or hands the
 * socket to a streaming method. Streams are fed from bytesWritten or a timer, so the thread's
 * event loop has to run. release() sends parked sockets on to answer().
 */
#include "testhttpserver.h"

#include <memory>

#include <QHostAddress>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

// Accepts plain connections, or TLS ones once it has a certificate.
class TestHttpServer::Listener : public QTcpServer
{
public:
    using QTcpServer::QTcpServer;
    QSslCertificate certificate;
    QSslKey key;

protected:
    // The certificate is looked at for each connection, so useTls() affects those that arrive
    // after it.
    void incomingConnection(qintptr handle) override
    {
        if (certificate.isNull()) {
            QTcpServer::incomingConnection(handle);
            return;
        }
        auto* socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(handle)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(certificate);
        socket->setPrivateKey(key);
        // Only starts the handshake, which goes on in the event loop; the socket is queued before
        // it is done, and readyRead follows once decrypted data arrives.
        socket->startServerEncryption();
        addPendingConnection(socket);
    }
};

TestHttpServer::TestHttpServer(QObject* parent) : QObject(parent), m_server(new Listener(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &TestHttpServer::onNewConnection);
}

TestHttpServer::~TestHttpServer() = default;

bool TestHttpServer::start()
{
    // Port 0 lets the system choose a free port, so port() and baseUrl() are of use only after
    // this has succeeded.
    return m_server->listen(QHostAddress::LocalHost, 0);
}

void TestHttpServer::useTls(const QSslCertificate& certificate, const QSslKey& key)
{
    m_server->certificate = certificate;
    m_server->key = key;
}

quint16 TestHttpServer::port() const
{
    return m_server->serverPort();
}

QString TestHttpServer::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(m_server->certificate.isNull() ? "http" : "https").arg(port());
}

void TestHttpServer::setReply(const QByteArray& path, const QByteArray& body, int status)
{
    Canned c;
    c.status = status;
    c.body = body;
    m_replies.insert(path, c);
}

void TestHttpServer::setRawReply(const QByteArray& path, const QByteArray& bytes)
{
    // Raw bytes go out just as given, so they have to hold the status line and headers themselves.
    Canned c;
    c.raw = true;
    c.body = bytes;
    m_replies.insert(path, c);
}

void TestHttpServer::setSilent(const QByteArray& path)
{
    Canned c;
    c.silent = true;
    m_replies.insert(path, c);
}

void TestHttpServer::setTrickle(const QByteArray& path, const QByteArray& body, int intervalMs)
{
    Canned c;
    c.body = body;
    // At least 1, because answer() takes a trickleMs of 0 to mean an ordinary reply.
    c.trickleMs = qMax(1, intervalMs);
    m_replies.insert(path, c);
}

void TestHttpServer::setFlood(const QByteArray& path, qint64 totalBytes)
{
    Canned c;
    c.flood = totalBytes;
    m_replies.insert(path, c);
    // flood() works out what is left from this count, which belongs to the path and not to a
    // connection; setting the flood again starts it afresh.
    m_sent.insert(path, 0);
}

void TestHttpServer::setEncoded(const QByteArray& path, const QByteArray& body, const QByteArray& encoding)
{
    Canned c;
    c.body = body;
    c.encoding = encoding;
    m_replies.insert(path, c);
}

// No head is added when this is sent, so prefix has to begin with one. A negative count repeats
// unit for as long as the client stays connected.
void TestHttpServer::setEndless(const QByteArray& path, const QByteArray& prefix, const QByteArray& unit, qint64 count,
                                const QByteArray& suffix)
{
    Canned c;
    c.endless = true;
    c.body = prefix;
    c.unit = unit;
    c.count = count;
    c.suffix = suffix;
    m_replies.insert(path, c);
    m_sent.insert(path, 0);
}

void TestHttpServer::endless(QTcpSocket* socket, const QByteArray& path, const Canned& reply)
{
    socket->write(reply.body);
    // Pieces of about 64 KiB: a unit of 100 bytes is repeated 65536 / 100 = 655 times. The inner
    // qMax avoids a division by zero for an empty unit, the outer one keeps a very large unit at
    // one repeat.
    const int perPiece = qMax(1, 64 * 1024 / qMax(1, reply.unit.size()));
    // Shared, because connect() stores a copy of feed, and that copy and the direct call below
    // must count down the same number.
    auto left = std::make_shared<qint64>(reply.count);
    // A TLS socket holds what it encrypted apart from what waits to be encrypted.
    auto pending = [socket] {
        const auto* tls = qobject_cast<QSslSocket*>(socket);
        return socket->bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0);
    };
    auto feed = [this, socket, path, reply, perPiece, left, pending] {
        // Stops once 256 KiB wait to be sent, so memory stays bounded with a slow client;
        // bytesWritten calls feed again as the data drains.
        while (socket->state() == QAbstractSocket::ConnectedState && pending() < 256 * 1024) {
            if (*left == 0) {
                socket->write(reply.suffix);
                socket->disconnectFromHost();
                return;
            }
            // With a count of 1000 and 655 per piece, 655 units go out, then 345, and at 0 the
            // suffix follows. A negative count is never lowered, so it never gets there.
            const qint64 n = *left < 0 ? perPiece : qMin<qint64>(*left, perPiece);
            socket->write(reply.unit.repeated(int(n)));
            m_sent[path] += n * reply.unit.size();
            if (*left > 0)
                *left -= n;
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, feed);
    // The first call is made by hand: with an empty prefix no write would have set bytesWritten
    // off.
    feed();
}

void TestHttpServer::trickle(QTcpSocket* socket, const QByteArray& body, int intervalMs)
{
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\n";
    // The full length is announced at the start, so the client knows that more is to come while
    // the bytes arrive one by one.
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
    socket->write(head);
    // A child of the socket, so it stops and goes with it if the client leaves early.
    auto* timer = new QTimer(socket);
    auto next = std::make_shared<int>(0);
    connect(timer, &QTimer::timeout, socket, [socket, timer, body, next] {
        // The tick after the last byte closes: a body of 3 bytes is sent on ticks 1 to 3 and the
        // connection is ended on tick 4.
        if (*next >= body.size()) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(body.mid((*next)++, 1));
    });
    timer->start(intervalMs);
}

void TestHttpServer::flood(QTcpSocket* socket, const QByteArray& path, qint64 total)
{
    // No length is given, so the client learns the end of the body from the closing of the
    // connection.
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nConnection: close\r\n\r\n");
    static const QByteArray chunk(64 * 1024, 'x');
    // Kept at a few chunks ahead of what the client took.
    auto feed = [this, socket, path, total] {
        while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 4 * chunk.size()) {
            // A total of 100000 goes out as 65536 and then 34464 bytes; with 0 left the connection
            // is closed.
            const qint64 left = total - m_sent.value(path);
            if (left <= 0) {
                socket->disconnectFromHost();
                return;
            }
            const QByteArray piece = chunk.left(int(qMin<qint64>(left, chunk.size())));
            socket->write(piece);
            // Counts what was handed to the socket, which can be ahead of what the client has
            // received.
            m_sent[path] += piece.size();
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, feed);
    feed();
}

void TestHttpServer::hold(const QByteArray& path)
{
    // The entry itself, even with an empty list, is what makes the path held.
    m_held.insert(path, {});
}

void TestHttpServer::release(const QByteArray& path)
{
    // take() removes the entry before answering, so requests that come later for this path are no
    // longer parked.
    const QList<QPointer<QTcpSocket>> waiting = m_held.take(path);
    for (const QPointer<QTcpSocket>& socket : waiting) {
        // The pointer turns null when a client left and its socket was deleted during the wait.
        if (socket)
            answer(socket, path);
    }
}

void TestHttpServer::clearReplies()
{
    // Recorded requests and held paths stay; until new replies are set, a request that is answered
    // gets the 404.
    m_replies.clear();
}

bool TestHttpServer::waitForRequests(int count, int ms)
{
    // Runs the event loop while waiting, which lets the server take requests in the same thread.
    // The count includes all requests recorded so far, not just those since the call.
    return QTest::qWaitFor([this, count] { return m_requests.size() >= count; }, ms);
}

void TestHttpServer::onNewConnection()
{
    // One signal may stand for several queued connections, hence the loop.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // The buffer is keyed by the socket's address, so it has to go before the socket does.
            m_pending.remove(socket);
            socket->deleteLater();
        });
    }
}

void TestHttpServer::onReadyRead(QTcpSocket* socket)
{
    QByteArray& data = m_pending[socket];
    data += socket->readAll();
    // A head may arrive in several parts; the blank line marks its end, and until then the bytes
    // stay in m_pending.
    const int end = data.indexOf("\r\n\r\n");
    if (end < 0)
        return;  // the head is not complete yet

    const QList<QByteArray> lines = data.left(end).split('\n');
    data.clear();
    // "GET /a?x=1 HTTP/1.1" gives method GET, target /a?x=1, path /a and query x=1. value() yields
    // an empty text where a part is absent.
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    RecordedRequest request;
    request.method = first.value(0);
    request.target = first.value(1);
    const int q = request.target.indexOf('?');
    request.path = q < 0 ? request.target : request.target.left(q);
    request.query = q < 0 ? QByteArray() : request.target.mid(q + 1);
    for (int i = 1; i < lines.size(); ++i) {
        // Lines without a name before the colon are skipped. Names are stored in lower case, so
        // look-ups must use lower case too.
        const int colon = lines.at(i).indexOf(':');
        if (colon > 0)
            request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    // Recorded before the check for a hold, so that waitForRequests() also sees requests that are
    // still parked.
    m_requests.append(request);
    if (m_held.contains(request.path)) {
        m_held[request.path].append(socket);
        return;
    }
    answer(socket, request.path);
}

void TestHttpServer::answer(QTcpSocket* socket, const QByteArray& path)
{
    // A reply set for the exact path wins over the one for "*", and this 404 is left for when
    // neither exists.
    Canned reply;
    reply.status = 404;
    reply.body = "<html><body><h1>Not Found</h1></body></html>";
    if (m_replies.contains(path))
        reply = m_replies.value(path);
    else if (m_replies.contains("*"))
        reply = m_replies.value("*");
    if (reply.silent)
        return;
    if (reply.trickleMs > 0) {
        trickle(socket, reply.body, reply.trickleMs);
        return;
    }
    if (reply.endless) {
        // The bytes are counted under the key the reply was set with, so a reply found through "*"
        // counts there and not under the requested path.
        endless(socket, m_replies.contains(path) ? path : QByteArray("*"), reply);
        return;
    }
    if (reply.flood > 0) {
        flood(socket, path, reply.flood);
        return;
    }
    if (!reply.encoding.isEmpty()) {
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Encoding: " + reply.encoding +
                      "\r\nConnection: close\r\n\r\n" + reply.body);
        socket->disconnectFromHost();
        return;
    }
    if (reply.raw) {
        socket->write(reply.body);
        socket->disconnectFromHost();
        return;
    }
    const QByteArray reason = reply.status == 200 ? "OK" : reply.status == 404 ? "Not Found" : "Error";
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reason + "\r\n";
    head += "Content-Type: text/plain; charset=utf-8\r\n";
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head + reply.body);
    // Closes only after the bytes still waiting have been written.
    socket->disconnectFromHost();
}
