#pragma once
#include <QDateTime>
#include <QFileDevice>
#include <QMap>
#include <QString>

// Failed logins in a row, counted per user name (all names the users file does not
// hold together) and in total, kept in a file of the user folder so that a new start
// keeps the wait. The wait before an attempt is the larger of the name's and the
// total's. A failure time later than the clock (the clock was put back) counts as
// now, in memory and in the file, so a wait never exceeds its delay.
class LoginFailures
{
public:
    struct Count {
        int failures = 0;
        QDateTime last;
    };
    // The key of every name that no active user holds (no user has an empty name).
    static QString UnknownNames() { return QStringLiteral(""); }

    explicit LoginFailures(const QString& path = QString()) : filePath(path) {}
    void SetPath(const QString& path) { filePath = path; }
    // Seconds to wait after that many failures in a row: none for the first three,
    // then 2 s doubling up to 60 s.
    static int DelaySeconds(int failures);

    // Takes in what the file holds: per count, the record with the later failure wins
    // (another program sharing the folder may have failed since).
    void Load();
    // Writes the counts (removes the file when none is left); false on failure.
    bool Save(QFileDevice::Permissions mode) const;
    // When an attempt at that key may be made; invalid when at once. Without a key
    // (no name typed yet) only the total's wait counts.
    QDateTime NextAttemptAt();
    QDateTime NextAttemptAt(const QString& key);
    // Whether a failure time was found later than the clock and set to now since the
    // last call: the file must be written, or its later time would come back.
    bool TakeClamped();
    void Failed(const QString& key);
    // A success clears the total and its own name's count, no other name's.
    void Succeeded(const QString& key);

    const Count& Total() const { return total; }
    Count OfKey(const QString& key) const { return byKey.value(key); }

private:
    QDateTime Until(Count* c, const QDateTime& now);
    void Clamp(Count* c, const QDateTime& now);
    QString filePath;
    Count total;
    QMap<QString, Count> byKey;
    bool clamped = false;
};
