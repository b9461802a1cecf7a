// What a reader takes from the full report of every model and from the multi-logger
// report, data pages included, held to digests taken from the reports as written
// before the data pages shared their text objects: how a page is drawn may change,
// the text pdftotext reads (with -layout, and every word's box with -bbox) may not,
// nor any string's page, place, font, size and colour (digests taken before the
// cells were drawn column by column; taken again when the second value column was
// widened so that every value is drawn at the line size, again when the one-value
// columns were widened for the same, and when a logger never configured lost its
// "Configured by:" and "Configured on: 00/00/00" lines).
// Several pages of columns, value colours, alarms and bookmarks, in four scripts.
#include "fullreportfixture.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <cmath>

namespace {

// Swings across every alarm level, so that the rows carry their colours.
QVector<double> swing(int n, double base, double amplitude)
{
    QVector<double> t;
    for (int i = 0; i < n; ++i)
        t << std::round((base + amplitude * std::sin(i / 23.0)) * 4) / 4;
    return t;
}

constexpr int kSamples = 400;  // two pages of four columns, with a part column
const QVector<quint16> kBookmarks{3, 95, 184, 277};

LoggerVolume::Params withAlarms(LoggerVolume::Params p)
{
    p.levels[0] = 0xF;
    p.levels[1] = 0xF;
    p.bookmarks = kBookmarks;
    p.description = "Cold room 4";
    return p;
}

LoggerVolume::Params lcdMu(const QString& model, const QString& serial, bool wide = false)
{
    LoggerVolume::Params p =
        TableFixture::recording(model, wide ? swing(kSamples, 27.5, 57.5) : swing(kSamples, 25, 9), kStart, serial);
    if (model.endsWith('H'))
        p.humidities = wide ? swing(kSamples, 50, 50) : swing(kSamples, 50, 45);
    return withAlarms(p);
}

// Writes the report named into path; false when it was not written.
// wide: values over the models' whole ranges, whose texts are the widest.
bool writeReport(TableFixture& f, const QString& report, const QString& path, bool wide = false)
{
    if (report == "box") {
        BoxVolume::Params box;
        box.serial = "UG9A0001";
        box.start = kStart;
        box.internal = wide ? swing(kSamples, 27.5, 57.5) : swing(kSamples, 20, 8);
        box.external = wide ? swing(kSamples, 27.5, 57.5) : swing(kSamples, 4, 6);
        box.capacityRecords = 2048;
        const int i = f.addBox(box);
        const tableListStruct rows = tableRows(f, i);
        return i >= 0 && CPdf(&f.app).Create_kPodPdfFull(&f.app.loggerList[i], rows.rows, rows.rowsExt, path);
    }
    if (report == "lcd") {
        LoggerVolume::Params lcd =
            TableFixture::recording("v7Lcd", wide ? swing(kSamples, 20, 60) : swing(kSamples, 25, 9), kStart, "L1234567");
        lcd.capacityWords = 20216;
        const int i = f.addSingleSensor(withAlarms(lcd), {}, true);
        const tableListStruct rows = tableRows(f, i);
        return i >= 0 && CPdf(&f.app).Create_v7LcdFullPdf(&f.app.loggerList[i], rows.rows, path);
    }
    if (report.startsWith("v7Mu")) {
        // Wide: -40 to the top of the range, as far as the model's words reach (the
        // older 14-bit ones end at +81.91, the high-temperature model's go on).
        const QVector<double> widest = report.endsWith("HT") ? swing(kSamples, 27.5, 57.5) : swing(kSamples, 20, 60);
        LoggerVolume::Params p = TableFixture::recording(report, wide ? widest : swing(kSamples, 25, 9), kStart, "M1234567");
        // The high-temperature model's ambient values are its second series.
        if (report.endsWith('H'))
            p.humidities = wide ? swing(kSamples, 50, 50) : swing(kSamples, 50, 45);
        else if (report.endsWith("HT"))
            p.humidities = swing(kSamples, 27.5, 57.5);
        p.hardware = 5;
        p.capacityWords = 4096;
        const int i = f.addMultiUse(withAlarms(p));
        tableListStruct rows = tableRows(f, i);
        return i >= 0 && CPdf(&f.app).Create_v7MuFullPdf(&f.app.loggerList[i], &rows, path);
    }
    if (report.startsWith("v7LcdMu")) {
        const int i = f.add(lcdMu(report, "H1234567", wide));
        tableListStruct rows = tableRows(f, i);
        return i >= 0 && CPdf(&f.app).Create_v7LcdMuFullPdf(&f.app.loggerList[i], &rows, path);
    }
    QList<int> selection{f.add(lcdMu("v7LcdMu", "H1234567", wide)), f.add(lcdMu("v7LcdMuH", "H7654321", wide))};
    // The data tab filled, as the main window has it before the report.
    QList<int> shown{selection.first()};
    f.app.table->InitTable(nullptr, &shown);
    f.app.table->FillTable(nullptr, &shown);
    return !selection.contains(-1) &&
           CPdf(&f.app).Create_v7LcdMuFullMultiPdf(nullptr, &selection, &f.app.loggerList, path);
}

// The report written with the interface in a language (suffix: of its translation
// file; empty for English) and the unit given.
bool writeInLanguage(const QString& report, const QString& path, int language, const QString& suffix, bool celsius,
                     bool wide)
{
    QTranslator translator;
    if (!suffix.isEmpty()) {
        if (!translator.load(":/Lang/QuelvoManager_" + suffix + ".qm"))
            return false;
        QCoreApplication::installTranslator(&translator);
    }
    TableFixture f;
    f.app.setting.pdfstatus = PdfAddData;
    f.app.setting.modeCelsius = celsius;
    f.app.setting.language = language;
    if (language == 0)
        f.app.InitChineseCodes();
    const bool written = writeReport(f, report, path, wide);
    QCoreApplication::removeTranslator(&translator);
    return written;
}

QByteArray digest(const QString& text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex();
}

// Every string drawn, with its page, place, font, size and fill, in an order that does
// not depend on the order the page draws them in.
QByteArray runsDigest(const QString& path)
{
    QStringList lines;
    for (const pdfreadback::TextRun& r : pdfreadback::textRuns(path))
        lines << QString::asprintf("%d %.3f %.3f %s %.3f %.3f %.3f %.3f %d ", r.page, r.x, r.y, qPrintable(r.font),
                                   r.size, r.r, r.g, r.b, int(r.twoByte)) +
                     QString::fromLatin1(r.text.toHex());
    lines.sort();
    return digest(lines.join('\n'));
}

}  // namespace

class TestDataPageText : public QObject
{
    Q_OBJECT

private slots:
    void init() { Clock::pin(QDateTime(QDate(2024, 3, 20), QTime(9, 30))); }
    void cleanup() { Clock::unpin(); }

    void sameText_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QByteArray>("layoutDigest");
        QTest::addColumn<QByteArray>("boxesDigest");
        QTest::addColumn<QByteArray>("runsDigest");
        const struct {
            const char* name;
            int language;
            const char* suffix;
        } languages[] = {{"English", 3, ""}, {"Chinese", 0, "cn"}, {"Polish", 7, "pl"}, {"Vietnamese", 11, "vn"}};
        const char* const reports[] = {"box", "lcd", "v7Mu", "v7MuH", "v7LcdMu", "v7LcdMuH", "multi"};
        for (const auto& l : languages)
            for (const char* report : reports) {
                const QString row = QString("%1 %2").arg(l.name, report);
                const Digests d = kDigests.value(row);
                QTest::newRow(qPrintable(row)) << l.language << QString(l.suffix) << QString(report) << d.layout
                                               << d.boxes << d.runs;
            }
    }
    void sameText()
    {
        QFETCH(int, language);
        QFETCH(QString, suffix);
        QFETCH(QString, report);
        QFETCH(QByteArray, layoutDigest);
        QFETCH(QByteArray, boxesDigest);
        QFETCH(QByteArray, runsDigest);
        const QString path = pdfPath(report);
        QVERIFY(writeInLanguage(report, path, language, suffix, true, false));
        const QString layout = pdfreadback::text(path);
        const QString boxes = pdfreadback::run("pdftotext", {"-bbox", path, "-"});
        // The data pages are there: the last sample's row is read.
        QVERIFY2(layout.contains(QString::asprintf("%05d", kSamples)), qPrintable(report));
        QCOMPARE(digest(layout), layoutDigest);
        QCOMPARE(digest(boxes), boxesDigest);
        // Fonts, sizes and colours too, which pdftotext does not read.
        QCOMPARE(::runsDigest(path), runsDigest);
    }

    // A data page draws its columns' frames and rules, then their texts: a few text
    // objects a page, not one for every cell.
    void dataPagesShareTextObjects_data()
    {
        QTest::addColumn<QString>("report");
        for (const char* report : {"box", "lcd", "v7Mu", "v7MuH", "v7LcdMu", "v7LcdMuH", "multi"})
            QTest::newRow(report) << QString(report);
    }
    void dataPagesShareTextObjects()
    {
        QFETCH(QString, report);
        TableFixture f;
        f.app.setting.pdfstatus = PdfAddData;
        const QString path = pdfPath(report);
        QVERIFY(writeReport(f, report, path));
        const QList<QByteArray> contents = pdfreadback::pageContents(path);
        int dataPages = 0;
        for (int p = 0; p < contents.size(); ++p) {
            const QByteArray& content = contents.at(p);
            const int shown = content.count(" Tj\n") + content.count(" TJ\n") + content.count(" '\n");
            if (shown < 300)
                continue;  // a report page, or a short last column
            ++dataPages;
            // Down a column each cell goes to the next line as it is shown: a move
            // only where a column starts or a cell is not a plain Latin-1 text.
            const int moves = content.count(" Td\n");
            QVERIFY2(moves * 10 < shown, qPrintable(QString("page %1: %2 moves for %3 strings").arg(p + 1).arg(moves).arg(shown)));
            // The footer, the page number and one for each of up to four columns.
            QVERIFY2(content.count("BT\n") <= 6, qPrintable(QString("page %1: %2 text objects for %3 strings")
                                                                 .arg(p + 1)
                                                                 .arg(content.count("BT\n"))
                                                                 .arg(shown)));
        }
        QVERIFY(dataPages >= 1);
    }

    // Every value on a data page, the last column's too, is drawn at the page's line
    // size: the widest values of each model (a full 100 %RH, -40 and the top of the
    // range, in °C and in °F) fit their cells, one-value pages' as two-value pages'.
    void valuesAtLineSize_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("suffix");
        const struct {
            const char* name;
            const char* report;
        } reports[] = {{"multi-sensor LCD, humidity", "v7LcdMuH"},
                       {"multi-use, humidity", "v7MuH"},
                       {"multi-use, high temperature", "v7MuHT"},
                       {"box", "box"},
                       {"single-sensor LCD", "lcd"},
                       {"multi-use", "v7Mu"},
                       {"multi-sensor LCD", "v7LcdMu"},
                       {"multi-sensor LCD, light", "v7LcdMuL"}};
        for (const auto& r : reports)
            for (const bool celsius : {true, false})
                for (const bool chinese : {false, true})
                    QTest::addRow("%s, %s, %s", r.name, celsius ? "C" : "F", chinese ? "Chinese" : "English")
                        << QString(r.report) << celsius << (chinese ? 0 : 3) << QString(chinese ? "cn" : "");
    }
    void valuesAtLineSize()
    {
        QFETCH(QString, report);
        QFETCH(bool, celsius);
        QFETCH(int, language);
        QFETCH(QString, suffix);
        const QString path = pdfPath(report + "-wide");
        QVERIFY(writeInLanguage(report, path, language, suffix, celsius, true));
        // The data pages: those with row numbers. Their value cells: decimal numbers
        // below the column titles.
        const QList<pdfreadback::TextRun> runs = pdfreadback::textRuns(path);
        QSet<int> dataPages;
        const QRegularExpression rowNumber("^\\d{5}$");
        const QRegularExpression value("^-?\\d+\\.\\d+$");
        for (const pdfreadback::TextRun& r : runs)
            if (rowNumber.match(pdfreadback::codes(r)).hasMatch())
                dataPages << r.page;
        QVERIFY(!dataPages.isEmpty());
        int values = 0;
        QStringList smaller;
        for (const pdfreadback::TextRun& r : runs) {
            const QString text = pdfreadback::codes(r);
            if (!dataPages.contains(r.page) || r.y > 570 || r.y < 20 || !value.match(text).hasMatch())
                continue;
            ++values;
            if (std::abs(r.size - 6.0) > 0.001)
                smaller << QString::asprintf("page %d x %.1f y %.1f: \"%s\" at %.3f", r.page, r.x, r.y,
                                             qPrintable(text), r.size);
            // Inside the page, Courier's letters being 0.6 of the size wide.
            QVERIFY(r.x + 0.6 * r.size * text.size() < 842 - 20);
        }
        // Two value cells a row, or one.
        const bool twoValues = report.endsWith('H') || report.endsWith("HT") || report == "box";
        QVERIFY2(values >= (twoValues ? 2 : 1) * kSamples, qPrintable(QString::number(values)));
        QVERIFY2(smaller.isEmpty(), qPrintable(smaller.mid(0, 10).join('\n')));
        const QList<pdfreadback::Overrun> over = pdfreadback::overruns(path);
        QVERIFY2(over.isEmpty(), qPrintable(pdfreadback::describe(over)));
    }

private:
    // Report by language and name: digests of pdftotext -layout and -bbox.
    struct Digests {
        QByteArray layout, boxes, runs;
    };
    static const QHash<QString, Digests> kDigests;
};

const QHash<QString, TestDataPageText::Digests> TestDataPageText::kDigests = {
    {"English box",
     {"780daab62758193cd9305684b8f6f747706e089f5e63e6f9dafdb4647a167b21",
      "6132f31bc1b3f9312e977641d0d84448efac37d7475de5a615092eb58cfdb19a",
      "06c858a5314b9a9b156048ed762b4d42ce8054359e1864649c7438ad1e010bc8"}},
    {"English lcd",
     {"d5f93bb286143ff72b7978a0d2834ec07eb69cd36310c104912fcd78b8dbd208",
      "345a7a84b55192a78ceea4865aa8cc84ae96903fa5620d7f34f8efedb4c6424c",
      "d63fa9b4294eb0bd9107c48bbd30905dfb80fa2f61f9a44b967ddc0fa1db1373"}},
    {"English v7Mu",
     {"031a7f89edb86c31e125fdf09e815b36540d7ddcf5807f621a3f2e33f619fa63",
      "adcfbcdd23513629812c1e9784eee1900a9ccb8a1a6ca998472d789cc596423d",
      "f0cbb7159c466735c650f114168a0793d33b4f40f312706d95bda02dd6402c5a"}},
    {"English v7MuH",
     {"ed3d4f5e0d96eb64f8d93ff72a1a594d3a3b0bfd9cc24e9b84011ee25e97117f",
      "1941740424d0a592c2c759a9a8c4aa1148f070146716e50d05fa6f208c738f98",
      "b932e299993b462e393e77f8d9ad455186328be27153eff0aeabdd6739984edc"}},
    {"English v7LcdMu",
     {"51ee10eb2736b476b5c068f2fecdc3b1e81d238c5f7784ed9047c4645e4f6de1",
      "ce6e78527a74918a016ef027b7ecc497e19a82980bd84263e164f5b19f21e569",
      "622e0d057cfd43848334d15f20491dc17f5504e803b6b43bc2879c0585919603"}},
    {"English v7LcdMuH",
     {"603eca728b6476c5dabf7050bab02754759a098282d6e6c81d17617f29977423",
      "01e87d2faf567cf7cf0a61178b3b8a1bdafd892b5288fb15301ba0468c560b7f",
      "05b7c75814fae90b629afbc45ac3b9a8211b4b3e6bd7b60e88e2f98b3c36a5e5"}},
    {"English multi",
     {"c00f06c4a8ea314d73920ca05bd1dbf621009fae011b09814ac64953d30c13d0",
      "4bcbbf44b97a064143ee964caf6c1ce0f27cbacaf6ddb8d14151efc8edd1f8fb",
      "e5143a8451bd8c9bdc4012768ab5fc30dbebe2048506974357ae29795194596c"}},
    {"Chinese box",
     {"35a14155701f723ca52b583ab23f6a68cfcfddd7c67d04dda3575729194ba0ef",
      "57d53302069e9689892806c1fb4eac3936f5b1778813f8fceb80eb58b5ea20fb",
      "528192e3cddaabccb9e26986b00323b5931d52504c69f476bed731276c6f3e34"}},
    {"Chinese lcd",
     {"6a6efbf478b44e477e1b5a92f4aee90c30df526270eef2689fd5439843243f04",
      "6c35dab3354a519108ccdf6208b00d843fa21cf45464417767cddea95bd690b9",
      "555f39668c8559269bfe83512878e8ddf1f667e70b88124b7eed26c9f03980c9"}},
    {"Chinese v7Mu",
     {"1ee7bd14dd1393d286990c143852d28f9c7fcbf45d04fee5a730bf710ee01b5f",
      "e3b67313f1bb01f98d54a60eb3ea47ebac77fed805f506710e9f0fc8f272e37f",
      "385b30ca2ab52445317db3969ef34c5265189d6608378479d8cbad160e4e78a2"}},
    {"Chinese v7MuH",
     {"33e96226ee50afe25ac3b308d55eac668988dc56be415984dc3f710765fc5a65",
      "8f036dde903b9607f73fd3e9887f289c1d6ab94174a95a69e4abc631301e8b8a",
      "e67f11a8200a12e94f950381186ca4d65ebea101cca7fa4522fddbd2e4fab88b"}},
    {"Chinese v7LcdMu",
     {"965682faa2565a3814bc9382b08a3ce1f36e35c6c4e5c245f7f86b1bf867764e",
      "ca8011a2cc0e09451239c53c9f9073fa9eb8b82c84cc2ef58e887d930832a912",
      "adb58619041b696cf3aef009d5566a7ec718e4ae1519b6765fd50b9d052e000d"}},
    {"Chinese v7LcdMuH",
     {"b721cf783a5ef95d2636fd4e1996168f06824bb1cfe0a54dc861f664887b3289",
      "9a2a18b74945d77825364fd47c73613833a11e4e18e5990d6590e1b451d57138",
      "ab2d1d22caab7c89ed1d9afb7a850760196daca15a0ab0667b22c34392c2480b"}},
    {"Chinese multi",
     {"8b8567ac50678927d82144d69595143f6594a852abc66f002f3ff4556d880c2d",
      "ade5801e72d70a842a497293c8985f8a6b1a872a42b969a109969c96a91e3388",
      "0c4449e2cad213484859dda705e9383c2ecd59c556b522ca71da91184810eb64"}},
    {"Polish box",
     {"0db7427d0b2e3a263bcbcb881f404c5903b66f71fe9c1dac6b1abda0a4d26728",
      "a2d87ae4a49e9102fdb4c0058963fc823668aca762ac5febff34ffd08a3fcd98",
      "941b1eaeafb2d0eef5ac352664fca0d6a8509176605c508abb659877da41434d"}},
    {"Polish lcd",
     {"db33d67e1f630094e37bc15416942f066e8fba0e6f4efd92e1da0ac3683eada8",
      "6cad4159117e25f0950ffc0140e29d7f79f00754ad965c9b0bf9fbbd029fe272",
      "cda3780d5869ba9ded25acfaa191954558ab36ca033f06cde7e56dae3eb8f684"}},
    {"Polish v7Mu",
     {"de203bee4c7b942fe7f42973eef71775d944793fb555cc429f4dfb3e2d4ca48e",
      "029e113c482443a880d5b0606875a8df340bb799198270d9406380737548e006",
      "b049411dbec27d0e0a4318b2b45fbfa0084a0e9fa21258cb36c2d21bd4f01f33"}},
    {"Polish v7MuH",
     {"d9e9961ff21e8a12f6932857461e1dd1a6511f6656ab0d5def9aafaace1a696c",
      "4cea31e3ce9d7f9c9f5e2e0ac6ce75fb9ac3f051e14ce10109547f5db8e98a7a",
      "4cf8c1c4b195fc3a4dd11768e5b733878b258d5425987cfbfe3e3d93ad88ff75"}},
    {"Polish v7LcdMu",
     {"56de0a1c6d9904aea9eadb03163d319f442daaccbaccaaaabf5fefe613929a81",
      "aad630240f94077b6da19fa57e0f6d124980900c5c74e58217ebe554487c39b9",
      "12246b67c2b97b8afa33fe37f8b82b20988e861b92c1649e5231ba9941de885e"}},
    {"Polish v7LcdMuH",
     {"41a3fa1fa294a7ff1929072732365a68fc544c49cb03cf819ab81ef0850ca5c2",
      "31797e1e00ba1bf00b3539d7f18c93c6ad2e8dcf2dafe24ba0dd50cfdd205ee7",
      "b8ad44b689c9bc134319943b213c14222d0b1123fde225907bc40d47450b4149"}},
    {"Polish multi",
     {"8e509fe1ef963e7275fae0fce6aa57c9dc16e8586f05ddd806dc86a5ad37cdb5",
      "bfc5a22c5827337dacd16bea7ab5ad809bae647b7b3d9d0c10f2c95aaef6716e",
      "fc2e9128f5f1f4361af4571bec386406b195b0bd3ae1c1a26b9a5dab6e3013d2"}},
    {"Vietnamese box",
     {"cc58d6ed5dc367ecdd328d352ff18871e0e563866778d59f482e9b70dea7ed66",
      "28ce30c7879c5a169ea77580319c350ab14a29c0104bd4b4cd3da343b3ef2ce2",
      "83d42330240b21e891b3db82bdc9381d9b6c6fdad535e5fa72dfd64c90002510"}},
    {"Vietnamese lcd",
     {"452ec86c790486e8192cf8e78024aefd818ae3ea98bba17eda3694723f511684",
      "c3694ce0059c89cc5e22fd37c9618c053cb385cf2cd57591845f06e3a191a450",
      "7b23cbd96bcaaab425af30c4e9bd8ee79074e3ff5267577dd8c1a0445c10b246"}},
    {"Vietnamese v7Mu",
     {"5bd75af7a83c3e40c220f206cf09330151c96cc5dab3bc2f0d10aa690d55b3e7",
      "a050e38056eea6171f3640f9d8d5884c6736fbcbe478eecc9a36a54bd1a1d437",
      "f1385b1bc632ad82e5e1b9e6f3318816b2b7d696832dff8e2f7b6c5da9edb5c9"}},
    {"Vietnamese v7MuH",
     {"e91ee4381de50022e792f316ff012096c31067e49246ed051080c9b4fedd02a4",
      "19c9a1cdcc25fe71cd75c7224a1497cc803ad1ec0e37196042a0e836b8cba572",
      "44d8268009d7405feaf651297ca3f7237ff54eb4dea793f0acdb9d130fc3cb8f"}},
    {"Vietnamese v7LcdMu",
     {"bf307c603d2be8a7edbd152396b8c36bd338e069b0a10f39e9b68d9755ec9588",
      "dd6c97ed82b3346fea85c530488f5bdb1853c3f23771e7902c6f38b28c92f453",
      "3557496cced49217660c499b11479edaf197d30ff01bac37a28da7f08be2913d"}},
    {"Vietnamese v7LcdMuH",
     {"0283dc54f97ce2ba035603562ee71af7b850067795a15a631f93a8cecbceea9a",
      "4f89bed5c246844402ae1f71ebcb35808ad6c7dbc5c159e5367fb3c03a51fb9c",
      "b1f9864a1f303700f8825a0f98129d21ceb88c80972030656d50fac6d53dbb4e"}},
    {"Vietnamese multi",
     {"08a60998895690829e78fad4878c16b422c31a849f37ba0f4ec1c70ad06afdfb",
      "695423a91d5902d9a5663e973df07c4209ce72c977ca40868032cccc14fe13f2",
      "0faf64855c72563810e7ef0fc0515986d155e44dfb072974ff97616a6614ab89"}},
};

BRELVANA_TEST(TestDataPageText)
#include "tst_datapagetext.moc"
