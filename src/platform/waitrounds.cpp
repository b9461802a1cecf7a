/*
 * Paces a retry loop: next() opens a round, again() grants one past the deadline, pause() sleeps
 * in between.
 */
#include "waitrounds.h"

#include "endsignals.h"

#include <QThread>
#include <QtGlobal>

namespace {
// Rounds granted past the deadline in one wait.
constexpr int kGrants = 8;
}  // namespace

WaitRounds::WaitRounds(int waitMs, int firstPauseMs, int longestPauseMs)
    : m_deadline(qMax(0, waitMs)), m_pause(qMax(1, firstPauseMs)), m_longest(qMax(m_pause, longestPauseMs))
{
}

bool WaitRounds::next()
{
    if (m_first) {
        m_first = false;
        return true;
    }
    // The grant is spent before the end signal is looked at, so it serves one round and is not
    // carried over.
    const bool granted = m_granted;
    m_granted = false;
    if (EndSignals::pending())
        return false;
    return granted || !m_deadline.hasExpired();
}

void WaitRounds::again()
{
    if (m_grants < kGrants) {
        ++m_grants;
        m_granted = true;
    }
}

void WaitRounds::pause()
{
    const qint64 left = m_deadline.remainingTime();
    if (left == 0)
        return;
    QThread::msleep(ulong(left < 0 ? m_pause : qMin<qint64>(m_pause, left)));
    // First pause 10, longest 50: sleeps of 10, 20, 40, 50, 50.
    m_pause = qMin(m_pause * 2, m_longest);
}
