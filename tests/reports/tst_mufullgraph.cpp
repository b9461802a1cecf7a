// The recorded graph box of the multi-use full report, drawn alone on a page and read back.
#include "clock.h"
#include "cmainapp.h"
#include "cv7mu.h"
#include "pdffixture.h"

#include <QFile>

namespace {

const QDateTime kStart(QDate(2024, 3, 15), QTime(8, 0));

// A recording of `samples` samples per channel at 60 s (every value `value`), with the
// graph origin and mark size a configuration stores in the image.
struct Recording {
    Cv7Mu driver;
    loggerStruct log;
    Recording(CMainApp* app, int samples, int words, double value = 20.0) : driver(app)
    {
        driver.PopulateNewLog("v7Mu");
        v7MuImage& im = driver.image;
        im.nbRec = quint16(samples * words);
        im.pdf.graphX = 135;
        im.pdf.graphHeight = 312;
        im.pdf.histBarLength = 60;
        im.pdf2.graphX = 135;
        im.pdf2.graphHeight = 312;
        byte(545) = 10;
        byte(747) = 10;
        log.loggerType = 16;
        log.m_v7Mu = &driver;
        log.nbWordPerRec = quint32(words);
        QList<double> xs, ys;
        for (int i = 0; i < samples; ++i) {
            xs << double(kStart.toSecsSinceEpoch() + 60 * i);
            ys << value;
        }
        for (int c = 0; c < words; ++c) {
            log.xData << xs;
            log.yData << ys;
        }
    }
    uchar& byte(int offset) { return reinterpret_cast<uchar*>(&driver.image)[offset]; }
    void setBookmarks(const QList<int>& indexes)
    {
        driver.image.bookmarkCount = quint8(indexes.size());
        for (int i = 0; i < indexes.size() && i < 8; ++i)
            driver.image.bookmarks[i] = quint16(indexes.at(i));
    }
};

// The lower-left corners of the bookmark squares.
QList<QPoint> squares(const QByteArray& content)
{
    QList<QPoint> out;
    const QRegularExpression mark("0\\.6 0\\.1 0\\.6 rg\n(-?\\d+) (-?\\d+) -?\\d+ -?\\d+ re");
    auto it = mark.globalMatch(QString::fromLatin1(content));
    while (it.hasNext()) {
        const auto m = it.next();
        out << QPoint(m.captured(1).toInt(), m.captured(2).toInt());
    }
    return out;
}

// The height the curve's first polyline starts at.
int curveStart(const QByteArray& content)
{
    const auto m = QRegularExpression("\\n135 (\\d+) m\n136 ").match(QString::fromLatin1(content));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

struct Drawn {
    QList<pdfreadback::TextRun> runs;
    QByteArray content;
};

// The labels left of the value axis (x + 80 with the box at x = 35).
QList<QByteArray> axisLabels(const QList<pdfreadback::TextRun>& runs)
{
    QList<QByteArray> out;
    // A wide label ("+100") ends before its tick, up to four points left of the others.
    for (const auto& r : runs)
        if (r.x > 110.5 && r.x < 115.5)
            out << r.text;
    return out;
}

}  // namespace

class TestMuFullGraph : public QObject
{
    Q_OBJECT
    CMainApp* app = nullptr;

    Drawn draw(loggerStruct& log, int channel, const QString& name, CMainApp* with = nullptr)
    {
        Drawn out;
        CPdf pdf(with);
        if (!startDocument(pdf))
            return out;
        pdf.AddPage();
        pdf.DrawGraphBox_v7MuFull(&log, 35, 422, 722, 380, "Description: x", nullptr, 600, 0, 0, channel);
        const QString path = pdfPath(name);
        if (!pdf.SaveDocument(path))
            return out;
        out.runs = pdfreadback::textRuns(path);
        out.content = pdfreadback::pageContents(path).value(0);
        return out;
    }

private slots:
    void initTestCase()
    {
        app = new CMainApp;
        app->setting.language = 3;
    }
    void cleanupTestCase() { delete app; }
    void init()
    {
        app->setting.modeCelsius = true;
        app->setting.logPdfAlarmWidthHH = app->setting.logPdfAlarmWidthH = 1;
        app->setting.logPdfAlarmWidthL = app->setting.logPdfAlarmWidthLL = 1;
    }

    // Without records the scale is the channel's range: signs by the temperature rule.
    void temperatureLabels_data()
    {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<QList<QByteArray>>("present");
        QTest::addColumn<QList<QByteArray>>("absent");
        QTest::newRow("from -10 by 5") << -10 << 50 << QList<QByteArray>{"-10", "-5", " 0", "+5", "+10", "+50"}
                                       << QList<QByteArray>{"+0", "+-5"};
        QTest::newRow("100 without sign") << 40 << 160 << QList<QByteArray>{"+40", "+90", "100", "160"}
                                          << QList<QByteArray>{"+100"};
    }
    void temperatureLabels()
    {
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(QList<QByteArray>, present);
        QFETCH(QList<QByteArray>, absent);
        Cv7Mu d;
        d.PopulateNewLog("v7Mu");
        d.image.nbRec = 0;
        d.image.intTemp.rangeLow = qint16(low);
        d.image.intTemp.rangeHigh = qint16(high);
        loggerStruct log;
        log.loggerType = 16;
        log.m_v7Mu = &d;
        const Drawn g = draw(log, 0, "labels");
        const QList<QByteArray> labels = axisLabels(g.runs);
        for (const QByteArray& l : present)
            QVERIFY2(labels.contains(l), l.constData());
        for (const QByteArray& l : absent)
            QVERIFY2(!labels.contains(l), l.constData());
        // No records: no curve, no histogram bars.
        QVERIFY(!g.content.contains("0.61 0.61 0.99 rg"));
    }

    // The second channel of a logger recording neither humidity nor an ambient temperature.
    void secondChannelWithoutLabels()
    {
        Cv7Mu d;
        d.PopulateNewLog("v7Mu");
        d.image.status = 0x01000000;
        d.image.nbRec = 0;
        loggerStruct log;
        log.loggerType = 16;
        log.m_v7Mu = &d;
        const Drawn g = draw(log, 1, "neither");
        QVERIFY(axisLabels(g.runs).isEmpty());
        QVERIFY(!g.content.isEmpty());
    }

    // A humidity scale of 0 to 100 in steps of 10: every label signed, 100 too.
    void humidityLabels()
    {
        Recording r(app, 50, 2, 40.0);
        r.driver.image.status = r.driver.image.status | v7MuStatus::HumChannel;
        r.driver.image.intHum.rangeLow = 0;
        r.driver.image.intHum.rangeHigh = 100;
        r.driver.pdfRangeManual[1] = true;
        r.driver.pdfRangeMin[1] = 0;
        r.driver.pdfRangeMax[1] = 100;
        const QList<QByteArray> labels = axisLabels(draw(r.log, 1, "humidity", app).runs);
        QCOMPARE(labels, (QList<QByteArray>{"+0", "+10", "+20", "+30", "+40", "+50", "+60", "+70", "+80", "+90",
                                            "+100"}));
    }

    // In degrees F a level is drawn when the F value of its whole-degree (truncated)
    // threshold lies on the scale, at the threshold's height on the F scale. The scale
    // of -10 to 40 C reads 14 to 110 F (92 is the graph base).
    void fahrenheitAlarmLines_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("hundredths");
        QTest::addColumn<int>("y");  // -1: no line
        QTest::newRow("43.5 C: 43 C is 109 F, on the scale") << 0 << 4350 << 92 + 308;
        QTest::newRow("44 C: 111 F, above the scale") << 1 << 4400 << -1;
        QTest::newRow("-3 C: 27 F") << 2 << -300 << 92 + 42;
        QTest::newRow("-10.5 C: -10 C is 14 F, the minimum") << 3 << -1050 << 92;
        QTest::newRow("-11 C: 13 F, below the scale") << 3 << -1100 << -1;
    }
    void fahrenheitAlarmLines()
    {
        QFETCH(int, level);
        QFETCH(int, hundredths);
        QFETCH(int, y);
        app->setting.modeCelsius = false;
        Recording r(app, 50, 1, 60.0);
        r.driver.image.intTemp.alarm = quint16(1u << level);
        r.driver.image.intTemp.threshold[level] = qint16(hundredths);
        r.driver.pdfRangeManual[0] = true;
        r.driver.pdfRangeMin[0] = -10;
        r.driver.pdfRangeMax[0] = 40;
        const QByteArray content = draw(r.log, 0, "fahrenheit", app).content;
        // Alarm lines are the only full-width lines of width 1 drawn from the axis.
        const QRegularExpression line("1 w\n[^\n]* RG\n135 (\\d+) m\n735 \\1 l\nS");
        const auto m = line.match(QString::fromLatin1(content));
        if (y < 0) {
            QVERIFY2(!m.hasMatch(), qPrintable(m.captured(0)));
        } else {
            QVERIFY(m.hasMatch());
            QCOMPARE(m.captured(1).toInt(), y);
        }
    }

    // Marks: the column of the sample, moved right by half a sample's span under 600
    // samples, the first eight only, at the recorded origin less half the mark size.
    void bookmarks_data()
    {
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<QList<int>>("xs");
        QTest::newRow("50 samples: half span 6") << 50 << 1 << 0 << QList<int>{10} << QList<int>{135 + 120 + 6 - 5};
        QTest::newRow("two words per record: 50 samples") << 50 << 2 << 0 << QList<int>{10}
                                                           << QList<int>{135 + 120 + 6 - 5};
        QTest::newRow("599 samples: no half span") << 599 << 1 << 0 << QList<int>{10} << QList<int>{135 + 10 - 5};
        QTest::newRow("600 samples: no half span") << 600 << 1 << 0 << QList<int>{100}
                                                   << QList<int>{135 + 100 - 5};
        QTest::newRow("nine give eight") << 100 << 1 << 0 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}
                                         << QList<int>{133, 139, 145, 151, 157, 163, 169, 175};
        QTest::newRow("beyond the series, still marked") << 100 << 1 << 0 << QList<int>{10, 100}
                                                         << QList<int>{193, 733};
        QTest::newRow("second page: its origin and mark size") << 50 << 2 << 1 << QList<int>{10}
                                                               << QList<int>{140 + 120 + 6 - 3};
    }
    void bookmarks()
    {
        QFETCH(int, samples);
        QFETCH(int, words);
        QFETCH(int, channel);
        QFETCH(QList<int>, indexes);
        QFETCH(QList<int>, xs);
        Recording r(app, samples, words);
        if (channel == 1) {
            r.driver.image.status = r.driver.image.status | v7MuStatus::HumChannel;
            r.driver.image.pdf2.graphX = 140;
            r.byte(747) = 6;
        }
        r.setBookmarks(indexes);
        QList<int> drawn;
        for (const QPoint& p : squares(draw(r.log, channel, "bookmarks", app).content))
            drawn << p.x();
        QCOMPARE(drawn, xs);
    }

    // A mark sits on the curve: its middle at the curve's height, in either unit.
    void bookmarkOnTheCurve_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("value");
        QTest::newRow("20 C") << true << 20.0;
        QTest::newRow("68 F") << false << 68.0;
    }
    void bookmarkOnTheCurve()
    {
        QFETCH(bool, celsius);
        QFETCH(double, value);
        app->setting.modeCelsius = celsius;
        Recording r(app, 50, 1, value);
        r.setBookmarks({10});
        r.driver.pdfRangeManual[0] = true;
        r.driver.pdfRangeMin[0] = 0;
        r.driver.pdfRangeMax[0] = 40;
        const QByteArray content = draw(r.log, 0, "oncurve", app).content;
        const int curve = curveStart(content);
        QVERIFY(curve > 92 && curve < 404);
        const QList<QPoint> marks = squares(content);
        QCOMPARE(marks.size(), 1);
        QCOMPARE(marks.at(0).y() + 5, curve);
    }
};

BRELVANA_TEST(TestMuFullGraph)
#include "tst_mufullgraph.moc"
