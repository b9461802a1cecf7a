/*
 * Fills, compares and hands on the memory image that the driver's other steps share.
 * PopulateNewLog writes the defaults, the copy and compare methods check an image against a
 * snapshot or a data file, and CopyV7Lcd2Log carries the header's values into a loggerStruct. That
 * copy has to come before FillData, which takes the sample format from the log's name and starts
 * its minimum and maximum from the log's range. The clock and unit conversions hand over to
 * LoggerClock.
 */
#include "cv7lcd.h"

#include "imagetext.h"
#include "loggerclock.h"
#include "loggerfiles.h"
#include "loggertype.h"
#include "volumelimits.h"

#include <cstring>

Cv7Lcd::Cv7Lcd(QObject* parent) : QObject(parent), HostedDriver(parent, 1)
{
    // A driver starts from an image that reads as "none" everywhere.
    std::memset(&image, 0, sizeof image);
    // Zeroed alike, so Compare_image2imageCopy holds until one of the two changes.
    std::memset(&imageCopy, 0, sizeof imageCopy);
}

Cv7Lcd::~Cv7Lcd() = default;

// ---------------------------------------------------------------------------
// Clock records, durations, units

QDateTime Cv7Lcd::Rtcc2DateTimeControl(v7LcdRtccTimeDate rtcc) const
{
    return LoggerClock::toDateTime(rtcc);
}

v7LcdRtccTimeDate Cv7Lcd::DateTimeControl2Rtcc(const QDateTime& t) const
{
    return LoggerClock::toRtcc(t);
}

QDateTime Cv7Lcd::Sec2TimeControl(int seconds) const
{
    return LoggerClock::secondsToDuration(seconds);
}

int Cv7Lcd::DateTimeControl2Sec(const QDateTime& t) const
{
    return LoggerClock::durationToSeconds(t);
}

QDateTime Cv7Lcd::Minute2TimeControl(int minutes) const
{
    return LoggerClock::minutesToTime(minutes);
}

int Cv7Lcd::DateTimeControl2Minute(const QDateTime& t) const
{
    return LoggerClock::timeToMinutes(t);
}

int Cv7Lcd::TimeControl2Sec(const QTime& t) const
{
    return LoggerClock::timeToSeconds(t);
}

double Cv7Lcd::C2F(double celsius) const
{
    // The target is the display unit, Celsius or Fahrenheit, as the setting stands at the time of
    // the call.
    return LoggerClock::celsiusToDisplay(celsius, displayCelsius());
}

double Cv7Lcd::F2C(double display) const
{
    return LoggerClock::displayToCelsius(display, displayCelsius());
}

quint8 Cv7Lcd::Hex2Dec(quint8 bcd)
{
    return LoggerClock::bcdToDecimal(bcd);
}

quint8 Cv7Lcd::Dec2Hex(quint8 value)
{
    return LoggerClock::decimalToBcd(value);
}

// ---------------------------------------------------------------------------
// Memory image

bool Cv7Lcd::IsExtendedRange(const QString& name)
{
    // Decides how FillData reads a word that is no raw count: 0x3F9C is 162.84 as a plain 16-bit
    // sample, but -1.00 as a 14-bit one with its sign in bit 13.
    return name.endsWith(QLatin1String("LcdC")) || name.endsWith(QLatin1String("SolvanC"));
}

// Bytes not assigned here, such as strName1, keep what the image held before.
void Cv7Lcd::PopulateNewLog()
{
    static const quint8 start[8] = {0xAA, 0x11, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00};
    std::memcpy(&image, start, sizeof start);
    quint32 status = 0x21002006u;
    if (!displayCelsius())
        status |= v7LcdStatus::Fahrenheit;
    image.status = status;
    image.interval = 60u;
    image.startDelay = 0u;
    image.stopDelay = 0u;
    image.startRtcc = v7LcdRtccTimeDate::fromWord(0);
    image.stopRtcc = v7LcdRtccTimeDate::fromWord(0);
    image.activationEnergy = static_cast<float>(activationEnergy());
    image.nbRec = quint16(0);
    // Bounds the duration CalculateDurationMax shows: at 60 s and one word per record, 1,212,960
    // s, or 14 days and 56 minutes.
    image.nbRecMax = quint16(20216);
    image.sensor = quint16(1);

    channelStruct& c = image.intTemp;
    c.last = c.min = c.avg = c.max = c.mkt = qint16(0);
    // The range is in whole degrees C, the thresholds below in hundredths: 3200 is 32.00.
    c.rangeLow = qint16(-40);
    c.rangeHigh = qint16(80);
    const qint16 thresholds[4] = {3200, 3000, 2000, 1800};
    for (int i = 0; i < 4; ++i) {
        c.threshold[i] = thresholds[i];
        c.delayConsecutive[i] = quint16(1);
        c.delayCumulative[i] = quint16(1);
        c.counter[i] = quint16(0);
    }
    c.alarm = quint16(0x0080);
    for (int i = 0; i < 5; ++i)
        c.calibCoef[i] = 0.0f;

    WriteImageText(image.strName, "Solvan");
    // Ends in six zeros, which LoadTemplate takes as no serial to keep, so a template loaded over
    // this image brings its own.
    WriteImageText(image.strSerial, "00000000");
    // In the interface language where the logger can hold it.
    const char* const newFile = QT_TR_NOOP("New file...");
    WriteImageText(image.strDeviceDescription, StorableText(tr(newFile), newFile));
    std::memset(image.strPassword, 0, sizeof image.strPassword);
    image.vBatt = quint16(290);
    image.nbReset = 0;
}

// Changes the image too: its first two identifying bytes are set to the values UpgradeFirmware
// checks for.
void Cv7Lcd::CopyV7Lcd2Log(loggerStruct* log)
{
    log->strPath = loggerFilePath;
    image.header = 0xAA;
    image.loggerType = 0x11;
    log->header = 0xAA;
    log->loggerType = LoggerTypeV7Lcd;
    // Written as Latin-1 by the configuration tab: read alike.
    const LoggerTexts texts = TextsOf(image);
    log->strName = texts.name;
    log->strSerial = texts.serial;
    log->strDescription = texts.description;
    // Unsigned, because a plain char holding 0xFF may compare as -1. A first byte of 0 or 0xFF
    // means no password, and nothing is decoded.
    const quint8 first = static_cast<quint8>(image.strPassword[0]);
    log->strPassword =
        (first == 0 || first == 0xFF) ? QString() : LoggerCodes::DecodePassword(ReadImageText(image.strPassword));
    log->rangeLow = log->channel[0].rangeLow = image.intTemp.rangeLow;
    log->rangeHigh = log->channel[0].rangeHigh = image.intTemp.rangeHigh;
    log->nbRec = image.nbRec;
    log->nbWordPerRec = 1;
    log->status = image.status;
    log->firmware = image.firmwareWord();
    log->bookmarkCount = image.bookmarkCount;
    for (int i = 0; i < 8; ++i)
        log->bookmarks[i] = image.bookmarks[i];
    log->channel[0].alarm = image.intTemp.alarm;
    for (int i = 0; i < 4; ++i) {
        log->channel[0].threshold[i] = image.intTemp.threshold[i] / 100.0;
        log->channel[0].counter[i] = image.intTemp.counter[i];
    }
    log->flagConnected = true;
    log->flagClose = false;
    log->interval = image.interval;
    log->flagTemp = true;
    log->flagHum = false;
    log->m_calRepAdjust = log->m_calRepFirstCal = false;
    // -1 stands for no sample; FillData sets the temperature indexes once it finds an extreme.
    log->indexMaxTemp = log->indexMinTemp = -1;
    log->indexMaxTemp2 = log->indexMinTemp2 = -1;
    log->indexMaxHum = log->indexMinHum = -1;
    log->flagRecoverMode = false;
}

void Cv7Lcd::EraseCalibrationSettings()
{
    // The mask clears bits 6, 12, 13 and 15 and leaves the other alarm bits; LoadTemplate drops a
    // template's calibration with the same mask.
    image.intTemp.alarm = quint16(image.intTemp.alarm & 0x4FBF);
    for (auto& c : image.intTemp.calibCoef)
        c = 0.0f;
}

void Cv7Lcd::Copy_image2imageCopy()
{
    // Copied first, so the snapshot keeps the start hour that is then cleared in the image.
    imageCopy = image;
    image.startRtcc.hour = 0;
}

bool Cv7Lcd::Compare_image2imageCopy() const
{
    // Only the first 70 bytes count; a difference from byte 70 on goes unnoticed.
    return std::memcmp(&image, &imageCopy, 70) == 0;
}

// Works on a copy of the file's header, made equal to the image wherever a difference does not
// matter, then compares bytes. An unreadable file counts as different.
bool Cv7Lcd::CompareFiles(const QString& path, const QString& serial)
{
    QByteArray data;
    if (!LoggerFiles::read(path, VolumeLimits::singleSensorLcd().dataFile, &data))
        return false;
    QByteArray scratch = data.left(ImageSize);
    // A short file is filled up with zeros, 12 of them for 500 bytes, so that the copy into a
    // whole image below stays within the buffer.
    scratch.append(QByteArray(ImageSize - scratch.size(), '\0'));
    const char* own = reinterpret_cast<const char*>(&image);
    // Fields a configuration does not set: the logger's own values count as equal.
    static const int kept[][2] = {{2, 3},     {25, 25},   {33, 33},   {49, 49},   {57, 57},  {70, 73},
                                  {78, 85},   {150, 159}, {286, 289}, {472, 473}, {510, 510}};
    // Both ends of a range belong to it: {2, 3} takes two bytes, {25, 25} one.
    for (const auto& range : kept) {
        for (int i = range[0]; i <= range[1]; ++i)
            scratch[i] = own[i];
    }
    v7LcdImage other;
    std::memcpy(&other, scratch.constData(), sizeof other);
    const quint32 statusBits = (1u << 5) | (1u << 6) | (1u << 20);
    // Status bits 5, 6 and 20 are taken from the image, so they cannot make the two differ.
    other.status = (quint32(other.status) & ~statusBits) | (quint32(image.status) & statusBits);
    // The caller's serial replaces the file's, so it is the image's serial that is tested against
    // it.
    WriteImageText(other.strSerial, serial.toLatin1());
    // The last of the 512 bytes is left out.
    return std::memcmp(&other, &image, 511) == 0;
}

QString Cv7Lcd::Serial() const
{
    return TextsOf(image).serial;
}

LoggerTexts Cv7Lcd::TextsOf(const v7LcdImage& image)
{
    return {LoggerText(image.strName), LoggerText(image.strSerial), LoggerText(image.strDeviceDescription),
            LoggerText(image.strName1)};
}

QDateTime Cv7Lcd::CreateStartTimeFromVirginLogger(loggerStruct* log)
{
    const QDateTime end = LoggerClock::virginStart(log, &image.recStartRtcc, &startRefSeconds);
    // Read after virginStart, which gets the log by pointer, so a start time set there is the one
    // kept.
    loggerClock = log->startDateTime;
    return end;
}
