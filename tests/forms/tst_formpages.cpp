// The main window form's pages from Graph to Debug: every widget, layout and
// spacer with its class, parent, cell and key properties, checked on the form as
// uic builds it, plus the behaviour that hangs on those properties.
#include "brelvanatest.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>

#include <memory>

namespace {

// One object of the form. Cell: (r, c) with span rs x cs in a grid layout; for an
// item of a box layout r is -1 and c its index; for a page r is -1 and c its index
// in the tab widget named in `layout`; for a layout set on a widget `layout` is
// empty. Spacers have no name and are found by their cell.
struct Row {
    // An empty name marks a spacer. For the other rows it is the objectName used in findChild, and
    // it must be unique in the whole window.
    const char* name;
    // Compared with the exact className of the object, so a base class does not pass: a QDateEdit
    // row fails on a QDateTimeEdit. The text "QSpacerItem" sends the row down the separate spacer
    // path in widgets().
    const char* cls;
    // Name of the parent widget, which for items in nested layouts is still the widget carrying
    // the outermost layout. gridLayout_52 lies in gridLayout_15, which lies in gridLayout_26, yet
    // its parent here is groupBox_3. Spacers leave it empty, and a page is placed by its tab index
    // instead of this name.
    const char* parent;
    // Besides naming the holder, an empty text decides the margins that widgets() expects: 11 for
    // a layout set on a widget, 0 for a nested one.
    const char* layout;
    // For a layout set on a widget the four numbers stay 0 and are not read, because widgets()
    // returns before it looks for an outer layout.
    int r, c, rs, cs;
    // Pairs of key=value separated by ';', split by splitProps and judged one by one in
    // checkProperty. A spacer uses another form, "40x20/Expanding/Minimum": size hint, horizontal
    // policy, vertical policy. An empty text, as the layout rows have, adds no property checks.
    const char* props;
};

// No grid row can be -1, so the value tells these rows from grid cells. Pages and box items share
// it; widgets() tells them apart by whether `layout` names a QTabWidget.
constexpr int B = -1;  // box-layout item or tab page

// clang-format off
const Row kRows[] = {
    // ---- Graph
    {"m_graph", "QWidget", "m_tabWidget", "m_tabWidget", B, 2, 1, 1, "tab=Graph"},
    {"gridLayout_39", "QGridLayout", "m_graph", "", 0, 0, 0, 0, ""},
    {"m_horizontalLayoutAddditText2Graph", "QHBoxLayout", "m_graph", "gridLayout_39", 0, 0, 1, 1, ""},
    {"m_labelAddEditText2Graph", "QLabel", "m_graph", "m_horizontalLayoutAddditText2Graph", B, 0, 1, 1, "text=Add / Edit Text"},
    {"m_lineEditAddEditText2Graph", "QLineEdit", "m_graph", "m_horizontalLayoutAddditText2Graph", B, 1, 1, 1, "text=;placeholderText=;maxLength=32767"},
    {"m_pushButtonAddEditText2Graph", "QPushButton", "m_graph", "m_horizontalLayoutAddditText2Graph", B, 2, 1, 1, "text=Done"},
    {"m_widgetGraph", "QCustomPlot", "m_graph", "gridLayout_39", 1, 0, 1, 1, "policy=Preferred/Expanding"},
    {"m_groupBoxMultiStat", "QGroupBox", "m_graph", "gridLayout_39", 2, 0, 1, 1, "title=Statistics;align=center"},
    {"gridLayout_2", "QGridLayout", "m_groupBoxMultiStat", "", 0, 0, 0, 0, ""},
    {"m_tableWidgetMultiStat", "QTableWidget", "m_groupBoxMultiStat", "gridLayout_2", 0, 1, 1, 1, "policy=Maximum/Preferred;maximumHeight=100;rowCount=0;columnCount=0"},
    {"", "QSpacerItem", "", "gridLayout_2", 0, 2, 1, 1, "40x20/Expanding/Minimum"},
    {"", "QSpacerItem", "", "gridLayout_2", 0, 0, 1, 1, "40x20/Expanding/Minimum"},
    {"m_groupBoxReassessment", "QGroupBox", "m_graph", "gridLayout_39", 3, 0, 1, 1, "title=Reassessment;align=center;flat=false"},
    {"gridLayout_4", "QGridLayout", "m_groupBoxReassessment", "", 0, 0, 0, 0, ""},
    {"m_pushButtonReassessmentUpdateData", "QPushButton", "m_groupBoxReassessment", "gridLayout_4", 0, 7, 1, 1, "text=Save and Update Data"},
    {"", "QSpacerItem", "", "gridLayout_4", 0, 0, 1, 1, "186x20/Expanding/Minimum"},
    {"", "QSpacerItem", "", "gridLayout_4", 0, 6, 1, 1, "239x20/Expanding/Minimum"},
    {"", "QSpacerItem", "", "gridLayout_4", 0, 3, 1, 1, "186x20/Expanding/Minimum"},
    {"m_dateTimeEditReassessmentStop", "QDateTimeEdit", "m_groupBoxReassessment", "gridLayout_4", 0, 5, 1, 1, "displayFormat=dd/MM/yyyy hh:mm:ss;policy=Preferred/Fixed;minimumWidth=150"},
    {"m_dateTimeEditReassessmentStart", "QDateTimeEdit", "m_groupBoxReassessment", "gridLayout_4", 0, 2, 1, 1, "displayFormat=dd/MM/yyyy hh:mm:ss;policy=Preferred/Fixed;minimumWidth=150"},
    {"m_checkBoxReassessmentStop", "QCheckBox", "m_groupBoxReassessment", "gridLayout_4", 0, 4, 1, 1, "text=Stop;checked=false"},
    {"m_checkBoxReassessmentStart", "QCheckBox", "m_groupBoxReassessment", "gridLayout_4", 0, 1, 1, 1, "text=Start;checked=false"},
    {"m_pushButtonReassessmentOK", "QPushButton", "m_groupBoxReassessment", "gridLayout_4", 0, 8, 1, 1, "text=OK"},

    // ---- Data
    {"m_table", "QWidget", "m_tabWidget", "m_tabWidget", B, 3, 1, 1, "tab=Data"},
    {"gridLayout_13", "QGridLayout", "m_table", "", 0, 0, 0, 0, ""},
    {"m_tableWidgetTable", "QTableWidget", "m_table", "gridLayout_13", 0, 0, 1, 1,
     "horizontalScrollBarPolicy=ScrollBarAlwaysOn;editTriggers=NoEditTriggers;alternatingRowColors=true;"
     "selectionBehavior=SelectRows;vheader=hidden;rowCount=0;columnCount=0"},

    // ---- Template (the 30 buttons, labels and spacers are checked by templateGrid)
    {"m_tabTemplate", "QWidget", "m_tabWidget", "m_tabWidget", B, 4, 1, 1, "tab=Template"},
    {"gridLayout_34", "QGridLayout", "m_tabTemplate", "", 0, 0, 0, 0, ""},
    {"", "QSpacerItem", "", "gridLayout_34", 0, 0, 1, 1, "404x20/Expanding/Minimum"},
    {"m_labelTemplateButtonInfo", "QLabel", "m_tabTemplate", "gridLayout_34", 0, 1, 1, 1,
     "text=...;font=Calibri/18/75;styleSheet=color: rgb(200, 0, 0);;align=center"},
    {"m_pushButtonTemplateButtonEnable", "QPushButton", "m_tabTemplate", "gridLayout_34", 0, 2, 1, 1,
     "text=;shortcut=Enter;icon=:/Pictures/enable.png;iconSize=24x24;policy=Fixed/Fixed/38/32;minimumSize=38x32;maximumSize=32x32"},
    {"m_pushButtonTemplateButtonDisable", "QPushButton", "m_tabTemplate", "gridLayout_34", 0, 3, 1, 1,
     "text=;shortcut=;icon=:/Pictures/cancel.png;iconSize=24x24;policy=Fixed/Fixed/38/32;minimumSize=38x32;maximumSize=32x32"},
    {"m_pushButtonTemplateButtonEdit", "QPushButton", "m_tabTemplate", "gridLayout_34", 0, 4, 1, 1,
     "text=;shortcut=;icon=:/Pictures/edit.png;iconSize=24x24;policy=Fixed/Fixed/38/32;minimumSize=38x32;maximumSize=32x32"},
    {"", "QSpacerItem", "", "gridLayout_34", 0, 5, 1, 1, "404x20/Expanding/Minimum"},
    {"m_checkBoxTemplateNoPrompt", "QCheckBox", "m_tabTemplate", "gridLayout_34", 0, 6, 1, 1, "text=No Prompt;checked=false"},
    {"m_checkBoxTemplateButtonAdmin", "QCheckBox", "m_tabTemplate", "gridLayout_34", 0, 7, 1, 1, "text=Admin;checked=false"},
    {"gridLayout_29", "QGridLayout", "m_tabTemplate", "gridLayout_34", 1, 0, 1, 8, ""},

    // ---- User / Admin
    {"m_tabUserAdmin", "QWidget", "m_tabWidget", "m_tabWidget", B, 5, 1, 1, "tab=User / Admin"},
    {"gridLayout_44", "QGridLayout", "m_tabUserAdmin", "", 0, 0, 0, 0, ""},
    {"groupBox_5", "QGroupBox", "m_tabUserAdmin", "gridLayout_44", 0, 0, 1, 1, "title=Users;policy=Preferred/Preferred"},
    {"groupBox_6", "QGroupBox", "m_tabUserAdmin", "gridLayout_44", 1, 0, 1, 1, "title=General;policy=Preferred/Expanding"},
    {"groupBox_7", "QGroupBox", "m_tabUserAdmin", "gridLayout_44", 0, 1, 2, 1, "title=Audit Trail;policy=Expanding/Expanding"},
    {"gridLayout_81", "QGridLayout", "groupBox_5", "", 0, 0, 0, 0, ""},
    {"gridLayout_41", "QGridLayout", "groupBox_5", "gridLayout_81", 0, 0, 1, 1, ""},
    {"gridLayout_79", "QGridLayout", "groupBox_5", "gridLayout_81", 0, 1, 1, 1, ""},
    {"gridLayout_80", "QGridLayout", "groupBox_5", "gridLayout_81", 1, 0, 1, 2, ""},
    {"m_listWidgetUserAdminList", "QListWidget", "groupBox_5", "gridLayout_41", 0, 0, 1, 2, "policy=Minimum/Expanding;maximumWidth=186;count=0"},
    {"m_pushButtonUserAdminNew", "QPushButton", "groupBox_5", "gridLayout_41", 1, 0, 1, 1, "text=New;policy=Minimum/Fixed"},
    {"m_pushButtonUserAdminRemove", "QPushButton", "groupBox_5", "gridLayout_41", 1, 1, 1, 1, "text=Remove;policy=Minimum/Fixed"},
    {"label_34", "QLabel", "groupBox_5", "gridLayout_79", 0, 0, 1, 1, "text=Username:"},
    {"m_lineEditUserAdminUserName", "QLineEdit", "groupBox_5", "gridLayout_79", 0, 1, 1, 2, "maxLength=16;echoMode=Normal"},
    {"label_35", "QLabel", "groupBox_5", "gridLayout_79", 1, 0, 1, 1, "text=First name:"},
    {"m_lineEditUserAdminFirstName", "QLineEdit", "groupBox_5", "gridLayout_79", 1, 1, 1, 2, "maxLength=16"},
    {"label_36", "QLabel", "groupBox_5", "gridLayout_79", 2, 0, 1, 1, "text=Last name:"},
    {"m_lineEditUserAdminLastName", "QLineEdit", "groupBox_5", "gridLayout_79", 2, 1, 1, 2, "maxLength=16"},
    {"label_37", "QLabel", "groupBox_5", "gridLayout_79", 3, 0, 1, 1, "text=Password"},
    {"m_lineEditUserAdminPassword", "QLineEdit", "groupBox_5", "gridLayout_79", 3, 1, 1, 2,
     "maxLength=16;echoMode=PasswordEchoOnEdit;toolTip=Password should have at least 6 characters, including minimum 1 digit and 1 capital letter."},
    {"label_38", "QLabel", "groupBox_5", "gridLayout_79", 4, 0, 1, 1, "text=Re-enter password:"},
    {"m_lineEditUserAdminPassword2", "QLineEdit", "groupBox_5", "gridLayout_79", 4, 1, 1, 2,
     "maxLength=16;echoMode=PasswordEchoOnEdit;toolTip=Password should have at least 6 characters, including minimum 1 digit and 1 capital letter."},
    {"label_39", "QLabel", "groupBox_5", "gridLayout_79", 5, 0, 1, 1, "text=Employee ID:(1-99)"},
    {"m_comboBoxUserAdminEmployeeNb", "QComboBox", "groupBox_5", "gridLayout_79", 5, 1, 1, 1, "count=0"},
    {"m_labelUserAdminPassExp", "QLabel", "groupBox_5", "gridLayout_79", 6, 0, 1, 1, "text=Account expires:"},
    {"m_dateTimeEditUserAdminPassExp", "QDateTimeEdit", "groupBox_5", "gridLayout_79", 6, 1, 1, 2, "displayFormat=hh:mm dd/MM/yyyy"},
    {"label_45", "QLabel", "groupBox_5", "gridLayout_79", 7, 0, 1, 1, "text=Pass. expires (days):"},
    {"m_spinBoxUserAdminPassDuration", "QSpinBox", "groupBox_5", "gridLayout_79", 7, 1, 1, 1, "minimum=0;maximum=365"},
    {"label_40", "QLabel", "groupBox_5", "gridLayout_79", 8, 0, 1, 1, "text=Access level:"},
    {"m_checkBoxUserAdminAccessAdmin", "QCheckBox", "groupBox_5", "gridLayout_79", 8, 1, 1, 2, "text=Administrator;checked=false"},
    {"m_checkBoxUserAdminAccessViewer", "QCheckBox", "groupBox_5", "gridLayout_79", 9, 1, 1, 2, "text=Viewer;checked=false"},
    {"m_checkBoxUserAdminAccessDownload", "QCheckBox", "groupBox_5", "gridLayout_79", 10, 1, 1, 2, "text=Download;checked=false"},
    {"m_checkBoxUserAdminAccessConfigure", "QCheckBox", "groupBox_5", "gridLayout_79", 11, 1, 1, 2, "text=Configure;checked=false"},
    {"label_44", "QLabel", "groupBox_5", "gridLayout_79", 12, 0, 1, 1, "text=Active ?"},
    {"m_radioButtonUserAdminActiveYes", "QRadioButton", "groupBox_5", "gridLayout_79", 12, 1, 1, 1, "text=Yes;autoExclusive=false;checked=false"},
    {"m_radioButtonUserAdminActiveNo", "QRadioButton", "groupBox_5", "gridLayout_79", 12, 2, 1, 1, "text=No;autoExclusive=false;checked=false"},
    {"m_labelUAUnlock", "QLabel", "groupBox_5", "gridLayout_80", 0, 0, 1, 1,
     "text=After the password expires, the account can be unblocked by:;policy=Expanding/Preferred"},
    {"m_radioButtonUserAdminUnlockUser", "QRadioButton", "groupBox_5", "gridLayout_80", 0, 1, 1, 1, "text=User;autoExclusive=false"},
    {"m_radioButtonUserAdminUnlockAdmin", "QRadioButton", "groupBox_5", "gridLayout_80", 1, 1, 1, 1, "text=Administrator;autoExclusive=false"},
    {"gridLayout_42", "QGridLayout", "groupBox_6", "", 0, 0, 0, 0, ""},
    {"horizontalLayout_8", "QHBoxLayout", "groupBox_6", "gridLayout_42", 0, 0, 1, 2, ""},
    {"label_46", "QLabel", "groupBox_6", "horizontalLayout_8", B, 0, 1, 1, "text=Time out before logout (min);policy=Expanding/Preferred"},
    {"m_lineEditUserAdminTimeOut", "QLineEdit", "groupBox_6", "horizontalLayout_8", B, 1, 1, 1, "policy=Fixed/Fixed/64/0;maximumWidth=64;maxLength=4"},
    {"label_47", "QLabel", "groupBox_6", "gridLayout_42", 1, 0, 1, 1, "text=Add message in audit trail"},
    {"m_plainTextEditUserAdminMessage", "QPlainTextEdit", "groupBox_6", "gridLayout_42", 2, 0, 1, 2, "readOnly=false"},
    {"m_pushButtonUserAdminAddAuditMessage", "QPushButton", "groupBox_6", "gridLayout_42", 3, 1, 1, 1, "text=Add"},
    {"gridLayout_43", "QGridLayout", "groupBox_7", "", 0, 0, 0, 0, ""},
    {"horizontalLayout_10", "QHBoxLayout", "groupBox_7", "gridLayout_43", 0, 0, 1, 1, ""},
    {"label_48", "QLabel", "groupBox_7", "horizontalLayout_10", B, 0, 1, 1, "text=Date:;policy=Expanding/Preferred"},
    {"m_dateEditUserAdminDate", "QDateEdit", "groupBox_7", "horizontalLayout_10", B, 1, 1, 1, "displayFormat=dd/MM/yyyy"},
    {"m_plainTextEditUserAdminAudit", "QPlainTextEdit", "groupBox_7", "gridLayout_43", 1, 0, 1, 1, "readOnly=true;centerOnScroll=true"},

    // ---- Production
    {"m_tabProduction", "QWidget", "m_tabWidget", "m_tabWidget", B, 6, 1, 1, "tab=Production"},
    {"gridLayout_28", "QGridLayout", "m_tabProduction", "", 0, 0, 0, 0, ""},
    {"groupBox_3", "QGroupBox", "m_tabProduction", "gridLayout_28", 0, 0, 1, 1, "title=Batch Production;policy=Preferred/Preferred"},
    {"gridLayout_26", "QGridLayout", "groupBox_3", "", 0, 0, 0, 0, ""},
    {"m_checkBoxProdStressTestEnable", "QCheckBox", "groupBox_3", "gridLayout_26", 0, 0, 1, 1, "text=Enable;tristate=false;checked=false"},
    {"m_widgetGraphProd", "QCustomPlot", "groupBox_3", "gridLayout_26", 0, 1, 4, 1, "policy=Expanding/Preferred"},
    {"horizontalLayout_7", "QHBoxLayout", "groupBox_3", "gridLayout_26", 1, 0, 1, 1, ""},
    {"label_7", "QLabel", "groupBox_3", "horizontalLayout_7", B, 0, 1, 1, "text=Production Path;policy=Preferred/Preferred;minimumWidth=160"},
    {"m_lineEditProdPath", "QLineEdit", "groupBox_3", "horizontalLayout_7", B, 1, 1, 1, "text="},
    {"m_pushButtonProdPath", "QPushButton", "groupBox_3", "horizontalLayout_7", B, 2, 1, 1, "text=..."},
    {"gridLayout_15", "QGridLayout", "groupBox_3", "gridLayout_26", 2, 0, 1, 1, ""},
    {"gridLayout_52", "QGridLayout", "groupBox_3", "gridLayout_15", 14, 1, 1, 1, ""},
    {"m_lineEditNbResetMax", "QLineEdit", "groupBox_3", "gridLayout_52", 0, 4, 1, 1, "maximumWidth=50"},
    {"m_labelProdNbReset", "QLabel", "groupBox_3", "gridLayout_52", 0, 2, 1, 1, "text=...;minimumWidth=50;align=center"},
    {"label_51", "QLabel", "groupBox_3", "gridLayout_52", 0, 3, 1, 1, "text=>;align=center"},
    {"m_labelDebug5", "QLabel", "groupBox_3", "gridLayout_15", 18, 2, 1, 1, "text="},
    {"m_checkBoxProdSaveJpg", "QCheckBox", "groupBox_3", "gridLayout_15", 8, 2, 1, 1, "text=Save JPG;checked=false"},
    {"m_checkBoxProdSaveLoggerPdf", "QCheckBox", "groupBox_3", "gridLayout_15", 8, 1, 1, 1, "text=Save Logger's PDF;checked=false"},
    {"m_checkBoxProdCheckTime", "QCheckBox", "groupBox_3", "gridLayout_15", 16, 0, 1, 1, "text=Check Date and Time <60s;checked=false"},
    {"m_labelDebug2", "QLabel", "groupBox_3", "gridLayout_15", 19, 1, 1, 1, "text="},
    {"m_checkBoxProdCreateStatementOfAccuracy", "QCheckBox", "groupBox_3", "gridLayout_15", 23, 2, 1, 1, "text=Create;checked=false"},
    {"m_checkBoxProdDoubleCheck", "QCheckBox", "groupBox_3", "gridLayout_15", 23, 0, 1, 1, "text=Double Check;checked=false"},
    {"m_labelDebug1", "QLabel", "groupBox_3", "gridLayout_15", 18, 1, 1, 1, "text="},
    {"", "QSpacerItem", "", "gridLayout_15", 0, 3, 24, 1, "40x20/Expanding/Minimum"},
    {"m_checkBoxProdBarcodeReader", "QCheckBox", "groupBox_3", "gridLayout_15", 2, 0, 1, 1, "text=Barcode Reader Enable;checked=false"},
    {"gridLayout_62", "QGridLayout", "groupBox_3", "gridLayout_15", 21, 2, 1, 1, ""},
    {"m_pushButtonProdGetDescriptionName", "QPushButton", "groupBox_3", "gridLayout_62", 0, 0, 1, 1, "text=Get"},
    {"", "QSpacerItem", "", "gridLayout_62", 0, 1, 1, 1, "64x18/Expanding/Minimum"},
    {"m_comboBoxProdDeviceType", "QComboBox", "groupBox_3", "gridLayout_15", 0, 1, 1, 1, "count=0"},
    {"m_labelDebug3", "QLabel", "groupBox_3", "gridLayout_15", 20, 1, 1, 1, "text="},
    {"m_checkBoxProdCheckBattMin", "QCheckBox", "groupBox_3", "gridLayout_15", 13, 0, 1, 1, "text=vBatt;checked=false"},
    {"m_checkBoxProdReadSensor", "QCheckBox", "groupBox_3", "gridLayout_15", 15, 0, 1, 1, "text=Read Sensor (Min/Max, T/H);checked=false"},
    {"label_17", "QLabel", "groupBox_3", "gridLayout_15", 0, 0, 1, 1, "text=Device Type:;minimumWidth=160"},
    {"m_checkBoxProdCheckNbReset", "QCheckBox", "groupBox_3", "gridLayout_15", 14, 0, 1, 1, "text=Check # Reset;checked=false"},
    {"horizontalLayout_4", "QHBoxLayout", "groupBox_3", "gridLayout_15", 15, 2, 1, 1, ""},
    {"m_lineEditProdHumMin", "QLineEdit", "groupBox_3", "horizontalLayout_4", B, 0, 1, 1, "policy=Preferred/Fixed;maximumWidth=50"},
    {"m_lineEditProdHumMax", "QLineEdit", "groupBox_3", "horizontalLayout_4", B, 1, 1, 1, "policy=Preferred/Fixed;maximumWidth=50"},
    {"m_checkBoxProdSaveCsv", "QCheckBox", "groupBox_3", "gridLayout_15", 5, 2, 1, 1, "text=Save CSV;checked=false"},
    {"horizontalLayout_19", "QHBoxLayout", "groupBox_3", "gridLayout_15", 13, 1, 1, 1, ""},
    {"m_labelProdBatt", "QLabel", "groupBox_3", "horizontalLayout_19", B, 0, 1, 1, "text=...;minimumWidth=50;align=center"},
    {"label_55", "QLabel", "groupBox_3", "horizontalLayout_19", B, 1, 1, 1, "text=>;align=center"},
    {"m_lineEditProdBatt", "QLineEdit", "groupBox_3", "horizontalLayout_19", B, 2, 1, 1, "maximumWidth=50;align=center"},
    {"m_checkBoxProdSerialNumber", "QCheckBox", "groupBox_3", "gridLayout_15", 1, 0, 1, 1, "text=Serial Number;checked=false"},
    {"m_checkBoxProdTurnOffLogger", "QCheckBox", "groupBox_3", "gridLayout_15", 17, 0, 1, 1, "text=Turn Off the Logger;checked=false"},
    {"gridLayout_55", "QGridLayout", "groupBox_3", "gridLayout_15", 16, 1, 1, 2, ""},
    {"m_lineEditProdCheckTime", "QLineEdit", "groupBox_3", "gridLayout_55", 0, 0, 1, 1, "text="},
    {"", "QSpacerItem", "", "gridLayout_55", 0, 1, 1, 1, "40x20/Expanding/Minimum"},
    {"m_labelDebugNameID1", "QLabel", "groupBox_3", "gridLayout_15", 0, 2, 1, 1, "text=...;align=center"},
    {"m_labelDebug7", "QLabel", "groupBox_3", "gridLayout_15", 20, 2, 1, 1, "text="},
    {"horizontalLayout_11", "QHBoxLayout", "groupBox_3", "gridLayout_15", 12, 1, 1, 1, ""},
    {"m_labelProdNbRec", "QLabel", "groupBox_3", "horizontalLayout_11", B, 0, 1, 1, "text=...;minimumWidth=50;align=center"},
    {"label_52", "QLabel", "groupBox_3", "horizontalLayout_11", B, 1, 1, 1, "text=>;align=center"},
    {"m_lineEditProdNbRecMin", "QLineEdit", "groupBox_3", "horizontalLayout_11", B, 2, 1, 1, "maximumWidth=50;align=center"},
    {"m_lineEditProdDescriptionNumber", "QLineEdit", "groupBox_3", "gridLayout_15", 21, 1, 1, 1, "text="},
    {"m_lineEditProdSerial", "QLineEdit", "groupBox_3", "gridLayout_15", 1, 1, 1, 1, "text=;align=center;policy=Minimum/Fixed"},
    {"m_checkBoxProdSaveTxt", "QCheckBox", "groupBox_3", "gridLayout_15", 5, 1, 1, 1, "text=Save TXT;checked=false"},
    {"horizontalLayout_6", "QHBoxLayout", "groupBox_3", "gridLayout_15", 11, 1, 1, 1, ""},
    {"m_labelProdVersion", "QLabel", "groupBox_3", "horizontalLayout_6", B, 0, 1, 1, "text=...;minimumWidth=50;align=center"},
    {"label_53", "QLabel", "groupBox_3", "horizontalLayout_6", B, 1, 1, 1, "text=>;align=center"},
    {"m_lineEditProdVersion", "QLineEdit", "groupBox_3", "horizontalLayout_6", B, 2, 1, 1, "maximumWidth=50;align=center"},
    {"m_pushButtonProdGenerateSerial", "QPushButton", "groupBox_3", "gridLayout_15", 1, 2, 1, 1, "text=Generate"},
    {"m_checkBoxProdStopLogger", "QCheckBox", "groupBox_3", "gridLayout_15", 2, 2, 1, 1, "text=Stop Logger;checked=false"},
    {"gridLayout_57", "QGridLayout", "groupBox_3", "gridLayout_15", 13, 2, 1, 1, ""},
    {"m_pushButtonProdGetBatt", "QPushButton", "groupBox_3", "gridLayout_57", 0, 0, 1, 1, "text=Get"},
    {"", "QSpacerItem", "", "gridLayout_57", 0, 1, 1, 1, "64x18/Expanding/Minimum"},
    {"m_labelDebug6", "QLabel", "groupBox_3", "gridLayout_15", 19, 2, 1, 1, "text="},
    {"m_checkBoxProdStatementOfAccuracy", "QCheckBox", "groupBox_3", "gridLayout_15", 20, 0, 1, 1, "text=Statement of Accuracy;checked=false"},
    {"m_checkBoxProdCheckVersion", "QCheckBox", "groupBox_3", "gridLayout_15", 11, 0, 1, 1, "text=Check Firm. Version;checked=false"},
    {"m_labelDebug0", "QLabel", "groupBox_3", "gridLayout_15", 17, 1, 1, 1, "text="},
    {"m_checkBoxProdGetCalibration", "QCheckBox", "groupBox_3", "gridLayout_15", 19, 0, 1, 1, "text=Get Calibration from Server;checked=false"},
    {"gridLayout_54", "QGridLayout", "groupBox_3", "gridLayout_15", 11, 2, 1, 1, ""},
    {"m_pushButtonProdGetVersion", "QPushButton", "groupBox_3", "gridLayout_54", 0, 0, 1, 1, "text=Get;policy=Minimum/Fixed"},
    {"", "QSpacerItem", "", "gridLayout_54", 0, 1, 1, 1, "40x20/Expanding/Minimum"},
    {"m_checkBoxProdSaveVtd", "QCheckBox", "groupBox_3", "gridLayout_15", 5, 0, 1, 1, "text=Save VTD;checked=false"},
    {"m_checkBoxProdSavePdf", "QCheckBox", "groupBox_3", "gridLayout_15", 8, 0, 1, 1, "text=Save PDF;checked=false"},
    {"m_checkBoxProdCheckNbRecMin", "QCheckBox", "groupBox_3", "gridLayout_15", 12, 0, 1, 1, "text=Nb. Rec. Min;checked=false"},
    {"horizontalLayout_3", "QHBoxLayout", "groupBox_3", "gridLayout_15", 15, 1, 1, 1, ""},
    {"m_lineEditProdTempMin", "QLineEdit", "groupBox_3", "horizontalLayout_3", B, 0, 1, 1, "policy=Preferred/Fixed;maximumWidth=50"},
    {"m_lineEditProdTempMax", "QLineEdit", "groupBox_3", "horizontalLayout_3", B, 1, 1, 1, "policy=Preferred/Fixed;maximumWidth=50"},
    {"m_labelDebug4", "QLabel", "groupBox_3", "gridLayout_15", 17, 2, 1, 1, "text="},
    {"m_lineEditProdBarcodeSerial", "QLineEdit", "groupBox_3", "gridLayout_15", 2, 1, 1, 1, "text="},
    {"m_checkBoxProdIncDescriptionNumber", "QCheckBox", "groupBox_3", "gridLayout_15", 21, 0, 1, 1, "text=Inc. Desc #;checked=false"},
    {"m_checkBoxProdCheckHistory", "QCheckBox", "groupBox_3", "gridLayout_15", 23, 1, 1, 1, "text=Check History;checked=false"},
    {"m_checkBoxProdCleanCalibration", "QCheckBox", "groupBox_3", "gridLayout_15", 18, 0, 1, 1, "text=Clean Calibration;checked=false"},
    {"gridLayout_53", "QGridLayout", "groupBox_3", "gridLayout_15", 12, 2, 1, 1, ""},
    {"m_pushButtonProdGetNbRec", "QPushButton", "groupBox_3", "gridLayout_53", 0, 0, 1, 1, "text=Get"},
    {"", "QSpacerItem", "", "gridLayout_53", 0, 1, 1, 1, "64x18/Expanding/Minimum"},
    {"m_checkBoxProdCalPos", "QCheckBox", "groupBox_3", "gridLayout_15", 22, 0, 1, 1, "text=Cal. Position;checked=false"},
    {"m_gridLayoutProdCalPos", "QGridLayout", "groupBox_3", "gridLayout_15", 22, 1, 1, 2, ""},
    {"m_spinBoxProdCalRow", "QSpinBox", "groupBox_3", "m_gridLayoutProdCalPos", 0, 3, 1, 1, "minimum=0;maximum=99;value=0"},
    {"m_spinBoxProdCalCol", "QSpinBox", "groupBox_3", "m_gridLayoutProdCalPos", 0, 1, 1, 1, "minimum=0;maximum=99;value=0"},
    {"m_labelProdCalRow", "QLabel", "groupBox_3", "m_gridLayoutProdCalPos", 0, 2, 1, 1, "text=Row:;policy=Preferred/Preferred;minimumWidth=24"},
    {"m_labelProdCalLevel", "QLabel", "groupBox_3", "m_gridLayoutProdCalPos", 0, 4, 1, 1, "text=Lvl:;policy=Preferred/Preferred;minimumWidth=24"},
    {"m_labelProdCalCol", "QLabel", "groupBox_3", "m_gridLayoutProdCalPos", 0, 0, 1, 1, "text=Col:;policy=Preferred/Preferred;minimumWidth=24"},
    {"m_spinBoxProdCalLevel", "QSpinBox", "groupBox_3", "m_gridLayoutProdCalPos", 0, 5, 1, 1, "minimum=0;maximum=99;value=0"},
    {"gridLayout_25", "QGridLayout", "groupBox_3", "gridLayout_26", 3, 0, 1, 1, ""},
    {"m_checkBoxProdUpgradeFirmware", "QCheckBox", "groupBox_3", "gridLayout_25", 1, 0, 1, 1, "text=Upgrade Firmware;minimumWidth=160;checked=false"},
    {"m_lineEditProdFirmwareFile", "QLineEdit", "groupBox_3", "gridLayout_25", 1, 1, 1, 1, "text="},
    {"m_pushButtonFirmwareFilePath", "QPushButton", "groupBox_3", "gridLayout_25", 1, 2, 1, 1, "text=..."},
    {"m_labelProdInfo", "QLabel", "groupBox_3", "gridLayout_25", 2, 0, 1, 3,
     "text=...;policy=Expanding/Preferred;font=Calibri/18/75;styleSheet=color: rgb(200, 0, 0);;align=center"},
    {"m_checkBoxProdConfigure", "QCheckBox", "groupBox_3", "gridLayout_25", 0, 0, 1, 1, "text=Configure the Logger;minimumWidth=160;checked=false"},
    {"m_lineEditProdTemplate", "QLineEdit", "groupBox_3", "gridLayout_25", 0, 1, 1, 1, "text="},
    {"m_pushButtonProdTemplatePath", "QPushButton", "groupBox_3", "gridLayout_25", 0, 2, 1, 1, "text=..."},
    {"", "QSpacerItem", "", "gridLayout_26", 4, 0, 1, 1, "20x40/Minimum/Expanding"},

    // ---- Calibration: frame and "Active Adj."
    {"m_tabCalibration", "QWidget", "m_tabWidget", "m_tabWidget", B, 7, 1, 1, "tab=Calibration"},
    {"gridLayout_20", "QGridLayout", "m_tabCalibration", "", 0, 0, 0, 0, ""},
    {"m_tabWidgetCalibration", "QTabWidget", "m_tabCalibration", "gridLayout_20", 0, 0, 1, 1,
     "policy=Preferred/Expanding;maximumWidth=300;currentIndex=0;count=5"},
    {"m_widgetGraphCal", "QCustomPlot", "m_tabCalibration", "gridLayout_20", 0, 1, 1, 1, "policy=Expanding/Expanding"},
    {"m_tabActive", "QWidget", "m_tabWidgetCalibration", "m_tabWidgetCalibration", B, 0, 1, 1, "tab=Active Adj."},
    {"gridLayout_19", "QGridLayout", "m_tabActive", "", 0, 0, 0, 0, ""},
    {"groupBox", "QGroupBox", "m_tabActive", "gridLayout_19", 0, 0, 1, 1, "title=Calibration Points (\u00b0C);policy=Fixed/Preferred;maximumWidth=261"},
    {"gridLayout_40", "QGridLayout", "groupBox", "", 0, 0, 0, 0, ""},
    {"gridLayout_17", "QGridLayout", "groupBox", "gridLayout_40", 0, 0, 1, 1, ""},
    {"m_pushButtonCalClear", "QPushButton", "groupBox", "gridLayout_17", 1, 3, 1, 2, "text=Clr;maximumWidth=56"},
    {"m_pushButtonCalMatch", "QPushButton", "groupBox", "gridLayout_17", 1, 0, 1, 1, "text=Get;maximumWidth=56"},
    {"m_pushButtonCalSave", "QPushButton", "groupBox", "gridLayout_17", 0, 2, 1, 2, "text=Save"},
    {"m_pushButtonCalOpen", "QPushButton", "groupBox", "gridLayout_17", 0, 0, 1, 2, "text=Open"},
    {"m_pushButtonCalSet", "QPushButton", "groupBox", "gridLayout_17", 1, 1, 1, 2, "text=Set;maximumWidth=56;checkable=true;checked=false"},
    {"m_pushButtonCalGetSetConf", "QPushButton", "groupBox", "gridLayout_17", 1, 5, 1, 1,
     "text=;toolTip=Get, Set & Configure;policy=Expanding/Fixed;icon=:/Pictures/process.png"},
    {"m_pushButtonCalClose", "QPushButton", "groupBox", "gridLayout_17", 0, 4, 1, 2, "text=Close"},
    {"gridLayout_35", "QGridLayout", "groupBox", "gridLayout_40", 1, 0, 1, 1, ""},
    {"m_pushButtonCalculate", "QPushButton", "groupBox", "gridLayout_35", 4, 3, 1, 1, "text=Calc."},
    {"m_labelCalFileName", "QLabel", "groupBox", "gridLayout_35", 0, 0, 1, 4, "text=;font=/12/50"},
    {"label_6", "QLabel", "groupBox", "gridLayout_35", 1, 0, 1, 1, "text=ID:"},
    {"label_14", "QLabel", "groupBox", "gridLayout_35", 4, 0, 1, 2, "text=# Points:;policy=Expanding/Preferred"},
    {"label_15", "QLabel", "groupBox", "gridLayout_35", 2, 0, 1, 3, "text=Calibration Date:;policy=Expanding/Preferred;minimumWidth=104"},
    {"label_16", "QLabel", "groupBox", "gridLayout_35", 3, 0, 1, 3, "text=Calibration Due:;policy=Expanding/Preferred;minimumWidth=104"},
    {"m_spinBoxCalNbPoints", "QSpinBox", "groupBox", "gridLayout_35", 4, 2, 1, 1, "minimum=0;maximum=8;value=0"},
    {"m_radioButtonCalTemp", "QRadioButton", "groupBox", "gridLayout_35", 5, 0, 1, 3, "text=Temperature;checked=true;autoExclusive=true"},
    {"m_pushButtonManualCal", "QPushButton", "groupBox", "gridLayout_35", 4, 4, 1, 1, "text=PDF"},
    {"m_dateEditCalDue", "QDateEdit", "groupBox", "gridLayout_35", 3, 3, 1, 2, "align=center;calendarPopup=true;displayFormat=MM/dd/yyyy"},
    {"m_dateEditCalDate", "QDateEdit", "groupBox", "gridLayout_35", 2, 3, 1, 2, "align=center;calendarPopup=true;displayFormat=MM/dd/yyyy"},
    {"m_lineEditCalId", "QLineEdit", "groupBox", "gridLayout_35", 1, 1, 1, 4, "text="},
    {"m_radioButtonCalHum", "QRadioButton", "groupBox", "gridLayout_35", 5, 3, 1, 2, "text=Humidity;checked=false;autoExclusive=true"},
    {"m_tableWidgetCal", "QTableWidget", "groupBox", "gridLayout_40", 2, 0, 1, 1,
     "selectionMode=SingleSelection;selectionBehavior=SelectRows;rowCount=0;columnCount=0"},
    {"groupBox_2", "QGroupBox", "m_tabActive", "gridLayout_19", 1, 0, 1, 1,
     "title=Calibration Information;policy=Fixed/Preferred;maximumSize=261x210"},
    {"gridLayout_18", "QGridLayout", "groupBox_2", "", 0, 0, 0, 0, ""},
    {"m_listWidgetCalInfo", "QListWidget", "groupBox_2", "gridLayout_18", 0, 0, 1, 1, "font=Courier New/*/50;count=0"},

    // ---- Calibration: "PDF Report"
    {"m_tabReport", "QWidget", "m_tabWidgetCalibration", "m_tabWidgetCalibration", B, 1, 1, 1, "tab=PDF Report"},
    {"gridLayout_27", "QGridLayout", "m_tabReport", "", 0, 0, 0, 0, ""},
    {"gridLayout_21", "QGridLayout", "m_tabReport", "gridLayout_27", 0, 0, 1, 1, ""},
    {"m_checkBoxCalReportAutoSync", "QCheckBox", "m_tabReport", "gridLayout_21", 0, 1, 1, 1, "text=Sync;toolTip=Sync Ref. and Logger traces;checked=false"},
    {"m_radioButtonCalReportAsLeft", "QRadioButton", "m_tabReport", "gridLayout_21", 0, 4, 1, 1, "text=AL;toolTip=As Left;checked=false"},
    {"m_checkBoxCalReportEnable", "QCheckBox", "m_tabReport", "gridLayout_21", 0, 0, 1, 1, "text=Enable;toolTip=Start the Calibration process;checked=false"},
    {"m_radioButtonCalReportAsFound", "QRadioButton", "m_tabReport", "gridLayout_21", 0, 3, 1, 1, "text=AF;toolTip=As Found;checked=false"},
    {"m_radioButtonCalReportFirstCal", "QRadioButton", "m_tabReport", "gridLayout_21", 0, 2, 1, 1, "text=1st;toolTip=First Calibration;checked=false"},
    {"gridLayout_9", "QGridLayout", "m_tabReport", "gridLayout_27", 1, 0, 1, 1, ""},
    {"m_lineEditCalReportRefFile", "QLineEdit", "m_tabReport", "gridLayout_9", 1, 1, 1, 2, "policy=Preferred/Fixed"},
    {"label_26", "QLabel", "m_tabReport", "gridLayout_9", 2, 0, 1, 1, "text=H.Ref.File:;policy=Preferred/Preferred;minimumWidth=60"},
    {"m_pushButtonCalReportRefFileHum", "QPushButton", "m_tabReport", "gridLayout_9", 2, 5, 1, 1, "text=...;maximumWidth=20"},
    {"m_pushButtonCalReportRefFile", "QPushButton", "m_tabReport", "gridLayout_9", 1, 5, 1, 1, "text=...;maximumWidth=20"},
    {"label_27", "QLabel", "m_tabReport", "gridLayout_9", 3, 0, 1, 1, "text=Pdf Path:;policy=Preferred/Preferred;minimumWidth=60"},
    {"label_20", "QLabel", "m_tabReport", "gridLayout_9", 1, 0, 1, 1, "text=T.Ref.File:;policy=Preferred/Preferred;minimumWidth=60"},
    {"m_pushButtonCalReportRefLeft", "QPushButton", "m_tabReport", "gridLayout_9", 1, 3, 1, 1, "text=<;maximumWidth=20"},
    {"m_pushButtonCalReportPdfPath", "QPushButton", "m_tabReport", "gridLayout_9", 3, 5, 1, 1, "text=...;maximumWidth=20"},
    {"m_pushButtonCalReportLoggerPath", "QPushButton", "m_tabReport", "gridLayout_9", 0, 5, 1, 1, "text=...;maximumWidth=20"},
    {"label_18", "QLabel", "m_tabReport", "gridLayout_9", 0, 0, 1, 1, "text=xTD Path:;policy=Preferred/Preferred;minimumWidth=60"},
    {"m_pushButtonCalReportRefRight", "QPushButton", "m_tabReport", "gridLayout_9", 1, 4, 1, 1, "text=>;maximumWidth=20"},
    {"m_lineEditCalReportLoggerPath", "QLineEdit", "m_tabReport", "gridLayout_9", 0, 1, 1, 4, "policy=Preferred/Fixed"},
    {"m_lineEditCalReportRefFileHum", "QLineEdit", "m_tabReport", "gridLayout_9", 2, 1, 1, 4, "policy=Preferred/Fixed"},
    {"m_lineEditCalReportPdfPath", "QLineEdit", "m_tabReport", "gridLayout_9", 3, 1, 1, 4, "policy=Preferred/Fixed"},
    {"gridLayout_23", "QGridLayout", "m_tabReport", "gridLayout_27", 2, 0, 1, 1, ""},
    {"label_24", "QLabel", "m_tabReport", "gridLayout_23", 3, 0, 1, 1, "text=#Points:;policy=Preferred/Preferred;minimumWidth=100;maximumWidth=100"},
    {"m_dateEditCalRepDue", "QDateEdit", "m_tabReport", "gridLayout_23", 1, 1, 1, 2, "align=center;calendarPopup=true;displayFormat=MM/dd/yyyy"},
    {"m_lineEditCalReportAccuracy", "QLineEdit", "m_tabReport", "gridLayout_23", 4, 1, 1, 1, "policy=Preferred/Fixed"},
    {"label_23", "QLabel", "m_tabReport", "gridLayout_23", 2, 0, 1, 1, "text=Stability +/-(\u00b0C):;policy=Preferred/Preferred;minimumWidth=100;maximumWidth=100"},
    {"label_25", "QLabel", "m_tabReport", "gridLayout_23", 4, 0, 1, 1, "text=Accuracy +/-(\u00b0C);policy=Preferred/Preferred;minimumWidth=100;maximumWidth=100"},
    {"m_dateEditCalRepDate", "QDateEdit", "m_tabReport", "gridLayout_23", 0, 1, 1, 2, "align=center;calendarPopup=true;displayFormat=MM/dd/yyyy"},
    {"m_lineEditCalReportStability", "QLineEdit", "m_tabReport", "gridLayout_23", 2, 1, 1, 1, "policy=Expanding/Fixed"},
    {"label_21", "QLabel", "m_tabReport", "gridLayout_23", 0, 0, 1, 1, "text=Calibration Date:;policy=Preferred/Preferred/90/0;maximumWidth=100"},
    {"m_lineEditCalReportAccuracyHum", "QLineEdit", "m_tabReport", "gridLayout_23", 4, 2, 1, 1, "policy=Preferred/Fixed"},
    {"label_22", "QLabel", "m_tabReport", "gridLayout_23", 1, 0, 1, 1, "text=Calibration Due:;policy=Preferred/Preferred/90/0;maximumWidth=100"},
    {"m_lineEditCalReportNbPoints", "QLineEdit", "m_tabReport", "gridLayout_23", 3, 1, 1, 1, "policy=Expanding/Fixed"},
    {"m_lineEditCalReportNbPointsHum", "QLineEdit", "m_tabReport", "gridLayout_23", 3, 2, 1, 1, "policy=Expanding/Fixed"},
    {"m_lineEditCalReportStabilityHum", "QLineEdit", "m_tabReport", "gridLayout_23", 2, 2, 1, 1, "policy=Expanding/Fixed"},
    {"label_54", "QLabel", "m_tabReport", "gridLayout_23", 5, 0, 1, 1, "text=Hum. Tmin/tMax"},
    {"m_lineEditCalReportHumTMax", "QLineEdit", "m_tabReport", "gridLayout_23", 5, 2, 1, 1, "policy=Preferred/Fixed"},
    {"m_lineEditCalReportHumTMin", "QLineEdit", "m_tabReport", "gridLayout_23", 5, 1, 1, 1, "policy=Preferred/Fixed"},
    {"horizontalLayout", "QHBoxLayout", "m_tabReport", "gridLayout_27", 3, 0, 1, 1, ""},
    {"m_pushButtonCalRepDefault", "QPushButton", "m_tabReport", "horizontalLayout", B, 0, 1, 1, "text=Def."},
    {"m_pushButtonCalRepCalculate", "QPushButton", "m_tabReport", "horizontalLayout", B, 1, 1, 1, "text=Calc"},
    {"m_pushButtonCalRepAdj", "QPushButton", "m_tabReport", "horizontalLayout", B, 2, 1, 1, "text=Adj;checkable=true;checked=false"},
    {"m_pushButtonCalRepPdf", "QPushButton", "m_tabReport", "horizontalLayout", B, 3, 1, 1, "text=PDF"},
    {"m_pushButtonCalRepAuto", "QPushButton", "m_tabReport", "horizontalLayout", B, 4, 1, 1, "text=Auto;checkable=true;checked=false"},
    {"m_labelCalRepCertWarning", "QLabel", "m_tabReport", "gridLayout_27", 4, 0, 1, 1,
     "text=;wordWrap=true;textFormat=PlainText;styleSheet=color: rgb(176, 0, 0);;"},
    {"gridLayout_24", "QGridLayout", "m_tabReport", "gridLayout_27", 5, 0, 1, 1, ""},
    {"m_labelCalReportCol", "QLabel", "m_tabReport", "gridLayout_24", 0, 0, 1, 1, "text=Col:;policy=Preferred/Preferred;minimumWidth=24"},
    {"m_spinBoxCalReportCol", "QSpinBox", "m_tabReport", "gridLayout_24", 0, 1, 1, 1, "minimum=0;maximum=99;value=0"},
    {"m_labelCalReportRow", "QLabel", "m_tabReport", "gridLayout_24", 0, 2, 1, 1, "text=Row:;policy=Preferred/Preferred;minimumWidth=24"},
    {"m_spinBoxCalReportRow", "QSpinBox", "m_tabReport", "gridLayout_24", 0, 3, 1, 1, "minimum=0;maximum=99;value=0"},
    {"m_labelCalReportLevel", "QLabel", "m_tabReport", "gridLayout_24", 0, 4, 1, 1, "text=Lvl:;policy=Preferred/Preferred;minimumWidth=24"},
    {"m_spinBoxCalReportLevel", "QSpinBox", "m_tabReport", "gridLayout_24", 0, 5, 1, 1, "minimum=0;maximum=99;value=0"},
    {"m_tableWidgetCalRepLoggerList", "QTableWidget", "m_tabReport", "gridLayout_27", 6, 0, 1, 1, "rowCount=0;columnCount=0"},
    {"m_tableWidgetCalRepLoggerListHum", "QTableWidget", "m_tabReport", "gridLayout_27", 7, 0, 1, 1, "maximumHeight=128;rowCount=0;columnCount=0"},

    // ---- Calibration: "Chamber"
    {"m_tabChamber", "QWidget", "m_tabWidgetCalibration", "m_tabWidgetCalibration", B, 2, 1, 1, "tab=Chamber"},
    {"gridLayout_61", "QGridLayout", "m_tabChamber", "", 0, 0, 0, 0, ""},
    {"groupBox_4", "QGroupBox", "m_tabChamber", "gridLayout_61", 0, 0, 1, 1, "title=Chamber Lookup Table"},
    {"gridLayout_60", "QGridLayout", "groupBox_4", "", 0, 0, 0, 0, ""},
    {"gridLayout_58", "QGridLayout", "groupBox_4", "gridLayout_60", 0, 0, 1, 2, ""},
    {"m_lineEditCalChamberLookupTable", "QLineEdit", "groupBox_4", "gridLayout_58", 0, 0, 1, 1, "text="},
    {"m_pushButtonCalGetLookupTable", "QPushButton", "groupBox_4", "gridLayout_58", 0, 1, 1, 1, "text=Get"},
    {"m_listWidgetCalChamber", "QListWidget", "groupBox_4", "gridLayout_60", 1, 0, 1, 2, "count=0"},
    {"m_checkBoxCalChamberT", "QCheckBox", "groupBox_4", "gridLayout_60", 2, 0, 1, 1, "text=Temperature;checked=false"},
    {"m_checkBoxCalChamberH", "QCheckBox", "groupBox_4", "gridLayout_60", 2, 1, 1, 1, "text=Humidity;checked=false"},
    {"", "QSpacerItem", "", "gridLayout_61", 2, 0, 1, 1, "20x403/Minimum/Expanding"},
    {"gridLayout_59", "QGridLayout", "m_tabChamber", "gridLayout_61", 1, 0, 1, 1, ""},
    {"m_labelCalReportRefCol", "QLabel", "m_tabChamber", "gridLayout_59", 1, 0, 1, 1, "text=Col:;policy=Preferred/Preferred;minimumWidth=24"},
    {"m_labelCalReportRefRow", "QLabel", "m_tabChamber", "gridLayout_59", 1, 2, 1, 1, "text=Row:;policy=Preferred/Preferred;minimumWidth=24"},
    {"m_labelCalReportRefLevel", "QLabel", "m_tabChamber", "gridLayout_59", 1, 4, 1, 1, "text=Lvl:;policy=Preferred/Preferred;minimumWidth=24"},
    {"m_spinBoxCalReportRefRow", "QSpinBox", "m_tabChamber", "gridLayout_59", 1, 3, 1, 1, "minimum=0;maximum=99;value=0"},
    {"m_spinBoxCalReportRefLevel", "QSpinBox", "m_tabChamber", "gridLayout_59", 1, 5, 1, 1, "minimum=0;maximum=99;value=0"},
    {"label_56", "QLabel", "m_tabChamber", "gridLayout_59", 0, 0, 1, 6, "text=Reference Location"},
    {"m_spinBoxCalReportRefCol", "QSpinBox", "m_tabChamber", "gridLayout_59", 1, 1, 1, 1, "minimum=0;maximum=99;value=0"},

    // ---- Calibration: "Offset"
    {"m_tabOffset", "QWidget", "m_tabWidgetCalibration", "m_tabWidgetCalibration", B, 3, 1, 1, "tab=Offset"},
    {"gridLayout_38", "QGridLayout", "m_tabOffset", "", 0, 0, 0, 0, ""},
    {"m_groupBoxCalOffset", "QGroupBox", "m_tabOffset", "gridLayout_38", 0, 0, 1, 1, "title=Offset"},
    {"gridLayout_37", "QGridLayout", "m_groupBoxCalOffset", "", 0, 0, 0, 0, ""},
    {"m_pushButtonCalOffsetConf", "QPushButton", "m_groupBoxCalOffset", "gridLayout_37", 1, 0, 1, 1,
     "text=;toolTip=Configure;policy=Expanding/Fixed;icon=:/Pictures/arrow_cycle.png"},
    {"gridLayout_36", "QGridLayout", "m_groupBoxCalOffset", "gridLayout_37", 0, 0, 1, 1, ""},
    {"m_spinBoxCalOffsetTemp", "QDoubleSpinBox", "m_groupBoxCalOffset", "gridLayout_36", 1, 2, 1, 1, "decimals=2;minimum=-100;maximum=99.99;singleStep=0.01;value=0"},
    {"m_checkBoxCalOffsetTempEnable", "QCheckBox", "m_groupBoxCalOffset", "gridLayout_36", 1, 0, 1, 2, "text=Temperature;checked=false"},
    {"m_checkBoxCalOffsetHumEnable", "QCheckBox", "m_groupBoxCalOffset", "gridLayout_36", 2, 0, 2, 2, "text=Humidity;checked=false"},
    {"m_spinBoxCalOffsetHum", "QDoubleSpinBox", "m_groupBoxCalOffset", "gridLayout_36", 2, 2, 2, 1, "decimals=2;minimum=-100;maximum=99.99;singleStep=0.01;value=0"},
    {"", "QSpacerItem", "", "gridLayout_37", 0, 2, 1, 1, "77x20/Expanding/Minimum"},
    {"m_groupBoxCalRtd", "QGroupBox", "m_tabOffset", "gridLayout_38", 1, 0, 1, 1, "title=RTD / PT100"},
    {"gridLayout_51", "QGridLayout", "m_groupBoxCalRtd", "", 0, 0, 0, 0, ""},
    {"m_pushButtonRefresh", "QPushButton", "m_groupBoxCalRtd", "gridLayout_51", 2, 0, 1, 1, "text=Refresh;toolTip=Reconnect the logger to refresh the data."},
    {"gridLayout_50", "QGridLayout", "m_groupBoxCalRtd", "gridLayout_51", 1, 0, 1, 1, ""},
    {"m_pushButtonSetAdminMode", "QPushButton", "m_groupBoxCalRtd", "gridLayout_50", 0, 0, 1, 1, "text=Admin;toolTip=Set the logger in Admin mode."},
    {"m_pushButtonResetAdminMode", "QPushButton", "m_groupBoxCalRtd", "gridLayout_50", 0, 1, 1, 1, "text=User;toolTip=Set the logger in User mode."},
    {"gridLayout_49", "QGridLayout", "m_groupBoxCalRtd", "gridLayout_51", 0, 0, 1, 1, ""},
    {"m_pushButtonCalRtdRefClear", "QPushButton", "m_groupBoxCalRtd", "gridLayout_49", 0, 5, 1, 1, "text=Clear;maximumWidth=64"},
    {"m_pushButtonCalRtdCurClear", "QPushButton", "m_groupBoxCalRtd", "gridLayout_49", 1, 5, 1, 1, "text=Clear;maximumWidth=64"},
    {"label_49", "QLabel", "m_groupBoxCalRtd", "gridLayout_49", 0, 1, 1, 1, "text=Ref."},
    {"m_pushButtonCalRtdCurCalc", "QPushButton", "m_groupBoxCalRtd", "gridLayout_49", 1, 3, 1, 2, "text=Calc.;maximumWidth=64"},
    {"m_pushButtonCalRtdRefCalc", "QPushButton", "m_groupBoxCalRtd", "gridLayout_49", 0, 3, 1, 2, "text=Calc.;maximumWidth=64"},
    {"m_lineEditCalRtdCur", "QLineEdit", "m_groupBoxCalRtd", "gridLayout_49", 1, 2, 1, 1, "readOnly=true;text=;policy=Minimum/Fixed;maximumWidth=94"},
    {"label_50", "QLabel", "m_groupBoxCalRtd", "gridLayout_49", 1, 1, 1, 1, "text=Cur."},
    {"m_lineEditCalRtdRef", "QLineEdit", "m_groupBoxCalRtd", "gridLayout_49", 0, 2, 1, 1, "readOnly=true;text=;policy=Minimum/Fixed;maximumWidth=94"},
    {"", "QSpacerItem", "", "gridLayout_38", 2, 0, 1, 1, "20x40/Minimum/Expanding"},

    // ---- Calibration: "Merge"
    {"m_tabMerge", "QWidget", "m_tabWidgetCalibration", "m_tabWidgetCalibration", B, 4, 1, 1, "tab=Merge"},
    {"gridLayout_33", "QGridLayout", "m_tabMerge", "", 0, 0, 0, 0, ""},
    {"gridLayout_32", "QGridLayout", "m_tabMerge", "gridLayout_33", 0, 0, 1, 1, ""},
    {"m_pushButtonCalMergePathHum", "QPushButton", "m_tabMerge", "gridLayout_32", 1, 2, 1, 1, "text=..."},
    {"m_lineEditCalMergePathHum", "QLineEdit", "m_tabMerge", "gridLayout_32", 1, 1, 1, 1, "policy=Preferred/Fixed;text="},
    {"label_28", "QLabel", "m_tabMerge", "gridLayout_32", 1, 0, 1, 1, "text=Hum. Path:;policy=Preferred/Preferred;minimumWidth=60"},
    {"label_19", "QLabel", "m_tabMerge", "gridLayout_32", 0, 0, 1, 1, "text=Temp. Path:;policy=Preferred/Preferred;minimumWidth=60"},
    {"m_lineEditCalMergePathTemp", "QLineEdit", "m_tabMerge", "gridLayout_32", 0, 1, 1, 1, "policy=Preferred/Fixed;text="},
    {"m_pushButtonCalMergePathTemp", "QPushButton", "m_tabMerge", "gridLayout_32", 0, 2, 1, 1, "text=..."},
    {"label_29", "QLabel", "m_tabMerge", "gridLayout_32", 2, 0, 1, 1, "text=Final Path:;policy=Preferred/Preferred;minimumWidth=60"},
    {"m_lineEditCalMergePathFinal", "QLineEdit", "m_tabMerge", "gridLayout_32", 2, 1, 1, 1, "policy=Preferred/Fixed;text="},
    {"m_pushButtonCalMergePathFinal", "QPushButton", "m_tabMerge", "gridLayout_32", 2, 2, 1, 1, "text=..."},
    {"m_pushButtonCalMerge", "QPushButton", "m_tabMerge", "gridLayout_33", 1, 0, 1, 1, "text=Merge"},
    {"m_tableWidgetCalMergeList", "QTableWidget", "m_tabMerge", "gridLayout_33", 2, 0, 1, 1, "rowCount=0;columnCount=0"},

    // ---- Debug
    {"m_tabDebug", "QWidget", "m_tabWidget", "m_tabWidget", B, 8, 1, 1, "tab=Debug"},
    {"gridLayout_16", "QGridLayout", "m_tabDebug", "", 0, 0, 0, 0, ""},
    {"m_listWidgetDebugInfo", "QListWidget", "m_tabDebug", "gridLayout_16", 0, 0, 1, 1, "policy=Expanding/Expanding;minimumWidth=800;count=0"},
    {"gridLayout_7", "QGridLayout", "m_tabDebug", "gridLayout_16", 0, 1, 1, 1, ""},
    {"m_pushButtonDebugSyncTime", "QPushButton", "m_tabDebug", "gridLayout_7", 0, 0, 1, 2, "text=SyncTime;policy=Preferred/Fixed"},
    {"m_pushButtonDebugShow", "QPushButton", "m_tabDebug", "gridLayout_7", 1, 0, 1, 2, "text=Show;policy=Preferred/Fixed"},
    {"m_pushButtonDebugCreatePDF", "QPushButton", "m_tabDebug", "gridLayout_7", 2, 0, 1, 2, "text=Create PDF;policy=Preferred/Fixed"},
    {"m_pushButtonDebugSavePDF", "QPushButton", "m_tabDebug", "gridLayout_7", 3, 0, 1, 2, "text=Save PDF;policy=Preferred/Fixed"},
    {"m_pushButtonDebugCheckUpgrade", "QPushButton", "m_tabDebug", "gridLayout_7", 4, 0, 1, 2, "text=Check Upgrade;policy=Preferred/Fixed"},
    {"m_pushButtonDebugCreateStatement", "QPushButton", "m_tabDebug", "gridLayout_7", 5, 0, 1, 2, "text=Create Statement;policy=Preferred/Fixed"},
    {"m_pushButtonDebugSaveAllFiles", "QPushButton", "m_tabDebug", "gridLayout_7", 6, 0, 1, 2, "text=Save All Files;policy=Preferred/Fixed"},
    {"label_30", "QLabel", "m_tabDebug", "gridLayout_7", 7, 0, 1, 1, "text=Name:;policy=Minimum/Preferred"},
    {"m_lineEditDebugStatementBatchName", "QLineEdit", "m_tabDebug", "gridLayout_7", 7, 1, 1, 1, "policy=Preferred/Fixed;text="},
    {"label_31", "QLabel", "m_tabDebug", "gridLayout_7", 8, 0, 1, 1, "text=Date:;policy=Minimum/Preferred"},
    {"m_dateEditDebugStatementBatchDate", "QDateEdit", "m_tabDebug", "gridLayout_7", 8, 1, 1, 1,
     "policy=Preferred/Fixed;displayFormat=MM/dd/yyyy;calendarPopup=false;date=2000-01-01"},
    {"label_32", "QLabel", "m_tabDebug", "gridLayout_7", 9, 0, 1, 1, "text=Serial:;policy=Fixed/Preferred"},
    {"m_lineEditDebugStatementBatchSerial", "QLineEdit", "m_tabDebug", "gridLayout_7", 9, 1, 1, 1, "policy=Preferred/Fixed;text="},
    {"label_33", "QLabel", "m_tabDebug", "gridLayout_7", 10, 0, 1, 1, "text=#;policy=Minimum/Preferred"},
    {"m_lineEditDebugStatementBatchNumber", "QLineEdit", "m_tabDebug", "gridLayout_7", 10, 1, 1, 1, "policy=Preferred/Fixed;text="},
    {"m_pushButtonDebugGetFromConfig", "QPushButton", "m_tabDebug", "gridLayout_7", 11, 0, 1, 2, "text=Get from Config.;policy=Preferred/Fixed"},
    {"m_pushButtonDebugCreateStatementBatch", "QPushButton", "m_tabDebug", "gridLayout_7", 12, 0, 1, 2, "text=Statement Batch;policy=Preferred/Fixed"},
    {"m_pushButtonDebugCreateStatementFromVtd", "QPushButton", "m_tabDebug", "gridLayout_7", 13, 0, 1, 2, "text=Statement from VTD;policy=Preferred/Fixed"},
    {"m_pushButtonDebugCreateStatementForLot", "QPushButton", "m_tabDebug", "gridLayout_7", 14, 0, 1, 2, "text=Statement for Lot;policy=Preferred/Fixed"},
    {"m_pushButtonDebugCreateQualityReport", "QPushButton", "m_tabDebug", "gridLayout_7", 15, 0, 1, 2, "text=Quality Report;policy=Preferred/Fixed"},
    {"m_pushButtonDebugCreateHeatReport", "QPushButton", "m_tabDebug", "gridLayout_7", 16, 0, 1, 2, "text=Heat Report;policy=Preferred/Fixed"},
    {"m_pushButtonDebugCheckCSV", "QPushButton", "m_tabDebug", "gridLayout_7", 17, 0, 1, 2, "text=Check CSV;policy=Preferred/Fixed"},
    {"m_pushButtonDebugReadCmd", "QPushButton", "m_tabDebug", "gridLayout_7", 18, 0, 1, 2, "text=Read CMD.TXT;policy=Preferred/Fixed"},
    {"m_pushButtonDebugReset", "QPushButton", "m_tabDebug", "gridLayout_7", 19, 0, 1, 2, "text=Reset;policy=Preferred/Fixed"},
    {"m_pushButtonDebugStop", "QPushButton", "m_tabDebug", "gridLayout_7", 20, 0, 1, 2, "text=Stop;policy=Preferred/Fixed"},
    {"m_pushButtonDebugRefreshVTD", "QPushButton", "m_tabDebug", "gridLayout_7", 21, 0, 1, 2, "text=Refresh VTD;policy=Preferred/Fixed"},
    {"m_pushButtonDebugSyncRTC", "QPushButton", "m_tabDebug", "gridLayout_7", 22, 0, 1, 2, "text=Sync RTC;policy=Minimum/Fixed"},
    {"", "QSpacerItem", "", "gridLayout_7", 23, 1, 1, 1, "20x40/Minimum/Expanding"},
};
// clang-format on

// The nine pages from Graph on and what each holds, spacers included.
const char* const kPages[] = {"m_graph", "m_table", "m_tabTemplate", "m_tabUserAdmin", "m_tabProduction",
                              "m_tabCalibration", "m_tabDebug"};

// Turns a policy name from the table into the enum value, for widgets in checkProperty and for
// spacers in widgets().
QSizePolicy::Policy policyFromName(const QString& n)
{
    static const QMap<QString, QSizePolicy::Policy> m = {
        {"Fixed", QSizePolicy::Fixed},         {"Minimum", QSizePolicy::Minimum},
        {"Maximum", QSizePolicy::Maximum},     {"Preferred", QSizePolicy::Preferred},
        {"Expanding", QSizePolicy::Expanding}, {"MinimumExpanding", QSizePolicy::MinimumExpanding},
        {"Ignored", QSizePolicy::Ignored}};
    // An unknown or misspelt name gives -1, which equals none of the real policies, so the
    // comparison in the caller fails instead of passing by chance.
    return m.value(n, QSizePolicy::Policy(-1));
}

// Reads the "WxH" part of a spacer row: "186x20" becomes QSize(186, 20).
QSize sizeFromText(const QString& t)
{
    const QStringList p = t.split('x');
    // value() gives an empty string for a missing part and toInt() then gives 0, so a malformed
    // text produces a size with zeros rather than an index error.
    return QSize(p.value(0).toInt(), p.value(1).toInt());
}

// Every text the form sets goes through this translator; it marks the texts of
// the context "MainWindow" so that a test can tell they were translated there.
class MarkingTranslator : public QTranslator
{
public:
    // Called by Qt for each text looked up while the translator is installed. The disambiguation
    // and the plural number play no part in the result.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // A null string tells Qt that there is no translation here, so the lookup goes on and ends
        // with the source text. Texts from other contexts therefore stay without brackets, which
        // is what the test looks for, and empty texts stay empty.
        if (qstrcmp(context, "MainWindow") != 0 || !*sourceText)
            return QString();
        // Both ends are marked, so "Done" becomes "[Done]" and a text that was only partly
        // translated, or joined from pieces, can be recognised by a missing bracket.
        return QStringLiteral("[") + QString::fromUtf8(sourceText) + QStringLiteral("]");
    }
};

}  // namespace

// Builds the whole form anew for each test and each data row, so that a test may click, type or
// remove pages without affecting the next one. widgets() checks single objects against kRows,
// everyObjectIsListed() checks that the table itself is complete, and the remaining tests exercise
// the behaviour that follows from the checked properties.
class TestFormPages : public QObject
{
    Q_OBJECT

    std::unique_ptr<QMainWindow> window;
    // Owned here and created in init(). It holds pointers to the form's objects, not the objects
    // themselves; those belong to `window`, so these pointers must not be used after cleanup().
    Ui::MainWindow* ui = nullptr;

    // The type is part of the search: an object with the right name but another class is not
    // found.
    template <class T = QObject>
    T* find(const char* name) const
    {
        // Searches the children recursively and gives null when nothing matches, so callers have
        // to verify the result before using it.
        return window->findChild<T*>(QString::fromLatin1(name));
    }

    // Position of an item (widget, layout or, for a spacer, the cell) in a layout.
    static int indexIn(QLayout* layout, QObject* obj)
    {
        // The result is a position in the layout's item list, which for a grid says nothing about
        // the cell; widgets() turns it into a cell with getItemPosition.
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem* it = layout->itemAt(i);
            // The null tests come first because an item has either a widget or a layout, or
            // neither in the case of a spacer. Spacer items are passed over here, and a null obj
            // cannot match them.
            if ((it->widget() && it->widget() == obj) || (it->layout() && it->layout() == obj))
                return i;
        }
        // Not held by this layout directly. An object inside a nested layout also ends here, since
        // only the layout's own items are looked at.
        return -1;
    }

    // Compares one key=value pair with the live object and returns an empty string on success,
    // otherwise a short text with the value actually found. Keys whose table text is no plain
    // property value are handled first; the others go through the meta-object at the end.
    // widgets() puts the pair itself in front of the returned text.
    static QString checkProperty(QObject* obj, const QString& key, const QString& value)
    {
        // Null for a layout or another non-widget. "policy" and "font" use it without a test, so
        // those keys may stand only in widget rows.
        QWidget* w = qobject_cast<QWidget*>(obj);
        if (key == "policy") {
            // Two names, optionally followed by the two stretch factors: "Fixed/Fixed/38/32" means
            // both policies Fixed, horizontal stretch 38, vertical stretch 32.
            const QStringList p = value.split('/');
            const QSizePolicy sp = w->sizePolicy();
            // Missing stretch factors count as 0, so "Preferred/Fixed" also asserts that the
            // widget has no stretch. The two names are required, since p[0] and p[1] are read
            // without a length check.
            if (sp.horizontalPolicy() != policyFromName(p[0]) || sp.verticalPolicy() != policyFromName(p[1])
                || sp.horizontalStretch() != p.value(2, "0").toInt() || sp.verticalStretch() != p.value(3, "0").toInt())
                return QString("size policy %1/%2/%3/%4")
                    .arg(sp.horizontalPolicy()).arg(sp.verticalPolicy()).arg(sp.horizontalStretch()).arg(sp.verticalStretch());
            return QString();
        }
        if (key == "align") {
            // Read by property name because labels, line edits, group boxes and date edits each
            // have an `alignment` but share no base class that declares it.
            const Qt::Alignment a = Qt::Alignment(obj->property("alignment").toInt());
            // AlignCenter combines the horizontal and the vertical centre flag, so a plain "not
            // zero" test would accept one of them alone. The comparison with the full mask asks
            // for both and ignores further flags. The value text is not read; the table writes
            // "center".
            return (a & Qt::AlignCenter) == Qt::AlignCenter ? QString() : QString("alignment %1").arg(int(a));
        }
        if (key == "font") {
            // Family, point size and weight, as in "Calibri/18/75". On the QFont scale used here
            // 50 is Normal and 75 is Bold.
            const QStringList p = value.split('/');
            const QFont f = w->font();
            if ((!p[0].isEmpty() && f.family() != p[0]) || (p[1] != "*" && f.pointSize() != p[1].toInt()) || f.weight() != p[2].toInt())
                return QString("font %1/%2/%3").arg(f.family()).arg(f.pointSize()).arg(f.weight());
            return QString();
        }
        if (key == "icon") {
            // The cast is used without a test, so "icon" belongs in button rows; "shortcut" below
            // has the same condition.
            const QIcon icon = qobject_cast<QAbstractButton*>(obj)->icon();
            // Two QIcon objects cannot be compared by value, so both are drawn at the same 24x24
            // and their pixels compared. The value is the resource path.
            const QImage want = QIcon(value).pixmap(24, 24).toImage();
            // Without the null tests a path that loads nothing would match a button that has no
            // picture, since two null images are equal.
            if (icon.isNull() || want.isNull() || icon.pixmap(24, 24).toImage() != want)
                return "icon differs from " + value;
            return QString();
        }
        if (key == "shortcut") {
            // An empty value makes an empty key sequence, so "shortcut=" asserts that the button
            // has none, while leaving the key out of the row asserts nothing.
            const QKeySequence ks = qobject_cast<QAbstractButton*>(obj)->shortcut();
            return ks == QKeySequence(value) ? QString() : "shortcut " + ks.toString();
        }
        // isHidden() tells whether the header was hidden explicitly; isVisible() would be false
        // for it in any case, as the window is not shown in this test.
        if (key == "vheader")
            return qobject_cast<QTableView*>(obj)->verticalHeader()->isHidden() ? QString() : "vertical header shown";
        if (key == "tab") {
            QWidget* page = w;
            QTabWidget* tabs = nullptr;
            // A page's direct parent is the inner stack of the tab widget, so the search climbs
            // until it meets a QTabWidget. It stops at the nearest one: m_tabActive finds
            // m_tabWidgetCalibration, not the outer m_tabWidget.
            for (QWidget* p = page->parentWidget(); p && !tabs; p = p->parentWidget())
                tabs = qobject_cast<QTabWidget*>(p);
            // Without a tab widget, or when indexOf gives -1, the title is empty and does not
            // equal the non-empty titles in the table.
            const QString t = tabs ? tabs->tabText(tabs->indexOf(page)) : QString();
            return t == value ? QString() : "tab title " + t;
        }
        if (key == "count") {
            // Read as a property, which serves combo boxes, list widgets and tab widgets alike.
            int n = obj->property("count").toInt();
            return n == value.toInt() ? QString() : QString("count %1").arg(n);
        }
        if (key == "date") {
            // The table writes dates as ISO text, 2000-01-01, independent of the display format
            // the same row checks.
            const QDate d = obj->property("date").toDate();
            return d == QDate::fromString(value, Qt::ISODate) ? QString() : "date " + d.toString(Qt::ISODate);
        }
        // What remains are ordinary Qt properties, read by name and turned into the spelling the
        // table uses.
        const QMetaObject* mo = obj->metaObject();
        const int idx = mo->indexOfProperty(key.toLatin1().constData());
        // A misspelt key ends up here and fails the row, so a typing mistake in the table does not
        // pass as a check that found nothing wrong.
        if (idx < 0)
            return "no property " + key;
        const QMetaProperty mp = mo->property(idx);
        const QVariant v = mp.read(obj);
        QString got;
        // Flags come before enums because isEnumType() is true for flag types as well, and
        // valueToKey would give no text for a combination of several flags.
        if (mp.isFlagType())
            got = QString::fromLatin1(mp.enumerator().valueToKeys(v.toInt()));
        else if (mp.isEnumType())
            got = QString::fromLatin1(mp.enumerator().valueToKey(v.toInt()));
        else if (v.userType() == QMetaType::QSize)
            got = QString("%1x%2").arg(v.toSize().width()).arg(v.toSize().height());
        else if (v.userType() == QMetaType::Double)
            return qFuzzyCompare(1.0 + v.toDouble(), 1.0 + value.toDouble()) ? QString()
                                                                             : key + " " + v.toString();
        else if (v.userType() == QMetaType::Bool)
            got = v.toBool() ? "true" : "false";
        else
            got = v.toString();
        // The quotes make an empty text or a trailing space visible in the failure message.
        return got == value ? QString() : key + " is \"" + got + "\"";
    }

    // Children that a toolkit widget makes for itself (tab-bar scroll buttons,
    // spin-box editors, viewports) are not part of the form.
    static bool isToolkitPart(QObject* o, QObject* page)
    {
        // Qt gives its helper objects names with this prefix, such as the stack inside a tab
        // widget. Testing the object itself first drops that stack too, although the loop below
        // lets it pass as an ancestor.
        if (o->objectName().startsWith("qt_"))
            return true;
        // Climbs from the object to the page and stops before the page is tested, because a helper
        // may contain further objects whose own names lack the prefix.
        for (; o && o != page; o = o->parent()) {
            // The stack of a tab widget holds the form's own pages.
            const bool pageStack = qobject_cast<QTabWidget*>(o->parent()) && o->inherits("QStackedWidget");
            // Without the exception the calibration pages would be lost. From m_tabActive the
            // climb meets the stack, which has the prefix but is the child of a QTabWidget, then
            // m_tabWidgetCalibration, and then reaches the page m_tabCalibration: the object
            // counts as part of the form.
            if (o->objectName().startsWith("qt_") && !pageStack)
                return true;
        }
        return false;
    }

    // Splits the text of one row into its key=value pairs, in order. An empty text gives an empty
    // list.
    static QStringList splitProps(const QString& props)
    {
        // ";;" stands for a ';' that belongs to the value (style sheets).
        QStringList out;
        QString cur;
        for (int i = 0; i < props.size(); ++i) {
            // A doubled ';' does two things: it puts one ';' into the value and also ends the
            // pair. "styleSheet=color: rgb(200, 0, 0);;align=center" therefore gives
            // "styleSheet=color: rgb(200, 0, 0);" and "align=center". A ';' in the middle of a
            // value cannot be written this way.
            if (props[i] == ';' && i + 1 < props.size() && props[i + 1] == ';') {
                cur += ';';
                out << cur;
                cur.clear();
                // Skips the second ';', which would otherwise be read as a separator and add an
                // empty pair.
                ++i;
            } else if (props[i] == ';') {
                // A single ';' ends the pair without becoming part of it. An empty value survives,
                // as "text=;shortcut=Enter" gives "text=" and "shortcut=Enter".
                out << cur;
                cur.clear();
            } else {
                cur += props[i];
            }
        }
        // Stores the last pair, which has no separator after it. When the text ends in ";;", as
        // the row of m_labelCalRepCertWarning does, the pair is already stored and cur is empty,
        // so no empty entry follows.
        if (!cur.isEmpty())
            out << cur;
        return out;
    }

    // Adds one table entry as a QtTest data row. The strings are copied here, so the pointers in
    // the Row need to live only for the duration of the call.
    static void addRow(const Row& r)
    {
        // Spacers share the empty name, so their tag is built from layout and cell, for example
        // "spacer gridLayout_2 (0, 2)". That keeps the tags distinct and lets a single row be run
        // or found in the output.
        const QString tag = *r.name ? QString::fromLatin1(r.name)
                                    : QString("spacer %1 (%2, %3)").arg(r.layout).arg(r.r).arg(r.c);
        // The values have to follow the order and types of the columns declared in widgets_data().
        // The properties are read as UTF-8 because some titles contain a degree sign; the other
        // strings are plain ASCII.
        QTest::newRow(tag.toLatin1().constData())
            << QString::fromLatin1(r.name) << QString::fromLatin1(r.cls) << QString::fromLatin1(r.parent)
            << QString::fromLatin1(r.layout) << r.r << r.c << r.rs << r.cs << QString::fromUtf8(r.props);
    }

private slots:
    // QtTest runs it before each test function and again before each data row, so each row of
    // kRows gets a form of its own.
    void init()
    {
        // The window has to exist before setupUi, which creates the widgets as its children and
        // thereby gives it their ownership.
        window.reset(new QMainWindow);
        ui = new Ui::MainWindow;
        // The window is not shown here. Tests that depend on focus, geometry or visibility call
        // show() themselves.
        ui->setupUi(window.get());
    }
    // Runs after each test or data row, also after a failed one, so a test may leave early without
    // freeing anything itself.
    void cleanup()
    {
        // Frees just the struct with the pointers; the widgets go with the window two statements
        // later.
        delete ui;
        ui = nullptr;
        // Deletes the main window and with it its children, including pages that a test has taken
        // out of their tab widget.
        window.reset();
    }

    // Supplies the rows for widgets(): first the table, then the template page's regular grid,
    // which is computed instead of listed.
    void widgets_data()
    {
        // The names are the ones QFETCH asks for, and the order is the one in which addRow streams
        // its values; a change here needs the same change in both places.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("rowSpan");
        QTest::addColumn<int>("colSpan");
        QTest::addColumn<QString>("props");
        // Spacers are added like the rest; widgets() recognises them by their class name.
        for (const Row& r : kRows)
            addRow(r);
        // The template page's grid: five bands of six buttons over their labels,
        // each band closed by a row of vertical spacers.
        static QList<QByteArray> keep;
        // Each number yields three rows in one column: button, label below it, spacer below that.
        // This makes 90 data rows, 30 of them spacers.
        for (int n = 1; n <= 30; ++n) {
            // Integer division picks the band and the remainder the column. Number 8 gives 7 / 6 =
            // 1 and 7 % 6 = 1, so its button is at (3, 1), its label at (4, 1) and its spacer at
            // (5, 1). Number 30 ends at row 12, column 5.
            const int row = 3 * ((n - 1) / 6), col = (n - 1) % 6;
            // Row holds bare char pointers, so the composed names need an owner that lives at
            // least until addRow has copied them; a temporary QByteArray would be gone by then.
            keep << QByteArray("m_pushButtonTemplate_") + QByteArray::number(n)
                 << QByteArray("m_labelTemplateButton_") + QByteArray::number(n);
            // The last two entries are the pair just appended, button name first. Equal minimum
            // and maximum sizes are what sizesInTheShownWindow() relies on when it expects
            // 100x100.
            addRow({keep[keep.size() - 2].constData(), "QPushButton", "m_tabTemplate", "gridLayout_29", row, col, 1, 1,
                    "text=;policy=Fixed/Fixed;minimumSize=100x100;maximumSize=100x100;iconSize=128x128;checkable=true;"
                    "checked=false"});
            // The label is as wide as its button at most, so a long text cannot widen the column.
            addRow({keep.last().constData(), "QLabel", "m_tabTemplate", "gridLayout_29", row + 1, col, 1, 1,
                    "text=...;maximumWidth=100;align=center"});
            // The spacer takes up the free height of its band, because it expands vertically while
            // the button above has a fixed size.
            addRow({"", "QSpacerItem", "", "gridLayout_29", row + 2, col, 1, 1, "20x13/Minimum/Expanding"});
        }
    }

    // Class, parent, cell or span and key properties of each object.
    void widgets()
    {
        // QFETCH looks the columns up by name and type, and both have to agree with
        // widgets_data().
        QFETCH(QString, name);
        QFETCH(QString, cls);
        QFETCH(QString, parent);
        QFETCH(QString, layout);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, rowSpan);
        QFETCH(int, colSpan);
        QFETCH(QString, props);

        // A spacer is a layout item and no QObject, so it has neither a name nor a meta-object and
        // the lookup used for the other rows cannot reach it. It is found by its grid and cell
        // instead, which is why spacer rows must name a grid layout.
        if (cls == "QSpacerItem") {
            QGridLayout* grid = window->findChild<QGridLayout*>(layout);
            // The message names the layout, since here a missing grid and not the spacer is at
            // fault.
            QVERIFY2(grid, qPrintable(layout));
            // Null for an empty cell, and with a span the item is returned for each cell it
            // covers.
            QLayoutItem* item = grid->itemAtPosition(row, col);
            QVERIFY(item);
            // Null when the cell holds a widget or a layout.
            QSpacerItem* spacer = item->spacerItem();
            QVERIFY2(spacer, "no spacer in that cell");
            int r, c, rs, cs;
            // Asks for the true origin and span, because finding an item in a cell does not show
            // that it starts there. The spacer of gridLayout_15 covers 24 rows of column 3, so a
            // row giving (5, 3) would find it as well; the position read back is (0, 3) with 24x1.
            grid->getItemPosition(grid->indexOf(spacer), &r, &c, &rs, &cs);
            // The four numbers are compared as one list, so that origin and span are checked in a
            // single step.
            QCOMPARE(QList<int>({r, c, rs, cs}), QList<int>({row, col, rowSpan, colSpan}));
            // Three parts: "186x20/Expanding/Minimum" means 186 by 20, expanding sideways, at
            // least 20 high.
            const QStringList p = props.split('/');
            // For a spacer the size hint is the width and height it was created with.
            QCOMPARE(spacer->sizeHint(), sizeFromText(p[0]));
            QCOMPARE(spacer->sizePolicy().horizontalPolicy(), policyFromName(p[1]));
            QCOMPARE(spacer->sizePolicy().verticalPolicy(), policyFromName(p[2]));
            // The checks that follow need a QObject, so a spacer is finished here.
            return;
        }

        // Searched as QObject, so that layouts and widgets are found by the same call and the
        // class is judged on its own in the next check.
        QObject* obj = window->findChild<QObject*>(name);
        QVERIFY2(obj, "missing");
        // Compares the class itself and not an inheritance, which also shows that the plot areas
        // are QCustomPlot and not a plain QWidget.
        QCOMPARE(QString::fromLatin1(obj->metaObject()->className()), cls);
        // findChild returns one match even if there are several, so without this check the row
        // might be judging another object than the one meant.
        QVERIFY2(window->findChildren<QObject*>(name).size() == 1, "name used twice");
        // A page: its place is its index in the tab widget.
        QTabWidget* tabs = row == B ? window->findChild<QTabWidget*>(layout) : nullptr;

        // Three kinds of object part here: layouts, tab pages and ordinary widgets. Each has its
        // own idea of a parent, and pages have no cell.
        if (QLayout* lay = qobject_cast<QLayout*>(obj)) {
            // The layout rows have no properties in the table, so what the layouts have in common
            // is checked in this branch: spacing 6 and the margins below.
            QCOMPARE(lay->spacing(), 6);
            // For a nested layout parentWidget() climbs through the outer layouts to the widget
            // that carries them, which is the name the table gives.
            QCOMPARE(lay->parentWidget()->objectName(), parent);
            // An empty `layout` means the layout is set on a widget and keeps 11 on each side. A
            // nested one has 0, so that its items line up with their neighbours in the outer
            // layout.
            const int m = layout.isEmpty() ? 11 : 0;
            QCOMPARE(lay->contentsMargins(), QMargins(m, m, m, m));
            if (layout.isEmpty()) {
                // Having the widget as parent is not enough to be in charge of its children; the
                // widget's own layout() has to be this one.
                QVERIFY2(lay->parentWidget()->layout() == lay, "not the layout of its widget");
                // There is no outer layout to look in, and the row has no properties.
                return;
            }
        } else if (tabs) {
            // The cast gives the page widget; indexOf is -1 for a widget that is no page of this
            // tab widget, which fails against the index in the row.
            QCOMPARE(tabs->indexOf(qobject_cast<QWidget*>(obj)), col);
        } else {
            QWidget* w = qobject_cast<QWidget*>(obj);
            // Stops an object that is neither layout nor widget before it is used below.
            QVERIFY(w);
            // Widgets in nested layouts still have the surrounding box or page as parent, as
            // layouts are never the parent of a widget.
            QCOMPARE(w->parentWidget()->objectName(), parent);
            // The window has not been shown, so isVisible() would be false for each widget.
            // isHidden() is true for a child only if it was hidden explicitly.
            QVERIFY2(!w->isHidden(), "hidden in the form");
            // Also false if a parent is disabled, so a disabled group box would show up in the
            // rows of its contents.
            QVERIFY2(w->isEnabled(), "disabled in the form");
        }

        // Widgets and nested layouts remain; a page has been placed by its tab index already.
        if (!tabs) {
            // Searched as QLayout, because the holder may be a grid or a box layout.
            QLayout* outer = window->findChild<QLayout*>(layout);
            QVERIFY2(outer, qPrintable("no layout " + layout));
            const int idx = indexIn(outer, obj);
            // Having the right parent does not mean being in the layout: a widget outside it would
            // keep the geometry it was created with.
            QVERIFY2(idx >= 0, qPrintable("not in " + layout));
            if (QGridLayout* grid = qobject_cast<QGridLayout*>(outer)) {
                int r, c, rs, cs;
                // Translates the position in the item list into the cell and span the table uses.
                grid->getItemPosition(idx, &r, &c, &rs, &cs);
                QCOMPARE(QList<int>({r, c, rs, cs}), QList<int>({row, col, rowSpan, colSpan}));
            } else {
                // Rows for box layouts have to carry B, so a row written with grid coordinates
                // fails even if its column happens to equal the index.
                QCOMPARE(row, B);
                // In a box layout the index is the place from left to right, so swapped widgets
                // are noticed.
                QCOMPARE(idx, col);
            }
        }

        // Runs for pages too, whose title is checked through the "tab" key. The first pair that
        // differs ends the row.
        for (const QString& p : splitProps(props)) {
            // Splits at the first '=', so the value may contain further ones. "text=>" gives the
            // value ">", and "text=" gives an empty value, which asserts an empty text.
            const int eq = p.indexOf('=');
            const QString err = checkProperty(obj, p.left(eq), p.mid(eq + 1));
            // The message holds the expected pair and then what was found, for example: text=Done:
            // text is "OK".
            QVERIFY2(err.isEmpty(), qPrintable(p + ": " + err));
        }
    }

    // The table above lists every named object of the pages, and the pages hold
    // exactly the objects and spacers the form record counts for them.
    void everyObjectIsListed()
    {
        // Two sets are built independently, one from the table and one from the live pages, and
        // compared in both directions. widgets() alone could not notice an object that the table
        // leaves out.
        QSet<QString> listed;
        for (const Row& r : kRows)
            if (*r.name)
                listed << QString::fromLatin1(r.name);
        // The template buttons and labels are computed in widgets_data() and missing from kRows,
        // so their 60 names are added here with the same pattern.
        for (int n = 1; n <= 30; ++n)
            listed << QString("m_pushButtonTemplate_%1").arg(n) << QString("m_labelTemplateButton_%1").arg(n);

        QSet<QString> found;
        int spacers = 0;
        // The seven pages are siblings in m_tabWidget, so no object is visited twice. The
        // calibration sub-pages are reached as descendants of m_tabCalibration.
        for (const char* pageName : kPages) {
            QWidget* page = find<QWidget>(pageName);
            // A wrong name in kPages stops the test here, before the null pointer is used.
            QVERIFY2(page, pageName);
            // findChildren does not return the page itself, but the page has a row in the table.
            found << page->objectName();
            // Searched as QObject so that layouts are included along with widgets.
            const QList<QObject*> all = page->findChildren<QObject*>();
            for (QObject* o : all) {
                const QString n = o->objectName();
                // Unnamed objects and toolkit helpers have no place in the form's record; without
                // the filter they would show up as unlisted.
                if (n.isEmpty() || isToolkitPart(o, page))
                    continue;
                // A set would swallow a second object of the same name, so duplicates have to be
                // caught before the insertion.
                QVERIFY2(!found.contains(n), qPrintable("twice: " + n));
                found << n;
            }
            // The recursive search returns nested layouts as well, and itemAt looks just at a
            // layout's own items, so each spacer is counted once, in the layout that holds it.
            // Spacers cannot be collected with findChildren, as they are no QObjects.
            for (QLayout* lay : page->findChildren<QLayout*>())
                for (int i = 0; i < lay->count(); ++i)
                    spacers += lay->itemAt(i)->spacerItem() != nullptr;
        }
        // The order of a QSet is arbitrary; sorting gives the same failure output in each run.
        auto sorted = [](const QSet<QString>& set) {
            QStringList l = set.values();
            l.sort();
            return l;
        };
        // Objects that are on a page but have no row. Comparing with an empty list makes a failure
        // print the list contents rather than a bare number.
        QCOMPARE(sorted(found - listed), QStringList());
        // The other direction: rows whose object is on none of the pages, for example after it was
        // moved to a page outside kPages.
        QCOMPARE(sorted(listed - found), QStringList());
        // 464 members from the Graph page to the end of the Debug page, of which
        // 48 are spacers.
        QCOMPARE(found.size() + spacers, 464);
        // Spacers have no names to compare, so their count is the check: 18 from kRows and 30
        // below the template labels.
        QCOMPARE(spacers, 48);
    }

    // What the form shows right after setupUi, before program code has switched pages.
    void startState()
    {
        // The last page is the current one in the form as built. Tests that need focus or geometry
        // on another page have to select that page first.
        QCOMPARE(ui->m_tabWidget->currentWidget(), ui->m_tabDebug);
        // Index 8 is the ninth and last tab, which the count of 6 after three removals in the next
        // test depends on.
        QCOMPARE(ui->m_tabWidget->indexOf(ui->m_tabDebug), 8);
        QCOMPARE(ui->m_tabWidgetCalibration->currentWidget(), ui->m_tabActive);
        QCOMPARE(ui->m_tabWidgetCalibration->indexOf(ui->m_tabChamber), 2);
        // The date comes from the form and not from today's date, so it can be compared with a
        // constant.
        QCOMPARE(ui->m_dateEditDebugStatementBatchDate->date(), QDate(2000, 1, 1));
        // The plot areas are real plots, not placeholders.
        QVERIFY(ui->m_widgetGraph->xAxis);
        QVERIFY(ui->m_widgetGraphProd->xAxis);
        QVERIFY(ui->m_widgetGraphCal->xAxis);
    }

    // Titles follow their pages, not fixed indexes, when pages are removed.
    void titlesFollowTheirPagesAfterRemoval()
    {
        // The index is looked up again for each removal because earlier ones shift it: with Debug
        // and Graph gone, Template has moved from 4 to 3.
        ui->m_tabWidget->removeTab(ui->m_tabWidget->indexOf(ui->m_tabDebug));
        ui->m_tabWidget->removeTab(ui->m_tabWidget->indexOf(ui->m_graph));
        ui->m_tabWidget->removeTab(ui->m_tabWidget->indexOf(ui->m_tabTemplate));
        // Chamber is in the middle, so the pages after it move up; removing the last page would
        // show nothing about shifted titles.
        ui->m_tabWidgetCalibration->removeTab(ui->m_tabWidgetCalibration->indexOf(ui->m_tabChamber));
        // Clears the titles that are left, so that the texts checked below can only come from the
        // retranslateUi call and not from the first setup.
        for (int i = 0; i < ui->m_tabWidget->count(); ++i)
            ui->m_tabWidget->setTabText(i, QString());
        for (int i = 0; i < ui->m_tabWidgetCalibration->count(); ++i)
            ui->m_tabWidgetCalibration->setTabText(i, QString());

        // Has to find each title's tab through its page. With the original numbers, "Data" would
        // go to index 3, where User / Admin stands after the removals. For a removed page the
        // lookup gives -1, and no tab receives the text.
        ui->retranslateUi(window.get());

        // Pages paired with their titles, so that the check below does not depend on the position
        // either.
        const QList<QPair<QWidget*, QString>> main = {
            {ui->m_table, "Data"}, {ui->m_tabUserAdmin, "User / Admin"}, {ui->m_tabProduction, "Production"},
            {ui->m_tabCalibration, "Calibration"}};
        for (const auto& p : main)
            QCOMPARE(ui->m_tabWidget->tabText(ui->m_tabWidget->indexOf(p.first)), p.second);
        // Nine tabs less Debug, Graph and Template.
        QCOMPARE(ui->m_tabWidget->count(), 6);
        // Home and Configure stand in front of the removed pages and keep indexes 0 and 1.
        QCOMPARE(ui->m_tabWidget->tabText(0), QString("Home"));
        QCOMPARE(ui->m_tabWidget->tabText(1), QString("Configure"));
        // With Chamber gone, Offset moves from 3 to 2 and Merge from 4 to 3, while Active Adj.
        // stays at 0.
        QCOMPARE(ui->m_tabWidgetCalibration->tabText(2), QString("Offset"));
        QCOMPARE(ui->m_tabWidgetCalibration->tabText(3), QString("Merge"));
        QCOMPARE(ui->m_tabWidgetCalibration->tabText(0), QString("Active Adj."));
        // The removed pages still exist with their widgets.
        QVERIFY(ui->m_tabDebug->findChild<QListWidget*>("m_listWidgetDebugInfo"));
        // removeTab takes a page out of the tab widget without deleting it, so pointers to its
        // contents remain usable. The search starts from the page itself.
        QVERIFY(ui->m_tabChamber->findChild<QListWidget*>("m_listWidgetCalChamber"));
    }

    // Every visible text of these pages comes from the context "MainWindow".
    void textsAreTranslatedInMainWindowContext()
    {
        // Lives on the stack, so it must not stay installed beyond the function.
        MarkingTranslator tr;
        // Installing alone does not change the form here, as a plain QMainWindow has no code that
        // reacts to a language change; the texts are set again by the explicit call that follows.
        QCoreApplication::installTranslator(&tr);
        ui->retranslateUi(window.get());
        // Taken out before the checks, because a failing QVERIFY returns from the function at
        // once. The texts already set keep their brackets.
        QCoreApplication::removeTranslator(&tr);

        // Counts the texts really looked at, so that the test cannot pass with loops that found
        // nothing.
        int checked = 0;
        for (const char* pageName : kPages) {
            QWidget* page = find<QWidget>(pageName);
            QTabWidget* tabs = ui->m_tabWidget;
            // A page's title is stored in the tab widget and not in the page, so it is checked
            // apart from the widgets.
            QVERIFY2(tabs->tabText(tabs->indexOf(page)).startsWith('['), pageName);
            for (QWidget* w : page->findChildren<QWidget*>()) {
                // Toolkit helpers take their texts from other contexts and would fail the bracket
                // test.
                if (w->objectName().isEmpty() || isToolkitPart(w, page))
                    continue;
                // Collects what a widget shows to the user. Contents that are data, such as the
                // text of a line edit, are not gathered.
                QStringList texts;
                // Push buttons, check boxes and radio buttons share this base class. QDateEdit
                // derives from QDateTimeEdit and is covered by the last branch, where the display
                // format is a translated text as well.
                if (auto* b = qobject_cast<QAbstractButton*>(w))
                    texts << b->text();
                else if (auto* l = qobject_cast<QLabel*>(w))
                    texts << l->text();
                else if (auto* g = qobject_cast<QGroupBox*>(w))
                    texts << g->title();
                else if (auto* d = qobject_cast<QDateTimeEdit*>(w))
                    texts << d->displayFormat();
                // Outside the chain above, because a widget may have a tool tip in addition to its
                // text.
                if (!w->toolTip().isEmpty())
                    texts << w->toolTip();
                for (const QString& t : texts) {
                    // Empty texts are left unmarked by the translator, for instance on buttons
                    // that show just an icon.
                    if (t.isEmpty())
                        continue;
                    // A text set outside retranslateUi, or looked up in another context, lacks the
                    // brackets; the message names the widget and the text.
                    QVERIFY2(t.startsWith('[') && t.endsWith(']'), qPrintable(w->objectName() + ": " + t));
                    ++checked;
                }
            }
        }
        // The inner tab titles belong to m_tabWidgetCalibration and are not reached by the loop
        // over kPages.
        for (int i = 0; i < ui->m_tabWidgetCalibration->count(); ++i)
            QVERIFY(ui->m_tabWidgetCalibration->tabText(i).startsWith('['));
        // A lower bound and not an exact number, so that the form may gain or lose some texts
        // without a change here.
        QVERIFY2(checked > 200, qPrintable(QString::number(checked)));
        // The shortcut passes through the same call.
        QCOMPARE(ui->m_pushButtonTemplateButtonEnable->shortcut(), QKeySequence("[Enter]"));
    }

    // No two buttons or actions of the whole form share a shortcut.
    void shortcutsAreUnique()
    {
        // Maps the text of a key sequence to the object that uses it, so a clash can name both
        // sides.
        QMap<QString, QString> owner;
        // QVERIFY2 inside the lambda returns from the lambda alone. The failure is recorded, but
        // the loops below go on and may report further clashes.
        auto take = [&](const QKeySequence& ks, const QString& who) {
            // Having no shortcut is common and no clash, so empty sequences must not enter the
            // map.
            if (ks.isEmpty())
                return;
            // Compared as text, which makes sequences equal however they were set.
            const QString k = ks.toString();
            QVERIFY2(!owner.contains(k), qPrintable(k + " on " + owner.value(k) + " and " + who));
            owner.insert(k, who);
        };
        // Searches the whole window and not just the pages in kPages, because a shortcut acts
        // across the window; two owners of the same key would make it ambiguous and neither would
        // be triggered.
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            take(b->shortcut(), b->objectName());
        // An action may have several shortcuts, and each of them counts.
        for (QAction* a : window->findChildren<QAction*>())
            for (const QKeySequence& ks : a->shortcuts())
                take(ks, a->objectName());
        // Shows that the search did collect shortcuts: an empty map would pass the uniqueness
        // check as well. The expected key is built in the same way as the stored ones, so the
        // spelling agrees.
        QCOMPARE(owner.value(QKeySequence("Enter").toString()), QString("m_pushButtonTemplateButtonEnable"));
    }

    // Exclusion works among radio buttons with the same parent that have autoExclusive set. The
    // tests use click(), which goes through the same toggling as a mouse click.
    void radioGroups()
    {
        // Temperature and Humidity of the adjustment exclude each other.
        ui->m_radioButtonCalHum->click();
        // Humidity is clicked first because the form starts with Temperature checked; clicking
        // Temperature first would change nothing.
        QVERIFY(ui->m_radioButtonCalHum->isChecked());
        QVERIFY(!ui->m_radioButtonCalTemp->isChecked());
        // Back to Temperature, which tests the other direction and leaves the state that the check
        // on separate groups further down expects.
        ui->m_radioButtonCalTemp->click();
        QVERIFY(ui->m_radioButtonCalTemp->isChecked());
        QVERIFY(!ui->m_radioButtonCalHum->isChecked());

        // 1st / AF / AL exclude each other but leave the check boxes alone.
        ui->m_checkBoxCalReportEnable->setChecked(true);
        // None of the three is checked in the form as built, so the first click selects without
        // replacing another choice.
        QRadioButton* const modes[] = {ui->m_radioButtonCalReportFirstCal, ui->m_radioButtonCalReportAsFound,
                                       ui->m_radioButtonCalReportAsLeft};
        // Each mode is chosen once, and after each click the state of the three is read back.
        for (QRadioButton* chosen : modes) {
            chosen->click();
            // Expects true for the chosen button and false for the others, so both a missing
            // selection and a second one fail.
            for (QRadioButton* other : modes)
                QCOMPARE(other->isChecked(), other == chosen);
            // One check box was set before the loop and the other left alone, so a click that set
            // or cleared its siblings would be seen either way.
            QVERIFY(ui->m_checkBoxCalReportEnable->isChecked());
            QVERIFY(!ui->m_checkBoxCalReportAutoSync->isChecked());
        }
        // The report's modes and the adjustment's pair are separate groups.
        QVERIFY(ui->m_radioButtonCalTemp->isChecked());

        // The user-administration pairs are set by code: clicking one keeps the other.
        ui->m_radioButtonUserAdminActiveYes->click();
        // With autoExclusive false the second click does not release the first button, so both end
        // up checked. Code that uses such a pair has to clear the opposite button itself.
        ui->m_radioButtonUserAdminActiveNo->click();
        QVERIFY(ui->m_radioButtonUserAdminActiveYes->isChecked());
        QVERIFY(ui->m_radioButtonUserAdminActiveNo->isChecked());
        // The same rule for the pair in gridLayout_80, which shares the parent groupBox_5 with Yes
        // and No: four radio buttons side by side and none clears another.
        ui->m_radioButtonUserAdminUnlockUser->click();
        ui->m_radioButtonUserAdminUnlockAdmin->click();
        QVERIFY(ui->m_radioButtonUserAdminUnlockUser->isChecked());
        QVERIFY(ui->m_radioButtonUserAdminUnlockAdmin->isChecked());
    }

    // The expected numbers are what is left after typing key by key: a key that would take the
    // text out of range is refused, and the earlier digits stay.
    void ranges_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("expected");
        // The maximum is 8, so the single key 9 is refused. The field remains empty and the box
        // goes back to its value of 0.
        QTest::newRow("points above 8") << "m_spinBoxCalNbPoints" << "9" << 0.0;
        // The highest value allowed, typed in one key, next to the refused 9 above.
        QTest::newRow("points 8") << "m_spinBoxCalNbPoints" << "8" << 8.0;
        QTest::newRow("lifetime 365") << "m_spinBoxUserAdminPassDuration" << "365" << 365.0;
        // 3 and 36 are accepted, 366 exceeds 365, so the last key is dropped and 36 remains. The
        // value is neither clamped to 365 nor reset.
        QTest::newRow("lifetime 366") << "m_spinBoxUserAdminPassDuration" << "366" << 36.0;
        // 1 and 10 fit, 100 is above the maximum of 99.99, and 10 remains.
        QTest::newRow("offset 100") << "m_spinBoxCalOffsetTemp" << "100" << 10.0;
        QTest::newRow("offset 99.99") << "m_spinBoxCalOffsetHum" << "99.99" << 99.99;
        // The range is not symmetric: -100 is allowed although +100 is not.
        QTest::newRow("offset -100") << "m_spinBoxCalOffsetTemp" << "-100" << -100.0;
        // The box has two decimals, so the third digit after the point is refused and nothing is
        // rounded.
        QTest::newRow("offset 3 decimals") << "m_spinBoxCalOffsetHum" << "1.234" << 1.23;
    }

    // What a user can type into the spin boxes.
    void ranges()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(double, expected);
        // The common base class covers QSpinBox and QDoubleSpinBox, so one test serves both kinds.
        QAbstractSpinBox* box = window->findChild<QAbstractSpinBox*>(name);
        QVERIFY(box);
        // Shown so that the box can take keyboard input; init() leaves the window hidden.
        window->show();
        box->setFocus();
        // The editor is an inner child of the spin box and not part of the form, so it is found by
        // type.
        QLineEdit* edit = box->findChild<QLineEdit*>();
        // Selecting and deleting empties the field first. Otherwise the keys would be added to the
        // "0" or "0.00" already there and the range check would see another number.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        // Sent one by one to the box, which passes them to its editor, so each intermediate text
        // is validated as it is for a user.
        QTest::keyClicks(box, typed);
        // Return finishes the input, so an empty or unfinished text is settled before the value is
        // read.
        QTest::keyClick(box, Qt::Key_Return);
        const double value = box->property("value").toDouble();
        // Both sides are raised by 1.0, since qFuzzyCompare cannot compare with 0, which the first
        // row expects.
        QVERIFY2(qFuzzyCompare(1.0 + value, 1.0 + expected), qPrintable(QString::number(value)));
    }

    // Limits on typed text, the password display and read-only fields. The display part depends on
    // real keyboard focus, so the window is shown and activated first.
    void lineEdits()
    {
        window->show();
        window->activateWindow();
        // Waits at most 30 seconds and goes on as soon as the window is active. Without an active
        // window a focus change does not reach the password field.
        QVERIFY(QTest::qWaitForWindowActive(window.get(), 30000));
        // The fields are on a page that is not current at the start, and a widget on a hidden page
        // cannot receive the focus.
        ui->m_tabWidget->setCurrentWidget(ui->m_tabUserAdmin);
        QTest::keyClicks(ui->m_lineEditUserAdminUserName, QString(20, 'u'));
        // maxLength is 16, so the last four of the 20 letters are ignored.
        QCOMPARE(ui->m_lineEditUserAdminUserName->text().size(), 16);
        // Six digits against a maxLength of 4: the first four stay and the rest is dropped.
        QTest::keyClicks(ui->m_lineEditUserAdminTimeOut, "123456");
        QCOMPARE(ui->m_lineEditUserAdminTimeOut->text(), QString("1234"));

        // The password shows while typed and is masked once the focus leaves.
        QLineEdit* pass = ui->m_lineEditUserAdminPassword;
        // The echo mode PasswordEchoOnEdit shows the text only while it is being edited, so the
        // field needs the focus before the typing starts.
        pass->setFocus();
        QTest::keyClicks(pass, "Secret1");
        // displayText() is what the user sees, text() is the real content. They are equal during
        // the typing and differ once the field is left.
        QCOMPARE(pass->displayText(), QString("Secret1"));
        // Another field of the same page takes the focus, which ends the editing and switches the
        // display to masked.
        ui->m_lineEditUserAdminFirstName->setFocus();
        // Compared with "different" and not with a fixed text, because the mask character depends
        // on the platform's style.
        QVERIFY(pass->displayText() != QString("Secret1"));
        // Masking changes the display and leaves the content as typed.
        QCOMPARE(pass->text(), QString("Secret1"));

        // The RTD values can be read but not typed into.
        ui->m_lineEditCalRtdRef->setText("100.5");
        // setText works on a read-only field, as the property blocks user input and not the
        // program. The extra 9 must therefore leave 100.5 as it is.
        QTest::keyClicks(ui->m_lineEditCalRtdRef, "9");
        QCOMPARE(ui->m_lineEditCalRtdRef->text(), QString("100.5"));
        QVERIFY(ui->m_plainTextEditUserAdminAudit->isReadOnly());
    }

    // The data table opens no editor on a double-click and selects whole rows.
    void dataTableIsReadOnly()
    {
        // The form's table starts with no rows and columns, so the test makes a small one. Two
        // columns are needed to tell a selected row from a selected cell.
        QTableWidget* t = ui->m_tableWidgetTable;
        t->setRowCount(2);
        t->setColumnCount(2);
        // The table takes ownership of the item. Items are editable by default, so what keeps the
        // editor away is the table's NoEditTriggers.
        t->setItem(1, 1, new QTableWidgetItem("21.5"));
        // The page has to be visible, because the position of an item is known only after the
        // table has been laid out.
        ui->m_tabWidget->setCurrentWidget(ui->m_table);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), 30000));
        // Records what the double-click hit. Without it, a click that missed the item would also
        // open no editor and the test would pass for nothing.
        QList<QTableWidgetItem*> doubleClicked;
        connect(t, &QTableWidget::itemDoubleClicked, this, [&](QTableWidgetItem* it) { doubleClicked << it; });
        // The rectangle is given in the coordinates of the viewport, which is why the clicks below
        // go to the viewport and not to the table.
        const QPoint at = t->visualItemRect(t->item(1, 1)).center();
        // A single click comes first, as in real use, and selects the row that is counted at the
        // end.
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, at);
        // Exactly one signal, for the item at (1, 1).
        QCOMPARE(doubleClicked, QList<QTableWidgetItem*>({t->item(1, 1)}));
        // Gives an editor the chance to appear before its absence is checked.
        QCoreApplication::processEvents();
        // A table creates its cell editors as children of the viewport, and for a text item the
        // default editor is a line edit.
        QVERIFY2(!t->viewport()->findChild<QLineEdit*>(), "an editor opened");
        // One clicked cell with SelectRows selects the entire row, here two cells. Selecting
        // single cells would give 1.
        QCOMPARE(t->selectionModel()->selectedIndexes().size(), 2);
        // The policy ScrollBarAlwaysOn keeps the bar although two columns do not need it.
        QCOMPARE(t->horizontalScrollBar()->isVisible(), true);
    }

    // Sizes that the pages keep whatever the window's size.
    void sizesInTheShownWindow()
    {
        // A fixed size makes the geometry below reproducible, as the layouts share out whatever
        // the window gives them.
        window->resize(1601, 1016);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), 30000));
        ui->m_tabWidget->setCurrentWidget(ui->m_tabTemplate);
        // A page gets its final geometry after it has been shown, so the pending events are
        // handled before sizes are read. The same step follows each change of page below.
        QCoreApplication::processEvents();
        // Minimum and maximum are both 100x100, so the buttons must have this size whatever room
        // the grid has.
        for (int n = 1; n <= 30; ++n) {
            QPushButton* b = window->findChild<QPushButton*>(QString("m_pushButtonTemplate_%1").arg(n));
            QCOMPARE(b->size(), QSize(100, 100));
        }
        // Button 7 opens the second band, in the same column as button 1 and its label. Both
        // widgets have the same parent, so their coordinates can be compared directly.
        QVERIFY(ui->m_pushButtonTemplate_7->y() > ui->m_labelTemplateButton_1->geometry().bottom());

        ui->m_tabWidget->setCurrentWidget(ui->m_tabCalibration);
        QCoreApplication::processEvents();
        // Limited by the maximum width in the table; the plot beside it, with an expanding policy,
        // gets the rest.
        QVERIFY(ui->m_tabWidgetCalibration->width() <= 300);
        QVERIFY(ui->m_widgetGraphCal->width() > ui->m_tabWidgetCalibration->width());
        // The limits are upper bounds, so the checks use <=: a smaller box is allowed, a wider one
        // is not.
        QVERIFY(ui->groupBox->width() <= 261);
        QVERIFY(ui->groupBox_2->height() <= 210);
        // The inner tab widget starts on Active Adj., so the report page must be selected before
        // its widgets have usable sizes.
        ui->m_tabWidgetCalibration->setCurrentWidget(ui->m_tabReport);
        QCoreApplication::processEvents();
        // The humidity list is limited to 128, which leaves the remaining height to the
        // temperature list above it; that one has no maximum.
        QVERIFY(ui->m_tableWidgetCalRepLoggerListHum->height() <= 128);
        // The temperature reference edit is shorter than the other paths.
        QVERIFY(ui->m_lineEditCalReportRefFile->width() < ui->m_lineEditCalReportPdfPath->width());

        ui->m_tabWidget->setCurrentWidget(ui->m_tabProduction);
        QCoreApplication::processEvents();
        // Empty rows of the option grid take no height: row 5 follows row 2.
        QGridLayout* options = ui->gridLayout_15;
        // Apart from the spacer in column 3, which crosses 24 rows, no item of the table lies in
        // these rows. That spacer asks for a height of 20 over its whole span and adds nothing to
        // them.
        for (int r : {3, 4, 6, 7, 9, 10})
            QCOMPARE(options->cellRect(r, 0).height(), 0);
        // The counterpart to the loop: an occupied row has a height, so the zeros above do not
        // come from a grid that was never laid out.
        QVERIFY(options->cellRect(2, 0).height() > 0);
        // The plot covers rows 0 to 3 of gridLayout_26 and the firmware field lies in row 3, so
        // the plot has to reach down at least as far. Both are children of groupBox_3 and share
        // its coordinates.
        QVERIFY(ui->m_widgetGraphProd->geometry().bottom() >= ui->m_lineEditProdFirmwareFile->geometry().bottom());

        ui->m_tabWidget->setCurrentWidget(ui->m_tabDebug);
        QCoreApplication::processEvents();
        // The minimum width of the list holds although the column of buttons beside it needs room
        // too.
        QVERIFY(ui->m_listWidgetDebugInfo->width() >= 800);
        // The two buttons differ in policy, Minimum against Preferred, but both span the two
        // columns of gridLayout_7 and are stretched to the same width.
        QCOMPARE(ui->m_pushButtonDebugSyncRTC->width(), ui->m_pushButtonDebugReset->width());
    }
};

// The moc output is included after the class because a Q_OBJECT class defined in a .cpp file has
// no header from which its meta-object code could be built separately.
BRELVANA_TEST(TestFormPages)
#include "tst_formpages.moc"
