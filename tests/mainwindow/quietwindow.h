#pragma once

#include "boxvolume.h"
#include "brelvanatest.h"
#include "cfile.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "imagetext.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QFile>
#include <QTimer>

// The window's and the application's timers stopped, so a test drives every tick itself.
inline void stopTimers(MainWindow *window)
{
    CMainApp *app = window->App();
    app->timer1Sec->stop();
    window->Dispatcher()->stop();
    window->SecondTimer()->stop();
}

// Settings of a quiet window: no start-up automations, production off, no automatic
// upgrade and no login countdown.
inline void quietSettings(CMainApp *app)
{
    app->setting.automtion = 0;
    app->setting.prodStatus = 0;
    app->setting.flagAutoUpgradeDisable = true;
    app->userAdmin->countdownSeconds = 0;
}

// A window whose timers stay still and whose start-up automations are off, so a
// test drives every tick itself.
inline void quietWindow(MainWindow *window)
{
    CMainApp *app = window->App();
    stopTimers(window);
    quietSettings(app);
}

// A logger with four readings where the poll looks; models ending "H" record humidity too.
inline QString layOutSampleLogger(const QString& serial, const QString& model = "v7LcdMuH",
                                  const QString& label = "v7LcdMu")
{
    LoggerVolume::Params p;
    p.label = label;
    p.model = model;
    p.serial = serial;
    p.temperatures = {20.5, 21.0, 21.5, 22.0};
    p.humidities = {40.0, 41.0, 42.0, 43.0};
    return LoggerVolume::layOut(testkit::volumes(), p);
}

// A box logger with three readings inside and out.
inline BoxVolume::Params sampleBox(const QString& serial)
{
    BoxVolume::Params p;
    p.serial = serial;
    p.internal = {4.0, 4.5, 5.0};
    p.external = {-18.0, -18.5, -19.0};
    return p;
}

// A box logger's volume whose image holds a logger password.
inline QString layOutProtectedBox(const QString& serial, const QString& password)
{
    const BoxVolume::Params p = sampleBox(serial);
    kPodImage image = BoxVolume::image(p);
    WriteImageText(image.strPassword, CMainApp::EncodePassword(password));
    const QString path = BoxVolume::layOut(testkit::volumes(), p);
    QFile file(path);
    const QByteArray bytes = BoxVolume::dataFile(image, p);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// A quiet main window over an empty folder of volumes, for a test class to open in
// init() and close in cleanup().
class QuietWindowFixture
{
protected:
    MainWindow *window = nullptr;
    CMainApp *app = nullptr;
    Ui::MainWindow *ui = nullptr;

    // The window alone, its timers stopped; the rest as the settings store has it.
    void openWindow()
    {
        window = new MainWindow;
        app = window->App();
        ui = window->Form();
        stopTimers(window);
    }
    // A quiet window whose dispatcher runs as in the program; the one-second timers
    // stay still, so that the test says when the poll runs.
    void openDispatchingWindow()
    {
        testkit::clearVolumes();
        window = new MainWindow;
        app = window->App();
        ui = window->Form();
        app->timer1Sec->stop();
        window->SecondTimer()->stop();
        quietSettings(app);
    }
    void openQuietWindow()
    {
        testkit::clearVolumes();
        openWindow();
        quietWindow(window);
    }
    void closeWindow()
    {
        delete window;
        window = nullptr;
    }
    // The settings record as the store holds it.
    settingStruct stored()
    {
        settingStruct s;
        app->file->LoadSetting(&s);
        return s;
    }
    // One poll tick, then one tick of the window's deferred work.
    void tick()
    {
        app->Timer1Sec();
        window->Timer();
    }
};
