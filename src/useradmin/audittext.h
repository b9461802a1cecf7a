#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <time.h>

// How the bytes of an audit day file are shown, the same for a whole read
// (CUserAdmin::ReadAudit) and for a view that follows the file piece by piece
// (AuditFollower), so that the pieces together are always the whole read's text:
// - UTF-8; a byte order mark that begins the file is its signature and left out,
//   one anywhere else is kept as the character it is;
// - zero bytes (a power cut leaves them) and bytes that are no UTF-8 are damage:
//   each stretch of them is shown as one marker that says how many bytes it holds,
//   and what follows it is shown as well;
// - the end of the file is not final while the file still grows: a character cut
//   short there, damage there, and a CR there (the LF after it may yet come) are held
//   back until the file has not changed for a while; then a cut character is shown
//   as U+FFFD, damage as its marker, the CR as itself.
class AuditText
{
    Q_DECLARE_TR_FUNCTIONS(AuditText)

public:
    // File times come from a coarse clock, and a writer's entry may land in pieces:
    // a file changed within this time is taken as still growing.
    static constexpr qint64 kGrainNs = 2000000000;

    struct Piece {
        QString text;
        // Bytes whose text cannot change whatever follows them; the decoding of a
        // later piece starts there.
        qint64 settled = 0;
    };
    // The text of bytes that start at offset at of the file, at being 0 or a point an
    // earlier decode settled. Unless done, the text ends where the bytes settle.
    static Piece decode(const QByteArray& bytes, qint64 at, bool done);
    // The file, last modified at modified, may still be growing at now.
    static bool growing(const timespec& modified, const timespec& now);
    static timespec now();
    static qint64 nanoseconds(const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; }
    // What a stretch of count damaged bytes is shown as.
    static QString damaged(qint64 count);
    // What stands before the last part of a day too large to be shown whole: count bytes
    // at its start are not shown.
    static QString notShown(qint64 count);
    // The text as the view shows it: blanks other than the plain space, and the
    // characters that change the direction of what follows, as their code ("[U+00A0]"),
    // so that two names that differ there do not read the same. Character by
    // character: the pieces of a day shown this way are the whole day shown this way.
    static QString visible(const QString& text);
};
