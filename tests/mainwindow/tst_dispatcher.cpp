// The main window's dispatcher sleeps while nobody asks it anything, and every way of
// asking wakes it: a logger plugged in (the poll's requests), a recording created, a
// countdown that ends, the login time running out (also under a dialog), the graph
// panned, the pointer leaving the graph, the calibration sequence. Nothing here calls
// Timer() by hand: each request is served by the dispatcher's own run.
#include "boxvolume.h"
#include "brelvanatest.h"
#include "cmainapp.h"
#include "cplot.h"
#include "cuseradmin.h"
#include "logindriver.h"
#include "mainwindow.h"
#include "modaldriver.h"
#include "quietwindow.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {
}  // namespace

class TestDispatcher : public QObject, protected QuietWindowFixture
{
    Q_OBJECT
    int runs = 0;

    // Asleep: not armed, and what the start or the last request asked is served.
    bool asleep() const { return !window->Dispatcher()->isActive() && !window->DispatchPending(); }
    // Armed to run within its 10 ms.
    bool armed() const
    {
        return window->Dispatcher()->isActive() && window->Dispatcher()->isSingleShot() && window->Dispatcher()->interval() <= 10;
    }

    // A logger plugged in and read by the poll, its requests served by the dispatcher.
    void openRecording(const QString& serial)
    {
        QVERIFY(!layOutSampleLogger(serial).isEmpty());
        // The graph in front: the steps below drive it.
        ui->m_tabWidget->setCurrentWidget(ui->m_graph);
        app->Timer1Sec();
        QTRY_VERIFY_WITH_TIMEOUT(ui->m_treeWidgetLogger->topLevelItemCount() == 1 && asleep(), 20000);
        QVERIFY(window->Plot());
    }

private slots:
    void init()
    {
        openDispatchingWindow();
        runs = 0;
        connect(window->Dispatcher(), &QTimer::timeout, window, [this] { ++runs; });
        QTRY_VERIFY_WITH_TIMEOUT(asleep(), 20000);
    }
    void cleanup() { closeWindow(); }

    // With a recording open and the one-second timers running, nobody asking anything:
    // the dispatcher does not run at all.
    void asleepWhileNothingAsked()
    {
        openRecording("D0000061");
        app->timer1Sec->start();
        window->SecondTimer()->start();
        int polls = 0;
        connect(app->timer1Sec, &QTimer::timeout, window, [&polls] { ++polls; });
        runs = 0;
        // Three polls of the logger that stays plugged in.
        QTRY_VERIFY_WITH_TIMEOUT(polls >= 3, 30000);
        QCOMPARE(runs, 0);
        QVERIFY(!window->Dispatcher()->isActive());
        QCOMPARE(app->loggerList.size(), 1);
    }

    // Each way of asking, with the dispatcher asleep: it is armed at once, serves the
    // request in its run and sleeps again.
    void everyRequestServed_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("logger plugged in") << "plugged";
        QTest::newRow("logger with a password plugged in") << "password";
        QTest::newRow("recording created") << "new";
        QTest::newRow("progress countdown ends") << "countdown";
        QTest::newRow("login time runs out") << "timeout";
        QTest::newRow("login time runs out under a dialog") << "timeout under dialog";
        QTest::newRow("graph panned") << "pan";
        QTest::newRow("pointer left the graph") << "cursor";
        QTest::newRow("annotation released") << "release";
        QTest::newRow("calibration get, set and configure") << "calibration";
    }
    void everyRequestServed()
    {
        QFETCH(QString, path);
        const bool needsRecording = path != "plugged" && path != "password" && path != "new";
        if (needsRecording)
            openRecording("D0000062");
        QVERIFY(asleep());
        runs = 0;

        std::function<bool()> served;
        ModalDriver driver;
        QStringList dialogsAtLogout;
        if (path == "plugged") {
            QVERIFY(!layOutSampleLogger("D0000063").isEmpty());
            app->Timer1Sec();
            QVERIFY(window->RefreshRequest() && window->AdjustRequest() && window->AutoSaveRequest());
            served = [&] {
                return !window->RefreshRequest() && !window->AdjustRequest() && !window->AutoSaveRequest()
                       && ui->m_treeWidgetLogger->topLevelItemCount() == 1;
            };
        } else if (path == "password") {
            QVERIFY(!layOutProtectedBox("UG000761", "s3cret").isEmpty());
            driver.add([](QDialog* d) {
                d->findChild<QLineEdit*>("m_lineEditPassword")->setText("s3cret");
                d->findChild<QPushButton*>("m_pushButtonOk")->click();
            });
            app->Timer1Sec();
            QVERIFY(window->AskPasswordRequest());
            served = [&] {
                return driver.seen == QStringList{"CPassAsk"} && !window->AskPasswordRequest()
                       && !window->RefreshRequest() && ui->m_treeWidgetLogger->topLevelItemCount() == 1;
            };
        } else if (path == "new") {
            ui->m_actionNew_v7Lcd->trigger();
            QVERIFY(window->RefreshRequest() && window->MaxDurationRequest());
            served = [&] {
                return !window->RefreshRequest() && !window->MaxDurationRequest()
                       && ui->m_treeWidgetLogger->topLevelItemCount() == 1;
            };
        } else if (path == "countdown") {
            window->ShowStatusBar(40, 1);
            window->Timer1s();
            QVERIFY(window->RefreshRequest());
            served = [&] {
                return !window->RefreshRequest() && window->ProgressBar()->value() == 100
                       && ui->m_treeWidgetLogger->topLevelItemCount() == 1;
            };
        } else if (path == "timeout" || path == "timeout under dialog") {
            app->userAdmin->countdownSeconds = 1;
            if (path == "timeout") {
                app->Timer1Sec();
            } else {
                // The time runs out while the About box is open: the box closes, then
                // the session ends, with nobody ticking by hand.
                QTimer::singleShot(0, window, [&] {
                    app->Timer1Sec();
                    for (QWidget* w : QApplication::topLevelWidgets())
                        if (qobject_cast<QDialog*>(w) && w->isVisible())
                            dialogsAtLogout << w->metaObject()->className();
                });
                ui->m_actionAbout->trigger();
                QCOMPARE(dialogsAtLogout, QStringList{"CAbout"});
            }
            served = [&] {
                return !app->userAdmin->logoutRequest && app->loggerList.isEmpty()
                       && app->userAdmin->loggedUser != -1 && QApplication::activeModalWidget() == nullptr;
            };
        } else if (path == "pan") {
            QCPAxis* x = ui->m_widgetGraph->xAxis;
            x->setRange(x->range().lower + 1, x->range().upper - 1);
            QVERIFY(window->Plot()->viewChanged);
            served = [&] { return !window->Plot()->viewChanged; };
        } else if (path == "cursor") {
            // What the graph's mouse-move handler asks; the pointer is not over the tab.
            window->CursorResetRequest() = true;
            served = [&] { return !window->CursorResetRequest(); };
        } else if (path == "release") {
            window->on_mouseRelease(nullptr);
            served = [&] { return !window->AnnotationReleaseRequest() && !window->AnnotationCommitRequest(); };
        } else if (path == "calibration") {
            // No vendor server is set: the file request fails, and the sequence ends.
            emit ui->m_pushButtonCalGetSetConf->clicked();
            QCOMPARE(int(window->CalState()), 10);
            served = [&] {
                return window->CalState() == 0 && !(app->serverFlags & ServerFlagCalFile);
            };
        }
        if (path != "timeout under dialog")
            QVERIFY2(armed(), "asked, the dispatcher is armed to run within 10 ms");
        QTRY_VERIFY_WITH_TIMEOUT(served(), 20000);
        QVERIFY(runs > 0 || path == "timeout under dialog");
        QTRY_VERIFY_WITH_TIMEOUT(asleep(), 20000);
    }

    // A dispatcher whose timer was stopped while it was armed (a test that runs every
    // tick itself) stays stopped: requests wait for the run called by hand, until the
    // timer is started again.
    void stoppedByItsOwnerStaysStopped()
    {
        openRecording("D0000065");
        window->AdjustRequest() = true;
        QVERIFY(armed());
        window->Dispatcher()->stop();
        runs = 0;
        window->RefreshRequest() = true;
        QVERIFY(!window->Dispatcher()->isActive());
        // Nothing queued serves them either.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(window->RefreshRequest() && window->AdjustRequest());
        QCOMPARE(runs, 0);
        window->Timer();
        QVERIFY(!window->RefreshRequest() && !window->AdjustRequest());
        window->AdjustRequest() = true;
        QVERIFY(!window->Dispatcher()->isActive());
        // Started again, it serves and sleeps as before.
        window->Dispatcher()->start();
        QTRY_VERIFY_WITH_TIMEOUT(!window->AdjustRequest(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(asleep(), 20000);
        window->RefreshRequest() = true;
        QVERIFY(armed());
        QTRY_VERIFY_WITH_TIMEOUT(!window->RefreshRequest() && asleep(), 20000);
    }

    // A request that must wait (the pointer still over the graph tab) keeps nobody
    // busy: the dispatcher sleeps until the pointer leaves, and that wakes it.
    void cursorResetWaitsForThePointerAsleep()
    {
        openRecording("D0000064");
        ui->m_tabWidget->setCurrentWidget(ui->m_graph);
        ui->m_graph->setAttribute(Qt::WA_UnderMouse, true);
        window->CursorResetRequest() = true;
        QTRY_VERIFY_WITH_TIMEOUT(!window->Dispatcher()->isActive(), 20000);
        QVERIFY(window->CursorResetRequest());
        runs = 0;
        ui->m_graph->setAttribute(Qt::WA_UnderMouse, false);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(ui->m_graph, &leave);
        QVERIFY(armed());
        QTRY_VERIFY_WITH_TIMEOUT(!window->CursorResetRequest(), 20000);
        QCOMPARE(runs, 1);
        QTRY_VERIFY_WITH_TIMEOUT(asleep(), 20000);
    }
};

BRELVANA_TEST(TestDispatcher)
#include "tst_dispatcher.moc"
