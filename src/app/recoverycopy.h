#pragma once
// What a person added to a recording and no file holds yet (a note of a recording never
// saved, a note or a comment being typed, a write that failed) is kept in a recovery copy
// in the account's private local folder until a file holds it: written whole and synced
// at each change, so that a kill, a power cut or the loss of the display leaves it on
// disk. The copy is flocked by its process while it lives; a start takes the copies of
// processes that ended and puts each where the automatic save or the logout would have
// put it. An end that could tell nobody what it did (the display gone) leaves what it
// said the same way, for the next start to say.
#include "descriptor.h"
#include "namedrecordingfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class StoreFile;
class StoreFolder;

class RecoveryCopy
{
public:
    struct Content
    {
        QString userFolder;  // the user folder whose trail takes its entries
        QString user;        // the user name of the session
        QString who;         // as the trail names who acted
        qint64 when = 0;     // ms since the epoch, at the last change
        int loggerType = 0;
        QString serial;
        quint16 trip = 0;
        // path: the file the recording was opened from, which takes the additions; else
        // the name the program gives the recording, which takes recording.
        bool picked = false;
        QString path;
        bool comment = false;      // the comment is part of what is kept
        bool annotations = false;  // the annotations are
        NamedRecordingFile::Additions additions;
        // The recording file's bytes with the additions, where the program names the file.
        QByteArray recording;
        // What an end said that nobody could read.
        QStringList said;
    };

    RecoveryCopy();
    // The copy stays on disk: only drop() removes it.
    ~RecoveryCopy();
    RecoveryCopy(const RecoveryCopy&) = delete;
    RecoveryCopy& operator=(const RecoveryCopy&) = delete;

    // Written whole and synced, replacing what this copy kept before; false when it is not
    // on disk now (why in SaveFailure::of(path())).
    bool keep(const Content& content);
    // Removed.
    void drop();
    // Whether a copy of it is on disk (the last keep's, or an earlier one).
    bool onDisk() const { return m_onDisk; }
    QString path() const { return m_path; }
    // Where it is written before its first keep.
    QString plannedPath();

    // A copy a process that ended left, held (flocked) while this lives.
    class Left
    {
    public:
        Left();
        ~Left();
        Content content;
        QString path;
        // Removed: what it kept is in a file, or was said.
        bool remove();

    private:
        friend class RecoveryCopy;
        std::unique_ptr<StoreFolder> m_folder;
        std::unique_ptr<StoreFile> m_file;
    };
    // The copies of processes that ended, for the trail of userFolder, oldest first.
    static std::vector<std::unique_ptr<Left>> left(const QString& userFolder);
    // The folder they are kept in.
    static QString folder();
    // Bytes as a copy holds them, and read back; false for what is no copy.
    static QByteArray encode(const Content& content);
    static bool decode(const QByteArray& bytes, Content* content);

private:
    QString m_path;
    std::unique_ptr<StoreFolder> m_folder;
    Descriptor::Held m_held;
    bool m_onDisk = false;
};
