#pragma once
// The value texts of the data section's rows: one text per distinct value, shared by the
// rows of a build that read it.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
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
    // Whether v is the double nearest to a whole number of hundredths (those within
    // reach of the array below): fixed(v) is then what putHundredths() writes of them.
    static bool wholeHundredths(double v, qint64* hundredths)
    {
        const double scaled = v * 100.0;
        if (!(scaled > -kLargestHundredths && scaled < kLargestHundredths))
            return false;
        const qint64 h = qint64(scaled + (scaled < 0 ? -0.5 : 0.5));
        // -0.0 passes as 0: its text is unsigned.
        if (double(h) / 100.0 != v)
            return false;
        *hundredths = h;
        return true;
    }
    // fixed() of whole hundredths as Latin-1 bytes at out, point the decimal sign; the
    // end of what was written (at most 24 bytes). Made for every value of an export.
    static char* putHundredths(char* out, qint64 hundredths, char point)
    {
        const bool negative = hundredths < 0;
        quint64 whole = negative ? 0 - quint64(hundredths) : quint64(hundredths);
        const int part = int(whole % 100);
        whole /= 100;
        int digits = 1;
        for (quint64 w = whole; w >= 10; w /= 10)
            ++digits;
        // Five letters at least: one blank before a single digit without a sign.
        if (!negative && digits == 1)
            *out++ = ' ';
        if (negative)
            *out++ = '-';
        // The whole number's digits from the last, in their places.
        char* d = out + digits;
        out = d;
        do {
            *--d = char('0' + whole % 10);
            whole /= 10;
        } while (whole != 0);
        *out++ = point;
        *out++ = char('0' + part / 10);
        *out++ = char('0' + part % 10);
        return out;
    }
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
            m_texts.push_back(Text{make(), QStringList(), false, key});
        }
        recent = Recent{key, it.value()};
        return it.value();
    }
    // The place of the text of value v, made by make() the first time. The series hold
    // whole hundredths mostly: the place of the first value met of each hundredth stands
    // in an array indexed by them and nowhere else; other values (another value of
    // those hundredths, NaN, values out of the array's reach) go by find().
    template <class Make>
    int findValue(double v, Make make)
    {
        const quint64 key = keyOf(v);
        const double scaled = v * 100.0;
        // False for NaN and for values no array would span.
        if (!(scaled > -kLargestHundredths && scaled < kLargestHundredths))
            return find(key, make);
        const qint64 hundredths = qint64(scaled + (scaled < 0 ? -0.5 : 0.5));
        const quint64 slot = quint64(hundredths - m_low);
        if (slot < m_byHundredths.size()) {
            const int at = m_byHundredths[size_t(slot)];
            if (at >= 0)
                return m_texts[size_t(at)].key == key ? at : find(key, make);
        }
        // The first value of these hundredths the array would hold: the hash may know it
        // from before the array reached so far.
        int at = -1;
        if (!m_places.isEmpty()) {
            const auto known = m_places.constFind(key);
            if (known != m_places.cend())
                at = known.value();
        }
        if (at < 0) {
            at = int(m_texts.size());
            m_texts.push_back(Text{make(), QStringList(), false, key});
            if (!placeByHundredths(hundredths, at))
                m_places.insert(key, at);
            return at;
        }
        placeByHundredths(hundredths, at);
        return at;
    }
    // The array is made at once for values from lowest to highest (their hundredths),
    // when it would span no more than it may; NaN or values out of reach: not at all.
    void expect(double lowest, double highest)
    {
        const double low = lowest * 100.0, high = highest * 100.0;
        if (!m_byHundredths.empty() || !(low > -kLargestHundredths && high < kLargestHundredths && low <= high))
            return;
        const qint64 from = qint64(low + (low < 0 ? -0.5 : 0.5)), to = qint64(high + (high < 0 ? -0.5 : 0.5));
        if (to - from + 1 > kWidest)
            return;
        m_low = from;
        m_byHundredths.assign(size_t(to - from + 1), -1);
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
        quint64 key = 0;
    };
    struct Recent
    {
        quint64 key = 0;
        int at = -1;
    };
    // Puts at in the array at hundredths, the array widened to take it while it spans no
    // more than kWidest places; false when it would span more.
    bool placeByHundredths(qint64 hundredths, int at)
    {
        const qint64 size = qint64(m_byHundredths.size());
        if (hundredths < m_low || hundredths >= m_low + size) {
            // Widened by its size again on the side it grows, so that a series met in
            // order widens it a few times only.
            const qint64 margin = qMax<qint64>(size, 256);
            const qint64 low = size == 0 ? hundredths - margin / 2 : qMin(m_low, hundredths - margin);
            const qint64 high = size == 0 ? hundredths + margin / 2 : qMax(m_low + size, hundredths + 1 + margin);
            if (high - low > kWidest)
                return false;
            std::vector<int> wider(size_t(high - low), -1);
            std::copy(m_byHundredths.cbegin(), m_byHundredths.cend(), wider.begin() + (m_low - low));
            m_byHundredths.swap(wider);
            m_low = low;
        }
        m_byHundredths[size_t(hundredths - m_low)] = at;
        return true;
    }

    static constexpr int kRecentBits = 9;
    // A span of some ten thousand degrees; values of a million and beyond go by the
    // hash alone.
    static constexpr qint64 kWidest = qint64(1) << 20;
    static constexpr double kLargestHundredths = 1e8;
    std::vector<Text> m_texts;
    QHash<quint64, int> m_places;
    std::array<Recent, size_t(1) << kRecentBits> m_recent{};
    // The places of texts by a value's hundredths from m_low on; -1: none yet.
    std::vector<int> m_byHundredths;
    qint64 m_low = 0;
};

// The texts of one half of a build: values as "%5.2f" by their bits (-0.0 is not 0.0),
// counts (light, raw readings) by their number.
struct HalfTexts
{
    ValueTexts values;
    ValueTexts counts;
};
