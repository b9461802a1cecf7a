/*
 * Finds clashes between the names of user accounts by looking up how they read, not just how they
 * are spelled. The constructor puts the names of the active and disabled lists into one vector and
 * the history's names into another, then builds two sorted maps over each, one per kind of
 * reading. The queries go through notOf(), which returns a position in one of those vectors, so
 * the lowest position means the earliest name. The object is a snapshot: the queries change
 * nothing, and changed lists need a new object.
 */
#include "accountrules.h"

#include "useraccount.h"

#include <QHash>

#include <algorithm>

namespace {
const QString kAdmin = QStringLiteral("admin");

// m_activeNames is sorted and searched with this same comparison; a different one in either place
// would break the binary search.
bool keyBefore(const QString& a, const QString& b) { return a < b; }
}  // namespace

bool AccountRules::Break::operator==(const Break& o) const
{
    return kind == o.kind && user == o.user && name == o.name && other == o.other && otherName == o.otherName
        && code == o.code && record == o.record && active == o.active;
}

AccountRules::AccountRules(const QList<userAdminStruct>& active, const QList<userAdminStruct>& disabled,
                           const QList<userAdminStruct>& former)
{
    m_named.reserve(size_t(active.size() + disabled.size()) * 2);
    // Each record's user name and where its names begin: a record whose user name an
    // earlier one holds is a second record of it.
    std::vector<std::pair<QString, size_t>> records;
    records.reserve(size_t(active.size() + disabled.size()));
    // Active records come before disabled ones, so a lower position in m_named favours an active
    // user when several names match.
    for (const QList<userAdminStruct>* list : {&active, &disabled})
        for (const userAdminStruct& r : *list) {
            // The position is taken before the record's names are added, so it is that of the
            // record's first name.
            records.emplace_back(r.userName, m_named.size());
            if (list == &active)
                m_activeNames.push_back(r.userName);
            for (const QString& name : r.readNames())
                m_named.push_back(Named{r.userName, name, NameFold::readAs(name), false});
        }
    // The sort has to be stable: among equal user names the earliest record stays in front and
    // goes unmarked. With records anna at 0, bob at 2 and anna at 4, the order becomes anna 0,
    // anna 4, bob 2, and the name at 4 is marked.
    std::stable_sort(records.begin(), records.end(),
                     [](const std::pair<QString, size_t>& a, const std::pair<QString, size_t>& b) { return a.first < b.first; });
    for (size_t i = 1; i < records.size(); ++i)
        if (records[i].first == records[i - 1].first)
            m_named[records[i].second].secondRecord = true;
    std::sort(m_activeNames.begin(), m_activeNames.end(), keyBefore);
    // History records use their fields differently: lastName holds the user who had the name,
    // firstName the name given up. When both read alike, the name was itself the user name, and
    // the entry is marked as nobody's.
    for (const userAdminStruct& f : former) {
        const NameFold::Reading reading = NameFold::readAs(f.firstName);
        m_former.push_back(Named{f.lastName, f.firstName, reading, false,
                                 NameFold::alike(reading, NameFold::readAs(f.lastName))});
    }
    // Runs twice, for the current names and for the history, each time filling the map of readings
    // as written and the map of small readings.
    for (const auto& maps : {std::make_pair(&m_named, std::make_pair(&m_written, &m_small)),
                             std::make_pair(&m_former, std::make_pair(&m_formerWritten, &m_formerSmall))}) {
        const std::vector<Named>& names = *maps.first;
        Map* written = maps.second.first;
        Map* small = maps.second.second;
        written->reserve(names.size());
        small->reserve(names.size());
        for (size_t i = 0; i < names.size(); ++i) {
            written->push_back(Key{qHash(names[i].reading.asWritten), names[i].reading.asWritten, int(i)});
            small->push_back(Key{qHash(names[i].reading.small), names[i].reading.small, int(i)});
        }
        sortAndMark(written, names);
        sortAndMark(small, names);
    }
    // The built-in administrator holds the right whatever its record says (the reader
    // gives it); whether one can log in now is the login's and the restore's question.
    m_administrator = active.isEmpty();
    // Besides the admin flag or the built-in user name, bit 15 of the flags must be set: as a
    // qint16, 0x8000 is -32768 and passes, while 0x7FFF is 32767 and does not.
    for (const userAdminStruct& r : active)
        m_administrator = m_administrator
            || (((quint16(r.flags) & UserAdminFlagAdmin) || r.userName == kAdmin) && qint16(r.flags) < 0);
}

// Sorts equal keys into runs and stores the answer for a whole run at its head. If anna holds a
// key at orders 3 and 5 and bob at 8, the head gets first 3 and second 8. Entries behind the head
// keep -1 in both.
void AccountRules::sortAndMark(Map* map, const std::vector<Named>& names)
{
    std::sort(map->begin(), map->end(), [](const Key& a, const Key& b) {
        if (a.hash != b.hash)
            return a.hash < b.hash;
        const int c = QString::compare(a.key, b.key);
        // Order breaks ties, so the head of a run is its earliest name.
        return c < 0 || (c == 0 && a.order < b.order);
    });
    for (size_t start = 0; start < map->size();) {
        size_t end = start + 1;
        while (end < map->size() && (*map)[end].hash == (*map)[start].hash && (*map)[end].key == (*map)[start].key)
            ++end;
        Key& head = (*map)[start];
        head.first = head.order;
        for (size_t i = start + 1; i < end && head.second < 0; ++i)
            if (names[size_t((*map)[i].order)].user != names[size_t(head.first)].user)
                head.second = (*map)[i].order;
        start = end;
    }
}

// Two stored positions are enough for any user. With first 3 (anna) and second 8 (bob), anna gets
// 8, while bob and carl get 3. An entry that is nobody's is returned even to the user who had it.
int AccountRules::notOf(const Map& map, const QString& key, const QString& user, const std::vector<Named>& names,
                        int before)
{
    const uint hash = qHash(key);
    // Must compare as sortAndMark() sorts, hash first and then key. Order is left out, so the
    // search lands on the head of the run, where first and second are kept.
    const auto it = std::lower_bound(map.begin(), map.end(), key, [hash](const Key& k, const QString& wanted) {
        return k.hash < hash || (k.hash == hash && QString::compare(k.key, wanted) < 0);
    });
    if (it == map.end() || it->hash != hash || it->key != key)
        return -1;
    const Named& first = names[size_t(it->first)];
    const int found = first.user != user || first.nobodys ? it->first : it->second;
    // The position found is the lowest that qualifies, so if it is not below the limit, no other
    // is.
    return before >= 0 && found >= before ? -1 : found;
}

// Looks the name up under both readings and returns the earlier hit: 5 and 2 give 2, 5 and -1 give
// 5.
int AccountRules::notOf(const Map& written, const Map& small, const NameFold::Reading& reading, const QString& user,
                        const std::vector<Named>& names, int before)
{
    const int a = notOf(written, reading.asWritten, user, names, before);
    const int b = notOf(small, reading.small, user, names, before);
    if (a < 0)
        return b;
    return b >= 0 && b < a ? b : a;
}

QList<AccountRules::Break> AccountRules::breaks(const QList<Nameless>& nameless) const
{
    QList<Break> out;
    for (const Nameless& n : nameless) {
        Break b;
        b.kind = Break::Nameless;
        b.record = n.record;
        b.name = n.holds;
        out << b;
    }
    for (size_t i = 0; i < m_named.size(); ++i) {
        const Named& mine = m_named[i];
        if (mine.secondRecord) {
            Break b;
            b.kind = Break::SecondRecord;
            b.user = mine.user;
            // Searched by user name, since the marked record may be a disabled one while an active
            // account has the same user name.
            b.active = std::binary_search(m_activeNames.begin(), m_activeNames.end(), mine.user, keyBefore);
            out << b;
        }
        if (const uint c = NameFold::hiddenCharacter(mine.name)) {
            Break b;
            b.kind = Break::HiddenCharacter;
            b.user = mine.user;
            b.name = mine.name;
            b.code = c;
            out << b;
        }
        // Against the names before it: each pair is said once, at its later name.
        const int other = notOf(m_written, m_small, mine.reading, mine.user, m_named, int(i));
        if (other >= 0) {
            Break b;
            b.kind = Break::ReadsAs;
            b.user = mine.user;
            b.name = mine.name;
            b.other = m_named[size_t(other)].user;
            b.otherName = m_named[size_t(other)].name;
            out << b;
        }
    }
    for (const Named& f : m_former) {
        // Searches the current names for a holder other than the former owner. The break is told
        // from the holder's side, with the former owner in other, and names just the first holder
        // for each history entry.
        const int holder = notOf(m_written, m_small, f.reading, f.user, m_named);
        if (holder < 0)
            continue;
        Break b;
        b.kind = Break::GivenBefore;
        b.user = m_named[size_t(holder)].user;
        b.name = m_named[size_t(holder)].name;
        b.other = f.user;
        out << b;
    }
    if (!m_administrator) {
        Break b;
        b.kind = Break::NoAdministrator;
        out << b;
    }
    return out;
}

// Names that user already holds in the lists do not count against them, so this serves an existing
// account as well as a new one. One name can yield up to three breaks.
QList<AccountRules::Break> AccountRules::breaksOf(const QString& user, const QStringList& names) const
{
    QList<Break> out;
    for (const QString& name : names) {
        if (const uint c = NameFold::hiddenCharacter(name)) {
            Break b;
            b.kind = Break::HiddenCharacter;
            b.user = user;
            b.name = name;
            b.code = c;
            out << b;
        }
        const NameFold::Reading r = NameFold::readAs(name);
        const int held = notOf(m_written, m_small, r, user, m_named);
        if (held >= 0) {
            Break b;
            b.kind = Break::ReadsAs;
            b.user = user;
            b.name = name;
            b.other = m_named[size_t(held)].user;
            b.otherName = m_named[size_t(held)].name;
            out << b;
        }
        // A user name given up is reported here even when user is the very name that had it,
        // because notOf() lets nobody's entries match everyone.
        const int given = notOf(m_formerWritten, m_formerSmall, r, user, m_former);
        if (given >= 0) {
            Break b;
            b.kind = Break::GivenBefore;
            b.user = user;
            b.name = name;
            b.other = m_former[size_t(given)].user;
            out << b;
        }
    }
    return out;
}

// The winner is the earliest in the lists, not the first of names to match: if the first name hits
// position 7 and the second position 2, the user at 2 is returned.
QString AccountRules::readsAsUser(const QStringList& names, const QString& self) const
{
    int first = -1;
    for (const QString& name : names) {
        const int h = notOf(m_written, m_small, NameFold::readAs(name), self, m_named);
        if (h >= 0 && (first < 0 || h < first))
            first = h;
    }
    return first >= 0 ? m_named[size_t(first)].user : QString();
}

// Works as readsAsUser() does, but over the history, where a user name given up also matches its
// former owner.
QString AccountRules::givenBefore(const QStringList& names, const QString& user) const
{
    int first = -1;
    for (const QString& name : names) {
        const int h = notOf(m_formerWritten, m_formerSmall, NameFold::readAs(name), user, m_former);
        if (h >= 0 && (first < 0 || h < first))
            first = h;
    }
    return first >= 0 ? m_former[size_t(first)].user : QString();
}

// Looks at the active and disabled lists alone; names in the history do not count.
bool AccountRules::heldByAnother(const QString& name, const QString& user) const
{
    return notOf(m_written, m_small, NameFold::readAs(name), user, m_named) >= 0;
}
