// Every write of a record is an act on the record: held on disk before its file is
// placed, its entry naming what it changed committed after, and a kill between the two
// turned by the next start into the entry, or into one saying the change was cut.
#include "brelvanatest.h"
#include "quietwindow.h"
#include "cfile.h"
#include "clock.h"
#include "cmainapp.h"
#include "cplot.h"
#include "cproduction.h"
#include "cuseradmin.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "heldintents.h"
#include "isolatedenvironment.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "namedrecordingfile.h"
#include "settingschange.h"
#include "spoolfolder.h"
#include "storefile.h"
#include "storelock.h"
#include "ui_mainwindow.h"
#include "../devices/filebytes.h"
#include "writetrace.h"

#include <QDir>
#include <QDeadlineTimer>
#include <QMap>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStatusBar>
#include <qcustomplot.h>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QDateTime kNow(QDate(2025, 6, 3), QTime(10, 20, 30));
const QDateTime kStart(QDate(2025, 6, 1), QTime(8, 0));
const char* const kRole = "BRELVANA_DOOR_ROLE";
const char* const kRoot = "BRELVANA_DOOR_ROOT";
const char* const kTarget = "BRELVANA_DOOR_TARGET";
}  // namespace

class TestRecordDoor : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

    QString home;
    int auditMark = 0;

    QString audit() const { return app->userAdmin->ReadAudit(Clock::now().date()).mid(auditMark); }
    // The entries since the mark, each without its time and user.
    QStringList entries() const
    {
        static const QRegularExpression header("^\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d - ");
        QStringList said;
        for (const QString& line : audit().split('\n', Qt::SkipEmptyParts))
            if (!header.match(line).hasMatch())
                said << line;
        return said;
    }
    QString status() const { return window->statusBar()->currentMessage(); }

    LoggerVolume::Params params(const QString& serial) const
    {
        LoggerVolume::Params p;
        p.model = "v7LcdMuH";
        p.label = "v7LcdMu";
        p.serial = serial;
        p.start = kStart;
        p.temperatures = {20.5, 21.0, 21.5, 22.0};
        p.humidities = {40.0, 41.0, 42.0, 43.0};
        return p;
    }
    // Multi-sensor LCD loggers, and a multi-use one for a serial starting with "M" (one
    // logger of a model is plugged in at a time).
    bool plugIn(const QStringList& serials)
    {
        for (const QString& serial : serials) {
            LoggerVolume::Params p = params(serial);
            if (serial.startsWith('M')) {
                p.model = "v7MuH";
                p.label = "v7Mu";
                p.hardware = 1;
            }
            if (LoggerVolume::layOut(testkit::volumes(), p).isEmpty())
                return false;
        }
        for (int i = 0; i < 30 && app->loggerList.size() < serials.size(); ++i)
            tick();
        return app->loggerList.size() == serials.size() && select(serials.first());
    }
    bool select(const QString& serial)
    {
        for (int i = 0; i < app->loggerList.size(); ++i)
            if (app->loggerList.at(i).strSerial == serial) {
                app->currentLogger = i;
                app->selectedLoggers = {i};
                window->UpdateControls();
                return true;
            }
        return false;
    }
    Cv7LcdMu* driver() { return app->loggerList[app->currentLogger].m_v7LcdMu; }
    void setAdditions(const QString& comment, const QStringList& annotations)
    {
        loggerStruct& rec = app->loggerList[app->currentLogger];
        if (rec.m_v7Mu) {
            rec.m_v7Mu->comment = comment;
            return;
        }
        Cv7LcdMu* d = driver();
        d->comment = comment;
        d->annotationText = annotations;
        d->annotationX.clear();
        d->annotationY.clear();
        for (int i = 0; i < annotations.size(); ++i) {
            d->annotationX << double(kStart.addSecs(60 * (i + 1)).toSecsSinceEpoch());
            d->annotationY << 21.0;
        }
        d->annotationCount = annotations.size();
    }
    QString commentIn(const QString& path)
    {
        NamedRecordingFile::Additions a;
        return NamedRecordingFile::additionsAt(app, path, &a) ? a.comment : QString("(unread)");
    }
    QStringList annotationsIn(const QString& path)
    {
        NamedRecordingFile::Additions a;
        if (!NamedRecordingFile::additionsAt(app, path, &a))
            return {"(unread)"};
        QStringList texts;
        for (const auto& note : a.annotations)
            texts << note.text;
        return texts;
    }
    void mark() { auditMark = app->userAdmin->ReadAudit(Clock::now().date()).size(); }
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* plot = ui->m_widgetGraph;
        QMouseEvent event(type, at, plot->mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(plot, &event);
    }
    // The graph of the current recording, shown.
    bool showGraph()
    {
        window->resize(1200, 900);
        window->show();
        ui->m_tabWidget->setCurrentWidget(ui->m_graph);
        window->RefreshPlot(&app->selectedLoggers, true);
        window->Timer();
        return window->m_plot != nullptr;
    }
    // Shift-click on the graph, the text typed, Enter: the edit ends.
    bool annotate(const QString& text)
    {
        if (!showGraph())
            return false;
        const QPoint at = ui->m_widgetGraph->axisRect()->rect().center();
        const int before = window->m_plot->annotations.size();
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
        window->Timer();
        if (window->m_plot->annotations.size() != before + 1 || !window->m_annotationEditing)
            return false;
        QTest::keyClicks(window, text);
        QTest::keyClick(window, Qt::Key_Return);
        window->Timer();
        return !window->m_annotationEditing;
    }

private slots:
    void init()
    {
        Clock::pin(kNow);
        if (!qEnvironmentVariableIsSet(kRole))
            QDir(HeldIntents::folder()).removeRecursively();
        openQuietWindow();
        app->setting.subFolder = 0;
        app->setting.pdfstatus = 0;
        app->setting.GMT = 0x52;
        app->setting.timeZone = "UTC";
        home = testkit::home() + "/saved";
        QDir(home).removeRecursively();
        QDir().mkpath(home);
        app->setting.HomePath = home;
        app->userAdmin->loggedUser = 0;
        mark();
    }
    void cleanup()
    {
        closeWindow();
        Clock::unpin();
    }

    // Each act that writes a recording, an export or a report writes one entry naming the
    // file and what it changed there; a report or export the program names itself is
    // never written over one that is there (it goes beside, the one there kept), and a
    // recording file that holds another recording is replaced only once the person said so.
    void actsNameWhatTheyChanged_data()
    {
        QTest::addColumn<QString>("act");
        QTest::addColumn<QString>("target");    // what the name holds before: nothing, a recording, an export
        QTest::addColumn<QString>("answer");    // to a question, if one is asked
        QTest::addColumn<QString>("written");   // the file written, relative to the home folder
        QTest::addColumn<QString>("entry");     // its entry, "%1" for the home folder
        QTest::addColumn<bool>("keptThere");    // what the name held stays as it was

        QTest::newRow("Save As recording, nothing there")
            << "save as" << "" << "" << "B.vtd" << "Save file: %1/B.vtd" << false;
        QTest::newRow("Save As recording over another recording, replaced")
            << "save as" << "recording" << "yes" << "B.vtd"
            << "Save file: %1/B.vtd: replaced the recording file there; comment: \"Rejected by QA\" --> "
               "\"Approved by QA\"; annotations: removed \"Hold\""
            << false;
        QTest::newRow("Save As recording over another recording, cancelled")
            << "save as" << "recording" << "cancel" << "" << "" << true;
        QTest::newRow("Save As text over an export") << "save as" << "export" << "" << "B.txt"
                                                    << "Save file: %1/B.txt: replaced the file there" << false;
        QTest::newRow("Save As spreadsheet, nothing there")
            << "save as" << "" << "" << "B.csv" << "Save file: %1/B.csv" << false;
        QTest::newRow("Save As report, nothing there")
            << "save as" << "" << "" << "B.pdf" << "Save file: %1/B.pdf" << false;
        QTest::newRow("Save of a recording still on its logger, with a note")
            << "save" << "" << "" << "A0000001_0000.vtd"
            << "Save file: %1/A0000001_0000.vtd; annotations: added \"Door open\"" << false;
        QTest::newRow("text export over an export there")
            << "export text" << "export" << "" << "A0000001_20250603_102030_2.txt"
            << "Save file: %1/A0000001_20250603_102030_2.txt (beside %1/A0000001_20250603_102030.txt, kept as it was)"
            << true;
        QTest::newRow("batch export of spreadsheets over one there")
            << "batch csv" << "export" << "" << "A_2.csv" << "Save file: %1/A_2.csv (beside %1/A.csv, kept as it was)"
            << true;
        QTest::newRow("batch export of reports over one there")
            << "batch pdf" << "export" << "" << "A_2.pdf" << "Save file: %1/A_2.pdf (beside %1/A.pdf, kept as it was)"
            << true;
        QTest::newRow("automatic save of a later save of the set over its report, signed meanwhile")
            << "automatic" << "export" << "" << "A0000001_0000_2.pdf"
            << "Save file: %1/A0000001_0000_2.pdf (beside %1/A0000001_0000.pdf, kept as it was)" << true;
    }
    void actsNameWhatTheyChanged()
    {
        QFETCH(QString, act);
        QFETCH(QString, target);
        QFETCH(QString, answer);
        QFETCH(QString, written);
        QFETCH(QString, entry);
        QFETCH(bool, keptThere);
        QVERIFY(plugIn(target == "recording" ? QStringList{"A0000001", "M0000002"} : QStringList{"A0000001"}));

        // What the name holds before the act.
        QString there;
        if (act == "save as")
            there = home + "/" + (written.isEmpty() ? "B.vtd" : written);
        else if (act == "export text")
            there = home + "/A0000001_20250603_102030.txt";
        else if (act == "batch csv")
            there = home + "/A.csv";
        else if (act == "batch pdf")
            there = home + "/A.pdf";
        else if (act == "automatic")
            there = home + "/A0000001_0000.pdf";
        if (target == "recording") {
            setAdditions("Rejected by QA", {"Hold"});
            QVERIFY(window->SaveAs(there));
            QVERIFY(select("M0000002"));
            setAdditions("Approved by QA", {});
        } else if (act == "automatic") {
            // The set saved after a download, its report signed since; the recording then
            // holds a note more, and the set is saved again.
            app->setting.automtion = AutoSaveVtd | AutoSavePdf;
            app->SaveFileAutomation();
            QVERIFY(QFileInfo::exists(there));
            QVERIFY(writeFile(there, "signed by QA\n"));
            setAdditions("", {"Door open"});
        } else if (target == "export") {
            QVERIFY(writeFile(there, "signed by QA\n"));
        }
        const QByteArray before = readFile(there);
        mark();

        MessageBoxDriver boxes(answer == "cancel" ? QMessageBox::Cancel : QMessageBox::Yes);
        if (act == "save as") {
            QCOMPARE(window->SaveAs(there), answer != "cancel");
        } else if (act == "save") {
            setAdditions("", {"Door open"});
            ui->m_actionSave->setEnabled(true);
            ui->m_actionSave->trigger();
        } else if (act == "export text") {
            ui->m_actionSaveTextFile->setEnabled(true);
            ui->m_actionSaveTextFile->trigger();
        } else if (act.startsWith("batch")) {
            app->loggerList[app->currentLogger].strPath = home + "/A.vtd";
            if (act == "batch csv")
                ui->m_actionExportBatchExcel->trigger();
            else
                ui->m_actionExportBatchPdf->trigger();
        } else if (act == "automatic") {
            app->SaveFileAutomation();
        }

        // Asked only where the name held another recording.
        QCOMPARE(boxes.texts.size(), target == "recording" ? 1 : 0);
        if (target == "recording")
            QVERIFY2(boxes.texts.first().contains("holds another recording") &&
                         boxes.texts.first().contains("Rejected by QA"),
                     qPrintable(boxes.texts.first()));
        if (keptThere)
            QCOMPARE(readFile(there), before);
        if (written.isEmpty()) {
            QCOMPARE(entries(), QStringList());
            QCOMPARE(commentIn(there), QString("Rejected by QA"));
            return;
        }
        QVERIFY2(QFileInfo::exists(home + "/" + written), qPrintable(QDir(home).entryList().join(", ")));
        const QString expected = entry.arg(home);
        QVERIFY2(entries().contains(expected), qPrintable(entries().join("\n")));
        // One entry for the file written, none claiming another write of it.
        QCOMPARE(entries().filter(home + "/" + written).size(), 1);
        if (target == "recording") {
            QCOMPARE(commentIn(there), QString("Approved by QA"));
            QCOMPARE(annotationsIn(there), QStringList());
        }
    }

    // The program's local folder, where an act's intent is held, removed since the login:
    // made again, and the act is held, placed and on the record as ever.
    void actMakesTheIntentsFolderAgain()
    {
        QVERIFY(plugIn({"A0000001"}));
        QVERIFY(QDir(HeldIntents::folder()).removeRecursively());
        mark();
        MessageBoxDriver boxes(QMessageBox::Ok);
        ui->m_actionSaveTextFile->setEnabled(true);
        ui->m_actionSaveTextFile->trigger();
        QCOMPARE(boxes.texts, QStringList());
        const QString written = home + "/A0000001_20250603_102030.txt";
        QVERIFY(QFileInfo::exists(written));
        QVERIFY2(entries().contains("Save file: " + written), qPrintable(entries().join("\n")));
        QVERIFY(QFileInfo(HeldIntents::folder()).isDir());
        QCOMPARE(StoreFileNames(), QStringList());
    }

    // The changes of the settings, of a calibration file, a merge, a production line and
    // a logger's configuration are each on the record with what they changed.
    void otherRecordsNameTheirChanges_data()
    {
        QTest::addColumn<QString>("act");
        QTest::addColumn<QStringList>("said");  // parts of its one entry, "%1" for the home folder
        QTest::newRow("settings from the preferences")
            << "settings"
            << QStringList{"Settings changed: ", "HomePath: \"%1\" --> \"%1/other\"", "csvSepIndex: \"1\" --> \"2\""};
        QTest::newRow("calibration file saved again")
            << "calibration" << QStringList{"Save calibration file: %1/cal/S-17.ini: ", "\" --> \""};
        QTest::newRow("merged reference file over one there")
            << "merge" << QStringList{"Merge: %1/merged/ref_merge_2.dbf from %1/ref.dbf and %1/hum.dbf",
                                     "(beside %1/merged/ref_merge.dbf, kept as it was)"};
        QTest::newRow("production log line")
            << "production" << QStringList{"Production log: %1/prod/", ",OK,", "YES"};
        QTest::newRow("Configure with a new description and interval")
            << "configure"
            << QStringList{"Configure: A0000001: ", "description: \"Demo logger\" --> \"Cold room 4\"",
                           "sampling interval: 60 s --> 600 s"};
    }
    void otherRecordsNameTheirChanges()
    {
        QFETCH(QString, act);
        QFETCH(QStringList, said);
        QVERIFY(plugIn({"A0000001"}));
        settingStruct& s = app->setting;
        if (act == "settings") {
            const settingStruct before = s;
            s.HomePath = home + "/other";
            s.csvSepIndex = 2;
            QVERIFY(StoreSettingsChange(window, before));
        } else if (act == "calibration") {
            s.CalHomePath = home + "/cal";
            QDir().mkpath(s.CalHomePath);
            s.sensorId = "S-17";
            QVERIFY(app->file->SaveCal(&s, false));
            mark();
            s.calCoeff[0] += 0.125;
            QVERIFY(app->file->SaveCal(&s, false));
        } else if (act == "merge") {
            QDir().mkpath(home + "/merged");
            QVERIFY(writeFile(home + "/ref.dbf", "1\t2025\t10:00\t20.5\r\n"));
            QVERIFY(writeFile(home + "/hum.dbf", "1\t2025\t10:00\t45.0\r\n"));
            QVERIFY(writeFile(home + "/merged/ref_merge.dbf", "signed\r\n"));
            QVERIFY(app->MergeLoggerRefFile(home + "/ref.dbf", home + "/hum.dbf", home + "/merged"));
            QCOMPARE(readFile(home + "/merged/ref_merge.dbf"), QByteArray("signed\r\n"));
        } else if (act == "production") {
            // No folder set: refused, nothing written at the root of the disk.
            s.prodPath.clear();
            mark();
            CProduction* production = app->production;
            QVERIFY(!production->SaveLog(&app->loggerList[0], "OK"));
            QVERIFY(!QFileInfo::exists(production->LogFilePath(kNow.date().year())));
            QCOMPARE(entries(), QStringList());
            s.prodPath = home + "/prod";
            QDir().mkpath(s.prodPath);
            QVERIFY(production->SaveLog(&app->loggerList[0], "OK"));
        } else if (act == "configure") {
            ui->m_lineEditConfDeviceDescription->setText("Cold room 4");
            ui->m_dateTimeEditConfInterval->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 10)));
            ui->m_checkBoxConfStartTime->setChecked(false);
            ui->m_checkBoxConfStopTime->setChecked(false);
            QVERIFY(window->ConfigureLogger(true));
        }
        QStringList matching = entries();
        for (const QString& part : said)
            matching = matching.filter(part.contains("%1") ? part.arg(home) : part);
        QVERIFY2(matching.size() == 1, qPrintable(entries().join("\n")));
        // Nothing is left held once the act's entry is written.
        QCOMPARE(StoreFileNames(), QStringList());
    }

    // A recording file made read-only by its owner is not rewritten by a comment or an
    // annotation: refused, said, and on the record; a recovery copy keeps what it refused.
    void readOnlyRecordingIsNotRewritten_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("comment") << "Comment";
        QTest::newRow("annotation") << "Annotations";
    }
    void readOnlyRecordingIsNotRewritten()
    {
        QFETCH(QString, what);
        QVERIFY(plugIn({"A0000001"}));
        const QString path = home + "/A.vtd";
        QVERIFY(window->SaveAs(path));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        testkit::clearVolumes();
        for (int i = 0; i < 30 && !app->loggerList.isEmpty(); ++i)
            tick();
        window->LoadFile({path});
        QCOMPARE(app->loggerList.size(), 1);
        QVERIFY(select("A0000001"));
        const QByteArray before = readFile(path);
        mark();
        MessageBoxDriver boxes;
        if (what == "Comment") {
            window->AddEditText2Graph();
            ui->m_lineEditAddEditText2Graph->setText("Checked");
            QTest::mouseClick(ui->m_pushButtonAddEditText2Graph, Qt::LeftButton);
        } else {
            QVERIFY(annotate("Door open"));
        }
        QCOMPARE(readFile(path), before);
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().contains(path + " is read-only"), qPrintable(boxes.texts.first()));
        const QStringList said = entries();
        QCOMPARE(said.size(), 2);
        QCOMPARE(said.first(), what + " refused: " + path + ": the file is read-only");
        // What the file refused is in no file: a recovery copy keeps it meanwhile.
        const QString kept = what == "Comment" ? "A0000001: \"\" --> \"Checked\"" : "A0000001: added \"Door open\"";
        QVERIFY2(said.last().startsWith(what + " kept in a recovery copy: ") && said.last().endsWith(".copy: " + kept),
                 qPrintable(said.last()));
    }

    // An annotation moved with the mouse is written into its file as the move ends, as an
    // edit of that annotation.
    void movedAnnotationIsWrittenWhenTheMoveEnds()
    {
        QVERIFY(plugIn({"A0000001"}));
        const QString path = home + "/A.vtd";
        // Above the curves, where a click takes the annotation.
        setAdditions("", {"Door open"});
        driver()->annotationY = {21.9};
        QVERIFY(window->SaveAs(path));
        testkit::clearVolumes();
        for (int i = 0; i < 30 && !app->loggerList.isEmpty(); ++i)
            tick();
        window->LoadFile({path});
        QVERIFY(select("A0000001"));
        QVERIFY(showGraph());
        QCOMPARE(window->m_plot->annotations.size(), 1);
        QCPItemText* note = window->m_plot->annotations.first();
        const QPoint from = note->position->pixelPosition().toPoint();
        const QPoint to = from + QPoint(60, 30);
        const double xBefore = driver()->annotationX.value(0);
        mark();
        // Selected (as a click selects it), then dragged.
        note->setSelected(true);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        window->Timer();
        for (int step = 1; step <= 6; ++step)
            send(QEvent::MouseMove, from + (to - from) * step / 6, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        window->Timer();
        Cv7LcdMu d(app);
        QVERIFY(d.LoadLoggerFile(path, true));
        QCOMPARE(d.annotationText, QStringList{"Door open"});
        QVERIFY2(d.annotationX.value(0) != xBefore, "the file still holds the annotation where it was");
        QCOMPARE(entries(), QStringList{"Annotations: " + path + ": moved \"Door open\""});
    }

    // An act's entry is on the disk before its intent goes: a power cut after the drop
    // cannot leave the exported file with neither its entry nor its intent.
    void entryIsOnTheDiskBeforeTheIntentGoes()
    {
        QVERIFY(plugIn({"A0000001"}));
        const QString day = app->userAdmin->AuditFilePath(kNow.date());
        const QString dayFile = QFileInfo(QFileInfo(day).path()).canonicalFilePath() + "/" + QFileInfo(day).fileName();
        QVERIFY(QDir().mkpath(HeldIntents::folder()));
        const QString intents = QFileInfo(HeldIntents::folder()).canonicalFilePath();
        WriteTrace trace;
        QString why;
        QVERIFY2(trace.start({dayFile, intents}, &why,
                             {"write", "fdatasync", "fsync", "unlinkat", "renameat", "renameat2"}),
                 qPrintable(why));
        ui->m_actionSaveTextFile->setEnabled(true);
        ui->m_actionSaveTextFile->trigger();
        const QVector<WriteTrace::Call> calls = trace.stopCalls();
        QVERIFY2(entries().contains("Save file: " + home + "/A0000001_20250603_102030.txt"),
                 qPrintable(entries().join("\n")));

        const auto find = [&calls](int from, const QByteArray& name, const QString& path, const QString& prefix = {}) {
            for (int i = from; i < calls.size(); ++i)
                if (calls.at(i).name == name && calls.at(i).path == path && calls.at(i).argument.startsWith(prefix))
                    return i;
            return -1;
        };
        QString seen;
        for (const WriteTrace::Call& c : calls)
            seen += QString("%1 %2 %3 = %4\n").arg(QString(c.name), c.path, c.argument).arg(c.result);
        const int write = find(0, "write", dayFile);
        const int drop = find(0, "unlinkat", intents, "record-intent-");
        QVERIFY2(write >= 0 && drop > write, qPrintable(seen));
        const int sync = find(write, "fdatasync", dayFile);
        QVERIFY2(sync > write && calls.at(sync).result == 0 && calls.at(sync).ended < calls.at(drop).begun,
                 qPrintable(seen));
    }

    // The day file's sync fails (a failing disk): the entry is not left in it, it is held
    // in the spool and said so, and written once when the disk works again.
    void failedSyncHoldsTheEntry()
    {
        if (qEnvironmentVariableIsSet(kRole))
            return childAct();
        QVERIFY(plugIn({"A0000001"}));
        const QString day = app->userAdmin->AuditFilePath(kNow.date());
        const QString exported = home + "/A0000001_20250603_102030.txt";
        const QString entry = "Save file: " + exported;
        // What the day held before: other acts of this class may have exported the same name.
        const int before = readFile(day).size();
        closeWindow();

        bool crashed = true;
        const QString out = QString::fromUtf8(runChildAct(
            "export text", "failedSyncHoldsTheEntry",
            {{"LD_PRELOAD", BRELVANA_SYNC_FAIL_LIB}, {"BRELVANA_DOOR_SYNC_FAIL", "/" + QFileInfo(day).fileName()}},
            &crashed));
        QVERIFY2(!crashed && out.contains("not killed"), qPrintable(out));

        // Exported, its entry held and said held (the export's own message says only the
        // file saved), nothing in the day file claiming it.
        QVERIFY(QFileInfo::exists(exported));
        QVERIFY2(out.contains("status: Saved: " + exported + "\nheld: Audit trail entries waiting to be written: 1\n"),
                 qPrintable(out.right(400)));
        QVERIFY(!readFile(day).mid(before).contains(entry.toUtf8()));
        const QStringList held = QDir(SpoolFolder::path()).entryList({"*.entry"}, QDir::Files | QDir::Hidden);
        QCOMPARE(held.size(), 1);
        QVERIFY(readFile(SpoolFolder::path() + "/" + held.first()).contains(entry.toUtf8()));
        QCOMPARE(StoreFileNames(), QStringList());

        // The next start writes it, once.
        openWindow();
        quietWindow(window);
        QTRY_VERIFY(QDir(SpoolFolder::path()).entryList({"*.entry", "*.marked"}, QDir::Files | QDir::Hidden).isEmpty());
        QCOMPARE(QString::fromUtf8(readFile(day).mid(before)).count(entry), 1);
    }

    // A kill after an act placed its file (or between a Configure's two logger writes,
    // or before the file was placed) leaves its intent; the next start writes the entry
    // when the file holds the change, or one saying the change was cut, and says so.
    void killedActIsSaidAtTheNextStart_data()
    {
        QTest::addColumn<QString>("act");
        QTest::addColumn<QString>("killAt");      // the file name ending whose rename or write kills
        QTest::addColumn<bool>("before");         // killed instead of the rename
        QTest::addColumn<QStringList>("said");    // parts of the start's entry, "%1" for the home folder
        const QString done = " [done at 2025-06-03T10:20:30; the program ended before this entry was written]";
        QTest::newRow("Save As recording, after the rename")
            << "save as" << "B.vtd" << false << QStringList{"Save file: %1/B.vtd" + done};
        QTest::newRow("Save As recording, before the rename")
            << "save as" << "B.vtd" << true
            << QStringList{"Cut by the end of the program at 2025-06-03T10:20:30, nothing was changed: Save file: %1/B.vtd"};
        QTest::newRow("Save As report, after the rename")
            << "save as pdf" << "B.pdf" << false << QStringList{"Save file: %1/B.pdf" + done};
        QTest::newRow("Save, after the rename")
            << "save" << "A0000001_0000.vtd" << false << QStringList{"Save file: %1/A0000001_0000.vtd" + done};
        QTest::newRow("comment, after the rename")
            << "comment" << "A.vtd" << false << QStringList{"Comment: %1/A.vtd: \"\" --> \"Checked\"" + done};
        QTest::newRow("annotation, after the rename")
            << "annotation" << "A.vtd" << false << QStringList{"Annotations: %1/A.vtd: added \"Door open\"" + done};
        QTest::newRow("batch export, after the rename")
            << "batch" << "A.csv" << false << QStringList{"Save file: %1/A.csv" + done};
        QTest::newRow("settings, after the rename")
            << "settings" << ".conf" << false << QStringList{"Settings changed: ", "HomePath: \"%1\" --> \"%1/other\"", done};
        QTest::newRow("Configure, between its two logger writes")
            << "configure" << ".PDF" << false
            << QStringList{"Cut by the end of the program at 2025-06-03T10:20:30, partly done (changed: ",
                           "Configure: A0000001: ", "description: \"Demo logger\" --> \"Cold room 4\""};
        QTest::newRow("Configure, after both logger writes")
            << "configure" << ".VTD" << false
            << QStringList{"Configure: A0000001: ", "description: \"Demo logger\" --> \"Cold room 4\"", done};
    }
    void killedActIsSaidAtTheNextStart()
    {
        QFETCH(QString, act);
        QFETCH(QString, killAt);
        QFETCH(bool, before);
        QFETCH(QStringList, said);
        if (qEnvironmentVariableIsSet(kRole))
            return childAct();
        QVERIFY(plugIn({"A0000001"}));
        if (act == "comment" || act == "annotation") {
            QVERIFY(window->SaveAs(home + "/A.vtd"));
            QVERIFY(QFileInfo::exists(home + "/A.vtd"));
        }
        const QString volumeData = app->loggerList.at(0).m_v7LcdMu->loggerFilePath;
        closeWindow();

        QMap<QString, QString> env {{"LD_PRELOAD", BRELVANA_RENAME_KILL}};
        // Armed by the child right before its act: nothing its start writes is killed.
        if (killAt == ".VTD")
            env.insert("BRELVANA_DOOR_KILL_WRITE", volumeData);
        else if (killAt == ".PDF")
            env.insert("BRELVANA_DOOR_KILL_WRITE", QFileInfo(volumeData).path() + "/" + pdfOf(volumeData));
        else
            env.insert("BRELVANA_DOOR_KILL_RENAME", killAt);
        if (before)
            env.insert("BRELVANA_KILL_BEFORE", "1");
        bool crashed = false;
        const QByteArray out = runChildAct(
            act, QString("killedActIsSaidAtTheNextStart:%1").arg(QTest::currentDataTag()), env, &crashed);
        QVERIFY2(crashed, out.constData());
        // Killed with its intent held.
        QCOMPARE(StoreFileNames().size(), 1);

        // The next start, the logger still plugged in.
        openWindow();
        quietWindow(window);
        const QStringList day = entries();
        QStringList matching = day;
        for (const QString& part : said)
            matching = matching.filter(part.contains("%1") ? part.arg(home) : part);
        QVERIFY2(matching.size() == 1, qPrintable(day.join("\n")));
        QVERIFY2(status().startsWith("Changes of records cut by the end of the program before their entries were written: 1."), qPrintable(status()));
        QCOMPARE(StoreFileNames(), QStringList());
        if (act == "configure" && killAt == ".PDF")
            QVERIFY(!day.filter("not changed: " + volumeData).isEmpty());
        // Said once: a second start finds nothing more to say of it.
        closeWindow();
        openWindow();
        quietWindow(window);
        QCOMPARE(entries().filter("[done at").size() + entries().filter("Cut by the end of the program").size(), 1);
    }

    // An intent is taken by a start only once its holder is gone: a running act holds
    // its file (through a rewrite too, at either side of its rename), an earlier build's
    // act its lock file beside it; once the holder is killed the intent is settled, and
    // nothing of it stays.
    void liveIntentIsLeftToItsHolder_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("stopAt");  // "before" or "after" the rewrite's rename; empty: one keep
        QTest::newRow("an act's hold") << "hold" << QString();
        QTest::newRow("an act's rewrite, before its rename") << "hold" << "before";
        QTest::newRow("an act's rewrite, after its rename") << "hold" << "after";
        QTest::newRow("an earlier build's lock file") << "lock file" << QString();
    }
    void liveIntentIsLeftToItsHolder()
    {
        QFETCH(QString, holder);
        QFETCH(QString, stopAt);
        if (qEnvironmentVariableIsSet(kRole))
            return childHold();
        closeWindow();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kRole, holder);
        env.insert(kRoot, testkit::root());
        env.insert("LD_PRELOAD", BRELVANA_RENAME_KILL);
        if (stopAt == "before")
            env.insert("BRELVANA_STOP_BEFORE", "1");
        QProcess child;
        auto stop = qScopeGuard([&] {
            if (child.state() != QProcess::NotRunning) {
                ::kill(pid_t(child.processId()), SIGKILL);
                child.waitForFinished();
            }
        });
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {"TestRecordDoor", QString("liveIntentIsLeftToItsHolder:%1").arg(QTest::currentDataTag())});
        QVERIFY(child.waitForStarted(60000));
        QByteArray out;
        QVERIFY2(readUntil(child, "kept\n", &out), out.constData());
        openWindow();
        quietWindow(window);
        const QString userFolder = app->userAdmin->userFolder;
        QStringList said;
        auto settle = [&] {
            return HeldIntents::settle(userFolder, [&](const QString&, const QString& text) {
                said << text;
                return true;
            });
        };
        QCOMPARE(StoreFileNames().size(), 1);
        const QString intent = HeldIntents::folder() + "/" + StoreFileNames().first();
        QCOMPARE(QFileInfo::exists(intent + ".lock"), holder == "lock file");
        QCOMPARE(settle(), QStringList());
        if (!stopAt.isEmpty()) {
            child.write("again\n");
            QVERIFY2(readUntil(child, "stopped at the rename\n", &out), out.constData());
            // Stopped for certain before the look.
            QTRY_VERIFY_WITH_TIMEOUT(processStopped(child.processId()), 20000);
            QCOMPARE(settle(), QStringList());
            QCOMPARE(StoreFileNames(), QStringList{QFileInfo(intent).fileName()});
            ::kill(pid_t(child.processId()), SIGCONT);
            QVERIFY2(readUntil(child, "kept again\n", &out), out.constData());
            QCOMPARE(settle(), QStringList());
        }
        QCOMPARE(StoreFileNames(), QStringList{QFileInfo(intent).fileName()});
        QCOMPARE(said, QStringList());

        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(60000));
        const QStringList settled = settle();
        QCOMPARE(settled.size(), 1);
        const QString entry = stopAt.isEmpty() ? "Held once" : "Held twice";
        QVERIFY2(settled.first().startsWith(entry + " [done at "), qPrintable(settled.first()));
        QCOMPARE(StoreFileNames(), QStringList());
        QVERIFY(!QFileInfo::exists(intent + ".lock"));
        QCOMPARE(QDir(HeldIntents::folder()).entryList({"record-intent-*"}, QDir::Files | QDir::Hidden | QDir::System),
                 QStringList());
    }

private:
    // Reads the child's output until it holds line (with what came before, in *out).
    static bool readUntil(QProcess& child, const QByteArray& line, QByteArray* out)
    {
        // Until the line comes or the child ends; the deadline only keeps a hung child
        // from holding the run.
        const QDeadlineTimer deadline(120000);
        while (!out->contains(line) && !deadline.hasExpired() && child.state() == QProcess::Running) {
            child.waitForReadyRead(1000);
            *out += child.readAll();
        }
        *out += child.readAll();
        const int at = out->indexOf(line);
        if (at < 0)
            return false;
        *out = out->mid(at + line.size());
        return true;
    }
    static bool processStopped(qint64 pid)
    {
        QFile stat(QString("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray text = stat.readAll();
        return text.mid(text.lastIndexOf(')') + 2, 1) == "T";
    }
    static QString pdfOf(const QString& dataPath)
    {
        for (const QString& name : QDir(QFileInfo(dataPath).path()).entryList(QDir::Files))
            if (name.endsWith(".pdf", Qt::CaseInsensitive))
                return name;
        return QString();
    }
    // The intents left in the program's local folder.
    static QStringList StoreFileNames()
    {
        return QDir(HeldIntents::folder()).entryList({"record-intent-*.dat"}, QDir::Files | QDir::Hidden);
    }
    // This test program again as a child making act (childAct) in this test's folders,
    // running function with extra in its environment: what it said, and whether it ended
    // by a signal (*crashed).
    QByteArray runChildAct(const QString& act, const QString& function, const QMap<QString, QString>& extra,
                           bool* crashed)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kRole, act);
        env.insert(kRoot, testkit::root());
        env.insert(kTarget, home);
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            env.insert(it.key(), it.value());
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {"TestRecordDoor", function});
        // The deadlines guard against a hang only.
        if (!child.waitForStarted(60000) || !child.waitForFinished(300000)) {
            child.kill();
            child.waitForFinished();
            return "the child did not end: " + child.readAll();
        }
        *crashed = child.exitStatus() == QProcess::CrashExit;
        return child.readAll();
    }
    // The child: the act, in the parent's folders, killed by the preloaded shim.
    void childAct()
    {
        const QString act = qEnvironmentVariable(kRole);
        const QString parentRoot = qEnvironmentVariable(kRoot);
        closeWindow();
        testkit::isolateEnvironment(parentRoot);
        testkit::isolateSettingsPaths(parentRoot);
        Clock::pin(kNow);
        openQuietWindow();
        home = qEnvironmentVariable(kTarget);
        app->setting.HomePath = home;
        app->setting.subFolder = 0;
        app->setting.pdfstatus = 0;
        app->setting.GMT = 0x52;
        app->setting.timeZone = "UTC";
        app->userAdmin->loggedUser = 0;
        MessageBoxDriver boxes(QMessageBox::Yes);
        if (act == "comment" || act == "annotation") {
            window->LoadFile({home + "/A.vtd"});
            QVERIFY(select("A0000001"));
        } else {
            for (int i = 0; i < 30 && app->loggerList.isEmpty(); ++i)
                tick();
            QVERIFY(select("A0000001"));
        }
        for (const char* name : {"KILL_WRITE", "KILL_RENAME", "SYNC_FAIL"})
            if (qEnvironmentVariableIsSet(QByteArray("BRELVANA_DOOR_") + name))
                qputenv(QByteArray("BRELVANA_") + name, qgetenv(QByteArray("BRELVANA_DOOR_") + name));
        if (act == "save as")
            window->SaveAs(home + "/B.vtd");
        else if (act == "save as pdf")
            window->SaveAs(home + "/B.pdf");
        else if (act == "save") {
            ui->m_actionSave->setEnabled(true);
            ui->m_actionSave->trigger();
        }
        else if (act == "comment") {
            window->AddEditText2Graph();
            ui->m_lineEditAddEditText2Graph->setText("Checked");
            QTest::mouseClick(ui->m_pushButtonAddEditText2Graph, Qt::LeftButton);
        } else if (act == "annotation") {
            annotate("Door open");
        } else if (act == "batch") {
            app->loggerList[0].strPath = home + "/A.vtd";
            ui->m_actionExportBatchExcel->trigger();
        } else if (act == "settings") {
            const settingStruct before = app->setting;
            app->setting.HomePath = home + "/other";
            StoreSettingsChange(window, before);
        } else if (act == "configure") {
            ui->m_lineEditConfDeviceDescription->setText("Cold room 4");
            ui->m_checkBoxConfStartTime->setChecked(false);
            ui->m_checkBoxConfStopTime->setChecked(false);
            window->ConfigureLogger(true);
        } else if (act == "export text") {
            ui->m_actionSaveTextFile->setEnabled(true);
            ui->m_actionSaveTextFile->trigger();
        }
        std::printf("status: %s\nheld: %s\nnot killed\n", qPrintable(status()),
                    qPrintable(window->m_auditHeldLabel->isVisibleTo(window) ? window->m_auditHeldLabel->text() : QString()));
        std::fflush(stdout);
        ::_exit(0);
    }
    // The child: an intent of the parent's user folder held until the parent kills it,
    // by an act's hold (kept again when the parent says so, stopped at the rename of
    // that rewrite) or as an earlier build held it, by a lock file beside it.
    void childHold()
    {
        const QString role = qEnvironmentVariable(kRole);
        closeWindow();
        testkit::isolateEnvironment(qEnvironmentVariable(kRoot));
        testkit::isolateSettingsPaths(qEnvironmentVariable(kRoot));
        openQuietWindow();
        HeldIntent intent;
        intent.folder = app->userAdmin->userFolder;
        intent.who = "admin";
        intent.when = kNow.toMSecsSinceEpoch();
        intent.entry = "Held once";
        auto say = [](const char* text) {
            std::printf("%s\n", text);
            std::fflush(stdout);
        };
        HeldIntents::Hold hold;
        QVERIFY(hold.keep(intent));
        if (role == "lock file") {
            // The same intent under a name of this process's, its lock file taken first.
            const QString name = StoreFileNames().value(0);
            QByteArray bytes;
            QVERIFY(StoreFile::read(HeldIntents::folder() + "/" + name, &bytes));
            hold.drop();
            const QString path = HeldIntents::folder() + QString("/record-intent-%1-1-1.dat").arg(::getpid());
            StoreLock lock(path);
            QVERIFY(lock.isLocked());
            QVERIFY(StoreFile::replace(path, bytes, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            say("kept");
            for (;;)
                ::pause();
        }
        say("kept");
        char line[64];
        if (std::fgets(line, sizeof line, stdin)) {
            qputenv("BRELVANA_STOP_RENAME", QFile::encodeName(StoreFileNames().value(0)));
            intent.entry = "Held twice";
            QVERIFY(hold.keep(intent));
            qunsetenv("BRELVANA_STOP_RENAME");
            say("kept again");
        }
        for (;;)
            ::pause();
    }
};

BRELVANA_TEST(TestRecordDoor)
#include "tst_recorddoor.moc"
