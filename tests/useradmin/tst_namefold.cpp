#include "brelvanatest.h"
#include "namefold.h"

#include <QRandomGenerator>

// Names as a person reads them: look-alike letters of other scripts, case, full-width
// forms, blanks and invisible characters read alike; a different letter or an accent
// keeps two names apart.
class TestNameFold : public QObject
{
    Q_OBJECT

private slots:
    void namesReadAlikeOrApart_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("alike");
        QTest::newRow("the same name") << "bob" << "bob" << true;
        QTest::newRow("Cyrillic o") << "bob" << "b\u043Eb" << true;
        QTest::newRow("Greek capital omicron") << "BOB" << "B\u039FB" << true;
        QTest::newRow("Armenian oh") << "bob" << "b\u0585b" << true;
        QTest::newRow("Cherokee B") << "Bob" << "\u13F4ob" << true;
        QTest::newRow("Lisu B") << "Bob" << "\uA4D0ob" << true;
        QTest::newRow("small capital O") << "bob" << "b\u1D0Fb" << true;
        QTest::newRow("case") << "bob" << "Bob" << true;
        QTest::newRow("full-width letters") << "bob" << "\uFF42\uFF4F\uFF42" << true;
        QTest::newRow("Greek lunate sigma as C") << "Carol" << "\u03F9arol" << true;
        QTest::newRow("Cyrillic capital Ve as written") << "Bob" << "\u0412ob" << true;
        QTest::newRow("a Cyrillic name in capitals") << "\u0412\u043E\u0432\u0430" << "\u0412\u041E\u0412\u0410" << true;
        QTest::newRow("Cyrillic yo and e with diaeresis") << "Al\u00EBna" << "Al\u0451na" << true;
        QTest::newRow("Cyrillic e with a combining acute") << "Jos\u00E9" << "Jos\u0435\u0301" << true;
        QTest::newRow("Greek omicron with tonos") << "B\u00F3b" << "B\u03CCb" << true;
        QTest::newRow("palochka as a capital I") << "Ivan" << "\u04C0van" << true;
        QTest::newRow("Lisu I as a capital I") << "Ivan" << "\uA4F2van" << true;
        QTest::newRow("capital I as i") << "Ivan" << "ivan" << true;
        QTest::newRow("capital I as l") << "Ivan" << "lvan" << true;
        QTest::newRow("capitals I as small l") << "Bill" << "BiII" << true;
        QTest::newRow("no-break space") << "Test bob" << "Test\u00A0bob" << true;
        QTest::newRow("blanks around and in a row") << "Test bob" << " Test \u2003 bob\u3000" << true;
        QTest::newRow("a direction mark inside") << "bob" << "b\u200Fob" << true;
        QTest::newRow("a zero-width space inside") << "bob" << "bo\u200Bb" << true;
        // Code points Unicode says to ignore where they are not supported, marks or letters
        // by their category: left out as the format characters are.
        QTest::newRow("a variation selector after") << "bob" << "bob\uFE0F" << true;
        QTest::newRow("a combining grapheme joiner inside") << "bob" << "bo\u034Fb" << true;
        QTest::newRow("a Hangul filler inside") << "bob" << "bo\u3164b" << true;
        QTest::newRow("a Mongolian variation selector") << "bob" << "b\u180Bob" << true;
        QTest::newRow("small i is no l") << "ivan" << "lvan" << false;
        QTest::newRow("an accent") << "Rene" << "Ren\u00E9" << false;
        QTest::newRow("an umlaut") << "bob" << "b\u00F6b" << false;
        QTest::newRow("one more letter") << "Ann" << "Anne" << false;
        QTest::newRow("sharp s") << "Strauss" << "Strau\u00DF" << false;
        QTest::newRow("another letter") << "bob" << "bab" << false;
        QTest::newRow("a blank between words") << "Test bob" << "Testbob" << false;
        QTest::newRow("a Cyrillic name and a Latin one of other shapes") << "\u0412\u043E\u0432\u0430" << "Boba" << false;
    }
    void namesReadAlikeOrApart()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, alike);
        QCOMPARE(NameFold::alike(a, b), alike);
        QCOMPARE(NameFold::alike(b, a), alike);
        // Each reading reads as itself.
        for (const QString& name : {a, b}) {
            const NameFold::Reading r = NameFold::readAs(name);
            QCOMPARE(NameFold::readAs(r.asWritten).asWritten, r.asWritten);
            QCOMPARE(NameFold::readAs(r.small).small, r.small);
        }
    }

    // A name of Latin-1 letters is read letter by letter through a table made once: its
    // readings are those of the whole name read at once, for every letter, blank and
    // hidden character of Latin-1 in any order (the same name with a zero-width space
    // beyond Latin-1 is read whole, the space left out as every hidden character is).
    void latinNamesReadAsWhole()
    {
        QRandomGenerator random(20261210);
        for (int i = 0; i < 20000; ++i) {
            QString name;
            const int length = 1 + random.bounded(12);
            for (int j = 0; j < length; ++j) {
                // Letters and digits most often, then anything of Latin-1.
                const uint pick = random.bounded(4) ? uint(0x20 + random.bounded(0x5F)) : uint(random.bounded(0x100));
                name += QChar(pick);
            }
            const NameFold::Reading letters = NameFold::readAs(name);
            const NameFold::Reading whole = NameFold::readAs(name + QChar(0x200B));
            QVERIFY2(letters.asWritten == whole.asWritten && letters.small == whole.small,
                     qPrintable(QString::number(i) + ": " + QString::fromLatin1(name.toUtf8().toHex(' '))));
        }
        for (uint c = 0; c < 0x100; ++c) {
            const QString name = QStringLiteral("a") + QChar(c) + QStringLiteral("b");
            const NameFold::Reading letters = NameFold::readAs(name);
            const NameFold::Reading whole = NameFold::readAs(name + QChar(0x200B));
            QVERIFY2(letters.asWritten == whole.asWritten && letters.small == whole.small, qPrintable(NameFold::code(c)));
        }
    }
};

BRELVANA_TEST(TestNameFold)
#include "tst_namefold.moc"
