#pragma once
#include "descriptor.h"
#include "writtenfile.h"

#include <memory>

#include <sys/stat.h>
#include <sys/types.h>

// A file the program names itself in a folder the user chose (backup copies, batch
// exports, production files and log, automatic saves, firmware backups). Whatever
// the folder holds under that name, nothing is written through it: the folder is
// opened once and the name looked at there without following a link; a link (to
// anywhere), a pipe, a device or a folder in its place is refused and said. A whole
// file is written as a new draft beside the name, synced and renamed over it. The
// folder may not be or lie in one the program keeps its users, audit trail or
// settings in (ProtectedFolders). Given what the name must hold (NameHolds), it is
// looked at when the file is opened and again as the file is put in place: a free
// name is taken only while nothing holds it.
class FolderFile : public WrittenFile
{
public:
    explicit FolderFile(const QString& path, QFileDevice::Permissions mode = {}, const NameHolds& holds = {});
    ~FolderFile() override;

    using WrittenFile::write;
    bool open(QString* error) override;
    bool write(const char* data, qint64 size) override;
    bool restart() override;
    bool commit(QString* error) override;

    // Whether an append is on the disk when it returns: Durable where what follows it (an
    // entry saying it was made, the removal of its intent) must not outlast it through a
    // power cut.
    enum Durability { Cached, Durable };
    // Appends bytes to the file in one write, creating it with mode (never taking a file
    // another account made first under the name); a write that fails is cut back to the
    // file's earlier length. A file with a second name (another link to it) is refused
    // as such, another account's file with its owner named. Durable: the file's data
    // synced too, and the folder where the append made the file; a failed sync is cut
    // back and said as a failed write is.
    static bool append(const QString& path, const QByteArray& bytes, QFileDevice::Permissions mode,
                       QString* error = nullptr, Durability durability = Cached);

    // Removes the name from the folder it is in, the folder opened as every file of this
    // kind opens it (a link on the way followed only under the owner rule), never a
    // folder at the name. True when nothing stands under the name afterwards.
    static bool remove(const QString& path);

    // The folder the user chose, opened as every file of this kind opens it (never a
    // folder the program keeps its stores in or one that lies in it, a link on the way
    // followed only under the owner rule). Not open where it fails, with errno set, or
    // with *refused saying why for file (a file to be written there).
    static Descriptor::Held openChosen(const QString& folder, const QString& file, QString* refused);

protected:
    // The folder opened (m_dir) and checked, the name (m_name) looked at there; *existing
    // its mode when a plain file of the user's holds the name (0 when none does).
    virtual bool openFolder(QString* error, mode_t* existing);
    // What the name holds in the open folder, as openFolder takes it: a plain file the
    // user may write, or nothing; and what the saver saw there.
    bool lookAtName(QString* error, mode_t* existing);
    // Whether the file of status file is another account's in a sticky folder of
    // someone else's, where only its owner may replace it.
    bool keptByItsOwner(const struct stat& file) const;

    Descriptor::Held m_dir;
    QByteArray m_name;

private:
    // The name in the open folder as one look-up found it, not followed: the descriptor
    // judged (O_PATH) and its status; none held where the look-up failed, code its errno
    // (ENOENT: nothing there).
    struct NameLook {
        Descriptor::Held at;
        struct stat st {};
        int code = 0;
    };
    NameLook lookUp() const;
    // Whether what a look-up found is what the saver saw there (always, where it did not look).
    bool holdsWhatWasSeen(const NameLook& look) const;
    void discard();

    NameHolds m_holds;
    QFileDevice::Permissions m_mode;
    Descriptor::Held m_fd;
    QByteArray m_draft;
    // The draft as made: only it is removed by its name, never what replaced it there.
    dev_t m_draftDevice = 0;
    ino_t m_draftInode = 0;
    qint64 m_size = 0;     // bytes in the draft
    // What the draft holds, summed as it is written where a watch is told of placings.
    std::unique_ptr<ByteDigest> m_digest;
    qint64 m_flushed = 0;  // of them, those whose writing to the disk was started
    bool m_failed = false;
};
