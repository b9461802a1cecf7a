#include "cproduction.h"

#include "cmainapp.h"

#include <QTimer>

namespace {
const uint32_t kProductionEnabled = 0x00000001;
const int kHoldStep = 920;
}  // namespace

CProduction::CProduction(QObject* parent) : QObject(parent), mainApp(qobject_cast<CMainApp*>(parent))
{
    if (mainApp)
        mainApp->setting.prodStatus &= ~kProductionEnabled;
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &CProduction::Timer);
    timer->start(100);
}

void CProduction::Timer() { Process(0); }

void CProduction::Process(int step)
{
    if (!mainApp || !(mainApp->setting.prodStatus & kProductionEnabled)) {
        currentStep = 0;
        return;
    }
    if (step != 0 && currentStep != kHoldStep)
        currentStep = step;
}
