// What a person adds to a recording (a comment, annotations) is in a file before anything
// can drop it: an annotation goes into the recording file when its edit ends, Configure's
// save before the erase looks at what the files hold now (not at a mark of an earlier
// save), a close asks before it drops one that is in no file, every way the session or
// the program ends takes what is being typed and keeps what no file holds, and every write
// of a comment or of annotations is one audit entry naming the file and what changed.
#include "additionsfixture.h"
#include "brelvanatest.h"
#include "quietwindow.h"
#include "clock.h"
#include "cmainapp.h"
#include "cplot.h"
#include "cuseradmin.h"
#include "cv7lcdmu.h"
#include "endsignals.h"
#include "logindriver.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "modaldriver.h"
#include "programend.h"
#include "stderrcapture.h"
#include "recordedtrip.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtEndian>
#include <qcustomplot.h>

#include <csignal>

class TestAdditionsKept : public QObject, protected AdditionsFixture
{
    Q_OBJECT

private slots:
    void init() { openAdditionsWindow(); }
    void cleanup() { closeAdditionsWindow(); }

    // Configure erases the logger: what the recording holds goes into a file first unless
    // a file holds it all now, whichever save wrote it and whatever was added since.
    void configureKeepsWhatWasAddedAfterTheSave_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("added");
        QTest::newRow("automatic save, nothing added") << "automatic" << "";
        QTest::newRow("Save, nothing added") << "Save" << "";
        QTest::newRow("automatic save, annotation on the graph") << "automatic" << "graph";
        QTest::newRow("Save, annotation on the graph") << "Save" << "graph";
        QTest::newRow("automatic save, annotation in no file") << "automatic" << "held";
        QTest::newRow("Save, annotation in no file") << "Save" << "held";
    }
    void configureKeepsWhatWasAddedAfterTheSave()
    {
        QFETCH(QString, saved);
        QFETCH(QString, added);
        app->setting.automtion = saved == "automatic" ? 0x02 : 0;
        QVERIFY(plugIn(6));
        if (saved == "Save") {
            app->currentLogger = 0;
            app->selectedLoggers = {0};
            ui->m_actionSave->trigger();
        }
        QCOMPARE(this->saved().keys(), QStringList{kStem + ".vtd"});
        if (added == "graph") {
            // Written into the saved file as the edit ends.
            QVERIFY(annotate("Door open"));
            QCOMPARE(annotationsIn(vtd()), QStringList{"Door open"});
            QCOMPARE(message(), "Saved: " + vtd());
        } else if (added == "held") {
            // As a write that was refused leaves it: the recording holds it, no file does.
            Cv7LcdMu* d = app->loggerList.at(0).m_v7LcdMu;
            d->annotationText = QStringList{"Door open"};
            d->annotationX = {double(kStart.addSecs(120).toSecsSinceEpoch())};
            d->annotationY = {4.5};
            d->annotationCount = 1;
        }
        const QMap<QString, QByteArray> before = this->saved();
        QVERIFY(configure());
        const QMap<QString, QByteArray> after = this->saved();
        QCOMPARE(after.keys(), QStringList{kStem + ".vtd"});
        const QString said = "The recording of " + kSerial + " was saved before its logger was configured: " + vtd();
        if (added == "held") {
            QCOMPARE(annotationsIn(vtd()), QStringList{"Door open"});
            QCOMPARE(message(), said);
            return;
        }
        // Nothing the file lacks: no file written, none said.
        QCOMPARE(after, before);
        QVERIFY(message() != said);
    }

    // An annotation added to an open recording is in its file before a close, a logout
    // or a replug can drop it.
    void annotationOutlivesCloseLogoutReplug_data()
    {
        QTest::addColumn<QString>("recording");
        QTest::addColumn<QString>("then");
        QTest::newRow("opened file, close") << "opened" << "close";
        QTest::newRow("opened file, logout") << "opened" << "logout";
        QTest::newRow("saved download, close") << "download" << "close";
        QTest::newRow("saved download, logout and the next download") << "download" << "logout";
        QTest::newRow("saved download, replug") << "download" << "replug";
    }
    void annotationOutlivesCloseLogoutReplug()
    {
        QFETCH(QString, recording);
        QFETCH(QString, then);
        app->setting.automtion = 0x02;
        QVERIFY(plugIn(6));
        if (recording == "opened") {
            QVERIFY(unplug());
            QVERIFY(open(vtd()));
        }
        QVERIFY(annotate("Door open"));
        QCOMPARE(annotationsIn(vtd()), QStringList{"Door open"});
        MessageBoxDriver boxes(QMessageBox::Cancel);
        if (then == "close") {
            ui->m_actionCloseCurrentFile->trigger();
            QVERIFY(app->loggerList.isEmpty());
            QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));
        } else if (then == "logout") {
            QVERIFY(loginAgain());
            if (recording == "download")
                QVERIFY(tickUntil([this] { return app->loggerList.size() == 1; }));
        } else {
            QVERIFY(unplug());
            Clock::pin(kNow.addSecs(60));
            QVERIFY(plugIn(8));
        }
        // The next download of the trip carries it into its file.
        QCOMPARE(annotationsIn(vtd()), QStringList{"Door open"});
    }

    // A recording still on its logger and not saved keeps the annotation until it is
    // saved (said), and its close asks before it drops it.
    void closeAsksBeforeItDropsAnAnnotationInNoFile_data()
    {
        QTest::addColumn<bool>("close");
        QTest::newRow("kept open") << false;
        QTest::newRow("closed") << true;
    }
    void closeAsksBeforeItDropsAnAnnotationInNoFile()
    {
        QFETCH(bool, close);
        const QMessageBox::StandardButton answer = close ? QMessageBox::Yes : QMessageBox::Cancel;
        app->setting.automtion = 0;
        QVERIFY(plugIn(6));
        QVERIFY(annotate("Door open"));
        QCOMPARE(message(), "The annotations of " + kSerial +
                                " are in no file until the recording is saved: a recovery copy keeps them meanwhile.");
        QVERIFY(saved().isEmpty());
        MessageBoxDriver boxes(answer);
        ui->m_actionCloseCurrentFile->trigger();
        QCOMPARE(boxes.texts,
                 QStringList{"The annotations added to " + kSerial +
                             " are in no file: closing the recording drops them. Close it anyway?"});
        QCOMPARE(app->loggerList.size(), answer == QMessageBox::Yes ? 0 : 1);
        if (answer == QMessageBox::Yes)
            return;
        // Saved, then written: the close has nothing left to ask.
        ui->m_actionSave->trigger();
        QCOMPARE(annotationsIn(vtd()), QStringList{"Door open"});
        ui->m_actionCloseCurrentFile->trigger();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(app->loggerList.isEmpty());
    }

    // A logout (asked for or timed out) and an unplug ask nothing: the annotations of a
    // recording still on its logger and never saved go into a file under the automatic
    // save's name, with the right of the user whose session it was, and it is said.
    void logoutAndUnplugSaveAnAnnotationInNoFile_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<bool>("maySave");
        QTest::newRow("logout asked for") << "logout" << true;
        QTest::newRow("logout timed out") << "timeout" << true;
        QTest::newRow("unplugged") << "unplug" << true;
        QTest::newRow("logout timed out, no right to save") << "timeout" << false;
        QTest::newRow("unplugged, no right to save") << "unplug" << false;
    }
    void logoutAndUnplugSaveAnAnnotationInNoFile()
    {
        QFETCH(QString, then);
        QFETCH(bool, maySave);
        app->setting.automtion = 0;
        QVERIFY(plugIn(6));
        QVERIFY(annotate("Door open"));
        QVERIFY(saved().isEmpty());
        CUserAdmin* ua = app->userAdmin;
        if (!maySave)
            QVERIFY(takeSaveRight());
        MessageBoxDriver boxes(QMessageBox::Cancel);
        // A logout says it in the next login box, to the person whose session it was; the
        // status bar of whoever logs in next holds nothing of it.
        QString loginBox;
        if (then == "logout") {
            ui->m_actionUserAdminLogout->trigger();
            loginBox = logInAgain();
            QVERIFY(ua->loggedUser != -1);
        } else if (then == "timeout") {
            app->userAdmin->logoutRequest = true;
            app->userAdmin->autoLogout = true;
            loginBox = logInAgain();
            QVERIFY(ua->loggedUser != -1);
        } else {
            QVERIFY(unplug());
        }
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));
        QVERIFY(app->loggerList.isEmpty() || then != "unplug");
        const QString said =
            maySave ? "The annotations of " + kSerial + " were in no file: its recording was saved with them in " +
                          (then == "unplug" ? kStem + ".vtd." : vtd() + ".")
                    : lostSaid("annotation in no file");
        if (then == "unplug") {
            QCOMPARE(message(), said);
        } else {
            QCOMPARE(loginBox, said);
            QVERIFY2(message().isEmpty(), qPrintable(message()));
        }
        // The session's own entries come before its end.
        const QString entry = maySave ? keptEntry("annotation in no file") : lostEntry("annotation in no file");
        const QString end = then == "logout" ? "\nLogout\n" : "\nAuto Logout\n";
        QVERIFY2(audit().contains(entry), qPrintable(audit()));
        QVERIFY2(then == "unplug" || audit().indexOf(entry) < audit().indexOf(end), qPrintable(audit()));
        if (!maySave) {
            QVERIFY(saved().isEmpty());
            return;
        }
        QCOMPARE(saved().keys(), QStringList{kStem + ".vtd"});
        QCOMPARE(annotationsIn(vtd()), QStringList{"Door open"});
        QVERIFY(!audit().contains("Annotations dropped"));
    }

    // Each write of a comment or of annotations is one audit entry naming the file and
    // what changed; one that was not written says so.
    void everyChangeIsOnTheRecord()
    {
        app->setting.automtion = 0x02;
        QVERIFY(plugIn(6));
        // The automatic save is on the record too; the edits are counted from here.
        QVERIFY2(audit().contains("Save file: " + vtd()), qPrintable(audit()));
        QVERIFY(unplug());
        QVERIFY(open(vtd()));
        auditMark = 0;
        auditMark = audit().size();
        comment("Approved by QA, batch 7");
        QCOMPARE(commentIn(vtd()), QString("Approved by QA, batch 7"));
        comment("Rejected\nby viewer");
        QCOMPARE(commentIn(vtd()), QString("Rejected\nby viewer"));
        QVERIFY(annotate("Door open"));
        const QStringList entries = audit().split('\n').filter(vtd());
        QCOMPARE(entries.size(), 3);
        QVERIFY2(entries.at(0).endsWith("Comment: " + vtd() + ": \"\" --> \"Approved by QA, batch 7\""),
                 qPrintable(entries.at(0)));
        // One line: the line break is shown by a mark, as in every entry.
        QVERIFY2(entries.at(1).contains("Comment: " + vtd() + ": \"Approved by QA, batch 7\" --> \"Rejected"),
                 qPrintable(entries.at(1)));
        QVERIFY2(!entries.at(1).endsWith("Rejected") && entries.at(1).endsWith("by viewer\""), qPrintable(entries.at(1)));
        QVERIFY2(entries.at(2).endsWith("Annotations: " + vtd() + ": added \"Door open\""), qPrintable(entries.at(2)));

        // The annotation's text changed, then the annotation removed: one entry each.
        window->Plot()->annotations.first()->setSelected(true);
        window->AnnotationEditing() = true;
        QTest::keyClicks(window, "ed");
        QTest::keyClick(window, Qt::Key_Return);
        window->Timer();
        window->Plot()->annotations.first()->setSelected(true);
        window->AnnotationEditing() = true;
        QTest::keyClick(window, Qt::Key_Delete, Qt::ShiftModifier);
        window->Timer();
        QVERIFY(annotationsIn(vtd()).isEmpty());
        const QStringList more = audit().split('\n').filter(vtd()).mid(3);
        QCOMPARE(more.size(), 2);
        QVERIFY2(more.at(0).endsWith("Annotations: " + vtd() + ": changed \"Door open\" --> \"Door opened\""),
                 qPrintable(more.at(0)));
        QVERIFY2(more.at(1).endsWith("Annotations: " + vtd() + ": removed \"Door opened\""), qPrintable(more.at(1)));
    }

    // The recording was opened from a file that this program's next download of the trip
    // saved anew: the comment is refused, said as this program's doing, and on the record.
    void commentOnAFileThisProgramReplacedSaysSo()
    {
        app->setting.automtion = 0x02;
        QVERIFY(plugIn(6));
        QVERIFY(unplug());
        QVERIFY(open(vtd()));
        const QByteArray opened = bytesOf(vtd());
        QVERIFY(plugIn(8, 2));
        QVERIFY(bytesOf(vtd()) != opened);
        const int index = app->loggerList.at(0).flagConnected ? 1 : 0;
        app->currentLogger = index;
        app->selectedLoggers = {index};
        MessageBoxDriver boxes;
        comment("Checked by QA");
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.at(0).contains("This program saved " + vtd() + " anew since this recording was opened from "
                                            "it. Open the file again to change it."),
                 qPrintable(boxes.texts.at(0)));
        QVERIFY2(!boxes.texts.at(0).contains("replaced or moved"), qPrintable(boxes.texts.at(0)));
        QCOMPARE(commentIn(vtd()), QString());
        QVERIFY2(audit().contains("Comment failed: " + vtd()), qPrintable(audit()));
    }
    // In trip mode the rows below a recording are its trips. An annotation or a comment
    // added while a trip's row is selected goes into the file the recording was opened
    // from, which keeps every recorded word and its record count: read again, it is the
    // recording it was (series, trips, start) with the comment and annotations added, and
    // the trip shown stays shown.
    void additionsWhileATripIsShownKeepTheWholeFile_data()
    {
        QTest::addColumn<int>("row");  // the trip's row; -1 the recording's own
        QTest::addColumn<QString>("edit");
        for (const char* edit : {"annotation", "comment"}) {
            QTest::newRow(qPrintable(QString("the recording's row, %1").arg(edit))) << -1 << edit;
            QTest::newRow(qPrintable(QString("the middle trip's row, %1").arg(edit))) << 1 << edit;
            QTest::newRow(qPrintable(QString("the last trip's row, %1").arg(edit))) << 2 << edit;
        }
    }
    void additionsWhileATripIsShownKeepTheWholeFile()
    {
        QFETCH(int, row);
        QFETCH(QString, edit);
        const QByteArray before = tripModeFile(vtd());
        QVERIFY(!before.isEmpty());
        QVERIFY(open(vtd()));
        QVERIFY(selectRow(row));
        const QList<double> shown = app->loggerList.at(0).xData.value(0);
        QCOMPARE(shown.size(), row == 1 ? 2 : row == 2 ? 1 : 8);

        if (edit == "annotation") {
            QVERIFY(annotate("Door open"));
        } else {
            comment("Checked by QA");
        }
        const QByteArray after = bytesOf(vtd());
        QCOMPARE(u16At(after, kRecordCount), u16At(before, kRecordCount));
        QCOMPARE(after.mid(1024, 16).toHex(), before.mid(1024, 16).toHex());
        QVERIFY(u32At(after, kStatus2) & v7LcdMuStatus2::TripMode);
        loggerStruct was, back;
        QVERIFY(readRecording(before, &was));
        QVERIFY(readRecording(after, &back));
        QCOMPARE(back.xData, was.xData);
        QCOMPARE(back.yData, was.yData);
        QCOMPARE(back.tripData, was.tripData);
        QCOMPARE(back.startDateTime, was.startDateTime);
        QCOMPARE(commentIn(vtd()), edit == "comment" ? QString("Checked by QA") : QString());
        QCOMPARE(annotationsIn(vtd()), edit == "annotation" ? QStringList{"Door open"} : QStringList());
        QVERIFY2(audit().contains(edit == "comment" ? "Comment: " + vtd() + ": \"\" --> \"Checked by QA\""
                                                    : "Annotations: " + vtd() + ": added \"Door open\""),
                 qPrintable(audit()));
        // The trip shown stays shown; the recording's header is the whole recording's.
        QCOMPARE(app->loggerList.at(0).xData.value(0), shown);
        QCOMPARE(u16At(RecordedTrip::header(app->loggerList.at(0)), kRecordCount), quint16(8));
    }

    // With a trip's row selected, a save of the recording holds that trip alone: it never
    // replaces the file the recording was opened from. Save keeps the file and saves the
    // trip beside it; Save As onto the file is refused and says why.
    void aTripSavedNeverReplacesTheWholeFile_data()
    {
        QTest::addColumn<QString>("act");
        QTest::newRow("Save") << "Save";
        QTest::newRow("Save As onto the file") << "Save As";
    }
    void aTripSavedNeverReplacesTheWholeFile()
    {
        QFETCH(QString, act);
        const QByteArray before = tripModeFile(vtd());
        QVERIFY(!before.isEmpty());
        QVERIFY(open(vtd()));
        QVERIFY(selectRow(1));
        MessageBoxDriver boxes;
        const QString beside = homeFile(kStem + "_20250603_102030.vtd");
        if (act == "Save") {
            ui->m_actionSave->trigger();
            QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));
            QCOMPARE(message(), kStem + ".vtd is kept: it holds what this recording lacks. Saved: " + kStem +
                                    "_20250603_102030.vtd");
            // The trip alone, as a plain recording.
            const QByteArray trip = bytesOf(beside);
            QCOMPARE(u16At(trip, kRecordCount), quint16(2));
            QVERIFY(!(u32At(trip, kStatus2) & v7LcdMuStatus2::TripMode));
            QCOMPARE(trip.mid(1024, 4).toHex(), QByteArray("01f40258"));
        } else {
            // The file laid out for the test is on the record already: only what the
            // refused Save As adds counts.
            const int recorded = audit().size();
            QVERIFY(!window->SaveAs(vtd()));
            QCOMPARE(boxes.texts, QStringList{"Nothing was written to " + vtd() +
                                              ": what would replace it lacks samples it holds."});
            QVERIFY(!QFile::exists(beside));
            QVERIFY(!message().startsWith("Saved:"));
            QVERIFY2(!audit().mid(recorded).contains("Save file"), qPrintable(audit()));
        }
        QCOMPARE(bytesOf(vtd()), before);
    }

    // A file opened with its annotations and clicked on is not written: nothing changed.
    void annotationsUntouchedWriteNothing()
    {
        app->setting.automtion = 0x02;
        QVERIFY(plugIn(6));
        QVERIFY(annotate("Door open"));
        QVERIFY(unplug());
        const QByteArray before = bytesOf(vtd());
        auditMark = app->userAdmin->ReadAudit(Clock::now().date()).size();
        QVERIFY(open(vtd()));
        window->RefreshPlot(&app->selectedLoggers, true);
        window->Timer();
        QVERIFY(window->Plot());
        QCOMPARE(window->Plot()->annotations.size(), 1);
        const QPoint at = ui->m_widgetGraph->axisRect()->rect().topLeft() + QPoint(5, 5);
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        window->Timer();
        QCOMPARE(bytesOf(vtd()), before);
        QVERIFY2(!audit().contains("Annotations"), qPrintable(audit()));
    }

    // Every way the program ends (its close box, Quit, a termination signal) takes what
    // was being typed and keeps what no file holds, as a logout does, before the logout's
    // entry: in a file and on the record, said in a box to the person who ended it (on
    // stderr at a signal, where nobody waits on a box); without the right, the loss is
    // said and recorded.
    void programEndKeepsWhatWasAdded_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("maySave");
        for (const char* way : {"close box", "Quit", "SIGTERM"}) {
            for (const char* what : {"annotation in no file", "annotation being typed", "annotation being typed, opened",
                                     "comment typed"})
                QTest::addRow("%s, %s", way, what) << way << what << true;
        }
        QTest::newRow("Quit, annotation in no file, no right to save") << "Quit" << "annotation in no file" << false;
        QTest::newRow("SIGTERM, comment typed, no right to save") << "SIGTERM" << "comment typed" << false;
    }
    void programEndKeepsWhatWasAdded()
    {
        QFETCH(QString, way);
        QFETCH(QString, what);
        QFETCH(bool, maySave);
        QVERIFY(leave(what));
        const QByteArray before = bytesOf(vtd());
        if (!maySave)
            QVERIFY(takeSaveRight());
        MessageBoxDriver boxes;
        StderrCapture err;
        endProgram(way);
        const QString written = err.take();
        const QString said = maySave ? keptSaid(what) : lostSaid(what);
        if (way == "SIGTERM") {
            QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));
            QVERIFY2(written.contains("Brelvana Manager: " + said), qPrintable(written));
        } else {
            QCOMPARE(boxes.texts, QStringList{said});
        }
        const QString trail = audit();
        const QString entry = maySave ? keptEntry(what) : lostEntry(what);
        QVERIFY2(trail.contains(entry), qPrintable(trail));
        QVERIFY2(trail.indexOf(entry) < trail.lastIndexOf("\nLogout\n"), qPrintable(trail));
        QVERIFY2(!trail.contains("TEXT"), qPrintable(trail));
        if (maySave)
            QVERIFY(keptInFile(what));
        else
            QCOMPARE(bytesOf(vtd()), before);
    }

    // The time-out falls while the person types: the file holds the typed text, and the
    // next login box says where it went.
    void timedOutWhileTyping_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("annotation on a logger never saved") << "annotation being typed";
        QTest::newRow("annotation on an opened file") << "annotation being typed, opened";
        QTest::newRow("comment on an opened file") << "comment typed";
    }
    void timedOutWhileTyping()
    {
        QFETCH(QString, what);
        QVERIFY(leave(what));
        app->userAdmin->logoutRequest = true;
        app->userAdmin->autoLogout = true;
        const QString loginBox = logInAgain();
        QVERIFY(app->userAdmin->loggedUser != -1);
        QVERIFY(app->loggerList.isEmpty());
        QVERIFY(keptInFile(what));
        QCOMPARE(loginBox, keptSaid(what));
        QVERIFY2(audit().indexOf(keptEntry(what)) >= 0 && audit().indexOf(keptEntry(what)) < audit().indexOf("Auto Logout"),
                 qPrintable(audit()));
    }

    // A Shift-click on a curve or beside it makes an annotation that takes the keys, and a
    // click on an annotation lying on a curve selects it, not the curve.
    void shiftClickNextToACurveTakesTheKeys_data()
    {
        QTest::addColumn<int>("offset");
        for (const int offset : {0, 3, 6, 10})
            QTest::addRow("%d px from the curve", offset) << offset;
    }
    void shiftClickNextToACurveTakesTheKeys()
    {
        QFETCH(int, offset);
        flat = true;
        app->setting.automtion = 0x02;
        QVERIFY(plugIn(6));
        QVERIFY(unplug());
        QVERIFY(open(vtd()));
        QVERIFY(showAlone());
        QCustomPlot* plot = ui->m_widgetGraph;
        const int curve = qRound(plot->yAxis->coordToPixel(5.0));
        QVERIFY(plot->axisRect()->rect().contains(middle().x(), curve));
        const QPoint at(middle().x(), curve - offset);
        QVERIFY(startAnnotation(at));
        QTest::keyClicks(window, "Door open");
        QTest::keyClick(window, Qt::Key_Return);
        window->Timer();
        QCOMPARE(annotationsIn(vtd()), QStringList{"Door open"});
        QVERIFY(!window->AnnotationEditing());
        // Clicked again where it lies: selected, edited.
        click(at);
        QVERIFY(window->AnnotationEditing());
        QTest::keyClicks(window, "ed");
        QTest::keyClick(window, Qt::Key_Return);
        window->Timer();
        QCOMPARE(annotationsIn(vtd()), QStringList{"Door opened"});
    }

    // An annotation that was never given a text of its own goes when its edit ends: it is
    // not saved, not on the record, not left on the graph.
    void placeholderNeverTypedIsNoAnnotation_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("Return") << "Return";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("click elsewhere") << "click";
        QTest::newRow("another Shift-click") << "Shift-click";
        QTest::newRow("time-out") << "time-out";
    }
    void placeholderNeverTypedIsNoAnnotation()
    {
        QFETCH(QString, end);
        app->setting.automtion = 0x02;
        QVERIFY(plugIn(6));
        QVERIFY(showAlone());
        QVERIFY(startAnnotation(middle()));
        const QPoint elsewhere = ui->m_widgetGraph->axisRect()->rect().topLeft() + QPoint(40, 40);
        if (end == "Return" || end == "Escape") {
            QTest::keyClick(window, end == "Return" ? Qt::Key_Return : Qt::Key_Escape);
            window->Timer();
        } else if (end == "click") {
            click(elsewhere);
        } else if (end == "Shift-click") {
            // The first one goes as the second takes the keys.
            click(elsewhere, Qt::ShiftModifier);
            QCOMPARE(window->Plot()->annotations.size(), 1);
            QVERIFY(window->AnnotationEditing());
            QTest::keyClicks(window, "B");
            QTest::keyClick(window, Qt::Key_Return);
            window->Timer();
        } else {
            app->userAdmin->logoutRequest = true;
            app->userAdmin->autoLogout = true;
            QCOMPARE(logInAgain(), QString());
        }
        const QStringList expected = end == "Shift-click" ? QStringList{"B"} : QStringList{};
        QCOMPARE(annotationsIn(vtd()), expected);
        if (window->Plot()) {
            QStringList shown;
            for (const QCPItemText* a : window->Plot()->annotations)
                shown << a->text();
            QCOMPARE(shown, expected);
        }
        QVERIFY2(!audit().contains("TEXT"), qPrintable(audit()));
    }

    // A click on a graph of several recordings, which shows the annotations of none, writes
    // none of them away from their files.
    void clickOnAGraphOfSeveralKeepsTheirAnnotations()
    {
        app->setting.automtion = 0x02;
        QVERIFY(plugIn(6));
        QVERIFY(annotate("Door open"));
        QVERIFY(unplug());
        const QString copy = openWithACopy();
        QVERIFY(!copy.isEmpty());
        QTreeWidget* tree = ui->m_treeWidgetLogger;
        tree->clearSelection();
        tree->topLevelItem(0)->setSelected(true);
        tree->topLevelItem(1)->setSelected(true);
        QCOMPARE(app->selectedLoggers, QList<int>({0, 1}));
        QVERIFY(window->Plot() && window->Plot()->annotations.isEmpty());
        const QByteArray first = bytesOf(vtd()), second = bytesOf(copy);
        click(middle());
        click(middle() + QPoint(30, 10));
        QCOMPARE(bytesOf(vtd()), first);
        QCOMPARE(bytesOf(copy), second);
        QCOMPARE(annotationsIn(copy), QStringList{"Door open"});
        QVERIFY2(!audit().contains("removed"), qPrintable(audit()));
    }

    // The recording read again from its logger (the automatic reload of a logger that
    // records, which may come while the close question is open) keeps the annotations
    // added on the computer: the graph shows them, and the close still asks about them.
    void reloadFromTheLoggerKeepsTheAnnotations()
    {
        app->setting.automtion = 0;
        QVERIFY(plugIn(6));
        QVERIFY(annotate("Door open"));
        app->ReloadVTD();
        window->Timer();
        QCOMPARE(app->loggerList.at(0).m_v7LcdMu->annotationText, QStringList{"Door open"});
        QVERIFY(window->Plot());
        QStringList shown;
        for (const QCPItemText* a : window->Plot()->annotations)
            shown << a->text();
        QCOMPARE(shown, QStringList{"Door open"});
        MessageBoxDriver boxes(QMessageBox::Cancel);
        ui->m_actionCloseCurrentFile->trigger();
        QCOMPARE(boxes.texts.size(), 1);
        QCOMPARE(app->loggerList.size(), 1);
    }

    // Close All asks before it drops annotations that no file holds, as a close of one does.
    void closeAllAsksBeforeItDropsAnAnnotationInNoFile()
    {
        app->setting.automtion = 0;
        QVERIFY(plugIn(6));
        QVERIFY(annotate("Door open"));
        MessageBoxDriver boxes(QMessageBox::Cancel);
        ui->m_actionCloseAllFiles->trigger();
        const QString asked = "The annotations added to " + kSerial +
                              " are in no file: closing all recordings drops them. Close them anyway?";
        QCOMPARE(boxes.texts, QStringList{asked});
        QCOMPARE(app->loggerList.size(), 1);
        boxes.setAnswer(QMessageBox::Yes);
        ui->m_actionCloseAllFiles->trigger();
        QCOMPARE(boxes.texts, QStringList({asked, asked}));
        QVERIFY(app->loggerList.isEmpty());
    }

    // An annotation edited or removed in the window is what its file holds once the edit
    // ends, and the record says the change: the file's own copy of it does not come back,
    // while one the window never showed (another copy of the program added it) stays.
    void editedOrRemovedAnnotationIsWhatTheFileHolds_data()
    {
        QTest::addColumn<QString>("recording");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("unseen");
        QTest::addColumn<bool>("maySave");
        for (const char* recording : {"automatic save", "Save", "opened file"})
            for (const char* change : {"edit", "remove"})
                QTest::addRow("%s, %s", recording, change) << recording << change << false << true;
        QTest::newRow("automatic save, edit, one never shown in the file") << "automatic save" << "edit" << true << true;
        QTest::newRow("Save, remove, one never shown in the file") << "Save" << "remove" << true << true;
        // The right asked when the edit ends: taken away after the annotation was
        // written, the file stays as it was and the refusal is on the record.
        QTest::newRow("Save, edit, the save right taken away") << "Save" << "edit" << false << false;
        QTest::newRow("opened file, remove, the save right taken away") << "opened file" << "remove" << false << false;
    }
    void editedOrRemovedAnnotationIsWhatTheFileHolds()
    {
        QFETCH(QString, recording);
        QFETCH(QString, change);
        QFETCH(bool, unseen);
        QFETCH(bool, maySave);
        app->setting.automtion = recording == "Save" ? 0 : 0x02;
        QVERIFY(plugIn(6));
        if (recording == "Save") {
            app->currentLogger = 0;
            app->selectedLoggers = {0};
            ui->m_actionSave->trigger();
        } else if (recording == "opened file") {
            QVERIFY(unplug());
            QVERIFY(open(vtd()));
        }
        QVERIFY(annotate("a"));
        QCOMPARE(annotationsIn(vtd()), QStringList{"a"});
        if (unseen) {
            Cv7LcdMu other(app);
            QVERIFY(other.LoadLoggerFile(vtd(), true));
            other.annotationText << "z";
            other.annotationX << double(kStart.addSecs(300).toSecsSinceEpoch());
            other.annotationY << 4.5;
            other.annotationCount = other.annotationText.size();
            QVERIFY(other.SaveLoggerFile(vtd(), WrittenFile::Picked,
                                         WrittenFile::NameHolds::theFile(other.pcFiles.value(vtd()))));
            QCOMPARE(annotationsIn(vtd()), QStringList({"a", "z"}));
        }
        auditMark = 0;
        auditMark = audit().size();
        QCOMPARE(shownAnnotations(), QStringList{"a"});
        const QByteArray before = bytesOf(vtd());
        if (!maySave)
            QVERIFY(takeSaveRight());
        window->Plot()->annotations.first()->setSelected(true);
        window->AnnotationEditing() = true;
        if (change == "edit") {
            QTest::keyClick(window, Qt::Key_Backspace);
            QTest::keyClicks(window, "b");
            QTest::keyClick(window, Qt::Key_Return);
        } else {
            QTest::keyClick(window, Qt::Key_Delete, Qt::ShiftModifier);
        }
        window->Timer();
        QStringList expected = change == "edit" ? QStringList{"b"} : QStringList{};
        QCOMPARE(shownAnnotations(), expected);
        if (!maySave) {
            QCOMPARE(bytesOf(vtd()), before);
            QVERIFY2(audit().contains("Annotations refused\n"), qPrintable(audit()));
            QVERIFY2(!audit().contains("Annotations: "), qPrintable(audit()));
            return;
        }
        if (unseen)
            expected << "z";
        QCOMPARE(annotationsIn(vtd()), expected);
        const QString entry = "Annotations: " + vtd() + ": " +
                              (change == "edit" ? "changed \"a\" --> \"b\"" : "removed \"a\"");
        QVERIFY2(audit().contains(entry + "\n"), qPrintable(audit()));
        // A later save of the recording brings back nothing the person took away.
        if (recording != "opened file") {
            app->currentLogger = 0;
            app->selectedLoggers = {0};
            ui->m_actionSave->trigger();
            QCOMPARE(annotationsIn(vtd()), expected);
        }
    }

    // A redraw while the person types (a refresh, the recording read again from its
    // logger) keeps an annotation in edit with its typed text and the keys, and a comment
    // with its text.
    void typingOutlivesARedraw_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("redraw");
        for (const char* redraw : {"refresh", "reload from the logger"})
            QTest::addRow("annotation, %s", redraw) << "annotation" << redraw;
        for (const char* redraw : {"refresh", "graph redrawn"})
            QTest::addRow("comment, %s", redraw) << "comment" << redraw;
    }
    void typingOutlivesARedraw()
    {
        QFETCH(QString, what);
        QFETCH(QString, redraw);
        app->setting.automtion = 0x02;
        QVERIFY(plugIn(6));
        QLineEdit* field = ui->m_lineEditAddEditText2Graph;
        if (what == "annotation") {
            QVERIFY(typeAnnotation("Door op"));
        } else {
            QVERIFY(unplug());
            QVERIFY(open(vtd()));
            window->Timer();
            window->AddEditText2Graph();
            QVERIFY(field->isVisible());
            QTest::keyClicks(field, "Checked by");
        }
        if (redraw == "refresh") {
            window->RefreshRequest() = true;
            window->Timer();
        } else if (redraw == "reload from the logger") {
            app->ReloadVTD();
            window->Timer();
        } else {
            window->RefreshPlot(&app->selectedLoggers, true);
            window->RefreshCurrentPlot();
        }
        // The keys go on where they went: the rest of the text and Return (or Done).
        QWidget* keys = window->focusWidget();
        if (what == "annotation") {
            QVERIFY(window->AnnotationEditing());
            QCOMPARE(shownAnnotations(), QStringList{"Door op|"});
            QCOMPARE(keys, static_cast<QWidget*>(ui->m_widgetGraph));
            QTest::keyClicks(keys, "en");
            QTest::keyClick(keys, Qt::Key_Return);
            window->Timer();
            QCOMPARE(annotationsIn(vtd()), QStringList{"Door open"});
            QCOMPARE(shownAnnotations(), QStringList{"Door open"});
            return;
        }
        QVERIFY(field->isVisible());
        QCOMPARE(field->text(), QString("Checked by"));
        QCOMPARE(keys, static_cast<QWidget*>(field));
        QTest::keyClicks(keys, " QA");
        QTest::mouseClick(ui->m_pushButtonAddEditText2Graph, Qt::LeftButton);
        QCOMPARE(commentIn(vtd()), QString("Checked by QA"));
    }

    // Configure saved the recording with its annotation: its unplug finds it in that file,
    // and says and records nothing of annotations in no file.
    void unplugAfterConfigureFindsTheAnnotationSaved()
    {
        app->setting.automtion = 0;
        QVERIFY(plugIn(6));
        QVERIFY(annotate("Door open"));
        QVERIFY(configure());
        QCOMPARE(annotationsIn(vtd()), QStringList{"Door open"});
        const QByteArray configured = bytesOf(vtd());
        const QString before = audit();
        QVERIFY(unplug());
        QVERIFY2(!message().contains("in no file"), qPrintable(message()));
        QVERIFY2(!audit().mid(before.size()).contains("Annotations"), qPrintable(audit().mid(before.size())));
        QCOMPARE(bytesOf(vtd()), configured);
    }

    // An annotation written while the saved file holds what the recording lacks (samples
    // of a longer download of the trip): that file is kept and the recording is saved
    // beside it, and the entry names the new file with every annotation it holds as
    // added, also the one the kept file has too.
    void annotationSavedBesideAKeptFileSaysAllItAdds()
    {
        app->setting.automtion = 0x02;
        QVERIFY(plugIn(6));
        QVERIFY(annotate("a"));
        QCOMPARE(annotationsIn(vtd()), QStringList{"a"});
        {
            Cv7LcdMu saved(app), longer(app);
            QVERIFY(saved.LoadLoggerFile(vtd(), true));
            const QString data = LoggerVolume::layOut(testkit::root() + "/longer", params(8));
            QVERIFY(!data.isEmpty() && longer.LoadFromLogger(data));
            longer.annotationText = saved.annotationText;
            longer.annotationX = saved.annotationX;
            longer.annotationY = saved.annotationY;
            longer.annotationCount = saved.annotationCount;
            const QString elsewhere = testkit::root() + "/longer.vtd";
            QVERIFY(longer.SaveLoggerFile(elsewhere));
            QVERIFY(QFile::remove(vtd()) && QFile::copy(elsewhere, vtd()));
            QCOMPARE(annotationsIn(vtd()), QStringList{"a"});
        }
        const QByteArray kept = bytesOf(vtd());
        auditMark = 0;
        auditMark = audit().size();
        QVERIFY(annotate("b"));
        QCOMPARE(bytesOf(vtd()), kept);
        QStringList files = saved().keys();
        files.removeOne(kStem + ".vtd");
        QCOMPARE(files.size(), 1);
        const QString beside = homeFile(files.first());
        QCOMPARE(annotationsIn(beside), QStringList({"a", "b"}));
        QVERIFY2(audit().contains("Annotations: " + beside + ": added \"a\"; added \"b\"\n"), qPrintable(audit()));
    }

    // The end keeps the annotations no file holds of every open recording, the last one too.
    void endKeepsTheAnnotationsOfEveryRecording()
    {
        app->setting.automtion = 0x02;
        QVERIFY(plugIn(6));
        QVERIFY(unplug());
        const QString copy = openWithACopy();
        QVERIFY(!copy.isEmpty());
        // Annotations neither file holds, one on each recording.
        QMap<QString, QString> added;
        for (loggerStruct& rec : app->loggerList) {
            Cv7LcdMu* d = rec.m_v7LcdMu;
            QVERIFY(d && !rec.xData.value(0).isEmpty());
            d->annotationText = QStringList{QString(rec.strPath == copy ? "Lid shut" : "Door open")};
            d->annotationX = {rec.xData[0].first()};
            d->annotationY = {5.0};
            d->annotationCount = 1;
            added[rec.strPath] = d->annotationText.first();
        }
        QCOMPARE(added.size(), 2);
        // Both shown at once: the graph holds the annotations of neither.
        app->selectedLoggers = {0, 1};
        window->RefreshPlot(&app->selectedLoggers, true);
        window->Timer();
        const QStringList said = window->EndKeepingAdditions();
        QCOMPARE(said.size(), 2);
        for (auto it = added.cbegin(); it != added.cend(); ++it)
            QCOMPARE(annotationsIn(it.key()), QStringList{it.value()});
    }

    // A comment typed is taken at the end only where it changes the recording's, and the
    // recording keeps the comment its file holds when the file does not take the new one.
    void commentTakenAtTheEnd_data()
    {
        QTest::addColumn<QString>("before");    // the comment the file holds
        QTest::addColumn<bool>("readOnly");     // the file made read-only
        QTest::addColumn<QString>("said");      // what the end says; empty: nothing
        QTest::newRow("a comment the file cannot take") << "" << true << "could not be written";
        QTest::newRow("the comment as the file holds it") << "Checked by QA" << false << "";
    }
    void commentTakenAtTheEnd()
    {
        QFETCH(QString, before);
        QFETCH(bool, readOnly);
        QFETCH(QString, said);
        app->setting.automtion = 0x02;
        QVERIFY(plugIn(6));
        QVERIFY(unplug());
        QVERIFY(open(vtd()));
        window->Timer();
        if (!before.isEmpty()) {
            comment(before);
            QCOMPARE(commentIn(vtd()), before);
        }
        if (readOnly)
            QVERIFY(QFile::setPermissions(vtd(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QByteArray bytes = bytesOf(vtd());
        auditMark = 0;
        auditMark = audit().size();
        window->AddEditText2Graph();
        ui->m_lineEditAddEditText2Graph->setText("Checked by QA");
        const QStringList lines = window->EndKeepingAdditions();
        if (said.isEmpty()) {
            QVERIFY2(lines.isEmpty(), qPrintable(lines.join('|')));
            QVERIFY2(!audit().contains("Comment"), qPrintable(audit()));
        } else {
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines.first().startsWith("The comment typed for " + kSerial + " " + said + " to " + vtd() + "."),
                     qPrintable(lines.first()));
        }
        QCOMPARE(bytesOf(vtd()), bytes);
        QCOMPARE(app->loggerList.at(0).m_v7LcdMu->comment, before);
    }
};

BRELVANA_TEST(TestAdditionsKept)
#include "tst_additionskept.moc"
