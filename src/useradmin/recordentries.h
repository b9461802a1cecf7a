#ifndef RECORDENTRIES_H
#define RECORDENTRIES_H

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

// A restore's record said in audit entries that each fit what the audit spool keeps.
namespace RecordEntries {
// A part of a restore's record: a text, and where it names entries, their headers (each
// ended by a line end) where its text's "%N" mark stood, each quoted.
struct RecordItem {
    QString before, after;  // the text around the names
    QByteArray named;
    bool quoted = true;
};

RecordItem plainItem(const QString& text);
// text: a translated text whose every place but its last (mark) is filled.
RecordItem namedItem(const QString& text, const QString& mark, const QByteArray& named);
// The same for a list said as it is (", " between its parts), in its safe form: a long
// list may be cut between two of its parts.
RecordItem listItem(const QString& text, const QString& mark, const QString& list);

// A message of a record in parts: its part, how many, and its body.
using RecordForm = std::function<QString(int part, int parts, const QString& body)>;

// The record said in entries of the day path, by who at when, that each fit the bytes the
// audit spool keeps: items one after the other ("; "), the entries an item names too
// (", "), an entry of the record ended between two of them where it is full. take gets
// each message in order; false, before any is taken, where one piece alone cannot fit.
bool packRecord(const QList<RecordItem>& items, const QString& path, const QString& who, const QDateTime& when,
                const RecordForm& form, const std::function<bool(const QString&)>& take);
}  // namespace RecordEntries

#endif  // RECORDENTRIES_H
