#include "audittext.h"

namespace {
// The length of the UTF-8 character a byte begins (0: it begins none), and the range
// its second byte must lie in (no overlong forms, no surrogates, nothing past U+10FFFF).
int sequenceLength(uchar lead, uchar* low, uchar* high)
{
    *low = 0x80;
    *high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (lead == 0xE0)
            *low = 0xA0;
        else if (lead == 0xED)
            *high = 0x9F;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (lead == 0xF0)
            *low = 0x90;
        else if (lead == 0xF4)
            *high = 0x8F;
        return 4;
    }
    return 0;
}
}  // namespace

QString AuditText::damaged(qint64 count) { return tr("[damaged bytes: %1]").arg(count); }

QString AuditText::notShown(qint64 count)
{
    return tr("[the first %1 bytes of this day are not shown: the day is too large to be shown whole]\n").arg(count);
}

QString AuditText::visible(const QString& text)
{
    const auto shownAsCode = [](ushort c) {
        if (c < 0x80)
            return false;
        // Direction marks, embeddings, overrides and isolates; the zero-width space.
        if (c == 0x061C || c == 0x200B || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
            (c >= 0x2066 && c <= 0x2069))
            return true;
        return QChar::category(c) == QChar::Separator_Space;
    };
    int i = 0;
    while (i < text.size() && !shownAsCode(text.at(i).unicode()))
        ++i;
    if (i == text.size())
        return text;
    QString out = text.left(i);
    out.reserve(text.size() + 16);
    for (; i < text.size(); ++i) {
        const ushort c = text.at(i).unicode();
        if (shownAsCode(c))
            out += QStringLiteral("[U+%1]").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
        else
            out += text.at(i);
    }
    return out;
}

timespec AuditText::now()
{
    timespec t {};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return t;
}

bool AuditText::growing(const timespec& modified, const timespec& now)
{
    const qint64 age = nanoseconds(now) - nanoseconds(modified);
    // A time far ahead is another computer's clock, not a write in progress.
    return age < kGrainNs && age > -kGrainNs;
}

AuditText::Piece AuditText::decode(const QByteArray& bytes, qint64 at, bool done)
{
    const uchar* p = reinterpret_cast<const uchar*>(bytes.constData());
    const int n = bytes.size();
    int i = 0;
    if (at == 0 && n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF)
        i = 3;
    QString out;
    out.reserve(n);
    // out holds the text of the bytes before settled; damage begun at damageFrom is
    // shown once a character ends it.
    int settled = i;
    int damageFrom = -1;
    auto endDamage = [&] {
        if (damageFrom >= 0)
            out += damaged(i - damageFrom);
        damageFrom = -1;
    };
    while (i < n) {
        const uchar c = p[i];
        if (c != 0 && c < 0x80) {
            // A CR at the end is held back, and with it any damage before it: what
            // takes the CR's place may yet belong to that damage.
            if (c == '\r' && i + 1 == n)
                break;
            endDamage();
            settled = i;
            out += QChar(ushort(c));
            settled = ++i;
            continue;
        }
        uchar low = 0, high = 0;
        const int length = c == 0 ? 0 : sequenceLength(c, &low, &high);
        uint code = length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 0x07;
        int k = 1;
        for (; k < length && i + k < n; ++k) {
            const uchar b = p[i + k];
            if (b < low || b > high)
                break;
            code = (code << 6) | (b & 0x3F);
            low = 0x80;
            high = 0xBF;
        }
        if (length > 0 && k < length && i + k == n)
            break;  // a character not whole yet at the end
        if (length == 0 || k < length) {
            if (damageFrom < 0)
                damageFrom = i;
            ++i;
            continue;
        }
        endDamage();
        if (QChar::requiresSurrogates(code)) {
            out += QChar(QChar::highSurrogate(code));
            out += QChar(QChar::lowSurrogate(code));
        } else {
            out += QChar(ushort(code));
        }
        settled = i += length;
    }
    Piece piece;
    piece.settled = settled;
    if (done && settled < n) {
        // The file's end, final now: damage, a character cut short, or a CR.
        endDamage();
        if (i < n)
            out += p[i] == '\r' ? QChar('\r') : QChar(QChar::ReplacementCharacter);
    }
    piece.text = out;
    return piece;
}
