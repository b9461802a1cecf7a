/*
 * Table cells that work out what they show when asked, instead of storing a value for each role.
 * One kind keeps a typed value with a shared look and formats it in data(); the other keeps
 * nothing and asks a source attached to its table, passing its current row and column. In both, a
 * value given through setData() is stored in the base item and wins over the computed one. Such
 * cells are also recorded by address in a shared set, which setData() and clone() fill and the
 * destructors clear.
 */
#include "ctablecell.h"

#include "elapsedtime.h"

#include <QHash>
#include <QSet>
#include <QTableWidget>
#include <climits>

namespace {
// The data cells a role was set on: few or none, so the cells keep no flag of their own.
QSet<const QTableWidgetItem*>& ownValues()
{
    static QSet<const QTableWidgetItem*> cells;
    return cells;
}

// Must run before a cell's memory is released: a stale address would be dereferenced in
// CellsWithOwnValues() and could match a new cell allocated in the same place.
void forget(const QTableWidgetItem* cell)
{
    if (!ownValues().isEmpty())
        ownValues().remove(cell);
}

// Writes v right to left, zero-padded to count places, then moves out past them: 7 in 2 places
// gives "07". Higher digits that don't fit are dropped, and v must not be negative.
void digits(QChar*& out, int v, int count)
{
    for (int i = count - 1; i >= 0; --i, v /= 10)
        out[i] = QLatin1Char(char('0' + v % 10));
    out += count;
}
}  // namespace

bool CTableCell::HasOwnValues(const QTableWidgetItem* cell)
{
    return !ownValues().isEmpty() && ownValues().contains(cell);
}

// Walks the recorded cells of every table, so the result comes in no particular order.
QVector<QTableWidgetItem*> CTableCell::CellsWithOwnValues(const QTableWidget* table)
{
    QVector<QTableWidgetItem*> cells;
    for (const QTableWidgetItem* cell : ownValues()) {
        if (cell->tableWidget() == table)
            cells.append(const_cast<QTableWidgetItem*>(cell));
    }
    return cells;
}

CTableCell::~CTableCell()
{
    forget(this);
}

void CTableCell::setData(int role, const QVariant& value)
{
    // Recorded before the base call, so that a slot reacting to the item's change already finds
    // the cell in the set. Even an invalid value records it, and the mark lasts until the cell is
    // destroyed.
    ownValues().insert(this);
    QTableWidgetItem::setData(role, value);
}

CTableLazyCell::~CTableLazyCell()
{
    forget(this);
}

void CTableLazyCell::setData(int role, const QVariant& value)
{
    ownValues().insert(this);
    QTableWidgetItem::setData(role, value);
}

CTableCell::SharedLook CTableCell::makeLook(const Look& look)
{
    return SharedLook(new Look(look));
}

CTableCell::CTableCell(const QString& text, const SharedLook& look) : QTableWidgetItem(Type)
{
    show(text, look);
}

CTableCell::CTableCell(int number, const SharedLook& look) : QTableWidgetItem(Type)
{
    show(number, look);
}

CTableCell::CTableCell(Time kind, const QDateTime& time, const SharedLook& look) : QTableWidgetItem(Type)
{
    show(kind, time, look);
}

// Bypasses setData(), so a display value set earlier through it still hides the new one.
void CTableCell::show(const QString& text, const SharedLook& look)
{
    m_text = text;
    m_time = QDateTime();
    m_shows = Shows::Text;
    m_look = look;
}

void CTableCell::show(int number, const SharedLook& look)
{
    m_text.clear();
    m_time = QDateTime();
    m_number = number;
    m_shows = Shows::Number;
    m_look = look;
}

void CTableCell::show(Time kind, const QDateTime& time, const SharedLook& look)
{
    m_text.clear();
    m_time = time;
    m_shows = kind == Time::Elapsed ? Shows::Elapsed : Shows::DateTime;
    m_look = look;
}

QString CTableCell::ElapsedText(const QDateTime& elapsed)
{
    const QTime t = elapsed.time();
    const qint64 days = ElapsedTime::days(elapsed.toMSecsSinceEpoch());
    // digits() takes an int and writes no sign, so day counts outside 0..INT_MAX are formatted
    // here, without padding.
    if (days < 0 || days > INT_MAX)
        return QString::number(days) + elapsed.toString(QStringLiteral(" hh:mm:ss"));
    const int dayDigits = ElapsedTime::dayDigits(days);
    // The 9 is one space plus the eight characters of hh:mm:ss. With two day digits, 3 days
    // 04:05:06 becomes "03 04:05:06", 11 characters.
    QString s(dayDigits + 9, QLatin1Char(' '));
    QChar* out = s.data();
    digits(out, int(days), dayDigits);
    ++out;
    digits(out, t.hour(), 2);
    *out++ = QLatin1Char(':');
    digits(out, t.minute(), 2);
    *out++ = QLatin1Char(':');
    digits(out, t.second(), 2);
    return s;
}

QString CTableCell::DateTimeText(const QDateTime& dt)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    QString s(19, QLatin1Char(' '));
    QChar* out = s.data();
    digits(out, d.day(), 2);
    *out++ = QLatin1Char('/');
    digits(out, d.month(), 2);
    *out++ = QLatin1Char('/');
    digits(out, d.year(), 4);
    // The string was filled with spaces, so skipping a place leaves the separator between date and
    // time.
    ++out;
    digits(out, t.hour(), 2);
    *out++ = QLatin1Char(':');
    digits(out, t.minute(), 2);
    *out++ = QLatin1Char(':');
    digits(out, t.second(), 2);
    return s;
}

QString CTableCell::Text() const
{
    switch (m_shows) {
    case Shows::Number:
        return QString::number(m_number);
    case Shows::Elapsed:
        return ElapsedText(m_time);
    case Shows::DateTime:
        return DateTimeText(m_time);
    case Shows::Text:
        break;
    }
    return m_text;
}

QVariant CTableCell::data(int role) const
{
    const QVariant own = QTableWidgetItem::data(role);
    if (own.isValid())
        return own;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return Text();
    case Qt::TextAlignmentRole:
        // Without a look the result is an invalid QVariant, which leaves the view to its defaults.
        return m_look ? m_look->alignment : QVariant();
    case Qt::FontRole:
        return m_look ? m_look->font : QVariant();
    case Qt::ForegroundRole:
        return m_look ? m_look->foreground : QVariant();
    case Qt::BackgroundRole:
        return m_look ? m_look->background : QVariant();
    default:
        return QVariant();
    }
}

QTableWidgetItem* CTableCell::clone() const
{
    auto* copy = new CTableCell(*this);
    // The copy constructor takes over the stored role values without calling setData(), so the
    // mark has to be passed on by hand.
    if (HasOwnValues(this))
        ownValues().insert(copy);
    return copy;
}

namespace {
// Holds a table's source for its lazy cells; a child of the table, so that it ends with it.
class SourceHolder final : public QObject
{
public:
    explicit SourceHolder(QTableWidget* table) : QObject(table), m_table(table) { all().insert(table, this); }
    // Runs while the table itself is being destroyed, so m_table serves only as a key and must not
    // be dereferenced.
    ~SourceHolder() override { all().remove(m_table); }
    static QHash<const QTableWidget*, SourceHolder*>& all()
    {
        static QHash<const QTableWidget*, SourceHolder*> holders;
        return holders;
    }
    std::shared_ptr<const CTableLazyCell::Source> source;

private:
    const QTableWidget* m_table;
};
}  // namespace

// Replaces the source for all lazy cells of the table at once. A null source leaves them with only
// their own values.
void CTableLazyCell::setSource(QTableWidget* table, std::shared_ptr<const Source> source)
{
    SourceHolder* holder = SourceHolder::all().value(table);
    if (!holder)
        holder = new SourceHolder(table);
    holder->source = std::move(source);
}

QVariant CTableLazyCell::data(int role) const
{
    const QVariant own = QTableWidgetItem::data(role);
    if (own.isValid())
        return own;
    const QTableWidget* view = tableWidget();
    const SourceHolder* holder = view ? SourceHolder::all().value(view) : nullptr;
    if (!holder || !holder->source)
        return QVariant();
    // The position is looked up at each request, so a cell moved to another row shows the source's
    // data for that row.
    return holder->source->data(view->row(this), view->column(this), role);
}

// Returns a plain item holding a snapshot, since a copy outside the table would have no source to
// ask. Roles without a value stay unset.
QTableWidgetItem* CTableLazyCell::clone() const
{
    auto* copy = new QTableWidgetItem;
    for (int role : {int(Qt::DisplayRole), int(Qt::TextAlignmentRole), int(Qt::FontRole), int(Qt::ForegroundRole),
                     int(Qt::BackgroundRole)}) {
        const QVariant value = data(role);
        if (value.isValid())
            copy->setData(role, value);
    }
    return copy;
}
