#include "brelvanatest.h"
#include "cchamber.h"
#include "cmainapp.h"
#include "mainwindow.h"
#include "memorypeak.h"
#include "testhttpserver.h"
#include "zerobomb.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QUrl>
#include <cmath>

namespace {
// A 24 x 10 table whose value at (row r, column c) is base + r + c / 100.
QJsonArray table(double base, int rows = 24, int columns = 10)
{
    QJsonArray t;
    for (int r = 1; r <= rows; ++r) {
        QJsonArray row;
        for (int c = 1; c <= columns; ++c)
            row.append(base + r + c / 100.0);
        t.append(row);
    }
    return t;
}
QString writeJson(const QString& name, const QByteArray& text)
{
    const QString path = testkit::root() + "/" + name;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(text);
    return path;
}
QByteArray json(const QJsonObject& root) { return QJsonDocument(root).toJson(); }
}  // namespace

// The chamber mapping store: reading and validating table files, the look-up with its
// nearest set point, and the download of a table file.
class TestChamber : public QObject
{
    Q_OBJECT

private slots:
    void nearestSetPoint_data()
    {
        QTest::addColumn<QList<int>>("setPoints");
        QTest::addColumn<double>("expected");  // base of the table used; NaN-free
        QTest::newRow("20 and 22: the lower") << QList<int>{20, 22} << 20.0;
        QTest::newRow("19 and 22: one above") << QList<int>{19, 22} << 22.0;
        QTest::newRow("19 and 23: two below") << QList<int>{19, 23} << 19.0;
        QTest::newRow("only 24: none") << QList<int>{24} << 0.0;
        QTest::newRow("21 itself") << QList<int>{19, 21, 22} << 21.0;
    }
    void nearestSetPoint()
    {
        QFETCH(QList<int>, setPoints);
        QFETCH(double, expected);
        QJsonObject level;
        for (const int p : setPoints)
            level.insert(QString::number(p), table(p * 1000.0));
        CChamber store;
        QVERIFY(store.loadFromJson(writeJson("t.json", json({{"Level 1", level}}))));
        const double v = store.getCorrection(1, 21, 2, 3);
        QCOMPARE(v, expected == 0.0 ? 0.0 : expected * 1000 + 2 + 0.03);
    }

    void positionsAndLevels()
    {
        CChamber store;
        QVERIFY(store.loadFromJson(writeJson("t.json", json({{"Level 1", QJsonObject{{"20", table(0)}}},
                                                               {"level 2", QJsonObject{{"20", table(0)}}}}))));
        QCOMPARE(store.getCorrection(1, 20, 24, 10), 24.10);
        QCOMPARE(store.getCorrection(1, 20, 1, 1), 1.01);
        QVERIFY(std::isnan(store.getCorrection(1, 20, 25, 1)));
        QVERIFY(std::isnan(store.getCorrection(1, 20, 1, 11)));
        QVERIFY(std::isnan(store.getCorrection(1, 20, 0, 1)));
        QVERIFY(std::isnan(store.getCorrection(1, 20, 1, 0)));
        // Level names are exact: "level 2" is no "Level 2".
        QVERIFY(std::isnan(store.getCorrection(2, 20, 1, 1)));
        // The set point is tested first: a bad position far from any set point is 0.0.
        QCOMPARE(store.getCorrection(1, 50, 25, 1), 0.0);
    }

    void badTablesAreRejectedOthersKept()
    {
        QJsonArray shortTable = table(0, 23);
        QJsonArray nineColumns = table(0, 24, 9);
        QJsonArray elevenColumns = table(0, 24, 11);
        QJsonArray stringValue = table(0);
        QJsonArray row = stringValue[3].toArray();
        row[4] = "1.5";
        stringValue[3] = row;
        QJsonArray emptyRow = table(0);
        emptyRow[5] = QJsonArray();
        QJsonArray rowNotArray = table(0);
        rowNotArray[0] = 3;
        const QJsonObject level1{{"20", table(20)}, {"21", shortTable}, {"22", nineColumns}, {"23", elevenColumns},
                                 {"24", stringValue}, {"25", emptyRow}, {"26", rowNotArray}, {"-5", table(-5)},
                                 {"5.0", table(5)}, {"five", table(5)}, {"30", 7}};
        const QJsonObject level2{{"20", shortTable}};
        CChamber store;
        QVERIFY(store.loadFromJson(writeJson("t.json", json({{"Level 1", level1}, {"Level 2", level2},
                                                               {"Level 10", QJsonObject{{"0", table(0)}}},
                                                               {"Level 3", 5}}))));
        QCOMPARE(store.getLevels(), (QStringList{"Level 1", "Level 10"}));
        QCOMPARE(store.getSetPoints("Level 1"), (QList<int>{-5, 20}));
        QVERIFY(store.getSetPoints("Level 2").isEmpty());
        QCOMPARE(store.getAllSetPoints(), (QStringList{"-5", "0", "20"}));
        QCOMPARE(store.GetInfo(), (QStringList{"nbLevel: 2", "nbSetPoints: 2", "-5", "0", "20"}));
        QCOMPARE(store.getMaxRowsAndColumns(), qMakePair(10, 24));
    }

    void invalidFilesKeepTheTables()
    {
        CChamber store;
        QVERIFY(store.loadFromJson(writeJson("good.json", json({{"Level 1", QJsonObject{{"20", table(0)}}}}))));
        QVERIFY(!store.loadFromJson(writeJson("bad.json", "{ not json")));
        QVERIFY(!store.loadFromJson(writeJson("array.json", "[1, 2]")));
        QVERIFY(!store.loadFromJson(testkit::root() + "/missing.json"));
        QCOMPARE(store.getLevels(), QStringList{"Level 1"});
        // Valid JSON without a usable table empties the store.
        QVERIFY(!store.loadFromJson(writeJson("none.json", json({{"Level 1", QJsonObject{{"20", table(0, 3)}}}}))));
        QVERIFY(store.getLevels().isEmpty());
        QVERIFY(store.GetInfo().isEmpty());
        QCOMPARE(store.getMaxRowsAndColumns(), qMakePair(0, 0));
    }

    // The application's store: a parsed file records its path in the settings and asks
    // the window for a refresh; a download replaces the tables only with a sound body.
    void parseAndDownloadInTheApplication()
    {
        MainWindow window;
        CMainApp* app = window.App();
        CChamber* store = app->chamber;
        QVERIFY(store->getLevels().isEmpty());
        QVERIFY(std::isnan(store->getCorrection(1, 20, 1, 1)));
        const QString path = writeJson("map.json", json({{"Level 1", QJsonObject{{"20", table(0)}}}}));
        store->tableFilePath = path;
        window.RefreshRequest() = false;
        store->ParseJson(path);
        QCOMPARE(app->setting.chamberTablePath, path);
        QVERIFY(window.RefreshRequest());

        TestHttpServer server;
        QVERIFY(server.start());
        server.setReply("/good.json", json({{"Level 2", QJsonObject{{"25", table(100)}}}}));
        server.setReply("/bad.json", "{ broken");
        server.setReply("/big.json", "{\"Level 9\": {}, \"pad\": \"" + QByteArray(CChamber::MaxDownloadBytes, 'x') + "\"}");
        server.setReply("/missing.json", "Not Found", 404);
        // No length announced, sent as fast as taken: the client neither waits for it
        // nor holds it.
        const qint64 flood = 64 * CChamber::MaxDownloadBytes;
        server.setFlood("/flood.json", flood);
        QSignalSpy failures(store, &CChamber::downloadFinished);
        const QString saved = testkit::home() + "/Quelvo_lookup_tables.json";

        for (const char* bad : {"/bad.json", "/big.json", "/flood.json", "/missing.json"}) {
            store->downloadAndLoad(QUrl(server.baseUrl() + bad));
            QVERIFY2(failures.wait(30000), bad);
            QCOMPARE(failures.last().at(0).toBool(), false);
            if (QByteArray(bad) == "/big.json" || QByteArray(bad) == "/flood.json")
                QCOMPARE(failures.last().at(1).toString(), QString("Downloaded table file is too large"));
            QCOMPARE(store->getLevels(), QStringList{"Level 1"});
            QVERIFY(!QFile::exists(saved));
        }
        QVERIFY2(server.sentBytes("/flood.json") < flood / 4, qPrintable(QString::number(server.sentBytes("/flood.json"))));
        store->downloadAndLoad(QUrl(server.baseUrl() + "/good.json"));
        QTRY_COMPARE(store->getLevels(), QStringList{"Level 2"});
        QCOMPARE(store->getCorrection(2, 24, 1, 1), 101.01);
        QCOMPARE(app->setting.chamberTablePath, saved);
        QVERIFY(QFile::exists(saved));
    }

    // A table sent compressed is neither asked for nor inflated: a MiB of gzip or deflate
    // that inflates to a GiB is refused as malformed every time, the tables and the saved
    // file stay as they were, and the peak memory of the process hardly grows; the same
    // table sent as identity is taken.
    void encodedTables_data() { testkit::addEncodingRows(); }
    void encodedTables()
    {
        QFETCH(QByteArray, encoding);
        MainWindow window;
        CChamber* store = window.App()->chamber;
        TestHttpServer server;
        QVERIFY(server.start());
        const QByteArray bomb = testkit::zeroBomb(encoding, qint64(1) << 30);
        QVERIFY(!bomb.isEmpty() && bomb.size() < 2 * 1024 * 1024);
        server.setEncoded("/bomb.json", bomb, encoding);
        server.setEncoded("/plain.json", json({{"Level 3", QJsonObject{{"20", table(0)}}}}), "identity");
        QSignalSpy failures(store, &CChamber::downloadFinished);
        const QString saved = testkit::home() + "/Quelvo_lookup_tables.json";
        QFile::remove(saved);  // an earlier test's download
        for (int run = 1; run <= 3; ++run) {
            const testkit::MemoryPeak peak;
            store->downloadAndLoad(QUrl(server.baseUrl() + "/bomb.json"));
            QVERIFY(failures.wait(120000));
            QVERIFY2(peak.growth() < 64 * 1024 * 1024, qPrintable(peak.describe()));
            QCOMPARE(failures.last().at(0).toBool(), false);
            QCOMPARE(failures.last().at(1).toString(), QString("the server's reply is malformed (compressed, which was not asked for)"));
            QCOMPARE(server.requests().last().headers.value("accept-encoding"), QByteArray("identity"));
            QVERIFY(store->getLevels().isEmpty());
            QVERIFY(!QFile::exists(saved));
        }
        store->downloadAndLoad(QUrl(server.baseUrl() + "/plain.json"));
        QTRY_COMPARE(store->getLevels(), QStringList{"Level 3"});
        QCOMPARE(failures.count(), 3);
        QVERIFY(QFile::exists(saved));
    }
};

BRELVANA_TEST(TestChamber)
#include "tst_chamber.moc"
