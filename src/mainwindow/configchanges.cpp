/*
 * Compares two images of one logger's configuration, field by field, and returns a phrase for each
 * difference found, in a fixed order. The model decides where the texts, the password, the second
 * status word and the humidity channel lie; the other fields have one offset for all models. The
 * integer readers check no bounds, so each read is preceded by a check against both images, and a
 * field that the model lacks or that runs past either image is passed over. Status and alarm words
 * are compared under a mask, so other bits changing in the same word are not reported.
 */
#include "configchanges.h"

#include "configimage.h"
#include "cuseradmin.h"
#include "loggertype.h"

#include <QtEndian>

namespace {
// Start and stop bits of the status word: the start mode and how the trip ends.
constexpr quint32 kStartStopBits = (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4) | (1u << 10) | (1u << 11) |
                                   (1u << 28) | (1u << 29);
constexpr quint32 kStopAtTime = 1u << 4;
// A measuring channel: its graph range, alarm thresholds, delays and enabled alarms.
constexpr int kRangeAt = 2, kThresholdsAt = 14, kDelaysAt = 22, kAlarmAt = 46;

bool inside(const QByteArray& bytes, int offset, int size) { return offset >= 0 && offset + size <= bytes.size(); }

// Takes the bytes up to the first NUL, or the whole field when it has none, so a completely filled
// field is still read within its size.
QString text(const QByteArray& bytes, int offset, int size)
{
    const QByteArray field = bytes.mid(offset, size);
    const int nul = field.indexOf('\0');
    return QLatin1Char('"') + CUserAdmin::AuditSafe(QString::fromLatin1(nul < 0 ? field : field.left(nul))) +
           QLatin1Char('"');
}

// The caller must have checked that four bytes lie at offset. The images are little-endian
// whatever the host is, and the address needs no alignment.
quint32 u32(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData()) + offset);
}
quint16 u16(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(bytes.constData()) + offset);
}

// The second measuring channel of the models that have one.
int humidityAt(int loggerType)
{
    // The -1 of a model without this channel makes the channel loop in between() skip it.
    switch (loggerType) {
    case LoggerTypeV7Mu: return 152;
    case LoggerTypeV7LcdMu: return 516;
    default: return -1;
    }
}
}  // namespace

QStringList ConfigChanges::between(int loggerType, const QByteArray& before, const QByteArray& after)
{
    QStringList said;
    // An offset of -1 gives false here, so the callers can pass table entries without testing them
    // first.
    auto differs = [&](int offset, int size) {
        return offset >= 0 && inside(before, offset, size) && inside(after, offset, size) &&
               before.mid(offset, size) != after.mid(offset, size);
    };
    auto textField = [&](const char* label, int offset, int size) {
        if (differs(offset, size))
            said << QString::fromLatin1(label) + QStringLiteral(": ") + text(before, offset, size) +
                        QStringLiteral(" --> ") + text(after, offset, size);
    };
    auto number = [&](const char* label, int offset, int size, const char* unit = "") {
        if (!differs(offset, size))
            return;
        // Any size other than 4 is read as 16 bits, so only 2 and 4 may be passed. An interval
        // going from 60 to 300 gives "sampling interval: 60 s --> 300 s".
        const quint32 a = size == 4 ? u32(before, offset) : u16(before, offset);
        const quint32 b = size == 4 ? u32(after, offset) : u16(after, offset);
        said << QString::fromLatin1(label) + QStringLiteral(": ") + QString::number(a) + QString::fromLatin1(unit) +
                    QStringLiteral(" --> ") + QString::number(b) + QString::fromLatin1(unit);
    };
    // Gives the label without values: the password must not reach the audit text, and the other
    // fields named this way are clock records or groups of numbers.
    auto named = [&](const char* label, int offset, int size) {
        if (differs(offset, size))
            said << QString::fromLatin1(label) + QStringLiteral(" changed");
    };
    // Without a table for the type only this block is skipped; the shared offsets below are still
    // compared.
    const ConfigImage::Layout* lay = ConfigImage::layoutOf(loggerType);
    if (lay) {
        textField("name", lay->name, ConfigImage::NameSize);
        textField("serial", lay->serial, ConfigImage::SerialSize);
        textField("description", lay->description, ConfigImage::DescriptionSize);
        named("password", lay->password, ConfigImage::PasswordSize);
        // The exclusive or keeps the bits that differ, and the mask then leaves the trip mode:
        // 0x21 against 0x01 gives 0x20, a change, while 0x21 against 0x20 gives 0x01, which the
        // mask drops.
        if (lay->status2 >= 0 && inside(before, lay->status2, 4) && inside(after, lay->status2, 4) &&
            (u32(before, lay->status2) ^ u32(after, lay->status2)) & ConfigImage::Status2TripMode)
            said << QStringLiteral("trip mode changed");
    }
    if (inside(before, ConfigImage::Status, 4) && inside(after, ConfigImage::Status, 4) &&
        ((u32(before, ConfigImage::Status) ^ u32(after, ConfigImage::Status)) & kStartStopBits))
        said << QStringLiteral("start or stop mode changed");
    number("sampling interval", 12, 4, " s");
    number("start delay", 16, 4, " s");
    // A start or stop time counts only where the logger starts or stops at a time.
    const bool atTimes = inside(before, ConfigImage::Status, 4) && inside(after, ConfigImage::Status, 4);
    // Joining both words makes a time count if either the old or the new configuration uses it, as
    // when a start delay is replaced by a start time.
    const quint32 modes = atTimes ? (u32(before, ConfigImage::Status) | u32(after, ConfigImage::Status)) : 0;
    if (modes & ConfigImage::StatusStartTime)
        named("start time", ConfigImage::StartClock, 8);
    if (modes & kStopAtTime)
        named("stop time", ConfigImage::StopClock, 8);
    number("trip limit", ConfigImage::TripMax, 2);
    const struct {
        const char* range;
        const char* levels;
        const char* delays;
        const char* alarms;
        int at;
    } channels[] = {
        {"temperature range", "temperature alarm levels", "temperature alarm delays", "temperature alarms enabled", 72},
        {"humidity range", "humidity alarm levels", "humidity alarm delays", "humidity alarms enabled",
         humidityAt(loggerType)},
    };
    // Field offsets are relative to the channel's start: for temperature 72 + 2 = 74 is RangeLow
    // and 72 + 46 = 118 is AlarmWord.
    for (const auto& c : channels) {
        if (c.at < 0)
            continue;
        // Four bytes span the low and the high limit, so a change of either gives one phrase.
        named(c.range, c.at + kRangeAt, 4);
        named(c.levels, c.at + kThresholdsAt, 8);
        named(c.delays, c.at + kDelaysAt, 16);
        // Only the low four bits count as enabled alarms; the temperature word also carries
        // AlarmStatementOfAccuracy (bit 5) and AlarmCalibrationHeld (bit 15), which must not be
        // reported as alarm changes.
        if (inside(before, c.at + kAlarmAt, 2) && inside(after, c.at + kAlarmAt, 2) &&
            ((u16(before, c.at + kAlarmAt) ^ u16(after, c.at + kAlarmAt)) & 0x000F))
            said << QString::fromLatin1(c.alarms) + QStringLiteral(" changed");
    }
    return said;
}
