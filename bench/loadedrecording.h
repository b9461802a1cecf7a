#pragma once
// A multi-sensor LCD logger's data file decoded as a download decodes it, into the
// window's list of recordings.
#include "cmainapp.h"
#include "cv7lcdmu.h"

#include <QString>

inline void DecodeV7LcdMuInto(CMainApp* app, const QString& path)
{
    auto* driver = new Cv7LcdMu(app);
    driver->LoadFromLogger(path);
    loggerStruct log;
    driver->CopyV7Lcd2Log(&log);
    log.m_v7LcdMu = driver;
    driver->FillData(&log, false);
    app->loggerList << log;
}
