/*
 * Lists folders through open descriptors, so that paths serve as labels for the results while
 * system calls go by descriptor and raw name. A named folder is opened once; a search then walks
 * down from it recursively, while a plain listing stays on that one level. Both routes run the
 * shared hook once their list is complete, and the name filter works on a finished list without
 * touching the disk.
 */
#include "foldertree.h"

#include "descriptor.h"
#include "doorsteps.h"
#include "pathwalk.h"

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::function<void()>& afterListing()
{
    static std::function<void()> hook;
    return hook;
}

void listed()
{
    if (afterListing())
        afterListing()();
}


// Appends to out depth first. dir stays the caller's and must remain open until the call returns,
// since each folder below is opened from it; path only builds the reported names.
void walk(int dir, const QString& path, const QRegularExpression& filter, QList<FileIdentity>* out)
{
    struct Entry {
        QString name;
        // Kept beside the decoded name because decoding may lose bytes; system calls need the name
        // exactly as the folder holds it.
        QByteArray raw;
        struct stat st;
    };
    QList<Entry> entries;
    for (const QByteArray& raw : DoorSteps::names(dir)) {
        // Drops hidden folders with all they hold, and would drop "." and ".." too, which the
        // recursion must not enter.
        if (raw.startsWith('.'))
            continue;
        struct stat st {};
        if (::fstatat(dir, raw.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        const QString name = QFile::decodeName(raw);
        // Folders skip the filter: with "*.csv" a folder "runs" is still entered for the files in
        // it. Links pass neither test.
        if (S_ISDIR(st.st_mode))
            entries.append({name, raw, st});
        else if (S_ISREG(st.st_mode) && filter.match(name).hasMatch())
            entries.append({name, raw, st});
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.name.compare(b.name, Qt::CaseInsensitive) < 0; });
    for (const Entry& e : qAsConst(entries)) {
        const QString at = path + QLatin1Char('/') + e.name;
        if (!S_ISDIR(e.st.st_mode)) {
            out->append(FileIdentity::of(at, e.st, dir, e.raw));
            continue;
        }
        // The entry may have changed since its status was read: O_NOFOLLOW refuses a link put in
        // its place, O_DIRECTORY a file.
        const Descriptor::Held below(::openat(dir, e.raw.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!below.isOpen())
            continue;
        walk(below.get(), at, filter, out);
    }
}

// The folder as the user named it, opened once (a link on the way followed only under the
// owner rule); everything below is reached from this descriptor.
Descriptor::Held openNamed(const QString& folder)
{
    if (folder.isEmpty())
        return Descriptor::Held();
    return PathWalk::folder(QFile::encodeName(folder));
}

QRegularExpression wildcard(const QString& filter)
{
    // The converted pattern is anchored to the whole name: "*.csv" takes "Run.CSV" but not
    // "run.csv.bak".
    return QRegularExpression(QRegularExpression::wildcardToRegularExpression(filter),
                              QRegularExpression::CaseInsensitiveOption);
}
}  // namespace

QList<FileIdentity> FolderTree::found(const QString& folder, const QString& filter)
{
    QList<FileIdentity> out;
    const Descriptor::Held dir = openNamed(folder);
    if (!dir.isOpen())
        return out;
    walk(dir.get(), folder, wildcard(filter), &out);
    listed();
    return out;
}

QStringList FolderTree::files(const QString& folder, const QString& filter)
{
    QStringList out;
    for (const FileIdentity& file : found(folder, filter))
        out.append(file.path);
    return out;
}

QList<FolderTree::Entry> FolderTree::entriesIn(int dir, const QString& path)
{
    QList<Entry> out;
    for (const QByteArray& raw : DoorSteps::names(dir)) {
        struct stat st {};
        if (::fstatat(dir, raw.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        Entry entry;
        entry.name = QFile::decodeName(raw);
        entry.type = S_ISREG(st.st_mode) ? Entry::Plain
                     : S_ISDIR(st.st_mode) ? Entry::Folder
                     : S_ISLNK(st.st_mode) ? Entry::Link
                                           : Entry::Other;
        entry.identity = FileIdentity::of(path + QLatin1Char('/') + entry.name, st, dir, raw);
        out.append(entry);
    }
    listed();
    return out;
}

QList<FolderTree::Entry> FolderTree::entries(const QString& folder, FileIdentity* folderIdentity)
{
    // Set before opening, so that a failed open or fstat leaves the path with zero numbers, not
    // stale values.
    if (folderIdentity)
        *folderIdentity = FileIdentity{folder, 0, 0, QByteArray()};
    const Descriptor::Held dir = openNamed(folder);
    if (!dir.isOpen())
        return {};
    struct stat st {};
    if (folderIdentity && ::fstat(dir.get(), &st) == 0)
        *folderIdentity = FileIdentity::of(folder, st, dir.get());
    return entriesIn(dir.get(), folder);
}

QStringList FolderTree::namesOf(const QList<Entry>& entries, const QStringList& filters, bool withFolders)
{
    QList<QRegularExpression> patterns;
    for (const QString& filter : filters)
        patterns.append(wildcard(filter));
    QStringList out;
    for (const Entry& e : entries) {
        if (e.name == QLatin1String(".") || e.name == QLatin1String("..") || (e.type == Entry::Folder && !withFolders))
            continue;
        // No filters means every name passes; a name matching several filters is still added once.
        if (patterns.isEmpty()
            || std::any_of(patterns.begin(), patterns.end(),
                           [&e](const QRegularExpression& p) { return p.match(e.name).hasMatch(); }))
            out.append(e.name);
    }
    return out;
}

void FolderTree::setAfterListing(const std::function<void()>& hook) { afterListing() = hook; }
