// The recorded graph box of the multi-use full report, drawn alone on a page and read back.
#include "clock.h"
#include "cv7mu.h"
#include "pdffixture.h"

#include <QFile>

namespace {

struct Drawn {
    QList<pdfreadback::TextRun> runs;
    QByteArray content;
};

// The labels left of the value axis (x + 80 with the box at x = 35).
QList<QByteArray> axisLabels(const QList<pdfreadback::TextRun>& runs)
{
    QList<QByteArray> out;
    for (const auto& r : runs)
        if (int(r.x) == 115)
            out << r.text;
    return out;
}

}  // namespace

class TestMuFullGraph : public QObject
{
    Q_OBJECT

    Drawn draw(loggerStruct& log, int channel, const QString& name)
    {
        Drawn out;
        CPdf pdf;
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
};

BRELVANA_TEST(TestMuFullGraph)
#include "tst_mufullgraph.moc"
