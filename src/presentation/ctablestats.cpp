// The summary and statistics section: extremes, causes, status, durations and memory
// use of the selected recordings, read from their memory images and drivers.
#include "cmainapp.h"
#include "cpdf.h"
#include "ctable.h"
#include "loggerstate.h"
#include "imagefields.h"
#include "loggerstruct.h"
#include "loggertype.h"
#include "sectionimages.h"

#include <QTableWidget>
#include <functional>

namespace {
// Only stoppedTime tests this bit: a model other than LoggerTypeKPod shows a stop time just when
// it is set.
constexpr quint32 kStopped = 1u << 6;
// This bit and the next pick the second channel. secondStat reads them for each recording,
// FillStatistics from the first recording's status alone.
constexpr quint32 kHumidity = 1u << 26;
constexpr quint32 kLight = 1u << 27;

// The first set bit in this order wins: a status of 0x600000, with bits 21 and 22 set, reads
// "Manual". With none of the three set the text is empty.
QString startCause(quint32 status)
{
    if (status & (1u << 21))
        return CTable::tr("Manual");
    if (status & (1u << 22))
        return CTable::tr("Start timer");
    if (status & (1u << 23))
        return CTable::tr("Temperature");
    return QString();
}

QString stopCause(quint32 status)
{
    // Bits 16 and 17 together have a meaning of their own, so the pair is tested before either bit
    // alone: 0x30000 gives "Low batt.", 0x10000 "Manual" and 0x20000 "#Records reached". After the
    // single test of bit 16 this text could never appear.
    if ((status & (3u << 16)) == (3u << 16))
        return CTable::tr("Low batt.");
    if (status & (1u << 16))
        return CTable::tr("Manual");
    // Asked before bit 17, so 0xA0000, with bits 17 and 19 set, reads as a full memory and not as
    // a reached record count.
    if (status & (1u << 19))
        return CTable::tr("Memory full");
    if (status & (1u << 17))
        return CTable::tr("#Records reached");
    if (status & (1u << 20))
        return CTable::tr("Reset");
    if (status & (1u << 18))
        return CTable::tr("Stop  timer");
    return QString();
}

// A status word with none of the four bits shows an empty text, so that every
// recording keeps its own column.
QString statusText(quint32 status)
{
    switch (loggerState(status)) {
    case LoggerState::Ready: return CTable::tr("Ready");
    case LoggerState::StartDelay: return CTable::tr("In start delay");
    case LoggerState::Recording: return CTable::tr("Recording");
    case LoggerState::Stopped: return CTable::tr("Stopped");
    case LoggerState::None: break;
    }
    return QString();
}

// Day, month and year within the century lie in three successive bytes: 5, 3 and 24 print as
// 05/03/2024.
QString dayMonthYear(const ImageFields& f, int offset)
{
    return QString::asprintf("%02d/%02d/20%02d", f.u8(offset), f.u8(offset + 1), f.u8(offset + 2));
}
}  // namespace

// The summary and statistics rows of the selected recordings.
class CTable::StatRows : public SectionImages
{
public:
    using Value = std::function<QString(const loggerStruct&, const ImageFields&)>;
    // Second values: one per recording, empty where it has none; the list stays
    // empty when no recording has one.
    using SecondValue = std::function<QString(const loggerStruct&, const ImageFields&, bool*)>;
    // A row of one value per recording, and a second one where the row has a second
    // channel; shown says whether the row is there at all.
    struct Row
    {
        // Kept untranslated; row() translates it each time the rows are built.
        const char* caption;
        Value value;
        // An empty function means the row has no second channel; row() tests for that before
        // calling it.
        SecondValue second = {};
        bool shown = true;
    };

    StatRows(const CTable& table, const QList<int>* selected);
    QList<specStruct> rows() const;
    // Needs at least one recording; FillStatistics asks only once known has proved true.
    quint32 firstStatus() const { return fields.first().status(); }

    // Decided by the first recording for the whole section, whereas secondStat also puts the
    // AmbientCase question to each recording.
    const bool highTemperature;

private:
    specStruct row(const Row& r) const;
    // Figures of the samples: none for a recording without any, whose image still
    // holds those of an earlier recording or of the configuration.
    static Value sampled(const Value& value);
    static SecondValue sampledSecond(const SecondValue& value);
    Value channel1(int field) const;
    // The second channel of the extremes and average at a field offset of its block.
    SecondValue secondStat(int field) const;
    SecondValue mktSecond() const;
    QString temp(const ImageFields& f, int offset) const { return pdf.FormatTempToString(f.i16(offset)) + t.unitTemp; }
    QString hum(const ImageFields& f, int offset) const { return pdf.FormatHumToString(f.i16(offset)) + t.unitHum; }
    QString light(const ImageFields& f, int offset) const { return pdf.FormatLightToString(f.i16(offset)) + t.unitLight; }
    static QString clock(const loggerStruct& rec, const ImageFields& f, int offset);
    // Records, and for the models counting words the whole records.
    int records(const loggerStruct& rec, const ImageFields& f, int* w) const;
    QString tripDuration(const loggerStruct& rec, const ImageFields& f) const;
    QString timeWithinSpecifications(const loggerStruct& rec, const ImageFields& f) const;
    QString stoppedTime(const loggerStruct& rec, const ImageFields& f) const;
    static QString downloadedAt(const loggerStruct& rec);
    static QString f0(const loggerStruct& rec);

    const CTable& t;
    CPdf pdf;
    const bool wordsCounted;
};

// The base class is built first, so known, first and type are ready for the members set here.
// Testing known before following first keeps the pointer untouched when the section has no known
// recording.
CTable::StatRows::StatRows(const CTable& table, const QList<int>* selected)
    : SectionImages(table, selected),
      highTemperature(known && AmbientCase(*first)),
      t(table),
      pdf(table.mainApp),
      wordsCounted(type == LoggerTypeV7Mu || type == LoggerTypeV7LcdMu)
{
}

QList<specStruct> CTable::StatRows::rows() const
{
    QList<specStruct> out;
    if (!known)
        return out;
    using F = ImageFields;
    // The order matters: only the first four rows have a second channel, and FillStatistics joins
    // cells from index 4 on, so a row added above "Active Bookmarks:" needs that index changed
    // too. Rows tied to a model stand last, so leaving them out moves none of the others.
    const Row all[] = {
        {QT_TRANSLATE_NOOP("CTable", "Maximum Temperature:"), sampled(channel1(F::Maximum)), sampledSecond(secondStat(F::Maximum))},
        {QT_TRANSLATE_NOOP("CTable", "Minimum Temperature:"), sampled(channel1(F::Minimum)), sampledSecond(secondStat(F::Minimum))},
        {QT_TRANSLATE_NOOP("CTable", "Average Temperature:"), sampled(channel1(F::Average)), sampledSecond(secondStat(F::Average))},
        {QT_TRANSLATE_NOOP("CTable", "Mean Kinetic Temperature:"), sampled(channel1(F::Mkt)), sampledSecond(mktSecond())},
        {QT_TRANSLATE_NOOP("CTable", "Active Bookmarks:"),
         [](const loggerStruct&, const F& f) { return QString::number(f.u8(f.layout()->bookmarkCount)); }},
        {QT_TRANSLATE_NOOP("CTable", "Started by:"), [](const loggerStruct&, const F& f) { return startCause(f.status()); }},
        {QT_TRANSLATE_NOOP("CTable", "Stopped by:"), [](const loggerStruct&, const F& f) { return stopCause(f.status()); }},
        {QT_TRANSLATE_NOOP("CTable", "Status:"), [](const loggerStruct&, const F& f) { return statusText(f.status()); }},
        {QT_TRANSLATE_NOOP("CTable", "Trip Duration:"),
         [this](const loggerStruct& rec, const F& f) { return tripDuration(rec, f); }},
        {QT_TRANSLATE_NOOP("CTable", "Time within Specifications:"),
         [this](const loggerStruct& rec, const F& f) { return timeWithinSpecifications(rec, f); }},
        {QT_TRANSLATE_NOOP("CTable", "Started Time:"),
         [](const loggerStruct& rec, const F& f) { return f.recordWords() ? clock(rec, f, F::RecordingStart) : QString(); }},
        {QT_TRANSLATE_NOOP("CTable", "Stopped Time:"), [this](const loggerStruct& rec, const F& f) { return stoppedTime(rec, f); }},
        {QT_TRANSLATE_NOOP("CTable", "Memory Used:"),
         [](const loggerStruct&, const F& f) {
             const int n = f.recordWords();
             const int capacity = f.u16(F::CapacityWords);
             // The percentage is cut, not rounded: 5000 of 16000 words gives "31% 5000/16000". A
             // capacity of 0 shows 0% instead of dividing by it.
             return QString::asprintf("%d%% %d/%d", capacity ? n * 100 / capacity : 0, n, capacity);
         }},
        {QT_TRANSLATE_NOOP("CTable", "Downloaded at:"), [](const loggerStruct& rec, const F&) { return downloadedAt(rec); }},
        {QT_TRANSLATE_NOOP("CTable", "F0:"), sampled([](const loggerStruct& rec, const F&) { return f0(rec); }), {}, wordsCounted},
        {QT_TRANSLATE_NOOP("CTable", "Sensor Serial:"),
         [](const loggerStruct&, const F& f) { return QString::asprintf("%08X%08X", f.u32(128), f.u32(132)); }, {},
         type == LoggerTypeKPod},
        {QT_TRANSLATE_NOOP("CTable", "Calibration Date:"), [](const loggerStruct&, const F& f) { return dayMonthYear(f, 121); },
         {}, type == LoggerTypeKPod},
        {QT_TRANSLATE_NOOP("CTable", "Calibration Due:"), [](const loggerStruct&, const F& f) { return dayMonthYear(f, 124); },
         {}, type == LoggerTypeKPod},
        {QT_TRANSLATE_NOOP("CTable", "Odometer:"), [](const loggerStruct&, const F& f) { return FormatDelay(int(f.u32(592)), 60); },
         {}, type == LoggerTypeKPod},
    };
    for (const Row& r : all) {
        if (r.shown)
            out << row(r);
    }
    return out;
}

// Each recording adds one entry to firstValues, an empty one when its image is not valid, so that
// position j in the list stays recording j. The value functions are never called on an invalid
// image.
specStruct CTable::StatRows::row(const Row& r) const
{
    specStruct out;
    out.label = CTable::tr(r.caption);
    bool any = false;
    for (int j = 0; j < fields.size(); ++j) {
        const bool valid = fields[j].valid();
        out.firstValues << (valid ? r.value(*recs[j], fields[j]) : QString());
        if (r.second) {
            bool has = false;
            out.secondValues << (valid ? r.second(*recs[j], fields[j], &has) : QString());
            any = any || has;
        }
    }
    // Goes by what the functions reported through has, not by the texts. With three recordings of
    // which only the second has a second channel, the list keeps three entries, two of them empty;
    // with none it is cleared.
    if (!any)
        out.secondValues.clear();
    return out;
}

CTable::StatRows::Value CTable::StatRows::sampled(const Value& value)
{
    return [value](const loggerStruct& rec, const ImageFields& f) { return ReadingsOf(rec, f) ? value(rec, f) : QString(); };
}

CTable::StatRows::SecondValue CTable::StatRows::sampledSecond(const SecondValue& value)
{
    // An empty function is handed on as it is. Wrapped in the lambda below it would look callable
    // to row(), and calling it would throw.
    if (!value)
        return value;
    return [value](const loggerStruct& rec, const ImageFields& f, bool* has) {
        // Called even for a recording without samples, because it also sets has: the channel then
        // still counts as present and only its text stays empty.
        const QString text = value(rec, f, has);
        return ReadingsOf(rec, f) ? text : QString();
    };
}

CTable::StatRows::Value CTable::StatRows::channel1(int field) const
{
    // The function keeps this, so it may be called only while the StatRows object lives; rows()
    // uses up its functions before it returns.
    return [this, field](const loggerStruct&, const ImageFields& f) { return temp(f, ImageFields::Channel1 + field); };
}

CTable::StatRows::SecondValue CTable::StatRows::secondStat(int field) const
{
    return [this, field](const loggerStruct& rec, const ImageFields& f, bool* has) -> QString {
        const quint32 status = f.status();
        *has = true;
        if (type == LoggerTypeV7Mu) {
            const int at = f.block(1) + field;
            // Asked before the humidity bit, so an ambient recording shows a temperature here even
            // when that bit is set.
            if (AmbientCase(rec))
                return temp(f, at);
            if ((status & kHumidity) || highTemperature)
                return hum(f, at);
        } else if (type == LoggerTypeV7LcdMu) {
            // With both humidity and light the humidity is shown, as the header names it.
            if (status & kHumidity)
                return hum(f, f.block(1) + field);
            // Light has its own block, 2, while humidity is read from block 1.
            if (status & kLight)
                return light(f, f.block(2) + field);
        }
        *has = false;
        return QString();
    };
}

CTable::StatRows::SecondValue CTable::StatRows::mktSecond() const
{
    // Settled once for the section: for other models, or without highTemperature, the empty
    // function leaves the row with no second values at all.
    if (type != LoggerTypeV7Mu || !highTemperature)
        return {};
    return [this](const loggerStruct&, const ImageFields& f, bool* has) {
        *has = true;
        return temp(f, f.block(1) + ImageFields::Mkt);
    };
}

QString CTable::StatRows::clock(const loggerStruct& rec, const ImageFields& f, int offset)
{
    return ClockOf(rec, f.clock(offset)).toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
}

int CTable::StatRows::records(const loggerStruct& rec, const ImageFields& f, int* w) const
{
    const int n = f.recordWords();
    *w = wordsCounted ? int(rec.nbWordPerRec) : 1;
    // An incomplete last record is dropped: 1001 words at 2 per record make 500. A word count of 0
    // gives 0 records, and callers look at w to tell this from an empty recording.
    return *w ? n / *w : 0;
}

QString CTable::StatRows::tripDuration(const loggerStruct& rec, const ImageFields& f) const
{
    // Held in 64 bits so that the product with the interval is formed in full before it is
    // narrowed to int. Ten samples span nine intervals, so at an interval of 600 the result is
    // 5400.
    const qint64 n = f.recordWords();
    int w = 0;
    const int r = records(rec, f, &w);
    if (n == 0 || w == 0)
        return QString();
    // From the first sample to the last, as the reports print it.
    return FormatDuration(int(((wordsCounted ? r : n) - 1) * qint64(f.interval())));
}

QString CTable::StatRows::timeWithinSpecifications(const loggerStruct& rec, const ImageFields& f) const
{
    const int n = f.recordWords();
    if (n == 0)
        return QString();
    const int h = f.i16(ImageFields::Channel1 + ImageFields::Counters + 2);
    const int l = f.i16(ImageFields::Channel1 + ImageFields::Counters + 4);
    int w = 0;
    const int r = records(rec, f, &w);
    // Both counters and one more come off the record count, as n samples span n - 1 intervals: 100
    // records with counters 5 and 10 leave 84.
    const int v = wordsCounted ? (w ? r - h - l - 1 : 0) : n - h - l - 1;
    // A single record that is also counted as outside would give -1, so the result is held at 0.
    return FormatDelay(qMax(v, 0), int(f.interval()));
}

QString CTable::StatRows::stoppedTime(const loggerStruct& rec, const ImageFields& f) const
{
    // LoggerTypeKPod needs records only; the other models need the stopped bit as well.
    const bool shown = f.recordWords() && (type == LoggerTypeKPod || (f.status() & kStopped));
    return shown ? clock(rec, f, ImageFields::RecordingStop) : QString();
}

// A download time the recording does not hold stays empty: the current time would
// claim a download that never happened.
QString CTable::StatRows::downloadedAt(const loggerStruct& rec)
{
    const QDateTime at = DownloadTimeOf(rec);
    // Both end years count as valid; a time in 2000 or 2050 leaves the cell empty.
    const bool shown = at.isValid() && at.date().year() >= 2001 && at.date().year() <= 2049;
    return shown ? at.toString(QStringLiteral("dd/MM/yy hh:mm:ss")) : QString();
}

QString CTable::StatRows::f0(const loggerStruct& rec)
{
    // The value is divided by 60, so 90 gives "+1.5000 min". Padding to width 7 puts a space after
    // the plus, which is removed; the shortest negative number fills the width, so "+-" always
    // stands together and becomes "-". The unit is added last to keep its own space.
    return QString::asprintf("+%7.4f", F0Of(rec) / 60.0).replace(QLatin1String("+-"), QLatin1String("-")).remove(QLatin1Char(' ')) +
           QStringLiteral(" min");
}

// Writes the title at startRow and the rows below it, and returns the row after them: 15 rows from
// startRow 10 return 26. With a null table nothing is written, but alarmStatRows is still rebuilt
// and the same number returned, so a caller can work out the layout beforehand.
int CTable::FillStatistics(QTableWidget* table, QList<int>* selected, int startRow)
{
    SectionStarts(table);
    alarmStatRows.clear();
    const StatRows source(*this, selected);
    alarmStatRows = source.rows();
    const int rows = alarmStatRows.size();
    if (!table)
        return source.known ? startRow + rows + 1 : startRow + 1;
    const Fonts fonts = SectionFonts(table);
    SetSectionRows(table, startRow + rows + 2);
    WriteTitle(table, startRow, tr("Summary / Statistics"), source.known ? TitleSpan(selected) : 0, fonts.title);
    if (!source.known)
        return startRow + 1;
    const int step = ChannelsPerRecording(selected);
    WriteRows(table, startRow, alarmStatRows, step, fonts, source.type == LoggerTypeKPod);
    // From "Active Bookmarks:" on one value stands for both channels of a recording.
    const quint32 status = source.firstStatus();
    const int type = source.type;
    // The first recording's status decides for all the selected ones.
    const bool join = (type == LoggerTypeV7Mu && (status & kHumidity) && !source.highTemperature) ||
                      (type == LoggerTypeV7LcdMu && (status & (kHumidity | kLight)));
    if (join) {
        for (int i = 4; i < rows; ++i) {
            // Recordings start at column 3 and take two columns each, so the second one covers 5
            // and 6. The added 1 steps over the title row.
            for (int j = 0; j < selected->size(); ++j)
                table->setSpan(startRow + 1 + i, 3 + j * 2, 1, 2);
        }
    }
    return startRow + rows + 1;
}
