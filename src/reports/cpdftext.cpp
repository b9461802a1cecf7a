#include "cpdf.h"

#include "cmainapp.h"
#include "cpdffieldlocator.h"
#include "cpdftextruns.h"
#include "settingstruct.h"

#include <algorithm>

static_assert(CPdf::kTextBreak.unicode() == CPdfTextRuns::kBreak.unicode(), "one break character for both");
static_assert(CPdf::kTextSegment.unicode() == CPdfTextRuns::kSegment.unicode(), "one segment character for both");

namespace {

// Phrases of the Chinese table that the rules below name.
const QString kChineseDescription = QStringLiteral("描述:");  // the translated "Description:"

// The summary title: title, a blank run that lines up with the template, "File Created at:".
QString chineseSummaryTitle()
{
    return QStringLiteral("總結/統計") + QString(31, QLatin1Char(' ')) + QStringLiteral("文件被建於:");
}

// Bytes up to the first zero byte, the way a C string would end there.
QByteArray untilZero(const QByteArray& bytes)
{
    const int zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}

// The characters behind the first ": " of the text, one byte each, up to the first
// character beyond Latin-1.
QByteArray valueBehindColon(const QString& text)
{
    QByteArray out;
    const int at = text.indexOf(QLatin1String(": "));
    if (at < 0)
        return out;
    for (const QChar c : text.midRef(at + 2)) {
        if (c.unicode() > 0xFF)
            break;
        out.append(char(c.unicode()));
    }
    return out;
}

}  // namespace

QByteArray CPdf::TemplateTextBytes(const QString& text) const
{
    if (!app)
        return text.toLatin1();
    QByteArray buffer;
    app->GetChineseCodes(text, buffer);
    buffer = untilZero(buffer);  // a row with empty codes counts as no match
    // Texts that carry a value behind their phrase: description and summary title.
    if (!buffer.isEmpty() && (text.startsWith(kChineseDescription) || text.startsWith(chineseSummaryTitle())))
        buffer += valueBehindColon(text);
    if (!buffer.isEmpty())
        return buffer;

    // Degree units get the encoding's degree sign, placeholders stay ASCII.
    for (const char letter : {'C', 'F'}) {
        const QString unit = QStringLiteral("°") + QLatin1Char(letter);
        if (text.contains(unit))
            return QString(text).remove(unit).toUtf8() + QByteArray("\xA1\xE3") + letter;
    }
    if (text.contains(QLatin1String("xx"))) {
        QByteArray codes;
        CMainApp::Convert2AsciiCodeByte(text, codes);
        return untilZero(codes);
    }
    return text.toLatin1();
}

CPdfTextRuns& CPdf::TextRuns() const
{
    const int language = TextLanguage();
    if (!textRuns || textRuns->Document() != pdf || textRuns->Language() != language)
        textRuns.reset(new CPdfTextRuns(pdf, language));
    return *textRuns;
}

namespace {

// A tab draws nothing on a page: the fields it separates would run together.
QString withoutTabs(QString text)
{
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return text;
}

}  // namespace

void CPdf::PageShowText(HPDF_Page target, QString text)
{
    text = withoutTabs(std::move(text));
    if (templateCodes) {
        text.remove(kTextSegment);
        // Each piece its own string, so no located label, placeholder or marker can be
        // found inside a guarded user text.
        for (const QByteArray& piece : untilZero(TemplateTextBytes(text)).split(char(kTextBreak.unicode())))
            if (!piece.isEmpty())
                HPDF_Page_ShowText(target, piece.constData());
        return;
    }
    CPdfTextRuns::Show(target, TextRuns().Split(HPDF_Page_GetCurrentFont(target), text));
}

namespace {

// The bytes a Chinese template measures of a text: its codes up to a zero, without
// the markers.
QByteArray templateMeasured(const QByteArray& codes)
{
    QByteArray bytes = untilZero(codes);
    bytes.replace(char(CPdf::kTextBreak.unicode()), QByteArray());
    return bytes;
}

}  // namespace

double CPdf::PageTextWidth(HPDF_Page target, const QString& text) const
{
    const QString shown = withoutTabs(text);
    if (templateCodes)
        return HPDF_Page_TextWidth(target,
                                   templateMeasured(TemplateTextBytes(QString(shown).remove(kTextSegment))).constData());
    return CPdfTextRuns::Width(TextRuns().Split(HPDF_Page_GetCurrentFont(target), shown),
                               HPDF_Page_GetCurrentFontSize(target));
}

double CPdf::PenTextWidth(const CellPen& pen, const QString& text) const
{
    const QString shown = withoutTabs(text);
    if (templateCodes)
        return PenBytesWidth(pen, templateMeasured(TemplateTextBytes(QString(shown).remove(kTextSegment))));
    return CPdfTextRuns::Width(TextRuns().Split(pen.font, shown), pen.size);
}

double CPdf::PenBytesWidth(const CellPen& pen, const QByteArray& bytes)
{
    // HPDF_Page_TextWidth's product, in its single precision.
    const HPDF_TextWidth tw =
        HPDF_Font_TextWidth(pen.font, reinterpret_cast<const HPDF_BYTE*>(bytes.constData()), HPDF_UINT(bytes.size()));
    return HPDF_REAL(HPDF_REAL(tw.width) * pen.size / 1000);
}

QList<CPdfTextRuns::Run> CPdf::PageRuns(const QString& text) const
{
    return TextRuns().Split(HPDF_Page_GetCurrentFont(page), withoutTabs(text));
}

void CPdf::FitFootLine(double x, const QString& text)
{
    double wide;
    if (templateCodes) {
        // A Chinese template draws its foot lines as Latin-1 (ShowLatin1).
        const QString latin = QString(text).remove(kTextBreak).remove(kTextSegment);
        wide = HPDF_Page_TextWidth(page, latin.toLatin1().constData());
    } else {
        wide = PageTextWidth(page, text);
    }
    FitTextSize(wide, width - kFootMargin - x);
}

int CPdf::TextLanguage() const
{
    // Without an application object the writer draws as in English.
    return app ? Settings().language : 3;
}

QString CPdf::FitBoxTitle(QString title, int w) const
{
    // A title runs from 4 points inside the box and must end 4 points before its edge.
    const CPdfTextRuns& runs = TextRuns();
    while (runs.Width(fontBold, titleSize, title) > w - 8) {
        int longest = 0, at = -1;
        for (int i = 0; i < title.size();) {
            int n = 0;
            while (i + n < title.size() && title.at(i + n) == QLatin1Char(' '))
                ++n;
            if (n > longest)
                longest = n, at = i;
            i += qMax(n, 1);
        }
        if (longest < 2)
            break;
        title.remove(at, 1);
    }
    return title;
}

void CPdf::ShowLatin1(const QString& text)
{
    if (!templateCodes) {
        PageShowText(page, text);
        return;
    }
    for (const QString& piece : QString(text).remove(kTextSegment).split(kTextBreak))
        if (!piece.isEmpty())
            HPDF_Page_ShowText(page, piece.toLatin1().constData());
}

QString CPdf::GuardFieldText(QString text, const QStringList& sought)
{
    text.remove(kTextBreak);
    text.remove(kTextSegment);
    // Every number followed by a blank and another number: marker and colour operands.
    QList<int> breaks;
    for (int i = 1; i + 1 < text.size(); ++i)
        if (text.at(i) == QLatin1Char(' ') && text.at(i - 1).isDigit() &&
            (text.at(i + 1).isDigit() || text.at(i + 1) == QLatin1Char('-')))
            breaks << i;
    QStringList all = sought;
    all << QStringLiteral("xx");
    for (const QString& s : all) {
        if (s.size() < 2)
            continue;
        for (int at = text.indexOf(s); at >= 0; at = text.indexOf(s, at + 1))
            breaks << at + 1;
    }
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    for (int k = breaks.size() - 1; k >= 0; --k)
        text.insert(breaks.at(k), kTextBreak);
    return text;
}

QString CPdf::Convert2gb18030(QString hexText, QByteArray& out) { return CMainApp::Convert2gb18030(hexText, out); }

QString CPdf::ReplaceChar(QString text, QString before, QString after)
{
    return CPdfFieldLocator::ReplaceCharInText(text, before, after, -1);
}
