#pragma once
// The data section's rows as the TXT/CSV export reads them: one recording's held as the
// numbers and shared texts its build made, the rows of several as a list. The list of
// one recording's rows is made from its numbers only when it is asked for.
#include "tablerecords.h"

#include <memory>

class CompactRows;

class ExportRowList
{
public:
    ExportRowList();
    ~ExportRowList();
    ExportRowList(const ExportRowList&) = delete;
    ExportRowList& operator=(const ExportRowList&) = delete;

    // The rows as a list, made from the numbers the first time.
    const QList<tableListMultiStruct>& list() const;
    operator const QList<tableListMultiStruct>&() const { return list(); }
    int size() const;
    bool isEmpty() const { return size() == 0; }
    const tableListMultiStruct& at(int i) const { return list().at(i); }
    const tableListMultiStruct& first() const { return list().first(); }
    tableListMultiStruct value(int i) const { return list().value(i); }
    QList<tableListMultiStruct>::const_iterator begin() const { return list().cbegin(); }
    QList<tableListMultiStruct>::const_iterator end() const { return list().cend(); }
    // The header of the whole table: the first row's titles.
    QStringList titles() const;
    // The rows as numbers; null when they are held as a list.
    const std::shared_ptr<const CompactRows>& numbers() const { return m_numbers; }

    // The list to write rows into; numbers held before are dropped.
    QList<tableListMultiStruct>& rows();
    void clear();
    // One recording's rows as numbers, with the header of the whole table.
    void setNumbers(std::shared_ptr<const CompactRows> numbers, const QStringList& titles);

private:
    mutable QList<tableListMultiStruct> m_list;
    mutable bool m_listMade = true;
    std::shared_ptr<const CompactRows> m_numbers;
    QStringList m_titles;
};
