#pragma once
// A decoded series written in order. The values go into a short block that stays in
// the cache, and each full block is copied onto the list in one go: the list's room
// is written once, where a list of zeros written over is written twice, and no value
// is appended alone.
#include <QList>

class SeriesWriter
{
public:
    static constexpr int Size = 512;

    // Room for n values in all.
    explicit SeriesWriter(int n);
    SeriesWriter(const SeriesWriter&) = delete;
    SeriesWriter& operator=(const SeriesWriter&) = delete;

    // One value after those before.
    void add(double value)
    {
        *m_at = value;
        if (++m_at == m_end)
            flush();
    }
    // Where the next values go, up to the end of the block (Size values after a commit
    // that filled one); commit(count) then takes the first count of them in.
    QList<double>::iterator room() const { return m_at; }
    void commit(int count)
    {
        m_at += count;
        if (m_at == m_end)
            flush();
    }
    // The values written; the writer is done with.
    QList<double> take();

private:
    void flush();

    QList<double> m_list, m_block;
    QList<double>::iterator m_at, m_end;
};
