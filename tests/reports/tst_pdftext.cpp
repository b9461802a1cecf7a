#include "cmainapp.h"
#include "pdffixture.h"

namespace {

QByteArray hex(const char* spaced) { return QByteArray::fromHex(QByteArray(spaced).replace(' ', "")); }

// A shown string as its font and bytes, readable in a failure message.
QString run(const QString& font, const QByteArray& bytes)
{
    QString shown;
    for (const char c : bytes)
        shown += uchar(c) >= 0x20 && uchar(c) < 0x7F ? QString(QChar(c)) : QString::asprintf("\\x%02X", uchar(c));
    return font + " \"" + shown + "\"";
}

// The CID fonts a page may set, registered as the reports do.
HPDF_Font pageFont(CPdf& pdf, const QString& name)
{
    if (name.startsWith("MS-Mincho")) {
        HPDF_UseJPFonts(pdf.pdf);
        HPDF_UseJPEncodings(pdf.pdf);
        return HPDF_GetFont(pdf.pdf, qPrintable(name), "90ms-RKSJ-H");
    }
    if (name.startsWith("Sim")) {
        HPDF_UseCNSFonts(pdf.pdf);
        HPDF_UseCNSEncodings(pdf.pdf);
        return HPDF_GetFont(pdf.pdf, qPrintable(name), "GBK-EUC-H");
    }
    return pdf.LoadFont(qPrintable(name));
}

// Every string shown on the saved page with its font, in drawing order. The text is
// drawn in the named page font, then a "|" straight in the page's font; advance and
// width: how far the text moved the text position, and the width the writer gives it.
QStringList shown(CPdf& pdf, const QString& name, const QString& font, const QString& text, double* advance = nullptr,
                  double* width = nullptr)
{
    if (!startDocument(pdf))
        return {};
    HPDF_Page_BeginText(pdf.page);
    HPDF_Page_SetFontAndSize(pdf.page, pageFont(pdf, font), 8);
    HPDF_Page_MoveTextPos(pdf.page, 50, 500);
    pdf.PageShowText(pdf.page, text);
    if (advance)
        *advance = HPDF_Page_GetCurrentTextPos(pdf.page).x - 50;
    if (width)
        *width = pdf.PageTextWidth(pdf.page, text);
    HPDF_Page_ShowText(pdf.page, "|");
    HPDF_Page_EndText(pdf.page);
    const QString path = pdfPath(name);
    if (!pdf.SaveDocument(path))
        return {"not saved"};
    QStringList out;
    for (const pdfreadback::TextRun& r : pdfreadback::textRuns(path))
        out << run(r.font, r.text);
    return out;
}

}  // namespace

// The one text primitive: Latin-1 characters in a single-byte font, Chinese and
// Japanese characters in the language's CID font, each through its encoding.
class TestPdfText : public QObject
{
    Q_OBJECT

private slots:
    void runsOnThePage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("font");  // the page's font when the text is shown
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("runs");
        const QString mincho = "MS-Mincho", minchoBold = "MS-Mincho,Bold";
        QTest::newRow("english degree") << 3 << "Courier" << "Max. 25.3°C"
                                        << QStringList{run("Courier", "Max. 25.3\xB0" "C")};
        QTest::newRow("french euro") << 4 << "Courier" << "a€b" << QStringList{run("Courier", "a\x80" "b")};
        QTest::newRow("segment in one font")
            << 3 << "Courier" << QString("File Created at:") + CPdf::kTextSegment + " xx 017"
            << QStringList{run("Courier", "File Created at: xx 017")};
        QTest::newRow("english chinese letter") << 3 << "Courier" << "a中b" << QStringList{run("Courier", "a?b")};
        QTest::newRow("guarded text") << 3 << "Courier" << QString("a") + CPdf::kTextBreak + "b"
                                      << QStringList{run("Courier", "a"), run("Courier", "b")};
        QTest::newRow("japanese accuracy") << 9 << mincho << "±0.2°C"
                                           << QStringList{run("Courier", "\xB1" "0.2\xB0" "C")};
        QTest::newRow("japanese blank and letter") << 9 << mincho << "Demo logger"
                                                   << QStringList{run("Courier", "Demo logger")};
        QTest::newRow("japanese battery") << 9 << mincho << "3.00V - 100%"
                                          << QStringList{run("Courier", "3.00V - 100%")};
        QTest::newRow("japanese title")
            << 9 << mincho << "概要 / 統計データ"
            << QStringList{run(mincho, hex("8A 54 97 76")), run("Courier", " / "),
                           run(mincho, hex("93 9D 8C 76 83 66 81 5B 83 5E"))};
        QTest::newRow("japanese bold label and value")
            << 9 << minchoBold << "種別: 2.1"
            << QStringList{run(minchoBold, hex("8E ED 95 CA")), run("Courier-Bold", ": 2.1")};
        QTest::newRow("japanese daylight")
            << 9 << mincho << "GMT:+9 サマータイム"
            << QStringList{run("Courier", "GMT:+9 "), run(mincho, hex("83 54 83 7D 81 5B 83 5E 83 43 83 80"))};
        QTest::newRow("japanese serial") << 9 << mincho << "LM123" << QStringList{run("Courier", "LM123")};
        QTest::newRow("japanese backslash and tilde")
            << 9 << mincho << "a\\b~" << QStringList{run("Courier", "a\\b~")};
        QTest::newRow("japanese half-width katakana") << 9 << mincho << "ｱ" << QStringList{run(mincho, "\xB1")};
        QTest::newRow("japanese unknown letter") << 9 << mincho << "a한b" << QStringList{run("Courier", "a?b")};
        QTest::newRow("japanese in a latin font")
            << 9 << "Courier" << "温度 25" << QStringList{run(mincho, hex("89 B7 93 78")), run("Courier", " 25")};
        QTest::newRow("japanese in a bold latin font")
            << 9 << "Helvetica-Bold" << "温度" << QStringList{run(minchoBold, hex("89 B7 93 78"))};
        QTest::newRow("chinese description")
            << 0 << "SimSun" << "描述: Demo logger"
            << QStringList{run("SimSun", hex("C3 E8 CA F6")), run("Courier", ": Demo logger")};
        QTest::newRow("chinese degree") << 0 << "SimSun" << "+25.00°C"
                                        << QStringList{run("Courier", "+25.00\xB0" "C")};
        QTest::newRow("chinese bold")
            << 0 << "SimHei" << "總結 A" << QStringList{run("SimHei", hex("BF 82 BD 59")), run("Courier-Bold", " A")};
        QTest::newRow("chinese in a latin font")
            << 0 << "Courier" << "温度 25" << QStringList{run("SimSun", hex("CE C2 B6 C8")), run("Courier", " 25")};
        QTest::newRow("chinese guarded text") << 0 << "SimSun" << QString("描述") + CPdf::kTextBreak + "描述"
                                              << QStringList{run("SimSun", hex("C3 E8 CA F6")),
                                                             run("SimSun", hex("C3 E8 CA F6"))};
    }
    void runsOnThePage()
    {
        QFETCH(int, language);
        QFETCH(QString, font);
        QFETCH(QString, text);
        QFETCH(QStringList, runs);
        CMainApp app;
        app.setting.language = language;
        CPdf pdf(&app);
        double advance = 0, width = 0;
        // The page's font is set again for what follows.
        QCOMPARE(shown(pdf, "text", font, text, &advance, &width), runs + QStringList{run(font, "|")});
        QCOMPARE(qRound(width * 100), qRound(advance * 100));
    }

    // Letters beyond Latin-1 read back as they were given, each text in as few fonts as
    // hold it: the page's face in WinAnsi, the same face in CP1250, or the embedded
    // Unicode font of the face's metrics; and the width given is the width drawn.
    void lettersReadBack_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("fonts");  // of the runs drawn, the subset tag left out
        QTest::newRow("polish label") << 7 << "Courier" << "Użyta pamięć:" << QStringList{"Courier"};
        QTest::newRow("polish bold") << 7 << "Courier-Bold" << "Wilgotność maks." << QStringList{"Courier-Bold"};
        QTest::newRow("polish capitals") << 7 << "Courier" << "ŁĄCZNY ŚREDNIA ŹRÓDŁO ŻÓŁW" << QStringList{"Courier"};
        QTest::newRow("polish italic sentence")
            << 7 << "Times-Italic" << "Ten rejestrator ma dokładność ±0,3°C od -40°C do +80°C."
            << QStringList{"Times-Italic"};
        QTest::newRow("polish helvetica") << 7 << "Helvetica" << "Opóźnienie startu" << QStringList{"Helvetica"};
        QTest::newRow("german quotes and dash")
            << 2 << "Courier" << "„Wie vorgefunden“ – 5 €" << QStringList{"Courier"};
        QTest::newRow("vietnamese label") << 11 << "Courier" << "Tên thiết bị:" << QStringList{"LiberationMono"};
        QTest::newRow("vietnamese bold")
            << 11 << "Courier-Bold" << "Nhiệt độ tối đa: +23.00°C" << QStringList{"LiberationMono-Bold,Bold"};
        QTest::newRow("vietnamese italic sentence")
            << 11 << "Times-Italic" << "Thiết bị này có độ chính xác ±0.3°C từ -40°C đến +80°C."
            << QStringList{"LiberationSerif-Italic,Italic"};
        QTest::newRow("vietnamese helvetica") << 11 << "Helvetica" << "Ứng dụng" << QStringList{"LiberationSans"};
        QTest::newRow("vietnamese in an english report")
            << 3 << "Courier" << "Kho lạnh số 2" << QStringList{"LiberationMono"};
        QTest::newRow("vietnamese label and placeholder")
            << 11 << "Courier" << QString("Tệp tạo lúc:") + CPdf::kTextSegment + " xx 017"
            << QStringList{"LiberationMono", "Courier"};
        QTest::newRow("latin-1 and polish letters") << 7 << "Courier" << "Señor Łukasz"
                                                   << QStringList{"Courier", "Courier"};
        QTest::newRow("polish in a chinese report") << 0 << "Courier" << "Łódź 描述"
                                                 << QStringList{"Courier", "SimSun"};
    }
    void lettersReadBack()
    {
        QFETCH(int, language);
        QFETCH(QString, font);
        QFETCH(QString, text);
        QFETCH(QStringList, fonts);
        CMainApp app;
        app.setting.language = language;
        CPdf pdf(&app);
        double advance = 0, width = 0;
        const QStringList runs = shown(pdf, "letters", font, text, &advance, &width);
        QStringList drawn;
        for (const QString& r : runs.mid(0, runs.size() - 1))
            drawn << r.section(' ', 0, 0).section('+', -1);
        QCOMPARE(drawn, fonts);
        QCOMPARE(qRound(width * 100), qRound(advance * 100));
        // Read with no complaint of the reader, as it stands.
        QCOMPARE(pdfreadback::run("pdftotext", {pdfPath("letters"), "-"}).trimmed(),
                 QString(text).remove(CPdf::kTextSegment) + "|");
    }

    // Control characters and U+0080-U+009F of a name or serial have no glyph a reader
    // could see, and in a single-byte font would show as other letters ("Temp\u0080" as
    // "Temp€"): each reads back as the replacement mark (or "?" where no font holds
    // it), in every language and face; a tab is a blank.
    void unseenCharactersShowAMark_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read");
        const QString mark(QChar::ReplacementCharacter);
        QTest::newRow("english, C1 after a name") << 3 << "Courier" << QString("Temp\u0080") << "Temp" + mark;
        QTest::newRow("english, control inside") << 3 << "Helvetica" << QString("a\u0001b\u007Fc") << "a" + mark + "b" + mark + "c";
        QTest::newRow("english, line break") << 3 << "Courier" << QString("L1\nL2\r") << "L1" + mark + "L2" + mark;
        QTest::newRow("english, tab") << 3 << "Courier" << QString("a\tb") << "a b";
        QTest::newRow("polish, C1 beside polish letters") << 7 << "Courier" << QString("Łódź\u009F") << "Łódź" + mark;
        QTest::newRow("vietnamese, C1") << 11 << "Times-Italic" << QString("Kho lạnh\u0085") << "Kho lạnh" + mark;
        QTest::newRow("chinese, C1") << 0 << "Courier" << QString("描述\u0090A") << "描述" + mark + "A";
        QTest::newRow("japanese, control") << 9 << "Courier" << QString("概要\u0002") << "概要" + mark;
    }
    void unseenCharactersShowAMark()
    {
        QFETCH(int, language);
        QFETCH(QString, font);
        QFETCH(QString, text);
        QFETCH(QString, read);
        CMainApp app;
        app.setting.language = language;
        CPdf pdf(&app);
        double advance = 0, width = 0;
        shown(pdf, "unseen", font, text, &advance, &width);
        QCOMPARE(qRound(width * 100), qRound(advance * 100));
        QString back = pdfreadback::run("pdftotext", {pdfPath("unseen"), "-"}).trimmed();
        QVERIFY(back.endsWith('|'));
        back.chop(1);
        // The mark, or "?" where the page has no font that holds it.
        QCOMPARE(back.size(), read.size());
        for (int i = 0; i < back.size(); ++i)
            QVERIFY2(back.at(i) == read.at(i) || (read.at(i) == QChar::ReplacementCharacter && back.at(i) == '?'),
                     qPrintable(back));
    }

    // A Chinese logger template keeps the codes of the phrase table that its firmware
    // and the field locator know; any other text is drawn letter by letter, GBK's in
    // its codes, a letter GBK lacks in the face's font that holds it, and measured as
    // drawn.
    void templateCodes_data()
    {
        QTest::addColumn<bool>("table");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("runs");
        const QString blanks31(31, ' ');
        auto simSun = [](const QByteArray& bytes) { return QStringList{run("SimSun", bytes)}; };
        auto courier = [](const QByteArray& bytes) { return QStringList{run("Courier", bytes)}; };
        // Latin letters, digits and signs in Courier at its own widths, never in the CID
        // font's half-width cells; Chinese letters and the phrase codes in the CID font.
        QTest::newRow("celsius") << true << "+25.00°C" << courier("+25.00\xB0" "C");
        QTest::newRow("two units") << true << "a°C b°C" << courier("a\xB0" "C b\xB0" "C");
        QTest::newRow("fahrenheit") << true << "+77.00°F" << courier("+77.00\xB0" "F");
        QTest::newRow("description") << true << "描述: Room 12" << simSun(hex("C3 E8 CA F6 A3 BA")) + courier("Room 12");
        QTest::newRow("description with a Chinese letter")
            << true << "描述: Room 12中x"
            << simSun(hex("C3 E8 CA F6 A3 BA")) + courier("Room 12") + simSun(hex("D6 D0")) + courier("x");
        QTest::newRow("description with a pinyin letter")
            << true << "描述: Kühl" << simSun(hex("C3 E8 CA F6 A3 BA")) + courier("K\xFChl");
        QTest::newRow("description without blank") << true << "描述:Room" << simSun(hex("C3 E8 CA F6 A3 BA"));
        QTest::newRow("phrase alone") << true << "序列號 LM1234" << simSun(hex("D0 F2 C1 D0 CC 96"));
        QTest::newRow("summary title")
            << true << "總結/統計" + blanks31 + "文件被建於: 12/03/24 10:00"
            << simSun(hex("BF 82 BD 59 2F BD 79 D3 8B") + QByteArray(31, ' ') + hex("CE C4 BC FE B1 BB BD A8 EC B6 3A")) +
                   courier("12/03/24 10:00");
        // The firmware's fields keep the CID font's ASCII codes.
        QTest::newRow("placeholder") << true << "xx005" << simSun("xx005");
        QTest::newRow("summary placeholder")
            << true << "總結/統計" + blanks31 + "文件被建於: xx            017"
            << simSun(hex("BF 82 BD 59 2F BD 79 D3 8B") + QByteArray(31, ' ') + hex("CE C4 BC FE B1 BB BD A8 EC B6 3A") +
                      "xx            017");
        QTest::newRow("graph label") << true << "GT3xx008" << simSun("GT3xx008");
        QTest::newRow("number") << true << "12.5" << courier("12.5");
        QTest::newRow("empty table description") << false << "描述: Room"
                                                 << simSun(hex("C3 E8 CA F6")) + courier(": Room");
        QTest::newRow("user name in Chinese") << true << "張三" << simSun(hex("8F 88 C8 FD"));
        QTest::newRow("empty table degree") << false << "+25.00°C" << courier("+25.00\xB0" "C");
        QTest::newRow("German letter") << true << "Köln" << courier("K\xF6ln");
        QTest::newRow("Polish letters") << true << "Łódź" << courier("\xA3\xF3" "d\x9F");
    }
    void templateCodes()
    {
        QFETCH(bool, table);
        QFETCH(QString, text);
        QFETCH(QStringList, runs);
        CMainApp app;
        app.setting.language = 0;
        app.chineseCodes.clear();
        if (table)
            app.InitChineseCodes();
        CPdf pdf(&app);
        pdf.templateCodes = true;
        double advance = 0, width = 0;
        QCOMPARE(shown(pdf, "template", "SimSun", text, &advance, &width), runs + QStringList{run("SimSun", "|")});
        QCOMPARE(qRound(width * 100), qRound(advance * 100));
    }

    // A text too long for the old fixed buffer is drawn whole.
    void longTextsDrawWhole()
    {
        CMainApp app;
        app.setting.language = 0;
        app.chineseCodes.clear();
        app.InitChineseCodes();
        CPdf pdf(&app);
        pdf.templateCodes = true;
        const QString name = QString("report xx ") + QString(300, 'n') + ".pdf";
        QCOMPARE(shown(pdf, "long", "SimSun", name).mid(0, 2),
                 (QStringList{run("Courier", "report "), run("SimSun", name.mid(7).toLatin1())}));
        const QString description = QString("描述: ") + QString(200, 'd');
        QCOMPARE(shown(pdf, "longdesc", "SimSun", description).mid(0, 2),
                 (QStringList{run("SimSun", hex("C3 E8 CA F6 A3 BA")), run("Courier", QByteArray(200, 'd'))}));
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
        QStringList expected;
        for (const QString& p : pieces)
            expected << run("Courier", p.toLatin1());
        QCOMPARE(shown(pdf, "guarded", "Courier", guarded), expected + QStringList{run("Courier", "|")});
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
