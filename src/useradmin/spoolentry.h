#pragma once
#include <QByteArray>
#include <QString>

// An audit entry the spool keeps until its day file takes it.
struct SpoolEntry {
    QString name;  // the entry's file in the spool
    QString path;  // its day file
    QByteArray bytes;
    // Where its write into the day file began, once begun: the day file's device,
    // inode and length then. A kill after the write and before the entry's removal
    // leaves the bytes there, and they are not written twice.
    qint64 device = 0;
    qint64 inode = 0;
    qint64 offset = -1;
};
