#pragma once
// Driver of the box loggers (device type 33): finds the volume, reads the 796-byte
// memory image, fills a recording's identity from it and asks the vendor server for
// the sensor's calibration coefficients when they are missing or overdue. Decoding
// the samples and the rest of the driver come with the box driver itself.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>

struct loggerStruct;
class CMainApp;

class CkPod : public QObject
{
    Q_OBJECT
public:
    static constexpr int ImageSize = 796;

    explicit CkPod(QObject* parent = nullptr);

    bool SearchForLogger();
    bool LoadFromLogger(const QString& path);
    void CopyKPod2Log(loggerStruct* log);
    void FillData(loggerStruct* log, bool whole);
    // Sends the coefficient request when the sensor has no calibration points or its
    // due date has passed (an unset due date counts as passed). The record is not used.
    void CheckAndDownloadCalibrationFile(loggerStruct* log);
    QString Serial() const;
    // The sensor identifier as the server names its file: "%08X%08X".
    QString SensorIdText() const;
    QDate CalibrationDue() const;

    CMainApp* mainApp = nullptr;
    QString loggerFilePath;  // data file on the volume
    QByteArray image;        // memory image, ImageSize bytes after a load
    QByteArray rawData;      // whole data file as read
    QDateTime downloadDateTime;
};
