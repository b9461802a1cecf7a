// A logger volume is the logger's alone: what the main window writes or reads on it
// goes to plain files of that volume only, a shorter logger PDF leaves one whole PDF,
// a file no logger can hold is refused, and a Configure that cannot write a file
// changes nothing. Volumes laid out by the volume tool, answered by its player.
#include "boxvolume.h"
#include "brelvanatest.h"
#include "quietwindow.h"
#include "ckpod.h"
#include "clock.h"
#include "cmainapp.h"
#include "configtab.h"
#include "cuseradmin.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "loggerpdffiller.h"
#include "loggervolume.h"
#include "appinfo.h"
#include "startup.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "pdfreadback.h"
#include "refusedwrites.h"
#include "ui_mainwindow.h"
#include "uncachedfile.h"
#include "../devices/filebytes.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTranslator>
#include <QStatusBar>
#include <algorithm>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>

namespace {
const QDateTime kNow(QDate(2025, 6, 3), QTime(10, 20, 30));

// Lays out one logger of the model ("v7LcdMu", "v7Lcd", "v7Mu", "kPod"); its data file.
QString layOut(const QString& model, const QString& serial = "C0000042", const QString& description = "Demo logger")
{
    if (model == "kPod") {
        BoxVolume::Params p;
        p.serial = serial;
        p.internal = {3.0, 3.5, 4.0};
        p.external = {-18.0, -17.5, -17.0};
        return BoxVolume::layOut(testkit::volumes(), p);
    }
    LoggerVolume::Params p;
    p.serial = serial;
    p.label = model;
    p.description = description;
    p.temperatures = {20.5, 21.0, 21.5, 22.0};
    if (model == "v7LcdMu") {
        p.model = "v7LcdMuH";
        p.humidities = {40, 41, 42, 43};
    } else if (model == "v7Lcd") {
        p.model = "Solvan";
        p.hardware = 4;
    } else {
        p.model = "v7MuH";
        p.humidities = {40, 41, 42, 43};
    }
    return LoggerVolume::layOut(testkit::volumes(), p);
}

QString pdfBeside(const QString& data) { return data.left(data.size() - 4) + ".PDF"; }

// The volume file a row names, beside the data file.
QString volumeFile(const QString& data, const QString& which)
{
    const QString folder = QFileInfo(data).path();
    if (which == "data file")
        return data;
    if (which == "logger PDF")
        return pdfBeside(data);
    return folder + "/" + which;
}

// Puts what the row names where a volume file was: a link to a file outside the
// volume or to another file of it, a linked folder on the way, a FIFO, a folder.
bool plant(const QString& kind, const QString& path, const QString& outside)
{
    const QString folder = QFileInfo(path).path();
    if (kind == "linked folder") {
        // The folder moves out of the volume and a link takes its place.
        const QString moved = testkit::root() + "/moved-" + QFileInfo(folder).fileName();
        QDir(moved).removeRecursively();
        return QDir().rename(folder, moved) && QFile::link(moved, folder);
    }
    return QFile::remove(path) && plantNoPlainFile(kind, path, outside);
}

// Every alarm level of the configuration tab ticked or not, at levels in order.
void tickAlarms(Ui::MainWindow* ui, bool on)
{
    const double temps[4] = {40, 30, 10, 0}, hums[4] = {90, 80, 20, 10};
    const ConfigTab::AlarmEditors channels[] = {ConfigTab::tempEditors(ui), ConfigTab::humEditors(ui),
                                                ConfigTab::extEditors(ui)};
    for (int c = 0; c < 3; ++c) {
        for (int k = 0; k < 4; ++k) {
            channels[c].spin[k]->setValue(c == 1 ? hums[k] : temps[k]);
            channels[c].check[k]->setChecked(on);
        }
    }
}
}  // namespace

class TestVolumeFiles : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

    bool download()
    {
        app->Timer1Sec();
        if (app->loggerList.size() != 1 || app->currentLogger != 0)
            return false;
        window->UpdateControls();
        ui->m_checkBoxConfStartTime->setChecked(false);
        ui->m_checkBoxConfStopTime->setChecked(false);
        return true;
    }
    loggerStruct& rec() { return app->loggerList[0]; }
    // The translations of the language the program was started in, when not English.
    std::unique_ptr<QObject> translations;

    void openAsAtStart()
    {
        openWindow();
        quietWindow(window);
        app->setting.GMT = 0x52;
        app->setting.timeZone = "UTC";
        app->userAdmin->loggedUser = 0;
    }
    // The program ended and started again in another language: the language stored as
    // the preferences store it, its translations installed as main() does.
    void restartIn(int language)
    {
        closeWindow();
        translations.reset();
        {
            QSettings store(QSettings::NativeFormat, QSettings::UserScope, appinfo::kOrganisation,
                            appinfo::kStoreApplication);
            store.setValue(appinfo::kSettingsGroup + "/appVersion", appinfo::kVersion);
            store.setValue(appinfo::kSettingsGroup + "/language", language);
        }
        translations.reset(new QObject);
        InstallTranslations(LoadLanguageSetting(), translations.get());
        openAsAtStart();
    }
    QString outside() const { return testkit::home() + "/users-own.bin"; }
    const QByteArray ownBytes = QByteArray("a file of the user's own, never to be written by the program\n");

private slots:
    void init()
    {
        Clock::pin(kNow);
        testkit::clearVolumes();
        openAsAtStart();
        QVERIFY(writeFile(outside(), ownBytes));
    }
    void cleanup()
    {
        closeWindow();
        translations.reset();
        Clock::unpin();
        for (const QString& moved : QDir(testkit::root()).entryList({"moved-*"}, QDir::Dirs))
            QDir(testkit::root() + "/" + moved).removeRecursively();
    }

    // Every writer of the window over a volume file that is no plain file of the
    // volume: nothing is written anywhere and the message names the file.
    void writersRefuseWhatIsNoVolumeFile_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("action");  // "configure", "start", "stop"
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        const struct {
            const char* name;
            const char* model;
            const char* action;
            const char* file;
        } writers[] = {
            {"multi-sensor LCD Configure, CMD.TXT", "v7LcdMu", "configure", "CMD.TXT"},
            {"multi-sensor LCD Configure, logger PDF", "v7LcdMu", "configure", "logger PDF"},
            {"multi-sensor LCD Configure, data file", "v7LcdMu", "configure", "data file"},
            {"single-sensor LCD Configure, CMD.TXT", "v7Lcd", "configure", "CMD.TXT"},
            {"single-sensor LCD Configure, logger PDF", "v7Lcd", "configure", "logger PDF"},
            {"multi-use Configure, CMD.TXT", "v7Mu", "configure", "CMD.TXT"},
            {"multi-use Configure, data file", "v7Mu", "configure", "data file"},
            {"box Configure, SYSTEM/CMD.TXT", "kPod", "configure", "SYSTEM/CMD.TXT"},
            {"box Configure, logger PDF", "kPod", "configure", "logger PDF"},
            {"box Configure, data file", "kPod", "configure", "data file"},
            {"start, CMD.TXT", "v7Mu", "start", "CMD.TXT"},
            {"stop, CMD.TXT", "v7LcdMu", "stop", "CMD.TXT"},
        };
        for (const auto& w : writers) {
            for (const char* kind : {"link outside", "hard link outside", "link inside", "fifo", "folder"})
                QTest::newRow(qPrintable(QString("%1: %2").arg(w.name, kind)))
                    << w.model << w.action << w.file << QString(kind);
        }
        QTest::newRow("box Configure, SYSTEM/CMD.TXT: linked folder")
            << "kPod" << "configure" << "SYSTEM/CMD.TXT" << "linked folder";
    }
    void writersRefuseWhatIsNoVolumeFile()
    {
        QFETCH(QString, model);
        QFETCH(QString, action);
        QFETCH(QString, file);
        QFETCH(QString, kind);
        const QString data = layOut(model);
        QVERIFY(!data.isEmpty());
        QVERIFY(download());
        const QString target = volumeFile(data, file);
        QVERIFY(plant(kind, target, outside()));
        const QString linkedFolderFile =
            kind == "linked folder" ? QFileInfo(QFileInfo(target).path()).symLinkTarget() + "/CMD.TXT" : QString();
        const QByteArray linkedBefore = linkedFolderFile.isEmpty() ? QByteArray() : readFile(linkedFolderFile);
        const auto before = entrySnapshot(testkit::volumes());
        if (action == "start")
            rec().status = 0x20;
        else if (action == "stop")
            rec().status = 0x01;

        MessageBoxDriver boxes;
        if (action == "configure") {
            QVERIFY(!window->ConfigureLogger(true));
            QVERIFY(!app->userAdmin->ReadAudit(Clock::now().date()).contains("Configure: C0000042"));
        } else {
            ui->m_pushButtonStartStopLogger->setEnabled(true);
            ui->m_pushButtonStartStopLogger->click();
        }
        QTRY_COMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].contains("holds an unexpected file"), qPrintable(boxes.texts[0]));
        const QString named = kind == "linked folder" ? QString("SYSTEM") : QFileInfo(target).fileName();
        QVERIFY2(boxes.texts[0].contains(named), qPrintable(boxes.texts[0]));
        QCOMPARE(readFile(outside()), ownBytes);
        if (!linkedFolderFile.isEmpty())
            QCOMPARE(readFile(linkedFolderFile), linkedBefore);
        QCOMPARE(entrySnapshot(testkit::volumes()), before);
    }

    // The volume's folder swapped for a link to a copy of it (a decoy) between two writes
    // of Configure: nothing is written through the link, the decoy stays as it was, and
    // Configure stops, naming the volume and the file it would have written next.
    void volumeFolderSwappedDuringConfigure_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("before");  // the ending of the file whose write the swap precedes
        QTest::newRow("multi-sensor LCD, before the clock command") << "v7LcdMu" << "CMD.TXT";
        QTest::newRow("multi-sensor LCD, before the logger PDF") << "v7LcdMu" << ".PDF";
        QTest::newRow("single-sensor LCD, before the data file header") << "v7Lcd" << ".VTD";
        QTest::newRow("multi-use, before the logger PDF") << "v7Mu" << ".PDF";
        QTest::newRow("box, before the data file header") << "kPod" << ".VTD";
        QTest::newRow("box, before the logger PDF") << "kPod" << ".PDF";
    }
    void volumeFolderSwappedDuringConfigure()
    {
        QFETCH(QString, model);
        QFETCH(QString, before);
        const QString data = layOut(model);
        QVERIFY(!data.isEmpty());
        QVERIFY(download());
        const QString volume = QFileInfo(data).path();
        const QString moved = testkit::root() + "/moved-" + QFileInfo(volume).fileName();
        const QString decoy = testkit::root() + "/moved-decoy";
        QDir(moved).removeRecursively();
        QDir(decoy).removeRecursively();
        QCOMPARE(QProcess::execute("cp", {"-a", volume, decoy}), 0);
        const auto decoyBefore = entrySnapshot(decoy);
        QVERIFY(!decoyBefore.isEmpty());
        const int configured = app->userAdmin->ReadAudit(Clock::now().date()).count("Configure: C0000042");
        // Every file is checked for writing first; the swap comes after those checks.
        int opens = 0;
        QString swappedBefore;
        UncachedFile::setBeforeWrite([&](const QString& path) {
            if (!swappedBefore.isEmpty() || ++opens <= 3 || !path.endsWith(before))
                return;
            if (QDir().rename(volume, moved) && QFile::link(decoy, volume))
                swappedBefore = QFileInfo(path).fileName();
        });
        auto unhook = qScopeGuard([] { UncachedFile::setBeforeWrite({}); });

        MessageBoxDriver boxes;
        QVERIFY(!window->ConfigureLogger(true));
        QVERIFY(!swappedBefore.isEmpty());
        QCOMPARE(entrySnapshot(decoy), decoyBefore);
        QCOMPARE(readFile(outside()), ownBytes);
        QTRY_COMPARE(boxes.texts.size(), 1);
        const QString said = "The logger volume " + QDir::toNativeSeparators(volume) +
                             " holds an unexpected file: " + swappedBefore;
        QVERIFY2(boxes.texts[0].contains(said), qPrintable(said + "\n--\n" + boxes.texts[0]));
        QCOMPARE(app->userAdmin->ReadAudit(Clock::now().date()).count("Configure: C0000042"), configured);
    }

    // The download reads nothing through a link, a FIFO or a folder: the logger is not
    // downloaded, the status bar names the file, and the program goes on.
    void downloadRefusesWhatIsNoVolumeFile_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("kind");
        for (const char* model : {"v7LcdMu", "v7Lcd", "v7Mu", "kPod"})
            for (const char* kind : {"link outside", "hard link outside", "link inside"})
                QTest::newRow(qPrintable(QString("%1, data file: %2").arg(model, kind))) << QString(model)
                                                                                       << QString(kind);
    }
    void downloadRefusesWhatIsNoVolumeFile()
    {
        QFETCH(QString, model);
        QFETCH(QString, kind);
        const QString data = layOut(model);
        QVERIFY(!data.isEmpty());
        // The user's file holds a valid recording: it must still not be read.
        QVERIFY(writeFile(outside(), readFile(data)));
        const QByteArray own = readFile(outside());
        QVERIFY(plant(kind, data, outside()));
        QSignalSpy messages(window->statusBar(), &QStatusBar::messageChanged);
        app->Timer1Sec();
        QVERIFY(app->loggerList.isEmpty());
        QStringList said;
        for (const auto& m : messages)
            said << m.at(0).toString();
        QVERIFY2(said.join("\n").contains("holds an unexpected file: " + QFileInfo(data).fileName()),
                 qPrintable(said.join("\n")));
        QCOMPARE(readFile(outside()), own);
    }

    // A logger PDF shorter than the one left on the volume is padded to its length:
    // the file is one whole PDF that the new document's own trailer ends.
    // Longest then shortest by the alarms and the description; or the same
    // configuration made in Vietnamese, then, after a restart, in Polish.
    void shorterLoggerPdfEndsTheFile_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("languages");
        const struct {
            const char* name;
            const char* model;
        } models[] = {{"multi-sensor LCD", "v7LcdMu"}, {"single-sensor LCD", "v7Lcd"}, {"multi-use", "v7Mu"},
                      {"box", "kPod"}};
        for (const auto& m : models) {
            QTest::newRow(m.name) << QString(m.model) << false;
            QTest::newRow(qPrintable(QString(m.name) + ", Vietnamese then Polish")) << QString(m.model) << true;
        }
    }
    void shorterLoggerPdfEndsTheFile()
    {
        QFETCH(QString, model);
        QFETCH(bool, languages);
        const int vietnamese = 11, polish = 7;
        const QString data = layOut(model);
        QVERIFY(!data.isEmpty());
        if (languages)
            restartIn(vietnamese);
        QVERIFY(download());
        const QString pdf = pdfBeside(data);
        tickAlarms(ui, true);
        ui->m_lineEditConfDeviceDescription->setText(languages ? "Van 2" : "Cold room with a long long name");
        QVERIFY(window->ConfigureLogger(true));
        const qint64 longest = QFileInfo(pdf).size();

        if (languages) {
            restartIn(polish);
            QCOMPARE(app->setting.language, polish);
            QVERIFY(download());
        } else {
            tickAlarms(ui, false);
        }
        ui->m_lineEditConfDeviceDescription->setText("Van 2");
        QVERIFY(window->ConfigureLogger(true));
        const QByteArray bytes = readFile(pdf);
        // Never truncated; the new document is shorter, so it was padded.
        QCOMPARE(qint64(bytes.size()), longest);
        QVERIFY(bytes.indexOf(QByteArray(63, ' ') + '\n', bytes.lastIndexOf("trailer")) > 0);
        QCOMPARE(bytes.count("%%EOF"), 1);
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        QCOMPARE(pdfreadback::qpdfCheck(pdf), 0);

        // The logger fills its fields where the image says, and the file stays whole.
        QString error;
        const bool filled = model == "kPod" ? BoxVolume::fillVolume(data, kNow, &error)
                                            : LoggerPdfFiller::fillVolume(data, kNow, &error);
        QVERIFY2(filled, qPrintable(error));
        QCOMPARE(pdfreadback::qpdfCheck(pdf), 0);
        QVERIFY(readFile(pdf).trimmed().endsWith("%%EOF"));
        const QString text = pdfreadback::text(pdf);
        QVERIFY2(text.contains("Van 2") && !text.contains("long long"), qPrintable(text));
        QVERIFY2(text.contains("C0000042"), qPrintable(text));
        if (languages) {
            // Polish labels, and nothing of the Vietnamese document: no label of it and
            // none of the letters only Vietnamese writes.
            QTranslator inPolish, inVietnamese;
            QVERIFY(inPolish.load(LanguageResource(polish)) && inVietnamese.load(LanguageResource(vietnamese)));
            for (const char* label : {"Serial Number:", "Device Name:"}) {
                const QString pl = inPolish.translate("CPdf", label), vn = inVietnamese.translate("CPdf", label);
                QVERIFY(!pl.isEmpty() && !vn.isEmpty() && pl != label && vn != label);
                QVERIFY2(text.contains(pl), qPrintable(pl + "\n--\n" + text));
                QVERIFY2(!text.contains(vn), qPrintable(vn + "\n--\n" + text));
            }
            for (const QChar c : text) {
                const ushort u = c.unicode();
                QVERIFY2(!(u >= 0x1EA0 && u <= 0x1EFF) && u != 0x01A1 && u != 0x01B0 && u != 0x0111 && u != 0x0110,
                         qPrintable(QString("a Vietnamese letter %1 in:\n").arg(QString(c)) + text));
            }
        }
    }

    // A data file larger than any logger's memory (sparse, so it costs nothing) is
    // refused unread with a message; the program goes on and downloads the next logger.
    void oversizedDataFileIsRefused_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("other");
        QTest::newRow("multi-sensor LCD") << "v7LcdMu" << "kPod";
        QTest::newRow("single-sensor LCD") << "v7Lcd" << "v7Mu";
        QTest::newRow("multi-use") << "v7Mu" << "v7LcdMu";
        QTest::newRow("box") << "kPod" << "v7Lcd";
    }
    void oversizedDataFileIsRefused()
    {
        QFETCH(QString, model);
        QFETCH(QString, other);
        const QString data = layOut(model, "D0000001");
        QVERIFY(!data.isEmpty());
        QVERIFY(QFile::resize(data, qint64(2200) * 1024 * 1024));
        const QString otherData = layOut(other, "D0000002");
        QVERIFY(!otherData.isEmpty());
        QSignalSpy messages(window->statusBar(), &QStatusBar::messageChanged);
        for (int i = 0; i < 3; ++i)
            app->Timer1Sec();
        QCOMPARE(app->loggerList.size(), 1);
        QCOMPARE(rec().strPath, otherData);
        QStringList said;
        for (const auto& m : messages)
            said << m.at(0).toString();
        QVERIFY2(said.join("\n").contains("larger than the logger's memory: D0000001.VTD"), qPrintable(said.join("\n")));
        // Refused at every poll, said once.
        app->Timer1Sec();
        app->Timer1Sec();
        QCOMPARE(app->loggerList.size(), 1);
        said.clear();
        for (const auto& m : messages)
            said << m.at(0).toString();
        QCOMPARE(said.filter("larger than the logger's memory: D0000001.VTD").size(), 1);
    }

    // A "CMD.TXT" no logger can hold (larger than a command file can be, a link, a FIFO,
    // a folder) gives no live line: the status bar says why, naming the volume and the
    // file, once; Configure, start and stop refuse it in the same words and nothing is
    // written. The program goes on with the recording.
    void commandFileNoLoggerHoldsIsSaid_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("action");
        for (const char* model : {"v7LcdMu", "v7Lcd", "v7Mu"})
            for (const char* kind : {"too large", "link outside", "fifo", "folder"})
                QTest::newRow(qPrintable(QString("%1, %2: configure").arg(model, kind)))
                    << QString(model) << QString(kind) << "configure";
        QTest::newRow("v7Mu, too large: start") << "v7Mu" << "too large" << "start";
        QTest::newRow("v7LcdMu, too large: stop") << "v7LcdMu" << "too large" << "stop";
        QTest::newRow("kPod, too large: configure") << "kPod" << "too large" << "configure";
    }
    void commandFileNoLoggerHoldsIsSaid()
    {
        QFETCH(QString, model);
        QFETCH(QString, kind);
        QFETCH(QString, action);
        const QString data = layOut(model);
        QVERIFY(!data.isEmpty());
        const QString name = model == "kPod" ? "SYSTEM/CMD.TXT" : "CMD.TXT";
        const QString cmd = volumeFile(data, name);
        if (kind == "too large")
            QVERIFY(QFile::resize(cmd, qint64(2200) * 1024 * 1024));
        else
            QVERIFY(plant(kind, cmd, outside()));
        const QString said = "The logger volume " + QDir::toNativeSeparators(QFileInfo(data).absolutePath()) +
                             (kind == "too large" ? " holds a file larger than the logger's memory: "
                                                  : " holds an unexpected file: ") +
                             QDir::toNativeSeparators(name);

        QSignalSpy messages(window->statusBar(), &QStatusBar::messageChanged);
        QVERIFY(download());
        if (model != "kPod") {
            // Said at the download's read of the live line, not again at the next read.
            window->ReadCmd();
            QStringList shown;
            for (const auto& m : messages)
                shown << m.at(0).toString();
            QVERIFY2(shown.count(said) == 1, qPrintable(said + "\n--\n" + shown.join("\n")));
            QVERIFY(rec().m_v7Mu ? rec().m_v7Mu->cmdText.isEmpty()
                                 : rec().m_v7Lcd ? rec().m_v7Lcd->cmdText.isEmpty() : rec().m_v7LcdMu->cmdText.isEmpty());
        }

        const auto before = entrySnapshot(testkit::volumes());
        // (The day's audit is the class's: earlier functions configured this serial.)
        const int configured = app->userAdmin->ReadAudit(Clock::now().date()).count("Configure: C0000042");
        MessageBoxDriver boxes;
        if (action == "configure") {
            QVERIFY(!window->ConfigureLogger(true));
            QCOMPARE(app->userAdmin->ReadAudit(Clock::now().date()).count("Configure: C0000042"), configured);
        } else {
            rec().status = action == "start" ? 0x20 : 0x01;
            ui->m_pushButtonStartStopLogger->setEnabled(true);
            ui->m_pushButtonStartStopLogger->click();
        }
        QTRY_COMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].contains(said), qPrintable(boxes.texts[0]));
        QCOMPARE(readFile(outside()), ownBytes);
        QCOMPARE(entrySnapshot(testkit::volumes()), before);
        QCOMPARE(app->loggerList.size(), 1);
    }

    // A logger PDF larger than the model's memory stops Configure before anything is written.
    void oversizedLoggerPdfStopsConfigure_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("multi-sensor LCD") << "v7LcdMu";
        QTest::newRow("single-sensor LCD") << "v7Lcd";
        QTest::newRow("multi-use") << "v7Mu";
        QTest::newRow("box") << "kPod";
    }
    void oversizedLoggerPdfStopsConfigure()
    {
        QFETCH(QString, model);
        const QString data = layOut(model);
        QVERIFY(download());
        QVERIFY(QFile::resize(pdfBeside(data), qint64(2200) * 1024 * 1024));
        const QString cmd = volumeFile(data, model == "kPod" ? "SYSTEM/CMD.TXT" : "CMD.TXT");
        const QByteArray command = readFile(cmd);
        const QByteArray header = readFile(data);
        MessageBoxDriver boxes;
        QVERIFY(!window->ConfigureLogger(true));
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].contains("larger than the logger's memory: " + QFileInfo(pdfBeside(data)).fileName()),
                 qPrintable(boxes.texts[0]));
        QCOMPARE(readFile(data), header);
        QCOMPARE(readFile(cmd), command);
        QCOMPARE(QFileInfo(pdfBeside(data)).size(), qint64(2200) * 1024 * 1024);
    }

    // Each file Configure writes, write-protected in turn (a read-only bind mount, which
    // holds also for root): nothing on the volume changes and the message says so.
    void unwritableFileChangesNothing_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("file");
        for (const char* model : {"v7LcdMu", "v7Lcd", "v7Mu", "kPod"}) {
            const QString cmd = QString(model) == "kPod" ? "SYSTEM/CMD.TXT" : "CMD.TXT";
            for (const QString& file : {QString("data file"), QString("logger PDF"), cmd})
                QTest::newRow(qPrintable(QString("%1, %2").arg(model, file))) << QString(model) << file;
        }
    }
    void unwritableFileChangesNothing()
    {
        QFETCH(QString, model);
        QFETCH(QString, file);
        QString why = testkit::privateMounts();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        const QString data = layOut(model);
        QVERIFY(download());
        testkit::ReadOnlyFolders readOnly;
        QVERIFY2(readOnly.protect(volumeFile(data, file), &why), qPrintable(why));
        const auto before = entrySnapshot(testkit::volumes());
        MessageBoxDriver boxes;
        QVERIFY(!window->ConfigureLogger(true));
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].contains(QFileInfo(volumeFile(data, file)).fileName() +
                                         " cannot be written, so nothing on the logger was changed"),
                 qPrintable(boxes.texts[0]));
        QCOMPARE(entrySnapshot(testkit::volumes()), before);
    }

    // A write that fails after others went through (the volume full when the longer
    // logger PDF grows its file) says what was changed and that the logger needs
    // another Configure.
    void laterFailureNamesTheChangedFiles_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("changed");
        QTest::newRow("multi-sensor LCD") << "v7LcdMu" << QStringList{"CMD.TXT"};
        QTest::newRow("box") << "kPod" << QStringList{"SYSTEM/CMD.TXT", "C0000042.VTD"};
    }
    void laterFailureNamesTheChangedFiles()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, changed);
        QString why = testkit::privateMounts();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        const QString folder = testkit::volumes() + "/" + (model == "kPod" ? "kPod" : model);
        QVERIFY(QDir().mkpath(folder));
        const QByteArray f = QFile::encodeName(folder);
        QVERIFY(::mount("tmpfs", f.constData(), "tmpfs", 0, "size=2m") == 0);
        auto unmount = qScopeGuard([&] { ::umount2(f.constData(), MNT_DETACH); });
        const QString data = layOut(model);
        QVERIFY(!data.isEmpty());
        // The logger keeps a short PDF; the new one is longer and finds no room.
        QVERIFY(QFile::resize(pdfBeside(data), 200));
        QVERIFY(download());
        {
            QFile filler(folder + "/FILLER.BIN");
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'f');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
        MessageBoxDriver boxes;
        QVERIFY(!window->ConfigureLogger(true));
        QCOMPARE(boxes.texts.size(), 1);
        const QString text = boxes.texts[0];
        QVERIFY2(text.contains("the logger PDF could not be copied onto the volume"), qPrintable(text));
        QVERIFY2(text.contains("The logger needs another Configure."), qPrintable(text));
        for (const QString& name : changed)
            QVERIFY2(text.contains(name), qPrintable(text));
    }

    // Files of the user's own that bear the names the temporary files once had stay
    // as they are, and Configure leaves no temporary file behind.
    void usersOwnTempFilesStay_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("multi-sensor LCD") << "v7LcdMu";
        QTest::newRow("single-sensor LCD") << "v7Lcd";
        QTest::newRow("multi-use") << "v7Mu";
        QTest::newRow("box") << "kPod";
    }
    void usersOwnTempFilesStay()
    {
        QFETCH(QString, model);
        const QString data = layOut(model);
        QVERIFY(download());
        QMap<QString, QByteArray> own;
        for (const char* name : {"temp.pdf", "temp.vtd", "temp.cmd", "temp.bin", "temp.txt"}) {
            own[name] = QByteArray("the user's own ") + name;
            QVERIFY(writeFile(testkit::home() + "/" + name, own[name]));
        }
        // The home folder's files but the recordings saved under their automatic names.
        const auto homeFiles = [] {
            QStringList names = QDir(testkit::home()).entryList(QDir::Files | QDir::Hidden);
            names.erase(std::remove_if(names.begin(), names.end(),
                                       [](const QString& n) { return n.endsWith(".vtd") && n != "temp.vtd"; }),
                        names.end());
            return names;
        };
        const QStringList before = homeFiles();
        QVERIFY(window->ConfigureLogger(true));
        for (auto it = own.cbegin(); it != own.cend(); ++it)
            QCOMPARE(readFile(testkit::home() + "/" + it.key()), it.value());
        QCOMPARE(homeFiles(), before);
    }
};

BRELVANA_TEST(TestVolumeFiles)
#include "tst_volumefiles.moc"
