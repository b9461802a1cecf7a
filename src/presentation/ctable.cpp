#include "ctable.h"

#include <QCoreApplication>

#include "loggertype.h"
#include "cmainapp.h"
#include "ckpod.h"
#include "ctablecell.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "fitcolumns.h"
#include "imagefields.h"
#include "loggerstruct.h"
#include "recordedtrip.h"
#include "settingstruct.h"
#include "tableinputs.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {
const QColor kTitleText(128, 128, 128);
const QColor kTitleBackground(230, 230, 230);
constexpr int kLeftCentre = Qt::AlignLeft | Qt::AlignVCenter;

bool endsWithAny(const QString& text, std::initializer_list<const char*> endings)
{
    for (const char* e : endings) {
        if (text.endsWith(QLatin1String(e)))
            return true;
    }
    return false;
}
}  // namespace


// ---------------------------------------------------------------------------
// Value formatters

QString CTable::FormatDelay(int seconds, int factor)
{
    const qint32 t = static_cast<qint32>(qint64(seconds) * factor);
    if (t >= 86400 || t <= -86400)
        return QString::asprintf("%02dd %02d:%02d:%02d", t / 86400, t % 86400 / 3600, t % 3600 / 60, t % 60);
    return QString::asprintf("%02d:%02d:%02d", t / 3600, t % 3600 / 60, t % 60);
}

QString CTable::FormatDelay4Lcd(int seconds, int factor)
{
    const qint32 t = static_cast<qint32>(qint64(seconds) * factor);
    if (t >= 86400 || t <= -86400)
        return QString::asprintf("%03dd%02d", t / 86400, t % 86400 / 3600);
    return QString::asprintf("%02d%02d%02d", t / 3600, t % 3600 / 60, t % 60);
}

QString CTable::FormatDuration(int seconds)
{
    const int t = seconds;
    if (t >= 86400 || t <= -86400)
        return QString::asprintf("%dd %02d:%02d:%02d", t / 86400, t % 86400 / 3600, t % 3600 / 60, t % 60);
    return QString::asprintf("%02d:%02d:%02d", t / 3600, t % 3600 / 60, t % 60);
}

QString CTable::FormatDateTime(v7LcdMuRtccTimeDate rtcc, int parts)
{
    const QString date = QString::asprintf("%02X/%02X/%02X", rtcc.day, rtcc.month, rtcc.year);
    const QString time = QString::asprintf("%02X:%02X:%02X", rtcc.hour, rtcc.minute, rtcc.second);
    if ((parts & 3) == 3)
        return date + QLatin1Char(' ') + time;
    if (parts & 2)
        return date;
    if (parts & 1)
        return time;
    return QString();
}

QString CTable::FormatTemperature(int hundredths)
{
    const int h = hundredths;
    if (h >= 1)
        return QString::asprintf("+%2d.%02d", h / 100, h % 100) + QStringLiteral("°C");
    if (h == 0)
        return QStringLiteral(" 0.00°C");
    const qint64 m = -qint64(h);
    return QString::asprintf("-%lld.%02lld", m / 100, m % 100) + QStringLiteral("°C");
}

double CTable::C2F(double value) const
{
    return Settings().modeCelsius ? value : value * 9.0 / 5.0 + 32.0;
}

// ---------------------------------------------------------------------------
// Layout the sections share

const settingStruct& CTable::Settings() const
{
    static const settingStruct none;
    return mainApp ? mainApp->setting : none;
}

const loggerStruct* CTable::Recording(int index) const
{
    if (!mainApp || index < 0 || index >= mainApp->loggerList.size())
        return nullptr;
    return &mainApp->loggerList.at(index);
}

int CTable::FirstType(const QList<int>* selected) const
{
    if (!selected || selected->isEmpty())
        return 0;
    const loggerStruct* rec = Recording(selected->first());
    return rec ? rec->loggerType : 0;
}

bool CTable::AmbientCase(const loggerStruct& rec)
{
    if (rec.loggerType != LoggerTypeV7Mu || !rec.m_v7Mu)
        return false;
    const QString name = RecordedTrip::name(rec);
    if (!name.endsWith(QLatin1String("HT")) && !name.endsWith(QLatin1String("HR Peak T")))
        return false;
    return ImageFields(rec, LoggerTypeV7Mu).u16(148) & 0x0004;
}

int CTable::ChannelsPerRecording(const QList<int>* selected) const
{
    const int type = FirstType(selected);
    const loggerStruct* first = type ? Recording(selected->first()) : nullptr;
    if (!first)
        return 1;
    const quint32 status = ImageFields(*first, type).status();
    if (type == LoggerTypeV7Mu)
        return ((status & (1u << 26)) || AmbientCase(*first)) ? 2 : 1;
    if (type == LoggerTypeV7LcdMu)
        return (status & ((1u << 26) | (1u << 27))) ? 2 : 1;
    return 1;
}

int CTable::TitleSpan(const QList<int>* selected) const
{
    const int n = selected ? selected->size() : 0;
    switch (FirstType(selected)) {
    case LoggerTypeV7Mu:
    case LoggerTypeV7LcdMu:
        return ChannelsPerRecording(selected) == 2 ? 2 * n + 4 : n + 3;
    case LoggerTypeV7Lcd:
        return n + 3;
    case LoggerTypeKPod:
        return n + 4;
    default:
        return 0;
    }
}

int CTable::ClosingSpan(const QList<int>* selected) const
{
    switch (FirstType(selected)) {
    case LoggerTypeV7Mu:
    case LoggerTypeV7LcdMu:
        return ChannelsPerRecording(selected) == 2 ? 5 : 4;
    case LoggerTypeV7Lcd:
        return 4;
    case LoggerTypeKPod:
        return 5;
    default:
        return 0;
    }
}

CTable::Fonts CTable::SectionFontsOf()
{
    Fonts f;
    f.value = QFont(QStringLiteral("Courier New"), 11, QFont::Normal);
    f.label = QFont(QStringLiteral("Helvetica"), 11, QFont::Normal);
    f.title = QFont(QStringLiteral("Courier New"), 14, QFont::Normal);
    f.title.setWeight(QFont::Bold);
    return f;
}

CTable::Fonts CTable::SectionFonts(QTableWidget* table)
{
    const Fonts f = SectionFontsOf();
    if (!m_sectionLook) {
        m_sectionLook = true;
        table->setFont(f.value);
        SetRowHeight(table);
    }
    return f;
}

void CTable::SetRowHeight(QTableWidget* table)
{
    // The header keeps the height within its least section size (which the style may
    // set above 18): compared with what it keeps, a build that changes nothing leaves
    // the header alone instead of walking every row's section again.
    QHeaderView* rows = table->verticalHeader();
    if (rows->defaultSectionSize() != qBound(rows->minimumSectionSize(), 18, rows->maximumSectionSize())) {
        // Rows resized tell the view through the header's signal, which would repaint
        // them from a timer after the click's paint; the build lays the view out itself
        // (LayOutNow).
        const QSignalBlocker quiet(rows);
        rows->setDefaultSectionSize(18);
    }
}

void CTable::LayOutNow(QTableWidget* table)
{
    // Header texts, rows and spans changed ask the view to lay itself out from a timer,
    // and a column resized asks it through the header's signal, which the builds keep
    // quiet: each would run after the click's paint and paint the table a second time.
    // Laid out here, the changes are painted once, with everything else the click changed.
    const QSignalBlocker quietColumns(table->horizontalHeader());
    const QSignalBlocker quietRows(table->verticalHeader());
    table->doItemsLayout();
    // A scroll bar the new ranges show or hide is placed by a queued call, and the area
    // lays itself out again on a posted request: both run now, before the paint.
    for (int pass = 0; pass < 2; ++pass) {
        QCoreApplication::sendPostedEvents(table, QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(table, QEvent::LayoutRequest);
    }
    // The viewport resized by a scroll bar shown or hidden asks for a layout from a
    // timer; laying out again now stops that timer.
    table->doItemsLayout();
}

void CTable::WriteTitle(QTableWidget* table, int row, const QString& title, int span, const QFont& font)
{
    auto* item = new QTableWidgetItem(title);
    item->setTextAlignment(kLeftCentre);
    item->setFont(font);
    item->setForeground(QBrush(kTitleText, Qt::SolidPattern));
    item->setBackground(QBrush(kTitleBackground, Qt::SolidPattern));
    if (span > 1)
        table->setSpan(row, 0, 1, span);
    table->setItem(row, 0, item);
}

void CTable::WriteLabel(QTableWidget* table, int row, const QString& label, const QFont& font, bool boxLogger)
{
    auto* item = new QTableWidgetItem(QStringLiteral("%1").arg(label));
    item->setTextAlignment(kLeftCentre);
    item->setFont(font);
    table->setSpan(row, 0, 1, 3);
    if (boxLogger)
        table->setSpan(row, 3, 1, 2);
    table->setItem(row, 0, item);
}

QTableWidgetItem* CTable::WriteValue(QTableWidget* table, int row, int column, const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(kLeftCentre);
    table->setItem(row, column, item);
    return item;
}

void CTable::WriteClosing(QTableWidget* table, int row, int span)
{
    auto* item = new QTableWidgetItem(tr(""));
    item->setTextAlignment(kLeftCentre);
    if (span > 1)
        table->setSpan(row, 0, 1, span);
    table->setItem(row, 0, item);
}

void CTable::ColourLook(CTableCell::Look* look, const QColor& colour) const
{
    const quint16 options = Settings().dataStatus;
    if (options & DataColorText) {
        look->foreground = QBrush(colour);
    } else if ((options & DataColorBackground) && colour != QColor(Qt::black)) {
        look->background = QBrush(colour);
        look->foreground = QBrush(QColor(Qt::white));
    }
}

void CTable::WriteRows(QTableWidget* table, int startRow, const QList<specStruct>& rows, int step,
                       const Fonts& fonts, bool boxLogger)
{
    // A box logger's value covers both of its data columns.
    const int k = boxLogger ? 2 : step;
    for (int i = 0; i < rows.size(); ++i) {
        const specStruct& s = rows.at(i);
        const int r = startRow + 1 + i;
        WriteLabel(table, r, s.label, fonts.label, false);
        for (int j = 0; j < s.firstValues.size(); ++j) {
            if (boxLogger)
                table->setSpan(r, 3 + j * k, 1, 2);
            WriteValue(table, r, 3 + j * k, s.firstValues.at(j));
        }
        if (k == 2 && !boxLogger) {
            for (int j = 0; j < s.secondValues.size(); ++j)
                WriteValue(table, r, 4 + j * k, s.secondValues.at(j));
        }
    }
}

QDateTime CTable::ClockOf(const loggerStruct& rec, v7LcdMuRtccTimeDate rtcc)
{
    switch (rec.loggerType) {
    case LoggerTypeV7Mu:
        return rec.m_v7Mu ? rec.m_v7Mu->Rtcc2DateTimeControl(rtcc) : QDateTime();
    case LoggerTypeV7Lcd:
        return rec.m_v7Lcd ? rec.m_v7Lcd->Rtcc2DateTimeControl(rtcc) : QDateTime();
    case LoggerTypeV7LcdMu:
        return rec.m_v7LcdMu ? rec.m_v7LcdMu->Rtcc2DateTimeControl(rtcc) : QDateTime();
    case LoggerTypeKPod:
        return rec.m_kPod ? rec.m_kPod->Rtcc2DateTimeControl(rtcc) : QDateTime();
    default:
        return QDateTime();
    }
}

QDateTime CTable::DurationOf(const loggerStruct& rec, int seconds)
{
    switch (rec.loggerType) {
    case LoggerTypeV7Mu:
        return rec.m_v7Mu ? rec.m_v7Mu->Sec2TimeControl(seconds) : QDateTime();
    case LoggerTypeV7Lcd:
        return rec.m_v7Lcd ? rec.m_v7Lcd->Sec2TimeControl(seconds) : QDateTime();
    case LoggerTypeV7LcdMu:
        return rec.m_v7LcdMu ? rec.m_v7LcdMu->Sec2TimeControl(seconds) : QDateTime();
    case LoggerTypeKPod:
        return rec.m_kPod ? rec.m_kPod->Sec2TimeControl(seconds) : QDateTime();
    default:
        return QDateTime();
    }
}

QDateTime CTable::DownloadTimeOf(const loggerStruct& rec)
{
    switch (rec.loggerType) {
    case LoggerTypeV7Mu:
        return rec.m_v7Mu ? rec.m_v7Mu->downloadDateTime : QDateTime();
    case LoggerTypeV7Lcd:
        return rec.m_v7Lcd ? rec.m_v7Lcd->downloadDateTime : QDateTime();
    case LoggerTypeV7LcdMu:
        return rec.m_v7LcdMu ? rec.m_v7LcdMu->downloadDateTime : QDateTime();
    case LoggerTypeKPod:
        return rec.m_kPod ? rec.m_kPod->downloadDateTime : QDateTime();
    default:
        return QDateTime();
    }
}

quint32 CTable::ReadingsOf(const loggerStruct& rec, const ImageFields& f)
{
    return rec.nbWordPerRec ? f.recordWords() / rec.nbWordPerRec : 0;
}

double CTable::F0Of(const loggerStruct& rec)
{
    if (rec.loggerType == LoggerTypeV7Mu && rec.m_v7Mu)
        return rec.m_v7Mu->f0Value;
    if (rec.loggerType == LoggerTypeV7LcdMu && rec.m_v7LcdMu)
        return rec.m_v7LcdMu->f0Value;
    return 0.0;
}

// ---------------------------------------------------------------------------
// Columns and assembly

std::unique_ptr<TableInputs> CTable::InputsOf(const QList<int>* selected) const
{
    static const QList<loggerStruct> none;
    return std::make_unique<TableInputs>(mainApp ? mainApp->loggerList : none, Settings(),
                                         selected ? *selected : QList<int>());
}

void CTable::PrepareLists(QList<int>* selected, bool withAlarmStatRows)
{
    if (m_listsFrom && (m_alarmStatRowsOwn || !withAlarmStatRows) && *m_listsFrom == *InputsOf(selected))
        return;
    InitTable(nullptr, selected);
    FillTable(nullptr, selected, withAlarmStatRows);
}

bool CTable::IsUpToDate(const QTableWidget* table, const QList<int>* selected) const
{
    return table && m_shown == table && m_shownFrom && *m_shownFrom == *InputsOf(selected);
}

void CTable::ForgetShown(const QTableWidget* table)
{
    ForgetShownBuild(table);
    if (m_lazy.table == table)
        m_lazy = LazyRange();
}

void CTable::ForgetShownBuild(const QTableWidget* table)
{
    if (m_shown == table) {
        m_shown = nullptr;
        m_shownFrom.reset();
    }
}

void CTable::LimitLazyRange(const QTableWidget* table, int rows)
{
    if (m_lazy.table != table)
        return;
    m_lazy.to = qMin(m_lazy.to, rows);
    if (m_lazy.to <= m_lazy.from)
        m_lazy = LazyRange();
}

void CTable::SectionStarts(const QTableWidget* table)
{
    m_listsFrom.reset();
    if (table)
        ForgetShownBuild(table);
}

void CTable::InitTable(QTableWidget* table, QList<int>* selected)
{
    m_listsFrom.reset();
    if (table)
        ForgetShownBuild(table);
    if (!selected || selected->isEmpty() || selected->first() == -1) {
        // Nothing selected: no rows are kept for the exports and reports either.
        dataList.clear();
        exportRows.clear();
        specRows.clear();
        alarmStatRows.clear();
        if (table) {
            LimitLazyRange(table, 0);
            table->clearContents();
            table->clear();
            table->setColumnCount(0);
            table->setRowCount(0);
        }
        return;
    }
    // The export rows are left for the data section to make its rows in (it empties
    // them when it makes none). A section switched off must not leave another
    // selection's rows for the exports.
    specRows.clear();
    alarmStatRows.clear();
    if (table)
        Empty(table);
    unitTemp = Settings().modeCelsius ? QStringLiteral("°C") : QStringLiteral("°F");
    // The data section makes its rows in the places of those before.
    for (auto& spare : m_spareRows)
        spare.clear();
    for (tableListStruct& entry : dataList.entries()) {
        QVector<tableStruct>* lists[] = {&entry.rows, &entry.rows2, &entry.rowsLight, &entry.rowsExt};
        for (size_t slot = 0; slot < 4; ++slot) {
            if (lists[slot]->capacity() > 0 && lists[slot]->isDetached())
                m_spareRows[slot].push_back(std::move(*lists[slot]));
        }
    }
    dataList.clear();

    // The titles follow the first recording's type rules, so that every recording
    // gets as many columns as the sections give it.
    const int type = FirstType(selected);
    const loggerStruct* first = Recording(selected->first());
    const quint32 status = first ? ImageFields(*first, type).status() : 0;
    const bool several = selected->size() > 1;
    const bool ambient = first && AmbientCase(*first);
    const bool hum = status & (1u << 26);
    const bool light = status & (1u << 27);
    const QString internalT = tr("Internal T.") + unitTemp;
    const QString externalT = tr("External T.") + unitTemp;
    const QString ambientT = tr("Ambient T.") + unitTemp;

    for (int j = 0; j < selected->size(); ++j) {
        const loggerStruct* rec = Recording(selected->at(j));
        const QString serial = rec ? RecordedTrip::serial(*rec) : QString();
        QStringList channels;
        switch (type) {
        case LoggerTypeV7Mu:
            if (ambient)
                channels = several ? QStringList{serial + QStringLiteral(" T.") + unitTemp, serial + QLatin1Char(' ') + ambientT}
                                   : QStringList{externalT, ambientT};
            else if (hum)
                channels = several ? QStringList{serial + QStringLiteral(" T.") + unitTemp, serial + QStringLiteral(" R.H.%")}
                                   : QStringList{internalT, tr("Internal R.H.%")};
            else
                channels = several ? QStringList{serial} : QStringList{internalT};
            break;
        case LoggerTypeV7Lcd:
            channels = several ? QStringList{serial} : QStringList{internalT};
            break;
        case LoggerTypeV7LcdMu:
            if (several) {
                if (hum)
                    channels = QStringList{serial + QStringLiteral(" T.") + unitTemp, serial + QStringLiteral(" R.H.%")};
                else if (light)
                    channels = QStringList{serial + QStringLiteral(" T.") + unitTemp, serial + QStringLiteral(" Lux")};
                else
                    channels = QStringList{serial};
            } else {
                channels << (first && endsWithAny(RecordedTrip::name(*first), {"E", "ET", "T1", "EL", "EC"}) ? externalT
                                                                                               : internalT);
                if (hum)
                    channels << tr("Internal R.H.%");
                else if (light)
                    channels << tr("Internal Lux");
            }
            break;
        case LoggerTypeKPod:
            // Box loggers after the first are told apart by their serial numbers.
            channels = j == 0 ? QStringList{internalT, externalT}
                              : QStringList{serial + QLatin1Char(' ') + internalT, serial + QLatin1Char(' ') + externalT};
            break;
        default:
            break;
        }
        tableListStruct entry;
        if (type == LoggerTypeV7Mu || type == LoggerTypeV7Lcd || type == LoggerTypeV7LcdMu || type == LoggerTypeKPod)
            entry.titles << QStringLiteral("#") << tr("Elapsed") << tr("Time");
        entry.titles << channels;
        if (j > 0)
            dataList.entries()[0].titles << channels;
        dataList.entries() << entry;
    }

    // Without a widget only the lists are prepared (exports that show nothing).
    if (!table)
        return;
    const QStringList& header = dataList.entries().first().titles;
    // Rows first: columns added to or taken from every row of a long table one row at a
    // time cost the square of its cells.
    if (table->columnCount() != header.size()) {
        LimitLazyRange(table, 0);
        table->setRowCount(0);
    }
    table->setColumnCount(header.size());
    table->setHorizontalHeaderLabels(header);
    {
        const QSignalBlocker quiet(table->horizontalHeader());
        table->setColumnWidth(0, 65);
        table->setColumnWidth(1, 120);
        table->setColumnWidth(2, 160);
        if (table->columnCount() > 3) {
            for (int c = 3; c < 3 + 2 * selected->size() && c < table->columnCount(); ++c)
                table->setColumnWidth(c, 135);
        }
    }
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The table's font is set once, when the build knows it, and the view is laid out
    // once, when the build is complete (FillTable).
}

void CTable::SetSectionRows(QTableWidget* table, int count, bool exact)
{
    m_sectionRows = count;
    if (exact ? table->rowCount() != count : table->rowCount() < count) {
        LimitLazyRange(table, count);
        table->setRowCount(count);
    }
}

void CTable::Empty(QTableWidget* table)
{
    // What the model's reset did to the view.
    table->selectionModel()->clear();
    const int columns = table->columnCount();
    const int rows = table->rowCount();
    // The columns' header items stay: every build gives them its titles at once
    // (setHorizontalHeaderLabels sets the texts of the items there), and a header made
    // anew is laid out anew.
    // The rows take no header items (their header is hidden): none to take, and asking
    // each of some 65,000 rows cost a few percent of a build.
    {
        const QSignalBlocker quiet(table->model());
        for (int r = 0; r < rows; ++r) {
            // The data section is the last: its rows, a row number first, stay.
            if (IsDataCell(table->item(r, 0)))
                break;
            for (int c = 0; c < columns; ++c) {
                if (table->item(r, c))
                    delete table->takeItem(r, c);
            }
        }
    }
    if (rows > 0 && columns > 0) {
        QAbstractItemModel* model = table->model();
        emit model->dataChanged(model->index(0, 0), model->index(rows - 1, columns - 1));
    }
}

void CTable::DropCellsAbove(QTableWidget* table, int end)
{
    const int rows = end < 0 ? table->rowCount() : qMin(end, table->rowCount());
    if (m_lazy.table == table && m_lazy.from < rows) {
        m_lazy.from = rows;
        LimitLazyRange(table, m_lazy.to);
    }
    const int columns = table->columnCount();
    bool dropped = false;
    {
        const QSignalBlocker quiet(table->model());
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                if (IsDataCell(table->item(r, c))) {
                    delete table->takeItem(r, c);
                    dropped = true;
                }
            }
        }
    }
    if (dropped) {
        QAbstractItemModel* model = table->model();
        emit model->dataChanged(model->index(0, 0), model->index(rows - 1, columns - 1));
    }
}

int CTable::FillTable(QTableWidget* table, QList<int>* selected, bool alarmStatRows)
{
    if (!selected || selected->isEmpty())
        return 0;
    m_listsFrom.reset();
    if (table) {
        ForgetShownBuild(table);
        table->clearSpans();
    }
    m_dataNeeds.reset();
    m_dataLayout = DataLayout();
    m_sectionRows = -1;
    m_sectionLook = false;
    m_dataRows.reset();
    // The options are read again after each section.
    int row = 0;
    const bool statSections = table || alarmStatRows;
    if (Settings().dataStatus & DataSpec)
        row = FillSpec(table, selected, 0);
    if (statSections && (Settings().dataStatus & DataAlarms))
        row = FillAlarms(table, selected, row);
    if (statSections && (Settings().dataStatus & DataStatistics))
        row = FillStatistics(table, selected, row);
    row = FillData(table, selected, row);
    if (table) {
        // A table that no section set a font for (the value font) shows in bold.
        if (!m_sectionLook) {
            QFont bold(QStringLiteral("Courier New"), 11);
            bold.setWeight(QFont::Bold);
            table->setFont(bold);
        }
        DropCellsAbove(table, m_dataLayout.from);
        if (m_sectionRows >= 0 && table->rowCount() != m_sectionRows) {
            LimitLazyRange(table, m_sectionRows);
            table->setRowCount(m_sectionRows);
        }
    }
    // The widths set above are the least; a longer text (a date and time in a wide
    // font, a translated label) widens its column.
    if (table) {
        {
            const QSignalBlocker quiet(table->horizontalHeader());
            FitColumnsToText(table, m_dataLayout.from, m_dataNeeds.get());
        }
        LayOutNow(table);
    }
    m_dataNeeds.reset();
    m_listsFrom = InputsOf(selected);
    // Rows left unmade are not the selection's: a batch export asks for them anew.
    m_alarmStatRowsOwn = statSections;
    if (table) {
        m_shown = table;
        m_shownFrom = InputsOf(selected);
    }
    return row;
}
