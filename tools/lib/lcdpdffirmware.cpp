/*
 * Prepares the PDF of a single-sensor LCD logger and later fills it from the recording. Both entry
 * points first load the data file into a driver object and a log record. Installing writes a
 * template to a temporary folder, stores the located field positions in the data file's header,
 * then copies the PDF to its place. Filling relies on those stored positions, so installing must
 * come first; text fields go through LoggerPdfFiller, and the curve, bars and alarm lines are
 * patched afterwards.
 */
#include "lcdpdffirmware.h"

#include "cpdf.h"
#include "cpdffieldlocator.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "imagetext.h"
#include "loggerpdffiller.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstring>

namespace {

using L = CPdfFieldLocator;

// Returns false so that a caller can report and leave in one statement; error may be null.
bool failed(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

QByteArray stamp(const QDateTime& t, const char* format)
{
    return t.isValid() ? t.toString(QLatin1String(format)).toLatin1() : QByteArray("--");
}

// The literal is split because C is a hex digit and would otherwise be read as part of the escape.
// The degree sign is a single Latin-1 byte, so it takes one column of the field.
QByteArray temperature(double v) { return QByteArray::number(v, 'f', 2) + "\xB0" "C"; }

// The driver with the volume's image and decoded samples.
bool load(const QString& dataPath, Cv7Lcd* d, loggerStruct* log, QString* error)
{
    // The image must be read before its type can be tested, and copied to the log before FillData
    // runs. The log keeps a pointer to d, so d must live as long as the log is used.
    if (!d->LoadFromLogger(dataPath))
        return failed(error, QStringLiteral("cannot read %1").arg(dataPath));
    if (d->image.loggerType != 0x11)
        return failed(error, QStringLiteral("%1 is no single-sensor LCD data file").arg(dataPath));
    d->loggerFilePath = dataPath;
    log->m_v7Lcd = d;
    d->CopyV7Lcd2Log(log);
    d->FillData(log, true);
    return true;
}

}  // namespace

bool LcdPdfFirmware::installTemplate(const QString& dataPath, QString* error)
{
    Cv7Lcd d;
    loggerStruct log;
    if (!load(dataPath, &d, &log, error))
        return false;
    const QString pdfPath = Cv7LcdMu::PdfPathOf(dataPath);
    QTemporaryDir dir;
    if (pdfPath.isEmpty() || !dir.isValid())
        return failed(error, QStringLiteral("no place for the logger PDF of %1").arg(dataPath));
    const QString temp = dir.filePath(QStringLiteral("temp.pdf"));
    // As configuring: the template, then the driver locates it into the image.
    log.strSerial = QString::fromLatin1(ReadImageText(d.image.strSerial));
    CPdf writer;
    const QString written = writer.Create_v7LcdPdf(&log, temp);
    if (!written.isEmpty())
        return failed(error, written);
    d.SetPdfFileNameAndSize(temp);
    if (!d.LocatePdfField(temp))
        return failed(error, QStringLiteral("the logger PDF template's fields were not all located"));
    // The size is taken again after locating, and must be set before Save2Logger writes the image
    // to the header.
    d.image.pdfSize = d.SetPdfFileNameAndSize(temp);
    if (!d.Save2Logger(dataPath))
        return failed(error, QStringLiteral("cannot rewrite the header of %1").arg(dataPath));
    QFile in(temp), out(pdfPath);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return failed(error, QStringLiteral("cannot write %1").arg(pdfPath));
    // The bytes are copied unchanged, because the positions now in the header count from the start
    // of this exact file.
    const QByteArray pdf = in.readAll();
    if (out.write(pdf) != pdf.size() || !out.flush())
        return failed(error, QStringLiteral("cannot write %1").arg(pdfPath));
    return true;
}

bool LcdPdfFirmware::fillVolume(const QString& dataPath, const QDateTime& created, QString* error)
{
    Cv7Lcd d;
    loggerStruct log;
    if (!load(dataPath, &d, &log, error))
        return false;
    const QString pdfPath = Cv7LcdMu::PdfPathOf(dataPath);
    const v7LcdImage& im = d.image;

    // The value fields as the first-page values of the shared image layout, then
    // this logger's own statistics, graph and alarm markers.
    v7LcdMuImage shared;
    // Only the first 248 bytes have the shared layout; the rest stays zero so that valuesFor reads
    // no bytes of a different meaning. The entries set below replace what it computed for the same
    // keys.
    std::memset(&shared, 0, sizeof shared);
    std::memcpy(&shared, &im, 248);
    LoggerPdfFiller::Values v = LoggerPdfFiller::valuesFor(shared, 0, created);
    v[L::TotalRecords] = QByteArray::number(int(im.nbRec));
    v[L::Battery] = QByteArray::number(int(im.vBatt) * 10) + " mV";
    v[L::Maximum] = temperature(log.maxTemp);
    v[L::Minimum] = temperature(log.minTemp);
    v[L::Average] = temperature(log.avgTemp);
    v[L::Mkt] = temperature(log.mktTemp);
    // The firmware keeps the recording's extremes in its image; the scale follows them.
    d.image.intTemp.min = qint16(qRound(log.minTemp * 100));
    // Extremes are held in hundredths of a degree, so -5.25 becomes -525. Both must be set before
    // CalculateGraphPdf, whose graphYMin and graphYStep feed the axis labels below.
    d.image.intTemp.max = qint16(qRound(log.maxTemp * 100));
    d.CalculateGraphPdf();
    d.CreateHistPdf(&log);
    for (int k = 0; k < 13; ++k) {
        const QDateTime t = d.CalculateGraphDateTime(k);
        v[L::GD0 + k] = stamp(t, "dd/MM/yy");
        v[L::GT0 + k] = stamp(t, "hh:mm:ss");
        v[L::GY0 + k] = QByteArray::number(d.graphYMin + k * d.graphYStep);
    }
    v[L::HMax] = d.histMaxText.toLatin1();
    v[L::HRange] = d.histRangeText.toLatin1();
    const quint16 alarm = im.intTemp.alarm;
    LoggerPdfFiller::setAlarmIndicators(&v, alarm);

    if (!LoggerPdfFiller::fill(pdfPath, im.pdf, v, error))
        return false;

    // The curve, the histogram bars and the alarm lines, in place of the flat ones.
    QFile f(pdfPath);
    if (!f.open(QIODevice::ReadWrite))
        return failed(error, QStringLiteral("cannot open %1").arg(pdfPath));
    QByteArray bytes = f.readAll();
    const int origin = im.pdf.graphOriginY, height = im.pdf.graphHeight;
    const int start = im.pdf.graphStartPos, end = im.pdf.graphEndPos;
    auto put = [&](int pos, int width, int y) {
        return LoggerPdfFiller::putHeight(&bytes, pos, width, y, origin, height);
    };
    // Checked before the loop, since the positions come from the data file's header and a start of
    // 0 or less means no curve was located.
    if (start <= 0 || end < start || end >= bytes.size())
        return failed(error, QStringLiteral("no located curve in %1").arg(pdfPath));
    // Curve points lie 10 bytes apart and each height takes 3 digits, so point 5 is written at
    // start + 50. The loop stops once a height's last digit would pass end.
    for (int i = 0; i < 600 && start + 10 * i + 2 <= end; ++i)
        if (!put(start + 10 * i, 3, origin + d.GetDataForGraph(&log, i)))
            return failed(error, QStringLiteral("curve point %1 lies outside %2").arg(i).arg(pdfPath));
    if (!LoggerPdfFiller::putBars(&bytes, im.pdf.histBarPos, im.pdf.histBarTextLen, d.histBins))
        return failed(error, QStringLiteral("no located histogram in %1").arg(pdfPath));
    for (int k = 0; k < 4; ++k)
        if ((alarm & (1u << k)) &&
            !put(im.pdf.alarmLinePos[k], im.pdf.alarmLineWidth[k], origin + d.Val2Graph(im.intTemp.threshold[k])))
            return failed(error, QStringLiteral("alarm line %1 lies outside %2").arg(k).arg(pdfPath));
    // All patches were made in memory at equal length, so one write from the start replaces the
    // whole file and a failed patch above leaves the drawing untouched.
    if (!f.seek(0) || f.write(bytes) != bytes.size() || !f.flush())
        return failed(error, QStringLiteral("cannot write %1: %2").arg(pdfPath, f.errorString()));
    return true;
}
