#include "ckpod.h"

#include "configfields.h"
#include "imagetext.h"

#include <cstring>

// ---------------------------------------------------------------------------
// Configuration written into the image: preparation, templates, durations

namespace {

const char* const kDurationFormat = "yyyy'd' hh'h'mm'm'ss's'";

}  // namespace

QString CkPod::ImageStopDelayText(const loggerStruct*) const
{
    const qint32 stopSeconds = qint32(quint32(image.stopDelay) * quint32(image.interval));
    QString text = languageIndex() == 2 ? ConfigFields::unitLettersBack(Sec2TimeControl(stopSeconds).toString(tr(kDurationFormat)))
                                   : Sec2TimeControl(stopSeconds).toString(QLatin1String(kDurationFormat));
    text.remove(0, 1);
    return text;
}

void CkPod::PrepareLogger(loggerStruct* log)
{
    kPodImage& im = log && log->m_kPod ? log->m_kPod->image : image;
    // 1.-2. A fresh recording: logger-owned status bits, count, results cleared.
    im.status = (quint32(im.status) | kPodStatus::Prepared) & ~(0x00FF00C1u);
    im.nbRec = 0;
    im.intTemp.alarm &= quint16(~0x0F00u);
    im.extTemp.alarm &= quint16(~0x0F00u);
    im.statusByte = 0;
    for (channelHeadStruct* c : {&im.intTemp, &im.extTemp})
        c->min = c->avg = c->max = c->mkt = 0;
    // 3. Unit of the logger's own reports.
    ConfigFields::setBit(im.status, kPodStatus::Fahrenheit, !displayCelsius());
    // 4. Export characters.
    const DriverSettings s = settingsNow();
    im.csvSeparator = quint8(s.csvSeparator.toLatin1());
    im.decimalChar = quint8(s.decimalMark.toLatin1());
    // 5. MKT energy and the size of the logger PDF.
    im.activationEnergy = static_cast<float>(activationEnergy());
    im.pdfSize = pdfFileSize;
}

bool CkPod::LoadTemplate(const QString& path)
{
    // Read apart: an unreadable file changes nothing, and only its header is taken (the
    // recorded words, comment and file stay this recording's).
    CkPod probe;
    probe.host = host;
    probe.settings = settings;
    if (!probe.LoadLoggerFile(path, false))
        return false;
    const kPodImage connected = image;
    image = probe.image;
    image.header = connected.header;
    image.loggerType = connected.loggerType;
    image.hardware = connected.hardware;
    image.firmware = connected.firmware;
    image.firmwareLetter = connected.firmwareLetter;
    image.tripNb = connected.tripNb;
    image.tripMax = connected.tripMax;
    // A logger whose serial ends in "000000" was never named: it takes the template's.
    const QByteArray serial = ReadImageText(connected.strSerial);
    if (!serial.endsWith("000000")) {
        std::memcpy(image.strName, connected.strName, sizeof image.strName);
        std::memcpy(image.strSerial, connected.strSerial, sizeof image.strSerial);
    }
    ConfigFields::setBit(image.intTemp.alarm, AlarmCalibrated, connected.intTemp.alarm & AlarmCalibrated);
    std::memcpy(image.calibCoef, connected.calibCoef, sizeof image.calibCoef);
    image.nbRec = 0;
    image.status2 = 0;
    image.reassessmentStart = 0;
    image.reassessmentEnd = 0;
    return true;
}
