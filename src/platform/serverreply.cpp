#include "serverreply.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {
// The network thread reads ahead of this one by at most this much: however late this
// thread takes the bytes, it holds no more than the cap and this, and the peer waits.
constexpr qint64 kReadAhead = 64 * 1024;
}  // namespace

ServerReply::ServerReply(QNetworkAccessManager* manager, const Limits& limits) : QObject(manager), m_limits(limits) {}

ServerReply* ServerReply::get(QNetworkAccessManager* manager, const QString& address, const Limits& limits)
{
    auto* reply = new ServerReply(manager, limits);
    const QUrl url(address, QUrl::TolerantMode);
    if (url.host().endsWith(QLatin1String(".invalid"))) {
        reply->m_ended = Ended::NoServer;
        QTimer::singleShot(0, reply, &ServerReply::finish);
        return reply;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(limits.stallMs);
    // Asked for by name, Qt neither offers gzip or deflate nor inflates what comes.
    request.setRawHeader("Accept-Encoding", "identity");
    reply->m_reply = manager->get(request);
    reply->m_reply->setParent(reply);
    // The bytes are taken as they come, so that the read-ahead buffer frees again.
    reply->m_reply->setReadBufferSize(kReadAhead);
    connect(reply->m_reply, &QNetworkReply::metaDataChanged, reply, &ServerReply::checkHead);
    connect(reply->m_reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > reply->m_limits.maxBytes)
            reply->end(Ended::Size);
    });
    connect(reply->m_reply, &QNetworkReply::readyRead, reply, &ServerReply::take);
    connect(reply->m_reply, &QNetworkReply::finished, reply, &ServerReply::finish);
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [reply] { reply->end(Ended::Deadline); });
    deadline->start(limits.deadlineMs);
    return reply;
}

bool ServerReply::encoded(const QNetworkReply* reply)
{
    for (const QNetworkReply::RawHeaderPair& header : reply->rawHeaderPairs()) {
        if (header.first.compare("Content-Encoding", Qt::CaseInsensitive) != 0)
            continue;
        for (const QByteArray& coding : header.second.split(',')) {
            const QByteArray name = coding.trimmed();
            if (!name.isEmpty() && name.compare("identity", Qt::CaseInsensitive) != 0)
                return true;
        }
    }
    return false;
}

void ServerReply::end(Ended why)
{
    if (m_ended != Ended::No || m_done)
        return;
    m_ended = why;
    m_body.clear();
    if (m_reply && !m_reply->isFinished())
        m_reply->abort();
}

void ServerReply::checkHead()
{
    if (m_ended != Ended::No || !m_reply)
        return;
    if (encoded(m_reply)) {
        end(Ended::Malformed);
        return;
    }
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > m_limits.maxBytes)
        end(Ended::Size);
}

void ServerReply::take()
{
    checkHead();
    if (m_ended != Ended::No)
        return;
    m_body += m_reply->readAll();
    if (m_body.size() > m_limits.maxBytes)
        end(Ended::Size);
}

void ServerReply::abort()
{
    m_aborted = true;
    if (m_reply && !m_reply->isFinished())
        m_reply->abort();
    if (!m_done) {
        m_done = true;
        deleteLater();
    }
}

void ServerReply::finish()
{
    if (m_done)
        return;
    if (m_reply && m_reply->error() == QNetworkReply::NoError)
        take();  // what arrived with the end
    m_done = true;
    if (!m_aborted)
        emit finished(this);
    deleteLater();
}

int ServerReply::httpStatus() const
{
    return m_reply ? m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
}

QString ServerReply::failure() const
{
    switch (m_ended) {
    case Ended::Malformed:
        return tr("the server's reply is malformed (compressed, which was not asked for)");
    case Ended::Size:
        return tr("the server's reply is larger than %1 bytes").arg(m_limits.maxBytes);
    case Ended::Deadline:
        return tr("no complete answer from the server within %1 s").arg((m_limits.deadlineMs + 999) / 1000);
    case Ended::NoServer:
        return tr("no vendor server is set");
    case Ended::No:
        break;
    }
    if (m_reply->error() == QNetworkReply::OperationCanceledError)
        return tr("no answer from the server (time-out)");
    const int status = httpStatus();
    if (status != 0 && (status < 200 || status > 299))
        return tr("the server answered HTTP %1").arg(status);
    if (m_reply->error() != QNetworkReply::NoError)
        return m_reply->errorString();
    return QString();
}
