/*
 * Checks that the server address comes from BRELVANA_SERVER when that holds text and from the
 * built-in default otherwise.
 */
#include "brelvanatest.h"
#include "vendorserver.h"

class TestVendorServer : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every data row too, even a failed one, so no override reaches the next case.
    void cleanup() { qunsetenv("BRELVANA_SERVER"); }

    void buildConstantByDefault()
    {
        QCOMPARE(VendorServer::address(), QString(BRELVANA_DEFAULT_SERVER));
        QVERIFY(VendorServer::address().startsWith("https://"));
    }

    void environmentOverrides_data()
    {
        QTest::addColumn<QByteArray>("env");
        QTest::addColumn<QString>("address");
        QTest::newRow("plain") << QByteArray("http://127.0.0.1:8080") << "http://127.0.0.1:8080";
        QTest::newRow("trailing slash") << QByteArray("https://example.test/") << "https://example.test";
        QTest::newRow("blank falls back") << QByteArray("  ") << QString(BRELVANA_DEFAULT_SERVER);
    }
    void environmentOverrides()
    {
        QFETCH(QByteArray, env);
        QFETCH(QString, address);
        qputenv("BRELVANA_SERVER", env);
        QCOMPARE(VendorServer::address(), address);
        QCOMPARE(VendorServer::url("/app/x.txt"), address + "/app/x.txt");
    }
};
BRELVANA_TEST(TestVendorServer)
#include "tst_vendorserver.moc"
