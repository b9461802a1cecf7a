#pragma once
#include <QDeadlineTimer>

// The rounds of a wait for another party (a lock another window, program or account
// holds): each round begins by asking whether the wait may go on, so that no round,
// whatever it met, waits past the deadline, and an end signal (EndSignals) ends the
// wait at once. The first round always runs, so a wait of 0 still tries once.
class WaitRounds
{
public:
    WaitRounds(int waitMs, int firstPauseMs, int longestPauseMs);
    // The top of a round: false once the deadline has passed or an end signal waits to
    // be served, unless the round was granted by again().
    bool next();
    // What blocked the last round just went (a lock its holder let go, one left by a
    // holder that ended and removed now): the next round follows at once, even past the
    // deadline. Granted a few times only, so that another party that keeps putting
    // something in the way cannot hold the wait past its deadline.
    void again();
    // Between two rounds: a pause that grows up to its longest, never past the deadline.
    void pause();

private:
    QDeadlineTimer m_deadline;
    int m_pause;
    int m_longest;
    bool m_first = true;
    bool m_granted = false;
    int m_grants = 0;
};
