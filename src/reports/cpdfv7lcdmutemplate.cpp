// The multi-sensor LCD logger's PDF template: the report the logger fills in by
// itself. Every label, joint and placeholder below is searched by the driver and
// overwritten by the firmware byte for byte, so the file is written uncompressed and
// no text may move.
#include "cpdf.h"

#include "appinfo.h"
#include "clock.h"
#include "cmainapp.h"
#include "cpdffieldlocator.h"
#include "cuseradmin.h"
#include "cv7lcdmu.h"
#include "settingstruct.h"
#include "vendorlink.h"
#include "folderfile.h"

#include <QFile>
#include <QtEndian>
#include <vector>

namespace {

const QString kJoin1 = QStringLiteral("\t|\t");
const QString kJoin2 = QStringLiteral("\t\t|\t");
const QString kJoin3 = QStringLiteral("\t\t\t|\t");
const QString kJoin4 = QStringLiteral("\t\t\t\t|\t");

QString latin1Text(const char* field, int size)
{
    int n = 0;
    while (n < size && field[n])
        ++n;
    return QString::fromLatin1(field, n);
}

}  // namespace

void CPdf::LoadTemplateFonts(bool registerFonts)
{
    if (Chinese()) {
        if (registerFonts) {
            HPDF_UseCNSFonts(pdf);
            HPDF_UseCNSEncodings(pdf);
        }
        fontBold = HPDF_GetFont(pdf, "SimHei", "GBK-EUC-H");
        font = HPDF_GetFont(pdf, "SimSun", "GBK-EUC-H");
        fontItalic = HPDF_GetFont(pdf, "SimSun", "GBK-EUC-H");
    } else {
        fontBold = LoadFont("Courier-Bold");
        font = LoadFont("Courier");
        fontItalic = LoadFont("Times-Italic");
    }
    // Japanese labels would reach these WinAnsi fonts as Shift-JIS codes: the template
    // carries the English labels there, written as they are.
    latinText = Settings().language == 9;
    templateCodes = Chinese();
}

bool CPdf::TemplateNeedsPagesFirst() const { return pdf && TextRuns().EmbeddedFontUsed(); }

bool CPdf::Create_v7LcdMuPdf(loggerStruct* logger, QString path)
{
    // A file left at the path from an earlier run must never be located or copied.
    if (!FolderFile::remove(path))
        return false;
    if (!logger || !logger->m_v7LcdMu)
        return false;
    const bool humidity = logger->m_v7LcdMu->image.status & v7LcdMuStatus::HumChannel;
    for (const bool pagesFirst : {false, true}) {
        if (!NewDocument(false))
            return false;
        pageSecond = nullptr;
        LoadTemplateFonts(true);
        if (pagesFirst)
            ReservePages(2);
        pageFirst = NewPage();
        AddPage();
        DrawLcdMuTemplatePage(logger, false);
        if (humidity && !pagesFirst && TemplateNeedsPagesFirst())
            continue;
        if (humidity) {
            LoadTemplateFonts(false);
            pageSecond = NewPage();
            AddPage();
            DrawLcdMuTemplatePage(logger, true);
        }
        break;
    }

    page = pageFirst;
    width = int(HPDF_Page_GetWidth(page));
    height = int(HPDF_Page_GetHeight(page));
    DrawBrelvanaLogo(35, height - 40, 125, 125, false);
    if (pageSecond) {
        page = pageSecond;
        DrawBrelvanaLogo(35, height - 40, 85, 60, false);
    }
    const bool saved = SaveDocument(path);
    latinText = templateCodes = false;
    return saved;
}

void CPdf::DrawLcdMuTemplatePage(loggerStruct* logger, bool humidity)
{
    Cv7LcdMu* driver = logger->m_v7LcdMu;
    const v7LcdMuImage& image = driver->image;
    const channelStruct& ch = humidity ? image.intHum : image.intTemp;
    const quint16 tempAlarm = image.intTemp.alarm;
    const bool statement = tempAlarm & (1u << 5);
    const QDate today = Clock::now().date();

    // Texts of the logger and the user: split wherever the driver could find a field.
    QStringList sought;
    for (const CPdfFieldLocator::Table& t : {CPdfFieldLocator::lcdMuFirstPage(), CPdfFieldLocator::lcdMuHumidityPage()})
        sought << CPdfFieldLocator::soughtTexts(t, "Cv7LcdMu");
    sought << QStringLiteral("xx") << QStringLiteral("Summary / Statistics") << driver->markerCurve
           << driver->markerCurve2 << driver->markerHistBar << driver->markerHistBar2 << driver->markerBookmark
           << driver->markerBookmark2;
    auto guarded = [&sought](const QString& text) { return GuardFieldText(text, sought); };
    const QString name = guarded(latin1Text(image.strName, sizeof image.strName));
    const QString serial = guarded(latin1Text(image.strSerial, sizeof image.strSerial));
    const QString description = guarded(latin1Text(image.strDeviceDescription, sizeof image.strDeviceDescription));
    // Printed as the logger keeps it.
    const QString user = guarded(driver->UserName());

    // Configuration box.
    const quint8 zone = reinterpret_cast<const quint8*>(&image)[287];
    const bool unlimited = image.tripMax == 0xFFFF;
    QString tripLine;
    if (!humidity && unlimited)
        tripLine = MultiTemplateLabel(QT_TR_NOOP("Conf. Trip Dur.:")) + kJoin2 + guarded(driver->stopDelayText);
    else if (unlimited)
        tripLine = MultiTemplateLabel(QT_TR_NOOP("Trips Remaining:")) + kJoin2 + MultiTemplateLabel(QT_TR_NOOP("Multiple"));
    else
        tripLine = MultiTemplateLabel(QT_TR_NOOP("Trips Remaining:")) + QStringLiteral("\t\t|\txx005");
    auto programmed = [&](quint32 bit, const v7LcdMuRtccTimeDate& rtcc) {
        return (image.status & bit) ? driver->Rtcc2DateTimeControl(rtcc).toString(QStringLiteral("dd/MM/yy hh:mm"))
                                    : MultiTemplateLabel(QT_TR_NOOP("Parameter not set"));
    };
    const QStringList config = {
        MultiTemplateLabel(QT_TR_NOOP("Device Name:")) + kJoin2 + name,
        MultiTemplateLabel(QT_TR_NOOP("Serial Number:")) + kJoin2 + serial,
        MultiTemplateLabel(QT_TR_NOOP("Time Zone")) + kJoin3 + TimeZoneText(zone),
        MultiTemplateLabel(QT_TR_NOOP("Firmware Version:")) + kJoin1 + QString::asprintf("%d.%02d", image.hardware, image.firmware) +
            (image.firmwareLetter ? QString(QChar(image.firmwareLetter)) : QString()),
        MultiTemplateLabel(QT_TR_NOOP("Software Version:")) + kJoin1 + QStringLiteral("%1 Admin").arg(appinfo::kVersion),
        MultiTemplateLabel(QT_TR_NOOP("Trip Number:")) + QStringLiteral("\t\t\t|\txx005"),
        tripLine,
        MultiTemplateLabel(QT_TR_NOOP("Temp. Unit:")) + kJoin3 + (Settings().modeCelsius ? MultiTemplateLabel(QT_TR_NOOP("Celsius")) : MultiTemplateLabel(QT_TR_NOOP("Fahrenheit"))),
        MultiTemplateLabel(QT_TR_NOOP("Battery:")) + QStringLiteral("\t\t\t|\txx       012"),
        MultiTemplateLabel(QT_TR_NOOP("Total Records:")) + QStringLiteral("\t|\txx005"),
        MultiTemplateLabel(QT_TR_NOOP("Sampling Rate:")) + kJoin2 + FormatDateTimeToString(driver->Sec2TimeControl(int(image.interval))),
        MultiTemplateLabel(QT_TR_NOOP("Start Delay:")) + kJoin2 + FormatDateTimeToString(driver->Sec2TimeControl(int(image.startDelay))),
        MultiTemplateLabel(QT_TR_NOOP("Start Time:")) + kJoin3 + programmed(v7LcdMuStatus::StartAtTime, image.startRtcc),
        MultiTemplateLabel(QT_TR_NOOP("Stop Time:")) + kJoin3 + programmed(v7LcdMuStatus::StopAtTime, image.stopRtcc),
        MultiTemplateLabel(QT_TR_NOOP("Configured by:")) + kJoin1 + user,
        MultiTemplateLabel(QT_TR_NOOP("Configured on:")) + kJoin1 + today.toString(QStringLiteral("dd/MM/yy")),
    };
    DrawGroupBox(170, height - 40, 200, 142, MultiTemplateLabel(QT_TR_NOOP("Specification & Configuration")), config, 90, 0, 0, 0, 18);

    // Alarm box.
    QStringList alarms = {QStringLiteral("[B]") + MultiTemplateLabel(QT_TR_NOOP("Type:")) + kJoin1 + (humidity ? MultiTemplateLabel(QT_TR_NOOP("Hum.")) : MultiTemplateLabel(QT_TR_NOOP("Temp."))) + kJoin1 +
                          MultiTemplateLabel(QT_TR_NOOP("Consecutive")) + kJoin2 + MultiTemplateLabel(QT_TR_NOOP("Total")) + kJoin3 + MultiTemplateLabel(QT_TR_NOOP("Out of Spec."))};
    const QString levels[4] = {MultiTemplateLabel(QT_TR_NOOP("EH:")), MultiTemplateLabel(QT_TR_NOOP("H:")), MultiTemplateLabel(QT_TR_NOOP("L:")), MultiTemplateLabel(QT_TR_NOOP("EL:"))};
    for (int k = 0; k < 4; ++k) {
        QString threshold = MultiTemplateLabel(QT_TR_NOOP("not set")), consecutive, total;
        if (ch.alarm & (1u << k)) {
            threshold = humidity ? FormatHumToString(ch.threshold[k]) + QLatin1Char('%')
                                 : FormatTempToString(ch.threshold[k]) + unit;
            consecutive = FormatDateTimeToStringFull(
                driver->Sec2TimeControl(int(ch.delayConsecutive[k] * image.interval)));
            total = FormatDateTimeToStringFull(driver->Sec2TimeControl(int(ch.delayCumulative[k] * image.interval)));
        }
        alarms << levels[k] + kJoin1 + threshold + kJoin1 + consecutive + kJoin1 + total +
                      QStringLiteral("\t|\txx       012");
    }
    DrawGroupBox(width - 310, height - 40, 275, 55, MultiTemplateLabel(QT_TR_NOOP("Alarms (Time above / below Alarms)")), alarms, 30, 45, 65, 65,
                 18);

    // Summary box.
    const QDate due(2000 + image.calDueDate[2], image.calDueDate[1], image.calDueDate[0]);
    const QString dueText = due.toString(QStringLiteral("dd/MM/yyyy"));
    QString dueCell;
    if (due.isValid() && due > today)
        dueCell = MultiTemplateLabel(QT_TR_NOOP("Calibration due:")) + kJoin1 + dueText;
    else if (humidity || image.calDueDate[2] != 0)
        dueCell = QStringLiteral("[R][B]") + MultiTemplateLabel(QT_TR_NOOP("Calibration due:")) + kJoin1 + QStringLiteral("[R][B]") + dueText;
    const QString stoppedBy = MultiTemplateLabel(QT_TR_NOOP("Stopped by:")) + QStringLiteral("\t\t\t\t|\txx           016");
    QStringList summary;
    if (!humidity) {
        summary = QStringList{
            MultiTemplateLabel(QT_TR_NOOP("Maximum Temperature:")) + QStringLiteral("\t\t|\txx0000000012\t\t|\t") + MultiTemplateLabel(QT_TR_NOOP("Status:")) +
                QStringLiteral("\t\t\t\t|\txx           0017"),
            MultiTemplateLabel(QT_TR_NOOP("Minimum Temperature:")) + QStringLiteral("\t\t|\txx0000000012\t\t|\t") + MultiTemplateLabel(QT_TR_NOOP("Trip Duration:")) +
                QStringLiteral("\t\t|\txx        013"),
            MultiTemplateLabel(QT_TR_NOOP("Average Temperature:")) + QStringLiteral("\t\t|\txx0000000012\t\t|\t") + MultiTemplateLabel(QT_TR_NOOP("Time within Spec:")) +
                QStringLiteral("\t\t|\txx        013"),
            MultiTemplateLabel(QT_TR_NOOP("Mean Kinetic Temp:")) + QStringLiteral("\t\t|\txx0000000012\t\t|\t") + MultiTemplateLabel(QT_TR_NOOP("Started Time:")) +
                QStringLiteral("\t\t\t|\txx            017"),
            MultiTemplateLabel(QT_TR_NOOP("Active Bookmarks:")) + QStringLiteral("\t\t|\txx3\t\t\t\t\t|\t") + MultiTemplateLabel(QT_TR_NOOP("Stopped Time:")) +
                QStringLiteral("\t\t\t|\txx            017"),
            MultiTemplateLabel(QT_TR_NOOP("Started by:")) + QStringLiteral("\t\t\t\t|\txx           016\t|\t") + MultiTemplateLabel(QT_TR_NOOP("Memory Used:")) +
                QStringLiteral("\t\t\t|\txx            017"),
            stoppedBy + kJoin1 + (statement ? QString() : dueCell),
        };
    } else {
        summary = QStringList{
            MultiTemplateLabel(QT_TR_NOOP("Maximum Humidity:")) + QStringLiteral("\t\t|\txx0000000012\t\t|\t") + MultiTemplateLabel(QT_TR_NOOP("Status:")) +
                QStringLiteral("\t\t\t\t|\txx           0017"),
            MultiTemplateLabel(QT_TR_NOOP("Minimum Humidity:")) + QStringLiteral("\t\t|\txx0000000012\t\t|\t") + MultiTemplateLabel(QT_TR_NOOP("Trip Duration:")) +
                QStringLiteral("\t\t|\txx        013"),
            MultiTemplateLabel(QT_TR_NOOP("Average Humidity:")) + QStringLiteral("\t\t|\txx0000000012\t\t|\t") + MultiTemplateLabel(QT_TR_NOOP("Time within Spec:")) +
                QStringLiteral("\t\t|\txx        013"),
            MultiTemplateLabel(QT_TR_NOOP("Active Bookmarks:")) + QStringLiteral("\t\t|\txx3\t\t\t\t\t|\t") + MultiTemplateLabel(QT_TR_NOOP("Started Time:")) +
                QStringLiteral("\t\t\t|\txx            017"),
            MultiTemplateLabel(QT_TR_NOOP("Started by:")) + QStringLiteral("\t\t\t\t|\txx           016\t|\t") + MultiTemplateLabel(QT_TR_NOOP("Stopped Time:")) +
                QStringLiteral("\t\t\t|\txx            017"),
            statement ? stoppedBy : stoppedBy + kJoin1 + dueCell,
        };
    }
    DrawGroupBox(375, height - 104, 382, 78,
                 MultiTemplateLabel(QT_TR_NOOP("Summary / Statistics         File Created at:")) + kTextSegment + QStringLiteral(" xx            017"), summary, 110,
                 85, 95, 92, 17);

    // Graph box; its markers are what the driver seeks in the saved file.
    std::vector<int> columns(600);
    const int low = ch.rangeLow;
    const int high = ch.rangeHigh;
    const QStringList markers = DrawGraphBox_v7LcdMu(logger, 35, height - 190, width - 70, 380,
                                                     MultiTemplateLabel(QT_TR_NOOP("Description:")) + QLatin1Char(' ') + description,
                                                     columns.data(), 600, low, high, humidity ? 1 : 0, name);
    if (markers.size() >= 3) {
        if (!humidity) {
            driver->markerCurve = markers.at(0);
            driver->markerHistBar = markers.at(1);
            driver->markerBookmark = markers.at(2);
            if ((logger->status & v7LcdMuStatus::LightChannel) && markers.size() >= 4)
                driver->markerCurve2 = markers.at(3);
        } else {
            driver->markerCurve2 = markers.at(0);
            driver->markerHistBar2 = markers.at(1);
            driver->markerBookmark2 = markers.at(2);
        }
    }
    DrawAlarmBox(width - 425, height - 40, 125, 55, false, false, false, false);

    // Accuracy sentence by the sensor, then the certificate or statement line.
    QString sentence;
    if (!humidity) {
        if (image.sensor & 0x0C)
            sentence = MultiTemplateLabel(QT_TR_NOOP("This v7Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F)."));
        else if (image.sensor & 0x02)
            sentence = MultiTemplateLabel(QT_TR_NOOP("This v7Lcd has an accuracy of ±0.3°C from -40°C to +130°C."));
        else
            sentence = MultiTemplateLabel(QT_TR_NOOP("This v7Lcd has an accuracy of ±0.3°C from -40°C to +80°C."));
    } else if (!statement) {
        sentence = MultiTemplateLabel(QT_TR_NOOP("This v7Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and "
                      "a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo."));
    } else if (image.sensor & 0x0C) {
        sentence = MultiTemplateLabel(QT_TR_NOOP("This v7Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH."));
    }
    sentence.replace(QLatin1String("v7Lcd"), name).replace(QLatin1String("Quelvo"), QLatin1String("Brelvana"));
    DrawLcdMuFootLines(logger, sentence, serial);
}

HPDF_Point CPdf::DrawFootSentence(const QString& sentence)
{
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, fontItalic, 7);
    FitFootLine(39, sentence);
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    HPDF_Page_MoveTextPos(page, 39, 40 - lineSize);
    ShowLatin1(sentence);
    const HPDF_Point end = HPDF_Page_GetCurrentTextPos(page);
    HPDF_Page_EndText(page);
    return end;
}

void CPdf::DrawFootLink(HPDF_Point at, const QString& lead, const QString& shownSerial, const QUrl& link)
{
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, fontItalic, 7);
    FitFootLine(at.x, lead + QLatin1Char('#') + shownSerial);
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    HPDF_Page_MoveTextPos(page, at.x, at.y);
    ShowLatin1(lead);
    HPDF_Page_SetRGBFill(page, 0, 0, 1);
    const HPDF_Point start = HPDF_Page_GetCurrentTextPos(page);
    ShowLatin1(QLatin1Char('#') + shownSerial);
    const HPDF_Point stop = HPDF_Page_GetCurrentTextPos(page);
    HPDF_Page_EndText(page);
    if (!link.isValid())
        return;
    const HPDF_Rect rect = {HPDF_REAL(int(start.x)), HPDF_REAL(int(start.y - 2)), HPDF_REAL(int(stop.x)),
                            HPDF_REAL(int(start.y + 6))};
    HPDF_Annotation annotation =
        HPDF_Page_CreateURILinkAnnot(page, rect, link.toString(QUrl::FullyEncoded).toLatin1().constData());
    if (annotation)
        HPDF_LinkAnnot_SetBorderStyle(annotation, 0, 0, 0);
}

void CPdf::DrawLcdMuFootLines(loggerStruct* logger, const QString& sentence, const QString& shownSerial)
{
    const v7LcdMuImage& image = logger->m_v7LcdMu->image;
    const bool statement = image.intTemp.alarm & (1u << 5);
    const HPDF_Point end = DrawFootSentence(sentence);

    // The logger template keeps its English words in Japanese; the report is in the language.
    auto footLabel = [this](const char* source) {
        return latinText || templateCodes ? MultiTemplateLabel(source) : tr(source);
    };
    QUrl link;
    HPDF_Point at{39, HPDF_REAL(40 - 2 * lineSize)};
    QString lead;
    if (!statement) {
        lead = footLabel(QT_TR_NOOP("The reference equipment used is traceable to National Institute of Standards and Technology. Device:"));
        link = VendorLink::calCertificate(latin1Text(image.strSerial, sizeof image.strSerial));
    } else if (image.hardware >= 6) {
        at = {end.x + 10, end.y};
        lead = footLabel(QT_TR_NOOP("Statement of accuracy: "));
        // The serial kept for the links; a recording read without its tab has only the image's.
        const QString serialText = logger->strSerialImage.isEmpty() ? latin1Text(image.strSerial, sizeof image.strSerial)
                                                                     : logger->strSerialImage;
        link = VendorLink::statementOfAccuracy(serialText);
    } else {
        return;
    }
    DrawFootLink(at, lead, shownSerial, link);
}
