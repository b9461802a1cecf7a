#include "serieswriter.h"

namespace {
const QList<double>& zeroBlock()
{
    static const QList<double> block = [] {
        QList<double> b;
        b.reserve(SeriesWriter::Size);
        for (int i = 0; i < SeriesWriter::Size; ++i)
            b.append(0.0);
        return b;
    }();
    return block;
}
}  // namespace

SeriesWriter::SeriesWriter(int n) : m_block(zeroBlock())
{
    if (n > 0)
        m_list.reserve(n);
    // The block's own copy, written through its iterators from here on.
    m_at = m_block.begin();
    m_end = m_block.end();
}

void SeriesWriter::flush()
{
    const int count = int(m_at - m_block.begin());
    if (count == Size)
        m_list.append(m_block);
    else if (count > 0)
        m_list.append(m_block.mid(0, count));
    m_at = m_block.begin();
    m_end = m_block.end();
}

QList<double> SeriesWriter::take()
{
    flush();
    return std::move(m_list);
}
