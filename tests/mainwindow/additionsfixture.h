#pragma once
// A window with one multi-sensor LCD logger at hand, and what a person does to add to its
// recording (a note on the graph, a comment) and to end the session or the program:
// shared by the tests of what is kept of it.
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
#include "modaldriver.h"
#include "programend.h"
#include "recordedtrip.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtEndian>
#include <qcustomplot.h>

#include <csignal>
#include <memory>

namespace additions {
const QDateTime kNow(QDate(2025, 6, 3), QTime(10, 20, 30));
const QDateTime kStart(QDate(2025, 6, 1), QTime(8, 0));
const QString kSerial = QStringLiteral("E7770001");
const QString kStem = kSerial + "_0000";

inline QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// Header fields of the multi-sensor LCD recording file.
const int kRecordCount = 64, kStatus2 = 248;
inline quint16 u16At(const QByteArray& b, int offset) { return qFromLittleEndian<quint16>(b.constData() + offset); }
inline quint32 u32At(const QByteArray& b, int offset) { return qFromLittleEndian<quint32>(b.constData() + offset); }
}  // namespace additions

using namespace additions;

class AdditionsFixture : protected QuietWindowFixture
{
protected:
    // The recordings' folder (the settings' home path): the test's own, or one given.
    std::unique_ptr<QTemporaryDir> ownHome;
    QString homeFolder;
    QString homeFile(const QString& name) const { return homeFolder + "/" + name; }
    int auditMark = 0;

    // A flat recording has one temperature curve lying level across the graph.
    bool flat = false;
    LoggerVolume::Params params(int samples) const
    {
        LoggerVolume::Params p;
        p.model = flat ? "v7LcdMu" : "v7LcdMuH";
        p.serial = kSerial;
        p.start = kStart;
        for (int i = 0; i < samples; ++i) {
            p.temperatures << (flat ? 5.0 : 4.0 + 0.25 * i);
            if (!flat)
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
    // A second logger, of another model and serial, plugged in beside the first:
    // downloaded, it is the current recording.
    bool plugInAnother()
    {
        const int open = app->loggerList.size() + 1;
        return !layOutSampleLogger("E7770002", "v7MuH", "v7Mu").isEmpty() &&
               tickUntil([this, open] { return app->loggerList.size() == open; }) &&
               app->loggerList.at(app->currentLogger).strSerial == "E7770002";
    }
    QStringList shownAnnotations() const
    {
        QStringList shown;
        if (window->Plot())
            for (const QCPItemText* a : window->Plot()->annotations)
                shown << a->text();
        return shown;
    }
    bool unplug()
    {
        testkit::clearVolumes();
        return tickUntil([this] { return app->loggerList.isEmpty(); });
    }
    QMap<QString, QByteArray> saved() const
    {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(homeFolder).entryList(QDir::Files))
            files[name] = bytesOf(homeFile(name));
        return files;
    }
    QString vtd() const { return homeFile(kStem + ".vtd"); }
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
    // The first recording shown alone on the graph.
    bool showAlone()
    {
        app->currentLogger = 0;
        app->selectedLoggers = {0};
        window->RefreshPlot(&app->selectedLoggers, true);
        window->Timer();
        return window->Plot() != nullptr;
    }
    void click(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, modifiers);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, modifiers);
        window->Timer();
    }
    // Shift-click on the graph: a new annotation takes the keys.
    bool startAnnotation(QPoint at)
    {
        const int before = window->Plot()->annotations.size();
        click(at, Qt::ShiftModifier);
        return window->Plot()->annotations.size() == before + 1 && window->AnnotationEditing();
    }
    QPoint middle() const { return ui->m_widgetGraph->axisRect()->rect().center(); }
    // Shift-click on the graph, the text typed, Enter: the edit ends.
    bool annotate(const QString& text)
    {
        if (!showAlone() || !startAnnotation(middle()))
            return false;
        QTest::keyClicks(window, text);
        QTest::keyClick(window, Qt::Key_Return);
        window->Timer();
        return !window->AnnotationEditing();
    }
    // Shift-click on the graph and the text typed, the edit still running.
    bool typeAnnotation(const QString& text)
    {
        if (!showAlone() || !startAnnotation(middle()))
            return false;
        QTest::keyClicks(window, text);
        window->Timer();
        return window->AnnotationEditing();
    }
    // The user's rights without view and download: no save.
    bool takeSaveRight()
    {
        CUserAdmin* ua = app->userAdmin;
        if (ua->loggedUser < 0 || ua->loggedUser >= ua->activeUsers.size())
            return false;
        ua->activeUsers[ua->loggedUser].flags = qint16(UserAdminFlagActive | UserAdminFlagConfigure);
        return ua->SaveUA(ua->usersFilePath) && !ua->IsCurrentUserAllowForView() && !ua->IsCurrentUserAllowForDownload();
    }
    // What a person leaves behind when the session or the program ends: an annotation in
    // no file (a logger never saved), an annotation being typed (on a logger never saved,
    // or on a recording opened from its file), a comment typed and not confirmed.
    bool leave(const QString& what)
    {
        app->setting.automtion = what.contains("opened") || what.contains("comment") ? 0x02 : 0;
        if (!plugIn(6))
            return false;
        if (what.contains("opened") || what.contains("comment")) {
            if (!unplug() || !open(vtd()))
                return false;
            // The window has shown the opened recording before anything is typed.
            window->Timer();
        }
        if (what == "annotation in no file")
            return annotate("Door open") && saved().isEmpty();
        if (what.startsWith("annotation being typed"))
            return typeAnnotation("Door op");
        window->AddEditText2Graph();
        QTest::keyClicks(ui->m_lineEditAddEditText2Graph, "Checked by QA");
        return true;
    }
    // What the end said of it, and the entry it wrote.
    QString keptSaid(const QString& what) const
    {
        if (what == "comment typed")
            return "The comment typed for " + kSerial + " was written to " + vtd() + ".";
        return "The annotations of " + kSerial + " were in no file: its recording was saved with them in " + vtd() + ".";
    }
    QString keptEntry(const QString& what) const
    {
        if (what == "comment typed")
            return "Comment: " + vtd() + ": \"\" --> \"Checked by QA\"";
        return "Annotations: " + vtd() + ": added \"" + (what == "annotation in no file" ? "Door open" : "Door op") + "\"";
    }
    QString lostSaid(const QString& what) const
    {
        if (what == "comment typed")
            return "The comment typed for " + kSerial + " is dropped. Refused: the rights of your account do not allow this.";
        return "The annotations of " + kSerial + " were in no file and could not be saved: they are dropped. Refused: the "
               "rights of your account do not allow this.";
    }
    QString lostEntry(const QString& what) const
    {
        return (what == "comment typed" ? "Comment dropped: " : "Annotations dropped: ") + kSerial;
    }
    // The file holds what was left behind.
    bool keptInFile(const QString& what)
    {
        if (what == "comment typed")
            return commentIn(vtd()) == "Checked by QA";
        return annotationsIn(vtd()) == QStringList{what == "annotation in no file" ? "Door open" : "Door op"};
    }
    // The program ends as main() runs it: the window's close box, Quit or a termination
    // signal ends the event loop, then what main() does after it.
    void endProgram(const QString& way)
    {
        const bool quitOnClose = QApplication::quitOnLastWindowClosed();
        ProgramEnd::TakeOverQuit(qApp);
        ProgramEnd::EndWhenClosed(window);
        QVERIFY(EndSignals::install());
        QTimer::singleShot(0, window, [this, way] {
            if (way == "Quit")
                ui->m_actionQuit->trigger();
            else if (way == "close box")
                window->close();
            else
                ::raise(SIGTERM);
        });
        ProgramEnd::SetMainLoopRuns(true);
        const int status = QCoreApplication::exec();
        ProgramEnd::SetMainLoopRuns(false);
        QApplication::setQuitOnLastWindowClosed(quitOnClose);
        QCOMPARE(status, 0);
        QVERIFY(window->EndOfProgram());
    }
    // The logout asked for runs; what the next login box says.
    QString logInAgain()
    {
        testkit::LoginDriver::instance()->setEnabled(false);
        ModalDriver driver;
        QString said = "(no login box)";
        driver.add("CUserAdminPass", ModalDriver::logIn("admin", testkit::kAdminPassword, &said));
        window->Timer();
        testkit::LoginDriver::instance()->setEnabled(true);
        return said;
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
    // The download's recording file and a copy of it, both opened: the copy's path, or
    // none where they did not open.
    QString openWithACopy()
    {
        const QString copy = homeFile("copy.vtd");
        if (!QFile::copy(vtd(), copy))
            return QString();
        window->LoadFile({vtd(), copy});
        if (app->loggerList.size() != 2)
            return QString();
        window->Timer();
        return copy;
    }
    bool loginAgain()
    {
        app->userAdmin->logoutRequest = true;
        app->userAdmin->autoLogout = true;
        window->Timer();
        return app->userAdmin->loggedUser != -1;
    }


    // The quiet window over the recordings' folder folder (a temporary one of its own
    // when empty), the graph in front, the administrator logged in.
    void openAdditionsWindow(const QString& folder = QString())
    {
        Clock::pin(additions::kNow);
        if (folder.isEmpty()) {
            ownHome = std::make_unique<QTemporaryDir>();
            homeFolder = ownHome->path();
        } else {
            QDir().mkpath(folder);
            homeFolder = folder;
        }
        openQuietWindow();
        app->setting.HomePath = homeFolder;
        app->setting.subFolder = 0;
        app->setting.GMT = 0x52;
        app->setting.timeZone = "UTC";
        app->setting.showStatistics = false;
        window->resize(1200, 900);
        window->show();
        ui->m_tabWidget->setCurrentWidget(ui->m_graph);
        app->userAdmin->loggedUser = 0;
        flat = false;
        auditMark = 0;
        auditMark = audit().size();
    }
    void closeAdditionsWindow()
    {
        closeWindow();
        ownHome.reset();
        homeFolder.clear();
        Clock::unpin();
    }
};
