#include "ccal.h"

#include "cmainapp.h"

CCal::CCal(QObject* parent) : QObject(parent), mainApp(qobject_cast<CMainApp*>(parent))
{
    if (mainApp)
        mainApp->setting.calNbPoint = 0;
}
