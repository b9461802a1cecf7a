#include "serieswriter.h"

// The list's room is taken through QListData, which QList<double> is made of: a double
// is held in the list's own array of pointer-sized slots (the array-compatible layout),
// so that room taken there is a block of doubles the decoder writes once. Copying each
// block written elsewhere onto the list took 7 % of the multi-sensor LCD's decode.
static_assert(sizeof(QList<double>) == sizeof(QListData), "QList<double> is a QListData");
static_assert(sizeof(double) == sizeof(void*) && !QTypeInfo<double>::isLarge && !QTypeInfo<double>::isStatic,
              "a double is held in its slot");

namespace {
QListData& dataOf(QList<double>& list) { return reinterpret_cast<QListData&>(list); }
}  // namespace

SeriesWriter::SeriesWriter(int n)
{
    // An allocated list of its own, never the shared empty one.
    m_list.reserve(qMax(n, Size));
    grow();
}

void SeriesWriter::grow()
{
    // Within the room reserved the list stays where it is; past it the list moves, and
    // the block is taken after the values written, at the list's new place.
    const int written = m_list.size();
    dataOf(m_list).append(Size);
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
