#pragma once
// What the logger PDF template tests share: the file read back, its texts and link
// targets, the order of its value fields, a one-label translator and the moment and
// server the templates are written for.
#include "clock.h"
#include "pdffixture.h"
#include "../devices/filebytes.h"

#include <QPair>
#include <QRegularExpression>
#include <QTranslator>

// The texts of a page (any page: -1) in drawing order.
inline QList<QByteArray> texts(const QList<pdfreadback::TextRun>& runs, int page = -1)
{
    QList<QByteArray> out;
    for (const auto& r : runs)
        if ((page < 0 || r.page == page) && !r.text.isEmpty())
            out << r.text;
    return out;
}

// The text drawn right after the first run holding label on the page.
inline QByteArray after(const QList<pdfreadback::TextRun>& runs, int page, const QByteArray& label)
{
    const QList<QByteArray> t = texts(runs, page);
    const int at = t.indexOf(label);
    return at >= 0 && at + 1 < t.size() ? t.at(at + 1) : QByteArray("<none>");
}
inline QByteArray after(const QList<pdfreadback::TextRun>& runs, const QByteArray& label)
{
    return after(runs, -1, label);
}

// The link annotations' targets.
inline QStringList uris(const QByteArray& bytes)
{
    QStringList out;
    static const QRegularExpression octal("\\\\([0-7]{3})");
    for (int at = bytes.indexOf("/URI ("); at >= 0; at = bytes.indexOf("/URI (", at + 1)) {
        const int end = bytes.indexOf(')', at);
        // libharu writes "/" and "%" of a string as octal escapes.
        QString u = QString::fromLatin1(bytes.mid(at + 6, end - at - 6));
        for (auto m = octal.match(u); m.hasMatch(); m = octal.match(u))
            u.replace(m.capturedStart(), 4, QChar(m.captured(1).toInt(nullptr, 8)));
        out << u;
    }
    return out;
}

// A template's value fields in content order: label, placeholder.
using TemplateFields = QList<QPair<QByteArray, QByteArray>>;

// Labels in content order, each followed by its placeholder as the next "xx" and the
// end of that string; a label named absent must not be there at all. Returns the
// number of fields found that way.
inline int fieldsInOrder(const QByteArray& content, const TemplateFields& fields, QString* why,
                         const QByteArray& absent = QByteArray())
{
    int at = 0, found = 0;
    for (const auto& f : fields) {
        if (!absent.isEmpty() && f.first == absent) {
            if (content.contains(f.first))
                *why = QString::fromLatin1(absent) + " present";
            continue;
        }
        const int label = content.indexOf(f.first, at);
        const int xx = content.indexOf("xx", label);
        if (label < 0 || xx < 0 || content.mid(xx, f.second.size() + 1) != f.second + ")") {
            *why = QString::fromLatin1(f.first);
            return found;
        }
        at = xx + f.second.size();
        ++found;
    }
    return found;
}

// The translation of one label, in the chosen contexts.
class OneLabel : public QTranslator
{
public:
    OneLabel(const char* source, const QString& translation) : source(source), translation(translation) {}
    QStringList contexts;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* text, const char*, int) const override
    {
        if (contexts.contains(QLatin1String(context)) && qstrcmp(text, source) == 0)
            return translation;
        return QString();
    }

private:
    const char* source;
    QString translation;
};

// The moment and the server a template test writes for; undone by leaveTemplateWorld().
inline void enterTemplateWorld()
{
    qputenv("BRELVANA_SERVER", "https://docs.example.com");
    Clock::pin(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
}
inline void leaveTemplateWorld()
{
    qunsetenv("BRELVANA_SERVER");
    Clock::unpin();
}
