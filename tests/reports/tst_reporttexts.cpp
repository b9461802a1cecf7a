// The text of whole reports with their data pages, read back with pdftotext, against
// digests of what the program wrote before its rows were reworked: every cell, date,
// colour-bearing value and bookmark of the data pages stays as it was.
#include "fullreportfixture.h"

#include <QCryptographicHash>
#include <QFile>
#include <cmath>

namespace {

const QDateTime kFrom(QDate(2024, 3, 30), QTime(22, 0));

QVector<double> wave(int n, double base, double swing, int period)
{
    QVector<double> v;
    for (int i = 0; i < n; ++i)
        v << std::round((base + swing * std::sin(6.2832 * i / period)) * 100) / 100;
    return v;
}

// Temperatures through every alarm level (18, 20, 30 and 32 degrees C), bookmarks at
// both ends of a column.
LoggerVolume::Params lcdMu(const QString& model, const QString& serial, int samples, const QDateTime& start,
                           quint32 interval = 60)
{
    LoggerVolume::Params p = TableFixture::recording(model, wave(samples, 25, 9, 97), start, serial);
    p.interval = interval;
    p.levels[0] = 0xF;
    p.bookmarks = {0, 91, 92, 200};
    if (model.contains(QLatin1Char('H'))) {
        p.humidities = wave(samples, 50, 45, 61);
        p.levels[1] = 0xF;
    }
    return p;
}

struct Case
{
    QString name;
    QString digest;  // SHA-256 of the pdftotext -layout text
};

}  // namespace

class TestReportTexts : public QObject
{
    Q_OBJECT

    QByteArray savedTz;

    static QString digestOf(const QString& path, const QString& name)
    {
        const QString text = pdfreadback::text(path);
        // Set BRELVANA_REPORT_TEXTS to a folder to keep the texts for a comparison by hand.
        const QString keep = qEnvironmentVariable("BRELVANA_REPORT_TEXTS");
        QFile out(keep + "/" + name + ".txt");
        if (!keep.isEmpty() && out.open(QIODevice::WriteOnly))
            out.write(text.toUtf8());
        return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
    }

private slots:
    void init()
    {
        Clock::pin(QDateTime(QDate(2024, 4, 2), QTime(9, 30)));
        savedTz = qgetenv("TZ");
    }
    void cleanup()
    {
        qputenv("TZ", savedTz);
        Clock::unpin();
    }

    void multiLogger_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("digest");
        QTest::newRow("Celsius, UTC") << true << QByteArray("UTC")
            << "4cd97b06486b00416d2e0db6af051627aa4d5ce9744a9d92ba5c69afd7b0b5af";
        QTest::newRow("Fahrenheit, UTC") << false << QByteArray("UTC")
            << "9686c8ff9cd813162b241ba6a8873405bccac1f5c2c9cd66c6482a54fa62420b";
        QTest::newRow("Celsius, a summer-time change") << true << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3")
            << "34ba692e96087bfc6916e8edebf0d67076109e2b39da4745a4ac72a6c5df8e5c";
    }
    // A humidity logger first, then two temperature loggers, one starting later and
    // one at another interval: more than a page of rows for two of them.
    void multiLogger()
    {
        QFETCH(bool, celsius);
        QFETCH(QByteArray, zone);
        QFETCH(QString, digest);
        qputenv("TZ", zone);
        TableFixture f;
        f.app.setting.modeCelsius = celsius;
        f.app.setting.pdfstatus = PdfAddData;
        QCOMPARE(f.add(lcdMu("v7LcdMuH", "H0000001", 300, kFrom)), 0);
        QCOMPARE(f.add(lcdMu("v7LcdMu", "T0000002", 400, kFrom.addSecs(1800))), 1);
        QCOMPARE(f.add(lcdMu("v7LcdMu", "T0000003", 120, kFrom.addSecs(-600), 120)), 2);
        QList<int> selection{0, 1, 2};
        f.fill(selection);
        const QString path = pdfPath("multi");
        CPdf pdf(&f.app);
        QVERIFY(pdf.Create_v7LcdMuFullMultiPdf(nullptr, &selection, &f.app.loggerList, path));
        QCOMPARE(digestOf(path, QTest::currentDataTag()), digest);
    }

    void fullReport_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("digest");
        QTest::newRow("multi-sensor LCD, humidity") << "v7LcdMuH"
            << "b471c8ee696db3ffd86a0995844a7e061e0b42314cf63c2ff1bb892127e5e179";
        QTest::newRow("multi-sensor LCD, temperature") << "v7LcdMu"
            << "27d3afe6893aef24d9d95f7932242acc572cd91c532a7b5c7233404b74513629";
        QTest::newRow("multi-use, humidity") << "v7MuH"
            << "ae616440b175f6017918c2767af4b353c9b59c8cc747dee2b822b3ab0e6e7b05";
        QTest::newRow("single-sensor LCD") << "Solvan"
            << "5cfa7e3cedca7f65f48b209921786baac8afdd4326a6004db0f618c01c92f3c5";
        QTest::newRow("box logger") << "uKeg"
            << "612ec5a4d7359b6d086d3ac1bc8f4b21ea11ecf4a1313a8d1db13ee3923e0c3c";
    }
    // Each full report as the program writes it for its recording, the data pages made
    // from that recording's rows.
    void fullReport()
    {
        QFETCH(QString, model);
        QFETCH(QString, digest);
        qputenv("TZ", "UTC");
        TableFixture f;
        f.app.setting.pdfstatus = PdfAddData;
        int index = -1;
        if (model == QLatin1String("uKeg")) {
            BoxVolume::Params p;
            p.serial = "UG000777";
            p.start = kFrom;
            p.internal = wave(500, 4, 6, 83);
            p.external = wave(500, -18, 5, 71);
            index = f.addBox(p);
        } else {
            LoggerVolume::Params p = lcdMu(model, "R0000009", 450, kFrom);
            if (LoggerVolume::isMultiUse(model))
                p.hardware = 5;
            if (LoggerVolume::isSingleSensorLcd(model)) {
                p.hardware = 4;
                p.humidities.clear();
            }
            index = f.addAny(p);
        }
        QVERIFY(index >= 0);
        const QString path = pdfPath("full");
        CPdf pdf(&f.app);
        QVERIFY(f.app.WriteFullReport(&pdf, &f.app.loggerList.at(index), path));
        QCOMPARE(digestOf(path, QTest::currentDataTag()), digest);
    }
};

BRELVANA_TEST(TestReportTexts)
#include "tst_reporttexts.moc"
