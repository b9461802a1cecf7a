#include "fitcolumns.h"

#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <QVector>
#include <cmath>

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Text widths in one font. Texts that differ only in their digits share a width:
// each digit counts as the font's widest, so that a column of times or values is
// measured once, not once per row.
class TextWidths
{
public:
    explicit TextWidths(const QFont& font) : m_font(font), m_metrics(font)
    {
        qreal widest = -1;
        for (char d = '0'; d <= '9'; ++d) {
            const qreal w = m_metrics.horizontalAdvance(QLatin1Char(d));
            if (w > widest) {
                widest = w;
                m_widestDigit = QLatin1Char(d);
            }
        }
    }
    const QFont& font() const { return m_font; }
    int width(const QString& text)
    {
        // The key is made in a buffer kept between calls: a column of a full recording
        // is hundreds of thousands of texts of a few shapes.
        const int n = text.size();
        m_key.resize(n);
        const QChar* from = text.constData();
        QChar* to = m_key.data();
        for (int i = 0; i < n; ++i)
            to[i] = isDigit(from[i]) ? m_widestDigit : from[i];
        auto it = m_cache.constFind(m_key);
        if (it != m_cache.constEnd())
            return *it;
        const int w = int(std::ceil(m_metrics.horizontalAdvance(m_key)));
        m_cache.insert(m_key, w);
        return w;
    }

private:
    QFont m_font;
    QFontMetricsF m_metrics;
    QChar m_widestDigit = QLatin1Char('0');
    QHash<QString, int> m_cache;
    QString m_key;
};

// The widths of texts in the table's font and in the fonts items carry.
class FontWidths
{
public:
    explicit FontWidths(const QFont& tableFont) : m_fonts{TextWidths(tableFont)} {}
    TextWidths& of(const QFont* font)
    {
        if (!font)
            return m_fonts.first();
        for (TextWidths& f : m_fonts) {
            if (f.font() == *font)
                return f;
        }
        m_fonts.append(TextWidths(*font));
        return m_fonts.last();
    }

private:
    QVector<TextWidths> m_fonts;
};

// An item view draws its text inside a margin on each side, and the grid line takes
// a pixel of the cell.
int cellExtra(const QTableWidget* table)
{
    const int textMargin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    return 2 * textMargin + (table->showGrid() ? 1 : 0);
}

// Whether two texts differ at most in their digits.
bool sameShape(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    const QChar* x = a.constData();
    const QChar* y = b.constData();
    for (int i = 0; i < a.size(); ++i) {
        if (x[i] != y[i] && !(isDigit(x[i]) && isDigit(y[i])))
            return false;
    }
    return true;
}

}  // namespace

struct ColumnNeeds::Measure
{
    explicit Measure(const QTableWidget* table) : widths(table->font()), extra(cellExtra(table)) {}
    FontWidths widths;
    int extra;
    // The last text measured in each column, per font: the next of the same shape
    // needs no measuring.
    struct Last
    {
        bool own;  // in a font of its own, not the table's
        QFont font;
        QString text;
    };
    QVector<QVector<Last>> last;
};

ColumnNeeds::ColumnNeeds(const QTableWidget* table)
    : m_measure(new Measure(table)), m_need(table->columnCount(), 0)
{
    m_measure->last.resize(m_need.size());
}

ColumnNeeds::~ColumnNeeds() = default;

void ColumnNeeds::add(int column, const QString& text, const QFont* font)
{
    if (column < 0 || column >= m_need.size() || text.isEmpty())
        return;
    QVector<Measure::Last>& seen = m_measure->last[column];
    Measure::Last* last = nullptr;
    for (Measure::Last& l : seen) {
        if (l.own == (font != nullptr) && (!font || l.font == *font)) {
            last = &l;
            break;
        }
    }
    if (last && sameShape(last->text, text))
        return;
    const int width = m_measure->widths.of(font).width(text) + m_measure->extra;
    m_need[column] = qMax(m_need[column], width);
    if (last)
        last->text = text;
    else
        seen.append({font != nullptr, font ? *font : QFont(), text});
}

void FitColumnsToText(QTableWidget* table, int measuredFrom, const ColumnNeeds* measured)
{
    const int columns = table->columnCount();
    if (columns == 0)
        return;
    const int extra = cellExtra(table);
    FontWidths fonts(table->font());

    QVector<int> need(columns, 0);
    if (measured) {
        for (int c = 0; c < columns && c < measured->need().size(); ++c)
            need[c] = measured->need().at(c);
    }
    struct Spanned
    {
        int column;
        int count;
        int width;
    };
    QVector<Spanned> spanned;
    const int rows = (measured && measuredFrom >= 0) ? qMin(measuredFrom, table->rowCount()) : table->rowCount();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QTableWidgetItem* item = table->item(r, c);
            if (!item)
                continue;
            const QString text = item->text();
            if (text.isEmpty())
                continue;
            const QVariant own = item->data(Qt::FontRole);
            const QFont font = own.isValid() ? qvariant_cast<QFont>(own) : QFont();
            const int width = fonts.of(own.isValid() ? &font : nullptr).width(text) + extra;
            const int span = table->columnSpan(r, c);
            if (span > 1)
                spanned.append({c, qMin(span, columns - c), width});
            else
                need[c] = qMax(need[c], width);
        }
    }
    QHeaderView* header = table->horizontalHeader();
    for (int c = 0; c < columns; ++c) {
        const int width = qMax(need[c], header->sectionSizeHint(c));
        if (table->columnWidth(c) < width)
            table->setColumnWidth(c, width);
    }
    // An item over several columns: the last of them takes what the others lack.
    for (const Spanned& s : spanned) {
        int room = 0;
        for (int c = s.column; c < s.column + s.count; ++c)
            room += table->columnWidth(c);
        if (room < s.width) {
            const int last = s.column + s.count - 1;
            table->setColumnWidth(last, table->columnWidth(last) + s.width - room);
        }
    }
}
