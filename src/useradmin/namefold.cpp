#include "namefold.h"

#include <QHash>
#include <QVector>

namespace {
// Letters drawn as a Latin one in common fonts, upper and lower case apart (a Greek
// capital nu looks like N, its small letter like v).
const QHash<uint, uint>& lookalikes()
{
    static const QHash<uint, uint> table = [] {
        QHash<uint, uint> t;
        const char* const cyrillicUpper = "ABEKMHOPCTXSIJY";
        const uint cyrillicUpperCodes[] = {0x0410, 0x0412, 0x0415, 0x041A, 0x041C, 0x041D, 0x041E, 0x0420,
                                           0x0421, 0x0422, 0x0425, 0x0405, 0x0406, 0x0408, 0x04AE};
        const char* const cyrillicLower = "aeopcyxsijhdqwl";
        const uint cyrillicLowerCodes[] = {0x0430, 0x0435, 0x043E, 0x0440, 0x0441, 0x0443, 0x0445, 0x0455,
                                           0x0456, 0x0458, 0x04BB, 0x0501, 0x051B, 0x051D, 0x04CF};
        const char* const greekUpper = "ABEZHIKMNOPTYX";
        const uint greekUpperCodes[] = {0x0391, 0x0392, 0x0395, 0x0396, 0x0397, 0x0399, 0x039A,
                                        0x039C, 0x039D, 0x039F, 0x03A1, 0x03A4, 0x03A5, 0x03A7};
        const char* const greekLower = "oviakpux";
        const uint greekLowerCodes[] = {0x03BF, 0x03BD, 0x03B9, 0x03B1, 0x03BA, 0x03C1, 0x03C5, 0x03C7};
        const struct {
            const char* latin;
            const uint* codes;
        } groups[] = {{cyrillicUpper, cyrillicUpperCodes},
                      {cyrillicLower, cyrillicLowerCodes},
                      {greekUpper, greekUpperCodes},
                      {greekLower, greekLowerCodes}};
        for (const auto& g : groups)
            for (int i = 0; g.latin[i]; ++i)
                t.insert(g.codes[i], uint(uchar(g.latin[i])));
        // Latin letters drawn as another: the dotless i, the small capital I.
        t.insert(0x0131, 'i');
        t.insert(0x026A, 'i');
        t.insert(0x0269, 'i');
        return t;
    }();
    return table;
}

uint lookalike(uint c) { return lookalikes().value(c, c); }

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
}  // namespace

QString NameFold::readAs(const QString& name)
{
    // The compatibility form first: full-width letters, ligatures and the like as
    // their plain letters.
    const QVector<uint> points = name.normalized(QString::NormalizationForm_KC).toUcs4();
    QString out;
    bool pendingBlank = false;
    for (const uint c : points) {
        if (blank(c)) {
            pendingBlank = true;
            continue;
        }
        // Drawn as nothing: neither a letter nor a blank of the name.
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Format || category == QChar::Other_Control)
            continue;
        if (pendingBlank && !out.isEmpty())
            out += QLatin1Char(' ');
        pendingBlank = false;
        const uint plain = lookalike(c);
        const QString folded = QString::fromUcs4(&plain, 1).toCaseFolded();
        for (const uint f : folded.toUcs4()) {
            const uint g = lookalike(f);
            out += QString::fromUcs4(&g, 1);
        }
    }
    return out;
}
