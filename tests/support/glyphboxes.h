#pragma once
// The glyphs of a PDF as "mutool draw -F stext" places them, for a check that no
// letter is drawn over another. A glyph's box is its quad: the advance of the font
// program that draws it (not the width the PDF gives it), turned as the text is, so a
// letter set in a cell narrower than itself reaches into the next one.
#include <QList>
#include <QPair>
#include <QString>

namespace glyphboxes {

struct Glyph {
    int page;  // from 1
    QString letter;
    QString font;
    double xMin, yMin, xMax, yMax;  // points from the top-left corner of the page
};
QList<Glyph> glyphs(const QString& path);

// The pairs of glyphs of a page, blanks aside, whose boxes cover each other by more
// than a slip (a third of the narrower across and half of the lower up).
QList<QPair<Glyph, Glyph>> overlapping(const QList<Glyph>& glyphs);
// One line per pair, for a failure message.
QString describe(const QList<QPair<Glyph, Glyph>>& pairs);

}  // namespace glyphboxes
