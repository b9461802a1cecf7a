#pragma once
#include "bytedigest.h"
#include "fileidentity.h"
#include "pathwalk.h"
#include "watch.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <functional>
#include <memory>

// What a name must hold when a save puts its file there, as the saver last saw it:
// anything (it did not look), the very file it read or wrote there, or nothing. A name
// that holds something else by then is refused (WrittenFile::changedMeanwhile() tells)
// and nothing is written.
struct NameHolds
{
    enum Holds { Anything, TheFile, Nothing };
    Holds holds = Anything;
    FileIdentity file;
    // The file seen there; anything where it is not known.
    static NameHolds theFile(const FileIdentity& seen) { return NameHolds{seen.known() ? TheFile : Anything, seen}; }
    static NameHolds nothing() { return NameHolds{Nothing, FileIdentity()}; }
};

// A file of the computer that a save writes whole, through the door of its kind:
// OutputFile for the very file the user picked, FolderFile for a file the program
// names itself in a folder the user chose. A writer that serves both is told the kind
// by its caller. open() refuses before anything is written, write() adds bytes,
// commit() puts the whole file in place or leaves the old one; every refusal and
// failure is noted for SaveFailure::of(path).
class WrittenFile
{
public:
    enum Kind {
        Named,   // named by the program in a folder the user chose (FolderFile)
        Picked,  // the file the user picked (OutputFile)
    };
    using NameHolds = ::NameHolds;
    // The door of the kind (writtenfilekinds.cpp, above both doors).
    // mode: the new file's permissions; none keeps those of the user's own file replaced
    // (new files, and files of another account replaced, get the usual ones).
    static std::unique_ptr<WrittenFile> of(Kind kind, const QString& path, QFileDevice::Permissions mode = {},
                                           const NameHolds& holds = {});
    // Open, the bytes, commit: false with *error set when the file was not put in place.
    // same: when known, the name must still hold that very file; on success *same becomes
    // the file written.
    static bool save(Kind kind, const QString& path, const QByteArray& bytes, QString* error = nullptr,
                     QFileDevice::Permissions mode = {}, FileIdentity* same = nullptr);
    // The same with what the name must hold; *written, when asked for, the file written.
    static bool save(Kind kind, const QString& path, const QByteArray& bytes, const NameHolds& holds,
                     FileIdentity* written, QString* error = nullptr);
    // Whether the last save of path on this thread was refused because its name no
    // longer held what the saver saw there.
    static bool changedMeanwhile(const QString& path);

    // A file about to take its name (the watch's path): the draft as written, synced, and
    // what it holds.
    struct Placing
    {
        QByteArray draft;     // the draft's name beside it (the program's mark: DoorSteps::draftName)
        FileIdentity file;    // the draft
        qint64 size = 0;      // its bytes
        QByteArray digest;    // their SHA-256 (ByteDigest)
        // What the name holds now, read only when asked (a record of what a save
        // replaces): its size and digest, or nothing there, or something unread.
        std::function<ByteDigest::There(qint64* size, QByteArray* digest)> there;
    };
    // Told of every file a door of this kind puts in place, so that one place keeps a
    // promise for every save: asked before the rename, with the draft as written and
    // synced (false: nothing is placed, the save fails with *why), and told once the name
    // is the file's on the disk (its folder synced), whether it was placed.
    using PlaceWatch = Watch<Placing>;
    static void setPlaceWatch(const PlaceWatch& watch);
    static const PlaceWatch& placeWatch();

    virtual ~WrittenFile() = default;
    WrittenFile(const WrittenFile&) = delete;
    WrittenFile& operator=(const WrittenFile&) = delete;

    virtual bool open(QString* error) = 0;
    virtual bool write(const char* data, qint64 size) = 0;
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    // Drops what was written since open(), to write the file again from its start.
    virtual bool restart() = 0;
    virtual bool commit(QString* error) = 0;
    const QString& path() const { return m_path; }
    // The file a successful commit() put in place.
    const FileIdentity& written() const { return m_written; }

    // The refusal of a name held by something that is not a plain file.
    static QString notAFile(const QString& path);
    // The refusal of a link (at the name or on the way) that the owner rule does not let
    // be followed, saying which of its conditions fails.
    // through names the step another account could have put on the way (Rule::UnsafeWay).
    static QString foreignLink(const QString& path, PathWalk::Rule failed = PathWalk::Rule::OthersWrite,
                               const QString& through = QString());
    // The refusal of a name that leads to another file than the one a save must rewrite.
    static QString notTheFileOpened(const QString& path);
    // The refusal of a name that a file took while the save that found it free was made.
    static QString takenMeanwhile(const QString& path);
    // The refusal of a file with a second name (a hard link to it elsewhere), which a
    // write into it would change there too.
    static QString secondName(const QString& path);
    // The refusal of another account's file (owner: its name) that the save may not
    // write into, or not replace (in a sticky folder of someone else's).
    static QString anotherAccountsFile(const QString& path, const QString& owner);

protected:
    explicit WrittenFile(const QString& path) : m_path(path) {}
    // Notes the refusal for SaveFailure and hands it on; always false.
    bool refuse(const QString& message, QString* error) const;
    // The same for a name that no longer holds what the saver saw there.
    bool refuseChanged(const QString& message, QString* error) const;
    // Notes the system's reason for SaveFailure and hands it on; always false.
    bool fail(int code, QString* error) const;
    // A walk that did not reach: a link refused by the owner rule, or the system's reason.
    bool walkFailed(const PathWalk::Walked& walked, QString* error) const;

    QString m_path;
    FileIdentity m_written;
};
