#pragma once
// What the build of the data section's rows learns of each selected recording, for the
// section's merge of the recordings.
#include "ctable.h"

// What phase 1 learnt of a selected recording, for phase 2.
struct CTable::DataEntry
{
    // The channel-1 rows, whose instants the merge follows.
    const QVector<tableStruct>* rows = nullptr;
    int size() const { return rows ? rows->size() : 0; }
    qint64 time(int i) const { return rows->at(i).msecs; }
    quint32 interval = 0;
    bool second = false;  // humidity, ambient or external column
    bool light = false;
    // The second value column: humidity first, as its title names it; light only
    // without humidity.
    bool lightColumn = false;
    bool ext = false;
};

// What phase 1 learnt of every selected recording, for phase 2.
struct CTable::DataContext
{
    int type = 0;
    using Entry = DataEntry;
    QVector<Entry> entries;
};
