// Calibration report tab: its inputs, the recordings folder, the pipelines that the
// redraws run, the chamber positions and the menu actions over every recording.
#include "calreporttab.h"
#include "mainwindow.h"

#include "appinfo.h"
#include "ccal.h"
#include "ccalreport.h"
#include "cchamber.h"
#include "cfile.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "foldertree.h"
#include "inputfile.h"
#include "recordedtrip.h"
#include "typednumber.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QFileDialog>
#include <QHash>
#include <QMessageBox>
#include <QRadioButton>
#include <QTableWidget>
#include <cstdio>

namespace {
const int kMessageSeconds = 10;

// The three integers of a "..._(col,row,level)...." name, as many as read; -1 when
// the name has no such suffix.
int ReadPositionSuffix(const QString& name, int* col, int* row, int* level)
{
    if (name.size() < 5 || name.at(name.size() - 5) != QLatin1Char(')') || !name.contains(QLatin1String("_(")))
        return -1;
    QString inside = name.mid(name.lastIndexOf(QLatin1String("_(")) + 2);
    inside.truncate(inside.lastIndexOf(QLatin1Char(')')));
    int values[3] = {0, 0, 0};
    const QByteArray text = inside.toLatin1();
    const int read = std::sscanf(text.constData(), "%d,%d,%d", &values[0], &values[1], &values[2]);
    int* targets[3] = {col, row, level};
    for (int k = 0; k < read && k < 3; ++k)
        *targets[k] = values[k];
    return read < 0 ? 0 : read;
}

void ClearTable(QTableWidget* table)
{
    table->clear();
    table->clearContents();
    table->setColumnCount(0);
    table->setRowCount(0);
}
}  // namespace

// ---- pipelines ----

void CalReportTab::CalReportLoadRefs()
{
    CCalReport* report = w->mainApp->calReport;
    const settingStruct& s = w->mainApp->setting;
    report->LoadRefFile(s.calRepRefFile);
    report->LoadRefFileHum(s.calRepRefFileHum);
    // A file that is not set is no problem of its own.
    if (!s.calRepRefFile.isEmpty() && !report->refProblem.isEmpty())
        m_calRepRefProblems.insert(report->refProblem);
    if (!s.calRepRefFileHum.isEmpty() && !report->refHumProblem.isEmpty())
        m_calRepRefProblems.insert(report->refHumProblem);
}

void CalReportTab::CalReportDetect(loggerStruct* rec, bool synchronise, bool chamberStep)
{
    CCalReport* report = w->mainApp->calReport;
    settingStruct* s = &w->mainApp->setting;
    QCustomPlot* plot = w->ui->m_widgetGraphCal;
    if (synchronise) {
        report->syncOffset = 0;
        CalReportLoadRefs();
        report->CalculateOffset(rec, plot, s);
        CalReportLoadRefs();
    } else {
        CalReportLoadRefs();
    }
    if (chamberStep)
        report->AdjustRefFromChamberMapping();
    report->PrepareForHT(rec, s);
    report->CalculateAlgorithmB(rec, plot, s);
    report->CalculateAlgorithmHumB(rec, plot, s);
    report->UpdateTable(rec, w->ui->m_tableWidgetCalRepLoggerList, s);
    report->UpdateTableHum(rec, w->ui->m_tableWidgetCalRepLoggerListHum, s);
    report->UpdatePlot(rec, plot, s);
}

void CalReportTab::CalReportShowProblems()
{
    if (!m_calRepRefProblems.isEmpty())
        w->ShowMessage(QStringList(m_calRepRefProblems.values()).join(QLatin1String("; ")), kMessageSeconds);
    m_calRepRefProblems.clear();
}

void CalReportTab::RunCalReport(bool fromSelection, int index)
{
    if (index < 0 || index >= w->mainApp->loggerList.size())
        return;
    loggerStruct* rec = &w->mainApp->loggerList[index];
    settingStruct* s = &w->mainApp->setting;
    CCalReport* report = w->mainApp->calReport;
    if (fromSelection) {
        w->CalGet();
        s->calNbPoint = 0;
    }
    m_calRepRefProblems.clear();
    CalReportDetect(rec, true, !fromSelection);
    w->ui->m_pushButtonCalRepAdj->setChecked(rec->m_calRepAdjust);
    w->ui->m_pushButtonCalRepAuto->setChecked(report->autoState != 0);
    if (fromSelection) {
        ShowCalRepModes(rec);
        if (rec->m_calRepAdjust)
            w->CalRepAdj();
    } else if (rec->m_calRepAdjust) {
        report->CalculateAdjust(s);
    }
    w->UpdateCalTable();
    if (CCalReport::HighTemperature(rec->strName))
        report->SaveSettingsHT(rec, s);
    CalReportShowProblems();
}

void CalReportTab::ShowCalRepModes(const loggerStruct* rec)
{
    // Exclusive buttons keep one checked: a recording in no mode (or a click refused)
    // shows none.
    const QPair<QRadioButton*, bool> modes[] = {{w->ui->m_radioButtonCalReportFirstCal, rec->m_calRepFirstCal},
                                                {w->ui->m_radioButtonCalReportAsFound, rec->m_calRepAsFound},
                                                {w->ui->m_radioButtonCalReportAsLeft, rec->m_calRepAsLeft}};
    for (const auto& mode : modes) {
        const bool exclusive = mode.first->autoExclusive();
        mode.first->setAutoExclusive(exclusive && mode.second);
        mode.first->setChecked(mode.second);
        mode.first->setAutoExclusive(exclusive);
    }
    w->ui->m_pushButtonCalRepAdj->setChecked(rec->m_calRepAdjust);
    w->ui->m_pushButtonCalRepAdj->setEnabled(!rec->m_calRepAsFound || rec->m_calRepFirstCal);
}

// ---- recordings folder ----

bool CalReportTab::MayOpenCalRepRecordings()
{
    // The report closes the open recordings and opens its folder's: the right to open them.
    return w->Allowed(UserAdminFlagViewer, QStringLiteral("Calibration report open"));
}

bool CalReportTab::UpdateCalRepLoggerList()
{
    if (!MayOpenCalRepRecordings())
        return false;
    settingStruct& s = w->mainApp->setting;
    const QString folder = s.calRepLoggerPath;
    QStringList names;
    // Each recording is opened only while its path still leads to the file listed: the
    // folder opened once for the listing, never what its path names by the time of a read.
    QHash<QString, FileIdentity> listed;
    if (!folder.isEmpty()) {
        // Files only (a sub-folder is no recording), by name so the last one stays current.
        const QList<FolderTree::Entry> entries = FolderTree::entries(folder);
        names = FolderTree::namesOf(entries, {QStringLiteral("*.vtd")});
        names.sort();
        for (const FolderTree::Entry& e : entries)
            listed.insert(e.name, e.identity);
    }
    for (const QString& ref : {s.calRepRefFile, s.calRepRefFileHum}) {
        if (!ref.endsWith(QLatin1String(".vtd")))
            continue;
        const QString prefix = ref.mid(ref.lastIndexOf(QLatin1Char('/')) + 1).left(8);
        for (int k = names.size() - 1; k >= 0; --k)
            if (names.at(k).startsWith(prefix))
                names.removeAt(k);
    }
    const quint16 automation = s.automtion;
    s.automtion &= quint16(~AutoSetTab);
    w->CloseAllRecordings();
    for (const QString& name : qAsConst(names)) {
        const int before = w->mainApp->loggerList.size();
        const InputFile::Expected same(listed.value(name));
        w->LoadFile({folder + QLatin1Char('/') + name});
        if (w->mainApp->loggerList.size() > before)
            SetNextRowCol(w->mainApp->loggerList.size() - 1, name);
    }
    s.automtion = (s.automtion & quint16(~AutoSetTab)) | (automation & AutoSetTab);
    w->mainApp->calReport->syncOffset = 0;
    CalReportLoadRefs();
    return true;
}

void CalReportTab::SetNextRowCol(int index, const QString& fileName)
{
    if (index == m_calRepLastIndex)
        return;
    m_calRepLastIndex = index;
    CCalReport* report = w->mainApp->calReport;
    if (ReadPositionSuffix(fileName, &report->loggerCol, &report->loggerRow, &report->loggerLevel) >= 0)
        return;
    const int rows = w->mainApp->chamber->rows;
    const int columns = w->mainApp->chamber->columns;
    auto step = [rows, columns](int* col, int* row) {
        if (*row >= rows) {
            *row = 1;
            *col = *col >= columns ? 1 : *col + 1;
        } else {
            *row += 1;
        }
    };
    step(&report->loggerCol, &report->loggerRow);
    if (report->loggerRow == report->refRow && report->loggerCol == report->refCol)
        step(&report->loggerCol, &report->loggerRow);
}

// ---- switching the report on and off ----

void CalReportTab::EnableClicked(bool checked)
{
    CCalReport* report = w->mainApp->calReport;
    if (!checked) {
        report->UpdatePlot(nullptr, w->ui->m_widgetGraphCal, &w->mainApp->setting);
        w->CloseAllRecordings();
        ClearTable(w->ui->m_tableWidgetCalRepLoggerList);
        ClearTable(w->ui->m_tableWidgetCalRepLoggerListHum);
        w->UpdateControls();
        return;
    }
    if (!MayOpenCalRepRecordings()) {
        w->ui->m_checkBoxCalReportEnable->setChecked(false);
        return;
    }
    // The report shows the folder's recordings only: the open ones are closed, asked first.
    if (!w->mainApp->loggerList.isEmpty()) {
        QMessageBox box(QMessageBox::Question, appinfo::title(),
                        MainWindow::tr("The calibration report closes every open recording and opens the recordings of the folder "
                           "%1.\nGo on?")
                            .arg(QDir::toNativeSeparators(w->mainApp->setting.calRepLoggerPath)),
                        QMessageBox::Yes | QMessageBox::Cancel, w);
        box.setDefaultButton(QMessageBox::Cancel);
        box.setTextFormat(Qt::PlainText);
        if (box.exec() != QMessageBox::Yes) {
            w->ui->m_checkBoxCalReportEnable->setChecked(false);
            return;
        }
    }
    if (!UpdateCalRepLoggerList()) {
        w->ui->m_checkBoxCalReportEnable->setChecked(false);
        return;
    }
    if (w->HasCurrentRecording()) {
        loggerStruct* rec = &w->mainApp->loggerList[w->mainApp->currentLogger];
        CalReportHighTemperatureRule(*rec);
        report->syncOffset = 0;
        report->refShift = 0;
        const QString ref = w->mainApp->setting.calRepRefFile;
        if (ref.endsWith(QLatin1String(".vtd")))
            ReadPositionSuffix(ref, &report->refCol, &report->refRow, &report->refLevel);
        m_calRepRefProblems.clear();
        CalReportDetect(rec, true, false);
        CalReportShowProblems();
    }
    w->UpdateControls();
}

// The first pass of a high-temperature logger calibrates its internal sensor: no open
// recording shows its second channel.
void CalReportTab::CalReportHighTemperatureRule(const loggerStruct& rec)
{
    if (CCalReport::HighTemperature(rec.strName))
        for (loggerStruct& open : w->mainApp->loggerList)
            open.showChannel2 = false;
}

// ---- reference shift ----

void CalReportTab::CalRepShiftRef(int direction)
{
    CCalReport* report = w->mainApp->calReport;
    // With the report on, the shift reopens the folder's recordings.
    if (w->IsCalReportEnable() && !MayOpenCalRepRecordings())
        return;
    report->ShiftRef(direction);
    if (w->IsCalReportEnable() && UpdateCalRepLoggerList()) {
        if (w->HasCurrentRecording()) {
            loggerStruct* rec = &w->mainApp->loggerList[w->mainApp->currentLogger];
            CalReportHighTemperatureRule(*rec);
            // The reopening set syncOffset to 0; the references are read with the new shift.
            m_calRepRefProblems.clear();
            CalReportDetect(rec, false, false);
            CalReportShowProblems();
        }
    }
    w->UpdateControls();
}

// ---- folders and reference files ----

void CalReportTab::SetCalRepText(QString* setting, const QString& text, bool reopen)
{
    if (*setting == text)
        return;
    // A path typed, picked or dropped is the calibration's setting: asked when stored.
    if (!w->CanConfigure(QStringLiteral("Calibration report path"))) {
        w->UpdateControls();
        return;
    }
    *setting = text;
    w->mainApp->file->SaveSetting(&w->mainApp->setting);
    w->UpdateControls();
    if (reopen && w->IsCalReportEnable())
        UpdateCalRepLoggerList();
}

void CalReportTab::ChooseCalRepFolder(QString* setting, const QString& caption)
{
    const QString folder = QFileDialog::getExistingDirectory(
        w, caption, *setting, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!folder.isEmpty() && w->CanConfigure(QStringLiteral("Calibration report path"))) {
        *setting = folder;
        w->mainApp->file->SaveSetting(&w->mainApp->setting);
        w->UpdateControls();
    }
    if (w->IsCalReportEnable())
        UpdateCalRepLoggerList();
}

void CalReportTab::ChooseRefFile(QString* setting, const QString& filter)
{
    const QString file = QFileDialog::getOpenFileName(
        w, MainWindow::tr("%1 Reference Calibration File Open").arg(appinfo::title()), *setting, filter);
    if (!file.isEmpty())
        SetCalRepText(setting, file, false);
}

void CalReportTab::AutoSyncClicked(bool checked)
{
    if (w->m_updating)
        return;
    if (!w->CanConfigure(QStringLiteral("Calibration report setting"))) {
        w->UpdateControls();
        return;
    }
    w->mainApp->setting.calRepAutoSync = checked;
    w->mainApp->file->SaveSetting(&w->mainApp->setting);
    w->UpdateControls();
}

// ---- value fields ----

bool CalReportTab::ReadCalRepNumber(QLineEdit* field, double* value, int decimals)
{
    double read = 0.0;
    if (!TypedNumber::Read(field->text(), w->mainApp->setting.language, &read)) {
        w->ShowMessage(MainWindow::tr("\"%1\" is no number: the value is kept.").arg(field->text()), kMessageSeconds);
        field->setText(QString::number(*value, 'f', decimals));
        return false;
    }
    *value = read;
    return true;
}

bool CalReportTab::ReadCalRepCount(QLineEdit* field, int* value)
{
    bool ok = false;
    const int read = field->text().trimmed().toInt(&ok, 10);
    if (!ok || read < 1) {
        // A fresh home holds 0, "not set", and the field shows it.
        if (ok && read == 0 && *value == 0)
            w->ShowMessage(MainWindow::tr("The number of points is not set yet: type 1 or more, or press \"%1\" for the report's "
                           "defaults.")
                            .arg(w->ui->m_pushButtonCalRepDefault->text()),
                        kMessageSeconds);
        else
            w->ShowMessage(MainWindow::tr("\"%1\" is no number of points (1 or more): the value is kept.").arg(field->text()),
                        kMessageSeconds);
        field->setText(QString::number(*value));
        return false;
    }
    *value = read;
    return true;
}

void CalReportTab::CalRepNumberEdited(QLineEdit* field, double* value, int decimals)
{
    if (w->m_updating || field->text() == QString::number(*value, 'f', decimals))
        return;
    if (!w->CanConfigure(QStringLiteral("Calibration report setting"))) {
        field->setText(QString::number(*value, 'f', decimals));
        return;
    }
    if (ReadCalRepNumber(field, value, decimals))
        w->mainApp->file->SaveSetting(&w->mainApp->setting);
}

void CalReportTab::CalRepCountEdited(QLineEdit* field, int* value)
{
    if (w->m_updating || field->text() == QString::number(*value))
        return;
    if (!w->CanConfigure(QStringLiteral("Calibration report setting"))) {
        field->setText(QString::number(*value));
        return;
    }
    if (ReadCalRepCount(field, value))
        w->mainApp->file->SaveSetting(&w->mainApp->setting);
}

void CalReportTab::Connect()
{
    Ui::MainWindow* ui = w->ui;
    QObject::connect(ui->m_checkBoxCalReportEnable, &QCheckBox::clicked, w, [this](bool on) { EnableClicked(on); });
    QObject::connect(ui->m_checkBoxCalReportAutoSync, &QCheckBox::clicked, w, [this](bool on) { AutoSyncClicked(on); });
    QObject::connect(ui->m_pushButtonCalRepDefault, &QPushButton::clicked, w, [this] { SetDefault(); });
    QObject::connect(ui->m_pushButtonCalRepCalculate, &QPushButton::clicked, w, [this] { Calculate(); });
    QObject::connect(ui->m_pushButtonCalReportRefLeft, &QPushButton::clicked, w, [this] { CalRepShiftRef(-1); });
    QObject::connect(ui->m_pushButtonCalReportRefRight, &QPushButton::clicked, w, [this] { CalRepShiftRef(1); });
    QObject::connect(ui->m_tableWidgetCalRepLoggerList, &QTableWidget::itemChanged, w,
                     [this](QTableWidgetItem* item) { TableItemChanged(item, false); });
    QObject::connect(ui->m_tableWidgetCalRepLoggerListHum, &QTableWidget::itemChanged, w,
                     [this](QTableWidgetItem* item) { TableItemChanged(item, true); });
    // The folders and reference files: a path typed (reopening the folder's recordings
    // where it is a folder) or picked.
    struct PathField {
        QLineEdit* Ui::MainWindow::*field;
        QString settingStruct::*value;
        bool reopen;
    };
    static const PathField kPaths[] = {
        {&Ui::MainWindow::m_lineEditCalReportLoggerPath, &settingStruct::calRepLoggerPath, true},
        {&Ui::MainWindow::m_lineEditCalReportPdfPath, &settingStruct::calRepPdfPath, true},
        {&Ui::MainWindow::m_lineEditCalReportRefFile, &settingStruct::calRepRefFile, false},
        {&Ui::MainWindow::m_lineEditCalReportRefFileHum, &settingStruct::calRepRefFileHum, false},
    };
    for (const PathField& p : kPaths) {
        QLineEdit* field = ui->*p.field;
        QString settingStruct::*value = p.value;
        const bool reopen = p.reopen;
        QObject::connect(field, &QLineEdit::editingFinished, w, [this, field, value, reopen] {
            SetCalRepText(&(w->mainApp->setting.*value), field->text(), reopen);
        });
    }
    QObject::connect(ui->m_pushButtonCalReportLoggerPath, &QPushButton::clicked, w, [this] {
        ChooseCalRepFolder(&w->mainApp->setting.calRepLoggerPath, MainWindow::tr("%1 Logger Calibration Path").arg(appinfo::title()));
    });
    QObject::connect(ui->m_pushButtonCalReportPdfPath, &QPushButton::clicked, w, [this] {
        ChooseCalRepFolder(&w->mainApp->setting.calRepPdfPath, MainWindow::tr("%1 Calibration Report Pdf Path").arg(appinfo::title()));
    });
    QObject::connect(ui->m_pushButtonCalReportRefFile, &QPushButton::clicked, w, [this] {
        ChooseRefFile(&w->mainApp->setting.calRepRefFile, QStringLiteral("*%1;;*.txt").arg(".dbf"));
    });
    QObject::connect(ui->m_pushButtonCalReportRefFileHum, &QPushButton::clicked, w, [this] {
        ChooseRefFile(&w->mainApp->setting.calRepRefFileHum, QStringLiteral("*") + QStringLiteral(".log"));
    });
    struct NumberField {
        QLineEdit* Ui::MainWindow::*field;
        double settingStruct::*value;
        int decimals;
    };
    static const NumberField kNumbers[] = {
        {&Ui::MainWindow::m_lineEditCalReportStability, &settingStruct::calRepStability, 3},
        {&Ui::MainWindow::m_lineEditCalReportAccuracy, &settingStruct::calRepAccuracy, 2},
        {&Ui::MainWindow::m_lineEditCalReportStabilityHum, &settingStruct::calRepStabilityHum, 3},
        {&Ui::MainWindow::m_lineEditCalReportHumTMin, &settingStruct::calHumTmin, 3},
        {&Ui::MainWindow::m_lineEditCalReportHumTMax, &settingStruct::calHumTmax, 3},
        {&Ui::MainWindow::m_lineEditCalReportAccuracyHum, &settingStruct::calRepAccuracyHum, 2},
    };
    for (const NumberField& n : kNumbers) {
        QLineEdit* field = ui->*n.field;
        const NumberField number = n;
        QObject::connect(field, &QLineEdit::editingFinished, w, [this, field, number] {
            CalRepNumberEdited(field, &(w->mainApp->setting.*number.value), number.decimals);
        });
    }
    struct CountField {
        QLineEdit* Ui::MainWindow::*field;
        int settingStruct::*value;
    };
    static const CountField kCounts[] = {
        {&Ui::MainWindow::m_lineEditCalReportNbPoints, &settingStruct::calRepNbPoints},
        {&Ui::MainWindow::m_lineEditCalReportNbPointsHum, &settingStruct::calRepNbPointsHum},
    };
    for (const CountField& c : kCounts) {
        QLineEdit* field = ui->*c.field;
        int settingStruct::*value = c.value;
        QObject::connect(field, &QLineEdit::editingFinished, w,
                [this, field, value] { CalRepCountEdited(field, &(w->mainApp->setting.*value)); });
    }
    // The chamber positions of the recording and of the reference.
    struct Position {
        QSpinBox* Ui::MainWindow::*box;
        int CCalReport::*value;
    };
    static const Position kPositions[] = {
        {&Ui::MainWindow::m_spinBoxCalReportCol, &CCalReport::loggerCol},
        {&Ui::MainWindow::m_spinBoxCalReportRow, &CCalReport::loggerRow},
        {&Ui::MainWindow::m_spinBoxCalReportLevel, &CCalReport::loggerLevel},
        {&Ui::MainWindow::m_spinBoxCalReportRefCol, &CCalReport::refCol},
        {&Ui::MainWindow::m_spinBoxCalReportRefRow, &CCalReport::refRow},
        {&Ui::MainWindow::m_spinBoxCalReportRefLevel, &CCalReport::refLevel},
    };
    for (const Position& p : kPositions) {
        int CCalReport::*value = p.value;
        QObject::connect(ui->*p.box, qOverload<int>(&QSpinBox::valueChanged), w, [this, value](int v) {
            if (!w->m_updating)
                w->mainApp->calReport->*value = v;
        });
    }
    // The "set all" and "reset all" actions: the adjust mark, or the three modes (-1
    // leaves a mode as it is).
    struct AllAction {
        QAction* Ui::MainWindow::*action;
        const char* act;
        int adjust;  // -1: the modes below instead
        int firstCal, asFound, asLeft;
    };
    static const AllAction kAll[] = {
        {&Ui::MainWindow::m_actionSetAllCalibrationAdjust, "Set all Calibration Adjust", 1, 0, 0, 0},
        {&Ui::MainWindow::m_actionResetAllCalibrationAdjust, "Reset all Calibration Adjust", 0, 0, 0, 0},
        {&Ui::MainWindow::m_actionSetAllFirstCalibration, "Set all First Calibration", -1, 1, 0, 0},
        {&Ui::MainWindow::m_actionResetAllFirstCalibration, "Reset all First Calibration", -1, 0, -1, -1},
        {&Ui::MainWindow::m_actionSetAllAsFound, "Set all As Found", -1, 0, 1, 0},
        {&Ui::MainWindow::m_actionResetAllAsFound, "Reset all As Found", -1, 1, 0, 0},
        {&Ui::MainWindow::m_actionSetAllAsLeft, "Set all As Left", -1, 0, 0, 1},
        {&Ui::MainWindow::m_actionResetAllAsLeft, "Reset all As Left", -1, 1, 0, 0},
    };
    for (const AllAction& a : kAll) {
        const AllAction all = a;
        QObject::connect(ui->*a.action, &QAction::triggered, w, [this, all] {
            const QString act = QString::fromLatin1(all.act);
            if (all.adjust >= 0)
                CalRepAdjustAll(act, all.adjust == 1);
            else
                CalRepModeAll(act, all.firstCal, all.asFound, all.asLeft);
        });
    }
}

void CalReportTab::SetDefault()
{
    if (!w->CanConfigure(QStringLiteral("Calibration report setting")))
        return;
    w->mainApp->calReport->SetDefault();
    w->UpdateControls();
}

void CalReportTab::Calculate()
{
    // Without a recording, or with the report off, the pipeline does not run: say so
    // rather than leave the press without an answer.
    if (!w->HasCurrentRecording()) {
        w->ShowMessage(MainWindow::tr("%1: open or select the recording of the calibration run first.")
                        .arg(w->ui->m_pushButtonCalRepCalculate->text()),
                    kMessageSeconds);
        return;
    }
    if (!w->CanConfigure(QStringLiteral("Calibration report setting")))
        return;
    settingStruct& s = w->mainApp->setting;
    bool read = ReadCalRepNumber(w->ui->m_lineEditCalReportStability, &s.calRepStability, 3);
    read = ReadCalRepCount(w->ui->m_lineEditCalReportNbPoints, &s.calRepNbPoints) && read;
    read = ReadCalRepNumber(w->ui->m_lineEditCalReportAccuracy, &s.calRepAccuracy, 2) && read;
    w->mainApp->file->SaveSetting(&s);
    w->RefreshCurrentPlot();
    // A refused value has said so already; that message stays.
    if (read && !w->IsCalReportEnable())
        w->ShowMessage(MainWindow::tr("The calibration report is off: tick \"%1\" to find the set "
                       "points and calculate.")
                        .arg(w->ui->m_checkBoxCalReportEnable->text().remove('&')),
                    kMessageSeconds);
}

// ---- set-point tables ----

void CalReportTab::RefillCalRepTables()
{
    if (!w->HasCurrentRecording())
        return;
    loggerStruct* rec = &w->mainApp->loggerList[w->mainApp->currentLogger];
    w->mainApp->calReport->UpdateTable(rec, w->ui->m_tableWidgetCalRepLoggerList, &w->mainApp->setting);
    w->mainApp->calReport->UpdateTableHum(rec, w->ui->m_tableWidgetCalRepLoggerListHum, &w->mainApp->setting);
}

void CalReportTab::TableItemChanged(QTableWidgetItem* item, bool humidity)
{
    CCalReport* report = w->mainApp->calReport;
    if (humidity ? report->TableItemHumChanged(item) : report->TableItemChanged(item))
        RefillCalRepTables();
}

// ---- report modes ----

void CalReportTab::CalRepModeChanged(bool adjustAllowed)
{
    w->ui->m_pushButtonCalRepAdj->setEnabled(adjustAllowed);
    if (!w->m_updating && !w->mainApp->loggerList.isEmpty())
        w->TreeSelectionChanged();
    // The redraw fills the configuration tab, whose driver enables the button unless the
    // logger stores raw counts: the mode's rule applies on top of that.
    if (!adjustAllowed)
        w->ui->m_pushButtonCalRepAdj->setEnabled(false);
}

bool CalReportTab::MayChangeCalRepMode(const loggerStruct* rec)
{
    // The modes decide what a certificate says of the logger: a calibration act, asked
    // when it happens; a refused click shows the recording's modes again.
    if (w->CanConfigure(QStringLiteral("Calibration report mode")))
        return true;
    ShowCalRepModes(rec);
    return false;
}

void CalReportTab::NoteCalRepMode(const QString& mode, const QStringList& changed)
{
    if (!changed.isEmpty())
        w->AddStrInAuditTrail(QStringLiteral("Calibration report mode %1: %2").arg(mode, changed.join(QStringLiteral(", "))));
}

int CalReportTab::CalRepModes(const loggerStruct& rec)
{
    return int(rec.m_calRepAdjust) | int(rec.m_calRepFirstCal) << 1 | int(rec.m_calRepAsFound) << 2 |
           int(rec.m_calRepAsLeft) << 3;
}

QStringList CalReportTab::CalRepModeChange(const loggerStruct& rec, int before)
{
    return CalRepModes(rec) == before ? QStringList() : QStringList{CUserAdmin::AuditSafe(RecordedTrip::loggerSerial(rec))};
}

// ---- modes of every recording ----

void CalReportTab::SetAllCalRepFlags(const QString& act, int adjust, int firstCal, int asFound, int asLeft)
{
    QStringList changed;
    for (loggerStruct& rec : w->mainApp->loggerList) {
        const int before = CalRepModes(rec);
        if (adjust >= 0)
            rec.m_calRepAdjust = adjust != 0;
        if (firstCal >= 0)
            rec.m_calRepFirstCal = firstCal != 0;
        if (asFound >= 0)
            rec.m_calRepAsFound = asFound != 0;
        if (asLeft >= 0)
            rec.m_calRepAsLeft = asLeft != 0;
        changed += CalRepModeChange(rec, before);
    }
    NoteCalRepMode(act, changed);
}

void CalReportTab::CalRepAdjustAll(const QString& act, bool adjust)
{
    if (!w->HasCurrentRecording() || !MayChangeCalRepMode(&w->mainApp->loggerList[w->mainApp->currentLogger]))
        return;
    SetAllCalRepFlags(act, adjust ? 1 : 0, -1, -1, -1);
    w->ui->m_pushButtonCalRepAdj->setChecked(adjust);
    Calculate();
    loggerStruct* rec = &w->mainApp->loggerList[w->mainApp->currentLogger];
    if (adjust)
        w->mainApp->calReport->CalculateAdjust(&w->mainApp->setting);
    if (w->IsCalReportEnable()) {
        w->mainApp->calReport->UpdateTable(rec, w->ui->m_tableWidgetCalRepLoggerList, &w->mainApp->setting);
        if (adjust)
            w->mainApp->calReport->UpdateTableHum(rec, w->ui->m_tableWidgetCalRepLoggerListHum, &w->mainApp->setting);
    }
}

void CalReportTab::CalRepModeAll(const QString& act, int firstCal, int asFound, int asLeft)
{
    if (!w->HasCurrentRecording() || !MayChangeCalRepMode(&w->mainApp->loggerList[w->mainApp->currentLogger]))
        return;
    SetAllCalRepFlags(act, -1, firstCal, asFound, asLeft);
    loggerStruct* rec = &w->mainApp->loggerList[w->mainApp->currentLogger];
    ShowCalRepModes(rec);
    if (w->IsCalReportEnable())
        w->mainApp->calReport->UpdateTable(rec, w->ui->m_tableWidgetCalRepLoggerList, &w->mainApp->setting);
    w->RefreshCurrentPlot();
}

