/*
 * Places the fields of the logger PDF for the single-sensor LCD logger and works out the figures
 * for its graph and histogram. LocatePdfField rewrites the template file and gives the locator the
 * PDF block of the memory image to work on. CalculateGraphPdf sets graphYMin, graphYMax and
 * graphYStep; the histogram, the column heights and Val2Graph read them, so it must run first, and
 * again when the recording, the range or the display unit changes.
 */
#include "cv7lcd.h"

#include "cpdfgraphscale.h"

#include <QDebug>
#include <algorithm>

// ---------------------------------------------------------------------------
// Logger PDF field location

quint32 Cv7Lcd::SetPdfFileNameAndSize(const QString& path)
{
    pdfFilePath = path;
    pdfFileSize = CPdfFieldLocator::fileSize(path);
    return pdfFileSize;
}

const char* Cv7Lcd::PdfLabelContext() const
{
    const int language = languageIndex();
    return language == 0 || language == 9 ? nullptr : "QObject";
}

CPdfFieldLocator Cv7Lcd::pdfLocator() const
{
    // This logger's firmware reads its fields by the Latin rule in every language: the
    // language index only has to be other than Chinese's.
    return CPdfFieldLocator(PdfLabelContext(), 1);
}

bool Cv7Lcd::LocatePdfField(const QString& path)
{
    CPdfFieldLocator locator = pdfLocator();
    if (!locator.read(path))
        return false;
    // A backslash written into the template's text comes out as a degree sign.
    locator.normaliseEscapes(true);
    locator.rewriteProducer();

    // The block points at image.pdf itself, not at a copy, so the image can change even when the
    // result is false.
    const CPdfFieldLocator::Block page{reinterpret_cast<uchar*>(&image.pdf), &CPdfFieldLocator::standardLayout()};
    bool found = locator.locateRows(CPdfFieldLocator::lcdFirstPage(), page, nullptr, image.tripMax != 0xFFFF);
    // &= still runs the later searches after one has failed, and the file is written all the same;
    // only the result tells of a missing field.
    found &= locator.locateCurve(page, markerCurve, 0, 312, "pdf");
    found &= locator.locateHistBar(page, markerHistBar, 0);
    found &= locator.locateBookmark(page, markerBookmark, 0);
    found &= locator.locateAlarmLines(page, markerCurve, 0);

    const bool written = locator.write(path);
    if (!written)
        qWarning() << "logger PDF template not written:" << path;
    return written && found;
}

bool Cv7Lcd::ExtractPdfField(QString* text, const QString& label, quint16* position, quint8* width)
{
    return pdfLocator().extractField(text, label, position, width, 0);
}

QString Cv7Lcd::ReplaceCharInText(const QString& text, const QString& before, const QString& after, int limit)
{
    return CPdfFieldLocator::ReplaceCharInText(text, before, after, limit);
}

// ---------------------------------------------------------------------------
// Logger PDF graph and histogram data

void Cv7Lcd::CalculateGraphPdf()
{
    CPdfGraphScale::Axis axis;
    // An empty recording has no minimum or maximum to scale by, so it takes the configured range
    // too.
    if ((image.status & v7LcdStatus::FixedGraphRange) || image.nbRec == 0) {
        axis = CPdfGraphScale::fixedAxis(image.intTemp.rangeLow, image.intTemp.rangeHigh);
    } else {
        int lo, hi;
        if (pdfRangeManual[0]) {
            lo = int(pdfRangeMin[0]);
            hi = int(pdfRangeMax[0]);
        } else {
            lo = CPdfGraphScale::lowBound(image.intTemp.min);
            hi = CPdfGraphScale::highBound(image.intTemp.max);
        }
        axis = CPdfGraphScale::temperatureAxis(lo, hi, !displayCelsius());
    }
    graphYMin = axis.min;
    graphYMax = axis.max;
    graphYStep = axis.step;
}

void Cv7Lcd::CreateHistPdf(loggerStruct* log)
{
    std::fill(std::begin(histBins), std::end(histBins), 0);
    const QList<double> none;
    const QList<double>& values = log && !log->yData.isEmpty() ? log->yData.at(0) : none;
    // A backslash before the unit letter: the logger PDF shows it as a degree sign.
    const QString unit = displayCelsius() ? QStringLiteral("\\C") : QStringLiteral("\\F");
    const CPdfGraphScale::Histogram h =
        CPdfGraphScale::histogram(values, 0, int(image.nbRec), {graphYMin, graphYMax, graphYStep},
                                  image.pdf.histBarLength, image.nbRec == 0, unit);
    std::copy(std::begin(h.bins), std::end(h.bins), std::begin(histBins));
    histMaxText = h.maxText;
    histRangeText = h.rangeText;
}

// Height of one of 600 columns, from the largest sample it covers. With 1,200 records column 5
// starts at sample 10 and takes the maximum of 10, 11 and 12; sample 12 also opens column 6. Up to
// 600 records a column shows a single sample. The samples must already be in the axis unit, as
// nothing is converted here.
int Cv7Lcd::GetDataForGraph(loggerStruct* log, int column)
{
    if (!log || log->yData.isEmpty())
        return 0;
    const QList<double>& values = log->yData.at(0);
    const qint64 count = image.nbRec;
    const qint64 per = count >= 601 ? count / 600 : 0;
    const qint64 start = qint64(column) * count / 600;
    if (start < 0 || start >= values.size())
        return 0;
    int v = int(values.at(int(start)) * 100);
    for (qint64 i = 1; i <= per && start + i < values.size(); ++i)
        v = qMax(v, int(values.at(int(start + i)) * 100));
    const qint64 range = qint64(graphYMax - graphYMin) * 100;
    // An axis not yet calculated has both ends at 0 and would divide by zero below.
    if (range == 0)
        return 0;
    // On an axis of 0 to 50 with height 312, a value of 25 gives 2500 x 312 / 5000 = 156.
    return int((qint64(v) - qint64(graphYMin) * 100) * qint64(image.pdf.graphHeight) / range);
}

// Multiplying before dividing puts label 12 exactly on the end: a span of 100 seconds gives 8 for
// label 1 and 100 for label 12.
QDateTime Cv7Lcd::CalculateGraphDateTime(int label) const
{
    const QDateTime start = Rtcc2DateTimeControl(image.recStartRtcc);
    const QDateTime end = Rtcc2DateTimeControl(image.recStopRtcc);
    // 64 bits: a long recording's span times 12 passes the int range.
    return start.addSecs(start.secsTo(end) * label / 12);
}

int Cv7Lcd::Val2Graph(int value) const
{
    const int x = displayCelsius() ? value : CPdfGraphScale::fahrenheitHundredths(value);
    return CPdfGraphScale::height(x, {graphYMin, graphYMax, graphYStep}, image.pdf.graphHeight);
}

int Cv7Lcd::Val2GraphBookmark(int value) const
{
    return Val2Graph(value);
}
