// Report engine: the certificate template file and the calibration certificate PDFs
// (from the report's set points, and the manual one of a single calibration point).
#include "ccalreport.h"
#include "loggertype.h"

#include "appinfo.h"
#include "cfile.h"
#include "clock.h"
#include "cmainapp.h"
#include "cpdftextruns.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "inputfile.h"
#include "loggerstruct.h"
#include "recordedtrip.h"
#include "reportlinks.h"
#include "savefailuretext.h"
#include "scratchfile.h"
#include "settingstruct.h"
#include "storefile.h"
#include "typednumber.h"
#include "writtenfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTextCodec>
#include <algorithm>
#include <cmath>

namespace {

const char* const kTemplateFile = "BrelvanaCalCertPdfTemplate.ini";
// Page points. A value table of three rows is 51 high, so one starting 246 below the page top ends
// at 297 and leaves 13 points before the block that starts at 310.
const int kRowHeight = 17;
// Set points beyond these limits are not printed; as the areas are sorted, the highest ones drop
// out. Five columns in a table 210 wide get 42 points each.
const int kMaxTempColumns = 5;
const int kMaxHumColumns = 2;
// The lower bound also catches size 0, which is what certLineSize holds until a template line with
// a prefix has set it.
const int kMinFontSize = 1;
const int kMaxFontSize = 300;

// The serial number the recording was made with (not an unsent edit of the
// configuration tab); empty for other models.
QString imageSerial(const loggerStruct* logger)
{
    // Both the type and its driver record must be present. Otherwise the serial is empty and the
    // certificate's name has nothing between its two underscores.
    const bool hasDriver = (logger->loggerType == LoggerTypeV7Mu && logger->m_v7Mu) ||
                           (logger->loggerType == LoggerTypeV7LcdMu && logger->m_v7LcdMu) ||
                           (logger->loggerType == LoggerTypeV7Lcd && logger->m_v7Lcd);
    return hasDriver ? RecordedTrip::serial(*logger) : QString();
}

QString twoDecimals(double v) { return TypedNumber::FixedText(v, 2); }

// The three rows of a value table from (offered, reading) columns; a column whose
// values are missing stays empty.
QStringList valueRows(const QList<QPair<QString, QString>>& columns)
{
    // The deviation is computed from the printed texts, not from the full values, so that the
    // three rows agree on paper. For example, 20.004 and 19.996 both print as 20.00 and give 0.00,
    // although their real difference would round to 0.01.
    QStringList offered, reading, deviation;
    for (const auto& c : columns) {
        offered << c.first;
        reading << c.second;
        deviation << ((c.first.isEmpty() || c.second.isEmpty())
                          ? QString()
                          : twoDecimals(c.first.toDouble() - c.second.toDouble()));
    }
    // DrawTable splits each row at the bar again. Without columns each row is an empty text, which
    // splits into one empty cell, so the table is still drawn with a single column.
    return {offered.join(QLatin1Char('|')), reading.join(QLatin1Char('|')), deviation.join(QLatin1Char('|'))};
}

// The enabled areas that have a logger window, lowest set point first.
QList<calAreaStruct> certAreas(const QList<calAreaStruct>* areas, const QList<bool>* enable)
{
    QList<calAreaStruct> out;
    for (const calAreaStruct& a : CCalReport::SortCal(areas, enable))
        if (CCalReport::HasLoggerWindow(a))
            out << a;
    return out;
}

double reading(const calAreaStruct& a, bool adjusted) { return adjusted ? a.loggerAdj : a.loggerMean; }

// One flag decides for a whole table whether adjusted or unadjusted means are printed. It comes
// from the first entry of the list as passed, before sorting or filtering; an empty list counts as
// not adjusted.
bool firstAdjusted(const QList<calAreaStruct>& marks) { return !marks.isEmpty() && marks.first().adjusted; }

}  // namespace

// ---- template file ----

bool CCalReport::LoadCalRepPdfIniFile(const QString& fileName, settingStruct* settings, QString* error)
{
    const QString folder = settings->calRepPdfPath;
    // The template is a file the user keeps: read through its door and parsed from the
    // bytes read. One that cannot be read leaves the fields as a file without keys.
    QByteArray bytes;
    const bool read = InputFile::read(folder + "/" + fileName, InputFile::CertificateTemplate, &bytes, error);
    // Parsing goes ahead even after a failed read, with no bytes, so numbers become 0 and the line
    // list is emptied rather than keeping values of an earlier template.
    ScratchFile::parseIni(read ? bytes : QByteArray(), [&](QSettings& ini) {
        // Has to come before the first value is read; otherwise Qt 5 takes the bytes as Latin-1
        // and garbles other characters.
        ini.setIniCodec(QTextCodec::codecForName("UTF-8"));
        ini.beginGroup(QStringLiteral("Settings"));
        settings->mainLogoFileName = folder + "/" + ini.value(QStringLiteral("mainLogoFileName")).toString();
        settings->calRepPdfMainLogoX = ini.value(QStringLiteral("calRepPdfMainLogoX")).toInt();
        settings->calRepPdfMainLogoY = ini.value(QStringLiteral("calRepPdfMainLogoY")).toInt();
        settings->calRepPdfMainLogoScale = ini.value(QStringLiteral("calRepPdfMainLogoScale")).toDouble();
        settings->signatureFileName = folder + "/" + ini.value(QStringLiteral("SignatureFileName")).toString();
        settings->calRepPdfSignatureX = ini.value(QStringLiteral("calRepPdfSignatureX")).toInt();
        settings->calRepPdfSignatureY = ini.value(QStringLiteral("calRepPdfSignatureY")).toInt();
        settings->calRepPdfSignatureScale = ini.value(QStringLiteral("calRepPdfSignatureScale")).toDouble();
        settings->calUpdateCounter =
            ini.contains(QStringLiteral("calUpdateCounter")) ? ini.value(QStringLiteral("calUpdateCounter")).toInt() : 0;
        settings->calRepPdfLines.clear();
        // Reads upwards without a limit until a number is missing or empty: with Line_1, Line_2
        // and Line_4 in the file, two lines are loaded.
        for (int n = 1;; ++n) {
            // An unquoted comma makes a list, which does not read as one text: it ends the lines.
            QString line = ini.value(QStringLiteral("Line_%1").arg(n)).toString();
            // Keeps the text before an embedded null character. A line that begins with one
            // becomes empty and so ends the list.
            const int nul = line.indexOf(QChar(0));
            if (nul >= 0)
                line.truncate(nul);
            if (line.isEmpty())
                break;
            settings->calRepPdfLines << line;
        }
    });
    return read;
}

bool CCalReport::SaveCalRepPdfIniFile(const QString& fileName, settingStruct* settings)
{
    const QString folder = settings->calRepPdfPath;
    // The loader puts the folder and a "/" before each picture name.
    auto inFolder = [&folder](const QString& path) {
        // With the folder "cal", "cal/logo.jpg" is stored as "logo.jpg". A picture elsewhere gets
        // a relative path such as "../pics/logo.jpg", which leads to the same file once the loader
        // has put the folder in front.
        const QString prefix = folder + "/";
        return path.startsWith(prefix) ? path.mid(prefix.size()) : QDir(folder).relativeFilePath(path);
    };
    const QString path = folder + "/" + fileName;
    return StoreFile::rewriteSettings(path, QSettings::IniFormat, [&](QSettings& ini) {
        ini.setIniCodec(QTextCodec::codecForName("UTF-8"));
        ini.beginGroup(QStringLiteral("Settings"));
        ini.setValue(QStringLiteral("mainLogoFileName"), inFolder(settings->mainLogoFileName));
        ini.setValue(QStringLiteral("calRepPdfMainLogoX"), settings->calRepPdfMainLogoX);
        ini.setValue(QStringLiteral("calRepPdfMainLogoY"), settings->calRepPdfMainLogoY);
        ini.setValue(QStringLiteral("calRepPdfMainLogoScale"), settings->calRepPdfMainLogoScale);
        ini.setValue(QStringLiteral("SignatureFileName"), inFolder(settings->signatureFileName));
        ini.setValue(QStringLiteral("calRepPdfSignatureX"), settings->calRepPdfSignatureX);
        ini.setValue(QStringLiteral("calRepPdfSignatureY"), settings->calRepPdfSignatureY);
        ini.setValue(QStringLiteral("calRepPdfSignatureScale"), settings->calRepPdfSignatureScale);
        ini.setValue(QStringLiteral("calUpdateCounter"), settings->calUpdateCounter);
        // The first empty line ends the list when it is read: nothing after it is kept,
        // nor the lines of a longer list written before.
        int n = 1;
        for (const QString& line : settings->calRepPdfLines) {
            if (line.isEmpty())
                break;
            ini.setValue(QStringLiteral("Line_%1").arg(n++), line);
        }
        // Here n is one past the last line written. If five lines were stored and three are
        // written now, Line_4 and Line_5 are removed; the loop ends at the first number not in the
        // file.
        for (; ini.contains(QStringLiteral("Line_%1").arg(n)); ++n)
            ini.remove(QStringLiteral("Line_%1").arg(n));
        ini.endGroup();
    });
}

// ---- drawing ----

void HPDF_STDCALL CCalReport::RecordCertError(HPDF_STATUS error, HPDF_STATUS detail, void* engine)
{
    // libharu hands back the pointer given to HPDF_New. The handler returns normally, so drawing
    // code carries on after an error and FinishCertificate has to test certHaruError. The first
    // code is kept because later ones are often just consequences of it.
    CCalReport* self = static_cast<CCalReport*>(engine);
    qDebug("libharu error 0x%04X, detail %u", unsigned(error), unsigned(detail));
    if (self->certHaruError == 0)
        self->certHaruError = error;
}

void CCalReport::CertFail(const QString& why)
{
    // A non-empty certError is what stops FinishCertificate from saving, so every call here costs
    // the whole certificate, even if drawing continues afterwards.
    if (certError.isEmpty())
        certError = why;
}

bool CCalReport::CertFontSize(int size, const QString& where)
{
    if (size >= kMinFontSize && size <= kMaxFontSize)
        return true;
    CertFail(tr("%1: the text size %2 is outside 1 to 300.").arg(where).arg(size));
    return false;
}

QString CCalReport::CertProducer(int counter)
{
    // The counter is padded to four hexadecimal digits: 26 gives "001A". Values above FFFF take
    // more digits, and a negative one prints as its unsigned form.
    return QString::asprintf("%s %s-%04X", qPrintable(appinfo::kName), qPrintable(appinfo::kVersion),
                             unsigned(counter));
}

// y is the top edge, measured up from the bottom of the page as libharu does. An image 100 pixels
// high at scale 0.5 with y 800 covers 750 to 800.
void CCalReport::DrawLogoFromResource(double x, double y, double scale, const QString& path)
{
    if (!certPdf || !certPage)
        return;
    // The image is read through its door and handed to libharu from memory: no copy
    // under a fixed name, and nothing libharu opens by itself.
    QByteArray jpeg;
    QString why;
    if (!InputFile::read(path, InputFile::Picture, &jpeg, &why)) {
        const QString refusal = InputFile::refusal(path, why);
        // An empty refusal text is taken to mean that the file is not there.
        CertFail(refusal.isEmpty() ? tr("The certificate image %1 does not exist.").arg(path) : refusal);
        return;
    }
    // Remembered so that an error from an earlier call is not blamed on this image. As only the
    // first error is recorded, a later failure shows by the null image alone.
    const HPDF_STATUS before = certHaruError;
    HPDF_Image image = jpeg.isEmpty() ? nullptr
                                      : HPDF_LoadJpegImageFromMem(certPdf, reinterpret_cast<const HPDF_BYTE*>(jpeg.constData()),
                                                                  HPDF_UINT(jpeg.size()));
    if (!image || certHaruError != before) {
        CertFail(tr("The certificate image %1 is not a JPEG file.").arg(path));
        return;
    }
    const double w = HPDF_Image_GetWidth(image) * scale;
    const double h = HPDF_Image_GetHeight(image) * scale;
    // An image 100 points wide on a page 595 wide starts at 247, the truncated half of the 495
    // left over.
    if (x == -1)
        x = std::trunc((certPageWidth - w) * 0.5);
    // A place or scale no page can hold (a damaged template) is refused, never drawn.
    const double kFar = 1e6;
    // The finite tests are needed besides the limit, because a comparison with NaN is false and
    // would let it through.
    if (!std::isfinite(w) || !std::isfinite(h) || std::abs(x) + std::abs(w) > kFar || std::abs(y) + std::abs(h) > kFar) {
        CertFail(tr("The certificate image %1 cannot be placed at %2, %3 with the scale %4.")
                     .arg(path).arg(x).arg(y).arg(scale));
        return;
    }
    // The order is left, bottom, right, top. The link covers the image's area, and its border of
    // width 0 keeps a frame from showing.
    const HPDF_Rect rect = {HPDF_REAL(x), HPDF_REAL(std::trunc(y - h)), HPDF_REAL(std::trunc(x + w)), HPDF_REAL(y)};
    HPDF_Annotation link = HPDF_Page_CreateURILinkAnnot(certPage, rect, ReportLinks::kFirmSite);
    HPDF_LinkAnnot_SetBorderStyle(link, 0, 0, 0);
    HPDF_Page_DrawImage(certPage, image, HPDF_REAL(x), HPDF_REAL(y - h), HPDF_REAL(w), HPDF_REAL(h));
}

// A line reads "<x,y,style>text", with y counted down from the page top. The placement lives in
// the certLine members and carries over, so a line without a prefix uses the place and style of
// the one before, and lines must be drawn in template order. After "<50,100,12B>", a line with
// "<50,+,10>" lands at 100 + 12 + 2 = 114.
void CCalReport::DrawTemplateLine(int index, const QString& line, const loggerStruct* logger, QDate startDate,
                                  QDate endDate)
{
    const int H = certPageHeight;
    QString text = line;
    QString target;
    if (line.startsWith(QLatin1Char('<'))) {
        const int close = line.indexOf(QLatin1Char('>'));
        // Without a closing bracket the whole line is read as fields and is also what gets
        // printed.
        QString prefix = close >= 0 ? line.left(close) : line;
        if (close >= 0)
            text = line.mid(close + 1);
        prefix.remove(QLatin1Char('<'));
        const QStringList fields = prefix.split(QLatin1Char(','));
        // Fields the prefix does not have read as empty.
        auto field = [&](int i) { return i < fields.size() ? fields.at(i) : QString(); };
        // "+" steps down by the size of the line above, not by this line's own, so the old values
        // are taken before the members are overwritten. A y that is no number reads as 0, the top
        // edge of the page.
        const int previousY = certLineY;
        const int previousSize = certLineSize;
        certLineX = field(0).toInt();
        const QString y = field(1);
        if (y == QLatin1String("+"))
            certLineY = previousY + previousSize + 2;
        else if (y == QLatin1String("="))
            certLineY = previousY;
        else
            certLineY = y.toInt();
        const QString style = field(2);
        // The size is read from exactly the first two characters. "12B" gives 12 and "08B" gives
        // 8, but "8B" is no number, reads as 0 and is refused below.
        certLineSize = style.left(2).toInt();
        certLineBold = style.contains(QLatin1Char('B'));
        certLineUnderline = style.contains(QLatin1Char('U'));
        certLineLink = style.contains(QLatin1Char('L'));

        // A placeholder at the start replaces the whole text, including whatever follows it. Only
        // #SERIAL is also replaced in the middle of a text, as in "No. #SERIAL". None of this
        // happens for lines without a prefix. The description is padded with blanks to 32
        // characters but not cut when longer.
        if (text.startsWith(QLatin1String("#DATE_START")))
            text = startDate.toString(QStringLiteral("dd-MM-yyyy"));
        else if (text.startsWith(QLatin1String("#DATE_END")))
            text = endDate.toString(QStringLiteral("dd-MM-yyyy"));
        else if (text.startsWith(QLatin1String("#SERIAL")))
            text = RecordedTrip::serial(*logger);
        else if (text.startsWith(QLatin1String("#DEVICE")))
            text = RecordedTrip::name(*logger);
        else if (text.startsWith(QLatin1String("#DESCRIPTION")))
            text = logger->strDescription.leftJustified(32, QLatin1Char(' '));
        else
            text.replace(QLatin1String("#SERIAL"), RecordedTrip::serial(*logger));
        if (certLineLink) {
            // The part after the first bar is the address and the part before it is shown. This
            // runs after the placeholders, so a line starting with one has already lost any
            // address written behind it. Without a bar the text is drawn in blue but links
            // nowhere.
            const int bar = text.indexOf(QLatin1Char('|'));
            if (bar >= 0) {
                target = text.mid(bar + 1);
                text = text.left(bar);
            }
        }
    }
    // A bad size skips this line and fails the certificate. The number in the message counts from
    // 1, matching the Line_ keys of the template.
    if (!CertFontSize(certLineSize, tr("Certificate template line %1 \"%2\"").arg(index + 1).arg(line)))
        return;

    HPDF_Page page = certPage;
    HPDF_Page_SetFontAndSize(page, certLineBold ? certFontBold : certFontRegular, HPDF_REAL(certLineSize));
    HPDF_Page_BeginText(page);
    HPDF_Page_MoveTextPos(page, HPDF_REAL(certLineX), HPDF_REAL(H - certLineY));
    // The text position before and after Show gives the drawn width, which the link, the underline
    // and the overlap box all use. Both have to be read between BeginText and EndText.
    const HPDF_Point start = HPDF_Page_GetCurrentTextPos(page);
    if (certLineLink)
        HPDF_Page_SetRGBFill(page, 0, 0, 1);
    else
        HPDF_Page_SetRGBFill(page, 0, 0, 0);
    CPdfTextRuns(certPdf, certLanguage).Show(page, text);
    const HPDF_Point end = HPDF_Page_GetCurrentTextPos(page);
    // libharu refuses an empty address, which would lose the whole certificate.
    if (certLineLink && !target.isEmpty()) {
        // The clickable strip reaches from 2 points below the baseline to 6 above it, whatever the
        // text size.
        const HPDF_Rect rect = {HPDF_REAL(int(start.x)), HPDF_REAL(H - certLineY - 2), HPDF_REAL(int(end.x)),
                                HPDF_REAL(H - certLineY + 6)};
        HPDF_Annotation link = HPDF_Page_CreateURILinkAnnot(page, rect, target.toLatin1().constData());
        HPDF_LinkAnnot_SetBorderStyle(link, 0, 0, 0);
    }
    HPDF_Page_EndText(page);
    // Lines can be drawn only once the text object has been closed, so the underline waits until
    // after EndText.
    if (certLineUnderline) {
        HPDF_Page_SetRGBStroke(page, 0, 0, 0);
        HPDF_Page_SetLineWidth(page, 0.5);
        HPDF_Page_MoveTo(page, HPDF_REAL(int(start.x)), HPDF_REAL(H - certLineY - 1));
        HPDF_Page_LineTo(page, HPDF_REAL(int(end.x)), HPDF_REAL(H - certLineY - 1));
        HPDF_Page_Stroke(page);
        HPDF_Page_SetDash(page, nullptr, 0, 0);
    }

    // Its box: from the descent to the ascent of the font at the line's size (to the
    // underline when it has one), as wide as the text measured on the page. Blanks
    // alone show nothing unless underlined.
    if (end.x > start.x && (certLineUnderline || !text.trimmed().isEmpty())) {
        const HPDF_Font font = certLineBold ? certFontBold : certFontRegular;
        const double baseline = H - certLineY;
        // Font metrics are in thousandths of the font size: an ascent of 718 at size 12 reaches
        // about 8.6 points above the baseline. The descent is negative, so adding it goes below.
        const double top = baseline + HPDF_Font_GetAscent(font) * certLineSize / 1000.0;
        double bottom = baseline + HPDF_Font_GetDescent(font) * certLineSize / 1000.0;
        // The underline is centred 1 point below the baseline and 0.5 thick, so its lower edge is
        // at 1.25.
        if (certLineUnderline)
            bottom = std::min(bottom, baseline - 1.25);
        // With y growing upwards, the lower edge goes in as the rectangle's first corner. This
        // keeps the height positive, as the intersection in CheckCertOverlaps expects.
        certBoxes.append({QRectF(QPointF(start.x, bottom), QPointF(end.x, top)), index, text.trimmed()});
    }
}

// (x, y) is the top-left corner of the grid; rows go downwards and the title stands above y. The
// first row sets the number of columns, so the others should not have more cells, or these would
// run past the right edge.
void CCalReport::DrawTable(int x, int y, int width, const QString& title, int titleOffset, const QStringList& rows,
                           int fontSize, bool mono)
{
    if (!certPdf || !certPage)
        return;
    HPDF_Page page = certPage;
    const int n = std::max(1, rows.isEmpty() ? 1 : int(rows.first().split(QLatin1Char('|')).size()));
    // The grid, and the title above it, are the table's place on the page.
    QRectF box(QPointF(x, y - kRowHeight * rows.size()), QPointF(x + width, y));
    // The titles take the size of the last prefixed template line.
    if (CertFontSize(certLineSize, tr("The certificate template's last placed line"))) {
        HPDF_Page_SetFontAndSize(page, certFontRegular, HPDF_REAL(certLineSize));
        HPDF_Page_SetRGBFill(page, 0, 0, 0);
        HPDF_Page_BeginText(page);
        // The gap above the grid depends on the cells' font size, not the title's: cells of size 8
        // put the title's baseline 4 points above the top line.
        HPDF_Page_MoveTextPos(page, HPDF_REAL(x + titleOffset), HPDF_REAL(y + fontSize / 2));
        const HPDF_Point start = HPDF_Page_GetCurrentTextPos(page);
        CPdfTextRuns(certPdf, certLanguage).Show(page, title);
        const HPDF_Point end = HPDF_Page_GetCurrentTextPos(page);
        HPDF_Page_EndText(page);
        // An empty title has no width, and the box stays the grid alone.
        if (end.x > start.x) {
            const double baseline = y + fontSize / 2;
            box |= QRectF(QPointF(start.x, baseline + HPDF_Font_GetDescent(certFontRegular) * certLineSize / 1000.0),
                          QPointF(end.x, baseline + HPDF_Font_GetAscent(certFontRegular) * certLineSize / 1000.0));
        }
    }
    certBoxes.append({box, -1, title});

    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_SetLineWidth(page, 0.25);
    for (int r = 0; r <= rows.size(); ++r) {
        HPDF_Page_MoveTo(page, HPDF_REAL(x), HPDF_REAL(y - kRowHeight * r));
        HPDF_Page_LineTo(page, HPDF_REAL(x + width), HPDF_REAL(y - kRowHeight * r));
    }
    // Multiplying before dividing spreads the rounding and puts the last line exactly on the right
    // edge: 210 in four columns gives 0, 52, 105, 157 and 210.
    for (int k = 0; k <= n; ++k) {
        HPDF_Page_MoveTo(page, HPDF_REAL(x + (k * width) / n), HPDF_REAL(y));
        HPDF_Page_LineTo(page, HPDF_REAL(x + (k * width) / n), HPDF_REAL(y - kRowHeight * rows.size()));
    }
    // The grid has to be stroked before the cells, as text cannot begin while a path is open.
    HPDF_Page_Stroke(page);
    HPDF_Page_SetDash(page, nullptr, 0, 0);

    HPDF_Page_SetFontAndSize(page, mono ? certFontMono : certFontRegular, HPDF_REAL(fontSize));
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList pieces = rows.at(r).split(QLatin1Char('|'));
        for (int k = 0; k < pieces.size(); ++k) {
            QString cell = pieces.at(k);
            cell.remove(QLatin1Char('\t'));
            cell = cell.trimmed();
            HPDF_Page_BeginText(page);
            // The baseline is 12 below the row's top line, so 5 points remain beneath it. Nothing
            // clips a cell: a text wider than its column runs into the next.
            HPDF_Page_MoveTextPos(page, HPDF_REAL(x + 2 + (k * width) / n), HPDF_REAL(y - 12 - kRowHeight * r));
            CPdfTextRuns(certPdf, certLanguage).Show(page, cell);
            HPDF_Page_EndText(page);
        }
    }
}

// ---- the document ----

bool CCalReport::BeginCertificate(loggerStruct* logger, settingStruct* settings, QDate startDate, QDate endDate)
{
    // Clears everything the previous certificate left, including the line placement, which would
    // otherwise carry over into the first template line. Callers run FinishCertificate after this
    // whether it returned true or false.
    certError.clear();
    certWarnings.clear();
    certBoxes.clear();
    certHaruError = 0;
    certLineX = certLineY = certLineSize = certLineBold = certLineUnderline = certLineLink = 0;
    QString why;
    // The result is not tested here; the refusal text and the file test below decide whether to go
    // on.
    LoadCalRepPdfIniFile(QString::fromLatin1(kTemplateFile), settings, &why);
    // Without it every picture path is the bare folder: name the file that is missing.
    const QString templatePath = settings->calRepPdfPath + "/" + QString::fromLatin1(kTemplateFile);
    const QString refusal = InputFile::refusal(templatePath, why);
    if (!refusal.isEmpty()) {
        CertFail(refusal);
        return false;
    }
    if (!QFileInfo(templatePath).isFile()) {
        CertFail(tr("The certificate template %1 does not exist.").arg(templatePath));
        return false;
    }

    const QString stamp = Clock::now().date().toString(QStringLiteral("_dd-MM-yy"));
    const QString serial = imageSerial(logger);
    calCertFileName = settings->calRepPdfPath + "/CalCert_" + (serial.isEmpty() ? serial : CFile::SafeFileName(serial)) +
                      stamp + ".pdf";
    // Cuts after the last underscore, which is the one in front of the date, so underscores in the
    // folder or the serial do no harm: "CalCert_123_dd-MM-yy.pdf" becomes
    // "CalCert_123_Latest.pdf".
    calCertFileNameLatest = calCertFileName.left(calCertFileName.lastIndexOf(QLatin1Char('_')) + 1) + "Latest.pdf";

    certPdf = HPDF_New(&CCalReport::RecordCertError, this);
    if (!certPdf) {
        CertFail(tr("The certificate document could not be created."));
        return false;
    }
    // Set before saving, so the saved file is never rewritten.
    HPDF_SetInfoAttr(certPdf, HPDF_INFO_PRODUCER, CertProducer(settings->calUpdateCounter).toLatin1().constData());
    certLanguage = settings->language;
    // The fonts belong to the document and are gone once FinishCertificate frees it, so these
    // pointers are good only between the two calls.
    certFontRegular = HPDF_GetFont(certPdf, "Helvetica", "WinAnsiEncoding");
    certFontBold = HPDF_GetFont(certPdf, "Helvetica-Bold", "WinAnsiEncoding");
    certFontMono = HPDF_GetFont(certPdf, "Courier", "WinAnsiEncoding");
    certPage = HPDF_AddPage(certPdf);
    HPDF_Page_SetSize(certPage, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
    // Truncated to whole points: A4 becomes 595 by 841.
    certPageWidth = int(HPDF_Page_GetWidth(certPage));
    certPageHeight = int(HPDF_Page_GetHeight(certPage));

    const int H = certPageHeight;
    // Template positions count down from the top of the page and libharu's count up from the
    // bottom, hence the subtraction.
    DrawLogoFromResource(settings->calRepPdfMainLogoX, double(H) - settings->calRepPdfMainLogoY,
                         settings->calRepPdfMainLogoScale, settings->mainLogoFileName);
    DrawLogoFromResource(settings->calRepPdfSignatureX, double(H) - settings->calRepPdfSignatureY,
                         settings->calRepPdfSignatureScale, settings->signatureFileName);
    // Drawn after the images, so text lies over them, and before the tables, whose titles take the
    // size these lines leave behind.
    for (int i = 0; i < settings->calRepPdfLines.size(); ++i)
        DrawTemplateLine(i, settings->calRepPdfLines.at(i), logger, startDate, endDate);
    return true;
}

void CCalReport::CheckCertOverlaps()
{
    // A long text is cut to 39 characters and an ellipsis, 40 in all.
    auto quoted = [](const QString& text) {
        return text.size() > 40 ? text.left(39) + QChar(0x2026) : text;
    };
    for (int i = 0; i < certBoxes.size(); ++i) {
        for (int j = i + 1; j < certBoxes.size(); ++j) {
            const CertBox& a = certBoxes.at(i);
            const CertBox& b = certBoxes.at(j);
            if (a.line < 0 && b.line < 0)
                continue;  // the tables' own places are fixed
            // Boxes that only touch do not overlap.
            const QRectF common = a.rect.intersected(b.rect);
            if (common.width() <= 0.01 || common.height() <= 0.01)
                continue;
            // The later line is the one placed over the other.
            const CertBox& line = b.line >= 0 ? b : a;
            const CertBox& other = b.line >= 0 ? a : b;
            if (other.line >= 0)
                certWarnings << tr("Certificate template line %1 \"%2\" overlaps line %3 \"%4\".")
                                    .arg(line.line + 1)
                                    .arg(quoted(line.text))
                                    .arg(other.line + 1)
                                    .arg(quoted(other.text));
            else
                certWarnings << tr("Certificate template line %1 \"%2\" overlaps a table of the certificate.")
                                    .arg(line.line + 1)
                                    .arg(quoted(line.text));
        }
    }
    // A line that crosses several tables gives the same message for each of them; one is enough.
    certWarnings.removeDuplicates();
}

bool CCalReport::FinishCertificate()
{
    // A template whose lines run over one another still makes its certificate, with a warning.
    CheckCertOverlaps();
    for (const QString& w : certWarnings)
        qWarning("Certificate: %s", qPrintable(w));
    bool ok = certError.isEmpty() && certHaruError == 0;
    if (ok && certHaruError == 0) {
        QByteArray bytes;
        // The document is made in memory first. An error up to this point leaves the existing
        // files alone, and both files are saved from the same bytes.
        if (HPDF_SaveToStream(certPdf) == HPDF_OK && certHaruError == 0) {
            bytes.resize(int(HPDF_GetStreamSize(certPdf)));
            // Goes in as the room available and comes back as the number of bytes read, to which
            // the array is then cut.
            HPDF_UINT32 size = HPDF_UINT32(bytes.size());
            HPDF_ReadFromStream(certPdf, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
            bytes.resize(int(size));
        }
        if (bytes.isEmpty() || certHaruError != 0) {
            CertFail(tr("The certificate document could not be written (libharu error 0x%1).")
                         .arg(unsigned(certHaruError), 4, 16, QLatin1Char('0')));
        } else {
            // Named here, in the certificate folder the user chose.
            for (const QString& path : {calCertFileName, calCertFileNameLatest}) {
                QString error;
                // The dated file comes first; if it cannot be saved, the "Latest" one is not
                // attempted and keeps its old content.
                if (!WrittenFile::save(WrittenFile::Named, path, bytes, &error)) {
                    const QString reason = SaveFailureText::reason(path);
                    CertFail(tr("The certificate could not be saved as %1: %2").arg(path, reason.isEmpty() ? error : reason));
                    break;
                }
            }
        }
    } else if (certError.isEmpty()) {
        // Reached when a libharu error is the only thing that went wrong; a reason already
        // recorded is more specific and stays.
        CertFail(tr("The certificate document met libharu error 0x%1.")
                     .arg(unsigned(certHaruError), 4, 16, QLatin1Char('0')));
    }
    if (certPdf)
        HPDF_Free(certPdf);
    // The drawing methods test these two pointers, so a call made between certificates does
    // nothing.
    certPdf = nullptr;
    certPage = nullptr;
    // Read again, because saving may have added a reason since the first test.
    ok = certError.isEmpty();
    if (!ok)
        qWarning("Certificate not written: %s", qPrintable(certError));
    return ok;
}

// Offered and reading texts of areas: values by position from valueList (when given,
// else from the sorted areas), columns from the sorted areas.
static QList<QPair<QString, QString>> areaColumns(const QList<calAreaStruct>& sorted, int maxColumns, bool adjusted,
                                                  const QList<calAreaStruct>* valueList = nullptr,
                                                  bool offeredFromSorted = false)
{
    QList<QPair<QString, QString>> columns;
    // The sorted areas set the number of columns even when the values come from valueList. Three
    // sorted areas with two kept values give three columns, the last without a reading; further
    // kept values are not printed.
    const int count = std::min(int(sorted.size()), maxColumns);
    for (int c = 0; c < count; ++c) {
        if (!valueList) {
            columns.append({twoDecimals(sorted.at(c).refMean), twoDecimals(reading(sorted.at(c), adjusted))});
            continue;
        }
        // Cells past the kept list stay empty.
        const bool kept = c < valueList->size();
        const QString offered = offeredFromSorted ? twoDecimals(sorted.at(c).refMean)
                                                  : (kept ? twoDecimals(valueList->at(c).refMean) : QString());
        columns.append({offered, kept ? twoDecimals(reading(valueList->at(c), adjusted)) : QString()});
    }
    return columns;
}

static QList<QPair<QString, QString>> asFoundColumns(QList<calAsFoundAreaStruct>* rows, const QList<bool>* enable,
                                                     int maxColumns)
{
    const QList<calAsFoundAreaStruct> sorted = CCalReport::SortCalAsFound(rows, enable);
    QList<QPair<QString, QString>> columns;
    // As-found rows carry only the unadjusted mean, so unlike areaColumns there is no choice of
    // reading here.
    for (int c = 0; c < std::min(int(sorted.size()), maxColumns); ++c)
        columns.append({twoDecimals(sorted.at(c).refMean), twoDecimals(sorted.at(c).loggerMean)});
    return columns;
}

// Each block is a row of tables: labels at x 57, as found at 140 and, unless this is a first
// calibration, as left at 355. On a first calibration the as-found place shows the current areas,
// as there is no earlier state to compare them with.
bool CCalReport::CreateCalCertPdf(loggerStruct* logger, settingStruct* settings, QDate startDate, QDate endDate,
                                  bool firstCal)
{
    if (!logger || !settings)
        return false;
    const bool ht = CCalReport::HighTemperature(logger->strName);
    if (BeginCertificate(logger, settings, startDate, endDate)) {
        const int H = certPageHeight;
        const QString asFound = tr("As found");
        const QString asLeft = tr("As left");
        // Also sets the number of columns for the high-temperature lists, whose values are then
        // taken by position.
        const QList<calAreaStruct> sorted = certAreas(&calArea, &calAreaEnable);
        const bool adjusted = firstAdjusted(calArea);

        // Temperature block.
        int y = H - 246;
        DrawTable(57, y, 78, QString(), 0, {tr("Offered T"), tr("Reading T"), tr("Deviation")}, 10, false);
        QList<QPair<QString, QString>> first;
        QList<QPair<QString, QString>> second;
        if (!ht) {
            if (firstCal)
                first = areaColumns(sorted, kMaxTempColumns, adjusted);
            else {
                first = asFoundColumns(&calAsFound, &calAreaEnable, kMaxTempColumns);
                second = areaColumns(sorted, kMaxTempColumns, adjusted);
            }
        } else {
            // For a high-temperature logger this block prints the kept internal-sensor lists,
            // while calArea supplies the ambient block further down.
            const bool keptAdjusted = firstAdjusted(calAreaIntHT);
            if (firstCal)
                first = areaColumns(sorted, kMaxTempColumns, keptAdjusted, &calAreaIntHT);
            else {
                first = asFoundColumns(&calAsFoundIntHT, &calAreaEnable, kMaxTempColumns);
                second = areaColumns(sorted, kMaxTempColumns, keptAdjusted, &calAreaIntHT);
            }
        }
        // Drawn even when there are no columns, as an empty grid, whereas the as-left table is
        // left out when calArea is empty.
        DrawTable(140, y, 210, asFound, 69, valueRows(first), 8, true);
        if (!firstCal && !calArea.isEmpty())
            DrawTable(355, y, 210, asLeft, 72, valueRows(second), 8, true);

        // Ambient block of a high-temperature logger.
        y = H - 310;
        if (ht && logger->showChannel2) {
            DrawTable(57, y, 78, QString(), 0, {tr("Offered T"), tr("Reading Amb.T."), tr("Deviation")}, 10, false);
            // Pairs the set points of the current areas with the kept ambient readings, matched by
            // position.
            if (firstCal)
                first = areaColumns(sorted, kMaxTempColumns, adjusted, &calAreaAmbientHT, true);
            else
                first = asFoundColumns(&calAsFound, &calAreaEnable, kMaxTempColumns);
            DrawTable(140, y, 210, asFound, 69, valueRows(first), 8, true);
            if (!firstCal && !calArea.isEmpty())
                DrawTable(355, y, 210, asLeft, 72, valueRows(areaColumns(sorted, kMaxTempColumns, adjusted)), 8, true);
        }
        // Humidity block.
        if (logger->showChannel2 && !settings->calRepRefFileHum.isEmpty()) {
            const QList<calAreaStruct> sortedHum = certAreas(&calAreaHum, &calAreaHumEnable);
            const bool humAdjusted = firstAdjusted(calAreaHum);
            DrawTable(57, y, 78, QString(), 0, {tr("Offered RH"), tr("Reading RH"), tr("Deviation")}, 10, false);
            if (firstCal)
                first = areaColumns(sortedHum, kMaxHumColumns, humAdjusted);
            else
                first = asFoundColumns(&calAsFoundHum, &calAreaHumEnable, kMaxHumColumns);
            DrawTable(140, y, 105, QString(), 0, valueRows(first), 8, true);
            if (!firstCal && !calAreaHum.isEmpty())
                DrawTable(355, y, 105, QString(), 0, valueRows(areaColumns(sortedHum, kMaxHumColumns, humAdjusted)), 8,
                          true);
        }
    }
    // Called after a failed start too: it logs the reason, frees whatever was created and returns
    // false.
    return FinishCertificate();
}

// Has as-found tables only, which is why the first-calibration flag is left unnamed and has no
// effect.
bool CCalReport::CreateManualCalCertPdf(loggerStruct* logger, settingStruct* settings, QDate startDate, QDate endDate,
                                        bool)
{
    if (!logger || !settings)
        return false;
    if (BeginCertificate(logger, settings, startDate, endDate)) {
        const int y = certPageHeight - 246;
        DrawTable(57, y, 95, QString(), 0,
                  {tr("Offered T"), tr("Reading T"), tr("Deviation"), tr("Acceptance Criteria")}, 10, false);
        if (!CCalReport::HighTemperature(logger->strName)) {
            // The manual point has no logger window: it is the only area and is printed as typed.
            const QList<calAreaStruct> sorted = SortCal(&calArea, &calAreaEnable);
            const QList<QPair<QString, QString>> columns = areaColumns(sorted, kMaxTempColumns, firstAdjusted(calArea));
            QStringList rows = valueRows(columns);
            // Pass only within the accuracy of the report.
            bool pass = true;
            // Row 2 is the deviation row of valueRows. The printed value is judged, without its
            // sign: with an accuracy of 0.5, -0.50 passes and 0.51 fails.
            for (const QString& deviation : rows.at(2).split(QLatin1Char('|')))
                pass = pass && std::fabs(deviation.toDouble()) <= settings->calRepAccuracy;
            // Added as a single cell under the first column, which is enough for the one manual
            // point.
            rows << (pass ? tr("Pass") : tr("Fail"));
            DrawTable(157, y, 60, tr("As found"), 10, rows, 8, true);
        } else {
            const QList<calAreaStruct> sorted = SortCal(&calArea, &calAreaEnable);
            // The current areas only set the number of columns here; set points and readings both
            // come from the kept internal-sensor list.
            DrawTable(140, y, 210, tr("As found"), 69,
                      valueRows(areaColumns(sorted, kMaxTempColumns, firstAdjusted(calAreaIntHT), &calAreaIntHT)), 8,
                      true);
        }
    }
    return FinishCertificate();
}
