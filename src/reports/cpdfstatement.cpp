// Statements of accuracy: a one-page certificate for one logger or a lot of loggers of
// one model. Fixed English texts in WinAnsi base fonts; the accuracy table's rows
// follow from the model name alone (and, for humidity, the hardware version).
#include "cpdf.h"

#include <QVector>

namespace {

// Builds a certificate page by choosing table rows from ordered rule lists and drawing them under
// fixed sentences. Both public entry points run the same sequence: StartStatement opens the
// document and sets the fonts, the entry point writes its details, DrawStatementBody adds
// sentences and table, and FinishStatement draws the logo and saves. They share the current page,
// so a step that starts a new page redirects the drawing that follows. Vertical positions are
// baselines in points that shrink down the page, and the lot version passes on where its serial
// lines ended.
enum class Match { Any, Equals, EndsWith, StartsWith, HardwareV6 };

// The text may be null for kinds that don't compare names. The row is either table text or, in the
// humidity lists, just a non-null flag.
struct Rule {
    Match match;
    const char* text;
    const char* row;
};

// Name comparisons are case-sensitive, and a null text is replaced before the string is built.
bool applies(const Rule& rule, const QString& name, unsigned short firmware)
{
    const QLatin1String text(rule.text ? rule.text : "");
    switch (rule.match) {
    case Match::Any:
        return true;
    case Match::Equals:
        return name == text;
    case Match::EndsWith:
        return name.endsWith(text);
    case Match::StartsWith:
        return name.startsWith(text);
    // Compares the raw number: 0x05FF fails and 0x0600 passes.
    case Match::HardwareV6:
        return firmware >= 0x0600;
    }
    return false;
}

// The row of the first rule that applies; null when none does.
template <size_t N>
const char* firstRow(const Rule (&rules)[N], const QString& name, unsigned short firmware)
{
    // Order is priority, so narrow rules must stand before a Match::Any entry, which ends the
    // search.
    for (const Rule& rule : rules)
        if (applies(rule, name, firmware))
            return rule.row;
    return nullptr;
}

// StatementTable recognises this heading by its address, so rule lists must refer to the constant
// and not repeat its text.
const char* const kHeaderRange = "[B]Range\t|\t[B]Operating condition\t|\t[B]Accuracy";
const char* const kHeaderFull = "[B]Full Range\t|\t[B]Temp./Hum. Range\t|\t[B]Accuracy";
const char* const kTempD = "-200°C to +130°C\t|\t-200°C to +130°C\t|\t±0.5°C";
const char* const kTemp80Half = "-40°C to +80°C\t|\t-40°C to +80°C\t|\t±0.5°C";
const char* const kTemp125 = "-40°C to +125°C\t|\t-40°C to +125°C\t|\t±0.2°C";
const char* const kTemp80 = "-40°C to +80°C\t|\t-40°C to +80°C\t|\t±0.2°C";
const char* const kHum90 = "0%RH to 90%RH\t|\t10%RH to 90%RH\t|\t±2.0%RH";
const char* const kHum90Nano = "0%RH to 90%RH\t|\t10%RH to 90%RH\t|\t±3.0%RH";
const char* const kHum100 = "0%RH to 100%RH\t|\t0%RH to 100%RH\t|\t±1.8%RH";
const char* const kYes = "yes";

// Single statement.
const Rule kSingleHeader[] = {
    {Match::EndsWith, "TB", kHeaderRange}, {Match::EndsWith, "TC", kHeaderRange}, {Match::Any, nullptr, kHeaderFull}};
// The closing Any entry guarantees a row. "HR Peak T" needs its own rule because the blank before
// the T keeps it from ending in "HT".
const Rule kSingleTemperature[] = {
    {Match::EndsWith, "-D", kTempD},       {Match::Equals, "Solvan", kTemp80Half},
    {Match::Equals, "Solvan-RE", kTemp80Half}, {Match::Equals, "v7Lcd", kTemp80Half},
    {Match::EndsWith, "HT", kTemp125},     {Match::Equals, "HR Peak T", kTemp125},
    {Match::Any, nullptr, kTemp80}};
// Has no catch-all on purpose of the lookup: null is the answer "no humidity row". "nanoKH 1 way"
// ends in neither suffix and is matched whole.
const Rule kSingleHasHumidity[] = {
    {Match::EndsWith, "H", kYes}, {Match::EndsWith, "FL", kYes}, {Match::Equals, "nanoKH 1 way", kYes}};
// The name is tested before the hardware, so a "nano" model keeps the 90 %RH row even at 0x0600.
const Rule kSingleHumidity[] = {
    {Match::StartsWith, "nano", kHum90}, {Match::HardwareV6, nullptr, kHum100}, {Match::Any, nullptr, kHum90}};

// Lot statement.
const Rule kLotHeader[] = {{Match::Any, nullptr, kHeaderFull}};
// The fallback here is ±0.5°C, where the single statement falls back to ±0.2°C.
const Rule kLotTemperature[] = {{Match::EndsWith, "-D", kTempD},
                                {Match::EndsWith, "HT", kTemp125},
                                {Match::EndsWith, "HR Peak T", kTemp125},
                                {Match::Any, nullptr, kTemp80Half}};
const Rule kLotHasHumidity[] = {{Match::EndsWith, "H", kYes}, {Match::EndsWith, "FL", kYes}};
const Rule kLotHumidity[] = {{Match::StartsWith, "nano", kHum90Nano}, {Match::Any, nullptr, kHum90}};

// Layout of the page, in points.
constexpr int kLeft = 35;
constexpr int kTableX = 135;
constexpr int kRowHeight = 40;
constexpr int kTableFont = 18;
constexpr int kSerialFont = 8;
constexpr int kSerialStep = 10;
// Baseline step below a 12-point sentence.
constexpr int kSentenceStep = 15;
// Nothing is drawn below this line; a new page's first line stands at kPageTop.
constexpr int kPageBottom = 20;
constexpr int kPageTop = 572;

// Starts in lower case because it continues the line after the device name.
const char* const kSentence1 = "data loggers are calibrated for temperature in a Calibration Chamber.";
const char* const kSentence2 =
    "The reference equipment used is traceable to National Institute of Standards and Technology (NIST).";
const char* const kSentence3 = "This certificate is valid for 2 years from the date of purchase.";

}  // namespace

// Returns a heading, a temperature row and, for some names, a humidity row. The texts are UTF-8
// because of the degree and plus-minus signs; widths may be null if the caller doesn't need them.
QStringList CPdf::StatementTable(const QString& name, unsigned short firmware, bool lot, QVector<int>* widths)
{
    const char* header = lot ? firstRow(kLotHeader, name, firmware) : firstRow(kSingleHeader, name, firmware);
    QStringList rows{QString::fromUtf8(header)};
    rows << QString::fromUtf8(lot ? firstRow(kLotTemperature, name, firmware)
                                  : firstRow(kSingleTemperature, name, firmware));
    const bool humidity =
        lot ? firstRow(kLotHasHumidity, name, firmware) : firstRow(kSingleHasHumidity, name, firmware);
    if (humidity)
        rows << QString::fromUtf8(lot ? firstRow(kLotHumidity, name, firmware)
                                      : firstRow(kSingleHumidity, name, firmware));
    // Compares pointers, not characters, which works because firstRow hands back the very constant
    // stored in the rule.
    if (widths)
        *widths = header == kHeaderRange ? QVector<int>{200, 220, 200} : QVector<int>{200, 200, 200};
    return rows;
}

// Puts 12 serials on the first line, which shares its row with the label, and 17 on later ones: 30
// serials split into 12, 17 and 1. Inner lines keep their closing comma.
QStringList CPdf::StatementSerialLines(QString serials)
{
    if (serials.endsWith(QLatin1Char(',')))
        serials.chop(1);
    const QStringList list = serials.split(QLatin1Char(','));
    QStringList lines;
    int at = 0;
    // Runs at least once, and splitting an empty string still yields one empty entry, so there is
    // a last line to trim below.
    do {
        const int take = lines.isEmpty() ? 12 : 17;
        QString line;
        for (int i = 0; i < take && at < list.size(); ++i, ++at)
            line += list.at(at) + QLatin1Char(',');
        lines << line;
    } while (at < list.size());
    lines.last().chop(1);
    return lines;
}

// Uses whatever font and fill colour are current, so set them first. Each call opens its own text
// object, which makes x and y absolute.
void CPdf::StatementText(double x, double y, const QString& text)
{
    HPDF_Page_BeginText(page);
    HPDF_Page_MoveTextPos(page, HPDF_REAL(x), HPDF_REAL(y));
    HPDF_Page_ShowText(page, text.toLatin1().constData());
    HPDF_Page_EndText(page);
}

// Leaves the large Courier font selected for the detail lines the callers write next.
bool CPdf::StartStatement()
{
    if (!NewDocument(true))
        return false;
    titleSize = 48;
    lineSize = 12;
    thirdSize = 24;
    fontBold = LoadFont("Helvetica-Bold");
    font = LoadFont("Helvetica");
    font3 = LoadFont("Courier");
    pageFirst = NewPage();
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    HPDF_Page_SetFontAndSize(page, fontBold, titleSize);
    StatementText(205, 530, QStringLiteral("Statement of Accuracy"));
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    HPDF_Page_SetFontAndSize(page, font3, thirdSize);
    return true;
}

// Sets its fonts after the page check, since a new page starts without one. The member font is
// bold only while the device name is drawn.
void CPdf::DrawStatementBody(const QString& device, int top, const QStringList& rows, const QVector<int>& widths)
{
    // Sentences, then the table: a part that would reach below the page starts a new one.
    auto continueOnNewPage = [this](int* y, int wanted) {
        NewPage();
        *y = wanted;
    };
    int y = top;
    // The third sentence stands 30 points below the first, so a top under 50 moves all three.
    if (y - 2 * kSentenceStep < kPageBottom)
        continueOnNewPage(&y, kPageTop);

    const HPDF_Font regular = font;
    font = fontBold;
    HPDF_Page_SetFontAndSize(page, font, lineSize);
    HPDF_Page_BeginText(page);
    HPDF_Page_MoveTextPos(page, kLeft, y);
    HPDF_Page_ShowText(page, device.toLatin1().constData());
    // Must be read before the text object ends; it tells where the bold name stopped, and the
    // sentence follows 5 points on.
    const HPDF_Point end = HPDF_Page_GetCurrentTextPos(page);
    HPDF_Page_EndText(page);
    font = regular;
    HPDF_Page_SetFontAndSize(page, font, lineSize);
    StatementText(end.x + 5, y, QLatin1String(kSentence1));
    const int step = kSentenceStep;
    StatementText(kLeft, y - step, QLatin1String(kSentence2));
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    StatementText(kLeft, y - 2 * step, QLatin1String(kSentence3));

    // From a top of 343 the table starts at 278, and three rows end at 158. Otherwise the table
    // alone moves to a new page.
    int tableTop = y - 3 * step - 20;
    const int tableHeight = kRowHeight * rows.size();
    if (tableTop - tableHeight < kPageBottom)
        continueOnNewPage(&tableTop, kPageTop);
    QVector<int> w = widths;
    DrawStatementGroupBoxMultiCol(kTableX, tableTop, tableHeight, rows, w.data(), w.size(), kTableFont);
}

bool CPdf::FinishStatement(const QString& path)
{
    // The logo goes on the first page, over everything else.
    page = pageFirst;
    DrawBrelvanaLogo(kLeft, height - 40, 125, 125, false);
    return SaveDocument(path);
}

// The details stand 29 points apart, at 430, 401 and 372, and the body continues that step at 343.
bool CPdf::CreateStatement(QString device, QString serial, QString date, QString path, unsigned short firmware)
{
    if (!StartStatement())
        return false;
    StatementText(kLeft, 430, QStringLiteral("Device Name: %1").arg(device));
    StatementText(kLeft, 401, QStringLiteral("Serial:      %1").arg(serial));
    StatementText(kLeft, 372, QStringLiteral("Date:        %1").arg(date));
    QVector<int> widths;
    const QStringList rows = StatementTable(device, firmware, false, &widths);
    DrawStatementBody(device, 343, rows, widths);
    return FinishStatement(path);
}

bool CPdf::CreateStatementLot(QString device, QString serials, QString date, QString path)
{
    if (!StartStatement())
        return false;
    StatementText(kLeft, 430, QStringLiteral("Device Name: %1").arg(device));
    StatementText(kLeft, 401, QStringLiteral("Date:        %1").arg(date));
    // Drawn by hand rather than through StatementText because the end position is needed: 13
    // Courier characters at 24 points end near x = 222.
    HPDF_Page_BeginText(page);
    HPDF_Page_MoveTextPos(page, kLeft, 372);
    HPDF_Page_ShowText(page, "Serial:      ");
    const HPDF_Point afterLabel = HPDF_Page_GetCurrentTextPos(page);
    HPDF_Page_EndText(page);

    // Serial lines run on to further pages rather than below the page's edge.
    HPDF_Page_SetFontAndSize(page, font3, kSerialFont);
    const QStringList lines = StatementSerialLines(serials);
    // Ends as the baseline of the last serial line. One line puts the body at 333; a value near
    // the page bottom makes DrawStatementBody start a new page.
    int y = 372;
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            y -= kSerialStep;
            // The first page holds 36 lines, from 372 down to 22; the next would stand at 12.
            // Colour and font must be set again on the new page.
            if (y < kPageBottom) {
                NewPage();
                HPDF_Page_SetRGBFill(page, 0, 0, 0);
                HPDF_Page_SetFontAndSize(page, font3, kSerialFont);
                y = kPageTop;
            }
        }
        StatementText(i == 0 ? double(afterLabel.x) : double(kLeft), y, lines.at(i));
    }
    QVector<int> widths;
    const QStringList rows = StatementTable(device, 0, true, &widths);
    // The single statement's layout, ten points lower for every serial line.
    DrawStatementBody(device, y - 39, rows, widths);
    return FinishStatement(path);
}

// Draws downward from the top left corner x, y, with h shared equally among the rows. The first
// row is the heading, white on blue. The guard also keeps the row height from dividing by zero.
void CPdf::DrawStatementGroupBoxMultiCol(int x, int y, int h, QStringList rows, int* widths, int count, int size)
{
    if (rows.isEmpty() || !widths || count <= 0)
        return;
    // The edge table has room for 11 columns.
    count = qMin(count, 11);
    // One more entry than columns, as each column needs a left and a right edge: 135 with widths
    // 200, 220, 200 gives 135, 335, 555, 755.
    int edges[12] = {};
    edges[0] = x;
    for (int j = 0; j < count; ++j)
        edges[j + 1] = edges[j] + widths[j];
    const int rowHeight = h / rows.size();
    const HPDF_Font courier = LoadFont("Courier");
    const HPDF_Font courierBold = LoadFont("Courier-Bold");

    HPDF_Page_SetRGBFill(page, 0, 0.07f, 0.5f);
    // The negative height extends the rectangle down from y. It is filled first so that borders
    // and heading text land on top.
    HPDF_Page_Rectangle(page, x, y, edges[count] - x, -rowHeight);
    HPDF_Page_Fill(page);
    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_SetLineWidth(page, 1);

    for (int r = 0; r < rows.size(); ++r) {
        const QStringList cells = rows.at(r).split(QLatin1Char('|'));
        if (r == 0)
            HPDF_Page_SetRGBFill(page, 1, 1, 1);
        else
            HPDF_Page_SetRGBFill(page, 0, 0, 0);
        const int top = y - r * rowHeight;
        const int bottom = top - rowHeight;
        // Reset for each row; once a cell carries the marker, the cells after it are bold too.
        bool bold = false;
        // A row never holds more cells than the table has columns.
        for (int j = 0; j < cells.size() && j < count; ++j) {
            QString cell = cells.at(j).trimmed();
            if (cell.startsWith(QLatin1String("[B]")))
                bold = true;
            if (bold)
                cell.remove(QLatin1String("[B]"));
            HPDF_Page_SetFontAndSize(page, bold ? courierBold : courier, size);
            HPDF_Page_SetRGBStroke(page, 0, 0, 0);
            HPDF_Page_SetLineWidth(page, 1);
            // The border path must be stroked before the text object opens, because the library
            // doesn't accept a text object while a path is pending.
            HPDF_Page_Rectangle(page, edges[j], bottom, edges[j + 1] - edges[j], rowHeight);
            HPDF_Page_Stroke(page);
            HPDF_Page_BeginText(page);
            // Starts half a font size below the row's top, 9 points at size 18, and centres the
            // text between the column edges.
            HPDF_Page_TextRect(page, edges[j], top - size / 2, edges[j + 1], bottom, cell.toLatin1().constData(),
                               HPDF_TALIGN_CENTER, nullptr);
            HPDF_Page_EndText(page);
        }
    }
}
