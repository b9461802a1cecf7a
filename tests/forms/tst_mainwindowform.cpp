/*
 * Holds a built main window form against two text tables, one of widgets and layouts and one of
 * actions, and adds tests for what the tables leave out, such as menus, focus order and key
 * handling. The _data slots turn each table row into a test run of its own, which finds the object
 * by name and reads its facts back, mostly through formprobe. One Form, built in initTestCase, is
 * shared by the tests that only read; tests that press keys, remove pages or retranslate build
 * their own. The home page test is the exception, as it loads an address into the shared form.
 */
#include "brelvanatest.h"
#include "chomewebview.h"
#include "formprobe.h"
#include "ui_mainwindow.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QTranslator>
#include <QDateTimeEdit>
#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QSlider>
#include <QRegularExpression>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

// Widgets of the frame, the home page and the configure page (the alarm sub-tabs
// are added by alarmPageRows): object name, class,
// the widget it is shown in, its layout cell (see formprobe::cellOf) and key
// properties "name=value;..." (see formprobe::property). Flags read "A+B".
const char* const kWidgetTable = R"(
centralWidget | QWidget | MainWindow | - |
gridLayout_22 | QGridLayout | centralWidget | - | spacing=6;margins=11,11,11,11
m_tabWidget | QTabWidget | centralWidget | gridLayout_22 0,0 | bold=false;tabPosition=North;tabShape=Rounded;count=9
m_tabHome | QWidget | m_tabWidget[0] | - |
m_configure | QWidget | m_tabWidget[1] | - |
m_graph | QWidget | m_tabWidget[2] | - |
m_table | QWidget | m_tabWidget[3] | - |
m_tabTemplate | QWidget | m_tabWidget[4] | - |
m_tabUserAdmin | QWidget | m_tabWidget[5] | - |
m_tabProduction | QWidget | m_tabWidget[6] | - |
m_tabCalibration | QWidget | m_tabWidget[7] | - |
m_tabDebug | QWidget | m_tabWidget[8] | - |
menuBar | QMenuBar | MainWindow | - | geometry=0,0,1601,24
menuFile | QMenu | menuBar | - | title=File
menuNew | QMenu | menuFile | - | title=New
menuEdit | QMenu | menuBar | - | title=Edit
menuLogger | QMenu | menuBar | - | title=Logger
menuHelp | QMenu | menuBar | - | title=Help
m_mainToolBar | QToolBar | MainWindow | - | movable=false;floatable=false;allowedAreas=LeftToolBarArea;iconSize=48x48;windowTitle=;orientation=Vertical
statusBar | QStatusBar | MainWindow | - |
m_dockWidgetFile | QDockWidget | MainWindow | - | windowTitle=Data Loggers / Files;sizePolicy=Expanding/Preferred;minimumSize=287x395;autoFillBackground=true;features=NoDockWidgetFeatures
dockWidgetContents | QWidget | m_dockWidgetFile | - |
gridLayout_5 | QGridLayout | dockWidgetContents | - | spacing=6;margins=11,11,11,11;rowCount=4;columnCount=2
m_treeWidgetLogger | QTreeWidget | dockWidgetContents | gridLayout_5 1,1 | columnCount=3;headerHidden=true;selectionMode=ExtendedSelection
m_groupBoxRecoverMode | QGroupBox | dockWidgetContents | gridLayout_5 3,1 | title=Recover Mode;sizePolicy=Expanding/Minimum
gridLayout_46 | QGridLayout | m_groupBoxRecoverMode | - | spacing=6;margins=11,11,11,11
m_pushButtonRecoverMode | QPushButton | m_groupBoxRecoverMode | gridLayout_46 1,2 | text=Recover
m_tableWidgetRecoverMode | QTableWidget | m_groupBoxRecoverMode | gridLayout_46 0,0 1x3 | rowCount=2;columnCount=2;sizePolicy=Expanding/Minimum;maximumSize=16777215x62
m_pushButtonRecoverModeReassess | QPushButton | m_groupBoxRecoverMode | gridLayout_46 1,0 | text=Reassess
m_groupBoxStatus | QGroupBox | dockWidgetContents | gridLayout_5 2,1 | title=Status;alignment=AlignCenter;sizePolicy=Expanding/Preferred;minimumHeight=128
gridLayout_56 | QGridLayout | m_groupBoxStatus | - | spacing=6;margins=11,11,11,11
gridLayout_47 | QGridLayout | gridLayout_56 | gridLayout_56 0,0 | spacing=6;margins=0,0,0,0
m_labelStatusT | QLabel | m_groupBoxStatus | gridLayout_47 0,0 | text=T;bold=true;alignment=AlignCenter
m_labelStatusH | QLabel | m_groupBoxStatus | gridLayout_47 0,2 | text=H;bold=true;alignment=AlignCenter
horizontalLayout_12 | QHBoxLayout | gridLayout_47 | gridLayout_47 2,1 | spacing=6;margins=0,0,0,0;count=3
m_labelStatusIcon | QLabel | m_groupBoxStatus | horizontalLayout_12 #1 | text=;sizePolicy=MinimumExpanding/Fixed;maximumSize=109x32;frameShape=Box;pixmap=:/Pictures/statusFull.png;scaledContents=true;alignment=AlignCenter
m_labelStatusAlarm | QLabel | m_groupBoxStatus | gridLayout_47 0,1 2x1 | text=ALARM;pointSize=36;bold=true;alignment=AlignCenter
m_labelStatusAlarmH | QLabel | m_groupBoxStatus | gridLayout_47 1,2 3x1 | text=---;sizePolicy=Fixed/Preferred;alignment=AlignCenter
m_labelStatusInfo | QLabel | m_groupBoxStatus | gridLayout_47 3,1 | text=---;alignment=AlignCenter
m_labelStatusAlarmT | QLabel | m_groupBoxStatus | gridLayout_47 1,0 3x1 | text=---;sizePolicy=Fixed/Preferred;alignment=AlignCenter
gridLayout_48 | QGridLayout | gridLayout_47 | gridLayout_47 4,0 1x3 | spacing=6;margins=0,0,0,0
m_labelStatusCurrentT | QLabel | m_groupBoxStatus | gridLayout_48 0,0 | text=
m_pushButtonRefreshVTD | QPushButton | m_groupBoxStatus | gridLayout_48 0,1 | text=Refresh;maximumWidth=128
m_labelStatusCurrentH | QLabel | m_groupBoxStatus | gridLayout_48 0,2 | text=;alignment=AlignTrailing+AlignVCenter
m_tabHome | QWidget | m_tabWidget[0] | - |
gridLayout_45 | QGridLayout | m_tabHome | - | spacing=6;margins=11,11,11,11
m_widgetWebHome | CHomeWebView | m_tabHome | gridLayout_45 0,0 | sizePolicy=Expanding/Expanding
gridLayout_8 | QGridLayout | m_configure | - | spacing=6;margins=11,11,11,11
m_groupBoxConfGeneral | QGroupBox | m_configure | gridLayout_8 0,0 | title=General Settings;alignment=AlignCenter;flat=false
gridLayout_14 | QGridLayout | m_groupBoxConfGeneral | - | spacing=6;margins=11,11,11,11
gridLayout | QGridLayout | gridLayout_14 | gridLayout_14 0,0 | spacing=6;margins=0,0,0,0;rowCount=7;columnCount=7
horizontalLayout_13 | QHBoxLayout | gridLayout | gridLayout 4,6 | spacing=6;margins=0,0,0,0;count=2
m_dateEditConfCalDate | QDateEdit | m_groupBoxConfGeneral | horizontalLayout_13 #0 | displayFormat=dd/MM/yyyy;calendarPopup=false
m_spinBoxConfOffsetTemp | QDoubleSpinBox | m_groupBoxConfGeneral | horizontalLayout_13 #1 | minimum=-100;maximum=100;singleStep=1;decimals=2;value=0
m_lineEditConfCurrentTrip | QLineEdit | m_groupBoxConfGeneral | gridLayout 2,6 | sizePolicy=Preferred/Fixed;readOnly=false
m_labelPassword | QLabel | m_groupBoxConfGeneral | gridLayout 4,0 | text=Password
m_labelCalCert | QLabel | m_groupBoxConfGeneral | gridLayout 2,2 | text=Calibration Certificate
m_lineEditConfMaxTrip | QLineEdit | m_groupBoxConfGeneral | gridLayout 3,6 | sizePolicy=Preferred/Fixed;readOnly=false
horizontalLayout_16 | QHBoxLayout | gridLayout | gridLayout 5,5 | spacing=6;margins=0,0,0,0;count=2
m_labelConfCalDue | QLabel | m_groupBoxConfGeneral | horizontalLayout_16 #0 | text=Calibration Due:
m_labelConfOffsetHum | QLabel | m_groupBoxConfGeneral | horizontalLayout_16 #1 | text=Offset Hum.
m_lineEditConfPassword | QLineEdit | m_groupBoxConfGeneral | gridLayout 4,1 | echoMode=Password;readOnly=true
label_5 | QLabel | m_groupBoxConfGeneral | gridLayout 0,5 | text=Firmware Version;minimumWidth=128
m_labelConfCurrentTrip | QLabel | m_groupBoxConfGeneral | gridLayout 2,5 | text=Current Trip
horizontalLayout_14 | QHBoxLayout | gridLayout | gridLayout 5,6 | spacing=6;margins=0,0,0,0;count=2
m_dateEditConfCalDue | QDateEdit | m_groupBoxConfGeneral | horizontalLayout_14 #0 | displayFormat=dd/MM/yyyy;calendarPopup=false
m_spinBoxConfOffsetHum | QDoubleSpinBox | m_groupBoxConfGeneral | horizontalLayout_14 #1 | minimum=-100;maximum=100;singleStep=1;decimals=2;value=0
m_pushButtonConfPassword | QPushButton | m_groupBoxConfGeneral | gridLayout 4,2 | text=Edit;maximumWidth=80
label | QLabel | m_groupBoxConfGeneral | gridLayout 0,0 | text=Device Name;minimumWidth=128
label_2 | QLabel | m_groupBoxConfGeneral | gridLayout 2,0 | text=Serial Number;minimumWidth=128
m_labelConfMaxTrip | QLabel | m_groupBoxConfGeneral | gridLayout 3,5 | text=Max. Trip (65535)
m_lineEditConfDeviceName | QLineEdit | m_groupBoxConfGeneral | gridLayout 0,1 | sizePolicy=Preferred/Fixed;frame=true;readOnly=false
horizontalLayout_5 | QHBoxLayout | gridLayout | gridLayout 0,2 | spacing=6;margins=0,0,0,0;count=3
m_pushButtonSensor | QPushButton | m_groupBoxConfGeneral | horizontalLayout_5 #0 | text=;maximumSize=20x20;icon=:/Pictures/sensor.png;iconSize=20x20;flat=true
m_labelQualityReport | QLabel | m_groupBoxConfGeneral | horizontalLayout_5 #1 | text=Quality Report
label_4 | QLabel | m_groupBoxConfGeneral | gridLayout 3,0 | text=Description;minimumWidth=128
horizontalLayout_15 | QHBoxLayout | gridLayout | gridLayout 4,5 | spacing=6;margins=0,0,0,0;count=2
m_labelConfCalDate | QLabel | m_groupBoxConfGeneral | horizontalLayout_15 #0 | text=Calibration Date:
m_labelConfOffsetTemp | QLabel | m_groupBoxConfGeneral | horizontalLayout_15 #1 | text=Offset Temp.
m_lineEditConfDeviceSerial | QLineEdit | m_groupBoxConfGeneral | gridLayout 2,1 | sizePolicy=Preferred/Fixed;readOnly=false
m_pushButtonCalDateUpdate | QPushButton | m_groupBoxConfGeneral | gridLayout 2,3 | text=Update Calibration Dates;maximumSize=16777215x16777215
m_lineEditConfDeviceDescription | QLineEdit | m_groupBoxConfGeneral | gridLayout 3,1 1x4 | text=;readOnly=false
m_lineEditConfFirmwareVersion | QLineEdit | m_groupBoxConfGeneral | gridLayout 0,6 | sizePolicy=Preferred/Fixed;readOnly=false
m_comboBoxCalDateUpdate | QComboBox | m_groupBoxConfGeneral | gridLayout 2,4 | count=0
m_labelConfProfile | QLabel | m_groupBoxConfGeneral | gridLayout 5,0 | text=Profile
m_labelDebugNbReset | QLabel | m_groupBoxConfGeneral | gridLayout 6,0 | text=# Reset
m_lineEditDebugNbReset | QLineEdit | m_groupBoxConfGeneral | gridLayout 6,1 | readOnly=true
m_comboBoxConfProfile | QComboBox | m_groupBoxConfGeneral | gridLayout 5,1 1x2 | count=0
m_groupBoxConfAlarm | QGroupBox | m_configure | gridLayout_8 1,0 | title=Configuration / Alarms;alignment=AlignCenter;flat=true
gridLayout_31 | QGridLayout | m_groupBoxConfAlarm | - | spacing=6;margins=11,11,11,11;rowCount=2;columnCount=3;count=4
m_tabWidgetAlarm | QTabWidget | m_groupBoxConfAlarm | gridLayout_31 0,1 | sizePolicy=Preferred/Preferred;tabPosition=North;tabShape=Rounded;elideMode=ElideRight;movable=true;count=3;currentIndex=0
m_tabIntTemp | QWidget | m_tabWidgetAlarm[0] | - |
m_tabIntHum | QWidget | m_tabWidgetAlarm[1] | - |
m_tabExtTemp | QWidget | m_tabWidgetAlarm[2] | - |
m_gridLayoutConfigurationLedLcd | QGridLayout | gridLayout_31 | gridLayout_31 1,1 | spacing=6;margins=0,0,0,0;rowCount=14;columnCount=9
m_dateTimeEditConfStartTime | QDateTimeEdit | m_groupBoxConfAlarm | m_gridLayoutConfigurationLedLcd 1,2 1x3 | displayFormat=dd/MM/yyyy hh:mm;sizePolicy=Expanding/Maximum;minimumWidth=155;alignment=AlignCenter;buttonSymbols=UpDownArrows;calendarPopup=true
m_checkBoxConfStartTempDelay | QLabel | m_groupBoxConfAlarm | m_gridLayoutConfigurationLedLcd 4,0 | text=with delay;sizePolicy=Minimum/Preferred;alignment=AlignTrailing+AlignVCenter
m_checkBoxConfManualResetAlarms | QCheckBox | m_groupBoxConfAlarm | m_gridLayoutConfigurationLedLcd 9,6 | text=Manual Reset Alarms;checked=false
m_dateTimeEditConfStartDelay | QDateTimeEdit | m_groupBoxConfAlarm | m_gridLayoutConfigurationLedLcd 2,2 1x3 | displayFormat=yy'd' hh'h'mm'm';sizePolicy=Expanding/Fixed;minimumWidth=155;alignment=AlignCenter
m_checkBoxConfStopButtonEnable | QCheckBox | m_groupBoxConfAlarm | m_gridLayoutConfigurationLedLcd 4,6 | text=Stop Button Enable;checked=false
m_pushButtonConfMaxUnder | QPushButton | m_groupBoxConfAlarm | m_gridLayoutConfigurationLedLcd 3,6 | text=Max
m_checkBoxConfStartTime | QCheckBox | m_groupBoxConfAlarm | m_gridLayoutConfigurationLedLcd 1,0 | text=Auto Start Time;sizePolicy=Minimum/Preferred;minimumWidth=210;layoutDirection=RightToLeft;checked=false
m_dateTimeEditConfStopDelay | QDateTimeEdit | m_groupBoxConfAlarm | m_gridLayoutConfigurationLedLcd 2,6 | displayFormat=zzz'd' hh'h'mm'm'ss's';sizePolicy=Fixed/Fixed;minimumWidth=155;maximumWidth=145;alignment=AlignCenter;minimumDate=2000-01-01;currentSection=MSecSection
m_checkBoxConfStopTime | QCheckBox | m_groupBoxConfAlarm | m_gridLayoutConfigurationLedLcd 1,7 | text=Auto Stop Time;minimumWidth=210;layoutDirection=LeftToRight;checked=false
m_checkBoxConfTurnOff | QCheckBox | m_groupBoxConfAlarm | m_gridLayoutConfigurationLedLcd 4,7 | text=Turn OFF;checked=false
m_pushButtonConfMax | QPushButton | m_groupBoxConfAlarm | m_gridLayoutConfigurationLedLcd 2,8 | text=Max;sizePolicy=Minimum/Fixed
m_checkBoxConfStartDelay | QCheckBox | m_groupBoxConfAlarm | m_gridLayoutConfigurationLedLcd 2,0 | text=Manual Start with delay;sizePolicy=Minimum/Preferred;minimumWidth=210;layoutDirection=RightToLeft;checked=false
m_checkBoxConfStartTemp | QCheckBox | m_groupBoxConfAlarm | m_gridLayoutConfigurationLedLcd 3,0 | text=Auto Start with Temp.;sizePolicy=Minimum/Preferred;minimumWidth=210;layoutDirection=RightToLeft;checked=false
horizontalLayout_2 | QHBoxLayout | m_gridLayoutConfigurationLedLcd | m_gridLayoutConfigurationLedLcd 8,6 | spacing=6;margins=0,0,0,0;count=3
m_checkBoxConfLedOnDemand | QCheckBox | m_groupBoxConfAlarm | horizontalLayout_2 #0 | text=LED on demand;checked=false
m_pushButtonConfLcdMenu | QPushButton | m_groupBoxConfAlarm | horizontalLayout_2 #1 | text=LCD / PDF
m_checkBoxConfLcdAlwaysOn | QCheckBox | m_groupBoxConfAlarm | horizontalLayout_2 #2 | text=LCD always on;checked=false
line_2 | QFrame | m_groupBoxConfAlarm | m_gridLayoutConfigurationLedLcd 10,0 1x9 | frameShape=HLine;frameShadow=Sunken
m_dateTimeEditConfStartTempDelay | QDateTimeEdit | m_groupBoxConfAlarm | m_gridLayoutConfigurationLedLcd 4,2 1x3 | displayFormat=hh'h'mm'm';sizePolicy=Minimum/Fixed;minimumWidth=80;alignment=AlignCenter
m_comboBoxConfStartTemp | QComboBox | m_groupBoxConfAlarm | m_gridLayoutConfigurationLedLcd 3,2 | sizePolicy=Expanding/Fixed;minimumWidth=50;maximumWidth=96;count=0
m_checkBoxConfManualRestartEnable | QCheckBox | m_groupBoxConfAlarm | m_gridLayoutConfigurationLedLcd 8,2 1x3 | text=Manual Restart Enable;checked=false
m_checkBoxConfStopDelay | QCheckBox | m_groupBoxConfAlarm | m_gridLayoutConfigurationLedLcd 2,7 | text=Recording Duration;minimumWidth=150;layoutDirection=LeftToRight;checked=false
m_dateTimeEditConfStopTime | QDateTimeEdit | m_groupBoxConfAlarm | m_gridLayoutConfigurationLedLcd 1,6 | displayFormat=dd/MM/yyyy hh:mm;sizePolicy=Minimum/Maximum;minimumWidth=155;maximumWidth=155;alignment=AlignCenter;buttonSymbols=NoButtons;calendarPopup=true
m_checkBoxConfLoopMode | QCheckBox | m_groupBoxConfAlarm | m_gridLayoutConfigurationLedLcd 3,7 | text=Loop;checked=false
horizontalLayout_9 | QHBoxLayout | m_gridLayoutConfigurationLedLcd | m_gridLayoutConfigurationLedLcd 0,1 1x7 | spacing=6;margins=0,0,0,0;count=3
label_3 | QLabel | m_groupBoxConfAlarm | horizontalLayout_9 #0 | text=Sampling rate;sizePolicy=Fixed/Preferred;minimumWidth=130;alignment=AlignTrailing+AlignVCenter
m_dateTimeEditConfInterval | QDateTimeEdit | m_groupBoxConfAlarm | horizontalLayout_9 #1 | displayFormat=yy'd' hh'h'mm'm'ss's';alignment=AlignCenter
m_labelConfDurationMax | QLabel | m_groupBoxConfAlarm | horizontalLayout_9 #2 | text=;sizePolicy=Expanding/Preferred;frameShape=Box
horizontalLayout_17 | QHBoxLayout | m_gridLayoutConfigurationLedLcd | m_gridLayoutConfigurationLedLcd 11,0 1x8 | spacing=6;margins=0,0,0,0;count=2
m_pushButtonConfigureLogger | QPushButton | m_groupBoxConfAlarm | horizontalLayout_17 #0 | text=Configure;sizePolicy=Minimum/Fixed;minimumHeight=48;icon=:/Pictures/arrow_cycle.png
m_pushButtonStartStopLogger | QPushButton | m_groupBoxConfAlarm | horizontalLayout_17 #1 | text=Stop;minimumHeight=48;maximumWidth=128;icon=:/Pictures/statusStop.png
m_checkBoxConfStatementOfAccuracy | QCheckBox | m_groupBoxConfAlarm | m_gridLayoutConfigurationLedLcd 8,7 1x2 | text=Statement of Accuracy;checked=false
m_labelConfStartStopArrow | QLabel | m_groupBoxConfAlarm | m_gridLayoutConfigurationLedLcd 1,5 3x1 | text=;minimumSize=64x106;styleSheet=image: url(:/Pictures/confArrow.png);;frameShape=Box;alignment=AlignCenter
m_spinBoxConfStartTemp | QDoubleSpinBox | m_groupBoxConfAlarm | m_gridLayoutConfigurationLedLcd 3,3 1x2 | maximumWidth=75;decimals=1;singleStep=0.1
m_labelBatt | QLabel | m_groupBoxConfAlarm | m_gridLayoutConfigurationLedLcd 11,8 | text=;minimumSize=48x48;styleSheet=image: url(:/Pictures/batt4.png);;alignment=AlignCenter
m_progressBarMem | QProgressBar | m_groupBoxConfAlarm | m_gridLayoutConfigurationLedLcd 12,0 1x9 | sizePolicy=Expanding/Fixed;value=24;minimum=0;maximum=100;alignment=AlignCenter
m_labelProgressBar | QLabel | m_groupBoxConfAlarm | m_gridLayoutConfigurationLedLcd 13,0 1x9 | text=;sizePolicy=Expanding/Preferred;frameShape=StyledPanel;alignment=AlignCenter
m_checkBoxConfTPXEnable | QCheckBox | m_groupBoxConfAlarm | m_gridLayoutConfigurationLedLcd 9,2 | text=TPX Enable;checked=false
m_labelTPX | QLabel | m_groupBoxConfAlarm | m_gridLayoutConfigurationLedLcd 9,3 | maximumSize=12x12;pixmap=:/Pictures/tpx.png;scaledContents=true
)";


// The actions in creation order: name | text | shortcut | tool tip | icon | flags
// (c checkable, C checked, h hidden). A missing tool tip reads as the text
// without its trailing dots.
const char* const kActionTable = R"(
m_actionOpen | Open | Ctrl+O | Open | :/Pictures/open.png |
m_actionSave | Save | Ctrl+S | Save | :/Pictures/save.png |
m_actionSave_As | Save As... | | Save As | :/Pictures/save.png |
m_actionAbout | About | | About | none |
m_actionClose | Quit | | Quit | none |
m_actionQuit | Quit | | Quit | none |
m_actionDeviceList | Device list | | Device list | :/Pictures/sidebar1.png | c
m_actionDebug | debug | | debug | :/Pictures/ant.png |
m_actionNew_v7Lcd | v7Lcd | | Create new v7Lcd file | none |
m_actionNew_q8 | q8 | | Create new q8 file | none | h
m_actionLoadTemplate | Load Template | | Load Template | none |
m_actionPreferences | Preferences... | Ctrl+P | Preferences... | :/Pictures/config_tools.png |
m_actionSaveTextFile | Save Text | | Save Text File | :/Pictures/text.png |
m_actionSaveExcelFile | Save Excel | | Save Excel File | :/Pictures/excel.png |
m_actionSavePdfFile | Save PDF | | Save PDF File | :/Pictures/pdf.png |
m_actionFirmware | Firmware | | Firmware | none |
m_actionNew_kPod | uKeg | | uKeg | none |
m_actionCloseCurrentFile | Close this file | | Close this file | none |
m_actionCloseAllFiles | Close All Files | | Close All Files | none |
m_actionUserGuide | User guide | | User guide | none |
m_actionProgramLogger | Program Logger | | Program Logger | :/Pictures/arrow_cycle.png |
m_actionCalibrationReport | Calibration Report | | Calibration Report | none |
m_actionGetCalibrationDates | Get Calibration Dates | | Get Calibration Dates | none |
m_actionNew_v7LcdMu | v7LcdMu | | v7LcdMu | none |
m_actionNew_v7Mu | v7Mu | | v7Mu | none |
m_actionNew_v7LcdMuH | v7LcdMuH | | v7LcdMuH | none |
m_actionNew_v7MuH | v7MuH | | v7MuH | none |
m_actionNew_v7 | v7 | | Create new v7 file | none |
m_actionSetAllCalibrationAdjust | Set all Calibration Adjust | | Set all Calibration Adjust | none |
m_actionResetAllCalibrationAdjust | Reset all Calibration Adjust | | Reset all Calibration Adjust | none |
m_actionSetAllFirstCalibration | Set all First Calibration | | Set all First Calibration | none |
m_actionResetAllFirstCalibration | Reset all First Calibration | | Reset all First Calibration | none |
m_actionNew_v7LcdMuE | v7LcdMuE | | v7LcdMuE | none |
m_actionNew_v7LcdMuEL | v7LcdMuEL | | v7LcdMuEL | none |
m_actionHelpSolvanSu | SolvanSu | | SolvanSu | none |
m_actionHelpSolvanMu | SolvanMu | | SolvanMu | none |
m_actionHelpUKeg11 | uKeg11 | | uKeg11 | none |
m_actionHelpUKeg36 | uKeg36 | | uKeg36 | none |
m_actionGetCalibrationFromCloud | Get Calibration from Cloud | | Get Calibration from Cloud | none |
m_actionOpenCalibrationFile | Open Calibration File | | Open Calibration File | none |
m_actionHelpProductionTab | Production Tab | | Production Tab | none |
m_actionExportBatchExcel | Export Batch Excel | | Export Batch Excel | none |
m_actionExportBatchText | Export Batch Text | | Export Batch Text | none |
m_actionExportBatchPdf | Export Batch PDF | | Export Batch PDF | none |
m_actionReassessment | Reassessment | | Reassessment | none | c
m_actionHelpSolvanMuTH | SolvanMuTH | | SolvanMuTH | none |
m_actionHelpSolvanRu | SolvanR | | SolvanR | none |
m_actionHelpSolvanRuTH | SolvanRTH | | SolvanRTH | none |
m_actionUserAdminBackup | User / Admin Backup | | User / Admin Backup | none |
m_actionUserAdminRestore | User / Admin Restore | | User / Admin Restore | none |
m_actionUserAdminLogout | Logout | | Logout | :/Pictures/logout.png |
m_actionNew_v7LcdMuC | v7LcdMuC | | v7LcdMuC | none |
m_actionSetAllAsFound | Set all As Found | | Set all As Found | none |
m_actionResetAllAsFound | Reset all As Found | | Reset all As Found | none |
m_actionSetAllAsLeft | Set all As Left | | Set all As Left | none |
m_actionResetAllAsLeft | Reset all As Left | | Reset all As Left | none |
m_actionHelpSolvanRE | SolvanRE | | SolvanRE | none |
m_actionRecoverMode | Recover Mode | | Recover Mode | none | c
m_actionNew_v7MuV5 | v7MuV5 | | v7MuV5 | none |
m_actionNew_v7MuHV5 | v7MuHV5 | | v7MuHV5 | none |
m_actionHelp_v7LcdMuC_RTD | v7LcdMuC RTD | | v7LcdMuC RTD | none |
m_actionCheckForUpdates | Check for updates | | Check for updates | none |
)";

// Blank lines are dropped, which disposes of the line break right after the opening of a raw
// string, but empty fields are kept, since a field is known by its position alone. In
// "m_actionClose | Quit | | Quit | none |" the shortcut comes out empty at index 2, and the
// closing bar yields an empty sixth field, so the flags can be read at index 5 even in a row that
// has none.
QList<QStringList> splitTable(const QString& table)
{
    QList<QStringList> rows;
    for (const QString& line : table.split('\n', Qt::SkipEmptyParts)) {
        QStringList f = line.split('|');
        // The loop variable is a reference, so the trimming changes the fields inside f. Padding
        // around the bars therefore carries no meaning, and a text with a leading or trailing
        // blank cannot be expressed in a table.
        for (QString& field : f)
            field = field.trimmed();
        rows.append(f);
    }
    return rows;
}

// The entries of a menu or tool bar: object names, "-" for a separator, the menu's
// name for a submenu.
QString entries(const QWidget* w)
{
    // The order is that in which the actions were added to the widget. Hidden actions are listed
    // too, which is why m_actionNew_q8 is expected in the New menu although its table row carries
    // the h flag. Taking a plain QWidget lets one function serve the menu bar, the menus and the
    // tool bar.
    QStringList names;
    for (QAction* a : w->actions())
        names << (a->isSeparator() ? QString("-") : a->menu() ? a->menu()->objectName() : a->objectName());
    return names.join(' ');
}

// Stands in for a language: every text of the context "MainWindow" comes back with
// a mark in front, and shortcuts come back with Alt in place of Ctrl.
class MarkingTranslator : public QTranslator
{
public:
    // The caption test reads the mark from here as well, so what is put in front and what is
    // looked for cannot drift apart.
    static QString mark() { return QStringLiteral("@"); }
    // QCoreApplication::translate asks the installed translators and falls back to the source text
    // when none of them answers. Answering by rule instead of from a loaded file means that a
    // caption added to the form later is covered without any change here.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string means "no translation", so a text looked up under another context reaches
        // the widget unmarked, and the caption test then reports it as missing.
        if (qstrcmp(context, "MainWindow") != 0)
            return QString();
        const QString text = QString::fromUtf8(source);
        // A mark in front would spoil the text as a key sequence. Dropping the five characters of
        // "Ctrl+" turns "Ctrl+O" into "Alt+O", which is still a valid shortcut and yet differs
        // from the untranslated one, so the test can tell whether it came through here.
        if (text.startsWith("Ctrl+"))
            return "Alt+" + text.mid(5);
        return mark() + text;
    }
    // A QTranslator with no file loaded reports itself as empty, and installTranslator takes an
    // empty one as having nothing to offer. This one makes up its texts on request, so it has to
    // say that it has some.
    bool isEmpty() const override { return false; }
};

// The three alarm sub-tabs share one pattern: a page grid holding an inner grid of
// a header row and one row per level (check box, value, slider, two delays).
QString alarmPageRows()
{
    // Holds the parts in which the pages differ. The channel goes into the names of check boxes,
    // spin boxes and sliders, the word into those of the delay edits, and the last three fields
    // are the object names of the heading labels.
    struct Page {
        const char *page, *channel, *word, *pageGrid, *innerGrid, *value, *consecutive, *total;
    };
    // The names follow no rule that could be computed. The humidity page is m_tabIntHum, for
    // instance, but its edits carry just "Hum", as in m_timeEditConfAlarmDelayHumHH, and the
    // numbers of grids and labels jump about, so each one is spelled out.
    const Page pages[] = {
        {"m_tabIntTemp", "IT", "IntTemp", "gridLayout_3", "gridLayout_30", "label_41", "label_42", "label_43"},
        {"m_tabIntHum", "IH", "Hum", "gridLayout_10", "gridLayout_11", "label_8", "label_9", "label_10"},
        {"m_tabExtTemp", "ET", "ExtTemp", "gridLayout_12", "gridLayout_6", "label_11", "label_12", "label_13"},
    };
    // The two lists run in step, and the index plus one is the grid row, because row 0 holds the
    // headings: HH with "Extra high" lands in row 1, LL with "Extra low" in row 4. A new level
    // needs an entry in both lists, a higher loop bound and new grid counts.
    const QStringList levels{"HH", "H", "L", "LL"};
    const QStringList captions{"Extra high", "High", "Low", "Extra low"};
    QStringList rows;
    for (const Page& p : pages) {
        // Writes one line in the format of kWidgetTable. The widget's place is the page, while its
        // cell is given in the inner grid, because a layout only positions widgets and does not
        // become their parent. For the first page, cell "1,0" turns into "gridLayout_30 1,0". The
        // lambda refers to p, so it belongs to this turn of the loop.
        auto row = [&](const QString& name, const QString& cls, const QString& cell, const QString& props) {
            rows << QStringList{name, cls, p.page, QString(p.innerGrid) + " " + cell, props}.join(" | ");
        };
        // The page grid holds just the inner grid. The inner count of 23 is 3 headings plus 4
        // levels of 5 widgets each; of the 25 cells, the two at 0,0 and 0,2 stay empty. The second
        // pattern uses %2 twice, once as the parent and once in the cell, and both are filled with
        // the page grid's name.
        rows << QString("%1 | QGridLayout | %2 | - | spacing=6;margins=11,11,11,11;count=1").arg(p.pageGrid, p.page)
             << QString("%1 | QGridLayout | %2 | %2 0,0 | spacing=6;margins=0,0,0,0;rowCount=5;columnCount=5;count=23")
                    .arg(p.innerGrid, p.pageGrid);
        row(p.value, "QLabel", "0,1", "text=Value");
        row(p.consecutive, "QLabel", "0,3", "text=Consecutive");
        row(p.total, "QLabel", "0,4", "text=Total");
        // Held as a QString so that the names below can be joined with + and the comparison with
        // "IT" goes by text. Two plain char pointers would be compared by address.
        const QString ch = p.channel;
        for (int i = 0; i < 4; ++i) {
            const QString lv = levels.at(i), r = QString::number(i + 1);
            // Picks the sliders that have a minimum width of 250: all four on the internal
            // temperature page, but just the HH one on the other two. The remaining six have a
            // minimum of 0.
            const bool wide = ch == "IT" || lv == "HH";
            row("m_checkBoxConfAlarm_" + ch + "_" + lv, "QCheckBox", r + ",0",
                "text=" + captions.at(i) + ";minimumWidth=128;layoutDirection=RightToLeft;checked=false");
            row("m_spinBoxConfAlarm_" + ch + "_" + lv, "QDoubleSpinBox", r + ",1", "decimals=1;singleStep=0.1;value=0");
            // The three numbers depend on channel and level. IT_HH gets width 250, maximum 100 and
            // step 10; IT_L gets 250, 100 and 1; IH_HH gets 250, 99 and 1; ET_LL gets 0, 99 and 1.
            // The chained arg calls fill the lowest numbered place first, so their order has to
            // stay as it is.
            row("m_horizontalSlider_" + ch + "_" + lv, "QSlider", r + ",2",
                QString("orientation=Horizontal;tickPosition=TicksAbove;tickInterval=10;pageStep=10;"
                        "sizePolicy=Expanding/Fixed;minimumWidth=%1;minimum=0;maximum=%2;singleStep=%3")
                    .arg(wide ? 250 : 0)
                    .arg(ch == "IT" ? 100 : 99)
                    .arg(ch == "IT" && lv == "HH" ? 10 : 1));
            // Midnight on 2000-01-01 is the zero of a duration here: the two-digit year is shown
            // as the day count, so this value reads "00d 00h00m00s".
            const QString edit = "alignment=AlignCenter;displayFormat=yy'd' hh'h'mm'm'ss's';dateTime=2000-01-01 00:00:00";
            // Unlike the names above, these have no underscore between their parts: the first
            // page's HH row gives m_timeEditConfAlarmDelayIntTempHH and
            // m_timeEditConfAlarmTotalIntTempHH.
            row(QString("m_timeEditConfAlarmDelay%1%2").arg(p.word, lv), "QDateTimeEdit", r + ",3", edit);
            row(QString("m_timeEditConfAlarmTotal%1%2").arg(p.word, lv), "QDateTimeEdit", r + ",4", edit);
        }
    }
    // Each page gives 25 lines, 2 grids, 3 headings and 4 times 5 widgets, so 75 in all. No line
    // break is needed in front, because kWidgetTable ends with one and the two texts can simply be
    // joined.
    return rows.join('\n');
}

// One table line taken apart. The properties are a list and not a map, so they are checked in the
// order in which the table gives them and the first mismatch is the one reported.
struct Row {
    QString name, cls, place, cell;
    QList<QPair<QString, QString>> props;
};

// Serves the fixed table and the generated alarm rows alike, so both have to keep to the same five
// fields in the same order.
QList<Row> parseTable(const QString& table)
{
    QList<Row> rows;
    for (const QStringList& f : splitTable(table)) {
        // value() returns an empty string for an index past the end, where at() would fail an
        // assertion or read out of range. A row without properties thus yields an empty list, and
        // its name, class, place and cell are still checked.
        Row row{f.value(0), f.value(1), f.value(2), f.value(3), {}};
        // A ';' ends a property only where the next one starts, so style sheets keep theirs.
        for (const QString& kv : f.value(4).split(QRegularExpression(";(?=\\w+=)"), Qt::SkipEmptyParts)) {
            // The first equals sign divides name from value, and any later one stays in the value.
            // An empty value is kept as such: "text=" demands an empty text. In "styleSheet=image:
            // url(:/Pictures/batt4.png);;alignment=AlignCenter" the first semicolon belongs to the
            // style sheet and the second one divides, so the value ends in one semicolon.
            const int eq = kv.indexOf('=');
            row.props.append({kv.left(eq), kv.mid(eq + 1)});
        }
        rows.append(row);
    }
    return rows;
}

// One built form on a plain main window, as setupUi alone leaves it.
struct Form {
    // The window owns the widgets that setupUi creates, whereas ui merely points at them. Those
    // pointers are good as long as this struct lives, so a test must not keep one beyond its Form.
    QMainWindow window;
    Ui::MainWindow ui;
    Form() { ui.setupUi(&window); }
};

}  // namespace

// Lets QTest carry a Row in a data column and QFETCH take it out again. The macro has to stand in
// the global namespace, which is why it comes after the closing brace of the unnamed one, and it
// has to come before the first use of the type in addColumn.
Q_DECLARE_METATYPE(Row)

class TestMainWindowForm : public QObject
{
    Q_OBJECT
    Form* form = nullptr;

private slots:
    // Qt Test calls this slot once ahead of the tests and cleanupTestCase once after them, so the
    // costly form is built a single time. A test that alters this form would change what the later
    // ones see, since the slots run in the order of their declaration.
    void initTestCase() { form = new Form; }
    void cleanupTestCase() { delete form; }

    void pagesAndTitles()
    {
        // The page order is checked through the object names and the titles separately, so a
        // swapped page and a swapped caption show up as different failures.
        const QTabWidget* tabs = form->ui.m_tabWidget;
        QStringList names, titles;
        for (int i = 0; i < tabs->count(); ++i) {
            names << tabs->widget(i)->objectName();
            titles << tabs->tabText(i);
        }
        QCOMPARE(names.join(','), QString("m_tabHome,m_configure,m_graph,m_table,m_tabTemplate,m_tabUserAdmin,"
                                          "m_tabProduction,m_tabCalibration,m_tabDebug"));
        QCOMPARE(titles.join(','), QString("Home,Configure,Graph,Data,Template,User / Admin,Production,Calibration,Debug"));
        // setupUi leaves the last of the nine pages in front, not the first. Code that wants the
        // program to open on another page has to select it after setupUi.
        QCOMPARE(tabs->currentWidget(), form->ui.m_tabDebug);
        QCOMPARE(form->window.windowTitle(), QString("MainWindow"));
        // The window is never shown here, so this is the size setupUi gave it, before any layout
        // or screen could change it.
        QCOMPARE(form->window.size(), QSize(1601, 1016));
        QCOMPARE(form->window.styleSheet(), QString());
        QCOMPARE(form->window.centralWidget(), form->ui.centralWidget);
        QCOMPARE(form->window.menuBar(), form->ui.menuBar);
        QCOMPARE(form->window.statusBar(), form->ui.statusBar);
        QVERIFY(form->ui.statusBar->currentMessage().isEmpty());
    }

    void alarmSubTabs()
    {
        // The titles are read by index, which also pins the order of the tabs. The table row of
        // this tab widget says that they are movable, so after start a user can rearrange them and
        // other code should not rely on these numbers.
        const QTabWidget* tabs = form->ui.m_tabWidgetAlarm;
        QCOMPARE(tabs->tabText(0), QString("Int. Temp."));
        QCOMPARE(tabs->tabText(1), QString("Int. Hum."));
        QCOMPARE(tabs->tabText(2), QString("Ext. Temp."));
        QCOMPARE(tabs->currentWidget(), form->ui.m_tabIntTemp);
    }

    // Durations are date-times counted from 2000-01-01, one year a day; the recording
    // duration counts its days in the millisecond section, which the edit opens on.
    void durationEditsStartAtZero()
    {
        // The key presses further down change a value, hence a form of its own.
        Form f;
        // Covers the 24 edits of the three alarm pages, two for each of the four levels. Expecting
        // the same text everywhere also catches an edit that kept Qt's own default date or format.
        for (QDateTimeEdit* edit : f.ui.m_tabWidgetAlarm->findChildren<QDateTimeEdit*>())
            QCOMPARE(edit->text(), QString("00d 00h00m00s"));
        QCOMPARE(f.ui.m_dateTimeEditConfInterval->text(), QString("00d 00h00m00s"));
        // These two formats leave out the smaller units: the start delay shows no seconds, and the
        // temperature delay shows neither days nor seconds.
        QCOMPARE(f.ui.m_dateTimeEditConfStartDelay->text(), QString("00d 00h00m"));
        QCOMPARE(f.ui.m_dateTimeEditConfStartTempDelay->text(), QString("00h00m"));
        // With "zzz" as the day field the count has three digits, so it can go up to 999, where a
        // two-digit year would end at 99.
        QDateTimeEdit* days = f.ui.m_dateTimeEditConfStopDelay;
        QCOMPARE(days->text(), QString("000d 00h00m00s"));
        QCOMPARE(days->currentSection(), QDateTimeEdit::MSecSection);
        // An arrow key steps the current section, which is the millisecond one as checked just
        // above. Two presses add 2 milliseconds, and these read as two days. Were another section
        // current, the hours or minutes would move instead.
        QTest::keyClick(days, Qt::Key_Up);
        QTest::keyClick(days, Qt::Key_Up);
        QCOMPARE(days->text(), QString("002d 00h00m00s"));
    }

    void slidersStepAsGiven_data()
    {
        // The four sliders stand for the different cases in alarmPageRows: the one with a step of
        // 10, another one of the same channel with a step of 1, and one from each of the other two
        // channels.
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("arrow");
        QTest::newRow("IT_HH") << "m_horizontalSlider_IT_HH" << 10;
        QTest::newRow("IT_L") << "m_horizontalSlider_IT_L" << 1;
        QTest::newRow("IH_HH") << "m_horizontalSlider_IH_HH" << 1;
        QTest::newRow("ET_LL") << "m_horizontalSlider_ET_LL" << 1;
    }
    void slidersStepAsGiven()
    {
        QFETCH(QString, slider);
        QFETCH(int, arrow);
        // Built anew for each data row, so the slider starts from its initial 0 and the sums below
        // hold.
        Form f;
        auto* s = f.window.findChild<QSlider*>(slider);
        // A failed QVERIFY returns from the test, so a misspelled name ends here and the null
        // pointer is not used.
        QVERIFY(s);
        // The right arrow adds the single step and Page Up the page step of 10. IT_HH goes 0, 10,
        // 20, and the others go 0, 1, 11. As the keys go straight to the widget, the window does
        // not have to be shown.
        QTest::keyClick(s, Qt::Key_Right);
        QCOMPARE(s->value(), arrow);
        QTest::keyClick(s, Qt::Key_PageUp);
        QCOMPARE(s->value(), arrow + 10);
    }

    void generalSettingsEdits()
    {
        Form f;
        // Day and month differ on purpose: 4 March has to read 04/03, and a format with the two
        // swapped would give 03/04.
        f.ui.m_dateEditConfCalDate->setDate(QDate(2026, 3, 4));
        QCOMPARE(f.ui.m_dateEditConfCalDate->text(), QString("04/03/2026"));
        QLineEdit* password = f.ui.m_lineEditConfPassword;
        password->setText("secret");
        // The field is read-only, which stops typed keys but not setText, so the stored text has
        // to be the same after the typing as before.
        QTest::keyClicks(password, "xyz");
        QCOMPARE(password->text(), QString("secret"));
        // text() returns what is stored and displayText() what the user sees. With the password
        // echo mode the two must differ.
        QVERIFY(password->displayText() != "secret");
        QDoubleSpinBox* offset = f.ui.m_spinBoxConfOffsetTemp;
        // One press of the up key adds the single step of 1 to the initial 0.
        QTest::keyClick(offset, Qt::Key_Up);
        QCOMPARE(offset->value(), 1.0);
        // A spin box clamps a value outside its range instead of refusing it, so -250 ends up as
        // the minimum of -100.
        offset->setValue(-250);
        QCOMPARE(offset->value(), -100.0);
    }

    // The record holds one pointer per named object and per spacer, nothing else.
    void recordHoldsEveryObjectOfTheForm()
    {
        // The sizes add up: the counts in the map below come to 679, and with the 55 spacers that
        // makes 734 pointers. Whoever adds a widget, layout, action or spacer has to raise this
        // number and the matching count together.
        QCOMPARE(sizeof(Ui::MainWindow) / sizeof(void*), size_t(734));
        const QMap<QString, int> kinds{
            {"QLabel", 141}, {"QPushButton", 110}, {"QGridLayout", 67}, {"QCheckBox", 67}, {"QAction", 62},
            {"QLineEdit", 52}, {"QDateTimeEdit", 33}, {"QWidget", 19}, {"QHBoxLayout", 19}, {"QDoubleSpinBox", 17},
            {"QGroupBox", 15}, {"QSlider", 12}, {"QSpinBox", 11}, {"QRadioButton", 9}, {"QDateEdit", 8},
            {"QTableWidget", 7}, {"QMenu", 5}, {"QComboBox", 5}, {"QListWidget", 4}, {"QTabWidget", 3},
            {"QCustomPlot", 3}, {"QPlainTextEdit", 2}, {"CHomeWebView", 1}, {"QTreeWidget", 1}, {"QToolBar", 1},
            {"QStatusBar", 1}, {"QProgressBar", 1}, {"QMenuBar", 1}, {"QFrame", 1}, {"QDockWidget", 1}};
        // A kind that the form lacks gets no key at all, so the comparison fails for a missing
        // kind as well as for a wrong number. Objects of a class that is not in the list are
        // passed over here, but one held in the record would still upset the total of 734.
        QMap<QString, int> counted;
        for (QObject* o : form->window.findChildren<QObject*>()) {
            // The exact class name is used and not inherits(), since a QDateEdit is also a
            // QDateTimeEdit, and a QLabel also a QFrame, and would be counted twice.
            const QString cls = o->metaObject()->className();
            // The home view's own parts are not the form's.
            const bool homeViewPart = o->parent() && o->parent()->inherits("CHomeWebView");
            if (kinds.contains(cls) && !o->objectName().isEmpty() && !o->objectName().startsWith("qt_") && !homeViewPart)
                ++counted[cls];
        }
        QCOMPARE(counted, kinds);
        // 55 spacers make up the rest of the record.
        int spacers = 0;
        // Spacers are plain layout items and not QObjects, so findChildren cannot find them; they
        // have to be picked out of the layouts that hold them. A nested layout is itself among the
        // results, and as an item of its parent it is no spacer, so each spacer is counted once.
        for (QLayout* layout : form->window.findChildren<QLayout*>()) {
            if (!kinds.contains(layout->metaObject()->className()) || layout->objectName().isEmpty())
                continue;  // layouts of the widgets themselves
            for (int i = 0; i < layout->count(); ++i)
                spacers += layout->itemAt(i)->spacerItem() ? 1 : 0;
        }
        QCOMPARE(spacers, 55);
    }

    void focusChainEndsInTheDock()
    {
        QStringList chain;
        // The walk starts at the tree, so the expected text gives the order in which Tab moves on
        // from there.
        QWidget* w = form->ui.m_treeWidgetLogger;
        while (chain.size() < 5) {
            // The focus policy is a set of bits, and StrongFocus includes the tab bit, so the test
            // masks it instead of comparing. Unnamed widgets and those with a "qt_" name are parts
            // Qt makes for itself and would depend on its version.
            if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
                chain << w->objectName();
            // The focus chain is a ring through the widgets of the window and does not end in
            // null, which is why the loop stops by the number of names collected.
            w = w->nextInFocusChain();
        }
        QCOMPARE(chain.join(' '), QString("m_treeWidgetLogger m_pushButtonRecoverMode m_tableWidgetRecoverMode "
                                          "m_pushButtonRecoverModeReassess m_pushButtonRefreshVTD"));
    }

    void titlesFollowTheirPagesWhenPagesAreRemoved()
    {
        Form f;
        // removeTab takes a page out of the tab widget without deleting it, so the pointers in
        // f.ui stay usable. Nine pages minus two leaves seven, and the pages behind them move up:
        // Data goes from index 3 to 2, Debug from 8 to 6.
        f.ui.m_tabWidget->removeTab(f.ui.m_tabWidget->indexOf(f.ui.m_tabHome));
        f.ui.m_tabWidget->removeTab(f.ui.m_tabWidget->indexOf(f.ui.m_tabTemplate));
        // Sets all the texts once more, as a change of language would. The titles must go by page
        // and not by a fixed number: with the old index 3, "Data" would land on the User / Admin
        // page, which now sits there.
        f.ui.retranslateUi(&f.window);
        QCOMPARE(f.ui.m_tabWidget->count(), 7);
        QCOMPARE(f.ui.m_tabWidget->tabText(f.ui.m_tabWidget->indexOf(f.ui.m_configure)), QString("Configure"));
        QCOMPARE(f.ui.m_tabWidget->tabText(f.ui.m_tabWidget->indexOf(f.ui.m_table)), QString("Data"));
        QCOMPARE(f.ui.m_tabWidget->tabText(f.ui.m_tabWidget->indexOf(f.ui.m_tabDebug)), QString("Debug"));
    }

    void actions_data()
    {
        // The rows travel as plain string lists, a type that Qt already knows, and each one
        // carries its action's name as the tag, so a failure names the action concerned.
        QTest::addColumn<QStringList>("row");
        for (const QStringList& row : splitTable(kActionTable))
            QTest::newRow(qPrintable(row.at(0))) << row;
    }
    void actions()
    {
        QFETCH(QStringList, row);
        // Looks among the window's own children only, because the form's actions belong to the
        // window, while those that Qt creates inside menus and other widgets do not count as
        // entries of the table.
        auto* a = form->window.findChild<QAction*>(row.at(0), Qt::FindDirectChildrenOnly);
        QVERIFY(a);
        QCOMPARE(a->text(), row.at(1));
        // The portable form spells the keys the same on every platform and in every language,
        // whereas the native one would differ, on macOS for example. An action without a shortcut
        // gives an empty string, which matches the empty field.
        QCOMPARE(a->shortcut().toString(QKeySequence::PortableText), row.at(2));
        QCOMPARE(a->toolTip(), row.at(3));
        // The probe is handed the name it should find, because a loaded icon no longer knows which
        // resource it came from. It answers with that name when the pictures agree, so both sides
        // of the comparison are equal on success.
        QCOMPARE(formprobe::property(a, "icon", row.at(4)), row.at(4));
        // The letter search respects case, so a small c makes the action checkable and leaves it
        // unchecked, and a capital C would be needed to expect a checked one. An empty flags field
        // means a visible action that cannot be checked.
        QCOMPARE(a->isCheckable(), row.at(5).contains('c'));
        QCOMPARE(a->isChecked(), row.at(5).contains('C'));
        QCOMPARE(a->isVisible(), !row.at(5).contains('h'));
        // A hidden action reads as disabled; every shown one is enabled.
        QCOMPARE(a->isEnabled(), a->isVisible());
    }
    // The picture probe holds on every processor and still tells pictures apart: a soft-
    // edged picture (the ones whose pixels each vector path rounds its own way) reads as
    // itself, on a label and as an icon, and as "other" where another picture is shown.
    void pictureProbeTellsPicturesApart_data()
    {
        // Each row gives the picture put on the widget, the one the probe is asked about and
        // whether they should agree. The two differing rows swap the same pair, so a probe that
        // favours one of the pictures fails in one of them.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("same");
        const QString cycle = ":/Pictures/arrow_cycle.png", sensor = ":/Pictures/sensor.png";
        QTest::newRow("soft edges, same") << cycle << cycle << true;
        QTest::newRow("another picture") << sensor << cycle << false;
        QTest::newRow("another picture, reversed") << cycle << sensor << false;
    }
    void pictureProbeTellsPicturesApart()
    {
        QFETCH(QString, shown);
        QFETCH(QString, asked);
        QFETCH(bool, same);
        QLabel label;
        label.setPixmap(QPixmap(shown));
        // No parent is given, so this action belongs to the test function alone and goes away with
        // it, like the label.
        QAction action(nullptr);
        action.setIcon(QIcon(shown));
        // "other" is the probe's answer when the shown picture is not the one asked about.
        const QString want = same ? asked : QString("other");
        QCOMPARE(formprobe::property(&label, "pixmap", asked), want);
        QCOMPARE(formprobe::property(&action, "icon", asked), want);
    }
    void actionsAreCreatedInOrder()
    {
        // Actions are children of the window in the order of their creation, so comparing the
        // whole lists checks the sequence. It also catches an extra action, which the row by row
        // test cannot see because it looks up just the names the table lists.
        QStringList want;
        for (const QStringList& row : splitTable(kActionTable))
            want << row.at(0);
        QStringList got;
        for (QAction* a : form->window.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
            got << a->objectName();
        QCOMPARE(got, want);
    }

    void menusAndToolBar_data()
    {
        // One row for each of the five menus, the menu bar and the tool bar, written in the
        // notation of entries(). In the File row, "menuNew" is the submenu and each "-" a
        // separator; the tool bar's list ends in a separator too.
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("entries");
        QTest::newRow("menu bar") << "menuBar" << "menuFile menuLogger menuHelp menuEdit";
        QTest::newRow("File") << "menuFile"
                              << "menuNew m_actionOpen m_actionSave m_actionSave_As m_actionSaveTextFile "
                                 "m_actionSaveExcelFile m_actionSavePdfFile - m_actionCloseCurrentFile "
                                 "m_actionCloseAllFiles - m_actionUserAdminBackup m_actionUserAdminRestore "
                                 "m_actionUserAdminLogout - m_actionAbout m_actionPreferences m_actionQuit";
        QTest::newRow("New") << "menuNew"
                             << "m_actionNew_q8 m_actionNew_v7 m_actionNew_v7Mu m_actionNew_v7MuH m_actionNew_v7MuV5 "
                                "m_actionNew_v7MuHV5 m_actionNew_v7Lcd m_actionNew_v7LcdMu m_actionNew_v7LcdMuH "
                                "m_actionNew_v7LcdMuE m_actionNew_v7LcdMuEL m_actionNew_v7LcdMuC m_actionNew_kPod";
        QTest::newRow("Edit") << "menuEdit" << "m_actionDeviceList";
        QTest::newRow("Logger") << "menuLogger"
                                << "m_actionProgramLogger m_actionLoadTemplate m_actionFirmware m_actionReassessment "
                                   "m_actionCalibrationReport m_actionGetCalibrationDates "
                                   "m_actionSetAllCalibrationAdjust m_actionResetAllCalibrationAdjust "
                                   "m_actionSetAllFirstCalibration m_actionResetAllFirstCalibration "
                                   "m_actionSetAllAsFound m_actionResetAllAsFound m_actionSetAllAsLeft "
                                   "m_actionResetAllAsLeft m_actionGetCalibrationFromCloud "
                                   "m_actionOpenCalibrationFile m_actionExportBatchText m_actionExportBatchExcel "
                                   "m_actionExportBatchPdf m_actionRecoverMode";
        QTest::newRow("Help") << "menuHelp"
                              << "m_actionUserGuide m_actionHelpSolvanRu m_actionHelpSolvanRE m_actionHelpSolvanRuTH "
                                 "m_actionHelpSolvanMu m_actionHelpSolvanMuTH m_actionHelpSolvanSu "
                                 "m_actionHelpUKeg11 m_actionHelpUKeg36 m_actionHelpProductionTab "
                                 "m_actionHelp_v7LcdMuC_RTD m_actionCheckForUpdates";
        QTest::newRow("tool bar") << "m_mainToolBar"
                                  << "m_actionOpen m_actionSave m_actionSaveTextFile m_actionSaveExcelFile "
                                     "m_actionSavePdfFile - m_actionDeviceList m_actionProgramLogger - "
                                     "m_actionPreferences m_actionUserAdminLogout -";
    }
    void menusAndToolBar()
    {
        QFETCH(QString, owner);
        QFETCH(QString, entries);
        // The owner is looked up as a QWidget, the common base of menus and bars, since the
        // actions are attached at that level.
        auto* w = form->window.findChild<QWidget*>(owner);
        QVERIFY(w);
        // The leading colons are needed: the local string fetched above has the same name as the
        // function and would hide it.
        QCOMPARE(::entries(w), entries);
    }
    void menuBarReadsInOrder()
    {
        // The object names were compared in menusAndToolBar; here it is the text the user reads. A
        // menu appears in the bar through its own action, and that action's text is the menu's
        // title.
        QStringList titles;
        for (QAction* a : form->ui.menuBar->actions())
            titles << a->text();
        QCOMPARE(titles.join(','), QString("File,Logger,Help,Edit"));
        // New is opened from File and therefore is not among the titles of the bar, so it is
        // checked on its own.
        QCOMPARE(form->ui.menuNew->menuAction()->text(), QString("New"));
    }
    void toolBarAndDockStayWhereTheyAre()
    {
        // The area is asked of the window, since it is the window that keeps the arrangement; the
        // bar and the dock only know where they may go.
        QCOMPARE(form->window.toolBarArea(form->ui.m_mainToolBar), Qt::LeftToolBarArea);
        QCOMPARE(form->window.dockWidgetArea(form->ui.m_dockWidgetFile), Qt::LeftDockWidgetArea);
        QCOMPARE(form->ui.m_dockWidgetFile->features(), QDockWidget::NoDockWidgetFeatures);
        QCOMPARE(form->ui.m_mainToolBar->isMovable(), false);
        QCOMPARE(form->ui.m_mainToolBar->isFloatable(), false);
        // Each of the other three sides is ruled out in turn, because a single check of the left
        // side would still pass if the bar were allowed everywhere.
        QVERIFY(!form->ui.m_mainToolBar->isAreaAllowed(Qt::TopToolBarArea));
        QVERIFY(!form->ui.m_mainToolBar->isAreaAllowed(Qt::RightToolBarArea));
        QVERIFY(!form->ui.m_mainToolBar->isAreaAllowed(Qt::BottomToolBarArea));
    }
    void dockTreeAndRecoverTable()
    {
        const QTreeWidget* tree = form->ui.m_treeWidgetLogger;
        QCOMPARE(tree->topLevelItemCount(), 0);
        // The tree hides its header, so these captions are not on screen, but they still name the
        // three columns for whoever fills them.
        QCOMPARE(tree->headerItem()->text(0), QString("Type"));
        QCOMPARE(tree->headerItem()->text(1), QString("Name"));
        QCOMPARE(tree->headerItem()->text(2), QString("Serial"));
        const QTableWidget* table = form->ui.m_tableWidgetRecoverMode;
        // isHidden() tells whether a widget was hidden explicitly. isVisible() would be false for
        // everything here, as the window is never shown, and would prove nothing.
        QVERIFY(table->horizontalHeader()->isHidden());
        QVERIFY(table->verticalHeader()->isHidden());
        QCOMPARE(table->horizontalHeader()->defaultSectionSize(), 105);
        QVERIFY(table->horizontalHeader()->stretchLastSection());
        // The table comes with two rows and two columns but without a single item. Until one is
        // set, item() returns null for a cell, so code that writes to these cells has to create
        // their items first.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                QVERIFY(!table->item(r, c));
    }

    // Two commands on one key would make the key do nothing (or the wrong thing).
    void noShortcutIsShared()
    {
        // Maps each shortcut in its portable spelling to the object that took it first. Being one
        // map for actions and buttons, it also reveals a clash between the two groups.
        QMap<QString, QString> owner;
        auto claim = [&](const QKeySequence& key, const QString& name) {
            // Most objects have no shortcut, and without this exit they would all collide on the
            // empty text.
            if (key.isEmpty())
                return;
            const QString text = key.toString(QKeySequence::PortableText);
            // A failed QVERIFY2 leaves just the lambda and not the test. The failure is recorded,
            // the first owner stays in the map, and the loops carry on, so further clashes are
            // reported in the same run.
            QVERIFY2(!owner.contains(text), qPrintable(text + " on " + owner.value(text) + " and " + name));
            owner.insert(text, name);
        };
        // The search goes through all levels this time, since a shortcut works in the window
        // wherever its action was created. An action that sits in both a menu and the tool bar is
        // a single object and thus cannot clash with itself.
        for (QAction* a : form->window.findChildren<QAction*>())
            claim(a->shortcut(), a->objectName());
        // A button whose caption contains an ampersand gets an Alt shortcut from Qt by itself, so
        // buttons can take a key without anyone having assigned one.
        for (QAbstractButton* b : form->window.findChildren<QAbstractButton*>())
            claim(b->shortcut(), b->objectName());
        // Shows that keys were really gathered. With an empty map the checks above would have
        // passed without testing anything.
        QCOMPARE(owner.value("Ctrl+P"), QString("m_actionPreferences"));
    }

    void everyCaptionPassesThroughTheMainWindowContext()
    {
        MarkingTranslator translator;
        // The texts are looked up while setupUi runs, so the translator has to be in place before
        // the Form is built. It is removed right afterwards, ahead of the first check, because a
        // failing check returns at once and must not leave marked texts to the tests that follow.
        QCoreApplication::installTranslator(&translator);
        Form f;
        QCoreApplication::removeTranslator(&translator);
        const QString m = MarkingTranslator::mark();
        QStringList missing;
        // Collects the failures instead of stopping at the first, so that one run lists all
        // captions that miss the mark, each with the place where it was found.
        auto check = [&](const QString& text, const QString& where) {
            if (!text.startsWith(m))
                missing << where + " \"" + text + "\"";
        };
        check(f.window.windowTitle(), "window title");
        for (QAction* a : f.window.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
            check(a->text(), a->objectName());
            check(a->toolTip(), a->objectName() + " tool tip");
        }
        // The shortcuts need a check of their own, as they come back changed and not marked. They
        // are compared as key sequences, so the spelling of the text does not matter.
        QCOMPARE(f.ui.m_actionOpen->shortcut(), QKeySequence("Alt+O"));
        QCOMPARE(f.ui.m_actionSave->shortcut(), QKeySequence("Alt+S"));
        QCOMPARE(f.ui.m_actionPreferences->shortcut(), QKeySequence("Alt+P"));
        for (QMenu* menu : f.window.findChildren<QMenu*>())
            check(menu->title(), menu->objectName());
        for (QWidget* w : f.window.findChildren<QWidget*>()) {
            // Used both to leave out Qt's own parts and to label what is reported.
            const QString name = w->objectName();
            if (name.startsWith("qt_"))
                continue;  // the widgets' own parts, such as a spin box's line edit
            // Only texts that are present are checked, here and for the captions below, since an
            // empty one was never sent for translation and has no mark.
            if (!w->toolTip().isEmpty())
                check(w->toolTip(), name + " tool tip");
            if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty())
                check(label->text(), name);
            if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty())
                check(button->text(), name);
            if (auto* box = qobject_cast<QGroupBox*>(w); box && !box->title().isEmpty())
                check(box->title(), name);
            // A spin box's own editor shows its value, not a caption.
            if (auto* edit = qobject_cast<QLineEdit*>(w);
                edit && !edit->text().isEmpty() && !qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
                check(edit->text(), name);
            // Tab titles are kept by the tab widget and not by the pages, so the walk over the
            // widgets alone would miss them. This reaches the main pages, the alarm tabs and any
            // further tab widget of the form.
            if (auto* tabs = qobject_cast<QTabWidget*>(w))
                for (int i = 0; i < tabs->count(); ++i)
                    check(tabs->tabText(i), tabs->widget(i)->objectName() + " title");
        }
        check(f.ui.m_dockWidgetFile->windowTitle(), "dock title");
        // The formats contain unit letters such as the d for days, which a language may want to
        // change, so they have to pass through translation as well. QDateEdit derives from
        // QDateTimeEdit, so the plain date fields are included.
        for (QDateTimeEdit* edit : f.ui.m_configure->findChildren<QDateTimeEdit*>())
            check(edit->displayFormat(), edit->objectName() + " format");
        // The type column reads the same in every language.
        QCOMPARE(f.ui.m_treeWidgetLogger->headerItem()->text(0), QString("Type"));
        // These two headers are translated and have to read "@Name" and "@Serial".
        check(f.ui.m_treeWidgetLogger->headerItem()->text(1), "tree column 1");
        check(f.ui.m_treeWidgetLogger->headerItem()->text(2), "tree column 2");
        // Captions the form sets empty stay empty in every language.
        QVERIFY(f.ui.m_labelStatusIcon->text().isEmpty());
        // Unlike the status icon, this label has a place for a text that is filled in later, but
        // the form itself gives it none, so there is nothing to translate.
        QVERIFY(f.ui.m_labelStatusCurrentT->text().isEmpty());
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join("; ")));
    }

    void homePageBuildsWithoutTheWebEngine()
    {
        // The variable has to be set before the program builds its first form, as the shared one
        // was already created in initTestCase. Checking it first makes a wrong setup fail here
        // with a clear reason.
        QCOMPARE(qgetenv("BRELVANA_NO_WEBENGINE"), QByteArray("1"));
        QVERIFY(!CHomeWebView::webEngineAllowed());
        CHomeWebView* home = form->ui.m_widgetWebHome;
        // Without the engine there is no inner view, so callers must expect null from view().
        QVERIFY(!home->view());
        QVERIFY(home->url().isEmpty());
        // The address is remembered even though nothing can show it. As this is the shared form,
        // the check for an empty address has to come before this call.
        home->load(QUrl("https://example.invalid/home"));
        QCOMPARE(home->url(), QUrl("https://example.invalid/home"));
    }
    void headlessRunsStartNoBrowserEither()
    {
        // Takes away the first of the two reasons for doing without a browser, so that the result
        // depends on the platform alone. Both the question and the new view have to come while the
        // variable is unset.
        qunsetenv("BRELVANA_NO_WEBENGINE");
        const bool allowed = CHomeWebView::webEngineAllowed();
        CHomeWebView home;
        // Put back before the first check, because a failing check returns at once and would leave
        // the variable unset for the tests that follow.
        qputenv("BRELVANA_NO_WEBENGINE", "1");
        // The two results below are to be expected on the offscreen platform, so this confirms
        // that the test really runs there.
        QCOMPARE(QGuiApplication::platformName(), QString("offscreen"));
        QVERIFY(!allowed);
        QVERIFY(!home.view());
    }

    void widgets_data()
    {
        // Fixed and generated rows go through the same parser and the same test, so the alarm
        // pages are held to the same detail as everything else.
        QTest::addColumn<Row>("row");
        for (const Row& row : parseTable(QString::fromUtf8(kWidgetTable) + alarmPageRows()))
            QTest::newRow(qPrintable(row.name)) << row;
    }
    void widgets()
    {
        QFETCH(Row, row);
        // Searches all levels and insists on exactly one match. Zero means that the object is gone
        // or was renamed, and two would mean that a lookup by name elsewhere in the tests could
        // return the wrong one.
        const QList<QObject*> found = form->window.findChildren<QObject*>(row.name);
        QCOMPARE(found.size(), 1);
        QObject* object = found.first();
        // Compares the exact class and not just a base, so a CHomeWebView replaced by a plain
        // QWidget would be noticed.
        QCOMPARE(QString(object->metaObject()->className()), row.cls);
        // Place and cell are checked separately since they answer different questions:
        // m_labelStatusT is shown in m_groupBoxStatus, but its cell is 0,0 of gridLayout_47, a
        // grid nested inside another one.
        QCOMPARE(formprobe::placeOf(object), row.place);
        QCOMPARE(formprobe::cellOf(object), row.cell);
        // The wanted value is passed along because a picture can only be confirmed against a given
        // name, as with the icons of the actions. QVERIFY2 is used in place of QCOMPARE so that
        // the message can say which property is wrong, next to the value found and the value
        // wanted.
        for (const auto& kv : row.props)
            QVERIFY2(formprobe::property(object, kv.first, kv.second) == kv.second,
                     qPrintable(QString("%1: got \"%2\", want \"%3\"").arg(kv.first, formprobe::property(object, kv.first, kv.second), kv.second)));
    }
};
// The test class is declared in a source file and not in a header, so the code that Qt's moc makes
// for it is included below, after the class is complete.
BRELVANA_TEST(TestMainWindowForm)
#include "tst_mainwindowform.moc"
