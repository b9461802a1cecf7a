#include "recordingtrailer.h"

#include "inputfile.h"
#include "volumelimits.h"

#include <QIODevice>
#include <QTimeZone>
#include <algorithm>

// The input door bounds a recording and a logger PDF by numbers of its own: every model's
// files must fit in them.
static_assert(std::max({VolumeLimits::multiSensorLcd().dataFile, VolumeLimits::multiUse().dataFile,
                        VolumeLimits::singleSensorLcd().dataFile, VolumeLimits::box().dataFile})
                      + RecordingTrailer::MaxBytes
                  == InputFile::kRecordingBound,
              "a recording of the largest model and its trailer is what the input door takes");
static_assert(VolumeLimits::LoggerPdf == InputFile::kLoggerPdfBound, "a logger PDF as the input door takes it");

namespace {
const char kEmptyCString[5] = {0, 0, 0, 1, 0};

// A damaged time (a time-kind byte outside 0-3, an unknown zone id, a null time) can
// read as invalid yet claim a zone, or even as valid with a zone that is not;
// Qt cannot write either back. Such a time is no download time.
bool usableTime(const QDateTime& t)
{
    return t.isValid() && (t.timeSpec() != Qt::TimeZone || t.timeZone().isValid());
}
}  // namespace

void RecordingTrailer::write(QDataStream& stream, const QDateTime& downloaded, const QString& comment,
                             bool emptyAsCString)
{
    stream.setVersion(Version);
    stream << (usableTime(downloaded) ? downloaded : QDateTime());
    if (comment.isEmpty() && emptyAsCString)
        stream.writeRawData(kEmptyCString, int(sizeof kEmptyCString));
    else
        stream << (comment.isNull() ? QString("") : comment);
}

bool RecordingTrailer::read(QDataStream& stream, QDateTime* downloaded, QString* comment)
{
    stream.setVersion(Version);
    *downloaded = QDateTime();
    *comment = QString("");
    QDateTime time;
    stream >> time;
    if (stream.status() != QDataStream::Ok)
        return false;
    if (usableTime(time))
        *downloaded = time;
    if (stream.device() && stream.device()->peek(int(sizeof kEmptyCString)) ==
                               QByteArray(kEmptyCString, int(sizeof kEmptyCString))) {
        stream.skipRawData(int(sizeof kEmptyCString));
        return true;
    }
    QString text;
    stream >> text;
    if (stream.status() != QDataStream::Ok)
        return false;
    *comment = text;
    return true;
}
