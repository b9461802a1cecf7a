#include "cv7mu.h"

#include "clock.h"
#include "configfields.h"
#include "imagetext.h"

#include <cstring>

// ---------------------------------------------------------------------------
// Configuration written into the image: preparation, templates, calibration, durations,
// sensor information

namespace {

using CT = ConfigFields;

constexpr quint16 AlarmCalibrated = 1u << 15;
// Alarm-word bits that stay the logger's own: 6, 12, 13 and 15 (calibration present).
constexpr quint16 AlarmLoggerBits = 0xB040;
constexpr quint16 AlarmTemplateBits = 0x4FBF;
constexpr quint32 StatusTemplateCleared = 1u << 30;

// Default sensor polynomial of the early firmwares, c0 to c6.
const float kDefaultPolynomial[7] = {130.59874f,      -0.0281567499f, 2.82211136e-06f, -6.72904137e-12f,
                                     -2.9592126e-14f, 2.51239423e-18f, -6.67067723e-23f};

// UTF-8 of text cut to at most maxBytes, never inside a character.
QByteArray utf8Cut(const QString& text, int maxBytes)
{
    QByteArray out;
    for (int i = 0; i < text.size();) {
        const int n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray c = text.mid(i, n).toUtf8();
        if (out.size() + c.size() > maxBytes)
            break;
        out += c;
        i += n;
    }
    return out;
}

}  // namespace

QString Cv7Mu::CalculateDurationMax(int interval, int wordsPerRecord)
{
    qint32 seconds = qint32(quint32(interval) * quint32(image.nbRecMax));
    if (wordsPerRecord != 0)
        seconds /= wordsPerRecord;
    // A text of its own: the stop delay's format is printed in reports and logger PDFs.
    return CT::durationMaxText(seconds, tr("yyyy'd' hh'h'mm'm'ss's'", "maximum duration beside the sampling rate"), languageIndex());
}

QString Cv7Mu::ImageStopDelayText(const loggerStruct* log) const
{
    const quint32 words = log->nbWordPerRec;
    return CT::stopDelayText(words ? quint32(image.stopDelay) * quint32(image.interval) / words : 0, words != 0,
                             tr("yyyy'd' hh'h'mm'm'ss's'"), languageIndex());
}

QString Cv7Mu::GetSensorInfo() const
{
    const QString model = CT::latin1Text(image.strName, sizeof image.strName);
    QString text = model;
    const quint16 sensor = image.sensor;
    const quint16 sensorHum = image.sensorHum();
    if (IsHighTemperature(model)) {
        if (sensor & v7MuSensor::Sts40)
            text += QString::fromUtf8("\r\nTemperature Ext.:\tSTS40 - Accuracy:\u00b10.2\u00b0C Range:-40 +125\u00b0C");
        if (sensorHum & v7MuSensor::Sts40)
            text += QString::fromUtf8("\r\nTemperature Ambient.:\tSTS40 - Accuracy:\u00b10.2\u00b0C Range:-40 +125\u00b0C");
    } else {
        if (sensor & v7MuSensor::Sts40)
            text += QString::fromUtf8("\r\nTemperature Int.:\tSTS40 - Accuracy:\u00b10.2\u00b0C Range:-40 +80\u00b0C");
        else if (sensor & v7MuSensor::Sht40)
            text += QString::fromUtf8("\r\nTemperature Int.:\tSHT40 - Accuracy:\u00b10.2\u00b0C Range:-40 +80\u00b0C");
        if (sensorHum & v7MuSensor::Sht40)
            text += QString::fromUtf8("\r\nHumidity Int.:\tSHT40 - Accuracy:\u00b11.8%R.H. Range:0 +100%");
    }
    return text;
}

void Cv7Mu::PrepareLogger(loggerStruct* log)
{
    Cv7Mu* driver = log && log->m_v7Mu ? log->m_v7Mu : this;
    v7MuImage& im = driver->image;
    const DriverSettings s = settingsNow();

    // 1.-2. A fresh recording.
    im.status |= v7MuStatus::Prepared;
    im.status &= ~(v7MuStatus::Running | v7MuStatus::Stopped | quint32(1u << 7) | 0x00FF0000u);
    im.nbRec = 0;
    im.bookmarkCount = 0;
    for (channelStruct* ch : {&im.intTemp, &im.intHum}) {
        ch->alarm &= quint16(~0x0F00u);
        ch->min = qint16(0);
        ch->avg = qint16(0);
        ch->max = qint16(0);
    }

    // 3.-5. PDF size and the settings the logger uses for its own reports.
    im.pdfSize = driver->pdfFileSize;
    CT::setBit(im.status, v7MuStatus::Fahrenheit, !displayCelsius());
    im.csvSeparator = quint8(s.csvSeparator.toLatin1());
    im.decimalChar = quint8(s.decimalMark.toLatin1());
    im.activationEnergy = float(activationEnergy());
    im.language() = quint8(s.language);
    im.startButtonDelay() = quint8(s.startButtonDelay);

    // 6. Early firmwares need the default sensor polynomial.
    if (im.firmwareWord() <= 0x112) {
        for (int i = 0; i < 7; ++i)
            im.intTemp.calibCoef[i] = kDefaultPolynomial[i];
        im.intTemp.alarm |= AlarmCalibrated;
    }

    // 7. Who prepared the logger, and when.
    WriteImageText(im.strName1, utf8Cut(loggedUserShortName().left(11), 11));
    im.strName1[11] = 0;
    const QDate today = Clock::now().date();
    im.userDate[0] = quint8(today.day());
    im.userDate[1] = quint8(today.month());
    im.userDate[2] = quint8((today.year() + 48) & 0xFF);

    // 8.
    im.nbReset() = 0;
}

bool Cv7Mu::LoadTemplate(const QString& path)
{
    // Read apart first: an unreadable file, or one of another device type, changes nothing.
    // Only its header is taken: the recorded words, comment and file stay this recording's.
    Cv7Mu probe;
    probe.host = host;
    probe.settings = settings;
    if (!probe.LoadLoggerFile(path, false))
        return false;

    // 1. What stays of the logger itself.
    const v7MuImage logger = image;
    const bool keepSerial = !ReadImageText(logger.strSerial).endsWith("000000");

    // 2.
    image = probe.image;

    // 3.-4. Identity, firmware and calibration written back.
    image.header = logger.header;
    image.loggerType = logger.loggerType;
    image.hardware = logger.hardware;
    image.firmware = logger.firmware;
    image.firmwareLetter = logger.firmwareLetter;
    if (keepSerial)
        std::memcpy(image.strSerial, logger.strSerial, sizeof image.strSerial);
    image.intTemp.alarm = quint16((image.intTemp.alarm & AlarmTemplateBits) | (logger.intTemp.alarm & AlarmLoggerBits));
    image.intHum.alarm = quint16((image.intHum.alarm & AlarmTemplateBits) | (logger.intHum.alarm & AlarmLoggerBits));
    std::memcpy(image.intTemp.calibCoef, logger.intTemp.calibCoef, sizeof image.intTemp.calibCoef);
    image.intHum.calibCoef[0] = logger.intHum.calibCoef[0];
    image.intHum.calibCoef[1] = logger.intHum.calibCoef[1];

    // 5. The template's recorded words and reassessment are not this logger's.
    image.nbRec = 0;
    image.status2 = 0u;
    image.reassessmentStart = 0;
    image.reassessmentEnd = 0;
    image.status = image.status & ~StatusTemplateCleared;
    return true;
}

void Cv7Mu::EraseCalibrationSettings()
{
    image.intTemp.alarm = quint16(image.intTemp.alarm & AlarmTemplateBits);
    image.intHum.alarm = quint16(image.intHum.alarm & ~AlarmCalibrated);
    for (int i = 0; i < 7; ++i)
        image.intTemp.calibCoef[i] = 0.0f;
}
