#include "brelvanatest.h"
#include "calibrationrun.h"
#include "ccalreport.h"
#include "cchamber.h"
#include "cfile.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "mainwindow.h"
#include "testhttpserver.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <qcustomplot.h>

// The calibration report from a calibration run laid out by the volume tool, with the
// vendor server a real HTTP server: switching on, the set points in the tables, the
// graph and its cursor, the reference shift, adjustment and certificate, the
// automatic sequence, and bad inputs.
class TestCalRepFlow : public QObject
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
    QStringList column(QTableWidget* table, int c) const
    {
        QStringList out;
        for (int row = 0; row < table->rowCount(); ++row)
            out << (table->item(row, c) ? table->item(row, c)->text() : QString());
        return out;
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
        app->timer->stop();
        app->timer1Sec->stop();
        window->m_timer->stop();
        window->m_timer1s->stop();
        app->calReport->findChild<QTimer*>()->stop();
        app->setting.automtion = 0;
        app->setting.prodStatus = 0;
        app->setting.flagAutoUpgradeDisable = true;
        app->serverTimeoutMs = 2000;
        app->userAdmin->loggedUser = 0;
        app->userAdmin->countdownSeconds = 0;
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

    // Switching on opens the folder; the tables list the three plateaus of the current
    // recording with the logger's error there; the graph shows them.
    void setPointsOfTheRun()
    {
        enable(true);
        QCOMPARE(app->loggerList.size(), 3);
        const loggerStruct& rec = app->loggerList[app->currentLogger];
        QCOMPARE(rec.strSerial, CalibrationRun::serial(run, 2));
        QTableWidget* table = ui->m_tableWidgetCalRepLoggerList;
        QCOMPARE(column(table, 1), (QStringList{"0.000", "20.000", "40.000"}));
        QStringList logger;
        for (double set : run.setPoints)
            logger << QString::number(set + 3 * run.offsetStep + run.slope * set, 'f', 3);
        QCOMPARE(column(table, 2), logger);
        QCOMPARE(column(table, 4), (QStringList{"10", "10", "10"}));
        // Logger curve, reference, and four graphs per set point.
        QCOMPARE(ui->m_widgetGraphCal->graphCount(), 2 + 3 * 4);
        QCOMPARE(app->calReport->loggerCurveMode, 1);
        // The calibration file of each recording was asked for.
        QVERIFY(server.waitForRequests(1));
        bool asked = false;
        for (const RecordedRequest& r : server.requests())
            asked = asked || r.path == "/Brelvana/calCert/" + rec.strSerial.toLatin1() + ".ini";
        QVERIFY(asked);

        // The cursor over the middle set point, with a chamber table loaded.
        QJsonArray rows;
        for (int r = 1; r <= 24; ++r) {
            QJsonArray cells;
            for (int c = 1; c <= 10; ++c)
                cells.append(r + c / 100.0);
            rows.append(cells);
        }
        const QString json = testkit::root() + "/chamber.json";
        QFile f(json);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(QJsonObject{{"Level 0", QJsonObject{{"20", rows}}}}).toJson());
        f.close();
        QVERIFY(app->chamber->loadFromJson(json));
        QCustomPlot* plot = ui->m_widgetGraphCal;
        plot->resize(900, 500);
        plot->replot();
        const calAreaStruct& middle = app->calReport->calArea[1];
        const QPoint point(int(plot->xAxis->coordToPixel(middle.refWinTime[5])),
                           int(plot->yAxis->coordToPixel(middle.refMean)));
        QMouseEvent move(QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(plot, &move);
        QVERIFY(app->calReport->cursorText);
        // Reference at column 3, row 7 (7.03); the logger at column 1, row 1 (1.01) or
        // where the reopening put it.
        const CCalReport* r = app->calReport;
        const double a = 7.03;
        const double b = r->loggerRow + r->loggerCol / 100.0;
        QVERIFY2(app->calReport->cursorText->text().endsWith(
                     QString::asprintf(" Adj:%6.3f Log:%6.3f Ref:%6.3f", a - b, b, a)),
                 qPrintable(app->calReport->cursorText->text()));
    }

    // "<" then ">" leaves the reference where it was; each click reopens the folder.
    void referenceShift()
    {
        enable(true);
        CCalReport* r = app->calReport;
        QVERIFY(r->refStep > 0);
        const int shift = r->refShift;
        QTest::mouseClick(ui->m_pushButtonCalReportRefLeft, Qt::LeftButton);
        QCOMPARE(r->refShift, shift - r->refStep);
        QCOMPARE(app->loggerList.size(), 3);
        QTest::mouseClick(ui->m_pushButtonCalReportRefRight, Qt::LeftButton);
        QCOMPARE(r->refShift, shift);
        for (int k = 0; k < 3; ++k)
            window->Timer();
        QCOMPARE(ui->m_tableWidgetCalRepLoggerList->rowCount(), 3);
    }

    // Adjusting and then the certificate button: certificate and calibration file in
    // the certificate folder.
    void adjustThenCertificate()
    {
        enable(true);
        const QString serial = app->loggerList[app->currentLogger].strSerial;
        QVERIFY(ui->m_pushButtonCalRepAdj->isEnabled());
        window->ClickOnPushButtonCalRepAdj(true);
        QVERIFY(app->calReport->calArea.first().adjusted);
        // The adjusted column shows values close to the set points.
        for (const QString& err : column(ui->m_tableWidgetCalRepLoggerList, 3))
            QVERIFY2(qAbs(err.toDouble()) < 0.01, qPrintable(err));
        QVERIFY(window->CreateCalReportPdf());
        const QStringList files = QDir(pdfFolder).entryList(QDir::Files);
        QVERIFY2(files.contains("CalCert_" + serial + "_Latest.pdf"), qPrintable(files.join(",")));
        bool calibrationFile = false;
        for (const QString& name : files)
            calibrationFile = calibrationFile || (name.startsWith(serial) && name.endsWith(".ini"));
        QVERIFY2(calibrationFile, qPrintable(files.join(",")));
    }

    // The automatic sequence goes through the three recordings in their order and
    // writes a certificate for each.
    void automaticSequence()
    {
        enable(true);
        QTest::mouseClick(ui->m_pushButtonCalRepAuto, Qt::LeftButton);
        CCalReport* r = app->calReport;
        QCOMPARE(r->autoState, 1);
        for (int tick = 0; tick < 200 && r->autoState != 0; ++tick) {
            r->Timer();
            for (int k = 0; k < 3; ++k)
                window->Timer();
            QTest::qWait(20);
        }
        QCOMPARE(r->autoState, 0);
        QStringList order;
        for (const QString& m : qAsConst(messages))
            if (m.startsWith("Create CalCert Report:"))
                order << m.mid(QString("Create CalCert Report:").size());
        QCOMPARE(order, (QStringList{"CR000001", "CR000002", "CR000003"}));
        for (const QString& serial : order)
            QVERIFY(QFile::exists(pdfFolder + "/CalCert_" + serial + "_Latest.pdf"));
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

BRELVANA_TEST(TestCalRepFlow)
#include "tst_calrepflow.moc"
