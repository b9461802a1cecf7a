// Data-table pages of the full reports: every sample as a row, 92 rows to a column,
// three or four columns to a page. One loop serves every logger; the layouts differ.
#include "cpdf.h"

#include "ckpod.h"
#include "clock.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "imagetext.h"
#include "settingstruct.h"

#include <algorithm>

namespace {

constexpr int kRowsPerColumn = 92;
constexpr int kAhead = 8;

// Each row's value text lies apart in memory: asked for a few rows ahead, it is there
// when its row is read. Asked in the loops themselves: a lambda around the hint was
// taken by the compiler for a call without effect and dropped.
void prefetchText(const tableStruct& row)
{
    // The text's header, where its letters follow: asked for without touching it.
    const QString::DataPtr header = const_cast<QString&>(row.text).data_ptr();
    __builtin_prefetch(header);
}

QString latin1Text(const char* field, int size) { return QString::fromLatin1(field, int(qstrnlen(field, size))); }

template <size_t N>
QString latin1(const char (&field)[N])
{
    return QString::fromLatin1(ReadImageText(field));
}

}  // namespace

QString CPdf::DataColumnTitle(const QString& values, bool dutchSpacing) const
{
    const settingStruct& s = Settings();
    // Courier pages: letters beyond it take the text runs' fonts, in every language.
    const QString elapsed = tr("Elapsed");
    const QString time = tr("Time");
    QString header = (dutchSpacing ? QStringLiteral(" #   ") : QStringLiteral(" #    ")) + elapsed +
                     QString(dutchSpacing ? 7 : 9, QLatin1Char(' ')) + time + values;
    if (!s.modeCelsius)
        header.replace(QStringLiteral("°C"), QStringLiteral("°F"));
    return header;
}

QString CPdf::LcdMuDataHeader(bool humidity) const
{
    return DataColumnTitle(humidity ? QStringLiteral("      T°C  %RH") : QStringLiteral("      T°C"),
                           Settings().language == 5);
}

void CPdf::DrawDataPages(const DataPages& layout, const QVector<tableStruct>& first,
                         const QVector<tableStruct>* second)
{
    const tableStruct* const firsts = first.constData();
    const tableStruct* const seconds = second ? second->constData() : nullptr;
    const int secondCount = second ? second->size() : 0;
    auto row = [&](int i) {
        return DataRow{i, firsts + i, i < secondCount ? seconds + i : nullptr};
    };
    const int rowsPerPage = layout.columnsPerPage * kRowsPerColumn;
    int column = 0;
    int widths[5];
    std::copy(std::begin(layout.widths), std::end(layout.widths), widths);
    for (int start = 0; start < layout.samples; start += kRowsPerColumn) {
        if (start % rowsPerPage == 0) {
            NewPage();
            HPDF_Page_BeginText(page);
            HPDF_Page_SetFontAndSize(page, font, 7);
            HPDF_Page_SetRGBFill(page, 0, 0, 0);
            HPDF_Page_MoveTextPos(page, HPDF_REAL(layout.footerX), HPDF_REAL(20 - lineSize));
            PageShowText(page, layout.footer);
            HPDF_Page_EndText(page);
            column = 0;
            AddPage();
        }
        const int x = layout.left + column * layout.step;
        const int end = std::min(start + kRowsPerColumn, layout.samples);
        // The rows reach the box as their cells: no line of text is made to be split again.
        if (layout.colour) {
            ColourBox box;
            BeginColourBox(&box, x, height - 30, layout.boxWidth, 562, layout.title, widths[0], widths[1], widths[2],
                           widths[3]);
            for (int i = start; i < end; ++i) {
                if (i + kAhead < end) {
                    prefetchText(firsts[i + kAhead]);
                    if (i + kAhead < secondCount)
                        prefetchText(seconds[i + kAhead]);
                }
                AddColourRow(&box, i - start, row(i));
            }
            ShowBoxCells(box.ls, box.pen);
        } else {
            ColumnBox box;
            BeginColumnBox(&box, x, height - 30, 562, layout.title, widths, 5, layout.deviceType);
            for (int i = start; i < end; ++i) {
                if (i + kAhead < end) {
                    prefetchText(firsts[i + kAhead]);
                    if (i + kAhead < secondCount)
                        prefetchText(seconds[i + kAhead]);
                }
                AddColumnRow(&box, i - start, row(i));
            }
            ShowBoxCells(box.ls, box.pen);
        }
        HPDF_Page_EndText(page);
        ++column;
    }
}

namespace {

// The pages' labels, in the interface language.
QString pageLabel(const settingStruct&, const char* source)
{
    return CPdf::tr(source);
}

}  // namespace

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

    const settingStruct& s = Settings();
    DataPages layout;
    layout.samples = samples;
    layout.columnsPerPage = words == 1 ? 4 : 3;
    if (humidity) {
        // Both value columns fit a seven-figure value ("-112.00") at the line size, the
        // last one four points off the frame.
        layout.step = 265;
        layout.boxWidth = 215;
        layout.widths[3] = 31;
    } else {
        layout.OneValue();
    }
    layout.title = LcdMuDataHeader(humidity);
    layout.footer = latin1Text(image.strName, sizeof image.strName) + QStringLiteral(" #") +
                    latin1Text(image.strSerial, sizeof image.strSerial) + QLatin1Char(' ') +
                    pageLabel(s, QT_TR_NOOP("Description:")) +
                    latin1Text(image.strDeviceDescription, sizeof image.strDeviceDescription) +
                    QStringLiteral("\t\t") + pageLabel(s, QT_TR_NOOP("File Created at:")) +
                    Clock::now().toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
    DrawDataPages(layout, table->rows, humidity ? &table->rows2 : nullptr);
}

void CPdf::AddDataTable(loggerStruct* logger, QVector<tableStruct> rows)
{
    if (!pdf || !logger || !logger->m_v7Lcd)
        return;
    titleSize = 8;
    lineSize = 6;
    fontBold = LoadFont("Courier-Bold");
    font = LoadFont("Courier");
    const v7LcdImage& image = logger->m_v7Lcd->image;
    const settingStruct& s = Settings();
    DataPages layout;
    // The record count, but never past the rows given.
    layout.samples = qMin(int(image.nbRec), rows.size());
    layout.OneValue();
    layout.title = DataColumnTitle(QStringLiteral("      T°C"));
    layout.footer = latin1(image.strName) + QStringLiteral(" #") + latin1(image.strSerial) + QLatin1Char(' ') +
                    pageLabel(s, QT_TR_NOOP("Description:")) + latin1(image.strDeviceDescription) +
                    QStringLiteral("\t\t") + pageLabel(s, QT_TR_NOOP("File Created at:")) +
                    Clock::now().toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
    DrawDataPages(layout, rows);
}

void CPdf::AddDataTable_kPod(loggerStruct* logger, QVector<tableStruct> internalRows, QVector<tableStruct> externalRows)
{
    if (!pdf || !logger || !logger->m_kPod)
        return;
    titleSize = 8;
    lineSize = 6;
    fontBold = LoadFont("Courier-Bold");
    font = LoadFont("Courier");
    const kPodImage& image = logger->m_kPod->image;
    const settingStruct& s = Settings();
    DataPages layout;
    // The record count, but never past either list given.
    layout.samples = std::min({int(image.nbRec), internalRows.size(), externalRows.size()});
    layout.columnsPerPage = 3;
    layout.left = 35;
    layout.step = 252;
    layout.footerX = 35;
    layout.colour = false;
    // Both value columns fit a seven-figure value ("-112.00") at the line size, the
    // external one four points off the frame.
    layout.widths[3] = 31;
    layout.widths[4] = 34;
    layout.deviceType = 33;
    layout.title = DataColumnTitle(QStringLiteral("     iT°C  eT°C"));
    layout.footer = latin1(image.strName) + QLatin1Char('#') + latin1(image.strSerial) + QLatin1Char(' ') +
                    pageLabel(s, QT_TR_NOOP("Sensor Serial:")) + QLatin1Char('#') +
                    logger->m_kPod->SensorIdText() +
                    QLatin1Char(' ') + pageLabel(s, QT_TR_NOOP("Description:")) + latin1(image.strDeviceDescription) +
                    QStringLiteral("\t\t") + pageLabel(s, QT_TR_NOOP("File Created at:")) +
                    Clock::now().toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
    DrawDataPages(layout, internalRows, &externalRows);
}
