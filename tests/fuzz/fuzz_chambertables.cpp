// The chamber tables file (JSON) as the store reads it: both readers, then every
// look-up the report makes over the grid and the summaries the window shows.
#include "cchamber.h"
#include "fuzzkit.h"

#include <cmath>
#include <cstdlib>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// Every table held is rows x columns and every level holds a set point.
void checkHeld(const CChamber& store)
{
    for (const auto& level : store.tables) {
        check(!level.isEmpty());
        for (const CChamber::Table& table : level)
            check(store.validateArray(table));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzkit::writeInput("Quelvo_lookup_tables.json", fuzzkit::bytes(data, size));
    CChamber store;
    const bool loaded = store.loadFromJson(path);
    check(loaded == !store.tables.isEmpty());
    checkHeld(store);
    const CChamber::Tables first = store.tables;
    store.ParseJson(path);
    check(store.tables == first);

    const QPair<int, int> grid = store.getMaxRowsAndColumns();
    check(first.isEmpty() ? grid == qMakePair(0, 0) : grid == qMakePair(store.columns, store.rows));
    const QStringList info = store.GetInfo();
    check(info.isEmpty() == first.isEmpty());
    check(info.isEmpty() || store.getAllSetPoints().size() == info.size() - 2);
    for (const QString& name : store.getLevels()) {
        bool ok = false;
        const int level = name.startsWith(QLatin1String("Level ")) ? name.mid(6).toInt(&ok) : 0;
        // A look-up names its level "Level <n>": only such names can be found.
        const bool found = ok && QStringLiteral("Level %1").arg(level) == name;
        for (const int setPoint : store.getSetPoints(name)) {
            for (const int row : {0, 1, store.rows, store.rows + 1}) {
                for (const int col : {0, 1, store.columns, store.columns + 1}) {
                    const double v = store.getCorrection(level, setPoint, row, col);
                    if (!found)
                        continue;
                    // Outside the grid no correction; inside, the table's own value.
                    if (row < 1 || col < 1 || row > store.rows || col > store.columns)
                        check(std::isnan(v));
                    else
                        check(v == store.tables.value(name).value(setPoint).at(row - 1).at(col - 1));
                }
            }
            // Set points beyond the +-2 window of any held one find no table.
            store.getCorrection(level, setPoint + 5, 1, 1);
        }
    }
    return 0;
}
