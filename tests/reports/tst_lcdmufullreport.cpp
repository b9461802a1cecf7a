// The full report of one multi-sensor LCD recording, decoded from a volume laid out by
// the logger-volume library, its table rows filled by the data table; read back with
// qpdf, pdfinfo, pdftotext and the content reader.
#include "fullreportfixture.h"

#include <QFileInfo>

namespace {


// x of the runs of a page that are row numbers: where its columns stand, and how many
// rows each holds.
QMap<int, int> columns(const QList<TextRun>& runs, int page)
{
    QMap<int, int> rows;
    for (const TextRun& r : runs) {
        bool number = false;
        r.text.toInt(&number);
        if (r.page == page && number && r.text.size() >= 5 && r.y < 575 && r.font.startsWith("Courier"))
            ++rows[int(r.x)];
    }
    return rows;
}

}  // namespace

class TestLcdMuFullReport : public QObject
{
    Q_OBJECT

    Report write(TableFixture& f, int index, const QString& name)
    {
        Report r;
        r.path = pdfPath(name);
        tableListStruct rows = tableRows(f, index);
        CPdf pdf(&f.app);
        r.ok = pdf.Create_v7LcdMuFullPdf(&f.app.loggerList[index], &rows, r.path);
        return readBack(r, ReadText);
    }

private slots:
    void init() { Clock::pin(QDateTime(QDate(2024, 3, 20), QTime(9, 30))); }
    void cleanup() { Clock::unpin(); }

    // One report page, one data page with columns of 92 and 8 rows, one logo.
    void temperatureOnly()
    {
        TableFixture f;
        f.app.setting.pdfstatus = PdfAddData;
        LoggerVolume::Params p = TableFixture::recording("v7LcdMu", series(100), kStart, "T1234567");
        p.description = "Cold room 4";
        p.bookmarks = {5};
        const int index = f.add(p);
        QVERIFY(index >= 0);
        const Report r = write(f, index, "temperature");
        QVERIFY(r.ok);
        QCOMPARE(pdfreadback::qpdfCheck(r.path), 0);
        QCOMPARE(r.pages, 2);
        QVERIFY(r.info.contains(QRegularExpression("Producer:\\s+Brelvana Manager 1.26.01 *\n")));
        const QByteArray bytes = [&] {
            QFile file(r.path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QVERIFY(bytes.contains("/Producer (Brelvana Manager 1.26.01   )"));
        QCOMPARE(columns(r.runs, 2), (QMap<int, int>{{26, 92}, {214, 8}}));
        QVERIFY(on(r.runs, 1, "BRELVANA").size() == 1);
        QVERIFY(on(r.runs, 2, "BRELVANA").isEmpty());
        QVERIFY(r.contents.value(0).contains("35 572 125 -125 re"));
        // The image's values on the report page, the rows on the data page.
        QVERIFY(r.text.contains("T1234567"));
        QVERIFY(r.text.contains("Cold room 4"));
        QVERIFY(r.text.contains("ELAPSED"));
        QVERIFY(r.text.contains("traceable to National Institute"));
        QCOMPARE(on(r.runs, 2, "00100").value(0).y, 568.0 - 6 * 7);
        QCOMPARE(on(r.runs, 2, "(p.2)").size(), 1);
        QCOMPARE(on(r.runs, 2, "v7LcdMu #T1234567 Description:Cold room 4  File Created at:20/03/24 09:30:00").size(),
                 1);
        // Value cells in the table's colour: 20.00 is in no alarm.
        const QList<TextRun> value = on(r.runs, 2, "20.00");
        QVERIFY(!value.isEmpty());
        QCOMPARE(value.first().x, 26.0 + 150);
        // The bookmarked sample's row is bold, its arrows gone.
        QCOMPARE(on(r.runs, 2, "00006").value(0).font, QString("Courier-Bold"));
        QCOMPARE(on(r.runs, 2, "00005").value(0).font, QString("Courier"));
        QVERIFY(!r.text.contains("-->"));
    }

    // 369 samples of one word: four full columns, then a page of one row.
    void secondDataPage()
    {
        TableFixture f;
        f.app.setting.pdfstatus = PdfAddData;
        const int index = f.add(TableFixture::recording("v7LcdMu", series(369), kStart, "T1234567"));
        QVERIFY(index >= 0);
        const Report r = write(f, index, "twopages");
        QVERIFY(r.ok);
        QCOMPARE(r.pages, 3);
        QCOMPARE(columns(r.runs, 2), (QMap<int, int>{{26, 92}, {214, 92}, {402, 92}, {590, 92}}));
        QCOMPARE(columns(r.runs, 3), (QMap<int, int>{{26, 1}}));
        QCOMPARE(on(r.runs, 3, "00369").size(), 1);
        QCOMPARE(on(r.runs, 3, "(p.3)").size(), 1);
        QCOMPARE(pdfreadback::qpdfCheck(r.path), 0);
    }

    // Two report pages, the second logo 85 x 60; three columns of five cells, the
    // humidity at x + 182; 277 samples leave a page of one row.
    void humidity()
    {
        TableFixture f;
        f.app.setting.pdfstatus = PdfAddData;
        LoggerVolume::Params p = TableFixture::recording("v7LcdMuH", series(277), kStart, "H1234567");
        p.humidities = QVector<double>(277, 55.0);
        p.levels[1] = 0x2;  // H at 80 %RH: none in alarm
        const int index = f.add(p);
        QVERIFY(index >= 0);
        const Report r = write(f, index, "humidity");
        QVERIFY(r.ok);
        QCOMPARE(pdfreadback::qpdfCheck(r.path), 0);
        QCOMPARE(r.pages, 4);
        QVERIFY(r.contents.value(0).contains("35 572 125 -125 re"));
        QVERIFY(r.contents.value(1).contains("35 572 85 -60 re"));
        QCOMPARE(on(r.runs, 2, "BRELVANA").size(), 1);
        QCOMPARE(columns(r.runs, 3), (QMap<int, int>{{29, 92}, {294, 92}, {559, 92}}));
        QCOMPARE(columns(r.runs, 4), (QMap<int, int>{{29, 1}}));
        const QList<TextRun> hum = on(r.runs, 4, "55.00");
        QCOMPARE(hum.size(), 1);
        QCOMPARE(hum.first().x, 29.0 + 181);
        QCOMPARE(on(r.runs, 3, " #    ELAPSED         Time      T\xB0" "C  %RH").size(), 3);
    }

    void noDataPages()
    {
        TableFixture f;
        f.app.setting.pdfstatus = 0;
        const int index = f.add(TableFixture::recording("v7LcdMu", series(100), kStart, "T1234567"));
        const Report r = write(f, index, "nodata");
        QVERIFY(r.ok);
        QCOMPARE(r.pages, 1);
    }

    // Foot lines by the sensor, the certificate bit and the hardware version.
    void footLines_data()
    {
        QTest::addColumn<int>("sensor");
        QTest::addColumn<int>("alarmWord");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("certificate") << 0 << 0 << 6
                                     << QStringList{"+80", "File Created by:Brelvana Manager", "Device:#T1234567"}
                                     << QStringList{"Statement of accuracy"};
        QTest::newRow("external probe") << 0x02 << 0 << 6 << QStringList{"+130", "File Created by:"} << QStringList{};
        QTest::newRow("digital sensor") << 0x04 << 0 << 6 << QStringList{"resolution of 0.01"}
                                        << QStringList{"File Created by:"};
        QTest::newRow("statement, hardware 6") << 0 << 0x20 << 6 << QStringList{"Statement of accuracy:#T1234567"}
                                               << QStringList{"traceable"};
        QTest::newRow("statement, hardware 5") << 0 << 0x20 << 5 << QStringList{"File Created by:"}
                                               << QStringList{"traceable", "Statement of accuracy"};
    }
    void footLines()
    {
        QFETCH(int, sensor);
        QFETCH(int, alarmWord);
        QFETCH(int, hardware);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        TableFixture f;
        const int index = f.add(TableFixture::recording("v7LcdMu", series(10), kStart, "T1234567"),
                                [&](Cv7LcdMu& d) {
                                    d.image.sensor = quint16(sensor);
                                    d.image.intTemp.alarm = quint16(alarmWord);
                                    d.image.hardware = quint8(hardware);
                                });
        const Report r = write(f, index, "foot");
        QVERIFY(r.ok);
        QString page = r.text;
        page.remove(QRegularExpression("\\s+(?=#)"));
        for (const QString& t : present)
            QVERIFY2(page.contains(t), qPrintable(t));
        for (const QString& t : absent)
            QVERIFY2(!page.contains(t), qPrintable(t));
        // The foot texts are italic, the link text blue.
        const QList<TextRun> serial = pdfreadback::runsOf(r.runs, "#T1234567");
        QCOMPARE(serial.isEmpty(), alarmWord != 0 && hardware < 6);
        for (const TextRun& s : serial) {
            QCOMPARE(s.font, QString("Times-Italic"));
            QCOMPARE(s.b, 1.0);
        }
    }

    // Fonts by the language: the foot sentence of each page, the boxes' CID font. Latin
    // letters and digits are drawn in single-byte fonts in every language.
    void languages_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("firstFoot");
        QTest::addColumn<QString>("secondFoot");
        QTest::addColumn<QString>("secondBoxes");
        QTest::addColumn<QString>("cidFont");
        QTest::newRow("english") << 3 << "Times-Italic" << "Times-Italic" << "Courier" << QString();
        QTest::newRow("vietnamese") << 11 << "Times-Italic" << "Times-Italic" << "Courier" << QString();
        QTest::newRow("japanese") << 9 << "Times-Italic" << "Times-Italic" << "Courier" << "MS-Mincho";
        QTest::newRow("chinese") << 0 << "Times-Italic" << "Times-Italic" << "Courier" << "SimSun";
    }
    void languages()
    {
        QFETCH(int, language);
        QFETCH(QString, firstFoot);
        QFETCH(QString, secondFoot);
        QFETCH(QString, secondBoxes);
        QFETCH(QString, cidFont);
        TableFixture f;
        f.app.setting.pdfstatus = 0;
        f.app.setting.language = language;
        LoggerVolume::Params p = TableFixture::recording("v7LcdMuH", series(20), kStart, "H1234567");
        p.humidities = QVector<double>(20, 55.0);
        const int index = f.add(p);
        const Report r = write(f, index, "language");
        QVERIFY(r.ok);
        QCOMPARE(r.pages, 2);
        QCOMPARE(pdfreadback::qpdfCheck(r.path), 0);
        // The link text of each page's foot line, and the serial line of its box.
        const QList<TextRun> links = pdfreadback::runsOf(r.runs, "#H1234567");
        QCOMPARE(links.size(), 2);
        QVERIFY2(links.at(0).font.startsWith(firstFoot), qPrintable(links.at(0).font));
        QVERIFY2(links.at(1).font.startsWith(secondFoot), qPrintable(links.at(1).font));
        const QList<TextRun> serials = on(r.runs, 2, "H1234567");
        QVERIFY(!serials.isEmpty());
        QVERIFY2(serials.first().font.startsWith(secondBoxes), qPrintable(serials.first().font));
        const QString fonts = pdfreadback::run("pdffonts", {r.path});
        QVERIFY2(cidFont.isEmpty() ? !fonts.contains("CID") : fonts.contains(cidFont), qPrintable(fonts));
    }

    // A failed save: false and no file.
    void missingFolder()
    {
        TableFixture f;
        f.app.setting.pdfstatus = PdfAddData;
        const int index = f.add(TableFixture::recording("v7LcdMu", series(10), kStart, "T1234567"));
        tableListStruct rows = f.app.table->RecordingRows(index);
        const QString path = testkit::home() + "/missing/report.pdf";
        CPdf pdf(&f.app);
        QVERIFY(!pdf.Create_v7LcdMuFullPdf(&f.app.loggerList[index], &rows, path));
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!QFileInfo::exists(testkit::home() + "/missing"));
    }

    // A table shorter than the image's count lists only its rows.
    void shortTable()
    {
        TableFixture f;
        f.app.setting.pdfstatus = PdfAddData;
        const int index = f.add(TableFixture::recording("v7LcdMu", series(100), kStart, "T1234567"));
        tableListStruct rows = f.app.table->RecordingRows(index);
        rows.rows = rows.rows.mid(0, 30);
        CPdf pdf(&f.app);
        const QString path = pdfPath("short");
        QVERIFY(pdf.Create_v7LcdMuFullPdf(&f.app.loggerList[index], &rows, path));
        QCOMPARE(columns(pdfreadback::textRuns(path), 2), (QMap<int, int>{{26, 30}}));
    }

    // The column title: units, Dutch spacing; Chinese keeps it English.
    void dataHeader_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<QString>("header");
        QTest::newRow("english") << 3 << true << false << QString::fromUtf8(" #    Elapsed         Time      T°C");
        QTest::newRow("fahrenheit, humidity")
            << 3 << false << true << QString::fromUtf8(" #    Elapsed         Time      T°F  %RH");
        QTest::newRow("dutch") << 5 << true << false << QString::fromUtf8(" #   Elapsed       Time      T°C");
        QTest::newRow("chinese stays english") << 0 << true << false
                                               << QString::fromUtf8(" #    Elapsed         Time      T°C");
    }
    void dataHeader()
    {
        QFETCH(int, language);
        QFETCH(bool, celsius);
        QFETCH(bool, humidity);
        QFETCH(QString, header);
        CMainApp app;
        app.setting.language = language;
        app.setting.modeCelsius = celsius;
        CPdf pdf(&app);
        QCOMPARE(pdf.LcdMuDataHeader(humidity), header);
    }

    // In Chinese and Japanese the data pages are written as Latin-1 in their Courier font.
    void cjkDataPagesLatin1_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("chinese") << 0;
        QTest::newRow("japanese") << 9;
    }
    void cjkDataPagesLatin1()
    {
        QFETCH(int, language);
        TableFixture f;
        f.app.setting.pdfstatus = PdfAddData;
        f.app.setting.language = language;
        const int index = f.add(TableFixture::recording("v7LcdMu", series(5), kStart, "T1234567"));
        const Report r = write(f, index, "chinese");
        QVERIFY(r.ok);
        QCOMPARE(pdfreadback::qpdfCheck(r.path), 0);
        QCOMPARE(on(r.runs, 2, " #    ELAPSED         Time      T\xB0" "C").size(), 1);
        QCOMPARE(on(r.runs, 2, "v7LcdMu #T1234567 Description:Demo logger  File Created at:20/03/24 09:30:00").size(),
                 1);
    }
};

BRELVANA_TEST(TestLcdMuFullReport)
#include "tst_lcdmufullreport.moc"
