// The About box and the timed message, offscreen.
#include "brelvanatest.h"
#include "cabout.h"
#include "cmessage.h"
#include "urlopener.h"
#include "vendorlink.h"

#include <QLabel>
#include <gsl/gsl_version.h>

// Both dialogs are built without a parent and inspected through their labels. The countdown is
// driven by calling its tick method directly, and the link is followed through a replaced opener,
// so nothing here waits or starts a browser.
class TestSmallDialogs : public QObject
{
    Q_OBJECT
private slots:
    void messageCountdown_data()
    {
        QTest::addColumn<int>("seconds");
        // Ten ticks make one second: with 3 s the message is still open after 29 and closes on the
        // 30th. A time of 0 turns the countdown off.
        QTest::addColumn<int>("ticks");
        QTest::addColumn<bool>("open");
        QTest::newRow("3 s, 29 ticks") << 3 << 29 << true;
        QTest::newRow("3 s, 30 ticks") << 3 << 30 << false;
        QTest::newRow("1 s, 10 ticks") << 1 << 10 << false;
        QTest::newRow("0 s never closes") << 0 << 200 << true;
    }
    void messageCountdown()
    {
        QFETCH(int, seconds);
        QFETCH(int, ticks);
        QFETCH(bool, open);
        CMessage m(nullptr, "<b>Saved</b> %1", seconds);
        m.show();
        for (int i = 0; i < ticks; ++i)
            m.Timer();
        QCOMPARE(m.isVisible(), open);
        // Once closed it stays idle: shown again, it no longer counts down.
        if (!open) {
            m.show();
            // A hundred ticks are well past the 30 that the longest row needs, so a restarted
            // countdown would have closed it.
            for (int i = 0; i < 100; ++i)
                m.Timer();
            QVERIFY(m.isVisible());
        }
    }

    void messageTitleAndText()
    {
        CMessage m(nullptr, "<b>Saved</b> %1", 3);
        QCOMPARE(m.windowTitle(), QString("Brelvana Manager Admin 1.26.01 QLib:%1").arg(qVersion()));
        QVERIFY(!(m.windowFlags() & Qt::WindowCloseButtonHint));
        auto* label = m.findChild<QLabel*>("m_labelMessage");
        QVERIFY(label);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // Tags and the percent sign must arrive unchanged: the text is neither rendered as markup
        // nor used as a pattern.
        QCOMPARE(label->text(), QString("<b>Saved</b> %1"));
    }

    void aboutVersionLine()
    {
        CAbout about(nullptr);
        QCOMPARE(about.windowTitle(), QString("Brelvana Manager Admin 1.26.01"));
        // qVersion() is the Qt library loaded at run time, while GSL_VERSION comes from the header
        // used for building.
        QCOMPARE(about.findChild<QLabel*>("m_labelVersion")->text(),
                 QString("Version: 1.26.01 QLib:%1 GSL:%2").arg(qVersion(), GSL_VERSION));
        QCOMPARE(about.findChild<QLabel*>("m_labelAppName")->text(), QString("Brelvana Manager Admin"));
        QVERIFY(!about.findChild<QLabel*>("m_labelLogo")->pixmap(Qt::ReturnByValue).isNull());
        // The history link leads to the vendor's own address.
        const QString history = about.findChild<QLabel*>("m_labelHistory")->text();
        QVERIFY2(history.contains("/app/QuelvoManagerAdminHis.txt"), qPrintable(history));
        // Activated, it goes to the desktop.
        QList<QUrl> opened;
        UrlOpener::replace([&opened](const QUrl& url) {
            opened << url;
            return true;
        });
        emit about.findChild<QLabel*>("m_labelHistory")->linkActivated(VendorLink::document("/app/QuelvoManagerAdminHis.txt").toString());
        // The replacement holds a reference to the local list, so it is removed before that list
        // goes out of scope.
        UrlOpener::replace(nullptr);
        QCOMPARE(opened, QList<QUrl>{VendorLink::document("/app/QuelvoManagerAdminHis.txt")});
    }
};
BRELVANA_TEST(TestSmallDialogs)
#include "tst_smalldialogs.moc"
