/*
 * Merges one window's settings into a store that may have changed since the window read it, by
 * comparing three states: what the window saw, what it wants stored and what the store holds now.
 * of() and read() build the first two, and apply() decides the profile and button lists before it
 * writes anything, because a clash in either must leave the store as it was. Plain keys follow one
 * by one and cannot clash. apply() also notes what each key it altered held before, which undo()
 * needs to put the same store back.
 */
#include "settingsmerge.h"
#include "storefile.h"

#include "appinfo.h"
#include "cfile.h"

#include <QRegularExpression>
#include <QSettings>

#include <algorithm>

namespace {
const char* const kProfileKeys[] = {"profileName", "profileID", "profileColor", "profileTemplateFile"};

QString indexed(const char* name, int i) { return QString::fromLatin1(name) + QString::number(i); }
QString inGroup(const QString& key) { return appinfo::kSettingsGroup + QLatin1Char('/') + key; }

// The keys of the two lists, which are merged as lists and never key by key.
bool isListKey(const QString& key)
{
    // The digits are required, so group/profileName3 is a list key while group/profileName is not,
    // and exactly one group must stand before the name.
    static const QRegularExpression list(
        QStringLiteral("^[^/]+/(profilesCount|profile(Name|ID|Color|TemplateFile)\\d+|"
                       "templateButton(Enable|Text|Pict|File)\\d+)$"));
    return list.match(key).hasMatch();
}

bool sameProfile(const profileStruct& a, const profileStruct& b)
{
    // Colours are compared in the form they are stored in, so two that would be written alike do
    // not count as a change.
    return a.name == b.name && a.id == b.id && a.templateFile == b.templateFile &&
           SettingsMerge::storedColor(a.color) == SettingsMerge::storedColor(b.color);
}

bool sameProfiles(const QList<profileStruct>& a, const QList<profileStruct>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (!sameProfile(a.at(i), b.at(i)))
            return false;
    return true;
}

bool sameButton(const templateButtonStruct& a, const templateButtonStruct& b)
{
    return a.enabled == b.enabled && a.caption == b.caption && a.pictureFile == b.pictureFile &&
           a.templateFile == b.templateFile;
}

templateButtonStruct buttonAt(const QList<templateButtonStruct>& buttons, int i)
{
    // A list shorter than i stands for a default button there, so a button this window has beyond
    // those it saw is compared with a blank one.
    return i < buttons.size() ? buttons.at(i) : templateButtonStruct();
}

// Every profile has an id of its own: only then is a profile found again by it.
bool idsUsable(const QList<profileStruct>& profiles)
{
    // An empty or repeated id makes the merge by id impossible: byId() would keep just the last
    // profile of those sharing one, and the others would be lost.
    QSet<QString> ids;
    for (const profileStruct& p : profiles) {
        if (p.id.isEmpty() || ids.contains(p.id))
            return false;
        ids.insert(p.id);
    }
    return true;
}

QMap<QString, profileStruct> byId(const QList<profileStruct>& profiles)
{
    QMap<QString, profileStruct> map;
    for (const profileStruct& p : profiles)
        map.insert(p.id, p);
    return map;
}

QMap<QString, QVariant> everyKey(QSettings& s)
{
    QMap<QString, QVariant> keys;
    for (const QString& key : s.allKeys())
        keys.insert(key, s.value(key));
    return keys;
}

// Bounded by the keys the group holds: a larger count comes from a damaged store.
// The profiles the store holds: those numbered from 0 up to the stored count whose
// keys are there. A damaged count larger than that adds no blank profile, whatever
// other keys the group gains later.
int storedProfileCount(QSettings& group)
{
    const int count = group.value(QStringLiteral("profilesCount")).toInt();
    int held = 0;
    // One of the four keys is enough for an entry to count, and the first gap ends the list: with
    // a count of 5 and keys for 0, 1 and 3, the result is 2.
    while (held < count && std::any_of(std::begin(kProfileKeys), std::end(kProfileKeys), [&](const char* name) {
               return group.contains(indexed(name, held));
           }))
        ++held;
    return held;
}
}  // namespace

SettingsMerge::Seen SettingsMerge::of(CFile* file, const settingStruct& record)
{
    // The keys taken from the writer itself, on a store that is never written (its
    // folder cannot exist); it stamps the version on a copy of the record.
    QSettings none(QStringLiteral("/dev/null/brelvana-settings.ini"), QSettings::IniFormat);
    // QSettings objects on one path can share their keys within a process, so the store is emptied
    // before use and again after: keys left by an earlier call would otherwise pass for this
    // record's.
    none.clear();
    settingStruct copy = record;
    file->SaveSettingToGroup(none, &copy);
    Seen seen;
    for (const QString& key : none.allKeys()) {
        if (isListKey(key))
            continue;
        seen.keys.insert(key, none.value(key));
        seen.held.insert(key);
    }
    none.clear();
    seen.profiles = record.profiles;
    seen.buttons = record.templateButtons;
    return seen;
}

// The values still come from the record, as the writer would store them; only held comes from the
// store. apply() thus can tell a key that was stored from one the window merely has a value for.
SettingsMerge::Seen SettingsMerge::read(CFile* file, const settingStruct& record, QSettings& store)
{
    Seen seen = of(file, record);
    seen.held.clear();
    for (const QString& key : store.allKeys())
        if (!isListKey(key))
            seen.held.insert(key);
    return seen;
}

SettingsMerge::SettingsMerge(const Seen* seen, const Seen& mine) : m_mine(mine)
{
    // Without a seen state apply() has nothing to compare with: it writes both lists and every
    // key, and no clash can arise.
    if (seen)
        m_seen = *seen;
}

bool SettingsMerge::mergeProfiles(const QList<profileStruct>& now, QList<profileStruct>* merged) const
{
    const QList<profileStruct>& before = m_seen->profiles;
    const QList<profileStruct>& mine = m_mine.profiles;
    if (!idsUsable(before) || !idsUsable(mine) || !idsUsable(now))
        return false;
    const QMap<QString, profileStruct> seenById = byId(before), mineById = byId(mine), nowById = byId(now);
    // This window's changes, in its own order, then the profiles it removed.
    QStringList changed;
    // Lists the ids that were added or altered. A profile that only moved is not among them, so
    // the order in the store stands for it.
    for (const profileStruct& p : mine)
        if (!seenById.contains(p.id) || !sameProfile(seenById.value(p.id), p))
            changed.append(p.id);
    for (const profileStruct& p : before)
        if (!mineById.contains(p.id))
            changed.append(p.id);
    for (const QString& id : changed) {
        // What this window changes must still be what it saw.
        const bool wasSeen = seenById.contains(id);
        // A profile seen before must still be there unaltered, and a new one must not be there
        // yet. Two windows that both removed or both edited the same profile therefore clash, even
        // where they did the same. Profiles this window left alone are not checked, and keep what
        // the store has.
        if (wasSeen != nowById.contains(id) || (wasSeen && !sameProfile(seenById.value(id), nowById.value(id))))
            return false;
    }
    *merged = now;
    for (const QString& id : changed) {
        for (int i = merged->size() - 1; i >= 0; --i)
            if (merged->at(i).id == id)
                merged->removeAt(i);
        if (!mineById.contains(id))
            continue;
        // In its place in this window's list: before the next of its profiles that is there.
        int at = merged->size();
        // The search ends because the id is known to be in mine. Say mine is A, B, C with B
        // edited, and the store now holds A, B, C, D: B is taken out, leaving A, C, D, then C is
        // found at 1, so B goes back there and D stays last. Where no later profile of this window
        // is in the list, it goes at the end.
        int own = 0;
        while (mine.at(own).id != id)
            ++own;
        for (int j = own + 1; j < mine.size() && at == merged->size(); ++j)
            for (int k = 0; k < merged->size(); ++k)
                if (merged->at(k).id == mine.at(j).id)
                    at = k;
        merged->insert(at, mineById.value(id));
    }
    return true;
}

void SettingsMerge::apply(QSettings& s)
{
    // Taken before a group is opened, so the keys carry their full names, as the later snapshot
    // and undo() need.
    const QMap<QString, QVariant> earlier = everyKey(s);
    m_result = m_mine;
    m_profilesClash = m_buttonsClash = false;
    m_earlier.clear();

    // The lists first: a clash writes nothing at all.
    s.beginGroup(appinfo::kSettingsGroup);
    const QList<profileStruct> profilesNow = readProfiles(s);
    // Starts from this window's buttons only for their number: readButtons() fills as many as the
    // list has and overwrites each field.
    QList<templateButtonStruct> buttonsNow = m_mine.buttons;
    readButtons(s, &buttonsNow);
    s.endGroup();
    bool writeProfileList = !m_seen;
    QList<int> buttonsToWrite;
    if (!m_seen) {
        for (int i = 0; i < m_mine.buttons.size(); ++i)
            buttonsToWrite.append(i);
    } else {
        // An unchanged list is not written, and the result keeps what was seen rather than what
        // the store holds now. A changed list goes in whole if the store still has what was seen;
        // otherwise it is merged by id.
        if (sameProfiles(m_mine.profiles, m_seen->profiles))
            m_result.profiles = m_seen->profiles;
        else if (sameProfiles(profilesNow, m_seen->profiles) || mergeProfiles(profilesNow, &m_result.profiles))
            writeProfileList = true;
        else
            m_profilesClash = true;
        QList<templateButtonStruct> buttons = buttonsNow;
        for (int i = 0; i < m_mine.buttons.size(); ++i) {
            const templateButtonStruct seen = buttonAt(m_seen->buttons, i);
            if (sameButton(seen, m_mine.buttons.at(i)))
                continue;
            // Buttons have no id, so they are matched by position: one this window changed clashes
            // if the store's button at that index is no longer the one it saw.
            m_buttonsClash = m_buttonsClash || !sameButton(seen, buttonAt(buttonsNow, i));
            buttons[i] = m_mine.buttons.at(i);
            buttonsToWrite.append(i);
        }
        m_result.buttons = buttonsToWrite.isEmpty() ? m_seen->buttons : buttons;
    }
    // m_earlier is still empty here, so undo() after a clash changes nothing.
    if (m_profilesClash || m_buttonsClash)
        return;

    const QString version = inGroup(QStringLiteral("appVersion"));
    for (auto it = m_mine.keys.cbegin(); it != m_mine.keys.cend(); ++it) {
        // The version is written each time. A key that was stored when read is written only if
        // this window changed it, even over another's newer value. One that was not stored is also
        // written if it is still absent: an unchanged default fills the gap, but gives way to a
        // value stored meanwhile.
        bool write = !m_seen || it.key() == version;
        if (!write && m_seen->held.contains(it.key()))
            write = m_seen->keys.value(it.key()) != it.value();
        else if (!write)
            write = m_seen->keys.value(it.key()) != it.value() || !s.contains(it.key());
        if (write)
            s.setValue(it.key(), it.value());
    }
    s.remove(inGroup(QString::fromLatin1(CFile::kRetiredPasswordKey)));
    s.beginGroup(appinfo::kSettingsGroup);
    if (writeProfileList)
        writeProfiles(s, m_result.profiles);
    for (int i : buttonsToWrite)
        writeButton(s, i, m_mine.buttons.at(i));
    s.endGroup();

    // Comparing whole snapshots also catches removals, such as the retired key and dropped
    // profiles. An invalid QVariant marks a key that was not there before, which undo() removes.
    const QMap<QString, QVariant> later = everyKey(s);
    for (auto it = earlier.cbegin(); it != earlier.cend(); ++it)
        if (!later.contains(it.key()) || later.value(it.key()) != it.value())
            m_earlier.insert(it.key(), it.value());
    for (auto it = later.cbegin(); it != later.cend(); ++it)
        if (!earlier.contains(it.key()))
            m_earlier.insert(it.key(), QVariant());
}

void SettingsMerge::undo(QSettings& s) const
{
    for (auto it = m_earlier.cbegin(); it != m_earlier.cend(); ++it) {
        if (it.value().isValid())
            s.setValue(it.key(), it.value());
        else
            s.remove(it.key());
    }
}

void SettingsMerge::readLists(const QString& path, QSettings::Format format, QList<profileStruct>* profiles,
                              QList<templateButtonStruct>* buttons)
{
    // Where the store is not readable, both lists stay as the caller passed them.
    StoreFile::readSettings(path, format, [&](QSettings& store) {
        if (!CFile::StoreReadable(store))
            return;
        store.beginGroup(appinfo::kSettingsGroup);
        *profiles = readProfiles(store);
        readButtons(store, buttons);
        store.endGroup();
    });
}

QList<profileStruct> SettingsMerge::readProfiles(QSettings& group)
{
    QList<profileStruct> profiles;
    const int count = storedProfileCount(group);
    for (int i = 0; i < count; ++i) {
        profileStruct p;
        p.name = group.value(indexed("profileName", i)).toString();
        p.id = group.value(indexed("profileID", i)).toString();
        p.color = loadedColor(group.value(indexed("profileColor", i)));
        p.templateFile = group.value(indexed("profileTemplateFile", i)).toString();
        profiles.append(p);
    }
    return profiles;
}

void SettingsMerge::writeProfiles(QSettings& group, const QList<profileStruct>& profiles)
{
    // The count is always written and stale entries removed, so that deleted
    // profiles do not come back at the next start.
    const int oldCount = storedProfileCount(group);
    // The old count has to be read before this line replaces it. Going from 5 profiles to 3, the
    // last loop removes the keys of 3 and 4; with the new count it would find nothing to remove.
    group.setValue(QStringLiteral("profilesCount"), profiles.size());
    for (int i = 0; i < profiles.size(); ++i) {
        const profileStruct& p = profiles.at(i);
        group.setValue(indexed("profileName", i), p.name);
        group.setValue(indexed("profileID", i), p.id);
        group.setValue(indexed("profileColor", i), storedColor(p.color));
        group.setValue(indexed("profileTemplateFile", i), p.templateFile);
    }
    for (int i = profiles.size(); i < oldCount; ++i)
        for (const char* name : kProfileKeys)
            group.remove(indexed(name, i));
}

void SettingsMerge::readButtons(QSettings& group, QList<templateButtonStruct>* buttons)
{
    // The caller sets the number of buttons by the length of the list; a missing key gives 0 or an
    // empty text.
    for (int i = 0; i < buttons->size(); ++i) {
        templateButtonStruct& b = (*buttons)[i];
        b.enabled = group.value(indexed("templateButtonEnable", i)).toInt();
        b.caption = group.value(indexed("templateButtonText", i)).toString();
        b.pictureFile = group.value(indexed("templateButtonPict", i)).toString();
        b.templateFile = group.value(indexed("templateButtonFile", i)).toString();
    }
}

void SettingsMerge::writeButton(QSettings& group, int index, const templateButtonStruct& b)
{
    group.setValue(indexed("templateButtonEnable", index), b.enabled);
    group.setValue(indexed("templateButtonText", index), b.caption);
    group.setValue(indexed("templateButtonPict", index), b.pictureFile);
    group.setValue(indexed("templateButtonFile", index), b.templateFile);
}
