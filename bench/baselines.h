#pragma once
// Baselines that several benches measure against.
#include <QAbstractItemModel>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QSignalBlocker>
#include <QString>
#include <QTableWidget>
#include <QVector>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// A raw read of the file, the baseline of every decode bench: open, drop the file's
// pages from the cache (as the drivers' uncached read does), read whole, close, through
// no layer of the program.
inline void ReadRaw(benchmark::State& state, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    for (auto _ : state) {
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            state.SkipWithError("cannot open the data file");
            break;
        }
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        struct stat st {};
        ::fstat(fd, &st);
        QByteArray data(int(st.st_size), Qt::Uninitialized);
        qint64 got = 0;
        while (got < data.size()) {
            const ssize_t n = ::read(fd, data.data() + got, size_t(data.size() - got));
            if (n <= 0)
                break;
            got += n;
        }
        ::close(fd);
        benchmark::DoNotOptimize(data.data());
    }
}

// Runs the events posted so far, and those they post in turn (a repaint after a
// layout, a timer of no delay), until a pass meets none: the work a click leaves
// behind is inside the timing of whoever asked for it, never in the next one's.
inline void SettleEvents()
{
    struct Seen : QObject
    {
        int count = 0;
        bool eventFilter(QObject*, QEvent*) override
        {
            ++count;
            return false;
        }
    } seen;
    QCoreApplication::instance()->installEventFilter(&seen);
    for (int pass = 0; pass < 100; ++pass) {
        seen.count = 0;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (seen.count == 0)
            break;
    }
    QCoreApplication::instance()->removeEventFilter(&seen);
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

// A bare cell that holds its text and gives it when asked, as the program's cells do,
// instead of a role list of its own.
class BareCell final : public QTableWidgetItem
{
public:
    static constexpr int Type = QTableWidgetItem::UserType + 71;
    explicit BareCell(const QString& text) : QTableWidgetItem(Type), m_text(text) {}
    void show(const QString& text) { m_text = text; }
    QVariant data(int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return m_text;
        return QTableWidgetItem::data(role);
    }

private:
    QString m_text;
};

// A bare table given the texts with the program's technique: the model's signals
// blocked while the cells join, one dataChanged for them all, cells that hold their
// text; the cells a fill before left in place show the new texts, as the program's
// data cells do from build to build.
inline void FillBareTable(QTableWidget* table, const QVector<QString>& cells, int rows, int columns)
{
    table->setColumnCount(columns);
    table->setRowCount(rows);
    {
        const QSignalBlocker quiet(table->model());
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const QString& text = cells.at(r * columns + c);
                QTableWidgetItem* old = table->item(r, c);
                if (old && old->type() == BareCell::Type)
                    static_cast<BareCell*>(old)->show(text);
                else
                    table->setItem(r, c, new BareCell(text));
            }
        }
    }
    if (rows > 0 && columns > 0) {
        QAbstractItemModel* model = table->model();
        emit model->dataChanged(model->index(0, 0), model->index(rows - 1, columns - 1));
    }
}

// What a lazy bare table's cells show, by row and column, made when asked.
class LazyBareSource
{
public:
    virtual ~LazyBareSource() = default;
    virtual QString text(int row, int column) const = 0;
};

// A bare table whose cells hold nothing: each asks the table's source for its text when
// the view asks for it (while painting), as the program's lazy cells do. The cells stay
// from fill to fill; the table remembers how many rows have theirs, so that a fill
// makes cells only for rows it has not made before and walks over no others.
class LazyBareTable final : public QTableWidget
{
public:
    const LazyBareSource* source() const { return m_source.get(); }

    void fill(std::shared_ptr<const LazyBareSource> source, int rows, int columns);

private:
    std::shared_ptr<const LazyBareSource> m_source;
    int m_madeRows = 0;
};

class LazyBareCell final : public QTableWidgetItem
{
public:
    static constexpr int Type = QTableWidgetItem::UserType + 72;
    LazyBareCell() : QTableWidgetItem(Type) {}
    QVariant data(int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            const auto* table = static_cast<const LazyBareTable*>(tableWidget());
            if (table && table->source())
                return table->source()->text(table->row(this), table->column(this));
        }
        return QTableWidgetItem::data(role);
    }
};

// The source given, cells made for the rows and columns none were made for before (the
// model's signals blocked meanwhile), one dataChanged for the whole table.
inline void LazyBareTable::fill(std::shared_ptr<const LazyBareSource> source, int rows, int columns)
{
    // A table of another width makes every row's cells anew.
    if (columns != columnCount()) {
        setColumnCount(columns);
        m_madeRows = 0;
    }
    setRowCount(rows);
    m_madeRows = qMin(m_madeRows, rows);
    {
        const QSignalBlocker quiet(model());
        for (int r = m_madeRows; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                setItem(r, c, new LazyBareCell);
    }
    m_madeRows = rows;
    m_source = std::move(source);
    if (rows > 0 && columns > 0)
        emit model()->dataChanged(model()->index(0, 0), model()->index(rows - 1, columns - 1));
}
