#pragma once

#include "csamplememo.h"

#include <cmath>

// F0 lethality of a series: seconds at the reference temperature equivalent to the
// recorded temperatures, by trapezoid integration.
class CF0
{
public:
    CF0(unsigned interval, double referenceTemperature, double z);
    void AddTempIntoF0(double temperature)
    {
        add(lethalities.value(temperature, [this](double t) { return lethalityOf(t); }));
    }
    // A temperature that key alone decides (its hundredths): the same sum, found by the key.
    void AddTempIntoF0(double temperature, int key)
    {
        add(lethalities.value(key, temperature, [this](double t) { return lethalityOf(t); }));
    }
    double CalculateF0();

private:
    double lethalityOf(double t) const { return std::pow(10.0, (t - referenceTemperature) / z); }
    void add(double lethality)
    {
        if (count > 0)
            sum += ((lastLethality + lethality) * 0.5) * interval;
        lastLethality = lethality;
        ++count;
    }

    double interval;
    double referenceTemperature;
    double z;
    double result = 0;
    // The trapezoids are summed as the samples come, in the same order as over a
    // list of lethalities, so no per-sample list is kept.
    double sum = 0;
    double lastLethality = 0;
    int count = 0;
    // Recorded temperatures repeat: each lethality is computed once per distinct value.
    CSampleMemo lethalities;
};
