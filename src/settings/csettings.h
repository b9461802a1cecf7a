#pragma once
#include <QColor>
#include <QDateTime>
#include "pdfrange.h"
#include "recordingref.h"
#include "screenfit.h"

#include <QDialog>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QTimeZone>
#include <cstdint>

struct settingStruct;
struct loggerStruct;
struct profileStruct;
class MainWindow;
class QScrollArea;
class QTimer;
namespace Ui {
class CSettings;
}

// Preferences dialog: every control writes its setting into the record the moment
// it changes; the opener stores the whole record when the dialog closes. It also
// edits a copy of the logger-PDF graph range of the recording current when it opened,
// which the opener writes (ApplyPdfRange) into that recording looked up again after
// exec(): the poll may close the recording while the dialog is open.
class CSettings : public QDialog, public ScreenFit::Fitted
{
    Q_OBJECT
public:
    // parent is the main window (not the dialog's Qt parent); logger may be null.
    CSettings(QObject* parent, settingStruct* settings, loggerStruct* logger = nullptr);
    ~CSettings() override;

    // Identity of the recording the dialog was opened for; null without one.
    RecordingRef Recording() const { return m_recording; }
    // The range was changed in the dialog.
    bool PdfRangeEdited() const { return m_rangeEdited; }
    // Writes the edited range into rec, a recording of the model the dialog was opened for.
    void ApplyPdfRange(loggerStruct* rec) const;

    // Shows the record in the controls; recomputes the time zone and its logger code.
    void UpdateControls();
    // Rebuilds the profile list and shows one profile; -1 the last.
    void UpdateProfiles(int row);

    // Graph colour theme: 1 White, 2 Grey, 3 Dark; every theme resets the alarm
    // colours and the graph widths.
    void SetGraphTheme(int theme);
    // The colours of a theme alone (graph and alarm levels); widths stay.
    static void SetGraphColours(settingStruct* settings, int theme);
    // Factory defaults of the settings record.
    void SetAllDefault();
    // The PDF tab's "Default": logger-PDF colours and widths.
    void SetLogPdfDefault();
    // Logger time-zone code of a zone at a moment (hours << 4, quarter hours,
    // bit 3 daylight time, bit 2 west of UTC).
    static int TimeZoneCode(const QTimeZone& zone, const QDateTime& moment);
    // "+5:30", "-5:00 Daylight": the offset a logger time-zone code stands for.
    static QString TimeZoneCodeText(int code);
    // "r,g,b" of a colour, for the buttons' style sheets.
    static QString FillRgbString(const QColor& colour);

    // Height within the room the screen leaves the dialog (its frame outside): a
    // shorter dialog scrolls its pages inside and widens by a scroll bar, so no page
    // scrolls sideways.
    void FitToScreen(const QSize& available) override;

    static QJsonObject Profile2Json(const profileStruct& profile);
    static profileStruct Json2Profile(const QJsonObject& object);
    // The profile list as the profiles file holds it; false with a reason when the
    // file cannot be written (the old file then stays as it was).
    bool ExportProfiles(const QString& path, QString* error = nullptr) const;
    // Replaces the profile list by the objects of the file's array; false, with the
    // list unchanged, when the file cannot be read or holds no JSON array.
    bool ImportProfiles(const QString& path, QString* refusal = nullptr);

public slots:
    void Timer1Sec();

private slots:
    // ---- General
    void on_m_lineEditSettingsHomePath_editingFinished();
    void on_m_pushButtonHomePath_clicked();
    void on_m_radioButtonSubFolderNone_clicked();
    void on_m_radioButtonSubFolderDate_clicked();
    void on_m_radioButtonSubFolderDeviceName_clicked();
    void on_m_radioButtonSubFolderSerial_clicked();
    void on_m_radioButtonSubFolderDescription_clicked();
    void on_m_checkBoxDescriptionFileName_clicked(bool checked);
    void on_m_comboBoxTimeZone_currentIndexChanged(int index);
    void on_m_comboBoxLanguage_currentIndexChanged(int index);
    void on_m_comboBoxTemperatureUnit_currentIndexChanged(int index);
    void on_m_comboBoxExcelCsvSeparator_currentIndexChanged(int index);
    void on_m_comboBoxExcelCsvDecimal_currentIndexChanged(int index);
    void on_m_lineEditSettingsMktActivationEnergy_editingFinished();
    void on_m_comboBoxStartButtonDelay_currentIndexChanged(int index);
    void on_m_checkBoxSoundEnable_clicked(bool checked);
    void on_m_checkBoxAutoUpgradeDisable_clicked(bool checked);
    void on_m_checkBoxSetTab_clicked(bool checked);
    void on_m_comboBoxTab_currentIndexChanged(int index);
    void on_m_checkBoxAddDateTimeVtd_clicked(bool checked);
    void on_m_checkBoxAutoVtd_clicked(bool checked);
    void on_m_checkBoxAutoTxt_clicked(bool checked);
    void on_m_checkBoxAutoCsv_clicked(bool checked);
    void on_m_checkBoxAutoPdf_clicked(bool checked);
    void on_m_checkBoxAutoOpenPdf_clicked(bool checked);
    void on_m_checkBoxAutoJpg_clicked(bool checked);
    void on_m_checkBoxSettingsAutoReload_clicked(bool checked);
    void on_m_checkBoxSettingsBeepButton_clicked(bool checked);
    void on_m_checkBoxSettingsBeepAlarm_clicked(bool checked);

    // ---- Graph
    void on_m_pushButtonBackgroundColor_clicked();
    void on_m_pushButtonCurveColor_clicked();
    void on_m_pushButtonCurveColor2_clicked();
    void on_m_pushButtonAlarmHHColor_clicked();
    void on_m_pushButtonAlarmHColor_clicked();
    void on_m_pushButtonAlarmLColor_clicked();
    void on_m_pushButtonAlarmLLColor_clicked();
    void on_m_pushButtonTextColor_clicked();
    void on_m_pushButtonGridColor_clicked();
    void on_m_spinBoxCurveWidth_valueChanged(int value);
    void on_m_spinBoxCurveWidth2_valueChanged(int value);
    void on_m_spinBoxAlarmWidthHH_valueChanged(int value);
    void on_m_spinBoxAlarmWidthH_valueChanged(int value);
    void on_m_spinBoxAlarmWidthL_valueChanged(int value);
    void on_m_spinBoxAlarmWidthLL_valueChanged(int value);
    void on_m_spinBoxTextSize_valueChanged(int value);
    void on_m_spinBoxGridWidth_valueChanged(int value);
    void on_m_radioButtonStyleLines_clicked(bool checked);
    void on_m_pushButtonAlarmStyleLines_clicked();
    void on_m_radioButtonStyleFilled_clicked(bool checked);
    void on_m_pushButtonAlarmStyleFilled_clicked();
    void on_m_checkBoxZoomFitToScreen_clicked(bool checked);
    void on_m_checkBoxShowTitle_clicked(bool checked);
    void on_m_checkBoxShowStatistics_clicked(bool checked);
    void on_m_checkBoxShowStatisticsTable_clicked(bool checked);
    void on_m_checkBoxShowLegends_clicked(bool checked);
    void on_m_radioButtonShowLegendSerial_clicked(bool checked);
    void on_m_radioButtonShowLegendDescription_clicked(bool checked);
    void on_m_comboBoxTheme_currentIndexChanged(int index);

    // ---- Data
    void on_m_checkBoxDataAddSpec_clicked(bool checked);
    void on_m_checkBoxDataAddAlarms_clicked(bool checked);
    void on_m_checkBoxDataAddStat_clicked(bool checked);
    void on_m_checkBoxDataAddData_clicked(bool checked);
    void on_m_checkBoxDataMultiLinkSyncFirstRec_clicked(bool checked);
    void on_m_checkBoxDataMultiLinkSyncTime_clicked(bool checked);
    void on_m_radioButtonDataBlack_clicked();
    void on_m_radioButtonDataTextColor_clicked();
    void on_m_radioButtonDataBackgroundColor_clicked();

    // ---- PDF
    void on_m_pushButtonPdfCurveColor_clicked();
    void on_m_pushButtonPdfCurve2Color_clicked();
    void on_m_pushButtonLogPdfAlarmColorHH_clicked();
    void on_m_pushButtonLogPdfAlarmColorH_clicked();
    void on_m_pushButtonLogPdfAlarmColorL_clicked();
    void on_m_pushButtonLogPdfAlarmColorLL_clicked();
    void on_m_spinBoxPdfCurveWidth_valueChanged(int value);
    void on_m_spinBoxPdfCurve2Width_valueChanged(int value);
    void on_m_spinBoxLogPdfAlarmWidthHH_valueChanged(int value);
    void on_m_spinBoxLogPdfAlarmWidthH_valueChanged(int value);
    void on_m_spinBoxLogPdfAlarmWidthL_valueChanged(int value);
    void on_m_spinBoxLogPdfAlarmWidthLL_valueChanged(int value);
    void on_m_pushButtonLogPdfDefault_clicked();
    void on_m_checkBoxPdfAddData_clicked(bool checked);
    void on_m_checkBoxPdfOpen_clicked(bool checked);
    void on_m_spinBoxPdfRangeMaxY1_valueChanged(int value);
    void on_m_spinBoxPdfRangeMinY1_valueChanged(int value);
    void on_m_spinBoxPdfRangeMaxY2_valueChanged(int value);
    void on_m_spinBoxPdfRangeMinY2_valueChanged(int value);
    void on_m_dateTimeEditPdfRangeStartX1_dateTimeChanged(const QDateTime& value);
    void on_m_dateTimeEditPdfRangeEndX1_dateTimeChanged(const QDateTime& value);
    void on_m_dateTimeEditPdfRangeStartX2_dateTimeChanged(const QDateTime& value);
    void on_m_dateTimeEditPdfRangeEndX2_dateTimeChanged(const QDateTime& value);
    void on_m_checkBoxManualRange1_clicked(bool checked);
    void on_m_checkBoxManualRange2_clicked(bool checked);
    void on_m_pushButtonPdfRangeGetFromGraph1_clicked();
    void on_m_pushButtonPdfRangeGetFromGraph2_clicked();

    // ---- Calibration
    void on_m_lineEditSettingsCalHomePath_editingFinished();
    void on_m_pushButtonCalHomePath_clicked();
    void on_m_checkBoxRawData_clicked(bool checked);
    void on_m_checkBoxExtBrute_clicked(bool checked);
    void on_m_checkBoxForceLcdOn_clicked(bool checked);
    void on_m_checkBoxCalAsFound_clicked(bool checked);

    // ---- User / Admin
    void on_m_radioButtonUALocal_clicked();
    void on_m_radioButtonUARemote_clicked();
    void on_m_lineEditUARemotePath_editingFinished();
    void on_m_pushButtonUAPath_clicked();

    // ---- Profiles
    void on_m_listWidgetProfiles_currentRowChanged(int row);
    void on_m_pushButtonProfilesAdd_clicked();
    void on_m_pushButtonProfilesRemove_clicked();
    void on_m_lineEditProfilesName_editingFinished();
    void on_m_lineEditProfilesID_editingFinished();
    void on_m_lineEditProfilesTemplateFile_editingFinished();
    void on_m_pushButtonProfileColor_clicked();
    void on_m_pushButtonProfilePath_clicked();
    void on_m_pushButtonProfileExportAll_clicked();
    void on_m_pushButtonProfileImportAll_clicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The record's text for the clock label at this moment.
    QString CurrentTimeText() const;
    void InitPdfRanges(loggerStruct* logger);
    void ShowPdfRanges();
    // A range control of a channel (0 or 1) changed: ticks its "Manual Range" box and,
    // for a recording with a range, sets the channel manual; true when it has a range.
    bool TakeManualRange(int channel);
    void SetRangeY(int channel, bool maximum, int value);
    void SetRangeX(int channel, bool start, const QDateTime& value);
    void SetManualRange(int channel, bool checked);
    void GetRangeFromGraph(int channel);
    void EditGraphColour(QColor* colour);
    void EditPdfColour(QColor* colour);
    void SetGraphWidth(int* field, int value);
    void SetGraphFlag(bool* field, bool value);
    void SetPdfWidth(int* field, int value);
    // The main graph's visible range: first and last record index, y minimum and
    // maximum, with the recording's start and interval.
    bool VisibleGraphRange(int* first, int* yMin, int* last, int* yMax, QDateTime* start, qint64* interval) const;
    void SetAutomationBit(uint16_t bit, bool on);
    void SetSubFolder(uint8_t bit);
    void SetDataSection(uint16_t bit, bool on);
    void SetDataColour(uint16_t bit);
    void PickFolder(QString* field, const QString& caption);
    void RefreshPlot();
    void RefreshTable();
    int CurrentRecordingType() const;

    MainWindow* m_mainWindow;
    QTimer* m_timer1Sec = nullptr;
    settingStruct* m_settings;
    // What the dialog keeps of its recording: no pointer, which the poll could free.
    RecordingRef m_recording;
    bool m_hasRecording = false;
    int m_recordingType = 0;
    bool m_rangeValid = false;
    bool m_rangeEdited = false;
    PdfRange::Values m_range;
    // The beep alarm needs firmware 6.03 of a multi-sensor LCD logger; -1 another model.
    int m_beepAllowed = -1;
    bool m_updating = true;
    bool m_updatingProfiles = false;
    QTimeZone m_timeZone;
    // The pages' scroll areas, and the form's own size before it was fitted.
    QList<QScrollArea*> m_pageScrollAreas;
    int m_formHeight = 0;
    int m_formWidth = 0;
    Ui::CSettings* ui;
};
