#include "brelvanatest.h"
#include "waitrounds.h"

// The rounds of a wait for another party: past the deadline only a round granted by
// again() runs, and only a few are granted, so that a party that keeps putting something
// in the way cannot hold the wait.
class TestWaitRounds : public QObject
{
    Q_OBJECT
private slots:
    void againIsGrantedAFewTimesPastTheDeadline()
    {
        WaitRounds rounds(0, 1, 1);
        QVERIFY(rounds.next());  // the first round always runs
        QVERIFY(!rounds.next());  // then the deadline has passed
        int granted = 0;
        for (int i = 0; i < 1000; ++i) {
            rounds.again();
            if (!rounds.next())
                break;
            ++granted;
        }
        QVERIFY2(granted >= 1 && granted <= 16, qPrintable(QString::number(granted)));
        // A grant serves one round: the next one without it ends the wait.
        QVERIFY(!rounds.next());
    }
};

BRELVANA_TEST(TestWaitRounds)
#include "tst_waitrounds.moc"
