#pragma once
#include <QObject>

class CMainApp;

// Calibration regression helper.
class CCal : public QObject
{
    Q_OBJECT
public:
    explicit CCal(QObject* parent = nullptr);

protected:
    CMainApp* mainApp;
};
