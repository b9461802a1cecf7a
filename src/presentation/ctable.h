#pragma once
// Data-table builder: the data tab's table of the selected recordings, stacked in
// sections (configuration, alarms, statistics, data), and the row lists the TXT/CSV
// export and the PDF reports read. Reads the open recordings and the settings
// through the application object, its parent.
#include "ctablecell.h"
#include "datalists.h"
#include "exportrowlist.h"
#include "imageblocks.h"
#include "tablerecords.h"

#include <QDateTime>
#include <QFont>
#include <QList>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QVector>

#include <array>
#include <memory>
#include <vector>

class CMainApp;
class ColumnNeeds;
class CompactRows;
class ImageFields;
class LocalTime;
class TableInputs;
class QTableWidget;
class QTableWidgetItem;
struct loggerStruct;
struct settingStruct;

class CTable : public QObject
{
    Q_OBJECT
public:
    explicit CTable(QObject* parent = nullptr);
    ~CTable() override;

    // Columns and data lists for the selection; must precede FillTable. A null
    // table prepares and fills the row lists alone.
    void InitTable(QTableWidget* table, QList<int>* selected);
    // The sections the data-table options ask for; the row after the last one.
    // Without a widget the alarm and statistics rows are made only when asked for
    // (alarmStatRows): an export of the selection reads only the section above its
    // data.
    int FillTable(QTableWidget* table, QList<int>* selected, bool alarmStatRows = true);
    // The sections; each returns the row where the next one starts.
    int FillSpec(QTableWidget* table, QList<int>* selected, int startRow);
    int FillAlarms(QTableWidget* table, QList<int>* selected, int startRow);
    int FillStatistics(QTableWidget* table, QList<int>* selected, int startRow);
    int FillData(QTableWidget* table, QList<int>* selected, int row);
    // Statistics table beside the graph, one row per selected recording.
    void FillGraphTableStat(QTableWidget* table, QList<int>* selection);
    // (Its width: StatTableRoom.)

    // The row lists of the selection for the exports and reports, built without a
    // widget; kept as they are when they were built from the selection, recordings
    // and settings as they stand. withAlarmStatRows: the alarm or statistics rows
    // must be the selection's too (the graph statistics write the same list).
    void PrepareLists(QList<int>* selected, bool withAlarmStatRows = false);
    // The data rows of one open recording, as the data section makes them when it is
    // selected alone (without titles): what a report's data pages take, made when the
    // report writes them rather than for the whole selection.
    tableListStruct RecordingRows(int index) const;
    // Shows the selection in table as InitTable and FillTable would: a build kept from
    // before when nothing it was made from has changed since (the last few are kept),
    // else a new build, which is kept. A new build's row lists are the selection's; a
    // kept one empties them, and PrepareLists makes them when they are asked for.
    void ShowTable(QTableWidget* table, QList<int>* selected);
    // Whether table shows the selection as it stands, as FillTable built it.
    bool IsUpToDate(const QTableWidget* table, const QList<int>* selected) const;
    // The widget was emptied or changed outside FillTable: nothing of it is taken as
    // shown or as holding the data section's cells.
    void ForgetShown(const QTableWidget* table);

    static QString FormatDelay(int seconds, int factor);
    static QString FormatDelay4Lcd(int seconds, int factor);
    static QString FormatDateTime(v7LcdMuRtccTimeDate rtcc, int parts);
    static QString FormatDuration(int seconds);
    static QString FormatTemperature(int hundredths);
    double C2F(double value) const;

    DataLists dataList;                      // one per selected recording
    ExportRowList exportRows;                // rows of the data section
    QList<specStruct> specRows;              // configuration section
    QList<specStruct> alarmStatRows;         // alarm, statistics or graph statistics rows
    spotStruct spot1;                        // channel-1 extremes
    spotStruct spot2;                        // channel-2 extremes
    QString unitTemp;
    QString unitHum = QStringLiteral("%");
    QString unitLight = QStringLiteral("Lux");

protected:
    // ---- the layout the sections share ----
    struct Fonts
    {
        QFont value;
        QFont label;
        QFont title;
    };
    // The sections' fonts.
    static Fonts SectionFontsOf();
    // The sections' fonts; the first section of a build sets the value font as the
    // table's and the row height, each once, to their final values: every change of
    // the table's font lays the tab out and paints it again.
    Fonts SectionFonts(QTableWidget* table);
    static void SetRowHeight(QTableWidget* table);
    // Lays the view out at once for what a build changed: its column widths are set
    // with the horizontal header's signals blocked, so that only this tells the view.
    static void LayOutNow(QTableWidget* table);
    // The recording at an index of the open recordings; null when there is none.
    const loggerStruct* Recording(int index) const;
    const settingStruct& Settings() const;
    // Type of the first selected recording; 0 when there is none.
    int FirstType(const QList<int>* selected) const;
    // A high-temperature multi-use recording showing its ambient channel second.
    static bool AmbientCase(const loggerStruct& rec);
    // Value columns per recording, by the first selected recording.
    int ChannelsPerRecording(const QList<int>* selected) const;
    // Spans of a full-width title row and of a closing row; 0: no span.
    int TitleSpan(const QList<int>* selected) const;
    int ClosingSpan(const QList<int>* selected) const;
    // Writes the grey title row at row.
    static void WriteTitle(QTableWidget* table, int row, const QString& title, int span, const QFont& font);
    // Label cell over columns 0 to 2 (and the box logger's two value columns).
    static void WriteLabel(QTableWidget* table, int row, const QString& label, const QFont& font, bool boxLogger);
    // Plain-text value cell; returns it for colouring.
    static QTableWidgetItem* WriteValue(QTableWidget* table, int row, int column, const QString& text);
    static void WriteClosing(QTableWidget* table, int row, int span);
    // A section needs rows up to count: the table grows to it, and FillTable leaves the
    // table that many rows at its end (exact: at once). The data section's cells below
    // stay for the next build to show its values in.
    void SetSectionRows(QTableWidget* table, int count, bool exact = false);
    // The alarm colour as text or as background, by the data-table options, for the
    // cells that share the look.
    void ColourLook(CTableCell::Look* look, const QColor& colour) const;
    // Writes the labelled rows of a section from startRow + 1: labels, first values
    // at 3 + j x step and second values beside them (when step is 2).
    void WriteRows(QTableWidget* table, int startRow, const QList<specStruct>& rows, int step,
                   const Fonts& fonts, bool boxLogger);

    // ---- what the sections read of a recording's driver ----
    // A clock record of the image through the driver of the recording's own type;
    // invalid without one.
    static QDateTime ClockOf(const loggerStruct& rec, v7LcdMuRtccTimeDate rtcc);
    // Seconds as a duration date-time (one year per day) through the driver.
    static QDateTime DurationOf(const loggerStruct& rec, int seconds);
    static QDateTime DownloadTimeOf(const loggerStruct& rec);
    // F0 in seconds; 0 for models without it.
    static double F0Of(const loggerStruct& rec);
    // Readings of a recording: the image's record count, kept in recorded words by
    // some models, over the recording's words per record; 0 without words per record.
    static quint32 ReadingsOf(const loggerStruct& rec, const ImageFields& f);

    CMainApp* mainApp;

private:
    // ---- data section ----
    struct DataEntry;
    struct DataContext;
    // exportRowsToo: the export rows of one selected recording are made with its rows;
    // rowsWhenRead as well: they are left to be made when first read.
    bool FillDataLists(const QList<int>* selected, DataContext* context, bool exportRowsToo, bool rowsWhenRead);
    // Leaves the export rows of a recording selected alone to be made when first read,
    // the export writing from its numbers meanwhile; false when they must be made now.
    bool ExportRowsWhenRead(const QList<int>& selected, int type, bool firstAmbient);
    // The export rows of several selected recordings, merged from their rows: one per
    // distinct time, or per record index when linked (aligned on the first record).
    void MergeExportRows(const DataContext& context, bool linked);
    // The data section's title and rows from row on, as the export rows read.
    void WriteDataSection(QTableWidget* table, const QList<int>* selected, const DataContext& context, int row,
                          bool linked);
    // The rows of one recording by the rules of the model type (the first selected
    // recording's), into entry; what phase 2 needs of it into context.
    // False when the recording has no rows to show (its lists are then left as they were).
    // exportRows, when given, take the recording's export rows as the data section makes
    // them for it alone. channelRows false: entry's rows are left empty (the export rows
    // alone are made).
    bool BuildRows(const loggerStruct& recording, int type, bool firstAmbient, tableListStruct* entry,
                   DataEntry* context, ExportRowList* exportRows = nullptr, bool channelRows = true) const;
    // Where the data section's rows stand and which cells each row has.
    struct DataLayout
    {
        int from = -1;  // the first row after the title; -1: no data section
        int k = 1;      // columns per recording
        bool dated = true;           // column 2 holds the date and time
        QVector<int> valueColumns;   // per recording: its value cells in a row, 1 or 2
        // Per column of a table of that many: whether a data row has a cell there.
        QVector<bool> written(int columns) const;
    };
    // The data section's rows as WriteDataRows reads them: the export rows, or what a
    // kept build holds of them.
    class DataRows
    {
    public:
        virtual ~DataRows() = default;
        virtual int size() const = 0;
        virtual QDateTime elapsed(int row) const = 0;
        virtual QDateTime dateTime(int row) const = 0;
        // A selected recording's first (column 0) or second (column 1) value cell.
        virtual QString text(int row, int recording, int column) const = 0;
        virtual QColor colour(int row, int recording, int column) const = 0;
    };
    class ExportRows;
    class DataSource;
    // The data section's rows from layout.from on as cells holding their contents;
    // needs, when given, takes the widths their texts need.
    void WriteDataRows(QTableWidget* table, const DataLayout& layout, const DataRows& rows, ColumnNeeds* needs) const;
    // The same as lazy cells that read rows when they are shown.
    void WriteLazyRows(QTableWidget* table, const DataLayout& layout, const std::shared_ptr<const CompactRows>& rows,
                       ColumnNeeds* needs);
    // The rows of a table whose every written column holds a lazy cell (none with roles
    // of its own but those the cells' own-value list names) and whose other columns
    // hold none: what the next build need not touch again.
    struct LazyRange
    {
        QPointer<const QTableWidget> table;  // null once the table is gone
        int from = 0;
        int to = 0;
        QVector<bool> written;
    };
    LazyRange m_lazy;
    // The range no longer goes beyond rows of table, or is empty.
    void LimitLazyRange(const QTableWidget* table, int rows);
    // What ForgetShown does but for the lazy cells' range, which a build keeps.
    void ForgetShownBuild(const QTableWidget* table);
    // The rows of the data section FillTable last wrote into a table; null when it wrote
    // none or could not hold them compactly.
    std::shared_ptr<const CompactRows> m_dataRows;
    // Row lists of the data lists before, held by nobody else, for the next to be made
    // in: per list of an entry (channel 1, second, light, external).
    std::array<std::vector<QVector<tableStruct>>, 4> m_spareRows;
    // The alarm section's pictures at the size they show, by their alarm bits: made
    // once, as they are drawn from the program's own pictures alone.
    mutable QHash<int, QPixmap> m_alarmPictures;
    DataLayout m_dataLayout;
    // What the data section's texts need, measured as they were written from row
    // m_dataLayout.from of the table on; none when the table has no data section.
    std::unique_ptr<ColumnNeeds> m_dataNeeds;
    // Empties the table as QTableWidget::clear() does, all but the data section's cells,
    // which the next build shows its values in, the rows' header items, which the
    // program never gives the table, and the columns' header items, which the build
    // gives its titles.
    static void Empty(QTableWidget* table);
    // Drops the data-section cells an earlier build left above row end (all: -1).
    void DropCellsAbove(QTableWidget* table, int end);
    int m_sectionRows = -1;  // the rows the sections of the build under way need; -1: none
    bool m_sectionLook = false;  // a section of the build under way set the table's font

    // What the row lists and the shown widget were last built from; null when unknown
    // or changed since.
    std::unique_ptr<TableInputs> InputsOf(const QList<int>* selected) const;
    // A section changes the lists, and the widget when given one.
    void SectionStarts(const QTableWidget* table);
    std::unique_ptr<TableInputs> m_listsFrom;
    bool m_alarmStatRowsOwn = false;
    const QTableWidget* m_shown = nullptr;
    std::unique_ptr<TableInputs> m_shownFrom;

    // ---- the rows of the sections above the data, each in its section's source ----
    class SectionImages;
    class SpecRows;
    class AlarmRows;
    class StatRows;
    class GraphStatTexts;

    // ---- builds kept for showing again ----
    // What is needed to show a build again: its widget's frame and upper sections,
    // and its data section's texts, colours and times held compactly. The row lists
    // are not kept: shown again, the build leaves them to PrepareLists.
    struct KeptBuild;
    // Keeps what FillTable just wrote into table.
    void KeepBuild(const QTableWidget* table);
    void ShowKeptBuild(QTableWidget* table, const KeptBuild& kept);
    std::vector<std::unique_ptr<KeptBuild>> m_keptBuilds;  // the most recent first
};
