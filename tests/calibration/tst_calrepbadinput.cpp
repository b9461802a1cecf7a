#include "brelvanatest.h"
#include "calibrationrun.h"
#include "ccalreport.h"
#include "cfile.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "mainwindow.h"
#include "testhttpserver.h"
#include "ui_mainwindow.h"
#include "../mainwindow/quietwindow.h"

#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>

// The calibration report switched on over a calibration run laid out by the volume
// tool, with bad reference files: the reader's complaint reaches the status bar, and a
// reference that overlaps nothing gives no set points.
class TestCalRepBadInput : public QObject
{
    Q_OBJECT

    TestHttpServer server;
    MainWindow* window = nullptr;
    CMainApp* app = nullptr;
    Ui::MainWindow* ui = nullptr;
    QString folder;
    QString pdfFolder;
    CalibrationRun::Params run;
    QStringList messages;

    void enable(bool on)
    {
        ui->m_checkBoxCalReportEnable->setChecked(on);
        QMetaObject::invokeMethod(ui->m_checkBoxCalReportEnable, "clicked", Q_ARG(bool, on));
        for (int k = 0; k < 3; ++k)
            window->Timer();
    }
private slots:
    void initTestCase() { QVERIFY(server.start()); }
    void init()
    {
        qputenv("BRELVANA_SERVER", server.baseUrl().toLatin1());
        server.clearReplies();
        folder = testkit::root() + "/run";
        pdfFolder = testkit::root() + "/certificates";
        QDir(folder).removeRecursively();
        QDir(pdfFolder).removeRecursively();
        QDir().mkpath(pdfFolder);
        run = CalibrationRun::Params();
        QCOMPARE(CalibrationRun::write(folder, run).size(), 3);
        window = new MainWindow;
        app = window->mainApp;
        ui = window->ui;
        quietWindow(window);
        app->calReport->findChild<QTimer*>()->stop();
        app->serverTimeoutMs = 2000;
        app->userAdmin->loggedUser = 0;
        app->calReport->SetDefault();
        app->setting.calRepAutoSync = false;
        app->setting.calRepLoggerPath = folder;
        app->setting.calRepPdfPath = pdfFolder;
        app->setting.calRepRefFile = folder + "/" + run.temperatureRef;
        app->setting.calRepRefFileHum.clear();
        messages.clear();
        connect(window->statusBar(), &QStatusBar::messageChanged, this, [this](const QString& m) {
            if (!m.isEmpty())
                messages << m;
        });
        QTest::qWait(100);
    }
    void cleanup()
    {
        delete window;
        window = nullptr;
        qunsetenv("BRELVANA_SERVER");
    }

    // A reference with lines that do not read says so; the rest is used.
    void skippedReferenceLines()
    {
        QFile ref(folder + "/" + run.temperatureRef);
        QVERIFY(ref.open(QIODevice::Append));
        ref.write("03-15-24\t25:00:00\tT1\t20.00\n");
        ref.close();
        enable(true);
        bool said = false;
        for (const QString& m : qAsConst(messages))
            said = said || m.contains(run.temperatureRef + ": 1 lines skipped");
        QVERIFY2(said, qPrintable(messages.join(" | ")));
        QCOMPARE(ui->m_tableWidgetCalRepLoggerList->rowCount(), 3);
    }

    // A reference that overlaps none of the recordings gives no set points.
    void referenceOverlappingNothing()
    {
        CalibrationRun::Params elsewhere = run;
        elsewhere.start = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
        QFile old(folder + "/old_T.txt");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(CalibrationRun::referenceFile(elsewhere, false));
        old.close();
        app->setting.calRepRefFile = folder + "/old_T.txt";
        enable(true);
        QCOMPARE(app->loggerList.size(), 3);
        QCOMPARE(ui->m_tableWidgetCalRepLoggerList->rowCount(), 0);
        QVERIFY(app->calReport->calArea.isEmpty());
    }
};

BRELVANA_TEST(TestCalRepBadInput)
#include "tst_calrepbadinput.moc"
