// The multi-logger steps (selection, cycle, closest samples, envelope, spots) on
// recordings built in memory, the raw dataset's bytes and the statistics rows.
#include "brelvanatest.h"
#include "clock.h"
#include "cmainapp.h"
#include "cmkt.h"
#include "cpdf.h"
#include "cv7lcdmu.h"
#include "multilogger.h"
#include "settingstruct.h"

#include <QFile>
#include <cmath>
#include <ctime>
#include <memory>

using namespace MultiLogger;

namespace {

// Built without a time spec, so it is local time; the dataset prints it back as 05/03/2024 and
// 10:00:00.
const QDateTime kTen(QDate(2024, 3, 5), QTime(10, 0));

// Open recordings of the multi-sensor LCD logger, each with a driver of its own.
struct Recordings
{
    // Owned through pointers so that a driver keeps its address when the vector grows; the
    // loggerStruct entries in list hold these addresses raw and must not outlive this struct.
    std::vector<std::unique_ptr<Cv7LcdMu>> drivers;
    // Tests take addresses of the elements, so add the recordings first and collect pointers
    // afterwards.
    QList<loggerStruct> list;

    // Returns the new recording's index in list. Temperatures go in as series 0 even when empty,
    // which keeps humidity at series 1. Without humidities there is neither a second series nor
    // the status bit for it.
    int add(const QDateTime& start, quint32 interval, const QList<double>& temperatures,
            const QList<double>& humidities = {}, const QString& serial = "S1")
    {
        drivers.push_back(std::make_unique<Cv7LcdMu>());
        loggerStruct r;
        r.m_v7LcdMu = drivers.back().get();
        r.loggerType = 18;
        r.startDateTime = start;
        r.interval = interval;
        r.strSerial = serial;
        r.yData << temperatures;
        if (!humidities.isEmpty()) {
            // The bit and the second series go together, and the driver's image gets the same
            // status, so the struct and its driver agree on whether humidity was recorded.
            r.status |= 1u << 26;
            r.yData << humidities;
            drivers.back()->image.status = r.status;
        }
        // Reads the fahrenheit flag, so a test with samples in degrees F has to set the flag
        // before calling add.
        keepFigures(*drivers.back(), temperatures, humidities);
        list << r;
        return list.size() - 1;
    }
    // The header's figures, as a decoding leaves them for the recording's own report:
    // hundredths of degrees C (the samples given in the display unit) and of %RH.
    bool fahrenheit = false;
    // Computes average and MKT from the samples and stores them in the driver's image as whole
    // hundredths. A mean of 25.0 becomes round(250000) / 100 = 2500.
    void keepFigures(Cv7LcdMu& d, const QList<double>& temperatures, const QList<double>& humidities) const
    {
        // An empty series gives 0 instead of dividing by zero. Samples are converted one by one
        // before summing.
        auto mean = [](const QList<double>& v, bool toCelsius) {
            double sum = 0;
            for (double x : v)
                sum += toCelsius ? (x - 32) * 5 / 9 : x;
            return v.isEmpty() ? 0.0 : sum / v.size();
        };
        // Temperatures enter the MKT in Celsius, whatever unit the samples are given in.
        CMkt mkt(83.144);
        for (double t : temperatures)
            mkt.AddTempIntoMkt(fahrenheit ? (t - 32) * 5 / 9 : t);
        // Rounding at four decimals before truncating at two keeps floating-point noise from
        // costing a hundredth: 20.9999999999 becomes 210000 / 100 = 2100, not 2099. A real third
        // decimal is still cut: 20.129 becomes 2012.9 and then 2012.
        d.image.intTemp.avg = qint16(std::trunc(std::round(mean(temperatures, fahrenheit) * 1e4) / 100));
        // An empty recording stores 0 and skips the calculation, since no temperature was added to
        // mkt.
        d.image.intTemp.mkt = qint16(temperatures.isEmpty() ? 0 : CMkt::Hundredths(mkt.CalculateMkt()));
        d.image.intHum.avg = qint16(std::trunc(std::round(mean(humidities, false) * 1e4) / 100));
    }
    // The pointers lead into list itself, in the order of adding; collect them again after another
    // add.
    std::vector<loggerStruct*> all()
    {
        std::vector<loggerStruct*> v;
        for (loggerStruct& r : list)
            v.push_back(&r);
        return v;
    }
};

QList<double> constant(int n, double v) { return QList<double>(QVector<double>(n, v).toList()); }

// The dataset's text after its byte-order mark, which a spreadsheet needs to read
// "°C" as one letter.
QString readFile(const QString& path)
{
    // Failures come back as marker texts, so the caller's comparison fails and prints which step
    // went wrong.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString("<none>");
    const QByteArray bytes = f.readAll();
    const QByteArray mark("\xEF\xBB\xBF");
    return bytes.startsWith(mark) ? QString::fromUtf8(bytes.mid(mark.size())) : QString("<no byte-order mark>");
}

}  // namespace

class TestMultiLoggerSteps : public QObject
{
    Q_OBJECT
private slots:
    // A recording 30 s into the cycle at 60 s: nothing before it, the nearer sample
    // (a half to the later one), nothing after its last sample.
    void closestSample_data()
    {
        QTest::addColumn<int>("offset");  // seconds after 10:00:00
        QTest::addColumn<double>("expected");
        // NaN stands for "no value". It is unequal even to itself, which is why the test below
        // asks isnan instead of comparing.
        const double none = std::nan("");
        QTest::newRow("cycle start, before the recording") << 0 << none;
        QTest::newRow("its own start") << 30 << 1.0;
        QTest::newRow("start + 29 s") << 59 << 1.0;
        QTest::newRow("start + 30 s, the half to the later") << 60 << 2.0;
        QTest::newRow("last sample") << 150 << 3.0;
        QTest::newRow("one second after the last") << 151 << none;
    }
    void closestSample()
    {
        QFETCH(int, offset);
        QFETCH(double, expected);
        Recordings r;
        // The samples stand at offsets 30, 90 and 150. Offset 59 is 29 s from the first and 31 s
        // from the second, so it gives 1; offset 60 is 30 s from both and gives 2. Offset 151 has
        // a sample one second away and still gives no value, because the recording is over.
        r.add(kTen.addSecs(30), 60, {1, 2, 3});
        const double v = CPdf::GetClosestTemperature(r.list[0], kTen.addSecs(offset));
        if (std::isnan(expected))
            QVERIFY(std::isnan(v));
        else
            QCOMPARE(v, expected);
    }

    void humidityNeedsItsSeries()
    {
        Recordings r;
        r.add(kTen, 60, {20, 21});
        r.add(kTen, 60, {20, 21}, {40, 41});
        // The first recording has one series, so asking for humidity must give NaN rather than
        // read past the end of yData.
        QVERIFY(std::isnan(CPdf::GetClosestHumidity(r.list[0], kTen)));
        QCOMPARE(CPdf::GetClosestHumidity(r.list[1], kTen.addSecs(60)), 41.0);
        // No interval: no value, and no division.
        r.add(kTen, 0, {20, 21});
        QVERIFY(std::isnan(CPdf::GetClosestTemperature(r.list[2], kTen)));
    }

    void selection()
    {
        Recordings r;
        r.add(kTen, 60, {1}, {}, "A");
        r.add(kTen, 60, {1}, {}, "B");
        r.add(kTen, 60, {1}, {}, "C");
        // Indexes outside the list are dropped, while a repeated index is kept: two entries
        // remain, both pointing at the list's own element and not at a copy.
        QList<int> chosen{-1, 99, 2, 2};
        std::vector<loggerStruct*> s = GetSelectedLoggers(&chosen, &r.list);
        QCOMPARE(int(s.size()), 2);
        QCOMPARE(s[0], &r.list[2]);
        QCOMPARE(s[1], &r.list[2]);
        // Another logger type is left out.
        r.list[1].m_v7LcdMu = nullptr;
        // Index 1 is valid, but its recording no longer has a Cv7LcdMu driver, so "A" alone is
        // left.
        chosen = {1, 0};
        s = GetSelectedLoggers(&chosen, &r.list);
        QCOMPARE(int(s.size()), 1);
        QCOMPARE(s[0]->strSerial, QString("A"));
        QVERIFY(GetSelectedLoggers(nullptr, &r.list).empty());
    }

    // 60 s recordings at 10:00:00 and 10:00:40, three samples each.
    void cycleAndEnvelope()
    {
        Recordings r;
        r.add(kTen, 60, {10, 11, 12}, {}, "A");
        r.add(kTen.addSecs(40), 60, {20, 21, 22}, {}, "B");
        // A's last sample is at 120 s and B's at 40 + 120 = 160 s, the later of which ends the
        // cycle. 160 s holds two whole steps of 60 s, which with the start makes three grid
        // points: 0, 60 and 120.
        const multiCycleStruct c = GetCycle(r.all());
        QCOMPARE(c.start, kTen);
        QCOMPARE(c.end, kTen.addSecs(160));
        QCOMPARE(c.step, 60u);
        QCOMPARE(c.count(), 3);
        const envelopeStruct e = BuildEnvelope(r.all(), 0, c);
        QCOMPARE(e.low, (QList<double>{10, 11, 12}));
        // At 0 s B has not begun, so A supplies both limits. At 60 s B's nearest sample is the one
        // at 40 s (20), at 120 s the one at 100 s (21). Its 22 at 160 s lies nearest to no grid
        // point.
        QCOMPARE(e.high, (QList<double>{10, 20, 21}));
        // One offset more than there are values: value i covers the span from offset i to offset i
        // + 1.
        QCOMPARE(e.xOffsets, (QList<double>{0, 60, 120, 180}));
        // Humidity: none of them has it.
        const envelopeStruct h = BuildEnvelope(r.all(), 1, c);
        // Without any humidity series the envelope still has one entry per grid point, filled with
        // NaN, so its size can be relied on.
        QCOMPARE(h.low.size(), 3);
        QVERIFY(std::isnan(h.low[0]) && std::isnan(h.high[2]));
    }

    // Each recording ends on its own interval; the step stays the first's.
    void longerIntervalIsNotCut()
    {
        Recordings r;
        r.add(kTen, 60, {1, 2, 3});
        r.add(kTen, 120, {5, 6, 7, 8, 9});
        const multiCycleStruct c = GetCycle(r.all());
        // The second recording ends at 4 * 120 = 480 s. In steps of 60 s that is 480 / 60 + 1 = 9
        // points, and its last sample, 9, falls on the last of them.
        QCOMPARE(c.end, kTen.addSecs(480));
        QCOMPARE(c.step, 60u);
        const envelopeStruct e = BuildEnvelope(r.all(), 0, c);
        QCOMPARE(e.high.size(), 9);
        QCOMPARE(e.high.last(), 9.0);
    }

    // A recording without an interval has no place on the grid; the step is the next's.
    void zeroInterval()
    {
        Recordings r;
        // Starts an hour earlier on purpose: if it counted, the cycle would begin at 9:00 and the
        // step would be 0.
        r.add(kTen.addSecs(-3600), 0, {1, 2, 3});
        r.add(kTen, 30, {5, 6});
        const multiCycleStruct c = GetCycle(r.all());
        QVERIFY(c.valid());
        QCOMPARE(c.step, 30u);
        QCOMPARE(c.start, kTen);
        QCOMPARE(BuildEnvelope(r.all(), 0, c).low, (QList<double>{5, 6}));
        Recordings none;
        none.add(kTen, 0, {1});
        // With no usable interval at all the cycle is invalid, and an empty selection has a count
        // of 0.
        QVERIFY(!GetCycle(none.all()).valid());
        QCOMPARE(GetCycle({}).count(), 0);
    }

    void spots()
    {
        Recordings r;
        r.add(kTen, 60, constant(2, 25.0), {}, "A");
        r.add(kTen.addSecs(600), 120, constant(3, 25.0), {}, "B");
        // All samples are equal, so each one is both a highest and a lowest spot: 2 from A and 3
        // from B.
        const extremeSpotsStruct x = FindExtremeSpots(r.all(), 0);
        QCOMPARE(x.high.size(), 5);
        QCOMPARE(x.low.size(), 5);
        QCOMPARE(x.high[4].serial, QString("B"));
        // Spots follow the order of the recordings, so the fifth is B's third sample: 600 s for
        // the late start plus 2 * 120 s.
        QCOMPARE(x.high[4].dateTime(), kTen.addSecs(600 + 240));
        // Distinct extremes, one channel without series.
        Recordings s;
        s.add(kTen, 60, {20, 30, 10, 30}, {}, "A");
        // As a double this is the next value above 10, so an exact comparison with A's 10 would
        // find one low spot instead of two.
        s.add(kTen, 60, {10.000000000000001}, {}, "B");
        const extremeSpotsStruct y = FindExtremeSpots(s.all(), 0);
        QCOMPARE(y.highest, 30.0);
        QCOMPARE(y.high.size(), 2);
        QCOMPARE(y.low.size(), 2);  // equal up to 1e-12
        const extremeSpotsStruct h = FindExtremeSpots(s.all(), 1);
        QVERIFY(h.high.isEmpty() && h.low.isEmpty());
        // Without a series the search's starting value stays in lowest. Check that the spot lists
        // are filled before using the extremes.
        QCOMPARE(h.lowest, 1000000000.0);
    }
};

class TestMultiLoggerDataset : public QObject
{
    Q_OBJECT

    CMainApp app;

private slots:
    void init()
    {
        // The application object is shared by the tests of this class and headerCells switches it
        // to Fahrenheit, so the unit is set again before each test.
        app.setting.modeCelsius = true;
        // The dataset's first line holds the time of creation; a pinned clock makes it comparable
        // byte for byte.
        Clock::pin(kTen);
    }
    void cleanup() { Clock::unpin(); }

    void bytes_data()
    {
        // Separator indexes are 0 tab, 1 semicolon, 2 comma and 3 blank; decimal is 0 for a point
        // and 1 for a comma.
        QTest::addColumn<int>("separator");
        QTest::addColumn<int>("decimal");
        QTest::addColumn<QString>("expected");
        // Shared by three rows. An unknown separator index falls back to the semicolon, and so
        // does the comma when the decimal sign is a comma too, since "21,50" would otherwise split
        // into two cells.
        const QString sc = "File Created at: 05/03/24 10:00:00\n#;Elapsed;Date;Time;T1 T.°C\n"
                           "1;000 00:00:00;05/03/2024;10:00:00;21,50\n";
        QTest::newRow("semicolon, comma") << 1 << 1 << sc;
        QTest::newRow("tab, point") << 0 << 0
                                    << "File Created at: 05/03/24 10:00:00\n#\tElapsed\tDate\tTime\tT1 T.°C\n"
                                       "1\t000 00:00:00\t05/03/2024\t10:00:00\t21.50\n";
        QTest::newRow("unknown index") << 7 << 1 << sc;
        QTest::newRow("comma with the decimal comma") << 2 << 1 << sc;
        QTest::newRow("comma, point") << 2 << 0
                                      << "File Created at: 05/03/24 10:00:00\n#,Elapsed,Date,Time,T1 T.°C\n"
                                         "1,000 00:00:00,05/03/2024,10:00:00,21.50\n";
        QTest::newRow("blank") << 3 << 0
                               << "File Created at: 05/03/24 10:00:00\n# Elapsed Date Time T1 T.°C\n"
                                  "1 000 00:00:00 05/03/2024 10:00:00 21.50\n";
    }
    void bytes()
    {
        QFETCH(int, separator);
        QFETCH(int, decimal);
        QFETCH(QString, expected);
        Recordings r;
        r.add(kTen, 60, {21.5}, {}, "T1");
        QList<int> selection{0};
        const QString path = testkit::home() + "/trip.csv";
        CPdf pdf(&app);
        QVERIFY(pdf.SaveLoggerTxtFileMulti(nullptr, &selection, &r.list, path, separator, decimal));
        QCOMPARE(readFile(path), expected);
    }

    // A late start, humidity columns, a cycle of 2 d 3 h.
    void rows()
    {
        Recordings r;
        // 52 hourly samples alternating between 20 and 21: the last is 51 h after the first, which
        // is 2 days and 3 hours, and reads 20 + 51 % 2 = 21.
        QList<double> hourly;
        for (int i = 0; i < 52; ++i)
            hourly << 20 + i % 2;
        r.add(kTen, 3600, hourly, {}, "A");
        r.add(kTen.addSecs(7200), 3600, {5, 6}, {50, 60}, "B");
        QList<int> selection{0, 1};
        const QString path = testkit::home() + "/rows.csv";
        CPdf pdf(&app);
        QVERIFY(pdf.SaveLoggerTxtFileMulti(nullptr, &selection, &r.list, path, 1, 0));
        const QStringList lines = readFile(path).split('\n');
        QCOMPARE(lines.at(1), QString("#;Elapsed;Date;Time;A T.°C;B T.°C;B R.H.%"));
        // B starts two hours later, so its temperature and humidity cells hold a dash and the
        // column count stays the same.
        QCOMPARE(lines.at(2), QString("1;000 00:00:00;05/03/2024;10:00:00;20.00; - ; - "));
        QCOMPARE(lines.at(4), QString("3;000 02:00:00;05/03/2024;12:00:00;20.00;5.00;50.00"));
        // 14:00 is an hour past B's last sample at 13:00, so the dashes return.
        QCOMPARE(lines.at(6), QString("5;000 04:00:00;05/03/2024;14:00:00;20.00; - ; - "));
        QCOMPARE(lines.at(53), QString("52;002 03:00:00;07/03/2024;13:00:00;21.00; - ; - "));
        // The creation line, the titles, 52 rows and the empty text that split leaves after the
        // final line feed.
        QCOMPARE(lines.size(), 55);  // the last line ends with its line feed
    }

    // The Date and Time cells are the local wall clock, also across a change of offset.
    void wallClockAcrossDaylightSaving()
    {
        // The zone belongs to the whole process, and tzset makes the C library take up the new
        // value.
        qputenv("TZ", "Europe/Berlin");
        tzset();
        Recordings r;
        const QDateTime start(QDate(2024, 3, 30), QTime(22, 0));
        r.add(start, 1800, constant(20, 5.0), {}, "Z");
        QList<int> selection{0};
        const QString path = testkit::home() + "/dst.csv";
        CPdf pdf(&app);
        const bool written = pdf.SaveLoggerTxtFileMulti(nullptr, &selection, &r.list, path, 1, 0);
        const QStringList lines = readFile(path).split('\n');
        QStringList expected, got;
        for (int k = 0; k < 20; ++k) {
            // addSecs counts elapsed seconds while toString gives local time, so the expected
            // texts make the same jump as the clock.
            expected << start.addSecs(1800 * k).toString("dd/MM/yyyy;hh:mm:ss");
            got << lines.value(2 + k).section(';', 2, 3);
        }
        // Set back before the checks: a failing QVERIFY or QCOMPARE returns at once and would
        // leave the later tests in the Berlin zone. That is also why the result of writing is kept
        // in a variable.
        qputenv("TZ", "UTC");
        tzset();
        QVERIFY(written);
        QCOMPARE(got, expected);
        // The clock goes from 02:00 to 03:00 in that night. The ninth sample, 8 * 30 minutes after
        // 22:00, therefore reads 03:00, and 02:00 does not occur.
        QVERIFY(got.contains("31/03/2024;03:00:00") && !got.contains("31/03/2024;02:00:00"));
    }

    // Serials cannot split a row or start a formula; Fahrenheit titles say so.
    void headerCells()
    {
        app.setting.modeCelsius = false;
        Recordings r;
        r.add(kTen, 60, {70}, {}, "=1+2");
        r.add(kTen, 60, {70}, {}, "a;b\"c\nd");
        r.add(kTen, 60, {70}, {}, "A%1B");
        QList<int> selection{0, 1, 2};
        const QString path = testkit::home() + "/header.csv";
        CPdf pdf(&app);
        QVERIFY(pdf.SaveLoggerTxtFileMulti(nullptr, &selection, &r.list, path, 1, 0));
        // A leading "=" gets an apostrophe before it; the semicolon, the quote and the line feed
        // each become a blank. "%1" must come through unchanged, although a chained QString::arg
        // would take it for a place marker.
        QCOMPARE(readFile(path).split('\n').at(1),
                 QString("#;Elapsed;Date;Time;'=1+2 T.°F;a b c d T.°F;A%1B T.°F"));
    }

    void failures()
    {
        Recordings r;
        r.add(kTen, 60, {21.5});
        QList<int> selection{0};
        QList<int> invalid{5};
        QList<loggerStruct> empty;
        CPdf pdf(&app);
        const QString path = testkit::home() + "/none.csv";
        // An empty list and a selection without a valid index both return false before a file is
        // created.
        QVERIFY(!pdf.SaveLoggerTxtFileMulti(nullptr, &selection, &empty, path, 1, 0));
        QVERIFY(!pdf.SaveLoggerTxtFileMulti(nullptr, &invalid, &r.list, path, 1, 0));
        QVERIFY(!QFile::exists(path));
        // A missing directory is a failure too; it is not created on the way.
        QVERIFY(!pdf.SaveLoggerTxtFileMulti(nullptr, &selection, &r.list, testkit::home() + "/missing/x.csv", 1, 0));
        QVERIFY(!QFile::exists(testkit::home() + "/missing"));
    }
};

class TestMultiLoggerStats : public QObject
{
    Q_OBJECT

    CMainApp app;

private slots:
    void init()
    {
        app.setting.modeCelsius = true;
        // The same number keepFigures hands to CMkt, so the setting and the figures in the header
        // agree.
        app.setting.mktActivationEvergy = 83.144;
    }

    void rowTexts()
    {
        Recordings r;
        r.add(kTen, 60, constant(10, 25.0), {}, "A%1B");
        r.add(kTen, 60, {20, 30, 10}, {40, 50, 60}, "H");
        r.add(kTen, 60, {}, {}, "EMPTY");
        CPdf pdf(&app);
        // H holds both extremes, 30 and 10. These spots decide which cells MultiStatRows marks, so
        // A's 25.00 stays plain.
        const extremeSpotsStruct t = FindExtremeSpots(r.all(), 0);
        const extremeSpotsStruct h = FindExtremeSpots(r.all(), 1);
        const QList<CPdf::multiStatStruct> rows = pdf.MultiStatRows(r.all(), t.high, t.low, h.high, h.low, true);
        // The empty recording has its row, its serial and no value, as the report's
        // logger count has it.
        QCOMPARE(rows.size(), 3);
        // Number and serial are followed by four temperature cells, or by seven cells with
        // humidity. They stay empty rather than showing 0, and the separators remain so that the
        // columns line up.
        QCOMPARE(CPdf::MultiStatRowText(3, rows[2], false), QString("3|EMPTY||||"));
        QCOMPARE(CPdf::MultiStatRowText(3, rows[2], true), QString("3|EMPTY|||||||"));
        QCOMPARE(CPdf::MultiStatRowText(1, rows[0], false), QString("1|A%1B|  25.00|  25.00|  25.00|  25.00"));
        QCOMPARE(CPdf::MultiStatRowText(1, rows[0], true), QString("1|A%1B|  25.00|  25.00|  25.00|  25.00|||"));
        const QString second = CPdf::MultiStatRowText(2, rows[1], true);
        // The check stops after the average, (20 + 30 + 10) / 3 = 20, and leaves the MKT cell out.
        // The maximum is marked bold red, the minimum bold blue.
        QVERIFY2(second.startsWith("2|H|[B][RGB1.0,0.0,0.0]  30.00|[B][RGB0.0,0.0,1.0]  10.00|  20.00|"), qPrintable(second));
        QVERIFY2(second.endsWith("|[B][RGB1.0,0.0,0.0]  60.00|[B][RGB0.0,0.0,1.0]  40.00|  50.00"), qPrintable(second));
        QCOMPARE(pdf.MultiStatHeader(false), QString(" #    Serial   MaxT°C MinT°C AvgT°C  MKT°C"));
        // The header takes its unit from the setting at the time of the call.
        app.setting.modeCelsius = false;
        QCOMPARE(pdf.MultiStatHeader(true), QString(" #    Serial   MaxT°F MinT°F AvgT°F  MKT°F   MaxH%  MinH%  AvgH%"));
    }

    // The MKT is taken in Celsius and shown in the display unit.
    void mktInFahrenheit()
    {
        app.setting.modeCelsius = false;
        Recordings r;
        // Has to come before add, which computes the stored figures at once.
        r.fahrenheit = true;
        r.add(kTen, 60, constant(4, 77.0), {}, "F");
        CPdf pdf(&app);
        const QList<CPdf::multiStatStruct> rows = pdf.MultiStatRows(r.all(), {}, {}, {}, {}, false);
        QCOMPARE(rows.size(), 1);
        // 77 F is 25 C, and the MKT of a constant temperature is that temperature, so 2500 is
        // stored and 25 * 9 / 5 + 32 = 77 is shown. Samples taken as Celsius by mistake would give
        // 170.60.
        QCOMPARE(QString::number(rows[0].mktT, 'f', 2), QString("77.00"));
    }
};

BRELVANA_TEST(TestMultiLoggerSteps)
BRELVANA_TEST(TestMultiLoggerDataset)
BRELVANA_TEST(TestMultiLoggerStats)
#include "tst_multilogger.moc"
