// Raw dataset of the multi-logger report: one row per instant of the common grid,
// each recording's closest sample in its own column(s).
#include "cpdf.h"

#include "clock.h"
#include "localtime.h"
#include "numbertext.h"
#include "loggerstruct.h"
#include "settingstruct.h"

#include <algorithm>
#include <charconv>
#include <cmath>

using namespace MultiLogger;

namespace {

// Index 0 is a tab, 2 a comma and 3 a space; 1 and every other index give a semicolon. A
// decimalIndex of 1 means decimal commas in the values.
QChar separatorOf(int separatorIndex, int decimalIndex)
{
    switch (separatorIndex) {
    case 0:
        return QLatin1Char('\t');
    case 2:
        // A comma between fields and in the values could not be told apart.
        return decimalIndex == 1 ? QLatin1Char(';') : QLatin1Char(',');
    case 3:
        return QLatin1Char(' ');
    default:
        return QLatin1Char(';');
    }
}

// A header cell made from a serial: nothing in it may split the row or the line, and
// a spreadsheet must not take it for a formula.
QString headerCell(QString text, QChar separator)
{
    // The common field separators are blanked whichever one is in use, so a serial "A;1" reads "A
    // 1" in a tab-separated file too.
    for (QChar& c : text)
        if (c == separator || c == QLatin1Char('\t') || c == QLatin1Char(';') || c == QLatin1Char(',') ||
            c == QLatin1Char('"') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    // Tested after the replacements, on the character that will really open the cell: "-12"
    // becomes "'-12".
    if (!text.isEmpty() && QStringLiteral("=+-@").contains(text.at(0)))
        text.prepend(QLatin1Char('\''));
    return text;
}

}  // namespace

double CPdf::GetClosestTemperature(const loggerStruct& logger, const QDateTime& t)
{
    return ClosestSample(logger, 0, t);
}

double CPdf::GetClosestHumidity(const loggerStruct& logger, const QDateTime& t)
{
    return ClosestSample(logger, 1, t);
}

// The two heading lines are built as a QString, since the degree sign needs encoding; the rows
// hold only ASCII and are appended straight to the bytes. Callers check that the cycle is valid
// first, as its count and step drive the rows.
QByteArray CPdf::MultiDatasetText(const std::vector<loggerStruct*>& selected, const multiCycleStruct& cycle,
                                  int separatorIndex, int decimalIndex) const
{
    const QChar sep = separatorOf(separatorIndex, decimalIndex);
    const bool comma = decimalIndex == 1;
    const QString temperatureTitle = Settings().modeCelsius ? QStringLiteral(" T.°C") : QStringLiteral(" T.°F");
    QString out;
    out += QStringLiteral("File Created at: ") + Clock::now().toString(QStringLiteral("dd/MM/yy hh:mm:ss")) +
           QLatin1Char('\n');

    QStringList header{QStringLiteral("#"), QStringLiteral("Elapsed"), QStringLiteral("Date"), QStringLiteral("Time")};
    // Both lists run parallel to selected. A humidity sampler is made even for a recording without
    // a humidity column, so that index i means the same recording in all three.
    std::vector<ChannelSampler> temperatures, humidities;
    for (const loggerStruct* r : selected) {
        header << headerCell(r->strSerial + temperatureTitle, sep);
        temperatures.emplace_back(*r, 0);
        humidities.emplace_back(*r, 1);
        // The humidity bit decides the column, also when the series is missing.
        if (r->status & (1u << 26))
            header << headerCell(r->strSerial + QStringLiteral(" R.H.%"), sep);
    }
    out += header.join(sep) + QLatin1Char('\n');

    // The byte-order mark tells a spreadsheet's default import that this is UTF-8.
    QByteArray bytes = QByteArray("\xEF\xBB\xBF") + out.toUtf8();
    // Every character separatorOf returns is ASCII, hence a single byte in UTF-8 as well.
    const char separator = char(sep.toLatin1());
    const qint64 instants = cycle.count();
    const qint64 start = cycle.start.toSecsSinceEpoch();
    // A rough guess that only saves reallocations: 40 bytes for the leading fields and 8 for each
    // possible value, so 88 a row with three recordings. The cap keeps the figure within int.
    bytes.reserve(bytes.size() + int(std::min<qint64>(instants * qint64(40 + 8 * temperatures.size() * 2), 1 << 30)));
    char buffer[64];
    // Pads with zeros up to width and never cuts: 7 at width 2 gives "07", and width 0 means no
    // padding.
    auto digits = [&bytes, &buffer](qint64 v, int width) {
        const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, v);
        for (int pad = width - int(r.ptr - buffer); pad > 0; --pad)
            bytes.append('0');
        bytes.append(buffer, int(r.ptr - buffer));
    };
    // Writes its separator first, so a row needs none at its end. A missing sample still fills its
    // cell, which keeps later columns in place.
    auto value = [&](double v) {
        bytes.append(separator);
        if (std::isnan(v)) {
            bytes.append(" - ");
            return;
        }
        const std::to_chars_result r =
            std::to_chars(buffer, buffer + sizeof buffer, NumberText::unsignedZero(v, 2), std::chars_format::fixed, 2);
        // std::to_chars writes a point in any locale, so the decimal comma is put in afterwards.
        if (comma)
            std::replace(buffer, r.ptr, '.', ',');
        bytes.append(buffer, int(r.ptr - buffer));
    };
    LocalTime wallClock;
    for (qint64 k = 0; k < instants; ++k) {
        const qint64 elapsed = k * cycle.step;
        const qint64 t = start + elapsed;
        // The offset is taken anew for each instant: a clock change within the cycle shifts the
        // date and time columns, while the elapsed column runs on evenly.
        const qint64 local = t + wallClock.offset(t);
        // Rounds down before 1970 too: local -1 gives day -1 and second 86399, where plain
        // division would give day 0 and a negative second.
        const qint64 day = local >= 0 ? local / 86400 : (local - 86399) / 86400;
        const qint64 second = local - day * 86400;
        int year, month, dayOfMonth;
        QDate(1970, 1, 1).addDays(day).getDate(&year, &month, &dayOfMonth);
        // An elapsed time of 93784 seconds is written as "001 02:03:04".
        const qint64 rest = elapsed % 86400;
        digits(k + 1, 0);
        bytes.append(separator);
        digits(elapsed / 86400, 3);
        bytes.append(' ');
        digits(rest / 3600, 2);
        bytes.append(':');
        digits(rest / 60 % 60, 2);
        bytes.append(':');
        digits(rest % 60, 2);
        bytes.append(separator);
        digits(dayOfMonth, 2);
        bytes.append('/');
        digits(month, 2);
        bytes.append('/');
        digits(year, 4);
        bytes.append(separator);
        digits(second / 3600, 2);
        bytes.append(':');
        digits(second / 60 % 60, 2);
        bytes.append(':');
        digits(second % 60, 2);
        for (size_t i = 0; i < selected.size(); ++i) {
            value(temperatures[i].at(t));
            // Must stay the same test as the one for the header, or values and titles would no
            // longer line up.
            if (selected[i]->status & (1u << 26))
                value(humidities[i].at(t));
        }
        bytes.append('\n');
    }
    return bytes;
}

// Returns false without writing when there are no recordings, none is selected or the cycle is
// invalid; otherwise the result is that of the save.
bool CPdf::SaveLoggerTxtFileMulti(QTableWidget*, QList<int>* selection, QList<loggerStruct>* recordings,
                                  QString path, int separatorIndex, int decimalIndex)
{
    if (!recordings || recordings->isEmpty())
        return false;
    const std::vector<loggerStruct*> selected = GetSelectedLoggers(selection, recordings);
    const multiCycleStruct cycle = GetCycle(selected);
    if (selected.empty() || !cycle.valid())
        return false;
    // Named beside its report, in the folder the report went to.
    return WrittenFile::save(WrittenFile::Named, path, MultiDatasetText(selected, cycle, separatorIndex, decimalIndex));
}
