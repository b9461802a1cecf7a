/*
 * Helpers append each value big-endian to the end of one byte array, and file() calls them in
 * stored order to return a whole users file in memory. write() and read() move such bytes to and
 * from disk. utf16() encodes characters as text() does but without the length, so its result can
 * be searched for in a file's bytes.
 */
#pragma once
// Users files built byte by byte in the stored layout: three header texts, a 16-bit
// count and the records (six texts, expiry, renewal day, flags), big-endian.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QtEndian>

namespace usersfixture {

inline void u32(QByteArray& b, quint32 v)
{
    char x[4];
    qToBigEndian(v, x);
    b.append(x, 4);
}
inline void i64(QByteArray& b, qint64 v)
{
    char x[8];
    qToBigEndian(v, x);
    b.append(x, 8);
}
inline void i16(QByteArray& b, qint16 v)
{
    char x[2];
    qToBigEndian(v, x);
    b.append(x, 2);
}
inline void text(QByteArray& b, const QString& s)
{
    // A null string is only the marker, while an empty one is length 0, so the two stay distinct.
    // The length counts bytes: "ab" gives 4, then 00 61 00 62.
    if (s.isNull()) {
        u32(b, 0xFFFFFFFFu);
        return;
    }
    u32(b, quint32(s.size() * 2));
    for (const QChar c : s)
        i16(b, qint16(c.unicode()));
}
inline void day(QByteArray& b, const QDate& d) { i64(b, d.isValid() ? d.toJulianDay() : qint64(0x8000000000000000ull)); }
inline void moment(QByteArray& b, const QDateTime& t)
{
    day(b, t.date());
    u32(b, quint32(t.time().msecsSinceStartOfDay()));
    b.append(char(0));  // local time
}

struct Record {
    QString userName, firstName, lastName, password, previousPassword, employeeNumber;
    QDateTime expiry;
    QDate renewal;
    quint16 flags;
};

// A negative count means the real number of records; any other value goes into the header as
// given, so 5 with two records declares more than follow.
inline QByteArray file(const QList<Record>& records, int count = -1)
{
    QByteArray b;
    text(b, "Brelvana Manager");
    text(b, "1.26.01");
    text(b, "01/11/2026");
    i16(b, qint16(count < 0 ? records.size() : count));
    for (const Record& r : records) {
        for (const QString& s : {r.userName, r.firstName, r.lastName, r.password, r.previousPassword, r.employeeNumber})
            text(b, s);
        moment(b, r.expiry);
        day(b, r.renewal);
        i16(b, qint16(r.flags));
    }
    return b;
}

// A file that cannot be opened gives the same empty result as an empty one.
inline QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
inline bool write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}
// The UTF-16 form a clear password would have inside the file.
inline QByteArray utf16(const QString& s)
{
    QByteArray b;
    for (const QChar c : s)
        i16(b, qint16(c.unicode()));
    return b;
}

}  // namespace usersfixture
