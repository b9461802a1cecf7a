// A vendor server's reply, head and body as they come off the wire, taken through the
// reply door: the request goes to a listener of this program on 127.0.0.1, which takes
// the connection and sends the bytes, as the server would. The first byte sets the
// body's cap.
#include "fuzzkit.h"
#include "serverreply.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>

#include <arpa/inet.h>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The listener, made once: non-blocking, its send buffer (handed to each connection)
// large enough to hold a whole input.
int listener(quint16* port)
{
    static int fd = -1;
    static quint16 bound = 0;
    if (fd < 0) {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const int buffer = 256 * 1024;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd < 0 || setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer) != 0 ||
            ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0 ||
            getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            std::abort();
        bound = ntohs(address.sin_port);
    }
    *port = bound;
    return fd;
}

// Sends the whole reply on a connection just taken, then ends the server's side.
void serve(int connection, const uint8_t* data, size_t size)
{
    const int flags = fcntl(connection, F_GETFL);
    fcntl(connection, F_SETFL, flags & ~O_NONBLOCK);
    size_t written = 0;
    while (written < size) {
        const ssize_t n = ::send(connection, data + written, size - written, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        written += size_t(n);
    }
    ::shutdown(connection, SHUT_WR);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // What one socket buffer holds: the whole reply goes out as soon as the request comes.
    if (size < 1 || size > 64 * 1024)
        return 0;
    quint16 port = 0;
    const int listening = listener(&port);
    QList<int> connections;
    QSocketNotifier incoming(listening, QSocketNotifier::Read);
    QObject::connect(&incoming, &QSocketNotifier::activated, [&] {
        const int connection = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            return;
        connections << connection;
        serve(connection, data + 1, size - 1);
    });

    ServerReply::Limits limits;
    limits.maxBytes = qint64(16) << (data[0] % 21);
    limits.stallMs = 5000;
    limits.deadlineMs = 10000;
    QObject owner;
    QEventLoop loop;
    bool ended = false;
    ServerReply* reply = ServerReply::get(&owner, QStringLiteral("http://127.0.0.1:%1/fuzz").arg(port), limits);
    QObject::connect(reply, &ServerReply::finished, &loop, [&](ServerReply* r) {
        ended = true;
        const QByteArray body = r->body();
        // A good reply holds no more than its cap, a failed one nothing.
        if (body.size() > limits.maxBytes || (!r->failure().isEmpty() && !body.isEmpty()))
            std::abort();
        loop.quit();
    });
    if (!ended)
        loop.exec();
    // The request reached the listener once: an input that never got to the door
    // would test nothing.
    if (connections.size() != 1)
        std::abort();
    for (int connection : qAsConst(connections))
        ::close(connection);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
