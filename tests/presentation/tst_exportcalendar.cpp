// The export's date, time and elapsed columns read as the calendar reads them, across
// leap days, year and century ends, instants before 1970 and offsets that move the day.
#include "brelvanatest.h"
#include "cfile.h"
#include "tablefixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
// Elapsed time goes to the export as a date counted from this midnight, so its time of day is what
// remains below a whole day; UTC keeps any change of offset out of the sum.
const QDateTime kElapsedOrigin(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);

// The fields are wall-clock values at offset, in seconds east of UTC, so they do not depend on the
// machine's zone: 06:07:08 at -18000 is the instant 11:07:08 UTC.
QDateTime at(int y, int m, int d, int h, int min, int s, int offset)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::OffsetFromUTC, offset);
}
}  // namespace

// Each data row becomes a one-row export written to a temporary file, which is read back and split
// at its tabs. Qt's own formatting of the same QDateTime gives the expected date and time.
class TestExportCalendar : public QObject
{
    Q_OBJECT
private slots:
    void columnsReadAsTheCalendar_data()
    {
        QTest::addColumn<QDateTime>("dateTime");
        QTest::addColumn<qint64>("elapsedSeconds");
        QTest::newRow("leap day") << at(2024, 2, 29, 23, 59, 59, 0) << qint64(0);
        QTest::newRow("day after a leap day") << at(2024, 3, 1, 0, 0, 0, 3600) << qint64(59);
        // One second short of a day must read "000 23:59:59"; the next row's 86400 turns over to
        // "001 00:00:00".
        QTest::newRow("century without a leap day") << at(1900, 3, 1, 12, 0, 0, 0) << qint64(86399);
        QTest::newRow("century with a leap day") << at(2000, 2, 29, 6, 7, 8, -18000) << qint64(86400);
        QTest::newRow("second before the epoch")
            << QDateTime::fromMSecsSinceEpoch(-1000, Qt::UTC) << qint64(365 * 86400);
        // One millisecond before 1970 still reads 31/12/1969 23:59:59; cutting the milliseconds
        // toward zero would give 01/01/1970 00:00:00.
        QTest::newRow("millisecond before the epoch")
            << QDateTime::fromMSecsSinceEpoch(-1, Qt::OffsetFromUTC, 0) << qint64(366 * 86400);
        // 400 days and 3661 seconds read "400 01:01:01".
        QTest::newRow("long before the epoch") << at(1601, 1, 1, 0, 0, 1, 0) << qint64(400 * 86400 + 3661);
        QTest::newRow("offset moves the day forward")
            << QDateTime::fromMSecsSinceEpoch(Q_INT64_C(1703980800000), Qt::OffsetFromUTC, 14 * 3600) << qint64(1);
        // Midnight UTC on 01/01/2024 is noon on 31/12/2023 twelve hours behind, so day, month and
        // year all differ from the UTC date.
        QTest::newRow("offset moves the day back")
            << QDateTime::fromMSecsSinceEpoch(Q_INT64_C(1704067200000), Qt::OffsetFromUTC, -12 * 3600) << qint64(2);
        QTest::newRow("first year") << at(1, 1, 1, 0, 0, 0, 0) << qint64(0);
        QTest::newRow("last year") << at(9999, 12, 31, 23, 59, 59, 0) << qint64(0);
        QTest::newRow("local time") << QDateTime(QDate(2023, 7, 15), QTime(13, 14, 15), Qt::LocalTime) << qint64(7);
        QTest::newRow("universal time") << QDateTime(QDate(2023, 12, 31), QTime(23, 0), Qt::UTC) << qint64(8);
    }

    void columnsReadAsTheCalendar()
    {
        QFETCH(QDateTime, dateTime);
        QFETCH(qint64, elapsedSeconds);
        QVERIFY(dateTime.isValid());
        TableFixture f;
        tableListMultiStruct row;
        row.dateTime = dateTime;
        row.elapsed = kElapsedOrigin.addSecs(elapsedSeconds);
        row.texts << QStringLiteral("21.00");
        QList<tableListMultiStruct> rows{row};
        QList<int> selection{0};
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("calendar.txt"));
        QVERIFY(f.app.file->SaveLoggerTxtFile(path, &selection, &rows, nullptr, 0, 0));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QByteArray line;
        // The sample's line is known by its row number, 1, and a tab; trimming drops the line
        // ending from its last field.
        for (const QByteArray& l : lines)
            if (l.startsWith("1\t"))
                line = l.trimmed();
        const QList<QByteArray> fields = line.split('\t');
        // With no such line the split gives a single empty field, so this stops the test before
        // the fields are indexed.
        QVERIFY2(fields.size() >= 5, line.constData());
        // Whole days since the first sample, counted on past a year.
        const QString elapsed = QStringLiteral("%1 %2")
                                    .arg(elapsedSeconds / 86400, 3, 10, QLatin1Char('0'))
                                    .arg(row.elapsed.time().toString(QStringLiteral("hh:mm:ss")));
        QCOMPARE(QString::fromLatin1(fields.at(1)), elapsed);
        QCOMPARE(QString::fromLatin1(fields.at(2)), dateTime.toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(QString::fromLatin1(fields.at(3)), dateTime.toString(QStringLiteral("hh:mm:ss")));
        QCOMPARE(fields.at(4), QByteArray("21.00"));
    }
};
BRELVANA_TEST(TestExportCalendar)
#include "tst_exportcalendar.moc"
