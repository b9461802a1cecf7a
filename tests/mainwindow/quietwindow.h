#pragma once

#include "cmainapp.h"
#include "cuseradmin.h"
#include "mainwindow.h"

#include <QTimer>

// A window whose timers stay still and whose start-up automations are off, so a
// test drives every tick itself.
inline void quietWindow(MainWindow *window)
{
    CMainApp *app = window->mainApp;
    app->timer->stop();
    app->timer1Sec->stop();
    window->m_timer->stop();
    window->m_timer1s->stop();
    app->setting.automtion = 0;
    app->setting.prodStatus = 0;
    app->setting.flagAutoUpgradeDisable = true;
    app->userAdmin->countdownSeconds = 0;
}
