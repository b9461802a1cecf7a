#include "calrunwindow.h"
#include "cchamber.h"
#include "certfolder.h"
#include "pdfreadback.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTableWidget>
#include <algorithm>
#include <qcustomplot.h>

// The calibration report from a calibration run laid out by the volume tool, with the
// vendor server a real HTTP server: switching on, the set points in the tables, the
// graph and its cursor, the reference shift, adjustment and certificate, and the
// automatic sequence.
class TestCalRepFlow : public QObject
{
    Q_OBJECT

    TestHttpServer server;
    CalRunWindow w;
    MainWindow* window = nullptr;
    CMainApp* app = nullptr;
    Ui::MainWindow* ui = nullptr;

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
        QVERIFY(w.open(server));
        QString error;
        QVERIFY2(CertFolder::layOut(w.pdfFolder, &error), qPrintable(error));
        window = w.window;
        app = w.app;
        ui = w.ui;
    }
    void cleanup() { w.close(); }

    // Switching on opens the folder; the tables list the three plateaus of the current
    // recording with the logger's error there; the graph shows them.
    void setPointsOfTheRun()
    {
        w.enable(true);
        QCOMPARE(app->loggerList.size(), 3);
        // While the report is on, the tree makes the first recording current.
        QCOMPARE(app->currentLogger, 0);
        const loggerStruct& rec = app->loggerList[app->currentLogger];
        QCOMPARE(rec.strSerial, CalibrationRun::serial(w.run, 0));
        QTableWidget* table = ui->m_tableWidgetCalRepLoggerList;
        QCOMPARE(column(table, 1), (QStringList{"0.000", "20.000", "40.000"}));
        QStringList logger;
        for (double set : w.run.setPoints)
            logger << QString::number(set + w.run.offsetStep + w.run.slope * set, 'f', 3);
        QCOMPARE(column(table, 2), logger);
        QCOMPARE(column(table, 4), (QStringList{"10", "10", "10"}));
        // Logger curve, reference, the second channel's curve (its flag is on, the
        // recording has no humidity, so it is empty), and four graphs per set point.
        QCOMPARE(ui->m_widgetGraphCal->graphCount(), 3 + 3 * 4);
        QCOMPARE(ui->m_widgetGraphCal->graph(2)->dataCount(), 0);
        QCOMPARE(app->calReport->loggerCurveMode, 2);
        // The current recording's calibration file was asked for.
        auto asked = [this](const QString& serial) {
            for (const RecordedRequest& r : server.requests())
                if (r.path == "/Brelvana/calCert/" + serial.toLatin1() + ".ini")
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(asked(rec.strSerial), 30000);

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
        w.enable(true);
        CCalReport* r = app->calReport;
        QVERIFY(r->refStep > 0);
        const int shift = r->refShift;
        // A recording put into the folder is open after the next click.
        const QString added = w.folder + "/CR000009.vtd";
        QVERIFY(QFile::copy(w.folder + "/" + CalibrationRun::serial(w.run, 0) + ".vtd", added));
        QTest::mouseClick(ui->m_pushButtonCalReportRefLeft, Qt::LeftButton);
        QCOMPARE(r->refShift, shift - r->refStep);
        QCOMPARE(app->loggerList.size(), 4);
        QVERIFY(QFile::remove(added));
        QTest::mouseClick(ui->m_pushButtonCalReportRefRight, Qt::LeftButton);
        QCOMPARE(r->refShift, shift);
        QCOMPARE(app->loggerList.size(), 3);
        for (int k = 0; k < 3; ++k)
            window->Timer();
        QCOMPARE(column(ui->m_tableWidgetCalRepLoggerList, 1), (QStringList{"0.000", "20.000", "40.000"}));
    }

    // Adjusting and then the certificate button: certificate and calibration file in
    // the certificate folder.
    void adjustThenCertificate()
    {
        w.enable(true);
        const QString serial = app->loggerList[app->currentLogger].strSerial;
        QVERIFY(ui->m_pushButtonCalRepAdj->isEnabled());
        ui->m_pushButtonCalRepAdj->click();
        QVERIFY(app->loggerList[app->currentLogger].m_calRepAdjust);
        QVERIFY(app->calReport->calArea.first().adjusted);
        // The error column shows what is left after the fit.
        for (const QString& err : column(ui->m_tableWidgetCalRepLoggerList, 3))
            QVERIFY2(qAbs(err.toDouble()) < 0.01, qPrintable(err));
        QVERIFY(ui->m_pushButtonCalRepPdf->isEnabled());
        ui->m_pushButtonCalRepPdf->click();
        QStringList files = QDir(w.pdfFolder).entryList({"CalCert_*", serial + "*"}, QDir::Files, QDir::Name);
        QCOMPARE(files.size(), 3);
        QVERIFY2(files.contains("CalCert_" + serial + "_Latest.pdf") && files.contains(serial + ".ini"),
                 qPrintable(files.join(",")));
        const QString latest = w.pdfFolder + "/CalCert_" + serial + "_Latest.pdf";
        QCOMPARE(pdfreadback::qpdfCheck(latest), 0);
        QVERIFY(pdfreadback::text(latest).contains(serial));
        QSettings ini(w.pdfFolder + "/" + serial + ".ini", QSettings::IniFormat);
        QCOMPARE(ini.value("Settings/sensorId").toString(), serial);
        QCOMPARE(ini.value("Settings/calNbPoint").toInt(), 3);
    }

    // The demo's certificate: no text of it runs over another (the template's title
    // "Temperature" once stood over "Next calibration"), and the tab shows no warning.
    // The same certificate from a template whose last line is put back over the row
    // above it is still written, and the tab says which lines overlap.
    void demoCertificateTextsApart()
    {
        w.enable(true);
        const QString serial = app->loggerList[app->currentLogger].strSerial;
        ui->m_pushButtonCalRepAdj->click();
        ui->m_pushButtonCalRepPdf->click();
        const QString latest = w.pdfFolder + "/CalCert_" + serial + "_Latest.pdf";
        QVERIFY(QFile::exists(latest));
        const QList<pdfreadback::Word> words = pdfreadback::words(latest);
        QStringList texts;
        for (const pdfreadback::Word& word : words)
            texts << word.text;
        for (const char* expected : {"Temperature", "Next", "calibration", "As", "found", "Approved"})
            QVERIFY2(texts.contains(expected), qPrintable(texts.join(' ')));
        QStringList overlaps;
        for (int i = 0; i < words.size(); ++i)
            for (int j = i + 1; j < words.size(); ++j) {
                const pdfreadback::Word& a = words[i];
                const pdfreadback::Word& b = words[j];
                if (std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin) > 0.01 &&
                    std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin) > 0.01)
                    overlaps << QString("\"%1\" and \"%2\"").arg(a.text, b.text);
            }
        QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(", ")));
        QVERIFY(app->calReport->certWarnings.isEmpty());
        QVERIFY(ui->m_labelCalRepCertWarning->isHidden());

        // "Temperature" back 8 points under "Next calibration".
        {
            QSettings ini(w.pdfFolder + "/BrelvanaCalCertPdfTemplate.ini", QSettings::IniFormat);
            ini.setValue("Settings/Line_16", "<57,226,12>Temperature");
        }
        QVERIFY(QFile::remove(latest));
        ui->m_pushButtonCalRepPdf->click();
        QVERIFY(QFile::exists(latest));
        QVERIFY(!ui->m_labelCalRepCertWarning->isHidden());
        const QString warning = ui->m_labelCalRepCertWarning->text();
        QVERIFY2(warning.contains("line 16 \"Temperature\" overlaps line 11 \"Next calibration\""), qPrintable(warning));
        QVERIFY2(w.said(warning), qPrintable(w.messages.join(" | ")));
    }

    // The automatic sequence goes through the three recordings in their order and
    // writes a certificate and a calibration file for each.
    void automaticSequence()
    {
        w.enable(true);
        QTest::mouseClick(ui->m_pushButtonCalRepAuto, Qt::LeftButton);
        CCalReport* r = app->calReport;
        QCOMPARE(r->autoState, 1);
        for (int tick = 0; tick < 200 && r->autoState != 0; ++tick) {
            // The sequence waits at 102 for the server's answer; the test waits for it
            // too instead of counting ticks for it.
            if (r->autoState == 102)
                QTRY_VERIFY(app->serverFlags & ServerFlagCalFileAnswered);
            r->Timer();
            for (int k = 0; k < 3; ++k)
                window->Timer();
            QTest::qWait(20);
        }
        QCOMPARE(r->autoState, 0);
        QVERIFY2(w.said("CalReport Auto: done..."), qPrintable(w.messages.join(" | ")));
        QStringList order;
        for (const QString& m : qAsConst(w.messages))
            if (m.startsWith("Create CalCert Report:"))
                order << m.mid(QString("Create CalCert Report:").size());
        QCOMPARE(order, (QStringList{"CR000001", "CR000002", "CR000003"}));
        for (const QString& serial : order) {
            QVERIFY(QFile::exists(w.pdfFolder + "/CalCert_" + serial + "_Latest.pdf"));
            QVERIFY(QFile::exists(w.pdfFolder + "/" + serial + ".ini"));
        }
    }

    // "Set all Calibration Adjust": every recording is marked, the current one is fitted
    // and its table shows what the fit leaves; selecting another recording fits that one.
    void setAllCalibrationAdjust()
    {
        w.enable(true);
        ui->m_actionSetAllCalibrationAdjust->trigger();
        for (const loggerStruct& rec : qAsConst(app->loggerList))
            QVERIFY(rec.m_calRepAdjust);
        QVERIFY(ui->m_pushButtonCalRepAdj->isChecked());
        QCOMPARE(app->setting.calNbPoint, 3);
        for (const QString& err : column(ui->m_tableWidgetCalRepLoggerList, 3))
            QVERIFY2(qAbs(err.toDouble()) < 0.01, qPrintable(err));

        ui->m_treeWidgetLogger->setCurrentItem(ui->m_treeWidgetLogger->topLevelItem(2));
        QCOMPARE(app->currentLogger, 2);
        QCOMPARE(app->setting.calNbPoint, 3);
        // The third recording's set points, each adjusted.
        const QList<calAreaStruct>& areas = app->calReport->calArea;
        QCOMPARE(areas.size(), 3);
        for (int k = 0; k < 3; ++k) {
            const double set = w.run.setPoints[k];
            QVERIFY(qAbs(areas[k].loggerMean - (set + 3 * w.run.offsetStep + w.run.slope * set)) < 0.001);
            QVERIFY(areas[k].adjusted);
        }
        for (const QString& err : column(ui->m_tableWidgetCalRepLoggerList, 3))
            QVERIFY2(qAbs(err.toDouble()) < 0.01, qPrintable(err));
    }

    // A double-click on either table writes the same CSV of the set points.
    void doubleClicksWriteTheSameCsv()
    {
        w.enable(true);
        app->setting.CalHomePath = w.pdfFolder;
        app->setting.csvSepIndex = 1;
        const QString path = w.pdfFolder + "/" + app->loggerList[app->currentLogger].strSerial + ".csv";
        QTableWidget* table = ui->m_tableWidgetCalRepLoggerList;
        emit table->doubleClicked(table->model()->index(1, 1));
        QFile csv(path);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QByteArray fromTemperature = csv.readAll();
        csv.close();
        const QList<QByteArray> lines = fromTemperature.split('\n');
        QCOMPARE(lines.size(), 5);  // header, three set points, nothing after the last end of line
        QCOMPARE(lines[0], QByteArray("#;Ref;Logger;Error\r"));
        for (int k = 0; k < 3; ++k)
            QVERIFY2(lines[k + 1].startsWith(QByteArray::number(k + 1) + ";" + column(table, 1)[k].toLatin1() + ";"),
                     lines[k + 1].constData());
        QVERIFY(csv.remove());
        // The humidity table of a temperature run has no rows to click on.
        emit ui->m_tableWidgetCalRepLoggerListHum->doubleClicked(QModelIndex());
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QCOMPARE(csv.readAll(), fromTemperature);
    }
};

BRELVANA_TEST(TestCalRepFlow)
#include "tst_calrepflow.moc"
