#include "serieswriter.h"

// Each block's room is taken by appending zeros, through the list's public form only.
// Taking it through QListData's own layout (no zeros written first) was measured beside
// this in one interleaved run: about 4 % of the multi-sensor LCD's decode (CPU), under
// the tenth of the wait that would pay for depending on a library's private layout.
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

SeriesWriter::SeriesWriter(int n)
{
    // An allocated list of its own, never the shared empty one, with room for every
    // block that n values take: a room is taken whenever one fills, the last one too,
    // and a block past the reserve would move the whole list.
    m_list.reserve((qMax(n, 0) / Size + 1) * Size);
    grow();
}

void SeriesWriter::grow()
{
    // Within the room reserved the list stays where it is; past it the list moves, and
    // the block is taken after the values written, at the list's new place.
    const int written = m_list.size();
    m_list.append(zeroBlock());
    m_at = m_list.begin() + written;
    m_end = m_list.end();
}

QList<double> SeriesWriter::take()
{
    // The rest of the last block was never written.
    m_list.erase(m_at, m_list.end());
    m_at = m_end = QList<double>::iterator();
    return std::move(m_list);
}
