// Production's pace: one step every 100 ms from the moment it is switched on (the tab's
// check box or a template button) until its run has ended; while it is off its timer
// only looks once a second, so an idle program is not woken ten times a second.
#include "brelvanatest.h"
#include "cmainapp.h"
#include "cproduction.h"
#include "livestation.h"
#include "mainwindow.h"
#include "settingstruct.h"
#include "ui_mainwindow.h"

#include <QCheckBox>
#include <QTimer>

class TestProductionPace : public QObject
{
    Q_OBJECT

private slots:
    void paceFollowsProduction_data()
    {
        QTest::addColumn<QString>("switchedOff");
        QTest::newRow("check box cleared") << "check box";
        QTest::newRow("production disabled (a logout)") << "disable";
    }
    void paceFollowsProduction()
    {
        QFETCH(QString, switchedOff);
        LiveStation station;
        CMainApp* app = station.app;
        MainWindow* window = station.window;
        QTimer* steps = app->production->StepTimer();
        QVERIFY(steps->isActive());
        QCOMPARE(steps->interval(), 1000);

        // Switched on in the tab: the next step is at most 100 ms away.
        window->Form()->m_checkBoxProdStressTestEnable->setChecked(true);
        emit window->Form()->m_checkBoxProdStressTestEnable->clicked(true);
        QVERIFY(app->setting.prodStatus & ProdEnable);
        QVERIFY(steps->isActive());
        QCOMPARE(steps->interval(), 100);
        // Its ticks keep that pace while it stays on.
        const int ticks = 3;
        int seen = 0;
        connect(steps, &QTimer::timeout, window, [&] { ++seen; });
        QTRY_VERIFY_WITH_TIMEOUT(seen >= ticks, 20000);
        QCOMPARE(steps->interval(), 100);

        if (switchedOff == "check box") {
            window->Form()->m_checkBoxProdStressTestEnable->setChecked(false);
            emit window->Form()->m_checkBoxProdStressTestEnable->clicked(false);
        } else {
            app->production->Disable();
        }
        QVERIFY(!(app->setting.prodStatus & ProdEnable));
        QTRY_COMPARE_WITH_TIMEOUT(steps->interval(), 1000, 20000);
        QVERIFY(steps->isActive());
    }

    // A timer stopped by its owner stays stopped, whatever production does.
    void stoppedTimerStaysStopped()
    {
        LiveStation station;
        QTimer* steps = station.app->production->StepTimer();
        steps->stop();
        station.window->Form()->m_checkBoxProdStressTestEnable->setChecked(true);
        emit station.window->Form()->m_checkBoxProdStressTestEnable->clicked(true);
        QVERIFY(station.app->setting.prodStatus & ProdEnable);
        QVERIFY(!steps->isActive());
        station.app->production->Timer();
        QVERIFY(!steps->isActive());
    }
};

BRELVANA_TEST(TestProductionPace)
#include "tst_productionpace.moc"
