// Full reports of the single-sensor LCD and the box loggers: one report page (the
// configuration, alarm and summary boxes, the graph, the alarm status, the accuracy
// sentence with its certificate link, the logo), then the data pages when asked.
// One body draws both models; their differences are read from the model.
#include "cpdf.h"

#include "ckpod.h"
#include "clock.h"
#include "cpdfsensorreport.h"
#include "cv7lcd.h"
#include "settingstruct.h"
#include "vendorlink.h"

bool CPdf::Create_v7LcdFullPdf(loggerStruct* logger, QVector<tableStruct> rows, QString path, WrittenFile::Kind kind)
{
    if (!logger || !logger->m_v7Lcd || logger->m_kPod)
        return false;
    return WriteSensorReport(logger, rows, QVector<tableStruct>(), path, kind);
}

bool CPdf::Create_kPodPdfFull(loggerStruct* logger, QVector<tableStruct> internalRows, QVector<tableStruct> externalRows,
                              QString path, WrittenFile::Kind kind)
{
    if (!logger || !logger->m_kPod)
        return false;
    return WriteSensorReport(logger, internalRows, externalRows, path, kind);
}

void CPdf::DrawSensorFootLines(const SensorReport& r)
{
    auto label = [](const char* source) { return tr(source); };
    fontItalic = font = LoadFont("Times-Italic");
    QString sentence;
    if (r.box) {
        sentence = label(QT_TR_NOOP("This uKeg with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C "
                                    "(+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C "
                                    "(°F) has been calibrated for temperature in Brelvana Recorders Calibration Chamber."));
        // The model the recording is from, as the device name says it ("uKeg", "kPod").
        sentence.replace(QLatin1String("uKeg"), r.name);
    } else {
        sentence = label(QT_TR_NOOP("This v7Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F "
                                    "to +176°F) and a resolution of 0.01°C (°F).")) +
                   QLatin1Char(' ') + label(QT_TR_NOOP("File Created by:")) + QStringLiteral("Brelvana Manager");
        // The company first, so that a device name holding "Quelvo" is shown as it is.
        sentence.replace(QLatin1String("Quelvo"), QLatin1String("Brelvana"));
        sentence.replace(QLatin1String("v7Lcd"), r.name);
    }
    DrawFootSentence(sentence);
    // A logger with a statement of accuracy has no certificate to link to.
    if (!r.box && (r.alarm & (1u << 5)))
        return;
    DrawFootLink({39, HPDF_REAL(40 - 2 * lineSize)},
                 label(QT_TR_NOOP("The reference equipment used is traceable to National Institute of Standards and "
                                  "Technology. Device:")),
                 r.serial, VendorLink::calCertificate(r.serial));
}

bool CPdf::WriteSensorReport(loggerStruct* logger, const QVector<tableStruct>& rows, const QVector<tableStruct>& rows2,
                             const QString& path, WrittenFile::Kind kind)
{
    const SensorReport r = SensorReportOf(logger);
    if (!r.valid || !NewDocument(false))
        return false;
    auto label = [](const char* source) { return tr(source); };
    const int deviceType = r.box ? 33 : 17;
    titleSize = 10;
    lineSize = 8;
    // The standard faces; letters beyond them take the text runs' fonts, so every
    // language shows its own labels.
    fontBold = LoadFont("Courier-Bold");
    font = LoadFont("Courier");
    // Not a logger template: the graph captions are in the interface language too.
    const bool latinBefore = latinText;
    latinText = false;
    pageFirst = NewPage();
    // The box report page carries no page number.
    if (!r.box)
        AddPage();
    const int W = width, H = height;

    DrawGroupBox(170, H - 40, 200, 142, label(QT_TR_NOOP("Specification & Configuration")),
                 SensorConfigurationLines(logger), 90, 0, 0, 0, deviceType);
    DrawGroupBox(W - 310, H - 40, 275, 55,
                 r.box ? label(QT_TR_NOOP("Alarm Status/Statistics")) : label(QT_TR_NOOP("Alarms (Time above / below Alarms)")),
                 SensorAlarmLines(logger), 30, 45, 65, 65, deviceType);
    DrawGroupBox(375, H - 104, 382, 78,
                 label(QT_TR_NOOP("Summary / Statistics         File Created at:")) + QLatin1Char(' ') +
                     Clock::now().toString(PageDate(QStringLiteral("dd/MM/yy hh:mm:ss"))),
                 SensorSummaryLines(logger), 110, 85, 95, 92, deviceType);

    int buffer[600];
    if (r.box) {
        DrawGraphBox_kPodFull(logger, 35, H - 190, W - 70, 380, label(QT_TR_NOOP("Description:")) + QLatin1Char(' ') +
                              r.description, buffer, 600, 0, 0);
    } else {
        DrawGraphBox_v7LcdFull(logger, 35, H - 190, W - 70, 380,
                               label(QT_TR_NOOP("Description:")) + QLatin1Char(' ') + r.description, buffer, 600, 0, 0);
    }
    DrawAlarmBoxFull(r.box ? W - 430 : W - 425, H - 40, 125, 55, r.alarm & (1u << 8), r.alarm & (1u << 9),
                     r.alarm & (1u << 10), r.alarm & (1u << 11));
    DrawSensorFootLines(r);

    if (Settings().pdfstatus & PdfAddData) {
        if (r.box)
            AddDataTable_kPod(logger, rows, rows2);
        else
            AddDataTable(logger, rows);
    }

    page = pageFirst;
    width = int(HPDF_Page_GetWidth(page));
    height = int(HPDF_Page_GetHeight(page));
    DrawLogo_kPod(35, height - 40, 0, 0, false);
    latinText = latinBefore;
    fontItalic = nullptr;
    // Nothing is written, and nothing rewritten, unless the whole document was.
    return SaveDocument(path, true, kind);
}
