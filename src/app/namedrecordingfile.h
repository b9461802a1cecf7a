#pragma once
// A recording file the program names itself, not the user: the automatic save after a
// download, the save before Configure erases a logger, Save and the reassessment's
// update, production and the firmware dialog's backup. It replaces a file at its name
// only when it holds everything that file holds, what the user added on the computer
// included (the comment, the graph's annotations, a reassessment window). Otherwise a
// file of the same trip gets its comment and annotations carried into the new one; any
// other is kept, and the recording is saved beside it, unless the file saved beside it
// last holds this recording already. The name is looked at again as the file is put in
// place: one changed meanwhile is looked at anew.
#include "fileidentity.h"
#include "writtenfile.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class CMainApp;
struct loggerStruct;

class NamedRecordingFile
{
    Q_DECLARE_TR_FUNCTIONS(NamedRecordingFile)
public:
    // What the user adds to a recording on the computer.
    struct Additions
    {
        struct Annotation
        {
            QString text;
            double x = 0, y = 0;
            bool operator==(const Annotation& o) const { return text == o.text && x == o.x && y == o.y; }
        };
        QString comment;
        QList<Annotation> annotations;
        // Taken away or changed by the user: a file that holds one holds nothing this
        // recording lacks, and its copy is not carried over.
        QList<Annotation> removed;
        bool window = false;
        quint16 windowStart = 0, windowStop = 0;

        // Every addition of other is here as well.
        bool holds(const Additions& other) const;
    };

    enum class How {
        New,        // nothing at the name
        Replace,    // what is there is all in this recording
        CarryOver,  // the same trip: the file's comment and annotations go into this one
        Beside,     // the file there is kept; this recording takes a free name beside it
        Saved,      // the file saved beside it last holds this recording already
    };
    struct Plan
    {
        How how = How::New;
        QString asked;       // the name asked for
        QString path;        // where the recording file goes (Saved: the file that holds it)
        QString kept;        // Beside, Saved: the file kept at the name asked for
        Additions carried;   // CarryOver: what the file there adds to this recording
        WrittenFile::NameHolds holds;  // what the name holds now
        // What path adds to the name asked for, before its extension.
        QString addition() const;
    };

    struct Options
    {
        bool stamped = false;  // the name has its time stamp: a name beside it takes a number
        bool set = false;      // files of its name with the other automatic save extensions
                               // belong to it: one there without its recording file is kept
        // The file saved beside it last, where it holds the recording, stands for it: not
        // saved again. Only where the samples compared are all that would be written.
        bool notAgain = false;
        // The comment and annotations of a file of the same trip may be carried into the
        // recording (its driver writes it with them).
        bool carry = true;
    };

    // Where and how rec (its own driver writing) goes when asked for path.
    static Plan plan(CMainApp* app, loggerStruct& rec, const QString& path, const Options& options);

    // Plans for what driver writes of rec (rec's own driver, or one that read its logger
    // again), compared as its file will read back, and writes: *plan says what was done;
    // false when the file was not written (SaveFailure tells why), never for Saved.
    template <class Driver>
    static bool save(CMainApp* app, Driver& driver, const loggerStruct& rec, const QString& path,
                     const Options& options, Plan* plan);

    // The same for the bytes of a recording file made without its driver (a merge): a
    // file there is replaced only by bytes that hold all it holds, or by the same bytes;
    // nothing is carried over.
    static bool saveBytes(CMainApp* app, const QByteArray& bytes, const QString& path, Options options, Plan* plan);

    // What a plan did, in words for the status bar, before the words that say where the
    // recording went: file names, or (for a tooltip) full paths. Empty for New and Replace.
    static QString note(const Plan& plan, bool fullPaths);
    // The name of the file where the status bar names it beside a note: its file name
    // where there is a note, else the full path.
    static QString shownName(const Plan& plan, const QString& path, bool fullPaths);
    // The note, then "Saved:" and the file written (as shownName names it).
    static QString savedMessage(const Plan& plan, bool fullPaths);

    // Whether the recording file at path holds all that driver would write of rec: every
    // sample and every addition, read as the file reads now.
    template <class Driver>
    static bool fileHoldsAll(CMainApp* app, const Driver& driver, const loggerStruct& rec, const QString& path);
    // What the recording file at path holds of the user's; false when it reads as no recording.
    static bool additionsAt(CMainApp* app, const QString& path, Additions* additions);
    // The same of a recording file's bytes, before they are placed.
    static bool additionsOfBytes(CMainApp* app, const QByteArray& bytes, Additions* additions);
    // What rec holds of the user's now, as its driver writes it.
    static Additions additionsOf(const loggerStruct& rec);
    // Every sample of old is in now (the same value at the same time, NaN as NaN), both
    // of one logger (type, serial) and one start. An emptied recording is held by an
    // emptied one only: a trip of the same start is another recording, not a later
    // download of it.
    static bool holdsSamples(const loggerStruct& now, const QString& nowSerial, const loggerStruct& old,
                             const QString& oldSerial);

    // The check every rewrite of a recording file passes where the file is the one its
    // recording was opened from (its comment, its annotations, Save As onto it): bytes, a
    // recording file as a driver writes it, hold every sample the file at path holds now.
    // False where writing them would drop samples of it (a view of one trip written over
    // the whole recording), said in *refusal and kept as the save's refusal of path
    // (SaveFailureText tells it). A name that holds no file, or a file that reads as no
    // recording, has no samples to drop. opened, when known: the file as it was read;
    // another file there now (replaced meanwhile) is left to the write's own look at the
    // name, which refuses it and says so.
    static bool keepsSamplesOf(CMainApp* app, const QString& path, const QByteArray& bytes,
                               QString* refusal = nullptr, const FileIdentity& opened = FileIdentity());
    // Writes what driver holds of its recording into path, the file the recording was
    // opened from (its comment, its annotations changed): only what passes that check,
    // and only while the name still holds the file read there. False, nothing written,
    // otherwise (SaveFailure tells why).
    template <class Driver>
    static bool rewrite(CMainApp* app, Driver& driver, const QString& path);

private:
    // Where and how a recording file holding rec's samples (of the logger serial) and the
    // additions mine goes when asked for path; own: the file the recording was opened from
    // there, as read, else unknown.
    // bytes: those to be written, where the same bytes there are as good as held.
    static Plan plan(CMainApp* app, const QString& path, const loggerStruct& rec, const QString& serial,
                     const Additions& mine, const FileIdentity& own, const Options& options,
                     const QByteArray& bytes = QByteArray());
    template <class Driver>
    static FileIdentity ownFile(const Driver& driver, const loggerStruct& rec, const QString& path);
};
