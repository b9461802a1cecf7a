// The doors of files the user picks to read and of the program's scratch files.
#include "brelvanatest.h"
#include "inputfile.h"
#include "memorypeak.h"
#include "oddfiles.h"
#include "scratchfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString at(const QString& name) { return testkit::root() + "/" + name; }

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

mode_t modeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}
}  // namespace

class TestInputFile : public QObject
{
    Q_OBJECT
private slots:
    // A FIFO, a device, a folder (and a link to any of them, the user's name being
    // followed) is refused at once, unread, in the one message that names the file.
    void whatIsNoPlainFileIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("link");
        for (const char* kind : {"fifo", "device", "folder"}) {
            QTest::newRow(kind) << QString(kind) << false;
            QTest::newRow(qPrintable(QString("link to a %1").arg(kind))) << QString(kind) << true;
        }
        QTest::newRow("/dev/null itself") << "null" << false;
    }
    void whatIsNoPlainFileIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(bool, link);
        const QString row = QString::number(qHash(QString(QTest::currentDataTag())));
        const QString odd = kind == "null" ? QString("/dev/null") : at("odd-" + row);
        if (kind != "null")
            QVERIFY(testkit::layOutOdd(kind, odd));
        QString path = odd;
        if (link) {
            path = at("picked-" + row + ".vtd");
            QVERIFY(QFile::link(odd, path));
        }
        const testkit::FifoWatch watch(kind == "fifo" ? odd : QString("/nonexistent"));
        for (const InputFile::Kind k : {InputFile::Recording, InputFile::ReferenceFile, InputFile::Picture}) {
            QByteArray data("kept");
            QString error;
            QVERIFY(!InputFile::read(path, k, &data, &error));
            QCOMPARE(data, QByteArray("kept"));
            QCOMPARE(error, InputFile::notAFile(path));
            QCOMPARE(InputFile::refusal(path, error), error);
            QVERIFY2(error.contains(path) && error.contains("no plain file"), qPrintable(error));
            QVERIFY(!InputFile::readHead(path, k, 2, &data, &error));
            QCOMPARE(error, InputFile::notAFile(path));
            QCOMPARE(InputFile::refusalOf(path, k), InputFile::notAFile(path));
        }
        QVERIFY(!watch.wasHeld());
    }

    // The control: a plain file, and a link the user picked to one, is read whole.
    void plainFilesAreRead()
    {
        const QByteArray bytes = QByteArray("\xAA\x12", 2) + QByteArray(5000, 'r');
        QVERIFY(writeFile(at("plain.vtd"), bytes));
        QVERIFY(QFile::link(at("plain.vtd"), at("link.vtd")));
        for (const QString& path : {at("plain.vtd"), at("link.vtd")}) {
            QByteArray data;
            QString error;
            QVERIFY2(InputFile::read(path, InputFile::Recording, &data, &error), qPrintable(error));
            QCOMPARE(data, bytes);
            QVERIFY(InputFile::readHead(path, InputFile::Recording, 2, &data, &error));
            QCOMPARE(data, bytes.left(2));
        }
        QByteArray empty("kept");
        QVERIFY(writeFile(at("empty.vtd"), QByteArray()));
        QVERIFY(InputFile::read(at("empty.vtd"), InputFile::Recording, &empty));
        QVERIFY(empty.isEmpty());
    }

    // A file larger than its kind can hold (a sparse one costs no disk) is refused
    // before a byte is read; the bound itself is read. Memory stays far below the size.
    void readsAreBoundedByTheKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("recording") << int(InputFile::Recording);
        QTest::newRow("memory dump") << int(InputFile::MemoryDump);
        QTest::newRow("firmware package") << int(InputFile::FirmwarePackage);
        QTest::newRow("reference file") << int(InputFile::ReferenceFile);
        QTest::newRow("calibration file") << int(InputFile::CalibrationFile);
        QTest::newRow("certificate template") << int(InputFile::CertificateTemplate);
        QTest::newRow("picture") << int(InputFile::Picture);
        QTest::newRow("logger PDF") << int(InputFile::LoggerPdf);
        QTest::newRow("chamber table") << int(InputFile::ChamberTable);
        QTest::newRow("profiles file") << int(InputFile::ProfilesFile);
        QTest::newRow("restore file") << int(InputFile::RestoreFile);
        QTest::newRow("production log") << int(InputFile::ProductionLog);
        QTest::newRow("text file") << int(InputFile::TextFile);
    }
    void readsAreBoundedByTheKind()
    {
        QFETCH(int, kind);
        const auto k = InputFile::Kind(kind);
        const qint64 bound = InputFile::bound(k);
        QVERIFY(bound > 0 && bound < qint64(1) << 30);
        const QString path = at("big");
        QVERIFY(testkit::layOutOdd("sparse", path, "[Settings]\n", qint64(1900) * 1024 * 1024));
        const testkit::MemoryPeak peak;
        QByteArray data("kept");
        QString error;
        QVERIFY(!InputFile::read(path, k, &data, &error));
        QCOMPARE(data, QByteArray("kept"));
        QCOMPARE(error, InputFile::tooLarge(path));
        QCOMPARE(InputFile::refusal(path, error), error);
        QVERIFY2(error.contains(path), qPrintable(error));
        QVERIFY(!InputFile::readHead(path, k, 2, &data, &error));
        QCOMPARE(error, InputFile::tooLarge(path));
        QCOMPARE(InputFile::refusalOf(path, k), InputFile::tooLarge(path));
        QVERIFY2(peak.growth() < 16 * 1024 * 1024, qPrintable(peak.describe()));

        // The bound itself is taken (read whole where that is small), one byte more is not.
        QVERIFY(QFile::resize(path, bound));
        InputFile file(path, k);
        QVERIFY2(file.open(&error), qPrintable(error));
        QCOMPARE(file.size(), bound);
        if (bound <= 16 * 1024 * 1024) {
            QVERIFY2(InputFile::read(path, k, &data, &error), qPrintable(error));
            QCOMPARE(data.size(), int(bound));
            QVERIFY(data.startsWith("[Settings]\n"));
        }
        QVERIFY(QFile::resize(path, bound + 1));
        QVERIFY(!InputFile::read(path, k, &data, &error));
        QCOMPARE(error, InputFile::tooLarge(path));
        // A caller's own bound is the one held, narrower or wider than the kind's.
        QVERIFY(!InputFile::read(path, k, bound / 2, &data, &error));
        QCOMPARE(error, InputFile::tooLarge(path));
        InputFile wider(path, k, bound * 2);
        QVERIFY2(wider.open(&error), qPrintable(error));
        QCOMPARE(wider.size(), bound + 1);
    }

    // A file whose size says nothing (it grows while read, or is the system's own) is
    // read no further than one byte past its bound, then refused.
    void aFileThatGrowsIsReadNoFurtherThanItsBound()
    {
        const QString path = "/proc/self/maps";
        QCOMPARE(QFileInfo(path).size(), qint64(0));
        QByteArray data("kept");
        QString error;
        QVERIFY(!InputFile::read(path, InputFile::TextFile, 16, &data, &error));
        QCOMPARE(data, QByteArray("kept"));
        QCOMPARE(error, InputFile::tooLarge(path));
        QVERIFY2(InputFile::read(path, InputFile::TextFile, &data, &error), qPrintable(error));
        QVERIFY(data.size() > 16);
        // Block by block, as a reference file is read: the bound holds across blocks.
        InputFile file(path, InputFile::TextFile, 40);
        QVERIFY(file.open(&error));
        QByteArray block;
        QVERIFY(file.readBlock(30, &block, &error));
        QCOMPARE(block.size(), 30);
        QVERIFY(!file.readBlock(30, &block, &error));
        QCOMPARE(error, InputFile::tooLarge(path));
    }

    // A file that is missing or may not be read is no refusal: the caller says it in
    // its own words; the text still names the file.
    void missingOrForbiddenFiles()
    {
        QByteArray data("kept");
        QString error;
        const QString missing = at("none.vtd");
        QVERIFY(!InputFile::read(missing, InputFile::Recording, &data, &error));
        QCOMPARE(data, QByteArray("kept"));
        QVERIFY2(error.contains(missing), qPrintable(error));
        QVERIFY(InputFile::refusal(missing, error).isEmpty());
        QVERIFY(InputFile::refusalOf(missing, InputFile::Recording).isEmpty());
        QVERIFY(!InputFile::read(QString(), InputFile::Recording, &data, &error));
        if (::geteuid() != 0) {
            QVERIFY(writeFile(at("secret.vtd"), "x"));
            QVERIFY(QFile::setPermissions(at("secret.vtd"), QFileDevice::WriteOwner));
            QVERIFY(!InputFile::read(at("secret.vtd"), InputFile::Recording, &data, &error));
            QVERIFY(InputFile::refusal(at("secret.vtd"), error).isEmpty());
        }
    }

    // A link swapped in at the name while it is opened (after its links were followed)
    // is neither followed nor called a folder, a device or a pipe: it is said as the link
    // it is. Another program exchanges the file with a link of its own until the read
    // meets the link; every other try reads the file whole or finds the name the link
    // left.
    void aLinkSwappedInIsSaidAsALink()
    {
        const QString path = at("swapped.vtd"), link = at("swapped.link");
        const QByteArray bytes(4096, 'r');
        QVERIFY(writeFile(path, bytes));
        QFile::remove(link);
        QVERIFY(QFile::link(at("nowhere.vtd"), link));
        std::atomic<bool> stop{false};
        std::thread exchanger([&] {
            const QByteArray a = QFile::encodeName(path), b = QFile::encodeName(link);
            while (!stop)
                ::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_EXCHANGE);
        });
        QStringList odd;
        int read = 0, missing = 0;
        const auto swappedIn = [&] {
            QByteArray data;
            QString error;
            if (InputFile::read(path, InputFile::Recording, &data, &error)) {
                if (data == bytes)
                    ++read;
                else
                    odd << "read other bytes";
                return false;
            }
            if (error == InputFile::linkSwappedIn(path))
                return InputFile::refusal(path, error) == error;
            if (error == InputFile::unreadable(path, QString::fromLocal8Bit(std::strerror(ENOENT))))
                ++missing;
            else
                odd << error;
            return false;
        };
        const bool met = QTest::qWaitFor(swappedIn, 30000);
        stop = true;
        exchanger.join();
        QVERIFY2(odd.isEmpty(), qPrintable(odd.join('\n')));
        QVERIFY2(met, qPrintable(QString("never met the link: %1 reads, %2 missing").arg(read).arg(missing)));
    }
};

class TestScratchFile : public QObject
{
    Q_OBJECT
private slots:
    // One folder of the program's own under the system's temporary folder, for its
    // owner alone; made again when it was taken away.
    void theScratchFolderIsPrivate()
    {
        const QString folder = ScratchFile::folder();
        QVERIFY(!folder.isEmpty());
        QCOMPARE(QFileInfo(folder).absolutePath(), QDir(QDir::tempPath()).absolutePath());
        QVERIFY(S_ISDIR(modeOf(folder)));
        QCOMPARE(modeOf(folder) & 0777, mode_t(0700));
        QCOMPARE(ScratchFile::folder(), folder);
        QVERIFY(QDir(folder).removeRecursively());
        const QString again = ScratchFile::folder();
        QVERIFY(!again.isEmpty());
        QVERIFY(QFileInfo(again).isDir());
        QCOMPARE(modeOf(again) & 0777, mode_t(0700));
        // A link put in its place is left alone, and a new folder is made.
        QVERIFY(QDir(again).removeRecursively());
        QVERIFY(QDir().mkpath(testkit::root() + "/elsewhere"));
        QVERIFY(writeFile(testkit::root() + "/elsewhere/keep.txt", "the user's"));
        QVERIFY(QFile::link(testkit::root() + "/elsewhere", again));
        const QString third = ScratchFile::folder();
        QVERIFY(third != again);
        QVERIFY(S_ISDIR(modeOf(third)));
        QVERIFY(QFile::exists(testkit::root() + "/elsewhere/keep.txt"));
        QFile::remove(again);
    }

    // A scratch file is made new and owner-only in that folder and removed with its
    // object, unless kept; only a scratch file is removed by name.
    void scratchFilesLiveInTheFolder()
    {
        QString path;
        {
            ScratchFile file("test-XXXXXX.pdf");
            QVERIFY(file.path().isEmpty());
            QString error;
            QVERIFY2(file.create(&error), qPrintable(error));
            path = file.path();
            QCOMPARE(QFileInfo(path).absolutePath(), ScratchFile::folder());
            QVERIFY(QFileInfo(path).fileName().startsWith("test-") && path.endsWith(".pdf"));
            QCOMPARE(modeOf(path) & 0777, mode_t(0600));
            QVERIFY(file.write("first, longer"));
            QVERIFY(file.write("second"));
            QByteArray read;
            QVERIFY(InputFile::read(path, InputFile::LoggerPdf, &read));
            QCOMPARE(read, QByteArray("second"));
        }
        QVERIFY(!QFile::exists(path));
        {
            ScratchFile file("kept-XXXXXX.pdf");
            QVERIFY(file.create());
            file.keep();
            path = file.path();
        }
        QVERIFY(QFile::exists(path));
        QVERIFY(writeFile(at("mine.pdf"), "the user's"));
        QVERIFY(!ScratchFile::remove(at("mine.pdf")));
        QVERIFY(QFile::exists(at("mine.pdf")));
        QVERIFY(ScratchFile::remove(path));
        QVERIFY(!QFile::exists(path));
    }

    // INI bytes are parsed from a copy in memory, no file of the scratch folder; each
    // parse reads its own bytes, also texts of one size one after the other (QSettings
    // keeps what it parsed by the file's name, and a copy in memory's name comes again).
    void iniBytesAreParsed()
    {
        QStringList values, copies;
        for (const char* id : {"AB12", "CD34", "AB12", "EF56"}) {
            QVERIFY(ScratchFile::parseIni("[Settings]\nsensorId=" + QByteArray(id) + "\ncalNbPoint=3\n",
                                          [&](QSettings& ini) {
                                              values << ini.value("Settings/sensorId").toString();
                                              copies << ini.fileName();
                                          }));
        }
        QCOMPARE(values, QStringList({"AB12", "CD34", "AB12", "EF56"}));
        QVERIFY2(copies.first().startsWith("/proc/self/fd/"), qPrintable(copies.first()));
        QVERIFY2(copies.count(copies.first()) > 1, qPrintable(copies.join(", ")));
        QVERIFY(QDir(ScratchFile::folder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // A work folder holds files put there new; it goes with its object.
    void workFolders()
    {
        QString path;
        {
            ScratchFolder work;
            QVERIFY(work.isValid());
            path = work.path();
            QCOMPARE(QFileInfo(path).absolutePath(), ScratchFile::folder());
            QCOMPARE(modeOf(path) & 0777, mode_t(0700));
            QVERIFY(work.put("dump.hex", ":00000001FF\n"));
            QCOMPARE(modeOf(work.filePath("dump.hex")) & 0777, mode_t(0600));
            QVERIFY(!work.put("dump.hex", "again"));
            QVERIFY(!work.put("../out.hex", "x"));
            QByteArray read;
            QVERIFY(InputFile::read(work.filePath("dump.hex"), InputFile::MemoryDump, &read));
            QCOMPARE(read, QByteArray(":00000001FF\n"));
        }
        QVERIFY(!QFileInfo::exists(path));
    }
};

BRELVANA_TEST(TestInputFile)
BRELVANA_TEST(TestScratchFile)
#include "tst_inputfile.moc"
