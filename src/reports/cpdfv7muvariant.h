#pragma once
// What sets the multi-use loggers' PDFs apart: the high-temperature, sixth-generation,
// humidity and calibrated-in-chamber variants, their accuracy sentence, the
// traceability line with its certificate link and the calibration-due cells. Read
// from the recording and its driver's image only; shared by the template and the
// full report.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

struct loggerStruct;
struct v7MuImage;

struct CPdfV7MuVariant
{
    bool flagHT = false;
    bool flagV6 = false;
    bool flagHum = false;
    bool flagCalChamber = false;
    QString name;    // image name text
    QString serial;  // image serial text
    quint8 due[3] = {0, 0, 0};

    // The recording's device type and model name, and its driver's image.
    static CPdfV7MuVariant of(int deviceType, const QString& modelName, const v7MuImage& image);
    // Of a multi-use recording with its driver; all false without one.
    static CPdfV7MuVariant of(const loggerStruct* logger);

    // The template's second page: the ambient or the humidity channel.
    bool secondPage() const { return flagHT || flagHum; }
    // How a sentence's source text becomes the page's words; none: translated in the
    // report writer's context.
    using Words = std::function<QString(const char*)>;
    // The accuracy sentence of the first or second channel's page, name and firm
    // substituted.
    QString AccuracySentence(bool secondChannel, const Words& words = {}) const;
    // Empty when not calibrated in the chamber.
    QString TraceabilitySentence(const Words& words = {}) const;
    QUrl CertificateLink() const;
    // Label and value cell of the due date ("[R][B]" when not later than today);
    // empty when not calibrated in the chamber.
    QStringList CalibrationDueCells(const QDate& today) const;
};
