#include "alarmmachine.h"
#include "brelvanatest.h"

#include <cstring>

Q_DECLARE_METATYPE(QVector<qint16>)

// The alarm machine's extremes and average leave a sensor's error marks (-300.00 C and
// below) out, in the part of a series it takes sixteen values at a time as in the rest.
class TestAlarmMachine : public QObject
{
    Q_OBJECT
private slots:
    void errorMarksStayOutOfTheFigures_data()
    {
        QTest::addColumn<QVector<qint16>>("values");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("avg");
        const qint16 mark = -32768;  // a word 0x8000
        QVector<qint16> head(20, 2000);
        head[0] = 2100;
        head[3] = mark;
        head[9] = -30000;
        head[19] = 1900;
        // 2100 + 16 x 2000 + 1900 over the 18 values that are no error: 2000.
        QTest::newRow("marks among the first sixteen") << head << 2100 << 1900 << 2000;
        QTest::newRow("marks past the first sixteen") << QVector<qint16>{2000, 2002, mark, 2004, -30001} << 2004 << 2000 << 2002;
        // Nothing but marks: the figures keep their start values.
        QTest::newRow("every value a mark") << QVector<qint16>{mark, -30000, mark} << -32768 << 32767 << 1234;
        QVector<qint16> marks(20, mark);
        marks[5] = -30000;
        marks[17] = -30000;
        QTest::newRow("every value a mark, sixteen and more") << marks << -32768 << 32767 << 1234;
    }
    void errorMarksStayOutOfTheFigures()
    {
        QFETCH(QVector<qint16>, values);
        QFETCH(int, max);
        QFETCH(int, min);
        QFETCH(int, avg);
        channelStruct c;
        std::memset(&c, 0, sizeof c);
        // Start values no value of the series is past, so that a mark taken in would show.
        c.max = qint16(-32768);
        c.min = qint16(32767);
        c.avg = qint16(1234);
        AlarmMachine::evaluate(c, values, false);
        QCOMPARE(int(c.max), max);
        QCOMPARE(int(c.min), min);
        QCOMPARE(int(c.avg), avg);
    }
};

BRELVANA_TEST(TestAlarmMachine)
#include "tst_alarmmachine.moc"
