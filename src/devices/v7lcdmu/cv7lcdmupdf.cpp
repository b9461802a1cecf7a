/*
 * Adapts a logger PDF template and turns recorded samples into graph and histogram numbers for it.
 * LocatePdfField searches the template and leaves the positions it finds in image.pdf and pdf2,
 * whose graph, bar and bookmark positions steer the later searches. On the drawing side,
 * CalculateGraphPdf sets the shared axis in graphYMin, graphYMax and graphYStep, and the
 * temperature, humidity and histogram conversions read it. It therefore has to run for a channel
 * before that channel is converted, and again when the channel changes. Manual date ranges narrow
 * the samples through pdfWindow, while graphColumn spreads them over the drawing columns.
 */
#include "cv7lcdmu.h"

#include "cpdfgraphscale.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

// ---- logger PDF field location ----

quint32 Cv7LcdMu::SetPdfFileNameAndSize(const QString& path)
{
    pdfFilePath = path;
    pdfFileSize = CPdfFieldLocator::fileSize(path);
    return pdfFileSize;
}

CPdfFieldLocator Cv7LcdMu::pdfLocator() const
{
    // The lambda keeps this raw host pointer, so the locator must not outlive the host. Without a
    // host no label converter is passed.
    const DriverHost* app = host;
    if (!app)
        return CPdfFieldLocator("Cv7LcdMu", 3);
    // In Japanese the template carries the English labels (WinAnsi fonts).
    const int language = app->driverSettings().language;
    const char* context = language == 9 ? nullptr : "Cv7LcdMu";
    return CPdfFieldLocator(context, language,
                            [app](const QString& label) { return app->GetChineseStringCodes(label); });
}

bool Cv7LcdMu::LocatePdfField(const QString& path)
{
    CPdfFieldLocator locator = pdfLocator();
    if (!locator.read(path))
        return false;
    // Both rewrites come before the searches, so positions are looked up in the changed text,
    // which write() then stores.
    locator.normaliseEscapes();
    locator.rewriteProducer();

    const quint32 status = image.status;
    const bool humidity = status & v7LcdMuStatus::HumChannel;
    const bool light = status & v7LcdMuStatus::LightChannel;
    const bool tripLimit = image.tripMax != 0xFFFF;
    const CPdfFieldLocator::Layout& layout = CPdfFieldLocator::standardLayout();
    // The blocks are byte views of image.pdf and pdf2, not copies: graphStartPos, histBarPos and
    // bookmarkPos are read back from those structs as soon as a search has filled them.
    const CPdfFieldLocator::Block page1{reinterpret_cast<uchar*>(&image.pdf), &layout};
    const CPdfFieldLocator::Block page2{reinterpret_cast<uchar*>(pdf2), &layout};

    // The results are joined with &= rather than &&, so a failed search doesn't stop the later
    // ones and as many fields as possible are located.
    bool found = locator.locateRows(CPdfFieldLocator::lcdMuFirstPage(), page1, nullptr, tripLimit);
    if (humidity)
        found &= locator.locateRows(CPdfFieldLocator::lcdMuHumidityPage(), page2, &page1, tripLimit);
    // A light curve is drawn first, in the same graph as the temperature curve.
    if (light) {
        // The order matters: the page2 search starts at 0 and its graphStartPos is where the page1
        // search begins. Swapping the two would use a start position not yet set.
        found &= locator.locateCurve(page2, markerCurve2, 0, 310, "pdf2");
        found &= locator.locateCurve(page1, markerCurve, pdf2->graphStartPos, 312, "pdf");
    } else {
        found &= locator.locateCurve(page1, markerCurve, 0, 312, "pdf");
    }
    if (humidity)
        found &= locator.locateCurve(page2, markerCurve2, image.pdf.graphStartPos, 310, "pdf2");
    found &= locator.locateHistBar(page1, markerHistBar, 0);
    if (humidity)
        found &= locator.locateHistBar(page2, markerHistBar2, image.pdf.histBarPos);
    found &= locator.locateBookmark(page1, markerBookmark, 0);
    if (humidity)
        found &= locator.locateBookmark(page2, markerBookmark2, image.pdf.bookmarkPos);
    // The alarm line search begins 200 before the curve that comes first in the file: a curve at
    // 5000 gives a start of 4800.
    const int curveStart = light ? pdf2->graphStartPos : image.pdf.graphStartPos;
    found &= locator.locateAlarmLines(page1, markerCurve, curveStart - 200);
    if (humidity)
        found &= locator.locateAlarmLines(page2, markerCurve2, pdf2->graphStartPos - 200);

    // The template is written even when a field was missed, but the caller gets true only if both
    // the searches and the write succeeded.
    const bool written = locator.write(path);
    if (!written)
        qWarning() << "logger PDF template not written:" << path;
    return written && found;
}

bool Cv7LcdMu::ExtractPdfField(QString* text, const QString& label, quint16* position, quint8* width,
                               quint16 from)
{
    return pdfLocator().extractField(text, label, position, width, from);
}

QString Cv7LcdMu::ReplaceCharInText(const QString& text, const QString& escape, const QString& letter, int limit)
{
    return CPdfFieldLocator::ReplaceCharInText(text, escape, letter, limit);
}

QDateTime Cv7LcdMu::ExtractDateTimeFromPdf(const QString& dataFilePath) const
{
    const QString pdf = PdfPathOf(dataFilePath);
    return pdf.isEmpty() ? QDateTime() : CPdfFieldLocator::extractDateTime(pdf, "Cv7LcdMu");
}

// ---- logger PDF graph and histogram data ----

void Cv7LcdMu::CalculateGraphPdf(int channel)
{
    // The axis has three sources in falling priority: the logger's fixed range (also used when
    // nothing is recorded), the user's manual range, then the channel's recorded minimum and
    // maximum.
    CPdfGraphScale::Axis axis;
    if ((image.status & v7LcdMuStatus::FixedGraphRange) || image.nbRec == 0) {
        // The temperature range for either channel, in the channel's own divisions.
        axis = CPdfGraphScale::fixedAxis(image.intTemp.rangeLow, image.intTemp.rangeHigh, channel == 0 ? 12 : 10);
    } else {
        int lo, hi;
        if ((channel == 0 || channel == 1) && pdfRangeManual[channel]) {
            lo = int(pdfRangeMin[channel]);
            hi = int(pdfRangeMax[channel]);
        } else {
            const channelStruct& ch = channel == 0 ? image.intTemp : image.intHum;
            lo = CPdfGraphScale::lowBound(ch.min);
            hi = CPdfGraphScale::highBound(ch.max);
        }
        axis = channel == 0 ? CPdfGraphScale::temperatureAxis(lo, hi, !displayCelsius())
                            : CPdfGraphScale::humidityAxis(lo, hi);
    }
    graphYMin = axis.min;
    graphYMax = axis.max;
    graphYStep = axis.step;
}

// Returns false and leaves first and last untouched when no manual range applies, so callers
// preset them. Otherwise each becomes the last index whose time lies before its limit. With times
// 1000, 1060, 1120, 1180 and a range of 1100 to 1180, first is 1 and last is 2: the window opens
// one sample early.
bool Cv7LcdMu::pdfWindow(loggerStruct* log, int channel, int* first, int* last) const
{
    if (!log || log->xData.isEmpty() || (channel != 0 && channel != 1) || !pdfRangeManual[channel])
        return false;
    const QList<double>& times = log->xData.at(0);
    const double from = pdfRangeStart[channel].toSecsSinceEpoch();
    const double to = pdfRangeEnd[channel].toSecsSinceEpoch();
    *first = *last = 0;
    for (int i = 0; i < times.size(); ++i) {
        if (times.at(i) < from)
            *first = i;
        if (times.at(i) < to)
            *last = i;
    }
    return true;
}

// Maps a drawing column to its first sample and the number of further samples it covers. With 1800
// samples on 600 columns, column 10 gets start 30 and per 3. Callers read start to start + per
// inclusive, so 30 to 33, and sample 33 also opens column 11. With 300 samples per is 0 and
// neighbouring columns repeat a sample.
bool Cv7LcdMu::graphColumn(loggerStruct* log, int column, int channel, int columns, bool window, int* start,
                           int* per) const
{
    if (!log || log->xData.isEmpty())
        return false;
    int first = 0, last = 0;
    if (window && pdfWindow(log, channel, &first, &last)) {
        const int n = last - first;
        *per = n > columns ? n / columns : 0;
        *start = first + n * column / columns;
        return true;
    }
    const int count = log->xData.at(0).size();
    // A zero nbWordPerRec counts as no records, which avoids dividing by zero and gives one sample
    // per column.
    const quint32 records = log->nbWordPerRec ? image.nbRec / log->nbWordPerRec : 0;
    *per = records > quint32(columns) ? count / columns : 0;
    *start = count * column / columns;
    return true;
}

// Returns the lower height, and 0 also when there is nothing to draw; hasValue tells the two
// apart. The early returns leave minHeight and maxHeight unwritten, so the caller must preset
// them.
int Cv7LcdMu::graphMinMax(loggerStruct* log, int column, int channel, int columns, int height, int* minHeight,
                          int* maxHeight, bool* hasValue)
{
    if (hasValue)
        *hasValue = false;
    int start = 0, per = 0;
    if ((channel != 0 && channel != 1) || !graphColumn(log, column, channel, columns, true, &start, &per) ||
        channel >= log->yData.size())
        return 0;
    const QList<double>& values = log->yData.at(channel);
    if (start < 0 || start >= values.size())
        return 0;
    // Steps without a value (NaN, on the multi-logger grid) are passed over; a column
    // of none has no height and breaks the curve.
    int first = start;
    while (first <= start + per && first < values.size() && std::isnan(values.at(first)))
        ++first;
    if (first > start + per || first >= values.size()) {
        *minHeight = *maxHeight = 0;
        return 0;
    }
    if (hasValue)
        *hasValue = true;
    // The bound is applied before the cast because converting a double too large for int is
    // undefined. A value of 21.5 becomes 2150.
    auto hundredths = [](double v) { return int(qBound(-2.0e7, v * 100, 2.0e7)); };
    int high = hundredths(values.at(first));
    int low = high;
    for (int i = first + 1; i <= start + per && i < values.size(); ++i) {
        if (std::isnan(values.at(i)))
            continue;
        const int v = hundredths(values.at(i));
        // The axis limits are whole units and the samples hundredths, hence the factor 100: on an
        // axis from 0 to 50, a low of -320 is raised to 0.
        high = qBound(graphYMin * 100, qMax(high, v), graphYMax * 100);
        low = qBound(graphYMin * 100, qMin(low, v), graphYMax * 100);
    }
    const CPdfGraphScale::Axis axis{graphYMin, graphYMax, graphYStep};
    *maxHeight = CPdfGraphScale::height(high, axis, height);
    *minHeight = CPdfGraphScale::height(low, axis, height);
    // A temperature on the axis minimum still shows; error readings stay at 0.
    if (channel == 0 && low > -20000) {
        if (*maxHeight == 0)
            *maxHeight = 1;
        if (*minHeight == 0)
            *minHeight = 1;
    }
    return *minHeight;
}

int Cv7LcdMu::GetDataMinMaxForGraph(loggerStruct* log, int column, int channel, int* minHeight, int* maxHeight)
{
    // The humidity graph is 2 points lower than the first one, as its alarm lines (Hum2Graph).
    const int height = channel == 1 ? image.pdf.graphHeight - 2 : image.pdf.graphHeight;
    return graphMinMax(log, column, channel, 600, height, minHeight, maxHeight);
}

int Cv7LcdMu::GetDataMinMaxForGraphMulti(loggerStruct* log, int column, int channel, int* minHeight,
                                         int* maxHeight, bool* hasValue)
{
    // Both channels' ticks span 360 points (12 x 30, 10 x 36): the axis range is laid
    // on them, so that a value sits at its label and the top stays inside the plot.
    return graphMinMax(log, column, channel, 650, 360, minHeight, maxHeight, hasValue);
}

// Passes false for the window, so light is spread over the whole recording even when a manual
// range is set. Heights are linear: 120 lux on a graph 360 high gives 180.
int Cv7LcdMu::GetLightDataMinMaxForGraph(loggerStruct* log, int column, int series, int* minHeight,
                                         int* maxHeight)
{
    int start = 0, per = 0;
    if (series != 1 || !graphColumn(log, column, series, 600, false, &start, &per) || series >= log->yData.size())
        return 0;
    const QList<double>& values = log->yData.at(series);
    if (start < 0 || start >= values.size())
        return 0;
    // Every sample on the 0-240 lux scale of the axis, the column's first too, so that
    // the curve stays inside its plot.
    auto lux = [](double v) { return int(qBound(0.0, v, 240.0)); };
    int high = lux(values.at(start));
    int low = high;
    for (int i = 1; i <= per && start + i < values.size(); ++i) {
        const int v = lux(values.at(start + i));
        high = qMax(high, v);
        low = qMin(low, v);
    }
    // 64 bits: the height comes from the image.
    const qint64 h = image.pdf.graphHeight;
    *maxHeight = int(high * h / 240);
    *minHeight = int(low * h / 240);
    return *minHeight;
}

void Cv7LcdMu::GraphSpan(int channel, QDateTime* start, QDateTime* end) const
{
    if ((channel == 0 || channel == 1) && pdfRangeManual[channel]) {
        *start = pdfRangeStart[channel];
        *end = pdfRangeEnd[channel];
    } else {
        *start = Rtcc2DateTimeControl(image.recStartRtcc);
        *end = Rtcc2DateTimeControl(image.recStopRtcc);
    }
}

// Label 0 is the start of the span and label 12 its end. From 08:00 to 20:00, label 3 falls on
// 11:00.
QDateTime Cv7LcdMu::CalculateGraphDateTime(int label, int channel) const
{
    QDateTime start, end;
    GraphSpan(channel, &start, &end);
    return start.addSecs(start.secsTo(end) * label / 12);
}

// Takes hundredths of a degree Celsius and converts them when the axis was built in Fahrenheit.
// graphMinMax does no such conversion, so its samples must already be in the axis unit.
int Cv7LcdMu::Val2Graph(int value) const
{
    const int x = displayCelsius() ? value : CPdfGraphScale::fahrenheitHundredths(value);
    return CPdfGraphScale::height(x, {graphYMin, graphYMax, graphYStep}, image.pdf.graphHeight);
}

int Cv7LcdMu::Val2GraphBookmark(int value) const
{
    return Val2Graph(value);
}

int Cv7LcdMu::Hum2Graph(int value) const
{
    return CPdfGraphScale::height(value, {graphYMin, graphYMax, graphYStep}, image.pdf.graphHeight - 2);
}

void Cv7LcdMu::CreateHistPdf(loggerStruct* log, int channel)
{
    // Cleared before the checks, so a missing log or channel leaves empty bins rather than those
    // of the previous channel.
    std::fill(std::begin(histBins), std::end(histBins), 0);
    if (!log || channel < 0 || channel >= log->yData.size())
        return;
    int first = 0, end = 0;
    // Without a manual window the range runs from 0 to the record count: 1200 words at 2 per
    // record give an end of 600.
    if (!pdfWindow(log, channel, &first, &end) && log->nbWordPerRec)
        end = int(image.nbRec / log->nbWordPerRec);
    const QString unit = channel != 0 ? QStringLiteral("%")
                         : displayCelsius() ? QStringLiteral("\u00B0C") : QStringLiteral("\u00B0F");
    const CPdfGraphScale::Histogram h = CPdfGraphScale::histogram(
        log->yData.at(channel), first, end, {graphYMin, graphYMax, graphYStep}, image.pdf.histBarLength,
        image.nbRec == 0, unit);
    std::copy(std::begin(h.bins), std::end(h.bins), std::begin(histBins));
    histMaxText = h.maxText;
    histRangeText = h.rangeText;
}
