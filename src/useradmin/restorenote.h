#ifndef RESTORENOTE_H
#define RESTORENOTE_H

#include "storefile.h"

#include <QString>
#include <memory>

// A note, in the program's local folder, that a restore of the user folder is placing or
// placed its files while its outcome is not on the record yet: kept from right before its
// first file is placed until its outcome is written or held, under a lock its process
// holds. A start that finds it with no commit of that restore left (its private folder
// gone) knows the files stayed.
class RestoreNote
{
public:
    RestoreNote(const QString& userFolder, const QString& source) : m_folder(userFolder), m_source(source) {}
    ~RestoreNote() { drop(); }
    RestoreNote(const RestoreNote&) = delete;
    RestoreNote& operator=(const RestoreNote&) = delete;

    // One for each user folder: a restore holds the locks of every store it changes, so
    // no two run on one folder at once.
    static QString pathFor(const QString& userFolder);
    // Kept, synced, naming the commit's private folder.
    bool keep(const QString& staging);
    void drop();
    // A note left by a restore whose process is gone (the caller holds its lock): the
    // private folder of its commit and where it restored from.
    static bool read(const QString& userFolder, QString* staging, QString* source);

private:
    static constexpr quint32 kMagic = 0x52534e31;  // "RSN1"
    QString m_folder, m_source;
    std::unique_ptr<StoreLock> m_lock;
    bool m_kept = false;
};

#endif  // RESTORENOTE_H
