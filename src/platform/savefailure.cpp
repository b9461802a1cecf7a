/*
 * Remembers why the last write failed and turns that into a reason a person can be told. Code that
 * writes files reports through note, refuse or refuseChanged, and of() later answers from that
 * record, looking at the file system where the record does not settle it. There is one record per
 * thread, for one path: the next failure replaces it, so of() and changed() must be asked on the
 * thread that wrote and before another failure is noted there.
 */
#include "savefailure.h"

#include "storepaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace SaveFailure {
namespace {
struct Noted
{
    QString path;
    int code = 0;
    QString text;
    bool refused = false;
    bool changed = false;
};
thread_local Noted g_noted;

// Paths are cleaned both when stored and when compared, so the two sides match in the same form.
QString clean(const QString& path) { return StorePaths::cleaned(path); }
}  // namespace

// Unknown and Other are not final: of() goes on to look at the file system for them, while the
// remaining reasons stand on the code alone.
Reason reasonOf(int code)
{
    switch (code) {
    case 0: return Unknown;
    case ENOENT:
    case ENOTDIR: return FolderMissing;
    case ENOSPC:
    case EDQUOT: return NoSpace;
    case EFBIG: return TooLarge;
    case EACCES:
    case EPERM:
    case EROFS: return NoRight;
    case EISDIR: return TakenByFolder;
    default: return Other;
    }
}

QString changedWhileWritten(const QString& path)
{
    return QCoreApplication::translate("SaveFailure",
                                       "%1 changed while it was being written (another window, program or account "
                                       "replaced or moved it, or its folder): nothing was written. Try again.")
        .arg(QDir::toNativeSeparators(QDir::cleanPath(clean(path))));
}

void note(const QString& path, int code, const QString& systemText)
{
    // The system's words for it tell a person nothing; a door's own words stay.
    if (code == ESTALE && (systemText.isEmpty() || systemText == qt_error_string(ESTALE))) {
        refuse(path, changedWhileWritten(path));
        return;
    }
    g_noted.path = clean(path);
    g_noted.code = code;
    g_noted.text = systemText;
    // Both flags are reset, or a refusal noted earlier would make of() answer Refused for this
    // plain system error.
    g_noted.refused = false;
    g_noted.changed = false;
}

void refuse(const QString& path, const QString& message)
{
    g_noted.path = clean(path);
    g_noted.code = 0;
    g_noted.text = message;
    g_noted.refused = true;
    g_noted.changed = false;
}

void refuseChanged(const QString& path, const QString& message)
{
    refuse(path, message);
    // Set after refuse(), which clears it.
    g_noted.changed = true;
}

bool changed(const QString& path) { return g_noted.path == clean(path) && g_noted.refused && g_noted.changed; }

void forget(const QString& path)
{
    // A record of another path is left as it is.
    if (g_noted.path == clean(path))
        g_noted = Noted();
}

QString fileInPlaceOfFolder(const QString& path)
{
    // Climbs to the nearest thing that exists. For /a/b/c.txt where /a is a file, /a/b does not
    // exist, /a does and is no folder, so /a is returned. Where the climb ends at a real folder
    // the result is empty.
    QFileInfo folder(QFileInfo(path).absolutePath());
    for (int guard = 0; guard < 256 && !folder.exists() && !folder.isRoot(); ++guard)
        folder = QFileInfo(folder.absolutePath());
    return folder.exists() && !folder.isDir() ? folder.absoluteFilePath() : QString();
}

Cause of(const QString& path)
{
    Cause cause;
    // A refusal is answered first and as it stands: what the file system shows now must not
    // replace the message given for it.
    if (g_noted.path == clean(path) && g_noted.refused) {
        cause.reason = Refused;
        cause.systemText = g_noted.text;
        return cause;
    }
    if (g_noted.path == clean(path)) {
        // Without a code, a text alone still counts as a cause (Other, with the text to show);
        // with neither, the reason is Unknown.
        cause.reason = g_noted.code ? reasonOf(g_noted.code) : g_noted.text.isEmpty() ? Unknown : Other;
        cause.systemText = g_noted.text;
    }
    // ENOENT and ENOTDIR both arrive as FolderMissing, so the path is looked at to tell a missing
    // folder from a file standing in its place.
    if (cause.reason == FolderMissing && !fileInPlaceOfFolder(path).isEmpty())
        cause.reason = FolderIsFile;
    if (cause.reason != Unknown && cause.reason != Other)
        return cause;
    // A report that failed before writing leaves no system error: what the name holds
    // now tells.
    const QFileInfo file(path);
    // The order matters: a file in the folder's place would also pass the missing-folder test, so
    // it is asked about first. Where no test matches, the reason and text from the record stay.
    if (file.isDir())
        cause.reason = TakenByFolder;
    else if (!fileInPlaceOfFolder(path).isEmpty())
        cause.reason = FolderIsFile;
    else if (!QFileInfo(file.absolutePath()).isDir())
        cause.reason = FolderMissing;
    else if (file.exists() && !file.isWritable())
        cause.reason = NoRight;
    return cause;
}

}  // namespace SaveFailure
