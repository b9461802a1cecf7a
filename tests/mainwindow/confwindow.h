#pragma once
// A main window that has downloaded one logger laid out as a real volume, with its
// timers stopped so that a test drives the configuration tab step by step.
#include "boxvolume.h"
#include "quietwindow.h"
#include "brelvanatest.h"
#include "cmainapp.h"
#include "ckpod.h"
#include "cuseradmin.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QTimer>
#include <functional>
#include <memory>

struct ConfWindow
{
    std::unique_ptr<MainWindow> window;
    CMainApp* app = nullptr;
    Ui::MainWindow* ui = nullptr;

    // model "kPod" lays out a box logger; any other a logger of LoggerVolume.
    bool open(const QString& model, const std::function<void(LoggerVolume::Params&)>& tune = {})
    {
        testkit::clearVolumes();
        if (model == QLatin1String("kPod")) {
            BoxVolume::Params p;
            p.internal = {20.0, 20.5, 21.0, 21.5};
            p.external = {21.0, 21.5, 22.0, 22.5};
            if (BoxVolume::layOut(testkit::volumes(), p).isEmpty())
                return false;
        } else {
            LoggerVolume::Params p;
            // The volume label is the family's; the model name decides the channels.
            p.label = model.endsWith(QLatin1Char('H')) ? model.chopped(1) : model;
            p.model = model;
            p.temperatures = {20.5, 21.0, 21.5, 22.0, 22.5, 23.0};
            if (model.contains(QLatin1Char('H')))
                p.humidities = {40, 41, 42, 43, 44, 45};
            if (tune)
                tune(p);
            if (LoggerVolume::layOut(testkit::volumes(), p).isEmpty())
                return false;
        }
        window.reset(new MainWindow);
        app = window->App();
        ui = window->Form();
        quietWindow(window.get());
        app->Timer1Sec();
        window->Timer();
        return app->loggerList.size() == 1 && app->currentLogger == 0;
    }

    loggerStruct& rec() { return app->loggerList[0]; }

    // The current recording's memory image as bytes.
    QByteArray image()
    {
        loggerStruct& r = rec();
        if (r.m_v7LcdMu)
            return QByteArray(reinterpret_cast<const char*>(&r.m_v7LcdMu->image), sizeof r.m_v7LcdMu->image);
        if (r.m_v7Lcd)
            return QByteArray(reinterpret_cast<const char*>(&r.m_v7Lcd->image), sizeof r.m_v7Lcd->image);
        if (r.m_v7Mu)
            return QByteArray(reinterpret_cast<const char*>(&r.m_v7Mu->image), sizeof r.m_v7Mu->image);
        if (r.m_kPod)
            return QByteArray(reinterpret_cast<const char*>(&r.m_kPod->image), sizeof r.m_kPod->image);
        return QByteArray();
    }

    quint16 u16(int offset) { return qFromLittleEndian<quint16>(image().constData() + offset); }
    quint32 u32(int offset) { return qFromLittleEndian<quint32>(image().constData() + offset); }
    void setU32(int offset, quint32 v)
    {
        loggerStruct& r = rec();
        uchar* bytes = r.m_v7LcdMu ? reinterpret_cast<uchar*>(&r.m_v7LcdMu->image)
                     : r.m_v7Lcd   ? reinterpret_cast<uchar*>(&r.m_v7Lcd->image)
                     : r.m_v7Mu    ? reinterpret_cast<uchar*>(&r.m_v7Mu->image)
                                   : reinterpret_cast<uchar*>(&r.m_kPod->image);
        qToLittleEndian(v, bytes + offset);
    }
    void setU16(int offset, quint16 v)
    {
        loggerStruct& r = rec();
        uchar* bytes = r.m_v7LcdMu ? reinterpret_cast<uchar*>(&r.m_v7LcdMu->image)
                     : r.m_v7Lcd   ? reinterpret_cast<uchar*>(&r.m_v7Lcd->image)
                     : r.m_v7Mu    ? reinterpret_cast<uchar*>(&r.m_v7Mu->image)
                                   : reinterpret_cast<uchar*>(&r.m_kPod->image);
        qToLittleEndian(v, bytes + offset);
    }
    // A zero-terminated text field of the image.
    QByteArray text(int offset, int size)
    {
        const QByteArray field = image().mid(offset, size);
        return field.left(field.indexOf('\0') < 0 ? size : field.indexOf('\0'));
    }
    // Sets widgets the way the drivers fill the form: with the window's guard up.
    void fill(const std::function<void()>& f)
    {
        window->UpdatingFlag() = true;
        f();
        window->UpdatingFlag() = false;
    }
};
