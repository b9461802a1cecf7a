/*
 * Fetches one HTTP reply through libcurl's multi-socket interface, driven by Qt's event loop
 * instead of a blocking call. get() makes the object and start() sets up the handles and timers;
 * socket notifiers and the library's timer then call drive(), and libcurl passes header lines and
 * body bytes to ReplyFraming through onHeader() and onBody(). The first reason stored in m_ended
 * stands. Both transferEnded() and end() lead to release(), which frees the handles, then to a
 * queued finish(), which emits finished() and schedules the deletion.
 */
#include "serverreply.h"

#include "replyframing.h"

#include <QSocketNotifier>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include <curl/curl.h>

namespace {

// Past the deadline the library gives up by itself too, should this thread's timer be
// late: the transfer never outlives its deadline by more than this.
constexpr int kDeadlineSlackMs = 1000;

CURL* easyOf(void* p)
{
    return static_cast<CURL*>(p);
}
CURLM* multiOf(void* p)
{
    return static_cast<CURLM*>(p);
}

// The static's initialiser runs at the first call alone, even when several threads arrive
// together, so later requests pass straight through.
void initialiseOnce()
{
    static const bool done = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Q_UNUSED(done)
}

// The certificates the process trusts beyond the system's, as PEM: those set on Qt's
// default TLS configuration (which then trusts only them, and so does this request).
QByteArray configuredCertificates()
{
    QByteArray pem;
    for (const QSslCertificate& certificate : QSslConfiguration::defaultConfiguration().caCertificates())
        pem += certificate.toPem();
    return pem;
}

}  // namespace

ServerReply::ServerReply(QObject* owner, const Limits& limits)
    : QObject(owner), m_limits(limits), m_framing(new ReplyFraming(limits.maxBytes))
{
}

// Covers a reply destroyed with its owner in mid-transfer; after an ordinary end release() has run
// already and finds null handles and no watches.
ServerReply::~ServerReply()
{
    release();
}

// Failures known at once also go through finishLater(), so the caller has the pointer and can
// connect to finished() before it is emitted.
ServerReply* ServerReply::get(QObject* owner, const QString& address, const Limits& limits)
{
    auto* reply = new ServerReply(owner, limits);
    const QUrl url(address, QUrl::TolerantMode);
    if (url.host().endsWith(QLatin1String(".invalid"))) {
        reply->m_ended = Ended::NoServer;
        reply->finishLater();
        return reply;
    }
    // toEncoded() gives pure ASCII, so the trip through Latin-1 loses nothing.
    if (!reply->start(QString::fromLatin1(url.toEncoded())))
        reply->finishLater();
    return reply;
}

// On false m_ended is set and the caller must queue finish(); handles made so far stay in the
// members for release() to free.
bool ServerReply::start(const QString& address)
{
    initialiseOnce();
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    m_easy = easy;
    m_multi = multi;
    if (!easy || !multi) {
        m_ended = Ended::Failed;
        return false;
    }
    const QByteArray url = address.toLatin1();
    curl_easy_setopt(easy, CURLOPT_URL, url.constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    // A redirect thus ends as an ordinary reply with its own status: 302 makes failure() report
    // HTTP 302.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A request ended while its name is still being looked up leaves the look-up to
    // finish on its own: releasing the handle must not wait for a name server.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // The body comes as it is: no coding undone, chunked framing included, so that
    // ReplyFraming sees (and bounds) every byte.
    curl_easy_setopt(easy, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    curl_easy_setopt(easy, CURLOPT_HTTP_TRANSFER_DECODING, 0L);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(m_limits.maxBytes));
    // With the default 300000 ms the library's limit is 301000 ms; transferEnded() maps its
    // time-out to Ended::Deadline, the same reason the timer below gives.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(m_limits.deadlineMs) + kDeadlineSlackMs);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    const QByteArray trusted = configuredCertificates();
    // Without configured certificates the option stays unset and libcurl uses its default store.
    // CURL_BLOB_COPY gives it its own copy, as trusted dies with this function.
    if (!trusted.isEmpty()) {
        curl_blob blob{const_cast<char*>(trusted.constData()), size_t(trusted.size()), CURL_BLOB_COPY};
        curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    }
    curl_slist* headers = curl_slist_append(nullptr, "Accept-Encoding: identity");
    // Unlike string options, the list is not copied by libcurl: it must live until the easy handle
    // is cleaned up, so release() frees it afterwards.
    m_headers = headers;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Mozilla/5.0");
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &ServerReply::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &ServerReply::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // libcurl writes its message straight into this member during the transfer, so the sizes must
    // agree.
    static_assert(sizeof m_curlError == CURL_ERROR_SIZE, "the library's error buffer");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_curlError);

    curl_multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, &ServerReply::onSocket);
    curl_multi_setopt(multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi, CURLMOPT_TIMERFUNCTION, &ServerReply::onTimer);
    curl_multi_setopt(multi, CURLMOPT_TIMERDATA, this);

    // The timers must exist before curl_multi_add_handle() below: adding the handle can call
    // onTimer() at once, which uses m_curlTimer. That first time-out is what sets the transfer
    // going through drive().
    m_curlTimer = new QTimer(this);
    m_curlTimer->setSingleShot(true);
    connect(m_curlTimer, &QTimer::timeout, this, [this] { drive(CURL_SOCKET_TIMEOUT, 0); });
    m_stall = new QTimer(this);
    m_stall->setSingleShot(true);
    connect(m_stall, &QTimer::timeout, this, [this] { end(Ended::Stall); });
    m_stall->start(m_limits.stallMs);
    auto* deadline = new QTimer(this);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this] { end(Ended::Deadline); });
    deadline->start(m_limits.deadlineMs);

    // The stall and deadline timers run already, but with m_ended set end() ignores them.
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        m_ended = Ended::Failed;
        return false;
    }
    return true;
}

// Returning anything but the byte count makes libcurl break off the transfer. end() has stored the
// reason by then, so transferEnded() keeps it rather than the library's write error.
size_t ServerReply::onHeader(char* data, size_t size, size_t count, void* self)
{
    auto* reply = static_cast<ServerReply*>(self);
    const size_t bytes = size * count;
    if (reply->m_ended != Ended::No)
        return 0;
    const bool before = reply->m_framing->headDone();
    switch (reply->m_framing->headLine(data, bytes)) {
    case ReplyFraming::Verdict::Go:
        break;
    case ReplyFraming::Verdict::Encoded:
        reply->end(Ended::Encoded);
        return 0;
    case ReplyFraming::Verdict::Size:
        reply->end(Ended::Size);
        return 0;
    case ReplyFraming::Verdict::Framing:
        reply->end(Ended::Framing);
        return 0;
    }
    // Single lines do not restart the stall timer: with the default 30000 ms, a head sent one line
    // every 20 s must still be whole 30 s after start().
    if (!before && reply->m_framing->headDone())
        reply->m_stall->start(reply->m_limits.stallMs);  // the whole head is progress
    return bytes;
}

size_t ServerReply::onBody(char* data, size_t size, size_t count, void* self)
{
    auto* reply = static_cast<ServerReply*>(self);
    const size_t bytes = size * count;
    if (reply->m_ended != Ended::No)
        return 0;
    switch (reply->m_framing->bodyBytes(data, bytes)) {
    case ReplyFraming::Verdict::Go:
        break;
    case ReplyFraming::Verdict::Encoded:
    case ReplyFraming::Verdict::Framing:
        reply->end(Ended::Framing);
        return 0;
    case ReplyFraming::Verdict::Size:
        reply->end(Ended::Size);
        return 0;
    }
    // libcurl may deliver an empty write, which is no progress.
    if (bytes > 0)
        reply->m_stall->start(reply->m_limits.stallMs);
    return bytes;
}

// what is the whole new interest in the socket, not a change to it, so both directions are set
// each time: CURL_POLL_IN also drops a write notifier, and CURL_POLL_REMOVE drops both.
int ServerReply::onSocket(void*, int socket, int what, void* self, void*)
{
    auto* reply = static_cast<ServerReply*>(self);
    Watch& watch = reply->m_watches[socket];
    auto watchFor = [reply, socket](QSocketNotifier*& notifier, QSocketNotifier::Type type, bool wanted) {
        if (!wanted) {
            if (notifier) {
                // This can run inside the notifier's own activated signal, by way of drive(), so
                // it is silenced now and deleted only once the event loop is back.
                notifier->setEnabled(false);
                notifier->deleteLater();
                notifier = nullptr;
            }
            return;
        }
        if (!notifier) {
            notifier = new QSocketNotifier(socket, type, reply);
            const int action = type == QSocketNotifier::Read ? CURL_CSELECT_IN : CURL_CSELECT_OUT;
            connect(notifier, &QSocketNotifier::activated, reply, [reply, socket, action] { reply->drive(socket, action); });
        }
        notifier->setEnabled(true);
    };
    watchFor(watch.read, QSocketNotifier::Read, what == CURL_POLL_IN || what == CURL_POLL_INOUT);
    watchFor(watch.write, QSocketNotifier::Write, what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
    if (what == CURL_POLL_REMOVE)
        reply->m_watches.remove(socket);
    return 0;
}

// libcurl must not be re-entered from this callback, so even 0 ms goes through the timer. A
// negative value cancels it; the upper bound, 86400000 ms, fits QTimer's int.
int ServerReply::onTimer(void*, long ms, void* self)
{
    auto* reply = static_cast<ServerReply*>(self);
    if (ms < 0)
        reply->m_curlTimer->stop();
    else
        reply->m_curlTimer->start(int(qMin<long>(ms, 24L * 3600 * 1000)));
    return 0;
}

void ServerReply::drive(int socket, int action)
{
    if (!m_multi || m_done)
        return;
    int running = 0;
    // While this is set, end() only marks the reason: releasing here would free the handles
    // libcurl is still working with.
    m_inCallback = true;
    curl_multi_socket_action(multiOf(m_multi), curl_socket_t(socket), action, &running);
    m_inCallback = false;
    int left = 0;
    while (CURLMsg* message = m_multi ? curl_multi_info_read(multiOf(m_multi), &left) : nullptr) {
        if (message->msg == CURLMSG_DONE) {
            // The result is copied out first and the loop left at once, because transferEnded()
            // frees the multi handle that owns the message.
            transferEnded(int(message->data.result));
            return;
        }
    }
}

void ServerReply::transferEnded(int code)
{
    long status = 0;
    // Must come before release(), which frees the handle asked; the status is 0 if no response
    // arrived.
    curl_easy_getinfo(easyOf(m_easy), CURLINFO_RESPONSE_CODE, &status);
    m_status = int(status);
    const CURLcode result = CURLcode(code);
    if (m_ended == Ended::No && result != CURLE_OK) {
        if (result == CURLE_FILESIZE_EXCEEDED) {
            m_ended = Ended::Size;
        } else if (result == CURLE_OPERATION_TIMEDOUT) {
            m_ended = Ended::Deadline;
        } else if (result == CURLE_OUT_OF_MEMORY && (!m_framing->headDone() || !m_framing->bodyWhole())) {
            // The library's own bounds: a head line longer than its line buffer (100 KiB),
            // or trailers past its trailer buffer, end there before ReplyFraming sees
            // them whole.
            m_ended = Ended::Framing;
        } else {
            m_ended = Ended::Failed;
            m_error = m_curlError[0] ? QByteArray(m_curlError) : QByteArray(curl_easy_strerror(result));
        }
    }
    // With transfer decoding off libcurl does not follow the chunks, so its success does not prove
    // a chunked body whole; bodyWhole() decides.
    if (m_ended == Ended::No && !m_framing->bodyWhole())
        m_ended = Ended::Framing;
    release();
    finishLater();
}

// Only the first reason counts: a deadline passing after a size refusal changes nothing.
void ServerReply::end(Ended why)
{
    if (m_ended != Ended::No || m_done)
        return;
    m_ended = why;
    m_framing->dropBody();
    // Inside the library's callback the refusal (a short count) ends the transfer, and
    // its end is taken when the library returns.
    if (m_inCallback)
        return;
    release();
    finishLater();
}

// May be called repeatedly, as each handle is nulled once freed. The easy handle leaves the multi
// handle before either is cleaned up. libcurl can still call onSocket() meanwhile, so the watches
// are cleared last.
void ServerReply::release()
{
    if (m_curlTimer)
        m_curlTimer->stop();
    if (m_stall)
        m_stall->stop();
    if (m_multi && m_easy)
        curl_multi_remove_handle(multiOf(m_multi), easyOf(m_easy));
    if (m_easy)
        curl_easy_cleanup(easyOf(m_easy));
    m_easy = nullptr;
    if (m_multi)
        curl_multi_cleanup(multiOf(m_multi));
    m_multi = nullptr;
    curl_slist_free_all(static_cast<curl_slist*>(m_headers));
    m_headers = nullptr;
    for (const Watch& watch : qAsConst(m_watches)) {
        for (QSocketNotifier* notifier : {watch.read, watch.write}) {
            if (notifier) {
                notifier->setEnabled(false);
                notifier->deleteLater();
            }
        }
    }
    m_watches.clear();
}

// Setting m_done here makes a finish() already queued return without emitting.
void ServerReply::abort()
{
    m_aborted = true;
    release();
    if (!m_done) {
        m_done = true;
        deleteLater();
    }
}

void ServerReply::finishLater()
{
    // Queued so that finished() is emitted from the event loop, never from within get(); Qt drops
    // the call if the object is destroyed first.
    QMetaObject::invokeMethod(this, &ServerReply::finish, Qt::QueuedConnection);
}

void ServerReply::finish()
{
    if (m_done)
        return;
    // Set before the signal, so an abort() in a connected slot does not schedule a second
    // deletion.
    m_done = true;
    if (!m_aborted)
        emit finished(this);
    deleteLater();
}

QByteArray ServerReply::body() const
{
    // An error page (HTTP 404 and the like) is no reply body: nothing may take it for one.
    return m_ended == Ended::No && m_status >= 200 && m_status <= 299 ? m_framing->body() : QByteArray();
}

QString ServerReply::failure() const
{
    switch (m_ended) {
    case Ended::Encoded:
        return tr("the server's reply is malformed (compressed, which was not asked for)");
    case Ended::Framing:
        return tr("the server's reply is malformed (a head or chunk line too long, or broken framing)");
    case Ended::Size:
        return tr("the server's reply is larger than %1 bytes").arg(m_limits.maxBytes);
    case Ended::Deadline:
        // Rounds up to whole seconds: 1500 ms gives 2499 / 1000 = 2, and 300000 ms gives 300.
        return tr("no complete answer from the server within %1 s").arg((m_limits.deadlineMs + 999) / 1000);
    case Ended::Stall:
        return tr("no answer from the server (time-out)");
    case Ended::NoServer:
        return tr("no vendor server is set");
    case Ended::Failed:
        // An HTTP error status says more than the library's words, so it goes first; m_error is
        // empty when start() itself failed.
        if (m_status != 0 && (m_status < 200 || m_status > 299))
            return tr("the server answered HTTP %1").arg(m_status);
        return m_error.isEmpty() ? tr("the request could not be started") : QString::fromUtf8(m_error);
    case Ended::No:
        break;
    }
    // The transfer itself was complete here, so the status alone decides: 204 is good, 404 is not.
    if (m_status < 200 || m_status > 299)
        return tr("the server answered HTTP %1").arg(m_status);
    return QString();
}
