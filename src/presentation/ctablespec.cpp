// The configuration section: one row per configuration property of the selected
// recordings, read from their memory images.
#include "cmainapp.h"
#include "cpdf.h"
#include "ctable.h"
#include "cv7lcdmu.h"
#include "imagefields.h"
#include "loggerstruct.h"
#include "loggertype.h"
#include "recordedtrip.h"
#include "sectionimages.h"

#include <QTableWidget>
#include <functional>

namespace {
// Bits tested in the status word of a recording's image. The start and stop bits say whether the
// matching clock was set, the Fahrenheit bit selects the unit word shown, and the four highest say
// which channels were recorded.
constexpr quint32 kStartAtTime = 1u << 3;
constexpr quint32 kStopAtTime = 1u << 4;
constexpr quint32 kLoggerFahrenheit = 1u << 8;
constexpr quint32 kTemperature = 1u << 24;
constexpr quint32 kExternal = 1u << 25;
constexpr quint32 kHumidity = 1u << 26;
constexpr quint32 kLight = 1u << 27;

// Matches the end of the name, case included. rows() asks it of the first recording only and uses
// the answer for the durations of all the selected ones.
bool highTemperatureName(const QString& model)
{
    return model.endsWith(QLatin1String("HT")) || model.endsWith(QLatin1String("HR Peak T"));
}

// The high four bits hold the hours, bit 3 daylight time, bit 2 the minus sign and the low two
// bits the quarter hours. So 0x52 gives "GMT:+5:30 " and 0x5C gives "GMT:-5:00 Daylight ", both
// with the closing space.
QString timeZoneText(quint8 code)
{
    QString zone = QString::asprintf((code & 0x04) ? "-%d:%02d" : "+%d:%02d", code >> 4, (code & 0x03) * 15);
    if (code & 0x08)
        zone += QLatin1Char(' ') + CTable::tr("Daylight");
    return QStringLiteral("GMT:%1 ").arg(zone);
}

// v counts hundredths of a volt, and each logger type has its own scale for the percentage. A type
// not listed gives an empty text.
QString batteryText(int type, int v)
{
    switch (type) {
    case LoggerTypeV7Lcd:
    case LoggerTypeKPod:
        v = qMin(v, 300);
        // 300 is full and 0 is empty on this scale: 285 reads "2.85V -  95%".
        return QString::asprintf("%d.%02dV - %3d%%", v / 100, v % 100, v / 3);
    case LoggerTypeV7Mu: {
        v = qMin(v, 300);
        // The scale runs from 2.60 V to 3.00 V: 280 gives (28000 - 26000) / 40 = 50. Below 260 the
        // quotient would be negative, hence the floor at 0.
        const int percent = qMax(0, (v * 100 - 26000) / 40);
        return QString::asprintf("%d.%02dV - %3d%%", v / 100, v % 100, percent);
    }
    case LoggerTypeV7LcdMu:
        // The voltage is not capped for this type: above 3.00 V it is shown as read, and only the
        // percentage stops at 100.
        if (v >= 300)
            return QString::asprintf("%d.%02dV - 100%%", v / 100, v % 100);
        if (v < 230)
            return QString::asprintf("%d.%02dV -   0%%", v / 100, v % 100);
        // Only 230 to 299 get here, so the volt digit is always 2. The scale runs over these 0.70
        // V: 265 gives (26500 - 23000) / 70 = 50.
        return QString::asprintf("%d.%02dV - %3d%%", 2, v % 100, (v * 100 - 23000) / 70);
    default:
        return QString();
    }
}

// A duration as the reports write it, with the word for seconds in the interface language.
QString durationText(const CPdf& pdf, const QDateTime& duration)
{
    // Only a text ending in " sec" is reworded: those four characters are cut and the number goes
    // into the translated pattern. Other texts are returned as they came.
    const QString text = pdf.FormatDateTimeToString(duration);
    if (text.endsWith(QLatin1String(" sec")))
        return CTable::tr("%1 sec").arg(text.chopped(4));
    return text;
}

// Recorded words per record, as the recording duration counts them.
int wordsPerRecord(int type, const ImageFields& f, bool firstHighTemperatureName)
{
    const quint32 status = f.status();
    // The driver's rule, which counts the light word of each record.
    if (type == LoggerTypeV7LcdMu)
        return int(Cv7LcdMu::WordsPerRecord(status));
    // The first match wins, so a temperature or external channel counts one word even when
    // humidity or light is recorded too. For LoggerTypeV7Mu this is only a starting value, which
    // the tests below may replace or add to.
    int w = 0;
    if (status & (kTemperature | kExternal))
        w = 1;
    else if (status & kHumidity)
        w = 2;
    else if (status & kLight)
        w = 1;
    if (type != LoggerTypeV7Mu)
        return w;
    // For a high temperature name the two sensor bits alone decide, giving 0, 1 or 2 words. A 0
    // makes the recording duration empty.
    const bool sensor1 = f.u8(68) & 0x04;
    if (firstHighTemperatureName)
        return int(sensor1) + int(bool(f.u8(148) & 0x04));
    // From major version 6 on, the first sensor's bit sets the count to one and the second byte's
    // bit adds a word. Older versions keep the count taken from the status.
    if (f.u8(ImageFields::Major) >= 6) {
        if (sensor1)
            w = 1;
        if (f.u8(148) & 0x08)
            ++w;
    }
    return w;
}
}  // namespace

// The configuration rows of the selected recordings.
class CTable::SpecRows : public SectionImages
{
public:
    using Value = std::function<QString(const loggerStruct&, const ImageFields&)>;
    // A row of one value per recording; shown says whether the row is there at all.
    struct Row
    {
        // Kept untranslated, only marked for translation in the lists; add() looks up the
        // translation when the row is made.
        const char* caption;
        // Called only for recordings whose image is valid, so it need not check that itself.
        Value value;
        bool shown = true;
    };

    SpecRows(const CTable& table, const QList<int>* selected);
    QList<specStruct> rows();

    // Taken from the first recording and applied to the whole selection. Both are public because
    // FillSpec needs them after rows() to decide on joined cells.
    const bool ambient;
    const quint32 firstStatus;

private:
    // What a recording shows in its second column. Again means that the second channel is a
    // temperature as well, so the unit and range of the first are repeated there.
    enum Second { None, Hum, Light, Again };
    void add(const Row& row);
    void addAll(const std::initializer_list<Row>& list);
    // The unit and range rows: channel 1, then the second channel. A recording with
    // both humidity and light shows its humidity, as the header names it.
    void addChannelRows();
    void addChannelRow(QString label, const QString& humLabel, const QString& lightLabel,
                       const std::function<QString(const ImageFields&)>& first,
                       const std::function<QString(const ImageFields&, Second)>& second);
    Second secondOf(const ImageFields& f) const;
    QString rangeText(const ImageFields& f) const;
    QString clockText(const loggerStruct& rec, const ImageFields& f, int offset, quint32 bit) const;
    QString recordingDuration(const loggerStruct& rec, const ImageFields& f, bool firstHighName) const;

    const CTable& t;
    CPdf pdf;
    // True for the two types that can show a second channel. It also lets in the description and
    // the calibration rows.
    const bool multi;
    // rows() appends to this list and returns a copy, so a second call on the same object would
    // return the rows twice.
    QList<specStruct> out;
};

// The base class is set up first, and these initialisers rely on it: known guards each use of the
// first recording, which an unknown selection may not have.
CTable::SpecRows::SpecRows(const CTable& table, const QList<int>* selected)
    : SectionImages(table, selected),
      ambient(known && AmbientCase(*first)),
      firstStatus(known ? fields.first().status() : 0),
      t(table),
      pdf(table.mainApp),
      multi(type == LoggerTypeV7Mu || type == LoggerTypeV7LcdMu)
{
}

void CTable::SpecRows::add(const Row& row)
{
    if (!row.shown)
        return;
    specStruct r;
    r.label = CTable::tr(row.caption);
    // An invalid image still adds an empty text, so that value j belongs to recording j in each
    // row.
    for (int j = 0; j < fields.size(); ++j)
        r.firstValues << (fields[j].valid() ? row.value(*recs[j], fields[j]) : QString());
    out << r;
}

void CTable::SpecRows::addAll(const std::initializer_list<Row>& list)
{
    for (const Row& row : list)
        add(row);
}

// The order of the rows matters to FillSpec, which picks out the unit and range rows by index:
// with the description shown, seven rows come before them and they stand at 7 and 8. A row added
// or removed ahead of them has to be matched there.
QList<specStruct> CTable::SpecRows::rows()
{
    if (!known)
        return out;
    // The offsets come from the first recording's layout and are used to read all the selected
    // images.
    const ImageFields::Layout* lay = fields.first().layout();
    addAll({
        {QT_TRANSLATE_NOOP("CTable", "Device Name:"), [=](const loggerStruct&, const ImageFields& f) { return f.text(lay->name, 17); }},
        {QT_TRANSLATE_NOOP("CTable", "Serial Number:"), [=](const loggerStruct&, const ImageFields& f) { return f.text(lay->serial, 17); }},
        {QT_TRANSLATE_NOOP("CTable", "Time Zone:"), [=](const loggerStruct&, const ImageFields& f) { return timeZoneText(f.u8(lay->timeZone)); }},
        {QT_TRANSLATE_NOOP("CTable", "Firmware Version:"),
         [=](const loggerStruct&, const ImageFields& f) {
             // A logger without a letter keeps a 0 there: no character, not a NUL in the text.
             const quint8 letter = f.u8(lay->firmwareLetter);
             return QString::asprintf("%d.%02d", f.u8(ImageFields::Major), f.u8(ImageFields::Minor)) +
                    (letter ? QString(QChar(letter)) : QString());
         }},
        {QT_TRANSLATE_NOOP("CTable", "Description:"), [=](const loggerStruct&, const ImageFields& f) { return f.text(lay->description, 33); }, multi},
        {QT_TRANSLATE_NOOP("CTable", "Trip Number:"),
         [](const loggerStruct&, const ImageFields& f) { return QString::number(f.u16(ImageFields::TripNumber)); }},
        {QT_TRANSLATE_NOOP("CTable", "Trips Remaining:"),
         [](const loggerStruct&, const ImageFields& f) {
             const int max = f.u16(ImageFields::TripMax);
             // A maximum of 0xFFFF stands for no fixed number of trips. Otherwise the trips used
             // are taken off: a maximum of 50 at trip 12 leaves 38.
             return max == 0xFFFF ? CTable::tr("Multiple:") : QString::number(max - f.u16(ImageFields::TripNumber));
         }},
    });
    addChannelRows();
    const bool firstHighName = highTemperatureName(RecordedTrip::name(*first));
    addAll({
        {QT_TRANSLATE_NOOP("CTable", "Battery:"), [=](const loggerStruct&, const ImageFields& f) { return batteryText(type, f.u16(lay->battery)); }},
        {QT_TRANSLATE_NOOP("CTable", "Total Records:"),
         [](const loggerStruct& rec, const ImageFields& f) { return rec.nbWordPerRec ? QString::number(ReadingsOf(rec, f)) : QString(); }},
        {QT_TRANSLATE_NOOP("CTable", "Sampling Rate:"),
         [this](const loggerStruct& rec, const ImageFields& f) { return durationText(pdf, DurationOf(rec, int(f.interval()))); }},
        {QT_TRANSLATE_NOOP("CTable", "Start Delay:"),
         [this](const loggerStruct& rec, const ImageFields& f) {
             return durationText(pdf, DurationOf(rec, int(f.u32(ImageFields::StartDelay))));
         }},
        {QT_TRANSLATE_NOOP("CTable", "Start Time:"),
         [this](const loggerStruct& rec, const ImageFields& f) { return clockText(rec, f, ImageFields::RecordingStart, kStartAtTime); }},
        {QT_TRANSLATE_NOOP("CTable", "Stop Time:"),
         [this](const loggerStruct& rec, const ImageFields& f) { return clockText(rec, f, ImageFields::RecordingStop, kStopAtTime); }},
        {QT_TRANSLATE_NOOP("CTable", "Recording Duration:"),
         [=](const loggerStruct& rec, const ImageFields& f) { return recordingDuration(rec, f, firstHighName); }},
    });
    // The last recording decides whether the calibration row exists, its own bytes its value.
    const ImageFields& last = fields.last();
    // The two version bytes are weighed differently by type. For LoggerTypeV7Mu the major is the
    // high byte, so version 1.18 gives 0x112 and is the last to show the row. For the other type
    // the minor is the high byte: minor 23 with major 1 gives 0x1701, the lowest value that shows
    // it.
    const int b2 = fields.first().u8(ImageFields::Major);
    const int b3 = fields.first().u8(ImageFields::Minor);
    const bool adjusted = multi && (type == LoggerTypeV7Mu ? b2 * 256 + b3 <= 0x112 : b3 * 256 + b2 >= 0x1701);
    addAll({
        {QT_TRANSLATE_NOOP("CTable", "Calibration Due:"),
         [=](const loggerStruct&, const ImageFields& f) {
             // Stored as day, month and year since 2000: the bytes 5, 11, 24 give 05/11/2024.
             // Bytes that form no date, such as three zeros, make an invalid QDate, whose text is
             // empty.
             const QDate due(2000 + f.u8(lay->calDue + 2), f.u8(lay->calDue + 1), f.u8(lay->calDue));
             return due.toString(QStringLiteral("dd/MM/yyyy"));
         },
         multi && last.u8(lay->calDue + 2) != 0 && !(last.alarmWord(0) & 0x0020)},
        {QT_TRANSLATE_NOOP("CTable", "Adjusted Calibration:"),
         [](const loggerStruct&, const ImageFields& f) { return (f.alarmWord(0) & 0x8000) ? CTable::tr("Yes") : CTable::tr("No"); },
         adjusted},
    });
    return out;
}

// Humidity is tested before light, which settles what a recording with both shows. Light counts
// only for LoggerTypeV7LcdMu, and Again only for LoggerTypeV7Mu when the first recording is an
// ambient case.
CTable::SpecRows::Second CTable::SpecRows::secondOf(const ImageFields& f) const
{
    const quint32 status = f.status();
    if (!f.valid() || !multi)
        return None;
    if (status & kHumidity)
        return Hum;
    if (type == LoggerTypeV7LcdMu && (status & kLight))
        return Light;
    return (type == LoggerTypeV7Mu && ambient) ? Again : None;
}

QString CTable::SpecRows::rangeText(const ImageFields& f) const
{
    int low = f.i16(ImageFields::Channel1 + ImageFields::RangeLow);
    int high = f.i16(ImageFields::Channel1 + ImageFields::RangeHigh);
    // The limits are taken as Celsius and converted when the program is set to Fahrenheit; the
    // fraction is cut, so 37 becomes 98.6 and shows as 98. The unit text comes from unitTemp,
    // which has to agree with this setting.
    if (!t.Settings().modeCelsius) {
        low = int(low * 9.0 / 5.0 + 32.0);
        high = int(high * 9.0 / 5.0 + 32.0);
    }
    return CTable::tr("%1 to %2").arg(low).arg(QString::asprintf("+%d", high)) + t.unitTemp;
}

QString CTable::SpecRows::clockText(const loggerStruct& rec, const ImageFields& f, int offset, quint32 bit) const
{
    // Without its bit the clock is not read at all.
    if (!(f.status() & bit))
        return CTable::tr("Parameter not set");
    return ClockOf(rec, f.clock(offset)).toString(QStringLiteral("dd/MM/yy hh:mm"));
}

QString CTable::SpecRows::recordingDuration(const loggerStruct& rec, const ImageFields& f, bool firstHighName) const
{
    // The number of words recorded; a count of 0 gives an empty text for each type, even where the
    // seconds come from another field.
    const qint64 count = f.recordWords();
    qint64 seconds = 0;
    if (type == LoggerTypeV7Lcd) {
        seconds = count * f.interval();
    } else if (type == LoggerTypeKPod) {
        seconds = qint64(f.u32(20)) * f.interval();
    } else {
        const int w = wordsPerRecord(type, f, firstHighName);
        if (w == 0)
            return QString();
        // Readings stand one interval apart, so n of them span n - 1 intervals: 200 words at 2 per
        // record and 60 seconds make 99 * 60 = 5940 seconds, or 1 h 39 min. A count of 0 comes out
        // negative here and is dropped by the check below.
        seconds = (count / w - 1) * qint64(f.interval());
    }
    if (count == 0)
        return QString();
    // The year field of the date is printed as the days, in four digits, and mid(1) drops the
    // first of them: "0002d 03h..." becomes "002d 03h...".
    return DurationOf(rec, int(seconds)).toString(QStringLiteral("yyyy'd' hh'h'mm'm'ss's'")).mid(1);
}

void CTable::SpecRows::addChannelRows()
{
    // This is the unit set in the logger itself, read from each recording's own status. The range
    // row below follows the program's setting instead, so the two rows can name different units.
    const auto unitWord = [](const ImageFields& f) {
        return (f.status() & kLoggerFahrenheit) ? CTable::tr("Fahrenheit") : CTable::tr("Celsius");
    };
    addChannelRow(CTable::tr("Temp. Unit:"), CTable::tr("Hum. Unit:"), CTable::tr("Lux Unit:"), unitWord,
                  [&](const ImageFields& f, Second s) {
                      return s == Hum ? CTable::tr("%R.H.") : s == Light ? CTable::tr("Lux") : unitWord(f);
                  });
    const auto range = [this](const ImageFields& f) { return rangeText(f); };
    addChannelRow(CTable::tr("Temp. Range:"), CTable::tr("Hum. Range:"), CTable::tr("Light Range:"), range,
                  [this](const ImageFields& f, Second s) {
                      // There is no separate block to read in this case: the first channel's
                      // limits are repeated.
                      if (s == Again)
                          return rangeText(f);
                      // Humidity limits are in block 1 and light limits in block 2. They are shown
                      // as stored, without conversion.
                      const int block = f.block(s == Hum ? 1 : 2);
                      return CTable::tr("%1 to %2")
                                 .arg(f.i16(block + ImageFields::RangeLow))
                                 .arg(f.i16(block + ImageFields::RangeHigh)) +
                             (s == Hum ? CTable::tr("%R.H.") : CTable::tr("Lux"));
                  });
}

void CTable::SpecRows::addChannelRow(QString label, const QString& humLabel, const QString& lightLabel,
                                     const std::function<QString(const ImageFields&)>& first,
                                     const std::function<QString(const ImageFields&, Second)>& second)
{
    // The label names the second channel of the first recording only, although the others may have
    // a different one or none.
    const Second firstSecond = secondOf(fields.first());
    if (firstSecond == Hum)
        label += QStringLiteral(" / ") + humLabel;
    else if (firstSecond == Light)
        label += QStringLiteral(" / ") + lightLabel;
    specStruct row;
    row.label = label;
    bool any = false;
    for (const ImageFields& f : fields) {
        row.firstValues << (f.valid() ? first(f) : QString());
        const Second s = secondOf(f);
        // The callback never receives None, so it only has to tell the other three apart. The
        // empty text keeps the second values in step with the first.
        row.secondValues << (s == None ? QString() : second(f, s));
        any = any || s != None;
    }
    // With no second channel in the whole selection the list is left empty, as in the rows made by
    // add().
    if (!any)
        row.secondValues.clear();
    out << row;
}

// The section takes a title row, its value rows and a closing row, and the row after them is
// returned. With startRow 5 and 10 rows, the title is at 5, the values at 6 to 15, the closing at
// 16, and 17 is returned. Without a table only specRows is filled, and the same number is
// returned.
int CTable::FillSpec(QTableWidget* table, QList<int>* selected, int startRow)
{
    SectionStarts(table);
    specRows.clear();
    SpecRows source(*this, selected);
    specRows = source.rows();
    const int rows = specRows.size();
    if (!table)
        return startRow + rows + 2;
    const Fonts fonts = SectionFonts(table);
    SetSectionRows(table, startRow + rows + 2);
    WriteTitle(table, startRow, tr("Specification & Configuration"), TitleSpan(selected), fonts.title);
    // The selection is asked for its channels only when it is known. Otherwise the step of 1 also
    // rules out the joining below, which goes through selected.
    const int step = source.known ? ChannelsPerRecording(selected) : 1;
    WriteRows(table, startRow, specRows, step, fonts, source.type == LoggerTypeKPod);
    // One value for both channels stands over the recording's two columns, but for
    // the unit and range rows; the light channel alone is not joined.
    const bool join = step == 2 && ((source.firstStatus & kHumidity) || source.ambient);
    if (join) {
        for (int i = 0; i < rows; ++i) {
            // These are the unit and range rows, which hold a value of their own for each channel.
            if (i == 7 || i == 8)
                continue;
            for (int j = 0; j < selected->size(); ++j)
                table->setSpan(startRow + 1 + i, 3 + j * 2, 1, 2);
        }
    }
    WriteClosing(table, startRow + rows + 1, source.known ? ClosingSpan(selected) : 0);
    return startRow + rows + 2;
}
