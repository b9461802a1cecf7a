/*
 * Runs qpdf, pdfinfo and pdftotext on a PDF and turns their output into values a test can compare.
 * Word boxes come from the XML of pdftotext, with y growing downwards. Content streams come from
 * the uncompressed copy by qpdf, which is searched as text for its pages and objects, cut into
 * tokens and replayed operator by operator, with y growing upwards. The overrun search needs both
 * and joins them by page number. Nothing is kept between calls, so each one starts its tools
 * again, and a tool that fails mostly shows as an empty result.
 */
#include "pdfreadback.h"

#include <QSet>

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cstring>

namespace pdfreadback {

QString run(const QString& program, const QStringList& args, int* exitCode)
{
    QProcess p;
    p.start(program, args);
    // A guard against a tool that never ends: a busy machine may take its time.
    const bool finished = p.waitForFinished(120000);
    // A program that could not be started or that crashed gives -1 too, not only one that ran out
    // of time.
    if (exitCode)
        *exitCode = finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // All of stdout comes before all of stderr, whatever order they were printed in. After a
    // timeout this is what arrived so far, and the destructor of p kills the program.
    return QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
}

int qpdfCheck(const QString& path)
{
    int rc = -1;
    run("qpdf", {"--check", path}, &rc);
    return rc;
}

QString info(const QString& path) { return run("pdfinfo", {path}); }

QString text(const QString& path) { return run("pdftotext", {"-layout", path, "-"}); }

namespace {

// The words of "pdftotext -bbox" and the height of each page.
QList<Word> bboxWords(const QString& path, QList<double>* heights)
{
    QList<Word> out;
    QProcess p;
    // Not started through run(), which appends stderr: a warning after the last tag would spoil
    // the XML.
    p.start("pdftotext", {"-bbox", path, "-"});
    p.waitForFinished(120000);
    QXmlStreamReader xml(p.readAllStandardOutput());
    int page = 0;
    while (!xml.atEnd()) {
        // Broken or missing XML makes atEnd() true, so the loop ends and the words read up to
        // there are kept.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            // Pages are numbered by their order, and heights gets one entry for each, so page n
            // has its height at n - 1.
            ++page;
            if (heights)
                heights->append(xml.attributes().value("height").toDouble());
        } else if (xml.name() == QLatin1String("word")) {
            // Taken before readElementText(), which moves the reader on to the closing tag.
            const auto a = xml.attributes();
            Word w{page, QString(), a.value("xMin").toDouble(), a.value("yMin").toDouble(),
                   a.value("xMax").toDouble(), a.value("yMax").toDouble()};
            w.text = xml.readElementText();
            out.append(w);
        }
    }
    return out;
}

}  // namespace

QList<Word> words(const QString& path) { return bboxWords(path, nullptr); }

QByteArray qdf(const QString& path)
{
    QTemporaryDir dir;
    const QString out = dir.path() + "/qdf.pdf";
    // Without object streams each object stands under its own "n 0 obj" line, which objectBody()
    // searches for.
    run("qpdf", {"--qdf", "--object-streams=disable", path, out});
    QFile f(out);
    // The exit code is not looked at: no output file means an empty result. The bytes are read
    // whole because dir deletes the folder on return.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

namespace {

// Body of object n of a qdf file (between "n 0 obj" and "endobj").
QByteArray objectBody(const QByteArray& file, int n)
{
    // The leading line break keeps object 3 from being found inside "13 0 obj".
    const QByteArray head = "\n" + QByteArray::number(n) + " 0 obj\n";
    const int at = file.indexOf(head);
    if (at < 0)
        return QByteArray();
    const int start = at + head.size();
    return file.mid(start, file.indexOf("\nendobj", start) - start);
}

QByteArray streamData(const QByteArray& body)
{
    const int s = body.indexOf("stream\n");
    const int e = body.lastIndexOf("endstream");
    // 7 is the length of "stream\n". In "stream\nBT\nendstream" s is 0 and e is 10, which leaves
    // the 3 bytes "BT\n"; the line break at the end is mere white space to tokens().
    return s < 0 || e < 0 ? QByteArray() : body.mid(s + 7, e - s - 7);
}

struct PageObjects {
    QByteArray content;
    QMap<QByteArray, QString> fonts;  // resource name -> base font
    QSet<QByteArray> twoByteFonts;    // resource names of composite (Type0) fonts
};

QList<PageObjects> pages(const QByteArray& file)
{
    QList<PageObjects> out;
    // The second capture is the object's number in the copy. The original ID in the comment may
    // differ, as qpdf numbers the objects anew.
    static const QRegularExpression pageHead("%% Page (\\d+)\n%% Original object ID: \\d+ \\d+\n(\\d+) 0 obj");
    static const QRegularExpression contents("/Contents (\\d+) 0 R");
    // A font is found only if the page object itself lists it, under a name made of F and digits.
    static const QRegularExpression fontRef("/(F\\d+) (\\d+) 0 R");
    static const QRegularExpression baseFont("/BaseFont /([A-Za-z0-9,+-]+)");
    // Latin-1 turns each byte into one character, so binary stream data cannot upset the search.
    const QString latin = QString::fromLatin1(file);
    auto it = pageHead.globalMatch(latin);
    while (it.hasNext()) {
        const auto m = it.next();
        const QByteArray pageBody = objectBody(file, m.captured(2).toInt());
        PageObjects p;
        const auto c = contents.match(QString::fromLatin1(pageBody));
        if (c.hasMatch())
            p.content = streamData(objectBody(file, c.captured(1).toInt()));
        auto f = fontRef.globalMatch(QString::fromLatin1(pageBody));
        while (f.hasNext()) {
            const auto fm = f.next();
            const QByteArray fontBody = objectBody(file, fm.captured(2).toInt());
            const auto b = baseFont.match(QString::fromLatin1(fontBody));
            // The key has no slash, just like a Name token, so that textRuns() can look up the
            // operand of Tf directly.
            p.fonts.insert(fm.captured(1).toLatin1(), b.captured(1));
            if (fontBody.contains("/Subtype /Type0"))
                p.twoByteFonts.insert(fm.captured(1).toLatin1());
        }
        out.append(p);
    }
    return out;
}

// Tokens of a content stream: numbers, names, strings (as their bytes) and operators.
struct Token {
    enum Kind { Number, Name, String, Operator, Other } kind;
    QByteArray text;
    // Stays 0 for the other kinds.
    double number = 0;
};

QList<Token> tokens(const QByteArray& s)
{
    QList<Token> out;
    int i = 0;
    const int n = s.size();
    auto isDelim = [](char c) { return QByteArray(" \t\r\n()<>[]{}/%").contains(c); };
    while (i < n) {
        const char c = s.at(i);
        if (QByteArray(" \t\r\n").contains(c)) {
            ++i;
        } else if (c == '(') {
            QByteArray str;
            // Counts open parentheses, since balanced ones may stand unescaped: (a(b)c) is the one
            // string a(b)c, and only the last parenthesis brings the depth to 0.
            int depth = 1;
            ++i;
            while (i < n && depth > 0) {
                char ch = s.at(i++);
                if (ch == '\\' && i < n) {
                    const char e = s.at(i++);
                    if (e >= '0' && e <= '7') {
                        // Up to three octal digits: \101 goes 1, 8, 65, which is the letter A.
                        int v = e - '0';
                        for (int k = 0; k < 2 && i < n && s.at(i) >= '0' && s.at(i) <= '7'; ++k)
                            v = v * 8 + (s.at(i++) - '0');
                        str.append(char(v));
                    } else {
                        // Pairs of an escape letter and its byte, letters at even places: t is at
                        // 4 and the tab follows it. A character that is not listed, such as an
                        // escaped parenthesis, stands for itself.
                        const char* map = "n\nr\rt\tb\bf\f";
                        const char* hit = strchr(map, e);
                        str.append(hit && (hit - map) % 2 == 0 ? hit[1] : e);
                    }
                    // Skips the depth count below, which an escaped parenthesis must not change.
                    continue;
                }
                if (ch == '(')
                    ++depth;
                if (ch == ')' && --depth == 0)
                    break;
                str.append(ch);
            }
            out.append({Token::String, str});
        } else if (c == '/') {
            int j = i + 1;
            while (j < n && !isDelim(s.at(j)))
                ++j;
            out.append({Token::Name, s.mid(i + 1, j - i - 1)});
            i = j;
        } else if (c == '<' && i + 1 < n && s.at(i + 1) != '<') {
            // A hex string, as libharu writes texts holding bytes it will not escape.
            const int end = s.indexOf('>', i + 1);
            const int stop = end < 0 ? n : end;
            out.append({Token::String, QByteArray::fromHex(s.mid(i + 1, stop - i - 1))});
            i = stop + 1;
        } else if (c == '[' || c == ']' || c == '<' || c == '>') {
            out.append({Token::Other, QByteArray(1, c)});
            ++i;
        } else {
            int j = i;
            while (j < n && !isDelim(s.at(j)))
                ++j;
            const QByteArray word = s.mid(i, j - i);
            bool ok = false;
            const double v = word.toDouble(&ok);
            out.append(ok ? Token{Token::Number, word, v} : Token{Token::Operator, word});
            // A delimiter that no branch took, such as a stray closing parenthesis, gives an empty
            // word; without the extra step the loop would never get past it.
            i = j == i ? i + 1 : j;
        }
    }
    return out;
}

}  // namespace

QList<QByteArray> pageContents(const QString& path)
{
    QList<QByteArray> out;
    for (const PageObjects& p : pages(qdf(path)))
        out.append(p.content);
    return out;
}

QString codes(const TextRun& run)
{
    if (!run.twoByte)
        return QString::fromLatin1(run.text);
    QString out;
    // The bytes 20 AC give 0x20AC, the euro sign. Without uchar a signed AC would be negative and
    // fill the upper bits. An odd last byte is left out.
    for (int i = 0; i + 1 < run.text.size(); i += 2)
        out += QChar(ushort(uchar(run.text.at(i)) << 8 | uchar(run.text.at(i + 1))));
    return out;
}

QList<TextRun> textRuns(const QString& path)
{
    QList<TextRun> out;
    const QList<PageObjects> all = pages(qdf(path));
    for (int pageIndex = 0; pageIndex < all.size(); ++pageIndex) {
        // What q saves and Q brings back. It starts afresh on each page, with black as the fill
        // colour.
        struct State {
            QByteArray font;
            double size = 0, r = 0, g = 0, b = 0, leading = 0;
        } state;
        QList<State> saved;
        double lineX = 0, lineY = 0;
        QList<Token> operands;
        for (const Token& t : tokens(all.at(pageIndex).content)) {
            if (t.kind != Token::Operator) {
                operands.append(t);
                continue;
            }
            // The k-th operand from the end, 0 if there are too few: in "0.2 0.4 0.6 rg" num(3) is
            // 0.2.
            auto num = [&](int k) { return operands.value(operands.size() - k).number; };
            if (t.text == "q") {
                saved.append(state);
            } else if (t.text == "Q" && !saved.isEmpty()) {
                state = saved.takeLast();
            } else if (t.text == "BT") {
                lineX = lineY = 0;
            } else if (t.text == "Td" || t.text == "TD") {
                // The offset counts from the start of the current line, not from the end of the
                // text shown last.
                lineX += num(2);
                lineY += num(1);
                // "0 -14 TD" moves down 14 and sets the leading to 14, so a following T* moves
                // down 14 more.
                if (t.text == "TD")
                    state.leading = -num(1);
            } else if (t.text == "TL") {
                state.leading = num(1);
            } else if (t.text == "T*") {
                lineY -= state.leading;
            } else if (t.text == "Tm") {
                // Only the offset of the matrix is used. Its scale and rotation, and any cm
                // operator, are not followed.
                lineX = num(2);
                lineY = num(1);
            } else if (t.text == "Tf" && operands.size() >= 2) {
                state.font = operands.at(operands.size() - 2).text;
                state.size = num(1);
            } else if (t.text == "rg") {
                state.r = num(3), state.g = num(2), state.b = num(1);
            } else if (t.text == "Tj" || t.text == "TJ" || t.text == "'" || t.text == "\"") {
                // ' and " go to the next line first.
                if (t.text == "'" || t.text == "\"")
                    lineY -= state.leading;
                QByteArray shown;
                // Joins the pieces of a TJ array and drops the spacing numbers: [(Wa) 80 (ter)]
                // gives Water.
                for (const Token& o : operands)
                    if (o.kind == Token::String)
                        shown += o.text;
                // Showing text does not move lineX, so a second Tj on the same line reports the
                // same x.
                out.append({pageIndex + 1, lineX, lineY, all.at(pageIndex).fonts.value(state.font), state.size,
                            state.r, state.g, state.b, shown, all.at(pageIndex).twoByteFonts.contains(state.font)});
            }
            // After unhandled operators too, or their operands would mix with those of the next
            // one.
            operands.clear();
        }
    }
    return out;
}

namespace {

// A vertical line stroked on a page, in page points from its bottom-left corner.
struct Rule {
    double x, bottom, top;
};

// Every stroked vertical segment and the left and right edges of every stroked
// rectangle of a content stream; filled shapes are no lines.
QList<Rule> verticalRules(const QByteArray& content)
{
    // A path is only known to be a line once it is painted, so its edges wait in pending until
    // then.
    QList<Rule> rules, pending;
    QList<Token> operands;
    double cx = 0, cy = 0;
    for (const Token& t : tokens(content)) {
        if (t.kind != Token::Operator) {
            operands.append(t);
            continue;
        }
        auto num = [&](int k) { return operands.value(operands.size() - k).number; };
        if (t.text == "m" && operands.size() >= 2) {
            cx = num(2), cy = num(1);
        } else if (t.text == "l" && operands.size() >= 2) {
            const double x = num(2), y = num(1);
            if (qAbs(x - cx) < 0.01 && qAbs(y - cy) > 0.01)
                pending.append({x, qMin(y, cy), qMax(y, cy)});
            cx = x, cy = y;
        } else if (t.text == "re" && operands.size() >= 4) {
            const double x = num(4), y = num(3), w = num(2), h = num(1);
            // Width and height may be negative: "100 700 50 -20 re" gives edges at 100 and 150,
            // both from 680 to 700.
            pending.append({x, qMin(y, y + h), qMax(y, y + h)});
            pending.append({x + w, qMin(y, y + h), qMax(y, y + h)});
        } else if (t.text == "S" || t.text == "s" || t.text == "B" || t.text == "b" || t.text == "B*" ||
                   t.text == "b*") {
            rules.append(pending);
            pending.clear();
        } else if (t.text == "f" || t.text == "F" || t.text == "f*" || t.text == "n") {
            // Filled or unpainted (n, as after a clip): left in pending, these edges would count
            // as lines at the next stroke.
            pending.clear();
        }
        operands.clear();
    }
    return rules;
}

}  // namespace

QList<Overrun> overruns(const QString& path)
{
    QList<double> heights;
    const QList<Word> all = bboxWords(path, &heights);
    const QList<PageObjects> contents = pages(qdf(path));
    QList<QList<Rule>> rules;
    for (const PageObjects& p : contents)
        rules.append(verticalRules(p.content));
    // Half a point either way: a text that only touches a line does not cross it.
    const double slack = 0.5;
    QList<Overrun> out;
    for (const Word& w : all) {
        const int index = w.page - 1;
        // The two tools may disagree on the pages, and a failed one gives none. Such words are
        // passed over, so an empty result alone does not show that the file was read.
        if (index < 0 || index >= rules.size() || index >= heights.size())
            continue;
        // Turned to count from the bottom, as the rules do: on a page 842 high a word from 100 to
        // 112 has its middle at 736.
        const double middle = heights.at(index) - (w.yMin + w.yMax) / 2;
        for (const Rule& r : rules.at(index)) {
            if (middle > r.bottom && middle < r.top && w.xMin < r.x - slack && w.xMax > r.x + slack) {
                out.append({w, r.x});
                // One overrun a word, at the first crossed line in drawing order.
                break;
            }
        }
    }
    return out;
}

QString describe(const QList<Overrun>& overruns)
{
    QStringList lines;
    for (const Overrun& o : overruns)
        lines << QString("page %1: \"%2\" from %3 to %4 crosses the line at %5")
                     .arg(o.word.page)
                     .arg(o.word.text)
                     .arg(o.word.xMin, 0, 'f', 1)
                     .arg(o.word.xMax, 0, 'f', 1)
                     .arg(o.rule, 0, 'f', 1);
    return lines.join('\n');
}

QList<TextRun> runsOf(const QList<TextRun>& runs, const QByteArray& t)
{
    // Compares raw bytes, so a run in a composite font matches only its two-byte codes, such as 00
    // 41 for A.
    QList<TextRun> out;
    for (const TextRun& r : runs)
        if (r.text == t)
            out.append(r);
    return out;
}

}  // namespace pdfreadback
