// The multi-use logger's PDF template: the report the logger fills in by itself.
// Labels, joints, placeholders and graph markers are searched by the driver and
// overwritten by the firmware byte for byte, so the file is written uncompressed and
// no text may move.
#include "cpdf.h"

#include "appinfo.h"
#include "clock.h"
#include "cmainapp.h"
#include "cpdffieldlocator.h"
#include "cpdfv7muvariant.h"
#include "cuseradmin.h"
#include "cv7mu.h"
#include "imagetext.h"
#include "settingstruct.h"
#include "folderfile.h"

#include <QFile>
#include <vector>

namespace {

const QString kJoin1 = QStringLiteral("\t|\t");
const QString kJoin2 = QStringLiteral("\t\t|\t");
const QString kJoin3 = QStringLiteral("\t\t\t|\t");

// The placeholders after each summary label.
const QString kValue12 = QStringLiteral("\t\t|\txx0000000012\t\t|\t");
// The digits that end a placeholder give its length, the leading xx included: two letters, eleven
// spaces and four digits make 17 characters here, as xx3 makes three. Keep the text and its number
// in step.
const QString kStatus17 = QStringLiteral("\t\t\t\t|\txx           0017");
const QString kDuration13 = QStringLiteral("\t\t|\txx        013");
const QString kTime17 = QStringLiteral("\t\t\t|\txx            017");
const QString kBy16 = QStringLiteral("\t\t\t\t|\txx           016\t|\t");
const QString kBookmarks3 = QStringLiteral("\t\t|\txx3\t\t\t\t\t|\t");

}  // namespace

// Draws the template in at most two passes, saves it and leaves the graph markers in the logger's
// driver. False comes back when the old file can't be removed, the logger or its driver is null or
// no new document can be started; otherwise SaveDocument decides.
bool CPdf::Create_v7MuPdf(loggerStruct* logger, QString path)
{
    // A file left at the path from an earlier run must never be located or copied.
    if (!FolderFile::remove(path))
        return false;
    pageSecond = nullptr;
    if (!logger || !logger->m_v7Mu)
        return false;
    const CPdfV7MuVariant variant = CPdfV7MuVariant::of(logger);
    // The first pass adds pages as it goes. The second, with both pages reserved beforehand, is
    // reached only through the continue below and can't repeat it, since pagesFirst is then true.
    for (const bool pagesFirst : {false, true}) {
        if (!NewDocument(false))
            return false;
        pageSecond = nullptr;
        LoadTemplateFonts(true);
        if (pagesFirst)
            ReservePages(2);
        pageFirst = NewPage();
        AddPage();
        DrawMuTemplatePage(logger, variant, false);
        // Asked only after the first page is drawn, and not at all for a one-page variant. A yes
        // abandons this document and draws that page again in a new one.
        if (variant.secondPage() && !pagesFirst && TemplateNeedsPagesFirst())
            continue;
        if (variant.secondPage()) {
            LoadTemplateFonts(false);
            pageSecond = NewPage();
            AddPage();
            DrawMuTemplatePage(logger, variant, true);
        }
        break;
    }

    page = pageFirst;
    width = int(HPDF_Page_GetWidth(page));
    height = int(HPDF_Page_GetHeight(page));
    DrawBrelvanaLogo(35, height - 40, 125, 125, false);
    // A high-temperature variant without humidity has a second page but no logo on it. height
    // still holds the first page's value here.
    if (variant.flagHum && pageSecond) {
        page = pageSecond;
        DrawBrelvanaLogo(35, height - 40, 85, 60, false);
    }
    // The result is kept so that both flags are cleared whether or not saving worked. FootWords
    // reads them, so they must last until the pages are drawn.
    const bool saved = SaveDocument(path);
    latinText = templateCodes = false;
    return saved;
}

// Gathers the texts that a name, serial or description must not contain in one piece. All three
// tables count for either page, since both pages end up in one file.
QStringList CPdf::MuTemplateSoughtTexts(const Cv7Mu& driver)
{
    QStringList sought;
    for (const CPdfFieldLocator::Table& t :
         {CPdfFieldLocator::muFirstPage(), CPdfFieldLocator::muHumidityPage(), CPdfFieldLocator::muAmbientPage()})
        sought << CPdfFieldLocator::soughtTexts(t, "Cv7Mu");
    // The markers are read as they stand at the call, so while the second page is drawn they can
    // already include those the first page produced.
    sought << QStringLiteral("xx") << QStringLiteral("Summary / Statistics") << driver.markerCurve
           << driver.markerCurve2 << driver.markerHistBar << driver.markerHistBar2 << driver.markerBookmark
           << driver.markerBookmark2;
    // A marker may still be unset, and Qt finds an empty text in any string, so it can't serve as
    // a search text.
    sought.removeAll(QString());
    return sought;
}

// Draws the current page from the boxes down to the foot. It also changes the driver: the graph
// markers are stored there near the end, and the next call reads them back through
// MuTemplateSoughtTexts.
void CPdf::DrawMuTemplatePage(loggerStruct* logger, const CPdfV7MuVariant& variant, bool second)
{
    Cv7Mu* driver = logger->m_v7Mu;
    const v7MuImage& image = driver->image;
    const channelStruct& ch = second ? image.intHum : image.intTemp;
    const QDate today = Clock::now().date();

    // Texts of the logger and the user: split wherever the driver could find a field.
    const QStringList sought = MuTemplateSoughtTexts(*driver);
    auto guarded = [&sought](const QString& text) { return GuardFieldText(text, sought); };
    const QString name = guarded(variant.name);
    const QString serial = guarded(variant.serial);
    const QString description = guarded(QString::fromLatin1(ReadImageText(image.strDeviceDescription)));
    const QString user = app && app->userAdmin ? guarded(app->userAdmin->LoggedUserShortName()) : QString();

    // Configuration box.
    QString tripLine;
    // A tripMax other than 0xFFFF, say 10, puts a five-character placeholder on either page. At
    // 0xFFFF there is nothing to fill in later: the first page shows the stop delay text, the
    // second the word Multiple.
    if (image.tripMax != 0xFFFF)
        tripLine = MultiTemplateLabel(QT_TR_NOOP("Trips Remaining:")) + QStringLiteral("\t\t|\txx005");
    else if (!second)
        tripLine = MultiTemplateLabel(QT_TR_NOOP("Conf. Trip Dur.:")) + kJoin2 + guarded(driver->stopDelayText);
    else
        tripLine = MultiTemplateLabel(QT_TR_NOOP("Trips Remaining:")) + kJoin2 + MultiTemplateLabel(QT_TR_NOOP("Multiple"));
    // The status bit decides, not the stored time: a status of 0x08 has bit 3 but not bit 4, so
    // the start time is printed and the stop reads as not set, whatever stopRtcc holds.
    auto programmed = [&](quint32 bit, const v7MuRtccTimeDate& rtcc) {
        return (image.status & bit) ? driver->Rtcc2DateTimeControl(rtcc).toString(QStringLiteral("dd/MM/yy hh:mm"))
                                    : MultiTemplateLabel(QT_TR_NOOP("Parameter not set"));
    };
    // Values known now stand beside placeholders for trip number, battery and total records. The
    // firmware number is padded to two digits and a zero letter adds nothing: hardware 3, firmware
    // 7 and letter b read 3.07b.
    const QStringList config = {
        MultiTemplateLabel(QT_TR_NOOP("Device Name:")) + kJoin2 + name,
        MultiTemplateLabel(QT_TR_NOOP("Serial Number:")) + kJoin2 + serial,
        MultiTemplateLabel(QT_TR_NOOP("Time Zone")) + kJoin3 + TimeZoneText(image.timeZone),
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
        MultiTemplateLabel(QT_TR_NOOP("Start Time:")) + kJoin3 + programmed(1u << 3, image.startRtcc),
        MultiTemplateLabel(QT_TR_NOOP("Stop Time:")) + kJoin3 + programmed(1u << 4, image.stopRtcc),
        MultiTemplateLabel(QT_TR_NOOP("Configured by:")) + kJoin1 + user,
        MultiTemplateLabel(QT_TR_NOOP("Configured on:")) + kJoin1 + Clock::now().toString(QStringLiteral("dd/MM/yy")),
    };
    DrawGroupBox(170, height - 40, 200, 142, MultiTemplateLabel(QT_TR_NOOP("Specification & Configuration")), config, 90, 0, 0, 0, 18);

    // Alarms: the second page always reads as humidity, the ambient channel's too.
    QStringList alarms = {QStringLiteral("[B]") + MultiTemplateLabel(QT_TR_NOOP("Type:")) + kJoin1 + (second ? MultiTemplateLabel(QT_TR_NOOP("Hum.")) : MultiTemplateLabel(QT_TR_NOOP("Temp."))) + kJoin1 +
                          MultiTemplateLabel(QT_TR_NOOP("Consecutive")) + kJoin2 + MultiTemplateLabel(QT_TR_NOOP("Total")) + kJoin3 + MultiTemplateLabel(QT_TR_NOOP("Out of Spec."))};
    // The order is bound to the image: entry k goes with bit k of ch.alarm and element k of the
    // threshold and delay arrays. An alarm value of 0x05 therefore sets EH: and L: only.
    const QString levels[4] = {MultiTemplateLabel(QT_TR_NOOP("EH:")), MultiTemplateLabel(QT_TR_NOOP("H:")), MultiTemplateLabel(QT_TR_NOOP("L:")), MultiTemplateLabel(QT_TR_NOOP("EL:"))};
    for (int k = 0; k < 4; ++k) {
        // A level that is off keeps these defaults, yet its row still ends in a placeholder, so
        // the number of fields doesn't depend on the alarms set.
        QString threshold = MultiTemplateLabel(QT_TR_NOOP("not set")), consecutive, total;
        if (ch.alarm & (1u << k)) {
            threshold = second ? FormatHumToString(ch.threshold[k]) + QLatin1Char('%')
                               : FormatTempToString(ch.threshold[k]) + unit;
            // Both delays are counted in samples and turned into seconds by the interval: 3
            // samples at 300 seconds give 900.
            consecutive =
                FormatDateTimeToStringFull(driver->Sec2TimeControl(int(ch.delayConsecutive[k] * image.interval)));
            total = FormatDateTimeToStringFull(driver->Sec2TimeControl(int(ch.delayCumulative[k] * image.interval)));
        }
        alarms << levels[k] + kJoin1 + threshold + kJoin1 + consecutive + kJoin1 + total +
                      QStringLiteral("\t|\txx       012");
    }
    DrawGroupBox(width - 310, height - 40, 275, 55, MultiTemplateLabel(QT_TR_NOOP("Alarms (Time above / below Alarms)")), alarms, 30, 45, 65, 65,
                 18);

    // Summary: placeholders only, the due date the one known value.
    const QStringList due = variant.CalibrationDueCells(today);
    // The cells come as a pair or not at all, so the empty check keeps at(0) and at(1) inside the
    // list.
    const QString dueAfter = due.isEmpty() ? QString() : due.at(0) + kJoin1 + due.at(1);
    const QString stoppedBy = MultiTemplateLabel(QT_TR_NOOP("Stopped by:")) + kBy16 + dueAfter;
    QStringList summary;
    if (variant.flagHT || !second) {
        summary = QStringList{
            MultiTemplateLabel(QT_TR_NOOP("Maximum Temperature:")) + kValue12 + MultiTemplateLabel(QT_TR_NOOP("Status:")) + kStatus17,
            MultiTemplateLabel(QT_TR_NOOP("Minimum Temperature:")) + kValue12 + MultiTemplateLabel(QT_TR_NOOP("Trip Duration:")) + kDuration13,
            MultiTemplateLabel(QT_TR_NOOP("Average Temperature:")) + kValue12 + MultiTemplateLabel(QT_TR_NOOP("Time within Spec:")) + kDuration13,
            MultiTemplateLabel(QT_TR_NOOP("Mean Kinetic Temp:")) + kValue12 + MultiTemplateLabel(QT_TR_NOOP("Started Time:")) + kTime17,
        };
        if (variant.flagHT) {
            summary << MultiTemplateLabel(QT_TR_NOOP("Started by:")) + kBy16 + MultiTemplateLabel(QT_TR_NOOP("Stopped Time:")) + kTime17
                    << MultiTemplateLabel(QT_TR_NOOP("Stopped by:")) + kBy16 + MultiTemplateLabel(QT_TR_NOOP("Memory Used:")) + kTime17;
            // Memory used already takes the right half of the stopped-by row in this layout, so
            // the due date gets its own row. The two leading bars skip the left label and value,
            // lining it up with the other right-hand labels.
            if (!due.isEmpty())
                summary << QStringLiteral("\t\t\t\t|\t\t|\t") + due.at(0) + kJoin1 + due.at(1);
        } else {
            summary << MultiTemplateLabel(QT_TR_NOOP("Active Bookmarks:")) + kBookmarks3 + MultiTemplateLabel(QT_TR_NOOP("Stopped Time:")) + kTime17
                    << MultiTemplateLabel(QT_TR_NOOP("Started by:")) + kBy16 + MultiTemplateLabel(QT_TR_NOOP("Memory Used:")) + kTime17 << stoppedBy;
        }
    } else {
        summary = QStringList{
            MultiTemplateLabel(QT_TR_NOOP("Maximum Humidity:")) + kValue12 + MultiTemplateLabel(QT_TR_NOOP("Status:")) + kStatus17,
            MultiTemplateLabel(QT_TR_NOOP("Minimum Humidity:")) + kValue12 + MultiTemplateLabel(QT_TR_NOOP("Trip Duration:")) + kDuration13,
            MultiTemplateLabel(QT_TR_NOOP("Average Humidity:")) + kValue12 + MultiTemplateLabel(QT_TR_NOOP("Time within Spec:")) + kDuration13,
            MultiTemplateLabel(QT_TR_NOOP("Active Bookmarks:")) + kBookmarks3 + MultiTemplateLabel(QT_TR_NOOP("Started Time:")) + kTime17,
            MultiTemplateLabel(QT_TR_NOOP("Started by:")) + kBy16 + MultiTemplateLabel(QT_TR_NOOP("Stopped Time:")) + kTime17,
            stoppedBy,
        };
    }
    DrawGroupBox(375, height - 104, 382, 78,
                 MultiTemplateLabel(QT_TR_NOOP("Summary / Statistics         File Created at:")) + kTextSegment + QStringLiteral(" xx            017"), summary, 110,
                 85, 95, 92, 17);

    // Graph box; its markers are what the driver seeks in the saved file.
    std::vector<int> columns(600);
    const QStringList markers =
        DrawGraphBox_v7LcdMu(logger, 35, height - 190, width - 70, 380, MultiTemplateLabel(QT_TR_NOOP("Description:")) + QLatin1Char(' ') + description,
                             columns.data(), 600, ch.rangeLow, ch.rangeHigh, second ? 1 : 0, variant.name);
    // The markers come in the order curve, bar, bookmark. Fewer than three leave the driver's as
    // they were; otherwise each page fills its own set, so the second doesn't overwrite the
    // first's.
    if (markers.size() >= 3) {
        QString* targets[3] = {&driver->markerCurve, &driver->markerHistBar, &driver->markerBookmark};
        if (second)
            targets[0] = &driver->markerCurve2, targets[1] = &driver->markerHistBar2, targets[2] = &driver->markerBookmark2;
        for (int k = 0; k < 3; ++k)
            *targets[k] = markers.at(k);
    }
    DrawAlarmBox(width - 425, height - 40, 125, 55, false, false, false, false);
    // The foot shows the guarded serial, while the certificate link is built from variant.serial
    // as read, so the splitting done for the search doesn't reach the address.
    DrawMuFootText(variant, variant.AccuracySentence(second, FootWords()), serial);
}

// An empty function makes the variant translate its sentences through Qt. The other one captures
// this, so it must not outlive the writer.
CPdfV7MuVariant::Words CPdf::FootWords() const
{
    // The template's foot in English in Japanese, as its labels; in Chinese the
    // English words its phrase table lacks.
    if (!templateCodes && !latinText)
        return {};
    return [this](const char* source) { return MultiTemplateLabel(source); };
}

void CPdf::DrawMuFootText(const CPdfV7MuVariant& variant, const QString& sentence, const QString& shownSerial)
{
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, fontItalic, 7);
    FitFootLine(39, sentence);
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    HPDF_Page_MoveTextPos(page, 39, 40 - lineSize);
    ShowLatin1(sentence);
    HPDF_Page_EndText(page);
    if (!variant.flagCalChamber)
        return;

    // A new text object sets the position back to the page's origin. MoveTextPos is relative, so
    // inside the block above this 39 would be added to the earlier one.
    HPDF_Page_BeginText(page);
    // The sentence above may have been set smaller.
    if (HPDF_Page_GetCurrentFontSize(page) != 7)
        HPDF_Page_SetFontAndSize(page, fontItalic, 7);
    const QString traceability = variant.TraceabilitySentence(FootWords());
    // Two calls show the sentence and the serial on one line, so they are fitted as one text; the
    // sentence alone would measure too short.
    FitFootLine(39, traceability + QLatin1Char('#') + shownSerial);
    HPDF_Page_MoveTextPos(page, 39, 40 - 2 * lineSize);
    ShowLatin1(traceability);
    HPDF_Page_SetRGBFill(page, 0, 0, 1);
    // The positions before and after the serial give the link's left and right edges. Both must be
    // read before EndText, because outside a text object the library returns zero.
    const HPDF_Point start = HPDF_Page_GetCurrentTextPos(page);
    ShowLatin1(QLatin1Char('#') + shownSerial);
    const HPDF_Point stop = HPDF_Page_GetCurrentTextPos(page);
    HPDF_Page_EndText(page);
    const QUrl link = variant.CertificateLink();
    if (!link.isValid())
        return;
    // The box reaches from 2 points below the baseline to 6 above, cut to whole points: a baseline
    // at 24.7 gives 22 to 30.
    const HPDF_Rect rect = {HPDF_REAL(int(start.x)), HPDF_REAL(int(start.y - 2)), HPDF_REAL(int(stop.x)),
                            HPDF_REAL(int(start.y + 6))};
    HPDF_Annotation annotation =
        HPDF_Page_CreateURILinkAnnot(page, rect, link.toString(QUrl::FullyEncoded).toUtf8().constData());
    HPDF_LinkAnnot_SetBorderStyle(annotation, 0, 0, 0);
}
