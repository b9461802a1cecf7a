// What a reader takes from the full report of every model and from the multi-logger
// report, data pages included, held to digests taken from the reports as written
// before the data pages shared their text objects: how a page is drawn may change,
// the text pdftotext reads (with -layout, and every word's box with -bbox) may not.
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
        const struct {
            const char* name;
            int language;
            const char* suffix;
        } languages[] = {{"English", 3, ""}, {"Chinese", 0, "cn"}, {"Polish", 7, "pl"}, {"Vietnamese", 11, "vn"}};
        const char* const reports[] = {"box", "lcd", "v7Mu", "v7MuH", "v7LcdMu", "v7LcdMuH", "multi"};
        for (const auto& l : languages)
            for (const char* report : reports) {
                const QString row = QString("%1 %2").arg(l.name, report);
                QTest::newRow(qPrintable(row)) << l.language << QString(l.suffix) << QString(report)
                                               << kDigests.value(row).first << kDigests.value(row).second;
            }
    }
    void sameText()
    {
        QFETCH(int, language);
        QFETCH(QString, suffix);
        QFETCH(QString, report);
        QFETCH(QByteArray, layoutDigest);
        QFETCH(QByteArray, boxesDigest);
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
            const int shown = content.count(" Tj\n") + content.count(" TJ\n");
            if (shown < 300)
                continue;  // a report page, or a short last column
            ++dataPages;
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
    static const QHash<QString, QPair<QByteArray, QByteArray>> kDigests;
};

const QHash<QString, QPair<QByteArray, QByteArray>> TestDataPageText::kDigests = {
    {"English box",
     {"780daab62758193cd9305684b8f6f747706e089f5e63e6f9dafdb4647a167b21",
      "c39a50508f0b12e86b89f5a755dfd38eb876b4adc83fa5807aa1374522c48fe5"}},
    {"English lcd",
     {"9c3bd8cc6de5b54c4eaa98eaf18faf05649716538aa916d238763e877e6d2f2b",
      "a272a503e3f6fc9c0489e5526a3a4e4edb1b47f2e2ddf0cabe41b24042abc150"}},
    {"English v7Mu",
     {"79cfa8efffc8d77d2411d6b84d5db1d2936917565c03ee0aca0c7b4490a3632d",
      "bf3659283df3a58b5c4101a1fb50bf906d1a5fb82f20ffdfc465b46506b1a330"}},
    {"English v7MuH",
     {"6b0f28f5c60abc7af89bf2d81a63ef5d7d4abca5c86ca60b7952d199e8a86d5a",
      "a2ebc180db05ca3687dc4455224fb2dfc9e1573abf9e294dc0bc69f6b941f70d"}},
    {"English v7LcdMu",
     {"0b446a060da30e46b7d325225172e80ba6571fbf530a2a54417d1ee26041d2e0",
      "595e00dcd6a1ace77a1b9ed52d058fa6ec7f002b0c6f39d717df8a5fb5495771"}},
    {"English v7LcdMuH",
     {"9dc8ce3647df31a5c1dae4a82031756437dd2468c1112b921293118b070b8a04",
      "489440a0c4137317e700c764041e9e1af990738c01e94837a9bb8f859bf1c16b"}},
    {"English multi",
     {"86f03c212a987cddec53a184a4336eac067a1bb7d5ebccbb6470bff35ef143b3",
      "9777998bdd8a6d794c69ce20ee4a5cf8a00e202ec88cda23015b4107f5bf0f4f"}},
    {"Chinese box",
     {"0394fe4f369e5ec91538e66e9bbcf715facd070eba992e9079786b37df275c4f",
      "136f3d31e00b47e52c00ba025189537290d327e71f35a4f474d6b71ecafa8b75"}},
    {"Chinese lcd",
     {"8c953b08465d602a1d2186213111e45f4b1f62c03f4c82796b616ecea314f84a",
      "1bfd42db4490a08ada3cdf850a9570ed78854a88b1786185f49e590f1bfc6255"}},
    {"Chinese v7Mu",
     {"fa4bb8517201cd2ce0fe70a2d9f5f8872d400b28d1a646cc64a0f1648bb02ae0",
      "7c5238727101e13e4295b420756bf463af3953efe5f10f1753fd25732e3c74bb"}},
    {"Chinese v7MuH",
     {"9fa713d5777ae0271861e645c355ea17b23f33550a5f190251b3a8fbeff70b19",
      "c1849a4a13d1ae1beba711967afefb1023adacc806d43e7e2d06098dbcb99f47"}},
    {"Chinese v7LcdMu",
     {"fbc98d4d096ab6b20e74c86164e093a18e2b4a63ad48e6784c26b410d6709896",
      "ed1b94d132a26d3de16f4c8b52085a8ae7fa7f0037384f6d3925faccc9155fd7"}},
    {"Chinese v7LcdMuH",
     {"42374ce3bbfc7daa7f5cd558b61fc28c92d1039c567f28bae42ed3c38c9d765c",
      "b3ebd7eddec5319240657d33e226dfbaff6f22712dd9296da7e4b85e87771462"}},
    {"Chinese multi",
     {"1770afd54444b08c06bbbd44b58f401cefdbc39fd30c0be964c2970cf2fbdaf0",
      "7501fb4e56c9e40c3d36eb3dfd9927522485a9376845916f9423eb1b4be0e046"}},
    {"Polish box",
     {"54195b422131770f19cafa39dc7725ad592db48679b6941f3236f137845e9696",
      "dd4ce45667703d2ed43d54e410a14bb8cc7b3b89e435aa9d8831e4de968c8814"}},
    {"Polish lcd",
     {"fcc7ac9d4ea0b0bab655c34efae231c3a69d445b9ee4621afe3b7aef51c808af",
      "dcac1d43981f0b36f78c5aa216353170fb6a96aabfc6a8adeebe8cb64a2d2dcf"}},
    {"Polish v7Mu",
     {"0442b9dc48cf25f9793ab8d4c3deeebf6b70b6745c75eb4087b6d7785111141e",
      "9b76719f3a14d704d86ce93efb59e7dbc59e82da321d20b555883a89afb3d121"}},
    {"Polish v7MuH",
     {"7ead9c600a858af293c9e3c3b697705d0bfbb20f85cb38e601b2e372c8c9bc77",
      "ac89056f42868578d617da074b2a9e30e0a6a9600cfbfb06b9cfd94ae60663f9"}},
    {"Polish v7LcdMu",
     {"9f6ec06fee0b35466329e821b6a0387e97e544d712e598f80e5f447c79eb2615",
      "fb0708813db41da87f5a874a3564e5f9d074be1282b3015a5060d5b1e6903269"}},
    {"Polish v7LcdMuH",
     {"bfa96eef35393edc3793c51051d70e3ce5285719fac4245206986efbd20b7015",
      "d63e0bf1ad6c571350bd05b51308c5b074fefc6f05742fed80e7fb1ebaa2f6c0"}},
    {"Polish multi",
     {"b82d9efab72444ae95a585a5ce99d2336b8c35a8c70efe33f3862a51228145a7",
      "acf85fa4c76f983cd871d3de21f498e2082f82c3b09db0cde801b5e1fd2ea4ed"}},
    {"Vietnamese box",
     {"36d2ebc878143ca3b27262c8e30e49f2372a9a5800790d7b0c123a2a67714579",
      "0ab17db6323625b310f51e4f5c408af166637e035b7c7d65e568da0081e43cb7"}},
    {"Vietnamese lcd",
     {"2146d5fd89ee45e60c6ba3c1ace168f00093a26c6373a56a881eaedd5edc889c",
      "69c49871c1638256be77cb86876c5bfed4582c1f1c6490efad894a6685b3e7cd"}},
    {"Vietnamese v7Mu",
     {"acee6be7e63dda0de986ec0da5a1dcf3f30a998f5a78dc532cabc1907b1a8548",
      "c698107253709598dd96f4894b57b6c250afa78bd40875ca83f18cffc0a5d5a7"}},
    {"Vietnamese v7MuH",
     {"6eb4d6518505817a6f2d8738c8f416b86d283d4beaf69c1eea5307f5f007e77a",
      "9c271e22f6b4e6fc21bd37c55984c0ef4137b2775998f41fc66eb2e243c7da31"}},
    {"Vietnamese v7LcdMu",
     {"2b220ce9c1112c99d140cb9c48dc01ef60e8b51b097888192a7a857582bac0b0",
      "17978ec3c3b627bb3f932654f93e3ab76a60b97edf4c014988615e57a7035fca"}},
    {"Vietnamese v7LcdMuH",
     {"7e8816fee773a9fae034e5f5a4f8acc6a0fa8867ea17f77b252de0b1caf7e5a6",
      "3b2ef1d52d88c341b1691f3154fcfbbd3bccc164bf5b830652a63c9e718e2f69"}},
    {"Vietnamese multi",
     {"31884f3bf40a8058af567da2cb34cf9c617ba0273271873cd14b0ed2b3c9aba1",
      "5c80d5bee4c532fa503cdae68b42b12f1bb79f3148305e15d93adcbae55a277a"}},
};

BRELVANA_TEST(TestDataPageText)
#include "tst_datapagetext.moc"
