#pragma once
#include <QString>

// Why a file of the computer could not be written, from the system's own reason, so
// that a failed save says what went wrong instead of one text for every cause.
namespace SaveFailure {

// Refused: a door would not take what the name leads to (a link, a special file, another
// account's file); systemText says so, naming the file.
enum Reason { Unknown, FolderMissing, FolderIsFile, NoSpace, TooLarge, NoRight, TakenByFolder, Other, Refused };

struct Cause
{
    Reason reason = Unknown;
    // The system's text where the reason is none of the named ones; a door's own
    // message for Refused.
    QString systemText;
};

// The reason the last failed write of path on this thread gave (kept by the door that
// wrote it); where it gave none, what the file system shows now: a missing
// folder, a folder of that name, a file that may not be written.
Cause of(const QString& path);

// Where the folder of path is missing because a file holds its place (or that of a
// folder above it): that file; empty otherwise.
QString fileInPlaceOfFolder(const QString& path);

// Kept by a door: the system error code (errno) and text of a failure. ESTALE with the
// system's text (the file or its folder was replaced while it was written) is kept as a
// refusal in the program's words (changedWhileWritten()), never "Stale file handle".
void note(const QString& path, int code, const QString& systemText);
// The file at path, or its folder, changed while it was being written: nothing was
// written, and trying again may do.
QString changedWhileWritten(const QString& path);
// Kept by a door that refused path, with its message.
void refuse(const QString& path, const QString& message);
// The same where the name no longer held what the saver saw there (changed()).
void refuseChanged(const QString& path, const QString& message);
// Whether the last refusal of path was of a name that changed meanwhile.
bool changed(const QString& path);
void forget(const QString& path);
Reason reasonOf(int code);

}  // namespace SaveFailure
