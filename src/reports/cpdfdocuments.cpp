// The two production documents: the quality report (the newest production-log line of
// the logger) and the virus heat-treatment protocol report. Each adds only its
// document box to the production page.
#include "cpdf.h"

#include "loggerstruct.h"
#include "reportlinks.h"

namespace {

// Production-log columns the quality report reads.
enum Column { Date = 0, Template = 5, TurnOff = 6, CleanCal = 7, Statement = 8, DoubleCheck = 9, LoggerTime = 10,
              Results = 11, Success = 14 };
// This many fields make every unconditional read valid, the highest being Results at 11. Success
// at 14 may be absent, so QualityCheck tests the size for it separately.
constexpr int kUsedColumns = 13;

// Labels of the eight production steps and their checks, row by row.
const char* const kSteps[8][2] = {
    {"Test Date:", "LCD:"},         {"Test Time:", "PDF:"},           {"Template:", "Buttons:"},
    {"Turn OFF:", "Battery:"},      {"Clean Cal.:", "USB:"},          {"Accuracy Statement.:", "Memory:"},
    {"Double Check:", "Current:"},  {"Logger's time:", "RTC:"},
};

const char* const kProtocol[15] = {
    "We are conscious of the global hardships this pandemic has caused and so we have",
    "taken initiative to further improve our quality standards and practices by",
    "proactively implementing a Virus Heat Treat Protocol for every batch of product we",
    "release to our customers. Since data regarding how temperature affects COVID-19",
    "transmission is not known by the experts, we will be using the data from the CDC's",
    "Influenza Cleaning protocol as an introductory prevention framework.",
    "",
    "Because existing data shows viruses are not able to withstand temperatures above",
    "167°F [75°C] we will be implementing a heat treatment to every batch of loggers",
    "before shipment. This heat treatment process will be facilitated using thermal",
    "chambers that will run for 4 hours at the above-mentioned temperature. All loggers",
    "will continue to be handled with disposable protective gloves and face coverings",
    "where they will be prepared for shipment. Within each shipment, the customer will",
    "receive with their shipping documentation a Quelvo Test Report that validates the",
    "Heat Treatment has been performed for the affirmed batch of loggers.",
};
// Zero-based position in kProtocol of the entry between the two paragraphs. Inserting or removing
// text above it means changing this number, or the link lands on a text line.
constexpr int kLinkLine = 6;

// The text of [from, to) of s, running to the end when to lies before from.
QString span(const QString& s, int from, int to) { return to < from ? s.mid(from) : s.mid(from, to - from); }

}  // namespace

// Gives "-" when the success column is absent or blank. Otherwise only an exact "YES", after
// trimming, passes; the comparison is case-sensitive, so "yes" gives "Fail".
QString CPdf::QualityCheck(const QStringList& columns)
{
    if (columns.size() <= Success || columns.at(Success).trimmed().isEmpty())
        return QStringLiteral("-");
    return columns.at(Success).trimmed() == QLatin1String("YES") ? QStringLiteral("Pass") : QStringLiteral("Fail");
}

// Cuts the two readings out of one text by position. "T=23.5 H=45.2 ok" has t = 0, h = 7 and e =
// 14 - 1 = 13, giving "23.5" and "45.2".
void CPdf::QualityResults(const QString& results, QString* temperature, QString* humidity)
{
    const int t = results.indexOf(QLatin1String("T="));
    int h = results.indexOf(QLatin1String("H="));
    // With no humidity, the first space ends the temperature instead: "T=23.5 C" gives h = 6 and e
    // = 6, so the humidity span has length zero.
    if (t >= 0 && h < 0)
        h = results.indexOf(QLatin1Char(' '));
    const int e = h >= 0 ? results.indexOf(QLatin1Char(' '), h) : -1;
    temperature->clear();
    humidity->clear();
    // A text without "T=", or without a space at or after h, leaves both outputs empty.
    if (t < 0 || h < 0 || e < 0)
        return;
    *temperature = span(results, t, h).remove(QLatin1String("T=")).trimmed();
    *humidity = span(results, h, e).remove(QLatin1String("H=")).trimmed();
}

// Dereferences the logger near its end, so the caller must pass one that is not null;
// CreateQualityReport checks this.
QStringList CPdf::QualityLines(loggerStruct* logger, QString record)
{
    // The line end has to go first, or it would hide the trailing commas from the loop below.
    record.remove(QLatin1String("\r\n"));
    while (record.endsWith(QLatin1Char(',')))
        record.chop(1);
    const QStringList columns = record.split(QLatin1Char(','));
    // Trailing empty fields no longer count here, so a record filled only up to field 12 is
    // rejected with an empty list.
    if (columns.size() < kUsedColumns)
        return QStringList();
    // The column holds the time before the date, so part 1 fills "Test Date:" and part 0 "Test
    // Time:". Using value() gives an empty text when there is no space.
    const QStringList date = columns.at(Date).split(QLatin1Char(' '));
    QString templateName = columns.at(Template);
    // Keeps only the file name. Without a slash, lastIndexOf gives -1 and mid(0) keeps the whole
    // text.
    templateName = templateName.mid(templateName.lastIndexOf(QLatin1Char('/')) + 1);
    // The order must match the rows of kSteps, as both are read with the same index.
    const QString values[8] = {date.value(1).trimmed(),     date.value(0).trimmed(), templateName,
                               columns.at(TurnOff),         columns.at(CleanCal),    columns.at(Statement),
                               columns.at(DoubleCheck),     columns.at(LoggerTime)};
    // One verdict for the whole record, repeated on all eight rows.
    const QString check = QualityCheck(columns);
    const QString sep = QStringLiteral("\t|\t");
    QStringList lines;
    for (int i = 0; i < 8; ++i)
        lines << QLatin1String(kSteps[i][0]) + sep + values[i] + sep + QLatin1String(kSteps[i][1]) + sep + check;
    QString temperature, humidity;
    QualityResults(columns.at(Results), &temperature, &humidity);
    lines << QStringLiteral("\t|\t|\tTemperature:\t|\t") + temperature + QStringLiteral("°C");
    if (logger->nbWordPerRec >= 2)
        lines << QStringLiteral("\t|\t|\tHumidity:\t|\t") + humidity + QStringLiteral("%RH");
    return lines;
}

bool CPdf::CreateQualityReport(loggerStruct* logger, QString record, QString path)
{
    ProductionDocument document;
    document.title = tr("Quality Report                 File Created at:");
    // Without a logger the document keeps its title but gets no lines.
    if (logger)
        document.lines = QualityLines(logger, record);
    document.columns = {110, 110, 90, 90};
    return CreateProductionPage(logger, document, path);
}

bool CPdf::CreateHeatReport(loggerStruct* logger, QString, QString path)
{
    ProductionDocument document;
    document.title = tr("Quelvo Virus Heat Treat Protocol    File Created:");
    // The text contains degree signs, which take two bytes in UTF-8 and would be split by a
    // Latin-1 conversion.
    for (const char* line : kProtocol)
        document.lines << QString::fromUtf8(line);
    // Captures only this, so page, width, height and lineSize are read when the callback runs, not
    // when it is set here.
    document.afterBox = [this] {
        const int left = width - 435;
        // Counts down from the page top: with a lineSize of 8 the baseline is 58 + 48 = 106 units
        // below it.
        const int baseline = height - 40 - 18 - lineSize * kLinkLine;
        // The link line is drawn as it is, in the box's last font: never through the
        // phrase table of the page text output.
        HPDF_Page_SetRGBFill(page, 0, 0, 1);
        HPDF_Page_BeginText(page);
        HPDF_Page_MoveTextPos(page, left + 4, baseline);
        HPDF_Page_ShowText(page, "Cleaning to Prevent the Flu");
        HPDF_Page_EndText(page);
        // The clickable area runs from 2 units below the baseline to 6 above it and is 400 wide,
        // so it follows the text if left or baseline changes.
        const HPDF_Rect band = {HPDF_REAL(left), HPDF_REAL(baseline - 2), HPDF_REAL(left + 400),
                                HPDF_REAL(baseline + 6)};
        HPDF_Annotation link = HPDF_Page_CreateURILinkAnnot(page, band, ReportLinks::kAgencyFluCleaning);
        HPDF_LinkAnnot_SetBorderStyle(link, 0, 0, 0);
    };
    return CreateProductionPage(logger, document, path);
}
