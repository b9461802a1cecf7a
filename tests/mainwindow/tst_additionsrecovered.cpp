// What a person adds is on disk as soon as it is typed: where no file takes it, a recovery
// copy in the account's private local folder keeps it, so that the loss of the display or
// a kill loses nothing and the next start puts it in a file, says so and records it. Close
// and Close All take the edit in progress and ask before they drop, a Shift-click where
// nothing would keep a note adds none, a download takes neither the view nor the edit
// from a person typing, and a logger downloaded again shows the notes saved of its trip.
#include "additionsfixture.h"
#include "boxvolume.h"
#include "framedscreen.h"
#include "messageboxdriver.h"
#include "recoverycopy.h"
#include "stderrcapture.h"

#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include <csignal>

namespace {
// Set for the child that plays the run of the program a row cuts short.
const char kChildVariable[] = "BRELVANA_RECOVERY_CHILD";
// Set where the machine has no X server to kill: the child plays Qt's answer to the loss.
const char kSimulatedVariable[] = "BRELVANA_RECOVERY_SIMULATED_DISPLAY";

// The copies this folder holds (the account's private local folder).
QStringList copiesLeft()
{
    return QDir(RecoveryCopy::folder()).entryList({"recovery-*.copy"}, QDir::Files | QDir::Hidden);
}
}  // namespace

class TestAdditionsRecovered : public QObject, protected AdditionsFixture
{
    Q_OBJECT

    // The recordings' folder both the run cut short and the next start use.
    QString sharedHome() const { return testkit::root() + "/records"; }
    QString readyFile() const { return testkit::root() + "/child-ready"; }

    // The whole trail of today, whoever wrote it.
    QString trail() const { return app->userAdmin->ReadAudit(Clock::now().date()); }

    // The run the row cuts: what was left behind, then the end.
    void playTheRunCutShort(const QString& way, const QString& what)
    {
        closeAdditionsWindow();
        openAdditionsWindow(sharedHome());
        QVERIFY(leave(what));
        // What is typed is on disk before anything ends the program.
        QCOMPARE(copiesLeft().size(), 1);
        QFile ready(readyFile());
        QVERIFY(ready.open(QIODevice::WriteOnly));
        ready.close();
        if (way == "SIGKILL") {
            ::raise(SIGKILL);
            return;
        }
        // As main() runs it; Qt ends the process once the display is gone.
        ProgramEnd::TakeOverQuit(qApp);
        ProgramEnd::EndWhenClosed(window);
        ProgramEnd::WatchDisplay([this] { window->EndOfProgram(); });
        ProgramEnd::SetMainLoopRuns(true);
        if (qEnvironmentVariableIsSet(kSimulatedVariable)) {
            // No X server to kill on this machine: what Qt's xcb platform does when the
            // connection breaks, through the same handler.
            QTimer::singleShot(0, [] {
                qWarning("The X11 connection broke (error 1). Did the X11 server die?");
                ::exit(1);
            });
        }
        QCoreApplication::exec();
        QFAIL("the event loop returned while the display was there");
    }

    // Runs this row in a child of its own that shares the test's folder; what it wrote
    // on stderr, and how it ended.
    bool runCutShort(const QString& way, QString* output, int* status, QProcess::ExitStatus* exit)
    {
        QFile::remove(readyFile());
        std::unique_ptr<testkit::FramedScreen> screen;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(testkit::kSharedRootVariable, testkit::root());
        env.insert(kChildVariable, "1");
        if (way == "display lost" && QStandardPaths::findExecutable("Xvfb").isEmpty()) {
            env.insert(kSimulatedVariable, "1");
        } else if (way == "display lost") {
            screen = std::make_unique<testkit::FramedScreen>(QSize(1280, 800));
            QString why;
            if (!screen->start(&why)) {
                qWarning("%s", qPrintable(why));
                return false;
            }
            env.insert("DISPLAY", screen->display());
            env.insert("BRELVANA_TEST_PLATFORM", "xcb");
        }
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {"TestAdditionsRecovered", QString("endOutsideTheLoopKeepsWhatWasAdded:") + QTest::currentDataTag()});
        if (!child.waitForStarted(120000))
            return false;
        // The child has left it all behind: then the display goes, or the child kills itself.
        QDeadlineTimer deadline(600000);
        while (!QFile::exists(readyFile()) && child.state() == QProcess::Running && !deadline.hasExpired())
            child.waitForFinished(100);
        if (screen && QFile::exists(readyFile()) && !screen->killServer())
            return false;
        child.waitForFinished(600000);
        *output = QString::fromLocal8Bit(child.readAll());
        *status = child.exitCode();
        *exit = child.exitStatus();
        return QFile::exists(readyFile());
    }

    // What the next start says of a recovery copy it put in a file.
    QString recoveredSaid(const QString& what) const
    {
        if (what == "comment typed")
            return "A recovery copy kept the comment typed for " + kSerial + " in the session of admin (";
        return "A recovery copy kept the annotations added to " + kSerial + " in the session of admin (";
    }
    QString recoveredEntry(const QString& what) const
    {
        if (what == "comment typed")
            return "Comment recovered: " + vtd() + ": \"\" --> \"Checked by QA\" (kept ";
        return "Annotations recovered: " + vtd() + ": added \"" + (what == "annotation in no file" ? "Door open" : "Door op") +
               "\" (kept ";
    }


private slots:
    void init() { openAdditionsWindow(); }
    void cleanup() { closeAdditionsWindow(); }

    // The program ends where its end cannot run after the event loop: the display's
    // connection is lost (a real X server killed under the program, which Qt answers by
    // ending the process from its event loop), or the process is killed. What was left
    // behind (a note in no file, a note being typed, a comment typed) is in a file after
    // the next start, which says so, with its entry.
    void endOutsideTheLoopKeepsWhatWasAdded_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("what");
        for (const char* way : {"display lost", "SIGKILL"})
            for (const char* what : {"annotation in no file", "annotation being typed", "comment typed"})
                QTest::addRow("%s, %s", way, what) << way << what;
    }
    void endOutsideTheLoopKeepsWhatWasAdded()
    {
        QFETCH(QString, way);
        QFETCH(QString, what);
        if (qEnvironmentVariableIsSet(kChildVariable)) {
            playTheRunCutShort(way, what);
            return;
        }
        closeAdditionsWindow();
        QDir(sharedHome()).removeRecursively();
        QString output;
        int status = 0;
        QProcess::ExitStatus exit = QProcess::NormalExit;
        QVERIFY2(runCutShort(way, &output, &status, &exit), qPrintable(output));
        openAdditionsWindow(sharedHome());
        if (way == "SIGKILL") {
            QCOMPARE(exit, QProcess::CrashExit);
            // The start found the copy, put the text where the logout would have, and said so.
            QVERIFY2(keptInFile(what), qPrintable(vtd()));
            QVERIFY2(message().contains(recoveredSaid(what)) && message().endsWith(vtd() + " now."),
                     qPrintable(message()));
            QVERIFY2(trail().contains(recoveredEntry(what)), qPrintable(trail()));
        } else {
            // Qt ends the program with status 1; the end ran before, as at any other end.
            QVERIFY2(exit == QProcess::NormalExit && status == 1, qPrintable(output));
            QVERIFY2(output.contains("The X11 connection broke"), qPrintable(output));
            QVERIFY2(output.contains("Brelvana Manager: the program ends: the connection to its display was lost"),
                     qPrintable(output));
            QVERIFY2(output.contains("Brelvana Manager: " + keptSaid(what)), qPrintable(output));
            QVERIFY(keptInFile(what));
            const QString entries = trail();
            QVERIFY2(entries.contains(keptEntry(what)), qPrintable(entries));
            QVERIFY2(entries.indexOf(keptEntry(what)) < entries.lastIndexOf("\nLogout\n"), qPrintable(entries));
            // Nobody saw it said: the next start says it.
            QVERIFY2(message().contains("it could show nobody what it did: " + keptSaid(what)), qPrintable(message()));
        }
        // Nothing is left to find again.
        QCOMPARE(copiesLeft(), QStringList());
        QVERIFY2(!trail().contains("TEXT"), qPrintable(trail()));
    }

    // The copy is there while no file holds what was added, and goes once one does.
    void copyStandsUntilAFileHoldsIt()
    {
        app->setting.automtion = 0;
        QVERIFY(plugIn(6));
        QVERIFY(typeAnnotation("Door"));
        QCOMPARE(copiesLeft().size(), 1);
        QTest::keyClick(window, Qt::Key_Return);
        window->Timer();
        QCOMPARE(message(), "The annotations of " + kSerial +
                                " are in no file until the recording is saved: a recovery copy keeps them meanwhile.");
        QCOMPARE(copiesLeft().size(), 1);
        const QString copy = RecoveryCopy::folder() + "/" + copiesLeft().first();
        QVERIFY2(audit().contains("Annotations kept in a recovery copy: " + copy + ": " + kSerial + ": added \"Door\""),
                 qPrintable(audit()));
        ui->m_actionSave->trigger();
        QCOMPARE(annotationsIn(vtd()), QStringList{"Door"});
        QCOMPARE(copiesLeft(), QStringList());
    }

    // Close this file and Close All take the edit in progress as every way out does: what
    // can go into a file goes there, and what cannot is asked about; a drop the person
    // chose is on the record.
    void closeTakesTheEditInProgress_data()
    {
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("asked");
        for (const char* close : {"Close this file", "Close All"}) {
            QTest::addRow("%s, note being typed on a logger never saved", close) << close << "annotation being typed" << true;
            QTest::addRow("%s, note being typed on an opened file", close) << close << "annotation being typed, opened"
                                                                            << false;
            QTest::addRow("%s, comment typed", close) << close << "comment typed" << false;
            QTest::addRow("%s, ended note in no file", close) << close << "annotation in no file" << true;
        }
    }
    void closeTakesTheEditInProgress()
    {
        QFETCH(QString, close);
        QFETCH(QString, what);
        QFETCH(bool, asked);
        QVERIFY(leave(what));
        MessageBoxDriver boxes(QMessageBox::Cancel);
        QAction* action = close == "Close All" ? ui->m_actionCloseAllFiles : ui->m_actionCloseCurrentFile;
        action->trigger();
        const QString text = what.contains("annotation in no file") ? "Door open" : "Door op";
        if (!asked) {
            QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));
            QVERIFY(app->loggerList.isEmpty());
            QVERIFY(keptInFile(what));
            QVERIFY2(audit().contains(keptEntry(what)), qPrintable(audit()));
            if (what == "comment typed")
                QCOMPARE(message(), keptSaid(what));
            QCOMPARE(copiesLeft(), QStringList());
            return;
        }
        const QString question = close == "Close All"
                                     ? "The annotations added to " + kSerial +
                                           " are in no file: closing all recordings drops them. Close them anyway?"
                                     : "The annotations added to " + kSerial +
                                           " are in no file: closing the recording drops them. Close it anyway?";
        QCOMPARE(boxes.texts, QStringList{question});
        // Kept open: the note was taken from the edit and stays with the recording and its copy.
        QCOMPARE(app->loggerList.size(), 1);
        QVERIFY(!window->AnnotationEditing());
        QCOMPARE(app->loggerList.at(0).m_v7LcdMu->annotationText, QStringList{text});
        QCOMPARE(copiesLeft().size(), 1);
        QVERIFY(!audit().contains("Annotations dropped"));
        boxes.setAnswer(QMessageBox::Yes);
        action->trigger();
        QCOMPARE(boxes.texts, QStringList({question, question}));
        QVERIFY(app->loggerList.isEmpty());
        QVERIFY2(audit().contains("Annotations dropped: " + kSerial + "\n"), qPrintable(audit()));
        QCOMPARE(copiesLeft(), QStringList());
    }

    // A comment typed where no file can take it is not dropped unasked by a close.
    void closeAsksBeforeItDropsACommentTyped()
    {
        QVERIFY(plugIn(6));
        QVERIFY(unplug());
        // A recording of the logger's own volume file: no file of the computer takes its comment.
        window->LoadFile({LoggerVolume::layOut(testkit::volumes(), params(6))});
        QCOMPARE(app->loggerList.size(), 1);
        app->currentLogger = 0;
        app->selectedLoggers = {0};
        window->Timer();
        window->AddEditText2Graph();
        QTest::keyClicks(ui->m_lineEditAddEditText2Graph, "Checked");
        MessageBoxDriver boxes(QMessageBox::Cancel);
        ui->m_actionCloseCurrentFile->trigger();
        const QString question = "The comment typed for " + kSerial + " can be kept in no file: closing drops it. Close anyway?";
        QCOMPARE(boxes.texts, QStringList{question});
        QCOMPARE(app->loggerList.size(), 1);
        QCOMPARE(ui->m_lineEditAddEditText2Graph->text(), QString("Checked"));
        boxes.setAnswer(QMessageBox::Yes);
        ui->m_actionCloseCurrentFile->trigger();
        QVERIFY(app->loggerList.isEmpty());
        QVERIFY2(audit().contains("Comment dropped: " + kSerial), qPrintable(audit()));
    }

    // A Shift-click where the recording shown cannot keep a note says why in the status
    // bar and draws nothing.
    void shiftClickWhereNothingKeepsANoteAddsNone_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("said");
        QTest::newRow("single-sensor LCD") << "v7Lcd"
                                           << "The recording of SV7LCD cannot keep annotations (only multi-sensor LCD "
                                              "recordings keep them): nothing was added.";
        QTest::newRow("multi-use") << "v7MuH"
                                   << "The recording of SV7MU cannot keep annotations (only multi-sensor LCD recordings "
                                      "keep them): nothing was added.";
        QTest::newRow("box") << "box"
                             << "The recording of UG000123 cannot keep annotations (only multi-sensor LCD recordings "
                                "keep them): nothing was added.";
        QTest::newRow("two recordings") << "two"
                                        << "A graph of several recordings keeps no annotations: nothing was added. Show "
                                           "one recording alone to annotate it.";
        QTest::newRow("an account without the save right")
            << "no right"
            << "Refused: the rights of your account do not allow saving, and an annotation is kept only in the "
               "recording's file: nothing was added.";
    }
    void shiftClickWhereNothingKeepsANoteAddsNone()
    {
        QFETCH(QString, where);
        QFETCH(QString, said);
        if (where == "box") {
            BoxVolume::Params p = sampleBox("UG000123");
            QVERIFY(!BoxVolume::layOut(testkit::volumes(), p).isEmpty());
            QVERIFY(tickUntil([this] { return app->loggerList.size() == 1; }));
        } else if (where.startsWith("v7")) {
            LoggerVolume::Params p;
            p.label = where.endsWith('H') ? where.chopped(1) : where;
            p.model = where;
            p.serial = "S" + p.label.toUpper().left(7);
            p.temperatures = {20.5, 21.0, 21.5, 22.0};
            if (where.endsWith('H'))
                p.humidities = {40, 41, 42, 43};
            if (LoggerVolume::isMultiUse(where))
                p.hardware = 5;
            QVERIFY(!LoggerVolume::layOut(testkit::volumes(), p).isEmpty());
            QVERIFY(tickUntil([this] { return app->loggerList.size() == 1; }));
        } else {
            QVERIFY(plugIn(6));
        }
        app->currentLogger = 0;
        app->selectedLoggers = {0};
        if (where == "two") {
            QVERIFY(plugInAnother());
            window->Timer();
            app->currentLogger = 0;
            app->selectedLoggers = {0, 1};
        } else if (where == "no right") {
            QVERIFY(takeSaveRight());
        }
        window->RefreshPlot(&app->selectedLoggers, true);
        window->Timer();
        QVERIFY(window->Plot());
        const int before = audit().size();
        click(middle(), Qt::ShiftModifier);
        QCOMPARE(message(), said);
        QVERIFY(window->Plot()->annotations.isEmpty());
        QVERIFY(!window->AnnotationEditing());
        // The keys typed next draw nothing either.
        QTest::keyClicks(window, "Door");
        QTest::keyClick(window, Qt::Key_Return);
        window->Timer();
        QVERIFY(window->Plot()->annotations.isEmpty());
        QCOMPARE(copiesLeft(), QStringList());
        const QString entries = audit().mid(before);
        QCOMPARE(entries.contains("Annotation refused"), where == "no right");
    }

    // A download that finishes while the person types joins the list and says so; the view
    // and the edit stay, and the recording is shown once the typing has ended.
    void downloadDuringTypingKeepsTheEdit_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("note being typed") << "annotation";
        QTest::newRow("comment typed") << "comment";
    }
    void downloadDuringTypingKeepsTheEdit()
    {
        QFETCH(QString, what);
        app->setting.automtion = 0x02;
        QVERIFY(plugIn(6));
        QLineEdit* field = ui->m_lineEditAddEditText2Graph;
        if (what == "annotation") {
            QVERIFY(typeAnnotation("Door op"));
        } else {
            QVERIFY(unplug());
            QVERIFY(open(vtd()));
            window->Timer();
            window->AddEditText2Graph();
            QTest::keyClicks(field, "Checked by");
        }
        const QByteArray before = bytesOf(vtd());
        const int other = app->loggerList.size();
        QVERIFY(!layOutSampleLogger("E7770002", "v7MuH", "v7Mu").isEmpty());
        QVERIFY(tickUntil([this, other] { return app->loggerList.size() == other + 1; }));
        window->Timer();
        QCOMPARE(message(), QString("The recording of E7770002 was downloaded and added to the list: it is shown once you "
                                    "have ended what you are typing."));
        QCOMPARE(ui->m_treeWidgetLogger->topLevelItemCount(), other + 1);
        // Nothing was written of the half-typed text; the view and the keys stay.
        QCOMPARE(bytesOf(vtd()), before);
        QCOMPARE(app->loggerList.at(app->currentLogger).strSerial, kSerial);
        QWidget* keys = window->focusWidget();
        if (what == "annotation") {
            QVERIFY(window->AnnotationEditing());
            QCOMPARE(shownAnnotations(), QStringList{"Door op|"});
            QTest::keyClicks(keys, "en");
            QTest::keyClick(keys, Qt::Key_Return);
            window->Timer();
            QCOMPARE(annotationsIn(vtd()), QStringList{"Door open"});
        } else {
            QVERIFY(field->isVisible());
            QCOMPARE(keys, static_cast<QWidget*>(field));
            QTest::keyClicks(keys, " QA");
            QTest::mouseClick(ui->m_pushButtonAddEditText2Graph, Qt::LeftButton);
            QCOMPARE(commentIn(vtd()), QString("Checked by QA"));
        }
        // The typing over, the download is shown as a download is.
        window->Timer();
        QCOMPARE(app->loggerList.at(app->currentLogger).strSerial, QString("E7770002"));
    }

    // A logger downloaded again after its note was saved shows the note, and a close finds
    // nothing to ask about.
    void downloadedAgainShowsTheSavedNote_data()
    {
        QTest::addColumn<int>("automation");
        QTest::newRow("automatic save off") << 0;
        QTest::newRow("automatic save on") << 0x02;
    }
    void downloadedAgainShowsTheSavedNote()
    {
        QFETCH(int, automation);
        const QString folder = homeFolder;
        app->setting.automtion = 0;
        QVERIFY(plugIn(6));
        QVERIFY(annotate("Door open"));
        {
            MessageBoxDriver boxes;
            endProgram("Quit");
        }
        QCOMPARE(annotationsIn(vtd()), QStringList{"Door open"});
        // The next start, the same logger plugged in again.
        closeWindow();
        openQuietWindow();
        app->setting.HomePath = folder;
        app->setting.subFolder = 0;
        app->setting.GMT = 0x52;
        app->setting.timeZone = "UTC";
        app->setting.automtion = quint16(automation);
        window->resize(1200, 900);
        window->show();
        ui->m_tabWidget->setCurrentWidget(ui->m_graph);
        QVERIFY(plugIn(6));
        QVERIFY(showAlone());
        QCOMPARE(shownAnnotations(), QStringList{"Door open"});
        if (automation == 0)
            QCOMPARE(message(), "What was added to " + kSerial + " earlier is shown again: " + kStem + ".vtd holds it.");
        QCOMPARE(annotationsIn(vtd()), QStringList{"Door open"});
        MessageBoxDriver boxes(QMessageBox::Cancel);
        ui->m_actionCloseCurrentFile->trigger();
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));
        QVERIFY(app->loggerList.isEmpty());
    }
};

BRELVANA_TEST(TestAdditionsRecovered)
#include "tst_additionsrecovered.moc"
