/*
 * Smoke checks that the test environment is redirected, the translations are compiled in, and the
 * main window survives being built, shown and deleted.
 */
#include "brelvanatest.h"
#include "cmainapp.h"
#include "mainwindow.h"

#include <QDir>
#include <QFile>

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void environmentIsIsolated()
    {
        QCOMPARE(QDir::homePath(), testkit::home());
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen"));
        QVERIFY(QDir(testkit::volumes()).exists());
    }
    void translationsAreInTheResource()
    {
        // The language code doubles as the failure message, so a failed run names the first
        // translation that is missing.
        for (const char* l : {"cn", "dk", "de", "fr", "nl", "it", "pl", "pt", "jp", "es", "vn"})
            QVERIFY2(QFile::exists(QString(":/Lang/QuelvoManager_%1.qm").arg(l)), l);
    }
    void mainWindowBuildsAndCloses()
    {
        MainWindow* w = new MainWindow;
        QVERIFY(w->App() != nullptr);
        w->show();
        QCoreApplication::processEvents();
        delete w;
    }
};
BRELVANA_TEST(TestStartup)
#include "tst_startup.moc"
