// What a reader takes from the full report of every model and from the multi-logger
// report, data pages included, held to digests taken from the reports as written
// before the data pages shared their text objects: how a page is drawn may change,
// the text pdftotext reads (with -layout, and every word's box with -bbox) may not,
// nor any string's page, place, font, size and colour (digests taken before the
// cells were drawn column by column; taken again when the second value column was
// widened so that every value is drawn at the line size).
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
        LoggerVolume::Params lcd = TableFixture::recording("v7Lcd", swing(kSamples, 25, 9), kStart, "L1234567");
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
    // range, in °C and in °F) fit their cells.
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
                       {"box", "box"}};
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
        // Two value cells a row.
        QVERIFY2(values >= 2 * kSamples, qPrintable(QString::number(values)));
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
     {"9c3bd8cc6de5b54c4eaa98eaf18faf05649716538aa916d238763e877e6d2f2b",
      "a272a503e3f6fc9c0489e5526a3a4e4edb1b47f2e2ddf0cabe41b24042abc150",
      "35cc183196d22f0d27ffefb339b58273b1a05cdcd4bb3e97536e5f852884d701"}},
    {"English v7Mu",
     {"79cfa8efffc8d77d2411d6b84d5db1d2936917565c03ee0aca0c7b4490a3632d",
      "bf3659283df3a58b5c4101a1fb50bf906d1a5fb82f20ffdfc465b46506b1a330",
      "e4d596f6e4ec9210f94a7cc9baf83782a328762bee969fe46d44c924c7f3babb"}},
    {"English v7MuH",
     {"ff05665749d01f9fbf76761cff06155bd231e91bf1cc4a587759abe635b08e3d",
      "99d76797a354935d7cab95c89d0318f0cfc4ee507d6494bf1905b8220ffb929f",
      "eb4e610568346ea3d2c8f79e2ecec263242d26972bf15695d3d05289048e8ca7"}},
    {"English v7LcdMu",
     {"0b446a060da30e46b7d325225172e80ba6571fbf530a2a54417d1ee26041d2e0",
      "595e00dcd6a1ace77a1b9ed52d058fa6ec7f002b0c6f39d717df8a5fb5495771",
      "49750cbdf63860104ff124c763e76a39111ea007b85ad3fb76acf0d77386b621"}},
    {"English v7LcdMuH",
     {"fe589b2f4a10b3ddac3af69a5ce3a5c3e15c4029cc03f10cb581f4e1a8695c41",
      "aaf269ee88cb4cd3a1cbca99dba5259c0b9a2cfcc503c5aa32bba834ff27d689",
      "423b8d971bdc330d88e7ad8a8091ae542899f3f0e8a4965ddc74de1008f752a8"}},
    {"English multi",
     {"f97ad518432e01561726d7f7b6946c98d23810f412b751f2fd1239902e813643",
      "f01868ee265dca6c3c2d2a9857fb96549bc9d69c3346bdc80f1ced8b6866c66d",
      "a293ccf37bc2b6b6f9f5c18a6cc48af86a85dd7b644476ac86e2e5e7921dd357"}},
    {"Chinese box",
     {"35a14155701f723ca52b583ab23f6a68cfcfddd7c67d04dda3575729194ba0ef",
      "57d53302069e9689892806c1fb4eac3936f5b1778813f8fceb80eb58b5ea20fb",
      "528192e3cddaabccb9e26986b00323b5931d52504c69f476bed731276c6f3e34"}},
    {"Chinese lcd",
     {"8c953b08465d602a1d2186213111e45f4b1f62c03f4c82796b616ecea314f84a",
      "1bfd42db4490a08ada3cdf850a9570ed78854a88b1786185f49e590f1bfc6255",
      "5bdc568ae387db7f0effaf437ffd6108cc7060bc020f077acb81c178df8691b8"}},
    {"Chinese v7Mu",
     {"fa4bb8517201cd2ce0fe70a2d9f5f8872d400b28d1a646cc64a0f1648bb02ae0",
      "7c5238727101e13e4295b420756bf463af3953efe5f10f1753fd25732e3c74bb",
      "91ee6cbb0280ab26c058405a7b9f307f97cf4ced7dd8a540e05fb992d4ec30cc"}},
    {"Chinese v7MuH",
     {"030f7a619473e2a5e06f055ec16403c372971045b492e723a3f069701218e91c",
      "f5ae0b915d93024322a28a4c66efef8c208fcf3468b7930fdeae9a87592c529b",
      "6035a5d6ffa57c94766e5de724c3ea7ec1d8ef9916b9eead10af10dd9774fad6"}},
    {"Chinese v7LcdMu",
     {"fbc98d4d096ab6b20e74c86164e093a18e2b4a63ad48e6784c26b410d6709896",
      "ed1b94d132a26d3de16f4c8b52085a8ae7fa7f0037384f6d3925faccc9155fd7",
      "45f8bccbce114d15a47a407f44ba402676be24273c59daac7e6d8264011918b8"}},
    {"Chinese v7LcdMuH",
     {"42374ce3bbfc7daa7f5cd558b61fc28c92d1039c567f28bae42ed3c38c9d765c",
      "c15352cedaef1887ca00c1e589bf93f9f9609f10a2aad9a93ac4fb5750b5e7e2",
      "d0c6a680a62e805aa47b7292c6fe27e3b6aaeb99acb9d0d40fc634b862333d95"}},
    {"Chinese multi",
     {"1770afd54444b08c06bbbd44b58f401cefdbc39fd30c0be964c2970cf2fbdaf0",
      "bfb5ab58a7e42fb917a8be34096069937271f2ce80d05a87e887464a472f4f6d",
      "67ec6ccc607dfe5acb86f5752799538496cc236f1f882fb6425a5c85da24cbe5"}},
    {"Polish box",
     {"0db7427d0b2e3a263bcbcb881f404c5903b66f71fe9c1dac6b1abda0a4d26728",
      "a2d87ae4a49e9102fdb4c0058963fc823668aca762ac5febff34ffd08a3fcd98",
      "941b1eaeafb2d0eef5ac352664fca0d6a8509176605c508abb659877da41434d"}},
    {"Polish lcd",
     {"fcc7ac9d4ea0b0bab655c34efae231c3a69d445b9ee4621afe3b7aef51c808af",
      "dcac1d43981f0b36f78c5aa216353170fb6a96aabfc6a8adeebe8cb64a2d2dcf",
      "69b72329d3df0ef3efdbf39c405c4303fd2146e5912a4b6f3754f1dfd5411d7e"}},
    {"Polish v7Mu",
     {"0442b9dc48cf25f9793ab8d4c3deeebf6b70b6745c75eb4087b6d7785111141e",
      "9b76719f3a14d704d86ce93efb59e7dbc59e82da321d20b555883a89afb3d121",
      "6e746c8a002471cbf1019d9a1090c1c263ac3242a113716510205f929cdb0cac"}},
    {"Polish v7MuH",
     {"343e814e1d4e598b3f7067449119c8a53f220fb341668d2b8089f606834c3402",
      "f970eb69344c8799f5c7d9d92379cd25f19fe19cf15a6e2b91e3f2e74b9410b4",
      "a3ab41b28cae691415d3d62986aa32359fccf4df5385d3aa34817cb4a658cd76"}},
    {"Polish v7LcdMu",
     {"9f6ec06fee0b35466329e821b6a0387e97e544d712e598f80e5f447c79eb2615",
      "fb0708813db41da87f5a874a3564e5f9d074be1282b3015a5060d5b1e6903269",
      "817c1b528f4fa1e3852ae7cb80ccc68cd793dfd9793d2feeb6e032575b6f8513"}},
    {"Polish v7LcdMuH",
     {"e41f225494f5ed3496c5fda12bc88e1e0fe5f03e70848478405edbd74997a485",
      "8f409d3f5fd6b3d91b4afee3918e8d3162550167dd5c090d6b57ed14077a1538",
      "ce9f0cfb06cc558e3e027faa7040477fd987a7b0413b539d450575eae7a915a0"}},
    {"Polish multi",
     {"06e2c80524f800a09b7c3a7024bf3f32bd3cc9a6ab29079157bcd421892e7243",
      "7546230fb083cbfce1ecfdee1a446f858e393cf6cfaceeb81fa2315149899561",
      "33379285169971f9b69cf2d7b157ca90ed4a60339ca95f5361b839e25b4320d3"}},
    {"Vietnamese box",
     {"cc58d6ed5dc367ecdd328d352ff18871e0e563866778d59f482e9b70dea7ed66",
      "28ce30c7879c5a169ea77580319c350ab14a29c0104bd4b4cd3da343b3ef2ce2",
      "83d42330240b21e891b3db82bdc9381d9b6c6fdad535e5fa72dfd64c90002510"}},
    {"Vietnamese lcd",
     {"2146d5fd89ee45e60c6ba3c1ace168f00093a26c6373a56a881eaedd5edc889c",
      "69c49871c1638256be77cb86876c5bfed4582c1f1c6490efad894a6685b3e7cd",
      "bdbd21fb8995a56db23928b10cb43f50d5b575189f9799878286e4e08e9de548"}},
    {"Vietnamese v7Mu",
     {"acee6be7e63dda0de986ec0da5a1dcf3f30a998f5a78dc532cabc1907b1a8548",
      "c698107253709598dd96f4894b57b6c250afa78bd40875ca83f18cffc0a5d5a7",
      "9daf2ae21f88b117158c830e955fee85fbbdd156a4d35b73041e032da51a0207"}},
    {"Vietnamese v7MuH",
     {"ff4cce85cfda3bc5d22b36650480a8b4655aba196f64c234754e17c0fb566568",
      "3f2e5731feb80baab577d9476492d96251f35efb6e121770c820734a1fe33f8c",
      "f629a8846ef56e8ffc3c6078f41981f2f09e664428b589aa12473764a439a6fe"}},
    {"Vietnamese v7LcdMu",
     {"2b220ce9c1112c99d140cb9c48dc01ef60e8b51b097888192a7a857582bac0b0",
      "17978ec3c3b627bb3f932654f93e3ab76a60b97edf4c014988615e57a7035fca",
      "4aea78dec25ac214738b8fc6e91c2137f638749d54abde3c3f5c3f7ebbcb3e2b"}},
    {"Vietnamese v7LcdMuH",
     {"4142de3e521454bfb3d57bb24c5d602cda0c4837e383825a2c26987e9a3e85c4",
      "73c27f0f9cbf16a760519d2fe0acf9db36bd3b4fa4431037c2dc52ef0f08b247",
      "64611e9c2c58a1042a652f617a3cd23f7dbb35e3e65f528fc9f534bdee9891da"}},
    {"Vietnamese multi",
     {"a3fca89b7294df631ab84f33ea5bf375ef10155f8e9806d98ec9e8b33389bef0",
      "dc0501e943d828dc810f457fdb6886092066fc54bf20b606518ae44eaff42b57",
      "6551aac837b6d785ec822f24af64f2daf9da24c0fd3b09ab2d85582ea200e956"}},
};

BRELVANA_TEST(TestDataPageText)
#include "tst_datapagetext.moc"
