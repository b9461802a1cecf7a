#include "ccalreport.h"

#include "cmainapp.h"

#include <QTimer>

CCalReport::CCalReport(QObject* parent) : QObject(parent), mainApp(qobject_cast<CMainApp*>(parent))
{
    for (int k = 0; k < 32; ++k) {
        calAreaEnable.append(true);
        calAreaHumEnable.append(true);
    }
    timer = new QTimer(this);
    // On the whole second, with the program's other one-second timers: one wake-up.
    timer->setTimerType(Qt::VeryCoarseTimer);
    connect(timer, &QTimer::timeout, this, &CCalReport::Timer);
    timer->start(1000);
}

// Steps of the main window's redraws: the report engine fills them in.
void CCalReport::AdjustRefFromChamberMapping() {}
