// The curves of the report graphs stay inside their plots: the axis holds every value
// drawn, the labels name the heights the values are drawn at, and whatever the axis,
// the curves are clipped to the plot. Read back from the page content (the drawn
// paths) and from the page rendered by pdftoppm.
#include "fullreportfixture.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace {

// Curve colours found nowhere else on a page.
const QColor kCurve(0, 255, 0);
const QColor kCurve2(255, 128, 0);

struct Clipped {
    QRectF clip;
    QList<QPointF> points;  // every point of the paths drawn inside the clip
};

// Every "q, x y w h re, W, n ... Q" block of a page with the points of its paths.
QList<Clipped> clippedPaths(const QByteArray& content)
{
    QList<Clipped> out;
    const QList<QByteArray> lines = content.split('\n');
    int depth = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QList<QByteArray> t = lines.at(i).simplified().split(' ');
        const QByteArray op = t.last();
        if (op == "q") {
            const QList<QByteArray> r = lines.value(i + 1).simplified().split(' ');
            if (depth == 0 && r.size() == 5 && r.last() == "re" && lines.value(i + 2).trimmed() == "W" &&
                lines.value(i + 3).trimmed() == "n") {
                Clipped c;
                c.clip = QRectF(r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble()).normalized();
                out << c;
                i += 3;
                depth = 1;
                continue;
            }
            if (depth > 0)
                ++depth;
        } else if (op == "Q" && depth > 0) {
            --depth;
        } else if (depth > 0 && (op == "m" || op == "l") && t.size() == 3) {
            out.last().points << QPointF(t[0].toDouble(), t[1].toDouble());
        }
    }
    return out;
}

// The plot as its axes draw it: "x top m", "x base l", "right base l".
QRectF plotFromAxes(const QByteArray& content)
{
    const QList<QByteArray> lines = content.split('\n');
    for (int i = 0; i + 2 < lines.size(); ++i) {
        const QList<QByteArray> a = lines.at(i).simplified().split(' ');
        const QList<QByteArray> b = lines.at(i + 1).simplified().split(' ');
        const QList<QByteArray> c = lines.at(i + 2).simplified().split(' ');
        if (a.size() != 3 || b.size() != 3 || c.size() != 3 || a[2] != "m" || b[2] != "l" || c[2] != "l")
            continue;
        const double x = a[0].toDouble(), top = a[1].toDouble(), base = b[1].toDouble(), right = c[0].toDouble();
        if (b[0].toDouble() == x && c[1].toDouble() == base && top > base + 200 && right > x + 500)
            return QRectF(x, base, right - x, top - base);
    }
    return QRectF();
}

// The smallest rectangle drawn on the page ("x y w h re") around the plot: the graph's box.
QRectF boxAround(const QByteArray& content, const QRectF& plot)
{
    QRectF box;
    for (const QByteArray& line : content.split('\n')) {
        const QList<QByteArray> t = line.simplified().split(' ');
        if (t.size() != 5 || t[4] != "re")
            continue;
        const QRectF r = QRectF(t[0].toDouble(), t[1].toDouble(), t[2].toDouble(), t[3].toDouble()).normalized();
        if (r.contains(plot) && r != plot && (box.isNull() || r.width() * r.height() < box.width() * box.height()))
            box = r;
    }
    return box;
}

// Short level strokes drawn outside every clip, as the legend lines of a box title
// (the box report's "Internal:" and "External:"): a rectangle around each.
QList<QRectF> legendStrokes(const QByteArray& content)
{
    QList<QRectF> out;
    const QList<QByteArray> lines = content.split('\n');
    int depth = 0;
    for (int i = 0; i + 2 < lines.size(); ++i) {
        const QByteArray op = lines.at(i).simplified().split(' ').last();
        if (op == "q")
            ++depth;
        else if (op == "Q")
            depth = std::max(0, depth - 1);
        const QList<QByteArray> a = lines.at(i).simplified().split(' ');
        const QList<QByteArray> b = lines.at(i + 1).simplified().split(' ');
        if (depth > 0 || a.size() != 3 || b.size() != 3 || a[2] != "m" || b[2] != "l" ||
            lines.at(i + 2).trimmed() != "S")
            continue;
        const double x0 = a[0].toDouble(), y = a[1].toDouble(), x1 = b[0].toDouble();
        if (b[1].toDouble() == y && qAbs(x1 - x0) <= 40)
            out << QRectF(QPointF(std::min(x0, x1) - 2, y - 4), QPointF(std::max(x0, x1) + 2, y + 4));
    }
    return out;
}

QImage render(const QString& path, int page, int dpi)
{
    const QString out = testkit::home() + QStringLiteral("/render-%1").arg(page);
    int code = -1;
    pdfreadback::run("pdftoppm", {"-png", "-r", QString::number(dpi), "-f", QString::number(page), "-l",
                                  QString::number(page), "-singlefile", path, out},
                     &code);
    return code == 0 ? QImage(out + ".png") : QImage();
}

bool near(QRgb p, const QColor& c)
{
    return qAbs(qRed(p) - c.red()) < 40 && qAbs(qGreen(p) - c.green()) < 40 && qAbs(qBlue(p) - c.blue()) < 40;
}

// Pixels of the curve colours in the graph's box but outside its plot (page points, y
// up), 1 pixel spared, and outside the legend strokes.
QStringList curvePixelsOutside(const QImage& image, const QRectF& box, const QRectF& plot, double scale,
                               const QList<QRectF>& legends = {})
{
    QStringList out;
    const double left = plot.left() * scale - 1, right = plot.right() * scale + 1;
    const double top = image.height() - plot.bottom() * scale - 1, bottom = image.height() - plot.top() * scale + 1;
    const int x0 = int(box.left() * scale), x1 = int(box.right() * scale);
    const int y0 = int(image.height() - box.bottom() * scale), y1 = int(image.height() - box.top() * scale);
    for (int y = std::max(0, y0); y < std::min(image.height(), y1 + 1); ++y)
        for (int x = std::max(0, x0); x < std::min(image.width(), x1 + 1); ++x) {
            const QRgb p = image.pixel(x, y);
            if (!(near(p, kCurve) || near(p, kCurve2)) || (x >= left && x <= right && y >= top && y <= bottom))
                continue;
            const QPointF at(x / scale, (image.height() - y) / scale);
            if (std::none_of(legends.begin(), legends.end(), [&](const QRectF& r) { return r.contains(at); }))
                out << QStringLiteral("(%1, %2)").arg(at.x()).arg(at.y());
        }
    return out;
}

// Points outside rect.
QStringList pointsOutside(const Clipped& c)
{
    QStringList out;
    for (const QPointF& p : c.points)
        if (p.x() < c.clip.left() || p.x() > c.clip.right() || p.y() < c.clip.top() || p.y() > c.clip.bottom())
            out << QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
    return out;
}

// The value-axis labels of a page: the numbers shown at x, or up to four points left
// of it where a wide one ("+100") ends before its tick.
QList<int> axisLabels(const QList<TextRun>& runs, int page, double x)
{
    QList<int> labels;
    for (const TextRun& r : runs) {
        bool number = false;
        const int v = r.text.trimmed().toInt(&number);
        if (r.page == page && number && r.x > x - 4.5 && r.x < x + 0.5)
            labels << v;
    }
    return labels;
}

QVector<double> wave(int n, double mid, double amplitude, double phase = 0)
{
    QVector<double> v;
    for (int i = 0; i < n; ++i)
        v << mid + amplitude * std::cos(phase + i * M_PI / (n / 2.0));
    return v;
}

QVector<double> flat(int n, double v) { return QVector<double>(n, v); }

struct Logger {
    QVector<double> temperatures, humidities;
};

}  // namespace

Q_DECLARE_METATYPE(QList<Logger>)

class TestGraphCurves : public QObject
{
    Q_OBJECT

private slots:
    void init() { Clock::pin(QDateTime(QDate(2024, 3, 20), QTime(9, 30))); }
    void cleanup() { Clock::unpin(); }

    // The multi-logger report of two loggers: on each channel page the band lies inside
    // the plot, the axis labels hold the lowest and highest value, the highest value is
    // drawn at the height its label names, and the title band above the plot is whole.
    void multiLoggerBandInsidePlot_data()
    {
        QTest::addColumn<QList<Logger>>("loggers");
        QTest::addColumn<bool>("celsius");
        // The demo's two loggers: humidity 45 to 65 %RH, which once took an axis of 44 to 64.
        QTest::newRow("humidity reaching 65") << QList<Logger>{{wave(96, 5, 3), wave(96, 55, 10)},
                                                               {wave(96, 6.5, 3, 0.3), wave(96, 55, 10, 0.3)}}
                                              << true;
        QTest::newRow("humidity reaching 100") << QList<Logger>{{wave(60, 20, 2), wave(60, 80, 20)},
                                                                {wave(60, 21, 2), wave(60, 70, 10)}}
                                               << true;
        QTest::newRow("temperature reaching 25 from 1") << QList<Logger>{{wave(60, 13, 12), wave(60, 50, 5)},
                                                                        {wave(60, 12, 10), wave(60, 50, 4)}}
                                                        << true;
        QTest::newRow("values on round ticks") << QList<Logger>{{flat(30, 20.0) << 30.0, flat(31, 40.0) << 60.0},
                                                                {flat(31, 24.0), flat(31, 50.0)}}
                                               << true;
        QTest::newRow("values on both axis ends") << QList<Logger>{{wave(60, 26, 12), wave(60, 56, 10)},
                                                                   {flat(60, 26), flat(60, 56)}}
                                                  << true;
        // -24.50 to -1.00: centred on -12 the axis would start at -24.
        QTest::newRow("negative temperatures") << QList<Logger>{{wave(60, -12.75, 11.75), wave(60, 5, 4.5)},
                                                                {wave(60, -13, 10), wave(60, 6, 3)}}
                                               << true;
        QTest::newRow("flat line") << QList<Logger>{{flat(40, 20.0), flat(40, 50.0)}, {flat(40, 20.0), flat(40, 50.0)}}
                                   << true;
        // 19.50 to 25.90 C, 67.1 to 78.62 F: bounds truncated to 66 and 78 once made an axis of 66 to 78.
        QTest::newRow("Fahrenheit just under a whole degree")
            << QList<Logger>{{wave(60, 22.7, 3.2), wave(60, 50, 5)}, {wave(60, 22, 2), wave(60, 50, 5)}} << false;
        QTest::newRow("a far warmer second logger") << QList<Logger>{{wave(60, 5, 1), wave(60, 40, 2)},
                                                                     {wave(60, 31, 1), wave(60, 91, 4)}}
                                                    << true;
    }
    void multiLoggerBandInsidePlot()
    {
        QFETCH(QList<Logger>, loggers);
        QFETCH(bool, celsius);
        TableFixture f;
        f.app.setting.pdfstatus = 0;
        f.app.setting.modeCelsius = celsius;
        f.app.setting.curveLogPdfColor = kCurve;
        f.app.setting.curveLog2PdfColor = kCurve2;
        QList<int> selection;
        for (int i = 0; i < loggers.size(); ++i) {
            LoggerVolume::Params p = TableFixture::recording("v7LcdMuH", loggers[i].temperatures,
                                                             kStart.addSecs(120 * i), QStringLiteral("D000000%1").arg(i + 1));
            p.humidities = loggers[i].humidities;
            p.interval = 900;
            selection << f.add(p);
            QVERIFY(selection.last() >= 0);
        }
        Report r;
        r.path = pdfPath("multi");
        r.ok = CPdf(&f.app).Create_v7LcdMuFullMultiPdf(nullptr, &selection, &f.app.loggerList, r.path);
        r = readBack(r, 0);
        QVERIFY(r.ok);
        QCOMPARE(r.pages, 3);
        const QList<pdfreadback::Word> words = pdfreadback::words(r.path);

        for (int channel = 0; channel < 2; ++channel) {
            const int page = channel + 1;
            const QByteArray& content = r.contents.value(channel);
            // The series as the report draws them (display unit).
            double lowest = 1e9, highest = -1e9;
            for (int index : selection)
                for (double v : f.app.loggerList[index].yData.at(channel)) {
                    lowest = std::min(lowest, v);
                    highest = std::max(highest, v);
                }

            const QRectF plot = plotFromAxes(content);
            QCOMPARE(plot, QRectF(85, 92, 650, channel == 0 ? 362 : 360));
            const QList<Clipped> clipped = clippedPaths(content);
            QCOMPARE(clipped.size(), 1);
            QCOMPARE(clipped.first().clip, plot);
            QVERIFY(!clipped.first().points.isEmpty());
            const QStringList outside = pointsOutside(clipped.first());
            QVERIFY2(outside.isEmpty(), qPrintable(QString("page %1: %2").arg(page).arg(outside.mid(0, 5).join(' '))));

            // Thirteen or eleven labels, from the axis minimum up in equal steps, around every value.
            const QList<int> labels = axisLabels(r.runs, page, channel == 0 ? 61 : 65);
            QCOMPARE(labels.size(), channel == 0 ? 13 : 11);
            const int step = labels[1] - labels[0];
            QVERIFY(step > 0);
            for (int i = 1; i < labels.size(); ++i)
                QCOMPARE(labels[i] - labels[i - 1], step);
            QVERIFY2(labels.first() <= lowest && highest <= labels.last(),
                     qPrintable(QString("page %1: axis %2..%3, values %4..%5")
                                    .arg(page).arg(labels.first()).arg(labels.last()).arg(lowest).arg(highest)));
            // The highest value at its height on the labels' scale (30 or 36 points a step).
            double top = 0;
            for (const QPointF& p : clipped.first().points)
                top = std::max(top, p.y());
            const double expected = 92 + 360 * (highest - labels.first()) / (labels.last() - labels.first());
            QVERIFY2(qAbs(top - expected) <= 1.5, qPrintable(QString("page %1: top %2, %3 expected").arg(page).arg(top).arg(expected)));

            // The grey title band of the graph box: its words whole, no curve over them.
            QStringList title;
            double bandTop = 612, bandBottom = 0;
            for (const pdfreadback::Word& w : words)
                if (w.page == page && w.yMin > 612 - 472 - 1 && w.yMax < 612 - 452) {
                    title << w.text;
                    bandTop = std::min(bandTop, w.yMin);
                    bandBottom = std::max(bandBottom, w.yMax);
                }
            QCOMPARE(title.join(' '), QString("This report was generated using the following raw dataset:multi.csv"));
            const QImage image = render(r.path, page, 144);
            QVERIFY(!image.isNull());
            QStringList over;
            for (int y = int(bandTop * 2) - 2; y <= int(bandBottom * 2) + 2; ++y)
                for (int x = 35 * 2; x < 757 * 2; ++x)
                    if (near(image.pixel(x, y), kCurve) || near(image.pixel(x, y), kCurve2))
                        over << QString("(%1, %2)").arg(x / 2.0).arg(y / 2.0);
            QVERIFY2(over.isEmpty(), qPrintable(QString("page %1, curve over the title at %2").arg(page).arg(over.mid(0, 5).join(' '))));
            QStringList stray = curvePixelsOutside(image, boxAround(content, plot), plot, 2);
            QVERIFY2(stray.isEmpty(), qPrintable(QString("page %1: %2").arg(page).arg(stray.mid(0, 5).join(' '))));
        }
    }

    // The full report of one logger, of every model, on the axis its driver lays around
    // the recording: every curve point lies in the plot without the clip's help, the
    // labels hold the lowest and the highest value, and the highest is drawn at the
    // height its label names. Values at the very top and bottom of the axis, below 0,
    // humidity at 0 and 100 %RH, and in Fahrenheit.
    void singleLoggerCurvesInsidePlot_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QVector<double>>("temperatures");
        QTest::addColumn<QVector<double>>("humidities");
        QTest::addColumn<bool>("celsius");
        struct Case {
            const char* name;
            QVector<double> temperatures, humidities;
            bool celsius;
        };
        // -30.50 to -18.20: a top bound rounded down to -19 once left -18.20 above the axis.
        const QList<Case> cases = {
            {"below 0, top between whole degrees", wave(120, -24.35, 6.15), wave(120, 45, 10), true},
            {"below 0 up to -0.50", wave(120, -12.5, 12), wave(120, 30, 30), true},
            {"on both ends of the axis", wave(120, 23, 6), wave(120, 50, 10), true},
            {"humidity 0 to 100", wave(120, 20, 5), wave(120, 50, 50), true},
            {"humidity 45 to 65", wave(120, 5, 3), wave(120, 55, 10), true},
            {"flat", flat(120, 21.5), flat(120, 65.0), true},
            {"Fahrenheit, 19.50 to 25.90", wave(120, 22.7, 3.2), wave(120, 50, 5), false},
            {"Fahrenheit, below 0", wave(120, -20, 8.5), wave(120, 50, 5), false},
        };
        for (const char* model : {"v7LcdMuH", "v7MuH", "v7Lcd", "kPod"})
            for (const Case& c : cases)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(model, c.name)))
                    << QString(model) << c.temperatures << c.humidities << c.celsius;
    }
    void singleLoggerCurvesInsidePlot()
    {
        QFETCH(QString, model);
        QFETCH(QVector<double>, temperatures);
        QFETCH(QVector<double>, humidities);
        QFETCH(bool, celsius);
        TableFixture f;
        f.app.setting.pdfstatus = 0;
        f.app.setting.modeCelsius = celsius;
        f.app.setting.curveLogPdfColor = kCurve;
        f.app.setting.curveLog2PdfColor = kCurve2;
        const QString path = pdfPath(model);
        bool ok = false;
        int index = -1;
        // The series each page draws, as yData channels.
        QList<QList<int>> drawn;
        if (model == "v7LcdMuH") {
            LoggerVolume::Params p = TableFixture::recording(model, temperatures, kStart, "H1234567");
            p.humidities = humidities;
            index = f.add(p);
            QVERIFY(index >= 0);
            tableListStruct rows = tableRows(f, index);
            ok = CPdf(&f.app).Create_v7LcdMuFullPdf(&f.app.loggerList[index], &rows, path);
            drawn = {{0}, {1}};
        } else if (model == "v7MuH") {
            LoggerVolume::Params p = TableFixture::recording(model, temperatures, kStart, "M1234567");
            p.humidities = humidities;
            p.hardware = 5;
            index = f.addMultiUse(p);
            QVERIFY(index >= 0);
            tableListStruct rows = tableRows(f, index);
            ok = CPdf(&f.app).Create_v7MuFullPdf(&f.app.loggerList[index], &rows, path);
            drawn = {{0}, {1}};
        } else if (model == "v7Lcd") {
            LoggerVolume::Params p = TableFixture::recording(model, temperatures, kStart, "L1234567");
            p.capacityWords = 20216;
            index = f.addSingleSensor(p, {}, true);
            QVERIFY(index >= 0);
            tableListStruct rows = tableRows(f, index);
            ok = CPdf(&f.app).Create_v7LcdFullPdf(&f.app.loggerList[index], rows.rows, path);
            drawn = {{0}};
        } else {
            // The probe follows the internal channel, 3 degrees under it.
            BoxVolume::Params box;
            box.serial = "UG9A0001";
            box.start = kStart;
            box.internal = temperatures;
            for (double t : temperatures)
                box.external << t - 3;
            index = f.addBox(box);
            QVERIFY(index >= 0);
            tableListStruct rows = tableRows(f, index);
            ok = CPdf(&f.app).Create_kPodPdfFull(&f.app.loggerList[index], rows.rows, rows.rowsExt, path);
            drawn = {{0, 1}};
        }
        QVERIFY(ok);
        const loggerStruct& recording = f.app.loggerList[index];
        const QList<QByteArray> contents = pdfreadback::pageContents(path);
        const QList<TextRun> runs = pdfreadback::textRuns(path);
        for (int page = 1; page <= drawn.size(); ++page) {
            const QByteArray& content = contents.value(page - 1);
            double lowest = 1e9, highest = -1e9;
            for (int channel : drawn.at(page - 1)) {
                QVERIFY(channel < recording.yData.size());
                for (double v : recording.yData.at(channel)) {
                    lowest = std::min(lowest, v);
                    highest = std::max(highest, v);
                }
            }
            const QRectF plot = plotFromAxes(content);
            QVERIFY2(plot.isValid(), qPrintable(QString("page %1 has no plot").arg(page)));
            const QList<Clipped> clipped = clippedPaths(content);
            QCOMPARE(clipped.size(), 1);
            QVERIFY(!clipped.first().points.isEmpty());
            // Inside without the clip: the axis holds every value.
            const QStringList outside = pointsOutside(clipped.first());
            QVERIFY2(outside.isEmpty(), qPrintable(QString("page %1, values %2..%3, clip %4 %5 %6 %7: %8")
                                                       .arg(page).arg(lowest).arg(highest)
                                                       .arg(clipped.first().clip.left()).arg(clipped.first().clip.top())
                                                       .arg(clipped.first().clip.width()).arg(clipped.first().clip.height())
                                                       .arg(outside.mid(0, 5).join(' '))));

            // The labels, thirteen or eleven in equal steps, around every value.
            QList<int> labels = axisLabels(runs, page, plot.left() - 20);
            if (labels.isEmpty())
                labels = axisLabels(runs, page, plot.left() - 24);
            const bool humidity = page == 2;
            QCOMPARE(labels.size(), humidity ? 11 : 13);
            const int step = labels[1] - labels[0];
            QVERIFY(step > 0);
            for (int i = 1; i < labels.size(); ++i)
                QCOMPARE(labels[i] - labels[i - 1], step);
            QVERIFY2(labels.first() <= lowest && highest <= labels.last(),
                     qPrintable(QString("page %1: axis %2..%3, values %4..%5")
                                    .arg(page).arg(labels.first()).arg(labels.last()).arg(lowest).arg(highest)));
            // The highest value at its height on the labels' scale: the ticks span 312
            // points (310 for humidity, whose plot may be 2 taller).
            double top = -1e9;
            for (const QPointF& p : clipped.first().points)
                top = std::max(top, p.y());
            const double span = humidity ? 310 : 312;
            const double expected = plot.top() + span * (highest - labels.first()) / (labels.last() - labels.first());
            QVERIFY2(qAbs(top - expected) <= 1.5,
                     qPrintable(QString("page %1: top %2, %3 expected").arg(page).arg(top).arg(expected)));

            // Nothing of the curves outside the plot on the rendered page.
            const QImage image = render(path, page, 144);
            QVERIFY(!image.isNull());
            const QStringList stray = curvePixelsOutside(image, boxAround(content, plot), plot, 2, legendStrokes(content));
            QVERIFY2(stray.isEmpty(), qPrintable(QString("page %1: %2").arg(page).arg(stray.mid(0, 5).join(' '))));
        }
    }

    // A manual PDF range narrower than the recording leaves values off the axis: every
    // report graph clips its curves to the plot, so none is drawn outside it.
    void curvesClippedToPlot_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("multi-sensor LCD, temperature and humidity") << "v7LcdMuH";
        QTest::newRow("multi-logger report") << "multi";
        QTest::newRow("multi-use, temperature and humidity") << "v7MuH";
        QTest::newRow("single-sensor LCD") << "v7Lcd";
        QTest::newRow("box logger, internal and probe") << "kPod";
    }
    void curvesClippedToPlot()
    {
        QFETCH(QString, model);
        TableFixture f;
        f.app.setting.pdfstatus = 0;
        f.app.setting.curveLogPdfColor = kCurve;
        f.app.setting.curveLog2PdfColor = kCurve2;
        // 0 to 40 degrees and 10 to 90 %RH; the PDF range is 15 to 25 and 40 to 60.
        const QVector<double> temps = wave(120, 20, 20);
        const QVector<double> hums = wave(120, 50, 40, 1.0);
        const QDateTime end = kStart.addSecs(60 * 119);
        auto manual = [&](auto& d) {
            d.pdfRangeManual[0] = d.pdfRangeManual[1] = true;
            d.pdfRangeMin[0] = 15, d.pdfRangeMax[0] = 25;
            d.pdfRangeMin[1] = 40, d.pdfRangeMax[1] = 60;
            for (int c = 0; c < 2; ++c)
                d.pdfRangeStart[c] = kStart, d.pdfRangeEnd[c] = end;
        };
        const QString path = pdfPath(model);
        bool ok = false;
        int pages = 1;
        if (model == "v7LcdMuH" || model == "multi") {
            LoggerVolume::Params p = TableFixture::recording("v7LcdMuH", temps, kStart, "H1234567");
            p.humidities = hums;
            const int i = f.add(p);
            QVERIFY(i >= 0);
            Cv7LcdMu& d = *f.app.loggerList[i].m_v7LcdMu;
            manual(d);
            pages = 2;
            if (model == "multi") {
                // The combined graph keeps no manual range of its first logger; a fixed
                // range it does keep.
                d.image.status |= v7LcdMuStatus::FixedGraphRange;
                d.image.intTemp.rangeLow = 15;
                d.image.intTemp.rangeHigh = 25;
                QList<int> selection{i, i};
                ok = CPdf(&f.app).Create_v7LcdMuFullMultiPdf(nullptr, &selection, &f.app.loggerList, path);
            } else {
                tableListStruct rows = tableRows(f, i);
                ok = CPdf(&f.app).Create_v7LcdMuFullPdf(&f.app.loggerList[i], &rows, path);
            }
        } else if (model == "v7MuH") {
            LoggerVolume::Params p = TableFixture::recording(model, temps, kStart, "M1234567");
            p.humidities = hums;
            p.hardware = 5;
            const int i = f.addMultiUse(p);
            QVERIFY(i >= 0);
            manual(*f.app.loggerList[i].m_v7Mu);
            tableListStruct rows = tableRows(f, i);
            ok = CPdf(&f.app).Create_v7MuFullPdf(&f.app.loggerList[i], &rows, path);
            pages = 2;
        } else if (model == "v7Lcd") {
            LoggerVolume::Params p = TableFixture::recording(model, temps, kStart, "L1234567");
            p.capacityWords = 20216;
            const int i = f.addSingleSensor(p, {}, true);
            QVERIFY(i >= 0);
            manual(*f.app.loggerList[i].m_v7Lcd);
            tableListStruct rows = tableRows(f, i);
            ok = CPdf(&f.app).Create_v7LcdFullPdf(&f.app.loggerList[i], rows.rows, path);
        } else {
            BoxVolume::Params box;
            box.serial = "UG9A0001";
            box.start = kStart;
            box.internal = temps;
            box.external = wave(120, 20, 20, 1.0);
            const int i = f.addBox(box);
            QVERIFY(i >= 0);
            manual(*f.app.loggerList[i].m_kPod);
            tableListStruct rows = tableRows(f, i);
            ok = CPdf(&f.app).Create_kPodPdfFull(&f.app.loggerList[i], rows.rows, rows.rowsExt, path);
        }
        QVERIFY(ok);
        const QList<QByteArray> contents = pdfreadback::pageContents(path);
        for (int page = 1; page <= pages; ++page) {
            const QByteArray& content = contents.value(page - 1);
            const QRectF plot = plotFromAxes(content);
            QVERIFY2(plot.isValid(), qPrintable(QString("page %1 has no plot").arg(page)));
            const QList<Clipped> clipped = clippedPaths(content);
            QVERIFY(!clipped.isEmpty());
            for (const Clipped& c : clipped) {
                // The clip is the plot, at most its top line lower (the humidity plot's ticks).
                QCOMPARE(c.clip.left(), plot.left());
                QCOMPARE(c.clip.top(), plot.top());
                QVERIFY(c.clip.right() <= plot.right() && c.clip.bottom() <= plot.bottom());
            }
            // The data leave the range: some points lie outside, and are clipped.
            bool beyond = false;
            for (const Clipped& c : clipped)
                beyond = beyond || !pointsOutside(c).isEmpty();
            QVERIFY2(beyond, qPrintable(QString("page %1: no value off the axis").arg(page)));
            const QImage image = render(path, page, 144);
            QVERIFY(!image.isNull());
            const QRectF box = boxAround(content, plot);
            QVERIFY2(box.height() > plot.height() + 20, qPrintable(QString("page %1: no graph box").arg(page)));
            const QStringList stray = curvePixelsOutside(image, box, plot, 2, legendStrokes(content));
            QVERIFY2(stray.isEmpty(), qPrintable(QString("page %1: %2 curve pixels outside the plot, first %3")
                                                     .arg(page)
                                                     .arg(stray.size())
                                                     .arg(stray.mid(0, 5).join(' '))));
        }
    }
};

BRELVANA_TEST(TestGraphCurves)
#include "tst_graphcurves.moc"
