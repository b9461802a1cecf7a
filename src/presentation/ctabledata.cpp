// The data section: one row per record, the selected recordings side by side.
#include "cfile.h"
#include "cmainapp.h"
#include "ctable.h"
#include "ctablecell.h"
#include "fitcolumns.h"
#include "cv7lcdmu.h"
#include "imagefields.h"
#include "inparts.h"
#include "localtime.h"
#include "loggerstruct.h"
#include "recordedtrip.h"
#include "settingstruct.h"
#include "sharedpointer.h"

#include <QHash>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <mutex>
#include <vector>

namespace {
const QString kPlaceholder = QStringLiteral("  -  ");
constexpr int kCentre = Qt::AlignHCenter | Qt::AlignVCenter;


// Channels of a recording as the data section reads them.
enum Channel { Ch1, Ch2, ChLight, ChExt };

// "%5.2f" with the same rounding, without parsing a format per value.
QString fixed(double v)
{
    char buffer[64];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 2);
    if (r.ec != std::errc())
        return QString::asprintf("%5.2f", v);
    const int len = int(r.ptr - buffer);
    QString s(qMax(len, 5), QLatin1Char(' '));
    QChar* out = s.data() + (s.size() - len);
    for (int i = 0; i < len; ++i)
        out[i] = QLatin1Char(buffer[i]);
    return s;
}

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

// The value texts of the data section: a value met again shares the text made for it
// the first time (a full memory holds a few thousand distinct values in some 65,000
// rows), and the export rows share a list of that one text. They are kept from build to
// build, as recordings of one fleet read much the same values: a row made again in its
// place that holds its value's text already is left as it is.
class ValueTexts
{
public:
    // Where a channel's last value was found: readings often repeat the one before.
    struct Last
    {
        quint64 key = 0;
        int at = -1;
    };
    // The place of the text of key, made by make() the first time.
    template <class Make>
    int find(quint64 key, Last* last, Make make)
    {
        if (last->at >= 0 && last->key == key)
            return last->at;
        if (2 * (m_texts.size() + 1) > m_slots.size())
            grow();
        const size_t mask = m_slots.size() - 1;
        size_t i = mixed(key) & mask;
        for (; m_slots[i].at >= 0; i = (i + 1) & mask) {
            if (m_slots[i].key == key) {
                *last = {key, m_slots[i].at};
                return m_slots[i].at;
            }
        }
        m_slots[i] = {key, int(m_texts.size())};
        m_texts.push_back(Text{make(), QStringList(), false});
        *last = {key, m_slots[i].at};
        return m_slots[i].at;
    }
    // The slot of key is asked for ahead of its find: the slots lie far apart.
    void prefetch(quint64 key) const
    {
        if (!m_slots.empty())
            prefetchFor(&m_slots[mixed(key) & (m_slots.size() - 1)]);
    }
    // Valid until the next text is made.
    const QString& text(int at) const { return m_texts[size_t(at)].text; }
    // A list of that one text, shared by every export row that holds it.
    const QStringList& listOf(int at)
    {
        // Told by a flag beside the text, not by the list: its memory lies elsewhere.
        Text& t = m_texts[size_t(at)];
        if (!t.listed) {
            t.one << t.text;
            t.listed = true;
        }
        return t.one;
    }
    // Before a build: texts past the bound are dropped rather than kept for ever (the
    // rows hold their own references).
    void keepWithin(size_t most)
    {
        if (m_texts.size() <= most)
            return;
        m_texts.clear();
        std::fill(m_slots.begin(), m_slots.end(), Slot());
    }

private:
    static size_t mixed(quint64 key)
    {
        key ^= key >> 33;
        key *= Q_UINT64_C(0xff51afd7ed558ccd);
        key ^= key >> 33;
        return size_t(key);
    }
    void grow()
    {
        std::vector<Slot> before(qMax<size_t>(1024, m_slots.size() * 2));
        before.swap(m_slots);
        const size_t mask = m_slots.size() - 1;
        for (const Slot& slot : before) {
            if (slot.at < 0)
                continue;
            size_t i = mixed(slot.key) & mask;
            while (m_slots[i].at >= 0)
                i = (i + 1) & mask;
            m_slots[i] = slot;
        }
    }

    struct Text
    {
        QString text;
        QStringList one;
        bool listed = false;
    };
    // Open addressing, the key in its slot: a value found with one read, no node of
    // its own a value.
    struct Slot
    {
        quint64 key = 0;
        int at = -1;
    };
    std::vector<Text> m_texts;
    std::vector<Slot> m_slots;
};

// A value's key: its bits (-0.0 is not 0.0).
quint64 keyOf(double v)
{
    quint64 bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// The texts of one half of a build: values as "%5.2f" by their bits (-0.0 is not 0.0),
// counts (light, raw readings) by their number.
struct HalfTexts
{
    ValueTexts values;
    ValueTexts counts;
    void keepWithin(size_t most)
    {
        values.keepWithin(most);
        counts.keepWithin(most);
    }
};

// A build's rows are made in two halves at once (of a recording that long), each with
// texts of its own, so that two threads never count references to one text.
constexpr int kHalves = 2;
constexpr int kLeastRows = 4096;
// How far ahead a row's memory is asked for.
constexpr int kAhead = 8;
// The kept texts of the halves, one build at a time: a build that finds them in use
// makes texts of its own.
struct KeptTexts
{
    std::mutex inUse;
    HalfTexts half[kHalves];
    ColourLists colours;
};
KeptTexts& keptTexts()
{
    static KeptTexts kept;
    return kept;
}
// More distinct values than the builds of a fleet's recordings read: the texts start
// again.
constexpr size_t kKeptTexts = 16384;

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
}  // namespace

// The export rows as the data section's widget reads them.
class CTable::ExportRows final : public CTable::DataRows
{
public:
    explicit ExportRows(const QList<tableListMultiStruct>& rows) : m_rows(rows) {}
    int size() const override { return m_rows.size(); }
    QDateTime elapsed(int row) const override { return m_rows.at(row).elapsed; }
    QDateTime dateTime(int row) const override { return m_rows.at(row).dateTime; }
    QString text(int row, int recording, int column) const override
    {
        const tableListMultiStruct& r = m_rows.at(row);
        return (column == 0 ? r.texts : r.texts2).at(recording);
    }
    QColor colour(int row, int recording, int column) const override
    {
        const tableListMultiStruct& r = m_rows.at(row);
        return (column == 0 ? r.colors : r.colors2).at(recording);
    }

private:
    const QList<tableListMultiStruct>& m_rows;
};

class CTable::CompactRows
{
public:
    // False when the rows do not read so (the build is then not kept).
    bool take(const QList<tableListMultiStruct>& rows, const DataLayout& layout)
    {
        const int n = layout.valueColumns.size();
        m_first.clear();
        for (int j = 0; j < n; ++j) {
            m_first << m_cells;
            m_cells += layout.valueColumns.at(j) == 2 ? 2 : 1;
        }
        m_count = rows.size();
        m_text.reserve(m_count * m_cells);
        m_colour.reserve(m_count * m_cells);
        QHash<QString, quint32> known;
        // The rows share their texts: a text's storage met before tells its index
        // without reading the text, and so does the one met last.
        QHash<const QChar*, quint32> stored;
        // What each value cell of a row met in the row before.
        struct Last
        {
            const QChar* storage = nullptr;
            quint32 text = 0;
            int colour = -1;
        };
        QVector<Last> lasts(m_cells);
        auto cell = [&](int slot, const QString& text, const QColor& colour) {
            Last& last = lasts[slot];
            const QChar* storage = text.constData();
            if (storage != last.storage || last.colour < 0) {
                auto seen = stored.constFind(storage);
                if (seen == stored.cend()) {
                    auto at = known.constFind(text);
                    if (at == known.cend()) {
                        at = known.insert(text, quint32(m_texts.size()));
                        m_texts.append(text);
                    }
                    seen = stored.insert(storage, at.value());
                }
                last.storage = storage;
                last.text = seen.value();
            }
            m_text.append(last.text);
            if (last.colour < 0 || m_colours.at(last.colour) != colour) {
                last.colour = m_colours.indexOf(colour);
                if (last.colour < 0) {
                    last.colour = m_colours.size();
                    m_colours.append(colour);
                }
            }
            m_colour.append(quint8(last.colour));
            return m_colours.size() <= 256;
        };
        for (const tableListMultiStruct& row : rows) {
            // Only what a row rebuilt from these numbers shows the same: the wall clock
            // of an instant with its offset.
            if (!row.elapsed.isValid() || row.elapsed.timeSpec() != Qt::UTC || !row.dateTime.isValid() ||
                row.texts.size() < n || row.colors.size() < n)
                return false;
            m_elapsed.append(row.elapsed.toMSecsSinceEpoch());
            m_dateTime.append(row.dateTime.toMSecsSinceEpoch());
            m_offset.append(row.dateTime.offsetFromUtc());
            for (int j = 0; j < n; ++j) {
                if (!cell(m_first.at(j), row.texts.at(j), row.colors.at(j)))
                    return false;
                if (layout.valueColumns.at(j) == 2 && (row.texts2.size() <= j || row.colors2.size() <= j ||
                                                       !cell(m_first.at(j) + 1, row.texts2.at(j), row.colors2.at(j))))
                    return false;
            }
        }
        m_elapsed.squeeze();
        m_dateTime.squeeze();
        m_offset.squeeze();
        m_texts.squeeze();
        return true;
    }

    int size() const { return m_count; }
    QDateTime elapsed(int row) const { return QDateTime::fromMSecsSinceEpoch(m_elapsed.at(row), Qt::UTC); }
    QDateTime dateTime(int row) const
    {
        return QDateTime::fromMSecsSinceEpoch(m_dateTime.at(row), Qt::OffsetFromUTC, int(m_offset.at(row)));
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
    int m_count = 0;
    int m_cells = 0;        // value cells a row
    QVector<int> m_first;   // per selected recording: its first value cell in a row
    Steps m_elapsed, m_dateTime, m_offset;
    QVector<QString> m_texts;
    QVector<QColor> m_colours;
    QVector<quint32> m_text;  // per row and value cell
    QVector<quint8> m_colour;
};

// What the lazy cells of the data section show: a build's compact rows in the looks
// of the options that stood when it was made.
class CTable::DataSource final : public CTableLazyCell::Source
{
public:
    DataSource(const DataLayout& layout, std::shared_ptr<const CompactRows> rows, std::vector<CTableCell::Look> looks,
               const QFont& bookmark)
        : m_layout(layout), m_rows(std::move(rows)), m_looks(std::move(looks)), m_bookmark(bookmark)
    {
        for (const QString& text : m_rows->texts())
            m_bold << text.startsWith(QLatin1String("-->"));
    }
    // Whether a row of a selected recording is bookmarked: its first value says so.
    int bold(int row, int recording) const { return m_bold.at(m_rows->textIndex(row, recording, 0)) ? 1 : 0; }

    QVariant data(int row, int column, int role) const override
    {
        const int i = row - m_layout.from;
        if (i < 0 || i >= m_rows->size() || column < 0)
            return QVariant();
        int j = 0, w = 0;
        if (column >= 3) {
            j = (column - 3) / m_layout.k;
            w = (column - 3) % m_layout.k;
            if (j >= m_layout.valueColumns.size() || w >= m_layout.valueColumns.at(j))
                return QVariant();
        }
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            if (column == 0)
                return QString::number(i + 1);
            if (column == 1)
                return CTableCell::ElapsedText(m_rows->elapsed(i));
            if (column == 2)
                return m_layout.dated ? CTableCell::DateTimeText(m_rows->dateTime(i)) : QString();
            return m_rows->text(i, j, w);
        case Qt::TextAlignmentRole:
            return kCentre;
        case Qt::FontRole:
            return bold(i, j) ? QVariant(m_bookmark) : QVariant();
        case Qt::ForegroundRole:
            return column < 3 ? QVariant() : m_looks.at(m_rows->colourIndex(i, j, w)).foreground;
        case Qt::BackgroundRole:
            return column < 3 ? QVariant() : m_looks.at(m_rows->colourIndex(i, j, w)).background;
        default:
            return QVariant();
        }
    }

private:
    DataLayout m_layout;
    std::shared_ptr<const CompactRows> m_rows;
    std::vector<CTableCell::Look> m_looks;  // per distinct colour
    QFont m_bookmark;
    QVector<bool> m_bold;  // per distinct text
};

// What phase 1 learnt of a selected recording, for phase 2.
struct CTable::DataEntry
{
    // The channel-1 rows, whose instants the merge follows.
    const QVector<tableStruct>* rows = nullptr;
    int size() const { return rows ? rows->size() : 0; }
    qint64 time(int i) const { return rows->at(i).msecs; }
    quint32 interval = 0;
    bool second = false;  // humidity, ambient or external column
    bool light = false;
    // The second value column: humidity first, as its title names it; light only
    // without humidity.
    bool lightColumn = false;
    bool ext = false;
};

// What phase 1 learnt of every selected recording, for phase 2.
struct CTable::DataContext
{
    int type = 0;
    using Entry = DataEntry;
    QVector<Entry> entries;
};

bool CTable::FillDataLists(const QList<int>* selected, DataContext* context, bool exportRowsToo)
{
    const int type = FirstType(selected);
    context->type = type;
    context->entries.resize(selected->size());
    if (type != LoggerTypeV7Mu && type != LoggerTypeV7Lcd && type != LoggerTypeV7LcdMu && type != LoggerTypeKPod)
        return false;
    const loggerStruct* first = Recording(selected->first());
    const bool firstAmbient = first && AmbientCase(*first);
    for (int j = 0; j < selected->size() && j < dataList.size(); ++j) {
        tableListStruct& entry = dataList[j];
        context->entries[j].rows = &entry.rows;
        // Made in the place of rows before: the old ones are overwritten in parts
        // rather than freed first, one by one.
        QVector<tableStruct>* lists[] = {&entry.rows, &entry.rows2, &entry.rowsLight, &entry.rowsExt};
        for (size_t slot = 0; slot < 4; ++slot) {
            std::vector<QVector<tableStruct>>& spare = m_spareRows[slot];
            if (!spare.empty() && lists[slot]->capacity() == 0) {
                lists[slot]->swap(spare.front());
                spare.erase(spare.begin());
            }
        }
        const loggerStruct* rec = Recording(selected->at(j));
        QList<tableListMultiStruct>* rows = exportRowsToo && selected->size() == 1 ? &exportRows : nullptr;
        if (!rec || !BuildRows(*rec, type, firstAmbient, &entry, &context->entries[j], rows)) {
            for (QVector<tableStruct>* list : {&entry.rows, &entry.rows2, &entry.rowsLight, &entry.rowsExt})
                list->clear();
            if (rows)
                rows->clear();
        }
    }
    for (auto& spare : m_spareRows)
        spare.clear();
    return true;
}

void CTable::ForgetValueTexts()
{
    KeptTexts& kept = keptTexts();
    const std::lock_guard<std::mutex> holding(kept.inUse);
    for (HalfTexts& texts : kept.half)
        texts = HalfTexts();
}

tableListStruct CTable::RecordingRows(int index) const
{
    tableListStruct entry;
    const QList<int> alone{index};
    const int type = FirstType(&alone);
    const loggerStruct* rec = Recording(index);
    if (!rec || (type != LoggerTypeV7Mu && type != LoggerTypeV7Lcd && type != LoggerTypeV7LcdMu && type != LoggerTypeKPod))
        return entry;
    DataEntry context;
    BuildRows(*rec, type, AmbientCase(*rec), &entry, &context);
    return entry;
}

bool CTable::BuildRows(const loggerStruct& recording, int type, bool firstAmbient, tableListStruct* entry, DataEntry* context,
                       QList<tableListMultiStruct>* exportRows) const
{
    const loggerStruct* rec = &recording;
    DataEntry& ctx = *context;
    const bool celsius = Settings().modeCelsius;
    // Another model, or a recording without its driver: no rows, placeholders.
    const ImageFields image(*rec, type);
    if (!image.valid() || rec->nbWordPerRec == 0 || rec->yData.isEmpty())
        return false;
    const quint32 records = ReadingsOf(*rec, image);
    if (records == 0)
        return false;
    const int rows = int(qMin<qint64>(records, rec->yData.first().size()));
    const quint32 status = image.status();
    const bool raw = image.rawCounts();
    ctx.interval = image.interval();
    ctx.ext = type == LoggerTypeKPod;
    ctx.light = type == LoggerTypeV7LcdMu && (status & (1u << 27));
    ctx.lightColumn = ctx.light && !(status & (1u << 26));
    ctx.second = ctx.ext || ((type == LoggerTypeV7Mu) && ((status & (1u << 26)) || firstAmbient)) ||
                 (type == LoggerTypeV7LcdMu && (status & (1u << 26)));
    const bool ambient = AmbientCase(*rec);

    QDateTime start = rec->startDateTime;
    if (type == LoggerTypeV7LcdMu && rec->m_v7LcdMu)
        start = rec->m_v7LcdMu->Rtcc2DateTimeControl(image.clock(ImageFields::RecordingStart));
    const qint64 startMs = start.isValid() ? start.toMSecsSinceEpoch() : 0;
    const qint64 stepMs = qint64(ctx.interval) * 1000;

    // At most eight bookmarks are kept, whatever the count says.
    const int bookmarkCount = qMin<int>(rec->bookmarkCount, 8);
    auto bookmarked = [&](int index) {
        for (int b = 0; b < bookmarkCount; ++b) {
            if (rec->bookmarks[b] == index)
                return true;
        }
        return false;
    };
    // Alarm levels compare in degrees C whatever the display unit: the colour's place in
    // palette (0: no alarm).
    const settingStruct& s = Settings();
    const QColor black(Qt::black);
    const QColor* const palette[] = {&black, &s.alarmHColor, &s.alarmHHColor, &s.alarmLColor, &s.alarmLLColor};
    auto colourOf = [](double value, const loggerChannelStruct& ch) {
        int c = 0;
        if ((ch.alarm & 0x2) && value >= ch.threshold[1])
            c = 1;
        if ((ch.alarm & 0x1) && value >= ch.threshold[0])
            c = 2;
        if ((ch.alarm & 0x4) && value <= ch.threshold[2])
            c = 3;
        if ((ch.alarm & 0x8) && value <= ch.threshold[3])
            c = 4;
        return c;
    };
    const QString model = RecordedTrip::name(*rec);
    const bool lowLimit = model.endsWith(QLatin1Char('E')) || model.endsWith(QLatin1String("T1"));
    static const QString dashes = QStringLiteral("-----");

    // The text of a cell: a kept one (from, at), or one of the cell's own (own).
    struct CellText
    {
        ValueTexts* from = nullptr;
        int at = -1;
        const QString* own = nullptr;
        const QString& text() const { return own ? *own : from->text(at); }
    };
    // Text and colour (its place in palette) of one value of one channel; texts: the
    // half's, last: where the channel's value and count before were found, scratch:
    // room for a text of the cell's own.
    auto cell = [&](Channel channel, int index, double v, HalfTexts* texts, ValueTexts::Last last[2], QString* scratch,
                    int* colour) {
        CellText made;
        *colour = 0;
        const bool temperature = channel == Ch1 || channel == ChExt || (channel == Ch2 && ambient);
        const double c = (temperature && !celsius) ? (v - 32.0) * 5.0 / 9.0 : v;
        auto count = [&](quint32 n, bool padded) {
            made.from = &texts->counts;
            made.at = texts->counts.find(n | (padded ? Q_UINT64_C(1) << 32 : 0), &last[1], [n, padded] {
                QString text = QString::number(n);
                if (padded && text.size() == 4)
                    text.prepend(QLatin1Char(' '));
                return text;
            });
        };
        auto value = [&] {
            made.from = &texts->values;
            made.at = texts->values.find(keyOf(v), &last[0], [v] { return fixed(v); });
        };
        if (raw) {
            const quint32 mask = (type == LoggerTypeV7LcdMu && channel == Ch1) || type == LoggerTypeKPod ? 0xFFFF : 0x3FFF;
            count(quint32(qint64(c)) & mask, false);
            return made;
        }
        bool shown = true;
        if (type == LoggerTypeV7LcdMu && channel == Ch1) {
            shown = c > (lowLimit ? -50.0 : -300.0);
            if (shown)
                value();
            else
                made.own = &dashes;
        } else if (channel == ChLight) {
            count(quint32(qint64(v)) & 0xFFFF, true);
        } else {
            value();
        }
        // Value texts are five letters at least; a count of four is made five above.
        if (channel == ChExt)
            return made;
        if (bookmarked(index) && !made.text().contains(QLatin1String("-->"))) {
            *scratch = QStringLiteral("--> ") + made.text() + QStringLiteral(" <--");
            made.own = scratch;
        }
        if (!shown)
            return made;
        const loggerChannelStruct& alarm =
            channel == Ch1 ? rec->channel[0] : channel == ChLight ? rec->lightChannel : rec->channel[2];
        *colour = colourOf(c, alarm);
        return made;
    };

    const QList<double>& y1 = rec->yData.first();
    const bool hasY2 = rec->yData.size() > 1;
    const QList<double>& y2 = hasY2 ? rec->yData.at(1) : y1;
    const QList<double>& yLight = rec->yData.size() > 2 ? rec->yData.at(2) : y2;
    const bool hum = status & (1u << 26);
    const bool fillSecond = ctx.second && !ctx.ext && hasY2;
    const bool fillLight = ctx.light && rec->yData.size() > (hum ? 2 : 1);
    const bool fillExt = ctx.ext && hasY2;
    const QList<double>& yl = hum ? yLight : y2;
    // Each list is sized at once and its rows made in their places, in parts at once.
    entry->rows.resize(rows);
    entry->rows2.resize(fillSecond ? qMin(rows, y2.size()) : 0);
    entry->rowsLight.resize(fillLight ? qMin(rows, yl.size()) : 0);
    entry->rowsExt.resize(fillExt ? qMin(rows, y2.size()) : 0);
    tableStruct* const out1 = entry->rows.data();
    tableStruct* const out2 = entry->rows2.data();
    tableStruct* const outLight = entry->rowsLight.data();
    tableStruct* const outExt = entry->rowsExt.data();
    const int count2 = entry->rows2.size();
    const int countLight = entry->rowsLight.size();
    const int countExt = entry->rowsExt.size();
    const qint64 interval = ctx.interval;
    // The export rows of this recording alone, made beside its rows: each export row
    // takes the lists its texts and colours share.
    tableListMultiStruct* const* nodes = nullptr;
    std::vector<tableListMultiStruct*> exportNodes;
    if (exportRows) {
        if (exportRows->size() > rows)
            exportRows->erase(exportRows->begin() + rows, exportRows->end());
        exportRows->reserve(rows);
        while (exportRows->size() < rows)
            exportRows->append(tableListMultiStruct());
        exportNodes.reserve(size_t(rows));
        for (tableListMultiStruct& node : *exportRows)
            exportNodes.push_back(&node);
        nodes = exportNodes.data();
        // The first row carries the header of the whole table (that of this recording).
        if (rows > 0)
            exportRows->first().titles = entry->titles;
    }
    const bool anyColumn2 = ctx.second || ctx.ext || ctx.lightColumn;
    // The texts kept from the builds before, or texts of this build's own while another
    // build holds them.
    KeptTexts& keptOnes = keptTexts();
    std::unique_lock<std::mutex> holding(keptOnes.inUse, std::try_to_lock);
    HalfTexts ownTexts[kHalves];
    HalfTexts* const kept = holding.owns_lock() ? keptOnes.half : ownTexts;
    for (int p = 0; p < kHalves; ++p)
        kept[p].keepWithin(kKeptTexts);
    // The colours' lists, kept from build to build: a row made again in its place that
    // holds its colour's list already is left as it is.
    ColourLists ownColours;
    ColourLists& colours = holding.owns_lock() ? keptOnes.colours : ownColours;
    QList<QColor> colourLists[5];
    if (exportRows) {
        for (size_t k = 0; k < 5; ++k)
            colourLists[k] = colours.of(*palette[k]);
    }

    // The rows from from to to: their data lists' rows, and their export rows where those
    // are made. Each part reads the readings with texts of its own, so that two parts
    // run at once on two threads without counting references to one text.
    auto half = [&](int from, int to, HalfTexts& texts) {
        const bool exports = nodes != nullptr;
        // One per channel: a reading is compared with the one before of its own channel.
        ValueTexts::Last last[4][2];
        QString scratch[4];
        LocalTime zone;
        // The cell of one channel, made in its row of the channel's list.
        auto made = [&](tableStruct* row, qint64 ms, qint32 offset, qint64 elapsed, Channel channel, int index,
                        double v, int* colour) {
            const CellText text = cell(channel, index, v, &texts, last[channel], &scratch[channel], colour);
            row->msecs = ms;
            row->offset = offset;
            row->elapsedSecs = elapsed;
            row->colour = *palette[*colour];
            row->flag = false;
            if (!row->text.isSharedWith(text.text()))
                row->text = text.text();
            return text;
        };
        // A list of the one text of a cell: shared for a kept text.
        QStringList ownList;
        auto listOf = [&ownList](const CellText& text) -> const QStringList& {
            if (!text.own)
                return text.from->listOf(text.at);
            ownList = QStringList{*text.own};
            return ownList;
        };
        const QStringList noText{QString()};
        for (int i = from; i < to; ++i) {
            // What the rows a few ahead read is asked for before (see sharedpointer.h).
            if (i + kAhead < to) {
                texts.values.prefetch(keyOf(y1.at(i + kAhead)));
                if (i + kAhead < count2 || i + kAhead < countExt)
                    texts.values.prefetch(keyOf(y2.at(i + kAhead)));
                if (exports)
                    prefetchFor(nodes[i + kAhead]);
                prefetchFor(out1 + i + kAhead, true);
                if (i + kAhead < count2)
                    prefetchFor(out2 + i + kAhead, true);
            }
            if (exports && i + kAhead / 2 < to)
                prefetchFor(sharedPointer(nodes[i + kAhead / 2]->dateTime));
            const qint64 ms = startMs + i * stepMs;
            const qint32 offset = zone.offset(ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000));
            const qint64 elapsed = i * interval;
            int colour1 = 0, colour2 = 0, colourLight = 0, colourExt = 0;
            const CellText text1 = made(out1 + i, ms, offset, elapsed, Ch1, i, y1.at(i), &colour1);
            CellText second, light;
            bool hasSecond = false, hasLight = false;
            int secondColour = 0;
            if (i < count2) {
                second = made(out2 + i, ms, offset, elapsed, Ch2, i, y2.at(i), &colour2);
                secondColour = colour2;
                hasSecond = true;
            }
            if (i < countLight) {
                light = made(outLight + i, ms, offset, elapsed, ChLight, i, yl.at(i), &colourLight);
                hasLight = true;
            }
            if (i < countExt) {
                second = made(outExt + i, ms, offset, elapsed, ChExt, i, y2.at(i), &colourExt);
                secondColour = colourExt;
                hasSecond = true;
            }
            if (!exports)
                continue;
            // As the merge of several recordings makes a row: the second value column's
            // text is what the exports write beside the first, the light of a recording
            // without humidity included.
            tableListMultiStruct& out = *nodes[i];
            if (i > 0 && !out.titles.isEmpty())
                out.titles = QStringList();
            // Times of the rows before keep their kind: only the instant is set again.
            if (out.dateTime.timeSpec() == (offset ? Qt::OffsetFromUTC : Qt::UTC) && out.dateTime.offsetFromUtc() == offset)
                out.dateTime.setMSecsSinceEpoch(ms);
            else
                out.dateTime = QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, offset);
            if (!out.dateTime.isValid())
                out.dateTime = zone.at(ms);
            const qint64 elapsedMs = Q_INT64_C(946684800000) + elapsed * 1000;
            if (out.elapsed.timeSpec() == Qt::UTC)
                out.elapsed.setMSecsSinceEpoch(elapsedMs);
            else
                out.elapsed = QDateTime::fromMSecsSinceEpoch(elapsedMs, Qt::UTC);
            out.texts = listOf(text1);
            out.colors = colourLists[colour1];
            if (anyColumn2) {
                const bool there = ctx.lightColumn ? hasLight : hasSecond;
                out.texts2 = there ? listOf(ctx.lightColumn ? light : second) : noText;
                // A box logger's external column is black.
                const int colour = ctx.lightColumn ? (hasLight ? colourLight : 0) : ctx.ext ? 0 : (hasSecond ? secondColour : 0);
                out.colors2 = colourLists[colour];
            } else {
                out.texts2 = QStringList();
                out.colors2 = QList<QColor>();
            }
            out.texts3 = ctx.light ? (hasLight ? listOf(light) : noText) : QStringList();
        }
    };
    // The rows in two halves at once, each with texts of its own.
    const int halves = rows >= 2 * kLeastRows ? kHalves : 1;
    InParts::run(halves, 1, [&](int first, int last) {
        for (int p = first; p < last; ++p)
            half(int(qint64(rows) * p / halves), int(qint64(rows) * (p + 1) / halves), kept[p]);
    });
    return true;
}

int CTable::FillData(QTableWidget* table, QList<int>* selected, int row)
{
    SectionStarts(table);
    if (!selected || selected->isEmpty() || dataList.size() < selected->size()) {
        exportRows.clear();
        return row;
    }
    DataContext context;
    const quint16 options = Settings().dataStatus;
    const bool known = FillDataLists(selected, &context, options & DataData);
    // A model the table has no columns for shows no section.
    if (!(options & DataData) || !known) {
        exportRows.clear();
        return row;
    }
    // The rows of the build before are made again in their place, not freed and made anew.
    int used = 0;

    const int n = selected->size();
    // One recording: its export rows were made with its rows, header included, and may
    // be read by a writer from now on; the list is left as it stands.
    const bool one = n == 1;
    const bool linked = options & DataAlignFirstRecord;
    const bool several = n > 1;
    const QDateTime elapsedOrigin(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    const quint32 lastInterval = context.entries.last().interval;
    std::vector<int> cursor(size_t(n), 0);
    int longest = 0;
    for (const DataContext::Entry& e : context.entries)
        longest = qMax(longest, e.size());
    if (!one)
        exportRows.reserve(int(longest));
    qint64 earliest = std::numeric_limits<qint64>::max();
    LocalTime local;
    const QColor black(Qt::black);
    // Rows carry second and light lists only when a selected recording has such a
    // channel, and then one entry per recording.
    bool anyColumn2 = false, anyLight = false;
    for (const DataContext::Entry& e : context.entries) {
        anyColumn2 = anyColumn2 || e.second || e.ext || e.lightColumn;
        anyLight = anyLight || e.light;
    }

    ColourLists colours;
    // One recording: its export rows were made with its rows.
    if (n == 1)
        used = exportRows.size();
    // Merge: one export row per distinct time (date mode) or per record index (linked).
    for (; n > 1;) {
        int smallest = -1;
        qint64 current = 0;
        for (int j = 0; j < n; ++j) {
            const DataContext::Entry& e = context.entries[j];
            if (cursor[size_t(j)] < e.size()) {
                const qint64 t = e.time(cursor[size_t(j)]);
                if (smallest < 0 || t < current) {
                    smallest = j;
                    current = t;
                }
            }
        }
        if (smallest < 0)
            break;
        earliest = qMin(earliest, current);
        // Made in its place in the list: a row copied in would be copied member by member.
        if (used < exportRows.size())
            exportRows[used] = tableListMultiStruct();
        else
            exportRows.append(tableListMultiStruct());
        tableListMultiStruct& out = exportRows[used++];
        for (int j = 0; j < n; ++j) {
            const DataContext::Entry& ctx = context.entries[j];
            int& at = cursor[size_t(j)];
            const bool inside = at < ctx.size();
            const bool contributes = inside && (linked || ctx.time(at) == current);
            if (contributes) {
                const tableListStruct& entry = dataList.at(j);
                const tableStruct& r = entry.rows.at(at);
                if (j == smallest || out.dateTime.isNull())
                    out.dateTime = r.dateTime();
                const tableStruct* second = nullptr;
                const tableStruct* light = nullptr;
                if (ctx.ext && at < entry.rowsExt.size())
                    second = &entry.rowsExt.at(at);
                else if (ctx.second && at < entry.rows2.size())
                    second = &entry.rows2.at(at);
                if (ctx.light && at < entry.rowsLight.size())
                    light = &entry.rowsLight.at(at);
                // The second value column's text is what the exports write beside
                // the first, the light of a recording without humidity included.
                const tableStruct* column = ctx.lightColumn ? light : second;
                const tableStruct* coloured = ctx.lightColumn ? light : ctx.ext ? nullptr : second;
                out.texts << r.text;
                colours.append(&out.colors, r.colour);
                if (anyColumn2) {
                    out.texts2 << (column ? column->text : QString());
                    colours.append(&out.colors2, coloured ? coloured->colour : black);
                }
                if (anyLight)
                    out.texts3 << (light ? light->text : QString());
                if (!linked)
                    out.elapsed = elapsedOrigin.addMSecs(current - earliest);
                else
                    out.elapsed = elapsedOrigin.addSecs(qint64(at) * lastInterval);
                ++at;
            } else {
                // Only channels the recording has get a placeholder, so that the
                // exports never write a value the recording does not have.
                out.texts << kPlaceholder;
                colours.append(&out.colors, black);
                if (anyColumn2) {
                    out.texts2 << ((ctx.second || ctx.ext || ctx.lightColumn) ? kPlaceholder : QString());
                    colours.append(&out.colors2, black);
                }
                if (anyLight)
                    out.texts3 << (ctx.light ? kPlaceholder : QString());
                if (linked)
                    ++at;
            }
        }
        if (!out.dateTime.isValid())
            out.dateTime = local.at(current);
    }
    if (!one) {
        exportRows.erase(exportRows.begin() + used, exportRows.end());
        if (!exportRows.isEmpty())
            exportRows.first().titles = dataList.first().titles;
    }

    // A box logger's external probe has a column of its own beside each recording.
    const int k = context.type == LoggerTypeKPod ? 2 : ChannelsPerRecording(selected);
    const int rows = exportRows.size();
    if (!table)
        return row + 1 + rows;
    const Fonts fonts = SectionFonts(table);
    SetSectionRows(table, row + 1 + rows, true);
    WriteTitle(table, row, tr("Data"), TitleSpan(selected), fonts.title);
    DataLayout& layout = m_dataLayout;
    layout.from = row + 1;
    layout.k = k;
    layout.dated = !(linked && several);
    layout.valueColumns.clear();
    for (int j = 0; j < n; ++j) {
        const DataContext::Entry& ctx = context.entries[j];
        layout.valueColumns << ((k == 2 && (ctx.second || ctx.ext || ctx.light)) ? 2 : 1);
    }
    // The widths the section's texts need are taken as they are written.
    m_dataNeeds.reset(new ColumnNeeds(table));
    auto compact = std::make_shared<CompactRows>();
    if (compact->take(exportRows, layout)) {
        m_dataRows = std::move(compact);
        WriteLazyRows(table, layout, m_dataRows, m_dataNeeds.get());
    } else {
        WriteDataRows(table, layout, ExportRows(exportRows), m_dataNeeds.get());
    }
    return row + 1 + rows;
}

QVector<bool> CTable::DataLayout::written(int columns) const
{
    QVector<bool> out(columns, false);
    for (int c = 0; c < 3 && c < columns; ++c)
        out[c] = true;
    for (int j = 0; j < valueColumns.size(); ++j) {
        for (int c = 3 + j * k; c < 3 + j * k + valueColumns.at(j) && c < columns; ++c)
            out[c] = true;
    }
    return out;
}

void CTable::WriteDataRows(QTableWidget* table, const DataLayout& layout, const DataRows& rows,
                           ColumnNeeds* needs) const
{
    QFont bookmarkFont(QStringLiteral("Courier New"), 11);
    bookmarkFont.setWeight(QFont::Bold);
    // The looks the cells share: plain or bookmarked, and per alarm colour. The
    // table's font is the value font: only the bookmarked cells carry their own.
    struct Looks
    {
        QColor colour;
        CTableCell::SharedLook plain, bold;
    };
    QVector<Looks> looks;
    auto lookOf = [&](const QColor* colour, bool bold) -> const CTableCell::SharedLook& {
        const QColor c = colour ? *colour : QColor();
        for (const Looks& l : looks) {
            // Equal colours are of the same kind too (an invalid colour is not black).
            if (l.colour == c)
                return bold ? l.bold : l.plain;
        }
        CTableCell::Look look;
        look.alignment = kCentre;
        if (colour)
            ColourLook(&look, *colour);
        Looks l;
        l.colour = c;
        l.plain = CTableCell::makeLook(look);
        look.font = bookmarkFont;
        l.bold = CTableCell::makeLook(look);
        looks.append(l);
        return bold ? looks.last().bold : looks.last().plain;
    };
    const int n = layout.valueColumns.size();
    const int count = rows.size();
    bool measuredPlain = false, measuredBold = false;
    // A cell of an earlier build at the place shows the new contents in place: a full
    // recording's cells are not deleted and made anew at each click.
    auto place = [table](int r, int c, const auto&... contents) {
        QTableWidgetItem* old = table->item(r, c);
        if (old && old->type() == CTableCell::Type && !CTableCell::HasOwnValues(old))
            static_cast<CTableCell*>(old)->show(contents...);
        else
            table->setItem(r, c, new CTableCell(contents...));
    };
    // Columns no cell of this build is written in lose what an earlier build left there.
    const int columns = table->columnCount();
    const QVector<bool> written = layout.written(columns);
    const bool anyUnwritten = written.contains(false);
    // Items are complete before they join the table; the table signals once for the
    // whole section instead of once per cell.
    {
        const QSignalBlocker quiet(table->model());
        for (int i = 0; i < count; ++i) {
            const int r = layout.from + i;
            for (int j = 0; j < n; ++j) {
                const QString text = rows.text(i, j, 0);
                const bool bold = text.startsWith(QLatin1String("-->"));
                const QFont* font = bold ? &bookmarkFont : nullptr;
                if (j == 0) {
                    const CTableCell::SharedLook& look = lookOf(nullptr, bold);
                    const QDateTime elapsed = rows.elapsed(i);
                    const QDateTime dateTime = layout.dated ? rows.dateTime(i) : QDateTime();
                    place(r, 0, i + 1, look);
                    place(r, 1, CTableCell::Time::Elapsed, elapsed, look);
                    if (layout.dated)
                        place(r, 2, CTableCell::Time::DateTime, dateTime, look);
                    else
                        place(r, 2, QString(), look);
                    // These texts have one shape per column: the most digits of a row
                    // number, a fixed elapsed time and date.
                    bool& measured = bold ? measuredBold : measuredPlain;
                    if (needs && !measured) {
                        measured = true;
                        needs->add(0, QString::number(count), font);
                        needs->add(1, CTableCell::ElapsedText(elapsed), font);
                        if (layout.dated)
                            needs->add(2, CTableCell::DateTimeText(dateTime), font);
                    }
                }
                const int first = 3 + j * layout.k;
                const QColor colour = rows.colour(i, j, 0);
                place(r, first, text, lookOf(&colour, bold));
                if (needs)
                    needs->add(first, text, font);
                if (layout.valueColumns.at(j) == 2) {
                    const QString second = rows.text(i, j, 1);
                    const QColor secondColour = rows.colour(i, j, 1);
                    place(r, first + 1, second, lookOf(&secondColour, bold));
                    if (needs)
                        needs->add(first + 1, second, font);
                }
            }
            for (int c = 0; anyUnwritten && c < columns; ++c) {
                if (!written.at(c) && table->item(r, c))
                    delete table->takeItem(r, c);
            }
        }
    }
    if (count > 0) {
        QAbstractItemModel* model = table->model();
        emit model->dataChanged(model->index(layout.from, 0), model->index(layout.from + count - 1, table->columnCount() - 1));
    }
}

void CTable::WriteLazyRows(QTableWidget* table, const DataLayout& layout, const std::shared_ptr<const CompactRows>& rows,
                           ColumnNeeds* needs) const
{
    QFont bookmarkFont(QStringLiteral("Courier New"), 11);
    bookmarkFont.setWeight(QFont::Bold);
    // The table's font is the value font: only the bookmarked cells carry their own.
    std::vector<CTableCell::Look> looks;
    for (const QColor& colour : rows->colours()) {
        CTableCell::Look look;
        ColourLook(&look, colour);
        looks.push_back(look);
    }
    const auto source = std::make_shared<DataSource>(layout, rows, looks, bookmarkFont);
    const int n = layout.valueColumns.size();
    const int count = rows->size();
    const int columns = table->columnCount();
    const QVector<bool> written = layout.written(columns);
    // The cells an earlier build left in place show these rows; only missing ones are
    // made. The table signals once for the whole section instead of once per cell.
    {
        const QSignalBlocker quiet(table->model());
        for (int i = 0; i < count; ++i) {
            const int r = layout.from + i;
            for (int c = 0; c < columns; ++c) {
                const QTableWidgetItem* item = table->item(r, c);
                if (!written.at(c)) {
                    if (item)
                        delete table->takeItem(r, c);
                } else if (!item || item->type() != CTableLazyCell::Type || CTableCell::HasOwnValues(item)) {
                    table->setItem(r, c, new CTableLazyCell);
                }
            }
        }
    }
    CTableLazyCell::setSource(table, source);
    if (needs) {
        const QFont* fontOf[2] = {nullptr, &bookmarkFont};
        // The row number, elapsed time and date have one shape per column: the first
        // plain and the first bookmarked row tell their widths.
        bool measured[2] = {false, false};
        for (int i = 0; i < count && !(measured[0] && measured[1]); ++i) {
            const int b = source->bold(i, 0);
            if (measured[b])
                continue;
            measured[b] = true;
            needs->add(0, QString::number(count), fontOf[b]);
            needs->add(1, CTableCell::ElapsedText(rows->elapsed(i)), fontOf[b]);
            if (layout.dated)
                needs->add(2, CTableCell::DateTimeText(rows->dateTime(i)), fontOf[b]);
        }
        // Each distinct value once per column and font.
        QVector<quint8> seen;
        for (int j = 0; j < n; ++j) {
            for (int w = 0; w < layout.valueColumns.at(j); ++w) {
                seen.fill(0, rows->texts().size());
                const int column = 3 + j * layout.k + w;
                for (int i = 0; i < count; ++i) {
                    const int b = source->bold(i, j);
                    const int t = rows->textIndex(i, j, w);
                    if (seen.at(t) & (1 << b))
                        continue;
                    seen[t] |= quint8(1 << b);
                    needs->add(column, rows->texts().at(t), fontOf[b]);
                }
            }
        }
    }
    if (count > 0) {
        QAbstractItemModel* model = table->model();
        emit model->dataChanged(model->index(layout.from, 0), model->index(layout.from + count - 1, columns - 1));
    }
}
