#include "mainwindow.h"

#include "cfile.h"
#include "cmainapp.h"
#include "csettings.h"
#include "cuseradmin.h"
#include "cv7lcdmu.h"
#include "ui_mainwindow.h"

#include <QCheckBox>
#include <QListWidget>
#include <QStatusBar>

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    mainApp = new CMainApp(this);
    // Replies of the vendor server are reported in the status bar.
    connect(mainApp, &CMainApp::ServerMessage, this, &MainWindow::ShowMessage);
    connect(mainApp, &CMainApp::CalibrationTableChanged, this, &MainWindow::UpdateCalTable);
    connect(mainApp, &CMainApp::CalibrationFileHandled, this, [this] {
        if (IsCalReportEnable())
            RefreshCurrentPlot();
    });
    ApplyFactoryDefaultsIfNeeded();
    RunLogin();
}

MainWindow::~MainWindow()
{
    delete mainApp;
    mainApp = nullptr;
    delete ui;
}

void MainWindow::ApplyFactoryDefaultsIfNeeded()
{
    settingStruct& s = mainApp->setting;
    auto isBlack = [](const QColor& c) { return c.red() == 0 && c.green() == 0 && c.blue() == 0; };
    // A first run has no stored version; black on black is no usable graph either.
    for (int pass = 0; pass < 2; ++pass) {
        const bool needed = pass == 0 ? s.appVersion.isEmpty() : (isBlack(s.curveColor) && isBlack(s.backgroundColor));
        if (!needed)
            continue;
        CSettings dialog(this, &s, nullptr);
        dialog.SetAllDefault();
        mainApp->file->SaveSetting(&s);
        dialog.close();
    }
}

void MainWindow::SetArg(const QString& path) { argPath = path; }

void MainWindow::SetTextCalInfo(const QString& line)
{
    // The list belongs to the calibration tab; without it there is nothing to show.
    QListWidget* list = findChild<QListWidget*>(QStringLiteral("m_listWidgetCalInfo"));
    if (!list)
        return;
    if (line.isEmpty())
        list->clear();
    else
        list->addItem(line);
}

void MainWindow::UpdateCalTable()
{
    // The calibration tab draws its points table itself; nothing else to refresh here.
}

// ---- requests of the logger poll and what it calls ----

void MainWindow::ReadCmd()
{
    const int index = mainApp->currentLogger;
    if (index < 0 || index >= mainApp->loggerList.size())
        return;
    const loggerStruct& rec = mainApp->loggerList.at(index);
    if (rec.loggerType == LoggerTypeV7LcdMu && rec.m_v7LcdMu)
        rec.m_v7LcdMu->ReadLoggerCMD(rec.strPath);
}

void MainWindow::AddStrInAuditTrail(const QString& message) { mainApp->userAdmin->AddMessageInAuditTrail(message); }

// The tree, controls, graph and data table are rebuilt by the main window's refresh.
void MainWindow::UpdateControls() {}

void MainWindow::RefreshCurrentPlot() {}

void MainWindow::RefreshTable(int index, bool force)
{
    Q_UNUSED(index);
    Q_UNUSED(force);
}

void MainWindow::ShowMessage(const QString& text, int seconds) { statusBar()->showMessage(text, seconds * 1000); }

bool MainWindow::IsCalReportEnable() const { return ui->m_checkBoxCalReportEnable->isChecked(); }

bool MainWindow::GetStatementOfAccuracyCheckBox() const { return ui->m_checkBoxConfStatementOfAccuracy->isChecked(); }

void MainWindow::RunLogin()
{
    mainApp->userAdmin->loggedUser = 0;
    mainApp->userAdmin->UpdateTimeOut();
}
