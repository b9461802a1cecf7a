// The data section's rows held compactly.
#include "compactrows.h"

#include <QHash>

// Packs built rows into flat arrays, where a cell is an index into the distinct texts and one into
// the distinct colours. m_cells is added to and the arrays are appended to, so it must run on a
// fresh object. After false the object holds part of the rows and must be dropped, the caller
// keeping its own list.
bool CompactRows::take(const QList<tableListMultiStruct>& rows, const QVector<int>& valueColumns)
{
    const int n = valueColumns.size();
    m_first.clear();
    for (int j = 0; j < n; ++j) {
        m_first << m_cells;
        // A column of kind 2 takes two neighbouring cells: from zero, kinds 1, 2, 1 give first
        // cells 0, 1, 3 and four cells a row.
        m_cells += valueColumns.at(j) == 2 ? 2 : 1;
    }
    m_count = rows.size();
    m_text.reserve(m_count * m_cells);
    m_colour.reserve(m_count * m_cells);
    QHash<QString, quint32> known;
    // The rows share their texts: a text's storage met before tells its index
    // without reading the text, and so does the one met last.
    QHash<const QChar*, quint32> stored;
    // What each value cell of a row met in the row before.
    struct Last
    {
        const QChar* storage = nullptr;
        quint32 text = 0;
        int colour = -1;
    };
    QVector<Last> lasts(m_cells);
    auto cell = [&](int slot, const QString& text, const QColor& colour) {
        Last& last = lasts[slot];
        const QChar* storage = text.constData();
        // A negative colour marks a slot not filled yet, whose storage and text mean nothing so
        // far.
        if (storage != last.storage || last.colour < 0) {
            auto seen = stored.constFind(storage);
            if (seen == stored.cend()) {
                auto at = known.constFind(text);
                if (at == known.cend()) {
                    at = known.insert(text, quint32(m_texts.size()));
                    m_texts.append(text);
                }
                seen = stored.insert(storage, at.value());
            }
            last.storage = storage;
            last.text = seen.value();
        }
        m_text.append(last.text);
        if (last.colour < 0 || m_colours.at(last.colour) != colour) {
            last.colour = m_colours.indexOf(colour);
            if (last.colour < 0) {
                last.colour = m_colours.size();
                m_colours.append(colour);
            }
        }
        m_colour.append(quint8(last.colour));
        // Colour indexes are kept in a byte. The 257th colour would get index 256, stored as 0, so
        // the rows are given up at that point.
        return m_colours.size() <= 256;
    };
    for (const tableListMultiStruct& row : rows) {
        // Only what a row rebuilt from these numbers shows the same: the wall clock
        // of an instant with its offset.
        if (!row.elapsed.isValid() || row.elapsed.timeSpec() != Qt::UTC || !row.dateTime.isValid() ||
            row.texts.size() < n || row.colors.size() < n)
            return false;
        m_elapsed.append(row.elapsed.toMSecsSinceEpoch());
        m_dateTime.append(row.dateTime.toMSecsSinceEpoch());
        m_offset.append(row.dateTime.offsetFromUtc());
        for (int j = 0; j < n; ++j) {
            if (!cell(m_first.at(j), row.texts.at(j), row.colors.at(j)))
                return false;
            // The sizes are tested before the cell is read, as at() needs a valid index; a row
            // without its second value ends the packing.
            if (valueColumns.at(j) == 2 && (row.texts2.size() <= j || row.colors2.size() <= j ||
                                                   !cell(m_first.at(j) + 1, row.texts2.at(j), row.colors2.at(j))))
                return false;
        }
    }
    // These grew by appending and may hold spare room; m_text and m_colour were reserved at their
    // exact size.
    m_elapsed.squeeze();
    m_dateTime.squeeze();
    m_offset.squeeze();
    m_texts.squeeze();
    return true;
}

// Takes over cells already indexed by the caller, whose lists are moved out. Times are held as a
// start and a step, not per row. A row has its value in cell 0, then the second value if there is
// one, then light.
std::shared_ptr<CompactRows> CompactRows::fromNumbers(Numbers&& numbers)
{
    auto out = std::make_shared<CompactRows>();
    out->m_ofNumbers = true;
    out->m_second = numbers.second;
    out->m_light = numbers.light;
    out->m_count = numbers.offset.size();
    out->m_cells = 1 + (numbers.second ? 1 : 0) + (numbers.light ? 1 : 0);
    out->m_first = QVector<int>{0};
    out->m_startMs = numbers.startMs;
    out->m_stepMs = numbers.stepMs;
    out->m_intervalMs = numbers.interval * 1000;
    for (int i = 0; i < out->m_count; ++i)
        out->m_offset.append(numbers.offset.at(i));
    out->m_offset.squeeze();
    out->m_texts = std::move(numbers.texts);
    out->m_colours = std::move(numbers.colours);
    out->m_text = std::move(numbers.text);
    out->m_colour = std::move(numbers.colour);
    return out;
}

// Rebuilds full rows from the indexes. Qt's lists are shared until changed, so a thousand rows
// with the same text cost one list of it.
void CompactRows::toExportRows(QList<tableListMultiStruct>* out, const QStringList& titles) const
{
    out->clear();
    out->reserve(m_count);
    // Rows share the lists of one text and of one colour, as the build's rows do.
    QVector<QStringList> textLists(m_texts.size());
    QVector<bool> listed(m_texts.size(), false);
    // Makes a text's list when a row first needs it. The reference handed back stays valid because
    // textLists has its full size from the start.
    auto listOf = [&](int row, int cell) -> const QStringList& {
        const int t = int(m_text.at(row * m_cells + cell));
        if (!listed.at(t)) {
            textLists[t] = QStringList{m_texts.at(t)};
            listed[t] = true;
        }
        return textLists.at(t);
    };
    QVector<QList<QColor>> colourLists;
    for (const QColor& c : m_colours)
        colourLists.append(QList<QColor>{c});
    for (int i = 0; i < m_count; ++i) {
        tableListMultiStruct row;
        if (i == 0)
            row.titles = titles;
        row.dateTime = dateTime(i);
        row.elapsed = elapsed(i);
        row.texts = listOf(i, 0);
        // Cells lie row after row: with three cells a row, row 2 begins at index 6.
        row.colors = colourLists.at(m_colour.at(i * m_cells));
        if (m_second) {
            row.texts2 = listOf(i, 1);
            row.colors2 = colourLists.at(m_colour.at(i * m_cells + 1));
        }
        // Light is the last cell, 1 without a second value and 2 with one.
        if (m_light)
            row.texts3 = listOf(i, m_cells - 1);
        out->append(row);
    }
}
