// The data section's rows of each selected recording: its value texts and colours, and
// the export rows of a recording selected alone.
#include "cmainapp.h"
#include "colourlists.h"
#include "compactrows.h"
#include "ctable.h"
#include "ctabledata.h"
#include "cv7lcdmu.h"
#include "exportlines.h"
#include "imagefields.h"
#include "inparts.h"
#include "localtime.h"
#include "loggerstruct.h"
#include "loggertype.h"
#include "recordedtrip.h"
#include "settingstruct.h"
#include "tableinputs.h"
#include "valuetexts.h"

#include <QtNumeric>

#include <vector>

namespace {
// Channels of a recording as the data section reads them.
enum Channel { Ch1, Ch2, ChLight, ChExt };

// The rows of a recording at least this long are made in two halves at once, each
// with texts of its own, so that two threads never count references to one text.
constexpr int kHalves = 2;
constexpr int kLeastRows = 4096;
// The text of a cell: a shared one (from, at), or one of the cell's own (own).
struct CellText
{
    ValueTexts* from = nullptr;
    int at = -1;
    const QString* own = nullptr;
    const QString& text() const { return own ? *own : from->text(at); }
};

// The texts and colours of one recording's cells by the rules of its model. Alarm
// levels compare in degrees C whatever the display unit.
class CellRules
{
public:
    CellRules(const loggerStruct& rec, int type, bool raw, bool ambient, bool celsius)
        : m_rec(rec), m_type(type), m_raw(raw), m_ambient(ambient), m_celsius(celsius),
          m_bookmarkCount(qMin<int>(rec.bookmarkCount, 8))
    {
        const QString model = RecordedTrip::name(rec);
        m_lowLimit = model.endsWith(QLatin1Char('E')) || model.endsWith(QLatin1String("T1"));
    }
    // Text and colour (its place in the palette, 0: no alarm) of one value of one
    // channel; texts: the half's, scratch: room for a text of the cell's own.
    CellText cell(Channel channel, int index, double v, HalfTexts* texts, QString* scratch, int* colour) const
    {
        static const QString dashes = QStringLiteral("-----");
        CellText made;
        *colour = 0;
        const double c = celsius(channel, v);
        auto count = [&](quint32 n, bool padded) {
            made.from = &texts->counts;
            made.at = texts->counts.find(n | (padded ? Q_UINT64_C(1) << 32 : 0), [n, padded] {
                QString text = QString::number(n);
                if (padded && text.size() == 4)
                    text.prepend(QLatin1Char(' '));
                return text;
            });
        };
        auto value = [&] {
            made.from = &texts->values;
            made.at = texts->values.findValue(v, [v] { return ValueTexts::fixed(v); });
        };
        if (m_raw) {
            const quint32 mask = (m_type == LoggerTypeV7LcdMu && channel == Ch1) || m_type == LoggerTypeKPod ? 0xFFFF : 0x3FFF;
            count(quint32(qint64(c)) & mask, false);
            return made;
        }
        bool shown = true;
        if (m_type == LoggerTypeV7LcdMu && channel == Ch1) {
            shown = shownValue(c);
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
            channel == Ch1 ? m_rec.channel[0] : channel == ChLight ? m_rec.lightChannel : m_rec.channel[2];
        *colour = colourOf(c, alarm);
        return made;
    }

    // Whether the cell of v is fixed(v) alone, v holding whole hundredths: then those
    // write it (no dashes, no arrows, no count). False where cell() must decide.
    bool plainValue(Channel channel, int index, double v, qint64* hundredths) const
    {
        if (m_raw || channel == ChLight || !ValueTexts::wholeHundredths(v, hundredths))
            return false;
        if (m_type == LoggerTypeV7LcdMu && channel == Ch1 && !shownValue(celsius(channel, v)))
            return false;
        return channel == ChExt || !bookmarked(index);
    }

private:
    // v in degrees C where its channel is a temperature.
    double celsius(Channel channel, double v) const
    {
        const bool temperature = channel == Ch1 || channel == ChExt || (channel == Ch2 && m_ambient);
        return (temperature && !m_celsius) ? (v - 32.0) * 5.0 / 9.0 : v;
    }
    // A multi-sensor LCD logger's first channel below its sensor's range shows dashes.
    bool shownValue(double c) const { return c > (m_lowLimit ? -50.0 : -300.0); }
    // At most eight bookmarks are kept, whatever the count says.
    bool bookmarked(int index) const
    {
        for (int b = 0; b < m_bookmarkCount; ++b) {
            if (m_rec.bookmarks[b] == index)
                return true;
        }
        return false;
    }
    static int colourOf(double value, const loggerChannelStruct& ch)
    {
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
    }

    const loggerStruct& m_rec;
    const int m_type;
    const bool m_raw, m_ambient, m_celsius;
    const int m_bookmarkCount;
    bool m_lowLimit = false;
};

// The cells of one row of a recording's channels.
struct RowCells
{
    CellText first, second, light;
    bool hasSecond = false, hasLight = false;
    int firstColour = 0, secondColour = 0, lightColour = 0;
};

// What the export rows of a recording selected alone hold beside the first value.
struct ExportColumns
{
    bool second = false;       // a second value column
    bool lightColumn = false;  // the second value column is the light
    bool ext = false;          // a box logger's external column (black)
    bool light = false;        // a light column of its own
};

// The text of the second value column of a row: what the exports write beside the
// first, the light of a recording without humidity included; null when the row has none.
const CellText* secondText(const RowCells& cells, const ExportColumns& columns)
{
    if (columns.lightColumn)
        return cells.hasLight ? &cells.light : nullptr;
    return cells.hasSecond ? &cells.second : nullptr;
}

// The colour's place in the palette of the second value column: a box logger's external
// column is black.
int secondColour(const RowCells& cells, const ExportColumns& columns)
{
    if (columns.lightColumn)
        return cells.hasLight ? cells.lightColour : 0;
    return columns.ext ? 0 : (cells.hasSecond ? cells.secondColour : 0);
}

// Where a cell's text stands before the texts of the halves are made one list: the top
// two bits tell the half's values, its counts, a text of the half's own or none.
constexpr quint32 kValues = 0u << 30, kCounts = 1u << 30, kOwn = 2u << 30, kNone = 3u << 30, kPlace = (1u << 30) - 1;

quint32 codeOf(const CellText& text, const HalfTexts& texts, std::vector<QString>* own)
{
    if (!text.own)
        return (text.from == &texts.values ? kValues : kCounts) | quint32(text.at);
    // A half's own texts are few: the dashes and bookmarked values.
    for (size_t k = 0; k < own->size(); ++k) {
        if ((*own)[k] == *text.own)
            return kOwn | quint32(k);
    }
    own->push_back(*text.own);
    return kOwn | quint32(own->size() - 1);
}

// The export row of one row of a recording selected alone, as the merge of several
// recordings makes a row: the second value column's text is what the exports write
// beside the first, the light of a recording without humidity included. ownList: room
// for the list of a text of a cell's own; colourLists: per place in the palette.
void fillExportRow(tableListMultiStruct& out, int i, qint64 ms, qint32 offset, qint64 elapsed, LocalTime& zone,
                   const RowCells& cells, const ExportColumns& columns, const QList<QColor>* colourLists,
                   const QStringList& noText, QStringList* ownList)
{
    // A list of the one text of a cell: shared for a shared text.
    auto listOf = [ownList](const CellText& text) -> const QStringList& {
        if (!text.own)
            return text.from->listOf(text.at);
        *ownList = QStringList{*text.own};
        return *ownList;
    };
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
    out.texts = listOf(cells.first);
    out.colors = colourLists[cells.firstColour];
    if (columns.second) {
        const CellText* second = secondText(cells, columns);
        out.texts2 = second ? listOf(*second) : noText;
        out.colors2 = colourLists[secondColour(cells, columns)];
    } else {
        out.texts2 = QStringList();
        out.colors2 = QList<QColor>();
    }
    out.texts3 = columns.light ? (cells.hasLight ? listOf(cells.light) : noText) : QStringList();
}
}  // namespace

bool CTable::FillDataLists(const QList<int>* selected, DataContext* context, bool exportRowsToo, bool rowsWhenRead)
{
    const int type = FirstType(selected);
    context->type = type;
    context->entries.resize(selected->size());
    if (type != LoggerTypeV7Mu && type != LoggerTypeV7Lcd && type != LoggerTypeV7LcdMu && type != LoggerTypeKPod)
        return false;
    const loggerStruct* first = Recording(selected->first());
    const bool firstAmbient = first && AmbientCase(*first);
    // The merge of several recordings reads their channels' rows; a recording alone
    // needs none of them (a report makes its own: RecordingRows).
    const bool channelRows = selected->size() > 1;
    if (!channelRows && exportRowsToo && rowsWhenRead && ExportRowsWhenRead(*selected, type, firstAmbient)) {
        for (auto& spare : m_spareRows)
            spare.clear();
        return true;
    }
    QList<tableListStruct>& entries = dataList.entries();
    for (int j = 0; j < selected->size() && j < entries.size(); ++j) {
        tableListStruct& entry = entries[j];
        context->entries[j].rows = &entry.rows;
        // Made in the place of rows before: the old ones are overwritten in parts
        // rather than freed first, one by one.
        QVector<tableStruct>* lists[] = {&entry.rows, &entry.rows2, &entry.rowsLight, &entry.rowsExt};
        for (size_t slot = 0; slot < 4 && channelRows; ++slot) {
            std::vector<QVector<tableStruct>>& spare = m_spareRows[slot];
            if (!spare.empty() && lists[slot]->capacity() == 0) {
                lists[slot]->swap(spare.front());
                spare.erase(spare.begin());
            }
        }
        const loggerStruct* rec = Recording(selected->at(j));
        ExportRowList* rows = exportRowsToo && selected->size() == 1 ? &exportRows : nullptr;
        if (!channelRows && !rows)
            continue;
        if (!rec || !BuildRows(*rec, type, firstAmbient, &entry, &context->entries[j], rows, channelRows)) {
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

namespace {
// One recording's rows made in the order of the steps BuildRows names: its columns read
// from the image, its lists sized, the form of its export rows chosen, its rows made in
// parts at once, then the parts' texts made one list.
class RowsBuild
{
public:
    RowsBuild(const loggerStruct& rec, int type, const ImageFields& image, int rows, bool ambient,
              const settingStruct& settings)
        : m_rec(rec), m_type(type), m_image(image), m_rows(rows),
          m_palette{&m_black, &settings.alarmHColor, &settings.alarmHHColor, &settings.alarmLColor, &settings.alarmLLColor},
          m_rules(rec, type, image.rawCounts(), ambient, settings.modeCelsius)
    {
    }

    // What the merge of several recordings reads of a recording.
    struct Columns
    {
        quint32 interval = 0;
        bool second = false, light = false, lightColumn = false, ext = false;
    };
    // This recording's columns, and those of its export rows.
    Columns readColumns(bool firstAmbient)
    {
        const quint32 status = m_image.status();
        Columns ctx;
        ctx.interval = m_image.interval();
        ctx.ext = m_type == LoggerTypeKPod;
        ctx.light = m_type == LoggerTypeV7LcdMu && (status & (1u << 27));
        ctx.lightColumn = ctx.light && !(status & (1u << 26));
        ctx.second = ctx.ext || ((m_type == LoggerTypeV7Mu) && ((status & (1u << 26)) || firstAmbient)) ||
                     (m_type == LoggerTypeV7LcdMu && (status & (1u << 26)));
        m_interval = ctx.interval;
        m_stepMs = qint64(ctx.interval) * 1000;
        m_columns.second = ctx.second || ctx.ext || ctx.lightColumn;
        m_columns.lightColumn = ctx.lightColumn;
        m_columns.ext = ctx.ext;
        m_columns.light = ctx.light;
        m_perRow = 1 + (m_columns.second ? 1 : 0) + (m_columns.light ? 1 : 0);
        QDateTime start = m_rec.startDateTime;
        if (m_type == LoggerTypeV7LcdMu && m_rec.m_v7LcdMu)
            start = m_rec.m_v7LcdMu->Rtcc2DateTimeControl(m_image.clock(ImageFields::RecordingStart));
        m_startMs = start.isValid() ? start.toMSecsSinceEpoch() : 0;
        m_hum = status & (1u << 26);
        const QList<double>& y1 = m_rec.yData.first();
        const bool hasY2 = m_rec.yData.size() > 1;
        m_y1 = &y1;
        m_y2 = hasY2 ? &m_rec.yData.at(1) : &y1;
        m_yLight = m_hum ? (m_rec.yData.size() > 2 ? &m_rec.yData.at(2) : m_y2) : m_y2;
        m_fillSecond = ctx.second && !ctx.ext && hasY2;
        m_fillLight = ctx.light && m_rec.yData.size() > (m_hum ? 2 : 1);
        m_fillExt = ctx.ext && hasY2;
        return ctx;
    }

    // Each list sized at once, its rows then made in their places; without channel rows
    // only the cells' texts are made.
    void sizeLists(tableListStruct* entry, bool channelRows)
    {
        m_count2 = m_fillSecond ? qMin(m_rows, m_y2->size()) : 0;
        m_countLight = m_fillLight ? qMin(m_rows, m_yLight->size()) : 0;
        m_countExt = m_fillExt ? qMin(m_rows, m_y2->size()) : 0;
        if (!channelRows)
            return;
        entry->rows.resize(m_rows);
        entry->rows2.resize(m_count2);
        entry->rowsLight.resize(m_countLight);
        entry->rowsExt.resize(m_countExt);
        m_out[Ch1] = entry->rows.data();
        m_out[Ch2] = entry->rows2.data();
        m_out[ChLight] = entry->rowsLight.data();
        m_out[ChExt] = entry->rowsExt.data();
    }

    // Whether every row's times read back as the export rows would hold them (the first
    // and the last tell: the times grow by one step), so that the rows may be held as
    // numbers.
    bool timesAsNumbers() const
    {
        bool asNumbers = m_rows > 0;
        for (const int i : {0, m_rows - 1}) {
            if (!asNumbers)
                break;
            const qint64 ms = m_startMs + i * m_stepMs;
            const qint32 offset = LocalTime().offset(ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000));
            asNumbers = QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, offset).isValid() &&
                        QDateTime::fromMSecsSinceEpoch(elapsedMsecs(i), Qt::UTC).isValid();
        }
        return asNumbers;
    }

    // The export rows of this recording alone, made beside its rows: held as numbers,
    // the places of each cell's text and colour, where timesAsNumbers(); else as a
    // list, each row taking the lists its texts and colours share.
    void chooseExportForm(ExportRowList* exportRows, const QStringList& titles)
    {
        if (exportRows && timesAsNumbers()) {
            m_numbers.second = m_columns.second;
            m_numbers.light = m_columns.light;
            m_numbers.text.resize(m_rows * m_perRow);
            m_numbers.colour.resize(m_rows * m_perRow);
            m_numbers.startMs = m_startMs;
            m_numbers.stepMs = m_stepMs;
            m_numbers.interval = m_interval;
            m_numbers.offset.resize(m_rows);
            m_textCodes = m_numbers.text.data();
            m_colourCodes = m_numbers.colour.data();
            m_offsets = m_numbers.offset.data();
        } else if (exportRows) {
            listExportRows(&exportRows->rows(), titles);
        }
    }

    // The rows in two halves at once, each with texts of its own.
    void makeRows()
    {
        m_halves = m_rows >= 2 * kLeastRows ? kHalves : 1;
        InParts::run(m_halves, 1, [this](int first, int last) {
            for (int p = first; p < last; ++p)
                makeHalf(int(qint64(m_rows) * p / m_halves), int(qint64(m_rows) * (p + 1) / m_halves), p);
        });
    }

    bool asNumbers() const { return m_textCodes != nullptr; }
    int rows() const { return m_rows; }
    // Row i's elapsed time as an instant counted from 2000-01-01 UTC.
    qint64 elapsedMsecs(int i) const { return Q_INT64_C(946684800000) + i * m_interval * 1000; }

    // Row i's instant.
    qint64 msecsOf(int i) const { return m_startMs + i * m_stepMs; }
    // Row i's instant, its offset and its cells, their texts made in texts.
    void readRow(int i, LocalTime& zone, HalfTexts* texts, QString scratch[4], qint64* ms, qint32* offset,
                 RowCells* cells) const
    {
        *ms = msecsOf(i);
        *offset = zone.offset(*ms >= 0 ? *ms / 1000 : -((-*ms + 999) / 1000));
        readCells(i, *ms, *offset, texts, scratch, cells);
    }
    // Row i's cells at instant ms and offset.
    void readCells(int i, qint64 ms, qint32 offset, HalfTexts* texts, QString scratch[4], RowCells* cells) const
    {
        cells->first = makeCell(Ch1, i, ms, offset, m_y1->at(i), texts, &scratch[Ch1], &cells->firstColour);
        if (i < m_count2) {
            cells->second = makeCell(Ch2, i, ms, offset, m_y2->at(i), texts, &scratch[Ch2], &cells->secondColour);
            cells->hasSecond = true;
        }
        if (i < m_countLight) {
            cells->light =
                makeCell(ChLight, i, ms, offset, m_yLight->at(i), texts, &scratch[ChLight], &cells->lightColour);
            cells->hasLight = true;
        }
        if (i < m_countExt) {
            cells->second = makeCell(ChExt, i, ms, offset, m_y2->at(i), texts, &scratch[ChExt], &cells->secondColour);
            cells->hasSecond = true;
        }
    }
    // Row i's exported cells as whole hundredths where the rules allow it for every one
    // of them; false where readCells() must make their texts.
    bool plainCells(int i, ExportLines::Row* out) const
    {
        if (!m_rules.plainValue(Ch1, i, m_y1->at(i), &out->first.hundredths))
            return false;
        out->first.text = nullptr;
        out->hasSecond = false;
        if (!m_columns.second)
            return true;
        // The second column as secondText() takes it: the light when it stands there.
        if (m_columns.lightColumn)
            return i >= m_countLight;
        const Channel channel = i < m_countExt ? ChExt : Ch2;
        if (i >= m_countExt && i >= m_count2)
            return true;
        if (!m_rules.plainValue(channel, i, m_y2->at(i), &out->second.hundredths))
            return false;
        out->second.text = nullptr;
        out->hasSecond = true;
        return true;
    }
    // The text the exports write in the second value column of a row; null: none.
    const CellText* secondOf(const RowCells& cells) const
    {
        return m_columns.second ? secondText(cells, m_columns) : nullptr;
    }

    // The texts' values sized at once for the values the rows from from to to read.
    void expectValues(int from, int to, HalfTexts* texts) const
    {
        double lowest = qInf(), highest = -qInf();
        auto span = [&](const QList<double>& series, int end) {
            for (int i = from; i < end; ++i) {
                const double v = series.at(i);
                lowest = v < lowest ? v : lowest;
                highest = v > highest ? v : highest;
            }
        };
        span(*m_y1, to);
        span(*m_y2, qMin(to, qMax(m_count2, m_countExt)));
        texts->values.expect(lowest, highest);
    }

    // The halves' texts made one list, each distinct text once; the cells then read their
    // places in it, and the colours theirs in the palette's colours, each once.
    CompactRows::Numbers joinTexts()
    {
        QHash<QString, quint32> known;
        int texts = 1;
        for (int p = 0; p < m_halves; ++p)
            texts += m_texts[p].values.size() + m_texts[p].counts.size() + int(m_own[p].size());
        known.reserve(texts);
        m_numbers.texts.reserve(texts);
        auto place = [&](const QString& text) {
            const auto at = known.constFind(text);
            if (at != known.cend())
                return at.value();
            const quint32 made = quint32(m_numbers.texts.size());
            known.insert(text, made);
            m_numbers.texts.append(text);
            return made;
        };
        const quint32 none = place(QString());
        for (int p = 0; p < m_halves; ++p) {
            std::vector<quint32> places[3];
            for (int at = 0; at < m_texts[p].values.size(); ++at)
                places[0].push_back(place(m_texts[p].values.text(at)));
            for (int at = 0; at < m_texts[p].counts.size(); ++at)
                places[1].push_back(place(m_texts[p].counts.text(at)));
            for (const QString& text : m_own[p])
                places[2].push_back(place(text));
            const qint64 end = qint64(m_rows) * (p + 1) / m_halves * m_perRow;
            for (qint64 k = qint64(m_rows) * p / m_halves * m_perRow; k < end; ++k) {
                const quint32 code = m_textCodes[k];
                const quint32 kind = code >> 30;
                m_textCodes[k] = kind < 3 ? places[kind][code & kPlace] : none;
            }
        }
        quint8 colourAt[5];
        for (size_t k = 0; k < 5; ++k) {
            int at = m_numbers.colours.indexOf(*m_palette[k]);
            if (at < 0) {
                at = m_numbers.colours.size();
                m_numbers.colours.append(*m_palette[k]);
            }
            colourAt[k] = quint8(at);
        }
        for (quint8& c : m_numbers.colour)
            c = colourAt[c];
        return std::move(m_numbers);
    }

private:
    // The export rows as a list, made in the places of those before.
    void listExportRows(QList<tableListMultiStruct>* list, const QStringList& titles)
    {
        if (list->size() > m_rows)
            list->erase(list->begin() + m_rows, list->end());
        list->reserve(m_rows);
        while (list->size() < m_rows)
            list->append(tableListMultiStruct());
        m_nodes.reserve(size_t(m_rows));
        for (tableListMultiStruct& node : *list)
            m_nodes.push_back(&node);
        // The first row carries the header of the whole table (that of this recording).
        if (m_rows > 0)
            list->first().titles = titles;
        ColourLists colours;
        for (size_t k = 0; k < 5; ++k)
            m_colourLists[k] = colours.of(*m_palette[k]);
    }

    // The cell of one channel, made in its row of the channel's list.
    CellText makeCell(Channel channel, int i, qint64 ms, qint32 offset, double v, HalfTexts* texts, QString* scratch,
                      int* colour) const
    {
        const CellText text = m_rules.cell(channel, i, v, texts, scratch, colour);
        if (!m_out[channel])
            return text;
        tableStruct& row = m_out[channel][i];
        row.msecs = ms;
        row.offset = offset;
        row.elapsedSecs = i * m_interval;
        row.colour = *m_palette[*colour];
        row.flag = false;
        row.text = text.text();
        return text;
    }

    // The places of a row's texts and colours among the numbers.
    void codeRow(int i, const RowCells& cells, int p)
    {
        quint32* const t = m_textCodes + qint64(i) * m_perRow;
        quint8* const c = m_colourCodes + qint64(i) * m_perRow;
        t[0] = codeOf(cells.first, m_texts[p], &m_own[p]);
        c[0] = quint8(cells.firstColour);
        int w = 1;
        if (m_columns.second) {
            const CellText* second = secondText(cells, m_columns);
            t[w] = second ? codeOf(*second, m_texts[p], &m_own[p]) : kNone;
            c[w++] = quint8(secondColour(cells, m_columns));
        }
        if (m_columns.light) {
            t[w] = cells.hasLight ? codeOf(cells.light, m_texts[p], &m_own[p]) : kNone;
            c[w] = 0;
        }
    }

    // The rows from from to to: their data lists' rows, and their export rows where those
    // are made. Each part reads the readings with texts of its own, so that two parts
    // run at once on two threads without counting references to one text.
    void makeHalf(int from, int to, int p)
    {
        QString scratch[4];
        LocalTime zone;
        QStringList ownList;
        const QStringList noText{QString()};
        expectValues(from, to, &m_texts[p]);
        for (int i = from; i < to; ++i) {
            qint64 ms = 0;
            qint32 offset = 0;
            RowCells cells;
            readRow(i, zone, &m_texts[p], scratch, &ms, &offset, &cells);
            if (!m_nodes.empty())
                fillExportRow(*m_nodes[size_t(i)], i, ms, offset, i * m_interval, zone, cells, m_columns, m_colourLists,
                              noText, &ownList);
            if (m_textCodes) {
                m_offsets[i] = offset;
                codeRow(i, cells, p);
            }
        }
    }

    const loggerStruct& m_rec;
    const int m_type;
    const ImageFields& m_image;
    const int m_rows;
    const QColor m_black{Qt::black};
    // The colour's place in palette (0: no alarm).
    const QColor* const m_palette[5];
    const CellRules m_rules;
    ExportColumns m_columns;
    qint64 m_interval = 0, m_stepMs = 0, m_startMs = 0;
    int m_perRow = 1;
    bool m_hum = false, m_fillSecond = false, m_fillLight = false, m_fillExt = false;
    const QList<double>* m_y1 = nullptr;
    const QList<double>* m_y2 = nullptr;
    const QList<double>* m_yLight = nullptr;
    tableStruct* m_out[4] = {};
    int m_count2 = 0, m_countLight = 0, m_countExt = 0;
    CompactRows::Numbers m_numbers;
    quint32* m_textCodes = nullptr;
    quint8* m_colourCodes = nullptr;
    qint32* m_offsets = nullptr;
    std::vector<tableListMultiStruct*> m_nodes;
    QList<QColor> m_colourLists[5];
    int m_halves = 1;
    HalfTexts m_texts[kHalves];
    std::vector<QString> m_own[kHalves];
};
}  // namespace

bool CTable::BuildRows(const loggerStruct& recording, int type, bool firstAmbient, tableListStruct* entry, DataEntry* context,
                       ExportRowList* exportRows, bool channelRows) const
{
    // Another model, or a recording without its driver: no rows, placeholders.
    const ImageFields image(recording, type);
    if (!image.valid() || recording.nbWordPerRec == 0 || recording.yData.isEmpty())
        return false;
    const quint32 records = ReadingsOf(recording, image);
    if (records == 0)
        return false;
    RowsBuild build(recording, type, image, int(qMin<qint64>(records, recording.yData.first().size())),
                    AmbientCase(recording), Settings());
    const RowsBuild::Columns columns = build.readColumns(firstAmbient);
    context->interval = columns.interval;
    context->second = columns.second;
    context->light = columns.light;
    context->lightColumn = columns.lightColumn;
    context->ext = columns.ext;
    build.sizeLists(entry, channelRows);
    build.chooseExportForm(exportRows, entry->titles);
    build.makeRows();
    if (build.asNumbers())
        exportRows->setNumbers(CompactRows::fromNumbers(build.joinTexts()), entry->titles);
    return true;
}

namespace {
// One recording's export lines read from its numbers as they are written: the rows'
// cells made one at a time by the build's own rules, none kept. Holds a copy of the
// record as it stood (its series shared), so that what it writes is what the build saw.
class RecordingLines final : public ExportLines
{
public:
    RecordingLines(const loggerStruct& rec, int type, int rows, bool ambient, bool firstAmbient,
                   const settingStruct& settings)
        : m_rec(rec), m_image(m_rec, type), m_build(m_rec, type, m_image, rows, ambient, settings)
    {
        // The image is read here, while the record's driver is the recording's.
        m_build.readColumns(firstAmbient);
        m_build.sizeLists(nullptr, false);
    }
    bool timesAsNumbers() const { return m_build.timesAsNumbers(); }
    int size() const override { return m_build.rows(); }
    std::unique_ptr<Reader> reader(int, int) const override
    {
        return std::make_unique<PartReader>(m_build);
    }

private:
    class PartReader final : public Reader
    {
    public:
        // Texts are made only for the few cells the rules write otherwise than from
        // their hundredths: they take their places as they come.
        explicit PartReader(const RowsBuild& build) : m_build(build) {}
        void read(int row, Row* out) override
        {
            out->msecs = m_build.msecsOf(row);
            out->offset = m_zone.offset(out->msecs >= 0 ? out->msecs / 1000 : -((-out->msecs + 999) / 1000));
            out->elapsedMsecs = m_build.elapsedMsecs(row);
            if (m_build.plainCells(row, out))
                return;
            RowCells cells;
            m_build.readCells(row, out->msecs, out->offset, &m_texts, m_scratch, &cells);
            // Texts read after every cell of the row was made: a new text may move them.
            out->first.text = &cells.first.text();
            const CellText* second = m_build.secondOf(cells);
            out->second.text = second ? &second->text() : nullptr;
            out->hasSecond = second != nullptr;
        }

    private:
        const RowsBuild& m_build;
        HalfTexts m_texts;
        DayOffsets m_zone;
        QString m_scratch[4];
    };

    const loggerStruct m_rec;
    const ImageFields m_image;
    RowsBuild m_build;
};
}  // namespace

bool CTable::ExportRowsWhenRead(const QList<int>& selected, int type, bool firstAmbient)
{
    const loggerStruct* rec = Recording(selected.first());
    if (!rec || dataList.isEmpty())
        return false;
    const ImageFields image(*rec, type);
    if (!image.valid() || rec->nbWordPerRec == 0 || rec->yData.isEmpty())
        return false;
    const quint32 records = ReadingsOf(*rec, image);
    if (records == 0)
        return false;
    auto lines = std::make_shared<const RecordingLines>(*rec, type, int(qMin<qint64>(records, rec->yData.first().size())),
                                                        AmbientCase(*rec), firstAmbient, Settings());
    // Rows whose times a list must hold are made now.
    if (!lines->timesAsNumbers())
        return false;
    const QStringList titles = dataList.first().titles;
    std::shared_ptr<const TableInputs> from = InputsOf(&selected);
    exportRows.makeWhenRead(std::move(lines), titles, [this, selected, type, firstAmbient, titles, from](ExportRowList* rows) {
        // Made from the recording only while it stands as it was built from; after a
        // change these are no longer the selection's rows (PrepareLists makes them anew).
        const loggerStruct* now = Recording(selected.first());
        if (!now || *InputsOf(&selected) != *from)
            return;
        tableListStruct entry;
        entry.titles = titles;
        DataEntry context;
        if (!BuildRows(*now, type, firstAmbient, &entry, &context, rows, false))
            rows->clear();
    });
    return true;
}
