// The main window's Preferences and About actions and the time-zone reminder, with the
// dialogs answered as a user would.
#include "brelvanatest.h"
#include "quietwindow.h"
#include "cfile.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "kitusers.h"
#include "logindriver.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "modaldriver.h"
#include "ui_mainwindow.h"

#include <qcustomplot.h>

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

class TestMainWindowDialogs : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

private slots:
    void init() { openQuietWindow(); }
    void cleanup()
    {
        closeWindow();
        testkit::LoginDriver::instance()->setUser();
        QVERIFY(testkit::layOutUsers());
    }

    // Preferences from the menu: seven tabs and a clock that shows the zone's time.
    void preferencesFromTheMenu()
    {
        ModalDriver driver;
        int tabs = -1;
        QString clock;
        driver.add([&](QDialog* d) {
            tabs = d->findChild<QTabWidget*>("m_tabWidgetSettings")->count();
            clock = d->findChild<QLabel*>("m_labelTimeZoneCurrentTime")->text();
            d->reject();
        });
        ui->m_actionPreferences->trigger();
        QCOMPARE(driver.seen, QStringList{"CSettings"});
        QCOMPARE(tabs, 7);
        QVERIFY2(clock.startsWith("Current Time at specified location: "), qPrintable(clock));
    }

    void aboutFromTheMenu()
    {
        ModalDriver driver;
        QString version;
        driver.add([&](QDialog* d) {
            version = d->findChild<QLabel*>("m_labelVersion")->text();
            d->reject();
        });
        ui->m_actionAbout->trigger();
        QCOMPARE(driver.seen, QStringList{"CAbout"});
        QVERIFY2(version.startsWith(QString("Version: 1.26.01 QLib:%1 GSL:").arg(qVersion())), qPrintable(version));
    }

    // Closing the preferences without a change still stores the record.
    void closingWithoutChangeStores()
    {
        app->setting.startButtonDelay = 7;
        QVERIFY(stored().startButtonDelay != 7);
        ModalDriver driver;
        ui->m_actionPreferences->trigger();
        QCOMPARE(driver.seen, QStringList{"CSettings"});
        QCOMPARE(stored().startButtonDelay, 7);
    }

    // A unit change is stored, and the graph is redrawn from the recording decoded again
    // in the new unit, never from the old unit's numbers.
    void unitChangeDecodesAgain()
    {
        QVERIFY(!layOutSampleLogger("D0000011").isEmpty());
        app->setting.modeCelsius = true;
        tick();
        tick();
        ui->m_tabWidget->setCurrentWidget(ui->m_graph);
        ui->m_treeWidgetLogger->setCurrentItem(ui->m_treeWidgetLogger->topLevelItem(0));
        QVERIFY(window->Plot());
        const QString label = QString::fromUtf8("Temperature (°C) / Humidity (%RH)");
        QCOMPARE(ui->m_widgetGraph->yAxis->label(), label);

        ModalDriver driver;
        driver.add([](QDialog* d) {
            d->findChild<QComboBox*>("m_comboBoxTemperatureUnit")->setCurrentIndex(1);
            d->reject();
        });
        ui->m_actionPreferences->trigger();
        QCOMPARE(driver.seen, QStringList{"CSettings"});
        QVERIFY(!app->setting.modeCelsius);
        QVERIFY(!stored().modeCelsius);
        QCOMPARE(ui->m_widgetGraph->yAxis->label(), QString::fromUtf8("Temperature (°F) / Humidity (%RH)"));
        // 20.5 degrees C, the first reading.
        QCOMPARE(app->loggerList[0].yData.value(0).value(0), 68.9);
        QCOMPARE(ui->m_widgetGraph->graph(0)->data()->begin()->value, 68.9);
    }

    // The reminder of the Italian interface, shown to every user: its settings button
    // opens the preferences, and only an administrator is offered it; the others are
    // told that an administrator must change the zone. OK and Cancel close it without
    // opening them, and the reminder does not come back in that login.
    void timeZoneReminder_data()
    {
        QTest::addColumn<quint16>("rights");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("dialogs");
        QTest::newRow("administrator, settings button")
            << quint16(UserAdminFlagAdmin) << "settings" << QStringList{"CItalianTimeZone", "CSettings"};
        QTest::newRow("administrator, OK") << quint16(UserAdminFlagAdmin) << "ok" << QStringList{"CItalianTimeZone"};
        QTest::newRow("administrator, cancel") << quint16(UserAdminFlagAdmin) << "cancel" << QStringList{"CItalianTimeZone"};
        QTest::newRow("viewer, OK") << quint16(UserAdminFlagViewer) << "ok" << QStringList{"CItalianTimeZone"};
        QTest::newRow("configure and download, settings button")
            << quint16(UserAdminFlagConfigure | UserAdminFlagDownload) << "settings" << QStringList{"CItalianTimeZone"};
    }
    void timeZoneReminder()
    {
        QFETCH(quint16, rights);
        QFETCH(QString, answer);
        QFETCH(QStringList, dialogs);
        const bool admin = rights & UserAdminFlagAdmin;
        if (!admin) {
            QVERIFY(testkit::addUser(app->userAdmin, "jdoe", "Pass99x", rights));
            testkit::LoginDriver::instance()->setUser("jdoe", "Pass99x");
            ui->m_actionUserAdminLogout->trigger();
            window->Timer();
            QCOMPARE(app->userAdmin->LoggedUserName(), QString("jdoe"));
        }
        app->setting.language = 6;
        app->setting.GMT = 0x00;
        app->setting.flagItalianTimeZone = false;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, 30000));
        ModalDriver driver;
        bool offered = false;
        bool okOffered = false;
        QString text;
        driver.add([&](QDialog* d) {
            QPushButton* button = d->findChild<QPushButton*>("m_pushButtonSettings");
            offered = !button->isHidden();
            QPushButton* ok = d->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
            okOffered = ok && ok->isVisible() && ok->isEnabled();
            text = d->findChild<QLabel*>("label_2")->text();
            if (answer == "settings")
                button->click();
            else if (answer == "ok" && ok)
                ok->click();
            if (d->isVisible())
                d->reject();
        });
        window->Timer1s();
        QCOMPARE(driver.seen, dialogs);
        QCOMPARE(offered, admin);
        QVERIFY(okOffered);
        QCOMPARE(text, admin ? QString("To change the time zone, go to the \"Preferences\"")
                             : QString("Only an administrator can change the time zone in the \"Preferences\"."));
        // Done for good once an administrator saw it; the others see it at each login.
        QCOMPARE(app->setting.flagItalianTimeZone, admin);
        window->Timer1s();
        QCOMPARE(driver.seen, dialogs);
        // The preferences slot itself refuses a user without the right, whatever calls it.
        QVERIFY(QMetaObject::invokeMethod(window, "on_m_actionPreferences_triggered"));
        QCOMPARE(driver.seen.count("CSettings"), admin ? (answer == "settings" ? 2 : 1) : 0);
    }

    void noReminderOutsideItalianOrInUtcPlusOne_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("gmt");
        QTest::newRow("English") << 3 << 0x00;
        QTest::newRow("Italian, UTC+1") << 6 << 0x10;
        QTest::newRow("Italian, UTC+1 summer") << 6 << 0x18;
    }
    void noReminderOutsideItalianOrInUtcPlusOne()
    {
        QFETCH(int, language);
        QFETCH(int, gmt);
        app->setting.language = language;
        app->setting.GMT = gmt;
        app->setting.flagItalianTimeZone = false;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, 30000));
        ModalDriver driver;
        window->Timer1s();
        QVERIFY(driver.seen.isEmpty());
        QVERIFY(!app->setting.flagItalianTimeZone);
    }
};

BRELVANA_TEST(TestMainWindowDialogs)
#include "tst_mainwindowdialogs.moc"
