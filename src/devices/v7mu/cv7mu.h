#pragma once
// Driver of the multi-use loggers (device type 16): finds the volume, reads the
// 784-byte memory image and fills a recording's identity from it. Decoding the
// samples and the rest of the driver come with the multi-use driver itself.
#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

struct loggerStruct;
class CMainApp;

class Cv7Mu : public QObject
{
    Q_OBJECT
public:
    static constexpr int ImageSize = 784;
    // Alarm word of the temperature channel; bit 5: the logger carries a statement of accuracy.
    static constexpr int TempAlarmOffset = 118;
    static constexpr quint16 AlarmStatementOfAccuracy = 0x0020;

    explicit Cv7Mu(QObject* parent = nullptr);

    bool SearchForLogger();
    bool LoadFromLogger(const QString& path);
    void CopyV7Mu2Log(loggerStruct* log);
    void FillData(loggerStruct* log, bool fromStart);
    QDateTime ExtractDateTimeFromPdf(const QString& dataFilePath) const;
    QString Serial() const;
    quint16 TempAlarm() const;

    CMainApp* mainApp = nullptr;
    QString loggerFilePath;  // data file on the volume
    QByteArray image;        // memory image, ImageSize bytes after a load
    QByteArray rawData;      // whole data file as read
    QDateTime downloadDateTime;
};
