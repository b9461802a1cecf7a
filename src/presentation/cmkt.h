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
    double activationEnergy;
    double result = 0;
    double sum = 0;
    double k = 0;
    int count = 0;
};
