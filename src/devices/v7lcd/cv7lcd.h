#pragma once
// Driver of the single-sensor LCD loggers (device type 17): finds the volume, reads
// the 512-byte memory image and fills a recording's identity from it. Decoding the
// samples and the rest of the driver come with the single-sensor LCD driver itself.
#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

struct loggerStruct;
class CMainApp;

class Cv7Lcd : public QObject
{
    Q_OBJECT
public:
    static constexpr int ImageSize = 512;

    explicit Cv7Lcd(QObject* parent = nullptr);

    bool SearchForLogger();
    bool LoadFromLogger(const QString& path);
    void CopyV7Lcd2Log(loggerStruct* log);
    void FillData(loggerStruct* log, bool whole);
    QDateTime ExtractDateTimeFromPdf(const QString& dataFilePath) const;
    QString Serial() const;

    CMainApp* mainApp = nullptr;
    QString loggerFilePath;  // data file on the volume
    QByteArray image;        // memory image, ImageSize bytes after a load
    QByteArray rawData;      // whole data file as read
    QDateTime downloadDateTime;
};
