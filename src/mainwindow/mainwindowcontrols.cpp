// The full refresh of the window's controls: tree, the current recording's
// configuration tab, enabling by recordings, rights and settings.
#include "mainwindow.h"
#include "formsnapshot.h"

#include "ccalreport.h"
#include "changedtext.h"
#include "loggertype.h"
#include "cchamber.h"
#include "ckpod.h"
#include "cmainapp.h"
#include "cq8.h"
#include "cuseradmin.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "loggervolumes.h"
#include "ui_mainwindow.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QPainter>
#include <QPixmap>

namespace {
// Offset into v7LcdMuImage, used by UpdateProfiles both as the start of the id and to work out how
// many bytes are left. It must stay below the size of the image, or that length turns negative.
const int kProfileIdOffset = 920;

// Volumes of the lm3 loggers, whose firmware this program does not upgrade.
bool lm3VolumeMounted(int loggerType)
{
    // Stays empty for a type not named below, LoggerTypeKPod among them. The loop then has nothing
    // to look up and the answer is false, which leaves the firmware action enabled for such a
    // logger.
    QStringList labels;
    if (loggerType == LoggerTypeV7Mu)
        labels << QStringLiteral("lm3Mu");
    else if (loggerType == LoggerTypeV7Lcd)
        labels << QStringLiteral("lm3Lcd") << QStringLiteral("Lm3LcdSu");
    else if (loggerType == LoggerTypeV7LcdMu)
        labels << QStringLiteral("lm3LcdMu");
    // One mounted volume is enough: LoggerTypeV7Lcd has two possible labels, and either of them
    // gives true.
    for (const QString& label : labels)
        if (!LoggerVolumes::folder(label).isEmpty())
            return true;
    return false;
}
}  // namespace

// Works from the outside in: the tree, then enabling by whether recordings are open, then the
// configuration tab, and last the helpers that read what the fill left in the check boxes. Called
// with atSelection it may put off the fill, but the rest of the refresh still runs.
void MainWindow::UpdateControls(bool atSelection)
{
    // Held for the whole refresh, because the setters below emit change signals just as a user's
    // edit does. UpdateProfiles, called further down, puts back the value it found, so the flag is
    // still set after it.
    m_updating = true;
    UpdateTree(mainApp->currentLogger);

    const QList<loggerStruct>& list = mainApp->loggerList;
    const bool anyOpen = !list.isEmpty();
    const int current = mainApp->currentLogger;
    // Null when no recording is current, which can happen with recordings open: anyOpen and rec
    // are therefore tested separately below. The pointer goes into mainApp->loggerList itself, so
    // it holds only while that list is not changed.
    loggerStruct* rec = current >= 0 && current < list.size() ? &mainApp->loggerList[current] : nullptr;

    ui->m_groupBoxConfAlarm->setEnabled(anyOpen);
    ui->m_groupBoxConfGeneral->setEnabled(anyOpen);
    // The setting is a "disable" flag, so it is inverted here. When set, the calibration date
    // button and its combo box stay visible but greyed.
    const bool serverAllowed = !mainApp->setting.flagAutoUpgradeDisable;
    ui->m_pushButtonCalDateUpdate->show();
    ui->m_comboBoxCalDateUpdate->show();
    ui->m_pushButtonCalDateUpdate->setEnabled(serverAllowed);
    ui->m_comboBoxCalDateUpdate->setEnabled(serverAllowed);
    // Counts the selected recordings, not the open ones: with five open and one selected the batch
    // exports are hidden, with two selected they appear.
    const bool batch = mainApp->selectedLoggers.size() >= 2;
    ui->m_actionExportBatchText->setVisible(batch);
    ui->m_actionExportBatchExcel->setVisible(batch);
    ui->m_actionExportBatchPdf->setVisible(batch);
    ui->m_groupBoxCalOffset->setEnabled(anyOpen);
    ui->m_groupBoxCalRtd->setEnabled(anyOpen);
    ui->m_actionSavePdfFile->setEnabled(true);
    // Shown for a recording: hidden and shown again at each click, the tab's layout was
    // worked out anew twice.
    ui->m_groupBoxRecoverMode->setVisible(anyOpen && rec);
    // Both act on the current logger: offered again once a recording is open (hidden
    // at start, they would otherwise never come back).
    ui->m_actionGetCalibrationFromCloud->setVisible(anyOpen);
    ui->m_actionOpenCalibrationFile->setVisible(anyOpen);
    // With nothing open there is no graph to add text to: the mode ends here, and the three text
    // widgets are hidden near the end of this method, where their visibility is read from
    // m_addTextMode.
    if (!anyOpen) {
        m_addTextMode = false;
        ui->m_lineEditAddEditText2Graph->clear();
    } else if (rec) {
        ui->m_actionRecoverMode->setChecked(rec->flagRecoverMode);
    }

    // The driver's fill, unless a selection made the recording current and none of the
    // tabs it fills is in front: then it waits until one is shown or read (ShowCurrentIn).
    const bool fill = !atSelection || FilledAtSelection(View::Configure);
    // The same flag decides on the afterFill call at the end, so that beforeFill, made inside
    // FillConfigureTab, and afterFill run as a pair or not at all.
    if (fill)
        FillConfigureTab(rec);

    // Save needs a path to write back to, while Save As asks only for a recording. One without a
    // path can thus be saved under a new name only.
    ui->m_actionSave->setEnabled(rec && !rec->strPath.isEmpty());
    ui->m_actionSave_As->setEnabled(rec != nullptr);
    // Must follow the fill: it reads the alarm check boxes that the driver, or CleanAllControls,
    // has just set.
    EnableAlarmLevels();

    ui->m_actionLoadTemplate->setEnabled(anyOpen);
    ui->m_actionCalibrationReport->setEnabled(anyOpen);
    // Both start disabled and are enabled again below for the models that offer them. Without
    // this, a model outside that list would keep the state left by the recording shown before it.
    ui->m_actionFirmware->setEnabled(false);
    ui->m_actionReassessment->setEnabled(false);
    ui->m_dateTimeEditReassessmentStart->setEnabled(ui->m_checkBoxReassessmentStart->isChecked());
    ui->m_dateTimeEditReassessmentStop->setEnabled(ui->m_checkBoxReassessmentStop->isChecked());
    if (anyOpen) {
        for (QLineEdit* edit : {ui->m_lineEditConfDeviceName, ui->m_lineEditConfDeviceSerial, ui->m_lineEditConfFirmwareVersion}) {
            edit->setReadOnly(false);
            edit->setFrame(true);
        }
        for (QWidget* w : {static_cast<QWidget*>(ui->m_labelConfCalDate), static_cast<QWidget*>(ui->m_labelConfCalDue),
                           static_cast<QWidget*>(ui->m_dateEditConfCalDate), static_cast<QWidget*>(ui->m_dateEditConfCalDue)})
            w->show();
        for (QWidget* w : {static_cast<QWidget*>(ui->m_labelConfOffsetTemp), static_cast<QWidget*>(ui->m_labelConfOffsetHum),
                           static_cast<QWidget*>(ui->m_spinBoxConfOffsetTemp), static_cast<QWidget*>(ui->m_spinBoxConfOffsetHum)})
            w->hide();
        // LoggerTypeQ8 is not in this list, so for it both actions stay disabled.
        if (rec && (rec->loggerType == LoggerTypeV7Mu || rec->loggerType == LoggerTypeV7Lcd
                    || rec->loggerType == LoggerTypeV7LcdMu || rec->loggerType == LoggerTypeKPod)) {
            ui->m_actionFirmware->setEnabled(!lm3VolumeMounted(rec->loggerType));
            ui->m_actionReassessment->setEnabled(true);
        }
    }

    // Comes after the enabling above: placed before it, whatever it sets on the same controls
    // would be overwritten.
    ApplyUserRights();
    UpdateStartStopOptions();
    UpdateProductionControls();
    UpdateCalReportControls();

    // Follows the action's check mark, not whether the action is enabled.
    ui->m_groupBoxReassessment->setVisible(ui->m_actionReassessment->isChecked());
    ui->m_groupBoxMultiStat->setVisible(mainApp->setting.showStatisticsTable);
    // Read only now because FillConfigureTab may have ended the text mode, as it does for a
    // connected logger. Set before the fill, the three widgets could stay visible with the mode
    // already off.
    ui->m_labelAddEditText2Graph->setVisible(m_addTextMode);
    ui->m_lineEditAddEditText2Graph->setVisible(m_addTextMode);
    ui->m_pushButtonAddEditText2Graph->setVisible(m_addTextMode);
    UpdateProfiles();
    UpdateStatus();
    if (fill)
        FormSnapshot::afterFill(ui->m_configure);
    m_updating = false;
}

// Brings the tab to a neutral state, lets the driver of the recording's model fill it, then puts
// back a comment that was being typed. A driver is used only if both the type and its pointer
// match; a null recording, an unknown type or a missing driver ends in CleanAllControls.
void MainWindow::FillConfigureTab(loggerStruct* rec)
{
    // A comment being typed for this very selection keeps its text over the fill.
    QLineEdit* commentField = ui->m_lineEditAddEditText2Graph;
    // Taken before the driver runs, since the fill may overwrite the field. The text counts as
    // being typed only if the selection is the one noted at the end of the last fill; after a
    // change of selection the new recording's own comment has to show.
    const bool typing = m_addTextMode && SelectedRefs() == m_commentFor;
    const QString typed = commentField->text();
    const int typedCaret = commentField->cursorPosition();

    // Another recording's driver is to fill the tab: first the tab as no driver left
    // it, so that nothing of the other model stays (a page, an option, a maximum).
    // The multi-sensor LCD driver names what it sets for every recording: after another
    // of its recordings the restore leaves that to it.
    if (rec && rec->loggerType == LoggerTypeV7LcdMu && rec->m_v7LcdMu)
        FormSnapshot::beforeFill(ui->m_configure, Recordings::refOf(*rec), LoggerTypeV7LcdMu,
                                 [this] { return Cv7LcdMu::SetByEveryFill(ui); });
    else
        FormSnapshot::beforeFill(ui->m_configure, rec ? Recordings::refOf(*rec) : RecordingRef());

    // The driver shows again what its model offers.
    ui->m_checkBoxConfLedOnDemand->hide();
    ui->m_pushButtonConfLcdMenu->hide();
    ui->m_checkBoxConfLcdAlwaysOn->hide();
    ui->m_pushButtonSensor->hide();
    ui->m_checkBoxConfTPXEnable->hide();
    ui->m_labelTPX->hide();
    // The opposite default to the widgets above: this box is there unless a driver hides it.
    ui->m_checkBoxConfTurnOff->show();
    if (rec && rec->loggerType == LoggerTypeV7LcdMu && rec->m_v7LcdMu)
        rec->m_v7LcdMu->UpdateControls(ui, rec);
    else if (rec && rec->loggerType == LoggerTypeV7Lcd && rec->m_v7Lcd)
        rec->m_v7Lcd->UpdateControls(ui, rec);
    else if (rec && rec->loggerType == LoggerTypeV7Mu && rec->m_v7Mu)
        rec->m_v7Mu->UpdateControls(ui, rec);
    else if (rec && rec->loggerType == LoggerTypeKPod && rec->m_kPod)
        rec->m_kPod->UpdateControls(ui, rec);
    else if (rec && rec->loggerType == LoggerTypeQ8 && rec->m_q8)
        rec->m_q8->UpdateControls(ui, rec);
    else
        CleanAllControls();
    // Read below (the alarm levels enable their editors by their boxes).
    FormSnapshot::valuesFilled(ui->m_configure);
    ShowReassessmentWindow(rec);
    // Selecting the old text lets the next barcode typed or scanned replace it instead of being
    // added to it. This has to follow the fill, which may change the field.
    if (mainApp->setting.prodStatus & ProdBarcode) {
        ui->m_lineEditProdBarcodeSerial->setFocus();
        ui->m_lineEditProdBarcodeSerial->selectAll();
    }
    // A logger's own file takes no comment.
    if (rec && rec->flagConnected)
        m_addTextMode = false;
    // Written back only if the fill changed it. setText moves the cursor to the end, so the caret
    // is set afterwards; otherwise someone editing in the middle of a word would be thrown to the
    // end at each refresh.
    if (m_addTextMode && typing && commentField->text() != typed) {
        commentField->setText(typed);
        commentField->setCursorPosition(typedCaret);
    }
    // Notes whose comment the field now holds, for the comparison at the next fill. Outside text
    // mode the list is emptied, so that an old selection cannot match later.
    m_commentFor = m_addTextMode ? SelectedRefs() : QList<RecordingRef>();
    // Remembers which recording the tab was last filled from; an empty reference stands for none.
    m_configureShows = rec ? Recordings::refOf(*rec) : RecordingRef();
}

// Each editor is enabled by its own check box, then the arrow picture is chosen from the same five
// states. It reads the widgets and not the recording, so it must run after a fill.
void MainWindow::UpdateStartStopOptions()
{
    const bool startTime = ui->m_checkBoxConfStartTime->isChecked();
    const bool startDelay = ui->m_checkBoxConfStartDelay->isChecked();
    const bool startTemp = ui->m_checkBoxConfStartTemp->isChecked();
    const bool stopTime = ui->m_checkBoxConfStopTime->isChecked();
    const bool stopDelay = ui->m_checkBoxConfStopDelay->isChecked();
    ui->m_dateTimeEditConfStartTime->setEnabled(startTime);
    ui->m_dateTimeEditConfStartDelay->setEnabled(startDelay);
    ui->m_comboBoxConfStartTemp->setEnabled(startTemp);
    ui->m_dateTimeEditConfStartTempDelay->setEnabled(startTemp);
    ui->m_spinBoxConfStartTemp->setEnabled(startTemp);
    ui->m_dateTimeEditConfStopTime->setEnabled(stopTime);
    ui->m_dateTimeEditConfStopDelay->setEnabled(stopDelay);

    QLabel* arrow = ui->m_labelConfStartStopArrow;
    arrow->setScaledContents(true);
    // Letters are added in the fixed order H, M, T, because together they form part of a picture's
    // name. Start time and start temperature ticked with a stop delay give "HT" and "M", hence
    // confArrow_HT_M.png. A new combination needs a picture of that name in the resources.
    QString start;
    if (startTime)
        start += QLatin1Char('H');
    if (startDelay)
        start += QLatin1Char('M');
    if (startTemp)
        start += QLatin1Char('T');
    // Both or neither stop boxes, or no start box: the picture stays as it is, but
    // none without a start at a time or after a delay. Set once, and only when it
    // changes: a style sheet set polishes the label again and reads its picture.
    if (!start.isEmpty() && stopTime != stopDelay) {
        // Exactly one stop box is ticked at this point, so if it is not the time it must be the
        // delay.
        const QChar stop = stopTime ? QLatin1Char('H') : QLatin1Char('M');
        FormSnapshot::setStyleSheet(arrow, QStringLiteral("image: url(:/Pictures/confArrow_%1_%2.png)").arg(start).arg(stop));
    } else if (!startTime && !startDelay) {
        // Reached with no start box ticked, or with only the temperature one while the stop boxes
        // are equal. A temperature start with a single stop box has already got its "T" picture
        // above.
        FormSnapshot::setStyleSheet(arrow, QString());
    }
}

// Copies the calibration report settings and the chamber positions into their fields. The flow is
// one way, from mainApp to the widgets, so a value edited in a field must be in the settings
// before this runs or it is replaced.
void MainWindow::UpdateCalReportControls()
{
    const settingStruct& s = mainApp->setting;
    ui->m_pushButtonCalSave->setEnabled(!ui->m_lineEditCalId->text().isEmpty());
    SetChangedText(ui->m_lineEditCalReportLoggerPath, s.calRepLoggerPath);
    SetChangedText(ui->m_lineEditCalReportPdfPath, s.calRepPdfPath);
    SetChangedText(ui->m_lineEditCalReportRefFile, s.calRepRefFile);
    SetChangedText(ui->m_lineEditCalReportRefFileHum, s.calRepRefFileHum);
    // The test for an empty path is needed: QDir takes an empty path as the current directory,
    // which exists, and the button would be enabled with no folder chosen.
    ui->m_pushButtonCalRepPdf->setEnabled(!s.calRepPdfPath.isEmpty() && QDir(s.calRepPdfPath).exists());
    // Fixed notation with a set number of decimals: 0.5 with three decimals shows as 0.500, and a
    // very small value never switches to an exponent.
    auto number = [](double v, int decimals) { return QString::number(v, 'f', decimals); };
    SetChangedText(ui->m_lineEditCalReportStability, number(s.calRepStability, 3));
    SetChangedText(ui->m_lineEditCalReportNbPoints, QString::number(s.calRepNbPoints));
    SetChangedText(ui->m_lineEditCalReportAccuracy, number(s.calRepAccuracy, 2));
    SetChangedText(ui->m_lineEditCalReportStabilityHum, number(s.calRepStabilityHum, 3));
    SetChangedText(ui->m_lineEditCalReportHumTMin, number(s.calHumTmin, 3));
    SetChangedText(ui->m_lineEditCalReportHumTMax, number(s.calHumTmax, 3));
    SetChangedText(ui->m_lineEditCalReportNbPointsHum, QString::number(s.calRepNbPointsHum));
    SetChangedText(ui->m_lineEditCalReportAccuracyHum, number(s.calRepAccuracyHum, 2));
    ui->m_checkBoxCalReportAutoSync->setChecked(s.calRepAutoSync);
    SetChangedText(ui->m_lineEditCalMergePathTemp, s.calMergePathTemp);
    SetChangedText(ui->m_lineEditCalMergePathHum, s.calMergePathHum);
    SetChangedText(ui->m_lineEditCalMergePathFinal, s.calMergePathFinal);

    const CChamber* chamber = mainApp->chamber;
    const CCalReport* report = mainApp->calReport;
    // The ranges come before the values because a spin box cuts a value to the range it has at
    // that moment: with the old range of a smaller chamber, a valid new position would be cut.
    // Columns and rows count from 1, levels from 0. A stored column 7 in a chamber of 5 columns
    // shows as 5.
    auto place = [&](QSpinBox* col, QSpinBox* row, QSpinBox* level, int c, int r, int l) {
        col->setRange(1, chamber->columns);
        row->setRange(1, chamber->rows);
        level->setRange(0, chamber->levelCount);
        col->setValue(c);
        row->setValue(r);
        level->setValue(l);
    };
    const bool chamberOn = ui->m_checkBoxCalChamberT->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(ui->m_labelCalReportCol), static_cast<QWidget*>(ui->m_labelCalReportRow),
                       static_cast<QWidget*>(ui->m_labelCalReportLevel), static_cast<QWidget*>(ui->m_spinBoxCalReportCol),
                       static_cast<QWidget*>(ui->m_spinBoxCalReportRow), static_cast<QWidget*>(ui->m_spinBoxCalReportLevel)})
        w->setVisible(chamberOn);
    // The logger's position is refreshed only while its boxes are shown; the reference's position
    // below is set in either case.
    if (chamberOn)
        place(ui->m_spinBoxCalReportCol, ui->m_spinBoxCalReportRow, ui->m_spinBoxCalReportLevel, report->loggerCol,
              report->loggerRow, report->loggerLevel);
    place(ui->m_spinBoxCalReportRefCol, ui->m_spinBoxCalReportRefRow, ui->m_spinBoxCalReportRefLevel, report->refCol,
          report->refRow, report->refLevel);
    // Done only with the merge tab in front, so a refresh made while it is hidden leaves its
    // contents as they were.
    if (ui->m_tabWidgetCalibration->currentWidget() == ui->m_tabMerge)
        UpdateMerge();
}

// Rebuilds the profile list and selects the profile the current logger carries. Entry 0 is "None",
// so the profile at position i in the settings is entry i + 1.
void MainWindow::UpdateProfiles()
{
    // Clearing and refilling a combo box emits index changes, hence the flag. The former value is
    // kept because UpdateControls calls this with the flag already set and still needs it
    // afterwards.
    const bool updating = m_updating;
    m_updating = true;
    QComboBox* combo = ui->m_comboBoxConfProfile;
    combo->clear();
    combo->addItem(tr("None"));
    const QList<profileStruct>& profiles = mainApp->setting.profiles;
    for (const profileStruct& profile : profiles) {
        QPixmap swatch(32, 32);
        // A new pixmap has undefined contents; without this fill a partly transparent profile
        // colour would be painted over garbage.
        swatch.fill(Qt::transparent);
        QPainter painter(&swatch);
        painter.fillRect(swatch.rect(), profile.color);
        // The painter has to let go of the pixmap before the pixmap is made into an icon.
        painter.end();
        combo->addItem(QIcon(swatch), profile.name);
    }
    const loggerStruct* rec = CurrentRecording();
    if (rec && rec->loggerType == LoggerTypeV7LcdMu && rec->m_v7LcdMu) {
        // The profile id the logger keeps from byte 920, up to its first NUL.
        const char* bytes = reinterpret_cast<const char*>(&rec->m_v7LcdMu->image) + kProfileIdOffset;
        // Copies the rest of the image with an explicit length, so an id with no NUL ends at the
        // end of the image and nothing beyond it is read.
        QByteArray raw(bytes, int(sizeof(v7LcdMuImage)) - kProfileIdOffset);
        const int nul = raw.indexOf('\0');
        if (nul >= 0)
            raw.truncate(nul);
        const QString id = QString::fromLatin1(raw);
        // Stays 0, "None", when no profile has this id. A match at i = 2 gives entry 3, and of two
        // profiles with the same id the first one is taken.
        int index = 0;
        for (int i = 0; i < profiles.size(); ++i) {
            if (profiles.at(i).id == id) {
                index = i + 1;
                break;
            }
        }
        combo->setCurrentIndex(index);
    }
    m_updating = updating;
}

// The widgets are looked up by name at the first call and kept in m_alarmLevels; later calls only
// set their enabled state, sparing up to sixty searches of the window at each refresh.
void MainWindow::EnableAlarmLevels()
{
    // Threshold, slider and the two delays of a level follow that level's check box.
    if (!m_alarmLevelsFound) {
        // Each channel has two spellings: the short one is used for check boxes, spin boxes and
        // sliders, the long one for the time editors. For IT and HH the names are
        // m_checkBoxConfAlarm_IT_HH and m_timeEditConfAlarmDelayIntTempHH. A widget renamed in the
        // form is silently left out here.
        static const char* const channels[][2] = {{"IT", "IntTemp"}, {"IH", "Hum"}, {"ET", "ExtTemp"}};
        static const char* const levels[] = {"HH", "H", "L", "LL"};
        for (const auto& c : channels) {
            for (const char* l : levels) {
                const QString suffix = QStringLiteral("_%1_%2").arg(QLatin1String(c[0]), QLatin1String(l));
                AlarmLevelWidgets level;
                level.box = findChild<QCheckBox*>(QStringLiteral("m_checkBoxConfAlarm") + suffix);
                // A level without a check box has nothing to follow, so it is not entered at all.
                if (!level.box)
                    continue;
                const QString delay = QLatin1String(c[1]) + QLatin1String(l);
                for (const QString& name : {QStringLiteral("m_spinBoxConfAlarm") + suffix,
                                            QStringLiteral("m_horizontalSlider") + suffix,
                                            QStringLiteral("m_timeEditConfAlarmDelay") + delay,
                                            QStringLiteral("m_timeEditConfAlarmTotal") + delay})
                    if (QWidget* w = findChild<QWidget*>(name))
                        level.following.append(w);
                m_alarmLevels.append(level);
            }
        }
        // Set even if some names were not found, and the search is not repeated: the first call
        // must come after the form is built.
        m_alarmLevelsFound = true;
    }
    for (const AlarmLevelWidgets& level : qAsConst(m_alarmLevels)) {
        if (!level.box)
            continue;
        for (QWidget* w : level.following)
            if (w)
                w->setEnabled(level.box->isChecked());
    }
}

// The fallback of FillConfigureTab when no driver can fill the tab. It empties the fields and
// boxes, and sets some visibility and enabling as well. Several setters emit signals, so it relies
// on the caller to hold m_updating.
void MainWindow::CleanAllControls()
{
    ui->m_lineEditConfDeviceName->clear();
    ui->m_lineEditConfDeviceSerial->clear();
    ui->m_lineEditConfFirmwareVersion->clear();
    ui->m_lineEditConfDeviceDescription->clear();
    static const char* const channels[] = {"IT", "IH", "ET"};
    static const char* const levels[] = {"HH", "H", "L", "LL"};
    for (const char* c : channels) {
        for (const char* l : levels) {
            const QString suffix = QStringLiteral("_%1_%2").arg(QLatin1String(c), QLatin1String(l));
            // Names are tried for every channel and level, and a pair without a widget is skipped.
            if (auto* box = findChild<QCheckBox*>(QStringLiteral("m_checkBoxConfAlarm") + suffix))
                FormSnapshot::setChecked(box, false);
            if (auto* spin = findChild<QDoubleSpinBox*>(QStringLiteral("m_spinBoxConfAlarm") + suffix))
                FormSnapshot::setValue(spin, 0);
        }
    }
    // These editors hold a full date and time though they stand for a duration, so zero is
    // midnight on an arbitrary fixed day.
    const QDateTime zero(QDate(2000, 1, 1), QTime(0, 0));
    for (const char* l : levels) {
        const QString level = QLatin1String(l);
        FormSnapshot::setDateTime(
            ui->m_tabWidgetAlarm->findChild<QDateTimeEdit*>(QStringLiteral("m_timeEditConfAlarmDelayIntTemp") + level), zero);
        FormSnapshot::setDateTime(
            ui->m_tabWidgetAlarm->findChild<QDateTimeEdit*>(QStringLiteral("m_timeEditConfAlarmTotalIntTemp") + level), zero);
    }
    ui->m_dateTimeEditConfStartDelay->setDateTime(zero);
    ui->m_dateTimeEditConfInterval->setDateTime(zero);
    // The day count sits in the milliseconds field, "zzz", which gives it three digits, 000 to
    // 999. Text and format are translated separately and must keep matching each other, or the
    // parse yields an invalid date.
    ui->m_dateTimeEditConfStopDelay->setDateTime(
        QDateTime::fromString(tr("000d 00h00m00s"), tr("zzz'd' hh'h'mm'm'ss's'")));
    ui->m_checkBoxConfStartTime->setChecked(false);
    ui->m_checkBoxConfStartDelay->setChecked(false);
    ui->m_checkBoxConfStartTemp->setChecked(false);
    ui->m_checkBoxConfStopTime->setChecked(false);
    ui->m_checkBoxConfStopDelay->setChecked(false);
    ui->m_spinBoxConfStartTemp->setValue(0);
    ui->m_dateTimeEditConfStartTempDelay->setTime(QTime(0, 0));
    ui->m_labelConfDurationMax->clear();
    ui->m_labelConfStartStopArrow->clear();
    ui->m_labelProgressBar->clear();
    ui->m_lineEditConfCurrentTrip->clear();
    ui->m_lineEditConfMaxTrip->clear();
    ui->m_progressBarMem->setValue(0);
    ui->m_progressBarMem->setFormat(tr("Memory Used:"));
    ui->m_actionProgramLogger->setEnabled(false);
    ui->m_labelCalCert->hide();
    ui->m_labelQualityReport->hide();
    // A date editor cannot be blank, so this fixed day takes the place of an empty one.
    FormSnapshot::setDate(ui->m_dateEditConfCalDate, QDate(2000, 1, 1));
    FormSnapshot::setDate(ui->m_dateEditConfCalDue, QDate(2000, 1, 1));
    // Production that takes each serial from its logger: no logger, no serial shown.
    const quint32 production = mainApp->setting.prodStatus;
    if ((production & ProdEnable) && !(production & ProdSerialNumber))
        ui->m_lineEditProdSerial->clear();
    ui->m_lineEditProdBarcodeSerial->clear();
    // The style is cleared as well as the label hidden, so that showing it again does not bring
    // back the last logger's look.
    FormSnapshot::setStyleSheet(ui->m_labelBatt, QString());
    ui->m_labelBatt->hide();
    ui->m_pushButtonConfigureLogger->setEnabled(true);
    ui->m_pushButtonConfigureLogger->setText(tr("Configure"));
    ui->m_pushButtonStartStopLogger->setEnabled(true);
    ui->m_pushButtonCalOffsetConf->setEnabled(true);
    ui->m_lineEditConfPassword->clear();
    ui->m_checkBoxConfStatementOfAccuracy->hide();
    // Dropping rows and columns to zero also deletes the cells, so no calibration points of the
    // former recording remain.
    ui->m_tableWidgetCal->setRowCount(0);
    ui->m_tableWidgetCal->setColumnCount(0);
    ClearStatusProgress();
}
