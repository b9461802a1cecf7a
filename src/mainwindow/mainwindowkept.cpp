// What a person added to a recording is on disk from the moment it is typed: in the
// recording's own file where one takes it, else in a recovery copy (RecoveryCopy) in the
// account's private local folder, until a file holds it. A start puts the copies an ended
// process left where the automatic save or the logout would have put them, on the record,
// and says so; a recording downloaded again shows what a file of its trip holds.
#include "mainwindow.h"

#include "clock.h"
#include "cmainapp.h"
#include "cplot.h"
#include "cuseradmin.h"
#include "recordedtrip.h"
#include "recorddoor.h"
#include "recordingdrivers.h"
#include "savefailuretext.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

using Additions = NamedRecordingFile::Additions;
using Annotation = Additions::Annotation;

namespace {
bool sameAdditions(const Additions& a, const Additions& b)
{
    return a.comment == b.comment && a.annotations == b.annotations;
}

// The recording file's bytes as the driver writes them with the additions given, which
// stay the driver's own only while the bytes are made.
template <class D>
QByteArray bytesWith(D& d, const Additions& now, bool comment, bool)
{
    const QString was = d.comment;
    if (comment)
        d.comment = now.comment;
    const QByteArray bytes = d.RecordingFileBytes();
    d.comment = was;
    return bytes;
}
QByteArray bytesWith(Cv7LcdMu& d, const Additions& now, bool comment, bool annotations)
{
    const QStringList text = d.annotationText;
    const QList<double> x = d.annotationX, y = d.annotationY;
    const int count = d.annotationCount;
    if (annotations) {
        d.annotationText.clear();
        d.annotationX.clear();
        d.annotationY.clear();
        for (const Annotation& a : now.annotations) {
            d.annotationText.append(a.text);
            d.annotationX.append(a.x);
            d.annotationY.append(a.y);
        }
        d.annotationCount = d.annotationText.size();
    }
    const QByteArray bytes = bytesWith<Cv7LcdMu>(d, now, comment, annotations);
    d.annotationText = text;
    d.annotationX = x;
    d.annotationY = y;
    d.annotationCount = count;
    return bytes;
}

// The file a recording was opened from, read again, takes what the copy keeps of it: its
// comment, and the annotations it lacks. False where it is no longer that recording or
// cannot be written (SaveFailure tells why).
template <class D>
bool addTo(D& d, const RecoveryCopy::Content& c)
{
    if (c.comment)
        d.comment = c.additions.comment;
    return true;
}
bool addTo(Cv7LcdMu& d, const RecoveryCopy::Content& c)
{
    addTo<Cv7LcdMu>(d, c);
    if (!c.annotations)
        return true;
    const int count = qMin(d.annotationText.size(), qMin(d.annotationX.size(), d.annotationY.size()));
    QList<Annotation> there;
    for (int i = 0; i < count; ++i)
        there.append({d.annotationText.at(i), d.annotationX.at(i), d.annotationY.at(i)});
    for (const Annotation& a : c.additions.annotations) {
        if (there.contains(a))
            continue;
        d.annotationText.append(a.text);
        d.annotationX.append(a.x);
        d.annotationY.append(a.y);
    }
    d.annotationCount = d.annotationText.size();
    return true;
}
// *placed: what the bytes it writes hold of the user's, known before they are placed.
template <class D>
bool rewriteOpened(CMainApp* app, const RecoveryCopy::Content& c, Additions* placed)
{
    D d(app);
    return d.LoadLoggerFile(c.path, true) && d.Serial() == c.serial && addTo(d, c) &&
           NamedRecordingFile::additionsOfBytes(app, d.RecordingFileBytes(), placed) &&
           NamedRecordingFile::rewrite(app, d, c.path);
}
bool rewriteOpened(CMainApp* app, const RecoveryCopy::Content& c, Additions* placed)
{
    switch (c.loggerType) {
    case LoggerTypeV7Mu: return rewriteOpened<Cv7Mu>(app, c, placed);
    case LoggerTypeV7Lcd: return rewriteOpened<Cv7Lcd>(app, c, placed);
    case LoggerTypeV7LcdMu: return rewriteOpened<Cv7LcdMu>(app, c, placed);
    case LoggerTypeKPod: return rewriteOpened<CkPod>(app, c, placed);
    default: return false;
    }
}

// What of the copy the additions of a file lack.
bool holdsCopy(const Additions& there, const RecoveryCopy::Content& c)
{
    if (c.comment && there.comment != c.additions.comment)
        return false;
    if (c.annotations)
        for (const Annotation& a : c.additions.annotations)
            if (!there.annotations.contains(a))
                return false;
    return true;
}

// Shows the annotations a file of the same trip adds with the recording downloaded again.
void carryInto(Cv7LcdMu& d, const QList<Annotation>& carried)
{
    for (const Annotation& a : carried) {
        d.annotationText.append(a.text);
        d.annotationX.append(a.x);
        d.annotationY.append(a.y);
    }
    d.annotationCount = d.annotationText.size();
}
}  // namespace

Additions MainWindow::AdditionsAsTheyStand(const loggerStruct& rec, bool* comment, bool* annotations) const
{
    Additions now = NamedRecordingFile::additionsOf(rec);
    now.removed.clear();
    const RecordingRef ref = Recordings::refOf(rec);
    // The comment line open for this recording: its text as typed.
    if (m_addTextMode && SelectedRefs().contains(ref))
        now.comment = ui->m_lineEditAddEditText2Graph->text();
    // The graph showing it alone: its annotations as the person sees them, the one being
    // typed with its text as it stands.
    if (m_plot && !m_plotShows.isNull() && m_plotShows == ref) {
        now.annotations.clear();
        for (const CPlot::StandingAnnotation& a : m_plot->AnnotationsAsTheyStand())
            now.annotations.append({a.text, a.x, a.y});
    }
    // A comment is kept in a file of the computer only; annotations by the multi-sensor
    // LCD recording only.
    *comment = !now.comment.isEmpty() && OnTheComputer(rec);
    *annotations = rec.loggerType == LoggerTypeV7LcdMu && rec.m_v7LcdMu && !now.annotations.isEmpty();
    return now;
}

bool MainWindow::RecoveryCopyKept(const RecordingRef& ref) const
{
    for (const auto& kept : m_keptCopies)
        if (kept->ref == ref && !ref.isNull())
            return kept->copy.onDisk();
    return false;
}

void MainWindow::DropRecoveryCopy(const RecordingRef& ref)
{
    for (auto it = m_keptCopies.begin(); it != m_keptCopies.end(); ++it) {
        if ((*it)->ref != ref || ref.isNull())
            continue;
        (*it)->copy.drop();
        m_keptCopies.erase(it);
        return;
    }
}

void MainWindow::KeepRecoveryCopies(bool filesChanged)
{
    const CUserAdmin* ua = mainApp ? mainApp->userAdmin : nullptr;
    if (!ua || ua->loggedUser == -1)
        return;
    for (loggerStruct& rec : mainApp->loggerList)
        KeepRecoveryCopy(rec, filesChanged);
    // A recording gone with a copy on disk left what no file could take (a save that
    // failed): the copy stands for the next start. The looks of the others go.
    m_keptCopies.erase(std::remove_if(m_keptCopies.begin(), m_keptCopies.end(),
                                      [](const std::unique_ptr<KeptCopy>& k) {
                                          return k->ref.isNull() && !k->copy.onDisk();
                                      }),
                       m_keptCopies.end());
}

void MainWindow::KeepRecoveryCopy(loggerStruct& rec, bool filesChanged)
{
    CUserAdmin* ua = mainApp->userAdmin;
    const RecordingRef ref = Recordings::refOf(rec);
    if (ref.isNull() || ua->loggedUser == -1)
        return;
    bool comment = false, annotations = false;
    const Additions now = AdditionsAsTheyStand(rec, &comment, &annotations);
    Additions ended = NamedRecordingFile::additionsOf(rec);
    ended.removed.clear();
    KeptCopy* kept = nullptr;
    for (const auto& k : m_keptCopies)
        if (k->ref == ref)
            kept = k.get();
    if (!kept) {
        if (!comment && !annotations)
            return;
        m_keptCopies.push_back(std::make_unique<KeptCopy>());
        kept = m_keptCopies.back().get();
        kept->ref = ref;
    }
    // Looked at again only where something changed: a keystroke costs one recording.
    if (kept->looked && !filesChanged && kept->comment == comment && kept->annotations == annotations &&
        sameAdditions(kept->standing, now) && sameAdditions(kept->ended, ended))
        return;
    kept->looked = true;
    kept->standing = now;
    kept->ended = ended;
    kept->comment = comment;
    kept->annotations = annotations;

    // The right of the user whose session it is, as the users file holds it now, also
    // while its logout is due: nothing else could put the copy in a file.
    const bool due = ua->logoutRequest;
    ua->logoutRequest = false;
    const bool maySave = MaySave();
    ua->logoutRequest = due || ua->logoutRequest;

    WrittenFile::Kind kind = WrittenFile::Named;
    QString path = AdditionsFile(rec, &kind);
    const bool picked = !path.isEmpty() && kind == WrittenFile::Picked;
    QStringList files{path};
    if (rec.flagConnected || path.isEmpty())
        files << AutoSavePathOf(rec);
    if (path.isEmpty())
        path = AutoSavePathOf(rec);
    // What a file holds already needs no copy.
    Additions there;
    bool held = false;
    for (const QString& file : qAsConst(files)) {
        Additions in;
        if (file.isEmpty() || !NamedRecordingFile::additionsAt(mainApp, file, &in))
            continue;
        if (file == path)
            there = in;
        RecoveryCopy::Content wanted;
        wanted.comment = comment;
        wanted.annotations = annotations;
        wanted.additions = now;
        held = held || holdsCopy(in, wanted);
    }
    if (!(comment || annotations) || !maySave || held) {
        kept->copy.drop();
        kept->recorded = Additions();
        kept->failureSaid = false;
        return;
    }

    RecoveryCopy::Content c;
    c.userFolder = ua->userFolder;
    c.user = ua->LoggedUserName();
    c.who = ua->AuditUserName();
    c.when = Clock::now().toMSecsSinceEpoch();
    c.loggerType = rec.loggerType;
    RecordingDrivers::with(rec, [&](auto& d) { c.serial = d.Serial(); });
    QString serial;
    CMainApp::ImageSerialAndTrip(rec.loggerType, CMainApp::RecordingImage(rec), &serial, &c.trip);
    c.picked = picked;
    c.path = path;
    c.comment = comment;
    c.annotations = annotations;
    c.additions.comment = comment ? now.comment : QString();
    if (annotations)
        c.additions.annotations = now.annotations;
    if (!picked) {
        // The whole recording as recorded, whatever trip of it is shown.
        const RecordedTrip recorded(&rec, RecordedTrip::Whole);
        RecordingDrivers::with(rec, [&](auto& d) { c.recording = bytesWith(d, now, comment, annotations); });
    }

    // What ended (not what is being typed) is on the record as the addition it is.
    const QString copyPath = QDir::toNativeSeparators(kept->copy.plannedPath());
    QStringList what, changes;
    Additions endedKept;
    if (comment && ended.comment != there.comment) {
        endedKept.comment = ended.comment;
        if (ended.comment != kept->recorded.comment) {
            what << QStringLiteral("Comment");
            changes << CommentChange(there, ended);
        }
    }
    if (annotations) {
        for (const Annotation& a : ended.annotations)
            if (!there.annotations.contains(a))
                endedKept.annotations.append(a);
        if (endedKept.annotations != kept->recorded.annotations && !endedKept.annotations.isEmpty()) {
            what << QStringLiteral("Annotations");
            changes << AnnotationChanges(kept->recorded, endedKept);
        }
    }
    std::unique_ptr<RecordDoor::Act> act;
    if (!changes.isEmpty()) {
        act = std::make_unique<RecordDoor::Act>(what.join(QStringLiteral(" and ")) +
                                                QStringLiteral(" kept in a recovery copy: ") +
                                                CUserAdmin::AuditSafe(copyPath) + QStringLiteral(": ") +
                                                CUserAdmin::AuditSafe(rec.strSerial) + QStringLiteral(": ") +
                                                changes.join(QStringLiteral("; ")));
        act->recordReplaced(kept->copy.plannedPath());
    }
    const bool written = kept->copy.keep(c);
    if (act) {
        if (written) {
            act->changedNow(kept->copy.plannedPath());
            act->commit();
        } else {
            act->quiet();
        }
    }
    if (written) {
        kept->recorded = endedKept;
        kept->failureSaid = false;
        return;
    }
    // Said once until a copy can be written again; a later look tries again.
    kept->looked = false;
    if (kept->failureSaid)
        return;
    kept->failureSaid = true;
    ShowMessage((tr("What was added to %1 is in no file, and its recovery copy could not be written.")
                     .arg(rec.strSerial) +
                 QLatin1Char(' ') + SaveFailureText::reason(kept->copy.plannedPath()))
                    .trimmed(),
                0);
    if (!changes.isEmpty())
        AddStrInAuditTrail(what.join(QStringLiteral(" and ")) + QStringLiteral(" not kept in a recovery copy: ") +
                           CUserAdmin::AuditSafe(rec.strSerial));
}

void MainWindow::KeepEndNote(const QStringList& said)
{
    const CUserAdmin* ua = mainApp->userAdmin;
    RecoveryCopy note;
    RecoveryCopy::Content c;
    c.userFolder = ua->userFolder;
    c.when = Clock::now().toMSecsSinceEpoch();
    c.said = said;
    // Kept as the note goes: the next start reads it.
    note.keep(c);
}

QStringList MainWindow::RecoverLeftCopies()
{
    QStringList said;
    const CUserAdmin* ua = mainApp->userAdmin;
    if (ua->loggedUser == -1)
        return said;
    for (const auto& left : RecoveryCopy::left(ua->userFolder)) {
        bool done = false;
        const QString line = RecoverLeftCopy(*left, &done);
        if (done)
            left->remove();
        if (!line.isEmpty())
            said << line;
    }
    return said;
}

QString MainWindow::RecoverLeftCopy(RecoveryCopy::Left& left, bool* done)
{
    *done = false;
    const RecoveryCopy::Content& c = left.content;
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(c.when);
    const QString shownWhen = QLocale().toString(when, QLocale::ShortFormat);
    if (!c.said.isEmpty()) {
        *done = true;
        return tr("When the program ended at %1, it could show nobody what it did: %2")
            .arg(shownWhen, c.said.join(QLatin1Char(' ')));
    }
    CUserAdmin* ua = mainApp->userAdmin;
    // With the right of the user whose session it was, as the users file holds it now, as
    // that session's logout would have.
    const int index = ua->IndexOfUserName(c.user);
    const quint16 flags = index >= 0 && index < ua->activeUsers.size() ? quint16(ua->activeUsers.at(index).flags) : 0;
    const bool maySave = (flags & UserAdminFlagActive) &&
                         (flags & (UserAdminFlagViewer | UserAdminFlagDownload | UserAdminFlagAdmin));
    const QString kinds = c.comment && c.annotations ? QStringLiteral("Comment and annotations")
                          : c.comment                ? QStringLiteral("Comment")
                                                     : QStringLiteral("Annotations");
    const QString from = QStringLiteral(" (kept ") + when.toString(Qt::ISODate) + QStringLiteral(" in the session of ") +
                         CUserAdmin::AuditSafe(c.who) + QLatin1Char(')');
    if (!maySave) {
        *done = true;
        AddStrInAuditTrail(kinds + QStringLiteral(" dropped: ") + CUserAdmin::AuditSafe(c.serial) + from +
                           QStringLiteral(": the rights of its user do not allow saving"));
        return tr("A recovery copy of what was added to %1 in the session of %2 was found: the rights of that account "
                  "do not allow saving it, so it was dropped.")
            .arg(c.serial, c.user);
    }
    Additions before;
    const bool fileThere = !c.path.isEmpty() && NamedRecordingFile::additionsAt(mainApp, c.path, &before);
    // A file holds it already (saved before the program ended): nothing to put, nothing to say.
    if (fileThere && holdsCopy(before, c)) {
        *done = true;
        return QString();
    }
    const QString copy = QDir::toNativeSeparators(left.path);
    if (c.path.isEmpty())
        return tr("A recovery copy keeps what was added to %1 in the session of %2, and no file could be named for it: "
                  "it stays in %3.")
            .arg(c.serial, c.user, copy);
    auto entryOf = [&](const QString& written, const Additions& was, const Additions& now) {
        QStringList changes;
        if (c.comment && was.comment != now.comment)
            changes << CommentChange(was, now);
        if (c.annotations) {
            const QString added = AnnotationChanges(was, now);
            if (!added.isEmpty())
                changes << added;
        }
        return kinds + QStringLiteral(" recovered: ") + CUserAdmin::AuditSafe(written) + QStringLiteral(": ") +
               changes.join(QStringLiteral("; ")) + from;
    };
    // The entry is the record's from the start, made as the file takes its name from what
    // was there and what the bytes placed hold: a kill before it is written leaves the
    // journal these very words for the next start.
    Additions placed;
    RecordDoor::Act act;
    // What the file placed at path replaced: the copy's file there, or nothing (beside it).
    auto beforeAt = [&](const QString& path) {
        return QDir::cleanPath(path) == QDir::cleanPath(c.path) ? before : Additions();
    };
    act.setEntryFor([&](const QString& path, bool) { return entryOf(path, beforeAt(path), placed); });
    QString written = c.path;
    bool ok = false;
    if (c.picked) {
        ok = fileThere && rewriteOpened(mainApp, c, &placed);
    } else {
        NamedRecordingFile::additionsOfBytes(mainApp, c.recording, &placed);
        NamedRecordingFile::Plan plan;
        ok = NamedRecordingFile::saveBytes(mainApp, c.recording, c.path, NamedRecordingFile::Options(), &plan);
        if (ok && plan.how != NamedRecordingFile::How::Saved)
            written = plan.path;
    }
    if (!ok) {
        act.quiet();
        AddStrInAuditTrail(kinds + QStringLiteral(" recovery failed: ") + CUserAdmin::AuditSafe(c.path) + from);
        return (tr("A recovery copy keeps what was added to %1 in the session of %2: it could not be put in %3, and "
                   "stays in %4 for the next start.")
                    .arg(c.serial, c.user, QDir::toNativeSeparators(c.path), copy) +
                QLatin1Char(' ') + SaveFailureText::reason(c.path))
            .trimmed();
    }
    // As the file holds it now (recorded anew only where that says something else).
    Additions after;
    NamedRecordingFile::additionsAt(mainApp, written, &after);
    act.setEntry(entryOf(written, beforeAt(written), after));
    act.commit();
    *done = true;
    const QString to = QDir::toNativeSeparators(written);
    if (c.comment && c.annotations)
        return tr("A recovery copy kept the comment and the annotations added to %1 in the session of %2 (%3): they "
                  "are in %4 now.")
            .arg(c.serial, c.user, shownWhen, to);
    if (c.comment)
        return tr("A recovery copy kept the comment typed for %1 in the session of %2 (%3): it is in %4 now.")
            .arg(c.serial, c.user, shownWhen, to);
    return tr("A recovery copy kept the annotations added to %1 in the session of %2 (%3): they are in %4 now.")
        .arg(c.serial, c.user, shownWhen, to);
}

void MainWindow::ShowEarlierAdditions(int index, bool quiet)
{
    if (index < 0 || index >= mainApp->loggerList.size())
        return;
    loggerStruct& rec = mainApp->loggerList[index];
    QString serial;
    quint16 trip = 0;
    if (!rec.flagConnected || rec.loggerType != LoggerTypeV7LcdMu || !rec.m_v7LcdMu ||
        !CMainApp::ImageSerialAndTrip(rec.loggerType, CMainApp::RecordingImage(rec), &serial, &trip))
        return;
    // A copy a start could not place, of this very trip.
    const QString driverSerial = rec.m_v7LcdMu->Serial();
    for (const auto& left : RecoveryCopy::left(mainApp->userAdmin->userFolder)) {
        const RecoveryCopy::Content& c = left->content;
        if (c.said.isEmpty() && c.serial == driverSerial && c.trip == trip && c.loggerType == rec.loggerType) {
            ShowMessage(tr("What was added to %1 earlier is kept in a recovery copy: %2")
                            .arg(rec.strSerial, QDir::toNativeSeparators(left->path)),
                        0);
            return;
        }
    }
    // A file of this trip at the automatic save's name, with annotations added to it.
    const QString path = AutoSavePathOf(rec);
    Additions there;
    if (path.isEmpty() || !NamedRecordingFile::additionsAt(mainApp, path, &there) || there.annotations.isEmpty())
        return;
    const NamedRecordingFile::Plan plan = NamedRecordingFile::plan(mainApp, rec, path, NamedRecordingFile::Options());
    const QString name = QFileInfo(path).fileName();
    if (plan.how == NamedRecordingFile::How::CarryOver && !plan.carried.annotations.isEmpty()) {
        carryInto(*rec.m_v7LcdMu, plan.carried.annotations);
        // Drawn with them.
        if (index == mainApp->currentLogger)
            m_refreshRequest = true;
        if (!quiet)
            ShowMessage(tr("What was added to %1 earlier is shown again: %2 holds it.").arg(rec.strSerial, name), 0,
                        QDir::toNativeSeparators(path));
        return;
    }
    if (plan.how != NamedRecordingFile::How::Replace && !quiet)
        ShowMessage(tr("What was added to %1 earlier is in %2: open it to see it.").arg(rec.strSerial, name), 0,
                    QDir::toNativeSeparators(path));
}
