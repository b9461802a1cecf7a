// Automatic saving of a downloaded recording.
#include "cfile.h"
#include "ckpod.h"
#include "cmainapp.h"
#include "cpdf.h"
#include "ctable.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "mainwindow.h"
#include "recordedtrip.h"
#include "savefailuretext.h"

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
    auto show = [this](const QString& text) {
        if (mainWindow)
            mainWindow->ShowMessage(text, 10);
    };
    // One line in the status bar: what was not saved and why.
    auto failed = [&](const QString& path) { show(SaveFailureText::message(path).replace(QLatin1Char('\n'), QLatin1Char(' '))); };
    // The export rows of the table for the selected recordings of this one's model.
    QStringList leftOut;
    QList<int> exported = ExportSelection(&leftOut);
    auto refreshTable = [&]() { table->PrepareLists(&exported); };

    if (kinds & AutoSaveVtd) {
        const QString path = AutoSavePath(serial, trip, QStringLiteral(".vtd"));
        bool ok = false;
        const RecordedTrip recorded(&rec);
        if (rec.loggerType == LoggerTypeV7LcdMu && rec.m_v7LcdMu)
            ok = rec.m_v7LcdMu->SaveLoggerFile(path);
        else if (rec.loggerType == LoggerTypeV7Mu && rec.m_v7Mu)
            ok = rec.m_v7Mu->SaveLoggerFile(path);
        else if (rec.loggerType == LoggerTypeV7Lcd && rec.m_v7Lcd)
            ok = rec.m_v7Lcd->SaveLoggerFile(path);
        else if (rec.loggerType == LoggerTypeKPod && rec.m_kPod)
            ok = rec.m_kPod->SaveLoggerFile(path);
        if (ok)
            show(tr("Files have successfully been saved:") + path);
        else
            failed(path);
    }
    for (const auto& kind : {qMakePair(quint16(AutoSaveTxt), QStringLiteral(".txt")),
                             qMakePair(quint16(AutoSaveCsv), QStringLiteral(".csv"))}) {
        if (!(kinds & kind.first))
            continue;
        const QString path = AutoSavePath(serial, trip, kind.second);
        refreshTable();
        if (!file->SaveLoggerTxtFile(path, &exported, &table->exportRows, &table->specRows, setting.csvSepIndex,
                                     setting.csvDecIndex))
            failed(path);
        else if (!leftOut.isEmpty())
            show(LeftOutOfExport(leftOut));
    }
    if (kinds & AutoSavePdf) {
        const QString path = AutoSavePath(serial, trip, QStringLiteral(".pdf"));
        const bool hasReport = rec.loggerType == LoggerTypeV7LcdMu ? rec.m_v7LcdMu != nullptr
                             : rec.loggerType == LoggerTypeV7Mu  ? rec.m_v7Mu != nullptr
                             : rec.loggerType == LoggerTypeV7Lcd ? rec.m_v7Lcd != nullptr
                             : rec.loggerType == LoggerTypeKPod  ? rec.m_kPod != nullptr
                                                                 : false;
        if (hasReport) {
            CPdf report(this);
            const bool ok = WriteFullReport(&report, &loggerList.at(currentLogger), path);
            // A report that was not written is not opened: the viewer would show an
            // old file of that name, or nothing.
            if (!ok)
                failed(path);
            else if (kinds & AutoOpenPdf)
                CPdf::OpenPdf(path);
        }
    }
    if (kinds & AutoSaveJpg) {
        const QString path = AutoSavePath(serial, trip, QStringLiteral(".jpg"));
        if (!mainWindow || !mainWindow->SavePlotJpg(path))
            failed(path);
    }
}
