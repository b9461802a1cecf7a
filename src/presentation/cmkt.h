#pragma once

// Mean kinetic temperature of a series, fed one temperature (degrees C) at a time.
class CMkt
{
public:
    explicit CMkt(double activationEnergy);  // kJ/mol
    void Reset();
    void AddTempIntoMkt(double temperature);
    // Not a number while no sample has been added.
    double CalculateMkt();
    int Count() const { return count; }

private:
    // Recorded temperatures repeat: each weight is computed once per distinct value.
    double weight(double temperature);

    double activationEnergy;
    double result = 0;
    double sum = 0;
    double k = 0;
    int count = 0;
    static constexpr int CacheSize = 1024;
    struct Cached
    {
        double temperature;
        double weight;
    };
    Cached cache[CacheSize];
};
