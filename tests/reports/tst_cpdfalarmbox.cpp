#include "cmainapp.h"
#include "pdffixture.h"

#include <QRegularExpression>
#include <QTranslator>

namespace {

struct Row {
    QString path;
    QByteArray content;
    QList<pdfreadback::TextRun> runs;
    int check = -1;  // qpdf --check
};

// One alarm row at (100, 500), w 125, h 60, on a fresh page, read back.
Row drawRow(CMainApp* app, bool full, const bool flags[4])
{
    Row r;
    CPdf pdf(app);
    r.path = pdfPath(full ? "full" : "template");
    if (!startDocument(pdf))
        return r;
    if (full)
        pdf.DrawAlarmBoxFull(100, 500, 125, 60, flags[0], flags[1], flags[2], flags[3]);
    else
        pdf.DrawAlarmBox(100, 500, 125, 60, flags[0], flags[1], flags[2], flags[3]);
    if (!pdf.SaveDocument(r.path))
        return r;
    r.content = pdfreadback::pageContents(r.path).value(0);
    r.runs = pdfreadback::textRuns(r.path);
    r.check = pdfreadback::qpdfCheck(r.path);
    return r;
}

// Every fill colour set in the content, black left out: ring and inner disc of each
// indicator, then the status word's colour.
QStringList fills(const QByteArray& content)
{
    QStringList out;
    for (const QByteArray& line : content.split('\n'))
        if (line.endsWith(" rg") && line != "0 0 0 rg")
            out << QString::fromLatin1(line.left(line.size() - 3));
    return out;
}

const QString kBlue = "0 0 0.9", kGreen = "0 0.5 0", kRed = "0.9 0 0";
const QString kMarkEL = "0.99 0.99 0.995", kMarkL = "0.99 0.99 0.994", kMarkN = "0.99 0.99 0.993",
              kMarkH = "0.99 0.99 0.992", kMarkEH = "0.99 0.99 0.991", kMarkStatus = "0.99 0.99 0.996";

}  // namespace

class TestPdfAlarmBoxes : public QObject
{
    Q_OBJECT
    CMainApp* app = nullptr;

private slots:
    void initTestCase() { app = new CMainApp; }
    void cleanupTestCase() { delete app; }
    void init() { app->setting.language = 3; }

    // w 125: radius 8, centres at x + 20, 41, 62, 83, 104; labels centred under them.
    void geometry()
    {
        const bool none[4] = {false, false, false, false};
        const Row r = drawRow(app, false, none);
        QCOMPARE(r.check, 0);
        for (int cx : {120, 141, 162, 183, 204}) {
            QVERIFY2(r.content.contains(QString("%1 492 m\n").arg(cx - 8).toLatin1()), qPrintable(QString::number(cx)));
            QVERIFY(r.content.contains(QString("%1 492 m\n").arg(cx - 6).toLatin1()));
        }
        QStringList labels;
        for (const auto& run : r.runs)
            labels << QString("%1 %2,%3").arg(QString(run.text)).arg(run.x).arg(run.y);
        // Courier-Bold 10 is 6 points a letter; the template cuts starts to whole points.
        QCOMPARE(labels, QStringList({"EL 114,474", "L 138,474", "N 159,474", "H 180,474", "EH 198,474",
                                      "ALR05 114,444"}));
        QCOMPARE(r.runs.last().size, 32.0);
        QCOMPARE(r.runs.last().font, QString("Courier-Bold"));
    }

    // The six marker fills stand once each, the status one right before the text
    // object of "ALR05"; the four flags change nothing.
    void templateMarkers()
    {
        const bool none[4] = {false, false, false, false};
        const bool all[4] = {true, true, true, true};
        const Row r = drawRow(app, false, none);
        QCOMPARE(r.check, 0);
        for (const QString& m : {kMarkEH, kMarkH, kMarkN, kMarkL, kMarkEL, kMarkStatus})
            QCOMPARE(r.content.count((m + " rg").toLatin1()), 1);
        QVERIFY(QString::fromLatin1(r.content)
                    .contains(QRegularExpression("0\\.99 0\\.99 0\\.996 rg\nBT\n/F\\d+ 32 Tf\n114 444 Td\n\\(ALR05\\) Tj\nET")));
        QCOMPARE(fills(r.content), QStringList({kBlue, kMarkEL, kBlue, kMarkL, kGreen, kMarkN, kRed, kMarkH, kRed,
                                                kMarkEH, kMarkStatus}));
        QCOMPARE(drawRow(app, false, all).content, r.content);
    }

    void fullRow_data()
    {
        QTest::addColumn<QList<bool>>("flags");  // EH, H, L, EL
        QTest::addColumn<QStringList>("fills");
        QTest::addColumn<QString>("word");
        QTest::newRow("no alarm") << QList<bool>{false, false, false, false}
                                  << QStringList{kBlue, kMarkEL, kBlue, kMarkL, kGreen, kGreen, kRed, kMarkH, kRed,
                                                 kMarkEH, kGreen}
                                  << "OK";
        QTest::newRow("low only") << QList<bool>{false, false, true, false}
                                  << QStringList{kBlue, kMarkEL, kBlue, kBlue, kGreen, kMarkN, kRed, kMarkH, kRed,
                                                 kMarkEH, kRed}
                                  << "ALARM";
        QTest::newRow("extra high and extra low")
            << QList<bool>{true, false, false, true}
            << QStringList{kBlue, kBlue, kBlue, kMarkL, kGreen, kMarkN, kRed, kMarkH, kRed, kRed, kRed} << "ALARM";
    }
    // Lit indicators are solid discs, unlit ones rings; the word is green OK or red ALARM.
    void fullRow()
    {
        QFETCH(QList<bool>, flags);
        QFETCH(QStringList, fills);
        QFETCH(QString, word);
        const bool f[4] = {flags[0], flags[1], flags[2], flags[3]};
        const Row r = drawRow(app, true, f);
        QCOMPARE(r.check, 0);
        QCOMPARE(::fills(r.content), fills);
        const auto status = pdfreadback::runsOf(r.runs, word.toLatin1());
        QCOMPARE(status.size(), 1);
        QCOMPARE(status[0].size, 32.0);
        QCOMPARE(status[0].y, 444.0);
        // Centred on x + w / 2 = 162 (Courier-Bold 32: 19.2 points a letter).
        QCOMPARE(status[0].x, 162 - word.size() * 19.2 / 2);
        QVERIFY(pdfreadback::text(r.path).contains(word));
    }

    void chinese_data()
    {
        QTest::addColumn<bool>("full");
        QTest::addColumn<QList<bool>>("flags");
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("label");  // x of "EL"
        // Courier-Bold 28: 16.8 points a letter. The template keeps the places its
        // firmware knows; a full report centres its texts on their real widths.
        QTest::newRow("template") << false << QList<bool>{false, false, false, false} << QByteArray("ALR05")
                                  << double(int(162 - 42 + 13)) << 443.0 << 114.0;
        QTest::newRow("alarm") << true << QList<bool>{true, false, false, false} << QByteArray("ALARM") << 162 - 42.0
                               << 440.0 << 114.0;
        QTest::newRow("ok") << true << QList<bool>{false, false, false, false} << QByteArray("OK") << 162 - 16.8
                            << 440.0 << 114.0;
    }
    // Chinese: the status word is 28 points and sits lower; the labels are centred on
    // their indicators in the template as in the report (no shift that the wider
    // Chinese words would push past the row).
    void chinese()
    {
        QFETCH(bool, full);
        QFETCH(QList<bool>, flags);
        QFETCH(QByteArray, word);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, label);
        app->setting.language = 0;
        const bool f[4] = {flags[0], flags[1], flags[2], flags[3]};
        const Row r = drawRow(app, full, f);
        QCOMPARE(r.check, 0);
        const auto status = pdfreadback::runsOf(r.runs, word);
        QCOMPARE(status.size(), 1);
        QCOMPARE(status[0].size, 28.0);
        QVERIFY(qAbs(status[0].x - x) < 0.001);
        QCOMPARE(status[0].y, y);
        QCOMPARE(pdfreadback::runsOf(r.runs, "EL").value(0).x, label);
    }

    void statusWordInItsBox_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("alarm");
        const char* const suffixes[] = {"cn", "dk", "de", "", "fr", "nl", "it", "pl", "pt", "jp", "es", "vn"};
        const char* const names[] = {"Chinese", "Danish",  "German",     "English",  "French",  "Dutch",
                                     "Italian", "Polish",  "Portuguese", "Japanese", "Spanish", "Vietnamese"};
        for (int language = 0; language < 12; ++language)
            for (const bool alarm : {true, false})
                QTest::newRow(qPrintable(QString(names[language]) + (alarm ? " alarm" : " ok")))
                    << language << QString(suffixes[language]) << alarm;
    }
    // The status word of every language reads back whole inside its 125-point box: a
    // long one ("ALLARME", "CẢNH BÁO") is set smaller; "ALARM" keeps its 32 points.
    void statusWordInItsBox()
    {
        QFETCH(int, language);
        QFETCH(QString, suffix);
        QFETCH(bool, alarm);
        QTranslator translator;
        if (!suffix.isEmpty()) {
            QVERIFY(translator.load(":/Lang/QuelvoManager_" + suffix + ".qm"));
            QCoreApplication::installTranslator(&translator);
        }
        app->setting.language = language;
        const QString word = CMainApp::AlarmStatusWord(alarm);
        const bool flags[4] = {alarm, false, false, false};
        const Row r = drawRow(app, true, flags);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(r.check, 0);
        QVERIFY2(pdfreadback::text(r.path).simplified().contains(word), qPrintable(pdfreadback::text(r.path)));
        // Below the indicators' labels.
        const QStringList wordParts = word.split(QLatin1Char(' '));
        double labels = 0;
        for (const pdfreadback::Word& w : pdfreadback::words(r.path))
            if (!wordParts.contains(w.text))
                labels = qMax(labels, w.yMax);
        for (const pdfreadback::Word& w : pdfreadback::words(r.path)) {
            QVERIFY2(w.xMin >= 100 && w.xMax <= 225,
                     qPrintable(QStringLiteral("\"%1\" at %2..%3").arg(w.text).arg(w.xMin).arg(w.xMax)));
            if (wordParts.contains(w.text))
                QVERIFY2(w.yMin >= labels - 0.5,
                         qPrintable(QStringLiteral("\"%1\" from %2, labels to %3").arg(w.text).arg(w.yMin).arg(labels)));
        }
        if (word == QLatin1String("ALARM"))
            QCOMPARE(pdfreadback::runsOf(r.runs, "ALARM").value(0).size, language == 0 ? 28.0 : 32.0);
    }
};

BRELVANA_TEST(TestPdfAlarmBoxes)
#include "tst_cpdfalarmbox.moc"
