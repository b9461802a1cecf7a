#include "ctable.h"

#include "cmainapp.h"

CTable::CTable(QObject* parent) : QObject(parent), mainApp(qobject_cast<CMainApp*>(parent)) {}
