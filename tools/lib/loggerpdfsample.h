#pragma once
// Writes a small logger PDF laid out the way the logger templates are: uncompressed,
// every logger-owned value a placeholder after its label, graph labels, alarm colour
// fills, the curve with its four alarm lines, a histogram bar and a bookmark square.
// Fixtures and the logger-volume tool use it where no real template exists.
#include <QString>
#include <QStringList>

struct LoggerPdfSample
{
    bool humidityPage = false;   // second page with the humidity labels
    bool ambientPage = false;    // second page with the temperature labels (multi-use "HT")
    bool withTripLimit = true;   // "Trips Remaining:" present
    bool withImage = false;      // an image object between the two pages
    QString extraPage1Text;      // one more text line on page 1 (e.g. with accents)
    QString extraPage2Text;      // one more text line on page 2
    bool box = false;            // the box logger's page: no trip fields, "Sensor Serial:",
    bool secondCurve = true;     // and, for the box, the probe's curve after the sensor's

    // The marker texts in the driver's order: curve, curve 2, bar, bar 2, square, square 2.
    QStringList markers() const;
    bool write(const QString& path) const;
};
