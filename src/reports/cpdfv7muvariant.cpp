/*
 * Reads a logger's variant once from its model name and raw image bytes, then words the report
 * texts that depend on it. The flags, name, serial and due bytes set by the first of() are all
 * that the later methods use, so they need no driver. Without flagCalChamber the traceability
 * sentence, link and due cells are empty, while the accuracy sentence falls back to a general
 * wording.
 */
#include "cpdfv7muvariant.h"

#include "cv7mu.h"
#include "imagetext.h"
#include "loggerstruct.h"
#include "loggertype.h"
#include "vendorlink.h"

#include <QCoreApplication>

CPdfV7MuVariant CPdfV7MuVariant::of(int deviceType, const QString& modelName, const v7MuImage& image)
{
    CPdfV7MuVariant v;
    // The indexes below are byte offsets into v7MuImage, so a field added or resized ahead of one
    // silently changes what is read.
    const quint8* bytes = reinterpret_cast<const quint8*>(&image);
    v.name = QString::fromLatin1(ReadImageText(image.strName));
    v.serial = QString::fromLatin1(ReadImageText(image.strSerial));
    v.flagHT = deviceType == LoggerTypeV7Mu &&
               (modelName.endsWith(QLatin1String("HT")) || modelName.endsWith(QLatin1String("HR Peak T"))) &&
               (bytes[148] & 0x04);
    v.flagV6 = !v.flagHT && bytes[2] >= 6;
    v.flagHum = bytes[11] & 0x04;
    // The first two names are excluded as prefixes but v7 only as the whole name, so a longer name
    // starting with v7 can still qualify. Bit 0x20 must be clear.
    v.flagCalChamber = !modelName.startsWith(QLatin1String("nano")) &&
                       !modelName.startsWith(QLatin1String("SolvanMu")) && modelName != QLatin1String("v7") &&
                       !(bytes[118] & 0x20);
    v.due[0] = bytes[236];
    v.due[1] = bytes[237];
    v.due[2] = bytes[238];
    return v;
}

CPdfV7MuVariant CPdfV7MuVariant::of(const loggerStruct* logger)
{
    if (!logger || !logger->m_v7Mu)
        return CPdfV7MuVariant();
    return of(logger->loggerType, logger->strName, logger->m_v7Mu->image);
}

namespace {

QString inWords(const CPdfV7MuVariant::Words& words, const char* source)
{
    return words ? words(source) : QCoreApplication::translate("CPdf", source);
}

}  // namespace

// The first matching branch wins: chamber calibration hides the high-temperature and
// sixth-generation wording, and only the latter has a separate sentence for the second channel.
QString CPdfV7MuVariant::AccuracySentence(bool secondChannel, const Words& words) const
{
    QString text;
    if (flagCalChamber) {
        text = inWords(words, QT_TRANSLATE_NOOP(
            "CPdf", "This v7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a "
                    "resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo."));
    } else if (flagHT) {
        text = inWords(words, QT_TRANSLATE_NOOP(
            "CPdf", "This v7HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution "
                    "of 0.01°C (°F)."));
    } else if (flagV6 && secondChannel) {
        text = inWords(words, QT_TRANSLATE_NOOP(
            "CPdf", "This v7MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time "
                    "(T63%) 4s and a resolution of 0.01 %RH."));
    } else if (flagV6) {
        text = inWords(words, QT_TRANSLATE_NOOP(
            "CPdf", "This v7Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), "
                    "Response time (T63%) 2s and a resolution of 0.01°C (°F)."));
        // This must precede the name substitution below, which removes the v7Mu it looks for. The
        // added H survives that step: a logger named ABC reads ABCH.
        if (flagHum)
            text.replace(QLatin1String("v7Mu "), QLatin1String("v7MuH "));
    } else {
        text = inWords(words, QT_TRANSLATE_NOOP(
            "CPdf", "This v7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a "
                    "resolution of 0.01°C (°F)."));
    }
    text.replace(QLatin1String("v7Mu"), name);
    text.replace(QLatin1String("Quelvo"), QLatin1String("Brelvana"));
    return text;
}

QString CPdfV7MuVariant::TraceabilitySentence(const Words& words) const
{
    if (!flagCalChamber)
        return QString();
    return inWords(words, QT_TRANSLATE_NOOP(
        "CPdf", "The reference equipment used is traceable to National Institute of Standards and Technology. Device:"));
}

QUrl CPdfV7MuVariant::CertificateLink() const
{
    return flagCalChamber ? VendorLink::calCertificate(serial) : QUrl();
}

QStringList CPdfV7MuVariant::CalibrationDueCells(const QDate& today) const
{
    if (!flagCalChamber)
        return QStringList();
    // The bytes hold day, month and years since 2000, so a third byte of 30 means 2030. A zero day
    // or month makes the date invalid.
    const QDate date(2000 + due[2], due[1], due[0]);
    const QString label = QCoreApplication::translate("CPdf", "Calibration due:");
    const QString value = date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    if (date.isValid() && date > today)
        return {label, value};
    // Reached when the date is today, past or invalid; in the last case the value cell holds just
    // its marks.
    return {QStringLiteral("[R][B]") + label, QStringLiteral("[R][B]") + value};
}
