#pragma once
#include <QList>

// F0 lethality of a series: seconds at the reference temperature equivalent to the
// recorded temperatures, by trapezoid integration.
class CF0
{
public:
    CF0(unsigned interval, double referenceTemperature, double z);
    void AddTempIntoF0(double temperature);
    double CalculateF0();

private:
    double interval;
    double referenceTemperature;
    double z;
    double result = 0;
    QList<double> lethality;
    // Recorded temperatures repeat: each lethality is computed once per distinct value.
    static constexpr int CacheSize = 4096;
    struct Cached
    {
        double temperature;
        double lethality;
    };
    Cached cache[CacheSize];
};
