#pragma once
#include <QObject>

class CMainApp;

// Data-table builder: reads the open recordings and the settings through the
// application object.
class CTable : public QObject
{
    Q_OBJECT
public:
    explicit CTable(QObject* parent = nullptr);

protected:
    CMainApp* mainApp;
};
