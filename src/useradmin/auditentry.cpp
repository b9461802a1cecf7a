#include "auditentry.h"

#include "cuseradmin.h"
#include "languages.h"

#include <QTranslator>
#include <QVector>

namespace {
const char kContext[] = "CUserAdmin";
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
    return text->toUtf8() == bytes && CUserAdmin::AuditSafe(*text) == *text;
}
}  // namespace

namespace AuditEntry {

QByteArray make(const QDateTime& when, const QString& who, const QString& message)
{
    const QString header = QCoreApplication::translate("CUserAdmin", "%1 - User: %2\n")
                               .arg(when.toString(kTimeForm), CUserAdmin::AuditSafe(who));
    return (header + CUserAdmin::AuditSafe(message) + QStringLiteral("\n\n")).toUtf8();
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
