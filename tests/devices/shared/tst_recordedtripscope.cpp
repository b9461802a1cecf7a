#include "brelvanatest.h"
#include "ckpod.h"
#include "cv7lcd.h"
#include "cv7mu.h"
#include "loggertype.h"
#include "recordedtrip.h"

// The recorded header beside the driver's image: kept once, read by whatever shows the
// trip, put in the driver's place only while a trip is read or evaluated.
class TestRecordedTripScope : public QObject
{
    Q_OBJECT

    Cv7Lcd* lcd = nullptr;
    loggerStruct rec;

    quint32 interval() const { return lcd->image.interval; }

private slots:
    void init()
    {
        lcd = new Cv7Lcd;
        rec = loggerStruct();
        rec.loggerType = LoggerTypeV7Lcd;
        rec.m_v7Lcd = lcd;
        lcd->image.interval = 1800u;
        lcd->image.nbRec = quint16(48);
    }
    void cleanup() { delete lcd; }

    // Kept once read; the edits of the image after that are not the header.
    void keptHeaderIsNotTheEdits()
    {
        QVERIFY(rec.recordedHeader.isEmpty());
        // Nothing recorded: the image is all there is.
        QCOMPARE(RecordedTrip::headerAs(rec, lcd->image).interval, quint32(1800));
        RecordedTrip::keep(&rec);
        lcd->image.interval = 86400u;
        QCOMPARE(RecordedTrip::header(rec).size(), int(sizeof lcd->image));
        QCOMPARE(quint32(RecordedTrip::headerAs(rec, lcd->image).interval), 1800u);
        QCOMPARE(interval(), 86400u);
    }

    // Inside, the driver holds the header; what the evaluation changes stays in the
    // header, and the edits come back whole.
    void evaluationChangesTheHeaderOnly()
    {
        RecordedTrip::keep(&rec);
        lcd->image.interval = 86400u;
        {
            const RecordedTrip recorded(&rec);
            QCOMPARE(interval(), 1800u);
            lcd->image.nbRec = quint16(40);
            {
                // An enclosing hold keeps the driver: nothing is swapped twice.
                const RecordedTrip inner(&rec);
                QCOMPARE(interval(), 1800u);
                lcd->image.nbRec = quint16(41);
            }
            QCOMPARE(quint16(lcd->image.nbRec), quint16(41));
        }
        QCOMPARE(interval(), 86400u);
        QCOMPARE(quint16(lcd->image.nbRec), quint16(48));
        QCOMPARE(quint16(RecordedTrip::headerAs(rec, lcd->image).nbRec), quint16(41));
    }

    // The same recording twice in a list (a channel child) is held once.
    void listHoldsEachDriverOnce()
    {
        RecordedTrip::keep(&rec);
        lcd->image.interval = 86400u;
        Cv7Mu mu;
        loggerStruct other;
        other.loggerType = LoggerTypeV7Mu;
        other.m_v7Mu = &mu;
        mu.image.interval = 60u;
        RecordedTrip::keep(&other);
        mu.image.interval = 120u;
        {
            const RecordedTrip recorded(QList<loggerStruct*>{&rec, &other, &rec, nullptr});
            QCOMPARE(interval(), 1800u);
            QCOMPARE(quint32(mu.image.interval), 60u);
        }
        QCOMPARE(interval(), 86400u);
        QCOMPARE(quint32(mu.image.interval), 120u);
        QCOMPARE(quint32(RecordedTrip::headerAs(rec, lcd->image).interval), 1800u);
    }

    // A recording made here, or one whose header does not fit its driver, is left alone.
    void nothingRecordedNothingHeld_data()
    {
        QTest::addColumn<int>("headerSize");
        QTest::newRow("made here") << 0;
        QTest::newRow("header of another size") << 100;
    }
    void nothingRecordedNothingHeld()
    {
        QFETCH(int, headerSize);
        rec.recordedHeader = QByteArray(headerSize, '\x7F');
        lcd->image.interval = 86400u;
        {
            const RecordedTrip recorded(&rec);
            QCOMPARE(interval(), 86400u);
        }
        QCOMPARE(rec.recordedHeader.size(), headerSize);
        QCOMPARE(quint32(RecordedTrip::headerAs(rec, lcd->image).interval), 86400u);
    }
};

BRELVANA_TEST(TestRecordedTripScope)
#include "tst_recordedtripscope.moc"
