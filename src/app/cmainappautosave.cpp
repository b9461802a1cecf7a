// Automatic saving of a downloaded recording.
#include "cfile.h"
#include "ckpod.h"
#include "clock.h"
#include "cmainapp.h"
#include "cpdf.h"
#include "ctable.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "mainwindow.h"
#include "recordedtrip.h"
#include "recordingdrivers.h"
#include "savefailuretext.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <cmath>
#include <memory>

namespace {
// The files one automatic save writes under one name.
const char* const kSaveSet[] = {".vtd", ".txt", ".csv", ".pdf", ".jpg"};

// A plain file stands there; a folder or a link is left to the writer, which refuses it.
bool plainFileAt(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

bool anyOfSetAt(const QString& stem)
{
    for (const char* extension : kSaveSet)
        if (plainFileAt(stem + QLatin1String(extension)))
            return true;
    return false;
}

// Times in milliseconds: a decoded time is a whole second, or a fraction the same
// decoding gives again.
qint64 timeKey(double seconds) { return qint64(std::llround(seconds * 1000.0)); }

// A recording file read and decoded as opening it does, its serial as recorded; false
// when the file cannot be read as a recording.
bool readRecordingFile(CMainApp* app, const QString& path, loggerStruct* out, QString* serial)
{
    loggerStruct rec;
    const int type = app->file->CheckLoggerType(path);
    bool read = false;
    auto decode = [&](auto* made, auto member) {
        std::unique_ptr<std::remove_pointer_t<decltype(made)>> driver(made);
        if (!driver->LoadLoggerFile(path, false))
            return;
        RecordingDrivers::copyToLog(*driver, &rec);
        rec.loggerType = quint16(type);
        rec.*member = driver.get();
        driver->FillData(&rec, false);
        RecordedTrip::keep(&rec);
        *serial = RecordedTrip::serial(rec);
        rec.*member = nullptr;
        read = true;
    };
    switch (type) {
    case LoggerTypeV7Mu: decode(new Cv7Mu(app), &loggerStruct::m_v7Mu); break;
    case LoggerTypeV7Lcd: decode(new Cv7Lcd(app), &loggerStruct::m_v7Lcd); break;
    case LoggerTypeV7LcdMu: decode(new Cv7LcdMu(app), &loggerStruct::m_v7LcdMu); break;
    case LoggerTypeKPod: decode(new CkPod(app), &loggerStruct::m_kPod); break;
    default: break;
    }
    if (read)
        *out = rec;
    return read;
}

// Every sample of old is in now (the same value at the same time), both of one logger
// (type, serial) and one start.
bool holdsRecording(const loggerStruct& now, const QString& nowSerial, const loggerStruct& old,
                    const QString& oldSerial)
{
    if (now.loggerType != old.loggerType || nowSerial != oldSerial || now.startDateTime != old.startDateTime)
        return false;
    if (old.xData.size() > now.xData.size() || old.yData.size() > now.yData.size())
        return false;
    for (int series = 0; series < old.xData.size(); ++series) {
        const QList<double>& oldX = old.xData.at(series);
        const QList<double> oldY = old.yData.value(series);
        const QList<double>& nowX = now.xData.at(series);
        const QList<double> nowY = now.yData.value(series);
        if (oldY.size() < oldX.size())
            return false;
        QMultiHash<qint64, double> values;
        for (int i = 0; i < nowX.size() && i < nowY.size(); ++i)
            values.insert(timeKey(nowX.at(i)), nowY.at(i));
        for (int i = 0; i < oldX.size(); ++i) {
            const double value = oldY.at(i);
            bool found = false;
            const auto range = values.equal_range(timeKey(oldX.at(i)));
            for (auto it = range.first; it != range.second && !found; ++it)
                found = it.value() == value || (std::isnan(value) && std::isnan(it.value()));
            if (!found)
                return false;
        }
    }
    return true;
}

// What the files of an automatic save named vtdPath add before their extension to take
// a free name beside it: a file of that set there comes from a recording that rec does
// not contain (another logger or start, a sample it lacks) or cannot be read as one, and
// is kept (*kept names it). Empty when the names are replaced.
QString keepingAddition(CMainApp* app, const QString& vtdPath, const loggerStruct& rec, QString* kept)
{
    kept->clear();
    const QString vtd = QStringLiteral(".vtd");
    if (vtdPath.isEmpty() || !vtdPath.endsWith(vtd))
        return QString();
    const QString stem = vtdPath.left(vtdPath.size() - vtd.size());
    // A folder or a link at the recording file's name is the writers' to refuse, and say.
    const QFileInfo vtdInfo(vtdPath);
    if ((vtdInfo.exists() || vtdInfo.isSymLink()) && !plainFileAt(vtdPath))
        return QString();
    if (!anyOfSetAt(stem))
        return QString();
    // The set's recording file tells what they were made from; without it (or unread)
    // nothing shows that this recording holds theirs.
    if (plainFileAt(vtdPath)) {
        loggerStruct old;
        QString oldSerial;
        if (readRecordingFile(app, vtdPath, &old, &oldSerial) &&
            holdsRecording(rec, RecordedTrip::serial(rec), old, oldSerial))
            return QString();
        *kept = vtdPath;
    } else {
        for (const char* extension : kSaveSet)
            if (kept->isEmpty() && plainFileAt(stem + QLatin1String(extension)))
                *kept = stem + QLatin1String(extension);
    }
    // The Part's stamp form; a name that has it already takes a number.
    const bool stamped = app->setting.automtion & AutoDateInName;
    const QString stamp = stamped ? QString() : Clock::now().toString(QStringLiteral("_yyyyMMdd_hhmmss"));
    for (int number = stamped ? 2 : 1;; ++number) {
        const QString addition = stamp + (number > 1 ? QStringLiteral("_%1").arg(number) : QString());
        if (!anyOfSetAt(stem + addition))
            return addition;
    }
}
}  // namespace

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

QString CMainApp::AutoSaveKeeping(const QString& vtdPath, const loggerStruct& rec, QString* keptNote)
{
    QString kept;
    const QString addition = keepingAddition(this, vtdPath, rec, &kept);
    *keptNote = kept.isEmpty() ? QString() : KeptNote(kept);
    if (addition.isEmpty())
        return vtdPath;
    return QString(vtdPath).insert(vtdPath.size() - 4, addition);
}

QString CMainApp::KeptNote(const QString& kept)
{
    return tr("%1 holds a recording that this one does not contain: it is kept, and this recording is "
              "saved beside it.")
        .arg(QDir::toNativeSeparators(kept));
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
    // Files there made from a recording this one does not hold are kept: this save
    // takes a free name beside them.
    QString kept;
    const bool writes = kinds & (AutoSaveVtd | AutoSaveTxt | AutoSaveCsv | AutoSavePdf | AutoSaveJpg);
    const QString addition =
        writes ? keepingAddition(this, AutoSavePath(serial, trip, QStringLiteral(".vtd")), rec, &kept) : QString();
    const QString keptNote = kept.isEmpty() ? QString() : KeptNote(kept);
    auto savePath = [&](const QString& extension) {
        QString path = AutoSavePath(serial, trip, extension);
        if (!path.isEmpty() && !addition.isEmpty())
            path.insert(path.size() - extension.size(), addition);
        return path;
    };
    if (!keptNote.isEmpty() && !(kinds & AutoSaveVtd))
        show(keptNote);
    // The export rows of the table for the selected recordings of this one's model.
    QStringList leftOut;
    QList<int> exported = ExportSelection(&leftOut);
    auto refreshTable = [&]() { table->PrepareLists(&exported); };

    if (kinds & AutoSaveVtd) {
        const QString path = savePath(QStringLiteral(".vtd"));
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
            show((keptNote.isEmpty() ? QString() : keptNote + QLatin1Char(' ')) + tr("Files have successfully been saved:") +
                 path);
        else
            failed(path);
    }
    for (const auto& kind : {qMakePair(quint16(AutoSaveTxt), QStringLiteral(".txt")),
                             qMakePair(quint16(AutoSaveCsv), QStringLiteral(".csv"))}) {
        if (!(kinds & kind.first))
            continue;
        const QString path = savePath(kind.second);
        refreshTable();
        if (!file->SaveLoggerTxtFile(path, &exported, &table->exportRows, &table->specRows, setting.csvSepIndex,
                                     setting.csvDecIndex))
            failed(path);
        else if (!leftOut.isEmpty())
            show(LeftOutOfExport(leftOut));
    }
    if (kinds & AutoSavePdf) {
        const QString path = savePath(QStringLiteral(".pdf"));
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
        const QString path = savePath(QStringLiteral(".jpg"));
        if (!mainWindow || !mainWindow->SavePlotJpg(path))
            failed(path);
    }
}
