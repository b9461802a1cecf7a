#pragma once
// A cell of the data section holding its contents (a build whose rows cannot be held
// compactly). A full recording fills hundreds of thousands of cells
// that share a few looks (alignment, bookmark font, alarm colours): each cell keeps
// its text, or the number or time it shows, and a reference to its look instead of
// copies of its own, so that filling allocates nothing per cell but the item. The
// text of a row number, an elapsed time or a date and time is made when it is asked
// for. A role set on the cell itself (setText, setForeground, ...) is kept by the
// item as usual and wins over all that.
#include <QDateTime>
#include <QSharedData>
#include <QTableWidgetItem>
#include <QVariant>
#include <QVector>

#include <memory>

class CTableCell : public QTableWidgetItem
{
public:
    // The item type of every data-section cell, so that a table's cells can be told
    // apart from the other sections' items and shown again with other values.
    static constexpr int Type = QTableWidgetItem::UserType + 1;

    // What cells of one look share; a role left invalid is not set on the cell.
    struct Look : QSharedData
    {
        QVariant alignment;
        QVariant font;
        QVariant foreground;
        QVariant background;
    };
    using SharedLook = QExplicitlySharedDataPointer<const Look>;
    static SharedLook makeLook(const Look& look);

    // A cell showing the text.
    CTableCell(const QString& text, const SharedLook& look);
    // A cell showing a row number.
    CTableCell(int number, const SharedLook& look);
    // A cell showing an elapsed time, held as 2000-01-01 plus the elapsed seconds
    // ("%03d hh:mm:ss", the day of the year from 0), or a date and time
    // ("dd/MM/yyyy hh:mm:ss").
    enum class Time : quint8 { Elapsed, DateTime };
    CTableCell(Time kind, const QDateTime& time, const SharedLook& look);

    // The same cell showing other contents, in place: nothing is allocated and the
    // table is not told (the caller signals once for all the cells it changed).
    void show(const QString& text, const SharedLook& look);
    void show(int number, const SharedLook& look);
    void show(Time kind, const QDateTime& time, const SharedLook& look);

    ~CTableCell() override;
    QVariant data(int role) const override;
    void setData(int role, const QVariant& value) override;
    QTableWidgetItem* clone() const override;

    // Whether a role was set on a data cell itself: such a cell is not shown again
    // with another build's contents, which it would cover.
    static bool HasOwnValues(const QTableWidgetItem* cell);
    // The data cells of table a role was set on.
    static QVector<QTableWidgetItem*> CellsWithOwnValues(const QTableWidget* table);

    static QString ElapsedText(const QDateTime& elapsed);
    static QString DateTimeText(const QDateTime& dateTime);

private:
    enum class Shows : quint8 { Text, Number, Elapsed, DateTime };
    QString Text() const;

    QString m_text;
    QDateTime m_time;
    int m_number = 0;
    Shows m_shows = Shows::Text;
    SharedLook m_look;
};

// A data-section cell that holds nothing of its own: it shows what its table's source
// gives for its row and column, so that a full recording's hundreds of thousands of
// cells cost Qt's item and nothing more, and a build that follows another shows its
// values in the cells already there. A role set on the cell itself wins.
class CTableLazyCell : public QTableWidgetItem
{
public:
    static constexpr int Type = QTableWidgetItem::UserType + 2;

    // What the lazy cells of a table show, by their row and column.
    class Source
    {
    public:
        virtual ~Source() = default;
        virtual QVariant data(int row, int column, int role) const = 0;
    };
    // The source of the table's lazy cells from now on, until the next one or the
    // table's end.
    static void setSource(QTableWidget* table, std::shared_ptr<const Source> source);

    CTableLazyCell() : QTableWidgetItem(Type) {}
    ~CTableLazyCell() override;
    QVariant data(int role) const override;
    void setData(int role, const QVariant& value) override;
    // A plain item holding what this one shows.
    QTableWidgetItem* clone() const override;
};

// A cell of the data section, lazy or holding its contents.
inline bool IsDataCell(const QTableWidgetItem* item)
{
    return item && (item->type() == CTableCell::Type || item->type() == CTableLazyCell::Type);
}
