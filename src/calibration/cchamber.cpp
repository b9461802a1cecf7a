#include "cchamber.h"

#include "cmainapp.h"

CChamber::CChamber(QObject* parent) : QObject(parent), mainApp(qobject_cast<CMainApp*>(parent)) {}
