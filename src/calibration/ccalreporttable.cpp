// Set-point tables of the calibration report: one row per area, coloured by how its
// error compares with the accuracy asked for, with the row's take-part check box.
#include "ccalreport.h"

#include "loggerstruct.h"
#include "settingstruct.h"
#include "typednumber.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <QtMath>
#include <cmath>

namespace {

const int kRowsWithFlags = 32;

// A value in whole thousandths, as its three decimals show it; what is no number counts
// as far beyond any accuracy.
qint64 thousandths(double v) { return std::isnan(v) ? qint64(1e12) : std::llround(qBound(-1e9, v, 1e9) * 1000.0); }

void FillSetPointTable(loggerStruct* recording, QTableWidget* table, const QList<calAreaStruct>& areas,
                       const QList<bool>& enable, QList<calAsFoundAreaStruct>* asFound, double accuracy)
{
    table->clear();
    table->clearContents();
    table->setColumnCount(5);
    table->setRowCount(areas.size());
    table->setHorizontalHeaderLabels({CCalReport::tr("Set"), CCalReport::tr("Ref."), CCalReport::tr("Logger"),
                                      CCalReport::tr("Err."), CCalReport::tr("Pts.")});
    const QFont font(QStringLiteral("Courier New"), 11, QFont::Normal);
    int widths[5] = {25, 60, 60, 60, 32};
    // 60 pixels cut a value such as "-0.050" in most fonts: a value column is at least as
    // wide as the widest value it shows, with the cell's text margins.
    const int margin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    for (int c = 1; c < 4; ++c)
        widths[c] = qMax(widths[c], QFontMetrics(font).horizontalAdvance(QStringLiteral("-000.000")) + margin);
    // The style's smallest section would widen the check-box column.
    table->horizontalHeader()->setMinimumSectionSize(qMin(table->horizontalHeader()->minimumSectionSize(), widths[0]));
    int total = 2 * table->frameWidth() + table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
    if (!table->verticalHeader()->isHidden())
        total += table->verticalHeader()->sizeHint().width();
    for (int c = 0; c < 5; ++c) {
        table->setColumnWidth(c, widths[c]);
        total += widths[c];
    }
    // No horizontal scroll bar: the layout must leave the table room for every column.
    table->setMinimumWidth(total);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    const bool asFoundMode = recording && recording->m_calRepAsFound;
    if (asFoundMode)
        asFound->clear();
    for (int k = 0; k < areas.size(); ++k) {
        const calAreaStruct& a = areas[k];
        if (asFoundMode) {
            calAsFoundAreaStruct row;
            row.refMean = a.refMean;
            row.loggerMean = a.loggerMean;
            asFound->append(row);
        }
        if (k >= kRowsWithFlags || k >= enable.size())
            continue;
        const double logger = a.adjusted ? a.loggerAdj : a.loggerMean;
        QTableWidgetItem* cells[5];
        // Check-only: an edited text would flip the flag without the check box.
        cells[0] = new QTableWidgetItem();
        cells[0]->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        cells[0]->setCheckState(enable[k] ? Qt::Checked : Qt::Unchecked);
        cells[0]->setTextAlignment(Qt::AlignVCenter);
        cells[1] = new QTableWidgetItem(TypedNumber::FixedText(a.refMean, 3));
        cells[2] = new QTableWidgetItem(TypedNumber::FixedText(logger, 3));
        cells[3] = new QTableWidgetItem(TypedNumber::FixedText(a.refMean - logger, 3));
        cells[4] = new QTableWidgetItem(QString::number(a.refNbPoints));
        for (int c = 1; c < 5; ++c) {
            cells[c]->setFont(font);
            cells[c]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        if (enable[k]) {
            // Compared in the thousandths the table shows: an error that reads as the
            // accuracy is at it, whatever the binary sum left beyond them.
            const double error = a.adjusted ? a.newErr : a.err;
            const qint64 e = thousandths(error);
            const qint64 limit = thousandths(accuracy);
            QColor background = CCalReport::WithinAccuracy(error, accuracy) ? QColor(200, 255, 200) : QColor(255, 200, 200);
            if (9 * limit <= 10 * e && e <= limit)
                background = QColor(255, 240, 200);
            for (QTableWidgetItem* cell : cells) {
                cell->setBackground(background);
                cell->setForeground(QColor(128, 128, 128));
            }
        }
        for (int c = 0; c < 5; ++c)
            table->setItem(k, c, cells[c]);
    }
}

// The flag of a column-0 cell's row follows every change of that cell.
bool ToggleRowFlag(bool updating, QTableWidgetItem* item, QList<bool>* enable)
{
    if (updating)
        return false;
    if (!item || !item->tableWidget() || item->column() != 0)
        return true;
    const int row = item->row();
    if (row >= 0 && row < enable->size())
        (*enable)[row] = !enable->at(row);
    return true;
}

}  // namespace

void CCalReport::UpdateTable(loggerStruct* recording, QTableWidget* table, settingStruct* settings)
{
    if (!table || !settings)
        return;
    tableUpdating = true;
    FillSetPointTable(recording, table, calArea, calAreaEnable, &calAsFound, settings->calRepAccuracy);
    tableUpdating = false;
}

void CCalReport::UpdateTableHum(loggerStruct* recording, QTableWidget* table, settingStruct* settings)
{
    if (!table || !settings)
        return;
    tableUpdating = true;
    FillSetPointTable(recording, table, calAreaHum, calAreaHumEnable, &calAsFoundHum, settings->calRepAccuracyHum);
    tableUpdating = false;
}

bool CCalReport::WithinAccuracy(double error, double accuracy)
{
    return qAbs(thousandths(error)) <= thousandths(accuracy);
}

bool CCalReport::TableItemChanged(QTableWidgetItem* item)
{
    return ToggleRowFlag(tableUpdating, item, &calAreaEnable);
}

bool CCalReport::TableItemHumChanged(QTableWidgetItem* item)
{
    return ToggleRowFlag(tableUpdating, item, &calAreaHumEnable);
}
