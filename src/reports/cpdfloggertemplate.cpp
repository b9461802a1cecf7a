// Logger PDF templates of the single-sensor LCD and the box loggers: one page that the
// logger firmware keeps current by itself. Every label, placeholder and marker below is
// sought by the driver and overwritten in place by the firmware, so the file is written
// uncompressed, in this content order, and nothing may move. The box template is the
// LCD template with the differences of its model as parameters.
#include "cpdf.h"

#include "clock.h"
#include "cmainapp.h"
#include "cpdffieldlocator.h"
#include "ckpod.h"
#include "cuseradmin.h"
#include "cv7lcd.h"
#include "imagetext.h"
#include "loggerclock.h"
#include "settingstruct.h"
#include "vendorlink.h"
#include "folderfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUrl>
#include <climits>
#include <cstring>

// What one template shows: read from the model's image, user texts already guarded.
struct CPdf::LoggerTemplate {
    bool box = false;
    QString name, serial, description;
    int fwMajor = 0, fwMinor = 0;
    char fwLetter = ' ';
    int tripNb = 0, tripMax = 0;
    quint32 status = 0;
    quint32 interval = 0, startDelay = 0;
    QDateTime start, stop;  // programmed start and stop clock records
    int rangeLow = 0, rangeHigh = 0;
    qint16 threshold[4] = {};
    qint16 consecutive[4] = {}, total[4] = {};
    quint16 alarm = 0;
    quint8 zone = 0;
    // Single-sensor LCD only.
    QString tripDuration, user;
    QDate due;
    QUrl link;
    // Box only.
    bool calibrated = false;
    int calDay = 0, calMonth = 0, calYear = 0;
    QStringList* markers = nullptr;  // the driver's three marker texts
};

namespace {

const QString kJoin1 = QStringLiteral("\t|\t");
const QString kJoin2 = QStringLiteral("\t\t|\t");
const QString kJoin3 = QStringLiteral("\t\t\t|\t");
const QString kJoin4 = QStringLiteral("\t\t\t\t|\t");
const char* const kLevels[4] = {QT_TRANSLATE_NOOP("CPdf", "EH:"), QT_TRANSLATE_NOOP("CPdf", "H:"),
                                QT_TRANSLATE_NOOP("CPdf", "L:"), QT_TRANSLATE_NOOP("CPdf", "EL:")};

template <size_t N>
QString latin1(const char (&field)[N])
{
    return QString::fromLatin1(ReadImageText(field));
}

// A delay in samples times the interval, as the duration the formatters take.
QDateTime delayDuration(qint16 samples, quint32 interval)
{
    const qint64 seconds = qint64(samples) * qint64(interval);
    return LoggerClock::secondsToDuration(int(qBound<qint64>(INT_MIN, seconds, INT_MAX)));
}

// The statement of accuracy of a single-sensor LCD: its own file for the Solvan
// models made from production number 0x87 on, else the model's general statement.
QUrl statementLink(const QString& model, const QString& serial)
{
    const int number = VendorLink::productionNumber(serial);
    const bool own = model == QLatin1String("Solvan") && serial.startsWith(QLatin1String("LS")) && number >= 0x87;
    return VendorLink::statementOfAccuracyUrl(serial, QStringLiteral("v7Lcd"), own);
}

// Every text a driver seeks in its template, in English and as it translates it, and
// the graph's placeholders and markers: a user text may hold none of them whole.
QStringList soughtTexts(const CPdfFieldLocator::Table& table, const char* context, const QStringList& markers)
{
    QStringList out = CPdfFieldLocator::soughtTexts(table, context ? context : "");
    out << QStringLiteral("xx") << QStringLiteral("GT") << QStringLiteral("GD") << QStringLiteral("GY") << markers;
    out.removeAll(QString());
    out.removeDuplicates();
    return out;
}

// The fields both images keep under the same names: the user's texts guarded, the
// internal channel's range, levels and delays.
template <class Template, class Image, class Driver, class Guard>
void FillTemplateFields(Template* out, const Image& im, Driver* driver, const Guard& guarded)
{
    Template& t = *out;
    t.name = guarded(latin1(im.strName));
    t.serial = guarded(latin1(im.strSerial));
    t.description = guarded(latin1(im.strDeviceDescription));
    t.fwMajor = im.hardware;
    t.fwMinor = im.firmware;
    t.fwLetter = char(im.firmwareLetter);
    t.tripNb = im.tripNb;
    t.tripMax = im.tripMax;
    t.status = im.status;
    t.interval = im.interval;
    t.startDelay = im.startDelay;
    t.start = driver->Rtcc2DateTimeControl(im.startRtcc);
    t.stop = driver->Rtcc2DateTimeControl(im.stopRtcc);
    t.rangeLow = im.intTemp.rangeLow;
    t.rangeHigh = im.intTemp.rangeHigh;
    for (int k = 0; k < 4; ++k) {
        t.threshold[k] = im.intTemp.threshold[k];
        t.consecutive[k] = qint16(quint16(im.intTemp.delayConsecutive[k]));
        t.total[k] = qint16(quint16(im.intTemp.delayCumulative[k]));
    }
    t.alarm = im.intTemp.alarm;
    t.zone = im.timeZone;
}
}  // namespace

QString CPdf::TemplateLabel(const char* source) const
{
    // In Chinese and Japanese these templates and reports carry the English labels,
    // which the drivers seek there.
    // The source is UTF-8, as every translatable text ("°C", "±").
    const int language = Settings().language;
    if (language == 0 || language == 9)
        return QString::fromUtf8(source);
    return tr(source);
}

namespace {

// Whether the multi-use or multi-sensor LCD driver seeks the label in its template
// (the summary title holds "File Created at:", sought through it in Chinese).
bool SoughtLabel(const char* source)
{
    if (std::strstr(source, "File Created at:"))
        return true;
    for (const CPdfFieldLocator::Table& t :
         {CPdfFieldLocator::lcdMuFirstPage(), CPdfFieldLocator::lcdMuHumidityPage(), CPdfFieldLocator::muFirstPage(),
          CPdfFieldLocator::muFirstPageHighTemp(), CPdfFieldLocator::muHumidityPage(),
          CPdfFieldLocator::muAmbientPage()})
        for (int i = 0; i < t.count; ++i)
            if (t.rows[i].label && std::strcmp(t.rows[i].label, source) == 0)
                return true;
    return false;
}

}  // namespace

QString CPdf::MultiTemplateLabel(const char* source) const
{
    const int language = Settings().language;
    if (language == 9)
        return QString::fromUtf8(source);
    const QString translated = tr(source);
    // A Chinese template draws a label through the phrase table: a sought label it
    // lacks keeps its English words, as the driver then seeks them; any other text is
    // translated, its Chinese letters in the CID font and its Latin ones in Courier.
    if (language == 0 && !PhraseHeld(translated) && SoughtLabel(source))
        return QString::fromUtf8(source);
    return translated;
}

QString CPdf::TemplateText(const char* source) const
{
    return templateCodes ? MultiTemplateLabel(source) : TemplateLabel(source);
}

QString CPdf::Create_v7LcdPdf(loggerStruct* logger, QString path)
{
    // A file left at the path must never be located or copied onto a logger.
    if (!FolderFile::remove(path))
        return tr("The old file %1 cannot be removed.").arg(path);
    if (!logger || !logger->m_v7Lcd)
        return tr("No single-sensor LCD logger to write a template for.");
    Cv7Lcd* driver = logger->m_v7Lcd;
    const v7LcdImage& im = driver->image;

    QStringList markers;
    const QStringList sought = soughtTexts(CPdfFieldLocator::lcdFirstPage(), driver->PdfLabelContext(),
                                           {driver->markerCurve, driver->markerHistBar, driver->markerBookmark});
    auto guarded = [&sought](const QString& text) { return GuardFieldText(text, sought); };

    LoggerTemplate t;
    FillTemplateFields(&t, im, driver, guarded);
    t.tripDuration = guarded(driver->stopDelayText);
    // Printed as the logger keeps it.
    t.user = guarded(driver->UserName());
    t.due = QDate(2000 + im.calDueDate[2], im.calDueDate[1], im.calDueDate[0]);
    if (t.alarm & v7LcdAlarm::StatementOfAccuracy)
        t.link = statementLink(logger->strName, logger->strSerial);
    else
        t.link = VendorLink::calCertificate(latin1(im.strSerial));
    t.markers = &markers;
    const QString error = WriteLoggerTemplate(t, logger, path);
    if (error.isEmpty() && markers.size() >= 3) {
        driver->markerCurve = markers.at(0);
        driver->markerHistBar = markers.at(1);
        driver->markerBookmark = markers.at(2);
    }
    return error;
}

QStringList CPdf::Create_kPodPdf(loggerStruct* logger, QString path)
{
    markerList.clear();
    // A file left at the path must never be located or copied onto a logger.
    if (!FolderFile::remove(path))
        return QStringList();
    if (!logger || !logger->m_kPod)
        return QStringList();
    CkPod* driver = logger->m_kPod;
    const kPodImage& im = driver->image;

    QStringList markers;
    const QStringList sought = soughtTexts(CPdfFieldLocator::boxPage(), driver->PdfLabelContext(),
                                           {driver->markerCurve, driver->markerHistBar, driver->markerBookmark});
    auto guarded = [&sought](const QString& text) { return GuardFieldText(text, sought); };

    LoggerTemplate t;
    t.box = true;
    FillTemplateFields(&t, im, driver, guarded);
    t.calibrated = im.calPoints != 0;
    t.calDay = im.calDate[0];
    t.calMonth = im.calDate[1];
    t.calYear = im.calDate[2];
    t.link = VendorLink::calCertificate(latin1(im.strSerial));
    t.markers = &markers;
    if (!WriteLoggerTemplate(t, logger, path).isEmpty())
        return QStringList();
    markerList = markers;
    if (markers.size() >= 3) {
        driver->markerCurve = markers.at(0);
        driver->markerHistBar = markers.at(1);
        driver->markerBookmark = markers.at(2);
    }
    return markerList;
}

QStringList CPdf::LoggerTemplateConfiguration(const LoggerTemplate& t) const
{
    auto label = [this](const char* source) { return TemplateLabel(source); };
    auto programmed = [&](quint32 bit, const QDateTime& when) {
        return (t.status & bit) ? when.toString(QStringLiteral("dd/MM/yy hh:mm")) : label(QT_TR_NOOP("Parameter not set"));
    };
    auto duration = [this](quint32 seconds) {
        return FormatDateTimeToString(LoggerClock::secondsToDuration(int(qMin<quint32>(seconds, INT_MAX))));
    };
    const bool celsius = Settings().modeCelsius;
    // The box logger's range in whole degrees of the unit shown.
    const int low = celsius ? t.rangeLow : t.rangeLow * 9 / 5 + 32;
    const int high = celsius ? t.rangeHigh : t.rangeHigh * 9 / 5 + 32;
    const QString range = label(QT_TR_NOOP("%1 to %2")).arg(low).arg(QStringLiteral("+%1").arg(high)) +
                          QStringLiteral("°") + QLatin1Char(celsius ? 'C' : 'F');
    const bool unlimited = t.tripMax == 0xFFFF;

    // Which model shows a row, its caption, the joint to its value and the value.
    enum Shown { Both, BoxOnly, LcdOnly };
    struct Row {
        Shown shown;
        const char* caption;
        const QString& joint;
        QString value;
    };
    const Row rows[] = {
        {Both, QT_TR_NOOP("Device Name:"), kJoin2, t.name},
        {BoxOnly, QT_TR_NOOP("Device Type:"), kJoin2, label(QT_TR_NOOP("Multi-use Smart Logger"))},
        {Both, QT_TR_NOOP("Serial Number:"), kJoin2, t.serial},
        {Both, QT_TR_NOOP("Time Zone"), kJoin3, TimeZoneText(t.zone)},
        {Both, QT_TR_NOOP("Firmware Version:"), kJoin1, QString::asprintf("%d.%02d%c", t.fwMajor, t.fwMinor, t.fwLetter)},
        {BoxOnly, QT_TR_NOOP("Trip Number:"), kJoin3, QString::number(t.tripNb)},
        {BoxOnly, QT_TR_NOOP("Trips Remaining:"), kJoin2,
         unlimited ? label(QT_TR_NOOP("Multiple")) : QString::number(t.tripMax - t.tripNb)},
        {LcdOnly, QT_TR_NOOP("Software Version:"), kJoin1, QStringLiteral("%1 Admin").arg(QLatin1String(APP_VERSION_TEXT))},
        {LcdOnly, QT_TR_NOOP("Trip Number:"), kJoin3, QStringLiteral("xx005")},
        {LcdOnly, unlimited ? QT_TR_NOOP("Conf. Trip Dur.:") : QT_TR_NOOP("Trips Remaining:"), kJoin2,
         unlimited ? t.tripDuration : QStringLiteral("xx005")},
        {Both, QT_TR_NOOP("Temp. Unit:"), kJoin3, celsius ? label(QT_TR_NOOP("Celsius")) : label(QT_TR_NOOP("Fahrenheit"))},
        {BoxOnly, QT_TR_NOOP("Temp. Range:"), kJoin2, range},
        {Both, QT_TR_NOOP("Battery:"), kJoin3, QStringLiteral("xx       012")},
        {Both, QT_TR_NOOP("Total Records:"), kJoin1, QStringLiteral("xx005")},
        {Both, QT_TR_NOOP("Sampling Rate:"), kJoin2, duration(t.interval)},
        {Both, QT_TR_NOOP("Start Delay:"), kJoin2, duration(t.startDelay)},
        {Both, QT_TR_NOOP("Start Time:"), kJoin3, programmed(1u << 3, t.start)},
        {Both, QT_TR_NOOP("Stop Time:"), kJoin3, programmed(1u << 4, t.stop)},
        {LcdOnly, QT_TR_NOOP("Configured by:"), kJoin1, t.user},
        {LcdOnly, QT_TR_NOOP("Configured on:"), kJoin1, Clock::now().date().toString(QStringLiteral("dd/MM/yy"))},
    };
    QStringList lines;
    for (const Row& row : rows)
        if (row.shown == Both || (row.shown == BoxOnly) == t.box)
            lines << label(row.caption) + row.joint + row.value;
    return lines;
}

QStringList CPdf::LoggerTemplateAlarms(const LoggerTemplate& t) const
{
    auto label = [this](const char* source) { return TemplateLabel(source); };
    QStringList lines;
    lines << QStringLiteral("[B]") + label(QT_TR_NOOP("Type:")) + kJoin1 + label(QT_TR_NOOP("Temp.")) + kJoin1 +
                 label(QT_TR_NOOP("Consecutive")) + kJoin2 + label(QT_TR_NOOP("Total")) + kJoin3 +
                 label(QT_TR_NOOP("Out of Spec."));
    // Every level keeps its out-of-limits placeholder, set or not.
    for (int k = 0; k < 4; ++k) {
        QString a, b, c;
        if (t.alarm & (1u << k)) {
            a = FormatTempToString(t.threshold[k]) + unit;
            b = FormatDateTimeToStringFull(delayDuration(t.consecutive[k], t.interval));
            c = FormatDateTimeToStringFull(delayDuration(t.total[k], t.interval));
        } else {
            a = label(QT_TR_NOOP("not set"));
        }
        lines << label(kLevels[k]) + kJoin1 + a + kJoin1 + b + kJoin1 + c + QStringLiteral("\t|\txx       012");
    }
    return lines;
}

QStringList CPdf::LoggerTemplateSummary(const LoggerTemplate& t) const
{
    auto label = [this](const char* source) { return TemplateLabel(source); };
    const QString twelve = QStringLiteral("\t\t|\txx0000000012\t\t|\t");
    // Left caption, the joint and placeholder between, right caption, its joint and placeholder.
    struct Row {
        const char* left;
        QString middle;
        const char* right;
        const char* tail;
    };
    const Row rows[] = {
        {QT_TR_NOOP("Maximum Temperature:"), twelve, QT_TR_NOOP("Status:"), "\t\t\t\t|\txx           0017"},
        {QT_TR_NOOP("Minimum Temperature:"), twelve, QT_TR_NOOP("Trip Duration:"), "\t\t|\txx        013"},
        {QT_TR_NOOP("Average Temperature:"), twelve, QT_TR_NOOP("Time within Spec:"), "\t\t|\txx        013"},
        {QT_TR_NOOP("Mean Kinetic Temp:"), twelve, QT_TR_NOOP("Started Time:"), "\t\t\t|\txx            017"},
        {QT_TR_NOOP("Active Bookmarks:"), QStringLiteral("\t\t|\txx3\t\t\t\t\t|\t"), QT_TR_NOOP("Stopped Time:"),
         "\t\t\t|\txx            017"},
        {QT_TR_NOOP("Started by:"), QStringLiteral("\t\t\t\t|\txx           016\t|\t"), QT_TR_NOOP("Memory Used:"),
         "\t\t\t|\txx            017"},
    };
    QStringList lines;
    for (const Row& row : rows)
        lines << label(row.left) + row.middle + label(row.right) + QLatin1String(row.tail);
    const QString stoppedBy = label(QT_TR_NOOP("Stopped by:")) + QStringLiteral("\t\t\t\t|\txx           016");
    if (t.box) {
        // The locator seeks this label in the multi-sensor LCD driver's words: the template
        // writes those, whatever the report's own translation of it.
        const char* const sensorSerial = QT_TRANSLATE_NOOP("Cv7LcdMu", "Sensor Serial:");
        const int language = Settings().language;
        lines << stoppedBy + QStringLiteral("\t|\t") +
                     (language == 0 || language == 9 ? QString::fromUtf8(sensorSerial)
                                                     : QCoreApplication::translate("Cv7LcdMu", sensorSerial)) +
                     QStringLiteral("\t\t|\txx             018");
        if (t.calibrated)
            lines << QStringLiteral(" ") + kJoin1 + kJoin1 + label(QT_TR_NOOP("Calibration Date:")) + kJoin1 +
                         QString::asprintf("%02d/%02d/%02d", t.calDay, t.calMonth, t.calYear);
    } else if (t.alarm & v7LcdAlarm::StatementOfAccuracy) {
        lines << stoppedBy;
    } else {
        const QString date = t.due.isValid() ? t.due.toString(QStringLiteral("dd/MM/yyyy")) : QString();
        const bool overdue = !t.due.isValid() || t.due <= Clock::now().date();
        const QString mark = overdue ? QStringLiteral("[R][B]") : QString();
        lines << stoppedBy + QStringLiteral("\t|\t") + mark + label(QT_TR_NOOP("Calibration due:")) + kJoin1 + mark + date;
    }
    return lines;
}

QString CPdf::LoggerTemplateSentence(const LoggerTemplate& t) const
{
    QString sentence;
    if (t.box) {
        sentence = TemplateLabel(QT_TR_NOOP("This uKeg with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C "
                                            "(+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C "
                                            "(°F) has been calibrated for temperature in Brelvana Recorders Calibration Chamber."));
        // The model the recording is from, as the device name says it ("uKeg", "kPod").
        sentence.replace(QLatin1String("uKeg"), t.name);
        return sentence;
    }
    sentence = (t.alarm & v7LcdAlarm::StatementOfAccuracy)
                   ? TemplateLabel(QT_TR_NOOP("This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from "
                                              "-40°F to +176°F) and a resolution of 0.01°C (°F)."))
                   : TemplateLabel(QT_TR_NOOP("This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from "
                                              "-40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the "
                                              "calibration chamber of Quelvo."));
    // The company first, so that a device name holding "Quelvo" is shown as it is.
    sentence.replace(QLatin1String("Quelvo"), QLatin1String("Brelvana"));
    sentence.replace(QLatin1String("v7Lcd"), t.name);
    return sentence;
}

void CPdf::DrawLoggerTemplateFoot(const LoggerTemplate& t)
{
    // The accuracy sentence.
    const QString sentence = LoggerTemplateSentence(t);
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, fontItalic, 7);
    FitFootLine(39, sentence);
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    HPDF_Page_MoveTextPos(page, 39, 40 - lineSize);
    ShowLatin1(sentence);
    HPDF_Page_EndText(page);

    // The traceability sentence and the certificate or statement link on "#" + serial.
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, fontItalic, 7);
    HPDF_Page_MoveTextPos(page, 39, 40 - 2 * lineSize);
    const bool statement = !t.box && (t.alarm & v7LcdAlarm::StatementOfAccuracy);
    const QString traceability = statement ? QString()
                                           : TemplateLabel(QT_TR_NOOP("The reference equipment used is traceable to National "
                                                                      "Institute of Standards and Technology. Device:"));
    FitFootLine(39, traceability + QStringLiteral("#") + t.serial);
    if (!statement) {
        HPDF_Page_SetRGBFill(page, 0, 0, 0);
        ShowLatin1(traceability);
    }
    HPDF_Page_SetRGBFill(page, 0, 0, 1);
    const HPDF_Point p1 = HPDF_Page_GetCurrentTextPos(page);
    ShowLatin1(QStringLiteral("#") + t.serial);
    const HPDF_Point p2 = HPDF_Page_GetCurrentTextPos(page);
    if (t.link.isValid()) {
        const HPDF_Rect rect = {HPDF_REAL(int(p1.x)), HPDF_REAL(int(p1.y - 2)), HPDF_REAL(int(p2.x)),
                                HPDF_REAL(int(p1.y + 6))};
        HPDF_Annotation link =
            HPDF_Page_CreateURILinkAnnot(page, rect, t.link.toString(QUrl::FullyEncoded).toLatin1().constData());
        if (link)
            HPDF_LinkAnnot_SetBorderStyle(link, 0, 0, 0);
    }
    HPDF_Page_EndText(page);
}

QString CPdf::WriteLoggerTemplate(const LoggerTemplate& t, loggerStruct*, const QString& path)
{
    auto label = [this](const char* source) { return TemplateLabel(source); };
    const int deviceType = t.box ? 33 : 17;
    if (t.rangeHigh <= t.rangeLow)
        return tr("The logger's range %1 to %2 is damaged: no template written.").arg(t.rangeLow).arg(t.rangeHigh);

    if (!NewDocument(false))
        return tr("The PDF library cannot start a document.");
    loggerTemplate = true;
    const auto templateDrawn = qScopeGuard([this] { loggerTemplate = false; });
    // The standard faces in WinAnsi: the text primitive draws in the fonts that hold
    // them the letters these lack.
    fontBold = LoadFont("Courier-Bold");
    font = LoadFont("Courier");
    if (!t.box)
        fontItalic = LoadFont("Times-Italic");
    NewPage();
    titleSize = 10;
    lineSize = 8;
    const int W = width, H = height;

    DrawGroupBox(170, H - 40, 200, 142, label(QT_TR_NOOP("Specification & Configuration")),
                 LoggerTemplateConfiguration(t), 90, 0, 0, 0, deviceType);
    DrawGroupBox(W - 310, H - 40, 275, 55,
                 t.box ? label(QT_TR_NOOP("Alarm Status/Statistics")) : label(QT_TR_NOOP("Alarms (Time above / below Alarms)")),
                 LoggerTemplateAlarms(t), 30, 45, 65, 65, deviceType);
    // The summary's title holds "File Created at:" and its placeholder in one string (in
    // two where the label takes a font of its own).
    const QString summaryTitle = label(QT_TR_NOOP("Summary / Statistics         File Created at:")) + kTextSegment +
                                 QStringLiteral(" xx            017");
    DrawGroupBox(375, H - 104, 382, 78, summaryTitle, LoggerTemplateSummary(t), 110, 85, 95, 92, deviceType);

    // Graph box.
    int values[600];
    const QString description = label(QT_TR_NOOP("Description:")) + QLatin1Char(' ') + t.description;
    const QStringList markers =
        t.box ? DrawGraphBox_kPod(35, H - 190, W - 70, 380, description, values, 600, t.rangeLow, t.rangeHigh)
              : DrawGraphBox_v7Lcd(35, H - 190, W - 70, 380, description, values, 600, t.rangeLow, t.rangeHigh);
    if (t.markers)
        *t.markers = markers;

    // Logo and alarm indicators; the box logger's raster logo comes first.
    if (t.box) {
        DrawLogo_kPod(35, H - 40, 0, 0, false);
        DrawAlarmBox(W - 430, H - 40, 125, 55, false, false, false, false);
        fontItalic = font = LoadFont("Times-Italic");
    } else {
        DrawAlarmBox(W - 425, H - 40, 125, 55, false, false, false, false);
    }
    DrawLoggerTemplateFoot(t);
    if (!t.box)
        DrawBrelvanaLogo(35, H - 40, 125, 125, false);

    const bool saved = SaveDocument(path);
    fontItalic = nullptr;
    if (!saved) {
        FolderFile::remove(path);
        return tr("The logger PDF template %1 cannot be written.").arg(path);
    }
    return QString();
}
