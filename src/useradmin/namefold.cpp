#include "namefold.h"

#include <QVector>

#include <unicode/uchar.h>
#include <unicode/uspoof.h>

namespace {
const USpoofChecker* checker()
{
    static const USpoofChecker* const spoof = [] {
        UErrorCode status = U_ZERO_ERROR;
        USpoofChecker* c = uspoof_open(&status);
        return U_SUCCESS(status) ? c : nullptr;
    }();
    return spoof;
}

// Letters that look alike as their one prototype, decomposed (marks apart).
QString skeleton(const QString& text)
{
    const USpoofChecker* spoof = checker();
    if (!spoof || text.isEmpty())
        return text.normalized(QString::NormalizationForm_D);
    const auto* in = reinterpret_cast<const UChar*>(text.utf16());
    QString out(text.size() * 4 + 16, Qt::Uninitialized);
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = uspoof_getSkeleton(spoof, 0, in, text.size(), reinterpret_cast<UChar*>(out.data()),
                                                  out.size(), &status);
        if (U_SUCCESS(status)) {
            out.resize(length);
            return out;
        }
        if (status != U_BUFFER_OVERFLOW_ERROR)
            break;
        out.resize(length);
    }
    return text.normalized(QString::NormalizationForm_D);
}

bool blank(uint c)
{
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return QChar::isSpace(c);
    }
}

// Blanks as one plain space between words, invisible characters left out.
QString plain(const QString& name)
{
    const QVector<uint> points = name.toUcs4();
    QVector<uint> out;
    out.reserve(points.size());
    bool pendingBlank = false;
    for (const uint c : points) {
        if (blank(c)) {
            pendingBlank = true;
            continue;
        }
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Format || category == QChar::Other_Control)
            continue;
        if (pendingBlank && !out.isEmpty())
            out.append(' ');
        pendingBlank = false;
        out.append(c);
    }
    return QString::fromUcs4(out.constData(), out.size());
}

// The skeleton, then the compatibility form of what it left (full-width letters) read
// by shape again. Not the other way round: the compatibility form reads by meaning (a
// lunate sigma, drawn as C, is a sigma there).
QString shapes(const QString& text)
{
    return skeleton(skeleton(text).normalized(QString::NormalizationForm_KC));
}

// A reading is taken again until it reads as itself: a prototype's small letter may
// have a prototype of its own.
template <typename Step>
QString settled(const QString& name, Step step)
{
    QString text = step(name);
    for (int i = 0; i < 8; ++i) {
        const QString again = step(text);
        if (again == text)
            break;
        text = again;
    }
    return text;
}
}  // namespace

NameFold::Reading NameFold::readAs(const QString& name)
{
    Reading r;
    r.asWritten = settled(name, [](const QString& s) { return shapes(plain(s)).toCaseFolded(); });
    r.small = settled(name, [](const QString& s) { return shapes(plain(s).toCaseFolded()).toCaseFolded(); });
    return r;
}

bool NameFold::alike(const Reading& a, const Reading& b) { return a.asWritten == b.asWritten || a.small == b.small; }

bool NameFold::blankLooking(uint c)
{
    return c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 || c == 0x2800 || c == 0x17B4 || c == 0x17B5;
}

uint NameFold::hiddenCharacter(const QString& name)
{
    for (const uint c : name.toUcs4()) {
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
            return c;
        default:
            break;
        }
        if (blankLooking(c) || u_hasBinaryProperty(UChar32(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT))
            return c;
    }
    return 0;
}

QString NameFold::code(uint c)
{
    return QStringLiteral("U+") + QString::number(c, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}
