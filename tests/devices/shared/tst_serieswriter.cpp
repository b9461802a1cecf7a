#include "brelvanatest.h"
#include "serieswriter.h"

namespace {
double valueAt(int i)
{
    return 1000.25 + i * 0.5;
}
}  // namespace

// A series written one value at a time, a block's room at a time, or both mixed, is
// the values in order, whatever its length against the block.
class TestSeriesWriter : public QObject
{
    Q_OBJECT
private slots:
    void valuesInOrder_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("way");  // 0 one at a time, 1 rooms, 2 a few alone then rooms
        const int size = SeriesWriter::Size;
        const struct
        {
            const char* name;
            int count;
        } lengths[] = {{"none", 0},
                       {"one", 1},
                       {"a block less one", size - 1},
                       {"a block", size},
                       {"a block and one", size + 1},
                       {"two blocks", 2 * size},
                       {"three blocks and a part", 3 * size + 37}};
        const char* ways[] = {"one at a time", "by rooms", "mixed"};
        for (const auto& l : lengths)
            for (int way = 0; way < 3; ++way)
                QTest::addRow("%s, %s", l.name, ways[way]) << l.count << way;
    }
    void valuesInOrder()
    {
        QFETCH(int, count);
        QFETCH(int, way);
        SeriesWriter writer(count);
        int i = 0;
        if (way != 1) {
            const int alone = way == 0 ? count : qMin(count, 3);
            for (; i < alone; ++i)
                writer.add(valueAt(i));
        }
        bool first = true;
        while (i < count) {
            // Up to the end of the block: less after values added alone.
            const int room = first && way == 2 ? SeriesWriter::Size - i : SeriesWriter::Size;
            const int n = qMin(count - i, room);
            QList<double>::iterator out = writer.room();
            for (int k = 0; k < n; ++k)
                out[k] = valueAt(i + k);
            writer.commit(n);
            i += n;
            first = false;
        }
        QList<double> expected;
        for (int k = 0; k < count; ++k)
            expected << valueAt(k);
        const QList<double> series = writer.take();
        QCOMPARE(series.size(), count);
        QCOMPARE(series, expected);
    }
};
BRELVANA_TEST(TestSeriesWriter)
#include "tst_serieswriter.moc"
