// Calibration report tab: its inputs, the recordings folder, the pipelines that the
// redraws run, the chamber positions and the menu actions over every recording.
#include "calreporttab.h"

#include "appinfo.h"
#include "calreportplaces.h"
#include "cuseradmin.h"
#include "foldertree.h"
#include "inputfile.h"
#include "loggerstruct.h"
#include "recordedtrip.h"
#include "settingstruct.h"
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
    // The closing bracket has to stand fifth from the end, so the name needs a three-letter
    // extension. "A_(2,3,1).vtd" passes: the text after the last "_(" is cut at its bracket to
    // "2,3,1", which gives column 2, row 3, level 1. A whole path works too, as the end of the
    // text decides.
    if (name.size() < 5 || name.at(name.size() - 5) != QLatin1Char(')') || !name.contains(QLatin1String("_(")))
        return -1;
    QString inside = name.mid(name.lastIndexOf(QLatin1String("_(")) + 2);
    inside.truncate(inside.lastIndexOf(QLatin1Char(')')));
    int values[3] = {0, 0, 0};
    const QByteArray text = inside.toLatin1();
    const int read = std::sscanf(text.constData(), "%d,%d,%d", &values[0], &values[1], &values[2]);
    int* targets[3] = {col, row, level};
    // Only the integers read are handed over: "_(4,2).vtd" sets column and row and leaves the
    // level as the caller had it.
    for (int k = 0; k < read && k < 3; ++k)
        *targets[k] = values[k];
    // sscanf answers a negative number for empty brackets. It becomes 0, so that -1 keeps its one
    // meaning, a name without the suffix.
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
    // Problems are gathered here, not shown: a run may load the references twice, and the set
    // keeps a text that comes back only once. Callers clear the set before the run and call
    // CalReportShowProblems after it.
    Source* report = source.get();
    const settingStruct& s = source->Settings();
    report->LoadRefFile(s.calRepRefFile);
    report->LoadRefFileHum(s.calRepRefFileHum);
    // A file that is not set is no problem of its own.
    if (!s.calRepRefFile.isEmpty() && !report->RefProblem().isEmpty())
        m_calRepRefProblems.insert(report->RefProblem());
    if (!s.calRepRefFileHum.isEmpty() && !report->RefHumProblem().isEmpty())
        m_calRepRefProblems.insert(report->RefHumProblem());
}

// The steps build on each other: references, offset, chamber step, both calculations, then the two
// tables and the plot that show them. With synchronise, the references are loaded at offset 0 for
// CalculateOffset and again once it is done, so the calculations start from a load made after it.
// Without it, the offset in force stays.
void CalReportTab::CalReportDetect(loggerStruct* rec, bool synchronise, bool chamberStep)
{
    Source* report = source.get();
    settingStruct* s = &source->Settings();
    QCustomPlot* plot = ui->m_widgetGraphCal;
    if (synchronise) {
        report->SetSyncOffset(0);
        CalReportLoadRefs();
        report->CalculateOffset(rec, plot, s);
        CalReportLoadRefs();
    } else {
        CalReportLoadRefs();
    }
    // Comes after the last load of the references, since another load would read them from their
    // files again.
    if (chamberStep)
        report->AdjustRefFromChamberMapping();
    report->PrepareForHT(rec, s);
    report->CalculateAlgorithmB(rec, plot, s);
    report->CalculateAlgorithmHumB(rec, plot, s);
    report->UpdateTable(rec, ui->m_tableWidgetCalRepLoggerList, s);
    report->UpdateTableHum(rec, ui->m_tableWidgetCalRepLoggerListHum, s);
    report->UpdatePlot(rec, plot, s);
}

void CalReportTab::CalReportShowProblems()
{
    // The problems become one message, so that a second one does not take the place of the first.
    // The set is emptied even then, and the next run starts without old texts.
    if (!m_calRepRefProblems.isEmpty())
        host->ShowMessage(QStringList(m_calRepRefProblems.values()).join(QLatin1String("; ")), kMessageSeconds);
    m_calRepRefProblems.clear();
}

void CalReportTab::RunCalReport(bool fromSelection, int index)
{
    // An index outside the list ends the run before anything is changed, which also covers an
    // empty list.
    if (index < 0 || index >= source->Recordings().size())
        return;
    // This points into the list of recordings, so nothing called during the run may open or close
    // one.
    loggerStruct* rec = &source->Recordings()[index];
    settingStruct* s = &source->Settings();
    Source* report = source.get();
    if (fromSelection) {
        host->CalGet();
        s->calNbPoint = 0;
    }
    m_calRepRefProblems.clear();
    // Both ways in synchronise; the chamber step is left out when the run comes from a selection.
    CalReportDetect(rec, true, !fromSelection);
    ui->m_pushButtonCalRepAdj->setChecked(rec->m_calRepAdjust);
    ui->m_pushButtonCalRepAuto->setChecked(report->AutoState() != 0);
    // A selection also shows the recording's modes and makes the adjustment through the host.
    // Otherwise the report calculates it directly and the mode buttons stay as they are. Either
    // way it comes before UpdateCalTable, so the table is updated after the adjustment.
    if (fromSelection) {
        ShowCalRepModes(rec);
        if (rec->m_calRepAdjust)
            host->CalRepAdj();
    } else if (rec->m_calRepAdjust) {
        report->CalculateAdjust(s);
    }
    host->UpdateCalTable();
    if (source->HighTemperature(rec->strName))
        report->SaveSettingsHT(rec, s);
    CalReportShowProblems();
}

void CalReportTab::ShowCalRepModes(const loggerStruct* rec)
{
    // Exclusive buttons keep one checked: a recording in no mode (or a click refused)
    // shows none.
    const QPair<QRadioButton*, bool> modes[] = {{ui->m_radioButtonCalReportFirstCal, rec->m_calRepFirstCal},
                                                {ui->m_radioButtonCalReportAsFound, rec->m_calRepAsFound},
                                                {ui->m_radioButtonCalReportAsLeft, rec->m_calRepAsLeft}};
    for (const auto& mode : modes) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for a mode that is off, the state is set, and the button's former setting is put
        // back.
        const bool exclusive = mode.first->autoExclusive();
        mode.first->setAutoExclusive(exclusive && mode.second);
        mode.first->setChecked(mode.second);
        mode.first->setAutoExclusive(exclusive);
    }
    ui->m_pushButtonCalRepAdj->setChecked(rec->m_calRepAdjust);
    // Adjusting is shut only for an as-found recording that is not also a first calibration. As
    // found alone disables the button; as found with first calibration, as left, or no mode at all
    // leaves it enabled.
    ui->m_pushButtonCalRepAdj->setEnabled(!rec->m_calRepAsFound || rec->m_calRepFirstCal);
}

// ---- recordings folder ----

bool CalReportTab::MayOpenCalRepRecordings()
{
    // The report closes the open recordings and opens its folder's: the right to open them.
    return host->Allowed(UserAdminFlagViewer, QStringLiteral("Calibration report open"));
}

// False means only that the right was refused, and nothing was closed then. An empty or unset
// folder still closes the open recordings and returns true, so callers have to check for a current
// recording themselves.
bool CalReportTab::UpdateCalRepLoggerList()
{
    if (!MayOpenCalRepRecordings())
        return false;
    settingStruct& s = source->Settings();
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
        // A reference that is itself a recording is not loaded as one to calibrate. The first
        // eight characters of its file name decide: for ".../AB123456_run.vtd", each listed name
        // starting with "AB123456" goes, other runs included.
        const QString prefix = ref.mid(ref.lastIndexOf(QLatin1Char('/')) + 1).left(8);
        // Going down from the end keeps the indexes still to be visited right after a removal.
        for (int k = names.size() - 1; k >= 0; --k)
            if (names.at(k).startsWith(prefix))
                names.removeAt(k);
    }
    // The AutoSetTab bit is off while the files load and comes back from this copy afterwards.
    // Only that bit is copied back, so the other bits keep whatever they hold after the loads.
    const quint16 automation = s.automtion;
    s.automtion &= quint16(~AutoSetTab);
    host->CloseAllRecordings();
    for (const QString& name : qAsConst(names)) {
        // A file that did not open adds no recording, and the chamber place must not move on for
        // it. Comparing the counts tells the two cases apart.
        const int before = source->Recordings().size();
        // Nothing reads this object by name, yet it has to be a local standing before LoadFile: it
        // states the identity expected of the file opened in this pass.
        const InputFile::Expected same(listed.value(name));
        host->LoadFile({folder + QLatin1Char('/') + name});
        if (source->Recordings().size() > before)
            SetNextRowCol(source->Recordings().size() - 1, name);
    }
    s.automtion = (s.automtion & quint16(~AutoSetTab)) | (automation & AutoSetTab);
    source->SetSyncOffset(0);
    CalReportLoadRefs();
    return true;
}

void CalReportTab::SetNextRowCol(int index, const QString& fileName)
{
    // The place moves once for a recording's index; a second call with the same index leaves it
    // alone.
    if (index == m_calRepLastIndex)
        return;
    m_calRepLastIndex = index;
    CalReportPlaces& places = source->Places();
    // A place written in the name wins over counting on. Even a suffix with fewer than three
    // numbers ends here, with the missing ones left as they were.
    if (ReadPositionSuffix(fileName, &places.loggerCol, &places.loggerRow, &places.loggerLevel) >= 0)
        return;
    const int rows = source->ChamberRows();
    const int columns = source->ChamberColumns();
    // Rows fill first, then the next column, and after the last place it begins again. With 3 rows
    // and 2 columns, column 1 row 3 goes to column 2 row 1, and column 2 row 3 goes back to column
    // 1 row 1.
    auto step = [rows, columns](int* col, int* row) {
        if (*row >= rows) {
            *row = 1;
            *col = *col >= columns ? 1 : *col + 1;
        } else {
            *row += 1;
        }
    };
    step(&places.loggerCol, &places.loggerRow);
    // The reference's place is passed over, whatever its level. With the reference at column 2 row
    // 1 and 3 rows, the step from column 1 row 3 lands there and goes on to column 2 row 2.
    if (places.loggerRow == places.refRow && places.loggerCol == places.refCol)
        step(&places.loggerCol, &places.loggerRow);
}

// ---- switching the report on and off ----

void CalReportTab::EnableClicked(bool checked)
{
    Source* report = source.get();
    if (!checked) {
        report->UpdatePlot(nullptr, ui->m_widgetGraphCal, &source->Settings());
        host->CloseAllRecordings();
        ClearTable(ui->m_tableWidgetCalRepLoggerList);
        ClearTable(ui->m_tableWidgetCalRepLoggerListHum);
        host->UpdateControls();
        return;
    }
    if (!MayOpenCalRepRecordings()) {
        // Connected is the clicked signal, which setChecked does not emit, so taking the tick back
        // does not run this method again.
        ui->m_checkBoxCalReportEnable->setChecked(false);
        return;
    }
    // The report shows the folder's recordings only: the open ones are closed, asked first.
    if (!source->Recordings().isEmpty()) {
        QMessageBox box(QMessageBox::Question, appinfo::title(),
                        tr("The calibration report closes every open recording and opens the recordings of the folder "
                           "%1.\nGo on?")
                            .arg(QDir::toNativeSeparators(source->Settings().calRepLoggerPath)),
                        QMessageBox::Yes | QMessageBox::Cancel, window);
        box.setDefaultButton(QMessageBox::Cancel);
        // The message contains a folder name. Plain text shows it letter by letter, where markup
        // in a name could otherwise be taken as formatting.
        box.setTextFormat(Qt::PlainText);
        if (box.exec() != QMessageBox::Yes) {
            ui->m_checkBoxCalReportEnable->setChecked(false);
            return;
        }
    }
    if (!UpdateCalRepLoggerList()) {
        ui->m_checkBoxCalReportEnable->setChecked(false);
        return;
    }
    if (host->HasCurrentRecording()) {
        // Taken only now, because the reopening above closed the recordings and filled the list
        // anew. The same holds in CalRepShiftRef.
        loggerStruct* rec = &source->Recordings()[source->CurrentRecording()];
        CalReportHighTemperatureRule(*rec);
        report->SetSyncOffset(0);
        report->SetRefShift(0);
        const QString ref = source->Settings().calRepRefFile;
        CalReportPlaces& places = report->Places();
        // The reference's place is read from its file name only when it is a recording; for other
        // references, the places set in the spin boxes stay.
        if (ref.endsWith(QLatin1String(".vtd")))
            ReadPositionSuffix(ref, &places.refCol, &places.refRow, &places.refLevel);
        m_calRepRefProblems.clear();
        CalReportDetect(rec, true, false);
        CalReportShowProblems();
    }
    host->UpdateControls();
}

// The first pass of a high-temperature logger calibrates its internal sensor: no open
// recording shows its second channel.
void CalReportTab::CalReportHighTemperatureRule(const loggerStruct& rec)
{
    // The recording passed in decides for all the open ones. If it is not a high-temperature
    // logger, their flags stay as they are.
    if (source->HighTemperature(rec.strName))
        for (loggerStruct& open : source->Recordings())
            open.showChannel2 = false;
}

// ---- reference shift ----

void CalReportTab::CalRepShiftRef(int direction)
{
    Source* report = source.get();
    // With the report on, the shift reopens the folder's recordings.
    if (host->IsCalReportEnable() && !MayOpenCalRepRecordings())
        return;
    // The shift is changed before the reopening, because UpdateCalRepLoggerList loads the
    // references at its end. With the report off, the shift is kept and only the controls are
    // updated.
    report->ShiftRef(direction);
    if (host->IsCalReportEnable() && UpdateCalRepLoggerList()) {
        if (host->HasCurrentRecording()) {
            loggerStruct* rec = &source->Recordings()[source->CurrentRecording()];
            CalReportHighTemperatureRule(*rec);
            // The reopening set syncOffset to 0; the references are read with the new shift.
            m_calRepRefProblems.clear();
            CalReportDetect(rec, false, false);
            CalReportShowProblems();
        }
    }
    host->UpdateControls();
}

// ---- folders and reference files ----

void CalReportTab::SetCalRepText(QString* setting, const QString& text, bool reopen)
{
    // editingFinished also comes when the field merely loses the focus. An unchanged path ends
    // here, without a question about rights, a save or a reopening.
    if (*setting == text)
        return;
    // A path typed, picked or dropped is the calibration's setting: asked when stored.
    if (!host->CanConfigure(QStringLiteral("Calibration report path"))) {
        // The field already shows the refused text; updating the controls brings the stored path
        // back.
        host->UpdateControls();
        return;
    }
    *setting = text;
    source->SaveSettings();
    host->UpdateControls();
    if (reopen && host->IsCalReportEnable())
        UpdateCalRepLoggerList();
}

void CalReportTab::ChooseCalRepFolder(QString* setting, const QString& caption)
{
    const QString folder = QFileDialog::getExistingDirectory(
        window, caption, *setting, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // A cancelled dialog gives an empty name and keeps the setting. The right is asked only once a
    // folder was picked.
    if (!folder.isEmpty() && host->CanConfigure(QStringLiteral("Calibration report path"))) {
        *setting = folder;
        source->SaveSettings();
        host->UpdateControls();
    }
    // Stands outside the condition: with the report on, the folder's recordings are opened again
    // even after a cancelled dialog.
    if (host->IsCalReportEnable())
        UpdateCalRepLoggerList();
}

void CalReportTab::ChooseRefFile(QString* setting, const QString& filter)
{
    const QString file = QFileDialog::getOpenFileName(
        window, tr("%1 Reference Calibration File Open").arg(appinfo::title()), *setting, filter);
    if (!file.isEmpty())
        SetCalRepText(setting, file, false);
}

void CalReportTab::AutoSyncClicked(bool checked)
{
    if (host->Updating())
        return;
    if (!host->CanConfigure(QStringLiteral("Calibration report setting"))) {
        // The click has already turned the box, so the controls are updated to show the stored
        // setting again.
        host->UpdateControls();
        return;
    }
    source->Settings().calRepAutoSync = checked;
    source->SaveSettings();
    host->UpdateControls();
}

// ---- value fields ----

bool CalReportTab::ReadCalRepNumber(QLineEdit* field, double* value, int decimals)
{
    // The number is read into a local, so a refused text never touches the setting, and the field
    // then shows the kept value again. Saving is left to the callers.
    double read = 0.0;
    if (!TypedNumber::Read(field->text(), source->Settings().language, &read)) {
        host->ShowMessage(tr("\"%1\" is no number: the value is kept.").arg(field->text()), kMessageSeconds);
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
    // With 5 stored, "0", "-2" and "abc" are refused and 5 comes back. With 0 stored, "0" gets the
    // hint about setting a number first. "3" is stored in both cases.
    if (!ok || read < 1) {
        // A fresh home holds 0, "not set", and the field shows it.
        if (ok && read == 0 && *value == 0)
            host->ShowMessage(tr("The number of points is not set yet: type 1 or more, or press \"%1\" for the report's "
                           "defaults.")
                            .arg(ui->m_pushButtonCalRepDefault->text()),
                        kMessageSeconds);
        else
            host->ShowMessage(tr("\"%1\" is no number of points (1 or more): the value is kept.").arg(field->text()),
                        kMessageSeconds);
        field->setText(QString::number(*value));
        return false;
    }
    *value = read;
    return true;
}

void CalReportTab::CalRepNumberEdited(QLineEdit* field, double* value, int decimals)
{
    // The text is compared with the value as the field shows it. A stored 0.12345 with three
    // decimals shows 0.123; leaving the field untouched must not cut the setting down to 0.123.
    if (host->Updating() || field->text() == QString::number(*value, 'f', decimals))
        return;
    if (!host->CanConfigure(QStringLiteral("Calibration report setting"))) {
        field->setText(QString::number(*value, 'f', decimals));
        return;
    }
    if (ReadCalRepNumber(field, value, decimals))
        source->SaveSettings();
}

void CalReportTab::CalRepCountEdited(QLineEdit* field, int* value)
{
    // A field still showing the stored 0 ends here without a word; the hint that no number is set
    // comes when Calculate reads the field.
    if (host->Updating() || field->text() == QString::number(*value))
        return;
    if (!host->CanConfigure(QStringLiteral("Calibration report setting"))) {
        field->setText(QString::number(*value));
        return;
    }
    if (ReadCalRepCount(field, value))
        source->SaveSettings();
}

// Has to run once before the other methods, which use source without checking it; this object owns
// it from here on. The connections end with window but capture this, so the object must live as
// long as window can send signals.
void CalReportTab::Connect(std::unique_ptr<Source> from)
{
    source = std::move(from);
    QObject::connect(ui->m_checkBoxCalReportEnable, &QCheckBox::clicked, window, [this](bool on) { EnableClicked(on); });
    QObject::connect(ui->m_checkBoxCalReportAutoSync, &QCheckBox::clicked, window, [this](bool on) { AutoSyncClicked(on); });
    QObject::connect(ui->m_pushButtonCalRepDefault, &QPushButton::clicked, window, [this] { SetDefault(); });
    QObject::connect(ui->m_pushButtonCalRepCalculate, &QPushButton::clicked, window, [this] { Calculate(); });
    QObject::connect(ui->m_pushButtonCalReportRefLeft, &QPushButton::clicked, window, [this] { CalRepShiftRef(-1); });
    QObject::connect(ui->m_pushButtonCalReportRefRight, &QPushButton::clicked, window, [this] { CalRepShiftRef(1); });
    // itemChanged also comes when code sets an item, not only when a person types, so the handler
    // may be called while a table is being filled.
    QObject::connect(ui->m_tableWidgetCalRepLoggerList, &QTableWidget::itemChanged, window,
                     [this](QTableWidgetItem* item) { TableItemChanged(item, false); });
    QObject::connect(ui->m_tableWidgetCalRepLoggerListHum, &QTableWidget::itemChanged, window,
                     [this](QTableWidgetItem* item) { TableItemChanged(item, true); });
    // The folders and reference files: a path typed (reopening the folder's recordings
    // where it is a folder) or picked.
    struct PathField {
        // Pointers to members let one table serve all the fields. The setting's address is formed
        // only when the signal comes, from the Settings() of that moment, so no address is kept
        // from the time of connecting.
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
        QObject::connect(field, &QLineEdit::editingFinished, window, [this, field, value, reopen] {
            SetCalRepText(&(source->Settings().*value), field->text(), reopen);
        });
    }
    QObject::connect(ui->m_pushButtonCalReportLoggerPath, &QPushButton::clicked, window, [this] {
        ChooseCalRepFolder(&source->Settings().calRepLoggerPath, tr("%1 Logger Calibration Path").arg(appinfo::title()));
    });
    QObject::connect(ui->m_pushButtonCalReportPdfPath, &QPushButton::clicked, window, [this] {
        ChooseCalRepFolder(&source->Settings().calRepPdfPath, tr("%1 Calibration Report Pdf Path").arg(appinfo::title()));
    });
    QObject::connect(ui->m_pushButtonCalReportRefFile, &QPushButton::clicked, window, [this] {
        // Gives "*.dbf;;*.txt": two filters, the .dbf files offered first.
        ChooseRefFile(&source->Settings().calRepRefFile, QStringLiteral("*%1;;*.txt").arg(".dbf"));
    });
    QObject::connect(ui->m_pushButtonCalReportRefFileHum, &QPushButton::clicked, window, [this] {
        ChooseRefFile(&source->Settings().calRepRefFileHum, QStringLiteral("*") + QStringLiteral(".log"));
    });
    struct NumberField {
        QLineEdit* Ui::MainWindow::*field;
        double settingStruct::*value;
        // Used to compare the text, and to write a kept value back. It should match the decimals
        // the field is filled with, or leaving an untouched field would count as an edit.
        // Calculate repeats 3 for the stability and 2 for the accuracy, so a change belongs in
        // both places.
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
        QObject::connect(field, &QLineEdit::editingFinished, window, [this, field, number] {
            CalRepNumberEdited(field, &(source->Settings().*number.value), number.decimals);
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
        QObject::connect(field, &QLineEdit::editingFinished, window,
                [this, field, value] { CalRepCountEdited(field, &(source->Settings().*value)); });
    }
    // The chamber positions of the recording and of the reference.
    struct Position {
        QSpinBox* Ui::MainWindow::*box;
        int CalReportPlaces::*value;
    };
    static const Position kPositions[] = {
        {&Ui::MainWindow::m_spinBoxCalReportCol, &CalReportPlaces::loggerCol},
        {&Ui::MainWindow::m_spinBoxCalReportRow, &CalReportPlaces::loggerRow},
        {&Ui::MainWindow::m_spinBoxCalReportLevel, &CalReportPlaces::loggerLevel},
        {&Ui::MainWindow::m_spinBoxCalReportRefCol, &CalReportPlaces::refCol},
        {&Ui::MainWindow::m_spinBoxCalReportRefRow, &CalReportPlaces::refRow},
        {&Ui::MainWindow::m_spinBoxCalReportRefLevel, &CalReportPlaces::refLevel},
    };
    for (const Position& p : kPositions) {
        int CalReportPlaces::*value = p.value;
        QObject::connect(ui->*p.box, qOverload<int>(&QSpinBox::valueChanged), window, [this, value](int v) {
            // valueChanged comes for values set by code too. Without this check, updating the
            // controls would write the boxes back into the places.
            if (!host->Updating())
                source->Places().*value = v;
        });
    }
    // The "set all" and "reset all" actions: the adjust mark, or the three modes (-1
    // leaves a mode as it is).
    struct AllAction {
        // With adjust at 0 or 1, the mode columns are not read. "Reset all As Found" is -1, 1, 0,
        // 0: it clears as found and as left and makes each recording a first calibration. "Reset
        // all First Calibration" is -1, 0, -1, -1 and clears that one flag only. The act text goes
        // into the audit trail.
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
        QObject::connect(ui->*a.action, &QAction::triggered, window, [this, all] {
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
    if (!host->CanConfigure(QStringLiteral("Calibration report setting")))
        return;
    source->SetDefault();
    host->UpdateControls();
}

void CalReportTab::Calculate()
{
    // Without a recording, or with the report off, the pipeline does not run: say so
    // rather than leave the press without an answer.
    if (!host->HasCurrentRecording()) {
        host->ShowMessage(tr("%1: open or select the recording of the calibration run first.")
                        .arg(ui->m_pushButtonCalRepCalculate->text()),
                    kMessageSeconds);
        return;
    }
    if (!host->CanConfigure(QStringLiteral("Calibration report setting")))
        return;
    settingStruct& s = source->Settings();
    bool read = ReadCalRepNumber(ui->m_lineEditCalReportStability, &s.calRepStability, 3);
    // The call stands before "&& read" so that it runs even after a refused value; the other way
    // round, the fields after the first refusal would not be read.
    read = ReadCalRepCount(ui->m_lineEditCalReportNbPoints, &s.calRepNbPoints) && read;
    read = ReadCalRepNumber(ui->m_lineEditCalReportAccuracy, &s.calRepAccuracy, 2) && read;
    // Saved even when one value was refused: the accepted ones count, and a refused one still
    // holds its former number.
    source->SaveSettings();
    host->RefreshCurrentPlot();
    // A refused value has said so already; that message stays.
    if (read && !host->IsCalReportEnable())
        host->ShowMessage(tr("The calibration report is off: tick \"%1\" to find the set "
                       "points and calculate.")
                        .arg(ui->m_checkBoxCalReportEnable->text().remove('&')),
                    kMessageSeconds);
}

// ---- set-point tables ----

void CalReportTab::RefillCalRepTables()
{
    if (!host->HasCurrentRecording())
        return;
    // Only the two tables are filled again from the recording; the detection does not run, so a
    // change in a cell does not start the whole pipeline.
    loggerStruct* rec = &source->Recordings()[source->CurrentRecording()];
    source->UpdateTable(rec, ui->m_tableWidgetCalRepLoggerList, &source->Settings());
    source->UpdateTableHum(rec, ui->m_tableWidgetCalRepLoggerListHum, &source->Settings());
}

void CalReportTab::TableItemChanged(QTableWidgetItem* item, bool humidity)
{
    Source* report = source.get();
    if (humidity ? report->TableItemHumChanged(item) : report->TableItemChanged(item))
        RefillCalRepTables();
}

// ---- report modes ----

void CalReportTab::CalRepModeChanged(bool adjustAllowed)
{
    // Set before the redraw as well, because the redraw is skipped while the controls are being
    // updated or when no recording is open.
    ui->m_pushButtonCalRepAdj->setEnabled(adjustAllowed);
    if (!host->Updating() && !source->Recordings().isEmpty())
        host->TreeSelectionChanged();
    // The redraw fills the configuration tab, whose driver enables the button unless the
    // logger stores raw counts: the mode's rule applies on top of that.
    if (!adjustAllowed)
        ui->m_pushButtonCalRepAdj->setEnabled(false);
}

bool CalReportTab::MayChangeCalRepMode(const loggerStruct* rec)
{
    // The modes decide what a certificate says of the logger: a calibration act, asked
    // when it happens; a refused click shows the recording's modes again.
    if (host->CanConfigure(QStringLiteral("Calibration report mode")))
        return true;
    ShowCalRepModes(rec);
    return false;
}

void CalReportTab::NoteCalRepMode(const QString& mode, const QStringList& changed)
{
    // An act that changed no recording leaves no entry. Otherwise one entry names them all, as in
    // "Calibration report mode Set all As Left: 1001, 1002".
    if (!changed.isEmpty())
        host->AddStrInAuditTrail(QStringLiteral("Calibration report mode %1: %2").arg(mode, changed.join(QStringLiteral(", "))));
}

int CalReportTab::CalRepModes(const loggerStruct& rec)
{
    // Packs the four flags into one number: adjust 1, first calibration 2, as found 4, as left 8.
    // Adjust with as found gives 5. A caller takes the number before a change and compares it
    // afterwards.
    return int(rec.m_calRepAdjust) | int(rec.m_calRepFirstCal) << 1 | int(rec.m_calRepAsFound) << 2 |
           int(rec.m_calRepAsLeft) << 3;
}

QStringList CalReportTab::CalRepModeChange(const loggerStruct& rec, int before)
{
    // An empty list adds nothing when the caller appends it, so only recordings that really
    // changed are named. The serial goes through AuditSafe before it becomes part of the entry.
    return CalRepModes(rec) == before ? QStringList() : QStringList{CUserAdmin::AuditSafe(RecordedTrip::loggerSerial(rec))};
}

// ---- modes of every recording ----

void CalReportTab::SetAllCalRepFlags(const QString& act, int adjust, int firstCal, int asFound, int asLeft)
{
    // A negative argument leaves its flag alone. With 0 for first calibration and -1 for the rest,
    // a recording at 2 goes to 0 and is noted, while one at 4 stays at 4 and is not.
    QStringList changed;
    for (loggerStruct& rec : source->Recordings()) {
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
    // Without a current recording the action does nothing, since a refusal needs one whose modes
    // it can show again. The right is asked once for all the recordings, before the first flag
    // changes.
    if (!host->HasCurrentRecording() || !MayChangeCalRepMode(&source->Recordings()[source->CurrentRecording()]))
        return;
    SetAllCalRepFlags(act, adjust ? 1 : 0, -1, -1, -1);
    ui->m_pushButtonCalRepAdj->setChecked(adjust);
    // Runs after the flags are set, so its redraw already finds the new marks. It asks for the
    // setting right on its own and reads the number fields again.
    Calculate();
    // Looked up after Calculate and not before, so that no pointer into the list is held across
    // the redraw.
    loggerStruct* rec = &source->Recordings()[source->CurrentRecording()];
    if (adjust)
        source->CalculateAdjust(&source->Settings());
    if (host->IsCalReportEnable()) {
        source->UpdateTable(rec, ui->m_tableWidgetCalRepLoggerList, &source->Settings());
        if (adjust)
            source->UpdateTableHum(rec, ui->m_tableWidgetCalRepLoggerListHum, &source->Settings());
    }
}

void CalReportTab::CalRepModeAll(const QString& act, int firstCal, int asFound, int asLeft)
{
    if (!host->HasCurrentRecording() || !MayChangeCalRepMode(&source->Recordings()[source->CurrentRecording()]))
        return;
    // The -1 for adjust leaves each recording's adjust mark as it was. The buttons, the table and
    // the plot are updated afterwards, since they show what the flags now say.
    SetAllCalRepFlags(act, -1, firstCal, asFound, asLeft);
    loggerStruct* rec = &source->Recordings()[source->CurrentRecording()];
    ShowCalRepModes(rec);
    if (host->IsCalReportEnable())
        source->UpdateTable(rec, ui->m_tableWidgetCalRepLoggerList, &source->Settings());
    host->RefreshCurrentPlot();
}

