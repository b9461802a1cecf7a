#pragma once
#include <QString>

struct stat;

// The user folders the program read at its start: the stores of one are opened from then
// on only while the folder at its path is that very folder (device and inode, checked on
// the descriptor every open works from) and, where it held a file named mark (the users
// file), holds one still. An empty folder left at its path (a share unmounted under the
// program, a folder renamed away and made anew) is a folder away.
class StartFolders
{
public:
    // A new keep of the path (a new start) takes the folder as it is then; false, keeping
    // nothing, where there is no folder there.
    static bool keepFolder(const QString& folder, const QString& mark = QString());
    // The folder holds its mark from now on, where it holds it now (the program wrote it
    // there).
    static void markWritten(const QString& folder);
    // While one lives, the folder kept at that path is worked in without its mark (it must
    // still be the very folder): a restore puts back the file whose absence makes it away.
    class Restoring
    {
    public:
        explicit Restoring(const QString& folder);
        ~Restoring();
        Restoring(const Restoring&) = delete;
        Restoring& operator=(const Restoring&) = delete;

    private:
        QString m_folder;
    };
    // Whether the folder at that path is there and, if kept, the one kept with its users
    // file (*usersFileGone: the one kept, without it).
    static bool folderHere(const QString& folder, bool* usersFileGone = nullptr);
    // Whether the folder open as fd may be worked in as folder: none kept at that path,
    // or it is the one kept (checked on the descriptor, never by opening the path again).
    static bool keptAt(const QString& folder, int fd);

    // Whether the folder at path, open as fd, may be worked in: no folder was kept at that
    // path, or it is the one kept and holds its mark where it did (*markGone: it is the one
    // kept, without its mark).
    static bool keptHere(const QString& path, int fd, const struct stat& st, bool* markGone = nullptr);
    // The kept folder at path, open as fd, holds its mark now if it holds it: from then on
    // it must keep holding it.
    static void noteMark(const QString& path, int fd, const struct stat& st);

    // The folder of path is not the one kept.
    static QString folderAway(const QString& path);
    // The kept folder of path is there, but not the users file it held (its mark).
    static QString usersFileMissing(const QString& path);
};
