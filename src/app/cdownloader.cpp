#include "cdownloader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <utility>

namespace {
const char* kEndedProperty = "boundEnded";
const char* kCapProperty = "boundCap";
const char* kDeadlineProperty = "boundDeadline";
const char* kGenerationProperty = "downloaderGeneration";

// What a bounded reply has taken so far: a child of the reply, found by its name.
const char* kTakenName = "boundTaken";
class TakenBytes : public QObject
{
public:
    explicit TakenBytes(QObject* reply) : QObject(reply) { setObjectName(QLatin1String(kTakenName)); }
    QByteArray bytes;
};

// The network thread reads ahead of this one by at most this much: however late this
// thread takes the bytes, it holds no more than the cap and this, and the peer waits.
constexpr qint64 kReadAhead = 64 * 1024;
}  // namespace

CDownloader::CDownloader(QObject* parent) : QObject(parent), manager(new QNetworkAccessManager(this))
{
    connect(manager, &QNetworkAccessManager::finished, this, &CDownloader::Read);
}

QNetworkRequest CDownloader::ServerRequest(const QString& address, int timeoutMs)
{
    QNetworkRequest request(QUrl(address, QUrl::TolerantMode));
    request.setTransferTimeout(timeoutMs);
    return request;
}

namespace {

void endReply(QNetworkReply* reply, const char* why)
{
    if (reply->isFinished() || reply->property(kEndedProperty).isValid())
        return;
    reply->setProperty(kEndedProperty, QByteArray(why));
    reply->abort();
}

}  // namespace

void CDownloader::Cap(QNetworkReply* reply, qint64 maxBytes)
{
    reply->setProperty(kCapProperty, maxBytes);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > maxBytes)
            endReply(reply, "size");
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64) {
        if (received > maxBytes)
            endReply(reply, "size");
    });
    // The bytes are taken as they come, so that the read-ahead buffer frees again.
    reply->setReadBufferSize(kReadAhead);
    auto* taken = new TakenBytes(reply);
    QObject::connect(reply, &QNetworkReply::readyRead, taken, [reply, taken, maxBytes] {
        taken->bytes += reply->readAll();
        if (taken->bytes.size() > maxBytes) {
            taken->bytes = QByteArray();
            endReply(reply, "size");
        }
    });
}

void CDownloader::Bound(QNetworkReply* reply, qint64 maxBytes, int deadlineMs)
{
    Cap(reply, maxBytes);
    reply->setProperty(kDeadlineProperty, deadlineMs);
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [reply] { endReply(reply, "deadline"); });
    deadline->start(deadlineMs);
}

bool CDownloader::TooLarge(QNetworkReply* reply) { return reply->property(kEndedProperty).toByteArray() == "size"; }

QByteArray CDownloader::Body(QNetworkReply* reply)
{
    // Named so by Bound alone (the class has no meta-object of its own to cast by).
    auto* taken = static_cast<TakenBytes*>(
        reply->findChild<QObject*>(QLatin1String(kTakenName), Qt::FindDirectChildrenOnly));
    return taken ? std::exchange(taken->bytes, QByteArray()) + reply->readAll() : reply->readAll();
}

QString CDownloader::ReplyFailure(QNetworkReply* reply)
{
    const QByteArray ended = reply->property(kEndedProperty).toByteArray();
    if (ended == "size")
        return tr("the server's reply is larger than %1 bytes").arg(reply->property(kCapProperty).toLongLong());
    if (ended == "deadline")
        return tr("no complete answer from the server within %1 s")
            .arg((reply->property(kDeadlineProperty).toInt() + 999) / 1000);
    if (reply->error() == QNetworkReply::OperationCanceledError)
        return tr("no answer from the server (time-out)");
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 0 && (status < 200 || status > 299))
        return tr("the server answered HTTP %1").arg(status);
    if (reply->error() != QNetworkReply::NoError)
        return reply->errorString();
    return QString();
}

bool CDownloader::NoServer(const QString& address)
{
    return QUrl(address, QUrl::TolerantMode).host().endsWith(QLatin1String(".invalid"));
}

void CDownloader::MakeRequest(const QString& address)
{
    const int asked = generation;
    if (NoServer(address)) {
        QTimer::singleShot(0, this, [this, asked] {
            if (asked == generation)
                emit DownloadFailed(tr("no vendor server is set"));
        });
        return;
    }
    QNetworkReply* reply = manager->get(ServerRequest(address, timeoutMs));
    reply->setProperty(kGenerationProperty, asked);
    Bound(reply, maxBytes, deadlineMs);
}

void CDownloader::Cancel()
{
    ++generation;
    for (QNetworkReply* reply : manager->findChildren<QNetworkReply*>())
        if (!reply->isFinished())
            reply->abort();
}

void CDownloader::Read(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply->property(kGenerationProperty).toInt() != generation)
        return;
    QString failure = ReplyFailure(reply);
    const QByteArray body = failure.isEmpty() ? Body(reply) : QByteArray();
    if (failure.isEmpty() && body.isEmpty())
        failure = tr("the server sent an empty file");
    if (!failure.isEmpty()) {
        emit DownloadFailed(failure);
        return;
    }
    buffer = body;
    emit DataReadyRead(&buffer);
}
