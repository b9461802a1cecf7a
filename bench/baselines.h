#pragma once
// Baselines that several benches measure against.
#include "uncachedfile.h"

#include <QByteArray>
#include <QString>
#include <QTableWidget>
#include <QVector>
#include <benchmark/benchmark.h>

// The file read whole with the same uncached read the drivers use.
inline void ReadUncached(benchmark::State& state, const QString& path)
{
    for (auto _ : state) {
        QByteArray data;
        UncachedFile::read(path, &data);
        benchmark::DoNotOptimize(data.data());
    }
}

// The texts of a built table, row by row, for a bare table given the same strings.
inline QVector<QString> CellTexts(const QTableWidget* table)
{
    const int rows = table->rowCount();
    const int columns = table->columnCount();
    QVector<QString> cells(rows * columns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (const QTableWidgetItem* item = table->item(r, c))
                cells[r * columns + c] = item->text();
    return cells;
}
