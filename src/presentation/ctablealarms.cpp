// The alarm section: limit, delays and time out of limits of the four alarm
// levels, per recording and channel, as the loggers left them in their images.
#include "cmainapp.h"
#include "cpdf.h"
#include "ctable.h"
#include "imagefields.h"
#include "loggerstruct.h"
#include "loggertype.h"
#include "settingstruct.h"

#include <QTableWidget>

namespace {
// Bits of an image's status word. The constructor tests humidity first, so an image with both bits
// set shows humidity and not light.
constexpr quint32 kHumidity = 1u << 26;
constexpr quint32 kLight = 1u << 27;

// The order is that of a level's rows, and Kind is the second index of kLabels. Limit has to stay
// first, because addLevel() decides in that pass what the delay rows may show.
enum Kind { Limit, Consecutive, Total, OutOfSpec };

// The second channel a recording shows beside channel 1.
enum Second { NoSecond, Humidity, Ambient, LightChannel };

// Indexed by level m, then Kind. The level order is also that of the alarm word's bits, the
// thresholds, the delays and levelColours, so none of them can be reordered alone. The texts are
// only marked here; addLevel() translates them.
const char* const kLabels[4][4] = {
    {QT_TRANSLATE_NOOP("CTable", "Extra High Alarm:"), QT_TRANSLATE_NOOP("CTable", "Extra High Consecutive delay before alarm:"),
     QT_TRANSLATE_NOOP("CTable", "Extra High Total delay before alarm:"),
     QT_TRANSLATE_NOOP("CTable", "Extra High Out of Specification:")},
    {QT_TRANSLATE_NOOP("CTable", "High Alarm:"), QT_TRANSLATE_NOOP("CTable", "High Consecutive delay before alarm:"),
     QT_TRANSLATE_NOOP("CTable", "High Total delay before alarm:"),
     QT_TRANSLATE_NOOP("CTable", "High Out of Specification:")},
    {QT_TRANSLATE_NOOP("CTable", "Low Alarm:"), QT_TRANSLATE_NOOP("CTable", "Low Consecutive delay before alarm:"),
     QT_TRANSLATE_NOOP("CTable", "Low Total delay before alarm:"),
     QT_TRANSLATE_NOOP("CTable", "Low Out of Specification:")},
    {QT_TRANSLATE_NOOP("CTable", "Extra Low Alarm:"), QT_TRANSLATE_NOOP("CTable", "Extra Low Consecutive delay before alarm:"),
     QT_TRANSLATE_NOOP("CTable", "Extra Low Total delay before alarm:"),
     QT_TRANSLATE_NOOP("CTable", "Extra Low Out of Specification:")},
};
}  // namespace

// The alarm rows of the selected recordings, read as the first one's model lays out its
// image, and what the section draws over them: level colours and LED pictures.
class CTable::AlarmRows
{
public:
    AlarmRows(const CTable& table, const QList<int>* selected);
    // Sixteen rows, four per level from extra high down to extra low, or none for a type without a
    // layout.
    QList<specStruct> rows() const;
    // The out-of-limits cells in the colour of their level.
    void colourLevels(QTableWidget* table, int startRow, const QList<specStruct>& rows, int step) const;
    // LED pictures of the triggered levels in the title row.
    void drawPictures(QTableWidget* table, int startRow, const specStruct& codes, int step) const;

    // Declared before known and twoChannels, whose initialisers read it: members are initialised
    // in order of declaration.
    const int type;
    const bool known;

private:
    struct Rec
    {
        // Null where the table has no recording for the index. text() dereferences it, and
        // addLevel() calls text() only where f is valid.
        const loggerStruct* rec;
        ImageFields f;
        Second second;
    };
    // The four rows of level m.
    void addLevel(QList<specStruct>* out, int m, const QList<int> codes[3]) const;
    // The text of one recording, channel block and level; channel 0 is channel 1.
    QString text(const Rec& r, int channel, Second kindOfValue, int m, Kind kind) const;
    // Columns of a recording in the value rows.
    int columns(int step) const { return type == LoggerTypeKPod ? 2 : step; }

    const CTable& t;
    CPdf pdf;
    const bool twoChannels;
    const QString notSet;
    QList<Rec> recs;
};

CTable::AlarmRows::AlarmRows(const CTable& table, const QList<int>* selected)
    : type(table.FirstType(selected)),
      known(ImageFields::layoutOf(type) != nullptr),
      t(table),
      pdf(table.mainApp),
      twoChannels(type == LoggerTypeV7Mu || type == LoggerTypeV7LcdMu),
      notSet(CTable::tr("not set"))
{
    // With recs left empty, rows() gives an empty list.
    if (!known)
        return;
    for (int index : *selected) {
        const loggerStruct* rec = table.Recording(index);
        const ImageFields f = rec ? ImageFields(*rec, type) : ImageFields(loggerStruct(), type);
        Second second = NoSecond;
        if (f.valid() && twoChannels) {
            const quint32 status = f.status();
            if (status & kHumidity)
                second = Humidity;
            else if (type == LoggerTypeV7LcdMu && (status & kLight))
                second = LightChannel;
            else if (type == LoggerTypeV7Mu && AmbientCase(*rec))
                second = Ambient;
        }
        // Added even when the image is not valid, so that place j in recs is place j in the
        // selection and, from there, the recording's columns.
        recs << Rec{rec, f, second};
    }
}

QString CTable::AlarmRows::text(const Rec& r, int channel, Second kindOfValue, int m, Kind kind) const
{
    const ImageFields& f = r.f;
    const int block = f.block(channel);
    // The low four bits tell which levels are switched on, bits 8 to 11 which were triggered.
    // Level m = 2 (low) has 0x004 and 0x400.
    const quint16 word = f.u16(block + ImageFields::AlarmWord);
    // Handled before the test of the level's switch: the time out of limits depends on the
    // triggered bit alone. An empty text means not triggered, and colourLevels() leaves such cells
    // as they are.
    if (kind == OutOfSpec) {
        if (!(word & (0x100 << m)))
            return QString();
        return FormatDelay(f.i16(block + ImageFields::Counters + 2 * m), int(f.interval()));
    }
    if (!(word & (1 << m)))
        return notSet;
    if (kind == Limit) {
        // Each level takes two bytes, so m = 3 is read 6 bytes after the first threshold.
        const qint16 threshold = f.i16(block + ImageFields::Thresholds + 2 * m);
        if (kindOfValue == Humidity)
            return pdf.FormatHumToString(threshold) + t.unitHum;
        // Lux as recorded, the scale the Data tab's colours and the graph's lines use.
        if (kindOfValue == LightChannel)
            return pdf.FormatLightToString(threshold) + t.unitLight;
        return pdf.FormatTempToString(threshold) + t.unitTemp;
    }
    const int field = kind == Consecutive ? ImageFields::DelaysConsecutive : ImageFields::DelaysCumulative;
    // Delays are stored as a number of recording intervals: 10 at an interval of 300 seconds gives
    // 3000 seconds.
    const qint32 seconds = qint32(qint64(f.i16(block + field + 2 * m)) * f.interval());
    return pdf.FormatDateTimeToStringFull(DurationOf(*r.rec, seconds)).trimmed();
}

QList<specStruct> CTable::AlarmRows::rows() const
{
    QList<specStruct> out;
    if (!known)
        return out;
    // Alarm words of channel 1, of humidity or ambient, and of light, each list with one entry per
    // recording.
    QList<int> codes[3];
    for (const Rec& r : recs) {
        codes[0] << (r.f.valid() ? r.f.alarmWord(0) : 0);
        // One code per recording, 0 where it has no such channel, so that the
        // pictures stay under their own recording.
        codes[1] << ((r.second == Humidity || r.second == Ambient) ? r.f.alarmWord(1) : 0);
        codes[2] << (r.second == LightChannel ? r.f.alarmWord(2) : 0);
    }
    for (int m = 0; m < 4; ++m)
        addLevel(&out, m, codes);
    return out;
}

void CTable::AlarmRows::addLevel(QList<specStruct>* out, int m, const QList<int> codes[3]) const
{
    // Multi-use loggers show no delays of a channel where any recording has the level off.
    bool blank1 = false;
    bool blank2 = false;
    // The blank flags live across this loop: the Limit pass sets them over every recording, the
    // two delay passes read them. With High on in one multi-use recording and off in another, the
    // limits read a value and "not set", and both delay rows are empty for both recordings.
    for (int kind = Limit; kind <= OutOfSpec; ++kind) {
        specStruct row;
        row.label = CTable::tr(kLabels[m][kind]);
        row.firstCodes = codes[0];
        row.secondCodes = codes[1];
        row.thirdCodes = codes[2];
        // Marks the row for colourLevels(), which passes over rows whose level is 0.
        if (kind == OutOfSpec)
            row.level = quint8(1 << m);
        for (const Rec& r : recs) {
            QString t1, t2;
            if (r.f.valid()) {
                t1 = text(r, 0, NoSecond, m, Kind(kind));
                // Light has its block at 2, humidity and ambient share block 1.
                if (r.second != NoSecond)
                    t2 = text(r, r.second == LightChannel ? 2 : 1, r.second, m, Kind(kind));
                else if (kind != OutOfSpec)
                    t2 = notSet;
            }
            if (type == LoggerTypeV7Mu) {
                if (kind == Limit) {
                    blank1 = blank1 || t1 == notSet;
                    blank2 = blank2 || t2 == notSet;
                } else if (kind != OutOfSpec) {
                    if (t1 == notSet || blank1)
                        t1.clear();
                    if (t2 == notSet || blank2)
                        t2.clear();
                }
            }
            // Appended even when empty, to keep the values in step with the recordings.
            row.firstValues << t1;
            if (twoChannels)
                row.secondValues << t2;
        }
        *out << row;
    }
}

void CTable::AlarmRows::colourLevels(QTableWidget* table, int startRow, const QList<specStruct>& rows, int step) const
{
    const settingStruct& s = t.Settings();
    const QColor levelColours[4] = {s.alarmHHColor, s.alarmHColor, s.alarmLColor, s.alarmLLColor};
    const int k = columns(step);
    for (int i = 0; i < rows.size(); ++i) {
        if (!rows.at(i).level)
            continue;
        // Four rows per level in the order rows() made them: row 7, High Out of Specification,
        // gives 7 / 4 = 1, the high colour.
        const QColor& colour = levelColours[i / 4];
        for (int j = 0; j < recs.size(); ++j) {
            // A KPod recording spans two columns here, but its values stand in the first one
            // alone.
            for (int c = 0; c < (k == 2 && type != LoggerTypeKPod ? 2 : 1); ++c) {
                // The title takes startRow and values begin at column 3. With k = 2, the second
                // channel of the second recording is in column 3 + 1 * 2 + 1 = 6.
                QTableWidgetItem* item = table->item(startRow + 1 + i, 3 + j * k + c);
                if (!item || item->text().isEmpty())
                    continue;
                // Text colouring wins if both flags are set; with neither, the cell keeps its
                // look.
                if (s.dataStatus & DataColorText) {
                    item->setForeground(colour);
                    item->setBackground(QColor(Qt::white));
                } else if (s.dataStatus & DataColorBackground) {
                    item->setForeground(QColor(Qt::white));
                    item->setBackground(colour);
                }
            }
        }
    }
}

void CTable::AlarmRows::drawPictures(QTableWidget* table, int startRow, const specStruct& codes, int step) const
{
    const auto picture = [&](int code) {
        if (!t.mainApp)
            return QPixmap();
        // Drops the switch bits and keeps the triggered ones: 0x040F becomes 4. Codes that differ
        // only in their switches thus share one picture.
        const int bits = code >> 8;
        const auto kept = t.m_alarmPictures.constFind(bits);
        if (kept != t.m_alarmPictures.cend())
            return kept.value();
        QPixmap leds = t.mainApp->CreateAlarmPixmap(bits);
        if (!leds.isNull())
            leds = leds.scaled(75, 15, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // A null picture is kept too, so it is not asked for again.
        t.m_alarmPictures.insert(bits, leds);
        return leds;
    };
    const int k = columns(step);
    for (int j = 0; j < recs.size(); ++j) {
        if (!recs[j].f.valid() || recs[j].f.recordWords() == 0)
            continue;
        auto* item = new QTableWidgetItem;
        item->setData(Qt::DecorationRole, picture(codes.firstCodes.at(j)));
        // The table takes ownership of the item and deletes one that stood there before.
        table->setItem(startRow, 3 + j * k, item);
        // Tests step, not k: k is 2 for a KPod whatever the step.
        if (step == 2) {
            const int code = recs[j].second == LightChannel ? codes.thirdCodes.at(j) : codes.secondCodes.at(j);
            auto* second = new QTableWidgetItem;
            second->setData(Qt::DecorationRole, picture(code));
            table->setItem(startRow, 4 + j * k, second);
        }
    }
}

// Returns the row after the section: title, value rows and closing row, so startRow + 18 for the
// sixteen rows of a known type.
int CTable::FillAlarms(QTableWidget* table, QList<int>* selected, int startRow)
{
    SectionStarts(table);
    alarmStatRows.clear();
    const AlarmRows source(*this, selected);
    // Stored before the table is looked at, so a call without a table still leaves the rows in
    // alarmStatRows.
    alarmStatRows = source.rows();
    const int rows = alarmStatRows.size();
    if (!table)
        return startRow + rows + 2;
    // The value cells keep the font the table has from the other sections.
    const Fonts fonts = SectionFontsOf();
    SetRowHeight(table);
    SetSectionRows(table, startRow + rows + 2);
    WriteTitle(table, startRow, tr("Alarms (Time above / below Alarms)"), source.known ? 3 : 0, fonts.title);
    // Leaving here also keeps first() below from being called on an empty list.
    if (!source.known) {
        WriteClosing(table, startRow + 1, 0);
        return startRow + 2;
    }
    const int step = ChannelsPerRecording(selected);
    // Has to come before colourLevels(), which reads the cells' texts to find the triggered
    // levels.
    WriteRows(table, startRow, alarmStatRows, step, fonts, source.type == LoggerTypeKPod);
    source.colourLevels(table, startRow, alarmStatRows, step);
    // Any row would do, since addLevel() gives the same codes to each of them.
    source.drawPictures(table, startRow, alarmStatRows.first(), step);
    WriteClosing(table, startRow + rows + 1, ClosingSpan(selected));
    return startRow + rows + 2;
}
