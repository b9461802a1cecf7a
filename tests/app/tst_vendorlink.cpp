/*
 * Checks how VendorLink turns serials and paths into links, and what happens when a user activates
 * one. The server address comes from the environment, set before and removed after each test row,
 * so the expected links all name docs.example.com. The last test follows a link the whole way:
 * built from a serial, shown in a label, activated, and then either opened or reported in a
 * message box.
 */
#include "brelvanatest.h"
#include "messageboxdriver.h"
#include "nodesktopopener.h"
#include "urlopener.h"
#include "vendorlink.h"

#include <QLabel>

// Document links: a serial only ever becomes one encoded path segment on the vendor host.
class TestVendorLink : public QObject
{
    Q_OBJECT
private slots:
    void init() { qputenv("BRELVANA_SERVER", "https://docs.example.com"); }
    void cleanup() { qunsetenv("BRELVANA_SERVER"); }

    void serialCheck_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("safe");
        QTest::newRow("digits") << "12F45678" << true;
        QTest::newRow("dash") << "AB-12" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("slash") << "12/../x" << false;
        QTest::newRow("quote") << "12\"><script>" << false;
        QTest::newRow("at") << "x@evil.org" << false;
        QTest::newRow("space") << "12 34" << false;
        // The accented letter counts as a letter for QChar::isLetterOrNumber, so a check built on
        // that function would let this row through.
        QTest::newRow("accent") << QString::fromUtf8("12\u00e934") << false;
        // Seventeen plain digits, so the length alone is the reason for refusal.
        QTest::newRow("too long") << "12345678901234567" << false;
    }
    void serialCheck()
    {
        QFETCH(QString, serial);
        QFETCH(bool, safe);
        QCOMPARE(VendorLink::isSafeSerial(serial), safe);
    }

    void anchorStaysOnTheVendorHost_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("expected");
        QTest::newRow("vendor") << "https://docs.example.com/a/b.pdf"
                                << "<a href=\"https://docs.example.com/a/b.pdf\">R &amp; D</a>";
        // A refused target still yields the escaped text, only without the link around it.
        QTest::newRow("other host") << "https://evil.example.org/a.pdf" << "R &amp; D";
        QTest::newRow("other scheme") << "javascript:alert(1)" << "R &amp; D";
        // The host matches here, which shows that the scheme has to match as well.
        QTest::newRow("plain http") << "http://docs.example.com/a.pdf" << "R &amp; D";
    }
    void anchorStaysOnTheVendorHost()
    {
        QFETCH(QString, target);
        QFETCH(QString, expected);
        QCOMPARE(VendorLink::anchor(QUrl(target), "R & D"), expected);
    }

    void documentPathIsEncoded()
    {
        // The encoded slash keeps "a b/c" within one path segment. The finished path must then be
        // taken as already encoded, or %20 would turn into %2520.
        const QUrl url = VendorLink::document("/Brelvana/calCert/CalCert_" + VendorLink::encode("a b/c") + "_Latest.pdf");
        QCOMPARE(url.host(), QString("docs.example.com"));
        QCOMPARE(url.toString(QUrl::FullyEncoded),
                 QString("https://docs.example.com/Brelvana/calCert/CalCert_a%20b%2Fc_Latest.pdf"));
    }

    // A link activated goes to the desktop; one that the desktop cannot open is
    // reported with its address. Shown again at every refresh, it opens once.
    void labelOpensItsLinks_data()
    {
        QTest::addColumn<bool>("desktopOpens");
        QTest::newRow("desktop opens it") << true;
        QTest::newRow("no program opens it") << false;
    }
    void labelOpensItsLinks()
    {
        QFETCH(bool, desktopOpens);
        NoDesktopOpener desktop;
        QList<QUrl> opened;
        if (desktopOpens)
            UrlOpener::replace([&opened](const QUrl& url) {
                // Returning true reports the address as opened, so this row expects no message
                // box.
                opened << url;
                return true;
            });
        // Set up before the link is activated, so that a box raised by it is already covered.
        MessageBoxDriver boxes;
        QLabel label;
        // Hidden first, so that the later isHidden() check proves that show() reveals the label.
        label.hide();
        const QString link = "https://docs.example.com/Quelvo/2025/QualityReport_LMFB0012.pdf";
        VendorLink::show(&label, VendorLink::qualityReport("LMFB0012", "LMFB0012"));
        VendorLink::show(&label, VendorLink::qualityReport("LMFB0012", "LMFB0012"));
        QVERIFY(!label.isHidden());
        QCOMPARE(label.textFormat(), Qt::RichText);
        // 13 is Qt::TextBrowserInteraction: text selectable by mouse (1), links usable by mouse
        // (4) and by keyboard (8).
        QCOMPARE(int(label.textInteractionFlags()), 13);
        QVERIFY2(label.text().contains("href=\"" + link + "\""), qPrintable(label.text()));
        // Emitting the signal by hand stands in for a click. If the second show() had connected
        // the label again, the list compared below would hold the address twice.
        emit label.linkActivated(link);
        UrlOpener::replace(nullptr);
        QCOMPARE(opened, desktopOpens ? QList<QUrl>{QUrl(link)} : QList<QUrl>());
        QCOMPARE(boxes.texts, desktopOpens ? QStringList()
                                           : QStringList{"No web browser of this computer could open this address:\n" + link});
    }
};
BRELVANA_TEST(TestVendorLink)
#include "tst_vendorlink.moc"
