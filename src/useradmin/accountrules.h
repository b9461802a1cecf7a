#pragma once
#include "namefold.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

struct userAdminStruct;

// The rules every account of a users file obeys, whoever wrote it, as the user tab keeps
// them: each user name once; no name (user name or full name) that shows a character of
// its own as nothing (NameFold::hiddenCharacter), reads as a name of another user, a
// removed one too, or as a name once given to another (the history of names); an active
// administrator wherever there are active users; no record without a user name that holds
// more than a name given up. Checked with sorted maps of the names' readings, so that a
// file of any size is checked in O(n log n).
class AccountRules
{
public:
    // One rule broken: by the name of user (a break of a whole record names none).
    struct Break {
        enum Kind { SecondRecord, HiddenCharacter, ReadsAs, GivenBefore, NoAdministrator, Nameless };
        Kind kind = SecondRecord;
        QString user, name;
        // ReadsAs: the user whose name otherName it reads as; GivenBefore: the user who
        // had it before.
        QString other, otherName;
        uint code = 0;        // the character that does not show
        bool active = false;  // SecondRecord: an active account holds the user name
        int record = 0;       // Nameless: the record's place in the file, from 1
        bool operator==(const Break& o) const;
        bool operator!=(const Break& o) const { return !(*this == o); }
    };
    // A record with no user name that holds more than a name given up, and its place.
    struct Nameless {
        int record = 0;
        QString holds;  // what it holds, as a sentence part
    };

    // The maps of the names the lists hold and of the history's names.
    AccountRules(const QList<userAdminStruct>& active, const QList<userAdminStruct>& disabled,
                 const QList<userAdminStruct>& former);

    // Every rule broken, in the order of the lists (records first, then the history, then
    // the administrator); nameless records go first.
    QList<Break> breaks(const QList<Nameless>& nameless = {}) const;
    // The rules the names a user gives break: a character that does not show, a name read
    // as another user's, or given to another before. Only these names are weighed.
    QList<Break> breaksOf(const QString& user, const QStringList& names) const;
    // The user name of the first user of the lists, other than self, one of whose names
    // reads as one of names; empty when none does.
    QString readsAsUser(const QStringList& names, const QString& self) const;
    // The user to whom one of names was given before, other than user; empty when none.
    QString givenBefore(const QStringList& names, const QString& user) const;
    // Whether name reads as a name held by a user other than user.
    bool heldByAnother(const QString& name, const QString& user) const;
    // Whether an active user has the administrator's right (none is needed without any).
    bool administrator() const { return m_administrator; }

private:
    // A name of the lists (or of the history) and its readings.
    struct Named {
        QString user, name;
        NameFold::Reading reading;
        bool secondRecord = false;  // the user name of a second record under one name
        // A user name given up (removed for good, or renamed away): no account of that
        // user name is the one that had it, so none takes it back.
        bool nobodys = false;
    };
    // A reading as a key of a map, with the name it reads for; the first name of its key
    // and the first one of another user than that one (-1 for none), kept at the first
    // entry of each key.
    struct Key {
        uint hash = 0;  // of key: a map is sorted by it first, so that most comparisons are of numbers
        QString key;
        int order = -1;
        int first = -1, second = -1;
    };
    using Map = std::vector<Key>;
    static void sortAndMark(Map* map, const std::vector<Named>& names);
    // The first name of key's reading that is not user's, by order (below before, when
    // given); -1 for none.
    static int notOf(const Map& map, const QString& key, const QString& user, const std::vector<Named>& names,
                     int before = -1);
    static int notOf(const Map& written, const Map& small, const NameFold::Reading& reading, const QString& user,
                     const std::vector<Named>& names, int before = -1);

    std::vector<Named> m_named, m_former;
    Map m_written, m_small, m_formerWritten, m_formerSmall;
    std::vector<QString> m_activeNames;  // sorted
    bool m_administrator = false;
};
