// The one end of a session, whatever ends it: Logout, the time-out, Quit, the close
// box, a signal, the display's loss; and the end of a recording by Close or Close All.
// What the person was typing is taken as it stands, and what they added that no file
// holds is kept, or its loss said and recorded, before anything goes.
#include "mainwindow.h"

#include "appinfo.h"
#include "cmainapp.h"
#include "cplot.h"
#include "cuseradmin.h"
#include "loggervolumes.h"
#include "programend.h"
#include "recordingdrivers.h"
#include "savefailuretext.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QMessageBox>

#include <cstdio>

bool MainWindow::TakeAnnotationEdit()
{
    if (!m_plot)
        return false;
    m_plot->TakeAnnotationEdit(ui->m_widgetGraph);
    m_annotationEditing = false;
    // A release or commit not served yet is served here: nothing is left for the next tick.
    m_annotationReleaseRequest = false;
    m_annotationCommitRequest = false;
    return CommitAnnotations(false);
}

bool MainWindow::Typing() const { return m_annotationEditing || m_addTextMode; }

bool MainWindow::TakeEditBeforeClose()
{
    // The annotation being typed ends as Return ends it, and goes where its recording has
    // a file; one in no file is asked about with the close.
    const RecordingRef shown = HasCurrentRecording() ? Recordings::at(mainApp->loggerList, mainApp->currentLogger)
                                                     : RecordingRef();
    if (m_annotationEditing && TakeAnnotationEdit()) {
        if (loggerStruct* rec = Recordings::find(mainApp->loggerList, shown))
            WriteAnnotations(rec);
    }
    if (!m_addTextMode || !HasCurrentRecording()) {
        KeepRecoveryCopies(true);
        return true;
    }
    // The comment typed goes into the files of the recordings it was typed for; where no
    // file can take it, the person says whether to drop it.
    const bool maySave = MaySave();
    QStringList lost;
    const QList<RecordingRef> refs = CommentTypedFor();
    for (const RecordingRef& ref : refs) {
        const loggerStruct* rec = Recordings::find(mainApp->loggerList, ref);
        if (!OnTheComputer(*rec) || !maySave)
            lost << rec->strSerial;
    }
    if (!lost.isEmpty()) {
        QMessageBox box(QMessageBox::Question, appinfo::title(),
                        tr("The comment typed for %1 can be kept in no file: closing drops it. Close anyway?")
                            .arg(lost.join(QStringLiteral(", "))),
                        QMessageBox::Yes | QMessageBox::Cancel, this);
        box.setDefaultButton(QMessageBox::Cancel);
        box.setTextFormat(Qt::PlainText);
        if (box.exec() != QMessageBox::Yes)
            return false;
    }
    const QStringList said = TakePendingComment();
    UpdateControls();
    if (!said.isEmpty())
        ShowMessage(said.join(QLatin1Char(' ')), 0);
    KeepRecoveryCopies(true);
    return true;
}

bool MainWindow::OnTheComputer(const loggerStruct& rec)
{
    return !rec.strPath.isEmpty() && !rec.flagConnected && !LoggerVolumes::contains(rec.strPath);
}

QList<RecordingRef> MainWindow::CommentTypedFor() const
{
    QList<RecordingRef> refs;
    if (!m_addTextMode)
        return refs;
    const QString text = ui->m_lineEditAddEditText2Graph->text();
    for (int index : qAsConst(mainApp->selectedLoggers)) {
        if (index < 0 || index >= mainApp->loggerList.size())
            continue;
        loggerStruct& rec = mainApp->loggerList[index];
        QString comment;
        RecordingDrivers::with(rec, [&](auto& d) { comment = d.comment; });
        // Only a comment the text changes is being typed.
        if (comment != text)
            refs.append(Recordings::refOf(rec));
    }
    return refs;
}

QList<RecordingRef> MainWindow::SelectedRefs() const
{
    QList<RecordingRef> refs;
    for (int index : qAsConst(mainApp->selectedLoggers))
        if (index >= 0 && index < mainApp->loggerList.size())
            refs.append(Recordings::refOf(mainApp->loggerList.at(index)));
    return refs;
}

QStringList MainWindow::TakePendingComment()
{
    QStringList said;
    if (!m_addTextMode || !HasCurrentRecording())
        return said;
    const QString text = ui->m_lineEditAddEditText2Graph->text();
    const QList<RecordingRef> refs = CommentTypedFor();
    m_addTextMode = false;
    for (const RecordingRef& ref : qAsConst(refs)) {
        loggerStruct* rec = Recordings::find(mainApp->loggerList, ref);
        if (!rec)
            continue;
        QString comment;
        RecordingDrivers::with(*rec, [&](auto& d) { comment = d.comment; });
        const QString path = rec->strPath;
        const QString serial = rec->strSerial;
        const bool onComputer = OnTheComputer(*rec);
        const bool maySave = MaySave();
        if (onComputer && maySave) {
            RecordingDrivers::with(*rec, [&](auto& d) { d.comment = text; });
            if (WriteAdditions(rec, path, WrittenFile::Picked, QStringLiteral("Comment"), &MainWindow::CommentChange)) {
                said << tr("The comment typed for %1 was written to %2.").arg(serial, QDir::toNativeSeparators(path));
                continue;
            }
            // Not in the file: the recording does not claim it either.
            RecordingDrivers::with(*rec, [&](auto& d) { d.comment = comment; });
            said << (tr("The comment typed for %1 could not be written to %2.")
                         .arg(serial, QDir::toNativeSeparators(path)) +
                     QLatin1Char(' ') + SaveFailureText::reason(path))
                        .trimmed();
            continue;
        }
        AddStrInAuditTrail(QStringLiteral("Comment dropped: ") + CUserAdmin::AuditSafe(serial));
        said << tr("The comment typed for %1 is dropped.").arg(serial) + QLatin1Char(' ') +
                    (maySave ? tr("The recording is in no file on the computer.")
                             : tr("Refused: the rights of your account do not allow this."));
    }
    return said;
}

QStringList MainWindow::EndKeepingAdditions()
{
    CUserAdmin* ua = mainApp->userAdmin;
    if (m_endRunning || !ua || ua->loggedUser == -1)
        return {};
    m_endRunning = true;
    // The session's last acts, with the rights its user has in the users file now, also
    // while its logout is due (which takes every right away from acts of the session).
    const bool due = ua->logoutRequest;
    ua->logoutRequest = false;
    QStringList said = TakePendingComment();
    for (int i = 0; i < mainApp->loggerList.size(); ++i) {
        const QString kept = KeepAnnotationsOf(i);
        if (!kept.isEmpty())
            said << kept;
    }
    // A copy stays only for what no file could take; the rest is in files now.
    KeepRecoveryCopies(true);
    ua->logoutRequest = due || ua->logoutRequest;
    m_endRunning = false;
    return said;
}

bool MainWindow::EndOfProgram()
{
    // Once: where the display was lost, the end ran before Qt ended the process.
    if (m_programEnded)
        return true;
    m_programEnded = true;
    const QStringList said = EndKeepingAdditions();
    if (!said.isEmpty() && (ProgramEnd::BySignal() || ProgramEnd::DisplayLost())) {
        // Nobody waits on a box at a shutdown or without a display: the trail holds it,
        // and so does stderr; the next start says it.
        for (const QString& line : said)
            std::fprintf(stderr, "%s: %s\n", qPrintable(appinfo::kName), qPrintable(line));
        std::fflush(stderr);
        KeepEndNote(said);
    } else if (!said.isEmpty()) {
        // The window has gone: what was kept or lost is said before the program ends.
        QMessageBox box(QMessageBox::Information, appinfo::title(), said.join(QLatin1Char('\n')), QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    return EndProgram(mainApp->userAdmin);
}
