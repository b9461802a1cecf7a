// Reassessment: the window set from the graph, the check boxes and the editors, and
// the reloads of the action, on every model's image layout.
#include "cplot.h"
#include "messageboxdriver.h"
#include "recordingfixture.h"
#include "ui_mainwindow.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QMenu>
#include <QStatusBar>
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

QAction* entry(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// The mouse over the main graph at a point, as the user moves it there.
void moveTo(QWidget* graph, QPoint at)
{
    QMouseEvent event(QEvent::MouseMove, at, graph->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(graph, &event);
}

// The reassessment bit and indexes of a recording file as it was written.
struct StoredWindow {
    bool enabled;
    quint16 start;
    quint16 stop;
};
StoredWindow stored(const QString& path, int flagWord, int startWord, int stopWord)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {false, 0xFFFF, 0xFFFF};
    const QByteArray b = f.read(1024);
    const auto* d = reinterpret_cast<const uchar*>(b.constData());
    return {(qFromLittleEndian<quint32>(d + flagWord) & 1u) != 0, qFromLittleEndian<quint16>(d + startWord),
            qFromLittleEndian<quint16>(d + stopWord)};
}
}  // namespace

class TestReassessment : public QObject
{
    Q_OBJECT

    // The point of the main graph over sample index (half an interval in).
    static QPoint over(MainWindow* window, int index)
    {
        QCustomPlot* plot = window->Form()->m_widgetGraph;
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
        Ui::MainWindow* ui = w.window->Form();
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
        Ui::MainWindow* ui = w.window->Form();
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
        Ui::MainWindow* ui = w.window->Form();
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
            const RecordedTrip recorded(&rec);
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
    // The graph menu offers "Set Report Start" and "Set Report Stop" only in the mode;
    // with two recordings selected each takes the sample under the mouse in its own
    // time base, and the last one processed stays current.
    void graphMenuSetsTheWindow()
    {
        fixture::Window w;
        QVERIFY(!fixture::layOut("v7LcdMu", "S0000005", fixture::ramp(10), kStart).isEmpty());
        QVERIFY(!fixture::layOut("Solvan", "S0000006", fixture::ramp(10), kStart.addSecs(120)).isEmpty());
        QVERIFY(w.download(2));
        QVERIFY(!w.saveAsFile(0, "a.vtd").isEmpty());
        QVERIFY(!w.saveAsFile(1, "b.vtd").isEmpty());
        Ui::MainWindow* ui = w.window->Form();
        ui->m_treeWidgetLogger->topLevelItem(0)->setSelected(true);
        ui->m_treeWidgetLogger->topLevelItem(1)->setSelected(true);
        QCOMPARE(w.app->selectedLoggers.size(), 2);

        QMenu* menu = w.window->GraphContextMenu();
        QVERIFY(menu);
        QVERIFY(!entry(menu, "Set Report Start"));
        QVERIFY(!entry(menu, "Set Report Stop"));
        delete menu;

        ui->m_actionReassessment->trigger();
        const int last = w.app->selectedLoggers.last();
        const int lcdMu = w.app->loggerList.at(0).strSerial == "S0000005" ? 0 : 1;
        loggerStruct& early = w.app->loggerList[lcdMu];
        loggerStruct& late = w.app->loggerList[1 - lcdMu];

        // Minute 5 of the first recording is minute 3 of the one started two minutes later.
        moveTo(ui->m_widgetGraph, over(w.window, 5));
        menu = w.window->GraphContextMenu();
        QVERIFY(entry(menu, "Set Report Start"));
        entry(menu, "Set Report Start")->trigger();
        delete menu;
        moveTo(ui->m_widgetGraph, over(w.window, 8));
        menu = w.window->GraphContextMenu();
        QVERIFY(entry(menu, "Set Report Stop"));
        entry(menu, "Set Report Stop")->trigger();
        delete menu;

        QCOMPARE(fixture::u16(early, 282), quint16(5));
        QCOMPARE(fixture::u16(early, 284), quint16(8));
        QCOMPARE(fixture::u32(early, 248) & 1u, 1u);
        QCOMPARE(fixture::u16(late, 280), quint16(3));
        QCOMPARE(fixture::u16(late, 282), quint16(6));
        QCOMPARE(fixture::u32(late, 276) & 1u, 1u);
        QCOMPARE(w.app->currentLogger, last);
        QVERIFY(ui->m_checkBoxReassessmentStart->isChecked());
        QVERIFY(ui->m_checkBoxReassessmentStop->isChecked());
    }

    void updateDataWithOnlyAStart_data() { models(); }
    // Update Data with only a start: the stop box is checked first (the last sample),
    // then each selected recording is saved under its built name and read again
    // restricted to the window, with its statistics over the window.
    void updateDataWithOnlyAStart()
    {
        QFETCH(QString, model);
        QFETCH(int, flagWord);
        QFETCH(int, startWord);
        QFETCH(int, stopWord);
        fixture::Window w;
        QVERIFY(!fixture::layOut(model, "S0000007", fixture::ramp(10), kStart).isEmpty());
        // The other recording is of another model (a volume per model label).
        const bool otherIsLcdMu = model != "v7LcdMu";
        QVERIFY(!fixture::layOut(otherIsLcdMu ? "v7LcdMu" : "Solvan", "S0000008", fixture::ramp(10, 0.0), kStart).isEmpty());
        QVERIFY(w.download(2));
        Ui::MainWindow* ui = w.window->Form();
        ui->m_treeWidgetLogger->topLevelItem(0)->setSelected(true);
        ui->m_treeWidgetLogger->topLevelItem(1)->setSelected(true);
        ui->m_actionReassessment->trigger();
        w.window->SetReassessmentAt(over(w.window, 2), true);
        QVERIFY(!ui->m_checkBoxReassessmentStop->isChecked());
        QStringList sources;
        for (const loggerStruct& rec : qAsConst(w.app->loggerList))
            sources << rec.strPath;

        MessageBoxDriver boxes;
        ui->m_pushButtonReassessmentUpdateData->click();
        QVERIFY(boxes.texts.isEmpty());
        QVERIFY(ui->m_checkBoxReassessmentStop->isChecked());
        QVERIFY(!ui->m_actionReassessment->isChecked());
        for (int i = 0; i < 2; ++i) {
            const loggerStruct& rec = w.app->loggerList.at(i);
            const bool tested = rec.strSerial == "S0000007";
            QVERIFY2(rec.strPath.startsWith(QDir::homePath() + "/" + rec.strSerial), qPrintable(rec.strPath));
            QVERIFY(rec.strPath.endsWith(".vtd"));
            QVERIFY(!sources.contains(rec.strPath));
            QVERIFY(!rec.flagConnected);
            // Read again restricted to samples 2 to 9.
            QCOMPARE(rec.nbRec, 8u);
            QCOMPARE(rec.startDateTime, kStart.addSecs(120));
            // The box's figures are those of its external probe, laid out 30 below.
            const double below = tested && model == "uKeg" ? 30.0 : 0.0;
            QCOMPARE(rec.minTemp, (tested ? 22.0 : 2.0) - below);
            QCOMPARE(rec.maxTemp, (tested ? 29.0 : 9.0) - below);
            // The file keeps the whole recording and the window.
            const StoredWindow window = tested ? stored(rec.strPath, flagWord, startWord, stopWord)
                                   : otherIsLcdMu ? stored(rec.strPath, 248, 282, 284)
                                                  : stored(rec.strPath, 276, 280, 282);
            QVERIFY(window.enabled);
            QCOMPARE(window.start, quint16(2));
            QCOMPARE(window.stop, quint16(9));
        }
        QCOMPARE(w.window->statusBar()->currentMessage(), "Saved: " + w.app->loggerList.at(w.app->currentLogger).strPath);

        // Read whole again: nothing outside the window was lost.
        ui->m_actionReassessment->trigger();
        for (int i = 0; i < 2; ++i)
            QCOMPARE(w.app->loggerList.at(i).nbRec, 10u);
    }

    // A save that fails is said once by the Save action; the recording is not read
    // again from a file that was not written.
    void updateDataWhenTheSaveFails()
    {
        fixture::Window w;
        QVERIFY(!fixture::layOut("v7LcdMu", "S0000009", fixture::ramp(10), kStart).isEmpty());
        QVERIFY(w.download(1));
        QVERIFY(!w.saveAsFile(0, "whole.vtd").isEmpty());
        Ui::MainWindow* ui = w.window->Form();
        ui->m_actionReassessment->trigger();
        w.window->SetReassessmentAt(over(w.window, 4), true);
        const QString blocked = QDir::homePath() + "/blocked";
        QFile f(blocked);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        w.app->setting.HomePath = blocked;

        MessageBoxDriver boxes;
        ui->m_pushButtonReassessmentUpdateData->click();
        QCOMPARE(boxes.texts.size(), 1);
        QCOMPARE(boxes.texts[0], "This home path is a file, not a folder: " + blocked);
        const loggerStruct& rec = w.app->loggerList.at(0);
        QCOMPARE(rec.strPath, QDir::homePath() + "/whole.vtd");
        QCOMPARE(rec.nbRec, 10u);
        QVERIFY(ui->m_actionReassessment->isChecked());
    }
    void downloadedRecordingSavedWhole_data() { models(); }
    // A window set on a recording read from its logger (not from a file): the saved
    // file keeps every record the logger holds, with the window.
    void downloadedRecordingSavedWhole()
    {
        QFETCH(QString, model);
        QFETCH(int, flagWord);
        QFETCH(int, startWord);
        QFETCH(int, stopWord);
        fixture::Window w;
        const QString data = fixture::layOut(model, "S0000010", fixture::ramp(10), kStart);
        QVERIFY(!data.isEmpty());
        QVERIFY(w.download(1));
        QVERIFY(w.app->loggerList.at(0).flagConnected);
        Ui::MainWindow* ui = w.window->Form();
        ui->m_checkBoxReassessmentStart->click();
        ui->m_dateTimeEditReassessmentStart->setDateTime(kStart.addSecs(3 * 60));
        ui->m_checkBoxReassessmentStop->click();
        const QString path = QDir::homePath() + "/window.vtd";
        // An earlier row's recording there would be another recording: a question.
        QFile::remove(path);
        QVERIFY(w.window->SaveAs(path));

        QFile volume(data);
        QVERIFY(volume.open(QIODevice::ReadOnly));
        const quint16 logged = qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(volume.read(66).constData()) + 64);
        QVERIFY(logged > 0);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(saved.read(66).constData()) + 64), logged);
        const StoredWindow window = stored(path, flagWord, startWord, stopWord);
        QVERIFY(window.enabled);
        QCOMPARE(window.start, quint16(3));
        QCOMPARE(window.stop, quint16(9));
    }
};

BRELVANA_TEST(TestReassessment)
#include "tst_reassessment.moc"
