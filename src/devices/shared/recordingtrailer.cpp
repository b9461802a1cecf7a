#include "recordingtrailer.h"

#include <QIODevice>

namespace {
const char kEmptyCString[5] = {0, 0, 0, 1, 0};
}

void RecordingTrailer::write(QDataStream& stream, const QDateTime& downloaded, const QString& comment,
                             bool emptyAsCString)
{
    stream.setVersion(Version);
    // Qt cannot write a time whose zone is not valid; it is no download time.
    stream << (downloaded.isValid() ? downloaded : QDateTime());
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
    // A damaged time (a spec byte outside 0-3, an unknown zone id) reads as invalid
    // but still claims a zone; it counts as no download time.
    if (time.isValid())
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
