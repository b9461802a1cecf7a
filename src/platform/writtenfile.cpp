/*
 * Builds the refusal texts that saves show and records why a save failed. The static functions
 * word one refusal apiece from a path. refuse(), refuseChanged() and fail() leave the reason with
 * SaveFailure under m_path, copy the message to the caller when it asked for one, and return
 * false, so that a step can end with "return refuse(...)". walkFailed() sorts a failed path walk
 * into one of these two ways out: a link that was refused, or a system error.
 */
#include "writtenfile.h"

#include "savefailure.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>

bool WrittenFile::changedMeanwhile(const QString& path) { return SaveFailure::changed(path); }

// Assigning replaces the former watch whole, so there is one at a time; a default PlaceWatch ends
// the watching, since an empty before allows everything and an empty after is skipped.
void WrittenFile::setPlaceWatch(const PlaceWatch& watch) { PlaceWatch::installed() = watch; }

const WrittenFile::PlaceWatch& WrittenFile::placeWatch() { return PlaceWatch::installed(); }

QString WrittenFile::notAFile(const QString& path)
{
    return QCoreApplication::translate("WrittenFile",
                                       "%1 is not an ordinary file: a link, a pipe or a device has this name. Nothing "
                                       "was written.")
        .arg(QDir::toNativeSeparators(path));
}

// The last text is the fallback: it serves Rule::OthersWrite, the default argument, and whatever
// rule the three tests above it do not name. A new rule therefore needs its own branch, or it is
// reported as a folder others can write. through is read for UnsafeWay alone.
QString WrittenFile::foreignLink(const QString& path, PathWalk::Rule failed, const QString& through)
{
    // Both paths go into one arg() call, which fills the places in a single pass: a folder whose
    // name holds "%2" is shown as it is, where chained calls would replace that part too.
    if (failed == PathWalk::Rule::UnsafeWay)
        return QCoreApplication::translate("WrittenFile",
                                           "%1 is a link of another account reached through %2, which someone other "
                                           "than you or root could have put there: it was not followed. Nothing was "
                                           "written.")
            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(through));
    if (failed == PathWalk::Rule::ThirdAccount)
        return QCoreApplication::translate("WrittenFile",
                                           "%1 is a link of another account in a folder that belongs neither to you "
                                           "nor to that account: it was not followed. Nothing was written.")
            .arg(QDir::toNativeSeparators(path));
    if (failed == PathWalk::Rule::SecondName)
        return QCoreApplication::translate("WrittenFile",
                                           "%1 is a link with a second name in a folder that others can write: anyone "
                                           "who can write there could have given it this name, so it was not "
                                           "followed. Nothing was written.")
            .arg(QDir::toNativeSeparators(path));
    return QCoreApplication::translate("WrittenFile",
                                       "%1 is a link of another account in a folder that others can write: it was "
                                       "not followed. Nothing was written.")
        .arg(QDir::toNativeSeparators(path));
}

QString WrittenFile::notTheFileOpened(const QString& path)
{
    return QCoreApplication::translate("WrittenFile",
                                       "%1 is no longer the file that was opened: it was replaced or moved since. "
                                       "Nothing was written.")
        .arg(QDir::toNativeSeparators(path));
}

QString WrittenFile::takenMeanwhile(const QString& path)
{
    return QCoreApplication::translate("WrittenFile",
                                       "%1 was made by another program while this file was being saved: it was "
                                       "left as it is. Nothing was written.")
        .arg(QDir::toNativeSeparators(path));
}

QString WrittenFile::secondName(const QString& path)
{
    return QCoreApplication::translate("WrittenFile",
                                       "%1 has a second name (a hard link to it elsewhere), through which it could be "
                                       "changed unseen: nothing was written. Copy it to a new file in its place, "
                                       "which ends the second name, or write under another name.")
        .arg(QDir::toNativeSeparators(path));
}

// The owner's name appears twice in the text; one argument fills both places of %2. A translation
// may move or repeat them freely.
QString WrittenFile::anotherAccountsFile(const QString& path, const QString& owner)
{
    return QCoreApplication::translate("WrittenFile",
                                       "%1 belongs to another account (%2): nothing was written. Save under another "
                                       "name, or ask %2 to remove it.")
        .arg(QDir::toNativeSeparators(path), owner);
}

// Differs from refuse() in the SaveFailure call alone: this one marks the refusal as a changed
// name, which lets a caller tell it from other refusals of the same path.
bool WrittenFile::refuseChanged(const QString& message, QString* error) const
{
    SaveFailure::refuseChanged(m_path, message);
    if (error)
        *error = message;
    return false;
}

bool WrittenFile::refuse(const QString& message, QString* error) const
{
    SaveFailure::refuse(m_path, message);
    if (error)
        *error = message;
    return false;
}

// The rule is tested first: anything but Followed means that a link stopped the walk, and the
// message names that link, not m_path. With Followed, the walk ended on a system error held in
// code.
bool WrittenFile::walkFailed(const PathWalk::Walked& walked, QString* error) const
{
    if (walked.refused != PathWalk::Rule::Followed)
        return refuse(foreignLink(walked.link, walked.refused, walked.unsafeAt), error);
    return fail(walked.code, error);
}

bool WrittenFile::fail(int code, QString* error) const
{
    // ESTALE is worded as a file changed during the write and noted as a refusal, as the system's
    // own text would not tell the user that.
    if (code == ESTALE)
        return refuse(SaveFailure::changedWhileWritten(m_path), error);
    // SaveFailure gets the bare reason with its code, the caller the reason after the path: ENOSPC
    // on /tmp/a.pdf reads "/tmp/a.pdf: No space left on device".
    const QString text = qt_error_string(code);
    SaveFailure::note(m_path, code, text);
    if (error)
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(m_path), text);
    return false;
}
