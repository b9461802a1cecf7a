// The volume tool lays out a logger's files inside the volume folder it is given,
// whatever serial it is asked for: a serial becomes one file name, never a path.
#include "brelvanatest.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

class TestVolumeTool : public QObject
{
    Q_OBJECT
private slots:
    void serialStaysAFileName_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("serial");
        QTest::newRow("multi-sensor LCD, parent folders") << "v7LcdMuH" << "../../X";
        QTest::newRow("box, parent folders") << "kPod" << "../../Z";
        QTest::newRow("multi-use, a plain serial") << "v7MuH" << "M0000042";
    }
    void serialStaysAFileName()
    {
        QFETCH(QString, model);
        QFETCH(QString, serial);
        testkit::clearVolumes();
        // Where "../../" from the volume folder would lead.
        const QString outside = testkit::root() + "/" + serial.section('/', -1) + ".VTD";
        QFile::remove(outside);
        QProcess tool;
        tool.start(testkit::builtProgram("loggervolume"),
                   {"make", testkit::volumes(), "--model", model, "--serial", serial, "--temps", "20.5,21"});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);
        const QString dataPath = QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
        const QFileInfo data(dataPath);
        QVERIFY2(data.isFile(), qPrintable(dataPath));
        const QString volume = QFileInfo(data.absolutePath()).absolutePath();
        QCOMPARE(QDir::cleanPath(volume), QDir::cleanPath(testkit::volumes()));
        QVERIFY(!QFile::exists(outside));
        if (!serial.contains('/'))
            QCOMPARE(data.fileName(), serial + ".VTD");
        // The logger PDF lies beside it.
        QVERIFY(QFile::exists(data.absolutePath() + "/" + data.completeBaseName() + ".PDF"));
    }
};

BRELVANA_TEST(TestVolumeTool)
#include "tst_volumetool.moc"
