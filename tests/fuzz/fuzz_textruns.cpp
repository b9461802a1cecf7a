// The report text primitive: any text in any interface language and page font is cut
// into runs that give the text back (each unit itself, its visible mark, or "?" where
// no font of the document holds it), none of them empty, each in a font that holds
// every character of its run.
#include "cpdftextruns.h"
#include "fuzzkit.h"

#include <QTextCodec>
#include <QVector>
#include <cstdlib>
#include <hpdf.h>
#include <hpdf_font.h>

namespace {

const char* const kFonts[][2] = {
    {"Courier", "WinAnsiEncoding"},     {"Courier-Bold", "WinAnsiEncoding"}, {"Helvetica", "WinAnsiEncoding"},
    {"Helvetica-Bold", "WinAnsiEncoding"}, {"Times-Roman", "WinAnsiEncoding"}, {"Times-Italic", "WinAnsiEncoding"},
    {"SimSun", "GBK-EUC-H"},            {"MS-Mincho", "90ms-RKSJ-H"},
};

void HPDF_STDCALL ignoreErrors(HPDF_STATUS, HPDF_STATUS, void*) {}

// The characters of a run, read back through its font's encoding; false where a byte
// stands for no character of the font.
bool readBack(const CPdfTextRuns::Run& run, QVector<uint>* out)
{
    const QByteArray encoding = HPDF_Font_GetEncodingName(run.font);
    QString text;
    if (encoding == "WinAnsiEncoding" || encoding == "CP1250") {
        // Bytes a single-byte encoding leaves without a glyph.
        const QByteArray unassigned = encoding == "CP1250" ? QByteArray("\x81\x83\x88\x90\x98")
                                                           : QByteArray("\x81\x8D\x8F\x90\x9D");
        for (const char b : run.bytes)
            if (uchar(b) < 0x20 || uchar(b) == 0x7F || unassigned.contains(b))
                return false;
        QTextCodec* codec = encoding == "CP1250" ? CPdfTextRuns::CentralEuropeCodec() : CPdfTextRuns::WinAnsiCodec();
        text = codec->toUnicode(run.bytes);
    } else if (encoding == "UTF-8") {
        text = QString::fromUtf8(run.bytes);
        // The embedded font holds a glyph for each of its letters.
        const auto* attr = static_cast<HPDF_FontAttr>(run.font->attr);
        for (const uint c : text.toUcs4())
            if (c > 0xFFFF || HPDF_TTFontDef_GetGlyphid(attr->fontdef, HPDF_UINT16(c)) == 0)
                return false;
    } else {
        QTextCodec* codec = CPdfTextRuns::CodecOf(encoding.constData());
        if (!codec)
            return false;
        QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
        text = codec->toUnicode(run.bytes.constData(), run.bytes.size(), &state);
        if (state.invalidChars != 0 || state.remainingChars != 0)
            return false;
    }
    for (const uint c : text.toUcs4()) {
        if (c == 0 || QChar::category(c) == QChar::Other_Control)
            return false;
        out->append(c);
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int language = data[0] % 12;
    const auto& face = kFonts[data[1] % (sizeof kFonts / sizeof kFonts[0])];
    // The rest: UTF-16 code units, any of them, lone surrogates and NUL among them.
    QString text;
    for (size_t i = 2; i + 1 < size; i += 2)
        text.append(QChar(ushort(data[i] | data[i + 1] << 8)));

    HPDF_Doc doc = HPDF_New(&ignoreErrors, nullptr);
    if (!doc)
        std::abort();
    HPDF_UseCNSFonts(doc);
    HPDF_UseCNSEncodings(doc);
    HPDF_UseJPFonts(doc);
    HPDF_UseJPEncodings(doc);
    HPDF_Font font = HPDF_GetFont(doc, face[0], face[1]);
    if (!font)
        std::abort();
    const CPdfTextRuns runs(doc, language);
    const CPdfTextRuns::Runs split = runs.Split(font, text);

    // What the page should show: up to a NUL, without the markers, unseen characters marked.
    QString expected = text.left(text.indexOf(QChar(0)) < 0 ? text.size() : text.indexOf(QChar(0)));
    expected.remove(CPdfTextRuns::kBreak).remove(CPdfTextRuns::kSegment);
    const QVector<uint> wanted = CPdfTextRuns::Visible(expected).toUcs4();

    QVector<uint> shown;
    for (const CPdfTextRuns::Run& run : split) {
        if (!run.font || run.bytes.isEmpty())
            std::abort();
        if (!readBack(run, &shown))
            std::abort();
    }
    if (shown.size() != wanted.size())
        std::abort();
    for (int i = 0; i < shown.size(); ++i)
        if (shown.at(i) != wanted.at(i) && shown.at(i) != '?')
            std::abort();
    HPDF_Free(doc);
    return 0;
}
