// The calibration report tab's modes, Adjust, certificate and CSV handlers on a
// multi-sensor LCD recording opened in the main window.
#include "../mainwindow/recordingfixture.h"
#include "ccalreport.h"
#include "clock.h"
#include "cv7lcdmu.h"
#include "pdfreadback.h"
#include "ui_mainwindow.h"

#include <QFileInfo>
#include <QImage>
#include <QRadioButton>
#include <QSettings>
#include <QStatusBar>
#include <QtEndian>
#include <cstddef>

namespace {
// Builds one calibration area from its two means. The logger's window values hold just the mean
// itself, so a test can predict an area's error from the two arguments: area(20, 20.25) stands for
// a logger reading 0.25 above its reference.
calAreaStruct area(double refMean, double loggerMean)
{
    calAreaStruct a;
    a.refMean = refMean;
    a.loggerMean = loggerMean;
    a.refStart = 2;
    a.refNbPoints = 10;
    a.loggerWinVal = {loggerMean};
    return a;
}
}  // namespace

class TestCalRepWindow : public QObject
{
    Q_OBJECT

    fixture::Window* w = nullptr;
    // ui and report are taken from w in init and left as they are by cleanup, so they may be used
    // only between the two.
    Ui::MainWindow* ui = nullptr;
    CCalReport* report = nullptr;
    QString folder;

    // Fetches the first recording afresh at each call, so no reference is kept across a change of
    // the list. The list must not be empty; init checks that it holds exactly one recording.
    loggerStruct& rec() { return w->app->loggerList[0]; }
    QString status() const { return w->window->statusBar()->currentMessage(); }
    // Names without their path, sorted by name and not searched in subfolders. Tests compare these
    // lists directly, so the order matters.
    QStringList files(const QString& pattern) const { return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name); }

private slots:
    void init()
    {
        // No vendor server: requests end at once as failures.
        qputenv("BRELVANA_SERVER", "http://127.0.0.1:9");
        // The pinned day and the report date set below are both 3 November 2025, which is the
        // 03-11-25 in the expected certificate names.
        Clock::pin(QDateTime(QDate(2025, 11, 3), QTime(9, 0)));
        w = new fixture::Window;
        ui = w->window->Form();
        report = w->app->calReport;
        // With its timers stopped, the report does nothing on its own between the steps of a test.
        for (QTimer* t : report->findChildren<QTimer*>())
            t->stop();
        const QString data = fixture::layOut("v7LcdMu", "W0000001", fixture::ramp(20));
        QVERIFY(w->download(1));
        // The recording has to be saved before its volume is removed below, since afterwards the
        // saved file is what keeps it in the list.
        QVERIFY(!w->saveAsFile(0, "W0000001.vtd").isEmpty());
        // Only the recording file stays open.
        QDir(QFileInfo(data).absolutePath()).removeRecursively();
        w->tick();
        QCOMPARE(w->app->loggerList.size(), 1);
        folder = testkit::root() + "/certs";
        // Files left by the test before would upset the file counts and name lists, so the folder
        // starts empty.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        QImage logo(100, 40, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        QVERIFY(logo.save(folder + "/logo.jpg", "JPG"));
        QFile ini(folder + "/BrelvanaCalCertPdfTemplate.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // One picture serves as both main logo and signature. Removing logo.jpg therefore takes
        // away everything the template refers to, which the refused certificate test relies on.
        ini.write("[Settings]\nmainLogoFileName=logo.jpg\ncalRepPdfMainLogoScale=1\nSignatureFileName=logo.jpg\n"
                  "calRepPdfSignatureX=300\ncalRepPdfSignatureScale=1\nLine_1=\"<40,120,12>Serial #SERIAL\"\n");
        ini.close();
        w->app->setting.calRepPdfPath = folder;
        ui->m_lineEditCalReportPdfPath->setText(folder);
        ui->m_dateEditCalRepDate->setDate(QDate(2025, 11, 3));
        ui->m_dateEditCalRepDue->setDate(QDate(2026, 11, 3));
    }
    void cleanup()
    {
        // The window goes first, while the clock is still pinned and the server address still
        // points nowhere.
        delete w;
        w = nullptr;
        Clock::unpin();
        qunsetenv("BRELVANA_SERVER");
    }

    // The radio buttons set the recording's marks and the Adjust button's rule.
    void modes_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<bool>("firstCal");
        QTest::addColumn<bool>("asFound");
        QTest::addColumn<bool>("asLeft");
        QTest::addColumn<bool>("adjustEnabled");
        QTest::newRow("As Found") << "asFound" << false << true << false << false;
        QTest::newRow("As Left") << "asLeft" << false << false << true << true;
        QTest::newRow("First Calibration") << "firstCal" << true << false << false << true;
    }
    void modes()
    {
        QFETCH(QString, radio);
        QFETCH(bool, firstCal);
        QFETCH(bool, asFound);
        QFETCH(bool, asLeft);
        QFETCH(bool, adjustEnabled);
        // Start from As Found with a humidity line in the settings.
        w->window->CalReportAsFound(true);
        QVERIFY(rec().m_calRepAsFound);
        QVERIFY(!ui->m_pushButtonCalRepAdj->isEnabled());
        // Set only after the step to As Found above, because that choice clears the humidity line
        // and would wipe these values before the click under test.
        w->app->setting.calCoeffHumC0 = 1.5;
        w->app->setting.calCoeffHumC1 = 0.1;
        QRadioButton* button = radio == "asFound"  ? ui->m_radioButtonCalReportAsFound
                               : radio == "asLeft" ? ui->m_radioButtonCalReportAsLeft
                                                   : ui->m_radioButtonCalReportFirstCal;
        button->setChecked(false);
        button->click();
        QCOMPARE(rec().m_calRepFirstCal, firstCal);
        QCOMPARE(rec().m_calRepAsFound, asFound);
        QCOMPARE(rec().m_calRepAsLeft, asLeft);
        QCOMPARE(ui->m_pushButtonCalRepAdj->isEnabled(), adjustEnabled);
        // Choosing As Found clears the humidity line.
        QCOMPARE(w->app->setting.calCoeffHumC0, asFound ? 0.0 : 1.5);
        QCOMPARE(w->app->setting.calCoeffHumC1, asFound ? 0.0 : 0.1);
    }

    void adjustFitsAndMarks()
    {
        // Three areas, one for each calibration point: the logger reads 0.1, 0.2 and 0.1 above its
        // references. Pressing Adjust must turn them into a point count of 3 and mark each area.
        report->calArea = {area(0, 0.1), area(20, 20.2), area(40, 40.1)};
        w->window->ClickOnPushButtonCalRepAdj(true);
        QVERIFY(rec().m_calRepAdjust);
        QCOMPARE(w->app->setting.calNbPoint, 3);
        for (const calAreaStruct& a : report->calArea)
            QVERIFY(a.adjusted);
        // Releasing the button takes back the recording's mark; what becomes of the areas' own
        // marks is not checked here.
        w->window->ClickOnPushButtonCalRepAdj(false);
        QVERIFY(!rec().m_calRepAdjust);
    }

    // The PDF button: certificate, then the calibration file (adjusted) or the table
    // file (raw counts, no certificate).
    void pdfButton_data()
    {
        QTest::addColumn<bool>("adjusted");
        QTest::addColumn<bool>("rawCounts");
        QTest::addColumn<QStringList>("written");
        // One adjusted area out of the two is enough for the calibration file to be written beside
        // the certificate.
        QTest::newRow("adjusted") << true << false
                                  << QStringList{"CalCert_W0000001_03-11-25.pdf", "CalCert_W0000001_Latest.pdf",
                                                 "W0000001.ini"};
        QTest::newRow("not adjusted") << false << false
                                      << QStringList{"CalCert_W0000001_03-11-25.pdf", "CalCert_W0000001_Latest.pdf"};
        QTest::newRow("raw counts") << false << true << QStringList{"W0000001_table.ini"};
    }
    void pdfButton()
    {
        QFETCH(bool, adjusted);
        QFETCH(bool, rawCounts);
        QFETCH(QStringList, written);
        if (rawCounts) {
            // A logger in raw mode, whose recording holds raw counts.
            rec().m_v7LcdMu->image.intTemp.alarm |= 0x4000;
            QByteArray& header = rec().recordedHeader;
            QVERIFY(header.size() > 120);
            // Byte 119 is the high byte of the little-endian alarm word at 118, so 0x40 here is
            // the same bit as 0x4000 in the image above. Both copies are set so that image and
            // recorded header agree.
            header[119] = char(quint8(header.at(119)) | 0x40);
        }
        report->calArea = {area(20, 20.25), area(-5, -4.5)};
        report->calArea[0].adjusted = adjusted;
        // A click on a disabled button does nothing, so the button is enabled by hand.
        ui->m_pushButtonCalRepPdf->setEnabled(true);
        ui->m_pushButtonCalRepPdf->click();
        // The pattern W0*.ini leaves out the certificate template, which lies in the same folder.
        // The two lists are joined and sorted again to match the order in the data rows.
        QStringList all = files("*.pdf") + files("W0*.ini");
        all.sort();
        QCOMPARE(all, written);
        if (rawCounts) {
            // The table starts with its count of points, followed by the references in hundredths:
            // two areas give 2, and the first reference of 20 degrees gives 2000.
            const uchar* block = reinterpret_cast<const uchar*>(&rec().m_v7LcdMu->image) + offsetof(v7LcdMuImage, pdf2);
            QCOMPARE(qFromLittleEndian<quint16>(block), quint16(2));
            QCOMPARE(qFromLittleEndian<quint16>(block + 2), quint16(2000));
            QCOMPARE(w->app->setting.sensorId, QString("W0000001"));
        }
        if (adjusted) {
            QSettings ini(folder + "/W0000001.ini", QSettings::IniFormat);
            QCOMPARE(ini.value("Settings/sensorId").toString(), QString("W0000001"));
        }
    }

    void aRefusedCertificateSavesNoCalibrationFile()
    {
        QFile::remove(folder + "/logo.jpg");
        report->calArea = {area(20, 20.25)};
        // Marked as adjusted so that a calibration file would be due if the certificate had been
        // written; its absence is then the refusal's doing.
        report->calArea[0].adjusted = true;
        QVERIFY(!w->window->CreateCalReportPdf());
        QVERIFY(files("*").size() == 1);  // the template only
        QVERIFY2(status().startsWith("Calibration certificate not written:") && status().contains("logo.jpg"),
                 qPrintable(status()));
    }

    void manualCertificateButton()
    {
        settingStruct& s = w->app->setting;
        // No calibration point: nothing is written.
        s.calNbPoint = 0;
        ui->m_pushButtonManualCal->click();
        QVERIFY(files("*.pdf").isEmpty());
        // The count says 3, yet the certificate may carry the first point only. Its error is 25.0
        // - 24.9 = 0.10, inside the accuracy of 0.3, hence Pass; the second pair is there so that
        // a stray 40.00 would show.
        s.calNbPoint = 3;
        s.calRef[0] = 25.0;
        s.calLogg[0] = 24.9;
        s.calRef[1] = 40.0;
        s.calLogg[1] = 39.0;
        s.calRepAccuracy = 0.3;
        // Two areas beforehand, so that the single one found at the end proves a replacement and
        // not an addition.
        report->calArea = {area(1, 1), area(2, 2)};
        ui->m_pushButtonManualCal->click();
        const QString pdf = folder + "/CalCert_W0000001_03-11-25.pdf";
        QCOMPARE(pdfreadback::qpdfCheck(pdf), 0);
        const QString text = pdfreadback::text(pdf);
        QVERIFY(text.contains("25.00") && text.contains("24.90") && text.contains("0.10") && text.contains("Pass"));
        QVERIFY(!text.contains("40.00"));
        // The report's areas were replaced by the one point.
        QCOMPARE(report->calArea.size(), 1);
    }

    void doubleClickWritesTheCsv()
    {
        settingStruct& s = w->app->setting;
        s.CalHomePath = folder;
        // Index 1 selects the semicolon as separator in the expected text below.
        s.csvSepIndex = 1;
        report->calArea = {area(25, 24.98)};
        report->calAreaHum.clear();
        // The signal is sent with an invalid index, so the handler has to work without a clicked
        // cell. This goes through the humidity table and the failing case below through the other
        // one; both lead to the same file.
        emit ui->m_tableWidgetCalRepLoggerListHum->doubleClicked(QModelIndex());
        QFile csv(folder + "/W0000001.csv");
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // The error is reference minus logger: 25.000 - 24.980 = 0.020. The row carries one value
        // more than the header names and ends in a separator.
        QCOMPARE(csv.readAll(), QByteArray("#;Ref;Logger;Error\r\n1;25.000;24.980;0.020;10;\r\n"));
        // A folder that is not there: the reason is shown.
        s.CalHomePath = folder + "/gone";
        emit ui->m_tableWidgetCalRepLoggerList->doubleClicked(QModelIndex());
        QVERIFY2(status().contains("gone/W0000001.csv"), qPrintable(status()));
    }
};

BRELVANA_TEST(TestCalRepWindow)
#include "tst_calrepwindow.moc"
