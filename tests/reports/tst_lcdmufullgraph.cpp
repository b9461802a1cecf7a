/*
 * Checks a PDF graph box by drawing it and reading the saved page back, so the expectations are
 * drawing operators, text and coordinates, not internal state. A test builds an image and a
 * matching sample series in Recording, optionally patching bytes first, and draw turns that into
 * page content and text runs. The helpers texts and squares then reduce the result to lists that
 * can be compared. The tests share one application object, whose language setting affects the
 * output and is reset after each test.
 */
#include "cmainapp.h"
#include "cv7lcdmu.h"
#include "imagebuilder.h"
#include "pdffixture.h"

#include <cstring>

namespace {

const QDateTime kStart(QDate(2024, 3, 15), QTime(8, 0));

// A recording of n temperature samples at 60 s with the template's stored graph origin.
struct Recording {
    // log keeps a raw pointer to this driver, so a Recording must outlive its drawing and be
    // passed by reference; a copy's log would still point at the original's driver.
    Cv7LcdMu driver;
    loggerStruct log;
    Recording(int n, const std::function<void(ImageBuilder&)>& change = {})
    {
        ImageBuilder b(928);
        b.u8(0, 0xAA).u8(1, 0x12).u8(2, 6).u32(8, 0x01000040u).u32(12, 60).u16(64, quint16(n)).u16(66, 44543);
        b.i16(74, -40).i16(76, 80).i16(78, 2000).i16(80, 2100).i16(82, 2200);
        // The last sample falls n - 1 intervals after the start: 100 samples give 99 * 60 = 5940
        // s, so 09:39. The qMax keeps the end equal to the start when n is 0.
        b.clock(48, kStart).clock(56, kStart.addSecs(qint64(qMax(n - 1, 0)) * 60));
        b.u16(314, 135).u16(318, 312).u16(444, 60).u8(503, 10);
        // The patch runs after the defaults, so its bytes win, and before the copy, so
        // driver.image and the status read from it both see them.
        if (change)
            change(b);
        std::memcpy(&driver.image, b.bytes().constData(), sizeof driver.image);
        log.m_v7LcdMu = &driver;
        log.nbWordPerRec = 1;
        log.status = driver.image.status;
        QList<double> xs, ys;
        for (int i = 0; i < n; ++i) {
            xs << double(kStart.toSecsSinceEpoch() + 60 * i);
            ys << 20.0 + (i % 3);
        }
        log.xData << xs;
        log.yData << ys;
    }
};

struct Drawn {
    QByteArray content;
    QList<pdfreadback::TextRun> runs;
};

// A failed start or save returns a Drawn with no content and no runs, so a check that expects some
// text or operator then fails.
Drawn draw(CMainApp* app, Recording& r, int channel)
{
    CPdf pdf(app);
    Drawn d;
    if (!startDocument(pdf))
        return d;
    pdf.DrawGraphBox_v7LcdMuFull(&r.log, 35, pdf.height - 190, pdf.width - 70, 380, "Description: x", nullptr, 600, 0,
                                 0, channel);
    const QString path = pdfPath("graph");
    if (!pdf.SaveDocument(path))
        return d;
    d.content = pdfreadback::pageContents(path).value(0);
    d.runs = pdfreadback::textRuns(path);
    return d;
}

QList<QByteArray> texts(const Drawn& d)
{
    QList<QByteArray> out;
    for (const auto& r : d.runs)
        out << r.text;
    return out;
}

// The lower-left corners of the bookmark squares.
QList<int> squares(const QByteArray& content)
{
    QList<int> xs;
    int at = 0;
    while ((at = content.indexOf("0.6 0.1 0.6 rg\n", at)) >= 0) {
        // Skips the 15 characters of the colour operator and its newline, leaving at on the x that
        // follows. This also moves the next search past the current match, which lets the loop
        // end.
        at += 15;
        xs << content.mid(at, content.indexOf(' ', at) - at).toInt();
    }
    return xs;
}

}  // namespace

// The recorded graph box of the multi-sensor LCD full report.
class TestLcdMuFullGraph : public QObject
{
    Q_OBJECT
    CMainApp* app = nullptr;

private slots:
    void initTestCase()
    {
        app = new CMainApp;
        app->setting.language = 3;
        app->setting.modeCelsius = true;
    }
    void cleanupTestCase() { delete app; }
    // Runs after each test function and data row, even a failed one, so the language 9 set in
    // dateOrder can't reach later tests.
    void cleanup() { app->setting.language = 3; }

    void geometry()
    {
        Recording r(100);
        const Drawn d = draw(app, r, 0);
        QVERIFY(d.content.contains("135 404 m\n135 92 l\n735 92 l\nS"));
        // Either rectangle is accepted. Both cover the band from y 42 to 67, the second drawn
        // downwards with a negative height.
        QVERIFY(d.content.contains("345 42 422 25 re") || d.content.contains("310 67 447 -25 re"));
        for (const auto& run : d.runs)
            if (run.text == "Time/Date (dd/mm/yy)")
                QCOMPARE(int(run.x), 170);
        Recording h(100, [](ImageBuilder& b) { b.u32(8, 0x04000040u); });
        QVERIFY(draw(app, h, 1).content.contains("135 402 m\n135 92 l\n735 92 l\nS"));
    }

    void axisLabels_data()
    {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<QList<QByteArray>>("labels");
        // Labels must equal a whole text run, sign and leading space included, so "+5" isn't
        // satisfied by "+55".
        QTest::newRow("130 to 190") << 130 << 190 << QList<QByteArray>{"+130", "+135", "140", "145", "190"};
        QTest::newRow("around zero") << -30 << 30 << QList<QByteArray>{"-30", "-5", " 0", "+5", "+30"};
    }
    void axisLabels()
    {
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(QList<QByteArray>, labels);
        // A fixed graph range: the axis is the image's range.
        Recording r(100, [=](ImageBuilder& b) { b.u32(8, 0x01000240u).i16(74, qint16(low)).i16(76, qint16(high)); });
        const QList<QByteArray> t = texts(draw(app, r, 0));
        for (const QByteArray& l : labels)
            QVERIFY2(t.contains(l), l.constData());
    }

    void dateOrder()
    {
        Recording r(100);
        QVERIFY(texts(draw(app, r, 0)).contains("15/03/24"));
        app->setting.language = 9;
        Recording j(100);
        QVERIFY(texts(draw(app, j, 0)).contains("24/03/15"));
    }

    void bookmarks_data()
    {
        QTest::addColumn<int>("samples");
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<QList<int>>("xs");
        QTest::newRow("100 samples, half span") << 100 << QList<int>{10} << QList<int>{193};
        QTest::newRow("600 samples, no half span") << 600 << QList<int>{100} << QList<int>{230};
        // With 100 samples, neighbouring squares stand about 6 apart, the 600 wide axis over 99
        // intervals, starting at 133, 2 left of the axis at 135.
        QTest::newRow("nine give eight") << 100 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}
                                         << QList<int>{133, 139, 145, 151, 157, 163, 169, 175};
        // Index 100 is one past the last sample, 99, so it adds no square.
        QTest::newRow("beyond the series") << 100 << QList<int>{10, 100} << QList<int>{193};
    }
    void bookmarks()
    {
        QFETCH(int, samples);
        QFETCH(QList<int>, indexes);
        QFETCH(QList<int>, xs);
        Recording r(samples, [&](ImageBuilder& b) {
            b.u8(291, quint8(indexes.size()));
            // The count byte keeps the full 9, but only eight two-byte indexes are written, at 292
            // to 307.
            for (int i = 0; i < indexes.size() && i < 8; ++i)
                b.u16(292 + 2 * i, quint16(indexes.at(i)));
        });
        QCOMPARE(squares(draw(app, r, 0).content), xs);
    }

    void emptyRecording()
    {
        Recording r(0, [](ImageBuilder& b) { b.u8(291, 1).u16(292, 0); });
        const Drawn d = draw(app, r, 0);
        QVERIFY(texts(d).contains("Max. #0"));
        QVERIFY(squares(d.content).isEmpty());
        QVERIFY(!d.content.contains("0.61 0.61 0.99 rg"));
        // Fewer words than one record: no whole sample, no bookmarks, no division by zero.
        Recording partial(1, [](ImageBuilder& b) { b.u8(291, 1).u16(292, 0); });
        // Must follow construction, which sets one word per record. One word at two per record
        // makes 1 / 2 = 0 whole samples, although the series holds a point.
        partial.log.nbWordPerRec = 2;
        QVERIFY(squares(draw(app, partial, 0).content).isEmpty());
    }
};

BRELVANA_TEST(TestLcdMuFullGraph)
#include "tst_lcdmufullgraph.moc"
