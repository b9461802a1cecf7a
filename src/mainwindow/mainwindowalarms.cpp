// The alarm thresholds of the configuration tab: three channels of four levels, each
// a check box, a spin box and a slider, handled by one set of rules from a table.
#include "mainwindow.h"

#include "configtab.h"
#include "formsnapshot.h"
#include "ui_mainwindow.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QSignalBlocker>
#include <QSlider>
#include <initializer_list>

namespace {
enum Level { HH = 0, H = 1, L = 2, LL = 3 };
// Internal temperature and humidity take a typed threshold into the image at once;
// the external page lets the slider rules correct it and waits for the next transfer.
enum Channel { IntTemp = 0, IntHum = 1, ExtTemp = 2 };

ConfigTab::AlarmEditors editorsOf(Ui::MainWindow* ui, int channel)
{
    switch (channel) {
    case IntTemp:
        return ConfigTab::tempEditors(ui);
    case IntHum:
        return ConfigTab::humEditors(ui);
    default:
        return ConfigTab::extEditors(ui);
    }
}

// A spin box read as a whole number, cut toward zero.
int whole(const QDoubleSpinBox* spin)
{
    return static_cast<int>(spin->value());
}
using Widgets = std::initializer_list<QWidget*>;
}  // namespace

void MainWindow::ConnectConfigurationTab()
{
    for (int c = IntTemp; c <= ExtTemp; ++c) {
        const ConfigTab::AlarmEditors e = editorsOf(ui, c);
        for (int k = HH; k <= LL; ++k) {
            connect(e.slider[k], &QSlider::valueChanged, this, [this, c, k](int v) { AlarmSliderMoved(c, k, v); });
            connect(e.spin[k], &QDoubleSpinBox::editingFinished, this, [this, c, k] { AlarmSpinFinished(c, k); });
            connect(e.check[k], &QCheckBox::clicked, this, [this, c, k] { AlarmCheckClicked(c, k); });
            connect(e.delay[k], &QDateTimeEdit::editingFinished, this, &MainWindow::AdjustControls);
            connect(e.total[k], &QDateTimeEdit::editingFinished, this, &MainWindow::AdjustControls);
            // Every fill that shows them sets them through FormSnapshot.
            for (QWidget* editor : Widgets{e.check[k], e.spin[k], e.slider[k], e.delay[k], e.total[k]})
                FormSnapshot::hold(editor);
            // EnableAlarmLevels enables them by their level's box after every fill.
            for (QWidget* editor : Widgets{e.spin[k], e.slider[k], e.delay[k], e.total[k]})
                FormSnapshot::enabledAfterFill(editor);
        }
    }
    // UpdateStartStopOptions enables them by their boxes after every fill.
    for (QWidget* editor : Widgets{ui->m_dateTimeEditConfStartTime, ui->m_dateTimeEditConfStartDelay,
                                   ui->m_comboBoxConfStartTemp, ui->m_dateTimeEditConfStartTempDelay,
                                   ui->m_spinBoxConfStartTemp, ui->m_dateTimeEditConfStopTime,
                                   ui->m_dateTimeEditConfStopDelay})
        FormSnapshot::enabledAfterFill(editor);
    // The image fields hold 16 characters and a terminating zero.
    ui->m_lineEditConfDeviceName->setMaxLength(16);
    ui->m_lineEditConfDeviceSerial->setMaxLength(16);
}

void MainWindow::AlarmSliderMoved(int channel, int level, int v)
{
    if (ConfTabIdle())
        return;
    const ConfigTab::AlarmEditors e = editorsOf(ui, channel);
    // The level is set without its slider's rule running again: the value is final.
    auto moveTo = [&e](int k, int n) {
        e.spin[k]->setValue(n);
        const QSignalBlocker block(e.slider[k]);
        e.slider[k]->setValue(n);
    };
    // The spin box follows the slider; tenths it already holds on that whole value stay.
    auto follow = [&e, v](int k) {
        if (whole(e.spin[k]) != v)
            e.spin[k]->setValue(v);
    };
    switch (level) {
    case HH:
        // Kept above "High", enabled or not.
        if (whole(e.spin[H]) >= v)
            moveTo(HH, whole(e.spin[H]) + 1);
        else
            follow(HH);
        break;
    case H:
        if (whole(e.spin[HH]) <= v && e.check[HH]->isChecked()) {
            moveTo(H, whole(e.spin[HH]) - 1);
        } else {
            follow(H);
            if (whole(e.spin[L]) >= v && e.check[L]->isChecked())
                moveTo(H, whole(e.spin[L]) + 1);
        }
        break;
    case L:
        if (whole(e.spin[H]) <= v && e.check[H]->isChecked()) {
            moveTo(L, whole(e.spin[H]) - 1);
        } else {
            follow(L);
            if (whole(e.spin[LL]) >= v && e.check[LL]->isChecked())
                moveTo(L, whole(e.spin[LL]) + 1);
        }
        break;
    default:
        // Kept below "Low", enabled or not.
        if (whole(e.spin[L]) <= v)
            moveTo(LL, whole(e.spin[L]) - 1);
        else
            follow(LL);
        break;
    }
}

void MainWindow::AlarmSpinFinished(int channel, int level)
{
    if (ConfTabIdle())
        return;
    const ConfigTab::AlarmEditors e = editorsOf(ui, channel);
    if (channel == ExtTemp) {
        // The slider's rule runs and may correct the typed value.
        e.slider[level]->setValue(whole(e.spin[level]));
        return;
    }
    m_updating = true;
    e.slider[level]->setValue(whole(e.spin[level]));
    m_updating = false;
    PopulateLogger();
}

void MainWindow::AlarmCheckClicked(int channel, int level)
{
    if (ConfTabIdle())
        return;
    const ConfigTab::AlarmEditors e = editorsOf(ui, channel);
    // An extra level never stays on without its neighbour.
    if (level == HH || level == H) {
        if (!e.check[H]->isChecked())
            e.check[HH]->setChecked(false);
    } else if (!e.check[L]->isChecked()) {
        e.check[LL]->setChecked(false);
    }
    UpdateLogger();
    UpdateControls();
}
