#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>

class ServerReply;

// Fetches one address with an HTTP GET and hands the whole body to its owner. Every
// request ends in exactly one signal: DataReadyRead for a complete good reply,
// DownloadFailed for a network error, an HTTP error status, an empty body, a time-out,
// a malformed (encoded) reply, a reply past its size cap or past its deadline. Cancel()
// ends every request on its way with no signal at all.
class CDownloader : public QObject
{
    Q_OBJECT
public:
    explicit CDownloader(QObject* parent = nullptr);

    void MakeRequest(const QString& address);
    // Time allowed without progress before a transfer is given up (milliseconds).
    void setTimeout(int ms) { timeoutMs = ms; }
    int timeout() const { return timeoutMs; }
    // The largest reply taken (bytes) and the time a whole request may take (ms).
    void setLimits(qint64 bytes, int deadline)
    {
        maxBytes = bytes;
        deadlineMs = deadline;
    }
    // Aborts the requests on their way; their replies are dropped unsignalled.
    void Cancel();

signals:
    // The pointer designates the downloader's own buffer; read it during the call.
    void DataReadyRead(QByteArray* data);
    void DownloadFailed(const QString& reason);

private:
    void Read(ServerReply* reply);

    QByteArray buffer;
    QObject* manager;  // the requests on their way are its children
    int timeoutMs = 30000;
    qint64 maxBytes = 16 * 1024 * 1024;
    int deadlineMs = 300000;
};
