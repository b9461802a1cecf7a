#pragma once
#include "spoolentry.h"

#include <QByteArray>
#include <QLatin1String>
#include <QString>

// An entry's name: "<time, 16 digits>-<sequence, 8 digits>-<process>.entry" as it was
// held; once its write into its day began, "<the same>.<device>-<inode>-<offset>.marked"
// with the day file's device and inode and its length then. The mark is the name, put
// in place by one rename: versions before it take only held names, and never write a
// marked entry again, whatever they know of the marks' file.
namespace SpoolNames {

inline const QLatin1String kEntrySuffix(".entry");
inline const QLatin1String kMarkedSuffix(".marked");

struct EntryName {
    bool valid = false;
    int stem = 0;  // the length of "<time>-<sequence>-<process>"
    bool marked = false;
    qint64 device = 0;
    qint64 inode = 0;
    qint64 offset = -1;
};

EntryName parseName(const QByteArray& name);
bool isEntryName(const QByteArray& name);
bool isEntryName(const QString& name);

// The name an entry was held under, whichever of its names is given: the key of its
// record in the marks' file of the version before.
QString heldName(const QString& name);
// The name of the entry once its write begins where the entry says.
QString markedName(const SpoolEntry& entry);

}  // namespace SpoolNames
