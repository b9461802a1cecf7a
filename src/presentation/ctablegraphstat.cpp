// The statistics table beside the graph: extremes, average and MKT of each selected
// recording, with the hottest maximum and the coldest minimum marked.
#include "cmainapp.h"
#include "cpdf.h"
#include "cplotimage.h"
#include "ctable.h"
#include "imagefields.h"
#include "loggerstruct.h"
#include "loggertype.h"
#include "meanfigures.h"
#include "numbertext.h"
#include "recordedtrip.h"
#include "settingstruct.h"
#include "stattableroom.h"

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

// Maximum, minimum, average and MKT of one recording with their units: channel 1 and
// the second channel; empty where it has no value.
struct StatTexts
{
    QString first[4];
    QString second[4];
    bool anySecond = false;
};

QString recordingForm(double v, const QString& unit)
{
    return NumberText::fixed(v, 2) + unit;
}

QList<specStruct> statRows(const QStringList first[4], const QStringList second[4], const bool hasSecond[4])
{
    const char* const labels[4] = {QT_TRANSLATE_NOOP("QObject", "Maximum Temperature:"), QT_TRANSLATE_NOOP("QObject", "Minimum Temperature:"),
                                   QT_TRANSLATE_NOOP("QObject", "Average Temperature:"), QT_TRANSLATE_NOOP("QObject", "Mean Kinetic Temperature:")};
    QList<specStruct> rows;
    for (int j = 0; j < 4; ++j) {
        specStruct row;
        row.label = QObject::tr(labels[j]);
        row.firstValues = first[j];
        if (hasSecond[j])
            row.secondValues = second[j];
        rows << row;
    }
    return rows;
}

// Eight columns whatever the channels, as high as the rows need up to a limit; the
// second channel's titles name ambient temperature, light or humidity.
enum class SecondTitles { Humidity, Ambient, Light };
SecondTitles secondTitlesOf(const loggerStruct* rec, bool ambient)
{
    if (ambient)
        return SecondTitles::Ambient;
    if (rec && plotimage::SecondIsLight(rec))
        return SecondTitles::Light;
    return SecondTitles::Humidity;
}
void writeFrame(QTableWidget* table, const CTable& t, SecondTitles second, int rows, const QFont& font)
{
    QStringList header{QStringLiteral("#"), QObject::tr("Max.T.") + t.unitTemp, QObject::tr("Min.T.") + t.unitTemp,
                       QObject::tr("Avg.T.") + t.unitTemp, QObject::tr("MKT") + t.unitTemp};
    if (second == SecondTitles::Ambient)
        header << QObject::tr("Max.T.") + t.unitTemp << QObject::tr("Min.T.") + t.unitTemp << QObject::tr("Avg.T.") + t.unitTemp;
    else if (second == SecondTitles::Light)
        header << QObject::tr("Max.L.") + t.unitLight << QObject::tr("Min.L.") + t.unitLight << QObject::tr("Avg.L.") + t.unitLight;
    else
        header << QObject::tr("Max.H.") + t.unitHum << QObject::tr("Min.H.") + t.unitHum << QObject::tr("Avg.H.") + t.unitHum;
    table->clearContents();
    table->clear();
    table->setHorizontalHeaderLabels(header);
    table->setColumnCount(8);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setRowCount(rows);
    table->setFont(font);
    // The headers' own: a header polished before the table had its font would keep the
    // style's (the table first shown after the program started, not at its start).
    table->horizontalHeader()->setFont(font);
    table->verticalHeader()->setFont(font);
    table->verticalHeader()->setDefaultSectionSize(18);
    table->setHorizontalHeaderLabels(header);
    const int height = qMin(table->verticalHeader()->length() + table->horizontalHeader()->height(), 126) + 2;
    const int width = (table->verticalScrollBar()->isVisible() ? table->verticalScrollBar()->width() : 0) +
                      table->horizontalHeader()->length() + table->verticalHeader()->width() +
                      2 * table->frameWidth();
    // Its size hint is its columns' width, which it takes where the page has room.
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    StatTableRoom::setNeeds(table, height, width);
}

QTableWidgetItem* writeCell(QTableWidget* table, int row, int column, const QString& text, const QFont& font)
{
    auto* item = new QTableWidgetItem(text);
    item->setFont(font);
    item->setTextAlignment(kCentre);
    table->setItem(row, column, item);
    return item;
}

// Hottest maximum and coldest minimum of a channel; equal values keep the earlier row,
// and a recording without a value takes no part.
void findExtremes(const QStringList& maxima, const QStringList& minima, const QStringList& serials,
                  const QString& unitLight, spotStruct* spot)
{
    const auto number = [&](QString text) {
        return text.remove(QStringLiteral("°C")).remove(QStringLiteral("°F")).remove(QLatin1Char('%'))
            .remove(unitLight).toDouble();
    };
    spot->hot = -10000.0;
    spot->cold = 10000.0;
    spot->hotIndex = spot->coldIndex = -1;
    for (int r = 0; r < serials.size(); ++r) {
        if (r < maxima.size() && !maxima.at(r).isEmpty() && number(maxima.at(r)) > spot->hot) {
            spot->hot = number(maxima.at(r));
            spot->hotIndex = r;
            spot->serialHot = serials.at(r);
        }
        if (r < minima.size() && !minima.at(r).isEmpty() && number(minima.at(r)) < spot->cold) {
            spot->cold = number(minima.at(r));
            spot->coldIndex = r;
            spot->serialCold = serials.at(r);
        }
    }
}

// Red behind the hottest maximum, blue behind the coldest minimum.
void markExtreme(QTableWidgetItem* item, int row, int j, const spotStruct& spot)
{
    if ((j == 0 && row == spot.hotIndex) || (j == 1 && row == spot.coldIndex))
        item->setBackground(j == 0 ? QColor(Qt::red) : QColor(Qt::blue));
}
}  // namespace

// The texts of a recording's row: its own statistics when it is shown alone or is a
// multi-sensor LCD recording, those of its image when several are shown.
class CTable::GraphStatTexts
{
public:
    GraphStatTexts(const CTable& table, int type, int count) : t(table), pdf(table.mainApp), type(type), count(count) {}
    // False when the table is to stay blank.
    bool read(const loggerStruct* rec, StatTexts* out) const;

private:
    void firstOfSamples(const loggerStruct& rec, StatTexts* out) const;
    // With humidity and light both, the humidity, as the header names it.
    void secondOfLcd(const loggerStruct& rec, quint32 status, const plotimage::SecondStatistics& s2, StatTexts* out) const;
    void secondOfOne(const loggerStruct& rec, quint32 status, const plotimage::SecondStatistics& s2, StatTexts* out) const;
    // Several recordings: the whole-recording statistics of the images.
    void ofImage(const loggerStruct& rec, const ImageFields& f, StatTexts* out) const;

    const CTable& t;
    CPdf pdf;
    const int type;
    const int count;
};

bool CTable::GraphStatTexts::read(const loggerStruct* rec, StatTexts* out) const
{
    const ImageFields f = rec ? ImageFields(*rec, type) : ImageFields(loggerStruct(), type);
    if (!f.valid())
        return true;
    const quint32 status = f.status();
    const plotimage::SecondStatistics s2 = plotimage::SecondChannel(const_cast<loggerStruct*>(rec));
    // Nothing to show: a blank table rather than another selection's values.
    if (type == LoggerTypeV7Mu && rec->indexMaxTemp == -1)
        return false;
    if (ReadingsOf(*rec, f) == 0) {
        // No samples, no figures: the image still holds an earlier recording's.
    } else if (type == LoggerTypeV7LcdMu) {
        firstOfSamples(*rec, out);
        secondOfLcd(*rec, status, s2, out);
    } else if (count == 1) {
        firstOfSamples(*rec, out);
        secondOfOne(*rec, status, s2, out);
    } else {
        ofImage(*rec, f, out);
    }
    return true;
}

void CTable::GraphStatTexts::firstOfSamples(const loggerStruct& rec, StatTexts* out) const
{
    double v = 0;
    if (valueAt(rec, 0, rec.indexMaxTemp, &v))
        out->first[0] = recordingForm(v, t.unitTemp);
    if (valueAt(rec, 0, rec.indexMinTemp, &v))
        out->first[1] = recordingForm(v, t.unitTemp);
    // The means as every view prints them (MeanFigures); the fields where there are none.
    const bool celsius = t.Settings().modeCelsius;
    out->first[2] = recordingForm(MeanFigures::average(rec, 0, celsius).valueOr(rec.avgTemp), t.unitTemp);
    out->first[3] = recordingForm(MeanFigures::mkt(rec, celsius).valueOr(rec.mktTemp), t.unitTemp);
}

void CTable::GraphStatTexts::secondOfLcd(const loggerStruct& rec, quint32 status, const plotimage::SecondStatistics& s2,
                                         StatTexts* out) const
{
    double v = 0;
    if (status & kHumidity) {
        out->anySecond = true;
        if (valueAt(rec, 1, *s2.indexMax, &v))
            out->second[0] = recordingForm(v, t.unitHum);
        if (valueAt(rec, 1, *s2.indexMin, &v))
            out->second[1] = recordingForm(v, t.unitHum);
        if (*s2.indexMin != -1)
            out->second[2] = recordingForm(MeanFigures::average(rec, 1, true).valueOr(*s2.average), t.unitHum);
    } else if (status & kLight) {
        out->anySecond = true;
        if (valueAt(rec, 1, rec.indexMaxLight, &v))
            out->second[0] = recordingForm(v, t.unitLight);
        if (valueAt(rec, 1, rec.indexMinLight, &v))
            out->second[1] = recordingForm(v, t.unitLight);
        if (rec.indexMinLight != -1)
            out->second[2] = recordingForm(rec.avgLight, t.unitLight);
    }
}

void CTable::GraphStatTexts::secondOfOne(const loggerStruct& rec, quint32 status, const plotimage::SecondStatistics& s2,
                                         StatTexts* out) const
{
    const bool ambient = type == LoggerTypeV7Mu && AmbientCase(rec);
    if (!ambient && !(type == LoggerTypeV7Mu && (status & kHumidity)))
        return;
    out->anySecond = true;
    const QString& unit = ambient ? t.unitTemp : t.unitHum;
    double v = 0;
    if (valueAt(rec, 1, *s2.indexMax, &v))
        out->second[0] = recordingForm(v, unit);
    if ((!ambient || *s2.indexMax != -1) && valueAt(rec, 1, *s2.indexMin, &v))
        out->second[1] = recordingForm(v, unit);
    out->second[2] = recordingForm(MeanFigures::average(rec, 1, t.Settings().modeCelsius).valueOr(*s2.average), unit);
}

void CTable::GraphStatTexts::ofImage(const loggerStruct& rec, const ImageFields& f, StatTexts* out) const
{
    const auto temp = [&](int at) { return pdf.FormatTempToString(f.i16(at)) + t.unitTemp; };
    const int c1 = ImageFields::Channel1;
    out->first[0] = temp(c1 + ImageFields::Maximum);
    out->first[1] = temp(c1 + ImageFields::Minimum);
    out->first[2] = temp(c1 + ImageFields::Average);
    out->first[3] = temp(c1 + ImageFields::Mkt);
    const bool ambient = type == LoggerTypeV7Mu && AmbientCase(rec);
    if (!ambient && !(type == LoggerTypeV7Mu && (f.status() & kHumidity)))
        return;
    out->anySecond = true;
    const int b = f.block(1);
    const auto hum = [&](int at) { return pdf.FormatHumToString(f.i16(at)) + t.unitHum; };
    out->second[0] = ambient ? temp(b + ImageFields::Maximum) : hum(b + ImageFields::Maximum);
    out->second[1] = ambient ? temp(b + ImageFields::Minimum) : hum(b + ImageFields::Minimum);
    out->second[2] = ambient ? temp(b + ImageFields::Average) : hum(b + ImageFields::Average);
}

void CTable::FillGraphTableStat(QTableWidget* table, QList<int>* selection)
{
    if (!mainApp || !Settings().showStatisticsTable || mainApp->loggerList.isEmpty() || !selection ||
        selection->isEmpty())
        return;
    const int n = selection->size();
    const int type = FirstType(selection);
    const GraphStatTexts reader(*this, type, n);
    alarmStatRows.clear();
    m_alarmStatRowsOwn = false;

    // Rows: maximum, minimum, average, MKT. One text per selected recording in
    // every list, empty where it has no value, so that values and marks stay in the
    // recording's own row.
    QStringList first[4];
    QStringList second[4];
    bool hasSecond[4] = {false, false, false, false};
    const bool known = ImageFields::layoutOf(type) != nullptr;
    for (int r = 0; r < n && known; ++r) {
        StatTexts texts;
        if (!reader.read(Recording(selection->at(r)), &texts)) {
            alarmStatRows.clear();
            table->clearContents();
            spot1 = spotStruct();
            spot2 = spotStruct();
            return;
        }
        for (int j = 0; j < 4; ++j) {
            first[j] << texts.first[j];
            second[j] << texts.second[j];
            hasSecond[j] = hasSecond[j] || (texts.anySecond && j < 3);
        }
    }
    if (known)
        alarmStatRows = statRows(first, second, hasSecond);

    const loggerStruct* last = Recording(known ? selection->last() : selection->first());
    const QFont font = cellFont();
    auto secondOf = [](const loggerStruct* rec) { return secondTitlesOf(rec, rec && AmbientCase(*rec)); };
    const SecondTitles titles = secondOf(last);
    writeFrame(table, *this, titles, n, font);
    spot1.serialHot.clear();
    spot1.serialCold.clear();
    spot2.serialHot.clear();
    spot2.serialCold.clear();
    QStringList serials;
    for (int r = 0; r < n; ++r) {
        const loggerStruct* rec = Recording(selection->at(r));
        serials << (rec ? RecordedTrip::serial(*rec) : QString());
        writeCell(table, r, 0, serials.last(), font);
    }
    if (!known)
        return;
    findExtremes(first[0], first[1], serials, unitLight, &spot1);
    // A recording whose second channel is another kind than the titles name (humidity
    // beside light) keeps its unit in its cells and is not weighed against the others.
    QList<bool> titled;
    QStringList titledMax = second[0], titledMin = second[1];
    for (int r = 0; r < n; ++r) {
        titled << (secondOf(Recording(selection->at(r))) == titles);
        if (!titled.last()) {
            titledMax[r].clear();
            titledMin[r].clear();
        }
    }
    findExtremes(titledMax, titledMin, serials, unitLight, &spot2);

    for (int r = 0; r < n; ++r) {
        for (int j = 0; j < 4; ++j) {
            QString t1 = first[j].value(r);
            if (!t1.isEmpty())
                markExtreme(writeCell(table, r, 1 + j, t1.remove(unitTemp), font), r, j, spot1);
            QString t2 = second[j].value(r);
            if (j < 3 && !t2.isEmpty()) {
                if (titled.at(r))
                    t2.remove(unitHum).remove(unitTemp).remove(unitLight);
                markExtreme(writeCell(table, r, 5 + j, t2, font), r, j, spot2);
            }
        }
    }
}
