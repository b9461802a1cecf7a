// Builds of the data tab's table kept, so that a selection shown before is shown again
// without building its rows anew.
#include "ctable.h"
#include "cmainapp.h"
#include "settingstruct.h"
#include "fitcolumns.h"
#include "tableinputs.h"

#include <QHash>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>

namespace {
// A kept build holds its data section compactly (some ten bytes a row): the shown
// build's row lists and widget items are what cost memory.
constexpr size_t kKeptBuilds = 3;
}  // namespace

struct CTable::KeptBuild
{
    std::unique_ptr<TableInputs> from;
    QString unitTemp;
    // The widget: its frame, the rows above the data section as items, and where the
    // data section's rows stand.
    int columns = 0;
    int rows = 0;
    QStringList header;
    QVector<int> widths;
    QFont font;
    int rowHeight = 0;
    struct Cell
    {
        int row;
        int column;
        QTableWidgetItem* item;
    };
    QVector<Cell> cells;
    struct Span
    {
        int row;
        int column;
        int rows;
        int columns;
    };
    QVector<Span> spans;
    DataLayout data;
    std::shared_ptr<const CompactRows> dataRows;

    KeptBuild() = default;
    KeptBuild(const KeptBuild&) = delete;
    KeptBuild& operator=(const KeptBuild&) = delete;
    ~KeptBuild();
};

CTable::KeptBuild::~KeptBuild()
{
    for (const Cell& c : cells)
        delete c.item;
}

// Here, where the kept builds are complete types.
CTable::CTable(QObject* parent) : QObject(parent), mainApp(qobject_cast<CMainApp*>(parent))
{
    unitTemp = (!mainApp || mainApp->setting.modeCelsius) ? QStringLiteral("°C") : QStringLiteral("°F");
}

CTable::~CTable() = default;

void CTable::KeepBuild(const QTableWidget* table)
{
    if (!m_shownFrom || m_shown != table)
        return;
    auto kept = std::make_unique<KeptBuild>();
    kept->data = m_dataLayout;
    if (kept->data.from >= 0) {
        // The shown build's rows, shared with its cells.
        if (!m_dataRows)
            return;
        kept->dataRows = m_dataRows;
    }
    kept->from = std::make_unique<TableInputs>(*m_shownFrom);
    kept->unitTemp = unitTemp;
    kept->columns = table->columnCount();
    kept->rows = table->rowCount();
    for (int c = 0; c < kept->columns; ++c) {
        const QTableWidgetItem* header = table->horizontalHeaderItem(c);
        kept->header << (header ? header->text() : QString());
        kept->widths << table->columnWidth(c);
    }
    kept->font = table->font();
    kept->rowHeight = table->verticalHeader()->defaultSectionSize();
    const int top = m_dataLayout.from >= 0 ? qMin(m_dataLayout.from, kept->rows) : kept->rows;
    // A span is met first at its top-left cell; the cells it covers are passed over.
    QVector<bool> covered(top * kept->columns, false);
    for (int r = 0; r < top; ++r) {
        for (int c = 0; c < kept->columns; ++c) {
            if (const QTableWidgetItem* item = table->item(r, c))
                kept->cells.append({r, c, item->clone()});
            if (covered.at(r * kept->columns + c))
                continue;
            const int rows = table->rowSpan(r, c);
            const int columns = table->columnSpan(r, c);
            if (rows <= 1 && columns <= 1)
                continue;
            kept->spans.append({r, c, rows, columns});
            for (int y = r; y < r + rows && y < top; ++y)
                for (int x = c; x < c + columns && x < kept->columns; ++x)
                    covered[y * kept->columns + x] = true;
        }
    }
    for (auto it = m_keptBuilds.begin(); it != m_keptBuilds.end(); ++it) {
        if (*(*it)->from == *kept->from) {
            m_keptBuilds.erase(it);
            break;
        }
    }
    m_keptBuilds.insert(m_keptBuilds.begin(), std::move(kept));
    if (m_keptBuilds.size() > kKeptBuilds)
        m_keptBuilds.resize(kKeptBuilds);
}

void CTable::ShowKeptBuild(QTableWidget* table, const KeptBuild& kept)
{
    Empty(table);
    table->clearSpans();
    // Rows first: columns added to or taken from every row of a long table one row at a
    // time cost the square of its cells.
    if (table->columnCount() != kept.columns) {
        LimitLazyRange(table, 0);
        table->setRowCount(0);
    }
    table->setColumnCount(kept.columns);
    if (kept.columns > 0)
        table->setHorizontalHeaderLabels(kept.header);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setFont(kept.font);
    if (table->verticalHeader()->defaultSectionSize() != kept.rowHeight) {
        const QSignalBlocker quiet(table->verticalHeader());
        table->verticalHeader()->setDefaultSectionSize(kept.rowHeight);
    }
    LimitLazyRange(table, kept.rows);
    table->setRowCount(kept.rows);
    for (const KeptBuild::Span& s : kept.spans)
        table->setSpan(s.row, s.column, s.rows, s.columns);
    {
        const QSignalBlocker quiet(table->model());
        for (const KeptBuild::Cell& c : kept.cells)
            table->setItem(c.row, c.column, c.item->clone());
    }
    if (!kept.cells.isEmpty()) {
        QAbstractItemModel* model = table->model();
        emit model->dataChanged(model->index(0, 0), model->index(kept.cells.last().row, kept.columns - 1));
    }
    if (kept.data.from >= 0 && kept.dataRows)
        WriteLazyRows(table, kept.data, kept.dataRows, nullptr);
    DropCellsAbove(table, kept.data.from >= 0 && kept.dataRows ? kept.data.from : -1);
    {
        const QSignalBlocker quiet(table->horizontalHeader());
        for (int c = 0; c < kept.columns; ++c)
            table->setColumnWidth(c, kept.widths.at(c));
    }
    LayOutNow(table);
}

void CTable::ShowTable(QTableWidget* table, QList<int>* selected)
{
    // Builds of closed recordings are of no more use.
    for (auto it = m_keptBuilds.begin(); it != m_keptBuilds.end();) {
        if ((*it)->from->lost())
            it = m_keptBuilds.erase(it);
        else
            ++it;
    }
    if (!table || IsUpToDate(table, selected))
        return;
    std::unique_ptr<TableInputs> inputs = InputsOf(selected);
    for (auto it = m_keptBuilds.begin(); it != m_keptBuilds.end(); ++it) {
        if (*(*it)->from != *inputs)
            continue;
        std::unique_ptr<KeptBuild> kept = std::move(*it);
        m_keptBuilds.erase(it);
        ShowKeptBuild(table, *kept);
        // No other selection's rows are left for the exports: they are made again
        // when asked for.
        if (!m_listsFrom || *m_listsFrom != *inputs) {
            dataList.clear();
            exportRows.clear();
            specRows.clear();
            alarmStatRows.clear();
            unitTemp = kept->unitTemp;
            m_listsFrom.reset();
            m_alarmStatRowsOwn = false;
        }
        m_shown = table;
        m_shownFrom = std::move(inputs);
        m_keptBuilds.insert(m_keptBuilds.begin(), std::move(kept));
        return;
    }
    InitTable(table, selected);
    FillTable(table, selected);
    if (!selected || selected->isEmpty() || selected->first() == -1)
        return;
    KeepBuild(table);
}
