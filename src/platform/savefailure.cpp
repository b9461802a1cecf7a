#include "savefailure.h"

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
};
thread_local Noted g_noted;

QString clean(const QString& path) { return QFileInfo(path).absoluteFilePath(); }
}  // namespace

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

void note(const QString& path, int code, const QString& systemText)
{
    g_noted.path = clean(path);
    g_noted.code = code;
    g_noted.text = systemText;
    g_noted.refused = false;
}

void refuse(const QString& path, const QString& message)
{
    g_noted.path = clean(path);
    g_noted.code = 0;
    g_noted.text = message;
    g_noted.refused = true;
}

void forget(const QString& path)
{
    if (g_noted.path == clean(path))
        g_noted = Noted();
}

QString fileInPlaceOfFolder(const QString& path)
{
    QFileInfo folder(QFileInfo(path).absolutePath());
    for (int guard = 0; guard < 256 && !folder.exists() && !folder.isRoot(); ++guard)
        folder = QFileInfo(folder.absolutePath());
    return folder.exists() && !folder.isDir() ? folder.absoluteFilePath() : QString();
}

Cause of(const QString& path)
{
    Cause cause;
    if (g_noted.path == clean(path) && g_noted.refused) {
        cause.reason = Refused;
        cause.systemText = g_noted.text;
        return cause;
    }
    if (g_noted.path == clean(path)) {
        cause.reason = g_noted.code ? reasonOf(g_noted.code) : g_noted.text.isEmpty() ? Unknown : Other;
        cause.systemText = g_noted.text;
    }
    if (cause.reason == FolderMissing && !fileInPlaceOfFolder(path).isEmpty())
        cause.reason = FolderIsFile;
    if (cause.reason != Unknown && cause.reason != Other)
        return cause;
    // QSaveFile refuses a folder's name and a write-protected file itself, without a
    // system error; a report that failed before writing leaves none either.
    const QFileInfo file(path);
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

namespace {
// The codes whose texts Qt stores as a file's error string.
const int kCodes[] = {ENOENT, ENOTDIR, ENOSPC, EDQUOT, EFBIG, EACCES, EPERM, EROFS, EISDIR};
}

void CheckedSaveFile::noteFailure(int code)
{
    if (m_failed)
        return;
    m_failed = true;
    // Qt keeps the system's text of the failing call's code as the error string: the
    // surest way back to the code. Where it kept no error (a write cut short), the
    // code is errno, read right after the call.
    const bool kept = error() != QFileDevice::NoError;
    const QString text = kept ? errorString() : QString();
    int found = 0;
    for (int known : kCodes) {
        if (text == qt_error_string(known)) {
            found = known;
            break;
        }
    }
    if (!found && !kept)
        found = code;
    SaveFailure::note(fileName(), found, found ? qt_error_string(found) : text);
}

bool CheckedSaveFile::open(OpenMode mode)
{
    SaveFailure::forget(fileName());
    errno = 0;
    if (QSaveFile::open(mode))
        return true;
    noteFailure(errno);
    return false;
}

qint64 CheckedSaveFile::writeData(const char* data, qint64 len)
{
    errno = 0;
    const qint64 written = QSaveFile::writeData(data, len);
    if (written == len)
        return written;
    const int code = errno;
    noteFailure(code);
    // Qt reports a write that stopped part-way as done in part, without an error:
    // the file must not be put in place.
    if (written >= 0)
        cancelWriting();
    return written;
}

bool CheckedSaveFile::commit()
{
    errno = 0;
    const bool failedBefore = m_failed;
    if (QSaveFile::commit()) {
        SaveFailure::forget(fileName());
        return true;
    }
    if (!failedBefore)
        noteFailure(errno);
    return false;
}
