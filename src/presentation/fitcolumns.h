#pragma once

class QTableWidget;

// Widens the columns of a filled table until each shows its texts whole: every item
// (in its own font or the table's), every column title, and the items that stand
// over several columns. Columns already wide enough keep their width.
void FitColumnsToText(QTableWidget* table);
