// A logger's clock does not follow summer time: on the night clocks go forward it
// can read a time of the hour that was skipped, and on the night they go back a time
// of the hour that is passed twice. Every driver reads such a start as one instant,
// the same for all of them, and its recording keeps its dates.
#include "tablefixture.h"

#include <ctime>

namespace {
quint8 bcd(int v) { return quint8((v / 10) << 4 | (v % 10)); }

v7LcdMuRtccTimeDate loggerClock(const QDate& d, const QTime& t)
{
    v7LcdMuRtccTimeDate r{};
    r.year = bcd(d.year() - 2000);
    r.month = bcd(d.month());
    r.day = bcd(d.day());
    r.weekDay = quint8(d.dayOfWeek());
    r.hour = bcd(t.hour());
    r.minute = bcd(t.minute());
    r.second = bcd(t.second());
    return r;
}

int statRow(const CTable& t, const QString& label)
{
    for (int i = 0; i < t.alarmStatRows.size(); ++i) {
        if (t.alarmStatRows.at(i).label == label)
            return i;
    }
    return -1;
}
}  // namespace

class TestClockChange : public QObject
{
    Q_OBJECT
private slots:
    void startInAChangeOfOffset_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("loggerReads");  // the logger's clock, as UTC fields
        QTest::addColumn<qint64>("firstTime");       // epoch seconds of the first record
        QTest::addColumn<QString>("firstRow");       // its date in the Data tab
        QTest::addColumn<QString>("started");        // "Started Time:"
        // 02:30 on the last Sunday of March does not exist: it is 02:30 CET, 01:30Z,
        // which the wall clock shows as 03:30 CEST.
        const QDateTime spring(QDate(2024, 3, 31), QTime(2, 30), Qt::UTC);
        // 02:30 on the last Sunday of October is passed twice: the first pass, CEST.
        const QDateTime autumn(QDate(2024, 10, 27), QTime(2, 30), Qt::UTC);
        const struct
        {
            const char* name;
            const char* model;
        } drivers[] = {{"multi-sensor LCD", "v7LcdMuH"}, {"single-sensor LCD", "v7Lcd"}, {"multi-use", "v7MuH"},
                       {"box", "box"}};
        for (const auto& d : drivers) {
            for (const QByteArray& zone : {QByteArray("Europe/Berlin"), QByteArray("CET-1CEST,M3.5.0,M10.5.0/3")}) {
                const char* z = zone.startsWith("Europe") ? "zone file" : "rule";
                QTest::addRow("%s, skipped hour, %s", d.name, z)
                    << d.model << zone << spring << qint64(1711848600) << "31/03/2024 03:30:00" << "31/03/24 03:30:00";
                QTest::addRow("%s, repeated hour, %s", d.name, z)
                    << d.model << zone << autumn << qint64(1729989000) << "27/10/2024 02:30:00" << "27/10/24 02:30:00";
            }
        }
    }
    void startInAChangeOfOffset()
    {
        QFETCH(QString, model);
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, loggerReads);
        QFETCH(qint64, firstTime);
        QFETCH(QString, firstRow);
        QFETCH(QString, started);
        const ZoneRule rule(zone);
        TableFixture f;
        f.app.setting.dataStatus = DataData | DataStatistics;
        const v7LcdMuRtccTimeDate clock = loggerClock(loggerReads.date(), loggerReads.time());
        const QDateTime laidOut(QDate(2024, 3, 15), QTime(10, 0), Qt::LocalTime);
        int index = -1;
        if (model == "box") {
            BoxVolume::Params p;
            p.start = laidOut;
            p.internal = {21.0, 22.0, 23.0};
            p.external = {5.0, 6.0, 7.0};
            index = f.addBox(p, [&](CkPod& d) { d.image.recStartRtcc = clock; });
        } else {
            LoggerVolume::Params p = TableFixture::recording(model, {21.0, 22.0, 23.0}, laidOut);
            p.humidities = {40.0, 41.0, 42.0};
            if (LoggerVolume::isMultiUse(model))
                index = f.addMultiUse(p, [&](Cv7Mu& d) { d.image.recStartRtcc = clock; });
            else if (LoggerVolume::isSingleSensorLcd(model))
                index = f.addSingleSensor(p, [&](Cv7Lcd& d) { d.image.recStartRtcc = clock; });
            else
                index = f.add(p, [&](Cv7LcdMu& d) { d.image.recStartRtcc = clock; });
        }
        QVERIFY(index >= 0);
        const loggerStruct& rec = f.app.loggerList.at(index);
        QVERIFY(rec.startDateTime.isValid());
        QCOMPARE(rec.startDateTime.toSecsSinceEpoch(), firstTime);
        QVERIFY(!rec.xData.isEmpty());
        for (const QList<double>& series : rec.xData) {
            QVERIFY(!series.isEmpty());
            QCOMPARE(qint64(series.first()), firstTime);
            QCOMPARE(qint64(series.at(1)), firstTime + 60);
        }
        f.fill({index});
        int dataRow = -1;
        for (int r = 0; r < f.table.rowCount() && dataRow < 0; ++r) {
            if (f.cell(r, 0) == "Data")
                dataRow = r + 1;
        }
        QVERIFY(dataRow > 0);
        QCOMPARE(f.cell(dataRow, 2), firstRow);
        QCOMPARE(f.cell(dataRow + 1, 2), QDateTime::fromSecsSinceEpoch(firstTime + 60, Qt::LocalTime).toString("dd/MM/yyyy hh:mm:ss"));
        const int stat = statRow(*f.app.table, "Started Time:");
        QVERIFY(stat >= 0);
        QCOMPARE(f.app.table->alarmStatRows.at(stat).firstValues.value(0), started);
    }
};

BRELVANA_TEST(TestClockChange)
#include "tst_clockchange.moc"
