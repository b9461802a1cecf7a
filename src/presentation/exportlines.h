#pragma once
// One recording's data rows as the TXT/CSV export writes them, read from its decoded
// numbers as they are written: a first export makes none of the table's rows.
#include <QString>
#include <QtGlobal>

#include <memory>

class ExportLines
{
public:
    virtual ~ExportLines() = default;

    // What a row holds: its instant at offset seconds east of UTC, its elapsed time as
    // an instant from 2000-01-01 UTC, and its value texts (second: null when the row
    // has no second value column). Valid until the next row is read.
    struct Row
    {
        qint64 msecs = 0;
        qint32 offset = 0;
        qint64 elapsedMsecs = 0;
        const QString* first = nullptr;
        const QString* second = nullptr;
    };
    // Reads rows of one part in turn, with texts of its own: parts are read at once on
    // several threads.
    class Reader
    {
    public:
        virtual ~Reader() = default;
        virtual void read(int row, Row* out) = 0;
    };

    virtual int size() const = 0;
    // A reader for the rows from from to to.
    virtual std::unique_ptr<Reader> reader(int from, int to) const = 0;
};
