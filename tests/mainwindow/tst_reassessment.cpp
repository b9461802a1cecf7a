// Reassessment: the window set from the graph, the check boxes and the editors, and
// the reloads of the action, on every model's image layout.
#include "cplot.h"
#include "recordingfixture.h"
#include "ui_mainwindow.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QTreeWidget>

namespace {
const QDateTime kStart(QDate(2024, 3, 15), QTime(14, 45, 0));

void models()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("flagWord");
    QTest::addColumn<int>("startWord");
    QTest::addColumn<int>("stopWord");
    QTest::newRow("multi-use") << "v7Mu" << 756 << 760 << 762;
    QTest::newRow("single-sensor LCD") << "Solvan" << 276 << 280 << 282;
    QTest::newRow("multi-sensor LCD") << "v7LcdMu" << 248 << 282 << 284;
    QTest::newRow("box") << "uKeg" << 528 << 562 << 564;
}
}  // namespace

class TestReassessment : public QObject
{
    Q_OBJECT

    // The point of the main graph over sample index (half an interval in).
    static QPoint over(MainWindow* window, int index)
    {
        QCustomPlot* plot = window->ui->m_widgetGraph;
        plot->resize(900, 500);
        plot->replot();
        const double t = double(kStart.toSecsSinceEpoch()) + 60.0 * index + 30.0;
        return QPoint(int(plot->xAxis->coordToPixel(t)), 200);
    }

private slots:
    void setFromTheGraph_data() { models(); }
    // "Set Report Start" and "Set Report Stop" at the sample under the mouse write the
    // model's bit and indexes; the editors show the samples' times.
    void setFromTheGraph()
    {
        QFETCH(QString, model);
        QFETCH(int, flagWord);
        QFETCH(int, startWord);
        QFETCH(int, stopWord);
        fixture::Window w;
        QVERIFY(!fixture::layOut(model, "S0000001", fixture::ramp(10), kStart).isEmpty());
        QVERIFY(w.download(1));
        QVERIFY(!w.saveAsFile(0, "whole.vtd").isEmpty());
        Ui::MainWindow* ui = w.window->ui;
        ui->m_actionReassessment->trigger();
        QVERIFY(ui->m_actionReassessment->isChecked());
        QCOMPARE(ui->m_tabWidget->currentWidget(), ui->m_graph);
        QVERIFY(!ui->m_groupBoxReassessment->isHidden());
        loggerStruct& rec = w.app->loggerList[0];
        QCOMPARE(fixture::u32(rec, flagWord) & 1u, 0u);

        w.window->SetReassessmentAt(over(w.window, 3), true);
        w.window->SetReassessmentAt(over(w.window, 7), false);
        QCOMPARE(fixture::u32(rec, flagWord) & 1u, 1u);
        QCOMPARE(fixture::u16(rec, startWord), quint16(3));
        QCOMPARE(fixture::u16(rec, stopWord), quint16(7));
        QVERIFY(ui->m_checkBoxReassessmentStart->isChecked());
        QVERIFY(ui->m_checkBoxReassessmentStop->isChecked());
        QCOMPARE(ui->m_dateTimeEditReassessmentStart->dateTime(), kStart.addSecs(180));
        QCOMPARE(ui->m_dateTimeEditReassessmentStop->dateTime(), kStart.addSecs(420));
    }

    void checkBoxes_data() { models(); }
    // "Stop" checked at index 0 takes the last sample; "Start" unchecked keeps the bit
    // while "Stop" stays checked; both unchecked clear it. Times outside the
    // recording take its first or last sample.
    void checkBoxes()
    {
        QFETCH(QString, model);
        QFETCH(int, flagWord);
        QFETCH(int, startWord);
        QFETCH(int, stopWord);
        fixture::Window w;
        QVERIFY(!fixture::layOut(model, "S0000002", fixture::ramp(10), kStart).isEmpty());
        QVERIFY(w.download(1));
        QVERIFY(!w.saveAsFile(0, "whole.vtd").isEmpty());
        Ui::MainWindow* ui = w.window->ui;
        ui->m_actionReassessment->trigger();
        loggerStruct& rec = w.app->loggerList[0];

        ui->m_checkBoxReassessmentStop->click();
        QCOMPARE(fixture::u16(rec, stopWord), quint16(9));
        QCOMPARE(ui->m_dateTimeEditReassessmentStop->dateTime(), kStart.addSecs(9 * 60));
        QVERIFY(ui->m_dateTimeEditReassessmentStop->isEnabled());
        // Only the multi-sensor LCD logger sets its bit for a stop alone.
        QCOMPARE(fixture::u32(rec, flagWord) & 1u, model == "v7LcdMu" ? 1u : 0u);

        ui->m_checkBoxReassessmentStart->click();
        QCOMPARE(fixture::u32(rec, flagWord) & 1u, 1u);
        ui->m_dateTimeEditReassessmentStart->setDateTime(kStart.addSecs(2 * 60 + 59));
        QCOMPARE(fixture::u16(rec, startWord), quint16(2));
        ui->m_dateTimeEditReassessmentStart->setDateTime(kStart.addSecs(-3600));
        QCOMPARE(fixture::u16(rec, startWord), quint16(0));
        ui->m_dateTimeEditReassessmentStop->setDateTime(kStart.addDays(2));
        QCOMPARE(fixture::u16(rec, stopWord), quint16(9));
        ui->m_dateTimeEditReassessmentStop->setDateTime(kStart.addSecs(6 * 60));
        QCOMPARE(fixture::u16(rec, stopWord), quint16(6));

        ui->m_checkBoxReassessmentStart->click();
        QCOMPARE(fixture::u16(rec, startWord), quint16(0));
        QCOMPARE(ui->m_dateTimeEditReassessmentStart->dateTime(), kStart);
        QCOMPARE(fixture::u32(rec, flagWord) & 1u, 1u);
        ui->m_checkBoxReassessmentStop->click();
        QCOMPARE(fixture::u16(rec, stopWord), quint16(0));
        QCOMPARE(ui->m_dateTimeEditReassessmentStop->dateTime(), kStart.addSecs(9 * 60));
        QCOMPARE(fixture::u32(rec, flagWord) & 1u, 0u);
    }

    // Off: only the current recording is read again with its stored window, its
    // statistics over the window. On: every selected one is read whole.
    void actionReloads()
    {
        fixture::Window w;
        QVERIFY(!fixture::layOut("v7LcdMu", "S0000003", fixture::ramp(10), kStart).isEmpty());
        QVERIFY(!fixture::layOut("Solvan", "S0000004", fixture::ramp(10, 0.0), kStart).isEmpty());
        QVERIFY(w.download(2));
        QVERIFY(!w.saveAsFile(0, "a.vtd").isEmpty());
        QVERIFY(!w.saveAsFile(1, "b.vtd").isEmpty());
        Ui::MainWindow* ui = w.window->ui;
        QTreeWidget* tree = ui->m_treeWidgetLogger;
        tree->topLevelItem(0)->setSelected(true);
        tree->topLevelItem(1)->setSelected(true);
        QCOMPARE(w.app->selectedLoggers.size(), 2);
        ui->m_actionReassessment->trigger();

        // A window of samples 2 to 5 on both, kept in their files.
        w.window->SetReassessmentAt(over(w.window, 2), true);
        QCOMPARE(w.app->currentLogger, 1);
        ui->m_checkBoxReassessmentStop->setChecked(true);
        ui->m_dateTimeEditReassessmentStop->setDateTime(kStart.addSecs(5 * 60));
        for (int i = 0; i < 2; ++i) {
            loggerStruct& rec = w.app->loggerList[i];
            QCOMPARE(rec.nbRec, 10u);
            RecordingDrivers::with(rec, [&](auto& d) { QVERIFY(d.SaveLoggerFile(rec.strPath)); });
        }

        // The multi-sensor LCD recording (20 to 29) is current.
        const int lcdMu = w.app->loggerList.at(0).strSerial == "S0000003" ? 0 : 1;
        const int other = 1 - lcdMu;
        w.app->currentLogger = lcdMu;
        ui->m_actionReassessment->trigger();
        QVERIFY(!ui->m_actionReassessment->isChecked());
        const loggerStruct& current = w.app->loggerList.at(lcdMu);
        QCOMPARE(current.nbRec, 4u);
        QCOMPARE(current.xData.at(0).size(), 4);
        QCOMPARE(current.startDateTime, kStart.addSecs(120));
        QCOMPARE(current.maxTemp, 25.0);
        QCOMPARE(current.minTemp, 22.0);
        QCOMPARE(w.app->loggerList.at(other).nbRec, 10u);

        ui->m_actionReassessment->trigger();
        QCOMPARE(w.app->loggerList.at(lcdMu).nbRec, 10u);
        QCOMPARE(w.app->loggerList.at(other).nbRec, 10u);
        QCOMPARE(w.app->loggerList.at(lcdMu).xData.at(0).size(), 10);
    }
};

BRELVANA_TEST(TestReassessment)
#include "tst_reassessment.moc"
