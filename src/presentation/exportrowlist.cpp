#include "exportrowlist.h"

#include "compactrows.h"

ExportRowList::ExportRowList() = default;
ExportRowList::~ExportRowList() = default;

const QList<tableListMultiStruct>& ExportRowList::list() const
{
    if (!m_listMade) {
        m_numbers->toExportRows(&m_list, m_titles);
        m_listMade = true;
    }
    return m_list;
}

int ExportRowList::size() const
{
    return m_numbers ? m_numbers->size() : m_list.size();
}

QStringList ExportRowList::titles() const
{
    if (m_numbers)
        return m_numbers->size() > 0 ? m_titles : QStringList();
    return m_list.isEmpty() ? QStringList() : m_list.first().titles;
}

QList<tableListMultiStruct>& ExportRowList::rows()
{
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
    m_numbers.reset();
    m_titles.clear();
    m_list.clear();
    m_listMade = true;
}

void ExportRowList::setNumbers(std::shared_ptr<const CompactRows> numbers, const QStringList& titles)
{
    m_numbers = std::move(numbers);
    m_titles = titles;
    m_list = QList<tableListMultiStruct>();
    m_listMade = false;
}
