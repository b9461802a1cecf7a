#pragma once
// The configuration tab of the real main window, shown offscreen, with a logger
// driver of the window's application and the recording it shows.
#include "cmainapp.h"
#include "loggerstruct.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QByteArray>
#include <QtEndian>

// A memory image as bytes, and its little-endian fields.
template <class Image>
QByteArray bytes(const Image& im)
{
    return QByteArray(reinterpret_cast<const char*>(&im), int(sizeof im));
}
template <class Image>
qint16 i16At(const Image& im, int offset)
{
    return qFromLittleEndian<qint16>(reinterpret_cast<const uchar*>(&im) + offset);
}
template <class Image>
quint32 u32At(const Image& im, int offset)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(&im) + offset);
}

template <class Driver>
class ConfigTabFixture
{
protected:
    MainWindow* window = nullptr;
    Ui::MainWindow* ui = nullptr;
    Driver* driver = nullptr;
    loggerStruct log;

    // A fresh window and driver, in Celsius, with the tab's groups enabled as while a
    // recording is open.
    void openTab()
    {
        window = new MainWindow;
        ui = window->ui;
        driver = new Driver(window->mainApp);
        log = loggerStruct();
        ui->m_groupBoxConfGeneral->setEnabled(true);
        ui->m_groupBoxConfAlarm->setEnabled(true);
        // What the main window puts into the start-temperature choice.
        ui->m_comboBoxConfStartTemp->clear();
        ui->m_comboBoxConfStartTemp->addItems({">=", "<="});
        setCelsius(true);
    }
    void closeTab()
    {
        delete driver;
        delete window;
    }

    void setCelsius(bool celsius) { window->mainApp->setting.modeCelsius = celsius; }
    void show() { driver->UpdateControls(ui, &log); }
    void readBack() { driver->PopulateLogFromControls(ui, 0); }
};
