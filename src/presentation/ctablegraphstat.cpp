// The statistics table beside the graph: extremes, average and MKT of each selected
// recording, with the hottest maximum and the coldest minimum marked.
#include "cfile.h"
#include "cmainapp.h"
#include "cpdf.h"
#include "cplotimage.h"
#include "ctable.h"
#include "imagefields.h"
#include "loggerstruct.h"
#include "recordedtrip.h"
#include "settingstruct.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

namespace {
constexpr quint32 kHumidity = 1u << 26;
constexpr quint32 kLight = 1u << 27;
constexpr int kCentre = Qt::AlignHCenter | Qt::AlignVCenter;

QFont cellFont()
{
    QFont f(QStringLiteral("Courier New"), 11);
    f.setWeight(QFont::Bold);
    return f;
}

// The value of a series at an index; absent when the index is -1 or outside it.
bool valueAt(const loggerStruct& rec, int series, int index, double* value)
{
    if (index < 0 || series >= rec.yData.size() || index >= rec.yData.at(series).size())
        return false;
    *value = rec.yData.at(series).at(index);
    return true;
}
}  // namespace

void CTable::FillGraphTableStat(QTableWidget* table, QList<int>* selection)
{
    if (!mainApp || !Settings().showStatisticsTable || mainApp->loggerList.isEmpty() || !selection ||
        selection->isEmpty())
        return;
    CPdf pdf(mainApp);
    const int n = selection->size();
    const int type = FirstType(selection);
    alarmStatRows.clear();
    m_alarmStatRowsOwn = false;

    // Rows: maximum, minimum, average, MKT. One text per selected recording in
    // every list, empty where it has no value, so that values and marks stay in the
    // recording's own row.
    QStringList first[4];
    QStringList second[4];
    bool hasSecond[4] = {false, false, false, false};
    const bool known = ImageFields::layoutOf(type) != nullptr;
    const auto recordingForm = [](double v, const QString& unit) { return QString::number(v, 'f', 2) + unit; };

    for (int r = 0; r < n && known; ++r) {
        const loggerStruct* rec = Recording(selection->at(r));
        const ImageFields f = rec ? ImageFields(*rec, type) : ImageFields(loggerStruct(), type);
        QString t1[4], t2[4];
        bool any2 = false;
        if (f.valid()) {
            const quint32 status = f.status();
            const int c1 = ImageFields::Channel1;
            const plotimage::SecondStatistics s2 = plotimage::SecondChannel(const_cast<loggerStruct*>(rec));
            double v = 0;
            if (type == LoggerTypeV7Mu && rec->indexMaxTemp == -1) {
                // Nothing to show: a blank table rather than another selection's values.
                alarmStatRows.clear();
                table->clearContents();
                spot1 = spotStruct();
                spot2 = spotStruct();
                return;
            }
            if (ReadingsOf(*rec, f) == 0) {
                // No samples, no figures: the image still holds an earlier recording's.
            } else if (type == LoggerTypeV7LcdMu) {
                if (valueAt(*rec, 0, rec->indexMaxTemp, &v))
                    t1[0] = recordingForm(v, unitTemp);
                if (valueAt(*rec, 0, rec->indexMinTemp, &v))
                    t1[1] = recordingForm(v, unitTemp);
                t1[2] = recordingForm(rec->avgTemp, unitTemp);
                t1[3] = recordingForm(rec->mktTemp, unitTemp);
                // With humidity and light both, the humidity, as the header names it.
                if (status & kHumidity) {
                    any2 = true;
                    if (valueAt(*rec, 1, *s2.indexMax, &v))
                        t2[0] = recordingForm(v, unitHum);
                    if (valueAt(*rec, 1, *s2.indexMin, &v))
                        t2[1] = recordingForm(v, unitHum);
                    if (*s2.indexMin != -1)
                        t2[2] = recordingForm(*s2.average, unitHum);
                } else if (status & kLight) {
                    any2 = true;
                    if (valueAt(*rec, 1, rec->indexMaxLight, &v))
                        t2[0] = recordingForm(v, unitLight);
                    if (valueAt(*rec, 1, rec->indexMinLight, &v))
                        t2[1] = recordingForm(v, unitLight);
                    if (rec->indexMinLight != -1)
                        t2[2] = recordingForm(rec->avgLight, unitLight);
                }
            } else if (n == 1) {
                if (valueAt(*rec, 0, rec->indexMaxTemp, &v))
                    t1[0] = recordingForm(v, unitTemp);
                if (valueAt(*rec, 0, rec->indexMinTemp, &v))
                    t1[1] = recordingForm(v, unitTemp);
                t1[2] = recordingForm(rec->avgTemp, unitTemp);
                t1[3] = recordingForm(rec->mktTemp, unitTemp);
                const bool ambient = type == LoggerTypeV7Mu && AmbientCase(*rec);
                if (ambient || (type == LoggerTypeV7Mu && (status & kHumidity))) {
                    any2 = true;
                    const QString& unit = ambient ? unitTemp : unitHum;
                    if (valueAt(*rec, 1, *s2.indexMax, &v))
                        t2[0] = recordingForm(v, unit);
                    if ((!ambient || *s2.indexMax != -1) && valueAt(*rec, 1, *s2.indexMin, &v))
                        t2[1] = recordingForm(v, unit);
                    t2[2] = recordingForm(*s2.average, unit);
                }
            } else {
                // Several recordings: the whole-recording statistics of the images.
                const auto temp = [&](int at) { return pdf.FormatTempToString(f.i16(at)) + unitTemp; };
                t1[0] = temp(c1 + ImageFields::Maximum);
                t1[1] = temp(c1 + ImageFields::Minimum);
                t1[2] = temp(c1 + ImageFields::Average);
                t1[3] = temp(c1 + ImageFields::Mkt);
                const bool ambient = type == LoggerTypeV7Mu && AmbientCase(*rec);
                if (ambient || (type == LoggerTypeV7Mu && (status & kHumidity))) {
                    any2 = true;
                    const int b = f.block(1);
                    const auto hum = [&](int at) { return pdf.FormatHumToString(f.i16(at)) + unitHum; };
                    t2[0] = ambient ? temp(b + ImageFields::Maximum) : hum(b + ImageFields::Maximum);
                    t2[1] = ambient ? temp(b + ImageFields::Minimum) : hum(b + ImageFields::Minimum);
                    t2[2] = ambient ? temp(b + ImageFields::Average) : hum(b + ImageFields::Average);
                }
            }
        }
        for (int j = 0; j < 4; ++j) {
            first[j] << t1[j];
            second[j] << t2[j];
            hasSecond[j] = hasSecond[j] || (any2 && j < 3);
        }
    }
    if (known) {
        const char* const labels[4] = {QT_TRANSLATE_NOOP("QObject", "Maximum Temperature:"), QT_TRANSLATE_NOOP("QObject", "Minimum Temperature:"),
                                       QT_TRANSLATE_NOOP("QObject", "Average Temperature:"), QT_TRANSLATE_NOOP("QObject", "Mean Kinetic Temperature:")};
        for (int j = 0; j < 4; ++j) {
            specStruct row;
            row.label = QObject::tr(labels[j]);
            row.firstValues = first[j];
            if (hasSecond[j])
                row.secondValues = second[j];
            alarmStatRows << row;
        }
    }

    // Frame: eight columns whatever the channels.
    const loggerStruct* last = Recording(known ? selection->last() : selection->first());
    const bool ambientHeader = last && AmbientCase(*last);
    QStringList header{QStringLiteral("#"), QObject::tr("Max.T.") + unitTemp, QObject::tr("Min.T.") + unitTemp,
                       QObject::tr("Avg.T.") + unitTemp, QObject::tr("MKT") + unitTemp};
    if (ambientHeader)
        header << QObject::tr("Max.T.") + unitTemp << QObject::tr("Min.T.") + unitTemp << QObject::tr("Avg.T.") + unitTemp;
    else
        header << QObject::tr("Max.H.") + unitHum << QObject::tr("Min.H.") + unitHum << QObject::tr("Avg.H.") + unitHum;
    table->clearContents();
    table->clear();
    table->setHorizontalHeaderLabels(header);
    table->setColumnCount(8);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setRowCount(n);
    const QFont font = cellFont();
    table->setFont(font);
    table->verticalHeader()->setDefaultSectionSize(18);
    table->setHorizontalHeaderLabels(header);
    const int height = qMin(table->verticalHeader()->length() + table->horizontalHeader()->height(), 126) + 2;
    const int width = (table->verticalScrollBar()->isVisible() ? table->verticalScrollBar()->width() : 0) +
                      table->horizontalHeader()->length() + table->verticalHeader()->width();
    table->setFixedSize(width, height);

    const auto cell = [&](int row, int column, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        item->setFont(font);
        item->setTextAlignment(kCentre);
        table->setItem(row, column, item);
        return item;
    };
    spot1.serialHot.clear();
    spot1.serialCold.clear();
    spot2.serialHot.clear();
    spot2.serialCold.clear();
    for (int r = 0; r < n; ++r) {
        const loggerStruct* rec = Recording(selection->at(r));
        cell(r, 0, rec ? RecordedTrip::serial(*rec) : QString());
    }
    if (!known)
        return;

    // Hottest maximum and coldest minimum of each channel; equal values keep the
    // earlier row, and a recording without a value takes no part.
    const auto number = [&](QString text) {
        return text.remove(QStringLiteral("°C")).remove(QStringLiteral("°F")).remove(QLatin1Char('%'))
            .remove(unitLight).toDouble();
    };
    const auto extremes = [&](const QStringList& maxima, const QStringList& minima, spotStruct* spot) {
        spot->hot = -10000.0;
        spot->cold = 10000.0;
        spot->hotIndex = spot->coldIndex = -1;
        for (int r = 0; r < n; ++r) {
            const loggerStruct* rec = Recording(selection->at(r));
            if (r < maxima.size() && !maxima.at(r).isEmpty() && number(maxima.at(r)) > spot->hot) {
                spot->hot = number(maxima.at(r));
                spot->hotIndex = r;
                spot->serialHot = rec ? RecordedTrip::serial(*rec) : QString();
            }
            if (r < minima.size() && !minima.at(r).isEmpty() && number(minima.at(r)) < spot->cold) {
                spot->cold = number(minima.at(r));
                spot->coldIndex = r;
                spot->serialCold = rec ? RecordedTrip::serial(*rec) : QString();
            }
        }
    };
    extremes(first[0], first[1], &spot1);
    extremes(second[0], second[1], &spot2);

    for (int r = 0; r < n; ++r) {
        for (int j = 0; j < 4; ++j) {
            QString t1 = first[j].value(r);
            if (!t1.isEmpty()) {
                QTableWidgetItem* item = cell(r, 1 + j, t1.remove(unitTemp));
                if ((j == 0 && r == spot1.hotIndex) || (j == 1 && r == spot1.coldIndex))
                    item->setBackground(j == 0 ? QColor(Qt::red) : QColor(Qt::blue));
            }
            QString t2 = second[j].value(r);
            if (j < 3 && !t2.isEmpty()) {
                QTableWidgetItem* item = cell(r, 5 + j, t2.remove(unitHum).remove(unitTemp).remove(unitLight));
                if ((j == 0 && r == spot2.hotIndex) || (j == 1 && r == spot2.coldIndex))
                    item->setBackground(j == 0 ? QColor(Qt::red) : QColor(Qt::blue));
            }
        }
    }
}
