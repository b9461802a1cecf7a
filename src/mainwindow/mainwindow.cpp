#include "mainwindow.h"

#include "cmainapp.h"
#include "ui_mainwindow.h"

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    mainApp = new CMainApp(this);
}

MainWindow::~MainWindow()
{
    delete mainApp;
    mainApp = nullptr;
    delete ui;
}
