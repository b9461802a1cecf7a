/*
 * Starts a ServerReply for each address and turns its outcome into one of two signals, failure
 * text or body.
 */
#include "cdownloader.h"

#include "serverreply.h"

CDownloader::CDownloader(QObject* parent) : QObject(parent), manager(new QObject(this)) {}

void CDownloader::MakeRequest(const QString& address)
{
    // Filled per request, so later setter calls affect only later requests.
    ServerReply::Limits limits;
    limits.maxBytes = maxBytes;
    limits.stallMs = timeoutMs;
    limits.deadlineMs = deadlineMs;
    ServerReply* reply = ServerReply::get(manager, address, limits);
    connect(reply, &ServerReply::finished, this, &CDownloader::Read);
}

void CDownloader::Cancel()
{
    for (ServerReply* reply : manager->findChildren<ServerReply*>(QString(), Qt::FindDirectChildrenOnly))
        reply->abort();
}

void CDownloader::Read(ServerReply* reply)
{
    QString failure = reply->failure();
    // A failure already reported keeps its own text.
    if (failure.isEmpty() && reply->body().isEmpty())
        failure = tr("the server sent an empty file");
    if (!failure.isEmpty()) {
        emit DownloadFailed(failure);
        return;
    }
    // The next good reply overwrites this, even for a different address.
    buffer = reply->body();
    emit DataReadyRead(&buffer);
}
