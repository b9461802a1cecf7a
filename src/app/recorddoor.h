#pragma once
// Every write of a record (a recording, a report or export, a calibration file, a merge,
// the settings, the production log, a logger's configuration) goes through here: the act
// is held on disk (HeldIntents) before any of its files is placed, the file placed, the
// entry naming what changed committed after. Each file a door puts in place and each
// logger write is told to the act open then (the innermost); a file placed while none is
// open is an act of its own, "Save file: " and its path. A kill between the two leaves
// the intent, which the next start turns into the entry or into one saying the change
// was cut.
#include "heldintents.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class CUserAdmin;

class RecordDoor
{
    Q_DECLARE_TR_FUNCTIONS(RecordDoor)
public:
    // The watches of the doors, set once the audit trail is there; the trail is that of
    // audit's user folder, and acts are held while a user is logged in.
    static void install(CUserAdmin* audit);
    static void uninstall(CUserAdmin* audit);

    class Act
    {
    public:
        // entry: what the trail says once the act changed a file (empty: "Save file: "
        // and the files changed).
        explicit Act(const QString& entry = QString());
        // Commits what was not committed.
        ~Act();
        Act(const Act&) = delete;
        Act& operator=(const Act&) = delete;

        // The entry, as known before the files are placed (held with the intent from then on).
        void setEntry(const QString& entry);
        const QString& entry() const { return m_intent.entry; }
        // Logger volume files this act writes, in the order it writes them: each write of
        // one is held with its bytes, and one not written yet counts as unchanged. Other
        // logger writes inside the act (a command file the logger answers) are no record.
        void planVolumeWrites(const QStringList& paths);
        // A store the act rewrites whole by itself (a settings file): held as it is now,
        // changed when the name holds another file after.
        bool holdReplaced(const QString& path);
        // Bytes the act appends to the file at path, whose length is offset now.
        bool holdAppended(const QString& path, qint64 offset, const QByteArray& bytes);
        // The act changed the file at path by itself (a store held with holdReplaced, an append).
        void changedNow(const QString& path) { done(path, true); }
        // The entry written where a file changed, the intent dropped; nothing more after.
        void commit();
        // Nothing said by this act (its caller says its failure itself): the intent dropped.
        void quiet();
        // The files the act changed so far.
        const QStringList& changed() const { return m_changed; }

    private:
        friend class RecordDoor;
        bool held() const;
        bool keep(QString* why);
        bool placing(const QString& path, quint64 device, quint64 inode, QString* why);
        bool writing(const QString& path, const QByteArray& bytes, QString* why);
        void done(const QString& path, bool changed);
        void wrote(const QString& path, bool written);

        HeldIntent m_intent;
        HeldIntents::Hold m_hold;
        QStringList m_changed;
        QStringList m_volumes;
        bool m_ended = false;
    };

    // While it lives, the files placed are no record (a scratch copy, a download of the
    // vendor's, a firmware backup): nothing is held nor said for them.
    class Aside
    {
    public:
        Aside();
        ~Aside();
        Aside(const Aside&) = delete;
        Aside& operator=(const Aside&) = delete;
    };

    // Intents ended processes left: each turned into its entry (their files away stay
    // while away is false). The entries written.
    static QStringList settle(CUserAdmin* audit, bool settleAway = false);
    // Where a report or export named here goes: path where no plain file is there or where
    // the file there is the one this program placed and nobody changed since, else a free
    // name beside it (a number before the extension), the file there kept (*kept).
    static QString besideKept(const QString& path, QString* kept);
    // The entry of a file saved at path, beside the file kept (empty: none).
    static QString savedBeside(const QString& path, const QString& kept);
    // The refusal of a file the act could not hold on the record first.
    static QString notHeld(const QString& path);
};
