/*
 * Pins how fixed Chinese and Japanese phrases turn into the byte codes used for PDF text. An Init
 * call fills chineseCodes with phrase and code rows, and the lookups match a row's phrase at the
 * start of a text, giving its codes as a zero-ended buffer or as upper-case hex. Other slots cover
 * the converters between text, hex digits and raw bytes. Tests that need a given table clear it
 * first, because the CMainApp constructor may have loaded one for the saved language.
 */
#include "brelvanatest.h"
#include "cfile.h"
#include "cmainapp.h"

#include <QTextCodec>

// The phrase tables are a byte contract with the PDF fonts and with the PDF text
// that the drivers search, so every row is checked against an independent encoder.
class TestPhraseTables : public QObject
{
    Q_OBJECT

    static QByteArray hex(const char* spaced) { return QByteArray::fromHex(QByteArray(spaced).replace(' ', "")); }

private slots:
    void everyRowIsItsEncoding_data()
    {
        QTest::addColumn<bool>("japanese");
        QTest::addColumn<int>("rows");
        QTest::newRow("chinese") << false << 78;
        QTest::newRow("japanese") << true << 79;
    }
    // Rows are compared by position, and the row count is pinned too, so a dropped or added row
    // fails here even when the remaining codes are right.
    void everyRowIsItsEncoding()
    {
        QFETCH(bool, japanese);
        QFETCH(int, rows);
        CMainApp app;
        app.chineseCodes.clear();
        japanese ? app.InitJapaneseCodes() : app.InitChineseCodes();
        QCOMPARE(app.chineseCodes.size(), rows);
        QTextCodec* codec = QTextCodec::codecForName(japanese ? "Shift-JIS" : "GB18030");
        QVERIFY(codec);
        // The four Chinese rows whose codes are not the phrase's own bytes.
        const QMap<QString, QByteArray> exceptions{
            {QString::fromUtf8("華氏度 °F"), hex("46 61 68 72 65 6E 68 65 69 74 20 A1 E3 46")},
            {QString::fromUtf8("溫度 \\C"), hex("9C D8 B6 C8 20 A1 E3 43")},
            {QString::fromUtf8("溫度 \\F"), hex("9C D8 B6 C8 20 A1 E3 46")},
            {QString::fromUtf8("描述:"), hex("C3 E8 CA F6 A3 BA")},
        };
        // Counts the exceptions really met. If one of those phrases were reworded in the table,
        // its entry here would no longer apply, and the total checked at the end would fall below
        // 4.
        int excepted = 0;
        for (int i = 0; i < rows; ++i) {
            const chineseCodesStruct& row = app.chineseCodes.at(i);
            QByteArray expected = codec->fromUnicode(row.phrase);
            if (!japanese && exceptions.contains(row.phrase)) {
                expected = exceptions.value(row.phrase);
                ++excepted;
            }
            // The last two values go through one arg call, which fills both places at once, so a
            // percent sign inside a phrase can't be taken for a place marker.
            QVERIFY2(row.codes == expected, qPrintable(QString("row %1 %2: %3").arg(i).arg(row.phrase, QString(row.codes.toHex(' ')))));
            // Codes may take at most 63 bytes; Japanese row 27, at 62, leaves room for one more.
            QVERIFY(row.codes.size() <= 63);
        }
        QCOMPARE(excepted, japanese ? 0 : 4);
    }

    void tableFollowsTheLanguageAtStart_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("rows");
        QTest::newRow("chinese") << 0 << 78;
        QTest::newRow("japanese") << 9 << 79;
        QTest::newRow("french") << 3 << 0;
    }
    // Language 0 loads the Chinese table, 9 the Japanese one, and 3 leaves the table empty, so
    // both lookups must then report a miss.
    void tableFollowsTheLanguageAtStart()
    {
        QFETCH(int, language);
        QFETCH(int, rows);
        {
            // The first application only stores the language. Its scope ends before the second is
            // constructed, which has to pick the table from the saved setting.
            CMainApp first;
            first.setting.language = language;
            first.setting.flagAutoUpgradeDisable = true;
            first.file->SaveSetting(&first.setting);
        }
        CMainApp app;
        QCOMPARE(app.chineseCodes.size(), rows);
        QByteArray buffer("untouched");
        const QString text = QString::fromUtf8(language == 9 ? "仕様及び設定" : "參數 & 配置");
        QCOMPARE(app.GetChineseCodes(text, buffer).isEmpty(), rows == 0);
        QCOMPARE(app.GetChineseStringCodes(text) == ">NoStr<", rows == 0);
    }

    void lookups_data()
    {
        QTest::addColumn<bool>("japanese");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("codes");
        // An empty phrase stands for an expected miss. Empty codes on a hit mean that only the
        // table's own row is compared, with no literal bytes given.
        auto row = [](const char* name, bool jp, const char* text, const char* phrase, const char* codes) {
            QTest::newRow(name) << jp << QString::fromUtf8(text) << QString::fromUtf8(phrase) << QString(codes);
        };
        row("cn row 0", false, "參數 & 配置", "參數 & 配置", "85A294B5202620C5E4D6C3");
        row("cn degree", false, "攝氏度 °C", "攝氏度 °C", "947ACACFB6C820A1E343");
        row("cn fahrenheit word", false, "華氏度 °F", "華氏度 °F", "46616872656E6865697420A1E346");
        row("cn backslash as degree", false, "溫度 \\C", "溫度 \\C", "9CD8B6C820A1E343");
        row("cn full-width colon", false, "描述: my logger", "描述:", "C3E8CAF6A3BA");
        // Both "很高:" and "很高" start this text. The longer one sits at row 64 and the shorter at
        // row 69, so a scan in table order meets the longer first; swapping them would risk losing
        // the colon.
        row("cn longer phrase first", false, "很高: 40", "很高:", "");
        row("cn short phrase", false, "很高", "很高", "BADCB8DF");
        row("cn rest of text free", false, "濕度 ％R.H. 55", "濕度 ％R.H.", "");
        row("jp row 0", true, "仕様及び設定", "仕様及び設定", "8E64976C8B7982D190DD92E8");
        row("jp degree", true, "温度(°C)", "温度(°C)", "89B79378 28818B4329");
        row("jp repeated row never found", true, "開始時間: 12:00", "開始時間:", "");
        // One leading character is enough to miss: a phrase counts only at the start of the text,
        // while what follows it is free.
        row("cn phrase not at start", false, "x參數 & 配置", "", ">NoStr<");
        row("empty text", false, "", "", ">NoStr<");
        row("jp miss", true, "概要", "", ">NoStr<");
    }
    void lookups()
    {
        QFETCH(bool, japanese);
        QFETCH(QString, text);
        QFETCH(QString, phrase);
        QFETCH(QString, codes);
        CMainApp app;
        app.chineseCodes.clear();
        japanese ? app.InitJapaneseCodes() : app.InitChineseCodes();

        // A recognisable content shows that a miss leaves the caller's buffer as it was, rather
        // than clearing it.
        QByteArray buffer("untouched");
        QCOMPARE(app.GetChineseCodes(text, buffer), phrase);
        const QString stringCodes = app.GetChineseStringCodes(text);
        if (phrase.isEmpty()) {
            QCOMPARE(buffer, QByteArray("untouched"));
            QCOMPARE(stringCodes, QString(">NoStr<"));
            return;
        }
        // Stops at the first row with the phrase. Japanese rows that repeat a phrase also have the
        // same codes, since each is the encoding of its phrase, so it doesn't matter which of them
        // is compared.
        int rowIndex = -1;
        for (int i = 0; i < app.chineseCodes.size() && rowIndex < 0; ++i)
            if (app.chineseCodes.at(i).phrase == phrase)
                rowIndex = i;
        const QByteArray rowCodes = app.chineseCodes.at(rowIndex).codes;
        // The buffer gets one zero byte after the codes, and the length function counts up to that
        // zero without including it.
        QCOMPARE(buffer, rowCodes + QByteArray(1, '\0'));
        QCOMPARE(CMainApp::GetChineseStringCodesLength(buffer), rowCodes.size());
        QCOMPARE(stringCodes, QString::fromLatin1(rowCodes.toHex().toUpper()));
        if (!codes.isEmpty())
            QCOMPARE(stringCodes, QString(codes).remove(' '));
    }

    void rowIndexesOfTheExamples()
    {
        CMainApp app;
        app.chineseCodes.clear();
        app.InitJapaneseCodes();
        QByteArray buffer;
        QCOMPARE(app.GetChineseCodes(QString::fromUtf8("開始時間:"), buffer), app.chineseCodes.at(43).phrase);
        // Rows 45, 46 and 48 repeat earlier rows and are kept all the same.
        QCOMPARE(app.chineseCodes.at(45).phrase, app.chineseCodes.at(43).phrase);
        QCOMPARE(app.chineseCodes.at(46).phrase, app.chineseCodes.at(44).phrase);
        QCOMPARE(app.chineseCodes.at(48).phrase, app.chineseCodes.at(29).phrase);
        QCOMPARE(app.chineseCodes.at(27).codes.size(), 62);
        // Runs of blanks are part of the phrase and of its codes. Collapsing them in the table
        // would change both the text that matches and the code sizes pinned here.
        QVERIFY(app.chineseCodes.at(27).phrase.contains(QString(28, ' ')));
        app.chineseCodes.clear();
        app.InitChineseCodes();
        QCOMPARE(app.chineseCodes.at(27).codes.size(), 51);
        QVERIFY(app.chineseCodes.at(27).phrase.contains(QString(31, ' ')));
        QCOMPARE(app.GetChineseStringCodes(QString::fromUtf8("很高")), QString::fromLatin1(app.chineseCodes.at(69).codes.toHex().toUpper()));
        QCOMPARE(app.GetChineseStringCodes(QString::fromUtf8("很高:")), QString::fromLatin1(app.chineseCodes.at(64).codes.toHex().toUpper()));
    }

    void asciiCodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QByteArray>("buffer");
        QTest::newRow("placeholder") << QString("xx") << QString("7878") << QByteArray("xx\0\0", 4);
        // The literal is split because "\xB0C" would be read as one hex escape. The explicit
        // lengths keep the zero bytes, at which a plain C string would end.
        QTest::newRow("degree") << QString::fromUtf8("°C") << QString("B043") << QByteArray("\xB0" "C\0\0", 4);
        // A character above 255 keeps its place as a zero byte, so "a中b" gives 61 00 62 and then
        // the two closing zeros: 5 bytes.
        QTest::newRow("above 255") << QString::fromUtf8("a中b") << QString("610062") << QByteArray("a\0b\0\0", 5);
        QTest::newRow("empty") << QString() << QString() << QByteArray(2, '\0');
    }
    void asciiCodes()
    {
        QFETCH(QString, text);
        QFETCH(QString, hex);
        QFETCH(QByteArray, buffer);
        QCOMPARE(CMainApp::Convert2AsciiCode(text), hex);
        QByteArray out;
        const QString spaced = CMainApp::Convert2AsciiCodeByte(text, out);
        QCOMPARE(out, buffer);
        QCOMPARE(QString(spaced).remove(' '), hex);
        // The spaced form has one blank per character, the last one included, and so none for an
        // empty text.
        QCOMPARE(spaced.count(' '), text.size());
    }

    void longTextFitsItsBuffer()
    {
        // Longer than the 128-byte buffers the PDF writer used to pass.
        const QString text(300, QLatin1Char('A'));
        QByteArray out(128, 'x');
        CMainApp::Convert2AsciiCodeByte(text, out);
        // 300 characters and two closing zeros: the conversion resizes the array it is given
        // instead of stopping at 128.
        QCOMPARE(out.size(), 302);
        QCOMPARE(out.left(300), QByteArray(300, 'A'));
        // The length count stops at 128, although the first zero byte is at index 300.
        QCOMPARE(CMainApp::GetChineseStringCodesLength(out), 128);
    }

    void codesBackToText_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("text");
        QTest::newRow("two digits") << QString("3035") << QString("05");
        // Digits are read in pairs, and a lone last digit counts as a value of its own: "303"
        // gives 0x30, the character "0", and then 0x03.
        QTest::newRow("odd length") << QString("303") << QString("0") + QChar(3);
        // An unreadable pair becomes a zero character and reading goes on, so the result has two
        // characters.
        QTest::newRow("not hex") << QString("zz41") << QString(QChar(0)) + "A";
        QTest::newRow("degree") << QString("B043") << QString::fromUtf8("°C");
    }
    void codesBackToText()
    {
        QFETCH(QString, hex);
        QFETCH(QString, text);
        QCOMPARE(CMainApp::ConvertCode2Ascii(hex), text);
    }

    void hexTextParsing_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("pairs") << QString("85 a2 94 B5") << QByteArray("\x85\xA2\x94\xB5\0", 5);
        // Each blank separates, so this text splits into an empty part, 41, an empty part and 42.
        // Empty parts become zero bytes, and one more zero closes the array.
        QTest::newRow("empty parts end the codes") << QString(" 41  42") << QByteArray("\0A\0B\0", 5);
        QTest::newRow("not a number") << QString("41 zz") << QByteArray("A\0\0", 3);
        // 0x141 doesn't fit a byte; its low eight bits, 0x41, are kept as "A".
        QTest::newRow("low byte only") << QString("141") << QByteArray("A\0", 2);
    }
    void hexTextParsing()
    {
        QFETCH(QString, hex);
        QFETCH(QByteArray, bytes);
        // Old contents must be replaced, not added to.
        QByteArray out("old contents");
        CMainApp::Convert2gb18030(hex, out);
        QCOMPARE(out, bytes);
        CMainApp app;
        app.chineseCodes.clear();
        QCOMPARE(app.PopulateChineseCodes("p", hex), 1);
        // A stored row ends at the first zero byte: "41 zz" keeps just "A", and the text with a
        // leading blank keeps no codes at all.
        QCOMPARE(app.chineseCodes.at(0).codes, bytes.left(bytes.indexOf('\0')));
    }
};
BRELVANA_TEST(TestPhraseTables)
#include "tst_phrasetables.moc"
