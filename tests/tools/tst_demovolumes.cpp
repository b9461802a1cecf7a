// The volume tool's demo given a clock: the same volumes, byte for byte, from run to
// run whatever the hour, so that two builds' outputs of them can be compared; another
// clock gives other recordings.
#include "brelvanatest.h"

#include <QDirIterator>
#include <QMap>
#include <QProcess>

namespace {
// Every file the demo lays out in folder, by its path inside it.
QMap<QString, QByteArray> demo(const QString& folder, const QString& clock)
{
    QProcess tool;
    tool.start(testkit::builtProgram("loggervolume"), {"demo", folder, "--clock", clock});
    QMap<QString, QByteArray> files;
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(folder).relativeFilePath(file.fileName()), file.readAll());
    }
    return files;
}
}  // namespace

class TestDemoVolumes : public QObject
{
    Q_OBJECT

private slots:
    void oneClockOneSetOfVolumes()
    {
        const QString clock = "2026-03-29T12:00:00";
        const QMap<QString, QByteArray> first = demo(testkit::root() + "/first", clock);
        const QMap<QString, QByteArray> second = demo(testkit::root() + "/second", clock);
        QVERIFY(first.size() > 5);
        QCOMPARE(second.keys(), first.keys());
        for (auto it = first.constBegin(); it != first.constEnd(); ++it)
            QVERIFY2(second.value(it.key()) == it.value(), qPrintable(it.key()));

        const QMap<QString, QByteArray> later = demo(testkit::root() + "/later", "2026-03-30T12:00:00");
        QCOMPARE(later.keys(), first.keys());
        QStringList changed;
        for (auto it = first.constBegin(); it != first.constEnd(); ++it)
            if (later.value(it.key()) != it.value())
                changed << it.key();
        // Each recording starts a day before its clock: every data file differs.
        for (const char* data : {"v7LcdMu/D0000001.VTD", "v7Mu/D0000002.VTD", "v7Lcd/D0000003.VTD",
                                    "kPod/D0000004.VTD", "nanoKx/D0000005.VTD"})
            QVERIFY2(changed.contains(QLatin1String(data)), qPrintable(changed.join(", ")));
    }
};

BRELVANA_TEST(TestDemoVolumes)
#include "tst_demovolumes.moc"
