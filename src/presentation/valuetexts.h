#pragma once
// The value texts of the data section's rows: one text per distinct value, shared by the
// rows that read it and kept from build to build.
#include "colourlists.h"
#include "sharedpointer.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

// The value texts of the data section: a value met again shares the text made for it
// the first time (a full memory holds a few thousand distinct values in some 65,000
// rows), and the export rows share a list of that one text. They are kept from build to
// build, as recordings of one fleet read much the same values: a row made again in its
// place that holds its value's text already is left as it is.
class ValueTexts
{
public:
    // "%5.2f" with the same rounding, without parsing a format per value.
    static QString fixed(double v);
    // A value's key: its bits (-0.0 is not 0.0).
    static quint64 keyOf(double v)
    {
        quint64 bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        return bits;
    }
    // Where a channel's last value was found: readings often repeat the one before.
    struct Last
    {
        quint64 key = 0;
        int at = -1;
    };
    // The place of the text of key, made by make() the first time.
    template <class Make>
    int find(quint64 key, Last* last, Make make)
    {
        if (last->at >= 0 && last->key == key)
            return last->at;
        if (2 * (m_texts.size() + 1) > m_slots.size())
            grow();
        const size_t mask = m_slots.size() - 1;
        size_t i = mixed(key) & mask;
        for (; m_slots[i].at >= 0; i = (i + 1) & mask) {
            if (m_slots[i].key == key) {
                *last = {key, m_slots[i].at};
                return m_slots[i].at;
            }
        }
        m_slots[i] = {key, int(m_texts.size())};
        m_texts.push_back(Text{make(), QStringList(), false});
        *last = {key, m_slots[i].at};
        return m_slots[i].at;
    }
    // The slot of key is asked for ahead of its find: the slots lie far apart.
    void prefetch(quint64 key) const
    {
        if (!m_slots.empty())
            prefetchFor(&m_slots[mixed(key) & (m_slots.size() - 1)]);
    }
    // Valid until the next text is made.
    const QString& text(int at) const { return m_texts[size_t(at)].text; }
    // A list of that one text, shared by every export row that holds it.
    const QStringList& listOf(int at)
    {
        // Told by a flag beside the text, not by the list: its memory lies elsewhere.
        Text& t = m_texts[size_t(at)];
        if (!t.listed) {
            t.one << t.text;
            t.listed = true;
        }
        return t.one;
    }
    // Before a build: texts past the bound are dropped rather than kept for ever (the
    // rows hold their own references).
    void keepWithin(size_t most)
    {
        if (m_texts.size() <= most)
            return;
        m_texts.clear();
        std::fill(m_slots.begin(), m_slots.end(), Slot());
    }

private:
    static size_t mixed(quint64 key)
    {
        key ^= key >> 33;
        key *= Q_UINT64_C(0xff51afd7ed558ccd);
        key ^= key >> 33;
        return size_t(key);
    }
    void grow();

    struct Text
    {
        QString text;
        QStringList one;
        bool listed = false;
    };
    // Open addressing, the key in its slot: a value found with one read, no node of
    // its own a value.
    struct Slot
    {
        quint64 key = 0;
        int at = -1;
    };
    std::vector<Text> m_texts;
    std::vector<Slot> m_slots;
};

// The texts of one half of a build: values as "%5.2f" by their bits (-0.0 is not 0.0),
// counts (light, raw readings) by their number.
struct HalfTexts
{
    ValueTexts values;
    ValueTexts counts;
    void keepWithin(size_t most)
    {
        values.keepWithin(most);
        counts.keepWithin(most);
    }
};


// A build's rows are made in two halves at once (of a recording that long), each with
// texts of its own, so that two threads never count references to one text.
constexpr int kHalves = 2;
// The kept texts of the halves, one build at a time: a build that finds them in use
// makes texts of its own.
struct KeptTexts
{
    std::mutex inUse;
    HalfTexts half[kHalves];
    ColourLists colours;
};
KeptTexts& keptTexts();
// More distinct values than the builds of a fleet's recordings read: the texts start
// again.
constexpr size_t kKeptTexts = 16384;
