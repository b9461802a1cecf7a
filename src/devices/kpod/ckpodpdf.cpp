/*
 * Finds where the value fields sit in the logger's PDF template, and computes the axis, histogram
 * and curve heights drawn in its graph. LocatePdfField fills the position table image.pdf, whose
 * graph height and bar length the drawing methods read. CalculateGraphPdf must run before
 * CreateHistPdf, GetDataForGraph and the Val2Graph methods, because they all scale by the
 * graphYMin, graphYMax and graphYStep it leaves behind.
 */
#include "ckpod.h"

#include "cpdffieldlocator.h"
#include "cpdfgraphscale.h"

#include <QDebug>
#include <algorithm>

// ---- logger PDF field location ----

const char* CkPod::PdfLabelContext() const
{
    // The template's WinAnsi fonts show no Chinese or Japanese: in those languages it
    // carries the English labels, and they are sought as written.
    const int lang = languageIndex();
    return lang == 0 || lang == 9 ? nullptr : "Cv7LcdMu";
}

CPdfFieldLocator CkPod::pdfLocator() const
{
    // Latin placeholders in every language: never the Chinese hexadecimal rule.
    return CPdfFieldLocator(PdfLabelContext(), 1);
}

// The size stays in pdfFileSize until PrepareLogger copies it into the image, so this has to be
// called before that.
quint32 CkPod::SetPdfFileNameAndSize(const QString& path)
{
    pdfFilePath = path;
    pdfFileSize = CPdfFieldLocator::fileSize(path);
    return pdfFileSize;
}

bool CkPod::LocatePdfField(const QString& path)
{
    CPdfFieldLocator locator = pdfLocator();
    if (!locator.read(path))
        return false;
    locator.normaliseEscapes();
    locator.rewriteProducer();

    // The locator writes straight into the image's PDF table through this pointer, so the table's
    // byte layout must match boxLayout().
    const CPdfFieldLocator::Block page{reinterpret_cast<uchar*>(&image.pdf), &CPdfFieldLocator::boxLayout()};
    // Every label and marker must be found; only the second curve may be missing.
    bool found = locator.locateRows(CPdfFieldLocator::boxPage(), page, nullptr, false);
    // Using &= rather than && runs each search even after an earlier one failed, so the rest of
    // the table is still filled.
    found &= locator.locateCurvePair(page, markerCurve, 312);
    found &= locator.locateHistBar(page, markerHistBar, 0);
    found &= locator.locateBookmark(page, markerBookmark, 0);
    found &= locator.locateAlarmLines(page, markerCurve, 0);

    const bool written = locator.write(path);
    if (!written)
        qWarning() << "logger PDF template not written:" << path;
    return written && found;
}

bool CkPod::ExtractPdfField(QString* text, const QString& label, quint16* position, quint8* width)
{
    return pdfLocator().extractField(text, label, position, width);
}

QString CkPod::ReplaceCharInText(const QString& text, const QString& escape, const QString& letter, int limit)
{
    return CPdfFieldLocator::ReplaceCharInText(text, escape, letter, limit);
}

// ---- logger PDF graph and histogram data ----

void CkPod::CalculateGraphPdf()
{
    CPdfGraphScale::Axis axis;
    // Without records there are no extremes to scale by, so the alarm channel's configured range
    // is used.
    if ((image.status & kPodStatus::FixedGraphRange) || image.nbRec == 0) {
        axis = CPdfGraphScale::fixedAxis(image.intTemp.rangeLow, image.intTemp.rangeHigh);
    } else {
        int lo, hi;
        if (pdfRangeManual[0]) {
            lo = int(pdfRangeMin[0]);
            hi = int(pdfRangeMax[0]);
        } else {
            // Both curves share the axis.
            lo = CPdfGraphScale::lowBound(qMin(int(image.intTemp.min), int(image.extTemp.min)));
            hi = CPdfGraphScale::highBound(qMax(int(image.intTemp.max), int(image.extTemp.max)));
        }
        axis = CPdfGraphScale::temperatureAxis(lo, hi, !displayCelsius());
    }
    graphYMin = axis.min;
    graphYMax = axis.max;
    graphYStep = axis.step;
}

void CkPod::CreateHistPdf(loggerStruct* log)
{
    // Cleared first, so a missing or empty log leaves no bins or texts from an earlier recording.
    std::fill(std::begin(histBins), std::end(histBins), 0);
    histMaxText.clear();
    histRangeText.clear();
    if (!log || log->yData.isEmpty())
        return;
    const QString unit = displayCelsius() ? QStringLiteral("\\C") : QStringLiteral("\\F");
    const CPdfGraphScale::Histogram h =
        CPdfGraphScale::histogram(log->yData.at(0), 0, image.nbRec, {graphYMin, graphYMax, graphYStep},
                                  image.pdf.histBarLength, image.nbRec == 0, unit);
    std::copy(std::begin(h.bins), std::end(h.bins), std::begin(histBins));
    histMaxText = h.maxText;
    histRangeText = h.rangeText;
}

int CkPod::GetDataForGraph(loggerStruct* log, int column, int channel)
{
    if (!log || channel < 0 || channel >= log->yData.size() || graphYMax == graphYMin)
        return 0;
    const QList<double>& values = log->yData.at(channel);
    const qint64 count = image.nbRec;
    // The graph has 600 columns. With 1500 records per is 2 and column 1 starts at record 2, so it
    // takes the highest of records 2 to 4. Reading per + 1 records leaves none out between
    // columns, and short peaks stay visible. Below 601 records a column shows a single record,
    // which neighbours may repeat.
    const qint64 per = count >= 601 ? count / 600 : 0;
    const qint64 start = qint64(column) * count / 600;
    if (start < 0 || start >= values.size())
        return 0;
    int v = int(values.at(int(start)) * 100);
    for (qint64 i = 1; i <= per && start + i < values.size(); ++i)
        v = qMax(v, int(values.at(int(start + i)) * 100));
    // Hundredths on both sides keep the division in integers: 5.00 on an axis from 0 to 10 with
    // height 200 gives 500 * 200 / 1000 = 100.
    const qint64 range = qint64(graphYMax - graphYMin) * 100;
    return int((qint64(v) - qint64(graphYMin) * 100) * qint64(image.pdf.graphHeight) / range);
}

QDateTime CkPod::CalculateGraphDateTime(int label) const
{
    const QDateTime start = Rtcc2DateTimeControl(image.recStartRtcc);
    const QDateTime end = Rtcc2DateTimeControl(image.recStopRtcc);
    // Label 0 is the start and label 12 the end: in a 24-hour recording label 3 falls 6 hours in.
    return start.addSecs(start.secsTo(end) * label / 12);
}

int CkPod::Val2Graph(int value) const
{
    // The axis is in the display unit, so a Celsius value must be converted before it is scaled.
    const int x = displayCelsius() ? value : CPdfGraphScale::fahrenheitHundredths(value);
    return CPdfGraphScale::height(x, {graphYMin, graphYMax, graphYStep}, image.pdf.graphHeight);
}

int CkPod::Val2GraphBookmark(int value) const
{
    return Val2Graph(value);
}
