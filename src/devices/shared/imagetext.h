#pragma once
// Zero-terminated 8-bit texts in the fixed-size fields of the memory images: read
// within the field's width (a field without terminator ends at its last byte) and
// written cut to leave room for the terminator, never over the next field.
#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstring>

template <size_t N>
QByteArray ReadImageText(const char (&field)[N])
{
    const void* nul = std::memchr(field, 0, N);
    const size_t len = nul ? static_cast<size_t>(static_cast<const char*>(nul) - field) : N;
    return QByteArray(field, static_cast<int>(len));
}

template <size_t N>
void WriteImageText(char (&field)[N], const QByteArray& text)
{
    // Cut at an embedded NUL too: the logger stops reading there anyway.
    const int nul = text.indexOf('\0');
    const size_t len = qMin(static_cast<size_t>(nul < 0 ? text.size() : nul), N - 1);
    std::memset(field, 0, N);
    std::memcpy(field, text.constData(), len);
}

// The texts a logger keeps (name, serial, description, who configured it), as its
// driver reads them back: every reader takes them from there.
struct LoggerTexts {
    QString name;
    QString serial;
    QString description;
    QString configuredBy;
};

// Whether the date beside the user stamp (day, month, year - 2000) was ever written:
// a logger never configured holds 0xFF there, or zeros.
inline bool UserDateWritten(const quint8 (&date)[3])
{
    return date[0] != 0xFF && date[1] != 0xFF && date[2] != 0xFF && date[0] != 0 && date[1] != 0;
}

// A text field of a logger's image, read in the encoding the program writes it in:
// Latin-1.
template <size_t N>
QString LoggerText(const char (&field)[N])
{
    return QString::fromLatin1(ReadImageText(field));
}

// The letters of a text that a logger cannot hold, each once in the order met, each
// quoted (a dash between two letters would read as a range): a logger keeps its texts
// as Latin-1. Empty when it holds them all.
inline QString UnstorableLetters(const QString& text)
{
    QStringList letters;
    QSet<uint> seen;
    for (const uint code : text.toUcs4()) {
        if (code <= 0xFF || seen.contains(code))
            continue;
        seen.insert(code);
        letters << QLatin1Char('"') + QString::fromUcs4(&code, 1) + QLatin1Char('"');
    }
    return letters.join(QStringLiteral(", "));
}

// A Latin-1 spelling of a text: each letter beyond Latin-1 as its base letter (with
// the one mark Latin-1 has for it, "ố" as "ô"), a few letters that have no
// decomposition by a table, and "?" for the rest.
inline QString Latin1Spelling(const QString& text)
{
    static const struct {
        uint letter;
        const char* spelling;
    } kTable[] = {{0x0141, "L"},  {0x0142, "l"},  {0x0110, "D"}, {0x0111, "d"}, {0x0126, "H"}, {0x0127, "h"},
                  {0x0131, "i"},  {0x0152, "OE"}, {0x0153, "oe"}, {0x0166, "T"}, {0x0167, "t"}, {0x1E9E, "SS"},
                  {0x2013, "-"},  {0x2014, "-"},  {0x2018, "'"}, {0x2019, "'"}, {0x201C, "\""}, {0x201D, "\""}};
    QString out;
    for (const uint code : text.toUcs4()) {
        if (code <= 0xFF) {
            out += QChar(code);
            continue;
        }
        const QString letter = QString::fromUcs4(&code, 1);
        const QString parts = letter.normalized(QString::NormalizationForm_KD);
        QString base;
        for (const QChar c : parts) {
            if (c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_SpacingCombining ||
                c.category() == QChar::Mark_Enclosing) {
                // A mark kept where base and mark make one Latin-1 letter.
                const QString joined = (base + c).normalized(QString::NormalizationForm_C);
                if (base.size() == 1 && joined.size() == 1 && joined.at(0).unicode() <= 0xFF)
                    base = joined;
                continue;
            }
            base += c;
        }
        bool latin = !base.isEmpty() && base != letter;
        for (const QChar c : base)
            latin = latin && c.unicode() <= 0xFF;
        if (latin) {
            out += base;
            continue;
        }
        QString spelled = QStringLiteral("?");
        for (const auto& t : kTable)
            if (t.letter == code)
                spelled = QLatin1String(t.spelling);
        out += spelled;
    }
    return out;
}

// A text the program itself writes into a logger in the interface language: the
// translation where the logger can hold it, else the English source.
inline QByteArray StorableText(const QString& translated, const char* source)
{
    return UnstorableLetters(translated).isEmpty() ? translated.toLatin1() : QByteArray(source);
}
