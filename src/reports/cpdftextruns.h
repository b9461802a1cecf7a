#pragma once
// How a report text reaches a PDF page whatever the font the page has set. Each run
// of the text is drawn in a font that holds its letters, encoded for that font:
//   - Latin-1 text in the page's own face in WinAnsi, byte for byte as it stands;
//   - the other letters of WinAnsi (dashes, quotes, the euro) in that font too;
//   - Central European letters (Polish, Czech, ...) in the same standard face in CP1250;
//   - Chinese and Japanese characters in the CID font of the interface language;
//   - every other letter (Vietnamese) in the embedded TrueType font that matches the
//     face (Liberation: Courier's, Helvetica's and Times' metrics), in UTF-8.
// A text that one font holds whole is one run; only a text that needs two fonts is
// split. Control characters and U+0080-U+009F are drawn as a visible mark. A CID encoding maps the ASCII bytes to full-width or look-alike glyphs and the
// Latin-1 bytes above 0x7F to other characters, so no Latin character is drawn in it.
#include <hpdf.h>

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QVector>

class QTextCodec;

class CPdfTextRuns
{
public:
    // One string shown in one font.
    struct Run {
        HPDF_Font font = nullptr;
        QByteArray bytes;
    };
    using Runs = QList<Run>;

    // doc: the document the fonts belong to. language: the interface language index;
    // Chinese (0) and Japanese (9) name the CID font that takes their characters.
    CPdfTextRuns(HPDF_Doc doc, int language);

    HPDF_Doc Document() const { return doc; }
    int Language() const { return language; }

    // The runs of text when the page's font is current. A kBreak character ends a run
    // (a guarded user text is drawn as several strings) and is not drawn; the text on
    // each side of a kSegment takes its own font, and is one string when both take the
    // same (a template placeholder behind a translated label stays in WinAnsi). A null
    // character ends the text.
    Runs Split(HPDF_Font current, const QString& text) const;
    // Shows text at the current text position of an open text object of the page;
    // the page's font and size are set again afterwards when a run changed them.
    void Show(HPDF_Page page, const QString& text) const;
    static void Show(HPDF_Page page, const Runs& runs);
    // Its width in points at the page's current font and size, or at a given one.
    double Width(HPDF_Page page, const QString& text) const;
    double Width(HPDF_Font current, double size, const QString& text) const;
    static double Width(const Runs& runs, double size);

    // Whether the document holds an embedded font of these runs: its data lies in the
    // file from the moment the font was first drawn.
    bool EmbeddedFontUsed() const;

    static constexpr QChar kBreak = QChar(0x1F);
    static constexpr QChar kSegment = QChar(0x1E);

    // A character no reader would see drawn: a control character other than the two
    // markers and the ending NUL, or one of U+007F-U+009F.
    static bool Unseen(ushort u);
    // The text as it is drawn: a tab a blank, every other unseen character the
    // replacement character (U+FFFD), shown in a font that holds it or as "?".
    static QString Visible(QString text);

    // The codec of a CID encoding ("GBK-EUC-H", "90ms-RKSJ-H"); null for a
    // single-byte encoding.
    static QTextCodec* CodecOf(const char* encoding);
    // WinAnsi (Windows-1252) and Central European (Windows-1250).
    static QTextCodec* WinAnsiCodec();
    static QTextCodec* CentralEuropeCodec();
    // The bytes of text in a single-byte codec; false when it holds a character the
    // codec lacks.
    static bool Encode(QTextCodec* codec, const QString& text, QByteArray* bytes);

private:
    // What the runs know of a font of the document.
    struct FontInfo {
        HPDF_Font font = nullptr;
        int face = 0;             // index into the standard faces
        bool winAnsi = false;     // a single-byte font in WinAnsiEncoding
        QTextCodec* cid = nullptr;  // the codec of a CID font
    };
    // The fonts that take what a face's WinAnsi font lacks.
    struct Twins {
        HPDF_Font winAnsi = nullptr;
        HPDF_Font centralEurope = nullptr;
        HPDF_Font unicode = nullptr;
        HPDF_FontDef unicodeDef = nullptr;
        bool unicodeTried = false;
    };
    enum class Kind { WinAnsi, CentralEurope, Unicode, Cjk, Missing };
    struct Piece {
        Kind kind;
        QByteArray bytes;
    };

    FontInfo Info(HPDF_Font font) const;
    HPDF_Font WinAnsiFont(const FontInfo& info) const;
    HPDF_Font CentralEuropeFont(const FontInfo& info) const;
    HPDF_Font UnicodeFont(const FontInfo& info) const;
    HPDF_FontDef UnicodeDef(const FontInfo& info) const;
    bool UnicodeHolds(const FontInfo& info, uint code) const;
    HPDF_Font CjkFont(const FontInfo& info) const;
    // One text between breaks: appended to runs in the fonts it takes.
    void SplitPiece(const FontInfo& info, const QString& text, int from, int to, Runs* runs) const;
    void SplitSegment(const FontInfo& info, const QString& text, int from, int to, QVector<Piece>* pieces) const;
    HPDF_Font FontOf(const FontInfo& info, Kind kind) const;

    HPDF_Doc doc;
    int language;
    mutable QVector<FontInfo> infos;
    mutable int lastInfo = -1;
    mutable QVector<Twins> twins;
    mutable HPDF_Font cjk[2] = {nullptr, nullptr};
};
