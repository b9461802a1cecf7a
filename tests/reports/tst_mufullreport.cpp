// The full report of one multi-use recording, decoded from a volume laid out by the
// logger-volume library, its table rows filled by the data table; read back with
// qpdf, pdfinfo, pdftotext and the content reader.
#include "fullreportfixture.h"

#include <QFileInfo>
#include <QTranslator>

namespace {

using Columns = QMap<int, int>;

// x of the row-number runs of a page, with how many rows stand there.
QMap<int, int> columns(const QList<TextRun>& runs, int page)
{
    QMap<int, int> rows;
    for (const TextRun& r : runs) {
        bool number = false;
        r.text.toInt(&number);
        if (r.page == page && number && r.text.size() >= 5 && r.y < 575 && r.font == "Courier")
            ++rows[int(r.x)];
    }
    return rows;
}

LoggerVolume::Params recording(const QString& model, int samples, bool second)
{
    LoggerVolume::Params p;
    p.label = model;
    p.model = model;
    p.serial = "M1234567";
    p.hardware = 5;
    p.start = kStart;
    p.temperatures = series(samples, 20);
    if (second)
        p.humidities = series(samples, 40);
    p.capacityWords = 4096;
    p.description = "Store 2";
    return p;
}

}  // namespace

class TestMuFullReport : public QObject
{
    Q_OBJECT

    Report write(TableFixture& f, int index, const QString& name)
    {
        Report r;
        r.path = pdfPath(name);
        tableListStruct rows = tableRows(f, index);
        CPdf pdf(&f.app);
        r.ok = pdf.Create_v7MuFullPdf(&f.app.loggerList[index], &rows, r.path);
        return readBack(r, ReadText);
    }

private slots:
    void init() { Clock::pin(QDateTime(QDate(2024, 3, 20), QTime(9, 30))); }
    void cleanup() { Clock::unpin(); }

    // Humidity without data pages: exactly two pages, their footers, the small logo.
    void humidityReport()
    {
        TableFixture f;
        f.app.setting.pdfstatus = 0;
        const int index = f.addMultiUse(recording("v7MuH", 50, true));
        QVERIFY(index >= 0);
        const Report r = write(f, index, "humidity");
        QVERIFY(r.ok);
        QCOMPARE(pdfreadback::qpdfCheck(r.path), 0);
        QCOMPARE(r.pages, 2);
        QCOMPARE(on(r.runs, 1, "(p.1)").size(), 1);
        QCOMPARE(on(r.runs, 2, "(p.2)").size(), 1);
        QVERIFY(r.contents.value(0).contains("35 572 125 -125 re"));
        QVERIFY(r.contents.value(1).contains("35 572 85 -60 re"));
        QVERIFY(r.text.contains("Maximum Humidity:"));
        QVERIFY(r.text.contains("Store 2"));
        QVERIFY(r.text.contains(QRegularExpression("Total Records:\\s+50")));
        QVERIFY(r.text.contains("File Created by:Brelvana Manager"));
        QVERIFY(pdfreadback::info(r.path).contains(QRegularExpression("Producer:\\s+Brelvana Manager")));
    }

    // In Chinese and Japanese the boxes are drawn as the phrase table's codes, in the
    // CID font of that encoding: read back, the titles are the translated texts.
    void chineseAndJapaneseBoxes_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("font");
        QTest::newRow("Chinese") << 0 << "cn" << "SimHei";
        QTest::newRow("Japanese") << 9 << "jp" << "MS-Mincho,Bold";
    }
    void chineseAndJapaneseBoxes()
    {
        QFETCH(int, language);
        QFETCH(QString, suffix);
        QFETCH(QString, font);
        QTranslator translator;
        QVERIFY(translator.load(":/Lang/QuelvoManager_" + suffix + ".qm"));
        QCoreApplication::installTranslator(&translator);
        TableFixture f;
        f.app.setting.pdfstatus = 0;
        f.app.setting.language = language;
        language == 9 ? f.app.InitJapaneseCodes() : f.app.InitChineseCodes();
        const int index = f.addMultiUse(recording("v7MuH", 20, true));
        QVERIFY(index >= 0);
        const Report r = write(f, index, "cjk" + suffix);
        QVERIFY(r.ok);
        QCOMPARE(pdfreadback::qpdfCheck(r.path), 0);
        QVERIFY(pdfreadback::run("pdffonts", {r.path}).contains(font));
        // The GBK codes read back as full-width signs.
        auto plain = [](QString t) { return t.normalized(QString::NormalizationForm_KC).remove(' '); };
        const QString title = translator.translate("CPdf", "Specification & Configuration");
        QVERIFY(!title.isEmpty());
        QVERIFY2(plain(r.text).contains(plain(title)), qPrintable(r.text.left(400)));
    }

    // The histogram's range under the bars in the unit the report shows, never in the
    // logger template's backslash form; humidity in percent.
    void histogramUnit_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::newRow("celsius") << true;
        QTest::newRow("fahrenheit") << false;
    }
    void histogramUnit()
    {
        QFETCH(bool, celsius);
        TableFixture f;
        f.app.setting.pdfstatus = 0;
        f.app.setting.modeCelsius = celsius;
        const int index = f.addMultiUse(recording("v7MuH", 50, true));
        QVERIFY(index >= 0);
        const Report r = write(f, index, "histogram");
        QVERIFY(r.ok);
        const QString range("\\+\\d+\\.\\d/\\+\\d+\\.\\d");
        QVERIFY2(r.text.contains(QRegularExpression(range + (celsius ? "°C" : "°F"))), qPrintable(r.text));
        QVERIFY(r.text.contains(QRegularExpression(range + "%")));
        QVERIFY(!r.text.contains('\\'));
    }

    // Sixth generation with humidity: its sentences on both pages.
    void sixthGenerationSentences()
    {
        TableFixture f;
        f.app.setting.pdfstatus = 0;
        LoggerVolume::Params p = recording("v7MuH", 20, true);
        p.hardware = 6;
        // A statement of accuracy: the calibrated sentence would stand first otherwise.
        const int index = f.addMultiUse(p, [](Cv7Mu& d) { d.image.intTemp.alarm = d.image.intTemp.alarm | 0x0020; });
        QVERIFY(index >= 0);
        const Report r = write(f, index, "v6");
        QVERIFY(r.ok);
        const QString page1 = r.text.section(QChar('\f'), 0, 0);
        QVERIFY2(page1.contains(QRegularExpression("Typ\\. temperature accuracy.*File Created by:Brelvana Manager",
                                                   QRegularExpression::DotMatchesEverythingOption)),
                 qPrintable(page1));
        QVERIFY(r.text.section(QChar('\f'), 1, 1).contains("Typ. relative humidity accuracy"));
    }

    // Data pages: 92 rows to a column, 3 columns to a page.
    void dataPages_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("lastPage");
        QTest::addColumn<Columns>("lastColumns");
        QTest::newRow("93 samples") << "v7Mu" << 93 << 2 << 2 << Columns{{26, 92}, {214, 1}};
        QTest::newRow("277 samples") << "v7Mu" << 277 << 3 << 3 << Columns{{26, 1}};
        QTest::newRow("1000 humidity samples")
            << "v7MuH" << 1000 << 6 << 6 << Columns{{29, 92}, {294, 80}};
    }
    void dataPages()
    {
        QFETCH(QString, model);
        QFETCH(int, samples);
        QFETCH(int, pages);
        QFETCH(int, lastPage);
        QFETCH(Columns, lastColumns);
        TableFixture f;
        f.app.setting.pdfstatus = PdfAddData;
        LoggerVolume::Params p = recording(model, samples, model.endsWith("H"));
        p.interval = 300;
        const int index = f.addMultiUse(p);
        QVERIFY(index >= 0);
        const Report r = write(f, index, "data");
        QVERIFY(r.ok);
        QCOMPARE(pdfreadback::qpdfCheck(r.path), 0);
        QCOMPARE(r.pages, pages);
        QCOMPARE(columns(r.runs, lastPage), lastColumns);
        if (samples == 1000) {
            QCOMPARE(on(r.runs, lastPage, "01000").size(), 1);
            // Sample 889 is 3 days and 2 hours after the first at five minutes.
            QVERIFY(r.text.contains("00889"));
            QVERIFY(r.text.contains("003 02:00:00"));
            QVERIFY(r.text.contains("%RH"));
        }
    }

    // The high-temperature model with its ambient sensor: two temperature columns.
    void highTemperatureColumns()
    {
        TableFixture f;
        f.app.setting.pdfstatus = PdfAddData;
        f.app.setting.modeCelsius = false;
        const int index = f.addMultiUse(recording("v7HT", 10, true));
        QVERIFY(index >= 0);
        const Report r = write(f, index, "ht");
        QVERIFY(r.ok);
        QCOMPARE(r.pages, 3);
        QVERIFY(r.text.contains("External Temperature"));
        QVERIFY(r.text.contains("Ambient Temperature"));
        const QString data = r.text.section(QChar('\f'), 2, 2);
        QCOMPARE(data.count(QString::fromUtf8("T°F")), 2);
        // No logo on the ambient page.
        QVERIFY(!r.contents.value(1).contains("35 572 85 -60 re"));
    }

    // An unwritable path: false, nothing written.
    void unwritablePath()
    {
        TableFixture f;
        const int index = f.addMultiUse(recording("v7Mu", 10, false));
        QVERIFY(index >= 0);
        tableListStruct rows;
        CPdf pdf(&f.app);
        const QString path = testkit::home() + "/missing/report.pdf";
        QVERIFY(!pdf.Create_v7MuFullPdf(&f.app.loggerList[index], &rows, path));
        QVERIFY(!QFileInfo::exists(path));
    }

    void battery_data()
    {
        QTest::addColumn<int>("voltage");
        QTest::addColumn<QString>("text");
        QTest::newRow("259") << 259 << "2.59V -   0%";
        QTest::newRow("260") << 260 << "2.60V -  25%";
        QTest::newRow("275") << 275 << "2.75V -  50%";
        QTest::newRow("289") << 289 << "2.89V -  75%";
        QTest::newRow("290") << 290 << "2.90V - 100%";
        QTest::newRow("300") << 300 << "3.00V - 100%";
    }
    void battery()
    {
        QFETCH(int, voltage);
        QFETCH(QString, text);
        QCOMPARE(CPdf::BatteryText(voltage, CPdf::Battery::Mu), text);
    }

    // Lines of the boxes from the image: records, trip duration, stop causes, configured lines.
    void boxLines_data()
    {
        QTest::addColumn<quint32>("causes");
        QTest::addColumn<QString>("stoppedBy");
        QTest::newRow("low battery") << quint32((1u << 16) | (1u << 17)) << "Low batt.";
        QTest::newRow("memory full") << quint32((1u << 17) | (1u << 19)) << "Memory full";
        QTest::newRow("manual") << quint32(1u << 16) << "Manual";
        QTest::newRow("recording") << quint32((1u << 16) | 1u) << "";
    }
    void boxLines()
    {
        QFETCH(quint32, causes);
        QFETCH(QString, stoppedBy);
        TableFixture f;
        const int index = f.addMultiUse(recording("v7MuH", 500, true), [causes](Cv7Mu& d) {
            d.image.status = (d.image.status & ~0x001F0001u) | causes;
            d.image.userDate[0] = 0xFF;
        });
        QVERIFY(index >= 0);
        loggerStruct* log = &f.app.loggerList[index];
        QCOMPARE(int(log->m_v7Mu->image.nbRec), 1000);
        CPdf pdf(&f.app);
        const QStringList config = pdf.MuConfigurationLines(log, false);
        QCOMPARE(config.size(), 14);
        QVERIFY(config.contains("Total Records:\t\t|\t500"));
        const QStringList summary = pdf.MuSummaryLines(log, false, false, false);
        QVERIFY2(summary.value(1).endsWith("Trip Duration:\t\t\t|\t" + pdf.MuSamplesText(log, 499)),
                 qPrintable(summary.value(1)));
        QCOMPARE(summary.value(6), "Stopped by:\t\t\t\t|\t" + stoppedBy);
    }

    // No records, as after configuring: the image's figures of the recording before are
    // not printed, neither for the temperature nor for the humidity.
    void noRecordsNoFigures()
    {
        TableFixture f;
        const int index = f.addMultiUse(recording("v7MuH", 50, true), [](Cv7Mu& d) {
            d.image.nbRec = 0;
            d.image.intTemp.mkt = 412;
        });
        QVERIFY(index >= 0);
        loggerStruct* log = &f.app.loggerList[index];
        CPdf pdf(&f.app);
        for (bool second : {false, true}) {
            const QStringList summary = pdf.MuSummaryLines(log, second, false, false);
            for (int line = 0; line < (second ? 3 : 4); ++line) {
                const QStringList cells = summary.value(line).split('|');
                QVERIFY2(cells.value(0).contains(second ? "Humidity:" : "Temp"), qPrintable(summary.value(line)));
                QCOMPARE(cells.value(1).trimmed(), QString());
            }
        }
    }
};

BRELVANA_TEST(TestMuFullReport)
#include "tst_mufullreport.moc"
