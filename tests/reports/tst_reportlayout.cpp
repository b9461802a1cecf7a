// What a reader sees of the report pages in every language: each text inside its box
// and its column, the logo whole on every page, no field run into the next. Every
// full report and logger template of every model is written from volumes laid out by
// the volume tools and read back with pdftotext -bbox and the content reader.
#include "fullreportfixture.h"

#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

struct Rect {
    int page;
    double left, bottom, right, top;
    bool holds(int p, double x, double y) const { return p == page && x > left && x < right && y > bottom && y < top; }
    double area() const { return (right - left) * (top - bottom); }
};
struct Rule {
    int page;
    double x, bottom, top;
};

// The stroked rectangles (box frames), the stroked vertical lines (column rules) and
// the filled rectangles (the logo's ground) of every page, in page points.
void shapes(const QList<QByteArray>& contents, QList<Rect>* frames, QList<Rule>* rules, QList<Rect>* grounds)
{
    for (int p = 0; p < contents.size(); ++p) {
        QList<Rect> rects;
        QList<Rule> lines;
        double mx = 0, my = 0;
        bool inText = false;
        for (const QByteArray& line : contents.at(p).split('\n')) {
            const QList<QByteArray> t = line.simplified().split(' ');
            const QByteArray op = t.last();
            auto n = [&](int k) { return t.value(k).toDouble(); };
            if (op == "BT" || op == "ET")
                inText = op == "BT";
            else if (inText)
                continue;
            else if (op == "re" && t.size() == 5)
                rects << Rect{p + 1, qMin(n(0), n(0) + n(2)), qMin(n(1), n(1) + n(3)), qMax(n(0), n(0) + n(2)),
                              qMax(n(1), n(1) + n(3))};
            else if (op == "m" && t.size() == 3)
                mx = n(0), my = n(1);
            else if (op == "l" && t.size() == 3) {
                if (qAbs(n(0) - mx) < 0.01)
                    lines << Rule{p + 1, mx, qMin(my, n(1)), qMax(my, n(1))};
                mx = n(0), my = n(1);
            } else if (op == "S" || op == "f" || op == "n" || op == "B") {
                if (op == "S")
                    *frames << rects, *rules << lines;
                if (op == "f")
                    *grounds << rects;
                rects.clear();
                lines.clear();
            }
        }
    }
}

// The smallest rectangle around (x, y) on the page, or null.
const Rect* around(const QList<Rect>& rects, int page, double x, double y)
{
    const Rect* in = nullptr;
    for (const Rect& r : rects)
        if (r.holds(page, x, y) && (!in || r.area() < in->area()))
            in = &r;
    return in;
}

// Every word that leaves the box its top left corner stands in, or crosses one of the
// column rules; every logo word not inside the logo's ground; every string shown with
// a control character (a tab draws nothing, running the fields together).
QStringList misfits(const QString& path)
{
    QList<Rect> frames, grounds;
    QList<Rule> rules;
    shapes(pdfreadback::pageContents(path), &frames, &rules, &grounds);
    QStringList out;
    for (const pdfreadback::Word& w : pdfreadback::words(path)) {
        // Word boxes count from the page's top; the page is 612 points high.
        const double top = 612 - w.yMin, bottom = 612 - w.yMax;
        const QString where = QStringLiteral("page %1 \"%2\" %3..%4 x, %5..%6 y")
                                  .arg(w.page)
                                  .arg(w.text)
                                  .arg(w.xMin)
                                  .arg(w.xMax)
                                  .arg(bottom)
                                  .arg(top);
        if (const Rect* box = around(frames, w.page, w.xMin + 1, top - 1))
            if (w.xMax > box->right + 0.5 || bottom < box->bottom - 0.5 || top > box->top + 0.5)
                out << where + QStringLiteral(" leaves its box %1..%2 x, %3..%4 y")
                                   .arg(box->left)
                                   .arg(box->right)
                                   .arg(box->bottom)
                                   .arg(box->top);
        for (const Rule& r : rules)
            if (r.page == w.page && r.x > w.xMin + 0.5 && r.x < w.xMax - 0.5 && r.top > bottom + 1 && r.bottom < top - 1)
                out << where + QStringLiteral(" crosses the rule at x %1").arg(r.x);
        if (w.text == "BRELVANA" || w.text == "GROUP") {
            const Rect* ground = around(grounds, w.page, (w.xMin + w.xMax) / 2, (top + bottom) / 2);
            if (!ground || w.xMin < ground->left || w.xMax > ground->right || bottom < ground->bottom ||
                top > ground->top)
                out << where + QStringLiteral(" is not inside the logo");
        }
    }
    for (const TextRun& r : pdfreadback::textRuns(path)) {
        const QString shown = pdfreadback::codes(r);
        for (const QChar c : shown)
            if (c.unicode() < 0x20) {
                out << QStringLiteral("page %1 shows a control character %2 in: ").arg(r.page).arg(c.unicode()) + shown;
                break;
            }
    }
    return out;
}

// The English texts of the reports that another language translates (German, which
// translates every label), as a page shows them: without colour and weight marks.
QMap<QString, bool> translatedEnglish()
{
    static QMap<QString, bool> texts;
    if (!texts.isEmpty())
        return texts;
    QFile ts(testkit::sourcePath(QStringLiteral("resources/Lang/QuelvoManager_de.ts")));
    if (!ts.open(QIODevice::ReadOnly))
        return texts;
    static const QRegularExpression marks(QStringLiteral("\\[(B|R|RGB[0-9.,]+)\\]"));
    QXmlStreamReader xml(&ts);
    QString context, source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && context == QLatin1String("CPdf")) {
            const QString english = QString(source).remove(marks).simplified();
            // Words, not signs, units or placeholders alone.
            if (xml.readElementText() != source && english.count(QRegularExpression("[A-Za-z]")) >= 3 &&
                !english.contains(QLatin1Char('%')))
                texts.insert(english, true);
        }
    }
    return texts;
}

// Whether the text holds the phrase as whole words.
bool containsWord(const QString& text, const QString& phrase)
{
    for (int at = text.indexOf(phrase); at >= 0; at = text.indexOf(phrase, at + 1)) {
        const int end = at + phrase.size();
        const bool before = at == 0 || !text.at(at - 1).isLetterOrNumber();
        const bool after = end >= text.size() || !text.at(end).isLetterOrNumber() || !phrase.back().isLetterOrNumber();
        if (before && after)
            return true;
    }
    return false;
}

LoggerVolume::Params multiUse(const QString& model)
{
    LoggerVolume::Params p = TableFixture::recording(model, series(100), kStart, "M1234567");
    if (model.endsWith('H'))
        p.humidities = series(100, 40);
    p.hardware = 5;
    p.capacityWords = 4096;
    p.description = "Store 2";
    return p;
}

LoggerVolume::Params lcdMu(const QString& model)
{
    LoggerVolume::Params p = TableFixture::recording(model, series(100), kStart, "H1234567");
    if (model.endsWith('H'))
        p.humidities = series(100, 40);
    return p;
}

// Every report of every model, data pages included: the full reports, the logger
// templates and the multi-logger report. Returns the paths written.
QStringList writeAll(TableFixture& f, const QString& prefix)
{
    QStringList paths;
    auto path = [&](const QString& name) {
        paths << pdfPath(prefix + name);
        return paths.last();
    };
    BoxVolume::Params box;
    box.serial = "UG9A0001";
    box.start = kStart;
    box.internal = series(100);
    box.external = series(100, 4);
    // Calibrated: the box report shows the calibration date.
    box.calPoints = 3;
    int i = f.addBox(box);
    tableListStruct rows = tableRows(f, i);
    CPdf(&f.app).Create_kPodPdfFull(&f.app.loggerList[i], rows.rows, rows.rowsExt, path("box"));
    CPdf(&f.app).Create_kPodPdf(&f.app.loggerList[i], path("box-template"));

    LoggerVolume::Params lcd = TableFixture::recording("v7Lcd", series(100), kStart, "L1234567");
    lcd.capacityWords = 20216;
    i = f.addSingleSensor(lcd, {}, true);
    rows = tableRows(f, i);
    CPdf(&f.app).Create_v7LcdFullPdf(&f.app.loggerList[i], rows.rows, path("lcd"));
    CPdf(&f.app).Create_v7LcdPdf(&f.app.loggerList[i], path("lcd-template"));

    for (const QString model : {"v7Mu", "v7MuH"}) {
        i = f.addMultiUse(multiUse(model));
        rows = tableRows(f, i);
        CPdf(&f.app).Create_v7MuFullPdf(&f.app.loggerList[i], &rows, path(model));
        CPdf(&f.app).Create_v7MuPdf(&f.app.loggerList[i], path(model + "-template"));
    }
    QList<int> selection;
    for (const QString model : {"v7LcdMu", "v7LcdMuH"}) {
        i = f.add(lcdMu(model));
        selection << i;
        rows = tableRows(f, i);
        CPdf(&f.app).Create_v7LcdMuFullPdf(&f.app.loggerList[i], &rows, path(model));
        CPdf(&f.app).Create_v7LcdMuPdf(&f.app.loggerList[i], path(model + "-template"));
    }
    CPdf(&f.app).Create_v7LcdMuFullMultiPdf(nullptr, &selection, &f.app.loggerList, path("multi"));
    return paths;
}

}  // namespace

class TestReportLayout : public QObject
{
    Q_OBJECT

private slots:
    void init() { Clock::pin(QDateTime(QDate(2024, 3, 20), QTime(9, 30))); }
    void cleanup() { Clock::unpin(); }

    // Long labels of some languages ("Kalibrierung fällig:", "non défini"), the box
    // logger's calibration date, the small logo of a second page.
    void textsInTheirBoxes_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("suffix");
        const char* const suffixes[] = {"cn", "dk", "de", "", "fr", "nl", "it", "pl", "pt", "jp", "es", "vn"};
        const char* const names[] = {"Chinese", "Danish",  "German",   "English", "French",  "Dutch",
                                     "Italian", "Polish",  "Portuguese", "Japanese", "Spanish", "Vietnamese"};
        for (int language = 0; language < 12; ++language)
            QTest::newRow(names[language]) << language << QString(suffixes[language]);
    }
    // Every letter of the language as the translation has it (Polish through CP1250,
    // Vietnamese through the embedded font): the labels read back whole, and no report
    // shows a "?" its English one does not.
    void textsInTheirBoxes()
    {
        QFETCH(int, language);
        QFETCH(QString, suffix);
        static QHash<QString, int> englishMarks;  // "?" in each English report, once
        if (englishMarks.isEmpty()) {
            TableFixture english;
            english.app.setting.pdfstatus = PdfAddData;
            english.app.setting.language = 3;
            for (const QString& path : writeAll(english, "english-"))
                englishMarks.insert(QFileInfo(path).baseName().mid(8), pdfreadback::text(path).count('?'));
        }
        QTranslator translator;
        if (!suffix.isEmpty()) {
            QVERIFY(translator.load(":/Lang/QuelvoManager_" + suffix + ".qm"));
            QCoreApplication::installTranslator(&translator);
        }
        TableFixture f;
        f.app.setting.pdfstatus = PdfAddData;
        f.app.setting.language = language;
        if (language == 0)
            f.app.InitChineseCodes();
        if (language == 9)
            f.app.InitJapaneseCodes();
        const QStringList paths = writeAll(f, suffix);
        // The labels of the reports' boxes, as the language shows them.
        auto labels = [](const QString& report) {
            QStringList sources{"Specification & Configuration", "Device Name:", "Sampling Rate:"};
            if (report != "multi")
                sources << "Serial Number:" << "Start Delay:" << "Memory Used:" << "Maximum Temperature:" << "Battery:";
            if (report.startsWith("v7MuH") || report.startsWith("v7LcdMuH"))
                sources << "Maximum Humidity:";
            QStringList shown;
            for (const QString& source : sources)
                shown << CPdf::tr(qPrintable(source)).simplified();
            return shown;
        };
        QHash<QString, QStringList> shownLabels;
        for (const QString& path : paths)
            shownLabels.insert(path, labels(QFileInfo(path).baseName().mid(suffix.size())));
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(paths.size(), 13);
        QStringList wrong;
        for (const QString& path : paths) {
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
            const QString report = QFileInfo(path).baseName().mid(suffix.size());
            for (const QString& m : misfits(path))
                wrong << report + ": " + m;
            const QString text = pdfreadback::text(path);
            if (text.count('?') > englishMarks.value(report))
                wrong << report + QStringLiteral(": %1 \"?\" where English has %2")
                                      .arg(text.count('?'))
                                      .arg(englishMarks.value(report));
            // Logger templates keep in Chinese and Japanese the English labels their
            // firmware and locator seek; every report is in the interface language.
            const bool cjk = language == 0 || language == 9;
            if (cjk && report.endsWith("-template"))
                continue;
            const QString read = text.simplified();
            for (const QString& label : shownLabels.value(path))
                if (!read.contains(label))
                    wrong << report + ": no \"" + label + "\"";
            if (cjk)
                for (const QString& english : translatedEnglish().keys())
                    if (containsWord(read, english))
                        wrong << report + ": English \"" + english + "\"";
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join('\n')));
    }

    // The information line of every data page: the description and "File Created at:"
    // apart, as they are in the text, in every model's report.
    void informationLine()
    {
        TableFixture f;
        f.app.setting.pdfstatus = PdfAddData;
        writeAll(f, QString());
        const QList<QPair<QString, QString>> reports = {{"box", "logger"},
                                                        {"lcd", "logger"},
                                                        {"v7Mu", "2"},
                                                        {"v7MuH", "2"},
                                                        {"v7LcdMu", "logger"},
                                                        {"v7LcdMuH", "logger"},
                                                        {"multi", "logger"}};
        for (const auto& report : reports) {
            const QString path = pdfPath(report.first);
            const QString& last = report.second;  // the description's last word
            QList<int> dataPages;
            const QList<pdfreadback::Word> words = pdfreadback::words(path);
            for (const pdfreadback::Word& file : words) {
                if (file.text != "File")
                    continue;
                // The word before it on its line.
                const pdfreadback::Word* before = nullptr;
                for (const pdfreadback::Word& w : words)
                    if (w.page == file.page && qAbs(w.yMin - file.yMin) < 0.5 && w.xMax <= file.xMin &&
                        (!before || w.xMax > before->xMax))
                        before = &w;
                if (!before || before->text != last)
                    continue;
                // Two blanks of the 7-point Courier line between them.
                QVERIFY2(file.xMin - before->xMax > 7, qPrintable(report.first));
                dataPages << file.page;
            }
            QVERIFY2(!dataPages.isEmpty(), qPrintable(report.first));
            const QString text = pdfreadback::text(path);
            QCOMPARE(text.count("File Created at:20/03/24 09:30:00"), dataPages.size());
            QVERIFY2(!text.contains(last + "File"), qPrintable(report.first));
        }
    }

    // The brand name and "GROUP" within the logo at every size a report draws it.
    void logoWhole_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("first page 125 x 125") << 125 << 125;
        QTest::newRow("multi-logger 125 x 90") << 125 << 90;
        QTest::newRow("second page 85 x 60") << 85 << 60;
        QTest::newRow("narrow 70 x 60") << 70 << 60;
    }
    void logoWhole()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        CPdf pdf;
        QVERIFY(startDocument(pdf));
        pdf.DrawBrelvanaLogo(35, 572, w, h, false);
        const QString path = pdfPath("logo");
        QVERIFY(pdf.SaveDocument(path));
        QCOMPARE(misfits(path), QStringList());
        QStringList seen;
        for (const pdfreadback::Word& word : pdfreadback::words(path)) {
            seen << word.text;
            // Centred on the logo.
            QVERIFY(qAbs((word.xMin - 35) - (35 + w - word.xMax)) < 1);
        }
        QCOMPARE(seen, (QStringList{"BRELVANA", "GROUP"}));
    }
};

BRELVANA_TEST(TestReportLayout)
#include "tst_reportlayout.moc"
