// Production and firmware upgrades need the configure right when they act: a
// production switched on by a configure user ends with its login, and a viewer who
// logs in next has nothing written to the loggers plugged in.
#include "brelvanatest.h"
#include "../mainwindow/quietwindow.h"
#include "../devices/filebytes.h"
#include "cfile.h"
#include "cfirmware.h"
#include "clock.h"
#include "cproduction.h"
#include "firmwarebuilder.h"
#include "imagebuilder.h"
#include "kitusers.h"
#include "logindriver.h"
#include "messageboxdriver.h"
#include "modaldriver.h"
#include "settingstruct.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {
const QDateTime kNow(QDate(2026, 12, 10), QTime(14, 5, 9));
}  // namespace

class TestProductionRights : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

    QString audit() const { return app->userAdmin->ReadAudit(kNow.date()); }

    // The next login is the viewer's, through the logout the row names.
    void logOutAndInAsViewer(const QString& how)
    {
        testkit::LoginDriver::instance()->setUser("viewer", "Pass99x");
        if (how == "automatic logout") {
            app->userAdmin->countdownSeconds = 1;
            app->Timer1Sec();
        } else {
            ui->m_actionUserAdminLogout->trigger();
        }
        window->Timer();
    }

    // A multi-sensor LCD logger with its live line, where the poll looks.
    QString layOutLogger()
    {
        LoggerVolume::Params p;
        p.serial = "LMFB0077";
        p.hardware = 5;
        p.firmware = 3;
        p.temperatures = {20.5, 21.0, 21.5};
        p.humidities = {44.0, 45.0, 46.0};
        p.model = "v7LcdMuH";
        const QString path = LoggerVolume::layOut(testkit::volumes(), p);
        if (path.isEmpty() || !writeFile(path, ImageBuilder(readFile(path)).u8(286, 'a').bytes())
            || !LoggerVolume::answerCommand(QFileInfo(path).absolutePath(), kNow, 21.5, 45.2))
            return QString();
        return QFileInfo(path).absolutePath();
    }

private slots:
    void init()
    {
        Clock::pin(kNow);
        QDir(testkit::home() + "/.QuelvoManagerUA").removeRecursively();
        QVERIFY(testkit::layOutUsers());
        {
            CUserAdmin store;
            QVERIFY(testkit::addUser(&store, "conf", "Pass99x", UserAdminFlagConfigure | UserAdminFlagDownload));
            QVERIFY(testkit::addUser(&store, "viewer", "Pass99x", UserAdminFlagViewer | UserAdminFlagDownload));
        }
        testkit::LoginDriver::instance()->setUser("conf", "Pass99x");
        openQuietWindow();
        QCOMPARE(app->userAdmin->LoggedUserName(), QString("conf"));
    }
    void cleanup()
    {
        closeWindow();
        testkit::LoginDriver::instance()->setUser();
        QVERIFY(testkit::layOutUsers());
        Clock::unpin();
    }

    // Production switched on by a configure user: after the logout the viewer's
    // login finds it off (the stored setting too), and a logger plugged in is only
    // downloaded. Also when something sets the switch again behind the tab's back.
    void viewerGetsNoProductionRun_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("menu logout") << "menu logout";
        QTest::newRow("automatic logout") << "automatic logout";
        QTest::newRow("switch set again for the viewer") << "switch set again";
    }
    void viewerGetsNoProductionRun()
    {
        QFETCH(QString, how);
        settingStruct& s = app->setting;
        s.timeZone = "UTC";
        s.prodDeviceName = "v7LcdMu";
        s.prodSerial = "LMFB0012";
        s.prodStatus = ProdStopLogger | ProdTurnOff | ProdCheckTime;
        window->UpdateControls();
        QVERIFY(ui->m_checkBoxProdStressTestEnable->isEnabled());
        ui->m_checkBoxProdStressTestEnable->click();
        QVERIFY(s.prodStatus & ProdEnable);
        // The record is stored with the switch on, as any option box stores it.
        app->file->SaveSetting(&s);
        QVERIFY(stored().prodStatus & ProdEnable);

        logOutAndInAsViewer(how);
        QCOMPARE(app->userAdmin->LoggedUserName(), QString("viewer"));
        QVERIFY(!(s.prodStatus & ProdEnable));
        QVERIFY(!(stored().prodStatus & ProdEnable));
        QVERIFY(!ui->m_checkBoxProdStressTestEnable->isChecked());
        if (how == "switch set again")
            s.prodStatus |= ProdEnable;

        const QString volume = layOutLogger();
        QVERIFY(!volume.isEmpty());
        const QMap<QString, QByteArray> before = folderBytes(volume);
        QVERIFY(before.size() >= 2);
        const QString auditBefore = audit();
        // A run would warn in message boxes: they are answered, not waited for.
        MessageBoxDriver boxes;
        tick();
        QCOMPARE(app->loggerList.size(), 1);
        for (int i = 0; i < 60; ++i) {
            app->production->Timer();
            window->Timer();
        }
        QCOMPARE(folderBytes(volume), before);
        QCOMPARE(app->production->CurrentStep(), 0);
        QVERIFY(!(s.prodStatus & ProdEnable));
        QVERIFY(!ui->m_checkBoxProdStressTestEnable->isChecked());
        QCOMPARE(audit().mid(auditBefore.size()), QString("10/12/26 14:05:09 - User: Test viewer\nDownload: LMFB0077\n\n"));
        // The box itself refuses the viewer, whatever enables it.
        ui->m_checkBoxProdStressTestEnable->setEnabled(true);
        ui->m_checkBoxProdStressTestEnable->click();
        QVERIFY(!(s.prodStatus & ProdEnable));
    }

    // A firmware upgrade started for a viewer, from the dialog or the menu's slot,
    // writes nothing to the logger and no backup.
    void viewerGetsNoFirmwareUpgrade()
    {
        logOutAndInAsViewer("menu logout");
        QCOMPARE(app->userAdmin->LoggedUserName(), QString("viewer"));
        const QString volume = layOutLogger();
        QVERIFY(!volume.isEmpty());
        tick();
        QCOMPARE(app->loggerList.size(), 1);
        const QMap<QString, QByteArray> before = folderBytes(volume);
        const QString package = testkit::root() + "/v7LcdMu_5_04B.vkx";
        QVERIFY(writeFile(package, FirmwareBuilder::familyImage(CFirmwareImage::Pic24, 0x12, 5, 4, 'B')));

        ModalDriver modal;
        QVERIFY(QMetaObject::invokeMethod(window, "on_m_actionFirmware_triggered"));
        QVERIFY(modal.seen.isEmpty());

        CFirmware dialog(window, &app->loggerList[0], package);
        dialog.show();
        dialog.findChild<QPushButton*>("m_pushButtonUpgrade")->click();
        for (int i = 0; i < 30; ++i) {
            dialog.Event(false);
            tick();
        }
        QCOMPARE(dialog.findChild<QLabel*>("m_labelInfo")->text(),
                 QString("Only a user with the configure right can upgrade firmware."));
        QVERIFY(!dialog.Upgraded());
        QCOMPARE(folderBytes(volume), before);
        QVERIFY(QDir(testkit::home()).entryList({"*_fwbackup.vtd"}, QDir::Files).isEmpty());
    }
};

BRELVANA_TEST(TestProductionRights)
#include "tst_productionrights.moc"
