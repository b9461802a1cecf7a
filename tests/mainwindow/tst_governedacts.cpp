// Every act a right governs asks the right of the user logged in when it acts, judged
// by the users file as it is then: in one window bob works, in another an
// administrator takes the right away (or changes bob and leaves it). A refused act
// does nothing, the status bar says so and the audit trail names it; the same act with
// the right kept is done. The controls follow the rights as soon as a read of the
// users file finds them changed.
#include "brelvanatest.h"
#include "ccalreport.h"
#include "cfile.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "cv7lcdmu.h"
#include "filedialogdriver.h"
#include "kitusers.h"
#include "loggervolume.h"
#include "logindriver.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "modaldriver.h"
#include "ui_mainwindow.h"

#include <qcustomplot.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <memory>

namespace {
const QDateTime kNow(QDate(2026, 12, 10), QTime(14, 5, 9));
const QString kPassword = QStringLiteral("Pass99x");
constexpr int A = UserAdminFlagAdmin;
constexpr int V = UserAdminFlagViewer;
constexpr int D = UserAdminFlagDownload;
constexpr int C = UserAdminFlagConfigure;

std::unique_ptr<MainWindow> openWindow(const QString& user, const QString& password = testkit::kAdminPassword)
{
    testkit::LoginDriver::instance()->setUser(user, password);
    auto window = std::make_unique<MainWindow>();
    testkit::LoginDriver::instance()->setUser();
    // Every tick is the test's: nothing serves a refresh between the change and the act.
    window->App()->timer1Sec->stop();
    window->Dispatcher()->stop();
    window->SecondTimer()->stop();
    window->App()->userAdmin->timeOutMinutes = 0;
    window->App()->userAdmin->UpdateTimeOut();
    return window;
}

// A multi-sensor LCD recording file, saved by its driver from a logger volume kept
// where the poll never looks.
QString recordingFile()
{
    LoggerVolume::Params p;
    p.label = "v7LcdMu";
    p.model = "v7LcdMuH";
    p.serial = "D0000077";
    p.temperatures = {20.5, 21.0, 21.5, 22.0};
    p.humidities = {40.0, 41.0, 42.0, 43.0};
    const QString data = LoggerVolume::layOut(testkit::root() + "/sources", p);
    const QString target = testkit::home() + "/recording.vtd";
    Cv7LcdMu d;
    return !data.isEmpty() && d.LoadFromLogger(data) && d.SaveLoggerFile(target) ? target : QString();
}

// The administrator's window stores bob with these rights through its user tab: the
// rights given first, then those taken away (a user keeps at least one).
void setRights(MainWindow* admin, quint16 rights)
{
    Ui::MainWindow* ui = admin->Form();
    QListWidget* list = ui->m_listWidgetUserAdminList;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == "bob")
            list->setCurrentRow(i);
    const QList<QPair<QCheckBox*, quint16>> boxes = {{ui->m_checkBoxUserAdminAccessViewer, quint16(V)},
                                                     {ui->m_checkBoxUserAdminAccessDownload, quint16(D)},
                                                     {ui->m_checkBoxUserAdminAccessConfigure, quint16(C)},
                                                     {ui->m_checkBoxUserAdminAccessAdmin, quint16(A)}};
    for (const auto& box : boxes)
        if ((rights & box.second) && !box.first->isChecked())
            box.first->click();
    for (const auto& box : boxes)
        if (!(rights & box.second) && box.first->isChecked())
            box.first->click();
}

bool sameChoices(const DisplayChoices& a, const DisplayChoices& b)
{
    return a.zoomFitToScreen == b.zoomFitToScreen && a.showTitle == b.showTitle && a.showStatistics == b.showStatistics &&
           a.showLegends == b.showLegends && a.showStatisticsTable == b.showStatisticsTable &&
           a.apparenceConfFrame == b.apparenceConfFrame && a.plotLegendPosition == b.plotLegendPosition;
}

// The display choices as the settings store holds them.
DisplayChoices storedChoices()
{
    settingStruct read;
    CFile().LoadSetting(&read);
    return DisplayChoices::of(read);
}

// The graph's legend dragged by the mouse, as a person moves it.
bool dragLegend(MainWindow* window)
{
    QCustomPlot* plot = window->Form()->m_widgetGraph;
    window->Form()->m_tabWidget->setCurrentWidget(window->Form()->m_graph);
    plot->replot();
    if (!plot->legend->visible())
        return false;
    const QPoint press = plot->legend->outerRect().center();
    const QPoint moved = press + QPoint(-40, 30);
    const auto send = [plot](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, plot->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(plot, &event);
    };
    send(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, moved, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, moved, Qt::LeftButton, Qt::NoButton);
    return true;
}

// An entry of the graph's context menu chosen.
bool chooseGraphEntry(MainWindow* window, const QString& entry)
{
    QMenu* menu = window->GraphContextMenu();
    bool chosen = false;
    for (QAction* a : menu ? menu->actions() : QList<QAction*>())
        if (a->text() == entry) {
            a->trigger();
            chosen = true;
        }
    delete menu;
    return chosen;
}

int filesIn(const QString& folder)
{
    int n = 0;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++n;
    return n;
}
}  // namespace

class TestGovernedActs : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Clock::pin(kNow);
        testkit::clearVolumes();
        QVERIFY(testkit::layOutUsers());
    }
    void cleanup()
    {
        testkit::LoginDriver::instance()->setUser();
        QVERIFY(testkit::layOutUsers());
        Clock::unpin();
    }

    // act x (its right taken away elsewhere | kept): bob's rights at the login, the
    // rights the other window leaves him, and the control that runs the act (empty:
    // the user tab).
    void actAsksItsRight_data()
    {
        QTest::addColumn<QString>("act");
        QTest::addColumn<int>("have");
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("entry");  // the refusal's entry
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("taken");
        const struct {
            const char* act;
            int have, taken, kept;
            const char* entry;
            const char* control;
        } acts[] = {
            {"Open", V | D, D, V, "Open refused", "m_actionOpen"},
            {"Drop", V | D, D, V, "Open refused", "m_actionOpen"},
            {"Close", V | D, D, V, "Close refused", "m_actionCloseCurrentFile"},
            {"Close All", V | D, D, V, "Close All refused", "m_actionCloseAllFiles"},
            {"Save", V, C, V | C, "Save refused", "m_actionSave"},
            {"Save Text", D, C, D | C, "Export refused", "m_actionSaveTextFile"},
            {"Load Template", V | C, V, C, "Load Template refused", "m_actionLoadTemplate"},
            {"Preferences", A, V, A, "Preferences refused", "m_actionPreferences"},
            {"Backup", A, V, A, "Backup or Restore refused", "m_actionUserAdminBackup"},
            {"Add message", A, V, A, "Add message refused", ""},
            {"Audit view", A, V, A, "Audit view refused", ""},
            {"New user", A, V, A, "Add new user refused", ""},
            {"Time-out", A, V, A, "Change time out refused", ""},
            {"First name", A, V, A, "Change first name refused", ""},
            {"Reference path typed", V | C, V, V | C, "Calibration report path refused", "m_actionProgramLogger"},
            {"Certificate", V | C, V, V | C, "Calibration certificate refused", "m_actionProgramLogger"},
            {"Automatic sequence", V | C, V, V | C, "Calibration automatic sequence refused", "m_actionProgramLogger"},
            {"Calibration Save", V | C, V, V | C, "Calibration Save refused", "m_actionProgramLogger"},
            {"Report CSV", V | C, V, V | C, "Calibration report CSV refused", "m_actionProgramLogger"},
            {"Comment", V, C, V | C, "Comment refused", "m_actionSave"},
            {"Template Edit", V | C, V, V | C, "Template Edit refused", "m_actionLoadTemplate"},
            {"Template Edit, dialog open", V | C, V, V | C, "Template Edit refused", "m_actionLoadTemplate"},
            {"Template Enable", V | C, V, V | C, "Template Enable refused", "m_actionLoadTemplate"},
            {"Template Disable", V | C, V, V | C, "Template Disable refused", "m_actionLoadTemplate"},
            {"Production path", V | C, V, V | C, "Production settings refused", "m_actionProgramLogger"},
            {"Production serial", V | C, V, V | C, "Production settings refused", "m_actionProgramLogger"},
            {"Production template", V | C, V, V | C, "Production settings refused", "m_actionProgramLogger"},
            {"Production option", V | C, V, V | C, "Production settings refused", "m_actionProgramLogger"},
            {"Reassessment Update data", V, C, V | C, "Reassessment Update data refused", "m_actionSave"},
            {"Debug Statement", A, V, A, "Debug Statement refused", ""},
            {"Merge path typed", V | C, V, V | C, "Calibration merge path refused", "m_actionProgramLogger"},
            {"Merge path chosen", V | C, V, V | C, "Calibration merge path refused", "m_actionProgramLogger"},
            {"Merge", V | C, V, V | C, "Calibration merge refused", "m_actionProgramLogger"},
            {"Calibration Clear", V | C, V, V | C, "Calibration refused", "m_actionProgramLogger"},
            {"Logger password", V | C, V, V | C, "Logger password refused", "m_actionProgramLogger"},
            {"Calibration report open", V | C, C, V | C, "Calibration report open refused", "m_actionOpen"},
            {"First Calibration", V | C, V, V | C, "Calibration report mode refused", "m_actionProgramLogger"},
            {"As Found", V | C, V, V | C, "Calibration report mode refused", "m_actionProgramLogger"},
            {"As Left", V | C, V, V | C, "Calibration report mode refused", "m_actionProgramLogger"},
            {"Adjust", V | C, V, V | C, "Calibration report mode refused", "m_actionProgramLogger"},
            {"Set all As Found", V | C, V, V | C, "Calibration report mode refused", "m_actionSetAllAsFound"},
            {"Reset all First Calibration", V | C, V, V | C, "Calibration report mode refused",
             "m_actionResetAllFirstCalibration"},
            {"Set all Calibration Adjust", V | C, V, V | C, "Calibration report mode refused",
             "m_actionSetAllCalibrationAdjust"},
            // Display choices are shown for anyone and refuse nothing: only the store is
            // theirs who may change the preferences (no entry).
            {"Show Title", A, V, A, "", "m_actionPreferences"},
            {"Show Statistics", A, V, A, "", "m_actionPreferences"},
            {"Show Legends", A, V, A, "", "m_actionPreferences"},
            {"Show Statistics Table", A, V, A, "", "m_actionPreferences"},
            {"Zoom Fit to Screen", A, V, A, "", "m_actionPreferences"},
            {"Panel layout", A, V, A, "", "m_actionPreferences"},
            {"Legend place", A, V, A, "", "m_actionPreferences"},
        };
        for (const auto& a : acts) {
            QTest::addRow("%s, right taken elsewhere", a.act)
                << a.act << a.have << a.taken << a.entry << a.control << true;
            QTest::addRow("%s, right kept", a.act) << a.act << a.have << a.kept << a.entry << a.control << false;
        }
    }
    void actAsksItsRight()
    {
        QFETCH(QString, act);
        QFETCH(int, have);
        QFETCH(int, left);
        QFETCH(QString, entry);
        QFETCH(QString, control);
        QFETCH(bool, taken);
        {
            CUserAdmin store;
            QVERIFY(testkit::addUser(&store, "bob", kPassword, quint16(have)));
        }
        const QString file = recordingFile();
        QVERIFY(!file.isEmpty());
        auto admin = openWindow("admin");
        auto bob = openWindow("bob", kPassword);
        CMainApp* app = bob->App();
        CUserAdmin* ua = app->userAdmin;
        Ui::MainWindow* ui = bob->Form();
        QCOMPARE(ua->LoggedUserName(), QString("bob"));
        const QString home = testkit::root() + "/saved";
        QDir(home).removeRecursively();
        QVERIFY(QDir().mkpath(home));
        app->setting.HomePath = home;
        const bool display = QString(entry).isEmpty();
        const bool calRepMode = entry == "Calibration report mode refused";
        const bool needsRecording = act.startsWith("Close") || act.startsWith("Save") || act == "Load Template" ||
                                    act == "Certificate" || act == "Report CSV" || act == "Comment" ||
                                    act.startsWith("Reassessment") || act.startsWith("Debug") ||
                                    act == "Calibration Clear" || act == "Logger password" || display || calRepMode;
        if (act == "Legend place") {
            // The legend shown, as the administrator stored it.
            app->setting.showLegends = true;
            QVERIFY(app->file->SaveSetting(&app->setting));
        }
        if (needsRecording) {
            bob->LoadFile({file});
            QCOMPARE(app->loggerList.size(), 1);
        }
        if (display) {
            // Drawn, as the dispatcher draws a recording opened.
            bob->Timer();
            QVERIFY(bob->Plot());
        }
        // The display choices as the store holds them before the act.
        const DisplayChoices storedBefore = storedChoices();
        const DisplayChoices shownBefore = DisplayChoices::of(app->setting);
        // Merge: one pair of recordings and a folder for the merged ones.
        const QString mergeFolder = testkit::root() + "/merged";
        QDir(mergeFolder).removeRecursively();
        if (act == "Merge") {
            for (const QString& name : {QString("temp"), QString("hum"), QString("merged")}) {
                QDir(testkit::root() + "/" + name).removeRecursively();
                QVERIFY(QDir().mkpath(testkit::root() + "/" + name));
            }
            QVERIFY(QFile::copy(file, testkit::root() + "/temp/A12_t.vtd"));
            QVERIFY(QFile::copy(file, testkit::root() + "/hum/A12_h.vtd"));
            app->setting.calMergePathTemp = testkit::root() + "/temp";
            app->setting.calMergePathHum = testkit::root() + "/hum";
            app->setting.calMergePathFinal = mergeFolder;
            bob->UpdateMerge();
            QCOMPARE(bob->CalMergeListTemp(), QStringList{"A12_t.vtd"});
        }
        if (act == "Calibration report open") {
            const QString folder = testkit::root() + "/calibration run";
            QDir(folder).removeRecursively();
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::copy(file, folder + "/D0000077.vtd"));
            app->setting.calRepLoggerPath = folder;
        }
        const int recordings = app->loggerList.size();
        if (act == "Audit view") {
            // The view follows the trail only with its tab in front.
            ui->m_tabWidget->setCurrentWidget(ui->m_tabUserAdmin);
            QTRY_VERIFY(!ui->m_plainTextEditUserAdminAudit->toPlainText().isEmpty());
        }
        // A button of the template tab selected, as an administrator leaves it.
        templateButtonStruct& button = app->setting.templateButtons[0];
        button.enabled = act == "Template Disable" ? 1 : 0;
        button.caption = "Cold room";
        button.templateFile = file;
        app->templateIndex = 0;
        QByteArray recorded;
        if (act == "Comment") {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            recorded = f.readAll();
        }

        // Taken while the edit dialog is open: the right is asked again when the edit is stored.
        const bool inDialog = act.endsWith("dialog open");
        const QString before = ua->ReadAudit(kNow.date());
        if (!inDialog)
            setRights(admin.get(), quint16(left));

        MessageBoxDriver boxes;
        FileDialogDriver dialogs;
        ModalDriver modals;
        bool done = false;
        if (act == "Open") {
            dialogs.answer(file);
            QMetaObject::invokeMethod(bob.get(), "on_m_actionOpen_triggered");
            done = app->loggerList.size() == recordings + 1;
            QCOMPARE(dialogs.seen.size(), taken ? 0 : 1);
        } else if (act == "Drop") {
            // Onto the recordings tree, as a file manager drops it.
            bob->resize(1200, 900);
            QWidget* tree = ui->m_treeWidgetLogger;
            QVERIFY(tree->isVisible());
            const QPoint at = tree->mapTo(bob.get(), tree->rect().center());
            QMimeData mime;
            mime.setUrls({QUrl::fromLocalFile(file)});
            QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(bob.get(), &enter);
            QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(bob.get(), &drop);
            done = app->loggerList.size() == recordings + 1;
        } else if (act == "Close") {
            QMetaObject::invokeMethod(bob.get(), "on_m_actionCloseCurrentFile_triggered");
            done = app->loggerList.isEmpty();
        } else if (act == "Close All") {
            QMetaObject::invokeMethod(bob.get(), "on_m_actionCloseAllFiles_triggered");
            done = app->loggerList.isEmpty();
        } else if (act == "Save") {
            QMetaObject::invokeMethod(bob.get(), "on_m_actionSave_triggered");
            done = filesIn(home) > 0;
        } else if (act == "Save Text") {
            QMetaObject::invokeMethod(bob.get(), "on_m_actionSaveTextFile_triggered");
            done = filesIn(home) > 0;
        } else if (act == "Load Template") {
            dialogs.answer(file);
            QMetaObject::invokeMethod(bob.get(), "on_m_actionLoadTemplate_triggered");
            done = dialogs.seen.size() == 1;
        } else if (act == "Preferences") {
            modals.add("CSettings", ModalDriver::reject());
            QMetaObject::invokeMethod(bob.get(), "on_m_actionPreferences_triggered");
            done = modals.seen.contains("CSettings");
        } else if (act == "Backup") {
            const QString folder = testkit::root() + "/backup";
            QVERIFY(QDir().mkpath(folder));
            dialogs.answer(folder);
            QMetaObject::invokeMethod(bob.get(), "on_m_actionUserAdminBackup_triggered");
            done = filesIn(folder) > 0;
        } else if (act == "Add message") {
            ui->m_plainTextEditUserAdminMessage->setPlainText("bob was here");
            QMetaObject::invokeMethod(bob.get(), "on_m_pushButtonUserAdminAddAuditMessage_clicked");
            done = ua->ReadAudit(kNow.date()).contains("Message: bob was here");
        } else if (act == "Audit view") {
            QVERIFY(!ui->m_plainTextEditUserAdminAudit->toPlainText().isEmpty());
            // A day without a file shows an empty view.
            QMetaObject::invokeMethod(bob.get(), "on_m_dateEditUserAdminDate_dateTimeChanged",
                                      Q_ARG(QDateTime, kNow.addDays(-3)));
            done = ui->m_plainTextEditUserAdminAudit->toPlainText().isEmpty();
        } else if (act == "New user") {
            QMetaObject::invokeMethod(bob.get(), "on_m_pushButtonUserAdminNew_clicked");
            done = ua->SearchForUserName("New User") != -1;
        } else if (act == "Time-out") {
            ui->m_lineEditUserAdminTimeOut->setText("45");
            emit ui->m_lineEditUserAdminTimeOut->editingFinished();
            done = ua->timeOutMinutes == 45;
        } else if (act == "First name") {
            // Another user's record, as the tab shows it.
            ui->m_listWidgetUserAdminList->setCurrentRow(0);
            ui->m_lineEditUserAdminFirstName->setText("Frank");
            emit ui->m_lineEditUserAdminFirstName->editingFinished();
            CUserAdmin stored;
            done = stored.activeUsers.at(0).firstName == "Frank";
        } else if (act == "Reference path typed") {
            const QString typed = testkit::root() + "/reference.dbf";
            ui->m_lineEditCalReportRefFile->setText(typed);
            emit ui->m_lineEditCalReportRefFile->editingFinished();
            done = app->setting.calRepRefFile == typed;
            QCOMPARE(ui->m_lineEditCalReportRefFile->text() == typed, done);
        } else if (act == "Certificate") {
            app->setting.calRepPdfPath = home;
            app->calReport->certError = "not tried";
            QMetaObject::invokeMethod(bob.get(), "on_m_pushButtonCalRepPdf_clicked");
            done = app->calReport->certError != "not tried";
            if (taken)
                QCOMPARE(filesIn(home), 0);
        } else if (act == "Automatic sequence") {
            QMetaObject::invokeMethod(bob.get(), "on_m_pushButtonCalRepAuto_clicked");
            done = app->calReport->autoState != 0;
            app->calReport->autoState = 0;
        } else if (act == "Calibration Save") {
            ui->m_lineEditCalReportPdfPath->setText(home);
            QMetaObject::invokeMethod(bob.get(), "on_m_pushButtonCalSave_clicked");
            done = filesIn(home) > 0;
        } else if (act == "Comment") {
            // The recording shown in the graph, as its tree selection leaves it.
            QCOMPARE(app->currentLogger, 0);
            app->selectedLoggers = {app->currentLogger};
            ui->m_lineEditAddEditText2Graph->setText("checked by bob");
            QMetaObject::invokeMethod(bob.get(), "on_m_pushButtonAddEditText2Graph_clicked");
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            done = f.readAll() != recorded;
        } else if (act.startsWith("Template Edit")) {
            modals.add("CTemplateButton", [&](QDialog* d) {
                if (inDialog)
                    setRights(admin.get(), quint16(left));
                d->accept();
            });
            QMetaObject::invokeMethod(bob.get(), "on_m_pushButtonTemplateButtonEdit_clicked");
            done = app->setting.templateButtons[0].enabled == 1;
            QCOMPARE(modals.seen.contains("CTemplateButton"), !taken || inDialog);
        } else if (act == "Template Enable") {
            QMetaObject::invokeMethod(bob.get(), "on_m_pushButtonTemplateButtonEnable_clicked");
            done = app->setting.templateButtons[0].enabled == 1;
        } else if (act == "Template Disable") {
            QMetaObject::invokeMethod(bob.get(), "on_m_pushButtonTemplateButtonDisable_clicked");
            done = app->setting.templateButtons[0].caption.isEmpty();
        } else if (act == "Production option") {
            QCheckBox* box = ui->m_checkBoxProdStopLogger;
            const bool was = app->setting.prodStatus & ProdStopLogger;
            QCOMPARE(box->isChecked(), was);
            box->click();
            done = bool(app->setting.prodStatus & ProdStopLogger) != was;
            // A refused click leaves the box as the setting stands.
            QCOMPARE(box->isChecked(), bool(app->setting.prodStatus & ProdStopLogger));
        } else if (act.startsWith("Production")) {
            const struct {
                const char* act;
                QLineEdit* field;
                QString typed;
                const QString& stored;
            } fields[] = {
                {"Production path", ui->m_lineEditProdPath, testkit::root() + "/production", app->setting.prodPath},
                {"Production serial", ui->m_lineEditProdSerial, "1S000123", app->setting.prodSerial},
                {"Production template", ui->m_lineEditProdTemplate, file, app->setting.prodTemplate},
            };
            for (const auto& f : fields) {
                if (act != f.act)
                    continue;
                f.field->setText(f.typed);
                emit f.field->editingFinished();
                done = f.stored == f.typed;
                // A refused edit shows the stored setting again.
                QCOMPARE(f.field->text() == f.typed, done);
            }
        } else if (act == "Reassessment Update data") {
            app->selectedLoggers = {app->currentLogger};
            QMetaObject::invokeMethod(bob.get(), "on_m_pushButtonReassessmentUpdateData_clicked");
            done = filesIn(home) > 0;
        } else if (act == "Debug Statement") {
            QMetaObject::invokeMethod(bob.get(), "on_m_pushButtonDebugCreateStatement_clicked");
            done = filesIn(home) > 0;
        } else if (act == "Report CSV") {
            app->setting.CalHomePath = home;
            QMetaObject::invokeMethod(bob.get(), "on_m_tableWidgetCalRepLoggerList_doubleClicked", Q_ARG(QModelIndex, QModelIndex()));
            done = filesIn(home) > 0;
        } else if (act == "Merge path typed") {
            const QString typed = testkit::root() + "/temperatures";
            ui->m_lineEditCalMergePathTemp->setText(typed);
            emit ui->m_lineEditCalMergePathTemp->editingFinished();
            done = app->setting.calMergePathTemp == typed;
            // In the store too, or nowhere; a refused edit shows the stored folder again.
            settingStruct read;
            CFile().LoadSetting(&read);
            QCOMPARE(read.calMergePathTemp == typed, done);
            QCOMPARE(ui->m_lineEditCalMergePathTemp->text() == typed, done);
        } else if (act == "Merge path chosen") {
            const QString folder = testkit::root() + "/final";
            QVERIFY(QDir().mkpath(folder));
            dialogs.answer(folder);
            QMetaObject::invokeMethod(bob.get(), "on_m_pushButtonCalMergePathFinal_clicked");
            done = app->setting.calMergePathFinal == folder;
            // A refused user is shown no folder dialog.
            QCOMPARE(dialogs.seen.size(), taken ? 0 : 1);
        } else if (act == "Merge") {
            QMetaObject::invokeMethod(bob.get(), "on_m_pushButtonCalMerge_clicked");
            done = filesIn(mergeFolder) > 0;
        } else if (act == "Calibration Clear") {
            app->setting.calNbPoint = 5;
            QMetaObject::invokeMethod(bob.get(), "on_m_pushButtonCalClear_clicked");
            done = app->setting.calNbPoint == 0;
        } else if (act == "Logger password") {
            // The password dialog answered with a new password; a refused user sees none.
            modals.add("CPass", [](QDialog* d) {
                d->findChild<QRadioButton*>("m_radioButtonPass")->click();
                d->findChild<QLineEdit*>("m_lineEditPass1")->setText("Ab12cd");
                d->findChild<QLineEdit*>("m_lineEditPass2")->setText("Ab12cd");
                d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
            QMetaObject::invokeMethod(bob.get(), "on_m_pushButtonConfPassword_clicked");
            done = app->loggerList[0].strPassword == "Ab12cd";
            QCOMPARE(modals.seen.contains("CPass"), !taken);
        } else if (act == "Calibration report open") {
            QVERIFY(app->loggerList.isEmpty());
            ui->m_checkBoxCalReportEnable->click();
            done = app->loggerList.size() == 1;
            QCOMPARE(ui->m_checkBoxCalReportEnable->isChecked(), done);
        } else if (calRepMode) {
            // The report's mode of the recording, from its radio buttons, the Adjust
            // button or a menu action of every recording: changed and written, or neither.
            loggerStruct& rec = app->loggerList[0];
            rec.m_calRepFirstCal = act != "First Calibration";
            rec.m_calRepAsFound = act == "First Calibration";
            rec.m_calRepAsLeft = false;
            rec.m_calRepAdjust = false;
            (act == "First Calibration" ? ui->m_radioButtonCalReportAsFound : ui->m_radioButtonCalReportFirstCal)
                ->setChecked(true);
            const QMap<QString, QString> controls = {{"First Calibration", "m_radioButtonCalReportFirstCal"},
                                                     {"As Found", "m_radioButtonCalReportAsFound"},
                                                     {"As Left", "m_radioButtonCalReportAsLeft"}};
            if (controls.contains(act)) {
                auto* button = bob->findChild<QRadioButton*>(controls.value(act));
                QVERIFY(button && button->isEnabled());
                button->click();
                // A refused click shows the recording's mode again.
                QCOMPARE(button->isChecked(), !taken);
            } else if (act == "Adjust") {
                ui->m_pushButtonCalRepAdj->setChecked(true);
                QMetaObject::invokeMethod(bob.get(), "on_m_pushButtonCalRepAdj_clicked");
                QCOMPARE(ui->m_pushButtonCalRepAdj->isChecked(), !taken);
            } else {
                const QString name = QString("m_action%1").arg(
                    act == "Set all As Found"              ? "SetAllAsFound"
                    : act == "Reset all First Calibration" ? "ResetAllFirstCalibration"
                                                           : "SetAllCalibrationAdjust");
                // Triggered as the menu does, through the action's own connection.
                auto* action = bob->findChild<QAction*>(name);
                QVERIFY(action && action->isEnabled());
                action->trigger();
            }
            const loggerStruct& now = app->loggerList[0];
            done = act == "First Calibration"             ? now.m_calRepFirstCal
                   : act == "As Found" || act == "Set all As Found" ? now.m_calRepAsFound
                   : act == "As Left"                     ? now.m_calRepAsLeft
                   : act == "Reset all First Calibration" ? !now.m_calRepFirstCal
                                                          : now.m_calRepAdjust;
            // A change is written with the recording's serial.
            const QString mode = act.startsWith("Set all") || act.startsWith("Reset all") ? act
                                 : act == "Adjust"                                         ? QString("Adjust")
                                                                                           : act;
            QCOMPARE(ua->ReadAudit(kNow.date()).mid(before.size()).count("Calibration report mode " + mode + ": D0000077"),
                     done ? 1 : 0);
        } else if (display) {
            if (act == "Panel layout") {
                QMetaObject::invokeMethod(bob.get(), "on_m_actionDeviceList_toggled", Q_ARG(bool, true));
            } else if (act == "Legend place") {
                QVERIFY(dragLegend(bob.get()));
                // Its place is stored at the program's end.
                app->KeepLegendPlace();
            } else {
                QVERIFY(chooseGraphEntry(bob.get(), act));
            }
            // Shown as asked, for anyone.
            QVERIFY(!sameChoices(DisplayChoices::of(app->setting), shownBefore));
            // Any later save of the window, as another act makes it.
            QVERIFY(app->file->SaveSetting(&app->setting));
            done = !sameChoices(storedChoices(), storedBefore);
        }
        QVERIFY2(done != taken, qPrintable(act));
        QCOMPARE(ua->LoggedUserName(), QString("bob"));
        QVERIFY(!ua->logoutRequest);

        // The trail names the refusal, after the rights found changed, by bob; a
        // kept right refuses nothing.
        const QString added = ua->ReadAudit(kNow.date()).mid(before.size());
        QCOMPARE(display ? 0 : added.count(entry), taken && !display ? 1 : 0);
        QVERIFY2(!(display ? added : QString(added).remove(entry)).contains(" refused"), qPrintable(added));
        if (taken && !display) {
            QVERIFY2(added.indexOf("Rights changed elsewhere: ") < added.indexOf(entry), qPrintable(added));
            QVERIFY2(added.contains(" - User: Test bob\n" + entry + "\n\n"), qPrintable(added));
            QVERIFY(!bob->statusBar()->currentMessage().isEmpty());
        }

        // The controls are set again by the rights in force.
        bob->Timer();
        const bool userTab = ui->m_tabWidget->isTabEnabled(ui->m_tabWidget->indexOf(ui->m_tabUserAdmin));
        if (control.isEmpty()) {
            QCOMPARE(userTab, !taken);
        } else if (taken) {
            auto* action = bob->findChild<QAction*>(control);
            QVERIFY(action);
            QVERIFY2(!action->isEnabled() || !action->isVisible(), qPrintable(control));
        }
        // The Merge sub-tab follows the configure right.
        if (act.startsWith("Merge")) {
            QTabWidget* tabs = ui->m_tabWidgetCalibration;
            QCOMPARE(tabs->isTabEnabled(tabs->indexOf(ui->m_tabMerge)), !taken);
        }
        if (act == "Calibration Clear")
            QCOMPARE(ui->m_pushButtonCalClear->isEnabled(), !taken);
        if (act == "Logger password")
            QCOMPARE(ui->m_pushButtonConfPassword->isEnabled(), !taken);
    }

    // The recordings panel is shown as asked for anyone; its layout is kept in the settings
    // store only with the right to change the preferences, and asking is no refusal.
    void panelLayoutIsKeptWithThePreferencesRight_data()
    {
        QTest::addColumn<int>("rights");
        QTest::addColumn<bool>("kept");
        QTest::newRow("administrator") << int(A) << true;
        QTest::newRow("viewer") << int(V) << false;
        QTest::newRow("configurer with download") << int(D | C) << false;
    }
    void panelLayoutIsKeptWithThePreferencesRight()
    {
        QFETCH(int, rights);
        QFETCH(bool, kept);
        {
            CUserAdmin store;
            QVERIFY(testkit::addUser(&store, "bob", kPassword, quint16(rights)));
        }
        auto bob = openWindow("bob", kPassword);
        CMainApp* app = bob->App();
        const int was = app->setting.apparenceConfFrame;
        const QString before = app->userAdmin->ReadAudit(kNow.date());
        QMetaObject::invokeMethod(bob.get(), "on_m_actionDeviceList_toggled", Q_ARG(bool, true));
        const int now = (was + 1) % 3;
        QCOMPARE(app->setting.apparenceConfFrame, now);
        QCOMPARE(bob->Form()->m_dockWidgetFile->isVisibleTo(bob.get()), now == 0 || now == 1);
        settingStruct read;
        CFile().LoadSetting(&read);
        QCOMPARE(read.apparenceConfFrame == now, kept);
        QVERIFY(!app->userAdmin->ReadAudit(kNow.date()).mid(before.size()).contains(" refused"));
    }

    // Every display choice of a user without the right to change the preferences is shown
    // for the session and stored by nothing: not by a later save of the window, not at the
    // logout, not at the program's end. The next session and the next start show the
    // stored choices.
    void displayChoicesWithoutThePreferencesRightLastTheSession_data()
    {
        QTest::addColumn<int>("rights");
        QTest::newRow("viewer") << int(V);
        QTest::newRow("configurer with download") << int(D | C);
    }
    void displayChoicesWithoutThePreferencesRightLastTheSession()
    {
        QFETCH(int, rights);
        {
            CUserAdmin store;
            QVERIFY(testkit::addUser(&store, "bob", kPassword, quint16(rights)));
        }
        const QString file = recordingFile();
        QVERIFY(!file.isEmpty());
        // The administrator's choices, stored.
        {
            auto admin = openWindow("admin");
            settingStruct& s = admin->App()->setting;
            s.showLegends = true;
            s.showTitle = s.showStatistics = s.showStatisticsTable = s.zoomFitToScreen = false;
            s.apparenceConfFrame = 1;
            QVERIFY(admin->App()->file->SaveSetting(&s));
        }
        const DisplayChoices before = storedChoices();
        QVERIFY(before.showLegends);

        auto bob = openWindow("bob", kPassword);
        CMainApp* app = bob->App();
        CUserAdmin* ua = app->userAdmin;
        const QString audit = ua->ReadAudit(kNow.date());
        bob->resize(1200, 900);
        bob->LoadFile({file});
        bob->Timer();
        QVERIFY(bob->Plot());
        // The legend dragged, then every switch of the graph's menu and the panel.
        QVERIFY(dragLegend(bob.get()));
        for (const char* entry : {"Zoom Fit to Screen", "Show Title", "Show Statistics", "Show Legends",
                                  "Show Statistics Table"})
            QVERIFY(chooseGraphEntry(bob.get(), entry));
        QMetaObject::invokeMethod(bob.get(), "on_m_actionDeviceList_toggled", Q_ARG(bool, true));

        // Shown as chosen.
        const settingStruct& s = app->setting;
        QCOMPARE(s.zoomFitToScreen, !before.zoomFitToScreen);
        QCOMPARE(s.showTitle, !before.showTitle);
        QCOMPARE(s.showStatistics, !before.showStatistics);
        QCOMPARE(s.showLegends, !before.showLegends);
        QCOMPARE(s.showStatisticsTable, !before.showStatisticsTable);
        QCOMPARE(s.apparenceConfFrame, 2);
        QVERIFY(s.plotLegendPositionCurrent != before.plotLegendPosition);
        QVERIFY(!bob->Form()->m_dockWidgetFile->isVisibleTo(bob.get()));
        // Another save of the window, as any act makes it, and the legend's keeping.
        QVERIFY(app->file->SaveSetting(&app->setting));
        app->KeepLegendPlace();
        QVERIFY(sameChoices(storedChoices(), before));
        QVERIFY2(!ua->ReadAudit(kNow.date()).mid(audit.size()).contains(" refused"), "asking is no refusal");

        // The session ends: the administrator's next one shows the stored choices.
        testkit::LoginDriver::instance()->setUser("admin");
        ua->logoutRequest = true;
        bob->Timer();
        testkit::LoginDriver::instance()->setUser();
        QCOMPARE(ua->LoggedUserName(), QString("admin"));
        QVERIFY(sameChoices(DisplayChoices::of(app->setting), before));
        QCOMPARE(app->setting.plotLegendPositionCurrent, before.plotLegendPosition);
        QVERIFY(bob->Form()->m_dockWidgetFile->isVisibleTo(bob.get()));
        // Nor at the program's end, nor at the next start.
        bob.reset();
        QVERIFY(sameChoices(storedChoices(), before));
        auto next = openWindow("admin");
        QVERIFY(sameChoices(DisplayChoices::of(next->App()->setting), before));
    }

    // A drop while opening is off (a logger write runs) opens nothing and is on the
    // record, once for the drop.
    void dropWhileOpenIsOffIsRefused()
    {
        const QString file = recordingFile();
        QVERIFY(!file.isEmpty());
        auto admin = openWindow("admin");
        CUserAdmin* ua = admin->App()->userAdmin;
        admin->resize(1200, 900);
        admin->Form()->m_actionOpen->setEnabled(false);
        const QString before = ua->ReadAudit(kNow.date());
        QWidget* tree = admin->Form()->m_treeWidgetLogger;
        const QPoint at = tree->mapTo(admin.get(), tree->rect().center());
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(file), QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(admin.get(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(admin.get(), &drop);
        QVERIFY(admin->App()->loggerList.isEmpty());
        const QString added = ua->ReadAudit(kNow.date()).mid(before.size());
        QVERIFY2(added.count("Open refused") == 1, qPrintable(added + "|" + admin->statusBar()->currentMessage()));
    }

    // The automatic sequence asks at each step: the configure right taken away while
    // it runs ends it with one refusal, however many steps follow.
    void automaticSequenceStopsWhenTheRightGoes()
    {
        {
            CUserAdmin store;
            QVERIFY(testkit::addUser(&store, "bob", kPassword, quint16(V | C)));
        }
        const QString file = recordingFile();
        QVERIFY(!file.isEmpty());
        auto admin = openWindow("admin");
        auto bob = openWindow("bob", kPassword);
        CMainApp* app = bob->App();
        bob->LoadFile({file});
        QMetaObject::invokeMethod(bob.get(), "on_m_pushButtonCalRepAuto_clicked");
        QCOMPARE(app->calReport->autoState, 1);
        app->calReport->Timer();
        QCOMPARE(app->calReport->autoState, 100);
        setRights(admin.get(), quint16(V));
        const QString before = app->userAdmin->ReadAudit(kNow.date());
        for (int i = 0; i < 5; ++i)
            app->calReport->Timer();
        QCOMPARE(app->calReport->autoState, 0);
        const QString added = app->userAdmin->ReadAudit(kNow.date()).mid(before.size());
        QCOMPARE(added.count("Calibration automatic sequence refused"), 1);
    }

    // Without any act, the window's one-second tick finds rights changed elsewhere:
    // the controls follow at once (the user tab) or at the dispatcher's next run, and
    // the trail says it once.
    void controlsFollowWithoutAnAct_data()
    {
        QTest::addColumn<int>("have");
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("rights");  // as the trail names them
        QTest::newRow("configure and view taken") << (V | D | C) << D << "download";
        QTest::newRow("administrator made viewer") << A << V << "viewer";
        QTest::newRow("viewer made administrator") << V << A << "admin";
    }
    void controlsFollowWithoutAnAct()
    {
        QFETCH(int, have);
        QFETCH(int, left);
        QFETCH(QString, rights);
        {
            CUserAdmin store;
            QVERIFY(testkit::addUser(&store, "bob", kPassword, quint16(have)));
        }
        auto admin = openWindow("admin");
        auto bob = openWindow("bob", kPassword);
        Ui::MainWindow* ui = bob->Form();
        CUserAdmin* ua = bob->App()->userAdmin;
        const auto userTab = [ui] { return ui->m_tabWidget->isTabEnabled(ui->m_tabWidget->indexOf(ui->m_tabUserAdmin)); };
        QCOMPARE(userTab(), bool(have & A));
        QCOMPARE(ui->m_actionOpen->isEnabled(), bool(have & (A | V)));
        QCOMPARE(ui->m_actionProgramLogger->isEnabled(), bool(have & (A | C)));
        if (have & A)
            ui->m_tabWidget->setCurrentWidget(ui->m_tabUserAdmin);

        setRights(admin.get(), quint16(left));
        const QString before = ua->ReadAudit(kNow.date());
        bob->Timer1s();
        // The user tab at once, and it leaves the screen when it goes.
        QCOMPARE(userTab(), bool(left & A));
        if (!(left & A))
            QVERIFY(ui->m_tabWidget->currentWidget() != ui->m_tabUserAdmin);
        bob->Timer();
        QCOMPARE(ui->m_actionOpen->isEnabled(), bool(left & (A | V)));
        QCOMPARE(ui->m_actionProgramLogger->isEnabled(), bool(left & (A | C)));
        QCOMPARE(ui->m_actionPreferences->isEnabled(), bool(left & A));
        QCOMPARE(ui->m_actionUserAdminBackup->isVisible(), bool(left & A));
        // Said once, however often the file is looked at since.
        bob->Timer1s();
        bob->Timer1s();
        const QString added = ua->ReadAudit(kNow.date()).mid(before.size());
        QCOMPARE(added.count("Rights changed elsewhere: "), 1);
        QVERIFY2(added.contains("Rights changed elsewhere: " + rights + "\n"), qPrintable(added));
    }
};

BRELVANA_TEST(TestGovernedActs)
#include "tst_governedacts.moc"
