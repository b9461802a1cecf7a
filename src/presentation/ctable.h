#pragma once
#include <QList>
#include <QObject>

class CMainApp;
class QTableWidget;

// Data-table builder: reads the open recordings and the settings through the
// application object.
class CTable : public QObject
{
    Q_OBJECT
public:
    explicit CTable(QObject* parent = nullptr);
    // Statistics table beside the graph, one row per selected recording.
    void FillGraphTableStat(QTableWidget* table, QList<int>* selection);

protected:
    CMainApp* mainApp;
};
