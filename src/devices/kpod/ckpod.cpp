/*
 * Keeps the logger's settings and state in one memory image and moves them between that image, the
 * shared log record and the host program. The clock, duration and unit conversions only forward to
 * LoggerClock, adding the display unit for temperatures. One routine writes defaults for a new
 * configuration into the image, and another publishes the image to the log record, so the image
 * has to be filled before it is published. The calibration check reads the same image and asks the
 * host for coefficients when they are absent or out of date.
 */
#include "ckpod.h"

#include "clock.h"
#include "imagetext.h"
#include "loggerclock.h"
#include "loggertype.h"

#include <cstring>

CkPod::CkPod(QObject* parent) : QObject(parent), HostedDriver(parent, 3)
{
    // A driver starts from an image that reads as "none" everywhere.
    std::memset(&image, 0, sizeof image);
    std::memset(&imageCopy, 0, sizeof imageCopy);
}

// ---------------------------------------------------------------------------
// Clock records, durations, units

QDateTime CkPod::Rtcc2DateTimeControl(kPodRtccTimeDate rtcc) const
{
    return LoggerClock::toDateTime(rtcc);
}

kPodRtccTimeDate CkPod::DateTimeControl2Rtcc(const QDateTime& t) const
{
    return LoggerClock::toRtcc(t);
}

QDateTime CkPod::Sec2TimeControl(int seconds) const
{
    return LoggerClock::secondsToDuration(seconds);
}

int CkPod::DateTimeControl2Sec(const QDateTime& t) const
{
    return LoggerClock::durationToSeconds(t);
}

QDateTime CkPod::Minute2TimeControl(int minutes) const
{
    return LoggerClock::minutesToTime(minutes);
}

int CkPod::DateTimeControl2Minute(const QDateTime& t) const
{
    return LoggerClock::timeToMinutes(t);
}

int CkPod::TimeControl2Sec(const QTime& t) const
{
    return LoggerClock::timeToSeconds(t);
}

double CkPod::C2F(double celsius) const
{
    return LoggerClock::celsiusToDisplay(celsius, displayCelsius());
}

double CkPod::F2C(double display) const
{
    return LoggerClock::displayToCelsius(display, displayCelsius());
}

// The input is packed BCD, one decimal digit per nibble, so 0x25 stands for 25 and not 37.
quint8 CkPod::Hex2Dec(quint8 bcd)
{
    return LoggerClock::bcdToDecimal(bcd);
}

quint8 CkPod::Dec2Hex(quint8 value)
{
    return LoggerClock::decimalToBcd(value);
}

// ---------------------------------------------------------------------------
// Memory image

void CkPod::PopulateNewLog()
{
    // 0x21 is device type 33, the same value CopyKPod2Log puts back into the image.
    static const quint8 head[8] = {0xAA, 0x21, 0x01, 0x01, 0x00, 0x00, 0xFF, 0xFF};
    std::memcpy(&image, head, sizeof head);
    quint32 status = kPodStatus::StartDelay | kPodStatus::StopDelay | kPodStatus::IntTempChannel |
                     kPodStatus::StopButton;
    if (!displayCelsius())
        status |= kPodStatus::Fahrenheit;
    image.status = status;
    image.interval = 60;
    image.startDelay = 0;
    image.stopDelay = 0;
    std::memset(&image.startRtcc, 0, sizeof image.startRtcc);
    std::memset(&image.stopRtcc, 0, sizeof image.stopRtcc);
    image.activationEnergy = static_cast<float>(activationEnergy());
    image.nbRec = 0;
    image.nbRecMax = 0;
    image.sensor = 20;
    image.reserved70 = 0;
    for (channelHeadStruct* c : {&image.intTemp, &image.extTemp}) {
        // Thresholds are stored in hundredths of a degree, so 3200 means 32.00, while the range
        // limits below are whole degrees.
        static const qint16 thresholds[4] = {3200, 3000, 2000, 1800};
        c->last = 0;
        c->rangeLow = -40;
        c->rangeHigh = 80;
        c->min = c->avg = c->max = c->mkt = 0;
        for (int i = 0; i < 4; ++i) {
            c->threshold[i] = thresholds[i];
            c->delayConsecutive[i] = 1;
            c->delayCumulative[i] = 1;
            c->counter[i] = 0;
        }
        // Assigns the whole alarm word, so the AlarmExtBrute and AlarmCalibrated bits end up
        // cleared as well.
        c->alarm = AlarmWritten;
    }
    // The first five coefficients and bytes 316-335 start cleared.
    std::memset(image.calibCoef, 0, 5 * sizeof(LeF32));
    std::memset(image.reserved300 + 16, 0, 20);
    image.extSensor = 20;
    image.reserved250 = 0;
    WriteImageText(image.strName, "uKeg");
    WriteImageText(image.strSerial, "00000000");
    // QT_TR_NOOP marks the literal for translation, since tr() is given a variable. The source
    // text goes along with its translation because image texts are Latin-1, which cannot hold
    // every language.
    const char* const newFile = QT_TR_NOOP("New kPod file...");
    WriteImageText(image.strDeviceDescription, StorableText(tr(newFile), newFile));
    std::memset(image.strPassword, 0, sizeof image.strPassword);
    image.status2 = 0;
    image.reserved532[0] = 0;
    image.reserved532[547 - 532] = 0;
}

// Also writes to the image: the header and type bytes are forced to their fixed values before the
// texts are read.
void CkPod::CopyKPod2Log(loggerStruct* log)
{
    log->strPath = loggerFilePath;
    image.header = 0xAA;
    image.loggerType = 0x21;
    log->header = 0xAA;
    log->loggerType = LoggerTypeKPod;
    const LoggerTexts texts = TextsOf(image);
    log->strName = texts.name;
    log->strSerial = texts.serial;
    log->strDescription = texts.description;
    // The cast matters where char is signed: a 0xFF byte would otherwise compare as -1. A first
    // byte of 0 or 0xFF means no password, and decoding is skipped.
    const quint8 first = static_cast<quint8>(image.strPassword[0]);
    log->strPassword =
        (first == 0 || first == 0xFF) ? QString() : LoggerCodes::DecodePassword(ReadImageText(image.strPassword));
    // The status box reads the state from here, as for the other models.
    log->status = image.status;
    // The log-wide range follows the internal sensor; the external probe's range is not copied.
    log->rangeLow = log->channel[0].rangeLow = image.intTemp.rangeLow;
    log->rangeHigh = log->channel[0].rangeHigh = image.intTemp.rangeHigh;
    log->nbRec = image.nbRec;
    log->nbWordPerRec = 1;
    auto alarms = [](loggerChannelStruct& to, const channelHeadStruct& from) {
        to.alarm = from.alarm;
        for (int i = 0; i < 4; ++i) {
            // Dividing by 100.0 keeps the fraction: 2550 becomes 25.5.
            to.threshold[i] = from.threshold[i] / 100.0;
            to.counter[i] = static_cast<qint16>(quint16(from.counter[i]));
        }
    };
    alarms(log->channel[0], image.intTemp);
    alarms(log->channel[1], image.extTemp);
    log->flagConnected = true;
    log->flagTemp = true;
    log->flagHum = true;
    log->interval = image.interval;
    log->m_calRepAdjust = false;
    log->m_calRepFirstCal = false;
    log->flagRecoverMode = false;
}

QString CkPod::Serial() const
{
    return TextsOf(image).serial;
}

LoggerTexts CkPod::TextsOf(const kPodImage& image)
{
    return {LoggerText(image.strName), LoggerText(image.strSerial), LoggerText(image.strDeviceDescription), QString()};
}

QString CkPod::SensorIdText() const
{
    // Zero padding keeps the identifier at 16 digits: words 0x1A2B and 0x3 give
    // "00001A2B00000003".
    return QString::asprintf("%08X%08X", quint32(image.sensorId[0]), quint32(image.sensorId[1]));
}

QDate CkPod::CalibrationDue() const
{
    // Bytes are day, month, and years since 2000: 15, 6, 25 gives 15 June 2025. Zeroed bytes give
    // month 0, hence an invalid date.
    return QDate(2000 + image.calDueDate[2], image.calDueDate[1], image.calDueDate[0]);
}

// ---------------------------------------------------------------------------
// Calibration coefficients

void CkPod::CheckAndDownloadCalibrationFile(loggerStruct* log)
{
    Q_UNUSED(log);
    const QDate due = CalibrationDue();
    // A due date of today still counts as current.
    if (image.calPoints != 0 && due.isValid() && due >= Clock::now().date())
        return;
    // Without a host no request goes out, and the caller is not told.
    if (host)
        host->SendServerRequest(ServerRequestCalCoef, SensorIdText());
}
