#include "auditentry.h"

#include "languages.h"
#include "namefold.h"

#include <QTranslator>
#include <QVector>
#include <limits>

namespace {
const char kContext[] = "CUserAdmin";
// The most marks kept on one letter: more would pile over the lines around it.
constexpr int kMarksPerLetter = 3;
const char kHeaderForm[] = "%1 - User: %2\n";
const QString kTimeForm = QStringLiteral("dd/MM/yy hh:mm:ss");

// A header form split around its two places: the time, then who.
struct Form {
    QString before, between, after;
};

// The header form of every language the program has: an entry of any window of a
// shared folder is the program's own whatever language that window ran in.
const QVector<Form>& forms()
{
    static const QVector<Form> all = [] {
        QStringList texts{QString::fromLatin1(kHeaderForm)};
        for (int i = 0; i < LanguageCount; ++i) {
            const QString resource = LanguageResource(i);
            QTranslator translator;
            if (resource.isEmpty() || !translator.load(resource))
                continue;
            const QString text = translator.translate(kContext, kHeaderForm);
            if (!text.isEmpty() && !texts.contains(text))
                texts << text;
        }
        QVector<Form> out;
        for (const QString& text : texts) {
            const int time = text.indexOf(QLatin1String("%1"));
            const int who = text.indexOf(QLatin1String("%2"));
            // Every form ends its line after who; one that does not is none the reader can take.
            if (time < 0 || who < time + 2 || !text.endsWith(QLatin1Char('\n')) || text.count(QLatin1Char('\n')) != 1)
                continue;
            out.append({text.left(time), text.mid(time + 2, who - time - 2), text.mid(who + 2).chopped(1)});
        }
        return out;
    }();
    return all;
}

bool isTime(const QString& text)
{
    static const char kShape[] = "99/99/99 99:99:99";
    if (text.size() != int(sizeof kShape) - 1)
        return false;
    for (int i = 0; i < text.size(); ++i) {
        const ushort c = text.at(i).unicode();
        if (kShape[i] == '9' ? (c < '0' || c > '9') : c != ushort(kShape[i]))
            return false;
    }
    return QDateTime::fromString(text, kTimeForm).isValid();
}

// Text that is UTF-8 exactly (no byte that decodes to something else) and already in the
// safe form: nothing an entry written now could not hold.
bool safeText(const QByteArray& bytes, QString* text)
{
    *text = QString::fromUtf8(bytes);
    return text->toUtf8() == bytes && AuditEntry::safe(*text) == *text;
}
}  // namespace

namespace AuditEntry {

namespace {
const QChar kMark(0xFFFD);

qint64 utf8Size(uint c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

bool isMark(uint c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

// The longest beginning of safe (a text in the safe form) of at most bytes bytes (UTF-8)
// that ends before a character that is no combining mark, or at its end: each piece cut
// so is in the safe form alone, as it was within the whole (what a mark keeps depends on
// the letter before it, nothing else on what came before). Where even the first letter
// with its marks does not fit, that letter with its marks.
QString cutAt(const QVector<uint>& safe, int* from, qint64 bytes)
{
    const int start = *from;
    int cut = start;
    qint64 used = 0;
    for (int i = start; i < safe.size(); ++i) {
        if (i > start && !isMark(safe.at(i)))
            cut = i;
        used += utf8Size(safe.at(i));
        if (used > bytes)
            break;
        if (i + 1 == safe.size())
            cut = i + 1;
    }
    if (cut == start) {
        cut = start + 1;
        while (cut < safe.size() && isMark(safe.at(cut)))
            ++cut;
    }
    *from = cut;
    return QString::fromUcs4(safe.constData() + start, cut - start);
}

qint64 utf8Size(const QString& text) { return text.toUtf8().size(); }

// A message line that would read as an entry's header gets a mark before it: one entry
// shows as one.
QString notAHeader(const QString& line) { return isHeader(line) ? kMark + line : line; }

QString partMark(int part, int parts)
{
    return safe(
        QCoreApplication::translate("CUserAdmin", "(part %1 of %2) ").arg(part).arg(parts));
}
}  // namespace

QString safe(const QString& text)
{
    // Line and paragraph separators would start what reads as a further entry, and
    // control or format characters (bidirectional overrides among them) hide or
    // reorder what is shown: each becomes a visible mark, so that one event stays one
    // entry in the file and in the view. A combining mark stays only where it belongs
    // to its letter: one that composes with it (an accent, written as typed, also
    // decomposed) or a sign of the letter's own script; one that strikes through,
    // stands on a blank or on nothing, or piles up is shown as the others are.
    // Everything else, blanks in a row among it, is written as it is: a path names
    // the file that exists.
    static const QChar kLineMark(0x21B5);   // ↵
    static const QChar kOtherMark(0xFFFD);  // the replacement character
    QString out;
    out.reserve(text.size());
    uint base = 0;  // the letter marks may belong to, as composed with those kept; 0 for none
    int marks = 0;
    const QVector<uint> points = text.toUcs4();
    for (const uint c : points) {
        const QChar::Category category = QChar::category(c);
        switch (category) {
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            out.append(kLineMark);
            base = 0;
            continue;
        case QChar::Other_Control:
            out.append(c == '\n' || c == '\r' || c == 0x0B || c == 0x0C || c == 0x85 ? kLineMark : kOtherMark);
            base = 0;
            continue;
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
            // A soft hyphen is the one such character Latin-1 holds, and older names do: it
            // is said by its code, so that the name reads as what it holds.
            if (c == 0x00AD)
                out.append(QStringLiteral("\u27E8U+00AD\u27E9"));
            else
                out.append(kOtherMark);
            base = 0;
            continue;
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing: {
            bool kept = false;
            if (base != 0 && !NameFold::blankLooking(c) && marks < kMarksPerLetter) {
                const QChar::Script script = QChar::script(c);
                if (script != QChar::Script_Inherited && script != QChar::Script_Common) {
                    kept = QChar::script(base) == script;
                } else {
                    const QVector<uint> composed =
                        (QString::fromUcs4(&base, 1) + QString::fromUcs4(&c, 1)).normalized(QString::NormalizationForm_C).toUcs4();
                    kept = composed.size() == 1;
                    if (kept)
                        base = composed.first();
                }
            }
            if (kept) {
                out.append(QString::fromUcs4(&c, 1));
                ++marks;
            } else {
                // The marks after it stand on the mark written in its place, as they do
                // when the safe form is read again: none of them is kept either.
                out.append(kOtherMark);
                base = 0;
            }
            continue;
        }
        default:
            break;
        }
        if (NameFold::blankLooking(c)) {
            out.append(kOtherMark);
            base = 0;
            continue;
        }
        out.append(QString::fromUcs4(&c, 1));
        base = category == QChar::Separator_Space ? 0 : c;
        marks = 0;
    }
    return out;
}

QList<QByteArray> makeParts(const QDateTime& when, const QString& who, const QString& message, qint64 entryBound)
{
    const QString form = QCoreApplication::translate("CUserAdmin", "%1 - User: %2\n");
    const QString time = when.toString(kTimeForm);
    // What an entry holds besides its message line: the header, the message's line end
    // and the empty line.
    const qint64 frame = utf8Size(form.arg(time, QString())) + 2;
    // Room for a message line: within the reader's bound, and within the entry's with
    // its frame (a name that leaves no room for a part of the message is cut).
    const qint64 bound = qMax<qint64>(entryBound, frame + 256);
    QString safeWho = safe(who);
    const qint64 whoRoom = qMin<qint64>(Reader::kLineBound - (frame - 3), bound - frame - 128);
    if (utf8Size(safeWho) > whoRoom) {
        int from = 0;
        safeWho = cutAt(safeWho.toUcs4(), &from, whoRoom - 3) + QChar(0x2026);
    }
    const QString header = form.arg(time, safeWho);
    const qint64 lineRoom = qMin<qint64>(Reader::kLineBound, bound - utf8Size(header) - 2);

    const QString line = notAHeader(safe(message));
    if (utf8Size(line) <= lineRoom)
        return {(header + line + QStringLiteral("\n\n")).toUtf8()};

    // In parts that each fit, marked as such: counted first, then said (the mark of
    // more parts may take more room).
    const QVector<uint> points = line.toUcs4();
    auto cut = [&](int parts, QStringList* lines) {
        // Every piece leaves room for the longest mark, and for the one a line that
        // would read as a header gets.
        const qint64 room = lineRoom - utf8Size(partMark(parts, parts)) - utf8Size(QString(kMark));
        int count = 0;
        for (int from = 0; from < points.size();) {
            const QString piece = cutAt(points, &from, room);
            ++count;
            if (lines)
                *lines << partMark(count, parts) + piece;
        }
        return count;
    };
    int parts = 2;
    for (int round = 0; round < 8; ++round) {
        const int needed = cut(parts, nullptr);
        if (needed == parts)
            break;
        parts = needed;
    }
    QStringList lines;
    cut(parts, &lines);
    QList<QByteArray> entries;
    for (const QString& line : qAsConst(lines))
        entries << (header + notAHeader(line) + QStringLiteral("\n\n")).toUtf8();
    return entries;
}

QByteArray make(const QDateTime& when, const QString& who, const QString& message)
{
    QByteArray bytes;
    for (const QByteArray& entry : makeParts(when, who, message, std::numeric_limits<qint64>::max() / 2))
        bytes += entry;
    return bytes;
}

bool isHeader(const QString& line, QString* who)
{
    for (const Form& form : forms()) {
        if (!line.startsWith(form.before) || !line.endsWith(form.after))
            continue;
        const QString time = line.mid(form.before.size(), kTimeForm.size());
        const int named = form.before.size() + time.size() + form.between.size();
        if (!isTime(time) || line.midRef(form.before.size() + time.size(), form.between.size()) != form.between
            || named > line.size() - form.after.size())
            continue;
        if (who)
            *who = line.mid(named, line.size() - form.after.size() - named);
        return true;
    }
    return false;
}

bool Reader::refuse(const QString& what)
{
    if (m_fault.isEmpty())
        m_fault = tr("from byte %1 on: %2").arg(m_lineStart).arg(what);
    return false;
}

bool Reader::line(const QByteArray& bytes)
{
    QString text;
    switch (m_expect) {
    case Header: {
        QString who;
        if (!safeText(bytes, &text) || !isHeader(text, &who))
            return refuse(tr("a line that is no entry's header"));
        m_header = text;
        m_expect = Message;
        return true;
    }
    case Message:
        if (!safeText(bytes, &text))
            return refuse(tr("a message with characters that no entry holds"));
        // A message that reads as a header would show two entries where there is one.
        if (isHeader(text))
            return refuse(tr("a message that reads as an entry's header"));
        m_expect = Blank;
        return true;
    case Blank:
        if (!bytes.isEmpty())
            return refuse(tr("an entry not ended by an empty line"));
        if (m_entries == 0)
            m_first = m_header;
        m_last = m_header;
        ++m_entries;
        if (m_namedAll) {
            const QByteArray header = m_header.toUtf8();
            m_namedAll = m_named.size() + header.size() + 1 <= kNamedBound;
            if (m_namedAll)
                m_named += header + '\n';
        }
        m_expect = Header;
        return true;
    }
    return false;
}

bool Reader::feed(const char* data, qint64 size)
{
    if (!m_fault.isEmpty())
        return false;
    qint64 i = 0;
    while (i < size) {
        const char* end = static_cast<const char*>(memchr(data + i, '\n', size_t(size - i)));
        const qint64 stop = end ? end - data : size;
        if (m_line.size() + (stop - i) > kLineBound) {
            m_at += stop - i;
            return refuse(tr("a line longer than any entry's"));
        }
        m_line.append(data + i, int(stop - i));
        m_at += stop - i;
        if (!end)
            break;
        ++m_at;
        i = stop + 1;
        if (!line(m_line))
            return false;
        m_line.clear();
        m_lineStart = m_at;
    }
    return true;
}

bool Reader::finish()
{
    if (!m_fault.isEmpty())
        return false;
    if (!m_line.isEmpty() || m_expect != Header)
        return refuse(tr("an entry that is not whole"));
    return true;
}

}  // namespace AuditEntry
