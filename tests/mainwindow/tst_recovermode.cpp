// Recover mode: the record count and the recording start of the current recording
// repaired in memory and decoded again.
#include "clock.h"
#include "imagetext.h"
#include "loggerclock.h"
#include "recordingfixture.h"
#include "ui_mainwindow.h"

#include <QStatusBar>
#include <QTableWidget>

class TestRecoverMode : public QObject
{
    Q_OBJECT
    const QDateTime start = QDateTime(QDate(2024, 3, 15), QTime(14, 45, 0));

    static QString cell(Ui::MainWindow* ui, int row)
    {
        const QTableWidgetItem* item = ui->m_tableWidgetRecoverMode->item(row, 1);
        return item ? item->text() : QString();
    }
    static void type(Ui::MainWindow* ui, int row, const QString& text)
    {
        ui->m_tableWidgetRecoverMode->item(row, 1)->setText(text);
    }

private slots:
    void cleanup() { Clock::unpin(); }

    void unsetStartClock_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("multi-sensor LCD") << "v7LcdMuH";
        QTest::newRow("single-sensor LCD") << "Solvan";
        QTest::newRow("multi-use") << "v7MuH";
        QTest::newRow("box") << "uKeg";
    }
    // The pinned now is shown and written into the image's start clock (byte 48).
    void unsetStartClock()
    {
        QFETCH(QString, model);
        fixture::Window w;
        QVERIFY(!fixture::layOut(model, "R0000001", fixture::ramp(6), start).isEmpty());
        QVERIFY(w.download(1));
        Ui::MainWindow* ui = w.window->Form();
        loggerStruct& rec = w.app->loggerList[0];
        std::memset(fixture::image(rec) + 48, 0, 8);
        const QDateTime now(QDate(2026, 12, 12), QTime(23, 59, 58));
        Clock::pin(now);

        ui->m_actionRecoverMode->trigger();
        QVERIFY(rec.flagRecoverMode);
        QVERIFY(ui->m_actionRecoverMode->isChecked());
        QVERIFY(!ui->m_groupBoxRecoverMode->isHidden());
        QCOMPARE(ui->m_tableWidgetRecoverMode->item(0, 0)->text(), QString("Total Records:"));
        QCOMPARE(ui->m_tableWidgetRecoverMode->item(1, 0)->text(), QString("Started Time:"));
        QCOMPARE(cell(ui, 1), QString("12/12/2026 23:59:58"));
        QCOMPARE(ui->m_tableWidgetRecoverMode->item(1, 1)->font().family(), QString("Courier New"));
        // The repair is the recording's: its header as recorded takes the start.
        QDateTime stored;
        RecordingDrivers::with(rec, [&](auto& d) {
            stored = d.Rtcc2DateTimeControl(RecordedTrip::headerAs(rec, d.image).recStartRtcc);
        });
        QCOMPARE(stored, now);
        QCOMPARE(fixture::image(rec)[48], uchar(0x26));  // year 26 in BCD

        ui->m_actionRecoverMode->trigger();
        QVERIFY(!rec.flagRecoverMode);
    }

    // A typed count decodes that many samples, bounded by the memory and the data
    // read; the recount takes the count the raw data holds.
    void typedCountAndRecount()
    {
        fixture::Window w;
        QVERIFY(!fixture::layOut("v7LcdMu", "R0000002", fixture::ramp(10), start, 20).isEmpty());
        QVERIFY(w.download(1));
        Ui::MainWindow* ui = w.window->Form();
        loggerStruct& rec = w.app->loggerList[0];
        QCOMPARE(rec.nbRec, 10u);
        ui->m_actionRecoverMode->trigger();
        QCOMPARE(cell(ui, 0), QString("10"));

        type(ui, 0, "4");
        QCOMPARE(rec.nbRec, 4u);
        QCOMPARE(fixture::u16(rec, 64), quint16(4));
        QCOMPARE(rec.xData.at(0).size(), 4);
        QCOMPARE(rec.maxTemp, 23.0);
        QCOMPARE(cell(ui, 0), QString("4"));

        type(ui, 0, "7");
        QCOMPARE(rec.xData.at(0).size(), 7);
        QCOMPARE(rec.maxTemp, 26.0);

        // One beyond the data file's words (its memory holds 20).
        type(ui, 0, "21");
        QCOMPARE(rec.nbRec, 20u);
        QCOMPARE(cell(ui, 0), QString("20"));
        type(ui, 0, "many");
        QCOMPARE(rec.nbRec, 0u);
        QCOMPARE(cell(ui, 0), QString("0"));

        ui->m_pushButtonRecoverMode->click();
        QCOMPARE(rec.nbRec, 10u);
        QCOMPARE(fixture::u16(rec, 64), quint16(10));
        QCOMPARE(rec.xData.at(0).size(), 10);
        QCOMPARE(cell(ui, 0), QString("10"));
    }

    // A new start moves every sample time and recounts; text that is no date-time is
    // refused and the cell shows the start again.
    void typedStart()
    {
        fixture::Window w;
        QVERIFY(!fixture::layOut("Solvan", "R0000003", fixture::ramp(5), start).isEmpty());
        QVERIFY(w.download(1));
        Ui::MainWindow* ui = w.window->Form();
        loggerStruct& rec = w.app->loggerList[0];
        ui->m_actionRecoverMode->trigger();
        QCOMPARE(cell(ui, 1), QString("15/03/2024 14:45:00"));
        type(ui, 0, "3");
        const QList<double> before = rec.xData.at(0);
        QCOMPARE(before.size(), 3);

        type(ui, 1, "15/03/2024 15:45:00");
        QCOMPARE(rec.startDateTime, start.addSecs(3600));
        QCOMPARE(rec.nbRec, 5u);
        QCOMPARE(rec.xData.at(0).size(), 5);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(rec.xData.at(0).at(i), before.at(i) + 3600);

        type(ui, 1, "15/03/2024 25:00");
        QCOMPARE(cell(ui, 1), QString("15/03/2024 15:45:00"));
        QCOMPARE(rec.startDateTime, start.addSecs(3600));
        QVERIFY(w.window->statusBar()->currentMessage().startsWith("Started Time:"));
    }

    // Reassess takes the configuration tab into the next trip's image and decodes the
    // recording again as it was recorded, with its repairs: the tab's sampling rate and
    // description are not the recording's.
    void reassessKeepsTheRecordedTrip()
    {
        fixture::Window w;
        QVERIFY(!fixture::layOut("v7LcdMuH", "R0000004", fixture::ramp(5), start).isEmpty());
        QVERIFY(w.download(1));
        Ui::MainWindow* ui = w.window->Form();
        loggerStruct& rec = w.app->loggerList[0];
        QVERIFY(rec.flagConnected);
        ui->m_actionRecoverMode->trigger();
        type(ui, 0, "4");
        const QList<double> times = rec.xData.at(0);
        QVERIFY(times.size() >= 2);
        ui->m_lineEditConfDeviceDescription->setText("Repaired room");
        ui->m_dateTimeEditConfInterval->setDateTime(LoggerClock::secondsToDuration(3600));
        ui->m_pushButtonRecoverModeReassess->click();
        QCOMPARE(rec.strDescription, QString("Demo logger"));
        QVERIFY(!rec.flagConnected);
        QCOMPARE(rec.interval, 60u);
        QCOMPARE(rec.xData.at(0), times);
        QCOMPARE(fixture::u16(rec, 64), quint16(4));
        const v7LcdMuImage& next = rec.m_v7LcdMu->image;
        QCOMPARE(ReadImageText(next.strDeviceDescription), QByteArray("Repaired room"));
        QCOMPARE(quint32(next.interval), 3600u);
    }
};

BRELVANA_TEST(TestRecoverMode)
#include "tst_recovermode.moc"
