#include "cpdftextruns.h"

#include <hpdf_doc.h>

#include <QTextCodec>
#include <algorithm>
#include <cstring>

namespace {

bool IsBold(HPDF_Font font)
{
    const char* name = HPDF_Font_GetFontName(font);
    return name && (std::strstr(name, "Bold") || std::strcmp(name, "SimHei") == 0);
}

// The bytes of one character (or surrogate pair) in the codec, empty when the codec
// cannot hold it: a character it does not know comes back as another one.
QByteArray Encoded(QTextCodec* codec, const QString& unit)
{
    if (!codec)
        return QByteArray();
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    const QByteArray bytes = codec->fromUnicode(unit.constData(), unit.size(), &state);
    if (state.invalidChars != 0 || bytes.isEmpty() || bytes.contains('\0'))
        return QByteArray();
    return codec->toUnicode(bytes) == unit ? bytes : QByteArray();
}

}  // namespace

CPdfTextRuns::CPdfTextRuns(HPDF_Doc doc, int language) : doc(doc), language(language) {}

QTextCodec* CPdfTextRuns::CodecOf(const char* encoding)
{
    if (!encoding)
        return nullptr;
    // Looked up once: every text of a report asks.
    static QTextCodec* const gbk = QTextCodec::codecForName("GBK");
    // The "90ms" encodings are Microsoft's Shift-JIS.
    static QTextCodec* const shiftJis = QTextCodec::codecForName("Windows-31J") ? QTextCodec::codecForName("Windows-31J")
                                                                                : QTextCodec::codecForName("Shift_JIS");
    if (std::strcmp(encoding, "GBK-EUC-H") == 0)
        return gbk;
    if (std::strcmp(encoding, "90ms-RKSJ-H") == 0)
        return shiftJis;
    return nullptr;
}

HPDF_Font CPdfTextRuns::LatinFont(HPDF_Font current) const
{
    return HPDF_GetFont(doc, IsBold(current) ? "Courier-Bold" : "Courier", "WinAnsiEncoding");
}

HPDF_Font CPdfTextRuns::CjkFont(HPDF_Font current) const
{
    // Registered once per document: a second registration is a libharu error.
    if (language == 0) {
        if (!HPDF_Doc_FindFontDef(doc, "SimSun"))
            HPDF_UseCNSFonts(doc);
        if (!HPDF_Doc_FindEncoder(doc, "GBK-EUC-H"))
            HPDF_UseCNSEncodings(doc);
        return HPDF_GetFont(doc, IsBold(current) ? "SimHei" : "SimSun", "GBK-EUC-H");
    }
    if (language == 9) {
        if (!HPDF_Doc_FindFontDef(doc, "MS-Mincho"))
            HPDF_UseJPFonts(doc);
        if (!HPDF_Doc_FindEncoder(doc, "90ms-RKSJ-H"))
            HPDF_UseJPEncodings(doc);
        return HPDF_GetFont(doc, IsBold(current) ? "MS-Mincho,Bold" : "MS-Mincho", "90ms-RKSJ-H");
    }
    return nullptr;
}

QList<CPdfTextRuns::Run> CPdfTextRuns::Split(HPDF_Font current, const QString& text) const
{
    QList<Run> runs;
    if (!current)
        return runs;
    QTextCodec* const currentCodec = CodecOf(HPDF_Font_GetEncodingName(current));
    const bool cjkLanguage = language == 0 || language == 9;
    QTextCodec* const languageCodec = CodecOf(language == 0 ? "GBK-EUC-H" : language == 9 ? "90ms-RKSJ-H" : nullptr);
    HPDF_Font latin = currentCodec ? nullptr : current;  // fetched when first needed
    HPDF_Font cjk = currentCodec ? current : nullptr;
    bool newRun = true;

    auto append = [&](HPDF_Font font, const QByteArray& bytes) {
        if (newRun || runs.isEmpty() || runs.last().font != font)
            runs.append(Run{font, QByteArray()});
        runs.last().bytes += bytes;
        newRun = false;
    };
    auto latinFont = [&] { return latin ? latin : (latin = LatinFont(current)); };

    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isNull())
            break;  // ends the text, as in a C string
        if (c == kBreak) {
            newRun = true;
            continue;
        }
        if (c.unicode() <= 0xFF) {
            append(latinFont(), QByteArray(1, char(c.unicode())));
            continue;
        }
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QString unit = text.mid(i, pair ? 2 : 1);
        if (pair)
            ++i;
        const QByteArray bytes = Encoded(currentCodec ? currentCodec : cjkLanguage ? languageCodec : nullptr, unit);
        if (bytes.isEmpty()) {
            append(latinFont(), QByteArray(1, '?'));
            continue;
        }
        if (!cjk)
            cjk = CjkFont(current);
        append(cjk, bytes);
    }
    runs.erase(std::remove_if(runs.begin(), runs.end(), [](const Run& r) { return r.bytes.isEmpty() || !r.font; }),
               runs.end());
    return runs;
}

void CPdfTextRuns::Show(HPDF_Page page, const QString& text) const
{
    HPDF_Font const current = HPDF_Page_GetCurrentFont(page);
    const HPDF_REAL size = HPDF_Page_GetCurrentFontSize(page);
    HPDF_Font shown = current;
    for (const Run& run : Split(current, text)) {
        if (run.font != shown) {
            HPDF_Page_SetFontAndSize(page, run.font, size);
            shown = run.font;
        }
        HPDF_Page_ShowText(page, run.bytes.constData());
    }
    if (shown != current)
        HPDF_Page_SetFontAndSize(page, current, size);
}

double CPdfTextRuns::Width(HPDF_Page page, const QString& text) const
{
    return Width(HPDF_Page_GetCurrentFont(page), HPDF_Page_GetCurrentFontSize(page), text);
}

double CPdfTextRuns::Width(HPDF_Font current, double size, const QString& text) const
{
    double width = 0;
    for (const Run& run : Split(current, text)) {
        const HPDF_TextWidth w = HPDF_Font_TextWidth(
            run.font, reinterpret_cast<const HPDF_BYTE*>(run.bytes.constData()), HPDF_UINT(run.bytes.size()));
        width += double(w.width) * size / 1000.0;
    }
    return width;
}
