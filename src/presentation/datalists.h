#pragma once
// The per-channel rows of the selected recordings as CTable::dataList gives them. A
// build sets their titles as it lays out the columns; the rows of a recording selected
// alone are made only when they are first read, since the TXT/CSV export writes from
// the export rows and the reports make their own.
#include "tablerecords.h"

#include <functional>

class DataLists
{
public:
    using Maker = std::function<void(QList<tableListStruct>*)>;

    // The entries with their rows, made the first time.
    const QList<tableListStruct>& list() const
    {
        if (m_make) {
            const Maker make = std::move(m_make);
            m_make = nullptr;
            make(&m_list);
        }
        return m_list;
    }
    operator const QList<tableListStruct>&() const { return list(); }
    // One entry per selected recording, whether its rows are made yet or not.
    int size() const { return m_list.size(); }
    bool isEmpty() const { return m_list.isEmpty(); }
    const tableListStruct& at(int i) const { return list().at(i); }
    const tableListStruct& first() const { return list().first(); }
    tableListStruct value(int i) const { return list().value(i); }
    QList<tableListStruct>::const_iterator begin() const { return list().cbegin(); }
    QList<tableListStruct>::const_iterator end() const { return list().cend(); }

    // The entries as a build writes them; rows waiting to be made are not made.
    QList<tableListStruct>& entries()
    {
        m_make = nullptr;
        return m_list;
    }
    void clear()
    {
        m_make = nullptr;
        m_list.clear();
    }
    // The entries' rows are made by make when they are first read.
    void makeWhenRead(Maker make) { m_make = std::move(make); }

private:
    mutable QList<tableListStruct> m_list;
    mutable Maker m_make;
};
