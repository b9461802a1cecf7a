/*
 * Sums a backup's bytes into 32 bits and turns that value to and from the check file's hexadecimal
 * text.
 */
#include "backupfiles.h"

#include <cctype>

namespace BackupFiles {
quint32 addSum(quint32 sum, const QByteArray& bytes)
{
    // Bytes count as signed: 0xFF takes 1 away, and the sum wraps modulo 2^32.
    for (const char c : bytes)
        sum += quint32(qint32(qint8(c)));
    return sum;
}

bool checkValue(const QByteArray& head, quint32* value)
{
    const int newline = head.indexOf('\n');
    QString line = QString::fromLatin1(newline < 0 ? head : head.left(newline)).trimmed();
    if (line.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        line = line.mid(2);
    int end = 0;
    // Eight digits at most, so toUInt cannot overflow.
    while (end < line.size() && end < 8 && isxdigit(line.at(end).toLatin1()))
        ++end;
    if (end == 0)
        return false;
    bool ok = false;
    *value = line.left(end).toUInt(&ok, 16);
    return ok;
}

QByteArray checkText(quint32 value) { return QByteArray::number(value, 16).toUpper(); }
}  // namespace BackupFiles
