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
    // For a decoder that remembers each temperature's lethality itself: the lethality,
    // and the running sum as a value it keeps in a local while its loop writes the
    // series through pointers (a member would be reloaded at every sample), then puts back.
    // The trapezoids are summed as the samples come, in the same order as over a list
    // of lethalities, so no per-sample list is kept.
    struct Sum
    {
        double sum;
        int count;
        double lastLethality;
        double interval;
        void add(double lethality)
        {
            sum = added(sum, count, lastLethality, lethality, interval);
            lastLethality = lethality;
            ++count;
        }
        // The sum after one more sample, of count before it.
        static double added(double sum, int count, double lastLethality, double lethality, double interval)
        {
            return count > 0 ? trapezoidAdded(sum, lastLethality, lethality, interval) : sum;
        }
        // The sum after the trapezoid from the last lethality to the next.
        static double trapezoidAdded(double sum, double lastLethality, double lethality, double interval)
        {
            return sum + ((lastLethality + lethality) * 0.5) * interval;
        }
    };
    double Lethality(double temperature) const { return lethalityOf(temperature); }
    Sum TakeSum() const { return running; }
    void PutSum(const Sum& s) { running = s; }
    double CalculateF0();

private:
    double lethalityOf(double t) const { return std::pow(10.0, (t - referenceTemperature) / z); }
    void add(double lethality) { running.add(lethality); }

    double referenceTemperature;
    double z;
    double result = 0;
    Sum running;
    // Recorded temperatures repeat: each lethality is computed once per distinct value.
    CSampleMemo lethalities;
};
