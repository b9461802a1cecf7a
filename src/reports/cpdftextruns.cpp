#include "cpdftextruns.h"

#include <hpdf_doc.h>
#include <hpdf_font.h>
#include <hpdf_fontdef.h>
#include <hpdf_streams.h>

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QStandardPaths>
#include <QTextCodec>
#include <cstring>

namespace {

// The standard faces the reports draw in, and the TrueType font of the same metrics
// that takes the letters no single-byte encoding of the face holds.
const struct {
    const char* name;
    const char* unicodeFile;
} kFaces[] = {
    {"Courier", "LiberationMono-Regular.ttf"},
    {"Courier-Bold", "LiberationMono-Bold.ttf"},
    {"Courier-Oblique", "LiberationMono-Italic.ttf"},
    {"Courier-BoldOblique", "LiberationMono-BoldItalic.ttf"},
    {"Helvetica", "LiberationSans-Regular.ttf"},
    {"Helvetica-Bold", "LiberationSans-Bold.ttf"},
    {"Helvetica-Oblique", "LiberationSans-Italic.ttf"},
    {"Helvetica-BoldOblique", "LiberationSans-BoldItalic.ttf"},
    {"Times-Roman", "LiberationSerif-Regular.ttf"},
    {"Times-Bold", "LiberationSerif-Bold.ttf"},
    {"Times-Italic", "LiberationSerif-Italic.ttf"},
    {"Times-BoldItalic", "LiberationSerif-BoldItalic.ttf"},
};
constexpr int kFaceCount = int(sizeof kFaces / sizeof kFaces[0]);
constexpr int kCourier = 0, kCourierBold = 1;
const char* const kFontFolder = "fonts/truetype/liberation2/";

bool IsBold(const char* name)
{
    return name && (std::strstr(name, "Bold") || std::strcmp(name, "SimHei") == 0);
}

// The face of a font: a standard face by its name, else Courier (bold or not), which
// the CID fonts' Latin letters have always been drawn in.
int FaceOf(const char* name)
{
    for (int i = 0; name && i < kFaceCount; ++i)
        if (std::strcmp(kFaces[i].name, name) == 0)
            return i;
    return IsBold(name) ? kCourierBold : kCourier;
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

// libharu 2.3 gives a UTF-8 font its code-to-CID map as ToUnicode map, which readers
// refuse ("begincidrange"). Its codes are the UTF-16 values of the letters, so the
// ToUnicode map is the identity, a range for each first byte.
void WriteIdentityToUnicode(HPDF_Font font)
{
    const HPDF_Dict dict = static_cast<HPDF_Dict>(font);
    const HPDF_FontAttr attr = dict ? static_cast<HPDF_FontAttr>(dict->attr) : nullptr;
    if (!attr || !attr->cmap_stream || !attr->cmap_stream->stream)
        return;
    QByteArray map = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                     "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                     "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                     "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    for (int block = 0; block < 256; block += 64) {
        map += "64 beginbfrange\n";
        for (int high = block; high < block + 64; ++high)
            map += QString::asprintf("<%02X00> <%02XFF> <%02X00>\n", high, high, high).toLatin1();
        map += "endbfrange\n";
    }
    map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    HPDF_MemStream_FreeData(attr->cmap_stream->stream);
    HPDF_Stream_WriteStr(attr->cmap_stream->stream, map.constData());
}

// The names libharu gives the TrueType fonts, by file: a document that already holds
// one is not made to read the file again.
QHash<QString, QByteArray>& LoadedNames()
{
    static QHash<QString, QByteArray> names;
    return names;
}

}  // namespace

CPdfTextRuns::CPdfTextRuns(HPDF_Doc doc, int language) : doc(doc), language(language), twins(kFaceCount) {}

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

QTextCodec* CPdfTextRuns::WinAnsiCodec()
{
    static QTextCodec* const codec = QTextCodec::codecForName("windows-1252");
    return codec;
}

QTextCodec* CPdfTextRuns::CentralEuropeCodec()
{
    static QTextCodec* const codec = QTextCodec::codecForName("windows-1250");
    return codec;
}

bool CPdfTextRuns::Encode(QTextCodec* codec, const QString& text, QByteArray* bytes)
{
    if (!codec)
        return false;
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    const QByteArray out = codec->fromUnicode(text.constData(), text.size(), &state);
    if (state.invalidChars != 0 || out.size() != text.size() || codec->toUnicode(out) != text)
        return false;
    *bytes = out;
    return true;
}

CPdfTextRuns::FontInfo CPdfTextRuns::Info(HPDF_Font font) const
{
    if (lastInfo >= 0 && infos.at(lastInfo).font == font)
        return infos.at(lastInfo);
    for (int i = 0; i < infos.size(); ++i)
        if (infos.at(i).font == font)
            return infos.at(lastInfo = i);
    FontInfo info;
    info.font = font;
    const char* name = HPDF_Font_GetFontName(font);
    const char* encoding = HPDF_Font_GetEncodingName(font);
    info.face = FaceOf(name);
    info.winAnsi = encoding && std::strcmp(encoding, "WinAnsiEncoding") == 0;
    info.cid = CodecOf(encoding);
    // A twin drawn in keeps the face it stands for.
    for (int f = 0; f < kFaceCount; ++f) {
        const Twins& t = twins.at(f);
        if (font && (font == t.centralEurope || font == t.unicode))
            info.face = f;
    }
    infos.append(info);
    lastInfo = infos.size() - 1;
    return info;
}

HPDF_Font CPdfTextRuns::WinAnsiFont(const FontInfo& info) const
{
    if (info.winAnsi)
        return info.font;
    Twins& t = twins[info.face];
    if (!t.winAnsi)
        t.winAnsi = HPDF_GetFont(doc, kFaces[info.face].name, "WinAnsiEncoding");
    return t.winAnsi;
}

HPDF_Font CPdfTextRuns::CentralEuropeFont(const FontInfo& info) const
{
    Twins& t = twins[info.face];
    if (!t.centralEurope)
        t.centralEurope = HPDF_GetFont(doc, kFaces[info.face].name, "CP1250");
    return t.centralEurope;
}

HPDF_FontDef CPdfTextRuns::UnicodeDef(const FontInfo& info) const
{
    Twins& t = twins[info.face];
    if (t.unicodeTried)
        return t.unicodeDef;
    t.unicodeTried = true;
    const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                QLatin1String(kFontFolder) + QLatin1String(kFaces[info.face].unicodeFile));
    if (path.isEmpty()) {
        qWarning() << "no font file" << kFaces[info.face].unicodeFile << "(fonts-liberation2): letters it holds print as ?";
        return nullptr;
    }
    QByteArray& name = LoadedNames()[path];
    if (name.isEmpty() || !HPDF_Doc_FindFontDef(doc, name.constData())) {
        const char* loaded = HPDF_LoadTTFontFromFile(doc, QFile::encodeName(path).constData(), HPDF_TRUE);
        if (!loaded)
            return nullptr;
        name = loaded;
    }
    t.unicodeDef = HPDF_Doc_FindFontDef(doc, name.constData());
    return t.unicodeDef;
}

bool CPdfTextRuns::UnicodeHolds(const FontInfo& info, uint code) const
{
    if (code > 0xFFFF || code < 0x20)
        return false;
    const HPDF_FontDef def = UnicodeDef(info);
    return def && HPDF_TTFontDef_GetGlyphid(def, HPDF_UINT16(code)) != 0;
}

HPDF_Font CPdfTextRuns::UnicodeFont(const FontInfo& info) const
{
    Twins& t = twins[info.face];
    if (t.unicode || !UnicodeDef(info))
        return t.unicode;
    // Registered once per document: a second registration is a libharu error.
    if (!HPDF_Doc_FindEncoder(doc, "UTF-8"))
        HPDF_UseUTFEncodings(doc);
    // The font's data and glyph map are compressed whatever the document's pages are:
    // they are most of the file otherwise.
    HPDF_SetCompressionMode(doc, doc->compression_mode | HPDF_COMP_METADATA);
    t.unicode = HPDF_GetFont(doc, t.unicodeDef->base_font, "UTF-8");
    WriteIdentityToUnicode(t.unicode);
    return t.unicode;
}

HPDF_Font CPdfTextRuns::CjkFont(const FontInfo& info) const
{
    const bool bold = info.face == kCourierBold || IsBold(HPDF_Font_GetFontName(info.font));
    HPDF_Font& font = cjk[bold ? 1 : 0];
    if (font)
        return font;
    // Registered once per document: a second registration is a libharu error.
    if (language == 0) {
        if (!HPDF_Doc_FindFontDef(doc, "SimSun"))
            HPDF_UseCNSFonts(doc);
        if (!HPDF_Doc_FindEncoder(doc, "GBK-EUC-H"))
            HPDF_UseCNSEncodings(doc);
        font = HPDF_GetFont(doc, bold ? "SimHei" : "SimSun", "GBK-EUC-H");
    } else if (language == 9) {
        if (!HPDF_Doc_FindFontDef(doc, "MS-Mincho"))
            HPDF_UseJPFonts(doc);
        if (!HPDF_Doc_FindEncoder(doc, "90ms-RKSJ-H"))
            HPDF_UseJPEncodings(doc);
        font = HPDF_GetFont(doc, bold ? "MS-Mincho,Bold" : "MS-Mincho", "90ms-RKSJ-H");
    }
    return font;
}

HPDF_Font CPdfTextRuns::FontOf(const FontInfo& info, Kind kind) const
{
    switch (kind) {
    case Kind::WinAnsi:
    case Kind::Missing:
        return WinAnsiFont(info);
    case Kind::CentralEurope:
        return CentralEuropeFont(info);
    case Kind::Unicode:
        return UnicodeFont(info);
    case Kind::Cjk:
        return info.cid ? info.font : CjkFont(info);
    }
    return nullptr;
}

void CPdfTextRuns::SplitSegment(const FontInfo& info, const QString& text, int from, int to,
                                QVector<Piece>* pieces) const
{
    auto add = [pieces](Kind kind, const QByteArray& bytes) {
        if (!pieces->isEmpty() && pieces->last().kind == kind)
            pieces->last().bytes += bytes;
        else
            pieces->append(Piece{kind, bytes});
    };
    if (from >= to)
        return;
    const QString segment = text.mid(from, to - from);
    const bool cjkText = info.cid || language == 0 || language == 9;

    if (!cjkText) {
        // One font for the whole text where one holds it: the same face in WinAnsi,
        // else in CP1250, else the embedded font (loaded only then).
        bool latin1 = true;
        for (const QChar c : segment)
            latin1 = latin1 && c.unicode() <= 0xFF;
        QByteArray bytes;
        if (latin1) {
            add(Kind::WinAnsi, segment.toLatin1());
            return;
        }
        if (Encode(WinAnsiCodec(), segment, &bytes)) {
            add(Kind::WinAnsi, bytes);
            return;
        }
        if (Encode(CentralEuropeCodec(), segment, &bytes)) {
            add(Kind::CentralEurope, bytes);
            return;
        }
        bool singleByte = true;  // each character in one of the two single-byte fonts
        for (const QChar c : segment)
            singleByte = singleByte && (c.unicode() <= 0xFF || !Encoded(WinAnsiCodec(), QString(c)).isEmpty() ||
                                        !Encoded(CentralEuropeCodec(), QString(c)).isEmpty());
        if (!singleByte) {
            bool unicode = true;
            for (int i = 0; unicode && i < segment.size(); ++i)
                unicode = UnicodeHolds(info, segment.at(i).unicode());
            if (unicode && UnicodeFont(info)) {
                add(Kind::Unicode, segment.toUtf8());
                return;
            }
        }
    }

    // Character by character: each in the font of the one before when that holds it
    // (fewer strings), else in the first font that does. A CID font takes no Latin letter.
    QTextCodec* const cidCodec = info.cid ? info.cid : CodecOf(language == 0 ? "GBK-EUC-H" : language == 9 ? "90ms-RKSJ-H" : nullptr);
    for (int i = 0; i < segment.size(); ++i) {
        const QChar c = segment.at(i);
        const bool pair = c.isHighSurrogate() && i + 1 < segment.size() && segment.at(i + 1).isLowSurrogate();
        const QString unit = segment.mid(i, pair ? 2 : 1);
        if (pair)
            ++i;
        const Kind previous = pieces->isEmpty() ? Kind::Missing : pieces->last().kind;
        QByteArray bytes;
        if (previous == Kind::CentralEurope && !(bytes = Encoded(CentralEuropeCodec(), unit)).isEmpty())
            add(Kind::CentralEurope, bytes);
        else if (previous == Kind::Unicode && !pair && UnicodeHolds(info, c.unicode()))
            add(Kind::Unicode, unit.toUtf8());
        else if (c.unicode() <= 0xFF)
            add(Kind::WinAnsi, QByteArray(1, char(c.unicode())));
        else if (cjkText && !(bytes = Encoded(cidCodec, unit)).isEmpty() && FontOf(info, Kind::Cjk))
            add(Kind::Cjk, bytes);
        else if (!(bytes = Encoded(WinAnsiCodec(), unit)).isEmpty())
            add(Kind::WinAnsi, bytes);
        else if (!(bytes = Encoded(CentralEuropeCodec(), unit)).isEmpty())
            add(Kind::CentralEurope, bytes);
        else if (!pair && UnicodeHolds(info, c.unicode()) && UnicodeFont(info))
            add(Kind::Unicode, unit.toUtf8());
        else
            add(Kind::Missing, QByteArray(1, '?'));
    }
}

void CPdfTextRuns::SplitPiece(const FontInfo& info, const QString& text, int from, int to, Runs* runs) const
{
    QVector<Piece> pieces;
    for (int i = from; i <= to; ++i) {
        if (i < to && text.at(i) != kSegment)
            continue;
        SplitSegment(info, text, from, i, &pieces);
        from = i + 1;
    }
    // Pieces that land in one font are one string, whatever segments they came from.
    bool first = true;
    for (const Piece& piece : pieces) {
        HPDF_Font const font = FontOf(info, piece.kind);
        if (!font || piece.bytes.isEmpty())
            continue;
        if (first || runs->last().font != font)
            runs->append(Run{font, piece.bytes});
        else
            runs->last().bytes += piece.bytes;
        first = false;
    }
}

bool CPdfTextRuns::Unseen(ushort u)
{
    // The control characters (but the two markers and the ending NUL) and the C1 range,
    // which single-byte fonts would show as other letters or not at all.
    return (u < 0x20 && u != 0 && u != kBreak.unicode() && u != kSegment.unicode()) || (u >= 0x7F && u <= 0x9F);
}

QString CPdfTextRuns::Visible(QString text)
{
    for (QChar& c : text) {
        if (c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
        else if (Unseen(c.unicode()))
            c = QChar(QChar::ReplacementCharacter);
    }
    return text;
}

CPdfTextRuns::Runs CPdfTextRuns::Split(HPDF_Font current, const QString& text) const
{
    Runs runs;
    if (!current)
        return runs;
    const FontInfo info = Info(current);
    const QChar* const data = text.constData();
    const int size = text.size();
    int end = 0;
    bool plain = true;  // nothing beyond Latin-1, no break
    for (; end < size; ++end) {
        const ushort u = data[end].unicode();
        if (u == 0)
            break;  // ends the text, as in a C string
        // A name or serial may hold characters no reader sees: they are shown as marks.
        if (Unseen(u))
            return Split(current, Visible(text));
        if (u > 0xFF || u == kBreak.unicode() || u == kSegment.unicode())
            plain = false;
    }
    // Most texts: the page's own font holds them whole, byte for byte.
    if (plain && info.winAnsi) {
        if (end > 0) {
            QByteArray bytes(end, Qt::Uninitialized);
            char* out = bytes.data();
            for (int i = 0; i < end; ++i)
                out[i] = char(data[i].unicode());
            runs.append(Run{current, bytes});
        }
        return runs;
    }
    int from = 0;
    for (int i = 0; i <= end; ++i) {
        if (i < end && data[i] != kBreak)
            continue;
        SplitPiece(info, text, from, i, &runs);
        from = i + 1;
    }
    return runs;
}

void CPdfTextRuns::Show(HPDF_Page page, const Runs& runs)
{
    if (runs.isEmpty())
        return;
    HPDF_Font const current = HPDF_Page_GetCurrentFont(page);
    const HPDF_REAL size = HPDF_Page_GetCurrentFontSize(page);
    HPDF_Font shown = current;
    for (const Run& run : runs) {
        if (run.font != shown) {
            HPDF_Page_SetFontAndSize(page, run.font, size);
            shown = run.font;
        }
        HPDF_Page_ShowText(page, run.bytes.constData());
    }
    if (shown != current)
        HPDF_Page_SetFontAndSize(page, current, size);
}

void CPdfTextRuns::Show(HPDF_Page page, const QString& text) const
{
    Show(page, Split(HPDF_Page_GetCurrentFont(page), text));
}

double CPdfTextRuns::Width(const Runs& runs, double size)
{
    double width = 0;
    for (const Run& run : runs) {
        const HPDF_TextWidth w = HPDF_Font_TextWidth(
            run.font, reinterpret_cast<const HPDF_BYTE*>(run.bytes.constData()), HPDF_UINT(run.bytes.size()));
        width += double(w.width) * size / 1000.0;
    }
    return width;
}

double CPdfTextRuns::Width(HPDF_Page page, const QString& text) const
{
    return Width(HPDF_Page_GetCurrentFont(page), HPDF_Page_GetCurrentFontSize(page), text);
}

double CPdfTextRuns::Width(HPDF_Font current, double size, const QString& text) const
{
    return Width(Split(current, text), size);
}

bool CPdfTextRuns::EmbeddedFontUsed() const
{
    if (!doc)
        return false;
    for (const QByteArray& name : LoadedNames())
        if (!name.isEmpty() && HPDF_Doc_FindFontDef(doc, name.constData()))
            return true;
    return false;
}
