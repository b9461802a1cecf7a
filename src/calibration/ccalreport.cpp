#include "ccalreport.h"

#include "cmainapp.h"

#include <QTimer>

CCalReport::CCalReport(QObject* parent) : QObject(parent), mainApp(qobject_cast<CMainApp*>(parent))
{
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &CCalReport::Timer);
    timer->start(1000);
}

void CCalReport::Timer() {}
