#pragma once
// How a report text reaches a PDF page whatever the font the page has set: the
// Latin-1 characters (letters, digits, blanks, signs) in a single-byte font, the
// Chinese and Japanese characters in the CID font of the interface language, each
// encoded through the codec of that font's encoding. A CID encoding maps the ASCII
// bytes to full-width or look-alike glyphs and the Latin-1 bytes above 0x7F to other
// characters, so no Latin character is ever drawn in it.
#include <hpdf.h>

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>

class QTextCodec;

class CPdfTextRuns
{
public:
    // One string shown in one font.
    struct Run {
        HPDF_Font font = nullptr;
        QByteArray bytes;
    };

    // doc: the document the fonts belong to. language: the interface language index;
    // Chinese (0) and Japanese (9) name the CID font that takes the characters a
    // single-byte font lacks; in every other language those stay "?".
    CPdfTextRuns(HPDF_Doc doc, int language);

    // The runs of text when the page's font is current. A kBreak character ends a run
    // (a guarded user text is drawn as several strings) and is not drawn.
    QList<Run> Split(HPDF_Font current, const QString& text) const;
    // Shows text at the current text position of an open text object of the page;
    // the page's font and size are set again afterwards when a run changed them.
    void Show(HPDF_Page page, const QString& text) const;
    // Its width in points at the page's current font and size, or at a given one.
    double Width(HPDF_Page page, const QString& text) const;
    double Width(HPDF_Font current, double size, const QString& text) const;

    static constexpr QChar kBreak = QChar(0x1F);

    // The codec of a CID encoding ("GBK-EUC-H", "90ms-RKSJ-H"); null for a
    // single-byte encoding.
    static QTextCodec* CodecOf(const char* encoding);

private:
    HPDF_Font LatinFont(HPDF_Font current) const;
    HPDF_Font CjkFont(HPDF_Font current) const;

    HPDF_Doc doc;
    int language;
};
