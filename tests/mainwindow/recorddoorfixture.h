#pragma once
// What the record door's tests share: a window whose user is logged in, loggers laid out
// as volumes, the day's entries since a mark, and acts run in a child process of this
// test program that a preloaded shim kills at a chosen call.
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
#include "isolatedenvironment.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "namedrecordingfile.h"
#include "recordjournal.h"
#include "settingschange.h"
#include "spoolfolder.h"
#include "ui_mainwindow.h"
#include "../devices/filebytes.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QMap>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QStatusBar>
#include <qcustomplot.h>
#include <cstdio>
#include <unistd.h>

namespace recorddoor {
const QDateTime kNow(QDate(2025, 6, 3), QTime(10, 20, 30));
const QDateTime kStart(QDate(2025, 6, 1), QTime(8, 0));
const char* const kRole = "BRELVANA_DOOR_ROLE";
const char* const kRoot = "BRELVANA_DOOR_ROOT";
const char* const kTarget = "BRELVANA_DOOR_TARGET";
const char* const kPidSpace = "BRELVANA_DOOR_PID_SPACE";
}  // namespace recorddoor

class RecordDoorFixture : protected QuietWindowFixture
{
protected:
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
    void mark() { auditMark = app->userAdmin->ReadAudit(Clock::now().date()).size(); }

    // Each test's start: an empty spool folder and home (in the parent; a child finds
    // what its parent laid out), no logger plugged in, a window, the mark.
    void beginTest()
    {
        if (!qEnvironmentVariableIsSet(recorddoor::kRole))
            QDir(SpoolFolder::parentPath()).removeRecursively();
        home = testkit::home() + "/saved";
        if (!qEnvironmentVariableIsSet(recorddoor::kRole)) {
            QDir(home).removeRecursively();
            QDir().mkpath(home);
        }
        testkit::clearVolumes();
        startWindow();
        mark();
    }
    void endTest()
    {
        closeWindow();
        Clock::unpin();
    }

    // The window of a start at a time (the loggers laid out stay plugged in): quiet, the
    // home folder and the user as every test has them.
    void startWindow(const QDateTime& at = recorddoor::kNow)
    {
        Clock::pin(at);
        openWindow();
        quietWindow(window);
        settingStruct& s = app->setting;
        s.subFolder = 0;
        s.pdfstatus = 0;
        s.GMT = 0x52;
        s.timeZone = "UTC";
        s.HomePath = home;
        app->userAdmin->loggedUser = 0;
    }

    LoggerVolume::Params params(const QString& serial) const
    {
        LoggerVolume::Params p;
        p.model = "v7LcdMuH";
        p.label = "v7LcdMu";
        p.serial = serial;
        p.start = recorddoor::kStart;
        p.temperatures = {20.5, 21.0, 21.5, 22.0};
        p.humidities = {40.0, 41.0, 42.0, 43.0};
        return p;
    }
    // Multi-sensor LCD loggers, and a multi-use one for a serial starting with "M" (one
    // logger of a model is plugged in at a time).
    bool layOut(const QStringList& serials)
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
        return true;
    }
    bool plugIn(const QStringList& serials)
    {
        if (!layOut(serials))
            return false;
        return takeDownloads(serials.size()) && select(serials.first());
    }
    bool takeDownloads(int count)
    {
        for (int i = 0; i < 30 && app->loggerList.size() < count; ++i)
            tick();
        return app->loggerList.size() == count;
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
            d->annotationX << double(recorddoor::kStart.addSecs(60 * (i + 1)).toSecsSinceEpoch());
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
        return window->Plot() != nullptr;
    }
    // Shift-click on the graph, the text typed, Enter: the edit ends.
    bool annotate(const QString& text)
    {
        if (!showGraph())
            return false;
        const QPoint at = ui->m_widgetGraph->axisRect()->rect().center();
        const int before = window->Plot()->annotations.size();
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
        window->Timer();
        if (window->Plot()->annotations.size() != before + 1 || !window->AnnotationEditing())
            return false;
        QTest::keyClicks(window, text);
        QTest::keyClick(window, Qt::Key_Return);
        window->Timer();
        return !window->AnnotationEditing();
    }

    // The journal's bytes, and what is aside beside it.
    static QByteArray journalBytes() { return readFile(RecordJournal::path()); }
    static QStringList asideNames()
    {
        return QDir(SpoolFolder::path()).entryList({".record-journal-damaged-*"}, QDir::Files | QDir::Hidden);
    }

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
    static QString pdfOf(const QString& dataPath)
    {
        for (const QString& name : QDir(QFileInfo(dataPath).path()).entryList(QDir::Files))
            if (name.endsWith(".pdf", Qt::CaseInsensitive))
                return name;
        return QString();
    }

    // This test program again as a child playing role in this test's folders, running
    // function of testClass with extra in its environment (in a PID namespace of its
    // own where asked): what it said, and whether it ended by a signal (*crashed).
    QByteArray runChild(const char* testClass, const QString& role, const QString& function,
                        const QMap<QString, QString>& extra, bool* crashed)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(recorddoor::kRole, role);
        env.insert(recorddoor::kRoot, testkit::root());
        env.insert(recorddoor::kTarget, home);
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            env.insert(it.key(), it.value());
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        const QStringList arguments{testClass, function};
        if (extra.contains(recorddoor::kPidSpace))
            // In a PID namespace of its own, after its one shell: PID 2 at every start, as
            // a program in a container has one PID each time (the namespace's first process
            // would not take the kill a test asks for).
            child.start("unshare", QStringList{"--pid", "--fork", "--kill-child", "sh", "-c", "\"$@\"; exit $?", "sh",
                                               QCoreApplication::applicationFilePath()}
                                       + arguments);
        else
            child.start(QCoreApplication::applicationFilePath(), arguments);
        // The deadlines guard against a hang only.
        if (!child.waitForStarted(60000) || !child.waitForFinished(300000)) {
            child.kill();
            child.waitForFinished();
            return "the child did not end: " + child.readAll();
        }
        // Killed inside unshare: the namespace's first process ends, unshare says so.
        *crashed = child.exitStatus() == QProcess::CrashExit
            || (extra.contains(recorddoor::kPidSpace) && child.exitCode() == 128 + 9);
        return child.readAll();
    }
    // In the child: the parent's folders, and the kill armed right before the act (its
    // start writes nothing that is killed).
    void childStart()
    {
        childTakesParentsFolders();
        startWindow();
    }
    // The child's own window closed, the parent's folders taken: a start there is the
    // child's next.
    void childTakesParentsFolders()
    {
        const QString parentRoot = qEnvironmentVariable(recorddoor::kRoot);
        closeWindow();
        testkit::isolateEnvironment(parentRoot);
        testkit::isolateSettingsPaths(parentRoot);
        home = qEnvironmentVariable(recorddoor::kTarget);
    }
    static void armKill()
    {
        for (const char* name : {"KILL_WRITE", "KILL_RENAME", "KILL_SYNC", "SYNC_FAIL", "KILL_BEFORE"})
            if (qEnvironmentVariableIsSet(QByteArray("BRELVANA_DOOR_") + name))
                qputenv(QByteArray("BRELVANA_") + name, qgetenv(QByteArray("BRELVANA_DOOR_") + name));
    }
    void childSays()
    {
        std::printf("pid: %d\nstatus: %s\nheld: %s\nnot killed\n", int(::getpid()), qPrintable(status()),
                    qPrintable(window->AuditHeldLabel()->isVisibleTo(window) ? window->AuditHeldLabel()->text()
                                                                               : QString()));
        std::fflush(stdout);
        ::_exit(0);
    }
};
