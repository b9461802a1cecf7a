/*
 * Each test lays out a simulated logger in the test volumes, lets one application tick find it and
 * one window tick save it, then inspects what landed in a temporary home folder. That folder is
 * new for every test row, so finding a single matching file proves that this run wrote it. The
 * failure test goes further and calls the save a second time directly, with the target name
 * blocked.
 */
#include "messageboxdriver.h"
#include "boxvolume.h"
#include "brelvanatest.h"
#include "quietwindow.h"
#include "ckpod.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QStatusBar>
#include <QTemporaryDir>

// Automatic saving after a download, driven by the window's tick: the graph's JPEG
// (bit 0x20) and a box logger's recording file, and a save that fails is reported.
class TestAutoSaveGraph : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

    QTemporaryDir* home = nullptr;

    // Downloads the one laid-out logger and runs the window's tick that saves it.
    bool downloadAndSave(quint16 kinds)
    {
        app->setting.automtion = kinds;
        app->Timer1Sec();
        // A missing or extra logger stops here, before the saving tick, so it is not mistaken for
        // a save that failed.
        if (app->loggerList.size() != 1)
            return false;
        window->Timer();
        return true;
    }
    // Gives an empty string unless exactly one entry matches, so two pictures fail a test just as
    // none does. Folders match too, and subfolders are not searched.
    QString saved(const QString& suffix) const
    {
        const QStringList names = QDir(home->path()).entryList({"*" + suffix}, QDir::Files | QDir::Dirs);
        return names.size() == 1 ? QDir(home->path()).filePath(names.first()) : QString();
    }

private slots:
    void init()
    {
        home = new QTemporaryDir;
        openQuietWindow();
        app->setting.HomePath = home->path();
        app->setting.subFolder = 0;
    }
    void cleanup()
    {
        // The window closes first because deleting the QTemporaryDir removes the folder and its
        // contents from disk.
        closeWindow();
        delete home;
        home = nullptr;
    }

    void graphPictureOfEveryModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("multi-sensor LCD") << "v7LcdMuH";
        QTest::newRow("box") << "uKeg";
    }
    void graphPictureOfEveryModel()
    {
        QFETCH(QString, model);
        if (model == "uKeg") {
            BoxVolume::Params p;
            p.internal = {4.0, 4.5, 5.0};
            p.external = {20.0, 21.0, 22.0};
            QVERIFY(!BoxVolume::layOut(testkit::volumes(), p).isEmpty());
        } else {
            LoggerVolume::Params p;
            p.model = model;
            p.temperatures = {20.5, 21.0, 21.5};
            p.humidities = {40.0, 41.0, 42.0};
            QVERIFY(!LoggerVolume::layOut(testkit::volumes(), p).isEmpty());
        }
        QVERIFY(downloadAndSave(0x20));
        const QString jpg = saved(".jpg");
        QVERIFY2(!jpg.isEmpty(), qPrintable(QDir(home->path()).entryList().join(",")));
        // The format comes back empty for a file that cannot be read as an image, so the .jpg
        // suffix alone does not pass.
        QCOMPARE(QImageReader(jpg).format(), QByteArray("jpeg"));
        QCOMPARE(QImage(jpg).size(), QSize(1024, 768));
        // Only the chosen kind is written.
        QCOMPARE(QDir(home->path()).entryList(QDir::Files).size(), 1);
    }

    void boxRecordingFileIsSaved()
    {
        BoxVolume::Params p;
        p.internal = {4.0, 4.5, 5.0, 5.5};
        p.external = {20.0, 21.0, 22.0, 23.0};
        QVERIFY(!BoxVolume::layOut(testkit::volumes(), p).isEmpty());
        QVERIFY(downloadAndSave(0x02));
        const QString vtd = saved(".vtd");
        QVERIFY(!vtd.isEmpty());
        QCOMPARE(window->statusBar()->currentMessage(), "Files have successfully been saved: " + vtd);
        CkPod reread;
        QVERIFY(reread.LoadLoggerFile(vtd));
        // Four internal and four external values count as 4 records, not 8: one record holds a
        // pair.
        QCOMPARE(int(reread.image.nbRec), 4);
    }

    void failedPictureIsReported()
    {
        LoggerVolume::Params p;
        p.model = "v7LcdMu";
        p.serial = "F0000001";
        p.temperatures = {20.5, 21.0};
        QVERIFY(!LoggerVolume::layOut(testkit::volumes(), p).isEmpty());
        // A folder stands where the picture would go.
        app->setting.automtion = 0x02;
        app->Timer1Sec();
        window->Timer();
        // The recording is saved first only to learn the name the program picks; swapping its
        // suffix gives the picture's path.
        const QString vtd = saved(".vtd");
        QVERIFY(!vtd.isEmpty());
        QString jpg = vtd;
        jpg.replace(".vtd", ".jpg");
        QVERIFY(QFile::remove(vtd));
        QVERIFY(QDir().mkpath(jpg));
        app->setting.automtion = 0x20;
        // Must exist before the save below, so that it is in place when the error box appears.
        MessageBoxDriver boxes;
        app->SaveFileAutomation();
        QCOMPARE(boxes.texts, QStringList{"The automatic save could not write these files of F0000001:\nThe file could "
                                          "not be saved: " + jpg + " A folder has this name."});
        // The status bar gives only the file name, while the box gives the full path.
        QCOMPARE(window->statusBar()->currentMessage(), "Not saved: " + QFileInfo(jpg).fileName());
        QVERIFY(QFileInfo(jpg).isDir());
    }
};

BRELVANA_TEST(TestAutoSaveGraph)
#include "tst_autosavegraph.moc"
