// What a reader takes from the full report of every model and from the multi-logger
// report, data pages included, held to digests taken from the reports as written
// before the data pages shared their text objects: how a page is drawn may change,
// the text pdftotext reads (with -layout, and every word's box with -bbox) may not,
// nor any string's page, place, font, size and colour (digests taken before the
// cells were drawn column by column; taken again when the second value column was
// widened so that every value is drawn at the line size, and again when the
// one-value columns were widened for the same).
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
        LoggerVolume::Params p = TableFixture::recording(
            report, wide ? swing(kSamples, 27.5, 57.5) : swing(kSamples, 25, 9), kStart, "M1234567");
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
    tableRows(f, selection.first());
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
     {"a86bfd225a1bf85e26031a56d5af9312ca8f9e425343e979015b87d7684b3350",
      "6d39619bce71f8b51137771a4d94f9a8463a961a4fe605552abffddc15681012",
      "4a74d6cf9026705fbe5994093ffac175c295807a551365cefc45c823226ebbaf"}},
    {"English v7Mu",
     {"2438b2590bfd722d74fcd9d0f528ead1797abd6d5205629fb5bb15fe01c709a4",
      "ae549386cf297bb5d19fa71dd2f24807ae040348e1adc03b90662e2d4d13caf1",
      "37bcbbb3e354945663f529086bc9b79929072db41c384fc76d944f45e1682f16"}},
    {"English v7MuH",
     {"9a10e5971a918496c46b4a876b5d90b77100674e6eeaf99d3e14f9aa28950fab",
      "90b7b37a8cb37dff9d16cf7f31957c00da1c74472192abe2d532b12c2693c647",
      "ca9135ec2654270e405dfe077200df79302b4e0a86d567baad792ab1aaa5cfcb"}},
    {"English v7LcdMu",
     {"c9b97a976df99ee9108c37b259c26d9cfecd30bcdc829943066f6e65ade5f85f",
      "b28465c6ad1de025dc7bac8264df13f3957d73f1a937266e29904a2a42b4b2c4",
      "00b37dc6c630fbe8022fd124f930cd2175c03caa1ae5e8e798b8e033a6103261"}},
    {"English v7LcdMuH",
     {"fe589b2f4a10b3ddac3af69a5ce3a5c3e15c4029cc03f10cb581f4e1a8695c41",
      "aaf269ee88cb4cd3a1cbca99dba5259c0b9a2cfcc503c5aa32bba834ff27d689",
      "423b8d971bdc330d88e7ad8a8091ae542899f3f0e8a4965ddc74de1008f752a8"}},
    {"English multi",
     {"0eab7821068d80cb9db40d49ba52969ef922c0e88f10879b8c6533a823798335",
      "81682b76ab2e94b93931373edf1948bbcbc407479859f64915d8236a2c52fd2f",
      "735731e32ff73b09de3bffa23b27817d7441b8a827edd945be44ad01d6477d12"}},
    {"Chinese box",
     {"35a14155701f723ca52b583ab23f6a68cfcfddd7c67d04dda3575729194ba0ef",
      "57d53302069e9689892806c1fb4eac3936f5b1778813f8fceb80eb58b5ea20fb",
      "528192e3cddaabccb9e26986b00323b5931d52504c69f476bed731276c6f3e34"}},
    {"Chinese lcd",
     {"801415f356c899b1409ee1bef20837012d738a30c63160144566850304ac533b",
      "d23bc3ed4a0d790078271aa1fb93a169ced4808c23ae6d7dd5dc1c3c03c259d5",
      "77a9e3fbf020ba29d47a73a869d6d8947320cc11983fc7273a5d546a8095fb63"}},
    {"Chinese v7Mu",
     {"83475d0fedeee4d398519e8d6f2ddf2e7da22a92980a0386a7c5f217ae7a2d7b",
      "81f6834246da8fba8278cf18b0d96df19985899d5d9e46078a22a46c7cb5fcc0",
      "773cd86030f070f14d3c5256cdef1dcbc4c2d563f96e9c3dbcc47382e08ddfde"}},
    {"Chinese v7MuH",
     {"60d48efd3120e3b7455caf9fbb39cd367d2d90dad89f53789090aeab3b4c4f78",
      "9c5d2fc3731e034314408f8e0bd7d2fae67c8dafc4b80bc56d0e964738427287",
      "c9fda7819de1527bac14b194caa98484f9108ee1c9befb4d07f9fe8c77711a08"}},
    {"Chinese v7LcdMu",
     {"9846f562643156c009df327f8bce495c0c9ea5f5d4aef3a1394bec81483119b0",
      "71c6b8247e2109fee86fd69d659f014b449bd1461ce5ff6b8ee7aec6c55abac3",
      "f82a63072592032980e44fd0ffb019ad3c8b207e7f3c3fe63095d7c501eabb5d"}},
    {"Chinese v7LcdMuH",
     {"42374ce3bbfc7daa7f5cd558b61fc28c92d1039c567f28bae42ed3c38c9d765c",
      "c15352cedaef1887ca00c1e589bf93f9f9609f10a2aad9a93ac4fb5750b5e7e2",
      "d0c6a680a62e805aa47b7292c6fe27e3b6aaeb99acb9d0d40fc634b862333d95"}},
    {"Chinese multi",
     {"6e78b2ea60a600ef3097ab989106e3600b34462a53178ffd05c889eb13f741fb",
      "3e8b1be2e9838f1e2c350bacb14392d0136933f8a350ee37cd4e4b5ab173a2ff",
      "230e2fe3a2c008cd7553c175d661a4322ed9ad8d86441726f92c472c246e08ac"}},
    {"Polish box",
     {"0db7427d0b2e3a263bcbcb881f404c5903b66f71fe9c1dac6b1abda0a4d26728",
      "a2d87ae4a49e9102fdb4c0058963fc823668aca762ac5febff34ffd08a3fcd98",
      "941b1eaeafb2d0eef5ac352664fca0d6a8509176605c508abb659877da41434d"}},
    {"Polish lcd",
     {"a8d3f0065f209c6f0a51b35aca086d8aa76f72171013d2f7ba05fe74cd4d9fef",
      "fa2485ec80ee95d3d8d90f160e6287ea3417ea2a4944ee389a89e011f6f6879e",
      "4928aaf124d615c4afe45072aefdea156cea8c1681faae8461e1d34e66855996"}},
    {"Polish v7Mu",
     {"21fadfb292ab80f0e2889f086ac1e860c2cfa9f344da241cd2a0c6a8c63e77a7",
      "4c8e93a82a2b0831892841fc057554a901da323e15501e078d27b7674262442b",
      "0907d511fb5063202fe0820a4f097b6ae36befd22b7390a0b62c62690a41c867"}},
    {"Polish v7MuH",
     {"daf1791f21af3c0190e820e45db97c2c957daa22902f302eb6bd96287dcdaf21",
      "931159ecc2a263a37230fa2cc15e096f2541be6920ac04968a41a8faa9214045",
      "5b412b04c0254183da0d3bb8822beed4e3b85681565204e9ebb42d0c941d3539"}},
    {"Polish v7LcdMu",
     {"e821fae7e2e8351c9dec24cd609f0dfb7e8f5c2721930a636faed8ac5da7ec11",
      "e2da031027d08eaa13128118b183333652171453df8eb1b3212e01167512a41a",
      "311dff6107fcbdeb1ad7546f3e6c3abb7812070bf7cbe65aeb997b85971f742e"}},
    {"Polish v7LcdMuH",
     {"e41f225494f5ed3496c5fda12bc88e1e0fe5f03e70848478405edbd74997a485",
      "8f409d3f5fd6b3d91b4afee3918e8d3162550167dd5c090d6b57ed14077a1538",
      "ce9f0cfb06cc558e3e027faa7040477fd987a7b0413b539d450575eae7a915a0"}},
    {"Polish multi",
     {"149b4bd27733ce6633875a97f553b3034be3bf46260f7f235bbbc11148e01df6",
      "df82e0ab3ba504b1009f87075a401e2fd444171b51aeb204a047a41319e69736",
      "be495112821d6e56078edc444534efdaa696a8dd0cae9fc313d1a2c0194f074a"}},
    {"Vietnamese box",
     {"cc58d6ed5dc367ecdd328d352ff18871e0e563866778d59f482e9b70dea7ed66",
      "28ce30c7879c5a169ea77580319c350ab14a29c0104bd4b4cd3da343b3ef2ce2",
      "83d42330240b21e891b3db82bdc9381d9b6c6fdad535e5fa72dfd64c90002510"}},
    {"Vietnamese lcd",
     {"d93cf49b2577f1c1d047e424e990541377279369a10fdd7c6d8570fe70f40499",
      "fbe6cfd0ed87e384d5e4437b90437d8eaa2f442143d61caad414e7f038af42d3",
      "2c8478bd39ea68873f1508dad1118005f900ef388b67366971459b37b3951a08"}},
    {"Vietnamese v7Mu",
     {"622a190fd775016e51fa09a2ad55e90b6112fd733e66220091b5460fe8936635",
      "72dcd098806bed28d43694673c4e717740f0cb3071434db27c757d57be6cd2bc",
      "ee92999e6028f6b8de4fc34b59b57210809eb0879d237ac701f0a604fc6534e4"}},
    {"Vietnamese v7MuH",
     {"1d854c91750aa3839be5043158aaae9fa7b97db8b0239f0e692f4ab59a7c69b1",
      "6268154ddd522af86968e02374d505c01a8747ca395bd96f4064aba898962328",
      "7f1ccb9f0057f3604b43a9d8d0957cc2c5fbb53cd38f41c95ffe407c21134c3f"}},
    {"Vietnamese v7LcdMu",
     {"3e430b448edd57943f73c4df0ba86b9a27a53b18db9a532d3d64159e7310813d",
      "3bd8f7050eea97840994a3099ec9752755e7a4797347903033dc47e92ff10fee",
      "5ebeb2a1a8865ff1e2d0887c8ab7f953ebb7ab35b2bea8b54e52693868be9616"}},
    {"Vietnamese v7LcdMuH",
     {"4142de3e521454bfb3d57bb24c5d602cda0c4837e383825a2c26987e9a3e85c4",
      "73c27f0f9cbf16a760519d2fe0acf9db36bd3b4fa4431037c2dc52ef0f08b247",
      "64611e9c2c58a1042a652f617a3cd23f7dbb35e3e65f528fc9f534bdee9891da"}},
    {"Vietnamese multi",
     {"c5f4d01b6054f83e974607ca4fdfe35ffa095e81ec52c77d08588596426e7dc7",
      "0738340bd502be5be9fcfddb5605779c1eae764cce2c78c4be184e44d9180a7e",
      "4efffee898306b2a3dfbfe64ffe47663d0c4928bbd764076d969f7bbe2086e8b"}},
};

BRELVANA_TEST(TestDataPageText)
#include "tst_datapagetext.moc"
