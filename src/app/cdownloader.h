#pragma once
#include <QByteArray>
#include <QObject>

// Web download helper; hands every finished body to its receiver.
class CDownloader : public QObject
{
    Q_OBJECT
public:
    explicit CDownloader(QObject* parent = nullptr);

signals:
    void DataReadyRead(QByteArray* data);
};
