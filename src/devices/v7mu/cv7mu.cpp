/*
 * Holds the memory image of a logger of type 0x10 and translates it for the rest of the program.
 * PopulateNewLog builds an image with defaults for a model name, and CopyV7Mu2Log spreads an image
 * over the general loggerStruct, deriving the words per record from status, sensor and hardware. A
 * second image, imageCopy, serves as the snapshot against which changes are detected. The
 * conversions of clock, duration and unit hand their work to LoggerClock.
 */
#include "cv7mu.h"

#include "imagetext.h"
#include "loggerclock.h"
#include "loggertype.h"

#include <cstring>

Cv7Mu::Cv7Mu(QObject* parent) : QObject(parent), HostedDriver(parent, 3)
{
    // A driver starts from an image that reads as "none" everywhere.
    std::memset(&image, 0, sizeof image);
    // With both images zeroed, a comparison made before any snapshot finds them equal.
    std::memset(&imageCopy, 0, sizeof imageCopy);
}

// ---------------------------------------------------------------------------
// Clock records, durations, units

QDateTime Cv7Mu::Rtcc2DateTimeControl(v7MuRtccTimeDate rtcc) const
{
    return LoggerClock::toDateTime(rtcc);
}

v7MuRtccTimeDate Cv7Mu::DateTimeControl2Rtcc(const QDateTime& t) const
{
    return LoggerClock::toRtcc(t);
}

QDateTime Cv7Mu::Sec2TimeControl(int seconds) const
{
    return LoggerClock::secondsToDuration(seconds);
}

int Cv7Mu::DateTimeControl2Sec(const QDateTime& t) const
{
    return LoggerClock::durationToSeconds(t);
}

QDateTime Cv7Mu::Minute2TimeControl(int minutes) const
{
    return LoggerClock::minutesToTime(minutes);
}

int Cv7Mu::DateTimeControl2Minute(const QDateTime& t) const
{
    return LoggerClock::timeToMinutes(t);
}

int Cv7Mu::TimeControl2Sec(const QTime& t) const
{
    return LoggerClock::timeToSeconds(t);
}

double Cv7Mu::C2F(double celsius) const
{
    // The display setting is passed along, so the result follows the chosen unit; F2C takes the
    // same setting for the way back.
    return LoggerClock::celsiusToDisplay(celsius, displayCelsius());
}

double Cv7Mu::F2C(double display) const
{
    return LoggerClock::displayToCelsius(display, displayCelsius());
}

quint8 Cv7Mu::Hex2Dec(quint8 bcd)
{
    // Each half of the byte is one decimal digit: 0x59 stands for 59, and Dec2Hex turns 59 into
    // 0x59 again.
    return LoggerClock::bcdToDecimal(bcd);
}

quint8 Cv7Mu::Dec2Hex(quint8 value)
{
    return LoggerClock::decimalToBcd(value);
}

// ---------------------------------------------------------------------------
// Memory image

bool Cv7Mu::IsHighTemperature(const QString& name)
{
    // Decided by the ending alone and case-sensitive. CopyV7Mu2Log relies on it to count the words
    // per record.
    return name.endsWith(QLatin1String("HT")) || name.endsWith(QLatin1String("HR Peak T"));
}

void Cv7Mu::PopulateNewLog(const QString& model)
{
    std::memset(&image, 0, sizeof image);
    const bool v5 = model.contains(QLatin1String("V5"));
    QString name = model;
    // V5 selects the hardware number and the memory size but is not part of the stored name, so it
    // is removed once noted.
    name.remove(QLatin1String("V5"));

    image.header = 0xAA;
    image.loggerType = 0x10;
    image.hardware = v5 ? 5 : 1;
    image.firmware = 1;
    image.firmwareLetter = 'A';
    image.tripNb = 0;
    image.tripMax = model.contains(QLatin1String("Mu")) ? 0xFFFF : 1;
    quint32 status = 0x21000006u;
    if (!displayCelsius())
        status |= v7MuStatus::Fahrenheit;
    // A name ending in H trades the temperature bit for the humidity bit, which CopyV7Mu2Log
    // counts as 2 words per record.
    if (name.endsWith(QLatin1Char('H')))
        status = (status & ~v7MuStatus::TempChannel) | v7MuStatus::HumChannel;
    image.status = status;
    image.interval = 60;
    image.activationEnergy = static_cast<float>(activationEnergy());
    image.nbRec = 0;
    image.nbRecMax = v5 ? 45568 : 12792;

    // Ranges are whole units and thresholds are hundredths: 3200 means 32.00. The array parameter
    // accepts exactly four thresholds, matching the loop.
    auto channel = [](channelStruct& c, qint16 low, qint16 high, const qint16 (&thresholds)[4]) {
        c.rangeLow = low;
        c.rangeHigh = high;
        for (int i = 0; i < 4; ++i) {
            c.threshold[i] = thresholds[i];
            c.delayConsecutive[i] = 1;
            c.delayCumulative[i] = 1;
        }
        c.alarm = 0x0080;
    };
    channel(image.intTemp, -40, 80, {3200, 3000, 2000, 1800});
    channel(image.intHum, 0, 100, {9000, 8000, 2000, 1000});
    image.sensor = v7MuSensor::Ntc;

    WriteImageText(image.strName, name.toLatin1());
    WriteImageText(image.strSerial, "00000000");
    // In the interface language where the logger can hold it.
    const char* const newFile = QT_TR_NOOP("New file...");
    // StorableText gets the translation and the untranslated source, so it has a text to fall back
    // on.
    WriteImageText(image.strDeviceDescription, StorableText(tr(newFile), newFile));
    image.vBatt = 290;
}

void Cv7Mu::CopyV7Mu2Log(loggerStruct* log)
{
    log->strPath = loggerFilePath;
    image.header = 0xAA;
    image.loggerType = 0x10;
    log->header = 0xAA;
    log->loggerType = LoggerTypeV7Mu;
    const LoggerTexts texts = TextsOf(image);
    log->strName = texts.name;
    log->strSerial = texts.serial;
    log->strDescription = texts.description;
    // A first byte of 0 or 0xFF means that no password is set; such a field is not decoded and
    // gives an empty string.
    const quint8 first = static_cast<quint8>(image.strPassword[0]);
    log->strPassword = (first == 0 || first == 0xFF) ? QString() : LoggerCodes::DecodePassword(ReadImageText(image.strPassword));
    log->status = image.status;
    // Each range goes into the flat field and the channel entry alike, so the two agree. Index 0
    // is temperature and index 2 humidity.
    log->rangeLow = log->channel[0].rangeLow = image.intTemp.rangeLow;
    log->rangeHigh = log->channel[0].rangeHigh = image.intTemp.rangeHigh;
    log->rangeLowHum = log->channel[2].rangeLow = image.intHum.rangeLow;
    log->rangeHighHum = log->channel[2].rangeHigh = image.intHum.rangeHigh;
    log->nbRec = image.nbRec;
    log->bookmarkCount = image.bookmarkCount;
    for (int i = 0; i < 8; ++i)
        log->bookmarks[i] = image.bookmarks[i];

    const quint32 status = image.status;
    const bool ht = IsHighTemperature(log->strName);
    // A high-temperature model can carry a second sensor, recognised by the Sts40 bit in
    // sensorHum().
    const bool ambient = ht && (image.sensorHum() & v7MuSensor::Sts40);
    // The order decides when several bits are set: temperature wins with 1 word, then humidity
    // with 2. No channel bit gives 0, which is caught further down.
    quint32 words = (status & v7MuStatus::TempChannel)      ? 1
                    : (status & v7MuStatus::HumChannel)     ? 2
                    : (status & v7MuStatus::OneWordChannel) ? 1
                                                            : 0;
    if (ht) {
        // The main sensor's words plus one for the ambient sensor: Sts40 in both places gives 1 +
        // 1 = 2.
        words = ((image.sensor & v7MuSensor::Sts40) ? 1 : words) + (ambient ? 1 : 0);
    } else if (image.hardware >= 6 && (image.sensor & (v7MuSensor::Sts40 | v7MuSensor::Sht40))) {
        // From hardware 6 on, the sensor bits overrule the channel bits of the status.
        words = (image.sensorHum() & v7MuSensor::Sht40) ? 2 : 1;
    }
    // Never 0, so the count can be used as a divisor.
    log->nbWordPerRec = words ? words : 1;

    auto alarms = [](loggerChannelStruct& to, const channelStruct& from) {
        to.alarm = from.alarm;
        for (int i = 0; i < 4; ++i) {
            // Hundredths become units here: 3200 is shown as 32.0.
            to.threshold[i] = from.threshold[i] / 100.0;
            // The unsigned counter is read as signed, so 0xFFFF arrives as -1.
            to.counter[i] = static_cast<qint16>(quint16(from.counter[i]));
        }
    };
    alarms(log->channel[0], image.intTemp);
    log->firmware = image.firmwareWord();
    // The ambient sensor of a high-temperature model uses the humidity entry. Without either, the
    // alarm values already in channel 2 of the log are left alone.
    if ((status & v7MuStatus::HumChannel) || ambient)
        alarms(log->channel[2], image.intHum);
    log->flagConnected = true;
    log->interval = image.interval;
    log->flagTemp = true;
    log->flagHum = (status & v7MuStatus::HumChannel) || ambient;
    log->m_calRepAdjust = false;
    log->m_calRepFirstCal = false;
    // No record has index -1, so these read as not yet found.
    log->indexMaxTemp = log->indexMinTemp = -1;
    log->indexMaxHum = log->indexMinHum = -1;
    log->flagRecoverMode = false;
}

void Cv7Mu::Copy_image2imageCopy()
{
    // The snapshot comes first and keeps the hour; only image loses it. An hour other than 0
    // therefore makes Compare_image2imageCopy report a difference until it is set again.
    imageCopy = image;
    image.startRtcc.hour = 0;
}

bool Cv7Mu::Compare_image2imageCopy() const
{
    // Compares every byte, reserved ones included, so a change in any field counts.
    return std::memcmp(&image, &imageCopy, sizeof image) == 0;
}

QString Cv7Mu::Serial() const
{
    return TextsOf(image).serial;
}

// Works on the image passed in, which hides the member of the same name, so it can read the texts
// of another image too.
LoggerTexts Cv7Mu::TextsOf(const v7MuImage& image)
{
    // The user stamp is the one text PrepareLogger writes as UTF-8.
    return {LoggerText(image.strName), LoggerText(image.strSerial), LoggerText(image.strDeviceDescription),
            QString::fromUtf8(ReadImageText(image.strName1))};
}

quint16 Cv7Mu::TempAlarm() const
{
    return image.intTemp.alarm;
}
