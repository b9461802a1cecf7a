/*
 * Checks the PDF report a box logger carries, from finding its fields to filling them.
 * LocatePdfField searches a template for labels and curve markers and stores byte positions in
 * image.pdf, which the tests then use to read the file back. The scale, histogram and time label
 * numbers are tested on drivers without any file. The last test runs the loggervolume program
 * twice on one volume, with the driver changing the image in between, and compares the filled PDF
 * with the driver's own numbers.
 */
#include "boxvolume.h"
#include "brelvanatest.h"
#include "ckpod.h"
#include "cpdffieldlocator.h"
#include "filebytes.h"
#include "loggerpdfsample.h"
#include "pdfreadback.h"

#include <QDir>
#include <QRegularExpression>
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
    // Qt Test runs this after each test function and data row, failed ones included, so a volume
    // left by one cannot be seen by the next.
    void cleanup()
    {
        testkit::clearVolumes();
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
        // Read before LocatePdfField, which changes the file in place.
        const QByteArray before = readFile(path);
        QCOMPARE(d.SetPdfFileNameAndSize(path), quint32(before.size()));
        QVERIFY(d.LocatePdfField(path));
        const QByteArray after = readFile(path);
        // Fields are blanked with as many bytes as they had. A change in length would shift the
        // later positions and the offsets a PDF keeps to its own objects.
        QCOMPARE(after.size(), before.size());
        const kPodPdfStruct& p = d.image.pdf;
        QCOMPARE(after.mid(p.graphStartPos, 7), QByteArray("100 250"));
        if (second) {
            QVERIFY(p.graphStartPos2 > p.graphStartPos && p.graphStartPos2 != 0xFFFF);
            QCOMPARE(after.mid(p.graphStartPos2, 7), QByteArray("100 250"));
        } else {
            // 0xFFFF in place of a position says that the template has no second curve.
            QCOMPARE(int(p.graphStartPos2), 0xFFFF);
        }
        QCOMPARE(int(p.graphX), 100);
        // The origin is the curve's first y less the graph height, here -62. The casts compare the
        // low 16 bits, so it makes no difference whether the field reads back as -62 or 65474.
        QCOMPARE(qint16(quint16(p.graphOriginY)), qint16(250 - 312));
        QCOMPARE(int(p.graphHeight), 312);
        // "Sensor Serial:" has its field, blanked.
        QVERIFY(p.posSensorSerial > 0);
        QCOMPARE(int(p.lenSensorSerial), 16);
        QCOMPARE(after.mid(p.posSensorSerial, 16), QByteArray(16, ' '));
        // The placeholder was at this position before, which shows that the blanks come from
        // locating the field and were not there already.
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
        // The replacement has the same length, so the rest of the template stays where it was and
        // the missing label is the one reason to fail.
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
        // The flag overrides the recorded extremes: -40 to 80 is 120 degrees, again twelve steps.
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
        // Twelve steps of 1 degree give 24 bins of half a step. 2.2 and 2.3 share bin 4, from 2.0
        // to 2.5, and 5.0 opens bin 10.
        d.graphYMin = 0, d.graphYMax = 12, d.graphYStep = 1;
        d.image.pdf.histBarLength = 60;
        d.image.pdf.graphHeight = 312;
        loggerStruct rec;
        // 0.3 lies in the first half step: not counted.
        rec.yData = {QList<double>{0.3, 2.2, 2.3, 5.0}, QList<double>{6.0, 6.0, 6.0, 6.0}};
        d.CreateHistPdf(&rec);
        QCOMPARE(d.histBins[0], 0);
        // Bars are scaled to the fullest bin: its two records take the whole length of 60, so one
        // record takes 30.
        QCOMPARE(d.histBins[4], 60);
        QCOMPARE(d.histBins[10], 30);
        QCOMPARE(d.histMaxText, QString("Max. #2"));
        QCOMPARE(d.histRangeText, QString("+2.0/+2.5\\C"));
        // Channel 1 columns read the probe's series.
        QCOMPARE(d.GetDataForGraph(&rec, 10, 1), 6 * 312 / 12);
        // Column 10 still shows the first record. 0.3 is 30 hundredths of the axis's 1200, and 30
        // * 312 / 1200 is cut to 7. A channel that does not exist gives 0.
        QCOMPARE(d.GetDataForGraph(&rec, 10, 0), 30 * 312 / 1200);
        QCOMPARE(d.GetDataForGraph(&rec, 10, 2), 0);
        // An axis without height would mean dividing by zero; both functions return 0 instead.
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
        // The labels split the recording into twelve equal parts, so over 12 hours label 5 falls
        // at 05:00 and label 12 on the stop time itself.
        d.image.recStopRtcc = d.DateTimeControl2Rtcc(start.addSecs(12 * 3600));
        QCOMPARE(d.CalculateGraphDateTime(0), start);
        QCOMPARE(d.CalculateGraphDateTime(5), start.addSecs(5 * 3600));
        QCOMPARE(d.CalculateGraphDateTime(12), start.addSecs(12 * 3600));
    }

    // "make --template" puts the real template, located, on the volume; "fill" plays
    // the firmware: values beside their labels, graph labels, the alarm text and the
    // triggered level's colour, both curves, the histogram bars and the enabled alarm
    // line at their heights.
    void filledByTheLogger()
    {
        QProcess tool;
        tool.start(testkit::builtProgram("loggervolume"),
                   {"make", testkit::volumes(), "--model", "kPod", "--serial", "UG000777", "--temps", "4.5,5.5,6.5",
                    "--ext", "-18.25,-17.5,-16", "--template"});
        QVERIFY(tool.waitForFinished(30000) && tool.exitCode() == 0);
        // The program prints the path of the data file it made, and the rest of the test works
        // from that path.
        const QString data = QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
        QCOMPARE(data, testkit::volumes() + "/kPod/UG000777.VTD");
        const QString pdf = testkit::volumes() + "/kPod/UG000777.PDF";
        const QByteArray before = readFile(pdf);
        QVERIFY(before.contains("(Sensor Serial:)") && !before.contains("xx             018"));
        QVERIFY(pdfreadback::info(pdf).contains(CPdfFieldLocator::producerText().trimmed()));
        CkPod d;
        QVERIFY(d.LoadFromLogger(data));
        QVERIFY(d.image.pdf.graphStartPos2 != 0xFFFF);
        QCOMPARE(quint32(d.image.pdfSize), quint32(before.size()));
        // Level H enabled at 5 C and triggered.
        d.image.intTemp.alarm = quint16(d.image.intTemp.alarm | 0x0002 | 0x0200);
        d.image.intTemp.threshold[1] = 500;
        // The fill run is a separate process that reads the volume, so the alarm set above has to
        // be on disk before it starts.
        QVERIFY(d.Save2Logger(data));

        // A given clock makes the creation time in the report predictable.
        tool.start(testkit::builtProgram("loggervolume"), {"fill", QFileInfo(data).path(), "--clock", "2024-03-20T09:15:00"});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);
        const QByteArray after = readFile(pdf);
        QCOMPARE(after.size(), before.size());
        QCOMPARE(pdfreadback::qpdfCheck(pdf), 0);
        const QString text = pdfreadback::text(pdf);
        // The extremes in the report are the probe's, not the internal sensor's: -16.00 and -18.25
        // come from the values passed as --ext.
        const QList<QPair<QString, QString>> pairs = {{"Sensor Serial:", "0000000100000002"},
                                                      {"Total Records:", "3"},
                                                      {"Maximum Temperature:", "-16.00"},
                                                      {"Minimum Temperature:", "-18.25"},
                                                      {"File Created at:", "20/03/24 09:15:00"},
                                                      {"Started Time:", "15/03/24 14:45:00"}};
        for (const auto& pair : pairs) {
            const QRegularExpression beside(QRegularExpression::escape(pair.first) + "\\s+" +
                                            QRegularExpression::escape(pair.second));
            QVERIFY2(text.contains(beside), qPrintable(pair.first + "\n" + text));
        }
        QVERIFY(text.contains("ALARM"));
        // The stop time: three records a minute apart end two minutes after 14:45.
        QVERIFY(text.contains("14:47:00"));
        QVERIFY2(!text.contains("xx") && !text.contains("GT0") && !text.contains("HMax"), qPrintable(text));
        const kPodPdfStruct& p = d.image.pdf;
        // The colour of the triggered level is padded with spaces to the field's 18 bytes. HH is
        // not triggered and keeps the template's colour.
        QCOMPARE(after.mid(p.posAlarmColour[1], 18), QByteArray("0.9 0 0 rg        "));
        QCOMPARE(after.mid(p.posAlarmColour[0], 18), QByteArray("0.99 0.99 0.991 rg"));
        QCOMPARE(after.mid(p.posALR, 5), QByteArray("ALARM"));
        // Both curves rise inside the plot: the internal sensor's above the probe's.
        const int origin = p.graphOriginY;
        // Each curve point takes 10 bytes, such as "100 250 m" and a newline. Its y is the three
        // characters after the four of the x and a space, so point i has it at start + 4 + 10 * i.
        auto height = [&](int start, int i) { return after.mid(start + 4 + 10 * i, 3).trimmed().toInt(); };
        const int in0 = height(p.graphStartPos, 0), in599 = height(p.graphStartPos, 599);
        const int ex0 = height(p.graphStartPos2, 0), ex599 = height(p.graphStartPos2, 599);
        QVERIFY2(origin <= ex0 && ex0 < ex599 && ex599 < in0 && in0 < in599 && in599 <= origin + 312,
                 qPrintable(QString("%1 %2 %3 %4").arg(in0).arg(in599).arg(ex0).arg(ex599)));
        // The last point's operator is intact, so the 600 heights were written without running
        // over their fields.
        QCOMPARE(after.mid(p.graphStartPos2 + 4 + 10 * 599 + 3, 3), QByteArray(" l\n"));
        // The histogram of the internal sensor: each bar at its length.
        loggerStruct log;
        log.m_kPod = &d;
        d.CopyKPod2Log(&log);
        d.FillData(&log, true);
        // Sets the axis that CreateHistPdf sorts the samples by and that Val2Graph uses further
        // down, so it must run before both.
        d.CalculateGraphPdf();
        d.CreateHistPdf(&log);
        QCOMPARE(after.mid(p.histBarPos, 3), ("-" + QByteArray::number(d.histBins[0])).rightJustified(3, ' '));
        int full = 0;
        for (int k = 0; k < 24; ++k)
            full += d.histBins[k] == 60;
        QVERIFY(full >= 1 && full < 24);
        QCOMPARE(after.count("-60 10 re\n"), full);
        // The number of rectangles is unchanged: bars are overwritten in place, never added.
        QCOMPARE(after.count(" 10 re\n"), before.count(" 10 re\n"));
        // The H line at its threshold; the others stay under the flat curve.
        QCOMPARE(after.mid(p.alarmLinePos[1], 3), QByteArray::number(origin + d.Val2Graph(500)));
        QCOMPARE(after.mid(p.alarmLinePos[0], 3), QByteArray("403"));
    }
};
BRELVANA_TEST(TestKPodPdf)
#include "tst_kpodpdf.moc"
