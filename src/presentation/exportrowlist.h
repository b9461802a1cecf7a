#pragma once
// The data section's rows as the TXT/CSV export reads them: one recording's held as the
// numbers and shared texts its build made, the rows of several as a list. The list of
// one recording's rows is made from its numbers only when it is asked for; a build for
// the exports alone leaves one recording's rows to be made when they are first read,
// and the export writes them from the recording's numbers meanwhile.
#include "tablerecords.h"

#include <functional>
#include <memory>

class CompactRows;
class ExportLines;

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
    const std::shared_ptr<const CompactRows>& numbers() const;
    // The lines of one recording's rows not made yet; null once they are made (or when
    // they were never left to be made).
    const std::shared_ptr<const ExportLines>& linesToWrite() const { return m_lines; }

    // The list to write rows into; numbers held before are dropped.
    QList<tableListMultiStruct>& rows();
    void clear();
    // One recording's rows as numbers, with the header of the whole table.
    void setNumbers(std::shared_ptr<const CompactRows> numbers, const QStringList& titles);
    // One recording's rows, with the header of the whole table, made by make (into this
    // list) when they are first read; lines write them until then.
    using Maker = std::function<void(ExportRowList*)>;
    void makeWhenRead(std::shared_ptr<const ExportLines> lines, const QStringList& titles, Maker make);

private:
    // Makes the rows left to be made.
    void made() const;

    std::shared_ptr<const ExportLines> m_lines;
    mutable Maker m_make;
    mutable QList<tableListMultiStruct> m_list;
    mutable bool m_listMade = true;
    std::shared_ptr<const CompactRows> m_numbers;
    QStringList m_titles;
};
