#include "alarmmachine.h"
#include "boxvolume.h"
#include "brelvanatest.h"
#include "ckpod.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "loggervolume.h"

#include <QDir>
#include <cmath>

namespace {
// One recording and the way it is read.
struct Reading
{
    QString model;
    QVector<double> temps;     // degrees C
    QVector<double> seconds;   // humidity or ambient
    QVector<quint16> words;    // recorded words as they stand, instead of temps
    bool celsius = true;
    bool raw = false;          // the image's raw-counts bit
    bool trips = false;        // the multi-sensor LCD's trip mode
    int windowStart = 0;       // a reassessment window from this sample on
    bool shiftedAfter = false; // the shown values moved by half a degree after decoding
};

// What the alarm machine left: the whole image, and whether the decoder's hundredths
// were taken for each alarm channel.
struct Figures
{
    QByteArray programs;   // as the program evaluates the decoded recording
    QByteArray machines;   // the machine over a copy of the shown series, as it always read them
    QList<double> times;
    int taken = 0;  // series the machine took from the decoder
};

template <typename Image>
QByteArray bytesOf(const Image& image)
{
    return QByteArray(reinterpret_cast<const char*>(&image), int(sizeof image));
}

// Each shown series copied value by value: the machine cannot know it as decoded.
void copySeries(loggerStruct& log)
{
    for (QList<double>& series : log.yData) {
        QList<double> copy;
        for (double v : qAsConst(series))
            copy.append(v);
        series = copy;
    }
}

QString layOut(const Reading& r)
{
    QDir(testkit::volumes()).removeRecursively();
    if (r.model == QLatin1String("uKeg")) {
        BoxVolume::Params p;
        p.internal = r.temps;
        p.external = r.seconds.isEmpty() ? r.temps : r.seconds;
        p.capacityRecords = qMax(1024, r.temps.size());
        return BoxVolume::layOut(testkit::volumes(), p);
    }
    LoggerVolume::Params p;
    p.model = r.model;
    if (LoggerVolume::isMultiUse(r.model)) {
        p.label = "v7Mu";
        p.hardware = 5;
    } else if (LoggerVolume::isSingleSensorLcd(r.model)) {
        p.label = "v7Lcd";
        p.hardware = 4;
    }
    p.temperatures = r.temps;
    p.humidities = r.seconds;
    p.rawWords = r.words;
    p.capacityWords = 8192;
    // The probe rule is the early external probe's.
    if (r.model == QLatin1String("v7LcdMuE"))
        p.hardware = 1;
    // Levels that trigger on the waves below, low and high.
    p.levels[0] = p.levels[1] = 0xF;
    return LoggerVolume::layOut(testkit::volumes(), p);
}

void prepare(Cv7LcdMu& d, const Reading& r)
{
    if (r.trips)
        d.image.status2 |= v7LcdMuStatus2::TripMode;
    if (r.windowStart) {
        d.image.status2 |= v7LcdMuStatus2::ReassessmentEnable;
        d.image.reassessmentStart = quint16(r.windowStart);
    }
    d.image.intHum.alarm |= 0x000F;
}
void prepare(Cv7Mu& d, const Reading& r)
{
    if (r.windowStart) {
        d.image.status2 |= 1u;
        d.image.reassessmentStart = quint16(r.windowStart);
    }
    d.image.intHum.alarm |= 0x000F;
}
void prepare(Cv7Lcd& d, const Reading& r)
{
    if (r.windowStart) {
        d.image.reassessmentFlags |= 1u;
        d.image.reassessmentStart = quint16(r.windowStart);
    }
}
void prepare(CkPod& d, const Reading& r)
{
    if (r.windowStart) {
        d.image.status2 |= 1u;
        d.image.reassessmentStart = quint16(r.windowStart);
    }
}

void copyToLog(Cv7LcdMu& d, loggerStruct* log) { d.CopyV7Lcd2Log(log); }
void copyToLog(Cv7Mu& d, loggerStruct* log) { d.CopyV7Mu2Log(log); }
void copyToLog(Cv7Lcd& d, loggerStruct* log) { d.CopyV7Lcd2Log(log); }
void copyToLog(CkPod& d, loggerStruct* log) { d.CopyKPod2Log(log); }

// The multi-sensor LCD evaluates its alarms as it decodes; the others when asked next.
constexpr bool evaluatesWhileDecoding(const Cv7LcdMu*) { return true; }
template <typename D>
constexpr bool evaluatesWhileDecoding(const D*)
{
    return false;
}

template <typename D>
bool evaluate(const Reading& r, Figures* f)
{
    const QString path = layOut(r);
    D d;
    if (path.isEmpty() || !d.LoadFromLogger(path))
        return false;
    d.settings.modeCelsius = r.celsius;
    d.image.intTemp.alarm |= 0x000F;
    if (r.raw)
        d.image.intTemp.alarm |= 0x4000;
    prepare(d, r);
    loggerStruct log;
    copyToLog(d, &log);
    const int before = DecodedHundredths::taken();
    d.FillData(&log, false);
    if (r.shiftedAfter) {
        for (double& v : log.yData[0])
            v += 0.5;
    }
    if (!evaluatesWhileDecoding(&d) || r.shiftedAfter)
        d.ReassessAlarmAndStats(&log);
    f->programs = bytesOf(d.image);
    f->times = log.xData.value(0);
    f->taken = DecodedHundredths::taken() - before;
    copySeries(log);
    d.ReassessAlarmAndStats(&log);
    if (DecodedHundredths::taken() - before != f->taken)
        return false;
    f->machines = bytesOf(d.image);
    return log.xData.value(0) == f->times;
}

bool evaluate(const Reading& r, Figures* f)
{
    if (r.model == QLatin1String("uKeg"))
        return evaluate<CkPod>(r, f);
    if (LoggerVolume::isMultiUse(r.model))
        return evaluate<Cv7Mu>(r, f);
    if (LoggerVolume::isSingleSensorLcd(r.model))
        return evaluate<Cv7Lcd>(r, f);
    return evaluate<Cv7LcdMu>(r, f);
}

// A wave in whole hundredths (the levels: 18-32 degrees C, 10-90 %RH).
QVector<double> wave(int n, double mid, double amplitude, double period)
{
    QVector<double> v;
    for (int i = 0; i < n; ++i)
        v << std::round((mid + amplitude * std::sin(i / period)) * 100.0) / 100.0;
    return v;
}
}  // namespace
Q_DECLARE_METATYPE(Reading)

// Where a decoder hands the alarm machine the hundredths it read, the machine's
// figures (levels, counters, extremes, average, last value) are those it computes from
// the shown values; where they are not what it would compute, it reads the values.
class TestDecodedHundredths : public QObject
{
    Q_OBJECT
private slots:
    void sameFiguresAsFromTheShownValues_data()
    {
        QTest::addColumn<Reading>("reading");
        QTest::addColumn<bool>("takenTemp");
        QTest::addColumn<bool>("takenSecond");
        // Below zero and back, after a stretch that steps a hundredth at a time across
        // the high threshold (30.00), where every sample's hundredth counts.
        QVector<double> temps = wave(3000, 5.0, 30.0, 40.0);
        for (int i = 0; i < 210; ++i)
            temps[i] = (2990 + i % 21) / 100.0;
        const QVector<double> hums = wave(3000, 50.0, 45.0, 55.0);
        // Probe words: 20.00, disconnected (-50.00), 30.00 and back, the rule's memory
        // of a warm sample before a cold one.
        QVector<quint16> probe;
        for (int i = 0; i < 600; ++i)
            probe << quint16(i % 7 == 3 ? 0x2C78 : i % 5 == 0 ? 0x3254 : 2000 + (i % 200) * 10);
        const struct
        {
            const char* name;
            QString model;
            bool humidity;
        } models[] = {{"lcdmu", "v7LcdMu", false}, {"lcdmu humidity", "v7LcdMuH", true},
                      {"multi-use", "v7Mu", false},  {"multi-use humidity", "v7MuH", true},
                      {"lcd", "Solvan", false},      {"box", "uKeg", false}};
        for (const auto& m : models) {
            const bool lcdmu = m.model.startsWith("v7LcdMu");
            const bool second = m.humidity;
            Reading r;
            r.model = m.model;
            r.temps = temps;
            if (m.humidity)
                r.seconds = hums;
            const auto row = [&](const char* what, const Reading& x, bool takenTemp, bool takenSecond) {
                QTest::addRow("%s, %s", m.name, what) << x << takenTemp << takenSecond;
            };
            row("degrees C", r, true, second);
            Reading offset = r;
            offset.windowStart = 700;
            row("reassessment offset", offset, true, second);
            Reading f = r;
            f.celsius = false;
            // %RH is read as it is shown whatever the unit.
            row("Fahrenheit", f, false, second);
            if (m.model != "uKeg") {
                Reading raw = r;
                raw.raw = true;
                row("raw counts", raw, false, false);
            }
            if (!lcdmu) {
                Reading shifted = r;
                shifted.shiftedAfter = true;
                row("values moved after decoding", shifted, false, second);
            }
            Reading one = r;
            one.temps = {21.37};
            if (m.humidity)
                one.seconds = {45.21};
            row("one sample", one, true, second);
            Reading oneF = one;
            oneF.celsius = false;
            row("one sample, Fahrenheit", oneF, false, second);
        }
        Reading probeRow;
        probeRow.model = "v7LcdMuE";
        probeRow.words = probe;
        QTest::addRow("lcdmu probe, disconnected samples") << probeRow << true << false;
        probeRow.celsius = false;
        QTest::addRow("lcdmu probe, disconnected samples, Fahrenheit") << probeRow << false << false;
        for (bool celsius : {true, false}) {
            Reading trips;
            trips.model = "v7LcdMu";
            trips.celsius = celsius;
            trips.trips = true;
            // Samples inside a trip carry the top bit: two trips.
            for (int i = 0; i < 900; ++i) {
                const quint16 w = LoggerVolume::temperatureWord(std::round((25.0 + 9.0 * std::sin(i / 30.0)) * 100) / 100);
                trips.words << quint16(w | ((i > 100 && i < 300) || (i > 500 && i < 800) ? 0x8000 : 0));
            }
            QTest::addRow("lcdmu trip mode%s", celsius ? "" : ", Fahrenheit") << trips << false << false;
        }
        Reading hot;
        hot.model = "v7MuHT";
        // A dry-heat cycle up to the 15-bit words' top.
        hot.temps = wave(2000, 103.0, 60.0, 30.0);
        hot.seconds = wave(2000, 25.0, 9.0, 45.0);
        QTest::addRow("multi-use high temperature, ambient") << hot << true << true;
        hot.celsius = false;
        QTest::addRow("multi-use high temperature, ambient, Fahrenheit") << hot << false << false;
    }
    void sameFiguresAsFromTheShownValues()
    {
        QFETCH(Reading, reading);
        QFETCH(bool, takenTemp);
        QFETCH(bool, takenSecond);
        Figures f;
        QVERIFY(evaluate(reading, &f));
        QCOMPARE(f.taken, int(takenTemp) + int(takenSecond));
        QCOMPARE(f.programs.toHex(), f.machines.toHex());
        QVERIFY(!f.times.isEmpty());
    }
};
BRELVANA_TEST(TestDecodedHundredths)
#include "tst_decodedhundredths.moc"
