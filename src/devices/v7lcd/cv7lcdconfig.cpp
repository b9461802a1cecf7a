#include "cv7lcd.h"

#include "clock.h"
#include "configfields.h"
#include "imagetext.h"

#include <climits>
#include <cstring>

// ---------------------------------------------------------------------------
// Configuration written into the image: preparation, templates, durations, the user

namespace {

// Temperature polynomial of the internal NTC, c0 to c6.
const float kNtcPolynomial[7] = {132.516479f,     -0.0290623922f,  3.10420228e-06f, -4.87982328e-11f,
                                 -2.66117593e-14f, 2.42411089e-18f, -6.61383318e-23f};

// "yyyy'd' hh'h'mm'm'ss's'" as the tab shows durations: days as years from 2000,
// the unit letters of language 2 read as h, m and d.
QString durationText(const QString& formatted, int language)
{
    QString text = formatted;
    if (language == 2) {
        text.replace(QLatin1Char('S'), QLatin1Char('h')).replace(QLatin1Char('M'), QLatin1Char('m'))
            .replace(QLatin1Char('T'), QLatin1Char('d'));
        if (!text.isEmpty())
            text[text.size() - 1] = QLatin1Char('s');
    } else {
        text.replace(QLatin1Char('u'), QLatin1Char('h'));
    }
    return text;
}

}  // namespace

QString Cv7Lcd::ImageStopDelayText(const loggerStruct*) const
{
    const qint64 stopSeconds = qint64(quint32(image.interval)) * quint32(image.stopDelay);
    QString text = durationText(
        Sec2TimeControl(int(qMin<qint64>(stopSeconds, INT_MAX))).toString(tr("yyyy'd' hh'h'mm'm'ss's'")),
        languageIndex());
    text.remove(0, 1);
    return text;
}

QString Cv7Lcd::UserName() const
{
    return Latin1Spelling(loggedUserShortName());
}

QString Cv7Lcd::CalculateDurationMax(int interval, int wordsPerRecord)
{
    qint64 seconds = qint64(quint32(interval)) * quint16(image.nbRecMax);
    if (wordsPerRecord != 0)
        seconds /= wordsPerRecord;
    // A text of its own: the stop delay's format is printed in reports and logger PDFs.
    QString text = Sec2TimeControl(int(qMin<qint64>(seconds, INT_MAX))).toString(tr("yyyy'd' hh'h'mm'm'ss's'", "maximum duration beside the sampling rate"));
    if (languageIndex() == 2 && !text.isEmpty())
        text[text.size() - 1] = QLatin1Char('s');
    text += QStringLiteral(" max.)");
    text.remove(0, 1);
    return QStringLiteral("(=") + text;
}

void Cv7Lcd::PrepareLogger(loggerStruct* log)
{
    Cv7Lcd* driver = log && log->m_v7Lcd ? log->m_v7Lcd : this;
    v7LcdImage& im = driver->image;
    const DriverSettings s = settingsNow();

    // 1.-2. A fresh recording: run flags, counts and statistics cleared.
    im.status |= v7LcdStatus::Prepared;
    im.status &= ~(quint32(1u << 0) | quint32(1u << 6) | quint32(1u << 7) | 0x00FF0000u);
    im.nbRec = quint16(0);
    im.intTemp.alarm &= quint16(~0x0F00u);
    im.bookmarkCount = 0;
    im.intTemp.min = im.intTemp.avg = im.intTemp.max = qint16(0);

    // 3.-6. PDF size and the settings the logger uses for its own reports.
    im.pdfSize = pdfFileSize;
    ConfigFields::setBit(im.status, v7LcdStatus::Fahrenheit, !s.modeCelsius);
    im.csvSeparator = quint8(s.csvSeparator.toLatin1());
    im.decimalChar = quint8(s.decimalMark.toLatin1());
    im.activationEnergy = float(s.mktActivationEvergy);
    im.intTemp.startButtonDelay = quint8(s.startButtonDelay);
    im.intTemp.language = quint8(s.language);

    // 7.-8. The first firmwares need the NTC polynomial; later ones carry their own,
    //       and the default polynomial there is no calibration.
    const quint16 v = quint16(im.firmware << 8 | im.hardware);
    if (v <= 0x0101) {
        for (int i = 0; i < 7; ++i)
            im.intTemp.calibCoef[i] = kNtcPolynomial[i];
        im.intTemp.alarm |= v7LcdAlarm::Calibrated;
    } else if ((im.intTemp.alarm & v7LcdAlarm::Calibrated) && float(im.intTemp.calibCoef[0]) == kNtcPolynomial[0]) {
        ConfigFields::setBit(im.intTemp.alarm, v7LcdAlarm::Calibrated, false);
    }
    ConfigFields::setBit(im.intTemp.alarm, v7LcdAlarm::RawCounts, s.flagRawData);
    if (v <= 0x0101)
        ConfigFields::setBit(im.intTemp.alarm, v7LcdAlarm::Calibrated, !s.flagRawData);

    // 9.-11.
    ConfigFields::setBit(im.status, v7LcdStatus::LcdForcedOn, s.flagForceLcdOn);
    im.nbReset = 0;
    WriteImageText(im.strName1, driver->UserStamp().toLatin1());
    const QDate today = Clock::now().date();
    im.userDate[0] = quint8(today.day());
    im.userDate[1] = quint8(today.month());
    im.userDate[2] = quint8(today.year() - 2000);
}

bool Cv7Lcd::LoadTemplate(const QString& path)
{
    // Read the template apart first: an unreadable file, or one of another kind of
    // logger, leaves this logger's image untouched. Only its header is taken: the
    // recorded words, comment and file stay this recording's.
    Cv7Lcd probe;
    probe.host = host;
    probe.settings = settings;
    if (!probe.LoadLoggerFile(path, false))
        return false;

    const v7LcdImage logger = image;
    const bool keepSerial = !ReadImageText(logger.strSerial).endsWith("000000");
    image = probe.image;
    image.header = logger.header;
    image.loggerType = logger.loggerType;
    image.hardware = logger.hardware;
    image.firmware = logger.firmware;
    image.firmwareLetter = logger.firmwareLetter;
    if (keepSerial)
        std::memcpy(image.strSerial, logger.strSerial, sizeof image.strSerial);
    image.intTemp.alarm = quint16((image.intTemp.alarm & 0x4FBF) | (logger.intTemp.alarm & v7LcdAlarm::CalibrationBits));
    std::memcpy(image.intTemp.calibCoef, logger.intTemp.calibCoef, sizeof image.intTemp.calibCoef);
    image.nbRec = quint16(0);
    image.reassessmentFlags = 0u;
    image.reassessmentStart = quint16(0);
    image.reassessmentEnd = quint16(0);
    return true;
}
