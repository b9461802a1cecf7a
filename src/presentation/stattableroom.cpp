#include "stattableroom.h"

#include <QScrollBar>
#include <QTableWidget>
#include <QVariant>

namespace {
constexpr int kLeastWidth = 240;
const char* const kRowsHeight = "statRowsHeight";
const char* const kNaturalWidth = "statNaturalWidth";
const char* const kRoom = "statRoom";

int leastWidth(const QTableWidget* table, int columns)
{
    const QVariant room = table->property(kRoom);
    return qMin(columns, room.isValid() ? qMax(kLeastWidth, room.toInt()) : kLeastWidth);
}

// As high as its rows, and the scroll bar under them where the room the window gives it
// is less than its columns: what the window can give, not the width of the moment, so a
// graph behind another tab is laid out as it will be shown.
void fitWidth(QTableWidget* table)
{
    const int columns = table->property(kNaturalWidth).toInt();
    const int least = leastWidth(table, columns);
    table->setMinimumWidth(least);
    table->setMaximumWidth(columns);
    const int bar = least < columns ? table->horizontalScrollBar()->sizeHint().height() : 0;
    table->setFixedHeight(table->property(kRowsHeight).toInt() + bar);
}
}  // namespace

namespace StatTableRoom {

void setNeeds(QTableWidget* table, int rowsHeight, int columnsWidth)
{
    table->setProperty(kRowsHeight, rowsHeight);
    table->setProperty(kNaturalWidth, columnsWidth);
    fitWidth(table);
}

int columnsWidth(const QTableWidget* table) { return table->property(kNaturalWidth).toInt(); }

void give(QTableWidget* table, int room)
{
    table->setProperty(kRoom, room);
    if (columnsWidth(table) > 0)
        fitWidth(table);
}

}  // namespace StatTableRoom
