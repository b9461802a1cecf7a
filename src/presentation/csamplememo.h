#pragma once

#include <climits>
#include <cmath>

// Remembers a costly function of a recorded temperature, computed once per distinct
// value. Recorded temperatures are hundredths of a degree and vary slowly, so slots
// are chosen by the rounded hundredth: a recording's values rarely share one.
class CSampleMemo
{
public:
    CSampleMemo() { clear(); }

    void clear()
    {
        for (Cached& c : cache)
            c = {std::nan(""), 0.0};  // NaN equals nothing: every slot starts empty
    }

    template <typename Compute>
    double value(double t, Compute compute)
    {
        // Shifted so that the slot is the hundredth rounded down, the same way on both
        // sides of zero.
        const double h = t * 100.0 + 65536.5;
        if (!(h >= 0.0 && h < 2e9))
            return compute(t);
        Cached& c = cache[static_cast<unsigned>(h) % Size];
        if (c.temperature != t) {
            c.temperature = t;
            c.result = compute(t);
        }
        return c.result;
    }

    // The same for a temperature that a whole number decides, such as the hundredths
    // a decoder read it from: the slot is that number's, with no rounding of t. A
    // hundredth finds the slot the rounded t would, so both ways can mix.
    template <typename Compute>
    double value(int key, double t, Compute compute)
    {
        Cached& c = cache[static_cast<unsigned>(key) % Size];
        if (c.temperature != t) {
            c.temperature = t;
            c.result = compute(t);
        }
        return c.result;
    }

private:
    static constexpr unsigned Size = 4096;
    struct Cached
    {
        double temperature;
        double result;
    };
    Cached cache[Size];
};

// Remembers what a whole number decides (a sample's hundredths, its raw count), computed
// once per distinct number. Slots are chosen by the number and tagged with it, so a
// look-up compares integers only; only the tags start filled. Keys above INT_MIN.
template <typename Value>
class CKeyMemo
{
public:
    CKeyMemo() { clear(); }

    // Nothing remembered.
    void clear()
    {
        for (int& k : keys)
            k = INT_MIN;
    }

    template <typename Compute>
    const Value& value(int key, Compute compute)
    {
        bool replaced = false;
        return value(key, compute, replaced);
    }
    // The same, setting replaced where the value took the slot of another number's: a
    // reference to that one's value now reads this one's.
    template <typename Compute>
    const Value& value(int key, Compute compute, bool& replaced)
    {
        const unsigned slot = static_cast<unsigned>(key) % Size;
        if (keys[slot] != key) {
            replaced |= keys[slot] != INT_MIN;
            keys[slot] = key;
            values[slot] = compute(key);
        }
        return values[slot];
    }

private:
    static constexpr unsigned Size = 4096;
    int keys[Size];
    Value values[Size];
};
