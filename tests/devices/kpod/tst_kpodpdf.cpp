#include "boxvolume.h"
#include "brelvanatest.h"
#include "ckpod.h"
#include "filebytes.h"
#include "loggerpdfsample.h"
#include "pdfreadback.h"

#include <QDir>
#include <QProcess>

namespace {
// A box template written where the configuration writes it, with the driver's markers.
QString writeTemplate(CkPod* d, bool secondCurve)
{
    LoggerPdfSample s;
    s.box = true;
    s.secondCurve = secondCurve;
    const QString path = testkit::home() + "/temp.pdf";
    if (!s.write(path))
        return QString();
    const QStringList m = s.markers();
    d->markerCurve = m.at(0), d->markerHistBar = m.at(2), d->markerBookmark = m.at(4);
    return path;
}
}  // namespace

// The box logger PDF: its fields located into the image's table, the graph numbers
// of the reports, and the logger's side filling the located fields.
class TestKPodPdf : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        QDir(testkit::volumes()).removeRecursively();
        QDir().mkpath(testkit::volumes());
    }

    void curves_data()
    {
        QTest::addColumn<bool>("second");
        QTest::newRow("two curves") << true;
        QTest::newRow("one curve") << false;
    }
    void curves()
    {
        QFETCH(bool, second);
        CkPod d;
        d.PopulateNewLog();
        const QString path = writeTemplate(&d, second);
        QVERIFY(!path.isEmpty());
        const QByteArray before = readFile(path);
        QCOMPARE(d.SetPdfFileNameAndSize(path), quint32(before.size()));
        QVERIFY(d.LocatePdfField(path));
        const QByteArray after = readFile(path);
        QCOMPARE(after.size(), before.size());
        const kPodPdfStruct& p = d.image.pdf;
        QCOMPARE(after.mid(p.graphStartPos, 7), QByteArray("100 250"));
        if (second) {
            QVERIFY(p.graphStartPos2 > p.graphStartPos && p.graphStartPos2 != 0xFFFF);
            QCOMPARE(after.mid(p.graphStartPos2, 7), QByteArray("100 250"));
        } else {
            QCOMPARE(int(p.graphStartPos2), 0xFFFF);
        }
        QCOMPARE(int(p.graphX), 100);
        QCOMPARE(qint16(quint16(p.graphOriginY)), qint16(250 - 312));
        QCOMPARE(int(p.graphHeight), 312);
        // "Sensor Serial:" has its field, blanked.
        QVERIFY(p.posSensorSerial > 0);
        QCOMPARE(int(p.lenSensorSerial), 16);
        QCOMPARE(after.mid(p.posSensorSerial, 16), QByteArray(16, ' '));
        QVERIFY(before.mid(p.posSensorSerial, 16).startsWith("xx"));
        QCOMPARE(int(p.lenTotalRecords), 6);
        QCOMPARE(int(p.histBarLength), 60);
        QCOMPARE(int(p.lenAlarmColour), 18);
        QCOMPARE(after.mid(p.alarmLinePos[0], p.alarmLineWidth[0]), QByteArray("249"));
        // Preparation stores the size the configuration measured.
        d.PrepareLogger(nullptr);
        QCOMPARE(quint32(d.image.pdfSize), quint32(before.size()));
    }
    void missingLabelFails()
    {
        CkPod d;
        d.PopulateNewLog();
        const QString path = writeTemplate(&d, true);
        QByteArray bytes = readFile(path);
        bytes.replace("Sensor Serial:", "Sensor Sxrial:");
        QVERIFY(writeFile(path, bytes));
        QVERIFY(!d.LocatePdfField(path));
        // A curve marker the template does not hold.
        QVERIFY(!writeTemplate(&d, true).isEmpty());
        d.markerCurve = "1 2 m\n3 4 l\n";
        QVERIFY(!d.LocatePdfField(path));
        QVERIFY(!d.LocatePdfField(testkit::home() + "/none.pdf"));
    }

    void scale()
    {
        CkPod d;
        d.PopulateNewLog();
        d.image.nbRec = 10;
        d.image.intTemp.min = 2000;
        d.image.intTemp.max = 2500;
        d.image.extTemp.min = -500;
        d.image.extTemp.max = 200;
        d.CalculateGraphPdf();
        // -5 to 25 C: a spread of 30 takes steps of 3 around the middle.
        QCOMPARE(d.graphYStep, 3);
        QCOMPARE(d.graphYMin, -9);
        QCOMPARE(d.graphYMax, 27);
        d.image.status |= kPodStatus::FixedGraphRange;
        d.CalculateGraphPdf();
        QCOMPARE(d.graphYMin, -40);
        QCOMPARE(d.graphYMax, 80);
        QCOMPARE(d.graphYStep, 10);
    }
    void histogramAndColumns()
    {
        CkPod d;
        d.PopulateNewLog();
        d.image.nbRec = 4;
        d.graphYMin = 0, d.graphYMax = 12, d.graphYStep = 1;
        d.image.pdf.histBarLength = 60;
        d.image.pdf.graphHeight = 312;
        loggerStruct rec;
        // 0.3 lies in the first half step: not counted.
        rec.yData = {QList<double>{0.3, 2.2, 2.3, 5.0}, QList<double>{6.0, 6.0, 6.0, 6.0}};
        d.CreateHistPdf(&rec);
        QCOMPARE(d.histBins[0], 0);
        QCOMPARE(d.histBins[4], 60);
        QCOMPARE(d.histBins[10], 30);
        QCOMPARE(d.histMaxText, QString("Max. #2"));
        QCOMPARE(d.histRangeText, QString("+2.0/+2.5\\C"));
        // Channel 1 columns read the probe's series.
        QCOMPARE(d.GetDataForGraph(&rec, 10, 1), 6 * 312 / 12);
        QCOMPARE(d.GetDataForGraph(&rec, 10, 0), 30 * 312 / 1200);
        QCOMPARE(d.GetDataForGraph(&rec, 10, 2), 0);
        d.graphYMax = d.graphYMin;
        QCOMPARE(d.GetDataForGraph(&rec, 10, 1), 0);
        QCOMPARE(d.Val2Graph(600), 0);
        d.graphYMax = 12;
        QCOMPARE(d.Val2Graph(600), 156);
    }
    void timeLabels()
    {
        CkPod d;
        const QDateTime start(QDate(2024, 3, 1), QTime(0, 0));
        d.image.recStartRtcc = d.DateTimeControl2Rtcc(start);
        d.image.recStopRtcc = d.DateTimeControl2Rtcc(start.addSecs(12 * 3600));
        QCOMPARE(d.CalculateGraphDateTime(0), start);
        QCOMPARE(d.CalculateGraphDateTime(5), start.addSecs(5 * 3600));
        QCOMPARE(d.CalculateGraphDateTime(12), start.addSecs(12 * 3600));
    }

    void filledByTheLogger()
    {
        QProcess tool;
        tool.start(testkit::builtProgram("loggervolume"),
                   {"make", testkit::volumes(), "--model", "kPod", "--serial", "UG000777", "--temps", "4.5,5.5,6.5",
                    "--ext", "-18.25,-17.5,-16", "--template"});
        QVERIFY(tool.waitForFinished(30000) && tool.exitCode() == 0);
        const QString data = QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
        QCOMPARE(data, testkit::volumes() + "/kPod/UG000777.VTD");
        QString error;
        QVERIFY2(BoxVolume::fillVolume(data, QDateTime(QDate(2024, 3, 20), QTime(9, 15, 0)), &error), qPrintable(error));
        const QString pdf = testkit::volumes() + "/kPod/UG000777.PDF";
        QCOMPARE(pdfreadback::qpdfCheck(pdf), 0);
        const QString text = pdfreadback::text(pdf);
        QVERIFY2(text.contains("Sensor Serial: 0000000100000002"), qPrintable(text));
        QVERIFY(text.contains("Total Records: 3"));
        QVERIFY(text.contains("Maximum Temperature: -16.00"));
        QVERIFY(text.contains("File Created at: 20/03/24 09:15:00"));
        // The application's driver reads the header the template step wrote.
        CkPod d;
        QVERIFY(d.LoadFromLogger(data));
        QVERIFY(d.image.pdf.graphStartPos2 != 0xFFFF);
        QCOMPARE(quint32(d.image.pdfSize), quint32(QFileInfo(pdf).size()));
    }
};
BRELVANA_TEST(TestKPodPdf)
#include "tst_kpodpdf.moc"
