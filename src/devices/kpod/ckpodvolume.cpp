#include "ckpod.h"

#include "clock.h"
#include "inputfile.h"
#include "loggerfiles.h"
#include "loggerpdffiles.h"
#include "recordingfilesave.h"
#include "recordingtrailer.h"
#include "uncachedfile.h"
#include "volumelimits.h"

#include <QDebug>
#include <QFile>
#include <cstring>

// ---------------------------------------------------------------------------
// Volume, data file and commands. The box firmware takes its files rewritten in
// place from offset 0, which is what "dd conv=notrunc" did; the write is made in
// process, checked and synced, with no temporary file.

bool CkPod::SearchForLogger()
{
    static const QList<LoggerFiles::Folder> folders{{"uKeg", "*.vtd", ".VTD"}, {"kPod", "*.vtd", ".VTD"}};
    const QString path = LoggerFiles::findDataFile(folders, false);
    if (path.isEmpty())
        return false;
    loggerFilePath = path;
    return true;
}

bool CkPod::LoadFromLogger(const QString& path)
{
    QByteArray data;
    if (!LoggerFiles::read(path, VolumeLimits::box().dataFile, &data))
        return false;
    rawData = data;
    std::memset(&image, 0, sizeof image);
    std::memcpy(&image, rawData.constData(), qMin<size_t>(sizeof image, size_t(rawData.size())));
    // A logger still recording has no stop yet: it is now.
    if (image.status & kPodStatus::Running)
        image.recStopRtcc = DateTimeControl2Rtcc(Clock::now());
    // A recording read from the logger has no reassessment window.
    image.status2 = 0;
    image.reassessmentStart = 0;
    image.reassessmentEnd = 0;
    // The whole recording, kept when a window is applied later and the file saved.
    nbRecWhole = image.nbRec;
    recStartWhole = Rtcc2DateTimeControl(image.recStartRtcc);
    recStopWhole = Rtcc2DateTimeControl(image.recStopRtcc);
    downloadDateTime = Clock::now();
    return true;
}

bool CkPod::Save2Logger(const QString& path)
{
    // Only the 1,024-byte header is rewritten: the records after it are never touched.
    QByteArray header(reinterpret_cast<const char*>(&image), int(sizeof image));
    header.append(QByteArray(HeaderSize - int(sizeof image), char(0xFF)));
    return LoggerFiles::write(path, header);
}

bool CkPod::SaveCmd2Logger(const QString& commandFilePath, const QString& command)
{
    QByteArray bytes = QByteArray("CMD.TXT") + command.toLatin1();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return LoggerFiles::write(commandFilePath, bytes);
}

bool CkPod::SavePdf2Logger(const QString& pcPdfPath, const QString& path)
{
    return LoggerPdfFiles::save(pcPdfPath, path);
}

QString CkPod::CommandFileOf(const QString& dataFilePath)
{
    return dataFilePath.left(dataFilePath.lastIndexOf(QLatin1Char('/'))) + QLatin1String("/SYSTEM/CMD.TXT");
}

bool CkPod::SyncRTC(loggerStruct* log)
{
    const QDateTime now = Clock::now();
    const QString command =
        QString::asprintf(".%02X%02X%02X%02X%02X%02X%02X%02X\r\n", 0x31, now.time().hour(), now.time().minute(),
                          now.time().second(), now.date().dayOfWeek(), now.date().day(), now.date().month(),
                          now.date().year() - 2000);
    return SaveCmd2Logger(CommandFileOf(log->strPath), command);
}

bool CkPod::SendCmd2Logger(loggerStruct* log, const QString& command)
{
    return SaveCmd2Logger(CommandFileOf(log->strPath), command);
}

QString CkPod::ReplaceFileName(const QString& path, const QString& fileName)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash + 1) + fileName;
}

quint16 CkPod::RecoverMode()
{
    // Whole records only: the internal and external words come in pairs.
    const qint64 limit = (qint64(rawData.size()) - HeaderSize) / 2 - 2;
    const uchar* d = reinterpret_cast<const uchar*>(rawData.constData());
    auto wordAt = [&](qint64 i) {
        const qint64 p = HeaderSize + 2 * i;
        const quint8 lo = p < rawData.size() ? d[p] : 0;
        const quint8 hi = p + 1 < rawData.size() ? d[p + 1] : 0;
        return quint16(lo | hi << 8);
    };
    qint64 words = 0;
    for (qint64 i = 0;; ++i) {
        if (wordAt(i) == 0xFFFF)
            break;
        ++words;
        if (words >= limit)
            break;
    }
    image.nbRec = static_cast<quint16>(qMin<qint64>(words / 2, 0xFFFF));
    return image.nbRec;
}

// ---------------------------------------------------------------------------
// Recording file on the computer

bool CkPod::SaveLoggerFile(const QString& path, WrittenFile::Kind kind, const WrittenFile::NameHolds& holds)
{
    return SaveRecordingFile(*this, path, kind, holds);
}

QByteArray CkPod::RecordingFileBytes() const
{
    // The file keeps the whole recording with its window; the image in memory stays
    // trimmed to the window, which the decoding reads.
    kPodImage out = image;
    if (out.status2 & 1u) {
        out.nbRec = static_cast<quint16>(nbRecWhole);
        out.recStartRtcc = DateTimeControl2Rtcc(recStartWhole);
        out.recStopRtcc = DateTimeControl2Rtcc(recStopWhole);
    }
    QByteArray bytes(reinterpret_cast<const char*>(&out), int(sizeof out));
    bytes.append(QByteArray(HeaderSize - int(sizeof out), char(0xFF)));
    const int n = out.nbRec * RecordSize;
    QByteArray records = rawData.mid(HeaderSize, n);
    records.append(QByteArray(n - records.size(), '\0'));
    bytes.append(records);
    QByteArray trailer;
    QDataStream stream(&trailer, QIODevice::WriteOnly);
    RecordingTrailer::write(stream, downloadDateTime, comment, true);
    return stream.status() == QDataStream::Ok ? bytes + trailer : QByteArray();
}

bool CkPod::LoadLoggerFile(const QString& path, bool keepWhole)
{
    // A recording holds no more than the model's memory and what is saved after it.
    QByteArray data;
    FileIdentity file;
    if (!InputFile::read(path, InputFile::Recording, VolumeLimits::box().dataFile + RecordingTrailer::MaxBytes, &data, nullptr, &file))
        return false;
    pcFiles.insert(path, file);
    return LoadLoggerBytes(data, keepWhole);
}

bool CkPod::LoadLoggerBytes(const QByteArray& data, bool keepWhole)
{
    if (data.size() < int(sizeof(kPodImage)))
        return false;
    kPodImage loaded;
    std::memcpy(&loaded, data.constData(), sizeof loaded);
    // Not a recording of this logger, or its records are cut short.
    if (loaded.header != 0xAA || loaded.loggerType != 0x21)
        return false;
    if (data.size() < HeaderSize + RecordSize * int(loaded.nbRec))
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

    QDataStream stream(rawData.mid(HeaderSize + RecordSize * int(image.nbRec)));
    // A trailer that does not read cleanly tells nothing.
    if (!RecordingTrailer::read(stream, &downloadDateTime, &comment)) {
        downloadDateTime = QDateTime();
        comment.clear();
    }

    // A window reaches no record past the recorded ones.
    const quint16 start = image.reassessmentStart, end = image.reassessmentEnd;
    if (image.status2 == 0xFFFFFFFFu || start == 0xFFFF || end == 0 || end == 0xFFFF || start >= end ||
        end >= image.nbRec) {
        image.status2 = 0;
        image.reassessmentStart = 0;
        image.reassessmentEnd = 0;
    }
    if ((image.status2 & 1u) && !keepWhole)
        SetReassessment();
    return true;
}

void CkPod::SetReassessment()
{
    if (!(image.status2 & 1u))
        return;
    const int start = image.reassessmentStart, end = image.reassessmentEnd;
    image.nbRec = static_cast<quint16>(end - start + 1);
    const qint64 interval = quint32(image.interval);
    const QDateTime newStart = Rtcc2DateTimeControl(image.recStartRtcc).addSecs(start * interval);
    image.recStartRtcc = DateTimeControl2Rtcc(newStart);
    image.recStopRtcc = DateTimeControl2Rtcc(newStart.addSecs((end - start) * interval));
}
