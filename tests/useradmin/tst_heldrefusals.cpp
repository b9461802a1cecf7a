#include "brelvanatest.h"
#include "auditentry.h"
#include "auditspool.h"
#include "spoolfolder.h"
#include "clock.h"
#include "cuseradmin.h"
#include "heldrefusals.h"
#include "kitusers.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <limits>

namespace {
const QDateTime kNow(QDate(2026, 12, 10), QTime(14, 5, 9));
QString userFolder() { return testkit::home() + "/.QuelvoManagerUA"; }
}  // namespace

// Login refusals held on disk while another party had the counts' lock, as the next
// program to hold it finds them: whatever a damaged hold says, its entry lands in a day
// the trail names, once, or not at all.
class TestHeldRefusals : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Clock::pin(kNow);
        QDir(userFolder()).removeRecursively();
        QDir(SpoolFolder::parentPath()).removeRecursively();
        QVERIFY(testkit::layOutUsers());
    }
    void cleanup() { Clock::unpin(); }

    // A held refusal's time is the hold's word alone: its entry goes into the day of that
    // time only where the entry's header says that very time and the day is one the
    // trail names (this century); else into the day it is written in. A hold whose
    // entry is no whole entry is none. No day file of another name is ever made.
    void aHeldRefusalGoesIntoADayTheTrailNames_data()
    {
        QTest::addColumn<qint64>("time");
        QTest::addColumn<QByteArray>("entry");  // empty: the entry made at the attempt
        QTest::addColumn<QDate>("day");         // where it goes; none: nowhere
        const QDateTime made = kNow.addDays(-1);
        QTest::newRow("the time its entry says") << made.toMSecsSinceEpoch() << QByteArray() << made.date();
        QTest::newRow("a time its entry does not say") << kNow.addSecs(-7200).toMSecsSinceEpoch() << QByteArray()
                                                       << kNow.date();
        QTest::newRow("a time of another century")
            << QDateTime(QDate(2126, 12, 9), QTime(14, 5, 9)).toMSecsSinceEpoch() << QByteArray() << kNow.date();
        QTest::newRow("a time of the century before")
            << QDateTime(QDate(1926, 12, 9), QTime(14, 5, 9)).toMSecsSinceEpoch() << QByteArray() << kNow.date();
        QTest::newRow("a time before the year one") << qint64(-70000000000000) << QByteArray() << kNow.date();
        QTest::newRow("the least time there is") << std::numeric_limits<qint64>::min() << QByteArray() << kNow.date();
        QTest::newRow("the greatest time there is") << std::numeric_limits<qint64>::max() << QByteArray() << kNow.date();
        QTest::newRow("an entry that is two") << made.toMSecsSinceEpoch()
                                             << QByteArray("09/12/26 14:05:09 - User: \nLogin refused during the wait: "
                                                           "jdoe\n\n09/12/26 14:05:10 - User: admin\nLogout\n\n")
                                             << QDate();
        // A message longer than a line of the trail takes is held in its parts, each an entry.
        QTest::newRow("an entry in its parts")
            << made.toMSecsSinceEpoch()
            << AuditEntry::make(made, QString(), "Login refused during the wait: jdoe " + QString(1500000, QChar('x')))
            << made.date();
        QTest::newRow("an entry cut short") << made.toMSecsSinceEpoch()
                                            << QByteArray("09/12/26 14:05:09 - User: \nLogin refused during the wait: jdoe")
                                            << QDate();
    }
    void aHeldRefusalGoesIntoADayTheTrailNames()
    {
        QFETCH(qint64, time);
        QFETCH(QByteArray, entry);
        QFETCH(QDate, day);
        const QDateTime made = kNow.addDays(-1);
        if (entry.isEmpty())
            entry = AuditEntry::make(made, QString(), "Login refused during the wait: jdoe");
        {
            CUserAdmin created;
            const HeldRefusal r{"jdoe", made, entry, time, QString()};
            bool taken = false;
            QVERIFY(created.HeldLoginRefusals().hold(r, &taken));
            QVERIFY(!taken);
        }
        // The next start settles it.
        CUserAdmin store;
        QTRY_VERIFY(store.FlushAudit());
        QVERIFY(store.HeldLoginRefusals().held().isEmpty());
        const QStringList days = QDir(userFolder()).entryList({".QuelvoManagerAudit-*"}, QDir::Files | QDir::Hidden);
        int written = 0;
        for (const QString& name : days) {
            QVERIFY2(QRegularExpression("^\\.QuelvoManagerAudit-\\d{6}\\.txt$").match(name).hasMatch(), qPrintable(name));
            QFile f(userFolder() + "/" + name);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const int here = f.readAll().count("Login refused during the wait: jdoe");
            QCOMPARE(here > 0, day.isValid() && name == store.AuditFilePath(day).section('/', -1));
            written += here;
        }
        QCOMPARE(written, day.isValid() ? 1 : 0);
    }
};

BRELVANA_TEST(TestHeldRefusals)
#include "tst_heldrefusals.moc"
