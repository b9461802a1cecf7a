#pragma once

#include "csamplememo.h"

#include <cmath>

// Mean kinetic temperature of a series, fed one temperature (degrees C) at a time.
class CMkt
{
public:
    explicit CMkt(double activationEnergy);  // kJ/mol
    void Reset();
    void AddTempIntoMkt(double temperature) { running.add(weight(temperature)); }
    // A temperature that key alone decides (its hundredths): the same sum, found by the key.
    void AddTempIntoMkt(double temperature, int key)
    {
        running.add(weights.value(key, temperature, [this](double t) { return weightOf(t); }));
    }
    // For a decoder that remembers each temperature's weight itself: the weight, and
    // the running sum as a value it keeps in a local while its loop writes the series
    // through pointers (a member would be reloaded at every sample), then puts back.
    struct Sum
    {
        double sum;
        int count;
        void add(double w)
        {
            sum += w;
            ++count;
        }
    };
    double Weight(double temperature) const { return weightOf(temperature); }
    Sum TakeSum() const { return running; }
    void PutSum(const Sum& s) { running = s; }
    // Not a number while no sample has been added.
    double CalculateMkt();
    // An MKT in hundredths of a degree as the images keep it and every report prints it:
    // cut, from the value taken to a millionth first, so that the binary error of x 100
    // (25 giving 2499.9999...) takes no hundredth off.
    static double Hundredths(double mkt) { return std::trunc(std::round(mkt * 1e6) / 1e4); }
    int Count() const { return running.count; }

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
    double k = 0;
    Sum running{0, 0};
    CSampleMemo weights;
};
