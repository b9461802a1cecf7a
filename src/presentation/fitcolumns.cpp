#include "fitcolumns.h"

#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <QVector>
#include <cmath>

namespace {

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
        QString key = text;
        for (QChar& c : key) {
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                c = m_widestDigit;
        }
        auto it = m_cache.constFind(key);
        if (it != m_cache.constEnd())
            return *it;
        const int w = int(std::ceil(m_metrics.horizontalAdvance(key)));
        m_cache.insert(key, w);
        return w;
    }

private:
    QFont m_font;
    QFontMetricsF m_metrics;
    QChar m_widestDigit = QLatin1Char('0');
    QHash<QString, int> m_cache;
};

}  // namespace

void FitColumnsToText(QTableWidget* table)
{
    const int columns = table->columnCount();
    if (columns == 0)
        return;
    // An item view draws its text inside a margin on each side, and the grid line
    // takes a pixel of the cell.
    const int textMargin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    const int extra = 2 * textMargin + (table->showGrid() ? 1 : 0);

    QVector<TextWidths> fonts{TextWidths(table->font())};
    auto widthsFor = [&](const QTableWidgetItem* item) -> TextWidths& {
        const QVariant own = item->data(Qt::FontRole);
        if (!own.isValid())
            return fonts.first();
        const QFont font = qvariant_cast<QFont>(own);
        for (TextWidths& f : fonts) {
            if (f.font() == font)
                return f;
        }
        fonts.append(TextWidths(font));
        return fonts.last();
    };

    QVector<int> need(columns, 0);
    struct Spanned
    {
        int column;
        int count;
        int width;
    };
    QVector<Spanned> spanned;
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < columns; ++c) {
            const QTableWidgetItem* item = table->item(r, c);
            if (!item)
                continue;
            const QString text = item->text();
            if (text.isEmpty())
                continue;
            const int width = widthsFor(item).width(text) + extra;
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
