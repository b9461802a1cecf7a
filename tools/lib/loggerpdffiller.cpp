/*
 * Turns a logger's stored image into the texts of its PDF and writes them over the fields in
 * place. The valuesFor overloads reduce each model's image to one page summary, from which a
 * shared function builds the value map, and fill pads each value to its field's width and rewrites
 * the file at the same length. Installing a template stores field positions in the data file's
 * header, and filling a volume reads them back, so it must follow an install. Both pick the path
 * by model: multi-use, single-sensor LCD, or multi-sensor LCD.
 */
#include "loggerpdffiller.h"

#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cpdf.h"
#include "cv7mu.h"
#include "imagetext.h"
#include "lcdpdffirmware.h"
#include "loggerpdfsample.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

namespace {

bool failed(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

// Logger values are plain text inside a PDF string: nothing may end or escape it.
QByteArray fitted(QByteArray value, int width)
{
    // Each unwanted byte is replaced by a blank and not removed, so the rest keeps its column.
    // With width 6, "ab(c" becomes "ab c" and two blanks; a value longer than the field loses its
    // end.
    for (char& c : value) {
        if (c == '(' || c == ')' || c == '\\' || uchar(c) < 0x20)
            c = ' ';
    }
    return value.left(width).leftJustified(width, ' ');
}

QByteArray stamp(const QDateTime& t, const char* format)
{
    // An unset clock gives an invalid date, shown as "--" rather than as an empty field.
    return t.isValid() ? t.toString(QLatin1String(format)).toLatin1() : QByteArray("--");
}

QByteArray duration(qint64 seconds)
{
    // A stop before the start counts as zero. Otherwise 93784 seconds gives "1d 02:03:04".
    seconds = qMax<qint64>(0, seconds);
    return QString::asprintf("%lldd %02lld:%02lld:%02lld", seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60,
                             seconds % 60).toLatin1();
}

}  // namespace

namespace {

// What a logger writes on one page, whatever its model.
struct PageSummary
{
    quint32 records = 0;
    // A tripMax of 0xFFFF means no limit is set, which is why it is the default here.
    int battPercent = 0, tripNb = 0, tripMax = 0xFFFF, nbRec = 0, nbRecMax = 0;
    bool stopped = false;
    // Not owned: it points into the image given to valuesFor and must be set before valuesOf,
    // which reads it without a null check.
    const channelStruct* ch = nullptr;
    bool temperature = true;  // the page's values are temperatures
    bool mkt = true;
    int yLabels = 13;
    QDateTime start, stop;
    int yMin = 0, yStep = 0;
    QDateTime labels[13];
};

// A key left out of the map is not touched by fill, so the PDF keeps whatever the template has
// there. Optional values are therefore omitted instead of being set to an empty text, which would
// blank the field.
LoggerPdfFiller::Values valuesOf(const PageSummary& s, const QDateTime& created)
{
    using L = CPdfFieldLocator;
    LoggerPdfFiller::Values v;
    v[L::TotalRecords] = QByteArray::number(s.records);
    v[L::Battery] = QByteArray::number(s.battPercent) + "%";
    v[L::TripNumber] = QByteArray::number(s.tripNb);
    // With a limit of 10 and trip number 3 this shows 7; past the limit it stays at 0.
    if (s.tripMax != 0xFFFF)
        v[L::TripsRemaining] = QByteArray::number(qMax(0, s.tripMax - s.tripNb));
    v[L::Status] = s.stopped ? "Stopped" : "Recording";
    const QByteArray unit = s.temperature ? QByteArray("\xB0" "C") : QByteArray("%");
    // The channel values are hundredths, so 2345 becomes 23.45 with the page's unit.
    auto value = [&](qint16 hundredths) { return QByteArray::number(hundredths / 100.0, 'f', 2) + unit; };
    v[L::Maximum] = value(s.ch->max);
    v[L::Minimum] = value(s.ch->min);
    v[L::Average] = value(s.ch->avg);
    if (s.mkt)
        v[L::Mkt] = value(s.ch->mkt);
    v[L::StartedTime] = stamp(s.start, "dd/MM/yy hh:mm:ss");
    v[L::StoppedTime] = stamp(s.stop, "dd/MM/yy hh:mm:ss");
    v[L::FileCreated] = stamp(created, "dd/MM/yy hh:mm:ss");
    v[L::StartedBy] = "Button";
    v[L::StoppedBy] = "Software";
    // The test avoids a division by zero when the image gives no capacity; 500 of 2000 shows 25%.
    v[L::MemoryUsed] = QByteArray::number(s.nbRecMax ? s.nbRec * 100 / s.nbRecMax : 0) + "%";
    v[L::TripDuration] = duration(s.start.isValid() && s.stop.isValid() ? s.start.secsTo(s.stop) : 0);
    v[L::TimeInSpec] = v[L::TripDuration];
    v[L::Bookmarks] = "0";
    for (int f : {L::EH, L::H, L::L, L::EL})
        v[f] = "0d 00:00:00";
    // The date, time and scale keys are reached by adding k, so each group's 13 fields must stay
    // consecutive in the Field enumeration. With yMin -10 and yStep 5, scale label 3 reads 5. A
    // page with 11 scale labels sets no key for the last two.
    for (int k = 0; k < 13; ++k) {
        v[L::GD0 + k] = stamp(s.labels[k], "dd/MM/yy");
        v[L::GT0 + k] = stamp(s.labels[k], "hh:mm:ss");
        if (k < s.yLabels)
            v[L::GY0 + k] = QByteArray::number(s.yMin + k * s.yStep);
    }
    v[L::HMax] = "Max. #0";
    v[L::HRange] = " ";
    return v;
}

}  // namespace

LoggerPdfFiller::Values LoggerPdfFiller::valuesFor(const v7LcdMuImage& image, int page, const QDateTime& created)
{
    Cv7LcdMu d;
    d.image = image;
    PageSummary s;
    const quint32 words = Cv7LcdMu::WordsPerRecord(image.status);
    // nbRec counts words, not records: 200 words at two per record are 100 records. A status that
    // yields no words per record gives 0 instead of dividing by zero.
    s.records = words ? image.nbRec / words : 0;
    s.battPercent = image.battPercent;
    s.tripNb = image.tripNb;
    s.tripMax = image.tripMax;
    s.nbRec = image.nbRec;
    s.nbRecMax = image.nbRecMax;
    s.stopped = image.status & v7LcdMuStatus::Stopped;
    s.ch = page == 0 ? &image.intTemp : &image.intHum;
    s.temperature = s.mkt = page == 0;
    s.yLabels = page == 0 ? 13 : 11;
    s.start = d.Rtcc2DateTimeControl(image.recStartRtcc);
    s.stop = d.Rtcc2DateTimeControl(image.recStopRtcc);
    // Must run before graphYMin and graphYStep are read, and with the same page, as it works out
    // the scale for that page.
    d.CalculateGraphPdf(page);
    s.yMin = d.graphYMin;
    s.yStep = d.graphYStep;
    for (int k = 0; k < 13; ++k)
        s.labels[k] = d.CalculateGraphDateTime(k, page);
    return valuesOf(s, created);
}

LoggerPdfFiller::Values LoggerPdfFiller::valuesFor(const v7MuImage& image, int page, const QDateTime& created)
{
    Cv7Mu d;
    d.image = image;
    loggerStruct record;
    d.CopyV7Mu2Log(&record);
    // The humidity channel takes precedence: the name is only looked at when that channel is off.
    // For an ambient logger page 1 still reads the intHum channel, but shows it as temperatures
    // with 13 scale labels and an MKT value.
    const bool ambient = !(image.status & v7MuStatus::HumChannel) &&
                         Cv7Mu::IsHighTemperature(QString::fromLatin1(ReadImageText(image.strName)));
    PageSummary s;
    // CopyV7Mu2Log above supplies the words per record; a count of zero gives no records.
    s.records = record.nbWordPerRec ? image.nbRec / record.nbWordPerRec : 0;
    s.battPercent = image.battPercent;
    s.tripNb = image.tripNb;
    s.tripMax = image.tripMax;
    s.nbRec = image.nbRec;
    s.nbRecMax = image.nbRecMax;
    s.stopped = image.status & v7MuStatus::Stopped;
    s.ch = page == 0 ? &image.intTemp : &image.intHum;
    s.temperature = s.mkt = page == 0 || ambient;
    s.yLabels = s.temperature ? 13 : 11;
    s.start = d.Rtcc2DateTimeControl(image.recStartRtcc);
    s.stop = d.Rtcc2DateTimeControl(image.recStopRtcc);
    d.CalculateGraphPdf(page);
    s.yMin = d.graphYMin;
    s.yStep = d.graphYStep;
    for (int k = 0; k < 13; ++k)
        s.labels[k] = d.CalculateGraphDateTime(k);
    return valuesOf(s, created);
}

bool LoggerPdfFiller::fill(const QString& pdfPath, const v7LcdMuPdfStruct& block, const Values& values,
                           QString* error)
{
    // Block takes a pointer to writable bytes, so the const block is copied; the copy lives until
    // the inner call returns.
    v7LcdMuPdfStruct copy = block;
    return fill(pdfPath, CPdfFieldLocator::Block{reinterpret_cast<uchar*>(&copy), &CPdfFieldLocator::standardLayout()},
                values, error);
}

bool LoggerPdfFiller::fill(const QString& pdfPath, const CPdfFieldLocator::Block& b, const Values& values,
                           QString* error)
{
    QFile f(pdfPath);
    if (!f.open(QIODevice::ReadWrite))
        return failed(error, QStringLiteral("cannot open %1").arg(pdfPath));
    QByteArray bytes = f.readAll();
    // The PDF's text ends at the first zero byte, or at the end of the file if there is none. A
    // field reaching beyond it is refused, because the position cannot belong to this PDF.
    const int zero = bytes.indexOf('\0');
    const int textEnd = zero < 0 ? bytes.size() : zero;
    // Every field is checked before anything is written.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const int pos = b.pos(CPdfFieldLocator::Field(it.key()));
        const int len = b.len(CPdfFieldLocator::Field(it.key()));
        // A field that was not located is skipped without an error, so one value map can serve
        // pages that lack some fields.
        if (pos < 0 || len <= 0)
            continue;
        if (pos + len > textEnd)
            return failed(error, QStringLiteral("field %1 at %2 lies outside the PDF text").arg(it.key()).arg(pos));
        // The replacement has exactly len bytes, so nothing shifts and the other fields' positions
        // stay valid.
        bytes.replace(pos, len, fitted(it.value(), len));
    }
    // Reached only when all fields passed, so a refused field leaves the file as it was. The
    // length is unchanged, so no truncation is needed.
    if (!f.seek(0) || f.write(bytes) != bytes.size() || !f.flush())
        return failed(error, QStringLiteral("cannot write %1: %2").arg(pdfPath, f.errorString()));
    return true;
}

void LoggerPdfFiller::setAlarmIndicators(Values* v, quint16 alarm)
{
    using L = CPdfFieldLocator;
    // Bits 8 to 11 are the triggered levels; other bits of the word do not matter here. For 0x0200
    // the H disc turns red, the middle disc goes unlit and the text is a red "ALARM"; for 0 only
    // the middle disc is lit, in green, beside a green "OK".
    const bool any = (alarm & 0x0F00) != 0;
    const QByteArray red = "0.9 0 0 rg", blue = "0 0 0.9 rg", green = "0 0.5 0 rg";
    // Discs EH, H, N, L, EL.
    const struct {
        bool lit;
        QByteArray colour;
    } discs[5] = {{bool(alarm & 0x0100), red}, {bool(alarm & 0x0200), red}, {!any, green},
                  {bool(alarm & 0x0400), blue}, {bool(alarm & 0x0800), blue}};
    // The last digit of the pale fill differs per disc, so disc 1 gets "0.99 0.99 0.992 rg". The
    // colour keys must be consecutive, as n is added to the first.
    for (int n = 0; n < 5; ++n)
        (*v)[L::AlarmColour0 + n] = discs[n].lit ? discs[n].colour : QByteArray("0.99 0.99 0.99") + char('1' + n) + " rg";
    (*v)[L::ALR] = any ? "ALARM" : "OK";
    (*v)[L::AlarmTextColour] = any ? red : green;
}

bool LoggerPdfFiller::putHeight(QByteArray* bytes, int pos, int width, int y, int origin, int height)
{
    // With origin 100 and height 200, a y of 350 is written as 300. rightJustified pads but does
    // not cut, so a number with more digits than width is caught by the size test below, before it
    // could shift the bytes behind it.
    const QByteArray text = QByteArray::number(qBound(origin, y, origin + height)).rightJustified(width, ' ');
    if (pos <= 0 || pos + width > bytes->size() || text.size() != width)
        return false;
    bytes->replace(pos, width, text);
    return true;
}

// Only the first bar's position is known; the others are found by walking the drawing commands, so
// all 24 must follow each other in the template's form. Bars before a failing one are already
// changed in bytes, so a caller must drop the array when this returns false.
bool LoggerPdfFiller::putBars(QByteArray* bytes, int pos, int width, const qint32 (&bins)[24])
{
    int at = pos;
    for (int k = 0; k < 24; ++k) {
        // The minus sign makes the rectangle grow left: at width 3 a bin of 7 becomes " -7" and a
        // bin of 75 is held at "-60".
        const QByteArray text = ("-" + QByteArray::number(qBound(0, int(bins[k]), 60))).rightJustified(width, ' ');
        if (at <= 0 || at + width + 7 > bytes->size() || text.size() != width ||
            bytes->mid(at + width, 7) != " 10 re\n")
            return false;
        // The text is as wide as the old operand, so the search for the next bar can start right
        // behind this rectangle. If no second blank follows, indexOf gives -1, at becomes 0 and
        // the next turn returns false.
        bytes->replace(at, width, text);
        // The next bar's "x y" come first: its width follows their second blank.
        at = bytes->indexOf(' ', bytes->indexOf(' ', at + width + 7) + 1) + 1;
    }
    return true;
}

// Accepts a file shorter than the image as long as it has 4 bytes. headerBytes returns how much of
// the file really is header, which installTemplate uses as the length to write back.
bool LoggerPdfFiller::readImage(const QString& dataPath, v7LcdMuImage* image, int* headerBytes, QString* error)
{
    QFile f(dataPath);
    if (!f.open(QIODevice::ReadOnly))
        return failed(error, QStringLiteral("cannot open %1").arg(dataPath));
    const QByteArray head = f.read(sizeof *image);
    if (head.size() < 4)
        return failed(error, QStringLiteral("%1 holds no logger image").arg(dataPath));
    std::memset(image, 0, sizeof *image);
    std::memcpy(image, head.constData(), head.size());
    // The single-sensor LCD (0x11) keeps a 512-byte image whose first 248 bytes and
    // PDF block have the multi-sensor layout.
    const int header = image->loggerType != 0x11 && image->firmwareWord() >= 276 ? 1024 : 512;
    // Behind a 512-byte header the bytes just read are not part of the image, so they are zeroed
    // and not taken for fields such as the second page's block.
    if (header < int(sizeof *image))
        std::memset(reinterpret_cast<char*>(image) + header, 0, sizeof *image - header);
    *headerBytes = qMin(header, head.size());
    return true;
}

bool LoggerPdfFiller::installMuTemplate(const QString& dataPath, QString* error)
{
    Cv7Mu d;
    // The whole image is needed here, since the template depends on its status, name and serial
    // text and the located positions are added to it.
    if (!readMuImage(dataPath, &d.image, error))
        return false;
    const QString pdfPath = Cv7LcdMu::PdfPathOf(dataPath);
    if (pdfPath.isEmpty())
        return failed(error, QStringLiteral("%1 is no logger data file").arg(dataPath));
    QTemporaryDir dir;
    const QString temp = dir.filePath(QStringLiteral("temp.pdf"));
    // The real template, written as configuring a logger writes it (English, default
    // settings); the driver locates its fields into the image.
    loggerStruct log;
    log.loggerType = 16;
    log.m_v7Mu = &d;
    log.status = d.image.status;
    log.strName = QString::fromLatin1(ReadImageText(d.image.strName));
    log.strSerialImage = QString::fromLatin1(ReadImageText(d.image.strSerial));
    CPdf writer;
    if (!dir.isValid() || !writer.Create_v7MuPdf(&log, temp))
        return failed(error, QStringLiteral("cannot write the logger PDF template"));
    d.SetPdfFileNameAndSize(temp);
    if (!d.LocatePdfField(temp))
        return failed(error, QStringLiteral("the logger PDF template's fields were not all located"));
    // Set again after locating, so the header written next has the size of the located file.
    d.image.pdfSize = d.SetPdfFileNameAndSize(temp);
    QFile data(dataPath);
    const int size = int(sizeof d.image);
    // ReadWrite without truncation overwrites only the image at the start and keeps the recording
    // behind it.
    if (!data.open(QIODevice::ReadWrite) || data.write(reinterpret_cast<const char*>(&d.image), size) != size ||
        !data.flush())
        return failed(error, QStringLiteral("cannot rewrite the header of %1").arg(dataPath));
    QFile in(temp), out(pdfPath);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return failed(error, QStringLiteral("cannot write %1").arg(pdfPath));
    const QByteArray pdf = in.readAll();
    if (out.write(pdf) != pdf.size() || !out.flush())
        return failed(error, QStringLiteral("cannot write %1").arg(pdfPath));
    return true;
}

bool LoggerPdfFiller::readMuImage(const QString& dataPath, v7MuImage* image, QString* error)
{
    QFile f(dataPath);
    if (!f.open(QIODevice::ReadOnly))
        return failed(error, QStringLiteral("cannot open %1").arg(dataPath));
    const QByteArray head = f.read(sizeof *image);
    // Unlike readImage, a short file is refused here, so the caller can use every field of the
    // image.
    if (head.size() < int(sizeof *image))
        return failed(error, QStringLiteral("%1 holds no multi-use logger image").arg(dataPath));
    std::memcpy(image, head.constData(), sizeof *image);
    return true;
}

bool LoggerPdfFiller::isMultiUse(const QString& dataPath)
{
    QFile f(dataPath);
    // A file that cannot be opened also gives false; the callers then go on to readImage, which
    // reports the error.
    return f.open(QIODevice::ReadOnly) && f.read(2) == QByteArray("\xAA\x10", 2);
}

bool LoggerPdfFiller::installTemplate(const QString& dataPath, QString* error)
{
    if (isMultiUse(dataPath))
        return installMuTemplate(dataPath, error);
    v7LcdMuImage image;
    int header = 0;
    if (!readImage(dataPath, &image, &header, error))
        return false;
    // This type has its own image layout and driver, so it is handed over before the multi-sensor
    // driver gets the image.
    if (image.loggerType == 0x11)
        return LcdPdfFirmware::installTemplate(dataPath, error);
    const QString pdfPath = Cv7LcdMu::PdfPathOf(dataPath);
    if (pdfPath.isEmpty())
        return failed(error, QStringLiteral("%1 is no logger data file").arg(dataPath));
    QTemporaryDir dir;
    const QString temp = dir.filePath(QStringLiteral("temp.pdf"));
    // The real template, written as configuring a logger writes it (English, default
    // settings); the driver locates its fields into the image.
    Cv7LcdMu d;
    d.image = image;
    loggerStruct log;
    log.m_v7LcdMu = &d;
    log.status = d.image.status;
    // The serial text may fill its field without a closing zero, so its length is bounded by the
    // field.
    log.strSerialImage =
        QString::fromLatin1(d.image.strSerial, int(qstrnlen(d.image.strSerial, sizeof d.image.strSerial)));
    CPdf writer;
    if (!dir.isValid() || !writer.Create_v7LcdMuPdf(&log, temp))
        return failed(error, QStringLiteral("cannot write the logger PDF template"));
    d.SetPdfFileNameAndSize(temp);
    const bool ok = d.LocatePdfField(temp);
    d.image.pdfSize = d.SetPdfFileNameAndSize(temp);
    const QByteArray located(reinterpret_cast<const char*>(&d.image), int(sizeof d.image));
    if (!ok)
        return failed(error, QStringLiteral("the logger PDF template's fields were not all located"));

    QFile data(dataPath);
    // Only header bytes are written, not the whole struct: with a 512-byte header a full write
    // would run over the data that follows it.
    if (!data.open(QIODevice::ReadWrite) || data.write(located.constData(), header) != header || !data.flush())
        return failed(error, QStringLiteral("cannot rewrite the header of %1").arg(dataPath));
    QFile in(temp), out(pdfPath);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return failed(error, QStringLiteral("cannot write %1").arg(pdfPath));
    const QByteArray pdf = in.readAll();
    if (out.write(pdf) != pdf.size() || !out.flush())
        return failed(error, QStringLiteral("cannot write %1").arg(pdfPath));
    return true;
}

bool LoggerPdfFiller::fillVolume(const QString& dataPath, const QDateTime& created, QString* error)
{
    if (isMultiUse(dataPath)) {
        v7MuImage mu;
        if (!readMuImage(dataPath, &mu, error))
            return false;
        const QString pdfPath = Cv7LcdMu::PdfPathOf(dataPath);
        if (pdfPath.isEmpty())
            return failed(error, QStringLiteral("%1 is no logger data file").arg(dataPath));
        if (!fill(pdfPath, mu.pdf, valuesFor(mu, 0, created), error))
            return false;
        // The same two conditions decide in valuesFor what page 1 shows, so they must be kept
        // alike. Each page is a separate fill, so the first page stays written if the second
        // fails.
        const bool second = (mu.status & v7MuStatus::HumChannel) ||
                            Cv7Mu::IsHighTemperature(QString::fromLatin1(ReadImageText(mu.strName)));
        return !second || fill(pdfPath, mu.pdf2, valuesFor(mu, 1, created), error);
    }
    v7LcdMuImage image;
    int header = 0;
    if (!readImage(dataPath, &image, &header, error))
        return false;
    const QString pdfPath = Cv7LcdMu::PdfPathOf(dataPath);
    if (pdfPath.isEmpty())
        return failed(error, QStringLiteral("%1 is no logger data file").arg(dataPath));
    if (image.loggerType == 0x11)
        return LcdPdfFirmware::fillVolume(dataPath, created, error);
    if (!fill(pdfPath, image.pdf, valuesFor(image, 0, created), error))
        return false;
    // A header shorter than the image struct does not hold the whole second block, so the humidity
    // page is left alone even when the channel is on.
    if ((image.status & v7LcdMuStatus::HumChannel) && header >= int(sizeof image))
        return fill(pdfPath, image.pdf2, valuesFor(image, 1, created), error);
    return true;
}
