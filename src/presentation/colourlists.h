#pragma once
// The colours of the data section's export rows, one shared list per colour.
#include <QColor>
#include <QList>

#include <vector>

// Most values are in no alarm: rows share one list per colour (black and the four
// alarm colours) instead of a list of their own.
class ColourLists
{
public:
    const QList<QColor>& of(const QColor& colour)
    {
        if (m_last >= 0 && m_lists.at(size_t(m_last)).constFirst() == colour)
            return m_lists.at(size_t(m_last));
        for (size_t i = 0; i < m_lists.size(); ++i) {
            if (m_lists.at(i).constFirst() == colour) {
                m_last = int(i);
                return m_lists.at(i);
            }
        }
        // Colours are few (black and the alarm colours, which the settings may change):
        // past a handful the lists start again.
        if (m_lists.size() >= 8)
            m_lists.clear();
        m_lists.push_back(QList<QColor>{colour});
        m_last = int(m_lists.size() - 1);
        return m_lists.back();
    }
    void append(QList<QColor>* list, const QColor& colour)
    {
        if (list->isEmpty())
            *list = of(colour);
        else
            list->append(colour);
    }

private:
    std::vector<QList<QColor>> m_lists;
    int m_last = -1;
};
