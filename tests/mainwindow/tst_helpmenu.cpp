// The Help menu: which documents each action opens by language, and the update
// check it starts (against a real HTTP server).
#include "brelvanatest.h"
#include "cfile.h"
#include "cmainapp.h"
#include "eventwaits.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "nodesktopopener.h"
#include "testhttpserver.h"
#include "ui_mainwindow.h"
#include "urlopener.h"
#include "vendorserver.h"

#include <QAction>

// Drives the Help menu of a real main window and checks what leaves the program: the addresses it
// asks to open, the boxes it shows and the requests its update check sends. For each test, init
// puts a recorder in place of the URL opener, so a triggered action adds to the shared list
// instead of starting a browser. The tests that expect certain addresses set BRELVANA_SERVER
// before the window exists, and the update tests point it at a local HTTP server. There the check
// made at start has to be finished before the menu action is triggered, or the two answers could
// be confused.
class TestHelpMenu : public QObject
{
    Q_OBJECT
    QList<QUrl> opened;

private slots:
    void init()
    {
        opened.clear();
        // Returning true reports each address as opened, so no failure box appears. The lambda
        // captures this, which is why cleanup takes it out again after each test.
        UrlOpener::replace([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
    }
    void cleanup() { UrlOpener::replace(nullptr); }

    void documents_data()
    {
        QTest::addColumn<QString>("action");
        // The language is the number kept in the settings: in these rows 4 gives the French
        // documents and 3 the English ones, while 5 and 0 fall back to English.
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("user guide, French") << "m_actionUserGuide" << 4 << QStringList{"/Brelvana/doc/fr/BRELVANA_MANAGER_FR.pdf"};
        QTest::newRow("user guide, German") << "m_actionUserGuide" << 5 << QStringList{"/Brelvana/doc/en/BRELVANA_MANAGER_EN.pdf"};
        QTest::newRow("user guide, English") << "m_actionUserGuide" << 3 << QStringList{"/Brelvana/doc/en/BRELVANA_MANAGER_EN.pdf"};
        QTest::newRow("SolvanSu, French") << "m_actionHelpSolvanSu" << 4 << QStringList{"/Brelvana/doc/fr/SOLVAN_SU_FR.pdf"};
        QTest::newRow("SolvanMuTH, Chinese") << "m_actionHelpSolvanMuTH" << 0 << QStringList{"/Brelvana/doc/en/SOLVAN_MUTH_EN.pdf"};
        // One action may open several documents; the list gives them in the order they must be
        // opened.
        QTest::newRow("uKeg36, English") << "m_actionHelpUKeg36" << 3
                                         << QStringList{"/Brelvana/doc/en/User_manual_uKeg_R36_EN.pdf",
                                                        "/Brelvana/doc/en/PRODUCT_SPEC_SHEET_R36_EN.pdf"};
        QTest::newRow("uKeg36, French") << "m_actionHelpUKeg36" << 4
                                        << QStringList{"/Brelvana/doc/fr/Notice_uKEG_36_FR.pdf",
                                                       "/Brelvana/doc/fr/PRODUCT_SPEC_SHEET_UKEG_R36_FR.pdf"};
        QTest::newRow("uKeg11, French") << "m_actionHelpUKeg11" << 4
                                        << QStringList{"/Brelvana/doc/fr/Notice_uKEG_11_FR.pdf",
                                                       "/Brelvana/doc/fr/PRODUCT_SPEC_SHEET_UKEG_R11_FR.pdf"};
        // This document exists under one name, so French and Japanese expect the same path, and it
        // lies under /doc instead of /Brelvana/doc.
        QTest::newRow("production tab, French") << "m_actionHelpProductionTab" << 4 << QStringList{"/doc/QuelvoManagerProductionEn.pdf"};
        QTest::newRow("production tab, Japanese") << "m_actionHelpProductionTab" << 9 << QStringList{"/doc/QuelvoManagerProductionEn.pdf"};
        QTest::newRow("RTD sheet") << "m_actionHelp_v7LcdMuC_RTD" << 4 << QStringList{"/doc/v7LcdMuC_V5_RTD.pdf"};
    }
    // Triggered from the menu: the documents open in order on the vendor's secure address.
    void documents()
    {
        QFETCH(QString, action);
        QFETCH(int, language);
        QFETCH(QStringList, paths);
        qputenv("BRELVANA_SERVER", "https://docs.brelvana.test");
        MainWindow window;
        // Set after the window is built, so the action must read the language when it is
        // triggered, not when the menu is made.
        window.App()->setting.language = language;
        window.findChild<QAction*>(action)->trigger();
        // Unset before the comparison, because a failing QCOMPARE returns at once and would leave
        // the variable set for the tests that follow.
        qunsetenv("BRELVANA_SERVER");
        QStringList got;
        for (const QUrl& url : opened)
            got << url.toString();
        QStringList expected;
        for (const QString& p : paths)
            expected << "https://docs.brelvana.test" + p;
        QCOMPARE(got, expected);
    }

    // A desktop that opens nothing: one box gives the first address, nothing more is tried.
    void noOpenerSaysSo_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("path");
        QTest::newRow("user guide, English") << "m_actionUserGuide" << 3 << "/Brelvana/doc/en/BRELVANA_MANAGER_EN.pdf";
        QTest::newRow("uKeg36, two documents, French") << "m_actionHelpUKeg36" << 4
                                                       << "/Brelvana/doc/fr/Notice_uKEG_36_FR.pdf";
    }
    void noOpenerSaysSo()
    {
        QFETCH(QString, action);
        QFETCH(int, language);
        QFETCH(QString, path);
        NoDesktopOpener desktop;
        MessageBoxDriver boxes;
        qputenv("BRELVANA_SERVER", "https://docs.brelvana.test");
        MainWindow window;
        window.App()->setting.language = language;
        window.findChild<QAction*>(action)->trigger();
        qunsetenv("BRELVANA_SERVER");
        // Comparing the whole list also proves that there was a single box: for uKeg36 the second
        // document, the product sheet, must not bring up another.
        QCOMPARE(boxes.texts,
                 QStringList{"No web browser of this computer could open this address:\nhttps://docs.brelvana.test" + path});
        // Plain text keeps the address exactly as written; a rich text box could interpret
        // characters in it as markup.
        QCOMPARE(boxes.formats, QList<Qt::TextFormat>{Qt::PlainText});
    }

    // A newer version accepted on a desktop that cannot open the installer's address
    // gives that address.
    void installerAddressWithoutOpener()
    {
        TestHttpServer server;
        QVERIFY(server.start());
        NoDesktopOpener desktop;
        MessageBoxDriver boxes;
        qputenv("BRELVANA_SERVER", server.baseUrl().toLatin1());
        {
            // The inner scope destroys the window while the server still runs and before the
            // variable is unset.
            MainWindow window;
            // The check at start finds nothing yet and keeps quiet; the one asked for finds
            // the version. The start's answer is handled first: a manual check would take
            // it for its own.
            QVERIFY(server.waitForRequests(1));
            QTRY_VERIFY(testkit::repliesHandled(window.App()));
            QCOMPARE(boxes.texts, QStringList());
            // Given only now, so that the first check could not see 9.99.99 and the boxes counted
            // below belong to the manual check alone.
            server.setReply("/app/8ZavIrodu8/BrelvanaAdminUpdate.txt", "Ver=9.99.99\nBrelvanaManager.exe\n");
            window.Form()->m_actionCheckForUpdates->trigger();
            // Two boxes are expected in turn: the offer of the new version, then, once it is
            // accepted, the address that could not be opened.
            QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 2, 30000);
        }
        qunsetenv("BRELVANA_SERVER");
        QVERIFY2(boxes.texts.at(0).startsWith("This new version is available: 9.99.99"), qPrintable(boxes.texts.at(0)));
        // The reply names BrelvanaManager.exe, yet the address expected ends in
        // BrelvanaManager.dmg and lies in another folder than the version text.
        QCOMPARE(boxes.texts.at(1), "No web browser of this computer could open this address:\n" + server.baseUrl()
                                        + "/app/8RudIvoda8/BrelvanaManager.dmg");
    }

    // Every action of the menu but the update check has its documents.
    void everyActionHasDocuments()
    {
        MainWindow window;
        QStringList missing;
        for (QAction* a : window.Form()->menuHelp->actions()) {
            // Separators and submenus open nothing themselves, and the About action is left out
            // along with the update check. The loop does not go down into the actions of a
            // submenu.
            if (a->isSeparator() || a->menu() || a == window.Form()->m_actionCheckForUpdates || a == window.Form()->m_actionAbout)
                continue;
            // The table is asked by object name, in English (3), without triggering anything. A
            // new action of this menu that has no entry there is reported by its name.
            if (MainWindow::HelpDocumentUrls(a->objectName(), 3).isEmpty())
                missing << a->objectName();
        }
        // Names are gathered before comparing, so one run shows all that are missing.
        QCOMPARE(missing, QStringList());
        // This test sets no server address of its own, so the address used by default must be a
        // secure one.
        QVERIFY(VendorServer::url("/x").startsWith("https://"));
    }

    // The check at start keeps "up to date" to itself; asked for, it says so.
    void checkForUpdates()
    {
        TestHttpServer server;
        QVERIFY(server.start());
        // The same version as the running program, so the answer to a check is "up to date" and
        // not an offer.
        server.setReply("/app/8ZavIrodu8/BrelvanaAdminUpdate.txt", "Ver=1.26.01\nBrelvanaManager.exe\n");
        qputenv("BRELVANA_SERVER", server.baseUrl().toLatin1());
        {
            // Saves the settings with the automatic check allowed, so that the window made further
            // down checks at its start. Its own request is awaited here, inside the scope, so that
            // it cannot arrive later and be counted as the window's.
            CMainApp first;
            first.setting.flagAutoUpgradeDisable = false;
            first.file->SaveSetting(&first.setting);
            QVERIFY(server.waitForRequests(1));
        }
        // Counting restarts from zero: the window's start makes request 1 and the menu action
        // request 2.
        server.clearRequests();
        MessageBoxDriver boxes;
        MainWindow window;
        QVERIFY(server.waitForRequests(1));
        QTRY_VERIFY(testkit::repliesHandled(window.App()));
        QCOMPARE(boxes.texts, QStringList());
        // The flag tells a check that was asked for from the silent one. It must be false before
        // the trigger, and false again once the manual answer is handled, or a later silent check
        // would speak up.
        QVERIFY(!window.App()->upgradeCheckManual);

        window.Form()->m_actionCheckForUpdates->trigger();
        QVERIFY(server.waitForRequests(2));
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 30000);
        QCOMPARE(boxes.texts.at(0), QString("This application is up to date: 1.26.01"));
        QVERIFY(!window.App()->upgradeCheckManual);
        qunsetenv("BRELVANA_SERVER");
    }
};

BRELVANA_TEST(TestHelpMenu)
#include "tst_helpmenu.moc"
