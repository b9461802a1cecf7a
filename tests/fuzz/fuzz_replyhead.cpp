// A vendor server's reply, head and body as they come off the wire, taken through the
// reply door: the bytes wait in one end of a socket pair and the HTTP library reads
// them from the other, as it would from the server. The first byte sets the body's cap.
#include "fuzzkit.h"
#include "serverreply.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_clientEnd = -1;

int takeClientEnd()
{
    const int fd = g_clientEnd;
    g_clientEnd = -1;
    return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // What one socket buffer holds: the whole reply is there before the request starts.
    if (size < 1 || size > 64 * 1024)
        return 0;
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0)
        std::abort();
    const int buffer = 256 * 1024;
    setsockopt(ends[1], SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer);
    size_t written = 0;
    while (written + 1 < size) {
        const ssize_t n = ::send(ends[1], data + 1 + written, size - 1 - written, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        written += size_t(n);
    }
    ::shutdown(ends[1], SHUT_WR);

    g_clientEnd = ends[0];
    ServerReply::setConnector(&takeClientEnd);
    ServerReply::Limits limits;
    limits.maxBytes = qint64(16) << (data[0] % 21);
    limits.stallMs = 5000;
    limits.deadlineMs = 10000;
    QObject owner;
    QEventLoop loop;
    bool ended = false;
    ServerReply* reply = ServerReply::get(&owner, QStringLiteral("http://127.0.0.1/fuzz"), limits);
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
    ServerReply::setConnector(nullptr);
    if (g_clientEnd >= 0)
        ::close(takeClientEnd());
    ::close(ends[1]);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
