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
            << "f6d2278564a1f60e43b8d24df982fa95833a11e15ec6b53707b6aa87e626c87e";
        QTest::newRow("Fahrenheit, UTC") << false << QByteArray("UTC")
            << "5eb87a55d2c38b912d768614a58af2e0b371f0306e96af9746e071111d4f69c1";
        QTest::newRow("Celsius, a summer-time change") << true << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3")
            << "773245e0ad8a344a515d8dd428a006c66bf752ac2c6ab940f1c24cbcb5c85bd5";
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
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("digest");
        QTest::addColumn<QDateTime>("start");
        QTest::newRow("multi-sensor LCD, humidity") << "v7LcdMuH" << QByteArray("UTC")
            << "4b276ab1c6a04f21cf1c3cbe999a8caaecfc6fa48acd72ce7cefdede2f8680d8" << kFrom;
        QTest::newRow("multi-sensor LCD, temperature") << "v7LcdMu" << QByteArray("UTC")
            << "6649b427f7881eed93c696227aba411bcebec1cb7f11e7bd1bca6fb1f425f819" << kFrom;
        QTest::newRow("multi-use, humidity") << "v7MuH" << QByteArray("UTC")
            << "c0e9e5a0251726c1bcc8960a1562ce36abef562306892e66af3a2aebd7e3dbcb" << kFrom;
        QTest::newRow("single-sensor LCD") << "Solvan" << QByteArray("UTC")
            << "ebe1f20f0dc00112aa63c5e90feaa4259e76945ed39f9a7a8836211abb19c961" << kFrom;
        QTest::newRow("box logger") << "uKeg" << QByteArray("UTC")
            << "612ec5a4d7359b6d086d3ac1bc8f4b21ea11ecf4a1313a8d1db13ee3923e0c3c" << kFrom;
        // The recordings run over the night summer time begins: graph labels and rows
        // on either side of the missing hour.
        QTest::newRow("multi-sensor LCD, humidity, a summer-time change") << "v7LcdMuH"
            << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3")
            << "0bde575b65a5c605642d7e827ee6c8007fe2923c75cedfe60db9567f7b03b8c8" << kFrom;
        QTest::newRow("multi-use, humidity, a summer-time change") << "v7MuH"
            << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3")
            << "e94757360f1118e4d3ab4d08b40714170e5db9f775ceca815f63d6261cee40c7" << kFrom;
        // And over the night it ends: the rows' clock goes back an hour within the day.
        QTest::newRow("multi-use, humidity, summer time ends") << "v7MuH" << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3")
            << "bf7b5634c7af0178bdafa5b956cda2c53bd7525585099ce4e11cf04df18d8294"
            << QDateTime(QDate(2024, 10, 26), QTime(23, 0), Qt::UTC);
    }
    // Each full report as the program writes it for its recording, the data pages made
    // from that recording's rows.
    void fullReport()
    {
        QFETCH(QString, model);
        QFETCH(QByteArray, zone);
        QFETCH(QString, digest);
        QFETCH(QDateTime, start);
        qputenv("TZ", zone);
        TableFixture f;
        f.app.setting.pdfstatus = PdfAddData;
        int index = -1;
        if (model == QLatin1String("uKeg")) {
            BoxVolume::Params p;
            p.serial = "UG000777";
            p.start = start;
            p.internal = wave(500, 4, 6, 83);
            p.external = wave(500, -18, 5, 71);
            index = f.addBox(p);
        } else {
            LoggerVolume::Params p = lcdMu(model, "R0000009", 450, start);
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
