#pragma once
// A decoded series written in order, in place: the list's room is taken a block at a
// time, the values are written straight into it, and no value is appended alone or
// copied afterwards.
#include <QList>

class SeriesWriter
{
public:
    static constexpr int Size = 512;

    // Room for n values in all (more is taken when more come).
    explicit SeriesWriter(int n);
    SeriesWriter(const SeriesWriter&) = delete;
    SeriesWriter& operator=(const SeriesWriter&) = delete;

    // One value after those before.
    void add(double value)
    {
        *m_at = value;
        if (++m_at == m_end)
            grow();
    }
    // Where the next values go, up to the end of the block (Size values after a commit
    // that filled one); commit(count) then takes the first count of them in.
    QList<double>::iterator room() const { return m_at; }
    void commit(int count)
    {
        m_at += count;
        if (m_at == m_end)
            grow();
    }
    // The values written; the writer is done with.
    QList<double> take();

private:
    // The next block's room at the list's end.
    void grow();

    QList<double> m_list;
    QList<double>::iterator m_at, m_end;
};
