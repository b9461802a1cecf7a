#include "cpdf.h"

#include "cmainapp.h"
#include "cpdffieldlocator.h"
#include "settingstruct.h"

#include <algorithm>

namespace {

// Phrases of the tables that the rules below name.
const QString kChineseDescription = QStringLiteral("描述:");  // the translated "Description:"
const QString kJapaneseSummary = QStringLiteral("概要:");
const QString kDaylight = QStringLiteral("サマータイム");    // the Japanese "DST"

// The summary titles: title, a blank run that lines up with the template, "File Created at:".
QString chineseSummaryTitle()
{
    return QStringLiteral("總結/統計") + QString(31, QLatin1Char(' ')) + QStringLiteral("文件被建於:");
}

QString japaneseSummaryTitle()
{
    return QStringLiteral("概要 / 統計データ") + QString(28, QLatin1Char(' ')) + QStringLiteral("ファイル生成日時:");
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

QByteArray CPdf::PageTextBytes(const QString& text) const
{
    const int language = Settings().language;
    if (!app || latinText || (language != 0 && language != 9))
        return text.toLatin1();

    const bool chinese = language == 0;
    QByteArray buffer;
    // A row with empty codes counts as no match.
    const bool lookUp = chinese || !(text.startsWith(QLatin1String("LM")) || text.startsWith(QLatin1String("LS")));
    if (lookUp)
        app->GetChineseCodes(text, buffer);
    buffer = untilZero(buffer);

    if (!chinese && text.startsWith(QLatin1String("GMT:")) && text.contains(kDaylight)) {
        // The time-zone text of a zone in daylight saving time: its offset as ASCII,
        // a blank, then the codes of the translated "DST". Without a known second
        // part the rule does not apply and the text takes the ordinary path.
        const QStringList parts = text.split(QLatin1Char(' '));
        QByteArray phrase;
        if (parts.size() >= 2 && !app->GetChineseCodes(parts.at(1), phrase).isEmpty()) {
            QByteArray first;
            CMainApp::Convert2AsciiCodeByte(parts.at(0) + QLatin1Char(' '), first);
            buffer = untilZero(first) + untilZero(phrase);
        }
    }

    // Texts that carry a value behind their phrase: description and summary title.
    const bool withValue = chinese ? text.startsWith(kChineseDescription) || text.startsWith(chineseSummaryTitle())
                                   : text.startsWith(kJapaneseSummary) || text.startsWith(japaneseSummaryTitle());
    if (withValue && !buffer.isEmpty())
        buffer += valueBehindColon(text);
    if (!buffer.isEmpty())
        return buffer;

    // Fallback: degree units get the encoding's degree sign, placeholders stay ASCII.
    const QByteArray degree = chinese ? QByteArray("\xA1\xE3") : QByteArray("\x81\x8B");
    for (const char letter : {'C', 'F'}) {
        const QString unit = QStringLiteral("°") + QLatin1Char(letter);
        if (text.contains(unit))
            return QString(text).remove(unit).toUtf8() + degree + letter;
    }
    if (text.contains(QLatin1String("xx"))) {
        QByteArray codes;
        CMainApp::Convert2AsciiCodeByte(text, codes);
        return untilZero(codes);
    }
    return text.toLatin1();
}

void CPdf::PageShowText(HPDF_Page target, QString text)
{
    const QByteArray bytes = untilZero(PageTextBytes(text));
    if (!bytes.contains(char(kTextBreak.unicode()))) {
        HPDF_Page_ShowText(target, bytes.constData());
        return;
    }
    // A guarded user text: each piece its own string, so no located label, placeholder
    // or marker can be found inside it; the page reads the same.
    for (const QByteArray& piece : bytes.split(char(kTextBreak.unicode())))
        if (!piece.isEmpty())
            HPDF_Page_ShowText(target, piece.constData());
}

QString CPdf::GuardFieldText(QString text, const QStringList& sought)
{
    text.remove(kTextBreak);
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
