#include "recordentries.h"

#include "auditentry.h"
#include "auditspool.h"
#include "cuseradmin.h"

namespace RecordEntries {
RecordItem plainItem(const QString& text) { return RecordItem{text, QString(), QByteArray()}; }

RecordItem namedItem(const QString& text, const QString& mark, const QByteArray& named)
{
    const int at = text.lastIndexOf(mark);
    if (at < 0)
        return RecordItem{text + QLatin1Char(' '), QString(), named};
    return RecordItem{text.left(at), text.mid(at + mark.size()), named};
}

RecordItem listItem(const QString& text, const QString& mark, const QString& list)
{
    RecordItem item = namedItem(text, mark, CUserAdmin::AuditSafe(list).replace(QStringLiteral(", "), QStringLiteral("\n")).toUtf8());
    item.quoted = false;
    return item;
}

bool packRecord(const QList<RecordItem>& items, const QString& path, const QString& who, const QDateTime& when,
                const RecordForm& form, const std::function<bool(const QString&)>& take)
{
    const qint64 base = AuditSpool::keptSize(path, AuditEntry::make(when, who, QString()));
    // Every piece begins with a separator, a quote or the item's own text: its safe form
    // is the same alone as among the others, and so its length.
    auto bytesOf = [](const QString& text) { return qint64(CUserAdmin::AuditSafe(text).toUtf8().size()); };
    // The entries said for parts parts (taken when said): how many, -1 where one piece
    // alone cannot fit.
    enum class Pass { Count, Say };
    auto entriesFor = [&](int parts, Pass pass) -> int {
        const qint64 room = AuditSpool::kMaxEntryBytes - base - bytesOf(form(parts, parts, QString()));
        int done = 0;
        QString body;
        qint64 used = 0;
        auto flush = [&]() {
            const QString message = form(done + 1, parts, body);
            if (!AuditSpool::fits(path, AuditEntry::make(when, who, message)) || (pass == Pass::Say && !take(message)))
                return false;
            ++done;
            body.clear();
            used = 0;
            return true;
        };
        auto add = [&](const QString& separator, const QString& piece) {
            if (piece.isEmpty())
                return true;
            QString text = body.isEmpty() ? piece : separator + piece;
            qint64 size = bytesOf(text);
            if (used + size > room && !body.isEmpty()) {
                if (!flush())
                    return false;
                text = piece;
                size = bytesOf(text);
            }
            if (size > room)
                return false;
            body += text;
            used += size;
            return true;
        };
        for (const RecordItem& item : items) {
            if (!add(QStringLiteral("; "), item.before))
                return -1;
            // The first name follows its item's text as the text places it.
            QString separator;
            for (int from = 0; from < item.named.size();) {
                int end = item.named.indexOf('\n', from);
                if (end < 0)
                    end = item.named.size();
                const QString header = QString::fromUtf8(item.named.constData() + from, end - from);
                from = end + 1;
                if (!add(separator, item.quoted ? QLatin1Char('"') + header + QLatin1Char('"') : header))
                    return -1;
                separator = QStringLiteral(", ");
            }
            if (!add(QString(), item.after))
                return -1;
        }
        if (!body.isEmpty() && !flush())
            return -1;
        return done;
    };
    // Counted first, then said: the form of more parts may take more room.
    for (int parts = 1, round = 0; round < 8; ++round) {
        const int said = entriesFor(parts, Pass::Count);
        if (said < 0)
            return false;
        if (said <= parts)
            return entriesFor(parts, Pass::Say) >= 0;
        parts = said;
    }
    return false;
}
}  // namespace RecordEntries
