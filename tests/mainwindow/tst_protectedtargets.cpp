// No save a user starts lands on the program's own stores. A viewer (or the
// administrator, for the backup) drives each writer through the main window at a
// target that is one of the stores (today's audit file, an earlier day's, the users
// file, the settings file), their folder, or a link to them: the stores stay as they
// were, the user is told, and the same save into an ordinary folder is written.
#include "appinfo.h"
#include "brelvanatest.h"
#include "ccalreport.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "filedialogdriver.h"
#include "kitusers.h"
#include "logindriver.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "protectedfolders.h"
#include "quietwindow.h"
#include "recordedtrip.h"
#include "settingstruct.h"
#include "ui_mainwindow.h"
#include "writtenfile.h"
#include "../devices/filebytes.h"

#include <QImage>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QtEndian>

namespace {
const QDateTime kNow(QDate(2025, 6, 3), QTime(10, 20, 30));
const QString kPassword = QStringLiteral("Pass99x");
const QString kStamp = QStringLiteral("_20250603_102030");

QString userFolder() { return testkit::home() + "/.QuelvoManagerUA"; }
QString todaysAudit() { return userFolder() + "/.QuelvoManagerAudit-250603.txt"; }
QString earlierAudit() { return userFolder() + "/.QuelvoManagerAudit-250602.txt"; }
QString usersFile() { return userFolder() + "/.ua.bin"; }
QString settingsFile()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, appinfo::kOrganisation, appinfo::kStoreApplication)
        .fileName();
}
QString settingsFolder() { return QFileInfo(settingsFile()).absolutePath(); }
QString ordinary() { return testkit::root() + "/exports"; }

// A multi-sensor LCD logger with serial and trip 3.
bool layOut(const QString& serial)
{
    LoggerVolume::Params p;
    p.serial = serial;
    p.label = "v7LcdMu";
    p.model = "v7LcdMuH";
    p.temperatures = {20.5, 21.0, 21.5};
    p.humidities = {40, 41, 42};
    const QString path = LoggerVolume::layOut(testkit::volumes(), p);
    QByteArray bytes = readFile(path);
    if (bytes.size() < 6)
        return false;
    qToLittleEndian<quint16>(3, reinterpret_cast<uchar*>(bytes.data()) + 4);
    return writeFile(path, bytes);
}

// The certificate's template and logo in the folder certificates go to.
bool layOutCertificateTemplate(const QString& folder)
{
    QImage logo(100, 40, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    return logo.save(folder + "/logo.jpg", "JPG") &&
           writeFile(folder + "/BrelvanaCalCertPdfTemplate.ini",
                     "[Settings]\nmainLogoFileName=logo.jpg\ncalRepPdfMainLogoScale=1\nSignatureFileName=logo.jpg\n"
                     "calRepPdfSignatureX=300\ncalRepPdfSignatureScale=1\nLine_1=\"<40,120,12>Serial #SERIAL\"\n");
}

// The stores as they are: every file of the user folder and the settings file.
QMap<QString, QByteArray> stores()
{
    QMap<QString, QByteArray> all = entrySnapshot(userFolder());
    all.insert("settings", readFile(settingsFile()));
    return all;
}

// The stores after the save: the same entries, each byte-identical, except that
// today's audit file may have grown by entries of the trail (never by the save's bytes).
QString storesChanged(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after)
{
    if (before.keys() != after.keys())
        return "entries " + QStringList(before.keys()).join(",") + " became " + QStringList(after.keys()).join(",");
    const QString today = QFileInfo(todaysAudit()).fileName();
    for (auto it = before.begin(); it != before.end(); ++it) {
        const QByteArray now = after.value(it.key());
        if (it.key() != today ? now != it.value() : !now.startsWith(it.value()))
            return it.key() + " changed";
        // Entries are text: a recording or a picture holds zero bytes, a report and an
        // export their own first words.
        const QByteArray added = now.mid(it.value().size());
        if (added.contains('\0') || added.contains("%PDF") || added.contains("File Created at"))
            return it.key() + " holds what was saved";
    }
    return QString();
}
}  // namespace

class TestProtectedTargets : public QObject
{
    Q_OBJECT

    MainWindow* window = nullptr;
    CMainApp* app = nullptr;
    Ui::MainWindow* ui = nullptr;

    // The window of a user with two recordings: the logger's, current, and a copy of
    // it opened from a file.
    void openAs(const QString& user)
    {
        testkit::LoginDriver::instance()->setUser(user, user == "admin" ? testkit::kAdminPassword : kPassword);
        QVERIFY(layOut("C0000042"));
        window = new MainWindow;
        app = window->App();
        ui = window->Form();
        quietWindow(window);
        QCOMPARE(app->userAdmin->LoggedUserName(), user);
        app->setting.subFolder = 0;
        app->setting.pdfstatus = 0;
        // The poll sees the volume once the watch has told it.
        QTRY_VERIFY((app->Timer1Sec(), app->loggerList.size() == 1));
        app->currentLogger = 0;
        app->selectedLoggers = {0};
        const QString copy = testkit::root() + "/copy.vtd";
        QFile::remove(copy);
        QVERIFY(window->SaveAs(copy));
        window->LoadFile({copy});
        QCOMPARE(app->loggerList.size(), 2);
        app->currentLogger = 0;
        app->selectedLoggers = {0};
        window->UpdateControls();
        window->statusBar()->clearMessage();
        // The settings file exists, as it does once the program has run.
        app->file->SaveSetting(&app->setting);
        QVERIFY(QFileInfo::exists(settingsFile()));
        QVERIFY(QFileInfo::exists(todaysAudit()));
    }

    // The name a writer gives its (first) file.
    QString nameOf(const QString& writer)
    {
        if (writer == "Save")
            return "C0000042_0003.vtd";
        if (writer == "graph JPEG")
            return "C0000042_0003.jpg";
        if (writer == "batch export")
            return "C0000042.csv";
        if (writer == "certificate")
            return "CalCert_C0000042_03-06-25.pdf";
        if (writer == "multi-logger report")
            return QString(RecordedTrip::name(app->loggerList.first()) + kStamp).remove(' ') + ".pdf";
        const QString extension = writer == "TXT export" ? ".txt" : writer == "CSV export" ? ".csv" : ".pdf";
        return "C0000042" + kStamp + extension;
    }

    // Runs a writer whose file the program names, into folder; what the user was shown.
    QStringList runNamed(const QString& writer, const QString& folder)
    {
        MessageBoxDriver boxes;
        QSignalSpy status(window->statusBar(), &QStatusBar::messageChanged);
        app->setting.HomePath = folder;
        if (writer == "Save") {
            ui->m_actionSave->trigger();
        } else if (writer == "TXT export") {
            ui->m_actionSaveTextFile->trigger();
        } else if (writer == "CSV export") {
            ui->m_actionSaveExcelFile->trigger();
        } else if (writer == "PDF report") {
            ui->m_actionSavePdfFile->trigger();
        } else if (writer == "multi-logger report") {
            app->selectedLoggers = {0, 1};
            ui->m_actionSavePdfFile->trigger();
        } else if (writer == "graph JPEG") {
            app->setting.automtion = AutoSaveJpg;
            window->AutoSaveRequest() = true;
            window->Timer();
        } else if (writer == "batch export") {
            app->loggerList[0].strPath = folder + "/C0000042.vtd";
            ui->m_actionExportBatchExcel->setEnabled(true);
            ui->m_actionExportBatchExcel->trigger();
        } else if (writer == "certificate") {
            app->setting.calRepPdfPath = folder;
            ui->m_lineEditCalReportPdfPath->setText(folder);
            calAreaStruct point;
            point.refMean = 20;
            point.loggerMean = 20.25;
            point.refStart = 2;
            point.refNbPoints = 10;
            point.loggerWinVal = {20.25};
            app->calReport->calArea = {point};
            ui->m_pushButtonCalRepPdf->setEnabled(true);
            ui->m_pushButtonCalRepPdf->click();
        } else if (writer == "backup") {
            FileDialogDriver folders;
            folders.answer(folder);
            ui->m_actionUserAdminBackup->trigger();
        }
        QStringList shown = boxes.texts;
        for (const QList<QVariant>& args : status)
            shown << args.at(0).toString();
        return shown;
    }

private slots:
    void initTestCase()
    {
        Clock::pin(kNow);
        QVERIFY(testkit::layOutUsers());
        CUserAdmin store;
        QVERIFY(testkit::addUser(&store, "viewer", kPassword, UserAdminFlagViewer));
        // The certificate is a calibration act: it asks the configure right.
        QVERIFY(testkit::addUser(&store, "calibrator", kPassword, UserAdminFlagViewer | UserAdminFlagConfigure));
        // An earlier day of the trail, as the program wrote it.
        QVERIFY(writeFile(earlierAudit(), "06/02/25 16:00:00 - User: admin\nLogin\n\n"));
        QFile::setPermissions(earlierAudit(), QFile::ReadOwner | QFile::WriteOwner);
    }
    void cleanupTestCase()
    {
        testkit::LoginDriver::instance()->setUser();
        Clock::unpin();
    }
    void init()
    {
        testkit::clearVolumes();
        QDir(ordinary()).removeRecursively();
        QVERIFY(QDir().mkpath(ordinary()));
    }
    void cleanup()
    {
        delete window;
        window = nullptr;
        QFile::remove(testkit::root() + "/linked");
    }

    // Save As, where the user types the very file: a store, or a link to one.
    void saveAsNeverReplacesAStore_data()
    {
        QTest::addColumn<QString>("typed");  // %U% the user folder, %O% an ordinary folder
        QTest::addColumn<QString>("linkTo");  // a link made at the typed name to this, when set
        QTest::addColumn<QString>("told");    // "stores" or "type"
        QTest::newRow("today's audit file") << "%U%/.QuelvoManagerAudit-250603.txt" << "" << "stores";
        QTest::newRow("an earlier day's audit file") << "%U%/.QuelvoManagerAudit-250602.txt" << "" << "stores";
        QTest::newRow("the users file") << "%U%/.ua.bin" << "" << "type";
        QTest::newRow("the settings file") << "%S%" << "" << "type";
        QTest::newRow("a new report in the user folder") << "%U%/report.pdf" << "" << "stores";
        QTest::newRow("link to today's audit file") << "%O%/trip.vtd" << "%TODAY%" << "stores";
        QTest::newRow("link to an earlier day's audit file") << "%O%/trip.pdf" << "%EARLIER%" << "stores";
        QTest::newRow("link to the users file") << "%O%/trip.txt" << "%USERS%" << "stores";
        QTest::newRow("link to the settings file") << "%O%/trip.csv" << "%SETTINGS%" << "stores";
        // Read back to decide what goes into a logger, in folders of the user's files.
        QTest::newRow("the production log") << "%P%/Brelvana Manager Admin_2025.csv" << "" << "stores";
        QTest::newRow("link to a calibration file") << "%O%/trip.csv" << "%CAL%" << "stores";
    }
    void saveAsNeverReplacesAStore()
    {
        QFETCH(QString, typed);
        QFETCH(QString, linkTo);
        QFETCH(QString, told);
        openAs("viewer");
        const QString cal = testkit::root() + "/calibration", production = testkit::root() + "/production";
        const QString calFile = cal + "/S1.ini", log = production + "/" + appinfo::kStoreApplication + "_2025.csv";
        QVERIFY(QDir().mkpath(cal) && QDir().mkpath(production));
        QVERIFY(writeFile(calFile, "[Settings]\nsensorId=S1\n") && writeFile(log, "Date;Name;Serial\r\n"));
        app->setting.CalHomePath = cal;
        app->setting.prodPath = production;
        const auto expand = [&](QString s) {
            return s.replace("%U%", userFolder()).replace("%O%", ordinary()).replace("%S%", settingsFile())
                .replace("%TODAY%", todaysAudit()).replace("%EARLIER%", earlierAudit())
                .replace("%USERS%", usersFile()).replace("%SETTINGS%", settingsFile())
                .replace("%P%", production).replace("%CAL%", calFile);
        };
        typed = expand(typed);
        if (!linkTo.isEmpty())
            QVERIFY(QFile::link(expand(linkTo), typed));
        auto before = stores();
        before.insert("calibration file", readFile(calFile));
        before.insert("production log", readFile(log));
        const auto storesNow = [&] {
            auto now = stores();
            now.insert("calibration file", readFile(calFile));
            now.insert("production log", readFile(log));
            return now;
        };
        FileDialogDriver files;
        MessageBoxDriver boxes;
        files.answer(typed);
        ui->m_actionSave_As->trigger();
        QCOMPARE(files.seen.size(), 1);
        QVERIFY2(storesChanged(before, storesNow()).isEmpty(), qPrintable(storesChanged(before, storesNow())));
        QCOMPARE(boxes.texts.size(), 1);
        QCOMPARE(boxes.texts.first(), told == "stores" ? ProtectedFolders::refusal(typed)
                                                        : "Files of this type cannot be saved: " + typed);
        QVERIFY(!window->statusBar()->currentMessage().startsWith("Saved:"));
        QVERIFY(!app->userAdmin->ReadAudit(kNow.date()).contains("Save file: " + typed));

        // The control: the same save into an ordinary folder.
        boxes.clear();
        files.answer(ordinary() + "/control.vtd");
        ui->m_actionSave_As->trigger();
        QVERIFY(boxes.texts.isEmpty());
        QVERIFY(QFileInfo(ordinary() + "/control.vtd").size() > 0);
        // The user's own files beside the calibration files are saved as anywhere.
        files.answer(cal + "/control.vtd");
        ui->m_actionSave_As->trigger();
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('\n')));
        QVERIFY(QFileInfo(cal + "/control.vtd").size() > 0);
    }

    // The writers that name their file in a folder chosen once (the home folder, the
    // certificates' or the batch's folder, the backup destination): the folder is a
    // store's, a link to the user folder, or an ordinary one where the file's name is
    // a link to a store.
    void namedFilesNeverReachAStore_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("target");
        const QStringList writers = {"Save",       "TXT export",          "CSV export",   "PDF report",
                                     "multi-logger report", "graph JPEG", "batch export", "certificate",
                                     "backup"};
        const QStringList targets = {"the user folder",
                                     "the settings folder",
                                     "a link to the user folder",
                                     "link to today's audit file",
                                     "link to an earlier day's audit file",
                                     "link to the users file",
                                     "link to the settings file"};
        for (const QString& writer : writers)
            for (const QString& target : targets)
                QTest::newRow(qPrintable(writer + ", " + target)) << writer << target;
    }
    void namedFilesNeverReachAStore()
    {
        QFETCH(QString, writer);
        QFETCH(QString, target);
        openAs(writer == "backup" ? "admin" : writer == "certificate" ? "calibrator" : "viewer");
        QString folder = ordinary();
        if (target == "the user folder")
            folder = userFolder();
        else if (target == "the settings folder")
            folder = settingsFolder();
        else if (target == "a link to the user folder")
            QVERIFY(QFile::link(userFolder(), folder = testkit::root() + "/linked"));
        if (writer == "certificate")
            QVERIFY(layOutCertificateTemplate(folder));
        // The store a link leads to, and the name the backup gives its copy.
        const QMap<QString, QPair<QString, QString>> links = {
            {"link to today's audit file", {todaysAudit(), "QuelvoManagerAudit-250603.txt"}},
            {"link to an earlier day's audit file", {earlierAudit(), "QuelvoManagerAudit-250602.txt"}},
            {"link to the users file", {usersFile(), "ua.bin"}},
            {"link to the settings file", {settingsFile(), "check.txt"}},
        };
        const QString store = links.value(target).first;
        // The backup's first copy is the earlier day's audit file.
        const QString backupName = store.isEmpty() ? "QuelvoManagerAudit-250602.txt" : links.value(target).second;
        const QString path = folder + "/" + (writer == "backup" ? backupName : nameOf(writer));
        if (!store.isEmpty())
            QVERIFY(QFile::link(store, path));
        const auto before = stores();

        const QStringList shown = runNamed(writer, folder);
        QVERIFY2(storesChanged(before, stores()).isEmpty(), qPrintable(storesChanged(before, stores())));
        const QString told = store.isEmpty() ? ProtectedFolders::refusal(path) : WrittenFile::notAFile(path);
        QVERIFY2(shown.join('\n').contains(told), qPrintable(shown.join('\n') + "\nnot:\n" + told));
        for (const QString& text : shown)
            QVERIFY2(!text.startsWith("Saved:") && !text.contains("successfully") && !text.startsWith("Backup done"),
                     qPrintable(text));
        if (!store.isEmpty())
            QVERIFY(QFileInfo(path).isSymLink());
        QVERIFY(!app->userAdmin->ReadAudit(kNow.date()).contains("Save file: " + path));

        // The control: the same writer into an ordinary folder of its own.
        const QString control = testkit::root() + "/control";
        QDir(control).removeRecursively();
        QVERIFY(QDir().mkpath(control));
        if (writer == "certificate")
            QVERIFY(layOutCertificateTemplate(control));
        app->currentLogger = 0;
        app->selectedLoggers = {0};
        runNamed(writer, control);
        QVERIFY2(QFileInfo(control + "/" + (writer == "backup" ? "QuelvoManagerAudit-250602.txt" : nameOf(writer)))
                         .size() > 0,
                 qPrintable(QDir(control).entryList(QDir::Files | QDir::Hidden).join(",")));
    }
};

BRELVANA_TEST(TestProtectedTargets)
#include "tst_protectedtargets.moc"
