#include "cpdf.h"

#include "cmainapp.h"
#include "cpdffieldlocator.h"
#include "cpdftextruns.h"
#include "settingstruct.h"

#include <QTextCodec>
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

// A letter a GBK CID font draws as itself: printable ASCII as its byte, any other
// letter as its two GBK bytes (the degree sign A1 E3); empty when GBK has none.
QByteArray gbkBytes(const QString& letter)
{
    const ushort first = letter.at(0).unicode();
    if (letter.size() == 1 && first >= 0x20 && first < 0x7F)
        return QByteArray(1, char(first));
    QTextCodec* const gbk = CPdfTextRuns::CodecOf("GBK-EUC-H");
    if (!gbk || first < 0x80)
        return QByteArray();
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    const QByteArray bytes = gbk->fromUnicode(letter.constData(), letter.size(), &state);
    // The codec's single bytes above ASCII (the euro) are no code of the CID encoding.
    if (state.invalidChars != 0 || bytes.size() != 2 || gbk->toUnicode(bytes) != letter)
        return QByteArray();
    return bytes;
}

// A letter drawn in the face's standard font, never in the CID font's half-width
// cells: Latin-1 (blanks, digits, signs, accented letters) and the other Latin letters.
bool latinLetter(QChar c) { return c.unicode() <= 0xFF || c.script() == QChar::Script_Latin; }

// Whether a driver seeks the phrase, or a label inside it, in a Chinese template: its
// codes must stay one string. Asked only for a phrase whose codes hold Latin letters.
bool phraseSought(const QString& phrase)
{
    // The summary title is sought through its first words, on its own too.
    if (phrase.startsWith(QStringLiteral("總結/統計")))
        return true;
    const struct {
        CPdfFieldLocator::Table table;
        const char* context;
    } pages[] = {{CPdfFieldLocator::lcdMuFirstPage(), "Cv7LcdMu"}, {CPdfFieldLocator::lcdMuHumidityPage(), "Cv7LcdMu"},
                 {CPdfFieldLocator::muFirstPage(), "Cv7Mu"},       {CPdfFieldLocator::muHumidityPage(), "Cv7Mu"},
                 {CPdfFieldLocator::muAmbientPage(), "Cv7Mu"}};
    for (const auto& p : pages)
        for (const QString& sought : CPdfFieldLocator::soughtTexts(p.table, p.context))
            if (sought.size() >= 2 && phrase.contains(sought))
                return true;
    return false;
}

// Whether phrase codes hold a two-byte letter and a Latin one (a letter or digit). A
// backslash is the degree sign's escape, which the driver rewrites where it stands.
bool mixedCodes(const QByteArray& codes)
{
    if (codes.contains('\\'))
        return false;
    bool wide = false, latin = false;
    for (int i = 0; i < codes.size(); ++i) {
        const uchar byte = uchar(codes.at(i));
        if (byte >= 0x81) {
            wide = true;
            ++i;
        } else if (QChar::isLetterOrNumber(byte)) {
            latin = true;
        }
    }
    return wide && latin;
}

// How the texts the locator seeks by their ASCII codes begin.
const char* const kFieldStarts[] = {"xx", "GD", "GT", "GY", "HMax", "HRange", "ALR"};

}  // namespace

bool CPdf::PhraseHeld(const QString& text) const
{
    if (!app)
        return false;
    QByteArray codes;
    app->GetChineseCodes(text, codes);
    return !untilZero(codes).isEmpty();
}

CPdfTextRuns::Runs CPdf::TemplateRuns(HPDF_Font current, const QString& text, bool phrases) const
{
    CPdfTextRuns::Runs runs;
    bool broken = true;  // the next bytes start a string of their own
    auto add = [&](HPDF_Font f, const QByteArray& bytes) {
        if (!f || bytes.isEmpty())
            return;
        if (!broken && !runs.isEmpty() && runs.last().font == f)
            runs.last().bytes += bytes;
        else
            runs.append(CPdfTextRuns::Run{f, bytes});
        broken = false;
    };
    QString rest = QString(text).remove(kTextSegment);
    if (phrases && app) {
        QByteArray codes;
        app->GetChineseCodes(rest, codes);
        codes = untilZero(codes);  // a row with empty codes counts as no match
        if (!codes.isEmpty()) {
            // Texts that carry a value behind their phrase: description and summary title.
            const bool valued = rest.startsWith(kChineseDescription) || rest.startsWith(chineseSummaryTitle());
            if (valued || !mixedCodes(codes) || phraseSought(rest)) {
                // The bytes the driver finds: one string, as the table has them.
                add(current, codes);
            } else {
                // A caption: its Latin letters at their own width in the face's standard
                // font, not in the CID font's half-width cells.
                QString latin;
                auto flushLatin = [&] {
                    for (const CPdfTextRuns::Run& run : TextRuns().Split(current, latin))
                        add(run.font, run.bytes);
                    latin.clear();
                };
                for (int i = 0; i < codes.size(); ++i) {
                    const uchar byte = uchar(codes.at(i));
                    if (byte >= 0x81 && i + 1 < codes.size()) {
                        flushLatin();
                        add(current, codes.mid(i, 2));
                        ++i;
                    } else {
                        latin += QLatin1Char(char(byte));
                    }
                }
                flushLatin();
            }
            if (!valued)
                return runs;
            const int at = rest.indexOf(QLatin1String(": "));
            rest = at < 0 ? QString() : rest.mid(at + 2);
        }
    }
    const int end = rest.indexOf(QChar(0)) < 0 ? rest.size() : rest.indexOf(QChar(0));  // as a C string ends
    for (int from = 0; from <= end;) {
        int to = rest.indexOf(kTextBreak, from);
        if (to < 0 || to > end)
            to = end;
        const QString piece = rest.mid(from, to - from);
        // A field the locator and the firmware find by its ASCII codes in the CID font
        // ("xx" placeholders, graph labels, the alarm word's place): as it always was,
        // from its first letter on; a guarded user text never starts with one.
        int field = -1;
        for (const char* start : kFieldStarts)
            if (piece.startsWith(QLatin1String(start)))
                field = 0;
        if (field < 0)
            field = piece.indexOf(QLatin1String("xx"));
        const int latinEnd = field < 0 ? piece.size() : field;
        // Every other letter in the font whose advance it takes: a Latin run in the face's
        // standard font, a Chinese run in the CID font.
        QString latin;
        auto flushLatin = [&] {
            for (const CPdfTextRuns::Run& run : TextRuns().Split(current, latin))
                add(run.font, run.bytes);
            latin.clear();
        };
        for (int i = 0; i < latinEnd; ++i) {
            const QChar c = piece.at(i);
            const bool pair = c.isHighSurrogate() && i + 1 < latinEnd && piece.at(i + 1).isLowSurrogate();
            const QString letter = piece.mid(i, pair ? 2 : 1);
            if (pair)
                ++i;
            const QByteArray bytes = latinLetter(c) ? QByteArray() : gbkBytes(letter);
            if (bytes.isEmpty()) {
                latin += letter;
                continue;
            }
            flushLatin();
            add(current, bytes);
        }
        flushLatin();
        for (int i = latinEnd; i < piece.size(); ++i) {
            const QByteArray bytes = gbkBytes(piece.mid(i, 1));
            if (!bytes.isEmpty())
                add(current, bytes);
        }
        broken = true;
        from = to + 1;
    }
    return runs;
}

double CPdf::TemplateRunsWidth(const CPdfTextRuns::Runs& runs, double size)
{
    // Summed in the font's units while the font stays: a text of one font measures as
    // HPDF_Page_TextWidth measures its bytes.
    double width = 0;
    HPDF_UINT units = 0;
    HPDF_Font font = nullptr;
    auto scaled = [&] { return font ? double(HPDF_REAL(HPDF_REAL(units) * HPDF_REAL(size) / 1000)) : 0.0; };
    for (const CPdfTextRuns::Run& run : runs) {
        if (run.font != font) {
            width += scaled();
            font = run.font;
            units = 0;
        }
        units += HPDF_Font_TextWidth(run.font, reinterpret_cast<const HPDF_BYTE*>(run.bytes.constData()),
                                     HPDF_UINT(run.bytes.size()))
                     .width;
    }
    return width + scaled();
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
        // Each piece its own string, so no located label, placeholder or marker can be
        // found inside a guarded user text.
        CPdfTextRuns::Show(target, TemplateRuns(HPDF_Page_GetCurrentFont(target), text, true));
        return;
    }
    CPdfTextRuns::Show(target, TextRuns().Split(HPDF_Page_GetCurrentFont(target), text));
}

double CPdf::PageTextWidth(HPDF_Page target, const QString& text) const
{
    const QString shown = withoutTabs(text);
    if (templateCodes)
        return TemplateRunsWidth(TemplateRuns(HPDF_Page_GetCurrentFont(target), shown, true),
                                 HPDF_Page_GetCurrentFontSize(target));
    return CPdfTextRuns::Width(TextRuns().Split(HPDF_Page_GetCurrentFont(target), shown),
                               HPDF_Page_GetCurrentFontSize(target));
}

double CPdf::PenTextWidth(const CellPen& pen, const QString& text) const
{
    const QString shown = withoutTabs(text);
    if (templateCodes)
        return TemplateRunsWidth(TemplateRuns(pen.font, shown, true), pen.size);
    return CPdfTextRuns::Width(TextRuns().Split(pen.font, shown), pen.size);
}

QList<CPdfTextRuns::Run> CPdf::PageRuns(const QString& text) const
{
    return TextRuns().Split(HPDF_Page_GetCurrentFont(page), withoutTabs(text));
}

void CPdf::FitFootLine(double x, const QString& text)
{
    double wide;
    if (templateCodes) {
        // A Chinese template draws its foot lines without phrase codes (ShowLatin1).
        wide = TemplateRunsWidth(TemplateRuns(HPDF_Page_GetCurrentFont(page), text, false),
                                 HPDF_Page_GetCurrentFontSize(page));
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
    CPdfTextRuns::Show(page, TemplateRuns(HPDF_Page_GetCurrentFont(page), text, false));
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
