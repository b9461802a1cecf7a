// The full report of one multi-use recording: the first channel's page, the humidity
// or ambient page when the logger has one, then the data pages when the settings ask
// for them. Everything is drawn from the recording.
#include "cpdf.h"

#include "cpdfv7muvariant.h"
#include "clock.h"
#include "cv7mu.h"
#include "imagetext.h"
#include "settingstruct.h"
#include "tablerecords.h"

namespace {

// Latin-1 maps each byte to the character of the same code, so no byte is dropped or merged with
// its neighbour.
QString textOf(const QByteArray& bytes) { return QString::fromLatin1(bytes); }

}  // namespace

// Sets the three font members the page drawing reads. DrawMuFullPage leaves font and fontItalic
// changed, so this has to run again before the second page. Pass true once per document: libHaru
// registers the CJK fonts and encodings with the document and reports a repeat registration as an
// error.
void CPdf::LoadMuFullFonts(bool firstPage)
{
    if (Settings().language == 0) {
        if (firstPage) {
            HPDF_UseCNSFonts(pdf);
            HPDF_UseCNSEncodings(pdf);
        }
        // The font and encoding names resolve only once the CNS sets are registered with this
        // document, so the firstPage call has to come first.
        fontBold = HPDF_GetFont(pdf, "SimHei", "GBK-EUC-H");
        font = HPDF_GetFont(pdf, "SimSun", "GBK-EUC-H");
        fontItalic = font;
    } else if (Settings().language == 9) {
        // The boxes reach the page as the Shift-JIS codes of the phrase table: a WinAnsi
        // font would show them as Latin letters.
        if (firstPage) {
            HPDF_UseJPEncodings(pdf);
            HPDF_UseJPFonts(pdf);
        }
        fontBold = HPDF_GetFont(pdf, "MS-Mincho,Bold", "90ms-RKSJ-H");
        font = HPDF_GetFont(pdf, "MS-Mincho", "90ms-RKSJ-H");
        fontItalic = font;
    } else {
        fontBold = LoadFont("Courier-Bold");
        font = LoadFont("Courier");
        fontItalic = LoadFont("Times-Italic");
    }
}

// Draws one channel's page on the current page: second picks intHum instead of intTemp. Boxes are
// placed downward from height because the PDF origin is the bottom left corner, so width and
// height must already belong to this page.
void CPdf::DrawMuFullPage(loggerStruct* logger, bool second, bool flagHTFull, bool flagV6Full)
{
    const CPdfV7MuVariant variant = CPdfV7MuVariant::of(logger);
    const v7MuImage& image = logger->m_v7Mu->image;
    DrawGroupBox(170, height - 40, 200, 142, tr("Specification & Configuration"), MuConfigurationLines(logger, second),
                 90, 0, 0, 0, 16);
    DrawGroupBox(width - 310, height - 40, 275, 55, tr("Alarms (Time above / below Alarms)"),
                 MuAlarmLines(logger, second), 30, 45, 65, 65, 16);
    DrawGroupBox(375, height - 104, 382, 78, FitBoxTitle(MuSummaryTitle(), 382),
                 MuSummaryLines(logger, second, flagHTFull, variant.flagCalChamber), 110, 85, 95, 92, 16);
    // The 600 columns are drawn one point apart from 100 points inside the box: with x at 35 the
    // curve runs from 135 to 734.
    DrawGraphBox_v7MuFull(logger, 35, height - 190, width - 70, 380,
                          tr("Description:") + QLatin1Char(' ') + textOf(ReadImageText(image.strDeviceDescription)),
                          nullptr, 600, 0, 0, second ? 1 : 0);
    // MuAlarmLines reads bits 0 to 3 of this same word as the enabled levels; the alarm box takes
    // bits 8 to 11 instead.
    const quint16 alarm = second ? image.intHum.alarm : image.intTemp.alarm;
    DrawAlarmBoxFull(width - 425, height - 40, 125, 55, alarm & (1u << 8), alarm & (1u << 9), alarm & (1u << 10),
                     alarm & (1u << 11));

    // The foot lines are italic in every language (as in the multi-sensor LCD report).
    font = LoadFont("Times-Italic");
    fontItalic = font;
    QString sentence;
    if (!second) {
        sentence = flagV6Full ? tr("This v7Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to "
                                   "+176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).")
                              : tr("This v7Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to "
                                   "+176°F) and a resolution of 0.01°C (°F).");
        sentence += QLatin1Char(' ') + tr("File Created by:") + QStringLiteral("Brelvana Manager");
        // The swap runs after translation, so every translation has to keep the literal v7Mu;
        // without it the variant's name does not appear.
        sentence.replace(QLatin1String("v7Mu"), variant.name);
    } else {
        // The calibration sentence takes precedence over the hardware one. The first page does not
        // look at this flag.
        if (variant.flagCalChamber)
            sentence = tr("This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) "
                          "and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.");
        else if (flagV6Full)
            sentence = tr("This v7Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response "
                          "time (T63%) 4s and a resolution of 0.01 %RH.");
        else
            sentence = tr("This v7Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) "
                          "and a resolution of 0.01°C (°F).");
        sentence.replace(QLatin1String("v7Lcd"), variant.name);
    }
    sentence.replace(QLatin1String("Quelvo"), QLatin1String("Brelvana"));
    DrawMuFootText(variant, sentence, variant.serial);
}

// Draws the pages in reading order, then goes back for the logos, and returns what SaveDocument
// reports. A missing logger or image returns false before a document is started.
bool CPdf::Create_v7MuFullPdf(loggerStruct* logger, tableListStruct* tableList, QString path, WrittenFile::Kind kind)
{
    if (!logger || !logger->m_v7Mu)
        return false;
    const v7MuImage& image = logger->m_v7Mu->image;
    const bool flagHTFull = Cv7Mu::IsHighTemperature(textOf(ReadImageText(image.strName)));
    // The high-temperature model is excluded whatever its hardware number, so hardware 7 sets this
    // flag for other models only.
    const bool flagV6Full = !flagHTFull && image.hardware >= 6;
    const bool flagHum = image.status & v7MuStatus::HumChannel;
    if (!NewDocument(false))
        return false;
    // The member would otherwise keep a page handle from an earlier document when this report has
    // one page.
    pageSecond = nullptr;
    LoadMuFullFonts(true);
    pageFirst = NewPage();
    AddPage();
    DrawMuFullPage(logger, false, flagHTFull, flagV6Full);
    if (flagHTFull || flagHum) {
        LoadMuFullFonts(false);
        pageSecond = NewPage();
        AddPage();
        DrawMuFullPage(logger, true, flagHTFull, flagV6Full);
    }
    if (Settings().pdfstatus & PdfAddData)
        AddDataTable_v7Mu(logger, tableList);

    // By now page, width and height may belong to a later page, so they are set back before the
    // first logo is placed.
    page = pageFirst;
    width = int(HPDF_Page_GetWidth(page));
    height = int(HPDF_Page_GetHeight(page));
    DrawBrelvanaLogo(35, height - 40, 125, 125, false);
    // The height still comes from the first page, so both pages must have the same size.
    if (flagHum && pageSecond) {
        page = pageSecond;
        DrawBrelvanaLogo(35, height - 40, 85, 60, false);
    }
    // Nothing is written, and nothing rewritten, unless the whole document was.
    return SaveDocument(path, true, kind);
}

// ---- data pages ----

bool CPdf::MuTwoTemperatures(loggerStruct* logger)
{
    // The model name alone is not enough: bit 2 of sensorHum() must be set too, so 0x0005 passes
    // and 0x0003 does not.
    const v7MuImage& image = logger->m_v7Mu->image;
    return Cv7Mu::IsHighTemperature(logger->strName) && (image.sensorHum() & 0x0004);
}

void CPdf::AddDataTable_v7Mu(loggerStruct* logger, tableListStruct* table)
{
    if (!pdf || !logger || !logger->m_v7Mu || !table)
        return;
    titleSize = 8;
    lineSize = 6;
    fontBold = LoadFont("Courier-Bold");
    font = LoadFont("Courier");

    const v7MuImage& image = logger->m_v7Mu->image;
    const bool humidity = image.status & v7MuStatus::HumChannel;
    const bool twoTemperatures = MuTwoTemperatures(logger);
    const bool twoValues = humidity || twoTemperatures;
    // nbRec counts words, not samples: 2001 words at 2 per sample give 1000 whole samples, and the
    // odd word is dropped. Zero would divide by zero below.
    const quint32 words = logger->nbWordPerRec;
    if (words == 0)
        return;
    const settingStruct& s = Settings();
    DataPages layout;
    // Only the rows the table holds.
    layout.samples = qMin(int(quint32(image.nbRec) / words), table->rows.size());
    // Both values of a sample are taken from the two row lists, so the shorter one sets the limit:
    // 1000 and 998 rows give 998 samples.
    if (twoValues)
        layout.samples = qMin(layout.samples, table->rows2.size());
    layout.columnsPerPage = 3;
    if (twoValues) {
        // Both columns fit a seven-figure value ("-112.00") at the line size, the second
        // four points off the frame.
        layout.boxWidth = 215;
        layout.step = 265;
        layout.widths[3] = 31;
    } else {
        layout.OneValue();
    }
    layout.deviceType = 16;
    // Two temperatures are tested before humidity, because the humidity bit may be set as well and
    // the second column must then read as a temperature.
    layout.title = DataColumnTitle(twoTemperatures ? QStringLiteral("      T°C  T°C")
                                   : humidity      ? QStringLiteral("      T°C  %RH")
                                                   : QStringLiteral("      T°C"),
                                   s.language == 5);
    layout.footer = textOf(ReadImageText(image.strName)) + QStringLiteral(" #") +
                    textOf(ReadImageText(image.strSerial)) + QLatin1Char(' ') +
                    tr("Description:") +
                    textOf(ReadImageText(image.strDeviceDescription)) + QStringLiteral("\t\t") +
                    tr("File Created at:") +
                    Clock::now().toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
    // An empty recording or table adds no page, although the fonts and text sizes have already
    // been changed.
    if (layout.samples <= 0)
        return;
    const bool second = humidity || twoTemperatures;
    DrawDataPages(layout, table->rows, second ? &table->rows2 : nullptr);
}
