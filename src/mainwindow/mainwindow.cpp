#include "mainwindow.h"

#include "cfile.h"
#include "cmainapp.h"
#include "csettings.h"
#include "ui_mainwindow.h"

#include <QListWidget>

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    mainApp = new CMainApp(this);
    ApplyFactoryDefaultsIfNeeded();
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
