#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One entry of an audit day, as the program writes it: a header line (the time as
// "dd/MM/yy hh:mm:ss" and who acted, in the header form of the language the window
// runs in), the message on one line, an empty line; who and the message in the audit
// text's safe form (CUserAdmin::AuditSafe), UTF-8. Whatever is taken into a day
// from elsewhere (a restore) must be such entries, each of them.
namespace AuditEntry {

// A text as an entry holds it: line and paragraph separators and control or format
// characters made visible marks (CUserAdmin::AuditSafe), so that one event stays one entry.
QString safe(const QString& text);

// The entry's bytes: who and message are made safe here. A message whose line would pass
// the reader's bound is written as several entries, each marked "(part i of n)" and cut
// between two letters (never between a letter and its marks): the reader takes every
// entry make() writes.
QByteArray make(const QDateTime& when, const QString& who, const QString& message);
// The same entries one by one, each also within entryBound bytes (what the audit spool
// holds of one entry of its day): a message too long for one is said in parts that each
// fit. A name that leaves no room for the message is cut, ended by an ellipsis.
QList<QByteArray> makeParts(const QDateTime& when, const QString& who, const QString& message, qint64 entryBound);

// Reads bytes that begin where an entry begins, in parts of any size, and tells whether
// they are whole entries as make() writes them in any language the program has, each
// line within a bound, nothing else between or after them. Memory stays within a line.
class Reader
{
    Q_DECLARE_TR_FUNCTIONS(AuditEntryReader)

public:
    // The longest line taken: far past any message the program writes.
    static constexpr int kLineBound = 1 << 20;
    // How much header text (bytes) the reader keeps to name the entries it read.
    static constexpr qint64 kNamedBound = 32 * 1024 * 1024;

    // start: where the first byte fed stands in its file, for fault().
    explicit Reader(qint64 start = 0) : m_at(start), m_lineStart(start) {}

    // False once the bytes so far hold anything but entries; fault() then says what.
    bool feed(const char* data, qint64 size);
    bool feed(const QByteArray& bytes) { return feed(bytes.constData(), bytes.size()); }
    // At the end of the bytes: false when they end inside an entry.
    bool finish();

    qint64 entries() const { return m_entries; }
    // The header lines of the entries read, in order, each ended by a line end (UTF-8,
    // in the safe form), while they fit kNamedBound; allNamed() says whether all do.
    const QByteArray& named() const { return m_named; }
    bool allNamed() const { return m_namedAll; }
    QString first() const { return m_first; }
    QString last() const { return m_last; }
    // What the bytes hold instead of an entry, and from which byte of the file on.
    QString fault() const { return m_fault; }

private:
    bool line(const QByteArray& text);
    bool refuse(const QString& what);

    enum Expect { Header, Message, Blank };
    Expect m_expect = Header;
    QByteArray m_line;
    qint64 m_at = 0;         // bytes taken so far
    qint64 m_lineStart = 0;  // where the line in m_line begins
    qint64 m_entries = 0;
    QByteArray m_named;
    bool m_namedAll = true;
    QString m_first, m_last, m_header, m_fault;
};

// Whether the line (without its line end) is an entry's header in one of the program's
// languages; *who is the one it names.
bool isHeader(const QString& line, QString* who = nullptr);

}  // namespace AuditEntry
