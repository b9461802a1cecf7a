#pragma once
// Another program holding the locks of the program's stores (StoreLock): a process
// of the test's own executable that takes them, says so, and keeps them until it is
// released or, once told to, until a bound has passed. Before it lets go it writes a
// note (letGoNote()): whatever finds no note knows the locks were held still.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace testkit {

class LockHolder
{
public:
    LockHolder();
    ~LockHolder();
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    // Starts the holder and returns once it holds the lock of every store; false, with
    // what it printed in *why, when it does not.
    bool hold(const QStringList& stores, QString* why = nullptr);
    // From now on the holder lets go by itself once seconds have passed.
    void letGoAfter(int seconds);
    // The note the holder writes just before it lets go.
    QString letGoNote() const { return m_note; }
    bool hasLetGo() const;
    bool running() const { return m_process.state() != QProcess::NotRunning; }
    // Lets go now and waits for the holder to end: false, with what it printed in *why,
    // when it did not end cleanly (it could not hold, or was never started).
    bool release(QString* why = nullptr);

private:
    QProcess m_process;
    QString m_folder;
    QString m_note;
    bool m_released = true;
};

}  // namespace testkit
