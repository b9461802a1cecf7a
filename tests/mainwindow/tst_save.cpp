/*
 * Drives the save, report and export commands of a main window on recordings from logger volumes
 * built for each test, then compares files, status bar, message boxes and audit trail with what
 * was expected. init() pins the clock, opens the window and empties the home folder; a test then
 * calls layOut(), download() and the command under test, in that order, because download() reads
 * the volumes layOut() wrote. The pinned clock makes time-stamped names predictable, and auditMark
 * hides audit lines older than the test. Failures are provoked with real folder and disk states,
 * and a test is skipped where the machine refuses them.
 */
#include "brelvanatest.h"
#include "quietwindow.h"
#include "cfile.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "cv7lcdmu.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "nodesktopopener.h"
#include "pdfreadback.h"
#include "refusedwrites.h"
#include "ui_mainwindow.h"
#include "../devices/filebytes.h"

#include <QDir>
#include <QDirIterator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QtEndian>
#include <memory>
#include <unistd.h>

namespace {
// Expected names below spell this moment out as 20250603_102030, so a change here has to be
// carried into those strings too.
const QDateTime kNow(QDate(2025, 6, 3), QTime(10, 20, 30));

// Every file under a folder, by path relative to it, with its bytes; folders too, empty.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    // A map sorts by path, so two snapshots compare equal whatever order the iterator delivers the
    // entries in.
    QMap<QString, QByteArray> entries;
    // Hidden and system entries count as well, so a leftover temporary file with a leading dot
    // would show up as a difference.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // An empty file and a folder of the same name give the same entry; a comparison of two
        // snapshots cannot tell one from the other.
        entries.insert(QDir(folder).relativeFilePath(path), QFileInfo(path).isFile() ? readFile(path) : QByteArray());
    }
    return entries;
}
}

// Saving and exporting recordings under built or chosen names, on recordings
// downloaded from logger volumes laid out by the volume tool's library.
class TestSave : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

    QString home;

    // A multi-sensor LCD logger (or a multi-use one) with serial, trip and description.
    QString layOut(const QString& serial, quint16 trip, const QString& description, bool multiUse = false)
    {
        // Builds the volume with the library, then patches the trip into the written file. Returns
        // the path, or an empty string when the patched file cannot be written back, which is why
        // callers check isEmpty().
        LoggerVolume::Params p;
        p.serial = serial;
        p.description = description;
        p.label = multiUse ? "v7Mu" : "v7LcdMu";
        p.model = multiUse ? "v7MuH" : "v7LcdMuH";
        if (multiUse)
            p.hardware = 1;
        // The multi-use logger reads otherwise: each export shows whose values it holds.
        p.temperatures = multiUse ? QVector<double>{4.5, 5.0, 5.5} : QVector<double>{20.5, 21.0, 21.5};
        // Three samples for both kinds, with no reading shared between them. The batch tests rely
        // on that to tell from a value whose data a file holds.
        p.humidities = multiUse ? QVector<double>{60, 61, 62} : QVector<double>{40, 41, 42};
        const QString path = LoggerVolume::layOut(testkit::volumes(), p);
        QByteArray bytes = readFile(path);
        // The trip is a little-endian 16-bit number at byte 4 of the file: trip 3 is stored as 03
        // 00 and appears in built names as 0003.
        qToLittleEndian<quint16>(trip, reinterpret_cast<uchar*>(bytes.data()) + 4);
        return writeFile(path, bytes) ? path : QString();
    }
    bool download(int count = 1)
    {
        // Ticks at most count times and stops as soon as enough recordings are there, so a logger
        // that is never picked up ends in false below and not in an endless loop.
        for (int i = 0; i < count && app->loggerList.size() < count; ++i)
            app->Timer1Sec();
        if (app->loggerList.size() != count)
            return false;
        // Selects the first recording by index, then lets the window catch up with that choice.
        // Tests that need another selection set both fields again afterwards.
        app->currentLogger = 0;
        app->selectedLoggers = {0};
        window->UpdateControls();
        return true;
    }
    // The audit trail of the day as far as this test function wrote it.
    QString audit() const { return app->userAdmin->ReadAudit(Clock::now().date()).mid(auditMark); }
    // Length of the day's audit trail when the test function began; audit() cuts that much off the
    // front, so lines of earlier functions and rows cannot satisfy a check.
    int auditMark = 0;
    QString status() const { return window->statusBar()->currentMessage(); }

private slots:
    void init()
    {
        // Pinned before the window opens and released after it closes, so nothing the window does
        // in between sees the real time.
        Clock::pin(kNow);
        openQuietWindow();
        app->setting.subFolder = 0;
        app->setting.pdfstatus = 0;
        home = testkit::home() + "/saved";
        // Emptied and created anew, so that a file left by the previous row cannot pass for one
        // written by this row.
        QDir(home).removeRecursively();
        QDir().mkpath(home);
        app->setting.HomePath = home;
        app->userAdmin->loggedUser = 0;
        // The mark must be zero while the trail is measured, because audit() already applies it.
        // With an old mark of 300 and a trail of 500 characters, size() would give 200 and old
        // lines would stay visible.
        auditMark = 0;
        auditMark = audit().size();
    }
    void cleanup()
    {
        // Qt Test runs this after a failed or skipped function too, so the pinned clock does not
        // leak into the next one.
        closeWindow();
        Clock::unpin();
    }

    void saveBuildsItsName_data()
    {
        // QFETCH demands the exact column type, hence the explicit quint16 and quint8 around the
        // values of each row.
        QTest::addColumn<quint16>("automation");
        QTest::addColumn<quint8>("subFolder");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("expected");  // relative to the home folder
        QTest::newRow("serial and trip") << quint16(0) << quint8(0) << "Fridge" << "00000000_0003.vtd";
        QTest::newRow("date in the name") << quint16(0x80) << quint8(0) << "Fridge"
                                          << "00000000_0003_20250603_102030.vtd";
        // With these folder bits the description is split at the bar: "A|B" gives folder A and
        // file B. Without a bar, as in the next row, the name falls back to serial and trip.
        QTest::newRow("description names folder and file") << quint16(0) << quint8(0x18) << "A|B" << "A/B.vtd";
        QTest::newRow("description without bar") << quint16(0) << quint8(0x18) << "Fridge" << "00000000_0003.vtd";
        // The part after the bar stays one file name: each slash becomes an underscore, so
        // "../../.config/autostart/a" turns into ".._.._.config_autostart_a" inside folder x.
        QTest::newRow("description that climbs out") << quint16(0) << quint8(0x18) << "x|../../.config/autostart/a"
                                                     << "x/.._.._.config_autostart_a.vtd";
    }
    void saveBuildsItsName()
    {
        QFETCH(quint16, automation);
        QFETCH(quint8, subFolder);
        QFETCH(QString, description);
        QFETCH(QString, expected);
        QVERIFY(!layOut("00000000", 3, description).isEmpty());
        QVERIFY(download());
        app->setting.automtion = automation;
        app->setting.subFolder = subFolder;
        // A disabled QAction does not emit triggered(), so the test enables the action itself and
        // does not depend on the state the window left it in.
        ui->m_actionSave->setEnabled(true);
        ui->m_actionSave->trigger();
        const QString path = home + "/" + expected;
        // On failure the message lists what the home folder holds, which shows the name that was
        // built instead.
        QVERIFY2(QFile::exists(path), qPrintable(QDir(home).entryList().join(",")));
        QCOMPARE(status(), "Saved: " + path);
        QVERIFY(audit().contains("Save file: " + path));
        // Where the climbing description would land if its slashes were kept: from saved/x two
        // steps up is the test home, and from there .config/autostart/a.vtd. The other rows pass
        // this check trivially.
        QVERIFY(!QFile::exists(testkit::home() + "/.config/autostart/a.vtd"));
    }

    void textAndExcelDifferOnlyInTheExtension()
    {
        // These two exports name the file by serial and time, without the trip that Save puts in.
        // Both run at the same pinned second, so the extension alone keeps them apart.
        QVERIFY(!layOut("C0000042", 3, "Fridge").isEmpty());
        QVERIFY(download());
        ui->m_actionSaveTextFile->setEnabled(true);
        ui->m_actionSaveExcelFile->setEnabled(true);
        ui->m_actionSaveTextFile->trigger();
        ui->m_actionSaveExcelFile->trigger();
        QVERIFY(QFile::exists(home + "/C0000042_20250603_102030.txt"));
        QVERIFY(QFile::exists(home + "/C0000042_20250603_102030.csv"));
        QVERIFY(audit().contains("Save file: " + home + "/C0000042_20250603_102030.csv"));
    }

    void failedSaveWarnsWithoutAuditLine()
    {
        QVERIFY(!layOut("C0000042", 3, "Fridge").isEmpty());
        QVERIFY(download());
        // A file where the home folder should be.
        const QString blocked = testkit::home() + "/blocked";
        // The blocking file lies beside the home folder, not in it, so the emptying done in init()
        // does not touch it.
        QVERIFY(writeFile(blocked, "x"));
        app->setting.HomePath = blocked;
        MessageBoxDriver boxes;
        ui->m_actionSave->setEnabled(true);
        ui->m_actionSave->trigger();
        // The return value is left alone here; the second box is the evidence that this save
        // failed as well.
        window->SavePdf(QString());
        QCOMPARE(boxes.texts.size(), 2);
        // Said as what it is: a file, not a missing folder.
        QCOMPARE(boxes.texts[0], "This home path is a file, not a folder: " + blocked);
        QCOMPARE(boxes.texts[1], "This home path is a file, not a folder: " + blocked);
        QVERIFY(!audit().contains("Save file"));
        QVERIFY(!status().startsWith("Saved:"));
    }

    // A save, report or export that cannot be written says why, from the system's
    // reason, on every road that writes one: Save, Save Text, Save Excel, Save PDF,
    // Save As, the batch export and the automatic save after a download. Nothing is
    // left in the folder, half written or otherwise, nothing claims success, and the
    // audit trail holds no saved file.
    void failedSavesSayWhy_data()
    {
        // An empty why also selects the expectations further down: the missing folder has its own
        // wording for the single saves and for the automatic one.
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("why");  // empty: the missing folder's own text
        QTest::newRow("missing folder") << "missing" << "";
        QTest::newRow("read-only folder") << "read-only"
                                          << "There is no right to write there: the folder or the disk is write-protected.";
        QTest::newRow("full file system") << "full" << "There is no space left on the disk.";
        QTest::newRow("file size limit") << "limit" << "The file would be larger than the system allows.";
        QTest::newRow("file names taken by folders") << "taken" << "A folder has this name.";
    }
    void failedSavesSayWhy()
    {
        QFETCH(QString, cause);
        QFETCH(QString, why);
        QVERIFY(!layOut("C0000042", 3, "Fridge").isEmpty());
        QVERIFY(download());
        // Two levels are missing, so a save that created its parent folders on the way would be
        // noticed at the end.
        const QString folder = cause == "missing" ? home + "/gone/deeper" : home;
        app->setting.HomePath = folder;
        // The batch export writes beside the recording's own file, so this path has to point into
        // the failing folder; it is where a.csv in the list below comes from.
        app->loggerList[0].strPath = folder + "/a.vtd";
        const QString stamp = "_20250603_102030";
        // Listed in the order the saves run below, since the box texts are compared as one ordered
        // list. Save uses the trip, the text, spreadsheet and PDF actions use the time stamp.
        const QStringList boxNames{folder + "/C0000042_0003.vtd", folder + "/C0000042" + stamp + ".txt",
                                   folder + "/C0000042" + stamp + ".csv", folder + "/C0000042" + stamp + ".pdf",
                                   folder + "/chosen.pdf", folder + "/a.csv"};
        // The automatic save names the recording file as Save does, the report as below.
        const QStringList autoNames{folder + "/C0000042_0003.vtd", folder + "/C0000042_0003.pdf"};

        testkit::ReadOnlyFolders readOnly;
        testkit::FullDisk full;
        // Held by pointer so that the limit can start just before the first save and end before
        // the checks, leaving the preparation and the comparisons outside it.
        std::unique_ptr<testkit::DiskFull> limit;
        QString refused;
        if (cause == "read-only") {
            // Permission bits stop an ordinary user but not root, for whom the folder has to be
            // protected in another way or the row skipped.
            if (::geteuid() != 0)
                QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            else if (!readOnly.protect(folder, &refused))
                QSKIP(qPrintable("root writes into a folder without write permission, and " + refused));
        } else if (cause == "full") {
            if (!full.mount(folder, &refused))
                QSKIP(qPrintable("no small file system to fill: " + refused));
        } else if (cause == "taken") {
            // The .vtd name is in both lists; mkpath() reports success for a folder that already
            // exists, so the repetition does no harm.
            for (const QString& name : boxNames + autoNames)
                QVERIFY(QDir().mkpath(name));
        }
        // Gives the write permission back even when a check returns early; otherwise init() of the
        // next row could not delete what is in the folder.
        const auto restore = qScopeGuard([&] { QFile::setPermissions(home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
        // Taken once the cause is in place, so the folders made for the "taken" row belong to the
        // expected state.
        const QMap<QString, QByteArray> before = snapshot(home);

        MessageBoxDriver boxes;
        // Records each message as it passes, because a short "Saved:" could be replaced before the
        // end. The name hides the status() helper, hence this->status() further down.
        QSignalSpy status(window->statusBar(), &QStatusBar::messageChanged);
        if (cause == "limit")
            limit.reset(new testkit::DiskFull(100));
        for (QAction* action : {ui->m_actionSave, ui->m_actionSaveTextFile, ui->m_actionSaveExcelFile,
                                ui->m_actionSavePdfFile, ui->m_actionExportBatchExcel}) {
            // Save As has no action in this list, so it is called just before the batch export to
            // keep its box fifth, as in boxNames.
            if (action == ui->m_actionExportBatchExcel)
                QVERIFY(!window->SaveAs(folder + "/chosen.pdf"));
            action->setEnabled(true);
            action->trigger();
        }
        app->setting.automtion = AutoSaveVtd | AutoSavePdf;
        // Assigns through the returned reference to stand in for a finished download; the Timer()
        // call that follows carries the automatic save out.
        window->AutoSaveRequest() = true;
        window->Timer();
        limit.reset();

        // Seven boxes for each cause: one for each of the six single saves, then one for the whole
        // automatic save.
        QStringList expected;
        for (const QString& name : boxNames)
            expected << (why.isEmpty() ? "This home path doesn't exist: " + name
                                       : "The file could not be saved: " + name + "\n" + why);
        QStringList shown;
        // Clearing the status bar also emits messageChanged, with an empty text; those entries say
        // nothing and are dropped.
        for (const QList<QVariant>& args : status)
            if (!args.at(0).toString().isEmpty())
                shown << args.at(0).toString();
        if (why.isEmpty()) {
            // Nothing is saved automatically into a home folder that is not there.
            expected << "This home path doesn't exist: " + folder;
        } else {
            // Every file of the automatic save in one box, and what stays in the status
            // bar names them all.
            QStringList lines{"The automatic save could not write these files of C0000042:"};
            // In the shared box each file takes one line with its reason after a space, while a
            // box for a single save puts the reason on a line of its own.
            for (const QString& name : autoNames)
                lines << "The file could not be saved: " + name + " " + why;
            expected << lines.join('\n');
            QCOMPARE(this->status(), QString("Not saved: C0000042_0003.vtd, C0000042_0003.pdf"));
        }
        // Comparing whole lists catches a missing, an extra and a misplaced box alike.
        QCOMPARE(boxes.texts, expected);
        for (const QString& text : shown)
            QVERIFY2(!text.startsWith("Saved:") && !text.contains("successfully"), qPrintable(text));
        QCOMPARE(snapshot(home), before);
        QVERIFY(!QDir(home + "/gone").exists());
        QVERIFY2(!audit().contains("Save file"), qPrintable(audit()));
    }

    // On a full disk none of the files of one download's automatic save is written: one
    // box names each with why, and what stays in the status bar names them all (no
    // failure hides another, nothing says saved).
    void automaticSaveOnAFullDiskSaysEveryFile()
    {
        QVERIFY(!layOut("C0000042", 3, "Fridge").isEmpty());
        testkit::FullDisk full;
        QString refused;
        if (!full.mount(home, &refused))
            QSKIP(qPrintable("no small file system to fill: " + refused));
        const QMap<QString, QByteArray> before = snapshot(home);
        // Switched on before download(), because here the request comes from the download itself
        // and is not set by hand as in failedSavesSayWhy().
        app->setting.automtion = AutoSaveVtd | AutoSaveTxt | AutoSavePdf;
        MessageBoxDriver boxes;
        QSignalSpy status(window->statusBar(), &QStatusBar::messageChanged);
        QVERIFY(download());
        window->Timer();
        const QString why = " There is no space left on the disk.";
        // Unlike the menu exports, the automatic save names the text and PDF files by serial and
        // trip too, so the three names differ only in their extension.
        QCOMPARE(boxes.texts, QStringList{"The automatic save could not write these files of C0000042:\n"
                                          "The file could not be saved: " + home + "/C0000042_0003.vtd" + why + "\n"
                                          "The file could not be saved: " + home + "/C0000042_0003.txt" + why + "\n"
                                          "The file could not be saved: " + home + "/C0000042_0003.pdf" + why});
        QCOMPARE(this->status(), QString("Not saved: C0000042_0003.vtd, C0000042_0003.txt, C0000042_0003.pdf"));
        // The bar has room for bare names; the tool tip carries the full paths in the same order.
        QCOMPARE(window->statusBar()->toolTip(), "Not saved: " + home + "/C0000042_0003.vtd, " + home +
                                                     "/C0000042_0003.txt, " + home + "/C0000042_0003.pdf");
        for (const QList<QVariant>& args : status)
            QVERIFY2(!args.at(0).toString().contains("successfully") && !args.at(0).toString().startsWith("Saved:"),
                     qPrintable(args.at(0).toString()));
        QCOMPARE(snapshot(home), before);
        QVERIFY2(!audit().contains("Save file"), qPrintable(audit()));
    }

    // A save, Save As or export that fails takes "Saved:" of the save before off the
    // status bar: what stays shown is not a file saved.
    void aFailedSaveLeavesNoSavedShown_data()
    {
        QTest::addColumn<QString>("act");
        QTest::newRow("Save") << "Save";
        QTest::newRow("Save As") << "Save As";
        QTest::newRow("Save Text") << "Save Text";
        QTest::newRow("Save PDF") << "Save PDF";
    }
    void aFailedSaveLeavesNoSavedShown()
    {
        QFETCH(QString, act);
        QVERIFY(!layOut("C0000042", 3, "Fridge").isEmpty());
        QVERIFY(download());
        ui->m_actionSave->setEnabled(true);
        ui->m_actionSave->trigger();
        // The starting point of the test: without a "Saved:" on show first, the empty status bar
        // at the end would prove nothing.
        QCOMPARE(status(), "Saved: " + home + "/C0000042_0003.vtd");
        // The full disk is mounted on a subfolder, which leaves the file saved before it untouched
        // in the home folder.
        const QString folder = home + "/full";
        QVERIFY(QDir().mkpath(folder));
        testkit::FullDisk full;
        QString refused;
        if (!full.mount(folder, &refused))
            QSKIP(qPrintable("no small file system to fill: " + refused));
        app->setting.HomePath = folder;
        MessageBoxDriver boxes;
        if (act == "Save As") {
            QVERIFY(!window->SaveAs(folder + "/chosen.vtd"));
        } else {
            // Whatever is not named here falls through to Save PDF, so a new row needs its own
            // branch or it repeats that case unnoticed.
            QAction* action = act == "Save" ? ui->m_actionSave
                            : act == "Save Text" ? ui->m_actionSaveTextFile : ui->m_actionSavePdfFile;
            action->setEnabled(true);
            action->trigger();
        }
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.at(0).contains("There is no space left on the disk."), qPrintable(boxes.texts.at(0)));
        QCOMPARE(status(), QString());
    }

    void savePdfWritesTheFullReport()
    {
        QVERIFY(!layOut("C0000042", 3, "Fridge").isEmpty());
        QVERIFY(download());
        // An empty argument means the home folder and a built name.
        QVERIFY(window->SavePdf(QString()));
        const QString built = home + "/C0000042_20250603_102030.pdf";
        QCOMPARE(pdfreadback::qpdfCheck(built), 0);
        QVERIFY(pdfreadback::text(built).contains("C0000042"));
        QCOMPARE(status(), "Saved: " + built);
        QVERIFY(audit().contains("Save file: " + built));
        // A folder argument: no description rule; a ".pdf" argument is the name.
        const QString folder = testkit::home() + "/production";
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(window->SavePdf(folder));
        QVERIFY(QFile::exists(folder + "/C0000042_20250603_102030.pdf"));
        QVERIFY(window->SavePdf(folder + "/named.pdf"));
        QCOMPARE(pdfreadback::qpdfCheck(folder + "/named.pdf"), 0);
    }

    // Save As by the chosen extension, in any case; only a ".vtd" of a recording
    // that came from a file changes the record's path.
    void saveAsByExtension_data()
    {
        // The name is the choice made in the dialog; written also decides whether a box and a
        // "Saved:" message are expected.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("pathChanges");
        QTest::newRow("csv keeps the path") << "b.csv" << false << true << false;
        QTest::newRow("txt") << "b.txt" << false << true << false;
        QTest::newRow("vtd of a file") << "c.vtd" << false << true << true;
        QTest::newRow("vtd of a connected logger") << "c.vtd" << true << true << false;
        QTest::newRow("capital PDF") << "b.PDF" << false << true << false;
        QTest::newRow("unknown extension") << "b.doc" << false << false << false;
    }
    void saveAsByExtension()
    {
        QFETCH(QString, name);
        QFETCH(bool, connected);
        QFETCH(bool, written);
        QFETCH(bool, pathChanges);
        QVERIFY(!layOut("C0000042", 3, "Fridge").isEmpty());
        QVERIFY(download());
        loggerStruct& rec = app->loggerList[0];
        const QString volumePath = rec.strPath;
        const QString original = home + "/a.vtd";
        // A download leaves the recording connected, so a recording from a file is imitated by
        // clearing the flag and giving it a path. No a.vtd is written; only the path matters.
        if (!connected) {
            rec.flagConnected = false;
            rec.strPath = original;
        }
        MessageBoxDriver boxes;
        const QString chosen = home + "/" + name;
        QCOMPARE(window->SaveAs(chosen), written);
        QCOMPARE(QFile::exists(chosen), written);
        // Exactly one of the two answers is given: a written file brings no box, and the refused
        // "b.doc" brings a box and no "Saved:".
        QCOMPARE(boxes.texts.isEmpty(), written);
        QCOMPARE(status() == "Saved: " + chosen, written);
        // For "c.vtd" this gives the chosen path when the recording came from a file and the
        // volume's path when it is connected; the remaining rows keep a.vtd.
        const QString expectedPath = pathChanges ? chosen : connected ? volumePath : original;
        QCOMPARE(app->loggerList[0].strPath, expectedPath);
        if (name.endsWith("PDF"))
            QCOMPARE(pdfreadback::qpdfCheck(chosen), 0);
    }

    // Two multi-sensor LCD recordings selected: the multi-logger report and its dataset;
    // one selected: the single report.
    void savePdfOfSeveralRecordings()
    {
        QVERIFY(!layOut("C0000042", 3, "Fridge").isEmpty());
        QVERIFY(download());
        // Two files of the same recording are enough, as the report depends on how many are
        // selected. Once loaded they stand at 1 and 2, behind the download at 0.
        QVERIFY(app->loggerList[0].m_v7LcdMu->SaveLoggerFile(home + "/a.vtd"));
        QVERIFY(app->loggerList[0].m_v7LcdMu->SaveLoggerFile(home + "/b.vtd"));
        window->LoadFile({home + "/a.vtd", home + "/b.vtd"});
        QCOMPARE(app->loggerList.size(), 3);
        app->currentLogger = 1;
        app->selectedLoggers = {1, 2};
        QVERIFY(window->SavePdf(QString()));
        // The report of several is named after the current recording's strName, with blanks
        // removed, and not after its serial.
        const QString name = home + "/" + QString(app->loggerList[1].strName + "_20250603_102030").remove(' ') + ".pdf";
        QCOMPARE(pdfreadback::qpdfCheck(name), 0);
        // Cutting the four characters of ".pdf" gives the base name that the dataset shares with
        // the report.
        QVERIFY(QFile::exists(name.left(name.size() - 4) + ".csv"));
        QCOMPARE(status(), "Saved: " + name);
        QVERIFY(audit().contains("Save file: " + name));

        app->selectedLoggers = {1};
        QVERIFY(window->SavePdf(QString()));
        QCOMPARE(pdfreadback::qpdfCheck(home + "/C0000042_20250603_102030.pdf"), 0);
    }

    // A report saved to be opened on a desktop that opens nothing: saved all the same,
    // and a box gives the file's path.
    void reportOpenedWithoutOpener()
    {
        QVERIFY(!layOut("C0000042", 3, "Fridge").isEmpty());
        QVERIFY(download());
        app->setting.pdfstatus = PdfOpenAfterSave;
        MessageBoxDriver boxes;
        {
            // The scope limits the missing opener to this one save; the checks after it run on the
            // normal desktop setup.
            NoDesktopOpener desktop;
            QVERIFY(window->SavePdf(QString()));
        }
        const QString name = home + "/C0000042_20250603_102030.pdf";
        QCOMPARE(pdfreadback::qpdfCheck(name), 0);
        QCOMPARE(status(), "Saved: " + name);
        QCOMPARE(boxes.texts, QStringList{"No program of this computer could open this file:\n" + name});
    }

    // Batch exports write beside each recording's own file and restore the selection.
    void batchTextBesideEachRecording()
    {
        QVERIFY(!layOut("C0000042", 3, "Fridge").isEmpty());
        QVERIFY(!layOut("M0000007", 1, "Freezer", true).isEmpty());
        QVERIFY(download(2));
        QVERIFY(QDir().mkpath(home + "/one"));
        QVERIFY(QDir().mkpath(home + "/two"));
        // Neither file exists; the export takes the folder and base name from the path. The
        // capital ".VTD" shows that the old extension is replaced in any case.
        app->loggerList[0].strPath = home + "/one/a.vtd";
        app->loggerList[1].strPath = home + "/two/b.VTD";
        app->selectedLoggers = {0, 1};
        ui->m_actionExportBatchText->setEnabled(true);
        ui->m_actionExportBatchText->trigger();
        // Each file holds its own recording's readings and no other's (a batch text names
        // no logger: its first lines are the recording's statistics).
        const QString first = QString::fromLatin1(readFile(home + "/one/a.txt"));
        const QString second = QString::fromLatin1(readFile(home + "/two/b.txt"));
        // The tabs tie a value to a whole column, so "\t21.50\t" is not satisfied by the "+21.50"
        // of the statistics line. Values below ten are padded with a blank, as in "\t 5.50\t".
        for (const char* value : {"\t20.50\t", "\t21.00\t", "\t21.50\t", "\t40.00\t", "Maximum Temperature:\t+21.50"}) {
            QVERIFY2(first.contains(value) && !second.contains(value), value);
        }
        for (const char* value : {"\t 4.50\t", "\t 5.00\t", "\t 5.50\t", "\t60.00\t", "Maximum Temperature:\t+5.50"}) {
            QVERIFY2(second.contains(value) && !first.contains(value), value);
        }
        // The export works through the recordings one by one, so the selection and both paths are
        // checked for being as they were.
        QCOMPARE(app->selectedLoggers, QList<int>({0, 1}));
        QCOMPARE(app->loggerList[0].strPath, home + "/one/a.vtd");
        QCOMPARE(app->loggerList[1].strPath, home + "/two/b.VTD");
        // Each file written is on the record.
        QVERIFY2(audit().contains("Save file: " + home + "/one/a.txt") && audit().contains("Save file: " + home + "/two/b.txt"),
                 qPrintable(audit()));

        // A recording without a file is skipped and said so; the other is written.
        app->loggerList[0].strPath.clear();
        MessageBoxDriver boxes;
        ui->m_actionExportBatchPdf->setEnabled(true);
        ui->m_actionExportBatchPdf->trigger();
        QCOMPARE(pdfreadback::qpdfCheck(home + "/two/b.pdf"), 0);
        const QString report = pdfreadback::text(home + "/two/b.pdf");
        QVERIFY2(report.contains("M0000007") && !report.contains("C0000042"), qPrintable(report));
        // One box for the skipped recording, naming it by serial; the one that was written is not
        // mentioned as a failure.
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts[0].contains("C0000042"));
    }

    // Each file of a batch export holds its own recording's sections only, and two
    // recordings of one path write two files.
    void batchFilesAreEachRecordingsOwn_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("sharedPath");
        QTest::newRow("text, sections switched off") << ".txt" << false;
        QTest::newRow("spreadsheet, sections switched off") << ".csv" << false;
        QTest::newRow("text, one path for both") << ".txt" << true;
        QTest::newRow("spreadsheet, one path for both") << ".csv" << true;
        QTest::newRow("report, one path for both") << ".pdf" << true;
    }
    void batchFilesAreEachRecordingsOwn()
    {
        QFETCH(QString, extension);
        QFETCH(bool, sharedPath);
        QVERIFY(!layOut("C0000042", 3, "Fridge").isEmpty());
        QVERIFY(!layOut("M0000007", 1, "Freezer", true).isEmpty());
        QVERIFY(download(2));
        QVERIFY(QDir().mkpath(home + "/one"));
        QVERIFY(QDir().mkpath(home + "/two"));
        app->loggerList[0].strPath = home + "/one/a.vtd";
        // With one path for both, the second file gets "_2" before its extension: a.txt and
        // a_2.txt. Without that the second recording would overwrite the first.
        app->loggerList[1].strPath = sharedPath ? home + "/one/a.vtd" : home + "/two/b.vtd";
        app->selectedLoggers = {0, 1};
        QAction* batch = extension == ".txt"   ? ui->m_actionExportBatchText
                         : extension == ".csv" ? ui->m_actionExportBatchExcel
                                               : ui->m_actionExportBatchPdf;
        batch->setEnabled(true);
        app->setting.dataStatus = DataSpec | DataAlarms | DataStatistics | DataData;
        if (!sharedPath) {
            // A batch with the sections on, the graph's statistics of both, then the
            // alarm and statistics sections switched off.
            batch->trigger();
            // Shows that the section is written while it is switched on, so its absence after the
            // second batch means something.
            QVERIFY(readFile(home + "/one/a" + extension).contains("Maximum Temperature"));
            app->setting.showStatisticsTable = true;
            // Draws both recordings with their statistics, so that figures already computed for
            // the graph could slip into the files if the export did not go by dataStatus.
            window->RefreshPlot(&app->selectedLoggers, true);
            app->setting.dataStatus = DataSpec | DataData;
        }
        // Created after the first batch, so it counts the boxes of the second one alone.
        MessageBoxDriver boxes;
        batch->trigger();
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('\n')));
        const QString first = home + "/one/a" + extension;
        const QString second = sharedPath ? home + "/one/a_2" + extension : home + "/two/b" + extension;
        auto contents = [&](const QString& path) {
            return extension == ".pdf" ? pdfreadback::text(path) : QString::fromLatin1(readFile(path));
        };
        const QString a = contents(first), b = contents(second);
        // The checks for foreign values would pass on an empty text, so both files must hold
        // something first.
        QVERIFY(!a.isEmpty() && !b.isEmpty());
        if (extension == ".pdf") {
            QVERIFY(a.contains("C0000042") && !a.contains("M0000007"));
            QVERIFY(b.contains("M0000007") && !b.contains("C0000042"));
        } else {
            // Works because "21.50" does not contain "5.50". A reading such as 25.50 added to the
            // first recording in layOut() would break it.
            QVERIFY(a.contains("21.50") && !a.contains("5.50"));
            QVERIFY(b.contains("5.50") && !b.contains("21.50"));
        }
        // The rows with a shared path keep the statistics on, so "Maximum" is allowed in their
        // files.
        if (!sharedPath) {
            for (const QString& text : {a, b}) {
                QVERIFY2(!text.contains("Maximum") && !text.contains("Minimum"), qPrintable(text.left(400)));
            }
        }
        QCOMPARE(app->selectedLoggers, QList<int>({0, 1}));
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the moc output has to be included here, after
// the class it refers to.
BRELVANA_TEST(TestSave)
#include "tst_save.moc"
