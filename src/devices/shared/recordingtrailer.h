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

    // The most a recording file holds after its recorded words: the download time, a
    // comment of one line and the graph's annotations, each one line (a line edit
    // takes 32,767 characters) with its place. A larger file is no recording.
    static constexpr qint64 LineBytes = 4 + 2 * 32767;
    static constexpr qint64 MaxAnnotations = 31;
    static constexpr qint64 MaxBytes = 256 + LineBytes + 4 + MaxAnnotations * (LineBytes + 2 * 8);

    // With emptyAsCString an empty comment is written as the C string "" (length 1,
    // one zero byte), as the multi-use files keep it.
    static void write(QDataStream& stream, const QDateTime& downloaded, const QString& comment, bool emptyAsCString);
    // A trailer that does not read cleanly gives an invalid time and an empty
    // comment; false then. A time that is not valid reads as no download time.
    static bool read(QDataStream& stream, QDateTime* downloaded, QString* comment);
};
