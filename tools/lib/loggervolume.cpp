/*
 * Turns one set of parameters into the files of a logger volume and later edits those files the
 * way a running logger would. layOut picks one of three model families, and each follows the same
 * chain: the samples become 16-bit words, an image is filled to match those words, and a data-file
 * function joins the two. The word count drives the record count, the stop time and the stopped
 * bit, so image and words must come from the same parameters. answerCommand needs only the folder:
 * no state is kept between calls, and the device type is read back from the data file. The coding
 * functions do not check ranges; for multi-use models multiUseHolds does so first.
 */
#include "loggervolume.h"

#include "cfile.h"
#include "cmkt.h"
#include "imagebuilder.h"
#include "imagetext.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtEndian>
#include <QtMath>
#include <algorithm>
#include <cstring>

namespace {
constexpr char CommandFile[] = "CMD.TXT";

// QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves an
// existing file at path as it was. error may be null.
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

// Minimum, average and maximum (and the mean kinetic temperature) in hundredths, as the
// logger keeps them for its own PDF.
void statistics(channelStruct& c, const QVector<double>& values, double activationEnergy, bool withMkt)
{
    // Without samples the fields keep the zeros of the cleared image; the minimum and maximum
    // below need at least one value to point at.
    if (values.isEmpty())
        return;
    double sum = 0;
    CMkt mkt(activationEnergy);
    for (double v : values) {
        sum += v;
        mkt.AddTempIntoMkt(v);
    }
    // Hundredths in a signed 16-bit field: 21.5 is kept as 2150, and values must stay within
    // -327.68 to 327.67.
    c.min = qint16(qRound(*std::min_element(values.begin(), values.end()) * 100));
    c.max = qint16(qRound(*std::max_element(values.begin(), values.end()) * 100));
    c.avg = qint16(qRound(sum / values.size() * 100));
    if (withMkt)
        c.mkt = qint16(qRound(mkt.CalculateMkt() * 100));
}

// Range, four alarm levels with delays of one sample, alarm word of a new image.
template <typename Channel>
void channel(Channel& c, qint16 low, qint16 high, std::initializer_list<qint16> thresholds)
{
    c.rangeLow = low;
    c.rangeHigh = high;
    // The list may not be longer than the channel's arrays, as nothing checks the index; the
    // callers pass four levels.
    int i = 0;
    for (qint16 t : thresholds) {
        c.threshold[i] = t;
        c.delayConsecutive[i] = 1;
        c.delayCumulative[i] = 1;
        ++i;
    }
    // The low four bits, which enable the levels, start clear, so the thresholds are present but
    // none is enabled until levels() sets them.
    c.alarm = 0x0080;
}

// The levels a test asked for, over those of a new image.
template <typename Channel>
void levels(Channel& c, quint16 enabled, const QVector<double>& thresholds, double scale)
{
    // With no enable bit the new image's thresholds stay too, so thresholds given alone have no
    // effect.
    if (!enabled)
        return;
    // A list shorter than four replaces only the first levels. Scale is 100 for temperature and
    // humidity, and 1 for light, which is stored in whole units.
    for (int i = 0; i < 4 && i < thresholds.size(); ++i)
        c.threshold[i] = static_cast<qint16>(qRound(thresholds[i] * scale));
    // Only the four enable bits are replaced: 0x0080 with enabled 0x5 gives 0x0085.
    c.alarm = static_cast<quint16>((c.alarm & ~0x000F) | (enabled & 0x000F));
}

// The count and the positions are set separately, so they may differ: ten bookmarks give a count
// of 10 with eight positions stored, and a bookmarkCount of 0 or more overrides the count alone.
void bookmarks(quint8& count, LeU16 (&positions)[8], const LoggerVolume::Params& p)
{
    count = static_cast<quint8>(p.bookmarkCount >= 0 ? p.bookmarkCount : p.bookmarks.size());
    for (int i = 0; i < 8 && i < p.bookmarks.size(); ++i)
        positions[i] = p.bookmarks[i];
}

// Names ending "EL" also end in L but have no light channel, hence the second test.
bool lightModel(const QString& model) { return model.endsWith('L') && !model.endsWith("EL"); }

// Device type of the image in a volume's data file; 0 when there is none.
int volumeType(const QString& folder)
{
    // The images start with 0xAA and then the type byte, so two bytes are enough. If several data
    // files match, the first by name counts, as it does in answerCommand.
    const QDir dir(folder);
    const QStringList data = dir.entryList({"*.VTD", "*.LRX"}, QDir::Files);
    if (data.isEmpty())
        return 0;
    QFile d(dir.filePath(data.first()));
    const QByteArray head = d.open(QIODevice::ReadOnly) ? d.read(2) : QByteArray();
    return head.size() == 2 ? quint8(head.at(1)) : 0;
}

// Builds the record in an 8-byte scratch image and copies it out, so that the clock coding stays
// in ImageBuilder alone.
v7LcdMuRtccTimeDate clockRecord(const QDateTime& t)
{
    const QByteArray b = ImageBuilder(8).clock(0, t).bytes();
    v7LcdMuRtccTimeDate r;
    std::memcpy(&r, b.constData(), 8);
    return r;
}
}  // namespace

quint16 LoggerVolume::temperatureWord(double celsius)
{
    // Negative values wrap at 2^14: -5.00 becomes -500 + 16384 = 15884. The range is -81.92 to
    // 81.91; 81.92 would give 8192, the same word as -81.92.
    const int v = qRound(celsius * 100.0);
    return static_cast<quint16>(v < 0 ? v + 16384 : v);
}

QVector<quint16> LoggerVolume::words(const Params& p)
{
    if (!p.rawWords.isEmpty())
        return p.rawWords;
    // The temperatures set the number of records. A humidity or light list that is too short
    // yields 0 for the missing samples, and surplus entries are ignored.
    QVector<quint16> w;
    const bool hum = p.model.endsWith('H');
    const bool light = lightModel(p.model);
    for (int i = 0; i < p.temperatures.size(); ++i) {
        w << temperatureWord(p.temperatures[i]);
        if (hum)
            w << static_cast<quint16>(qRound(p.humidities.value(i) * 100.0));
        else if (light)
            w << static_cast<quint16>(qRound(p.lights.value(i)));
    }
    return w;
}

v7LcdMuImage LoggerVolume::image(const Params& p)
{
    v7LcdMuImage im;
    // dataFile copies the structure byte for byte, so fields not set below must hold a defined
    // zero.
    std::memset(&im, 0, sizeof im);
    im.header = 0xAA;
    im.loggerType = 0x12;
    im.hardware = p.hardware;
    im.firmware = p.firmware;
    im.tripMax = 0xFFFF;
    const bool hum = p.model.endsWith('H');
    const bool light = lightModel(p.model);
    // A humidity model swaps the temperature bit for the humidity bit although its words carry
    // both values, while a light model keeps the temperature bit and adds its own.
    quint32 status = 0x21002006u | v7LcdMuStatus::Prepared;
    if (hum)
        status = (status & ~v7LcdMuStatus::TempChannel) | v7LcdMuStatus::HumChannel;
    else if (light)
        status |= v7LcdMuStatus::LightChannel;
    const QVector<quint16> w = words(p);
    // A logger without records is not marked stopped, since it has no stop time to go with the
    // bit.
    if (p.stopped && !w.isEmpty())
        status |= v7LcdMuStatus::Stopped;
    // The extra bits are ORed in last, so they can add to the state but not clear any of it.
    im.status = status | p.statusBits;
    im.interval = p.interval;
    im.activationEnergy = 83.14472f;
    // Counts words, not samples: 60 samples of a humidity model give 120. The capacity below is
    // raised to this count when it is smaller.
    im.nbRec = static_cast<quint16>(w.size());
    im.nbRecMax = static_cast<quint16>(qMax(p.capacityWords, w.size()));
    im.sensor = 0x0004;
    im.sensorHum = 0x0004;
    const int perRec = (hum || light) ? 2 : 1;
    // The stop time is that of the last record: 120 words at two per record and 60 s apart end 59
    // * 60 = 3540 s after the start. Without words both clocks stay zero.
    if (!w.isEmpty()) {
        im.recStartRtcc = clockRecord(p.start);
        if (p.stopped)
            im.recStopRtcc = clockRecord(p.start.addSecs(qint64(w.size() / perRec - 1) * p.interval));
    }
    // channel() resets the alarm word, so it must run before levels(). Ranges are in whole units,
    // the temperature and humidity thresholds in hundredths.
    channel(im.intTemp, -40, 80, {3200, 3000, 2000, 1800});
    im.intTemp.flag = 0x23FF;
    channel(im.intHum, 0, 100, {9000, 8000, 2000, 1000});
    channel(im.light, 0, 240, {1000, 800, 20, 10});
    levels(im.intTemp, p.levels[0], p.thresholds[0], 100.0);
    levels(im.intHum, p.levels[1], p.thresholds[1], 100.0);
    levels(im.light, p.levels[2], p.thresholds[2], 1.0);
    bookmarks(im.bookmarkCount, im.bookmarks, p);
    im.timeZone = p.timeZone;
    statistics(im.intTemp, p.temperatures, 83.14472, true);
    if (hum)
        statistics(im.intHum, p.humidities, 83.14472, false);
    im.battPercent = 100;
    WriteImageText(im.strName, p.model.toLatin1());
    WriteImageText(im.strSerial, p.serial.toLatin1());
    WriteImageText(im.strDeviceDescription, p.description.toLatin1());
    im.vBatt = 300;
    im.battResistance = 595;
    im.pdf.graphHeight = 312;
    im.pdf2.graphHeight = 310;
    return im;
}

QByteArray LoggerVolume::dataFile(const v7LcdMuImage& image, const QVector<quint16>& words, int capacityWords)
{
    const int header = image.firmwareWord() >= 276 ? 1024 : 512;
    // This constructor copies the bytes, so the resize and fill that follow do not touch the
    // caller's image.
    QByteArray out(reinterpret_cast<const char*>(&image), int(sizeof image));
    // An old logger's 512-byte header holds only the start of the image.
    out.resize(header);
    // resize leaves added bytes uninitialised, so the gap between the image and the end of a
    // longer header is filled here.
    if (header > int(sizeof image))
        std::memset(out.data() + sizeof image, 0xFF, header - sizeof image);
    out.append(ImageBuilder::bigEndianWords(words));
    if (capacityWords > words.size())
        out.append(QByteArray(2 * (capacityWords - words.size()), char(0xFF)));
    return out;
}

QByteArray LoggerVolume::liveLine(double temp, double hum, const QDateTime& clock, bool multiUse)
{
    // Two decimals and always a sign, as in "+21.50"; number() writes the minus but no plus.
    QByteArray t = QByteArray::number(temp, 'f', 2);
    if (!t.startsWith('-'))
        t.prepend('+');
    // A temperature-only logger leaves the humidity out: a tab follows the marker.
    const QByteArray h = qIsNaN(hum) ? QByteArray("\t") : QByteArray::number(hum, 'f', 2) + "%\t";
    // The literal is split after \xB0 because a hex escape takes every hex digit that follows and
    // would swallow "260C".
    const QByteArray degree = multiUse ? QByteArray("\\260C") : QByteArray("\xC2\xB0" "260C");
    return t + degree + h + clock.toString("dd/MM/yy hh:mm:ss").toLatin1() + "\r\n";
}

QByteArray LoggerVolume::loggerPdf(const QString& serial, const QDateTime& created)
{
    // Uncompressed, as the firmware rewrites its fields in place; the creation time
    // with a two-digit year, as the firmware writes it.
    const QByteArray text = "BT /F1 12 Tf 50 780 Td (Serial Number: " + serial.toLatin1() +
                            ") Tj 0 -20 Td (File Created at: " + created.toString("dd/MM/yy hh:mm:ss").toLatin1() +
                            ") Tj ET";
    QByteArray pdf = "%PDF-1.4\n";
    QVector<int> offsets;
    // Notes the byte offset before appending, for the xref table. Objects are numbered in call
    // order, and the references such as "2 0 R" are written out, so the calls below may not be
    // reordered.
    auto obj = [&](const QByteArray& body) {
        offsets << pdf.size();
        pdf += QByteArray::number(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    obj("<< /Type /Catalog /Pages 2 0 R >>");
    obj("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    obj("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>");
    // The length must be the exact byte count of the stream, without the line breaks around it.
    obj("<< /Length " + QByteArray::number(text.size()) + " >>\nstream\n" + text + "\nendstream");
    obj("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    const int xref = pdf.size();
    // The table has one entry more than there are objects, for the free object 0. Each entry must
    // be 20 bytes long, so offsets are padded to ten digits and a space precedes the line feed.
    pdf += "xref\n0 " + QByteArray::number(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (int o : offsets)
        pdf += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
    // startxref gives the offset of the word "xref", taken before the table was appended.
    pdf += "trailer\n<< /Size " + QByteArray::number(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

QString LoggerVolume::layOut(const QString& root, const Params& p, QString* error)
{
    // A temperature the model's words cannot hold is refused, never coded as another.
    if (isMultiUse(p.model) && !multiUseHolds(p, error))
        return QString();
    // An existing folder is accepted and its files of the same names are replaced. If a later step
    // fails, the files already written stay.
    const QString folder = QDir(root).filePath(p.label);
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(folder);
        return QString();
    }
    // The serial (or the name given) is one file name in the volume folder, never a path.
    const QString name = CFile::SafeFileName(p.fileName.isEmpty() ? p.serial + ".VTD" : p.fileName);
    const QString dataPath = QDir(folder).filePath(name);
    const bool multiUse = isMultiUse(p.model);
    const bool single = isSingleSensorLcd(p.model);
    if (single) {
        if (!writeWhole(dataPath, singleSensorDataFile(singleSensorImage(p), singleSensorWords(p), p.capacityWords),
                        error))
            return QString();
    } else if (multiUse) {
        // The image is kept in a variable because the word coding takes its width from the image's
        // hardware number.
        const v7MuImage im = multiUseImage(p);
        if (!writeWhole(dataPath, multiUseDataFile(im, multiUseWords(p, im), p.capacityWords), error))
            return QString();
    } else if (!writeWhole(dataPath, dataFile(image(p), words(p), p.capacityWords), error)) {
        return QString();
    }
    // The single-sensor line has no humidity, which NaN tells liveLine. The multi-use form of the
    // degree marker serves both of these families.
    QByteArray cmd = liveLine(p.liveTemp, single ? qQNaN() : p.liveHum, p.start, multiUse || single);
    // Pads to 64 bytes to leave room for commands: a default multi-sensor line has 38 bytes and
    // gets 26 spaces.
    cmd.append(QByteArray(64 - qMin(64, cmd.size()), ' '));
    if (!writeWhole(QDir(folder).filePath(CommandFile), cmd, error))
        return QString();
    // Swaps the last extension only: "A1234567.VTD" gives "A1234567.PDF" beside it.
    QString pdfName = name;
    pdfName.replace(QRegularExpression("\\.[^.]*$"), ".PDF");
    if (!writeWhole(QDir(folder).filePath(pdfName), loggerPdf(p.serial, p.start), error))
        return QString();
    return dataPath;
}

bool LoggerVolume::answerCommand(const QString& folder, const QDateTime& clock, double temp, double hum,
                                 QString* command)
{
    QFile f(QDir(folder).filePath(CommandFile));
    if (!f.open(QIODevice::ReadWrite))
        return false;
    const QByteArray content = f.readAll();
    // A command starts with a dot and ends at the first CR LF. A live line starts with a sign, so
    // one that is still in place is not taken for a command, and *command comes back empty.
    const int end = content.indexOf("\r\n");
    const QByteArray line = content.startsWith('.') && end > 0 ? content.left(end) : QByteArray();
    if (command)
        *command = QString::fromLatin1(line);
    QDateTime reported = clock;
    // Exactly seven bytes in upper-case hex; anything else leaves the reported time at clock.
    static const QRegularExpression setClock("^\\.31([0-9A-F]{14})$");
    const QRegularExpressionMatch m = setClock.match(QString::fromLatin1(line));
    if (m.hasMatch()) {
        // hour, minute, second, weekday, day, month, year - 2000; binary, in hex digits.
        int v[7];
        // ".310E2D1E050F0318" gives 14, 45, 30, 5, 15, 3, 24, that is 14:45:30 on 15 March 2024.
        // The weekday in v[3] is not needed, as QDate works it out from the date.
        for (int i = 0; i < 7; ++i)
            v[i] = m.captured(1).mid(2 * i, 2).toInt(nullptr, 16);
        reported = QDateTime(QDate(2000 + v[6], v[5], v[4]), QTime(v[0], v[1], v[2]));
    }
    // Start and stop change the state bits of the header's status word: ".2000" and
    // ".0E00" stop a recording, ".0E01" starts a logger that is ready or stopped.
    const quint32 recording = 0x1;
    // Both masks stay zero for other commands, and the data file is then not opened for writing.
    // ".2000" sets the stopped bit but leaves the recording bit alone, unlike ".0E00".
    quint32 set = 0, cleared = 0;
    if (line == ".2000") {
        set = v7LcdMuStatus::Stopped;
    } else if (line == ".0E00") {
        set = v7LcdMuStatus::Stopped;
        cleared = recording;
    } else if (line == ".0E01") {
        set = recording;
        cleared = v7LcdMuStatus::Prepared | v7LcdMuStatus::Stopped;
    }
    if (set || cleared) {
        const QDir dir(folder);
        const QStringList data = dir.entryList({"*.VTD", "*.LRX"}, QDir::Files);
        if (!data.isEmpty()) {
            QFile d(dir.filePath(data.first()));
            if (d.open(QIODevice::ReadWrite)) {
                // The status word is at offset 8, so 12 bytes reach its end; a shorter file is
                // left unchanged. It is little-endian, unlike the recorded words.
                QByteArray head = d.read(12);
                if (head.size() == 12) {
                    quint32 status = qFromLittleEndian<quint32>(head.constData() + 8);
                    status = (status & ~cleared) | set;
                    qToLittleEndian(status, head.data() + 8);
                    // Reading moved the position, so go back before writing. Only these 12 bytes
                    // are overwritten; the records after them stay.
                    d.seek(0);
                    d.write(head);
                }
            }
        }
    }
    // The live line goes over the start of the file; whatever lies beyond stays.
    const int type = volumeType(folder);
    // The stored type chooses the form of the line: 0x11 has no humidity, 0x10 and 0x11 use the
    // backslash marker, and any other type, or no data file, gets the multi-sensor form.
    QByteArray live = liveLine(temp, type == 0x11 ? qQNaN() : hum, reported, type == 0x10 || type == 0x11);
    // Spaces cover the old content to its full length, so no tail of the command or an earlier
    // line is left and the file does not shrink.
    if (live.size() < content.size())
        live.append(QByteArray(content.size() - live.size(), ' '));
    f.seek(0);
    return f.write(live) == live.size() && f.flush();
}

bool LoggerVolume::isMultiUse(const QString& model)
{
    // "v7" must match as a whole; as a prefix it would also take in "v7Lcd" and "v7LcdMu", which
    // belong to the other families.
    return model == "v7" || model.startsWith("v7Mu") || model.endsWith("HT") || model.endsWith("HR Peak T");
}

namespace {
bool highTemperature(const QString& name)
{
    return name.endsWith("HT") || name.endsWith("HR Peak T");
}
}  // namespace

v7MuImage LoggerVolume::multiUseImage(const Params& p)
{
    v7MuImage im;
    std::memset(&im, 0, sizeof im);
    // The suffix tests and the name stored in the image both use the model without "V5".
    QString name = p.model;
    name.remove("V5");
    const bool ht = highTemperature(name);
    const bool hum = !ht && name.endsWith('H');
    im.header = 0xAA;
    im.loggerType = 0x10;
    im.hardware = p.hardware;
    im.firmware = p.firmware;
    im.firmwareLetter = 'A';
    im.tripMax = p.model.contains("Mu") ? 0xFFFF : 1;
    // Exactly one of the three channel bits is set here, in the order high temperature, humidity,
    // plain temperature.
    quint32 status = 0x21000006u | v7MuStatus::Prepared;
    status = (status & ~v7MuStatus::TempChannel) |
             (ht ? v7MuStatus::ExtTempChannel : hum ? v7MuStatus::HumChannel : v7MuStatus::TempChannel);
    // High-temperature models are kept out whatever their hardware number, as they have their own
    // sensor pair and channel bit.
    const bool sixth = !ht && p.hardware >= 6;
    if (ht) {
        im.sensor = v7MuSensor::Sts40;
        im.sensorHum() = v7MuSensor::Sts40;
    } else if (sixth) {
        im.sensor = hum ? v7MuSensor::Sht40 : v7MuSensor::Sts40;
        im.sensorHum() = hum ? v7MuSensor::Sht40 : 0;
        // The sixth generation's own paths: no one-word temperature bit.
        status &= ~v7MuStatus::TempChannel;
    } else {
        im.sensor = v7MuSensor::Ntc;
    }
    // Needs im.hardware, set above, because the width of the temperature words depends on it.
    const QVector<quint16> w = multiUseWords(p, im);
    if (p.stopped && !w.isEmpty())
        status |= v7MuStatus::Stopped;
    im.status = status | p.statusBits;
    im.interval = p.interval;
    im.activationEnergy = 83.14472f;
    im.nbRec = static_cast<quint16>(w.size());
    const int capacity = p.hardware >= 5 ? 45568 : 12792;
    // The requested capacity is first limited to what the hardware holds, then raised to the word
    // count if that is larger: 50000 on hardware 6 gives 45568.
    im.nbRecMax = static_cast<quint16>(qMax(qMin(p.capacityWords, capacity), w.size()));
    const int perRec = (ht || hum) ? 2 : 1;
    if (!w.isEmpty()) {
        im.recStartRtcc = clockRecord(p.start);
        if (p.stopped)
            im.recStopRtcc = clockRecord(p.start.addSecs(qint64(w.size() / perRec - 1) * p.interval));
    }
    channel(im.intTemp, ht ? -200 : -40, ht ? 400 : 80, {3200, 3000, 2000, 1800});
    // On a high-temperature model the humidity channel carries the ambient temperature, so it gets
    // a temperature range and temperature levels.
    channel(im.intHum, ht ? -40 : 0, ht ? 80 : 100,
            ht ? std::initializer_list<qint16>{3200, 3000, 2000, 1800} : std::initializer_list<qint16>{9000, 8000, 2000, 1000});
    levels(im.intTemp, p.levels[0], p.thresholds[0], 100.0);
    levels(im.intHum, p.levels[1], p.thresholds[1], 100.0);
    // The extremes and average the firmware keeps for its own PDF and the reports.
    if (p.rawWords.isEmpty()) {
        statistics(im.intTemp, p.temperatures, 83.14472, true);
        if (ht || hum)
            statistics(im.intHum, p.humidities, 83.14472, false);
    }
    bookmarks(im.bookmarkCount, im.bookmarks, p);
    im.timeZone = p.timeZone;
    WriteImageText(im.strName, name.toLatin1());
    WriteImageText(im.strSerial, p.serial.toLatin1());
    WriteImageText(im.strDeviceDescription, p.description.toLatin1());
    im.vBatt = 300;
    im.battResistance = 595;
    im.battPercent = 100;
    im.pdf.graphHeight = 312;
    im.pdf2.graphHeight = 312;
    return im;
}

namespace {
// Bits of the multi-use model's temperature words: 15 on the high-temperature model
// (probe and ambient) and the sixth generation, 14 before it.
int temperatureBits(const QString& name, quint8 hardware)
{
    return (highTemperature(name) || hardware >= 6) ? 15 : 14;
}

// Whether a temperature's hundredths fit a two's complement word of bits bits.
bool fits(double celsius, int bits)
{
    // Rounded as a double, because a huge value would not fit an int. NaN fails both comparisons
    // and so does not fit.
    const double h = std::round(celsius * 100.0);
    // 14 bits hold -8192 to 8191, 15 bits -16384 to 16383.
    return h >= -double(1 << (bits - 1)) && h <= double((1 << (bits - 1)) - 1);
}
}  // namespace

bool LoggerVolume::multiUseHolds(const Params& p, QString* error)
{
    // Raw words are stored unchanged, so there is no temperature to check.
    if (!p.rawWords.isEmpty())
        return true;
    QString name = p.model;
    name.remove("V5");
    const bool ht = highTemperature(name);
    const int bits = temperatureBits(name, p.hardware);
    const double low = -double(1 << (bits - 1)) / 100.0;
    const double high = double((1 << (bits - 1)) - 1) / 100.0;
    // On a high-temperature model the humidities are ambient temperatures and must fit as well; on
    // other models they are not checked.
    QVector<double> temperatures = p.temperatures;
    if (ht)
        temperatures += p.humidities;
    for (double t : temperatures) {
        if (fits(t, bits))
            continue;
        if (error)
            *error = QStringLiteral("%1: %2 °C is beyond its %3-bit words (%4 to %5 °C)")
                         .arg(p.model, QString::number(t, 'f', 2))
                         .arg(bits)
                         .arg(QString::number(low, 'f', 2), QString::number(high, 'f', 2));
        return false;
    }
    return true;
}

QVector<quint16> LoggerVolume::multiUseWords(const Params& p, const v7MuImage& image)
{
    if (!p.rawWords.isEmpty())
        return p.rawWords;
    QString name = p.model;
    name.remove("V5");
    const bool ht = highTemperature(name);
    const bool hum = !ht && name.endsWith('H');
    // Hundredths; negative values as 14-bit (first generations) or 15-bit two's complement.
    auto code = [](double v, int bits) {
        // Adding 2^bits gives the two's complement: -5.00 is 15884 in 14 bits and 32268 in 15. The
        // value must have passed multiUseHolds, or it would read back as another temperature.
        const int h = qRound(v * 100.0);
        return static_cast<quint16>(h < 0 ? h + (1 << bits) : h);
    };
    // Taken from the image, while multiUseHolds uses the parameters; the two agree as long as the
    // image was made from the same parameters.
    const int tempBits = temperatureBits(name, image.hardware);
    QVector<quint16> w;
    for (int i = 0; i < p.temperatures.size(); ++i) {
        w << code(p.temperatures[i], tempBits);
        if (ht)
            w << code(p.humidities.value(i), 15);
        else if (hum)
            w << static_cast<quint16>(qRound(p.humidities.value(i) * 100.0));
    }
    return w;
}

QByteArray LoggerVolume::multiUseDataFile(const v7MuImage& image, const QVector<quint16>& words, int capacityWords)
{
    // The words start at byte 1024 whatever the firmware, so the image may not be larger than
    // that.
    QByteArray out(reinterpret_cast<const char*>(&image), int(sizeof image));
    out.append(QByteArray(1024 - int(sizeof image), char(0xFF)));
    out.append(ImageBuilder::bigEndianWords(words));
    if (capacityWords > words.size())
        out.append(QByteArray(2 * (capacityWords - words.size()), char(0xFF)));
    return out;
}

bool LoggerVolume::isSingleSensorLcd(const QString& model)
{
    // Whole names are compared, so "v7LcdMu" is left to the multi-sensor branch of layOut.
    return model == "Solvan" || model == "SolvanC" || model == "v7Lcd" || model == "v7LcdC";
}

QVector<quint16> LoggerVolume::singleSensorWords(const Params& p)
{
    if (!p.rawWords.isEmpty())
        return p.rawWords;
    // Hundredths: 14 bits with the sign in bit 13, or plain 16 bits on extended-range models.
    const bool extended = p.model.endsWith("LcdC") || p.model.endsWith("SolvanC");
    QVector<quint16> w;
    // An extended model keeps the sign in bit 15, so -5.00 is 65036 instead of 15884.
    for (double t : p.temperatures)
        w << (extended ? static_cast<quint16>(qint16(qRound(t * 100.0))) : temperatureWord(t));
    return w;
}

v7LcdImage LoggerVolume::singleSensorImage(const Params& p)
{
    v7LcdImage im;
    std::memset(&im, 0, sizeof im);
    im.header = 0xAA;
    im.loggerType = 0x11;
    im.hardware = p.hardware;
    im.firmware = p.firmware;
    im.firmwareLetter = 'A';
    im.tripMax = 0xFFFF;
    // The same models as in singleSensorWords. The status bit must agree with the coding, as it is
    // what marks the words as 16-bit ones.
    const bool extended = p.model.endsWith('C');
    const QVector<quint16> w = singleSensorWords(p);
    quint32 status = 0x21002006u | v7LcdStatus::Prepared;
    if (extended)
        status |= v7LcdStatus::ExtendedRange;
    if (p.stopped && !w.isEmpty())
        status |= 1u << 6;
    im.status = status | p.statusBits;
    im.interval = p.interval;
    im.activationEnergy = 83.14472f;
    im.nbRec = static_cast<quint16>(w.size());
    // Limited to 20216 words, but never below the number of words recorded.
    im.nbRecMax = static_cast<quint16>(qMax(qMin(p.capacityWords, 20216), w.size()));
    im.sensor = 1;
    if (!w.isEmpty()) {
        im.recStartRtcc = clockRecord(p.start);
        // One word per sample here, so the word count is the record count.
        if (p.stopped)
            im.recStopRtcc = clockRecord(p.start.addSecs(qint64(w.size() - 1) * p.interval));
    }
    channel(im.intTemp, extended ? -100 : -40, 80, {3200, 3000, 2000, 1800});
    levels(im.intTemp, p.levels[0], p.thresholds[0], 100.0);
    if (p.rawWords.isEmpty())
        statistics(im.intTemp, p.temperatures, 83.14472, true);
    bookmarks(im.bookmarkCount, im.bookmarks, p);
    im.timeZone = p.timeZone;
    WriteImageText(im.strName, p.model.toLatin1());
    WriteImageText(im.strSerial, p.serial.toLatin1());
    WriteImageText(im.strDeviceDescription, p.description.toLatin1());
    im.vBatt = 300;
    im.pdf.graphHeight = 312;
    return im;
}

QByteArray LoggerVolume::singleSensorDataFile(const v7LcdImage& image, const QVector<quint16>& words, int capacityWords)
{
    // No filler follows the image: its own size is the header, and the words start right after it.
    QByteArray out(reinterpret_cast<const char*>(&image), int(sizeof image));
    out.append(ImageBuilder::bigEndianWords(words));
    if (capacityWords > words.size())
        out.append(QByteArray(2 * (capacityWords - words.size()), char(0xFF)));
    return out;
}
