#include "cmainapp.h"
#include "pdffixture.h"

namespace {

QByteArray hex(const char* spaced) { return QByteArray::fromHex(QByteArray(spaced).replace(' ', "")); }

// The bytes of every string shown on the saved page, in drawing order.
QList<QByteArray> shown(CPdf& pdf, const QString& name, const QString& text)
{
    if (!startDocument(pdf))
        return {};
    HPDF_Page_BeginText(pdf.page);
    HPDF_Page_SetFontAndSize(pdf.page, pdf.font, 8);
    HPDF_Page_MoveTextPos(pdf.page, 50, 500);
    pdf.PageShowText(pdf.page, text);
    HPDF_Page_EndText(pdf.page);
    const QString path = pdfPath(name);
    if (!pdf.SaveDocument(path))
        return {};
    QList<QByteArray> out;
    for (const pdfreadback::TextRun& r : pdfreadback::textRuns(path))
        out << r.text;
    return out;
}

}  // namespace

// The one text primitive: Latin-1, or the phrase codes of a Chinese or Japanese table.
class TestPdfText : public QObject
{
    Q_OBJECT

private slots:
    void bytesOnThePage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("table");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        const QString blanks31(31, ' '), blanks28(28, ' ');
        QTest::newRow("english degree") << 3 << false << "Max. 25.3°C" << QByteArray("Max. 25.3\xB0" "C");
        QTest::newRow("french beyond latin-1") << 4 << false << "a€b" << QByteArray("a?b");
        QTest::newRow("chinese celsius") << 0 << true << "+25.00°C" << QByteArray("+25.00\xA1\xE3" "C");
        QTest::newRow("chinese two units") << 0 << true << "a°C b°C" << QByteArray("a b\xA1\xE3" "C");
        QTest::newRow("chinese fahrenheit") << 0 << true << "+77.00°F" << QByteArray("+77.00\xA1\xE3" "F");
        QTest::newRow("chinese description")
            << 0 << true << "描述: Room 12" << hex("C3 E8 CA F6 A3 BA") + "Room 12";
        QTest::newRow("chinese description cut")
            << 0 << true << "描述: Room 12中x" << hex("C3 E8 CA F6 A3 BA") + "Room 12";
        QTest::newRow("chinese description without blank") << 0 << true << "描述:Room" << hex("C3 E8 CA F6 A3 BA");
        QTest::newRow("chinese phrase alone") << 0 << true << "序列號 LM1234" << hex("D0 F2 C1 D0 CC 96");
        QTest::newRow("chinese summary title")
            << 0 << true << "總結/統計" + blanks31 + "文件被建於: 12/03/24 10:00"
            << hex("BF 82 BD 59 2F BD 79 D3 8B") + QByteArray(31, ' ') + hex("CE C4 BC FE B1 BB BD A8 EC B6 3A") +
                   "12/03/24 10:00";
        QTest::newRow("chinese placeholder") << 0 << true << "xx005" << QByteArray("xx005");
        QTest::newRow("chinese number") << 0 << true << "12.5" << QByteArray("12.5");
        QTest::newRow("chinese empty table description") << 0 << false << "描述: Room" << QByteArray("??: Room");
        QTest::newRow("chinese empty table degree") << 0 << false << "+25.00°C" << QByteArray("+25.00\xA1\xE3" "C");
        QTest::newRow("japanese daylight")
            << 9 << true << "GMT:+900 サマータイム" << QByteArray("GMT:+900 ") + hex("83 54 83 7D 81 5B 83 5E 83 43 83 80");
        QTest::newRow("japanese daylight one part") << 9 << true << "GMT:サマータイム" << QByteArray("GMT:??????");
        QTest::newRow("japanese daylight unknown part")
            << 9 << true << "GMT:+900 DST サマータイム" << QByteArray("GMT:+900 DST ??????");
        QTest::newRow("japanese serial not looked up") << 9 << true << "LM123" << QByteArray("LM123");
        QTest::newRow("japanese ascii row") << 9 << true << "Lxyz" << QByteArray("L");
        QTest::newRow("japanese placeholder") << 9 << true << "xx005" << QByteArray("xx005");
        QTest::newRow("japanese degree") << 9 << true << "+25.00°C" << QByteArray("+25.00\x81\x8B" "C");
        QTest::newRow("japanese summary title")
            << 9 << true << "概要 / 統計データ" + blanks28 + "ファイル生成日時: 24/03/12"
            << hex("8A 54 97 76 20 2F 20 93 9D 8C 76 83 66 81 5B 83 5E") + QByteArray(28, ' ') +
                   hex("83 74 83 40 83 43 83 8B 90 B6 90 AC 93 FA 8E 9E 3A") + "24/03/12";
    }
    void bytesOnThePage()
    {
        QFETCH(int, language);
        QFETCH(bool, table);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        CMainApp app;
        app.setting.language = language;
        app.chineseCodes.clear();
        if (table)
            language == 9 ? app.InitJapaneseCodes() : app.InitChineseCodes();
        CPdf pdf(&app);
        QCOMPARE(shown(pdf, "text", text), QList<QByteArray>{bytes});
    }

    // A text too long for the old fixed buffer is drawn whole.
    void longTextsDrawWhole()
    {
        CMainApp app;
        app.setting.language = 0;
        app.chineseCodes.clear();
        app.InitChineseCodes();
        CPdf pdf(&app);
        const QString name = QString("report xx ") + QString(300, 'n') + ".pdf";
        QCOMPARE(shown(pdf, "long", name), QList<QByteArray>{name.toLatin1()});
        const QString description = QString("描述: ") + QString(200, 'd');
        QCOMPARE(shown(pdf, "longdesc", description),
                 QList<QByteArray>{hex("C3 E8 CA F6 A3 BA") + QByteArray(200, 'd')});
    }

    // A guarded text is drawn as several strings that read as the text itself, none
    // holding a sought text or a number pair.
    void guardedTextsAreSplit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("pieces");
        QTest::newRow("plain") << "Room 12" << QStringList{"Room 12"};
        QTest::newRow("label") << "L:" << QStringList{"L", ":"};
        QTest::newRow("placeholder and labels")
            << "EH: xx GD0 ALR" << QStringList{"E", "H: x", "x G", "D0 A", "LR"};
        QTest::newRow("marker numbers") << "130 399 10 10" << QStringList{"130", " 399", " 10", " 10"};
        QTest::newRow("break character removed") << QString("a") + CPdf::kTextBreak + "b" << QStringList{"ab"};
    }
    void guardedTextsAreSplit()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, pieces);
        CPdf pdf;
        const QString guarded = CPdf::GuardFieldText(text, {"EH:", "L:", "GD0", "ALR"});
        QList<QByteArray> expected;
        for (const QString& p : pieces)
            expected << p.toLatin1();
        QCOMPARE(shown(pdf, "guarded", guarded), expected);
    }

    void utilities()
    {
        QByteArray out;
        QCOMPARE(CPdf::Convert2gb18030("41 42 zz 43", out), QString("AB"));
        QCOMPARE(out, QByteArray("AB\0C\0", 5));
        // Each shortened string regains its length before its closing parenthesis.
        QCOMPARE(CPdf::ReplaceChar("(a\\351b) (c)", "\\351", "e"), QString("(aeb   ) (c)"));
        // An empty replacement removes the text and pads the string by its whole length.
        QCOMPARE(CPdf::ReplaceChar("(a\\351b)", "\\351", ""), QString("(ab    )"));
        // An "after" that stood in the text before is left alone: its string was not shortened.
        QCOMPARE(CPdf::ReplaceChar("(e) (\\351)", "\\351", "e"), QString("(e) (e   )"));
    }
};

BRELVANA_TEST(TestPdfText)
#include "tst_pdftext.moc"
