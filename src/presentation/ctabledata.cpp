// The data section: one row per record, the selected recordings side by side, merged
// from the rows each recording's build made and written into the widget.
#include "cmainapp.h"
#include "colourlists.h"
#include "compactrows.h"
#include "ctable.h"
#include "ctablecell.h"
#include "ctabledata.h"
#include "ctabledatasource.h"
#include "fitcolumns.h"
#include "localtime.h"
#include "loggertype.h"
#include "settingstruct.h"

#include <QSignalBlocker>
#include <QTableWidget>
#include <limits>
#include <memory>
#include <vector>

namespace {
const QString kPlaceholder = QStringLiteral("  -  ");
constexpr int kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
}  // namespace

int CTable::FillData(QTableWidget* table, QList<int>* selected, int row)
{
    SectionStarts(table);
    if (!selected || selected->isEmpty() || dataList.size() < selected->size()) {
        exportRows.clear();
        return row;
    }
    DataContext context;
    const quint16 options = Settings().dataStatus;
    // Without a widget the rows are for the exports alone: made when first read.
    const bool known = FillDataLists(selected, &context, options & DataData, table == nullptr);
    // A model the table has no columns for shows no section.
    if (!(options & DataData) || !known) {
        exportRows.clear();
        return row;
    }
    const bool linked = options & DataAlignFirstRecord;
    // One recording: its export rows were made with its rows, header included, and may
    // be read by a writer from now on; the list is left as it stands.
    if (selected->size() > 1)
        MergeExportRows(context, linked);
    const int rows = exportRows.size();
    if (table)
        WriteDataSection(table, selected, context, row, linked);
    return row + 1 + rows;
}

void CTable::MergeExportRows(const DataContext& context, bool linked)
{
    QList<tableListMultiStruct>& merged = exportRows.rows();
    // The rows of the build before are made again in their place, not freed and made anew.
    int used = 0;

    const int n = context.entries.size();
    const QDateTime elapsedOrigin(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    const quint32 lastInterval = context.entries.last().interval;
    std::vector<int> cursor(size_t(n), 0);
    int longest = 0;
    for (const DataContext::Entry& e : context.entries)
        longest = qMax(longest, e.size());
    merged.reserve(int(longest));
    qint64 earliest = std::numeric_limits<qint64>::max();
    LocalTime local;
    const QColor black(Qt::black);
    // Rows carry second and light lists only when a selected recording has such a
    // channel, and then one entry per recording.
    bool anyColumn2 = false, anyLight = false;
    for (const DataContext::Entry& e : context.entries) {
        anyColumn2 = anyColumn2 || e.second || e.ext || e.lightColumn;
        anyLight = anyLight || e.light;
    }

    ColourLists colours;
    // One export row per distinct time (date mode) or per record index (linked).
    for (;;) {
        int smallest = -1;
        qint64 current = 0;
        for (int j = 0; j < n; ++j) {
            const DataContext::Entry& e = context.entries[j];
            if (cursor[size_t(j)] < e.size()) {
                const qint64 t = e.time(cursor[size_t(j)]);
                if (smallest < 0 || t < current) {
                    smallest = j;
                    current = t;
                }
            }
        }
        if (smallest < 0)
            break;
        earliest = qMin(earliest, current);
        // Made in its place in the list: a row copied in would be copied member by member.
        if (used < merged.size())
            merged[used] = tableListMultiStruct();
        else
            merged.append(tableListMultiStruct());
        tableListMultiStruct& out = merged[used++];
        for (int j = 0; j < n; ++j) {
            const DataContext::Entry& ctx = context.entries[j];
            int& at = cursor[size_t(j)];
            const bool inside = at < ctx.size();
            const bool contributes = inside && (linked || ctx.time(at) == current);
            if (contributes) {
                const tableListStruct& entry = dataList.at(j);
                const tableStruct& r = entry.rows.at(at);
                if (j == smallest || out.dateTime.isNull())
                    out.dateTime = r.dateTime();
                const tableStruct* second = nullptr;
                const tableStruct* light = nullptr;
                if (ctx.ext && at < entry.rowsExt.size())
                    second = &entry.rowsExt.at(at);
                else if (ctx.second && at < entry.rows2.size())
                    second = &entry.rows2.at(at);
                if (ctx.light && at < entry.rowsLight.size())
                    light = &entry.rowsLight.at(at);
                // The second value column's text is what the exports write beside
                // the first, the light of a recording without humidity included.
                const tableStruct* column = ctx.lightColumn ? light : second;
                const tableStruct* coloured = ctx.lightColumn ? light : ctx.ext ? nullptr : second;
                out.texts << r.text;
                colours.append(&out.colors, r.colour);
                if (anyColumn2) {
                    out.texts2 << (column ? column->text : QString());
                    colours.append(&out.colors2, coloured ? coloured->colour : black);
                }
                if (anyLight)
                    out.texts3 << (light ? light->text : QString());
                if (!linked)
                    out.elapsed = elapsedOrigin.addMSecs(current - earliest);
                else
                    out.elapsed = elapsedOrigin.addSecs(qint64(at) * lastInterval);
                ++at;
            } else {
                // Only channels the recording has get a placeholder, so that the
                // exports never write a value the recording does not have.
                out.texts << kPlaceholder;
                colours.append(&out.colors, black);
                if (anyColumn2) {
                    out.texts2 << ((ctx.second || ctx.ext || ctx.lightColumn) ? kPlaceholder : QString());
                    colours.append(&out.colors2, black);
                }
                if (anyLight)
                    out.texts3 << (ctx.light ? kPlaceholder : QString());
                if (linked)
                    ++at;
            }
        }
        if (!out.dateTime.isValid())
            out.dateTime = local.at(current);
    }
    merged.erase(merged.begin() + used, merged.end());
    if (!merged.isEmpty())
        merged.first().titles = dataList.first().titles;
}

void CTable::WriteDataSection(QTableWidget* table, const QList<int>* selected, const DataContext& context, int row,
                              bool linked)
{
    // A box logger's external probe has a column of its own beside each recording.
    const int k = context.type == LoggerTypeKPod ? 2 : ChannelsPerRecording(selected);
    const int n = selected->size();
    const Fonts fonts = SectionFonts(table);
    SetSectionRows(table, row + 1 + exportRows.size(), true);
    WriteTitle(table, row, tr("Data"), TitleSpan(selected), fonts.title);
    DataLayout& layout = m_dataLayout;
    layout.from = row + 1;
    layout.k = k;
    layout.dated = !(linked && n > 1);
    layout.valueColumns.clear();
    for (int j = 0; j < n; ++j) {
        const DataContext::Entry& ctx = context.entries[j];
        layout.valueColumns << ((k == 2 && (ctx.second || ctx.ext || ctx.light)) ? 2 : 1);
    }
    // The widths the section's texts need are taken as they are written.
    m_dataNeeds.reset(new ColumnNeeds(table));
    // One recording's rows are numbers already; the merge of several is read into them.
    const std::shared_ptr<const CompactRows>& numbers = exportRows.numbers();
    if (numbers && n == 1 && (layout.valueColumns.first() == 1 || numbers->hasSecond())) {
        m_dataRows = numbers;
        WriteLazyRows(table, layout, m_dataRows, m_dataNeeds.get());
        return;
    }
    auto compact = std::make_shared<CompactRows>();
    if (compact->take(exportRows.list(), layout.valueColumns)) {
        m_dataRows = std::move(compact);
        WriteLazyRows(table, layout, m_dataRows, m_dataNeeds.get());
    } else {
        // Cells holding their contents take the places of the lazy ones.
        LimitLazyRange(table, 0);
        WriteDataRows(table, layout, ExportRows(exportRows.list()), m_dataNeeds.get());
    }
}

QVector<bool> CTable::DataLayout::written(int columns) const
{
    QVector<bool> out(columns, false);
    for (int c = 0; c < 3 && c < columns; ++c)
        out[c] = true;
    for (int j = 0; j < valueColumns.size(); ++j) {
        for (int c = 3 + j * k; c < 3 + j * k + valueColumns.at(j) && c < columns; ++c)
            out[c] = true;
    }
    return out;
}

void CTable::WriteDataRows(QTableWidget* table, const DataLayout& layout, const DataRows& rows,
                           ColumnNeeds* needs) const
{
    QFont bookmarkFont(QStringLiteral("Courier New"), 11);
    bookmarkFont.setWeight(QFont::Bold);
    // The looks the cells share: plain or bookmarked, and per alarm colour. The
    // table's font is the value font: only the bookmarked cells carry their own.
    struct Looks
    {
        QColor colour;
        CTableCell::SharedLook plain, bold;
    };
    QVector<Looks> looks;
    auto lookOf = [&](const QColor* colour, bool bold) -> const CTableCell::SharedLook& {
        const QColor c = colour ? *colour : QColor();
        for (const Looks& l : looks) {
            // Equal colours are of the same kind too (an invalid colour is not black).
            if (l.colour == c)
                return bold ? l.bold : l.plain;
        }
        CTableCell::Look look;
        look.alignment = kCentre;
        if (colour)
            ColourLook(&look, *colour);
        Looks l;
        l.colour = c;
        l.plain = CTableCell::makeLook(look);
        look.font = bookmarkFont;
        l.bold = CTableCell::makeLook(look);
        looks.append(l);
        return bold ? looks.last().bold : looks.last().plain;
    };
    const int n = layout.valueColumns.size();
    const int count = rows.size();
    bool measuredPlain = false, measuredBold = false;
    // A cell of an earlier build at the place shows the new contents in place: a full
    // recording's cells are not deleted and made anew at each click.
    auto place = [table](int r, int c, const auto&... contents) {
        QTableWidgetItem* old = table->item(r, c);
        if (old && old->type() == CTableCell::Type && !CTableCell::HasOwnValues(old))
            static_cast<CTableCell*>(old)->show(contents...);
        else
            table->setItem(r, c, new CTableCell(contents...));
    };
    // Columns no cell of this build is written in lose what an earlier build left there.
    const int columns = table->columnCount();
    const QVector<bool> written = layout.written(columns);
    const bool anyUnwritten = written.contains(false);
    // Items are complete before they join the table; the table signals once for the
    // whole section instead of once per cell.
    {
        const QSignalBlocker quiet(table->model());
        for (int i = 0; i < count; ++i) {
            const int r = layout.from + i;
            for (int j = 0; j < n; ++j) {
                const QString text = rows.text(i, j, 0);
                const bool bold = text.startsWith(QLatin1String("-->"));
                const QFont* font = bold ? &bookmarkFont : nullptr;
                if (j == 0) {
                    const CTableCell::SharedLook& look = lookOf(nullptr, bold);
                    const QDateTime elapsed = rows.elapsed(i);
                    const QDateTime dateTime = layout.dated ? rows.dateTime(i) : QDateTime();
                    place(r, 0, i + 1, look);
                    place(r, 1, CTableCell::Time::Elapsed, elapsed, look);
                    if (layout.dated)
                        place(r, 2, CTableCell::Time::DateTime, dateTime, look);
                    else
                        place(r, 2, QString(), look);
                    // These texts have one shape per column: the most digits of a row
                    // number, a fixed elapsed time and date.
                    bool& measured = bold ? measuredBold : measuredPlain;
                    if (needs && !measured) {
                        measured = true;
                        needs->add(0, QString::number(count), font);
                        needs->add(1, CTableCell::ElapsedText(elapsed), font);
                        if (layout.dated)
                            needs->add(2, CTableCell::DateTimeText(dateTime), font);
                    }
                }
                const int first = 3 + j * layout.k;
                const QColor colour = rows.colour(i, j, 0);
                place(r, first, text, lookOf(&colour, bold));
                if (needs)
                    needs->add(first, text, font);
                if (layout.valueColumns.at(j) == 2) {
                    const QString second = rows.text(i, j, 1);
                    const QColor secondColour = rows.colour(i, j, 1);
                    place(r, first + 1, second, lookOf(&secondColour, bold));
                    if (needs)
                        needs->add(first + 1, second, font);
                }
            }
            for (int c = 0; anyUnwritten && c < columns; ++c) {
                if (!written.at(c) && table->item(r, c))
                    delete table->takeItem(r, c);
            }
        }
    }
    if (count > 0) {
        QAbstractItemModel* model = table->model();
        emit model->dataChanged(model->index(layout.from, 0), model->index(layout.from + count - 1, table->columnCount() - 1));
    }
}

void CTable::WriteLazyRows(QTableWidget* table, const DataLayout& layout, const std::shared_ptr<const CompactRows>& rows,
                           ColumnNeeds* needs)
{
    QFont bookmarkFont(QStringLiteral("Courier New"), 11);
    bookmarkFont.setWeight(QFont::Bold);
    // The table's font is the value font: only the bookmarked cells carry their own.
    std::vector<CTableCell::Look> looks;
    for (const QColor& colour : rows->colours()) {
        CTableCell::Look look;
        ColourLook(&look, colour);
        looks.push_back(look);
    }
    const auto source = std::make_shared<DataSource>(layout, rows, looks, bookmarkFont);
    const int n = layout.valueColumns.size();
    const int count = rows->size();
    const int columns = table->columnCount();
    const QVector<bool> written = layout.written(columns);
    // The rows the build before made lazy in these columns hold their cells still: only
    // the rows beside them are looked at, and the cells given roles of their own.
    int keptFrom = layout.from, keptTo = layout.from;
    if (m_lazy.table == table && m_lazy.written == written) {
        keptFrom = qBound(layout.from, m_lazy.from, layout.from + count);
        keptTo = qBound(keptFrom, m_lazy.to, layout.from + count);
        // A table emptied without a word (clear, no rows) shows at either end.
        auto lazyRow = [&](int r) {
            for (int c = 0; c < columns; ++c) {
                const QTableWidgetItem* item = table->item(r, c);
                if (written.at(c) ? !item || item->type() != CTableLazyCell::Type : item != nullptr)
                    return false;
            }
            return true;
        };
        if (keptTo > keptFrom && (!lazyRow(keptFrom) || !lazyRow(keptTo - 1)))
            keptTo = keptFrom;
    }
    // The cells an earlier build left in place show these rows; only missing ones are
    // made. The table signals once for the whole section instead of once per cell.
    {
        const QSignalBlocker quiet(table->model());
        for (int r = layout.from; r < layout.from + count; ++r) {
            if (r == keptFrom && keptTo > keptFrom)
                r = keptTo;
            if (r >= layout.from + count)
                break;
            for (int c = 0; c < columns; ++c) {
                const QTableWidgetItem* item = table->item(r, c);
                if (!written.at(c)) {
                    if (item)
                        delete table->takeItem(r, c);
                } else if (!item || item->type() != CTableLazyCell::Type || CTableCell::HasOwnValues(item)) {
                    table->setItem(r, c, new CTableLazyCell);
                }
            }
        }
        for (QTableWidgetItem* own : CTableCell::CellsWithOwnValues(table)) {
            const int r = table->row(own);
            const int c = table->column(own);
            if (r >= keptFrom && r < keptTo && c >= 0 && written.value(c))
                table->setItem(r, c, new CTableLazyCell);
        }
    }
    m_lazy.table = table;
    m_lazy.from = layout.from;
    m_lazy.to = layout.from + count;
    m_lazy.written = written;
    if (count <= 0)
        m_lazy = LazyRange();
    CTableLazyCell::setSource(table, source);
    if (needs) {
        const QFont* fontOf[2] = {nullptr, &bookmarkFont};
        // The row number, elapsed time and date have one shape per column: the first
        // plain and the first bookmarked row tell their widths.
        bool measured[2] = {false, false};
        for (int i = 0; i < count && !(measured[0] && measured[1]); ++i) {
            const int b = source->bold(i, 0);
            if (measured[b])
                continue;
            measured[b] = true;
            needs->add(0, QString::number(count), fontOf[b]);
            needs->add(1, CTableCell::ElapsedText(rows->elapsed(i)), fontOf[b]);
            if (layout.dated)
                needs->add(2, CTableCell::DateTimeText(rows->dateTime(i)), fontOf[b]);
        }
        // Each distinct value once per column and font.
        QVector<quint8> seen;
        for (int j = 0; j < n; ++j) {
            for (int w = 0; w < layout.valueColumns.at(j); ++w) {
                seen.fill(0, rows->texts().size());
                const int column = 3 + j * layout.k + w;
                for (int i = 0; i < count; ++i) {
                    const int b = source->bold(i, j);
                    const int t = rows->textIndex(i, j, w);
                    if (seen.at(t) & (1 << b))
                        continue;
                    seen[t] |= quint8(1 << b);
                    needs->add(column, rows->texts().at(t), fontOf[b]);
                }
            }
        }
    }
    if (count > 0) {
        QAbstractItemModel* model = table->model();
        emit model->dataChanged(model->index(layout.from, 0), model->index(layout.from + count - 1, columns - 1));
    }
}
