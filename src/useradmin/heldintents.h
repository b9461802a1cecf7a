#pragma once
#include "descriptor.h"
#include "storefolder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// An act that changes a record, held on disk while it places or writes its files: its
// entry, who acted and when, and every file it changes with what tells whether the
// change is there. Kept beside the audit spool in the program's local folder, the file
// itself flocked by its process while the act runs, and dropped once the act's entry is
// written. A start finds those whose process is gone (their flock free) and turns each
// into its entry, or into one saying the change was cut: a write-ahead log of record
// changes. An intent with a lock file beside it ("<intent>.lock", as earlier builds
// held theirs) is taken only through that lock.
struct HeldIntent {
    struct Target {
        enum Kind : quint8 {
            Placed = 1,    // a whole file renamed into place: there when the name holds the draft
            Written = 2,   // bytes written over the start of a file (a logger volume's)
            Appended = 3,  // bytes appended to a file
            Replaced = 4,  // a store rewritten whole: there when the name holds another file than before
        };
        Kind kind = Placed;
        QString path;
        quint64 device = 0, inode = 0;  // Placed: the draft; Replaced: the file before (0: none)
        qint64 offset = 0, size = 0;    // Written, Appended: where, and how many bytes
        QByteArray digest, before;      // Written, Appended: the bytes' SHA-256; Written: those there before
    };
    QString folder;  // the user folder whose trail takes the entry
    QString who;
    qint64 when = 0;  // ms since the epoch
    QString entry;
    QList<Target> targets;

    static QByteArray digestOf(const QByteArray& bytes);
};

class HeldIntents
{
    Q_DECLARE_TR_FUNCTIONS(HeldIntents)
public:
    // One act's intent, on disk from its first keep() to drop() (or the end of the hold).
    class Hold
    {
    public:
        Hold() = default;
        ~Hold() { drop(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        // Written whole and synced, replacing what this hold kept before: false when it
        // is not on disk. The file at the intent's name is flocked from before it takes
        // the name until the next keep's file took it, or the drop removed it.
        bool keep(const HeldIntent& intent);
        void drop();
        bool kept() const { return m_kept; }

    private:
        QString m_path;
        std::unique_ptr<StoreFolder> m_folder;
        Descriptor::Held m_held;
        bool m_kept = false;
    };

    // How an intent found stands.
    enum class Verdict {
        Done,    // every file holds the change
        Cut,     // none does
        Partly,  // some do
        Away,    // a file cannot be looked at now (a logger not plugged in)
    };
    static Verdict judge(const HeldIntent& intent, QStringList* changed = nullptr, QStringList* unchanged = nullptr);
    // The entry that says how the intent ended.
    static QString outcome(const HeldIntent& intent, Verdict verdict, const QStringList& changed,
                           const QStringList& unchanged);

    // The intents ended processes left for the trail of userFolder: each judged, its
    // entry handed to say (who, text), and removed once said; one with a file away stays
    // for a later call while away is false. The entries said, in order.
    static QStringList settle(const QString& userFolder,
                              const std::function<bool(const QString& who, const QString& text)>& say,
                              bool settleAway = false);
    // What the status bar says of entries settle() wrote; empty for none.
    static QString notice(const QStringList& said);

    // The folder they are kept in (that of the audit spool's own).
    static QString folder();
};
