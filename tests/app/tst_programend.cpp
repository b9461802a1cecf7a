#include "brelvanatest.h"
#include "clock.h"
#include "cuseradmin.h"
#include "endsignals.h"
#include "programend.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <csignal>

namespace {
const QDateTime kNow(QDate(2026, 12, 10), QTime(14, 5, 9));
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
        for (const bool dialog : {false, true}) {
            const char* where = dialog ? " under a dialog" : "";
            QTest::addRow("SIGTERM%s", where) << int(SIGTERM) << dialog;
            QTest::addRow("SIGINT%s", where) << int(SIGINT) << dialog;
            QTest::addRow("SIGHUP%s", where) << int(SIGHUP) << dialog;
        }
    }
    void signalEndsTheProgramAsAWindowClose()
    {
        QFETCH(int, signal);
        QFETCH(bool, dialogOpen);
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
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(dialogEnded, dialogOpen);
        // What follows the main loop in main().
        QVERIFY(EndProgram(&store));
        QVERIFY(store.ReadAudit(kNow.date()).endsWith("\nLogout\n\n"));
        QCOMPARE(store.loggedUser, -1);
    }
};

BRELVANA_TEST(TestProgramEnd)
#include "tst_programend.moc"
