#pragma once
// The median a bench prints of its rounds: the middle one, the upper of the two middle
// ones for an even count, so that every figure is one that was measured.
#include <algorithm>
#include <vector>

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
