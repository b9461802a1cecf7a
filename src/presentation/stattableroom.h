#pragma once

class QTableWidget;

// The width of the statistics table beside the graph: as wide as its columns where the
// window has room; on a narrower screen it gives way down to a least width and scrolls
// sideways, its scroll bar under the rows. The table's filling sets its needs, the
// window's fit the room it gives.
namespace StatTableRoom {
// The table's needs once filled: its rows' height and its columns' width.
void setNeeds(QTableWidget* table, int rowsHeight, int columnsWidth);
// Its columns' width; 0 until it was filled.
int columnsWidth(const QTableWidget* table);
// The room the window gives it.
void give(QTableWidget* table, int room);
}  // namespace StatTableRoom
