#pragma once
// What the data section's widget reads its rows from: the export rows, or a build's
// compact rows through the lazy cells.
#include "compactrows.h"
#include "ctable.h"
#include "ctablecell.h"
#include "tablerecords.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QVector>

#include <memory>
#include <vector>

// The export rows as the data section's widget reads them.
class CTable::ExportRows final : public CTable::DataRows
{
public:
    explicit ExportRows(const QList<tableListMultiStruct>& rows) : m_rows(rows) {}
    int size() const override { return m_rows.size(); }
    QDateTime elapsed(int row) const override { return m_rows.at(row).elapsed; }
    QDateTime dateTime(int row) const override { return m_rows.at(row).dateTime; }
    QString text(int row, int recording, int column) const override
    {
        const tableListMultiStruct& r = m_rows.at(row);
        return (column == 0 ? r.texts : r.texts2).at(recording);
    }
    QColor colour(int row, int recording, int column) const override
    {
        const tableListMultiStruct& r = m_rows.at(row);
        return (column == 0 ? r.colors : r.colors2).at(recording);
    }

private:
    const QList<tableListMultiStruct>& m_rows;
};

// What the lazy cells of the data section show: a build's compact rows in the looks
// of the options that stood when it was made.
class CTable::DataSource final : public CTableLazyCell::Source
{
public:
    DataSource(const DataLayout& layout, std::shared_ptr<const CompactRows> rows, std::vector<CTableCell::Look> looks,
               const QFont& bookmark)
        : m_layout(layout), m_rows(std::move(rows)), m_looks(std::move(looks)), m_bookmark(bookmark)
    {
        for (const QString& text : m_rows->texts())
            m_bold << text.startsWith(QLatin1String("-->"));
    }
    // Whether a row of a selected recording is bookmarked: its first value says so.
    int bold(int row, int recording) const { return m_bold.at(m_rows->textIndex(row, recording, 0)) ? 1 : 0; }

    QVariant data(int row, int column, int role) const override;

private:
    DataLayout m_layout;
    std::shared_ptr<const CompactRows> m_rows;
    std::vector<CTableCell::Look> m_looks;  // per distinct colour
    QFont m_bookmark;
    QVector<bool> m_bold;  // per distinct text
};
