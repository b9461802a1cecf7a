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
constexpr size_t kKept = 3;

// Numbers of a column (times, offsets) that mostly grow by one step: held as runs of
// one step, or one by one where the runs would take more room.
class Steps
{
public:
    void append(qint64 v)
    {
        if (!m_runs.isEmpty()) {
            Run& last = m_runs.last();
            const int length = m_count - last.from;
            if (length == 1)
                last.step = v - last.first;
            if (v == last.first + length * last.step) {
                ++m_count;
                return;
            }
        }
        m_runs.append({m_count++, v, 0});
    }
    // After the last append.
    void squeeze()
    {
        if (size_t(m_runs.size()) * sizeof(Run) > size_t(m_count) * sizeof(qint64)) {
            m_plain.reserve(m_count);
            for (int i = 0; i < m_count; ++i)
                m_plain.append(at(i));
            m_runs = QVector<Run>();
        } else {
            m_runs.squeeze();
        }
    }
    qint64 at(int i) const
    {
        if (!m_plain.isEmpty())
            return m_plain.at(i);
        const auto run = std::upper_bound(m_runs.cbegin(), m_runs.cend(), i,
                                          [](int index, const Run& r) { return index < r.from; }) - 1;
        return run->first + (i - run->from) * run->step;
    }

private:
    struct Run
    {
        int from;  // the first index of the run
        qint64 first;
        qint64 step;
    };
    QVector<Run> m_runs;
    QVector<qint64> m_plain;
    int m_count = 0;
};
}  // namespace

struct CTable::Kept
{
    class Rows;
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
    std::unique_ptr<Rows> dataRows;

    Kept() = default;
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;
    ~Kept();
};

// The data section of a kept build: per row its times, and per value cell an index into
// the build's distinct texts and one into its distinct colours.
class CTable::Kept::Rows final : public CTable::DataRows
{
public:
    // False when the rows do not read so (the build is then not kept).
    bool take(const QList<tableListMultiStruct>& rows, const DataLayout& layout)
    {
        const int n = layout.valueColumns.size();
        m_first.clear();
        for (int j = 0; j < n; ++j) {
            m_first << m_cells;
            m_cells += layout.valueColumns.at(j) == 2 ? 2 : 1;
        }
        m_count = rows.size();
        m_text.reserve(m_count * m_cells);
        m_colour.reserve(m_count * m_cells);
        QHash<QString, quint32> known;
        auto cell = [&](const QString& text, const QColor& colour) {
            auto at = known.constFind(text);
            if (at == known.cend()) {
                at = known.insert(text, quint32(m_texts.size()));
                m_texts.append(text);
            }
            m_text.append(at.value());
            int c = m_colours.indexOf(colour);
            if (c < 0) {
                c = m_colours.size();
                m_colours.append(colour);
            }
            m_colour.append(quint8(c));
            return m_colours.size() <= 256;
        };
        for (const tableListMultiStruct& row : rows) {
            // Only what a row rebuilt from these numbers shows the same.
            const Qt::TimeSpec zone = row.dateTime.timeSpec();
            if (!row.elapsed.isValid() || row.elapsed.timeSpec() != Qt::UTC || !row.dateTime.isValid() ||
                (zone != Qt::OffsetFromUTC && zone != Qt::UTC) || row.texts.size() < n || row.colors.size() < n)
                return false;
            m_elapsed.append(row.elapsed.toMSecsSinceEpoch());
            m_dateTime.append(row.dateTime.toMSecsSinceEpoch());
            m_offset.append(row.dateTime.offsetFromUtc());
            for (int j = 0; j < n; ++j) {
                if (!cell(row.texts.at(j), row.colors.at(j)))
                    return false;
                if (layout.valueColumns.at(j) == 2 &&
                    (row.texts2.size() <= j || row.colors2.size() <= j || !cell(row.texts2.at(j), row.colors2.at(j))))
                    return false;
            }
        }
        m_elapsed.squeeze();
        m_dateTime.squeeze();
        m_offset.squeeze();
        m_texts.squeeze();
        return true;
    }

    int size() const override { return m_count; }
    QDateTime elapsed(int row) const override { return QDateTime::fromMSecsSinceEpoch(m_elapsed.at(row), Qt::UTC); }
    QDateTime dateTime(int row) const override
    {
        return QDateTime::fromMSecsSinceEpoch(m_dateTime.at(row), Qt::OffsetFromUTC, int(m_offset.at(row)));
    }
    QString text(int row, int recording, int column) const override
    {
        return m_texts.at(int(m_text.at(row * m_cells + m_first.at(recording) + column)));
    }
    QColor colour(int row, int recording, int column) const override
    {
        return m_colours.at(m_colour.at(row * m_cells + m_first.at(recording) + column));
    }

private:
    int m_count = 0;
    int m_cells = 0;        // value cells a row
    QVector<int> m_first;   // per selected recording: its first value cell in a row
    Steps m_elapsed, m_dateTime, m_offset;
    QVector<QString> m_texts;
    QVector<QColor> m_colours;
    QVector<quint32> m_text;  // per row and value cell
    QVector<quint8> m_colour;
};

CTable::Kept::~Kept()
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

void CTable::Keep(const QTableWidget* table)
{
    if (!m_shownFrom || m_shown != table)
        return;
    auto kept = std::make_unique<Kept>();
    kept->data = m_dataLayout;
    if (kept->data.from >= 0) {
        kept->dataRows = std::make_unique<Kept::Rows>();
        if (!kept->dataRows->take(exportRows, kept->data))
            return;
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
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
        if (*(*it)->from == *kept->from) {
            m_kept.erase(it);
            break;
        }
    }
    m_kept.insert(m_kept.begin(), std::move(kept));
    if (m_kept.size() > kKept)
        m_kept.resize(kKept);
}

void CTable::Restore(QTableWidget* table, const Kept& kept)
{
    Empty(table);
    table->clearSpans();
    table->setColumnCount(kept.columns);
    if (kept.columns > 0)
        table->setHorizontalHeaderLabels(kept.header);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setFont(kept.font);
    if (table->verticalHeader()->defaultSectionSize() != kept.rowHeight)
        table->verticalHeader()->setDefaultSectionSize(kept.rowHeight);
    table->setRowCount(kept.rows);
    for (const Kept::Span& s : kept.spans)
        table->setSpan(s.row, s.column, s.rows, s.columns);
    {
        const QSignalBlocker quiet(table->model());
        for (const Kept::Cell& c : kept.cells)
            table->setItem(c.row, c.column, c.item->clone());
    }
    if (!kept.cells.isEmpty()) {
        QAbstractItemModel* model = table->model();
        emit model->dataChanged(model->index(0, 0), model->index(kept.cells.last().row, kept.columns - 1));
    }
    if (kept.data.from >= 0 && kept.dataRows)
        WriteDataRows(table, kept.data, *kept.dataRows, nullptr);
    DropCellsAbove(table, kept.data.from >= 0 && kept.dataRows ? kept.data.from : -1);
    for (int c = 0; c < kept.columns; ++c)
        table->setColumnWidth(c, kept.widths.at(c));
}

void CTable::ShowTable(QTableWidget* table, QList<int>* selected)
{
    // Builds of closed recordings are of no more use.
    for (auto it = m_kept.begin(); it != m_kept.end();) {
        if ((*it)->from->lost())
            it = m_kept.erase(it);
        else
            ++it;
    }
    if (!table || Shows(table, selected))
        return;
    std::unique_ptr<TableInputs> inputs = InputsOf(selected);
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
        if (*(*it)->from != *inputs)
            continue;
        std::unique_ptr<Kept> kept = std::move(*it);
        m_kept.erase(it);
        Restore(table, *kept);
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
        m_kept.insert(m_kept.begin(), std::move(kept));
        return;
    }
    InitTable(table, selected);
    FillTable(table, selected);
    if (!selected || selected->isEmpty() || selected->first() == -1)
        return;
    Keep(table);
}
