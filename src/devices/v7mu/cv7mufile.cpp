/*
 * Builds and reads the recording file: the image filled up to HeaderSize, nbRec words of 16 bits,
 * then a trailer with the download time and the comment. Loading checks the bytes before it
 * touches the object, then repairs known oddities of the image and trims it to the reassessment
 * window. rawData keeps the whole recording, and nbRecWhole, recStartWhole and recStopWhole keep
 * its extent, so that saving can put it back. The order of the loading steps matters, because
 * several of them change nbRec.
 */
#include "cv7mu.h"

#include "imagetext.h"
#include "inputfile.h"
#include "recordedwords.h"
#include "recordingfilesave.h"
#include "recordingtrailer.h"
#include "savefailure.h"
#include "volumelimits.h"
#include "wholefile.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QtEndian>
#include <cstring>

// ---------------------------------------------------------------------------
// Recording file on the computer

bool Cv7Mu::SaveLoggerFile(const QString& path, WrittenFile::Kind kind, const WrittenFile::NameHolds& holds)
{
    qDebug() << "SaveLoggerFile:" << path;
    const bool saved = SaveRecordingFile(*this, path, kind, holds);
    if (saved)
        qDebug() << "SaveLoggerFile: done";
    return saved;
}

QByteArray Cv7Mu::RecordingFileBytes() const
{
    // The file keeps the whole recording with its window; the image in memory stays
    // trimmed to the window, which the decoding reads.
    v7MuImage out = image;
    // With 5000 recorded words and a window of 200, the image in memory says 200 but the file must
    // say 5000. The changes go into the copy, so the decoding still sees the window.
    if (out.status2 & 1u) {
        out.nbRec = static_cast<quint16>(nbRecWhole);
        out.recStartRtcc = DateTimeControl2Rtcc(recStartWhole);
        out.recStopRtcc = DateTimeControl2Rtcc(recStopWhole);
    }
    QByteArray bytes(reinterpret_cast<const char*>(&out), int(sizeof out));
    bytes.append(QByteArray(HeaderSize - int(sizeof out), char(0xFF)));
    const int n = out.nbRec;
    QByteArray words(2 * n, 0);
    // Copies from word 0 rather than from the window start, to match the count and start time
    // restored above.
    RecordedWords::copy(rawData, HeaderSize, 0, n, words.data());
    bytes.append(words);

    QByteArray trailer;
    QDataStream stream(&trailer, QIODevice::WriteOnly);
    RecordingTrailer::write(stream, downloadDateTime, comment, true);
    return stream.status() == QDataStream::Ok ? bytes + trailer : QByteArray();
}

bool Cv7Mu::LoadLoggerFile(const QString& path, bool keepWhole)
{
    // A recording holds no more than the model's memory and what is saved after it.
    QByteArray data;
    FileIdentity file;
    if (!InputFile::read(path, InputFile::Recording, VolumeLimits::multiUse().dataFile + RecordingTrailer::MaxBytes, &data, nullptr, &file))
        return false;
    pcFiles.insert(path, file);
    return LoadLoggerBytes(data, keepWhole);
}

bool Cv7Mu::LoadLoggerBytes(const QByteArray& data, bool keepWhole)
{
    if (data.size() < int(sizeof(v7MuImage)))
        return false;
    // Read into a local first, so that refused bytes leave the recording already loaded as it was.
    v7MuImage loaded;
    std::memcpy(&loaded, data.constData(), sizeof loaded);
    // Not a recording of this logger, or its words are cut short.
    if (loaded.header != 0xAA || loaded.loggerType != 0x10)
        return false;
    // A count of 100 words needs at least 1024 + 200 = 1224 bytes; the trailer is not required.
    if (data.size() < HeaderSize + 2 * int(loaded.nbRec))
        return false;

    rawData = data;
    image = loaded;
    // A first byte of 0xFF marks a text that was never written; it is turned into an empty one.
    for (char* text : {image.strDeviceDescription, image.strName, image.strSerial}) {
        if (static_cast<quint8>(text[0]) == 0xFF)
            text[0] = 0;
    }
    // Taken before SetReassessment narrows the image, since these are the values that saving
    // restores.
    nbRecWhole = image.nbRec;
    recStartWhole = Rtcc2DateTimeControl(image.recStartRtcc);
    recStopWhole = Rtcc2DateTimeControl(image.recStopRtcc);

    // The trailer is found by the count stored in the file, so this has to come before
    // PatchRecNbError may replace that count.
    QDataStream stream(rawData.mid(HeaderSize + 2 * int(image.nbRec)));
    // A trailer that does not read cleanly tells nothing.
    if (!RecordingTrailer::read(stream, &downloadDateTime, &comment)) {
        downloadDateTime = QDateTime();
        comment = QString("");
    }

    PatchStopTimeError();
    // A count this low on a started logger is doubted and taken again from the words themselves.
    // The condition repeats the guard in PatchRecNbError, whose 0 for a refused call would
    // otherwise wipe the count.
    if (image.nbRec <= 3 && (image.status & (v7MuStatus::Running | v7MuStatus::Stopped))) {
        image.nbRec = PatchRecNbError(3);
        nbRecWhole = image.nbRec;
        flagRecalcAlarms = true;
    }
    if (image.intTemp.max == 0 && image.firmwareWord() <= 0x401)
        flagRecalcAlarms = true;
    // Both prefixes have two characters, so the rest of the serial stays in place: LS123 becomes
    // 1M123.
    if (std::strncmp(image.strSerial, "LS", 2) == 0)
        std::memcpy(image.strSerial, "1M", 2);
    if (image.pdf.graphHeight == 0)
        image.pdf.graphHeight = 312;

    if (image.status2 > 1)
        image.status2 = 0;
    // A window reaches no sample past the recorded words.
    const quint16 start = image.reassessmentStart, end = image.reassessmentEnd;
    const quint32 words = windowWordsPerRecord();
    // The end is the index of the last record included: 200 words at two per record allow at most
    // 99. Testing words for 0 first protects the division, and start >= end also rules out a
    // window of a single record.
    if (start == 0xFFFF || end == 0 || end == 0xFFFF || start >= end || words == 0 || end >= image.nbRec / words) {
        image.status2 = 0;
        image.reassessmentStart = 0;
        image.reassessmentEnd = 0;
    }
    // With keepWhole the window stays marked in the image, but the count and times remain those of
    // the whole recording.
    if (image.status2 != 0 && !keepWhole)
        SetReassessment();
    MeasureBatteryCapacity();
    return true;
}

// Returns the word count and leaves the image alone; the caller stores it. A result of 0 can also
// mean that the call did not apply, because the count is above n or the logger neither runs nor
// has stopped.
quint16 Cv7Mu::PatchRecNbError(int n)
{
    if (image.nbRec > n || !(image.status & (v7MuStatus::Running | v7MuStatus::Stopped)))
        return 0;
    // A file this program saved ends with its trailer right after its words: its
    // count is right, and what follows the words is no recording.
    const int trailerAt = HeaderSize + 2 * int(image.nbRec);
    if (trailerAt <= rawData.size()) {
        QByteArray tail = rawData.mid(trailerAt);
        QBuffer buffer(&tail);
        buffer.open(QIODevice::ReadOnly);
        QDataStream stream(&buffer);
        QDateTime time;
        QString text;
        // The trailer must also use up the file exactly, or recorded words that happen to read as
        // one would end the search.
        if (RecordingTrailer::read(stream, &time, &text) && buffer.atEnd())
            return image.nbRec;
    }
    // Only words inside the file count.
    const qint64 inFile = (qint64(rawData.size()) - HeaderSize) / 2;
    const qint64 limit = qMin<qint64>(inFile, qMax<qint64>(1, image.nbRecMax));
    quint16 count = 0;
    for (qint64 i = 0; i < limit; ++i) {
        // 0xFFFF is taken as the first unwritten word, and nothing after it is counted.
        if (RecordedWords::at(rawData, HeaderSize, i) == 0xFFFF)
            break;
        ++count;
    }
    return count;
}

quint32 Cv7Mu::windowWordsPerRecord() const
{
    const quint32 status = image.status;
    const quint32 base = (status & (v7MuStatus::TempChannel | v7MuStatus::ExtTempChannel)) ? 1
                         : (status & v7MuStatus::HumChannel)                              ? 2
                         : (status & v7MuStatus::OneWordChannel)                          ? 1
                                                                                          : 0;
    // On the high-temperature model and on hardware 6 and above, the fitted sensors decide: an
    // STS40 counts one word and the second channel's sensor adds another, making two. Older
    // ordinary models use the status bits alone, and 0 makes the loader drop the window.
    const quint32 first = (image.sensor & v7MuSensor::Sts40) ? 1 : base;
    if (IsHighTemperature(QString::fromLatin1(ReadImageText(image.strName))))
        return first + ((image.sensorHum() & v7MuSensor::Sts40) ? 1 : 0);
    if (image.hardware >= 6)
        return first + ((image.sensorHum() & v7MuSensor::Sht40) ? 1 : 0);
    return base;
}

// Narrows count and times to the window, both ends included. With start 10, end 19, two words per
// record and 60 seconds, nbRec becomes 20, the start moves 600 seconds and the stop falls 540
// seconds after it. Run it once per load, after the bounds are checked: a second run would shift
// the start again.
void Cv7Mu::SetReassessment()
{
    if (!(image.status2 & 1u))
        return;
    const int start = image.reassessmentStart, end = image.reassessmentEnd;
    image.nbRec = static_cast<quint16>((end - start + 1) * int(windowWordsPerRecord()));
    const qint64 interval = quint32(image.interval);
    const QDateTime newStart = Rtcc2DateTimeControl(image.recStartRtcc).addSecs(start * interval);
    image.recStartRtcc = DateTimeControl2Rtcc(newStart);
    image.recStopRtcc = DateTimeControl2Rtcc(newStart.addSecs((end - start) * interval));
}
