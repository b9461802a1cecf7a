// Production and the end of a session: a run whose warning box is open when the
// login time runs out ends with the box, production is off in the tab and the store
// for whoever logs in next, and the logger is left as the box found it.
#include "brelvanatest.h"
#include "clock.h"
#include "cfile.h"
#include "cmainapp.h"
#include "cproduction.h"
#include "cuseradmin.h"
#include "kitusers.h"
#include "livestation.h"
#include "logindriver.h"
#include "loggervolume.h"
#include "modaldriver.h"
#include "settingstruct.h"
#include "ui_mainwindow.h"
#include "../devices/filebytes.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QMessageBox>

namespace {
const QDateTime kNow(QDate(2025, 11, 3), QTime(14, 15, 0));
const QString kPassword = QStringLiteral("Pass99x");

QMap<QString, QByteArray> filesUnder(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[QDir(folder).relativeFilePath(path)] = readFile(path);
    }
    return files;
}
}  // namespace

class TestProductionLogout : public QObject
{
    Q_OBJECT
    QString prodPath;

    // Production on, with the sensor and clock checks, for a logger whose clock is two
    // minutes behind: the clock step opens its warning box.
    static QString startWrongClockRun(LiveStation* station, const QString& prodPath)
    {
        CMainApp* app = station->app;
        app->timer1Sec->stop();
        app->production->StepTimer()->stop();
        station->window->SecondTimer()->stop();
        settingStruct& s = app->setting;
        s.timeZone = "UTC";
        s.prodPath = prodPath;
        s.prodDeviceName = "v7LcdMu";
        s.prodSerial = "LMFB0012";
        s.prodTempMin = "-10";
        s.prodTempMax = "40";
        s.prodHumMin = "0";
        s.prodHumMax = "100";
        s.prodStatus = ProdEnable | ProdReadSensor | ProdCheckTime;
        app->file->SaveSetting(&s);
        Ui::MainWindow* ui = station->window->Form();
        ui->m_tabWidget->setCurrentWidget(ui->m_tabProduction);
        station->window->UpdateControls();
        LoggerVolume::Params p;
        p.model = "v7LcdMuH";
        p.serial = "LMFB0001";
        p.temperatures = {20.5, 21.0, 21.5};
        p.humidities = {44.0, 45.0, 46.0};
        const QString data = LoggerVolume::layOut(testkit::volumes(), p);
        if (data.isEmpty() || !LoggerVolume::answerCommand(QFileInfo(data).absolutePath(), kNow.addSecs(-120), 21.5, 45.2))
            return QString();
        app->Timer1Sec();
        return app->loggerList.size() == 1 ? data : QString();
    }

private slots:
    void init()
    {
        Clock::pin(kNow);
        testkit::clearVolumes();
        prodPath = testkit::root() + "/prod";
        QDir(prodPath).removeRecursively();
        QDir().mkpath(prodPath);
        QVERIFY(testkit::layOutUsers());
        CUserAdmin store;
        QVERIFY(testkit::addUser(&store, "cfg", kPassword, UserAdminFlagConfigure | UserAdminFlagViewer));
        QVERIFY(testkit::addUser(&store, "viewer", kPassword, UserAdminFlagViewer));
        testkit::LoginDriver::instance()->setUser("cfg", kPassword);
    }
    void cleanup()
    {
        testkit::LoginDriver::instance()->setUser();
        Clock::unpin();
    }

    void warningBoxOpenAtTheLogout_data()
    {
        QTest::addColumn<QString>("next");
        QTest::newRow("next user may configure") << "cfg";
        QTest::newRow("next user may only view") << "viewer";
    }
    void warningBoxOpenAtTheLogout()
    {
        QFETCH(QString, next);
        LiveStation station;
        const QString data = startWrongClockRun(&station, prodPath);
        QVERIFY(!data.isEmpty());
        CMainApp* app = station.app;
        Ui::MainWindow* ui = station.window->Form();
        QVERIFY(ui->m_checkBoxProdStressTestEnable->isChecked());

        // At the box the time runs out and the next user is the one who logs in.
        QString box;
        QMap<QString, QByteArray> volumeAtBox;
        ModalDriver driver;
        driver.add([&](QDialog* d) {
            if (auto* m = qobject_cast<QMessageBox*>(d))
                box = m->text();
            volumeAtBox = filesUnder(QFileInfo(data).absolutePath());
            testkit::LoginDriver::instance()->setUser(next, kPassword);
            app->userAdmin->logoutRequest = true;
            app->userAdmin->autoLogout = true;
        });
        CProduction* production = app->production;
        for (int i = 0; i < 60 && box.isEmpty(); ++i)
            production->Process(0);
        QVERIFY2(box.startsWith("Logger's Date and Time=03/11/25 14:13:00\nis wrong: 120sec."), qPrintable(box));
        QTRY_VERIFY_WITH_TIMEOUT(!app->userAdmin->logoutRequest, 20000);
        QCOMPARE(app->userAdmin->LoggedUserName(), next);
        QVERIFY(app->userAdmin->ReadAudit(kNow.date()).endsWith("Auto Logout\n\n" + kNow.toString("dd/MM/yy hh:mm:ss")
                                                                 + " - User: Test " + next + "\nLogin\n\n"));

        // Off for the next user, in the tab and in the store, the run ended.
        QVERIFY(!(app->setting.prodStatus & ProdEnable));
        QVERIFY(!ui->m_checkBoxProdStressTestEnable->isChecked());
        settingStruct store;
        app->file->LoadSetting(&store);
        QVERIFY(!(store.prodStatus & ProdEnable));
        for (int i = 0; i < 20; ++i)
            production->Process(0);
        QCOMPARE(production->CurrentStep(), 0);
        // The logger was not touched after the box closed.
        QCOMPARE(filesUnder(QFileInfo(data).absolutePath()), volumeAtBox);
        QCOMPARE(driver.seen, QStringList{"QMessageBox"});
    }

    // Production switched off while a step waits in its box takes effect at once in
    // the store and the tab, and the run ends as the step returns.
    void disableUnderARunningStep()
    {
        LiveStation station;
        const QString data = startWrongClockRun(&station, prodPath);
        QVERIFY(!data.isEmpty());
        CMainApp* app = station.app;
        Ui::MainWindow* ui = station.window->Form();
        bool offInStore = false, offInTab = false;
        ModalDriver driver;
        driver.add([&](QDialog* d) {
            app->production->Disable();
            settingStruct store;
            app->file->LoadSetting(&store);
            offInStore = !(store.prodStatus & ProdEnable);
            offInTab = !ui->m_checkBoxProdStressTestEnable->isChecked();
            d->reject();
        });
        CProduction* production = app->production;
        for (int i = 0; i < 60 && driver.seen.isEmpty(); ++i)
            production->Process(0);
        QCOMPARE(driver.seen, QStringList{"QMessageBox"});
        QVERIFY(offInStore);
        QVERIFY(offInTab);
        QCOMPARE(production->CurrentStep(), 0);
        QVERIFY(ui->m_labelProdInfo->text().isEmpty());
    }
};

BRELVANA_TEST(TestProductionLogout)
#include "tst_productionlogout.moc"
