#pragma once
// What follows the recorded words of a recording file on the computer: the download
// time and the user's comment, written by QDataStream in a fixed stream version so
// that files stay readable by every later build.
#include <QDataStream>
#include <QDateTime>
#include <QString>

class RecordingTrailer
{
public:
    static constexpr QDataStream::Version Version = QDataStream::Qt_5_15;

    // With emptyAsCString an empty comment is written as the C string "" (length 1,
    // one zero byte), as the multi-use files keep it.
    static void write(QDataStream& stream, const QDateTime& downloaded, const QString& comment, bool emptyAsCString);
    // A trailer that does not read cleanly gives an invalid time and an empty
    // comment; false then. A time that is not valid reads as no download time.
    static bool read(QDataStream& stream, QDateTime* downloaded, QString* comment);
};
