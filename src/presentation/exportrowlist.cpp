/*
 * Holds the export rows in one of three forms: lines with a maker still to run, compact numbers,
 * or a plain list. Asking for the numbers or the list runs the maker once, and it fills this same
 * object; the list is unpacked from the numbers on first request. size() and titles() answer
 * without running it. Whatever replaces the content drops a waiting maker first.
 */
#include "exportrowlist.h"

#include "compactrows.h"
#include "exportlines.h"

ExportRowList::ExportRowList() = default;
ExportRowList::~ExportRowList() = default;

void ExportRowList::made() const
{
    if (!m_make)
        return;
    // Made once: what make leaves (nothing when it makes none) is the list from now on.
    const Maker make = std::move(m_make);
    // The maker was moved out beforehand because clear() discards m_make, and so that reads made
    // while it runs do not start it again.
    auto* self = const_cast<ExportRowList*>(this);
    self->clear();
    make(self);
}

const std::shared_ptr<const CompactRows>& ExportRowList::numbers() const
{
    made();
    return m_numbers;
}

const QList<tableListMultiStruct>& ExportRowList::list() const
{
    made();
    if (!m_listMade) {
        m_numbers->toExportRows(&m_list, m_titles);
        m_listMade = true;
    }
    return m_list;
}

int ExportRowList::size() const
{
    if (m_lines)
        return m_lines->size();
    return m_numbers ? m_numbers->size() : m_list.size();
}

QStringList ExportRowList::titles() const
{
    if (m_numbers || m_lines)
        return size() > 0 ? m_titles : QStringList();
    return m_list.isEmpty() ? QStringList() : m_list.first().titles;
}

QList<tableListMultiStruct>& ExportRowList::rows()
{
    m_make = nullptr;
    m_lines.reset();
    if (m_numbers) {
        // The list the numbers made, if any, is what the writer starts from.
        m_numbers.reset();
        m_titles.clear();
        m_listMade = true;
    }
    return m_list;
}

void ExportRowList::clear()
{
    m_make = nullptr;
    m_lines.reset();
    m_numbers.reset();
    m_titles.clear();
    m_list.clear();
    m_listMade = true;
}

void ExportRowList::setNumbers(std::shared_ptr<const CompactRows> numbers, const QStringList& titles)
{
    m_make = nullptr;
    m_lines.reset();
    m_numbers = std::move(numbers);
    m_titles = titles;
    m_list = QList<tableListMultiStruct>();
    m_listMade = false;
}

void ExportRowList::makeWhenRead(std::shared_ptr<const ExportLines> lines, const QStringList& titles, Maker make)
{
    // Has to come first, since it would wipe the titles, lines and maker set below.
    clear();
    m_titles = titles;
    m_lines = std::move(lines);
    m_make = std::move(make);
}
