// The lazy cells' source of the data section.
#include "ctabledatasource.h"

namespace {
constexpr int kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
}  // namespace

// Layout and rows are the source's own copies, so a cell's position is all that is needed; a
// position outside the section gives an invalid QVariant.
QVariant CTable::DataSource::data(int row, int column, int role) const
{
    const int i = row - m_layout.from;
    if (i < 0 || i >= m_rows->size() || column < 0)
        return QVariant();
    // Columns 0 to 2 keep j at 0, so their font follows the first recording's bookmark.
    int j = 0, w = 0;
    if (column >= 3) {
        // With k = 2, column 6 gives j = 1 and w = 1, a place left blank if that recording has one
        // value column.
        j = (column - 3) / m_layout.k;
        w = (column - 3) % m_layout.k;
        if (j >= m_layout.valueColumns.size() || w >= m_layout.valueColumns.at(j))
            return QVariant();
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (column == 0)
            return QString::number(i + 1);
        if (column == 1)
            return CTableCell::ElapsedText(m_rows->elapsed(i));
        if (column == 2)
            return m_layout.dated ? CTableCell::DateTimeText(m_rows->dateTime(i)) : QString();
        return m_rows->text(i, j, w);
    case Qt::TextAlignmentRole:
        return kCentre;
    case Qt::FontRole:
        return bold(i, j) ? QVariant(m_bookmark) : QVariant();
    case Qt::ForegroundRole:
        // Looks stand in the order of the rows' distinct colours, so the colour index picks one
        // directly.
        return column < 3 ? QVariant() : m_looks.at(m_rows->colourIndex(i, j, w)).foreground;
    case Qt::BackgroundRole:
        return column < 3 ? QVariant() : m_looks.at(m_rows->colourIndex(i, j, w)).background;
    default:
        return QVariant();
    }
}
