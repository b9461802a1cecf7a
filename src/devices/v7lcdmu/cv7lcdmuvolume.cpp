/*
 * Moves a recording between the logger volume, the memory image held by the driver and the
 * recording file on the computer. Both loaders copy the leading bytes into image, keep the
 * complete file in rawData and set dataOffset to where the recorded words begin, then settle stop
 * time, channel bits and battery level. Saving puts a file together from the image, those raw
 * words and a trailer. The fields nbRecWhole, recStartWhole and recStopWhole hold the full extent,
 * because a reassessment window narrows the image itself. Commands to the logger are short text
 * lines that go through one helper.
 */
#include "cv7lcdmu.h"

#include "clock.h"
#include "inputfile.h"
#include "loggerclock.h"
#include "loggercommands.h"
#include "loggerfiles.h"
#include "loggerpdffiles.h"
#include "recordedwords.h"
#include "recordingfilesave.h"
#include "recordingtrailer.h"
#include "imagetext.h"
#include "uncachedfile.h"
#include "volumelimits.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cstring>

// ---------------------------------------------------------------------------
// Volume and data file

namespace {
// The channel bits a model's name settles: a recording reads its channels alike from the
// volume and from its file.
quint32 channelsOfModel(const QByteArray& name, quint32 status)
{
    // All four bits are cleared before the model's own are set, so a stale channel cannot survive:
    // 0x07000000 becomes 0x04000000 for a name ending in H. The bits outside the mask pass through
    // unchanged.
    const quint32 channels = v7LcdMuStatus::TempChannel | v7LcdMuStatus::ExtTempChannel | v7LcdMuStatus::HumChannel |
                             v7LcdMuStatus::LightChannel;
    if (name.endsWith('H'))
        return (status & ~channels) | v7LcdMuStatus::HumChannel;
    if (name.endsWith('C'))
        return (status & ~channels) | v7LcdMuStatus::TempChannel;
    // A name ending in EL is left out here and falls through to the last return, which keeps the
    // status as it was read.
    if (name.endsWith('L') && !name.endsWith("EL"))
        return (status & ~channels) | v7LcdMuStatus::TempChannel | v7LcdMuStatus::LightChannel;
    return status;
}
}  // namespace

QString Cv7LcdMu::PdfPathOf(const QString& dataFilePath)
{
    return LoggerPdfFiles::pathOf(dataFilePath);
}

bool Cv7LcdMu::SearchForLogger()
{
    static const QList<LoggerFiles::Folder> folders{
        {"v7LcdMu", "*.vtd", ".VTD"},
        {"nanoKx", "*.vtd", ".VTD"},
        {"lm3LcdMu", "*.lrx", ".LRX"},
        {"Solvan-R", "*.vtd", ".VTD"},
    };
    // The first entry as the volume lists it.
    const QString path = LoggerFiles::findDataFile(folders, false, QDir::Unsorted);
    if (path.isEmpty())
        return false;
    // Set only on success, so a failed search leaves the path found earlier in place.
    loggerFilePath = path;
    return true;
}

bool Cv7LcdMu::LoadFromLogger(const QString& path)
{
    QByteArray data;
    // Reading goes into a local buffer, so a failed read returns with the previous recording still
    // whole in rawData and image.
    if (!LoggerFiles::read(path, VolumeLimits::multiSensorLcd().dataFile, &data))
        return false;
    rawData = data;
    // The file may be shorter than the image. Zeroing first and copying only the bytes present
    // leaves the missing fields at 0 instead of at values from the recording before.
    std::memset(&image, 0, sizeof image);
    std::memcpy(&image, rawData.constData(), qMin<size_t>(sizeof image, size_t(rawData.size())));
    // A recording read anew: no trip of the one before is shown.
    shownTrip = -1;
    dataOffset = HeaderSize();
    loopStartShifted = false;
    image.reassessmentStart = 0;
    image.reassessmentEnd = 0;
    downloadDateTime = Clock::now();
    // Has to come before recStopWhole is taken below, which would otherwise keep the unpatched
    // stop time.
    PatchStopTimeError();
    // The whole recording, which a saved file keeps even with the reassessment bit set.
    nbRecWhole = image.nbRec;
    recStartWhole = Rtcc2DateTimeControl(image.recStartRtcc);
    recStopWhole = Rtcc2DateTimeControl(image.recStopRtcc);

    // Bit 15 of the alarm word together with a first coefficient of 100 or more makes the
    // calibration count as unusable, and it is dropped from the image.
    if ((image.intTemp.alarm & 0x8000) && image.intTemp.calibCoef[0] >= 100.0f)
        EraseCalibrationSettings();

    const QByteArray name = ReadImageText(image.strName);
    const bool nanoKE = name == "nano KE" || name == "nano K1";
    // For these two names the hardware number decides: up to 4 the whole sensor word becomes
    // 0x0001, above that a set bit 0 is moved to bit 1, so 0x0005 turns into 0x0006.
    if (image.hardware <= 4 && nanoKE) {
        image.sensor = 0x0001;
    } else if ((image.sensor & 0x0001) && nanoKE) {
        image.sensor = static_cast<quint16>((image.sensor & ~0x0003u) | 0x0002u);
    } else if (image.sensor & 0x0001) {
        // The spelling without a space is brought to the spaced form, in the image only; nothing
        // is written to the volume here.
        if (name == "nanoKE")
            WriteImageText(image.strName, "nano KE");
        else if (name == "nanoK1")
            WriteImageText(image.strName, "nano K1");
    }
    image.status = channelsOfModel(ReadImageText(image.strName), image.status);

    qDebug() << "logger" << ReadImageText(image.strDeviceDescription) << "vBatt" << quint16(image.vBatt)
             << "RtdRef" << quint32(image.RtdRef) << "RtdCur" << quint32(image.RtdCur) << "nbReset" << image.nbReset
             << "light" << bool(image.status & v7LcdMuStatus::LightChannel)
             << "loopMode" << bool(image.status2 & v7LcdMuStatus2::LoopMode)
             << "flagLoop" << bool(image.status2 & v7LcdMuStatus2::FlagLoop) << "recNbLoop" << quint16(image.recNbLoop);

    MeasureBatteryCapacity();
    annotationCount = 0;
    annotationText.clear();
    annotationX.clear();
    annotationY.clear();
    return true;
}

// Works out a stop time for a recording that has none to rely on: it is not marked stopped, or its
// stop record is no valid date. Returns true only when recStopRtcc was rewritten, which tells
// LoadLoggerBytes to refresh recStopWhole.
bool Cv7LcdMu::PatchStopTimeError()
{
    const QDateTime stop = Rtcc2DateTimeControl(image.recStopRtcc);
    if (image.nbRec == 0 || ((image.status & v7LcdMuStatus::Stopped) && stop.isValid()))
        return false;
    const quint32 words = WordsPerRecord(image.status);
    // Without a channel there are no words per record, and the division below would be by zero.
    if (words == 0)
        return false;
    const QDateTime start = Rtcc2DateTimeControl(image.recStartRtcc);
    // The first sample lies at the start itself, so there is one interval fewer than samples: 200
    // words at 2 per record and 60 seconds give 99 intervals, or 5940 seconds. The 64-bit type
    // keeps long intervals from overflowing.
    const qint64 span = (qint64(image.nbRec / words) - 1) * qint64(quint32(image.interval));
    image.recStopRtcc = DateTimeControl2Rtcc(start.addSecs(span));
    return true;
}

void Cv7LcdMu::EraseCalibrationSettings()
{
    // The mask clears bits 15, 13, 12 and 6 and keeps the others, so 0xB0C0 becomes 0x0080. The
    // humidity word below loses bit 15 alone.
    image.intTemp.alarm &= 0x4FBF;
    for (auto& c : image.intTemp.calibCoef)
        c = 0.0f;
    image.intHum.alarm &= 0x7FFF;
    image.intHum.calibCoef[0] = 0.0f;
    image.intHum.calibCoef[1] = 0.0f;
}

// Averages two estimates in whole-number arithmetic, one from the resistance and one from the
// voltage in steps of 10 mV. A resistance of 3800 gives 50 and a voltage of 290 (2.90 V) gives 80,
// so the result is 65. A resistance above 7005 or a voltage below 251 counts as 0.
void Cv7LcdMu::MeasureBatteryCapacity()
{
    const int r = image.battResistance;
    const int v = image.vBatt;
    const int a = r <= 7005 ? (7006 - r) * 100 / 6411 : 0;
    const int b = v >= 251 ? (v * 100 - 25000) / 50 : 0;
    image.battPercent = static_cast<quint8>((a + b) / 2);
}

bool Cv7LcdMu::Save2Logger(const QString& path)
{
    // Only the header is rewritten, at offset 0, and exactly as long as the data
    // file's own header: the recorded words after it are never touched.
    QByteArray header(reinterpret_cast<const char*>(&image), int(sizeof image));
    // 928 image bytes and 96 bytes of 0xFF make 1,024, which the next line cuts to the logger's
    // header length.
    header.append(QByteArray(1024 - int(sizeof image), char(0xFF)));
    header.truncate(HeaderSize());
    return LoggerFiles::write(path, header);
}

bool Cv7LcdMu::SavePdf2Logger(const QString& pcPdfPath, const QString& path)
{
    return LoggerPdfFiles::save(pcPdfPath, path);
}

bool Cv7LcdMu::CopyPdfLogger2PC(const QString& path, const QString& destination)
{
    return LoggerPdfFiles::copyToPc(path, destination);
}

bool Cv7LcdMu::ComparePdfFiles(const QString& path, const QString& pcPdfPath)
{
    return LoggerPdfFiles::compare(path, pcPdfPath);
}

QDateTime Cv7LcdMu::CreateStartTimeFromVirginLogger(loggerStruct* log)
{
    const QDateTime end = LoggerClock::virginStart(log, &image.recStartRtcc, &startRefSeconds);
    // Copied only after the helper has run with the same log; CheckLoggerRTC later compares this
    // field.
    loggerClock = log->startDateTime;
    return end;
}

quint16 Cv7LcdMu::RecoverMode()
{
    // The count is taken from the recorded words themselves and replaces the one in the header, so
    // a loader must have filled rawData and dataOffset before.
    image.nbRec = RecordedWords::recoverCount(rawData, dataOffset);
    return image.nbRec;
}

// ---------------------------------------------------------------------------
// Recording file on the computer

namespace {
constexpr int RecordingHeaderSize = 1024;
// Upper limit for the count read from a file; a larger one is treated as no annotations at all.
constexpr int MaxAnnotations = 31;
}  // namespace

bool Cv7LcdMu::SaveLoggerFile(const QString& path, WrittenFile::Kind kind, const WrittenFile::NameHolds& holds)
{
    return SaveRecordingFile(*this, path, kind, holds);
}

QByteArray Cv7LcdMu::RecordingFileBytes() const
{
    // The file keeps the whole recording; the reassessment window stays in the image.
    v7LcdMuImage out = image;
    // The file keeps the start the logger wrote; decoding moves it again.
    if (loopStartShifted && out.recStartRtcc == loopStartShiftedTo)
        out.recStartRtcc = loopStartLogger;
    // SetReassessment has narrowed count, start and stop in the image. The full values go back
    // into the file while the bit and the window indexes stay, so that the next load can narrow it
    // again from the true start.
    if (out.status2 & v7LcdMuStatus2::ReassessmentEnable) {
        out.nbRec = static_cast<quint16>(nbRecWhole);
        out.recStartRtcc = DateTimeControl2Rtcc(recStartWhole);
        out.recStopRtcc = DateTimeControl2Rtcc(recStopWhole);
    }
    qint64 first = 0;
    const int selected = selectedTrip();
    // The selection is checked against the list, so an index of -1 or one past the end saves
    // without cutting out a trip.
    const bool oneTrip = (out.status2 & v7LcdMuStatus2::TripMode) && !tripList.isEmpty() && selected >= 0 &&
                         selected < tripList.size();
    if (oneTrip) {
        // One trip is a plain recording without trip markers.
        out.status2 &= ~v7LcdMuStatus2::TripMode;
        // startIndex counts samples while the copy counts words: sample 50 at 2 words each starts
        // at word 100.
        first = qint64(tripList[selected]->startIndex) * sampleWords;
    }

    QByteArray bytes(reinterpret_cast<const char*>(&out), int(sizeof out));
    // Every recording file has a 1,024-byte header, whatever the logger's own header.
    bytes.append(QByteArray(RecordingHeaderSize - int(sizeof out), char(0xFF)));
    const int n = out.nbRec;
    QByteArray words(2 * n, 0);
    // Both first and n are in words, and the buffer is twice n in bytes. In the loop below, byte 2
    // * i is the low byte of a little-endian word and its bit 7 is the marker; qMax keeps the step
    // at 1 or more so that the loop ends.
    RecordedWords::copy(rawData, dataOffset, first, n, words.data());
    // The trip marker is the temperature word's; a light word keeps its value.
    for (int i = 0; oneTrip && i < n; i += qMax(1, sampleWords))
        words[2 * i] = char(quint8(words.at(2 * i)) & 0x7F);
    bytes.append(words);

    QByteArray trailer;
    QDataStream stream(&trailer, QIODevice::WriteOnly);
    RecordingTrailer::write(stream, downloadDateTime, comment, false);
    // The shortest of the three lists sets the count, so lists of unequal length are never read
    // past their end.
    const int count = qMin(annotationText.size(), qMin(annotationX.size(), annotationY.size()));
    stream << qint32(count);
    for (int i = 0; i < count; ++i)
        stream << annotationText[i] << annotationX[i] << annotationY[i];
    // An empty array reports a failed stream, so a half-written trailer is not passed on as a
    // recording.
    return stream.status() == QDataStream::Ok ? bytes + trailer : QByteArray();
}

bool Cv7LcdMu::LoadLoggerFile(const QString& path, bool keepWhole)
{
    // A recording holds no more than the model's memory and what is saved after it.
    QByteArray data;
    FileIdentity file;
    if (!InputFile::read(path, InputFile::Recording, VolumeLimits::multiSensorLcd().dataFile + RecordingTrailer::MaxBytes, &data, nullptr, &file))
        return false;
    pcFiles.insert(path, file);
    return LoadLoggerBytes(data, keepWhole);
}

bool Cv7LcdMu::LoadLoggerBytes(const QByteArray& data, bool keepWhole)
{
    if (data.size() < int(sizeof(v7LcdMuImage)))
        return false;
    v7LcdMuImage loaded;
    // The checks run on a local copy, and members change only after they have passed; a refused
    // file leaves the current recording as it was.
    std::memcpy(&loaded, data.constData(), sizeof loaded);
    // Not a recording of this logger, or its words are cut short.
    if (loaded.header != 0xAA || loaded.loggerType != 0x12)
        return false;
    // nbRec counts 16-bit words: 100 of them need at least 1,224 bytes. This also keeps the
    // trailer offset below within the data.
    if (data.size() < RecordingHeaderSize + 2 * int(loaded.nbRec))
        return false;

    rawData = data;
    image = loaded;
    // A recording read anew: no trip of the one before is shown.
    shownTrip = -1;
    dataOffset = RecordingHeaderSize;
    loopStartShifted = false;
    // A first byte of 0xFF is how an unwritten text looks, so it is turned into an empty string.
    for (char* text : {image.strDeviceDescription, image.strName, image.strSerial}) {
        if (static_cast<quint8>(text[0]) == 0xFF)
            text[0] = 0;
    }
    // The full extent is noted here, before SetReassessment can narrow the image.
    nbRecWhole = image.nbRec;
    recStartWhole = Rtcc2DateTimeControl(image.recStartRtcc);
    recStopWhole = Rtcc2DateTimeControl(image.recStopRtcc);

    // The trailer: a missing or short one reads as its defaults.
    downloadDateTime = QDateTime();
    comment = QString("");
    annotationCount = 0;
    annotationText.clear();
    annotationX.clear();
    annotationY.clear();
    // The trailer starts right behind the words, so its place must be worked out while nbRec is
    // still the count of the whole file.
    QDataStream stream(data.mid(RecordingHeaderSize + 2 * int(image.nbRec)));
    RecordingTrailer::read(stream, &downloadDateTime, &comment);
    qint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok || count < 0 || count > MaxAnnotations)
        count = 0;
    for (int i = 0; i < count; ++i) {
        QString t;
        double x = 0, y = 0;
        stream >> t >> x >> y;
        // Checked after all three values are read, so an incomplete last annotation is dropped and
        // the three lists stay equally long.
        if (stream.status() != QDataStream::Ok)
            break;
        annotationText << t;
        annotationX << x;
        annotationY << y;
    }
    annotationCount = annotationText.size();

    if (PatchStopTimeError())
        recStopWhole = Rtcc2DateTimeControl(image.recStopRtcc);

    image.status = channelsOfModel(ReadImageText(image.strName), image.status);

    if (image.pdf.graphHeight == 0)
        image.pdf.graphHeight = 312;

    const quint16 start = image.reassessmentStart, end = image.reassessmentEnd;
    // A window reaches no sample past the recorded words.
    const quint32 words = WordsPerRecord(image.status);
    // The window's end is inclusive: 200 words at 2 per record are samples 0 to 99, and an end of
    // 100 is refused. Testing words first avoids dividing by zero.
    const bool pastTheRecording = words == 0 || end >= image.nbRec / words;
    if (image.status2 == 0xFFFFFFFFu || start == 0xFFFF || end == 0 || end == 0xFFFF || start >= end ||
        pastTheRecording) {
        image.status2 &= ~v7LcdMuStatus2::ReassessmentEnable;
        image.reassessmentStart = 0;
        image.reassessmentEnd = 0;
    }
    // With keepWhole the bit and the window stay set, but the image goes on describing the whole
    // recording.
    if ((image.status2 & v7LcdMuStatus2::ReassessmentEnable) && !keepWhole)
        SetReassessment();
    MeasureBatteryCapacity();
    return true;
}

// Narrows the image to the window, both ends included. Samples 10 to 19 at 2 words and 60 seconds
// give 20 words, a start 600 seconds later and a stop 540 seconds after that. The shift is applied
// to the current start, so a second call on the same image would move it again.
void Cv7LcdMu::SetReassessment()
{
    if (!(image.status2 & v7LcdMuStatus2::ReassessmentEnable))
        return;
    const int start = image.reassessmentStart, end = image.reassessmentEnd;
    const quint32 words = WordsPerRecord(image.status);
    image.nbRec = static_cast<quint16>((end - start + 1) * int(words));
    const qint64 interval = quint32(image.interval);
    const QDateTime newStart = Rtcc2DateTimeControl(image.recStartRtcc).addSecs(start * interval);
    image.recStartRtcc = DateTimeControl2Rtcc(newStart);
    image.recStopRtcc = DateTimeControl2Rtcc(newStart.addSecs((end - start) * interval));
}

// ---------------------------------------------------------------------------
// Command file and live values

bool Cv7LcdMu::SaveCmd2Logger(const QString& path, const QString& command)
{
    return LoggerCommands::write(path, command);
}

bool Cv7LcdMu::SyncRTC(loggerStruct* log)
{
    // The time is taken as the command is built, so it is as fresh as the write allows.
    return SaveCmd2Logger(log->strPath, LoggerCommands::clockCommand(zoneNow()));
}

bool Cv7LcdMu::StopLogger(loggerStruct* log)
{
    return SaveCmd2Logger(log->strPath, QStringLiteral(".2000\r\n"));
}

bool Cv7LcdMu::TurnOffLogger(loggerStruct* log)
{
    return SaveCmd2Logger(log->strPath, QStringLiteral(".04\r\n"));
}

bool Cv7LcdMu::SendRefreshLogger(loggerStruct* log)
{
    return SaveCmd2Logger(log->strPath, QStringLiteral(".39\r\n"));
}

bool Cv7LcdMu::SendRtdCalLogger(loggerStruct* log, bool reference)
{
    // The last digit carries the choice: 1 for the reference, 0 for the other value.
    return SaveCmd2Logger(log->strPath, reference ? QStringLiteral(".5201\r\n") : QStringLiteral(".5200\r\n"));
}

bool Cv7LcdMu::SendResetRtdRefCur(loggerStruct* log, bool reference)
{
    return SaveCmd2Logger(log->strPath, reference ? QStringLiteral(".5301\r\n") : QStringLiteral(".5300\r\n"));
}

bool Cv7LcdMu::SendAdminModeLogger(loggerStruct* log, bool on)
{
    return SaveCmd2Logger(log->strPath, on ? QStringLiteral(".3701\r\n") : QStringLiteral(".3700\r\n"));
}

bool Cv7LcdMu::ReadLoggerCMD(const QString& path)
{
    LoggerCommands::readLiveInto(this, path, LoggerCommands::MultiSensorLcd, displayCelsius());
    return true;
}

bool Cv7LcdMu::CheckLoggerRTC()
{
    // The live values are read before the comparison, from the path SearchForLogger stored.
    ReadLoggerCMD(loggerFilePath);
    return LoggerCommands::clockInStep(loggerClock, timeZoneId());
}

QString Cv7LcdMu::FormatTempToString(double celsius) const
{
    return LoggerCommands::formatTemp(celsius, displayCelsius());
}

QString Cv7LcdMu::FormatHumToString(double humidity) const
{
    return LoggerCommands::formatHum(humidity);
}
