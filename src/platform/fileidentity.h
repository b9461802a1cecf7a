#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

struct stat;

// The file a name led to when it was read or written (its device and inode, with the
// name): a later write to "the same file" is checked against it, not against whatever
// the name leads to by then. A freed inode number is given again to the next file or
// folder made on its device, so the number alone does not tell a file made anew from the
// one recorded: the file system's own handle of it does (the inode with the generation it
// had then), where the file system gives one.
struct FileIdentity
{
    QString path;
    quint64 device = 0;
    quint64 inode = 0;
    QByteArray handle;  // empty where the file system gives none
    bool known() const { return inode != 0; }

    // The object open as fd (name empty), or name in the folder open as fd, not followed;
    // st is its status.
    static FileIdentity of(const QString& path, const struct stat& st, int fd, const QByteArray& name = QByteArray());
    // The handle alone, empty where there is none.
    static QByteArray handleOf(int fd, const QByteArray& name = QByteArray());
    // Whether that object (as of() takes it) is this one: the same device and inode, and
    // the same handle where both have one.
    bool sameAs(const struct stat& st, int fd, const QByteArray& name = QByteArray()) const;
    bool sameAs(const FileIdentity& other) const;
};
