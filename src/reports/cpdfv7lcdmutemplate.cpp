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

// Joints for rows whose value is printed now. Rows with a placeholder spell their joint out in the
// literal, so changing a constant here does not move those.
const QString kJoin1 = QStringLiteral("\t|\t");
const QString kJoin2 = QStringLiteral("\t\t|\t");
const QString kJoin3 = QStringLiteral("\t\t\t|\t");
const QString kJoin4 = QStringLiteral("\t\t\t\t|\t");

QString latin1Text(const char* field, int size)
{
    // The image fields have a fixed size and need not end in a zero byte. The size is tested
    // before the byte is read, so a completely filled field gives all its characters and nothing
    // beyond it is read.
    int n = 0;
    while (n < size && field[n])
        ++n;
    return QString::fromLatin1(field, n);
}

}  // namespace

// The logger's and the user's texts a page shows, guarded; the day it is written.
struct CPdf::LcdMuTemplateTexts {
    // The four strings have been through GuardFieldText, so they are for display only; links are
    // built from the raw serial. The day is taken once per page, so the configuration date and the
    // calibration check cannot fall on different days around midnight.
    QString name, serial, user, tripDuration;
    QDate today;
};

// Picks the fonts and sets the two flags that choose the label language. registerFonts is true
// once for each new document: libharu wants the Chinese fonts and encodings registered before
// HPDF_GetFont can find them, and reports an error if they are registered again, so the second
// page passes false.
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
    // Both flags also steer the drawing methods shared with the ordinary report, such as
    // ShowCentred and the graph captions. They stay set while the pages are drawn, and
    // Create_v7LcdMuPdf clears them after saving.
    templateCodes = Chinese();
}

// Can only be answered once a page has been drawn, as it asks whether the text drawn so far used
// an embedded font.
bool CPdf::TemplateNeedsPagesFirst() const { return pdf && TextRuns().EmbeddedFontUsed(); }

bool CPdf::Create_v7LcdMuPdf(loggerStruct* logger, QString path)
{
    // A file left at the path from an earlier run must never be located or copied.
    if (!FolderFile::remove(path))
        return false;
    if (!logger || !logger->m_v7LcdMu)
        return false;
    const bool humidity = logger->m_v7LcdMu->image.status & v7LcdMuStatus::HumChannel;
    // At most two passes. The first draws without reserving pages; if there is a humidity page to
    // follow and the first page used an embedded font, the document is started again with both
    // pages reserved before anything is drawn. A one-page template, or one without an embedded
    // font, is finished in the first pass.
    for (const bool pagesFirst : {false, true}) {
        if (!NewDocument(false))
            return false;
        // The logo step below tests this pointer, so a page from an earlier document must not be
        // left in it.
        pageSecond = nullptr;
        // Font handles belong to their libharu document, so each pass has to fetch them anew after
        // NewDocument.
        LoadTemplateFonts(true);
        if (pagesFirst)
            ReservePages(2);
        pageFirst = NewPage();
        AddPage();
        DrawLcdMuTemplatePage(logger, false);
        // Leaves the half-made document to the NewDocument call of the second pass. There
        // pagesFirst is true, so this test cannot send the loop round again. The markers the
        // driver got from the first page are replaced when that page is redrawn.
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

    // The drawing methods work on the member page, which still points at the last page drawn, so
    // it is set back for the first logo and moved on for the second. Both logos come after all the
    // text, the humidity page's being the smaller.
    page = pageFirst;
    width = int(HPDF_Page_GetWidth(page));
    height = int(HPDF_Page_GetHeight(page));
    DrawBrelvanaLogo(35, height - 40, 125, 125, false);
    if (pageSecond) {
        page = pageSecond;
        DrawBrelvanaLogo(35, height - 40, 85, 60, false);
    }
    const bool saved = SaveDocument(path);
    // Cleared whether or not the save worked; otherwise a later report from this object would take
    // its labels from the template's phrases.
    latinText = templateCodes = false;
    return saved;
}

// Draws one channel's page and, from the graph box, hands the driver the marker texts it will seek
// in the saved file. The first page must be drawn before the humidity page, because the texts
// guarded on the second also have to avoid the markers set by the first.
void CPdf::DrawLcdMuTemplatePage(loggerStruct* logger, bool humidity)
{
    Cv7LcdMu* driver = logger->m_v7LcdMu;
    const v7LcdMuImage& image = driver->image;
    const channelStruct& ch = humidity ? image.intHum : image.intTemp;

    // Texts of the logger and the user: split wherever the driver could find a field.
    QStringList sought;
    // The tables of both pages are used whichever page is being drawn: a device name on one page
    // could otherwise match a field text meant for the other.
    for (const CPdfFieldLocator::Table& t : {CPdfFieldLocator::lcdMuFirstPage(), CPdfFieldLocator::lcdMuHumidityPage()})
        sought << CPdfFieldLocator::soughtTexts(t, "Cv7LcdMu");
    // "xx" opens the placeholders, and the summary heading is sought as well. The markers are
    // those the driver holds at this moment, before this page's graph has set its own.
    sought << QStringLiteral("xx") << QStringLiteral("Summary / Statistics") << driver->markerCurve
           << driver->markerCurve2 << driver->markerHistBar << driver->markerHistBar2 << driver->markerBookmark
           << driver->markerBookmark2;
    auto guarded = [&sought](const QString& text) { return GuardFieldText(text, sought); };
    LcdMuTemplateTexts texts;
    texts.name = guarded(latin1Text(image.strName, sizeof image.strName));
    texts.serial = guarded(latin1Text(image.strSerial, sizeof image.strSerial));
    const QString description = guarded(latin1Text(image.strDeviceDescription, sizeof image.strDeviceDescription));
    // Printed as the logger keeps it.
    texts.user = guarded(driver->UserName());
    texts.tripDuration = guarded(driver->stopDelayText);
    texts.today = Clock::now().date();

    DrawGroupBox(170, height - 40, 200, 142, MultiTemplateLabel(QT_TR_NOOP("Specification & Configuration")),
                 LcdMuTemplateConfiguration(logger, humidity, texts), 90, 0, 0, 0, 18);
    DrawGroupBox(width - 310, height - 40, 275, 55, MultiTemplateLabel(QT_TR_NOOP("Alarms (Time above / below Alarms)")),
                 LcdMuTemplateAlarms(logger, humidity), 30, 45, 65, 65, 18);
    // The creation time is a placeholder inside the box title, apart from the rows. kTextSegment
    // stands between the translated caption and the placeholder, which is itself never translated.
    DrawGroupBox(375, height - 104, 382, 78,
                 MultiTemplateLabel(QT_TR_NOOP("Summary / Statistics         File Created at:")) + kTextSegment +
                     QStringLiteral(" xx            017"),
                 LcdMuTemplateSummary(logger, humidity, texts.today), 110, 85, 95, 92, 17);

    // Graph box; its markers are what the driver seeks in the saved file.
    std::vector<int> columns(600);
    // The 600 entries match the plot, which runs from 100 to 700 points right of the box edge, one
    // point per entry. The buffer is only working space: the graph box fills it with its own
    // levels. The name is passed as the model name, and its ending, such as "HT", selects the axis
    // and the plot divisions.
    const QStringList markers = DrawGraphBox_v7LcdMu(
        logger, 35, height - 190, width - 70, 380, MultiTemplateLabel(QT_TR_NOOP("Description:")) + QLatin1Char(' ') + description,
        columns.data(), 600, ch.rangeLow, ch.rangeHigh, humidity ? 1 : 0, texts.name);
    // The graph box returns either nothing or at least three texts, in the order curve, histogram
    // bar, bookmark, then the light curve if one was drawn. With an empty list the driver keeps
    // the markers it had.
    if (markers.size() >= 3) {
        if (!humidity) {
            driver->markerCurve = markers.at(0);
            driver->markerHistBar = markers.at(1);
            driver->markerBookmark = markers.at(2);
            // markerCurve2 serves two curves: the light curve here and the humidity curve in the
            // other branch. The humidity page is drawn later, so when there is one its marker is
            // the one that remains.
            if ((logger->status & v7LcdMuStatus::LightChannel) && markers.size() >= 4)
                driver->markerCurve2 = markers.at(3);
        } else {
            driver->markerCurve2 = markers.at(0);
            driver->markerHistBar2 = markers.at(1);
            driver->markerBookmark2 = markers.at(2);
        }
    }
    DrawAlarmBox(width - 425, height - 40, 125, 55, false, false, false, false);
    DrawLcdMuFootLines(logger, LcdMuTemplateSentence(logger, humidity, texts.name), texts.serial);
}

// Settings known when the template is made are printed as values. What changes during a trip (trip
// number, trips remaining, battery, total records) is printed as a placeholder for the firmware.
// The digits closing a placeholder give its full length: "xx005" is 5 characters, and "xx
// 012" is 2 + 7 + 3 = 12. Keep the length and the digits in step.
QStringList CPdf::LcdMuTemplateConfiguration(loggerStruct* logger, bool humidity, const LcdMuTemplateTexts& texts) const
{
    auto label = [this](const char* source) { return MultiTemplateLabel(source); };
    Cv7LcdMu* driver = logger->m_v7LcdMu;
    const v7LcdMuImage& image = driver->image;
    const quint8 zone = reinterpret_cast<const quint8*>(&image)[287];
    const bool unlimited = image.tripMax == 0xFFFF;
    QString tripLine;
    // Without a trip limit the text is final: the duration on the temperature page, the word for
    // multiple trips on the humidity page. With a limit the number left falls from trip to trip,
    // so a placeholder is needed.
    if (!humidity && unlimited)
        tripLine = label(QT_TR_NOOP("Conf. Trip Dur.:")) + kJoin2 + texts.tripDuration;
    else if (unlimited)
        tripLine = label(QT_TR_NOOP("Trips Remaining:")) + kJoin2 + label(QT_TR_NOOP("Multiple"));
    else
        tripLine = label(QT_TR_NOOP("Trips Remaining:")) + QStringLiteral("\t\t|\txx005");
    // The date is day first in each language, Japanese included, since the template carries
    // English labels there.
    auto programmed = [&](quint32 bit, const v7LcdMuRtccTimeDate& rtcc) {
        return (image.status & bit) ? driver->Rtcc2DateTimeControl(rtcc).toString(QStringLiteral("dd/MM/yy hh:mm"))
                                    : label(QT_TR_NOOP("Parameter not set"));
    };
    auto duration = [&](quint32 seconds) { return FormatDateTimeToString(driver->Sec2TimeControl(int(seconds))); };
    const QString firmware = QString::asprintf("%d.%02d", image.hardware, image.firmware) +
                             (image.firmwareLetter ? QString(QChar(image.firmwareLetter)) : QString());
    const QString unitName = Settings().modeCelsius ? label(QT_TR_NOOP("Celsius")) : label(QT_TR_NOOP("Fahrenheit"));
    return {
        label(QT_TR_NOOP("Device Name:")) + kJoin2 + texts.name,
        label(QT_TR_NOOP("Serial Number:")) + kJoin2 + texts.serial,
        label(QT_TR_NOOP("Time Zone")) + kJoin3 + TimeZoneText(zone),
        label(QT_TR_NOOP("Firmware Version:")) + kJoin1 + firmware,
        label(QT_TR_NOOP("Software Version:")) + kJoin1 + QStringLiteral("%1 Admin").arg(appinfo::kVersion),
        label(QT_TR_NOOP("Trip Number:")) + QStringLiteral("\t\t\t|\txx005"),
        tripLine,
        label(QT_TR_NOOP("Temp. Unit:")) + kJoin3 + unitName,
        label(QT_TR_NOOP("Battery:")) + QStringLiteral("\t\t\t|\txx       012"),
        label(QT_TR_NOOP("Total Records:")) + QStringLiteral("\t|\txx005"),
        label(QT_TR_NOOP("Sampling Rate:")) + kJoin2 + duration(image.interval),
        label(QT_TR_NOOP("Start Delay:")) + kJoin2 + duration(image.startDelay),
        label(QT_TR_NOOP("Start Time:")) + kJoin3 + programmed(v7LcdMuStatus::StartAtTime, image.startRtcc),
        label(QT_TR_NOOP("Stop Time:")) + kJoin3 + programmed(v7LcdMuStatus::StopAtTime, image.stopRtcc),
        label(QT_TR_NOOP("Configured by:")) + kJoin1 + texts.user,
        label(QT_TR_NOOP("Configured on:")) + kJoin1 + texts.today.toString(QStringLiteral("dd/MM/yy")),
    };
}

// Thresholds and allowed delays are fixed by the configuration and printed now; only the time out
// of specification is left to the firmware.
QStringList CPdf::LcdMuTemplateAlarms(loggerStruct* logger, bool humidity) const
{
    auto label = [this](const char* source) { return MultiTemplateLabel(source); };
    Cv7LcdMu* driver = logger->m_v7LcdMu;
    const v7LcdMuImage& image = driver->image;
    const channelStruct& ch = humidity ? image.intHum : image.intTemp;
    QStringList alarms = {QStringLiteral("[B]") + label(QT_TR_NOOP("Type:")) + kJoin1 +
                          (humidity ? label(QT_TR_NOOP("Hum.")) : label(QT_TR_NOOP("Temp."))) + kJoin1 +
                          label(QT_TR_NOOP("Consecutive")) + kJoin2 + label(QT_TR_NOOP("Total")) + kJoin3 +
                          label(QT_TR_NOOP("Out of Spec."))};
    const QString levels[4] = {label(QT_TR_NOOP("EH:")), label(QT_TR_NOOP("H:")), label(QT_TR_NOOP("L:")),
                               label(QT_TR_NOOP("EL:"))};
    for (int k = 0; k < 4; ++k) {
        QString threshold = label(QT_TR_NOOP("not set")), consecutive, total;
        // Bit k of the alarm byte enables level k, in the order of the levels above. Delays are
        // kept in samples, so 6 samples at an interval of 600 seconds are shown as 3600 seconds.
        if (ch.alarm & (1u << k)) {
            threshold = humidity ? FormatHumToString(ch.threshold[k]) + QLatin1Char('%')
                                 : FormatTempToString(ch.threshold[k]) + unit;
            consecutive = FormatDateTimeToStringFull(
                driver->Sec2TimeControl(int(ch.delayConsecutive[k] * image.interval)));
            total = FormatDateTimeToStringFull(driver->Sec2TimeControl(int(ch.delayCumulative[k] * image.interval)));
        }
        // The placeholder is written for a level that is not set too, so the page has four of
        // these fields whichever alarms are in use.
        alarms << levels[k] + kJoin1 + threshold + kJoin1 + consecutive + kJoin1 + total +
                      QStringLiteral("\t|\txx       012");
    }
    return alarms;
}

// Builds the rows from two fixed tables and adds the "Stopped by" row by hand, because its right
// half depends on the calibration date.
QStringList CPdf::LcdMuTemplateSummary(loggerStruct* logger, bool humidity, const QDate& today) const
{
    const v7LcdMuImage& image = logger->m_v7LcdMu->image;
    auto label = [this](const char* source) { return MultiTemplateLabel(source); };
    // Bit 5 of the temperature alarm means the logger has a statement of accuracy instead of a
    // calibration date. It is read from the temperature channel on the humidity page too, and it
    // also selects the foot lines.
    const bool statement = image.intTemp.alarm & (1u << 5);
    const QDate due(2000 + image.calDueDate[2], image.calDueDate[1], image.calDueDate[0]);
    const QString dueText = due.toString(QStringLiteral("dd/MM/yyyy"));
    QString dueCell;
    // Three outcomes. A date after today is printed plainly. Today, a past day or an invalid date
    // gets the marks on both cells. On the temperature page a year byte of 0 that is not in the
    // future leaves the cell empty, while the humidity page still prints it marked.
    if (due.isValid() && due > today)
        dueCell = label(QT_TR_NOOP("Calibration due:")) + kJoin1 + dueText;
    else if (humidity || image.calDueDate[2] != 0)
        dueCell = QStringLiteral("[R][B]") + label(QT_TR_NOOP("Calibration due:")) + kJoin1 + QStringLiteral("[R][B]") + dueText;
    const QString stoppedBy = label(QT_TR_NOOP("Stopped by:")) + QStringLiteral("\t\t\t\t|\txx           016");

    // Left caption, the joint and placeholder between, right caption, its joint and placeholder.
    struct Row {
        // left and right are source texts that go through the phrase table when the row is built;
        // middle and tail are copied as they stand. A placeholder must therefore stay in middle or
        // tail, or a translation could alter it.
        const char* left;
        const char* middle;
        const char* right;
        const char* tail;
    };
    // Shared by the rows whose left value has a 12-character field: the joint after the caption,
    // the placeholder, then the joint to the right caption.
    static const char* const twelve = "\t\t|\txx0000000012\t\t|\t";
    // QT_TR_NOOP only marks the captions for translation. The table is static and keeps the source
    // texts, so the labels follow the language in force at each call.
    static const Row temperatureRows[] = {
        {QT_TR_NOOP("Maximum Temperature:"), twelve, QT_TR_NOOP("Status:"), "\t\t\t\t|\txx           0017"},
        {QT_TR_NOOP("Minimum Temperature:"), twelve, QT_TR_NOOP("Trip Duration:"), "\t\t|\txx        013"},
        {QT_TR_NOOP("Average Temperature:"), twelve, QT_TR_NOOP("Time within Spec:"), "\t\t|\txx        013"},
        {QT_TR_NOOP("Mean Kinetic Temp:"), twelve, QT_TR_NOOP("Started Time:"), "\t\t\t|\txx            017"},
        {QT_TR_NOOP("Active Bookmarks:"), "\t\t|\txx3\t\t\t\t\t|\t", QT_TR_NOOP("Stopped Time:"), "\t\t\t|\txx            017"},
        {QT_TR_NOOP("Started by:"), "\t\t\t\t|\txx           016\t|\t", QT_TR_NOOP("Memory Used:"), "\t\t\t|\txx            017"},
    };
    static const Row humidityRows[] = {
        {QT_TR_NOOP("Maximum Humidity:"), twelve, QT_TR_NOOP("Status:"), "\t\t\t\t|\txx           0017"},
        {QT_TR_NOOP("Minimum Humidity:"), twelve, QT_TR_NOOP("Trip Duration:"), "\t\t|\txx        013"},
        {QT_TR_NOOP("Average Humidity:"), twelve, QT_TR_NOOP("Time within Spec:"), "\t\t|\txx        013"},
        {QT_TR_NOOP("Active Bookmarks:"), "\t\t|\txx3\t\t\t\t\t|\t", QT_TR_NOOP("Started Time:"), "\t\t\t|\txx            017"},
        {QT_TR_NOOP("Started by:"), "\t\t\t\t|\txx           016\t|\t", QT_TR_NOOP("Stopped Time:"), "\t\t\t|\txx            017"},
    };
    QStringList summary;
    // Taking the array by reference keeps its length, so one lambda serves both tables although
    // they have six and five rows.
    const auto add = [&](const auto& rows) {
        for (const Row& row : rows)
            summary << label(row.left) + QLatin1String(row.middle) + label(row.right) + QLatin1String(row.tail);
    };
    if (humidity)
        add(humidityRows);
    else
        add(temperatureRows);
    // The temperature page writes the joint even when nothing follows it, while the humidity page
    // with a statement ends after the placeholder.
    if (!humidity)
        summary << stoppedBy + kJoin1 + (statement ? QString() : dueCell);
    else
        summary << (statement ? stoppedBy : stoppedBy + kJoin1 + dueCell);
    return summary;
}

// The accuracy sentence by the sensor, the logger's name in it.
QString CPdf::LcdMuTemplateSentence(loggerStruct* logger, bool humidity, const QString& name) const
{
    const v7LcdMuImage& image = logger->m_v7LcdMu->image;
    const bool statement = image.intTemp.alarm & (1u << 5);
    QString sentence;
    if (!humidity) {
        // The 0x0C bits are tested first and win over 0x02: a sensor value of 0x06 gets the ±0.2°C
        // sentence, 0x02 alone the one reaching +130°C, and neither the ±0.3°C sentence up to
        // +80°C.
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
        // The only branch without an else: a humidity page with a statement but none of these
        // sensor bits gets an empty sentence.
        sentence = MultiTemplateLabel(QT_TR_NOOP("This v7Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH."));
    }
    // The names go in after the lookup, because the phrase table is searched with the unchanged
    // source text. A translated phrase has to keep the word "v7Lcd", or the logger's name will not
    // appear in it.
    sentence.replace(QLatin1String("v7Lcd"), name).replace(QLatin1String("Quelvo"), QLatin1String("Brelvana"));
    return sentence;
}

// Draws the sentence on the upper foot line and returns the point where it ends, so that a link
// can continue on the same line.
HPDF_Point CPdf::DrawFootSentence(const QString& sentence)
{
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, fontItalic, 7);
    // Comes after the font is set, since how much room the sentence takes depends on the font and
    // size.
    FitFootLine(39, sentence);
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    HPDF_Page_MoveTextPos(page, 39, 40 - lineSize);
    ShowLatin1(sentence);
    // Must be read before HPDF_Page_EndText: outside a text object libharu has no text position
    // and returns 0, 0.
    const HPDF_Point end = HPDF_Page_GetCurrentTextPos(page);
    HPDF_Page_EndText(page);
    return end;
}

void CPdf::DrawFootLink(HPDF_Point at, const QString& lead, const QString& shownSerial, const QUrl& link)
{
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, fontItalic, 7);
    // Lead and serial are fitted as one string because they share a line; fitting the lead alone
    // would leave no room for the serial.
    FitFootLine(at.x, lead + QLatin1Char('#') + shownSerial);
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    HPDF_Page_MoveTextPos(page, at.x, at.y);
    ShowLatin1(lead);
    HPDF_Page_SetRGBFill(page, 0, 0, 1);
    // The positions before and after the blue serial give the clickable area its left and right
    // edges, so only the number is a link, not the lead.
    const HPDF_Point start = HPDF_Page_GetCurrentTextPos(page);
    ShowLatin1(QLatin1Char('#') + shownSerial);
    const HPDF_Point stop = HPDF_Page_GetCurrentTextPos(page);
    HPDF_Page_EndText(page);
    // Without a valid link the text stays on the page as drawn, just not clickable.
    if (!link.isValid())
        return;
    // The order is left, bottom, right, top, cut to whole points. A serial from 120.7 to 160.2 on
    // a baseline of 24 gives 120, 22, 160, 30, two points below the baseline and six above.
    const HPDF_Rect rect = {HPDF_REAL(int(start.x)), HPDF_REAL(int(start.y - 2)), HPDF_REAL(int(stop.x)),
                            HPDF_REAL(int(start.y + 6))};
    HPDF_Annotation annotation =
        HPDF_Page_CreateURILinkAnnot(page, rect, link.toString(QUrl::FullyEncoded).toLatin1().constData());
    // The annotation is null if libharu could not create it. A border width of 0 keeps viewers
    // from drawing a frame round the number.
    if (annotation)
        HPDF_LinkAnnot_SetBorderStyle(annotation, 0, 0, 0);
}

// Chooses between three endings: the traceability line with a certificate link, the statement link
// for hardware 6 and up, or the sentence alone. shownSerial is only printed; the links use the
// unguarded serial, which has not been split.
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
    // Default place, one line below the sentence: with a lineSize of 8 the sentence stands at 32
    // and this line at 24.
    HPDF_Point at{39, HPDF_REAL(40 - 2 * lineSize)};
    QString lead;
    if (!statement) {
        lead = footLabel(QT_TR_NOOP("The reference equipment used is traceable to National Institute of Standards and Technology. Device:"));
        link = VendorLink::calCertificate(latin1Text(image.strSerial, sizeof image.strSerial));
    } else if (image.hardware >= 6) {
        // The statement link follows the sentence on the same line, 10 points after its end, which
        // is why the sentence has to be drawn first.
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
