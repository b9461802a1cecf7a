/*
 * Keeps the memory image of the multi-sensor LCD logger and turns it into the record the rest of
 * the program works with. PopulateNewLog builds a default image from nothing, while CopyV7Lcd2Log
 * reads the current image into a loggerStruct, alarms included. Two further images serve as
 * snapshots: one to compare against, one to restore from. The clock and unit conversions hold no
 * state of their own and pass straight to LoggerClock.
 */
#include "cv7lcdmu.h"

#include "clock.h"
#include "loggerclock.h"
#include "loggercommands.h"
#include "imagetext.h"
#include "recordedwords.h"

#include <cstring>

Cv7LcdMu::Cv7LcdMu(QObject* parent) : QObject(parent), HostedDriver(parent, 0)
{
    // Until a file is loaded the methods read these zeros: a firmware word of 0, for instance,
    // makes HeaderSize return 512.
    std::memset(&image, 0, sizeof image);
    std::memset(&imageCopy, 0, sizeof imageCopy);
    std::memset(&imageBackup, 0, sizeof imageBackup);
    // Points into this object's own image. Restore_image and the other assignments copy contents
    // into the same place, so the pointer stays valid.
    pdf2 = &image.pdf2;
}

Cv7LcdMu::~Cv7LcdMu()
{
    clearTrips();
}

void Cv7LcdMu::clearTrips()
{
    qDeleteAll(tripList);
    tripList.clear();
    // The index would otherwise refer to a trip that has just been deleted.
    shownTrip = -1;
}

quint16 Cv7LcdMu::wordAt(int headerSize, qint64 index) const
{
    return RecordedWords::at(rawData, headerSize, index);
}

QDateTime Cv7LcdMu::zoneNow() const
{
    return LoggerCommands::zoneNow(timeZoneId());
}

// ---------------------------------------------------------------------------
// Clock records, durations, units

QDateTime Cv7LcdMu::Rtcc2DateTimeControl(v7LcdMuRtccTimeDate rtcc) const
{
    return LoggerClock::toDateTime(rtcc);
}

v7LcdMuRtccTimeDate Cv7LcdMu::DateTimeControl2Rtcc(const QDateTime& t) const
{
    return LoggerClock::toRtcc(t);
}

QDateTime Cv7LcdMu::Sec2TimeControl(int seconds) const
{
    return LoggerClock::secondsToDuration(seconds);
}

int Cv7LcdMu::DateTimeControl2Sec(const QDateTime& t) const
{
    return LoggerClock::durationToSeconds(t);
}

QDateTime Cv7LcdMu::Minute2TimeControl(int minutes) const
{
    return LoggerClock::minutesToTime(minutes);
}

int Cv7LcdMu::DateTimeControl2Minute(const QDateTime& t) const
{
    return LoggerClock::timeToMinutes(t);
}

int Cv7LcdMu::TimeControl2Sec(const QTime& t) const
{
    return LoggerClock::timeToSeconds(t);
}

// The unit is looked up at each call, so a value converted here must go back through F2C under the
// same display setting.
double Cv7LcdMu::C2F(double celsius) const
{
    return LoggerClock::celsiusToDisplay(celsius, displayCelsius());
}

double Cv7LcdMu::F2C(double display) const
{
    return LoggerClock::displayToCelsius(display, displayCelsius());
}

quint8 Cv7LcdMu::Hex2Dec(quint8 bcd)
{
    return LoggerClock::bcdToDecimal(bcd);
}

quint8 Cv7LcdMu::Dec2Hex(quint8 value)
{
    return LoggerClock::decimalToBcd(value);
}

// ---------------------------------------------------------------------------
// Memory image

quint32 Cv7LcdMu::WordsPerRecord(quint32 status)
{
    quint32 words = 0;
    // Temperature is tested first, so a status with both temperature and humidity bits counts one
    // word, not two. Humidity alone gives 2, humidity with light 3, light alone 1, and no channel
    // bit 0.
    if (status & (v7LcdMuStatus::TempChannel | v7LcdMuStatus::ExtTempChannel))
        words = 1;
    else if (status & v7LcdMuStatus::HumChannel)
        words = 2;
    if (status & v7LcdMuStatus::LightChannel)
        ++words;
    return words;
}

int Cv7LcdMu::HeaderSize() const
{
    // The word is hardware x 256 + firmware, so 276 stands for hardware 1, firmware 20.
    return image.firmwareWord() >= 276 ? 1024 : 512;
}

void Cv7LcdMu::PopulateNewLog(const QString& model)
{
    std::memset(&image, 0, sizeof image);
    // The last two bytes fall on tripMax, where 0xFFFF means unlimited trips.
    const quint8 head[8] = {0xAA, 0x12, 0x01, 0x01, 0x00, 0x00, 0xFF, 0xFF};
    std::memcpy(&image, head, sizeof head);
    quint32 status = 0x21002006;
    if (!displayCelsius())
        status |= v7LcdMuStatus::Fahrenheit;
    if (model.endsWith(QLatin1Char('H'))) {
        // The temperature bit has to go when the humidity bit is set, or WordsPerRecord would
        // count one word a record instead of two.
        status &= ~v7LcdMuStatus::TempChannel;
        status |= v7LcdMuStatus::HumChannel;
    }
    image.status = status;
    image.interval = 60;
    image.activationEnergy = static_cast<float>(activationEnergy());
    image.nbRec = 0;
    image.nbRecMax = 44543;
    image.sensor = static_cast<quint16>((image.sensor & ~0x44u) | 0x04u);
    image.sensorHum = static_cast<quint16>((image.sensorHum & ~0x44u) | 0x04u);

    // Ranges are in whole units and thresholds in hundredths: 3200 is 32.00 degrees.
    // CopyAlarmV7Lcd2Log divides only the thresholds.
    auto channel = [](channelStruct& c, qint16 low, qint16 high, const qint16 (&thresholds)[4]) {
        c.rangeLow = low;
        c.rangeHigh = high;
        for (int i = 0; i < 4; ++i) {
            c.threshold[i] = thresholds[i];
            c.delayConsecutive[i] = 1;
            c.delayCumulative[i] = 1;
            c.counter[i] = 0;
        }
        c.alarm = 0x0080;
    };
    channel(image.intTemp, -40, 80, {3200, 3000, 2000, 1800});
    image.intTemp.flag = 0x23FF;
    // Filled for models without humidity as well; the status bit decides whether
    // CopyAlarmV7Lcd2Log reads its alarms.
    channel(image.intHum, 0, 100, {9000, 8000, 2000, 1000});

    WriteImageText(image.strName, model.toLatin1());
    WriteImageText(image.strSerial, "00000000");
    // In the interface language where the logger can hold it.
    const char* const newFile = QT_TR_NOOP("New file...");
    WriteImageText(image.strDeviceDescription, StorableText(tr(newFile), newFile));
    image.vBatt = 290;
}

void Cv7LcdMu::Copy_image2imageCopy()
{
    imageCopy = image;
}

// Compares bytes 0 to 511 with the snapshot taken by Copy_image2imageCopy, which must have run
// before. The high byte of the sensor word, byte 69, still counts.
bool Cv7LcdMu::Compare_image2imageCopy() const
{
    const auto* a = reinterpret_cast<const quint8*>(&image);
    const auto* b = reinterpret_cast<const quint8*>(&imageCopy);
    for (int i = 0; i < 512; ++i) {
        // The logger rewrites the low byte of its sensor word.
        if (i != 68 && a[i] != b[i])
            return false;
    }
    return true;
}

// There is a single backup, so call this while the image still holds the whole recording: a second
// call after a trip has replaced it would lose the whole. Restoring with nothing saved brings back
// the constructor's zeros.
void Cv7LcdMu::Save_image()
{
    imageBackup = image;
}

void Cv7LcdMu::Restore_image()
{
    image = imageBackup;
}

// ---------------------------------------------------------------------------
// Recording record

LoggerTexts Cv7LcdMu::TextsOf(const v7LcdMuImage& image)
{
    // Written as Latin-1 by the configuration, ManageDescriptionName and PrepareLogger:
    // read alike, or an accented letter is lost on the way back.
    return {LoggerText(image.strName), LoggerText(image.strSerial), LoggerText(image.strDeviceDescription),
            LoggerText(image.strName1)};
}

void Cv7LcdMu::CopyV7Lcd2Log(loggerStruct* log)
{
    log->strPath = loggerFilePath;
    // The two identifying bytes are set in the image as well as in the record, so this call can
    // alter the image.
    image.header = 0xAA;
    image.loggerType = 0x12;
    log->header = 0xAA;
    log->loggerType = 18;
    const LoggerTexts texts = TextsOf(image);
    log->strName = texts.name;
    log->strSerial = texts.serial;
    log->strDescription = texts.description;
    // An empty or erased field means no password and must not reach the decoder. The cast matters
    // where char is signed: 0xFF would read as -1 and never match.
    const quint8 first = static_cast<quint8>(image.strPassword[0]);
    log->strPassword = (first == 0 || first == 0xFF) ? QString() : LoggerCodes::DecodePassword(ReadImageText(image.strPassword));
    log->rangeLow = log->channel[0].rangeLow = image.intTemp.rangeLow;
    log->rangeHigh = log->channel[0].rangeHigh = image.intTemp.rangeHigh;
    log->rangeLowHum = log->channel[2].rangeLow = image.intHum.rangeLow;
    log->rangeHighHum = log->channel[2].rangeHigh = image.intHum.rangeHigh;
    log->nbRec = image.nbRec;
    log->nbWordPerRec = WordsPerRecord(image.status);
    log->status = image.status;
    log->firmware = image.firmwareWord();
    log->bookmarkCount = image.bookmarkCount;
    // All eight slots are copied, used or not; bookmarkCount tells how many are valid.
    for (int i = 0; i < 8; ++i)
        log->bookmarks[i] = image.bookmarks[i];
    CopyAlarmV7Lcd2Log(log);
    log->flagConnected = true;
    log->flagClose = false;
    log->interval = image.interval;
    log->flagTemp = true;
    // Also true for a light channel without humidity, so this flag alone does not prove that
    // humidity was recorded.
    log->flagHum = (image.status & (v7LcdMuStatus::HumChannel | v7LcdMuStatus::LightChannel)) != 0;
    log->m_calRepAdjust = log->m_calRepFirstCal = false;
    // -1 marks an extreme as not found yet, since 0 is a valid sample index.
    log->indexMaxTemp = log->indexMinTemp = -1;
    log->indexMaxTemp2 = log->indexMinTemp2 = -1;
    log->indexMaxHum = log->indexMinHum = -1;
    log->indexMaxLight = log->indexMinLight = -1;
    log->flagRecoverMode = false;
}

// Channel 0 takes temperature and channel 2 humidity; channel 1 is left alone. Where the status
// lacks the humidity or light bit, the record keeps the alarm values it had, which matters when a
// loggerStruct is reused.
void Cv7LcdMu::CopyAlarmV7Lcd2Log(loggerStruct* log)
{
    auto copy = [](loggerChannelStruct& to, const channelStruct& from) {
        to.alarm = from.alarm;
        for (int i = 0; i < 4; ++i) {
            to.threshold[i] = from.threshold[i] / 100.0;
            to.counter[i] = from.counter[i];
        }
    };
    copy(log->channel[0], image.intTemp);
    if (image.status & v7LcdMuStatus::HumChannel)
        copy(log->channel[2], image.intHum);
    if (image.status & v7LcdMuStatus::LightChannel) {
        log->lightChannel.alarm = image.light.alarm;
        log->lightChannel.rangeLow = image.light.rangeLow;
        log->lightChannel.rangeHigh = image.light.rangeHigh;
        for (int i = 0; i < 4; ++i) {
            // Light thresholds are copied as they stand, without the division by 100 used for the
            // other channels.
            log->lightChannel.threshold[i] = image.light.threshold[i];
            log->lightChannel.counter[i] = image.light.counter[i];
        }
    }
}

// Replaces whatever follows the first bar and keeps what precedes it: "Truck|old" with the text
// "new" becomes "Truck|new". The description has priority over the text: one of 30 characters
// leaves room for the bar and a single character.
void Cv7LcdMu::ManageDescriptionName(loggerStruct* log, const QString& text)
{
    QString d = log->strDescription;
    const int bar = d.indexOf(QLatin1Char('|'));
    if (bar >= 0)
        d.truncate(bar);
    d += QLatin1Char('|') + text;
    // The image field holds 32 characters: keep the record and the image alike.
    d.truncate(int(sizeof image.strDeviceDescription) - 1);
    log->strDescription = d;
    WriteImageText(image.strDeviceDescription, d.toLatin1());
}
