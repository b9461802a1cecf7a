#include "cv7lcdmu.h"

#include "clock.h"
#include "configfields.h"
#include "imagetext.h"

#include <cstring>

// ---------------------------------------------------------------------------
// Configuration written into the image: preparation, templates, durations, the user,
// sensor information

namespace {

constexpr quint16 AlarmRawCounts = 1u << 14;
constexpr quint16 AlarmCalibrated = 1u << 15;

// Temperature polynomial of the first hardware, c0 to c6.
const float kDefaultPolynomial[7] = {132.51648f,     -0.029062392f,   3.1042023e-06f, -4.8798233e-11f,
                                     -2.6611759e-14f, 2.4241109e-18f, -6.6138332e-23f};

}  // namespace

QString Cv7LcdMu::UserName() const
{
    return Latin1Spelling(loggedUserShortName());
}

QString Cv7LcdMu::CalculateDurationMax(int interval, int wordsPerRecord)
{
    qint32 seconds = static_cast<qint32>(static_cast<quint32>(interval) * image.nbRecMax);
    if (wordsPerRecord != 0)
        seconds /= wordsPerRecord;
    // A text of its own: the stop delay's format is printed in reports and logger PDFs.
    return ConfigFields::durationMaxText(seconds, tr("yyyy'd' hh'h'mm'm'ss's'", "maximum duration beside the sampling rate"), languageIndex());
}

QString Cv7LcdMu::ImageStopDelayText(const loggerStruct* log) const
{
    const quint32 words = log->nbWordPerRec;
    return ConfigFields::stopDelayText(words ? quint32(image.stopDelay) * quint32(image.interval) / words : 0,
                                    words != 0, tr("yyyy'd' hh'h'mm'm'ss's'"), languageIndex());
}

void Cv7LcdMu::PrepareLogger(loggerStruct* log)
{
    Cv7LcdMu* driver = log->m_v7LcdMu ? log->m_v7LcdMu : this;
    v7LcdMuImage& im = driver->image;
    const DriverSettings s = settingsNow();

    // 1. A fresh recording: run flags and counts cleared.
    im.status |= v7LcdMuStatus::Prepared;
    im.status &= ~(quint32(1u << 0) | v7LcdMuStatus::Stopped | quint32(1u << 7) | 0x00FF0000u);
    im.nbRec = 0;
    im.bookmarkCount = 0;

    // 2. Triggered alarms and statistics.
    im.intTemp.alarm &= quint16(~0x0F00u);
    im.intTemp.max = qint16(im.intTemp.rangeLow);
    im.intTemp.avg = qint16(0);
    im.intTemp.min = qint16(im.intTemp.rangeHigh);
    im.intHum.alarm &= quint16(~0x0F00u);
    im.intHum.max = qint16(0);
    im.intHum.min = qint16(0);
    im.intHum.avg = qint16(0);

    // 3.-5. PDF size and the settings the logger uses for its own reports.
    im.pdfSize = driver->pdfFileSize;
    ConfigFields::setBit(im.status, v7LcdMuStatus::Fahrenheit, !displayCelsius());
    im.csvSeparator = quint8(s.csvSeparator.toLatin1());
    im.decimalChar = quint8(s.decimalMark.toLatin1());
    im.activationEnergy = float(s.mktActivationEvergy);
    im.intTemp.language = quint8(s.language);
    im.intTemp.startButtonDelay = quint8(s.startButtonDelay);

    // 6.
    if (im.setting308 == 0)
        im.setting308 = quint16(3600);

    // 7.-8. Default polynomial of the first hardware's firmwares.
    const quint16 v = quint16(im.hardware | (im.firmware << 8));
    const bool firstHardware = im.hardware == 1;
    if (v < 0x1701 && v != 0x0F01 && firstHardware) {
        for (int i = 0; i < 7; ++i)
            im.intTemp.calibCoef[i] = kDefaultPolynomial[i];
        im.intTemp.alarm |= AlarmCalibrated;
    }
    if (v >= 0x1701 && firstHardware && (im.intTemp.alarm & AlarmCalibrated) &&
        float(im.intTemp.calibCoef[0]) == kDefaultPolynomial[0])
        ConfigFields::setBit(im.intTemp.alarm, AlarmCalibrated, false);
    ConfigFields::setBit(im.intTemp.alarm, AlarmRawCounts, s.flagRawData);
    if (v < 0x1701 && firstHardware)
        ConfigFields::setBit(im.intTemp.alarm, AlarmCalibrated, !s.flagRawData);

    // 9. Display forced on.
    ConfigFields::setBit(im.status, v7LcdMuStatus::LcdForcedOn, s.flagForceLcdOn);
    if (ConfigFields::endsWithAny(log->strName, {"E", "ET", "K1", "C", "KB", "-D"}))
        im.status |= v7LcdMuStatus::LcdForcedOn;

    // 10. Who prepared the logger, and when (at most 10 characters).
    WriteImageText(im.strName1, driver->UserStamp().toLatin1());
    im.strName1[10] = 0;
    const QDate today = Clock::now().date();
    im.userDate[0] = quint8(today.day());
    im.userDate[1] = quint8(today.month());
    im.userDate[2] = quint8(today.year() - 2000);

    // 11. Light range.
    im.light.rangeLow = 0;
    im.light.rangeHigh = 240;

    // 12. Logger options of the newer hardware.
    ConfigFields::setBit(im.status2, quint32(1u << 3), false);
    ConfigFields::setBit(im.status2, quint32(1u << 4), im.hardware >= 6 && im.firmware >= 3 && (s.loggerStatus & 0x2));
}

bool Cv7LcdMu::LoadTemplate(const QString& path)
{
    // Read the template apart first: an unreadable file, or one of another kind of
    // logger, leaves this logger's image untouched. Another model of this family is
    // taken, its model name with it (a factory-blank logger gets its model this way).
    // Only its header is taken: the recorded words, comment and file stay this recording's.
    Cv7LcdMu probe;
    probe.host = host;
    probe.settings = settings;
    if (!probe.LoadLoggerFile(path, false))
        return false;
    if (probe.image.header != image.header || probe.image.loggerType != image.loggerType)
        return false;
    const QByteArray ownModel = ReadImageText(image.strName);

    // 1. What stays of the logger itself.
    const v7LcdMuImage logger = image;
    const bool keepSerial = !ReadImageText(logger.strSerial).endsWith("000000");
    const bool keepPoints = ownModel.endsWith("EL");

    // 2.
    image = probe.image;

    // 3. Identity, firmware and calibration written back.
    image.header = logger.header;
    image.loggerType = logger.loggerType;
    image.hardware = logger.hardware;
    image.firmware = logger.firmware;
    image.firmwareLetter = logger.firmwareLetter;
    if (keepSerial)
        std::memcpy(image.strSerial, logger.strSerial, sizeof image.strSerial);
    image.intTemp.alarm = quint16((image.intTemp.alarm & 0x4F9F) | (logger.intTemp.alarm & 0xB060));
    image.intHum.alarm = quint16((image.intHum.alarm & 0x4F9F) | (logger.intHum.alarm & 0xB060));
    std::memcpy(image.intTemp.calibCoef, logger.intTemp.calibCoef, sizeof image.intTemp.calibCoef);
    image.intHum.calibCoef[0] = logger.intHum.calibCoef[0];
    image.intHum.calibCoef[1] = logger.intHum.calibCoef[1];
    std::memcpy(image.calDate, logger.calDate, sizeof image.calDate);
    std::memcpy(image.calDueDate, logger.calDueDate, sizeof image.calDueDate);
    // The battery is this logger's: the configure button must not judge another's.
    image.vBatt = logger.vBatt;
    image.battResistance = logger.battResistance;
    image.battPercent = logger.battPercent;
    if (keepPoints)
        std::memcpy(&image.pdf2, &logger.pdf2, sizeof(v7LcdMuCalTable));

    // 4.-5. The template's reassessment and recorded words are not this logger's.
    ConfigFields::setBit(image.status2, v7LcdMuStatus2::ReassessmentEnable, false);
    image.reassessmentStart = quint16(0);
    image.reassessmentEnd = quint16(0);
    image.nbRec = quint16(0);
    return true;
}

QString Cv7LcdMu::GetSensorInfo() const
{
    struct Line
    {
        quint16 bit;
        const char* label;
        const char* sensor;
        const char* range;
    };
    static const Line lines[] = {
        {1u << 2, "Temperature Int.:", "STS40 - Accuracy:\u00b10.2\u00b0C", "Range:-40 +80\u00b0C"},
        {1u << 6, "Temperature Ext.:", "STS40 - Accuracy:\u00b10.2\u00b0C", "Range:-40 +130\u00b0C"},
        {1u << 3, "Temperature Int.:", "SHT40 - Accuracy:\u00b10.2\u00b0C\t\t", "Range:-40 +80\u00b0C"},
        {1u << 3, "Humidity Int.:", "SHT40 - Accuracy:\u00b11.8%R.H.", "Range:0 +100%"},
        {1u << 0, "Temperature Int.:", "NTC - Accuracy:\u00b10.3\u00b0C", "Range:-40 +80\u00b0C"},
        {1u << 1, "Temperature Ext.:", "NTC - Accuracy:\u00b10.3\u00b0C", "Range:-40 +130\u00b0C"},
        {1u << 4, "Temperature Ext.:", "RTD - Accuracy:\u00b10.5\u00b0C", "Range:-200 +200\u00b0C"},
    };
    QString text = ConfigFields::latin1Text(image.strName, sizeof image.strName);
    const quint16 sensor = image.sensor;
    for (const Line& l : lines)
        if (sensor & l.bit)
            text += QStringLiteral("\r\n") + QString::fromUtf8(l.label) + QLatin1Char('\t') +
                    QString::fromUtf8(l.sensor) + QLatin1Char('\t') + QString::fromUtf8(l.range);
    return text;
}
