/*
 * Connects the driver to the logger's volume: finds the data file, loads its header into image,
 * writes that header back, and sends commands as short texts. SearchForLogger sets loggerFilePath,
 * which CheckLoggerRTC uses later. LoadFromLogger fills rawData and image together, and the
 * comparison, recovery and save methods work on these, so it comes before them.
 */
#include "cv7mu.h"

#include "clock.h"
#include "imagetext.h"
#include "loggerclock.h"
#include "loggercommands.h"
#include "loggerfiles.h"
#include "loggerpdffiles.h"
#include "recordedwords.h"
#include "uncachedfile.h"
#include "volumelimits.h"

#include <QDebug>
#include <cstring>

// ---------------------------------------------------------------------------
// Volume and data file

bool Cv7Mu::SearchForLogger()
{
    static const QList<LoggerFiles::Folder> folders{
        {"v7Mu", "*.vtd", ".VTD"},   {"lm3Mu", "*.lrx", ".LRX"}, {"SolvanMu", "*.vtd", ".VTD"},
        {"v7HT", "*.vtd", ".VTD"},   {"lm3HT", "*.lrx", ".LRX"}, {"SolvanHT", "*.vtd", ".VTD"},
    };
    // When nothing is found, loggerFilePath keeps its earlier value; callers have to go by the
    // result.
    const QString path = LoggerFiles::findDataFile(folders, false);
    if (path.isEmpty())
        return false;
    loggerFilePath = path;
    return true;
}

bool Cv7Mu::LoadFromLogger(const QString& path)
{
    // Read into a local first, so that a failed read leaves the previous rawData and image in
    // place.
    QByteArray data;
    if (!LoggerFiles::read(path, VolumeLimits::multiUse().dataFile, &data))
        return false;
    rawData = data;
    // Cleared first because a file shorter than the 784-byte image fills only part of it; the
    // other fields then read as zero.
    std::memset(&image, 0, sizeof image);
    std::memcpy(&image, rawData.constData(), qMin<size_t>(sizeof image, size_t(rawData.size())));
    PatchStopTimeError();
    // A serial written with the old prefix "LS" is known everywhere else as "1M".
    if (std::strncmp(image.strSerial, "LS", 2) == 0)
        std::memcpy(image.strSerial, "1M", 2);
    // A recording read from the logger has no reassessment window.
    image.status2 = 0;
    image.reassessmentStart = 0;
    image.reassessmentEnd = 0;
    // The whole recording, which a saved file keeps once a window is set.
    nbRecWhole = image.nbRec;
    // Taken after PatchStopTimeError, so the whole span has the calculated stop time if the logger
    // gave none.
    recStartWhole = Rtcc2DateTimeControl(image.recStartRtcc);
    recStopWhole = Rtcc2DateTimeControl(image.recStopRtcc);
    downloadDateTime = Clock::now();
    MeasureBatteryCapacity();
    return true;
}

void Cv7Mu::PatchStopTimeError()
{
    const quint32 status = image.status;
    qint32 n = image.nbRec;
    if ((status & v7MuStatus::HumChannel) && !(status & (v7MuStatus::TempChannel | v7MuStatus::ExtTempChannel)))
        n /= 2;
    if (image.nbRec == 0)
        return;
    // The logger's own stop time is kept only when it has stopped and the time is valid; otherwise
    // one is worked out from the record count.
    if ((status & v7MuStatus::Stopped) && Rtcc2DateTimeControl(image.recStopRtcc).isValid())
        return;
    // 64 bits: a damaged count times a damaged interval passes the int range.
    const qint64 span = qint64(n - 1) * qint64(quint32(image.interval));
    // The first reading is taken at the start itself, hence n - 1: 10 readings at 60 seconds end
    // 540 seconds after the start.
    image.recStopRtcc = DateTimeControl2Rtcc(Rtcc2DateTimeControl(image.recStartRtcc).addSecs(span));
}

// Averages a resistance part and a voltage part. A resistance of 595 (5.95 ohms) gives 6411 * 100
// / 6411 = 100, a voltage of 300 (3.00 V) gives 5000 / 50 = 100, and together they make 100
// percent.
void Cv7Mu::MeasureBatteryCapacity()
{
    const quint32 r = image.battResistance;
    const quint32 v = image.vBatt;
    // The limits here and on the voltage keep the unsigned subtractions from wrapping round to
    // huge values.
    const quint32 partR = r <= 7005 ? (7006 - r) * 100 / 6411 : 0;
    const quint32 partV = v >= 251 ? quint16((v * 100 - 25000) / 50) : 0;
    image.battPercent = static_cast<quint16>((partR + partV) / 2);
}

bool Cv7Mu::Save2Logger(const QString& path)
{
    // Only the 1,024-byte header is rewritten, in place: the recorded words after it
    // are never touched.
    QByteArray header(reinterpret_cast<const char*>(&image), int(sizeof image));
    // Fills the 240 bytes between the 784-byte image and the end of the header with 0xFF.
    header.append(QByteArray(HeaderSize - int(sizeof image), char(0xFF)));
    return LoggerFiles::write(path, header);
}

bool Cv7Mu::SavePdf2Logger(const QString& pcPdfPath, const QString& path)
{
    return LoggerPdfFiles::save(pcPdfPath, path);
}

bool Cv7Mu::CopyPdfLogger2PC(const QString& path, const QString& destination)
{
    return LoggerPdfFiles::copyToPc(path, destination);
}

bool Cv7Mu::ComparePdfFiles(const QString& path, const QString& pcPdfPath)
{
    return LoggerPdfFiles::compare(path, pcPdfPath);
}

// Tells whether the file on the logger holds the same configuration as image, leaving out the
// fields the logger sets itself. Neither the file nor image is changed.
bool Cv7Mu::CompareFiles(const QString& path, const QString& serial)
{
    QByteArray data;
    if (!LoggerFiles::read(path, VolumeLimits::multiUse().dataFile, &data))
        return false;
    // A short file is padded with zeros, so that the copies below stay inside the buffer.
    QByteArray scratch = data.left(ImageSize);
    scratch.append(QByteArray(ImageSize - scratch.size(), '\0'));
    const char* own = reinterpret_cast<const char*>(&image);
    // Fields a configuration does not set: the logger's own values count as equal.
    static const int kept[][2] = {{2, 3},     {25, 25},   {33, 33},   {49, 49},   {57, 57},   {70, 73},
                                  {78, 85},   {150, 153}, {158, 165}, {231, 231}, {232, 232}, {233, 238},
                                  {239, 239}, {328, 328}, {329, 329}, {330, 331}};
    // Both ends of a range are included: {2, 3} covers hardware and firmware, {330, 331} covers
    // vBatt.
    for (const auto& range : kept) {
        for (int i = range[0]; i <= range[1]; ++i)
            scratch[i] = own[i];
    }
    v7MuImage other;
    std::memcpy(&other, scratch.constData(), sizeof other);
    WriteImageText(other.strSerial, serial.toLatin1());
    // The serial in the file has been replaced by the one passed in, so image has to carry that
    // serial for a match. Comparing raw bytes works because the image has no padding.
    return std::memcmp(&other, &image, sizeof image) == 0;
}

QDateTime Cv7Mu::CreateStartTimeFromVirginLogger(loggerStruct* log)
{
    // log must not be null: its startDateTime is read right after this call and becomes the logger
    // clock.
    const QDateTime end = LoggerClock::virginStart(log, &image.recStartRtcc, &startRefSeconds);
    loggerClock = log->startDateTime;
    return end;
}

// Counts the recorded words again from rawData, past the header, and replaces the count in image.
// The file has to be loaded first.
quint16 Cv7Mu::RecoverMode()
{
    image.nbRec = RecordedWords::recoverCount(rawData, HeaderSize);
    return image.nbRec;
}

// ---------------------------------------------------------------------------
// Command file and live values

bool Cv7Mu::SaveCmd2Logger(const QString& path, const QString& command)
{
    // The clock, stop, turn-off and reset commands below all pass through here.
    return LoggerCommands::write(path, command);
}

bool Cv7Mu::SyncRTC(loggerStruct* log)
{
    // The time is taken in the configured time zone at the moment of sending.
    return SaveCmd2Logger(log->strPath, LoggerCommands::clockCommand(LoggerCommands::zoneNow(timeZoneId())));
}

bool Cv7Mu::StopLogger(loggerStruct* log)
{
    return SaveCmd2Logger(log->strPath, QStringLiteral(".2000\r\n"));
}

bool Cv7Mu::TurnOffLogger(loggerStruct* log)
{
    return SaveCmd2Logger(log->strPath, QStringLiteral(".04\r\n"));
}

bool Cv7Mu::ResetLogger(loggerStruct* log)
{
    return SaveCmd2Logger(log->strPath, QStringLiteral(".FF\r\n"));
}

bool Cv7Mu::ReadLoggerCMD(const QString& path)
{
    LoggerCommands::readLiveInto(this, path, LoggerCommands::MultiUse, displayCelsius());
    // True whatever the read brought, so the result does not show that live values arrived.
    return true;
}

bool Cv7Mu::CheckLoggerRTC()
{
    // Read first, so that the check does not rest on live values from an earlier call.
    ReadLoggerCMD(loggerFilePath);
    return LoggerCommands::clockInStep(loggerClock, timeZoneId());
}

QString Cv7Mu::FormatTempToString(double celsius) const
{
    return LoggerCommands::formatTemp(celsius, displayCelsius());
}

QString Cv7Mu::FormatHumToString(double humidity) const
{
    return LoggerCommands::formatHum(humidity);
}
