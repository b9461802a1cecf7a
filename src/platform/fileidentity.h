#pragma once
#include <QString>
#include <QtGlobal>

// The file a name led to when it was read or written (its device and inode, with the
// name): a later write to "the same file" is checked against it, not against whatever
// the name leads to by then.
struct FileIdentity
{
    QString path;
    quint64 device = 0;
    quint64 inode = 0;
    bool known() const { return inode != 0; }
    bool sameAs(quint64 otherDevice, quint64 otherInode) const { return device == otherDevice && inode == otherInode; }
};
