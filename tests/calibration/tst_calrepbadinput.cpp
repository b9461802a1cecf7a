#include "calrunwindow.h"

#include <QFile>
#include <QTableWidget>

// The calibration report switched on over a calibration run laid out by the volume
// tool, with bad reference files: the reader's complaint reaches the status bar, and a
// reference that overlaps nothing gives no set points.
class TestCalRepBadInput : public QObject
{
    Q_OBJECT

    TestHttpServer server;
    CalRunWindow w;

private slots:
    void initTestCase() { QVERIFY(server.start()); }
    void init() { QVERIFY(w.open(server)); }
    void cleanup() { w.close(); }

    // A reference with lines that do not read says so; the rest is used.
    void skippedReferenceLines()
    {
        QFile ref(w.folder + "/" + w.run.temperatureRef);
        QVERIFY(ref.open(QIODevice::Append));
        ref.write("03-15-24\t25:00:00\tT1\t20.00\n");
        ref.close();
        w.enable(true);
        QVERIFY2(w.said(w.run.temperatureRef + ": 1 lines skipped"), qPrintable(w.messages.join(" | ")));
        QCOMPARE(w.ui->m_tableWidgetCalRepLoggerList->rowCount(), 3);
    }

    // A reference that overlaps none of the recordings gives no set points.
    void referenceOverlappingNothing()
    {
        CalibrationRun::Params elsewhere = w.run;
        elsewhere.start = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
        QFile old(w.folder + "/old_T.txt");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(CalibrationRun::referenceFile(elsewhere, false));
        old.close();
        w.app->setting.calRepRefFile = w.folder + "/old_T.txt";
        w.enable(true);
        QCOMPARE(w.app->loggerList.size(), 3);
        QCOMPARE(w.ui->m_tableWidgetCalRepLoggerList->rowCount(), 0);
        QVERIFY(w.app->calReport->calArea.isEmpty());
    }
};

BRELVANA_TEST(TestCalRepBadInput)
#include "tst_calrepbadinput.moc"
