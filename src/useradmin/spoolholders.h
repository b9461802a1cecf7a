#pragma once
#include <QtGlobal>

// A holder of entries held only in memory (a window: its process, and the window within
// it), counted alive in this process while it lives; the loss record marks what each holds.
class SpoolHolder
{
public:
    SpoolHolder();
    ~SpoolHolder();
    SpoolHolder(const SpoolHolder&) = delete;
    SpoolHolder& operator=(const SpoolHolder&) = delete;
    quint64 id() const { return m_id; }

    // Whether the holder of this process with that id is still alive.
    static bool alive(quint64 id);

    // How many of the entries this process's holder holds were counted lost at once, no mark
    // being free for them, and set anew.
    static qint64 countedAtOnce(quint64 id);
    static void setCountedAtOnce(quint64 id, qint64 count);

private:
    quint64 m_id;
};
