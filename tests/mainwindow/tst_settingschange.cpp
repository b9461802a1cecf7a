// A settings change the window makes is in force, and audited, only once the settings
// store took it: over a store whose folder is write-protected or full, the change is
// said in a box with the reason, the setting in force stays the old one (the control
// shows it) and the audit trail claims nothing.
#include "appinfo.h"
#include "brelvanatest.h"
#include "cfile.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "mainwindow.h"
#include "modaldriver.h"
#include "passwordhash.h"
#include "refusedwrites.h"
#include "settingstruct.h"
#include "ui_mainwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <memory>

namespace {
const QDateTime kNow(QDate(2026, 12, 10), QTime(14, 5, 9));

QString storePath()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, appinfo::kOrganisation, appinfo::kStoreApplication)
        .fileName();
}

settingStruct stored()
{
    settingStruct s;
    for (int i = 0; i < 30; ++i)
        s.templateButtons.append(templateButtonStruct());
    CFile().LoadSetting(&s);
    return s;
}
}  // namespace

class TestSettingsChange : public QObject
{
    Q_OBJECT

    MainWindow* window = nullptr;
    Ui::MainWindow* ui = nullptr;
    CMainApp* app = nullptr;
    const QString sharedFolder = testkit::root() + "/shared-users";

    QString audit() const { return app->userAdmin->ReadAudit(kNow.date()); }

private slots:
    void init()
    {
        Clock::pin(kNow);
        // Every row starts from the factory settings of a first run.
        QFile::remove(storePath());
        QDir(sharedFolder).removeRecursively();
        QVERIFY(QDir().mkpath(sharedFolder));
        window = new MainWindow;
        ui = window->ui;
        app = window->mainApp;
        app->timer1Sec->stop();
        window->m_timer->stop();
        QVERIFY(QFile::exists(storePath()));
    }
    void cleanup()
    {
        delete window;
        window = nullptr;
        Clock::unpin();
    }

    // Each audited setting (and the template password and the preferences an
    // administrator sets, which write no audit line) over a store that is writable,
    // write-protected or full.
    void storedOrNotInForce_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("store");
        for (const char* setting : {"time-out", "user folder", "template password", "preferences"})
            for (const char* store : {"writable", "read-only", "full"})
                QTest::addRow("%s, %s store", setting, store) << setting << store;
    }
    void storedOrNotInForce()
    {
        QFETCH(QString, setting);
        QFETCH(QString, store);
        const QString folder = QFileInfo(storePath()).absolutePath();
        auto full = std::make_unique<testkit::FullDisk>();
        auto readOnly = std::make_unique<testkit::ReadOnlyFolders>();
        QString why;
        QString reason;
        if (store == "read-only") {
            if (!readOnly->protect(folder, &why))
                QSKIP(qPrintable("no write-protected folder: " + why));
            reason = "There is no right to write there: the folder or the disk is write-protected.";
        } else if (store == "full") {
            if (!full->mount(folder, &why, true))
                QSKIP(qPrintable("no small file system to fill: " + why));
            reason = "There is no space left on the disk.";
        }
        const bool refused = store != "writable";
        const QString auditBefore = audit();

        QStringList boxes;
        ModalDriver driver;
        auto box = [&boxes](QDialog* d) {
            boxes << static_cast<QMessageBox*>(d)->text();
            d->reject();
        };
        if (setting == "time-out") {
            ui->m_tabWidget->setCurrentWidget(ui->m_tabUserAdmin);
            if (refused)
                driver.add("QMessageBox", box);
            ui->m_lineEditUserAdminTimeOut->setText("45");
            emit ui->m_lineEditUserAdminTimeOut->editingFinished();
        } else if (setting == "template password") {
            driver.add("CPass", [](QDialog* d) {
                d->findChild<QLineEdit*>("m_lineEditPass1")->setText("Tmpl9x");
                d->findChild<QLineEdit*>("m_lineEditPass2")->setText("Tmpl9x");
                d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
            if (refused)
                driver.add("QMessageBox", box);
            ui->m_checkBoxTemplateButtonAdmin->click();
        } else {
            const QString folderTyped = sharedFolder;
            const bool userFolder = setting == "user folder";
            driver.add("CSettings", [userFolder, folderTyped](QDialog* d) {
                if (userFolder) {
                    d->findChild<QRadioButton*>("m_radioButtonUARemote")->click();
                    auto* path = d->findChild<QLineEdit*>("m_lineEditUARemotePath");
                    path->setText(folderTyped);
                    emit path->editingFinished();
                } else {
                    d->findChild<QComboBox*>("m_comboBoxTemperatureUnit")->setCurrentIndex(1);
                }
                d->accept();
            });
            if (refused)
                driver.add("QMessageBox", box);
            ui->m_actionPreferences->trigger();
        }
        QTRY_COMPARE(boxes.size(), refused ? 1 : 0);
        if (refused)
            QCOMPARE(boxes.first(), "The change was not stored.\nThe file could not be saved: " + storePath() + "\n" + reason);

        // In force: the new value where it was stored, the old one otherwise.
        const settingStruct& s = app->setting;
        if (setting == "time-out") {
            QCOMPARE(app->userAdmin->timeOutMinutes, refused ? 3 : 45);
            QCOMPARE(app->userAdmin->countdownSeconds, refused ? 3 * 60 : 45 * 60);
            QCOMPARE(s.UserAdminLogoutTime, refused ? 3 : 45);
            QCOMPARE(ui->m_lineEditUserAdminTimeOut->text(), refused ? QString("3") : QString("45"));
        } else if (setting == "template password") {
            QCOMPARE(s.templateButtonPass.isEmpty(), refused);
            QCOMPARE(ui->m_checkBoxTemplateButtonAdmin->isChecked(), !refused);
        } else if (setting == "user folder") {
            QCOMPARE(s.modeRemoteFilePathUA, refused ? 0 : 1);
            QCOMPARE(s.filePathUA, refused ? QString() : sharedFolder);
            // Nothing reaches the shared folder either.
            QCOMPARE(QFile::exists(sharedFolder + "/.settings.ini"), !refused);
        } else {
            QCOMPARE(s.modeCelsius, refused);
        }
        full.reset();
        readOnly.reset();

        // Stored, or the store as it was.
        const settingStruct now = stored();
        if (setting == "time-out")
            QCOMPARE(now.UserAdminLogoutTime, refused ? 3 : 45);
        else if (setting == "template password")
            QCOMPARE(PasswordHash::verify(now.templateButtonPass, "Tmpl9x"), !refused);
        else if (setting == "user folder")
            QCOMPARE(now.modeRemoteFilePathUA, refused ? 0 : 1);
        else
            QCOMPARE(now.modeCelsius, refused);

        // Audited only where stored; once the audit trail can be written again, what
        // waited holds no claim.
        QVERIFY(app->userAdmin->FlushAudit());
        const QString added = audit().mid(auditBefore.size());
        QCOMPARE(added.contains("Change time out: 45 min"), setting == "time-out" && !refused);
        QVERIFY2(!added.contains("Tmpl9x"), qPrintable(added));
    }
};

BRELVANA_TEST(TestSettingsChange)
#include "tst_settingschange.moc"
