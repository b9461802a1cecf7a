// The value texts of a build: whatever order values come in and whatever they are, each
// reads as the C library's "%5.2f" writes it, a value that prints as zero without its
// sign, and values of the same bits share one text.
#include "brelvanatest.h"
#include "numbertext.h"
#include "valuetexts.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

Q_DECLARE_METATYPE(QVector<double>)

class TestValueTexts : public QObject
{
    Q_OBJECT

private slots:
    void eachValueReadsAsWritten_data()
    {
        QTest::addColumn<QVector<double>>("values");
        // The array made at once for the span of the first half of the values.
        QTest::addColumn<bool>("expected");
        QVector<double> up, down, wave, fahrenheit;
        for (int h = -30000; h <= 30000; ++h)
            up << h / 100.0;
        for (int h = 30000; h >= -30000; h -= 7)
            down << h / 100.0;
        // Far to one side, then far to the other of where the first value stood.
        for (int i = 0; i < 4000; ++i)
            wave << std::round(100.0 * (20.0 + (i / 1000.0) * (i % 2 ? 1 : -1) * 600.0 * std::sin(i / 30.0))) / 100.0;
        for (int h = -4000; h <= 8500; h += 3)
            fahrenheit << (h / 100.0) * 9.0 / 5.0 + 32.0;
        QTest::newRow("up over the range, widened on the high side") << up << false;
        QTest::newRow("down over the range, widened on the low side") << down << false;
        QTest::newRow("swinging ever wider on both sides") << wave << false;
        QTest::newRow("Fahrenheit from Celsius hundredths") << fahrenheit << false;
        QTest::newRow("negative zero beside zero") << QVector<double>{0.0, -0.0, 0.0, -0.0, 0.01, -0.01} << false;
        QTest::newRow("between hundredths, sharing their places")
            << QVector<double>{20.0, 20.004, 19.996, 20.005, 20.0, 20.004, 20.015, 20.01} << false;
        QTest::newRow("beyond any array: a span too wide, huge, not a number")
            << QVector<double>{21.5, 10500.0, -10500.0, 21.5, 999999.99, 1e7, -1e7, 1e300, -1e300,
                               std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(), 10500.0, -10500.0, 21.5}
            << false;
        QTest::newRow("the ends of the first array and just beyond")
            << QVector<double>{0.0, -1.28, 1.27, -1.29, 1.28, -1.28, 1.27, 2.56, -2.57, 0.0} << false;
        QTest::newRow("made at once, swinging beyond") << wave << true;
        QTest::newRow("made at once, then down beyond") << down << true;
        QTest::newRow("made at once for Fahrenheit") << fahrenheit << true;
        QTest::newRow("made at once, zero beside negative zero")
            << QVector<double>{-0.0, 0.0, 0.005, -0.005, 0.0, -0.0} << true;
    }
    void eachValueReadsAsWritten()
    {
        QFETCH(QVector<double>, values);
        QFETCH(bool, expected);
        ValueTexts texts;
        if (expected) {
            const QVector<double> first = values.mid(0, values.size() / 2);
            texts.expect(*std::min_element(first.cbegin(), first.cend()), *std::max_element(first.cbegin(), first.cend()));
        }
        QHash<quint64, int> placeOf;
        // Twice: made the first time, found the second.
        for (int pass = 0; pass < 2; ++pass) {
            for (const double v : values) {
                int made = 0;
                const int at = texts.findValue(v, [v, &made] {
                    ++made;
                    return ValueTexts::fixed(v);
                });
                // As "%5.2f" writes it, a value that prints as zero without its sign.
                char written[400];
                std::snprintf(written, sizeof written, "%5.2f", NumberText::unsignedZero(v, 2));
                QVERIFY(!QByteArray(written).contains("-0.00"));
                const QString expected = QString::fromLatin1(written);
                QVERIFY2(texts.text(at) == expected,
                         qPrintable(QStringLiteral("%1 read %2").arg(expected, texts.text(at))));
                const quint64 key = ValueTexts::keyOf(v);
                const auto known = placeOf.constFind(key);
                if (known == placeOf.cend()) {
                    QCOMPARE(made, 1);
                    placeOf.insert(key, at);
                } else {
                    QCOMPARE(made, 0);
                    QCOMPARE(at, known.value());
                }
            }
        }
        QCOMPARE(texts.size(), placeOf.size());
    }

    // A value taken as whole hundredths writes, from them, the bytes of its text; the
    // series' usual values are taken so, the rest left to the text.
    void hundredthsWriteTheText_data()
    {
        QTest::addColumn<QVector<double>>("values");
        // How many are taken as whole hundredths; -1: any number.
        QTest::addColumn<int>("taken");
        QVector<double> range, fahrenheit;
        for (int h = -30000; h <= 30000; ++h)
            range << h / 100.0;
        for (int h = -4000; h <= 8500; h += 5)
            fahrenheit << (h / 100.0) * 9.0 / 5.0 + 32.0;
        QTest::newRow("hundredths over the range") << range << range.size();
        QTest::newRow("zero, negative zero, the widest") << QVector<double>{0.0, -0.0, -0.01, 999999.99, -999999.99}
                                                         << 5;
        QTest::newRow("between hundredths") << QVector<double>{20.004, 19.996, 20.005, 0.125, -0.125, 0.001, -0.001,
                                                               1e-9, 20.0 + 1e-12}
                                            << 0;
        QTest::newRow("beyond reach, not a number")
            << QVector<double>{1e6, -1e6, 1e300, std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}
            << 0;
        // Fahrenheit from hundredths of a degree C: whole hundredths or not, each the same.
        QTest::newRow("Fahrenheit") << fahrenheit << -1;
    }
    void hundredthsWriteTheText()
    {
        QFETCH(QVector<double>, values);
        QFETCH(int, taken);
        int takenHere = 0;
        for (const double v : values) {
            qint64 hundredths = 0;
            if (!ValueTexts::wholeHundredths(v, &hundredths))
                continue;
            ++takenHere;
            char bytes[16];
            for (const char point : {'.', ','}) {
                const QByteArray written(bytes, int(ValueTexts::putHundredths(bytes, hundredths, point) - bytes));
                QByteArray text = ValueTexts::fixed(v).toLatin1();
                text.replace('.', point);
                QVERIFY2(written == text, qPrintable(QStringLiteral("%1 written %2").arg(QString::fromLatin1(text),
                                                                                         QString::fromLatin1(written))));
            }
        }
        if (taken >= 0)
            QCOMPARE(takenHere, taken);
    }
};

BRELVANA_TEST(TestValueTexts)
#include "tst_valuetexts.moc"
