/*
 * Turns the cause SaveFailure holds for a path into translated text. message() gives a refusal, a
 * missing folder and a file in a folder's place wordings that stand alone; any other cause becomes
 * a general line naming the path, with the sentence from reason() on a second line where there is
 * one.
 */
#include "savefailuretext.h"

#include "savefailure.h"

QString SaveFailureText::reason(const QString& path)
{
    const SaveFailure::Cause cause = SaveFailure::of(path);
    switch (cause.reason) {
    case SaveFailure::FolderMissing: return tr("Its folder does not exist.");
    case SaveFailure::FolderIsFile: return tr("Its folder is a file.");
    case SaveFailure::NoSpace: return tr("There is no space left on the disk.");
    case SaveFailure::TooLarge: return tr("The file would be larger than the system allows.");
    case SaveFailure::NoRight: return tr("There is no right to write there: the folder or the disk is write-protected.");
    case SaveFailure::TakenByFolder: return tr("A folder has this name.");
    case SaveFailure::Refused: return cause.systemText;
    case SaveFailure::Other: return tr("The system says: %1").arg(cause.systemText);
    // Leaves the switch for the empty string below, which message() takes as no second line: the
    // user then reads only that the file could not be saved.
    case SaveFailure::Unknown: break;
    }
    return QString();
}

QString SaveFailureText::message(const QString& path)
{
    // A door's refusal names the file and says why itself.
    if (SaveFailure::of(path).reason == SaveFailure::Refused)
        return SaveFailure::of(path).systemText;
    if (SaveFailure::of(path).reason == SaveFailure::FolderMissing)
        return tr("This home path doesn't exist: %1").arg(path);
    if (SaveFailure::of(path).reason == SaveFailure::FolderIsFile)
        return tr("This home path is a file, not a folder: %1").arg(SaveFailure::fileInPlaceOfFolder(path));
    const QString why = reason(path);
    const QString what = tr("The file could not be saved: %1").arg(path);
    return why.isEmpty() ? what : what + QLatin1Char('\n') + why;
}
