#pragma once
// What another account of a shared folder (or anyone who could write there once) leaves
// under the name of one of the program's own stores: a link to a colleague's file, a
// second name of that file, a FIFO, or a file of its own.
#include "savefailure.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <sys/stat.h>
#include <unistd.h>

namespace testkit {

inline const QByteArray kColleaguesFile("a colleague's file\n");
// Settings text too, so that a store that takes it can parse it.
inline const QByteArray kForeignFile("[Other]\nowner=another account\n");

// The bytes of a file, "<none>" where it cannot be read. Never for a FIFO: the open
// would wait for a writer.
inline QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Kinds: "link outside", "hard link" (both to outside, which holds kColleaguesFile),
// "fifo", "another owner" (kForeignFile, owned by nobody's account, 65534).
inline bool plant(const QString& kind, const QString& path, const QString& outside)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    const QByteArray name = QFile::encodeName(path);
    if (kind == "link outside")
        return ::symlink(QFile::encodeName(outside).constData(), name.constData()) == 0;
    if (kind == "hard link")
        return ::link(QFile::encodeName(outside).constData(), name.constData()) == 0;
    if (kind == "fifo")
        return ::mkfifo(name.constData(), 0666) == 0;
    if (kind == "another owner")
        return writeFile(path, kForeignFile) && ::chown(name.constData(), 65534, 65534) == 0;
    return false;
}

// The refusal a door noted for path, or empty.
inline QString refusalOf(const QString& path)
{
    const SaveFailure::Cause cause = SaveFailure::of(path);
    return cause.reason == SaveFailure::Refused ? cause.systemText : QString();
}

}  // namespace testkit
