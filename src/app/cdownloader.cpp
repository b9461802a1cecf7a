#include "cdownloader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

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

QString CDownloader::ReplyFailure(QNetworkReply* reply)
{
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
    if (NoServer(address)) {
        QTimer::singleShot(0, this, [this] { emit DownloadFailed(tr("no vendor server is set")); });
        return;
    }
    manager->get(ServerRequest(address, timeoutMs));
}

void CDownloader::Read(QNetworkReply* reply)
{
    reply->deleteLater();
    QString failure = ReplyFailure(reply);
    const QByteArray body = failure.isEmpty() ? reply->readAll() : QByteArray();
    if (failure.isEmpty() && body.isEmpty())
        failure = tr("the server sent an empty file");
    if (!failure.isEmpty()) {
        emit DownloadFailed(failure);
        return;
    }
    buffer = body;
    emit DataReadyRead(&buffer);
}
