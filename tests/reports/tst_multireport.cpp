// The multi-logger report over recordings decoded from volumes laid out by the
// logger-volume library, read back with qpdf, pdfinfo, pdftotext and the content reader.
#include "fullreportfixture.h"

#include <QImage>
#include <QProcess>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {


Report write(TableFixture& f, QList<int> selection, const QString& name)
{
    Report r;
    r.path = pdfPath(name);
    CPdf pdf(&f.app);
    r.ok = pdf.Create_v7LcdMuFullMultiPdf(nullptr, &selection, &f.app.loggerList, r.path);
    return readBack(r, ReadText);
}

// Row numbers of the statistics boxes on a page, counted by their x.
QMap<int, int> statRows(const QList<TextRun>& runs, int page)
{
    QMap<int, int> rows;
    for (const TextRun& r : runs) {
        bool number = false;
        r.text.toInt(&number);
        if (r.page == page && number && r.y < 560)
            ++rows[int(r.x)];
    }
    return rows;
}

// A text file's lines, its byte-order mark left out.
QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return QString::fromUtf8(bytes).split('\n', Qt::SkipEmptyParts);
}

int add(TableFixture& f, const QVector<double>& t, const QString& serial, const QDateTime& start = kStart,
        const QVector<double>& humidity = {}, quint32 interval = 60)
{
    LoggerVolume::Params p = TableFixture::recording(humidity.isEmpty() ? "v7LcdMu" : "v7LcdMuH", t, start, serial);
    p.humidities = humidity;
    p.interval = interval;
    return f.add(p);
}

}  // namespace

using BoxRows = QList<QMap<int, int>>;  // per statistics page: rows by x
Q_DECLARE_METATYPE(BoxRows)

class TestMultiReport : public QObject
{
    Q_OBJECT

private slots:
    void init() { Clock::pin(QDateTime(QDate(2024, 3, 20), QTime(9, 30))); }
    void cleanup() { Clock::unpin(); }

    // Twelve samples at the maximum over three loggers fill the spots box.
    void temperaturePage()
    {
        TableFixture f;
        f.app.setting.pdfstatus = 0;
        const QVector<double> t{30, 30, 30, 30, 20, 21};
        QCOMPARE(add(f, t, "A1"), 0);
        QCOMPARE(add(f, t, "B2", kStart.addSecs(30)), 1);
        QCOMPARE(add(f, t, "C3", kStart.addSecs(90)), 2);
        const QByteArray before(reinterpret_cast<const char*>(&f.app.loggerList[0].m_v7LcdMu->image),
                                sizeof(v7LcdMuImage));
        const Report r = write(f, {0, 1, 2}, "trip");
        QVERIFY(r.ok);
        QCOMPARE(pdfreadback::qpdfCheck(r.path), 0);
        QCOMPARE(r.pages, 2);  // no data pages: the report ends with the statistics
        QCOMPARE(on(r.runs, 1, "Highest:").size(), 9);
        QCOMPARE(on(r.runs, 1, "Lowest:").size(), 0);
        QVERIFY(r.text.contains(QRegularExpression("Highest: +A1 +\\+30\\.00°C +15/03/2024 10:00:00")));
        QCOMPARE(on(r.runs, 1, "This report was generated using the following raw dataset:trip.csv").size(), 1);
        QCOMPARE(on(r.runs, 1, "Cycle start:").size(), 1);
        QCOMPARE(on(r.runs, 1, "15/03/24 10:00:00").size(), 1);
        QCOMPARE(on(r.runs, 1, "15/03/24 10:06:30").size(), 1);
        QCOMPARE(on(r.runs, 1, "00:06:30").size(), 1);
        QCOMPARE(on(r.runs, 1, "3").size(), 1);
        // The plot: 85 to 735 across, 92 up to 454.
        QVERIFY(r.contents.value(0).contains("85 454 m\n85 92 l\n735 92 l\nS"));
        QVERIFY(r.contents.value(0).contains("733 92 m\n733 454 l\nS"));
        QCOMPARE(on(r.runs, 1, "Time/Date (dd/mm/yy)").value(0).x, 120.0);
        QVERIFY(on(r.runs, 1, "#Readings").isEmpty());
        QCOMPARE(on(r.runs, 1, "BRELVANA").size(), 1);
        QVERIFY(r.text.contains("traceable to National Institute"));
        // The first recording and its image are left as they were.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&f.app.loggerList[0].m_v7LcdMu->image), sizeof(v7LcdMuImage)),
                 before);
        QCOMPARE(f.app.loggerList[0].yData.value(0).size(), 6);
    }

    // An emptied logger's recording (no readings) selected first with one of 96
    // readings: every page judges each recording by the readings it holds. Both
    // channel pages draw the other's curves on an axis of its values, the header's
    // logger count and the statistics rows agree, the emptied one listed without values.
    void emptiedFirstRecording()
    {
        TableFixture f;
        f.app.setting.pdfstatus = 0;
        const QColor curve(0, 255, 0), curve2(255, 128, 0);
        f.app.setting.curveLogPdfColor = curve;
        f.app.setting.curveLog2PdfColor = curve2;
        LoggerVolume::Params emptied = TableFixture::recording("v7LcdMuH", {}, kStart, "E1");
        QCOMPARE(f.add(emptied), 0);
        QCOMPARE(f.app.loggerList[0].nbRec, 0u);
        QVector<double> t, h;
        for (int i = 0; i < 96; ++i) {
            t << 5 + 3 * std::sin(i / 9.0);
            h << 50 + 20 * std::cos(i / 9.0);
        }
        QCOMPARE(add(f, t, "B2", kStart.addSecs(600), h), 1);
        const Report r = write(f, {0, 1}, "emptied");
        QVERIFY(r.ok);
        QCOMPARE(pdfreadback::qpdfCheck(r.path), 0);
        QCOMPARE(r.pages, 3);  // temperature, humidity, statistics
        for (int page = 1; page <= 2; ++page) {
            const QColor& colour = page == 1 ? curve : curve2;
            const QString out = testkit::home() + QStringLiteral("/emptied-%1").arg(page);
            int code = -1;
            pdfreadback::run("pdftoppm", {"-png", "-r", "50", "-f", QString::number(page), "-l", QString::number(page),
                                          "-singlefile", r.path, out},
                             &code);
            QCOMPARE(code, 0);
            const QImage image(out + ".png");
            QVERIFY(!image.isNull());
            // Curve pixels inside the plot (85 to 735 across, 92 up to 454).
            const double scale = 50 / 72.0;
            int drawn = 0;
            for (int y = int((612 - 454) * scale); y < int((612 - 92) * scale); ++y)
                for (int x = int(85 * scale); x < int(735 * scale); ++x) {
                    const QRgb p = image.pixel(x, y);
                    drawn += qAbs(qRed(p) - colour.red()) < 40 && qAbs(qGreen(p) - colour.green()) < 40 &&
                             qAbs(qBlue(p) - colour.blue()) < 40;
                }
            QVERIFY2(drawn > 200, qPrintable(QString("page %1: %2 curve pixels").arg(page).arg(drawn)));
            // The axis spans the values held: the temperature labels around 2 to 8.
            if (page == 1) {
                QList<int> labels;
                for (const TextRun& run : r.runs) {
                    bool number = false;
                    const int v = QString::fromLatin1(run.text).trimmed().toInt(&number);
                    if (run.page == 1 && number && qAbs(run.x - 61) < 0.5)
                        labels << v;
                }
                QVERIFY(!labels.isEmpty());
                QVERIFY2(*std::min_element(labels.begin(), labels.end()) <= 2 &&
                             *std::max_element(labels.begin(), labels.end()) >= 8 &&
                             *std::max_element(labels.begin(), labels.end()) <= 20,
                         qPrintable(QString::number(labels.size())));
            }
        }
        const QList<TextRun> count = on(r.runs, 1, "# Loggers:");
        QCOMPARE(count.size(), 1);
        QStringList counted;
        for (const TextRun& run : r.runs)
            if (run.page == 1 && qAbs(run.y - count[0].y) < 0.5 && run.x > count[0].x)
                counted << QString::fromLatin1(run.text).trimmed();
        QCOMPARE(counted, QStringList{"2"});
        // Two statistics rows: the emptied recording's serial with no value, the other's values.
        int rows = 0;
        for (int n : statRows(r.runs, 3))
            rows += n;
        QCOMPARE(rows, 2);
        QCOMPARE(on(r.runs, 3, "E1").size(), 1);
        QCOMPARE(on(r.runs, 3, "B2").size(), 1);
        const double e1 = on(r.runs, 3, "E1").value(0).y;
        for (const TextRun& run : r.runs)
            if (run.page == 3 && qAbs(run.y - e1) < 0.5)
                QVERIFY2(run.text == "E1" || run.text == "1", run.text.constData());
        QVERIFY(r.text.contains(QRegularExpression("Highest:\\s+B2")));
    }

    // Two high spots and eight low ones: both high lines, seven low lines; the overall
    // maximum bold red in its logger's statistics row.
    void spotsAndStatistics()
    {
        TableFixture f;
        QCOMPARE(add(f, {30, 30, 10, 10, 10, 10}, "A1"), 0);
        QCOMPARE(add(f, {10, 10, 10, 10, 20}, "B2"), 1);
        const Report r = write(f, {0, 1}, "spots");
        QVERIFY(r.ok);
        QCOMPARE(on(r.runs, 1, "Highest:").size(), 2);
        QCOMPARE(on(r.runs, 1, "Lowest:").size(), 7);
        const QList<TextRun> max = on(r.runs, 2, "30.00");
        QCOMPARE(max.size(), 1);
        QCOMPARE(max[0].font, QString("Courier-Bold"));
        QCOMPARE(max[0].r, 1.0);
        QCOMPARE(max[0].b, 0.0);
        const QList<TextRun> other = on(r.runs, 2, "20.00");
        QCOMPARE(other.size(), 1);
        QCOMPARE(other[0].font, QString("Courier"));
        QCOMPARE(on(r.runs, 2, " #    Serial   MaxT°C MinT°C AvgT°C  MKT°C").size() +
                     on(r.runs, 2, QString(" #    Serial   MaxT°C MinT°C AvgT°C  MKT°C").toLatin1()).size(),
                 1);
    }

    void duration_data()
    {
        QTest::addColumn<int>("samples");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one day") << 25 << "1d 00:00:00";
        QTest::newRow("23 hours") << 24 << "23:00:00";
    }
    void duration()
    {
        QFETCH(int, samples);
        QFETCH(QString, shown);
        TableFixture f;
        QCOMPARE(add(f, QVector<double>(samples, 21.0), "A1", kStart, {}, 3600), 0);
        const Report r = write(f, {0, 0}, "duration");
        QVERIFY(r.ok);
        QCOMPARE(on(r.runs, 1, shown.toLatin1()).size(), 1);
    }

    // A spot prints the value as recorded, cut to its hundredths without the binary
    // error of value x 100 (79.99 x 100 is 7998.999...); the statistics row shows the
    // same value, and the recording's MKT reads in the table as in its own report.
    void spotIsTheRecordedValue_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QByteArray>("spot");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("79.99, highest") << 79.99 << QByteArray("Highest:") << QByteArray("+79.99°C");
        QTest::newRow("4.35, highest") << 4.35 << QByteArray("Highest:") << QByteArray("+4.35°C");
        QTest::newRow("-0.07, lowest") << -0.07 << QByteArray("Lowest:") << QByteArray("-0.07°C");
        QTest::newRow("-40.00, lowest") << -40.0 << QByteArray("Lowest:") << QByteArray("-40.00°C");
    }
    void spotIsTheRecordedValue()
    {
        QFETCH(double, value);
        QFETCH(QByteArray, spot);
        QFETCH(QByteArray, shown);
        TableFixture f;
        f.app.setting.pdfstatus = 0;
        const double other = spot == "Highest:" ? value - 3.21 : value + 3.21;
        QCOMPARE(add(f, {other, value, other + 0.17, value, other}, "A1"), 0);
        const Report r = write(f, {0}, "recorded");
        QVERIFY(r.ok);
        QCOMPARE(on(r.runs, 1, spot).size(), 2);
        QVERIFY2(on(r.runs, 1, QString::fromUtf8(shown).toLatin1()).size() == 2, qPrintable(r.text));
        const QString number = QString::fromUtf8(shown).remove(QStringLiteral("°C")).remove('+');
        QVERIFY2(on(r.runs, 2, number.toLatin1()).size() == 1, qPrintable(r.text));

        // Its MKT in the table is the one its own report prints.
        const QRegularExpression rowMkt("\\bA1\\s+(-?\\d+\\.\\d\\d)\\s+(-?\\d+\\.\\d\\d)\\s+(-?\\d+\\.\\d\\d)\\s+(-?\\d+\\.\\d\\d)");
        const QRegularExpressionMatch row = rowMkt.match(r.text);
        QVERIFY2(row.hasMatch(), qPrintable(r.text));
        tableListStruct rows = tableRows(f, 0);
        CPdf single(&f.app);
        const QString path = pdfPath("recorded-single");
        QVERIFY(single.Create_v7LcdMuFullPdf(&f.app.loggerList[0], &rows, path));
        const QString text = pdfreadback::text(path);
        const QRegularExpressionMatch own =
            QRegularExpression("Mean Kinetic Temp:\\s+\\+?(-?\\d+\\.\\d\\d)").match(text);
        QVERIFY2(own.hasMatch(), qPrintable(text));
        QCOMPARE(row.captured(4), own.captured(1));
    }

    void fahrenheitSpot()
    {
        TableFixture f;
        f.app.setting.modeCelsius = false;
        QCOMPARE(add(f, {37.0, 20.0}, "F1"), 0);
        const Report r = write(f, {0}, "fahrenheit");
        QVERIFY(r.ok);
        QCOMPARE(on(r.runs, 1, QString("+98.60°F").toLatin1()).size(), 1);
        QVERIFY(r.text.contains("MaxT°F"));
    }

    // The first recording decides the humidity page and columns.
    void humidity()
    {
        TableFixture f;
        f.app.setting.pdfstatus = 0;  // the pages before the data pages
        QCOMPARE(add(f, {20, 21, 22}, "H1", kStart, {40, 55, 60}), 0);
        QCOMPARE(add(f, {20, 21}, "T2"), 1);
        const Report both = write(f, {0, 1}, "humidity");
        QVERIFY(both.ok);
        QCOMPARE(pdfreadback::qpdfCheck(both.path), 0);
        QCOMPARE(both.pages, 3);
        QCOMPARE(on(both.runs, 2, "High & Low spots").size(), 1);
        QCOMPARE(on(both.runs, 2, "+60.00%").size(), 1);
        QCOMPARE(on(both.runs, 2, "BRELVANA").size(), 1);
        QVERIFY(both.contents.value(1).contains("85 452 m\n85 92 l\n735 92 l\nS"));
        // Its configuration box stays above the graph box (top 472).
        QVERIFY(both.contents.value(1).contains("170 572 200 -90 re"));
        QVERIFY(both.text.contains("MaxH%"));
        const Report first = write(f, {1, 0}, "nohumidity");
        QVERIFY(first.ok);
        QCOMPARE(first.pages, 2);
        QVERIFY(!first.text.contains("High & Low spots"));
        QVERIFY(!first.text.contains("MaxH%"));
    }

    // One recording selected many times gives many rows: 67 to a box, three boxes (two
    // with humidity) to a page.
    void statisticsLayout_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<int>("pages");
        QTest::addColumn<BoxRows>("boxes");
        QTest::newRow("68 rows") << 68 << false << 2 << BoxRows{{{39, 67}, {294, 1}}};
        QTest::newRow("202 rows") << 202 << false << 3
                                  << BoxRows{{{39, 67}, {294, 67}, {549, 67}}, {{39, 1}}};
        QTest::newRow("134 rows with humidity") << 134 << true << 3 << BoxRows{{{39, 67}, {419, 67}}};
    }
    void statisticsLayout()
    {
        QFETCH(int, rows);
        QFETCH(bool, humidity);
        QFETCH(int, pages);
        QFETCH(BoxRows, boxes);
        TableFixture f;
        f.app.setting.pdfstatus = 0;  // the pages before the data pages
        QCOMPARE(add(f, {20, 21, 22}, "S1", kStart, humidity ? QVector<double>{40, 50, 60} : QVector<double>{}), 0);
        const Report r = write(f, QList<int>(QVector<int>(rows, 0).toList()), "layout");
        QVERIFY(r.ok);
        QCOMPARE(r.pages, pages);
        const int firstStats = humidity ? 3 : 2;
        for (int i = 0; i < boxes.size(); ++i)
            QCOMPARE(statRows(r.runs, firstStats + i), boxes[i]);
    }

    // Each data page lists the rows of the recording its foot names, also when the
    // selection holds a recording of another model that the report leaves out, and
    // whether or not the data tab was filled before.
    void dataPages_data()
    {
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<bool>("tabFilled");
        QTest::newRow("two loggers") << QStringList{"A1", "B2"} << true;
        QTest::newRow("multi-use between") << QStringList{"A1", "M3", "B2"} << true;
        QTest::newRow("multi-use first") << QStringList{"M3", "A1", "B2"} << true;
        QTest::newRow("data tab never filled") << QStringList{"B2", "A1"} << false;
    }
    void dataPages()
    {
        QFETCH(QStringList, order);
        QFETCH(bool, tabFilled);
        TableFixture f;
        f.app.setting.pdfstatus = PdfAddData;
        // Values no other recording has: 20 to 23 for A1, 30 to 33 for B2, 40 to 43 for M3.
        const QMap<QString, double> base{{"A1", 20.0}, {"B2", 30.0}, {"M3", 40.0}};
        QList<int> selection;
        for (const QString& serial : order) {
            const QVector<double> t = series(10, base[serial]);
            selection << (serial == "M3" ? f.addMultiUse(TableFixture::recording("v7Mu", t, kStart, serial))
                                         : add(f, t, serial));
            QVERIFY(selection.last() >= 0);
        }
        // The data tab's table as the main window leaves it before the report; the
        // report makes the rows it writes itself.
        if (tabFilled)
            f.fill(selection);
        const Report r = write(f, selection, "data");
        QVERIFY(r.ok);
        QCOMPARE(pdfreadback::qpdfCheck(r.path), 0);
        QVERIFY(r.text.contains("ELAPSED") || r.text.contains("Elapsed"));

        QStringList pagesOf;  // the serial of each data page, in page order
        const QRegularExpression value("^[+-]?\\d+\\.\\d\\d$");
        for (int page = 1; page <= r.pages; ++page) {
            QString serial;
            for (const TextRun& run : r.runs)
                if (run.page == page && run.text.contains(" #") && run.text.contains("File Created at:"))
                    serial = QString::fromLatin1(run.text).section('#', 1).section(' ', 0, 0);
            if (serial.isEmpty())
                continue;
            pagesOf << serial;
            int values = 0;
            for (const TextRun& run : r.runs) {
                const QString text = QString::fromLatin1(run.text).trimmed();
                if (run.page != page || !value.match(text).hasMatch())
                    continue;
                ++values;
                const double v = text.toDouble();
                QVERIFY2(v >= base[serial] && v <= base[serial] + 3,
                         qPrintable(QString("page %1 of %2 lists %3").arg(page).arg(serial, text)));
            }
            QCOMPARE(values, 10);
        }
        QCOMPARE(pagesOf, QStringList(order).filter(QRegularExpression("^[AB]")));
    }

    // Recordings with and without humidity, in either order and unit: each one's row of
    // the statistics table gives the average and MKT (and humidity average) its own
    // report and its Data tab print, the recording's own figures, never the samples'
    // mean rounded again; the dataset's column holds its samples as recorded.
    void ownFiguresEverywhere_data()
    {
        QTest::addColumn<QStringList>("serials");
        QTest::addColumn<bool>("celsius");
        const QStringList humidityFirst{"A", "B", "C"};
        QTest::newRow("humidity first") << humidityFirst << true;
        QTest::newRow("temperature first") << QStringList{"B", "A", "C"} << true;
        QTest::newRow("humidity first, Fahrenheit") << humidityFirst << false;
    }
    void ownFiguresEverywhere()
    {
        QFETCH(QStringList, serials);
        QFETCH(bool, celsius);
        // A's mean 20.0275 and B's 5.6875 lie between hundredths; C is below 0.
        const QMap<QString, QVector<double>> temps{
            {"A", {20.02, 20.03, 20.03, 20.03}}, {"B", {5, 6, 7.5, 4.25}}, {"C", {-0.05, -0.02, -0.03, -0.01}}};
        const QMap<QString, QVector<double>> hums{{"A", {46.44, 46.45, 46.45, 46.45}}, {"C", {60.01, 60.02, 60.02, 60.02}}};
        TableFixture f;
        f.app.setting.pdfstatus = 0;
        f.app.setting.modeCelsius = celsius;
        for (const QString& serial : serials)
            QCOMPARE(add(f, temps.value(serial), serial, kStart, hums.value(serial)), f.app.loggerList.size());
        const Report multi = write(f, f.all(), "own-figures");
        QVERIFY(multi.ok);
        const bool humidityColumns = hums.contains(serials.first());
        QList<int> selection = f.all();
        const QString datasetPath = testkit::home() + "/own-figures.csv";
        CPdf datasetWriter(&f.app);
        QVERIFY(datasetWriter.SaveLoggerTxtFileMulti(nullptr, &selection, &f.app.loggerList, datasetPath, 1, 0));
        const QStringList dataset = readLines(datasetPath);
        const QStringList titles = dataset.value(1).split(';');
        const QString unit = celsius ? QStringLiteral("°C") : QStringLiteral("°F");
        const QString number = QStringLiteral("([-+]?\\d+\\.\\d\\d)");
        auto own = [&](const QString& text, const QString& label) {
            return QRegularExpression(QRegularExpression::escape(label) + "\\s+" + number).match(text).captured(1).remove('+');
        };

        for (int i = 0; i < serials.size(); ++i) {
            const QString serial = serials.at(i);
            const bool humidity = hums.contains(serial);
            // The statistics row: max, min, average, MKT, then max, min and average humidity.
            QString pattern = "\\b" + serial + "\\s+" + number + "\\s+" + number + "\\s+" + number + "\\s+" + number;
            if (humidityColumns && humidity)
                pattern += "\\s+" + number + "\\s+" + number + "\\s+" + number;
            const QRegularExpressionMatch row = QRegularExpression(pattern).match(multi.text);
            QVERIFY2(row.hasMatch(), qPrintable(serial + "\n" + multi.text));

            tableListStruct rows = tableRows(f, i);
            CPdf single(&f.app);
            const QString path = pdfPath("own-" + serial);
            QVERIFY(single.Create_v7LcdMuFullPdf(&f.app.loggerList[i], &rows, path));
            const QString report = pdfreadback::text(path);
            f.fill({i});
            auto tab = [&](const QString& label, int column) {
                for (int r = 0; r < f.table.rowCount(); ++r)
                    if (f.cell(r, 0) == label)
                        return QString(f.cell(r, column)).remove(unit).remove('%').remove('+').trimmed();
                return QString("<no %1>").arg(label);
            };
            const QString average = own(report, "Average Temperature:");
            const QString mkt = own(report, "Mean Kinetic Temp:");
            QVERIFY2(!average.isEmpty() && !mkt.isEmpty(), qPrintable(report));
            QCOMPARE(row.captured(3), average);
            QCOMPARE(row.captured(4), mkt);
            QCOMPARE(tab("Average Temperature:", 3), average);
            QCOMPARE(tab("Mean Kinetic Temperature:", 3), mkt);
            if (humidity) {
                const QString averageHumidity = own(report, "Average Humidity:");
                QVERIFY2(!averageHumidity.isEmpty(), qPrintable(report));
                QCOMPARE(tab("Average Temperature:", 4), averageHumidity);
                if (humidityColumns)
                    QCOMPARE(row.captured(7), averageHumidity);
            }
            // The dataset's column of the recording: its samples, one a row.
            const int column = titles.indexOf(serial + " T." + unit);
            QVERIFY2(column > 0, qPrintable(dataset.value(1)));
            QStringList samples, listed;
            for (double t : temps.value(serial))
                samples << QString::number(celsius ? t : t * 9 / 5 + 32, 'f', 2);
            for (int line = 2; line < dataset.size(); ++line)
                listed << dataset.at(line).split(';').value(column);
            QCOMPARE(listed, samples);
        }
    }

    // A light logger first, a second logger an hour later: the light curve from the
    // first logger's samples, 240 lux at the top tick; the steps between the two have
    // no value and break the envelope instead of becoming numbers.
    void lightAndGap()
    {
        TableFixture f;
        LoggerVolume::Params light = TableFixture::recording("v7LcdMuL", {20, 21, 22, 23, 24}, kStart, "L1");
        light.lights = {0, 120, 240, 60, 30};
        QCOMPARE(f.add(light), 0);
        QCOMPARE(add(f, {25, 26, 27, 28, 29}, "B2", kStart.addSecs(3600)), 1);
        const Report r = write(f, {0, 1}, "light");
        QVERIFY(r.ok);
        QCOMPARE(pdfreadback::qpdfCheck(r.path), 0);
        QVERIFY(r.text.contains("Light (Lux)"));
        QCOMPARE(on(r.runs, 1, "240").size(), 1);
        const QByteArray& page = r.contents.value(0);
        QVERIFY(page.contains("105 452 l\n"));  // 240 lux at step 2, column 20
        QVERIFY(page.contains("95 272 l\n"));   // 120 lux at step 1, column 10

        // A column whose steps hold no value gets no height.
        loggerStruct gap = f.app.loggerList[0];
        gap.yData[0] = {std::nan(""), std::nan("")};
        gap.xData = {{0, 60}};
        int low = -5, high = -5;
        gap.m_v7LcdMu->CalculateGraphPdf(0);
        bool any = true;
        gap.m_v7LcdMu->GetDataMinMaxForGraphMulti(&gap, 0, 0, &low, &high, &any);
        QCOMPARE(low, 0);
        QCOMPARE(high, 0);
        QVERIFY(!any);
    }

    // The demo lays out two multi-sensor LCD volumes; their recordings make one report
    // and its dataset beside it.
    void demoVolumes()
    {
        QProcess tool;
        tool.start(testkit::builtProgram("loggervolume"), {"demo", testkit::volumes()});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);
        TableFixture f;
        f.app.setting.pdfstatus = 0;  // the pages before the data pages
        for (const char* label : {"v7LcdMu", "nanoKx"}) {
            const QDir volume(QDir(testkit::volumes()).filePath(label));
            const QStringList files = volume.entryList({"*.VTD"}, QDir::Files);
            QCOMPARE(files.size(), 1);
            auto* driver = new Cv7LcdMu(&f.app);
            QVERIFY(driver->LoadFromLogger(volume.filePath(files.first())));
            loggerStruct log;
            driver->CopyV7Lcd2Log(&log);
            log.m_v7LcdMu = driver;
            driver->FillData(&log, false);
            f.app.loggerList << log;
        }
        const Report r = write(f, {0, 1}, "demo");
        QVERIFY(r.ok);
        QCOMPARE(pdfreadback::qpdfCheck(r.path), 0);
        QCOMPARE(r.pages, 3);
        QVERIFY(r.text.contains("D0000005"));
        QList<int> selection{0, 1};
        CPdf pdf(&f.app);
        const QString csv = QString(r.path).replace(".pdf", ".csv");
        QVERIFY(pdf.SaveLoggerTxtFileMulti(nullptr, &selection, &f.app.loggerList, csv, 1, 1));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        QCOMPARE(lines.value(1), QString("#;Elapsed;Date;Time;D0000001 T.°C;D0000001 R.H.%;D0000005 T.°C;D0000005 R.H.%"));
        QCOMPARE(lines.size(), 2 + 98 + 1);  // a day at 15 minutes, the second half an hour later
    }

    // Chinese and Japanese pages take their CID fonts; the report is still whole.
    void languages_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("font");
        QTest::newRow("Chinese") << 0 << "SimHei";
        QTest::newRow("Japanese") << 9 << "MS-Mincho,Bold";
        QTest::newRow("Vietnamese") << 11 << "Courier-Bold";
    }
    void languages()
    {
        QFETCH(int, language);
        QFETCH(QString, font);
        TableFixture f;
        f.app.setting.pdfstatus = 0;  // the pages before the data pages
        f.app.setting.language = language;
        QCOMPARE(add(f, {20, 21, 22}, "H1", kStart, {40, 55, 60}), 0);
        QCOMPARE(add(f, {20, 23}, "H2", kStart, {45, 50}), 1);
        const Report r = write(f, {0, 1}, "language");
        QVERIFY(r.ok);
        QCOMPARE(pdfreadback::qpdfCheck(r.path), 0);
        QCOMPARE(r.pages, 3);
        QVERIFY(pdfreadback::run("pdffonts", {r.path}).contains(font));
    }

    // A warmer second logger widens the axis: the band stays inside the plot.
    void axisSpansEveryLogger()
    {
        TableFixture f;
        QCOMPARE(add(f, {5, 6, 5}, "A1"), 0);
        QCOMPARE(add(f, {30, 31, 30}, "B2"), 1);
        const Report r = write(f, {0, 1}, "axis");
        QVERIFY(r.ok);
        // 5 to 31 degrees: 0 to 36 in steps of 3.
        QCOMPARE(on(r.runs, 1, " 0").size(), 1);
        QCOMPARE(on(r.runs, 1, "+36").size(), 1);
        // The highest column of the band, 30 degrees, at 92 + 360 x 30 / 36: on the tick
        // labelled +30 (ticks 30 points apart).
        QVERIFY(r.contents.value(0).contains("85 392 l"));
    }

    void nothingSelected()
    {
        TableFixture f;
        QCOMPARE(add(f, {20}, "A1"), 0);
        const QString path = pdfPath("none");
        CPdf pdf(&f.app);
        QList<int> empty, invalid{-1, 4};
        QVERIFY(!pdf.Create_v7LcdMuFullMultiPdf(nullptr, &empty, &f.app.loggerList, path));
        QVERIFY(!pdf.Create_v7LcdMuFullMultiPdf(nullptr, &invalid, &f.app.loggerList, path));
        QVERIFY(!pdf.Create_v7LcdMuFullMultiPdf(nullptr, nullptr, &f.app.loggerList, path));
        QVERIFY(!QFile::exists(path));
        QList<int> one{0};
        QVERIFY(!pdf.Create_v7LcdMuFullMultiPdf(nullptr, &one, &f.app.loggerList, testkit::home() + "/no/such.pdf"));
    }
};

BRELVANA_TEST(TestMultiReport)
#include "tst_multireport.moc"
