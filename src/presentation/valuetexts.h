#pragma once
// The value texts of the data section's rows: one text per distinct value, shared by the
// rows of a build that read it.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <cstring>
#include <vector>

// The value texts of one build: a value met again shares the text made for it the
// first time (a full memory holds a few thousand distinct values in some 65,000 rows),
// and the export rows share a list of that one text. A plain QHash per build: texts
// kept from build to build in a table of its own bought 4 to 6 % of the Data tab's
// change and of a first export, side by side in bench_datatab.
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
    // The place of the text of key, made by make() the first time.
    template <class Make>
    int find(quint64 key, Make make)
    {
        // Most cells read a value met a few rows before: its place is found without the
        // hash's look-up.
        Recent& recent = m_recent[size_t((key * Q_UINT64_C(0x9E3779B97F4A7C15)) >> (64 - kRecentBits))];
        if (recent.at >= 0 && recent.key == key)
            return recent.at;
        auto it = m_places.constFind(key);
        if (it == m_places.cend()) {
            it = m_places.insert(key, int(m_texts.size()));
            m_texts.push_back(Text{make(), QStringList(), false});
        }
        recent = Recent{key, it.value()};
        return it.value();
    }
    // Valid until the next text is made.
    const QString& text(int at) const { return m_texts[size_t(at)].text; }
    int size() const { return int(m_texts.size()); }
    // A list of that one text, shared by every export row that holds it.
    const QStringList& listOf(int at)
    {
        Text& t = m_texts[size_t(at)];
        if (!t.listed) {
            t.one << t.text;
            t.listed = true;
        }
        return t.one;
    }

private:
    struct Text
    {
        QString text;
        QStringList one;
        bool listed = false;
    };
    struct Recent
    {
        quint64 key = 0;
        int at = -1;
    };
    static constexpr int kRecentBits = 9;
    std::vector<Text> m_texts;
    QHash<quint64, int> m_places;
    std::array<Recent, size_t(1) << kRecentBits> m_recent{};
};

// The texts of one half of a build: values as "%5.2f" by their bits (-0.0 is not 0.0),
// counts (light, raw readings) by their number.
struct HalfTexts
{
    ValueTexts values;
    ValueTexts counts;
};
