#pragma once
#include <QByteArray>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

// The folders the program keeps its own stores in: the user folder (users file, audit
// trail, login failures), the audit spool's folder and the settings store's folder.
// A file the user picks to write, or a folder the user picks for files the program
// names itself, may neither be nor lie in one of them: a Save As typed onto today's
// audit file would otherwise replace the trail. Files the program reads back from a
// folder that also holds the user's files (the calibration files, the production
// log) are kept from a file the user picks to write by their names.
namespace ProtectedFolders {

// The folder kept under a role ("user", "local", "spool", "settings", ...); an empty
// folder forgets the role. Set by whoever owns the store, when its folder is known.
void set(const QString& role, const QString& folder);
QStringList folders();

// Files of the folder the provider names when asked (empty: none), matching one of the
// wildcard patterns ("*.ini"): kept from a file the user picks to write, while the
// folder's other files are not. The provider is asked on the thread that checks (the
// GUI thread, where saves run). A null provider forgets the role.
void setFiles(const QString& role, const std::function<QString()>& folder, const QStringList& patterns);

// The path (a file or a folder, there or not yet) is one of those folders or lies in
// one: compared on canonical paths, every link on the way resolved (a link at the very
// end too, as a save would follow it), and on the identity of every folder above it, so
// that a bind mount or another spelling of the same folder is caught.
bool covers(const QString& path);
// The same, and whether it is one of the files kept by name (setFiles): for a file the
// user picks to write.
bool coversFile(const QString& path);

// What those folders are now (device and inode), read before a folder is walked to, so
// that the folder the walk opens is also compared with them as they were then: one
// renamed, replaced or mounted over meanwhile is still told. whole is false where one of
// them could not be looked at.
struct Identities {
    QSet<QPair<quint64, quint64>> of;
    bool whole = true;
};
Identities identities();

// The folder open as fd is one of those folders or lies in one: its identity (device
// and inode) and that of every folder above it, each reached from the one below by its
// descriptor, compared with theirs (now, and as before says where given). What is
// checked is the very folder a write by that descriptor lands in, whatever its names are
// meanwhile. *sure (when given) is false where it could not tell: the way up ends below
// the root (a folder on it that may not be searched, no descriptor left) or one of those
// folders could not be looked at; only the names (covers) tell then.
bool holds(int fd, bool* sure = nullptr, const Identities* before = nullptr);
// The same, and whether name in the folder open as fd is one of the files kept by name.
bool holdsFile(int fd, const QByteArray& name);

// The message a refused target gets: names the path, says nothing was written.
QString refusal(const QString& path);

}  // namespace ProtectedFolders
