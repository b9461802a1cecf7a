// The data section's rows of each selected recording: its value texts and colours, and
// the export rows of a recording selected alone.
#include "cfile.h"
#include "cmainapp.h"
#include "colourlists.h"
#include "compactrows.h"
#include "ctable.h"
#include "ctabledata.h"
#include "cv7lcdmu.h"
#include "imagefields.h"
#include "inparts.h"
#include "localtime.h"
#include "loggerstruct.h"
#include "recordedtrip.h"
#include "settingstruct.h"
#include "valuetexts.h"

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
        const bool temperature = channel == Ch1 || channel == ChExt || (channel == Ch2 && m_ambient);
        const double c = (temperature && !m_celsius) ? (v - 32.0) * 5.0 / 9.0 : v;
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
            made.at = texts->values.find(ValueTexts::keyOf(v), [v] { return ValueTexts::fixed(v); });
        };
        if (m_raw) {
            const quint32 mask = (m_type == LoggerTypeV7LcdMu && channel == Ch1) || m_type == LoggerTypeKPod ? 0xFFFF : 0x3FFF;
            count(quint32(qint64(c)) & mask, false);
            return made;
        }
        bool shown = true;
        if (m_type == LoggerTypeV7LcdMu && channel == Ch1) {
            shown = c > (m_lowLimit ? -50.0 : -300.0);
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

private:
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

bool CTable::FillDataLists(const QList<int>* selected, DataContext* context, bool exportRowsToo)
{
    const int type = FirstType(selected);
    context->type = type;
    context->entries.resize(selected->size());
    if (type != LoggerTypeV7Mu && type != LoggerTypeV7Lcd && type != LoggerTypeV7LcdMu && type != LoggerTypeKPod)
        return false;
    const loggerStruct* first = Recording(selected->first());
    const bool firstAmbient = first && AmbientCase(*first);
    // The merge of several recordings reads their channels' rows; a recording alone
    // needs none of them: they are made when dataList is read.
    const bool channelRows = selected->size() > 1;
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
    if (!channelRows) {
        dataList.makeWhenRead([this, selection = *selected, type, firstAmbient](QList<tableListStruct>* made) {
            for (int j = 0; j < selection.size() && j < made->size(); ++j) {
                tableListStruct& entry = (*made)[j];
                DataEntry context;
                const loggerStruct* rec = Recording(selection.at(j));
                if (!rec || !BuildRows(*rec, type, firstAmbient, &entry, &context)) {
                    for (QVector<tableStruct>* list : {&entry.rows, &entry.rows2, &entry.rowsLight, &entry.rowsExt})
                        list->clear();
                }
            }
        });
    }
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

bool CTable::BuildRows(const loggerStruct& recording, int type, bool firstAmbient, tableListStruct* entry, DataEntry* context,
                       ExportRowList* exportRows, bool channelRows) const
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

    // The colour's place in palette (0: no alarm).
    const settingStruct& s = Settings();
    const QColor black(Qt::black);
    const QColor* const palette[] = {&black, &s.alarmHColor, &s.alarmHHColor, &s.alarmLColor, &s.alarmLLColor};
    const CellRules rules(*rec, type, raw, ambient, celsius);

    const QList<double>& y1 = rec->yData.first();
    const bool hasY2 = rec->yData.size() > 1;
    const QList<double>& y2 = hasY2 ? rec->yData.at(1) : y1;
    const QList<double>& yLight = rec->yData.size() > 2 ? rec->yData.at(2) : y2;
    const bool hum = status & (1u << 26);
    const bool fillSecond = ctx.second && !ctx.ext && hasY2;
    const bool fillLight = ctx.light && rec->yData.size() > (hum ? 2 : 1);
    const bool fillExt = ctx.ext && hasY2;
    const QList<double>& yl = hum ? yLight : y2;
    const int count2 = fillSecond ? qMin(rows, y2.size()) : 0;
    const int countLight = fillLight ? qMin(rows, yl.size()) : 0;
    const int countExt = fillExt ? qMin(rows, y2.size()) : 0;
    // Each list is sized at once and its rows made in their places, in parts at once.
    if (channelRows) {
        entry->rows.resize(rows);
        entry->rows2.resize(count2);
        entry->rowsLight.resize(countLight);
        entry->rowsExt.resize(countExt);
    }
    tableStruct* const out1 = channelRows ? entry->rows.data() : nullptr;
    tableStruct* const out2 = channelRows ? entry->rows2.data() : nullptr;
    tableStruct* const outLight = channelRows ? entry->rowsLight.data() : nullptr;
    tableStruct* const outExt = channelRows ? entry->rowsExt.data() : nullptr;
    const qint64 interval = ctx.interval;
    ExportColumns columns;
    columns.second = ctx.second || ctx.ext || ctx.lightColumn;
    columns.lightColumn = ctx.lightColumn;
    columns.ext = ctx.ext;
    columns.light = ctx.light;
    // The export rows of this recording alone, made beside its rows: held as numbers,
    // the places of each cell's text and colour, where every row's times read back as
    // the export rows would hold them (the first and the last tell: the times grow by
    // one step); else as a list, each row taking the lists its texts and colours share.
    bool asNumbers = exportRows && rows > 0;
    for (const int i : {0, rows - 1}) {
        if (!asNumbers)
            break;
        const qint64 ms = startMs + i * stepMs;
        const qint32 offset = LocalTime().offset(ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000));
        asNumbers = QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, offset).isValid() &&
                    QDateTime::fromMSecsSinceEpoch(Q_INT64_C(946684800000) + i * interval * 1000, Qt::UTC).isValid();
    }
    const int perRow = 1 + (columns.second ? 1 : 0) + (columns.light ? 1 : 0);
    CompactRows::Numbers numbers;
    std::vector<QString> ownTexts[kHalves];
    if (asNumbers) {
        numbers.second = columns.second;
        numbers.light = columns.light;
        numbers.text.resize(rows * perRow);
        numbers.colour.resize(rows * perRow);
        numbers.startMs = startMs;
        numbers.stepMs = stepMs;
        numbers.interval = interval;
        numbers.offset.resize(rows);
    }
    quint32* const textCodes = asNumbers ? numbers.text.data() : nullptr;
    quint8* const colourCodes = asNumbers ? numbers.colour.data() : nullptr;
    qint32* const offsets = asNumbers ? numbers.offset.data() : nullptr;
    QList<tableListMultiStruct>* const list = exportRows && !asNumbers ? &exportRows->rows() : nullptr;
    tableListMultiStruct* const* nodes = nullptr;
    std::vector<tableListMultiStruct*> exportNodes;
    if (list) {
        if (list->size() > rows)
            list->erase(list->begin() + rows, list->end());
        list->reserve(rows);
        while (list->size() < rows)
            list->append(tableListMultiStruct());
        exportNodes.reserve(size_t(rows));
        for (tableListMultiStruct& node : *list)
            exportNodes.push_back(&node);
        nodes = exportNodes.data();
        // The first row carries the header of the whole table (that of this recording).
        if (rows > 0)
            list->first().titles = entry->titles;
    }
    HalfTexts texts[kHalves];
    ColourLists colours;
    QList<QColor> colourLists[5];
    if (list) {
        for (size_t k = 0; k < 5; ++k)
            colourLists[k] = colours.of(*palette[k]);
    }

    // The rows from from to to: their data lists' rows, and their export rows where those
    // are made. Each part reads the readings with texts of its own, so that two parts
    // run at once on two threads without counting references to one text.
    auto half = [&](int from, int to, HalfTexts& texts, std::vector<QString>& own) {
        QString scratch[4];
        LocalTime zone;
        // The cell of one channel, made in its row of the channel's list.
        auto made = [&](tableStruct* row, qint64 ms, qint32 offset, qint64 elapsed, Channel channel, int index,
                        double v, int* colour) {
            const CellText text = rules.cell(channel, index, v, &texts, &scratch[channel], colour);
            if (!row)
                return text;
            row->msecs = ms;
            row->offset = offset;
            row->elapsedSecs = elapsed;
            row->colour = *palette[*colour];
            row->flag = false;
            row->text = text.text();
            return text;
        };
        QStringList ownList;
        const QStringList noText{QString()};
        for (int i = from; i < to; ++i) {
            const qint64 ms = startMs + i * stepMs;
            const qint32 offset = zone.offset(ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000));
            const qint64 elapsed = i * interval;
            RowCells cells;
            cells.first = made(out1 ? out1 + i : nullptr, ms, offset, elapsed, Ch1, i, y1.at(i), &cells.firstColour);
            if (i < count2) {
                cells.second = made(out2 ? out2 + i : nullptr, ms, offset, elapsed, Ch2, i, y2.at(i), &cells.secondColour);
                cells.hasSecond = true;
            }
            if (i < countLight) {
                cells.light = made(outLight ? outLight + i : nullptr, ms, offset, elapsed, ChLight, i, yl.at(i), &cells.lightColour);
                cells.hasLight = true;
            }
            if (i < countExt) {
                cells.second = made(outExt ? outExt + i : nullptr, ms, offset, elapsed, ChExt, i, y2.at(i), &cells.secondColour);
                cells.hasSecond = true;
            }
            if (nodes)
                fillExportRow(*nodes[i], i, ms, offset, elapsed, zone, cells, columns, colourLists, noText, &ownList);
            if (textCodes) {
                offsets[i] = offset;
                quint32* const t = textCodes + qint64(i) * perRow;
                quint8* const c = colourCodes + qint64(i) * perRow;
                t[0] = codeOf(cells.first, texts, &own);
                c[0] = quint8(cells.firstColour);
                int w = 1;
                if (columns.second) {
                    const CellText* second = secondText(cells, columns);
                    t[w] = second ? codeOf(*second, texts, &own) : kNone;
                    c[w++] = quint8(secondColour(cells, columns));
                }
                if (columns.light) {
                    t[w] = cells.hasLight ? codeOf(cells.light, texts, &own) : kNone;
                    c[w] = 0;
                }
            }
        }
    };
    // The rows in two halves at once, each with texts of its own.
    const int halves = rows >= 2 * kLeastRows ? kHalves : 1;
    InParts::run(halves, 1, [&](int first, int last) {
        for (int p = first; p < last; ++p)
            half(int(qint64(rows) * p / halves), int(qint64(rows) * (p + 1) / halves), texts[p], ownTexts[p]);
    });
    if (asNumbers) {
        // The halves' texts made one list, each distinct text once; the cells then read
        // their places in it.
        QHash<QString, quint32> known;
        auto place = [&](const QString& text) {
            const auto at = known.constFind(text);
            if (at != known.cend())
                return at.value();
            const quint32 made = quint32(numbers.texts.size());
            known.insert(text, made);
            numbers.texts.append(text);
            return made;
        };
        const quint32 none = place(QString());
        for (int p = 0; p < halves; ++p) {
            std::vector<quint32> values, counts, own;
            for (int at = 0; at < texts[p].values.size(); ++at)
                values.push_back(place(texts[p].values.text(at)));
            for (int at = 0; at < texts[p].counts.size(); ++at)
                counts.push_back(place(texts[p].counts.text(at)));
            for (const QString& text : ownTexts[p])
                own.push_back(place(text));
            const qint64 end = qint64(rows) * (p + 1) / halves * perRow;
            for (qint64 k = qint64(rows) * p / halves * perRow; k < end; ++k) {
                const quint32 code = textCodes[k];
                const quint32 at = code & kPlace;
                switch (code & ~kPlace) {
                case kValues:
                    textCodes[k] = values[at];
                    break;
                case kCounts:
                    textCodes[k] = counts[at];
                    break;
                case kOwn:
                    textCodes[k] = own[at];
                    break;
                default:
                    textCodes[k] = none;
                    break;
                }
            }
        }
        // The palette's colours once each.
        quint8 colourAt[5];
        for (size_t k = 0; k < 5; ++k) {
            int at = numbers.colours.indexOf(*palette[k]);
            if (at < 0) {
                at = numbers.colours.size();
                numbers.colours.append(*palette[k]);
            }
            colourAt[k] = quint8(at);
        }
        for (quint8& c : numbers.colour)
            c = colourAt[c];
        exportRows->setNumbers(CompactRows::fromNumbers(std::move(numbers)), entry->titles);
    }
    return true;
}
