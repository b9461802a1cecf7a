#pragma once
// The data section's rows held compactly.
#include "tablerecords.h"

#include <QColor>
#include <QDateTime>
#include <QVector>

#include <algorithm>
#include <memory>

class CompactRows
{
public:
    // The rows of a merge: false when the rows do not read so (the build is then not
    // kept). valueColumns: per selected recording, its value cells in a row (1 or 2).
    bool take(const QList<tableListMultiStruct>& rows, const QVector<int>& valueColumns);

    // One recording's rows made from the numbers of its build: per row its times, per
    // cell its text's and colour's places in texts and colours. A row's cells: the first
    // value, then the second value column when second, then the light when light.
    // Row i's instant is startMs + i x stepMs at offset[i] seconds east of UTC, its
    // elapsed time i x interval seconds.
    struct Numbers
    {
        bool second = false;
        bool light = false;
        qint64 startMs = 0;
        qint64 stepMs = 0;
        qint64 interval = 0;
        QVector<qint32> offset;  // per row
        QVector<QString> texts;
        QVector<QColor> colours;
        QVector<quint32> text;  // per row and cell
        QVector<quint8> colour;
    };
    static std::shared_ptr<CompactRows> fromNumbers(Numbers&& numbers);
    // Made from numbers: the export rows they stand for, the titles on the first.
    bool ofNumbers() const { return m_ofNumbers; }
    bool hasSecond() const { return m_second; }
    void toExportRows(QList<tableListMultiStruct>* out, const QStringList& titles) const;

    int size() const { return m_count; }
    int cells() const { return m_cells; }
    // Rows made from numbers read their times as those were given: one step a row.
    qint64 elapsedMsecs(int row) const
    {
        return m_ofNumbers ? kElapsedOrigin + row * m_intervalMs : m_elapsed.at(row);
    }
    qint64 msecs(int row) const { return m_ofNumbers ? m_startMs + row * m_stepMs : m_dateTime.at(row); }
    int offset(int row) const { return int(m_offset.at(row)); }
    QDateTime elapsed(int row) const { return QDateTime::fromMSecsSinceEpoch(elapsedMsecs(row), Qt::UTC); }
    QDateTime dateTime(int row) const
    {
        return QDateTime::fromMSecsSinceEpoch(msecs(row), Qt::OffsetFromUTC, int(m_offset.at(row)));
    }
    // A selected recording's first (column 0) or second (column 1) value cell.
    int textIndex(int row, int recording, int column) const
    {
        return int(m_text.at(row * m_cells + m_first.at(recording) + column));
    }
    const QString& text(int row, int recording, int column) const { return m_texts.at(textIndex(row, recording, column)); }
    int colourIndex(int row, int recording, int column) const
    {
        return m_colour.at(row * m_cells + m_first.at(recording) + column);
    }
    // The distinct texts and colours.
    const QVector<QString>& texts() const { return m_texts; }
    const QVector<QColor>& colours() const { return m_colours; }

private:
    // Numbers of a column (times, offsets) that mostly grow by one step: held as runs of
    // one step, or one by one where the runs would take more room.
    class Steps
    {
    public:
        void append(qint64 v)
        {
            if (!m_runs.isEmpty()) {
                Run& last = m_runs.last();
                const int length = m_count - last.from;
                if (length == 1)
                    last.step = v - last.first;
                if (v == last.first + length * last.step) {
                    ++m_count;
                    return;
                }
            }
            m_runs.append({m_count++, v, 0});
        }
        // After the last append.
        void squeeze()
        {
            if (size_t(m_runs.size()) * sizeof(Run) > size_t(m_count) * sizeof(qint64)) {
                // Read from the runs until all are out.
                QVector<qint64> plain;
                plain.reserve(m_count);
                for (int i = 0; i < m_count; ++i)
                    plain.append(at(i));
                m_plain = plain;
                m_runs = QVector<Run>();
            } else {
                m_runs.squeeze();
            }
        }
        qint64 at(int i) const
        {
            if (!m_plain.isEmpty())
                return m_plain.at(i);
            const auto run = std::upper_bound(m_runs.cbegin(), m_runs.cend(), i,
                                              [](int index, const Run& r) { return index < r.from; }) - 1;
            return run->first + (i - run->from) * run->step;
        }

    private:
        struct Run
        {
            int from;  // the first index of the run
            qint64 first;
            qint64 step;
        };
        QVector<Run> m_runs;
        QVector<qint64> m_plain;
        int m_count = 0;
    };

    // 2000-01-01 00:00 UTC: elapsed times are instants counted from it.
    static constexpr qint64 kElapsedOrigin = Q_INT64_C(946684800000);

    int m_count = 0;
    int m_cells = 0;        // value cells a row
    QVector<int> m_first;   // per selected recording: its first value cell in a row
    Steps m_elapsed, m_dateTime, m_offset;  // times of rows not made from numbers; offsets
    qint64 m_startMs = 0, m_stepMs = 0, m_intervalMs = 0;  // of rows made from numbers
    QVector<QString> m_texts;
    QVector<QColor> m_colours;
    QVector<quint32> m_text;  // per row and value cell
    QVector<quint8> m_colour;
    bool m_ofNumbers = false;
    bool m_second = false, m_light = false;
};
