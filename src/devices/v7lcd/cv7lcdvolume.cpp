#include "cv7lcd.h"

#include "clock.h"
#include "cpdffieldlocator.h"
#include "imagetext.h"
#include "inputfile.h"
#include "loggercommands.h"
#include "loggerfiles.h"
#include "loggerpdffiles.h"
#include "recordedwords.h"
#include "recordingfilesave.h"
#include "recordingtrailer.h"
#include "uncachedfile.h"
#include "volumelimits.h"

#include <QDebug>
#include <QFile>
#include <QtEndian>
#include <cstring>

// ---------------------------------------------------------------------------
// Volume and data file

bool Cv7Lcd::SearchForLogger()
{
    // Only the first of these folders that exists is looked at.
    static const QList<LoggerFiles::Folder> folders{
        {"v7Lcd", "*.vtd", ".VTD"},
        {"lm3Lcd", "*.lrx", ".LRX"},
        {"Lm3LcdSu", "*.lrx", ".LRX"},
        {"Solvan", "*.vtd", ".VTD"},
    };
    const QString path = LoggerFiles::findDataFile(folders, true);
    if (path.isEmpty())
        return false;
    loggerFilePath = path;
    return true;
}

bool Cv7Lcd::LoadFromLogger(const QString& path)
{
    QByteArray data;
    if (!LoggerFiles::read(path, VolumeLimits::singleSensorLcd().dataFile, &data))
        return false;
    rawData = data;
    std::memset(&image, 0, sizeof image);
    std::memcpy(&image, rawData.constData(), qMin<size_t>(sizeof image, size_t(rawData.size())));
    // A recording read from the logger has no reassessment window.
    image.reassessmentFlags = 0u;
    image.reassessmentStart = quint16(0);
    image.reassessmentEnd = quint16(0);
    // The whole recording, which a saved file keeps once a window is set.
    nbRecWhole = image.nbRec;
    recStartWhole = Rtcc2DateTimeControl(image.recStartRtcc);
    recStopWhole = Rtcc2DateTimeControl(image.recStopRtcc);
    downloadDateTime = Clock::now();
    return true;
}

bool Cv7Lcd::Save2Logger(const QString& path)
{
    // Only the image is rewritten, in place: the recorded words after it stay.
    const QByteArray header(reinterpret_cast<const char*>(&image), ImageSize);
    return LoggerFiles::write(path, header);
}

bool Cv7Lcd::SavePdf2Logger(const QString& pcPdfPath, const QString& path)
{
    return LoggerPdfFiles::save(pcPdfPath, path);
}

bool Cv7Lcd::CopyPdfLogger2PC(const QString& path, const QString& destination)
{
    return LoggerPdfFiles::copyToPc(path, destination);
}

bool Cv7Lcd::ComparePdfFiles(const QString& path, const QString& pcPdfPath)
{
    return LoggerPdfFiles::compare(path, pcPdfPath);
}

QDateTime Cv7Lcd::ExtractDateTimeFromPdf(const QString& dataFilePath) const
{
    const QString pdf = LoggerPdfFiles::pathOf(dataFilePath);
    return pdf.isEmpty() ? QDateTime() : CPdfFieldLocator::extractDateTime(pdf, "QObject");
}

quint16 Cv7Lcd::RecoverMode()
{
    // A file without a whole word after its image holds no record.
    image.nbRec = RecordedWords::recoverCount(rawData, HeaderSize);
    return image.nbRec;
}

// ---------------------------------------------------------------------------
// Recording file on the computer

bool Cv7Lcd::SaveLoggerFile(const QString& path, WrittenFile::Kind kind, const WrittenFile::NameHolds& holds)
{
    return SaveRecordingFile(*this, path, kind, holds);
}

QByteArray Cv7Lcd::RecordingFileBytes() const
{
    // The file keeps the whole recording with its window; the image in memory stays
    // trimmed to the window, which the decoding reads.
    v7LcdImage out = image;
    if (out.reassessmentFlags & 1u) {
        out.nbRec = static_cast<quint16>(nbRecWhole);
        out.recStartRtcc = DateTimeControl2Rtcc(recStartWhole);
        out.recStopRtcc = DateTimeControl2Rtcc(recStopWhole);
    }
    QByteArray bytes(reinterpret_cast<const char*>(&out), ImageSize);
    const int n = out.nbRec;
    QByteArray words(2 * n, 0);
    RecordedWords::copy(rawData, HeaderSize, 0, n, words.data());
    bytes.append(words);

    QByteArray trailer;
    QDataStream stream(&trailer, QIODevice::WriteOnly);
    RecordingTrailer::write(stream, downloadDateTime, comment, true);
    return stream.status() == QDataStream::Ok ? bytes + trailer : QByteArray();
}

bool Cv7Lcd::LoadLoggerFile(const QString& path, bool keepWhole)
{
    // A recording holds no more than the model's memory and what is saved after it.
    QByteArray data;
    FileIdentity file;
    if (!InputFile::read(path, InputFile::Recording, VolumeLimits::singleSensorLcd().dataFile + RecordingTrailer::MaxBytes, &data, nullptr, &file))
        return false;
    pcFiles.insert(path, file);
    if (!LoadLoggerBytes(data, keepWhole))
        return false;
    pcFilePath = path;
    return true;
}

bool Cv7Lcd::LoadLoggerBytes(const QByteArray& data, bool keepWhole)
{
    if (data.size() < ImageSize)
        return false;
    v7LcdImage loaded;
    std::memcpy(&loaded, data.constData(), sizeof loaded);
    // Not a recording of this logger, or its words are cut short.
    if (loaded.header != 0xAA || loaded.loggerType != 0x11)
        return false;
    if (data.size() < HeaderSize + 2 * int(loaded.nbRec))
        return false;

    rawData = data;
    image = loaded;
    for (char* text : {image.strDeviceDescription, image.strName, image.strSerial}) {
        if (static_cast<quint8>(text[0]) == 0xFF)
            text[0] = 0;
    }
    nbRecWhole = image.nbRec;
    recStartWhole = Rtcc2DateTimeControl(image.recStartRtcc);
    recStopWhole = Rtcc2DateTimeControl(image.recStopRtcc);

    QDataStream stream(rawData.mid(HeaderSize + 2 * int(image.nbRec)));
    RecordingTrailer::read(stream, &downloadDateTime, &comment);

    if (image.pdf.graphHeight == 0)
        image.pdf.graphHeight = quint16(312);

    // A window reaches no sample past the recorded words (one a sample).
    const quint16 start = image.reassessmentStart, end = image.reassessmentEnd;
    const bool valid = quint32(image.reassessmentFlags) != 0xFFFFFFFFu && start != 0xFFFF && end != 0 &&
                       end != 0xFFFF && start < end && end < image.nbRec;
    if (!valid) {
        image.reassessmentFlags = 0u;
        image.reassessmentStart = quint16(0);
        image.reassessmentEnd = quint16(0);
    } else if ((image.reassessmentFlags & 1u) && !keepWhole) {
        SetReassessment();
    }
    return true;
}

void Cv7Lcd::SetReassessment()
{
    if (!(image.reassessmentFlags & 1u))
        return;
    const int start = image.reassessmentStart, end = image.reassessmentEnd;
    image.nbRec = static_cast<quint16>(end - start + 1);
    const qint64 interval = quint32(image.interval);
    const QDateTime newStart = Rtcc2DateTimeControl(image.recStartRtcc).addSecs(start * interval);
    image.recStartRtcc = DateTimeControl2Rtcc(newStart);
    image.recStopRtcc = DateTimeControl2Rtcc(newStart.addSecs((end - start) * interval));
}

// ---------------------------------------------------------------------------
// Command file and live values

bool Cv7Lcd::SaveCmd2Logger(const QString& path, const QString& command)
{
    return LoggerCommands::write(path, command);
}

bool Cv7Lcd::SyncRTC(loggerStruct* log)
{
    // Local time when the configured zone is not a valid one.
    return SaveCmd2Logger(log->strPath, LoggerCommands::clockCommand(LoggerCommands::zoneNow(timeZoneId())));
}

bool Cv7Lcd::StopLogger(loggerStruct* log)
{
    return SaveCmd2Logger(log->strPath, QStringLiteral(".2000\r\n"));
}

bool Cv7Lcd::TurnOffLogger(loggerStruct* log)
{
    return SaveCmd2Logger(log->strPath, QStringLiteral(".04\r\n"));
}

bool Cv7Lcd::ResetLogger(loggerStruct* log)
{
    return SaveCmd2Logger(log->strPath, QStringLiteral(".FF\r\n"));
}

bool Cv7Lcd::ReadLoggerCMD(const QString& path)
{
    LoggerCommands::Live live{cmdText, liveTemp, 0, liveTempText, QString(), loggerClock};
    LoggerCommands::readLive(path, LoggerCommands::SingleSensorLcd, displayCelsius(), &live);
    cmdText = live.cmdText;
    liveTemp = live.temp;
    liveTempText = live.tempText;
    loggerClock = live.clock;
    return true;
}

QString Cv7Lcd::FormatTempToString(double celsius) const
{
    return LoggerCommands::formatTemp(celsius, displayCelsius());
}

bool Cv7Lcd::CheckLoggerRTC()
{
    ReadLoggerCMD(loggerFilePath);
    return LoggerCommands::clockInStep(loggerClock, timeZoneId());
}
