#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// Fetches one address with an HTTP GET and hands the whole body to its owner. Every
// request ends in exactly one signal: DataReadyRead for a complete good reply,
// DownloadFailed for a network error, an HTTP error status, an empty body, a time-out,
// a reply past its size cap or past its deadline. Cancel() ends every request on its
// way with no signal at all.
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

    // The GET request every vendor-server exchange uses: TLS verification stays on
    // (nothing here relaxes it) and a transfer that stalls ends after timeoutMs.
    static QNetworkRequest ServerRequest(const QString& address, int timeoutMs);
    // Aborts the reply once more than maxBytes arrived (or its header announces more),
    // counted as the bytes come; the network thread reads only a little ahead of them.
    static void Cap(QNetworkReply* reply, qint64 maxBytes);
    // Cap, and aborts the reply once deadlineMs passed since the request, however the
    // bytes trickle; ReplyFailure then says which.
    static void Bound(QNetworkReply* reply, qint64 maxBytes, int deadlineMs);
    // Whether Cap ended the reply.
    static bool TooLarge(QNetworkReply* reply);
    // The whole body of a finished reply, capped or not.
    static QByteArray Body(QNetworkReply* reply);
    // True for the placeholder address of a build without a vendor server (".invalid").
    static bool NoServer(const QString& address);
    // Empty when the finished reply is a good one; otherwise why it is not.
    static QString ReplyFailure(QNetworkReply* reply);

signals:
    // The pointer designates the downloader's own buffer; read it during the call.
    void DataReadyRead(QByteArray* data);
    void DownloadFailed(const QString& reason);

public slots:
    void Read(QNetworkReply* reply);

private:
    QByteArray buffer;
    QNetworkAccessManager* manager;
    int timeoutMs = 30000;
    qint64 maxBytes = 16 * 1024 * 1024;
    int deadlineMs = 300000;
    // Requests of an earlier generation were cancelled.
    int generation = 0;
};
