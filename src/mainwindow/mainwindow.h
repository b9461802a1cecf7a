#pragma once
#include "auditfollower.h"
#include "calreporttab.h"
#include "deferredwork.h"
#include "namedrecordingfile.h"
#include "passwordhold.h"
#include "recoverycopy.h"
#include "recordingref.h"
#include "screenfit.h"
#include "windowfit.h"
#include "writtenfile.h"

#include <QDate>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QModelIndex>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <vector>

class QTimer;
class QProgressBar;
class QLabel;
class StatusBarMessage;
class QPushButton;
class QDateTimeEdit;
class QTableWidgetItem;
class QTreeWidgetItem;
class QScrollArea;
class Cv7LcdMu;
class CPassAsk;
class CUserAdmin;
struct loggerStruct;

namespace Ui {
class MainWindow;
}
class CMainApp;
class CPlot;
class QCheckBox;
class QLineEdit;
class QDragEnterEvent;
class QDropEvent;
class QKeyEvent;
class QMenu;
class QMouseEvent;
class QCustomPlot;
struct userAdminStruct;
struct SaveNameParts;

class MainWindow : public QMainWindow, public ScreenFit::Fitted, private CalReportTab::Host, private PasswordHold::Host
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Keeps the file named on the command line and opens it.
    void SetArg(const QString& path);
    // Applies the whole file, read as UTF-8 text, as the window's style sheet; false
    // (style unchanged) when it cannot be opened.
    bool LoadStyleFromFile(const QString& path);
    // Waits ms milliseconds while the application's events go on, 100 ms at most per slice.
    void delay(int ms);

    // ---- opening and creating recordings ----
    // Opens recording files (".vtd") and memory dumps (".hex") in list order; the
    // last one opened is current. What cannot be opened is named in the status bar.
    void LoadFile(const QStringList& names) override;
    // Device-type byte of a recording file (byte 1), 0 when it cannot be read.
    int GetDeviceTypeFromLoggerFile(const QString& path);
    // Applies a recording file's configuration to the current recording; false (with
    // a warning for another device type) when nothing was changed.
    bool LoadTemplateFile(const QString& name);

private:
    // ---- hooks of the logger drivers' configuration display ----
    // Raised while a driver sets the reassessment editors, whose handlers then do nothing.
    bool flagUpdateGuard = false;
public:
    // Appends a line to the calibration information list; an empty line clears it.
    void SetTextCalInfo(const QString& line);
    // Refreshes the calibration points tab from the settings' point sets, running
    // the fits and drawing the fit graph.
    void UpdateCalTable() override;
    // Rounds to d decimals, halves upward (-2.5 gives -2).
    static double RoundDouble(double x, int d);
    // Writes the settings' calibration into the current recording's image, for the
    // logger's next configuration; false when nothing was written, with the reason in
    // *failure or else in the status bar. CalClr erases it and empties the main point set.
    bool CalSet(QString* failure = nullptr);
    void CalClr();
    // Programs the current logger from the configuration tab: template, field
    // positions, clock, PDF and header on its volume. removeTemplate false keeps
    // "temp.pdf" in the home folder (production compares it); a box's is always removed.
    // False, with a warning, when it was refused or a step failed.
    bool ConfigureLogger(bool removeTemplate);
private:
    // Set while UpdateCalTable fills the tab: its change handlers then do nothing.
    bool calTableUpdating = false;
public:

    // ---- saving and exporting ----
    // Full PDF report of the current recording (or, with several multi-sensor LCD
    // recordings selected, the multi-logger report): path empty for a built name in the
    // home folder, a folder, or for a multi-sensor LCD recording a ".pdf" file name.
    bool SavePdf(const QString& path);
    // Save As to a chosen name, by its extension (".vtd", ".txt", ".csv", ".pdf", any case).
    bool SaveAs(const QString& name);

private:
    // ---- requests of the logger poll and what it calls ----
    // One-shot requests, consumed by the 10 ms dispatcher in this order; setting one
    // wakes it. The password request is set while a recording waits for its password.
    RequestFlag m_askPasswordRequest;
    PasswordHold passwordHold{this, this, &m_askPasswordRequest};
public:
    // The recording at index is about to go without a prompt (its logger unplugged, the
    // session or the program ended): the annotation being typed on it is taken as it
    // stands, and annotations no file holds are saved with it (into its own file, else
    // under the automatic save's name), where the session's user may save, and the status
    // bar and the audit trail say where; else they are dropped, said too. What was said;
    // empty when there was nothing to keep.
    QString KeepAnnotationsOf(int index);
    // The one end of a session, whatever ends it (Logout, the time-out, Quit, the close
    // box, a signal): the edit in progress is taken as it stands (the annotation being
    // typed, the comment typed and not confirmed with Done), and what the person added and
    // no file holds is kept as above, with the session user's rights. What it said, for
    // the person to read where they will see it. Once per session; nothing without one.
    QStringList EndKeepingAdditions();
    // After main()'s event loop, whatever ended it: the one end, said in a box when a
    // person ended the program (Quit, the close box), on stderr when a signal did; then
    // the logout entry and the audit spool (EndProgram). False where EndProgram is.
    bool EndOfProgram();
    // A downloaded recording joins the open ones: current, the automatic tab, the live
    // line, the next tick's refresh, adjust and automatic saving.
    void OpenDownloaded(const loggerStruct& rec);
private:
    RequestFlag m_refreshRequest;
    RequestFlag m_adjustRequest;
    RequestFlag m_autoSaveRequest;
public:
    // Reads the live line of the current recording's logger through its driver.
    void ReadCmd();
    void AddStrInAuditTrail(const QString& message) override;
    // The window's controls for the current recording: the tree, the status box, the
    // actions and rights, and the driver's fill of the Configure tab (with the graph
    // tab's reassessment window and comment, the calibration and production tabs'
    // fields of the logger). atSelection: a selection made it current, and the driver's
    // fill waits until one of its tabs is shown or read (ShowCurrentIn) when none of
    // them is in front.
    void UpdateControls(bool atSelection = false) override;
    void RefreshCurrentPlot() override;
    // Full redraw of the graph for the recordings of list (its first is looked at).
    void RefreshPlot(QList<int>* list, bool replot);
    // The main graph as a 1,024 x 768 JPEG; false when nothing was written.
    bool SavePlotJpg(const QString& path);
    void RefreshTable(int index, bool force);
    // Rebuilds the data tab's table for the selected recordings, whatever tab is shown.
    void ForceRefreshTable();
    // The entry of a recording file saved at path: what it replaced there (before, where
    // replaced) and the comment and annotations it holds that the file there did not.
    static QString SavedEntry(const QString& path, const NamedRecordingFile::Additions& before,
                              const NamedRecordingFile::Additions& after, bool replaced);
    // seconds 0: the message stays until the next one. detail: the bar's tooltip while
    // the message shows (the full paths of the files the message names).
    void ShowMessage(const QString& text, int seconds, const QString& detail = QString()) override;
    // The files a save of several could not write, all in one box after what (each with
    // its line saying why), and named in the status bar, which no longer says an earlier
    // "Saved:".
    void WarnFilesNotSaved(const QString& what, const QStringList& paths, const QStringList& why);
    bool IsCalReportEnable() const override;
    bool GetStatementOfAccuracyCheckBox() const;
    // ---- users ----
    // Hides the window and asks for a login until one is accepted; a cancelled login
    // ends the program (false).
    bool UserAdminLogin();
    // The logout asked for by the action or the time-out, then the next login; served
    // only at the top of the event loop, after the session's dialogs have closed and
    // its running action has returned.
    void ServeLogoutRequest();
    // Closes every open menu and dialog as cancelled; false when none was open.
    bool CloseSessionWindows();
    void CloseAsCancelled(QWidget* window);
    // Backup and restore of the user folder: an administrator only, asked when the
    // action starts and again after its folder dialog.
    bool MayHandleUserFolder();
private:
    // The last logout switched production (or a template selection) off: said after the next login.
    bool m_productionEndedByLogout = false;
    // The user asked for the logout (its entry is "Logout", written once the session's own are).
    bool m_logoutAsked = false;
public:
    // Enables the controls by the logged-in user's rights; part of UpdateControls.
    void ApplyUserRights();
    void UpdateUAList();
    void UpdateUAControls();
    // Stores the tab's controls into the selected user and writes the users file.
    bool PopulateSelectedUA();
    // True when the active user at row may take these flags (and this expiry); a change
    // that would leave no administrator who can log in, or one who can for a shorter time
    // than before while another account still could, is refused with a message and the
    // controls show the record.
    bool AdministratorKept(int row, qint16 flags, const QDateTime& expiry = QDateTime());
    // Whether a name the record would be given with these names reads as one of
    // another user's: said, naming that user.
    bool NameReadsAsAnother(const userAdminStruct& r, const QString& userName, const QString& firstName,
                            const QString& lastName);
    void SayNameReadsAs(const QString& name, const QString& holder);
    void UpdateUserAdminAudit(const QDate& date);

private:
    Ui::MainWindow* ui;
    CMainApp* mainApp = nullptr;
    // Graph object of the main graph, replaced at every full redraw, and the view
    // range a new one starts from.
    CPlot* m_plot = nullptr;
    QRect m_plotView;
    QString argPath;

    // ---- timers, deferred work and window refresh ----
    RequestFlag m_maxDurationRequest;
    // The mouse moved over the main graph: the cursor is reset once the pointer left the graph tab.
    RequestFlag m_cursorResetRequest;
    bool m_annotationEditing = false;
    RequestFlag m_annotationReleaseRequest;
    RequestFlag m_annotationCommitRequest;
public:
    // The graph's annotations, as committed, into the current recording, and into its
    // file when no edit runs and they changed; whether they changed.
    bool CommitAnnotations(bool write = true);
private:
    // Seconds until the calibration dates are fetched; 0 is idle.
    int m_calDatesCountdown = 0;
    // The dates were asked for this way: their reply configures the logger.
    bool m_calDatesConfigureRequest = false;
    // Calibration get-and-set sequence: 0 idle, 10 start, 20 waiting for the file.
    RequestState m_calState;
    // Graph object of the production graph; null until used.
    CPlot* m_plotProd = nullptr;
    // Permanent progress bar of the status bar and its completion countdown in seconds.
    QProgressBar* m_progressBar = nullptr;
    // Keeps the status bar's message whole beside the progress bar.
    StatusBarMessage* m_statusMessage = nullptr;
    QLabel* m_auditHeldLabel = nullptr;
    int m_progressCountdown = 0;
public:
    // Shows percent in the progress bar (red below 100, green at 100, plain otherwise)
    // and, when seconds is not 0, arms the completion countdown for the current recording.
    void ShowStatusBar(int percent, int seconds);
    // The progress bar's text, the status bar's message and the bar sharing the room
    // again: a longer text while a message shows is never cut at both ends.
    void SetProgressText(const QString& text);
    // One second of the countdown, or its end at once when force is set.
    void ManageStatusProgressBar(bool force);
    // Empties the progress bar (no style, 0, no text) and disarms its countdown.
    void ClearStatusProgress();
private:
    // Set while code fills controls: the form's change slots then write nothing back.
    bool m_updating = false;
    // Set while a selection change redraws: the tree is not rebuilt under it.
    bool m_treeUpdating = false;
    // The dispatcher: a single-shot timer that runs Timer() 10 ms after something
    // asked, and again while a request waits (a logout under a dialog); idle otherwise.
    QTimer* m_timer = nullptr;
    QTimer* m_timer1s = nullptr;
public:
    // Whether a request is set that the next run would serve or must look at again.
    bool DispatchPending() const;
    // Applies the dock layout setting: dock and status box shown or hidden.
    void UpdateDeviceList();
    void UpdateTree(int currentIndex);
    // The selection and the current recording as the application holds them, shown
    // everywhere at once: the tree's marks, the graph, its statistics, the Data tab and
    // the configuration tab (after a recording left the list).
    void ShowSelection();
    void MarkSelectionInTree();
    void TreeSelectionChanged() override;
    // ---- the current recording and the views that show it ----
    // The one step that makes a selection current for every reader: mainApp's
    // selectedLoggers, currentLogger (-1: none; else one of selected), currentChannel
    // and selectedTripIndex as given; the status box, the actions and rights and the
    // Data tab follow at once, and of the graph and the Configure tab whichever is in
    // front. The other is filled from the current recording when it is next shown or
    // read (ShowCurrentIn), so that no view shows or writes one recording's values into
    // another. The tree's marks are the caller's (the tree's own selection change comes
    // here; MarkSelectionInTree marks one made elsewhere).
    void MakeCurrent(const QList<int>& selected, int current, int channel = -1);
    // The views a selection may leave behind another tab.
    enum class View { Configure, Graph };
    // The one step before a view is shown or read for the current recording (its tab
    // brought to front, the Configure tab's write-back, Configure, a save, a report's
    // graph range, the graph's picture): the view filled from the current recording
    // where it holds another; nothing where it holds it already.
    void ShowCurrentIn(View view);
    // Whether the view holds the current recording (with none current: whatever it holds).
    bool ShowsCurrent(View view) const;
    // Whether a selection fills the view now: one of the tabs it fills is in front, or
    // something beside its tab reads it at each change (an annotation being edited, the
    // calibration report, the production stress graph).
    bool FilledAtSelection(View view) const;
    // The graph tab shows fields of the driver's fill: its reassessment window or its
    // comment field.
    bool GraphTabShowsFill() const;
    // The driver's fill of the Configure tab (and of the fields it sets on the graph,
    // calibration and production tabs) for rec (null: the tab emptied); part of
    // UpdateControls.
    void FillConfigureTab(loggerStruct* rec);
private:
    // The recording the driver's fill of the Configure tab was made for last (null: none).
    RecordingRef m_configureShows;
    // A selection left the graph behind another tab: it holds an earlier selection.
    bool m_graphBehind = false;
public:
    // In trip mode the rows below the recording at index are its trips.
    bool TripRows(int index) const;
    // The trip whose row is selected below the recording at index, else -1.
    int SelectedTripRow(int index) const;
    void CleanAllControls();
    void UpdateStatus();
private:
    // Status box: the recording (data file path) whose live values are shown; another
    // current recording starts from empty values.
    QString m_liveValuesPath;
    // The status box's alarm columns by alarm bits and green-off flag, drawn and scaled
    // once: drawn anew they were read from the resources at every selection.
    QHash<int, QPixmap> m_statusAlarmColumns;
    // The start/stop button's pictures by resource name, read once.
    QHash<QString, QIcon> m_statusButtonIcons;
    // The last refusal of the live line said in the status bar: said once, not at every read.
    QString m_commandFileRefusal;
public:
    void EnableAlarmLevels();
    // The alarm levels' check boxes and the widgets that follow each, looked up by name
    // once: a lookup searches the whole window, and the levels are set at every selection.
    struct AlarmLevelWidgets {
        QPointer<QCheckBox> box;
        QList<QPointer<QWidget>> following;
    };
private:
    QList<AlarmLevelWidgets> m_alarmLevels;
    bool m_alarmLevelsFound = false;
    // The template tab's buttons, looked up once: the rights set them at every selection.
    QList<QPointer<QPushButton>> m_templateButtons;
    bool m_templateButtonsFound = false;
public:
    // Parts of UpdateControls: the start and stop options with their picture, the
    // calibration report tab from the settings, and the profile combo.
    void UpdateStartStopOptions();
    void UpdateCalReportControls();
    void UpdateProfiles();
    // Makes the recording of that index the tree's current item (its selection change follows).
    void SetCurrentLogger(int index);
    // The configuration tab into the current recording, through its driver.
    void UpdateLogger();
    // The tree's context menu: its actions, the batch exports only with two or more selected.
    QList<QAction*> TreeMenuActions() const;
    // Selects template button n (0 to 29) or none (-1) and refreshes the template tab.
    void UpdateTemplateButton(int n);
private:
    // Set while UpdateTemplateButton runs: the button slots do nothing.
    bool m_templateUpdating = false;
public:
    // Rounds the twenty-four alarm delays to the interval; a level without any delay
    // gets a total of one interval. The form is then taken into the image.
    void AdjustControls();
    // Calibration: asks the vendor server for the current logger's calibration file,
    // or for its certificate dates; refreshes the merge tab's lists.
    // CalGet: true when a request was sent (an answer will come).
    bool CalGet() override;
    void GetCalibrationDates();
    void UpdateMerge();

    // ---- production tab ----
    // Shows the production settings with the tab's enabling rules (part of UpdateControls).
    void UpdateProductionControls();
    // Next calibration position: the next row, at the end of a column the next column.
    void IncreaseProdCalPos();
    void GetProdCalPos(int* row, int* column, int* level);
    void UpdateSerialNumberControl(const QString& serial);
    // The logger's firmware version equals the expected one, as texts.
    bool CompareVersions();
    // Production run: shows its information text (plain text) on the production tab
    // or the template tab, whichever is shown, coloured by what it says.
    void SetProdInfo(const QString& text);

    // ---- configuration tab: alarms, identity, trips, options, recording times ----
    // The whole form into the current recording's image, through its driver.
    void PopulateLogger();
    // Puts a logger password into the tab (production); it is cut to what the image holds.
    void SetPassword(const QString& password);
private:
    // Set when the interval editor accepted a value; its end of editing adjusts the delays.
    bool m_intervalEdited = false;
public:

public slots:
    // The graph's view into the manual logger-PDF range of a multi-sensor LCD recording.
    void SetGraphTempRange2PDF();
    void SetGraphHumRange2PDF();
    // 10 ms after a request: the one-shot requests, in their fixed order.
    void Timer();
    // 1 s: the early window resizes.
    void Timer1s();

private slots:
    void on_m_treeWidgetLogger_itemSelectionChanged();
    void on_m_treeWidgetLogger_pressed(const QModelIndex& index);
    // Channel check boxes: which channels the graph shows; a high-temperature logger's two as a pair.
    void on_m_treeWidgetLogger_itemClicked(QTreeWidgetItem* item, int column);
    void on_m_tabWidget_currentChanged(int index);
    // Preferences: the dialog edits the settings in place; they are stored on return.
    void on_m_actionPreferences_triggered();
    void on_m_actionAbout_triggered();
    void on_m_actionQuit_triggered();
    // Shows the longest recording the logger's memory holds.
    void on_m_pushButtonConfMax_clicked();
    // Configuration tab (the alarm family and the delay editors are connected from a table).
    void on_m_pushButtonConfMaxUnder_clicked();
    void on_m_checkBoxConfStartTime_clicked();
    void on_m_checkBoxConfStartDelay_clicked();
    void on_m_checkBoxConfStartTemp_clicked();
    void on_m_checkBoxConfStopTime_clicked();
    void on_m_checkBoxConfStopDelay_clicked();
    void on_m_dateTimeEditConfStartTime_dateTimeChanged(const QDateTime& t);
    void on_m_dateTimeEditConfStopTime_dateTimeChanged(const QDateTime& t);
    void on_m_dateTimeEditConfInterval_dateTimeChanged(const QDateTime& d);
    void on_m_dateTimeEditConfInterval_editingFinished();
    void on_m_dateTimeEditConfStopDelay_editingFinished();
    void on_m_lineEditConfDeviceName_editingFinished();
    void on_m_lineEditConfDeviceSerial_editingFinished();
    void on_m_lineEditConfDeviceDescription_editingFinished();
    void on_m_lineEditConfDeviceDescription_textChanged(const QString& text);
    void on_m_lineEditConfCurrentTrip_textChanged(const QString& text);
    void on_m_lineEditConfMaxTrip_textChanged(const QString& text);
    void on_m_tableWidgetTable_itemDoubleClicked(QTableWidgetItem* item);
    void on_m_checkBoxConfManualRestartEnable_clicked();
    void on_m_checkBoxConfStopButtonEnable_clicked();
    void on_m_checkBoxConfLcdAlwaysOn_clicked();
    void on_m_checkBoxConfManualResetAlarms_clicked();
    void on_m_checkBoxConfTPXEnable_clicked();
    // The sensor button shows the sensors in its tooltip; a click does nothing.
    void on_m_pushButtonSensor_clicked();
    void on_m_lineEditConfPassword_textChanged(const QString& text);
    void on_m_checkBoxConfStatementOfAccuracy_clicked(bool checked);
    void on_m_comboBoxConfProfile_currentIndexChanged(int index);
    // Steps the dock layout: dock shown, dock and status box shown, dock hidden.
    void on_m_actionDeviceList_toggled(bool checked);

    // Production: the stress test runs the production (the other option boxes set their
    // bits through ConnectProductionOptions).
    void on_m_checkBoxProdStressTestEnable_clicked(bool checked);
    // Production settings.
    void on_m_lineEditProdPath_editingFinished();
    void on_m_pushButtonProdPath_clicked();
    void on_m_comboBoxProdDeviceType_currentIndexChanged(int index);
    void on_m_lineEditProdSerial_editingFinished();
    void on_m_pushButtonProdGenerateSerial_clicked();
    void on_m_lineEditProdBarcodeSerial_editingFinished();
    void on_m_lineEditProdBarcodeSerial_textChanged(const QString& text);
    void on_m_pushButtonProdGetVersion_clicked();
    void on_m_pushButtonProdGetBatt_clicked();
    void on_m_pushButtonProdGetNbRec_clicked();
    void on_m_pushButtonProdGetDescriptionName_clicked();
    void on_m_pushButtonProdTemplatePath_clicked();
    void on_m_pushButtonFirmwareFilePath_clicked();
    // Opens the firmware dialog for the current recording.
    void on_m_actionFirmware_triggered();

    // Users: logout, backup and restore, and the user administration tab.
    void on_m_actionUserAdminLogout_triggered();
    void on_m_actionUserAdminBackup_triggered();
    void on_m_actionUserAdminRestore_triggered();
    void on_m_actionCloseAllFiles_triggered();
    void on_m_actionCloseCurrentFile_triggered();
    void on_m_listWidgetUserAdminList_itemSelectionChanged();
    void on_m_listWidgetUserAdminList_doubleClicked(const QModelIndex& index);
    void on_m_lineEditUserAdminUserName_editingFinished();
    void on_m_lineEditUserAdminFirstName_editingFinished();
    void on_m_lineEditUserAdminLastName_editingFinished();
    void on_m_lineEditUserAdminPassword_textChanged(const QString& text);
    void on_m_lineEditUserAdminPassword_editingFinished();
    void on_m_lineEditUserAdminPassword2_editingFinished();
    void on_m_spinBoxUserAdminPassDuration_valueChanged(int days);
    void on_m_comboBoxUserAdminEmployeeNb_currentIndexChanged(int index);
    void on_m_dateTimeEditUserAdminPassExp_dateTimeChanged(const QDateTime& dateTime);
    void on_m_checkBoxUserAdminAccessAdmin_clicked(bool checked);
    void on_m_checkBoxUserAdminAccessViewer_clicked(bool checked);
    void on_m_checkBoxUserAdminAccessDownload_clicked(bool checked);
    void on_m_checkBoxUserAdminAccessConfigure_clicked(bool checked);
    void on_m_radioButtonUserAdminActiveYes_clicked();
    void on_m_radioButtonUserAdminActiveNo_clicked();
    void on_m_radioButtonUserAdminUnlockUser_clicked();
    void on_m_radioButtonUserAdminUnlockAdmin_clicked();
    void on_m_pushButtonUserAdminNew_clicked();
    void on_m_pushButtonUserAdminRemove_clicked();
    void on_m_lineEditUserAdminTimeOut_editingFinished();
    void on_m_plainTextEditUserAdminMessage_textChanged();
    void on_m_pushButtonUserAdminAddAuditMessage_clicked();
    void on_m_dateEditUserAdminDate_dateTimeChanged(const QDateTime& dateTime);
    void AuditTrailFailed(const QString& path);
    void ShowAuditHeld(int count);
    // The configuration tab's logger password: changed only through the password dialog.
    void on_m_pushButtonConfPassword_clicked();
    // The template tab's administrator box: a password is set once, then asked for.
    void on_m_checkBoxTemplateButtonAdmin_clicked(bool checked);
    // Template tab: edit, enable and disable act on the selected button.
    void on_m_pushButtonTemplateButtonEdit_clicked();
    void on_m_pushButtonTemplateButtonEnable_clicked();
    void on_m_pushButtonTemplateButtonDisable_clicked();
    void on_m_actionCheckForUpdates_triggered();
    // Recover mode of the current recording.
    void on_m_actionRecoverMode_triggered();
    void on_m_pushButtonRecoverMode_clicked();
    void on_m_tableWidgetRecoverMode_cellChanged(int row, int column);
    void on_m_pushButtonRecoverModeReassess_clicked();
    // Reassessment of a time window.
    void on_m_actionReassessment_triggered();
    void on_m_checkBoxReassessmentStart_clicked();
    void on_m_checkBoxReassessmentStop_clicked();
    void on_m_dateTimeEditReassessmentStart_dateTimeChanged(const QDateTime& time);
    void on_m_dateTimeEditReassessmentStop_dateTimeChanged(const QDateTime& time);
    void on_m_pushButtonReassessmentOK_clicked();
    // Debug tab (removed at start) and the dock's Refresh button.
    void on_m_pushButtonDebugShow_clicked();
    void on_m_pushButtonDebugSyncTime_clicked();
    void on_m_pushButtonDebugSyncRTC_clicked();
    void on_m_pushButtonDebugReadCmd_clicked();
    void on_m_pushButtonDebugReset_clicked();
    void on_m_pushButtonDebugStop_clicked();
    void on_m_pushButtonDebugRefreshVTD_clicked();
    void on_m_pushButtonDebugCreatePDF_clicked();
    void on_m_pushButtonDebugSavePDF_clicked();
    void on_m_pushButtonDebugCheckUpgrade_clicked();
    void on_m_pushButtonDebugGetFromConfig_clicked();
    void on_m_pushButtonDebugCheckCSV_clicked();
    void on_m_pushButtonRefreshVTD_clicked();
    void on_m_actionDebug_triggered();
    void on_m_pushButtonDebugCreateStatement_clicked();
    void on_m_pushButtonDebugCreateStatementBatch_clicked();
    void on_m_pushButtonDebugCreateStatementFromVtd_clicked();
    void on_m_pushButtonDebugCreateStatementForLot_clicked();
    // Calibration points tab.
    void on_m_spinBoxCalNbPoints_valueChanged(int value);
    void on_m_tableWidgetCal_itemChanged(QTableWidgetItem* item);
    void on_m_lineEditCalId_editingFinished();
    void on_m_radioButtonCalTemp_clicked();
    void on_m_radioButtonCalHum_clicked();
    void on_m_pushButtonCalculate_clicked();
    void on_m_pushButtonCalSet_clicked();
    void on_m_pushButtonCalClear_clicked();
    // Offset tab.
    void on_m_checkBoxCalOffsetTempEnable_stateChanged(int state);
    void on_m_checkBoxCalOffsetHumEnable_stateChanged(int state);
    void on_m_pushButtonCalOffsetConf_clicked();
    void on_m_pushButtonCalRtdRefCalc_clicked();
    void on_m_pushButtonCalRtdCurCalc_clicked();
    void on_m_pushButtonCalRtdRefClear_clicked();
    void on_m_pushButtonCalRtdCurClear_clicked();
    void on_m_pushButtonSetAdminMode_clicked();
    void on_m_pushButtonResetAdminMode_clicked();
    void on_m_pushButtonRefresh_clicked();
    // Calibration certificate service, calibration file commands, merge tab.
    void on_m_pushButtonCalMatch_clicked();
    void on_m_pushButtonCalGetSetConf_clicked();
    void on_m_pushButtonCalDateUpdate_clicked();
    void on_m_actionGetCalibrationDates_triggered();
    void on_m_actionCalibrationReport_triggered();
    void on_m_pushButtonCalOpen_clicked();
    void on_m_pushButtonCalSave_clicked();
    void on_m_pushButtonCalClose_clicked();
    void on_m_actionGetCalibrationFromCloud_triggered();
    void on_m_actionOpenCalibrationFile_triggered();
    void on_m_pushButtonCalGetLookupTable_clicked();
    void on_m_pushButtonCalMerge_clicked();
    void on_m_pushButtonCalMergePathTemp_clicked();
    void on_m_pushButtonCalMergePathHum_clicked();
    void on_m_pushButtonCalMergePathFinal_clicked();
    void on_m_lineEditCalMergePathTemp_editingFinished();
    void on_m_lineEditCalMergePathHum_editingFinished();
    void on_m_lineEditCalMergePathFinal_editingFinished();
    void on_m_tabWidgetCalibration_currentChanged(int index);

public:
    // ---- calibration certificate service and merge ----
    // One "CalDate=" or "CalDue=" field of a certificate query reply into the
    // configuration tab's dates; a due date configures the logger when a date update asked.
    void SetCalibrationDates(const QString& field);
    // A calibration file from the server into the settings, the points tab and the
    // configuration tab's dates; false when it was refused or could not be read.
    bool SetCalibrationIniFile(const QString& text);
    // Address of the current logger's latest certificate; empty without a recording.
    QString LatestCalCertAddress();
private:
    QString lastCalCertAddress;
    QStringList calMergeListTemp;
    QStringList calMergeListHum;
    QStringList calMergeListFinal;
    QString calMergeRefTemp;
    QString calMergeRefHum;
    QList<bool> calMergeResult;
public:
    // The configure right asked for one act of the calibration (the automatic sequence's
    // steps too), named so in the trail when refused.
    bool CanConfigure(const QString& act) override;

private:
    // Loads a chosen calibration file as the tab's calibration; false, with a message,
    // when it cannot be read (nothing is then set).
    bool OpenCalibrationFile(const QString& path);
    // A merge folder chosen in a dialog or typed: stored, saved, shown.
    void SetMergeFolder(QString* setting, const QString& folder);
    void ChooseMergeFolder(QString* setting, const QString& caption, const QString& start);

private:
    // ---- graph interaction ----
    // Last mouse position over the main graph; the cursor is redrawn there.
    QPoint m_mousePos;
    // The legend follows the mouse from a press on it until the release; the offset is
    // the press point minus the legend's top-left, in axis-rectangle fractions.
    bool m_legendDragging = false;
    QPointF m_legendDragOffset;
    // The add/edit-text controls of the graph tab are shown.
    bool m_addTextMode = false;
public:
    // Clears the main graph and deletes its graph object (nothing calls it).
    void ClearPlot();
    // The main graph's context menu for the current recording; null without one.
    QMenu* GraphContextMenu();

    // Graph handlers, connected in the constructor (plain functions: not wired by name).
    void on_mousePressSignal(QMouseEvent* event);
    void on_mouseRelease(QMouseEvent* event);
    void on_mouseMove(QMouseEvent* event);
    void on_mouseWheel();
    void on_beforeReplot();
    void on_contextMenuRequest(QPoint pos);
    void on_mouseMoveCalReport(QMouseEvent* event);
    void on_mouseWheelCalReport();
    void on_contextMenuRequestCalReport(QPoint pos);
    void on_fitToScreen();
    void on_resetZoom();
    void on_showTitle();
    void on_showStatistics();
    void on_showLegends();
    void on_showStatisticsTable();
    void ScreenShot();
    void AddEditText2Graph();

public slots:
    // Writes the add-text field as the comment of each selected recording's file.
    void on_m_pushButtonAddEditText2Graph_clicked();

protected:
    // Dropped files are opened; on a reference field of the calibration report they fill it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Keys edit the annotation being edited, and nothing else.
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    // Opening and creating recordings.
    void on_m_actionOpen_triggered();
    void on_m_actionLoadTemplate_triggered();
    void on_m_actionNew_v7Lcd_triggered();
    void on_m_actionNew_v7LcdMu_triggered();
    void on_m_actionNew_v7LcdMuH_triggered();
    void on_m_actionNew_v7LcdMuE_triggered();
    void on_m_actionNew_v7LcdMuEL_triggered();
    void on_m_actionNew_v7LcdMuC_triggered();
    void on_m_actionNew_v7_triggered();
    void on_m_actionNew_v7Mu_triggered();
    void on_m_actionNew_v7MuH_triggered();
    void on_m_actionNew_v7MuV5_triggered();
    void on_m_actionNew_v7MuHV5_triggered();
    void on_m_actionNew_kPod_triggered();
    void on_m_actionNew_q8_triggered();

private:
    // Opening: a dump into a recording file beside it, one recording file by its type,
    // the second series, the tab shown after opening, a new recording of a model.
    QString ConvertDump(const QString& name, bool* abort);
    bool OpenRecordingFile(const QString& name, bool whole);
    bool OpenSecondSeriesFile(const QString& name);
    void ApplyAutomaticTab();
    void NewRecording(const QString& model);
    // Graph: signal wiring, the production graph's wipe, a new main graph object from
    // the kept view, channels unchecked in the tree hidden, a redraw that keeps the
    // cursor, a show switch.
    void ConnectGraphSignals();
    void WipeProdPlot();
    CPlot* NewMainPlot();
    // draw makes the graph anew: the annotation that had the keys keeps them, with its
    // text as typed, where the graph shows the same recording alone again.
    void RedrawKeepingKeys(const std::function<void()>& draw);
    // The recording the graph shows alone with its annotations; null for none.
    RecordingRef m_plotShows;
    void HideUnshownChannels(QCustomPlot* plot);
    void RedrawKeepingCursor(bool refillTable);
    void ToggleGraphSetting(bool* setting, bool statisticsTable);
    bool HasCurrentRecording() const override;
    // The one rule of a display choice (a graph switch, fit to screen, the recordings
    // panel, the legend's place), asked before the choice is made: it is shown for anyone;
    // true when it may be stored, with the right to change the preferences. Without that
    // right it lasts the session and no save writes it. Asking is no refusal.
    bool DisplayChoiceKept();

    // ---- configuration tab ----
    // Connects the alarm family (channel x level: slider, spin box, check box) and the
    // twenty-four delay editors from their table.
    void ConnectConfigurationTab();
    void AlarmSliderMoved(int channel, int level, int value);
    void AlarmSpinFinished(int channel, int level);
    void AlarmCheckClicked(int channel, int level);
    void StartOptionClicked(QCheckBox* box, quint32 statusBit);
    void StopOptionClicked(QCheckBox* box, QCheckBox* other);
    void SetGraphRange2PDF(int channel);
    // The slots that write into an image do nothing while the form is being filled.
    // So do they while it holds another recording than the current one (left behind
    // another tab at a selection): nothing of it goes into the current recording.
    bool ConfTabIdle() const { return m_updating || !mainApp || !ShowsCurrent(View::Configure); }

private slots:
    // ---- saving and exporting ----
    void on_m_actionSave_triggered();
    void on_m_actionSave_As_triggered();
    void on_m_actionSaveTextFile_triggered();
    void on_m_actionSaveExcelFile_triggered();
    void on_m_actionSavePdfFile_triggered();
    void on_m_actionExportBatchExcel_triggered();
    void on_m_actionExportBatchText_triggered();
    void on_m_actionExportBatchPdf_triggered();

    // ---- configuring, starting and stopping loggers ----
    void on_m_actionProgramLogger_triggered();
    void on_m_pushButtonConfigureLogger_clicked();
    void on_m_pushButtonStartStopLogger_clicked();
    // The LCD / PDF dialog for the current recording; Ok writes its values into the image.
    void on_m_pushButtonConfLcdMenu_clicked();

private:
    // ---- saving and exporting ----
    loggerStruct* SavableRecording();
    void TakeFormIntoImage(loggerStruct* rec);
    // The entry of a Configure of rec writing image: the logger and each field changed.
    static QString ConfigureEntry(const loggerStruct& rec, const QByteArray& image);
    // The file the user picked (Save As).
    bool SavePickedRecording(loggerStruct* rec, const QString& path);
    // A recording file named here (Save, the reassessment's update): put at path, or
    // beside a file there that holds what the recording lacks (NamedRecordingFile);
    // *plan says which. False when nothing was written.
    bool SaveNamedRecording(loggerStruct* rec, const QString& path, NamedRecordingFile::Plan* plan);
    // The Save action: the path written, empty when nothing was saved.
    QString SaveCurrentRecording();
    // TXT or CSV (by the name) of the selection: single exports with the configuration
    // rows, batch exports with the alarm and statistics rows.
    bool SaveTextExport(const QString& path, QList<int>* selection, bool batch,
                        WrittenFile::Kind kind = WrittenFile::Named);
    // Says which selected recordings an export left out (another model's).
    // The message saying what a save left out of the selection; nothing when empty.
    void TellLeftOut(const QString& message);
    void SaveTextOrExcel(const QString& extension);
    bool SaveMultiLoggerPdf(const QString& path);
    void ExportBatch(const QString& extension);
    // "Saved:" in the status bar (the entry is the act's, RecordDoor); after the plan's
    // note, and then naming the file alone (its full path in the tooltip).
    void ReportSaved(const QString& path, const NamedRecordingFile::Plan* plan = nullptr);
    // The same for a report or export that went beside a file it could not replace (kept).
    void ReportSaved(const QString& path, const QString& kept, const QString& why);
    // A recording named here, saved at name; empty when it was not (said).
    QString SaveRecordingNamed(loggerStruct* rec, const QString& name);
    // Asks before a recording file at path that holds another recording is replaced.
    bool ReplaceOtherRecording(const loggerStruct& rec, const QString& path,
                               const NamedRecordingFile::Additions& there);
    void WarnNotSaved(const QString& text);
    // A built name, or empty with a warning when it would leave its folder.
    QString BuiltName(const loggerStruct& rec, const SaveNameParts& parts);

    // ---- configuring, starting and stopping loggers ----
    // The logged-in user may configure; otherwise a warning and an audit line.
    bool MayConfigure(const loggerStruct& rec, const QString& what);
    bool ConfigureV7(int index, bool removeTemplate);
    bool ConfigureBox(int index);
    // Ends a configuration at a failed step: empty bar, warning, audit line; false.
    bool ConfigureFailed(const loggerStruct& rec, const QString& step);
    // The enabled alarm levels of every channel the tab offers stand extra high > high >
    // low > extra low; otherwise a warning naming the channel and the two levels, false.
    bool AlarmLevelsInOrder();
    // Whether the logger can hold the name, serial and description as typed; else says
    // which letters it cannot, before anything is written.
    bool LoggerTextsStorable();
    bool UserStampAccepted();
    // Configuring empties a logger's memory: a recording read from it and not written to
    // a recording file since is saved first under its automatic name, or beside a file
    // there that holds what it lacks (path in saved; the status-bar note of a file kept or
    // carried over in *note, with full paths in *detail). False, with a warning and the
    // logger untouched, when it could not be saved.
    bool SaveRecordingBeforeErase(int index, QString* saved, QString* note = nullptr, QString* detail = nullptr);
    bool m_configuring = false;

    // ---- calibration ----
    // Receivers of the application object's calibration hand-offs; a refusal says why.
    void CalibrationCoefficientsArrived(const QString& iniPath, QString* refusal);
    void CalibrationSetRequested(QString* refusal);
    void ConnectCalibration();
    // Why the calibration file just received was not taken; empty when it was.
    QString calSetRefusal;
    // The logged-in user may write to a logger; otherwise the status bar says so.
    bool CanConfigure();
    // The save and export rights of the user logged in now (none while a logout is
    // due): every save and export asks them when it acts, whatever the controls show.
    bool MaySave() const;
    bool MayExport() const;
    // An act a right governs asks it when it acts, of the user logged in now: a
    // refusal does nothing else, is said in the status bar and written to the audit
    // trail as act + " refused" (said: the status bar's text, a general one when
    // empty). Nothing is said once the session is ending.
    bool Allowed(bool allowed, const QString& act, const QString& said = QString());
    bool Allowed(quint16 right, const QString& act) override;
    // The logged-in user's rights were changed elsewhere: the controls are set again.
    void RightsChangedElsewhere();
    // Closes every open recording, as the logout does (Close All asks the right first).
    void CloseAllRecordings() override;
    // The current multi-sensor LCD recording, or null.
    loggerStruct* CurrentLcdMu();
    // One command of the offset tab, with its audit line.
    void SendOffsetTabCommand(const QString& command, const std::function<bool(Cv7LcdMu*, loggerStruct*)>& send);
    loggerStruct* CurrentRecording();
    // The recording a dialog was opened for, looked up again after its exec(); null,
    // and the status bar says the changes were not applied, once it was closed (or,
    // with current, when another recording became current meanwhile).
    loggerStruct* RecordingAfterDialog(const RecordingRef& ref, bool current = false);

    // Factory defaults on a first run; graph colours alone after black on black.
    void ApplyFactoryDefaultsIfNeeded();
    // What the start changed unasked, said once the window is up.
    void ShowStartNotice();
    QString startNotice;
    void FillProductionDeviceTypes();
    void ProdOptionClicked(quint32 bit, bool checked);
    // The configure right for an edit of the production settings, asked when it acts.
    bool MayEditProduction();
    // A production text setting from its field: stored at once.
    void ProdTextEdited(QString* setting, const QString& text, bool refresh);
    // A production limit from its field: one number, stored with the point as decimal
    // sign; any other text is refused as the calibration cells refuse it, the field
    // showing the last limit again.
    void ProdLimitEdited(QString* setting, QLineEdit* field);
    // A stored production limit as its field shows it.
    static QString ProdLimitShown(const QString& stored);
    // Why a typed text was refused as a number, in the interface language.
    QString NotOneNumberText(const QString& typed) const;
    // Takes the graph object's drawing off the main graph and deletes the object.
    void WipePlot(bool refillTable);
    void AskTemplateAdminPassword();
    // Template tab: button n (0 to 29) pressed; why selecting it may not switch
    // production on (empty when it may).
    void TemplateButtonClicked(int n);
    QString TemplateSelectionRefusal(int n);
    QPushButton* TemplateButton(int index) const;
    void OpenHelpDocuments(const QString& action);
    // Each Help action opens its documents on the vendor server.
    void ConnectHelpActions();
    // The thirty template buttons share one handler (TemplateButtonClicked).
    void ConnectTemplateButtons();
    // Each production option box sets its bit of prodStatus (ProdOptionClicked); each
    // settings field stores its setting when its editing ends.
    void ConnectProductionOptions();
public:
    // Addresses a Help action opens, in order, for a language index (4 French).
    static QList<QUrl> HelpDocumentUrls(const QString& action, int language);
private:
    // Recover mode: fills its table from the recording; decodes the current one again.
    void UpdateRecoverModeControls(loggerStruct* rec);
    void RecoverMode();
    // Set while the recover table is filled: its handlers do nothing.
    bool m_recoverUpdating = false;
public:
    // Reassessment: the window's start (or stop) of every selected recording at the
    // sample under pos on the main graph.
    void SetReassessmentAt(const QPoint& pos, bool start);
private:
    struct ReassessmentWindow;
    // Selected recordings, each once, or the current one.
    QList<int> ReassessmentSelection() const;
    void SetReassessmentEdit(QDateTimeEdit* edit, const QDateTime& t);
    // Reads the recording again from its file, whole or restricted to its window;
    // false (recording unchanged) when the file could not be read.
    bool ReloadForReassessment(loggerStruct* rec, bool whole);
    void ReassessmentTimeChanged(const QDateTime& time, bool start);
    // The window's editors from the recording's header as recorded.
    void ShowReassessmentWindow(loggerStruct* rec);
    // Every open recording decoded again from its recorded header, in the display unit.
    void DecodeRecordingsAgain();
public:
    // Debug tab: the size of the second-series record in the output list.
    void DebugShowLoggerStruct();
private:
    void DebugLine(const QString& line);
    bool MayDebug(const char* act);
    void DebugReadCommandFile(bool syncClock);
    void DebugSendCommand(const QString& command);
    QString DebugStatementPath(const QString& prefix, const QString& serial) const;
    void DebugWritten(bool written, const QString& path);
    QString DebugBatchDate() const;
public:
    // The serial list of "Statement for Lot": every open recording's serial and ",".
    QString DebugLotSerials() const;
private:
    // Creates the dispatcher's timer, woken by every request from then on.
    void SetUpDispatcher();
    // Steps of the 10 ms timer that are more than a flag test.
    void RunCalibrationSequence();
    void RefreshVisibleStatistics();
    void ServeAnnotationRequests();
    // What the user adds to a recording goes into its recording file when the edit ends
    // (mainwindowadditions.cpp). The file that takes it: the one opened, or the one a
    // recording still on its logger was saved as; empty while there is none.
    QString AdditionsFile(loggerStruct& rec, WrittenFile::Kind* kind);
    // Writes rec into path with what it holds now; the audit trail names the file written
    // and what changed in it (changes of its additions before and after). False when
    // nothing was written (on the record, not said).
    // written: the file that holds them now.
    bool WriteAdditions(loggerStruct* rec, const QString& path, WrittenFile::Kind kind, const QString& what,
                        QString (*changes)(const NamedRecordingFile::Additions&, const NamedRecordingFile::Additions&),
                        QString* written = nullptr);
    static QString CommentChange(const NamedRecordingFile::Additions& before, const NamedRecordingFile::Additions& after);
    static QString AnnotationChanges(const NamedRecordingFile::Additions& before,
                                     const NamedRecordingFile::Additions& after);

    // text, then why path was not written.
    void WarnAdditionsNotWritten(const QString& text, const QString& path);
    void WriteAnnotations(loggerStruct* rec);
    // The annotations d held before (text, x, y) that it holds no more are noted as gone:
    // no file's copy of them comes back into what is written.
    static void NoteAnnotationsGone(Cv7LcdMu* d, const QStringList& text, const QList<double>& x,
                                    const QList<double>& y);
    // rec holds annotations that no file of it holds.
    bool AnnotationsInNoFile(loggerStruct& rec);
    // The automatic save's name of an open recording, in the folder its own save would
    // take; empty without one.
    QString AutoSavePathOf(const loggerStruct& rec);
    // A Shift-click may add an annotation: the recording shown keeps annotations (a
    // multi-sensor LCD recording shown alone) and the account may save them; else the
    // status bar says why and nothing is added.
    bool AnnotationAllowed();
    // The annotation edit in progress on the graph ends as Return ends it, with its text as
    // it stands, and the annotations go into the current recording (not yet its file).
    // Whether the recording's annotations changed.
    bool TakeAnnotationEdit();
    // Whether the person is typing on the graph: an annotation has the keys, or the
    // comment line is open.
    bool Typing() const;
    // Close this file and Close All end the edit in progress as the other ways out do:
    // the annotation being typed is taken into its recording and written where it has a
    // file, the comment typed goes into the files of the recordings it was typed for (a
    // question first where it would be dropped). False when the person kept it open.
    bool TakeEditBeforeClose();
    // Downloads that finished while the person typed: in the list, shown once the
    // typing has ended.
    QList<RecordingRef> m_arrivedWhileTyping;
    // The view moves to a downloaded recording: current, the automatic tab, the live
    // line, the refresh, adjust and automatic saving.
    void ShowDownloaded(int index);
    // A recording downloaded again: the annotations a file of its trip at the automatic
    // save's name holds are shown with it, or the status bar says where they are (there,
    // or in a recovery copy a start could not place); quiet: nothing said (the automatic
    // save that carried them over said it).
    void ShowEarlierAdditions(int index, bool quiet = false);
    // The recordings selected, by identity.
    QList<RecordingRef> SelectedRefs() const;
    // The selected recordings whose comment the text typed in the comment line changes.
    QList<RecordingRef> CommentTypedFor() const;
    // A recording of a file of the computer, which takes its comment (not a logger's).
    static bool OnTheComputer(const loggerStruct& rec);
    // The selection a comment being typed is for: a refresh of it keeps the typed text.
    QList<RecordingRef> m_commentFor;
    // The comment typed in the add-text field and not confirmed with Done, taken as it
    // stands into each selected recording whose comment it changes; what was said.
    QStringList TakePendingComment();
    // Set while the one end runs: a second end of the same session finds nothing to do.
    bool m_endRunning = false;
    // Set once the program's end has run (after the event loop, or where the display was lost).
    bool m_programEnded = false;

    // ---- recovery copies (mainwindowkept.cpp) ----
    // What a recording holds now of the person's, the edit in progress with its text as
    // typed; *comment: a comment to keep (in a file of the computer), *annotations:
    // annotations to keep.
    NamedRecordingFile::Additions AdditionsAsTheyStand(const loggerStruct& rec, bool* comment, bool* annotations) const;
    // The recovery copy of each open recording as what it holds requires: written where
    // something added is in no file, removed where a file holds it all. filesChanged: the
    // files may hold now what they did not (a save), else only recordings whose additions
    // changed are looked at.
    void KeepRecoveryCopies(bool filesChanged = false);
    void KeepRecoveryCopy(loggerStruct& rec, bool filesChanged);
    // The copy of a recording: removed (the person dropped what it kept, or a file holds it).
    void DropRecoveryCopy(const RecordingRef& ref);
    // Whether the copy of a recording is on disk.
    bool RecoveryCopyKept(const RecordingRef& ref) const;
    struct KeptCopy
    {
        RecordingRef ref;
        RecoveryCopy copy;
        // What the recording held when last looked at: looked at again only once it changed.
        NamedRecordingFile::Additions standing, ended;
        bool comment = false, annotations = false;
        bool looked = false;
        // What the record says the copy keeps of what was ended (not what is being typed).
        NamedRecordingFile::Additions recorded;
        // The copy could not be written: said once until it can.
        bool failureSaid = false;
    };
    std::vector<std::unique_ptr<KeptCopy>> m_keptCopies;
    // The files may hold now what the copies keep: each is looked at again.
    RequestFlag m_keptCopiesRequest;
    // The copies ended processes left, each put where the automatic save or the logout
    // would have put it (or said where it stays); what was said.
    QStringList RecoverLeftCopies();
    QString RecoverLeftCopy(RecoveryCopy::Left& left, bool* done);
    // An end nobody could read (the display gone, a signal): what it said, for the next start.
    void KeepEndNote(const QStringList& said);
    // Closing the recording at index loses no annotation the user was not asked about.
    bool CloseDropsNothingUnasked(int index);
    // The same for Close All, one question naming every recording it would drop some of.
    bool CloseAllDropsNothingUnasked();
    void LoadHomePage();
public:
    // The home page: the address of "url.txt" when it is an http or https one, else the vendor's.
    static QUrl HomePageAddress(const QString& urlFileText);
    // The "url.txt" read: the one in the program's own folder.
    static QString HomePageFile();
private:
    // Recording the progress countdown was armed for; null when none.
    RecordingRef m_progressOwner;
    // Removes recording index from the list with its driver; the first one left
    // becomes current. Graph, table and controls are refreshed. While a logger write
    // runs, the recording is closed once it has ended (and Close All likewise).
    void CloseRecording(int index);
    RequestFlag m_closeDeferredRequest;
    bool m_closeAllDeferred = false;
    QList<RecordingRef> m_closeDeferred;
    // Closes what was asked to close during a logger write, once none runs.
    void ServeDeferredCloses();
    // While a logger write runs no recording is opened or created: true, and the
    // status bar says so.
    bool RefusedDuringLoggerWrite();
    // The renewal at login; false when it was cancelled.
    bool RenewPassword(int index);
    // The steps of the login: the box of a users file the start refused (the way out
    // said, the program ends); the attempts until one is taken (-1: the box was closed,
    // the program ends; *keptAtLogin, what the status bar says after); the session begun.
    void SayUsersFileRefused();
    // The login's first steps: the box of a user folder refused (the program ends), the
    // folder's problems said once, a users file created where there is none (asked;
    // false: the program ends).
    void SayUserFolderRefused();
    void SayUserFolderProblems();
    bool CreateUsersFileAsked();
    int LoginAttempts(QString* keptAtLogin);
    void EnterSession(int index, const QString& keptAtLogin);
    // At an administrator's login: the accounts that break the rules, said in a box and
    // on the record.
    void SayAccountBreaks();
    userAdminStruct* SelectedUser();
    // The record of the row selected, whoever asks (to tell a change from none).
    const userAdminStruct* RowUser() const;
    // SelectedUser() for an edit named act: refused on the record (one entry) where the
    // administrator right was taken away since the tab was opened.
    userAdminStruct* EditedUser(const QString& act);
    // A password field left: stored once both are typed alike.
    void PasswordEdited();
    void AccessBoxClicked(QCheckBox* box, bool checked, const QString& level);
    // The "Active ?" choice clicked: stores that state (a click on the one checked keeps it).
    void ActiveChosen(bool active);
    // Set while UpdateUAControls fills the user tab: its handlers store nothing.
    bool m_uaRefreshing = false;
    bool m_messageTrimming = false;
    // The audit view's day, followed as it grows; behind while its tab is not in front.
    AuditFollower m_auditFollower;
    QDate m_auditDate;
    bool m_auditBehind = false;
    bool m_auditEndAwaited = false;
    // The time-zone reminder was shown during this login.
    bool m_timeZoneReminded = false;

    // ---- reassessment from the graph menu, its Update Data; debug saves and reports ----
private slots:
    void SetReassessmentStart();
    void SetReassessmentStop();
    void on_m_pushButtonReassessmentUpdateData_clicked();
    void on_m_pushButtonDebugSaveAllFiles_clicked();
    void on_m_pushButtonDebugCreateQualityReport_clicked();
    void on_m_pushButtonDebugCreateHeatReport_clicked();

private:
    // What the calibration report tab and the password hold ask of the window.
    bool Updating() const override { return m_updating; }
    CUserAdmin* Users() const override;
    void OpenWithPassword(const loggerStruct& rec) override;
    void RefusePassword(const QString& path) override;
    // One production document per open recording, named prefix + serial.
    void DebugProductionReports(const QString& prefix, bool quality);

    // ---- calibration report tab: inputs, recordings folder, pipelines ----
public:
private:
    CalReportTab calReportTab{this, ui, this};
public:

    // ---- the window's parts, for the layers that drive it (the application object,
    // production, calibration, the configuration tabs) and for the tests ----
public:
    Ui::MainWindow* Form() const { return ui; }
    CMainApp* App() const { return mainApp; }
    CPlot* Plot() const { return m_plot; }
    const QRect& PlotView() const { return m_plotView; }
    const QString& ArgPath() const { return argPath; }
    // The dispatcher's one-shot requests (setting one wakes it) and its timers.
    RequestFlag& RefreshRequest() { return m_refreshRequest; }
    RequestFlag& AdjustRequest() { return m_adjustRequest; }
    RequestFlag& AutoSaveRequest() { return m_autoSaveRequest; }
    RequestFlag& AskPasswordRequest() { return m_askPasswordRequest; }
    RequestFlag& MaxDurationRequest() { return m_maxDurationRequest; }
    RequestFlag& CursorResetRequest() { return m_cursorResetRequest; }
    RequestFlag& AnnotationReleaseRequest() { return m_annotationReleaseRequest; }
    RequestFlag& AnnotationCommitRequest() { return m_annotationCommitRequest; }
    RequestState& CalState() { return m_calState; }
    int& CalDatesCountdown() { return m_calDatesCountdown; }
    QTimer* Dispatcher() const { return m_timer; }
    QTimer* SecondTimer() const { return m_timer1s; }
    // The status bar's parts.
    QProgressBar* ProgressBar() const { return m_progressBar; }
    StatusBarMessage* StatusMessage() const { return m_statusMessage; }
    QLabel* AuditHeldLabel() const { return m_auditHeldLabel; }
    int& ProgressCountdown() { return m_progressCountdown; }
    // Raised while code fills the form (UpdatingFlag) or a driver sets the reassessment
    // editors (UpdateGuard): the form's change handlers then write nothing back.
    bool& UpdatingFlag() { return m_updating; }
    bool& UpdateGuard() { return flagUpdateGuard; }
    bool& IntervalEdited() { return m_intervalEdited; }
    // The graph's interaction.
    bool& AnnotationEditing() { return m_annotationEditing; }
    bool LegendDragging() const { return m_legendDragging; }
    bool AddTextMode() const { return m_addTextMode; }
    // The calibration certificate service's last address and the merge tab's lists.
    QString& LastCalCertAddress() { return lastCalCertAddress; }
    QStringList& CalMergeListTemp() { return calMergeListTemp; }
    QStringList& CalMergeListHum() { return calMergeListHum; }
    QList<bool>& CalMergeResult() { return calMergeResult; }
    // The helpers that own a part of the window.
    PasswordHold& PasswordHolder() { return passwordHold; }
    CalReportTab& CalReport() { return calReportTab; }

    // ---- window size on small screens ----
public:
    // Sizes the window for the room its screen leaves it (the available area less the
    // window's frame): pages taller or wider than it scroll instead of pushing the
    // window past the screen.
    void FitToScreen(const QSize& available) override { windowFit.Fit(available); }
private:
    WindowFit windowFit{this, ui};
public:

    // ---- calibration report: modes, adjustment, certificates, Auto button ----
public:
    // Report mode of the current recording as its radio button sets it; the selection
    // is then redrawn (unless the window is updating).
    void CalReportFirstCal(bool on);
    void CalReportAsFound(bool on);
    void CalReportAsLeft(bool on);
    void CalRepAdj() override;
    void ClickOnPushButtonCalRepAdj(bool on);
    // Certificate and calibration file (or table file) of the current recording; false,
    // with the reason shown, when something was not written.
    bool CreateCalReportPdf();
    // Certificate of the first calibration point of the points tab.
    bool CreateManualCalReportPdf();
private slots:
    void on_m_radioButtonCalReportFirstCal_clicked(bool checked);
    void on_m_radioButtonCalReportAsFound_clicked(bool checked);
    void on_m_radioButtonCalReportAsLeft_clicked(bool checked);
    void on_m_pushButtonCalRepAdj_clicked();
    void on_m_pushButtonCalRepPdf_clicked();
    void on_m_pushButtonManualCal_clicked();
    void on_m_pushButtonCalRepAuto_clicked();
    // Both set-point tables write the same CSV of the current recording.
    void on_m_tableWidgetCalRepLoggerList_doubleClicked(const QModelIndex& index);
    void on_m_tableWidgetCalRepLoggerListHum_doubleClicked(const QModelIndex& index);
private:
    void SaveCalRepCsv();
    void CalRepFailed(const QString& why);
    // The certificate's overlapping texts: under the report tab's buttons (hidden when
    // there are none) or in the calibration list, and in the status bar.
    void ShowCertWarnings(const QStringList& warnings, bool reportTab);
};
