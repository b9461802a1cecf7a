#include "brelvanatest.h"
#include "clock.h"
#include "cuseradmin.h"
#include "endsignals.h"
#include "programend.h"
#include "stderrcapture.h"
#include "refusedwrites.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryFile>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {
const QDateTime kNow(QDate(2026, 12, 10), QTime(14, 5, 9));

bool writeLock(const QString& path, const QByteArray& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}
}  // namespace

// The end of the program by a signal of the system (a shutdown, the end of the
// desktop session, Ctrl+C, a closed terminal): it ends as a window close does, also
// with a dialog open, and the logout is written.
class TestProgramEnd : public QObject
{
    Q_OBJECT
private slots:
    void init() { Clock::pin(kNow); }
    void cleanup() { Clock::unpin(); }

    void signalEndsTheProgramAsAWindowClose_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("dialogOpen");
        QTest::addColumn<QString>("said");
        for (const bool dialog : {false, true}) {
            const char* where = dialog ? " under a dialog" : "";
            QTest::addRow("SIGTERM%s", where) << int(SIGTERM) << dialog << "SIGTERM (a shutdown";
            QTest::addRow("SIGINT%s", where) << int(SIGINT) << dialog << "SIGINT (Ctrl+C";
            QTest::addRow("SIGHUP%s", where) << int(SIGHUP) << dialog << "SIGHUP (its terminal was closed)";
        }
    }
    void signalEndsTheProgramAsAWindowClose()
    {
        QFETCH(int, signal);
        QFETCH(bool, dialogOpen);
        QFETCH(QString, said);
        StderrCapture err;
        QVERIFY(EndSignals::install());
        CUserAdmin store;
        store.SetLoggedUser(0);
        QVERIFY(store.AddMessageInAuditTrail("Login"));
        bool dialogEnded = false;
        QTimer::singleShot(0, [&] {
            if (!dialogOpen) {
                ::raise(signal);
                return;
            }
            QDialog dialog;
            QTimer::singleShot(0, [signal] { ::raise(signal); });
            dialog.exec();
            dialogEnded = true;
        });
        // The program's main loop: it returns once the signal has been served.
        ProgramEnd::SetMainLoopRuns(true);
        QCOMPARE(QCoreApplication::exec(), 0);
        ProgramEnd::SetMainLoopRuns(false);
        QCOMPARE(dialogEnded, dialogOpen);
        // Why, on stderr; no stray end is claimed beside it.
        ProgramEnd::NoteUnexplained();
        const QString written = err.take();
        QVERIFY2(written.contains("Brelvana Manager: the program ends: it received " + said), qPrintable(written));
        QVERIFY2(!written.contains("stray"), qPrintable(written));
        QCOMPARE(EndSignals::received(), signal);
        // What follows the main loop in main().
        QVERIFY(EndProgram(&store));
        QVERIFY(store.ReadAudit(kNow.date()).endsWith("\nLogout\n\n"));
        QCOMPARE(store.loggedUser, -1);
    }

    // The program itself, stopped by a signal at its first box (the question whether
    // to create the users file, or the login box): it ends normally and says why, once.
    // Also where the users file's lock was left by a program that ended and cannot be
    // removed (a write-protected user folder): the start passes it by, to its box.
    void signalAtTheStartUpBoxEndsTheProgram_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("usersFile");
        QTest::addColumn<bool>("lockLeft");
        QTest::addColumn<QString>("said");
        for (const bool users : {false, true}) {
            const char* box = users ? " at the login box" : " at the users file question";
            QTest::addRow("SIGTERM%s", box) << int(SIGTERM) << users << false << "SIGTERM (a shutdown";
            QTest::addRow("SIGHUP%s", box) << int(SIGHUP) << users << false << "SIGHUP (its terminal was closed)";
        }
        QTest::newRow("SIGTERM at the first box, the users file's lock left in a write-protected folder")
            << int(SIGTERM) << true << true << "SIGTERM (a shutdown";
    }
    void signalAtTheStartUpBoxEndsTheProgram()
    {
        QFETCH(int, signal);
        QFETCH(bool, usersFile);
        QFETCH(bool, lockLeft);
        QFETCH(QString, said);
        QString folder;
        {
            CUserAdmin store;
            folder = store.userFolder;
            QDir(folder).removeRecursively();
        }
        testkit::ReadOnlyFolders readOnly;
        if (usersFile) {
            CUserAdmin store;
            QVERIFY(store.SaveUA(store.usersFilePath));
        }
        if (lockLeft) {
            // A lock of this computer whose program ended, that no one may remove now.
            QVERIFY(writeLock(folder + "/.ua.bin.lock", "999999999\nBrelvanaManager\n"
                                                            + QSysInfo::machineHostName().toUtf8() + "\n"));
            QString why;
            if (!readOnly.protect(folder, &why))
                QSKIP(qPrintable(why));
        }
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.start(testkit::builtProgram("BrelvanaManager"), QStringList());
        QVERIFY(p.waitForStarted(60000));
        // Its main thread waits in a box's event loop (the user folder is made before
        // the first box), however long a busy machine takes to get there.
        const QString wchan = QString("/proc/%1/wchan").arg(p.processId());
        auto waiting = [&] {
            QFile f(wchan);
            return QDir(folder).exists() && f.open(QIODevice::ReadOnly) && f.readAll().contains("poll");
        };
        QTRY_VERIFY_WITH_TIMEOUT(waiting() || p.state() != QProcess::Running, 120000);
        QVERIFY2(p.state() == QProcess::Running, p.readAllStandardError().constData());
        QCOMPARE(::kill(pid_t(p.processId()), signal), 0);
        QVERIFY(p.waitForFinished(60000));
        const QString written = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(p.exitStatus() == QProcess::NormalExit, qPrintable("killed by the signal: " + written));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY2(written.contains("Brelvana Manager: the program ends: it received " + said), qPrintable(written));
        // The box its end closed is no reason of its own.
        QCOMPARE(written.count("the program ends"), 1);
    }

    // Each way the program ends by itself or at the user's word writes why on stderr
    // and ends the main loop with its status; a loop that ends without one is said
    // to have ended so.
    void endSaysWhy_data()
    {
        QTest::addColumn<QString>("why");
        QTest::addColumn<int>("status");
        QTest::newRow("login cancelled") << "the login was cancelled" << 0;
        QTest::newRow("users file unreadable") << "the users file /x/.ua.bin cannot be read (said in a box)" << 1;
        QTest::newRow("window closed") << "the main window was closed (its close box or Quit)" << 0;
        QTest::newRow("a stray quit") << QString() << 0;
    }
    void endSaysWhy()
    {
        QFETCH(QString, why);
        QFETCH(int, status);
        StderrCapture err;
        ProgramEnd::SetMainLoopRuns(true);
        if (why.isEmpty())
            QTimer::singleShot(0, [] { QCoreApplication::quit(); });
        else
            ProgramEnd::Request(why, status);
        QCOMPARE(QCoreApplication::exec(), status);
        ProgramEnd::SetMainLoopRuns(false);
        ProgramEnd::NoteUnexplained();
        const QString written = err.take();
        const QString expected = why.isEmpty() ? QString("its event loop ended without a reason of its own") : why;
        QVERIFY2(written.startsWith("Brelvana Manager: the program ends: " + expected), qPrintable(written));
        QCOMPARE(written.count("the program ends"), 1);
    }

    // Closing the main window ends the program and says why; outside main()'s loop
    // (a test's window) it ends nothing.
    void windowCloseEndsTheProgram_data()
    {
        QTest::addColumn<bool>("mainLoop");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        QTest::newRow("close box or Quit") << true << QString() << 0 << "the main window was closed (its close box or Quit)";
        QTest::newRow("after a restore") << true << "a restore replaced the user folder's files" << 0
                                         << "a restore replaced the user folder's files";
        QTest::newRow("outside the main loop") << false << QString() << 7 << QString();
    }
    void windowCloseEndsTheProgram()
    {
        QFETCH(bool, mainLoop);
        QFETCH(QString, reason);
        QFETCH(int, status);
        QFETCH(QString, said);
        StderrCapture err;
        // As main() sets it up.
        const bool before = QApplication::quitOnLastWindowClosed();
        const auto restore = qScopeGuard([before] { QApplication::setQuitOnLastWindowClosed(before); });
        ProgramEnd::TakeOverQuit(qApp);
        QWidget window;
        ProgramEnd::EndWhenClosed(&window);
        ProgramEnd::SetCloseReason(reason);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, 30000));
        if (mainLoop)
            ProgramEnd::SetMainLoopRuns(true);
        QTimer::singleShot(0, &window, [&window] { window.close(); });
        // Ends the loop with 7 if the close did not end it first.
        QTimer::singleShot(200, [] { QCoreApplication::exit(7); });
        QCOMPARE(QCoreApplication::exec(), status);
        ProgramEnd::SetMainLoopRuns(false);
        ProgramEnd::SetCloseReason(QString());
        const QString written = err.take();
        if (said.isEmpty())
            QVERIFY2(!written.contains("the program ends"), qPrintable(written));
        else
            QVERIFY2(written.contains("Brelvana Manager: the program ends: " + said), qPrintable(written));
    }

    // A box or dialog without a parent closed while no other window shows (the main
    // window is hidden at the login) must not end the program: it ends only when asked.
    void closingALoneWindowEndsNothing()
    {
        const bool before = QApplication::quitOnLastWindowClosed();
        const auto restore = qScopeGuard([before] { QApplication::setQuitOnLastWindowClosed(before); });
        ProgramEnd::TakeOverQuit(qApp);
        QVERIFY(!QApplication::quitOnLastWindowClosed());
        QWidget box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box, 30000));
        QTimer::singleShot(0, &box, [&box] { box.close(); });
        // Ends the loop with 7 if the close did not end it first.
        QTimer::singleShot(200, [] { QCoreApplication::exit(7); });
        QCOMPARE(QCoreApplication::exec(), 7);
    }
};

BRELVANA_TEST(TestProgramEnd)
#include "tst_programend.moc"
