#pragma once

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
