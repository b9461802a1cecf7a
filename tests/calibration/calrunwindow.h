#pragma once
// The main window over a calibration run laid out by the volume tool: the report's
// recordings folder, its certificate folder and the temperature reference set, the
// vendor server a real HTTP server, the status bar's messages kept in order.
#include "brelvanatest.h"
#include "calibrationrun.h"
#include "ccalreport.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "eventwaits.h"
#include "mainwindow.h"
#include "testhttpserver.h"
#include "ui_mainwindow.h"
#include "../mainwindow/quietwindow.h"

#include <QDir>
#include <QStatusBar>
#include <QTimer>

struct CalRunWindow
{
    MainWindow* window = nullptr;
    CMainApp* app = nullptr;
    Ui::MainWindow* ui = nullptr;
    QString folder;
    QString pdfFolder;
    CalibrationRun::Params run;
    QStringList messages;

    // Lays out the run and opens the window; the report is still off.
    bool open(TestHttpServer& server)
    {
        qputenv("BRELVANA_SERVER", server.baseUrl().toLatin1());
        server.clearReplies();
        folder = testkit::root() + "/run";
        pdfFolder = testkit::root() + "/certificates";
        QDir(folder).removeRecursively();
        QDir(pdfFolder).removeRecursively();
        if (!QDir().mkpath(pdfFolder) || CalibrationRun::write(folder, run).size() != run.loggers)
            return false;
        window = new MainWindow;
        app = window->App();
        ui = window->Form();
        quietWindow(window);
        // The test steps the automatic sequence itself.
        app->calReport->findChild<QTimer*>()->stop();
        app->userAdmin->loggedUser = 0;
        app->calReport->SetDefault();
        app->setting.calRepAutoSync = false;
        app->setting.calRepLoggerPath = folder;
        app->setting.calRepPdfPath = pdfFolder;
        app->setting.calRepRefFile = folder + "/" + run.temperatureRef;
        app->setting.calRepRefFileHum.clear();
        messages.clear();
        QObject::connect(window->statusBar(), &QStatusBar::messageChanged, window, [this](const QString& m) {
            if (!m.isEmpty())
                messages << m;
        });
        // The update check of the start answered before the test's own requests.
        return QTest::qWaitFor([this] { return testkit::repliesHandled(app); }, 30000);
    }

    void close()
    {
        delete window;
        window = nullptr;
        qunsetenv("BRELVANA_SERVER");
    }

    // The Enable box as the user clicks it, then the window's ticks that follow.
    void enable(bool on)
    {
        ui->m_checkBoxCalReportEnable->setChecked(on);
        QMetaObject::invokeMethod(ui->m_checkBoxCalReportEnable, "clicked", Q_ARG(bool, on));
        for (int k = 0; k < 3; ++k)
            window->Timer();
    }

    bool said(const QString& part) const
    {
        for (const QString& m : messages)
            if (m.contains(part))
                return true;
        return false;
    }
};
