#pragma once
#include <QFutureWatcher>
#include <QObject>
#include <QString>

// Checks a typed password against a stored password hash for the dialogs that ask
// for one. A check takes a good part of a second (PBKDF2 with many iterations), so it
// never runs on a key: a dialog starts it when the field is left (it then runs beside
// the event loop, and typing goes on) and settles it when OK is pressed. A text is
// checked once in a row: the verdict for the text checked last is kept, and a text
// being checked is not checked again.
class PasswordCheck : public QObject
{
    Q_OBJECT
public:
    enum Verdict { NotChecked, Checking, Right, Wrong };

    explicit PasswordCheck(const QString& storedHash, QObject* parent = nullptr);
    ~PasswordCheck() override;

    // What is known of the text now, without waiting.
    Verdict verdict(const QString& typed) const;
    // Starts checking the text in the background, unless it is the text checked last
    // or the one being checked; a text asked for while another is being checked is
    // checked next (only the latest such text).
    void start(const QString& typed);
    // Whether the text is the password: the verdict kept, or the check waited for (or
    // made) now. For OK, which must not take a text that was not checked.
    bool settle(const QString& typed);

signals:
    // A background check ended: verdict() knows its text now.
    void checked();

private:
    void run(const QString& typed);
    void finish();
    void keep(const QString& typed, bool right);

    const QString m_hash;
    QFutureWatcher<bool> m_watcher;
    bool m_running = false;
    QString m_runningText;
    bool m_hasNext = false;
    QString m_nextText;
    bool m_hasVerdict = false;
    QString m_checkedText;
    bool m_right = false;
};
