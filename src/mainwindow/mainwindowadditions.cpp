// What the user adds to a recording (its comment, the graph's annotations) goes into its
// recording file when the edit ends, and every such write, a refused or failed one too,
// is an entry of the audit trail naming the file and what changed.
#include "mainwindow.h"

#include "appinfo.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "cv7lcdmu.h"
#include "inputfile.h"
#include "loggervolumes.h"
#include "recordedtrip.h"
#include "recorddoor.h"
#include "recordingdrivers.h"
#include "recordingfilesave.h"
#include "savefailure.h"
#include "savefailuretext.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <sys/stat.h>

using Additions = NamedRecordingFile::Additions;
using Annotation = Additions::Annotation;

namespace {
QString quoted(const QString& text) { return QLatin1Char('"') + CUserAdmin::AuditSafe(text) + QLatin1Char('"'); }

QList<Annotation> annotationsOf(const Cv7LcdMu& d)
{
    QList<Annotation> list;
    const int count = qMin(d.annotationText.size(), qMin(d.annotationX.size(), d.annotationY.size()));
    for (int i = 0; i < count; ++i)
        list.append({d.annotationText.at(i), d.annotationX.at(i), d.annotationY.at(i)});
    return list;
}

// The file at path is the one this program wrote there last.
bool writtenHereLast(const QString& path)
{
    QByteArray bytes;
    FileIdentity now;
    const FileIdentity last = RecordingFilesWritten::last(path);
    return last.known() &&
           InputFile::read(path, InputFile::Recording, InputFile::bound(InputFile::Recording), &bytes, nullptr, &now) &&
           now.known() && last.sameAs(now);
}
// The file at path is one its owner may not write (mode 0444): not a door's refusal of
// its kind, a choice of the person who set it.
bool ReadOnlyFile(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR);
}
}  // namespace

void MainWindow::NoteAnnotationsGone(Cv7LcdMu* d, const QStringList& text, const QList<double>& x,
                                     const QList<double>& y)
{
    const QList<Annotation> now = annotationsOf(*d);
    QList<Annotation> gone;
    const int goneCount = qMin(d->goneAnnotationText.size(), qMin(d->goneAnnotationX.size(), d->goneAnnotationY.size()));
    for (int i = 0; i < goneCount; ++i)
        gone.append({d->goneAnnotationText.at(i), d->goneAnnotationX.at(i), d->goneAnnotationY.at(i)});
    // What the graph held and holds no more (an edited text, a move, a removal) as it was;
    // one shown again is no longer gone.
    for (int i = 0; i < qMin(text.size(), qMin(x.size(), y.size())); ++i) {
        const Annotation was{text.at(i), x.at(i), y.at(i)};
        if (!now.contains(was) && !gone.contains(was))
            gone.append(was);
    }
    d->goneAnnotationText.clear();
    d->goneAnnotationX.clear();
    d->goneAnnotationY.clear();
    for (const Annotation& a : qAsConst(gone)) {
        if (now.contains(a))
            continue;
        d->goneAnnotationText.append(a.text);
        d->goneAnnotationX.append(a.x);
        d->goneAnnotationY.append(a.y);
    }
}

QString MainWindow::CommentChange(const Additions& before, const Additions& after)
{
    return quoted(before.comment) + QStringLiteral(" --> ") + quoted(after.comment);
}

QString MainWindow::AnnotationChanges(const Additions& before, const Additions& after)
{
    QList<Annotation> gone, come;
    for (const Annotation& a : before.annotations)
        if (!after.annotations.contains(a))
            gone.append(a);
    for (const Annotation& a : after.annotations)
        if (!before.annotations.contains(a))
            come.append(a);
    QStringList parts;
    for (const Annotation& a : qAsConst(come)) {
        // One gone from the same place, or with the same text: the same annotation, changed.
        int was = -1;
        for (int i = 0; i < gone.size() && was < 0; ++i)
            if ((gone.at(i).x == a.x && gone.at(i).y == a.y) || gone.at(i).text == a.text)
                was = i;
        if (was < 0) {
            parts << QStringLiteral("added ") + quoted(a.text);
            continue;
        }
        const Annotation old = gone.takeAt(was);
        parts << (old.text == a.text ? QStringLiteral("moved ") + quoted(a.text)
                                     : QStringLiteral("changed ") + quoted(old.text) + QStringLiteral(" --> ") +
                                           quoted(a.text));
    }
    for (const Annotation& a : qAsConst(gone))
        parts << QStringLiteral("removed ") + quoted(a.text);
    return parts.join(QStringLiteral("; "));
}

QString MainWindow::AdditionsFile(loggerStruct& rec, WrittenFile::Kind* kind)
{
    // Opened from a file of the computer: that very file.
    if (!rec.flagConnected) {
        *kind = WrittenFile::Picked;
        return rec.strPath.isEmpty() || LoggerVolumes::contains(rec.strPath) ? QString() : rec.strPath;
    }
    // Still on its logger: the file it was saved as, once it is saved.
    *kind = WrittenFile::Named;
    QString path;
    RecordingDrivers::with(rec, [&](auto& d) {
        if (!d.pcFilePath.isEmpty() && d.pcFiles.contains(d.pcFilePath))
            path = d.pcFilePath;
    });
    return path;
}

bool MainWindow::WriteAdditions(loggerStruct* rec, const QString& path, WrittenFile::Kind kind, const QString& what,
                                QString (*changes)(const Additions&, const Additions&), QString* written)
{
    Additions before, after;
    NamedRecordingFile::additionsAt(mainApp, path, &before);
    const bool logged = mainApp->userAdmin->loggedUser != -1;
    // A file its owner made read-only is not rewritten behind their back.
    if (ReadOnlyFile(path)) {
        SaveFailure::refuse(path, tr("%1 is read-only: it was not changed.").arg(QDir::toNativeSeparators(path)));
        if (written)
            *written = path;
        if (logged)
            AddStrInAuditTrail(what + QStringLiteral(" refused: ") + CUserAdmin::AuditSafe(path) +
                               QStringLiteral(": the file is read-only"));
        return false;
    }
    // Held on the record with what the recording holds now, before the file is placed.
    RecordDoor::Act act(what + QStringLiteral(": ") + CUserAdmin::AuditSafe(path) + QStringLiteral(": ") +
                        changes(before, NamedRecordingFile::additionsOf(*rec)));
    // The file keeps the header as recorded, whatever the configuration tab holds now, and
    // the whole recording, whatever trip of it is shown.
    const RecordedTrip recorded(rec, RecordedTrip::Whole);
    NamedRecordingFile::Plan plan;
    plan.asked = plan.path = path;
    bool ok = false;
    RecordingDrivers::with(*rec, [&](auto& d) {
        if (kind == WrittenFile::Picked) {
            ok = NamedRecordingFile::rewrite(mainApp, d, path);
            return;
        }
        // The program's own file: one that holds more than this recording is kept or carried over.
        NamedRecordingFile::Options options;
        options.stamped = mainApp->setting.automtion & AutoDateInName;
        ok = NamedRecordingFile::save(mainApp, d, *rec, path, options, &plan);
    });
    if (written)
        *written = plan.path;
    if (!ok) {
        act.quiet();
        if (logged)
            AddStrInAuditTrail(what + QStringLiteral(" failed: ") + CUserAdmin::AuditSafe(plan.path));
        return false;
    }
    if (plan.how == NamedRecordingFile::How::Saved)
        return true;
    if (plan.path != path)
        before = Additions();
    NamedRecordingFile::additionsAt(mainApp, plan.path, &after);
    act.setEntry(what + QStringLiteral(": ") + CUserAdmin::AuditSafe(plan.path) + QStringLiteral(": ") +
                 changes(before, after));
    act.commit();
    ShowMessage(NamedRecordingFile::savedMessage(plan, false), 0, NamedRecordingFile::savedMessage(plan, true));
    // A recovery copy of what the file holds now goes.
    m_keptCopiesRequest = true;
    return true;
}

void MainWindow::WarnAdditionsNotWritten(const QString& text, const QString& path)
{
    // A file this program replaced since the recording was opened from it is said so: no
    // one else changed it.
    const QString why = WrittenFile::changedMeanwhile(path) && writtenHereLast(path)
                            ? tr("This program saved %1 anew since this recording was opened from it. Open the file "
                                 "again to change it.")
                                  .arg(QDir::toNativeSeparators(path))
                            : SaveFailureText::reason(path);
    QMessageBox box(QMessageBox::Warning, appinfo::title(), (text + QLatin1Char('\n') + why).trimmed(), QMessageBox::Ok,
                    this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void MainWindow::WriteAnnotations(loggerStruct* rec)
{
    WrittenFile::Kind kind = WrittenFile::Picked;
    const QString path = AdditionsFile(*rec, &kind);
    if (path.isEmpty()) {
        // On disk meanwhile: a recovery copy holds them until a file does.
        KeepRecoveryCopy(*rec, false);
        if (RecoveryCopyKept(Recordings::refOf(*rec)))
            ShowMessage(tr("The annotations of %1 are in no file until the recording is saved: a recovery copy keeps "
                           "them meanwhile.")
                            .arg(rec->strSerial),
                        0);
        else if (!MaySave())
            ShowMessage(tr("The annotations of %1 are in no file, and the rights of your account do not allow saving "
                           "them.")
                            .arg(rec->strSerial),
                        0);
        return;
    }
    // The right to save, asked at each write; a refusal is said and on the record.
    if (!Allowed(MaySave(), QStringLiteral("Annotations")))
        return;
    if (!WriteAdditions(rec, path, kind, QStringLiteral("Annotations"), &MainWindow::AnnotationChanges))
        WarnAdditionsNotWritten(tr("The annotations could not be written to %1").arg(QDir::toNativeSeparators(path)),
                                path);
}

bool MainWindow::AnnotationsInNoFile(loggerStruct& rec)
{
    if (rec.loggerType != LoggerTypeV7LcdMu || !rec.m_v7LcdMu)
        return false;
    const QList<Annotation> mine = annotationsOf(*rec.m_v7LcdMu);
    if (mine.isEmpty())
        return false;
    WrittenFile::Kind kind = WrittenFile::Picked;
    QStringList files{AdditionsFile(rec, &kind)};
    // A recording still on its logger may be in the file its automatic save or the save
    // before Configure wrote, which its driver does not know as its own.
    if (rec.flagConnected)
        files << AutoSavePathOf(rec);
    for (const QString& path : qAsConst(files)) {
        Additions there;
        if (path.isEmpty() || !NamedRecordingFile::additionsAt(mainApp, path, &there))
            continue;
        bool all = true;
        for (const Annotation& a : mine)
            all = all && there.annotations.contains(a);
        if (all)
            return false;
    }
    return true;
}

QString MainWindow::AutoSavePathOf(const loggerStruct& rec)
{
    QString serial;
    quint16 trip = 0;
    const int index = Recordings::indexOf(mainApp->loggerList, Recordings::refOf(rec));
    if (index < 0 || !CMainApp::ImageSerialAndTrip(rec.loggerType, CMainApp::RecordingImage(rec), &serial, &trip))
        return QString();
    // The automatic save's name, in the folder this recording's own save would take.
    const int current = mainApp->currentLogger;
    mainApp->currentLogger = index;
    const QString path = mainApp->AutoSavePath(serial, trip, QStringLiteral(".vtd"));
    mainApp->currentLogger = current;
    return path;
}

bool MainWindow::CloseDropsNothingUnasked(int index)
{
    if (index < 0 || index >= mainApp->loggerList.size() || !AnnotationsInNoFile(mainApp->loggerList[index]))
        return true;
    const RecordingRef ref = Recordings::refOf(mainApp->loggerList.at(index));
    QMessageBox box(QMessageBox::Question, appinfo::title(),
                    tr("The annotations added to %1 are in no file: closing the recording drops them. Close it "
                       "anyway?")
                        .arg(mainApp->loggerList.at(index).strSerial),
                    QMessageBox::Yes | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setTextFormat(Qt::PlainText);
    // The answer counts only for the recording asked about, still open.
    return box.exec() == QMessageBox::Yes && Recordings::indexOf(mainApp->loggerList, ref) == index;
}

QString MainWindow::KeepAnnotationsOf(int index)
{
    // The annotation being typed on the graph is taken as it stands.
    if (index == mainApp->currentLogger)
        TakeAnnotationEdit();
    loggerStruct& rec = mainApp->loggerList[index];
    if (!AnnotationsInNoFile(rec))
        return QString();
    // The right of the user whose session it is, as the users file holds it now, also
    // while the logout is due: this save is the session's last act.
    CUserAdmin* ua = mainApp->userAdmin;
    const bool ending = ua->logoutRequest;
    ua->logoutRequest = false;
    const bool maySave = MaySave();
    ua->logoutRequest = ending || ua->logoutRequest;
    WrittenFile::Kind kind = WrittenFile::Named;
    QString path = AdditionsFile(rec, &kind);
    // A recording without a file of its own on the computer takes the automatic save's name.
    if (path.isEmpty()) {
        kind = WrittenFile::Named;
        path = AutoSavePathOf(rec);
    }
    QString written;
    if (maySave && !path.isEmpty() &&
        WriteAdditions(&rec, path, kind, QStringLiteral("Annotations"), &MainWindow::AnnotationChanges, &written)) {
        const QString said = tr("The annotations of %1 were in no file: its recording was saved with them in %2.")
                                 .arg(rec.strSerial, QDir::toNativeSeparators(written));
        ShowMessage(tr("The annotations of %1 were in no file: its recording was saved with them in %2.")
                        .arg(rec.strSerial, QFileInfo(written).fileName()),
                    0, said);
        // Its recovery copy goes before the recording may.
        KeepRecoveryCopy(rec, true);
        return said;
    }
    const QString why = !maySave ? tr("Refused: the rights of your account do not allow this.")
                                 : path.isEmpty() ? QString() : SaveFailureText::reason(path);
    // Not lost where the recovery copy stands: the next start puts them in a file.
    if (maySave) {
        KeepRecoveryCopy(rec, true);
        const RecordingRef ref = Recordings::refOf(rec);
        if (RecoveryCopyKept(ref)) {
            if (mainApp->userAdmin->loggedUser != -1)
                AddStrInAuditTrail(QStringLiteral("Annotations not saved, kept in a recovery copy: ") +
                                   CUserAdmin::AuditSafe(rec.strSerial));
            const QString said = (tr("The annotations of %1 were in no file and could not be saved: a recovery copy "
                                     "keeps them, and the next start puts them in a file.")
                                      .arg(rec.strSerial) +
                                  QLatin1Char(' ') + why)
                                     .trimmed();
            ShowMessage(said, 0);
            return said;
        }
    }
    if (mainApp->userAdmin->loggedUser != -1)
        AddStrInAuditTrail(QStringLiteral("Annotations dropped: ") + CUserAdmin::AuditSafe(rec.strSerial));
    const QString said =
        (tr("The annotations of %1 were in no file and could not be saved: they are dropped.").arg(rec.strSerial) +
         QLatin1Char(' ') + why)
            .trimmed();
    ShowMessage(said, 0);
    return said;
}
