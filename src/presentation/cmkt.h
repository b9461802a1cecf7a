#pragma once

#include "csamplememo.h"

#include <cmath>

// Mean kinetic temperature of a series, fed one temperature (degrees C) at a time.
class CMkt
{
public:
    explicit CMkt(double activationEnergy);  // kJ/mol
    void Reset();
    void AddTempIntoMkt(double temperature)
    {
        sum += weight(temperature);
        ++count;
    }
    // A temperature that key alone decides (its hundredths): the same sum, found by the key.
    void AddTempIntoMkt(double temperature, int key)
    {
        sum += weights.value(key, temperature, [this](double t) { return weightOf(t); });
        ++count;
    }
    // Not a number while no sample has been added.
    double CalculateMkt();
    // An MKT in hundredths of a degree as the images keep it and every report prints it:
    // cut, from the value taken to a millionth first, so that the binary error of x 100
    // (25 giving 2499.9999...) takes no hundredth off.
    static double Hundredths(double mkt) { return std::trunc(std::round(mkt * 1e6) / 1e4); }
    int Count() const { return count; }

private:
    // Recorded temperatures repeat: each weight is computed once per distinct value.
    double weight(double temperature)
    {
        return weights.value(temperature, [this](double t) { return weightOf(t); });
    }
    double weightOf(double t) const { return std::exp(-k / (t + KelvinOffset)); }

    static constexpr double GasConstant = 8.3144;
    // 273.15 as the single-precision constant the published figures were computed with.
    static constexpr double KelvinOffset = static_cast<double>(273.15f);

    double activationEnergy;
    double result = 0;
    double sum = 0;
    double k = 0;
    int count = 0;
    CSampleMemo weights;
};
