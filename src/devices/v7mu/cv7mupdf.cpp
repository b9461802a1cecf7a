/*
 * Prepares the PDF that goes with the logger: finds where its fields, curves and bars sit, and
 * scales the recorded data to the graph. LocatePdfField stores the positions in image.pdf for the
 * first page and image.pdf2 for the second. CalculateGraphPdf then sets graphYMin, graphYMax and
 * graphYStep for one channel. The histogram, curve and alarm line methods all read these three
 * members, so it has to run again before they are used for another channel.
 */
#include "cv7mu.h"

#include "cpdffieldlocator.h"
#include "cpdfgraphscale.h"
#include "imagetext.h"
#include "loggerpdffiles.h"

#include <QDebug>
#include <algorithm>

// ---- logger PDF field location ----

namespace {

// Status bit 9: the graph keeps the sensor range.
constexpr quint32 StatusFixedGraphRange = 1u << 9;

}  // namespace

// The label lookup captures the host pointer itself, so the host has to outlive the returned
// locator. Without a host, the language comes from this object's settings and no lookup is passed.
CPdfFieldLocator Cv7Mu::pdfLocator() const
{
    // In Japanese the template carries the English labels (WinAnsi fonts).
    if (!host)
        return CPdfFieldLocator(settings.language == 9 ? nullptr : "Cv7Mu", settings.language);
    const DriverHost* app = host;
    const int language = app->driverSettings().language;
    return CPdfFieldLocator(language == 9 ? nullptr : "Cv7Mu", language,
                            [app](const QString& label) { return app->GetChineseStringCodes(label); });
}

quint32 Cv7Mu::SetPdfFileNameAndSize(const QString& path)
{
    pdfFilePath = path;
    pdfFileSize = CPdfFieldLocator::fileSize(path);
    return pdfFileSize;
}

// A template that cannot be read leaves the image unchanged. After that, positions go straight
// into the image, even when the method ends up returning false.
bool Cv7Mu::LocatePdfField(const QString& path)
{
    CPdfFieldLocator locator = pdfLocator();
    if (!locator.read(path))
        return false;
    // Both edits come before the first search, so that the positions are taken from the text that
    // is written back below.
    locator.normaliseEscapes();
    locator.rewriteProducer();

    const bool humidity = image.status & v7MuStatus::HumChannel;
    // The template has an ambient page only when the ambient sensor is fitted (byte 148 bit 2).
    const bool ambient = !humidity && IsHighTemperature(QString::fromLatin1(ReadImageText(image.strName))) &&
                         (image.sensorHum() & v7MuSensor::Sts40);
    // Ambient requires that there is no humidity channel, so the second page is one or the other,
    // never both.
    const bool second = humidity || ambient;
    const bool tripLimit = image.tripMax != 0xFFFF;
    const CPdfFieldLocator::Layout& layout = CPdfFieldLocator::standardLayout();
    // The blocks point into the image, so what the locator stores through them is at once part of
    // the header that Save2Logger writes.
    const CPdfFieldLocator::Block page1{reinterpret_cast<uchar*>(&image.pdf), &layout};
    const CPdfFieldLocator::Block page2{reinterpret_cast<uchar*>(&image.pdf2), &layout};

    bool found = locator.locateRows(ambient ? CPdfFieldLocator::muFirstPageHighTemp() : CPdfFieldLocator::muFirstPage(),
                                    page1, nullptr, tripLimit);
    // The &= does not short-circuit: the remaining searches still run after one has failed, and
    // the failure is kept for the result.
    if (second)
        found &= locator.locateRows(humidity ? CPdfFieldLocator::muHumidityPage() : CPdfFieldLocator::muAmbientPage(),
                                    page2, &page1, tripLimit);
    // This has to follow locateRows, which would otherwise be free to fill these fields again.
    if (ambient) {
        // No bookmark field on these pages: nothing for the logger to write there.
        image.pdf.posBookmarks = image.pdf2.posBookmarks = 0;
        image.pdf.lenBookmarks = image.pdf2.lenBookmarks = 0;
    }
    found &= locator.locateCurve(page1, markerCurve, 0, 312, "pdf");
    // The search for the second curve starts at the position of the first, so the first page has
    // to be located before it. The humidity height of 310 is what Hum2Graph scales to when
    // graphHeight is 312.
    if (second)
        found &= locator.locateCurve(page2, markerCurve2, image.pdf.graphStartPos, humidity ? 310 : 312, "pdf2");
    found &= locator.locateHistBar(page1, markerHistBar, 0);
    if (second)
        found &= locator.locateHistBar(page2, markerHistBar2, image.pdf.histBarPos);
    found &= locator.locateBookmark(page1, markerBookmark, 0);
    // Starts 300 past the first page's bookmark marker, so that the search does not begin on that
    // one again.
    if (second)
        found &= locator.locateBookmark(page2, markerBookmark2, image.pdf.bookmarkPos + 300);
    found &= locator.locateAlarmLines(page1, markerCurve, 0);
    // Starts 200 before the second curve, so it depends on the locateCurve call for page2 above.
    if (second)
        found &= locator.locateAlarmLines(page2, markerCurve2, image.pdf2.graphStartPos - 200);

    // The file is written even when a field was not found; a false result does not mean that the
    // template is unchanged.
    const bool written = locator.write(path);
    if (!written)
        qWarning() << "logger PDF template not written:" << path;
    // A field or marker not found has no position the logger could write at.
    return written && found;
}

bool Cv7Mu::ExtractPdfField(QString* text, const QString& label, quint16* position, quint8* width, quint16 from)
{
    return pdfLocator().extractField(text, label, position, width, from);
}

QString Cv7Mu::ReplaceCharInText(const QString& text, const QString& escape, const QString& letter, int limit)
{
    return CPdfFieldLocator::ReplaceCharInText(text, escape, letter, limit);
}

QDateTime Cv7Mu::ExtractDateTimeFromPdf(const QString& dataFilePath) const
{
    const QString pdf = LoggerPdfFiles::pathOf(dataFilePath);
    return pdf.isEmpty() ? QDateTime() : CPdfFieldLocator::extractDateTime(pdf, "Cv7Mu");
}

// ---- logger PDF graph and histogram data ----

bool Cv7Mu::temperatureChannel(int channel) const
{
    // The ambient channel of the high-temperature model is a temperature too.
    return channel == 0 || IsHighTemperature(QString::fromLatin1(ReadImageText(image.strName)));
}

// Chooses the axis from one of three sources: the fixed range (status bit 9, or nothing recorded),
// a range set by hand for the channel, or the recorded minimum and maximum.
void Cv7Mu::CalculateGraphPdf(int channel)
{
    CPdfGraphScale::Axis axis;
    if ((image.status & StatusFixedGraphRange) || image.nbRec == 0) {
        axis = CPdfGraphScale::fixedAxis(image.intTemp.rangeLow, image.intTemp.rangeHigh,
                                         temperatureChannel(channel) ? 12 : 10);
    } else {
        int lo, hi;
        // The channel test comes first because it guards the index into the manual range arrays.
        if ((channel == 0 || channel == 1) && pdfRangeManual[channel]) {
            lo = int(pdfRangeMin[channel]);
            hi = int(pdfRangeMax[channel]);
        } else {
            // Channel 1 is kept in intHum even when it holds the ambient temperature;
            // temperatureChannel decides below how it is scaled.
            const channelStruct& ch = channel == 0 ? image.intTemp : image.intHum;
            lo = CPdfGraphScale::lowBound(ch.min);
            hi = CPdfGraphScale::highBound(ch.max);
        }
        axis = temperatureChannel(channel)
                   ? CPdfGraphScale::temperatureAxis(lo, hi, !displayCelsius())
                   : CPdfGraphScale::humidityAxisInRange(lo, hi, image.intHum.rangeLow, image.intHum.rangeHigh);
    }
    graphYMin = axis.min;
    graphYMax = axis.max;
    graphYStep = axis.step;
}

void Cv7Mu::CreateHistPdf(loggerStruct* log, int channel)
{
    // Cleared before the checks, so that an early return leaves empty bins and not those of
    // another channel.
    std::fill(std::begin(histBins), std::end(histBins), 0);
    if (!log || channel < 0 || channel >= log->yData.size())
        return;
    // nbRec counts words, not readings: 1000 words at 2 per record give 500 readings. A zero word
    // count gives no readings instead of a division by zero.
    const int end = log->nbWordPerRec ? int(image.nbRec / log->nbWordPerRec) : 0;
    const QString unit = !temperatureChannel(channel) ? QStringLiteral("%")
                         : displayCelsius()           ? QStringLiteral("\\C")
                                                      : QStringLiteral("\\F");
    const CPdfGraphScale::Histogram h =
        CPdfGraphScale::histogram(log->yData.at(channel), 0, end, {graphYMin, graphYMax, graphYStep},
                                  image.pdf.histBarLength, image.nbRec == 0, unit);
    std::copy(std::begin(h.bins), std::end(h.bins), std::begin(histBins));
    histMaxText = h.maxText;
    histRangeText = h.rangeText;
}

// Finds the lowest and highest graph height for one of 600 columns. On an early return of 0 the
// two outputs are not set, and 0 can also be a real height, so callers should initialise them.
int Cv7Mu::GetDataMinMaxForGraph(loggerStruct* log, int column, int channel, int* lowest, int* highest)
{
    if (!log || log->xData.isEmpty() || (channel != 0 && channel != 1) || channel >= log->yData.size())
        return 0;
    const int n = log->xData.at(0).size();
    const quint32 records = log->nbWordPerRec ? image.nbRec / log->nbWordPerRec : 0;
    // With 6000 readings, per is 10 and column 10 starts at reading 100. The loop below includes
    // reading 110, the first of column 11, so neighbouring columns join. With 600 records or
    // fewer, a column shows a single reading.
    const int per = records > 600 ? n / 600 : 0;
    const int start = int(qint64(column) * n / 600);
    const QList<double>& values = log->yData.at(channel);
    if (start < 0 || start >= values.size())
        return 0;
    // Readings become hundredths to match the axis. Unlike Val2Graph there is no unit conversion,
    // so yData has to be in the displayed unit already.
    int high = int(values.at(start) * 100);
    int low = high;
    for (int i = 1; i <= per && start + i < values.size(); ++i) {
        const int v = int(values.at(start + i) * 100);
        high = qMax(high, v);
        low = qMin(low, v);
    }
    const CPdfGraphScale::Axis axis{graphYMin, graphYMax, graphYStep};
    // Humidity on the 310 points of its ten ticks, as its alarm lines (Hum2Graph).
    const int height = temperatureChannel(channel) ? image.pdf.graphHeight : image.pdf.graphHeight - 2;
    *highest = CPdfGraphScale::height(high, axis, height);
    *lowest = CPdfGraphScale::height(low, axis, height);
    return *lowest;
}

void Cv7Mu::GraphSpan(QDateTime* start, QDateTime* end) const
{
    *start = Rtcc2DateTimeControl(image.recStartRtcc);
    *end = Rtcc2DateTimeControl(image.recStopRtcc);
}

// Label 0 is the start and label 12 the end. For a recording of 24 hours, label 3 is 86400 * 3 /
// 12 = 21600 seconds, or 6 hours, after the start.
QDateTime Cv7Mu::CalculateGraphDateTime(int label) const
{
    QDateTime start, stop;
    GraphSpan(&start, &stop);
    return start.addSecs(start.secsTo(stop) * label / 12);
}

// Takes hundredths of a degree Celsius and converts them when Fahrenheit is displayed, as the axis
// is then in Fahrenheit: 2500 becomes 7700.
int Cv7Mu::Val2Graph(int value) const
{
    const int x = displayCelsius() ? value : CPdfGraphScale::fahrenheitHundredths(value);
    return CPdfGraphScale::height(x, {graphYMin, graphYMax, graphYStep}, image.pdf.graphHeight);
}

int Cv7Mu::Val2GraphBookmark(int value) const
{
    return Val2Graph(value);
}

// The height has to stay the same as the one for humidity in GetDataMinMaxForGraph, or the alarm
// lines would no longer match the curve.
int Cv7Mu::Hum2Graph(int value) const
{
    return CPdfGraphScale::height(value, {graphYMin, graphYMax, graphYStep}, image.pdf.graphHeight - 2);
}
