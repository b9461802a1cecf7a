#include "brelvanatest.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QVector>
#include <algorithm>

// Every file the program opens, changes or hands to another program goes through one of
// the doors of src/platform (the program's stores, files it names in a folder the user
// chose, the file the user picks to write or to read, scratch files, logger volumes,
// server replies). Outside src/platform this scan finds every operation on a path. Inside
// it, every place where a path is handed to Qt or the C library, rather than one name to a
// call on a descriptor the door checked (openat, renameat, unlinkat, fstatat in the door's
// own folder). Each place found must stand in kAllowed with why it may: a new one fails
// until it gets a door or a line saying why no swap of what its path leads to can harm;
// a listed one that is gone fails too, so that the list stays what the code is. Everywhere
// also a folder opened again by its path after a check, and a link followed without the
// owner rule: those stand in kAllowedAgain with why they may.
namespace {

struct Operation {
    const char* name;
    const char* pattern;
};

// A call of the C library: not a member's, not another namespace's of that name, and not
// a declaration ("bool remove(").
#define C_CALL R"((^\s*|[^\w.>:\s]\s*)(::)?)"

// Looked for in every source file.
const Operation kOperations[] = {
    {"QFile object", R"(\bQFile\s+\w+\s*[({;]|\bnew\s+QFile\b|\bQFile\s*\(|\bmake_(unique|shared)\s*<\s*QFile\s*>)"
                     R"(|\bQScopedPointer\s*<\s*QFile\s*>)"},
    {"QFile on a path", R"(\bQFile::(copy|remove|rename|link|setPermissions|resize|moveToTrash)\s*\()"},
    {"QSaveFile", R"(\bQSaveFile\b)"},
    {"QTemporaryFile/Dir", R"(\bQTemporary(File|Dir)\b)"},
    {"QDir change", R"(\.(mkpath|mkdir|rmdir|rmpath|removeRecursively)\s*\(|\bQDir\b[^;]*\.(remove|rename)\s*\()"},
    {"folder listing", R"(\bQDirIterator\b|\.(entryList|entryInfoList)\s*\()"},
    {"POSIX open", C_CALL R"((open|creat|fopen|freopen|opendir)\s*\()"},
    {"POSIX change", C_CALL R"((unlink|rename|remove|chmod|chown|lchown|mkdir|rmdir|link|symlink|truncate|mkfifo|mknod)"
                     R"(|utimes?)\s*\(|\bstd::(rename|remove|filesystem)\b)"},
    {"C++ streams", R"(\bstd::[io]?fstream\b)"},
    {"QSettings object", R"(\bQSettings\s+\w+\s*[({;]|\bnew\s+QSettings\b|\bQSettings\s*\()"
                         R"(|\bmake_(unique|shared)\s*<\s*QSettings\s*>)"},
    {"libharu file", R"(\bHPDF_\w*(FromFile|SaveToFile)\b)"},
    {"picture by path",
     R"(\bQImage(Reader|Writer)\b|\bQ(Image|Pixmap|Icon)\s*\w*\s*\(\s*\w*([Pp]ath|[Ff]ile\w*)\s*[,)])"
     R"(|\.load\s*\(\s*\w*([Pp]ath|[Ff]ile\w*)\s*[,)])"},
    {"picture saved by path", R"(\.save\s*\(\s*[^&)\s])"},
    {"plot saved by path", R"(\bsave(Jpg|Png|Pdf|Bmp|Rastered)\s*\()"},
    {"PDF or printer to a file", R"(\bQPdfWriter\b|\bsetOutputFileName\s*\()"},
    {"program started", R"(\bQProcess\b|\bstd::system\s*\(|)" C_CALL
                        R"((system|popen|execl|execlp|execle|execv|execvp|execvpe|posix_spawnp?)\s*\()"},
    {"lock file", R"(\bQLockFile\b)"},
    {"watched path", R"(\bQFileSystemWatcher\b)"},
    {"opened by another program", R"(\bQDesktopServices\b)"},
    {"library loaded", R"(\bQLibrary\b|\bQPluginLoader\b|\bdlopen\s*\()"},
};
// Outside src/platform also the calls on a descriptor: no code there has one to check.
const Operation kOutsideOnly[] = {
    {"POSIX call in a folder", C_CALL R"((openat|unlinkat|renameat2?|mkdirat|fchmodat|fchownat|linkat|symlinkat)"
                               R"(|utimensat|mkfifoat|mknodat)\s*\()"},
};
// Inside src/platform also what only looks at a path, where a door decides by it. (Outside,
// a look decides nothing: whatever is then opened or changed goes through a door, which
// looks again on its descriptor.)
const Operation kPlatformOnly[] = {
    {"C path query", C_CALL R"((stat|lstat|access|realpath|readlink|statfs|statvfs)\s*\(|\bAT_FDCWD\b)"},
    {"mounted volumes", R"(\bQStorageInfo\b)"},
    {"path looked at", R"(\bQFileInfo::exists\b|\bQFileInfo\s*\([^;]*\)\s*\.(exists|isDir|isFile|isSymLink)"
                       R"(|symLinkTarget|canonicalFilePath|isWritable|isReadable)\s*\()"},
};
// Members of file objects held in a variable that touch the file system.
const struct {
    const char* type;
    const char* members;
    bool platformOnly;
} kObjects[] = {
    {"QFile", "open|remove|rename|copy|link|setPermissions|resize", false},
    {"QDir", "remove|rename|mkdir|mkpath|rmdir|rmpath|removeRecursively|entryList|entryInfoList", false},
    {"QFileInfo", "exists|isDir|isFile|isSymLink|symLinkTarget|canonicalFilePath|isWritable|isReadable|refresh", true},
};

struct Allowed {
    const char* file;
    const char* line;  // a pattern the line's code matches (string literals emptied)
    const char* why;
};

// The one list to edit when the scan names a new place or one that is gone: the file, a
// pattern of the line (its code, comments and the contents of string literals taken out)
// and why it may stay. Keep it in file order.
const Allowed kAllowed[] = {
    // ---- outside src/platform ----
    {"src/app/settingsmerge.cpp", R"(QSettings none\()", "never opened: its folder cannot exist (/dev/null/...)"},
    {"src/reports/cpdflogos.cpp", R"(QFile resource\(resourcePath\))", "the logo, a Qt resource"},
    {"src/reports/cpdflogos.cpp", R"(resource\.open\()", "the logo, a Qt resource"},
    {"src/reports/cpdftextruns.cpp", R"(HPDF_LoadTTFontFromFile\()",
     "the system's TrueType fonts, in folders only root writes: libharu loads them by path"},
    {"src/useradmin/auditspool.cpp", R"(::openat\(folder\.fd, SpoolFolder::native\(name\)\.constData\(\), O_RDONLY \| O_NOFOLLOW)",
     "a held entry read by the folder's descriptor, never through a link; only a regular file of the user's "
     "with one link and an entry's size is read"},
    {"src/useradmin/auditspool.cpp", R"(::unlinkat\(folder\.fd, name\.constData\(\), 0\))",
     "a stale draft's name removed within the folder's descriptor: unlink removes the name itself"},
    {"src/useradmin/cuseradmin.cpp", R"(QProcess::startDetached\()",
     "Windows only: hides the user folder (attrib +H); its path is one argument, no shell"},
    {"src/useradmin/spoolfolder.cpp", R"(::openat\(fd, name, O_RDWR \| O_CREAT \| O_NOFOLLOW)",
     "a file of the spool's own that stays (the replay's and the hold's locks, the record of lost entries) in the "
     "spool's folder, by its descriptor, never through a link; checked to be a regular file of the user's with "
     "one link"},
    {"src/useradmin/recordjournal.cpp", R"(Descriptor::Held fd\(::openat\(folder\.fd, kName,)",
     "the record's journal, a file of the spool's own in the spool's folder, by its descriptor, never through a "
     "link; checked on its descriptor to be a regular file of the user's with one link"},
    {"src/useradmin/recordintents.cpp", R"(Descriptor::Held up\(::openat\(spool\.fd, "", O_RDONLY \| O_DIRECTORY \| O_NOFOLLOW)",
     "the folder above the spool's, from the spool's descriptor, never through a link; taken only as this "
     "account's folder where no one else gives names"},
    {"src/useradmin/recordintents.cpp",
     R"(::openat\(dir\.get\(\), (name|lockName)\.constData\(\), O_RDWR \| O_NOFOLLOW|::renameat\(dir\.get\(\), name\.constData\(\), dir\.get\(\), to\.constData\(\)\)|::unlinkat\(dir\.get\(\), (t\.first|\(t\.first \+ ""\))\.constData\(\), 0\))",
     "an intent an earlier version left (and its lock file) in the folder above the spool's, by that folder's "
     "descriptor (this account's, where no one else gives names), never through a link: read, put aside under "
     "a name of the program's own, or removed once settled"},
    {"src/useradmin/spoolloss.cpp", R"(::openat\(folder\.fd, kLossName, O_RDONLY \| O_NOFOLLOW)",
     "a look at the record of lost entries by the folder's descriptor, never through a link, read only as a "
     "regular file and only its fixed size"},
    {"src/useradmin/spoolremover.cpp", R"(::unlinkat\(folder\.get\(\), name\.constData\(\), 0\))",
     "a written entry's name removed within the folder's descriptor, only while it is still that entry's file "
     "(its inode looked at first): unlink removes the name itself"},

    // ---- inside src/platform: a path handed on after the door's check ----
    {"src/platform/externalcommand.cpp", R"(QProcess)",
     "runs a named tool (pdftotext, qpdf ...) with its arguments as a list, no shell; the files it is given are "
     "the program's own scratch files"},
    {"src/platform/loggervolumes.cpp", R"(fi\.isDir\(\)|QStorageInfo)",
     "finds where logger volumes are mounted; nothing is opened here: VolumeFile opens each file from the root "
     "by descriptor, without following links"},
    {"src/platform/loggervolumes.cpp", R"(m_fd\.reset\(::open\("", O_RDONLY)",
     "the kernel's mount table of this process (procfs), held open only to be told of a mount or an unmount; "
     "nothing is read or written through it"},
    {"src/platform/pathwalk.cpp", R"(::open\(fromRoot \? "" : "", O_PATH \| O_DIRECTORY \| O_NOFOLLOW \| O_CLOEXEC\))",
     "the root or the current folder, where a walk starts (and the root, where a link's absolute target is read "
     "from): every name below is opened from its parent's descriptor without following it"},
    {"src/platform/processstart.cpp", R"(::open\(path\.constData\(\), O_RDONLY)",
     "/proc/<pid>/stat, the kernel's: when that process started, only read"},
    {"src/platform/processstart.cpp", R"(::access\("", R_OK\))",
     "/proc/self/stat, the kernel's: only whether the system keeps /proc; nothing is opened"},
    {"src/platform/protectedfolders.cpp", R"(info\.(isSymLink|symLinkTarget|canonicalFilePath)\(\))",
     "the check by name, for the message: what decides is holds()/holdsFile() on the very descriptor the write uses"},
    {"src/platform/protectedfolders.cpp", R"(::stat\(QFile::encodeName\(path\))",
     "the identity of a protected folder, or of a folder above a name checked by name (for the message)"},
    {"src/platform/savefailure.cpp", R"(folder\.(exists|isDir)\(\)|file\.(isDir|exists|isWritable)\(\)|QFileInfo\(file\.absolutePath\(\)\)\.isDir)",
     "after a failed write, to say why: nothing is opened or written"},
    {"src/platform/scratchfile.cpp", R"(QTemporaryDir|QTemporaryFile)",
     "the program's scratch folder, made new (0700, a fresh name) by QTemporaryDir and checked to be its own: "
     "nobody else can place a name in it"},
    {"src/platform/settingstext.cpp", R"(QSettings settings\(path, format\))",
     "the kernel's name (/proc/self/fd) of an anonymous file of this process in memory: no other account can "
     "reach it, and each copy has a modification time no copy before it had, so that QSettings' cache by name "
     "never gives an earlier parse"},
    {"src/platform/settingstext.cpp", R"(QSettings none\()",
     "never opened: its folder cannot exist (/dev/null/...), an empty store"},
    {"src/platform/scratchfile.h", R"(QTemporaryFile|QTemporaryDir)", "the scratch file and folder (scratchfile.cpp)"},
    {"src/platform/storelock.cpp", R"(::open\(link\.constData\(\), O_PATH \| O_NOFOLLOW)", "/proc/<pid>/exe, the kernel's link, opened as itself"},
    {"src/platform/storesettings.cpp", R"(QSettings written\(named \+)",
     "a work folder of the program's own (0700, made beside the store on its disk, checked on its descriptor) "
     "reached through /proc/self/fd under a name never used before: no other account can place a name in it, "
     "and QSettings' cache by name never gives an earlier file; the text is then written through the draft's "
     "descriptor"},
    {"src/platform/urlopener.cpp", R"(QDesktopServices::openUrl)",
     "hands an address or a file the program wrote to the desktop: what it opens is the desktop's"},
    {"src/platform/volumewatch.cpp", R"(QFileInfo\(path\)\.isDir\(\))",
     "finds the folder that stands for a volume root, to watch; nothing is opened"},
    {"src/platform/volumewatch.cpp", R"(::open\(kMountTable)", "the kernel's mount table (/proc)"},
    {"src/platform/volumewatch.cpp", R"(::stat\(QFile::encodeName\(root\))",
     "the identity of a volume root, to tell a change; nothing is opened"},
    {"src/platform/wholefile.h", R"(QSaveFile|open\(file\))",
     "takes a QSaveFile its caller made: no caller is left (QSaveFile is refused outside src/platform)"},
};

// The places of a folder opened again by its path after a check, of a link followed
// without the owner rule and of a name looked up again (kSecondOpen, kFollowed, kNameAgain
// below), that are known and accepted: a table of their own, kept as kAllowed is.
const Allowed kAllowedAgain[] = {
    {"src/useradmin/recordjournal.cpp", R"(Descriptor::Held fd\(::openat\(folder\.fd, kName,)",
     "the journal looked at, then opened in the same folder's descriptor without following a link: what is "
     "opened is judged on its own descriptor (a regular file of the user's with one link)"},
    {"src/useradmin/recordjournal.cpp", R"(::fstatat\(spool\.fd, kName, &st, AT_SYMLINK_NOFOLLOW\) == 0 && st\.st_size <= size)",
     "only the journal's length, to tell whether a settle emptied it: nothing is opened"},
    {"src/app/cmainappmerge.cpp", R"(out\.canonicalFilePath\(\) == in\.canonicalFilePath\(\))",
     "compares where two picked names lead, so that a merge never writes a file over one it reads; nothing is "
     "opened through it"},
    {"src/app/startup.cpp", R"(self\.canonicalFilePath\(\))",
     "/proc/self/exe, the kernel's: the program's own folder, for its plugins"},
    {"src/platform/doorsteps.cpp", R"(::openat\(dir, name, O_RDONLY \| O_DIRECTORY \| O_NOFOLLOW \| O_CLOEXEC\))",
     "makeOwnFolder, the one place a folder made is opened by its name: taken only where its descriptor shows a "
     "folder no one else could have put there (this account's, closed, on the parent's device, empty)"},
    {"src/platform/loggervolumes.cpp", R"(m_fd\.reset\(::open\("", O_RDONLY)", "the kernel's mount table (/proc)"},
    {"src/platform/pathwalk.cpp", R"(next\.reset\(::openat\(dir\.get\(\), step\.constData\(\), O_PATH \| O_NOFOLLOW)",
     "a step the walk makes where none was: what it then opens at the name is judged as every step found is (a "
     "link, its owner, who may write it), never taken for the folder made; nothing is emptied or removed there"},
    {"src/platform/pathwalk.cpp", R"(::open\(fromRoot \? "" : "", O_PATH \| O_DIRECTORY \| O_NOFOLLOW \| O_CLOEXEC\))",
     "the root or the current folder, where every walk starts (an absolute link's target from the root): "
     "nothing on the way to either is a link"},
    {"src/platform/processstart.cpp", R"(::open\(path\.constData\(\), O_RDONLY)",
     "/proc/<pid>/stat, the kernel's: when that process started, only read"},
    {"src/platform/protectedfolders.cpp", R"(info\.symLinkTarget\(\)|info\.canonicalFilePath\(\))",
     "where a picked name leads, for the message only: the decision is taken on the descriptor the write uses"},
    {"src/platform/storelock.cpp", R"(::open\(link\.constData\(\), O_PATH \| O_NOFOLLOW|::readlinkat\(exe\.get\(\), "")",
     "/proc/<pid>/exe, the kernel's link (no account can put another there), opened as itself and read from "
     "its own descriptor"},
    {"src/platform/volumewatch.cpp", R"(::open\(kMountTable)", "the kernel's mount table (/proc)"},
    {"src/platform/wholefile.h", R"(open\(file\))",
     "a QSaveFile its caller made: no caller is left (QSaveFile is refused outside src/platform)"},
    {"src/useradmin/cuseradmin.cpp", R"(PrivateFolder::make\(userFolder, reach, &why\))",
     "made when missing, opened without following a link at its last step and closed by its descriptor; what "
     "is read and written there is checked against the identity kept right after (keepFolder)"},
    {"src/useradmin/cuseradmin.cpp", R"(PrivateFolder::narrow\(userFolder, reach, storeNames\(\)\))",
     "narrows only the folder kept at the start: the folder it opens is checked against that identity on its "
     "descriptor (StartFolders::keptAt) before any mode is changed"},
    {"src/useradmin/cuseradmin.cpp", R"(info\.canonicalFilePath\(\))",
     "the user folder as it resolves, hashed into the name of the local fallback of the login counts; nothing "
     "is opened through it"},
};

// Source text without comments and string literals (their quotes kept), lines in place.
QString codeOnly(const QString& text)
{
    QString out;
    out.reserve(text.size());
    enum { Code, Line, Block, String, Char } state = Code;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i), next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        switch (state) {
        case Code:
            if (c == '/' && next == '/') {
                state = Line;
                ++i;
            } else if (c == '/' && next == '*') {
                state = Block;
                ++i;
            } else if (c == '"') {
                state = String;
                out += c;
            } else if (c == '\'') {
                state = Char;
                out += c;
            } else {
                out += c;
            }
            break;
        case Line:
            if (c == '\n') {
                state = Code;
                out += c;
            }
            break;
        case Block:
            if (c == '*' && next == '/') {
                state = Code;
                ++i;
            } else if (c == '\n') {
                out += c;
            }
            break;
        case String:
        case Char:
            if (c == '\\') {
                ++i;
            } else if (c == (state == String ? '"' : '\'')) {
                state = Code;
                out += c;
            } else if (c == '\n') {
                out += c;
            }
            break;
        }
    }
    return out;
}

// A folder is opened once and worked through its descriptor: by the time a path is opened
// again, another account that can write its parent may have put a link or another folder
// there. Within one function (a definition begins at a line's first column), a path that
// was checked (its identity, owner or kind looked at) or opened as a folder, and is then
// opened as a folder again, is a place of its own.
const char kSecondOpen[] = "folder opened again by its path after a check";
// A link is followed only where the owner rule decides (PathWalk::ownerRule): a link's
// text read anywhere but from the very descriptor the rule judged (readlinkat(fd, "")
// after the rule), a path opened by the system (open, opendir, fopen: the kernel follows
// every link on the way, O_NOFOLLOW guards the last name only), or a name opened from a
// folder without O_NOFOLLOW, is a place of its own.
const char kFollowed[] = "link followed without the owner rule";
// A name is looked up once: what was judged is what is used. A look at a name in a folder
// (fstatat, faccessat) followed in the same function by another call on the same folder
// and name (a look, an open, a link's text, a handle) is a place of its own: between the
// two, another account may have put something else there.
const char kNameAgain[] = "name looked up again after a look at it";
// A folder made by its name and then opened by that name: between the two another account
// that can write the parent may rename a folder of its choosing, or one of the user's own,
// into the name, and what is opened is not what was made.
const char kMadeThenOpened[] = "folder made, then opened by its name";
// A file removed by a path: the system follows every link on the way to the last name,
// so what goes may be a file of the user's in a folder another account chose.
const char kRemovedByPath[] = "removed by a path whose steps may be links";

// A call of the C library wherever it stands (after "return" too), not a member's nor
// another namespace's.
#define CALL_OF R"((?<![\w.>:])(?:::)?)"

// Calls that look at a path (its first argument): what a later open of it relies on.
const char* const kPathChecks[] = {
    CALL_OF R"((stat|lstat|statx|access|statfs|statvfs)\s*\()",
    R"(\b(keepFolder|folderHere|setShared)\s*\()",
    R"(\bQFileInfo\s*\((?=[^;]*\)\s*\.\s*(owner|ownerId|groupId|isDir|isSymLink|isFile|exists|permissions)\s*\())",
};
// Calls that open a folder by path (the folder is their first argument).
const char* const kFolderOpens[] = {
    CALL_OF R"(open\s*\((?=[^;]*\bO_DIRECTORY\b))",
    CALL_OF R"(opendir\s*\()",
    R"(\bopenFolder\s*\()",
    R"(\bQDir\s*\((?=[^;]*?\)\s*\.\s*(entryList|entryInfoList|count|isEmpty|remove|rename|mkdir|mkpath|rmdir)\s*\())"
    R"(|\bQDir\s+\w+\s*\()",
    R"(\bQDirIterator\s*\(|\bQDirIterator\s+\w+\s*\()",
    R"(\bFindAllFiles\s*\()",
    R"(\bFolderTree::files\s*\()",
    R"(\bPrivateFolder::(make|narrow)\s*\()",
    R"(\bPickedFolder\s+\w+\s*\()",
    R"(\bStoreSet::sweep\s*\()",
};
// Calls that go where a link leads: reading its target, or an open that follows one.
const char* const kLinkFollows[] = {
    R"(\b(readlink|readlinkat|realpath|canonicalize_file_name|symLinkTarget|canonicalFilePath|canonicalPath)\s*\()",
    CALL_OF R"((open|openat|opendir|fopen|creat)\s*\()",
};
// Calls that look at a name in a folder (the folder and the name their first arguments),
// and calls that use such a name again.
const char* const kNameLooks[] = {
    CALL_OF R"((fstatat|faccessat)\s*\()",
};
const char* const kNameUses[] = {
    CALL_OF R"((fstatat|faccessat|readlinkat|openat|name_to_handle_at)\s*\()",
};
// Calls that make a folder by a name in a folder, and calls that open a name.
const char* const kFolderMakes[] = {
    CALL_OF R"(mkdirat\s*\()",
};
const char* const kNameOpens[] = {
    CALL_OF R"(openat\s*\()",
};
// Calls that remove by a path.
const char* const kPathRemovals[] = {
    R"(\bQFile::remove\s*\()",
    CALL_OF R"((unlink|remove|rmdir)\s*\()",
    R"(\bQDir\b[^;]*\.(remove|removeRecursively|rmdir|rmpath)\s*\()",
};

// The argument n (from 0) of the call whose '(' is at open, as written.
QString argumentOf(const QString& code, int open, int n = 0)
{
    int depth = 0, start = open + 1;
    for (int i = open + 1; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if ((c == ')' || c == ']' || c == '}') && depth > 0) {
            --depth;
        } else if ((c == ')' || c == ',' || c == ';') && depth == 0) {
            if (n == 0)
                return code.mid(start, i - start);
            if (c != ',')
                return QString();
            --n;
            start = i + 1;
        }
    }
    return QString();
}
QString firstArgument(const QString& code, int open) { return argumentOf(code, open, 0); }

// The path an argument names, its encodings and clean-ups aside: "QFile::encodeName(folder).
// constData()" and "folder" are one path.
QString pathKey(const QString& argument)
{
    static const QRegularExpression wrappers(
        R"(\b(QFile::encodeName|native|QDir::cleanPath|QFileInfo|QDir::toNativeSeparators|QString)\b|\.\s*(constData|absoluteFilePath|data|c_str)\s*\(\s*\)|\s+|&)");
    QString key = argument;
    key.remove(wrappers);
    key.remove(QRegularExpression(R"([()])"));
    return key;
}

// Whether the name at offset is called rather than declared: no type stands before it.
bool calledAt(const QString& code, int offset)
{
    int i = offset - 1;
    while (i >= 0 && code.at(i).isSpace())
        --i;
    if (i < 0 || !(code.at(i).isLetterOrNumber() || code.at(i) == '_'))
        return true;
    const int end = i + 1;
    while (i >= 0 && (code.at(i).isLetterOrNumber() || code.at(i) == '_'))
        --i;
    return code.mid(i + 1, end - i - 1) == QLatin1String("return");
}

struct Event {
    int offset;
    bool open;
    QString key;
};

// The function each offset of code lies in: the start of the definition around it.
QVector<int> functionStarts(const QString& code)
{
    QVector<int> starts(code.size() + 1, 0);
    int start = 0;
    for (int i = 0; i < code.size(); ++i) {
        if (i == 0 || code.at(i - 1) == '\n') {
            const QChar c = code.at(i);
            if (!c.isSpace() && c != '{' && c != '}' && c != '#')
                start = i;
        }
        starts[i] = start;
    }
    starts[code.size()] = start;
    return starts;
}

// The places of kSecondOpen, kFollowed and kNameAgain in code (comments and strings
// emptied), by line index.
QMap<int, QStringList> reopensAndFollowsIn(const QString& code)
{
    QMap<int, QStringList> found;
    const QVector<int> starts = functionStarts(code);
    auto lineOf = [&](int offset) { return int(code.leftRef(offset).count('\n')); };
    QList<Event> events;
    auto collect = [&](const char* const* patterns, int count, bool open) {
        for (int p = 0; p < count; ++p) {
            const QRegularExpression re(QString::fromLatin1(patterns[p]), QRegularExpression::MultilineOption);
            for (auto it = re.globalMatch(code); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                // An object made of a path (QDir dir(path)) has its type before it.
                if (!code.at(m.capturedStart()).isUpper() && !calledAt(code, m.capturedStart()))
                    continue;
                const int paren = code.lastIndexOf('(', m.capturedEnd() - 1);
                const QString key = pathKey(firstArgument(code, paren));
                if (!key.isEmpty() && !key.startsWith('"'))
                    events.append({paren, open, key});
            }
        }
    };
    collect(kPathChecks, int(sizeof kPathChecks / sizeof *kPathChecks), false);
    collect(kFolderOpens, int(sizeof kFolderOpens / sizeof *kFolderOpens), true);
    std::sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.offset < b.offset; });
    for (int i = 0; i < events.size(); ++i) {
        if (!events.at(i).open)
            continue;
        for (int j = 0; j < i; ++j) {
            if (events.at(j).key == events.at(i).key && starts.at(events.at(j).offset) == starts.at(events.at(i).offset)
                && lineOf(events.at(j).offset) < lineOf(events.at(i).offset)) {
                found[lineOf(events.at(i).offset)] << QString::fromLatin1(kSecondOpen);
                break;
            }
        }
    }
    // The owner rule's calls: each guards the reading of the link it judged, after it.
    QList<int> rules;
    static const QRegularExpression rule(R"(\b(mayFollow|ownerRule)\s*\()");
    for (auto it = rule.globalMatch(code); it.hasNext();)
        rules.append(it.next().capturedStart());
    auto ruledBefore = [&](int at) {
        return std::any_of(rules.begin(), rules.end(), [&](int r) { return r < at && starts.at(r) == starts.at(at); });
    };
    static const QRegularExpression word(R"(\b[A-Za-z_]\w*\b)");
    static const QRegularExpression fromFolder(R"(\bopenat\s*\($)"), linkText(R"(\breadlinkat\s*\($)");
    for (const char* pattern : kLinkFollows) {
        const QRegularExpression re(QString::fromLatin1(pattern), QRegularExpression::MultilineOption);
        for (auto it = re.globalMatch(code); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const int at = code.lastIndexOf('(', m.capturedEnd() - 1);
            if (!calledAt(code, m.capturedStart()))
                continue;
            const QString called = code.mid(m.capturedStart(), at + 1 - m.capturedStart());
            // The judged link's text, read from the descriptor judged.
            if (linkText.match(called).hasMatch() && argumentOf(code, at, 1).trimmed() == QLatin1String("\"\"")
                && ruledBefore(at))
                continue;
            // One name opened from a folder's descriptor without following it: O_NOFOLLOW
            // in the call, or in a variable given it earlier in the function. A path the
            // system walks (open, or openat from the current folder) is followed on its way.
            if (!fromFolder.match(called).hasMatch() || argumentOf(code, at, 0).contains(QLatin1String("AT_FDCWD"))) {
                found[lineOf(at)] << QString::fromLatin1(kFollowed);
                continue;
            }
            const int end = code.indexOf(';', at);
            const QString call = code.mid(at, end < 0 ? -1 : end - at);
            const QString before = code.mid(starts.at(at), at - starts.at(at));
            bool noFollow = call.contains(QRegularExpression(R"(\bO_NOFOLLOW\b)"));
            for (auto w = word.globalMatch(call); w.hasNext() && !noFollow;) {
                const QString name = w.next().captured();
                noFollow = QRegularExpression(QStringLiteral("\\b%1\\s*[|]?=[^;]*\\bO_NOFOLLOW\\b").arg(name))
                               .match(before)
                               .hasMatch();
            }
            if (!noFollow)
                found[lineOf(at)] << QString::fromLatin1(kFollowed);
        }
    }
    // A name looked at, then used again by its name in the same function.
    struct NameCall {
        int offset;
        QString key;
    };
    auto nameCalls = [&](const char* const* patterns, int count, bool uses) {
        QList<NameCall> calls;
        for (int p = 0; p < count; ++p) {
            const QRegularExpression re(QString::fromLatin1(patterns[p]), QRegularExpression::MultilineOption);
            for (auto it = re.globalMatch(code); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                if (!calledAt(code, m.capturedStart()))
                    continue;
                const int at = code.lastIndexOf('(', m.capturedEnd() - 1);
                const QString dir = pathKey(argumentOf(code, at, 0)), name = pathKey(argumentOf(code, at, 1));
                // The descriptor itself (an empty name), or a new name made (O_EXCL): no second look.
                if (dir.isEmpty() || name.isEmpty() || name == QLatin1String("\"\"")
                    || (uses && code.mid(at, code.indexOf(';', at) - at).contains(QLatin1String("O_EXCL"))))
                    continue;
                calls.append({at, dir + QLatin1Char(',') + name});
            }
        }
        return calls;
    };
    const QList<NameCall> looks = nameCalls(kNameLooks, int(sizeof kNameLooks / sizeof *kNameLooks), false);
    const QList<NameCall> uses = nameCalls(kNameUses, int(sizeof kNameUses / sizeof *kNameUses), true);
    auto after = [&](const QList<NameCall>& firsts, const QList<NameCall>& thens, const char* reason) {
        for (const NameCall& then : thens)
            for (const NameCall& first : firsts)
                if (first.key == then.key && starts.at(first.offset) == starts.at(then.offset)
                    && first.offset < then.offset) {
                    found[lineOf(then.offset)] << QString::fromLatin1(reason);
                    break;
                }
    };
    after(looks, uses, kNameAgain);
    after(nameCalls(kFolderMakes, int(sizeof kFolderMakes / sizeof *kFolderMakes), false),
          nameCalls(kNameOpens, int(sizeof kNameOpens / sizeof *kNameOpens), false), kMadeThenOpened);
    // A removal by a path, wherever it stands (a member of that name is no such call).
    for (const char* pattern : kPathRemovals) {
        const QRegularExpression re(QString::fromLatin1(pattern), QRegularExpression::MultilineOption);
        for (auto it = re.globalMatch(code); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (code.at(m.capturedStart()).isUpper() || calledAt(code, m.capturedStart()))
                found[lineOf(m.capturedStart())] << QString::fromLatin1(kRemovedByPath);
        }
    }
    return found;
}

struct Found {
    QString file;
    int line;
    QString code;
    QStringList operations;
};

// Every place of one source file that the scan looks for.
QList<Found> placesIn(const QString& file, const QString& text, bool platform)
{
    QList<QPair<QString, QRegularExpression>> sought;
    auto add = [&](const Operation& op) { sought.append({QString::fromLatin1(op.name), QRegularExpression(op.pattern)}); };
    for (const Operation& op : kOperations)
        add(op);
    for (const Operation& op : kOutsideOnly)
        if (!platform)
            add(op);
    for (const Operation& op : kPlatformOnly)
        if (platform)
            add(op);
    const QString code = codeOnly(text);
    const QStringList lines = code.split('\n');
    // File objects held in a variable: what is done with them later.
    for (const auto& object : kObjects) {
        if (object.platformOnly && !platform)
            continue;
        const QRegularExpression declared(QStringLiteral("\\b%1\\s+(\\w+)\\s*[({;=]").arg(object.type));
        QSet<QString> names;
        for (const QString& line : lines)
            for (auto it = declared.globalMatch(line); it.hasNext();)
                names.insert(it.next().captured(1));
        for (const QString& name : names)
            sought.append({QStringLiteral("%1 object in use").arg(object.type),
                           QRegularExpression(QStringLiteral("\\b%1\\s*(\\.|->)\\s*(%2)\\s*\\(")
                                                  .arg(QRegularExpression::escape(name), object.members))});
    }
    static const QRegularExpression preprocessor(R"(^\s*#)"), forward(R"(^\s*class\s+\w+\s*;\s*$)");
    const QMap<int, QStringList> again = reopensAndFollowsIn(code);
    QList<Found> found;
    for (int n = 0; n < lines.size(); ++n) {
        const QString& line = lines.at(n);
        if (preprocessor.match(line).hasMatch() || forward.match(line).hasMatch())
            continue;
        QStringList ops;
        for (const auto& s : sought)
            if (s.second.match(line).hasMatch() && !ops.contains(s.first))
                ops << s.first;
        for (const QString& op : again.value(n))
            if (!ops.contains(op))
                ops << op;
        if (!ops.isEmpty())
            found.append({file, n + 1, line.trimmed(), ops});
    }
    return found;
}

}  // namespace

class TestDoors : public QObject
{
    Q_OBJECT

private slots:
    void theListsPatternsAreValid()
    {
        for (const Operation& op : kOperations)
            QVERIFY2(QRegularExpression(op.pattern).isValid(), op.name);
        for (const Allowed& a : kAllowed)
            QVERIFY2(QRegularExpression(a.line).isValid(), a.line);
        for (const Allowed& a : kAllowedAgain)
            QVERIFY2(QRegularExpression(a.line).isValid(), a.line);
        for (const char* pattern : kPathChecks)
            QVERIFY2(QRegularExpression(pattern).isValid(), pattern);
        for (const char* pattern : kFolderOpens)
            QVERIFY2(QRegularExpression(pattern).isValid(), pattern);
        for (const char* pattern : kLinkFollows)
            QVERIFY2(QRegularExpression(pattern).isValid(), pattern);
        for (const char* pattern : kNameLooks)
            QVERIFY2(QRegularExpression(pattern).isValid(), pattern);
        for (const char* pattern : kNameUses)
            QVERIFY2(QRegularExpression(pattern).isValid(), pattern);
        for (const char* pattern : kFolderMakes)
            QVERIFY2(QRegularExpression(pattern).isValid(), pattern);
        for (const char* pattern : kNameOpens)
            QVERIFY2(QRegularExpression(pattern).isValid(), pattern);
        for (const char* pattern : kPathRemovals)
            QVERIFY2(QRegularExpression(pattern).isValid(), pattern);
    }

    // Code that writes through a path is found wherever it stands, and nowhere else.
    void theScanSeesWhatItLooksFor_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("platform");
        QTest::addColumn<bool>("found");
        QTest::newRow("QFile::rename") << "ok = QFile::rename(a, b);" << false << true;
        QTest::newRow("QDir().removeRecursively") << "QDir(folder).removeRecursively();" << false << true;
        QTest::newRow("a QDir variable's remove") << "QDir d(folder);\nd.remove(name);" << false << true;
        QTest::newRow("::unlink") << "::unlink(name);" << false << true;
        QTest::newRow("chmod in a condition") << "if (chmod(p, 0600) != 0)" << false << true;
        QTest::newRow("image saved by path") << "image.save(path, \"PNG\");" << false << true;
        QTest::newRow("image saved into a buffer") << "image.save(&buffer, \"PNG\");" << false << false;
        QTest::newRow("QPdfWriter") << "QPdfWriter writer(path);" << false << true;
        QTest::newRow("printer to a file") << "printer.setOutputFileName(path);" << false << true;
        QTest::newRow("QSettings of the default scope") << "QSettings settings;" << false << true;
        QTest::newRow("QSettings on a path") << "QSettings s(path, QSettings::IniFormat);" << false << true;
        QTest::newRow("QSettings handed in") << "void f(QSettings& s);" << false << false;
        QTest::newRow("system") << "std::system(command);" << false << true;
        QTest::newRow("popen") << "FILE* f = popen(command, \"r\");" << false << true;
        QTest::newRow("QLockFile") << "QLockFile lock(path);" << false << true;
        QTest::newRow("QFileSystemWatcher") << "auto* w = new QFileSystemWatcher(this);" << false << true;
        QTest::newRow("a QFile made") << "auto f = std::make_unique<QFile>(path);" << false << true;
        QTest::newRow("openat outside the doors") << "int fd = ::openat(dir, name, O_RDONLY);" << false << true;
        QTest::newRow("openat in a door") << "int fd = ::openat(dir, name, O_RDONLY | O_NOFOLLOW);" << true << false;
        QTest::newRow("stat in a door") << "::stat(path, &st);" << true << true;
        QTest::newRow("a QString's remove") << "text.remove(QLatin1Char(' '));" << false << false;
        QTest::newRow("a member named remove") << "static bool remove(const Entry& entry);" << false << false;
        QTest::newRow("in a comment") << "// QFile::remove(path)" << false << false;
        QTest::newRow("in a string") << "qDebug() << \"QFile::remove(path)\";" << false << false;
    }
    void theScanSeesWhatItLooksFor()
    {
        QFETCH(QString, code);
        QFETCH(bool, platform);
        QFETCH(bool, found);
        QCOMPARE(!placesIn("probe.cpp", code, platform).isEmpty(), found);
    }

    // A folder opened again by its path after a check in the same function, and a link
    // gone to outside a function that applies the owner rule, are found; a folder opened
    // once, paths of different functions and opens that follow no link are not.
    void theScanSeesSecondOpensAndFollowedLinks_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("found");
        const QString again = QString::fromLatin1(kSecondOpen), followed = QString::fromLatin1(kFollowed);
        const QString twice = QString::fromLatin1(kNameAgain);
        QTest::newRow("looked at, then listed by QDir")
            << "void f(const QString& folder)\n{\n    ::lstat(QFile::encodeName(folder).constData(), &st);\n"
               "    const QStringList names = QDir(folder).entryList();\n}\n"
            << "QDir(folder)" << again << true;
        QTest::newRow("opened as a folder twice")
            << "int f(const QString& path)\n{\n    const int dir = StorePaths::openFolder(path);\n    ::close(dir);\n"
               "    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);\n}\n"
            << "::open(" << again << true;
        QTest::newRow("its owner looked at, then walked")
            << "void f(const QString& root)\n{\n    if (QFileInfo(root).ownerId() != ::geteuid())\n        return;\n"
               "    QDirIterator it(root, QDir::Files);\n}\n"
            << "QDirIterator it" << again << true;
        QTest::newRow("opened once, worked by its descriptor")
            << "void f(const QString& path)\n{\n    const int dir = StorePaths::openFolder(path);\n"
               "    ::fstat(dir, &st);\n    DoorSteps::names(dir);\n}\n"
            << "openFolder" << again << false;
        QTest::newRow("one path, two functions")
            << "void f(const QString& path)\n{\n    ::lstat(QFile::encodeName(path).constData(), &st);\n}\n"
               "void g(const QString& path)\n{\n    QDir(path).entryList();\n}\n"
            << "QDir(path)" << again << false;
        QTest::newRow("a link read and gone to")
            << "int f(int dir, const char* name)\n{\n    readlinkat(dir, name, target, sizeof target);\n}\n"
            << "readlinkat" << followed << true;
        QTest::newRow("an open that follows a link")
            << "int f(const char* name)\n{\n    return ::open(name,\n                  O_RDONLY | O_CLOEXEC);\n}\n"
            << "::open(" << followed << true;
        QTest::newRow("an open that follows none, its flags on the next line")
            << "int f(int dir, const char* name)\n{\n    return ::openat(dir, name,\n"
               "                    O_RDONLY | O_NOFOLLOW | O_CLOEXEC);\n}\n"
            << "::openat(" << followed << false;
        QTest::newRow("flags without O_NOFOLLOW, in a variable")
            << "int f(int dir, const char* name)\n{\n    const int flags = O_RDONLY | O_CLOEXEC;\n"
               "    return ::openat(dir, name, flags);\n}\n"
            << "::openat(" << followed << true;
        QTest::newRow("flags with O_NOFOLLOW, in a variable")
            << "int f(int dir, const char* name)\n{\n    const int flags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC;\n"
               "    return ::openat(dir, name, flags);\n}\n"
            << "::openat(" << followed << false;
        // The owner rule guards the one call that reads the link it judged, nothing else.
        QTest::newRow("a link's text read by its name after the owner rule")
            << "bool f(int dir, const char* name)\n{\n    if (!mayFollow(me, st.st_uid, holder.st_uid, holder.st_mode))\n"
               "        return false;\n    readlinkat(dir, name, target, sizeof target);\n}\n"
            << "readlinkat" << followed << true;
        QTest::newRow("a folder opened by the system beside the owner rule")
            << "bool f(int dir, const QByteArray& folder)\n{\n    if (!mayFollow(me, st.st_uid, holder.st_uid, holder.st_mode))\n"
               "        return false;\n    return ::openat(dir, folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) >= 0;\n}\n"
            << "::openat(" << followed << true;
        QTest::newRow("the judged link's text read from its descriptor")
            << "bool f(int fd, const struct stat& st)\n{\n    if (ownerRule(me, st.st_uid, holder.st_uid, holder.st_mode) != Rule::Followed)\n"
               "        return false;\n    readlinkat(fd, \"\", target, sizeof target);\n}\n"
            << "readlinkat" << followed << false;
        QTest::newRow("a link's text read from its descriptor before the owner rule")
            << "bool f(int fd, const struct stat& st)\n{\n    readlinkat(fd, \"\", target, sizeof target);\n"
               "    return mayFollow(me, st.st_uid, holder.st_uid, holder.st_mode);\n}\n"
            << "readlinkat" << followed << true;
        // O_NOFOLLOW guards the last name only: a path the system walks follows every
        // link on its way.
        QTest::newRow("a folder's path opened with O_NOFOLLOW")
            << "int f(const QByteArray& name)\n{\n    return ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);\n}\n"
            << "::open(" << followed << true;
        QTest::newRow("a path opened from the current folder with O_NOFOLLOW")
            << "int f(const char* path)\n{\n    return ::openat(AT_FDCWD, path, O_RDONLY | O_NOFOLLOW);\n}\n"
            << "::openat(" << followed << true;
        // A name judged is used as it was judged, never looked up again.
        QTest::newRow("a link looked at, then its text read by its name")
            << "bool f(int dir, const char* name)\n{\n    if (::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(st.st_mode))\n"
               "        return false;\n    return ::readlinkat(dir, name, target, sizeof target) > 0;\n}\n"
            << "readlinkat" << twice << true;
        QTest::newRow("a file looked at, then its handle taken by its name")
            << "bool f()\n{\n    if (::fstatat(m_dir, m_name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)\n        return false;\n"
               "    return ::name_to_handle_at(m_dir, m_name.constData(), &h, &mount, 0) == 0;\n}\n"
            << "name_to_handle_at" << twice << true;
        QTest::newRow("a file looked at, then its access asked by its name")
            << "bool f(int dir, const char* name)\n{\n    if (::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) != 0)\n        return false;\n"
               "    return ::faccessat(dir, name, W_OK, AT_EACCESS) == 0;\n}\n"
            << "faccessat(dir" << twice << true;
        QTest::newRow("a file looked at, then opened by its name")
            << "int f(int dir, const char* name)\n{\n    ::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW);\n"
               "    return ::openat(dir, name, O_RDONLY | O_NOFOLLOW);\n}\n"
            << "::openat(" << twice << true;
        QTest::newRow("a file looked at and opened by its name in one line")
            << "int f(int dir, const char* name)\n{\n    return ::fstatat(dir, name, &st, 0) == 0 ? ::openat(dir, name, O_RDONLY | O_NOFOLLOW) : -1;\n}\n"
            << "::openat(" << twice << true;
        QTest::newRow("opened once, judged and read on its descriptor")
            << "int f(int dir, const char* name)\n{\n    const int fd = ::openat(dir, name, O_PATH | O_NOFOLLOW);\n"
               "    ::fstat(fd, &st);\n    ::faccessat(fd, \"\", W_OK, AT_EMPTY_PATH);\n    return ::readlinkat(fd, \"\", t, sizeof t);\n}\n"
            << "readlinkat" << twice << false;
        QTest::newRow("a new name made where a look found none")
            << "int f(int dir, const char* name)\n{\n    if (::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) == 0)\n        return -1;\n"
               "    return ::openat(dir, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);\n}\n"
            << "::openat(" << twice << false;
        // A folder made is opened as what was made, never by its name again.
        const QString made = QString::fromLatin1(kMadeThenOpened), removed = QString::fromLatin1(kRemovedByPath);
        QTest::newRow("a folder made, then opened by its name")
            << "int f(int parent, const QByteArray& name)\n{\n    if (::mkdirat(parent, name.constData(), 0700) != 0 && errno != EEXIST)\n"
               "        return -1;\n    return ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);\n}\n"
            << "::openat(" << made << true;
        QTest::newRow("a folder made, another name opened")
            << "int f(int parent)\n{\n    ::mkdirat(parent, \"a\", 0700);\n    return ::openat(parent, other, O_RDONLY | O_NOFOLLOW);\n}\n"
            << "::openat(" << made << false;
        // A removal by a path follows the links on its way.
        QTest::newRow("a file removed by its path")
            << "void f(const QString& path)\n{\n    QFile::remove(path);\n}\n" << "QFile::remove" << removed << true;
        QTest::newRow("a name unlinked by its path")
            << "void f(const char* path)\n{\n    if (::unlink(path) != 0)\n        return;\n}\n" << "::unlink" << removed << true;
        QTest::newRow("a folder's tree removed by its path")
            << "void f(const QString& path)\n{\n    QDir(path).removeRecursively();\n}\n" << "removeRecursively" << removed << true;
        QTest::newRow("a name removed in a folder held open")
            << "void f(int dir, const char* name)\n{\n    ::unlinkat(dir, name, 0);\n}\n" << "unlinkat" << removed << false;
        QTest::newRow("a door's own remove")
            << "void f(const QString& path)\n{\n    StoreFile::remove(path);\n}\n" << "remove" << removed << false;
        QTest::newRow("one name, two functions")
            << "void f(int dir, const char* name)\n{\n    ::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW);\n}\n"
               "int g(int dir, const char* name)\n{\n    return ::openat(dir, name, O_RDONLY | O_NOFOLLOW);\n}\n"
            << "::openat(" << twice << false;
    }
    void theScanSeesSecondOpensAndFollowedLinks()
    {
        QFETCH(QString, code);
        QFETCH(QString, line);
        QFETCH(QString, reason);
        QFETCH(bool, found);
        bool seen = false;
        for (const Found& f : placesIn("probe.cpp", code, true))
            if (f.code.contains(line) && f.operations.contains(reason))
                seen = true;
        QCOMPARE(seen, found);
    }

    void everyOperationOnAPathIsListed()
    {
        QStringList unlisted;
        QVector<bool> used(int(sizeof kAllowed / sizeof kAllowed[0]), false);
        QVector<bool> usedAgain(int(sizeof kAllowedAgain / sizeof kAllowedAgain[0]), false);
        // Whether a row of the table covers the place (and notes the rows that do).
        auto listedIn = [](const Allowed* table, QVector<bool>* rows, const QString& file, const QString& code) {
            bool listed = false;
            for (int i = 0; i < rows->size(); ++i) {
                if (file == QLatin1String(table[i].file) && QRegularExpression(table[i].line).match(code).hasMatch()) {
                    (*rows)[i] = true;
                    listed = true;
                }
            }
            return listed;
        };
        const QString src = testkit::sourcePath("src");
        QDirIterator it(src, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = "src" + path.mid(src.size());
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            for (const Found& f : placesIn(relative, QString::fromUtf8(file.readAll()), relative.startsWith("src/platform/"))) {
                QStringList onPaths = f.operations, again;
                for (const char* op : {kSecondOpen, kFollowed, kNameAgain, kMadeThenOpened, kRemovedByPath})
                    if (onPaths.removeAll(QString::fromLatin1(op)) > 0)
                        again << QString::fromLatin1(op);
                QStringList missing;
                if (!onPaths.isEmpty() && !listedIn(kAllowed, &used, relative, f.code))
                    missing << onPaths;
                if (!again.isEmpty() && !listedIn(kAllowedAgain, &usedAgain, relative, f.code))
                    missing << again;
                if (!missing.isEmpty())
                    unlisted << QString("%1:%2: %3: %4").arg(f.file).arg(f.line).arg(missing.join(", "), f.code);
            }
        }
        QStringList gone;
        for (int i = 0; i < used.size(); ++i)
            if (!used.at(i))
                gone << QString("%1: %2").arg(kAllowed[i].file, kAllowed[i].line);
        for (int i = 0; i < usedAgain.size(); ++i)
            if (!usedAgain.at(i))
                gone << QString("%1: %2 (kAllowedAgain)").arg(kAllowedAgain[i].file, kAllowedAgain[i].line);
        QString failure;
        if (!unlisted.isEmpty())
            failure += "operations on a path that no door or line of kAllowed (kAllowedAgain for a folder opened "
                       "again or a link followed) covers:\n"
                + unlisted.join('\n') + '\n';
        if (!gone.isEmpty())
            failure += "lines of kAllowed or kAllowedAgain that match nothing any more (remove them):\n" + gone.join('\n');
        if (!failure.isEmpty())
            QFAIL(qPrintable(failure));
    }
};

BRELVANA_TEST(TestDoors)
#include "startfolders.h"
#include "storepaths.h"
#include "tst_doors.moc"
