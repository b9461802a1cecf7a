#include "passwordcheck.h"

#include "passwordhash.h"

#include <QtConcurrent/QtConcurrentRun>
#include <utility>

PasswordCheck::PasswordCheck(const QString& storedHash, QObject* parent) : QObject(parent), m_hash(storedHash)
{
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &PasswordCheck::finish);
}

// A check still running finishes on its own; its verdict is dropped with the watcher.
PasswordCheck::~PasswordCheck() { m_watcher.disconnect(this); }

PasswordCheck::Verdict PasswordCheck::verdict(const QString& typed) const
{
    if (m_hasVerdict && typed == m_checkedText)
        return m_right ? Right : Wrong;
    if (m_running && typed == m_runningText)
        return Checking;
    return NotChecked;
}

void PasswordCheck::start(const QString& typed)
{
    if (verdict(typed) != NotChecked)
        return;
    if (m_running) {
        m_hasNext = true;
        m_nextText = typed;
        return;
    }
    run(typed);
}

void PasswordCheck::run(const QString& typed)
{
    m_running = true;
    m_runningText = typed;
    const QString hash = m_hash;
    m_watcher.setFuture(QtConcurrent::run([hash, typed] { return PasswordHash::verify(hash, typed); }));
}

void PasswordCheck::finish()
{
    // Also reached from settle(), before the watcher's own signal: once per check. The
    // future itself says whether it ended; the watcher learns it only in the event loop.
    const QFuture<bool> future = m_watcher.future();
    if (!m_running || !future.isFinished())
        return;
    m_running = false;
    keep(m_runningText, future.result());
    m_runningText.clear();
    if (m_hasNext) {
        m_hasNext = false;
        const QString next = std::exchange(m_nextText, QString());
        if (verdict(next) == NotChecked)
            run(next);
    }
    emit checked();
}

void PasswordCheck::keep(const QString& typed, bool right)
{
    m_hasVerdict = true;
    m_checkedText = typed;
    m_right = right;
}

bool PasswordCheck::settle(const QString& typed)
{
    // Only this text matters now: one asked for next is not checked any more.
    m_hasNext = false;
    m_nextText.clear();
    // A check of another text is waited for too, so that its verdict cannot come
    // later and take the place of this one.
    if (m_running) {
        m_watcher.waitForFinished();
        finish();
    }
    if (verdict(typed) == NotChecked)
        keep(typed, PasswordHash::verify(m_hash, typed));
    return verdict(typed) == Right;
}
