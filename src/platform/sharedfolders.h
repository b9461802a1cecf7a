#pragma once
#include <QString>

struct stat;

// The folders shared by several accounts (the "Remote path" user folder): their stores
// may be any of the folder's group's accounts' (GroupTrust judges them). Other folders'
// stores must be the user's where the folder is.
class SharedFolders
{
public:
    static void setShared(const QString& folder, bool shared);
    // Whether the folder at path, open as fd with status st, is one of them (by its path,
    // or the very folder wherever it was moved).
    static bool isShared(const QString& folder, int fd, const struct stat& st);
    // Why the shared folder was refused when a store of it was last opened (accounts
    // outside its group can write it): empty where it was taken.
    static void noteRefusal(const QString& folder, const QString& refusal);
    static QString refusal(const QString& folder);
};
