/*
 * Simulates a box logger's volume as a folder holding a data file, a command file and a PDF.
 * layOut() creates all three from the parameters, and answerCommand() then plays the device's side
 * of the command file. installTemplate() replaces the PDF with a real template and stores the
 * located field positions in the data file's header; fillVolume() reads those positions back to
 * write values, curves and bars into that PDF, so it has to run after installTemplate(). Failures
 * come back as false or an empty path, with a message where an error pointer is given.
 */
#include "boxvolume.h"

#include "cfile.h"
#include "ckpod.h"
#include "cpdf.h"
#include "imagebuilder.h"
#include "imagetext.h"
#include "loggerpdffiller.h"
#include "loggervolume.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstring>

namespace {
constexpr char CommandFile[] = "SYSTEM/CMD.TXT";

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
// leaves an existing file as it was.
bool writeWhole(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(path, f.errorString());
        return false;
    }
    return true;
}

// The encoding is left to ImageBuilder; its eight bytes are copied unchanged over the record.
kPodRtccTimeDate clockRecord(const QDateTime& t)
{
    const QByteArray b = ImageBuilder(8).clock(0, t).bytes();
    kPodRtccTimeDate r;
    std::memcpy(&r, b.constData(), 8);
    return r;
}

// Fills limits, thresholds and statistics, the latter in hundredths: 2.0, 4.0 and 3.5 give min
// 200, max 400, avg 317 and last 350. Without values the statistics keep what the caller put
// there, zero in image().
void channel(channelHeadStruct& c, const QVector<double>& values)
{
    c.rangeLow = -40;
    c.rangeHigh = 80;
    static const qint16 thresholds[4] = {3200, 3000, 2000, 1800};
    for (int i = 0; i < 4; ++i) {
        c.threshold[i] = thresholds[i];
        c.delayConsecutive[i] = 1;
        c.delayCumulative[i] = 1;
    }
    // This assigns the whole alarm word, so further bits can be added only after the call.
    c.alarm = 0x0080;
    if (values.isEmpty())
        return;
    double lo = values.first(), hi = lo, sum = 0;
    for (double v : values) {
        lo = qMin(lo, v);
        hi = qMax(hi, v);
        sum += v;
    }
    c.min = qint16(qRound(lo * 100));
    c.max = qint16(qRound(hi * 100));
    c.avg = qint16(qRound(sum / values.size() * 100));
    c.last = qint16(qRound(values.last() * 100));
}

QString commandPath(const QString& volume)
{
    return QDir(volume).filePath(QLatin1String(CommandFile));
}
}  // namespace

// Encodes hundredths of a degree in 14 bits, negatives in two's complement: 25.5 becomes 2550, and
// -5.25 becomes -525 + 16384 = 15859.
quint16 BoxVolume::word(double celsius)
{
    const int v = qRound(celsius * 100.0);
    return static_cast<quint16>(v < 0 ? v + 16384 : v);
}

kPodImage BoxVolume::image(const Params& p)
{
    kPodImage im;
    // Every field not set below reads as zero, including the PDF positions that installTemplate()
    // provides later.
    std::memset(&im, 0, sizeof im);
    im.header = 0xAA;
    im.loggerType = 0x21;
    im.hardware = p.hardware;
    im.firmware = p.firmware;
    im.firmwareLetter = 'a';
    im.tripMax = 0xFFFF;
    // A record needs both readings, so the shorter series decides: five internal and three
    // external values make three records.
    const int n = qMin(p.internal.size(), p.external.size());
    quint32 status = kPodStatus::IntTempChannel | kPodStatus::StopButton | kPodStatus::Prepared;
    if (p.running)
        status |= kPodStatus::Running;
    im.status = status;
    im.interval = p.interval;
    im.activationEnergy = 83.14472f;
    im.nbRec = static_cast<quint16>(n);
    // The capacity is never below the number of records, which dataFile() relies on when it pads
    // the file.
    im.nbRecMax = static_cast<quint16>(qMax(p.capacityRecords, n));
    im.sensor = 20;
    im.extSensor = 20;
    // The stop time is that of the last record, not one interval later: three records at 300
    // seconds end 600 seconds after the start. Without records both clocks stay zero.
    if (n > 0) {
        im.recStartRtcc = clockRecord(p.start);
        im.recStopRtcc = clockRecord(p.start.addSecs(qint64(n - 1) * p.interval));
    }
    channel(im.intTemp, p.internal.mid(0, n));
    channel(im.extTemp, p.external.mid(0, n));
    im.calPoints = p.calPoints;
    // Three bytes hold day, month and year from 2000, so 2026 is stored as 26; an invalid date
    // becomes three 0xFF bytes.
    auto date = [](quint8* b, const QDate& d) {
        if (!d.isValid()) {
            std::memset(b, 0xFF, 3);
            return;
        }
        b[0] = quint8(d.day());
        b[1] = quint8(d.month());
        b[2] = quint8(d.year() - 2000);
    };
    date(im.calDate, p.calDate);
    date(im.calDueDate, p.calDue);
    im.sensorId[0] = p.sensorId[0];
    im.sensorId[1] = p.sensorId[1];
    if (p.calPoints) {
        // Must follow the channel() calls above, which would overwrite this bit.
        im.intTemp.alarm |= 0x8000;
        im.calibCoef[0] = 0.0f;
        im.calibCoef[1] = 1.0f;
        // At most seven points are filled, whatever calPoints says. The references rise by 20
        // degrees from -20, so three points give -20, 0 and 20.
        for (int i = 0; i < p.calPoints && i < 7; ++i) {
            im.calRef[i] = -20.0f + 20.0f * i;
            im.calLogg[i] = -20.05f + 20.0f * i;
            im.calNewErr[i] = 0.01f;
        }
    }
    im.decimalChar = '.';
    im.csvSeparator = '\t';
    WriteImageText(im.strName, p.model.toLatin1());
    WriteImageText(im.strSerial, p.serial.toLatin1());
    WriteImageText(im.strDeviceDescription, "Demo box logger");
    im.pdf.graphHeight = 312;
    return im;
}

// The header is padded to 1024 bytes and record r starts at 1024 + 4 * r, internal word first,
// both little-endian. Unused capacity is 0xFF: 100 records in room for 1000 still make 5024 bytes.
QByteArray BoxVolume::dataFile(const kPodImage& image, const Params& p)
{
    QByteArray out(reinterpret_cast<const char*>(&image), int(sizeof image));
    out.append(QByteArray(1024 - int(sizeof image), char(0xFF)));
    const int n = image.nbRec;
    for (int r = 0; r < n; ++r) {
        char rec[4];
        qToLittleEndian(word(p.internal.value(r)), rec);
        qToLittleEndian(word(p.external.value(r)), rec + 2);
        out.append(rec, 4);
    }
    const int room = qMax(int(image.nbRecMax), n);
    out.append(QByteArray(4 * (room - n), char(0xFF)));
    return out;
}

// Returns the path of the data file, or an empty string at the first failure; what was written
// before that stays on disk.
QString BoxVolume::layOut(const QString& root, const Params& p, QString* error)
{
    const QString folder = QDir(root).filePath(p.label);
    if (!QDir().mkpath(QDir(folder).filePath("SYSTEM"))) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(folder);
        return QString();
    }
    // The serial (or the name given) is one file name in the volume folder, never a path.
    const QString name = CFile::SafeFileName(p.fileName.isEmpty() ? p.serial + ".VTD" : p.fileName);
    const QString dataPath = QDir(folder).filePath(name);
    if (!writeWhole(dataPath, dataFile(image(p), p), error))
        return QString();
    // The firmware keeps the file at a fixed size; the program writes over its start.
    QByteArray cmd = "CMD.TXT" + p.start.toString("dd/MM/yy hh:mm:ss").toLatin1() + "\r\n";
    // Name, time and line end take 7 + 17 + 2 = 26 bytes, so 38 spaces fill the file to 64.
    cmd.append(QByteArray(64 - cmd.size(), ' '));
    if (!writeWhole(commandPath(folder), cmd, error))
        return QString();
    // Only the last extension is replaced: "a.b.VTD" gives "a.b.PDF". pdfOf() derives the same
    // name from a .VTD path later.
    QString pdfName = name;
    pdfName.replace(QRegularExpression("\\.[^.]*$"), ".PDF");
    if (!writeWhole(QDir(folder).filePath(pdfName), LoggerVolume::loggerPdf(p.serial, p.start), error))
        return QString();
    return dataPath;
}

bool BoxVolume::isBoxVolume(const QString& volume)
{
    return QFile::exists(commandPath(volume));
}

// Answers even when no command is waiting: the given clock is then reported and *command is empty.
// False means the file could not be opened or written.
bool BoxVolume::answerCommand(const QString& volume, const QDateTime& clock, QString* command)
{
    QFile f(commandPath(volume));
    if (!f.open(QIODevice::ReadWrite))
        return false;
    const QByteArray content = f.readAll();
    // A command has a dot right after the name, while an answer has the day's first digit there,
    // so an earlier answer is not taken for a command. The line keeps its leading dot.
    const int end = content.indexOf("\r\n");
    const QByteArray line =
        content.startsWith("CMD.TXT.") && end > 7 ? content.mid(7, end - 7) : QByteArray();
    if (command)
        *command = QString::fromLatin1(line);
    QDateTime reported = clock;
    static const QRegularExpression setClock("^\\.31([0-9A-F]{14})$");
    const QRegularExpressionMatch m = setClock.match(QString::fromLatin1(line));
    // ".310E0509040A0C1A" reads as 14:05:09 on 10/12/2026; the fourth value, the weekday, is not
    // used.
    if (m.hasMatch()) {
        // hour, minute, second, weekday, day, month, year - 2000; binary, in hex digits.
        int v[7];
        for (int i = 0; i < 7; ++i)
            v[i] = m.captured(1).mid(2 * i, 2).toInt(nullptr, 16);
        reported = QDateTime(QDate(2000 + v[6], v[5], v[4]), QTime(v[0], v[1], v[2]));
    }
    // The answer goes over the start of the file; whatever lies beyond stays.
    QByteArray answer = "CMD.TXT" + reported.toString("dd/MM/yy hh:mm:ss").toLatin1() + "\r\n";
    // The answer is padded to the length read, so the rest of the old command is blanked and the
    // file keeps its size.
    if (answer.size() < content.size())
        answer.append(QByteArray(content.size() - answer.size(), ' '));
    // Reading left the position at the end; without the seek the answer would be appended.
    f.seek(0);
    return f.write(answer) == answer.size() && f.flush();
}

namespace {
// Always returns false, so a caller can set the message and leave in one statement.
bool failed(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

// The extension is matched case-sensitively; any other name gives an empty string, which
// installTemplate() reports as an error.
QString pdfOf(const QString& dataPath)
{
    return dataPath.endsWith(QLatin1String(".VTD")) ? dataPath.left(dataPath.size() - 4) + ".PDF" : QString();
}

bool readDriver(const QString& dataPath, CkPod* d, QString* error)
{
    if (!d->LoadFromLogger(dataPath))
        return failed(error, QStringLiteral("cannot read %1").arg(dataPath));
    if (d->image.loggerType != 0x21)
        return failed(error, QStringLiteral("%1 holds no box logger image").arg(dataPath));
    return true;
}

// An invalid time is shown as "--", so the field still gets a text.
QByteArray stamp(const QDateTime& t, const char* format)
{
    return t.isValid() ? t.toString(QLatin1String(format)).toLatin1() : QByteArray("--");
}
}  // namespace

bool BoxVolume::installTemplate(const QString& dataPath, QString* error)
{
    CkPod d;
    if (!readDriver(dataPath, &d, error))
        return false;
    const QString pdfPath = pdfOf(dataPath);
    if (pdfPath.isEmpty())
        return failed(error, QStringLiteral("%1 is no logger data file").arg(dataPath));
    // The template is built in a temporary folder that is removed on every return, so the volume's
    // PDF is untouched until the final copy.
    QTemporaryDir dir;
    if (!dir.isValid())
        return failed(error, QStringLiteral("no place for the logger PDF of %1").arg(dataPath));
    const QString temp = dir.filePath(QStringLiteral("temp.pdf"));
    // As configuring: the real template (English, default settings), then the driver
    // locates it into the image.
    loggerStruct log;
    log.m_kPod = &d;
    CPdf writer;
    if (writer.Create_kPodPdf(&log, temp).size() < 3)
        return failed(error, QStringLiteral("cannot write the logger PDF template"));
    d.SetPdfFileNameAndSize(temp);
    if (!d.LocatePdfField(temp))
        return failed(error, QStringLiteral("the logger PDF template's fields were not all located"));
    d.image.pdfSize = d.SetPdfFileNameAndSize(temp);
    // The header goes first, carrying the positions located in this very template. The PDF copied
    // below has to be the same bytes, or the positions would point elsewhere.
    if (!d.Save2Logger(dataPath))
        return failed(error, QStringLiteral("cannot rewrite the header of %1").arg(dataPath));
    QFile in(temp);
    if (!in.open(QIODevice::ReadOnly) || !writeWhole(pdfPath, in.readAll(), error))
        return failed(error, QStringLiteral("cannot write %1").arg(pdfPath));
    return true;
}

// Works in two passes over the PDF: the filler writes the text fields to disk, then the file is
// read again and the drawings are changed in memory. A failure in the second pass leaves the texts
// filled but the drawings as they were.
bool BoxVolume::fillVolume(const QString& dataPath, const QDateTime& created, QString* error)
{
    using L = CPdfFieldLocator;
    CkPod d;
    if (!readDriver(dataPath, &d, error))
        return false;
    loggerStruct log;
    log.m_kPod = &d;
    d.CopyKPod2Log(&log);
    d.FillData(&log, true);
    const kPodImage& im = d.image;
    LoggerPdfFiller::Values v;
    v[L::TotalRecords] = QByteArray::number(im.nbRec);
    v[L::Battery] = "100%";
    v[L::Status] = (im.status & kPodStatus::Running) ? "Recording" : "Stopped";
    // 2550 becomes "25.50" with a Latin-1 degree sign. The literal is split because the C would
    // otherwise be read as a further hex digit.
    auto value = [](qint16 hundredths) { return QByteArray::number(hundredths / 100.0, 'f', 2) + "\xB0" "C"; };
    // The probe's extremes and average; the internal sensor's MKT.
    v[L::Maximum] = value(im.extTemp.max);
    v[L::Minimum] = value(im.extTemp.min);
    v[L::Average] = value(im.extTemp.avg);
    v[L::Mkt] = value(im.intTemp.mkt);
    const QDateTime start = d.Rtcc2DateTimeControl(im.recStartRtcc);
    const QDateTime stop = d.Rtcc2DateTimeControl(im.recStopRtcc);
    v[L::StartedTime] = stamp(start, "dd/MM/yy hh:mm:ss");
    v[L::StoppedTime] = stamp(stop, "dd/MM/yy hh:mm:ss");
    v[L::FileCreated] = stamp(created, "dd/MM/yy hh:mm:ss");
    v[L::StartedBy] = "Button";
    v[L::StoppedBy] = "Software";
    // Whole percent, rounded down: 255 of 1000 records give 25%. A capacity of zero gives 0%
    // instead of a division by zero.
    v[L::MemoryUsed] = QByteArray::number(im.nbRecMax ? im.nbRec * 100 / im.nbRecMax : 0) + "%";
    // A missing time or a stop before the start counts as zero. 93784 seconds print as "1d
    // 02:03:04".
    const qint64 span = start.isValid() && stop.isValid() ? qMax<qint64>(0, start.secsTo(stop)) : 0;
    v[L::TripDuration] = QString::asprintf("%lldd %02lld:%02lld:%02lld", span / 86400, span / 3600 % 24,
                                           span / 60 % 60, span % 60).toLatin1();
    v[L::TimeInSpec] = v[L::TripDuration];
    v[L::Bookmarks] = "0";
    for (int f : {L::EH, L::H, L::L, L::EL})
        v[f] = "0d 00:00:00";
    v[L::SensorSerial] = d.SensorIdText().toLatin1();
    // The graph and histogram are calculated before their axis labels and texts are read from the
    // driver below.
    d.CalculateGraphPdf();
    d.CreateHistPdf(&log);
    // Thirteen marks per axis, addressed by adding k to the first field's number, so these field
    // numbers must stay consecutive. With a minimum of -10 and a step of 5 the last label is 50.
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
    const QString pdfPath = pdfOf(dataPath);
    const L::Block block{reinterpret_cast<uchar*>(&d.image.pdf), &L::boxLayout()};
    if (!LoggerPdfFiller::fill(pdfPath, block, v, error))
        return false;

    // Both curves, the histogram bars and the alarm lines, in place of the flat ones.
    QFile f(pdfPath);
    if (!f.open(QIODevice::ReadWrite))
        return failed(error, QStringLiteral("cannot open %1").arg(pdfPath));
    QByteArray bytes = f.readAll();
    // The stored origin is taken as signed 16-bit, so 0xFFF6 means -10.
    const int origin = qint16(quint16(im.pdf.graphOriginY)), height = im.pdf.graphHeight;
    // A curve: "x y m\n" then "x y l\n" per column, every point ten bytes on.
    const int starts[2] = {im.pdf.graphStartPos, im.pdf.graphStartPos2};
    for (int c = 0; c < 2; ++c) {
        // The second curve is optional and 0xFFFF marks it as absent; for the first curve that
        // value is no way out.
        if (starts[c] == 0xFFFF && c == 1)
            break;
        for (int i = 0; i < 600; ++i) {
            // Skips the three-digit x and its space. With a start of 1000, the heights of points 0
            // and 2 lie at 1004 and 1024.
            const int at = starts[c] + 4 + 10 * i;
            const QByteArray end = bytes.mid(at + 3, 3);
            // The operator behind the height must be the expected one before anything is
            // overwritten, so a wrong position ends in an error and not in a damaged PDF.
            if (starts[c] <= 0 || (end != (i == 0 ? " m\n" : " l\n")) ||
                !LoggerPdfFiller::putHeight(&bytes, at, 3, origin + d.GetDataForGraph(&log, i, c), origin, height))
                return failed(error, QStringLiteral("curve %1 point %2 lies outside %3").arg(c).arg(i).arg(pdfPath));
        }
    }
    if (!LoggerPdfFiller::putBars(&bytes, im.pdf.histBarPos, im.pdf.histBarTextLen, d.histBins))
        return failed(error, QStringLiteral("no located histogram in %1").arg(pdfPath));
    for (int k = 0; k < 4; ++k)
        if ((alarm & (1u << k)) && !LoggerPdfFiller::putHeight(&bytes, im.pdf.alarmLinePos[k], im.pdf.alarmLineWidth[k],
                                                               origin + d.Val2Graph(im.intTemp.threshold[k]), origin,
                                                               height))
            return failed(error, QStringLiteral("alarm line %1 lies outside %2").arg(k).arg(pdfPath));
    // The flush brings out errors of buffered writes while they can still be reported.
    if (!f.seek(0) || f.write(bytes) != bytes.size() || !f.flush())
        return failed(error, QStringLiteral("cannot write %1: %2").arg(pdfPath, f.errorString()));
    return true;
}
