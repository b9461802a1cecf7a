#pragma once
#include <QString>

struct stat;

// The folders shared by several accounts (the "Remote path" user folder): their stores
// may be anyone's. Other folders' stores must be the user's where the folder is.
class SharedFolders
{
public:
    static void setShared(const QString& folder, bool shared);
    // Whether the folder at path, open as fd with status st, is one of them (by its path,
    // or the very folder wherever it was moved).
    static bool isShared(const QString& folder, int fd, const struct stat& st);
};
