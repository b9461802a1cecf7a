#pragma once
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class QJsonObject;

class CMainApp;
class ServerReply;
class QUrl;

// Chamber mapping store: corrections of a climatic chamber per level, set point and
// grid position, read from a JSON table file or downloaded.
class CChamber : public QObject
{
    Q_OBJECT
public:
    using Table = QVector<QVector<double>>;
    using Tables = QMap<QString, QMap<int, Table>>;

    explicit CChamber(QObject* parent = nullptr);

    CMainApp* mainApp;
    QString tableFilePath;
    // Size of the mapping grid and levels found in the table file.
    int columns = 10;
    int rows = 24;
    int levelCount = 0;
    Tables tables;
    QObject* networkManager = nullptr;  // the download on its way is its child
    // A downloaded table file larger than this is refused.
    static constexpr qint64 MaxDownloadBytes = 1 << 20;

    void ParseJson(const QString& path);
    bool loadFromJson(const QString& path);
    void downloadAndLoad(const QUrl& url);
    double getCorrection(int level, int setPoint, int row, int col) const;
    QStringList getLevels() const;
    QList<int> getSetPoints(const QString& level) const;
    QStringList getAllSetPoints() const;
    QStringList GetInfo();
    QPair<int, int> getMaxRowsAndColumns() const;
    bool validateArray(const Table& table) const;

signals:
    void downloadFinished(bool success, const QString& error);

private:
    void onDownloadFinished(ServerReply* reply);
    // The tables of a parsed document; levels without a valid table are left out.
    Tables ReadTables(const QJsonObject& root) const;
    // Takes tables read from tableFilePath: the window refreshes and the path is kept.
    void Adopt(const Tables& read);
};
