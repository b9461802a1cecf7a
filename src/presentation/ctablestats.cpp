// The summary and statistics section: extremes, causes, status, durations and memory
// use of the selected recordings, read from their memory images and drivers.
#include "cfile.h"
#include "cmainapp.h"
#include "cpdf.h"
#include "ctable.h"
#include "loggerstate.h"
#include "imagefields.h"
#include "loggerstruct.h"

#include <QTableWidget>
#include <functional>

namespace {
constexpr quint32 kStopped = 1u << 6;
constexpr quint32 kHumidity = 1u << 26;
constexpr quint32 kLight = 1u << 27;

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
    if ((status & (3u << 16)) == (3u << 16))
        return CTable::tr("Low batt.");
    if (status & (1u << 16))
        return CTable::tr("Manual");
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

QString dayMonthYear(const ImageFields& f, int offset)
{
    return QString::asprintf("%02d/%02d/20%02d", f.u8(offset), f.u8(offset + 1), f.u8(offset + 2));
}
}  // namespace

int CTable::FillStatistics(QTableWidget* table, QList<int>* selected, int startRow)
{
    SectionStarts(table);
    CPdf pdf(mainApp);
    alarmStatRows.clear();
    const int type = FirstType(selected);
    const loggerStruct* first = type ? Recording(selected->first()) : nullptr;
    const bool known = ImageFields::layoutOf(type) != nullptr && first;
    const bool highTemperature = known && AmbientCase(*first);
    const bool wordsCounted = type == LoggerTypeV7Mu || type == LoggerTypeV7LcdMu;

    QList<const loggerStruct*> recs;
    QList<ImageFields> fields;
    if (known) {
        for (int index : *selected) {
            const loggerStruct* rec = Recording(index);
            recs << rec;
            fields << (rec ? ImageFields(*rec, type) : ImageFields(loggerStruct(), type));
        }
    }
    using Value = std::function<QString(const loggerStruct&, const ImageFields&)>;
    // Second values: one per recording, empty where it has none; the list stays
    // empty when no recording has one.
    using SecondValue = std::function<QString(const loggerStruct&, const ImageFields&, bool*)>;
    const auto add = [&](const QString& label, const Value& value, const SecondValue& second = {}) {
        specStruct row;
        row.label = label;
        bool any = false;
        for (int j = 0; j < fields.size(); ++j) {
            const bool valid = fields[j].valid();
            row.firstValues << (valid ? value(*recs[j], fields[j]) : QString());
            if (second) {
                bool has = false;
                row.secondValues << (valid ? second(*recs[j], fields[j], &has) : QString());
                any = any || has;
            }
        }
        if (!any)
            row.secondValues.clear();
        alarmStatRows << row;
    };
    const auto temp = [&](const ImageFields& f, int offset) { return pdf.FormatTempToString(f.i16(offset)) + unitTemp; };
    const auto hum = [&](const ImageFields& f, int offset) { return pdf.FormatHumToString(f.i16(offset)) + unitHum; };
    const auto light = [&](const ImageFields& f, int offset) { return pdf.FormatLightToString(f.i16(offset)) + unitLight; };
    const auto clock = [&](const loggerStruct& rec, const ImageFields& f, int offset) {
        return ClockOf(rec, f.clock(offset)).toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
    };
    // The second channel of rows 1 to 3 at a field offset of its block.
    const auto secondStat = [&](int field) -> SecondValue {
        return [&, field](const loggerStruct& rec, const ImageFields& f, bool* has) -> QString {
            const quint32 status = f.status();
            *has = true;
            if (type == LoggerTypeV7Mu) {
                const int at = f.block(1) + field;
                if (AmbientCase(rec))
                    return temp(f, at);
                if ((status & kHumidity) || highTemperature)
                    return hum(f, at);
            } else if (type == LoggerTypeV7LcdMu) {
                // With both humidity and light the humidity is shown, as the header names it.
                if (status & kHumidity)
                    return hum(f, f.block(1) + field);
                if (status & kLight)
                    return light(f, f.block(2) + field);
            }
            *has = false;
            return QString();
        };
    };
    const int c1 = ImageFields::Channel1;
    // Figures of the samples: none for a recording without any, whose image still
    // holds those of an earlier recording or of the configuration.
    const auto sampled = [&](const Value& value) -> Value {
        return [this, value](const loggerStruct& rec, const ImageFields& f) {
            return ReadingsOf(rec, f) ? value(rec, f) : QString();
        };
    };
    const auto sampledSecond = [&](const SecondValue& value) -> SecondValue {
        if (!value)
            return value;
        return [this, value](const loggerStruct& rec, const ImageFields& f, bool* has) {
            const QString text = value(rec, f, has);
            return ReadingsOf(rec, f) ? text : QString();
        };
    };
    const auto channel1 = [&](int field) -> Value {
        return [&, field](const loggerStruct&, const ImageFields& f) { return temp(f, c1 + field); };
    };

    if (known) {
        add(tr("Maximum Temperature:"), sampled(channel1(ImageFields::Maximum)), sampledSecond(secondStat(ImageFields::Maximum)));
        add(tr("Minimum Temperature:"), sampled(channel1(ImageFields::Minimum)), sampledSecond(secondStat(ImageFields::Minimum)));
        add(tr("Average Temperature:"), sampled(channel1(ImageFields::Average)), sampledSecond(secondStat(ImageFields::Average)));
        SecondValue mktSecond;
        if (type == LoggerTypeV7Mu && highTemperature) {
            mktSecond = [&](const loggerStruct&, const ImageFields& f, bool* has) {
                *has = true;
                return temp(f, f.block(1) + ImageFields::Mkt);
            };
        }
        add(tr("Mean Kinetic Temperature:"), sampled(channel1(ImageFields::Mkt)), sampledSecond(mktSecond));
        add(tr("Active Bookmarks:"), [&](const loggerStruct&, const ImageFields& f) {
            return QString::number(f.u8(f.layout()->bookmarkCount));
        });
        add(tr("Started by:"), [&](const loggerStruct&, const ImageFields& f) { return startCause(f.status()); });
        add(tr("Stopped by:"), [&](const loggerStruct&, const ImageFields& f) { return stopCause(f.status()); });
        add(tr("Status:"), [&](const loggerStruct&, const ImageFields& f) { return statusText(f.status()); });

        // Records, and for the models counting words the whole records.
        const auto records = [&](const loggerStruct& rec, const ImageFields& f, int* w) {
            const int n = f.recordWords();
            *w = wordsCounted ? int(rec.nbWordPerRec) : 1;
            return *w ? n / *w : 0;
        };
        add(tr("Trip Duration:"), [&](const loggerStruct& rec, const ImageFields& f) {
            const qint64 n = f.recordWords();
            int w = 0;
            const int r = records(rec, f, &w);
            if (n == 0 || w == 0)
                return QString();
            return FormatDuration(int((wordsCounted ? r - 1 : n) * qint64(f.interval())));
        });
        add(tr("Time within Specifications:"), [&](const loggerStruct& rec, const ImageFields& f) {
            const int n = f.recordWords();
            if (n == 0)
                return QString();
            const int h = f.i16(c1 + ImageFields::Counters + 2);
            const int l = f.i16(c1 + ImageFields::Counters + 4);
            int w = 0;
            const int r = records(rec, f, &w);
            const int v = wordsCounted ? (w ? r - h - l - 1 : 0) : n - h - l;
            return FormatDelay(qMax(v, 0), int(f.interval()));
        });
        add(tr("Started Time:"), [&](const loggerStruct& rec, const ImageFields& f) {
            return f.recordWords() ? clock(rec, f, ImageFields::RecordingStart) : QString();
        });
        add(tr("Stopped Time:"), [&](const loggerStruct& rec, const ImageFields& f) {
            const bool shown = f.recordWords() && (type == LoggerTypeKPod || (f.status() & kStopped));
            return shown ? clock(rec, f, ImageFields::RecordingStop) : QString();
        });
        add(tr("Memory Used:"), [&](const loggerStruct&, const ImageFields& f) {
            const int n = f.recordWords();
            const int capacity = f.u16(ImageFields::CapacityWords);
            return QString::asprintf("%d%% %d/%d", capacity ? n * 100 / capacity : 0, n, capacity);
        });
        // A download time the recording does not hold stays empty: the current time
        // would claim a download that never happened.
        add(tr("Downloaded at:"), [&](const loggerStruct& rec, const ImageFields&) {
            const QDateTime at = DownloadTimeOf(rec);
            const bool shown = at.isValid() && at.date().year() >= 2001 && at.date().year() <= 2049;
            return shown ? at.toString(QStringLiteral("dd/MM/yy hh:mm:ss")) : QString();
        });
        if (wordsCounted) {
            add(tr("F0:"), sampled([&](const loggerStruct& rec, const ImageFields&) {
                return QString::asprintf("+%7.4f", F0Of(rec) / 60.0)
                           .replace(QLatin1String("+-"), QLatin1String("-"))
                           .remove(QLatin1Char(' ')) +
                       QStringLiteral(" min");
            }));
        }
        if (type == LoggerTypeKPod) {
            add(tr("Sensor Serial:"), [&](const loggerStruct&, const ImageFields& f) {
                return QString::asprintf("%08X%08X", f.u32(128), f.u32(132));
            });
            add(tr("Calibration Date:"), [&](const loggerStruct&, const ImageFields& f) { return dayMonthYear(f, 121); });
            add(tr("Calibration Due:"), [&](const loggerStruct&, const ImageFields& f) { return dayMonthYear(f, 124); });
            add(tr("Odometer:"), [&](const loggerStruct&, const ImageFields& f) { return FormatDelay(int(f.u32(592)), 60); });
        }
    }

    const int rows = alarmStatRows.size();
    if (!table)
        return known ? startRow + rows + 1 : startRow + 1;
    const Fonts fonts = SectionFonts(table);
    SetSectionRows(table, startRow + rows + 2);
    WriteTitle(table, startRow, tr("Summary / Statistics"), known ? TitleSpan(selected) : 0, fonts.title);
    if (!known)
        return startRow + 1;
    const int step = ChannelsPerRecording(selected);
    WriteRows(table, startRow, alarmStatRows, step, fonts, type == LoggerTypeKPod);
    // From "Active Bookmarks:" on one value stands for both channels of a recording.
    const quint32 status = fields.first().status();
    const bool join = (type == LoggerTypeV7Mu && (status & kHumidity) && !highTemperature) ||
                      (type == LoggerTypeV7LcdMu && (status & (kHumidity | kLight)));
    if (join) {
        for (int i = 4; i < rows; ++i) {
            for (int j = 0; j < selected->size(); ++j)
                table->setSpan(startRow + 1 + i, 3 + j * 2, 1, 2);
        }
    }
    return startRow + rows + 1;
}
