#pragma once
// Whole-file reads and writes for fixtures.
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <sys/stat.h>
#include <unistd.h>

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Every file under a folder (hidden ones and sub-folders included) with its bytes.
inline QMap<QString, QByteArray> folderBytes(const QString& folder)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out.insert(QDir(folder).relativeFilePath(path), readFile(path));
    }
    return out;
}

// Every entry below a folder, links not followed: a link by its target, a folder and
// a FIFO by their kind, a file by its bytes (a large sparse one by its size and start).
inline QMap<QString, QByteArray> entrySnapshot(const QString& folder)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo fi(path);
        QByteArray what;
        if (fi.isSymLink())
            what = "link " + fi.symLinkTarget().toUtf8();
        else if (fi.isDir())
            what = "folder";
        else if (fi.isFile() && fi.size() > 1024 * 1024) {
            QFile f(path);
            what = "size " + QByteArray::number(fi.size()) + " " + (f.open(QIODevice::ReadOnly) ? f.read(65536) : "");
        } else if (fi.isFile())
            what = readFile(path);
        else
            what = "other";
        out.insert(QDir(folder).relativeFilePath(path), what);
    }
    return out;
}

// The entries of a folder that stood in an earlier snapshot, as they are now: what
// came since is left out.
inline QMap<QString, QByteArray> earlierEntries(const QString& folder, const QMap<QString, QByteArray>& before)
{
    QMap<QString, QByteArray> now = entrySnapshot(folder);
    for (const QString& key : now.keys())
        if (!before.contains(key))
            now.remove(key);
    return now;
}

// Puts what kind names where no file is: a link to the file outside, a second name
// (hard link) of it, a link to another file of the same folder ("OTHER.BIN"), a FIFO,
// a folder.
inline bool plantNoPlainFile(const QString& kind, const QString& path, const QString& outside)
{
    if (kind == "link outside")
        return QFile::link(outside, path);
    if (kind == "hard link outside")
        return ::link(QFile::encodeName(outside).constData(), QFile::encodeName(path).constData()) == 0;
    if (kind == "link inside") {
        const QString other = QFileInfo(path).path() + "/OTHER.BIN";
        return writeFile(other, "the volume's own other file") && QFile::link(other, path);
    }
    if (kind == "fifo")
        return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    return QDir().mkpath(path);
}
