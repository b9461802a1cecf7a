#pragma once
#include <QVector>

#include <memory>

class QFont;
class QString;
class QTableWidget;

// The widths the texts of a table's columns need, measured while they are written, so
// that a section of many rows need not be read back item by item. Texts that differ
// only in their digits are measured once.
class ColumnNeeds
{
public:
    // For the table's columns, in its font and with its cell margins.
    explicit ColumnNeeds(const QTableWidget* table);
    ~ColumnNeeds();
    // A text written into the column, in the given font or the table's (null).
    void add(int column, const QString& text, const QFont* font = nullptr);
    // Width in pixels each column needs, margins included.
    const QVector<int>& need() const { return m_need; }

private:
    struct Measure;
    std::unique_ptr<Measure> m_measure;
    QVector<int> m_need;
};

// Widens the columns of a filled table until each shows its texts whole: every item
// (in its own font or the table's), every column title, and the items that stand
// over several columns. Columns already wide enough keep their width. Rows from
// measuredFrom on are not read: measured holds what their texts need.
void FitColumnsToText(QTableWidget* table, int measuredFrom = -1, const ColumnNeeds* measured = nullptr);
