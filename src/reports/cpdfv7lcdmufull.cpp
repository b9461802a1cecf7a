// The full report of one multi-sensor LCD recording: a temperature page, a humidity
// page for humidity models, then the data pages when the settings ask for them.
// Everything is drawn from the recording; nothing of it is filled in by a logger.
#include "cpdf.h"

#include "clock.h"
#include "cv7lcdmu.h"
#include "desktopopen.h"
#include "settingstruct.h"

#include <QUrl>

namespace {

QString latin1Text(const char* field, int size) { return QString::fromLatin1(field, int(qstrnlen(field, size))); }

}  // namespace

void CPdf::OpenPdf(QString path) { DesktopOpen::Open(nullptr, QUrl::fromLocalFile(path)); }

void CPdf::LoadFullReportFonts(bool firstPage)
{
    const int language = Settings().language;
    if (language == 0) {
        if (firstPage) {
            HPDF_UseCNSFonts(pdf);
            HPDF_UseCNSEncodings(pdf);
        }
        fontBold = HPDF_GetFont(pdf, "SimHei", "GBK-EUC-H");
        font = HPDF_GetFont(pdf, "SimSun", "GBK-EUC-H");
    } else if (language == 9) {
        if (firstPage) {
            HPDF_UseJPEncodings(pdf);
            HPDF_UseJPFonts(pdf);
        }
        // libharu's Japanese serif font is "MS-Mincho"; no font of any other spelling exists.
        fontBold = HPDF_GetFont(pdf, "MS-Mincho,Bold", "90ms-RKSJ-H");
        font = HPDF_GetFont(pdf, "MS-Mincho", "90ms-RKSJ-H");
    } else {
        // Vietnamese too: CP1258 holds its tones only as separate marks, which the
        // standard faces draw as letters of their own; the text primitive draws every
        // letter beyond Latin-1 in a font that holds it whole.
        fontBold = LoadFont("Courier-Bold");
        font = LoadFont("Courier");
    }
}

void CPdf::DrawLcdMuFullPage(loggerStruct* logger, bool humidity)
{
    const v7LcdMuImage& image = logger->m_v7LcdMu->image;
    const int language = Settings().language;
    const QString now = Clock::now().toString(language == 9 ? QStringLiteral("yy/MM/dd hh:mm:ss")
                                                            : QStringLiteral("dd/MM/yy hh:mm:ss"));
    DrawGroupBox(170, height - 40, 200, 142, tr("Specification & Configuration"),
                 LcdMuConfigurationLines(logger, humidity), 90, 0, 0, 0, 18);
    DrawGroupBox(width - 310, height - 40, 275, 55, tr("Alarms (Time above / below Alarms)"),
                 LcdMuAlarmLines(logger, humidity), 30, 45, 65, 65, 18);
    DrawGroupBox(375, height - 104, 382, 78,
                 FitBoxTitle(tr("Summary / Statistics         File Created at:") + QLatin1Char(' ') + now, 382),
                 LcdMuSummaryLines(logger, humidity), 110, 85, 95, 92, 18);
    const QString description = latin1Text(image.strDeviceDescription, sizeof image.strDeviceDescription);
    DrawGraphBox_v7LcdMuFull(logger, 35, height - 190, width - 70, 380, tr("Description:") + QLatin1Char(' ') + description,
                             nullptr, 600, 0, 0, humidity ? 1 : 0);
    const quint16 alarm = humidity ? image.intHum.alarm : image.intTemp.alarm;
    DrawAlarmBoxFull(width - 425, height - 40, 125, 55, alarm & (1u << 8), alarm & (1u << 9), alarm & (1u << 10),
                     alarm & (1u << 11));

    // The foot texts are italic in every language: their Latin letters and signs
    // (±0.2°C) need a single-byte font, and the text primitive draws any Chinese or
    // Japanese character in the language's own font.
    font = LoadFont("Times-Italic");
    fontItalic = font;

    const bool digital = image.sensor & 0x0C;
    const QString createdBy = QLatin1Char(' ') + tr("File Created by:") + QStringLiteral("Brelvana Manager");
    QString sentence;
    if (!humidity) {
        if (digital)
            sentence = tr("This v7Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).");
        else if (image.sensor & 0x02)
            sentence = tr("This v7Lcd has an accuracy of ±0.3°C from -40°C to +130°C.") + createdBy;
        else
            sentence = tr("This v7Lcd has an accuracy of ±0.3°C from -40°C to +80°C.") + createdBy;
    } else if (digital) {
        sentence = tr("This v7Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.");
    } else {
        sentence = tr("This v7Lcd has an accuracy of ±0.3°C from -40°C to +80°C.") + createdBy;
    }
    const QString name = latin1Text(image.strName, sizeof image.strName);
    sentence.replace(QLatin1String("v7Lcd"), name).replace(QLatin1String("Quelvo"), QLatin1String("Brelvana"));
    DrawLcdMuFootLines(logger, sentence, latin1Text(image.strSerial, sizeof image.strSerial));
}

bool CPdf::Create_v7LcdMuFullPdf(loggerStruct* logger, tableListStruct* tableList, QString path, WrittenFile::Kind kind)
{
    if (!logger || !logger->m_v7LcdMu)
        return false;
    if (!NewDocument(false))
        return false;
    const v7LcdMuImage& image = logger->m_v7LcdMu->image;
    LoadFullReportFonts(true);
    pageFirst = NewPage();
    AddPage();
    DrawLcdMuFullPage(logger, false);

    if (image.status & v7LcdMuStatus::HumChannel) {
        LoadFullReportFonts(false);
        pageSecond = NewPage();
        AddPage();
        DrawLcdMuFullPage(logger, true);
    }

    if (Settings().pdfstatus & PdfAddData)
        AddDataTable_v7LcdMu(logger, tableList);

    page = pageFirst;
    width = int(HPDF_Page_GetWidth(page));
    height = int(HPDF_Page_GetHeight(page));
    DrawBrelvanaLogo(35, height - 40, 125, 125, false);
    if (pageSecond) {
        page = pageSecond;
        DrawBrelvanaLogo(35, height - 40, 85, 60, false);
    }
    // Nothing is written, and nothing rewritten, unless the whole document was.
    return SaveDocument(path, true, kind);
}
