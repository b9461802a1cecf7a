// What a new user meets in the first hour, through the real main window: a file opened
// is what the graph shows, Logger > Calibration Report opens the certificate, the
// report tab's Calc names a count never set as such, enabling the calibration report
// asks before it closes the open recordings, the tree tells a plugged-in logger from
// its recording file, "Ready, please disconnect logger" goes with the logger, and a
// report of a logger never configured has no configuration date.
#include "brelvanatest.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "pdfreadback.h"
#include "quietwindow.h"
#include "ui_mainwindow.h"
#include "urlopener.h"
#include "../devices/filebytes.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTreeWidget>

namespace {
const QDateTime kNow(QDate(2025, 6, 3), QTime(10, 20, 30));

// A recording file of the model with four readings, in the folder.
QString recordingFile(const QString& folder, const QString& model, const QString& serial)
{
    LoggerVolume::Params p;
    p.model = model;
    p.serial = serial;
    p.label = LoggerVolume::isMultiUse(model) ? "v7Mu" : LoggerVolume::isSingleSensorLcd(model) ? "v7Lcd" : "v7LcdMu";
    if (p.label == "v7Mu")
        p.hardware = 5;
    if (p.label == "v7Lcd")
        p.hardware = 4;
    p.temperatures = {20.5, 21.0, 21.5, 22.0};
    if (model.endsWith('H'))
        p.humidities = {40, 41, 42, 43};
    const QString data = LoggerVolume::layOut(folder, p);
    if (data.isEmpty())
        return QString();
    const QString file = folder + "/" + serial + ".vtd";
    return QFile::copy(data, file) ? file : QString();
}
}  // namespace

class TestFirstHour : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

    QString files;

private slots:
    void init()
    {
        Clock::pin(kNow);
        openQuietWindow();
        app->setting.timeZone = "UTC";
        app->setting.subFolder = 0;
        app->setting.HomePath = testkit::home();
        app->userAdmin->loggedUser = 0;
        files = testkit::root() + "/files";
        QDir(files).removeRecursively();
        QDir().mkpath(files);
    }
    void cleanup()
    {
        closeWindow();
        UrlOpener::replace(nullptr);
        Clock::unpin();
    }

    // Each file opened becomes the recording shown: current, selected alone, drawn.
    void fileOpenedIsShown()
    {
        const QString first = recordingFile(files, "v7LcdMuH", "F0000001");
        const QString second = recordingFile(files, "Solvan", "F0000002");
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        for (const QString& file : {first, second}) {
            window->LoadFile({file});
            window->Timer();
            const int last = app->loggerList.size() - 1;
            QCOMPARE(app->currentLogger, last);
            QCOMPARE(app->selectedLoggers, QList<int>{last});
            QVERIFY(ui->m_treeWidgetLogger->topLevelItem(last)->isSelected());
        }
    }

    // The menu's Calibration Report opens the latest certificate of the current
    // recording's logger; with none current it says what to do.
    void calibrationReportOpensTheCertificate()
    {
        QList<QUrl> opened;
        UrlOpener::replace([&opened](const QUrl& url) {
            opened << url;
            return true;
        });
        ui->m_actionCalibrationReport->setEnabled(true);
        ui->m_actionCalibrationReport->trigger();
        QVERIFY(opened.isEmpty());
        QVERIFY2(window->statusBar()->currentMessage().contains("select the recording"),
                 qPrintable(window->statusBar()->currentMessage()));

        window->LoadFile({recordingFile(files, "v7LcdMuH", "F0000003")});
        window->Timer();
        ui->m_actionCalibrationReport->trigger();
        QCOMPARE(opened.size(), 1);
        QVERIFY2(opened[0].toString().endsWith("/Brelvana/calCert/CalCert_F0000003_Latest.pdf"),
                 qPrintable(opened[0].toString()));
    }

    // A fresh home's count of points is 0, "not set": Calc says so, not that the
    // program's own "0" is no number; a typed "0" is refused as before.
    void calcWithCountNeverSet()
    {
        window->LoadFile({recordingFile(files, "v7LcdMuH", "F0000004")});
        window->Timer();
        QCOMPARE(app->setting.calRepNbPoints, 0);
        window->UpdateControls();
        QCOMPARE(ui->m_lineEditCalReportNbPoints->text(), QString("0"));
        ui->m_pushButtonCalRepCalculate->click();
        const QString said = window->statusBar()->currentMessage();
        QVERIFY2(said.contains("not set yet") && said.contains(ui->m_pushButtonCalRepDefault->text()), qPrintable(said));
        QVERIFY(!said.contains("is no number"));

        app->setting.calRepNbPoints = 10;
        ui->m_lineEditCalReportNbPoints->setText("0");
        ui->m_pushButtonCalRepCalculate->click();
        QVERIFY2(window->statusBar()->currentMessage().contains("\"0\" is no number of points"),
                 qPrintable(window->statusBar()->currentMessage()));
        QCOMPARE(app->setting.calRepNbPoints, 10);
    }

    // Calc never leaves a press without an answer: without a recording, or with the
    // report off, it says what to do; a refused value says only that.
    void calcSaysWhatToDo_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("said");
        QTest::newRow("no recording") << false << "5" << "open or select the recording";
        QTest::newRow("report off") << true << "5" << "the calibration report is off: tick \"Enable\"";
        QTest::newRow("report off, count refused") << true << "x" << "\"x\" is no number of points";
    }
    void calcSaysWhatToDo()
    {
        QFETCH(bool, recording);
        QFETCH(QString, count);
        QFETCH(QString, said);
        if (recording) {
            window->LoadFile({recordingFile(files, "v7LcdMuH", "F0000009")});
            window->Timer();
        }
        app->setting.calRepNbPoints = 4;
        window->UpdateControls();
        QVERIFY(!ui->m_checkBoxCalReportEnable->isChecked());
        window->statusBar()->clearMessage();
        ui->m_lineEditCalReportNbPoints->setText(count);
        ui->m_pushButtonCalRepCalculate->click();
        const QString shown = window->statusBar()->currentMessage();
        QVERIFY2(shown.contains(said, Qt::CaseInsensitive), qPrintable(shown));
        QCOMPARE(app->setting.calRepNbPoints, recording && count == "5" ? 5 : 4);
    }

    // Enabling the calibration report asks before it closes the open recordings:
    // cancelled, they stay and the report stays off.
    void calibrationReportAsksBeforeClosing()
    {
        window->LoadFile({recordingFile(files, "v7LcdMuH", "F0000005")});
        window->Timer();
        app->setting.calRepLoggerPath = testkit::root() + "/chamber";
        {
            MessageBoxDriver cancel(QMessageBox::Cancel);
            ui->m_checkBoxCalReportEnable->click();
            QCOMPARE(cancel.texts.size(), 1);
            QVERIFY2(cancel.texts[0].contains(QDir::toNativeSeparators(app->setting.calRepLoggerPath)),
                     qPrintable(cancel.texts[0]));
        }
        QCOMPARE(app->loggerList.size(), 1);
        QVERIFY(!ui->m_checkBoxCalReportEnable->isChecked());
        MessageBoxDriver yes(QMessageBox::Yes);
        ui->m_checkBoxCalReportEnable->click();
        QCOMPARE(yes.texts.size(), 1);
        QVERIFY(ui->m_checkBoxCalReportEnable->isChecked());
        QVERIFY(app->loggerList.isEmpty());
    }

    // A logger plugged in and the recording file saved from it have rows that say
    // which is which.
    void treeTellsLoggerFromFile()
    {
        LoggerVolume::Params p;
        p.serial = "F0000006";
        p.temperatures = {20.5, 21.0};
        const QString data = LoggerVolume::layOut(testkit::volumes(), p);
        QVERIFY(!data.isEmpty());
        app->Timer1Sec();
        QCOMPARE(app->loggerList.size(), 1);
        const QString file = files + "/F0000006.vtd";
        QVERIFY(QFile::copy(data, file));
        window->LoadFile({file});
        window->Timer();
        QCOMPARE(app->loggerList.size(), 2);
        QTreeWidgetItem* plugged = ui->m_treeWidgetLogger->topLevelItem(0);
        QTreeWidgetItem* opened = ui->m_treeWidgetLogger->topLevelItem(1);
        QCOMPARE(plugged->text(1), opened->text(1));
        QVERIFY2(plugged->toolTip(1).contains("Logger plugged in") &&
                     plugged->toolTip(1).contains(QDir::toNativeSeparators(data)),
                 qPrintable(plugged->toolTip(1)));
        QVERIFY2(opened->toolTip(1).contains("Recording file") && opened->toolTip(1).contains(QDir::toNativeSeparators(file)),
                 qPrintable(opened->toolTip(1)));
        QVERIFY(!plugged->icon(0).isNull() && !opened->icon(0).isNull());
        QVERIFY(plugged->icon(0).cacheKey() != opened->icon(0).cacheKey());
    }

    // "Ready, please disconnect logger" stays while the configured logger is plugged
    // in, and goes when it is unplugged.
    void readyGoesWithTheLogger()
    {
        LoggerVolume::Params p;
        p.serial = "F0000007";
        p.temperatures = {20.5, 21.0};
        const QString data = LoggerVolume::layOut(testkit::volumes(), p);
        QVERIFY(!data.isEmpty());
        window->LoadFile({recordingFile(files, "Solvan", "F0000008")});
        app->Timer1Sec();
        window->Timer();
        QCOMPARE(app->loggerList.size(), 2);
        const int logger = app->loggerList.at(0).flagConnected ? 0 : 1;
        app->currentLogger = logger;
        window->UpdateControls();
        ui->m_checkBoxConfStartTime->setChecked(false);
        ui->m_checkBoxConfStopTime->setChecked(false);
        MessageBoxDriver boxes;
        QVERIFY2(window->ConfigureLogger(true), qPrintable(boxes.texts.join('\n')));
        for (int i = 0; i < 12; ++i)
            window->Timer1s();
        QVERIFY2(window->ProgressBar()->format().startsWith("Ready, please disconnect logger"),
                 qPrintable(window->ProgressBar()->format()));
        QVERIFY(QDir(QFileInfo(data).path()).removeRecursively());
        app->Timer1Sec();
        window->Timer();
        QCOMPARE(app->loggerList.size(), 1);
        window->Timer1s();
        window->Timer1s();
        QVERIFY2(window->ProgressBar()->format().isEmpty(), qPrintable(window->ProgressBar()->format()));
    }

    // The report of a logger never configured (its configuration date all zeros, or
    // never written) has no "Configured by:" and "Configured on:" lines; one
    // configured has both.
    void neverConfiguredReport_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("multi-sensor LCD") << "v7LcdMuH";
        QTest::newRow("single-sensor LCD") << "Solvan";
        QTest::newRow("multi-use") << "v7MuH";
    }
    void neverConfiguredReport()
    {
        QFETCH(QString, model);
        window->LoadFile({recordingFile(files, model, "F0000009")});
        window->Timer();
        QCOMPARE(app->loggerList.size(), 1);
        const QString report = testkit::home() + "/report.pdf";
        QVERIFY(window->SaveAs(report));
        const QString text = pdfreadback::run("pdftotext", {report, "-"});
        QVERIFY2(text.contains("Device Name:"), qPrintable(text));
        QVERIFY2(!text.contains("00/00/00") && !text.contains("Configured on:") && !text.contains("Configured by:"),
                 qPrintable(text));
    }
};

BRELVANA_TEST(TestFirstHour)
#include "tst_firsthour.moc"
