#pragma once
// Pieces of the configuration tab that the logger drivers share: the editors of a
// channel's four alarm levels, durations in date-time editors, the stop-delay text,
// units, the battery picture, the programming buttons, the password and the dates.
// Texts the user sees are translated by the calling driver, in its own context. The
// values they show and store are the image's (ConfigFields).
#include "configfields.h"

#include <QDateTime>
#include <QString>

class CMainApp;
class DriverHost;
class MainWindow;
class QCheckBox;
class QDateEdit;
class QDateTimeEdit;
class QDoubleSpinBox;
class QLabel;
class QSlider;
class QTabWidget;
class QWidget;
namespace Ui {
class MainWindow;
}

class ConfigTab : public ConfigFields
{
public:
    // The editors of one channel's four alarm levels (HH, H, L, LL).
    struct AlarmEditors
    {
        QCheckBox* check[4];
        QDoubleSpinBox* spin[4];
        QSlider* slider[4];
        QDateTimeEdit* delay[4];
        QDateTimeEdit* total[4];
    };
    static AlarmEditors tempEditors(Ui::MainWindow* ui);
    static AlarmEditors humEditors(Ui::MainWindow* ui);
    static AlarmEditors extEditors(Ui::MainWindow* ui);
    // Sliders take whole units (truncated), spin boxes the values as given.
    static void setRanges(const AlarmEditors& e, double low, double high);
    // Enables, thresholds (shown in °F when asked) and delays given in samples.
    static void showAlarms(const AlarmEditors& e, const channelStruct& ch, qint64 interval, bool fahrenheit);
    // The inverse; delays only with an interval, thresholds from °F when asked.
    static void readAlarms(const AlarmEditors& e, channelStruct& ch, int interval, bool fahrenheit);

    // Shows that text in the stop-delay editor (its days in the millisecond section).
    static void showStopDelay(QDateTimeEdit* editor, const QString& text);
    // Reads the editor's text back: false when it does not parse.
    static bool readStopDelay(const QDateTimeEdit* editor, int language, QDateTime* duration, QString* text);

    // "image: url(:/Pictures/battN.png)" with N = 4 .. 0 by the descending limits.
    static void showBattery(QLabel* label, int vBatt, const int (&limits)[4]);
    // A start condition: start at time, after a delay or on temperature is checked.
    static bool startCondition(Ui::MainWindow* ui);

    // The reassessment editors are set with the window's change handlers held off.
    static void setGuarded(MainWindow* window, QDateTimeEdit* editor, const QDateTime& t);
    // A date of day, month and year - 2000; an invalid one shows the editor's minimum.
    // A channel's alarm page and its tab, on or off together: a page the logger has no
    // channel for cannot be opened.
    static void setPageOn(QTabWidget* tabs, QWidget* page, bool on);
    static void showDate(QDateEdit* edit, const quint8* field);
    // The editor's minimum over a date the logger does not hold keeps the bytes.
    static void storeDate(quint8* field, const QDateEdit* edit);

    // The password echoes as a password.
    static void showPassword(Ui::MainWindow* ui, const char* field, int size);

    // The application object a driver's host is, its window and the production step it
    // runs (0: none); null and 0 for a driver alone.
    static CMainApp* appOf(const DriverHost* host);
    static MainWindow* windowOf(const DriverHost* host);
    static int productionStep(const DriverHost* host);
};
