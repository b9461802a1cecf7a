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
#include "startfolders.h"
#include "storefile.h"
#include "ui_mainwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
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

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
        QDir(sharedFolder + "-away").removeRecursively();
        QVERIFY(QDir().mkpath(sharedFolder));
        window = new MainWindow;
        ui = window->Form();
        app = window->App();
        app->timer1Sec->stop();
        window->Dispatcher()->stop();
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
    // write-protected or full; and, with a shared user folder whose copy of the
    // settings the next start reads last, over a shared folder that is away,
    // write-protected or full: the local store is then as it was.
    void storedOrNotInForce_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("store");
        for (const char* setting : {"time-out", "user folder", "template password", "preferences"})
            for (const char* store : {"writable", "read-only", "full"})
                QTest::addRow("%s, %s store", setting, store) << setting << store;
        for (const char* setting : {"time-out", "template password", "preferences"})
            for (const char* store : {"shared writable", "share away", "share replaced", "shared read-only", "shared full"})
                QTest::addRow("%s, %s", setting, store) << setting << store;
    }
    void storedOrNotInForce()
    {
        QFETCH(QString, setting);
        QFETCH(QString, store);
        const bool sharedStore = store.startsWith("share");
        if (sharedStore) {
            app->setting.modeRemoteFilePathUA = 1;
            app->setting.filePathUA = sharedFolder;
            QVERIFY(app->file->SaveSetting(&app->setting));
            QVERIFY(QFile::exists(sharedFolder + "/.settings.ini"));
        }
        const QByteArray localBefore = sharedStore ? fileBytes(storePath()) : QByteArray();
        const QString folder = sharedStore ? sharedFolder : QFileInfo(storePath()).absolutePath();
        const QString refusedFile = sharedStore ? sharedFolder + "/.settings.ini" : storePath();
        auto full = std::make_unique<testkit::FullDisk>();
        auto readOnly = std::make_unique<testkit::ReadOnlyFolders>();
        QString why;
        QString reason;
        if (store.endsWith("read-only")) {
            if (!readOnly->protect(folder, &why))
                QSKIP(qPrintable("no write-protected folder: " + why));
            reason = "There is no right to write there: the folder or the disk is write-protected.";
        } else if (store.endsWith("full")) {
            if (!full->mount(folder, &why, true))
                QSKIP(qPrintable("no small file system to fill: " + why));
            // The small disk stands for the folder's own, full: taken as the folder.
            if (sharedStore)
                StartFolders::keepFolder(folder);
            reason = "There is no space left on the disk.";
        } else if (store == "share away") {
            QVERIFY(QDir().rename(sharedFolder, sharedFolder + "-away"));
        } else if (store == "share replaced") {
            // An empty folder at its path (as a share unmounted leaves) is not the folder.
            QVERIFY(QProcess::execute("mv", {sharedFolder, sharedFolder + "-away"}) == 0);
            QVERIFY(QProcess::execute("mkdir", {sharedFolder}) == 0);
        }
        const bool refused = !store.endsWith("writable");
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
        if (store == "share away" || store == "share replaced")
            QCOMPARE(boxes.first(), "The change was not stored.\nThe shared folder " + sharedFolder + " cannot be reached.");
        else if (refused)
            QCOMPARE(boxes.first(), "The change was not stored.\nThe file could not be saved: " + refusedFile + "\n" + reason);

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
        if (sharedStore)
            StartFolders::keepFolder(folder);
        // All or none: the local store holds nothing that the shared copy did not take.
        if (sharedStore && refused)
            QCOMPARE(fileBytes(storePath()), localBefore);
        if (store == "share replaced") {
            QCOMPARE(QDir(sharedFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                     QStringList());
            QVERIFY(QDir().rmdir(sharedFolder));
        }
        if (store == "share away" || store == "share replaced")
            QVERIFY(QDir().rename(sharedFolder + "-away", sharedFolder));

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
        // A replay takes a few entries at a time: a loaded machine may need more than one.
        QTRY_VERIFY_WITH_TIMEOUT(app->userAdmin->FlushAudit(), 10000);
        const QString added = audit().mid(auditBefore.size());
        QCOMPARE(added.contains("Change time out: 45 min"), setting == "time-out" && !refused);
        QVERIFY2(!added.contains("Tmpl9x"), qPrintable(added));
    }

    // Two windows edit the profiles in their preferences after both read them: each
    // change goes into the list as stored then, or the window whose profile was changed
    // elsewhere is told and shows the list as stored. Steps: "<window> remove <name>",
    // "<window> add <name>" (named and given the name as its id), "<window> rename <name>".
    void profilesEditedInTwoWindows_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("said");
        const QString refusal = "The change was not stored.\nThe profiles were changed elsewhere; they are read again.";
        QTest::newRow("remove in one, add in the other")
            << QStringList{"A remove P0", "B add P3"} << QStringList{"P1", "P2", "P3"} << QStringList();
        QTest::newRow("add in both") << QStringList{"A add FromA", "B add FromB"}
                                     << QStringList{"P0", "P1", "P2", "FromA", "FromB"} << QStringList();
        QTest::newRow("rename in one, remove in the other")
            << QStringList{"A rename P1", "B remove P1"} << QStringList{"P0", "P1 renamed", "P2"}
            << QStringList{refusal};
    }
    void profilesEditedInTwoWindows()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, said);
        settingStruct& a = app->setting;
        a.profiles.clear();
        for (const char* name : {"P0", "P1", "P2"})
            a.profiles.append({name, name, QColor(1, 2, 3), QString()});
        QVERIFY(app->file->SaveSetting(&a));
        MainWindow other;
        other.App()->timer1Sec->stop();
        other.Dispatcher()->stop();
        QCOMPARE(other.App()->setting.profiles.size(), 3);

        QStringList boxes;
        ModalDriver driver;
        for (const QString& text : steps) {
            const QStringList step = text.split(' ');
            MainWindow* w = step.at(0) == "A" ? window : &other;
            const QString name = step.at(2);
            const QString action = step.at(1);
            driver.add("CSettings", [action, name](QDialog* d) {
                auto* list = d->findChild<QListWidget*>("m_listWidgetProfiles");
                auto edit = [d](const char* field, const QString& value) {
                    auto* line = d->findChild<QLineEdit*>(field);
                    line->setText(value);
                    emit line->editingFinished();
                };
                if (action == "add") {
                    d->findChild<QPushButton*>("m_pushButtonProfilesAdd")->click();
                    edit("m_lineEditProfilesName", name);
                    edit("m_lineEditProfilesID", name);
                } else {
                    for (int i = 0; i < list->count(); ++i)
                        if (list->item(i)->text() == name)
                            list->setCurrentRow(i);
                    if (action == "remove")
                        d->findChild<QPushButton*>("m_pushButtonProfilesRemove")->click();
                    else
                        edit("m_lineEditProfilesName", name + " renamed");
                }
                d->accept();
            });
            // Only the last step of a row may be refused.
            if (!said.isEmpty() && text == steps.last())
                driver.add("QMessageBox", [&boxes](QDialog* d) {
                    boxes << static_cast<QMessageBox*>(d)->text();
                    d->reject();
                });
            w->Form()->m_actionPreferences->trigger();
            QTRY_VERIFY(driver.seen.contains("CSettings"));
            driver.seen.clear();
        }
        QCOMPARE(boxes, said);
        QStringList names;
        for (const profileStruct& p : stored().profiles)
            names << p.name;
        QCOMPARE(names, expected);
        // Each window shows what is stored after its own last change.
        const QString last = steps.last().section(' ', 0, 0);
        names.clear();
        for (const profileStruct& p : (last == "A" ? app : other.App())->setting.profiles)
            names << p.name;
        QCOMPARE(names, expected);
    }
};

BRELVANA_TEST(TestSettingsChange)
#include "tst_settingschange.moc"
