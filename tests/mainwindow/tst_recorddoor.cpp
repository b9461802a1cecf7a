// Every write of a record is an act on the record: recorded in the account's journal
// before its file changes, its entry naming what it changed written after. A report or
// export the program names itself replaces the file at its name, on the record, unless
// that file cannot be replaced.
#include "recorddoorfixture.h"
#include "otheraccounts.h"
#include "writetrace.h"

#include <sys/stat.h>

using namespace recorddoor;

class TestRecordDoor : public QObject, protected RecordDoorFixture
{
    Q_OBJECT

private slots:
    void init() { beginTest(); }
    void cleanup() { endTest(); }

    // Each act that writes a recording, an export or a report writes one entry naming the
    // file and what it changed there; a report or export the program names itself
    // replaces the file at its name and says so, and a recording file that holds another
    // recording is replaced only once the person said so.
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
            << "export text" << "export" << "" << "A0000001_20250603_102030.txt"
            << "Save file: %1/A0000001_20250603_102030.txt: replaced the file there" << false;
        QTest::newRow("batch export of spreadsheets over one there")
            << "batch csv" << "export" << "" << "A.csv" << "Save file: %1/A.csv: replaced the file there" << false;
        QTest::newRow("batch export of reports over one there")
            << "batch pdf" << "export" << "" << "A.pdf" << "Save file: %1/A.pdf: replaced the file there" << false;
        QTest::newRow("automatic save of a later save of the set over its report")
            << "automatic" << "export" << "" << "A0000001_0000.pdf"
            << "Save file: %1/A0000001_0000.pdf: replaced the file there" << false;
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


    // A report or export the program names itself replaces the file at its name, on the
    // record; it goes beside (a number before the extension) only where that file cannot
    // be replaced, and the status bar says so. After a restart, and at a second automatic
    // save of one run, the program's own file is replaced, not piled beside.
    void namedExportReplacesItsName_data()
    {
        // A link, a pipe or a folder at the name is refused by the door, and said
        // (TestProtectedTargets, TestDestinationEntries).
        QTest::addColumn<QString>("there");    // what the name holds: a file, a read-only file, another account's
        QTest::addColumn<QString>("written");  // the file written
        QTest::addColumn<QString>("entry");    // its entry, "%1" for the home folder
        QTest::addColumn<QString>("said");     // the status bar, "%1" for the home folder
        const QString name = "A0000001_20250603_102030.txt";
        QTest::newRow("the program's own file of an earlier start")
            << "own" << name << "Save file: %1/" + name + ": replaced the file there" << "Saved: %1/" + name;
        QTest::newRow("a file a person changed")
            << "file" << name << "Save file: %1/" + name + ": replaced the file there" << "Saved: %1/" + name;
        QTest::newRow("a read-only file")
            << "read-only" << "A0000001_20250603_102030_2.txt"
            << "Save file: %1/A0000001_20250603_102030_2.txt (beside %1/" + name + ", kept as it was)"
            << "Saved: %1/A0000001_20250603_102030_2.txt (%1/" + name + " could not be replaced: it is read-only)";
        QTest::newRow("another account's file")
            << "other" << "A0000001_20250603_102030_2.txt"
            << "Save file: %1/A0000001_20250603_102030_2.txt (beside %1/" + name + ", kept as it was)"
            << "Saved: %1/A0000001_20250603_102030_2.txt (%1/" + name + " could not be replaced: it belongs to "
               "another account";
    }
    void namedExportReplacesItsName()
    {
        QFETCH(QString, there);
        QFETCH(QString, written);
        QFETCH(QString, entry);
        QFETCH(QString, said);
        QVERIFY(plugIn({"A0000001"}));
        const QString at = home + "/A0000001_20250603_102030.txt";
        ui->m_actionSaveTextFile->setEnabled(true);
        if (there == "own") {
            ui->m_actionSaveTextFile->trigger();
            // A restart: nothing in memory tells the file is the program's own.
            closeWindow();
            startWindow();
            QVERIFY(plugIn({"A0000001"}));
            ui->m_actionSaveTextFile->setEnabled(true);
        } else {
            QVERIFY(writeFile(at, "signed by QA\n"));
            if (there == "read-only")
                QVERIFY(QFile::setPermissions(at, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            if (there == "other")
                QCOMPARE(::chown(QFile::encodeName(at).constData(), testkit::kOtherUid, testkit::kOtherUid), 0);
        }
        const QByteArray before = readFile(at);
        mark();
        MessageBoxDriver boxes(QMessageBox::Ok);
        ui->m_actionSaveTextFile->trigger();
        QCOMPARE(boxes.texts, QStringList());
        QVERIFY2(entries().contains(entry.arg(home)), qPrintable(entries().join("\n")));
        QCOMPARE(entries().size(), 1);
        QVERIFY2(status().startsWith(said.arg(home)), qPrintable(status()));
        const QByteArray now = readFile(home + "/" + written);
        QVERIFY(now.contains("A0000001"));
        if (written != QFileInfo(at).fileName()) {
            // Kept as it was.
            QCOMPARE(readFile(at), before);
        }
        // None piles up: the same export again replaces its own file.
        mark();
        ui->m_actionSaveTextFile->trigger();
        const QString beside = written == QFileInfo(at).fileName() ? QString() : " (beside " + at + ", kept as it was)";
        QVERIFY2(entries() == QStringList{"Save file: " + home + "/" + written + ": replaced the file there" + beside},
                 qPrintable(entries().join("\n")));
        QVERIFY(!QFileInfo::exists(home + "/A0000001_20250603_102030_3.txt"));
    }

    // The second automatic save of one run replaces its own files: no "_3" beside a "_2".
    void automaticSaveReplacesItsOwnFiles()
    {
        QVERIFY(plugIn({"A0000001"}));
        app->setting.automtion = AutoSaveVtd | AutoSavePdf | AutoSaveTxt;
        app->SaveFileAutomation();
        const QString report = home + "/A0000001_0000.pdf";
        QVERIFY(QFileInfo::exists(report));
        setAdditions("", {"Door open"});
        mark();
        app->SaveFileAutomation();
        const QStringList names = QDir(home).entryList(QDir::Files);
        QVERIFY2(names.filter("_2.").isEmpty() && names.filter("_3.").isEmpty(), qPrintable(names.join(", ")));
        QVERIFY2(entries().contains("Save file: " + report + ": replaced the file there"), qPrintable(entries().join("\n")));
    }

    // The program's local folder, where the journal is kept, removed since the login:
    // made again, and the act is recorded, placed and on the record as ever.
    void actMakesTheJournalFolderAgain()
    {
        QVERIFY(plugIn({"A0000001"}));
        QVERIFY(QDir(SpoolFolder::parentPath()).removeRecursively());
        mark();
        MessageBoxDriver boxes(QMessageBox::Ok);
        ui->m_actionSaveTextFile->setEnabled(true);
        ui->m_actionSaveTextFile->trigger();
        QCOMPARE(boxes.texts, QStringList());
        const QString written = home + "/A0000001_20250603_102030.txt";
        QVERIFY(QFileInfo::exists(written));
        QVERIFY2(entries().contains("Save file: " + written), qPrintable(entries().join("\n")));
        QVERIFY(!journalBytes().isEmpty());
        QCOMPARE(QFileInfo(RecordJournal::path()).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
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
            << "merge" << QStringList{"Merge: %1/merged/ref_merge.dbf from %1/ref.dbf and %1/hum.dbf: replaced the file there"};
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
            QVERIFY(readFile(home + "/merged/ref_merge.dbf").startsWith("1\t2025\t10:00\t"));
            QVERIFY(!QFileInfo::exists(home + "/merged/ref_merge_2.dbf"));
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
        // Nothing is left to settle once the act's entry is written: a start finds it in
        // the day and empties the journal.
        QVERIFY(!journalBytes().isEmpty());
        QCOMPARE(RecordJournal::settle(*app->userAdmin).said, QStringList());
        QCOMPARE(entries().filter(said.first().contains("%1") ? said.first().arg(home) : said.first()).size(), 1);
        QCOMPARE(journalBytes(), QByteArray());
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
        QCOMPARE(window->Plot()->annotations.size(), 1);
        QCPItemText* note = window->Plot()->annotations.first();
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

    // An export and a Save make three syncs each, in this order: the act's record in the
    // journal, the file's draft, its folder once the name is the file's; the entry follows,
    // unsynced (the journal holds its bytes), after the folder's sync.
    void syncsOfAnActAreCounted_data()
    {
        QTest::addColumn<QString>("act");
        QTest::newRow("TXT export") << "export";
        QTest::newRow("Save") << "save";
    }
    void syncsOfAnActAreCounted()
    {
        QFETCH(QString, act);
        QVERIFY(plugIn({"A0000001"}));
        if (act == "save")
            setAdditions("", {"Door open"});
        // The journal made, as after any earlier act of the account.
        QVERIFY(RecordJournal::reachable());
        const QString day = app->userAdmin->AuditFilePath(kNow.date());
        const QString dayFile = QFileInfo(QFileInfo(day).path()).canonicalFilePath() + "/" + QFileInfo(day).fileName();
        const QString journal = QFileInfo(RecordJournal::path()).canonicalFilePath();
        const QString written = home + (act == "save" ? "/A0000001_0000.vtd" : "/A0000001_20250603_102030.txt");
        WriteTrace trace;
        QString why;
        QVERIFY2(trace.start({}, &why, {"write", "pwrite64", "fdatasync", "fsync", "renameat", "renameat2"}),
                 qPrintable(why));
        if (act == "save") {
            ui->m_actionSave->setEnabled(true);
            ui->m_actionSave->trigger();
        } else {
            ui->m_actionSaveTextFile->setEnabled(true);
            ui->m_actionSaveTextFile->trigger();
        }
        const QVector<WriteTrace::Call> calls = trace.stopCalls();
        QVERIFY2(entries().filter("Save file: " + written).size() == 1, qPrintable(entries().join("\n")));
        QString seen;
        QVector<int> syncs;
        for (int i = 0; i < calls.size(); ++i) {
            const WriteTrace::Call& c = calls.at(i);
            seen += QString("%1 %2 %3 = %4\n").arg(QString(c.name), c.path, c.argument).arg(c.result);
            if (c.name == "fdatasync" || c.name == "fsync")
                syncs << i;
        }
        QVERIFY2(syncs.size() <= 3, qPrintable(seen));
        auto find = [&calls](const QByteArray& name, const std::function<bool(const WriteTrace::Call&)>& which) {
            for (int i = 0; i < calls.size(); ++i)
                if (calls.at(i).name == name && which(calls.at(i)))
                    return i;
            return -1;
        };
        const int record = find("fdatasync", [&](const WriteTrace::Call& c) { return c.path == journal; });
        int rename = -1;
        for (int i = 0; i < calls.size() && rename < 0; ++i)
            if ((calls.at(i).name == "renameat" || calls.at(i).name == "renameat2")
                && calls.at(i).path == QFileInfo(written).path())
                rename = i;
        const int folder = find("fsync", [&](const WriteTrace::Call& c) { return c.path == QFileInfo(written).path(); });
        const int entry = find("write", [&](const WriteTrace::Call& c) { return c.path == dayFile; });
        QVERIFY2(record >= 0 && rename > record && calls.at(record).ended < calls.at(rename).begun, qPrintable(seen));
        QVERIFY2(folder > rename && entry > folder && calls.at(folder).ended < calls.at(entry).begun, qPrintable(seen));
        // The entry is not synced: the journal holds it.
        QCOMPARE(find("fdatasync", [&](const WriteTrace::Call& c) { return c.path == dayFile; }), -1);
    }

    // The day's sync fails (a failing disk): the act's entry needs none, and is written
    // once; the next start finds it in the day and writes nothing more.
    void failingDaySyncWritesTheEntryOnce()
    {
        if (qEnvironmentVariableIsSet(kRole)) {
            childStart();
            QVERIFY(takeDownloads(1));
            QVERIFY(select("A0000001"));
            armKill();
            ui->m_actionSaveTextFile->setEnabled(true);
            ui->m_actionSaveTextFile->trigger();
            childSays();
        }
        QVERIFY(plugIn({"A0000001"}));
        const QString day = app->userAdmin->AuditFilePath(kNow.date());
        const QString exported = home + "/A0000001_20250603_102030.txt";
        const QString entry = "Save file: " + exported;
        const int before = readFile(day).size();
        closeWindow();

        bool crashed = true;
        const QString out = QString::fromUtf8(runChild(
            "TestRecordDoor", "export text", "failingDaySyncWritesTheEntryOnce",
            {{"LD_PRELOAD", BRELVANA_SYNC_FAIL_LIB}, {"BRELVANA_DOOR_SYNC_FAIL", "/" + QFileInfo(day).fileName()}},
            &crashed));
        QVERIFY2(!crashed && out.contains("not killed"), qPrintable(out));
        QVERIFY(QFileInfo::exists(exported));
        QVERIFY2(out.contains("status: Saved: " + exported + "\nheld: \n"), qPrintable(out.right(400)));
        QCOMPARE(QString::fromUtf8(readFile(day).mid(before)).count(entry), 1);

        // The next start writes nothing more of it.
        startWindow();
        QCOMPARE(QString::fromUtf8(readFile(day).mid(before)).count(entry), 1);
        QCOMPARE(journalBytes(), QByteArray());
    }
};

BRELVANA_TEST(TestRecordDoor)
#include "tst_recorddoor.moc"
