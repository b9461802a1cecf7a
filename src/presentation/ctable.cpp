#include "ctable.h"

#include "cmainapp.h"

CTable::CTable(QObject* parent) : QObject(parent), mainApp(qobject_cast<CMainApp*>(parent)) {}

void CTable::FillGraphTableStat(QTableWidget* table, QList<int>* selection)
{
    // No rows yet: the table keeps what it shows.
    Q_UNUSED(table);
    Q_UNUSED(selection);
}
