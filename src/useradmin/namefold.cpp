#include "namefold.h"

#include <QHash>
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

// One character's prototype, as ICU's skeleton gives it, decomposed.
QString spoofSkeleton(const QString& text)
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

// Letters that look alike as their one prototype, decomposed (marks apart). ICU's skeleton
// is the decomposed text's characters each replaced by its prototype, decomposed again: it
// is made here from each character's prototype, each asked of ICU once. A start reads every
// name of the users file: the rules over the 131,070 names of the largest file took 1.5 s
// of CPU with each name asked of ICU whole, 1.1 s so (bench_usersfile StartRules, the
// file's bare parse 0.35 s).
QString skeleton(const QString& text)
{
    thread_local QHash<uint, QString> prototypes;
    const QVector<uint> points = text.normalized(QString::NormalizationForm_D).toUcs4();
    QString out;
    out.reserve(text.size() + 8);
    for (const uint c : points) {
        auto it = prototypes.constFind(c);
        if (it == prototypes.cend())
            it = prototypes.insert(c, spoofSkeleton(QString::fromUcs4(&c, 1)));
        out += *it;
    }
    return out.normalized(QString::NormalizationForm_D);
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

// What a person does not see as a character of its own: controls, format characters and
// every code point Unicode says to ignore where it is not supported (a variation selector,
// the combining grapheme joiner, a Hangul filler), so that "bob" with one of them reads as
// "bob".
bool hidden(uint c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Format || category == QChar::Other_Control
        || u_hasBinaryProperty(UChar32(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// Walks a name as a person reads its letters: blanks as one space between words, invisible
// characters left out. take(c, spaceBefore) gets each character kept; false stops the walk.
template <typename Take>
bool walkPlain(const QVector<uint>& points, Take take)
{
    bool pendingBlank = false, started = false;
    for (const uint c : points) {
        if (blank(c)) {
            pendingBlank = true;
            continue;
        }
        if (hidden(c))
            continue;
        if (!take(c, pendingBlank && started))
            return false;
        pendingBlank = false;
        started = true;
    }
    return true;
}

QString plain(const QString& name)
{
    const QVector<uint> points = name.toUcs4();
    QVector<uint> out;
    out.reserve(points.size());
    walkPlain(points, [&out](uint c, bool spaceBefore) {
        if (spaceBefore)
            out.append(' ');
        out.append(c);
        return true;
    });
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

namespace {
NameFold::Reading readEachTime(const QString& name)
{
    NameFold::Reading r;
    r.asWritten = settled(name, [](const QString& s) { return shapes(plain(s)).toCaseFolded(); });
    r.small = settled(name, [](const QString& s) { return shapes(plain(s).toCaseFolded()).toCaseFolded(); });
    return r;
}

// Whether a reading can stand beside others in a name as it is: letters that begin with
// one of their own (no mark to join what stands before), no blank, nothing hidden.
bool standsAlone(const QString& reading)
{
    if (reading.isEmpty() || u_getCombiningClass(UChar32(reading.at(0).unicode())) != 0)
        return false;
    for (const QChar c : reading)
        if (blank(c.unicode()) || hidden(c.unicode()))
            return false;
    return true;
}

// The readings of each letter of Latin-1 alone. Every step of a reading takes such a
// letter by itself (blanks and hidden characters aside, which plain() handles), so a name
// of these letters reads as their readings side by side: made once, they spare a start
// each step of every name's reading (the rules over the largest users file took 1.1 s of
// CPU without them, 0.6 s with them: bench_usersfile StartRules). A letter whose reading
// does not stand alone is read with the name, as any other letter.
struct LatinReading {
    QString asWritten, small;
    bool alone = false;
};
const QVector<LatinReading>& latinReadings()
{
    static const QVector<LatinReading> table = [] {
        QVector<LatinReading> t(256);
        for (uint c = 0; c < 256; ++c) {
            if (blank(c) || hidden(c))
                continue;
            const NameFold::Reading r = readEachTime(QString(QChar(c)));
            t[int(c)] = LatinReading{r.asWritten, r.small, standsAlone(r.asWritten) && standsAlone(r.small)};
        }
        return t;
    }();
    return table;
}

// A name of Latin-1 letters read through the table, blanks and hidden characters as
// plain() takes them; false where a letter's reading does not stand alone.
bool readLatin(const QString& name, NameFold::Reading* r)
{
    for (const QChar c : name)
        if (c.unicode() > 0xFF)
            return false;
    const QVector<LatinReading>& table = latinReadings();
    return walkPlain(name.toUcs4(), [&](uint c, bool spaceBefore) {
        const LatinReading& letter = table.at(int(c));
        if (!letter.alone)
            return false;
        if (spaceBefore) {
            r->asWritten += QLatin1Char(' ');
            r->small += QLatin1Char(' ');
        }
        r->asWritten += letter.asWritten;
        r->small += letter.small;
        return true;
    });
}
}  // namespace

NameFold::Reading NameFold::readAs(const QString& name)
{
    Reading r;
    r.asWritten.reserve(name.size());
    r.small.reserve(name.size());
    if (readLatin(name, &r))
        return r;
    return readEachTime(name);
}

bool NameFold::alike(const Reading& a, const Reading& b) { return a.asWritten == b.asWritten || a.small == b.small; }

bool NameFold::blankLooking(uint c)
{
    return c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 || c == 0x2800 || c == 0x17B4 || c == 0x17B5;
}

bool NameFold::joinerInContext(const QVector<uint>& points, int at)
{
    const uint joiner = points.at(at);
    if (joiner != 0x200C && joiner != 0x200D)
        return false;
    if (at > 0 && u_getCombiningClass(UChar32(points.at(at - 1))) == 9)
        return true;
    if (joiner != 0x200C)
        return false;
    auto joining = [](uint c) { return u_getIntPropertyValue(UChar32(c), UCHAR_JOINING_TYPE); };
    int before = at - 1;
    while (before >= 0 && joining(points.at(before)) == U_JT_TRANSPARENT)
        --before;
    int after = at + 1;
    while (after < points.size() && joining(points.at(after)) == U_JT_TRANSPARENT)
        ++after;
    if (before < 0 || after >= points.size())
        return false;
    const int left = joining(points.at(before));
    const int right = joining(points.at(after));
    return (left == U_JT_LEFT_JOINING || left == U_JT_DUAL_JOINING)
        && (right == U_JT_RIGHT_JOINING || right == U_JT_DUAL_JOINING);
}

uint NameFold::hiddenCharacter(const QString& name)
{
    const QVector<uint> points = name.toUcs4();
    for (int i = 0; i < points.size(); ++i) {
        const uint c = points.at(i);
        if ((c == 0x200C || c == 0x200D) && joinerInContext(points, i))
            continue;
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
