#include "brelvanatest.h"
#include "clock.h"
#include "externalcommand.h"
#include "loggervolumes.h"
#include "uncachedfile.h"

#include <QDir>
#include <QFile>

class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    void volumesUnderTheEnvironmentFolder()
    {
        QVERIFY(QDir().mkpath(testkit::volumes() + "/v7LcdMu"));
        QCOMPARE(LoggerVolumes::folder("v7LcdMu"), testkit::volumes() + "/v7LcdMu");
        QVERIFY(LoggerVolumes::folder("nanoKx").isEmpty());
        QVERIFY(LoggerVolumes::folder("..").isEmpty());
        QVERIFY(LoggerVolumes::folder("v7LcdMu/../x").isEmpty());
        QVERIFY(LoggerVolumes::folder("").isEmpty());
        QCOMPARE(LoggerVolumes::roots(), QStringList{testkit::volumes()});
    }
    void uncachedWriteKeepsTheTail()
    {
        const QString path = testkit::root() + "/f.bin";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("0123456789"));
        f.close();
        QVERIFY(UncachedFile::writeAtStart(path, "ab"));
        QByteArray data;
        QVERIFY(UncachedFile::read(path, &data));
        QCOMPARE(data, QByteArray("ab23456789"));
        QVERIFY(UncachedFile::writeAtStart(path, "ABCDEFGHIJKL"));
        QVERIFY(UncachedFile::read(path, &data));
        QCOMPARE(data, QByteArray("ABCDEFGHIJKL"));
    }
    void uncachedFailures()
    {
        QString error;
        QByteArray data("kept");
        QVERIFY(!UncachedFile::read(testkit::root() + "/none", &data, &error));
        QCOMPARE(data, QByteArray("kept"));
        QVERIFY(error.contains("cannot open"));
        QVERIFY(!UncachedFile::writeAtStart(testkit::root() + "/none", "x"));
        QVERIFY(!QFile::exists(testkit::root() + "/none"));
        QVERIFY(!UncachedFile::writeAtStart(testkit::root(), "x"));
        // A full device: /dev/full takes no byte.
        if (QFile::exists("/dev/full"))
            QVERIFY(!UncachedFile::writeAtStart("/dev/full", QByteArray(100, 'x')));
    }
    void commands_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<bool>("ok");
        QTest::newRow("true") << "true" << QStringList() << 30000 << true;
        QTest::newRow("exit 1") << "false" << QStringList() << 30000 << false;
        QTest::newRow("no program") << "no-such-program-here" << QStringList() << 30000 << false;
        QTest::newRow("too slow") << "sleep" << QStringList{"5"} << 200 << false;
        QTest::newRow("shell text is one argument") << "test" << QStringList{"-e", "/; true"} << 30000 << false;
    }
    void commands()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(int, timeout);
        QFETCH(bool, ok);
        QCOMPARE(ExternalCommand::run(program, arguments, timeout), ok);
    }
    void pinnedClock()
    {
        const QDateTime t(QDate(2024, 3, 15), QTime(14, 45, 30));
        QVERIFY(!Clock::isPinned());
        Clock::pin(t);
        QCOMPARE(Clock::now(), t);
        QCOMPARE(Clock::nowUtc(), t.toUTC());
        Clock::unpin();
        // Unpinned it is the computer's clock: read between two readings of it.
        const QDateTime before = QDateTime::currentDateTime();
        const QDateTime now = Clock::now();
        const QDateTime after = QDateTime::currentDateTime();
        QVERIFY2(before <= now && now <= after, qPrintable(now.toString(Qt::ISODateWithMs)));
    }
};
BRELVANA_TEST(TestPlatform)
#include "tst_platform.moc"
