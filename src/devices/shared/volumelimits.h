#pragma once
#include <QtGlobal>

// The largest file of each kind a model's memory can hold on its volume. A larger
// file is no logger's: it is refused unread, so that nothing on a volume can make the
// program take more memory than a logger has.
struct VolumeLimits
{
    qint64 dataFile;
    qint64 loggerPdf;
    qint64 commandFile;

    // The logger PDF with an embedded font, with room to spare; the command file is
    // one line. The same for every model.
    static constexpr qint64 LoggerPdf = 4 * 1024 * 1024;
    static constexpr qint64 CommandFile = 64 * 1024;

    // Header and 65,536 words (the word count is 16 bits wide).
    static constexpr VolumeLimits multiSensorLcd() { return {1024 + 2 * 65536, LoggerPdf, CommandFile}; }
    static constexpr VolumeLimits multiUse() { return {1024 + 2 * 65536, LoggerPdf, CommandFile}; }
    static constexpr VolumeLimits singleSensorLcd() { return {1024 + 2 * 65536, LoggerPdf, CommandFile}; }
    // Header and 65,536 records of two words.
    static constexpr VolumeLimits box() { return {1024 + 4 * 65536, LoggerPdf, CommandFile}; }
};
