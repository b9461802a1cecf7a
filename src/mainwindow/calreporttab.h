#pragma once
#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

class QCustomPlot;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;
class QWidget;
struct CalReportPlaces;
struct loggerStruct;
struct settingStruct;
namespace Ui {
class MainWindow;
}

// The calibration report tab: its inputs, the recordings folder, the pipelines that
// the redraws run, the chamber positions and the menu actions over every recording.
class CalReportTab
{
    // Its texts are the window's.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    // What the tab asks of the window it stands in: the window's own acts on the
    // selection, the rights asked when an act happens, the status bar.
    class Host
    {
    public:
        virtual ~Host() = default;
        // Set while the window fills its controls: the tab's change handlers store nothing.
        virtual bool Updating() const = 0;
        virtual void UpdateControls(bool atSelection = false) = 0;
        virtual void RefreshCurrentPlot() = 0;
        virtual void TreeSelectionChanged() = 0;
        virtual bool HasCurrentRecording() const = 0;
        virtual bool IsCalReportEnable() const = 0;
        virtual void LoadFile(const QStringList& names) = 0;
        virtual void CloseAllRecordings() = 0;
        virtual void UpdateCalTable() = 0;
        virtual void CalRepAdj() = 0;
        virtual bool CalGet() = 0;
        virtual bool CanConfigure(const QString& act) = 0;
        virtual bool Allowed(quint16 right, const QString& act) = 0;
        virtual void AddStrInAuditTrail(const QString& message) = 0;
        virtual void ShowMessage(const QString& text, int seconds, const QString& detail = QString()) = 0;
    };
    // What the tab reads and changes of the application: its settings, the open
    // recordings, the chamber grid and the report engine's state and steps.
    class Source
    {
    public:
        virtual ~Source() = default;
        virtual settingStruct& Settings() = 0;
        virtual void SaveSettings() = 0;
        virtual QList<loggerStruct>& Recordings() = 0;
        virtual int CurrentRecording() const = 0;
        virtual int ChamberRows() const = 0;
        virtual int ChamberColumns() const = 0;
        // The report engine's.
        virtual CalReportPlaces& Places() = 0;
        virtual void SetSyncOffset(int seconds) = 0;
        virtual void SetRefShift(int shift) = 0;
        virtual QString RefProblem() const = 0;
        virtual QString RefHumProblem() const = 0;
        virtual int AutoState() const = 0;
        virtual bool HighTemperature(const QString& model) const = 0;
        virtual bool LoadRefFile(const QString& path) = 0;
        virtual bool LoadRefFileHum(const QString& path) = 0;
        virtual int CalculateOffset(loggerStruct* recording, QCustomPlot* plot, settingStruct* settings) = 0;
        virtual void AdjustRefFromChamberMapping() = 0;
        virtual void PrepareForHT(loggerStruct* recording, settingStruct* settings) = 0;
        virtual void CalculateAlgorithmB(loggerStruct* recording, QCustomPlot* plot, settingStruct* settings) = 0;
        virtual void CalculateAlgorithmHumB(loggerStruct* recording, QCustomPlot* plot, settingStruct* settings) = 0;
        virtual void UpdatePlot(loggerStruct* recording, QCustomPlot* plot, settingStruct* settings) = 0;
        virtual int CalculateAdjust(settingStruct* settings) = 0;
        virtual void SaveSettingsHT(loggerStruct* recording, settingStruct* settings) = 0;
        virtual void ShiftRef(int direction) = 0;
        virtual void SetDefault() = 0;
        virtual void UpdateTable(loggerStruct* recording, QTableWidget* table, settingStruct* settings) = 0;
        virtual void UpdateTableHum(loggerStruct* recording, QTableWidget* table, settingStruct* settings) = 0;
        virtual bool TableItemChanged(QTableWidgetItem* item) = 0;
        virtual bool TableItemHumChanged(QTableWidgetItem* item) = 0;
    };
    // window: the dialogs' parent; ui: the window's form, whose calibration report
    // controls are the tab's.
    CalReportTab(QWidget* window, Ui::MainWindow* ui, Host* host) : window(window), ui(ui), host(host) {}
    // The report's fields, buttons, chamber positions and "set all" actions, from a
    // table; source: the application's settings, recordings and report the tab reads
    // and changes.
    void Connect(std::unique_ptr<Source> source);
    // Reopens the recordings of the report's folder (less the reference recordings),
    // with the right to open recordings (asked, a refusal on the record): false, with
    // nothing closed or opened, without it.
    bool UpdateCalRepLoggerList();
    bool MayOpenCalRepRecordings();
    // Chamber position of the recording opened at index from the file name's suffix,
    // else the next cell of the chamber grid; the same index again changes nothing.
    void SetNextRowCol(int index, const QString& fileName);
    // The report run on the recording at index: from a selection, or a redraw.
    void RunCalReport(bool fromSelection, int index);
    // Radio buttons and Adjust button from the recording's marks.
    void ShowCalRepModes(const loggerStruct* rec);
    // The Calculate button: the fields read, stored, the graph redrawn.
    void Calculate();
    // Whether the user logged in now may change a recording's report modes (asked on
    // every path: a click, a menu action, the automatic sequence); refused, the buttons
    // show rec's modes again.
    bool MayChangeCalRepMode(const loggerStruct* rec);
    // The four modes of rec as bits; the serial of rec in a list when an act changed
    // them from before; the recordings changed written into the trail under the mode or
    // the act's name.
    static int CalRepModes(const loggerStruct& rec);
    static QStringList CalRepModeChange(const loggerStruct& rec, int before);
    void NoteCalRepMode(const QString& mode, const QStringList& changed);
    // Adjust button by the mode, then the selection redrawn.
    void CalRepModeChanged(bool adjustAllowed);

private:
    void EnableClicked(bool checked);
    // Pipeline pieces: both reference files (their problems kept for one status
    // message per run), the detection-to-graph steps, and the kept problems shown.
    void CalReportLoadRefs();
    void CalReportDetect(loggerStruct* rec, bool synchronise, bool chamberStep);
    void CalReportShowProblems();
    void CalReportHighTemperatureRule(const loggerStruct& rec);
    QSet<QString> m_calRepRefProblems;
    // A value field read with a decimal point or comma (counts: 1 or more); a text
    // that does not read keeps the setting, shows it again and says so.
    bool ReadCalRepNumber(QLineEdit* field, double* value, int decimals);
    bool ReadCalRepCount(QLineEdit* field, int* value);
    void CalRepNumberEdited(QLineEdit* field, double* value, int decimals);
    void CalRepCountEdited(QLineEdit* field, int* value);
    void SetCalRepText(QString* setting, const QString& text, bool reopen);
    void ChooseCalRepFolder(QString* setting, const QString& caption);
    void ChooseRefFile(QString* setting, const QString& filter);
    void AutoSyncClicked(bool checked);
    void SetDefault();
    void RefillCalRepTables();
    void TableItemChanged(QTableWidgetItem* item, bool humidity);
    // Marks of every recording: -1 leaves a mark as it is; the recordings changed are
    // written into the trail under act.
    void SetAllCalRepFlags(const QString& act, int adjust, int firstCal, int asFound, int asLeft);
    void CalRepAdjustAll(const QString& act, bool adjust);
    void CalRepModeAll(const QString& act, int firstCal, int asFound, int asLeft);
    // "<" and ">": the reference moved by one step, the folder reopened, the set points found again.
    void CalRepShiftRef(int direction);
    int m_calRepLastIndex = 0;
    QWidget* window;
    Ui::MainWindow* ui;
    Host* host;
    std::unique_ptr<Source> source;
};
