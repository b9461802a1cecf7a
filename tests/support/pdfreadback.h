#pragma once
// Reads a written PDF back with the real tools: qpdf (check, uncompressed copy),
// pdfinfo, pdftotext (text and word boxes), and a small reader of the page content
// that lists every shown text with its position, font and fill colour.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace pdfreadback {

// Output (stdout and stderr) of a program; exitCode -1 when it did not finish.
QString run(const QString& program, const QStringList& args, int* exitCode = nullptr);

// Exit code of "qpdf --check".
int qpdfCheck(const QString& path);
QString info(const QString& path);
// Text of every page (pdftotext -layout).
QString text(const QString& path);

// A word of "pdftotext -bbox": box in points from the top-left corner of its page.
struct Word {
    int page;
    QString text;
    double xMin, yMin, xMax, yMax;
};
QList<Word> words(const QString& path);

// A word that runs over a vertical line drawn on its page: a column rule or the edge of
// a framed box, at the height of the word. Text drawn in a cell must end before the
// next cell begins.
struct Overrun {
    Word word;
    double rule;  // x of the line it crosses, points from the left edge
};
QList<Overrun> overruns(const QString& path);
// One line per overrun, for a failure message.
QString describe(const QList<Overrun>& overruns);

// The file as "qpdf --qdf" writes it: every stream uncompressed.
QByteArray qdf(const QString& path);
// The uncompressed content stream of each page, in page order.
QList<QByteArray> pageContents(const QString& path);

// One text shown by Tj or TJ.
struct TextRun {
    int page;           // from 1
    double x, y;        // text-line origin in page points (bottom-left origin)
    QString font;       // base font name, such as "Courier-Bold"
    double size;
    double r, g, b;     // fill colour
    QByteArray text;    // the string's bytes, escapes resolved
    bool twoByte = false;  // in a composite font: two bytes a code (the embedded Unicode font: UTF-16)
};
QList<TextRun> textRuns(const QString& path);
// The codes a run shows, one character each: a byte, or two bytes (big-endian) in a
// composite font.
QString codes(const TextRun& run);
// The runs whose text equals t.
QList<TextRun> runsOf(const QList<TextRun>& runs, const QByteArray& t);

}  // namespace pdfreadback
