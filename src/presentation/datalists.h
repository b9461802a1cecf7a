#pragma once
// The per-channel rows of the selected recordings as CTable::dataList gives them. A
// build sets their titles as it lays out the columns; the rows are made for the merge
// of several recordings. A recording selected alone has none: the TXT/CSV export
// writes from the export rows and a report makes its own (CTable::RecordingRows).
#include "tablerecords.h"

class DataLists
{
public:
    const QList<tableListStruct>& list() const { return m_list; }
    operator const QList<tableListStruct>&() const { return list(); }
    int size() const { return m_list.size(); }
    bool isEmpty() const { return m_list.isEmpty(); }
    const tableListStruct& at(int i) const { return m_list.at(i); }
    const tableListStruct& first() const { return m_list.first(); }
    tableListStruct value(int i) const { return m_list.value(i); }
    QList<tableListStruct>::const_iterator begin() const { return m_list.cbegin(); }
    QList<tableListStruct>::const_iterator end() const { return m_list.cend(); }

    // Every entry, rows included, for a build to write.
    QList<tableListStruct>& entries() { return m_list; }
    void clear() { m_list.clear(); }

private:
    QList<tableListStruct> m_list;
};
