#include "brelvanatest.h"
#include "chomewebview.h"
#include "formprobe.h"
#include "ui_mainwindow.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QTranslator>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractSpinBox>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

// Widgets of the frame, the home page and the configure page: object name, class,
// the widget it is shown in, its layout cell (see formprobe::cellOf) and key
// properties "name=value;..." (see formprobe::property).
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

QList<QStringList> splitTable(const char* table)
{
    QList<QStringList> rows;
    for (const QString& line : QString::fromUtf8(table).split('\n', Qt::SkipEmptyParts)) {
        QStringList f = line.split('|');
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
    static QString mark() { return QStringLiteral("@"); }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "MainWindow") != 0)
            return QString();
        const QString text = QString::fromUtf8(source);
        if (text.startsWith("Ctrl+"))
            return "Alt+" + text.mid(5);
        return mark() + text;
    }
    bool isEmpty() const override { return false; }
};

struct Row {
    QString name, cls, place, cell;
    QList<QPair<QString, QString>> props;
};

QList<Row> parseTable(const char* table)
{
    QList<Row> rows;
    for (const QStringList& f : splitTable(table)) {
        Row row{f.value(0), f.value(1), f.value(2), f.value(3), {}};
        for (const QString& kv : f.value(4).split(';', Qt::SkipEmptyParts)) {
            const int eq = kv.indexOf('=');
            row.props.append({kv.left(eq), kv.mid(eq + 1)});
        }
        rows.append(row);
    }
    return rows;
}

// One built form on a plain main window, as setupUi alone leaves it.
struct Form {
    QMainWindow window;
    Ui::MainWindow ui;
    Form() { ui.setupUi(&window); }
};

}  // namespace

Q_DECLARE_METATYPE(Row)

class TestMainWindowForm : public QObject
{
    Q_OBJECT
    Form* form = nullptr;

private slots:
    void initTestCase() { form = new Form; }
    void cleanupTestCase() { delete form; }

    void pagesAndTitles()
    {
        const QTabWidget* tabs = form->ui.m_tabWidget;
        QStringList names, titles;
        for (int i = 0; i < tabs->count(); ++i) {
            names << tabs->widget(i)->objectName();
            titles << tabs->tabText(i);
        }
        QCOMPARE(names.join(','), QString("m_tabHome,m_configure,m_graph,m_table,m_tabTemplate,m_tabUserAdmin,"
                                          "m_tabProduction,m_tabCalibration,m_tabDebug"));
        QCOMPARE(titles.join(','), QString("Home,Configure,Graph,Data,Template,User / Admin,Production,Calibration,Debug"));
        QCOMPARE(tabs->currentWidget(), form->ui.m_tabDebug);
        QCOMPARE(form->window.windowTitle(), QString("MainWindow"));
        QCOMPARE(form->window.size(), QSize(1601, 1016));
        QCOMPARE(form->window.styleSheet(), QString());
        QCOMPARE(form->window.centralWidget(), form->ui.centralWidget);
        QCOMPARE(form->window.menuBar(), form->ui.menuBar);
        QCOMPARE(form->window.statusBar(), form->ui.statusBar);
        QVERIFY(form->ui.statusBar->currentMessage().isEmpty());
    }

    void titlesFollowTheirPagesWhenPagesAreRemoved()
    {
        Form f;
        f.ui.m_tabWidget->removeTab(f.ui.m_tabWidget->indexOf(f.ui.m_tabHome));
        f.ui.m_tabWidget->removeTab(f.ui.m_tabWidget->indexOf(f.ui.m_tabTemplate));
        f.ui.retranslateUi(&f.window);
        QCOMPARE(f.ui.m_tabWidget->count(), 7);
        QCOMPARE(f.ui.m_tabWidget->tabText(f.ui.m_tabWidget->indexOf(f.ui.m_configure)), QString("Configure"));
        QCOMPARE(f.ui.m_tabWidget->tabText(f.ui.m_tabWidget->indexOf(f.ui.m_table)), QString("Data"));
        QCOMPARE(f.ui.m_tabWidget->tabText(f.ui.m_tabWidget->indexOf(f.ui.m_tabDebug)), QString("Debug"));
    }

    void actions_data()
    {
        QTest::addColumn<QStringList>("row");
        for (const QStringList& row : splitTable(kActionTable))
            QTest::newRow(qPrintable(row.at(0))) << row;
    }
    void actions()
    {
        QFETCH(QStringList, row);
        auto* a = form->window.findChild<QAction*>(row.at(0), Qt::FindDirectChildrenOnly);
        QVERIFY(a);
        QCOMPARE(a->text(), row.at(1));
        QCOMPARE(a->shortcut().toString(QKeySequence::PortableText), row.at(2));
        QCOMPARE(a->toolTip(), row.at(3));
        QCOMPARE(formprobe::property(a, "icon", row.at(4)), row.at(4));
        QCOMPARE(a->isCheckable(), row.at(5).contains('c'));
        QCOMPARE(a->isChecked(), row.at(5).contains('C'));
        QCOMPARE(a->isVisible(), !row.at(5).contains('h'));
        // A hidden action reads as disabled; every shown one is enabled.
        QCOMPARE(a->isEnabled(), a->isVisible());
    }
    void actionsAreCreatedInOrder()
    {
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
        auto* w = form->window.findChild<QWidget*>(owner);
        QVERIFY(w);
        QCOMPARE(::entries(w), entries);
    }
    void menuBarReadsInOrder()
    {
        QStringList titles;
        for (QAction* a : form->ui.menuBar->actions())
            titles << a->text();
        QCOMPARE(titles.join(','), QString("File,Logger,Help,Edit"));
        QCOMPARE(form->ui.menuNew->menuAction()->text(), QString("New"));
    }
    void toolBarAndDockStayWhereTheyAre()
    {
        QCOMPARE(form->window.toolBarArea(form->ui.m_mainToolBar), Qt::LeftToolBarArea);
        QCOMPARE(form->window.dockWidgetArea(form->ui.m_dockWidgetFile), Qt::LeftDockWidgetArea);
        QCOMPARE(form->ui.m_dockWidgetFile->features(), QDockWidget::NoDockWidgetFeatures);
        QCOMPARE(form->ui.m_mainToolBar->isMovable(), false);
        QCOMPARE(form->ui.m_mainToolBar->isFloatable(), false);
        QVERIFY(!form->ui.m_mainToolBar->isAreaAllowed(Qt::TopToolBarArea));
        QVERIFY(!form->ui.m_mainToolBar->isAreaAllowed(Qt::RightToolBarArea));
        QVERIFY(!form->ui.m_mainToolBar->isAreaAllowed(Qt::BottomToolBarArea));
    }
    void dockTreeAndRecoverTable()
    {
        const QTreeWidget* tree = form->ui.m_treeWidgetLogger;
        QCOMPARE(tree->topLevelItemCount(), 0);
        QCOMPARE(tree->headerItem()->text(0), QString("Type"));
        QCOMPARE(tree->headerItem()->text(1), QString("Name"));
        QCOMPARE(tree->headerItem()->text(2), QString("Serial"));
        const QTableWidget* table = form->ui.m_tableWidgetRecoverMode;
        QVERIFY(table->horizontalHeader()->isHidden());
        QVERIFY(table->verticalHeader()->isHidden());
        QCOMPARE(table->horizontalHeader()->defaultSectionSize(), 105);
        QVERIFY(table->horizontalHeader()->stretchLastSection());
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                QVERIFY(!table->item(r, c));
    }

    // Two commands on one key would make the key do nothing (or the wrong thing).
    void noShortcutIsShared()
    {
        QMap<QString, QString> owner;
        auto claim = [&](const QKeySequence& key, const QString& name) {
            if (key.isEmpty())
                return;
            const QString text = key.toString(QKeySequence::PortableText);
            QVERIFY2(!owner.contains(text), qPrintable(text + " on " + owner.value(text) + " and " + name));
            owner.insert(text, name);
        };
        for (QAction* a : form->window.findChildren<QAction*>())
            claim(a->shortcut(), a->objectName());
        for (QAbstractButton* b : form->window.findChildren<QAbstractButton*>())
            claim(b->shortcut(), b->objectName());
        QCOMPARE(owner.value("Ctrl+P"), QString("m_actionPreferences"));
    }

    void everyCaptionPassesThroughTheMainWindowContext()
    {
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        Form f;
        QCoreApplication::removeTranslator(&translator);
        const QString m = MarkingTranslator::mark();
        QStringList missing;
        auto check = [&](const QString& text, const QString& where) {
            if (!text.startsWith(m))
                missing << where + " \"" + text + "\"";
        };
        check(f.window.windowTitle(), "window title");
        for (QAction* a : f.window.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
            check(a->text(), a->objectName());
            check(a->toolTip(), a->objectName() + " tool tip");
        }
        QCOMPARE(f.ui.m_actionOpen->shortcut(), QKeySequence("Alt+O"));
        QCOMPARE(f.ui.m_actionSave->shortcut(), QKeySequence("Alt+S"));
        QCOMPARE(f.ui.m_actionPreferences->shortcut(), QKeySequence("Alt+P"));
        for (QMenu* menu : f.window.findChildren<QMenu*>())
            check(menu->title(), menu->objectName());
        for (QWidget* w : f.window.findChildren<QWidget*>()) {
            const QString name = w->objectName();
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
            if (auto* tabs = qobject_cast<QTabWidget*>(w))
                for (int i = 0; i < tabs->count(); ++i)
                    check(tabs->tabText(i), tabs->widget(i)->objectName() + " title");
        }
        check(f.ui.m_dockWidgetFile->windowTitle(), "dock title");
        // The type column reads the same in every language.
        QCOMPARE(f.ui.m_treeWidgetLogger->headerItem()->text(0), QString("Type"));
        check(f.ui.m_treeWidgetLogger->headerItem()->text(1), "tree column 1");
        check(f.ui.m_treeWidgetLogger->headerItem()->text(2), "tree column 2");
        // Captions the form sets empty stay empty in every language.
        QVERIFY(f.ui.m_labelStatusIcon->text().isEmpty());
        QVERIFY(f.ui.m_labelStatusCurrentT->text().isEmpty());
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join("; ")));
    }

    void homePageBuildsWithoutTheWebEngine()
    {
        QCOMPARE(qgetenv("BRELVANA_NO_WEBENGINE"), QByteArray("1"));
        QVERIFY(!CHomeWebView::webEngineAllowed());
        CHomeWebView* home = form->ui.m_widgetWebHome;
        QVERIFY(!home->view());
        QVERIFY(home->url().isEmpty());
        home->load(QUrl("https://example.invalid/home"));
        QCOMPARE(home->url(), QUrl("https://example.invalid/home"));
    }

    void widgets_data()
    {
        QTest::addColumn<Row>("row");
        for (const Row& row : parseTable(kWidgetTable))
            QTest::newRow(qPrintable(row.name)) << row;
    }
    void widgets()
    {
        QFETCH(Row, row);
        const QList<QObject*> found = form->window.findChildren<QObject*>(row.name);
        QCOMPARE(found.size(), 1);
        QObject* object = found.first();
        QCOMPARE(QString(object->metaObject()->className()), row.cls);
        QCOMPARE(formprobe::placeOf(object), row.place);
        QCOMPARE(formprobe::cellOf(object), row.cell);
        for (const auto& kv : row.props)
            QVERIFY2(formprobe::property(object, kv.first, kv.second) == kv.second,
                     qPrintable(QString("%1: got \"%2\", want \"%3\"").arg(kv.first, formprobe::property(object, kv.first, kv.second), kv.second)));
    }
};
BRELVANA_TEST(TestMainWindowForm)
#include "tst_mainwindowform.moc"
