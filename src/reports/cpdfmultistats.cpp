// Statistics pages of the multi-logger report: one row per recording (highest, lowest,
// average temperature and MKT, and humidity), the overall extremes marked, 67 rows to
// a column box, three boxes (two with humidity) to a page.
#include "cpdf.h"

#include "cmkt.h"
#include "loggerstruct.h"
#include "meanfigures.h"
#include "numbertext.h"
#include "settingstruct.h"

#include <cmath>

using namespace MultiLogger;

namespace {

// Reduces each recording to one row of figures, turns that row into bar-separated text and packs
// the texts into boxes. AddMultiStatPages drives it: MultiStatRows measures everything first, then
// MultiStatRowText formats one row at a time and a box is drawn whenever enough lines are waiting.
// The humidity flag has to be the same for header, row text and column widths, since the three
// agree on six or nine cells only through it. The overall extremes come in as spot lists and are
// matched back to rows by serial and value.
constexpr int kRowsPerBox = 67;

// Needs both the serial and the value to match, so another recording that reaches the same extreme
// is marked only if its own serial is in the list. An empty list marks nothing.
bool spotted(const QList<MultiLogger::spotStruct>& spots, const QString& serial, double value)
{
    for (const MultiLogger::spotStruct& s : spots)
        if (s.serial == serial && SpotValuesMatch(s.value, value))
            return true;
    return false;
}

// Pads to seven characters with two decimals, so 4.5 becomes three spaces and 4.50 and the figures
// line up in a fixed-width font.
QString number(double v) { return QStringLiteral("%1").arg(NumberText::unsignedZero(v, 2), 7, 'f', 2); }

}  // namespace

QString CPdf::MultiStatHeader(bool humidity) const
{
    const QString u = Settings().modeCelsius ? QStringLiteral("°C") : QStringLiteral("°F");
    QString header = QStringLiteral(" #    Serial   MaxT") + u + QStringLiteral(" MinT") + u + QStringLiteral(" AvgT") + u +
                     QStringLiteral("  MKT") + u;
    if (humidity)
        header += QStringLiteral("   MaxH%  MinH%  AvgH%");
    return header;
}

QList<CPdf::multiStatStruct> CPdf::MultiStatRows(const std::vector<loggerStruct*>& selected,
                                                 const QList<MultiLogger::spotStruct>& highT, const QList<MultiLogger::spotStruct>& lowT,
                                                 const QList<MultiLogger::spotStruct>& highH, const QList<MultiLogger::spotStruct>& lowH,
                                                 bool humidity) const
{
    const bool celsius = Settings().modeCelsius;
    CMkt mkt(Settings().mktActivationEvergy);
    QList<multiStatStruct> rows;
    // A row for every selected recording, as the report's logger count has them: one
    // without readings shows its serial and no values.
    for (const loggerStruct* r : selected) {
        // Stands in for a missing temperature channel: the loop below then runs zero times, the
        // count stays 0 and the row keeps only its serial.
        static const QList<double> none;
        const QList<double>* temperatures = ChannelSeries(*r, 0);
        if (!temperatures)
            temperatures = &none;
        multiStatStruct row;
        row.serial = r->strSerial;
        // One accumulator serves all recordings; without the reset a row's MKT would include the
        // samples of the rows before it.
        mkt.Reset();
        double sum = 0;
        row.count = 0;
        for (double v : *temperatures) {
            // A single NaN would make the sum, and with it the average, NaN.
            if (std::isnan(v))
                continue;
            row.minT = std::min(row.minT, v);
            row.maxT = std::max(row.maxT, v);
            // The series is in the display unit while the MKT is fed Celsius: 50 °F goes in as (50
            // - 32) * 5 / 9 = 10.
            mkt.AddTempIntoMkt(celsius ? v : (v - 32) * 5 / 9);
            sum += v;
            ++row.count;
        }
        row.hasTemperature = row.count > 0;
        // The argument of valueOr is computed even when the header holds a figure, so this guard
        // is what keeps sum / row.count from dividing by zero.
        if (row.count > 0) {
            // The recording's own figures, as its report and Data tab print them; the
            // samples' where its header holds none.
            row.avgT = MeanFigures::wholeAverage(*r, 0, celsius).valueOr(sum / row.count);
            row.mktT = MeanFigures::wholeMkt(*r, celsius).valueOr(C2F(CMkt::Hundredths(mkt.CalculateMkt()) / 100.0));
        }
        const QList<double>* humidities = ChannelSeries(*r, 1);
        if (humidity && humidities && !humidities->isEmpty()) {
            double hsum = 0;
            int count = 0;
            for (double v : *humidities) {
                if (std::isnan(v))
                    continue;
                row.minH = std::min(row.minH, v);
                row.maxH = std::max(row.maxH, v);
                hsum += v;
                ++count;
            }
            // Replaces the temperature count with the humidity count. Whether temperatures exist
            // was stored in hasTemperature beforehand, so that assignment has to stay above this
            // one.
            row.count = count;
            row.hasHumidity = count > 0;
            row.avgH = count ? MeanFigures::wholeAverage(*r, 1, celsius).valueOr(hsum / count) : 0;
            row.maxHSpot = spotted(highH, row.serial, row.maxH);
            row.minHSpot = spotted(lowH, row.serial, row.minH);
        }
        // Compared only once the extremes are final. In a row without temperatures they are still
        // the starting values, and MultiStatRowText ignores both flags there.
        row.maxTSpot = spotted(highT, row.serial, row.maxT);
        row.minTSpot = spotted(lowT, row.serial, row.minT);
        rows << row;
    }
    return rows;
}

// Colour codes go inside the cell, directly before the number they mark: red for an overall
// highest, blue for an overall lowest.
QString CPdf::MultiStatRowText(int number_, const multiStatStruct& row, bool humidity)
{
    static const QString red = QStringLiteral("[B][RGB1.0,0.0,0.0]");
    static const QString blue = QStringLiteral("[B][RGB0.0,0.0,1.0]");
    const QChar bar = QLatin1Char('|');
    // Built piece by piece: the serial is a text of the logger, never a format.
    QString text = QString::number(number_) + bar + row.serial + bar;
    // Four values have three bars between them, so the empty case adds exactly three bars and any
    // humidity cells stay in their columns.
    if (row.hasTemperature)
        text += (row.maxTSpot ? red : QString()) + number(row.maxT) + bar + (row.minTSpot ? blue : QString()) +
                number(row.minT) + bar + number(row.avgT) + bar + number(row.mktT);
    else
        text += QString(3, bar);
    if (humidity) {
        if (row.hasHumidity)
            text += bar + (row.maxHSpot ? red : QString()) + number(row.maxH) + bar +
                    (row.minHSpot ? blue : QString()) + number(row.minH) + bar + number(row.avgH);
        else
            text += QStringLiteral("|||");
    }
    return text;
}

void CPdf::AddMultiStatPages(const std::vector<loggerStruct*>& selected, const QList<MultiLogger::spotStruct>& highT,
                             const QList<MultiLogger::spotStruct>& lowT, const QList<MultiLogger::spotStruct>& highH,
                             const QList<MultiLogger::spotStruct>& lowH, bool humidity)
{
    LoadMultiFonts(true);
    // Opened before the rows are known, so an empty selection still gives a page, without a box.
    NewPage();
    AddPage();
    const QList<multiStatStruct> rows = MultiStatRows(selected, highT, lowT, highH, lowH, humidity);
    const QString header = MultiStatHeader(humidity);
    // The plain widths add up to 210 points, which leaves 45 between boxes at a pitch of 255; the
    // humidity widths add up to 315 and leave 65 at 380.
    int plainWidths[6] = {25, 45, 35, 35, 35, 35};
    int humidityWidths[9] = {25, 45, 35, 35, 35, 35, 35, 35, 35};
    // Two humidity boxes of 315 points stand side by side inside the page.
    const int pitch = humidity ? 380 : 255;
    const int perPage = humidity ? 2 : 3;
    QStringList lines;
    int c = 0;
    for (int i = 0; i < rows.size(); ++i) {
        lines << MultiStatRowText(i + 1, rows.at(i), humidity);
        // A box is drawn when it is full or the rows run out: 150 rows give boxes of 67, 67 and
        // 16.
        if (lines.size() < kRowsPerBox && i + 1 < rows.size())
            continue;
        if (humidity)
            DrawGroupBoxMultiCol(35 + pitch * c, height - 40, 550, header, lines, humidityWidths, 9, 18);
        else
            DrawGroupBoxMultiCol(35 + pitch * c, height - 40, 550, header, lines, plainWidths, 6, 18);
        lines.clear();
        // Turns the page only if rows remain, so 201 plain rows fill one page exactly and no blank
        // one follows; row 202 would open the second.
        if (c == perPage - 1 && i + 1 < rows.size()) {
            NewPage();
            AddPage();
            c = 0;
        } else {
            ++c;
        }
    }
}
