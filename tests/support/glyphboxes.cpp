/*
 * Reads the structured text mutool prints for a PDF into a flat list of glyph boxes, then compares
 * the boxes page by page to find letters drawn over each other. The pairs found keep copies of
 * their glyphs, so they can be described after the list is gone.
 */
#include "glyphboxes.h"

#include <QProcess>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>

namespace glyphboxes {

QList<Glyph> glyphs(const QString& path)
{
    QList<Glyph> out;
    QProcess p;
    // When the tool cannot be started there is no output to parse, and the list comes back empty.
    p.start("mutool", {"draw", "-F", "stext", "-o", "-", path});
    // A guard against a tool that never ends: a busy machine may take its time.
    p.waitForFinished(120000);
    QXmlStreamReader xml(p.readAllStandardOutput());
    int page = 0;
    QString font;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("font")) {
            // The font stands on an element around its characters, so it is remembered for the
            // char elements that follow.
            font = a.value("name").toString();
        } else if (xml.name() == QLatin1String("char")) {
            QList<double> v;
            for (const QString& n : a.value("quad").toString().split(' ', Qt::SkipEmptyParts))
                v << n.toDouble();
            // A quad is four corners of x and y; a character without all eight numbers is left
            // out.
            if (v.size() != 8)
                continue;
            // The box starts as the first corner and grows over the other three: "10 20 16 20 10
            // 32 16 32" gives x 10 to 16 and y 20 to 32. Turned text gets the upright box around
            // its quad.
            Glyph g{page, a.value("c").toString(), font, v[0], v[1], v[0], v[1]};
            for (int i = 2; i < 8; i += 2) {
                g.xMin = std::min(g.xMin, v[i]);
                g.xMax = std::max(g.xMax, v[i]);
                g.yMin = std::min(g.yMin, v[i + 1]);
                g.yMax = std::max(g.yMax, v[i + 1]);
            }
            out << g;
        }
    }
    return out;
}

QList<QPair<Glyph, Glyph>> overlapping(const QList<Glyph>& glyphs)
{
    QList<QPair<Glyph, Glyph>> pairs;
    for (int i = 0; i < glyphs.size(); ++i) {
        const Glyph& a = glyphs.at(i);
        if (a.letter.trimmed().isEmpty())
            continue;
        // Starting after i reports each pair once and compares no glyph with itself.
        for (int j = i + 1; j < glyphs.size(); ++j) {
            const Glyph& b = glyphs.at(j);
            if (b.page != a.page || b.letter.trimmed().isEmpty())
                continue;
            // Negative when the boxes lie apart, which then fails the test below.
            const double across = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
            const double down = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
            const double narrower = std::min(a.xMax - a.xMin, b.xMax - b.xMin);
            const double lower = std::min(a.yMax - a.yMin, b.yMax - b.yMin);
            // Both limits must be passed. For boxes 6 and 9 wide and both 12 high, the overlap
            // must be more than 2 across and more than 6 down, so neighbours that merely touch are
            // not reported.
            if (across > narrower / 3 && down > lower / 2)
                pairs << qMakePair(a, b);
        }
    }
    return pairs;
}

QString describe(const QList<QPair<Glyph, Glyph>>& pairs)
{
    QStringList lines;
    for (const auto& p : pairs)
        lines << QStringLiteral("page %1: \"%2\" (%3) at %4,%5 and \"%6\" (%7) at %8,%9")
                     .arg(p.first.page)
                     .arg(p.first.letter, p.first.font)
                     .arg(p.first.xMin, 0, 'f', 1)
                     .arg(p.first.yMin, 0, 'f', 1)
                     .arg(p.second.letter, p.second.font)
                     .arg(p.second.xMin, 0, 'f', 1)
                     .arg(p.second.yMin, 0, 'f', 1);
    return lines.join('\n');
}

}  // namespace glyphboxes
