// The full refresh of the main window: rights of the logged-in user, the firmware
// action beside lm3 volumes, the start and stop picture, the profile combo and the
// status box's live values.
#include "boxvolume.h"
#include "quietwindow.h"
#include "brelvanatest.h"
#include "loggertype.h"
#include "cmainapp.h"
#include "ctable.h"
#include "cuseradmin.h"
#include "cv7lcdmu.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "shownpicture.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>

class TestMainWindowRefresh : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

private slots:
    void init() { openQuietWindow(); }
    void cleanup() { closeWindow(); }

    // With a recording open, the refresh applies the rights of whoever is logged in.
    void rightsAfterRefresh_data()
    {
        QTest::addColumn<int>("rights");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("exports");
        QTest::addColumn<bool>("configure");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("preferences");
        QTest::newRow("administrator") << int(UserAdminFlagAdmin) << true << true << true << true << true;
        QTest::newRow("viewer only") << int(UserAdminFlagViewer) << true << true << false << true << false;
        QTest::newRow("download only") << int(UserAdminFlagDownload) << false << true << false << true << false;
        QTest::newRow("configure only") << int(UserAdminFlagConfigure) << false << false << true << false << false;
        QTest::newRow("configure and viewer") << int(UserAdminFlagConfigure | UserAdminFlagViewer) << true << false
                                              << true << true << false;
        QTest::newRow("configure, viewer and download")
            << int(UserAdminFlagConfigure | UserAdminFlagViewer | UserAdminFlagDownload) << true << true << true << true
            << false;
    }
    void rightsAfterRefresh()
    {
        QFETCH(int, rights);
        QFETCH(bool, open);
        QFETCH(bool, exports);
        QFETCH(bool, configure);
        QFETCH(bool, save);
        QFETCH(bool, preferences);
        QVERIFY(!layOutSampleLogger("D0000031").isEmpty());
        tick();
        QCOMPARE(app->currentLogger, 0);
        CUserAdmin* ua = app->userAdmin;
        ua->activeUsers[ua->loggedUser].flags = qint16(UserAdminFlagActive | rights);
        // The rights in force are the ones the users file holds.
        QVERIFY(ua->SaveUA(ua->usersFilePath));
        window->RefreshRequest() = true;
        window->Timer();

        QCOMPARE(ui->m_actionOpen->isEnabled(), open);
        QCOMPARE(ui->m_actionCloseCurrentFile->isEnabled(), open);
        QCOMPARE(ui->m_actionCloseAllFiles->isEnabled(), open);
        for (QAction* a : {ui->m_actionSaveTextFile, ui->m_actionSaveExcelFile, ui->m_actionSavePdfFile})
            QCOMPARE(a->isEnabled(), exports);
        QCOMPARE(ui->m_actionProgramLogger->isEnabled(), configure);
        QCOMPARE(ui->m_pushButtonConfigureLogger->isEnabled(), configure);
        QCOMPARE(ui->m_pushButtonStartStopLogger->isEnabled(), configure);
        QCOMPARE(ui->m_actionLoadTemplate->isEnabled(), configure);
        QCOMPARE(ui->m_actionFirmware->isEnabled(), configure);
        QCOMPARE(ui->m_actionSave->isEnabled(), save);
        QCOMPARE(ui->m_actionSave_As->isEnabled(), save);
        QCOMPARE(ui->m_actionPreferences->isEnabled(), preferences);
        QCOMPARE(ui->m_actionUserAdminBackup->isVisible(), preferences);
    }

    // While nobody is logged in (the login is running) the refresh leaves the rights' controls as they are.
    void nobodyLoggedInKeepsTheControls()
    {
        QVERIFY(!layOutSampleLogger("D0000032").isEmpty());
        tick();
        ui->m_actionOpen->setEnabled(false);
        ui->m_actionPreferences->setEnabled(true);
        app->userAdmin->loggedUser = -1;
        window->UpdateControls();
        QVERIFY(!ui->m_actionOpen->isEnabled());
        QVERIFY(ui->m_actionPreferences->isEnabled());
    }

    // The firmware of an lm3 logger is not upgraded here: the action is off while its
    // volume is mounted beside the recording.
    void firmwareBesideAnLm3Volume_data()
    {
        QTest::addColumn<QString>("otherVolume");
        QTest::addColumn<bool>("firmware");
        QTest::newRow("no other volume") << QString() << true;
        QTest::newRow("lm3LcdMu volume") << "lm3LcdMu" << false;
        QTest::newRow("lm3Mu volume") << "lm3Mu" << true;
    }
    void firmwareBesideAnLm3Volume()
    {
        QFETCH(QString, otherVolume);
        QFETCH(bool, firmware);
        QVERIFY(!layOutSampleLogger("D0000033").isEmpty());
        if (!otherVolume.isEmpty())
            QVERIFY(QDir(testkit::volumes()).mkpath(otherVolume));
        tick();
        QCOMPARE(app->loggerList.size(), 1);
        QVERIFY(ui->m_actionReassessment->isEnabled());
        QCOMPARE(ui->m_actionFirmware->isEnabled(), firmware);
        // Nothing open: neither firmware nor reassessment.
        ui->m_actionCloseAllFiles->trigger();
        QVERIFY(!ui->m_actionFirmware->isEnabled());
        QVERIFY(!ui->m_actionReassessment->isEnabled());
    }

    // Closing the recordings leaves neither cells nor rows of the table behind: the
    // memory they held goes back with them.
    void closingLeavesNoTableRows_data()
    {
        QTest::addColumn<bool>("all");
        QTest::newRow("Close All") << true;
        QTest::newRow("close the only recording") << false;
    }
    void closingLeavesNoTableRows()
    {
        QFETCH(bool, all);
        QVERIFY(!layOutSampleLogger("D0000036").isEmpty());
        tick();
        QCOMPARE(app->currentLogger, 0);
        ui->m_tabWidget->setCurrentWidget(ui->m_table);
        QVERIFY(ui->m_tableWidgetTable->rowCount() > 4);
        CTable* table = app->table;
        QVERIFY(!table->exportRows.isEmpty() && !table->dataList.isEmpty() && !table->specRows.isEmpty());
        (all ? ui->m_actionCloseAllFiles : ui->m_actionCloseCurrentFile)->trigger();
        QVERIFY(app->loggerList.isEmpty());
        QCOMPARE(ui->m_tableWidgetTable->rowCount(), 0);
        QCOMPARE(ui->m_tableWidgetTable->columnCount(), 0);
        QVERIFY(table->exportRows.isEmpty());
        QVERIFY(table->dataList.isEmpty());
        QVERIFY(table->specRows.isEmpty());
        QVERIFY(table->alarmStatRows.isEmpty());
    }

    void startStopPicture_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("style");
        QTest::newRow("time, after a delay") << "H" << "M" << "image: url(:/Pictures/confArrow_H_M.png)";
        QTest::newRow("delay, at a time") << "M" << "H" << "image: url(:/Pictures/confArrow_M_H.png)";
        QTest::newRow("time, delay and temperature, after a delay")
            << "HMT" << "M" << "image: url(:/Pictures/confArrow_HMT_M.png)";
        QTest::newRow("temperature, at a time") << "T" << "H" << "image: url(:/Pictures/confArrow_T_H.png)";
        QTest::newRow("time, both stop boxes") << "H" << "HM" << "previous";
        QTest::newRow("time, no stop box") << "H" << "" << "previous";
        QTest::newRow("temperature, both stop boxes") << "T" << "HM" << "";
        QTest::newRow("no start box") << "" << "M" << "";
    }
    void startStopPicture()
    {
        QFETCH(QString, start);
        QFETCH(QString, stop);
        QFETCH(QString, style);
        ui->m_labelConfStartStopArrow->setStyleSheet("previous");
        ui->m_checkBoxConfStartTime->setChecked(start.contains('H'));
        ui->m_checkBoxConfStartDelay->setChecked(start.contains('M'));
        ui->m_checkBoxConfStartTemp->setChecked(start.contains('T'));
        ui->m_checkBoxConfStopTime->setChecked(stop.contains('H'));
        ui->m_checkBoxConfStopDelay->setChecked(stop.contains('M'));
        window->UpdateStartStopOptions();
        QCOMPARE(ui->m_labelConfStartStopArrow->styleSheet(), style);
        // The picture the style sheet names is in the resources.
        const QString picture = QRegularExpression("url\\((.*)\\)").match(style).captured(1);
        QVERIFY2(picture.isEmpty() || !QPixmap(picture).isNull(), qPrintable(picture));
        // Nothing is open, so their group is off: their own state is what the boxes set.
        QCOMPARE(!ui->m_dateTimeEditConfStartTime->testAttribute(Qt::WA_ForceDisabled), start.contains('H'));
        QCOMPARE(!ui->m_spinBoxConfStartTemp->testAttribute(Qt::WA_ForceDisabled), start.contains('T'));
        QCOMPARE(!ui->m_dateTimeEditConfStopDelay->testAttribute(Qt::WA_ForceDisabled), stop.contains('M'));
    }

    // Every picture the status box, the start/stop arrow, the dock action and the
    // battery label name in a style sheet or an icon loads from the resources.
    void picturesLoad_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* start : {"H", "M", "T", "HM", "HT", "MT", "HMT"})
            for (const char* stop : {"H", "M"}) {
                const QString name = QString("confArrow_%1_%2.png").arg(start, stop);
                QTest::newRow(qPrintable(name)) << name;
            }
        for (const char* name : {"sidebar0.png", "sidebar1.png", "sidebar2.png", "statusPlay.png", "statusPause.png",
                                 "statusRecPlay.png", "statusStop.png", "statusStopPause.png", "batt0.png", "batt1.png",
                                 "batt2.png", "batt3.png", "batt4.png", "v7HT.png", "v7MubanSmall.png", "v7Lcd.png",
                                 "kPod.png"})
            QTest::newRow(name) << QString(name);
    }
    void picturesLoad()
    {
        QFETCH(QString, name);
        QVERIFY(!QPixmap(":/Pictures/" + name).isNull());
    }

    // The dock action shows the picture of each layout.
    void dockLayoutPicture()
    {
        for (int layout : {0, 1, 2}) {
            app->setting.apparenceConfFrame = layout;
            window->UpdateDeviceList();
            const QImage shown = ui->m_actionDeviceList->icon().pixmap(64, 64).toImage();
            const QString name = layout == 0 ? "sidebar0.png" : layout == 1 ? "sidebar2.png" : "sidebar1.png";
            QVERIFY2(samePicture(shown, iconPicture(":/Pictures/" + name, QSize(64, 64))), qPrintable(name));
        }
    }

    // The profile combo lists the stored profiles after "None" and selects the one
    // whose id the multi-sensor LCD logger keeps.
    void profileOfTheLogger_data()
    {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<int>("index");
        QTest::newRow("second profile") << QByteArray("P-0002") << 2;
        QTest::newRow("unknown id") << QByteArray("P-0009") << 0;
        QTest::newRow("no id") << QByteArray() << 0;
    }
    void profileOfTheLogger()
    {
        QFETCH(QByteArray, id);
        QFETCH(int, index);
        app->setting.profiles = {{"Cold chain", "P-0001", QColor(0, 0, 255), QString()},
                                 {"Freezer", "P-0002", QColor(255, 0, 0), QString()}};
        QVERIFY(!layOutSampleLogger("D0000034").isEmpty());
        tick();
        loggerStruct& rec = app->loggerList[0];
        char* bytes = reinterpret_cast<char*>(&rec.m_v7LcdMu->image) + 920;
        std::fill(bytes, bytes + 8, '\0');
        std::copy(id.cbegin(), id.cend(), bytes);
        window->UpdateControls();
        QComboBox* combo = ui->m_comboBoxConfProfile;
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(0), QString("None"));
        QCOMPARE(combo->itemText(2), QString("Freezer"));
        QCOMPARE(combo->itemIcon(2).pixmap(32, 32).toImage().pixelColor(16, 16), QColor(255, 0, 0));
        QCOMPARE(combo->currentIndex(), index);
    }

    // Once no logger is left the status bar's progress goes with it, and a logger
    // plugged in later is not announced.
    void progressGoneWithTheLastLogger_data()
    {
        QTest::addColumn<bool>("unplug");
        QTest::newRow("Close All") << false;
        QTest::newRow("logger unplugged") << true;
    }
    void progressGoneWithTheLastLogger()
    {
        QFETCH(bool, unplug);
        const QString data = layOutSampleLogger("D0000035");
        QVERIFY(!data.isEmpty());
        tick();
        QCOMPARE(app->currentLogger, 0);
        window->ShowStatusBar(40, 1);
        window->ManageStatusProgressBar(false);
        window->Timer();
        QCOMPARE(window->ProgressBar()->format(), QString("Ready, please disconnect logger: v7LcdMuH"));

        if (unplug) {
            QVERIFY(QDir(QFileInfo(data).absolutePath()).removeRecursively());
            tick();
        } else {
            ui->m_actionCloseAllFiles->trigger();
        }
        QVERIFY(app->loggerList.isEmpty());
        QCOMPARE(window->ProgressBar()->styleSheet(), QString());
        QCOMPARE(window->ProgressBar()->value(), 0);
        QCOMPARE(window->ProgressBar()->format(), QString());

        // The same logger again: a fresh download, nothing announced for it.
        QVERIFY(!layOutSampleLogger("D0000035").isEmpty());
        tick();
        QCOMPARE(app->loggerList.size(), 1);
        for (int i = 0; i < 6; ++i)
            window->ManageStatusProgressBar(false);
        QCOMPARE(window->ProgressBar()->value(), 0);
        QCOMPARE(window->ProgressBar()->format(), QString());
        QVERIFY(app->loggerList.at(0).nbRec != 0);
    }

    // The empty state of the tab: the barcode field always, the serial field only while
    // production takes each serial from its logger; the serial setting itself stays.
    void emptyStateOfTheProductionFields_data()
    {
        QTest::addColumn<uint>("prodBits");
        QTest::addColumn<bool>("serialEmptied");
        QTest::newRow("production off") << 0u << false;
        QTest::newRow("serial read from the logger") << uint(ProdEnable) << true;
        QTest::newRow("serial read from the logger, barcode") << uint(ProdEnable | ProdBarcode) << true;
        QTest::newRow("serial numbered by the station") << uint(ProdEnable | ProdSerialNumber) << false;
    }
    void emptyStateOfTheProductionFields()
    {
        QFETCH(uint, prodBits);
        QFETCH(bool, serialEmptied);
        app->setting.prodStatus = prodBits;
        app->setting.prodSerial = "LMFB0012";
        window->UpdateControls();
        QCOMPARE(ui->m_lineEditProdSerial->text(), QString("LMFB0012"));
        ui->m_lineEditProdBarcodeSerial->setText("LMFB0099");
        window->CleanAllControls();
        QCOMPARE(ui->m_lineEditProdSerial->text(), serialEmptied ? QString() : QString("LMFB0012"));
        QCOMPARE(ui->m_lineEditProdBarcodeSerial->text(), QString());
        QCOMPARE(app->setting.prodSerial, QString("LMFB0012"));
    }

    // The live values belong to the recording they were read for: a box logger (no live
    // values) or a recording file made current after a multi-use logger shows none.
    void liveValuesOfTheCurrentRecordingOnly()
    {
        LoggerVolume::Params mu;
        mu.label = "v7Mu";
        mu.model = "v7MuH";
        mu.serial = "M0000041";
        mu.temperatures = {20.5, 21.0};
        mu.humidities = {40.0, 41.0};
        QVERIFY(!LoggerVolume::layOut(testkit::volumes(), mu).isEmpty());
        BoxVolume::Params box;
        box.internal = {4.0, 4.5};
        box.external = {20.0, 21.0};
        QVERIFY(!BoxVolume::layOut(testkit::volumes(), box).isEmpty());
        // One logger is downloaded per poll.
        for (int i = 0; i < 4 && app->loggerList.size() < 2; ++i)
            tick();
        QCOMPARE(app->loggerList.size(), 2);
        const int multiUse = app->loggerList.at(0).loggerType == LoggerTypeV7Mu ? 0 : 1;
        QLabel* t = ui->m_labelStatusCurrentT;
        QLabel* h = ui->m_labelStatusCurrentH;

        window->SetCurrentLogger(multiUse);
        QCOMPARE(app->currentLogger, multiUse);
        window->ReadCmd();
        QVERIFY(!t->text().isEmpty());
        QVERIFY(!h->text().isEmpty());
        const QString temperature = t->text();

        window->SetCurrentLogger(1 - multiUse);
        QCOMPARE(app->currentLogger, 1 - multiUse);
        window->ReadCmd();
        QCOMPARE(t->text(), QString());
        QCOMPARE(h->text(), QString());

        // Back to the multi-use logger: its own values again.
        window->SetCurrentLogger(multiUse);
        QCOMPARE(t->text(), temperature);

        // The same recording as a file (its logger gone) has no live values.
        app->loggerList[multiUse].flagConnected = false;
        window->UpdateControls();
        QCOMPARE(t->text(), QString());
        QCOMPARE(h->text(), QString());
    }
};

BRELVANA_TEST(TestMainWindowRefresh)
#include "tst_mainwindowrefresh.moc"
