// Saving the current recording and exporting recordings: recording files, text and
// spreadsheet exports, full PDF reports, batch exports.
#include "mainwindow.h"

#include "appinfo.h"
#include "loggertype.h"
#include "clock.h"
#include "ckpod.h"
#include "cmainapp.h"
#include "cpdf.h"
#include "ctable.h"
#include "cuseradmin.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "recordedtrip.h"
#include "recorddoor.h"
#include "recordingdrivers.h"
#include "savefailuretext.h"
#include "ui_mainwindow.h"
#include "tableexport.h"

#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSet>
#include <QStatusBar>

namespace {

bool savable(const loggerStruct& rec)
{
    switch (rec.loggerType) {
    case LoggerTypeV7Mu: return rec.m_v7Mu != nullptr;
    case LoggerTypeV7Lcd: return rec.m_v7Lcd != nullptr;
    case LoggerTypeV7LcdMu: return rec.m_v7LcdMu != nullptr;
    case LoggerTypeKPod: return rec.m_kPod != nullptr;
    default: return false;
    }
}

QString imageSerial(const loggerStruct& rec, quint16* trip = nullptr)
{
    QString serial;
    CMainApp::ImageSerialAndTrip(rec.loggerType, CMainApp::RecordingImage(rec), &serial, trip);
    return serial;
}

// A path with its extension replaced: up to the last "." of the file name.
QString withExtension(const QString& path, const QString& extension)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return (dot > slash ? path.left(dot) : path) + extension;
}
}  // namespace

loggerStruct* MainWindow::SavableRecording()
{
    loggerStruct* rec = CurrentRecording();
    return rec && savable(*rec) ? rec : nullptr;
}

void MainWindow::TakeFormIntoImage(loggerStruct* rec)
{
    // The tab holds the current recording's values once filled for it, and is taken into
    // that recording only. One not filled for it since it became current holds nothing
    // changed of it: filling it only to read it back cost a Save a tenth of its CPU.
    if (rec != CurrentRecording() || !ShowsCurrent(View::Configure))
        return;
    const int connected = int(rec->flagConnected);
    switch (rec->loggerType) {
    case LoggerTypeV7Mu: rec->m_v7Mu->PopulateLogFromControls(ui, connected); break;
    case LoggerTypeV7Lcd: rec->m_v7Lcd->PopulateLogFromControls(ui, connected); break;
    case LoggerTypeV7LcdMu: rec->m_v7LcdMu->PopulateLogFromControls(ui, connected); break;
    case LoggerTypeKPod: rec->m_kPod->PopulateLogFromControls(ui, connected); break;
    default: break;
    }
}

bool MainWindow::SavePickedRecording(loggerStruct* rec, const QString& path)
{
    // The file keeps the header as the logger wrote it: the tab's edits are the next
    // trip's, not this one's.
    const RecordedTrip recorded(rec);
    // The file it was opened from is replaced only by what holds all its samples (a
    // trip shown is saved alone, elsewhere).
    const bool opened = !rec->flagConnected && !rec->strPath.isEmpty() &&
                        QFileInfo(rec->strPath).absoluteFilePath() == QFileInfo(path).absoluteFilePath();
    bool ok = false;
    RecordingDrivers::with(*rec, [&](auto& d) {
        ok = (!opened || NamedRecordingFile::keepsSamplesOf(mainApp, path, d.RecordingFileBytes())) &&
             d.SaveLoggerFile(path, WrittenFile::Picked);
    });
    return ok;
}

bool MainWindow::SaveNamedRecording(loggerStruct* rec, const QString& path, NamedRecordingFile::Plan* plan)
{
    const RecordedTrip recorded(rec);
    // Save writes the recording file alone: only a file at its name is looked at.
    NamedRecordingFile::Options options;
    options.stamped = mainApp->setting.automtion & AutoDateInName;
    bool ok = false;
    *plan = NamedRecordingFile::Plan();
    plan->asked = plan->path = path;
    RecordingDrivers::with(*rec, [&](auto& d) { ok = NamedRecordingFile::save(mainApp, d, *rec, path, options, plan); });
    return ok;
}

bool MainWindow::SaveTextExport(const QString& path, QList<int>* selection, bool batch, WrittenFile::Kind kind)
{
    // The rows of the selection; the table widget is left as the user sees it.
    mainApp->table->PrepareLists(selection, batch);
    CTable* t = mainApp->table;
    return TableExport::save(path, selection, t->exportRows, batch ? &t->alarmStatRows : &t->specRows,
                             mainApp->setting.csvSepIndex, mainApp->setting.csvDecIndex, kind);
}

void MainWindow::ReportSaved(const QString& path, const QString& kept, const QString& why)
{
    if (kept.isEmpty())
        ReportSaved(path);
    else
        ShowMessage(RecordDoor::besideNote(path, kept, why), 0);
}

void MainWindow::ReportSaved(const QString& path, const NamedRecordingFile::Plan* plan)
{
    // The saved file's name stays until the next message.
    if (plan && !NamedRecordingFile::note(*plan, false).isEmpty())
        ShowMessage(NamedRecordingFile::savedMessage(*plan, false), 0, NamedRecordingFile::savedMessage(*plan, true));
    else
        ShowMessage(tr("Saved:") + QLatin1Char(' ') + path, 0);
}

QString MainWindow::SavedEntry(const QString& path, const NamedRecordingFile::Additions& before,
                               const NamedRecordingFile::Additions& after, bool replaced)
{
    QString entry = QStringLiteral("Save file: ") + CUserAdmin::AuditSafe(path);
    if (replaced)
        entry += QStringLiteral(": replaced the recording file there");
    if (before.comment != after.comment)
        entry += QStringLiteral("; comment: ") + CommentChange(before, after);
    const QString annotations = AnnotationChanges(before, after);
    if (!annotations.isEmpty())
        entry += QStringLiteral("; annotations: ") + annotations;
    return entry;
}

QString MainWindow::SaveRecordingNamed(loggerStruct* rec, const QString& name)
{
    using Additions = NamedRecordingFile::Additions;
    const Additions mine = NamedRecordingFile::additionsOf(*rec);
    Additions there;
    const bool wasThere = NamedRecordingFile::additionsAt(mainApp, name, &there);
    // The entry names where the plan put the file and what it replaced there, made as
    // the file takes its name.
    RecordDoor::Act act;
    act.setEntryFor([&](const QString& path, bool) {
        const bool replaced = wasThere && path == name;
        return SavedEntry(path, replaced ? there : Additions(), mine, replaced);
    });
    NamedRecordingFile::Plan plan;
    if (!SaveNamedRecording(rec, name, &plan)) {
        act.quiet();
        WarnNotSaved(SaveFailureText::message(plan.path));
        return QString();
    }
    act.commit();
    ReportSaved(plan.path, &plan);
    return plan.path;
}

bool MainWindow::ReplaceOtherRecording(const loggerStruct& rec, const QString& path,
                                       const NamedRecordingFile::Additions& there)
{
    // The file this recording was opened from is its own, and one that holds all it holds
    // (an earlier save of it) is no other recording.
    if (!rec.strPath.isEmpty() && QFileInfo(rec.strPath).absoluteFilePath() == QFileInfo(path).absoluteFilePath())
        return true;
    bool holdsAll = false;
    {
        loggerStruct copy = rec;
        const RecordedTrip recorded(&copy);
        RecordingDrivers::with(copy, [&](auto& d) {
            holdsAll = NamedRecordingFile::fileHoldsAll(mainApp, d, copy, path);
        });
    }
    if (holdsAll)
        return true;
    const RecordingRef ref = Recordings::refOf(rec);
    QString text = tr("%1 holds another recording. Replacing it replaces its samples, its comment and its %2 "
                      "annotations with those of %3.")
                       .arg(QDir::toNativeSeparators(path), QString::number(there.annotations.size()), rec.strSerial);
    if (!there.comment.isEmpty())
        text += QLatin1Char('\n') + tr("Its comment: %1").arg(there.comment);
    text += QLatin1Char('\n') + tr("Replace it?");
    QMessageBox box(QMessageBox::Question, appinfo::title(), text, QMessageBox::Yes | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setTextFormat(Qt::PlainText);
    // The answer counts only for the recording asked about, still the current one.
    return box.exec() == QMessageBox::Yes && RecordingAfterDialog(ref, true) != nullptr;
}

void MainWindow::WarnNotSaved(const QString& text)
{
    // "Saved:" of an earlier save does not stay beside the news that this one failed.
    ShowMessage(QString(), 0);
    QMessageBox box(QMessageBox::Warning, appinfo::title(), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void MainWindow::WarnFilesNotSaved(const QString& what, const QStringList& paths, const QStringList& why)
{
    QStringList names, full;
    for (const QString& path : paths) {
        names << QFileInfo(path).fileName();
        full << QDir::toNativeSeparators(path);
    }
    const QStringList lines = QStringList{what} + why;
    ShowMessage(tr("Not saved: %1").arg(names.join(QStringLiteral(", "))), 0,
                tr("Not saved: %1").arg(full.join(QStringLiteral(", "))));
    QMessageBox box(QMessageBox::Warning, appinfo::title(), lines.join(QLatin1Char('\n')), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString MainWindow::BuiltName(const loggerStruct& rec, const SaveNameParts& parts)
{
    const QString name = mainApp->BuildSaveName(parts);
    if (name.isEmpty())
        WarnNotSaved(tr("No file name can be built for %1: it would leave the home folder.").arg(RecordedTrip::serial(rec)));
    return name;
}

void MainWindow::on_m_actionSave_triggered()
{
    SaveCurrentRecording();
    // What the file holds now needs no recovery copy.
    KeepRecoveryCopies(true);
}

QString MainWindow::SaveCurrentRecording()
{
    if (!Allowed(MaySave(), QStringLiteral("Save")))
        return QString();
    loggerStruct* rec = SavableRecording();
    if (!rec)
        return QString();
    SaveNameParts parts;
    quint16 trip = 0;
    parts.serial = imageSerial(*rec, &trip);
    parts.trip = trip;
    parts.stamp = mainApp->setting.automtion & AutoDateInName;
    parts.extension = QStringLiteral(".vtd");
    const QString name = BuiltName(*rec, parts);
    if (name.isEmpty())
        return QString();
    TakeFormIntoImage(rec);
    return SaveRecordingNamed(rec, name);
}

void MainWindow::on_m_actionSave_As_triggered()
{
    const loggerStruct* rec = CurrentRecording();
    if (!rec || !Allowed(MaySave(), QStringLiteral("Save As")))
        return;
    const RecordingRef ref = Recordings::refOf(*rec);
    SaveNameParts parts;
    parts.serial = imageSerial(*rec);
    parts.stamp = true;
    parts.extension = QStringLiteral(".vtd");
    const QString proposed = mainApp->BuildSaveName(parts);
    const QString name = QFileDialog::getSaveFileName(
        this, tr("%1 File Save As...").arg(appinfo::kName), proposed,
        tr("%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)").arg(appinfo::kName, QStringLiteral(".vtd")));
    // The name was chosen for this recording: saved only while it is still the current one.
    if (name.isEmpty() || !RecordingAfterDialog(ref, true))
        return;
    SaveAs(name);
}

bool MainWindow::SaveAs(const QString& name)
{
    // Asked again after the file dialog: the session may have ended under it.
    if (!Allowed(MaySave(), QStringLiteral("Save As")))
        return false;
    loggerStruct* rec = SavableRecording();
    if (!rec)
        return false;
    enum Kind { Unknown, Recording, Text, Report } kind = Unknown;
    if (name.endsWith(QLatin1String(".vtd"), Qt::CaseInsensitive))
        kind = Recording;
    else if (name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) ||
             name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        kind = Text;
    else if (name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        kind = Report;
    if (kind == Unknown) {
        WarnNotSaved(tr("Files of this type cannot be saved: %1").arg(name));
        return false;
    }
    if (rec->loggerType != LoggerTypeKPod || kind == Report)
        TakeFormIntoImage(rec);
    // The very file the user picked in the dialog; the act names what it replaced there.
    RecordDoor::Act act;
    act.setEntryFor(RecordDoor::savedEntry(QString()));
    bool ok = false;
    QStringList leftOut;
    if (kind == Recording) {
        using Additions = NamedRecordingFile::Additions;
        Additions there;
        const bool holdsRecording = NamedRecordingFile::additionsAt(mainApp, name, &there);
        if (holdsRecording && !ReplaceOtherRecording(*rec, name, there)) {
            act.quiet();
            return false;
        }
        // Looked up again: the question let events run.
        rec = SavableRecording();
        if (!rec) {
            act.quiet();
            return false;
        }
        act.setEntry(SavedEntry(name, holdsRecording ? there : Additions(), NamedRecordingFile::additionsOf(*rec),
                                holdsRecording));
        ok = SavePickedRecording(rec, name);
        // A recording opened from a file now lives in the file it was saved as; a
        // connected logger's stays on its volume.
        if (ok && !rec->flagConnected)
            rec->strPath = name;
    } else if (kind == Text) {
        QList<int> exported = mainApp->ExportSelection(&leftOut);
        ok = SaveTextExport(name, &exported, false, WrittenFile::Picked);
    } else {
        CPdf writer(mainApp);
        ok = mainApp->WriteFullReport(&writer, rec, name, WrittenFile::Picked);
    }
    if (!ok) {
        act.quiet();
        WarnNotSaved(SaveFailureText::message(name));
        return false;
    }
    act.commit();
    ReportSaved(name);
    if (kind == Report)
        TellLeftOut(mainApp->LeftOutOfReport(mainApp->ReportLeftOut(false), false));
    else
        TellLeftOut(mainApp->LeftOutOfExport(leftOut));
    return true;
}

void MainWindow::SaveTextOrExcel(const QString& extension)
{
    if (!Allowed(MayExport(), QStringLiteral("Export")))
        return;
    loggerStruct* rec = SavableRecording();
    if (!rec)
        return;
    SaveNameParts parts;
    parts.serial = imageSerial(*rec);
    parts.stamp = true;
    parts.extension = extension;
    const QString built = BuiltName(*rec, parts);
    if (built.isEmpty())
        return;
    // A file there is replaced, on the record, unless it cannot be: then this goes beside it.
    QString kept, why;
    const QString name = RecordDoor::besideKept(built, &kept, &why);
    RecordDoor::Act act;
    act.setEntryFor(RecordDoor::savedEntry(kept));
    QStringList leftOut;
    QList<int> exported = mainApp->ExportSelection(&leftOut);
    if (!SaveTextExport(name, &exported, false)) {
        act.quiet();
        WarnNotSaved(SaveFailureText::message(name));
        return;
    }
    act.commit();
    ReportSaved(name, kept, why);
    TellLeftOut(mainApp->LeftOutOfExport(leftOut));
}

void MainWindow::TellLeftOut(const QString& message)
{
    if (message.isEmpty())
        return;
    QMessageBox box(QMessageBox::Information, appinfo::title(), message, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void MainWindow::on_m_actionSaveTextFile_triggered() { SaveTextOrExcel(QStringLiteral(".txt")); }

void MainWindow::on_m_actionSaveExcelFile_triggered() { SaveTextOrExcel(QStringLiteral(".csv")); }

void MainWindow::on_m_actionSavePdfFile_triggered()
{
    // Production saves its reports through SavePdf under its own right.
    if (!Allowed(MayExport(), QStringLiteral("Export")))
        return;
    const loggerStruct* rec = SavableRecording();
    const bool multiLogger = rec && rec->loggerType == LoggerTypeV7LcdMu &&
                             QSet<int>(mainApp->selectedLoggers.begin(), mainApp->selectedLoggers.end()).size() >= 2;
    if (SavePdf(QString()))
        TellLeftOut(mainApp->LeftOutOfReport(mainApp->ReportLeftOut(multiLogger), multiLogger));
}

bool MainWindow::SavePdf(const QString& path)
{
    loggerStruct* rec = SavableRecording();
    if (!rec)
        return false;
    const int recordings = QSet<int>(mainApp->selectedLoggers.begin(), mainApp->selectedLoggers.end()).size();
    if (rec->loggerType == LoggerTypeV7LcdMu && recordings == 0)
        return false;
    if (rec->loggerType == LoggerTypeV7LcdMu && recordings >= 2)
        return SaveMultiLoggerPdf(path);
    TakeFormIntoImage(rec);
    QString name;
    if (path.isEmpty()) {
        SaveNameParts parts;
        parts.serial = imageSerial(*rec);
        parts.stamp = true;
        parts.extension = QStringLiteral(".pdf");
        name = BuiltName(*rec, parts);
        if (name.isEmpty())
            return false;
    } else if (rec->loggerType == LoggerTypeV7LcdMu && path.endsWith(QLatin1String(".pdf"))) {
        name = path;
    } else {
        SaveNameParts parts;
        parts.serial = imageSerial(*rec);
        parts.stamp = true;
        parts.extension = QStringLiteral(".pdf");
        parts.folder = path;
        parts.descriptionRule = false;
        name = BuiltName(*rec, parts);
        if (name.isEmpty())
            return false;
    }
    // A report of a name built here replaces the file there, unless that cannot be replaced.
    QString kept, why;
    if (name != path)
        name = RecordDoor::besideKept(name, &kept, &why);
    RecordDoor::Act act;
    act.setEntryFor(RecordDoor::savedEntry(kept));
    CPdf writer(mainApp);
    if (!mainApp->WriteFullReport(&writer, rec, name)) {
        act.quiet();
        WarnNotSaved(SaveFailureText::message(name));
        return false;
    }
    act.commit();
    ReportSaved(name, kept, why);
    if (mainApp->setting.pdfstatus & PdfOpenAfterSave)
        CPdf::OpenPdf(name);
    return true;
}

bool MainWindow::SaveMultiLoggerPdf(const QString& path)
{
    loggerStruct* rec = CurrentRecording();
    const QString stamp = Clock::now().toString(QStringLiteral("_yyyyMMdd_hhmmss"));
    QString name;
    if (path.isEmpty()) {
        SaveNameParts parts;
        // The recorded name, not an unsent edit of the configuration tab.
        parts.serial = QString(RecordedTrip::name(*rec) + stamp).remove(QLatin1Char(' '));
        parts.extension = QStringLiteral(".pdf");
        name = BuiltName(*rec, parts);
    } else if (path.endsWith(QLatin1String(".pdf"))) {
        name = path;
    } else {
        SaveNameParts parts;
        parts.serial = stamp;
        parts.extension = QStringLiteral(".pdf");
        parts.folder = path;
        parts.descriptionRule = false;
        name = BuiltName(*rec, parts);
    }
    if (name.isEmpty())
        return false;
    QString kept, why;
    if (name != path)
        name = RecordDoor::besideKept(name, &kept, &why);
    // The report and its dataset: one act, each file named.
    RecordDoor::Act act;
    bool reportReplaces = false;
    act.setEntryFor([&](const QString& placed, bool replaces) {
        reportReplaces = replaces;
        return RecordDoor::savedBeside(placed, kept, replaces);
    });
    // The report makes each recording's rows as it writes its data pages: the data
    // table's lists of the whole selection are not built for it.
    // Report and dataset are of the trips as recorded.
    QList<loggerStruct*> selected;
    for (int i : mainApp->selectedLoggers) {
        if (i >= 0 && i < mainApp->loggerList.size())
            selected.append(&mainApp->loggerList[i]);
    }
    const RecordedTrip recorded(selected);
    CPdf writer(mainApp);
    if (!writer.Create_v7LcdMuFullMultiPdf(ui->m_tableWidgetMultiStat, &mainApp->selectedLoggers, &mainApp->loggerList,
                                           name)) {
        act.quiet();
        WarnNotSaved(SaveFailureText::message(name));
        return false;
    }
    ReportSaved(name, kept, why);
    if (mainApp->setting.pdfstatus & PdfOpenAfterSave)
        CPdf::OpenPdf(name);
    QString keptData, whyData;
    QString dataset = withExtension(name, QStringLiteral(".csv"));
    if (name != path)
        dataset = RecordDoor::besideKept(dataset, &keptData, &whyData);
    const bool datasetReplaces = QFileInfo::exists(dataset);
    const bool datasetSaved = writer.SaveLoggerTxtFileMulti(ui->m_tableWidgetMultiStat, &mainApp->selectedLoggers,
                                                            &mainApp->loggerList, dataset, mainApp->setting.csvSepIndex,
                                                            mainApp->setting.csvDecIndex);
    // Both files named: recorded anew before it is written.
    act.setEntry(RecordDoor::savedBeside(name, kept, reportReplaces) +
                 (datasetSaved ? QStringLiteral("; ") + RecordDoor::savedBeside(dataset, keptData, datasetReplaces)
                               : QString()));
    act.commit();
    if (!datasetSaved)
        WarnNotSaved(SaveFailureText::message(dataset));
    return true;
}

void MainWindow::ExportBatch(const QString& extension)
{
    if (!CurrentRecording() || !Allowed(MayExport(), QStringLiteral("Export")))
        return;
    const QList<int> selection = mainApp->selectedLoggers;
    QStringList problems;
    QSet<QString> written;
    CPdf writer(mainApp);
    for (int index : selection) {
        if (index < 0 || index >= mainApp->loggerList.size())
            continue;
        loggerStruct* rec = &mainApp->loggerList[index];
        if (!savable(*rec))
            continue;
        if (rec->strPath.isEmpty()) {
            problems << tr("%1 has no file yet: skipped.").arg(rec->strSerial);
            continue;
        }
        mainApp->selectedLoggers = {index};
        // Two recordings of one path (a file saved as another, then the original opened
        // again) never write one file: the later one gets a numbered name.
        QString name = withExtension(rec->strPath, extension);
        const QString base = withExtension(rec->strPath, QString());
        for (int copy = 2; written.contains(QFileInfo(name).absoluteFilePath()); ++copy)
            name = base + QStringLiteral("_%1").arg(copy) + extension;
        // A file there already is replaced, on the record, unless it cannot be: then the
        // export goes beside it.
        QString kept, why;
        name = RecordDoor::besideKept(name, &kept, &why);
        written.insert(QFileInfo(name).absoluteFilePath());
        RecordDoor::Act act;
        act.setEntryFor(RecordDoor::savedEntry(kept));
        bool ok = false;
        if (extension == QLatin1String(".pdf")) {
            ok = mainApp->WriteFullReport(&writer, rec, name);
        } else {
            ok = SaveTextExport(name, &mainApp->selectedLoggers, true);
        }
        if (ok) {
            act.commit();
            if (kept.isEmpty())
                statusBar()->showMessage(tr("Saved:") + QLatin1Char(' ') + name);
            else
                statusBar()->showMessage(RecordDoor::besideNote(name, kept, why));
        } else {
            act.quiet();
            problems << SaveFailureText::message(name);
        }
    }
    mainApp->selectedLoggers = selection;
    mainApp->table->PrepareLists(&mainApp->selectedLoggers);
    if (!problems.isEmpty())
        WarnNotSaved(problems.join(QLatin1Char('\n')));
}

void MainWindow::on_m_actionExportBatchExcel_triggered() { ExportBatch(QStringLiteral(".csv")); }

void MainWindow::on_m_actionExportBatchText_triggered() { ExportBatch(QStringLiteral(".txt")); }

void MainWindow::on_m_actionExportBatchPdf_triggered() { ExportBatch(QStringLiteral(".pdf")); }

