// The multi-logger report: per channel one page with the common cycle, the hot and
// cold spots and the envelope of every selected recording; then the statistics pages
// and, when the settings ask for them, the data pages of every recording.
#include "cpdf.h"

#include "appinfo.h"
#include "cmainapp.h"
#include "ctable.h"
#include "cv7lcdmu.h"
#include "loggerstruct.h"
#include "settingstruct.h"

#include <QTime>
#include <cmath>

using namespace MultiLogger;

namespace {

QString latin1Text(const char* field, int size) { return QString::fromLatin1(field, int(qstrnlen(field, size))); }

QString cycleDuration(const multiCycleStruct& cycle)
{
    const qint64 s = cycle.start.secsTo(cycle.end);
    const qint64 days = s / 86400;
    const QString time = QTime(0, 0).addSecs(int(s - days * 86400)).toString(QStringLiteral("hh:mm:ss"));
    return days > 0 ? QStringLiteral("%1d %2").arg(days).arg(time) : time;
}

// The value x 100 as a 16-bit word, as the boxes print values: the hundredths of the
// value as recorded, cut. v * 100 alone can fall just short of them (79.99 gives
// 7998.999...), so the value is taken to a millionth first.
short hundredths(double v)
{
    const double exact = std::round(v * 1e6) / 1e4;
    return short(qBound(-32768.0, std::trunc(exact), 32767.0));
}

// The report's dataset: the path's file name with ".pdf" as ".csv".
QString datasetName(const QString& path)
{
    QString name = path;
    name.replace(QLatin1String(".pdf"), QLatin1String(".csv"));
    int slash = name.lastIndexOf(QLatin1Char('/'));
    if (slash > 0)
        name = name.mid(slash + 1);
    slash = name.lastIndexOf(QLatin1Char('\\'));
    if (slash > 0)
        name = name.mid(slash + 1);
    return name;
}

}  // namespace

void CPdf::LoadMultiFonts(bool italic)
{
    const int language = Settings().language;
    if (language == 0) {
        fontBold = HPDF_GetFont(pdf, "SimHei", "GBK-EUC-H");
        font = HPDF_GetFont(pdf, "SimSun", "GBK-EUC-H");
    } else if (language == 9) {
        // libharu's Japanese serif font is "MS-Mincho".
        fontBold = HPDF_GetFont(pdf, "MS-Mincho,Bold", "90ms-RKSJ-H");
        font = HPDF_GetFont(pdf, "MS-Mincho", "90ms-RKSJ-H");
    } else {
        fontBold = LoadFont("Courier-Bold");
        font = LoadFont("Courier");
    }
    if (italic)
        fontItalic = language == 0 || language == 9 ? font : LoadFont("Times-Italic");
}

void CPdf::DrawMultiChannelPage(const std::vector<loggerStruct*>& selected, const multiCycleStruct& cycle,
                                int channel, loggerStruct* low, loggerStruct* high, const extremeSpotsStruct& spots,
                                const QString& dataset)
{
    const Cv7LcdMu* driver = selected.front()->m_v7LcdMu;
    const v7LcdMuImage& image = driver->image;
    const int language = Settings().language;
    const QString format = language == 9 ? QStringLiteral("yy/MM/dd hh:mm:ss") : QStringLiteral("dd/MM/yy hh:mm:ss");
    const QStringList configuration{
        tr("Device Name:") + QStringLiteral("\t\t|\t") + latin1Text(image.strName, sizeof image.strName),
        tr("Software Version:") + QStringLiteral("\t|\t") + QStringLiteral("%1 Admin").arg(appinfo::kVersion),
        tr("Sampling Rate:") + QStringLiteral("\t\t|\t") +
            FormatDateTimeToString(driver->Sec2TimeControl(int(image.interval))),
        tr("Cycle start:") + QStringLiteral("\t\t\t|\t") + cycle.start.toString(format),
        tr("Cycle end:") + QStringLiteral("\t\t\t|\t") + cycle.end.toString(format),
        tr("Duration cycle:") + QStringLiteral(" | ") + cycleDuration(cycle),
        tr("# Loggers:") + QStringLiteral("\t\t\t|\t") + QString::number(selected.size()),
    };
    if (channel == 0)
        DrawGroupBox(170, height - 40, 215, 90, tr("Specification & Configuration"), configuration, 100, 0, 0, 0, 18);
    else
        // Seven lines: 90 points high, so that it stays above the graph box at H - 140.
        DrawGroupBox(170, height - 40, 200, 90, tr("Specification & Configuration"), configuration, 90, 0, 0, 0, 18);

    auto valueText = [this, channel](double v) {
        if (channel != 0)
            return FormatHumToString(hundredths(v)) + QLatin1Char('%');
        QString text = QString::asprintf("+%3.2f", hundredths(v) / 100.0);
        return text.replace(QLatin1String("+-"), QLatin1String("-")) + unit;
    };
    QStringList spotLines;
    const QString red = QStringLiteral(" | [RGB1.0,0.0,0.0]");
    const QString blue = QStringLiteral(" | [RGB0.0,0.0,1.0]");
    // Year first in Japanese, as every other date of the page.
    const QString when = language == 9 ? format : QStringLiteral("dd/MM/yyyy hh:mm:ss");
    for (const MultiLogger::spotStruct& s : spots.high) {
        if (spotLines.size() == 9)
            break;
        spotLines << tr("[RGB1.0,0.0,0.0]Highest:") + red + s.serial + red + valueText(spots.highest) + red +
                         s.dateTime().toString(when);
    }
    for (const MultiLogger::spotStruct& s : spots.low) {
        if (spotLines.size() == 9)
            break;
        spotLines << tr("[RGB0.0,0.0,1.0]Lowest:") + blue + s.serial + blue + valueText(spots.lowest) + blue +
                         s.dateTime().toString(when);
    }
    DrawGroupBox(width - 285, height - 40, 250, 90, channel == 0 ? tr("Hot & Cold spots") : tr("High & Low spots"),
                 spotLines, 50, 45, 50, 0, 18);

    DrawGraphBox_v7LcdMuFullMulti(low, high, 35, height - 140, width - 70, 430,
                                  tr("This report was generated using the following raw dataset:") + dataset, nullptr,
                                  650, 0, 0, channel);

    // The foot lines are italic in every language (as in the multi-sensor LCD report).
    font = LoadFont("Times-Italic");
    fontItalic = font;
    const bool digital = image.sensor & 0x0C;
    const QString createdBy = QLatin1Char(' ') + tr("File Created by:") + QStringLiteral("Brelvana Manager");
    QString sentence;
    if (channel == 0) {
        if (digital)
            sentence = tr("This v7Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).");
        else if (image.sensor & 0x02)
            sentence = tr("This v7Lcd has an accuracy of ±0.3°C from -40°C to +130°C.") + createdBy;
        else
            sentence = tr("This v7Lcd has an accuracy of ±0.3°C from -40°C to +80°C.") + createdBy;
    } else if (digital) {
        sentence = tr("This v7Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.");
    } else {
        sentence = tr("This v7Lcd has an accuracy of ±0.3°C from -40°C to +80°C.") + createdBy;
    }
    sentence.replace(QLatin1String("v7Lcd"), latin1Text(image.strName, sizeof image.strName))
        .replace(QLatin1String("Quelvo"), QLatin1String("Brelvana"));
    DrawFootSentence(sentence);
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font, 7);
    const QString traceability = tr("The reference equipment used is traceable to National Institute of Standards and Technology.");
    FitFootLine(39, traceability);
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    HPDF_Page_MoveTextPos(page, 39, 40 - 2 * lineSize);
    ShowLatin1(traceability);
    HPDF_Page_EndText(page);
}

bool CPdf::Create_v7LcdMuFullMultiPdf(QTableWidget*, QList<int>* selection, QList<loggerStruct>* recordings,
                                      QString path)
{
    if (!selection || selection->isEmpty() || !recordings || recordings->isEmpty())
        return false;
    const std::vector<loggerStruct*> selected = GetSelectedLoggers(selection, recordings);
    if (selected.empty())
        return false;
    const multiCycleStruct cycle = GetCycle(selected);
    if (!cycle.valid())
        return false;
    if (!NewDocument(false))
        return false;
    titleSize = 10;
    lineSize = 8;
    const QString dataset = datasetName(path);
    const int language = Settings().language;
    if (language == 0) {
        HPDF_UseCNSFonts(pdf);
        HPDF_UseCNSEncodings(pdf);
    } else if (language == 9) {
        HPDF_UseJPFonts(pdf);
        HPDF_UseJPEncodings(pdf);
    }

    // The graph labels run over the report window, written into a copy of the first
    // recording's driver: the recording and its image stay as they are.
    loggerStruct* first = selected.front();
    Cv7LcdMu window(first->m_v7LcdMu->parent());
    window.host = first->m_v7LcdMu->host;
    window.settings = first->m_v7LcdMu->settings;
    window.image = first->m_v7LcdMu->image;
    // The combined graph spans the cycle; the first logger's own graph range is not its.
    QDateTime windowStart, windowEnd;
    for (const loggerStruct* r : selected) {
        const QDateTime s = r->m_v7LcdMu->Rtcc2DateTimeControl(r->m_v7LcdMu->image.recStartRtcc);
        if (!s.isValid())
            continue;
        const qint64 n = r->yData.isEmpty() ? 0 : r->yData.at(0).size();
        const QDateTime e = n >= 2 ? s.addSecs((n - 1) * qint64(r->interval)) : s;
        if (!windowStart.isValid() || s < windowStart)
            windowStart = s;
        if (!windowEnd.isValid() || windowEnd < e)
            windowEnd = e;
    }
    if (windowStart.isValid()) {
        window.image.recStartRtcc = window.DateTimeControl2Rtcc(windowStart);
        window.image.recStopRtcc = window.DateTimeControl2Rtcc(windowEnd);
    }

    // The graph judges the selection by the readings it holds, not by the first
    // recording's count (an emptied logger's is 0): its columns span the cycle's steps.
    bool readings = false;
    for (const loggerStruct* r : selected) {
        const QList<double>* series = ChannelSeries(*r, 0);
        readings = readings || (series && !series->isEmpty());
    }
    const quint32 words = first->nbWordPerRec ? first->nbWordPerRec : 1;
    window.image.nbRec = readings ? quint32(qMin<qint64>(cycle.count() * words, 0x7FFFFFFF)) : 0;

    const bool humidity = first->m_v7LcdMu->image.status & v7LcdMuStatus::HumChannel;
    extremeSpotsStruct spots[2];
    for (int channel = 0; channel < (humidity ? 2 : 1); ++channel) {
        LoadMultiFonts(channel > 0);
        HPDF_Page p = NewPage();
        (channel == 0 ? pageFirst : pageSecond) = p;
        AddPage();
        const envelopeStruct envelope = BuildEnvelope(selected, channel, cycle);
        spots[channel] = FindExtremeSpots(selected, channel);
        // The axis spans every selected logger, not the first alone: its bounds come
        // from the channel's minimum and maximum, here those of all of them.
        if (!spots[channel].low.isEmpty() && !spots[channel].high.isEmpty()) {
            const bool fahrenheit = channel == 0 && !Settings().modeCelsius;
            auto imageHundredths = [fahrenheit](double v) {
                return qint16(qBound(-32768.0, std::round((fahrenheit ? (v - 32) * 5 / 9 : v) * 100), 32767.0));
            };
            channelStruct& axis = channel == 0 ? window.image.intTemp : window.image.intHum;
            axis.min = imageHundredths(spots[channel].lowest);
            axis.max = imageHundredths(spots[channel].highest);
        }
        // The envelope goes where the graph reads the channel's series.
        loggerStruct low = *first;
        loggerStruct high = selected.size() > 1 ? *selected[1] : *first;
        for (loggerStruct* r : {&low, &high}) {
            while (r->yData.size() <= channel)
                r->yData << QList<double>();
            r->yData[0] = r == &low ? envelope.low : envelope.high;
            r->yData[channel] = r->yData[0];
            r->xData = {envelope.xOffsets};
            r->nbWordPerRec = words;
        }
        if (channel == 0 && (low.status & (1u << 27))) {
            const ChannelSampler lux(*first, 2);
            QList<double> grid;
            const qint64 start = cycle.start.toSecsSinceEpoch();
            for (qint64 k = 0; k < cycle.count(); ++k)
                grid << lux.at(start + k * cycle.step);
            const int index = (low.status & v7LcdMuStatus::HumChannel) ? 2 : 1;
            while (low.yData.size() <= index)
                low.yData << QList<double>();
            low.yData[index] = grid;
        }
        low.m_v7LcdMu = &window;
        DrawMultiChannelPage(selected, cycle, channel, &low, &high, spots[channel], dataset);
    }

    AddMultiStatPages(selected, spots[0].high, spots[0].low, spots[1].high, spots[1].low, humidity);

    // Each recording's rows are made as its data pages are written and dropped after
    // them, so that the report holds one recording's rows at a time. They are the rows
    // the data section makes of that recording; a selection holding another model
    // would make them by that model's rules, so they are not taken from the data tab.
    if ((Settings().pdfstatus & PdfAddData) && app && app->table && recordings == &app->loggerList) {
        const QList<int> own = SelectedIndexes(selection, recordings);
        for (int j = 0; j < own.size() && j < int(selected.size()); ++j) {
            tableListStruct rows = app->table->RecordingRows(own.at(j));
            AddDataTable_v7LcdMu(selected[size_t(j)], &rows);
        }
    }

    page = pageFirst;
    width = int(HPDF_Page_GetWidth(page));
    height = int(HPDF_Page_GetHeight(page));
    DrawBrelvanaLogo(35, height - 40, 125, 90, false);
    if (pageSecond) {
        page = pageSecond;
        DrawBrelvanaLogo(35, height - 40, 125, 90, false);
    }
    return SaveDocument(path, true);
}
