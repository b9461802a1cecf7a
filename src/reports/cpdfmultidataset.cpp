// Raw dataset of the multi-logger report: one row per instant of the common grid,
// each recording's closest sample in its own column(s).
#include "cpdf.h"

#include "clock.h"
#include "loggerstruct.h"
#include "settingstruct.h"

#include <QSaveFile>
#include <cmath>

using namespace MultiLogger;

namespace {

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
    for (QChar& c : text)
        if (c == separator || c == QLatin1Char('\t') || c == QLatin1Char(';') || c == QLatin1Char(',') ||
            c == QLatin1Char('"') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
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

    auto value = [comma](double v) {
        if (std::isnan(v))
            return QStringLiteral(" - ");
        QString text = QString::number(v, 'f', 2);
        if (comma)
            text.replace(QLatin1Char('.'), QLatin1Char(','));
        return text;
    };
    const qint64 instants = cycle.count();
    const qint64 start = cycle.start.toSecsSinceEpoch();
    out.reserve(out.size() + int(instants) * int(40 + 10 * selected.size()));
    for (qint64 k = 0; k < instants; ++k) {
        const qint64 elapsed = k * cycle.step;
        const QDateTime t = cycle.start.addSecs(elapsed);
        const qint64 rest = elapsed % 86400;
        out += QString::number(k + 1);
        out += sep;
        out += QStringLiteral("%1 %2:%3:%4")
                   .arg(elapsed / 86400, 3, 10, QLatin1Char('0'))
                   .arg(rest / 3600, 2, 10, QLatin1Char('0'))
                   .arg(rest / 60 % 60, 2, 10, QLatin1Char('0'))
                   .arg(rest % 60, 2, 10, QLatin1Char('0'));
        out += sep;
        out += t.toString(QStringLiteral("dd/MM/yyyy"));
        out += sep;
        out += t.toString(QStringLiteral("hh:mm:ss"));
        for (size_t i = 0; i < selected.size(); ++i) {
            out += sep;
            out += value(temperatures[i].at(start + elapsed));
            if (selected[i]->status & (1u << 26)) {
                out += sep;
                out += value(humidities[i].at(start + elapsed));
            }
        }
        out += QLatin1Char('\n');
    }
    return out.toUtf8();
}

bool CPdf::SaveLoggerTxtFileMulti(QTableWidget*, QList<int>* selection, QList<loggerStruct>* recordings,
                                  QString path, int separatorIndex, int decimalIndex)
{
    if (!recordings || recordings->isEmpty())
        return false;
    const std::vector<loggerStruct*> selected = GetSelectedLoggers(selection, recordings);
    const multiCycleStruct cycle = GetCycle(selected);
    if (selected.empty() || !cycle.valid())
        return false;
    const QByteArray bytes = MultiDatasetText(selected, cycle, separatorIndex, decimalIndex);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}
