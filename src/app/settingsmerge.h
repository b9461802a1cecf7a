#pragma once
#include "settingstruct.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <optional>

class CFile;

// One save of a window's settings into a store that another window or computer may
// have changed since this window read it. A key is written only where this window
// changed it, or where the store never held it and still does not. A list kept as
// indexed keys (the profiles, the template buttons) is one value: this window's
// change of it goes into the list as stored now, a profile found by its id and a
// button by its place; where that same entry was changed there too, nothing at all
// is written and the clash is named.
class SettingsMerge
{
public:
    enum List { NoList, Profiles, TemplateButtons };

    // A store as a window read it or last wrote it.
    struct Seen {
        // The keys other than the lists', as this program writes them.
        QMap<QString, QVariant> keys;
        // Those the store held.
        QSet<QString> held;
        QList<profileStruct> profiles;
        QList<templateButtonStruct> buttons;
    };

    // What a save of the record writes.
    static Seen of(CFile* file, const settingStruct& record);
    // What a store just read into the record held.
    static Seen read(CFile* file, const settingStruct& record, QSettings& store);

    // A merge of mine into a store this window saw as seen; without seen the store is
    // written whole.
    SettingsMerge(const Seen* seen, const Seen& mine);

    // Applies the merge to the store as it is now (a copy under its lock).
    void apply(QSettings& store);
    // Puts back what apply changed.
    void undo(QSettings& store) const;
    // The list changed both here and in the store (the profiles first), or NoList.
    List clash() const { return m_profilesClash ? Profiles : m_buttonsClash ? TemplateButtons : NoList; }
    // Whether this list was read again because of a clash.
    bool readAgain(List list) const { return list == Profiles ? m_profilesClash : m_buttonsClash; }
    // The store as written: this window's keys with the lists as merged.
    const Seen& result() const { return m_result; }

    // The lists in a store's current group, read and written as the settings record
    // keeps them. The button list keeps its length.
    static QList<profileStruct> readProfiles(QSettings& group);
    static void writeProfiles(QSettings& group, const QList<profileStruct>& profiles);
    static void readButtons(QSettings& group, QList<templateButtonStruct>* buttons);
    static void writeButton(QSettings& group, int index, const templateButtonStruct& button);
    // Both lists as the store holds them now.
    static void readLists(const QString& path, QSettings::Format format, QList<profileStruct>* profiles,
                          QList<templateButtonStruct>* buttons);
    // Colours are kept opaque whatever alpha they had.
    static uint storedColor(const QColor& color) { return color.rgb(); }
    static QColor loadedColor(const QVariant& value) { return QColor(QRgb(value.toUInt() | 0xFF000000u)); }

private:
    bool mergeProfiles(const QList<profileStruct>& now, QList<profileStruct>* merged) const;

    std::optional<Seen> m_seen;
    Seen m_mine;
    Seen m_result;
    bool m_profilesClash = false;
    bool m_buttonsClash = false;
    // What apply changed: each key with its earlier value (invalid where it had none).
    QMap<QString, QVariant> m_earlier;
};
