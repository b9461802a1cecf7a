// What a person adds to a recording (a comment, annotations) is in a file before anything
// can drop it: an annotation goes into the recording file when its edit ends, Configure's
// save before the erase looks at what the files hold now (not at a mark of an earlier
// save), a close asks before it drops one that is in no file, and every write of a
// comment or of annotations is one audit entry naming the file and what changed.
#include "brelvanatest.h"
#include "quietwindow.h"
#include "clock.h"
#include "cmainapp.h"
#include "cplot.h"
#include "cuseradmin.h"
#include "cv7lcdmu.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "recordedtrip.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtEndian>
#include <qcustomplot.h>

namespace {
const QDateTime kNow(QDate(2025, 6, 3), QTime(10, 20, 30));
const QDateTime kStart(QDate(2025, 6, 1), QTime(8, 0));
const QString kSerial = QStringLiteral("E7770001");
const QString kStem = kSerial + "_0000";

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// Header fields of the multi-sensor LCD recording file.
const int kRecordCount = 64, kStatus2 = 248;
quint16 u16At(const QByteArray& b, int offset) { return qFromLittleEndian<quint16>(b.constData() + offset); }
quint32 u32At(const QByteArray& b, int offset) { return qFromLittleEndian<quint32>(b.constData() + offset); }
}  // namespace

class TestAdditionsKept : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

    QTemporaryDir* home = nullptr;
    int auditMark = 0;

    LoggerVolume::Params params(int samples) const
    {
        LoggerVolume::Params p;
        p.model = "v7LcdMuH";
        p.serial = kSerial;
        p.start = kStart;
        for (int i = 0; i < samples; ++i) {
            p.temperatures << 4.0 + 0.25 * i;
            p.humidities << 50.0 + i;
        }
        return p;
    }
    template <class Condition>
    bool tickUntil(Condition done)
    {
        for (int i = 0; i < 20 && !done(); ++i)
            tick();
        return done();
    }
    bool plugIn(int samples, int open = 1)
    {
        const QString volume = LoggerVolume::layOut(testkit::volumes(), params(samples));
        return !volume.isEmpty() && tickUntil([this, open] { return app->loggerList.size() == open; });
    }
    bool unplug()
    {
        testkit::clearVolumes();
        return tickUntil([this] { return app->loggerList.isEmpty(); });
    }
    QMap<QString, QByteArray> saved() const
    {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(home->path()).entryList(QDir::Files))
            files[name] = bytesOf(home->filePath(name));
        return files;
    }
    QString vtd() const { return home->filePath(kStem + ".vtd"); }
    QStringList annotationsIn(const QString& path)
    {
        Cv7LcdMu d(app);
        return d.LoadLoggerFile(path, true) ? d.annotationText : QStringList{"(unread)"};
    }
    QString commentIn(const QString& path)
    {
        Cv7LcdMu d(app);
        return d.LoadLoggerFile(path, true) ? d.comment : QString("(unread)");
    }
    QString audit() const { return app->userAdmin->ReadAudit(Clock::now().date()).mid(auditMark); }
    QString message() const { return window->statusBar()->currentMessage(); }
    bool configure()
    {
        window->UpdateControls();
        ui->m_checkBoxConfStartTime->setChecked(false);
        ui->m_checkBoxConfStopTime->setChecked(false);
        return window->ConfigureLogger(true);
    }
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* plot = ui->m_widgetGraph;
        QMouseEvent event(type, at, plot->mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(plot, &event);
    }
    // Shift-click on the graph, the text typed, Enter: the edit ends.
    bool annotate(const QString& text)
    {
        app->currentLogger = 0;
        app->selectedLoggers = {0};
        window->RefreshPlot(&app->selectedLoggers, true);
        window->Timer();
        if (!window->m_plot)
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
    // "Add / Edit Text" on the current recording.
    void comment(const QString& text)
    {
        window->AddEditText2Graph();
        ui->m_lineEditAddEditText2Graph->setText(text);
        QTest::mouseClick(ui->m_pushButtonAddEditText2Graph, Qt::LeftButton);
    }
    bool open(const QString& path)
    {
        window->LoadFile({path});
        if (app->loggerList.size() != 1)
            return false;
        app->currentLogger = 0;
        app->selectedLoggers = {0};
        return true;
    }
    // A trip-mode recording file at path, as the logger's words and header make it: 8
    // temperature words, trips on samples 1-2, 4-5 and 7. Its bytes; empty on failure.
    QByteArray tripModeFile(const QString& path)
    {
        LoggerVolume::Params p;
        p.model = "v7LcdMu";
        p.serial = kSerial;
        p.start = kStart;
        p.rawWords = {1000, 0x8000 | 2000, 0x8000 | 3000, 1500, 0x8000 | 500, 0x8000 | 600, 700, 0x8000 | 900};
        const QString data = LoggerVolume::layOut(testkit::volumes(), p);
        QByteArray bytes = bytesOf(data);
        if (bytes.size() < 1024)
            return QByteArray();
        const quint32 status2 = qToLittleEndian<quint32>(u32At(bytes, kStatus2) | v7LcdMuStatus2::TripMode);
        bytes.replace(kStatus2, 4, reinterpret_cast<const char*>(&status2), 4);
        QFile out(data);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return QByteArray();
        out.close();
        Cv7LcdMu d(app);
        const bool saved = d.LoadFromLogger(data) && d.SaveLoggerFile(path, WrittenFile::Picked);
        testkit::clearVolumes();
        return saved ? bytesOf(path) : QByteArray();
    }
    // Selects the trip's row of the first recording (-1: its own row) as a click does.
    bool selectRow(int row)
    {
        // What the open asked for first: its refresh builds the tree anew.
        window->Timer();
        QTreeWidgetItem* item = ui->m_treeWidgetLogger->topLevelItem(0);
        if (!item || item->childCount() != 3)
            return false;
        ui->m_treeWidgetLogger->setCurrentItem(row < 0 ? item : item->child(row));
        window->Timer();
        return app->currentLogger == 0 && app->selectedTripIndex == row;
    }
    // The recording a file's bytes hold, read and decoded as opening it does.
    bool readRecording(const QByteArray& bytes, loggerStruct* rec)
    {
        Cv7LcdMu d(app);
        if (!d.LoadLoggerBytes(bytes, false))
            return false;
        d.CopyV7Lcd2Log(rec);
        d.FillData(rec, false);
        return true;
    }
    bool loginAgain()
    {
        app->userAdmin->logoutRequest = true;
        app->userAdmin->autoLogout = true;
        window->Timer();
        return app->userAdmin->loggedUser != -1;
    }

private slots:
    void init()
    {
        Clock::pin(kNow);
        home = new QTemporaryDir;
        openQuietWindow();
        app->setting.HomePath = home->path();
        app->setting.subFolder = 0;
        app->setting.GMT = 0x52;
        app->setting.timeZone = "UTC";
        app->setting.showStatistics = false;
        window->resize(1200, 900);
        window->show();
        ui->m_tabWidget->setCurrentWidget(ui->m_graph);
        app->userAdmin->loggedUser = 0;
        auditMark = 0;
        auditMark = audit().size();
    }
    void cleanup()
    {
        closeWindow();
        delete home;
        home = nullptr;
        Clock::unpin();
    }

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
        QCOMPARE(message(), "The annotations of " + kSerial + " are kept with the recording until it is saved.");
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
        if (!maySave) {
            QVERIFY(ua->loggedUser >= 0 && ua->loggedUser < ua->activeUsers.size());
            ua->activeUsers[ua->loggedUser].flags = qint16(UserAdminFlagActive | UserAdminFlagConfigure);
            QVERIFY(ua->SaveUA(ua->usersFilePath));
            QVERIFY(!ua->IsCurrentUserAllowForView() && !ua->IsCurrentUserAllowForDownload());
        }
        MessageBoxDriver boxes(QMessageBox::Cancel);
        if (then == "logout") {
            ui->m_actionUserAdminLogout->trigger();
            window->Timer();
            QVERIFY(ua->loggedUser != -1);
        } else if (then == "timeout") {
            QVERIFY(loginAgain());
        } else {
            QVERIFY(unplug());
        }
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));
        QVERIFY(app->loggerList.isEmpty() || then != "unplug");
        if (!maySave) {
            QVERIFY(saved().isEmpty());
            QCOMPARE(message(), "The annotations of " + kSerial +
                                    " were in no file and could not be saved: they are dropped. Refused: the rights "
                                    "of your account do not allow this.");
            QVERIFY(audit().contains("Annotations dropped: " + kSerial));
            return;
        }
        QCOMPARE(saved().keys(), QStringList{kStem + ".vtd"});
        QCOMPARE(annotationsIn(vtd()), QStringList{"Door open"});
        QCOMPARE(message(), "The annotations of " + kSerial + " were in no file: its recording was saved with them in " +
                                kStem + ".vtd.");
        QVERIFY2(audit().contains("Annotations: " + vtd() + ": added \"Door open\""), qPrintable(audit()));
        QVERIFY(!audit().contains("Annotations dropped"));
    }

    // Each write of a comment or of annotations is one audit entry naming the file and
    // what changed; one that was not written says so.
    void everyChangeIsOnTheRecord()
    {
        app->setting.automtion = 0x02;
        QVERIFY(plugIn(6));
        QVERIFY(unplug());
        QVERIFY(open(vtd()));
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
        window->m_plot->annotations.first()->setSelected(true);
        window->m_annotationEditing = true;
        QTest::keyClicks(window, "ed");
        QTest::keyClick(window, Qt::Key_Return);
        window->Timer();
        window->m_plot->annotations.first()->setSelected(true);
        window->m_annotationEditing = true;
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
        const QString beside = home->filePath(kStem + "_20250603_102030.vtd");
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
            QVERIFY(!window->SaveAs(vtd()));
            QCOMPARE(boxes.texts, QStringList{"Nothing was written to " + vtd() +
                                              ": what would replace it lacks samples it holds."});
            QVERIFY(!QFile::exists(beside));
            QVERIFY(!message().startsWith("Saved:"));
            QVERIFY2(!audit().contains("Save file"), qPrintable(audit()));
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
        QVERIFY(window->m_plot);
        QCOMPARE(window->m_plot->annotations.size(), 1);
        const QPoint at = ui->m_widgetGraph->axisRect()->rect().topLeft() + QPoint(5, 5);
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        window->Timer();
        QCOMPARE(bytesOf(vtd()), before);
        QVERIFY2(!audit().contains("Annotations"), qPrintable(audit()));
    }
};

BRELVANA_TEST(TestAdditionsKept)
#include "tst_additionskept.moc"
