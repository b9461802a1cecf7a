// Automatic saving of a downloaded recording.
#include "cmainapp.h"
#include "cpdf.h"
#include "ctable.h"
#include "loggertype.h"
#include "mainwindow.h"
#include "namedrecordingfile.h"
#include "recordedtrip.h"
#include "recorddoor.h"
#include "recordingdrivers.h"
#include "savefailuretext.h"
#include "tableexport.h"

#include <QFileInfo>
#include <QSet>

QByteArray CMainApp::RecordingImage(const loggerStruct& rec)
{
    return RecordedTrip::header(rec);
}

bool CMainApp::WriteFullReport(CPdf* writer, const loggerStruct* rec, const QString& path, WrittenFile::Kind kind)
{
    int index = 0;
    while (index < loggerList.size() && &loggerList.at(index) != rec)
        ++index;
    if (index == loggerList.size())
        return false;
    // The rows of this recording alone, whatever else is selected and in which order,
    // made for the data pages, their only reader; the data table's lists stay those of
    // the selection.
    tableListStruct rows;
    if (setting.pdfstatus & PdfAddData)
        rows = table->RecordingRows(index);
    loggerStruct current = *rec;
    // The report is of the trip as recorded, whatever the configuration tab holds now.
    const RecordedTrip recorded(&current);
    switch (rec->loggerType) {
    case LoggerTypeV7LcdMu: return rec->m_v7LcdMu && writer->Create_v7LcdMuFullPdf(&current, &rows, path, kind);
    case LoggerTypeV7Mu: return rec->m_v7Mu && writer->Create_v7MuFullPdf(&current, &rows, path, kind);
    case LoggerTypeV7Lcd: return rec->m_v7Lcd && writer->Create_v7LcdFullPdf(&current, rows.rows, path, kind);
    case LoggerTypeKPod:
        return rec->m_kPod && writer->Create_kPodPdfFull(&current, rows.rows, rows.rowsExt, path, kind);
    default: return false;
    }
}

QList<int> CMainApp::ExportSelection(QStringList* leftOut) const
{
    // The export's table is laid out for one model and its file is named after the
    // current recording: it holds the selected recordings of that model, and says
    // which others it leaves out.
    QList<int> rows;
    if (currentLogger < 0 || currentLogger >= loggerList.size())
        return rows;
    const int model = loggerList.at(currentLogger).loggerType;
    for (int index : selectedLoggers) {
        if (index < 0 || index >= loggerList.size())
            continue;
        if (loggerList.at(index).loggerType == model)
            rows << index;
        else if (leftOut)
            *leftOut << RecordedTrip::serial(loggerList.at(index));
    }
    if (!rows.contains(currentLogger))
        rows.prepend(currentLogger);
    return rows;
}

QString CMainApp::LeftOutOfExport(const QStringList& leftOut) const
{
    if (leftOut.isEmpty() || currentLogger < 0 || currentLogger >= loggerList.size())
        return QString();
    return tr("The export holds the recordings of the model of %1 only. Left out: %2")
        .arg(RecordedTrip::serial(loggerList.at(currentLogger)), leftOut.join(QStringLiteral(", ")));
}

QStringList CMainApp::ReportLeftOut(bool multiLogger) const
{
    QStringList leftOut;
    QSet<int> seen;
    for (int index : selectedLoggers) {
        if (index < 0 || index >= loggerList.size() || seen.contains(index))
            continue;
        seen.insert(index);
        const bool held = multiLogger ? loggerList.at(index).m_v7LcdMu != nullptr : index == currentLogger;
        if (!held)
            leftOut << RecordedTrip::serial(loggerList.at(index));
    }
    return leftOut;
}

QString CMainApp::LeftOutOfReport(const QStringList& leftOut, bool multiLogger) const
{
    if (leftOut.isEmpty() || currentLogger < 0 || currentLogger >= loggerList.size())
        return QString();
    if (multiLogger)
        return tr("The multi-logger report holds the multi-sensor LCD recordings only. Left out: %1")
            .arg(leftOut.join(QStringLiteral(", ")));
    return tr("The report holds the recording of %1 only. Left out: %2")
        .arg(RecordedTrip::serial(loggerList.at(currentLogger)), leftOut.join(QStringLiteral(", ")));
}

void CMainApp::SaveFileAutomation()
{
    if (currentLogger < 0 || currentLogger >= loggerList.size())
        return;
    loggerStruct rec = loggerList.at(currentLogger);
    QString serial;
    quint16 trip = 0;
    if (!ImageSerialAndTrip(rec.loggerType, RecordingImage(rec), &serial, &trip))
        return;
    const quint16 kinds = setting.automtion;
    if (!(kinds & (AutoSaveVtd | AutoSaveTxt | AutoSaveCsv | AutoSavePdf | AutoSaveJpg)))
        return;
    // The status bar names files; its tooltip gives their full paths.
    auto show = [this](const QString& text, const QString& detail = QString()) {
        if (mainWindow)
            mainWindow->ShowMessage(text, 10, detail);
    };
    auto joined = [](const QString& note, const QString& text) {
        return note.isEmpty() ? text : note + QLatin1Char(' ') + text;
    };
    // Every file not written is said at the end, all in one message: none hides another.
    // Why, as its write said it (a later write's failure takes its place).
    QStringList notSaved, why;
    auto failed = [&](const QString& path) {
        notSaved << path;
        why << SaveFailureText::message(path).replace(QLatin1Char('\n'), QLatin1Char(' '));
    };
    // A file there that holds what this recording lacks is kept: the set goes beside it,
    // or is not saved again where the set saved beside it last holds this recording.
    NamedRecordingFile::Options options;
    options.stamped = kinds & AutoDateInName;
    options.set = true;
    options.notAgain = true;
    const QString asked = AutoSavePath(serial, trip, QStringLiteral(".vtd"));
    NamedRecordingFile::Plan plan;
    if (kinds & AutoSaveVtd) {
        bool ok = false;
        {
            using Additions = NamedRecordingFile::Additions;
            const Additions mine = NamedRecordingFile::additionsOf(rec);
            Additions there;
            const bool wasThere = NamedRecordingFile::additionsAt(this, asked, &there);
            // The entry names where the plan put the file and what it replaced there.
            RecordDoor::Act act;
            act.setEntryFor([&](const QString& path, bool) {
                const bool replaced = wasThere && path == asked;
                return MainWindow::SavedEntry(path, replaced ? there : Additions(), mine, replaced);
            });
            {
                const RecordedTrip recorded(&rec);
                RecordingDrivers::with(rec, [&](auto& d) { ok = NamedRecordingFile::save(this, d, rec, asked, options, &plan); });
            }
            if (!ok)
                act.quiet();
        }
        const QString saved = tr("Files have successfully been saved:") + QLatin1Char(' ');
        if (plan.how == NamedRecordingFile::How::Saved)
            show(NamedRecordingFile::note(plan, false), NamedRecordingFile::note(plan, true));
        else if (ok)
            show(joined(NamedRecordingFile::note(plan, false), saved + NamedRecordingFile::shownName(plan, plan.path, false)),
                 joined(NamedRecordingFile::note(plan, true), saved + NamedRecordingFile::shownName(plan, plan.path, true)));
        else
            failed(plan.path.isEmpty() ? asked : plan.path);
    } else {
        {
            const RecordedTrip recorded(&rec);
            plan = NamedRecordingFile::plan(this, rec, asked, options);
        }
        if (!NamedRecordingFile::note(plan, false).isEmpty())
            show(NamedRecordingFile::note(plan, false), NamedRecordingFile::note(plan, true));
    }
    const QString addition = plan.addition();
    auto savePath = [&](const QString& extension) {
        QString path = AutoSavePath(serial, trip, extension);
        if (!path.isEmpty() && !addition.isEmpty())
            path.insert(path.size() - extension.size(), addition);
        return path;
    };
    // An export or report of the set there is replaced, on the record, unless it cannot be
    // (read-only, another account's): then the new one goes beside it, and says so.
    QString kept, keptWhy;
    auto besideOf = [&](const QString& path) {
        const QString name = RecordDoor::besideKept(path, &kept, &keptWhy);
        if (!kept.isEmpty())
            show(RecordDoor::besideNote(name, kept, keptWhy), RecordDoor::besideNote(name, kept, keptWhy));
        return name;
    };
    // Of a set saved already, only the files it lacks are written.
    auto wanted = [&](quint16 kind, const QString& path) {
        if (!(kinds & kind))
            return false;
        const QFileInfo there(path);
        return plan.how != NamedRecordingFile::How::Saved || !(there.isFile() && !there.isSymLink());
    };
    // The export rows of the table for the selected recordings of this one's model.
    QStringList leftOut;
    QList<int> exported = ExportSelection(&leftOut);
    auto refreshTable = [&]() { table->PrepareLists(&exported); };

    for (const auto& kind : {qMakePair(quint16(AutoSaveTxt), QStringLiteral(".txt")),
                             qMakePair(quint16(AutoSaveCsv), QStringLiteral(".csv"))}) {
        const QString there = savePath(kind.second);
        if (!wanted(kind.first, there))
            continue;
        const QString path = besideOf(there);
        RecordDoor::Act act;
        act.setEntryFor(RecordDoor::savedEntry(kept));
        refreshTable();
        if (!TableExport::save(path, &exported, table->exportRows, &table->specRows, setting.csvSepIndex,
                               setting.csvDecIndex))
            failed(path);
        else if (!leftOut.isEmpty())
            show(LeftOutOfExport(leftOut));
    }
    const QString pdfThere = savePath(QStringLiteral(".pdf"));
    if (wanted(AutoSavePdf, pdfThere)) {
        const QString pdf = besideOf(pdfThere);
        RecordDoor::Act act;
        act.setEntryFor(RecordDoor::savedEntry(kept));
        const bool hasReport = rec.loggerType == LoggerTypeV7LcdMu ? rec.m_v7LcdMu != nullptr
                             : rec.loggerType == LoggerTypeV7Mu  ? rec.m_v7Mu != nullptr
                             : rec.loggerType == LoggerTypeV7Lcd ? rec.m_v7Lcd != nullptr
                             : rec.loggerType == LoggerTypeKPod  ? rec.m_kPod != nullptr
                                                                 : false;
        if (hasReport) {
            CPdf report(this);
            const bool ok = WriteFullReport(&report, &loggerList.at(currentLogger), pdf);
            // A report that was not written is not opened: the viewer would show an
            // old file of that name, or nothing.
            if (!ok)
                failed(pdf);
            else if (kinds & AutoOpenPdf)
                CPdf::OpenPdf(pdf);
        }
    }
    const QString jpgThere = savePath(QStringLiteral(".jpg"));
    if (wanted(AutoSaveJpg, jpgThere)) {
        const QString jpg = besideOf(jpgThere);
        RecordDoor::Act act;
        act.setEntryFor(RecordDoor::savedEntry(kept));
        if (!mainWindow || !mainWindow->SavePlotJpg(jpg))
            failed(jpg);
    }
    if (!notSaved.isEmpty() && mainWindow)
        mainWindow->WarnFilesNotSaved(tr("The automatic save could not write these files of %1:").arg(serial), notSaved,
                                      why);
}
