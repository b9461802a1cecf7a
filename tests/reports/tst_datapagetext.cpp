// What a reader takes from the full report of every model and from the multi-logger
// report, data pages included, held to digests taken from the reports as written
// before the data pages shared their text objects: how a page is drawn may change,
// the text pdftotext reads (with -layout, and every word's box with -bbox) may not,
// nor any string's page, place, font, size and colour (digests taken before the
// cells were drawn column by column).
// Several pages of columns, value colours, alarms and bookmarks, in four scripts.
#include "fullreportfixture.h"

#include <QCryptographicHash>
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

LoggerVolume::Params lcdMu(const QString& model, const QString& serial)
{
    LoggerVolume::Params p = TableFixture::recording(model, swing(kSamples, 25, 9), kStart, serial);
    if (model.endsWith('H'))
        p.humidities = swing(kSamples, 50, 45);
    return withAlarms(p);
}

// Writes the report named into path; false when it was not written.
bool writeReport(TableFixture& f, const QString& report, const QString& path)
{
    if (report == "box") {
        BoxVolume::Params box;
        box.serial = "UG9A0001";
        box.start = kStart;
        box.internal = swing(kSamples, 20, 8);
        box.external = swing(kSamples, 4, 6);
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
        LoggerVolume::Params p = TableFixture::recording(report, swing(kSamples, 25, 9), kStart, "M1234567");
        if (report.endsWith('H'))
            p.humidities = swing(kSamples, 50, 45);
        p.hardware = 5;
        p.capacityWords = 4096;
        const int i = f.addMultiUse(withAlarms(p));
        tableListStruct rows = tableRows(f, i);
        return i >= 0 && CPdf(&f.app).Create_v7MuFullPdf(&f.app.loggerList[i], &rows, path);
    }
    if (report.startsWith("v7LcdMu")) {
        const int i = f.add(lcdMu(report, "H1234567"));
        tableListStruct rows = tableRows(f, i);
        return i >= 0 && CPdf(&f.app).Create_v7LcdMuFullPdf(&f.app.loggerList[i], &rows, path);
    }
    QList<int> selection{f.add(lcdMu("v7LcdMu", "H1234567")), f.add(lcdMu("v7LcdMuH", "H7654321"))};
    // The data tab filled, as the main window has it before the report.
    tableRows(f, selection.first());
    return !selection.contains(-1) &&
           CPdf(&f.app).Create_v7LcdMuFullMultiPdf(nullptr, &selection, &f.app.loggerList, path);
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
        QTranslator translator;
        if (!suffix.isEmpty()) {
            QVERIFY(translator.load(":/Lang/QuelvoManager_" + suffix + ".qm"));
            QCoreApplication::installTranslator(&translator);
        }
        TableFixture f;
        f.app.setting.pdfstatus = PdfAddData;
        f.app.setting.language = language;
        if (language == 0)
            f.app.InitChineseCodes();
        const QString path = pdfPath(report);
        const bool written = writeReport(f, report, path);
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(written);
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
      "c39a50508f0b12e86b89f5a755dfd38eb876b4adc83fa5807aa1374522c48fe5",
      "f6c4c12e4c10321fff28f3de628121c28057c96d57bfa6e61541faf353a8835f"}},
    {"English lcd",
     {"9c3bd8cc6de5b54c4eaa98eaf18faf05649716538aa916d238763e877e6d2f2b",
      "a272a503e3f6fc9c0489e5526a3a4e4edb1b47f2e2ddf0cabe41b24042abc150",
      "35cc183196d22f0d27ffefb339b58273b1a05cdcd4bb3e97536e5f852884d701"}},
    {"English v7Mu",
     {"79cfa8efffc8d77d2411d6b84d5db1d2936917565c03ee0aca0c7b4490a3632d",
      "bf3659283df3a58b5c4101a1fb50bf906d1a5fb82f20ffdfc465b46506b1a330",
      "e4d596f6e4ec9210f94a7cc9baf83782a328762bee969fe46d44c924c7f3babb"}},
    {"English v7MuH",
     {"6b0f28f5c60abc7af89bf2d81a63ef5d7d4abca5c86ca60b7952d199e8a86d5a",
      "a2ebc180db05ca3687dc4455224fb2dfc9e1573abf9e294dc0bc69f6b941f70d",
      "de242c15a1016fb585b64ea69f2a8a7856427c3d39af7dd13455210fdb03f172"}},
    {"English v7LcdMu",
     {"0b446a060da30e46b7d325225172e80ba6571fbf530a2a54417d1ee26041d2e0",
      "595e00dcd6a1ace77a1b9ed52d058fa6ec7f002b0c6f39d717df8a5fb5495771",
      "49750cbdf63860104ff124c763e76a39111ea007b85ad3fb76acf0d77386b621"}},
    {"English v7LcdMuH",
     {"9dc8ce3647df31a5c1dae4a82031756437dd2468c1112b921293118b070b8a04",
      "489440a0c4137317e700c764041e9e1af990738c01e94837a9bb8f859bf1c16b",
      "3b3e26bd265785e9cedc701fd7f43fb594d168c04a78d1fecd85ee8b486d2b93"}},
    {"English multi",
     {"86f03c212a987cddec53a184a4336eac067a1bb7d5ebccbb6470bff35ef143b3",
      "9777998bdd8a6d794c69ce20ee4a5cf8a00e202ec88cda23015b4107f5bf0f4f",
      "25aa131e2995032cf4fc89ea0d8de122126dd753ab141026204f553e655a1dc4"}},
    {"Chinese box",
     {"0394fe4f369e5ec91538e66e9bbcf715facd070eba992e9079786b37df275c4f",
      "136f3d31e00b47e52c00ba025189537290d327e71f35a4f474d6b71ecafa8b75",
      "6cb3294bd4f2a81f6ac90ef69cd5b526059315766a5152f650b578a11811c9d5"}},
    {"Chinese lcd",
     {"8c953b08465d602a1d2186213111e45f4b1f62c03f4c82796b616ecea314f84a",
      "1bfd42db4490a08ada3cdf850a9570ed78854a88b1786185f49e590f1bfc6255",
      "5bdc568ae387db7f0effaf437ffd6108cc7060bc020f077acb81c178df8691b8"}},
    {"Chinese v7Mu",
     {"fa4bb8517201cd2ce0fe70a2d9f5f8872d400b28d1a646cc64a0f1648bb02ae0",
      "7c5238727101e13e4295b420756bf463af3953efe5f10f1753fd25732e3c74bb",
      "91ee6cbb0280ab26c058405a7b9f307f97cf4ced7dd8a540e05fb992d4ec30cc"}},
    {"Chinese v7MuH",
     {"9fa713d5777ae0271861e645c355ea17b23f33550a5f190251b3a8fbeff70b19",
      "c1849a4a13d1ae1beba711967afefb1023adacc806d43e7e2d06098dbcb99f47",
      "79dc014d4c10891d3dac1bd1c5f5f5550e0d3620c7ddea5547a3d25cb5b5a2bd"}},
    {"Chinese v7LcdMu",
     {"fbc98d4d096ab6b20e74c86164e093a18e2b4a63ad48e6784c26b410d6709896",
      "ed1b94d132a26d3de16f4c8b52085a8ae7fa7f0037384f6d3925faccc9155fd7",
      "45f8bccbce114d15a47a407f44ba402676be24273c59daac7e6d8264011918b8"}},
    {"Chinese v7LcdMuH",
     {"42374ce3bbfc7daa7f5cd558b61fc28c92d1039c567f28bae42ed3c38c9d765c",
      "b3ebd7eddec5319240657d33e226dfbaff6f22712dd9296da7e4b85e87771462",
      "9222471c5ef21974445725a97990ea6cf99e8cf2469bd2385ed4bb8590643379"}},
    {"Chinese multi",
     {"1770afd54444b08c06bbbd44b58f401cefdbc39fd30c0be964c2970cf2fbdaf0",
      "7501fb4e56c9e40c3d36eb3dfd9927522485a9376845916f9423eb1b4be0e046",
      "63078fc807e2bfaa68e6d8d6600340ed028ec155e584a453c15ff2fb4fb41de3"}},
    {"Polish box",
     {"54195b422131770f19cafa39dc7725ad592db48679b6941f3236f137845e9696",
      "dd4ce45667703d2ed43d54e410a14bb8cc7b3b89e435aa9d8831e4de968c8814",
      "d3f5d9c47d5ae773c7d56dca1fa07fcb27fea1a8c546d6b5e5c6d624e203d24f"}},
    {"Polish lcd",
     {"fcc7ac9d4ea0b0bab655c34efae231c3a69d445b9ee4621afe3b7aef51c808af",
      "dcac1d43981f0b36f78c5aa216353170fb6a96aabfc6a8adeebe8cb64a2d2dcf",
      "69b72329d3df0ef3efdbf39c405c4303fd2146e5912a4b6f3754f1dfd5411d7e"}},
    {"Polish v7Mu",
     {"0442b9dc48cf25f9793ab8d4c3deeebf6b70b6745c75eb4087b6d7785111141e",
      "9b76719f3a14d704d86ce93efb59e7dbc59e82da321d20b555883a89afb3d121",
      "6e746c8a002471cbf1019d9a1090c1c263ac3242a113716510205f929cdb0cac"}},
    {"Polish v7MuH",
     {"7ead9c600a858af293c9e3c3b697705d0bfbb20f85cb38e601b2e372c8c9bc77",
      "ac89056f42868578d617da074b2a9e30e0a6a9600cfbfb06b9cfd94ae60663f9",
      "0198ab191768dc5e37b6b215e5dbece98362b030f68429dab3532f8317ff4c4f"}},
    {"Polish v7LcdMu",
     {"9f6ec06fee0b35466329e821b6a0387e97e544d712e598f80e5f447c79eb2615",
      "fb0708813db41da87f5a874a3564e5f9d074be1282b3015a5060d5b1e6903269",
      "817c1b528f4fa1e3852ae7cb80ccc68cd793dfd9793d2feeb6e032575b6f8513"}},
    {"Polish v7LcdMuH",
     {"bfa96eef35393edc3793c51051d70e3ce5285719fac4245206986efbd20b7015",
      "d63e0bf1ad6c571350bd05b51308c5b074fefc6f05742fed80e7fb1ebaa2f6c0",
      "037110aee2440e330b0c03b893fb9e9cab1b472d87a285ab26eec081b478c5e2"}},
    {"Polish multi",
     {"b82d9efab72444ae95a585a5ce99d2336b8c35a8c70efe33f3862a51228145a7",
      "acf85fa4c76f983cd871d3de21f498e2082f82c3b09db0cde801b5e1fd2ea4ed",
      "5c8eb0ad8b9bd2c1c3de1149d6f22f1873cda16dc7ec525b2d22e9df2eab3eda"}},
    {"Vietnamese box",
     {"36d2ebc878143ca3b27262c8e30e49f2372a9a5800790d7b0c123a2a67714579",
      "0ab17db6323625b310f51e4f5c408af166637e035b7c7d65e568da0081e43cb7",
      "aacf520c0020bd0013d11d2600bce0ce84b8b01e8f8aee96a43b8b8aabd756c2"}},
    {"Vietnamese lcd",
     {"2146d5fd89ee45e60c6ba3c1ace168f00093a26c6373a56a881eaedd5edc889c",
      "69c49871c1638256be77cb86876c5bfed4582c1f1c6490efad894a6685b3e7cd",
      "bdbd21fb8995a56db23928b10cb43f50d5b575189f9799878286e4e08e9de548"}},
    {"Vietnamese v7Mu",
     {"acee6be7e63dda0de986ec0da5a1dcf3f30a998f5a78dc532cabc1907b1a8548",
      "c698107253709598dd96f4894b57b6c250afa78bd40875ca83f18cffc0a5d5a7",
      "9daf2ae21f88b117158c830e955fee85fbbdd156a4d35b73041e032da51a0207"}},
    {"Vietnamese v7MuH",
     {"6eb4d6518505817a6f2d8738c8f416b86d283d4beaf69c1eea5307f5f007e77a",
      "9c271e22f6b4e6fc21bd37c55984c0ef4137b2775998f41fc66eb2e243c7da31",
      "339bc7467a62f17cdb168101791ae754d442f9cac3d5288070d73d69ef7b38f5"}},
    {"Vietnamese v7LcdMu",
     {"2b220ce9c1112c99d140cb9c48dc01ef60e8b51b097888192a7a857582bac0b0",
      "17978ec3c3b627bb3f932654f93e3ab76a60b97edf4c014988615e57a7035fca",
      "4aea78dec25ac214738b8fc6e91c2137f638749d54abde3c3f5c3f7ebbcb3e2b"}},
    {"Vietnamese v7LcdMuH",
     {"7e8816fee773a9fae034e5f5a4f8acc6a0fa8867ea17f77b252de0b1caf7e5a6",
      "3b2ef1d52d88c341b1691f3154fcfbbd3bccc164bf5b830652a63c9e718e2f69",
      "8e0bbf007bd366411bb3cf29e58f5c46b56637e38ba48942417d7e1d103a1ce3"}},
    {"Vietnamese multi",
     {"31884f3bf40a8058af567da2cb34cf9c617ba0273271873cd14b0ed2b3c9aba1",
      "5c80d5bee4c532fa503cdae68b42b12f1bb79f3148305e15d93adcbae55a277a",
      "7f73d54e3b3d406053afc5de6647c9115b9d777d3d82e946b866fb7cb6de8043"}},
};

BRELVANA_TEST(TestDataPageText)
#include "tst_datapagetext.moc"
