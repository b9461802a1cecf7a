// Data-table pages of the multi-sensor LCD reports: every sample as a row, 92 rows to
// a column, three or four columns to a page.
#include "cpdf.h"

#include "clock.h"
#include "cv7lcdmu.h"
#include "settingstruct.h"
#include "tablerecords.h"

namespace {

constexpr int kRowsPerColumn = 92;

QString latin1Text(const char* field, int size) { return QString::fromLatin1(field, int(qstrnlen(field, size))); }

}  // namespace

QString CPdf::LcdMuDataHeader(bool humidity) const
{
    const settingStruct& s = Settings();
    // The pages are Courier in WinAnsi whatever the language: Chinese and Japanese
    // keep the English texts, whose phrase codes would show as garbage there.
    const bool cjk = s.language == 0 || s.language == 9;
    const QString elapsed = cjk ? QStringLiteral("Elapsed") : tr("Elapsed");
    const QString time = cjk ? QStringLiteral("Time") : tr("Time");
    const bool dutch = s.language == 5;
    QString header = (dutch ? QStringLiteral(" #   ") : QStringLiteral(" #    ")) + elapsed +
                     QString(dutch ? 7 : 9, QLatin1Char(' ')) + time + QStringLiteral("      T°C");
    if (humidity)
        header += QStringLiteral("  %RH");
    if (!s.modeCelsius)
        header.replace(QStringLiteral("°C"), QStringLiteral("°F"));
    return header;
}

void CPdf::AddDataTable_v7LcdMu(loggerStruct* logger, tableListStruct* table)
{
    if (!pdf || !logger || !logger->m_v7LcdMu || !table)
        return;
    titleSize = 8;
    lineSize = 6;
    fontBold = LoadFont("Courier-Bold");
    font = LoadFont("Courier");

    const v7LcdMuImage& image = logger->m_v7LcdMu->image;
    const bool humidity = image.status & v7LcdMuStatus::HumChannel;
    const QString header = LcdMuDataHeader(humidity);
    const quint32 words = logger->nbWordPerRec;
    if (words == 0)
        return;
    // Only the rows the table holds: a table shorter than the image's count lists
    // what it has instead of reading past its end.
    int samples = int(quint32(image.nbRec) / words);
    samples = qMin(samples, table->rows.size());
    if (humidity)
        samples = qMin(samples, table->rows2.size());
    if (samples <= 0)
        return;

    const int rowsPerPage = words == 1 ? 4 * kRowsPerColumn : 3 * kRowsPerColumn;
    const int boxWidth = humidity ? 200 : 178;
    const int step = humidity ? 265 : 183;
    const settingStruct& s = Settings();
    const bool cjk = s.language == 0 || s.language == 9;
    const QString description = cjk ? QStringLiteral("Description:") : tr("Description:");
    const QString createdAt = cjk ? QStringLiteral("File Created at:") : tr("File Created at:");
    const QString name = latin1Text(image.strName, sizeof image.strName);
    const QString serial = latin1Text(image.strSerial, sizeof image.strSerial);
    const QString text = latin1Text(image.strDeviceDescription, sizeof image.strDeviceDescription);

    const bool latinBefore = latinText;
    latinText = true;
    int column = 0;
    QStringList lines;
    lines.reserve(kRowsPerColumn);
    for (int start = 0; start < samples; start += kRowsPerColumn) {
        if (start % rowsPerPage == 0) {
            NewPage();
            const QString info = name + QStringLiteral(" #") + serial + QLatin1Char(' ') + description + text +
                                 QStringLiteral("\t\t") + createdAt +
                                 Clock::now().toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
            HPDF_Page_BeginText(page);
            HPDF_Page_SetFontAndSize(page, font, 7);
            HPDF_Page_SetRGBFill(page, 0, 0, 0);
            HPDF_Page_MoveTextPos(page, 25, 20 - lineSize);
            HPDF_Page_ShowText(page, info.toLatin1().constData());
            HPDF_Page_EndText(page);
            column = 0;
            AddPage();
        }
        lines.clear();
        for (int i = start; i < start + kRowsPerColumn && i < samples; ++i)
            lines << GetDataTableColor_v7LcdMu(logger, table, i);
        DrawGroupBoxColor(25 + column * step, height - 30, boxWidth, 562, header, lines, 25, 50, 75, 28, 17);
        ++column;
    }
    latinText = latinBefore;
}
