/*
 * Reads and builds the spool's entry names: a stem of digits and dashes, then either the plain
 * suffix or the device, inode and offset of a write begun. The other functions rest on parseName,
 * and marking or unmarking changes only what follows the stem.
 */
#include "spoolnames.h"

#include <QList>

namespace SpoolNames {

EntryName parseName(const QByteArray& name)
{
    EntryName parts;
    auto allDigits = [](const QByteArray& text) {
        for (const char c : text)
            if (c < '0' || c > '9')
                return false;
        return !text.isEmpty();
    };
    const int end = name.indexOf('.');
    // The stem is 16 digits, 8 digits and at least one more, joined by dashes; a dot any earlier
    // fails these checks.
    if (end < 0 || name.size() < 27 || name.at(16) != '-' || name.at(25) != '-' || !allDigits(name.left(16))
        || !allDigits(name.mid(17, 8)) || !allDigits(name.mid(26, end - 26)))
        return parts;
    parts.stem = end;
    const QByteArray rest = name.mid(end);
    if (rest == kEntrySuffix.data()) {
        parts.valid = true;
        return parts;
    }
    if (!rest.endsWith(kMarkedSuffix.data()))
        return parts;
    const QList<QByteArray> fields = rest.mid(1, rest.size() - 1 - kMarkedSuffix.size()).split('-');
    if (fields.size() != 3)
        return parts;
    qint64 numbers[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const quint64 n = fields.at(i).toULongLong(&ok);
        if (!ok || !allDigits(fields.at(i)) || fields.at(i).size() > 20)
            return parts;
        numbers[i] = qint64(n);
    }
    parts.device = numbers[0];
    parts.inode = numbers[1];
    parts.offset = numbers[2];
    // An offset beyond qint64's range has turned negative by now, which leaves the name invalid.
    parts.valid = parts.marked = parts.offset >= 0;
    return parts;
}

bool isEntryName(const QByteArray& name) { return parseName(name).valid; }
bool isEntryName(const QString& name) { return isEntryName(name.toLatin1()) && name.size() == name.toLatin1().size(); }

QString heldName(const QString& name)
{
    const EntryName parts = parseName(name.toLatin1());
    return parts.marked ? name.left(parts.stem) + kEntrySuffix : name;
}

QString markedName(const SpoolEntry& entry)
{
    // Starting from the held name replaces an earlier mark. Device 5, inode 77 and offset 4096 put
    // .5-77-4096 after the stem.
    const QString held = heldName(entry.name);
    return held.left(held.size() - kEntrySuffix.size())
         + QStringLiteral(".%1-%2-%3").arg(quint64(entry.device)).arg(quint64(entry.inode)).arg(entry.offset) + kMarkedSuffix;
}

}  // namespace SpoolNames
