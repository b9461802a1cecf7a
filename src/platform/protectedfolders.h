#pragma once
#include <QString>
#include <QStringList>

// The folders the program keeps its own stores in: the user folder (users file, audit
// trail, login failures), the audit spool's folder and the settings store's folder.
// A file the user picks to write, or a folder the user picks for files the program
// names itself, may neither be nor lie in one of them: a Save As typed onto today's
// audit file would otherwise replace the trail.
namespace ProtectedFolders {

// The folder kept under a role ("user", "local", "spool", "settings", ...); an empty
// folder forgets the role. Set by whoever owns the store, when its folder is known.
void set(const QString& role, const QString& folder);
QStringList folders();

// The path (a file or a folder, there or not yet) is one of those folders or lies in
// one: compared on canonical paths, every link on the way resolved (a link at the very
// end too, as a save would follow it), and on the identity of every folder above it, so
// that a bind mount or another spelling of the same folder is caught.
bool covers(const QString& path);

// The message a refused target gets: names the path, says nothing was written.
QString refusal(const QString& path);

}  // namespace ProtectedFolders
