// The record's journal: every act recorded before its files change, killed at each step
// of it, is completed by the next start with exactly one true entry, or one saying the
// change was cut, judged by the bytes the files hold; never by a process id, an inode or
// a name. Damaged records are said once and kept aside.
#include "recorddoorfixture.h"
#include "lockholder.h"
#include "otheraccounts.h"
#include "auditentry.h"
#include "recorddoor.h"
#include "recordedtrip.h"
#include "recoverycopy.h"
#include "storefile.h"

#include <QDataStream>
#include <QDirIterator>
#include <QScopeGuard>
#include <csignal>
#include <sys/file.h>
#include <sys/stat.h>

using namespace recorddoor;

namespace {
const QString kDone = " [done at 2025-06-03T10:20:30; the program ended before this entry was written]";
const QString kCut = "Cut by the end of the program at 2025-06-03T10:20:30, nothing was changed: ";
const QString kDay = ".QuelvoManagerAudit-250603.txt";
}  // namespace

class TestRecordJournal : public QObject, protected RecordDoorFixture
{
    Q_OBJECT

    // The files an act writes, laid out by the parent before its child makes the act.
    void prepare(const QString& act)
    {
        settingStruct& s = app->setting;
        if (act == "comment" || act == "annotation") {
            QVERIFY(plugIn({"A0000001"}));
            QVERIFY(window->SaveAs(home + "/A.vtd"));
        } else if (act == "save as over") {
            // Another recording's file there, with the comment and note a person added.
            QVERIFY(plugIn({"A0000001", "M0000002"}));
            QVERIFY(select("M0000002"));
            setAdditions("Rejected by QA", {});
            QVERIFY(window->SaveAs(home + "/B.vtd"));
        } else if (act == "calibration") {
            QVERIFY(plugIn({"A0000001"}));
            calibrationSettings(&s);
            QVERIFY(app->file->SaveCal(&s, false));
        } else if (act == "merge") {
            QVERIFY(plugIn({"A0000001"}));
            QDir().mkpath(home + "/merged");
            QVERIFY(writeFile(home + "/ref.dbf", "1\t2025\t10:00\t20.5\r\n"));
            QVERIFY(writeFile(home + "/hum.dbf", "1\t2025\t10:00\t45.0\r\n"));
        } else if (act == "production") {
            QVERIFY(plugIn({"A0000001"}));
            QDir().mkpath(home + "/prod");
            s.prodPath = home + "/prod";
            QVERIFY(app->production->SaveLog(&app->loggerList[0], "OK"));
        } else if (act == "recovery") {
            // What a session that ended left in a recovery copy alone: an annotation of a
            // recording no file holds yet, for the child's start to put in its file.
            QVERIFY(plugIn({"A0000001"}));
            loggerStruct& rec = app->loggerList[app->currentLogger];
            setAdditions(QString(), {"Door open"});
            RecoveryCopy::Content c;
            c.userFolder = app->userAdmin->userFolder;
            c.user = app->userAdmin->LoggedUserName();
            c.who = app->userAdmin->AuditUserName();
            c.when = Clock::now().toMSecsSinceEpoch();
            c.loggerType = rec.loggerType;
            c.serial = driver()->Serial();
            c.path = home + "/A0000001_0000.vtd";
            c.annotations = true;
            c.additions = NamedRecordingFile::additionsOf(rec);
            {
                const RecordedTrip recorded(&rec, RecordedTrip::Whole);
                c.recording = driver()->RecordingFileBytes();
            }
            setAdditions(QString(), {});
            // Left on disk, let go: another process's start takes it.
            RecoveryCopy copy;
            QVERIFY(copy.keep(c));
        } else if (act == "settings") {
            // Stored as the act finds it: its change is a change.
            QVERIFY(plugIn({"A0000001"}));
            QVERIFY(app->file->SaveSetting(&s));
        } else {
            QVERIFY(plugIn({"A0000001"}));
        }
    }
    void calibrationSettings(settingStruct* s)
    {
        s->CalHomePath = home + "/cal";
        QDir().mkpath(s->CalHomePath);
        s->sensorId = "S-17";
    }

    // The act itself, in the child; the kill armed right before it.
    void childAct(const QString& act)
    {
        if (act == "recovery") {
            // The act is the start's own: killed as it puts the copy in its file.
            childTakesParentsFolders();
            armKill();
            startWindow();
            childSays();
        }
        childStart();
        MessageBoxDriver boxes(QMessageBox::Yes);
        settingStruct& s = app->setting;
        if (act == "comment" || act == "annotation") {
            window->LoadFile({home + "/A.vtd"});
            QVERIFY(select("A0000001"));
        } else {
            QVERIFY(takeDownloads(act == "save as over" ? 2 : 1));
            QVERIFY(select("A0000001"));
        }
        if (act == "calibration")
            calibrationSettings(&s);
        if (act == "production")
            s.prodPath = home + "/prod";
        if (act == "configure") {
            // Saved already: Configure's save of what it erases finds it in its file.
            ui->m_actionSave->setEnabled(true);
            ui->m_actionSave->trigger();
        }
        armKill();
        if (act == "save as over")
            window->SaveAs(home + "/B.vtd");
        else if (act == "save") {
            ui->m_actionSave->setEnabled(true);
            ui->m_actionSave->trigger();
        } else if (act == "comment") {
            window->AddEditText2Graph();
            ui->m_lineEditAddEditText2Graph->setText("Checked");
            QTest::mouseClick(ui->m_pushButtonAddEditText2Graph, Qt::LeftButton);
        } else if (act == "annotation") {
            annotate("Door open");
        } else if (act == "settings") {
            const settingStruct before = s;
            s.HomePath = home + "/other";
            StoreSettingsChange(window, before);
        } else if (act == "calibration") {
            s.calCoeff[0] += 0.125;
            app->file->SaveCal(&s, false);
        } else if (act == "merge") {
            app->MergeLoggerRefFile(home + "/ref.dbf", home + "/hum.dbf", home + "/merged");
        } else if (act == "production") {
            app->production->SaveLog(&app->loggerList[0], "OK");
        } else if (act == "configure") {
            ui->m_lineEditConfDeviceDescription->setText("Cold room 4");
            ui->m_checkBoxConfStartTime->setChecked(false);
            ui->m_checkBoxConfStopTime->setChecked(false);
            window->ConfigureLogger(true);
        } else if (act == "export text") {
            ui->m_actionSaveTextFile->setEnabled(true);
            ui->m_actionSaveTextFile->trigger();
        }
        childSays();
    }

    // The entry of a row, "%1" for the home folder.
    static QString entryOf(const QString& act)
    {
        if (act == "export text")
            return "Save file: %1/A0000001_20250603_102030.txt";
        if (act == "save")
            return "Save file: %1/A0000001_0000.vtd";
        if (act == "save as over")
            return "Save file: %1/B.vtd: replaced the recording file there; comment: \"Rejected by QA\" --> \"\"";
        if (act == "comment")
            return "Comment: %1/A.vtd: \"\" --> \"Checked\"";
        if (act == "annotation")
            return "Annotations: %1/A.vtd: added \"Door open\"";
        if (act == "settings")
            return "Settings changed: Settings/HomePath: \"%1\" --> \"%1/other\"";
        if (act == "calibration")
            return "Save calibration file: %1/cal/S-17.ini: ";
        if (act == "merge")
            return "Merge: %1/merged/ref_merge.dbf from %1/ref.dbf and %1/hum.dbf";
        if (act == "production")
            return "Production log: %1/prod/Brelvana Manager Admin_2025.csv: ";
        if (act == "recovery")
            return "Annotations recovered: %1/A0000001_0000.vtd: added \"Door open\" (kept ";
        return "Configure: A0000001: ";
    }
    // The name whose rename places the act's file.
    static QString targetOf(const QString& act)
    {
        if (act == "export text")
            return "A0000001_20250603_102030.txt";
        if (act == "save" || act == "recovery")
            return "A0000001_0000.vtd";
        if (act == "save as over")
            return "B.vtd";
        if (act == "comment" || act == "annotation")
            return "A.vtd";
        if (act == "settings")
            return ".conf";
        if (act == "calibration")
            return "S-17.ini";
        if (act == "merge")
            return "ref_merge.dbf";
        return QString();
    }

private slots:
    void init() { beginTest(); }
    void cleanup() { endTest(); }

    // Each act, killed after its record, before and after the rename that places its
    // file, after its folder's sync, after its entry's write (and, for the production
    // line and Configure, after each of their own writes): the next start leaves exactly
    // one entry of it, true to what its files hold, and says so; a second start says
    // nothing more, and the journal is emptied.
    void killedActIsCompletedAtTheNextStart_data()
    {
        QTest::addColumn<QString>("act");
        QTest::addColumn<QString>("variable");  // the preload's: KILL_RENAME, KILL_SYNC, KILL_WRITE
        QTest::addColumn<QString>("at");        // the ending of the path it kills at ("" for the act's target)
        QTest::addColumn<bool>("before");       // killed instead of the rename
        QTest::addColumn<QString>("outcome");   // cut, done, entry (its own, written), partly

        for (const QString act : {"export text", "save", "save as over", "comment", "annotation", "settings",
                                   "calibration", "merge"}) {
            const QString folder = act == "settings" ? "/Brelvana" : act == "calibration" ? "/cal"
                                 : act == "merge" ? "/merged" : "/saved";
            QTest::addRow("%s, after its record", qPrintable(act)) << act << "KILL_SYNC" << ".record-journal" << false << "cut";
            QTest::addRow("%s, before the rename", qPrintable(act)) << act << "KILL_RENAME" << "" << true << "cut";
            QTest::addRow("%s, after the rename", qPrintable(act)) << act << "KILL_RENAME" << "" << false << "done";
            QTest::addRow("%s, after the folder's sync", qPrintable(act)) << act << "KILL_SYNC" << folder << false << "done";
            QTest::addRow("%s, after the entry's write", qPrintable(act)) << act << "KILL_WRITE" << kDay << false << "entry";
        }
        const QString log = "/Brelvana Manager Admin_2025.csv";
        QTest::newRow("production line, after its record") << "production" << "KILL_SYNC" << ".record-journal" << false << "cut";
        QTest::newRow("production line, after its append") << "production" << "KILL_WRITE" << log << false << "done";
        QTest::newRow("production line, after the append's sync") << "production" << "KILL_SYNC" << log << false << "done";
        QTest::newRow("production line, after the entry's write") << "production" << "KILL_WRITE" << kDay << false << "entry";
        QTest::newRow("Configure, after its record") << "configure" << "KILL_SYNC" << ".record-journal" << false << "cut";
        QTest::newRow("Configure, after its first logger write") << "configure" << "KILL_WRITE" << ".PDF" << false << "partly";
        QTest::newRow("Configure, after both logger writes") << "configure" << "KILL_WRITE" << ".VTD" << false << "done";
        QTest::newRow("Configure, after the entry's write") << "configure" << "KILL_WRITE" << kDay << false << "entry";
        // A start putting a recovery copy in its file: the entry the recovery writes, not
        // one of a plain save.
        QTest::newRow("recovery copy at the start, before the rename") << "recovery" << "KILL_RENAME" << "" << true << "cut";
        QTest::newRow("recovery copy at the start, after the rename") << "recovery" << "KILL_RENAME" << "" << false << "done";
        QTest::newRow("recovery copy at the start, after the folder's sync") << "recovery" << "KILL_SYNC" << "/saved" << false << "done";
    }
    void killedActIsCompletedAtTheNextStart()
    {
        QFETCH(QString, act);
        QFETCH(QString, variable);
        QFETCH(QString, at);
        QFETCH(bool, before);
        QFETCH(QString, outcome);
        if (qEnvironmentVariableIsSet(kRole))
            return childAct(qEnvironmentVariable(kRole));
        prepare(act);
        mark();
        const QString volumeData = app->loggerList.isEmpty() ? QString() : app->loggerList.at(0).m_v7LcdMu
                                                                                ? app->loggerList.at(0).m_v7LcdMu->loggerFilePath
                                                                                : QString();
        closeWindow();
        QString ending = at.isEmpty() ? targetOf(act) : at;
        // The volume's own files, by their whole paths: a scratch copy has their names.
        if (ending == ".PDF")
            ending = QFileInfo(volumeData).path() + "/" + pdfOf(volumeData);
        else if (ending == ".VTD")
            ending = volumeData;
        QMap<QString, QString> env{{"LD_PRELOAD", BRELVANA_RENAME_KILL}, {"BRELVANA_DOOR_" + variable, ending}};
        if (before)
            env.insert("BRELVANA_DOOR_KILL_BEFORE", "1");
        bool crashed = false;
        const QByteArray out = runChild("TestRecordJournal", act,
                                        QString("killedActIsCompletedAtTheNextStart:%1").arg(QTest::currentDataTag()),
                                        env, &crashed);
        QVERIFY2(crashed, out.constData());
        QVERIFY(!journalBytes().isEmpty());

        // The next start, the logger still plugged in.
        startWindow();
        const QString entry = entryOf(act).arg(home);
        const QStringList day = entries();
        const QStringList said = day.filter(entry);
        QVERIFY2(said.size() == 1, qPrintable(day.join("\n") + "\n--- the child said:\n" + QString::fromUtf8(out.right(4000))));
        const QString line = said.first();
        if (outcome == "cut")
            QVERIFY2(line.startsWith(kCut + entry), qPrintable(line));
        else if (outcome == "done")
            QVERIFY2(line.startsWith(entry) && line.endsWith(kDone), qPrintable(line));
        else if (outcome == "partly")
            QVERIFY2(line.startsWith("Cut by the end of the program at 2025-06-03T10:20:30, partly done (changed: ")
                         && line.contains("not changed: " + volumeData),
                     qPrintable(line));
        else
            QVERIFY2(line.startsWith(entry) && !line.contains("[done at") && !line.startsWith("Cut by"), qPrintable(line));
        // Nothing else of it, and said where something was settled.
        QCOMPARE(day.filter("[done at").size() + day.filter("Cut by the end of the program").size(), outcome == "entry" ? 0 : 1);
        if (outcome != "entry")
            QVERIFY2(status().contains("Changes of records cut by the end of the program before their entries were "
                                       "written: 1."),
                     qPrintable(status()));
        // What the kill left in a recovery copy alone (an annotation typed) the start puts
        // in its file as an act of its own, its entry written: the journal holds that act
        // until the window's end.
        const bool recovered = !day.filter(" recovered: ").isEmpty();
        if (!recovered)
            QCOMPARE(journalBytes(), QByteArray());
        // No draft of the act's file left by the kill stays past the start that settled it
        // (a file placed by a door, whose record names its draft; a store's is not named).
        if (!targetOf(act).isEmpty() && act != "settings" && act != "calibration") {
            QStringList drafts;
            QDirIterator it(testkit::root(), {".*" + targetOf(act) + ".brelvana-draft.*"}, QDir::Files | QDir::Hidden,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                drafts << it.next();
            QVERIFY2(drafts.isEmpty(), qPrintable(drafts.join("\n")));
        }
        // Said once: a second start finds nothing more to say of it.
        closeWindow();
        QCOMPARE(journalBytes(), QByteArray());
        startWindow();
        QCOMPARE(entries().filter(entry).size(), 1);
    }

    // A logger write killed between its two files, its logger unplugged: starts leave the
    // act to the logger's return, whose download completes it; a start a day later says
    // it without the logger, as not known, naming the files it could not look at.
    void actOfAnAbsentLoggerWaitsForItsReturnOrADay_data()
    {
        QTest::addColumn<bool>("back");
        QTest::newRow("the logger plugged in again") << true;
        QTest::newRow("the logger away for a day") << false;
    }
    void actOfAnAbsentLoggerWaitsForItsReturnOrADay()
    {
        QFETCH(bool, back);
        if (qEnvironmentVariableIsSet(kRole))
            return childAct(qEnvironmentVariable(kRole));
        prepare("configure");
        const QString volumeData = app->loggerList.at(0).m_v7LcdMu->loggerFilePath;
        const QString volume = QFileInfo(volumeData).path();
        const QString pdf = volume + "/" + pdfOf(volumeData);
        closeWindow();
        bool crashed = false;
        const QByteArray out = runChild("TestRecordJournal", "configure",
                                        QString("actOfAnAbsentLoggerWaitsForItsReturnOrADay:%1").arg(QTest::currentDataTag()),
                                        {{"LD_PRELOAD", BRELVANA_RENAME_KILL}, {"BRELVANA_DOOR_KILL_WRITE", pdf}}, &crashed);
        QVERIFY2(crashed, out.constData());
        const QString away = testkit::root() + "/unplugged";
        QVERIFY(QDir().rename(volume, away));
        // Its files away: nothing said, the act kept.
        startWindow();
        const QString entry = entryOf("configure");
        QCOMPARE(entries().filter(entry), QStringList());
        QVERIFY(!journalBytes().isEmpty());
        const QString cutAt = "Cut by the end of the program at 2025-06-03T10:20:30, ";
        if (back) {
            QVERIFY(QDir().rename(away, volume));
            QVERIFY(takeDownloads(1));
            const QStringList said = entries().filter(entry);
            QVERIFY2(said.size() == 1 && said.first().startsWith(cutAt + "partly done (changed: " + pdf)
                         && said.first().contains("not changed: " + volumeData),
                     qPrintable(entries().join("\n")));
        } else {
            closeWindow();
            startWindow(kNow.addDays(1).addSecs(60));
            auditMark = 0;
            const QStringList said = entries().filter(entry);
            // The file it had not begun to write is known unchanged without a look.
            QVERIFY2(said.size() == 1
                         && said.first().startsWith(cutAt + "not known whether it was done: " + pdf
                                                    + " could not be looked at; not changed: " + volumeData + ": " + entry),
                     qPrintable(entries().join("\n")));
            QVERIFY2(status().contains("Changes of records cut by the end of the program before their entries were "
                                       "written: 1."),
                     qPrintable(status()));
        }
        QCOMPARE(journalBytes(), QByteArray());
    }

    // A container gives the program the same PID at every start: an act killed there is
    // completed by the next start there all the same.
    void samePidAtTheNextStart()
    {
        if (qEnvironmentVariableIsSet(kRole)) {
            if (qEnvironmentVariable(kRole) == "start") {
                childStart();
                childSays();
            }
            return childAct(qEnvironmentVariable(kRole));
        }
        prepare("export text");
        closeWindow();
        bool crashed = false;
        QByteArray out = runChild("TestRecordJournal", "export text", "samePidAtTheNextStart",
                                  {{"LD_PRELOAD", BRELVANA_RENAME_KILL},
                                   {"BRELVANA_DOOR_KILL_RENAME", targetOf("export text")},
                                   {kPidSpace, "1"}},
                                  &crashed);
        QVERIFY2(crashed, out.constData());
        out = runChild("TestRecordJournal", "start", "samePidAtTheNextStart", {{kPidSpace, "1"}}, &crashed);
        QVERIFY2(!crashed && out.contains("pid: 2\n"), out.constData());
        startWindow();
        const QString entry = entryOf("export text").arg(home);
        QVERIFY2(entries().filter(entry) == QStringList{entry + kDone}, qPrintable(entries().join("\n")));
    }

    // A settings change killed after its record, before its file took its name; another
    // window stores its own settings before the next start: the file holds neither what
    // the act placed nor what was there, and the entry says so, never "done" nor
    // "nothing was changed".
    void anotherWindowsSaveBetweenKillAndStart()
    {
        if (qEnvironmentVariableIsSet(kRole))
            return childAct(qEnvironmentVariable(kRole));
        prepare("settings");
        mark();
        closeWindow();
        bool crashed = false;
        const QByteArray out = runChild("TestRecordJournal", "settings", "anotherWindowsSaveBetweenKillAndStart",
                                        {{"LD_PRELOAD", BRELVANA_RENAME_KILL}, {"BRELVANA_DOOR_KILL_RENAME", ".conf"},
                                         {"BRELVANA_DOOR_KILL_BEFORE", "1"}},
                                        &crashed);
        QVERIFY2(crashed, out.constData());
        // Another window, running all along, stores its own change (as its store does:
        // under the lock, read again, the one change, written whole).
        QVERIFY(StoreFile::rewriteSettings(CFile::NativeSettingsPath(), QSettings::NativeFormat,
                                           [](QSettings& s) { s.setValue("Settings/csvSepIndex", 2); }));
        startWindow();
        const QString entry = entryOf("settings").arg(home);
        const QStringList said = entries().filter(entry);
        QVERIFY2(said.size() == 1, qPrintable(entries().join("\n")));
        QVERIFY2(said.first().startsWith("Cut by the end of the program at 2025-06-03T10:20:30, not known whether it was "
                                         "done: " + CFile::NativeSettingsPath()),
                 qPrintable(said.first()));
        QCOMPARE(stored().HomePath, home);
        QCOMPARE(stored().csvSepIndex, 2);
    }

    // The file an act placed, copied over itself before the next start (the same bytes,
    // another inode: a share, a sync client, a restore): the act is done.
    void fileCopiedOverItself()
    {
        if (qEnvironmentVariableIsSet(kRole))
            return childAct(qEnvironmentVariable(kRole));
        prepare("export text");
        closeWindow();
        bool crashed = false;
        const QByteArray out = runChild("TestRecordJournal", "export text", "fileCopiedOverItself",
                                        {{"LD_PRELOAD", BRELVANA_RENAME_KILL},
                                         {"BRELVANA_DOOR_KILL_RENAME", targetOf("export text")}},
                                        &crashed);
        QVERIFY2(crashed, out.constData());
        const QString path = home + "/" + targetOf("export text");
        const QByteArray bytes = readFile(path);
        struct stat was {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &was), 0);
        QVERIFY(writeFile(path + ".copy", bytes));
        QVERIFY(::rename(QFile::encodeName(path + ".copy").constData(), QFile::encodeName(path).constData()) == 0);
        struct stat now {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &now), 0);
        QVERIFY(now.st_ino != was.st_ino);
        startWindow();
        const QString entry = entryOf("export text").arg(home);
        QVERIFY2(entries().filter(entry) == QStringList{entry + kDone}, qPrintable(entries().join("\n")));
    }

    // A record torn by a power cut, or with a flipped byte: said once, kept aside, never
    // taken as an act (no garbled entry), and the rest of the journal is read on.
    void damagedRecordIsSaidOnceAndKeptAside_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("torn at its end") << "torn";
        QTest::newRow("a byte flipped inside") << "flipped";
        QTest::newRow("its length flipped") << "length";
    }
    void damagedRecordIsSaidOnceAndKeptAside()
    {
        QFETCH(QString, damage);
        // Two exports recorded and never placed, as two killed windows left them (after
        // this window's clean end, which settles what it finds).
        const QString userFolder = app->userAdmin->userFolder;
        const QString dayPath = app->userAdmin->AuditFilePath(kNow.date());
        closeWindow();
        QStringList paths;
        for (int i = 0; i < 2; ++i) {
            JournalRecord r;
            r.act = QByteArray(16, char('a' + i));
            r.folder = userFolder;
            r.who = "Administrator";
            r.when = kNow.toMSecsSinceEpoch();
            paths << home + QString("/cut%1.txt").arg(i);
            r.message = "Save file: " + paths.last();
            r.day = dayPath;
            r.entries = AuditEntry::makeParts(kNow, r.who, r.message, 1 << 20);
            JournalRecord::File f;
            f.path = paths.last();
            f.size = 10;
            f.digest = QByteArray(32, 'd');
            r.files = {f};
            RecordJournal::Locks locks;
            QVERIFY(RecordJournal::append(r, &locks));
        }
        const QByteArray bytes = journalBytes();
        const int second = bytes.indexOf("BRJ1", 4);
        QVERIFY(second > 0);
        QByteArray first = bytes.left(second);
        if (damage == "torn")
            first.chop(first.size() / 3);
        else if (damage == "flipped")
            first[first.size() / 2] = char(first.at(first.size() / 2) ^ 0x20);
        else
            first[5] = char(first.at(5) ^ 0x01);
        // A record torn by a power cut is the journal's last; the others stand before a whole one.
        QVERIFY(writeFile(RecordJournal::path(), damage == "torn" ? bytes.mid(second) + first : first + bytes.mid(second)));

        startWindow();
        // The whole record settled, the damaged one said and kept aside, nothing garbled.
        QVERIFY2(entries().filter("Save file: ") == QStringList{kCut + "Save file: " + paths.at(1)},
                 qPrintable(entries().join("\n")));
        QCOMPARE(entries().filter("Record journal: a damaged record of ").size(), 1);
        QCOMPARE(asideNames().size(), 1);
        QVERIFY2(status().contains("Damaged records of the record journal were kept aside in "), qPrintable(status()));
        QCOMPARE(readFile(SpoolFolder::path() + "/" + asideNames().first()), first);
        // Said once.
        closeWindow();
        startWindow();
        QCOMPARE(entries().filter("Record journal: a damaged record of ").size(), 1);
        QCOMPARE(entries().filter("Save file: ").size(), 1);
        QCOMPARE(journalBytes(), QByteArray());
    }

    // The data folder another account made (XDG_DATA_HOME where another account could
    // make it): its journal is never read into this user's trail, and no act is made
    // that could not be recorded there.
    void otherAccountsDataFolderIsNotTaken()
    {
        if (qEnvironmentVariableIsSet(kRole))
            return childAct(qEnvironmentVariable(kRole));
        prepare("export text");
        closeWindow();
        bool crashed = false;
        const QByteArray out = runChild("TestRecordJournal", "export text", "otherAccountsDataFolderIsNotTaken",
                                        {{"LD_PRELOAD", BRELVANA_RENAME_KILL},
                                         {"BRELVANA_DOOR_KILL_RENAME", targetOf("export text")}},
                                        &crashed);
        QVERIFY2(crashed, out.constData());
        const QString data = SpoolFolder::dataLocation() + "/Brelvana";
        QCOMPARE(::chown(QFile::encodeName(data).constData(), testkit::kOtherUid, testkit::kOtherUid), 0);
        auto back = qScopeGuard([&] { ::chown(QFile::encodeName(data).constData(), 0, 0); });
        // The start says the folder is refused.
        MessageBoxDriver boxes(QMessageBox::Ok);
        startWindow();
        QVERIFY2(boxes.texts.join("\n").contains(data), qPrintable(boxes.texts.join("\n")));
        QVERIFY2(entries().filter("Save file: ").isEmpty(), qPrintable(entries().join("\n")));
        QVERIFY(plugIn({"A0000001"}));
        mark();
        boxes.clear();
        ::unlink(QFile::encodeName(home + "/" + targetOf("export text")).constData());
        ui->m_actionSaveTextFile->setEnabled(true);
        ui->m_actionSaveTextFile->trigger();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().contains("its entry in the audit trail could not be kept on disk first"),
                 qPrintable(boxes.texts.first()));
        QVERIFY(!QFileInfo::exists(home + "/" + targetOf("export text")));
        QCOMPARE(entries().filter("Save file: "), QStringList());
    }

    // A running act (its process stopped, as a debugger or a swap may hold it) is left to
    // it, however often a settle runs; once its process is gone, its act is completed.
    void liveActIsLeftToItsHolder()
    {
        if (qEnvironmentVariableIsSet(kRole)) {
            childStart();
            QVERIFY(takeDownloads(1));
            QVERIFY(select("A0000001"));
            // Stopped right before the rename: recorded, not placed.
            qputenv("BRELVANA_STOP_RENAME", QFile::encodeName(targetOf("export text")));
            qputenv("BRELVANA_STOP_BEFORE", "1");
            ui->m_actionSaveTextFile->setEnabled(true);
            ui->m_actionSaveTextFile->trigger();
            childSays();
        }
        prepare("export text");
        const QString userFolder = app->userAdmin->userFolder;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kRole, "hold");
        env.insert(kRoot, testkit::root());
        env.insert(kTarget, home);
        env.insert("LD_PRELOAD", BRELVANA_RENAME_KILL);
        QProcess child;
        auto stop = qScopeGuard([&] {
            if (child.state() != QProcess::NotRunning) {
                ::kill(pid_t(child.processId()), SIGKILL);
                child.waitForFinished();
            }
        });
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {"TestRecordJournal", "liveActIsLeftToItsHolder"});
        QVERIFY(child.waitForStarted(60000));
        QByteArray out;
        QVERIFY2(readUntil(child, "stopped at the rename\n", &out), out.constData());
        mark();
        for (int i = 0; i < 20; ++i)
            QCOMPARE(RecordJournal::settle(*app->userAdmin).said, QStringList());
        QVERIFY(!journalBytes().isEmpty());
        QCOMPARE(entries().filter("Save file: "), QStringList());
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(60000));
        const QStringList said = RecordJournal::settle(*app->userAdmin).said;
        const QString entry = entryOf("export text").arg(home);
        QCOMPARE(said, QStringList{kCut + entry});
        QCOMPARE(journalBytes(), QByteArray());
        Q_UNUSED(userFolder);
    }

    // An entry that neither its day nor the spool takes (another program holds the day's
    // lock and the spool's) stays with its record: the act's process keeps it, a settle
    // meanwhile leaves it, and once the day takes it, it is written once.
    void entryNeitherDayNorSpoolTakesStaysRecorded()
    {
        QVERIFY(plugIn({"A0000001"}));
        const QString day = app->userAdmin->AuditFilePath(kNow.date());
        mark();
        const QByteArray dayBefore = readFile(day);
        testkit::LockHolder holder;
        QString why;
        QVERIFY2(holder.hold({day}, &why), qPrintable(why));
        // The spool's holds wait for this one.
        QVERIFY(QDir().mkpath(SpoolFolder::path()));
        QFile spoolLock(SpoolFolder::path() + "/.hold.lock");
        QVERIFY(spoolLock.open(QIODevice::ReadWrite));
        QCOMPARE(::flock(spoolLock.handle(), LOCK_EX | LOCK_NB), 0);
        ui->m_actionSaveTextFile->setEnabled(true);
        ui->m_actionSaveTextFile->trigger();
        const QString exported = home + "/" + targetOf("export text");
        QVERIFY(QFileInfo::exists(exported));
        QCOMPARE(RecordDoor::waiting(), 1);
        QCOMPARE(readFile(day), dayBefore);
        // A settle meanwhile leaves it to its holder.
        QCOMPARE(RecordJournal::settle(*app->userAdmin).said, QStringList());
        ::flock(spoolLock.handle(), LOCK_UN);
        spoolLock.close();
        QVERIFY2(holder.release(&why), qPrintable(why));
        tick();
        QCOMPARE(RecordDoor::waiting(), 0);
        const QString entry = entryOf("export text").arg(home);
        QCOMPARE(entries().filter(entry), QStringList{entry});
        closeWindow();
        startWindow();
        QCOMPARE(entries().filter(entry), QStringList{entry});
    }

    // The writer makes nothing its reader refuses: an entry of a comment of about a
    // million characters before and after is recorded (in parts, as the trail's), and a
    // kill after the rename is completed with it whole; a record past the bound, or with
    // an offset and size that pass what a number holds, is refused by both.
    void writerKeepsNothingItsReaderRefuses()
    {
        JournalRecord r;
        r.act = QByteArray(16, 'a');
        r.folder = "/f";
        r.who = "admin";
        r.when = kNow.toMSecsSinceEpoch();
        r.message = "Production log: x";
        r.day = "/f/.QuelvoManagerAudit-250603.txt";
        r.entries = {"03/06/25 10:20:30 - User: admin\nProduction log: x\n\n"};
        JournalRecord::File f;
        f.kind = JournalRecord::File::Appended;
        f.path = "/f/log.csv";
        f.offset = std::numeric_limits<qint64>::max() - 10;
        f.size = 100;
        r.files = {f};
        JournalRecord back;
        QVERIFY(!RecordJournal::decode(RecordJournal::encode(r), &back));
        r.files.first().offset = 10;
        QVERIFY(RecordJournal::decode(RecordJournal::encode(r), &back));
        QCOMPARE(back.files.first().offset, qint64(10));
        for (int i = 0; i < RecordJournal::kFileBound; ++i)
            r.files << f;
        QVERIFY(!RecordJournal::fits(r));
        RecordJournal::Locks locks;
        QVERIFY(!RecordJournal::append(r, &locks));

        // An entry that quotes about a million characters before and after: recorded in
        // parts within the spool's bound, written whole, and read back whole by a settle.
        const QString longEntry = "Comment: " + home + "/A.vtd: \"" + QString(1000000, QChar('x')) + "\" --> \""
            + QString(1000000, QChar('y')) + "\"";
        {
            RecordDoor::Act act(longEntry);
            QVERIFY(WrittenFile::save(WrittenFile::Named, home + "/A.vtd", "recording"));
        }
        const QStringList said = entries();
        QVERIFY2(said.size() >= 2 && said.first().startsWith("(part 1 of "), qPrintable(said.value(0).left(200)));
        QVERIFY(said.last().startsWith(QString("(part %1 of %1) ").arg(said.size())));
        // Every letter quoted, and the path once (a temporary name may hold either letter).
        const QString whole = said.join(QString());
        QCOMPARE(whole.count(QChar('x')) + whole.count(QChar('y')), 2000000 + home.count(QChar('x')) + home.count(QChar('y')));
        // Read back whole: nothing more to write of it (the journal, past its bound, was
        // emptied once the act ended).
        QCOMPARE(RecordJournal::settle(*app->userAdmin).said, QStringList());
        QCOMPARE(entries().size(), said.size());
        QCOMPARE(journalBytes(), QByteArray());
    }

    // Intents of record changes the version before left are settled once and removed:
    // done only where the name holds the very file the act placed, otherwise not known;
    // one whose process still holds it stays; one that cannot be read is put aside once.
    void earlierBuildsIntentsAreSettledOnce()
    {
        const QString folder = SpoolFolder::parentPath();
        QVERIFY(QDir().mkpath(SpoolFolder::path()));
        const QString placed = home + "/placed.txt";
        QVERIFY(writeFile(placed, "placed\n"));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(placed).constData(), &st), 0);
        auto intent = [&](const QString& entry, quint64 inode) {
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_15);
            out << quint32(0x52494e31) << app->userAdmin->userFolder << QString("admin")
                << kNow.toMSecsSinceEpoch() << entry << quint32(1);
            out << quint8(1) << placed << quint64(st.st_dev) << inode << qint64(0) << qint64(0) << QByteArray()
                << QByteArray();
            return bytes;
        };
        QVERIFY(writeFile(folder + "/record-intent-1-1-1.dat", intent("Save file: done", st.st_ino)));
        QVERIFY(writeFile(folder + "/record-intent-1-1-2.dat", intent("Save file: other", st.st_ino + 1)));
        QVERIFY(writeFile(folder + "/record-intent-1-1-3.dat", intent("Save file: cut", st.st_ino).left(20)));
        closeWindow();
        startWindow();
        const QStringList said = entries();
        QVERIFY2(said.contains("Save file: done" + kDone), qPrintable(said.join("\n")));
        QVERIFY2(!said.filter("not known whether it was done: " + placed).filter("Save file: other").isEmpty(),
                 qPrintable(said.join("\n")));
        QCOMPARE(said.filter("Record intent of an earlier version that could not be read").size(), 1);
        QCOMPARE(QDir(folder).entryList({"record-intent-*"}, QDir::Files | QDir::Hidden), QStringList());
        closeWindow();
        startWindow();
        for (const QString& text : {QString("Save file: done"), QString("Save file: other"),
                                    QString("Record intent of an earlier version")})
            QCOMPARE(entries().filter(text).size(), 1);
    }
};

BRELVANA_TEST(TestRecordJournal)
#include "tst_recordjournal.moc"
