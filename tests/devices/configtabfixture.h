#pragma once
// The configuration tab of the real main window, shown offscreen, with a logger
// driver of the window's application and the recording it shows.
#include "cmainapp.h"
#include "loggerstruct.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QByteArray>
#include <QDateTime>
#include <QtEndian>
#include <cstring>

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

// The start and stop times and the start-temperature condition of a configured logger.
template <class Driver, class Image>
void setStartAndStop(Driver& d, Image& im)
{
    im.startRtcc = d.DateTimeControl2Rtcc(QDateTime(QDate(2026, 3, 1), QTime(8, 30)));
    im.stopRtcc = d.DateTimeControl2Rtcc(QDateTime(QDate(2026, 4, 1), QTime(17, 45)));
    im.startTempDelay = 90;
    im.startTempThreshold = 500;
}

// Its last and next calibration dates.
template <class Image>
void setCalibrationDates(Image& im)
{
    const quint8 cal[6] = {15, 3, 26, 15, 3, 27};
    std::memcpy(im.calDate, cal, 6);
}

// A channel's alarm delays and enabled levels: HH and L on the first channel, H and LL
// on the second.
template <class Channel>
void setAlarms(Channel& c, bool first)
{
    for (int k = 0; k < 4; ++k) {
        c.delayConsecutive[k] = quint16(first ? 5 + k : 2 + k);
        c.delayCumulative[k] = quint16(first ? 10 + k : 20 + k);
    }
    c.alarm = quint16(0x0080 | (first ? 0x0005 : 0x000A));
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
        ui = window->Form();
        driver = new Driver(window->App());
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

    void setCelsius(bool celsius) { window->App()->setting.modeCelsius = celsius; }
    void show() { driver->UpdateControls(ui, &log); }
    void readBack() { driver->PopulateLogFromControls(ui, 0); }
};
